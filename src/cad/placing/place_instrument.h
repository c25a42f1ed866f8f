#pragma once
// Hanging a new instrument: its record from the current fixture type, the position it hangs on,
// the instrument tool's defaults, the lamp table and the label layout of its symbol; the
// drawing's lamp load in the status bar; and the first click of the focus tool.
#include <cstdint>
#include <string>

// Appends one instrument at (x, y) hung on lighting position `position` (0 none) and makes it
// CurrentInstrument. Builds the record only: the caller draws it. A step that fails is skipped
// and the rest of the record is still filled; the record is appended once it is whole. Then the
// inventory tree's count of its fixture type (while the properties bar is shown) and the
// drawing's wattage in the status bar are brought up to date.
void PlaceInstrument(int32_t position, float x, float y);
// The same record appended the same way, without refreshing the inventory tree's count of its
// fixture type or the drawing's wattage in the status bar: each of those counts every instrument,
// so a caller that hangs many units at once refreshes them once when all are in.
void PlaceInstrumentRecord(int32_t position, float x, float y);

// Adds the load of the live instruments of the current drawing to `total` (watts); with mode -1
// also shows "Wattage - <kilowatts>kw" in the status bar. Returns 0.
int16_t ShowPageWattage(int32_t& total, int16_t mode);

// The text the status bar shows for a total in watts: "Wattage - 1.5kw".
std::string PageWattageText(int32_t total);

// The focus tool's first click on `instrument`: the focus point goes to (AnchorX, AnchorY) at
// the current focus height, the purpose typed at the focus prompt is kept, and a unit not hung
// on a ladder or boom and not a moving fixture turns toward the point.
void SetInstrumentFocusPoint(int32_t instrument);
