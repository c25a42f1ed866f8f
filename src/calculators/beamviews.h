#pragma once
// The photometric calculator's two beam views, drawn in feet on pictures whose world window the
// window sets from its zoom bars: the plan (focus point at the origin, fixture at
// (FloorDistance, 0)) and the cross-section (floor on y = 0, a height h drawn at y = -h).
#include <cstdint>
#include <string>

#include "calculators/photometrics.h"

class Surface;

// Colours of the views: blue grid and axes, white models and legend; the beam in `beamColour`.
inline constexpr uint32_t kBeamViewGridColour = 0xFF0000;
inline constexpr uint32_t kBeamViewWhite = 0xFFFFFF;

// The plan view: the plan model at the focus point, axes, grid, the field footprint (solid) and
// the beam footprint (dotted) on the floor, and the scale legend. Clears the picture first.
void DrawPlanBeamView(Surface& view, const BeamCalculation& calc, int16_t measureSystem,
                      uint32_t beamColour, const std::string& modelName);
// The section view: the section model standing at the focus point, grid from the floor up, the
// focus vertical, the beam axis, the fixture, the beam and field edges and the scale legend.
void DrawSectionBeamView(Surface& view, const BeamCalculation& calc, int16_t measureSystem,
                         uint32_t beamColour, const std::string& modelName);

// Draws a library symbol (drawn y upward, as the library keeps it) at (x, y) of a picture whose
// y runs downward, upright: the picture's world window is turned over for the symbol and put
// back. Returns true when a step failed.
bool DrawModelSymbol(Surface& view, const std::string& name, int16_t angle, float x, float y,
                     float scale);

// The two edges of a cone of half angle `halfAngle` in the section plane, from the fixture point:
// where each edge ray meets the floor, or, when it rises, the height `topHeight` (the top of the
// picture). An edge that meets neither is left out (its flag false).
struct SectionEdges {
    bool nearFloor = false, farFloor = false, nearTop = false, farTop = false;
    float nearFloorX = 0, farFloorX = 0, nearTopX = 0, farTopX = 0;
};
SectionEdges BeamSectionEdges(float floorDistance, float trimHeight, float focusHeight,
                              float halfAngle, float topHeight);
