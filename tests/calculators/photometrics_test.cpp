// The photometric calculator's sums against cases worked by hand.
#include "calculators/photometrics.h"

#include <gtest/gtest.h>

#include <cmath>

#include "calculators/beamviews.h"
#include "shell/programstate.h"

namespace {

FixtureType Fixture(float beamMin, float beamMax, int32_t cdMin, int32_t cdMax) {
    FixtureType f;
    f.AngleBMin = beamMin;
    f.AngleBMax = beamMax;
    f.PCMin = cdMin;
    f.PCMax = cdMax;
    return f;
}

BeamCriteria Criteria(std::string trim, std::string distance, std::string focus, int32_t field) {
    BeamCriteria c;
    c.TrimText = std::move(trim);
    c.DistanceText = std::move(distance);
    c.FocusText = std::move(focus);
    c.FocusMin = c.FocusMax = c.FocusValue = field;
    return c;
}

class PhotometricsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

// Inverse square law and beam diameter from the angle: d = sqrt(20^2 + 20^2) = 28.284 ft,
// E = 10000 / 800 = 12.5 fc; beam 26 deg: 2 tan 13 x 28.3 = 13.07; field 40 deg: 20.60.
// Metric: the same numbers read as metres: 10000 / 28.284^2 m = 12.5 lux, the throw 28.285 m.
TEST_F(PhotometricsTest, BeamResultsMatchHandWorkedCases) {
    struct Case {
        const char* name;
        BeamCriteria criteria;
        int16_t measure;
        double throwFt, incidence, beamDia, fieldDia, illuminance;
    };
    const FixtureType fixed = Fixture(26, 0, 10000, 0);
    const Case cases[] = {
        {"design values", Criteria("25", "20", "5", 40), 1, 28.3, 45.0, 13.1, 20.6, 12.5},
        {"metric", Criteria("25", "20", "5", 40), 2, 92.8, 45.0, 42.8, 67.6, 12.5},
        {"straight down", Criteria("20", "0", "0", 40), 1, 20.0, 90.0, 9.2, 14.6, 25.0},
        {"focus above trim", Criteria("5", "10", "15", 40), 1, 14.1, -45.0, 6.5, 10.3, 50.0},
        {"comma decimal", Criteria("10,5", "0", "0,5", 40), 1, 10.0, 90.0, 4.6, 7.3, 100.0},
        {"long throw", Criteria("1000", "0", "0", 40), 1, 1000.0, 90.0, 461.7, 727.9, 0.01},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamCalculation calc = FillBeamCalculation(c.criteria, fixed, c.measure);
        EXPECT_EQ(ComputeBeamResults(calc, c.measure), 0);
        EXPECT_NEAR(calc.ThrowDistance, c.throwFt, 1e-6);
        EXPECT_NEAR(calc.IncidenceAngle, c.incidence, 1e-6);
        EXPECT_NEAR(calc.BeamDiameter, c.beamDia, 1e-6);
        EXPECT_NEAR(calc.FieldDiameter, c.fieldDia, 1e-6);
        EXPECT_NEAR(calc.Illuminance, c.illuminance, c.illuminance * 1e-3);
    }
}

// Criteria typed in metres become feet by the exact factor (a foot is 0.3048 m), not by the
// rounded 3.2808: 10 m is 32.808399 ft, not 32.808.
TEST_F(PhotometricsTest, MetresBecomeFeetByTheExactFactor) {
    const struct {
        const char* metres;
        float feet;
    } cases[] = {{"10", 32.808399f}, {"25", 82.020997f}, {"0,3048", 1.0f}, {"1000", 3280.8399f}};
    for (const auto& c : cases) {
        const BeamCalculation calc =
            FillBeamCalculation(Criteria(c.metres, c.metres, c.metres, 40), FixtureType{}, 2);
        EXPECT_FLOAT_EQ(calc.TrimHeight, c.feet) << c.metres;
        EXPECT_FLOAT_EQ(calc.FloorDistance, c.feet) << c.metres;
        EXPECT_FLOAT_EQ(calc.FocusHeight, c.feet) << c.metres;
    }
}

// A criterion written for the other measuring system: feet into metres to the millimetre,
// metres into feet to the hundredth; a comma reads as the decimal point; a text that reads as 0,
// or a system that measures alike, keeps the text as typed.
TEST_F(PhotometricsTest, CriteriaWrittenForTheOtherSystemKeepTheirLength) {
    const struct {
        const char* typed;
        int16_t from, to;
        const char* written;
    } cases[] = {
        {"25", 1, 2, "7.62"},     {"20", 1, 2, "6.096"},
        {"5", 1, 2, "1.524"},     {"25", 2, 1, "82.02"},
        {"7.62", 2, 1, "25"},     {"2,5", 1, 2, "0.762"},
        {"-5", 1, 2, "-1.524"},   {"1000", 2, 1, "3280.84"},
        {"12.50", 1, 1, "12.50"}, {"12.50", 2, 2, "12.50"},
        {"", 1, 2, ""},           {"-", 2, 1, "-"},
        {"0.0", 1, 2, "0.0"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CriterionInSystem(c.typed, c.from, c.to), c.written)
            << "\"" << c.typed << "\" from " << c.from << " to " << c.to;
}

TEST_F(PhotometricsTest, LongThrowsKeepTheirValues) {
    BeamCalculation calc;
    calc.TrimHeight = 4000;
    calc.FloorDistance = 3000;
    calc.BeamAngle = 10;
    calc.FieldAngle = 20;
    calc.PeakCandela = 1000000;
    calc.Transmission = 100;
    ComputeBeamResults(calc, 1);
    EXPECT_DOUBLE_EQ(calc.ThrowDistance, 5000.0);
    EXPECT_NEAR(calc.BeamDiameter, 874.9, 1e-9);    // 2 tan 5 x 5000
    EXPECT_NEAR(calc.FieldDiameter, 1763.3, 1e-9);  // 2 tan 10 x 5000
    EXPECT_EQ(FormatCalcLength(calc.ThrowDistance, 1), "5000");
    EXPECT_EQ(FormatCalcLength(calc.ThrowDistance, 2), "1524.0");
}

// Beam angle and candela across the zoom: 15..30 deg and 20000..8000 cd over a 20..40 bar.
TEST_F(PhotometricsTest, ZoomPositionInterpolatesAndFixedFixturesNeverExtrapolate) {
    struct Case {
        const char* name;
        FixtureType fixture;
        int32_t min, max, value;
        float beam;
        int32_t candela;
    };
    const FixtureType zoom = Fixture(15, 30, 20000, 8000);
    const Case cases[] = {
        {"narrow end", zoom, 20, 40, 20, 15, 20000},
        {"wide end", zoom, 20, 40, 40, 30, 8000},
        {"middle", zoom, 20, 40, 30, 22.5f, 14000},
        {"one position uses its one angle", zoom, 25, 25, 25, 15, 20000},
        {"fixed fixture", Fixture(26, 0, 10000, 0), 36, 36, 36, 26, 10000},
        {"only the wide candela", Fixture(15, 30, 0, 9000), 20, 40, 20, 15, 9000},
        {"no fixture", FixtureType{}, 0, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float beam = -1;
        int32_t candela = -1;
        FixtureBeamAt(c.fixture, c.min, c.max, c.value, beam, candela);
        EXPECT_FLOAT_EQ(beam, c.beam);
        EXPECT_EQ(candela, c.candela);
    }
}

// The cosine law at a measured point: the floor below the focus point is 32.016 ft from the
// fixture and 6.34 deg off the axis (cos = 900 / (28.284 x 32.016)), so 10000 x 0.99388 / 1025
// = 9.696 fc; the focus point itself gets the centre's 12.5 fc; a point beyond the field gets
// no light; a 50 % filter halves the light.
TEST_F(PhotometricsTest, LightMeterAppliesInverseSquareAndCosineLaws) {
    struct Case {
        const char* name;
        float across, height, horizontal;
        double transmission;
        int16_t measure;
        double distance, angle, illuminance;
    };
    const Case cases[] = {
        {"floor below the focus", 0, 0, 0, 100, 1, 32.01562, 6.3, 9.6964},
        {"at the focus point", 0, 5, 0, 100, 1, 28.28427, 0.0, 12.5},
        {"half through a filter", 0, 0, 0, 50, 1, 32.01562, 6.3, 4.8482},
        {"metric in lux", 0, 0, 0, 100, 2, 32.01562, 6.3, 9.6964 * 10.764},
        {"beyond the fixture", 0, 0, 30, 100, 1, 26.92582, 66.8, 0.0},
        {"off the plane on the floor", 3, 0, 0, 100, 1, 32.15587, 8.3, 9.5701},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        BeamCalculation calc;
        calc.TrimHeight = 25;
        calc.FloorDistance = 20;
        calc.FocusHeight = 5;
        calc.BeamAngle = 26;
        calc.FieldAngle = 40;
        calc.PeakCandela = 10000;
        calc.Transmission = c.transmission;
        calc.PointAcross = c.across;
        calc.PointHeight = c.height;
        calc.PointHorizontal = c.horizontal;
        ComputePointIlluminance(calc, c.measure);
        EXPECT_NEAR(calc.ThrowDistance, c.distance, 1e-4);
        EXPECT_NEAR(calc.IncidenceAngle, c.angle, 1e-9);
        EXPECT_NEAR(calc.Illuminance, c.illuminance, 2e-3 * std::max(1.0, c.illuminance));
    }
}

TEST_F(PhotometricsTest, LightMeterAtTheFixtureKeepsTheBeamResults) {
    BeamCalculation calc;
    calc.TrimHeight = 25;
    calc.FloorDistance = 20;
    calc.FocusHeight = 5;
    calc.PeakCandela = 10000;
    calc.Transmission = 100;
    calc.PointHeight = 25;
    calc.PointHorizontal = 20;
    ComputePointIlluminance(calc, 1);
    EXPECT_DOUBLE_EQ(calc.ThrowDistance, 28.3);
    EXPECT_DOUBLE_EQ(calc.IncidenceAngle, 45.0);
    EXPECT_DOUBLE_EQ(calc.Illuminance, 12.5);
}

TEST_F(PhotometricsTest, GridSpacingAndScaleLabelFollowTheViewHeight) {
    struct Case {
        float height;
        int16_t measure;
        bool section;
        const char* label;
    };
    const Case cases[] = {
        {88, 1, false, "Scale 10 ft"}, {87, 1, false, "Scale 5 ft"},  {41, 1, true, "Scale 5 ft"},
        {40, 1, false, "Scale 1 ft"},  {91, 2, false, "Scale 2.0 m"}, {95, 2, true, "Scale 1.0 m"},
        {100, 2, true, "Scale 1.0 m"}, {101, 2, true, "Scale 2.0 m"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BeamScaleLabel(BeamGridSpacing(c.height, c.measure, c.section), c.measure),
                  c.label)
            << c.height << " " << c.measure << " " << c.section;
}

// The section view's edges: a 40 deg field from (20, 25) aimed at (0, 5) meets the floor at
// 20 - 25 / tan 65 = 8.34 and 20 - 25 / tan 25 = -33.61; a beam aimed level rises to the top.
TEST_F(PhotometricsTest, SectionEdgesMeetTheFloorOrTheTop) {
    SectionEdges e = BeamSectionEdges(20, 25, 5, 20, 40);
    EXPECT_TRUE(e.nearFloor && e.farFloor);
    EXPECT_NEAR(std::max(e.nearFloorX, e.farFloorX), 20 - 25 / std::tan(65 * M_PI / 180), 1e-3);
    EXPECT_NEAR(std::min(e.nearFloorX, e.farFloorX), 20 - 25 / std::tan(25 * M_PI / 180), 1e-3);
    e = BeamSectionEdges(20, 10, 10, 10, 40);  // level: one edge down, one up
    EXPECT_TRUE((e.nearFloor && e.farTop) || (e.farFloor && e.nearTop));
    e = BeamSectionEdges(0, 10, 10, 10, 40);  // fixture on its focus point: no cone
    EXPECT_FALSE(e.nearFloor || e.farFloor || e.nearTop || e.farTop);
}

TEST_F(PhotometricsTest, ResetEmptiesTheCalculatorFixtures) {
    CalcState.CalcFixtures[2].Model = "Zoom";
    CalcState.CurrentCalcFixture = 2;
    EXPECT_EQ(CurrentCalcFixtureRecord().Model, "Zoom");
    ResetProgramState();
    EXPECT_EQ(CalcState.CurrentCalcFixture, 0);
    EXPECT_TRUE(CalcState.CalcFixtures[2] == FixtureType{});
}

}  // namespace
