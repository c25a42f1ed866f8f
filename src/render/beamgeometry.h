#pragma once
// Angles of the elevation views and the beams.

// Angle of the vector (dx, dy) in radians, -pi to pi: atan(dy / dx) for
// dx > 0, pi on the negative x axis, (pi - atan(|dy| / |dx|)) with the sign
// of dy for other dx < 0, +pi/2 or -pi/2 for dx = 0. The null vector has no
// angle and gives 999999.
float VectorAngle(float dy, float dx);
