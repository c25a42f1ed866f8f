#pragma once
// The keys and the mouse wheel on the plan picture: PageUp and PageDown zoom one step out and in
// about the pointer, the arrows pan by a quarter of the view, Shift+F1 copies the shown view to
// the clipboard, Shift+F9 shows or hides the drawing-information menu, and Escape ends the Select
// tool's window (or offers to explode all groups). Every other key is left to the menus. Each
// handled key needs exactly its modifiers (1 Shift, 2 Ctrl, 4 Alt).
#include <cstdint>
#include <functional>
#include <optional>

#include "cad/tools/toolstate.h"
#include "platform/surface/devicecontext.h"
#include "render/redraw/viewwindow.h"

class Surface;

// The raw point of the last pointer move over the plan picture; the zoom keys centre on it.
extern float& PointerX;
extern float& PointerY;

// Key codes of the keys handled.
inline constexpr int16_t kKeyEscape = 27;
inline constexpr int16_t kKeyPageUp = 33;
inline constexpr int16_t kKeyPageDown = 34;
inline constexpr int16_t kKeyLeft = 37;
inline constexpr int16_t kKeyUp = 38;
inline constexpr int16_t kKeyRight = 39;
inline constexpr int16_t kKeyDown = 40;
inline constexpr int16_t kKeyF1 = 112;
inline constexpr int16_t kKeyF9 = 120;

// What the drawing window does for the keys. Unset: the clipboard copy says "<view> is not
// available yet.", and the menus are left alone. A reset of the program's state leaves what the
// window registered.
struct PlotKeyHooks {
    // Puts the image of view 0 plan, 1 cross section, 2 front or 3 3D on the clipboard.
    std::function<void(int16_t view)> CopyViewToClipboard;
    // Shows the drawing-information menu when hidden, hides it when shown.
    std::function<void()> ToggleDrawingInfoMenu;
    // Checks zoom level `level` in the View menu and shows its caption in the zoom read-out.
    std::function<void(int16_t level)> ShowZoomLevel;
    // The pan scroll bars were set: the window shows their new range and value.
    std::function<void()> PanScrollBarsSet;
};
// Registers the services and returns those registered before.
PlotKeyHooks SetPlotKeyHooks(PlotKeyHooks hooks);

// A key pressed on the plan picture. The key code is set to 0 once Shift+F1 has used it.
void PlotKeyDown(int16_t& keyCode, int16_t shift);
// A key released on the plan picture (Escape alone is handled).
void PlotKeyUp(int16_t keyCode, int16_t shift);
// The wheel turned over the plan picture by `rotation` (positive away from the user): below 0
// zooms out one step, 0 and above in.
void PlotWheel(int32_t rotation);

// Pans the plan view so that world point (x, y) is in its middle, keeping the zoom, and sets the
// pan scroll bars in step: a click on the bird's-eye view. No drawing open: nothing.
void PanViewTo(float x, float y);

// The world window of the plan picture that a zoom step by `delta` (PageDown or the wheel
// turned toward the user +1, PageUp or away -1) would show now; nullopt when it would not zoom.
std::optional<PlanWindow> ZoomStepWindow(int delta);
// Draws the plan as that zoom step would (its window, and the sheet at its zoom level while the
// drawing lasts), on `hidden`, a picture of the plan picture's size that nobody sees (inside
// `area` alone when given), so that what the drawing keeps of the fonts, glyphs and strokes met
// at that zoom is ready before the step: see RedrawPlanAhead. Changes nothing else; false when
// there is nothing to draw.
bool DrawZoomStepAhead(Surface& hidden, int delta, const std::optional<GdiRect>& area);

// The view Shift+F1 copies: the first of plan (0), cross section (1), front (2) and 3D (3) that
// the View menu shows; the plan when none is shown.
int16_t ViewToCopy();
