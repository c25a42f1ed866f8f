#pragma once
// Placing rigging from the Position tool: lighting positions of the six rigging kinds, with the
// hung units of the pre-rigged ones, and grip items (kinds 7 to 10).
#include <cstdint>
#include <string>

struct PositionType;

// The click entry: builds the item of `kind` from the clicks (x1, y1) and (x2, y2) (the same
// point twice for kinds other than ladders and booms), opens its attribute window when
// ATTRIBUTEPROMPT is on, draws it and updates the 3D view.
void PlaceLightingPosition(int16_t kind, int16_t angle, float x1, float y1, float x2, float y2);

// Appends the lighting position of `kind` from the kind's PositionTypes row and hangs the units
// of a pre-rigged kind. Draws nothing. A pre-rigged position whose units the design has no room
// for (a design file keeps at most kDrawingEntityLimit drawing entities) is not added, and the
// user is told: false then.
bool AddPipeItem(int16_t kind, int16_t angle, float x1, float y1, float x2, float y2);

// How many units a new pre-rigged pipe (5) or truss (6) of the kind's PositionTypes `row` gets
// (HangPreRiggedInstruments); 0 for any other kind.
int64_t PreRiggedUnitCount(int16_t kind, const PositionType& row);

// Hangs the units of the new pre-rigged pipe (5) or truss (6) `position` centred on (x, y): one
// per fixture place, numbered from the right-hand end, their circuits named from MultiCableName
// and DimmerRackNumber; MultiCableName then moves on to the next name. A pre-rigged pipe with no
// fixture places gets no units and leaves the name as it was.
void HangPreRiggedInstruments(int16_t kind, int32_t position, float x, float y);

// Appends the grip item of kind 7 to 10 at (x, y) turned by `angle`, from the current row of
// the kind's inventory, and builds its 3D node when the 3D view is shown. Draws nothing.
void AddGripItem(int16_t kind, int16_t angle, float x, float y);

// The multi-cable name after `name`, stepped as a spreadsheet column is: "A" to "B", "Z" to
// "AA", "AB" to "AC", "AZ" to "BA" (lower case likewise). A name ending in another character
// steps that character's code. An empty name stays empty.
std::string NextCableName(const std::string& name);

// Sorts the grip items as GripItemSort does and keeps what points at them in step: the picked
// grip item follows its record, and the 3D nodes of items that changed place are rebuilt while
// the 3D view is shown. Returns the new index of the item that stood at `follow`.
int32_t SortGripItemsKeepingIndexes(int32_t follow);
