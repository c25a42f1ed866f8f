#include "cad/engine/blackout.h"

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "render/elevation/beams.h"
#include "render/redrawhooks.h"

namespace {

bool OnCurrentDrawing(const Instrument& unit) {
    return unit.Flag == 0 && unit.Page == CurrentDrawing;
}

void ShowBeam(int32_t index, int16_t mode) {
    if (Surface* plan = PlanPicture()) ShowInstrumentBeam(*plan, index, mode);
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
    ForgetMarks();
    return lit;
}

bool BlackOutPending() {
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).Flag == 0 && Instruments(i).BlackedOut == -1) return true;
    return false;
}
