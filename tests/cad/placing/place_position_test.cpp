// Placing rigging: lighting positions of each kind with their labels, arcs and orientations, the
// units of pre-rigged positions with their numbers and circuit names, grip items, and the sort
// of the grip table after a new item.
#include "cad/placing/place_position.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "attributes/propertygrid.h"
#include "cad/placing_testing.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "testing/scripted_ui.h"

namespace {

class PlacePositionTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        UnitsPerFoot = 12;
        PipeColor = 0x00AA00;
    }
};

TEST_F(PlacePositionTest, PipeTakesItsKindsDefaultsAndItsLabelTurnsWithIt) {
    PositionType& row = PlotTables().PositionTypes(kRigPipe);
    row.NextName = "Electric 1";
    row.Length = 20;
    row.Orientation = 0;
    row.TrimL = 18;
    row.TrimR = 19;
    row.Number = 2;
    row.Thickness = 3;
    CurrentDrawing = 2;
    CurrentLayer = 3;
    PlaceLightingPosition(kRigPipe, 0, 100, 50, 100, 50);
    const LightingPosition& p = LightingPositions(CurrentLightingPosition);
    EXPECT_EQ(CurrentLightingPosition, LightingPositions.UBound());
    EXPECT_EQ(p.Number, CurrentLightingPosition);
    EXPECT_EQ(p.Name, "Electric 1");
    EXPECT_EQ(p.Type, kRigPipe);
    EXPECT_EQ(p.Page, 2);
    EXPECT_EQ(p.Layer, 3);
    EXPECT_EQ(p.ObjectColor, 0x00AA00u);
    EXPECT_EQ(p.NumberPipes, 2);
    EXPECT_EQ(p.TrimL, 18.0f);
    EXPECT_EQ(p.TrimR, 19.0f);
    EXPECT_EQ(p.Thickness, 3);
    EXPECT_EQ(p.X, 100.0f);
    EXPECT_EQ(p.LabelX, 227.0f);  // 100 + 10 ft x 12 + 7
    EXPECT_EQ(p.LabelY, 44.0f);
    EXPECT_EQ(p.AngleStart, 0.0f);
    EXPECT_EQ(row.NextName, "Electric 1");  // placing leaves the next name alone

    row.Orientation = 90;
    PlaceLightingPosition(kRigPipe, 0, 100, 50, 100, 50);
    const LightingPosition& turned = LightingPositions(CurrentLightingPosition);
    EXPECT_NEAR(turned.LabelX, 106.0f, 1e-3);  // (227, 44) a quarter turn about (100, 50)
    EXPECT_NEAR(turned.LabelY, 177.0f, 1e-3);
}

TEST_F(PlacePositionTest, CurvedTrussCentresItsArcOn180AndCannotPassAFullCircle) {
    PositionType& row = PlotTables().PositionTypes(kRigTruss);
    row.Radius = 10;
    row.Length = 20;
    AddPipeItem(kRigTruss, 0, 0, 0, 0, 0);
    const LightingPosition& arc = LightingPositions(LightingPositions.UBound());
    EXPECT_EQ(arc.Radius, 10.0f);
    EXPECT_NEAR(arc.AngleStart, 122.70f, 0.01);
    EXPECT_NEAR(arc.AngleEnd, 237.30f, 0.01);
    row.Length = 80;
    AddPipeItem(kRigTruss, 0, 0, 0, 0, 0);
    const LightingPosition& full = LightingPositions(LightingPositions.UBound());
    EXPECT_NEAR(full.Length, 62.83f, 0.01);
    EXPECT_NEAR(full.AngleStart, 0.0f, 1e-3);
    EXPECT_NEAR(full.AngleEnd, 360.0f, 1e-3);
    // Ladders and booms are never curved.
    PlotTables().PositionTypes(kRigLadder).Radius = 10;
    AddPipeItem(kRigLadder, 0, 0, 0, 0, 10);
    EXPECT_EQ(LightingPositions(LightingPositions.UBound()).Radius, 0.0f);
}

TEST_F(PlacePositionTest, LadderFacesTheDragAndBoomTakesTheAngle) {
    struct Case {
        float x2, y2;
        int16_t expected;
    };
    const std::vector<Case> cases = {
        {10, 2, 90}, {-10, 2, 270}, {2, 10, 180},
        {2, -10, 0}, {5, -5, 0},  // on the diagonal toward smaller y
        {5, 5, 90},               // on the diagonal toward larger x and y
        {0, 0, 0},                // both clicks on one point
    };
    for (const Case& c : cases) {
        PlaceLightingPosition(kRigLadder, 45, 0, 0, c.x2, c.y2);
        const LightingPosition& ladder = LightingPositions(CurrentLightingPosition);
        EXPECT_EQ(ladder.Orientation, c.expected) << c.x2 << "," << c.y2;
        EXPECT_EQ(ladder.SymbolX, c.x2);
        EXPECT_EQ(ladder.X, 0.0f);
        EXPECT_EQ(ladder.LabelX, c.x2);  // the label stays at the second click
    }
    PlaceLightingPosition(kRigBoom, 270, 5, 6, 30, 40);
    const LightingPosition& boom = LightingPositions(CurrentLightingPosition);
    EXPECT_EQ(boom.Orientation, 270);
    EXPECT_EQ(boom.X, 30.0f);
    EXPECT_EQ(boom.Y, 40.0f);
    EXPECT_EQ(boom.SymbolX, 5.0f);
    EXPECT_EQ(boom.SymbolY, 6.0f);
}

TEST_F(PlacePositionTest, PreRiggedPipeHangsNumberedUnitsWithCircuitNames) {
    PositionType& row = PlotTables().PositionTypes(kRigPipePreRigged);
    row.NumberOfFixtures = 6;
    row.Length = 7.5f;
    row.Orientation = 0;
    row.Connector = 4;
    int fills = 0;
    SetAttributePanelHooks({}, [&] { ++fills; });
    PlaceLightingPosition(kRigPipePreRigged, 0, 0, 0, 3, 4);
    const int32_t p = CurrentLightingPosition;
    EXPECT_EQ(LightingPositions(p).Connector, 4);
    EXPECT_EQ(LightingPositions(p).LabelX, 3.0f);  // the label stays at the click
    EXPECT_EQ(LightingPositions(p).LabelY, 4.0f);
    const float xs[] = {37.5f, 22.5f, 7.5f, -7.5f, -22.5f, -37.5f};
    ASSERT_EQ(Instruments.UBound(), 6);
    for (int f = 1; f <= 6; ++f) {
        const Instrument& unit = Instruments(f);
        EXPECT_EQ(unit.HolderNumber, p);
        EXPECT_FLOAT_EQ(unit.X, xs[f - 1]) << "unit " << f;
        EXPECT_EQ(unit.Y, 0.0f);
        EXPECT_EQ(unit.Number, std::to_string(f));
        EXPECT_EQ(unit.CircuitNumber(1), "A" + std::to_string(f));
    }
    EXPECT_EQ(MultiCableName, "B");
    EXPECT_EQ(fills, 1);
    EXPECT_EQ(CurrentInstrument, 6);

    DimmerRackNumber = 2;
    PlaceLightingPosition(kRigPipePreRigged, 0, 0, 100, 0, 100);
    EXPECT_EQ(Instruments(7).CircuitNumber(1), "B2-1");
    EXPECT_EQ(Instruments(12).CircuitNumber(1), "B2-6");
    EXPECT_EQ(MultiCableName, "C");
    SetAttributePanelHooks({}, {});
}

TEST_F(PlacePositionTest, PreRiggedTrussFillsTwoLinesAndStepsTheCableName) {
    PositionType& row = PlotTables().PositionTypes(kRigTrussPreRigged);
    row.NumberOfFixtures = 6;
    row.NumberOfRows = 2;
    row.Sections = 2;
    row.Length = 8;
    row.Orientation = 0;
    PlaceLightingPosition(kRigTrussPreRigged, 0, 500, 300, 500, 300);
    ASSERT_EQ(Instruments.UBound(), 24);
    for (int f = 1; f <= 24; ++f) {
        const Instrument& unit = Instruments(f);
        const int place = (f - 1) % 12;  // 16 apart from 88 right of the centre
        EXPECT_FLOAT_EQ(unit.X, 500.0f + 88.0f - 16.0f * static_cast<float>(place)) << f;
        EXPECT_EQ(unit.Y, f <= 12 ? 291.0f : 309.0f) << f;
        EXPECT_EQ(unit.Number, std::to_string(f));
        const char letter = static_cast<char>('A' + (f - 1) / 6);
        EXPECT_EQ(unit.CircuitNumber(1), std::string(1, letter) + std::to_string((f - 1) % 6 + 1));
    }
    EXPECT_EQ(MultiCableName, "E");
    const LightingPosition& truss = LightingPositions(CurrentLightingPosition);
    EXPECT_EQ(truss.LabelX, 500.0f + 4.0f * 12.0f + 7.0f);  // the label rule of half its length
}

TEST_F(PlacePositionTest, PreRiggedWithoutPlacesOrFixtureTypeGetsNoUnits) {
    PlotTables().PositionTypes(kRigPipePreRigged).NumberOfFixtures = 0;
    PlotTables().PositionTypes(kRigPipePreRigged).Length = 10;
    PlaceLightingPosition(kRigPipePreRigged, 0, 0, 0, 8, 9);
    EXPECT_EQ(Instruments.UBound(), 0);
    EXPECT_EQ(MultiCableName, "A");
    EXPECT_EQ(LightingPositions(CurrentLightingPosition).LabelX, 8.0f);

    PlotTables().PositionTypes(kRigPipePreRigged).NumberOfFixtures = 4;
    CurrentFixtureType = 9;  // beyond the fixture types
    PlaceLightingPosition(kRigPipePreRigged, 0, 0, 0, 8, 9);
    EXPECT_EQ(Instruments.UBound(), 0);
    EXPECT_EQ(MultiCableName, "A");
    EXPECT_EQ(LightingPositions.UBound(), 2);

    // A truss with no places per section hangs one unit on each line.
    PlotTables().PositionTypes(kRigTrussPreRigged).NumberOfFixtures = 0;
    PlotTables().PositionTypes(kRigTrussPreRigged).NumberOfRows = 0;
    PlotTables().PositionTypes(kRigTrussPreRigged).Sections = 0;
    CurrentFixtureType = 1;
    PlaceLightingPosition(kRigTrussPreRigged, 0, 0, 0, 0, 0);
    EXPECT_EQ(Instruments.UBound(), 1);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).NumberOfRows, 1);
    EXPECT_EQ(LightingPositions(CurrentLightingPosition).Sections, 1);
}

// A pre-rigged truss or pipe whose units would take the design past the drawing entities a
// design file keeps (30,000 sections of twelve units, as the panel lets a truss have, or a pipe of
// 32,767 places from a design file) is refused whole with one message: neither the position nor
// any unit is added, and the next position of the kind is drawn as before.
TEST_F(PlacePositionTest, APreRiggedPositionWhoseUnitsDoNotFitIsRefusedWhole) {
    struct Case {
        int16_t kind;
        int16_t fixtures, rows, sections;
        const char* says;
    } cases[] = {
        {kRigTrussPreRigged, 6, 2, 30000,
         "The pre-rigged position with its 360000 instruments would add 360001 drawing entities"},
        {kRigPipePreRigged, 32767, 0, 0,
         "The pre-rigged position with its 32767 instruments would add 32768 drawing entities"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.says);
        PositionType& row = PlotTables().PositionTypes(c.kind);
        row.NumberOfFixtures = c.fixtures;
        row.NumberOfRows = c.rows;
        row.Sections = c.sections;
        row.Length = 8;
        const int32_t positions = LightingPositions.UBound();
        const int32_t units = Instruments.UBound();
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            PlaceLightingPosition(c.kind, 0, 500, 300, 500, 300);
            ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
            EXPECT_NE(ui.Prompts()[0].text.find("Nothing was added."), std::string::npos);
            EXPECT_EQ(ui.Prompts()[0].title, "Draw Lighting Position");
        }
        EXPECT_EQ(LightingPositions.UBound(), positions);
        EXPECT_EQ(Instruments.UBound(), units);
        row.NumberOfFixtures = 4;
        row.Sections = 1;
        PlaceLightingPosition(c.kind, 0, 500, 300, 500, 300);
        EXPECT_EQ(LightingPositions.UBound(), positions + 1);
        EXPECT_GE(Instruments.UBound(), units + 4);
    }
}

TEST(CableNameTest, StepsAsASpreadsheetColumn) {
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"A", "B"},    {"Y", "Z"}, {"Z", "AA"}, {"AB", "AC"}, {"AZ", "BA"},
        {"ZZ", "AAA"}, {"a", "b"}, {"z", "aa"}, {"A9", "A:"}, {"", ""},
    };
    for (const auto& [name, next] : cases) EXPECT_EQ(NextCableName(name), next) << name;
}

TEST_F(PlacePositionTest, GripItemTakesItsInventoryRowAndTheSortKeepsItsIndexes) {
    GripTypes.ReDim(0, 2);
    GripTypes(2).Category = "Clamps";
    GripTypes(2).Name = "C-Clamp";
    GripTypes(2).Graphic = "Leko";  // symbol 1, whose slot 10 sits at (10, -10)
    CurrentGripType = 2;
    HangHeight = 14;
    PipeColor = 0x0000FF;
    // Two items already placed: a dolly and a stand sort after a new grip.
    GripItem dolly = cadtest::Item<GripItem>();
    dolly.Type = kRigDolly;
    dolly.Number = 1;
    cadtest::Add(GripItems, dolly);
    GripItem stand = cadtest::Item<GripItem>();
    stand.Type = kRigStand;
    stand.Number = 2;
    cadtest::Add(GripItems, stand);
    placetest::Recorded3D recorded;
    PlacementWindowHooks hooks;
    const PlacementWindowHooks previous = SetPlacementWindowHooks(hooks);
    auto threeD = SetDisplayViewCheckedHook([](int index) { return int16_t(index == 3 ? -1 : 0); });
    PlaceLightingPosition(kRigGrip, 30, 7, 8, 7, 8);
    SetDisplayViewCheckedHook(threeD);
    SetPlacementWindowHooks(previous);

    ASSERT_EQ(GripItems.UBound(), 3);
    ASSERT_EQ(CurrentGripItem, 1);  // the new grip sorts first and stays the picked item
    const GripItem& g = GripItems(1);
    EXPECT_EQ(g.Type, kRigGrip);
    EXPECT_EQ(g.Name, "C-Clamp");
    EXPECT_EQ(g.Label, "C-Clamp");
    EXPECT_EQ(g.Category, "Clamps");
    EXPECT_EQ(g.Rotation, 30);
    EXPECT_EQ(g.Z, 14.0f);
    EXPECT_EQ(g.ObjectColor, 0x0000FFu);
    EXPECT_EQ(g.LabelX, 10.0f);
    EXPECT_EQ(g.LabelY, -10.0f);
    EXPECT_EQ(g.Number, 3);  // record numbers travel with their records
    EXPECT_EQ(GripItems(2).Type, kRigStand);
    EXPECT_EQ(GripItems(2).Number, 2);
    EXPECT_EQ(GripItems(3).Type, kRigDolly);
    // Built as node 3, then every item that changed place is rebuilt under its new index.
    EXPECT_EQ(recorded.calls,
              (std::vector<std::string>{"Build3DGrip 3", "Refresh3DGrip 3", "Refresh3DGrip 1"}));
}

}  // namespace
