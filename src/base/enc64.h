#pragma once
// Base64 text of files and byte arrays, and the splitting of such text into
// lines. The text is the standard Base64 alphabet ("A"-"Z", "a"-"z", "0"-"9",
// "+", "/") with "=" padding, broken by a carriage return and line feed after
// every 72 characters (also after the last group when the text length is a
// multiple of 72). The project's production image, the Magic Sheet picture,
// the pictures of the equipment exchange file and the downloaded gobo and
// fixture pictures are all carried this way.
#include <cstdint>
#include <string>
#include <vector>

#include "base/vbarray.h"

// Number Base64ToFile answers when the text is not valid Base64 (the decoder's
// own failure number does not fit in 16 bits): 5, "Invalid procedure call or
// argument".
constexpr int16_t kBase64ToFileInvalidText = 5;

// The Base64 text of the file's bytes, followed by one zero byte when
// addZeroByte is non-zero. Failures are raised, never returned as text:
// VbError 53 "File not found" when the file does not exist, 75 "Path/File
// access error" when it cannot be opened (a folder, no permission), 57
// "Device I/O error" when reading fails part-way.
std::string FileToBase64(const std::string& path, int16_t addZeroByte);

// The Base64 text of all the bytes, line-broken as above. An empty array
// gives an empty text.
std::string EncodeBase64(const std::vector<uint8_t>& bytes);

// The bytes of a Base64 text. Carriage returns and line feeds are ignored
// wherever they stand. Raises VbError (number VbError::kObjectError,
// "Input string is not valid Base64.", source "MyDecode") when the length
// without them is not a multiple of 4, when a character is outside the
// alphabet, or when "=" stands anywhere but as one or two final padding
// characters.
std::vector<uint8_t> MyDecode(const std::string& text);

// Decodes the text and writes the bytes as the whole content of the file at
// path. Returns -1 when the file was written. Otherwise returns a failure
// number and leaves no new or half-written file behind (an existing file at
// path is kept as it was): kBase64ToFileInvalidText when the text is not
// valid Base64 (nothing is written), 76 "Path not found" when the folder does
// not exist, 75 "Path/File access error" when the file cannot be created or
// replaced, 61 "Disk full", 57 "Device I/O error" for other write failures.
int16_t Base64ToFile(const std::string& text, const std::string& path);

// Splits the text into lines at carriage returns. A carriage return ends a
// line; a line feed right after it belongs to the line break (a lone line
// feed is kept in the line). The lines go to elements 1 to n of lines, which
// is sized 0 to n with element 0 empty, and n is returned. Every line but the
// last has leading and trailing spaces removed; the last line (after the last
// carriage return, or the whole text when there is none) is kept as it is, so
// a text ending with a line break has an empty last line. Empty lines are
// kept, a text beginning with a carriage return has an empty first line, and
// the result is always at least 1.
int32_t SplitLinesAtCR(const std::string& text, VbArray<std::string>& lines);
