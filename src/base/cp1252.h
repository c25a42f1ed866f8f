#pragma once
// Windows-1252, the code page of the program's legacy files, its ANSI calls
// and of Chr/Asc, and the UTF-8 decoding the text routines share.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

// The Unicode character of a Windows-1252 byte. The five bytes the code page
// leaves undefined (0x81, 0x8D, 0x8F, 0x90, 0x9D) map to the control
// characters of the same number, as Windows maps them.
char32_t Cp1252ToCodePoint(uint8_t byte);

// The Windows-1252 byte of a character, or -1 when the code page has none.
int Cp1252FromCodePoint(char32_t cp);

// Converts Windows-1252 bytes to UTF-8; every byte gives one character.
std::string Cp1252ToUtf8(std::string_view bytes);

// Converts UTF-8 text to Windows-1252 bytes. A character the code page does
// not have, and a byte that is not valid UTF-8, become "?".
std::string Utf8ToCp1252(std::string_view text);

// True when every character of the UTF-8 text has a Windows-1252 byte, so that Utf8ToCp1252
// writes it without a "?" in its place.
bool FitsCp1252(std::string_view text);

// True when the bytes are well-formed UTF-8 throughout.
bool IsValidUtf8(std::string_view bytes);

// Appends the UTF-8 form of a character.
void AppendUtf8(std::string& out, char32_t cp);

// Decodes the character that starts at `pos` and moves `pos` past it. A byte
// that does not start a valid UTF-8 sequence counts as one character of its
// own and decodes as U+FFFD.
char32_t DecodeUtf8(std::string_view text, size_t& pos);

constexpr char32_t kReplacementChar = 0xFFFD;

}  // namespace vb
