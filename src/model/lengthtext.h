#pragma once
// Lengths as designers type and read them: feet and inches, millimetres to
// inches. Feet are UnitsPerFoot world units.
#include <cstdint>
#include <string>
#include <string_view>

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
