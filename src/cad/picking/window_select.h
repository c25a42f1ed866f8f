#pragma once
// The Select tool: a selection window claims the items inside a rectangle into a new selection
// group and shows them in the highlight colour; a Ctrl-click adds the item of each kind under
// the point to the current group or takes it out. Items keep their group numbers; the current
// selection is the group SelectedGroup names.
#include <cstdint>

class Surface;

// Mode 0: window selection with the rectangle (x1, y1) lower left to (x2, y2) upper right: the
// previous selection is drawn in its own colours again, a new group number is taken (above
// every group number in the design) and the items inside claimed and drawn highlighted;
// SelectedGroup becomes the new group even when nothing was claimed. Mode 2: toggle at
// (x1, y1), which the hit tests may pull onto an item. Any other mode does nothing.
void SelectPlotItems(Surface& plan, int16_t mode, float& x1, float& y1, float& x2, float& y2);

// The window routines, one per kind: each claims the counted items of its table strictly
// inside the rectangle into `group`, drawing each highlighted; -1 when one was claimed, else 0.
int16_t SelectGripsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectInstrumentsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2,
                                  float y2);
int16_t SelectLinesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectDistrosInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectTextInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectRulersInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectSymbolsInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectPipesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);
int16_t SelectCablesInWindow(Surface& plan, int32_t group, float x1, float y1, float x2, float y2);

// The highest group number any item (or cable point) of the design carries.
int32_t HighestGroupInDesign();

// One click of the Select tool at (x, y) with the keys held (1 Shift, 2 Ctrl, 4 Alt, summed).
// The first click stores the corner (a Ctrl-click toggles at once); the second orders the
// corners, takes the rubber band away and selects with the keys of that click. Returns the
// resource text id of the prompt to show next.
int32_t SelectionWindowClick(Surface& plan, int16_t keys, float x, float y);
// The Select tool's step as the click dispatcher runs it (edit tool 9): either corner on the plan
// picture, the prompt shown.
void SelectionWindowClick(int16_t shift, float x, float y);

// The smaller value: b when a > b, else a.
float MinSingle(float a, float b);
// Makes (x1, y1) the top-left corner (smaller x and y) and (x2, y2) the
// opposite corner of the same rectangle.
void NormalizeRect(float& x1, float& y1, float& x2, float& y2);
