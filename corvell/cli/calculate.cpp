#include "corvell/cli/calculate.h"

#include "corvell/calc/endplate.h"
#include "corvell/calc/text.h"

namespace corvell::cli {

Texts::Texts()
{
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        inputs[i] = kInputs[i].start;
}

Answer calculate(const Texts& texts)
{
    auto text = [&](std::string_view key) { return texts.inputs[static_cast<std::size_t>(inputIndex(key))]; };
    const calc::InputTexts input{text("M"), text("L"), text("ef"), text("ew"), text("b"), text("e1"), text("e2")};
    Answer answer;
    const auto read = calc::readInput(input);
    if (!read) {
        answer.error = read.error().message;
        return answer;
    }
    const auto result = calc::compute(*read);
    if (!result) {
        answer.error = result.error().message;
        return answer;
    }
    answer.values = {result->tension, result->thickness};
    answer.texts = {calc::writeDoubleText(result->tension), calc::writeDoubleText(result->thickness)};
    return answer;
}

int inputIndex(std::string_view key)
{
    for (std::size_t i = 0; i < kInputs.size(); ++i)
        if (key == kInputs[i].key)
            return static_cast<int>(i);
    return -1;
}

}  // namespace corvell::cli
