#pragma once
// An instrument's beam on the plan: a thin focus line from the unit to its focus point and the
// footprint its beam lights on the floor, in the colour of its first gel.
#include <cstdint>

class Surface;
struct PlanReach;

// The screen colour of instrument `index`'s beam: the colour of the first gel (deleted rows
// included) whose code is the unit's first colour slot exactly, no blank trimmed and case kept;
// black for an empty slot or "0", a code no gel has, an empty gel table or a pure white gel.
uint32_t BeamColour(int32_t index);

// Mode -1 draws the beam of instrument `index` on the plan picture in its first gel's colour
// (black when the slot is empty, "0", names no gel or a pure white one); any other mode draws it
// in the picture's background colour, which takes it off the plan. The picture is left in the copy
// pen, solid, one pixel wide, with a transparent fill and the beam's colour as ForeColor and
// FillColor. Errors (an index outside Instruments, a missing fixture type or position) reach the
// caller.
void ShowInstrumentBeam(Surface& plan, int32_t index, int16_t mode);

// Adds to `reach` where ShowInstrumentBeam(plan, index, mode) draws: the focus line and the
// footprint's rays, measured without drawing. Errors reach the caller, as drawing would meet
// them.
void MeasureInstrumentBeam(Surface& plan, int32_t index, PlanReach& reach);

// The elevation form of instrument `index`'s beam on an elevation picture (its axis dotted and
// its edge lines) in its first gel's colour, with the copy pen one pixel wide and a transparent
// fill; the picture's DrawStyle is the caller's. Each step that fails is skipped.
void PaintInstrumentBeam(Surface& picture, int32_t index);
