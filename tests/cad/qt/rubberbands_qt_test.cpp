// Every rubber band and turned outline on a screen picture: drawn over a busy plan it shows,
// drawing it once more at the same point changes nothing, and taking it away leaves the
// picture exactly as it was, pixel for pixel. The bands are also written as one picture of
// tiles under build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/previews/rubberbands.h"
#include "cad/tools/pointertracking.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/plan_fixture.h"
#include "testing/plan_pictures.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Drives the preview functions directly with fixed pointer positions, and PlotMouseMove with the
// move and copy tools, comparing pictures before, during and after. RunBands does the shared work
// for two lists of Band entries; the last test has its own loop because it goes through pointer
// tracking. ToolStep steers it all: a positive step makes the next preview draw without erasing,
// and the preview then sets it to -1, after which each call erases the old figure before drawing
// the new one. The design's items live only in the tables; the picture holds just the ink of
// PaintBusyPlan.
constexpr int kBandW = 400, kBandH = 300;

// The tests name these items by index and repeat their positions as pivots, so order and
// coordinates here are part of the tests. In LineItems the arc is 1 and the polyline 2.
void BuildBandDesign() {
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    MoveColor = 0x00C8FF;
    Layers(1).Display = -1;
    DrawingSheets(1).MeasX = 0, DrawingSheets(1).MeasY = 0, DrawingSheets(1).GridSpacing = 12;
    BoxUnitSymbol(1, 1);
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).GraphIndex1 = 1;
    Instrument& u = Instruments(NewPlanItemIndex(Instruments));
    u.Type = 1, u.X = 60, u.Y = 60, u.Orientation = 20;
    LightingPosition& pipe = LightingPositions(NewPlanItemIndex(LightingPositions));
    pipe.Type = kRigPipe, pipe.X = 100, pipe.Y = 40, pipe.Length = 6, pipe.Thickness = 1;
    pipe.Sections = 1, pipe.Orientation = 10;
    TextItem& t = TextItems(NewPlanItemIndex(TextItems));
    t.TextString = "Stage", t.FontSize = 12, t.X = 140, t.Y = 100, t.Rotation = 0;
    Ruler& ru = Rulers(NewPlanItemIndex(Rulers));
    ru.X = 150, ru.Y = 130, ru.Length = 4, ru.Style = 2;
    SymbolPlacement& sp = SymbolPlacements(NewPlanItemIndex(SymbolPlacements));
    sp.Type = 1, sp.Scale = 1.5f, sp.X = 40, sp.Y = 120, sp.Orientation = 30;
    LineItem& arc = LineItems(NewPlanItemIndex(LineItems));
    arc.Type = 11, arc.Radius = 20, arc.AngleStart = 0.4f, arc.AngleEnd = 2.5f;
    arc.CenterX = 100, arc.CenterY = 110;
    LineItem& poly = LineItems(NewPlanItemIndex(LineItems));
    // The id ties the line to the points added below, and X1, Y1 equals the first of them, (30,
    // 30), which the tests use as pivot and as pick point.
    poly.Type = 17, poly.lineID = "POLY", poly.Closed = -1, poly.X1 = 30, poly.Y1 = 30;
    const float pts[4][2] = {{30, 30}, {50, 20}, {60, 40}, {40, 50}};
    for (int k = 0; k < 4; ++k) AddPlotPolyPoint("POLY", k + 1, pts[k][0], pts[k][1], 0);
}

// A plan full of ink for the XOR pen to cross: a grid, filled boxes and circles.
void PaintBusyPlan(Surface& plan) {
    // Pen mode, style and width are set first so that the ink does not depend on what the surface
    // was last used for.
    plan.SetDrawMode(Surface::vbCopyPen);
    plan.SetDrawStyle(Surface::vbSolid);
    plan.SetDrawWidth(1);
    plan.SetForeColor(0xC0C0C0);
    for (int x = 0; x <= 200; x += 12) plan.Line(x, 0, x, 150);
    for (int y = 0; y <= 150; y += 12) plan.Line(0, y, 200, y);
    plan.SetFillStyle(Surface::vbFSSolid);
    plan.SetFillColor(0x40A0FF);
    plan.SetForeColor(0x202020);
    plan.Line(20, 70, 70, 100, {}, LineBox::B);
    plan.SetFillColor(0x80FF80);
    plan.Circle(130, 50, 18);
    // Ends the filled shapes; the surface is handed to the previews with a transparent fill.
    plan.SetFillStyle(Surface::vbFSTransparent);
    plan.SetForeColor(0x0000A0);
    plan.Line(10, 140, 190, 10);
}

// One band: what the tool left before the first move, and one move's preview. `start` is the
// angle an angle-driven preview first draws at.
struct Band {
    std::string name;
    // Runs after the anchor is set to (100, 75) and before the first preview, so it may choose the
    // current item or override the anchor.
    std::function<void()> setUp;
    std::function<void(Surface&, float, float, int16_t start)> preview;
};

// All bands of a list share one picture. Each is compared with the copy taken just before it, so
// pixels left by one band fail that band and not the next.
void RunBands(const std::vector<Band>& bands, const std::string& gallery) {
    EnsureApplication();
    ResetProgramState();
    BuildBandDesign();
    auto plan = WhitePlanPicture(kBandW, kBandH, 200, 150);
    PaintBusyPlan(*plan);
    PictureGallery tiles(kBandW, kBandH, bands.size());
    for (const Band& b : bands) {
        SCOPED_TRACE(b.name);
        const QImage before = plan->Image().copy();
        // Set again for each band, because a preview may move the anchor and the next band must
        // not inherit that.
        AnchorX = 100, AnchorY = 75;
        b.setUp();
        // Taken after setUp, so that this is the anchor the band really starts from.
        const float ax = AnchorX, ay = AnchorY;
        // Marks that no figure is on the picture yet, so the first preview has nothing to erase.
        ToolStep = 2;
        b.preview(*plan, 150, 40, 0);
        // The two moves that follow rely on -1 to take the previous figure away. Seen from the
        // anchor (100, 75), the three points lie up to the right, down to the left and down to the
        // right, so a band has to flip sides on the way.
        ASSERT_EQ(ToolStep, -1);
        b.preview(*plan, 60, 120, 0);
        b.preview(*plan, 170, 110, 0);
        const QImage shown = plan->Image().copy();
        // A preview that draws nothing would pass both equality checks, so some ink is demanded
        // here.
        EXPECT_GT(DifferentPixels(before, shown), 10) << "no band shown";
        // The same point again: erased and drawn again, the same picture.
        b.preview(*plan, 170, 110, 0);
        EXPECT_EQ(DifferentPixels(shown, plan->Image()), 0);
        tiles.Add(shown, b.name);
        // Taken away: the kept figure drawn once more (what the finishing code does).
        AnchorX = b.name == "legend frame" ? AnchorX : ax;
        // The legend frame keeps the anchor its own preview left, while the others go back to the
        // saved one. The choice hangs on the band's name, so the text here and in the list must
        // stay the same.
        AnchorY = b.name == "legend frame" ? AnchorY : ay;
        // At -1 the call would erase the figure and draw it again, leaving it on show. With a
        // positive step it is drawn just once, and a second XOR pass over the same pixels brings
        // back what was under them.
        ToolStep = 2;
        // An angle-driven preview first draws at the start angle, so it needs the angle last
        // shown; 0 would put a second outline beside the first.
        b.preview(*plan, 170, 110, RotatePreviewAngle);
        EXPECT_EQ(DifferentPixels(before, plan->Image()), 0) << "the band left pixels behind";
    }
    tiles.Save(gallery);
}

TEST(RubberBandPictures, DrawToolBandsRestoreThePlan) {
    const auto none = [] {};
    std::vector<Band> bands = {
        {"line", none, [](Surface& p, float x, float y, int16_t) { DrawLineRubberBand(p, x, y); }},
        {"box", none, [](Surface& p, float x, float y, int16_t) { DrawBoxRubberBand(p, x, y); }},
        {"image frame", none,
         [](Surface& p, float x, float y, int16_t) { DrawAspectBoxRubberBand(p, x, y, 1.5f); }},
        {"selection window", none,
         [](Surface& p, float x, float y, int16_t) { DrawSelectWindowRubberBand(p, x, y); }},
        {"legend frame", [] { LastPointX = 40, LastPointY = 25; },
         [](Surface& p, float x, float y, int16_t) { DrawFixedBoxPreview(p, x, y); }},
        {"circle", none,
         [](Surface& p, float x, float y, int16_t) { DrawCircleRubberBand(p, x, y); }},
        {"ellipse", none,
         [](Surface& p, float x, float y, int16_t) { DrawEllipseRubberBand(p, x, y); }},
        {"three-point arc", none,
         [](Surface& p, float x, float y, int16_t) {
             // The arc runs through the anchor (100, 75), the fixed point (130, 60) and the
             // pointer, and is worked out anew before each draw so that it follows the pointer.
             ThreePointArc(100, 75, 130, 60, x, y);
             DrawArcRubberBand(p, x, y);
         }},
    };
    RunBands(bands, "RubberBandPictures_DrawTools");
}

TEST(RubberBandPictures, RotateOutlinesRestoreThePlan) {
    const auto none = [] {};
    // The four bands that pass `start` on are the ellipse, the lighting position, the instrument
    // and the placed symbol; the others ignore it.
    std::vector<Band> bands = {
        {"box", none,
         [](Surface& p, float x, float y, int16_t) {
             // The corners are centred on the pivot (100, 75), so the box turns about its middle.
             // They are made anew in each call, so no turn carries over to the next.
             CornerQuad q{80, 60, 120, 60, 120, 90, 80, 90};
             DrawBoxRotatePreview(p, 100, 75, x, y, q);
         }},
        {"line", none,
         [](Surface& p, float x, float y, int16_t) {
             CornerQuad q{70, 75, 130, 80};
             DrawLineRotatePreview(p, 100, 75, x, y, q);
         }},
        {"ruler", [] { CurrentRuler = 1; },
         [](Surface& p, float x, float y, int16_t) { DrawRulerRotatePreview(p, x, y); }},
        {"polyline", [] { CurrentLineItem = 2; },
         [](Surface& p, float x, float y, int16_t) {
             // The pivot is the polyline's first point, and the last argument is the same index
             // that setUp makes current.
             DrawPolylineRotatePreview(p, 30, 30, x, y, 2);
         }},
        {"ellipse", none,
         [](Surface& p, float x, float y, int16_t start) {
             DrawEllipseRotatePreview(p, 100, 75, x, y, 30, 2, start);
         }},
        {"lighting position", none,
         [](Surface& p, float x, float y, int16_t start) {
             DrawPipeRotatePreview(p, 1, 100, 40, x, y, start);
         }},
        {"instrument", none,
         [](Surface& p, float x, float y, int16_t start) {
             DrawSymbolRotatePreview(p, 1, 0, -1, 60, 60, x, y, start);
         }},
        {"placed symbol", [] { CurrentSymbolPlacement = 1; },
         [](Surface& p, float x, float y, int16_t start) {
             DrawPlacedSymbolRotatePreview(p, 1, -1, -1, 40, 120, x, y, start);
         }},
        {"text", none,
         [](Surface& p, float x, float y, int16_t) {
             DrawTextRotatePreview(p, 1, 140, 100, x, y);
         }},
        {"arc", [] { CurrentLineItem = 1; },
         [](Surface& p, float x, float y, int16_t) { DrawArcRotatePreview(p, 100, 110, x, y); }},
    };
    RunBands(bands, "RubberBandPictures_RotateOutlines");
}

// Moves of the pointer with the Move and Copy tools running leave nothing behind once their
// outline is taken away.
TEST(RubberBandPictures, PointerMovesWithMoveAndCopyLeaveNoStrayOutline) {
    EnsureApplication();
    ResetProgramState();
    BuildBandDesign();
    QImageSurface plan(kBandW, kBandH);
    plan.SetBackColor(0xFFFFFF);
    plan.Cls();
    plan.Scale(0, 0, 200, 150);
    plan.SetFontName("DejaVu Sans");
    PaintBusyPlan(plan);
    // PlotMouseMove takes no surface, so the picture has to be installed as the plan picture
    // before the pointer moves.
    Surface* previous = SetPlanPicture(&plan);
    struct Case {
        const char* name;
        int16_t tool, kind;
        float x0, y0;
        // Left empty where one more pointer move takes the outline away; the polyline has its own
        // erase call.
        std::function<void()> takeAway;
    } cases[] = {
        {"move instrument", 2, kPickedInstrument, 60, 60, {}},
        {"copy placed symbol", 5, kPickedSymbol, 40, 120, {}},
        {"move text", 2, kPickedText, 140, 100, {}},
        {"copy polyline", 5, kPickedLine, 30, 30, [&] { EraseLineMovePreview(plan); }},
    };
    CurrentInstrument = 1, CurrentSymbolPlacement = 1, CurrentLibrarySymbol = 1;
    CurrentTextItem = 1;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QImage before = plan.Image().copy();
        EditTool = c.tool, PickedKind = c.kind, PickedLabelSlot = 0;
        // Chosen for each case, although only the polyline case picks a line.
        CurrentLineItem = 2;
        AnchorX = c.x0, AnchorY = c.y0;
        ToolStep = 3;
        // The first step is the pick point itself, then come uneven steps with half the rise. For
        // the instrument at (60, 60) the pointer visits (60, 60), (67, 63.5), (83, 71.5) and (101,
        // 80.5).
        for (float dx : {0.0f, 7.0f, 23.0f, 41.0f}) {
            float x = c.x0 + dx, y = c.y0 + dx / 2;
            PlotMouseMove(0, 0, x, y);
        }
        // Shows that an outline is up, so that taking it away below is a real test.
        EXPECT_EQ(ToolStep, -1);
        EXPECT_GT(DifferentPixels(before, plan.Image()), 10);
        if (c.takeAway) {
            c.takeAway();
        } else {
            ToolStep = 3;  // the put-down and the cancel draw the kept outline once more
            // Uses the anchor as it stands after the moves, not the case's starting point.
            float x = AnchorX, y = AnchorY;
            PlotMouseMove(0, 2, x, y);
        }
        EXPECT_EQ(DifferentPixels(before, plan.Image()), 0) << "a stray outline stayed";
    }
    // Saved after the last outline is gone, so a passing run shows the busy plan alone.
    SaveTestImage(plan.Image(), "RubberBandPictures_AfterMoveAndCopy");
    // The surface is a local of this test, so the earlier picture goes back before it is
    // destroyed.
    SetPlanPicture(previous);
}

}  // namespace
