#pragma once
// A cue's channel levels shown on the instruments of the design, and the DMX input frame shown
// the same way: which beams are lit on the plan, where moving fixtures point, and in the 3D view
// each fixture's intensity, spread and colour. The section and front views that are shown are
// redrawn at the end; the plan is not redrawn: the beams that change are drawn or taken off in
// place, on the current drawing. Nothing here changes the order of the instrument table.
#include <cstdint>

struct Cue;

// Shows cue `Num` of CueList (0 the live state; a number beyond the list changes nothing).
// A conventional instrument takes the level of its circuit whose channel is highest (the first
// of equals); a moving fixture the level of its intensity address, its aim from its pan and tilt
// levels and, in 3D, its iris and colour-mixing levels. `MFixtureOn` (the "Moving Lights 'ON'"
// button) lights every moving fixture at full; `DimmersInvert` inverts the levels: a unit at or
// below its type's least level is lit at full, one above it dark.
void ShowPreset(int16_t Num, int16_t MFixtureOn, int16_t DimmersInvert);

// Shows a DMX input frame: level a is DMX address a of the chosen universe; a conventional
// instrument takes the highest level of its circuits' dimmers on that universe. Pan, tilt,
// colour and iris go to the 3D view only where they differ from what it was given last
// (DmxAppliedLevels).
void ApplyDmxInputFrame(int16_t cue);
