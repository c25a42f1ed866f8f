#pragma once
// Number boxes of the settings windows: reading a typed number, and the one
// message every window gives for a box whose text holds none.
#include <optional>
#include <string>
#include <string_view>

// The leading number of a text ("." the decimal point; blanks before it are
// skipped), or nothing when the text does not begin with a number.
std::optional<double> LeadingNumber(std::string_view text);

// "<field>: '<text>' is not a number. The value stays <kept>." with an OK
// button and the exclamation icon.
void ReportNotANumber(std::string_view field, std::string_view text, std::string_view kept);
// The same for a number no drawing can hold.
void ReportBeyondTheDrawing(std::string_view field, std::string_view text, std::string_view kept);
