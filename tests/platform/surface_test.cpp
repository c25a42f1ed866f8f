// The drawing surface's object model, through the recording surface: world window and its
// mapping, property checks, what each method draws and where it leaves the current point,
// text measuring and printing, pictures, and the device-context facade.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <numbers>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "platform/surface/recordingsurface.h"

namespace {

namespace fs = std::filesystem;

// Returns the number of the VbError the action raises, or 0 if it raises none, so a comparison
// with 380 also fails when the call is accepted.
int ErrorNumber(const std::function<void()>& action) {
    try {
        action();
    } catch (const VbError& e) {
        return e.Number();
    }
    return 0;
}

// A 200 x 100 pixel surface showing world x 0..20 and y 0..10 (10 pixels a unit).
class SurfaceTest : public ::testing::Test {
  protected:
    RecordingSurface surface{200, 100};
    // Scale takes two corners, not a corner and a size. 200 pixels over 20 units and 100 over 10
    // give the same factor on both axes, which the expected values below rely on.
    void SetUp() override { surface.Scale(0, 0, 20, 10); }
    // The list must not be empty, so a test has to draw before it calls this. Read the reference
    // before the next drawing call, which may move the records.
    const SurfaceRecord& Last() const { return surface.Records().back(); }
};

// A directory that lives as long as the object; its files vanish with it, so it has to outlast the
// use of the paths it hands out.
class TempDir {
  public:
    TempDir() {
        // The process id keeps test processes running side by side apart, and the counter does so
        // for several objects in one process.
        path_ = fs::temp_directory_path() /
                ("surface_test_" + std::to_string(::getpid()) + "_" + std::to_string(counter_++));
        fs::create_directories(path_);
    }
    ~TempDir() { fs::remove_all(path_); }
    std::string Write(const std::string& name, const std::vector<unsigned char>& bytes) const {
        const fs::path file = path_ / name;
        // Binary mode keeps bytes such as 0x0A unchanged on platforms that translate line ends.
        // The stream closes on return, so the file is complete before the caller opens it.
        std::ofstream out(file, std::ios::binary);
        out.write(reinterpret_cast<const char*>(bytes.data()),
                  static_cast<std::streamsize>(bytes.size()));
        return file.string();
    }
    const fs::path& Path() const { return path_; }

  private:
    fs::path path_;
    static inline int counter_ = 0;
};

}  // namespace

TEST(SurfaceWindow, WorldMapsLinearlyIncludingMirroredWindows) {
    struct Case {
        const char* name;
        float left, top, width, height;
        float x, y;     // world point
        double px, py;  // expected client pixel coordinates
    };
    // Client area 200 x 100 pixels.
    const Case cases[] = {
        {"plain", 0, 0, 20, 10, 5, 2.5f, 50, 25},
        {"offset", -10, 100, 20, 10, -10, 110, 0, 100},
        {"mirrored x", 10, 0, -20, 10, 10, 0, 0, 0},
        {"mirrored x, far side", 10, 0, -20, 10, -10, 5, 200, 50},
        {"mirrored y (y up)", 0, 10, 20, -10, 5, 0, 50, 100},
        {"both mirrored", 20, 10, -20, -10, 15, 7.5f, 50, 25},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RecordingSurface s(200, 100);
        // The window is built property by property here instead of with Scale, and this too must
        // end in the user scale mode.
        s.SetScaleWidth(c.width);
        s.SetScaleHeight(c.height);
        s.SetScaleLeft(c.left);
        s.SetScaleTop(c.top);
        EXPECT_EQ(s.ScaleMode(), Surface::vbUser);
        EXPECT_NEAR(s.WorldToPixelX(c.x), c.px, 1e-4);
        EXPECT_NEAR(s.WorldToPixelY(c.y), c.py, 1e-4);
        // The way back has to undo the same mapping, mirrored axes included.
        EXPECT_NEAR(s.PixelToWorldX(c.px), c.x, 1e-4);
        EXPECT_NEAR(s.PixelToWorldY(c.py), c.y, 1e-4);
    }
}

TEST(SurfaceWindow, WorldToDeviceRoundsToTheNearestPixel) {
    RecordingSurface s(200, 100);
    s.Scale(0, 0, 20, 10);
    // 0.04 * 10 = 0.4 goes to pixel 0 and 0.06 * 10 = 0.6 to pixel 1.
    EXPECT_EQ(s.WorldToDevice(0.04f, 0.06f), (GdiPoint{0, 1}));
    // 19.96 * 10 = 199.6 rounds to 200, one past the last client pixel: points are not held inside
    // the client area.
    EXPECT_EQ(s.WorldToDevice(19.96f, 9.94f), (GdiPoint{200, 99}));
    // Far larger coordinates are held at plus or minus 2^30, which keeps the result within a
    // 32-bit integer.
    EXPECT_EQ(s.WorldToDevice(-1e12, 1e12), (GdiPoint{-(1 << 30), 1 << 30}));
}

TEST(SurfaceWindow, ZeroWidthOrHeightIsRefusedAndChangesNothing) {
    RecordingSurface s(200, 100);
    s.Scale(1, 2, 21, 12);
    EXPECT_EQ(ErrorNumber([&] { s.SetScaleWidth(0); }), 380);
    EXPECT_EQ(ErrorNumber([&] { s.SetScaleHeight(0); }), 380);
    // Equal left and right corners mean a width of 0. The refusal has to come before anything is
    // stored, otherwise ScaleLeft would read 5 below instead of 1.
    EXPECT_EQ(ErrorNumber([&] { s.Scale(5, 5, 5, 9); }), 380);
    EXPECT_EQ(ErrorNumber([&] { s.Scale(5, 5, 9, 5); }), 380);
    EXPECT_EQ(s.ScaleLeft(), 1);
    EXPECT_EQ(s.ScaleTop(), 2);
    EXPECT_EQ(s.ScaleWidth(), 20);
    EXPECT_EQ(s.ScaleHeight(), 10);
    try {
        s.SetScaleWidth(0);
    } catch (const VbError& e) {
        EXPECT_EQ(e.Description(), "Invalid property value");
    }
}

TEST(SurfaceWindow, ScaleModesSizeTheWindowFromTheClientArea) {
    // The last two arguments are twips per pixel, so 200 x 100 pixels are 3000 x 1500 twips. With
    // 1440 twips an inch the width is about 2.08 inches.
    RecordingSurface s(200, 100, RecordingSurface::DefaultFonts(), 15, 15);
    EXPECT_EQ(s.ScaleMode(), Surface::vbTwips);  // a new picture box
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 3000);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 1500);
    s.SetScaleMode(Surface::vbPixels);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 200);
    s.SetScaleMode(Surface::vbInches);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 3000.0f / 1440);
    s.SetScaleMode(Surface::vbMillimeters);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 1500.0f / 1440 * 25.4f);
    EXPECT_EQ(ErrorNumber([&] { s.SetScaleMode(8); }), 380);

    // Pixel mode follows a resize; user mode keeps its window.
    s.SetScaleMode(Surface::vbPixels);
    s.Resize(300, 50);
    EXPECT_FLOAT_EQ(s.ScaleWidth(), 300);
    EXPECT_FLOAT_EQ(s.ScaleHeight(), 50);
    // From here the window runs from -5 to 5. After the resize 100 pixels still show 10 units, so
    // world 0 lies at (0 + 5) * 100 / 10 = 50.
    s.Scale(-5, -5, 5, 5);
    s.Resize(100, 100);
    EXPECT_EQ(s.ScaleLeft(), -5);
    EXPECT_EQ(s.ScaleWidth(), 10);
    EXPECT_NEAR(s.WorldToPixelX(0), 50, 1e-9);
}

TEST(SurfaceWindow, OuterSizeCountsTheBorderAndConvertsUnits) {
    RecordingSurface s(200, 100);
    s.SetBorderPixels(2);
    // The border counts on both sides: 200 + 2 * 2 = 204 pixels of 15 twips each.
    EXPECT_FLOAT_EQ(s.Width(), 204 * 15);
    EXPECT_FLOAT_EQ(s.Height(), 104 * 15);
    s.SetWidth(1500);  // 100 pixels outside, 96 inside
    EXPECT_EQ(s.ClientWidthPixels(), 96);
    EXPECT_EQ(s.ClientHeightPixels(), 100);
    EXPECT_EQ(ErrorNumber([&] { s.SetHeight(-1); }), 380);

    // This makes one world unit one pixel wide, so user units and pixels agree until the width is
    // changed below.
    s.Scale(0, 0, 96, 100);
    EXPECT_FLOAT_EQ(s.ScaleX(1440, Surface::vbTwips, Surface::vbPixels), 96);
    EXPECT_FLOAT_EQ(s.ScaleX(96, Surface::vbPixels, Surface::vbUser), 96);
    EXPECT_FLOAT_EQ(s.ScaleY(1, Surface::vbInches, Surface::vbTwips), 1440);
    s.SetScaleWidth(-48);  // mirrored: widths in world units come out negative
    EXPECT_FLOAT_EQ(s.ScaleX(96, Surface::vbPixels, Surface::vbUser), -48);
}

TEST(SurfaceState, PropertiesOutsideTheirRangeAreRefusedWith380) {
    RecordingSurface s;
    // The state is copied before the refused calls and compared after them, so a setter that
    // stores first and checks later is caught.
    const SurfaceState before = s.State();
    const std::vector<std::pair<const char*, std::function<void()>>> refused = {
        {"DrawMode 0", [&] { s.SetDrawMode(0); }},
        {"DrawMode 17", [&] { s.SetDrawMode(17); }},
        {"DrawStyle 7", [&] { s.SetDrawStyle(7); }},
        {"DrawStyle -1", [&] { s.SetDrawStyle(-1); }},
        {"DrawWidth 0", [&] { s.SetDrawWidth(0); }},
        {"FillStyle 8", [&] { s.SetFillStyle(8); }},
        {"MousePointer 16", [&] { s.SetMousePointer(16); }},
        {"FontSize 0", [&] { s.SetFontSize(0); }},
        {"FontSize 2161", [&] { s.SetFontSize(2161); }},
        {"FontName not installed", [&] { s.SetFontName("Comic Sans MS"); }},
    };
    for (const auto& [name, action] : refused) {
        SCOPED_TRACE(name);
        EXPECT_EQ(ErrorNumber(action), 380);
    }
    EXPECT_EQ(s.State(), before);
    // vbCustom is 99, well beyond the refused 16, so the valid pointers are not one unbroken range
    // and an upper limit alone would not do.
    s.SetMousePointer(Surface::vbCustom);
    s.SetDrawMode(Surface::vbXorPen);
    EXPECT_EQ(s.DrawMode(), 7);
}

TEST(SurfaceState, FontNamesAreCheckedAgainstTheInstalledList) {
    RecordingSurface standard;
    EXPECT_EQ(standard.FontName(), "MS Sans Serif");
    EXPECT_FLOAT_EQ(standard.FontSize(), 8.25f);
    // The search ignores case, but the name kept is the one in the installed list.
    standard.SetFontName("times new roman");
    EXPECT_EQ(standard.FontName(), "Times New Roman");  // the installed spelling

    // With a font list of its own the surface starts with the first name in it, as MS Sans Serif
    // is not installed here.
    RecordingSurface own(100, 100, {"Gill Sans", "Futura"});
    EXPECT_EQ(own.FontName(), "Gill Sans");
    EXPECT_TRUE(own.IsFontInstalled("FUTURA"));
    EXPECT_EQ(ErrorNumber([&] { own.SetFontName("Arial"); }), 380);
    EXPECT_EQ(own.FontName(), "Gill Sans");
}

TEST(SurfaceState, SystemColoursResolveAndPlainColoursKeepTheirBytes) {
    EXPECT_EQ(Surface::ResolveColour(0x0000FF), 0x0000FFu);
    // Without the high bit this is a plain colour, and the top byte 0x12 is dropped.
    EXPECT_EQ(Surface::ResolveColour(0x12345678), 0x345678u);
    // System colours have the high bit set and go through a table instead of keeping their low
    // bytes.
    EXPECT_EQ(Surface::ResolveColour(Surface::vbWindowBackground), 0xFFFFFFu);
    EXPECT_EQ(Surface::ResolveColour(Surface::vbButtonFace), 0xF0F0F0u);
    EXPECT_EQ(Surface::ResolveColour(Surface::vbButtonText), 0u);
    RecordingSurface s;
    // The property returns the system colour itself, not its resolved value; resolving is a
    // separate step.
    EXPECT_EQ(s.BackColor(), Surface::vbButtonFace);  // kept as set
}

TEST_F(SurfaceTest, LineDrawsInForeColourOrTheGivenColourAndMovesTheCurrentPoint) {
    surface.SetForeColor(0x00FF00);
    surface.SetDrawWidth(3);
    surface.SetDrawStyle(Surface::vbDot);
    surface.Line(1, 2, 3, 4);
    EXPECT_EQ(Last().op, SurfaceOp::Line);
    EXPECT_EQ((std::vector<float>{Last().x1, Last().y1, Last().x2, Last().y2}),
              (std::vector<float>{1, 2, 3, 4}));
    EXPECT_EQ(Last().colour, 0x00FF00u);
    // A record carries the drawing state along with the figure, so width and style can be checked
    // after the call.
    EXPECT_EQ(Last().state.drawWidth, 3);
    EXPECT_EQ(Last().state.drawStyle, Surface::vbDot);
    EXPECT_EQ(surface.CurrentX(), 3);
    EXPECT_EQ(surface.CurrentY(), 4);

    // LineTo starts where the last figure ended, so the (3, 4) left by Line above is its first
    // point.
    surface.LineTo(5, 6, 0x0000FF);  // Line -(5, 6), vbRed
    EXPECT_EQ((std::vector<float>{Last().x1, Last().y1, Last().x2, Last().y2}),
              (std::vector<float>{3, 4, 5, 6}));
    EXPECT_EQ(Last().colour, 0x0000FFu);

    // Empty braces leave the colour out, which means ForeColor. For a box the current point ends
    // at the second corner, just as for a line.
    surface.Line(0, 0, 2, 1, {}, LineBox::B);
    EXPECT_EQ(Last().op, SurfaceOp::Box);
    surface.Line(0, 0, 2, 1, 0xABCDEF, LineBox::BF);
    EXPECT_EQ(Last().op, SurfaceOp::FilledBox);
    EXPECT_EQ(Last().colour, 0xABCDEFu);
    EXPECT_EQ(surface.CurrentX(), 2);
    EXPECT_EQ(surface.CurrentY(), 1);
}

TEST_F(SurfaceTest, CircleArgumentsFollowTheToolkitConventions) {
    surface.SetFillStyle(Surface::vbFSSolid);
    // The sign of the radius is dropped, so -2 draws radius 2. Without angles the figure is a full
    // circle, which counts as closed.
    surface.Circle(5, 5, -2);
    EXPECT_EQ(Last().op, SurfaceOp::Circle);
    EXPECT_FALSE(Last().circle.arc);
    EXPECT_EQ(Last().circle.radius, 2);
    EXPECT_TRUE(Last().circle.Closed());
    EXPECT_EQ(Last().state.fillStyle, Surface::vbFSSolid);
    EXPECT_EQ(surface.CurrentX(), 5);

    const float pi = std::numbers::pi_v<float>;
    // A minus sign on an angle is a flag, not a direction: it asks for a line to the centre from
    // that end, and the angle used is the absolute value. With one such line the figure stays
    // open.
    surface.Circle(1, 2, 3, 0xFF, -pi / 2, pi, 0.5f);  // radius line at the start only
    const CircleFigure& arc = Last().circle;
    EXPECT_TRUE(arc.arc);
    EXPECT_NEAR(arc.start, pi / 2, 1e-6);
    EXPECT_NEAR(arc.end, pi, 1e-6);
    EXPECT_TRUE(arc.startLine);
    EXPECT_FALSE(arc.endLine);
    EXPECT_FALSE(arc.Closed());
    EXPECT_EQ(arc.aspect, 0.5f);
    EXPECT_EQ(arc.colour, 0xFFu);
    EXPECT_EQ(surface.CurrentX(), 1);
    EXPECT_EQ(surface.CurrentY(), 2);

    surface.Circle(0, 0, 1, {}, -0.5f, -1.0f);  // both lines: a pie
    EXPECT_TRUE(Last().circle.Closed());
    surface.Circle(0, 0, 1, {}, 1.0f);  // start only: the end is 2 pi
    // The tolerance is finer than a float can hold near 6.28, so the default end has to be 2 pi in
    // double precision.
    EXPECT_NEAR(Last().circle.end, 2 * std::numbers::pi, 1e-9);

    const size_t drawn = surface.Records().size();
    // 6.3 is just above 2 pi (about 6.283). The limit applies to the absolute value, so -6.3 is
    // refused as well, and so is a negative aspect; none of them may leave a record.
    EXPECT_EQ(ErrorNumber([&] { surface.Circle(0, 0, 1, {}, 6.3f); }), 5);
    EXPECT_EQ(ErrorNumber([&] { surface.Circle(0, 0, 1, {}, 0.0f, -6.3f); }), 5);
    EXPECT_EQ(ErrorNumber([&] { surface.Circle(0, 0, 1, {}, {}, {}, -1.0f); }), 5);
    EXPECT_EQ(surface.Records().size(), drawn);
    // 2 pi rounded to a float is slightly larger than the double value, so a strict comparison
    // with the double would refuse a full turn.
    surface.Circle(0, 0, 1, {}, 0.0f, 2 * pi);  // 2 pi as a Single is in range
    EXPECT_EQ(surface.Records().size(), drawn + 1);
}

TEST_F(SurfaceTest, NonFiniteCoordinatesOverflow) {
    const float inf = std::numeric_limits<float>::infinity();
    // The coordinates are checked before anything is recorded, so the list is still empty at the
    // end.
    EXPECT_EQ(ErrorNumber([&] { surface.Line(0, 0, inf, 1); }), 6);
    EXPECT_EQ(ErrorNumber([&] { surface.PSet(std::nanf(""), 1); }), 6);
    EXPECT_EQ(ErrorNumber([&] { surface.SetScaleLeft(inf); }), 6);
    EXPECT_TRUE(surface.Records().empty());
}

TEST_F(SurfaceTest, LineChainDrawsItsSegmentsAsLinesUpToAPointThatIsNoNumber) {
    surface.SetForeColor(0x00FF00);
    const std::vector<Surface::ChainPoint> chain = {{1, 1}, {4, 1}, {4, 5}, {1, 1}};
    surface.LineChain(chain);
    // Four points make three segments, each with a record of its own as if drawn by Line.
    ASSERT_EQ(surface.Records().size(), 3u);
    for (size_t i = 0; i < 3; ++i) {
        const SurfaceRecord& r = surface.Records()[i];
        EXPECT_EQ(r.op, SurfaceOp::Line);
        EXPECT_EQ((std::vector<float>{r.x1, r.y1, r.x2, r.y2}),
                  (std::vector<float>{chain[i].x, chain[i].y, chain[i + 1].x, chain[i + 1].y}));
        EXPECT_EQ(r.colour, 0x00FF00u);
    }
    EXPECT_EQ(surface.CurrentX(), 1);
    EXPECT_EQ(surface.CurrentY(), 1);

    // As Line does one by one: the lines before the bad point are drawn, then error 6.
    surface.ClearRecords();
    const float nan = std::nanf("");
    EXPECT_EQ(ErrorNumber([&] { surface.LineChain({{{2, 2}, {3, 3}, {nan, 4}, {5, 5}}}); }), 6);
    ASSERT_EQ(surface.Records().size(), 1u);
    EXPECT_EQ(surface.Records()[0].x2, 3);
    EXPECT_EQ(surface.CurrentX(), 3);
    // The bad point already ends the first segment, so the valid start (7, 7) must not become the
    // current point either.
    EXPECT_EQ(ErrorNumber([&] { surface.LineChain({{{7, 7}, {nan, 1}}}); }), 6);
    EXPECT_EQ(surface.Records().size(), 1u);
    EXPECT_EQ(surface.CurrentX(), 3);  // nothing drawn: the current point stays
}

TEST_F(SurfaceTest, ClsAndANewBackColourClearTheSurface) {
    surface.SetCurrentX(4);
    surface.SetCurrentY(3);
    surface.Cls();
    EXPECT_EQ(Last().op, SurfaceOp::Cls);
    EXPECT_EQ(surface.CurrentX(), 0);
    EXPECT_EQ(surface.CurrentY(), 0);
    // A new back colour erases the surface, and the colour is stored before the erasing, so the
    // record already shows it. Setting the current point records nothing, hence two records in
    // all.
    surface.SetBackColor(0xFFFFFF);
    EXPECT_EQ(Last().op, SurfaceOp::Cls);
    EXPECT_EQ(Last().state.backColor, 0xFFFFFFu);
    EXPECT_EQ(surface.Records().size(), 2u);
}

TEST_F(SurfaceTest, PSetDrawsAtThePointAndMovesThere) {
    surface.SetForeColor(0x123456);
    surface.PSet(7, 8);
    EXPECT_EQ(Last().op, SurfaceOp::Dot);
    EXPECT_EQ(Last().colour, 0x123456u);
    EXPECT_EQ(surface.CurrentX(), 7);
    EXPECT_EQ(surface.CurrentY(), 8);
    EXPECT_EQ(surface.Point(7, 8), -1);  // the recording surface keeps no pixels
}

// The fixed metric: at 15 twips per pixel a 12-point font is 16 pixels high and every
// character 8 pixels wide; the fixture shows 10 pixels a world unit.
TEST_F(SurfaceTest, TextIsMeasuredInWorldUnitsSignedAsTheWindow) {
    surface.SetFontSize(12);
    // Five characters of 8 pixels are 40 pixels, or 4 units.
    EXPECT_FLOAT_EQ(surface.TextWidth("Hello"), 4.0f);
    EXPECT_FLOAT_EQ(surface.TextHeight("Hello"), 1.6f);
    // An empty text still has the height of one line.
    EXPECT_FLOAT_EQ(surface.TextHeight(""), 1.6f);
    // The width is that of the longest line, 6 * 8 = 48 pixels, and the height is that of both
    // lines, 2 * 16 = 32.
    EXPECT_FLOAT_EQ(surface.TextWidth("ab\r\nlonger"), 4.8f);
    EXPECT_FLOAT_EQ(surface.TextHeight("ab\r\nlonger"), 3.2f);
    EXPECT_FLOAT_EQ(surface.TextWidth("\xC3\xA9t\xC3\xA9"), 2.4f);  // UTF-8: three characters

    surface.Scale(20, 10, 0, 0);  // both axes mirrored
    EXPECT_FLOAT_EQ(surface.TextWidth("Hello"), -4.0f);
    EXPECT_FLOAT_EQ(surface.TextHeight("Hello"), -1.6f);
}

TEST_F(SurfaceTest, PrintMovesTheCurrentPointAsTheToolkitDoes) {
    surface.SetFontSize(12);
    surface.SetForeColor(0x0000FF);
    // A left edge other than 0 tells a return to ScaleLeft apart from a return to 0.
    surface.SetScaleLeft(-2);  // the window now runs from -2 to 18
    surface.SetCurrentX(3);
    surface.SetCurrentY(1);
    surface.Print("Hi");
    EXPECT_EQ(Last().op, SurfaceOp::Text);
    EXPECT_EQ(Last().text, "Hi");
    EXPECT_EQ(Last().x1, 3);
    EXPECT_EQ(Last().y1, 1);
    EXPECT_EQ(Last().colour, 0x0000FFu);
    EXPECT_FLOAT_EQ(Last().font.height, 16);
    EXPECT_FLOAT_EQ(surface.CurrentX(), -2);  // back to ScaleLeft
    // One line down: 1 + 1.6 = 2.6.
    EXPECT_FLOAT_EQ(surface.CurrentY(), 2.6f);

    surface.SetCurrentX(3);
    surface.Print("abc", false);  // Print "abc";
    // Without the line break the point stops behind the text, 3 + 3 * 0.8 = 5.4, and y stays.
    EXPECT_FLOAT_EQ(surface.CurrentX(), 5.4f);
    EXPECT_FLOAT_EQ(surface.CurrentY(), 2.6f);

    surface.ClearRecords();
    surface.SetCurrentX(0);
    surface.SetCurrentY(0);
    // The first line starts at the current point, the second at ScaleLeft. After two lines y is 2
    // * 1.6 = 3.2.
    surface.Print("one\ntwo");
    ASSERT_EQ(surface.Records().size(), 2u);
    EXPECT_EQ(surface.Records()[1].text, "two");
    EXPECT_FLOAT_EQ(surface.Records()[1].x1, -2);
    EXPECT_FLOAT_EQ(surface.Records()[1].y1, 1.6f);
    EXPECT_FLOAT_EQ(surface.CurrentY(), 3.2f);
}

TEST_F(SurfaceTest, PrintUsesAFontSelectedIntoTheDeviceContextUntilItIsPutBack) {
    DeviceContext& dc = surface.hDC();
    surface.SetFontName("Arial");
    surface.SetFontSize(12);
    // A negative height is the character height in pixels, here 20. The escapement is in tenths of
    // a degree, so 2700 is 270 degrees.
    const auto font = dc.CreateFont(-20, 0, 2700, 0, DeviceContext::FW_BOLD, 1, 0, 0, 0, 6, 0, 2, 0,
                                    "Times New Roman");
    ASSERT_NE(font, 0);
    const auto previous = dc.SelectObject(font);
    ASSERT_NE(previous, 0);
    // Measuring uses the selected font as well: 20 pixels are 2 units, where the surface's own
    // font would give 1.6.
    EXPECT_FLOAT_EQ(surface.TextHeight("x"), 2.0f);
    surface.Print("Turned");
    EXPECT_EQ(Last().font.face, "Times New Roman");
    EXPECT_EQ(Last().font.escapement, 2700);
    EXPECT_EQ(Last().font.height, 20);
    EXPECT_EQ(Last().font.weight, 700);
    EXPECT_TRUE(Last().font.italic);
    // A selected object cannot be deleted. The earlier one has to be selected again first, which
    // is why the result of SelectObject must be kept.
    EXPECT_EQ(dc.DeleteObject(font), 0);  // still selected

    EXPECT_EQ(dc.SelectObject(previous), font);
    EXPECT_EQ(dc.DeleteObject(font), 1);
    // With the earlier handle back, the surface's own font properties apply again.
    surface.Print("Plain");
    EXPECT_EQ(Last().font.face, "Arial");
    EXPECT_EQ(Last().font.escapement, 0);
    EXPECT_EQ(dc.SelectObject(font), 0);  // deleted
}

TEST_F(SurfaceTest, FontTransparentIsTheDeviceContextsBackgroundMode) {
    DeviceContext& dc = surface.hDC();
    EXPECT_TRUE(surface.FontTransparent());
    EXPECT_EQ(dc.BkMode(), DeviceContext::TRANSPARENT);
    // The property and the background mode are two views of one value, so a change through either
    // shows in the other.
    surface.SetFontTransparent(false);
    EXPECT_EQ(dc.BkMode(), DeviceContext::OPAQUE);
    surface.Print("x");
    EXPECT_TRUE(Last().opaque);
    EXPECT_EQ(dc.SetBkMode(DeviceContext::TRANSPARENT), DeviceContext::OPAQUE);
    EXPECT_TRUE(surface.FontTransparent());
    // 3 is neither TRANSPARENT nor OPAQUE: the call returns 0 in place of the former mode and
    // changes nothing.
    EXPECT_EQ(dc.SetBkMode(3), 0);
    EXPECT_TRUE(surface.FontTransparent());
}

TEST(SurfacePicture, LoadPictureReadsTheSizeOrRefusesTheFile) {
    // Must outlive the LoadPicture calls, since its end deletes the files. They hold no image
    // data, so the size has to come from the header, and the unequal sides would show a swap of
    // width and height.
    TempDir dir;
    // 3 x 2 PNG header, 5 x 7 GIF, 4 x 6 BMP (bottom-up), 9 x 8 JPEG frame after an APP0.
    const std::string png =
        dir.Write("a.png", {0x89, 'P', 'N', 'G', 0x0D, 0x0A, 0x1A, 0x0A, 0, 0, 0, 13, 'I', 'H', 'D',
                            'R',  0,   0,   0,   3,    0,    0,    0,    2, 8, 2, 0,  0,   0});
    const std::string gif = dir.Write("b.gif", {'G', 'I', 'F', '8', '9', 'a', 5, 0, 7, 0, 0, 0, 0});
    std::vector<unsigned char> bmp(54, 0);
    bmp[0] = 'B';
    bmp[1] = 'M';
    bmp[14] = 40;
    bmp[18] = 4;
    bmp[22] = 6;
    const std::string bmpPath = dir.Write("c.bmp", bmp);
    const std::string jpg = dir.Write(
        "d.jpg", {0xFF, 0xD8, 0xFF, 0xE0, 0, 4, 0, 0, 0xFF, 0xC0, 0, 11, 8, 0, 8, 0, 9, 3, 0});
    // The name promises a JPEG but the content does not, so the content has to decide.
    const std::string junk = dir.Write("e.jpg", {'n', 'o', 't', ' ', 'a', ' ', 'p', 'i', 'c'});

    RecordingSurface s;
    struct Case {
        std::string path;
        int32_t w, h;
    };
    for (const Case& c : {Case{png, 3, 2}, Case{gif, 5, 7}, Case{bmpPath, 4, 6}, Case{jpg, 9, 8}}) {
        SCOPED_TRACE(c.path);
        const auto picture = s.LoadPicture(c.path);
        ASSERT_TRUE(picture);
        EXPECT_EQ(picture->WidthPixels(), c.w);
        EXPECT_EQ(picture->HeightPixels(), c.h);
    }
    // Three failures are kept apart: 481 for a file that is no picture, 53 for a missing file or
    // an empty name, 75 for a directory.
    EXPECT_EQ(ErrorNumber([&] { s.LoadPicture(junk); }), 481);
    EXPECT_EQ(ErrorNumber([&] { s.LoadPicture((dir.Path() / "missing.bmp").string()); }), 53);
    EXPECT_EQ(ErrorNumber([&] { s.LoadPicture(""); }), 53);
    EXPECT_EQ(ErrorNumber([&] { s.LoadPicture(dir.Path().string()); }), 75);
}

TEST_F(SurfaceTest, PaintPictureRecordsTheWorldRectangleWithItsOwnSizeWhenOmitted) {
    const RecordedPicture picture("pic.bmp", 40, 30);
    // In a picture record x2 and y2 hold width and height, not a second corner as for a line. The
    // negative width is kept as given.
    surface.PaintPicture(picture, 1, 2, -5, 6);
    EXPECT_EQ(Last().op, SurfaceOp::Picture);
    EXPECT_EQ(Last().text, "pic.bmp");
    EXPECT_EQ((std::vector<float>{Last().x1, Last().y1, Last().x2, Last().y2}),
              (std::vector<float>{1, 2, -5, 6}));
    surface.PaintPicture(picture, 1, 2);
    EXPECT_FLOAT_EQ(Last().x2, 4);  // 40 pixels at 10 pixels a unit
    EXPECT_FLOAT_EQ(Last().y2, 3);
}

// --- the device-context facade ---

TEST_F(SurfaceTest, DeviceContextStartsWithTheSurfacesPenBrushAndFont) {
    // The context is fetched before the properties change, so the checks below show that it
    // follows the surface and is no snapshot.
    DeviceContext& dc = surface.hDC();
    surface.SetForeColor(0x0000FF);
    surface.SetDrawWidth(2);
    surface.SetDrawStyle(Surface::vbDash);
    EXPECT_EQ(dc.CurrentPen(), (PenSpec{DeviceContext::PS_DASH, 2, 0x0000FF}));

    struct FillCase {
        int16_t fillStyle;
        BrushSpec brush;
    };
    surface.SetFillColor(0x00FF00);
    // Hatched fill styles become a hatched brush with a matching hatch. A transparent fill becomes
    // a null brush that still carries the fill colour.
    for (const FillCase& c : {
             FillCase{Surface::vbFSSolid, {DeviceContext::BS_SOLID, 0, 0x00FF00}},
             FillCase{Surface::vbFSTransparent, {DeviceContext::BS_NULL, 0, 0x00FF00}},
             FillCase{Surface::vbHorizontalLine,
                      {DeviceContext::BS_HATCHED, DeviceContext::HS_HORIZONTAL, 0x00FF00}},
             FillCase{Surface::vbUpwardDiagonal,
                      {DeviceContext::BS_HATCHED, DeviceContext::HS_FDIAGONAL, 0x00FF00}},
             FillCase{Surface::vbDiagonalCross,
                      {DeviceContext::BS_HATCHED, DeviceContext::HS_DIAGCROSS, 0x00FF00}},
         }) {
        surface.SetFillStyle(c.fillStyle);
        EXPECT_EQ(dc.CurrentBrush(), c.brush) << "FillStyle " << c.fillStyle;
    }

    surface.SetFontName("Courier New");
    surface.SetFontSize(9);
    surface.SetFontBold(true);
    const FontSpec font = dc.CurrentFont();
    EXPECT_EQ(font.face, "Courier New");
    // 9 * 96 / 72 = 12 pixels.
    EXPECT_FLOAT_EQ(font.height, 12);  // 9 points at 96 dots per inch
    EXPECT_EQ(font.weight, 700);
    // The font above comes from the surface's properties, which does not count as a selected one.
    EXPECT_FALSE(dc.HasSelectedFont());
}

TEST_F(SurfaceTest, SelectObjectSwapsObjectsOfOneKindAndRefusesMissingOnes) {
    DeviceContext& dc = surface.hDC();
    const auto pen = dc.CreatePen(DeviceContext::PS_SOLID, 0, 0xFF0000);
    const auto brush = dc.CreateHatchBrush(DeviceContext::HS_CROSS, 0x00FFFF);
    // Pens and brushes are held separately, so selecting a brush returns the former brush and
    // leaves the new pen in place.
    const auto stockPen = dc.SelectObject(pen);
    const auto stockBrush = dc.SelectObject(brush);
    EXPECT_NE(stockPen, stockBrush);
    EXPECT_EQ(dc.CurrentPen(), (PenSpec{0, 1, 0xFF0000}));  // width 0 is one pixel
    EXPECT_EQ(dc.CurrentBrush().hatch, DeviceContext::HS_CROSS);

    // Hatch styles beyond HS_DIAGCROSS make no brush; selecting "it" changes nothing.
    EXPECT_EQ(dc.CreateHatchBrush(6, 0), 0);
    EXPECT_EQ(dc.CreateHatchBrush(100, 0), 0);
    EXPECT_EQ(dc.SelectObject(0), 0);
    EXPECT_EQ(dc.SelectObject(12345), 0);
    EXPECT_EQ(dc.CurrentBrush().hatch, DeviceContext::HS_CROSS);
    // An unknown pen style yields 0 as well, so callers can test the handle.
    EXPECT_EQ(dc.CreatePen(7, 1, 0), 0);

    // Selecting the first handles again does two things: the context follows the surface's colours
    // once more, and the created objects become free to delete.
    EXPECT_EQ(dc.SelectObject(stockBrush), brush);
    EXPECT_EQ(dc.SelectObject(stockPen), pen);
    surface.SetForeColor(0x0F0F0F);
    EXPECT_EQ(dc.CurrentPen().colour, 0x0F0F0Fu);  // following the surface again
    EXPECT_EQ(dc.DeleteObject(pen), 1);
    EXPECT_EQ(dc.DeleteObject(brush), 1);
    // The handle died with the first deletion, so a second one reports failure.
    EXPECT_EQ(dc.DeleteObject(brush), 0);
}

TEST_F(SurfaceTest, DeviceFiguresAreRecordedInDevicePixelsWithTheSelectedObjects) {
    DeviceContext& dc = surface.hDC();
    const auto pen = dc.CreatePen(DeviceContext::PS_DOT, 1, 0x0000FF);
    const auto old = dc.SelectObject(pen);
    GdiPoint before;
    // Device coordinates are pixels and bypass the world window: the record shows (10, 20)
    // unscaled.
    dc.MoveToEx(10, 20, &before);
    // LineTo draws from the context's current position and then moves it to the end point.
    EXPECT_EQ(dc.LineTo(30, 40), 1);
    EXPECT_EQ(dc.CurrentPosition(), (GdiPoint{30, 40}));
    EXPECT_EQ(Last().op, SurfaceOp::DeviceLines);
    EXPECT_EQ(Last().points, (std::vector<GdiPoint>{{10, 20}, {30, 40}}));
    EXPECT_EQ(Last().pen, (PenSpec{DeviceContext::PS_DOT, 1, 0x0000FF}));

    const std::vector<GdiPoint> points = {{0, 0}, {10, 0}, {10, 10}};
    // A single point makes no line, so the call returns 0.
    EXPECT_EQ(dc.Polyline(std::span(points).first(1)), 0);  // too few points
    const size_t count = surface.Records().size();
    EXPECT_EQ(dc.Polygon(points), 1);
    EXPECT_EQ(surface.Records().size(), count + 1);
    EXPECT_EQ(Last().op, SurfaceOp::DevicePolygon);
    EXPECT_EQ(Last().brush.kind, DeviceContext::BS_NULL);  // the surface's transparent fill

    // The corners come in reverse order and are recorded sorted as left, top, right, bottom.
    dc.Ellipse(40, 30, 10, 5);
    EXPECT_EQ(Last().op, SurfaceOp::DeviceEllipse);
    EXPECT_EQ(Last().box, (GdiRect{10, 5, 40, 30}));
    // The first four numbers are the bounding box, the last four the start and end points, which
    // the record keeps in points.
    dc.Arc(0, 0, 20, 20, 20, 10, 0, 10);
    EXPECT_EQ(Last().op, SurfaceOp::DeviceArc);
    EXPECT_EQ(Last().points, (std::vector<GdiPoint>{{20, 10}, {0, 10}}));

    EXPECT_EQ(dc.SetPixel(5, 5, 0x00FF00), 0x00FF00u);
    EXPECT_EQ(Last().op, SurfaceOp::DevicePixel);
    // The client area is 200 pixels wide, so the last valid x is 199.
    EXPECT_EQ(dc.SetPixel(200, 5, 0), DeviceContext::CLR_INVALID);
    // The pen has to be deselected before it can be deleted.
    dc.SelectObject(old);
    dc.DeleteObject(pen);
}

TEST_F(SurfaceTest, TextOutUsesAlignmentColourAndTheSelectedFont) {
    DeviceContext& dc = surface.hDC();
    // The setters return the former value, 0 on a fresh context. The two flags are 24 and 6, which
    // gives the 30 checked below.
    EXPECT_EQ(dc.SetTextAlign(DeviceContext::TA_BASELINE | DeviceContext::TA_CENTER), 0u);
    EXPECT_EQ(dc.SetTextColor(0x0000FF), 0u);
    const auto font = dc.CreateFont(30, 0, 450, 0, 0, 0, 1, 0, 0, 6, 0, 2, 0, "Arial");
    const auto old = dc.SelectObject(font);
    dc.TextOut(100, 50, "Label");
    EXPECT_EQ(Last().op, SurfaceOp::DeviceText);
    EXPECT_EQ(Last().points, (std::vector<GdiPoint>{{100, 50}}));
    EXPECT_EQ(Last().textAlign, 30u);
    EXPECT_EQ(Last().colour, 0x0000FFu);
    EXPECT_TRUE(Last().font.cellHeight);  // a positive height is the cell height
    EXPECT_EQ(Last().font.weight, 400);   // weight 0 is normal
    EXPECT_TRUE(Last().font.underline);
    EXPECT_FALSE(Last().opaque);

    GdiSize size;
    dc.GetTextExtentPoint32("Label", size);
    // The fixed metric makes a character half as wide as the font is high: 5 * 15 = 75 pixels by
    // 30.
    EXPECT_EQ(size, (GdiSize{75, 30}));
    GdiTextMetrics metrics;
    dc.GetTextMetrics(metrics);
    EXPECT_EQ(metrics.tmHeight, 30);
    EXPECT_EQ(metrics.tmAscent + metrics.tmDescent, 30);
    EXPECT_EQ(metrics.tmAveCharWidth, 15);
    dc.SelectObject(old);
    dc.DeleteObject(font);
}

TEST_F(SurfaceTest, ClipRegionIsACopyTakenWhenSelected) {
    DeviceContext& dc = surface.hDC();
    // Right and bottom are given first; the region sorts them, as the clip rectangle below shows.
    const auto region = dc.CreateRectRgn(30, 40, 10, 20);
    EXPECT_EQ(dc.SelectClipRgn(region), DeviceContext::SIMPLEREGION);
    ASSERT_TRUE(dc.ClipRegion());
    EXPECT_EQ(dc.ClipRegion()->rect, (GdiRect{10, 20, 30, 40}));
    // Changing the region afterwards must not move the clip. To apply a new shape, the region has
    // to be selected again.
    EXPECT_EQ(dc.SetRectRgn(region, 0, 0, 5, 5), 1);
    EXPECT_EQ(dc.ClipRegion()->rect, (GdiRect{10, 20, 30, 40}));

    surface.Line(0, 0, 1, 1);  // the surface's own figures are clipped too
    ASSERT_TRUE(Last().clip);
    EXPECT_EQ(Last().clip->rect, (GdiRect{10, 20, 30, 40}));

    const std::vector<GdiPoint> triangle = {{0, 0}, {10, 0}, {5, 8}};
    const auto polygon = dc.CreatePolygonRgn(triangle, DeviceContext::ALTERNATE);
    // Two points enclose no area, so no region is made.
    EXPECT_EQ(dc.CreatePolygonRgn(std::span(triangle).first(2), DeviceContext::ALTERNATE), 0);
    const auto brush = dc.CreateSolidBrush(0x00FF00);
    EXPECT_EQ(dc.FillRgn(polygon, brush), 1);
    EXPECT_EQ(Last().op, SurfaceOp::DeviceRegion);
    EXPECT_EQ(Last().region.points, triangle);
    EXPECT_EQ(Last().brush, (BrushSpec{DeviceContext::BS_SOLID, 0, 0x00FF00}));
    // Handles of different kinds are told apart, so a brush handle in the region's place is
    // refused and not misread.
    EXPECT_EQ(dc.FillRgn(brush, brush), 0);  // not a region

    // Handle 0 removes the clip and counts as success, whereas a handle of the wrong kind gives
    // RGN_ERROR.
    EXPECT_EQ(dc.SelectClipRgn(0), DeviceContext::SIMPLEREGION);
    EXPECT_FALSE(dc.ClipRegion());
    EXPECT_EQ(dc.SelectClipRgn(brush), DeviceContext::RGN_ERROR);
}

TEST_F(SurfaceTest, DeviceCapsDescribeTheClientArea) {
    DeviceContext& dc = surface.hDC();
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::HORZRES), 200);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::VERTRES), 100);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::LOGPIXELSX), 96);
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::LOGPIXELSY), 96);
    // 200 / 96 * 25.4 = 52.9 millimetres, rounded to 53.
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::HORZSIZE), 53);  // 200 px at 96 dpi
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::PHYSICALWIDTH), 200);
    // The physical width equals the client width, so there is no margin and the offset is 0.
    EXPECT_EQ(dc.GetDeviceCaps(DeviceContext::PHYSICALOFFSETX), 0);
}
