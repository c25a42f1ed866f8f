#pragma once
// State the plan's renderers share between calls.
#include <cstdint>
#include <map>
#include <optional>
#include <string>

// The font property a renderer was setting last ("Font Size = 4.5"); the redraws quote it in
// their error messages when no item number applies.
extern std::string& RedrawErrorDetail;

// A font the picture refused is reported once per redraw: the answer the user gave for it in
// this redraw, if any (the message box result, OK or Cancel).
std::optional<int16_t> MissingFontAnswer(const std::string& fontName);
void RememberMissingFontAnswer(const std::string& fontName, int16_t answer);
// A text item whose property the picture refuses (a damaged size) is reported once per redraw:
// the answer given in this redraw (OK goes on drawing the item, Cancel leaves it), if any.
std::optional<int16_t> TextPropertyAnswer();
void RememberTextPropertyAnswer(int16_t answer);
// Every redraw of the views calls this first, so that a font still missing is reported again.
void StartRedrawReports();

// The values above, each with its start value; the names above refer into the running one.
struct RenderState {
    std::string RedrawErrorDetail;
    // The answers of this redraw: per missing font, keyed by its upper-cased name (font names
    // compare without regard to case), and for a text item's refused property.
    std::map<std::string, int16_t> MissingFontAnswers;
    std::optional<int16_t> TextItemAnswer;
    // Drawing steps of the tools' item routines that failed and were left out
    // (PlanDrawFailures, placedraw.h).
    int32_t PlanDrawFailures = 0;

    bool operator==(const RenderState&) const = default;
};
namespace area_state {
extern RenderState render;
}
inline RenderState& RenderValues() {
    return area_state::render;
}

// Start-up state: no detail, no font reported, no failed step, and no decoded picture kept.
void ResetRenderState();
