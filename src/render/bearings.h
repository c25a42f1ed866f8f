#pragma once
// The compass direction from one plan point to another, as the editing tools,
// the rotate tool and the file module measure it.
#include <cstdint>

// The direction from (x1, y1) to (x2, y2) in degrees, measured from the
// direction of decreasing y: 0 toward decreasing y, 90 toward increasing x,
// 180 toward increasing y, 270 toward decreasing x. AngleBetweenPoints
// rounds to whole degrees (halves to even), so a direction just short of
// straight toward decreasing y from the decreasing-x side gives 360;
// AngleBetweenPointsF keeps the fraction. For two equal points (or a
// coordinate that is not a number) the angle is not written and keeps the
// value the caller put there.
void AngleBetweenPoints(int16_t& angle, float x1, float y1, float x2, float y2);
void AngleBetweenPointsF(float& angle, float x1, float y1, float x2, float y2);
