// Every drag, move and stretch outline drawn on a screen picture of a small plan: the outline
// shows where it should, drawing it twice at one place changes nothing, and taking it away
// leaves the picture exactly as it was, pixel for pixel. Each group of outlines is also
// written as one picture of tiles under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/previews/pipe_previews.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/highlight.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/plan_pictures.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr int kPreviewW = 480, kPreviewH = 320;

// Fills the global tables with at least one item of each kind that has an outline. The tests
// repeat many of these coordinates and indexes as literals, so moving an item or changing the
// order here means changing their lists too.
void BuildPreviewPlan() {
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    MoveColor = 0x00C8FF;  // amber
    FONTPIPE = "DejaVu Sans";
    FONTPIPESIZE = 10;
    DrawingSheets(1).ZoomLevel = 5;
    DrawingSheets(1).ZoomScale = 1;
    DrawingSheets(1).PageScale = 0.5f;
    DrawingSheets(1).TBWidth = 4, DrawingSheets(1).TBHeight = 1.15f;
    Layers(1).Color = 0x404040, Layers(1).Display = -1;
    SymbolDefinition& s = BoxUnitSymbol(1, 1);
    SymbolPrimitive& lens = s.Lines(5);
    lens.Flag = -1, lens.Type = kSymbolCircle, lens.Thickness = 1, lens.FillPat = 1;
    lens.StartX = 0, lens.StartY = 10, lens.Radius = 4;
    // A Flag of -1 turns a text slot off, so the symbol shows no texts of its own.
    for (int k = 1; k <= 10; ++k) s.Texts(k).Flag = -1, s.Texts(k).FontSize = 10;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).GraphIndex1 = 1;
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Unit";
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Flag", GripTypes(1).Graphic = "Unit";

    struct Pos {
        int16_t type;
        float x, y, length, radius, spacing;
        int16_t pipes;
    };
    // The order gives the indexes 1 to 6 that the lighting position test pairs with its names. A
    // radius of 4 makes entries 2 and 4 the curved ones, and the other entries have radius 0.
    const Pos positions[] = {
        {kRigPipe, 60, 30, 6, 0, 0, 1},    {kRigPipe, 180, 40, 6, 4, 0, 1},
        {kRigTruss, 60, 70, 6, 0, 8, 1},   {kRigTruss, 180, 95, 6, 4, 8, 1},
        {kRigLadder, 30, 112, 2, 0, 8, 3}, {kRigBoom, 90, 140, 2, 0, 0, 1},
    };
    for (const Pos& p : positions) {
        LightingPosition& r = LightingPositions(NewPlanItemIndex(LightingPositions));
        r.Type = p.type, r.X = p.x, r.Y = p.y, r.Length = p.length, r.Radius = p.radius;
        r.Spaceing = p.spacing, r.NumberPipes = p.pipes, r.Sections = 1, r.Thickness = 1;
        // Set for all six alike, although a straight pipe has no use for an arc from 150 to 210.
        r.AngleStart = 150, r.AngleEnd = 210, r.Height = 3, r.SideArm = 3;
        r.Name = "Pos " + std::to_string(LightingPositions.UBound());
        // Label and symbol places are plan coordinates worked out from the position. Position 1 at
        // 60, 30 gets its label at 40, 34, and the boom at 90, 140 its symbol at 110, 150. The
        // tests start their pointers at these points.
        r.LabelX = p.x - 20, r.LabelY = p.y + 4, r.SymbolX = p.x + 20, r.SymbolY = p.y + 10;
    }
    Instrument& u = Instruments(NewPlanItemIndex(Instruments));
    u.Type = 1, u.X = 60, u.Y = 30, u.HolderNumber = 1, u.Number = "1";

    struct Shape {
        int16_t type;
        float x1, y1, x2, y2;
    };
    // Again the order is the index. The line item test names the shapes in this order, and the
    // polygon must stay seventh because its points are added under "LINE7".
    const Shape shapes[] = {
        {kShapeLine, 120, 120, 170, 132}, {kShapeRectangle, 130, 8, 160, 24},
        {kShapeCircle, 215, 128, 0, 0},   {kShapeEllipse, 20, 150, 0, 0},
        {kShapeArc, 100, 100, 140, 100},  {kShapePicture, 170, 60, 200, 80},
        {kShapePolyline, 0, 0, 0, 0},
    };
    for (const Shape& sh : shapes) {
        LineItem& l = LineItems(NewPlanItemIndex(LineItems));
        l.Type = sh.type, l.X1 = sh.x1, l.Y1 = sh.y1, l.X2 = sh.x2, l.Y2 = sh.y2;
        l.Thickness = 1, l.FillStyle = 1, l.Aspect = 1.5f, l.Radius = 12, l.Radius2 = 12;
        l.lineID = "LINE" + std::to_string(LineItems.UBound());
        // For the line starting at 120, 120 this gives a label at 130, 116, where the line label
        // outline begins.
        l.LabelText = "Wall", l.FontSize = 10, l.LabelX = sh.x1 + 10, l.LabelY = sh.y1 - 4;
    }
    LineItems(2).Orientation = 20;
    // Replaces the radius of 12 from the loop with one that fits the arc's ends. From the centre
    // 120, 110 to the end 100, 100 is 20 across and 10 up, and the root of 500 is 22.36.
    LineItems(5).CenterX = 120, LineItems(5).CenterY = 110, LineItems(5).Radius = 22.36f;
    // In radians, and matching the same ends: the arctangent of 10/20 is 0.4636, and pi less that
    // is 2.6779.
    LineItems(5).AngleStart = 0.4636f, LineItems(5).AngleEnd = 2.6779f;
    // The vertices come out at 80, 140, then 100, 90, then 120, 110, then 110, 130. The second is
    // the one the stretch test drags.
    const float poly[4][2] = {{80, 180 - 40}, {100, 130 - 40}, {120, 150 - 40}, {110, 170 - 40}};
    for (int k = 0; k < 4; ++k) AddPlotPolyPoint("LINE7", k + 1, poly[k][0], poly[k][1], 0);
    LineItems(7).Closed = -1;

    TextItem& t = TextItems(NewPlanItemIndex(TextItems));
    t.TextString = "Stage", t.FontStyle = "DejaVu Sans", t.FontSize = 12, t.X = 140, t.Y = 60;
    t.Rotation = 30;
    Ruler& ru = Rulers(NewPlanItemIndex(Rulers));
    ru.X = 200, ru.Y = 150, ru.Length = 4, ru.Style = 1, ru.Rotation = 15;
    GripItem& g = GripItems(NewPlanItemIndex(GripItems));
    // The label offset of 14 puts the text at 100, 74, where the grip label outline starts. The
    // distro below works the same way: 85 + 14 = 99.
    g.Type = 7, g.Name = "Flag", g.X = 100, g.Y = 60, g.Label = "G1", g.LabelY = 14,
    g.Rotation = 45;
    Distro& d = Distros(NewPlanItemIndex(Distros));
    d.Type = "Rack", d.X = 120, d.Y = 85, d.Label = "Rack 1", d.LabelY = 14, d.Orientation = 30;
    // Three nodes, so the middle one at 40, 55 has a neighbour on both sides for the cable point
    // outline to join.
    Cable& c = Cables(NewPlanItemIndex(Cables));
    const float nodes[3][2] = {{10, 60}, {40, 55}, {70, 62}};
    for (int k = 1; k <= 3; ++k)
        c.Nodes(k).Flag = -1, c.Nodes(k).X = nodes[k - 1][0], c.Nodes(k).Y = nodes[k - 1][1];
    c.LabelText = "C1", c.LabelSize = 10, c.LabelX = 40, c.LabelY = 58;
    SymbolPlacement& sp = SymbolPlacements(NewPlanItemIndex(SymbolPlacements));
    sp.Type = 1, sp.Scale = 1.5f, sp.X = 220, sp.Y = 20, sp.Orientation = 30, sp.Purpose = "0";
}

void DrawPlan(Surface& plan) {
    // Positions go first so that the unit on pipe 1 is painted over it.
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) RedrawItem(plan, 2, i, 0);
    RedrawItem(plan, 1, 1, 0);
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) RedrawItem(plan, 4, i, 0);
    RedrawItem(plan, 5, 1, 0);
    RedrawItem(plan, 7, 1, 0);
    RedrawItem(plan, 9, 1, 0);
    RedrawItem(plan, 3, 1, 0);
    RedrawItem(plan, 12, 1, 0);
    RedrawItem(plan, 6, 1, 0);
}

// One outline: the state its pick leaves, the preview at a point, and how it is taken away.
struct Outline {
    std::string name;
    float x0, y0;  // where the first pointer move is
    std::function<void()> pick;
    // Called once for each pointer move. It has to find and erase its own previous outline,
    // because the caller passes only the new point.
    std::function<void(Surface&, float, float)> preview;
    std::function<void(Surface&, float, float)> takeAway;  // empty: the cancel of the tools
};

// Runs every outline on one plan picture and writes the pictures with the outlines shown.
void RunOutlines(const std::vector<Outline>& outlines, const std::string& gallery) {
    EnsureApplication();
    // The order is fixed: the reset empties the tables, the build fills them, and only then is
    // there something to draw.
    ResetProgramState();
    BuildPreviewPlan();
    auto plan = WhitePlanPicture(kPreviewW, kPreviewH, 240, 160);
    DrawPlan(*plan);
    PictureGallery tiles(kPreviewW, kPreviewH, outlines.size());
    for (const Outline& o : outlines) {
        SCOPED_TRACE(o.name);
        // Taken anew for each outline, before its pick. The plan is not redrawn between outlines,
        // so each must leave the picture clean for the next.
        const QImage before = plan->Image().copy();
        o.pick();
        // Without a point of its own the pointer starts where the pick left the stored point.
        const float x0 = o.x0 == 0 && o.y0 == 0 ? AnchorX : o.x0;
        const float y0 = o.x0 == 0 && o.y0 == 0 ? AnchorY : o.y0;
        // Step 3 tells the preview that nothing is on the plan yet. The first call only draws and
        // sets the step to -1, and from then on each call takes the last outline away before it
        // draws the new one.
        ToolStep = 3;
        // Repeated before each preview, so that no call starts with a line width left over from
        // the one before.
        plan->SetDrawWidth(1);
        o.preview(*plan, x0, y0);
        EXPECT_EQ(ToolStep, -1);
        plan->SetDrawWidth(1);
        o.preview(*plan, x0 + 12, y0 + 8);
        plan->SetDrawWidth(1);
        o.preview(*plan, x0 + 25, y0 + 15);
        const QImage shown = plan->Image().copy();
        // Without this check a preview that drew nothing would pass the two comparisons for equal
        // pictures.
        EXPECT_GT(DifferentPixels(before, shown), 20) << "no outline shown";
        // Drawn twice at the same point: erased and drawn again, the same picture.
        plan->SetDrawWidth(1);
        o.preview(*plan, x0 + 25, y0 + 15);
        EXPECT_EQ(DifferentPixels(shown, plan->Image()), 0);
        tiles.Add(shown, o.name);
        if (o.takeAway) {
            o.takeAway(*plan, x0 + 25, y0 + 15);
        } else {
            // Back at step 3 the preview draws once without erasing first, and that one drawing
            // over the same outline takes it off. The point must therefore be exactly the last
            // one, 25 across and 15 down from the start.
            ToolStep = 3;
            plan->SetDrawWidth(1);
            o.preview(*plan, x0 + 25, y0 + 15);
        }
        EXPECT_EQ(DifferentPixels(before, plan->Image()), 0) << "the outline left pixels behind";
    }
    tiles.Save(gallery);
}

void PickPreviewLine(int32_t index, int sign, int16_t kind = kPickedLine) {
    const LineItem& l = LineItems(index);
    CurrentLineItem = sign * index;
    PickedKind = kind;
    AnchorX = sign > 0 ? l.X1 : l.X2;
    AnchorY = sign > 0 ? l.Y1 : l.Y2;
}

TEST(PreviewPictures, ItemsAndLabelsCarriedByTheMoveTool) {
    // Makes a pick that only stores a point. The inner lambda copies x and y because it runs after
    // this call has returned.
    const auto stored = [](float x, float y) { return [=] { AnchorX = x, AnchorY = y; }; };
    std::vector<Outline> outlines = {
        {"instrument",
         60,
         30,
         [] {
             CurrentInstrument = 1;
             AnchorX = 60, AnchorY = 30;
         },
         DrawInstrumentDragPreview,
         {}},
        {"instrument label", 60, 50, [] {},
         [](Surface& p, float x, float y) { DrawTextDragPreview(p, "Unit 12", 9, x, y, 30); },
         [](Surface& p, float x, float y) {
             // Text previews are ended by step 0 and an empty text. The rotation passed here is 0
             // while the outline was drawn at 30, so the erasing can't depend on these arguments.
             ToolStep = 0;
             DrawTextDragPreview(p, "", 9, x, y, 0);
         }},
        {"distro",
         120,
         85,
         [] { CurrentLibrarySymbol = 1; },
         [](Surface& p, float x, float y) { DrawSymbolPlacePreview(p, 30, x, y); },
         {}},
        {"grip item",
         100,
         60,
         [] { CurrentLibrarySymbol = 1; },
         [](Surface& p, float x, float y) { DrawSymbolPlacePreview(p, 45, x, y); },
         {}},
        {"placed symbol",
         220,
         20,
         [] { CurrentLibrarySymbol = 1, CurrentSymbolPlacement = 1; },
         [](Surface& p, float x, float y) { DrawSymbolDragPreview(p, 30, x, y); },
         {}},
        {"text item",
         140,
         60,
         [] {
             CurrentTextItem = 1;
             AnchorX = 140, AnchorY = 60;
         },
         DrawTextItemDragPreview,
         {}},
        {"ruler",
         200,
         150,
         [] {
             CurrentRuler = 1;
             AnchorX = 200, AnchorY = 150;
         },
         DrawRulerDragPreview,
         {}},
        {"line label",
         130,
         116,
         [] {
             CurrentLineItem = 1;
             AnchorX = 130, AnchorY = 116;
         },
         DrawLineLabelDragPreview,
         {}},
        {"grip label", 100, 74, [] { CurrentGripItem = 1; }, DrawGripLabelDragPreview, {}},
        {"distro label", 120, 99, [] { PickedDistro = 1; }, DrawDistroLabelDragPreview, {}},
        {"cable label", 40, 58, [] { CurrentCable = 1; }, DrawCableLabelDragPreview, {}},
        {"title block",
         10,
         10,
         stored(10, 10),
         [](Surface& p, float x, float y) { DrawTitleBlockDragPreview(p, 1, x, y); },
         {}},
        {"cable point",
         40,
         55,
         [] {},
         [](Surface& p, float x, float y) {
             // The two points are the cable's first and third nodes. The band runs from the
             // dragged middle node to both of them.
             DrawVertexRubberBand(p, x, y, BandPoint{10, 60}, BandPoint{70, 62});
         },
         {}},
    };
    RunOutlines(outlines, "PreviewPictures_ItemsAndLabels");
}

// Moves each of the six positions by its own place, then the boom by its symbol and a position by
// its label.
TEST(PreviewPictures, LightingPositionsAndTheirLabels) {
    std::vector<Outline> outlines;
    const char* names[] = {"pipe", "curved pipe", "truss", "curved truss", "ladder", "boom"};
    for (int32_t i = 1; i <= 6; ++i) {
        // The x and y values repeat the positions table of the plan, entry by entry.
        const float x = i == 2 ? 180.0f : i == 4 ? 180.0f : i == 5 ? 30.0f : i == 6 ? 90.0f : 60.0f;
        const float y[] = {30, 40, 70, 95, 112, 140};
        outlines.push_back({names[i - 1],
                            x,
                            y[i - 1],
                            [=] {
                                // Runs later, inside RunOutlines, when the loop variables are
                                // gone. The copying capture keeps the index, x and the whole y
                                // array for it.
                                CurrentLightingPosition = i;
                                AnchorX = x, AnchorY = y[i - 1];
                            },
                            DrawPipeDragPreview,
                            {}});
    }
    outlines.push_back({"boom by its symbol",
                        110,
                        150,
                        [] {
                            // A negative index means the position was picked by its symbol: -6 is
                            // the boom, held at 110, 150 instead of 90, 140.
                            CurrentLightingPosition = -6;
                            AnchorX = 110, AnchorY = 150;
                        },
                        DrawPipeDragPreview,
                        {}});
    outlines.push_back({"position label",
                        40,
                        34,
                        [] {
                            CurrentLightingPosition = 1;
                            // The turn is set in the pick, after the plan was drawn, so the label
                            // on the plan stays as it was and only the preview can see the 20
                            // degrees. This outline is last in the list, so no other one meets the
                            // changed position.
                            LightingPositions(1).RotateLabel = -1;
                            LightingPositions(1).Orientation = 20;
                            AnchorX = 40, AnchorY = 34;
                        },
                        DrawPipeLabelDragPreview,
                        {}});
    RunOutlines(outlines, "PreviewPictures_LightingPositions");
}

TEST(PreviewPictures, LineItemsMovedAndStretched) {
    std::vector<Outline> outlines;
    const char* names[] = {"line", "rectangle", "circle", "ellipse", "arc", "image", "polygon"};
    const auto moved = [](Surface& p, float x, float y) { DrawLineMovePreview(p, x, y); };
    // The erase functions take no point, so they must remember where the last outline was. The
    // wrapper drops the coordinates to fit the takeAway signature.
    const auto moveAway = [](Surface& p, float, float) { EraseLineMovePreview(p); };
    const auto stretched = [](Surface& p, float x, float y) { DrawLineStretchPreview(p, x, y); };
    const auto stretchAway = [](Surface& p, float, float) { EraseLineStretchPreview(p); };
    for (int32_t i = 1; i <= 7; ++i) {
        // Each shape is moved twice, once by each end, which makes fourteen outlines from the
        // seven shapes.
        for (int sign : {1, -1}) {
            // A polygon is carried by its first vertex, wherever the pointer took it.
            const float x0 = i == 7 ? 80.0f : 0.0f, y0 = i == 7 ? 100.0f : 0.0f;
            outlines.push_back({std::string("move ") + names[i - 1] + (sign < 0 ? " (-)" : ""), x0,
                                y0, [=] { PickPreviewLine(i, sign); }, moved, moveAway});
        }
    }
    for (int32_t i = 1; i <= 6; ++i) {
        // The arc is bent by a point on it, not by one of its ends.
        const float x0 = i == 5 ? 120.0f : 0.0f, y0 = i == 5 ? 88.0f : 0.0f;
        // The line is stretched by its second end and the other shapes by their first, so both
        // signs of the index are used.
        outlines.push_back({std::string("stretch ") + names[i - 1], x0, y0,
                            [=] { PickPreviewLine(i, i == 1 ? -1 : 1); }, stretched, stretchAway});
    }
    outlines.push_back({"stretch polygon vertex", 100, 90,
                        [] {
                            // The polygon's own X1, Y1 are 0, 0, so the anchor stored here is no
                            // use as a start. The outline gives the vertex's place, 100, 90,
                            // itself.
                            PickPreviewLine(7, 1, kPickedVertex);
                            // Point 2 is the second vertex added for "LINE7". This index holds
                            // only while the polygon's points are the first ones added to the
                            // table.
                            PickedPolyPoint = PolylinePoints(2);
                        },
                        stretched, stretchAway});
    RunOutlines(outlines, "PreviewPictures_LineItems");
}

}  // namespace
