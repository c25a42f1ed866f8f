// Finding lighting positions, their name labels and instruments under the pointer: the cycle
// through overlapping items, each rigging kind's geometry, the snap onto square pipes, the
// frozen-layer question, and units whose fixture type is missing.
#include "cad/picking/pick_positions.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pickstate.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Runs HitTestPipe, HitTestPipeLabel and HitTestInstrument against small hand-built tables, at 12
// world units to the foot. Tests fill LightingPositions or Instruments, click at a point and
// compare the returned table index, where 0 means no hit. The searches keep their place in
// HitCycleStart between calls, so the order of clicks within a test matters. Loops over cases call
// SetUp again so that each case finds its own item at index 1. Questions about frozen layers and
// missing fixture types are answered in advance through ScriptedUi.
class PickPositionsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        UnitsPerFoot = 12;
        FindWidth = 0.25f;  // tolerance T = 12 x 0.25 x 2 / 1 = 6: within 3 on each axis
        DrawingSheets(1).ZoomScale = 1;
        // At this level HitTestInstrument looks at symbols only; the label test raises it to 2.
        DrawingSheets(1).ZoomLevel = 1;
        DrawingSheets(1).PageScale = 0.5f;
    }
    // Returns the new item's index in LightingPositions. The length is in feet and the pipe is
    // centred on x, so 10 feet at x 500 covers 440 to 560.
    static int32_t AddPipe(float x, float y, float lengthFeet, int16_t angle = 0,
                           int16_t type = kRigPipe, int16_t layer = 1) {
        LightingPosition p = Item<LightingPosition>(1, layer);
        p.Type = type;
        p.X = x, p.Y = y, p.Length = lengthFeet, p.Orientation = angle;
        p.Sections = 1;
        return Add(LightingPositions, p);
    }
};

TEST_F(PickPositionsTest, OverlappingPositionsCycleInTableOrderAndWrap) {
    // Items 3, 7 and 9 lie on top of each other at x 0; the other six start at 440, far from the
    // click at 1.
    for (int i = 1; i <= 9; ++i) AddPipe(i == 3 || i == 7 || i == 9 ? 0 : 500, 0, 10);
    const int32_t want[] = {3, 7, 9, 3, 7};
    for (int32_t w : want) {
        // The point is set afresh on each pass because HitTestPipe takes it by reference and pulls
        // y onto the pipe.
        float x = 1, y = 1;
        EXPECT_EQ(HitTestPipe(x, y), w);
    }
    // A miss sends the next search back to item 1, wherever the last one began.
    float x = 2000, y = 2000;
    EXPECT_EQ(HitTestPipe(x, y), 0);
    // Nine items leave the start at 11, two past the last index, and a start beyond the table
    // wraps to item 1.
    EXPECT_EQ(HitCycleStart.Position, 11);
    x = 1, y = 1;
    EXPECT_EQ(HitTestPipe(x, y), 3);
}

TEST_F(PickPositionsTest, EmptyTableGivesNothingAndRestartsAtOne) {
    LightingPositions.ReDim(0, 0);
    float x = 0, y = 0;
    EXPECT_EQ(HitTestPipe(x, y), 0);
    // The same rule with no items: an upper bound of 0 plus 2.
    EXPECT_EQ(HitCycleStart.Position, 2);
}

// The click comes back moved onto the axis of a square pipe, and only across it: at angle 0 a
// click at (150, 52) becomes (150, 50), while at 90 a click at (98, 120) becomes (100, 120). The
// 45 degree pipe and the truss are hit too, but hand the point back unchanged.
TEST_F(PickPositionsTest, StraightPipesSnapTheClickOnlyWhenSquareToTheSheet) {
    struct Case {
        int16_t angle;
        int16_t type;
        float x, y;  // click
        float wantX, wantY;
    };
    // A 20-foot pipe centred at (100, 50): 240 units long.
    const Case cases[] = {
        {0, kRigPipe, 150, 52, 150, 50},   {180, kRigPipe, 60, 48, 60, 50},
        {90, kRigPipe, 98, 120, 100, 120}, {270, kRigPipePreRigged, 102, 0, 100, 0},
        {45, kRigPipe, 141, 91, 141, 91},  {0, kRigTruss, 150, 52, 150, 52},
    };
    for (const Case& c : cases) {
        SetUp();
        LightingPosition p = Item<LightingPosition>();
        p.Type = c.type, p.X = 100, p.Y = 50, p.Length = 20, p.Orientation = c.angle;
        // A truss 4 wide reaches 2 to either side of its axis, so the click 2 off the axis falls
        // on it.
        p.Sections = 1, p.Spaceing = 4;
        Add(LightingPositions, p);
        float x = c.x, y = c.y;
        EXPECT_EQ(HitTestPipe(x, y), 1) << "angle " << c.angle << " type " << c.type;
        EXPECT_FLOAT_EQ(x, c.wantX) << "angle " << c.angle;
        EXPECT_FLOAT_EQ(y, c.wantY) << "angle " << c.angle;
    }
}

// Item 1 is on the frozen layer and item 2, at the same place, is not. A No still moves the cycle
// on, so the second search starts at item 2 and asks nothing; the third wraps to item 1 and asks
// again.
TEST_F(PickPositionsTest, FrozenLayerNoGivesNothingLeavesThePointAndMovesOn) {
    AddPipe(0, 0, 10, 0, kRigPipe, 2);
    AddPipe(0, 0, 10, 0, kRigPipe, 1);
    Layers(2).Freeze = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    float x = 10, y = 2;
    EXPECT_EQ(HitTestPipe(x, y), 0);
    EXPECT_FLOAT_EQ(y, 2);  // the refused pipe does not pull the point
    // An assertion that stops the test, since the next check indexes the first prompt.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Layer 'L2' is set to Frozen" + NewLineText +
                  "Do you want to unfreeze this layer to allow changes to the selected item?");
    EXPECT_EQ(HitTestPipe(x, y), 2);
    // Refusing left the layer frozen; only the Yes below clears it.
    EXPECT_NE(Layers(2).Freeze, 0);
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(HitTestPipe(x, y), 1);
    EXPECT_EQ(Layers(2).Freeze, 0);
}

// Each kind is probed just inside and just outside its own outline. A negative result carries the
// same index as a hit, the sign telling that the boom's symbol box was clicked and not the boom
// itself.
TEST_F(PickPositionsTest, EachRiggingKindByItsOwnShape) {
    struct Case {
        const char* what;
        LightingPosition p;
        float x, y;
        int32_t want;  // 1 hit, -1 boom symbol box, 0 none
    };
    const auto pos = [](int16_t type, float lengthFeet) {
        LightingPosition p = Item<LightingPosition>();
        p.Type = type, p.Length = lengthFeet, p.Sections = 1;
        return p;
    };
    LightingPosition zero = pos(kRigPipe, 0);
    LightingPosition curved = pos(kRigPipe, 10);
    // A radius of 10 feet is 120 units and the circle passes through the position's own point, so
    // its far side lies at y -240. A click at -200 is 40 from that side and misses.
    curved.Radius = 10, curved.AngleStart = 30, curved.AngleEnd = 30;  // a full circle less 0.1
    LightingPosition ctruss = pos(kRigTruss, 10);
    // The two arcs are 24 apart. The middle, at y 12, is 12 from both, well beyond the tolerance
    // of 3.
    ctruss.Radius = 10, ctruss.Spaceing = 24, ctruss.AngleStart = 150, ctruss.AngleEnd = 210;
    LightingPosition rolled = pos(kRigTruss, 40);
    // Once rolled, the truss is tested as a square of its spacing and not over its length: 40 feet
    // would reach x 240, yet a click at x 60 misses.
    rolled.Spaceing = 12, rolled.Roll = 1;
    LightingPosition ladder = pos(kRigLadder, 4);
    // The 4-foot ladder reaches 24 to each side, so x 20 is within it. The covered band runs from
    // y 0 down to -10, and a click only 1 above it already misses.
    ladder.NumberPipes = 1, ladder.Spaceing = 10;
    LightingPosition boom = pos(kRigBoom, 0);
    boom.NumberPipes = 0, boom.SideArm = 1, boom.Height = 10;
    // The symbol stands apart from the boom, so a click 5 off its centre on both axes can only
    // meet the symbol box.
    boom.SymbolX = 100, boom.SymbolY = 100;
    const Case cases[] = {
        {"zero-length pipe at its point", zero, 3, -3, 1},
        {"zero-length pipe beyond T/2", zero, 3.5f, 0, 0},
        {"curved pipe on its circle, bottom", curved, 0, -240, 1},
        {"curved pipe off its circle", curved, 0, -200, 0},
        {"curved truss near its inner arc", ctruss, 0, 0, 1},
        {"curved truss near its outer arc", ctruss, 0, 24, 1},
        {"curved truss in its middle", ctruss, 0, 12, 0},
        {"rolled truss within its square", rolled, 5, 5, 1},
        {"rolled truss beyond its square", rolled, 60, 0, 0},
        {"one-rung ladder covers one spacing below", ladder, 20, -10, 1},
        {"one-rung ladder not above", ladder, 20, 1, 0},
        {"boom without pipes keeps an arm of 16", boom, -16, -60, 1},
        {"boom beyond its arm", boom, -17, -60, 0},
        {"boom symbol box, not turned", boom, 105, 95, -1},
    };
    for (const Case& c : cases) {
        SetUp();
        Add(LightingPositions, c.p);
        float x = c.x, y = c.y;
        EXPECT_EQ(HitTestPipe(x, y), c.want) << c.what;
    }
}

TEST_F(PickPositionsTest, LabelsByTheirMeasuredBoxHiddenNamesNever) {
    RecordingSurface plot(800, 600);
    plot.Scale(0, 0, 800, 600);
    FONTPIPESIZE = 12;
    LightingPosition p = Item<LightingPosition>();
    p.Type = kRigPipe, p.Name = "1st Electric", p.LabelX = 100, p.LabelY = 200;
    Add(LightingPositions, p);
    // The second copy shares the first one's place, so any search that accepted a hidden name
    // could return 2.
    p.HideName = -1;
    Add(LightingPositions, p);
    // Measure the label as the hit test does, then probe inside and outside it.
    EXPECT_EQ(HitTestPipeLabel(plot, 101, 201), 1);
    // Read after the first hit test, which leaves the plot set to the label font; measured
    // earlier, the width would belong to another font.
    const float w = plot.TextWidth("1st Electric");
    const float h = 0.8f * plot.TextHeight("1st Electric");
    ASSERT_GT(w, 10);
    EXPECT_EQ(HitTestPipeLabel(plot, 100 + w, 200 + h), 1);  // edges count
    EXPECT_EQ(HitTestPipeLabel(plot, 100 + w + 0.5f, 201), 0);
    EXPECT_EQ(HitTestPipeLabel(plot, 99.5f, 201), 0);
}

// The probe lies near the far end of an unturned label, so it is hit only if the label is tested
// as level. 180 does so; 130 and 300 must miss.
TEST_F(PickPositionsTest, TurnedLabelsAreTestedUprightAbove130) {
    RecordingSurface plot(800, 600);
    plot.Scale(0, 0, 800, 600);
    FONTPIPESIZE = 12;
    float size = 12;  // the label font on this picture, as the hit test sets it
    PointsToPictureFontSize(size, static_cast<int32_t>(plot.Height()),
                            static_cast<int32_t>(plot.ScaleHeight()));
    // The width below is measured before the hit test runs, so the font has to be set here by
    // hand.
    plot.SetFontSize(size);
    for (int16_t angle : {180, 130, 300}) {
        SetUp();
        FONTPIPESIZE = 12;
        LightingPosition p = Item<LightingPosition>();
        p.Type = kRigPipe, p.Name = "Box Boom", p.LabelX = 100, p.LabelY = 200;
        p.RotateLabel = -1, p.Orientation = angle;
        Add(LightingPositions, p);
        const float w = plot.TextWidth("Box Boom");
        // At 180 the label reads at 0: a point along +x from its corner is on it.
        const bool upright = angle == 180;
        EXPECT_EQ(HitTestPipeLabel(plot, 100 + w - 1, 201) != 0, upright) << angle;
    }
}

// Adds a library with a narrow symbol, 10 by 16, and a wide one, 40 by 4, both belonging to
// fixture type 1. Their different shapes let a click tell which symbol was used and whether it was
// turned.
class PickInstrumentTest : public PickPositionsTest {
  protected:
    void SetUp() override {
        PickPositionsTest::SetUp();
        SymbolLibrary.ReDim(0, 2);
        SymbolDefinition& s = SymbolLibrary(1);
        s.MinX = -5, s.MaxX = 5, s.MinY = -8, s.MaxY = 8;
        SymbolDefinition& alt = SymbolLibrary(2);
        alt.MinX = -20, alt.MaxX = 20, alt.MinY = -2, alt.MaxY = 2;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphIndex2 = 2;
    }
    // The unit's number, 7, is what the missing-type message quotes.
    static int32_t AddUnit(float x, float y, int32_t type = 1, int16_t angle = 0) {
        Instrument u = Item<Instrument>();
        u.Type = VariantValue(type);
        u.X = x, u.Y = y, u.Orientation = angle, u.Number = "7";
        return Add(Instruments, u);
    }
    // The label test installed below captures a local vector by reference, so it must not outlive
    // its test.
    void TearDown() override { SetInstrumentLabelTest({}); }
};

// The quarter turn swaps the extents: x 107 is 7 off centre and within 8, while y 7 is beyond 5.
// The third unit is hit 15 off centre, which the narrow symbol would not reach.
TEST_F(PickInstrumentTest, BodyByItsSymbolExtentTurnedWithTheUnit) {
    const int32_t plain = AddUnit(0, 0);
    const int32_t turned = AddUnit(100, 0, 1, 90);
    Instruments(AddUnit(200, 0)).UseGraphic = -1;  // the wide alternate symbol
    int16_t label = -1;
    EXPECT_EQ(HitTestInstrument(label, 4, 7), plain);
    EXPECT_EQ(label, 0);
    label = -1;
    EXPECT_EQ(HitTestInstrument(label, 5, 0), 0);         // the edge is outside
    EXPECT_EQ(label, -1);                                 // no hit leaves the flag
    EXPECT_EQ(HitTestInstrument(label, 107, 0), turned);  // 8 along x after a quarter turn
    EXPECT_EQ(HitTestInstrument(label, 100, 7), 0);
    EXPECT_EQ(HitTestInstrument(label, 215, 1), 3);
    EXPECT_EQ(CurrentInstrumentSymbol, 2);
}

TEST_F(PickInstrumentTest, LabelsFirstOnlyWhenAskedAndZoomedIn) {
    AddUnit(0, 0);
    std::vector<int32_t> asked;
    SetInstrumentLabelTest([&](int32_t unit, int32_t symbol, float, float) -> int16_t {
        asked.push_back(unit * 100 + symbol);
        return 4;
    });
    int16_t label = 0;
    EXPECT_EQ(HitTestInstrument(label, 0, 0), 1);
    EXPECT_EQ(label, 0);  // zoom level 1: the symbol only
    EXPECT_TRUE(asked.empty());
    DrawingSheets(1).ZoomLevel = 2;
    label = -1;
    EXPECT_EQ(HitTestInstrument(label, 0, 0), 1);
    EXPECT_EQ(label, 0);  // -1: the symbol only
    EXPECT_TRUE(asked.empty());
    label = 0;
    EXPECT_EQ(HitTestInstrument(label, 50, 50), 1);  // the label lies far from the body
    EXPECT_EQ(label, 4);
    EXPECT_EQ(asked, std::vector<int32_t>{101});
}

// Both units stand at the same point, so only the missing type keeps the first from being hit. OK
// passes over it within the same search; Cancel ends the search with 0 but still moves the start
// on to item 2.
TEST_F(PickInstrumentTest, MissingFixtureTypeAsksAndNeverCountsAsALabel) {
    LightingPositions.ReDim(0, 1);
    LightingPositions(1).Name = "1st Electric";
    // The holder number points at position 1, whose name the message gives as the location.
    Instruments(AddUnit(0, 0, 5)).HolderNumber = 1;  // type 5 is not in the library
    const int32_t good = AddUnit(0, 0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    int16_t label = -1;
    EXPECT_EQ(HitTestInstrument(label, 0, 0), good);  // OK: the faulty unit cannot be hit
    EXPECT_EQ(label, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].title, "Search Error");
    EXPECT_EQ(ui.Prompts()[0].text,
              "An error was encountered in Instrument #7 at location 1st Electric" + NewLineText +
                  "The selected instrument type is not in the library." + NewLineText +
                  "You should edit its attributes, reselecting a new instrument type from the "
                  "library.");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKCancel + vbExclamation);
    // Cancel in a pass that began at item 1 ends the search.
    HitCycleStart.Instrument = 1;
    ui.AnswerMessageBox(vbCancel);
    EXPECT_EQ(HitTestInstrument(label, 0, 0), 0);
    EXPECT_EQ(HitCycleStart.Instrument, 2);
    // From there the search goes on to the good unit.
    EXPECT_EQ(HitTestInstrument(label, 0, 0), good);
}

}  // namespace
