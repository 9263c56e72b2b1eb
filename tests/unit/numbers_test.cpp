// The run time's text-to-number conversions and its print format.
#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstring>
#include <limits>
#include <optional>
#include <random>
#include <vector>

#include "forms/failure.h"
#include "forms/numbers.h"

namespace {

using forms::printSingle;
using forms::printWhole;
using forms::textToInteger;
using forms::textToLong;
using forms::textToSingle;

// One text with its expected result in both widths, so a value between the 16-bit and the 32-bit
// limits shows up as nothing beside a number.
struct WholeCase {
    const char* text;
    char decimal;
    std::optional<long> integer;  // 16-bit result, or nothing when it fails
    std::optional<long> whole;    // 32-bit result, or nothing when it fails
};

TEST(Numbers, TextToWholeNumbers) {
    // Rounding comes before the range check. 32767.5 goes to the even 32768, too large for 16
    // bits, while -32768.5 goes to the even -32768 and fits. The long fractions near 2.5 cannot be
    // told from a half in a double, so the digits themselves must decide. The huge exponents do
    // not fit 32 bits: with them 0 stays 0, a tiny value becomes 0 and a large one fails.
    const WholeCase cases[] = {
        {"0", '.', 0, 0},
        {" 1 ", '.', 1, 1},
        {"   700   ", '.', 700, 700},
        {"-30 ", '.', -30, -30},
        {"+5", '.', 5, 5},
        {"007", '.', 7, 7},
        {"-0", '.', 0, 0},
        // Halves go to the even neighbour, other fractions to the nearest.
        {"1.5", '.', 2, 2},
        {"2.5", '.', 2, 2},
        {"3.5", '.', 4, 4},
        {"-2.5", '.', -2, -2},
        {"-3.5", '.', -4, -4},
        {"0.5", '.', 0, 0},
        {".5", '.', 0, 0},
        {"2.5000000000000000000001", '.', 3, 3},
        {"2.4999999999999999999999", '.', 2, 2},
        {"0.0000001", '.', 0, 0},
        {"5.", '.', 5, 5},
        {"1.49", '.', 1, 1},
        {"1.51", '.', 2, 2},
        // The user's decimal separator; the other one is no part of a number then.
        {"2,5", ',', 2, 2},
        {"2,6", ',', 3, 3},
        {"2.6", ',', std::nullopt, std::nullopt},
        {"2,6", '.', std::nullopt, std::nullopt},
        // Exponents.
        {"1E3", '.', 1000, 1000},
        {"1e+3", '.', 1000, 1000},
        {"25e-1", '.', 2, 2},
        {"15E-1", '.', 2, 2},
        {"1e-999999999999", '.', 0, 0},
        {"0e999999999999", '.', 0, 0},
        // Range: 16-bit and 32-bit limits, after rounding.
        {"32767", '.', 32767, 32767},
        {"32767.5", '.', std::nullopt, 32768},
        {"-32768", '.', -32768, -32768},
        {"-32768.5", '.', -32768, -32768},
        {"-32769", '.', std::nullopt, -32769},
        {"2147483647", '.', std::nullopt, 2147483647},
        {"2147483647.5", '.', std::nullopt, std::nullopt},
        {"-2147483648", '.', std::nullopt, -2147483648L},
        {"-2147483648.5", '.', std::nullopt, -2147483648L},
        {"-2147483649", '.', std::nullopt, std::nullopt},
        {"99999999999", '.', std::nullopt, std::nullopt},
        {"1e999999999999", '.', std::nullopt, std::nullopt},
        {"000000000000000000000001", '.', 1, 1},
        // Text that is no number.
        {"", '.', std::nullopt, std::nullopt},
        {"   ", '.', std::nullopt, std::nullopt},
        {"-", '.', std::nullopt, std::nullopt},
        {".", '.', std::nullopt, std::nullopt},
        {"1.2.3", '.', std::nullopt, std::nullopt},
        {"1 2", '.', std::nullopt, std::nullopt},
        {"- 1", '.', std::nullopt, std::nullopt},
        {"--1", '.', std::nullopt, std::nullopt},
        {"1e", '.', std::nullopt, std::nullopt},
        {"1e+", '.', std::nullopt, std::nullopt},
        {"e5", '.', std::nullopt, std::nullopt},
        {"abc", '.', std::nullopt, std::nullopt},
        {"12abc", '.', std::nullopt, std::nullopt},
        {"\t1", '.', std::nullopt, std::nullopt},
        {"1\n", '.', std::nullopt, std::nullopt},
        {"inf", '.', std::nullopt, std::nullopt},
        {"nan", '.', std::nullopt, std::nullopt},
        {"0x10", '.', std::nullopt, std::nullopt},
    };
    for (const WholeCase& c : cases) {
        // Names the text and separator in a failure message, since the cases share the same lines
        // below.
        SCOPED_TRACE(std::string("\"") + c.text + "\" with '" + c.decimal + "'");
        if (c.integer)
            EXPECT_EQ(textToInteger(c.text, c.decimal), *c.integer);
        else
            EXPECT_THROW(textToInteger(c.text, c.decimal), forms::Failure);
        if (c.whole)
            EXPECT_EQ(textToLong(c.text, c.decimal), *c.whole);
        else
            EXPECT_THROW(textToLong(c.text, c.decimal), forms::Failure);
        // The try forms must succeed and fail on the same texts as the throwing ones; their values
        // are not compared here.
        EXPECT_EQ(forms::tryTextToInteger(c.text, c.decimal).has_value(), c.integer.has_value());
        EXPECT_EQ(forms::tryTextToLong(c.text, c.decimal).has_value(), c.whole.has_value());
    }
}

TEST(Numbers, TextToSingle) {
    struct Case {
        const char* text;
        char decimal;
        std::optional<float> value;
    };
    // Too large a value fails, as 3.5E+38 lies above FLT_MAX, but too small a one quietly becomes
    // 0. 16777217 is 2^24 + 1, halfway between two singles, and goes to the even one, 16777216.
    const Case cases[] = {
        {"-30 ", '.', -30.0f},
        {" -360 ", '.', -360.0f},
        {"1234.5", '.', 1234.5f},
        {"1234,5", ',', 1234.5f},
        {"1234.5", ',', std::nullopt},
        {"0.1", '.', 0.1f},
        {"-0.1", '.', -0.1f},
        {"1E+30", '.', 1e30f},
        {"3.4028235E+38", '.', FLT_MAX},
        {"3.5E+38", '.', std::nullopt},
        {"1e39", '.', std::nullopt},
        {"1e-50", '.', 0.0f},
        {"1e-999999999999", '.', 0.0f},
        {"16777217", '.', 16777216.0f},  // rounds to the nearest single
        {"", '.', std::nullopt},
        {"x", '.', std::nullopt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.text + "\"");
        if (c.value)
            EXPECT_EQ(textToSingle(c.text, c.decimal), *c.value);
        else
            EXPECT_THROW(textToSingle(c.text, c.decimal), forms::Failure);
        EXPECT_EQ(forms::tryTextToSingle(c.text, c.decimal).has_value(), c.value.has_value());
    }
}

// A printed number has a minus or a space in front and a space behind. Only the decimal separator
// depends on the locale.
TEST(Numbers, PrintFormat) {
    EXPECT_EQ(printWhole(0), " 0 ");
    EXPECT_EQ(printWhole(1), " 1 ");
    EXPECT_EQ(printWhole(700), " 700 ");
    EXPECT_EQ(printWhole(-1), "-1 ");
    // Written as a subtraction because 2147483648 does not fit an int, and the minus sign would be
    // applied to it afterwards.
    EXPECT_EQ(printWhole(-2147483647 - 1), "-2147483648 ");
    EXPECT_EQ(printSingle(-30, '.'), "-30 ");
    EXPECT_EQ(printSingle(-360, ','), "-360 ");
    EXPECT_EQ(printSingle(0, '.'), " 0 ");
    // Negative zero prints without its sign.
    EXPECT_EQ(printSingle(-0.0f, '.'), " 0 ");
    EXPECT_EQ(printSingle(4764, '.'), " 4764 ");
    EXPECT_EQ(printSingle(-30.5f, '.'), "-30.5 ");
    EXPECT_EQ(printSingle(-30.5f, ','), "-30,5 ");
    EXPECT_EQ(printSingle(0.1f, ','), " 0,1 ");
    // Whole values carry no decimal point, however large.
    EXPECT_EQ(printSingle(1e30f, '.').find('.'), std::string::npos);
    EXPECT_EQ(printSingle(FLT_MAX, '.').find('.'), std::string::npos);
    // Infinity and NaN have no printed form and fail instead; the random test below leaves them
    // out for that reason.
    EXPECT_THROW(printSingle(std::numeric_limits<float>::infinity(), '.'), forms::Failure);
    EXPECT_THROW(printSingle(std::nanf(""), '.'), forms::Failure);
}

// Whatever single is printed reads back into the same single, in either locale.
TEST(Numbers, PrintedSinglesReadBack) {
    // The fixed seed gives the same values on every run, so a failure can be repeated.
    std::mt19937 random(2011);
    // Without limits given, the distribution covers all 32-bit patterns, so very small, very large
    // and negative singles turn up alike.
    std::uniform_int_distribution<std::uint32_t> bits;
    // Picked by hand for the edges: fractions without an exact form, the largest and the smallest
    // normal single, and one below the normal range (-7.5e-45).
    std::vector<float> values{1.0f / 3, -1.0f / 3, 1e-30f, -7.5e-45f, FLT_MAX, -FLT_MAX, FLT_MIN, 12.3456789f};
    for (int i = 0; i < 20000; ++i) {
        std::uint32_t b = bits(random);
        float f;
        // Takes the bits over unchanged; a cast would convert the number instead.
        std::memcpy(&f, &b, sizeof f);
        if (std::isfinite(f)) values.push_back(f);
        // Gives twelfths from -20000 / 12 to 19999 / 12. The remainder is made an int before the
        // subtraction, as an unsigned one would wrap around below 20000.
        values.push_back(static_cast<float>(static_cast<int>(b % 40000) - 20000) / 12.0f);  // twips at 12 per pixel
    }
    for (float v : values)
        for (char decimal : {'.', ','}) {
            const std::string text = printSingle(v, decimal);
            // Stops at the first mismatch, so one fault does not fill the log with thousands of
            // lines. The text goes in with its blanks, which the reading must accept.
            ASSERT_EQ(textToSingle(text, decimal), v) << text;
            ASSERT_EQ(text.back(), ' ');
            // -0.0 is not below 0, so a space is expected for it, in line with the print format
            // above.
            ASSERT_EQ(text.front(), v < 0 ? '-' : ' ');
        }
}

}  // namespace
