// The title block: its frame in each place, its separators, its rows and texts.
#include "render/titleblock.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <regex>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/recordingsurface.h"
#include "render/scales.h"
#include "render/sheet_testing.h"
#include "shell/programstate.h"

namespace {

class TitleBlockTest : public ::testing::Test {
  protected:
    void SetUp() override {
        DrawingSheet& d = sheettest::UseQuarterInchLetterSheet();
        d.TBWidth = 4;
        // Equal to the rows of a two-column block without a user label: 0.21 + 0.25 + 0.21 for the
        // headings and 3 * 0.16 for the fields. Changing one row height means changing this and
        // the coordinates expected below.
        d.TBHeight = 1.15f;
        d.TBHgtProduction = 0.21f;
        d.TBHgtVenue = 0.25f;
        d.TBHgtDrawingName = 0.21f;
        d.TBHgtUserFields = 0.16f;
        d.TBFieldSep = 1;
        d.TBStyle = 0;
        // The three groups differ in face, colour and bold or italic, so a row set in the wrong
        // group's font shows up. The drawing name has no font of its own here and is expected in
        // the user fields' font.
        d.TBFontProduction = {"Arial", 12, 0x0000FF, 1, 0, 0};
        d.TBFontVenue = {"Times New Roman", 12, 0x00FF00, 0, 1, 0};
        d.TBFontUserFields = {"Courier New", 10, 0xFF0000, 0, 0, 0};
        // The blanks around the name must not be drawn; the tests expect "Light Plot".
        d.Name = "  Light Plot  ";
        d.Number = "3";
        DrawingCount = "12";
        PRODUCTION = "Hamlet";
        VENUE = "Globe";
        DESIGNER = "Designer: A. Lee";
        DIRECTOR = "Director: B. Roe";
        DRAFTSMAN = "Draftsman: C. Poe";
        // A blank label leaves out its row; tests that want the row set the label themselves.
        TBLOCKKUSERLABEL = "";
        // One user unit per pixel, so world coordinates and pixels have the same size on this
        // picture.
        surface.Scale(0, 0, 960, 720);
        surface.SetBackColor(0xFFFFFF);
        // Must differ from the back colour: when the two are equal the whole block is drawn in
        // that one colour and the group colours are lost.
        surface.SetForeColor(0x808080);
    }
    // Keeps the drawing order, which the tests rely on when they address texts by index.
    std::vector<SurfaceRecord> Of(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : surface.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const SurfaceRecord& r : Of(SurfaceOp::Text)) out.push_back(r.text);
        return out;
    }
    RecordingSurface surface{960, 720};
};

TEST_F(TitleBlockTest, FrameInEachPlace) {
    // Corners in world units, 48 to a paper inch, so the 4 by 1.15 inch block measures 192 by
    // 55.2. Places 0 to 3 are the bottom right, top right, top left and bottom left of the
    // printable area: for place 0, 729.6 - 192 = 537.6 and 669.6 - 55.2 = 614.4. Place 4 stands at
    // TBPosX and TBPosY, and 7 is expected at the origin.
    struct Case {
        int16_t placement;
        float x1, y1, x2, y2;
    } const cases[] = {
        {0, 537.6f, 614.4f, 729.6f, 669.6f}, {1, 537.6f, 290.4f, 729.6f, 345.6f},
        {2, 230.4f, 290.4f, 422.4f, 345.6f}, {3, 230.4f, 614.4f, 422.4f, 669.6f},
        {4, 100, 50, 292, 105.2f},           {7, 0, 0, 192, 55.2f},
    };
    DrawingSheets(1).TBPosX = 100;
    DrawingSheets(1).TBPosY = 50;
    for (const Case& c : cases) {
        surface.ClearRecords();
        // The frame takes the fore colour it finds on entry, so each pass starts from the same
        // one.
        surface.SetForeColor(0x808080);
        DrawTitleBlock(surface, DrawingSheets(1), c.placement);
        const std::vector<SurfaceRecord> boxes = Of(SurfaceOp::Box);
        ASSERT_EQ(boxes.size(), 1u) << c.placement;
        EXPECT_NEAR(boxes[0].x1, c.x1, 1e-3) << c.placement;
        EXPECT_NEAR(boxes[0].y1, c.y1, 1e-3) << c.placement;
        EXPECT_NEAR(boxes[0].x2, c.x2, 1e-3) << c.placement;
        EXPECT_NEAR(boxes[0].y2, c.y2, 1e-3) << c.placement;
        EXPECT_EQ(boxes[0].state.drawWidth, 2);
        EXPECT_EQ(boxes[0].state.fillStyle, 1);
        EXPECT_EQ(boxes[0].colour, 0x808080u) << "the frame in the picture's fore colour";
    }
    // 11 by 8.5 paper inches at 48 units each. The printable edges below lie inside the paper and
    // are where the block in place 0 ends.
    EXPECT_FLOAT_EQ(SheetWorldWidth, 528) << "the whole paper";
    EXPECT_FLOAT_EQ(SheetWorldHeight, 408);
    EXPECT_FLOAT_EQ(PrintableRight, 729.6f);
    EXPECT_FLOAT_EQ(PrintableBottom, 669.6f);
}

TEST_F(TitleBlockTest, SeparatorsByStyleAndUserLabel) {
    // Blocks of 1.15 and 1.31 paper inches end at the printable bottom 669.6.
    struct Case {
        int16_t style;
        const char* label;
        float height;  // paper inches
        // Lines between rows; the outer frame is a Box record and is not counted. Two columns have
        // three headings and three field rows, so 5 lines, and the label's row adds one. One
        // column has six field rows, so 8 lines, or 9 with the label.
        size_t horizontal;
        bool vertical;
        // Looked at only where a vertical line is expected. With the label the top is 669.6 - 1.31
        // * 48 = 606.72, and the line ends at 606.72 + 32.16 + 3 * 7.68 = 661.92, so it does not
        // cut through the label's row.
        float top, verticalEnd;
    } const cases[] = {
        {0, "", 1.15f, 5, true, 614.4f, 669.6f},          // to the bottom edge
        {0, "Rev. B", 1.31f, 6, true, 606.72f, 661.92f},  // to the sixth line
        {1, "", 1.15f, 8, false, 0, 0},
        {1, "Rev. B", 1.15f, 9, false, 0, 0},
    };
    for (const Case& c : cases) {
        surface.ClearRecords();
        DrawingSheets(1).TBHeight = c.height;
        DrawingSheets(1).TBStyle = c.style;
        TBLOCKKUSERLABEL = c.label;
        DrawTitleBlock(surface, DrawingSheets(1), 0);
        size_t horizontal = 0;
        std::vector<SurfaceRecord> verticals;
        // Zero lies above every block in the table, so the first line passes the order check.
        float lastY = 0;
        for (const SurfaceRecord& r : Of(SurfaceOp::Line)) {
            if (r.y1 == r.y2) {
                ++horizontal;
                EXPECT_NEAR(r.x1, 537.6f, 1e-3);
                EXPECT_NEAR(r.x2, 729.6f, 1e-3);
                EXPECT_GT(r.y1, lastY) << "each line below the one before";
                lastY = r.y1;
            } else {
                verticals.push_back(r);
            }
        }
        EXPECT_EQ(horizontal, c.horizontal) << c.style << " " << c.label;
        ASSERT_EQ(verticals.size(), c.vertical ? 1u : 0u) << c.style << " " << c.label;
        if (c.vertical) {
            EXPECT_NEAR(verticals[0].x1, 633.6f, 1e-3);
            // The three heading rows take (0.21 + 0.25 + 0.21) * 48 = 32.16 units, and they are
            // not divided into columns.
            EXPECT_NEAR(verticals[0].y1, c.top + 32.16f, 1e-3) << "from the top of the body";
            EXPECT_NEAR(verticals[0].y2, c.verticalEnd, 1e-3);
        }
    }
    surface.ClearRecords();
    TBLOCKKUSERLABEL = "";
    DrawingSheets(1).TBFieldSep = 0;
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty()) << "only the outer box";
    EXPECT_EQ(Of(SurfaceOp::Box).size(), 1u);
    // The style is still 1 from the last case: three headings and six fields, drawn although the
    // separators are off.
    EXPECT_EQ(Of(SurfaceOp::Text).size(), 9u);
}

TEST_F(TitleBlockTest, RowsStandOnTheirBottomLinesInTheirFonts) {
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    const std::vector<SurfaceRecord> texts = Of(SurfaceOp::Text);
    // In two columns the fields are drawn row by row, left then right. The date, the ninth text,
    // is checked apart by its form because its value changes with the day.
    const std::vector<std::string> want = {"Hamlet",
                                           "Globe",
                                           "Light Plot",
                                           "Designer: A. Lee",
                                           "Sheet: 3 of  12",
                                           "Director: B. Roe",
                                           "Scale 1/4 in = 1 ft",
                                           "Draftsman: C. Poe"};
    ASSERT_EQ(texts.size(), 9u);
    for (size_t i = 0; i < want.size(); ++i) EXPECT_EQ(texts[i].text, want[i]) << i;
    EXPECT_TRUE(std::regex_match(texts[8].text, std::regex("Date: \\d\\d/\\d\\d/\\d{4}")))
        << texts[8].text;
    // Fonts and colours by group; a text of Size points on paper: 12 * 10800 twips /
    // (120 * 720 * 0.25) = 6 points on this picture 720 pixels high.
    EXPECT_EQ(texts[0].state.fontName, "Arial");
    EXPECT_TRUE(texts[0].state.fontBold);
    EXPECT_NEAR(texts[0].state.fontSize, 6.0f, 1e-3);
    EXPECT_EQ(texts[0].colour, 0x0000FFu);
    EXPECT_EQ(texts[1].state.fontName, "Times New Roman");
    EXPECT_TRUE(texts[1].state.fontItalic);
    EXPECT_FALSE(texts[1].state.fontBold);
    EXPECT_EQ(texts[1].colour, 0x00FF00u);
    for (size_t i = 2; i < 9; ++i) {
        EXPECT_EQ(texts[i].state.fontName, "Courier New") << i;
        EXPECT_NEAR(texts[i].state.fontSize, 5.0f, 1e-3) << i;
        EXPECT_EQ(texts[i].colour, 0xFF0000u) << i;
    }
    // Each text's line ends on its row's bottom, raised by the pen's 2 pixels as far as the row
    // has room above the line (the field separators run along every row's top): rows of 10.08,
    // 12, 10.08, 7.68 world units.
    const float top = 614.4f;
    // Running sums of the row heights; the fields come in pairs because the left and right text of
    // a row share a bottom line.
    const float rowBottoms[] = {top + 10.08f, top + 22.08f, top + 32.16f,
                                top + 39.84f, top + 39.84f, top + 47.52f,
                                top + 47.52f, top + 55.2f,  top + 55.2f};
    const float rowHeights[] = {10.08f, 12, 10.08f, 7.68f, 7.68f, 7.68f, 7.68f, 7.68f, 7.68f};
    const float pen = surface.ScaleY(2, Surface::vbPixels, Surface::vbUser);
    ASSERT_GT(pen, 0);
    for (size_t i = 0; i < 9; ++i) {
        // TextHeight measures in the surface's current font, so the font each text was drawn with
        // has to be set again first.
        surface.SetFontName(texts[i].state.fontName);
        surface.SetFontSize(texts[i].state.fontSize);
        const float line = surface.TextHeight("W");
        const float lift = std::min(pen, std::max(0.0f, rowHeights[i] - line));
        EXPECT_NEAR(texts[i].y1 + line, rowBottoms[i] - lift, 1e-3) << texts[i].text;
    }
    // Centred rows, then the two body columns 0.1 paper inch (4.8 world units) in.
    surface.SetFontName("Courier New");
    surface.SetFontSize(texts[2].state.fontSize);
    EXPECT_NEAR(texts[2].x1 + surface.TextWidth("Light Plot") / 2, 633.6f, 1e-3);
    EXPECT_NEAR(texts[3].x1, 537.6f + 4.8f, 1e-3);
    EXPECT_NEAR(texts[4].x1, 633.6f + 4.8f, 1e-3);
}

// In one column the three people come before the sheet, scale and date. A draftsman of blanks
// counts as absent, so the sheet text follows the director directly.
TEST_F(TitleBlockTest, OneColumnGivesBackTheRowOfABlankDraftsman) {
    DrawingSheets(1).TBStyle = 1;
    DRAFTSMAN = "   ";
    TBLOCKKUSERLABEL = "Rev. B";
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    std::vector<std::string> texts = Texts();
    ASSERT_EQ(texts.size(), 9u);
    // Cut to "Date:" so that the comparison does not depend on the day. Index 7 follows three
    // headings, two people, the sheet and the scale.
    texts[7] = texts[7].substr(0, 5);
    EXPECT_EQ(texts, (std::vector<std::string>{"Hamlet", "Globe", "Light Plot", "Designer: A. Lee",
                                               "Director: B. Roe", "Sheet: 3 of  12",
                                               "Scale 1/4 in = 1 ft", "Date:", "Rev. B"}));
    const std::vector<SurfaceRecord> records = Of(SurfaceOp::Text);
    for (size_t i = 3; i < 9; ++i) EXPECT_NEAR(records[i].x1, 537.6f + 4.8f, 1e-3) << i;
}

TEST_F(TitleBlockTest, SheetAndScaleTexts) {
    // The number is trimmed, and a blank count drops the "of" part. A blank number beside a count
    // still gives a text; when both are blank the text is empty.
    struct Case {
        const char* number;
        const char* count;
        const char* text;
    } const cases[] = {{"3", "12", "Sheet: 3 of  12"},
                       {"  ", "12", "Sheet:  of  12"},
                       {" 7 ", "", "Sheet: 7"},
                       {"", " ", ""}};
    for (const Case& c : cases) {
        DrawingSheets(1).Number = c.number;
        DrawingCount = c.count;
        EXPECT_EQ(TitleBlockSheetText(DrawingSheets(1)), c.text) << c.number << "/" << c.count;
    }
    // A copy, so the changes below stay out of the sheet table.
    DrawingSheet d = DrawingSheets(1);
    d.ReproductionScale = "   ";
    EXPECT_EQ(TitleBlockScaleText(d), "Scale 1/4 in = 1 ft");
    // Trimming only decides whether a text was given: one that is not blank is used as it stands,
    // trailing blank included.
    d.ReproductionScale = "Half size ";
    EXPECT_EQ(TitleBlockScaleText(d), "Scale Half size ");
    d.ReproductionScale = "";
    d.PageScale = 0.3f;  // not listed: the fallback name, the record unchanged
    MeasureSystem = 2;
    EXPECT_EQ(TitleBlockScaleText(d), "Scale 1 : 100");
    EXPECT_EQ(d.PageScale, 0.3f);
    // PageScale is paper inches to the foot, so 1 : 25 is 12 / 25 = 0.48, just as a quarter inch
    // to the foot is 0.25.
    d.PageScale = 12.0f / 25;
    EXPECT_EQ(TitleBlockScaleText(d), "Scale 1 : 25");
}

TEST_F(TitleBlockTest, ForeColourEqualToBackColourDrawsEverythingInIt) {
    surface.SetForeColor(0xFFFFFF);
    surface.ClearRecords();
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    // Without this the loop would pass on an empty recording.
    ASSERT_FALSE(surface.Records().empty());
    for (const SurfaceRecord& r : surface.Records()) EXPECT_EQ(r.colour, 0xFFFFFFu) << r.text;
}

TEST_F(TitleBlockTest, FailingStepsAreSkipped) {
    // Setting an unknown face fails, but the step after it still runs, so the venue's text is
    // drawn and the count stays at nine.
    DrawingSheets(1).TBFontVenue.Style = "No Such Font";
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    EXPECT_EQ(Texts().size(), 9u) << "the venue in the font left from before";
    surface.ClearRecords();
    // A page size that yields no printable area. The right edge then counts as 0, and the block,
    // 192 wide, starts at -192.
    DrawingSheets(1).PageSize = 40;
    DrawTitleBlock(surface, DrawingSheets(1), 0);
    ASSERT_EQ(Of(SurfaceOp::Box).size(), 1u);
    EXPECT_EQ(Of(SurfaceOp::Box)[0].x1, -192) << "no printable edges: the block ends at 0";
    surface.ClearRecords();
    // The unusable page size is still set here; with a scale of zero as well, the call must still
    // return and draw its one frame. Where the frame lands is not checked.
    DrawingSheets(1).PageScale = 0;
    DrawTitleBlock(surface, DrawingSheets(1), 2);
    EXPECT_EQ(Of(SurfaceOp::Box).size(), 1u);
}

}  // namespace
