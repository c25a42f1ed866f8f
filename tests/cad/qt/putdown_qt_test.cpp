// The PutDownStep tool's put-downs on a screen picture: after an item is picked, dragged with its
// outline and put down, the picture is exactly the one a fresh drawing of the plot gives, pixel
// for pixel: the item stands at its new place, nothing of it stays at the old one and no outline
// is left. The pictures after each put-down are written as one picture of tiles.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/ui/scripted_ui.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/plan_pictures.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Sets up a small plot in the global tables and plays each case through one cycle: pick, four
// outline draws, put-down, then comparison with a second picture drawn from the changed tables.
// BuildPutDownPlot fills the tables, DrawPlot draws from them, and a PutDownStep holds the calls
// of one case. The picks reach items by table index, so they depend on the order in which the
// builder adds them. Plan picture, anchor and tool state are global as well, so each pass resets
// and rebuilds before it picks.
constexpr int kPutW = 480, kPutH = 320;

// Expects empty tables. The fixed indices below, such as LineItems(4) for the arc, and the ids
// "LINE1" to "LINE6" hold only when nothing was added before.
void BuildPutDownPlot() {
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    MoveColor = 0x00C8FF;
    Layers(1).Color = 0x404040, Layers(1).Display = -1;
    SymbolLibrary.ReDim(0, 1);
    SymbolDefinition& s = SymbolLibrary(1);
    s.Name = "Flag";
    s.MinX = -6, s.MaxX = 6, s.MinY = -6, s.MaxY = 6;
    SymbolPrimitive& p = s.Lines(1);
    p.Flag = -1, p.Type = kSymbolCircle, p.Thickness = 1, p.FillPat = 1, p.Radius = 6;
    for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1, s.Texts(k).FontSize = 10;
    GripTypes.ReDim(0, 1);
    // The grip type finds its symbol by name, so Graphic has to match the Name of
    // SymbolLibrary(1). The cable's Type and CableLibTypes(1).Name below are paired the same way.
    GripTypes(1).Name = "Flag", GripTypes(1).Graphic = "Flag";

    struct Shape {
        int16_t type;
        float x1, y1, x2, y2;
    };
    const Shape shapes[] = {
        {kShapeLine, 20, 20, 60, 30},   {kShapeRectangle, 20, 50, 50, 66},
        {kShapeEllipse, 30, 100, 0, 0}, {kShapeArc, 20, 140, 60, 140},
        {kShapePolyline, 0, 0, 0, 0},   {kShapeCircle, 100, 20, 0, 0},
    };
    for (const Shape& sh : shapes) {
        LineItem& l = NewPlanItem(LineItems);
        l.Type = sh.type, l.X1 = sh.x1, l.Y1 = sh.y1, l.X2 = sh.x2, l.Y2 = sh.y2;
        l.Thickness = 1, l.FillStyle = 1, l.Aspect = 0.5f, l.Radius = 10, l.Radius2 = 10;
        // The id comes from the index just added: the fifth shape, the polyline, gets "LINE5", the
        // id its points are stored under below.
        l.lineID = "LINE" + std::to_string(LineItems.UBound());
        l.LabelText = "Wall", l.FontSize = 10, l.LabelX = sh.x1 + 10, l.LabelY = sh.y1 - 4;
    }
    LineItems(2).Orientation = 20;
    // The arc's ends (20, 140) and (60, 140) lie 20 to either side of the centre and 10 above it.
    // That gives the radius sqrt(400 + 100) = 22.36 and the angles atan(10 / 20) = 0.4636 and pi -
    // 0.4636 = 2.6779 radians. These values have to change together.
    LineItems(4).CenterX = 40, LineItems(4).CenterY = 150, LineItems(4).Radius = 22.36f;
    LineItems(4).AngleStart = 0.4636f, LineItems(4).AngleEnd = 2.6779f;
    const float poly[3][2] = {{90, 60}, {110, 50}, {120, 75}};
    for (int k = 0; k < 3; ++k) AddPlotPolyPoint("LINE5", k + 1, poly[k][0], poly[k][1], 0);
    // Replaces the zeros of the shape list with the first and last polyline points;
    // PickPutDownLine takes X1, Y1 as the anchor of the drag.
    LineItems(5).X1 = 90, LineItems(5).Y1 = 60, LineItems(5).X2 = 120, LineItems(5).Y2 = 75;

    TextItem& t = NewPlanItem(TextItems);
    t.TextString = "Stage", t.FontStyle = "DejaVu Sans", t.FontSize = 12, t.X = 150, t.Y = 100;
    t.Rotation = 30;
    Ruler& ru = NewPlanItem(Rulers);
    ru.X = 200, ru.Y = 140, ru.Length = 3, ru.Style = 2, ru.Rotation = 15, ru.FontSize = 8;
    ru.FontStyle = "DejaVu Sans";
    GripItem& g = NewPlanItem(GripItems);
    g.Type = 7, g.Name = "Flag", g.X = 200, g.Y = 30, g.Label = "G1", g.LabelY = 14;
    Cable& c = NewPlanItem(Cables);
    const float nodes[3][2] = {{150, 130}, {170, 120}, {190, 128}};
    for (int k = 1; k <= 3; ++k)
        c.Nodes(k).Flag = -1, c.Nodes(k).X = nodes[k - 1][0], c.Nodes(k).Y = nodes[k - 1][1];
    c.LabelText = "C1", c.LabelSize = 10, c.LabelX = 170, c.LabelY = 140;
    c.Type = "Multi";
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "Multi", CableLibTypes(1).Length = 100;
}

// Draws lines in index order, then the single items. An item added to BuildPutDownPlot needs a
// call here too, or the first and the fresh picture both lack it.
void DrawPlot(Surface& plan) {
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) RedrawItem(plan, 4, i, 0);
    RedrawItem(plan, 5, 1, 0);
    RedrawItem(plan, 7, 1, 0);
    RedrawItem(plan, 9, 1, 0);
    RedrawItem(plan, 12, 1, 0);
}

// 480 x 320 pixels show 240 x 160 plot units, so one unit is two pixels.
std::unique_ptr<QImageSurface> NewPutDownPlan() {
    return WhitePlanPicture(kPutW, kPutH, 240, 160);
}

struct PutDownStep {
    std::string name;
    std::function<void()> pick;  // the state the PutDownStep tool's pick leaves
    std::function<void(Surface&, float, float)> drag;  // the outline pointer tracking draws
    std::function<void(float, float)> putDown;
    float x, y;  // where it is put down
};

void PickPutDownLine(int32_t index, int16_t kind = kPickedLine) {
    CurrentLineItem = index;
    PickedKind = kind;
    AnchorX = kind == kPickedLine ? LineItems(index).X1 : LineItems(index).LabelX;
    AnchorY = kind == kPickedLine ? LineItems(index).Y1 : LineItems(index).LabelY;
}

TEST(PutDownPictures, EveryPutDownLeavesThePictureOfAFreshDrawing) {
    EnsureApplication();
    // The inner lambda copies the index, because it runs long after the outer call has returned.
    const auto line = [](int32_t i) { return [i] { PickPutDownLine(i); }; };
    const auto lineDown = [](float x, float y) { PutDownLine(0, x, y); };
    const std::vector<PutDownStep> moves = {
        {"line", line(1), DrawLineMovePreview, lineDown, 40, 80},
        {"turned rectangle", line(2), DrawLineMovePreview, lineDown, 150, 40},
        {"ellipse", line(3), DrawLineMovePreview, lineDown, 90, 110},
        {"arc", line(4), DrawLineMovePreview, lineDown, 80, 135},
        {"polyline", line(5), DrawLineMovePreview, lineDown, 60, 60},
        {"circle", line(6), DrawLineMovePreview, lineDown, 130, 140},
        {"line label", [] { PickPutDownLine(1, kPickedLineLabel); }, DrawLineLabelDragPreview,
         [](float x, float y) { PutDownLine(0, x, y); }, 70, 10},
        {"text",
         [] { CurrentTextItem = 1, PickedKind = kPickedText, AnchorX = 150, AnchorY = 100; },
         DrawTextItemDragPreview, [](float x, float y) { PutDownText(0, x, y); }, 120, 120},
        {"ruler", [] { CurrentRuler = 1, PickedKind = kPickedRuler, AnchorX = 200, AnchorY = 140; },
         DrawRulerDragPreview, [](float x, float y) { PutDownRuler(0, x, y); }, 210, 90},
        {"grip", [] { CurrentGripItem = 1, CurrentLibrarySymbol = 1, PickedKind = kPickedGrip; },
         [](Surface& p, float x, float y) { DrawSymbolPlacePreview(p, 0, x, y); },
         [](float x, float y) { PutDownGrip(0, x, y); }, 170, 70},
        {"grip label", [] { CurrentGripItem = 1, PickedKind = kPickedGripLabel; },
         DrawGripLabelDragPreview, PutDownGripLabel, 225, 60},
        {"cable label", [] { CurrentCable = 1, PickedKind = kPickedCableLabel; },
         DrawCableLabelDragPreview, PutDownCableLabel, 150, 150},
        {"cable point",
         [] { CurrentCable = 1, CurrentCableNode = 2, PickedKind = kPickedCableNode; },
         [](Surface& p, float x, float y) {
             // The fixed ends of the band are cable nodes 1 and 3, the neighbours of the picked
             // node 2. They repeat the coordinates in BuildPutDownPlot and have to follow them.
             DrawVertexRubberBand(p, x, y, BandPoint{150, 130}, BandPoint{190, 128});
         },
         PutDownCableNode, 175, 100},
    };
    PictureGallery tiles(kPutW, kPutH, moves.size());
    for (const PutDownStep& m : moves) {
        SCOPED_TRACE(m.name);
        // A put-down changes the tables, so each case starts again from the same plot; otherwise
        // the coordinates written into the later cases could be out of step.
        ResetProgramState();
        BuildPutDownPlot();
        ScriptedUserInterface ui;  // no question is asked
        ScopedUserInterface scoped(ui);
        auto plan = NewPutDownPlan();
        SetPlanPicture(plan.get());
        DrawPlot(*plan);
        // A deep copy, since the drag and the put-down go on drawing in the same picture.
        const QImage before = plan->Image().copy();
        EditTool = 2;
        m.pick();
        ToolStep = 3;
        // The path ends exactly on the put-down point. For the target (40, 80), x runs 10, 20, 30,
        // 40 and y runs 60, 66.7, 73.3, 80.
        const float x0 = m.x - 30, y0 = m.y - 20;
        for (int k = 0; k <= 3; ++k) {
            // Gives each outline the same pen width, whatever the drawing before it left set.
            plan->SetDrawWidth(1);
            m.drag(*plan, x0 + 10 * k, y0 + 20 * k / 3.0f);
        }
        m.putDown(m.x, m.y);
        EXPECT_EQ(ToolStep, 0);
        EXPECT_TRUE(ui.Prompts().empty());
        const QImage after = plan->Image().copy();
        // Without this check a put-down that did nothing but take its outline away would pass, as
        // the fresh drawing would then show the item unmoved too.
        EXPECT_GT(DifferentPixels(before, after), 20) << "nothing moved";

        auto fresh = NewPutDownPlan();
        // The fresh picture is drawn from the tables as the put-down left them, so the comparison
        // covers the stored position as well as the screen.
        SetPlanPicture(fresh.get());
        DrawPlot(*fresh);
        EXPECT_EQ(DifferentPixels(after, fresh->Image()), 0) << "stray pixels left by the put-down";
        // Both pictures are destroyed at the end of this pass, so the global pointer must let go
        // of them first.
        SetPlanPicture(nullptr);

        tiles.Add(after, m.name);
    }
    tiles.Save("move_put_downs");
}

}  // namespace
