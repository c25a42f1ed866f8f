/*
 * Edits and converts short texts. StripAmpersand and RemoveAllOccurrences work in place on the
 * caller's string, and ReplaceOrRemove changes it only when the replacement is empty, because it
 * then hands the work to RemoveAllOccurrences. The other functions return a new string. No state
 * is kept between calls.
 */
#include "base/texthelpers.h"

#include <algorithm>

#include "base/cp1252.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"

int16_t StripAmpersand(std::string& text) {
    const size_t at = text.find('&');
    if (at != std::string::npos) text.erase(at, 1);
    return 0;
}

int16_t RemoveAllOccurrences(std::string& text, std::string_view remove) {
    if (remove.empty()) return 0;
    const int32_t removeLength = vb::Len(remove);
    // Each search starts again at the front, so a match formed by joining the two halves goes too:
    // removing "ab" from "aabb" leaves "ab", then nothing. Trimming happens only after a match, so
    // a text without one keeps its outer spaces.
    for (int32_t at; (at = vb::InStr(text, remove, vb::Compare::Text)) > 0;)
        text = vb::Trim(vb::Left(text, at - 1) + vb::Mid(text, at + removeLength));
    return 0;
}

std::string ReplaceOrRemove(std::string& text, std::string_view find,
                            std::string_view replacement) {
    if (!replacement.empty()) return vb::Replace(text, find, replacement);
    RemoveAllOccurrences(text, find);
    return text;
}

std::string TextToHex(std::string_view text) {
    std::string out;
    for (size_t pos = 0; pos < text.size();) {
        // DecodeUtf8 moves pos past the character it reads, which is why the loop has no step of
        // its own.
        const int code = vb::Cp1252FromCodePoint(vb::DecodeUtf8(text, pos));
        out += vb::Hex(static_cast<int32_t>(code < 0 ? '?' : code));
    }
    return vb::LCase(out);
}

std::string GetWindowsVersionName() {
    // No Windows version exists on this platform; the name stays empty.
    return {};
}

std::string GetWindowsVersionName(int32_t major, int32_t minor) {
    if (major == 5) {
        switch (minor) {
            case 0:
                return "Windows 2000";
            case 1:
                return "Windows XP";
            case 2:
                return "Windows Server 2003";
            default:
                return "5";
        }
    }
    if (major == 6) {
        switch (minor) {
            case 1:
                return "Windows 7";
            case 2:
                return "Windows 8";
            default:
                return "6";
        }
    }
    return {};
}

std::string PlainFileName(std::string_view name) {
    const size_t cut = name.find_last_of("/\\");
    if (cut != std::string_view::npos) name.remove_prefix(cut + 1);
    std::string plain;
    for (char c : name)
        if (static_cast<unsigned char>(c) >= 32 && c != 127) plain += c;
    while (!plain.empty() && plain.back() == ' ') plain.pop_back();
    while (!plain.empty() && plain.front() == ' ') plain.erase(plain.begin());
    // Tested last, so that " .. " is caught once its spaces are gone; "..." stays.
    if (plain == "." || plain == "..") plain.clear();
    return plain;
}

std::string ListedLines(const std::vector<std::string>& lines, std::string_view lineBreak) {
    std::string text;
    const size_t shown = std::min(lines.size(), kListedLines);
    for (size_t i = 0; i < shown; ++i) text.append(lineBreak).append(lines[i]);
    // With 23 lines, 20 are written and then "and 3 more."; an empty list gives an empty text.
    if (lines.size() > shown)
        text.append(lineBreak)
            .append("and ")
            .append(std::to_string(lines.size() - shown))
            .append(" more.");
    return text;
}
