/*
 * Works one voltage-drop formula in three directions over a fixed wire table: LineCurrent turns a
 * load into amperes, VoltageDrop gives the drop for a given wire, and WireSizeFor and LengthFor
 * solve for the wire and the length. A wire is passed about as its row position in the table, so
 * the order of the rows is part of what callers depend on. ColourShiftForDrop then takes a drop in
 * volts to a lamp's colour change. Nothing is stored between calls, and an input without an answer
 * gives an empty optional.
 */
#include "calculators/electrics.h"

#include <cmath>

#include "base/vbformat.h"

const std::array<WireSizeRow, 17>& WireSizes() {
    static const std::array<WireSizeRow, 17> rows = {{
        {"18", 1620, 0, 10, 0.651f},
        {"16", 2580, 0, 13, 0.4094f},
        {"14", 4110, 0, 18, 0.2575f},
        {"12", 6530, 4, 25, 0.1619f},
        {"10", 10380, 6, 42, 0.1018f},
        {"8", 16510, 10, 60, 0.064f},
        {"7", 20760, 0, 69, 0.0509f},
        {"6", 26240, 0, 80, 0.041f},
        {"5", 33100, 16, 91, 0.032f},
        {"4", 41740, 0, 105, 0.0259f},
        {"3", 52630, 25, 121, 0.0205f},
        {"2", 66360, 35, 140, 0.0162f},
        {"1", 83480, 0, 169, 0.013f},
        {"1/0", 105800, 50, 195, 0.0102f},
        {"2/0", 132740, 70, 225, 0.0081f},
        {"3/0", 166960, 95, 260, 0.00648f},
        {"4/0", 211600, 120, 300, 0.00509f},
    }};
    return rows;
}

double LineCurrent(double watts, double volts, int16_t phases) {
    if (volts <= 0) return 0;
    if (phases == 3) return watts / (std::sqrt(3.0) * volts);
    if (phases == 2) return watts / (2.0 * volts);
    return watts / volts;
}

double DropFactor(int16_t phases) {
    if (phases == 3) return std::sqrt(3.0);
    if (phases == 2) return 1.0;
    return 2.0;
}

double VoltageDrop(double current, int32_t row, double lengthFeet, int16_t phases) {
    // at() throws std::out_of_range for a row outside the table, a negative one included, since
    // the cast makes it huge.
    const double ohmsPerFoot = WireSizes().at(static_cast<size_t>(row)).OhmsPer100Ft / 100.0;
    return DropFactor(phases) * current * ohmsPerFoot * lengthFeet;
}

std::optional<int32_t> WireSizeFor(double allowedDrop, double current, double lengthFeet,
                                   int16_t phases) {
    if (allowedDrop <= 0 || current < 0 || lengthFeet < 0) return std::nullopt;
    // The drop falls and the ampacity rises down the table, so the first row to pass both tests is
    // the thinnest. For 3 V allowed at 20 A over 100 ft single phase, row 4 drops 4.07 V and
    // fails, row 5 drops 2.56 V and is returned.
    for (int32_t row = 0; row < static_cast<int32_t>(WireSizes().size()); ++row)
        if (VoltageDrop(current, row, lengthFeet, phases) <= allowedDrop &&
            WireSizes()[static_cast<size_t>(row)].Ampacity >= current)
            return row;
    return std::nullopt;
}

std::optional<double> LengthFor(double allowedDrop, double current, int32_t row, int16_t phases) {
    // The 17 is the table's row count and must follow it; a current of 0 would divide by zero
    // below.
    if (allowedDrop <= 0 || current <= 0 || row < 0 || row >= 17) return std::nullopt;
    const double ohmsPerFoot = WireSizes()[static_cast<size_t>(row)].OhmsPer100Ft / 100.0;
    return allowedDrop / (DropFactor(phases) * current * ohmsPerFoot);
}

std::optional<ColourShift> ColourShiftForDrop(double sourceKelvin, double drop) {
    if (sourceKelvin <= 0) return std::nullopt;
    ColourShift shift;
    // Whole kelvin as "####0" shows them, halves away from zero; the shown value is the divisor.
    shift.ResultKelvin = std::round(sourceKelvin - 10.0 * drop);
    if (shift.ResultKelvin <= 0) return std::nullopt;
    shift.Mired = 1e6 / shift.ResultKelvin - 1e6 / sourceKelvin;
    return shift;
}

std::string FormatElectricsMired(double mired) {
    if (mired >= 1) return vb::Format(mired, "+####0");
    if (mired > 0) return vb::Format(mired, "+####0.0#");
    return vb::Format(mired, "####0");
}

std::string FormatLineVolts(double volts) {
    return vb::Format(volts, "####");
}

std::string FormatCableRunLength(double feet, bool metric) {
    return metric ? vb::Format(feet * 0.3048, "#### m") : vb::Format(feet, "#### ft");
}
