#include "render/elevation/instrumentbeam.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_gels.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/elevation/beamellipse.h"
#include "render/elevation/beamgeometry.h"
#include "render/geometry.h"
#include "render/planreach.h"
#include "render/redraw/drawingwindow.h"

namespace area_state {
InstrumentBeamState instrumentBeams;
}

uint32_t& XorBeamColor = area_state::instrumentBeams.XorBeamColor;
float& XorBeamMaxY = area_state::instrumentBeams.XorBeamMaxY;
float& XorBeamMinY = area_state::instrumentBeams.XorBeamMinY;

namespace {

// Height of the ceiling plane the elevation form cuts an upward beam with.
constexpr float kCeiling = 1000;
// Edge lines whose floor or ceiling end lies this far out or more are not drawn.
constexpr float kFarEdge = 20000;

float Mult() {
    return static_cast<float>(UnitsPerFoot);
}

const FixtureType& TypeOf(const Instrument& unit) {
    return FixtureTypes(unit.Type.ToLong());
}

// The lighting position a unit hangs on; a unit on none reads the empty slot 0 (Type 0).
LightingPosition HolderOf(const Instrument& unit) {
    if (unit.HolderNumber > 0) return LightingPositions(unit.HolderNumber);
    if (LightingPositions.InRange(0)) return LightingPositions(0);
    return LightingPosition{};
}

// The fixture type's hanging length as stored, in world units.
float TypeHangingLength(const FixtureType& type) {
    return MeasureSystem == 1 ? type.YLENI : static_cast<float>(type.YLENM / 25.4);
}

// Where the beam comes from: a boom's symbol point, a ladder's point, else the unit's own.
void SourcePoint(const Instrument& unit, const LightingPosition& holder, float& x, float& y) {
    if (holder.Type == kRigBoom) {
        x = holder.SymbolX, y = holder.SymbolY;
    } else if (holder.Type == kRigLadder) {
        x = holder.X, y = holder.Y;
    } else {
        x = unit.X, y = unit.Y;
    }
}

bool RolledPipe(const LightingPosition& holder) {
    return (holder.Type == kRigPipe || holder.Type == kRigPipePreRigged) && holder.Roll >= 1;
}

int16_t Rounded(float value) {
    return vb::CInt(value);
}

}  // namespace

float BeamHangingLength(int32_t index) {
    const Instrument& unit = Instruments(index);
    float length = TypeHangingLength(TypeOf(unit));
    if (unit.HolderNumber != 0 && length == 0) length = 12;
    if (unit.HolderNumber == 0) length = 0;
    if (unit.Overhang != 0) length = -length;
    return length;
}

float BeamSourceHeight(int32_t index) {
    const Instrument& unit = Instruments(index);
    const float hang = BeamHangingLength(index);
    if (unit.HolderNumber <= 0) return Mult() * unit.Trim - hang;
    const LightingPosition holder = HolderOf(unit);
    switch (holder.Type) {
        case kRigTruss:
        case kRigTrussPreRigged:
            // Turned over, the hanging length (negative) lifts the unit off the trim; else it
            // hangs below the truss's lower chord.
            if (unit.Overhang != 0) return Mult() * holder.TrimL + hang;
            return Mult() * holder.TrimL - holder.Height - hang;
        case kRigLadder:
        case kRigBoom:
            return Mult() * unit.Trim - hang;
        default:
            break;
    }
    if (!RolledPipe(holder)) return Mult() * holder.TrimL - hang;
    float x = unit.X, y = unit.Y;
    RotatePoint(holder.Orientation, holder.X, holder.Y, x, y);
    return Mult() * holder.TrimL - hang + (holder.X - x) + holder.Length * Mult() / 2;
}

int16_t ChooseBeamAngle(int32_t index) {
    const Instrument& unit = Instruments(index);
    int16_t a = unit.BeamFocus;
    if (a == 0) {
        const FixtureType& type = TypeOf(unit);
        a = Rounded(type.AngleFMax > 0 ? type.AngleFMax : type.AngleFMin);
        if (a <= 0) a = Rounded(type.AngleBMax > 0 ? type.AngleBMax : type.AngleBMin);
        if (a == 0) a = 30;
    }
    return a;
}

namespace {

// Loads the beam parameter block for unit `index` as drawn on `target`; returns the height the
// beam comes from.
float LoadUnitBeam(Surface& target, int32_t index) {
    const Instrument& unit = Instruments(index);
    const LightingPosition holder = HolderOf(unit);
    const float height = BeamSourceHeight(index);
    float px = 0, py = 0;
    SourcePoint(unit, holder, px, py);
    if (RolledPipe(holder)) px = holder.X, py = holder.Y;
    // The elevation form draws the block's second coordinate across the picture: the front
    // view shows plan x, so the plan coordinates change places for it.
    const bool front = &target == DrawingWindow().FrontPicture;
    if (front)
        SetBeamParameters(py, px, unit.FocusY, unit.FocusX, BeamHalfAngle);
    else
        SetBeamParameters(px, py, unit.FocusX, unit.FocusY, BeamHalfAngle);
    BeamFocusHeight = Mult() * unit.FocusZ;
    BeamHalfAngle = static_cast<float>(ChooseBeamAngle(index) / 2.0);
    return height;
}

// The step of the footprint a beam shows on the plan, in degrees.
constexpr int16_t kPlanFootprintStep = 2;

}  // namespace

void DrawInstrumentBeam(Surface& target, int32_t index, int16_t style) {
    const float height = LoadUnitBeam(target, index);
    float maxY = 0, minY = 0;
    if (style != -1) {
        DrawBeamEllipse(target, -1, height, BeamFocusHeight, maxY, minY, kPlanFootprintStep);
        return;
    }
    float max1 = 0, min1 = 0, max2 = 0, min2 = 0;
    DrawBeamEllipse(target, 0, height, BeamFocusHeight, max1, min1, 8);
    DrawBeamEllipse(target, 0, kCeiling - height, kCeiling - BeamFocusHeight, max2, min2, 8);
    target.SetDrawStyle(Surface::vbDot);
    DrawSegment(target, -BeamFocusY, -BeamFocusHeight, -BeamFixtureY, -height);
    target.SetDrawStyle(Surface::vbSolid);
    for (const float edge : {min1, max1})
        if (std::fabs(edge) < kFarEdge) DrawSegment(target, -edge, 0, -BeamFixtureY, -height);
    for (const float edge : {min2, max2})
        if (std::fabs(edge) < kFarEdge)
            DrawSegment(target, -edge, -kCeiling, -BeamFixtureY, -height);
}

void MeasureInstrumentFootprint(Surface& target, int32_t index, PlanReach& reach) {
    const float height = LoadUnitBeam(target, index);
    float maxY = 0, minY = 0;
    // The same rays the footprint is drawn through, measured: its lines join them.
    DrawBeamEllipse(target, 0, height, BeamFocusHeight, maxY, minY, kPlanFootprintStep);
    if (BeamEllipseMinX <= BeamEllipseMaxX && minY <= maxY)
        reach.AddLine(BeamEllipseMinX, minY, BeamEllipseMaxX, maxY, 1);
}

void DrawInstrumentBeamXor(Surface& plan, int32_t index, float fixtureHeight, int16_t drawStyle) {
    ResumeNext step;
    float focusHeight = 0;
    step([&] {
        const Instrument& unit = Instruments(index);
        BeamFocusX = unit.FocusX, BeamFocusY = unit.FocusY;
        focusHeight = Mult() * unit.FocusZ;
    });
    step([&] {
        const Instrument& unit = Instruments(index);
        SourcePoint(unit, HolderOf(unit), BeamFixtureX, BeamFixtureY);
    });
    step([&] {
        // White stays white here: the XOR pen shows it against the back colour.
        const auto row = FindGelRow(Instruments(index).GelNumber(1));
        XorBeamColor = 0;
        if (!row) return;
        const GelColor& gel = Gels(*row);
        XorBeamColor = static_cast<uint32_t>(gel.Red + 256 * gel.Green + 65536 * gel.Blue);
    });
    step([&] { plan.SetForeColor(Surface::ResolveColour(plan.BackColor()) ^ XorBeamColor); });
    step([&] { plan.SetDrawMode(Surface::vbXorPen); });
    step([&] { plan.SetDrawWidth(1); });
    step([&] { plan.SetDrawStyle(drawStyle); });
    step([&] { plan.Line(BeamFixtureX, BeamFixtureY, BeamFocusX, BeamFocusY); });
    // The angle the unit's own beam is drawn with, so that the XOR beam covers the same floor.
    step([&] { BeamHalfAngle = static_cast<float>(ChooseBeamAngle(index) / 2.0); });
    step([&] {
        DrawBeamEllipse(plan, -1, fixtureHeight, focusHeight, XorBeamMaxY, XorBeamMinY, 15);
    });
}

FocusDragBeam FocusDragBeamOf(int32_t index) {
    const Instrument& unit = Instruments(index);
    FocusDragBeam beam;
    beam.focusHeight = Mult() * unit.FocusZ;
    beam.hang = TypeHangingLength(TypeOf(unit));
    if (beam.hang == 0) beam.hang = 12;
    return beam;
}

FocusDragSource FocusDragSourceOf(int32_t index, const FocusDragBeam& beam) {
    const Instrument& unit = Instruments(index);
    const LightingPosition holder = HolderOf(unit);
    float hang = beam.hang;
    if (holder.Type == kRigLadder) hang *= 2;
    FocusDragSource source;
    SourcePoint(unit, holder, source.x, source.y);
    source.height = unit.HolderNumber <= 0 ? Mult() * unit.Trim : Mult() * holder.TrimL - hang;
    source.angle = ChooseBeamAngle(index);
    return source;
}

void ResetInstrumentBeams() {
    InstrumentBeams() = InstrumentBeamState{};
}
