// The Location fields of the ruler and text windows: the place from the current drawing's
// measuring origin in both systems, and OK reading it back, a text that is not a number named in
// the one message and leaving its coordinate.
#include <gtest/gtest.h>

#include <string>

#include "attributes/rulerattr.h"
#include "attributes/textattr.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/plot_texts.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "platform/surface/recordingsurface.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Both items lie on drawing 1, whose measuring origin (480, 12) differs from the origin of drawing
// 2 (1200, 60), so a place worked out from the wrong origin gives a different number.
class PlaceFieldsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        CurrentDrawing = 1;
        Layers(1).Display = -1;
        DrawingSheets(1).MeasX = 480;
        DrawingSheets(1).MeasY = 12;
        DrawingSheets(2).MeasX = 1200;
        DrawingSheets(2).MeasY = 60;
        // The surface set before is kept so that TearDown can put it back; plan_ dies with the
        // fixture, and the program must not go on pointing at it.
        previousPlan_ = SetPlanPicture(&plan_);
        Rulers.ReDim(1);
        Rulers(1).Page = 1;
        Rulers(1).Layer = 1;
        Rulers(1).Length = 20;
        Rulers(1).X = 600;
        Rulers(1).Y = 36;
        TextItems.ReDim(1);
        TextItems(1).Page = 1;
        TextItems(1).Layer = 1;
        TextItems(1).TextString = "FOH";
        TextItems(1).FontStyle = "Arial";
        TextItems(1).FontSize = 12;
        TextItems(1).X = 420;
        TextItems(1).Y = -6;
    }
    void TearDown() override {
        SetPlanPicture(previousPlan_);
        ResetProgramState();
    }

    RecordingSurface plan_;
    Surface* previousPlan_ = nullptr;
};

TEST_F(PlaceFieldsTest, ThePlaceIsShownFromTheCurrentDrawingsOriginInEitherSystem) {
    // Ruler X is (600 - 480) / 12 = 10 ft and text Y is (-6 - 12) / 12 = -1.5 ft. In metres these
    // are divided by 3.28083 and shown to three decimals at most: 3.048 and -0.457.
    const struct {
        int16_t system;
        const char *rulerX, *rulerY, *textX, *textY;
    } cases[] = {{1, "10", "2", "-5", "-1.5"}, {2, "3.048", "0.61", "-1.524", "-0.457"}};
    for (const auto& c : cases) {
        MeasureSystem = c.system;
        const RulerAttrForm r = FillRulerAttrForm(1);
        const TextAttrForm t = FillTextAttrForm(1);
        EXPECT_EQ(r.PosX, c.rulerX) << c.system;
        EXPECT_EQ(r.PosY, c.rulerY) << c.system;
        EXPECT_EQ(t.PosX, c.textX) << c.system;
        EXPECT_EQ(t.PosY, c.textY) << c.system;
    }
}

TEST_F(PlaceFieldsTest, OkReadsTheTypedPlaceFromTheItemsOwnDrawing) {
    MeasureSystem = 2;
    RulerAttrForm rs = FillRulerAttrForm(1), rf = rs;
    rf.PosX = "1";
    ApplyRulerAttrForm(1, rs, rf);
    EXPECT_NEAR(Rulers(1).X, 480 + 3.28083 * 12, 1e-3);
    // Reading the shown 0.61 m back would give 0.61 * 3.28083 * 12 + 12, about 36.016, so an exact
    // 36 proves that the unchanged text was not converted.
    EXPECT_FLOAT_EQ(Rulers(1).Y, 36) << "an untouched field keeps its coordinate";
    TextAttrForm ts = FillTextAttrForm(1), tf = ts;
    // TextPage counts from 0 and Page from 1. Neither place text is edited here, yet both
    // coordinates move, because the same distances now count from (1200, 60).
    tf.TextPage = 1;  // the second drawing: both fields are read from its origin
    ApplyTextAttrForm(1, ts, tf);
    EXPECT_EQ(TextItems(1).Page, 2);
    // The metric texts as shown, -1.524 and -0.457 metres.
    EXPECT_NEAR(TextItems(1).X, -1.524 * 3.28083 * 12 + 1200, 1e-3);
    EXPECT_NEAR(TextItems(1).Y, -0.457 * 3.28083 * 12 + 60, 1e-3);
}

TEST_F(PlaceFieldsTest, TextsThatAreNoNumbersAreNamedAndKeepTheirCoordinate) {
    ScriptedUi ui;
    // Each Apply call shows one message, so two answers are queued before either form is applied.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    RulerAttrForm rs = FillRulerAttrForm(1), rf = rs;
    rf.PosX = "far";
    rf.PosY = "3";
    TextAttrForm ts = FillTextAttrForm(1), tf = ts;
    tf.PosX = "0";
    tf.PosY = "";
    ApplyRulerAttrForm(1, rs, rf);
    ApplyTextAttrForm(1, ts, tf);
    EXPECT_FLOAT_EQ(Rulers(1).X, 600);
    // The good field is still stored beside the bad one: 3 * 12 + 12 = 48.
    EXPECT_FLOAT_EQ(Rulers(1).Y, 48);
    EXPECT_FLOAT_EQ(TextItems(1).X, 480);
    EXPECT_FLOAT_EQ(TextItems(1).Y, -6);
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_NE(ui.Prompts()[0].text.find("Location X: \"far\""), std::string::npos);
    EXPECT_EQ(ui.Prompts()[0].text.find("Location Y:"), std::string::npos);
    EXPECT_NE(ui.Prompts()[1].text.find("Location Y: \"\""), std::string::npos);
}

}  // namespace
