#pragma once
// Small text and unit helpers shared by the windows: lengths in feet and
// inches, millimetres to inches, menu-caption and text clean-up, hexadecimal
// text for web links, and the Windows version name.
#include <cstdint>
#include <string>
#include <string_view>

// World units per foot (12); the design file stores it under "Mult".
extern int16_t UnitsPerFoot;

// Reads a length typed in feet and inches into inches. A text with neither a
// foot mark (') nor an inch mark (") is a number of feet. Otherwise the
// number before the foot mark is feet (fractions kept: 5.5' is 66 inches)
// and the number from after the foot mark (or from the start) up to the inch
// mark is inches; a missing mark gives 0 for its part. A minus sign before
// the feet makes the whole length negative (-1' 6" is -18), so that every
// text FormatFeetInches writes reads back to its length. Always returns 0; a
// length beyond the Single range raises error 6.
int16_t ParseFeetInches(std::string_view text, float& length);

// A length in world units as feet and inches: whole feet formatted
// "#####0'", a blank, the remaining inches formatted "#0.###" without a
// trailing point, and an inch mark: 126.5 gives 10' 6.5". A length between
// -1 foot and 0 keeps its sign on the feet ("-0' 6""), and inches that round
// up to a whole foot carry into the feet (1' 0", never 0' 12").
std::string FormatFeetInches(float length);

// A length in inches as feet, whole inches and hundredths: 13.25 gives
// 1' 1.25". A negative length is written as its size with one leading minus
// sign (-13.25 gives -1' 1.25"), and a fraction that rounds to a whole inch
// carries into the inches.
std::string FormatSignedFeetInches(float length);

// Converts millimetres to inches in place, rounded to hundredths (halves to
// even); with `quarter` non-zero the fraction is then taken to a quarter inch
// (up from 13 hundredths over a quarter). 160 mm gives 6.3, or 6.25 with
// quarters. Always returns 0.
int16_t MillimetresToInches(float& value, int16_t quarter);

// Removes the first "&" of a caption ("&&" keeps one "&"). Always returns 0.
int16_t StripAmpersand(std::string& text);

// While the text contains `remove` (letter case ignored), removes its first
// occurrence and trims spaces from both ends. An empty `remove` leaves the
// text as it is. Always returns 0.
int16_t RemoveAllOccurrences(std::string& text, std::string_view remove);

// With a replacement, returns the text with every `find` replaced (exact
// comparison) and leaves `text` unchanged; without one, removes `find` as
// RemoveAllOccurrences does, stores the result in `text` and returns it.
std::string ReplaceOrRemove(std::string& text, std::string_view find, std::string_view replacement);

// The Windows-1252 code of each character in lower-case hexadecimal without
// leading zeros, joined: "A" gives "41", a line feed "a"; a character the
// code page lacks counts as "?" ("3f").
std::string TextToHex(std::string_view text);

// The name of the running Windows version, for the system settings window.
// The program runs on Linux, where there is no Windows version: the result
// is empty. The overload names a given major and minor version number.
std::string GetWindowsVersionName();
std::string GetWindowsVersionName(int32_t major, int32_t minor);
