/*
 * Maps single characters between Windows-1252 bytes, code points and UTF-8, and builds the
 * whole-string conversions and checks as loops over those steps. The decoder moves its position by
 * at least one byte per call, which is what ends the loops. Malformed input raises no error; it
 * travels on as U+FFFD.
 */
#include "base/cp1252.h"

namespace vb {

namespace {

// Characters of bytes 0x80 to 0x9F; the rest of the code page equals Latin-1.
constexpr char16_t kHighControls[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80-87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88-8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90-97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98-9F
};

}  // namespace

char32_t Cp1252ToCodePoint(uint8_t byte) {
    if (byte >= 0x80 && byte <= 0x9F) return kHighControls[byte - 0x80];
    return byte;
}

// U+20AC is found at index 0 and gives 0x80, and U+0081 gives 0x81, but U+0080 is in neither the
// direct ranges nor the table and gives -1.
int Cp1252FromCodePoint(char32_t cp) {
    if (cp < 0x80 || (cp >= 0xA0 && cp <= 0xFF)) return static_cast<int>(cp);
    for (int i = 0; i < 32; ++i)
        if (kHighControls[i] == cp) return 0x80 + i;
    return -1;
}

void AppendUtf8(std::string& out, char32_t cp) {
    // Surrogates and values above 0x10FFFF have no UTF-8 form; replacing them first keeps the
    // output well-formed.
    if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) cp = kReplacementChar;
    if (cp < 0x80) {
        out.push_back(static_cast<char>(cp));
    } else if (cp < 0x800) {
        out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else if (cp < 0x10000) {
        out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    } else {
        out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
        out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
    }
}

// The lead byte is read unchecked, so pos must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos) {
    const auto byte = [&](size_t i) { return static_cast<uint8_t>(text[i]); };
    const uint8_t b0 = byte(pos);
    if (b0 < 0x80) {
        ++pos;
        return b0;
    }
    int extra;
    char32_t cp;
    char32_t minimum;
    // 0xC0 and 0xC1 could only start overlong forms, so they end in the replacement branch.
    if (b0 >= 0xC2 && b0 <= 0xDF) {
        extra = 1, cp = b0 & 0x1F, minimum = 0x80;
    } else if (b0 >= 0xE0 && b0 <= 0xEF) {
        extra = 2, cp = b0 & 0x0F, minimum = 0x800;
    } else if (b0 >= 0xF0 && b0 <= 0xF4) {
        extra = 3, cp = b0 & 0x07, minimum = 0x10000;
    } else {
        ++pos;
        return kReplacementChar;
    }
    // pos + extra is the index of the last byte needed, so this catches a sequence cut off by the
    // end.
    if (pos + extra >= text.size()) {
        ++pos;
        return kReplacementChar;
    }
    for (int i = 1; i <= extra; ++i) {
        const uint8_t b = byte(pos + i);
        // Only the lead byte is consumed, so the byte that broke the sequence is tried as a start
        // next: C3 41 gives U+FFFD, then "A".
        if ((b & 0xC0) != 0x80) {
            ++pos;
            return kReplacementChar;
        }
        cp = (cp << 6) | (b & 0x3F);
    }
    // E0 80 80 assembles to 0, below the minimum 0x800, and is refused as overlong; F4 90 80 80
    // gives 0x110000.
    if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
        ++pos;
        return kReplacementChar;
    }
    pos += extra + 1;
    return cp;
}

std::string Cp1252ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size());
    for (char c : bytes) AppendUtf8(out, Cp1252ToCodePoint(static_cast<uint8_t>(c)));
    return out;
}

std::string Utf8ToCp1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        // A stray byte decodes as U+FFFD, which the code page lacks too.
        const char32_t cp = DecodeUtf8(text, pos);
        const int code = Cp1252FromCodePoint(cp);
        out.push_back(code < 0 ? '?' : static_cast<char>(code));
    }
    return out;
}

// Empty text fits; a malformed byte does not, as U+FFFD has no table entry.
bool FitsCp1252(std::string_view text) {
    size_t pos = 0;
    while (pos < text.size())
        if (Cp1252FromCodePoint(DecodeUtf8(text, pos)) < 0) return false;
    return true;
}

bool IsValidUtf8(std::string_view bytes) {
    size_t pos = 0;
    while (pos < bytes.size()) {
        const size_t start = pos;
        // A stray byte decodes as U+FFFD on its own; a real U+FFFD takes three bytes.
        if (DecodeUtf8(bytes, pos) == kReplacementChar && pos - start == 1) return false;
    }
    return true;
}

}  // namespace vb
