// A value that an optional argument may carry: nothing at all (omitted), Null (no
// valid data), a number, true/false, or text; and its conversions to true/false and
// to a whole number.
#pragma once
#include <cstdint>
#include <string>
#include <utility>

namespace forms {

class Variant {
public:
    enum class Kind { Omitted, Null, Number, Boolean, Text };

    Variant() = default;  // omitted
    Variant(int value) : kind_(Kind::Number), number_(value) {}
    Variant(double value) : kind_(Kind::Number), number_(value) {}
    Variant(bool value) : kind_(Kind::Boolean), boolean_(value) {}
    Variant(std::string value) : kind_(Kind::Text), text_(std::move(value)) {}
    Variant(const char* value) : Variant(std::string(value)) {}
    static Variant Null() {
        Variant v;
        v.kind_ = Kind::Null;
        return v;
    }

    Kind kind() const { return kind_; }
    bool isOmitted() const { return kind_ == Kind::Omitted; }
    bool isNull() const { return kind_ == Kind::Null; }

    // true/false: a number is true when it is not 0; text "True" or "False" (in any
    // letter case) or text that is a number. Null, an omitted value and any other text
    // throw forms::Failure.
    bool toBool() const;

    // A 32-bit whole number, halves rounded to even; true is -1 and false 0; text that
    // is a number converts. Null, an omitted value, any other text and numbers out of
    // range throw forms::Failure.
    std::int32_t toWhole() const;

private:
    Kind kind_ = Kind::Omitted;
    double number_ = 0;
    bool boolean_ = false;
    std::string text_;
};

}  // namespace forms
