#pragma once
// The footprint a beam lights on a horizontal cut plane: the cone whose apex is the fixture
// point of the beam parameter block, whose axis runs toward its aim point and whose half angle
// is BeamHalfAngle, cut at height 0. The footprint is traced ray by ray round the cone (every
// point lies exactly on the conic section) and either drawn as a chain of short lines or only
// measured: the first-coordinate extent goes to BeamEllipseMinX/MaxX, the second-coordinate
// extent to the maxY and minY arguments (1000000 and -1000000 stay when no ray meets the plane).
#include <cstdint>

class Surface;

// Traces the footprint of the loaded beam for a fixture at `fixtureHeight` aimed at a point at
// `focusHeight` (both above the cut plane, in the unit of the plan coordinates), one ray every
// `stepDegrees` from 0 to 360 (360 itself when the steps reach it, closing the curve; a step
// below 1 traces nothing; a step that does not divide 360 still ends with the ray at 360, which
// closes the curve). Mode -1 draws on the target in its pen with DrawSegment; a ray that misses
// the plane lifts the pen, so an open footprint stays open, and a line reaching 10000 or more
// from the origin is left out. Other modes only measure. Errors are ignored step by step. A
// trace changes nothing of the design.
void DrawBeamEllipse(Surface& target, int16_t mode, float fixtureHeight, float focusHeight,
                     float& maxY, float& minY, int16_t stepDegrees);
// The side-view variant: in mode -1 the same drawing pass; in other modes it measures every 8
// degrees and then adds the two rays 89.999 degrees from straight down on either side (when the
// cone holds them), so that a beam whose edge lies just below the horizon reports a far extent.
void DrawBeamEllipseCalc(Surface& target, int16_t mode, float fixtureHeight, float focusHeight,
                         float& maxY, float& minY, int16_t stepDegrees);
