#include "tarnwick/cli/checks.h"

#include <charconv>
#include <cmath>
#include <optional>

#include "common/cli/number.h"
#include "common/english.h"
#include "common/tr.h"

namespace tarnwick::cli {
namespace {

using catalog::Calculation;
using common::cli::trimmed;

// The value of an input that holds one number, or nothing when it is empty.
std::optional<double> valueOf(const Request& request, std::string_view key)
{
    const int index = inputIndex(*request.calculation, key);
    if (index < 0)
        return std::nullopt;
    const std::string_view text = trimmed(request.texts[static_cast<std::size_t>(index)]);
    if (text.empty())
        return std::nullopt;
    const std::string_view number = text.front() == '+' ? text.substr(1) : text;
    double value = 0;
    std::from_chars(number.data(), number.data() + number.size(), value);
    return value;
}

// The text typed for an input, as the message quotes it.
const std::string& typed(const Request& request, std::string_view key)
{
    return request.texts[static_cast<std::size_t>(inputIndex(*request.calculation, key))];
}

// The rules, by input key: each input that must be above 0, and starts.
constexpr std::string_view kPositive[] = {"diameter", "pitch", "tpi", "module", "wire"};

constexpr char kAboveZeroText[] = COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”必须大于 0");

}  // namespace

bool mayBeEmpty(const catalog::Row& row)
{
    const std::string_view key = row.key;
    return key == "wire" || key == "whole" || key == "numerator" || key == "denominator";
}

std::string wrongNumber(const catalog::Row& row, std::string_view text)
{
    const std::string_view key = row.key;
    if (key == "numerator" || key == "denominator") {
        if (!isDigits(text))
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是整数"), {text});
        return {};
    }
    if (!isNumber(text))
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "“%1”不是一个数；请给一个数，例如 12 或 1.75"), {text});
    return {};
}

std::string impossible(const Request& request, const std::function<std::string(std::string_view key)>& name)
{
    for (const std::string_view key : kPositive)
        if (const auto value = valueOf(request, key); value && !(*value > 0))
            return common::fill(kAboveZeroText, {name(key), typed(request, key)});
    if (const auto starts = valueOf(request, "starts");
        starts && !(*starts >= 1 && std::floor(*starts) == *starts))
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”不是 1 或以上的整数"),
                            {name("starts"), typed(request, "starts")});

    // An inch size: whole inches and a fraction.
    std::optional<double> inches;
    if (inputIndex(*request.calculation, "whole") >= 0) {
        const auto whole = valueOf(request, "whole");
        const auto numerator = valueOf(request, "numerator");
        const auto denominator = valueOf(request, "denominator");
        if (numerator && !denominator)
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：分数“%2”没有分母"),
                                {name("denominator"), typed(request, "numerator")});
        if (denominator && !(*denominator > 0))
            return common::fill(kAboveZeroText, {name("denominator"), typed(request, "denominator")});
        if (whole && *whole < 0)
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”不能小于 0"), {name("whole"), typed(request, "whole")});
        const double size = whole.value_or(0) + (numerator ? *numerator / *denominator : 0);
        if (!(size > 0))
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：尺寸必须大于 0"), {name("size")});
        inches = size;
    }

    // A pitch larger than the size.
    if (const auto pitch = valueOf(request, "pitch"), diameter = valueOf(request, "diameter");
        pitch && diameter && *pitch > *diameter)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”大于直径“%3”"),
                            {name("pitch"), typed(request, "pitch"), typed(request, "diameter")});
    if (const auto tpi = valueOf(request, "tpi"); tpi && inches && 1 / *tpi > *inches)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：螺距 1/%2 英寸大于尺寸"),
                            {name("tpi"), trimmed(typed(request, "tpi"))});
    return {};
}

}  // namespace tarnwick::cli
