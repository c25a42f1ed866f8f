#pragma once
// Text routines of the VB runtime over UTF-8 texts. Lengths and positions
// count characters (code points), 1-based as in VB; a byte that is not valid
// UTF-8 counts as one character. Arguments out of range raise error 5
// "Invalid procedure call or argument" where VB raises it.
//
// Text comparison (Compare::Text) ignores the case of ASCII and Latin-1
// letters and of the other letters of Windows-1252 (Š, Œ, Ž, Ÿ), the letters
// UCase and LCase change; beyond that it compares character codes, where
// Windows would use its locale's sort order.
#include <cstdint>
#include <string>
#include <string_view>

namespace vb {

enum class Compare { Binary = 0, Text = 1 };

int32_t Len(std::string_view text);

std::string UCase(std::string_view text);
std::string LCase(std::string_view text);

// Remove spaces (character 32 only, as VB does) from the left, right, both.
std::string LTrim(std::string_view text);
std::string RTrim(std::string_view text);
std::string Trim(std::string_view text);

// The first / last `length` characters (all when longer than the text);
// a negative length raises error 5.
std::string Left(std::string_view text, int64_t length);
std::string Right(std::string_view text, int64_t length);

// The characters from position `start` (1-based), to the end or at most
// `length` of them. A start below 1 or a negative length raises error 5; a
// start beyond the end gives "".
std::string Mid(std::string_view text, int64_t start);
std::string Mid(std::string_view text, int64_t start, int64_t length);

// The position of the first `find` in `text` at or after `start`, or 0. A
// start below 1 raises error 5. An empty text gives 0; an empty `find` gives
// `start` unless start is more than one past the end.
int32_t InStr(std::string_view text, std::string_view find, Compare compare = Compare::Binary);
int32_t InStr(int64_t start, std::string_view text, std::string_view find,
              Compare compare = Compare::Binary);

// The position of the last `find` lying wholly within the first `start`
// characters (-1: the whole text), or 0. A start of 0 or below -1 raises
// error 5.
int32_t InStrRev(std::string_view text, std::string_view find, int64_t start = -1,
                 Compare compare = Compare::Binary);

// The text from position `start` on, with `find` replaced by `replacement`
// at most `count` times (-1: all), left to right. A start beyond the end
// gives ""; an empty `find` leaves the text as it is. A start below 1 or a
// count below -1 raises error 5.
std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int64_t start = 1, int64_t count = -1, Compare compare = Compare::Binary);

// -1, 0 or 1 as a sorts before, equal to or after b.
int StrComp(std::string_view a, std::string_view b, Compare compare = Compare::Binary);

// `count` spaces; a negative count raises error 5.
std::string Space(int64_t count);

// `count` copies of the first character of `character` (error 5 when it is
// empty), or of the Windows-1252 character `code` (taken modulo 256).
std::string String(int64_t count, std::string_view character);
std::string String(int64_t count, int32_t code);

// The character of a Windows-1252 code 0 to 255 (error 5 otherwise) and the
// code of the first character of a text (error 5 when it is empty; 63, the
// code of "?", for a character the code page lacks).
std::string Chr(int32_t code);
int32_t Asc(std::string_view text);

// The same for Unicode: ChrW takes -32768 to 65535 (negative values are the
// 16-bit patterns of 32768 to 65535), AscW gives the code point.
std::string ChrW(int32_t code);
int32_t AscW(std::string_view text);

}  // namespace vb
