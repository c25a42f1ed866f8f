#pragma once
// An instrument's beam handed to the footprint tracer: the floor footprint on the plan or on
// paper and the side view in an elevation; the XOR beam of the plan, drawn a second time to
// take it away; and what the focus tool's drag of a unit's focus point reads of the unit. The
// footprint is always cut at the stage floor (height 0).
//
// The beam comes from the unit's own point, or from a boom's symbol point or a ladder's point
// when it hangs on one. The routines load the shared beam parameter block (beamgeometry.h).
#include <cstdint>

class Surface;
struct PlanReach;

// The colour of the last XOR beam, and the extents its traces gave (never read).
extern uint32_t& XorBeamColor;
extern float& XorBeamMaxY;
extern float& XorBeamMinY;

// The unit's hanging length below its mounting point (world units): the fixture type's YLENI,
// or YLENM / 25.4 in a metric design; one foot when a hung unit's type gives 0; 0 for a unit on
// no lighting position; negative when the unit is turned over (Overhang).
float BeamHangingLength(int32_t index);
// The height (world units) a unit's beam comes from, by what it hangs on: its own trim, a
// truss's trim less its depth, a ladder's or boom's unit at its own trim, a pipe's trim, each
// less the hanging length; a rolled pipe raises the unit by its place across the pipe.
float BeamSourceHeight(int32_t index);
// The unit's beam angle in whole degrees: its BeamFocus, or when that is 0 the field angle of
// its fixture type (the larger end when above 0), then the beam angle, then 30. Nothing is
// written: drawing a beam never changes the design.
int16_t ChooseBeamAngle(int32_t index);

// Draws unit `index`'s beam on the target in the target's pen. Style -1: the elevation form
// (the axis dotted, the edge lines to the floor and to a ceiling plane at 1000 world units, in
// picture coordinates (-c, -z)); on the front view (the drawing window's FrontPicture) the plan
// coordinates are exchanged so that plan x runs across it. Any other style: the footprint on the
// floor traced every 2 degrees. Errors reach the caller.
void DrawInstrumentBeam(Surface& target, int32_t index, int16_t style);
// Adds to `reach` where DrawInstrumentBeam(target, index, 0) draws the footprint: the rays it
// is traced through, measured and not drawn (the beam parameter block is loaded as drawing
// loads it). Errors reach the caller.
void MeasureInstrumentFootprint(Surface& target, int32_t index, PlanReach& reach);
// The unit's focus line and coarse footprint (every 15 degrees) on the plan with the XOR pen, in
// its first gel's colour over the plan's back colour, for a fixture `fixtureHeight` world units
// above the floor. Drawn twice, the picture is as before. Each failing step is skipped.
void DrawInstrumentBeamXor(Surface& plan, int32_t index, float fixtureHeight, int16_t drawStyle);
// What a drag of unit `index`'s focus point reads of the unit on every pointer move: its focus
// height (world units) and its fixture type's hanging length in world units (12 when the type
// gives 0). Errors (a unit or type out of range) reach the caller.
struct FocusDragBeam {
    float focusHeight = 0;
    float hang = 0;
};
FocusDragBeam FocusDragBeamOf(int32_t index);
// Where the dragged unit's quick preview beam comes from: a boom's symbol point, a ladder's point
// (the hanging length counted twice) or the unit's own; from the unit's trim when it hangs on
// nothing, else from its position's trim less the hanging length (neither the overhang, the truss
// depth nor the own trim of ladder and boom units counts); and its beam angle in whole degrees.
struct FocusDragSource {
    float x = 0, y = 0;
    float height = 0;
    int16_t angle = 0;
};
FocusDragSource FocusDragSourceOf(int32_t index, const FocusDragBeam& beam);

// The values above, each with its start value; the names above refer into the running one.
struct InstrumentBeamState {
    uint32_t XorBeamColor = 0;
    float XorBeamMaxY = 0.0f;
    float XorBeamMinY = 0.0f;

    bool operator==(const InstrumentBeamState&) const = default;
};
namespace area_state {
extern InstrumentBeamState instrumentBeams;
}
inline InstrumentBeamState& InstrumentBeams() {
    return area_state::instrumentBeams;
}

// Start-up values of the XOR beam values.
void ResetInstrumentBeams();
