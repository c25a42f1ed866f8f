/*
 * Computes a rounded multiplying factor from an angle or from a measured diameter and distance,
 * refusing inputs that have no usable factor.
 */
#include "calculators/mfcalc.h"

#include <cmath>
#include <numbers>

#include "base/vbnumbers.h"

namespace {
double Thousandths(double value) {
    return std::nearbyint(value * 1000.0) / 1000.0;
}
}  // namespace

std::optional<double> MultiplyingFactorFromAngle(double angleDegrees) {
    // The negated comparison also turns away NaN, which a plain "< 0" would let through.
    if (!(angleDegrees >= 0) || angleDegrees > kWidestBeamAngle) return std::nullopt;
    // An angle of 26 degrees gives 2 x tan(13) = 0.4617, rounded to 0.462.
    return Thousandths(2.0 * std::tan(angleDegrees / 2.0 * std::numbers::pi / 180.0));
}

std::optional<double> MultiplyingFactorFromThrow(double diameter, double distance) {
    if (!(distance > 0) || !(diameter >= 0)) return std::nullopt;
    // Hundredths, halves to the even neighbour, held as a 16-bit count of them.
    const double hundredths = std::nearbyint(100.0 * diameter / distance);
    // The limit applies to the count of hundredths, so 327.67 is the largest factor.
    if (!std::isfinite(hundredths) || hundredths > 32767) return std::nullopt;
    return hundredths / 100.0;
}

std::string FormatMultiplyingFactor(double factor) {
    return vb::CStr(factor);
}
