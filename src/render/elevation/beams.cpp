#include "render/elevation/beams.h"

#include <cmath>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"

void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode) {
    if (mode != -1 || !Instruments.InRange(index)) return;
    const Instrument& unit = Instruments(index);
    try {
        const uint32_t colour = InstrumentFirstGelColour(index);
        const int16_t style = plan.DrawStyle(), width = plan.DrawWidth();
        plan.SetDrawWidth(1);
        plan.SetDrawStyle(Surface::vbDot);
        plan.Line(unit.X, unit.Y, unit.FocusX, unit.FocusY, colour);
        // the pool of light: a throw-sized footprint of a 26 degree beam
        const float dx = unit.FocusX - unit.X, dy = unit.FocusY - unit.Y;
        const float height = unit.Trim * UnitsPerFoot - unit.FocusZ * UnitsPerFoot;
        const float throwLength = std::sqrt(dx * dx + dy * dy + height * height);
        plan.SetDrawStyle(Surface::vbSolid);
        const int16_t fill = plan.FillStyle();
        plan.SetFillStyle(Surface::vbFSTransparent);
        if (throwLength > 0) plan.Circle(unit.FocusX, unit.FocusY, throwLength * 0.2309f, colour);
        plan.SetFillStyle(fill);
        plan.SetDrawStyle(style);
        plan.SetDrawWidth(width);
    } catch (const std::exception&) {
    }
}
