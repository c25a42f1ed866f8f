// Hanging height, throw, position weight, cable run and stock length,
// renumbering along a position, and the title block hit test.
#include "model/compute_rigging.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/expect_vberror.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Base fixture for the tests below. The calculations read global tables and settings instead of
// taking them as arguments, so each test fills the tables it needs and passes only an index.
// Tables are sized with ReDim(0, n), and records are used from index 1.
class ComputeRiggingTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // With 12 world units to the foot a drawing unit is one inch, so 36 units of plan distance
        // count as 3 feet. Tests set this to 0 to reach the branches that must not divide by it.
        UnitsPerFoot = 12;
        // 1 selects feet and pounds, 2 selects metric. SetUp restores 1 before each test because
        // several tests switch it.
        MeasureSystem = 1;
    }
};

// One instrument of fixture type 1 on position 1 of the given kind.
void HungUnit(int16_t kind, float trimL, float yoke, int16_t overhang, int16_t automated,
              float ownTrim = 0.0f, float depth = 0.0f) {
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).YLENI = yoke;
    // The same yoke length in millimetres, so a height worked out in either measuring system must
    // agree.
    FixtureTypes(1).YLENM = yoke * 25.4f;
    LightingPositions.ReDim(0, 1);
    LightingPositions(1).Type = kind;
    LightingPositions(1).TrimL = trimL;
    // For trusses the position's Height holds the depth of the truss in inches, not a height above
    // the floor.
    LightingPositions(1).Height = depth;
    Instruments.ReDim(0, 1);
    Instrument& u = Instruments(1);
    u.Type = 1;
    u.HolderNumber = 1;
    u.Overhang = overhang;
    u.Automated = automated;
    u.Trim = ownTrim;
}

// Returns the computed height and also expects the status 0. The preset of -1 makes an expected 0,
// as for the grip kind, prove that the result was really written.
float HeightOf(int32_t unit) {
    float h = -1.0f;
    EXPECT_EQ(ComputeInstrumentHeight(unit, h), 0);
    return h;
}

// Yoke and depth are inches, trims and results feet. A pipe at 20 with an 18-inch yoke gives 20 -
// 18/12 = 18.5, and overhung 20 + 1.5 = 21.5. A truss also takes off its depth for a unit hung
// below: 20 - 18/12 - 6/12 = 18 in the pre-rigged row.
TEST_F(ComputeRiggingTest, HangingHeights) {
    struct Case {
        const char* what;
        int16_t kind;
        float yoke;
        int16_t overhang, automated;
        float depth;
        float expected;
    };
    const Case cases[] = {
        {"pipe", kRigPipe, 18, 0, 0, 0, 18.5f},
        {"pipe, overhang", kRigPipe, 18, -1, 0, 0, 21.5f},
        {"pipe, no yoke: one foot below", kRigPipe, 0, 0, 0, 0, 19.0f},
        {"pipe, no yoke, automated", kRigPipe, 0, 0, 1, 0, 20.0f},
        {"pre-rigged pipe", kRigPipePreRigged, 6, 0, 0, 0, 19.5f},
        {"truss, overhang", kRigTruss, 12, -1, 0, 12, 19.0f},
        {"truss, under the 12-inch depth", kRigTruss, 12, 0, 0, 12, 18.0f},
        {"pre-rigged truss", kRigTrussPreRigged, 6, 0, 0, 18, 18.0f},
        {"ladder: own trim", kRigLadder, 6, 0, 0, 0, 7.5f},
        {"boom, overhang", kRigBoom, 6, -1, 0, 0, 8.5f},
        {"grip kind", kRigGrip, 6, 0, 0, 0, 0.0f},
    };
    for (const Case& c : cases) {
        // The two trims differ, 20 for the position and 8 for the unit, so a result shows which
        // one was used: the ladder gives 8 - 0.5 = 7.5 and the boom 8 + 0.5 = 8.5.
        HungUnit(c.kind, 20.0f, c.yoke, c.overhang, c.automated, 8.0f, c.depth);
        EXPECT_FLOAT_EQ(HeightOf(1), c.expected) << c.what;
    }
}

TEST_F(ComputeRiggingTest, HeightInMetricAndWithoutUnits) {
    HungUnit(kRigPipe, 20.0f, 18.0f, 0, 0);
    MeasureSystem = 2;  // the yoke length is read in millimetres
    EXPECT_FLOAT_EQ(HeightOf(1), 18.5f);
    // Clearing the inches leaves the result at 18.5, which proves that only the millimetre length,
    // 457.2, is read in metric.
    FixtureTypes(1).YLENI = 0.0f;
    EXPECT_FLOAT_EQ(HeightOf(1), 18.5f);
    // No units per foot: no division; the yoke counts as 0 (one foot below).
    UnitsPerFoot = 0;
    EXPECT_FLOAT_EQ(HeightOf(1), 19.0f);
}

// Holder number 0 means the unit hangs on no position. Its own trim is then the height, and the
// missing fixture type must not raise an error.
TEST_F(ComputeRiggingTest, FreeUnitHasItsOwnTrimWhateverItsType) {
    Instruments.ReDim(0, 1);
    Instruments(1).Trim = 12.5f;
    Instruments(1).Type = 99;  // no such fixture type
    EXPECT_FLOAT_EQ(HeightOf(1), 12.5f);
    Instruments(1).HolderNumber = 3;  // a position that does not exist
    Instruments(1).Type = 0;
    float h = 0;
    // Error 9 is subscript out of range: a holder number without a position is raised to the
    // caller, not turned into a height.
    EXPECT_VB_ERROR(ComputeInstrumentHeight(1, h), 9);
}

// X and Y are world units, while the trim and FocusZ are already feet, so only the plan distances
// are divided. The sides 3, 4 and 12 give sqrt(9 + 16 + 144) = 13.
TEST_F(ComputeRiggingTest, ThrowDistance) {
    Instruments.ReDim(0, 1);
    Instrument& u = Instruments(1);
    u.Trim = 22.0f;
    u.X = 60.0f;
    u.Y = 24.0f;
    u.FocusX = 24.0f;  // 3 feet along X
    u.FocusY = 72.0f;  // 4 feet along Y
    u.FocusZ = 10.0f;  // 12 feet below
    float d = 0;
    EXPECT_EQ(ComputeThrowDistance(1, d), 0);
    EXPECT_FLOAT_EQ(d, 13.0f);
    UnitsPerFoot = 0;
    EXPECT_EQ(ComputeThrowDistance(1, d), 0);
    // Without units per foot the whole distance is 0, not the 12 feet of height difference that
    // could still be known.
    EXPECT_FLOAT_EQ(d, 0.0f);
}

// The second argument picks the unit of the result, 1 for pounds and 2 for kilograms; -1 as the
// third adds the position's own weight. Type 1 gives 10 pounds, and type 2 has only kilograms, so
// 10 * 2.2046 = 22.046, together 32.046.
TEST_F(ComputeRiggingTest, PipeLoadWeight) {
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).WtI = 10.0f;
    FixtureTypes(1).WtM = 99.0f;  // not used: the pounds are given
    FixtureTypes(2).WtM = 10.0f;
    LightingPositions.ReDim(0, 2);
    LightingPositions(1).Weight = 100.0f;
    Instruments.ReDim(0, 4);
    const struct {
        int32_t type;
        int16_t holder, flag;
    } units[] = {{1, 1, 0}, {2, 1, 0}, {1, 1, -1}, {1, 2, 0}};
    for (int i = 0; i < 4; ++i) {
        Instruments(i + 1).Type = units[i].type;
        Instruments(i + 1).HolderNumber = units[i].holder;
        Instruments(i + 1).Flag = units[i].flag;
    }
    // The deleted unit and the unit on the other position add nothing.
    EXPECT_NEAR(GetPipeLoadWeight(1, 1, 0), 32.046, 1e-4);
    EXPECT_NEAR(GetPipeLoadWeight(1, 1, -1), 132.046, 1e-4);
    // The tolerance is tight enough to pin the factor 0.453: a factor of 0.4536 would give about
    // 14.536 instead of 14.517 and fail.
    EXPECT_NEAR(GetPipeLoadWeight(1, 2, 0), 32.046 * 0.453, 1e-4);
    EXPECT_NEAR(GetPipeLoadWeight(2, 1, 0), 10.0, 1e-6);
}

// Adds one cable to the base fixture. Its length of 7 is a marker: no stock list below contains 7,
// so finding it afterwards means that no stock length was assigned.
class CableLengthTest : public ComputeRiggingTest {
  protected:
    void SetUp() override {
        ComputeRiggingTest::SetUp();
        Cables.ReDim(0, 1);
        // The blanks around the type are deliberate: the cable must still match the stock name
        // "12/3".
        Cables(1).Type = " 12/3 ";
        Cables(1).Length = 7.0f;
    }
    // A straight run of `run` world units from point 1 to point 2.
    static void Run(float run) {
        // The first value of a node is its Flag, -1 for a point in use and 0 for a free one; the
        // last three are its coordinates.
        Cable& c = Cables(1);
        c.Nodes(1) = {-1, 0, 0.0f, 0.0f, 0.0f};
        c.Nodes(2) = {-1, 0, run, 0.0f, 0.0f};
    }
    // Fills the cable library with one entry per length, all under the same name, in the order
    // given. The order matters to the tests, since the choice must not depend on it.
    static void Stock(const std::vector<int16_t>& lengths, const char* name = "12/3") {
        CableLibTypes.ReDim(0, static_cast<int32_t>(lengths.size()));
        for (size_t i = 0; i < lengths.size(); ++i) {
            CableLibTypes(static_cast<int32_t>(i + 1)).Name = name;
            CableLibTypes(static_cast<int32_t>(i + 1)).Length = lengths[i];
        }
    }
};

// Distances are summed in three dimensions from point to point: 50 for the 30-40 step plus 12
// straight up gives 62. The walk ends at the first free point, so point 5 is ignored although it
// is in use.
TEST_F(CableLengthTest, RunLengthOfThePointsInUse) {
    Cable& c = Cables(1);
    c.Nodes(1) = {0, 0, 0.0f, 0.0f, 0.0f};  // point 1 is not tested for use
    c.Nodes(2) = {-1, 0, 30.0f, 40.0f, 0.0f};
    c.Nodes(3) = {-1, 0, 30.0f, 40.0f, 12.0f};
    c.Nodes(4) = {0, 0, 500.0f, 500.0f, 0.0f};
    c.Nodes(5) = {-1, 0, 900.0f, 900.0f, 0.0f};  // after the first free point
    EXPECT_FLOAT_EQ(ComputeCableLength(1, 0), 62.0f);
    EXPECT_FLOAT_EQ(c.Length, 7.0f);  // mode 0 changes nothing
    // With point 2 free the walk ends at once and the run is 0, even though point 3 is still in
    // use.
    c.Nodes(2).Flag = 0;
    EXPECT_FLOAT_EQ(ComputeCableLength(1, -1), 0.0f);
}

// The need is the run plus one foot. In metric the same 13.5 feet become 4.11 metres, so a stock
// length of 4 is too short and 5 is taken. A length equal to the need is enough: (108 + 12) / 12 =
// 10.
TEST_F(CableLengthTest, ShortestStockLengthThatCovers) {
    struct Case {
        int16_t system;
        std::vector<int16_t> stock;
        float run;
        float length;  // 7 when left as it was
    };
    const Case cases[] = {
        {1, {10, 25, 50}, 150.0f, 25.0f},  // needs (150 + 12) / 12 = 13.5 feet
        {1, {50, 25, 100}, 150.0f, 25.0f},
        {2, {50, 25, 100}, 150.0f, 25.0f},  // 4.11 metres: the shortest, as in feet
        {2, {5, 4, 50}, 150.0f, 5.0f},
        {1, {10, 13}, 150.0f, 7.0f},  // none covers the need
        {2, {3, 4}, 150.0f, 7.0f},
        {1, {10, 25}, 108.0f, 10.0f},  // exactly 10 feet covers
    };
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        Stock(c.stock);
        Run(c.run);
        Cables(1).Length = 7.0f;
        // The returned value is the bare run in world units, without the extra foot and whatever
        // stock length is chosen.
        EXPECT_FLOAT_EQ(ComputeCableLength(1, -1), c.run);
        EXPECT_FLOAT_EQ(Cables(1).Length, c.length) << c.system << " " << c.run;
    }
}

TEST_F(CableLengthTest, ACableOfNoStockTypeIsReported) {
    for (int16_t system : {1, 2}) {
        // A new script for each system keeps the prompt count at one per pass.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        MeasureSystem = system;
        // The name begins with the cable's type but is longer, so a match on the beginning alone
        // would wrongly find stock here.
        Stock({10, 25}, "12/3 SO");  // another type name
        Run(150.0f);
        ComputeCableLength(1, -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "A cable has not been assigned a type!");
        EXPECT_EQ(ui.Prompts()[0].title, "Error Encountered");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
        EXPECT_FLOAT_EQ(Cables(1).Length, 7.0f);
    }
    // Without units per foot no stock length is chosen and nothing is asked.
    ScriptedUi quiet;
    UnitsPerFoot = 0;
    EXPECT_FLOAT_EQ(ComputeCableLength(1, -1), 150.0f);
}

class RenumberTest : public ComputeRiggingTest {
  protected:
    // Collects the numbers in table order. Renumbering also sorts the table, so an index here need
    // not be the unit's index before the call.
    static std::vector<std::string> Numbers() {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) out.push_back(Instruments(i).Number);
        return out;
    }
};

// After sorting, the rows are Alpha's unit, then Boom's at Y 10, 15, 20 and 30. The deleted unit
// at 15 keeps its place in the table but uses up no number, so 20 gets "2" and 30 gets "3".
TEST_F(RenumberTest, NumbersLiveUnitsAlongThePosition) {
    LightingPositions.ReDim(0, 2);
    LightingPositions(1).Name = "Boom";
    LightingPositions(1).Orientation = 270;  // vertical: by Y
    LightingPositions(2).Name = "Alpha";
    Instruments.ReDim(0, 5);
    const struct {
        int16_t holder, flag;
        float y;
        const char* accessory;
    } units[] = {{1, 0, 30, ""}, {1, 0, 10, "AZ1"}, {1, -1, 15, ""}, {1, 0, 20, ""}, {2, 0, 5, ""}};
    for (int i = 0; i < 5; ++i) {
        Instrument& u = Instruments(i + 1);
        u.HolderNumber = units[i].holder;
        u.Flag = units[i].flag;
        u.Y = units[i].y;
        u.Accessory = units[i].accessory;
        u.Number = "old";
    }
    // Slot 3 belongs to no code in "AZ1", so its text must survive the renumbering.
    Instruments(2).AccessoryPatches(3).Unit = "kept";
    AutoRenumberPipe(1);
    // The table stays in along-position order: Alpha first, then Boom by Y;
    // the deleted unit and the unit on Alpha keep their numbers.
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"old", "1", "old", "2", "3"}));
    const Instrument& first = Instruments(2);
    EXPECT_FLOAT_EQ(first.Y, 10.0f);
    // Suffix letters follow the slot order, not the order of the codes in the text: Z stands
    // before 1 in "AZ1", yet slot 2 gets A and slot 4 gets B.
    EXPECT_EQ(first.AccessoryPatches(2).Unit, "1-A");  // code "1"
    EXPECT_EQ(first.AccessoryPatches(4).Unit, "1-B");  // code "Z"
    EXPECT_EQ(first.AccessoryPatches(3).Unit, "kept");
    EXPECT_EQ(first.AccessoryPatches(1).Unit, "");
}

TEST_F(RenumberTest, EveryUnitOfALongPositionIsNumbered) {
    LightingPositions.ReDim(0, 1);
    Instruments.ReDim(0, 600);
    for (int32_t i = 1; i <= 600; ++i) {
        Instruments(i).HolderNumber = 1;
        // X rises with the index, so the sort has to reverse the whole table: row 1 ends with X
        // 600 and row 600 with X 1.
        Instruments(i).X = static_cast<float>(i);
    }
    AutoRenumberPipe(1);
    // Along X the larger X comes first.
    EXPECT_EQ(Instruments(1).Number, "1");
    EXPECT_FLOAT_EQ(Instruments(1).X, 600.0f);
    EXPECT_EQ(Instruments(600).Number, "600");
    EXPECT_EQ(Instruments(501).Number, "501");
}

// Position 4 lies beyond the table's bound of 1. The failure must end in one message box inside
// AutoRenumberPipe and not reach the caller as an error.
TEST_F(RenumberTest, AFailureIsReported) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    LightingPositions.ReDim(0, 1);
    AutoRenumberPipe(4);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Error encountered while renumbering Instruments!");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
}

class TitleBlockTest : public ComputeRiggingTest {
  protected:
    void SetUp() override {
        ComputeRiggingTest::SetUp();
        DrawingSheet& d = DrawingSheets(1);
        // The scale is paper inches per foot, so 12 / 0.25 = 48. The 5 by 2 inch block then covers
        // 240 by 96 world units.
        d.PageScale = 0.25f;  // 48 world units per paper inch
        d.TBWidth = 5.0f;
        d.TBHeight = 2.0f;
        d.PageSize = 3;
        d.PageCenterX = 0.0f;
        d.PageCenterY = 0.0f;
        // Width and height come first, then four margins. These are all equal, so the tests do not
        // show which margin belongs to which side.
        PageSizes(3) = {"Test", 10.0f, 8.0f, 0.5f, 0.5f, 0.5f, 0.5f};
    }
};

TEST_F(TitleBlockTest, FreePlaceCoversItsSizeEdgesIncluded) {
    DrawingSheet& d = DrawingSheets(1);
    // Position 4 takes the lower-left corner from TBPosX and TBPosY in world units, so the block
    // runs from (100, 200) to (340, 296).
    d.TBPos = 4;
    d.TBPosX = 100.0f;
    d.TBPosY = 200.0f;
    EXPECT_TRUE(IsPointInTitleBlock(1, 340.0f, 296.0f));
    EXPECT_TRUE(IsPointInTitleBlock(1, 100.0f, 200.0f));
    EXPECT_FALSE(IsPointInTitleBlock(1, 340.5f, 296.0f));
    EXPECT_FALSE(IsPointInTitleBlock(1, 200.0f, 199.5f));
}

TEST_F(TitleBlockTest, CornersOfThePrintableSheet) {
    // The sheet is 480 by 384 world units around (0, 0) with 24-unit margins;
    // the block is 240 by 96.
    struct Case {
        int16_t pos;
        float x0, y0;
    };
    // x0 and y0 are the block's lowest coordinates. For position 0, x is 240 - 24 - 240 = -24 and
    // y is 192 - 24 - 96 = 72; for position 2 they are -240 + 24 = -216 and -192 + 24 = -168.
    // Position 7 is none of the four corners and starts at (0, 0).
    const Case cases[] = {{0, -24, 72}, {1, -24, -168}, {2, -216, -168}, {3, -216, 72}, {7, 0, 0}};
    for (const Case& c : cases) {
        DrawingSheets(1).TBPos = c.pos;
        EXPECT_TRUE(IsPointInTitleBlock(1, c.x0 + 1, c.y0 + 1)) << c.pos;
        // The far corner itself still counts as a hit, while one unit beyond a side does not.
        EXPECT_TRUE(IsPointInTitleBlock(1, c.x0 + 240, c.y0 + 96)) << c.pos;
        EXPECT_FALSE(IsPointInTitleBlock(1, c.x0 - 1, c.y0 + 1)) << c.pos;
        EXPECT_FALSE(IsPointInTitleBlock(1, c.x0 + 1, c.y0 + 97)) << c.pos;
    }
}

TEST_F(TitleBlockTest, ZeroPageScaleHitsNothing) {
    DrawingSheets(1).TBPos = 4;
    DrawingSheets(1).PageScale = 0.0f;
    // A scale of 0 has no world size for the block, so the test answers false even at the block's
    // own origin instead of failing on the division.
    EXPECT_FALSE(IsPointInTitleBlock(1, 0.0f, 0.0f));
    // Sheet 21 lies outside the sheet table, which raises error 9 and is not answered with false.
    EXPECT_VB_ERROR(IsPointInTitleBlock(21, 0.0f, 0.0f), 9);
}

}  // namespace
