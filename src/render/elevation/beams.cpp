#include "render/elevation/beams.h"

#include "base/resumenext.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/elevation/instrumentbeam.h"
#include "render/printtransform.h"

void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode) {
    const Instrument& unit = Instruments(index);
    // Erasing is overdrawing in the picture's own background colour.
    const uint32_t colour =
        mode == -1 ? InstrumentFirstGelColour(index) : Surface::ResolveColour(plan.BackColor());
    plan.SetDrawStyle(Surface::vbSolid);
    plan.SetDrawWidth(1);
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetForeColor(colour);
    plan.SetFillColor(colour);
    plan.SetFillStyle(Surface::vbFSTransparent);
    // on paper the footprint's lines take the beam's colour from the print context
    if (IsPrintTarget(plan)) PrintLineColor = PrintInColor == 0 && mode == -1 ? 0 : colour;
    plan.Line(unit.X, unit.Y, unit.FocusX, unit.FocusY);
    DrawInstrumentBeam(plan, index, 0);
}

void PaintInstrumentBeam(Surface& picture, int32_t index) {
    ResumeNext step;
    uint32_t colour = 0;
    step([&] { colour = InstrumentFirstGelColour(index); });
    step([&] { picture.SetDrawWidth(1); });
    step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    step([&] { picture.SetForeColor(colour); });
    step([&] { picture.SetFillColor(colour); });
    step([&] { picture.SetFillStyle(Surface::vbFSTransparent); });
    step([&] { DrawInstrumentBeam(picture, index, -1); });
}
