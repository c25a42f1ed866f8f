#pragma once
// The Draw menu's section drawings: the plan of one drawing written onto another drawing as a
// cross section (seen from the side) or a front view, made of ordinary line items and placed
// symbols that are then edited and printed like anything drawn by hand.
//
// A plan point (x, y) at height z lands on the target at
//   cross section: (target MeasX - (y - source MeasY), target MeasY - z)
//   front view:    (target MeasX + (x - source MeasX), target MeasY - z)
// so the target's MeasY is the floor line. The generator writes, in order: a cross-hatched
// floor band under the floor line, the line items that have a height (props, walls, floors),
// the instruments marked for that view (or with their beam on) as their library symbols turned
// toward their focus points, and the lighting positions.
#include <cstdint>

inline constexpr int16_t kSectionCross = 1;
inline constexpr int16_t kSectionFront = 2;

// Writes the elevation of drawing `source` onto drawing `target` (both 1..20; they may be the
// same) in view `viewKind` (1 cross section, 2 front view; any other kind writes nothing and
// returns 0). Each item takes the colour of the item it comes from (the floor band black) and
// that item's layer. The new-item settings of the drawing tools, the current drawing and layer
// are as before afterwards; the design is marked changed. A circle whose radius is above the
// largest a line item may have cannot be written; their number is returned and the user is
// told. Returns -1 for a view kind or drawing number outside the ranges, and for a target that
// is the source.
int32_t GenerateSectionDrawing(int16_t viewKind, int16_t source, int16_t target);

// The front view's turn of a conventional unit's symbol, whole degrees, for the offset (dx, dy)
// from the unit to its focus point along the view and in height: 0 straight above it, 45 aimed
// down to the right, -45 down to the left, 90 and -90 level, 135 aimed up to the right. A
// magnitude of dx below 0.0001 counts as +0.0001; dy is taken as it is.
int16_t FrontViewTurn(float dx, float dy);

// The Draw menu command "Cross Section Drawing" (index 0) or "Front View Drawing" (index 1):
// asks for the target drawing and whether to place the elevation's origin automatically, names
// and scales the target like the current drawing and writes the elevation. True when it wrote
// it (the caller then rebuilds the drawing tabs and redraws the shown views); an empty or
// out-of-range answer, or Cancel, changes nothing and gives false. The drawing shown is refused
// as the target, with a message; a target that already holds items is used only when the user
// answers Yes to the question about it.
bool mnuDrawSectionDrawing_Click(int16_t index);
// True when a live item of any kind lies on the drawing.
bool DrawingHoldsItems(int16_t drawing);
