// The metric tab through the window: typed inputs, classes, a click, the texts the fields show.
#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class MetricWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        showTab(*m_form, 1);
    }
    void cleanup() { delete m_form; }

    void workedExamplesShowInTheirPatterns_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("internal");
        QTest::addColumn<QStringList>("shown");  // field=text pairs
        QTest::newRow("M12x1.75 6g 6H")
            << "12" << "1.75" << "Op2" << "Op5"
            << QStringList{"txtmad1=12.00", "txtMad3=-.03", "txtMad4=-.29", "txtPat1=10.86",
                           "txtPat3=-.03", "txtPat4=-.18", "txtwy3=1.11", "txtwx3=.28",
                           "txtinst1=10.86", "txtinst4=.20", "txtins1=10.11", "txtins4=.34",
                           "txtwy4=1.11", "txtwx4=.22", "txtPD1=1.008", "txtPiD=12.37",
                           "txtPiD2=-.03", "txtPiD1=-.18", "txtpd0= 1.047", "txtPD5=12.49",
                           "txtPD6=-.03", "txtPD7=-.18"};
        QTest::newRow("M20x2.5 6h 7H")
            << "20" << "2.5" << "Op3" << "Op6"
            << QStringList{"txtMad3=.00", "txtMad4=-.33", "txtPat1=18.38", "txtPat4=-.17",
                           "txtwy3=1.58", "txtwx3=.40", "txtwx4=.31", "txtinst4=.28",
                           "txtins1=17.29", "txtins4=.55", "txtPD1=1.441", "txtPiD=20.54",
                           "txtpd0= 1.553", "txtPD5=20.87", "txtPD6=.00"};
        QTest::newRow("M3x0.5 6f 5H")
            << "3" << "0.5" << "Op1" << "Op4"
            << QStringList{"txtMad3=-.04", "txtMad4=-.14", "txtPat1=2.68", "txtPat4=-.12",
                           "txtwy3=.32", "txtwx3=.08", "txtwx4=.06", "txtinst4=.09",
                           "txtins1=2.46", "txtins4=.11", "txtPD1=.291", "txtPiD=3.12",
                           "txtpd0= 0", "txtPD5=2.24"};
    }

    void workedExamplesShowInTheirPatterns()
    {
        QFETCH(QString, d);
        QFETCH(QString, p);
        QFETCH(QString, external);
        QFETCH(QString, internal);
        QFETCH(QStringList, shown);
        type(*m_form, "txtMD", d);
        type(*m_form, "TXTTP", p);
        select(*m_form, qPrintable(external));
        select(*m_form, qPrintable(internal));
        expectNoMessage([&] { click(*m_form, "Command1"); });
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(name + '=' + text(*m_form, qPrintable(name)), pair);
        }
    }

    void refusedInputsChangeNoField_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty pitch") << "12" << "" << "螺距";
        QTest::newRow("negative pitch") << "12" << "-1" << "螺距";
        QTest::newRow("diameter in a gap") << "11.5" << "1" << "11<d<12";
        QTest::newRow("182 in the last gap") << "182" << "2" << "180<d<185";
        QTest::newRow("too large for a Single") << "1e39" << "2" << "公称直径";
        QTest::newRow("too large for a double") << "1" << "1e400" << "螺距";
    }

    void refusedInputsChangeNoField()
    {
        QFETCH(QString, d);
        QFETCH(QString, p);
        QFETCH(QString, says);
        // A good click first, so the refusal has something to leave alone.
        type(*m_form, "txtMD", "12");
        type(*m_form, "TXTTP", "1.75");
        click(*m_form, "Command1");
        type(*m_form, "txtMD", d);
        type(*m_form, "TXTTP", p);
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command1"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("米制普通螺纹"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
    }

    void switchingTabsKeepsResults()
    {
        type(*m_form, "txtMD", "12");
        type(*m_form, "TXTTP", "1.75");
        click(*m_form, "Command1");
        showTab(*m_form, 0);
        showTab(*m_form, 1);
        QCOMPARE(text(*m_form, "txtPiD"), QStringLiteral("12.37"));
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(MetricWindowTest)
#include "metric_window_test.moc"
