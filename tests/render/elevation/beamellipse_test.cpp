// The footprint of a beam on the floor: every traced point lies on the cone, the extents, the
// angular step, the pen across rays that miss the floor, and measuring without drawing.
#include "render/elevation/beamellipse.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "render/elevation/beamgeometry.h"
#include "shell/programstate.h"

namespace {

constexpr double kPi = 3.14159265358979;

class BeamEllipseTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    std::vector<SurfaceRecord> Lines() const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == SurfaceOp::Line) out.push_back(r);
        return out;
    }
    // Traces a beam from (fx, fy) at height h aimed at (ax, ay) at height a.
    void Trace(float fx, float fy, float h, float ax, float ay, float a, float half,
               int16_t step = 2, int16_t mode = -1) {
        SetBeamParameters(fx, fy, ax, ay, half);
        DrawBeamEllipse(pic, mode, h, a, maxY, minY, step);
    }
    RecordingSurface pic;
    float maxY = 0, minY = 0;
};

// The angle (degrees) at the apex between the beam's axis and the ray to floor point (x, y).
double AngleFromAxis(float fx, float fy, float h, float ax, float ay, float a, double x, double y) {
    const double rx = x - fx, ry = y - fy, rz = -h;
    const double vx = ax - fx, vy = ay - fy, vz = a - h;
    const double dot = rx * vx + ry * vy + rz * vz;
    const double len =
        std::sqrt(rx * rx + ry * ry + rz * rz) * std::sqrt(vx * vx + vy * vy + vz * vz);
    return std::acos(std::clamp(dot / len, -1.0, 1.0)) * 180 / kPi;
}

TEST_F(BeamEllipseTest, AStraightDownBeamLightsACircleOfTheConesRadius) {
    Trace(0, 0, 240, 0, 0, 0, 15);
    const double radius = 240 * std::tan(15 * kPi / 180);  // 64.308
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    EXPECT_NEAR(minX, -radius, 0.01);
    EXPECT_NEAR(maxX, radius, 0.01);
    EXPECT_NEAR(minY, -radius, 0.01);
    EXPECT_NEAR(maxY, radius, 0.01);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 180u) << "181 rays every 2 degrees, joined one to the next";
    for (const SurfaceRecord& l : lines) EXPECT_NEAR(std::hypot(l.x1, l.y1), radius, 0.01);
    EXPECT_NEAR(lines.back().x1, lines.front().x2, 0.01) << "the ray at 360 closes the curve";
    EXPECT_NEAR(lines.back().y1, lines.front().y2, 0.01);
}

TEST_F(BeamEllipseTest, EveryTracedPointLiesOnTheCone) {
    const struct {
        const char* what;
        float fx, fy, h, ax, ay, a, half;
    } beams[] = {
        {"steep from the side", 100, 50, 240, 160, 90, 0, 13},
        {"shallow front light", 0, 0, 300, 0, 600, 60, 9},
        {"down-left, aimed above the floor", 500, 500, 200, 380, 430, 36, 20},
        {"straight down from a plan offset", -40, 70, 180, -40, 70, 0, 25},
    };
    for (const auto& b : beams) {
        pic.ClearRecords();
        Trace(b.fx, b.fy, b.h, b.ax, b.ay, b.a, b.half);
        const auto lines = Lines();
        ASSERT_GT(lines.size(), 100u) << b.what;
        for (const SurfaceRecord& l : lines)
            EXPECT_NEAR(AngleFromAxis(b.fx, b.fy, b.h, b.ax, b.ay, b.a, l.x1, l.y1), b.half, 0.01)
                << b.what << " at " << l.x1 << ", " << l.y1;
        // The axis meets the floor inside the footprint.
        const double t = b.h / (b.h - b.a);
        const double cx = b.fx + (b.ax - b.fx) * t, cy = b.fy + (b.ay - b.fy) * t;
        float minX = 0, maxX = 0;
        GetBeamEllipseXRange(minX, maxX);
        EXPECT_LT(minX, cx) << b.what;
        EXPECT_GT(maxX, cx) << b.what;
        EXPECT_LT(minY, cy) << b.what;
        EXPECT_GT(maxY, cy) << b.what;
    }
}

TEST_F(BeamEllipseTest, AnAimAtTheFixtureItselfPointsStraightDown) {
    Trace(100, 50, 240, 100, 50, 240, 15);
    const double radius = 240 * std::tan(15 * kPi / 180);
    const auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    for (const SurfaceRecord& l : lines)
        EXPECT_NEAR(std::hypot(l.x1 - 100, l.y1 - 50), radius, 0.01);
}

TEST_F(BeamEllipseTest, ABeamAboveTheHorizonLightsNothing) {
    Trace(0, 0, 240, 0, 0, 480, 15);
    EXPECT_TRUE(Lines().empty());
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    EXPECT_EQ(minX, 1000000.0f);
    EXPECT_EQ(maxX, -1000000.0f);
    EXPECT_EQ(minY, 1000000.0f);
    EXPECT_EQ(maxY, -1000000.0f);
}

TEST_F(BeamEllipseTest, TheStepSetsTheRaysAndWhetherTheCurveCloses) {
    const struct {
        int16_t step;
        size_t lines;
        bool closed;
    } cases[] = {
        {25, 15, true},                 // 0 to 350, then 360
        {15, 24, true},                 // 0, 15, ..., 360: 25 rays
        {7, 52, true},                  // 0 to 357 and then 360 itself: 53 rays, closed
        {2, 180, true}, {0, 0, false},  // no step traces nothing
    };
    for (const auto& c : cases) {
        pic.ClearRecords();
        Trace(0, 0, 240, 30, 20, 0, 15, c.step);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.lines) << c.step;
        if (lines.empty()) continue;
        const bool closed = std::hypot(lines.back().x1 - lines.front().x2,
                                       lines.back().y1 - lines.front().y2) < 0.01;
        EXPECT_EQ(closed, c.closed) << c.step;
    }
}

TEST_F(BeamEllipseTest, MeasuringDrawsNothingButSetsTheExtents) {
    Trace(0, 0, 240, 0, 0, 0, 15, 2, 0);
    EXPECT_TRUE(Lines().empty());
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    EXPECT_NEAR(maxX - minX, 128.616, 0.01);
    EXPECT_NEAR(maxY - minY, 128.616, 0.01);
}

TEST_F(BeamEllipseTest, AnOpenFootprintStaysOpenAndLeavesOutFarLines) {
    // Aimed 5 degrees below the horizon with a 30 degree cone: the upper rays miss the floor.
    const float h = 240;
    const float reach = static_cast<float>(h / std::tan(5 * kPi / 180));  // about 2743
    Trace(0, 0, h, reach, 0, 0, 15, 2);
    auto lines = Lines();
    ASSERT_FALSE(lines.empty());
    EXPECT_LT(lines.size(), 180u) << "some rays miss the floor";
    // The rays that do meet it reach out to the 10000 limit and beyond; every drawn line has
    // both ends nearer than 10000.
    for (const SurfaceRecord& l : lines) {
        EXPECT_LT(std::fabs(l.x1), 10000);
        EXPECT_LT(std::fabs(l.x2), 10000);
    }
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    EXPECT_GT(maxX, 10000) << "the extent counts the far points even where no line is drawn";
    // Coarser rays that all land nearer than 10000: a 40 degree cone aimed 10 degrees below the
    // horizon. A ray above the horizon lifts the pen, so the two ends of the open curve are not
    // joined by a chord across the gap: the chain of lines breaks exactly once (the runs after
    // and before 0 degrees meet at 360).
    pic.ClearRecords();
    const float near = static_cast<float>(h / std::tan(10 * kPi / 180));
    Trace(0, 0, h, near, 0, 0, 20, 15);
    lines = Lines();
    ASSERT_GT(lines.size(), 5u);
    EXPECT_LT(lines.size(), 24u) << "rays above the horizon add no line";
    int breaks = 0;
    size_t at = 0;
    double longest = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        longest = std::max<double>(
            longest, std::hypot(lines[i].x2 - lines[i].x1, lines[i].y2 - lines[i].y1));
        if (i > 0 && (lines[i].x2 != lines[i - 1].x1 || lines[i].y2 != lines[i - 1].y1)) {
            ++breaks;
            at = i;
        }
    }
    ASSERT_EQ(breaks, 1);
    // The free ends of the curve, on either side of the gap: no line is as long as the chord
    // that would join them.
    const double gap = std::hypot(lines[at].x2 - lines[at - 1].x1, lines[at].y2 - lines[at - 1].y1);
    EXPECT_LT(longest, gap);
}

TEST_F(BeamEllipseTest, ATraceChangesNothingOfTheDesign) {
    CurrentDrawing = 1;
    // A sheet whose centre is not fixed yet: working out its printable extent would fix it.
    DrawingSheets(1).PageCenterX = 0;
    DrawingSheets(1).PageCenterY = 0;
    const DrawingSheet before = DrawingSheets(1);
    Trace(0, 0, 240, 100, 50, 0, 15);
    EXPECT_EQ(DrawingSheets(1).PageCenterX, before.PageCenterX);
    EXPECT_EQ(DrawingSheets(1).PageCenterY, before.PageCenterY);
    EXPECT_EQ(DrawingSheets(1).MeasX, before.MeasX);
    EXPECT_EQ(DrawingSheets(1).MeasY, before.MeasY);
}

TEST_F(BeamEllipseTest, TheSideViewTracerAddsTheRaysAtTheHorizon) {
    // A 30 degree cone aimed 10 degrees below the horizon: its upper edge is above it, so the
    // ray 89.999 degrees from straight down exists and lands very far out.
    const float h = 240;
    const float reach = static_cast<float>(h / std::tan(10 * kPi / 180));
    SetBeamParameters(0, 0, reach, 0, 15);
    DrawBeamEllipse(pic, 0, h, 0, maxY, minY, 8);
    float minX = 0, maxX = 0;
    GetBeamEllipseXRange(minX, maxX);
    DrawBeamEllipseCalc(pic, 0, h, 0, maxY, minY, 8);
    float minCalc = 0, maxCalc = 0;
    GetBeamEllipseXRange(minCalc, maxCalc);
    // tan near 90 degrees magnifies the ray angle's rounding: compare within a few per cent.
    EXPECT_NEAR(maxCalc / (h * std::tan(89.999 * kPi / 180)), 1.0, 0.05);
    EXPECT_GT(maxCalc, maxX);
    EXPECT_EQ(minCalc, minX) << "the near edge is the same";
    EXPECT_TRUE(Lines().empty()) << "measuring draws nothing";
}

}  // namespace
