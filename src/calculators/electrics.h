#pragma once
// The electrics calculator's sums: the voltage left at the load of a feeder, the smallest wire
// that keeps the drop within a limit and carries the current, the longest cable for a drop, and
// the colour temperature a lamp falls to with the drop. One model for all three:
//   drop = k x I x R x L, R ohms per foot of one conductor, L the cable length in feet,
//   single phase I = W / V, k = 2; two phase (balanced split phase) I = W / (2 V), k = 1;
//   three phase I = W / (sqrt 3 x V), k = sqrt 3.
#include <array>
#include <cstdint>
#include <optional>
#include <string>

struct WireSizeRow {
    const char* Name;      // AWG designation
    int32_t CircularMils;  // conductor cross-section
    int32_t MetricSize;    // nearest metric cross-section (mm2), 0 where none is close
    int32_t Ampacity;      // current rating, A
    float OhmsPer100Ft;    // resistance of one conductor
};
// The wire table, thinnest first: AWG 18 to 4/0.
const std::array<WireSizeRow, 17>& WireSizes();

// The line current of a load of `watts` on a supply of `volts` with 1, 2 or 3 phases.
double LineCurrent(double watts, double volts, int16_t phases);
// The factor k of the drop model for 1, 2 or 3 phases.
double DropFactor(int16_t phases);
// The voltage drop of `current` amperes over `lengthFeet` of wire row `row`.
double VoltageDrop(double current, int32_t row, double lengthFeet, int16_t phases);

// The smallest row whose drop stays within `allowedDrop` and whose ampacity carries `current`;
// none when even the largest does not.
std::optional<int32_t> WireSizeFor(double allowedDrop, double current, double lengthFeet,
                                   int16_t phases);
// The longest cable (ft) of row `row` for a drop of `allowedDrop` at `current`; none when the
// current or the drop is 0 or less.
std::optional<double> LengthFor(double allowedDrop, double current, int32_t row, int16_t phases);

// A lamp of `sourceKelvin` run `drop` volts low: it loses 10 K a volt. The resulting temperature
// (whole kelvin) and the mired shift from the source to it; none when either is 0 or less.
struct ColourShift {
    double ResultKelvin = 0;
    double Mired = 0;
};
std::optional<ColourShift> ColourShiftForDrop(double sourceKelvin, double drop);

// The volts left at the load, whole ("####": halves away from zero, nothing for less than half a
// volt).
std::string FormatLineVolts(double volts);
// The longest run, whole feet ("#### ft") or, metric, whole metres ("#### m").
std::string FormatCableRunLength(double feet, bool metric);
// The mired shift as the calculator shows it: "+12", "+0.87", "0", "-3".
std::string FormatElectricsMired(double mired);
