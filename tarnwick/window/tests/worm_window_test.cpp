// The worm tab through the window: the worm calculator and both inch converters, typed inputs,
// a click, the texts the fields show; a refused click changes nothing.
#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

namespace {

// Checks "field=text" pairs against what the fields show.
void expectShown(Form& form, const QStringList& shown)
{
    for (const QString& pair : shown) {
        const QString name = pair.section('=', 0, 0);
        QCOMPARE(name + '=' + text(form, qPrintable(name)), pair);
    }
}

}  // namespace

class WormWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        showTab(*m_form, 4);
    }
    void cleanup() { delete m_form; }

    void wormShowsItsNineResults_data()
    {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QStringList>("shown");
        QTest::newRow("22.4 / 2 / 1")
            << "22.4" << "2" << "1"
            << QStringList{"txtde1=26.40", "txtdi1=17.60", "txtText1=6.28", "txttn=6.26",
                           "txtan=19.93",  "txtq=11.20",   "txtF=1.69",     "txtd0= 3.468",
                           "txtm5=27.412"};
        QTest::newRow("80 / 8 / 4, no wire")
            << "80" << "8" << "4"
            << QStringList{"txtde1=96.00", "txtdi1=60.80", "txtText1=25.13", "txttn=23.15",
                           "txtan=18.67",  "txtq=10.00",   "txtF=6.74",      "txtd0= 0",
                           "txtm5=45.469"};
        QTest::newRow("module 0.7") << "50" << "0.7" << "1" << QStringList{"txtd0= 1.441"};
        QTest::newRow("module 0.8") << "50" << "0.8" << "1" << QStringList{"txtd0= 1.441"};
        QTest::newRow("module 0.75") << "50" << "0.75" << "1" << QStringList{"txtd0= 0"};
        QTest::newRow("no starts")
            << "40" << "2" << "" << QStringList{"txttn=6.28", "txtan=20.00"};
    }

    void wormShowsItsNineResults()
    {
        QFETCH(QString, d1);
        QFETCH(QString, m);
        QFETCH(QString, z1);
        QFETCH(QStringList, shown);
        type(*m_form, "txtdf", d1);
        type(*m_form, "txtmc", m);
        type(*m_form, "txtz1", z1);
        expectNoMessage([&] { click(*m_form, "Command2"); });
        expectShown(*m_form, shown);
    }

    void refusedWormChangesNoField_data()
    {
        QTest::addColumn<QString>("d1");
        QTest::addColumn<QString>("m");
        QTest::addColumn<QString>("z1");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty module") << "22.4" << "" << "1" << "模数";
        QTest::newRow("module not a number") << "22.4" << "abc" << "1" << "模数";
        QTest::newRow("zero diameter") << "0" << "2" << "1" << "分度圆直径";
        QTest::newRow("diameter too large for a Single") << "1e39" << "2" << "1" << "分度圆直径";
        QTest::newRow("starts too large for a Single") << "22.4" << "2" << "1e39" << "头数";
        QTest::newRow("tip diameter overflows") << "3e38" << "3e38" << "1" << "顶圆直径";
        QTest::newRow("diameter factor overflows") << "3e38" << "0.5" << "1" << "特性系数";
    }

    void refusedWormChangesNoField()
    {
        QFETCH(QString, d1);
        QFETCH(QString, m);
        QFETCH(QString, z1);
        QFETCH(QString, says);
        // Good clicks first on every button of the tab, so the refusal has something to keep.
        type(*m_form, "txtdf", "22.4");
        type(*m_form, "txtmc", "2");
        type(*m_form, "txtz1", "1");
        click(*m_form, "Command2");
        type(*m_form, "txtText1000", "1");
        click(*m_form, "Command1000");
        type(*m_form, "txtwys1", "1.25");
        type(*m_form, "txtwys2", "1.2");
        click(*m_form, "Command4");
        QCOMPARE(text(*m_form, "txtm5"), QStringLiteral("27.412"));

        type(*m_form, "txtdf", d1);
        type(*m_form, "txtmc", m);
        type(*m_form, "txtz1", z1);
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command2"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("阿基米德蜗杆"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
    }

    void sizeConverterKeepsWriteNumberText_data()
    {
        QTest::addColumn<QString>("inches");
        QTest::addColumn<QString>("mm");
        QTest::newRow("1") << "1" << " 25.4";
        QTest::newRow("3.25") << "3.25" << " 82.55";
        QTest::newRow("0.0394") << "0.0394" << " 1.00076";
        QTest::newRow("0.5") << "0.5" << " 12.7";
        QTest::newRow("1.1") << "1.1" << " 27.94";
        QTest::newRow("0.001") << "0.001" << " .0254";
        QTest::newRow("empty") << "" << " 0";
    }

    void sizeConverterKeepsWriteNumberText()
    {
        QFETCH(QString, inches);
        QFETCH(QString, mm);
        type(*m_form, "txtText1000", inches);
        expectNoMessage([&] { click(*m_form, "Command1000"); });
        QCOMPARE(text(*m_form, "txtText2000"), mm);
    }

    void limitsConverterShowsThreeNotations_data()
    {
        QTest::addColumn<QString>("w1");
        QTest::addColumn<QString>("w2");
        QTest::addColumn<QStringList>("shown");
        const QStringList narrow{"txtwys3=12.70", "txtwys6=.05", "txtwys4=12.73",
                                 "txtwys7=.03",   "txtwys5=12.75", "txtwys8=.05"};
        QTest::newRow("0.5 0.502") << "0.5" << "0.502" << narrow;
        QTest::newRow("0.502 0.5") << "0.502" << "0.5" << narrow;
        const QStringList wide{"txtwys3=30.48", "txtwys6=1.27", "txtwys4=31.12",
                               "txtwys7=.63",   "txtwys5=31.75", "txtwys8=1.27"};
        QTest::newRow("1.25 1.2") << "1.25" << "1.2" << wide;
        QTest::newRow("1.2 1.25") << "1.2" << "1.25" << wide;
        QTest::newRow("equal limits")
            << "0.3125" << "0.3125"
            << QStringList{"txtwys3=7.94", "txtwys6=.00", "txtwys4=7.94",
                           "txtwys7=.00",  "txtwys5=7.94", "txtwys8=.00"};
        QTest::newRow("empty") << "" << ""
                               << QStringList{"txtwys3=.00", "txtwys4=.00", "txtwys5=.00",
                                              "txtwys6=.00", "txtwys7=.00", "txtwys8=.00"};
    }

    void limitsConverterShowsThreeNotations()
    {
        QFETCH(QString, w1);
        QFETCH(QString, w2);
        QFETCH(QStringList, shown);
        type(*m_form, "txtwys1", w1);
        type(*m_form, "txtwys2", w2);
        expectNoMessage([&] { click(*m_form, "Command4"); });
        expectShown(*m_form, shown);
    }

    void convertersRefuseOverflowAndChangeNoField_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("value");
        QTest::addColumn<QString>("button");
        QTest::newRow("size 1e38 inches") << "txtText1000" << "1e38" << "Command1000";
        QTest::newRow("size too large to read") << "txtText1000" << "1e39" << "Command1000";
        QTest::newRow("limit 1e38 inches") << "txtwys1" << "1e38" << "Command4";
        QTest::newRow("limit too large to read") << "txtwys2" << "1e39" << "Command4";
    }

    void convertersRefuseOverflowAndChangeNoField()
    {
        QFETCH(QString, field);
        QFETCH(QString, value);
        QFETCH(QString, button);
        type(*m_form, "txtText1000", "1");
        click(*m_form, "Command1000");
        type(*m_form, "txtwys1", "0.5");
        type(*m_form, "txtwys2", "0.502");
        click(*m_form, "Command4");

        type(*m_form, qPrintable(field), value);
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, qPrintable(button)); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("阿基米德蜗杆"));
        QVERIFY2(seen.text.contains(QStringLiteral("英")), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
    }

    // Each button writes only its own block's fields.
    void eachButtonWritesOnlyItsOwnFields()
    {
        type(*m_form, "txtdf", "22.4");
        type(*m_form, "txtmc", "2");
        type(*m_form, "txtz1", "1");
        type(*m_form, "txtText1000", "1");
        type(*m_form, "txtwys1", "0.5");
        type(*m_form, "txtwys2", "0.502");
        const QStringList before = allFieldTexts(*m_form);
        click(*m_form, "Command2");
        click(*m_form, "Command1000");
        QVERIFY(text(*m_form, "txtwys3").isEmpty());
        click(*m_form, "Command4");
        const QStringList after = allFieldTexts(*m_form);
        QStringList changed;
        for (qsizetype i = 0; i < before.size(); ++i)
            if (before[i] != after[i])
                changed << before[i].section('=', 0, 0);
        changed.sort();
        QStringList outputs{"txtde1",  "txtdi1",  "txtText1", "txttn",   "txtan",
                            "txtq",    "txtF",    "txtd0",    "txtm5",   "txtText2000",
                            "txtwys3", "txtwys4", "txtwys5",  "txtwys6", "txtwys7",
                            "txtwys8"};
        outputs.sort();
        QCOMPARE(changed, outputs);
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(WormWindowTest)
#include "worm_window_test.moc"
