/*
 * Finds the direction from an instrument to a point, either to turn the instrument and redraw it
 * on the plan or to give a tilt angle for an elevation. Both paths choose a quadrant from the
 * signs of the offsets and add an arctangent to its base angle. The plan path takes instrument
 * minus target and the elevation path takes end minus start, so their sign tests are opposite.
 */
#include "render/aiming.h"

#include <cmath>

#include "base/angleconstants.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/instruments.h"
#include "render/redraw/instrumentcolours.h"

namespace {

using angles::kPi;
constexpr uint32_t kWhite = 0xFFFFFF;

double Atn(double v) {
    return std::atan(v) * 180.0 / kPi;
}

void SetColour(Surface& plan, uint32_t colour) {
    plan.SetForeColor(colour);
    plan.SetFillColor(colour);
}

// The plan angle toward a target that lies (dx, dy) = instrument - target away.
float AimAngle(float dx, float dy) {
    if (dx == 0 && dy > 0) return 0;
    // An instrument at (0, 0) and a target at (1, -1) give dx = -1 and dy = 1, hence 45.
    if (dx < 0 && dy > 0) return static_cast<float>(std::fabs(Atn(double(dx) / dy)));
    if (dx < 0 && dy == 0) return 90;
    if (dx < 0 && dy < 0) return static_cast<float>(std::fabs(Atn(double(dy) / dx)) + 90);
    if (dx == 0 && dy < 0) return 180;
    if (dx > 0 && dy < 0) return static_cast<float>(std::fabs(Atn(double(dx) / dy)) + 180);
    if (dx > 0 && dy == 0) return 270;
    if (dx > 0 && dy > 0) return static_cast<float>(std::fabs(Atn(double(dy) / dx)) + 270);
    return 0;
}

}  // namespace

void AimInstrumentAt(Surface& plan, int32_t index, float x, float y) {
    Instrument& unit = Instruments(index);
    const float dx = unit.X - x;
    const float dy = unit.Y - y;
    const float angle = AimAngle(dx, dy);
    // Erasing comes before Orientation changes, because the white drawing must cover the symbol at
    // its old angle.
    SetColour(plan, kWhite);
    DrawInstrument(plan, index);
    // A direction a hair short of a full turn rounds to 360, which is the same as 0.
    unit.Orientation = static_cast<int16_t>(vb::CInt(angle) % 360);
    // Drawn as the full redraw draws it (white already drawn black there).
    SetColour(plan, InstrumentPlanColour(index));
    DrawInstrument(plan, index);
}

int16_t GetAimAngle(int16_t flag, int32_t index, float x1, float y1, float x2, float y2) {
    float dX = x2 - x1;
    float dY = y2 - y1;
    // With no offset left at 0, no division below has a zero divisor, and the final else is left
    // with dX < 0 and dY > 0.
    ClampSmall(dX);
    ClampSmall(dY);
    // Answered before the lookup, so an index below 1 never reaches Instruments.
    if (index < 1) return 90;
    const FixtureType& type = FixtureTypes(Instruments(index).Type.ToLong());
    if (IsMovingFixture(type)) return flag == -1 ? 90 : 0;
    double value = 0;
    if (dX > 0 && dY < 0)
        value = std::fabs(Atn(double(dX) / dY));
    else if (dX > 0 && dY > 0)
        value = std::fabs(Atn(double(dY) / dX)) + 90;
    else if (dX < 0 && dY < 0)
        value = std::fabs(Atn(double(dY) / dX)) - 90;
    else
        value = std::fabs(Atn(double(dX) / dY)) - 180;
    // Leftward directions stay negative: dX = -1 and dY = 1 give 45 - 180 = -135, not 225.
    return vb::CInt(value);
}
