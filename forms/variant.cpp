#include "forms/variant.h"

#include <cctype>
#include <cmath>
#include <optional>

#include "forms/failure.h"
#include "forms/numbers.h"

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

// Text that is a number, in the run time's invariant form (a '.' for the decimal point);
// blanks around it are ignored.
std::optional<double> numberIn(const std::string& text) { return tryTextToDouble(trimmed(text), '.'); }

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
