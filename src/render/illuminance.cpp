#include "render/illuminance.h"

#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "render/elevation/instrumentbeam.h"
#include "render/geometry.h"

namespace {

template <class T>
const T* Row(const VbArray<T>& table, int64_t i) {
    if (!table.IsCreated() || i < 0 || i > table.UBound()) return nullptr;
    return &table(i);
}

// The least throw (feet) the inverse-square law is taken at: a focus point at the fixture itself
// gives a finite value, that of a point one foot away.
constexpr float kLeastThrow = 1;

int32_t Candela(const FixtureType& type, const Instrument& unit, int16_t beamFocus) {
    const bool field = unit.BeamAngle != 0;
    const float maxAngle = field ? type.AngleFMax : type.AngleBMax;
    const float minAngle = field ? type.AngleFMin : type.AngleBMin;
    const float reference = maxAngle > 0 ? maxAngle : minAngle;
    const float range = std::fabs(maxAngle - minAngle);
    double f = 1;
    if (range > 0) {
        f = (beamFocus - reference) / range;
        if (f == 0) f = 1;
    }
    int32_t lo = type.PCMin;
    int32_t hi = type.PCMax;
    if (hi == 0) hi = lo;
    if (lo == 0) lo = hi;
    // The span of the two ends as used: a type with one end missing has one intensity.
    const int64_t span = std::llabs(static_cast<int64_t>(hi) - lo);
    if (static_cast<int64_t>(lo) + hi == 0) return 0;
    if (f == -1) return lo;
    if (f < 0) return vb::CLng(hi + std::fabs(f * span));
    return vb::CLng(std::fabs(f * hi));
}

}  // namespace

double GetIlluminanceAtFocus(int32_t index, int16_t transmission) {
    const Instrument* unit = Row(Instruments, index);
    if (!unit) return 0;
    const LightingPosition* pos = Row(LightingPositions, unit->HolderNumber);
    const float mult = UnitsPerFoot;
    // The fixture's height by the rule its beam is drawn with, in feet.
    float z = unit->Trim;
    if (mult != 0) ResumeNextStep([&] { z = BeamSourceHeight(index) / mult; });
    float x = unit->X;
    float y = unit->Y;
    if (pos && pos->Type == 4) {
        x = pos->SymbolX;
        y = pos->SymbolY;
    } else if (pos && pos->Type == 3) {
        x = pos->X;
        y = pos->Y;
    }
    float d = 0;
    if (mult != 0) {
        const double dx = (x - unit->FocusX) / mult;
        const double dy = (y - unit->FocusY) / mult;
        const double dz = z - unit->FocusZ;
        d = static_cast<float>(std::sqrt(dx * dx + dy * dy + dz * dz));
    }
    int32_t c = 0;
    const FixtureType* type = nullptr;
    // a type text that is no number names no fixture type; an overflowing candela is 0
    ResumeNextStep([&] {
        type = Row(FixtureTypes, unit->Type.ToLong());
        int16_t angle = unit->BeamFocus;
        ResumeNextStep([&] { angle = ChooseBeamAngle(index); });
        if (type) c = Candela(*type, *unit, angle);
    });
    if (type) {
        int32_t lampLumens = 0;
        for (int32_t i = 1; Lamps.IsCreated() && i <= Lamps.UBound(); ++i) {
            if (Lamps(i).Code == type->Lamp) {
                lampLumens = Lamps(i).Lumens;
                break;
            }
        }
        const int64_t product = static_cast<int64_t>(c) * lampLumens;
        if (lampLumens > 0 && type->Lumens > 0 && product <= 2147483647LL)
            c = vb::CLng(static_cast<double>(product) / type->Lumens);
    }
    if (!(d >= kLeastThrow)) d = kLeastThrow;
    const double d2 = static_cast<double>(d) * d;
    if (MeasureSystem == 1) return (c / d2) * transmission / 100.0;
    return c / (d2 * 0.093) * transmission / 100.0;
}
