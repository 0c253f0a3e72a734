#include "tarnwick/window/results_menu.h"

#include <QComboBox>
#include <QLineEdit>
#include <QTabWidget>

#include <algorithm>
#include <span>

#include "common/window/language.h"
#include "common/window/results.h"
#include "tarnwick/catalog/catalog.h"
#include "tarnwick/sheet/measurement_sheet.h"
#include "tarnwick/window/form.h"
#include "tarnwick/window/inspection_dialog.h"
#include "version.h"

namespace tarnwick::window {
namespace {

// The calculations of each tab, in strip order; the worm tab holds the worm and both converters.
constexpr const catalog::Calculation* kTrapezoidal[] = {&catalog::kTrapezoidal};
constexpr const catalog::Calculation* kMetric[] = {&catalog::kMetric};
constexpr const catalog::Calculation* kUnified[] = {&catalog::kUnified};
constexpr const catalog::Calculation* kAcme[] = {&catalog::kAcme};
constexpr const catalog::Calculation* kWorm[] = {&catalog::kWorm, &catalog::kInchToMm, &catalog::kLimitsToMm};
constexpr const catalog::Calculation* kInch55[] = {&catalog::kInch55};
constexpr std::span<const catalog::Calculation* const> kTabCalculations[] = {kTrapezoidal, kMetric, kUnified,
                                                                            kAcme,        kWorm,   kInch55};

// The commands' view of the tab shown: its sheet, and a failed save told in a message box.
common::window::Results resultsOf(Form& form)
{
    return {[&form] {
                const catalog::Sheet sheet = currentSheet(form);
                const QString title =
                    QString::fromStdString(sheet.designation.empty() ? sheet.tab : sheet.designation);
                return common::window::Sheet{
                    title, sheet::fileName(sheet, QDate::currentDate()), [sheet] { return sheet::mimeData(sheet); },
                    [sheet](const QDateTime& when, QPagedPaintDevice& device) { sheet::paint(sheet, when, device); }};
            },
            QStringLiteral("Tarnwick " PROJECT_VERSION_TEXT),
            [&form](const QString& title, const QString& failure) { form.message(title, failure); }};
}

}  // namespace

catalog::Sheet currentSheet(const Form& form)
{
    const int tab = std::clamp(form.tabs()->currentIndex(), 0, int(std::size(kTabCalculations)) - 1);
    const catalog::Shown shown{
        [&form](std::string_view field) {
            const QWidget* w = form.control(QString::fromUtf8(field.data(), qsizetype(field.size())));
            if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                return edit->text().toStdString();
            if (const auto* list = qobject_cast<const QComboBox*>(w))
                return list->currentText().toStdString();
            return std::string();
        },
        [&form](std::string_view option) { return form.isSelected(std::string(option).c_str()); },
        [&form](std::string_view field) { return form.leadAngle(std::string(field)); },
        [&form](std::string_view field) { return measured(form, field); },
        [&form](std::string_view field) { return form.blank(std::string(field)); }};
    return catalog::sheet(kTabCalculations[tab], common::window::language(), shown);
}

void copyResults(Form& form)
{
    common::window::copyResults(resultsOf(form));
}

bool saveResults(Form& form, const QString& path)
{
    return common::window::saveResults(resultsOf(form), path);
}

void addResultsMenu(Form& form)
{
    common::window::addResultsMenu(form, resultsOf(form));
    addInspectCommand(form);
}

}  // namespace tarnwick::window
