// The inch 55° tab through the window: typed size, a chosen wire, a click, the texts shown;
// and the glossary controls that share the tab.
#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class InchWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        showTab(*m_form, 5);
    }
    void cleanup() { delete m_form; }

    void startsWithTheStandardWiresAndTheGlossaryControls()
    {
        auto* list = qobject_cast<QComboBox*>(find(*m_form, "txtPD800"));
        QCOMPARE(list->count(), 32);
        QCOMPARE(list->itemText(0), QStringLiteral("0.511"));
        QCOMPARE(list->itemText(31), QStringLiteral("4.773"));
        QCOMPARE(list->currentText(), QString());

        auto* query = qobject_cast<QLineEdit*>(find(*m_form, "Text1111"));
        QVERIFY(query->alignment() & Qt::AlignLeft);
        QCOMPARE(query->font().pointSizeF(), 10.5);
        auto* glossary = qobject_cast<QPlainTextEdit*>(find(*m_form, "txtSource"));
        QVERIFY(glossary);
        QCOMPARE(glossary->font().pointSizeF(), 12.0);
        QCOMPARE(glossary->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
        QCOMPARE(qobject_cast<QPushButton*>(find(*m_form, "cmdFind"))->text(),
                 QStringLiteral("查  找"));
        QCOMPARE(qobject_cast<QPushButton*>(find(*m_form, "cmdFindNext"))->text(),
                 QStringLiteral("查找下一个"));
    }

    void workedExamplesShowInTheirPatterns_data()
    {
        QTest::addColumn<QStringList>("typed");  // whole, numerator, denominator, threads per inch
        QTest::addColumn<QString>("wire");       // empty: none chosen
        QTest::addColumn<QStringList>("shown");  // field=text pairs
        QTest::newRow("1/2 inch, 12 tpi, wire 1.157")
            << QStringList{"0", "1", "2", "12"} << "1.157"
            << QStringList{"txtMdn300=12.49", "txtPt300=11.34", "txtin300=11.34",
                           "txtns300=10.30",  "txtwy100=1.36",  "txtwy200=1.36",
                           "txtwx100=.35",    "txtwx200=.35",   "txtD=10.70",
                           "txtPDn00=1.193",  "txtPi00=12.97"};
        QTest::newRow("1 inch, 8 tpi, wire 1.833")
            << QStringList{"1", "", "", "8"} << "1.833"
            << QStringList{"txtMdn300=25.11", "txtPt300=23.37", "txtin300=23.37",
                           "txtns300=21.80",  "txtwy100=2.03",  "txtwy200=2.03",
                           "txtwx100=.53",    "txtwx200=.53",   "txtD=22.50",
                           "txtPDn00=1.790",  "txtPi00=26.12"};
        QTest::newRow("1-1/2 inch, 6 tpi")
            << QStringList{"1", "1", "2", "6"} << ""
            << QStringList{"txtD=34.20", "txtMdn300=37.73", "txtPt300=35.39", "txtns300=33.31"};
        QTest::newRow("3/2 inch, 6 tpi: same diameters, no drill")
            << QStringList{"0", "3", "2", "6"} << ""
            << QStringList{"txtD=.00", "txtMdn300=37.73", "txtPt300=35.39", "txtns300=33.31"};
        QTest::newRow("2/4 inch, 20 tpi")
            << QStringList{"", "2", "4", "20"} << ""
            << QStringList{"txtD=.00", "txtMdn300=12.55", "txtPt300=11.89", "txtin300=11.89",
                           "txtns300=11.26", "txtwy100=.81", "txtPDn00=.716"};
        QTest::newRow("1/2 inch, 12.5 tpi")
            << QStringList{"", "1", "2", "12.5"} << ""
            << QStringList{"txtD=10.70", "txtMdn300=12.50", "txtns300=10.40"};
        QTest::newRow("no wire chosen")
            << QStringList{"1", "", "", "8"} << ""
            << QStringList{"txtPi00=20.32", "txtPDn00=1.790"};
        // The screw's pitch diameter is written as a double, the nut's as a Single.
        QTest::newRow("numerator over an empty denominator")
            << QStringList{"", "1", "", "8"} << ""
            << QStringList{"txtPt300=25399997.97", "txtin300=25400000.00", "txtD=.00"};
        QTest::newRow("size 0") << QStringList{"", "", "", "8"} << ""
                                << QStringList{"txtMdn300=-.29", "txtin300=-2.03", "txtD=.00"};
        QTest::newRow("negative size") << QStringList{"-1", "", "", "8"} << ""
                                       << QStringList{"txtMdn300=-25.69", "txtns300=-29.00"};
        QTest::newRow("negative threads per inch")
            << QStringList{"1", "", "", "-8"} << ""
            << QStringList{"txtwy100=-2.03", "txtPt300=27.43", "txtD=22.50"};
    }

    void workedExamplesShowInTheirPatterns()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, wire);
        QFETCH(QStringList, shown);
        type(*m_form, "txtMDn1100", typed[0]);
        type(*m_form, "txta8800", typed[1]);
        type(*m_form, "txta9900", typed[2]);
        type(*m_form, "TXTTPn00", typed[3]);
        if (!wire.isEmpty())
            choose(*m_form, "txtPD800", wire);
        expectNoMessage([&] { click(*m_form, "Command700"); });
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(name + '=' + text(*m_form, qPrintable(name)), pair);
        }
    }

    void aChosenWireCountsAtTheNextClick()
    {
        type(*m_form, "txtMDn1100", "1");
        type(*m_form, "TXTTPn00", "8");
        click(*m_form, "Command700");
        QCOMPARE(text(*m_form, "txtPi00"), QStringLiteral("20.32"));
        choose(*m_form, "txtPD800", "1.833");
        QCOMPARE(text(*m_form, "txtPi00"), QStringLiteral("20.32"));
        click(*m_form, "Command700");
        QCOMPARE(text(*m_form, "txtPi00"), QStringLiteral("26.12"));
    }

    void refusedInputsChangeNoField_data()
    {
        QTest::addColumn<QStringList>("typed");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty threads per inch") << QStringList{"1", "", "", ""} << "螺距";
        QTest::newRow("not a number") << QStringList{"1", "", "", "x8"} << "螺距";
        QTest::newRow("too large for a Single") << QStringList{"1", "", "", "1e39"} << "螺距";
        QTest::newRow("size past a Single") << QStringList{"", "1e33", "", "8"} << "数值范围";
        QTest::newRow("pitch past a Single") << QStringList{"1", "", "", "1e-44"} << "数值范围";
    }

    void refusedInputsChangeNoField()
    {
        QFETCH(QStringList, typed);
        QFETCH(QString, says);
        // A good click first, so the refusal has something to leave alone.
        type(*m_form, "txtMDn1100", "1");
        type(*m_form, "TXTTPn00", "8");
        choose(*m_form, "txtPD800", "1.833");
        click(*m_form, "Command700");
        type(*m_form, "txtMDn1100", typed[0]);
        type(*m_form, "txta8800", typed[1]);
        type(*m_form, "txta9900", typed[2]);
        type(*m_form, "TXTTPn00", typed[3]);
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command700"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("英制螺纹"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
        QCOMPARE(text(*m_form, "txtPi00"), QStringLiteral("26.12"));
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(InchWindowTest)
#include "inch_window_test.moc"
