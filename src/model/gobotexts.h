#pragma once
// The gobo cell texts of reports, exports and the data editor: an instrument's gates and
// rotators (its gobo slots 1 to 4) in one notation.
#include <string>

struct Instrument;

// "Gate1/Gate2[Rotator1/Rotator2]": each pair trimmed of spaces and joined by "/" when both
// are set; the rotators in brackets only when one is set. Empty without gobos.
std::string FormatGoboColumn(const Instrument& unit);
// The rotators alone, "Rotator1/Rotator2", without brackets.
std::string FormatGoboRotators(const Instrument& unit);
