#include "render/elevation/beams.h"

#include <string>

#include "base/resumenext.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/elevation/instrumentbeam.h"
#include "render/planreach.h"
#include "render/printtransform.h"

namespace {

uint32_t GelRgb(const GelColor& gel) {
    return static_cast<uint32_t>(gel.Red & 0xFF) | (static_cast<uint32_t>(gel.Green & 0xFF) << 8) |
           (static_cast<uint32_t>(gel.Blue & 0xFF) << 16);
}

// The first gel row, deleted rows included, whose code is the unit's first colour slot exactly
// (case and blanks and all); none for an empty slot, "0" or a code not in the gels.
const GelColor* BeamGel(const Instrument& unit) {
    const std::string& code = unit.GelNumber(1);
    if (code.empty() || code == "0" || !Gels.IsCreated()) return nullptr;
    for (int32_t g = 1; g <= Gels.UBound(); ++g)
        if (Gels(g).Alias == code) return &Gels(g);
    return nullptr;
}

// The printed beam's colour: black in monochrome, else its first gel's colour, white included
// (the screen shows a white gel's beam black; the paper keeps it white); black without a gel.
uint32_t PrintedBeamColour(const Instrument& unit) {
    if (PrintInColor == 0) return 0;
    const GelColor* gel = BeamGel(unit);
    return gel ? GelRgb(*gel) : 0;
}

}  // namespace

uint32_t BeamColour(int32_t index) {
    const GelColor* gel = BeamGel(Instruments(index));
    const uint32_t colour = gel ? GelRgb(*gel) : 0;
    return colour == 0xFFFFFF ? 0 : colour;
}

void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode) {
    const Instrument& unit = Instruments(index);
    const bool paper = IsPrintTarget(plan);
    // Erasing is overdrawing in the picture's own background colour.
    const uint32_t colour = mode != -1 ? Surface::ResolveColour(plan.BackColor())
                            : paper    ? PrintedBeamColour(unit)
                                       : BeamColour(index);
    plan.SetDrawStyle(Surface::vbSolid);
    plan.SetDrawWidth(1);
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetForeColor(colour);
    plan.SetFillColor(colour);
    plan.SetFillStyle(Surface::vbFSTransparent);
    // on paper the footprint's lines take the beam's colour from the print context
    if (paper) PrintLineColor = colour;
    plan.Line(unit.X, unit.Y, unit.FocusX, unit.FocusY);
    DrawInstrumentBeam(plan, index, 0);
}

void MeasureInstrumentBeam(Surface& plan, int32_t index, PlanReach& reach) {
    const Instrument& unit = Instruments(index);
    reach.AddLine(unit.X, unit.Y, unit.FocusX, unit.FocusY, 1);
    MeasureInstrumentFootprint(plan, index, reach);
}

void PaintInstrumentBeam(Surface& picture, int32_t index) {
    ResumeNext step;
    uint32_t colour = 0;
    step([&] { colour = BeamColour(index); });
    step([&] { picture.SetDrawWidth(1); });
    step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    step([&] { picture.SetForeColor(colour); });
    step([&] { picture.SetFillColor(colour); });
    step([&] { picture.SetFillStyle(Surface::vbFSTransparent); });
    step([&] { DrawInstrumentBeam(picture, index, -1); });
}
