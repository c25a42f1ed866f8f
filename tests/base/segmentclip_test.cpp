/*
 * Runs a table of segments through ClipSegmentToRect against one fixed rectangle and checks the
 * returned verdict together with the four coordinates, which the call changes in place. Each row
 * is copied into locals first, so its own values remain for comparison after a miss. The table
 * counts the border as inside.
 */
#include "base/segmentclip.h"

#include <gtest/gtest.h>

namespace {

// Rows with inside false fill the last four values with zeros, which the test never reads.
struct ClipCase {
    const char* name;
    double x0, y0, x1, y1;
    bool inside;
    double cx0, cy0, cx1, cy1;  // the segment after the cut, when some of it is inside
};

// The rectangle from (0, 0) to (10, 20).
const ClipCase kCases[] = {
    {"wholly inside stays as it is", 1, 2, 9, 18, true, 1, 2, 9, 18},
    {"crossing from the left is cut at the left border", -10, 5, 5, 5, true, 0, 5, 5, 5},
    {"crossing the whole rectangle is cut at both ends", -5, -10, 15, 30, true, 0, 0, 10, 20},
    {"running backwards keeps its direction", 15, 10, -5, 10, true, 10, 10, 0, 10},
    {"wholly to the right is outside", 11, 0, 20, 20, false, 0, 0, 0, 0},
    {"parallel to a border outside it is outside", -1, 0, -1, 20, false, 0, 0, 0, 0},
    {"parallel along a border is inside", 0, -5, 0, 25, true, 0, 0, 0, 20},
    {"passing beside a corner is outside", -3, 1, 1, -3, false, 0, 0, 0, 0},
    {"cutting across a corner keeps the part inside", -2, 3, 3, -2, true, 0, 1, 1, 0},
    {"a point inside is kept", 4, 4, 4, 4, true, 4, 4, 4, 4},
    {"a point outside is outside", 40, 4, 40, 4, false, 0, 0, 0, 0},
};

TEST(SegmentClip, CutsASegmentToTheRectangleOrTellsItMissesIt) {
    for (const ClipCase& c : kCases) {
        SCOPED_TRACE(c.name);
        double x0 = c.x0, y0 = c.y0, x1 = c.x1, y1 = c.y1;
        // A wrong verdict ends the whole test here, since the coordinates could not be judged.
        ASSERT_EQ(ClipSegmentToRect(x0, y0, x1, y1, 0, 0, 10, 20), c.inside);
        if (c.inside) {
            // For (-2, 3) to (3, -2), x + y stays 1, so the cuts fall at (0, 1) and (1, 0).
            EXPECT_DOUBLE_EQ(x0, c.cx0);
            EXPECT_DOUBLE_EQ(y0, c.cy0);
            EXPECT_DOUBLE_EQ(x1, c.cx1);
            EXPECT_DOUBLE_EQ(y1, c.cy1);
        } else {
            // A segment that misses is left alone.
            EXPECT_EQ(x0, c.x0);
            EXPECT_EQ(y0, c.y0);
            EXPECT_EQ(x1, c.x1);
            EXPECT_EQ(y1, c.y1);
        }
    }
}

}  // namespace
