/*
 * Switches beams on and off by setting BeamOn and passing each changed unit to ShowBeam, which
 * updates the plan picture and, when shown, the 3D view. BlackOut leaves a BlackedOut mark on what
 * it darkened, and RestoreBlackOut reads those marks to find its units. AllInstrumentsOn and
 * BlackOut clear old marks before their loops; RestoreBlackOut must clear them after its own.
 */
#include "cad/engine/blackout.h"

#include <algorithm>

#include "base/resumenext.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/elevation/beams.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/unitfixturetype.h"

namespace {

bool OnCurrentDrawing(const Instrument& unit) {
    return unit.Flag == 0 && unit.Page == CurrentDrawing;
}

// The plan beam drawn (mode -1) or erased, and with the 3D view shown every cell of the unit's
// node lit at its live level (full when it has none) or dark.
void ShowBeam(int32_t index, int16_t mode) {
    if (Surface* plan = PlanPicture()) ShowInstrumentBeam(*plan, index, mode);
    if (!ThreeDShown()) return;
    const Instrument& unit = Instruments(index);
    const FixtureType* type = UnitFixtureType(unit);
    const int16_t cells = type ? std::max<int16_t>(1, type->NumCircuits) : int16_t{1};
    // For mode -1 an Intensity of 120 gives 120 and one of 0 gives 255; mode 0 gives 0 whatever
    // the intensity.
    const int16_t level = mode == -1 ? (unit.Intensity > 0 ? unit.Intensity : int16_t{255}) : 0;
    for (int16_t c = 1; c <= cells; ++c)
        ResumeNextStep([&] { SetFixture3DAttribute(index, kFixture3DIntensity, c, level); });
}

void ForgetMarks() {
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) Instruments(i).BlackedOut = 0;
}

}  // namespace

void AllInstrumentsOn() {
    ForgetMarks();
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        if (!OnCurrentDrawing(unit)) continue;
        unit.BeamOn = -1;
        ShowBeam(i, -1);
    }
}

int32_t BlackOut() {
    ForgetMarks();
    int32_t dark = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        // Beams already dark get no mark, so the restore will not light them.
        if (unit.BeamOn != -1 || !OnCurrentDrawing(unit)) continue;
        unit.BlackedOut = -1;
        unit.BeamOn = 0;
        ShowBeam(i, 0);
        ++dark;
    }
    return dark;
}

int32_t RestoreBlackOut() {
    int32_t lit = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        if (unit.BlackedOut != -1 || !OnCurrentDrawing(unit)) continue;
        unit.BeamOn = -1;
        ShowBeam(i, -1);
        ++lit;
    }
    // Clears marks on other drawings too, although their beams were not lit here.
    ForgetMarks();
    return lit;
}

bool BlackOutPending() {
    // Looks at every drawing, so it can be true while RestoreBlackOut finds nothing to light on
    // the current one.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).Flag == 0 && Instruments(i).BlackedOut == -1) return true;
    return false;
}
