#pragma once
// The photometric calculator's sums: one fixture type hung at a trim height, a floor distance
// away from a focus point at a focus height, zoomed to a field angle and seen through a filter.
// Lengths are feet and angles degrees inside; illuminance is foot-candles (imperial) or lux.
#include <array>
#include <cstdint>
#include <string>

#include "model/library_fixtures.h"

// Feet in a metre, and lux in a foot-candle (one foot-candle is one lumen per square foot).
inline constexpr double kFeetPerMetre = 1.0 / 0.3048;
inline constexpr double kLuxPerFootCandle = 10.764;

// One photometric calculation: the criteria and fixture values in, the results out. Results
// stay in floating point (lengths to tenths of a foot), so a long throw keeps its value.
struct BeamCalculation {
    float TrimHeight = 0;     // fixture above the floor, ft
    float FloorDistance = 0;  // fixture to the focus point, across the floor, ft
    float FocusHeight = 0;    // focus point above the floor, ft
    float FieldAngle = 0;     // degrees
    float BeamAngle = 0;      // degrees
    int32_t PeakCandela = 0;
    double Transmission = 0;  // percent of the light the filters pass
    double BeamDiameter = 0;  // ft, tenths
    double FieldDiameter = 0;
    double ThrowDistance = 0;   // fixture to focus point, ft, tenths
    double IncidenceAngle = 0;  // beam axis below the horizontal, degrees, tenths
    double Illuminance = 0;     // fc or lux
    // A measuring point of the light meter: across the section plane, height, along it (ft).
    float PointAcross = 0, PointHeight = 0, PointHorizontal = 0;
};

// What the calculator window holds when it computes: the focus-angle bar and the three
// criteria texts as typed (feet, or metres in a metric design) and the filter.
struct BeamCriteria {
    int32_t FocusMin = 0, FocusMax = 0, FocusValue = 0;
    std::string TrimText = "25", DistanceText = "20", FocusText = "5";
    bool UseFilter = false;
    double FilterTransmission = 100;  // percent, as combined, unrounded
};

// The beam angle and centre intensity of a fixture type at a field angle of its zoom: its beam
// angle and candela interpolated between the narrow and the wide end as the bar's value lies
// between its limits. A fixed-angle fixture (limits equal) has its one angle and candela; a
// type with only one end of a range given has that value throughout.
void FixtureBeamAt(const FixtureType& fixture, int32_t focusMin, int32_t focusMax,
                   int32_t focusValue, float& beamAngle, int32_t& peakCandela);

// A number typed in a box: its leading number, a comma taken as the decimal point ("2,5" is
// 2.5); 0 when the text does not start with a number.
double ReadDecimalText(const std::string& text);

// A criterion typed as a length in one measuring system, written for another: its number turned
// from feet into metres (to the millimetre) or from metres into feet (to the hundredth of a
// foot). The text stays as typed when both systems measure alike, and when it reads as 0.
std::string CriterionInSystem(const std::string& text, int16_t fromSystem, int16_t toSystem);

// A fresh calculation filled from the window's criteria and the fixture (metric criteria turned
// into feet), before its results are computed.
BeamCalculation FillBeamCalculation(const BeamCriteria& criteria, const FixtureType& fixture,
                                    int16_t measureSystem);

// Fills the five results from the inputs: the throw, the beam and field diameters at the throw,
// the incidence angle and the illuminance at the focus point. Returns 0, or -1 when a result
// could not be computed (it then stays 0).
int16_t ComputeBeamResults(BeamCalculation& calc, int16_t measureSystem);

// The light meter: the beam results, then at the record's point the distance from the fixture
// (ThrowDistance), the angle off the beam axis (IncidenceAngle) and the illuminance there by the
// inverse-square and cosine laws; a point outside the field cone gets no direct light. A point at
// the fixture, or a fixture at its focus point, keeps the beam results.
void ComputePointIlluminance(BeamCalculation& calc, int16_t measureSystem);
float SumOfSquares(float a, float b, float c);
struct Point3 {
    float across = 0, height = 0, horizontal = 0;
};
float PointDistance(const Point3& f, const Point3& p);

// A length in feet as the calculator shows it: the plain number of feet, or metres with one to
// three decimals ("##0.0##") in a metric design.
std::string FormatCalcLength(double feet, int16_t measureSystem);
// Plain shortest form of a number (up to seven significant digits).
std::string FormatPlain(double value);
// The unit texts of lengths and of illuminance.
std::string LengthUnit(int16_t measureSystem);
std::string IlluminanceUnit(int16_t measureSystem);

// The grid spacing (ft) of a beam view or sheet diagram `viewHeight` feet high.
float BeamGridSpacing(float viewHeight, int16_t measureSystem, bool section);
// "Scale 10 ft" / "Scale 2.0 m" for a grid spacing.
std::string BeamScaleLabel(float spacingFeet, int16_t measureSystem);

// The calculator's fixture records: slot 2 holds the fixture picked in the tree, slot 0 stays
// empty (what the calculator shows before a pick).
struct CalculatorState {
    std::array<FixtureType, 3> CalcFixtures{};
    int32_t CurrentCalcFixture = 0;
};
extern CalculatorState& CalcState;
// The fixture record the calculator shows now (the empty record before a pick).
const FixtureType& CurrentCalcFixtureRecord();
void ResetCalculatorState();
