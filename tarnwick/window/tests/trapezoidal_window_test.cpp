// The trapezoidal tab through the window: typed inputs, classes, a wire picked in the list,
// a click, the texts the fields show.
#include <QLabel>

#include "window_fixture.h"
#include "window/wire_lists.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class TrapezoidalWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
    }
    void cleanup() { delete m_form; }

    void startsShownWithDefaultClassesAndTheStandardWires()
    {
        QCOMPARE(m_form->tabs()->currentIndex(), 0);
        for (const char* option : {"Op7h", "Op7HH"})
            QVERIFY(qobject_cast<QRadioButton*>(find(*m_form, option))->isChecked());
        for (const char* option : {"Op7e", "Op8e", "Op8c", "Op8H"})
            QVERIFY(!qobject_cast<QRadioButton*>(find(*m_form, option))->isChecked());
        auto* list = qobject_cast<QComboBox*>(find(*m_form, "txtPD0t"));
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 32);
        QCOMPARE(list->itemText(0), QStringLiteral("0.511"));
        QCOMPARE(list->itemText(14), QStringLiteral("2.020"));
        QCOMPARE(list->itemText(31), QStringLiteral("4.773"));
        for (int i = 0; i < list->count(); ++i)
            QCOMPARE(list->itemText(i), QString::fromUtf8(kStandardWires[i]));
        QCOMPARE(qobject_cast<QPushButton*>(find(*m_form, "Command3"))->text(),
                 QStringLiteral(" 计 算"));
        auto* hint = qobject_cast<QLabel*>(find(*m_form, "Label6"));
        QVERIFY(hint->text().startsWith(QStringLiteral("使用方法:")));
        QCOMPARE(hint->parentWidget(), m_form->tabs()->widget(0));
    }

    void workedExamplesShowInTheirPatterns_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("external");
        QTest::addColumn<QString>("internal");
        QTest::addColumn<QString>("wire");  // empty: none chosen
        QTest::addColumn<QStringList>("shown");  // field=text pairs
        QTest::newRow("Tr40x7 7e 7H 3.580")
            << "40" << "7" << "Op7e" << "Op7HH" << "3.580"
            << QStringList{"txtmad1t=40.00", "txtMad4t=-.42",  "txtPat1t=36.50", "txtZ=-.13",
                           "txtPat4t=-.47",  "txtwy5=4.00",    "txtwx5=2.29",    "txtinst1t=36.50",
                           "txtinst4t=.47",  "txtins1t=33.00", "txtins4t=.57",   "txtwy6=4.00",
                           "txtwx6=2.29",    "txtPD1t= 3.626", "txtPiDt=40.85",  "txtText100=-.13",
                           "txtPiD1t=-.47"};
        QTest::newRow("Tr40x7 7h 8H 3.580")
            << "40" << "7" << "Op7h" << "Op8H" << "3.580"
            << QStringList{"txtmad1t=40.00", "txtMad4t=-.42",  "txtPat1t=36.50", "txtZ=.00",
                           "txtPat4t=-.35",  "txtwy5=4.00",    "txtwx5=2.29",    "txtinst1t=36.50",
                           "txtinst4t=.59",  "txtins1t=33.00", "txtins4t=.57",   "txtwy6=4.00",
                           "txtwx6=2.29",    "txtPD1t= 3.626", "txtPiDt=40.85",  "txtText100=.00",
                           "txtPiD1t=-.35"};
        QTest::newRow("Tr20x4 8c 7H 2.071")
            << "20" << "4" << "Op8c" << "Op7HH" << "2.071"
            << QStringList{"txtwy5=2.25", "txtwx5=1.33", "txtwy6=2.25", "txtwx6=1.33", "txtZ=-.19",
                           "txtPat4t=-.52", "txtPD1t= 2.072", "txtPiDt=20.61", "txtText100=-.19",
                           "txtPiD1t=-.52"};
        QTest::newRow("P 14 has no crest clearance")
            << "60" << "14" << "Op7h" << "Op7HH" << ""
            << QStringList{"txtwy5=7.00", "txtwx5=5.12", "txtwy6=7.00", "txtwx6=5.12"};
        QTest::newRow("P 2.5 has no e_c") << "30" << "2.5" << "Op8c" << "Op7HH" << ""
                                          << QStringList{"txtZ=.00", "txtText100=.00"};
        QTest::newRow("P 3.5 has no e_e") << "30" << "3.5" << "Op8e" << "Op7HH" << ""
                                          << QStringList{"txtZ=.00", "txtText100=.00"};
        // T6 shows in the nut's pitch tolerance: dm = 7.919 for 11.2, 15.84 for 11.3.
        QTest::newRow("d 11.2 in the first range")
            << "11.2" << "2" << "Op7h" << "Op7HH" << ""
            << QStringList{"txtinst4t=.25", "txtPat4t=-.18"};
        QTest::newRow("d 11.3 in the second range")
            << "11.3" << "2" << "Op7h" << "Op7HH" << ""
            << QStringList{"txtinst4t=.27", "txtPat4t=-.20"};
        QTest::newRow("no wire chosen")
            << "40" << "7" << "Op7e" << "Op7HH" << ""
            << QStringList{"txtPiDt=23.44", "txtPD1t= 3.626", "txtPat4t=-.47"};
    }

    void workedExamplesShowInTheirPatterns()
    {
        QFETCH(QString, d);
        QFETCH(QString, p);
        QFETCH(QString, external);
        QFETCH(QString, internal);
        QFETCH(QString, wire);
        QFETCH(QStringList, shown);
        type(*m_form, "txtMD1", d);
        type(*m_form, "TXTTP1", p);
        select(*m_form, qPrintable(external));
        select(*m_form, qPrintable(internal));
        if (!wire.isEmpty())
            choose(*m_form, "txtPD0t", wire);
        expectNoMessage([&] { click(*m_form, "Command3"); });
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(name + '=' + text(*m_form, qPrintable(name)), pair);
        }
    }

    // Compute, read the best wire, pick a standard wire, compute again.
    void secondClickGivesTheMValueOfTheChosenWire()
    {
        type(*m_form, "txtMD1", "40");
        type(*m_form, "TXTTP1", "7");
        select(*m_form, "Op7e");
        click(*m_form, "Command3");
        QCOMPARE(text(*m_form, "txtPD1t"), QStringLiteral(" 3.626"));
        QCOMPARE(text(*m_form, "txtPiDt"), QStringLiteral("23.44"));
        const QStringList first = allFieldTexts(*m_form);
        choose(*m_form, "txtPD0t", "3.580");
        QCOMPARE(allFieldTexts(*m_form), first);  // nothing moves until compute is pressed
        click(*m_form, "Command3");
        QCOMPARE(text(*m_form, "txtPiDt"), QStringLiteral("40.85"));
        QCOMPARE(text(*m_form, "txtPat1t"), QStringLiteral("36.50"));
        QCOMPARE(text(*m_form, "txtZ"), QStringLiteral("-.13"));
        QCOMPARE(text(*m_form, "txtPat4t"), QStringLiteral("-.47"));
        QCOMPARE(text(*m_form, "txtPD1t"), QStringLiteral(" 3.626"));
    }

    void refusedInputsChangeNoField_data()
    {
        QTest::addColumn<QString>("d");
        QTest::addColumn<QString>("p");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty pitch") << "40" << "" << "螺距";
        QTest::newRow("negative pitch") << "40" << "-1" << "螺距";
        QTest::newRow("diameter 400") << "400" << "7" << "355";
        QTest::newRow("empty diameter") << "" << "7" << "5.6";
        QTest::newRow("diameter 5.6") << "5.6" << "1" << "5.6";
        QTest::newRow("too large for a Single") << "1e39" << "7" << "公称直径";
        QTest::newRow("M value beyond a Single") << "40" << "3e38" << "数值范围";
    }

    void refusedInputsChangeNoField()
    {
        QFETCH(QString, d);
        QFETCH(QString, p);
        QFETCH(QString, says);
        // A good click first, so the refusal has something to leave alone.
        type(*m_form, "txtMD1", "40");
        type(*m_form, "TXTTP1", "7");
        choose(*m_form, "txtPD0t", "3.580");
        click(*m_form, "Command3");
        type(*m_form, "txtMD1", d);
        type(*m_form, "TXTTP1", p);
        select(*m_form, "Op8c");
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command3"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("梯形螺纹"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
    }

    // The M value's tooltip and accessible description give the lead-angle correction; they
    // are emptied when the M value means nothing and kept when a click is refused.
    void mValueTellsItsLeadAngleCorrection()
    {
        auto* m = qobject_cast<QLineEdit*>(find(*m_form, "txtPiDt"));
        type(*m_form, "txtMD1", "40");
        type(*m_form, "TXTTP1", "7");
        select(*m_form, "Op7e");
        expectNoMessage([&] { click(*m_form, "Command3"); });
        QCOMPARE(m->toolTip(), QString());  // no wire chosen yet
        QCOMPARE(m->accessibleDescription(), QString());

        choose(*m_form, "txtPD0t", "3.580");
        expectNoMessage([&] { click(*m_form, "Command3"); });
        QCOMPARE(m->text(), QStringLiteral("40.85"));
        const QString expected = QStringLiteral("导程角 3.49°，导程角修正 +0.024 mm，修正后 M 值 40.875");
        QCOMPARE(m->toolTip(), expected);
        QCOMPARE(m->accessibleDescription(), expected);

        type(*m_form, "TXTTP1", "");
        QVERIFY(answerMessage([&] { click(*m_form, "Command3"); }).shown);
        QCOMPARE(m->toolTip(), expected);

        // Tr20x2 has no room for a 3.580 wire between its crests.
        type(*m_form, "txtMD1", "20");
        type(*m_form, "TXTTP1", "2");
        expectNoMessage([&] { click(*m_form, "Command3"); });
        QCOMPARE(m->toolTip(), QString());
        QCOMPARE(m->accessibleDescription(), QString());
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(TrapezoidalWindowTest)
#include "trapezoidal_window_test.moc"
