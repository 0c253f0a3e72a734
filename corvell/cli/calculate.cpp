#include "corvell/cli/calculate.h"

#include <cstdlib>

#include "corvell/calc/endplate.h"
#include "corvell/calc/text.h"
#include "common/tr.h"

namespace corvell::cli {
namespace {

// The failure as the window tells it in `language`: a calculation's message is a marked text
// itself; a field that could not be read is told from its marked reason, caption and text.
std::string messageOf(const calc::Failure& failure, common::Language language)
{
    if (language == common::Language::Chinese)
        return failure.message;
    const common::English& en = english();
    if (!failure.reason)
        return std::string(en("corvell", failure.message));
    const std::string_view filling[] = {failure.caption, failure.typed};
    return common::fill(en("corvell", failure.reason), filling) + std::string(en("corvell", calc::kAccepted));
}

}  // namespace

Texts::Texts()
{
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        inputs[i] = kInputs[i].start;
}

Answer calculate(const Texts& texts, common::Language language)
{
    calc::InputTexts input;
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        input.*kInputs[i].text = texts.inputs[i];
    Answer answer;
    const auto read = calc::readInput(input);
    if (!read) {
        answer.error = messageOf(read.failure(), language);
        return answer;
    }
    const auto result = calc::compute(*read);
    if (!result) {
        answer.error = messageOf(result.failure(), language);
        return answer;
    }
    answer.values = {result->tension, result->thickness};
    answer.texts = {calc::writeDoubleText(result->tension), calc::writeDoubleText(result->thickness)};
    return answer;
}

std::string impossible(const Texts& texts, const std::function<std::string(std::string_view key)>& name)
{
    // Each length and whether 0 is a length it may have.
    struct Length {
        const char* key;
        bool zero;
    };
    constexpr Length kLengths[] = {{"L", false}, {"e1", false}, {"e2", true}, {"ef", false}, {"ew", false}, {"b", false}};
    for (const Length& length : kLengths) {
        const std::string& text = texts.inputs[static_cast<std::size_t>(inputIndex(length.key))];
        const double value = std::strtod(text.c_str(), nullptr);
        if (length.zero ? value < 0 : !(value > 0))
            return common::fill(length.zero ? COMMON_TR_NOOP("corvell::cli", "%1：“%2”不能小于 0")
                                            : COMMON_TR_NOOP("corvell::cli", "%1：“%2”必须大于 0"),
                                {name(length.key), text});
    }
    return {};
}

}  // namespace corvell::cli
