// A designer edits the plan with the pointer: drags a pipe with its units to a new place,
// stretches a line, turns a line and a text, cancels carries by the right button and by Escape,
// takes back what a draw tool made last and puts back what the Delete tool took; then zooms
// with the wheel and the page keys and pans with the arrows. After every put-down and cancel
// the plan shows exactly what a fresh redraw of the design shows: no outline is left behind.
#include <QImage>
#include <cmath>

#include "cad/tools/toolstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/ui/userinterface.h"
#include "plot_scenario_design.h"
#include "render/worldunits.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"

namespace {

using plotscenario::ScenarioTest;

class EditScenarioTest : public ScenarioTest {
  protected:
    // A pipe at y = 300 from x = 288 to 528 with units at 360 and 456, a line from (96, 480)
    // to (216, 480) and the text "SR" at (600, 480).
    frmCAD* LoadEditScenario() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        DrawPipeWithUnits(*cad, {360, 456});
        DrawLineAndText(*cad);
        EXPECT_EQ(LightingPositions.UBound(), 1);
        EXPECT_EQ(Instruments.UBound(), 2);
        EXPECT_EQ(LineItems.UBound(), 1);
        EXPECT_EQ(TextItems.UBound(), 1);
        return cad;
    }
};

float Length(const LineItem& l) {
    return std::hypot(l.X2 - l.X1, l.Y2 - l.Y1);
}

TEST_F(EditScenarioTest, MovesStretchesAndTurnsWithoutLeavingOutlines) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    const LightingPosition pipe = LightingPositions(1);
    const Instrument unitA = Instruments(1), unitB = Instruments(2);

    // The pipe picked between its units and put down 60 lower: its centre goes to the click,
    // its name label and its units keep their places beside it.
    cad->EditTool_Click(2);
    MoveAndClick(300, 300);
    EXPECT_EQ(PickedKind, kPickedPosition);
    MoveTo(300, 330, 3);
    MoveTo(300, 360, 3);
    ClickAt(300, 360);
    EXPECT_EQ(ToolStep, 0);
    const float dx = LightingPositions(1).X - pipe.X, dy = LightingPositions(1).Y - pipe.Y;
    EXPECT_NEAR(LightingPositions(1).X, 300, 1.5) << "the click, to a pixel";
    EXPECT_NEAR(LightingPositions(1).Y, 360, 1.5);
    LightingPosition moved = pipe;
    moved.X += dx, moved.Y += dy, moved.LabelX += dx, moved.LabelY += dy;
    EXPECT_RECORD_EQ(LightingPositions(1), moved, kLightingPositionKeys);
    Instrument movedA = unitA, movedB = unitB;
    movedA.X += dx, movedA.Y += dy, movedB.X += dx, movedB.Y += dy;
    for (Instrument* u : {&movedA, &movedB}) u->FocusX = 0, u->FocusY = 0;
    Instrument nowA = Instruments(1), nowB = Instruments(2);
    for (Instrument* u : {&nowA, &nowB}) u->FocusX = 0, u->FocusY = 0;
    EXPECT_RECORD_EQ(nowA, movedA, kInstrumentKeys);
    EXPECT_RECORD_EQ(nowB, movedB, kInstrumentKeys);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_move"), 0) << "after the move";

    // The line's second end stretched down and out; its first end stays.
    const LineItem line = LineItems(1);
    cad->EditTool_Click(4);
    MoveAndClick(216, 480);
    MoveTo(240, 528, 4);
    ClickAt(240, 528);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_FLOAT_EQ(LineItems(1).X1, line.X1);
    EXPECT_FLOAT_EQ(LineItems(1).Y1, line.Y1);
    EXPECT_NEAR(LineItems(1).X2, 240, 2);
    EXPECT_NEAR(LineItems(1).Y2, 528, 2);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_stretch"), 0) << "after the stretch";

    // The line turned about its middle to point at the click: its middle and length stay.
    const LineItem stretched = LineItems(1);
    const float midX = (stretched.X1 + stretched.X2) / 2, midY = (stretched.Y1 + stretched.Y2) / 2;
    cad->EditTool_Click(8);
    MoveAndClick(stretched.X1 + 2, stretched.Y1 + 1);
    EXPECT_EQ(PickedKind, kPickedLine);
    MoveTo(midX + 20, midY + 60, 3);
    MoveTo(midX, midY + 80, 3);
    ClickAt(midX, midY + 80);
    const LineItem& turned = LineItems(1);
    EXPECT_NEAR(Length(turned), Length(stretched), 0.5);
    EXPECT_NEAR((turned.X1 + turned.X2) / 2, midX, 1.5);
    EXPECT_NEAR((turned.Y1 + turned.Y2) / 2, midY, 1.5);
    EXPECT_NEAR(turned.X1, turned.X2, 0.03F * Length(turned)) << "upright, to a degree or two";
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_rotate_line"), 0) << "after the turn";

    // The text turned a quarter about its top.
    cad->EditTool_Click(8);
    MoveAndClick(600, 480);
    EXPECT_EQ(PickedKind, kPickedText);
    MoveTo(680, 470, 4);
    ClickAt(680, 470);
    EXPECT_NE(TextItems(1).Rotation, 0);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_rotate_text"), 0) << "after the text turned";
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_after_edits");
}

TEST_F(EditScenarioTest, RightButtonAndEscapeCancelACarry) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    const Instrument unit = Instruments(2);
    const LineItem line = LineItems(1);
    struct Cancel {
        const char* how;
        int16_t tool;
        float pickX, pickY;
        bool escape;
    };
    const Cancel cancels[] = {
        {"move, right button", 2, 456, 300, false},  {"select window, Escape", 9, 456, 280, true},
        {"copy, right button", 5, 456, 300, false},  {"stretch, right button", 4, 216, 480, false},
        {"rotate, right button", 8, 96, 480, false},
    };
    for (const Cancel& c : cancels) {
        SCOPED_TRACE(c.how);
        cad->EditTool_Click(c.tool);
        MoveAndClick(c.pickX, c.pickY);
        EXPECT_NE(ToolStep, 0) << "picked";
        if (c.tool == 9) {
            EXPECT_EQ(ToolStep, 2) << "the window's first corner";
        }
        MoveTo(c.pickX + 40, c.pickY + 50, 4);
        if (c.escape)
            PressKey(Qt::Key_Escape);
        else
            RightClickAt(c.pickX + 40, c.pickY + 50);
        EXPECT_EQ(ToolStep, 0) << "cancelled";
        EXPECT_RECORD_EQ(Instruments(2), unit, kInstrumentKeys);
        EXPECT_RECORD_EQ(LineItems(1), line, kLineItemKeys);
        EXPECT_EQ(Instruments.UBound(), 2) << "nothing copied";
        EXPECT_EQ(StrayPixels(*cad, std::string("plot_scenario_cancel_") + std::to_string(c.tool)),
                  0);
    }
}

TEST_F(EditScenarioTest, RightButtonTakesBackTheLastItemAndPutsBackTheLastDelete) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    // Each draw tool makes one item; the right button, answered Yes, takes it back.
    struct Undo {
        const char* what;
        int16_t tool;
        float x, y;
    };
    const Undo undos[] = {
        {"unit", -1000, 408, 300},         {"pipe", kDrawPosition, 408, 200},
        {"distro", kDrawDistro, 700, 360}, {"symbol", kDrawSymbol, 700, 420},
        {"ruler", kDrawRuler, 36, 600},
    };
    for (const Undo& u : undos) {
        SCOPED_TRACE(u.what);
        const int32_t counts[] = {Instruments.UBound(), LightingPositions.UBound(),
                                  Distros.IsCreated() ? Distros.UBound() : 0,
                                  SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0,
                                  Rulers.IsCreated() ? Rulers.UBound() : 0};
        if (u.tool == kDrawPosition)
            cad->mnuStylePositions_Click(kRigPipe);
        else
            cad->mnuDrawTool_Click(u.tool);
        MoveAndClick(u.x, u.y);
        const int32_t after[] = {Instruments.UBound(), LightingPositions.UBound(),
                                 Distros.IsCreated() ? Distros.UBound() : 0,
                                 SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0,
                                 Rulers.IsCreated() ? Rulers.UBound() : 0};
        int made = -1;
        for (int k = 0; k < 5; ++k)
            if (after[k] == counts[k] + 1) made = k;
        ASSERT_NE(made, -1) << "the tool made its item";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        RightClickAt(u.x + 12, u.y + 12);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].title, "Undo Draw");
        const int16_t flags[] = {Instruments(after[0]).Flag, LightingPositions(after[1]).Flag,
                                 made == 2 ? Distros(after[2]).Flag : int16_t{-1},
                                 made == 3 ? SymbolPlacements(after[3]).Flag : int16_t{-1},
                                 made == 4 ? Rulers(after[4]).Flag : int16_t{-1}};
        EXPECT_EQ(flags[made], -1) << "taken back";
        EXPECT_EQ(StrayPixels(*cad, std::string("plot_scenario_undo_") + u.what), 0);
    }
    // The pipe and its two units are still there.
    EXPECT_EQ(LightingPositions(1).Flag, 0);
    EXPECT_EQ(Instruments(1).Flag, 0);
    EXPECT_EQ(Instruments(2).Flag, 0);

    // The Delete tool takes a unit; the right button puts it back as it was.
    const Instrument unit = Instruments(2);
    cad->EditTool_Click(1);
    MoveAndClick(456, 300);
    EXPECT_EQ(Instruments(2).Flag, -1);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_delete"), 0);
    RightClickAt(456, 300);
    EXPECT_RECORD_EQ(Instruments(2), unit, kInstrumentKeys);
    EXPECT_EQ(StrayPixels(*cad, "plot_scenario_put_back"), 0);
    // A second right click has nothing more to put back.
    RightClickAt(456, 300);
    EXPECT_RECORD_EQ(Instruments(2), unit, kInstrumentKeys);
}

// The pixels in which two pictures of the plan differ.
int DifferingPixels(const QImage& a, const QImage& b) {
    if (a.size() != b.size()) return -1;
    int differing = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            differing += (a.pixel(x, y) & 0xFFFFFF) != (b.pixel(x, y) & 0xFFFFFF);
    return differing;
}

TEST_F(EditScenarioTest, TheFirstMoveAfterAPickShowsTheOutlineAtThePointer) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    const auto shown = [&] { return cad->PlotPicture->surface().Image().copy(); };
    struct Carry {
        const char* what;
        int16_t tool;
        float pickX, pickY, toX, toY;
    };
    const Carry carries[] = {
        {"pipe, move", 2, 300, 300, 420, 420},  {"line, move", 2, 216, 480, 320, 600},
        {"text, copy", 5, 600, 480, 480, 620},  {"line, stretch", 4, 216, 480, 280, 580},
        {"line, rotate", 8, 96, 480, 180, 600}, {"unit, rotate", 8, 456, 300, 560, 200},
    };
    for (const Carry& c : carries) {
        SCOPED_TRACE(c.what);
        const QImage before = shown();
        // Picked, then the pointer moved to the place in one move.
        cad->EditTool_Click(c.tool);
        MoveAndClick(c.pickX, c.pickY);
        ASSERT_NE(ToolStep, 0) << "picked";
        MoveTo(c.toX, c.toY, 1);
        const QImage once = shown();
        SaveTestImage(once, std::string("plot_scenario_first_move_tool") + std::to_string(c.tool));
        RightClickAt(c.toX, c.toY);
        EXPECT_EQ(StrayPixels(*cad, "plot_scenario_first_move_cancel"), 0) << "no outline left";
        // The same pick, the pointer dragged there in steps.
        cad->EditTool_Click(c.tool);
        MoveAndClick(c.pickX, c.pickY);
        MoveTo(c.toX, c.toY, 4);
        const QImage dragged = shown();
        RightClickAt(c.toX, c.toY);
        EXPECT_EQ(StrayPixels(*cad, "plot_scenario_drag_cancel"), 0) << "no outline left";
        EXPECT_GT(DifferingPixels(once, before), 20) << "an outline shows after the first move";
        EXPECT_EQ(DifferingPixels(once, dragged), 0)
            << "the first move shows the outline where a drag to the same point shows it";
    }
}

// An item that stands over the sheet's edge is carried onto the sheet: the edge, its shadow and
// the band outside the sheet show whole where the item stood.
TEST_F(EditScenarioTest, AnItemMovedOffTheSheetEdgeLeavesTheEdgeWhole) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const float top =
        sheet.PageCenterY - PaperToWorld(PageSizes(sheet.PageSize).Height, sheet.PageScale) / 2;
    const float right =
        sheet.PageCenterX + PaperToWorld(PageSizes(sheet.PageSize).Width, sheet.PageScale) / 2;
    // The sheet's outline shown (View > Show Sheet).
    if (!cad->Item("M_ShowSheet")->isChecked()) cad->Item("M_ShowSheet")->trigger();
    ASSERT_NE(DisplayPreferences(1).ShowSheetOutline, 0);
    // A line across the top edge, a text on it and a unit on the right edge.
    cad->mnuDrawTool_Click(kDrawLine);
    MoveAndClick(150, top - 30);
    MoveAndClick(150, top + 30);
    RightClickAt(150, top + 30);
    {
        ScriptedUi ui;
        ui.AnswerInputBox("EDGE");
        cad->mnuDrawTool_Click(kDrawText);
        MoveAndClick(500, top + 3);
    }
    cad->mnuDrawTool_Click(-1000);
    MoveAndClick(right, 400);
    ASSERT_EQ(LineItems.UBound(), 2);
    ASSERT_EQ(TextItems.UBound(), 2);
    ASSERT_EQ(Instruments.UBound(), 3);
    cad->RedrawViews();
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_items_on_the_sheet_edge");

    struct Carry {
        const char* what;
        int16_t kind;
        float pickX, pickY, toX, toY;
    };
    const Carry carries[] = {{"line", kPickedLine, 150, top - 30, 150, 330},
                             {"text", kPickedText, 500, top + 3, 500, 400},
                             {"unit", kPickedInstrument, right - 2, 402, right - 120, 420},
                             {"text back onto the edge", kPickedText, 500, 400, 500, top + 3}};
    cad->EditTool_Click(2);
    for (const Carry& c : carries) {
        SCOPED_TRACE(c.what);
        MoveAndClick(c.pickX, c.pickY);
        ASSERT_NE(ToolStep, 0) << "picked";
        ASSERT_EQ(PickedKind, c.kind);
        ASSERT_EQ(PickedLabelSlot, 0) << "the item, not a label of it";
        MoveTo(c.toX, c.toY, 3);
        ClickAt(c.toX, c.toY);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(StrayPixels(*cad, std::string("plot_scenario_off_the_edge_") + c.what), 0)
            << "the edge and the band outside it whole";
    }
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_items_off_the_sheet_edge");
    EXPECT_NEAR(LineItems(2).Y1, 330, 1.5);
    EXPECT_NEAR(TextItems(2).Y, top + 3, 1.5);
    EXPECT_NEAR(Instruments(3).X, right - 120, 1.5);
}

TEST_F(EditScenarioTest, WheelAndPageKeysZoomAboutThePointerAndArrowsPan) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    cad->EditTool_Click(2);
    const Surface& plan = cad->PlotPicture->surface();
    const auto centreX = [&] { return plan.ScaleLeft() + plan.ScaleWidth() / 2; };
    const auto centreY = [&] { return plan.ScaleTop() + plan.ScaleHeight() / 2; };
    const int16_t level = DrawingSheets(1).ZoomLevel;
    const float width = plan.ScaleWidth();

    // The wheel turned forward and back over a unit, the page keys likewise: each step keeps
    // the point under the pointer where it is on the screen, a few steps in do not drift off it,
    // and the same number of steps back undo them.
    struct Zoom {
        const char* how;
        int forward, back;  // a wheel delta, or a key
        bool wheel;
        float x, y;  // the pointer, off the view's centre
    };
    const Zoom zooms[] = {{"wheel", 120, -120, true, 360, 300},
                          {"page keys", Qt::Key_PageDown, Qt::Key_PageUp, false, 456, 300}};
    for (const Zoom& z : zooms) {
        SCOPED_TRACE(z.how);
        MoveTo(z.x, z.y, 2);
        if (z.wheel)
            SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_before_wheel");
        const double pixelX = plan.WorldToPixelX(z.x), pixelY = plan.WorldToPixelY(z.y);
        ASSERT_GT(std::abs(z.x - centreX()), width / 20) << "the pointer is off the centre";
        for (int step = 1; step <= 3; ++step) {
            if (z.wheel)
                TurnWheel(z.x, z.y, z.forward);
            else
                PressKey(z.forward);
            EXPECT_EQ(DrawingSheets(1).ZoomLevel, level + step);
            EXPECT_NEAR(plan.PixelToWorldX(pixelX), z.x,
                        2 * plan.ScaleWidth() / plan.ClientWidthPixels());
            EXPECT_NEAR(plan.PixelToWorldY(pixelY), z.y,
                        2 * plan.ScaleWidth() / plan.ClientWidthPixels());
        }
        EXPECT_LT(plan.ScaleWidth(), width / 2) << "three steps in";
        if (z.wheel) SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_zoomed_in");
        for (int step = 1; step <= 3; ++step) {
            if (z.wheel)
                TurnWheel(z.x, z.y, z.back);
            else
                PressKey(z.back);
        }
        EXPECT_EQ(DrawingSheets(1).ZoomLevel, level) << "back where it was";
        EXPECT_NEAR(plan.ScaleWidth(), width, 0.01F * width);
    }
    // Which way is in: the wheel forward and PageDown both show the plan larger.
    TurnWheel(360, 300, 120);
    const float wheelWidth = plan.ScaleWidth();
    TurnWheel(360, 300, -120);
    PressKey(Qt::Key_PageDown);
    EXPECT_NEAR(plan.ScaleWidth(), wheelWidth, 0.01F * wheelWidth) << "the same step";
    PressKey(Qt::Key_PageUp);

    // The arrows move the view a quarter of its width or height.
    const struct {
        int key;
        float dx, dy;  // in quarters of the view
    } pans[] = {
        {Qt::Key_Right, 1, 0}, {Qt::Key_Left, -1, 0}, {Qt::Key_Down, 0, 1}, {Qt::Key_Up, 0, -1}};
    for (const auto& p : pans) {
        SCOPED_TRACE(p.key);
        const float x = centreX(), y = centreY();
        const float quarterX = plan.ScaleWidth() / 4, quarterY = plan.ScaleHeight() / 4;
        PressKey(p.key);
        const float pixel = plan.ScaleWidth() / static_cast<float>(plan.ClientWidthPixels());
        EXPECT_NEAR(centreX(), x + p.dx * quarterX, 2 * pixel);
        EXPECT_NEAR(centreY(), y + p.dy * quarterY, 2 * pixel);
    }
    EXPECT_EQ(EditTool, 2) << "the keys keep the tool";
    SaveTestImage(cad->PlotPicture->surface().Image(), "plot_scenario_zoomed_back_and_panned");
}

// The copy tool with the pointer: a line whose far end lies near the edge of the drawing (some
// 999960 feet out) is picked by its near end and its copy put 42 feet to the right, which would
// take the copy's far end beyond the drawing: one message names that end, nothing is added, the
// design is unchanged; a copy within the drawing is made as before.
TEST_F(EditScenarioTest, ACopyThatWouldReachBeyondTheDrawingIsRefusedNamingItsEnd) {
    frmCAD* cad = LoadEditScenario();
    ASSERT_NE(cad, nullptr);
    LineItems(1).X2 = 1.19995e7f;
    DesignModified = 0;
    cad->EditTool_Click(5);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        MoveAndClick(96, 480);
        EXPECT_EQ(PickedKind, kPickedLine);
        MoveTo(400, 480, 4);
        ClickAt(600, 480);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].title, "Copy");
        EXPECT_EQ(
            ui.Prompts()[0].text.rfind("The second point of the copy of the line item 1 (X) (", 0),
            0u)
            << ui.Prompts()[0].text;
        EXPECT_NE(ui.Prompts()[0].text.find("is beyond the drawing"), std::string::npos);
    }
    EXPECT_EQ(LineItems.UBound(), 1);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(ToolStep, 0);
    // Within the drawing the same copy is made.
    LineItems(1).X2 = 216;
    MoveAndClick(96, 480);
    ClickAt(600, 480);
    ASSERT_EQ(LineItems.UBound(), 2);
    EXPECT_NEAR(LineItems(2).X1, 600, 2);
    EXPECT_NEAR(LineItems(2).X2, 720, 2);
    EXPECT_EQ(DesignModified, -1);
}

}  // namespace
