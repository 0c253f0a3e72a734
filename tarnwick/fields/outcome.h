#pragma once
// What a calculator returns: every output value, or the reason it could not compute them.
#include <string>
#include <utility>
#include <variant>

namespace tarnwick::fields {

struct Failure {
    std::string message;  // for the user, in Chinese: which input is wrong and what is accepted
};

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
