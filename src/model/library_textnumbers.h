#pragma once
// Numbers that the library files keep as text ("refID" of fixture types,
// lamps and gels).
#include <cstdint>
#include <string_view>

#include "model/fieldkeys.h"

// One 32-bit value stored as its decimal text. Reading converts the trimmed
// text as a typed number is converted (a fraction rounds to the nearest
// whole number, halves to even); a text that is no number raises error 13
// and one out of range error 6, so the key is skipped and the value kept.
void TransferNumberAsText(const KeyPass& pass, std::string_view section, std::string_view key,
                          int32_t& value);
