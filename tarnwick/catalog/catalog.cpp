#include "tarnwick/catalog/catalog.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>

#include "tarnwick/fields/number.h"
#include "tarnwick/fields/pattern.h"
#include "tarnwick/fields/too_large.h"

namespace tarnwick::catalog {
namespace {

// Fixed decimals without the locale's say; a sign in front when asked, and no "-0.000".
std::string fixed(double value, int decimals, bool sign)
{
    // The digits as whole units of the last decimal, rounded as the conversion below rounds
    // them, when they fit 64 bits: every figure a thread gives.
    if (const auto units = fields::roundScaled(std::fabs(value), decimals); units && decimals >= 0 && decimals <= 19) {
        char text[48];
        char* p = text;
        if (std::signbit(value) && *units != 0)
            *p++ = '-';
        else if (sign)
            *p++ = '+';
        const std::uint64_t power = fields::kPowersOf10[static_cast<std::size_t>(decimals)];
        p = std::to_chars(p, text + sizeof text, *units / power).ptr;
        if (decimals > 0) {
            *p++ = '.';
            char* digits = p + decimals;
            for (std::uint64_t rest = *units % power; digits > p; rest /= 10)
                *--digits = static_cast<char>('0' + rest % 10);
            p += decimals;
        }
        return std::string(text, p);
    }
    char buffer[64];
    const auto [end, error] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    if (error != std::errc())
        return "-";
    const char* begin = buffer;
    const bool roundsToZero =
        std::string_view(begin, end).find_first_not_of("-0.") == std::string_view::npos;
    if (*begin == '-' && roundsToZero)
        ++begin;
    std::string text;
    if (sign && *begin != '-')
        text += '+';
    text.append(std::string_view(begin, end));
    return text;
}

Run refusedAsTooLarge(const Row& input)
{
    Run run;
    run.refusal = fields::tooLarge(input.zh).message;
    run.tooLarge = input.zh;
    return run;
}

const char* partName(Part part, Language language)
{
    const bool zh = language == Language::Chinese;
    switch (part) {
    case Part::Value: return "";
    case Part::Upper: return zh ? "上偏差" : "upper dev.";
    case Part::Lower: return zh ? "下偏差" : "lower dev.";
    case Part::Max: return zh ? "最大" : "max.";
    case Part::Min: return zh ? "最小" : "min.";
    case Part::Minus: return zh ? "负公差" : "minus tol.";
    case Part::Plus: return zh ? "正公差" : "plus tol.";
    case Part::PlusMinus: return zh ? "正负公差" : "plus/minus tol.";
    }
    return "";
}

}  // namespace

std::string label(const Row& row, Language language)
{
    std::string text = language == Language::Chinese ? row.zh : row.en;
    if (row.part != Part::Value)
        text.append(" ").append(partName(row.part, language));
    return text;
}

const char* label(Group group, Language language)
{
    const bool zh = language == Language::Chinese;
    switch (group) {
    case Group::Input: return zh ? "输入" : "Input";
    case Group::External: return zh ? "外螺纹参数" : "External thread";
    case Group::Internal: return zh ? "内螺纹参数" : "Internal thread";
    case Group::Wire: return zh ? "外螺纹三针测量M值" : "Measurement over wires";
    case Group::Worm: return zh ? "蜗杆计算结果" : "Worm results";
    case Group::Size: return zh ? "英寸转毫米" : "Inch to mm";
    case Group::Limits: return zh ? "公差换算" : "Limits to mm";
    case Group::Designation: return zh ? "螺纹标记" : "Designation";
    case Group::Table: return zh ? "GB/T 197 极限尺寸" : "GB/T 197 limits of size";
    }
    return "";
}

const char* unit(Unit unit, Language language)
{
    switch (unit) {
    case Unit::None: return "";
    case Unit::Mm: return "mm";
    case Unit::Inch: return "in";
    case Unit::Tpi: return language == Language::Chinese ? "牙/英寸" : "tpi";
    case Unit::Degree: return "°";
    }
    return "";
}

Output::Output(const char* field, float value)
    : field(field), value(value), digits(fields::writtenDigits(value))
{
    text = fields::writeNumber(digits);
}
Output::Output(const char* field, double value)
    : field(field), value(value), digits(fields::writtenDigits(value))
{
    text = fields::writeNumber(digits);
}

std::span<const Calculation* const> calculations()
{
    static constexpr const Calculation* kAll[] = {&kTrapezoidal, &kMetric,   &kUnified,    &kAcme,
                                                  &kWorm,        &kInchToMm, &kLimitsToMm, &kInch55};
    return kAll;
}

const Calculation* find(std::string_view command)
{
    const auto all = calculations();
    const auto it = std::find_if(all.begin(), all.end(),
                                 [&](const Calculation* c) { return command == c->command; });
    return it == all.end() ? nullptr : *it;
}

std::span<const Calculation* const> onTab(int tab)
{
    const auto all = calculations();
    const auto first = std::find_if(all.begin(), all.end(), [&](const Calculation* c) { return c->tab == tab; });
    const auto last = std::find_if(first, all.end(), [&](const Calculation* c) { return c->tab != tab; });
    return {first, last};
}

Run run(const Calculation& calculation, std::span<const std::string> texts, std::span<const int> choices)
{
    std::vector<double> values;
    values.reserve(calculation.inputs.size());
    for (std::size_t i = 0; i < calculation.inputs.size(); ++i) {
        const Row& input = calculation.inputs[i];
        const double value = fields::readNumber(i < texts.size() ? std::string_view(texts[i]) : input.start);
        if (input.store == Store::Single) {
            const auto single = fields::toSingle(value);
            if (!single)
                return refusedAsTooLarge(input);
            values.push_back(*single);
        } else {
            if (!std::isfinite(value))
                return refusedAsTooLarge(input);
            values.push_back(value);
        }
    }
    return calculation.compute(Read(std::move(values), choices));
}

std::string leadAngleText(const threads::lead::Figures& f)
{
    return fixed(f.leadAngle, 2, false);
}

std::string correctionText(const threads::lead::Figures& f)
{
    return fixed(f.deltaM, 3, true);
}

std::string correctedText(const threads::lead::Figures& f)
{
    return fixed(f.corrected, 3, false);
}

std::string describe(const threads::lead::Figures& f, Language language)
{
    const std::string angle = leadAngleText(f);
    const std::string delta = correctionText(f);
    const std::string corrected = correctedText(f);
    if (language == Language::English)
        return "Lead angle λ " + angle + "°, lead-angle correction ΔM " + delta +
               " mm, M corrected for lead angle " + corrected;
    return "导程角 " + angle + "°，导程角修正 " + delta + " mm，修正后 M 值 " + corrected;
}

std::string leadText(const Row& row, const threads::lead::Figures& figures)
{
    switch (row.figure) {
    case Figure::LeadAngle: return leadAngleText(figures);
    case Figure::LeadCorrection: return correctionText(figures);
    case Figure::LeadCorrected: return correctedText(figures);
    case Figure::Field: break;
    }
    return {};
}

double leadValue(const Row& row, const threads::lead::Figures& figures)
{
    switch (row.figure) {
    case Figure::LeadAngle: return figures.leadAngle;
    case Figure::LeadCorrection: return figures.deltaM;
    case Figure::LeadCorrected: return figures.corrected;
    case Figure::Field: break;
    }
    return 0;
}

int decimals(const Row& row, bool fourDecimals)
{
    if (row.decimals == kDecimalsByClass)
        return fourDecimals ? 4 : 3;
    return row.decimals;
}

std::string shown(const Row& row, const std::string& written, bool fourDecimals)
{
    const int places = decimals(row, fourDecimals);
    if (places == kRaw)
        return written;
    return fields::formatPattern(written, places);
}

std::string shown(const Row& row, const Output& output, bool fourDecimals)
{
    const int places = decimals(row, fourDecimals);
    if (places == kRaw)
        return output.text;
    return fields::formatPattern(output.digits, places);
}

}  // namespace tarnwick::catalog
