#pragma once
// Small helpers of the file module: the file name at the end of a path or a
// web address, and the compass direction from one plan point to another.
#include <cstdint>
#include <string>
#include <string_view>

// The file name at the end of a path or web address: the text after its last
// "\" or "/". A text without any separator, or one that ends with a
// separator, gives "". The result is a bare name that stays inside whatever
// folder it is joined to: "." and ".." give "", and a name is never more than
// one path component. The download code names its files with it.
std::string FileNameFromPath(std::string_view path);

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
