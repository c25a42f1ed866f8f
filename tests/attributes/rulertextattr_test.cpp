// The ruler and text attribute windows' forms: filling without writing, open-and-OK round trips
// in both measuring systems, the metric length of a ruler, a move to another drawing and the
// redraw rules; the rigging defaults form: its patterns, round trips, counts and metric zeros.
#include <gtest/gtest.h>

#include <string>

#include "attributes/riggingdefaults.h"
#include "attributes/rulerattr.h"
#include "attributes/textattr.h"
#include "cad/move_testing.h"
#include "model/plot_texts.h"
#include "testing/record_diff.h"

namespace {

// Sets up feet as the measuring system and a drawing whose origin is at X 480, so a stored X of
// 600 is shown as (600 - 480) / 12 = 10 ft. The helpers add one item to drawing 1 and return its
// index. Tests then fill a form from that item, edit a copy, and hand both the shown form and the
// edited one to the apply call.
class RulerTextAttrTest : public movetest::PutDownTest {
  protected:
    void SetUp() override {
        PutDownTest::SetUp();
        MeasureSystem = 1;
        DrawingSheets(1).MeasX = 480;
        DrawingSheets(1).MeasY = 0;
        Layers(2).Color = 0x0000FF;
    }
    int32_t AddRuler(float length, float x, float y) {
        // Length is in feet, but X and Y are in the plan's units, 12 to the foot.
        Ruler r = cadtest::Item<Ruler>(1, 1);
        r.Length = length, r.X = x, r.Y = y, r.FontStyle = "Arial", r.FontSize = 10,
        r.FontBold = -1;
        r.Rotation = 30, r.Style = 1, r.ObjectColor = 0x00FF00;
        return cadtest::Add(Rulers, r);
    }
    int32_t AddText(int16_t layer) {
        TextItem t = cadtest::Item<TextItem>(1, layer);
        // (612.345 - 480) / 12 is not a short decimal, so a position written back from the rounded
        // text of its box would not match the stored one.
        t.TextString = "FOH", t.X = 612.345F, t.Y = -33.3F, t.FontStyle = "Arial", t.FontSize = 12;
        t.FontBold = -1, t.Rotation = 15;
        return cadtest::Add(TextItems, t);
    }
};

TEST_F(RulerTextAttrTest, RulerShowsItsLengthAndPlaceInBothSystems) {
    const int32_t r = AddRuler(20, 600, 24);
    RulerAttrForm f = FillRulerAttrForm(r);
    EXPECT_EQ(f.RulerLength, "20");
    EXPECT_EQ(f.PosX, "10");
    EXPECT_EQ(f.PosY, "2");
    EXPECT_EQ(f.RulerStyle, 1);
    // The record's -1 becomes 1 in the form's check box.
    EXPECT_EQ(f.TypeBold, 1);
    MeasureSystem = 2;
    f = FillRulerAttrForm(r);
    // 20 ft are 6.096 m. The length is shown to a tenth, the position in the next check to three
    // decimals.
    EXPECT_EQ(f.RulerLength, "6.1");
    EXPECT_EQ(f.PosX, "3.048");
    Rulers(r).Layer = 0;
    // The list counts layers from 0 and the record from 1, so layer 0 comes out as -1, the list's
    // "nothing selected".
    EXPECT_EQ(FillRulerAttrForm(r).RulerLayer, -1) << "a ruler on layer 0 selects no layer";
    // Filling the form must not write a corrected layer back to the ruler.
    EXPECT_EQ(Rulers(r).Layer, 0);
}

TEST_F(RulerTextAttrTest, OpenAndOkChangesNoRulerOrTextInEitherSystem) {
    const int32_t r = AddRuler(20, 600.5F, 24.25F);
    const int32_t onLayerZero = AddText(0);
    const int32_t t = AddText(2);
    // Copies taken before the first OK. References would compare the records with themselves.
    const Ruler ruler = Rulers(r);
    const TextItem text0 = TextItems(onLayerZero), text = TextItems(t);
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        MeasureSystem = system;
        const RulerAttrForm rf = FillRulerAttrForm(r);
        // The same form is passed as shown and as edited, so no field differs and nothing may be
        // written. This is what keeps rounded metric text from changing the stored values.
        ApplyRulerAttrForm(r, rf, rf);
        EXPECT_TRUE(Rulers(r) == ruler) << system;
        for (int32_t i : {onLayerZero, t}) {
            const TextAttrForm tf = FillTextAttrForm(i);
            ApplyTextAttrForm(i, tf, tf);
        }
        EXPECT_TRUE(TextItems(onLayerZero) == text0) << "the text on layer 0 stays there";
        EXPECT_TRUE(TextItems(t) == text);
    }
}

TEST_F(RulerTextAttrTest, RulerOkStoresTheEditedValues) {
    const int32_t r = AddRuler(20, 600, 24);
    MeasureSystem = 2;
    RulerAttrForm shown = FillRulerAttrForm(r);
    RulerAttrForm f = shown;
    f.RulerLength = "6";  // 19.6848 feet, kept to a tenth
    f.RulerAngle = "90";
    // The leading space is accepted in a typed number.
    f.RulerFontSize = " 14";
    f.TypeBold = 0;
    // Index 1 in the list is layer 2 in the record.
    f.RulerLayer = 1;
    ApplyRulerAttrForm(r, shown, f);
    EXPECT_FLOAT_EQ(Rulers(r).Length, 19.7F);
    EXPECT_EQ(Rulers(r).Rotation, 90);
    EXPECT_FLOAT_EQ(Rulers(r).FontSize, 14);
    EXPECT_EQ(Rulers(r).FontBold, 0);
    EXPECT_EQ(Rulers(r).Layer, 2);
    // The form is filled again because the ruler has changed; the comparison in the next OK needs
    // the values now on show.
    shown = FillRulerAttrForm(r);
    f = shown;
    f.RulerLength = "0";
    ApplyRulerAttrForm(r, shown, f);
    EXPECT_EQ(Rulers(r).Length, 0) << "a typed metric 0 is a length";
}

TEST_F(RulerTextAttrTest, ItemsMovedToAnotherDrawingArePlacedFromItsOriginAndNotRedrawn) {
    // A different origin on both axes, so a move that forgot either one would be seen.
    DrawingSheets(2).MeasX = 1200;
    DrawingSheets(2).MeasY = 60;
    const int32_t r = AddRuler(20, 600, 24);
    const int32_t t = AddText(2);
    RulerAttrForm rs = FillRulerAttrForm(r), rf = rs;
    // Pages count from 0 in the form, so 1 means drawing 2.
    rf.RulerPage = 1;
    TextAttrForm ts = FillTextAttrForm(t), tf = ts;
    tf.TextPage = 1;
    plan.ClearRecords();
    ApplyRulerAttrForm(r, rs, rf);
    ApplyTextAttrForm(t, ts, tf);
    // The ruler keeps its distance from the origin: 600 - 480 + 1200 = 1320, and 24 - 0 + 60 = 84.
    EXPECT_FLOAT_EQ(Rulers(r).X, 1320);
    EXPECT_FLOAT_EQ(Rulers(r).Y, 84);
    EXPECT_EQ(TextItems(t).Page, 2);
    EXPECT_NEAR(TextItems(t).X, 612.345F - 480 + 1200, 1e-3);
    // Each was erased once (in the background colour) and drawn no more.
    int erased = 0, drawn = 0;
    for (const SurfaceRecord& op : plan.Records()) {
        if (op.op != SurfaceOp::Text && op.op != SurfaceOp::Line) continue;
        (op.colour == plan.BackColor() ? erased : drawn)++;
    }
    // Makes sure something was recorded at all; otherwise the check for no drawing would pass on
    // an empty list.
    EXPECT_GT(erased, 0);
    EXPECT_EQ(drawn, 0);
}

TEST_F(RulerTextAttrTest, TextOkWritesItsFieldsAndDropsLineBreaks) {
    const int32_t t = AddText(2);
    MeasureSystem = 2;
    // With the origin at 0 the stored X is the typed value alone: 1.5 x 3.28083 x 12 = 59.0549.
    DrawingSheets(1).MeasX = 0;
    TextAttrForm shown = FillTextAttrForm(t), f = shown;
    f.TextItemContents = "FOH\r\nBridge";
    f.PosX = "1.5";
    f.TextAngle = "400";
    // The box already showed 1 for the stored -1, so this is no edit and the record keeps -1. The
    // underline box does change, and its 1 is stored as it is.
    f.TypeBold = 1;
    f.TypeUnderline = 1;
    ApplyTextAttrForm(t, shown, f);
    const TextItem& item = TextItems(t);
    EXPECT_EQ(item.TextString, "FOHBridge");
    EXPECT_NEAR(item.X, 59.054935, 1e-4);
    EXPECT_EQ(item.Rotation, 0) << "an angle above 360 is 0";
    EXPECT_EQ(item.FontBold, -1) << "unchanged";
    EXPECT_EQ(item.FontUnderline, 1);
}

// OK places a typed position as value x 3.28083 (metres) x Mult + origin, each step rounded to
// a Single in turn: exact results, several of them a step away from a rounding at the end only.
TEST_F(RulerTextAttrTest, TextOkPlacesThePositionThroughSingleSteps) {
    // For example 2.7 m from 100.3: 2.7 x 3.28083 = 8.858241, x 12 = 106.2989, + 100.3 = 206.5989.
    // The typed "1,5" gives the same result as "1.5", so a comma is read as a decimal separator.
    const struct {
        int16_t measure;
        const char* typed;
        float origin, x;
    } cases[] = {
        {2, "1.5", 0, 59.0549355f},      {2, "0.7", 0, 27.5589695f},
        {2, "2.7", 100.3f, 206.598892f}, {2, "-3.3", -50.7f, -180.620865f},
        {2, "1,5", 0, 59.0549355f},      {1, "0.1", 0.1f, 1.30000007f},
        {1, "1.1", 7.7f, 20.9000015f},   {1, "12.34", 0, 148.08f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << c.typed << (c.measure == 2 ? " m" : " ft") << " from " << c.origin);
        const int32_t t = AddText(2);
        MeasureSystem = c.measure;
        // The origin has to be set before the form is filled, since the shown position is measured
        // from it.
        DrawingSheets(1).MeasX = c.origin;
        TextAttrForm shown = FillTextAttrForm(t), f = shown;
        f.PosX = c.typed;
        ApplyTextAttrForm(t, shown, f);
        // Compared exactly on purpose: a tolerance would hide a difference of one rounding step.
        EXPECT_EQ(TextItems(t).X, c.x);
        EXPECT_EQ(TextItems(t).Y, -33.3F) << "the unchanged box leaves Y";
    }
}

TEST_F(RulerTextAttrTest, RulerPreviewColourAndFrame) {
    Layers(1).Color = 0x111111;
    // Without a selected layer the preview uses layer 1.
    EXPECT_EQ(RulerPreviewColour(-1, 0x00FF00), 0x111111u);
    // White gives way to the colour of the selected layer, index 1 being layer 2. Any other object
    // colour is kept, as the next check shows with green.
    EXPECT_EQ(RulerPreviewColour(1, 0xFFFFFF), 0x0000FFu);
    EXPECT_EQ(RulerPreviewColour(1, 0x00FF00), 0x00FF00u);
    Ruler r;
    r.Length = 0;
    EXPECT_FLOAT_EQ(RulerPreviewSide(r), 13.2F);
    // The call raises a length of 0 to 1 in the record it is given, so callers see their ruler
    // changed.
    EXPECT_EQ(r.Length, 1);
}

// --- rigging defaults ---------------------------------------------------------------------

class RiggingDefaultsTest : public RulerTextAttrTest {
  protected:
    void SetUp() override {
        RulerTextAttrTest::SetUp();
        // The order is that of the table's rows 1 to 6, which the tests address by number.
        const char* names[] = {"Pipe", "Truss",           "Ladder",
                               "Boom", "Pipe Pre-Rigged", "Truss Pre-Rigged"};
        for (int16_t k = 1; k <= 6; ++k) {
            PositionType& row = PlotTables().PositionTypes(k);
            row.Name = names[k - 1];
            // Every row gets the same numbers, so differences between the tabs come from their
            // patterns and not from the data.
            row.Length = 20, row.Weight = 33.3F, row.TrimL = row.TrimR = 12, row.Spaceing = 0.5F;
            row.Height = 6.25F, row.Orientation = 45, row.Number = 4, row.NumberOfFixtures = 6;
            row.SideArm = 3, row.HideName = -1;
        }
    }
};

TEST_F(RiggingDefaultsTest, FillsEachTabWithItsPatterns) {
    RiggingDefaultsForm f = FillRiggingDefaultsForm();
    EXPECT_EQ(f.text["PipeParam(0)"], "20.0");
    EXPECT_EQ(f.text["RigPipeParam(2)"], "12.") << "the separator stays without decimals";
    EXPECT_EQ(f.text["RigTrussParam(1)"], "0.5");
    EXPECT_EQ(f.text["LadderParam(0)"], "4");
    EXPECT_EQ(f.text["TrussAngle"], "45");
    // NameDisplay is indexed by row number, from 1, and holds 1 for the record's -1.
    EXPECT_EQ(f.NameDisplay[4], 1);
    // A SideArm of 3 ticks both boxes. The test of typed values ticks only the first and gets 1.
    EXPECT_TRUE(f.xPipe[0] && f.xPipe[1]);
    MeasureSystem = 2;
    f = FillRiggingDefaultsForm();
    EXPECT_EQ(f.text["PipeParam(0)"], "6.1");
    // 33.3 pounds are about 15.105 kilograms. Weights keep three decimals where lengths keep one.
    EXPECT_EQ(f.text["PipeParam(1)"], "15.105");
}

TEST_F(RiggingDefaultsTest, OpenAndOkChangesNoRowInEitherSystem) {
    // A copy of the whole table, so both passes are compared with the rows as they were before any
    // OK.
    const auto before = PlotTables().PositionTypes;
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        MeasureSystem = system;
        const RiggingDefaultsForm f = FillRiggingDefaultsForm();
        ApplyRiggingDefaultsForm(f, f);
        for (int16_t k = 1; k <= 6; ++k)
            EXPECT_RECORD_EQ(PlotTables().PositionTypes(k), before(k), kPositionTypeKeys)
                << system << " row " << k;
    }
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(RiggingDefaultsTest, OkStoresTypedValuesCountsAndTheLadderMinimum) {
    MeasureSystem = 2;
    const RiggingDefaultsForm shown = FillRiggingDefaultsForm();
    RiggingDefaultsForm f = shown;
    // Written back, 6.1 m would give 20.013 ft; the unchanged text leaves the row at 20.
    f.text["PipeParam(0)"] = "6.1";   // unchanged text: stays 20 feet
    f.text["TrussParam(2)"] = "6.2";  // 20.3411 feet, rounded to four decimals
    f.text["BoomParam(1)"] = "3";     // boom height: 3.2808 feet a metre
    f.text["LadderParam(0)"] = "1";
    // Raised to 2 like the ladder's count, but without a message, so only two prompts are expected
    // below.
    f.text["TrussParam(0)"] = "0";
    f.text["RigPipeParam(0)"] = "0";  // a typed 0 is a length: the least length
    // Text that is no number leaves the weight at 33.3 and is named in the second message.
    f.text["LadderParam(3)"] = "lots";
    f.NameDisplay[1] = 0;
    f.xPipe = {true, false};
    // Two answers are queued: one for the ladder's minimum, which is reported first, and one for
    // the unreadable weight.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    ApplyRiggingDefaultsForm(shown, f);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(1).Length, 20);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(2).Length, 20.3411F);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(4).Height, 9.8424F);
    EXPECT_EQ(PlotTables().PositionTypes(3).Number, 2);
    EXPECT_EQ(PlotTables().PositionTypes(2).Number, 2) << "a truss of no sides has two";
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(5).Length, 0.1F);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(3).Weight, 33.3F);
    EXPECT_EQ(PlotTables().PositionTypes(1).HideName, 0);
    EXPECT_EQ(PlotTables().PositionTypes(4).SideArm, 1);
    // OK changes the settings of a row but not its name.
    EXPECT_EQ(PlotTables().PositionTypes(1).Name, "Pipe");
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "A Ladder must have at least 2 cross pipes, your saved settings have been changed to "
              "reflect this requirement.");
    EXPECT_NE(ui.Prompts()[1].text.find("Ladder Weight: \"lots\""), std::string::npos);
}

// A length, trim, height or width beyond the drawing typed for a kind's next positions is refused
// in OK's one message, naming the kind and the box; the row keeps its value.
TEST_F(RiggingDefaultsTest, OkRefusesASizeBeyondTheDrawing) {
    const auto before = PlotTables().PositionTypes;
    const RiggingDefaultsForm shown = FillRiggingDefaultsForm();
    RiggingDefaultsForm f = shown;
    f.text["PipeParam(2)"] = "10000000";  // pipe trim, feet
    // The message writes this out in full as -1000000000 feet, and a negative size is refused by
    // its magnitude just like a positive one.
    f.text["BoomParam(1)"] = "-1e9";      // boom height, feet
    f.text["TrussParam(1)"] = "2e8";      // truss width, inches
    // Refusal works box by box: the truss takes this length in the same OK that refuses its width.
    f.text["TrussParam(2)"] = "30";       // a length within the drawing is taken
    ui.AnswerMessageBox(vbOK);
    ApplyRiggingDefaultsForm(shown, f);
    // Three refused sizes share one message, which is why a single answer was queued.
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    const std::string& text = ui.Prompts()[0].text;
    for (const char* named :
         {"Pipe Trim Height (10000000 feet) is beyond the drawing",
          "Boom Height of Boom (-1000000000 feet) is beyond the drawing", "Truss Width ("})
        EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(1).TrimL, before(1).TrimL);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(4).Height, before(4).Height);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(2).Spaceing, before(2).Spaceing);
    EXPECT_FLOAT_EQ(PlotTables().PositionTypes(2).Length, 30);
}

TEST_F(RiggingDefaultsTest, PreviewRecordTakesTheSelectedTab) {
    RiggingDefaultsForm f = FillRiggingDefaultsForm();
    // The preview accepts fewer cross pipes than OK does: 0 becomes 1 here, while OK stores at
    // least 2.
    f.text["LadderParam(0)"] = "0";
    // A length of 0 is raised to 0.1, the same least length that OK stores.
    f.text["LadderParam(2)"] = "0";
    LightingPosition preview;
    // Tabs count from 0, so 2 is the ladder in table row 3.
    ChangePipePreview(f, 2, preview);
    EXPECT_EQ(preview.Type, kRigLadder);
    EXPECT_EQ(preview.NumberPipes, 1);
    EXPECT_FLOAT_EQ(preview.Length, 0.1F);
    EXPECT_EQ(preview.Orientation, 0) << "ladders preview at angle 0";
    EXPECT_EQ(preview.HideName, -1);
    // The same record is used again, so the call has to replace what the ladder left there, such
    // as its angle of 0.
    ChangePipePreview(f, 1, preview);
    EXPECT_EQ(preview.Type, kRigTruss);
    EXPECT_EQ(preview.Orientation, 45);
    // The preview reads the text of the box, where the stored 6.25 is shown as 6.3, and not the
    // table row.
    EXPECT_FLOAT_EQ(preview.Height, 6.3F) << "as the field shows it";
    EXPECT_EQ(preview.Name, "Truss");
}

}  // namespace
