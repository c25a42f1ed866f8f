#pragma once
// The full redraw of the current drawing: RedrawPlot (declared with the other redraw entry
// points in render/redrawhooks.h) and the pieces it is made of.
//
// The plan view is drawn in 18 passes whose order is the stacking order of the plan: window
// background, image items, floor lines, dimension lines, grid, rulers, other lines, lighting
// positions, cables, grip items, instruments, beams, distros, texts, placed symbols, sheet
// outline, title block, origin. Then the cross-section and front views and the 3D scene when
// asked, and always the bird's-eye view. A redraw never changes the design, and reports its
// failures in one message box at the end (RedrawErrors).
#include <cstdint>
#include <optional>
#include <span>

#include "platform/surface/devicecontext.h"
#include "render/redrawhooks.h"

class RedrawErrors;
class Surface;

// The plan view of the current drawing on `plan`, reporting into `errors`. While the plan has
// a redraw area, only the pixels inside it are drawn, and items whose reach misses it are
// passed over. The picture keeps where the units reach as each drawing of it measured them
// (Surface::Memo); a drawing inside a redraw area uses them again while nothing else has drawn
// on the picture since and its size and zoom are the same, and a whole redraw measures afresh.
void RedrawPlanView(Surface& plan, RedrawErrors& errors);

// The plan view redrawn inside each of `areas` (client pixels) alone, as RedrawPlot(-1, 0, 0,
// 0) would draw those pixels, then the bird's-eye view; the pixels outside stay as they are.
// False, drawing nothing, when that redraw does not draw the plan picture (a stand-in is
// registered, the program is starting, the symbol workspace is shown, or there is no picture).
bool RedrawPlanAreas(std::span<const GdiRect> areas);
// The plan view drawn ahead of time on `hidden`, a picture nobody sees (inside `area` alone when
// given), as RedrawPlot(-1, 0, 0, 0) would draw it there; what the picture keeps of the fonts,
// glyphs and strokes it meets is then ready for the picture it shares them with. Nothing else
// changes: no message shows (a question is answered as Esc answers it), no event passes, and the
// redraw's answers and the plan picture are as they were. False, drawing nothing, when
// RedrawPlanAreas would not draw or `hidden` is the plan picture itself.
bool RedrawPlanAhead(Surface& hidden, const std::optional<GdiRect>& area = std::nullopt);
// Whether RedrawPlanAreas would draw now.
bool PlanAreasRedrawable();

// Whether an item on `layer` is shown (layer 0 always) or displayed (its layer's Display flag
// set, layer 0 included). A layer outside the table raises error 9.
bool LayerShown(int16_t layer);
bool LayerDisplayed(int16_t layer);
