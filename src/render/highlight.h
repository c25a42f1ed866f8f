#pragma once
// Redrawing single items or a whole group on the plan, in the highlight colour MoveColor or
// back in the colour the full redraw gives them, instead of redrawing the whole plot. Items on
// a hidden or frozen layer are left alone. Drawing changes nothing in the design.
#include <cstdint>

class Surface;

// Redraws item `index` of selection kind `kind` (1 instrument, 2 lighting position, 3 and 11
// distro, 4, 15, 17 and 18 line item, 5 text item, 6 and 13 placed symbol, 7 ruler, 9 grip
// item, 12 and 14 cable) in MoveColor when `highlight` is non-zero, else in its display colour
// (ItemDisplayColour). Its layer must be shown and not frozen (layer 0 included); a line item
// must lie on the current drawing. Any other kind, an index below 1 or outside its table draws
// nothing and sets no colour.
void RedrawItem(Surface& plan, int16_t kind, int32_t index, int16_t highlight);

// Redraws the live items of group `groupId` that lie on the current drawing on an open layer,
// table by table: rulers, line items, lighting positions, the group's marked segments of every
// cable, grip items, instruments, distros, text items and placed symbols; in MoveColor when
// `highlight` is non-zero, else each in its display colour. Deleted items are not drawn and
// stay as they are (an instrument keeps its lighting position, a distro its flag).
void RedrawGroup(Surface& plan, int32_t groupId, int16_t highlight);
