/*
 * Remembers the answers given during a redraw until StartRedrawReports forgets them for the next.
 */
#include "render/redrawstate.h"

#include <map>

#include "base/vbstrings.h"
#include "render/imageitems.h"

namespace area_state {
RenderState render;
}

std::string& RedrawErrorDetail = area_state::render.RedrawErrorDetail;

std::optional<int16_t> TextPropertyAnswer() {
    return RenderValues().TextItemAnswer;
}

void RememberTextPropertyAnswer(int16_t answer) {
    RenderValues().TextItemAnswer = answer;
}

// Names are compared in upper case, so "Arial" and "ARIAL" share one answer.
std::optional<int16_t> MissingFontAnswer(const std::string& fontName) {
    const std::map<std::string, int16_t>& answers = RenderValues().MissingFontAnswers;
    const auto it = answers.find(vb::UCase(fontName));
    if (it == answers.end()) return std::nullopt;
    return it->second;
}

void RememberMissingFontAnswer(const std::string& fontName, int16_t answer) {
    RenderValues().MissingFontAnswers[vb::UCase(fontName)] = answer;
}

void StartRedrawReports() {
    RenderValues().MissingFontAnswers.clear();
    RenderValues().TextItemAnswer.reset();
}

// Assigns into the existing record, which keeps the RedrawErrorDetail reference bound to it; the
// image cache needs its own call.
void ResetRenderState() {
    RenderValues() = RenderState{};
    ClearImageItemCache();
}
