// The beam parameter block, the guarded line and the line clipped to a picture's window.
#include "render/elevation/beamgeometry.h"

#include <gtest/gtest.h>

#include "platform/surface/recordingsurface.h"
#include "render/elevation/beamellipse.h"
#include "shell/programstate.h"

namespace {

// Feeds lines, rectangles and beam values to the geometry helpers and checks what reaches a
// recording picture or the shared beam globals. SetUp resets the program's globals and gives the
// picture a window of 0 to 100 both ways, which the clipping tests take as their borders. Lines()
// then filters the recorded calls down to the drawn lines. Records pile up between calls, so the
// table-driven drawing tests clear them before each case.
class BeamGeometryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        pic.Scale(0, 0, 100, 100);
    }
    std::vector<SurfaceRecord> Lines() const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == SurfaceOp::Line) out.push_back(r);
        return out;
    }
    RecordingSurface pic;
};

TEST_F(BeamGeometryTest, TheBlockKeepsWhatWasLoadedAndTheExtentOfTheLastTrace) {
    // Seeded with -1 so that the zeros expected below must have been written by the call.
    float minX = -1, maxX = -1;
    GetBeamEllipseXRange(minX, maxX);
    EXPECT_EQ(minX, 0.0f);
    EXPECT_EQ(maxX, 0.0f);
    SetBeamParameters(1, 2, 3, 4, 5);
    EXPECT_EQ(BeamFixtureX, 1.0f);
    EXPECT_EQ(BeamFixtureY, 2.0f);
    EXPECT_EQ(BeamFocusX, 3.0f);
    EXPECT_EQ(BeamFocusY, 4.0f);
    EXPECT_EQ(BeamHalfAngle, 5.0f);
    // A beam aimed straight up meets no floor: the extents stay at their start values.
    SetBeamParameters(0, 0, 0, 0, 15);
    float maxY = 0, minY = 0;
    DrawBeamEllipse(pic, 0, 240, 480, maxY, minY, 15);
    GetBeamEllipseXRange(minX, maxX);
    // The start values are inverted, minimum above maximum, so the first floor point traced would
    // replace both; left like this they mean that nothing was traced.
    EXPECT_EQ(minX, 1000000.0f);
    EXPECT_EQ(maxX, -1000000.0f);
}

// An end beyond x = 30000 moves back to x = 30000 and its y follows the slope. In the second case
// the slope is 300 / 30000 = 0.01 and the end lies 20000 from the start, so y becomes 200.
TEST_F(BeamGeometryTest, DrawSegmentPullsAFarEndBackAlongTheLine) {
    const struct {
        float x1, y1, x2, y2;
        float endX, endY;
    } cases[] = {
        {0, 0, 40000, 400, 30000, 300},
        {10000, 0, 40000, 300, 30000, 200},  // the line's own slope from its start
        {0, 0, 30000, 5, 30000, 5},          // exactly 30000 stays
        {40000, 7, 100, 100, 100, 100},      // the start is never touched
        {-50000, 0, -40000, 9, -40000, 9},   // only the upper bound counts
        {35000, 0, 35000, 50, 35000, 50},    // vertical far out: nothing to divide by
    };
    for (const auto& c : cases) {
        pic.ClearRecords();
        DrawSegment(pic, c.x1, c.y1, c.x2, c.y2);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), 1u);
        // The start must come through exactly as passed, while the end may have been computed and
        // is compared with float tolerance.
        EXPECT_EQ(lines[0].x1, c.x1);
        EXPECT_EQ(lines[0].y1, c.y1);
        EXPECT_FLOAT_EQ(lines[0].x2, c.endX) << c.x1 << "," << c.x2;
        EXPECT_FLOAT_EQ(lines[0].y2, c.endY) << c.x1 << "," << c.x2;
    }
}

// The expected ends keep the caller's direction: a start outside the window is replaced by the
// point where the line enters. The corner case runs along y = -x - 10, which meets x = 0 at y =
// -10 and so misses the window, although neither border alone rules it out.
TEST_F(BeamGeometryTest, ClippedLinesKeepOnlyWhatTheWindowShows) {
    const struct {
        const char* what;
        float x1, y1, x2, y2;
        bool drawn;
        float ex1, ey1, ex2, ey2;
    } cases[] = {
        {"inside", 10, 20, 30, 40, true, 10, 20, 30, 40},
        {"vertical inside", 50, 10, 50, 90, true, 50, 10, 50, 90},
        {"end beyond the right", 50, 50, 150, 50, true, 50, 50, 100, 50},
        {"start above the top", 20, -20, 20, 60, true, 20, 0, 20, 60},
        {"both left", -30, 10, -10, 90, false, 0, 0, 0, 0},
        {"both below", 10, 120, 90, 150, false, 0, 0, 0, 0},
        // Both ends outside but crossing the window: the part inside is drawn.
        {"across", -50, 50, 150, 50, true, 0, 50, 100, 50},
        {"diagonally across", -50, -50, 150, 150, true, 0, 0, 100, 100},
        {"both outside, passing a corner", -50, 40, 40, -50, false, 0, 0, 0, 0},
        {"horizontal below", -50, 101, 150, 101, false, 0, 0, 0, 0},
        {"edges count as inside", 0, 0, 100, 100, true, 0, 0, 100, 100},
    };
    for (const auto& c : cases) {
        pic.ClearRecords();
        DrawClippedLine(pic, c.x1, c.y1, c.x2, c.y2);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.drawn ? 1u : 0u) << c.what;
        // A rejected line leaves no record to read, and the zeros in its row are only fillers.
        if (!c.drawn) continue;
        EXPECT_NEAR(lines[0].x1, c.ex1, 0.01) << c.what;
        EXPECT_NEAR(lines[0].y1, c.ey1, 0.01) << c.what;
        EXPECT_NEAR(lines[0].x2, c.ex2, 0.01) << c.what;
        EXPECT_NEAR(lines[0].y2, c.ey2, 0.01) << c.what;
    }
}

TEST_F(BeamGeometryTest, AMirroredWindowClipsTheSame) {
    // A picture whose scale runs right to left and bottom to top (as the elevations do).
    pic.Scale(100, 100, 0, 0);
    // The start stays at x = 0 although the scale runs from 100 down to 0, so the order of the
    // ends comes from the line and not from the window.
    DrawClippedLine(pic, -50, 50, 150, 50);
    const auto lines = Lines();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 0, 0.01);
    EXPECT_NEAR(lines[0].x2, 100, 0.01);
}

TEST_F(BeamGeometryTest, BorderCrossingsAreCountedStepByStep) {
    const ClipRect window{0, 0, 100, 100, 1, 0};    // the line y = x
    const ClipRect reversed{0, 100, 100, 0, 1, 0};  // top below bottom
    // With y = 0.0001x + 500 the line meets y = 100 at x = (100 - 500) / 0.0001 = -4000000, far
    // left of the window, which is the point the last case expects to be left with.
    const ClipRect flat{0, 0, 100, 100, 0.0001f, 500};
    const struct {
        const char* what;
        const ClipRect& rect;
        float x, y;
        int16_t nth, result;
        float ex, ey;
    } cases[] = {
        {"left border through the corner", window, -10, -10, 1, 1, 0, 0},
        {"a second crossing is not found after the first", window, -10, -10, 2, 0, 0, 0},
        {"a reversed window counts two borders", reversed, -10, 150, 2, 1, 0, 0},
        {"right border", window, 150, 150, 1, 1, 100, 100},
        {"no border in range keeps the last step's point", flat, -10, 500, 1, 0, -4000000, 100},
    };
    for (const auto& c : cases) {
        // ClipPointToRect moves the point in place, so it gets copies and the table row stays as
        // it was.
        float x = c.x, y = c.y;
        EXPECT_EQ(ClipPointToRect(x, y, c.rect, c.nth), c.result) << c.what;
        // The tolerance is wide for x because dividing by a slope of 0.0001 gives values near four
        // million, where neighbouring floats lie 0.25 apart.
        EXPECT_NEAR(x, c.ex, 1) << c.what;
        EXPECT_NEAR(y, c.ey, 0.01) << c.what;
    }
    // All four borders belong to the rectangle; a hundredth beyond one is already outside.
    EXPECT_EQ(PointInRect(0, 0, window), 1);
    EXPECT_EQ(PointInRect(100, 100, window), 1);
    EXPECT_EQ(PointInRect(100.01f, 50, window), 0);
    EXPECT_EQ(PointInRect(50, -0.01f, window), 0);
}

}  // namespace
