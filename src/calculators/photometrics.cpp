/*
 * Turns typed criteria and a fixture record into throw, diameters, angle and illuminance, and
 * formats the figures for display. FillBeamCalculation must run first: it converts the inputs to
 * feet and takes beam angle and candela from FixtureBeamAt. ComputeBeamResults then fills in the
 * results for the focus point, and ComputePointIlluminance builds on those to measure light at
 * another point. The one piece of shared state is the set of fixture records behind CalcState; the
 * sums themselves work only on what they are passed.
 */
#include "calculators/photometrics.h"

#include <cmath>
#include <numbers>

#include "base/vbformat.h"
#include "base/vbnumbers.h"

namespace area_state {
CalculatorState calculatorState;
}  // namespace area_state

namespace {

// To tenths, halves to the even tenth.
double Tenths(double value) {
    return std::nearbyint(value * 10.0) / 10.0;
}

double Radians(double degrees) {
    return degrees * std::numbers::pi / 180.0;
}
double Degrees(double radians) {
    return radians * 180.0 / std::numbers::pi;
}

// The illuminance `candela` gives at a distance whose square is `squared` square feet:
// foot-candles, or lux in a metric design. The square is taken from the sum of squares, never as
// the square of a square root, which falls just short of or beyond a whole number (800 as
// 800.0000000000001) and would move a whole result to the number below once rounded down.
double InverseSquare(double candela, double squared, int16_t measureSystem) {
    // With 80000 candela and a squared distance of 800 this gives 100 foot-candles, or 1076.4 lux.
    const double fc = candela / squared;
    return measureSystem == 1 ? fc : fc * kLuxPerFootCandle;
}

}  // namespace

CalculatorState& CalcState = area_state::calculatorState;

void ResetCalculatorState() {
    // The new value is assigned into the same object, so CalcState and references to its records
    // stay valid but now show empty records.
    area_state::calculatorState = CalculatorState{};
}

// The result refers to the live record, so a later pick or reset changes what the caller sees. A
// slot outside 0 to 2 gets a shared empty record instead of an out-of-range access.
const FixtureType& CurrentCalcFixtureRecord() {
    const int32_t slot = CalcState.CurrentCalcFixture;
    static const FixtureType empty{};
    if (slot < 0 || slot > 2) return empty;
    return CalcState.CalcFixtures[static_cast<size_t>(slot)];
}

void FixtureBeamAt(const FixtureType& fixture, int32_t focusMin, int32_t focusMax,
                   int32_t focusValue, float& beamAngle, int32_t& peakCandela) {
    const int32_t range = focusMax - focusMin;
    int32_t a = fixture.PCMin, b = fixture.PCMax;
    // A candela of 0 counts as not given and is replaced by the other end's, so the interpolation
    // below runs between equal values.
    if (b == 0) b = a;
    if (a == 0) a = b;
    if (range <= 0) {
        // One position: the fixture's one angle and candela, never a value beyond its range.
        beamAngle = fixture.AngleBMin > 0 ? fixture.AngleBMin : std::max(0.0f, fixture.AngleBMax);
        peakCandela = a;
        return;
    }
    // -1 at the narrow end, 0 at the wide end; a value outside the bar's limits is held at them.
    double ratio = static_cast<double>(focusValue - focusMax) / range;
    ratio = std::clamp(ratio, -1.0, 0.0);
    if (fixture.AngleBMax <= 0)
        beamAngle = fixture.AngleBMin;
    else
        beamAngle = static_cast<float>((fixture.AngleBMax - fixture.AngleBMin) * (ratio + 1.0) +
                                       fixture.AngleBMin);
    peakCandela = a + b == 0 ? 0 : static_cast<int32_t>(std::nearbyint(b - ratio * (a - b)));
}

double ReadDecimalText(const std::string& text) {
    std::string number = text;
    // A comma is replaced only when the text has no point, and only the first one.
    if (number.find('.') == std::string::npos) {
        const size_t comma = number.find(',');
        if (comma != std::string::npos) number[comma] = '.';
    }
    const double value = vb::Val(number);
    return std::isfinite(value) ? value : 0.0;
}

std::string CriterionInSystem(const std::string& text, int16_t fromSystem, int16_t toSystem) {
    const bool fromMetric = fromSystem == 2, toMetric = toSystem == 2;
    const double value = ReadDecimalText(text);
    // Returning the text itself keeps the user's own spelling. Otherwise "25" in feet becomes
    // "7.62" in metres, and that turns back into "25".
    if (fromMetric == toMetric || value == 0) return text;
    if (toMetric) return FormatPlain(std::round(value * 0.3048 * 1000) / 1000);
    return FormatPlain(std::round(value * kFeetPerMetre * 100) / 100);
}

BeamCalculation FillBeamCalculation(const BeamCriteria& criteria, const FixtureType& fixture,
                                    int16_t measureSystem) {
    BeamCalculation calc;
    const double toFeet = measureSystem == 2 ? kFeetPerMetre : 1.0;
    calc.TrimHeight = static_cast<float>(ReadDecimalText(criteria.TrimText) * toFeet);
    calc.FloorDistance = static_cast<float>(ReadDecimalText(criteria.DistanceText) * toFeet);
    calc.FocusHeight = static_cast<float>(ReadDecimalText(criteria.FocusText) * toFeet);
    // The bar's value is itself the field angle in degrees, while the beam angle is derived from
    // it through the fixture's range.
    calc.FieldAngle = static_cast<float>(criteria.FocusValue);
    FixtureBeamAt(fixture, criteria.FocusMin, criteria.FocusMax, criteria.FocusValue,
                  calc.BeamAngle, calc.PeakCandela);
    calc.Transmission = criteria.UseFilter ? criteria.FilterTransmission : 100.0;
    return calc;
}

int16_t ComputeBeamResults(BeamCalculation& calc, int16_t measureSystem) {
    int16_t status = 0;
    // For a trim of 25, a focus height of 5 and a distance of 20, the rise is 20, the square 800,
    // the throw 28.3 and the incidence angle 45 degrees.
    const double rise = static_cast<double>(calc.TrimHeight) - calc.FocusHeight;
    double squared = static_cast<double>(calc.FloorDistance) * calc.FloorDistance + rise * rise;
    const double d = std::sqrt(squared);
    // This leaves before any result is written, so an infinite or NaN input keeps the results the
    // record came with.
    if (!std::isfinite(d)) return -1;
    calc.ThrowDistance = Tenths(d);
    // A fixture practically at its focus point is treated as 0.0001 ft away, which keeps the
    // inverse square from dividing by zero.
    if (d < 0.0001) squared = 0.0001 * 0.0001;
    calc.Illuminance =
        InverseSquare(calc.PeakCandela, squared, measureSystem) * calc.Transmission / 100.0;
    // The diameters at the throw as shown, so that the sheet and the window agree.
    auto diameter = [&](float angle, double& result) {
        // An angle of 0 means there is no cone to draw and is no error; from 180 degrees up the
        // tangent has no meaningful diameter, so the status reports it while the other results are
        // still computed.
        if (angle <= 0) return;
        if (angle >= 180) {
            status = -1;
            return;
        }
        result = Tenths(std::tan(Radians(angle / 2.0)) * calc.ThrowDistance * 2.0);
    };
    diameter(calc.BeamAngle, calc.BeamDiameter);
    diameter(calc.FieldAngle, calc.FieldDiameter);
    // Straight down or straight up is set directly, since the quotient below would divide by zero.
    if (calc.FloorDistance == 0)
        calc.IncidenceAngle = rise < 0 ? -90.0 : 90.0;
    else
        calc.IncidenceAngle = Tenths(Degrees(std::atan(rise / calc.FloorDistance)));
    return status;
}

float SumOfSquares(float a, float b, float c) {
    return a * a + b * b + c * c;
}

float PointDistance(const Point3& f, const Point3& p) {
    return std::sqrt(
        SumOfSquares(f.across - p.across, f.height - p.height, f.horizontal - p.horizontal));
}

void ComputePointIlluminance(BeamCalculation& calc, int16_t measureSystem) {
    // The beam results come first because they are what remains if the point can't be measured.
    // The diameters always remain those at the focus point; throw, angle and illuminance are
    // overwritten below.
    ComputeBeamResults(calc, measureSystem);
    const Point3 fixture{0, calc.TrimHeight, calc.FloorDistance};
    const Point3 focus{0, calc.FocusHeight, 0};
    const Point3 point{calc.PointAcross, calc.PointHeight, calc.PointHorizontal};
    const double axisLength = PointDistance(fixture, focus);
    const double squared =
        SumOfSquares(fixture.across - point.across, fixture.height - point.height,
                     fixture.horizontal - point.horizontal);
    const double d = PointDistance(fixture, point);
    // Both lengths divide the cosine below, so a zero in either has to stop here.
    if (d == 0 || axisLength == 0) return;
    calc.ThrowDistance = d;
    const double centre =
        InverseSquare(calc.PeakCandela, d < 0.0001 ? 0.0001 * 0.0001 : squared, measureSystem) *
        calc.Transmission / 100.0;
    // The angle between the beam axis and the ray to the point, from their directions.
    const double ax = focus.across - fixture.across, ay = focus.height - fixture.height,
                 az = focus.horizontal - fixture.horizontal;
    const double px = point.across - fixture.across, py = point.height - fixture.height,
                 pz = point.horizontal - fixture.horizontal;
    // The dot product over both lengths is the cosine of the angle. Rounding can push it slightly
    // past 1 for a point on the axis, where acos would give NaN, hence the clamp.
    const double cosine = std::clamp((ax * px + ay * py + az * pz) / (axisLength * d), -1.0, 1.0);
    const double theta = Degrees(std::acos(cosine));
    calc.IncidenceAngle = Tenths(theta);
    // Outside the field cone the fixture throws no direct light on the point.
    if (calc.FieldAngle > 0 && theta > calc.FieldAngle / 2.0 + 1e-9) {
        calc.Illuminance = 0;
        return;
    }
    // A point 60 degrees off the axis gets half the centre value; one behind the fixture has a
    // negative cosine and gets 0.
    calc.Illuminance = std::max(0.0, centre * cosine);
}

std::string FormatPlain(double value) {
    // Narrowing to float first drops the trailing digits of double arithmetic, so a sum that lands
    // just beside 7.62 shows as "7.62".
    return vb::CStr(static_cast<float>(value));
}

std::string FormatCalcLength(double feet, int16_t measureSystem) {
    if (measureSystem == 2) return vb::Format(feet * 0.3048, "##0.0##");
    return FormatPlain(feet);
}

std::string LengthUnit(int16_t measureSystem) {
    return measureSystem == 2 ? "m" : "ft";
}
std::string IlluminanceUnit(int16_t measureSystem) {
    return measureSystem == 2 ? "lux" : "fc";
}

float BeamGridSpacing(float viewHeight, int16_t measureSystem, bool section) {
    if (measureSystem == 2) {
        // Metric spacing is 1 or 2 metres but is returned in feet like every other length, so 2 m
        // comes back as about 6.56; BeamScaleLabel converts it back for the label.
        const float limit = section ? 100.0f : 90.0f;
        return static_cast<float>((viewHeight > limit ? 2.0 : 1.0) * kFeetPerMetre);
    }
    if (viewHeight > 87) return 10;
    if (viewHeight > 40) return 5;
    return 1;
}

std::string BeamScaleLabel(float spacingFeet, int16_t measureSystem) {
    if (measureSystem == 2) return "Scale " + vb::Format(spacingFeet * 0.3048, "#0.0#") + " m";
    return "Scale " + FormatPlain(spacingFeet) + " ft";
}
