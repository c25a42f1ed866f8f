#include "cad/transforms/deltaposition.h"

#include <regex>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "cad/picking/pickstate.h"
#include "model/lengthtext.h"

namespace {

constexpr double kInchesPerMetre = 39.37;

const std::regex& PlainNumber() {
    static const std::regex re(R"(\s*-?(\d+\.?\d*|\.\d+)\s*)");
    return re;
}

const std::regex& FeetAndInches() {
    // 5'  5' 4.25"  5'4"  -2'  6"
    static const std::regex re(
        R"(\s*(-?(\d+\.?\d*|\.\d+)\s*'\s*((\d+\.?\d*|\.\d+)\s*")?|-?(\d+\.?\d*|\.\d+)\s*")\s*)");
    return re;
}

}  // namespace

std::string DeltaPrefillText(float inches, int16_t measureSystem) {
    if (measureSystem == 1) return vb::Format(static_cast<double>(inches) / 12.0, "##0.00'");
    return vb::Format(static_cast<double>(inches) * 0.0254, "##0.00");
}

std::string DeltaShownText(std::string_view callerText, int16_t measureSystem) {
    const double value = vb::Val(std::string(callerText));
    if (measureSystem == 1) return vb::Format(value, "##0.00'");
    return vb::Format(value * 0.0254, "##0.00");
}

bool DeltaKeyAccepted(char key, int16_t measureSystem) {
    if ((key >= '0' && key <= '9') || key == '.' || key == '-' || key == 8) return true;
    return measureSystem == 1 && (key == '\'' || key == '"' || key == ' ');
}

bool ReadDeltaDistance(std::string_view text, int16_t measureSystem, float& inches) {
    const std::string s(text);
    if (measureSystem != 1) {
        if (!std::regex_match(s, PlainNumber())) return false;
        inches = static_cast<float>(vb::Val(s) * kInchesPerMetre);
        return true;
    }
    if (std::regex_match(s, PlainNumber())) {
        inches = static_cast<float>(vb::Val(s) * 12.0);
        return true;
    }
    if (!std::regex_match(s, FeetAndInches())) return false;
    float length = 0;
    ParseFeetInches(s, length);
    inches = length;
    return true;
}

bool ApplyDeltaPosition(std::string_view xText, std::string_view yText, int16_t measureSystem) {
    float dx = 0, dy = 0;
    if (!ReadDeltaDistance(yText, measureSystem, dy)) return false;
    if (!ReadDeltaDistance(xText, measureSystem, dx)) return false;
    LastPointY = AnchorY + dy;
    LastPointX = AnchorX + dx;
    return true;
}
