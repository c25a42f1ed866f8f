#pragma once
// Circular arcs drawn as chains of chords. Angles are radians from the +x
// direction; the point at angle a is (cx + r cos a, cy - r sin a). An arc
// covers the angles from its start upward to its end, through angle 0 when
// the start is the greater. Equal start and end angles draw the full circle.
// Each chord is one Line in the surface's current colour, width, style and
// mode; the caller sets them and the world window.
#include <cstdint>

class Surface;

// Arc line item `index` of LineItems (its centre, radius and angles) on the
// plan picture, in 3-degree steps; equal angles: the full circle beginning
// and ending at the start angle.
void DrawLineArc(Surface& plan, int32_t index);
// An arc from given values, in 3-degree steps, the same figure the finished
// item draws (equal angles included). The arguments stay as they are.
void PreviewArc(Surface& picture, float cx, float cy, float radius, float start, float end);
// An arc of a graphic symbol, in 5-degree steps; equal angles become 0 and
// 2 pi in the caller's variables and the full circle is drawn from 0.
void DrawArcAsLines(Surface& picture, float cx, float cy, float radius, float& start, float& end);
