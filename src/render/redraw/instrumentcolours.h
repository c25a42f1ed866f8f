#pragma once
// The colours instruments are drawn in by the redraws, and the pictorial mode in which
// instruments and distros show a picture of the equipment instead of their graphic symbol.
#include <cstdint>

class Surface;

// The colour of the instrument's first gel (slot 1 of GelNumber): the first row of Gels whose
// Alias equals it exactly; black when the slot is "" or "0" or no row matches. A white gel
// gives white.
uint32_t InstrumentFirstGelValue(int32_t index);

// The colour of an instrument in the plan view: the focus-status colour while the focus view
// is on, else the gel colour while ShowInstrumentsColored is set, else its object colour under
// VIEWCOLORBY 1, else its layer's colour; white becomes black. Then a grouped instrument takes
// MoveColor (not in the focus view), else a pre-hung one PreHungInstrumentColor in the hang
// view. Without showSelection (a printout) a grouped instrument keeps its own colour.
uint32_t InstrumentPlanColour(int32_t index, bool showSelection = true);

// The printed colour of instrument `index`: black in monochrome, else its plan colour without
// the selection's, except that in the gel view a unit whose first colour slot names a gel
// keeps its layer's colour when the design has no gels at all.
uint32_t PrintedInstrumentColour(int32_t index);

// The colour of an instrument in the cross-section and front views: the gel colour while
// ShowInstrumentsColored is set, else its object colour under VIEWCOLORBY 1, else its layer's
// colour. No white replacement, group or status colours.
uint32_t InstrumentElevationColour(int32_t index);

// The picture of instrument `index` in the pictorial view: the fixture type's picture file
// (else the generic picture of its kind, else a placeholder) in a square box of the larger
// extent of its symbol, centred on the instrument, then its attribute labels.
void DrawPictorialInstrument(Surface& plan, int32_t index);
// The picture of distro `index`: the picture named after its symbol, else "electbox".
void DrawPictorialDistro(Surface& plan, int32_t index);
