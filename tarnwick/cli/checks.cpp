#include "tarnwick/cli/checks.h"

#include <charconv>
#include <cmath>
#include <optional>
#include <span>

#include <boost/container/small_vector.hpp>

#include "common/cli/number.h"
#include "common/english.h"
#include "common/tr.h"

namespace tarnwick::cli {
namespace {

using catalog::Calculation;
using common::cli::trimmed;

// The inputs of a request as the rules read them, each read once: its key, its text as typed
// and its value, nothing when it is empty.
class Inputs {
public:
    explicit Inputs(const Request& request)
    {
        const std::span<const catalog::Row> rows = request.calculation->inputs;
        for (std::size_t i = 0; i < rows.size(); ++i)
            m_inputs.push_back({rows[i].key, &request.texts[i], read(request.texts[i])});
    }
    bool has(std::string_view key) const { return find(key) != nullptr; }
    std::optional<double> value(std::string_view key) const
    {
        const Input* input = find(key);
        return input ? input->value : std::nullopt;
    }
    // The text typed for an input, as the message quotes it.
    const std::string& typed(std::string_view key) const { return *find(key)->text; }

private:
    struct Input {
        std::string_view key;
        const std::string* text;
        std::optional<double> value;
    };
    static std::optional<double> read(std::string_view text)
    {
        text = trimmed(text);
        if (text.empty())
            return std::nullopt;
        const std::string_view number = text.front() == '+' ? text.substr(1) : text;
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value;
    }
    const Input* find(std::string_view key) const
    {
        for (const Input& input : m_inputs)
            if (input.key == key)
                return &input;
        return nullptr;
    }
    boost::container::small_vector<Input, 8> m_inputs;
};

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
    const Inputs inputs(request);
    for (const std::string_view key : kPositive)
        if (const auto value = inputs.value(key); value && !(*value > 0))
            return common::fill(kAboveZeroText, {name(key), inputs.typed(key)});
    if (const auto starts = inputs.value("starts");
        starts && !(*starts >= 1 && std::floor(*starts) == *starts))
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”不是 1 或以上的整数"),
                            {name("starts"), inputs.typed("starts")});

    // An inch size: whole inches and a fraction.
    std::optional<double> inches;
    if (inputs.has("whole")) {
        const auto whole = inputs.value("whole");
        const auto numerator = inputs.value("numerator");
        const auto denominator = inputs.value("denominator");
        if (numerator && !denominator)
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：分数“%2”没有分母"),
                                {name("denominator"), inputs.typed("numerator")});
        if (denominator && !(*denominator > 0))
            return common::fill(kAboveZeroText, {name("denominator"), inputs.typed("denominator")});
        if (whole && *whole < 0)
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”不能小于 0"), {name("whole"), inputs.typed("whole")});
        const double size = whole.value_or(0) + (numerator ? *numerator / *denominator : 0);
        if (!(size > 0))
            return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：尺寸必须大于 0"), {name("size")});
        inches = size;
    }

    // A pitch larger than the size.
    if (const auto pitch = inputs.value("pitch"), diameter = inputs.value("diameter");
        pitch && diameter && *pitch > *diameter)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：“%2”大于直径“%3”"),
                            {name("pitch"), inputs.typed("pitch"), inputs.typed("diameter")});
    if (const auto tpi = inputs.value("tpi"); tpi && inches && 1 / *tpi > *inches)
        return common::fill(COMMON_TR_NOOP("tarnwick::cli", "%1：螺距 1/%2 英寸大于尺寸"),
                            {name("tpi"), trimmed(inputs.typed("tpi"))});
    return {};
}

}  // namespace tarnwick::cli
