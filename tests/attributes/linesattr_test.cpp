// The line window's values, layout, rules, working copy and OK, without its widgets, on a small
// design: one drawing with its measuring origin at (24, 36) and a scale of 1/4" to the foot.
#include "attributes/linesattr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

// A distance in feet as typed.
std::string Feet(float feet) {
    // The boxes hold text, so a computed position has to be turned into a string before it is put
    // in one.
    return vb::Format(feet);
}

// Items are added to an empty global table, loaded into a form by index, edited through the form's
// text values and written back by ApplyLinesAttrForm, which returns an empty string on success and
// the error text on failure. Handlers such as LinesAttrTypeChosen stand in for the window's events
// and have to be called after a value is set for their rules to take effect.
class LinesAttrTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // The purposes of a symbol line come from this table, so it is filled before a form is
        // loaded.
        InitAccessoryTable();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        DrawingSheets.ReDim(0, 20);
        DrawingSheets(1).Name = "Plot";
        // Position boxes count from this origin: an X1 of 144 reads (144 - 24) / 12 = 10 ft.
        DrawingSheets(1).MeasX = 24;
        DrawingSheets(1).MeasY = 36;
        DrawingSheets(1).PageScale = 0.25f;
        DrawingSheets(2).Name = "Second";
        DrawingSheets(2).PageScale = 0.5f;
        Layers.ReDim(0, 250);
        Layers(1).Name = "Stage";
        // The two layers have different colours so that the preview test can tell which one was
        // picked.
        Layers(1).Color = 0xFF0000;
        Layers(2).Name = "Set";
        Layers(2).Color = 0x00FF00;
        SymbolLayers.ReDim(0, 7);
        CurrentDrawing = 1;
        // With an upper bound of 0 the table is empty, and the first Add gives index 1.
        LineItems.ReDim(0);
    }
    void TearDown() override { ResetProgramState(); }

    // An item with awkward values that no box shows exactly.
    static LineItem Item(int16_t type, int16_t page = 1) {
        LineItem l;
        l.Page = page;
        // Lists count from 0 and layers from 1, so layer 2 shows as list index 1. The same step of
        // one links Thickness 2 to width index 1.
        l.Layer = 2;
        l.Type = type;
        l.lineID = "L" + std::to_string(type);
        l.X1 = 100.3f;
        l.Y1 = 77.77f;
        l.X2 = 250.1f;
        l.Y2 = 131.3f;
        l.CenterX = 150.7f;
        l.CenterY = 90.9f;
        l.Radius = 33.33f;
        l.Radius2 = 11.11f;
        l.Aspect = 2.7931f;
        l.AngleStart = 0.5f;
        l.AngleEnd = 2.0f;
        l.LabelX = 101.01f;
        l.LabelY = 55.55f;
        l.LabelText = " Label ";
        l.FontStyle = "Arial";
        l.FontSize = 9.5f;
        l.FontBold = -1;
        l.TrimHgt = 100.3f;
        l.Height = 13.7f;
        l.Height2 = 14.9f;
        l.Thickness = 2;
        l.LineStyle = 0;
        l.FillStyle = 1;
        l.ObjectColor = 0x123456;
        l.FillColor = 0x654321;
        l.Attr = type == kShapeLine ? 2 : 0;
        l.Arrow = type == kShapeLine ? 1 : 0;
        l.Closed = -1;
        // The two cap boxes are stored as bits, 1 for the first and 2 for the second, so 2 opens
        // as {0, 1}.
        l.Cap3D = 2;
        l.FileName = "stage.bmp";
        l.HtmlLabel = "go";
        l.HtmlRef = "http://0/release";
        return l;
    }

    // ReDimPreserve keeps the earlier items, so a test can add one item after another and still
    // use the indexes it got before.
    static int32_t Add(const LineItem& l) {
        const int32_t i = LineItems.UBound() + 1;
        LineItems.ReDimPreserve(i);
        LineItems(i) = l;
        return i;
    }
};

// Opening the window and pressing OK leaves every kind of line item as it was, in both unit
// systems, though the boxes show rounded values.
TEST_F(LinesAttrTest, OkWithoutEditsKeepsEveryKindByteForByte) {
    struct Case {
        const char* name;
        int16_t type;
        int16_t page;
    };
    const Case cases[] = {{"line", kShapeLine, 1},
                          {"rectangle", kShapeRectangle, 1},
                          {"circle", kShapeCircle, 1},
                          {"ellipse", kShapeEllipse, 1},
                          {"arc", kShapeArc, 1},
                          {"polyline", kShapePolyline, 1},
                          {"image", kShapePicture, 1},
                          {"symbol line", kShapeLine, 0},
                          {"symbol circle", kShapeCircle, 0}};
    for (int16_t system : {1, 2}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (system == 2 ? " metric" : " imperial"));
            MeasureSystem = system;
            // Page 0 marks a line that belongs to a symbol, and the current drawing has to match
            // it for the form to open in that mode.
            CurrentDrawing = c.page;
            LineItem item = Item(c.type, c.page);
            if (c.page == 0) item.Layer = 3;
            const int32_t i = Add(item);
            LinesAttrForm form = LoadLinesAttrForm(i);
            // The boxes hold rounded text, so writing them all back would shift values such as
            // 100.3. A field is expected to keep its stored value as long as its box was not
            // edited.
            EXPECT_EQ(ApplyLinesAttrForm(form), "");
            // The record comparison covers the fields that have a file key; the plain comparison
            // after it catches a change in the others.
            EXPECT_RECORD_EQ(LineItems(i), item, kLineItemKeys);
            EXPECT_TRUE(LineItems(i) == item) << "a field without a file key changed";
        }
    }
}

TEST_F(LinesAttrTest, BoxesShowFeetOrMetresFromTheMeasuringOrigin) {
    LineItem l = Item(kShapeLine);
    l.X1 = 24 + 120;  // 10 ft right of the origin
    l.Y1 = 36 + 30;
    // The extent boxes show the end relative to the start: 60 / 12 = 5 ft across and -18 / 12 =
    // -1.5 ft, or 1.524 m and -0.457 m. In metric they have three decimals, where the position and
    // height boxes have two.
    l.X2 = l.X1 + 60;
    l.Y2 = l.Y1 - 18;
    l.TrimHgt = 96;
    l.Height = 30;
    const int32_t i = Add(l);
    struct Case {
        int16_t system;
        const char* posX;
        const char* posY;
        const char* radius;
        const char* radiusTop;
        const char* trim;
        const char* height;
        const char* unit;
    };
    const Case cases[] = {{1, "10", "2.5", "5.0", "-1.5", "8.0", "2.5", "ft."},
                          {2, "3.05", "0.76", "1.524", "-0.457", "2.44", "0.76", "m."}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unit);
        MeasureSystem = c.system;
        const LinesAttrForm form = LoadLinesAttrForm(i);
        EXPECT_EQ(form.Values.PosX, c.posX);
        EXPECT_EQ(form.Values.PosY, c.posY);
        EXPECT_EQ(form.Values.LineRadius, c.radius);
        EXPECT_EQ(form.Values.LineRadiusTop, c.radiusTop);
        EXPECT_EQ(form.Values.LineTrim, c.trim);
        EXPECT_EQ(form.Values.LineHeight, c.height);
        EXPECT_EQ(form.Layout.TrimUnit, c.unit);
        // The tag stays in feet in both systems, so 10 is expected in the metric pass too, where
        // the box reads 3.05.
        EXPECT_FLOAT_EQ(form.PosXTag, 10.0f);
        EXPECT_EQ(form.Values.LabelText, "Label") << "trimmed";
        EXPECT_EQ(form.Values.LineWidth, 1);
        EXPECT_EQ(form.Values.LineLayer, 1);
        // Arrow 1 ticks the first box alone.
        EXPECT_EQ(form.Values.Arrows[0], 1);
        EXPECT_EQ(form.Values.Arrows[1], 0);
    }
}

// One foot typed in a length box is 12 world units; one metre 12 x 3.28083 in single precision.
TEST_F(LinesAttrTest, TypedLengthsAndPositionMoveTheItemOnce) {
    for (int16_t system : {1, 2}) {
        SCOPED_TRACE(system);
        MeasureSystem = system;
        const LineItem before = Item(kShapeLine);
        const int32_t i = Add(before);
        LinesAttrForm form = LoadLinesAttrForm(i);
        form.Values.LineTrim = "1";
        // In metric the item is sent to the measuring origin, as 0 needs no conversion; in feet it
        // moves 2 ft, which is 24 units. The tag is used and not the box text, since the text is
        // rounded.
        form.Values.PosX = system == 2 ? "0" : Feet(form.PosXTag + 2);
        // A refresh has to start from the stored line, not from the last working line. Were the
        // move added to the working copy, three refreshes and OK would shift the item several
        // times.
        for (int k = 0; k < 3; ++k) RefreshWorkingLine(form);  // refreshes do not add up
        ASSERT_EQ(ApplyLinesAttrForm(form), "");
        const LineItem& after = LineItems(i);
        const float foot = system == 2 ? 39.369957f : 12.0f;
        EXPECT_FLOAT_EQ(after.TrimHgt, foot);
        // In metric the move is minus the old distance from the origin: (100.3 - 24) / 12 = 6.358
        // ft, so about -76.3 units.
        const float dX = system == 2 ? -form.PosXTag * 12.0f : 24.0f;
        EXPECT_NEAR(after.X1, before.X1 + dX, 1e-3);
        EXPECT_NEAR(after.X2, before.X2 + dX, 1e-3) << "the extent boxes were not touched";
        // The label has its own coordinates and has to travel with the line.
        EXPECT_NEAR(after.LabelX, before.LabelX + dX, 1e-3);
        EXPECT_FLOAT_EQ(after.Y1, before.Y1);
        EXPECT_NEAR(form.Working.X1, after.X1, 1e-3) << "the preview shows the same place";
    }
}

TEST_F(LinesAttrTest, ExtentBoxesSetTheEndUnlessBothReadZero) {
    const LineItem before = Item(kShapeLine);
    const int32_t i = Add(before);
    LinesAttrForm form = LoadLinesAttrForm(i);
    // A pair of zeros would give a line without length, so OK keeps the stored end in that case.
    form.Values.LineRadius = "0";
    form.Values.LineRadiusTop = "0";
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).X2, before.X2);
    EXPECT_EQ(LineItems(i).Y2, before.Y2);
    // The form is loaded again so that its boxes and tags describe the item as it was stored by
    // the first OK.
    form = LoadLinesAttrForm(i);
    form.Values.LineRadius = "2";
    form.Values.LineRadiusTop = "-1";
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    // The extents count from the line's start, not from the measuring origin: 2 ft is X1 + 24 and
    // -1 ft is Y1 - 12.
    EXPECT_FLOAT_EQ(LineItems(i).X2, before.X1 + 24);
    EXPECT_FLOAT_EQ(LineItems(i).Y2, before.Y1 - 12);
    EXPECT_FLOAT_EQ(LineItems(i).Radius, 24) << "the line keeps its extents in Radius and Radius2";
}

// A failed OK leaves the item whole; a second OK after the fix moves it once.
TEST_F(LinesAttrTest, FailedOkChangesNothingAndASecondOkMovesOnce) {
    const LineItem before = Item(kShapeRectangle);
    const int32_t i = Add(before);
    LinesAttrForm form = LoadLinesAttrForm(i);
    form.Values.LabelText = "New";
    form.Values.PosY = Feet(form.PosYTag + 1);
    // The label and the position are valid edits; only the height cannot be read. The comparison
    // after the failed OK shows that neither valid edit reached the table ahead of the error.
    form.Values.LineHeight = "abc";
    EXPECT_EQ(ApplyLinesAttrForm(form), "Type mismatch");
    EXPECT_RECORD_EQ(LineItems(i), before, kLineItemKeys);
    form.Values.LineHeight = "";
    EXPECT_EQ(ApplyLinesAttrForm(form), "Type mismatch") << "an empty box is no number";
    form.Values.LineHeight = "2";
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).LabelText, "New");
    // A move of 12 and not 24 or 36: the two failed attempts left nothing behind in the form or in
    // the item.
    EXPECT_NEAR(LineItems(i).Y1, before.Y1 + 12, 1e-3);
    EXPECT_FLOAT_EQ(LineItems(i).Height, 24);
}

TEST_F(LinesAttrTest, ArcTurnsByTheTypedAngleAndRecomputesItsEnds) {
    LineItem arc = Item(kShapeArc);
    arc.AngleStart = 1.0f;
    arc.AngleEnd = 2.0f;
    const int32_t i = Add(arc);
    LinesAttrForm form = LoadLinesAttrForm(i);
    // The angle box of an arc is a turn to apply, not a stored value, so it opens at 0.
    EXPECT_EQ(form.Values.LineAngle, "0");
    form.Values.LineAngle = "200";
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    const LineItem& a = LineItems(i);
    // The turn is subtracted, and a negative result gets a full circle added: 200 degrees is
    // 3.4907, so 1 - 3.4907 + 6.2832 = 3.7925.
    EXPECT_NEAR(a.AngleStart, 3.7925267f, 1e-5);
    EXPECT_NEAR(a.AngleEnd, 2.0f - 3.4906585f + 6.2831855f, 1e-5);
    // The turn is already contained in the two angles; an Orientation as well would count it
    // twice.
    EXPECT_EQ(a.Orientation, 0);
    EXPECT_NEAR(a.X1, a.CenterX + a.Radius * std::cos(a.AngleEnd), 1e-3);
    // The sine is subtracted because Y grows downwards on the plan. The first point belongs to
    // AngleEnd and the second to AngleStart.
    EXPECT_NEAR(a.Y1, a.CenterY - a.Radius * std::sin(a.AngleEnd), 1e-3);
    EXPECT_NEAR(a.X2, a.CenterX + a.Radius * std::cos(a.AngleStart), 1e-3);

    // The preview turns the arc the same way, from its stored angles.
    LineItem b = Item(kShapeArc);
    const int32_t j = Add(b);
    LinesAttrForm preview = LoadLinesAttrForm(j);
    preview.Values.LineAngle = "90";
    LinesAttrAngleChanged(preview);
    EXPECT_NEAR(preview.Working.AngleStart, 5.2124f, 1e-4);
    // Here 2 - 1.5708 = 0.4292 is already positive, so no full circle is added, while the start
    // angle, 0.5 - 1.5708, needs one.
    EXPECT_NEAR(preview.Working.AngleEnd, 0.4292f, 1e-4);
    EXPECT_EQ(LineItems(j).AngleStart, 0.5f) << "the preview stores nothing";
}

TEST_F(LinesAttrTest, AngleFieldChecks) {
    // While typing, an empty box stays empty so that a new number can be entered; on leaving it
    // becomes 0. Above 360 both give 0, and 360 itself is allowed.
    const std::pair<const char*, const char*> afterKey[] = {
        {"400", "0"}, {"360", "360"}, {"", ""}, {"45", "45"}};
    for (const auto& [typed, shown] : afterKey) EXPECT_EQ(LineAngleAfterKey(typed), shown) << typed;
    const std::pair<const char*, const char*> onLeave[] = {
        {"", "0"}, {"400", "0"}, {"45", "45"}, {"007", "7"}};
    for (const auto& [typed, shown] : onLeave) EXPECT_EQ(LineAngleOnLeave(typed), shown) << typed;
    const int32_t i = Add(Item(kShapeRectangle));
    LinesAttrForm form = LoadLinesAttrForm(i);
    // The value is set in the working copy directly, so that an empty box wrongly read as 0 would
    // show.
    form.Working.Orientation = 30;
    form.Values.LineAngle = "";
    LinesAttrAngleChanged(form);
    EXPECT_EQ(form.Working.Orientation, 30) << "an empty angle changes nothing";
    form.Values.LineAngle = "45";
    LinesAttrAngleChanged(form);
    EXPECT_EQ(form.Working.Orientation, 45);
}

TEST_F(LinesAttrTest, LayoutPerKind) {
    struct Case {
        int16_t type;
        // Each row state tells apart a control that is absent (Hidden), shown but disabled (Off)
        // and usable (On).
        RowState type_, angle, convert, fill, html, polyline, picture;
        size_t purposes;
        const char* caption;
        int16_t help;
    };
    using R = RowState;
    const Case cases[] = {
        {kShapeLine, R::On, R::Off, R::On, R::On, R::Hidden, R::Off, R::Hidden, 7,
         "Line Attributes", 145},
        {kShapeRectangle, R::Off, R::On, R::Off, R::On, R::On, R::Off, R::Hidden, 5,
         "Line Attributes", 145},
        {kShapeCircle, R::On, R::Off, R::Off, R::Hidden, R::On, R::Off, R::Hidden, 5,
         "Line Attributes", 145},
        {kShapeEllipse, R::Off, R::On, R::Off, R::Hidden, R::On, R::Off, R::Hidden, 5,
         "Line Attributes", 145},
        {kShapeArc, R::Off, R::On, R::On, R::On, R::Hidden, R::Off, R::Hidden, 5, "Line Attributes",
         145},
        {kShapePolyline, R::Off, R::Off, R::Off, R::On, R::Hidden, R::On, R::Hidden, 6,
         "Line Attributes", 145},
        {kShapePicture, R::Hidden, R::Hidden, R::Off, R::Hidden, R::On, R::Hidden, R::On, 5,
         "Image Attributes", 146},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        LineItem l = Item(c.type);
        l.Purpose = kLinePurposeMasking;  // masking switches the type on for lines and polylines
        // The other kinds get the wall purpose, so their rows hold without the effect of masking.
        if (c.type != kShapeLine && c.type != kShapePolyline) l.Purpose = kLinePurposeWall;
        const LinesAttrForm form = LoadLinesAttrForm(Add(l));
        const LinesAttrLayout& lay = form.Layout;
        if (c.type == kShapePolyline) {
            EXPECT_EQ(lay.Type, R::On) << "masking";
        } else {
            EXPECT_EQ(lay.Type, c.type_);
        }
        EXPECT_EQ(lay.Angle, c.angle);
        EXPECT_EQ(lay.Convert, c.convert);
        EXPECT_EQ(lay.FillColour, c.fill);
        EXPECT_EQ(lay.Html, c.html);
        EXPECT_EQ(lay.Polyline, c.polyline);
        EXPECT_EQ(lay.Picture, c.picture);
        EXPECT_EQ(lay.Purposes.size(), c.purposes);
        EXPECT_EQ(lay.Caption, c.caption);
        EXPECT_EQ(lay.HelpTopic, c.help);
        EXPECT_EQ(lay.Simplified, R::Hidden);
    }
    // A circle's type list holds its shapes.
    const LinesAttrForm circle = LoadLinesAttrForm(Add(Item(kShapeCircle)));
    EXPECT_EQ(circle.Layout.Types, (std::vector<std::string>{"Cylinder", "Sphere"}));
    EXPECT_EQ(circle.Layout.TypeCaption, "Shape:");
}

TEST_F(LinesAttrTest, SymbolLineLayout) {
    CurrentDrawing = 0;
    LineItem l = Item(kShapeRectangle, 0);
    // A purpose with no entry in the list cannot be selected, so the form falls back to index 0.
    l.Purpose = 60;  // beyond the accessory table
    l.Simplified = 1;
    const LinesAttrForm form = LoadLinesAttrForm(Add(l));
    EXPECT_EQ(form.Layout.Purposes.size(), 49u);
    EXPECT_EQ(form.Layout.Purposes.at(0), AccessoryKinds(0).Name);
    EXPECT_EQ(form.Values.LineAttr, 0) << "first entry";
    EXPECT_FALSE(form.Layout.LabelTab);
    EXPECT_EQ(form.Layout.Simplified, RowState::On);
    EXPECT_EQ(form.Values.isSimplified, 1);
    EXPECT_EQ(form.Layout.Height, RowState::Hidden);
    EXPECT_EQ(form.Layout.Convert, RowState::Hidden);
    EXPECT_EQ(form.Layout.SectionView, RowState::Off);
    // No drawing is selected for a symbol line. OK must not turn this -1 into a page; the Page of
    // 0 checked at the end shows that it stays with the symbol.
    EXPECT_EQ(form.Values.LinePage, -1);

    LinesAttrForm edit = form;
    edit.Values.LineAttr = 5;
    const LinesAttrLayout layoutBefore = edit.Layout;
    LinesAttrPurposeChosen(edit);
    EXPECT_EQ(edit.Layout.Type, layoutBefore.Type)
        << "a symbol line's purpose changes no other control";
    // List index 3 is stored as layer 4.
    edit.Values.LineLayer = 3;
    ASSERT_EQ(ApplyLinesAttrForm(edit), "");
    EXPECT_EQ(LineItems(1).Page, 0);
    EXPECT_EQ(LineItems(1).Purpose, 5);
    EXPECT_EQ(LineItems(1).Layer, 4);
}

TEST_F(LinesAttrTest, PurposeRulesOfALine) {
    LineItem l = Item(kShapeLine);
    l.Purpose = kLinePurposeProp;
    l.Attr = 0;
    const int32_t i = Add(l);
    LinesAttrForm form = LoadLinesAttrForm(i);
    // Typed heights are set before the purposes change, so each later choice has a chance to
    // overwrite them and the checks below would show it.
    form.Values.LineHeight = "7";
    form.Values.LineTrim = "3";

    form.Values.LineAttr = kLinePurposeDimension;
    LinesAttrPurposeChosen(form);
    EXPECT_EQ(form.Layout.Arrows, RowState::On);
    EXPECT_EQ(form.Values.Arrows, (std::array<int16_t, 2>{1, 1}));

    form.Values.LineAttr = kLinePurposeMasking;
    LinesAttrPurposeChosen(form);
    EXPECT_EQ(form.Layout.Arrows, RowState::Off);
    EXPECT_EQ(form.Values.Arrows, (std::array<int16_t, 2>{0, 0}));
    EXPECT_EQ(form.Layout.Type, RowState::On);
    // Type 1 is chosen so that the fall back to 0 under the next purpose can be seen.
    form.Values.LineType = 1;

    form.Values.LineAttr = kLinePurpose2D;
    LinesAttrPurposeChosen(form);
    EXPECT_EQ(form.Layout.Type, RowState::Off);
    EXPECT_EQ(form.Values.LineType, 0) << "Line selected";
    EXPECT_EQ(form.Values.LineHeight, "7") << "a list choice keeps the typed height";
    EXPECT_EQ(form.Values.LineTrim, "3");

    form.Values.LineAttr = kLinePurposeArea;
    LinesAttrPurposeChosen(form);
    // The box is disabled for an area but its value is still stored: 7 ft becomes 84 units on OK,
    // and the trim box of 3 ft becomes 36 under its new caption.
    EXPECT_EQ(form.Layout.Height, RowState::Off);
    EXPECT_EQ(form.Layout.TrimCaption, "Focus Height:");
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).Purpose, kLinePurposeArea);
    EXPECT_FLOAT_EQ(LineItems(i).TrimHgt, 36);
    EXPECT_FLOAT_EQ(LineItems(i).Height, 84);
}

TEST_F(LinesAttrTest, TypeWidthAndStyleRules) {
    const int32_t i = Add(Item(kShapeLine));
    LinesAttrForm form = LoadLinesAttrForm(i);
    // Curtain clears the arrows as well as disabling them, so going back to Line enables empty
    // boxes and the arrow the item came with is not restored.
    form.Values.LineType = 1;  // Curtain
    LinesAttrTypeChosen(form);
    EXPECT_EQ(form.Layout.Arrows, RowState::Off);
    EXPECT_EQ(form.Values.Arrows, (std::array<int16_t, 2>{0, 0}));
    form.Values.LineType = 0;
    LinesAttrTypeChosen(form);
    EXPECT_EQ(form.Layout.Arrows, RowState::On);
    EXPECT_EQ(form.Values.Arrows, (std::array<int16_t, 2>{0, 0})) << "enabled, unticked";

    form.Values.LineWidth = 2;  // width 3
    LinesAttrWidthChosen(form);
    // Width and style exclude each other, and the later choice wins. A dash brings the width back
    // to 1 (index 0); a width above 1 brings the style back to 0, as the second half shows.
    form.Values.LineStyle = 1;  // Dash
    LinesAttrStyleChosen(form);
    EXPECT_EQ(form.Values.LineWidth, 0);
    EXPECT_EQ(form.Working.Thickness, 1);
    form.Values.LineStyle = 2;  // Dot
    LinesAttrStyleChosen(form);
    form.Values.LineWidth = 3;  // width 4
    LinesAttrWidthChosen(form);
    EXPECT_EQ(form.Values.LineStyle, 0);
    EXPECT_EQ(form.Working.LineStyle, 0);
    EXPECT_EQ(form.Working.Thickness, 4);
}

// Sphere and back to cylinder keeps the radii and heights; a sphere stores them as 0.
TEST_F(LinesAttrTest, CircleShapes) {
    const LineItem before = Item(kShapeCircle);
    const int32_t i = Add(before);
    LinesAttrForm form = LoadLinesAttrForm(i);
    form.Values.LineType = 1;
    LinesAttrTypeChosen(form);
    EXPECT_EQ(form.Layout.Height, RowState::Off);
    EXPECT_EQ(form.Layout.Height2, RowState::Off);
    EXPECT_EQ(form.Layout.RadiusTop, RowState::Off);
    // Only the working copy drops to 0 here. The stored line and the boxes keep their heights,
    // which is what lets the cylinder come back unchanged.
    EXPECT_EQ(form.Working.Height, 0);
    form.Values.LineAttr = kLinePurposeWall;
    LinesAttrPurposeChosen(form);
    EXPECT_EQ(form.Values.LineType, 1) << "a purpose never changes the shape";
    form.Values.LineType = 0;
    LinesAttrTypeChosen(form);
    EXPECT_EQ(form.Layout.Height, RowState::On);
    EXPECT_EQ(form.Working.Height, before.Height);
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    // Exact comparison is intended: going through the sphere must not leave the rounded box values
    // in the item.
    EXPECT_EQ(LineItems(i).Radius2, before.Radius2);
    EXPECT_EQ(LineItems(i).Height, before.Height);
    EXPECT_EQ(LineItems(i).Height2, before.Height2);

    form = LoadLinesAttrForm(i);
    form.Values.LineType = 1;
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).Shape, 1);
    EXPECT_EQ(LineItems(i).Radius2, 0);
    EXPECT_EQ(LineItems(i).Height, 0);
    EXPECT_EQ(LineItems(i).Height2, 0);
    // A sphere needs one radius, so the first one survives while the top radius and both heights
    // are cleared.
    EXPECT_EQ(LineItems(i).Radius, before.Radius);
}

TEST_F(LinesAttrTest, PolylineChecksAndHeights) {
    const LineItem before = Item(kShapePolyline);
    const int32_t i = Add(before);
    LinesAttrForm form = LoadLinesAttrForm(i);
    // The item's Cap3D of 2 ticks the second box alone.
    EXPECT_EQ(form.Values.Cap3D, (std::array<int16_t, 2>{0, 1}));
    // A polyline cannot be moved by the position boxes, so X1 and Y1 are expected to stay exactly
    // as they were.
    EXPECT_EQ(form.Layout.Position, RowState::Off);
    form.Values.Cap3D = {1, 1};
    form.Values.closedPolyline = 0;
    form.Values.LineHeight = "3";
    form.Values.Arrows = {1, 1};  // both boxes: 3
    RefreshWorkingLine(form);
    EXPECT_EQ(form.Working.Cap3D, 3);
    // A polyline has one height box, and its value goes to both heights: 3 ft gives 36 and 36.
    EXPECT_EQ(form.Working.Height2, form.Working.Height);
    EXPECT_EQ(form.Working.Arrow, 3);
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).Cap3D, 3);
    EXPECT_EQ(LineItems(i).Closed, 0);
    EXPECT_FLOAT_EQ(LineItems(i).Height, 36);
    EXPECT_FLOAT_EQ(LineItems(i).Height2, 36);
    EXPECT_EQ(LineItems(i).X1, before.X1);
    EXPECT_EQ(LineItems(i).Y1, before.Y1);
    form = LoadLinesAttrForm(i);
    // The arrow boxes add up like the cap boxes, 1 for the start and 2 for the end, so {0, 1} is
    // stored as 2.
    form.Values.Arrows = {0, 1};
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_EQ(LineItems(i).Arrow, 2) << "the end arrow alone";
}

TEST_F(LinesAttrTest, ImageSizesInBothUnitSystems) {
    LineItem img = Item(kShapePicture);
    img.X1 = 10;
    img.X2 = 10 + 192;  // 16 ft, 4 paper inches at 1/4" to the foot
    img.Y1 = 20;
    img.Y2 = 20 + 96;
    img.Aspect = 2;
    const int32_t i = Add(img);
    LinesAttrForm form = LoadLinesAttrForm(i);
    // An image reuses the length boxes: LineRadiusTop and LineHeight2 hold the paper width and
    // height, LineRadius the aspect ratio, LineHeight and LineTrim the real width and height.
    EXPECT_EQ(form.Values.LineRadiusTop, "4");
    EXPECT_EQ(form.Values.LineHeight2, "2");
    EXPECT_EQ(form.Values.LineRadius, "2.00") << "aspect ratio";
    form.Values.LineRadiusTop = "2";
    // The handler derives the other boxes from the width: 2 paper inches at 0.25 to the foot are 8
    // ft or 96 units, and the aspect of 2 halves that to 4 ft.
    LinesAttrPictureWidthChanged(form);
    EXPECT_EQ(form.Values.LineHeight2, "1");
    EXPECT_EQ(form.Values.LineHeight, "8' 0\"");
    EXPECT_EQ(form.Values.LineTrim, "4' 0\"");
    EXPECT_FLOAT_EQ(form.Working.X2 - form.Working.X1, 96);
    form.Values.LabelText = "ignored";
    form.Values.picFileName = " other.bmp ";
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_FLOAT_EQ(LineItems(i).X2, 10 + 96);
    EXPECT_FLOAT_EQ(LineItems(i).Y2, 20 + 48);
    EXPECT_EQ(LineItems(i).FileName, "other.bmp");
    EXPECT_EQ(LineItems(i).LabelText, img.LabelText) << "an image keeps its label";

    // Metric: the boxes hold paper centimetres, read back with the same factor.
    MeasureSystem = 2;
    form = LoadLinesAttrForm(i);
    EXPECT_EQ(form.Layout.RadiusTopUnit, "cm");
    const std::string width = form.Values.LineRadiusTop;
    // The extra zero changes the text but not the number (5.08 to 5.080), so the box counts as
    // edited and OK has to convert it back. This depends on the text having decimals; a whole
    // number would become ten times as large.
    form.Values.LineRadiusTop = width + "0";  // the same number, typed again
    ASSERT_EQ(ApplyLinesAttrForm(form), "");
    EXPECT_NEAR(LineItems(i).X2 - LineItems(i).X1, 96, 0.01) << "an image keeps its size";
}

// An image's real width and height in a metric design: metres in "##0.0##" followed by "m", at
// opening and after its printed width is typed again.
TEST_F(LinesAttrTest, MetricImageRealSizesCarryTheirUnit) {
    MeasureSystem = 2;
    // Worked example: 192 units are 16 ft, and 16 / 3.28083 = 4.877 m. The other rows cover a size
    // with fewer decimals, one below a metre and a negative width, which keeps its sign.
    const struct {
        float width, height;
        const char *realWidth, *realHeight;
    } cases[] = {
        {192, 96, "4.877m", "2.438m"},
        {100, 12, "2.54m", "0.305m"},
        {0.5f, 36, "0.013m", "0.914m"},
        {-24, 120, "-0.61m", "3.048m"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.realWidth);
        LineItem img = Item(kShapePicture);
        img.X1 = 10, img.X2 = 10 + c.width;
        img.Y1 = 20, img.Y2 = 20 + c.height;
        img.Aspect = 2;
        const LinesAttrForm form = LoadLinesAttrForm(Add(img));
        EXPECT_EQ(form.Values.LineHeight, c.realWidth);
        EXPECT_EQ(form.Values.LineTrim, c.realHeight);
    }
    LineItem img = Item(kShapePicture);
    img.X1 = 0, img.X2 = 192, img.Y1 = 0, img.Y2 = 96, img.Aspect = 2;
    LinesAttrForm form = LoadLinesAttrForm(Add(img));
    // 5.08 cm are 2 inches, so 8 ft or 2.438 m wide, and half of that, 1.219 m, high.
    form.Values.LineRadiusTop = "5.08";  // two paper inches at a quarter inch to the foot
    LinesAttrPictureWidthChanged(form);
    EXPECT_EQ(form.Values.LineHeight, "2.438m");
    EXPECT_EQ(form.Values.LineTrim, "1.219m");
}

TEST_F(LinesAttrTest, PreviewColours) {
    struct Case {
        int16_t drawing;
        int16_t layer;  // list index
        uint32_t box;
        uint32_t line, fill;
    };
    // With no layer selected (-1) both colours come from layer 1, although the item is on layer 2.
    // A white line box means the layer's colour, with a fill of 0. Otherwise the two boxes are
    // used as they are.
    const Case cases[] = {{1, -1, 0x111111, 0xFF0000, 0xFF0000},
                          {1, 1, kWhiteColor, 0x00FF00, 0},
                          {1, 1, 0x111111, 0x111111, 0x222222}};
    const int32_t i = Add(Item(kShapeRectangle));
    for (const Case& c : cases) {
        LinesAttrForm form = LoadLinesAttrForm(i);
        form.Values.LineLayer = c.layer;
        form.Values.ColorBox = c.box;
        form.Values.FillColorBox = 0x222222;
        // Both start at 1 so that a fill of 0 has to be written by the call.
        uint32_t line = 1, fill = 1;
        LinePreviewColours(form, line, fill);
        EXPECT_EQ(line, c.line) << c.layer << " " << c.box;
        EXPECT_EQ(fill, c.fill);
    }
    CurrentDrawing = 0;
    AccessoryKinds(3).DisplayColor = 0xABCDEF;
    LinesAttrForm symbol = LoadLinesAttrForm(Add(Item(kShapeLine, 0)));
    // A symbol line takes its colour from the accessory kind of its working purpose, not from its
    // own colour or a layer.
    symbol.Working.Purpose = 3;
    uint32_t line = 0, fill = 1;
    LinePreviewColours(symbol, line, fill);
    EXPECT_EQ(line, 0xABCDEFu);
    EXPECT_EQ(fill, 0u);
}

TEST_F(LinesAttrTest, ConvertToPipeReplacesTheLine) {
    const int32_t i = Add(Item(kShapeLine));
    // The position table may not be dimensioned yet, so its upper bound is asked for only when it
    // exists. The checks then compare with this count instead of assuming an empty table.
    const int32_t positions = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
    ConvertLinesAttrToPipe(LoadLinesAttrForm(i));
    // The line keeps its place in the table and is marked with Flag -1, so the indexes of other
    // lines stay valid. The new pipe goes to the end and becomes the current one.
    EXPECT_EQ(LineItems(i).Flag, -1);
    ASSERT_EQ(LightingPositions.UBound(), positions + 1);
    EXPECT_EQ(CurrentLightingPosition, positions + 1);
}

TEST_F(LinesAttrTest, ALineOutsideTheTableIsRefused) {
    // The table is empty, so index 5 has no item. Loading throws, unlike OK, which returns its
    // error as text.
    EXPECT_THROW(LoadLinesAttrForm(5), VbError);
}

}  // namespace
