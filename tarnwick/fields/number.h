#pragma once
// Numbers as the thread calculator reads them from, and writes them into, its text fields.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::fields {

// base^0 to base^(N - 1).
template <class T, std::size_t N>
constexpr std::array<T, N> powersOf(T base)
{
    std::array<T, N> powers{};
    T power = 1;
    for (T& p : powers) {
        p = power;
        power *= base;
    }
    return powers;
}

// 10^0 to 10^19, every power of ten a 64-bit unsigned integer holds.
inline constexpr auto kPowersOf10 = powersOf<std::uint64_t, 20>(10);

// The value of a field's text. Blanks, tabs and line feeds anywhere are ignored; the longest
// numeric prefix counts (sign, digits, one point, exponent; or &H / &O for hex and octal);
// anything else reads 0. The point is the decimal separator whatever the locale.
// A number too large for a double reads as +/-infinity, so the caller can refuse it.
double readNumber(std::string_view text);

// Rounds to the nearest Single. Empty when the value is not finite or too large for a Single:
// such a store is an overflow, never a silent infinity.
std::optional<float> toSingle(double value);

// Plain decimal text of a Single (7 significant digits) or a double (15): a leading blank for
// zero and positive values, "-" for negative ones, no digit before the point below 1 (" .5"),
// no trailing zeros, exponent form (" 1E-05", " 1.234568E+07") outside the plain range.
// Zero, a negative zero included, is " 0".
std::string writeNumber(float value);
std::string writeNumber(double value);

// What writeNumber writes, before it is text: the value rounded to 7 (Single) or 15 (double)
// significant digits from its exact binary value. A display pattern is built from these
// digits directly (formatPattern in pattern.h), so a result is written only once.
struct WrittenDigits {
    enum class Kind : unsigned char { Finite, NaN, Infinity };
    Kind kind = Kind::Finite;
    bool negative = false;    // never for zero: a negative zero is written " 0"
    int significant = 7;      // 7 for a Single, 15 for a double
    int count = 0;            // significant digits kept, trailing zeros dropped; 0 for zero
    int exponent = 0;         // the first digit's power of ten: 1.5 is {'1','5'} and 0
    std::array<char, 16> digits{};  // '1'..'9' first, then '0'..'9'
};
WrittenDigits writtenDigits(float value);
WrittenDigits writtenDigits(double value);
// The same text as writeNumber of the value the digits came from.
std::string writeNumber(const WrittenDigits& number);
// The figure that text says: the double nearest the written digits, as a correctly rounded
// reading of the text gives it; NaN and the infinities as such, zero as +0.
double writtenValue(const WrittenDigits& number);

// magnitude x 10^decimals rounded to a whole number, halves to even, from the exact binary
// value, as the library's fixed and scientific conversions round it. Nothing for a negative or
// non-finite magnitude, a result of 2^64 or more, or decimals outside -19 to 27.
std::optional<std::uint64_t> roundScaled(double magnitude, int decimals);

}  // namespace tarnwick::fields
