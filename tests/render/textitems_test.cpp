// Free text items: font, size, turn and reference point, and the missing-font box, checked on the
// recording surface with scripted answers.
#include "render/textitems.h"

#include <gtest/gtest.h>

#include <cmath>

#include "model/currentstate.h"
#include "model/plot_texts.h"
#include "model/programvalues.h"
#include "platform/ui/messagetext.h"
#include "render/redrawstate.h"
#include "render/symbol_testing.h"
#include "testing/scripted_ui.h"

namespace {

class TextItemTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        TextItems.ReDim(0, 2);
        for (int i = 1; i <= 2; ++i) {
            TextItem& t = TextItems(i);
            t.Page = 1;
            t.TextString = "Stage Left";
            t.X = 200;
            t.Y = 300;
            t.FontStyle = "Times New Roman";
            t.FontSize = 12;
        }
        pic.SetFontName("Courier New");
    }
    std::vector<SurfaceRecord> Texts() const { return Of(SurfaceOp::Text); }
};

TEST_F(TextItemTest, TurnsAboutItsReferencePointInItsOwnFont) {
    TextItems(1).Rotation = 90;
    TextItems(1).FontBold = -1;
    TextItems(1).FontItalic = -1;
    const TextItem before = TextItems(1);
    DrawTextItem(pic, 1);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "Stage Left");
    EXPECT_EQ(texts[0].font.face, "Times New Roman");
    EXPECT_EQ(texts[0].font.escapement, 2700);
    EXPECT_EQ(texts[0].font.weight, 700);
    EXPECT_TRUE(texts[0].font.italic);
    // 0.8 text heights above (X, Y) along the unturned vertical, whatever the rotation.
    EXPECT_FLOAT_EQ(texts[0].x1, 200);
    EXPECT_NEAR(texts[0].y1, 300 - 0.8 * pic.TextHeight("Stage Left"), 1e-3);
    EXPECT_EQ(RedrawErrorDetail, "Font Name = Times New Roman");
    EXPECT_EQ(TextItems(1), before);
}

TEST_F(TextItemTest, BlankTextDrawsNothingAndDefaultsAreNotWrittenBack) {
    TextItems(1).TextString = "   ";
    DrawTextItem(pic, 1);
    DrawTextItem(pic, 5);  // beyond the table
    EXPECT_TRUE(pic.Records().empty());
    TextItems(2).FontStyle = "";
    TextItems(2).FontSize = 0;
    DrawTextItem(pic, 2);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].font.face, "Courier New");  // the picture's font
    // Drawn at 10 points: the same height as a 10-point item.
    const double height = Texts()[0].font.height;
    TextItems(1).TextString = "Stage Left";
    TextItems(1).FontStyle = "Courier New";
    TextItems(1).FontSize = 10;
    DrawTextItem(pic, 1);
    EXPECT_EQ(Texts()[1].font.height, height);
    EXPECT_EQ(TextItems(2).FontStyle, "");
    EXPECT_EQ(TextItems(2).FontSize, 0);
}

TEST_F(TextItemTest, MissingFontOkReplacesItOnceAndTheNextRedrawIsQuiet) {
    ScriptedUi ui;
    TextItems(1).FontStyle = "Gothic Nowhere";
    TextItems(2).FontStyle = "Gothic Nowhere";
    DesignModified = 0;
    ui.AnswerMessageBox(vbOK);
    DrawTextItem(pic, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Invalid Font Style Gothic Nowhere, replaced with font Courier New");
    EXPECT_EQ(ui.Prompts()[0].buttons & 7, vbOKCancel);
    EXPECT_EQ(TextItems(1).FontStyle, "Courier New");
    EXPECT_EQ(DesignModified, -1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].font.face, "Courier New");
    // Another text in the same font in the same redraw: no second box, the same answer.
    DrawTextItem(pic, 2);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(TextItems(2).FontStyle, "Courier New");
    StartRedrawReports();
    DrawTextItem(pic, 1);
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST_F(TextItemTest, MissingFontCancelKeepsTheFontAndDrawsWithTheSubstitute) {
    ScriptedUi ui;
    TextItems(1).FontStyle = "Gothic Nowhere";
    TextItems(2).FontStyle = "gothic nowhere";
    DesignModified = 0;
    ui.AnswerMessageBox(vbCancel);
    DrawTextItem(pic, 1);
    DrawTextItem(pic, 2);  // the same font (names ignore case): asked once per redraw
    DrawTextItem(pic, 1);
    EXPECT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(TextItems(1).FontStyle, "Gothic Nowhere");
    EXPECT_EQ(TextItems(2).FontStyle, "gothic nowhere");
    EXPECT_EQ(DesignModified, 0);
    const auto texts = Texts();
    ASSERT_EQ(texts.size(), 3u);
    for (const auto& t : texts) EXPECT_EQ(t.font.face, "Courier New");
    // The next redraw asks again.
    StartRedrawReports();
    ui.AnswerMessageBox(vbCancel);
    DrawTextItem(pic, 1);
    EXPECT_EQ(ui.Prompts().size(), 2u);
}

// A damaged size is named in one message per redraw; the texts after it in the same redraw take
// its answer (Cancel leaves them, OK goes on drawing them).
TEST_F(TextItemTest, ADamagedSizeIsReportedOncePerRedrawWithTheSizeNamed) {
    ScriptedUi ui;
    TextItems(1).FontSize = 1.0e6f;  // far beyond any font size the picture takes
    ui.AnswerMessageBox(vbCancel);
    DrawTextItem(pic, 1);
    DrawTextItem(pic, 1);  // another damaged text of the same redraw: no second box
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Error setting Text property Font Size = 1000000 for Text item number 1  "
              "Stage Left" +
                  NewLineText + "Select OK to continue.");
    EXPECT_TRUE(Texts().empty());
    StartRedrawReports();  // the next redraw asks again
    ui.AnswerMessageBox(vbOK);
    DrawTextItem(pic, 1);
    DrawTextItem(pic, 1);
    EXPECT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(Texts().size(), 2u);
}

TEST_F(TextItemTest, ProgramResetForgetsTheAnsweredFonts) {
    RememberMissingFontAnswer("Gothic Nowhere", vbOK);
    ASSERT_TRUE(MissingFontAnswer("GOTHIC NOWHERE").has_value());
    ResetProgramState();
    EXPECT_FALSE(MissingFontAnswer("Gothic Nowhere").has_value());
}

}  // namespace
