// What a screen reader hears: every field, list, option and button of the window names its
// tab, its frame and the quantity it holds, and no two of them sound alike.
#include <QAccessible>
#include <QGroupBox>
#include <QHash>

#include <cstring>

#include "window_fixture.h"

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

private slots:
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
                const QString prefix = tabs->tabText(i) + ' ' + frame->title() + ' ';
                const QString name = spokenName(w);
                QVERIFY2(name.startsWith(prefix) && name.size() > prefix.size(),
                         qPrintable(w->objectName() + ": \"" + name + "\""));
            }
        }
    }

    void framesAndPagesSayTheirCaption()
    {
        for (QGroupBox* frame : m_form->findChildren<QGroupBox*>())
            QCOMPARE(spokenName(frame), frame->title());
        for (int i = 0; i < m_form->tabs()->count(); ++i)
            QCOMPARE(m_form->tabs()->widget(i)->accessibleName(), m_form->tabs()->tabText(i));
    }

    void namesAsHeard_data()
    {
        QTest::addColumn<QString>("control");
        QTest::addColumn<QString>("name");
        QTest::newRow("deviation") << "txtPat3" << "米制普通螺纹 外螺纹参数 中径 上偏差";
        QTest::newRow("internal minor") << "txtins4" << "米制普通螺纹 内螺纹参数 小径 上偏差";
        QTest::newRow("inch row") << "txtPt2" << "美制统一螺纹 外螺纹参数 中径 最小 英寸";
        QTest::newRow("mm after a +") << "txtin4a" << "ACME螺纹 内螺纹参数 大径 正公差 毫米";
        QTest::newRow("class") << "Op2" << "米制普通螺纹 外螺纹参数 公差带 6g";
        QTest::newRow("wire list") << "txtPD0t" << "梯形螺纹 外螺纹三针测量M值 选择三针";
        QTest::newRow("converter") << "Command4" << "阿基米德蜗杆 Mensora2 英制转公制";
        QTest::newRow("glossary") << "txtSource" << "英制螺纹 紧固件常用英语 术语表";
    }

    void namesAsHeard()
    {
        QFETCH(QString, control);
        QFETCH(QString, name);
        QCOMPARE(spokenName(find(*m_form, qPrintable(control))), name);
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

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
