// The lighting-position tool (one click for pipes, trusses and grip items, two for ladders and
// booms, which stand the way the user dragged), the distro tool, and the cable tool with the
// circuit it writes into an instrument cabled to a distro.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/picking/pick_positions.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "cad/unit_tools_testing.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::ToolTest;

// The XOR lines drawn on the plan picture.
std::vector<SurfaceRecord> XorLines(const RecordingSurface& plan) {
    std::vector<SurfaceRecord> lines;
    // Reads the records without dropping them, so a test has to clear the plan first if it wants
    // just the lines of one click.
    for (const SurfaceRecord& r : plan.Records())
        if (r.op == SurfaceOp::Line && r.state.drawMode == Surface::vbXorPen) lines.push_back(r);
    return lines;
}

class PositionToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        DrawTool = kDrawPosition;
        MoveColor = 0x00FFFF;
    }
};

TEST_F(PositionToolTest, FirstClickPlacesAtOnceOrTakesTheFirstPointOfALadderOrBoom) {
    struct Case {
        int16_t type;
        int32_t positions, grips;
        int16_t step;
        std::string prompt;
    };
    // A grip goes into its own table, so its position count stays 0. A ladder or boom adds nothing
    // yet; the click is merely kept as the anchor and the step moves to 2.
    const std::vector<Case> cases = {
        {kRigPipe, 1, 0, 0, ""},
        {kRigTruss, 1, 0, 0, ""},
        {kRigGrip, 0, 1, 0, ""},
        {kRigLadder, 0, 0, 2, "Select direction to draw ladder symbol"},
        {kRigBoom, 0, 0, 2, "Select location for boom symbol"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The framework has already run this once before the test body. Running it again for each
        // case empties the tables, so the expected counts start from zero: the truss expects 1
        // position, not 2.
        SetUp();
        CurrentPositionType = c.type;
        PositionToolFirstClick(0, 30, 40);
        EXPECT_EQ(LightingPositions.UBound(), c.positions);
        // The grip table may not exist when no grip was placed, so that counts as zero.
        EXPECT_EQ(GripItems.IsCreated() ? GripItems.UBound() : 0, c.grips);
        EXPECT_EQ(ToolStep, c.step);
        EXPECT_EQ(LastPrompt(), c.prompt);
        if (c.step == 2) {
            EXPECT_EQ(AnchorX, 30.0f);
            EXPECT_EQ(AnchorY, 40.0f);
        }
    }
}

TEST_F(PositionToolTest, LadderAndBoomStandTheWayTheUserDragged) {
    struct Case {
        const char* name;
        float x2, y2;
        int16_t orientation;
    };
    // From (100, 100): up the sheet is smaller Y.
    const std::vector<Case> cases = {
        {"up", 100, 40, 0},     {"right", 160, 110, 90},           {"down", 90, 160, 180},
        {"left", 40, 100, 270}, {"diagonal up-right", 160, 40, 0},
    };
    for (const int16_t type : {kRigLadder, kRigBoom}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (type == kRigLadder ? " ladder" : " boom"));
            SetUp();
            CurrentPositionType = type;
            PositionToolFirstClick(0, 100, 100);
            PositionToolLaterClick(0, c.x2, c.y2);
            ASSERT_EQ(LightingPositions.UBound(), 1);
            const LightingPosition& p = LightingPositions(1);
            EXPECT_EQ(p.Type, type);
            EXPECT_EQ(p.Orientation, c.orientation);
            EXPECT_EQ(CurrentLightingPosition, 1);
            EXPECT_EQ(ToolStep, 0);
            EXPECT_EQ(std::vector<float>({LastPointX, LastPointY}),
                      std::vector<float>({c.x2, c.y2}));
            EXPECT_EQ(LastPrompt(), "Select location to draw Position");
            // A boom keeps both clicks: the base in SymbolX and SymbolY, and the dragged point in
            // X and Y.
            if (type == kRigBoom) {  // the first click is the boom's base
                EXPECT_EQ(p.SymbolX, 100.0f);
                EXPECT_EQ(p.SymbolY, 100.0f);
                EXPECT_EQ(p.X, c.x2);
                EXPECT_EQ(p.Y, c.y2);
            }
        }
    }
}

TEST_F(PositionToolTest, SecondClickTakesTheRubberBandOffOnlyWhenOneWasDrawn) {
    CurrentPositionType = kRigLadder;
    PositionToolFirstClick(0, 0, 0);
    plan.ClearRecords();
    PositionToolLaterClick(0, 0, -50);  // no pointer move: no band on the screen
    EXPECT_TRUE(XorLines(plan).empty());

    PositionToolFirstClick(0, 0, 0);
    // A step of -1 tells the later click that a band is on the screen, and the last point tells
    // where it ends. That point differs from the click at (0, -50), so erasing a line to the click
    // would be caught.
    ToolStep = -1;  // pointer tracking drew the band to (5, -45)
    LastPointX = 5, LastPointY = -45;
    plan.ClearRecords();
    PositionToolLaterClick(0, 0, -50);
    const std::vector<SurfaceRecord> lines = XorLines(plan);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(std::vector<float>({lines[0].x1, lines[0].y1, lines[0].x2, lines[0].y2}),
              std::vector<float>({0, 0, 5, -45}));
    EXPECT_EQ(lines[0].colour, MoveColor);
    EXPECT_EQ(lines[0].state.drawStyle, Surface::vbDot);
    // The pen mode must be back to normal after the erasing, or whatever is drawn next would be
    // combined with the picture instead of covering it.
    EXPECT_EQ(plan.DrawMode(), Surface::vbCopyPen);
    EXPECT_EQ(LightingPositions.UBound(), 2);
}

TEST_F(PositionToolTest, DistroToolPlacesOneDistroPerClick) {
    DistroHeight = 3;
    DistroToolClick(0, 70, 80);
    DistroToolClick(0, 10, 20);
    ASSERT_EQ(Distros.UBound(), 2);
    EXPECT_EQ(Distros(1).X, 70.0f);
    EXPECT_EQ(Distros(1).Y, 80.0f);
    // The height is given in feet and stored in world units: 3 * 12 = 36.
    EXPECT_EQ(Distros(1).Z, 36.0f);
    EXPECT_EQ(CurrentDistro, 2);
    EXPECT_EQ(ToolStep, 0);
}

class CableToolTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        unittools::GiveUnitsABody();
        DrawTool = kDrawCable;
        // Distros of type "Rack" drawn with symbol 3, a 4 by 4 box.
        SymbolLibrary.ReDimPreserve(3);
        SymbolLibrary(3).Name = "Box";
        SymbolLibrary(3).MinX = -2, SymbolLibrary(3).MaxX = 2;
        SymbolLibrary(3).MinY = -2, SymbolLibrary(3).MaxY = 2;
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack";
        DistroTypes(1).Graphic = "Box";
        CableLibTypes.ReDim(0, 1);
        CableLibTypes(1).Name = "Feeder";
        CableLibTypes(1).Length = 100;
        CurrentCableType = 1;
        DistroHeight = 2;
        unitA = unittools::AddUnit(0, 0);
        unitB = unittools::AddUnit(200, 0);
        // The trims are in feet and differ, 20 and 10, so the Z of a cable end (240 or 120) shows
        // which unit it was taken from.
        Instruments(unitA).Trim = 20;
        Instruments(unitB).Trim = 10;
        distroA = AddDistro(0, 300, "D1");
        distroB = AddDistro(200, 300, "D2");
    }
    static int32_t AddDistro(float x, float y, const std::string& label) {
        Distro d = cadtest::Item<Distro>();
        d.Type = "Rack";
        // This Z is already in world units, unlike DistroHeight, so a cable end on a distro is
        // expected at 48 as it stands.
        d.X = x, d.Y = y, d.Z = 48;
        d.Label = label;
        return cadtest::Add(Distros, d);
    }
    // The point clicked on an item.
    struct At {
        float x, y;
    };
    // The click is placed one unit off the item's own point: near enough to hit it, but different,
    // so a cable end that kept the click instead of snapping would be seen.
    static At OnUnit(int32_t unit) { return {Instruments(unit).X + 1, Instruments(unit).Y + 1}; }
    static At OnDistro(int32_t d) { return {Distros(d).X + 1, Distros(d).Y - 1}; }
    int32_t unitA = 0, unitB = 0, distroA = 0, distroB = 0;
};

TEST_F(CableToolTest, ACableJoiningAnInstrumentAndADistroWritesTheCircuit) {
    struct Case {
        const char* name;
        bool fromUnit;  // else from distro A
        bool toUnit;    // else to a distro
        std::string circuitA, circuitB;
    };
    // The instrument gets the label of the distro at the other end, whichever end was clicked
    // first: unit A to distro B writes "D2", distro A to unit B writes "D1". Where both ends are
    // of the same kind, neither old circuit may change.
    const std::vector<Case> cases = {
        {"instrument to distro", true, false, "D2", "old B"},
        {"distro to instrument", false, true, "old A", "D1"},
        {"instrument to instrument", true, true, "old A", "old B"},
        {"distro to distro", false, false, "old A", "old B"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Run again for each case so that the cable table starts empty; the test reads the new
        // cable as row 1.
        SetUp();
        Instruments(unitA).CircuitNumber(1) = "old A";
        Instruments(unitB).CircuitNumber(1) = "old B";
        const At from = c.fromUnit ? OnUnit(unitA) : OnDistro(distroA);
        const At to = c.toUnit ? OnUnit(unitB) : OnDistro(distroB);
        CableToolFirstClick(0, from.x, from.y);
        ASSERT_EQ(ToolStep, 2);
        EXPECT_EQ(LastPrompt(), "Select item to connect");
        CableToolLaterClick(0, 100, 150);  // a point on the way
        EXPECT_EQ(ToolStep, 2);
        CableToolLaterClick(0, to.x, to.y);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(Instruments(unitA).CircuitNumber(1), c.circuitA);
        EXPECT_EQ(Instruments(unitB).CircuitNumber(1), c.circuitB);
        // Both ends are forgotten once the cable is finished, so they cannot take part in the next
        // one.
        EXPECT_EQ(CableInstrument, 0);
        EXPECT_EQ(CableDistro, 0);
        ASSERT_EQ(Cables.UBound(), 1);
        const Cable& cable = Cables(1);
        // Ends snap to the items' own places; the point on the way keeps the click.
        const float z1 = c.fromUnit ? 240.0f : 48.0f;
        const float y1 = c.fromUnit ? 0.0f : 300.0f;
        const float y3 = c.toUnit ? 0.0f : 300.0f, z3 = c.toUnit ? 120.0f : 48.0f;
        // Three points as X, Y, Z in a row. The middle one is the click (100, 150) at the distro
        // height, 2 * 12 = 24. The ends are at x = 0 for the A items and x = 200 for the B items,
        // with Z from the trim or the distro.
        const std::vector<float> want = {0, y1, z1, 100, 150, 24, 200, y3, z3};
        std::vector<float> got;
        for (int k = 1; k <= 3; ++k) {
            EXPECT_EQ(cable.Nodes(k).Flag, -1) << k;
            got.insert(got.end(), {cable.Nodes(k).X, cable.Nodes(k).Y, cable.Nodes(k).Z});
        }
        EXPECT_EQ(got, want);
        // The first node past the end must stay unused, since the Flag of a node marks where the
        // cable stops.
        EXPECT_EQ(cable.Nodes(4).Flag, 0);
        EXPECT_GT(cable.Length, 0.0f);  // the stock length that covers the run
    }
}

TEST_F(CableToolTest, AFirstClickOnNothingOrOnALabelStartsNoCable) {
    // Reports a label hit for any point, so if the tool asked for labels it would find one here.
    // That no cable starts shows that a label is not accepted as an end.
    SetInstrumentLabelTest([](int32_t, int32_t, float, float) -> int16_t { return 1; });
    DrawingSheets(1).ZoomLevel = 5;  // labels could be hit
    CableToolFirstClick(0, 50, 50);  // beside every symbol
    SetInstrumentLabelTest({});
    EXPECT_EQ(ToolStep, 0);
    EXPECT_FALSE(Cables.IsCreated() && Cables.UBound() > 0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(CableToolTest, ACancelledCableLeavesNoInstrumentForTheNextCable) {
    Instruments(unitA).CircuitNumber(1) = "old A";
    CableToolFirstClick(0, OnUnit(unitA).x, OnUnit(unitA).y);
    // The right button throws the cable away.
    Cables(CurrentCable).Flag = -1;
    ToolStep = 0;
    // This cable runs from distro to distro. If unit A were still remembered from the cancelled
    // one, finishing here would look like joining an instrument to a distro and would overwrite
    // "old A".
    CableToolFirstClick(0, OnDistro(distroA).x, OnDistro(distroA).y);
    CableToolLaterClick(0, OnDistro(distroB).x, OnDistro(distroB).y);
    EXPECT_EQ(Instruments(unitA).CircuitNumber(1), "old A");
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(CableToolTest, AFullCableRefusesItsEndAndStaysInProgressUnconnected) {
    CableToolFirstClick(0, OnUnit(unitA).x, OnUnit(unitA).y);
    // The first click took node 1, so the loop starts at 2 and fills the remaining nodes up to the
    // last, each at a different place on the way.
    for (int k = 2; k <= kCableNodes; ++k) CableToolLaterClick(0, 10.0f * k, 150);
    ASSERT_EQ(Cables(1).Nodes(kCableNodes).Flag, -1);
    // Installed after the filling, so the single prompt counted below belongs to the refused
    // click.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    CableToolLaterClick(0, OnDistro(distroA).x, OnDistro(distroA).y);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Maximum number of cable nodes, 50 exceeded!");
    EXPECT_EQ(Instruments(unitA).CircuitNumber(1), "");
    EXPECT_NE(ToolStep, 0);
    // The start is still remembered and the distro is not, so the refused click has changed
    // neither end and the circuit stays empty.
    EXPECT_EQ(CableInstrument, unitA);
    EXPECT_EQ(CableDistro, 0);
}

TEST_F(CableToolTest, FinishedCableGetsIts3DNodeWhileThe3DViewIsShown) {
    Layers(1).Color = 0x445566;
    threeD = true;
    CableToolFirstClick(0, OnUnit(unitA).x, OnUnit(unitA).y);
    // Dropped so that the count below covers the finishing click alone.
    calls3D.clear();
    CableToolLaterClick(0, OnDistro(distroA).x, OnDistro(distroA).y);
    ASSERT_EQ(calls3D.size(), 1u);
    EXPECT_EQ(calls3D[0].routine, "Build3DCable");
    EXPECT_EQ(calls3D[0].index, 1);
    // The colour handed to the 3D view is that of layer 1, set at the top of the test.
    EXPECT_EQ(calls3D[0].colour, 0x445566u);
}

}  // namespace
