// The move tool's put-downs on a screen picture: after the pointer dragged an item's outline
// and the click put it down, the plan shows exactly what a fresh drawing of the changed design
// shows, pixel for pixel: the old place erased, the new place drawn, no outline left behind.
// The plan after every move is written under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/pipe_previews.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/plan_pictures.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// The picture shows 240 by 160 plan units, so one plan unit is two pixels each way.
constexpr int kMoveW = 480, kMoveH = 320;

// Fills the global tables with one pipe, two units, one distro and one placed symbol. It relies on
// the tables having just been reset, because the moves below address the items by index: unit 1
// hangs on the pipe and unit 2 stands on the floor.
void BuildMovePlan() {
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    MoveColor = 0x00C8FF;
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 9;
    DrawingSheets(1).ZoomLevel = 5;
    DrawingSheets(1).ZoomScale = 1;
    DrawingSheets(1).PageScale = 0.5f;
    Layers(1).Color = 0x404040, Layers(1).Display = -1;
    SymbolDefinition& s = BoxUnitSymbol(1, 1);
    for (int k = 1; k <= 10; ++k) {
        s.Texts(k).Flag = k == 1 ? 0 : -1;  // only the unit number shows
        s.Texts(k).FontSize = 9, s.Texts(k).FontStyle = "DejaVu Sans";
        s.Texts(k).X = 0, s.Texts(k).Y = 12;
    }
    // Must follow the loop, which has just set slot 10 to -1. The placed symbol shows its text
    // "Desk" through this slot.
    s.Texts(10).Flag = 0;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(1).Type = "Ellipsoidal";
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Unit";

    LightingPosition& pipe = NewPlanItem(LightingPositions);
    pipe.Type = kRigPipe, pipe.X = 60, pipe.Y = 30, pipe.Length = 6, pipe.Thickness = 1;
    pipe.Name = "1st Electric", pipe.LabelX = 20, pipe.LabelY = 22;
    Instrument& hung = NewPlanItem(Instruments);
    hung.Type = 1, hung.X = 60, hung.Y = 30, hung.FocusX = 60, hung.FocusY = 30;
    // The holder is the pipe's index. It ties the unit to the pipe, so moving the position has a
    // hung unit to carry along.
    hung.HolderNumber = 1, hung.Number = "7";
    hung.Labels(1).X = 0, hung.Labels(1).Y = 12;
    Instrument& floor = NewPlanItem(Instruments);
    floor.Type = 1, floor.X = 40, floor.Y = 110, floor.FocusX = 40, floor.FocusY = 110;
    floor.Number = "12";
    floor.Labels(1).X = 0, floor.Labels(1).Y = 12;
    Distro& d = NewPlanItem(Distros);
    d.Type = "Rack", d.X = 150, d.Y = 40, d.Label = "Rack 1", d.LabelY = 14;
    SymbolPlacement& sp = NewPlanItem(SymbolPlacements);
    sp.Type = 1, sp.Scale = 1, sp.X = 180, sp.Y = 110, sp.Purpose = "0";
    sp.Texts(10).String = "Desk";
    sp.Texts(10).X = 0, sp.Texts(10).Y = 12;
    sp.Texts(10).FontSize = 9, sp.Texts(10).FontStyle = "DejaVu Sans";
}

std::unique_ptr<QImageSurface> NewMovePlan() {
    return WhitePlanPicture(kMoveW, kMoveH, 240, 160);
}

// A fresh drawing of the whole design.
void DrawDesign(Surface& plan) {
    // The pipe comes before the units because unit 1 sits on it at 60, 30. The order matters to
    // the test: overlapping items drawn in another order give other pixels.
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) RedrawItem(plan, 2, i, 0);
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) RedrawItem(plan, 1, i, 0);
    for (int32_t i = 1; i <= Distros.UBound(); ++i) RedrawItem(plan, 3, i, 0);
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) RedrawItem(plan, 6, i, 0);
}

struct PutDownMove {
    std::string name;
    float x0, y0;  // where the pointer starts
    // Leaves the globals as a click on the item would: the picked kind, the current index, the
    // stored point and the tool step.
    std::function<void()> pick;
    std::function<void(Surface&, float, float)> drag;
    // Gets no surface, so the put-down has to reach the plan through the picture registered with
    // SetPlanPicture.
    std::function<void(float, float)> putDown;
};

// Runs all the moves one after another on the same plan, without redrawing it in between. Each is
// compared with a new drawing made from the tables as they are after that put-down, so pixels left
// by one move also fail the moves after it.
TEST(MovePutDownPictures, EveryPutDownLeavesThePlanAsAFreshDrawingOfTheDesign) {
    EnsureApplication();
    ResetProgramState();
    BuildMovePlan();
    ScriptedUi ui;  // no question is expected
    auto plan = NewMovePlan();
    // Only a raw pointer is registered and the local variable keeps ownership, so the previous
    // picture must go back before the test ends.
    Surface* previous = SetPlanPicture(plan.get());
    DrawDesign(*plan);
    // copy() takes the pixels themselves, so later drawing on the plan doesn't change this
    // picture.
    const QImage start = plan->Image().copy();

    const auto at = [](float x, float y) { AnchorX = x, AnchorY = y, ToolStep = 3; };
    const std::vector<PutDownMove> moves = {
        {"instrument", 40, 110,
         [&] {
             PickedKind = kPickedInstrument, CurrentInstrument = 2, PickedLabelSlot = 0;
             at(40, 110);
         },
         DrawInstrumentDragPreview, [](float x, float y) { PutDownInstrument(0, x, y); }},
        {"instrument label", 0, 0,
         [&] {
             // The label goes through the same put-down function as the unit. PickedLabelSlot
             // tells them apart: 0 for the unit itself, 1 for its first label.
             PickedKind = kPickedInstrument, CurrentInstrument = 2, PickedLabelSlot = 1;
             PickedLabelText = "12";
             // Read when the move runs, not when the list is built, because the move before it has
             // already shifted the unit. A fixed 40, 122 would miss the label.
             at(Instruments(2).X, Instruments(2).Y + 12);
         },
         [](Surface& p, float x, float y) { DrawTextDragPreview(p, "12", 9, x, y, 0); },
         [](float x, float y) { PutDownInstrument(0, x, y); }},
        {"lighting position with its unit", 60, 30,
         [&] {
             PickedKind = kPickedPosition, CurrentLightingPosition = 1;
             at(60, 30);
         },
         DrawPipeDragPreview, [](float x, float y) { PutDownPosition(0, x, y); }},
        {"lighting-position label", 0, 0,
         [&] {
             PickedKind = kPickedPositionLabel, CurrentLightingPosition = 1;
             // A position's label is stored as a place on the plan, so it is used as it stands.
             // The distro's label is an offset and needs the distro's own place added.
             at(LightingPositions(1).LabelX, LightingPositions(1).LabelY);
         },
         DrawPipeLabelDragPreview, [](float x, float y) { PutDownPositionLabel(x, y); }},
        {"distro", 150, 40,
         [&] {
             PickedKind = kPickedDistro, PickedDistro = CurrentDistro = 1;
             CurrentLibrarySymbol = 1;
             at(150, 40);
         },
         [](Surface& p, float x, float y) { DrawSymbolPlacePreview(p, 0, x, y); },
         [](float x, float y) { PutDownDistro(0, x, y); }},
        {"distro label", 0, 0,
         [&] {
             PickedKind = kPickedDistroLabel, PickedDistro = 1;
             at(Distros(1).X + Distros(1).LabelX, Distros(1).Y + Distros(1).LabelY);
         },
         DrawDistroLabelDragPreview, [](float x, float y) { PutDownDistroLabel(x, y); }},
        {"placed symbol", 180, 110,
         [&] {
             PickedKind = kPickedSymbol, CurrentSymbolPlacement = 1, CurrentLibrarySymbol = 1;
             at(180, 110);
         },
         [](Surface& p, float x, float y) { DrawSymbolDragPreview(p, 0, x, y); },
         [](float x, float y) { PutDownSymbol(0, x, y); }},
        {"symbol text slot", 0, 0,
         [&] {
             PickedKind = kPickedSymbolText, CurrentSymbolPlacement = 1, PickedLabelSlot = 10;
             at(SymbolPlacements(1).X, SymbolPlacements(1).Y + 12);
         },
         [](Surface& p, float x, float y) { DrawTextDragPreview(p, "Desk", 9, x, y, 0); },
         [](float x, float y) { PutDownSymbolText(x, y); }},
    };
    PictureGallery tiles(kMoveW, kMoveH, moves.size());
    for (const PutDownMove& m : moves) {
        SCOPED_TRACE(m.name);
        m.pick();
        // A start of 0, 0 means the row has no point of its own, and the point stored by its pick
        // is used.
        const float x0 = m.x0 == 0 && m.y0 == 0 ? AnchorX : m.x0;
        const float y0 = m.x0 == 0 && m.y0 == 0 ? AnchorY : m.y0;
        // For the distro the outline is drawn at 150, 40, then 158, 46, then 164, 50, and the drop
        // is at 167, 52. The put-down therefore has to erase the outline where it was last drawn,
        // not where the click lands.
        m.drag(*plan, x0, y0);
        m.drag(*plan, x0 + 8, y0 + 6);
        m.drag(*plan, x0 + 14, y0 + 10);
        // The click lands beside the pointer's last place (a typed offset or a snap does so).
        m.putDown(x0 + 17, y0 + 12);
        EXPECT_EQ(ToolStep, 0);
        // Built after the put-down, so it shows the tables as the move left them.
        auto fresh = NewMovePlan();
        DrawDesign(*fresh);
        EXPECT_EQ(DifferentPixels(plan->Image(), fresh->Image()), 0)
            << "the plan after the put-down differs from a fresh drawing";
        tiles.Add(plan->Image(), m.name);
    }
    EXPECT_GT(DifferentPixels(start, plan->Image()), 100);  // the items did move
    tiles.Save("MovePutDownPictures_EveryKind");
    SetPlanPicture(previous);
}

}  // namespace
