#include "window/results_menu.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QLineEdit>
#include <QMenu>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QStandardPaths>
#include <QTabWidget>

#include <algorithm>
#include <span>

#include "report/report.h"
#include "sheet/measurement_sheet.h"
#include "window/form.h"
#include "window/language.h"

namespace tarnwick::window {
namespace {

// The calculations of each tab, in strip order; the worm tab holds the worm and both converters.
constexpr const report::Calculation* kTrapezoidal[] = {&report::kTrapezoidal};
constexpr const report::Calculation* kMetric[] = {&report::kMetric};
constexpr const report::Calculation* kUnified[] = {&report::kUnified};
constexpr const report::Calculation* kAcme[] = {&report::kAcme};
constexpr const report::Calculation* kWorm[] = {&report::kWorm, &report::kInchToMm, &report::kLimitsToMm};
constexpr const report::Calculation* kInch55[] = {&report::kInch55};
constexpr std::span<const report::Calculation* const> kTabCalculations[] = {kTrapezoidal, kMetric, kUnified,
                                                                            kAcme,        kWorm,   kInch55};

// A caption marked for translation where it is declared.
QString translated(const char* text)
{
    return QCoreApplication::translate("tarnwick::window::Results", text);
}

}  // namespace

report::Sheet currentSheet(const Form& form)
{
    const int tab = std::clamp(form.tabs()->currentIndex(), 0, int(std::size(kTabCalculations)) - 1);
    const report::Shown shown{
        [&form](std::string_view field) {
            const QWidget* w = form.control(QString::fromUtf8(field.data(), qsizetype(field.size())));
            if (const auto* edit = qobject_cast<const QLineEdit*>(w))
                return edit->text().toStdString();
            if (const auto* list = qobject_cast<const QComboBox*>(w))
                return list->currentText().toStdString();
            return std::string();
        },
        [&form](std::string_view option) { return form.isSelected(std::string(option).c_str()); },
        [&form](std::string_view field) { return form.leadAngle(std::string(field)); }};
    return report::sheet(kTabCalculations[tab], language(), shown);
}

void copyResults(const Form& form)
{
    QApplication::clipboard()->setMimeData(sheet::mimeData(currentSheet(form)));
}

void printResults(Form& form)
{
    const report::Sheet sheet = currentSheet(form);
    const QDateTime now = QDateTime::currentDateTime();
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setFullPage(true);  // the sheet keeps its own margins
    printer.setDocName(QString::fromStdString(sheet.designation.empty() ? sheet.tab : sheet.designation));
    QPrintPreviewDialog preview(&printer, &form);
    preview.setWindowTitle(QCoreApplication::translate("tarnwick::window::Results", "打印预览"));
    QObject::connect(&preview, &QPrintPreviewDialog::paintRequested, &form,
                     [&](QPrinter* p) { sheet::paint(sheet, now, *p); });
    preview.exec();
}

void saveResultsAsPdf(Form& form)
{
    const report::Sheet sheet = currentSheet(form);
    QString folder = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    if (folder.isEmpty() || !QDir(folder).exists())
        folder = QDir::homePath();
    const QString path = QFileDialog::getSaveFileName(
        &form, QCoreApplication::translate("tarnwick::window::Results", "另存为 PDF"),
        QDir(folder).filePath(sheet::fileName(sheet, QDate::currentDate())),
        QCoreApplication::translate("tarnwick::window::Results", "PDF 文件 (*.pdf)"));
    if (!path.isEmpty())
        saveResults(form, path);
}

bool saveResults(Form& form, const QString& path)
{
    const QString failure = sheet::writePdf(currentSheet(form), QDateTime::currentDateTime(), path);
    if (failure.isEmpty())
        return true;
    form.message(QCoreApplication::translate("tarnwick::window::Results", "另存为 PDF"), failure);
    return false;
}

void addResultsMenu(Form& form)
{
    struct Command {
        const char* caption;
        QKeySequence keys;
        void (*run)(Form&);
    };
    const Command commands[] = {
        {QT_TRANSLATE_NOOP("tarnwick::window::Results", "复制结果"),
         QKeySequence(QStringLiteral("Ctrl+Shift+C")), [](Form& f) { copyResults(f); }},
        {QT_TRANSLATE_NOOP("tarnwick::window::Results", "打印…"), QKeySequence(QStringLiteral("Ctrl+P")),
         printResults},
        {QT_TRANSLATE_NOOP("tarnwick::window::Results", "另存为 PDF…"),
         QKeySequence(QStringLiteral("Ctrl+Shift+S")), saveResultsAsPdf},
    };
    // Actions of the window itself: their shortcuts work whichever control has the focus,
    // and each acts on the tab shown at that moment.
    for (const Command& command : commands) {
        auto* action = new QAction(translated(command.caption), &form);
        action->setShortcut(command.keys);
        action->setShortcutContext(Qt::WindowShortcut);
        QObject::connect(action, &QAction::triggered, &form, [&form, run = command.run] { run(form); });
        form.addAction(action);
    }
    // A right-click a text field does not take (it keeps its own menu) reaches the window.
    form.setContextMenuPolicy(Qt::CustomContextMenu);
    QObject::connect(&form, &QWidget::customContextMenuRequested, &form, [&form](const QPoint& at) {
        QMenu menu(&form);
        menu.addActions(form.actions());
        menu.exec(form.mapToGlobal(at));
    });
}

}  // namespace tarnwick::window
