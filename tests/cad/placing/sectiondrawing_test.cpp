// The section drawings written onto another drawing: the floor band, the raised outlines of line
// items, the lighting positions' line work, the instruments as turned symbols, the settings put
// back afterwards, and the items that cannot be written.
#include "cad/placing/sectiondrawing.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/unit_tools_testing.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "testing/scripted_ui.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

struct Drawn {
    int16_t type;
    float x1, y1, x2, y2;
};

class SectionDrawingTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        DrawingSheets(1).MeasX = 0, DrawingSheets(1).MeasY = 0;
        DrawingSheet& target = DrawingSheets(2);
        target.MeasX = 1000, target.MeasY = 500;
        target.PageSize = kCustomPageSize;
        PageSizes(kCustomPageSize).Width = 36;
        PageSizes(kCustomPageSize).Height = 24;
        PageSizes(kCustomPageSize).MarginLeft = PageSizes(kCustomPageSize).MarginRight = 0;
        PageSizes(kCustomPageSize).MarginTop = PageSizes(kCustomPageSize).MarginBottom = 0;
        target.PageScale = 0.5f;  // 864 by 576 world units
        target.PageCenterX = 432, target.PageCenterY = 288;
        Layers(3).Display = 0;
    }
    // The line items written onto drawing 2, the floor band (the first) left out.
    static std::vector<Drawn> Written() {
        std::vector<Drawn> out;
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
            const LineItem& l = LineItems(i);
            if (l.Page == 2 && !(l.Type == kShapeRectangle && l.FillStyle == 7))
                out.push_back({l.Type, l.X1, l.Y1, l.X2, l.Y2});
        }
        return out;
    }
    static int32_t AddLine(int16_t type, int16_t purpose, float x1, float y1, float x2, float y2,
                           float trim, float h1, float h2, int16_t layer = 1) {
        LineItem l = cadtest::Item<LineItem>(1, layer);
        l.Type = type;
        l.Purpose = purpose;
        l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
        l.TrimHgt = trim, l.Height = h1, l.Height2 = h2;
        l.Thickness = 2;
        l.ObjectColor = 0x0000C0;
        return cadtest::Add(LineItems, l);
    }
    static LightingPosition& AddRig(int16_t type, float x, float y) {
        LightingPosition p = cadtest::Item<LightingPosition>(1, 1);
        p.Type = type;
        p.X = x, p.Y = y, p.SymbolX = x, p.SymbolY = y;
        p.TrimL = p.TrimR = 20;
        p.Length = 10;
        p.Thickness = 2;
        return LightingPositions(cadtest::Add(LightingPositions, p));
    }
};

void ExpectLines(const std::vector<Drawn>& got, const std::vector<Drawn>& want, const char* what) {
    ASSERT_EQ(got.size(), want.size()) << what;
    for (size_t k = 0; k < want.size(); ++k) {
        EXPECT_EQ(got[k].type, want[k].type) << what << " #" << k;
        EXPECT_NEAR(got[k].x1, want[k].x1, 0.01) << what << " #" << k;
        EXPECT_NEAR(got[k].y1, want[k].y1, 0.01) << what << " #" << k;
        EXPECT_NEAR(got[k].x2, want[k].x2, 0.01) << what << " #" << k;
        EXPECT_NEAR(got[k].y2, want[k].y2, 0.01) << what << " #" << k;
    }
}

TEST_F(SectionDrawingTest, AnEmptyPlanGivesTheFloorBandAndTheSettingsComeBack) {
    NewLineStyle = 2, NewLineWidth = 4, NewLineFill = 3, NewLinePurpose = 3;
    DefaultLineTrim = 12, DefaultLineHeight = 96, ShapeRadius = 6000;
    AnchorX = 1, AnchorY = 2, LastPointX = 3, LastPointY = 4;
    LineColor = 0x00FF00;
    CurrentLayer = 2;
    DesignModified = 0;
    EXPECT_EQ(GenerateSectionDrawing(kSectionCross, 1, 2), 0);
    ASSERT_EQ(LineItems.UBound(), 1);
    const LineItem& band = LineItems(1);
    EXPECT_EQ(band.Page, 2);
    EXPECT_EQ(band.Layer, 1);
    EXPECT_EQ(band.Type, kShapeRectangle);
    EXPECT_EQ(band.FillStyle, 7);
    EXPECT_EQ(band.ObjectColor, 0u) << "written in black, not in the user's line colour";
    EXPECT_NEAR(band.X1, 432 - 0.45 * 864, 0.01);
    EXPECT_NEAR(band.X2, 432 + 0.45 * 864, 0.01);
    EXPECT_FLOAT_EQ(band.Y1, 500);
    EXPECT_FLOAT_EQ(band.Y2, 504);
    EXPECT_EQ(NewLineStyle, 2);
    EXPECT_EQ(NewLineWidth, 4);
    EXPECT_EQ(NewLineFill, 3);
    EXPECT_EQ(NewLinePurpose, 3);
    EXPECT_FLOAT_EQ(DefaultLineTrim, 12);
    EXPECT_FLOAT_EQ(DefaultLineHeight, 96);
    EXPECT_FLOAT_EQ(ShapeRadius, 6000);
    EXPECT_FLOAT_EQ(AnchorX, 1);
    EXPECT_FLOAT_EQ(LastPointY, 4);
    EXPECT_EQ(LineColor, 0x00FF00u);
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(CurrentLayer, 2);
    EXPECT_EQ(DesignModified, -1);
    // Only a cross section (1) or a front view (2) is written.
    EXPECT_EQ(GenerateSectionDrawing(3, 1, 2), -1);
    EXPECT_EQ(GenerateSectionDrawing(kSectionCross, 1, 21), -1);
    EXPECT_EQ(LineItems.UBound(), 1);
}

TEST_F(SectionDrawingTest, LineItemsRiseFromTheirTrims) {
    struct Case {
        const char* what;
        int16_t kind;
        int16_t type, purpose;
        float x1, y1, x2, y2, trim, h1, h2;
        std::vector<Drawn> want;
    };
    const Case cases[] = {
        {"a wall across the section",
         kSectionCross,
         kShapeLine,
         3,
         0,
         0,
         0,
         120,
         0,
         96,
         96,
         {{7, 1000, 500, 880, 500},
          {7, 1000, 404, 880, 404},
          {7, 1000, 500, 1000, 404},
          {7, 880, 500, 880, 404}}},
        {"the same wall toward the viewer: only its ends",
         kSectionFront,
         kShapeLine,
         3,
         0,
         0,
         0,
         120,
         0,
         96,
         96,
         {{7, 1000, 500, 1000, 404}, {7, 1000, 500, 1000, 404}}},
        {"a prop without height: one line at its trim",
         kSectionFront,
         kShapeLine,
         2,
         0,
         0,
         48,
         0,
         24,
         0,
         0,
         {{7, 1000, 476, 1048, 476}}},
        {"an All Purpose 2D line is left out",
         kSectionFront,
         kShapeLine,
         0,
         0,
         0,
         48,
         0,
         0,
         96,
         96,
         {}},
        {"an Area is left out", kSectionFront, kShapeLine, 1, 0, 0, 48, 0, 0, 96, 96, {}},
        {"an arc with height: a box on its chord",
         kSectionFront,
         kShapeArc,
         4,
         0,
         0,
         60,
         0,
         10,
         30,
         0,
         {{8, 1000, 490, 1060, 460}}},
    };
    for (const Case& c : cases) {
        SetUp();
        AddLine(c.type, c.purpose, c.x1, c.y1, c.x2, c.y2, c.trim, c.h1, c.h2);
        GenerateSectionDrawing(c.kind, 1, 2);
        ExpectLines(Written(), c.want, c.what);
    }
}

TEST_F(SectionDrawingTest, CirclesEllipsesAndPolylines) {
    // A cylinder 48 wide and 36 high standing on the floor; an ellipse 40 each side in front
    // and 20 in the section; a polyline of five points: its span and a vertical at each point.
    const int32_t cylinder = AddLine(kShapeCircle, 2, 100, 0, 0, 0, 0, 36, 36);
    LineItems(cylinder).Radius = LineItems(cylinder).Radius2 = 24;
    const int32_t ellipse = AddLine(kShapeEllipse, 2, 300, 0, 0, 0, 0, 10, 10);
    LineItems(ellipse).Radius = 40;
    LineItems(ellipse).Aspect = 0.5f;
    const int32_t poly = AddLine(kShapePolyline, 4, 0, 0, 0, 0, 0, 100, 100);
    LineItems(poly).lineID = "P1";
    for (int k = 0; k < 5; ++k) {
        PolylinePoint p;
        p.Flag = -1;
        p.lineID = "P1";
        p.X = 500 + 10.0f * k;
        p.Y = 0;
        cadtest::Add(PolylinePoints, p);
    }
    GenerateSectionDrawing(kSectionFront, 1, 2);
    ExpectLines(Written(),
                {{8, 1076, 500, 1124, 464},
                 {8, 1260, 500, 1340, 490},
                 {8, 1500, 500, 1540, 400},
                 {7, 1500, 500, 1500, 400},
                 {7, 1510, 500, 1510, 400},
                 {7, 1520, 500, 1520, 400},
                 {7, 1530, 500, 1530, 400},
                 {7, 1540, 500, 1540, 400}},
                "front view");
    SetUp();
    const int32_t again = AddLine(kShapeEllipse, 2, 300, 50, 0, 0, 0, 10, 10);
    LineItems(again).Radius = 40;
    LineItems(again).Aspect = 0.5f;
    GenerateSectionDrawing(kSectionCross, 1, 2);
    ExpectLines(Written(), {{8, 930, 500, 970, 490}}, "the ellipse in the section");
}

TEST_F(SectionDrawingTest, ASphereTooLargeForALineItemIsReported) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    const int32_t sphere = AddLine(kShapeCircle, 2, 0, 0, 0, 0, 0, 0, 0);
    LineItems(sphere).Shape = 1;
    LineItems(sphere).Radius = 6000;
    const int32_t small = AddLine(kShapeCircle, 2, 0, 100, 0, 0, 0, 0, 0);
    LineItems(small).Shape = 1;
    LineItems(small).Radius = 30;
    EXPECT_EQ(GenerateSectionDrawing(kSectionCross, 1, 2), 1);
    const auto written = Written();
    ASSERT_EQ(written.size(), 1u) << "the small sphere is still written";
    EXPECT_EQ(written[0].type, kShapeCircle);
    EXPECT_FLOAT_EQ(written[0].x1, 900);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text.rfind("1 item(s) could not be drawn", 0), 0u);
}

TEST_F(SectionDrawingTest, LightingPositionsAsLineWork) {
    struct Case {
        const char* what;
        int16_t kind;
        int16_t type;
        int16_t orientation, roll, pipes, sections;
        float height, spacing;
        std::vector<Drawn> want;
    };
    // Each position at plan (100, 60) with trims of 20 ft, 10 ft long.
    const Case cases[] = {
        {"a level pipe seen end-on is a circle of its diameter",
         kSectionCross,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         {{9, 940, 260, 0, 0}}},
        {"the same pipe from the front",
         kSectionFront,
         1,
         0,
         0,
         0,
         0,
         0,
         0,
         {{7, 1040, 260, 1160, 260}}},
        {"an upright pipe rises from its trim",
         kSectionFront,
         5,
         30,
         90,
         0,
         0,
         0,
         0,
         {{7, 1100.001f, 140, 1100, 260}}},
        {"a ladder of four rungs 18 apart, with its ring",
         kSectionFront,
         3,
         0,
         0,
         4,
         0,
         0,
         18,
         {{7, 1100, 260, 1100, 314}, {9, 1100, 260, 0, 0}}},
        {"a boom 10 ft high", kSectionCross, 4, 0, 0, 2, 0, 10, 0, {{7, 940, 260, 940, 140}}},
        {"a triangular truss end-on: 0.856 of its height deep",
         kSectionCross,
         2,
         0,
         0,
         3,
         0,
         12,
         12,
         {{9, 940, 260, 0, 0},
          {9, 946, 270.272f, 0, 0},
          {9, 934, 270.272f, 0, 0},
          {7, 940, 260, 934, 270.272f},
          {7, 940, 260, 946, 270.272f},
          {7, 946, 270.272f, 934, 270.272f}}},
    };
    for (const Case& c : cases) {
        SetUp();
        LightingPosition& p = AddRig(c.type, 100, 60);
        p.Orientation = c.orientation, p.Roll = c.roll;
        p.NumberPipes = c.pipes, p.Sections = c.sections;
        p.Height = c.height, p.Spaceing = c.spacing;
        GenerateSectionDrawing(c.kind, 1, 2);
        ExpectLines(Written(), c.want, c.what);
    }
    // A position on a hidden layer, deleted, or of another drawing writes nothing.
    SetUp();
    AddRig(1, 100, 60).Layer = 3;
    AddRig(1, 100, 60).Flag = -1;
    AddRig(1, 100, 60).Page = 3;
    GenerateSectionDrawing(kSectionFront, 1, 2);
    EXPECT_TRUE(Written().empty());
}

TEST_F(SectionDrawingTest, InstrumentsMarkedForTheViewBecomeTurnedSymbols) {
    FixtureTypes(1).Graphic = " LekoAlt ";
    FixtureTypes(1).YLENI = 12;
    const LightingPosition& pipe = AddRig(1, 100, 60);
    (void)pipe;
    const auto hung = [&](float x, float focusY, int16_t section, int16_t front) {
        const int32_t i = AddUnit(x, 60, static_cast<int16_t>(LightingPositions.UBound()));
        Instrument& u = Instruments(i);
        u.FocusX = x, u.FocusY = focusY, u.FocusZ = 0;
        u.ViewXSection = section, u.ViewFront = front;
        u.ObjectColor = 0x123456;
        return i;
    };
    hung(90, 60, -1, 0);    // straight down, marked for the section only
    hung(110, 300, 0, -1);  // marked for the front view only
    hung(120, 60, 0, 0);    // marked for neither
    const int32_t lit = hung(130, 60, 0, 0);
    Instruments(lit).BeamOn = -1;         // a shown beam counts in either view
    Instruments(lit).FocusX = 130 + 228;  // 45 degrees down to the right
    const int32_t gone = hung(140, 60, -1, -1);
    Instruments(gone).Flag = -1;
    GenerateSectionDrawing(kSectionFront, 1, 2);
    std::vector<float> xs;
    for (int32_t s = 1; SymbolPlacements.IsCreated() && s <= SymbolPlacements.UBound(); ++s) {
        const SymbolPlacement& p = SymbolPlacements(s);
        xs.push_back(p.X);
        EXPECT_EQ(p.Page, 2);
        EXPECT_EQ(p.Type, 2) << "the library symbol named by the type";
        EXPECT_FLOAT_EQ(p.Y, 500 - 228) << "a foot below the 20 ft pipe";
        EXPECT_EQ(p.ObjectColor, 0x123456u);
        for (int k = 1; k <= 10; ++k) EXPECT_EQ(p.Texts(k).Flag, -1);
    }
    EXPECT_EQ(xs, (std::vector<float>{1110, 1130}));
    // The front view turns by its own quadrant rule, no half turn added: straight down 0,
    // aimed down to the right 45.
    EXPECT_EQ(SymbolPlacements(1).Orientation, 0);
    EXPECT_EQ(SymbolPlacements(2).Orientation, 45);
    // In the cross section plan y runs to the left: a unit aimed down toward larger plan y
    // turns its lens down to the left (225); a moving fixture hangs straight down.
    SetUp();
    FixtureTypes(1).Graphic = "LekoAlt";
    AddRig(1, 100, 60);
    const int32_t aimed = hung(90, 60 + 228, -1, 0);
    const int32_t moving = hung(95, 300, -1, 0);
    Instruments(moving).Type = VariantValue(2);
    FixtureTypes(2).Graphic = "LekoAlt";
    GenerateSectionDrawing(kSectionCross, 1, 2);
    ASSERT_EQ(SymbolPlacements.UBound(), 2);
    EXPECT_FLOAT_EQ(SymbolPlacements(1).X, 1000 - 60);
    EXPECT_EQ(SymbolPlacements(1).Orientation, 225);
    EXPECT_EQ(SymbolPlacements(2).Orientation, 180);
    (void)aimed;
}

// The front view's turn for each direction from a unit to its focus point, written through the
// generator (the unit hangs 228 units high; a focus height of 19 ft is level with it, 38 ft
// as far above it as the floor is below), and the quadrant rule on its own at its edges.
TEST_F(SectionDrawingTest, FrontViewTurnsUnitsByTheQuadrantRule) {
    FixtureTypes(1).Graphic = "LekoAlt";
    FixtureTypes(2).Graphic = "LekoAlt";
    AddRig(1, 100, 60);
    struct Case {
        const char* what;
        float dx, focusZ;
        int typeIndex;
        int16_t turn;
    };
    const Case cases[] = {
        {"straight down", 0, 0, 1, 0},
        {"down to the right", 228, 0, 1, 45},
        {"down to the left", -228, 0, 1, -45},
        {"level to the right", 228, 19, 1, 90},
        {"level to the left", -228, 19, 1, -90},
        {"up to the right", 228, 38, 1, 135},
        {"up to the left", -228, 38, 1, -135},
        {"a moving fixture aimed down to the right", 228, 0, 2, 0},
    };
    for (const Case& c : cases) {
        const int32_t i = AddUnit(90, 60, static_cast<int16_t>(LightingPositions.UBound()));
        Instrument& u = Instruments(i);
        u.FocusX = 90 + c.dx, u.FocusY = 60, u.FocusZ = c.focusZ;
        u.ViewFront = -1, u.BeamOn = -1;
        u.Type = VariantValue(c.typeIndex);
    }
    GenerateSectionDrawing(kSectionFront, 1, 2);
    ASSERT_EQ(SymbolPlacements.UBound(), static_cast<int32_t>(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k)
        EXPECT_EQ(SymbolPlacements(static_cast<int32_t>(k) + 1).Orientation, cases[k].turn)
            << cases[k].what;

    struct Rule {
        float dx, dy;
        int16_t turn;
    };
    const Rule rules[] = {
        {0, -10, 0},          // dx 0 counts as +0.0001: straight down
        {-0.00005f, -10, 0},  // so does a small negative dx
        {0, 10, 180},         // straight up
        {10, -0.00005f, 90},  // dy is not clamped: a hair below level is still down, near 90
        {10, 0, 90},         {-10, 0, -90},   {10, -10, 45},       {-10, -10, -45},
        {10, 10, 135},       {-10, 10, -135}, {10, -17.3205f, 30},  // 29.99998 rounds to 30
    };
    for (const Rule& r : rules)
        EXPECT_EQ(FrontViewTurn(r.dx, r.dy), r.turn) << r.dx << ", " << r.dy;
}

}  // namespace

namespace {

// The Draw menu command: the drawing shown is never its own target, and a target that holds
// items is changed only after the user agrees.
TEST_F(SectionDrawingTest, TheCommandAsksBeforeDrawingOnAFilledDrawingAndNeverOnItsSource) {
    CurrentDrawing = 1;
    DrawingCount = "3";
    AddLine(kShapeRectangle, kLinePurposeWall, 0, 0, 120, 120, 0, 96, 96);
    const auto lines = [] { return LineItems.IsCreated() ? LineItems.UBound() : 0; };
    const int32_t before = lines();
    const DrawingSheet source = DrawingSheets(1);
    {
        ScriptedUi ui;  // drawing 1 is the one shown
        ui.AnswerInputBox("1");
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(mnuDrawSectionDrawing_Click(0));
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_NE(ui.Prompts()[1].text.find("is the drawing shown"), std::string::npos);
    }
    EXPECT_EQ(lines(), before);
    EXPECT_EQ(DrawingSheets(1), source);
    EXPECT_EQ(GenerateSectionDrawing(1, 1, 1), -1);
    EXPECT_EQ(lines(), before);

    // Drawing 2 already holds a line: No leaves it as it was.
    LineItem onTarget = LineItems(1);
    onTarget.Page = 2;
    cadtest::Add(LineItems, onTarget);
    const DrawingSheet target = DrawingSheets(2);
    {
        ScriptedUi ui;
        ui.AnswerInputBox("2");
        ui.AnswerMessageBox(vbNo);
        EXPECT_FALSE(mnuDrawSectionDrawing_Click(1));
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_NE(ui.Prompts()[1].text.find("already holds items"), std::string::npos);
    }
    EXPECT_EQ(lines(), before + 1);
    EXPECT_EQ(DrawingSheets(2), target);
    // Yes goes on to the placing question and the drawing.
    {
        ScriptedUi ui;
        ui.AnswerInputBox("2");
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbNo);
        EXPECT_TRUE(mnuDrawSectionDrawing_Click(1));
    }
    EXPECT_GT(lines(), before + 1);
    EXPECT_EQ(DrawingSheets(2).Name, "Front View");
    EXPECT_EQ(DrawingSheets(1), source);
    // An empty drawing is drawn on without the question.
    {
        ScriptedUi ui;
        ui.AnswerInputBox("3");
        ui.AnswerMessageBox(vbNo);
        EXPECT_TRUE(mnuDrawSectionDrawing_Click(0));
        EXPECT_EQ(ui.Prompts().size(), 2u);
    }
    EXPECT_EQ(DrawingSheets(3).Name, "Cross Section");
}

// The question about a filled drawing names it by its name, or by its number alone when it has
// none: never with empty brackets.
TEST_F(SectionDrawingTest, TheQuestionNamesAFilledDrawingByNumberAloneWhenItHasNoName) {
    CurrentDrawing = 1;
    DrawingCount = "3";
    AddLine(kShapeRectangle, kLinePurposeWall, 0, 0, 120, 120, 0, 96, 96);
    LineItem onTarget = LineItems(1);
    onTarget.Page = 3;
    cadtest::Add(LineItems, onTarget);
    const struct {
        const char* name;
        const char* question;
    } cases[] = {
        {"", "Drawing 3 already holds items."},
        {"Fly Floor", "Drawing 3 (Fly Floor) already holds items."},
    };
    for (const auto& c : cases) {
        DrawingSheets(3).Name = c.name;
        const DrawingSheet target = DrawingSheets(3);
        ScriptedUi ui;
        ui.AnswerInputBox("3");
        ui.AnswerMessageBox(vbNo);
        EXPECT_FALSE(mnuDrawSectionDrawing_Click(0));
        ASSERT_EQ(ui.Prompts().size(), 2u) << c.name;
        EXPECT_EQ(ui.Prompts()[1].text,
                  std::string(c.question) +
                      " Place the Cross Section Drawing on it anyway? Its name, page size and "
                      "scale will be replaced.");
        EXPECT_EQ(DrawingSheets(3), target) << "No changes nothing";
    }
}

}  // namespace
