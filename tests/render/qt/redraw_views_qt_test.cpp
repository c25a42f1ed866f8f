// A small theatre with every kind of item, redrawn in the plan, cross-section and front views on
// screen pictures and written under build/test-images for a designer's eye.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <memory>
#include <string>

#include "cad/placing/sectiondrawing.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawhooks.h"
#include "render/symbol_primitives.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Builds a complete design in the program's global tables, redraws it and checks the resulting
// pictures by counting pixels. The small helpers append records one at a time and BuildTheatre
// combines them with records it fills directly. The test fixture resets the program state,
// describes the sheet, calls BuildTheatre and hands three pictures to the drawing window, so a
// test needs little more than a redraw call. Since the design and the window settings are global,
// the reset has to come first, and the pictures are detached in TearDown while they still exist.
const char* const kViewsFont = "DejaVu Sans";

// Fills library slots 1 and 2 and ties fixture type 1 to the first of them by both index and name.
// Slot 0 exists, because the bounds run from 0, but is left alone here.
void LekoSymbol() {
    SymbolLibrary.ReDim(0, 2);
    SymbolDefinition& s = SymbolLibrary(1);
    s.Name = "Leko";
    s.MinX = -5;
    s.MaxX = 5;
    s.MinY = -10;
    s.MaxY = 4;
    symtest::DrawnPrimitive(s, 1, kSymbolRectangle, -4, -7, 4, 4);
    symtest::DrawnPrimitive(s, 2, kSymbolRectangle, -5, -10, 5, -7);
    symtest::DrawnPrimitive(s, 3, kSymbolLine, -2, 4, 2, 4);
    s.Texts(1).Flag = 0;
    s.Texts(1).Y = 8;
    s.Texts(1).FontStyle = kViewsFont;
    s.Texts(1).FontSize = 7;
    SymbolDefinition& piano = SymbolLibrary(2);
    piano.Name = "Piano";
    piano.MinX = -30;
    piano.MaxX = 30;
    piano.MinY = -30;
    piano.MaxY = 30;
    // Copying the finished rectangle brings over its kind and drawing attributes along with its
    // corners, so only the four coordinates need replacing. The copy has to follow the
    // DrawnPrimitive call that fills s.Lines(1).
    piano.Lines(1) = s.Lines(1);
    piano.Lines(1).StartX = -28;
    piano.Lines(1).StartY = -24;
    piano.Lines(1).EndX = 28;
    piano.Lines(1).EndY = 24;
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(1).Graphic = "Leko";
    FixtureTypes(1).YLENI = 10;
}

// Appends a line item on page 1 with common defaults and returns a reference, so a caller can set
// what differs. Callers finish with that reference before adding the next item, because growing
// the array may move its elements; keep to that order when adding scenery.
LineItem& AddLine(int16_t layer, int16_t type, int16_t purpose, float x1, float y1, float x2,
                  float y2, float height) {
    LineItem& l = LineItems(AddPlotRecord(LineItems));
    l.Page = 1;
    l.Layer = layer;
    l.Type = type;
    l.Purpose = purpose;
    l.X1 = x1;
    l.Y1 = y1;
    l.X2 = x2;
    l.Y2 = y2;
    l.Height = l.Height2 = height;
    l.Thickness = 2;
    l.FillStyle = 1;
    l.FontStyle = kViewsFont;
    l.FontSize = 9;
    return l;
}

// Appends a lighting position whose plan coordinates are inches while its length and trim are
// feet. It returns an index rather than a reference, which stays usable after more positions are
// added.
int32_t AddPosition(const char* name, int16_t type, float x, float y, float lengthFeet,
                    float trimFeet) {
    const int32_t i = AddPlotRecord(LightingPositions);
    LightingPosition& p = LightingPositions(i);
    p.Page = 1;
    p.Layer = 3;
    p.Name = name;
    p.Type = type;
    p.X = x;
    p.Y = y;
    p.SymbolX = x;
    p.SymbolY = y;
    p.X2 = x;
    p.Y2 = y;
    p.Length = lengthFeet;
    p.Sections = 1;
    p.Height = type == 2 ? 12 : 14;
    p.Spaceing = 12;
    p.NumberPipes = 2;
    p.Thickness = 2;
    p.TrimL = p.TrimR = trimFeet;
    // Half the length in inches is feet times 6, so the label sits 40 inches left of the pipe's
    // end. The first electric, 36 feet long at x 432, gets 432 - 216 - 40 = 176; a position of
    // length 0 gets simply x - 40.
    p.LabelX = x - lengthFeet * 6 - 40;
    p.LabelY = y;
    return i;
}

// Spreads count units evenly along a position and aims each one straight up or down the plan at
// focusY. The position must exist already, since its place, length and trim are read here. Holding
// the reference to it is sound because the loop grows Instruments, a different array.
void HangUnits(int32_t holder, int count, float focusY, bool lit) {
    const LightingPosition& pos = LightingPositions(holder);
    for (int k = 0; k < count; ++k) {
        const int32_t i = AddPlotRecord(Instruments);
        Instrument& u = Instruments(i);
        u.Page = 1;
        u.Layer = 4;
        u.Type = 1;
        u.Number = std::to_string(i);
        // Each unit takes the middle of an equal share of the pipe. Eight units on 36 feet at x
        // 432 start at 216 + 27 = 243 and follow every 54 inches up to 621. A length of 0 puts the
        // unit on the position's own x, which suits the boom and the ladder.
        u.X = pos.X - pos.Length * 6 + (k + 0.5f) * pos.Length * 12 / count;
        u.Y = pos.Y;
        u.HolderNumber = static_cast<int16_t>(holder);
        u.Trim = pos.TrimL;
        u.FocusX = u.X;
        u.FocusY = focusY;
        u.FocusZ = 5;
        // The condition groups as (lit && k % 2 == 0), so on a lit position every other unit has
        // its beam on, starting with the first. Those even units are also the ones given R80
        // below.
        u.BeamOn = lit && k % 2 == 0 ? -1 : 0;
        u.ViewXSection = -1;
        u.ViewFront = -1;
        u.GelNumber(1) = k % 2 ? "R02" : "R80";
        // Plan y grows toward the house, so a unit focused at a larger y than its own gets 0 and
        // the others 180. The electrics focus downstage and get 0; the truss at y 560 focuses back
        // to 280 and gets 180.
        u.Orientation = focusY > pos.Y ? 0 : 180;
    }
}

// The theatre: a 40-foot proscenium, stage 3 feet high, cyclorama, legs, a platform, steps
// into the house, two electrics, a front-of-house truss, a boom and a ladder.
void BuildTheatre() {
    LekoSymbol();
    // The aliases match the gel numbers HangUnits writes, which lets a unit's colour be looked up
    // by name.
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 240;
    Gels(1).Green = 160;
    Gels(1).Blue = 60;
    Gels(2).Alias = "R80";
    Gels(2).Red = 40;
    Gels(2).Green = 80;
    Gels(2).Blue = 230;
    // These three tables start with nothing but element 0, because their records are appended by
    // the helpers. The tables further down have a fixed size and are filled by index.
    LineItems.ReDim(0, 0);
    LightingPositions.ReDim(0, 0);
    Instruments.ReDim(0, 0);
    // stage floor and walls
    AddLine(1, kShapeRectangle, kLinePurposeFloor, 192, 60, 672, 360, 36);
    // The two front walls stop at x 192 and x 672, leaving an opening of 480 inches, the 40 feet
    // of the proscenium. The stage floor spans the same two x values.
    AddLine(2, kShapeLine, kLinePurposeWall, 72, 360, 192, 360, 300);
    AddLine(2, kShapeLine, kLinePurposeWall, 672, 360, 792, 360, 300);
    AddLine(2, kShapeLine, kLinePurposeWall, 192, 48, 672, 48, 360).TrimHgt = 0;
    // The angles are about a quarter and three quarters of pi, so the arc covers a quarter circle,
    // centred on the stage's middle line at x 432. Its TrimHgt of 36 equals the floor's height, as
    // it does for the legs, the platform and the piano.
    LineItem& cyc = AddLine(5, kShapeArc, kLinePurposeMasking, 216, 84, 648, 84, 288);
    cyc.CenterX = 432;
    cyc.CenterY = 400;
    cyc.Radius = 330;
    cyc.AngleStart = 0.79f;
    cyc.AngleEnd = 2.36f;
    cyc.Attr = 2;
    cyc.TrimHgt = 36;
    // Each pass adds a pair of legs 60 inches wide, reaching inward from the two edges of the
    // proscenium opening.
    for (float y : {150.0f, 250.0f}) {
        AddLine(5, kShapeLine, kLinePurposeMasking, 192, y, 252, y, 288).TrimHgt = 36;
        AddLine(5, kShapeLine, kLinePurposeMasking, 612, y, 672, y, 288).TrimHgt = 36;
    }
    LineItem& platform = AddLine(6, kShapeRectangle, kLinePurposeProp, 312, 120, 456, 192, 24);
    platform.TrimHgt = 36;
    platform.FillStyle = 6;
    // The flight begins at y 360, the front edge of the stage floor, and runs 60 inches toward the
    // house. Its height of 36 matches the floor it leads up to.
    LineItem& steps = AddLine(6, kShapeRectangle, kLinePurpose2D, 588, 360, 648, 420, 36);
    steps.Attr = 3;
    steps.Orientation = 0;
    LineItem& dimension = AddLine(7, kShapeLine, kLinePurposeDimension, 192, 470, 672, 470, 0);
    dimension.LabelX = 432;
    dimension.LabelY = 462;
    // A circle uses its first point as the centre, so both points are given the same values. The
    // symbol placement near the end of this function lies on the same spot.
    LineItem& piano = AddLine(6, kShapeCircle, kLinePurposeProp, 470, 260, 470, 260, 40);
    piano.Radius = 24;
    piano.Radius2 = 24;
    piano.TrimHgt = 36;
    // lighting
    const int32_t e1 = AddPosition("1st Electric", 1, 432, 130, 36, 22);
    const int32_t e2 = AddPosition("2nd Electric", 1, 432, 240, 36, 22);
    const int32_t foh = AddPosition("FOH Truss", 2, 432, 560, 30, 26);
    const int32_t boom = AddPosition("SL Boom", 4, 168, 200, 0, 0);
    LightingPositions(boom).Height = 14;
    const int32_t ladder = AddPosition("SR Ladder", 3, 700, 200, 0, 18);
    LightingPositions(ladder).NumberPipes = 4;
    LightingPositions(ladder).Spaceing = 36;
    HangUnits(e1, 8, 200, true);
    HangUnits(e2, 8, 300, false);
    HangUnits(foh, 6, 280, true);
    HangUnits(boom, 1, 220, false);
    // Addresses the unit just hung by taking the last record, so this line must directly follow
    // its HangUnits call. The boom was given a trim of 0, which the unit would otherwise keep; the
    // ladder's unit likewise trades 18 for 14.
    Instruments(Instruments.UBound()).Trim = 10;
    HangUnits(ladder, 1, 220, false);
    Instruments(Instruments.UBound()).Trim = 14;
    // power and rigging
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack 12";
    DistroTypes(1).Graphic = "Leko";
    Distros.ReDim(0, 1);
    Distros(1).Page = 1;
    Distros(1).Layer = 8;
    // The type string has to equal DistroTypes(1).Type, since the item carries no index to its
    // type. The grip item below repeats its type's name for the same reason.
    Distros(1).Type = "Rack 12";
    Distros(1).X = 120;
    Distros(1).Y = 80;
    Distros(1).Label = "DR1";
    Distros(1).LabelX = 0;
    Distros(1).LabelY = 16;
    Cables.ReDim(0, 1);
    Cables(1).Page = 1;
    Cables(1).Layer = 8;
    Cables(1).Thickness = 1;
    Cables(1).LabelFont = kViewsFont;
    Cables(1).LabelSize = 8;
    const float path[4][2] = {{120, 90}, {120, 130}, {200, 130}, {250, 130}};
    // Nodes count from 1 while the path array counts from 0. The Flag of -1 marks a node as in
    // use, so the cable has four points and its remaining nodes stay as they were.
    for (int k = 0; k < 4; ++k) {
        Cables(1).Nodes(k + 1).Flag = -1;
        Cables(1).Nodes(k + 1).X = path[k][0];
        Cables(1).Nodes(k + 1).Y = path[k][1];
    }
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Sandbag";
    GripTypes(1).Graphic = "Leko";
    GripItems.ReDim(0, 1);
    GripItems(1).Page = 1;
    GripItems(1).Layer = 8;
    GripItems(1).Type = 7;
    GripItems(1).Name = "Sandbag";
    GripItems(1).X = 168;
    GripItems(1).Y = 222;
    // notes
    TextItems.ReDim(0, 2);
    const char* notes[2] = {"STAGE", "HOUSE"};
    const float ys[2] = {320, 590};
    for (int t = 0; t < 2; ++t) {
        TextItems(t + 1).Page = 1;
        TextItems(t + 1).Layer = 7;
        TextItems(t + 1).TextString = notes[t];
        TextItems(t + 1).X = 400;
        TextItems(t + 1).Y = ys[t];
        TextItems(t + 1).FontStyle = kViewsFont;
        TextItems(t + 1).FontSize = 14;
        TextItems(t + 1).FontBold = -1;
    }
    SymbolPlacements.ReDim(0, 1);
    SymbolPlacements(1).Page = 1;
    SymbolPlacements(1).Layer = 6;
    SymbolPlacements(1).Type = 2;
    SymbolPlacements(1).X = 470;
    SymbolPlacements(1).Y = 260;
    Rulers.ReDim(0, 1);
    Rulers(1).Page = 1;
    Rulers(1).Layer = 7;
    Rulers(1).Length = 10;
    Rulers(1).X = 720;
    Rulers(1).Y = 600;
    Rulers(1).FontStyle = kViewsFont;
    Rulers(1).FontSize = 8;
}

// Owns the three pictures for the length of one test, while the drawing window sees them through
// plain pointers. A new test in this class starts with the theatre built and the views connected
// but nothing drawn yet.
class RedrawViewsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The reset comes before the assignments below, which set the same global state. The Qt
        // application must exist before text can be drawn with a font.
        ResetProgramState();
        EnsureApplication();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        FONTPIPE = FONTLINE = FONTINST = kViewsFont;
        FONTPIPESIZE = 9;
        FONTLINESIZE = 8;
        SheetOutlineColor = 0x404040;
        GridColor = 0xE0D8D0;
        MoveColor = 0x00C0FF;
        // Colours are written 0xBBGGRR, so layer 3's 0x9A2A2A reads back from a QImage as
        // 0x2A2A9A, the value the first test searches for. Entry 0 is a filler that lets the layer
        // number serve as the index.
        const uint32_t colours[9] = {0,        0x5A7890, 0x303030, 0x9A2A2A, 0x202020,
                                     0x808080, 0x2A6A2A, 0x8A2A8A, 0x006AC0};
        for (int16_t l = 1; l <= 8; ++l) {
            Layers(l).Color = colours[l];
            Layers(l).Display = -1;
        }
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        PageSizes(kCustomPageSize).Width = 36;
        PageSizes(kCustomPageSize).Height = 24;
        for (float* m :
             {&PageSizes(kCustomPageSize).MarginLeft, &PageSizes(kCustomPageSize).MarginRight,
              &PageSizes(kCustomPageSize).MarginTop, &PageSizes(kCustomPageSize).MarginBottom})
            *m = 0.5f;
        sheet.PageScale = 0.5f;
        sheet.PageCenterX = 432;
        sheet.PageCenterY = 340;
        sheet.GridSpacing = 48;
        sheet.ZoomLevel = 5;
        ResetTitleBlock(sheet);  // the block a new design has, in the bottom right corner
        // Set after ResetTitleBlock so that the reset cannot undo it.
        sheet.TBVisible = -1;
        BuildTheatre();
        plan = std::make_unique<QImageSurface>(1500, 1000);
        section = std::make_unique<QImageSurface>(1500, 900);
        front = std::make_unique<QImageSurface>(1500, 800);
        for (QImageSurface* p : {plan.get(), section.get(), front.get()}) {
            p->SetBackColor(0xFFFFFF);
            p->SetFontName(kViewsFont);
        }
        SetPlanPicture(plan.get());
        DrawingWindow().XSecPicture = section.get();
        DrawingWindow().FrontPicture = front.get();
        DrawingWindow().ShowSheetChecked = true;
        DrawingWindow().GridChecked = true;
        DrawingWindow().OriginChecked = true;
        DrawingWindow().MainBackColor = 0x909090;
        // Reports views 0, 1 and 2 as checked and later ones as unchecked. The setter hands back
        // the hook it replaces, which is kept so that TearDown can restore it.
        previousChecks =
            SetDisplayViewCheckedHook([](int i) { return static_cast<int16_t>(i < 3 ? -1 : 0); });
    }
    // Runs before the fixture's members are destroyed, so the program lets go of the pictures
    // while they are still valid.
    void TearDown() override {
        SetPlanPicture(nullptr);
        SetDisplayViewCheckedHook(previousChecks);
        ResetDrawingWindowViews();
    }
    std::unique_ptr<QImageSurface> plan, section, front;
    std::function<int16_t(int)> previousChecks;
};

// Samples every second pixel both ways, about a quarter of the image, so thresholds must be set
// against that. The 1500 by 1000 plan gives 375,000 samples, of which the first test wants more
// than 20,000. The mask drops the alpha byte before comparing.
int NonWhite(const QImage& image) {
    int n = 0;
    for (int y = 0; y < image.height(); y += 2)
        for (int x = 0; x < image.width(); x += 2) n += (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
    return n;
}

TEST_F(RedrawViewsTest, ATheatreInPlanSectionAndFront) {
    ScriptedUi ui;  // a redraw of this design raises no error box
    // This one call has to fill all three pictures, since nothing else in the test draws on the
    // section or the front.
    CenterViewAndRedraw(432, 340);
    SaveTestImage(plan->Image(), "redraw_theatre_plan");
    SaveTestImage(section->Image(), "redraw_theatre_section");
    SaveTestImage(front->Image(), "redraw_theatre_front");
    EXPECT_GT(NonWhite(plan->Image()), 20000);
    EXPECT_GT(NonWhite(section->Image()), 3000);
    EXPECT_GT(NonWhite(front->Image()), 3000);
    // the ground strip fills the bottom of both elevations
    for (QImageSurface* p : {section.get(), front.get()}) {
        // Elevations measure height as negative y, so a world y of 5 lies 5 inches below ground
        // level. More than 100 pixels along that single row must be inked.
        const double groundY = p->WorldToPixelY(5);
        int dark = 0;
        for (int x = 0; x < p->Image().width(); ++x)
            dark += (p->Image().pixel(x, static_cast<int>(groundY)) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_GT(dark, 100);
    }
    // the first electric (22 feet) stands above the stage floor in the section
    const int pipeX = static_cast<int>(section->WorldToPixelX(-130));
    const int pipeY = static_cast<int>(section->WorldToPixelY(-264));
    int marked = 0;
    for (int dy = -3; dy <= 3; ++dy)
        for (int dx = -3; dx <= 3; ++dx)
            marked += (section->Image().pixel(pipeX + dx, pipeY + dy) & 0xFFFFFF) == 0x2A2A9A;
    EXPECT_GT(marked, 0) << "the pipe's dot in its layer's colour";
}

// The theatre written as a cross-section drawing onto drawing 2 and a front-view drawing onto
// drawing 3, each then shown as its own plan.
TEST_F(RedrawViewsTest, TheTheatreWrittenAsSectionAndFrontDrawings) {
    ScriptedUi ui;
    // Counts the live units on page 1 as the number of symbols to expect in each generated
    // drawing. HangUnits switches on both ViewXSection and ViewFront, so the same figure serves
    // for both.
    int32_t marked = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        marked += Instruments(i).Flag == 0 && Instruments(i).Page == 1;
    const struct {
        int16_t kind, target;
        const char* picture;
    } drawings[] = {{kSectionCross, 2, "section_drawing_theatre_cross"},
                    {kSectionFront, 3, "section_drawing_theatre_front"}};
    for (const auto& d : drawings) {
        DrawingSheet& sheet = DrawingSheets(d.target);
        // Copies the whole sheet so the target has the same page, scale and zoom; the measuring
        // origin is then replaced. For both kinds MeasY becomes 340 + 132 = 472.
        sheet = DrawingSheets(1);
        // Placed as the Draw menu places it: the plan's origin on the same spot across the
        // page, the floor line a quarter of the printable height below the page's centre.
        const DrawingSheet& source = DrawingSheets(1);
        sheet.MeasX = d.kind == kSectionCross
                          ? source.PageCenterY - source.MeasY + sheet.PageCenterX
                          : source.MeasX;
        sheet.MeasY = sheet.PageCenterY + 528.0f / 4;
        // The symbols written for the cross-section are still in the table when the front view is
        // made, so counting starts after the records that existed before this pass. Lines need no
        // such mark, because none carries the target's page number beforehand.
        const int32_t symbolsBefore = SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0;
        EXPECT_EQ(GenerateSectionDrawing(d.kind, 1, d.target), 0);
        EXPECT_EQ(CurrentDrawing, 1);
        int32_t symbols = 0, lines = 0;
        for (int32_t i = symbolsBefore + 1; i <= SymbolPlacements.UBound(); ++i)
            symbols += SymbolPlacements(i).Page == d.target;
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) lines += LineItems(i).Page == d.target;
        EXPECT_EQ(symbols, marked) << "every unit is marked for both views";
        EXPECT_GT(lines, 20) << d.picture;
        // The written drawing is shown through the ordinary plan redraw, which follows
        // CurrentDrawing. It goes back to 1 at the end of the pass because the next one generates
        // from drawing 1 and expects it to be current.
        CurrentDrawing = d.target;
        CenterViewAndRedraw(432, 340);
        SaveTestImage(plan->Image(), d.picture);
        EXPECT_GT(NonWhite(plan->Image()), 3000) << d.picture;
        CurrentDrawing = 1;
    }
}

TEST_F(RedrawViewsTest, TheSameTheatreZoomedFocusedAndPictorial) {
    ScriptedUi ui;
    DrawingSheets(1).ZoomLevel = 8;  // 250%
    // Gives two units different focus states before the redraw, so the focus picture has both to
    // show beside units with none set. The view is centred at y 200 to bring the electrics, at y
    // 130 and 240, near the middle.
    Instruments(3).FocusStatus = "Focused";
    Instruments(4).FocusStatus = "Partly Focused";
    FocusMode = -1;
    CenterViewAndRedraw(432, 200);
    SaveTestImage(plan->Image(), "redraw_theatre_focus_250");
    EXPECT_GT(NonWhite(plan->Image()), 10000);
}

}  // namespace
