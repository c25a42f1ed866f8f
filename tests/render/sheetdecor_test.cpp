// The background outside the sheet, the grid, the origin marker, the sheet outline and the
// bird's-eye view, as recorded figures.
#include "render/sheetdecor.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <vector>

#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/scales.h"
#include "render/sheet_testing.h"
#include "render/worldunits.h"
#include "shell/programstate.h"

namespace {

// Fixture with a letter sheet on a plan surface whose view is larger than the sheet on every side.
// The surface records each figure with the settings it was drawn with, and the tests compare
// figures by position in that list, so the drawing order counts as well.
class SheetDecorTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DrawingSheet& d = sheettest::UseQuarterInchLetterSheet();
        // The start point (300, 400) serves as the grid's alignment and the origin marker's
        // centre. The title block of 4 by 1.15 paper inches becomes 192 by 55.2 in world units.
        d.MeasX = 300;
        d.MeasY = 400;
        d.TBWidth = 4;
        d.TBHeight = 1.15f;
        SheetOutlineColor = 0x804000;
        plan.Scale(100, 200, 900, 800);
        // 800 world units over 800 pixels and 600 over 600: one unit is one pixel.
        plan.SetBackColor(0xFFFFFF);
        // Empties the list after the setup, so that index 0 is the first figure of the call under
        // test.
        plan.ClearRecords();
    }
    // Copies the records of one kind, in drawing order. The copies stay usable after the plan is
    // cleared or drawn on again.
    std::vector<SurfaceRecord> Of(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : plan.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }
    RecordingSurface plan{800, 600};
};

// Compares the corners in the order they were recorded, so a figure drawn from the opposite corner
// would fail. It serves for straight lines too, where one pair of coordinates is equal.
void ExpectBox(const SurfaceRecord& r, float x1, float y1, float x2, float y2, const char* what) {
    EXPECT_FLOAT_EQ(r.x1, x1) << what;
    EXPECT_FLOAT_EQ(r.y1, y1) << what;
    EXPECT_FLOAT_EQ(r.x2, x2) << what;
    EXPECT_FLOAT_EQ(r.y2, y2) << what;
}

TEST_F(SheetDecorTest, BackgroundBandsSurroundTheSheet) {
    // Starts from an unusual draw mode to show both halves of the rule: the bands are painted in
    // mode 13, plain copying, and mode 7 is back afterwards. In the XOR mode the bands would mix
    // with what is already on the picture.
    plan.SetDrawMode(Surface::vbXorPen);
    EXPECT_EQ(FillOutsideSheet(plan, 0xC0C0C0), 0);
    const auto& r = plan.Records();
    ASSERT_EQ(r.size(), 6u);
    // Sheet 528 x 408 about (480, 480): 216..744 across, 276..684 down.
    ExpectBox(r[0], 100, 200, 900, 276, "above");
    // The bands above and below take the view's full width, and the side bands only the height
    // between 276 and 684. The four meet without overlapping.
    ExpectBox(r[1], 100, 684, 900, 800, "below");
    ExpectBox(r[2], 100, 276, 216, 684, "left");
    ExpectBox(r[3], 744, 276, 900, 684, "right");
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(r[i].op, SurfaceOp::Box);
        EXPECT_EQ(r[i].state.fillStyle, 0);
        EXPECT_EQ(r[i].state.fillColor, 0xC0C0C0u);
        EXPECT_EQ(r[i].colour, 0xC0C0C0u);
        EXPECT_EQ(r[i].state.drawMode, 13);
    }
    ExpectBox(r[4], 100, 276, 900, 276, "top edge");
    ExpectBox(r[5], 100, 684, 900, 684, "bottom edge");
    // The fill is left transparent, so a box drawn later does not cover what lies under it.
    EXPECT_EQ(plan.FillStyle(), 1);
    EXPECT_EQ(plan.DrawMode(), 7) << "the draw mode it found";
}

// A sheet running past the view on a side has no band there: the band's box would lie
// between the view's edge and a sheet edge outside it, and fall back over the view's first
// row or column. The lines along the sheet's top and bottom stay.
TEST_F(SheetDecorTest, ASheetRunningPastTheViewHasNoBandOnThatSide) {
    struct Band {
        float x1, y1, x2, y2;
    };
    struct Case {
        const char* name;
        float left, top, right, bottom;  // the view
        // In drawing order: above, below, left, right, without those that are missing. In the
        // first case the view starts at 300, past the sheet's left 216 and top 276, which leaves
        // the bands below and to the right. The right one still begins at 276, outside the view: a
        // band is dropped whole but not trimmed.
        std::vector<Band> bands;
    };
    // Sheet 216..744 across, 276..684 down.
    const Case cases[] = {
        {"past the left and the top",
         300,
         300,
         1100,
         900,
         {{300, 684, 1100, 900}, {744, 276, 1100, 684}}},
        {"past the right and the bottom",
         -100,
         0,
         700,
         600,
         {{-100, 0, 700, 276}, {-100, 276, 216, 684}}},
        {"past every side", 300, 300, 700, 600, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        plan.Scale(c.left, c.top, c.right, c.bottom);
        plan.ClearRecords();
        EXPECT_EQ(FillOutsideSheet(plan, 0xC0C0C0), 0);
        const auto& r = plan.Records();
        // The two edge lines are drawn in every case, even when no band is left.
        ASSERT_EQ(r.size(), c.bands.size() + 2);
        for (size_t i = 0; i < c.bands.size(); ++i) {
            EXPECT_EQ(r[i].op, SurfaceOp::Box);
            ExpectBox(r[i], c.bands[i].x1, c.bands[i].y1, c.bands[i].x2, c.bands[i].y2, "band");
        }
        // The line follows the sheet's edge but spans the view's width. In the first case 276 is
        // above the view and it is recorded all the same.
        ExpectBox(r[c.bands.size()], c.left, 276, c.right, 276, "top edge");
        ExpectBox(r[c.bands.size() + 1], c.left, 684, c.right, 684, "bottom edge");
    }
}

TEST_F(SheetDecorTest, GridLinesAlignToTheStartPoint) {
    float spacing = 0;
    EXPECT_EQ(DrawGrid(plan, 216, 276, 744, 684, 300, 400, spacing, 0x00C000), 0);
    EXPECT_EQ(spacing, 48)
        << "a spacing of 0 becomes the one default (4 feet), in the caller's variable";
    plan.ClearRecords();
    spacing = 12;
    EXPECT_EQ(DrawGrid(plan, 216, 276, 744, 684, 300, 400, spacing, 0x00C000), 0);
    std::vector<float> horizontal, vertical;
    for (const SurfaceRecord& r : Of(SurfaceOp::Line)) {
        EXPECT_EQ(r.state.drawStyle, 2);
        // Line styles other than solid need a width of 1 on this platform, so a wider pen would
        // lose the broken line.
        EXPECT_EQ(r.state.drawWidth, 1);
        EXPECT_EQ(r.colour, 0x00C000u);
        // Equal y values mean a horizontal line. These have to span the rectangle from 216 to 744.
        if (r.y1 == r.y2) {
            horizontal.push_back(r.y1);
            EXPECT_EQ(r.x1, 216);
            EXPECT_EQ(r.x2, 744);
        } else {
            vertical.push_back(r.x1);
        }
    }
    // Through 400 every 12 from 280 to 676, 400 itself twice (once by each loop).
    EXPECT_EQ(horizontal.size(), 35u);
    for (float y : horizontal) {
        EXPECT_GT(y, 276);
        EXPECT_LT(y, 684);
        EXPECT_EQ(std::fmod(y - 400, 12.0f), 0) << y;
    }
    EXPECT_EQ(std::count(horizontal.begin(), horizontal.end(), 400.0f), 2);
    // 216..744 through 300 (twice); lines lying on the rectangle's edges are drawn.
    EXPECT_EQ(vertical.size(), 46u);
    EXPECT_EQ(*std::min_element(vertical.begin(), vertical.end()), 216);
    EXPECT_EQ(*std::max_element(vertical.begin(), vertical.end()), 744);

    // A start outside the rectangle still covers it, and nothing outside.
    plan.ClearRecords();
    spacing = 100;
    DrawGrid(plan, 0, 0, 250, 250, -1000, 1030, spacing, 0);
    std::vector<float> ys;
    for (const SurfaceRecord& r : Of(SurfaceOp::Line))
        if (r.y1 == r.y2) ys.push_back(r.y1);
    // The start at 1030 is below the rectangle, so the lines step up by 100 and the first one
    // inside 0 to 250 is 230. No line is repeated, because the start itself is outside.
    EXPECT_EQ(ys, (std::vector<float>{230, 130, 30}));
}

// The grid keeps out of a hole (the title block's box): a line that crosses it is drawn up to
// its edges, lines beside it whole, whatever part of the hole lies outside the grid.
TEST_F(SheetDecorTest, GridLinesStopAtTheEdgesOfAHole) {
    // The holes differ in how many pieces they leave of a crossing line: two, one before the hole,
    // one after it, or the whole line.
    struct Case {
        const char* what;
        GridHole hole;
    };
    const Case cases[] = {
        {"inside", {35, 45, 72, 80}},
        {"in the bottom right corner", {55, 65, 100, 100}},
        {"reaching past the grid", {-20, -5, 25, 33}},
        {"outside the grid", {150, 150, 180, 190}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        plan.ClearRecords();
        float spacing = 10;
        EXPECT_EQ(DrawGrid(plan, 0, 0, 100, 100, 0, 0, spacing, 0x00C000, &c.hole), 0);
        // What each line covers, along its own direction.
        std::map<float, std::vector<std::pair<float, float>>> rows, columns;
        // Sorts the lines by their fixed coordinate and stores each one's extent with the smaller
        // end first, so the direction it was drawn in does not matter. Steps of 10 are exact in a
        // float, which makes them usable as map keys.
        for (const SurfaceRecord& r : Of(SurfaceOp::Line)) {
            EXPECT_EQ(r.state.drawStyle, 2);
            if (r.y1 == r.y2)
                rows[r.y1].push_back(std::minmax(r.x1, r.x2));
            else
                columns[r.x1].push_back(std::minmax(r.y1, r.y2));
        }
        // The pieces a line through the hole's span leaves: before it and after it.
        auto expected = [](float at, float lo, float hi, float holeLo, float holeHi, float spanLo,
                           float spanHi) {
            std::vector<std::pair<float, float>> pieces;
            // A line lying exactly on the hole's edge stays whole, as the strict comparisons say.
            // For the hole inside, row 80 runs from 0 to 100, while row 50 leaves 0 to 35 and 72
            // to 100.
            if (!(at > lo && at < hi) || holeHi <= spanLo || holeLo >= spanHi)
                return std::vector<std::pair<float, float>>{{spanLo, spanHi}};
            // A side of the hole at or beyond the grid's end leaves no piece there. With the hole
            // from -20 to 25, row 10 has only 25 to 100.
            if (holeLo > spanLo) pieces.push_back({spanLo, holeLo});
            if (holeHi < spanHi) pieces.push_back({holeHi, spanHi});
            return pieces;
        };
        auto unique = [](std::vector<std::pair<float, float>> v) {
            // The lines through the start point are drawn by both loops, so their pieces appear
            // twice. Duplicates are removed here because this test is about the extent alone.
            std::sort(v.begin(), v.end());
            v.erase(std::unique(v.begin(), v.end()), v.end());
            return v;
        };
        const GridHole& h = c.hole;
        ASSERT_EQ(rows.size(), 11u) << "0 to 100, the edges included";
        for (const auto& [y, pieces] : rows)
            EXPECT_EQ(unique(pieces), expected(y, h.top, h.bottom, h.left, h.right, 0, 100))
                << "row " << y;
        ASSERT_EQ(columns.size(), 11u);
        for (const auto& [x, pieces] : columns)
            EXPECT_EQ(unique(pieces), expected(x, h.left, h.right, h.top, h.bottom, 0, 100))
                << "column " << x;
    }
}

TEST_F(SheetDecorTest, OriginMarkerInTheForeColour) {
    plan.SetForeColor(0x0000FF);
    // Filling is switched on beforehand to prove that the marker turns it off itself. Otherwise
    // the circle would be filled over the crossing of its two lines.
    plan.SetFillStyle(0);
    DrawOrigin(plan);
    const auto& r = plan.Records();
    ASSERT_EQ(r.size(), 3u);
    // The arms reach 12 units to each side of the start point (300, 400), twice the circle's
    // radius.
    ExpectBox(r[0], 288, 400, 312, 400, "horizontal");
    ExpectBox(r[1], 300, 388, 300, 412, "vertical");
    EXPECT_EQ(r[2].op, SurfaceOp::Circle);
    EXPECT_EQ(r[2].circle.radius, 6);
    EXPECT_EQ(r[2].state.fillStyle, 1);
    for (const SurfaceRecord& rec : r) EXPECT_EQ(rec.colour, 0x0000FFu);
}

TEST_F(SheetDecorTest, SheetOutlinePrintableAreaEdgeAndShadow) {
    plan.SetForeColor(SheetOutlineColor);
    plan.SetFillColor(SheetOutlineColor);
    DrawSheetOutline(plan);
    const auto& r = plan.Records();
    ASSERT_EQ(r.size(), 4u);
    // The printable size of 499.2 by 379.2 around (480, 480): 480 - 249.6 = 230.4 and 480 - 189.6
    // = 290.4.
    ExpectBox(r[0], 230.4f, 290.4f, 729.6f, 669.6f, "printable area");
    EXPECT_EQ(r[0].colour, 0x804000u);
    EXPECT_EQ(r[0].state.drawWidth, 2);
    EXPECT_EQ(r[0].state.fillStyle, 1);
    ExpectBox(r[1], 216, 276, 744, 684, "sheet edge");
    EXPECT_EQ(r[1].colour, 0u);
    EXPECT_EQ(r[1].state.drawWidth, 1);
    // The shadow is two filled strips 1.5 units thick along the right and bottom edges. Each
    // starts 1.5 past the sheet's corner, so it looks like a sheet of the same size moved down and
    // to the right.
    ExpectBox(r[2], 744, 277.5f, 745.5f, 685.5f, "right shadow");
    ExpectBox(r[3], 217.5f, 684, 745.5f, 685.5f, "bottom shadow");
    for (int i = 2; i < 4; ++i) {
        EXPECT_EQ(r[i].colour, 0x0F0F0Fu);
        EXPECT_EQ(r[i].state.fillColor, 0x0F0F0Fu);
        EXPECT_EQ(r[i].state.fillStyle, 0);
    }
    // The call also leaves the printable extent in these globals, which other code can read after
    // it.
    EXPECT_FLOAT_EQ(SheetWorldWidth, 499.2f);
    EXPECT_FLOAT_EQ(PrintableBottom, 669.6f);

    // In the back colour: the area and the edge vanish, the shadow stays.
    plan.ClearRecords();
    // White is the plan's back colour here. The edge, black in the first call, follows the fore
    // colour this time, while the shadow keeps its fixed grey.
    plan.SetForeColor(0xFFFFFF);
    DrawSheetOutline(plan);
    EXPECT_EQ(plan.Records()[0].colour, 0xFFFFFFu);
    EXPECT_EQ(plan.Records()[1].colour, 0xFFFFFFu);
    EXPECT_EQ(plan.Records()[2].colour, 0x0F0F0Fu);

    // A bad page size loses the boxes but not the picture's settings.
    plan.ClearRecords();
    // The error of the bad page size stays inside DrawSheetOutline; the test goes on and checks
    // the pen's settings.
    DrawingSheets(1).PageSize = 30;
    DrawSheetOutline(plan);
    EXPECT_EQ(plan.DrawWidth(), 1);
    EXPECT_EQ(plan.ForeColor(), 0x0F0F0Fu);
}

TEST_F(SheetDecorTest, BirdsEyeShowsTheSheetTitleBlockAndView) {
    RecordingSurface birdsEye(200, 100);
    // The height of the world shown equals this extent. The 200 x 100 picture is twice as wide as
    // high, so the width is 1056, and half of each is taken from the centre at 480.
    WorldExtent = 528;
    DrawBirdsEye(birdsEye, plan);
    EXPECT_FLOAT_EQ(birdsEye.ScaleHeight(), 528);
    EXPECT_FLOAT_EQ(birdsEye.ScaleWidth(), 1056) << "twice as wide as high";
    EXPECT_FLOAT_EQ(birdsEye.ScaleLeft(), 480 - 528);
    EXPECT_FLOAT_EQ(birdsEye.ScaleTop(), 480 - 264);
    const auto& r = birdsEye.Records();
    ASSERT_EQ(r.size(), 5u);
    EXPECT_EQ(r[0].op, SurfaceOp::Cls);
    // Printable size 499.2 x 379.2 centred on (480, 480).
    ExpectBox(r[1], 236.4f, 296.4f, 735.6f, 675.6f, "shadow");
    EXPECT_EQ(r[1].colour, 0u);
    EXPECT_EQ(r[1].state.fillColor, 0u);
    // The shadow before it is the same box moved by 6 both ways. It has to come first, because the
    // sheet is filled and covers all but its right and bottom rims.
    ExpectBox(r[2], 230.4f, 290.4f, 729.6f, 669.6f, "sheet");
    EXPECT_EQ(r[2].colour, 0x804000u);
    EXPECT_EQ(r[2].state.fillColor, 0xFFFFFFu);
    EXPECT_EQ(r[2].state.fillStyle, 0);
    // By default the block sits in the lower right corner of the printable area: 729.6 - 192 =
    // 537.6 and 669.6 - 55.2 = 614.4.
    ExpectBox(r[3], 537.6f, 614.4f, 729.6f, 669.6f, "title block");
    EXPECT_EQ(r[3].state.fillStyle, 1);
    ExpectBox(r[4], 100, 200, 900, 800, "the plan's view");
    EXPECT_EQ(r[4].colour, 0xFF0000u);

    // World y grows downward, so 1 is the upper right corner, 2 the upper left and 3 the lower
    // left. The block's size is the same in each.
    const struct {
        int16_t pos;
        float x1, y1;
    } corners[] = {{1, 537.6f, 290.4f}, {2, 230.4f, 290.4f}, {3, 230.4f, 614.4f}};
    for (const auto& c : corners) {
        DrawingSheets(1).TBPos = c.pos;
        // Needed before each call, or index 3 would still point at the title block of the previous
        // position.
        birdsEye.ClearRecords();
        DrawBirdsEye(birdsEye, plan);
        ASSERT_EQ(birdsEye.Records().size(), 5u);
        ExpectBox(birdsEye.Records()[3], c.x1, c.y1, c.x1 + 192, c.y1 + 55.2f, "title block");
    }
    DrawingSheets(1).TBPos = 4;
    birdsEye.ClearRecords();
    DrawBirdsEye(birdsEye, plan);
    EXPECT_EQ(birdsEye.Records().size(), 4u) << "no title block of its own place";
    // Unlike DrawSheetOutline with its bad page size, the bird's-eye view lets this division by
    // zero through to its caller.
    DrawingSheets(1).PageScale = 0;
    EXPECT_VB_ERROR(DrawBirdsEye(birdsEye, plan), 11);
}

}  // namespace
