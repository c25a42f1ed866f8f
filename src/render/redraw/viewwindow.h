#pragma once
// The world window of the plan view: each drawing keeps a zoom level and a view centre; from
// them, its page size and scale, the plan picture's window is set, the pan scroll bars are kept
// in step and the views are redrawn.
#include <cstdint>
#include <optional>

class Surface;

// -1 while the pan scroll bars are being set by the program; their change handlers then do
// nothing, so that setting a bar never starts a pan.
extern int16_t& ScrollSyncBusy;

// The view factor of zoom level 0..25: the world size of its view over that of the 100% view
// (100 for "1%", 1 for "100%", 1/2 for "200%").
float ZoomViewFactor(int16_t level);

// Stores (x, y) as the current drawing's view centre, fits the 100% view to the plan picture
// with 3% to spare (by the sheet's height when the picture is wider in proportion than a
// landscape sheet, else by its width), scales it by the zoom level's factor around the sheet
// centre (levels up to 100%) or (x, y), sets the pan scroll bars and redraws (the symbol
// editor while no drawing is current). A failing step is skipped.
void CenterViewAndRedraw(float x, float y);

// A world window of the plan picture.
struct PlanWindow {
    float left = 0;
    float top = 0;
    float width = 0;
    float height = 0;
    bool operator==(const PlanWindow&) const = default;
};
// The world window CenterViewAndRedraw(x, y) gives `plan` at zoom level `level` of the current
// drawing, its paper as it stands now; nullopt when it would set none. Changes nothing.
std::optional<PlanWindow> PlanWindowAt(const Surface& plan, int16_t level, float x, float y);

// Stores (x, y) as the view centre and moves the plan's world window there, keeping its size;
// redraws the plan view only.
void PanTo(float x, float y);

// What the pan scroll bars' change handlers do: PanTo the bars' values unless ScrollSyncBusy.
void PanScrollBarsChanged();

// The values above, each with its start value; the names above refer into the running one.
struct ViewWindowState {
    int16_t ScrollSyncBusy = 0;

    bool operator==(const ViewWindowState&) const = default;
};
namespace area_state {
extern ViewWindowState viewWindow;
}
inline ViewWindowState& ViewWindowValues() {
    return area_state::viewWindow;
}

void ResetViewWindow();
