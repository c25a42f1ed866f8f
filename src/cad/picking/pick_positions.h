#pragma once
// Finding the lighting position, the lighting-position name label and the instrument under a
// point of the plan, by the cycling scan of the hit tests (hittest_items.h): live items of the
// current drawing on a displayed layer (layer 0 by its Display flag too), the frozen-layer
// question for the item found. Nothing in the design changes but a frozen layer the user
// agrees to unfreeze.
#include <cstdint>
#include <functional>

class Surface;

// The lighting position under (x, y): its index, minus the index when the point lies in a
// boom's symbol box, 0 when none. A hit on a straight pipe set square to the sheet (0 or 180
// degrees) pulls y onto the pipe's line, at 90 or 270 degrees x.
int32_t HitTestPipe(float& x, float& y);
// The lighting position whose name label (not hidden) contains the point, measured on `plot`
// at the lighting-position font size, which the picture keeps afterwards; 0 when none.
int32_t HitTestPipeLabel(Surface& plot, float x, float y);
// The instrument under the point, 0 when none. With labelFlag 0 on entry the unit's attribute
// labels are tried before its symbol (at a zoom level above 1, through the label test
// registered below); a label hit sets labelFlag to the slot 1 to 10, a symbol hit to 0, no hit
// leaves it. Any other labelFlag tries the symbols only. A unit whose fixture type is not in
// the library raises the "Search Error" question: OK tests it without a symbol (it cannot be
// hit), Cancel abandons the pass.
int32_t HitTestInstrument(int16_t& labelFlag, float x, float y);

// The attribute-label test of one unit: the slot 1 to 10 under the point, or 0.
using InstrumentLabelTest = std::function<int16_t(int32_t unit, int32_t symbol, float x, float y)>;
// Registers the label test and returns the previous one. The program's own test,
// HitTestInstrumentLabel, is there from the start and comes back for an empty function; a reset
// of the program's state leaves the one registered (PickingWiring, pickstate.h).
InstrumentLabelTest SetInstrumentLabelTest(InstrumentLabelTest test);
