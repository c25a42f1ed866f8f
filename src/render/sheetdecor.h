#pragma once
// What surrounds the items of a drawing on the plan picture: the background
// outside the sheet, the dotted grid, the ruler origin marker, the sheet
// outline with its printable area and shadow, and the bird's-eye overview.
// The sheet is the current drawing's paper at its scale centred on its
// PageCenterX/PageCenterY; coordinates are world units, widths pixels.
#include <cstdint>

class Surface;

// Paints the plan picture's world window outside the sheet in the colour
// (a band on each side where the sheet's edge lies inside the window, and
// the two lines along the sheet's top and bottom edges);
// leaves a transparent fill, solid lines one pixel wide, the colour as fore
// and fill colour and the draw mode it found. Returns 0; errors go to the
// caller.
int16_t FillOutsideSheet(Surface& plan, uint32_t colour);
// Dotted lines every spacing world units through (startX, startY) over the
// rectangle (x1, y1)-(x2, y2), one-pixel wide in the colour; a spacing of 0
// becomes 12 (one foot), in the caller's variable too. Returns 0.
// A hole, when given, is a world box (left < right, top < bottom) the grid
// stays out of: each line that crosses it is drawn up to its edges only.
struct GridHole {
    float left = 0, top = 0, right = 0, bottom = 0;
};
int16_t DrawGrid(Surface& picture, float x1, float y1, float x2, float y2, float startX,
                 float startY, float& spacing, uint32_t colour, const GridHole* hole = nullptr);
// The current drawing's ruler origin (MeasX, MeasY) in the picture's fore
// colour: a cross two feet wide and a circle of half a foot. A failing step
// is skipped.
void DrawOrigin(Surface& plan);
// The printable area (2 pixels, fore colour), the sheet edge (black, or the
// back colour when the fore colour is the back colour) and its shadow. Sets
// SheetWorldWidth/Height to the printable extent. A failing step is skipped. On the printer page
// only the printable area's frame prints, three dots inside it in the 0.03 inch pen, and a
// failing step shows its error number and description before the next step runs.
void DrawSheetOutline(Surface& plan);
// Redraws the bird's-eye picture: a window WorldExtent high around the sheet
// centre, the printable sheet with its shadow, the title block in its corner
// and the plan picture's current world window in blue. Errors go to the
// caller.
void DrawBirdsEye(Surface& birdsEye, const Surface& plan);
