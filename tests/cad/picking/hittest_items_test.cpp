// Finding placed symbols, distros, grip items and circuits under the
// pointer: cycling through overlapping items, turned and scaled boxes, box
// edges, hidden and frozen layers, damaged indexes; and points near arcs.
#include "cad/picking/hittest_items.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "cad/cad_testing.h"
#include "model/library_equipment.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;
using cadtest::Item;

// Each test fills the global tables with a few records, clicks at points whose answer follows from
// the geometry, and compares the index returned, 0 meaning that nothing was hit. SetUp gives three
// library boxes of known size, so the expected edges come from extent, scale and FindWidth. The
// symbol, distro and grip scans remember in HitCycleStart where the next scan begins, so the order
// of calls within a test matters, and loops over separate cases clear it first. The circuit and
// arc tests expect the same answer however often they are asked.
class HitTestTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        FindWidth = 0.5f;  // exact in binary, so that box edges can be hit exactly
        // Element 0 spans -1..1; symbol 1 -2..2 square; symbol 2 a bar -10..10 by -1..1.
        SymbolLibrary.ReDim(0, 2);
        SetExtent(0, "Default", -1, -1, 1, 1);
        SetExtent(1, "Square", -2, -2, 2, 2);
        SetExtent(2, "Bar", -10, -1, 10, 1);
    }
    // ViewerMode is a global that changes how frozen layers answer, so it is put back here
    // whatever the test did.
    void TearDown() override { ViewerMode = 0; }
    static void SetExtent(int i, const char* name, float x0, float y0, float x1, float y1) {
        SymbolDefinition& s = SymbolLibrary(i);
        s.Name = name;
        s.MinX = x0;
        s.MinY = y0;
        s.MaxX = x1;
        s.MaxY = y1;
    }
    // Puts down a placement at scale 1, by default symbol 1 (the square) on layer 1, and returns
    // its index, which is 1 for the first record in an empty table. Purpose "0" makes it an
    // ordinary symbol; a test that needs another kind of record changes the fields afterwards.
    static int32_t AddPlacement(float x, float y, int32_t type = 1, int16_t layer = 1) {
        SymbolPlacement p = Item<SymbolPlacement>(1, layer);
        p.Type = type;
        p.Scale = 1;
        p.Purpose = "0";
        p.X = x;
        p.Y = y;
        return Add(SymbolPlacements, p);
    }
};

TEST_F(HitTestTest, StackedSymbolsCycleInTableOrder) {
    AddPlacement(100, 100);
    AddPlacement(100, 100);
    AddPlacement(100, 100);
    const int32_t want[] = {1, 2, 3, 1, 2};
    // The point lies in all three boxes (100 plus or minus 2.5). Each hit moves the start past the
    // record found, so the fourth scan begins beyond record 3 and wraps round to 1.
    for (int32_t w : want) EXPECT_EQ(HitTestSymbol(100.5f, 99), w);
}

TEST_F(HitTestTest, AMissStartsTheNextScanAtTheFirstRecord) {
    AddPlacement(100, 100);  // 1 at A
    AddPlacement(300, 300);  // 2 elsewhere
    AddPlacement(100, 100);  // 3 at A
    EXPECT_EQ(HitTestSymbol(100, 100), 1);
    EXPECT_EQ(HitTestSymbol(100, 100), 3);
    // Record 3 was the last, so the scan wraps to the front.
    EXPECT_EQ(HitTestSymbol(100, 100), 1);
    EXPECT_EQ(HitTestSymbol(0, 0), 0);
    EXPECT_EQ(HitTestSymbol(100, 100), 1);  // not 3: the miss went past the end
    // The hit on 1 left the start at record 2, which is the one at this place.
    EXPECT_EQ(HitTestSymbol(300, 300), 2);
}

TEST_F(HitTestTest, ALoneSymbolIsFoundOnEveryClick) {
    AddPlacement(20, 20);
    AddPlacement(300, 300);
    AddPlacement(40, 40);
    // Each scan after the first starts past the item and wraps round to it.
    for (int click = 0; click < 3; ++click) EXPECT_EQ(HitTestSymbol(300, 301), 2);
    // The first of these clicks begins at record 3, where the loop above left the start, misses
    // there and wraps round to 1.
    for (int click = 0; click < 3; ++click) EXPECT_EQ(HitTestSymbol(20, 21), 1);
}

TEST_F(HitTestTest, TurnedSymbolIsHitInsideItsTurnedBox) {
    struct Case {
        int16_t orientation;
        float x, y;
        int32_t want;
    } const cases[] = {
        {0, 108, 100, 1},                        // along the bar
        {0, 100, 108, 0},                        // across it
        {90, 100, 108, 1},                       // the bar turned to run down the plan
        {90, 108, 100, 0},                       // where only the unturned bar lies
        {270, 100, 92, 1},  {-90, 108, 100, 1},  // 0 or below: not turned
        {-90, 100, 108, 0},
    };
    for (const Case& c : cases) {
        // The cases share one test body, so each starts with an empty table and a cleared start;
        // the new placement then has index 1, as the table of cases expects.
        SymbolPlacements.ReDim(0, 0);
        HitCycleStart = HitCycleStarts{};
        const int32_t i = AddPlacement(100, 100, 2);
        // At 90 the long axis runs along y: (100, 108) is 8 from the centre along a half length of
        // 10 + 0.5, while (108, 100) is 8 across a half width of only 1 + 0.5.
        SymbolPlacements(i).Orientation = c.orientation;
        const float x = c.x;
        const float y = c.y;
        EXPECT_EQ(HitTestSymbol(x, y), c.want)
            << "orientation " << c.orientation << " at " << c.x << ", " << c.y;
        EXPECT_EQ(x, c.x);  // the caller's point is never turned
    }
}

TEST_F(HitTestTest, SymbolBoxScalesAndWidensWithItsEdgesIncluded) {
    struct Case {
        float scale;
        float dx;  // offset from the insertion point along x
        int32_t want;
    } const cases[] = {
        {1, 2.5f, 1},                               // edge of the widened box: 2 + 0.5
        {1, 2.6f, 0}, {2, 4.5f, 1},                 // twice as far: 4 + 0.5
        {2, 4.6f, 0}, {2, -4.5f, 1}, {0, 2.5f, 1},  // scale 0 is drawn, and found, at scale 1
    };
    for (const Case& c : cases) {
        SymbolPlacements.ReDim(0, 0);
        HitCycleStart = HitCycleStarts{};
        AddPlacement(100, 100);
        SymbolPlacements(1).Scale = c.scale;
        // The half width is 2 x scale + 0.5: the scale applies to the box and not to the widening,
        // so scale 2 ends at 4.5 and not at 5. Both 102.5 and 104.5 are exact as floats, which
        // lets the edge itself be tested.
        EXPECT_EQ(HitTestSymbol(100 + c.dx, 100), c.want) << "scale " << c.scale << " dx " << c.dx;
    }
}

TEST_F(HitTestTest, SymbolCandidatesAndDamagedIndexes) {
    // The placements stand 20 apart, far more than a widened box reaches, so each click below can
    // concern one record only.
    const int32_t onTemplate = AddPlacement(10, 10);
    SymbolPlacements(onTemplate).Purpose = "symboltemplate";
    const int32_t hidden = AddPlacement(30, 10, 1, 2);
    Layers(2).Display = 0;
    const int32_t layer0 = AddPlacement(50, 10, 1, 0);
    Layers(0).Display = 0;  // layer 0 always counts as shown for symbols
    const int32_t otherPage = AddPlacement(70, 10);
    SymbolPlacements(otherPage).Page = 2;
    const int32_t deleted = AddPlacement(90, 10);
    // Flag -1 marks the record as deleted, though its place and type are still filled in.
    SymbolPlacements(deleted).Flag = -1;
    const int32_t pastLibrary = AddPlacement(110, 10, 99);  // takes element 0: -1..1
    const int32_t negativeType = AddPlacement(130, 10, -1);
    const int32_t badLayer = AddPlacement(150, 10, 1, 999);

    EXPECT_EQ(HitTestSymbol(10, 10), 0);
    EXPECT_EQ(HitTestSymbol(30, 10), 0);
    EXPECT_EQ(HitTestSymbol(50, 10), layer0);
    EXPECT_EQ(HitTestSymbol(70, 10), 0);
    EXPECT_EQ(HitTestSymbol(90, 10), 0);
    // Exactly on the edge of element 0's widened box, 110 + 1.5.
    EXPECT_EQ(HitTestSymbol(111.5f, 10), pastLibrary);  // 1 + 0.5
    EXPECT_EQ(HitTestSymbol(112, 10), 0);               // inside symbol 1's box only
    // A negative type does not fall back to element 0 as a type past the end does; it is not found
    // even at its own insertion point.
    EXPECT_EQ(HitTestSymbol(130, 10), 0) << negativeType;
    // A layer number outside the table makes the placement impossible to hit, with no fallback to
    // another layer.
    EXPECT_EQ(HitTestSymbol(150, 10), 0) << badLayer;
    (void)hidden;
}

TEST_F(HitTestTest, ProgramResetStartsEveryScanAtTheFirstRecord) {
    // Starting from values other than 0 makes the checks fail if the reset leaves them alone.
    HitCycleStart = HitCycleStarts{4, 5, 6};
    ResetProgramState();
    EXPECT_EQ(HitCycleStart.Symbol, 0);
    EXPECT_EQ(HitCycleStart.Distro, 0);
    EXPECT_EQ(HitCycleStart.Grip, 0);
}

TEST_F(HitTestTest, SymbolTestClearsThePickedPlacement) {
    AddPlacement(10, 10);
    // A leftover pick. The hit test returns its find but does not store it here: the value
    // afterwards is 0 and not 1.
    CurrentSymbolPlacement = 7;
    EXPECT_EQ(HitTestSymbol(10, 10), 1);
    EXPECT_EQ(CurrentSymbolPlacement, 0);
}

TEST_F(HitTestTest, FrozenLayerAskedNoKeepsItFrozenAndTheNextClickOffersTheNextItem) {
    Layers(3).Name = "Truss";
    Layers(3).Freeze = -1;
    AddPlacement(100, 100, 1, 3);
    AddPlacement(100, 100, 1, 1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    // A refusal ends the click with no hit; the scan does not go on to record 2, although that
    // lies on the same spot.
    EXPECT_EQ(HitTestSymbol(100, 100), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Layer 'Truss' is set to Frozen" + NewLineText +
                                        "Do you want to unfreeze this layer to allow changes "
                                        "to the selected item?");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
    EXPECT_EQ(ui.Prompts()[0].title, kProgramTitle);
    EXPECT_NE(Layers(3).Freeze, 0);
    // The refused record still moved the start on, so this scan begins at record 2.
    EXPECT_EQ(HitTestSymbol(100, 100), 2);  // on an unfrozen layer: no question
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST_F(HitTestTest, FrozenLayerAskedYesUnfreezesAndKeepsTheHit) {
    Layers(3).Freeze = -1;
    AddPlacement(100, 100, 1, 3);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(HitTestSymbol(100, 100), 1);
    // The answer changes the layer itself and not just this click, so the next call needs no
    // scripted answer.
    EXPECT_EQ(Layers(3).Freeze, 0);
    EXPECT_EQ(HitTestSymbol(100, 100), 1);  // no second question
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST_F(HitTestTest, FrozenLayerInViewerModeStaysFrozenWithoutAQuestion) {
    Layers(3).Freeze = -1;
    AddPlacement(100, 100, 1, 3);
    ScriptedUi ui;
    ViewerMode = -1;
    // Viewer mode acts like the answer No, without the prompt; no answer is scripted, and none may
    // be asked for.
    EXPECT_EQ(HitTestSymbol(100, 100), 0);
    ViewerMode = 0;
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_NE(Layers(3).Freeze, 0);
}

TEST_F(HitTestTest, DistroBoxFromItsTypeWithOpenEdges) {
    // A distro finds its box in two steps by name: its Type picks the DistroTypes record, whose
    // Graphic names the library symbol. "Rack" leads to "Square", symbol 1.
    DistroTypes.ReDim(0, 2);
    DistroTypes(1).Type = "Rack";
    DistroTypes(1).Graphic = "Square";
    DistroTypes(2).Type = "Bar rack";
    DistroTypes(2).Graphic = "Bar";
    Distro d = Item<Distro>();
    d.Type = "Rack";
    d.X = 50;
    d.Y = 50;
    const int32_t rack = Add(Distros, d);
    // The same record is reused and only the fields that differ are set. This type name matches no
    // entry, so the distro has no box to hit.
    d.Type = "Unknown";
    d.X = 150;
    Add(Distros, d);
    d.Type = "Bar rack";
    d.X = 250;
    // The turned bar reaches 10 along y and 1 along x, hence a hit at (250, 58) and none at (258,
    // 50).
    d.Orientation = 90;
    const int32_t bar = Add(Distros, d);

    struct Case {
        float x, y;
        int32_t want;
        int32_t symbol;  // CurrentLibrarySymbol afterwards when found
    } const cases[] = {
        {51.9f, 50, rack, 1}, {52, 50, 0, 0},   // on the edge: not a hit; no widening
        {50, 48.1f, rack, 1}, {150, 50, 0, 0},  // type missing from the library
        {250, 58, bar, 2},    {258, 50, 0, 0},
    };
    for (const Case& c : cases) {
        HitCycleStart = HitCycleStarts{};
        EXPECT_EQ(HitTestDistro(c.x, c.y), c.want) << c.x << ", " << c.y;
        // The symbol is only checked for hits; a miss promises nothing about it here.
        if (c.want != 0) {
            EXPECT_EQ(CurrentLibrarySymbol, c.symbol);
        }
    }
}

TEST_F(HitTestTest, GripItemsCycleAndTurnWithTheirRotation) {
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Flag";
    GripTypes(1).Graphic = "Bar";
    GripItem g = Item<GripItem>();
    g.Type = 7;
    // The name leads through GripTypes(1) to the bar, symbol 2; Type 7 is no index into this
    // table, which ends at 1.
    g.Name = "Flag";
    g.X = 20;
    g.Y = 20;
    g.Rotation = 90;
    Add(GripItems, g);
    Add(GripItems, g);
    Layers(4).Display = 0;
    // 9 along y from the centre, within the bar's half length of 10 once it is turned.
    EXPECT_EQ(HitTestGrip(20, 29), 1);
    EXPECT_EQ(HitTestGrip(20, 29), 2);
    EXPECT_EQ(HitTestGrip(20, 29), 1);
    EXPECT_EQ(CurrentLibrarySymbol, 2);
    EXPECT_EQ(HitTestGrip(29, 20), 0);
    GripItems(1).Layer = 4;  // hidden
    // The miss just before sent the start back to the first record, so it is the hidden layer that
    // makes the scan pass over item 1.
    EXPECT_EQ(HitTestGrip(20, 29), 2);
    EXPECT_EQ(HitTestGrip(20, 29), 2);
}

TEST_F(HitTestTest, CircuitsFirstHitInsideTheirSquareOnly) {
    FindWidth = 0.35f;  // square side (0.35 + 0.05) x 12 = 4.8
    Circuits.ReDim(0, 3);
    for (int i = 1; i <= 3; ++i) {
        Circuits(i) = Item<Circuit>();
        Circuits(i).X = 10;
        Circuits(i).Y = 10;
    }
    // The scan goes by this count and not by the size of the table, so it must be set along with
    // the records.
    CircuitCount = 3;
    // Half the side is 2.4: 2.3 off in both directions is inside, and the 2.5 off tried below is
    // outside.
    EXPECT_EQ(HitTestCircuit(12.3f, 7.7f), 1);
    EXPECT_EQ(HitTestCircuit(12.3f, 7.7f), 1);  // no cycling
    EXPECT_EQ(HitTestCircuit(12.5f, 10), 0);
    Circuits(1).Layer = 0;  // layer 0 counts only while displayed
    Layers(0).Display = 0;
    EXPECT_EQ(HitTestCircuit(10, 10), 2);
    Layers(0).Display = -1;
    EXPECT_EQ(HitTestCircuit(10, 10), 1);
    CircuitCount = 0;
    EXPECT_EQ(HitTestCircuit(10, 10), 0);
    CircuitCount = 4;  // past the table's end
    // A count beyond the table finds nothing at all; the three valid circuits are not searched
    // either, though one lies right here.
    EXPECT_EQ(HitTestCircuit(10, 10), 0);
}

TEST_F(HitTestTest, PointNearArcWithinTheBandAndTheAngles) {
    FindWidth = 0.35f;
    DrawingSheets(1).ZoomScale = 0.5f;  // band 0.35 x 12 x 2 / 0.5 = 16.8
    // A point at a bearing (clockwise from up, y down) and distance from (0, 0).
    const auto at = [](double bearing, double distance, float& x, float& y) {
        // With y pointing down, bearing 0 gives (0, -distance) and bearing 90 gives (distance, 0).
        const double b = bearing * std::numbers::pi / 180;
        x = static_cast<float>(distance * std::sin(b));
        y = static_cast<float>(-distance * std::cos(b));
    };
    struct Case {
        float start, end;
        double bearing, distance;
        int16_t want;
    } const cases[] = {
        {300, 60, 10, 100, -1}, {300, 60, 180, 100, 0}, {300, 60, 330, 100, -1},
        {300, 60, 10, 108, -1}, {300, 60, 10, 109, 0},  {300, 60, 10, 91.7, -1},
        {300, 60, 10, 91, 0},   {30, 120, 90, 100, -1}, {30, 120, 200, 100, 0},
        {30, 120, 20, 100, 0},
    };
    // The band is split evenly about the radius of 100, 8.4 to each side: 108 and 91.7 are near,
    // 109 and 91 are not. An arc from 300 to 60 runs through 0, so bearings 330 and 10 lie on it
    // and 180 does not.
    for (const Case& c : cases) {
        float x = 0;
        float y = 0;
        at(c.bearing, c.distance, x, y);
        EXPECT_EQ(PointNearArc(x, y, 0, 0, 100, c.start, c.end), c.want)
            << c.start << ".." << c.end << " bearing " << c.bearing << " at " << c.distance;
    }
}

}  // namespace
