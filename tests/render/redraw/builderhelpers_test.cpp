// The dotted grid and the origin marker of the symbol builder's canvas and the symbol editor.
#include "render/redraw/builderhelpers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "platform/surface/recordingsurface.h"

namespace {

constexpr uint32_t kColour = 0x808080;

struct GridLines {
    std::vector<float> xs, ys;  // the vertical lines' x and the horizontal lines' y, sorted
};

// Draws the grid over the window (left, top)-(left + size, top + size) and sorts out the lines
// that show in it, checking that each is dotted, in the colour and across the whole window.
GridLines GridOf(float left, float top, float size, float originX, float originY, float& spacing) {
    RecordingSurface pic;
    pic.Scale(left, top, left + size, top + size);
    // The spacing goes in by reference, and a spacing of 0 comes back as 12, which the caller
    // checks.
    DrawBuilderGrid(pic, originX, originY, spacing, kColour);
    GridLines out;
    for (const SurfaceRecord& r : pic.Records()) {
        if (r.op != SurfaceOp::Line) continue;
        EXPECT_EQ(r.colour, kColour);
        EXPECT_EQ(r.state.drawStyle, Surface::vbDot);
        EXPECT_EQ(r.state.drawWidth, 1);
        const bool vertical = r.x1 == r.x2;
        const float at = vertical ? r.x1 : r.y1;
        const float low = vertical ? left : top;
        // Lines outside the window are skipped, not failed, so the grid may draw beyond it. The
        // edges count as inside: in a window from 0 to 6 at spacing 3, the lines at 0 and 6 are
        // both kept.
        if (at < low || at > low + size) continue;  // beyond the window: nothing shows
        if (vertical) {
            // Either end of a line may come first, so the ends are put in order before they are
            // compared with the window.
            EXPECT_FLOAT_EQ(std::min(r.y1, r.y2), top);
            EXPECT_FLOAT_EQ(std::max(r.y1, r.y2), top + size);
            out.xs.push_back(r.x1);
        } else {
            EXPECT_EQ(r.y1, r.y2);
            EXPECT_FLOAT_EQ(std::min(r.x1, r.x2), left);
            EXPECT_FLOAT_EQ(std::max(r.x1, r.x2), left + size);
            out.ys.push_back(r.y1);
        }
    }
    std::sort(out.xs.begin(), out.xs.end());
    std::sort(out.ys.begin(), out.ys.end());
    // A line drawn twice counts once. unique only joins equal neighbours, so the sort has to come
    // first.
    out.xs.erase(std::unique(out.xs.begin(), out.xs.end()), out.xs.end());
    out.ys.erase(std::unique(out.ys.begin(), out.ys.end()), out.ys.end());
    return out;
}

TEST(BuilderGridTest, LinesRunThroughTheOriginAtTheSpacingOverTheWholeWindow) {
    struct Case {
        const char* what;
        float left, top, size, originX, originY, spacing;
        std::vector<float> xs, ys;
        float spacingAfter;
    };
    const Case cases[] = {
        {"about the origin",
         -10,
         -10,
         20,
         0,
         0,
         3,
         {-9, -6, -3, 0, 3, 6, 9},
         {-9, -6, -3, 0, 3, 6, 9},
         3},
        {"spacing 0 draws every 12 and is written back",
         -20,
         -20,
         40,
         0,
         0,
         0,
         {-12, 0, 12},
         {-12, 0, 12},
         12},
        {"an origin outside the window", 5, 5, 10, 1, 2, 3, {7, 10, 13}, {5, 8, 11, 14}, 3},
        {"both window edges on lines", 0, 0, 6, 0, 0, 3, {0, 3, 6}, {0, 3, 6}, 3},
    };
    // In the third case the window runs from 5 to 15 and the origin is (1, 2). The x values are 1
    // + 3k, so 7, 10 and 13 show while 4 and 16 fall outside; the y values are 2 + 3k and begin on
    // the edge at 5.
    for (const Case& c : cases) {
        // A copy, because the table is const and the call may change the spacing.
        float spacing = c.spacing;
        const GridLines lines = GridOf(c.left, c.top, c.size, c.originX, c.originY, spacing);
        EXPECT_EQ(lines.xs, c.xs) << c.what;
        EXPECT_EQ(lines.ys, c.ys) << c.what;
        EXPECT_EQ(spacing, c.spacingAfter) << c.what;
    }
}

TEST(BuilderGridTest, OriginMarkerIsTwoArmsAndACircleOfAQuarterTheWidth) {
    RecordingSurface pic;
    pic.Scale(-10, -10, 10, 10);
    // The dotted pen is set first so that the check for solid lines below proves that the marker
    // sets its own style.
    pic.SetDrawStyle(Surface::vbDot);
    // Centre (1, 2), width 4, height 6: the arms reach 2 to each side and 3 up and down, giving x
    // from -1 to 3 and y from -1 to 5. The radius is 4 / 4 = 1.
    DrawOriginMarker(pic, 1, 2, 4, 6, 255);
    std::vector<SurfaceRecord> lines, circles;
    for (const SurfaceRecord& r : pic.Records()) {
        if (r.op == SurfaceOp::Line) lines.push_back(r);
        if (r.op == SurfaceOp::Circle) circles.push_back(r);
    }
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(std::vector<float>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<float>({-1, 2, 3, 2}));
    EXPECT_EQ(std::vector<float>({lines[1].x1, lines[1].y1, lines[1].x2, lines[1].y2}),
              std::vector<float>({1, -1, 1, 5}));
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].circle.radius, 1);
    for (const SurfaceRecord& r : pic.Records()) {
        EXPECT_EQ(r.colour, 255u);
        EXPECT_EQ(r.state.drawStyle, Surface::vbSolid) << "solid, whatever the pen was";
    }
}

}  // namespace
