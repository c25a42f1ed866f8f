#pragma once
// Identifier texts that link a line item or a graphic-symbol primitive to its
// polyline points (lineID).
#include <array>
#include <cstdint>
#include <string>

// A new identifier text: 32 upper-case hexadecimal digits, the registry form
// of a random (version 4) GUID without braces or hyphens. Every call gives a
// new text; the bytes come from the system's random source (std::random_device),
// or, should that be unavailable, from a generator seeded with the time, the
// process and a call counter, so the text is never empty.
std::string NewGuidString();

// The identifier text of 16 bytes in registry order: the first 32-bit part as
// 8 digits, the two 16-bit parts as 4 digits each, then the eight last bytes
// as 2 digits each (bytes[0] is the most significant byte of the first part).
std::string GuidTextFromBytes(const std::array<uint8_t, 16>& bytes);
