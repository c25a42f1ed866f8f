#pragma once
// The copy tool of the plot (CopyToolClick of clicktools.h): the pick of its first click and
// the copies of its later click, an instrument also as a rectangular array and a lighting
// position with the instruments hung on it.
#include <cstdint>
#include <functional>
#include <optional>

// The drawing window's services of the copy tool; a reset of the program's state leaves them.
struct CopyToolWindowHooks {
    // The "Instrument Array Copy" window, modal: OK stores the rows, columns and spacings
    // (CArrayRows, CArrayCols, CArrayRowSpc, CArrayColSpc), Cancel sets ToolStep to 3.
    std::function<void()> ArrayCopy;
};
const CopyToolWindowHooks& RegisteredCopyToolWindowHooks();
// Registers the services and returns those registered before.
CopyToolWindowHooks SetCopyToolWindowHooks(CopyToolWindowHooks hooks);

// Trim (feet) and facing that an instrument hung at (x, y) on lighting position `position`
// takes from it: on a ladder its trim less one foot for every UnitsPerFoot units across the
// ladder (along X unless the ladder stands at 0 or 180 degrees, then along Y) and the ladder's
// angle; on a boom its trim plus one foot for every UnitsPerFoot units along Y from the boom's
// point. Nothing for other kinds, or a position outside the table.
struct HungPlace {
    float Trim = 0;
    std::optional<int16_t> Orientation;
};
std::optional<HungPlace> HungPlaceOn(int32_t position, float x, float y);

// The later click for a picked instrument (PickedKind 1): its group, or the instrument alone
// (Ctrl, or no group) once or, with Shift, as an array, each copy hung on the position under
// it. (x, y) is left at the place of the last copy of the array.
void CopyInstrumentClick(int16_t shift, int16_t mirror, float& x, float& y);
// The later click for a picked lighting position (PickedKind 2): its group, its instruments
// onto a matching position under the point, or a new position at the point with copies of its
// instruments.
void CopyPositionClick(int16_t shift, int16_t mirror, float x, float y);

// The copy of item `index` of the kind (CopyBeyondDrawing) moved by (dx, dy): when some point of
// it would lie beyond the drawing, says so ("No copy was made.") and gives true; the caller then
// makes no copy.
bool RefuseCopyBeyondDrawing(int16_t kind, int32_t index, double dx, double dy);

// When the picked item is grouped and Ctrl alone is not held, copies its group instead by the
// pointer's offset from the item's anchor (ax, ay) after the group question; true then.
bool CopyGroupInstead(int16_t shift, int16_t mirror, int32_t group, float ax, float ay, float x,
                      float y);
