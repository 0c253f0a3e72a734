// The unified tab through the window: a size typed in three fields, threads per inch, the
// class, a wire picked in the list, a click, the texts the fields show.
#include "window_fixture.h"
#include "window/wire_lists.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

class UnifiedWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        m_form = new Form;
        m_form->show();
        showTab(*m_form, 2);
    }
    void cleanup() { delete m_form; }

    void startsWithClass1AndTheStandardWires()
    {
        QVERIFY(qobject_cast<QRadioButton*>(find(*m_form, "Op1n"))->isChecked());
        for (const char* option : {"Op2n", "Op3n"})
            QVERIFY(!qobject_cast<QRadioButton*>(find(*m_form, option))->isChecked());
        auto* list = qobject_cast<QComboBox*>(find(*m_form, "txtPD8"));
        auto* trapezoidal = qobject_cast<QComboBox*>(find(*m_form, "txtPD0t"));
        QVERIFY(!list->isEditable());
        QCOMPARE(list->currentIndex(), -1);
        QCOMPARE(list->count(), 32);
        for (int i = 0; i < list->count(); ++i) {
            QCOMPARE(list->itemText(i), QString::fromUtf8(kStandardWires[i]));
            QCOMPARE(list->itemText(i), trapezoidal->itemText(i));
        }
    }

    void workedExamplesShowInTheirPatterns_data()
    {
        QTest::addColumn<QStringList>("size");  // whole inches, numerator, denominator
        QTest::addColumn<QString>("tpi");
        QTest::addColumn<QString>("cls");
        QTest::addColumn<QString>("wire");  // empty: none chosen
        QTest::addColumn<QStringList>("shown");  // field=text pairs
        const QStringList quarter = {"0", "1", "4"};
        QTest::newRow("1/4-20 2A(B) 0.724")
            << quarter << "20" << "Op2n" << "0.724"
            << QStringList{"txtmdn1=.2488", "txtMdn2=.2407", "txtMdn3=6.32", "txtMdn4=.21",
                           "txtPt1=.2163",  "txtPt2=.2123",  "txtPt3=5.49",  "txtPt4=.10",
                           "txtwy1=.80",    "txtwx1=.20",    "txtin1=.2227", "txtin2=.2175",
                           "txtin3=5.53",   "txtin4=.13",    "txtns1=.207",  "txtns2=.196",
                           "txtns3=4.98",   "txtns4=.29",    "txtwy2=.80",   "txtwx2=.16",
                           "txtPDn=.733",   "txtPi=6.57",    "txtPi1=.10"};
        QTest::newRow("1/4-20 1A(B) 0.724")
            << quarter << "20" << "Op1n" << "0.724"
            << QStringList{"txtmdn1=.2488", "txtMdn2=.2366", "txtMdn4=.31", "txtPt2=.2103",
                           "txtPt4=.15",    "txtPi1=.15",    "txtin1=.2253", "txtin4=.20",
                           "txtns1=.207",   "txtPi=6.57"};
        QTest::newRow("1/4-20 3A(B) 0.724")
            << quarter << "20" << "Op3n" << "0.724"
            << QStringList{"txtmdn1=.2500", "txtMdn3=6.35", "txtPt1=.2175", "txtPt2=.2145",
                           "txtPt3=5.53",   "txtPt4=.08",   "txtPi1=.08",   "txtns1=.2036",
                           "txtns2=.1959",  "txtns4=.20",   "txtPi=6.57"};
        QTest::newRow("1/2-13 3A(B), n >= 13 band")
            << QStringList{"", "1", "2"} << "13" << "Op3n" << ""
            << QStringList{"txtns4=.22", "txtPt4=.07"};
        QTest::newRow("1/2-12 3A(B), below the band")
            << QStringList{"0", "1", "2"} << "12" << "Op3n" << ""
            << QStringList{"txtns4=.25"};
        QTest::newRow("1-8 1A(B), LE = D")
            << QStringList{"1", "", ""} << "8" << "Op1n" << ""
            << QStringList{"txtmdn1=.9980", "txtMdn3=25.35", "txtPt4=.26", "txtPDn=1.832"};
        QTest::newRow("numerator over an empty denominator")
            << QStringList{"", "1", ""} << "20" << "Op2n" << ""
            << QStringList{"txtmdn1=1000000000000.0000", "txtMdn3=25400000000000.00",
                           "txtwy1=.80"};
        QTest::newRow("no wire chosen")
            << quarter << "20" << "Op2n" << ""
            << QStringList{"txtPi=4.39", "txtPDn=.733"};
    }

    void workedExamplesShowInTheirPatterns()
    {
        QFETCH(QStringList, size);
        QFETCH(QString, tpi);
        QFETCH(QString, cls);
        QFETCH(QString, wire);
        QFETCH(QStringList, shown);
        type(*m_form, "txtMDn11", size[0]);
        type(*m_form, "txta88", size[1]);
        type(*m_form, "txta99", size[2]);
        type(*m_form, "TXTTPn", tpi);
        select(*m_form, qPrintable(cls));
        if (!wire.isEmpty())
            choose(*m_form, "txtPD8", wire);
        expectNoMessage([&] { click(*m_form, "Command7"); });
        for (const QString& pair : shown) {
            const QString name = pair.section('=', 0, 0);
            QCOMPARE(name + '=' + text(*m_form, qPrintable(name)), pair);
        }
    }

    // The minor-diameter fields take their decimals from the class selected when they change.
    void minorDiameterFollowsTheClassAtEachWrite()
    {
        for (const char* field : {"txtns1", "txtns2"}) {
            select(*m_form, "Op1n");
            m_form->setText(field, QStringLiteral(" .25"));
            QCOMPARE(text(*m_form, field), QStringLiteral(".250"));
            select(*m_form, "Op2n");
            m_form->setText(field, QStringLiteral(" .5"));
            QCOMPARE(text(*m_form, field), QStringLiteral(".500"));
            select(*m_form, "Op3n");
            m_form->setText(field, QStringLiteral(" .25"));
            QCOMPARE(text(*m_form, field), QStringLiteral(".2500"));
            // Switching the class alone leaves the text as it stands.
            select(*m_form, "Op1n");
            m_form->setText(field, QStringLiteral(" .25"));
            QCOMPARE(text(*m_form, field), QStringLiteral(".250"));
            select(*m_form, "Op3n");
            QCOMPARE(text(*m_form, field), QStringLiteral(".250"));
            m_form->setText(field, QStringLiteral(" .25"));
            QCOMPARE(text(*m_form, field), QStringLiteral(".2500"));
        }
    }

    void refusedInputsChangeNoField_data()
    {
        QTest::addColumn<QStringList>("size");
        QTest::addColumn<QString>("tpi");
        QTest::addColumn<QString>("says");
        QTest::newRow("empty threads per inch") << QStringList{"0", "1", "4"} << "" << "牙/寸";
        QTest::newRow("threads per inch not a number")
            << QStringList{"0", "1", "4"} << "abc" << "牙/寸";
        QTest::newRow("empty size") << QStringList{"", "", ""} << "20" << "公称直径";
        QTest::newRow("negative size") << QStringList{"-1", "", ""} << "20" << "公称直径";
        QTest::newRow("negative threads per inch")
            << QStringList{"0", "1", "4"} << "-20" << "牙/寸";
        QTest::newRow("numerator 1e26 over nothing")
            << QStringList{"", "1e26", ""} << "20" << "数值范围";
        QTest::newRow("too large for a Single")
            << QStringList{"0", "1", "1e39"} << "20" << "分母";
    }

    void refusedInputsChangeNoField()
    {
        QFETCH(QStringList, size);
        QFETCH(QString, tpi);
        QFETCH(QString, says);
        // A good click first, so the refusal has something to leave alone.
        type(*m_form, "txtMDn11", "0");
        type(*m_form, "txta88", "1");
        type(*m_form, "txta99", "4");
        type(*m_form, "TXTTPn", "20");
        select(*m_form, "Op3n");
        choose(*m_form, "txtPD8", "0.724");
        click(*m_form, "Command7");
        type(*m_form, "txtMDn11", size[0]);
        type(*m_form, "txta88", size[1]);
        type(*m_form, "txta99", size[2]);
        type(*m_form, "TXTTPn", tpi);
        select(*m_form, "Op1n");
        const QStringList before = allFieldTexts(*m_form);
        const Message seen = answerMessage([&] { click(*m_form, "Command7"); });
        QVERIFY(seen.shown);
        QCOMPARE(seen.caption, QStringLiteral("美制统一螺纹"));
        QVERIFY2(seen.text.contains(says), qPrintable(seen.text));
        QCOMPARE(allFieldTexts(*m_form), before);
        QCOMPARE(text(*m_form, "txtns1"), QStringLiteral(".2036"));
    }


private:
    Form* m_form = nullptr;
};

QTEST_MAIN(UnifiedWindowTest)
#include "unified_window_test.moc"
