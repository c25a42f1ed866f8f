/*
 * Checks ChooseTextStyle, which offers the current text style in a font dialog and stores the
 * choice in the FONTTEXT and TEXTBOLD group of globals. Scripted fonts stand in for the dialog and
 * the installed fonts, and a scripted message box catches refusals. A refused or cancelled choice
 * must leave the globals as they were.
 */
#include "cad/menus/stylemenu.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "model/fonts_check.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "shell/programstate.h"
#include "testing/scripted_fonts.h"
#include "testing/scripted_ui.h"

namespace {

// Installed fonts "Arial" and "Liberation Serif"; the dialog answers with
// `answer` (nullopt: Cancel) and records how it was primed.
class DialogFonts : public ScriptedFonts {
  public:
    // The font list is loaded again here so that it holds the two scripted names.
    DialogFonts() : ScriptedFonts({"Arial", "Liberation Serif"}) { LoadSystemFontList(); }
    ~DialogFonts() override {
        // Uninstalling has to come before the reload, or the list would be filled from the
        // scripted fonts again.
        Uninstall();
        LoadSystemFontList();
    }
};

class StyleFontTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        FONTTEXT = "Arial";
        FONTTEXTSIZE = 12;
        TEXTBOLD = -1;
        FONTTEXTITALIC = 0;
        FONTTEXTUNDERLINE = 0;
    }
    // Joins the style into one string for comparison: name, size without decimals, then the bold,
    // italic and underline values run together. "Arial 12 -100" is therefore bold -1, italic 0,
    // underline 0.
    static std::string Style() {
        return FONTTEXT + " " + std::to_string(static_cast<int>(FONTTEXTSIZE)) + " " +
               std::to_string(TEXTBOLD) + std::to_string(FONTTEXTITALIC) +
               std::to_string(FONTTEXTUNDERLINE);
    }
};

TEST_F(StyleFontTest, TheDialogStartsFromTheTextStyleAndItsChoiceIsTaken) {
    DialogFonts fonts;
    // The lower-case name still matches the installed "Liberation Serif", and it is stored as the
    // dialog gave it.
    fonts.answer = TextStyleChoice{"liberation serif", 18, false, true, true};
    ASSERT_TRUE(ChooseTextStyle());
    EXPECT_EQ(fonts.primed.name, "Arial");
    EXPECT_FLOAT_EQ(fonts.primed.size, 12);
    EXPECT_TRUE(fonts.primed.bold);
    EXPECT_FLOAT_EQ(fonts.range.first, 4);
    EXPECT_FLOAT_EQ(fonts.range.second, 24);
    EXPECT_EQ(Style(), "liberation serif 18 0-1-1");
}

TEST_F(StyleFontTest, ASizeOfZeroIsOfferedAsTenAndCancelKeepsTheStyle) {
    DialogFonts fonts;
    // The 10 is just what the dialog starts from; after Cancel the stored size is still 0.
    FONTTEXTSIZE = 0;
    EXPECT_FALSE(ChooseTextStyle());
    EXPECT_FLOAT_EQ(fonts.primed.size, 10);
    EXPECT_EQ(Style(), "Arial 0 -100");
}

TEST_F(StyleFontTest, AMissingFontOrASizeOutsideTheRangeIsRefusedWithAMessage) {
    struct Case {
        TextStyleChoice choice;
        const char* reason;
    } cases[] = {
        {{"Wingdings", 12, false, false, false}, "The font \"Wingdings\" is not installed"},
        {{"", 12, false, false, false}, "The font \"\" is not installed"},
        {{"Arial", 3.5F, false, false, false}, "The font size 3.5 lies outside 4 to 24 points."},
        {{"Arial", 25, false, false, false}, "The font size 25 lies outside 4 to 24 points."},
    };
    for (const Case& c : cases) {
        // Fresh fonts and a fresh message script for each case, so the single prompt counted below
        // belongs to this case.
        DialogFonts fonts;
        fonts.answer = c.choice;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(ChooseTextStyle()) << c.reason;
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.reason;
        const std::string& text = ui.Prompts()[0].text;
        // Finding the reason at position 0 means that the message starts with it.
        EXPECT_EQ(text.rfind(c.reason, 0), 0u) << text;
        EXPECT_NE(text.find(NewLineText + " Font Style not changed."), std::string::npos) << text;
        EXPECT_EQ(Style(), "Arial 12 -100") << c.reason;
    }
}

TEST_F(StyleFontTest, TheSizeLimitsThemselvesAreTaken) {
    // Both ends belong to the range, whereas 3.5 and 25 are refused in the test above.
    for (float size : {4.0F, 24.0F}) {
        DialogFonts fonts;
        fonts.answer = TextStyleChoice{"Arial", size, false, false, false};
        EXPECT_TRUE(ChooseTextStyle()) << size;
        EXPECT_FLOAT_EQ(FONTTEXTSIZE, size);
    }
}

}  // namespace
