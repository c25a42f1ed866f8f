#pragma once
// The multiplying factor of a fixture type: the diameter it lights per unit of throw
// (diameter = MF x distance), from its beam angle (to thousandths) or from a diameter measured
// at a distance (to hundredths).
#include <optional>
#include <string>

// The widest beam or field angle, in degrees, a fixture type's factor is worked out from: nearer
// 180 the tangent runs off to infinity.
inline constexpr double kWidestBeamAngle = 179;

// 2 x tan(angle / 2), the tangent kept whole; none outside 0 to kWidestBeamAngle degrees.
std::optional<double> MultiplyingFactorFromAngle(double angleDegrees);
// diameter / distance to hundredths, halves to the even one (5 over 8 gives 0.62, 3 over 8
// 0.38); none for a distance of 0 or less, a negative diameter or a factor above 327.67.
std::optional<double> MultiplyingFactorFromThrow(double diameter, double distance);
// The factor as the calculator shows it: plain, at most three decimals ("0.462", "1").
std::string FormatMultiplyingFactor(double factor);
