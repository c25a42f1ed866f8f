#pragma once
// What both DXF readers know of the lines of a DXF file: the range of its group codes, whole
// numbers as the file writes them, a line as a message quotes it, and where the file ends.
#include <cctype>
#include <climits>
#include <string>
#include <string_view>

// The group codes of the DXF format run from 0 to 1071 (999 a comment, from 1000 extended data).
inline constexpr long kHighestDxfGroupCode = 1071;

// Where the first EOF group of a DXF file ends (after the line end of its "EOF"), or npos when
// the file has none, as one cut short has not: a file ends there, and what follows it (blank
// lines, an end-of-file mark, bytes of 0 or whatever a program left on the disk) is no part of
// the drawing, which both readers read no further. A line ends with a line feed, a carriage
// return and a line feed, or a carriage return alone; blanks around a line do not count. An
// "EOF" followed by bytes of 0 or an end-of-file mark in its own line ends right after "EOF".
inline size_t DxfEofGroupEnd(std::string_view text) {
    size_t at = text.starts_with("\xEF\xBB\xBF") ? 3 : 0;  // the mark of UTF-8 text
    bool afterZero = false;  // whether the line before is "0", the code of the EOF group
    while (at < text.size()) {
        size_t end = text.find_first_of("\r\n", at);
        if (end == std::string_view::npos) end = text.size();
        std::string_view line = text.substr(at, end - at);
        const size_t first = line.find_first_not_of(" \t");
        line = first == std::string_view::npos
                   ? std::string_view()
                   : line.substr(first, line.find_last_not_of(" \t") - first + 1);
        if (end < text.size() && text[end] == '\r') ++end;
        if (end < text.size() && text[end] == '\n') ++end;
        if (afterZero && line == "EOF") return end;
        // A program that ends no last line leaves the bytes of 0 or the end-of-file mark that
        // follow right after its "EOF": the file ends with "EOF" there.
        if (afterZero && line.starts_with("EOF") &&
            line.find_first_not_of(std::string_view("\0\x1a", 2), 3) == std::string_view::npos)
            return static_cast<size_t>(line.data() - text.data()) + 3;
        afterZero = line == "0";
        at = end;
    }
    return std::string_view::npos;
}

// Whether the text is a whole number, a sign allowed; `value` is it, or LLONG_MAX when it has
// more digits than a 64-bit number holds.
inline bool IsDxfWholeNumber(std::string_view text, long long& value) {
    size_t at = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    if (at == text.size()) return false;
    const bool negative = text[0] == '-';
    value = 0;
    for (; at < text.size(); ++at) {
        if (!std::isdigit(static_cast<unsigned char>(text[at]))) return false;
        if (value > (LLONG_MAX - 9) / 10) {
            value = LLONG_MAX;
        } else if (value != LLONG_MAX) {
            value = value * 10 + (text[at] - '0');
        }
    }
    if (negative && value != LLONG_MAX) value = -value;
    return true;
}

// A line of the file as a message quotes it, in quotation marks: its first 40 characters, those
// that are no printable character written by their number, "..." when it goes on.
inline std::string DxfQuoted(std::string_view line) {
    std::string shown = "\"";
    for (const char c : line.substr(0, 40)) {
        const auto byte = static_cast<unsigned char>(c);
        if (byte >= 0x20 && byte < 0x7F) {
            shown += c;
        } else {
            constexpr std::string_view hex = "0123456789ABCDEF";
            shown += std::string("\\x") + hex[byte >> 4] + hex[byte & 15];
        }
    }
    return shown + (line.size() > 40 ? "...\"" : "\"");
}
