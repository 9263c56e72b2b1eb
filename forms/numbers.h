// The run time's conversions between numbers and text: text to whole numbers and to
// single precision in the user's locale, and the print format of a number.
#pragma once
#include <cstdint>
#include <optional>
#include <string>

namespace forms {

// Text to a number. The text is an optional sign, digits with at most one `decimal`
// separator among them, and an optional exponent (E or e, an optional sign, digits);
// spaces around it are ignored. The whole-number conversions round a fraction to the
// nearest whole number, a half to the even neighbour. Text that is no number (an empty
// text included) and values outside the target type throw forms::Failure.
std::int16_t textToInteger(const std::string& text, char decimal);
std::int32_t textToLong(const std::string& text, char decimal);
float textToSingle(const std::string& text, char decimal);
// The same conversions giving nothing where the ones above fail.
std::optional<std::int16_t> tryTextToInteger(const std::string& text, char decimal);
std::optional<std::int32_t> tryTextToLong(const std::string& text, char decimal);
std::optional<float> tryTextToSingle(const std::string& text, char decimal);
std::optional<double> tryTextToDouble(const std::string& text, char decimal);

// The print format: a space before a value that is not negative, or its minus sign,
// then the number and one trailing space. Whole values carry no decimal point; a
// fraction is written with `decimal` in the shortest text that textToSingle reads back
// into the same value. A value that is not finite throws forms::Failure.
std::string printWhole(std::int32_t value);
std::string printSingle(float value, char decimal);

}  // namespace forms
