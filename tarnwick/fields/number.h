#pragma once
// Numbers as the thread calculator reads them from, and writes them into, its text fields.
#include <optional>
#include <string>
#include <string_view>

namespace tarnwick::fields {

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

}  // namespace tarnwick::fields
