/*
 * Converts lengths and cleans up text for display, using the vb:: functions for number parsing,
 * formatting and string work. Lengths are held in inches: ParseFeetInches reads typed text into
 * that form and FormatFeetInches writes it back, while FormatSignedFeetInches is a second layout
 * with hundredths. Both formatters round the small part and carry a full foot or inch upward.
 */
#include "shell/texthelpers.h"

#include <cmath>

#include "base/cp1252.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"

int16_t UnitsPerFoot = 12;

namespace {

// Inches through "#0.###", without the point that "6." would keep.
std::string InchText(float inches) {
    std::string text = vb::Format(inches, "#0.###");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

// Looks at the text because the number cannot tell: in -0' 6" the feet are zero, yet the minus
// must still count. Blank text gives false.
bool StartsWithMinus(std::string_view text) {
    const size_t first = text.find_first_not_of(" \t\n");
    return first != std::string_view::npos && text[first] == '-';
}

}  // namespace

int16_t ParseFeetInches(std::string_view text, float& length) {
    const size_t footMark = text.find('\'');
    const size_t inchMark = text.find('"');
    if (footMark == std::string_view::npos && inchMark == std::string_view::npos) {
        length = vb::CSng(vb::Val(text) * 12.0);
        return 0;
    }
    double feet = 0;
    bool negative = false;
    size_t inchStart = 0;
    if (footMark != std::string_view::npos) {
        const std::string_view feetText = text.substr(0, footMark + 1);
        feet = vb::Val(feetText);
        negative = StartsWithMinus(feetText);
        inchStart = footMark + 1;
    }
    double inches = 0;
    // The search starts after the foot mark, so 5' 6 without an inch mark reads as 60, and an inch
    // mark standing before the foot mark is ignored.
    const size_t inchEnd = text.find('"', inchStart);
    if (inchEnd != std::string_view::npos)
        inches = vb::Val(text.substr(inchStart, inchEnd - inchStart + 1));
    // The inches move away from zero with the feet: -1' 6" is -12 - 6 = -18, where plain addition
    // would give -6.
    const double total = negative ? feet * 12.0 - std::fabs(inches) : feet * 12.0 + inches;
    length = vb::CSng(total);
    return 0;
}

std::string FormatFeetInches(float length) {
    // Floating-point division would not raise this error by itself, so the check is explicit.
    if (UnitsPerFoot == 0) throw VbError::DivisionByZero();
    const float units = UnitsPerFoot;
    // Fix cuts toward zero: -18 gives -1 foot and a remainder of -6, whose sign is dropped because
    // the feet carry it.
    float feet = vb::Fix(length / units);
    std::string inches = InchText(std::fabs(length - feet * units));
    const double shown = vb::Val(inches);
    if (shown >= units) {  // 11.9999 shows as 12: one more foot instead
        feet += length < 0 ? -1.0f : 1.0f;
        inches = InchText(static_cast<float>(shown - units));
    }
    std::string feetText = vb::Format(feet, "#####0'");
    // The test on "0" keeps a tiny length such as -0.0001 from showing as -0' 0".
    if (feet == 0 && length < 0 && inches != "0") feetText = "-" + feetText;
    return feetText + " " + inches + "\"";
}

std::string FormatSignedFeetInches(float length) {
    const float size = std::fabs(length);
    double whole = vb::Fix(size);
    std::string fraction = vb::Format(size - static_cast<float>(whole), ".##");
    if (fraction == ".") {
        fraction.clear();
    } else if (fraction.front() != '.') {  // 0.995 and above rounds to "1."
        whole += 1;
        fraction.clear();
    }
    // Feet are split off only after the carry, so 11.996 becomes 12 whole inches and then 1' 0".
    const double feet = std::trunc(whole / 12.0);
    const double inches = whole - 12.0 * feet;
    std::string text =
        vb::Format(feet, "#####0'") + " " + vb::Format(inches, "#0") + fraction + "\"";
    if (length < 0 && (whole != 0 || !fraction.empty())) text.insert(text.begin(), '-');
    return text;
}

int16_t MillimetresToInches(float& value, int16_t quarter) {
    double inches = std::nearbyint(value / 25.4 * 100.0) / 100.0;
    if (quarter != 0) {
        const double whole = std::trunc(inches);
        // Rounded again because (6.3 - 6) * 100 is not exactly 30 in binary, and the remainder
        // below needs whole hundredths.
        const double hundredths = std::nearbyint((inches - whole) * 100.0);
        const double rest = std::fmod(hundredths, 25.0);
        // 30 hundredths leave 5 and drop to 25; 88 leave 13 and rise to 100, which carries into
        // the next inch.
        const double rounded = rest <= 12 ? hundredths - rest : hundredths - rest + 25.0;
        inches = whole + rounded / 100.0;
    }
    value = vb::CSng(inches);
    return 0;
}

int16_t StripAmpersand(std::string& text) {
    const size_t at = text.find('&');
    if (at != std::string::npos) text.erase(at, 1);
    return 0;
}

int16_t RemoveAllOccurrences(std::string& text, std::string_view remove) {
    if (remove.empty()) return 0;
    const int32_t removeLength = vb::Len(remove);
    // Each pass searches from the start again, so a match formed by an earlier removal goes too:
    // "aabb" without "ab" becomes "ab", then empty. Text without a match is not trimmed. An empty
    // search text would cut nothing per pass, hence the early return.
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
    // The loop has no step of its own; it relies on DecodeUtf8 to move pos past the character
    // read.
    for (size_t pos = 0; pos < text.size();) {
        const int code = vb::Cp1252FromCodePoint(vb::DecodeUtf8(text, pos));
        out += vb::Hex(static_cast<int32_t>(code < 0 ? '?' : code));
    }
    return vb::LCase(out);
}

std::string GetWindowsVersionName() {
    // No Windows version exists on this platform; the name stays empty.
    return {};
}

// An unlisted minor of 5 or 6 gives just the major digit, so 6.0 is "6"; other majors give an
// empty name.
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
