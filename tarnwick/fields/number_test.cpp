#include "tarnwick/fields/number.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <bit>
#include <cfloat>
#include <charconv>
#include <chrono>
#include <clocale>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tarnwick::fields {
namespace {

// head, then count copies of fill, then tail: the long texts the bounds are tested on.
std::string padded(std::string_view head, std::size_t count, char fill, std::string_view tail = {})
{
    std::string text(head);
    text.append(count, fill).append(tail);
    return text;
}

constexpr double kInf = std::numeric_limits<double>::infinity();

struct ReadCase {
    const char* text;
    double value;
};

TEST(ReadNumber, TakesTheLongestNumericPrefix)
{
    // text, value
    constexpr ReadCase cases[] = {
        {"12", 12},
        {"12abc", 12},
        {"1.2.3", 1.2},
        {"1e", 1},
        {"1e+", 1},
        {"1E3", 1000},
        {"1e-3", 0.001},
        {"-3.5e2x", -350},
        {"+5", 5},
        {".5", 0.5},
        {"5.", 5},
        {"-.25", -0.25},
        {"007", 7},
        {"2.675", 2.675},
        {"0.1", 0.1},
        {"1.5e1.5", 15},
        {"-", 0},
        {"+", 0},
        {".", 0},
        {"-.", 0},
        {"e5", 0},
        {".e5", 0},
        {"--3", 0},
        {"abc", 0},
        {"", 0},
        {"1,5", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, IgnoresBlanksTabsAndLineBreaksAnywhere)
{
    // text, value
    constexpr ReadCase cases[] = {
        {"1 2", 12},
        {"  40  ", 40},
        {"\t7\n", 7},
        {"- 3 . 5 e 2", -350},
        {"1\r\n2", 12},
        {" & H 1F", 31},
        {"   ", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, ReadsHexAndOctalAsUnsignedIntegers)
{
    // text, value
    constexpr ReadCase cases[] = {
        {"&H1F", 31},
        {"&h1f", 31},
        {"&HFFFF", 65535},
        {"&HFFFFFFFF", 4294967295.0},
        {"&H10G", 16},
        {"&H", 0},
        {"&o17", 15},
        {"&O17", 15},
        {"&O78", 7},
        {"&O", 0},
        {"&17", 0},
        {"&", 0},
        {"-&H10", 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
}

TEST(ReadNumber, ReadsTooLargeAsInfinityAndTooSmallAsZero)
{
    // text, value
    constexpr ReadCase cases[] = {
        {"1e400", kInf},
        {"-1e400", -kInf},
        {"1e309", kInf},
        {"1.7976931348623157e308", DBL_MAX},
        {"1e999999999", kInf},
        {"1e99999999999999999999999999", kInf},
        {"1e-400", 0},
        {"1e-999999999", 0},
        {"4.9406564584124654e-324", std::numeric_limits<double>::denorm_min()},
        {"1e39", 1e39},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(readNumber(c.text), c.value);
    }
    EXPECT_TRUE(std::isinf(readNumber(padded("&H", 300, 'F'))));
}

TEST(ReadNumber, StaysExactAndQuickOnHugeTexts)
{
    const auto start = std::chrono::steady_clock::now();
    const std::string megabyte(1 << 20, '7');
    EXPECT_EQ(readNumber(megabyte), kInf);
    EXPECT_EQ(readNumber(padded(".", 1 << 20, '0', "1")), 0);
    // The point's position and the exponent cancel exactly, however long the digits run.
    EXPECT_EQ(readNumber(padded("1", 200000, '0', "e-200000")), 1);
    EXPECT_EQ(readNumber(padded("0.", 200000, '0', "25e200001")), 2.5);
    // Digits far past a double's precision still decide a tie: 2^53 + 1 + a tiny bit rounds up.
    EXPECT_EQ(readNumber(padded("9007199254740993.", 5000, '0', "1")),
              9007199254740994.0);
    EXPECT_EQ(readNumber("9007199254740993"), 9007199254740992.0);
    EXPECT_EQ(readNumber(padded("1e", 1 << 20, '9')), kInf);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
}

TEST(ReadNumber, PointIsTheSeparatorWhateverTheLocale)
{
    const char* commaLocales[] = {"de_DE.UTF-8", "de_DE.utf8", "de_DE", "fr_FR.UTF-8", "ru_RU.UTF-8"};
    const char* chosen = nullptr;
    for (const char* name : commaLocales)
        if (std::setlocale(LC_ALL, name)) {
            chosen = name;
            break;
        }
    if (!chosen)
        GTEST_SKIP() << "no locale with a decimal comma installed";
    const bool comma = *std::localeconv()->decimal_point == ',';
    EXPECT_EQ(readNumber("1.5"), 1.5);
    EXPECT_EQ(readNumber("1,5"), 1);
    EXPECT_EQ(writeNumber(0.5), " .5");
    EXPECT_EQ(writeNumber(1234.5f), " 1234.5");
    std::setlocale(LC_ALL, "C");
    EXPECT_TRUE(comma) << chosen;
}

TEST(ToSingle, RoundsToNearestAndRefusesOverflow)
{
    constexpr double flt = FLT_MAX;
    constexpr double halfway = 0x1.ffffffp127;  // FLT_MAX plus half its last step
    EXPECT_EQ(toSingle(0.1), 0.1f);
    EXPECT_EQ(toSingle(2.675), 2.675f);
    EXPECT_EQ(toSingle(-7.0), -7.0f);
    EXPECT_EQ(toSingle(1e-50), 0.0f);
    EXPECT_EQ(toSingle(flt), FLT_MAX);
    EXPECT_EQ(toSingle(-flt), -FLT_MAX);
    EXPECT_EQ(toSingle(3.4028235e38), FLT_MAX);
    EXPECT_EQ(toSingle(std::nextafter(halfway, 0.0)), FLT_MAX);
    EXPECT_EQ(toSingle(halfway), std::nullopt);
    EXPECT_EQ(toSingle(-halfway), std::nullopt);
    EXPECT_EQ(toSingle(1e39), std::nullopt);
    EXPECT_EQ(toSingle(-1e39), std::nullopt);
    EXPECT_EQ(toSingle(DBL_MAX), std::nullopt);
    EXPECT_EQ(toSingle(kInf), std::nullopt);
    EXPECT_EQ(toSingle(-kInf), std::nullopt);
    EXPECT_EQ(toSingle(std::numeric_limits<double>::quiet_NaN()), std::nullopt);
    const auto negativeZero = toSingle(-0.0);
    ASSERT_TRUE(negativeZero);
    EXPECT_TRUE(std::signbit(*negativeZero));
}

struct SingleCase {
    float value;
    const char* text;
};

TEST(WriteNumber, SingleHasSevenSignificantDigits)
{
    // value, text
    const SingleCase cases[] = {
        {2.675f, " 2.675"},  // exactly 2.6749999523...
        {0.655f, " .655"},
        {0.5f, " .5"},
        {-0.5f, "-.5"},
        {12.5f, " 12.5"},
        {40.0f, " 40"},
        {1234567.0f, " 1234567"},
        {9999999.0f, " 9999999"},
        {12345678.0f, " 1.234568E+07"},
        {10000000.0f, " 1E+07"},
        {0.0001f, " .0001"},
        {0.00012345678f, " .0001234568"},
        {0.00001f, " 1E-05"},
        {-2.5e20f, "-2.5E+20"},
        {FLT_MAX, " 3.402823E+38"},
        {1.5e-30f, " 1.5E-30"},
        {0.1f, " .1"},
        {1.0f / 3.0f, " .3333333"},
        {2.0f / 3.0f, " .6666667"},
        {-36.5f, "-36.5"},
        {0.0f, " 0"},
        {-0.0f, " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeNumber(c.value), c.text);
    }
}

struct DoubleCase {
    double value;
    const char* text;
};

TEST(WriteNumber, DoubleHasFifteenSignificantDigits)
{
    // value, text
    const DoubleCase cases[] = {
        {3.626, " 3.626"},
        {0.1 + 0.2, " .3"},
        {1.0 / 3.0, " .333333333333333"},
        {-2.0 / 3.0, "-.666666666666667"},
        {25.4, " 25.4"},
        {999999999999999.0, " 999999999999999"},
        {1e15, " 1E+15"},
        {123456789012345678.0, " 1.23456789012346E+17"},
        {9999999999999999.0, " 1E+16"},
        {0.0001, " .0001"},
        {0.00001, " 1E-05"},
        {-1.5e-7, "-1.5E-07"},
        {1e-100, " 1E-100"},
        {1e300, " 1E+300"},
        {DBL_MAX, " 1.79769313486232E+308"},
        {std::numeric_limits<double>::denorm_min(), " 4.94065645841247E-324"},
        {0.0, " 0"},
        {-0.0, " 0"},
        {-0.0 * 3.5, " 0"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(writeNumber(c.value), c.text);
    }
}

TEST(WriteNumber, NonFiniteValuesGetAReadableText)
{
    EXPECT_EQ(writeNumber(kInf), " Inf");
    EXPECT_EQ(writeNumber(-kInf), "-Inf");
    EXPECT_EQ(writeNumber(std::numeric_limits<double>::quiet_NaN()), " NaN");
    EXPECT_EQ(writeNumber(std::numeric_limits<float>::infinity()), " Inf");
    // They read back as nothing, so a field showing one never feeds a calculation.
    EXPECT_EQ(readNumber(writeNumber(kInf)), 0);
}

TEST(WriteNumber, ReadsBackToTheRoundedValue)
{
    const double values[] = {3.626, -0.0325, 12345.678901234, 1e-5, 6.02214076e23, 0.655};
    for (double v : values) {
        SCOPED_TRACE(v);
        const std::string text = writeNumber(v);
        EXPECT_EQ(writeNumber(readNumber(text)), text);
        EXPECT_NEAR(readNumber(text), v, std::fabs(v) * 1e-14);
    }
}

struct DigitsCase {
    double value;
    bool single;
    const char* digits;
    int exponent;
    bool negative;
};

TEST(WrittenDigits, AreTheRoundedSignificantDigitsAndTheFirstOnesPower)
{
    // value, Single?, digits, power of ten of the first, negative?
    const DigitsCase cases[] = {
        {2.5, true, "25", 0, false},
        {-0.0325, true, "325", -2, true},
        {12345678, true, "1234568", 7, false},
        {9999999.5, true, "1", 7, false},  // rounds up into the next decade
        {40, true, "4", 1, false},
        {1.5e-30, true, "15", -30, false},
        {0.1 + 0.2, false, "3", -1, false},
        {-2.0 / 3.0, false, "666666666666667", -1, true},
        {1e300, false, "1", 300, false},
        {0.0, true, "", 0, false},
        {-0.0, false, "", 0, false},  // written " 0": no sign
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.value);
        const WrittenDigits d = c.single ? writtenDigits(static_cast<float>(c.value)) : writtenDigits(c.value);
        EXPECT_EQ(d.kind, WrittenDigits::Kind::Finite);
        EXPECT_EQ(std::string_view(d.digits.data(), static_cast<std::size_t>(d.count)), c.digits);
        EXPECT_EQ(d.exponent, c.exponent);
        EXPECT_EQ(d.negative, c.negative);
        EXPECT_EQ(d.significant, c.single ? 7 : 15);
    }
    EXPECT_EQ(writtenDigits(std::numeric_limits<double>::quiet_NaN()).kind, WrittenDigits::Kind::NaN);
    const WrittenDigits minusInfinity = writtenDigits(-std::numeric_limits<float>::infinity());
    EXPECT_EQ(minusInfinity.kind, WrittenDigits::Kind::Infinity);
    EXPECT_TRUE(minusInfinity.negative);
}

// The C library's "%.6e": the exact value rounded to 7 digits, halves to even.
std::string libraryDigits(float value)
{
    char text[32];
    std::snprintf(text, sizeof text, "%.6e", double(std::fabs(value)));
    return text;
}

std::string digitsAsLibrary(const WrittenDigits& d)
{
    std::string mantissa(d.digits.data(), static_cast<std::size_t>(d.count));
    mantissa.resize(7, '0');
    char text[32];
    std::snprintf(text, sizeof text, "%c.%se%c%02d", mantissa[0], mantissa.c_str() + 1,
                  d.exponent < 0 ? '-' : '+', std::abs(d.exponent));
    return text;
}

TEST(WrittenDigits, SinglesRoundTheirExactValueHalvesToEven)
{
    std::vector<float> values;
    // Exact halves at the eighth digit: odd integers from 10^7 to 2^24 ending in 5, and
    // halves from 10^6 to 2^23; on each side the neighbours.
    for (std::uint32_t i = 10'000'005; i < 16'777'216; i += 9'990)
        values.insert(values.end(), {float(i), float(i + 10)});
    for (std::uint32_t i = 1'000'000; i < 8'388'608; i += 999)
        values.insert(values.end(), {float(i) + 0.5f, float(i + 1) + 0.5f});
    for (std::size_t i = 0, n = values.size(); i < n; ++i)
        values.insert(values.end(), {std::nextafter(values[i], 0.0f), std::nextafter(values[i], 1e30f)});
    // Every 16411th Single of either sign, denormals and the largest included.
    for (std::uint64_t bits = 0; bits < 0xFF800000u; bits += 16411)
        values.push_back(std::bit_cast<float>(static_cast<std::uint32_t>(bits)));
    for (const float v : values) {
        if (v == 0 || !std::isfinite(v))
            continue;
        const WrittenDigits d = writtenDigits(v);
        ASSERT_EQ(digitsAsLibrary(d), libraryDigits(v)) << std::hexfloat << v;
        ASSERT_EQ(d.negative, v < 0);
    }
}


// The figure of written digits is what reading their text gives, bit for bit: over every
// 16411th Single and a spread of doubles of either sign (past 10^22 and below 10^-22 too,
// where no power of ten is exact), zeros and the non-finite ones.
TEST(WrittenValue, IsTheValueOfTheWrittenText)
{
    const auto textValue = [](const std::string& text) {
        std::string_view number = text;
        while (!number.empty() && (number.front() == ' ' || number.front() == '+'))
            number.remove_prefix(1);
        double value = 0;
        std::from_chars(number.data(), number.data() + number.size(), value);
        return value;
    };
    const auto expectSame = [&](const WrittenDigits& d) {
        const std::string text = writeNumber(d);
        const double value = writtenValue(d);
        if (std::isnan(textValue(text)))
            EXPECT_TRUE(std::isnan(value)) << text;
        else
            ASSERT_EQ(std::bit_cast<std::uint64_t>(value), std::bit_cast<std::uint64_t>(textValue(text))) << text;
    };
    for (std::uint64_t bits = 0; bits < 0xFF800001u; bits += 16411)
        expectSame(writtenDigits(std::bit_cast<float>(static_cast<std::uint32_t>(bits))));
    for (std::uint64_t bits = 0; bits < 0xFFF0000000000001u; bits += 0x0000F7A3B1C2D3E5u)
        expectSame(writtenDigits(std::bit_cast<double>(bits)));
    const double edges[] = {0.0, -0.0, 2.675, -0.0325, 1e22, 1e23, 1e-22, 1e-23, 36.5, INFINITY, -INFINITY, NAN};
    for (const double v : edges) {
        expectSame(writtenDigits(v));
        expectSame(writtenDigits(static_cast<float>(v)));
    }
}

// The reading of plain decimals without a conversion (up to 15 digits, a power of ten up to
// 10^22) against the C library, over the texts a field or a batch cell holds and the edges of
// that shortcut.
TEST(ReadNumber, ShortDecimalsAgreeWithTheLibraryToTheLastBit)
{
    std::vector<std::string> texts = {"1.75", "0.0325", ".5", "12345678901234.5", "999999999999999",
                                      "9999999999999999", "1e22", "1e23", "123456789012345e-22",
                                      "123456789012345e-23", "0.000001", "4.35", "0.1", "7.000000000000001",
                                      "1.7976931348623157e308", "2.2250738585072014e-308", "5e-324"};
    // Every decimal of 1 to 4 digits with the point anywhere, and a sweep of longer ones.
    for (int n = 0; n < 10000; ++n)
        for (int point = 0; point <= 4; ++point) {
            std::string text = std::to_string(n);
            text.insert(text.size() - std::min<std::size_t>(text.size(), point), ".");
            texts.push_back(text);
        }
    for (std::uint64_t n = 1; n < 1'000'000'000'000'000; n = n * 7 + 3)
        for (int exponent = -25; exponent <= 25; exponent += 5)
            texts.push_back(std::to_string(n) + "e" + std::to_string(exponent));
    for (const std::string& text : texts) {
        const double expected = std::strtod(text.c_str(), nullptr);
        ASSERT_EQ(std::bit_cast<std::uint64_t>(readNumber(text)), std::bit_cast<std::uint64_t>(expected)) << text;
        ASSERT_EQ(std::bit_cast<std::uint64_t>(readNumber("-" + text)), std::bit_cast<std::uint64_t>(-expected))
            << text;
    }
}

// The C library's "%.14e": the exact value rounded to 15 digits, halves to even.
std::string libraryDigits(double value)
{
    char text[40];
    std::snprintf(text, sizeof text, "%.14e", std::fabs(value));
    return text;
}

std::string digitsAsLibrary15(const WrittenDigits& d)
{
    std::string mantissa(d.digits.data(), static_cast<std::size_t>(d.count));
    mantissa.resize(15, '0');
    char text[40];
    std::snprintf(text, sizeof text, "%c.%se%c%02d", mantissa[0], mantissa.c_str() + 1, d.exponent < 0 ? '-' : '+',
                  std::abs(d.exponent));
    return text;
}

TEST(WrittenDigits, DoublesRoundTheirExactValueHalvesToEven)
{
    std::vector<double> values = {0.1 + 0.2, 2.0 / 3.0, 1e15, 1e15 - 1, 999999999999999.5, 99999999999999.95,
                                  1e-13, 1e33, 1.5e-300, 1.7976931348623157e308, 4.9e-324};
    // Exact halves at the sixteenth digit (a 15-digit whole number and a half), the same
    // mantissas scaled by powers of two, and the neighbours of each.
    for (std::uint64_t i = 100'000'000'000'000; i < 1'000'000'000'000'000; i += 12'345'678'901'234)
        for (int scale = -40; scale <= 40; scale += 8)
            values.push_back(std::ldexp(static_cast<double>(2 * i + 1), scale) / 2);
    for (std::size_t i = 0, n = values.size(); i < n; ++i)
        values.insert(values.end(), {std::nextafter(values[i], 0.0), std::nextafter(values[i], 1e308)});
    // Every 2^46 + 12345th double of either sign, subnormals and the largest included.
    for (std::uint64_t bits = 0; bits < 0xFFF0000000000000u; bits += (std::uint64_t{1} << 46) + 12345)
        values.push_back(std::bit_cast<double>(bits));
    for (const double v : values) {
        if (v == 0 || !std::isfinite(v))
            continue;
        const WrittenDigits d = writtenDigits(v);
        ASSERT_EQ(digitsAsLibrary15(d), libraryDigits(v)) << std::hexfloat << v;
        ASSERT_EQ(d.negative, v < 0);
    }
}

TEST(RoundScaled, RoundsTheExactValueHalvesToEvenLikeTheLibrary)
{
    struct Case {
        double magnitude;
        int decimals;
        std::optional<std::uint64_t> units;
    };
    // magnitude, decimals, units of the last decimal
    const Case cases[] = {
        {0.125, 2, 12},      // an exact half: to the even 12
        {0.375, 2, 38},      // to the even 38
        {2.675, 2, 267},     // 2.67499999... in binary
        {1.0005, 3, 1000},   // 1.000499999...
        {0.0, 3, 0},
        {12.5, 0, 12},
        {13.5, 0, 14},
        {1e19, -1, 1'000'000'000'000'000'000},
        {1.8446744073709552e19, 0, std::nullopt},  // 2^64
        {1.0, 28, std::nullopt},
        {-1.0, 2, std::nullopt},
        {std::numeric_limits<double>::infinity(), 2, std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.magnitude);
        EXPECT_EQ(roundScaled(c.magnitude, c.decimals), c.units);
    }
    // Against the library's fixed conversion, over the figures a thread gives.
    for (double v = 0.0001; v < 2000; v = v * 1.0137 + 0.00011)
        for (int decimals = 0; decimals <= 6; ++decimals) {
            char text[64];
            std::snprintf(text, sizeof text, "%.*f", decimals, v);
            std::string digits(text);
            digits.erase(std::remove(digits.begin(), digits.end(), '.'), digits.end());
            ASSERT_EQ(roundScaled(v, decimals), std::stoull(digits)) << v << " " << decimals;
        }
}

}  // namespace
}  // namespace tarnwick::fields
