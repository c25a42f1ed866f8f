// The electrics, television and film, multiplying-factor and filter sums against cases worked
// by hand.
#include "calculators/electrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/filters.h"
#include "calculators/mfcalc.h"

namespace {

int32_t Row(const char* name) {
    for (size_t i = 0; i < WireSizes().size(); ++i)
        if (std::string(WireSizes()[i].Name) == name) return static_cast<int32_t>(i);
    return -1;
}

// drop = k I R L. 1000 W at 120 V over 100 ft of AWG 12 (0.1619 ohm / 100 ft):
// single phase I = 8.333 A, k = 2: 2.698 V; two phase I = 4.167 A, k = 1: 0.675 V;
// three phase I = 1000 / (1.732 x 120) = 4.811 A, k = 1.732: 1.349 V.
TEST(ElectricsTest, VoltageDropSingleTwoAndThreePhase) {
    struct Case {
        int16_t phases;
        double watts, volts, feet;
        const char* wire;
        double current, drop;
    };
    const Case cases[] = {
        {1, 1000, 120, 100, "12", 8.33333, 2.69833},  {2, 1000, 120, 100, "12", 4.16667, 0.67458},
        {3, 1000, 120, 100, "12", 4.81125, 1.34917},  {1, 2400, 120, 50, "16", 20.0, 8.188},
        {3, 12000, 208, 200, "8", 33.30867, 7.38462},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.phases) + " phase " + c.wire);
        const double current = LineCurrent(c.watts, c.volts, c.phases);
        EXPECT_NEAR(current, c.current, 1e-4);
        EXPECT_NEAR(VoltageDrop(current, Row(c.wire), c.feet, c.phases), c.drop, 1e-4);
    }
    EXPECT_EQ(LineCurrent(1000, 0, 1), 0);  // no supply, no current
}

// The smallest wire within both the drop and the ampacity: 40 A over 100 ft with 3 V allowed
// needs R <= 3 / (2 x 40 x 100) = 0.0375 ohm / 100 ft single phase (AWG 5, 0.032) and
// R <= 0.0433 three phase (AWG 6, 0.041); 100 A over 1 ft is within any drop but needs the
// ampacity of AWG 4 (105 A).
TEST(ElectricsTest, WireSizeMeetsDropAndAmpacity) {
    struct Case {
        double drop, amps, feet;
        int16_t phases;
        const char* wire;  // "" for none
    };
    const Case cases[] = {
        {3, 40, 100, 1, "5"},  {3, 40, 100, 3, "6"}, {10, 100, 1, 1, "4"}, {3, 40, 98.425, 1, "5"},
        {1, 500, 1000, 1, ""}, {3, 5, 10, 1, "18"},  {0, 10, 10, 1, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.amps) + " A " + std::to_string(c.feet) + " ft");
        const auto row = WireSizeFor(c.drop, c.amps, c.feet, c.phases);
        if (*c.wire == 0) {
            EXPECT_FALSE(row.has_value());
        } else {
            ASSERT_TRUE(row.has_value());
            EXPECT_STREQ(WireSizes()[static_cast<size_t>(*row)].Name, c.wire);
        }
    }
}

// Length: 3 V over AWG 12 at 40 A single phase: 3 / (2 x 40 x 0.001619) = 23.16 ft.
TEST(ElectricsTest, LengthForADrop) {
    EXPECT_NEAR(*LengthFor(3, 40, Row("12"), 1), 23.1624, 1e-3);
    EXPECT_NEAR(*LengthFor(3, 40, Row("12"), 3), 26.7457, 1e-3);
    EXPECT_FALSE(LengthFor(3, 0, Row("12"), 1).has_value());
    EXPECT_FALSE(LengthFor(0, 10, Row("12"), 1).has_value());
}

// Mired shift = 1e6 / to - 1e6 / from: 3200 K to 5600 K is 178.57 - 312.5 = -134.
TEST(ElectricsTest, MiredShiftOfColourTemperatures) {
    struct Case {
        int32_t from, to, shift;
        const char* text;
    };
    const Case cases[] = {{3200, 5600, -134, "-134"}, {5600, 3200, 134, "+134"},
                          {5600, 5600, 0, "0"},       {3200, 0, 0, "0"},
                          {2800, 3200, -45, "-45"},   {6500, 3200, 159, "+159"}};
    for (const Case& c : cases) {
        EXPECT_EQ(CalculateMiredShift(c.from, c.to), c.shift) << c.from << " " << c.to;
        EXPECT_EQ(FormatMiredShift(CalculateMiredShift(c.from, c.to)), c.text);
    }
    // A lamp run 2.698 V low falls 27 K: 5573 K, 1e6 / 5573 - 1e6 / 5600 = 0.865 mired.
    const auto shift = ColourShiftForDrop(5600, 2.69833);
    ASSERT_TRUE(shift.has_value());
    EXPECT_EQ(shift->ResultKelvin, 5573);
    EXPECT_NEAR(shift->Mired, 0.86513, 1e-4);
    EXPECT_EQ(FormatElectricsMired(shift->Mired), "+0.87");
    EXPECT_EQ(FormatElectricsMired(12.4), "+12");
    EXPECT_EQ(FormatElectricsMired(0), "0");
    EXPECT_FALSE(ColourShiftForDrop(0, 1).has_value());
}

// The results as the window shows them: whole volts and whole feet or metres, halves away from
// zero and no digit for less than a half; the lamp's temperature in whole kelvin, halves away
// from zero, and the mired shift from that shown temperature.
TEST(ElectricsTest, ResultsShowInWholeUnits) {
    const struct {
        double volts;
        const char* shown;
    } volts[] = {{117.30, "117"}, {118.65, "119"}, {118.5, "119"}, {117.5, "118"},
                 {0.4, ""},       {0.5, "1"},      {120, "120"}};
    for (const auto& c : volts) EXPECT_EQ(FormatLineVolts(c.volts), c.shown) << c.volts;
    const struct {
        double feet;
        bool metric;
        const char* shown;
    } lengths[] = {{23.1624, false, "23 ft"}, {22.67, false, "23 ft"}, {22.5, false, "23 ft"},
                   {23.5, false, "24 ft"},    {0.3, false, " ft"},     {23.1624, true, "7 m"},
                   {8.2021, true, "3 m"},     {1000, true, "305 m"}};
    for (const auto& c : lengths)
        EXPECT_EQ(FormatCableRunLength(c.feet, c.metric), c.shown) << c.feet << " " << c.metric;
    const struct {
        double source, drop, kelvin;
    } shifts[] = {{5600, 2.65, 5574}, {5600, 2.75, 5573}, {5600, 2.698, 5573}, {5601, 0.05, 5601}};
    for (const auto& c : shifts) {
        const auto shift = ColourShiftForDrop(c.source, c.drop);
        ASSERT_TRUE(shift.has_value());
        EXPECT_EQ(shift->ResultKelvin, c.kelvin) << c.source << " less " << 10 * c.drop;
        EXPECT_NEAR(shift->Mired, 1e6 / c.kelvin - 1e6 / c.source, 1e-9);
    }
}

// The factor from a diameter at a distance, to hundredths with halves to the even one.
TEST(MultiplyingFactorTest, FromThrowToHundredthsHalvesToEven) {
    const struct {
        double diameter, distance;
        const char* shown;
    } cases[] = {{5, 8, "0.62"},     {3, 8, "0.38"},    {9.25, 20, "0.46"}, {1, 3, "0.33"},
                 {2, 3, "0.67"},     {10, 10, "1"},     {0, 5, "0"},        {327.67, 1, "327.67"},
                 {0.125, 1, "0.12"}, {0.135, 1, "0.14"}};
    for (const auto& c : cases) {
        const auto factor = MultiplyingFactorFromThrow(c.diameter, c.distance);
        ASSERT_TRUE(factor.has_value()) << c.diameter << " / " << c.distance;
        EXPECT_EQ(FormatMultiplyingFactor(*factor), c.shown) << c.diameter << " / " << c.distance;
    }
    EXPECT_FALSE(MultiplyingFactorFromThrow(400, 1).has_value()) << "beyond 327.67";
    EXPECT_FALSE(MultiplyingFactorFromThrow(5, 0).has_value());
    EXPECT_FALSE(MultiplyingFactorFromThrow(-1, 5).has_value());
}

// MF = 2 tan(angle / 2), kept whole before doubling: 26 deg 0.462, 53.4 deg 1.006, 53.5 deg 1.008.
TEST(MultiplyingFactorTest, FromAngleAndFromThrow) {
    struct Case {
        double angle;
        const char* text;
    };
    const Case angles[] = {{26, "0.462"},   {50, "0.933"},   {10, "0.175"}, {0, "0"},
                           {53.4, "1.006"}, {53.5, "1.008"}, {90, "2"}};
    for (const Case& c : angles)
        EXPECT_EQ(FormatMultiplyingFactor(*MultiplyingFactorFromAngle(c.angle)), c.text) << c.angle;
    EXPECT_FALSE(MultiplyingFactorFromAngle(180).has_value());
    EXPECT_FALSE(MultiplyingFactorFromAngle(-5).has_value());
    EXPECT_EQ(FormatMultiplyingFactor(*MultiplyingFactorFromThrow(5, 8)), "0.62");
    EXPECT_EQ(FormatMultiplyingFactor(*MultiplyingFactorFromThrow(3, 8)), "0.38");
    EXPECT_FALSE(MultiplyingFactorFromThrow(5, 0).has_value());
}

// Key light = K1^2 T^2 / (ASA K2): T 2.8, ASA 100, 1/50 s: 500^2 x 7.84 / 20000 = 98 fc.
TEST(KeyLightTest, FootCandlesForStopSpeedAndExposure) {
    EXPECT_NEAR(KeyLightFootCandles(2.8, 100, 0), 98.0, 1e-9);
    EXPECT_NEAR(KeyLightFootCandles(2.8, 100, 1), 124.0380, 1e-3);
    EXPECT_NEAR(KeyLightFootCandles(4, 400, 0), 50.0, 1e-9);
    EXPECT_LT(KeyLightFootCandles(0, 100, 0), 0);
    EXPECT_LT(KeyLightFootCandles(2.8, 0, 0), 0);
}

GelColor Gel(const char* maker, int16_t number, int16_t transmission, int r, int g, int b,
             int16_t mired = 0, const char* category = "") {
    GelColor gel;
    gel.Manuf = maker;
    gel.ColorNumber = number;
    gel.Transmission = transmission;
    gel.Red = static_cast<int16_t>(r);
    gel.Green = static_cast<int16_t>(g);
    gel.Blue = static_cast<int16_t>(b);
    gel.MiredShift = mired;
    gel.Category = category;
    return gel;
}

// Transmissions multiply and are rounded once: 50 % x 20 % = 10 %, 33 % x 50 % = 16.5 % shown
// 16 %, and 33, 45, 50 give 7.425 % in any order. Colours multiply channel by channel.
TEST(FilterStackTest, TransmissionsAndColoursMultiply) {
    struct Case {
        const char* name;
        std::vector<GelColor> gels;
        const char* shown;
        uint32_t colour;
    };
    GelColor deleted = Gel("R", 1, 10, 0, 0, 255);
    deleted.Flag = -1;
    const Case cases[] = {
        {"empty", {}, "100 %", 0xFFFFFF},
        {"two", {Gel("R", 1, 50, 255, 255, 255), Gel("R", 2, 20, 255, 255, 255)}, "10 %", 0xFFFFFF},
        {"half to even", {Gel("R", 1, 33, 0, 0, 0), Gel("R", 2, 50, 0, 0, 0)}, "16 %", 0xFFFFFF},
        {"order a",
         {Gel("R", 1, 33, 0, 0, 0), Gel("R", 2, 45, 0, 0, 0), Gel("R", 3, 50, 0, 0, 0)},
         "7 %",
         0xFFFFFF},
        {"order b",
         {Gel("R", 1, 33, 0, 0, 0), Gel("R", 3, 50, 0, 0, 0), Gel("R", 2, 45, 0, 0, 0)},
         "7 %",
         0xFFFFFF},
        {"red through yellow",
         {Gel("R", 1, 20, 255, 0, 0), Gel("R", 2, 80, 255, 255, 0)},
         "16 %",
         0x0000FF},
        {"half grey on magenta",
         {Gel("R", 1, 0, 128, 128, 128), Gel("R", 2, 0, 255, 0, 255)},
         "100 %",
         0x800080},
        {"deleted left out", {Gel("R", 1, 50, 255, 0, 0), deleted}, "50 %", 0x0000FF},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FilterStack stack = CombineFilters(c.gels);
        EXPECT_EQ(FormatTransmission(stack.Transmission), c.shown);
        EXPECT_EQ(stack.Colour, c.colour);
    }
    EXPECT_NEAR(CombineFilters({Gel("R", 1, 33, 0, 0, 0), Gel("R", 2, 50, 0, 0, 0)}).Transmission,
                16.5, 1e-9);
}

TEST(FilterStackTest, MakersAndMatchingGels) {
    VbArray<GelColor> gels(0, 6);
    gels(1) = Gel("Rosco", 3202, 36, 0, 0, 255, -131, "Correction");
    gels(2) = Gel("Lee", 201, 36, 0, 0, 255, -137, "Correction");
    gels(3) = Gel("rosco", 2, 80, 255, 200, 0, 20, "Warm");
    gels(4) = Gel("Rosco", 3204, 50, 0, 0, 255, -68, "Correction");
    gels(5) = Gel("Lee", 204, 55, 255, 160, 0, 159, "Correction");
    gels(6) = Gel("Apollo", 1, 10, 0, 0, 0, -134);
    gels(6).Flag = -1;
    EXPECT_EQ(GelMakerNames(gels),
              (std::vector<std::string>{"Rosco", "Lee", "rosco", "Rosco", "Lee", "Apollo"}));
    EXPECT_EQ(GelsOfMaker(gels, "ROSCO"), (std::vector<int32_t>{3, 1, 4}));

    const std::vector<GelColor> sorted = SortedGelList(gels);
    ASSERT_EQ(sorted.size(), 5u);
    EXPECT_EQ(GelCategoryList(sorted), (std::vector<std::string>{"Correction", "Warm"}));
    // -134 mired: a fifth is 27, so -161 to -107
    std::vector<int16_t> found;
    for (size_t i : MatchingGels(sorted, "Correction", -134)) found.push_back(sorted[i].MiredShift);
    EXPECT_EQ(found, (std::vector<int16_t>{-137, -131}));
    EXPECT_EQ(MatchingGels(sorted, "Warm", 0).size(), 1u);
    EXPECT_EQ(MatchingGels(sorted, "", 0).size(), 5u);
    EXPECT_TRUE(MatchingGels(sorted, "Warm", 500).empty());
}

// The maker list collapses neighbouring repeats only, names compared exactly, deleted gels
// included; a library without maker names gives one empty name.
TEST(FilterStackTest, MakerListCollapsesNeighbouringRepeats) {
    const struct {
        std::vector<std::pair<const char*, bool>> makers;  // name, deleted
        std::vector<std::string> listed;
    } cases[] = {
        {{{"Lee", false}, {"Lee", false}, {"Rosco", false}}, {"Lee", "Rosco"}},
        {{{"Lee", false}, {"Rosco", false}, {"Lee", false}}, {"Lee", "Rosco", "Lee"}},
        {{{"Lee", false}, {"LEE", false}, {"lee", false}}, {"Lee", "LEE", "lee"}},
        {{{"Rosco", false}, {"Apollo", true}, {"Rosco", false}}, {"Rosco", "Apollo", "Rosco"}},
        {{{"", false}, {"Lee", false}}, {"Lee"}},
        {{{"", false}, {"", false}}, {""}},
        {{}, {""}},
    };
    for (const auto& c : cases) {
        VbArray<GelColor> gels(0, static_cast<int32_t>(c.makers.size()));
        for (size_t k = 0; k < c.makers.size(); ++k) {
            gels(static_cast<int32_t>(k) + 1) = Gel(c.makers[k].first, 1, 50, 0, 0, 0);
            gels(static_cast<int32_t>(k) + 1).Flag = c.makers[k].second ? -1 : 0;
        }
        EXPECT_EQ(GelMakerNames(gels), c.listed) << c.listed.size();
    }
}

// The filter list shows its live entries by maker, then colour number; equal entries (the same
// gel added twice) in the order they were added.
TEST(FilterStackTest, FilterListRowsByMakerThenNumber) {
    std::vector<GelColor> filters = {
        Gel("Rosco", 80, 50, 0, 0, 255),  Gel("Lee", 201, 36, 0, 0, 255),
        Gel("rosco", 2, 80, 255, 200, 0), Gel("Lee", 106, 10, 255, 0, 0),
        Gel("Rosco", 80, 50, 0, 0, 255),  Gel("Apollo", 9, 10, 0, 0, 0)};
    filters[5].Flag = -1;
    filters[4].Alias = "second";
    EXPECT_EQ(FilterListRows(filters), (std::vector<size_t>{3, 1, 2, 0, 4}));
    EXPECT_TRUE(FilterListRows({}).empty());
}

// The television and film calculator's categories: neighbouring repeats collapse exactly, so a
// category that comes back under the next maker is listed again; the search shows every gel
// for an empty category, whatever the shift.
TEST(FilterStackTest, CategoriesAndTheSearchOfTheGelList) {
    VbArray<GelColor> gels(0, 5);
    gels(1) = Gel("Lee", 201, 36, 0, 0, 255, -137, "Correction");
    gels(2) = Gel("Lee", 2, 80, 255, 200, 0, 20, "Warm");
    gels(3) = Gel("Rosco", 3202, 36, 0, 0, 255, -131, "Correction");
    gels(4) = Gel("Rosco", 3204, 50, 0, 0, 255, -68, "correction");
    gels(5) = Gel("Rosco", 3, 60, 0, 0, 255, 5, "Correction");
    const std::vector<GelColor> sorted = SortedGelList(gels);
    EXPECT_EQ(GelCategoryList(sorted),
              (std::vector<std::string>{"Correction", "Warm", "Correction", "correction"}));
    EXPECT_EQ(GelCategoryList({}), (std::vector<std::string>{""}));
    const struct {
        const char* category;
        int32_t mired;
        size_t shown;
    } searches[] = {{"", -134, 5},           {"", 0, 5},           {"", 500, 5},
                    {"Correction", -134, 2}, {"Correction", 0, 3}, {"correction", 0, 1},
                    {"Warm", 500, 0}};
    for (const auto& c : searches)
        EXPECT_EQ(MatchingGels(sorted, c.category, c.mired).size(), c.shown)
            << "\"" << c.category << "\" " << c.mired;
}

}  // namespace
