#include "forms/variant.h"

#include <cctype>
#include <charconv>
#include <cmath>
#include <optional>

#include "forms/failure.h"

namespace forms {
namespace {

std::string trimmed(const std::string& s) {
    const auto first = s.find_first_not_of(" \t");
    if (first == std::string::npos) return {};
    return s.substr(first, s.find_last_not_of(" \t") - first + 1);
}

bool equalsIgnoringCase(const std::string& a, const char* b) {
    std::size_t i = 0;
    for (; i < a.size() && b[i]; ++i)
        if (std::toupper(static_cast<unsigned char>(a[i])) != std::toupper(static_cast<unsigned char>(b[i])))
            return false;
    return i == a.size() && !b[i];
}

// Text that is a decimal number: blanks around it, an optional sign, digits with an
// optional decimal point, and an optional exponent. Anything else is not a number.
std::optional<double> numberIn(const std::string& text) {
    const std::string s = trimmed(text);
    std::size_t i = 0;
    bool negative = false;
    if (i < s.size() && (s[i] == '+' || s[i] == '-')) negative = s[i++] == '-';
    const std::size_t start = i;
    std::size_t digits = 0;
    auto isDigit = [&](std::size_t k) { return k < s.size() && std::isdigit(static_cast<unsigned char>(s[k])); };
    while (isDigit(i)) ++i, ++digits;
    if (i < s.size() && s[i] == '.') {
        ++i;
        while (isDigit(i)) ++i, ++digits;
    }
    if (digits == 0) return std::nullopt;
    if (i < s.size() && (s[i] == 'e' || s[i] == 'E')) {
        std::size_t k = i + 1;
        if (k < s.size() && (s[k] == '+' || s[k] == '-')) ++k;
        if (!isDigit(k)) return std::nullopt;
        while (isDigit(k)) ++k;
        i = k;
    }
    if (i != s.size()) return std::nullopt;

    // from_chars takes no leading '+' and no lone trailing '.', so hand it the digits.
    std::string body = s.substr(start);
    if (body.front() == '.') body.insert(body.begin(), '0');
    double value = 0;
    const auto [end, error] = std::from_chars(body.data(), body.data() + body.size(), value);
    if (error != std::errc() || end != body.data() + body.size()) return std::nullopt;
    if (!std::isfinite(value)) return std::nullopt;
    return negative ? -value : value;
}

// Halves go to the even neighbour.
double roundHalfEven(double x) {
    if (std::fabs(x - std::trunc(x)) == 0.5) return 2.0 * std::round(x / 2.0);
    return std::round(x);
}

}  // namespace

bool Variant::toBool() const {
    switch (kind_) {
    case Kind::Boolean:
        return boolean_;
    case Kind::Number:
        return number_ != 0;
    case Kind::Text: {
        const std::string s = trimmed(text_);
        if (equalsIgnoringCase(s, "True")) return true;
        if (equalsIgnoringCase(s, "False")) return false;
        if (const auto n = numberIn(s)) return *n != 0;
        throw Failure("Type mismatch: \"" + text_ + "\" is not true/false");
    }
    case Kind::Null:
        throw Failure("Invalid use of Null");
    case Kind::Omitted:
        break;
    }
    throw Failure("Type mismatch: no value");
}

std::int32_t Variant::toWhole() const {
    double x = 0;
    switch (kind_) {
    case Kind::Boolean:
        return boolean_ ? -1 : 0;
    case Kind::Number:
        x = number_;
        break;
    case Kind::Text: {
        const auto n = numberIn(text_);
        if (!n) throw Failure("Type mismatch: \"" + text_ + "\" is not a number");
        x = *n;
        break;
    }
    case Kind::Null:
        throw Failure("Invalid use of Null");
    case Kind::Omitted:
        throw Failure("Type mismatch: no value");
    }
    const double r = roundHalfEven(x);
    if (!(r >= -2147483648.0 && r <= 2147483647.0)) throw Failure("Overflow");
    return static_cast<std::int32_t>(r);
}

}  // namespace forms
