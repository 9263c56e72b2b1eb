/*
 * Converts text to numbers and numbers to print text, with the decimal separator chosen by the
 * caller. Text is first parsed into decimal digits and a power of ten; whole numbers are rounded
 * from those digits, without passing through binary fractions, and floating values are rebuilt
 * from them for the standard library. Failures travel as empty optionals, which the throwing
 * conversions turn into Failure at the end.
 */
#include "forms/numbers.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <optional>
#include <system_error>

#include "forms/failure.h"

namespace forms {
namespace {

// A number as written: (negative ? -1 : 1) x digits x 10^exponent, the digits without
// leading or trailing zeros (none at all for zero).
struct Decimal {
    bool negative = false;
    std::string digits;
    long long exponent = 0;
};

// Exponents beyond this say "far too large" or "far too small" alike.
constexpr long long kExponentLimit = 1000000000;

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// With '.' as separator, "-012.50" collects the digits 1250 with two fraction digits; dropping the
// trailing zero raises the exponent by one, which leaves 125 x 10^-1, negative.
std::optional<Decimal> parse(const std::string& text, char decimal) {
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) return std::nullopt;
    const std::size_t end = text.find_last_not_of(' ') + 1;

    Decimal d;
    std::size_t i = first;
    if (text[i] == '+' || text[i] == '-') d.negative = text[i++] == '-';

    // Counts the zeros that digits leaves out, so "000" is a number while "-" or a lone separator
    // is not.
    std::size_t digitsSeen = 0;
    long long fractionDigits = 0;
    bool point = false;
    for (; i < end; ++i) {
        const char c = text[i];
        if (isDigit(c)) {
            ++digitsSeen;
            if (point) ++fractionDigits;
            // A leading zero is dropped even after the separator, but it has been counted as a
            // fraction digit: "0.05" gives 5 x 10^-2.
            if (!d.digits.empty() || c != '0') d.digits += c;
        } else if (c == decimal && !point) {
            point = true;
        } else {
            break;
        }
    }
    if (digitsSeen == 0) return std::nullopt;

    long long exponent = 0;
    if (i < end && (text[i] == 'E' || text[i] == 'e')) {
        ++i;
        bool negative = false;
        if (i < end && (text[i] == '+' || text[i] == '-')) negative = text[i++] == '-';
        if (i >= end || !isDigit(text[i])) return std::nullopt;
        // Capping at each step keeps the product within range however many exponent digits follow.
        for (; i < end && isDigit(text[i]); ++i) exponent = std::min(exponent * 10 + (text[i] - '0'), kExponentLimit);
        if (negative) exponent = -exponent;
    }
    // Whatever stopped the scan early, such as a second separator or an inner space, is refused
    // here.
    if (i != end) return std::nullopt;

    const std::size_t last = d.digits.find_last_not_of('0');
    if (last != std::string::npos) {
        exponent += static_cast<long long>(d.digits.size() - 1 - last);
        d.digits.resize(last + 1);
    }
    d.exponent = exponent - fractionDigits;
    return d;
}

// The nearest whole number, a half going to the even neighbour; nothing beyond ten
// digits, which is an overflow for every whole-number type.
std::optional<long long> rounded(const Decimal& d) {
    if (d.digits.empty()) return 0;
    const auto size = static_cast<long long>(d.digits.size());
    // The number of digits before the decimal point: 2 for 125 x 10^-1, and -1 for 5 x 10^-2.
    const long long wholeDigits = size + d.exponent;
    // Must come before the loop, which would otherwise overflow magnitude and could run up to
    // about a billion times.
    if (wholeDigits > 10) return std::nullopt;
    long long magnitude = 0;
    // Positions past the stored digits count as zeros, so 5 x 10^3 gives 5000.
    for (long long k = 0; k < wholeDigits; ++k) magnitude = magnitude * 10 + (k < size ? d.digits[k] - '0' : 0);
    if (wholeDigits < size) {
        // The fraction against one half; the digits end in a non-zero digit.
        int versusHalf = -1;
        // Below zero whole digits the value is under one tenth, so it stays below half. Otherwise
        // a 5 is an exact half only as the last digit: 2.5 gives 2, 3.5 gives 4 and 2.51 gives 3.
        if (wholeDigits >= 0) {
            const char next = d.digits[static_cast<std::size_t>(wholeDigits)];
            versusHalf = next < '5' ? -1 : next > '5' ? 1 : (wholeDigits + 1 < size ? 1 : 0);
        }
        if (versusHalf > 0 || (versusHalf == 0 && magnitude % 2 == 1)) ++magnitude;
    }
    return d.negative ? -magnitude : magnitude;
}

std::optional<long long> wholeIn(const std::string& text, char decimal, long long min, long long max) {
    const auto d = parse(text, decimal);
    if (!d) return std::nullopt;
    const auto v = rounded(*d);
    // The range is tested after rounding: for a 16-bit result 32767.4 fits, while 32767.5 becomes
    // 32768 and fails.
    if (!v || *v < min || *v > max) return std::nullopt;
    return v;
}

template <class T>
T orFailure(const std::optional<T>& value, const std::string& text) {
    if (!value) throw Failure("Type mismatch or overflow: \"" + text.substr(0, 40) + "\"");
    return *value;
}

}  // namespace

std::optional<std::int16_t> tryTextToInteger(const std::string& text, char decimal) {
    const auto v = wholeIn(text, decimal, -32768, 32767);
    if (!v) return std::nullopt;
    return static_cast<std::int16_t>(*v);
}

std::optional<std::int32_t> tryTextToLong(const std::string& text, char decimal) {
    const auto v = wholeIn(text, decimal, -2147483648LL, 2147483647LL);
    if (!v) return std::nullopt;
    return static_cast<std::int32_t>(*v);
}

namespace {
template <class T>
std::optional<T> floatingIn(const std::string& text, char decimal) {
    const auto d = parse(text, decimal);
    if (!d) return std::nullopt;
    // Zero has no digits to hand to from_chars, so it is answered here, without a sign even for
    // "-0".
    if (d->digits.empty()) return T(0);
    // Written without a separator because from_chars accepts just '.': "12,5" read with ','
    // becomes "125e-1".
    const std::string plain = d->digits + "e" + std::to_string(d->exponent);
    T v = 0;
    const auto [end, error] = std::from_chars(plain.data(), plain.data() + plain.size(), v);
    // One error code covers both ends, so the place of the leading digit decides: 1e400 gives 1 +
    // 400, an overflow, and 1e-400 gives 1 - 400, a zero.
    if (error == std::errc::result_out_of_range) {
        // Too small to hold is zero; too large is an overflow.
        if (static_cast<long long>(d->digits.size()) + d->exponent > 0) return std::nullopt;
        return T(0);
    }
    if (error != std::errc() || end != plain.data() + plain.size() || !std::isfinite(v)) return std::nullopt;
    return d->negative ? -v : v;
}
}  // namespace

std::optional<float> tryTextToSingle(const std::string& text, char decimal) { return floatingIn<float>(text, decimal); }

std::optional<double> tryTextToDouble(const std::string& text, char decimal) {
    return floatingIn<double>(text, decimal);
}

std::int16_t textToInteger(const std::string& text, char decimal) {
    return orFailure(tryTextToInteger(text, decimal), text);
}

std::int32_t textToLong(const std::string& text, char decimal) { return orFailure(tryTextToLong(text, decimal), text); }

float textToSingle(const std::string& text, char decimal) { return orFailure(tryTextToSingle(text, decimal), text); }

std::string printWhole(std::int32_t value) {
    return (value < 0 ? "" : " ") + std::to_string(value) + " ";
}
std::string printSingle(float value, char decimal) {
    if (!std::isfinite(value)) throw Failure("Overflow");
    // Also catches negative zero, which to_chars would write with a minus sign.
    if (value == 0) return " 0 ";
    char buffer[64];
    // Whole values in plain digits; fractions in the shortest text that reads back.
    const bool whole = std::trunc(value) == value;
    // Fixed format keeps 1e10 as 10000000000. A small fraction may still get an exponent, which
    // the loop below writes with E, as in " 1E-10 ".
    const auto result = whole ? std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed)
                              : std::to_chars(buffer, buffer + sizeof buffer, value);
    if (result.ec != std::errc()) throw Failure("Overflow");
    std::string text(buffer, result.ptr);
    for (char& c : text) {
        if (c == '.') c = decimal;
        if (c == 'e') c = 'E';
    }
    return (value < 0 ? "" : " ") + text + " ";
}

}  // namespace forms
