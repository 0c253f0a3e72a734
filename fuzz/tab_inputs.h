#pragma once
// A thread tab's inputs as the window reads them. A value the window refuses before any
// calculation (not finite, or too large for a Single) never reaches a calculator here either.
#include <cmath>

#include "fields/number.h"
#include "fuzz_support.h"

namespace fuzz {

class TabInputs {
public:
    explicit TabInputs(FuzzedDataProvider& in) : m_in(in) {}

    float single()
    {
        const auto value = tarnwick::fields::toSingle(typedValue(m_in));
        m_ok = m_ok && value.has_value();
        return value.value_or(0.0f);
    }

    double number()
    {
        const double value = typedValue(m_in);
        m_ok = m_ok && std::isfinite(value);
        return std::isfinite(value) ? value : 0.0;
    }

    // False when the window would have refused one of the values read so far.
    bool ok() const { return m_ok; }

private:
    FuzzedDataProvider& m_in;
    bool m_ok = true;
};

// A calculator's answer: a failure tells the user why, a success holds finite values only,
// since every one of them is written into a field.
template <auto... members, class Outcome>
void checkOutcome(const Outcome& outcome, const char* what)
{
    if (!outcome) {
        check(!outcome.failure().message.empty(), "a refusal says what is wrong");
        return;
    }
    checkFinite<members...>(outcome.value(), what);
}

}  // namespace fuzz
