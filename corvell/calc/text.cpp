#include "corvell/calc/text.h"

#include <charconv>
#include <system_error>

namespace corvell::calc {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t'; }
bool isDigit(char c) { return c >= '0' && c <= '9'; }

}  // namespace

Outcome<double, ReadError> readStrictNumber(std::string_view text)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    if (text.empty())
        return ReadError::Empty;

    // Check the whole text against: [sign] digits [. digits] [e|E [sign] digits], with at
    // least one digit in the mantissa. from_chars alone would also take "inf", "nan" and
    // stop quietly before trailing garbage such as "80mm".
    std::size_t i = 0;
    const bool negative = text[i] == '-';
    if (text[i] == '+' || text[i] == '-')
        ++i;
    const std::size_t mantissa = i;
    int integerDigits = 0;
    int fractionDigits = 0;
    bool inFraction = false;
    // Where the first non-zero digit stands, to tell an overflow from an underflow.
    int firstIntegerIndex = -1;
    int firstFractionPlace = -1;
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '.' && !inFraction) {
            inFraction = true;
            continue;
        }
        if (!isDigit(c))
            break;
        if (inFraction) {
            ++fractionDigits;
            if (c != '0' && firstIntegerIndex < 0 && firstFractionPlace < 0)
                firstFractionPlace = fractionDigits;
        } else {
            if (c != '0' && firstIntegerIndex < 0)
                firstIntegerIndex = integerDigits;
            ++integerDigits;
        }
    }
    if (integerDigits + fractionDigits == 0)
        return ReadError::NotANumber;
    const long leadExponent = firstIntegerIndex >= 0 ? integerDigits - 1 - firstIntegerIndex
                                                     : -firstFractionPlace;
    long exponent = 0;
    if (i < text.size() && (text[i] == 'e' || text[i] == 'E')) {
        ++i;
        bool negativeExponent = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-'))
            negativeExponent = text[i++] == '-';
        const std::size_t exponentDigits = i;
        for (; i < text.size() && isDigit(text[i]); ++i)
            if (exponent < 100000)
                exponent = exponent * 10 + (text[i] - '0');
        if (i == exponentDigits)
            return ReadError::NotANumber;
        if (negativeExponent)
            exponent = -exponent;
    }
    if (i != text.size())
        return ReadError::NotANumber;

    double value = 0.0;
    const char* first = text.data() + mantissa;
    const char* last = text.data() + text.size();
    const auto [end, error] = std::from_chars(first, last, value, std::chars_format::general);
    if (error == std::errc::result_out_of_range) {
        // Out of range both ways: beyond the largest double, or below the smallest one.
        if (leadExponent + exponent < 0)
            return negative ? -0.0 : 0.0;
        return ReadError::TooLarge;
    }
    if (error != std::errc() || end != last)
        return ReadError::NotANumber;
    return negative ? -value : value;
}

std::string writeDoubleText(double value)
{
    if (value == 0.0)
        return "0";  // also for -0
    char buffer[32];
    // %.15g's rules: 15 significant digits, trailing zeros dropped, exponent form below
    // 1E-04 and from 1E+15 on.
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, value,
                                   std::chars_format::general, 15).ptr;
    std::string text(buffer, end);
    if (const auto e = text.find('e'); e != std::string::npos)
        text[e] = 'E';
    return text;
}

}  // namespace corvell::calc
