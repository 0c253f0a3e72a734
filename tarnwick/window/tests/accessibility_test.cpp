// What a screen reader hears: every field, list, option and button of the window names its
// tab, its frame and the quantity it holds, and no two of them sound alike; in Chinese and
// in English.
#include <QAccessible>
#include <QGroupBox>
#include <QHash>
#include <QLabel>
#include <QSet>

#include <cstring>

#include "common/accessible/watchdog.h"
#include "common/window/language.h"
#include "window_fixture.h"

using namespace common::window;
using namespace tarnwick::window;
using namespace tarnwick::window::test;

namespace {

constexpr const TabSpec* kTabs[] = {&kTrapezoidalTab, &kMetricTab, &kUnifiedTab,
                                    &kAcmeTab,        &kWormTab,   &kInchTab};

bool isSpoken(QWidget* w)
{
    return qobject_cast<QLineEdit*>(w) || qobject_cast<QPlainTextEdit*>(w) ||
           qobject_cast<QComboBox*>(w) || qobject_cast<QRadioButton*>(w) ||
           qobject_cast<QPushButton*>(w);
}

// The name assistive technology is given, through Qt's accessibility interface.
QString spokenName(QObject* object)
{
    QAccessibleInterface* face = QAccessible::queryAccessibleInterface(object);
    return face ? face->text(QAccessible::Name) : QString();
}

}  // namespace

class AccessibilityTest : public QObject {
    Q_OBJECT

public:
    explicit AccessibilityTest(Language language) : m_language(language) {}

private slots:
    void initTestCase() { useLanguage(m_language); }

    void init()
    {
        m_form = new Form;
        m_form->show();
    }
    void cleanup() { delete m_form; }

    void everyControlHasANameOfItsOwn()
    {
        QHash<QString, QString> owner;  // name -> control that has it
        int count = 0;
        for (QWidget* w : m_form->findChildren<QWidget*>()) {
            if (!isSpoken(w))
                continue;
            ++count;
            // Qt would fall back on the frame's title alone, the same for the whole frame.
            const QString name = spokenName(w);
            QVERIFY2(!w->accessibleName().trimmed().isEmpty(),
                     qPrintable(w->objectName() + " has no name"));
            QCOMPARE(name, w->accessibleName());
            QVERIFY2(!owner.contains(name),
                     qPrintable(QStringLiteral("%1 and %2 are both \"%3\"")
                                    .arg(owner.value(name), w->objectName(), name)));
            owner.insert(name, w->objectName());
        }
        // The walk met every field, list, option and button the tables build.
        int built = 0;
        for (const TabSpec* tab : kTabs)
            for (const Control& c : tab->controls)
                built += c.kind == Kind::Field || c.kind == Kind::Memo || c.kind == Kind::List ||
                         c.kind == Kind::Option || c.kind == Kind::Button;
        QCOMPARE(count, built);
    }

    void namesBeginWithTabAndFrame()
    {
        QTabWidget* tabs = m_form->tabs();
        for (int i = 0; i < tabs->count(); ++i) {
            for (QWidget* w : tabs->widget(i)->findChildren<QWidget*>()) {
                if (!isSpoken(w))
                    continue;
                auto* frame = qobject_cast<QGroupBox*>(w->parentWidget());
                QVERIFY2(frame, qPrintable(w->objectName() + " stands in no frame"));
                const QString prefix = tabs->tabText(i) + ' ' + frame->accessibleName() + ' ';
                const QString name = spokenName(w);
                QVERIFY2(name.startsWith(prefix) && name.size() > prefix.size(),
                         qPrintable(w->objectName() + ": \"" + name + "\""));
            }
        }
    }

    // Frames say their caption, but for the three whose caption does not say what they hold.
    void framesAndPagesSayTheirCaption()
    {
        const QHash<QString, QString> named =
            m_language == Language::English
                ? QHash<QString, QString>{{"txtrr", "Worm results"},
                                          {"Frame4", "Inch to millimeters"},
                                          {"Frame2", "Limits to millimeters"}}
                : QHash<QString, QString>{{"txtrr", "蜗杆计算结果"},
                                          {"Frame4", "英寸转毫米"},
                                          {"Frame2", "公差换算"}};
        for (QGroupBox* frame : m_form->findChildren<QGroupBox*>())
            QCOMPARE(spokenName(frame), named.value(frame->objectName(), frame->title()));
        for (int i = 0; i < m_form->tabs()->count(); ++i)
            QCOMPARE(m_form->tabs()->widget(i)->accessibleName(), m_form->tabs()->tabText(i));
    }

    void namesAsHeard_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        if (m_language == Language::English) {
            QTest::newRow("deviation") << "txtPat3" << "Metric External thread pitch diameter, upper deviation";
            QTest::newRow("inch row") << "txtPt2" << "Unified External thread pitch diameter, minimum, inches";
            QTest::newRow("class") << "Op2" << "Metric External thread tolerance class 6g";
            QTest::newRow("wire list") << "txtPD0t" << "Trapezoidal Measurement over wires (M) choose wire";
            QTest::newRow("converter") << "Command4" << "Worm Limits to millimeters inch to millimeters";
            QTest::newRow("converter field") << "txtText2000" << "Worm Inch to millimeters result, millimeters";
            QTest::newRow("worm result") << "txtq" << "Worm Worm results diameter factor";
            QTest::newRow("glossary") << "txtSource" << "Inch 55° Fastener terms in English glossary";
            return;
        }
        QTest::newRow("deviation") << "txtPat3" << "米制普通螺纹 外螺纹参数 中径 上偏差";
        QTest::newRow("internal minor") << "txtins4" << "米制普通螺纹 内螺纹参数 小径 上偏差";
        QTest::newRow("inch row") << "txtPt2" << "美制统一螺纹 外螺纹参数 中径 最小 英寸";
        QTest::newRow("mm after a +") << "txtin4a" << "ACME螺纹 内螺纹参数 大径 正公差 毫米";
        QTest::newRow("class") << "Op2" << "米制普通螺纹 外螺纹参数 公差带 6g";
        QTest::newRow("wire list") << "txtPD0t" << "梯形螺纹 外螺纹三针测量M值 选择三针";
        QTest::newRow("converter") << "Command4" << "阿基米德蜗杆 公差换算 英制转公制";
        QTest::newRow("converter field") << "txtText2000" << "阿基米德蜗杆 英寸转毫米 换算结果 毫米";
        QTest::newRow("worm result") << "txtq" << "阿基米德蜗杆 蜗杆计算结果 特性系数";
        QTest::newRow("glossary") << "txtSource" << "英制螺纹 紧固件常用英语 术语表";
    }

    void namesAsHeard()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(spokenName(find(*m_form, qPrintable(control))), name);
    }

    // The labelled-by relation: a list is announced by its label, not by the wire it shows,
    // and a field by the caption beside it.
    void labelsNameTheirControls_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("zh");
        QTest::addColumn<QString>("en");
        QTest::newRow("wire list") << "txtPD8" << "选择三针" << "Wire";
        QTest::newRow("acme wire list") << "txtPD0a" << "选择三针" << "Wire";
        QTest::newRow("size") << "txtMD1" << "公称直径" << "Size";
        QTest::newRow("row") << "txtmad1" << "大径" << "d";
        QTest::newRow("converter limits") << "txtwys1" << "输入英制尺寸" << "Inch limits";
    }

    void labelsNameTheirControls()
    {
        QFETCH(QString, control);
        QFETCH(QString, zh);
        QFETCH(QString, en);
        QWidget* w = find(*m_form, qPrintable(control));
        QLabel* label = nullptr;
        for (QLabel* candidate : m_form->findChildren<QLabel*>())
            if (candidate->buddy() == w)
                label = candidate;
        QVERIFY2(label, qPrintable(control));
        QCOMPARE(label->text(), m_language == Language::English ? en : zh);
        // What Qt hands the accessibility bus: the relation, and the list keeps its own name.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const auto relations = face->relations(QAccessible::Label);
        QVERIFY(!relations.isEmpty());
        QCOMPARE(relations.first().first->object(), label);
        QVERIFY(face->text(QAccessible::Name).endsWith(m_language == Language::English ? u"wire" : u"三针") ||
                !qobject_cast<QComboBox*>(w));
    }

    // A field is announced by its label: the label says the whole term and its frame, whatever
    // symbol the narrow box shows, and the English label gives it as its tooltip.
    void labelsSayTermAndFrame_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("shown");
        QTest::addColumn<QString>("name");
        if (m_language == Language::English) {
            QTest::newRow("external major") << "txtmad1" << "d" << "External thread, major diameter";
            QTest::newRow("internal pitch") << "txtinst1" << "D2" << "Internal thread, pitch diameter";
            QTest::newRow("internal minor") << "txtins1" << "D1" << "Internal thread, minor diameter";
            QTest::newRow("acme external minor") << "txtmin1a" << "d1" << "External thread, minor diameter";
            QTest::newRow("acme internal major") << "txtin1a" << "D" << "Internal thread, major diameter";
            QTest::newRow("tool tip") << "txtwx5" << "Tool tip" << "External thread, tool tip width";
            QTest::newRow("inch count") << "TXTTPn" << "n" << "Thread size (60° profile), threads per inch";
            QTest::newRow("wire list") << "txtPD0t" << "Wire"
                                       << "Measurement over wires (M), choose wire";
            return;
        }
        QTest::newRow("external major") << "txtmad1" << "大径" << "外螺纹参数，大径";
        QTest::newRow("internal pitch") << "txtinst1" << "中径" << "内螺纹参数，中径";
        QTest::newRow("wire list") << "txtPD0t" << "选择三针" << "外螺纹三针测量M值，选择三针";
    }

    void labelsSayTermAndFrame()
    {
        QFETCH(QString, control);
        QFETCH(QString, shown);
        QFETCH(QString, name);
        QWidget* w = find(*m_form, qPrintable(control));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(w);
        const auto relations = face->relations(QAccessible::Label);
        QVERIFY2(!relations.isEmpty(), qPrintable(control));
        auto* label = qobject_cast<QLabel*>(relations.first().first->object());
        QVERIFY(label);
        QCOMPARE(label->text(), shown);
        QCOMPARE(relations.first().first->text(QAccessible::Name), name);
        QCOMPARE(label->toolTip(), m_language == Language::English ? name : QString());
    }

    // Tab reaches a tab's compute button right after the inputs and class choices it reads,
    // wire list included, and before any field it writes.
    void computeComesAfterItsInputs()
    {
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        for (const tarnwick::catalog::Calculation* calculation : tarnwick::catalog::calculations()) {
            showTab(*m_form, calculation->tab);
            QSet<QWidget*> reads;
            for (const tarnwick::catalog::Row& input : calculation->inputs)
                if (tarnwick::catalog::inWindow(input))
                    reads.insert(find(*m_form, input.field));
            for (const tarnwick::catalog::Choice& choice : calculation->choices)
                for (const tarnwick::catalog::Option& option : choice.options)
                    reads.insert(find(*m_form, option.field));
            QSet<QWidget*> writes;
            for (const tarnwick::catalog::Row& result : calculation->results)
                writes.insert(find(*m_form, result.field));
            QWidget* first = find(*m_form, calculation->inputs.front().field);
            first->setFocus();
            QVERIFY(first->hasFocus());
            QWidget* button = find(*m_form, calculation->button);
            // Walk with Tab as a user does: option buttons of a group are all stops here, since
            // none but the checked one takes the focus by Tab, count them as passed.
            QSet<QWidget*> passed{first};
            for (int stop = 0; stop < 60 && QApplication::focusWidget() != button; ++stop) {
                QWidget* at = QApplication::focusWidget();
                QVERIFY2(!writes.contains(at), qPrintable(QString::fromUtf8(calculation->command) + ": " +
                                                          at->objectName() + " comes before compute"));
                passed.insert(at);
                QTest::keyClick(at, Qt::Key_Tab);
            }
            QCOMPARE(QApplication::focusWidget(), button);
            for (QWidget* input : std::as_const(reads))
                if (!qobject_cast<QRadioButton*>(input))
                    QVERIFY2(passed.contains(input), qPrintable(QString::fromUtf8(calculation->command) + ": " +
                                                              input->objectName() + " comes after compute"));
        }
    }

    // The wire list's description carries the chosen wire, and changes with the choice.
    void wireListSaysTheChosenWire()
    {
        auto* list = qobject_cast<QComboBox*>(find(*m_form, "txtPD0t"));
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(list);
        const bool english = m_language == Language::English;
        QCOMPARE(face->text(QAccessible::Description), english ? "no wire chosen" : "未选三针");
        choose(*m_form, "txtPD0t", "3.580");
        QCOMPARE(face->text(QAccessible::Description), english ? "chosen wire 3.580 mm" : "已选三针 3.580 毫米");
    }

    // After a refusal the focus is on the field refused, ready for a new value.
    void focusGoesToTheRefusedField_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("typed");  // field=text
        QTest::addColumn<QString>("button");
        QTest::addColumn<QString>("focused");
        QTest::newRow("trapezoidal pitch 0") << 0 << QStringList{"txtMD1=40", "TXTTP1=0"} << "Command3" << "TXTTP1";
        QTest::newRow("trapezoidal diameter") << 0 << QStringList{"txtMD1=400", "TXTTP1=7"} << "Command3" << "txtMD1";
        QTest::newRow("too large") << 1 << QStringList{"txtMD=1e39", "TXTTP=1"} << "Command1" << "txtMD";
        QTest::newRow("worm module 0") << 4 << QStringList{"txtdf=40", "txtmc=0"} << "Command2" << "txtmc";
        QTest::newRow("inch tpi 0") << 5 << QStringList{"txtMDn1100=1", "TXTTPn00=0"} << "Command700" << "TXTTPn00";
    }

    void focusGoesToTheRefusedField()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, typed);
        QFETCH(QString, button);
        QFETCH(QString, focused);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        showTab(*m_form, tab);
        for (const QString& entry : std::as_const(typed)) {
            const QStringList parts = entry.split(u'=');
            type(*m_form, qPrintable(parts[0]), parts[1]);
        }
        const Message message = answerMessage([&] { click(*m_form, qPrintable(button)); });
        QVERIFY(!message.text.isEmpty());
        QCOMPARE(m_form->focusWidget(), find(*m_form, qPrintable(focused)));
        // The box gone, the window is active again with the focus there.
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        QCOMPARE(QApplication::focusWidget(), find(*m_form, qPrintable(focused)));
    }

    // Every list has its label as buddy; signs ("+", "=") and units qualify a field but name
    // none.
    void everyListHasItsLabel()
    {
        for (QComboBox* list : m_form->findChildren<QComboBox*>()) {
            bool labelled = false;
            for (QLabel* label : m_form->findChildren<QLabel*>())
                labelled = labelled || label->buddy() == list;
            QVERIFY2(labelled, qPrintable(list->objectName()));
        }
        const QStringList qualifiers =
            m_language == Language::English ? QStringList{"+", "-", "=", "mm", "in", "TPI"}
                                            : QStringList{"+", "-", "=", "MM", "英寸", "牙/寸"};
        for (QLabel* label : m_form->findChildren<QLabel*>())
            if (qualifiers.contains(label->text()) && label->buddy())
                QFAIL(qPrintable(label->text() + " names " + label->buddy()->objectName()));
    }

    // Tab and Shift+Tab leave the glossary like any other field; nothing is typed into it.
    void tabLeavesTheGlossary()
    {
        showTab(*m_form, 5);
        m_form->activateWindow();
        QVERIFY(QTest::qWaitForWindowActive(m_form));
        auto* source = qobject_cast<QPlainTextEdit*>(find(*m_form, "txtSource"));
        const QString before = source->toPlainText();
        for (const Qt::KeyboardModifiers modifiers : {Qt::NoModifier, Qt::ShiftModifier}) {
            source->setFocus();
            QVERIFY(source->hasFocus());
            QTest::keyClick(source, modifiers == Qt::NoModifier ? Qt::Key_Tab : Qt::Key_Backtab, modifiers);
            QVERIFY(!source->hasFocus());
        }
        QCOMPARE(source->toPlainText(), before);
    }

    // A row that names no control of its own tab would leave that control unnamed while
    // looking done.
    void spokenRowsNameControlsOfTheirTab()
    {
        for (const TabSpec* tab : kTabs) {
            for (const Spoken& row : tab->spoken) {
                bool found = false;
                for (const Control& c : tab->controls)
                    found = found || std::strcmp(c.name, row.control) == 0;
                QVERIFY2(found, qPrintable(QString::fromUtf8(tab->caption) + ": " + row.control));
            }
        }
    }
    // A screen reader reviewing any field word by word, Ctrl+Left then Ctrl+Right on "7",
    // asks for the word at the very end of the text: the answer comes at once.
    void everyFieldAnswersAtTheEndOfItsText()
    {
        const QList<QLineEdit*> fields = m_form->findChildren<QLineEdit*>();
        QVERIFY(!fields.isEmpty());
        for (QLineEdit* field : fields) {
            field->setText(QStringLiteral("7"));  // a result field shows it in its pattern, "7.00"
            const int length = int(field->text().size());
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
            QVERIFY2(face && face->textInterface(), qPrintable(field->objectName()));
            int start = -9, end = -9;
            {
                const common::accessible::Watchdog watchdog("the word at the end of " + field->objectName().toUtf8());
                face->textInterface()->textAtOffset(length, QAccessible::WordBoundary, &start, &end);
            }
            QVERIFY2(start == length && end == length, qPrintable(field->objectName()));
        }
    }

private:
    Language m_language;
    Form* m_form = nullptr;
};

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    AccessibilityTest chinese(Language::Chinese);
    AccessibilityTest english(Language::English);
    return QTest::qExec(&chinese, argc, argv) | QTest::qExec(&english, argc, argv);
}
#include "accessibility_test.moc"
