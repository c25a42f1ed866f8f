// A drawing's sheet rendered on a screen picture with every decoration on (background around
// the sheet, grid, sheet outline with shadow, title block, origin) and the bird's-eye view,
// checked against the figures the same routines record, and saved for a reviewer.
#include "cad/previews/pageframe.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/scales.h"
#include "render/sheet_testing.h"
#include "render/sheetdecor.h"
#include "render/titleblock.h"
#include "render/worldunits.h"
#include "shell/programstate.h"
// Qt after this line.
#include <gtest/gtest.h>

#include <QApplication>
#include <QImage>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr int kWidth = 1000;
constexpr int kHeight = 760;
constexpr uint32_t kFrameBackground = 0xA0A0A0;  // the main window's back colour

class SheetOnScreenTest : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        DrawingSheet& d = sheettest::UseQuarterInchLetterSheet();
        d.MeasX = 480;
        d.MeasY = 420;
        d.GridSpacing = 24;
        d.TBPos = 0;
        d.TBWidth = 4;
        d.TBHeight = 1.31f;
        d.TBStyle = 0;
        d.TBFieldSep = 1;
        d.TBHgtProduction = 0.25f;
        d.TBHgtVenue = 0.21f;
        d.TBHgtDrawingName = 0.21f;
        d.TBHgtUserFields = 0.16f;
        d.TBFontProduction = {"DejaVu Serif", 14, 0x000000, 1, 0, 0};
        d.TBFontVenue = {"DejaVu Sans", 10, 0x202020, 0, 1, 0};
        d.TBFontUserFields = {"DejaVu Sans", 7, 0x000000, 0, 0, 0};
        d.Name = "Light Plot";
        d.Number = "1";
        DrawingCount = "4";
        PRODUCTION = "A Midsummer Night's Dream";
        VENUE = "Riverside Studio Theatre";
        DESIGNER = "LD: Ana Ortiz";
        DIRECTOR = "Dir: Sam Hale";
        DRAFTSMAN = "Drawn: J. Kim";
        TBLOCKKUSERLABEL = "Rev. C - focus call";
        SheetOutlineColor = 0x000000;
        GridColor = 0xC8C8C8;
        WorldExtent = 528;
    }

    // The plan redraw's order: background, grid, sheet outline, title block, origin.
    static void DrawSheet(Surface& plan) {
        plan.Scale(180, 252, 780, 708);  // 600 x 456 world units around the sheet centre
        plan.SetBackColor(0xFFFFFF);
        plan.Cls();
        FillOutsideSheet(plan, kFrameBackground);
        DrawingSheet& d = DrawingSheets(1);
        DrawGrid(plan, 230.4f, 290.4f, 729.6f, 669.6f, d.MeasX, d.MeasY, d.GridSpacing, GridColor);
        plan.SetForeColor(SheetOutlineColor);
        plan.SetFillColor(SheetOutlineColor);
        DrawSheetOutline(plan);
        plan.SetForeColor(SheetOutlineColor);
        plan.SetFillColor(SheetOutlineColor);
        DrawingSheet copy = d;
        DrawTitleBlock(plan, copy, copy.TBPos);
        plan.SetForeColor(0x0000C0);  // red: red is the low byte
        DrawOrigin(plan);
    }
};

QRgb Rgb(uint32_t colour) {
    return qRgb(colour & 0xFF, (colour >> 8) & 0xFF, (colour >> 16) & 0xFF) & 0xFFFFFF;
}

TEST_F(SheetOnScreenTest, EveryDecorationLandsWhereItsFigureSays) {
    RecordingSurface recorded(kWidth, kHeight, {"DejaVu Sans", "DejaVu Serif"});
    DrawSheet(recorded);
    QImageSurface screen(kWidth, kHeight);
    DrawSheet(screen);
    const QImage& image = screen.Image();
    SaveTestImage(image, "SheetOnScreen_EveryDecoration");

    auto pixel = [&](float x, float y) {
        const GdiPoint p = screen.WorldToDevice(x, y);
        return image.pixel(p.x, p.y) & 0xFFFFFF;
    };
    int bands = 0, shadows = 0, frames = 0, texts = 0, grid = 0;
    for (const SurfaceRecord& r : recorded.Records()) {
        const float mx = (r.x1 + r.x2) / 2, my = (r.y1 + r.y2) / 2;
        if (r.op == SurfaceOp::Box && r.state.fillStyle == 0 && r.colour == kFrameBackground) {
            // A band: its middle in the background colour, unless the band lies outside the
            // window.
            if (mx > 180 && mx < 780 && my > 252 && my < 708) {
                EXPECT_EQ(pixel(mx, my), Rgb(kFrameBackground)) << "band at " << mx << "," << my;
                ++bands;
            }
        } else if (r.op == SurfaceOp::Box && r.colour == 0x0F0F0F) {
            EXPECT_EQ(pixel(mx, my), Rgb(0x0F0F0F)) << "shadow";
            ++shadows;
        } else if (r.op == SurfaceOp::Box && r.state.fillStyle == 1) {
            // An outline: the middle of its top edge carries the colour.
            EXPECT_EQ(pixel(mx, r.y1), Rgb(r.colour)) << "box edge at " << mx << "," << r.y1;
            ++frames;
        } else if (r.op == SurfaceOp::Text) {
            // Ink of the text's colour in the text's cell.
            recorded.SetFontName(r.state.fontName);
            recorded.SetFontSize(r.state.fontSize);
            const GdiPoint a = screen.WorldToDevice(r.x1, r.y1);
            const GdiPoint b = screen.WorldToDevice(r.x1 + recorded.TextWidth(r.text),
                                                    r.y1 + recorded.TextHeight(r.text));
            int ink = 0;
            for (int y = a.y; y < b.y; ++y)
                for (int x = a.x; x < b.x; ++x)
                    if ((image.pixel(x, y) & 0xFFFFFF) == Rgb(r.colour)) ++ink;
            EXPECT_GT(ink, 10) << r.text;
            ++texts;
        } else if (r.op == SurfaceOp::Line && r.colour == GridColor && r.y1 == r.y2 && r.y1 > 300 &&
                   r.y1 < 600) {
            // A dotted grid line: some of its pixels in the grid colour, none in another
            // colour than the grid's, the paper's or what is drawn over it later.
            int dots = 0;
            for (float x = 240; x < 520; x += 0.6f)
                if (pixel(x, r.y1) == Rgb(GridColor)) ++dots;
            EXPECT_GT(dots, 50) << "grid line at " << r.y1;
            ++grid;
        }
    }
    EXPECT_EQ(bands, 4);
    EXPECT_EQ(shadows, 2);
    EXPECT_EQ(frames, 3);  // printable area, sheet edge, title block
    EXPECT_EQ(texts, 10);
    EXPECT_GT(grid, 10);
    // The origin marker: its circle's rightmost point and the cross's centre.
    EXPECT_EQ(pixel(480, 420), Rgb(0x0000C0));
    EXPECT_EQ(pixel(486, 420), Rgb(0x0000C0));
}

TEST_F(SheetOnScreenTest, BirdsEyeShowsTheSheetAndTheView) {
    QImageSurface plan(kWidth, kHeight);
    DrawSheet(plan);
    QImageSurface birdsEye(240, 160);
    birdsEye.SetBackColor(0x808080);
    SheetOutlineColor = 0x404040;
    DrawBirdsEye(birdsEye, plan);
    const QImage& image = birdsEye.Image();
    SaveTestImage(image, "SheetOnScreen_BirdsEye");
    auto pixel = [&](float x, float y) {
        const GdiPoint p = birdsEye.WorldToDevice(x, y);
        return image.pixel(p.x, p.y) & 0xFFFFFF;
    };
    EXPECT_EQ(pixel(400, 400), Rgb(0xFFFFFF)) << "the sheet is white";
    EXPECT_EQ(pixel(734, 600), Rgb(0x000000)) << "its shadow right of it";
    EXPECT_EQ(pixel(180, 330), Rgb(0xFF0000)) << "the plan's view in blue";
    EXPECT_EQ(pixel(200, 250), Rgb(0x808080)) << "the back colour around";
}

TEST_F(SheetOnScreenTest, PageFrameRubberBandLeavesThePictureAsItWas) {
    QImageSurface plan(kWidth, kHeight);
    DrawSheet(plan);
    const QImage before = plan.Image().copy();
    MoveColor = 0x00A000;
    PreviewLastX = 400;
    PreviewLastY = 450;
    ToolStep = 3;
    DrawPageFrame(plan, 0, 0);
    DrawPageFrame(plan, 520, 500);
    SaveTestImage(plan.Image(), "SheetOnScreen_PageFrameFollowingThePointer");
    int changed = 0;
    QRect frame;
    const auto moved = [&](int x, int y) { return plan.Image().pixel(x, y) != before.pixel(x, y); };
    for (int y = 0; y < kHeight; ++y)
        for (int x = 0; x < kWidth; ++x)
            if (moved(x, y)) {
                ++changed;
                frame |= QRect(x, y, 1, 1);
            }
    EXPECT_GT(changed, 500) << "a frame is shown";
    // The sheet's redraw leaves a two-pixel pen; the frame is dotted, one pixel wide, with its
    // corner.
    ASSERT_GT(frame.width(), 100);
    int dots = 0, below = 0;
    for (int x = frame.left() + 2; x < frame.right() - 2; ++x) {
        if (moved(x, frame.top())) ++dots;
        if (moved(x, frame.top() + 1)) ++below;
    }
    const int span = frame.width() - 4;
    EXPECT_GT(dots, span / 4) << "the top edge is drawn";
    EXPECT_LT(dots, span * 3 / 4) << "the top edge is dotted, not solid";
    EXPECT_EQ(below, 0) << "the top edge is one pixel wide";
    EXPECT_TRUE(moved(frame.left(), frame.top())) << "the top-left corner is drawn";
    ToolStep = 0;
    DrawPageFrame(plan, 520, 500);
    EXPECT_TRUE(plan.Image() == before) << "the click removes the frame, pixel for pixel";
}

TEST_F(SheetOnScreenTest, OneColumnTitleBlockPreviewInBlack) {
    // The title block settings window: placement 4, the window centred on the block.
    DrawingSheet d = DrawingSheets(1);
    d.TBStyle = 1;
    d.TBHeight = 1.95f;
    d.TBPosX = 0;
    d.TBPosY = 0;
    DRAFTSMAN = " ";
    d.TBFontProduction.ForeColor = d.TBFontVenue.ForeColor = d.TBFontUserFields.ForeColor = 0;
    QImageSurface preview(400, 220);
    preview.Scale(-8, -6, 200, 108.4f);  // the block is 192 x 93.6 world units
    preview.SetBackColor(0xFFFFFF);
    preview.SetForeColor(0);
    DrawTitleBlock(preview, d, 4);
    const QImage& image = preview.Image();
    SaveTestImage(image, "SheetOnScreen_OneColumnTitleBlock");
    // From the first separator (12 world units down) to the bottom edge, in a column clear of
    // the texts: nine separators.
    int separators = 0;
    const GdiPoint middle = preview.WorldToDevice(96, 12);
    const GdiPoint bottom = preview.WorldToDevice(96, 93.6f);
    bool inLine = false;
    for (int y = middle.y - 2; y < bottom.y - 2; ++y) {
        const bool black = (image.pixel(middle.x + 150, y) & 0xFFFFFF) == 0;
        if (black && !inLine) ++separators;
        inLine = black;
    }
    EXPECT_EQ(separators, 9);
    EXPECT_EQ(image.pixel(middle.x + 150, bottom.y) & 0xFFFFFF, 0u) << "the bottom edge";
}

// The last text of the block stands clear of its bottom edge at the sizes a sheet is seen at on
// screen and in a small printout, in the stored layout, whose rows fill the block.
TEST_F(SheetOnScreenTest, TheTitleBlocksLastTextStandsClearOfItsBottomEdge) {
    // The user label's row is the last one, or without it the row of the draftsman and the date.
    const struct {
        int16_t fieldSep;
        int perInch;
        const char* userLabel;
    } cases[] = {{0, 40, "Rev. C - focus call"},
                 {0, 48, "Rev. C - focus call"},
                 {0, 96, "Rev. C - focus call"},
                 {0, 48, ""},
                 {1, 96, "Rev. C - focus call"}};
    for (const auto& c : cases) {
        const std::string name = "TitleBlock_TextsClearOfTheLines_" +
                                 std::string(c.fieldSep != 0 ? "Separated_" : "Open_") +
                                 std::to_string(c.perInch) + (*c.userLabel ? "" : "_NoLabel");
        TBLOCKKUSERLABEL = c.userLabel;
        DrawingSheet d = DrawingSheets(1);
        ResetTitleBlock(d);  // 4 by 1.15 in. (1.31 with the user label), the stored rows and fonts
        for (TitleBlockFont* font : {&d.TBFontProduction, &d.TBFontVenue, &d.TBFontUserFields}) {
            font->Style = "DejaVu Sans";
            font->ForeColor = 0;
        }
        d.TBPosX = 0;
        d.TBPosY = 0;
        d.TBFieldSep = c.fieldSep;
        const float width = 192, height = d.TBHeight * 48;  // world units at 1/4 in. = 1 ft
        const float unitsPerPixel = 48.0f / static_cast<float>(c.perInch);
        QImageSurface picture(static_cast<int>(std::ceil((width + 8) / unitsPerPixel)),
                              static_cast<int>(std::ceil((height + 8) / unitsPerPixel)));
        picture.Scale(-4, -4, width + 4, height + 4);
        picture.SetBackColor(0xFFFFFF);
        picture.SetForeColor(0);
        DrawTitleBlock(picture, d, 4);
        const QImage& image = picture.Image();
        SaveTestImage(image, name);
        auto dark = [&](int x, int y) { return (image.pixel(x, y) & 0xFFFFFF) != 0xFFFFFF; };
        // The horizontal lines' top pixel rows, found in a column left of every text.
        const int clear = picture.WorldToDevice(2, 0).x;
        std::vector<int> lines;
        for (int y = 1; y < image.height(); ++y)
            if (dark(clear, y) && !dark(clear, y - 1)) lines.push_back(y);
        ASSERT_EQ(lines.size(), c.fieldSep != 0 ? 8u : 2u)
            << name << ": the edges and the separators";
        const int left = picture.WorldToDevice(0, 0).x + 3;
        const int right = picture.WorldToDevice(width, 0).x - 3;
        const int middle = picture.WorldToDevice(width / 2, 0).x;
        auto inked = [&](int y) {
            int n = 0;
            for (int x = left; x <= right; ++x) n += std::abs(x - middle) > 2 && dark(x, y);
            return n;
        };
        EXPECT_EQ(inked(lines.back() - 1), 0) << name << ": the last text touches the edge";
    }
}

}  // namespace
