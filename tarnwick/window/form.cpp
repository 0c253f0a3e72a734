#include "tarnwick/window/form.h"

#include <QApplication>
#include <QCoreApplication>
#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTimer>

#include <algorithm>
#include <cstring>

#include "common/accessible/line_edit_accessible.h"
#include "common/window/language.h"
#include "tarnwick/fields/pattern.h"
#include "tarnwick/fields/too_large.h"
#include "tarnwick/window/fonts.h"
#include "tarnwick/window/glossary.h"
#include "tarnwick/window/results_menu.h"

namespace tarnwick::window {
namespace {

constexpr int px(int twips) { return (twips + kTwipsPerPixel / 2) / kTwipsPerPixel; }

// The client area, 7380 x 7665 twips; the tab strip covers all of it.
constexpr int kClientWidth = px(7380);
constexpr int kClientHeight = px(7665);
constexpr int kTabRowHeight = px(520);

constexpr const TabSpec* kTabs[] = {&kTrapezoidalTab, &kMetricTab, &kUnifiedTab,
                                    &kAcmeTab,        &kWormTab,   &kInchTab};
constexpr int kTabCount = int(std::size(kTabs));
constexpr unsigned kAllBuilt = (1u << kTabCount) - 1;

// The tab whose table holds a control of that name, or -1.
int tabHolding(const QString& name)
{
    const QByteArray utf8 = name.toUtf8();
    for (int i = 0; i < kTabCount; ++i)
        for (const Control& c : kTabs[i]->controls)
            if (utf8 == c.name)
                return i;
    return -1;
}

QString captionOf(const TabSpec& tab, const char* caption, const char* frame = nullptr)
{
    return QCoreApplication::translate(tab.context, caption, frame);
}

// The frame of an internal thread's rows. Its rows take the capital symbols in English (D,
// D2, D1 beside d, d2, d1): a caption in it is looked up with this as its disambiguation, and
// where a tab has no such entry the lookup falls back on the caption alone.
constexpr const char* kInternalFrame = "内螺纹参数";

// The entries above, listed for lupdate only.
[[maybe_unused]] constexpr struct {
    const char* source;
    const char* comment;
} kInternalCaptions[] = {
    QT_TRANSLATE_NOOP3("MetricTab", "中径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("MetricTab", "小径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("UnifiedTab", "中径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("UnifiedTab", "小径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("AcmeTab", "大径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("AcmeTab", "中径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("AcmeTab", "小径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("TrapezoidalTab", "中径", "内螺纹参数"),
    QT_TRANSLATE_NOOP3("TrapezoidalTab", "小径", "内螺纹参数"),
};

// What a label says to a screen reader is looked up in "Spoken" with its tab's context as the
// disambiguation first: on the inch tabs 螺距 is a count of threads per inch.
[[maybe_unused]] constexpr struct {
    const char* source;
    const char* comment;
} kSpokenByTab[] = {
    QT_TRANSLATE_NOOP3("Spoken", "螺距", "UnifiedTab"),
    QT_TRANSLATE_NOOP3("Spoken", "螺距", "AcmeTab"),
    QT_TRANSLATE_NOOP3("Spoken", "螺距", "InchTab"),
};

QString spoken(const char* text)
{
    return QCoreApplication::translate("Spoken", text);
}

// A caption that names the field or list right after it in the table, in the same frame:
// "大径", "选择三针". Signs ("+", "=") and units (the "英寸" after an inch field) qualify the
// fields beside them but name none.
bool namesNextControl(const Control& label, const Control& next)
{
    constexpr const char* kUnits[] = {"英寸", "MM", "牙/寸"};
    const bool unit = std::any_of(std::begin(kUnits), std::end(kUnits),
                                  [&](const char* u) { return std::strcmp(label.caption, u) == 0; });
    return label.kind == Kind::Label && std::strlen(label.caption) > 1 && !unit &&
           (next.kind == Kind::Field || next.kind == Kind::List) &&
           std::strcmp(label.parent, next.parent) == 0;
}

// A group frame with its caption on the top border line, in the caption's own font: the
// controls inside keep the window's font, and the whole rectangle belongs to the frame.
class Frame : public QGroupBox {
public:
    Frame(const QString& caption, const QFont& captionFont, QWidget* parent)
        : QGroupBox(caption, parent), m_captionFont(captionFont)
    {
    }

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        const QFontMetrics metrics(m_captionFont);
        const int line = metrics.height() / 2;
        painter.setPen(palette().color(QPalette::Mid));
        painter.drawRect(rect().adjusted(0, line, -1, -1));
        const QRect caption(6, 0, metrics.horizontalAdvance(title()) + 4, metrics.height());
        painter.fillRect(caption, palette().color(QPalette::Window));
        painter.setFont(m_captionFont);
        painter.setPen(palette().color(QPalette::WindowText));
        painter.drawText(caption, Qt::AlignCenter, title());
    }

private:
    QFont m_captionFont;
};

// The short slanted stroke between the numerator and the denominator of an inch fraction.
class SlantLine : public QWidget {
public:
    using QWidget::QWidget;

protected:
    void paintEvent(QPaintEvent*) override
    {
        QPainter painter(this);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::WindowText), 1));
        painter.drawLine(QPointF(0.5, height() - 0.5), QPointF(width() - 0.5, 0.5));
    }
};

int decimalsOf(Pattern pattern)
{
    switch (pattern) {
    case Pattern::Fixed2: return 2;
    case Pattern::Fixed3: return 3;
    case Pattern::Fixed4: return 4;
    default: return 0;
    }
}

// Where the cursor goes after a reformat while the user types: at the same distance from the
// point when it stood after it, else at the same place but never past the new point, so
// that typing 3 then 5 into an empty "#.00" field gives "35.00".
int cursorAfterReformat(const QString& before, int cursor, const QString& after)
{
    const int pointBefore = before.indexOf(u'.');
    const int pointAfter = after.indexOf(u'.');
    if (pointAfter < 0)
        return std::min<int>(cursor, after.size());
    if (pointBefore >= 0 && cursor > pointBefore)
        return std::min<int>(pointAfter + (cursor - pointBefore), after.size());
    return std::min(cursor, pointAfter);
}

}  // namespace


Form::Form(QWidget* parent, Build build)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint)
{
    mapChineseFonts();
    common::accessible::installLineEditAccessible();
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("Tarnwick"));
    setFont(chinese("宋体", 9));
    resize(kClientWidth, kClientHeight);

    m_tabs = new QTabWidget(this);
    m_tabs->setObjectName(QStringLiteral("SSTab1"));
    m_tabs->setGeometry(0, 0, kClientWidth, kClientHeight);
    QTabBar* bar = m_tabs->tabBar();
    bar->setFont(tabStripFont());
    bar->setUsesScrollButtons(false);
    bar->setExpanding(false);
    bar->setElideMode(Qt::ElideNone);
    // Six equal tabs fill the row; the last takes what the division leaves over.
    const int tabWidth = kClientWidth / 6;
    bar->setStyleSheet(QStringLiteral("QTabBar::tab { width: %1px; height: %2px; padding: 0px; }"
                                      "QTabBar::tab:last { width: %3px; }")
                           .arg(tabWidth)
                           .arg(kTabRowHeight)
                           .arg(kClientWidth - 5 * tabWidth));

    for (const TabSpec* tab : kTabs)
        m_tabs->addTab(new QWidget, captionOf(*tab, tab->caption));
    ensureBuilt(0);
    if (build == Build::AllTabs) {
        for (int i = 1; i < kTabCount; ++i)
            ensureBuilt(i);
    } else {
        m_buildLater = true;  // from the first paint on
        // A tab shown before its turn is built on the way.
        connect(m_tabs, &QTabWidget::currentChanged, this, [this](int index) { ensureBuilt(index); });
    }
    m_tabs->setCurrentIndex(0);

    addResultsMenu(*this);
    qApp->installEventFilter(this);
}

void Form::buildTab(const TabSpec& tab)
{
    const auto index = std::find(std::begin(kTabs), std::end(kTabs), &tab) - std::begin(kTabs);
    QWidget* page = m_tabs->widget(int(index));
    const QFont windowFont = font();

    QLabel* lastLabel = nullptr;
    const Control* lastRow = nullptr;
    QList<QPair<QLabel*, const char*>> rowLabels;  // the labels that name a field, with their caption
    for (const Control& c : tab.controls) {
        const QString name = QString::fromUtf8(c.name);
        const Control* frame = nullptr;
        for (const Control& f : tab.controls)
            if (f.kind == Kind::Frame && *c.parent && std::strcmp(f.name, c.parent) == 0)
                frame = &f;
        const bool internal = frame && std::strcmp(frame->caption, kInternalFrame) == 0;
        const QString caption =
            *c.caption ? captionOf(tab, c.caption, internal ? kInternalFrame : nullptr) : QString();
        QWidget* parent = page;
        if (*c.parent)
            parent = m_controls.value(QString::fromUtf8(c.parent), page);
        const QRect rect(px(c.left), px(c.top), px(c.width), px(c.height));

        QWidget* w = nullptr;
        switch (c.kind) {
        case Kind::Frame:
            w = new Frame(caption, fontOf(c.font, windowFont), parent);
            w->setAccessibleName(caption);  // the group a screen reader announces
            break;
        case Kind::Label: {
            auto* label = new QLabel(caption, parent);
            label->setWordWrap(c.flags & kWrap);
            label->setAlignment(caption.size() <= 1 ? Qt::AlignCenter : Qt::AlignLeft | Qt::AlignVCenter);
            w = label;
            break;
        }
        case Kind::Field: {
            auto* field = new QLineEdit(parent);
            field->setAlignment((c.flags & kLeft) ? Qt::AlignLeft | Qt::AlignVCenter : Qt::AlignCenter);
            if (c.pattern != Pattern::None)
                connect(field, &QLineEdit::textChanged, this,
                        [this, field, pattern = c.pattern] { reformat(field, pattern); });
            w = field;
            break;
        }
        case Kind::Memo: {
            auto* memo = new QPlainTextEdit(parent);
            memo->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
            memo->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
            memo->setTabChangesFocus(true);  // Tab leaves the glossary as it leaves every field
            w = memo;
            break;
        }
        case Kind::Option: {
            auto* option = new QRadioButton(caption, parent);
            option->setChecked(c.flags & kChecked);
            w = option;
            break;
        }
        case Kind::Button: {
            auto* button = new QPushButton(caption, parent);
            button->setDefault(c.flags & kDefault);
            w = button;
            break;
        }
        case Kind::List: {
            auto* list = new QComboBox(parent);
            list->setEditable(false);
            w = list;
            break;
        }
        case Kind::Line: {
            auto* line = new QFrame(parent);
            line->setFrameShape(QFrame::HLine);
            line->setFrameShadow(QFrame::Sunken);
            w = line;
            break;
        }
        case Kind::Slant: w = new SlantLine(parent); break;
        }

        w->setObjectName(name);
        w->setGeometry(rect);
        if (parent == page) {
            m_onPage.append({w, rect});
            if (m_placed)
                place(w, rect);
        }
        if (c.kind != Kind::Frame && c.font != Font::Default)
            w->setFont(fontOf(c.font, windowFont));
        if (!name.isEmpty())
            m_controls.insert(name, w);
        if (parent->isVisible())
            w->show();  // a tab built while it is shown: its controls show as its page does
        // The labelled-by relation: a screen reader names a list after its label, not after
        // the wire it shows.
        if (lastLabel && lastRow && namesNextControl(*lastRow, c)) {
            lastLabel->setBuddy(w);
            rowLabels.append({lastLabel, lastRow->caption});
        }
        lastLabel = qobject_cast<QLabel*>(w);
        lastRow = &c;
    }

    for (const ListItems& list : tab.lists) {
        auto* combo = control<QComboBox>(QString::fromUtf8(list.list));
        for (const char* item : list.items)
            combo->addItem(QString::fromUtf8(item));
        combo->setCurrentIndex(-1);  // nothing chosen: the list reads as 0
    }

    // Frames of different tabs share captions ("外螺纹参数"), so every name starts with the
    // tab's caption and then the frame's name: no two controls of the window sound alike.
    // A frame whose caption says little ("Mensora1") is named by its row first.
    const QString tabCaption = captionOf(tab, tab.caption);
    page->setAccessibleName(tabCaption);
    for (const Spoken& row : tab.spoken)
        if (auto* frame = qobject_cast<QGroupBox*>(control(QString::fromUtf8(row.control))))
            frame->setAccessibleName(spoken(row.says));
    for (const Spoken& row : tab.spoken) {
        QWidget* w = control(QString::fromUtf8(row.control));
        if (!w || qobject_cast<QGroupBox*>(w))
            continue;
        QString name = tabCaption;
        if (const auto* frame = qobject_cast<const QGroupBox*>(w->parentWidget()))
            name += u' ' + frame->accessibleName();
        w->setAccessibleName(name + u' ' + spoken(row.says));
    }

    // A screen reader names a field by its label: the label says the whole term and its frame
    // ("External thread, major diameter"), whatever symbol (d, D2) the narrow box shows; the
    // English window gives the same as the label's tooltip.
    const bool english = common::window::speaksEnglish();
    for (const auto& [label, source] : std::as_const(rowLabels)) {
        QString term = QCoreApplication::translate("Spoken", source, tab.context);
        if (term == QString::fromUtf8(source))  // no spoken form of its own: the caption says it
            term = label->text();
        QString name = term;
        if (const auto* frame = qobject_cast<const QGroupBox*>(label->parentWidget()))
            name = spoken(QT_TRANSLATE_NOOP("Spoken", "%1，%2")).arg(frame->accessibleName(), term);
        label->setAccessibleName(name);
        if (english)
            label->setToolTip(name);
    }

    orderTabStops(tab, *page);
    for (const ListItems& list : tab.lists)
        if (auto* combo = control<QComboBox>(QString::fromUtf8(list.list))) {
            describeWire(*combo);
            connect(combo, &QComboBox::currentIndexChanged, this, [this, combo] { describeWire(*combo); });
        }
}

void Form::orderTabStops(const TabSpec& tab, QWidget& page)
{
    // Tab walks the page in table order, except that each compute button comes right after
    // the inputs and class choices it reads (the wire list among them), before its results.
    QList<QWidget*> stops;
    for (const Control& c : tab.controls) {
        QWidget* w = *c.name ? control(QString::fromUtf8(c.name)) : nullptr;
        if (w && (w->focusPolicy() & Qt::TabFocus) && page.isAncestorOf(w))
            stops.append(w);
    }
    const auto index = int(std::find(std::begin(kTabs), std::end(kTabs), &tab) - std::begin(kTabs));
    for (const catalog::Calculation* calculation : catalog::onTab(index)) {
        QWidget* button = control(QString::fromUtf8(calculation->button));
        QList<QWidget*> reads;
        for (const catalog::Row& input : calculation->inputs)
            if (catalog::inWindow(input))
                reads.append(control(QString::fromUtf8(input.field)));
        for (const catalog::Choice& choice : calculation->choices)
            for (const catalog::Option& option : choice.options)
                reads.append(control(QString::fromUtf8(option.field)));
        if (!button || reads.contains(nullptr) || !stops.contains(button))
            continue;
        // Where the first of them stands, they stand together, in table order, then the button.
        int at = int(stops.size());
        for (QWidget* w : reads)
            at = std::min(at, int(stops.indexOf(w)));
        QList<QWidget*> group;
        for (QWidget* w : std::as_const(stops))
            if (reads.contains(w))
                group.append(w);
        group.append(button);
        QList<QWidget*> rest;
        for (int i = 0; i < stops.size(); ++i)
            if (!group.contains(stops[i]))
                rest.append(stops[i]);
        int before = 0;
        for (int i = 0; i < at; ++i)
            before += !group.contains(stops[i]);
        stops = rest.mid(0, before) + group + rest.mid(before);
    }
    for (int i = 1; i < stops.size(); ++i)
        QWidget::setTabOrder(stops[i - 1], stops[i]);
}

void Form::describeWire(QComboBox& list)
{
    // The list is named by its label; what it holds is said as its description, so that a
    // screen reader tells the chosen wire when the list is reached and when the choice changes.
    list.setAccessibleDescription(list.currentIndex() < 0
                                      ? spoken(QT_TRANSLATE_NOOP("Spoken", "未选三针"))
                                      : spoken(QT_TRANSLATE_NOOP("Spoken", "已选三针 %1 毫米")).arg(list.currentText()));
}

void Form::ensureBuilt(int index)
{
    if (index < 0 || index >= kTabCount || (m_built & (1u << index)))
        return;
    m_built |= 1u << index;
    buildTab(*kTabs[index]);
    for (const catalog::Calculation* calculation : catalog::onTab(index))
        if (auto* button = control<QPushButton>(QString::fromUtf8(calculation->button)))
            connect(button, &QPushButton::clicked, this, [this, calculation] { compute(*calculation); });
    if (kTabs[index] == &kInchTab)
        connectGlossary(*this);
}

void Form::buildNextLater()
{
    QTimer::singleShot(0, this, [this] {
        for (int i = 0; i < kTabCount; ++i) {
            if (!(m_built & (1u << i))) {
                ensureBuilt(i);
                break;
            }
        }
        if (m_built != kAllBuilt)
            buildNextLater();
    });
}

void Form::paintEvent(QPaintEvent* event)
{
    // The first frame is painted: the tabs not shown yet follow, one per turn of the loop.
    if (m_buildLater) {
        m_buildLater = false;
        buildNextLater();
    }
    QWidget::paintEvent(event);
}

QWidget* Form::control(const QString& name) const
{
    if (QWidget* w = m_controls.value(name, nullptr); w || m_built == kAllBuilt)
        return w;
    // Only ever a Form built as non-const: building its missing tab changes no caller's view.
    const_cast<Form*>(this)->ensureBuilt(tabHolding(name));
    return m_controls.value(name, nullptr);
}

QString Form::text(const char* field) const
{
    const QWidget* w = control(QString::fromUtf8(field));
    if (auto* edit = qobject_cast<const QLineEdit*>(w))
        return edit->text();
    if (auto* list = qobject_cast<const QComboBox*>(w))
        return list->currentText();
    return {};
}

bool Form::isSelected(const char* option) const
{
    auto* button = control<QRadioButton>(QString::fromUtf8(option));
    return button && button->isChecked();
}

void Form::setText(const char* field, const QString& text)
{
    if (auto* edit = control<QLineEdit>(QString::fromUtf8(field)))
        edit->setText(text);
}

void Form::compute(const catalog::Calculation& calculation)
{
    const catalog::Run run = this->run(calculation);
    const TabSpec& tab = *kTabs[calculation.tab];
    if (run.tooLarge) {
        showRefusal(tab, QCoreApplication::translate("Form", fields::kTooLargeText).arg(spoken(run.tooLarge)));
        return focusRefused(calculation, run);
    }
    if (!run.ok()) {
        refuse(tab, run.refusal);
        return focusRefused(calculation, run);
    }
    write(run.outputs);
    describeLeadAngle(run.leadAngles);
    describeBlanks(run);
    describeTableLimits(calculation);
}

Form::Typed Form::typed(const catalog::Calculation& calculation) const
{
    Typed typed;
    std::vector<std::string>& texts = typed.texts;
    for (const catalog::Row& input : calculation.inputs)
        texts.push_back(catalog::inWindow(input) ? text(input.field).toStdString() : std::string(input.start));
    // The buttons of a group are tested in order; exactly one is selected.
    std::vector<int>& choices = typed.choices;
    for (const catalog::Choice& choice : calculation.choices) {
        const auto selected = std::find_if(choice.options.begin(), choice.options.end(),
                                           [this](const catalog::Option& o) { return isSelected(o.field); });
        choices.push_back(selected == choice.options.end() ? 0 : int(selected - choice.options.begin()));
    }
    return typed;
}

catalog::Run Form::run(const catalog::Calculation& calculation) const
{
    const Typed typed = this->typed(calculation);
    return catalog::run(calculation, typed.texts, typed.choices);
}

void Form::focusRefused(const catalog::Calculation& calculation, const catalog::Run& run)
{
    // The input refused as too large, else the one the refusal names first ("螺距(牙/寸)为 0"
    // names the pitch), else the first input.
    const catalog::Row* refused = nullptr;
    std::size_t at = std::string::npos;
    for (const catalog::Row& input : calculation.inputs) {
        if (run.tooLarge) {
            if (std::strcmp(input.zh, run.tooLarge) == 0)
                refused = &input;
            continue;
        }
        const std::string_view label(input.zh);
        const std::size_t found = run.refusal.find(label.substr(0, label.find('(')));
        if (found < at) {
            at = found;
            refused = &input;
        }
    }
    if (!refused && !calculation.inputs.empty())
        refused = &calculation.inputs.front();
    if (QWidget* field = refused ? control(QString::fromUtf8(refused->field)) : nullptr)
        field->setFocus(Qt::OtherFocusReason);
}

void Form::write(const std::vector<catalog::Output>& outputs)
{
    for (const catalog::Output& out : outputs)
        setText(out.field, QString::fromStdString(out.text));
}

void Form::describeLeadAngle(const std::vector<catalog::LeadAngle>& leadAngles)
{
    for (const catalog::LeadAngle& c : leadAngles) {
        auto* field = control<QLineEdit>(QString::fromUtf8(c.field));
        if (!field)
            continue;
        QString text;
        m_leadAngles.erase(c.field);
        if (c.figures) {
            m_leadAngles.emplace(c.field, *c.figures);
            text = QString::fromStdString(catalog::describe(*c.figures, common::window::language()));
        }
        field->setToolTip(text);
        field->setAccessibleDescription(text);
    }
}

void Form::describeBlanks(const catalog::Run& run)
{
    const auto hasLeadAngle = [&](const char* field) {
        return std::any_of(run.leadAngles.begin(), run.leadAngles.end(),
                           [&](const catalog::LeadAngle& c) { return std::strcmp(c.field, field) == 0; });
    };
    for (const catalog::Output& out : run.outputs) {
        const bool was = m_blanks.erase(out.field) > 0;
        const catalog::Note* note = run.blank(out.field);
        if (note)
            m_blanks.emplace(out.field, note);
        // An M value field has the lead-angle sentence already, which over no wire is empty.
        if (!note && (!was || hasLeadAngle(out.field)))
            continue;
        if (auto* field = control<QLineEdit>(QString::fromUtf8(out.field))) {
            const QString text = note ? QString::fromUtf8(note->text(common::window::language())) : QString();
            field->setToolTip(text);
            field->setAccessibleDescription(text);
        }
    }
}

const catalog::Note* Form::blank(const std::string& field) const
{
    const auto it = m_blanks.find(field);
    return it == m_blanks.end() ? nullptr : it->second;
}

std::optional<threads::lead::Figures> Form::leadAngle(const std::string& field) const
{
    const auto it = m_leadAngles.find(field);
    if (it == m_leadAngles.end())
        return std::nullopt;
    return it->second;
}

void Form::refuse(const TabSpec& tab, const std::string& message)
{
    // The calculators' refusals are marked in their own context; the lookup is by the text.
    showRefusal(tab, QCoreApplication::translate("tarnwick", message.c_str()));
}

void Form::showRefusal(const TabSpec& tab, const QString& text)
{
    showBox(QMessageBox::Warning, captionOf(tab, tab.caption), text);
}

void Form::message(const QString& caption, const QString& text)
{
    showBox(QMessageBox::NoIcon, caption, text);
}

void Form::showBox(int icon, const QString& caption, const QString& text)
{
    QMessageBox box(QMessageBox::Icon(icon), caption, text, QMessageBox::NoButton, this);
    box.addButton(QCoreApplication::translate("Form", "确定"), QMessageBox::AcceptRole);
    box.exec();
}

void Form::reformat(QLineEdit* field, Pattern pattern)
{
    int decimals = decimalsOf(pattern);
    if (pattern == Pattern::MinorByClass) {
        // The unified class in force at the moment of the change decides the decimals.
        if (isSelected("Op1n"))
            decimals = 3;
        else if (isSelected("Op2n"))
            decimals = 3;
        else if (isSelected("Op3n"))
            decimals = 4;
    }
    if (decimals == 0)
        return;
    const QString text = field->text();
    const QString formatted =
        QString::fromStdString(fields::formatPattern(text.toStdString(), decimals));
    if (formatted == text)
        return;  // already in its pattern: no further pass
    const int cursor = cursorAfterReformat(text, field->cursorPosition(), formatted);
    field->setText(formatted);  // raises the change once more; that pass finds nothing to do
    field->setCursorPosition(cursor);
}

void Form::showEvent(QShowEvent* event)
{
    // The strip lays its pages out only once it is shown; then the frames, whose rectangles
    // are given relative to the whole strip, tab row included, can take their place.
    if (!m_placed) {
        m_placed = true;
        for (const auto& [widget, inStrip] : std::as_const(m_onPage))
            place(widget, inStrip);
    }
    QWidget::showEvent(event);
}

void Form::place(QWidget* widget, const QRect& inStrip)
{
    QRect rect = inStrip.translated(-widget->parentWidget()->mapTo(m_tabs, QPoint()));
    // A few frames start a little above the page's top edge: keep them whole.
    if (rect.top() < 0)
        rect.moveTop(0);
    widget->setGeometry(rect);
}

bool Form::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::KeyPress)
        return false;
    const auto* key = static_cast<QKeyEvent*>(event);
    if (key->key() != Qt::Key_Return && key->key() != Qt::Key_Enter)
        return false;
    auto* widget = qobject_cast<QWidget*>(watched);
    if (!widget || widget->window() != this)
        return false;

    // Enter on a push button clicks it; anywhere else it clicks the default button, the
    // metric tab's compute, whichever tab is shown. Ctrl+Enter in the glossary breaks the line.
    if (auto* push = qobject_cast<QPushButton*>(widget)) {
        push->click();
        return true;
    }
    if (auto* memo = qobject_cast<QPlainTextEdit*>(widget);
        memo && (key->modifiers() & Qt::ControlModifier)) {
        memo->insertPlainText(QStringLiteral("\n"));
        return true;
    }
    if (auto* button = control<QPushButton>(QStringLiteral("Command1")))
        button->click();
    return true;
}


}  // namespace tarnwick::window
