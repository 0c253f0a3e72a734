// The ACME tab through the window: typed size, class, a chosen wire, a click, the texts shown.
#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class AcmeWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        showTab(*m_form, 3);
    }
    void cleanup() { delete m_form; }

    void startsWithItsOwnWireListAndClass2G()
    {
        auto* list = qobject_cast<QComboBox*>(find(*m_form, "txtPD0a"));
        QCOMPARE(list->count(), 28);
        QCOMPARE(list->itemText(0), QStringLiteral("0.866"));
        QCOMPARE(list->itemText(27), QStringLiteral("4.733"));
        QCOMPARE(list->currentText(), QString());
        QVERIFY(qobject_cast<QRadioButton*>(find(*m_form, "Op1a"))->isChecked());
        // Only the nut's smallest major diameter and its tolerance sit at the left.
        for (const char* name : {"txtin1a", "txtin4a"})
            QVERIFY(qobject_cast<QLineEdit*>(find(*m_form, name))->alignment() & Qt::AlignLeft);
        for (const char* name : {"txtin2a", "txtin3a", "txtmad1a", "txtmd0a"})
            QVERIFY(qobject_cast<QLineEdit*>(find(*m_form, name))->alignment() & Qt::AlignHCenter);
    }

    void workedExamplesShowInTheirPatterns_data()
    {
        QTest::addColumn<QStringList>("typed");  // whole, numerator, denominator, threads per inch
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("wire");  // empty: none chosen
        QTest::addColumn<QStringList>("shown");  // field=text pairs
        QTest::newRow("1 inch, 5 tpi, 2G, wire 2.595")
            << QStringList{"1", "", "", "5"} << "Op1a" << "2.595"
            << QStringList{"txtmad1a=1.0000", "txtMad2a=.9900",   "txtMad3a=25.40",
                           "txtMad4a=.25",    "txtPat1a=.8920",   "txtPat2a=.8726",
                           "txtPat3a=22.66",  "txtPat4a=.49",     "txtmin1a=.7800",
                           "txtmin2a=.7509",  "txtmin3a=19.81",   "txtmin4a=.74",
                           "txtwy7=2.79",     "txtwx7=1.75",      "txtin1a=1.0200",
                           "txtin2a=1.0400",  "txtin3a=25.91",    "txtin4a=.51",
                           "txtinst1a=.9000", "txtinst2a=.9194",  "txtinst3a=22.86",
                           "txtinst4a=.49",   "txtins1a=.8000",   "txtins2a=.8100",
                           "txtins3a=20.32",  "txtins4a=.25",     "txtwy8=2.79",
                           "txtwx8=1.75",     "txtPD1a=2.621",    "txtPiDa=25.54",
                           "txtPiD1a=.25"};
        const QStringList bothClasses = {"txtmad1a=1.5000", "txtMad2a=1.4875", "txtin1a=1.5200",
                                         "txtin2a=1.5400",  "txtins1a=1.2500", "txtins2a=1.2625",
                                         "txtmin1a=1.2300", "txtwy7=3.43",     "txtwx7=2.22"};
        QTest::newRow("1-1/2 inch, 4 tpi, 3G, wire 3.106")
            << QStringList{"1", "1", "2", "4"} << "Op2a" << "3.106"
            << bothClasses + QStringList{"txtPat1a=1.3677", "txtPat2a=1.3572", "txtPat4a=.26",
                                         "txtPiDa=37.83", "txtPiD1a=.13"};
        QTest::newRow("1-1/2 inch, 4 tpi, 2G, wire 3.106")
            << QStringList{"1", "1", "2", "4"} << "Op1a" << "3.106"
            << bothClasses + QStringList{"txtPat1a=1.3652", "txtPat2a=1.3429", "txtPat4a=.57",
                                         "txtPiDa=37.62", "txtPiD1a=.28"};
        // The tip width for 12 tpi is the Single just below .655, written " .655": ".66".
        QTest::newRow("3/4 inch, 12 tpi is fine")
            << QStringList{"0", "3", "4", "12"} << "Op1a" << ""
            << QStringList{"txtMad2a=.7450", "txtin1a=.7600", "txtin2a=.7700",
                           "txtins2a=.6717", "txtwx7=.66", "txtwx8=.66"};
        QTest::newRow("3/4 inch, 11 tpi is coarse")
            << QStringList{"0", "3", "4", "11"} << "Op1a" << ""
            << QStringList{"txtMad2a=.7455", "txtin1a=.7700", "txtin2a=.7900",
                           "txtins2a=.6636", "txtwx7=.00", "txtwx8=.00"};
        QTest::newRow("3/4 inch, 16 tpi, 4G")
            << QStringList{"", "3", "4", "16"} << "Op3a" << ""
            << QStringList{"txtwx7=.46", "txtPD1a=.819", "txtPat4a=.11", "txtPiDa=15.05"};
        QTest::newRow("no wire chosen")
            << QStringList{"1", "", "", "5"} << "Op1a" << ""
            << QStringList{"txtPiDa=12.59", "txtPiD1a=.25", "txtPat1a=.8920"};
        QTest::newRow("numerator over an empty denominator")
            << QStringList{"", "1", "", "10"} << "Op1a" << ""
            << QStringList{"txtmad1a=1000000000000.0000", "txtwx7=.81"};
        QTest::newRow("diameter 0")
            << QStringList{"", "", "", "4"} << "Op1a" << ""
            << QStringList{"txtmad1a=.0000", "txtins1a=-.2500", "txtmin2a=-.2925"};
    }

    void workedExamplesShowInTheirPatterns()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, cls);
        QFETCH(QString, wire);
        QFETCH(QStringList, shown);
        type(*m_form, "txtmd0a", typed[0]);
        type(*m_form, "txtmd11a", typed[1]);
        type(*m_form, "txtmd22a", typed[2]);
        type(*m_form, "TXTTPa", typed[3]);
        select(*m_form, qPrintable(cls));
        if (!wire.isEmpty())
            choose(*m_form, "txtPD0a", wire);
        expectNoMessage([&] { click(*m_form, "Command5"); });
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(name + '=' + text(*m_form, qPrintable(name)), pair);
        }
    }

    // Read the best wire, pick one, compute again: only then does the M value follow the wire.
    void aChosenWireCountsAtTheNextClick()
    {
        type(*m_form, "txtmd0a", "1");
        type(*m_form, "TXTTPa", "5");
        click(*m_form, "Command5");
        QCOMPARE(text(*m_form, "txtPD1a"), QStringLiteral("2.621"));
        QCOMPARE(text(*m_form, "txtPiDa"), QStringLiteral("12.59"));
        choose(*m_form, "txtPD0a", "2.595");
        select(*m_form, "Op3a");
        QCOMPARE(text(*m_form, "txtPiDa"), QStringLiteral("12.59"));
        select(*m_form, "Op1a");
        click(*m_form, "Command5");
        QCOMPARE(text(*m_form, "txtPiDa"), QStringLiteral("25.54"));
    }

    void refusedInputsChangeNoField_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty threads per inch") << QStringList{"1", "", "", ""} << "螺距";
        QTest::newRow("not a number") << QStringList{"1", "", "", "abc"} << "螺距";
        QTest::newRow("negative threads per inch") << QStringList{"1", "", "", "-4"} << "螺距";
        QTest::newRow("negative diameter") << QStringList{"-1", "", "", "4"} << "公称直径";
        QTest::newRow("negative fraction") << QStringList{"", "-1", "2", "4"} << "公称直径";
        QTest::newRow("too large for a Single") << QStringList{"1e39", "", "", "4"} << "公称直径";
        QTest::newRow("diameter past a Single") << QStringList{"", "1e30", "", "4"} << "公称直径";
        QTest::newRow("pitch past a Single") << QStringList{"1", "", "", "1e-44"} << "数值范围";
    }

    void refusedInputsChangeNoField()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, says);
        // A good click first, so the refusal has something to leave alone.
        type(*m_form, "txtmd0a", "1");
        type(*m_form, "TXTTPa", "5");
        choose(*m_form, "txtPD0a", "2.595");
        click(*m_form, "Command5");
        type(*m_form, "txtmd0a", typed[0]);
        type(*m_form, "txtmd11a", typed[1]);
        type(*m_form, "txtmd22a", typed[2]);
        type(*m_form, "TXTTPa", typed[3]);
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command5"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("ACME螺纹"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
        QCOMPARE(text(*m_form, "txtPiDa"), QStringLiteral("25.54"));
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(AcmeWindowTest)
#include "acme_window_test.moc"
