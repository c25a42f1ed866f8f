/*
 * Measures the direction between two points by first sorting it into one of seven cases, then
 * adding an arctangent of 0 to 90 degrees to the base angle of that case. The whole-degree and
 * fractional versions share the sorting and differ in rounding. Both write through their reference
 * argument, and only when a case applies.
 */
#include "render/bearings.h"

#include <cmath>

#include "base/angleconstants.h"

namespace {

// The value of pi the direction helpers have always used.
using angles::kPi;

double Degrees(double quotient) {
    // Dropping the sign lets each case pass its quotient as it stands and count upward from its
    // base angle.
    return std::fabs(std::atan(quotient)) * 180.0 / kPi;
}

// Rounded to the nearest whole number, halves to the even neighbour.
int16_t RoundHalfEven(double v) {
    return static_cast<int16_t>(std::nearbyint(v));
}

// Which of the seven directions (1 to 7, as below), 0 for none.
int DirectionCase(float x1, float y1, float x2, float y2) {
    // Straight toward decreasing y belongs here too, with dx = 0 giving 0 degrees.
    if (x2 >= x1 && y2 < y1) return 1;
    if (x2 > x1 && y2 == y1) return 2;
    if (x2 > x1 && y2 > y1) return 3;
    if (x2 == x1 && y2 > y1) return 4;
    if (x2 < x1 && y2 > y1) return 5;
    if (x2 < x1 && y2 == y1) return 6;
    if (x2 < x1 && y2 < y1) return 7;
    // Reached by equal points and by comparisons with a value that is not a number, which are all
    // false.
    return 0;
}

}  // namespace

void AngleBetweenPoints(int16_t& angle, float x1, float y1, float x2, float y2) {
    // Widened before subtracting, so the difference is not rounded to float.
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    switch (DirectionCase(x1, y1, x2, y2)) {
        case 1:
            angle = RoundHalfEven(Degrees(dx / dy));
            break;
        case 2:
            angle = 90;
            break;
        case 3:
            // From (0, 0) to (1, 1) the quotient is 1, so the result is 90 + 45 = 135.
            angle = static_cast<int16_t>(90 + RoundHalfEven(Degrees(dy / dx)));
            break;
        case 4:
            angle = 180;
            break;
        case 5:
            angle = static_cast<int16_t>(180 + RoundHalfEven(Degrees(dx / dy)));
            break;
        case 6:
            angle = 270;
            break;
        case 7:
            // A fraction of 89.6 rounds to 90 and gives 360, which is not wrapped to 0.
            angle = static_cast<int16_t>(270 + RoundHalfEven(Degrees(dy / dx)));
            break;
        default:
            break;
    }
}

void AngleBetweenPointsF(float& angle, float x1, float y1, float x2, float y2) {
    const double dx = static_cast<double>(x2) - static_cast<double>(x1);
    const double dy = static_cast<double>(y2) - static_cast<double>(y1);
    switch (DirectionCase(x1, y1, x2, y2)) {
        case 1:
            angle = static_cast<float>(Degrees(dx / dy));
            break;
        case 2:
            angle = 90.0f;
            break;
        case 3:
            angle = static_cast<float>(Degrees(dy / dx)) + 90.0f;
            break;
        case 4:
            angle = 180.0f;
            break;
        case 5:
            angle = static_cast<float>(Degrees(dx / dy)) + 180.0f;
            break;
        case 6:
            angle = 270.0f;
            break;
        case 7:
            angle = static_cast<float>(Degrees(dy / dx)) + 270.0f;
            break;
        // The caller's angle stays untouched, so it must hold a usable value before the call.
        default:
            break;
    }
}
