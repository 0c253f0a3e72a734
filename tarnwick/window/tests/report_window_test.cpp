// The shared result tables describe the window as it is: every field they name stands on its
// tab, results keep the same display pattern, class options carry the same captions, and no
// field of a tab is left out.
#include <QtTest>

#include <map>
#include <set>
#include <string>

#include "tarnwick/catalog/catalog.h"
#include "tarnwick/window/controls.h"

namespace tarnwick::window {
namespace {

const TabSpec& tabOf(const catalog::Calculation& c)
{
    const std::map<std::string, const TabSpec*> tabs = {
        {"trapezoidal", &kTrapezoidalTab}, {"metric", &kMetricTab},    {"unified", &kUnifiedTab},
        {"acme", &kAcmeTab},               {"worm", &kWormTab},        {"inch-mm", &kWormTab},
        {"limits-mm", &kWormTab},          {"inch55", &kInchTab}};
    return *tabs.at(c.command);
}

const Control* controlOf(const TabSpec& tab, const char* name)
{
    for (const Control& c : tab.controls)
        if (std::string(c.name) == name)
            return &c;
    return nullptr;
}

int decimalsOf(Pattern pattern)
{
    switch (pattern) {
    case Pattern::None: return catalog::kRaw;
    case Pattern::Fixed2: return 2;
    case Pattern::Fixed3: return 3;
    case Pattern::Fixed4: return 4;
    case Pattern::MinorByClass: return catalog::kDecimalsByClass;
    }
    return -2;
}

}  // namespace

class ReportWindowTest : public QObject {
    Q_OBJECT

private slots:
    void tablesMatchTheWindow()
    {
        std::map<const TabSpec*, std::set<std::string>> described;
        for (const catalog::Calculation* c : catalog::calculations()) {
            const TabSpec& tab = tabOf(*c);
            for (const auto rows : {c->inputs, c->results})
                for (const catalog::Row& row : rows) {
                    // An input the command line alone gives has no field; every result has one.
                    if (rows.data() == c->inputs.data() && !catalog::inWindow(row))
                        continue;
                    const Control* control = controlOf(tab, row.field);
                    QVERIFY2(control, row.field);
                    described[&tab].insert(row.field);
                }
            for (const catalog::Row& row : c->results)
                if (row.figure == catalog::Figure::Field)
                    QVERIFY2(decimalsOf(controlOf(tab, row.field)->pattern) == row.decimals, row.field);
            for (const catalog::Choice& choice : c->choices)
                for (const catalog::Option& option : choice.options) {
                    const Control* control = controlOf(tab, option.field);
                    QVERIFY2(control && control->kind == Kind::Option, option.field);
                    QCOMPARE(QString::fromUtf8(control->caption), QString::fromUtf8(option.caption));
                    QCOMPARE(bool(control->flags & kChecked), &option == &choice.options.front());
                }
        }
        // Every field and list of a tab is an input or a result of one of its calculations,
        // but for the glossary's search field.
        for (const auto& [tab, fields] : described)
            for (const Control& c : tab->controls)
                if ((c.kind == Kind::Field || c.kind == Kind::List) && std::string(c.name) != "Text1111")
                    QVERIFY2(fields.count(c.name), c.name);
    }
};

}  // namespace tarnwick::window

QTEST_APPLESS_MAIN(tarnwick::window::ReportWindowTest)
#include "report_window_test.moc"
