// Picking cables with the nearer end of the segment hit, deleting and inserting points, and
// cable points following a moved item.
#include "cad/picking/pick_cables.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/picking/hittest_items.h"
#include "model/editingstate.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Each test builds cables with evenly spaced points, calls a pick or edit function and reads the
// node slots back. A cable's points are the unbroken run of slots with Flag -1 from slot 1 on. The
// hit test reports a point number whose sign tells which end of the segment was nearer, and
// deleting and inserting take that same signed number. SetUp is also called inside loops, to start
// a round with an empty table.
class PickCablesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        FindWidth = 0.25f;
        DrawingSheets(1).ZoomScale = 1.5f;  // T = 3 x 12 x 0.25 / 1.5 = 6: within 3
    }
    // A cable through points (0, 0), (100, 0), (200, 0) ... n points, heights 10, 20, 30 ...
    static int32_t AddCable(int n, float step = 100, int16_t layer = 1) {
        Cable c = Item<Cable>(1, layer);
        for (int k = 1; k <= n; ++k) {
            c.Nodes(k).Flag = -1;
            // Group holds the point's own number and Z ten times it, so that after points shift a
            // test can tell which former point a slot holds.
            c.Nodes(k).Group = static_cast<int16_t>(k);
            c.Nodes(k).X = step * static_cast<float>(k - 1);
            c.Nodes(k).Z = 10.0f * static_cast<float>(k);
        }
        return Add(Cables, c);
    }
    // Reads the run as the code under test does: it ends at the first slot not in use or at the
    // last slot of a full cable.
    static std::vector<float> Xs(int32_t cable) {
        std::vector<float> xs;
        for (int k = 1; k <= kCableNodes && Cables(cable).Nodes(k).Flag == -1; ++k)
            xs.push_back(Cables(cable).Nodes(k).X);
        return xs;
    }
};

TEST_F(PickCablesTest, PointNumberTellsTheNearerEndOfTheSegment) {
    AddCable(3);
    struct Case {
        float x, y;
        int32_t cable;
        int16_t point;
    };
    const Case cases[] = {
        {10, 2, 1, 1},                      // first segment, first half: point 1
        {90, -2, 1, -2},                    // first segment, second half: minus point 2
        {50, 0, 1, 1},                      // sample 8 of 16.7, at 48, is within reach
        {190, 0, 1, -3},                    // second segment, second half
        {120, 0, 1, 2},  {50, 3.5f, 0, 0},  // beyond T/2
        {300, 0, 0, 0},                     // past the last point
    };
    for (const Case& c : cases) {
        // A value no case expects, so a miss has to write 0 itself.
        int16_t point = 99;
        EXPECT_EQ(HitTestCable(c.x, c.y, point), c.cable) << c.x << "," << c.y;
        EXPECT_EQ(point, c.point) << c.x << "," << c.y;
    }
}

TEST_F(PickCablesTest, ExactMiddleSampleGivesTheSecondEnd) {
    AddCable(2, 96);  // 16 steps of 6: sample 8 lies at the middle
    int16_t point = 0;
    EXPECT_EQ(HitTestCable(48, 0, point), 1);
    // The middle counts with the second half, hence minus the far end.
    EXPECT_EQ(point, -2);
}

TEST_F(PickCablesTest, RunStopsAtTheFirstFreeSlotAndLayerZeroAlwaysShows) {
    const int32_t c = AddCable(5);
    Cables(c).Nodes(3).Flag = 0;
    int16_t point = 0;
    // x = 250 would lie between points 3 and 4 if the freed slot did not end the run.
    EXPECT_EQ(HitTestCable(250, 0, point), 0);  // slots 4 and 5 are not part of the run
    Cables(c).Layer = 0;
    Layers(0).Display = 0;
    EXPECT_EQ(HitTestCable(50, 1, point), c);
    // Layer 0 ignores its Display flag but not its Freeze flag: the prompt appears, and a No also
    // clears the point number.
    Layers(0).Freeze = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(HitTestCable(50, 1, point), 0);
    EXPECT_EQ(point, 0);
}

TEST_F(PickCablesTest, DeletingAnInnerPointKeepsTheEnds) {
    for (int16_t p : {3, -3}) {
        SetUp();
        const int32_t c = AddCable(5);
        DeleteCablePoint(c, p);
        EXPECT_EQ(Xs(c), (std::vector<float>{0, 100, 300, 400})) << p;
        EXPECT_EQ(Cables(c).Nodes(3).Group, 4) << "the link word travels with its point";
        EXPECT_EQ(Cables(c).Nodes(5).Flag, 0);
    }
    const int32_t c = AddCable(5);
    // Points 1 and 5 are the ends, and both calls leave the cable as it was, whichever sign the
    // number has.
    DeleteCablePoint(c, 1);
    DeleteCablePoint(c, -5);
    EXPECT_EQ(Xs(c).size(), 5u);
}

TEST_F(PickCablesTest, FullCableDeletesAndSaysSoRefusesAnInsertion) {
    // 50 points fill every slot.
    const int32_t c = AddCable(50, 10);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    int16_t point = 2;
    InsertCablePoint(c, point, 5, 5);
    EXPECT_EQ(point, 2);
    EXPECT_EQ(Xs(c).size(), 50u);
    ui.AnswerMessageBox(vbOK);
    DeleteCablePoint(c, 7);
    EXPECT_EQ(Xs(c).size(), 49u);
    EXPECT_EQ(Cables(c).Nodes(50).Flag, 0);
    // The freed last slot is wiped and not left as a copy of point 50, which stood at 490.
    EXPECT_EQ(Cables(c).Nodes(50).X, 0);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text, "Maximum number of points in a cable has been exceeded." +
                                        NewLineText + "New point not inserted.");
    EXPECT_EQ(ui.Prompts()[1].text,
              "This cable had 50 points, the most a cable can hold. Point 7 has been deleted; "
              "the cable now has 49 points.");
}

TEST_F(PickCablesTest, InsertingGoesBetweenTheSegmentsEnds) {
    // 2 and -3 name the same segment: a positive number puts the new point after it, a negative
    // one before it, so both give point 3.
    for (int16_t p : {2, -3}) {
        SetUp();
        const int32_t c = AddCable(5);
        int16_t point = p;
        InsertCablePoint(c, point, 250, 7);
        EXPECT_EQ(point, 3) << p;
        // The place in the run comes from the number alone; 250 is not sorted in among the x
        // values.
        EXPECT_EQ(Xs(c), (std::vector<float>{0, 100, 250, 200, 300, 400})) << p;
        EXPECT_FLOAT_EQ(Cables(c).Nodes(3).Y, 7);
        EXPECT_FLOAT_EQ(Cables(c).Nodes(3).Z, 30);  // the height of the former point 3
        EXPECT_EQ(Cables(c).Nodes(3).Group, 3);
    }
    const int32_t c = AddCable(5);
    int16_t point = 1;
    InsertCablePoint(c, point, 50, 0);
    EXPECT_EQ(point, 2);
    // The rule used above would give 20, the height of the former point 2; the first segment is
    // the exception.
    EXPECT_FLOAT_EQ(Cables(c).Nodes(2).Z, 10);  // slot 2 takes the height of point 1
}

TEST_F(PickCablesTest, AttachedPointsFollowOnATenthGrid) {
    const int32_t a = AddCable(2);
    const int32_t b = AddCable(2);
    Cables(a).Nodes(2).X = 1.06f;
    Cables(b).Nodes(1).X = 1.14f;
    Cables(b).Nodes(2).X = 1.04f;
    const int32_t hidden = AddCable(2, 100, 2);
    Layers(2).Display = 0;
    Cables(hidden).Nodes(1).X = 1.1f;
    Cables(hidden).Nodes(1).Y = 0;
    Cables(hidden).Layer = 2;
    Layers(2).Color = 0x00FF00;
    RecordingSurface plan;
    // Places are compared in whole tenths: 1.06 and 1.14 both round to the 11 tenths of the old
    // place, 1.04 to 10. The new height of 12 is stored times UnitsPerFoot, as 144.
    MoveAttachedCablePoints(plan, 500, 600, 12, 1.1f, 0, 10);
    EXPECT_FLOAT_EQ(Cables(a).Nodes(2).X, 500);
    EXPECT_FLOAT_EQ(Cables(a).Nodes(2).Z, 144);
    EXPECT_FLOAT_EQ(Cables(b).Nodes(1).Y, 600);
    EXPECT_FLOAT_EQ(Cables(b).Nodes(2).X, 1.04f);  // 10 tenths, not 11
    EXPECT_FLOAT_EQ(Cables(hidden).Nodes(1).X, 500);
    // Each moved point erases its cable and draws it again; the hidden one in its layer colour.
    int lines = 0, green = 0;
    for (const SurfaceRecord& r : plan.Records())
        if (r.op == SurfaceOp::Line) ++lines, green += r.colour == 0x00FF00;
    // Three points move, each on a cable of one segment, and each is erased and drawn: 3 x 2
    // lines.
    EXPECT_EQ(lines, 6);
    EXPECT_EQ(green, 1);
    // Equal heights leave the heights alone.
    MoveAttachedCablePoints(plan, 0, 0, 12, 500, 600, 12);
    EXPECT_FLOAT_EQ(Cables(b).Nodes(1).X, 0);
    EXPECT_FLOAT_EQ(Cables(b).Nodes(1).Z, 144);
}

}  // namespace
