#pragma once
// The number pi as the program's angle conversions and arcs have always used it (to 14 decimal
// places), and its half. The files that turn degrees into radians name them from here.

namespace angles {

inline constexpr double kPi = 3.14159265358979;
inline constexpr double kHalfPi = 1.570796326794895;

}  // namespace angles
