#pragma once
// Numbers that the library files keep as text ("refID" of fixture types,
// lamps and gels, "Layer" of a symbol's primitive).
#include <cstdint>
#include <string_view>

#include "model/fieldkeys.h"

// Reads a whole number from text the way the program converts a typed
// number: blanks around it are ignored, an optional sign, digits and an
// optional fraction (rounded to the nearest whole number, halves to the even
// neighbour). False for an empty text, anything else that is no number, and
// a number outside the 32-bit range.
bool ParseWholeNumberText(std::string_view text, int32_t& out);

// One 32-bit value stored as its decimal text. Reading a text that is no
// number raises error 13 (the key is then skipped and the value kept).
void TransferNumberAsText(const KeyPass& pass, std::string_view section, std::string_view key,
                          int32_t& value);
