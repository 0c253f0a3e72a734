#include "tarnwick/fields/number.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <limits>
#include <string>
#include <system_error>

namespace tarnwick::fields {

namespace {

bool isBlank(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// Significant digits handed to the decimal conversion. A double needs at most 767 to round
// correctly; past that a single sticky digit stands for whatever nonzero digits follow.
constexpr std::size_t kKeptDigits = 780;

// Beyond 10^400 or below 10^-400 a double is an infinity or a zero whatever the digits say.
constexpr std::int64_t kDecadesBeyondDouble = 400;

// A written exponent is saturated here: far past any text length, so adding the position of
// the point to it stays exact, and a typed "1e999999999999999999" cannot overflow.
constexpr std::int64_t kWrittenExponentCap = 1'000'000'000'000'000;

// 10^0 to 10^22, each exactly a double.
constexpr auto kExactPowersOf10 = powersOf<double, 23>(10);

// whole x 10^power when both are exactly doubles (up to 15 digits, a power of ten up to
// 10^22): one multiplication or division of the two, correctly rounded, the same double as a
// decimal conversion of the text gives (the fast path of decimal reading). Nothing otherwise.
std::optional<double> exactDecimal(std::int64_t whole, std::int64_t power)
{
    if (whole >= 1'000'000'000'000'000 || power < -22 || power > 22)
        return std::nullopt;
    const double scale = kExactPowersOf10[static_cast<std::size_t>(power < 0 ? -power : power)];
    return power < 0 ? static_cast<double>(whole) / scale : static_cast<double>(whole) * scale;
}

// The value of the digits of a hex or octal literal; stops at the first digit the base lacks.
// Read as an unsigned number: "&HFFFF" is 65535, not -1.
double readRadix(std::string_view s, std::size_t pos, int base)
{
    double value = 0;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        int digit = base;
        if (isDigit(c))
            digit = c - '0';
        else if (c >= 'a' && c <= 'f')
            digit = c - 'a' + 10;
        else if (c >= 'A' && c <= 'F')
            digit = c - 'A' + 10;
        if (digit >= base)
            break;
        value = value * base + digit;
        if (std::isinf(value))
            break;
    }
    return value;
}

}  // namespace

double readNumber(std::string_view text)
{
    // The text without its blanks, on the stack when it is as short as a field's text.
    char local[64];
    std::string longer;
    std::string_view s;
    if (text.size() <= sizeof local) {
        std::size_t size = 0;
        for (const char c : text)
            if (!isBlank(c))
                local[size++] = c;
        s = std::string_view(local, size);
    } else {
        longer.reserve(text.size());
        for (const char c : text)
            if (!isBlank(c))
                longer.push_back(c);
        s = longer;
    }

    if (s.size() >= 2 && s[0] == '&') {
        if (s[1] == 'h' || s[1] == 'H')
            return readRadix(s, 2, 16);
        if (s[1] == 'o' || s[1] == 'O')
            return readRadix(s, 2, 8);
        return 0;
    }

    std::size_t pos = 0;
    bool negative = false;
    if (pos < s.size() && (s[pos] == '+' || s[pos] == '-')) {
        negative = s[pos] == '-';
        ++pos;
    }

    // Mantissa as 0.<digits> x 10^exponent, leading zeros dropped: `count` digits from
    // `first` on (a point among them), the first 15 of them also as the whole number `leading`.
    std::size_t count = 0;
    std::size_t first = 0;
    std::int64_t leading = 0;
    std::int64_t exponent = 0;
    bool anyDigit = false;
    bool seenPoint = false;
    for (; pos < s.size(); ++pos) {
        const char c = s[pos];
        if (c == '.') {
            if (seenPoint)
                break;
            seenPoint = true;
            continue;
        }
        if (!isDigit(c))
            break;
        anyDigit = true;
        if (count == 0 && c == '0') {
            if (seenPoint)
                --exponent;
            continue;
        }
        if (!seenPoint)
            ++exponent;
        if (count == 0)
            first = pos;
        if (count < 15)
            leading = leading * 10 + (c - '0');
        ++count;
    }
    if (!anyDigit)
        return 0;
    const std::size_t mantissaEnd = pos;

    if (pos + 1 < s.size() && (s[pos] == 'e' || s[pos] == 'E')) {
        std::size_t p = pos + 1;
        bool negativeExponent = false;
        if (s[p] == '+' || s[p] == '-') {
            negativeExponent = s[p] == '-';
            ++p;
        }
        std::int64_t written = 0;
        for (; p < s.size() && isDigit(s[p]); ++p)
            written = std::min<std::int64_t>(written * 10 + (s[p] - '0'), kWrittenExponentCap);
        exponent += negativeExponent ? -written : written;
    }

    const double zero = negative ? -0.0 : 0.0;
    if (count == 0 || exponent < -kDecadesBeyondDouble)
        return zero;
    const double infinity = negative ? -std::numeric_limits<double>::infinity()
                                     : std::numeric_limits<double>::infinity();
    if (exponent > kDecadesBeyondDouble)
        return infinity;

    // Up to 15 digits: their whole number and a power of ten, as the decimal conversion below
    // gives it.
    if (count <= 15)
        if (const auto value = exactDecimal(leading, exponent - static_cast<std::int64_t>(count)))
            return negative ? -*value : *value;

    // The significant digits, as many as rounding can need; past them a single sticky digit
    // stands for whatever nonzero digits follow.
    std::string digits;
    bool sticky = false;
    for (std::size_t i = first; i < mantissaEnd; ++i) {
        const char c = s[i];
        if (c == '.')
            continue;
        if (digits.size() < kKeptDigits)
            digits.push_back(c);
        else if (c != '0')
            sticky = true;
    }
    if (sticky)
        digits.push_back('1');
    std::string normal("0.");
    normal.append(digits).append("e").append(std::to_string(exponent));

    // from_chars is the one conversion that ignores the C locale's decimal separator.
    double value = 0;
    const auto result = std::from_chars(normal.data(), normal.data() + normal.size(), value);
    if (result.ec == std::errc::result_out_of_range)
        return exponent > 0 ? infinity : zero;
    return negative ? -value : value;
}

std::optional<float> toSingle(double value)
{
    // Halfway between FLT_MAX and the next power of two: from here on a double rounds to an
    // infinite Single (the tie too, since FLT_MAX has an odd last bit).
    constexpr double overflow = 0x1.ffffffp127;
    if (!std::isfinite(value) || std::fabs(value) >= overflow)
        return std::nullopt;
    return static_cast<float>(value);
}

namespace {

// The digits of `value` rounded to `significant` of them, correctly from its exact binary
// value (halves to even), and the power of ten of the first; `value` finite and above zero.
void roundDigits(double value, int significant, WrittenDigits& number)
{
    // d.ddddde+xx, whatever the locale.
    std::array<char, 32> buffer{};
    const auto result = std::to_chars(buffer.data(), buffer.data() + buffer.size(), value,
                                      std::chars_format::scientific, significant - 1);
    const char* p = buffer.data();
    for (; p != result.ptr && *p != 'e'; ++p)
        if (isDigit(*p))
            number.digits[static_cast<std::size_t>(number.count++)] = *p;
    ++p;  // 'e'
    const bool negativeExponent = *p == '-';
    int magnitude = 0;
    for (++p; p != result.ptr; ++p)
        magnitude = magnitude * 10 + (*p - '0');
    number.exponent = negativeExponent ? -magnitude : magnitude;
}

// `whole`, a value times the power of ten that should give it `count` digits, rounded half to
// even by `half` (its rest against one half: -1 below, 0 equal, 1 above) and written into
// `number` with `decade`, the power of ten of its first digit, moved up where rounding carries
// (9999999.5 gives 1000000 of the next decade). False, with `decade` moved for another try,
// where the guess of the power of ten left `whole` a digit short or over.
bool putDigits(std::uint64_t whole, int half, int count, int& decade, WrittenDigits& number)
{
    const std::uint64_t least = kPowersOf10[static_cast<std::size_t>(count - 1)];
    const std::uint64_t beyond = kPowersOf10[static_cast<std::size_t>(count)];
    if (whole < least) {
        --decade;
        return false;
    }
    if (whole >= beyond) {
        ++decade;
        return false;
    }
    if (half > 0 || (half == 0 && (whole & 1) != 0))
        ++whole;
    if (whole == beyond) {
        whole = least;
        ++decade;
    }
    for (int i = count - 1; i >= 0; --i) {
        number.digits[static_cast<std::size_t>(i)] = static_cast<char>('0' + whole % 10);
        whole /= 10;
    }
    number.count = count;
    number.exponent = decade;
    return true;
}

// The same for a Single from 1e-10 to 1e19, the results a thread calculation gives, in integer
// arithmetic: `value` = m 2^q exactly, so value 10^n = m 5^n 2^(q+n), and for 7 digits n is
// 6 minus the power of ten of the first digit. False, with nothing written, outside that range.
bool roundSingleDigits(float value, WrittenDigits& number)
{
    const auto bits = std::bit_cast<std::uint32_t>(value);
    const int biased = static_cast<int>(bits >> 23);
    if (biased == 0)
        return false;  // far below the range
    const std::uint64_t m = (bits & 0x7FFFFF) | 0x800000;
    const int q = biased - 150;
    // The power of ten of the first digit: log10 2 ~ 78913 / 2^18, from the binary exponent of
    // the leading bit; corrected below when the guess is one off.
    int decade = ((q + 23) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const int n = 6 - decade;
        std::uint64_t whole = 0;  // value 10^n, truncated
        int half = 0;             // the rest against one half: -1 below, 0 equal, 1 above
        if (n >= 0) {
            if (n > 16)
                return false;
            std::uint64_t fivePower = 1;
            for (int i = 0; i < n; ++i)
                fivePower *= 5;
            const std::uint64_t a = m * fivePower;  // below 2^62
            const int shift = q + n;
            if (shift >= 0) {
                if (shift > 62 - 24)
                    return false;
                whole = a << shift;
                half = -1;
            } else {
                if (-shift >= 64)
                    return false;
                const int r = -shift;
                whole = a >> r;
                const std::uint64_t rest = a & ((std::uint64_t{1} << r) - 1);
                const std::uint64_t halfUnit = std::uint64_t{1} << (r - 1);
                half = rest < halfUnit ? -1 : rest > halfUnit ? 1 : 0;
            }
        } else {
            if (-n > 19 || q < 0 || q > 40)
                return false;
            const std::uint64_t a = m << q;  // q >= 0 here: the value is at least 10^7
            const std::uint64_t divisor = kPowersOf10[static_cast<std::size_t>(-n)];
            whole = a / divisor;
            const std::uint64_t rest = a % divisor;
            half = 2 * rest < divisor ? -1 : 2 * rest > divisor ? 1 : 0;
        }
        if (putDigits(whole, half, 7, decade, number))
            return true;
    }
    return false;
}

// 128-bit integers, which GCC and Clang both have: a double's 53 bits times a power of five.
__extension__ using Wide = unsigned __int128;

constexpr auto kPowersOf5 = powersOf<std::uint64_t, 28>(5);

// A magnitude times 10^decimals, exactly: its whole part, and its rest against one half (-1
// below, 0 equal, 1 above); nothing when the whole part does not fit 64 bits, or the power of
// ten is past what the 128-bit arithmetic holds (decimals from -19 to 27).
struct Scaled {
    std::uint64_t whole;
    int half;
};

std::optional<Scaled> scale(double magnitude, int decimals)
{
    if (magnitude == 0)
        return Scaled{0, -1};
    // magnitude = m 2^q exactly, m below 2^53.
    int binary = 0;
    const double fraction = std::frexp(magnitude, &binary);
    const auto m = static_cast<std::uint64_t>(std::ldexp(fraction, 53));
    const int q = binary - 53;
    // magnitude 10^decimals = a / b in whole numbers: m 5^n / 2^-(q + n) for n = decimals >= 0
    // (or m 5^n 2^(q + n) exactly), m 2^q / 10^-n for n below 0.
    Wide a = m;
    Wide b = 1;
    if (decimals >= 0) {
        if (decimals > 27)  // 5^27 is the last power of five below 2^63: a stays below 2^116
            return std::nullopt;
        a *= kPowersOf5[static_cast<std::size_t>(decimals)];
        const int shift = q + decimals;
        if (shift >= 0) {
            if (shift > 63 || (a >> (64 - shift)) != 0)
                return std::nullopt;  // 2^64 or more
            return Scaled{static_cast<std::uint64_t>(a << shift), -1};
        }
        const int r = -shift;
        if (r >= 117)
            return Scaled{0, -1};  // below one half
        // A division by a power of two: the whole part and the rest are shifted out.
        const Wide whole = a >> r;
        if (whole >> 64 != 0)
            return std::nullopt;
        const Wide rest = a & ((Wide{1} << r) - 1);
        const Wide halfUnit = Wide{1} << (r - 1);
        return Scaled{static_cast<std::uint64_t>(whole), rest < halfUnit ? -1 : rest > halfUnit ? 1 : 0};
    } else {
        if (-decimals > 19)
            return std::nullopt;
        b = kPowersOf10[static_cast<std::size_t>(-decimals)];
        if (q >= 0) {
            if (q > 64)
                return std::nullopt;
            a <<= q;
        } else {
            if (-q > 60)
                return std::nullopt;
            b <<= -q;
        }
    }
    const Wide whole = a / b;
    if (whole >> 64 != 0)
        return std::nullopt;
    const Wide rest = a % b;
    const Wide other = b - rest;  // rest against b / 2 without doubling it
    return Scaled{static_cast<std::uint64_t>(whole), rest < other ? -1 : rest > other ? 1 : 0};
}

// The same for a double and 15 digits, from about 1e-13 to 1e33, in 128-bit integer
// arithmetic; false, with nothing written, outside that range.
bool roundDoubleDigits(double value, WrittenDigits& number)
{
    int binary = 0;
    std::frexp(value, &binary);  // value = f 2^binary, f in [0.5, 1): the leading bit is 2^(binary - 1)
    // The power of ten of the first digit, from that of the leading bit (log10 2 ~ 78913 / 2^18);
    // corrected below when the guess is one off.
    int decade = ((binary - 1) * 78913) >> 18;
    for (int attempt = 0; attempt < 2; ++attempt) {
        const auto scaled = scale(value, 14 - decade);
        if (!scaled)
            return false;
        if (putDigits(scaled->whole, scaled->half, 15, decade, number))
            return true;
    }
    return false;
}

// The value rounded to `significant` digits, split into its sign, digits and power of ten.
WrittenDigits roundedDigits(double value, int significant, bool single)
{
    WrittenDigits number;
    number.significant = significant;
    if (std::isnan(value)) {
        number.kind = WrittenDigits::Kind::NaN;
        return number;
    }
    number.negative = value < 0;
    if (std::isinf(value)) {
        number.kind = WrittenDigits::Kind::Infinity;
        return number;
    }
    if (value == 0) {
        number.negative = false;
        return number;
    }
    const bool done = single ? roundSingleDigits(static_cast<float>(std::fabs(value)), number)
                             : significant == 15 && roundDoubleDigits(std::fabs(value), number);
    if (!done)
        roundDigits(std::fabs(value), significant, number);
    while (number.count > 1 && number.digits[static_cast<std::size_t>(number.count - 1)] == '0')
        --number.count;
    return number;
}

}  // namespace

std::optional<std::uint64_t> roundScaled(double magnitude, int decimals)
{
    if (!(magnitude >= 0) || !std::isfinite(magnitude))
        return std::nullopt;
    const auto scaled = scale(magnitude, decimals);
    if (!scaled)
        return std::nullopt;
    std::uint64_t rounded = scaled->whole;
    if (scaled->half > 0 || (scaled->half == 0 && (rounded & 1) != 0)) {
        if (rounded == ~std::uint64_t{0})
            return std::nullopt;
        ++rounded;
    }
    return rounded;
}

WrittenDigits writtenDigits(float value) { return roundedDigits(value, 7, true); }

WrittenDigits writtenDigits(double value) { return roundedDigits(value, 15, false); }

// BASIC's plain text of a value rounded to its significant digits. Put together in a buffer
// and made a string once: every result of a calculation is written here.
std::string writeNumber(const WrittenDigits& number)
{
    switch (number.kind) {
    case WrittenDigits::Kind::NaN: return " NaN";
    case WrittenDigits::Kind::Infinity: return number.negative ? "-Inf" : " Inf";
    case WrittenDigits::Kind::Finite: break;
    }
    if (number.count == 0)
        return " 0";

    // Room for a sign, 16 digits, a point and the zeros after it in the plain range, or for
    // a sign, 16 digits, a point and the exponent; the zeros of a large integer come after.
    char text[48];
    char* out = text;
    const auto append = [&out](const char* from, std::size_t count) {
        std::memcpy(out, from, count);
        out += count;
    };
    const char* mantissa = number.digits.data();
    const int exponent = number.exponent;
    const int length = std::min(number.count, static_cast<int>(number.digits.size()));
    *out++ = number.negative ? '-' : ' ';
    if (exponent >= -4 && exponent <= number.significant - 1) {
        if (exponent >= 0) {
            const int integerDigits = exponent + 1;
            append(mantissa, static_cast<std::size_t>(std::min(integerDigits, length)));
            if (integerDigits > length)  // the zeros the digits stop short of: 1200
                return std::string(text, out).append(static_cast<std::size_t>(integerDigits - length), '0');
            if (integerDigits < length) {
                *out++ = '.';
                append(mantissa + integerDigits, static_cast<std::size_t>(length - integerDigits));
            }
        } else {
            *out++ = '.';
            std::memset(out, '0', static_cast<std::size_t>(-exponent - 1));
            out += -exponent - 1;
            append(mantissa, static_cast<std::size_t>(length));
        }
        return std::string(text, out);
    }

    *out++ = mantissa[0];
    if (length > 1) {
        *out++ = '.';
        append(mantissa + 1, static_cast<std::size_t>(length - 1));
    }
    *out++ = 'E';
    *out++ = exponent < 0 ? '-' : '+';
    const int magnitude = std::abs(exponent);
    if (magnitude < 10)
        *out++ = '0';
    out = std::to_chars(out, text + sizeof text, magnitude).ptr;
    return std::string(text, out);
}

double writtenValue(const WrittenDigits& number)
{
    switch (number.kind) {
    case WrittenDigits::Kind::NaN: return std::numeric_limits<double>::quiet_NaN();
    case WrittenDigits::Kind::Infinity:
        return number.negative ? -std::numeric_limits<double>::infinity() : std::numeric_limits<double>::infinity();
    case WrittenDigits::Kind::Finite: break;
    }
    if (number.count == 0)
        return 0;
    // The digits as a whole number (15 at most) times a power of ten.
    const int count = std::min(number.count, 15);
    std::int64_t whole = 0;
    for (int i = 0; i < count; ++i)
        whole = whole * 10 + (number.digits[static_cast<std::size_t>(i)] - '0');
    const int power = number.exponent - count + 1;
    double value = 0;
    if (const auto exact = exactDecimal(whole, power)) {
        value = *exact;
    } else {
        // "<digits>e<power>": 15 digits, the 'e', a sign and 3 digits at most.
        char text[32];
        char* end = std::to_chars(text, text + 16, whole).ptr;
        *end = 'e';
        end = std::to_chars(end + 1, text + sizeof text, power).ptr;
        std::from_chars(text, end, value);
    }
    return number.negative ? -value : value;
}

std::string writeNumber(float value) { return writeNumber(writtenDigits(value)); }

std::string writeNumber(double value) { return writeNumber(writtenDigits(value)); }

}  // namespace tarnwick::fields
