#pragma once
// The main frame window's rules that need no window: the window states it
// records at exit, the exit sequence with its save prompt, and the height of
// the Quick Links browser.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

inline constexpr int32_t kTwipsPerPixel = 15;

// Values the frame sets when it loads: the factor the 3D view multiplies into
// each instrument's light (0.0014).
extern float& LightScale3D;
// The values above, each with its start value; the names above refer into the running one.
struct MainFrameState {
    float LightScale3D = 0.0F;

    bool operator==(const MainFrameState&) const = default;
};
namespace area_state {
extern MainFrameState mainFrame;
}
inline MainFrameState& MainFrameValues() {
    return area_state::mainFrame;
}

void ResetMainFrameValues();

// A child or tool window still loaded when the program closes.
struct LoadedWindowState {
    std::string name;   // "frmCueEditor", "frmCalcPhotometrics", ...
    int16_t state = 0;  // 0 normal, 1 minimised, 2 maximised
};

// The frame's query-unload step: slot 0 takes the frame's state, and its place
// (twips) only when the state is normal (0); slots 1 to 10 become 3 (not
// open); then the cue editor (9), the calculators (5, 3, 6), the help browser
// (2) and the cloud window (10) each give their slot their state when loaded.
void RecordWindowStatesAtExit(int16_t frameState, int32_t top, int32_t left, int32_t height,
                              int32_t width, const std::vector<LoadedWindowState>& loadedWindows);

// The frame's unload step, after the child windows have closed. When the
// design has unsaved changes outside viewer mode it asks "Do you want to save
// your changes before Exiting?" with Yes, No and Cancel: Yes saves to
// CurrentFileName (or "unnamed.ovd" in FileDirectory when there is none); No
// saves nothing; Cancel stops the exit. A save that fails also stops the exit
// and keeps DesignModified set, so that no design is lost. Once past the
// prompt it stores the window slots and the settings and releases the DMX
// library when its file exists (a failure there is shown and the exit goes
// on). Returns true when the program is to end, false when it keeps running.
bool MainFrameUnload();

// The height, twips, that the Quick Links browser takes when the frame's
// inner height changes: the inner height less twice the browser's top, when
// that exceeds 1000 twips; nothing (the browser keeps its height) otherwise,
// or when the inner height does not fit a 16-bit number.
std::optional<int32_t> QuickLinksBrowserHeight(int32_t innerHeightTwips, int32_t browserTopTwips);

// The window state the frame opens in from its slot's state: 3 (no recorded
// state) gives normal (0); 1 and 2 stay; any other value gives normal.
int16_t FrameOpeningState(int16_t slotState);
