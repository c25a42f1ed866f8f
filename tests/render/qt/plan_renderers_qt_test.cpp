// Line items, lighting positions, cables and text items drawn on a screen picture, written under
// build/test-images for a designer's eye, with the pixels that prove the fills, the XOR previews
// and the substitute font.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <cmath>
#include <memory>
#include <string>
#include <tuple>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "render/cables.h"
#include "render/lineitems.h"
#include "render/linepatterns.h"
#include "render/linepreview.h"
#include "render/positions.h"
#include "render/redrawstate.h"
#include "render/textitems.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

// Draws line items, lighting positions, cables and texts on a white surface, saves each picture
// and then checks chosen points or areas of it. The fixture resets the global tables and owns the
// surface; a test fills the tables, sets pen and fill, and calls the renderers by row number or
// with an item. At, Ink and OffPath take world coordinates and read the finished image. Surface
// colours keep red in the low byte while image pixels keep it in the high one, so expected colours
// pass through PlanRgb before they are compared.
constexpr uint32_t kPlanBlack = 0x000000;
constexpr uint32_t kPlanBlue = 0xA03000;  // red in the low byte: a dark blue
constexpr uint32_t kGreen = 0x30A030;
constexpr uint32_t kRed = 0x2020C0;
constexpr uint32_t kPlanWhite = 0xFFFFFF;
const char* const kPlanFont = "DejaVu Sans";

// Swaps the outer bytes and keeps the middle one: kRed 0x2020C0 becomes 0xC02020. Applying it
// twice gives the first value back.
uint32_t PlanRgb(uint32_t colour) {  // a surface colour as the image's 0xRRGGBB
    return ((colour & 0xFF) << 16) | (colour & 0xFF00) | ((colour >> 16) & 0xFF);
}

class PlanPictureTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        EnsureApplication();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        FONTPIPE = kPlanFont;
        FONTPIPESIZE = 9;
        // Two pixels to the world inch: a 9-point label stands about 9 pixels high.
        plan = std::make_unique<QImageSurface>(1400, 900);
        plan->SetBackColor(kPlanWhite);
        plan->Cls();
        plan->Scale(0, 0, 700, 450);
        plan->SetFontName(kPlanFont);
        // Empties the table down to slot 0, so that the first Add creates row 1, where
        // DrawAllLines starts.
        LineItems.ReDim(0, 0);
        PolylinePoints.Erase();
    }
    // Truncates to a single pixel and drops the alpha byte. The point has to lie inside the 700 by
    // 450 world area.
    uint32_t At(float x, float y) const {
        return plan->Image().pixel(static_cast<int>(plan->WorldToPixelX(x)),
                                   static_cast<int>(plan->WorldToPixelY(y))) &
               0xFFFFFF;
    }
    // Non-white pixels in a world rectangle.
    int Ink(float x1, float y1, float x2, float y2) const {
        // The right and bottom edges are excluded. At two pixels to the unit, a 10 by 10 area
        // covers 400 pixels, and blended edge pixels count as ink too.
        int n = 0;
        for (int py = static_cast<int>(plan->WorldToPixelY(y1));
             py < static_cast<int>(plan->WorldToPixelY(y2)); ++py)
            for (int px = static_cast<int>(plan->WorldToPixelX(x1));
                 px < static_cast<int>(plan->WorldToPixelX(x2)); ++px)
                n += (plan->Image().pixel(px, py) & 0xFFFFFF) != 0xFFFFFF;
        return n;
    }
    // Ink between 2 and 5 world units off the straight path from (x1, y1) to (x2, y2).
    int OffPath(float x1, float y1, float x2, float y2) const {
        // Walks x in steps of one pixel and measures the offset straight up and down, not at right
        // angles to the path. Five units are left out at either end, which keeps the end points
        // out of the count. The path must run left to right; with 10 units or less between x1 and
        // x2 the loop does not run and the result is 0, so a vertical path is never divided by
        // zero.
        int n = 0;
        for (float x = x1 + 5; x < x2 - 5; x += 0.5f) {
            const float y = y1 + (x - x1) * (y2 - y1) / (x2 - x1);
            for (float d = -5; d <= 5; d += 0.5f)
                if (std::fabs(d) > 2 && At(x, y + d) != kPlanWhite) ++n;
        }
        return n;
    }
    // Appends a row and returns it by reference for further settings. The tests finish with that
    // reference, or copy the row, before calling Add again, because the next call grows the table.
    LineItem& Add(int16_t type, float x1, float y1, float x2, float y2, const std::string& label) {
        const int32_t i = LineItems.Grow();
        LineItem& item = LineItems(i);
        item.Page = 1;
        item.Type = type;
        item.Thickness = 1;
        item.FillStyle = 1;
        item.FillColor = kPlanWhite;
        item.FontStyle = kPlanFont;
        item.FontSize = 8;
        item.X1 = x1;
        item.Y1 = y1;
        item.X2 = x2;
        item.Y2 = y2;
        item.LabelText = label;
        // The label defaults to the middle of the two points and 12 units below the lower one:
        // (20, 30) to (150, 60) gives (85, 72). Circles and the like pass 0, 0 as the second
        // point, so their callers set the label position themselves.
        item.LabelX = (x1 + x2) / 2;
        item.LabelY = std::max(y1, y2) + 12;
        return item;
    }
    // Pen and fill are set again before each row, so one item's colours cannot carry over into the
    // next.
    void DrawAllLines(uint32_t pen, uint32_t fill) {
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            plan->SetForeColor(pen);
            plan->SetFillColor(fill);
            DrawLine(*plan, i);
        }
    }
    std::unique_ptr<QImageSurface> plan;
};

TEST_F(PlanPictureTest, EveryLineKindTypeFillAndArrow) {
    // The index of each name is the value stored in Attr, so the order matters; entry 1 is the
    // curtain that OffPath measures below.
    const char* types[] = {"Line", "Curtain", "Cyclorama", "Step"};
    for (int16_t t = 0; t < 4; ++t)
        Add(kShapeLine, 20 + t * 170, 30, 150 + t * 170, 60, types[t]).Attr = t;
    const char* arrows[] = {"No arrow", "Start", "End", "Both"};
    const char* pens[] = {"Solid", "Dash", "Dot", "Dash-dot", "Dash-dot-dot"};
    for (int16_t a = 0; a < 4; ++a) {
        LineItem& item = Add(kShapeLine, 20 + a * 170, 100, 150 + a * 170, 100, arrows[a]);
        // Arrow and line style share the index, so four lines show four of each. The fifth pen
        // style has no arrow to pair with and gets its own line.
        item.Arrow = a;
        item.LineStyle = a;
    }
    Add(kShapeLine, 20, 135, 660, 135, pens[4]).LineStyle = 4;
    for (int16_t f = 0; f < 8; ++f) {
        LineItem& box =
            Add(kShapeRectangle, 20 + f * 85, 165, 85 + f * 85, 215, "Fill " + std::to_string(f));
        box.FillStyle = f;
    }
    LineItem& cylinder = Add(kShapeCircle, 50, 280, 0, 0, "Cylinder");
    cylinder.Radius = 25;
    cylinder.LabelX = 50;
    cylinder.LabelY = 320;
    LineItem& top = Add(kShapeCircle, 130, 280, 0, 0, "Cylinder, top");
    top.Radius = 15;
    top.Radius2 = 28;
    top.LabelX = 130;
    top.LabelY = 320;
    LineItem& sphere = Add(kShapeCircle, 210, 280, 0, 0, "Sphere");
    sphere.Radius = 25;
    sphere.Shape = 1;
    sphere.LabelX = 210;
    sphere.LabelY = 320;
    LineItem& ellipse = Add(kShapeEllipse, 290, 280, 0, 0, "Ellipse 30");
    ellipse.Radius = 28;
    ellipse.Aspect = 2;
    ellipse.Orientation = 30;
    ellipse.LabelX = 290;
    ellipse.LabelY = 320;
    // The arc takes its place from CenterX and CenterY, so the corner points are left at 0. Its
    // angles are in radians, and 3.14159 makes a half turn.
    LineItem& arc = Add(kShapeArc, 0, 0, 0, 0, "Arc");
    arc.CenterX = 370;
    arc.CenterY = 290;
    arc.Radius = 30;
    arc.AngleStart = 0;
    arc.AngleEnd = 3.14159f;
    arc.LabelX = 370;
    arc.LabelY = 320;
    LineItem& turned = Add(kShapeRectangle, 420, 260, 480, 300, "Turned 30");
    turned.Orientation = 30;
    turned.FillStyle = 0;  // a turned box is never filled
    LineItem& polygon = Add(kShapePolyline, 500, 255, 600, 305, "Polygon");
    // The points live in a separate table and are found by this id. They are added below in the
    // order in which the outline is drawn.
    polygon.lineID = "{POLY}";
    polygon.Closed = -1;
    polygon.FillStyle = 0;
    polygon.FillColor = 0x80FFFF;
    polygon.LabelX = 550;
    LineItem& drape = Add(kShapePolyline, 610, 255, 690, 305, "Curtain run");
    drape.lineID = "{DRAPE}";
    drape.Attr = kLineTypeCurtain;
    drape.LabelX = 650;
    // Only the first element spells out std::tuple; it fixes the type that the other braced
    // elements convert to.
    for (auto [id, x, y] : {std::tuple{"{POLY}", 500.f, 300.f},
                            {"{POLY}", 550.f, 255.f},
                            {"{POLY}", 600.f, 300.f},
                            {"{DRAPE}", 610.f, 300.f},
                            {"{DRAPE}", 640.f, 255.f},
                            {"{DRAPE}", 690.f, 300.f}})
        AddPlotPolyPoint(id, 1, x, y, 0);
    LineItem& stair = Add(kShapeRectangle, 20, 350, 130, 420, "");
    stair.Attr = kLineTypeStep;
    // LabelText stays empty, yet the check below expects ink over the line: a dimension writes its
    // own length, here 300 units or 25 feet at 12 units to the foot.
    LineItem& dimension = Add(kShapeLine, 160, 400, 460, 400, "");
    dimension.Purpose = kLinePurposeDimension;
    dimension.Arrow = 3;
    dimension.LabelY = 395;
    LineItem& up = Add(kShapeLine, 500, 430, 560, 350, "");
    up.Purpose = kLinePurposeDimension;
    up.Arrow = 3;
    up.LabelX = 520;
    up.LabelY = 385;
    DrawAllLines(kPlanBlue, kGreen);
    SaveTestImage(plan->Image(), "PlanPicture_EveryLineKindTypeFillAndArrow");

    // Add gave this box a white FillColor, yet the surface's green is expected. The polygon, with
    // a FillColor other than white, is expected in its own.
    EXPECT_EQ(At(50, 190), PlanRgb(kGreen));  // fill 0: solid in the fill colour
    EXPECT_EQ(At(50 + 85, 190), kPlanWhite);  // fill 1: transparent
    // The area is drawn in by 3 units at the sides and 5 at top and bottom, so the box's outline
    // does not count as hatching.
    EXPECT_GT(Ink(20 + 2 * 85 + 3, 170, 85 + 2 * 85 - 3, 210), 50);  // fill 2: hatched
    EXPECT_EQ(At(450, 280), kPlanWhite);                             // the turned box is not filled
    EXPECT_EQ(At(550, 290), 0x80FFFF & 0xFFFFFF ? PlanRgb(0x80FFFF) : 0u);  // polygon in its colour
    // The area ends at y 398, just short of the line itself at 400.
    EXPECT_GT(Ink(160, 375, 460, 398), 30);  // the dimension's length label
    // A curtain wave swings off its straight path; the plain line beside it does not.
    EXPECT_EQ(OffPath(20, 30, 150, 60), 0);
    // This is the curtain, the second line of the first row. Two units to either side are ignored,
    // so the ink counted comes from the swing of the wave and not from the width of a straight
    // pen.
    EXPECT_GT(OffPath(190, 30, 320, 60), 100);
}

TEST_F(PlanPictureTest, LineWindowPreviews) {
    auto preview = std::make_unique<QImageSurface>(240, 240);
    preview->SetBackColor(kPlanWhite);
    preview->Cls();
    preview->SetFontName(kPlanFont);
    QImage sheet(960, 240, QImage::Format_RGB32);
    sheet.fill(Qt::white);
    // Taken by value: the previews receive a whole item, and the copies stay valid while later Add
    // calls grow the table.
    LineItem step = Add(kShapeLine, 0, 0, 66, 40, "Step");
    step.Attr = kLineTypeStep;
    LineItem dim = Add(kShapeLine, 0, 0, 120, 0, "");
    dim.Purpose = kLinePurposeDimension;
    dim.Arrow = 3;
    dim.LabelY = -4;
    LineItem circle = Add(kShapeCircle, 50, 50, 0, 0, "");
    circle.Radius = 10;
    circle.Radius2 = 30;
    const LineItem items[] = {step, dim, circle};
    for (int i = 0; i < 3; ++i) {
        preview->Cls();
        PreviewLine(*preview, items[i], -1, kRed);
        // The temporary painter ends with the statement. Qt allows one active painter on an image,
        // so the next one can open on the sheet.
        QPainter(&sheet).drawImage(i * 240, 0, preview->Image());
    }
    preview->Cls();
    // The path has no picture behind it, so a crossed box of 200 by 100 is drawn. Fitted to 240
    // pixels that is 1.2 pixels to the unit, which puts its centre (100, 50) at pixel (120, 60).
    PreviewImageItem(*preview, "/no/such/picture.png", 0, 0, 200, 100, -1, kGreen);
    QPainter(&sheet).drawImage(720, 0, preview->Image());
    SaveTestImage(sheet, "PlanPicture_LineWindowPreviews");
    EXPECT_EQ(preview->Image().pixel(120, 60) & 0xFFFFFF, PlanRgb(kGreen));  // the diagonals cross
}

TEST_F(PlanPictureTest, SixLightingPositionKindsInTheirThreeModes) {
    LightingPositions.ReDim(0, 7);
    // The reference return type is needed: settings chained onto the result, such as NumberPipes
    // for the ladder, must reach the table row and not a copy. The table is sized beforehand and
    // does not grow here, so the references stay usable.
    auto make = [](int i, int16_t type, float x, float y,
                   const std::string& name) -> LightingPosition& {
        LightingPosition& p = LightingPositions(i);
        p.Page = 1;
        p.Type = type;
        p.Name = name;
        p.X = x;
        p.Y = y;
        p.Thickness = 2;
        p.Length = 16;
        p.Spaceing = 12;
        p.LabelX = x - 40;
        p.LabelY = y + 14;
        return p;
    };
    LightingPosition& pipe = make(1, kRigPipe, 120, 50, "1st Electric");
    pipe.AppendTrim = -1;
    pipe.TrimL = 22;
    pipe.AppendWeight = -1;
    pipe.Weight = 40;
    LightingPosition& truss = make(2, kRigTruss, 120, 120, "Upstage truss");
    truss.Length = 5;
    truss.Sections = 3;
    truss.Height = 12;
    make(3, kRigLadder, 60, 260, "SL ladder").NumberPipes = 4;
    LightingPositions(3).Length = 3;
    LightingPositions(3).Spaceing = 18;
    LightingPositions(3).LabelY = 280;
    LightingPosition& boom = make(4, kRigBoom, 160, 270, "SR boom");
    boom.Height = 8;
    boom.NumberPipes = 3;
    boom.SideArm = 3;
    boom.Length = 3;
    boom.Spaceing = 24;
    boom.AppendTrim = -1;
    // The boom has a second point of its own besides X and Y. That is why the previews below shift
    // SymbolX along with X.
    boom.SymbolX = 190;
    boom.SymbolY = 290;
    boom.LabelY = 300;
    LightingPosition& rigged = make(5, kRigPipePreRigged, 120, 320, "Pre-rigged pipe");
    rigged.Orientation = 10;
    rigged.RotateLabel = -1;
    LightingPosition& arc = make(6, kRigTrussPreRigged, 120, 400, "Curved truss");
    arc.Radius = 10;
    arc.AngleStart = 0;
    arc.AngleEnd = 20;
    arc.Sections = 5;
    arc.LabelY = 418;
    arc.LabelX = 85;
    int16_t angle = 0;
    for (int i = 1; i <= 6; ++i) {
        plan->SetForeColor(kPlanBlack);
        DrawPipe(*plan, LightingPositions(i), i, 0, 0, 0, angle);
    }
    // Previews of the same positions: mode 1 in XOR, mode 2 turned by 20 degrees, a panel to the
    // right each; drawn twice in XOR a preview leaves no trace.
    const QImage before = plan->Image().copy();
    plan->SetDrawMode(Surface::vbXorPen);
    plan->SetForeColor(kRed);
    // XOR with the same value twice restores a pixel: white 0xFFFFFF with kRed 0x2020C0 gives
    // 0xDFDF3F, and again gives white. Both passes must use the same pen and positions. Overlaps
    // between items do no harm, as the order of XOR operations does not matter.
    for (int pass = 0; pass < 2; ++pass)
        for (int i = 1; i <= 6; ++i) {
            // A copy, so the shift of 230 does not move the position stored in the table.
            LightingPosition p = LightingPositions(i);
            p.X += 230;
            p.SymbolX += 230;
            DrawPipe(*plan, p, i, 1, p.X, p.Y, angle);
        }
    EXPECT_EQ(plan->Image(), before) << "an XOR preview drawn twice left pixels behind";
    // Now drawn once, so the mode-1 previews stay visible. A second shift of 230 sets mode 2
    // beside them: the pipe stands at X 120, then 350, then 580.
    for (int i = 1; i <= 6; ++i) {
        LightingPosition p = LightingPositions(i);
        p.X += 230;
        p.SymbolX += 230;
        plan->SetForeColor(kRed);
        DrawPipe(*plan, p, i, 1, p.X, p.Y, angle);
        p.X += 230;
        p.SymbolX += 230;
        plan->SetForeColor(kPlanBlue);
        angle = 20;
        DrawPipe(*plan, p, i, 2, p.X, p.Y, angle);
    }
    plan->SetDrawMode(Surface::vbCopyPen);
    SaveTestImage(plan->Image(), "PlanPicture_SixLightingPositionKindsInTheirThreeModes");
    EXPECT_EQ(At(120, 50), 0u);            // the pipe runs through its point
    EXPECT_GT(Ink(60, 58, 230, 75), 50);   // its label with trim and weight
    EXPECT_GT(Ink(350, 40, 460, 60), 10);  // the mode-1 preview
    // The pipe's label starts at (80, 64), so a preview that carried it along would put it at
    // (310, 64), inside this area.
    EXPECT_EQ(Ink(310, 58, 460, 75), 0);   // previews carry no label
}

TEST_F(PlanPictureTest, CablesWithLabels) {
    Cables.ReDim(0, 2);
    // Indexed by cable, then node, then x and y.
    const float runs[2][5][2] = {{{40, 60}, {200, 60}, {200, 160}, {400, 160}, {420, 300}},
                                 {{60, 350}, {300, 350}, {360, 250}, {600, 250}, {650, 400}}};
    const char* labels[] = {"Socapex 1", "DMX A"};
    for (int c = 0; c < 2; ++c) {
        Cable& cable = Cables(c + 1);
        cable.Thickness = static_cast<int16_t>(2 - c);  // a dashed pen shows at width 1
        cable.LineStyle = c;
        cable.LabelText = labels[c];
        cable.LabelFont = kPlanFont;
        cable.LabelSize = 10;
        // The label starts at the middle of the first stretch, 4 units below it: (120, 64) for the
        // first cable.
        cable.LabelX = (runs[c][0][0] + runs[c][1][0]) / 2;
        cable.LabelY = runs[c][0][1] + 4;
        for (int k = 0; k < 5; ++k) {
            cable.Nodes(k + 1).Flag = -1;
            cable.Nodes(k + 1).X = runs[c][k][0];
            cable.Nodes(k + 1).Y = runs[c][k][1];
            // Nodes 1 to 3 belong to group 4 and the last two to none, so the group boundary falls
            // between nodes 3 and 4.
            cable.Nodes(k + 1).Group = k < 3 ? 4 : 0;
        }
    }
    plan->SetForeColor(kPlanBlack);
    DrawCable(*plan, 1, 0);
    plan->SetForeColor(kPlanBlue);
    DrawCable(*plan, 2, 0);
    plan->SetForeColor(kRed);
    // A group number other than 0 limits the drawing to that group's part, here laid in red over
    // the blue run.
    DrawCable(*plan, 2, 4);  // the part of the second run inside a window selection
    SaveTestImage(plan->Image(), "PlanPicture_CablesWithLabels");
    EXPECT_EQ(At(120, 60), 0u);
    EXPECT_EQ(At(200, 350), PlanRgb(kRed));
    // This point lies between node 3, in the group, and node 4, outside it. It must not be red: a
    // stretch needs both of its ends in the group.
    EXPECT_NE(At(480, 250), PlanRgb(kRed));
    EXPECT_GT(Ink(90, 64, 150, 76), 20);  // the label under its first run
}

TEST_F(PlanPictureTest, TextsTurnedAndAMissingFont) {
    ScriptedUi ui;
    TextItems.ReDim(0, 7);
    const int16_t turns[] = {0, 30, 90, 180, 270, -45};
    for (int i = 0; i < 6; ++i) {
        TextItem& t = TextItems(i + 1);
        t.Page = 1;
        t.TextString = "Turned " + std::to_string(turns[i]);
        t.Rotation = turns[i];
        // Three columns at X 120, 340 and 560, and two rows at Y 120 and 300. The fifth text, i =
        // 4, lands at (340, 300).
        t.X = 120 + (i % 3) * 220;
        t.Y = 120 + (i / 3) * 180;
        t.FontStyle = i % 2 == 0 ? "DejaVu Serif" : kPlanFont;
        t.FontSize = 14;
        t.FontBold = i == 1 ? -1 : 0;
        t.FontItalic = i == 2 ? -1 : 0;
        t.FontUnderline = i == 3 ? -1 : 0;
    }
    TextItem& missing = TextItems(7);
    missing.Page = 1;
    missing.TextString = "Font not on this system";
    missing.X = 200;
    missing.Y = 420;
    missing.FontStyle = "Engravers Old";
    missing.FontSize = 14;
    // The answer is queued before drawing starts, because the question about the missing font
    // comes up inside DrawTextItem.
    ui.AnswerMessageBox(vbCancel);
    StartRedrawReports();
    for (int i = 1; i <= 7; ++i) {
        plan->SetForeColor(i == 7 ? kRed : kPlanBlack);
        // Puts the font back before each text, so the font chosen for the previous one does not
        // carry over.
        plan->SetFontName(kPlanFont);
        DrawTextItem(*plan, i);
    }
    for (int i = 0; i < 6; ++i) {  // the reference points
        plan->SetForeColor(kGreen);
        plan->Circle(TextItems(i + 1).X, TextItems(i + 1).Y, 2);
    }
    SaveTestImage(plan->Image(), "PlanPicture_TextsTurnedAndAMissingFont");
    // One prompt for seven texts: the fonts that exist raise none. The check follows the save, so
    // the picture is there to look at even when it fails.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    // The substitute serves the drawing alone; the item keeps the font name it was given.
    EXPECT_EQ(TextItems(7).FontStyle, "Engravers Old");
    EXPECT_GT(Ink(200, 405, 330, 420), 50);  // drawn in the substitute
    EXPECT_GT(Ink(120, 100, 200, 120), 50);  // "Turned 0" above its point
    // The marker is a circle of radius 2 around (120, 120), so starting at 123 keeps it out of the
    // count.
    EXPECT_EQ(Ink(123, 123, 200, 140), 0);   // nothing below it but its marker
}

}  // namespace
