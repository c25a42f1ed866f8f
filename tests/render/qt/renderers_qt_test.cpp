// The symbol-based renderers, rulers, image items and steps on a real screen picture, saved
// under build/test-images for anyone to look at.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

// clang-format off
// The program's headers before Qt's, whose "slots" keyword would clash with them.
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/equipment.h"
#include "render/imageitems.h"
#include "render/rulers.h"
#include "render/steps.h"
#include "render/symbolpictures.h"
#include "render/symbolpreview.h"
#include "render/symbol_primitives.h"
#include "render/symbols.h"

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include "testing/qt_application.h"

#include "ui/qt/qimage_surface.h"
#include "testing/test_images.h"
// clang-format on

namespace {

// Draws symbols, equipment, rulers, image items, steps and symbol previews straight onto
// off-screen pictures, without the drawing window. The fixture puts one symbol with many kinds of
// primitive into library slot 1 and its polyline points into a shared list, and the tests adjust
// that symbol or point records at it. Picture makes a blank surface with a chosen scale; a test
// draws on it, saves the image and then checks the amount of ink or single pixels. The library,
// the points and the preferences are global, so SetUp resets them before filling them in.
constexpr const char* kRenderFont = "DejaVu Sans";
constexpr uint32_t kRenderBlack = 0x000000;
// Blue sits in the high byte, because the program writes colours as 0xBBGGRR: this is red 0, green
// 0, blue 0xC0.
constexpr uint32_t kRenderBlue = 0xC00000;
constexpr uint32_t kRenderWhite = 0xFFFFFF;

using symtest::DrawnPrimitive;

// A fixture-like symbol with every primitive kind, a barn door on the head-accessory layer and
// the ten label places of an instrument.
SymbolDefinition FixtureSymbol() {
    SymbolDefinition s;
    s.Name = "Every Kind";
    s.MinX = -12;
    s.MaxX = 12;
    s.MinY = -14;
    s.MaxY = 10;
    DrawnPrimitive(s, 1, kSymbolRectangle, -6, -10, 6, 6).Thickness = 2;
    DrawnPrimitive(s, 2, kSymbolLine, -6, 6, 6, 6);
    // DrawnPrimitive returns the slot it filled, so fields beyond the four coordinates are set
    // through the reference. A circle or ellipse takes its centre from the first pair, here (0,
    // 8); with radius 2 it just reaches the symbol's MaxY of 10.
    SymbolPrimitive& lens = DrawnPrimitive(s, 3, kSymbolCircle, 0, 8, 0, 0);
    lens.Radius = 2;
    lens.FillPat = 0;
    SymbolPrimitive& yoke = DrawnPrimitive(s, 4, kSymbolEllipse, 0, -2, 0, 0);
    yoke.Radius = 5;
    yoke.Aspect = 0.4f;
    // An arc has centre fields of its own, so the coordinates passed in are zero. Angles are in
    // radians: 0 to pi is a half circle, and radius 6 about x 0 matches the width of the body
    // rectangle.
    SymbolPrimitive& arc = DrawnPrimitive(s, 5, kSymbolArc, 0, 0, 0, 0);
    arc.CenterX = 0;
    arc.CenterY = -10;
    arc.Radius = 6;
    arc.AngleStart = 0;
    arc.AngleEnd = static_cast<float>(M_PI);
    // A polyline stores no vertices, just an ID by which its points are found in a separate list.
    // The fin is closed and the tail is left open, so both cases get drawn.
    SymbolPrimitive& fin = DrawnPrimitive(s, 6, kSymbolPolyline, 0, 0, 0, 0);
    fin.lineID = "FIN";
    fin.Closed = -1;
    SymbolPrimitive& tail = DrawnPrimitive(s, 7, kSymbolPolyline, 0, 0, 0, 0);
    tail.lineID = "TAIL";
    // The door's layer, 6, is outside the layers 0 to 3 that the builder canvas test switches on,
    // and that test relies on the door staying hidden.
    SymbolPrimitive& door = DrawnPrimitive(s, 8, kSymbolLine, -8, 9, -3, 12);
    door.Layer = 6;
    door.Thickness = 2;
    SymbolPrimitive& frame = DrawnPrimitive(s, 9, kSymbolLine, 3, 12, 8, 9);
    frame.Attr = 1;  // colour frame
    // Slot k takes entry k - 1. All ten places lie outside the symbol's box of -12 to 12 by -14 to
    // 10, so a preview has to make room for more than the figure itself.
    const float places[10][2] = {{0, -18}, {0, 16}, {-14, -4}, {14, -4}, {-14, 4},
                                 {14, 4},  {0, 22}, {0, 26},   {0, 30},  {0, 34}};
    for (int k = 1; k <= 10; ++k) {
        SymbolTextSlot& t = s.Texts(k);
        t.X = places[k - 1][0];
        t.Y = places[k - 1][1];
        t.FontStyle = kRenderFont;
        t.FontSize = 8;
        t.String = "Text " + std::to_string(k);
    }
    return s;
}

// Appends vertices to the shared point list, where polylines are told apart by their ID alone. The
// order given is the order stored, and calling it twice with one ID would lengthen that polyline.
void AddPoints(const char* id, std::initializer_list<std::pair<float, float>> points) {
    for (auto [x, y] : points) {
        const int32_t i = SymbolPolylinePoints.Grow();
        SymbolPolylinePoints(i).lineID = id;
        SymbolPolylinePoints(i).X = x;
        SymbolPolylinePoints(i).Y = y;
    }
}

// Gives each test a fresh library with the sample symbol in slot 1, and a helper for making
// pictures. Tests may change the symbol freely, because SetUp builds it anew.
class RenderersQtTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        DrawingSheets(1).ZoomLevel = 5;
        DrawingSheets(1).PageScale = 0.125f;
        // Unlike a plain ReDim, this keeps slot 0, whose label fonts are set at the end of this
        // function.
        SymbolLibrary.ReDimPreserve(1);
        SymbolLibrary(1) = FixtureSymbol();
        // The list is emptied before the fin and tail are added, so that no earlier points mix
        // with theirs.
        SymbolPolylinePoints.ReDim(0, 0);
        AddPoints("FIN", {{-6, -10}, {-10, -14}, {-6, -6}});
        AddPoints("TAIL", {{6, -10}, {10, -14}, {12, -10}});
        InstrumentFillColor = 0x60C0FF;
        for (int k = 1; k <= 10; ++k) SymbolLibrary(0).Texts(k).FontStyle = kRenderFont;
    }
    // A white picture of w x h pixels showing world inches from (0, 0), `scale` pixels each.
    std::unique_ptr<QImageSurface> Picture(int w, int h, float pixelsPerInch) {
        auto s = std::make_unique<QImageSurface>(w, h);
        // The world window is the pixel size divided by the density: 900 by 420 pixels at 3 per
        // inch shows 300 by 140 inches. The back colour is set before Cls, which clears to it.
        s->Scale(0, 0, w / pixelsPerInch, h / pixelsPerInch);
        s->SetBackColor(kRenderWhite);
        s->Cls();
        s->SetForeColor(kRenderBlack);
        s->SetFillColor(kRenderBlack);
        return s;
    }
};

TEST_F(RenderersQtTest, SymbolsWithLabelsFramesAndXor) {
    auto pic = Picture(900, 420, 3);
    Instruments.ReDim(0, 2);
    // The two units differ in accessory and orientation, so one drawing covers a plain upright
    // symbol with a frame and one turned 45 degrees without. Their label places are copied from
    // the symbol, as an instrument holds its own.
    for (int i = 1; i <= 2; ++i) {
        Instrument& u = Instruments(i);
        u.Number = std::to_string(i);
        u.Accessory = i == 1 ? "AF" : "";
        u.ChannelNumber(1) = "101";
        u.DimmerNumber(1) = 24;
        u.CircuitNumber(1) = "A12";
        u.Purpose(1) = "Wash";
        u.Load = 575;
        u.Lamp = "HPL";
        u.Orientation = i == 1 ? 0 : 45;
        for (int k = 1; k <= 10; ++k) {
            u.Labels(k).X = SymbolLibrary(1).Texts(k).X;
            u.Labels(k).Y = SymbolLibrary(1).Texts(k).Y;
        }
    }
    DisplayPreferences(1).ShowUSITT = -1;
    DisplayPreferences(1).ShowUserLabel = 0;
    DispInstAttWithLayerColor = 0;
    DrawSymbol(*pic, 1, 1, 50, 60, 0, 0, 1);
    DrawSymbol(*pic, 1, 2, 130, 60, 0, 0, 1);
    SymbolPlacements.ReDim(0, 1);
    SymbolPlacement& p = SymbolPlacements(1);
    p.Page = 1;
    p.Scale = 1.5f;
    p.Orientation = 180;
    // The placement carries its own label slots, so it takes the symbol's ten, complete with fonts
    // and strings.
    p.Texts = SymbolLibrary(1).Texts;
    p.DisplayAccy(1) = -1;
    pic->SetForeColor(kRenderBlue);
    pic->SetFillColor(kRenderBlue);
    DrawSymbol(*pic, 1, 0, 230, 70, 1, 0, 1);
    SaveTestImage(pic->Image(), "symbols_labels");
    EXPECT_GT(CountInk(pic->Image()), 3000);

    // An XOR preview shows every primitive; drawing it twice restores every pixel.
    const QImage before = pic->Image().copy();
    pic->SetDrawMode(Surface::vbXorPen);
    // XOR with the same value twice gives back the start: white 0xFFFFFF becomes 0xFF0000 under
    // this pen, then white again. The two DrawSymbol calls must therefore have identical
    // arguments, and a primitive drawn an uneven number of times in one pass still cancels over
    // both.
    pic->SetForeColor(0x00FFFF);
    DisplayPreferences(1).ShowSimplifiedSymbols = -1;
    DrawSymbol(*pic, 1, -1, 60, 100, 0, 30, 1);
    SaveTestImage(pic->Image(), "symbols_xor_preview");
    // Without this check the restore test below would also pass if the preview drew nothing.
    EXPECT_NE(pic->Image(), before);
    DrawSymbol(*pic, 1, -1, 60, 100, 0, 30, 1);
    EXPECT_EQ(pic->Image(), before);
}

TEST_F(RenderersQtTest, DistrosAndGrips) {
    auto pic = Picture(600, 300, 3);
    // Renames the library symbol so that the Graphic of the distro type and of the grip type, both
    // "Rack", finds it.
    SymbolLibrary(1).Name = "Rack";
    SymbolLibrary(1).Texts(10).FontSize = 10;
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "6-way";
    DistroTypes(1).Graphic = "Rack";
    Distros.ReDim(0, 2);
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Stand";
    GripTypes(1).Graphic = "Rack";
    GripItems.ReDim(0, 2);
    for (int i = 1; i <= 2; ++i) {
        Distro& d = Distros(i);
        d.Type = "6-way";
        d.X = 40 + 60 * (i - 1);
        d.Y = 40;
        d.Orientation = static_cast<int16_t>(90 * (i - 1));
        d.Label = "DIST " + std::to_string(i);
        d.LabelY = 22;
        GripItem& g = GripItems(i);
        g.Type = 7;
        // The second grip's name matches no grip type, which exercises drawing a grip that has no
        // graphic to look up.
        g.Name = i == 1 ? "Stand" : "Unknown";
        g.X = 40 + 60 * (i - 1);
        g.Y = 80;
        g.Rotation = static_cast<int16_t>(45 * i);
        g.Label = "GRIP " + std::to_string(i);
        g.LabelY = 22;
        DrawDistro(*pic, i);
        DrawGrip(*pic, i);
    }
    SaveTestImage(pic->Image(), "distros_grips");
    // DrawDistro is expected to leave the index of the item it drew in CurrentDistro, so after the
    // loop it holds the last one.
    EXPECT_EQ(CurrentDistro, 2);
    EXPECT_GT(CountInk(pic->Image()), 2000);
}

TEST_F(RenderersQtTest, RulersInThreeShapesImperialAndMetric) {
    auto pic = Picture(900, 600, 1.5f);
    // The ruler is a local record handed directly to the preview, so the Rulers table needs no
    // entry.
    Ruler r;
    r.Length = 14;
    r.FontStyle = kRenderFont;
    r.FontSize = 12;
    for (int metric = 0; metric <= 1; ++metric) {
        MeasureSystem = metric ? 2 : 1;
        for (int16_t style = 0; style <= 2; ++style) {
            r.Style = style;
            // Styles run across and measuring systems down: x is 100, 300 or 500 and y is 100 or
            // 300, within a window of 600 by 400 inches. Only the metric row is turned, by 15
            // degrees, and its style 1 stays level.
            r.X = 100 + 200 * style;
            r.Y = 100 + 200 * metric;
            r.Rotation = static_cast<int16_t>(style == 1 ? 0 : 15 * metric);
            PreviewRuler(*pic, r);
        }
    }
    SaveTestImage(pic->Image(), "rulers");
    EXPECT_GT(CountInk(pic->Image()), 2500);
}

TEST_F(RenderersQtTest, ImageItemsWithAndWithoutTheirFile) {
    namespace fs = std::filesystem;
    // The process ID in the name keeps test runs going on at the same time from overwriting or
    // deleting each other's file.
    const fs::path file =
        fs::temp_directory_path() / ("darvello_image_item_" + std::to_string(::getpid()) + ".png");
    // Red rises from 0 at the left to 252 at the right, so a single pixel near each end shows
    // whether the picture was drawn and the right way round.
    QImage gradient(64, 32, QImage::Format_RGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 64; ++x) gradient.setPixel(x, y, qRgb(x * 4, 80, 255 - y * 8));
    // An assertion that ends the test, since the checks further down mean nothing without the
    // file.
    ASSERT_TRUE(gradient.save(QString::fromStdString(file.string()), "PNG"));
    auto pic = Picture(600, 260, 2);
    LineItems.ReDim(0, 2);
    Layers(7).Color = 0x0080FF;
    FONTLINE = kRenderFont;
    FONTLINESIZE = 16;
    const float boxes[2][4] = {{10, 10, 140, 110}, {160, 10, 290, 110}};
    for (int i = 1; i <= 2; ++i) {
        LineItem& item = LineItems(i);
        item.Type = 14;
        item.Layer = 7;
        item.X1 = boxes[i - 1][0];
        item.Y1 = boxes[i - 1][1];
        item.X2 = boxes[i - 1][2];
        item.Y2 = boxes[i - 1][3];
        item.LabelX = (item.X1 + item.X2) / 2;
        item.LabelY = (item.Y1 + item.Y2) / 2;
        // The first item has a readable file and the second a missing one, so one pass covers both
        // the picture and its placeholder.
        item.FileName = i == 1 ? file.string() : "/nowhere/missing.png";
        DrawImageItem(*pic, i);
    }
    const QImage image = pic->Image();
    SaveTestImage(image, "image_items");
    // Removed once both items are drawn and before the pixel checks, so a failed check leaves no
    // file behind.
    fs::remove(file);
    // The picture's right-hand end is red, its left-hand end has none.
    EXPECT_GT(qRed(image.pixel(270, 60)), 200);
    // At 2 pixels per inch the first box covers x 20 to 280. Pixel 24 falls on about source column
    // 1, with red near 4, and pixel 270 on about column 61, with red near 244.
    EXPECT_LT(qRed(image.pixel(24, 60)), 40);
    // The second box starts at x 320 and its top edge is at pixel row 20, so this point lies on
    // the outline. The layer's 0x0080FF reads back as 0xFF8000 because the byte order is reversed.
    EXPECT_EQ(image.pixel(400, 20) & 0xFFFFFF, 0xFF8000u)
        << "the placeholder's box in its layer colour";
}

TEST_F(RenderersQtTest, StepsInThePlanSectionAndFront) {
    auto pic = Picture(1200, 300, 3);
    // Four panels 100 world units wide: the world point (cx, cy) in the middle of panel i.
    auto panel = [&](int i, float cx, float cy) {
        // Shifts the window rather than the steps. The window is 400 units wide, so cx lands 50 +
        // 100 * i units from its left: panel 2 with cx -33 starts at -283 and puts the flight at
        // pixel 750. Changing the scale must leave earlier drawing in place, since all four panels
        // share one picture.
        const float left = cx - 50 - 100.0f * i;
        pic->Scale(left, cy - 50, left + 400, cy + 50);
    };
    LineItem flight;
    flight.X1 = 0;
    flight.Y1 = 0;
    flight.X2 = 36;
    flight.Y2 = 66;
    flight.TrimHgt = 12;
    pic->SetDrawWidth(2);
    panel(0, 18, 33);
    DrawStepsInRect(*pic, kStepsPlan, flight);
    flight.Orientation = 30;
    panel(1, 18, 33);
    DrawStepsInRect(*pic, kStepsPlan, flight);
    // Elevations use negated coordinates, so the window is centred on minus half the flight's
    // depth, -66 / 2 = -33. The front view below uses minus half its width, -18. Height is
    // negative too, hence -45.
    panel(2, -33, -45);
    DrawStepsInRect(*pic, kStepsSection, flight);
    // The same record is reused, so an orientation stays until it is changed: the section above is
    // still drawn at 30 degrees.
    flight.Orientation = 60;
    panel(3, -18, -45);
    DrawStepsInRect(*pic, kStepsFront, flight);
    SaveTestImage(pic->Image(), "steps_plan_section_front");
    EXPECT_GT(CountInk(pic->Image()), 1500);
}

TEST_F(RenderersQtTest, SymbolPreviews) {
    auto pic = Picture(600, 200, 1);
    Layers(DefaultLayerInst).Color = 0x008000;
    TextColor = 0x800000;
    // Three previews side by side: the attribute window's, the fixture editor's, and the symbol
    // on a calculator's picture, each on a picture of its own copied in.
    QImage all(600, 200, QImage::Format_RGB32);
    all.fill(Qt::white);
    QPainter painter(&all);
    auto attribute = Picture(200, 200, 1);
    AccessoryFlags flags = AllAccessoryFlags(-1);
    DrawGraphicSymbolPreview(*attribute, SymbolLibrary(1), flags, 30, true, 1, -1, 0);
    painter.drawImage(0, 0, attribute->Image());
    auto editor = Picture(200, 200, 1);
    DrawFixtureSymbolPreview(*editor, 1);
    painter.drawImage(200, 0, editor->Image());
    auto calculator = Picture(200, 200, 1);
    // A window of 5 units across 200 pixels, 40 pixels to the unit, with the origin in the middle
    // where the symbol is placed.
    calculator->Scale(-2.5f, -2.5f, 2.5f, 2.5f);
    DrawSymbolOnPicture(*calculator, 1, 270, 0, 0, 1);
    painter.drawImage(400, 0, calculator->Image());
    // The painter must finish before the image it paints on is saved.
    painter.end();
    SaveTestImage(all, "symbol_previews");
    // Ink is counted on each preview separately, so a blank one cannot hide behind the other two
    // in the combined image.
    EXPECT_GT(CountInk(attribute->Image()), 500);
    EXPECT_GT(CountInk(editor->Image()), 500);
    EXPECT_GT(CountInk(calculator->Image()), 500);
}

// The attribute windows' preview of a symbol turned at any angle, its labels turned with it (and
// read the right way up past a quarter turn): every label stands whole inside the picture, and
// the symbol's lines keep a size of their own among them.
TEST_F(RenderersQtTest, ATurnedSymbolPreviewShowsEveryLabelWhole) {
    Layers(DefaultLayerInst).Color = 0x008000;
    // The angles cover no turn, a slanted one, one past a quarter turn and an exact three-quarter
    // turn. The trace adds the angle to any failure message.
    for (const int16_t angle : {int16_t{0}, int16_t{30}, int16_t{135}, int16_t{270}}) {
        SCOPED_TRACE(angle);
        auto preview = Picture(200, 200, 1);
        DrawGraphicSymbolPreview(*preview, SymbolLibrary(1), AllAccessoryFlags(-1), angle, true, 1,
                                 -1, 0);
        const QImage image = preview->Image();
        SaveTestImage(image, "symbol_preview_turned_" + std::to_string(angle));
        int atTheEdge = 0;
        // Counts ink in a border two pixels wide, columns 0, 1, 198 and 199 and the matching rows.
        // A label cut off by the picture's edge would leave marks there.
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                atTheEdge +=
                    (x < 2 || y < 2 || x >= image.width() - 2 || y >= image.height() - 2) &&
                    (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF;
        EXPECT_EQ(atTheEdge, 0) << "a label runs off the preview";
        // The symbol's lines alone, on the window the labels chose: still a figure of its own.
        auto lines = Picture(200, 200, 1);
        // Scale takes two corners, so the width and height are added back to the left and top.
        // Using the same window makes the two ink counts comparable, and the lines must pass 150
        // on their own in case the labels shrink the figure to a speck.
        lines->Scale(preview->ScaleLeft(), preview->ScaleTop(),
                     preview->ScaleLeft() + preview->ScaleWidth(),
                     preview->ScaleTop() + preview->ScaleHeight());
        DrawGraphicSymbolPreview(*lines, SymbolLibrary(1), AllAccessoryFlags(-1), angle, false, 0,
                                 -1, 0);
        EXPECT_GT(CountInk(lines->Image()), 150);
        EXPECT_GT(CountInk(image), CountInk(lines->Image()) + 300) << "the labels are drawn";
    }
}

// The symbol builder's canvas: the same symbol with its polylines from the builder's working
// points (which differ from the library's), the background grid, layers 0 to 3 shown and every
// accessory shown whatever its layer.
TEST_F(RenderersQtTest, BuilderCanvasSymbol) {
    GridColor = 0xC0C0C0;
    AccessoryKinds(0).DisplayColor = kRenderBlue;
    AccessoryKinds(1).DisplayColor = 0x0000C0;
    // Moves the frame to a switched-off layer, where it should still appear because the accessory
    // flags show it. The barn door in slot 8, also on a layer that is off, should not.
    SymbolLibrary(1).Lines(9).Layer = 7;  // the colour frame, on a layer that is off
    // Both polylines get a vertex the library's points lack, (-11, 0) and (11, 0), so the pixels
    // tell which list was used.
    VbArray<PolylinePoint> working(0, 0);
    const auto vertex = [&](const char* id, float x, float y) {
        const int32_t i = working.Grow();
        working(i).lineID = id;
        working(i).X = x;
        working(i).Y = y;
    };
    vertex("FIN", -6, -10);
    vertex("FIN", -11, 0);
    vertex("FIN", -6, -6);
    vertex("TAIL", 6, -10);
    vertex("TAIL", 11, 0);
    // The braces clear every switch before the first four are turned on.
    BuilderViewSwitches switches{};
    for (int i = 0; i < 4; ++i) switches[i] = 1;
    auto pic = Picture(300, 300, 1);
    // Starts at 0 so that the final check for 1 proves the call stored a zoom.
    float zoom = 0;
    EXPECT_FALSE(DrawBuilderSymbol(*pic, SymbolLibrary(1), working, AllAccessoryFlags(-1), 0, true,
                                   110 / 48.0f, 0, switches, zoom));
    const QImage image = pic->Image();
    SaveTestImage(image, "builder_canvas_symbol");
    // Pixels of a colour (0xBBGGRR, as the program writes colours) around a symbol point.
    const auto near = [&](float x, float y, uint32_t colour) {
        const GdiPoint p = pic->WorldToDevice(x, y);
        const QRgb want = qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF);
        int n = 0;
        for (int dy = -1; dy <= 1; ++dy)
            for (int dx = -1; dx <= 1; ++dx)
                n += (image.pixel(p.x + dx, p.y + dy) & 0xFFFFFF) == (want & 0xFFFFFF);
        return n;
    };
    EXPECT_GT(near(-11, 0, kRenderBlue), 0) << "the working point list's vertex";
    EXPECT_GT(near(11, 0, kRenderBlue), 0);
    EXPECT_EQ(near(-10, -14, kRenderBlue), 0) << "not the library's";
    // This point is the middle of the door's line from (-8, 9) to (-3, 12), and (5.5, 10.5) below
    // is the middle of the frame's line. The frame is looked for in the display colour of
    // accessory kind 1.
    EXPECT_EQ(near(-5.5f, 10.5f, kRenderBlue), 0) << "the barn door's layer is off";
    EXPECT_GT(near(5.5f, 10.5f, 0x0000C0), 0) << "a shown accessory, whatever its layer";
    // The two counts are added, so finding the grid colour at either spot is enough.
    EXPECT_GT(near(-18, -22, 0xC0C0C0) + near(-18, -17, 0xC0C0C0), 0) << "the background grid";
    EXPECT_EQ(zoom, 1.0f);
}

}  // namespace
