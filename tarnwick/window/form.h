#pragma once
// Form1: the one window of the thread calculator, built from the tab tables.
#include <QHash>
#include <QList>
#include <QPair>
#include <QRect>
#include <QString>
#include <QWidget>

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "tarnwick/catalog/catalog.h"
#include "tarnwick/threads/lead_angle.h"
#include "tarnwick/window/controls.h"

class QTabWidget;
class QLineEdit;
class QComboBox;

namespace tarnwick::window {

class Form : public QWidget {
public:
    // When the tabs are built: all at once, or the first before the window's first paint and
    // the others one by one after it (each earlier when it is shown or one of its controls is
    // asked for), so that the window appears as soon as its first tab is ready.
    enum class Build { AllTabs, FirstTabFirst };

    explicit Form(QWidget* parent = nullptr, Build build = Build::AllTabs);

    // The control of that name; a tab not built yet is built on the way.
    QWidget* control(const QString& name) const;
    template <class W>
    W* control(const QString& name) const { return qobject_cast<W*>(control(name)); }
    QTabWidget* tabs() const { return m_tabs; }

    // A field's or a wire list's text, as a calculation reads it.
    QString text(const char* field) const;
    bool isSelected(const char* option) const;

    // What a compute button does: runs its calculation on what the tab's fields and options
    // show; on a refusal tells the user and changes nothing, else writes every output.
    void compute(const catalog::Calculation& calculation);
    // The calculation's run on what the tab's fields and options show, written nowhere.
    catalog::Run run(const catalog::Calculation& calculation) const;
    // What the tab's fields show for the calculation's inputs, and the option chosen in each
    // class choice (its index; 0 where none is selected).
    struct Typed {
        std::vector<std::string> texts;
        std::vector<int> choices;
    };
    Typed typed(const catalog::Calculation& calculation) const;
    // Writes every output in the given order; each formatted field takes its pattern at once.
    void write(const std::vector<catalog::Output>& outputs);
    void setText(const char* field, const QString& text);
    // Each M value field's tooltip and accessible description: its lead angle, the correction
    // and the corrected M value; emptied where the M value means nothing.
    void describeLeadAngle(const std::vector<catalog::LeadAngle>& leadAngles);
    // The correction last described for an M value field, for the copy and the sheet.
    std::optional<threads::lead::Figures> leadAngle(const std::string& field) const;
    // The fields of the last run whose figure is none (an M value over no wire, a tip width the
    // table has no entry for): each keeps its text, and its tooltip and accessible description
    // give the note; a field that has a figure again loses it.
    void describeBlanks(const catalog::Run& run);
    // The note of a field whose figure is none, for the copy and the sheet; nothing otherwise.
    const catalog::Note* blank(const std::string& field) const;
    // Each limit field's tooltip and accessible description on the metric tab: GB/T 197's limit
    // for the class chosen, "GB/T 197: 10.829"; emptied where the table has none.
    void describeTableLimits(const catalog::Calculation& calculation);

    // Tells the user, in a modal box captioned with the tab's caption, why nothing was computed:
    // `message` is a calculator's refusal, shown in the window's language.
    void refuse(const TabSpec& tab, const std::string& message);
    void showRefusal(const TabSpec& tab, const QString& text);
    // A modal box with only an OK button and no icon.
    void message(const QString& caption, const QString& text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    void buildTab(const TabSpec& tab);
    void orderTabStops(const TabSpec& tab, QWidget& page);
    void describeWire(QComboBox& list);
    // After a refusal the focus goes to the field it concerns.
    void focusRefused(const catalog::Calculation& calculation, const catalog::Run& run);
    // Builds the tab at `index` with what its controls do, unless it is built already.
    void ensureBuilt(int index);
    // Builds the next tab not built yet, then asks for another turn while one is left.
    void buildNextLater();
    void place(QWidget* widget, const QRect& inStrip);
    void reformat(QLineEdit* field, Pattern pattern);
    // A modal box with one "确定" button; `icon` is a QMessageBox::Icon.
    void showBox(int icon, const QString& caption, const QString& text);

    QTabWidget* m_tabs = nullptr;
    QHash<QString, QWidget*> m_controls;
    // Frames and captions standing on a tab page, with their rectangle in the strip.
    QList<QPair<QWidget*, QRect>> m_onPage;
    std::map<std::string, threads::lead::Figures> m_leadAngles;  // by M value field
    std::map<std::string, const catalog::Note*> m_blanks;  // by the last run of each field's calculation
    bool m_placed = false;
    unsigned m_built = 0;  // bit i: tab i is built
    bool m_buildLater = false;
};


}  // namespace tarnwick::window
