#include "tarnwick/catalog/designation.h"

#include <array>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <functional>
#include <memory>
#include <string_view>

#include "common/english.h"
#include "common/tr.h"
#include "tarnwick/fields/number.h"
#include "tarnwick/standards/limits.h"
#include "tarnwick/standards/series.h"
#include "tarnwick/standards/text.h"

namespace tarnwick::catalog {
namespace {

using standards::Designation;
using standards::ThreadKind;

constexpr char kOtherKindText[] =
    COMMON_TR_NOOP("tarnwick", "“%1”不是本页的螺纹;本页的螺纹标记例如 %2。");
constexpr char kClassNotOfferedText[] =
    COMMON_TR_NOOP("tarnwick", "本页没有公差带 %1;可选:%2。");

const char* exampleOf(ThreadKind kind)
{
    switch (kind) {
    case ThreadKind::metric: return "M12×1.75-6H/6g";
    case ThreadKind::trapezoidal: return "Tr40×7-7H/7e";
    case ThreadKind::unified: return "1/4-20 UNC-2A";
    case ThreadKind::acme: return "1-5 ACME-2G";
    case ThreadKind::whitworth: return "1/2-12 BSW";
    }
    return "";
}

std::string filled(std::string_view pattern, std::initializer_list<std::string_view> arguments)
{
    const std::vector<std::string_view> list(arguments);
    return common::fill(pattern, list);
}

int inputOf(const Calculation& c, const char* key)
{
    for (std::size_t i = 0; i < c.inputs.size(); ++i)
        if (std::strcmp(c.inputs[i].key, key) == 0)
            return static_cast<int>(i);
    return -1;
}

// The option a class takes: its caption ("6g", "2G"), or for a unified class the option that
// holds both sides ("2A(B)" for 2A and for 2B).
int optionOf(const Choice& choice, const std::string& cls)
{
    for (std::size_t i = 0; i < choice.options.size(); ++i) {
        const std::string_view caption = choice.options[i].caption;
        if (caption == cls)
            return static_cast<int>(i);
        if (caption.size() > 3 && caption.substr(caption.size() - 3) == "(B)") {
            const std::string_view external = caption.substr(0, caption.size() - 3);
            std::string internal(external);
            internal.back() = 'B';
            if (cls == external || cls == internal)
                return static_cast<int>(i);
        }
    }
    return -1;
}

std::string offered(const Choice& choice)
{
    std::string text;
    for (const Option& option : choice.options)
        text += (text.empty() ? "" : ", ") + std::string(option.caption);
    return text;
}

void setText(std::span<std::string> texts, int index, std::string text)
{
    if (index >= 0 && std::size_t(index) < texts.size())
        texts[index] = std::move(text);
}

std::string integer(int value) { return std::to_string(value); }

double number(const Calculation& c, std::span<const std::string> texts, const char* key)
{
    const int i = inputOf(c, key);
    if (i < 0)
        return 0;
    return fields::readNumber(std::size_t(i) < texts.size() ? std::string_view(texts[i]) : c.inputs[i].start);
}

bool whole(double value) { return std::isfinite(value) && value >= 0 && value < 1e6 && value == std::floor(value); }

// The series a size and tpi stand in: UNC, UNF, UNEF; BSW, BSF; else `fallback`.
std::string seriesOf(const standards::InchSize& size, double tpi, std::initializer_list<const char*> names,
                     const char* fallback)
{
    for (const char* name : names)
        for (const standards::InchSeriesRow& row : standards::inchSeries(name)) {
            const bool sameSize = size.gauge >= 0 ? row.gauge == size.gauge
                                                  : row.gauge < 0 && row.whole == size.whole &&
                                                        static_cast<long long>(row.numerator) * size.denominator ==
                                                            static_cast<long long>(size.numerator) * row.denominator;
            if (sameSize && row.tpi == tpi)
                return name;
        }
    return fallback;
}

// The designation the inputs make, or nothing when they are no size.
std::optional<Designation> designationFrom(const Calculation& c, std::span<const std::string> texts,
                                           std::span<const int> choices)
{
    const Designating& how = *c.designating;
    Designation d;
    d.kind = how.kind;
    if (how.kind == ThreadKind::metric || how.kind == ThreadKind::trapezoidal) {
        d.diameterMm = number(c, texts, "diameter");
        d.pitchMm = number(c, texts, "pitch");
        if (!(d.diameterMm > 0 && d.pitchMm > 0 && std::isfinite(d.diameterMm) && std::isfinite(d.pitchMm)))
            return std::nullopt;
        d.leadMm = d.pitchMm;
        // A tab given its starts (the metric or trapezoidal thread on the command line): lead = pitch × starts.
        if (inputOf(c, "starts") >= 0) {
            const double starts = number(c, texts, "starts");
            if (!(whole(starts) && starts >= 1))
                return std::nullopt;
            d.starts = int(starts);
            d.leadMm = d.pitchMm * starts;
        }
    } else {
        const double w = number(c, texts, "whole"), n = number(c, texts, "numerator"),
                     den = number(c, texts, "denominator");
        d.threadsPerInch = number(c, texts, "tpi");
        if (!whole(w) || !whole(n) || !whole(den) || !(d.threadsPerInch > 0) || !std::isfinite(d.threadsPerInch))
            return std::nullopt;
        if (n > 0 && den == 0)  // a numerator over no denominator is no size one can write
            return std::nullopt;
        d.size = {int(w), den > 0 ? int(n) : 0, den > 0 ? int(den) : 0};
        if (d.size.whole == 0 && d.size.denominator == 0)
            return std::nullopt;
        // A gauge size is typed as its diameter's fraction: 19/100 for #10.
        if (d.size.whole == 0)
            for (const standards::InchSeriesRow& row : standards::kUnc)
                if (row.gauge >= 0 && static_cast<long long>(row.diameter10k) * d.size.denominator ==
                                                 static_cast<long long>(d.size.numerator) * 10000)
                    d.size.gauge = row.gauge;
    }
    const auto captionOf = [&](int choice) -> std::string {
        if (choice < 0 || std::size_t(choice) >= c.choices.size())
            return {};
        const int chosen = std::size_t(choice) < choices.size() ? choices[choice] : 0;
        return c.choices[choice].options[chosen >= 0 ? std::size_t(chosen) : 0].caption;
    };
    const std::string external = captionOf(how.externalChoice), internal = captionOf(how.internalChoice);
    switch (how.kind) {
    case ThreadKind::metric:
    case ThreadKind::trapezoidal:
        d.series = how.kind == ThreadKind::metric ? "M" : "Tr";
        d.externalClass = external;
        d.internalClass = internal;
        break;
    case ThreadKind::unified:
        d.series = seriesOf(d.size, d.threadsPerInch, {"UNC", "UNF", "UNEF"}, "UN");
        if (!external.empty()) {  // "2A(B)": the bolt 2A, the nut 2B
            d.externalClass = external.substr(0, external.find('('));
            d.internalClass = d.externalClass;
            d.internalClass.back() = 'B';
        }
        break;
    case ThreadKind::acme:
        d.series = "ACME";
        d.externalClass = external;
        break;
    case ThreadKind::whitworth: d.series = seriesOf(d.size, d.threadsPerInch, {"BSW", "BSF"}, "55°"); break;
    }
    return d;
}

constexpr Row kDesignationRow = {"", "designation", Group::Designation, "螺纹标记", "Designation", Part::Value, Unit::None};

// GB/T 197's limits, each beside the tab's field it bounds.
constexpr Row kMetricExtras[] = {
    {"", "designation", Group::Designation, "螺纹标记", "Designation", Part::Value, Unit::None},
    {"txtMad3", "d_max", Group::Table, "外螺纹大径 d", "Major dia. d", Part::Max, Unit::Mm},
    {"txtMad4", "d_min", Group::Table, "外螺纹大径 d", "Major dia. d", Part::Min, Unit::Mm},
    {"txtPat3", "d2_max", Group::Table, "外螺纹中径 d2", "Pitch dia. d2", Part::Max, Unit::Mm},
    {"txtPat4", "d2_min", Group::Table, "外螺纹中径 d2", "Pitch dia. d2", Part::Min, Unit::Mm},
    {"txtinst1", "D2_min", Group::Table, "内螺纹中径 D2", "Pitch dia. D2", Part::Min, Unit::Mm},
    {"txtinst4", "D2_max", Group::Table, "内螺纹中径 D2", "Pitch dia. D2", Part::Max, Unit::Mm},
    {"txtins1", "D1_min", Group::Table, "内螺纹小径 D1", "Minor dia. D1", Part::Min, Unit::Mm},
    {"txtins4", "D1_max", Group::Table, "内螺纹小径 D1", "Minor dia. D1", Part::Max, Unit::Mm},
    {"", "D_min", Group::Table, "内螺纹大径 D", "Major dia. D", Part::Min, Unit::Mm},
};

// The table limits of the classes chosen, by key; the reason when the table has none.
struct TableLimits {
    std::vector<standards::LimitEntry> entries;
    std::string note;
};

TableLimits tableLimits(const Designation& d)
{
    TableLimits out;
    for (const std::string& cls : {d.externalClass, d.internalClass}) {
        if (cls.empty())
            continue;
        const auto limits = standards::limits(d.diameterMm, d.pitchMm, cls);
        if (!limits) {
            out.note += (out.note.empty() ? "" : " ") + limits.failure().message;
            continue;
        }
        for (const standards::LimitEntry& entry : standards::entries(*limits))
            out.entries.push_back(entry);
    }
    return out;
}

// The designation the inputs make, written with what `given` keeps that the inputs cannot
// hold: hand, lead and starts, a gauge number, the series.
std::string written(const Calculation& c, Designation d, const Designation* given)
{
    if (given && given->kind == d.kind) {
        const bool sameSize = d.kind == ThreadKind::metric || d.kind == ThreadKind::trapezoidal
                                  ? given->diameterMm == d.diameterMm && given->pitchMm == d.pitchMm
                                  : given->size.inches() == d.size.inches() && given->threadsPerInch == d.threadsPerInch;
        if (sameSize) {
            d.hand = given->hand;
            // Starts the inputs hold are theirs (given --starts over the designation's); the lead
            // is then the designation's as written when the starts agree.
            if (inputOf(c, "starts") < 0 || given->starts == d.starts) {
                d.starts = given->starts;
                d.leadMm = given->leadMm;
            }
            d.size.gauge = given->size.gauge;
            if (!given->series.empty() && d.kind != ThreadKind::metric && d.kind != ThreadKind::trapezoidal)
                d.series = given->series;
        }
    }
    return standards::writeDesignation(d);
}

// The calculation, each text with its length and each choice: what the extras are made from.
void keyOf(std::string& key, const Calculation& c, std::span<const std::string> texts, std::span<const int> choices)
{
    const auto append = [&key](const auto& value) {
        key.append(reinterpret_cast<const char*>(&value), sizeof value);
    };
    key.clear();
    append(&c);
    for (const std::string& text : texts) {
        append(text.size());
        key.append(text);
    }
    for (const int choice : choices)
        append(choice);
}

// The extras of these inputs, written over what `out` held: its strings keep their storage.
void fill(Extras& out, const Calculation& c, std::span<const std::string> texts, std::span<const int> choices,
          const Designation* given)
{
    const std::span<const Row> rows = extraResults(c);
    out.texts.resize(rows.size());
    out.values.assign(rows.size(), 0.0);
    out.note.clear();
    std::size_t filled = 0;  // the texts before this are written; those from here on are none
    const auto put = [&](std::size_t i, std::string_view text) {
        for (; filled < i; ++filled)
            out.texts[filled].reset();
        if (out.texts[i])
            out.texts[i]->assign(text);
        else
            out.texts[i].emplace(text);
        filled = i + 1;
    };
    // The inputs are read once, for the designation and the table limits.
    if (const auto d = designationFrom(c, texts, choices)) {
        if (const std::string text = written(c, *d, given); !text.empty())
            put(0, text);
        if (c.designating->kind == ThreadKind::metric) {
            const TableLimits table = tableLimits(*d);
            out.note.assign(table.note);
            // The limits come in the order of the rows, those of a class not chosen left out.
            std::size_t next = 0;
            for (std::size_t i = 1; i < rows.size() && next < table.entries.size(); ++i)
                if (table.entries[next].key == rows[i].key) {
                    const int micrometres = table.entries[next++].micrometres;
                    put(i, standards::millimetres(micrometres));
                    out.values[i] = micrometres / 1000.0;  // the text's figure: both exact, one rounding
                }
        }
    }
    for (; filled < rows.size(); ++filled)
        out.texts[filled].reset();
}

// The extras of the threads a batch has named lately, by the texts and choices they were read
// from: a batch names the same threads row after row, and a class the table does not define for
// a size is a message of a few hundred bytes each time. Four slots per hash, the one used least
// lately given to a new thread with its storage kept, so a batch of ever new sizes makes and
// frees no more than without them; a slot is made when first taken.
class KeptExtras {
public:
    const Extras& find(const std::string& key, const Calculation& c, std::span<const std::string> texts,
                       std::span<const int> choices)
    {
        Set& set = m_sets[std::hash<std::string>{}(key) % m_sets.size()];
        ++m_clock;
        std::unique_ptr<Slot>* free = &set.front();
        for (std::unique_ptr<Slot>& slot : set) {
            if (slot && slot->key == key) {
                slot->used = m_clock;
                return slot->extras;
            }
            if (*free && (!slot || slot->used < (*free)->used))
                free = &slot;
        }
        if (!*free)
            *free = std::make_unique<Slot>();
        Slot& slot = **free;
        slot.key.assign(key);
        slot.used = m_clock;
        fill(slot.extras, c, texts, choices, nullptr);
        return slot.extras;
    }

private:
    struct Slot {
        std::string key;
        Extras extras;
        std::uint64_t used = 0;  // when it was last asked for
    };
    using Set = std::array<std::unique_ptr<Slot>, 4>;
    std::vector<Set> m_sets = std::vector<Set>(256);
    std::uint64_t m_clock = 0;
};

}  // namespace

std::string designate(const Calculation& c, const Designation& d, std::span<std::string> texts, std::span<int> choices)
{
    if (!c.designating)
        return filled(kOtherKindText, {standards::writeDesignation(d), "—"});
    const Designating& how = *c.designating;
    if (d.kind != how.kind)
        return filled(kOtherKindText, {standards::writeDesignation(d), exampleOf(how.kind)});
    // Classes first: a refused class leaves the inputs as they were.
    std::vector<std::pair<int, int>> chosen;
    for (const auto& [cls, choice] : {std::pair{d.externalClass, how.externalChoice}, {d.internalClass, how.internalChoice}}) {
        if (cls.empty())
            continue;
        if (choice < 0 || std::size_t(choice) >= c.choices.size())
            return filled(kClassNotOfferedText, {cls, "—"});
        const int option = optionOf(c.choices[choice], cls);
        if (option < 0)
            return filled(kClassNotOfferedText, {cls, offered(c.choices[choice])});
        chosen.emplace_back(choice, option);
    }
    for (const auto& [choice, option] : chosen)
        if (std::size_t(choice) < choices.size())
            choices[choice] = option;
    if (how.kind == ThreadKind::metric || how.kind == ThreadKind::trapezoidal) {
        setText(texts, inputOf(c, "diameter"), standards::detail::shortDecimal(d.diameterMm));
        setText(texts, inputOf(c, "pitch"), standards::detail::shortDecimal(d.pitchMm));
        setText(texts, inputOf(c, "starts"), integer(d.starts));
    } else {
        const standards::InchSize& size = d.size;
        setText(texts, inputOf(c, "whole"), size.whole > 0 ? integer(size.whole) : std::string());
        setText(texts, inputOf(c, "numerator"), size.denominator > 0 ? integer(size.numerator) : std::string());
        setText(texts, inputOf(c, "denominator"), size.denominator > 0 ? integer(size.denominator) : std::string());
        setText(texts, inputOf(c, "tpi"), standards::detail::shortDecimal(d.threadsPerInch));
    }
    return {};
}

std::string designationOf(const Calculation& c, std::span<const std::string> texts, std::span<const int> choices,
                          const Designation* given)
{
    if (!c.designating)
        return {};
    const auto d = designationFrom(c, texts, choices);
    if (!d)
        return {};
    return written(c, *d, given);
}

std::span<const Row> extraResults(const Calculation& c)
{
    if (!c.designating)
        return {};
    if (c.designating->kind == ThreadKind::metric)
        return kMetricExtras;
    return {&kDesignationRow, 1};
}

Extras extras(const Calculation& c, std::span<const std::string> texts, std::span<const int> choices,
              const Designation* given)
{
    Extras out;
    if (!extraResults(c).empty())
        fill(out, c, texts, choices, given);
    return out;
}

const Extras& keptExtras(const Calculation& c, std::span<const std::string> texts, std::span<const int> choices)
{
    // Made when a thread first asks: a window that shows no extras keeps no table.
    thread_local std::unique_ptr<KeptExtras> kept;
    thread_local std::string key;
    if (!kept)
        kept = std::make_unique<KeptExtras>();
    if (extraResults(c).empty()) {
        thread_local const Extras none;
        return none;
    }
    keyOf(key, c, texts, choices);
    return kept->find(key, c, texts, choices);
}

std::string tableLimitTip(const Calculation& c, const char* field, std::span<const std::string> texts,
                          std::span<const int> choices)
{
    const std::span<const Row> rows = extraResults(c);
    for (std::size_t i = 0; i < rows.size(); ++i) {
        if (rows[i].group != Group::Table || std::strcmp(rows[i].field, field) != 0)
            continue;
        const Extras values = extras(c, texts, choices);
        return values.texts[i] ? "GB/T 197: " + *values.texts[i] : std::string();
    }
    return {};
}

}  // namespace tarnwick::catalog
