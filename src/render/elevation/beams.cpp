#include "render/elevation/beams.h"

#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/elevation/instrumentbeam.h"

void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode) {
    const Instrument& unit = Instruments(index);
    // Erasing is overdrawing in white, whatever the picture's back colour.
    const uint32_t colour = mode == -1 ? InstrumentFirstGelColour(index) : 0xFFFFFFu;
    plan.SetDrawStyle(Surface::vbSolid);
    plan.SetDrawWidth(1);
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetForeColor(colour);
    plan.SetFillColor(colour);
    plan.SetFillStyle(Surface::vbFSTransparent);
    plan.Line(unit.X, unit.Y, unit.FocusX, unit.FocusY);
    DrawInstrumentBeam(plan, index, 0);
}
