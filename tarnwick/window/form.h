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
#include <string>
#include <vector>

#include "report/outputs.h"
#include "threads/lead_angle.h"
#include "window/controls.h"

class QTabWidget;
class QLineEdit;

namespace tarnwick::window {

class Form : public QWidget {
public:
    explicit Form(QWidget* parent = nullptr);

    QWidget* control(const QString& name) const;
    template <class W>
    W* control(const QString& name) const { return qobject_cast<W*>(control(name)); }
    QTabWidget* tabs() const { return m_tabs; }

    // What a tab's handler reads.
    double number(const char* field) const;  // ReadNumber of a field's or a wire list's text
    bool isSelected(const char* option) const;

    // Writes every output in the given order; each formatted field takes its pattern at once.
    void write(const std::vector<report::Output>& outputs);
    void setText(const char* field, const QString& text);
    // Each M value field's tooltip and accessible description: its lead angle, the correction
    // and the corrected M value; emptied where the M value means nothing.
    void describeLeadAngle(const std::vector<threads::lead::Correction>& corrections);
    // The correction last described for an M value field, for the copy and the sheet.
    std::optional<threads::lead::Figures> leadAngle(const std::string& field) const;

    // Tells the user, in a modal box captioned with the tab's caption, why nothing was computed:
    // `message` is a calculator's refusal, shown in the window's language.
    void refuse(const TabSpec& tab, const std::string& message);
    void showRefusal(const TabSpec& tab, const QString& text);
    // A modal box with only an OK button and no icon.
    void message(const QString& caption, const QString& text);

    void onClick(const char* button, void (*handler)(Form&));

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void buildTab(const TabSpec& tab);
    void reformat(QLineEdit* field, Pattern pattern);
    // A modal box with one "确定" button; `icon` is a QMessageBox::Icon.
    void showBox(int icon, const QString& caption, const QString& text);

    QTabWidget* m_tabs = nullptr;
    QHash<QString, QWidget*> m_controls;
    // Frames and captions standing on a tab page, with their rectangle in the strip.
    QList<QPair<QWidget*, QRect>> m_onPage;
    std::map<std::string, threads::lead::Figures> m_leadAngles;  // by M value field
    bool m_placed = false;
};

// Reads a tab's inputs. The first value too large for a Single is refused with a message
// naming its label, once; the handler then stops without computing.
class InputReader {
public:
    InputReader(Form& form, const TabSpec& tab) : m_form(form), m_tab(tab) {}
    float single(const char* field, const char* label);
    double number(const char* field, const char* label);
    bool selected(const char* option) const { return m_form.isSelected(option); }
    bool ok() const { return m_ok; }

private:
    void refuse(const char* label);
    Form& m_form;
    const TabSpec& m_tab;
    bool m_ok = true;
};

}  // namespace tarnwick::window
