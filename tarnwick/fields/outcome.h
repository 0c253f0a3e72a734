#pragma once
// What a calculator returns: every output value, or the reason it could not compute them.
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "fields/tr.h"

namespace tarnwick::fields {

struct Failure {
    std::string message;  // for the user, in Chinese: which input is wrong and what is accepted
};

// The refusal of an input whose value is too large to compute with; %1 is the input's label.
inline constexpr char kTooLargeText[] =
    TARNWICK_TR_NOOP("Form", "“%1”的数值太大,无法计算。请输入绝对值小于 3.4E+38 的数。");

inline Failure tooLarge(std::string_view label)
{
    const std::string_view text = kTooLargeText;
    const std::size_t at = text.find("%1");
    std::string message(text.substr(0, at));
    message.append(label).append(text.substr(at + 2));
    return Failure{std::move(message)};
}

template <class Result>
class Outcome {
public:
    Outcome(Result result) : m_value(std::move(result)) {}
    Outcome(Failure failure) : m_value(std::move(failure)) {}

    bool ok() const { return std::holds_alternative<Result>(m_value); }
    explicit operator bool() const { return ok(); }
    const Result& value() const { return std::get<Result>(m_value); }
    const Result& operator*() const { return value(); }
    const Result* operator->() const { return &value(); }
    const Failure& failure() const { return std::get<Failure>(m_value); }

private:
    std::variant<Result, Failure> m_value;
};

}  // namespace tarnwick::fields
