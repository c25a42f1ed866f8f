// Creating line items, pictures, rulers and texts from the draw tools: what is refused, the
// fields each kind gets, the length text of dimension lines, and the fitted picture box.
#include "cad/placing/create_lines.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/placing_testing.h"
#include "model/preferences_project.h"
#include "render/redrawhooks.h"
#include "testing/scripted_ui.h"

namespace {

// Besides the common placing setup, the fixture counts symbol editor redraws through a hook, so a
// test can tell whether creating an item refreshed the editor.
class CreateLinesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        placetest::SetUp();
        PlanRedrawHooks hooks;
        hooks.RedrawSymbolEditor = [this](int16_t, int16_t, int16_t, int16_t) { ++editorRedraws; };
        // Installing hooks hands back the ones in force before, which are kept for TearDown.
        previous_ = SetPlanRedrawHooks(hooks);
    }
    // The installed hook captures `this`, so it has to be replaced before the fixture is
    // destroyed; a later redraw would otherwise call into a dead object.
    void TearDown() override { SetPlanRedrawHooks(previous_); }
    // Sets the globals from which the create functions read their geometry: first click, last
    // pointer position and radius. They persist between calls, and leaving out the radius resets
    // it to 0, so no earlier shape's radius carries over.
    void Points(float x1, float y1, float x2, float y2, float radius = 0) {
        AnchorX = x1, AnchorY = y1, LastPointX = x2, LastPointY = y2, ShapeRadius = radius;
    }
    int editorRedraws = 0;

  private:
    PlanRedrawHooks previous_;
};

TEST_F(CreateLinesTest, RefusesItemsWithoutExtentAndRadiiAbove5000) {
    struct Case {
        int16_t type;
        float x2, y2, radius;
        bool created;
    };
    // Two rules overlap here. Every kind but the circle needs two different points, and the limit
    // on the radius holds even for lines and rectangles, which have no use for it. The limit is
    // inclusive: 5000 passes and 5000.5 does not.
    const std::vector<Case> cases = {
        {kShapeLine, 0, 0, 0, false},  // both clicks on one point
        {kShapeRectangle, 0, 0, 0, false},
        {kShapeEllipse, 0, 0, 8, false},  // the zero-length rule holds for ellipses too
        {kShapeArc, 0, 0, 8, false},
        {kShapeCircle, 0, 0, 5, true},  // a circle needs only its radius
        {kShapeCircle, 9, 9, 0, false},
        {kShapeCircle, 0, 0, 5000, true},
        {kShapeCircle, 0, 0, 5000.5f, false},
        {kShapeLine, 10, 0, 5000.5f, false},  // while the radius stays above 5000
        {kShapeRectangle, 10, 10, 5000.5f, false},
        {kShapeLine, 10, 0, 0, true},
    };
    for (const Case& c : cases) {
        Points(0, 0, c.x2, c.y2, c.radius);
        // The table keeps growing from case to case, so each one is judged by the difference and
        // not by an absolute count.
        const int32_t before = LineItems.UBound();
        AddLineItem(c.type);
        EXPECT_EQ(LineItems.UBound() - before, c.created ? 1 : 0)
            << "type " << c.type << " to " << c.x2 << "," << c.y2 << " r " << c.radius;
    }
}

TEST_F(CreateLinesTest, EachKindGetsItsLabelPlaceRadiusAndDefaults) {
    LineColor = 0x445566;
    FONTLINE = "Courier New";
    FONTLINESIZE = 9;
    NewLineWidth = 3;
    NewLineStyle = 2;
    NewLineFill = 5;
    DefaultLineTrim = 12;
    DefaultLineHeight = 96;
    ToolZ1 = 4;
    // The radius of 7 is set on purpose although a rectangle has none: the record must show 0 and
    // not the value left in the global.
    Points(10, 20, 30, 60, 7);
    AddLineItem(kShapeRectangle);
    const LineItem& rect = LineItems(LineItems.UBound());
    EXPECT_EQ(rect.Number, LineItems.UBound());
    // The label goes to the middle of the box: (10 + 30) / 2 = 20 across and (20 + 60) / 2 = 40
    // down.
    EXPECT_EQ(rect.LabelX, 20.0f);
    EXPECT_EQ(rect.LabelY, 40.0f);
    EXPECT_EQ(rect.Radius, 0.0f);
    EXPECT_EQ(rect.Aspect, 1.0f);
    EXPECT_EQ(rect.ObjectColor, 0x445566u);
    EXPECT_EQ(rect.FontStyle, "Courier New");
    // An item without a length text gets a label of 20 blanks, not an empty string.
    EXPECT_EQ(rect.LabelText, std::string(20, ' '));
    EXPECT_EQ(rect.Thickness, 3);
    EXPECT_EQ(rect.LineStyle, 2);
    EXPECT_EQ(rect.FillStyle, 5);
    EXPECT_EQ(rect.TrimHgt, 12.0f);
    EXPECT_EQ(rect.Height2, 96.0f);
    EXPECT_EQ(rect.Z1, 4.0f);
    EXPECT_TRUE(rect.lineID.empty());

    // For an ellipse the value 0.5 is therefore stored twice, as Aspect and unchanged as Y2.
    Points(10, 20, 30, 0.5f, 7);  // the ellipse rubber band leaves the aspect in LastPointY
    AddLineItem(kShapeEllipse);
    const LineItem& ellipse = LineItems(LineItems.UBound());
    EXPECT_EQ(ellipse.Aspect, 0.5f);
    EXPECT_EQ(ellipse.Y2, 0.5f);
    EXPECT_EQ(ellipse.Radius, 7.0f);
    EXPECT_EQ(ellipse.Radius2, 7.0f);
    // The label sits on the centre, which is the first click at x 10, and not halfway to the
    // second point at x 20.
    EXPECT_EQ(ellipse.LabelX, 10.0f);

    // The arc tool has its own globals for centre and angles. They are chosen far from the four
    // point values, so a centre or label taken from the wrong source would show.
    ShapeCenterX = 100, ShapeCenterY = 200, ShapeStartAngle = 0.5f, ShapeEndAngle = 2.0f;
    Points(1, 2, 3, 4, 50);
    AddLineItem(kShapeArc);
    const LineItem& arc = LineItems(LineItems.UBound());
    EXPECT_EQ(arc.CenterX, 100.0f);
    EXPECT_EQ(arc.LabelY, 200.0f);
    EXPECT_EQ(arc.AngleEnd, 2.0f);
    EXPECT_EQ(arc.Radius, 50.0f);
}

TEST_F(CreateLinesTest, DimensionLinesShowTheirLengthAndOnlyStraightLinesKeepThePurpose) {
    struct Case {
        int16_t system;
        float length;
        std::string text;
    };
    // System 2 gives metres: 150 inches x 0.0254 = 3.81. System 1 gives feet and inches: 150 = 12
    // x 12 + 6. Rounding to whole inches has to come before the split, since 143.5 split first
    // gives 11 feet and 11.5 inches, which would then round to 12 inches instead of carrying into
    // the feet.
    const std::vector<Case> cases = {
        {2, 150, "3.81 m"},   {2, 78.74f, "2 m"},  // a whole number of metres has no bare point
        {1, 150, "12 ' 6\""}, {1, 30, "2 ' 6\""}, {1, 143.5f, "12 ' 0\""},  // rounded to 144 inches
    };
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        // Set again for every case, so that each line is created as a dimension line whatever the
        // one before left behind.
        NewLinePurpose = kLinePurposeDimension;
        Points(0, 0, 0, c.length);
        AddLineItem(kShapeLine);
        const LineItem& line = LineItems(LineItems.UBound());
        EXPECT_EQ(line.LabelText, c.text) << c.length;
        EXPECT_EQ(line.Arrow, 3);
        EXPECT_EQ(line.Purpose, kLinePurposeDimension);
    }
    // The dimension purpose is still pending when the rectangle is drawn. The rectangle does not
    // take it and also clears it, so the line after it has neither purpose nor arrows.
    Points(0, 0, 10, 10);
    AddLineItem(kShapeRectangle);
    EXPECT_EQ(LineItems(LineItems.UBound()).Purpose, 0);
    EXPECT_EQ(NewLinePurpose, 0);
    AddLineItem(kShapeLine);  // later lines stay all-purpose
    EXPECT_EQ(LineItems(LineItems.UBound()).Purpose, 0);
    EXPECT_EQ(LineItems(LineItems.UBound()).Arrow, 0);

    NewLinePurpose = kLinePurposeMasking;
    NewMaskingType = 2;
    AddLineItem(kShapeLine);
    EXPECT_EQ(LineItems(LineItems.UBound()).Attr, 2);
    // NewMaskingType still holds 2 here. Attr takes it for masking lines only, so a wall drawn
    // next must not inherit it.
    NewLinePurpose = kLinePurposeWall;
    AddLineItem(kShapeLine);
    EXPECT_EQ(LineItems(LineItems.UBound()).Attr, 0);
}

// Drawing 0 switches AddLineItem to the editor's own settings: layer from CurrentSymbolLayer,
// purpose from NewSymbolLinePurpose, and page 0.
TEST_F(CreateLinesTest, SymbolEditorLinesTakeTheEditorsLayerAndRedrawIt) {
    CurrentDrawing = 0;
    CurrentSymbolLayer = 5;
    SimplifiedViewMode = 1;
    NewSymbolLinePurpose = 6;
    Points(0, 0, 10, 0);
    AddLineItem(kShapeLine);
    const LineItem& line = LineItems(LineItems.UBound());
    EXPECT_EQ(line.Page, 0);
    EXPECT_EQ(line.Layer, 5);
    EXPECT_EQ(line.Simplified, 1);
    EXPECT_EQ(line.Purpose, 6);
    EXPECT_EQ(line.Arrow, 0);  // never a dimension line in the editor
    EXPECT_EQ(line.LabelText, std::string(20, ' '));
    // One new line causes exactly one redraw of the editor.
    EXPECT_EQ(editorRedraws, 1);
}

TEST_F(CreateLinesTest, PictureBoxFitsItsRatio) {
    struct Case {
        float x2, y2, ratio;
        float fittedX2, fittedY2;
        bool created;
    };
    // Above 1 the height is kept and the width becomes height x ratio, so 10 x 2 = 20 replaces the
    // drawn 3. At 1 or below the width is kept and the height becomes width x ratio, so 10 x 0.5 =
    // 5 replaces the drawn 40. A width of 0 makes the height 0 as well, and the item is refused
    // for having no extent.
    const std::vector<Case> cases = {
        {3, 10, 2, 20, 10, true},     // 10 high: 20 wide
        {10, 40, 0.5f, 10, 5, true},  // 10 wide: 5 high
        {10, 40, 1, 10, 10, true},    // ratio 1 follows the width
        {0, 40, 0.5f, 0, 0, false},   // no width: no box
    };
    for (const Case& c : cases) {
        Points(0, 0, c.x2, c.y2);
        const int32_t before = LineItems.UBound();
        AddImageItem("stage.png", c.ratio);
        // The fitted corner is written back to the tool's globals, even in the case where no item
        // is created.
        EXPECT_EQ(LastPointX, c.fittedX2) << c.ratio;
        EXPECT_EQ(LastPointY, c.fittedY2) << c.ratio;
        ASSERT_EQ(LineItems.UBound() - before, c.created ? 1 : 0) << c.ratio;
        // Without a new item the last record would be the previous case's picture.
        if (!c.created) continue;
        const LineItem& image = LineItems(LineItems.UBound());
        EXPECT_EQ(image.Type, kShapePicture);
        EXPECT_EQ(image.FileName, "stage.png");
        EXPECT_EQ(image.Aspect, c.ratio);
        EXPECT_EQ(image.LabelX, c.fittedX2 / 2);
        EXPECT_EQ(image.ObjectColor, 0u);
    }
}

TEST_F(CreateLinesTest, LinesAndPicturesTakeTheToolsPointsHeightsAndNewLineStyle) {
    struct Case {
        const char* what;
        void (*add)();
        int16_t type;
    };
    // The lambdas capture nothing and so convert to plain function pointers, which lets one table
    // drive two functions with different parameters.
    const std::vector<Case> cases = {
        {"line", [] { AddLineItem(kShapeLine); }, kShapeLine},
        {"picture", [] { AddImageItem("set.bmp", 2); }, kShapePicture},  // 10 high: 20 wide
    };
    for (const Case& c : cases) {
        CurrentDrawing = 1, CurrentLayer = 3;
        NewLineWidth = 4, NewLineStyle = 2, NewLineFill = 6;
        ToolZ1 = 12, ToolZ2 = 30;
        // The box is 20 wide and 10 high, which already matches the picture's ratio of 2. Fitting
        // changes nothing, so the line and the picture can share the same expected corners.
        Points(5, 7, 25, 17);
        c.add();
        const LineItem& made = LineItems(LineItems.UBound());
        EXPECT_EQ(made.Type, c.type) << c.what;
        EXPECT_EQ(made.Number, LineItems.UBound()) << c.what;
        EXPECT_EQ(made.Flag, 0) << c.what;
        EXPECT_EQ(made.Page, 1) << c.what;
        EXPECT_EQ(made.Layer, 3) << c.what;
        EXPECT_EQ(std::vector<float>({made.X1, made.Y1, made.Z1, made.X2, made.Y2, made.Z2}),
                  std::vector<float>({5, 7, 12, 25, 17, 30}))
            << c.what;
        EXPECT_EQ(std::vector<int>({made.Thickness, made.LineStyle, made.FillStyle}),
                  std::vector<int>({4, 2, 6}))
            << c.what;
    }
}

TEST_F(CreateLinesTest, RulerAndTextTakeTheirDefaults) {
    // A default length of 0 is replaced by 20, and the global is updated too, so the next ruler
    // starts from 20.
    DefaultRulerLength = 0;
    RulerColor = 0xFF00FF;
    DefaultRulerRotation = 15;
    AddRulerItem(3, 4);
    const Ruler& r = Rulers(Rulers.UBound());
    EXPECT_EQ(r.Length, 20.0f);
    EXPECT_EQ(DefaultRulerLength, 20.0f);
    EXPECT_EQ(r.Min, 12.0f);
    EXPECT_EQ(r.Max, 18.0f);
    EXPECT_EQ(r.Rotation, 15);
    EXPECT_EQ(r.ObjectColor, 0xFF00FFu);
    EXPECT_EQ(r.X, 3.0f);

    ScriptedUi ui;
    // An empty answer counts as cancelling, so no empty text item is ever stored.
    ui.AnswerInputBox("");
    AnchorX = 7, AnchorY = 8;
    const int32_t texts = TextItems.UBound();
    AddTextItem();
    EXPECT_EQ(TextItems.UBound(), texts);  // cancelled: nothing
    EXPECT_EQ(ui.Prompts().at(0).text, "Enter Text to add.");
    EXPECT_EQ(ui.Prompts().at(0).title, "Add Text item");
    ui.AnswerInputBox("Stage Left");
    TextColor = 0x010203;
    DefaultTextRotation = 90;
    AddTextItem();
    // Stops the test if no text was added, since the checks below would otherwise read some older
    // record.
    ASSERT_EQ(TextItems.UBound(), texts + 1);
    const TextItem& t = TextItems(TextItems.UBound());
    EXPECT_EQ(t.TextString, "Stage Left");
    EXPECT_EQ(t.X, 7.0f);
    EXPECT_EQ(t.Rotation, 90);
    EXPECT_EQ(t.ObjectColor, 0x010203u);
    EXPECT_EQ(t.Number, TextItems.UBound());
}

}  // namespace
