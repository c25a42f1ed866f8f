#include "model/lengthtext.h"

#include <cmath>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/programvalues.h"

namespace {

// Inches through "#0.###", without the point that "6." would keep.
std::string InchText(float inches) {
    std::string text = vb::Format(inches, "#0.###");
    if (!text.empty() && text.back() == '.') text.pop_back();
    return text;
}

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
    const size_t inchEnd = text.find('"', inchStart);
    if (inchEnd != std::string_view::npos)
        inches = vb::Val(text.substr(inchStart, inchEnd - inchStart + 1));
    const double total = negative ? feet * 12.0 - std::fabs(inches) : feet * 12.0 + inches;
    length = vb::CSng(total);
    return 0;
}

std::string FormatFeetInches(float length) {
    if (UnitsPerFoot == 0) throw VbError::DivisionByZero();
    const float units = UnitsPerFoot;
    float feet = vb::Fix(length / units);
    std::string inches = InchText(std::fabs(length - feet * units));
    const double shown = vb::Val(inches);
    if (shown >= units) {  // 11.9999 shows as 12: one more foot instead
        feet += length < 0 ? -1.0f : 1.0f;
        inches = InchText(static_cast<float>(shown - units));
    }
    std::string feetText = vb::Format(feet, "#####0'");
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
        const double hundredths = std::nearbyint((inches - whole) * 100.0);
        const double rest = std::fmod(hundredths, 25.0);
        const double rounded = rest <= 12 ? hundredths - rest : hundredths - rest + 25.0;
        inches = whole + rounded / 100.0;
    }
    value = vb::CSng(inches);
    return 0;
}
