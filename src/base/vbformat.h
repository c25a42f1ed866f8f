#pragma once
// Format: numbers written through a pattern, as the VB runtime writes them.
//
// Pattern characters: "0" a digit always written, "#" a digit written only
// when significant, "." the decimal point (written even when no decimals
// follow), "," between digit placeholders groups thousands and right before
// the point (or the end) divides by 1000, "%" multiplies by 100 and is
// written, "E+"/"E-"/"e+"/"e-" after digit placeholders give scientific form,
// "\" writes the next character and "..." writes the quoted text; every other
// character is written as it stands. Up to four sections separated by ";":
// positive, negative, zero, (null, unused); a missing or empty section takes
// the first one, and a negative number written through the first section
// gets a leading "-". A pattern may also be one of the named formats
// "General Number", "Fixed", "Standard", "Percent", "Scientific",
// "Yes/No", "True/False", "On/Off"; an empty pattern gives the general text.
//
// The number is first taken to its decimal digits (15 significant digits for
// a Double, 7 for a Single, all for a whole number), then rounded to the
// pattern's decimals with halves away from zero: Format(2.5, "0") is "3",
// Format(-2.5, "0") is "-3", Format(2.675, "0.00") is "2.68". A negative
// number that rounds to zero keeps its sign (Format(-0.001, "0.00") is
// "-0.00"), as the runtime writes it.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

std::string Format(double value, std::string_view pattern = {});
std::string Format(float value, std::string_view pattern = {});
std::string Format(int32_t value, std::string_view pattern = {});
std::string Format(int64_t value, std::string_view pattern = {});

// A text that reads as a number (IsNumeric) is formatted as that Double;
// any other text, and any text with an empty pattern, is returned unchanged.
std::string Format(std::string_view text, std::string_view pattern = {});
inline std::string Format(const char* text, std::string_view pattern = {}) {
    return Format(std::string_view(text), pattern);
}
inline std::string Format(const std::string& text, std::string_view pattern = {}) {
    return Format(std::string_view(text), pattern);
}

}  // namespace vb
