// The results leave the window: the copied table after each tab's worked example, the page's
// menu and the shortcuts from a field or a button, the PDF sheet read back with pdftotext, and
// a sheet that cannot be written. SHEET_PDF_DIR keeps the written sheets there to look at.
#include <QAccessible>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMimeData>
#include <QProcess>
#include <QTemporaryDir>

#include "tarnwick/catalog/sheet.h"
#include "tarnwick/sheet/measurement_sheet.h"
#include "tarnwick/window/results_menu.h"
#include "window_fixture.h"

using namespace tarnwick::window;
using namespace tarnwick::window::test;

namespace {

// A worked example as the user does it, one step a string: "field=text" types, "Op..." selects,
// "list:item" chooses a wire, "!button" clicks.
void perform(Form& form, const QStringList& steps)
{
    for (const QString& step : steps) {
        const QByteArray name = step.section(QRegularExpression(QStringLiteral("[=:]")), 0, 0).toUtf8();
        if (step.startsWith(u'!'))
            expectNoMessage([&] { click(form, name.constData() + 1); });
        else if (step.contains(u'='))
            type(form, name.constData(), step.section(u'=', 1));
        else if (step.contains(u':'))
            choose(form, name.constData(), step.section(u':', 1));
        else
            select(form, name.constData());
    }
}

QStringList trapezoidalExample()
{
    return {"txtMD1=40", "TXTTP1=7", "Op7e", "Op7HH", "!Command3", "txtPD0t:3.580", "!Command3"};
}
QStringList metricExample() { return {"txtMD=12", "TXTTP=1.75", "Op2", "Op5", "!Command1"}; }
QStringList unifiedExample()
{
    return {"txta88=1", "txta99=4", "TXTTPn=20", "Op2n", "!Command7", "txtPD8:0.724", "!Command7"};
}
QStringList acmeExample()
{
    return {"txtmd0a=1", "TXTTPa=5", "Op1a", "!Command5", "txtPD0a:2.595", "!Command5"};
}
QStringList inch55Example()
{
    return {"txta8800=1", "txta9900=2", "TXTTPn00=12", "!Command700", "txtPD800:1.157", "!Command700"};
}
QStringList wormExample()
{
    return {"txtdf=22.4",  "txtmc=2", "txtz1=1", "!Command2", "txtText1000=1.1", "!Command1000",
            "txtwys1=0.5", "txtwys2=0.502", "!Command4"};
}

// What the copy of each worked example holds: the texts the fields show, tab-separated.
// Tr40×7, 7e and 7H, wire 3.580
const char* const kTrapezoidalCopy =
    "梯形螺纹\tTr40×7-7H/7e\n"
    "输入\n"
    "公称直径\t40\tmm\n"
    "螺距\t7\tmm\n"
    "外螺纹公差带\t7e\t\n"
    "内螺纹公差带\t7H\t\n"
    "选择三针\t3.580\tmm\n"
    "外螺纹参数\n"
    "大径\t40.00\tmm\n"
    "大径 下偏差\t-.42\tmm\n"
    "中径\t36.50\tmm\n"
    "中径 上偏差\t-.13\tmm\n"
    "中径 下偏差\t-.47\tmm\n"
    "牙形实际高度\t4.00\tmm\n"
    "刀尖宽度\t2.29\tmm\n"
    "内螺纹参数\n"
    "中径\t36.50\tmm\n"
    "中径 上偏差\t.47\tmm\n"
    "小径\t33.00\tmm\n"
    "小径 上偏差\t.57\tmm\n"
    "牙形实际高度\t4.00\tmm\n"
    "刀尖宽度\t2.29\tmm\n"
    "外螺纹三针测量M值\n"
    "理论三针\t3.626\tmm\n"
    "M值\t40.85\tmm\n"
    "M值 上偏差\t-.13\tmm\n"
    "M值 下偏差\t-.47\tmm\n"
    "导程角\t3.49\t°\n"
    "导程角修正 ΔM\t+0.024\tmm\n"
    "修正后 M值\t40.875\tmm\n";

// M12×1.75, 6g and 6H, with GB/T 197's limits in a fourth column
const char* const kMetricCopy =
    "米制普通螺纹\tM12×1.75-6H/6g\n"
    "输入\n"
    "公称直径\t12\tmm\n"
    "螺距\t1.75\tmm\n"
    "外螺纹公差带\t6g\t\n"
    "内螺纹公差带\t6H\t\n"
    "外螺纹参数\t\t\tGB/T 197 极限尺寸\n"
    "大径\t12.00\tmm\n"
    "大径 上偏差\t-.03\tmm\t11.966\n"
    "大径 下偏差\t-.29\tmm\t11.701\n"
    "中径\t10.86\tmm\n"
    "中径 上偏差\t-.03\tmm\t10.829\n"
    "中径 下偏差\t-.18\tmm\t10.679\n"
    "牙形实际高度\t1.11\tmm\n"
    "刀尖宽度\t.28\tmm\n"
    "内螺纹参数\t\t\tGB/T 197 极限尺寸\n"
    "中径\t10.86\tmm\t10.863\n"
    "中径 上偏差\t.20\tmm\t11.063\n"
    "小径\t10.11\tmm\t10.106\n"
    "小径 上偏差\t.34\tmm\t10.441\n"
    "牙形实际高度\t1.11\tmm\n"
    "刀尖宽度\t.22\tmm\n"
    "外螺纹三针测量M值\n"
    "优先选用三针\t1.008\tmm\n"
    "优先选用三针 M值\t12.37\tmm\n"
    "优先选用三针 M值 上偏差\t-.03\tmm\n"
    "优先选用三针 M值 下偏差\t-.18\tmm\n"
    "优先选用三针 导程角\t2.94\t°\n"
    "优先选用三针 导程角修正 ΔM\t+0.002\tmm\n"
    "优先选用三针 修正后 M值\t12.375\tmm\n"
    "其次选用三针\t1.047\tmm\n"
    "其次选用三针 M值\t12.49\tmm\n"
    "其次选用三针 M值 上偏差\t-.03\tmm\n"
    "其次选用三针 M值 下偏差\t-.18\tmm\n"
    "其次选用三针 导程角\t2.94\t°\n"
    "其次选用三针 导程角修正 ΔM\t+0.002\tmm\n"
    "其次选用三针 修正后 M值\t12.492\tmm\n";

// 1/4-20, 2A(B), wire 0.724
const char* const kUnifiedCopy =
    "美制统一螺纹\t1/4-20 UNC-2B/2A\n"
    "输入\n"
    "公称直径(整英寸)\t\tin\n"
    "公称直径(分子)\t1\t\n"
    "公称直径(分母)\t4\t\n"
    "螺距(牙/寸)\t20\t牙/英寸\n"
    "公差级别\t2A(B)\t\n"
    "选择三针\t0.724\tmm\n"
    "外螺纹参数\n"
    "大径 最大\t.2488\tin\n"
    "大径 最小\t.2407\tin\n"
    "大径 最大\t6.32\tmm\n"
    "大径 负公差\t.21\tmm\n"
    "中径 最大\t.2163\tin\n"
    "中径 最小\t.2123\tin\n"
    "中径 最大\t5.49\tmm\n"
    "中径 负公差\t.10\tmm\n"
    "牙形实际高度\t.80\tmm\n"
    "刀尖宽度\t.20\tmm\n"
    "内螺纹参数\n"
    "中径 最大\t.2227\tin\n"
    "中径 最小\t.2175\tin\n"
    "中径 最小\t5.53\tmm\n"
    "中径 正公差\t.13\tmm\n"
    "小径 最大\t.207\tin\n"
    "小径 最小\t.196\tin\n"
    "小径 最小\t4.98\tmm\n"
    "小径 正公差\t.29\tmm\n"
    "牙形实际高度\t.80\tmm\n"
    "刀尖宽度\t.16\tmm\n"
    "外螺纹三针测量M值\n"
    "理论三针\t.733\tmm\n"
    "M值\t6.57\tmm\n"
    "M值 负公差\t.10\tmm\n"
    "导程角\t4.18\t°\n"
    "导程角修正 ΔM\t+0.003\tmm\n"
    "修正后 M值\t6.570\tmm\n";

// 1-5, 2G, wire 2.595
const char* const kAcmeCopy =
    "ACME螺纹\t1-5 ACME-2G\n"
    "输入\n"
    "公称直径(整数部分)\t1\tin\n"
    "公称直径(分子)\t\t\n"
    "公称直径(分母)\t\t\n"
    "螺距\t5\t牙/英寸\n"
    "公差级别\t2G\t\n"
    "选择三针\t2.595\tmm\n"
    "外螺纹参数\n"
    "大径 最大\t1.0000\tin\n"
    "大径 最小\t.9900\tin\n"
    "大径 最大\t25.40\tmm\n"
    "大径 负公差\t.25\tmm\n"
    "中径 最大\t.8920\tin\n"
    "中径 最小\t.8726\tin\n"
    "中径 最大\t22.66\tmm\n"
    "中径 负公差\t.49\tmm\n"
    "小径 最大\t.7800\tin\n"
    "小径 最小\t.7509\tin\n"
    "小径 最大\t19.81\tmm\n"
    "小径 负公差\t.74\tmm\n"
    "牙形实际高度\t2.79\tmm\n"
    "刀尖宽度\t1.75\tmm\n"
    "内螺纹参数\n"
    "大径 最小\t1.0200\tin\n"
    "大径 最大\t1.0400\tin\n"
    "大径 最小\t25.91\tmm\n"
    "大径 正公差\t.51\tmm\n"
    "中径 最小\t.9000\tin\n"
    "中径 最大\t.9194\tin\n"
    "中径 最小\t22.86\tmm\n"
    "中径 正公差\t.49\tmm\n"
    "小径 最小\t.8000\tin\n"
    "小径 最大\t.8100\tin\n"
    "小径 最小\t20.32\tmm\n"
    "小径 正公差\t.25\tmm\n"
    "牙形实际高度\t2.79\tmm\n"
    "刀尖宽度\t1.75\tmm\n"
    "外螺纹三针测量M值\n"
    "理论三针\t2.621\tmm\n"
    "M值\t25.54\tmm\n"
    "M值 正负公差\t.25\tmm\n"
    "导程角\t4.05\t°\n"
    "导程角修正 ΔM\t+0.024\tmm\n"
    "修正后 M值\t25.563\tmm\n";

// m 2, 22.4, one start; 1.1 in; 0.5 and 0.502 in
const char* const kWormCopy =
    "阿基米德蜗杆\tZA m2×22.4 z1=1\n"
    "输入\n"
    "分度圆直径\t22.4\tmm\n"
    "模数\t2\tmm\n"
    "头数\t1\t\n"
    "蜗杆计算结果\n"
    "顶圆直径\t26.40\tmm\n"
    "根圆直径\t17.60\tmm\n"
    "轴向齿距\t6.28\tmm\n"
    "法向螺距\t6.26\tmm\n"
    "法向齿形角\t19.93\t°\n"
    "特性系数\t11.20\t\n"
    "齿顶宽\t1.69\tmm\n"
    "三针尺寸\t3.468\tmm\n"
    "M值\t27.412\tmm\n"
    "导程角\t5.10\t°\n"
    "导程角修正 ΔM\t+0.033\tmm\n"
    "修正后 M值\t27.445\tmm\n"
    "英寸转毫米\n"
    "英寸\t1.1\tin\n"
    "换算结果\t27.94\tmm\n"
    "公差换算\n"
    "输入英制尺寸(上框)\t0.5\tin\n"
    "输入英制尺寸(下框)\t0.502\tin\n"
    "下极限\t12.70\tmm\n"
    "下极限 正公差\t.05\tmm\n"
    "平均尺寸\t12.73\tmm\n"
    "平均尺寸 正负公差\t.03\tmm\n"
    "上极限\t12.75\tmm\n"
    "上极限 负公差\t.05\tmm\n";

// 1/2-12, wire 1.157
const char* const kInch55Copy =
    "英制螺纹\t1/2-12 BSW\n"
    "输入\n"
    "公称直径(整数部分)\t\tin\n"
    "公称直径(分子)\t1\t\n"
    "公称直径(分母)\t2\t\n"
    "螺距\t12\t牙/英寸\n"
    "选择三针\t1.157\tmm\n"
    "外螺纹参数\n"
    "大径\t12.49\tmm\n"
    "中径\t11.34\tmm\n"
    "牙形实际高度\t1.36\tmm\n"
    "刀尖宽度\t.35\tmm\n"
    "内螺纹参数\n"
    "中径\t11.34\tmm\n"
    "小径\t10.30\tmm\n"
    "牙形实际高度\t1.36\tmm\n"
    "刀尖宽度\t.35\tmm\n"
    "钻底孔钻头直径\t10.70\tmm\n"
    "外螺纹三针测量M值\n"
    "理论三针\t1.193\tmm\n"
    "M值\t12.97\tmm\n"
    "导程角\t3.40\t°\n"
    "导程角修正 ΔM\t+0.003\tmm\n"
    "修正后 M值\t12.978\tmm\n";

// nothing typed, nothing computed: labels and units, empty values
const char* const kInch55NeverComputedCopy =
    "英制螺纹\n"
    "输入\n"
    "公称直径(整数部分)\t\tin\n"
    "公称直径(分子)\t\t\n"
    "公称直径(分母)\t\t\n"
    "螺距\t\t牙/英寸\n"
    "选择三针\t\tmm\n"
    "外螺纹参数\n"
    "大径\t\tmm\n"
    "中径\t\tmm\n"
    "牙形实际高度\t\tmm\n"
    "刀尖宽度\t\tmm\n"
    "内螺纹参数\n"
    "中径\t\tmm\n"
    "小径\t\tmm\n"
    "牙形实际高度\t\tmm\n"
    "刀尖宽度\t\tmm\n"
    "钻底孔钻头直径\t\tmm\n"
    "外螺纹三针测量M值\n"
    "理论三针\t\tmm\n"
    "M值\t\tmm\n"
    "导程角\t\t°\n"
    "导程角修正 ΔM\t\tmm\n"
    "修正后 M值\t\tmm\n";

// What a popup menu offers: runs `trigger`, reads the menu that opens and closes it.
QStringList menuOffers(const std::function<void()>& trigger)
{
    QStringList offers;
    const auto read = [&] {
        auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
        if (!menu || !offers.isEmpty())
            return;
        for (QAction* action : menu->actions())
            if (!action->isSeparator())
                offers << action->text() + u'|' + action->shortcut().toString();
        menu->close();
    };
    QTimer poll;  // our menu runs its own loop until closed
    poll.setInterval(5);
    QObject::connect(&poll, &QTimer::timeout, read);
    poll.start();
    trigger();
    read();  // a field's menu pops up and returns at once
    poll.stop();
    return offers;
}

void rightClick(QWidget* widget, QPoint at)
{
    QContextMenuEvent event(QContextMenuEvent::Mouse, at, widget->mapToGlobal(at));
    QApplication::sendEvent(widget, &event);
}

// Whether the text read back from a PDF holds `word` character for character: an ideograph
// drawn comes back as itself, never as the radical drawn with the same glyph (⼤ for 大).
bool readBackHolds(const QString& text, const QString& word)
{
    return text.contains(word);
}

QString clipboardText() { return QApplication::clipboard()->text(); }

}  // namespace

class ResultsWindowTest : public QObject {
    Q_OBJECT

private slots:
    void init()
    {
        QApplication::clipboard()->clear();
        m_form = new Form;
        m_form->show();
        QVERIFY(QTest::qWaitForWindowExposed(m_form));
    }
    void cleanup() { delete m_form; }

    void copiesTheTableTheTabShows_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("expected");
        const auto row = [](const char* name, int tab, const QStringList& steps, const char* copy) {
            QTest::newRow(name) << tab << steps << QString::fromUtf8(copy);
        };
        row("trapezoidal", 0, trapezoidalExample(), kTrapezoidalCopy);
        row("metric", 1, metricExample(), kMetricCopy);
        row("unified", 2, unifiedExample(), kUnifiedCopy);
        row("ACME", 3, acmeExample(), kAcmeCopy);
        row("worm and both converters", 4, wormExample(), kWormCopy);
        row("inch 55°", 5, inch55Example(), kInch55Copy);
        row("inch 55° never computed", 5, {}, kInch55NeverComputedCopy);
    }
    void copiesTheTableTheTabShows()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, expected);
        showTab(*m_form, tab);
        perform(*m_form, steps);
        copyResults(*m_form);
        QCOMPARE(clipboardText(), expected);
        const QMimeData* data = QApplication::clipboard()->mimeData();
        QVERIFY(data->hasHtml());
        QVERIFY(data->html().contains(QStringLiteral("<table")));
    }

    // Over a pitch or module the wire list has no wire for, the window keeps the M value's text
    // and its tooltip says it is no measurement; the copy puts that note in its place and leaves
    // its deviations empty. A later run over a listed wire brings the figure back. The same for a
    // tip width or tap drill a table has no entry for.
    void figureWithoutATableEntryIsCopiedAsTheNote_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QString>("field");
        QTest::addColumn<QStringList>("copied");  // lines the copy holds
        QTest::addColumn<QString>("tip");         // the M field's tooltip; "" for the lead-angle sentence
        const QString pitch = QStringLiteral("此螺距没有标准量针，M值不是三针测量值");
        const QString module = QStringLiteral("此模数没有标准量针，M值不是三针测量值");
        const QStringList m64 = {"txtMD=64", "TXTTP=6", "!Command1"};
        QTest::newRow("M64×6") << 1 << m64 << "txtPiD"
                               << QStringList{"优先选用三针 M值\t" + pitch + "\tmm", "优先选用三针 M值 上偏差\t\tmm",
                                              "优先选用三针 M值 下偏差\t\tmm", "其次选用三针 M值\t" + pitch + "\tmm",
                                              "其次选用三针 M值 下偏差\t\tmm", "中径\t60.10\tmm",
                                              "优先选用三针\t" + pitch + "\tmm", "其次选用三针\t" + pitch + "\tmm"}
                               << pitch;
        QTest::newRow("M64×6, then M12×1.75")
            << 1 << (m64 + metricExample()) << "txtPiD"
            << QStringList{"优先选用三针 M值\t12.37\tmm", "优先选用三针 M值 上偏差\t-.03\tmm"} << QString();
        QTest::newRow("worm m4") << 4 << QStringList{"txtdf=40", "txtmc=4", "txtz1=1", "!Command2"} << "txtm5"
                                 << QStringList{"M值\t" + module + "\tmm", "三针尺寸\t" + module + "\tmm"} << module;
        // A tip width or tap drill the table has no entry for is no figure either.
        const QString tip = QStringLiteral("刀尖宽度表中没有此牙数，该数值不是刀尖宽度");
        QTest::newRow("ACME 1-7") << 3 << QStringList{"txtmd0a=1", "TXTTPa=7", "!Command5"} << "txtwx7"
                                  << QStringList{"刀尖宽度\t" + tip + "\tmm", "牙形实际高度\t2.07\tmm"} << tip;
        const QString drill = QStringLiteral("钻底孔钻头直径表中没有此尺寸，该数值不是钻头直径");
        QTest::newRow("inch 55° 9/16-12") << 5 << QStringList{"txta8800=9", "txta9900=16", "TXTTPn00=12", "!Command700"}
                                          << "txtD" << QStringList{"钻底孔钻头直径\t" + drill + "\tmm"} << drill;
    }
    void figureWithoutATableEntryIsCopiedAsTheNote()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QString, field);
        QFETCH(QStringList, copied);
        QFETCH(QString, tip);
        showTab(*m_form, tab);
        perform(*m_form, steps);
        const auto* m = m_form->findChild<QLineEdit*>(field);
        QVERIFY(m);
        QVERIFY(!m->text().trimmed().isEmpty());
        if (tip.isEmpty()) {
            QVERIFY(!m->toolTip().isEmpty());
            QVERIFY(!m->toolTip().contains(QStringLiteral("标准量针")));
        } else {
            QCOMPARE(m->toolTip(), tip);
            QCOMPARE(m->accessibleDescription(), tip);
        }
        copyResults(*m_form);
        const QString text = clipboardText();
        for (const QString& line : copied)
            QVERIFY2(text.contains(u'\n' + line + u'\n'), qPrintable(line + QStringLiteral(" in\n") + text));
    }

    // The shortcut copies the tab shown, whether a field or a button holds the focus; the
    // field keeps its text and the button is not clicked.
    void shortcutCopiesFromAFieldAndFromAButton()
    {
        perform(*m_form, trapezoidalExample());
        showTab(*m_form, 1);
        perform(*m_form, metricExample());
        for (const char* focus : {"txtMD", "Command1", "TXTTP"}) {
            QApplication::clipboard()->clear();
            QWidget* target = find(*m_form, focus);
            target->setFocus();
            const QStringList before = allFieldTexts(*m_form);
            expectNoMessage([&] {
                QTest::keyClick(target, Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
            });
            QVERIFY2(clipboardText() == QString::fromUtf8(kMetricCopy), focus);
            QCOMPARE(allFieldTexts(*m_form), before);
        }
        showTab(*m_form, 0);
        find(*m_form, "TXTTP1")->setFocus();
        QTest::keyClick(find(*m_form, "TXTTP1"), Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        QCOMPARE(clipboardText(), QString::fromUtf8(kTrapezoidalCopy));
        // What was done is told to a screen reader: a notification, shown anew, that names
        // the lines copied.
        const auto lines = clipboardText().split(u'\n', Qt::SkipEmptyParts).size();
        auto* told = m_form->findChild<QLabel*>(QStringLiteral("announcement"));
        QVERIFY(told && told->isVisible());
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(told);
        QCOMPARE(face->role(), QAccessible::Notification);
        QCOMPARE(face->text(QAccessible::Name), QStringLiteral("已复制 %1 行").arg(lines));
    }

    void pageMenuOffersTheFourCommands()
    {
        const QStringList ours = {QString::fromUtf8("复制结果|Ctrl+Shift+C"),
                                  QString::fromUtf8("打印…|Ctrl+P"),
                                  QString::fromUtf8("打印(不预览)…|Ctrl+Shift+P"),
                                  QString::fromUtf8("另存为 PDF…|Ctrl+Shift+S"),
                                  QString::fromUtf8("检验…|Ctrl+I")};
        showTab(*m_form, 2);
        QWidget* page = m_form->tabs()->currentWidget();
        QCOMPARE(menuOffers([&] { rightClick(page, QPoint(3, 3)); }), ours);
        // A frame, a label and a button pass the click on to the page's menu.
        for (const char* on : {"Fra3n(0)", "Command7"})
            QCOMPARE(menuOffers([&] { rightClick(find(*m_form, on), QPoint(2, 2)); }), ours);

        // A text field keeps its own editing menu.
        const QStringList field = menuOffers([&] { rightClick(find(*m_form, "txtmdn1"), QPoint(2, 2)); });
        QVERIFY(field.size() > 3);
        for (const QString& offer : ours)
            QVERIFY(!field.contains(offer));
    }

    // The sheet of a worked example, read back from the PDF character for character: the
    // thread, every label and every value the fields show, the footer, words whose ideographs
    // the faces draw with a radical's glyph (大 ⼤, 刀 ⼑, 日 ⽇, 入 ⼊, 齿 ⻮, 角 ⻆), and a
    // value's deviations in the order a reader takes them, upper before lower.
    void pdfSheetHoldsEveryLabelAndValue_data()
    {
        QTest::addColumn<int>("tab");
        QTest::addColumn<QStringList>("steps");
        QTest::addColumn<QStringList>("drawn");
        QTest::addColumn<QString>("valueThenDeviations");
        QTest::newRow("trapezoidal") << 0 << trapezoidalExample()
                                     << QStringList{"大径", "刀尖宽度", "日期", "输入"}
                                     << QStringLiteral("36.50 -.13 -.47");
        QTest::newRow("unified") << 2 << unifiedExample() << QStringList{"导程角"} << QStringLiteral("5.53 +.13");
        QTest::newRow("ACME, the fullest sheet") << 3 << acmeExample() << QStringList{"小径"}
                                                 << QStringLiteral("25.91 +.51");
        QTest::newRow("worm and both converters") << 4 << wormExample() << QStringList{"齿顶宽", "英寸转毫米"}
                                                  << QStringLiteral("12.70 +.05");
    }
    void pdfSheetHoldsEveryLabelAndValue()
    {
        QFETCH(int, tab);
        QFETCH(QStringList, steps);
        QFETCH(QStringList, drawn);
        QFETCH(QString, valueThenDeviations);
        showTab(*m_form, tab);
        perform(*m_form, steps);
        const tarnwick::catalog::Sheet sheet = currentSheet(*m_form);
        QTemporaryDir dir;
        const QString keep = qEnvironmentVariable("SHEET_PDF_DIR");
        const QString path = QDir(keep.isEmpty() ? dir.path() : keep)
                                 .filePath(QStringLiteral("sheet-%1.pdf").arg(tab));
        expectNoMessage([&] { QVERIFY(saveResults(*m_form, path)); });

        QProcess pdftotext;
        pdftotext.start(QStringLiteral("pdftotext"), {QStringLiteral("-enc"), QStringLiteral("UTF-8"), path,
                                                      QStringLiteral("-")});
        QVERIFY2(pdftotext.waitForFinished(20000), "pdftotext (poppler-utils) did not run");
        QCOMPARE(pdftotext.exitCode(), 0);
        const QString text = QString::fromUtf8(pdftotext.readAllStandardOutput());
        QStringList words = drawn + QStringList{QString::fromStdString(sheet.designation),
                                                QString::fromStdString(sheet.tab), QString::fromUtf8("检验")};
        for (const auto& section : sheet.sections) {
            words << QString::fromStdString(section.title);
            for (const auto& line : section.lines) {
                words << QString::fromStdString(line.label);
                for (const auto& item : line.items)
                    words << QString::fromStdString(item.value);
            }
        }
        for (const QString& word : std::as_const(words))
            QVERIFY2(readBackHolds(text, word), qPrintable(word + " is not on the sheet:\n" + text));
        QStringList inOrder = valueThenDeviations.split(u' ');
        for (QString& word : inOrder)
            word = QRegularExpression::escape(word);
        QVERIFY2(text.contains(QRegularExpression(inOrder.join(QStringLiteral("\\s+")))),
                 qPrintable(valueThenDeviations + " is not read in this order:\n" + text));
    }

    // The PDF's offered name: the designation, its slashes made harmless, and the date; the tab
    // while there is none.
    void offersTheDesignationAndTheDateAsFileName()
    {
        const QDate day(2026, 12, 13);
        QCOMPARE(tarnwick::sheet::fileName(currentSheet(*m_form), day), QString::fromUtf8("梯形螺纹 2026-12-13.pdf"));
        showTab(*m_form, 2);
        perform(*m_form, unifiedExample());
        QCOMPARE(tarnwick::sheet::fileName(currentSheet(*m_form), day),
                 QString::fromUtf8("1_4-20 UNC-2B_2A 2026-12-13.pdf"));
    }

    // A file that cannot be written is named in a message, and nothing is left behind.
    void unwritableSheetTellsAndLeavesNothing_data()
    {
        QTest::addColumn<QString>("path");
        QTest::newRow("no such folder") << QDir::temp().filePath(QStringLiteral("no-such-folder-%1/sheet.pdf")
                                                                   .arg(QCoreApplication::applicationPid()));
        QTest::newRow("read-only file system") << QStringLiteral("/proc/tarnwick-sheet.pdf");
    }
    void unwritableSheetTellsAndLeavesNothing()
    {
        QFETCH(QString, path);
        showTab(*m_form, 1);
        perform(*m_form, metricExample());
        bool written = true;
        const Message seen = answerMessage([&] { written = saveResults(*m_form, path); });
        QVERIFY(!written);
        QVERIFY(seen.shown);
        QVERIFY2(seen.text.contains(QDir::toNativeSeparators(path)), qPrintable(seen.text));
        QVERIFY(!QFile::exists(path));
        const QFileInfo info(path);
        if (info.dir().exists())
            QVERIFY(info.dir().entryList({info.fileName() + QStringLiteral("*")}).isEmpty());
    }

private:
    Form* m_form = nullptr;
};

QTEST_MAIN(ResultsWindowTest)
#include "results_window_test.moc"
