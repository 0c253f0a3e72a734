#include "tarnwick/fields/pattern.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

namespace tarnwick::fields {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// A number whose integer part would run past this many digits keeps its text: no double goes
// beyond 309, and "1e999999999" must not become a gigabyte of zeros.
constexpr std::int64_t kMaxIntegerDigits = 400;

// A written exponent is saturated here, far past any text length, so that adding the position
// of the point to it stays exact.
constexpr std::int64_t kWrittenExponentCap = 1'000'000'000'000'000;

// A number as written: its digits with leading zeros dropped, and how many of them stand
// before the point (negative or past the end when the exponent moves the point).
struct Decimal {
    bool negative = false;
    std::string digits;
    std::int64_t integerDigits = 0;
};

// Optional sign, digits with at most one point and at least one digit, optional exponent.
bool parse(std::string_view s, Decimal& out)
{
    std::size_t pos = 0;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        out.negative = s[pos] == '-';
        ++pos;
    }
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '.') {
            if (seenPoint)
                return false;
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (out.digits.empty() && c == '0') {
            if (seenPoint)
                --out.integerDigits;
            continue;
        }
        if (!seenPoint)
            ++out.integerDigits;
        out.digits.push_back(c);
    }
    if (!anyDigit)
        return false;
    if (pos == s.size())
        return true;

    if (s[pos] != 'e' && s[pos] != 'E')
        return false;
    ++pos;
    bool negativeExponent = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negativeExponent = s[pos] == '-';
        ++pos;
    }
    if (pos == s.size())
        return false;
    std::int64_t exponent = 0;
    for (; pos < s.size(); ++pos) {
        if (!isDigit(s[pos]))
            return false;
        exponent = std::min<std::int64_t>(exponent * 10 + (s[pos] - '0'), kWrittenExponentCap);
    }
    out.integerDigits += negativeExponent ? -exponent : exponent;
    return true;
}

}  // namespace

std::string formatPattern(std::string_view text, int decimals)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string_view::npos)
        return std::string(text);
    const std::size_t last = text.find_last_not_of(' ');
    Decimal number;
    if (!parse(text.substr(first, last - first + 1), number))
        return std::string(text);

    decimals = std::max(decimals, 0);
    const std::int64_t places = decimals;
    std::string zero(static_cast<std::size_t>(decimals) + 1, '0');
    zero.front() = '.';
    if (number.digits.empty())
        return zero;
    if (number.integerDigits > kMaxIntegerDigits)
        return std::string(text);
    // Digits that all stand past the rounding digit give zero, however far out they start.
    if (number.integerDigits + places < 0)
        return zero;

    std::string& digits = number.digits;
    if (number.integerDigits < 0) {
        digits.insert(0, static_cast<std::size_t>(-number.integerDigits), '0');
        number.integerDigits = 0;
    }

    // The kept digits up to the last decimal, then half away from zero on the next written digit.
    const auto kept = static_cast<std::size_t>(number.integerDigits + places);
    const bool roundUp = kept < digits.size() && digits[kept] >= '5';
    digits.resize(kept, '0');
    if (roundUp) {
        std::size_t i = kept;
        while (i > 0 && digits[i - 1] == '9')
            digits[--i] = '0';
        if (i == 0)
            digits.insert(digits.begin(), '1');
        else
            ++digits[i - 1];
    }

    const std::size_t integerLength = digits.size() - static_cast<std::size_t>(decimals);
    const std::size_t significant = digits.find_first_not_of('0');
    if (significant == std::string::npos)
        return zero;  // a negative that rounds to zero shows no sign: "-.00" reads oddly
    const std::size_t integerStart = std::min(significant, integerLength);
    std::string out(number.negative ? "-" : "");
    out.append(digits, integerStart, integerLength - integerStart);
    out.append(".").append(digits, integerLength);
    return out;
}

std::string formatPattern(const WrittenDigits& number, int decimals)
{
    if (number.kind != WrittenDigits::Kind::Finite)
        return writeNumber(number);  // " NaN", " Inf", "-Inf" are no numbers to a pattern
    decimals = std::max(decimals, 0);
    const auto zero = [decimals] {
        std::string text(static_cast<std::size_t>(decimals) + 1, '0');
        text.front() = '.';
        return text;
    };
    // The first written digit stands `integerDigits` places before the point (after it when
    // negative); the digit at `kept` is the first one past the pattern's last place.
    const std::int64_t integerDigits = std::int64_t{number.exponent} + 1;
    const std::int64_t kept = integerDigits + decimals;
    if (number.count == 0 || kept < 0)
        return zero();

    // The pattern's text is put together in place, on the stack when it is as short as a
    // thread's figures: a place for the sign, one for a carry, the pattern's digits (the integer
    // part, none below 1, then the places, each taken from the written digits or a zero where
    // they do not reach), and one for the point.
    const auto integerLength = static_cast<std::size_t>(std::max<std::int64_t>(integerDigits, 0));
    const std::size_t length = integerLength + static_cast<std::size_t>(decimals);
    char local[64];
    std::string longer;
    char* text = local;
    if (length + 3 > sizeof local) {
        longer.resize(length + 3);
        text = longer.data();
    }
    char* const digits = text + 2;
    digits[-1] = '0';
    const std::int64_t shift = integerDigits - static_cast<std::int64_t>(integerLength);  // written index of digits[0]
    for (std::size_t i = 0; i < length; ++i) {
        const std::int64_t at = shift + static_cast<std::int64_t>(i);
        digits[i] = at >= 0 && at < number.count ? number.digits[static_cast<std::size_t>(at)] : '0';
    }
    if (kept < number.count && number.digits[static_cast<std::size_t>(kept)] >= '5') {
        char* d = digits + length - 1;
        while (*d == '9')
            *d-- = '0';
        ++*d;  // at worst the carry's place: 9.999 -> 10.00
    }

    // No leading zeros, no digit before the point below 1.
    char* const integerEnd = digits + integerLength;
    char* begin = digits - 1;
    while (begin < integerEnd && *begin == '0')
        ++begin;
    char* const end = digits + length;
    if (begin == integerEnd && std::all_of(integerEnd, end, [](char c) { return c == '0'; }))
        return zero();  // a negative that rounds to zero shows no sign, as for a text
    std::memmove(integerEnd + 1, integerEnd, static_cast<std::size_t>(decimals));
    *integerEnd = '.';
    if (number.negative)
        *--begin = '-';
    return std::string(begin, end + 1);
}

}  // namespace tarnwick::fields
