// A designer's session on the plan, driven by the mouse alone: one item of every kind placed
// with the draw tools, then units deleted, copied, given gels, gobos, channels, dimmers and
// circuits by clicks, renumbered, and positions grouped. The tables hold what each click made.
#include "cad/engine/enginestate.h"
#include "cad/menus/editmenu.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/unit_tools.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "plot_scenario_design.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"

namespace {

using plotscenario::ScenarioTest;

int32_t SlotCount(const auto& table) {
    return table.IsCreated() ? table.UBound() : 0;
}

// The live items of a table.
int32_t LiveCount(const auto& table) {
    int32_t n = 0;
    for (int32_t i = 1; i <= SlotCount(table); ++i)
        if (table(i).Flag == 0) ++n;
    return n;
}

// A boom's pole and the dotted line from its base run along the drag through its foot, and its
// name's text runs right and down from where it stands: whichever way the boom is dragged, the
// name stands beside the foot, below and to the right of it, where neither line reaches.
TEST_F(ScenarioTest, ABoomsNameStandsBesideItsFootClearOfItsLines) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    const struct {
        const char* way;
        float x1, y1, x2, y2;
    } drags[] = {
        {"right", 300, 300, 372, 300},
        {"left", 300, 420, 228, 420},
        {"up", 480, 400, 480, 328},
        {"down", 600, 300, 600, 372},
    };
    for (const auto& d : drags) {
        SCOPED_TRACE(d.way);
        const int32_t before = SlotCount(LightingPositions);
        cad->mnuStylePositions_Click(kRigBoom);
        MoveAndClick(d.x1, d.y1);
        MoveTo(d.x2, d.y2, 4);
        ClickAt(d.x2, d.y2);
        ASSERT_EQ(SlotCount(LightingPositions), before + 1);
        const LightingPosition& boom = LightingPositions(before + 1);
        ASSERT_EQ(boom.Type, kRigBoom);
        EXPECT_NEAR(boom.X, d.x2, 2) << "the foot at the second click";
        EXPECT_NEAR(boom.Y, d.y2, 2);
        EXPECT_GE(boom.LabelX, boom.X + 2) << "right of the foot";
        EXPECT_GE(boom.LabelY, boom.Y + 2) << "below the foot";
        EXPECT_LE(boom.LabelX, boom.X + UnitsPerFoot) << "beside the foot, not away from it";
        EXPECT_LE(boom.LabelY, boom.Y + UnitsPerFoot);
    }
    EXPECT_EQ(StrayPixels(*cad, "boom_names_stray"), 0);
    SaveTestImage(cad->PlotPicture->surface().Image(), "boom_names_beside_their_feet");
}

TEST_F(ScenarioTest, PlacesOneItemOfEveryKindByMouse) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);

    // Rigging: a pipe and a truss by one click each, a ladder and a boom dragged down the
    // plan by two clicks, a grip item by one.
    const struct {
        int16_t kind;
        float x1, y1, x2, y2;  // the second point only for a drag
        bool drag;
    } rigging[] = {
        {kRigPipe, 204, 216, 0, 0, false},
        {kRigTruss, 600, 216, 0, 0, false},
        {kRigLadder, 84, 312, 84, 384, true},
        {kRigBoom, 156, 312, 156, 384, true},
    };
    for (const auto& r : rigging) {
        SCOPED_TRACE(r.kind);
        const int32_t before = SlotCount(LightingPositions);
        cad->mnuStylePositions_Click(r.kind);
        MoveAndClick(r.x1, r.y1);
        if (r.drag) {
            EXPECT_EQ(SlotCount(LightingPositions), before) << "a drag places nothing at its start";
            EXPECT_EQ(ToolStep, 2);
            MoveTo(r.x2, r.y2, 4);
            ClickAt(r.x2, r.y2);
        }
        ASSERT_EQ(SlotCount(LightingPositions), before + 1);
        const LightingPosition& p = LightingPositions(before + 1);
        EXPECT_EQ(p.Type, r.kind);
        EXPECT_EQ(p.Page, 1);
        EXPECT_EQ(ToolStep, 0);
        if (!r.drag) {
            EXPECT_NEAR(p.X, r.x1, 2);
            EXPECT_NEAR(p.Y, r.y1, 2);
        } else {
            // Dragged down the plan: it stands between the two clicks.
            EXPECT_NEAR(p.X, r.x1, 2);
            EXPECT_GE(p.Y, r.y1 - 2);
            EXPECT_LE(p.Y, r.y2 + 2);
        }
    }
    const int32_t pipe = 1, truss = 2, ladder = 3, boom = 4;
    EXPECT_EQ(LightingPositions(pipe).Length, 20) << "a pipe of its type's length";
    EXPECT_EQ(LightingPositions(truss).Length, 10);

    cad->mnuDrawTool_Click(kDrawGrip);
    CurrentPositionType = kRigGrip;
    MoveAndClick(252, 348);
    ASSERT_EQ(SlotCount(GripItems), 1);
    EXPECT_EQ(GripItems(1).Name, "Flag");
    EXPECT_NEAR(GripItems(1).X, 252, 2);
    EXPECT_NEAR(GripItems(1).Y, 348, 2);

    // Three units on the pipe and one on the truss.
    cad->mnuDrawTool_Click(-1000);
    for (float x : {132.0F, 204.0F, 276.0F}) MoveAndClick(x, 216);
    MoveAndClick(600, 216);
    ASSERT_EQ(SlotCount(Instruments), 4);
    for (int32_t u = 1; u <= 3; ++u) {
        EXPECT_EQ(Instruments(u).HolderNumber, pipe) << u;
        EXPECT_NEAR(Instruments(u).Y, 216, 2) << u;
        EXPECT_EQ(Instruments(u).Type.ToLong(), 1) << "of the chosen fixture type " << u;
    }
    EXPECT_EQ(Instruments(4).HolderNumber, truss);

    // A distro, then a cable from the first unit to it.
    cad->mnuDrawTool_Click(kDrawDistro);
    MoveAndClick(396, 348);
    ASSERT_EQ(SlotCount(Distros), 1);
    EXPECT_EQ(Distros(1).Type, "Rack");
    EXPECT_NEAR(Distros(1).X, 396, 2);
    cad->mnuDrawTool_Click(kDrawCable);
    MoveAndClick(132, 216);
    EXPECT_EQ(ToolStep, 2) << "the cable runs from the unit";
    MoveAndClick(132, 300);  // a bend
    MoveAndClick(396, 348);
    ASSERT_EQ(SlotCount(Cables), 1);
    EXPECT_EQ(ToolStep, 0) << "reaching the distro finishes the cable";
    const Cable& cable = Cables(1);
    EXPECT_FLOAT_EQ(cable.Nodes(1).X, Instruments(1).X);
    EXPECT_FLOAT_EQ(cable.Nodes(1).Y, Instruments(1).Y);
    EXPECT_NEAR(cable.Nodes(2).X, 132, 2);
    EXPECT_NEAR(cable.Nodes(2).Y, 300, 2);
    EXPECT_FLOAT_EQ(cable.Nodes(3).X, Distros(1).X);
    EXPECT_FLOAT_EQ(cable.Nodes(3).Y, Distros(1).Y);

    // The beam tool: the beam window switches the beam on; a second click puts it out.
    std::vector<int32_t> beamAsked;
    UnitToolWindowHooks beams;
    beams.ShowBeamWindow = [&](int32_t unit, int16_t) {
        beamAsked.push_back(unit);
        Instruments(unit).BeamOn = -1;
    };
    const UnitToolWindowHooks oldBeams = SetUnitToolWindowHooks(beams);
    cad->mnuDrawTool_Click(kDrawBeam);
    MoveAndClick(276, 216);
    EXPECT_EQ(beamAsked, std::vector<int32_t>{3});
    EXPECT_EQ(Instruments(3).BeamOn, -1);
    MoveAndClick(204, 216);
    MoveAndClick(204, 216);
    EXPECT_EQ(beamAsked, (std::vector<int32_t>{3, 2})) << "a lit beam is put out, not asked for";
    EXPECT_EQ(Instruments(2).BeamOn, 0);
    SetUnitToolWindowHooks(oldBeams);

    // A focus point: from its spot to the unit aimed at it.
    cad->mnuDrawTool_Click(kDrawFocus);
    const Instrument otherUnit = Instruments(2);
    MoveAndClick(276, 456);
    EXPECT_EQ(ToolStep, 2);
    MoveAndClick(276, 216);
    EXPECT_NEAR(Instruments(3).FocusX, 276, 2);
    EXPECT_NEAR(Instruments(3).FocusY, 456, 2);
    EXPECT_RECORD_EQ(Instruments(2), otherUnit, kInstrumentKeys) << "only the unit clicked";

    // Every line shape.
    const int32_t linesBefore = SlotCount(LineItems);
    cad->mnuDrawTool_Click(kDrawLine);
    MoveAndClick(36, 456);
    MoveAndClick(132, 456);
    RightClickAt(132, 456);
    MoveAndClick(36, 504);
    MoveAndClick(132, 504);
    MoveAndClick(132, 552);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        RightClickAt(132, 552);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].title, "Close Polyline?");
    }
    cad->mnuDrawTool_Click(kDrawRectangle);
    MoveAndClick(168, 456);
    MoveAndClick(240, 504);
    cad->mnuDrawTool_Click(kDrawCircle);
    MoveAndClick(348, 480);
    MoveAndClick(372, 480);
    cad->mnuDrawTool_Click(kDrawEllipse);
    MoveAndClick(456, 480);
    MoveAndClick(492, 504);
    cad->mnuDrawTool_Click(kDrawArc);
    MoveAndClick(540, 504);
    MoveAndClick(612, 504);
    MoveAndClick(576, 468);
    EXPECT_EQ(ToolStep, 0);
    ASSERT_EQ(SlotCount(LineItems), linesBefore + 6);
    const struct {
        int16_t type;
        float x1, y1;
    } shapes[] = {
        {kShapeLine, 36, 456},    {kShapePolyline, 36, 504}, {kShapeRectangle, 168, 456},
        {kShapeCircle, 348, 480}, {kShapeEllipse, 456, 480}, {kShapeArc, 540, 504},
    };
    for (int k = 0; k < 6; ++k) {
        SCOPED_TRACE(k);
        const LineItem& l = LineItems(linesBefore + 1 + k);
        EXPECT_EQ(l.Type, shapes[k].type);
        EXPECT_EQ(l.Page, 1);
        EXPECT_NEAR(l.X1, shapes[k].x1, 2);
        EXPECT_NEAR(l.Y1, shapes[k].y1, 2);
    }
    EXPECT_NEAR(LineItems(linesBefore + 1).X2, 132, 2);
    EXPECT_NEAR(LineItems(linesBefore + 3).X2, 240, 2);
    EXPECT_NEAR(LineItems(linesBefore + 3).Y2, 504, 2);
    EXPECT_NEAR(LineItems(linesBefore + 4).Radius, 24, 2) << "the circle through its second click";
    int32_t vertices = 0;
    for (int32_t k = 1; k <= SlotCount(PolylinePoints); ++k)
        if (PolylinePoints(k).Flag != 0 &&
            PolylinePoints(k).lineID == LineItems(linesBefore + 2).lineID)
            ++vertices;
    EXPECT_EQ(vertices, 3) << "the polyline keeps its three clicks";

    // A text, answered in the input box; a symbol; a ruler.
    {
        ScriptedUi ui;
        ui.AnswerInputBox("DOWNSTAGE");
        cad->mnuDrawTool_Click(kDrawText);
        MoveAndClick(348, 600);
    }
    ASSERT_EQ(SlotCount(TextItems), 1);
    EXPECT_EQ(TextItems(1).TextString, "DOWNSTAGE");
    EXPECT_NEAR(TextItems(1).X, 348, 2);
    cad->mnuDrawTool_Click(kDrawSymbol);
    MoveAndClick(708, 348);
    ASSERT_EQ(SlotCount(SymbolPlacements), 1);
    EXPECT_EQ(SymbolPlacements(1).Type, CurrentLibrarySymbol);
    EXPECT_NEAR(SymbolPlacements(1).X, 708, 2);
    cad->mnuDrawTool_Click(kDrawRuler);
    MoveAndClick(36, 600);
    ASSERT_EQ(SlotCount(Rulers), 1);
    EXPECT_NEAR(Rulers(1).X, 36, 2);

    // An image framed by two clicks, its picture chosen in the picker.
    const std::string png = WriteSmallPng();
    DrawToolWindowHooks pictures = RegisteredDrawToolWindowHooks();
    int picked = 0;
    pictures.SelectImage = [&] {
        ++picked;
        return png;
    };
    const DrawToolWindowHooks oldPictures = SetDrawToolWindowHooks(pictures);
    const int32_t imagesBefore = SlotCount(LineItems);
    cad->mnuDrawTool_Click(kDrawImage);
    MoveAndClick(660, 420);
    MoveAndClick(756, 492);
    EXPECT_EQ(picked, 1);
    ASSERT_EQ(SlotCount(LineItems), imagesBefore + 1);
    EXPECT_EQ(LineItems(imagesBefore + 1).Type, kShapePicture);
    EXPECT_NEAR(LineItems(imagesBefore + 1).X1, 660, 2);
    SetDrawToolWindowHooks(oldPictures);

    // The legend builder is a window of its own: the tool reaches it through its hook.
    DrawToolWindowHooks legends = RegisteredDrawToolWindowHooks();
    std::vector<std::pair<float, float>> legendAt;
    legends.BuildLegend = [&](float x, float y) { legendAt.push_back({x, y}); };
    const DrawToolWindowHooks oldLegends = SetDrawToolWindowHooks(legends);
    // The builder hands its legend to the plan as the legend tool with a step under way.
    EditTool = 0, DrawTool = kDrawLegend, ToolStep = 2;
    MoveAndClick(708, 252);
    ASSERT_EQ(legendAt.size(), 1U);
    EXPECT_NEAR(legendAt[0].first, 708, 2);
    EXPECT_EQ(EditTool, 3) << "the attributes tool follows a legend";
    SetDrawToolWindowHooks(oldLegends);

    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_placed");

    // Editing: the truss unit deleted, the third pipe unit copied onto the pipe.
    cad->EditTool_Click(1);
    MoveAndClick(600, 216);
    EXPECT_EQ(Instruments(4).Flag, -1) << "deleted";
    EXPECT_EQ(LiveCount(Instruments), 3);
    cad->EditTool_Click(5);
    MoveAndClick(276, 216);
    MoveAndClick(300, 216);
    ASSERT_EQ(SlotCount(Instruments), 5);
    Instrument copied = Instruments(3);
    copied.X = Instruments(5).X;
    copied.Number = Instruments(5).Number;
    copied.FocusX = Instruments(3).FocusX + (Instruments(5).X - Instruments(3).X);  // aims alike
    copied.Index3D = Instruments(5).Index3D;  // its own 3D node
    copied.BeamOn = Instruments(5).BeamOn;
    copied.Intensity = Instruments(5).Intensity;
    EXPECT_RECORD_EQ(Instruments(5), copied, kInstrumentKeys);
    EXPECT_NEAR(Instruments(5).X, 300, 2);
    EXPECT_EQ(Instruments(5).HolderNumber, pipe);

    // Click-assigning: the gel and gobo chosen, numbers counted up from the next one.
    const int32_t pipeUnits[] = {1, 2, 3, 5};
    const float unitX[] = {132, 204, 276, 300};
    EditingEngine().AssignGel = "R80";
    cad->EditTool_Click(12);
    for (float x : unitX) MoveAndClick(x, 216);
    AssignGobo = "G201";
    cad->EditTool_Click(19);
    MoveAndClick(132, 216);
    const struct {
        int16_t tool;
        int16_t first;
    } numbered[] = {{13, 11}, {14, 21}, {15, 31}, {10, 101}};
    for (const auto& n : numbered) {
        cad->EditTool_Click(n.tool);
        NextAssignNumber = n.first;
        for (float x : unitX) MoveAndClick(x, 216);
        EXPECT_EQ(NextAssignNumber, n.first + 4) << n.tool;
    }
    for (int k = 0; k < 4; ++k) {
        SCOPED_TRACE(k);
        const Instrument& u = Instruments(pipeUnits[k]);
        EXPECT_EQ(u.GelNumber(1), "R80");
        EXPECT_EQ(u.ChannelNumber(1), std::to_string(11 + k));
        EXPECT_EQ(u.DimmerNumber(1), 21 + k);
        EXPECT_EQ(u.CircuitNumber(1), std::to_string(31 + k));
        EXPECT_EQ(u.Number, std::to_string(101 + k));
    }
    EXPECT_EQ(Instruments(1).Gobo(1), "G201");
    EXPECT_EQ(Instruments(2).Gobo(1), "") << "only the clicked unit";

    // The ladder and the boom grouped: a click on each where it is drawn (the ladder's top
    // rail, the boom's pole).
    cad->EditTool_Click(16);
    MoveAndClick(84, 312);
    EXPECT_EQ(ToolStep, 2) << "the first position of the group taken";
    MoveAndClick(156, 384);
    EXPECT_NE(LightingPositions(ladder).Group, 0);
    EXPECT_EQ(LightingPositions(boom).Group, LightingPositions(ladder).Group);
    EXPECT_NE(LightingPositions(pipe).Group, LightingPositions(ladder).Group);
    EXPECT_EQ(DesignModified, -1);

    cad->RedrawViews();
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_edited");
    SaveTestImage(frame->grab().toImage(), "plot_scenario_window");
}

}  // namespace
