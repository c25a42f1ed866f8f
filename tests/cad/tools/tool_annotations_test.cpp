// The text, graphic symbol, ruler, image and legend draw tools: what a click places, which
// window it opens, the picture checks of the image tool and the legend's hand-over to the
// attributes tool.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/propertygrid.h"
#include "cad/drawtool_testing.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/drawtools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "testing/scripted_ui.h"

namespace {

namespace fs = std::filesystem;

// Holds the state shared by the tests below. SetUp swaps three global hooks for its own and keeps
// the previous ones, and TearDown gives them back, so a test may register its own hooks without
// undoing that itself. The window hooks start empty, which means a test that expects a window must
// register it first.
class AnnotationToolsTest : public drawtest::DrawToolTest {
  protected:
    void SetUp() override {
        DrawToolTest::SetUp();
        EditTool = 0;
        DrawTool = 14;  // the attribute panel shows the image rows
        previousHooks_ = SetDrawToolWindowHooks({});
        previousWindows_ = SetAttributeWindowHooks({});
        // The hook reads planShown at the moment of the call, so a test can hide the plan view
        // halfway by setting the member. Views other than 0 count as unchecked. It captures this,
        // which is why TearDown must take it out before the fixture is destroyed.
        previousViews_ =
            SetDisplayViewCheckedHook([this](int i) { return i == 0 ? planShown : int16_t{0}; });
        // The process id in the name keeps test processes that run side by side from deleting each
        // other's pictures.
        folder_ = fs::temp_directory_path() / ("darvello-image-tool-" + std::to_string(::getpid()));
        fs::create_directories(folder_);
    }
    void TearDown() override {
        fs::remove_all(folder_);
        SetDisplayViewCheckedHook(previousViews_);
        SetDrawToolWindowHooks(previousHooks_);
        SetAttributeWindowHooks(previousWindows_);
        DrawToolTest::TearDown();
    }
    // A GIF header of the given size: enough for the attribute panel to read the picture's shape.
    std::string Picture(const std::string& name, int w, int h) {
        const fs::path path = folder_ / name;
        std::ofstream out(path, std::ios::binary);
        // A GIF stores width and height as two bytes each, low byte first. The high bytes are
        // fixed at 0, so w and h must stay below 256: a 40 by 20 picture is written as 40, 0, 20,
        // 0.
        const char bytes[] = {
            'G', 'I', 'F', '8', '9', 'a', static_cast<char>(w), 0, static_cast<char>(h),
            0,   0,   0,   0};
        // The array is built from single characters and has no terminating null, so sizeof gives
        // exactly the 13 header bytes. The file is closed when out goes out of scope, before the
        // caller can use the path.
        out.write(bytes, sizeof bytes);
        return path.string();
    }
    // Gives a path inside the test folder without creating anything there.
    std::string Missing(const std::string& name) const { return (folder_ / name).string(); }
    // Asks IsCreated first because the array may not have been dimensioned yet; that counts as no
    // items.
    int32_t Lines() const { return LineItems.IsCreated() ? LineItems.UBound() : 0; }
    // Resets ToolStep so that each call starts a new placement. The second click is sent even if
    // the first was cancelled, so the tests also cover a later click with no placement under way.
    void ImageClicks(float x1, float y1, float x2, float y2) {
        DrawTool = 14;
        ToolStep = 0;
        ImageToolFirstClick(x1, y1);
        ImageToolLaterClick(x2, y2);
    }

    int16_t planShown = -1;

  private:
    DrawToolWindowHooks previousHooks_;
    AttributeWindowHooks previousWindows_;
    std::function<int16_t(int)> previousViews_;
    fs::path folder_;
};

TEST_F(AnnotationToolsTest, TextToolPlacesTheTypedTextAtEveryClickAndStaysReady) {
    ScriptedUi ui;
    // The answers are used up in order: the first click gets the text, the second the empty one.
    ui.AnswerInputBox("Stage left");
    ui.AnswerInputBox("");
    DrawTool = 6;
    TextToolClick(0, 30, -40);
    TextToolClick(0, 50, 60);  // an empty answer places nothing
    ASSERT_EQ(TextItems.UBound(), 1);
    EXPECT_EQ(TextItems(1).TextString, "Stage left");
    EXPECT_EQ(TextItems(1).X, 30.0f);
    EXPECT_EQ(TextItems(1).Y, -40.0f);
    EXPECT_EQ(ui.Prompts().at(0).text, "Enter Text to add.");
    EXPECT_EQ(ToolStep, 0);
    EXPECT_TRUE(prompts.empty());
}

TEST_F(AnnotationToolsTest, SymbolOpensItsAttributeWindowOnlyWhenAskedFor) {
    CurrentLibrarySymbol = 1;
    std::vector<int32_t> opened;
    AttributeWindowHooks hooks;
    hooks.LoadSymbolAttributeForm = [&](int32_t p) { opened.push_back(p); };
    SetAttributeWindowHooks(hooks);
    // Both 1 and -1 must open the window, so the preference counts as on for any of the nonzero
    // values tried, not just for -1.
    for (int16_t prompt : {0, 1, -1}) {
        ATTRIBUTEPROMPT = prompt;
        opened.clear();
        SymbolToolClick(0, 7, 8);
        const int32_t placed = SymbolPlacements.UBound();
        EXPECT_EQ(CurrentSymbolPlacement, placed);
        EXPECT_EQ(SymbolPlacements(placed).X, 7.0f);
        EXPECT_EQ(opened, prompt == 0 ? std::vector<int32_t>{} : std::vector<int32_t>{placed})
            << prompt;
        EXPECT_EQ(ToolStep, 0);
    }
    // ATTRIBUTEPROMPT is still -1 from the last pass of the loop, so this click asks for a window
    // that is no longer registered.
    SetAttributeWindowHooks({});
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    SymbolToolClick(0, 7, 8);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Graphic Symbol Attributes is not available in this version.");
}

TEST_F(AnnotationToolsTest, RulerIsDrawnAfterItsWindowWithTheValuesChosenThere) {
    VIEWCOLORBY = 1;
    RulerColor = 0x000010;
    AttributeWindowHooks hooks;
    int windows = 0;
    hooks.LoadRulerAttributeForm = [&](int32_t r) {
        ++windows;
        // Checked from inside the window, because after the click the order of window and drawing
        // could no longer be told apart.
        EXPECT_TRUE(plan.Records().empty()) << "drawn before its window closed";
        Rulers(r).ObjectColor = 0x0000FF;
    };
    SetAttributeWindowHooks(hooks);
    // Tells whether a line of this colour was drawn since the last clearing, then clears the
    // records. Each call therefore judges one click only, and a second call straight after it
    // would return false.
    const auto drawnIn = [&](uint32_t colour) {
        bool found = false;
        for (const SurfaceRecord& r : plan.Records())
            found = found || (r.op == SurfaceOp::Line && r.colour == colour);
        plan.ClearRecords();
        return found;
    };
    ATTRIBUTEPROMPT = -1;
    plan.ClearRecords();
    RulerToolClick(0, 100, 50);
    EXPECT_EQ(windows, 1);
    ASSERT_EQ(Rulers.UBound(), 1);
    EXPECT_EQ(Rulers(1).X, 100.0f);
    EXPECT_TRUE(drawnIn(0x0000FF));

    // With the preference off the window count stays at 1 and the ruler keeps RulerColor.
    ATTRIBUTEPROMPT = 0;
    RulerToolClick(0, 0, 0);
    EXPECT_EQ(windows, 1);
    EXPECT_TRUE(drawnIn(0x000010));

    ATTRIBUTEPROMPT = 1;  // the window deletes the new ruler: nothing is drawn
    // The records are already empty here, since drawnIn cleared them, so the check after the click
    // sees this ruler alone.
    hooks.LoadRulerAttributeForm = [](int32_t r) { Rulers(r).Flag = -1; };
    SetAttributeWindowHooks(hooks);
    RulerToolClick(0, 0, 0);
    EXPECT_TRUE(plan.Records().empty());
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(AnnotationToolsTest, ImagePlacesTheChosenPictureFittedToItsShape) {
    CurrentImageFile = Picture("wide.gif", 40, 20);
    FillPropertyGrid();  // the panel loads the picture and keeps its ratio, 2
    ScriptedUi ui;
    DrawTool = 14;
    ImageToolFirstClick(0, 0);
    EXPECT_EQ(ToolStep, 2);
    EXPECT_EQ(LastPrompt(), "Select location for opposite corner");
    // The box clicked is 30 by 10 and the ratio is 2, so the height is kept and the width becomes
    // 10 * 2 = 20. That is why X2 is 20 below and not 30.
    ImageToolLaterClick(30, 10);
    ASSERT_EQ(Lines(), 1);
    const LineItem& image = LineItems(1);
    EXPECT_EQ(image.Type, kShapePicture);
    EXPECT_EQ(image.FileName, CurrentImageFile);
    const std::vector<float> box = {image.X1, image.Y1, image.X2, image.Y2, image.Aspect};
    EXPECT_EQ(box, (std::vector<float>{0, 0, 20, 10, 2}));
    EXPECT_EQ(fullRedraws, std::vector<int16_t>{-1});
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(LastPrompt(), "Select location to place Image");
    EXPECT_TRUE(ui.Prompts().empty());

    planShown = 0;  // with the plan view hidden nothing is redrawn
    ImageClicks(0, 0, 10, 40);
    EXPECT_EQ(Lines(), 2);
    EXPECT_EQ(fullRedraws.size(), 1u);
}

TEST_F(AnnotationToolsTest, ImageAsksForAPictureOnlyWhenNoneIsChosen) {
    const std::string chosen = Picture("tall.gif", 10, 20);
    int asked = 0;
    DrawToolWindowHooks hooks;
    hooks.SelectImage = [&] {
        // The first request answers with an empty name, as a cancelled choice does, and later ones
        // with the picture.
        ++asked;
        return asked == 1 ? std::string() : chosen;
    };
    SetDrawToolWindowHooks(hooks);
    ImageClicks(0, 0, 10, 10);  // cancelled: nothing, no message
    // The count covers both clicks of the cancelled placement: the second one does not ask again.
    EXPECT_EQ(asked, 1);
    EXPECT_EQ(Lines(), 0);
    EXPECT_EQ(ToolStep, 0);
    ImageClicks(0, 0, 10, 10);
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(CurrentImageFile, chosen);
    ASSERT_EQ(Lines(), 1);
    EXPECT_FLOAT_EQ(LineItems(1).Aspect, 0.5f);
    EXPECT_FLOAT_EQ(LineItems(1).Y2, 5.0f);  // a ratio up to 1 fits the height to the width
    ImageClicks(0, 0, 10, 10);               // the next image reuses the picture
    EXPECT_EQ(asked, 2);
    EXPECT_EQ(Lines(), 2);
}

TEST_F(AnnotationToolsTest, PictureThatCannotBePlacedIsReported) {
    CurrentImageFile = Picture("gone.gif", 40, 20);
    FillPropertyGrid();
    const std::string gone = CurrentImageFile;
    fs::remove(gone);
    const std::string garbage = Picture("garbage.gif", 0, 0);
    struct Case {
        std::string file;
        // The ratio text put into the panel for this case; empty means that the panel has read no
        // picture.
        std::string ratioTag;
        std::string message;
        int16_t mark;
    };
    const std::vector<Case> cases = {
        {gone, "2", "File not found: " + gone, 0},  // removed since it was chosen
        {Missing("no-folder/a.gif"), "2",
         "Invalid file or path name: " + Missing("no-folder/a.gif"), 52},
        {std::string(300, 'x') + ".gif", "2",
         "Invalid file or path name: " + std::string(300, 'x') + ".gif", 52},
        {garbage, "", "Invalid picture: " + garbage, 0},  // nothing the panel could read
    };
    for (const Case& c : cases) {
        CurrentImageFile = c.file;
        // Set by hand, so that each case reaches the check it is meant for whatever the panel held
        // before.
        AttributePanel().ImageRatioTag = c.ratioTag;
        // Without this reset the 52 of the path cases would still stand when the last case expects
        // 0.
        FileErrorMark = 0;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ImageClicks(0, 0, 30, 10);
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.file;
        EXPECT_EQ(ui.Prompts()[0].text, c.message);
        EXPECT_EQ(FileErrorMark, c.mark) << c.file;
        EXPECT_EQ(Lines(), 0) << c.file;
        EXPECT_TRUE(fullRedraws.empty());
        EXPECT_EQ(ToolStep, 0);
        EXPECT_EQ(LastPrompt(), "Select location to place Image");
    }
}

TEST_F(AnnotationToolsTest, ImageFrameOfThePointerIsTakenOffAtTheSecondClick) {
    CurrentImageFile = Picture("wide.gif", 40, 20);
    FillPropertyGrid();
    DrawTool = 14;
    ImageToolFirstClick(0, 0);
    ToolStep = -1;  // pointer tracking's frame, kept to (20, 10)
    LastPointX = 20, LastPointY = 10;
    // The result is dropped: this takes up the figures recorded so far, so that the check below
    // sees only those of the second click.
    XorFigures();
    // An XOR figure disappears only when the same figure is drawn again. The frame must therefore
    // be repeated at the tracked point (20, 10), not at the click (21, 11).
    ImageToolLaterClick(21, 11);
    EXPECT_EQ(XorFigures(), std::vector<std::string>{"box 0.000,0.000 20.000,10.000"});
}

TEST_F(AnnotationToolsTest, LegendIsBuiltAtTheClickAndTheAttributesToolTakesOver) {
    std::vector<std::pair<float, float>> built;
    int chosen = 0;
    DrawToolWindowHooks hooks;
    hooks.BuildLegend = [&](float x, float y) { built.push_back({x, y}); };
    hooks.AttributesToolChosen = [&] { ++chosen; };
    SetDrawToolWindowHooks(hooks);
    DrawTool = 15;
    ToolStep = -1;  // the builder's box follows the pointer: corner (5, 6), size 40 by 30
    // LastPointX and LastPointY hold a size here, not a corner, so the box to take off runs to 5 +
    // 40 = 45 and 6 + 30 = 36.
    AnchorX = 5, AnchorY = 6, LastPointX = 40, LastPointY = 30;
    XorFigures();
    LegendToolLaterClick(12, 14);
    EXPECT_EQ(XorFigures(), std::vector<std::string>{"box 5.000,6.000 45.000,36.000"});
    EXPECT_EQ(built, (std::vector<std::pair<float, float>>{{12, 14}}));
    EXPECT_EQ(AnchorX, 12.0f);
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(EditTool, 3);
    EXPECT_EQ(chosen, 1);
    EXPECT_EQ(LastPrompt(), "Select item to Edit Attributes");
    EXPECT_EQ(fullRedraws, std::vector<int16_t>{-1});

    SetDrawToolWindowHooks({});
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    planShown = 0;
    // EditTool goes back to 0 so that the 3 expected below must come from this click, made with no
    // builder registered.
    EditTool = 0, ToolStep = 2;
    LegendToolLaterClick(1, 1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Instrument Legend is not available in this version.");
    EXPECT_EQ(EditTool, 3);
    // Unlike the image tool, the legend tool still calls the redraw with the plan hidden; it is
    // recorded with 0 instead of -1.
    EXPECT_EQ(fullRedraws.back(), 0);
}

}  // namespace
