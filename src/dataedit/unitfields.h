#pragma once
// The instrument fields as the data editor shows them: the texts and numbers its loaders, its
// write-back and its patch tools share.
#include <cstdint>
#include <string>
#include <string_view>

struct Instrument;
struct FixtureType;

// The fixture type index of an instrument, 0 when its Type holds no number.
int32_t TypeIndexOf(const Instrument& unit);
// Its fixture type, or null when the index names no row of FixtureTypes.
const FixtureType* FixtureOf(const Instrument& unit);
// The trimmed Name of its lighting position, else its Position text as stored.
std::string LocationText(const Instrument& unit);
// A text that is exactly "0" shows as an empty cell.
std::string BlankZero(std::string text);
// The letter of circuit k: "A" for 1 to "L" for 12.
std::string CircuitLetter(int k);
// The leading number of a text rounded half to even into 32 bits, clipped to the range.
int32_t WholeValue(std::string_view text);
// The universe of a row from its text: the leading number rounded half to even.
int32_t UniverseOf(std::string_view text);
