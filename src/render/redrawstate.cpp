#include "render/redrawstate.h"

#include <map>

#include "base/vbstrings.h"
#include "render/imageitems.h"

namespace area_state {
RenderState render;
}

std::string& RedrawErrorDetail = area_state::render.RedrawErrorDetail;

namespace {

// Keyed by the upper-cased name: font names compare without regard to case.
std::map<std::string, int16_t>& MissingFonts() {
    static std::map<std::string, int16_t> fonts;
    return fonts;
}

std::optional<int16_t>& TextAnswer() {
    static std::optional<int16_t> answer;
    return answer;
}

}  // namespace

std::optional<int16_t> TextPropertyAnswer() {
    return TextAnswer();
}

void RememberTextPropertyAnswer(int16_t answer) {
    TextAnswer() = answer;
}

std::optional<int16_t> MissingFontAnswer(const std::string& fontName) {
    const auto it = MissingFonts().find(vb::UCase(fontName));
    if (it == MissingFonts().end()) return std::nullopt;
    return it->second;
}

void RememberMissingFontAnswer(const std::string& fontName, int16_t answer) {
    MissingFonts()[vb::UCase(fontName)] = answer;
}

void StartRedrawReports() {
    MissingFonts().clear();
    TextAnswer().reset();
}

void ResetRenderState() {
    RenderValues() = RenderState{};
    StartRedrawReports();
    ClearImageItemCache();
}
