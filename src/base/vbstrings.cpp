/*
 * Runs the VB text routines over UTF-8 bytes while callers count in characters. Advance turns a
 * character count into a byte offset, and CountChars turns a stretch of bytes back into a
 * character count. Searches pass both texts through Folded and then match bytes; as folding keeps
 * the byte layout, an offset found in the folded copy also fits the original. Positions are
 * 1-based outside and 0-based inside, hence the start - 1 and + 1 steps.
 */
#include "base/vbstrings.h"

#include "base/cp1252.h"
#include "base/vberror.h"

namespace vb {

namespace {

// Byte offset after `count` characters from `pos` (the end when the text is
// shorter).
size_t Advance(std::string_view text, size_t pos, int64_t count) {
    // A count of zero or less leaves pos alone. In "aéb" two characters from 0 end at byte 3,
    // since é takes two bytes.
    while (count > 0 && pos < text.size()) {
        if (static_cast<uint8_t>(text[pos]) < 0x80)
            ++pos;
        else
            DecodeUtf8(text, pos);
        --count;
    }
    return pos;
}

int32_t CountChars(std::string_view text) {
    int32_t n = 0;
    size_t pos = 0;
    while (pos < text.size()) {
        if (static_cast<uint8_t>(text[pos]) < 0x80)
            ++pos;
        else
            DecodeUtf8(text, pos);
        ++n;
    }
    return n;
}

char32_t UpperOf(char32_t c) {
    if (c >= 'a' && c <= 'z') return c - 0x20;
    if (c < 0xE0) return c;
    // 0xF7 is the division sign, which has no capital. é (0xE9) becomes É (0xC9).
    if (c <= 0xFE && c != 0xF7) return c - 0x20;
    // These letters do not lie 0x20 from their capitals, so each pair is listed; LowerOf holds the
    // same pairs reversed.
    switch (c) {
        case 0xFF:
            return 0x178;
        case 0x161:
            return 0x160;
        case 0x153:
            return 0x152;
        case 0x17E:
            return 0x17D;
        default:
            return c;
    }
}

char32_t LowerOf(char32_t c) {
    if (c >= 'A' && c <= 'Z') return c + 0x20;
    if (c < 0xC0) return c;
    if (c <= 0xDE && c != 0xD7) return c + 0x20;
    switch (c) {
        case 0x178:
            return 0xFF;
        case 0x160:
            return 0x161;
        case 0x152:
            return 0x153;
        case 0x17D:
            return 0x17E;
        default:
            return c;
    }
}

// Maps every character; the letters mapped keep their UTF-8 length, so the
// result has the byte layout of the text (positions carry over).
template <class Map>
std::string MapChars(std::string_view text, Map map) {
    std::string out;
    out.reserve(text.size());
    size_t pos = 0;
    while (pos < text.size()) {
        const uint8_t b = static_cast<uint8_t>(text[pos]);
        if (b < 0x80) {
            out.push_back(static_cast<char>(map(b)));
            ++pos;
            continue;
        }
        const size_t start = pos;
        const char32_t c = DecodeUtf8(text, pos);
        const char32_t m = map(c);
        // Copies the source bytes of an unchanged character rather than encoding it anew, so they
        // stay exactly as they were.
        if (m == c)
            out.append(text.substr(start, pos - start));
        else
            AppendUtf8(out, m);
    }
    return out;
}

std::string Folded(std::string_view text, Compare compare) {
    return compare == Compare::Text ? MapChars(text, LowerOf) : std::string(text);
}

}  // namespace

int32_t Len(std::string_view text) {
    return CountChars(text);
}

std::string UCase(std::string_view text) {
    return MapChars(text, UpperOf);
}
std::string LCase(std::string_view text) {
    return MapChars(text, LowerOf);
}

std::string LTrim(std::string_view text) {
    // A byte search is enough, since the space byte cannot occur inside a longer UTF-8 sequence.
    // npos means nothing but spaces, or an empty text.
    const size_t b = text.find_first_not_of(' ');
    return b == std::string_view::npos ? std::string() : std::string(text.substr(b));
}

std::string RTrim(std::string_view text) {
    const size_t e = text.find_last_not_of(' ');
    return e == std::string_view::npos ? std::string() : std::string(text.substr(0, e + 1));
}

std::string Trim(std::string_view text) {
    return LTrim(RTrim(text));
}

std::string Left(std::string_view text, int64_t length) {
    if (length < 0) throw VbError::InvalidProcedureCall();
    return std::string(text.substr(0, Advance(text, 0, length)));
}

std::string Right(std::string_view text, int64_t length) {
    if (length < 0) throw VbError::InvalidProcedureCall();
    const int64_t total = CountChars(text);
    // Returning here keeps total - length positive. Right("aéb", 2) skips 3 - 2 = 1 character.
    if (length >= total) return std::string(text);
    return std::string(text.substr(Advance(text, 0, total - length)));
}

std::string Mid(std::string_view text, int64_t start) {
    if (start < 1) throw VbError::InvalidProcedureCall();
    // Advance stops at the end of the text, so substr gets a valid offset and a start beyond the
    // end gives "".
    return std::string(text.substr(Advance(text, 0, start - 1)));
}

std::string Mid(std::string_view text, int64_t start, int64_t length) {
    if (start < 1 || length < 0) throw VbError::InvalidProcedureCall();
    const size_t b = Advance(text, 0, start - 1);
    const size_t e = Advance(text, b, length);
    return std::string(text.substr(b, e - b));
}

int32_t InStr(std::string_view text, std::string_view find, Compare compare) {
    return InStr(1, text, find, compare);
}

int32_t InStr(int64_t start, std::string_view text, std::string_view find, Compare compare) {
    if (start < 1) throw VbError::InvalidProcedureCall();
    const int32_t length = CountChars(text);
    // start may stand one past the end, so InStr(4, "abc", "") gives 4 and a start of 5 gives 0.
    if (length == 0 || start - 1 > length) return 0;
    if (find.empty()) return static_cast<int32_t>(start);
    const std::string hay = Folded(text, compare);
    const std::string needle = Folded(find, compare);
    const size_t from = Advance(hay, 0, start - 1);
    const size_t at = hay.find(needle, from);
    if (at == std::string::npos) return 0;
    // Turns the byte offset into a position: "a" in "éa" lies at byte 2, after one character, so
    // the result is 2.
    return CountChars(std::string_view(hay).substr(0, at)) + 1;
}

int32_t InStrRev(std::string_view text, std::string_view find, int64_t start, Compare compare) {
    if (start == 0 || start < -1) throw VbError::InvalidProcedureCall();
    const int32_t length = CountChars(text);
    // Must follow the argument check, which lets -1 through as the mark for the whole text.
    if (start == -1) start = length;
    if (start > length || length == 0) return 0;
    if (find.empty()) return static_cast<int32_t>(start);
    const std::string hay = Folded(text, compare);
    const std::string needle = Folded(find, compare);
    // Cutting the text first keeps a match wholly inside: "ab" in "abab" with start 3 searches
    // "aba" and gives 1.
    const std::string_view window = std::string_view(hay).substr(0, Advance(hay, 0, start));
    const size_t at = window.rfind(needle);
    if (at == std::string_view::npos) return 0;
    return CountChars(window.substr(0, at)) + 1;
}

std::string Replace(std::string_view text, std::string_view find, std::string_view replacement,
                    int64_t start, int64_t count, Compare compare) {
    if (start < 1 || count < -1) throw VbError::InvalidProcedureCall();
    const std::string_view rest = text.substr(Advance(text, 0, start - 1));
    if (find.empty() || count == 0) return std::string(rest);
    const std::string hay = Folded(rest, compare);
    const std::string needle = Folded(find, compare);
    std::string out;
    size_t pos = 0;
    for (int64_t done = 0; count < 0 || done < count; ++done) {
        const size_t at = hay.find(needle, pos);
        if (at == std::string::npos) break;
        // Copies from rest, not from hay, so the text between matches keeps its case.
        out.append(rest.substr(pos, at - pos));
        out.append(replacement);
        // Resumes behind the match in the source, so inserted text is not searched again:
        // replacing "a" by "aa" in "aa" gives "aaaa" and ends.
        pos = at + needle.size();
    }
    out.append(rest.substr(pos));
    return out;
}

int StrComp(std::string_view a, std::string_view b, Compare compare) {
    // compare() orders bytes as unsigned values, which for valid UTF-8 is code point order. "B"
    // sorts before "a" in Binary but after it in Text.
    const int c = Folded(a, compare).compare(Folded(b, compare));
    return c < 0 ? -1 : (c > 0 ? 1 : 0);
}

std::string Space(int64_t count) {
    // Must come before the cast, which would turn a negative count into a huge size.
    if (count < 0) throw VbError::InvalidProcedureCall();
    return std::string(static_cast<size_t>(count), ' ');
}

std::string String(int64_t count, std::string_view character) {
    if (count < 0 || character.empty()) throw VbError::InvalidProcedureCall();
    const std::string_view one = character.substr(0, Advance(character, 0, 1));
    std::string out;
    out.reserve(one.size() * static_cast<size_t>(count));
    for (int64_t i = 0; i < count; ++i) out.append(one);
    return out;
}

std::string String(int64_t count, int32_t code) {
    if (code < 0) throw VbError::InvalidProcedureCall();
    // The remainder keeps Chr in its range: 321 % 256 = 65 gives "A". A negative count is caught
    // by the other overload.
    return String(count, Chr(code % 256));
}

std::string Chr(int32_t code) {
    if (code < 0 || code > 255) throw VbError::InvalidProcedureCall();
    std::string out;
    AppendUtf8(out, Cp1252ToCodePoint(static_cast<uint8_t>(code)));
    return out;
}

int32_t Asc(std::string_view text) {
    if (text.empty()) throw VbError::InvalidProcedureCall();
    size_t pos = 0;
    const int code = Cp1252FromCodePoint(DecodeUtf8(text, pos));
    return code < 0 ? '?' : code;
}

std::string ChrW(int32_t code) {
    if (code < -32768 || code > 65535) throw VbError::InvalidProcedureCall();
    std::string out;
    AppendUtf8(out, static_cast<char32_t>(code < 0 ? code + 65536 : code));
    return out;
}

int32_t AscW(std::string_view text) {
    if (text.empty()) throw VbError::InvalidProcedureCall();
    size_t pos = 0;
    // The code is not wrapped to 16 bits, so characters from 32768 up give positive numbers,
    // unlike the negative values ChrW accepts.
    return static_cast<int32_t>(DecodeUtf8(text, pos));
}

}  // namespace vb
