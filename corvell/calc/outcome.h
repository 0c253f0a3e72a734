#pragma once
// What a calculation returns: its value, or the reason it has none.
#include <utility>
#include <variant>

namespace corvell::calc {

template <class Value, class Error>
class Outcome {
public:
    Outcome(Value value) : m_value(std::move(value)) {}
    Outcome(Error error) : m_value(std::move(error)) {}

    bool ok() const { return std::holds_alternative<Value>(m_value); }
    explicit operator bool() const { return ok(); }
    const Value& value() const { return std::get<Value>(m_value); }
    const Value& operator*() const { return value(); }
    const Value* operator->() const { return &value(); }
    const Error& error() const { return std::get<Error>(m_value); }

private:
    std::variant<Value, Error> m_value;
};

}  // namespace corvell::calc
