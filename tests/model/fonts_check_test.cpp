// The installed font list and the check of the drawing's fonts, with its one
// question and one replacement.
#include "model/fonts_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Installed fonts and a font dialog answered from a queue.
class FakeFonts : public FontServices {
  public:
    FakeFonts() : previous_(SetFontServices(this)) {}
    ~FakeFonts() override { SetFontServices(previous_); }
    int32_t FontCount() const override { return static_cast<int32_t>(fonts.size()); }
    std::string Fonts(int32_t index) const override {
        if (index == failAt) throw VbError(5, "Invalid procedure call or argument");
        return fonts.at(static_cast<size_t>(index));
    }
    std::string ChooseFontName(int32_t flags) override {
        dialogFlags.push_back(flags);
        EXPECT_FALSE(answers.empty()) << "font dialog not expected";
        if (answers.empty()) return {};
        std::string a = answers.front();
        answers.erase(answers.begin());
        return a;
    }

    std::vector<std::string> fonts{"Arial", "Courier New", "DejaVu Sans"};
    int32_t failAt = -1;
    std::vector<std::string> answers;
    std::vector<int32_t> dialogFlags;

  private:
    FontServices* previous_;
};

class FontsCheckTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_FALSE(LoadSystemFontList());
    }
    FakeFonts fonts;
};

std::string Question(const std::string& font) {
    return "Replace all instances of Font Styles used in this drawing but not on your system:\n\r"
           "Fontstyle '" +
           font +
           "' is used by this drawing but not available on your system.\n\r"
           "Press Yes to replace with fontstyle 'Arial'\n\r"
           "Press No to select a different Font Style.";
}

TEST_F(FontsCheckTest, FontListHoldsTheInstalledFontsAndOneEmptyEntry) {
    ASSERT_EQ(ScreenFontNames.UBound(), 3);
    EXPECT_EQ(ScreenFontNames(0), "Arial");
    EXPECT_EQ(ScreenFontNames(2), "DejaVu Sans");
    EXPECT_EQ(ScreenFontNames(3), "");

    fonts.failAt = 1;
    EXPECT_TRUE(LoadSystemFontList());
    EXPECT_EQ(ScreenFontNames(0), "Arial");
    EXPECT_EQ(ScreenFontNames(1), "");
    EXPECT_EQ(ScreenFontNames(2), "");
}

TEST_F(FontsCheckTest, InstalledFontsCompareWithoutCase) {
    ScriptedUi ui;
    std::string name = "courier NEW";
    EXPECT_TRUE(CheckFontAvailable(name, -1));
    EXPECT_EQ(name, "courier NEW");
    name = "Helvetica";
    EXPECT_FALSE(CheckFontAvailable(name, 0));  // not asked
    EXPECT_EQ(name, "Helvetica");
}

TEST_F(FontsCheckTest, MissingFontIsReplacedAsTheUserChooses) {
    struct Case {
        VbMsgBoxResult answer;
        const char* dialog;  // nullptr: no dialog
        const char* result;
    };
    const Case cases[] = {
        {vbYes, nullptr, "Arial"},
        {vbNo, "DejaVu Sans", "DejaVu Sans"},
        {vbNo, "", "Arial"},  // cancelled
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        if (c.dialog) fonts.answers.push_back(c.dialog);
        std::string name = "Helvetica";
        EXPECT_FALSE(CheckFontAvailable(name, -1));
        EXPECT_EQ(name, c.result);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, Question("Helvetica"));
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
    }
    EXPECT_EQ(fonts.dialogFlags, (std::vector<int32_t>{0x230003, 0x230003}));
}

TEST_F(FontsCheckTest, AFailureLeavesTheFontAndSaysSo) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ScreenFontNames.Erase();
    std::string name = "Helvetica";
    EXPECT_FALSE(CheckFontAvailable(name, -1));
    EXPECT_EQ(name, "Helvetica");
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              RuntimeErrorSentence("Subscript out of range") + "\n\r Font not changed.");
}

TEST_F(FontsCheckTest, OneQuestionOneReplacementForTheWholeDrawing) {
    TextItems.ReDim(0, 3);
    TextItems(1).FontStyle = "Helvetica";
    TextItems(2).FontStyle = "arial";  // installed
    TextItems(3).FontStyle = "Futura";
    TextItems(3).Flag = -1;  // deleted items are checked too
    LineItems.ReDim(0, 2);
    LineItems(1).LabelText = "Wall";
    LineItems(1).FontStyle = "Gill Sans";
    LineItems(2).FontStyle = "Optima";  // no label: not checked
    Rulers.ReDim(0, 1);
    Rulers(1).FontStyle = "Tahoma";
    DrawingSheets(5).TBFontDrawingName.Style = "Verdana";
    FONTREPORT = "Garamond";
    DefaultRulerFont = "Impact";

    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    fonts.answers.push_back("Courier New");
    EXPECT_EQ(CheckDrawingFonts(), 0);

    // Asked once, about the first missing font: the line label comes first.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, Question("Gill Sans"));
    EXPECT_EQ(LineItems(1).FontStyle.TrimmedRight(), "Courier New");
    EXPECT_EQ(LineItems(2).FontStyle.TrimmedRight(), "Optima");
    EXPECT_EQ(TextItems(1).FontStyle, "Courier New");
    EXPECT_EQ(TextItems(2).FontStyle, "arial");
    EXPECT_EQ(TextItems(3).FontStyle, "Courier New");
    EXPECT_EQ(Rulers(1).FontStyle, "Courier New");
    EXPECT_EQ(DrawingSheets(5).TBFontDrawingName.Style, "Courier New");
    EXPECT_EQ(FONTREPORT, "Courier New");
    EXPECT_EQ(DefaultRulerFont, "Courier New");
    EXPECT_EQ(FONTTEXT, "Arial");
}

TEST_F(FontsCheckTest, ADrawingOfInstalledFontsAsksNothing) {
    TextItems.ReDim(0, 1);
    TextItems(1).FontStyle = "DEJAVU SANS";
    ScriptedUi ui;
    EXPECT_EQ(CheckDrawingFonts(), 0);
    EXPECT_EQ(TextItems(1).FontStyle, "DEJAVU SANS");
}

TEST_F(FontsCheckTest, TheFontListIsLoadedWhenMissingAndFailingTablesArePassedOver) {
    ScreenFontNames.Erase();
    Rulers.Erase();  // never dimensioned: passed over
    TextItems.ReDim(0, 1);
    TextItems(1).FontStyle = "Helvetica";
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(CheckDrawingFonts(), 0);
    EXPECT_EQ(ScreenFontNames.UBound(), 3);
    EXPECT_EQ(TextItems(1).FontStyle, "Arial");
}

}  // namespace
