// The redraw of the graphic symbol editor's workspace: its colour modes, component layers,
// simplified lines, the status line and its error messages.
#include <gtest/gtest.h>

#include "model/accessorykinds.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/viewmodes.h"
#include "platform/ui/messagetext.h"
#include "render/redraw/builderhelpers.h"
#include "render/redraw/redraw_testing.h"
#include "testing/scripted_ui.h"

namespace redrawtest {
namespace {

// Fixture for drawing 0, the sheet the symbol editor works on. It holds three lines, one text and
// one placed symbol, and each test changes a few fields and then redraws. The counts expected
// further down start from exactly this content.
class SymbolEditorTest : public RedrawFixture {
  protected:
    void SetUp() override {
        RedrawFixture::SetUp();
        CurrentDrawing = 0;
        DrawingSheets(0).PageSize = kCustomPageSize;
        DrawingSheets(0).PageScale = 0.5f;
        // Bounds 0 to 0 leave no usable line, since the tests count from 1. The three lines added
        // next therefore become items 1 to 3.
        LineItems.ReDim(0, 0);
        for (int32_t i = 1; i <= 3; ++i) {
            LineItem& line = AddLineItem(0, kShapeLine, 0);
            line.Page = 0;
        }
        // A Display of -1 shows a component layer. Only layer 3 gets a colour of its own here, so
        // that its colour can be told apart from the lines' object colours.
        SymbolLayers(0).Display = -1;
        SymbolLayers(3).Display = -1;
        SymbolLayers(3).Color = 0x333333;
        // The list ends at 48. A purpose of 49, as one test uses, lies just past it and has no
        // accessory colour to take.
        AccessoryKinds.ReDim(0, 48);
        AccessoryKinds(5).DisplayColor = 0x050505;
        CurrentSymbolName = "Leko";
        // The base fixture's text and symbol move to drawing 0 so that the editor's redraw reaches
        // them too.
        TextItems(1).Page = 0;
        SymbolPlacements(1).Page = 0;
    }
    // Runs one plan redraw with the line hook swapped for a recorder. Each pair holds a line's
    // index and the fore colour at the moment the redraw hands that line over, so the result shows
    // order, colour and which lines were left out.
    std::vector<std::pair<int32_t, uint32_t>> LineColours() {
        std::vector<std::pair<int32_t, uint32_t>> out;
        PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
        hooks.DrawLine = [&](int32_t i) { out.emplace_back(i, pic.ForeColor()); };
        // The recorder lives only as long as `out`: put the previous hooks back after the redraw.
        const PlanRedrawHooks previous = SetPlanRedrawHooks(hooks);
        RedrawSymbolEditor(-1, 0, 0, 0);
        SetPlanRedrawHooks(previous);
        return out;
    }
};

TEST_F(SymbolEditorTest, LinesTakeAccessoryOrObjectColoursAndComponentLayers) {
    LineItems(1).Purpose = 5;
    LineItems(2).Purpose = 49;
    LineItems(2).ObjectColor = 0x494949;
    LineItems(3).Layer = 3;
    LineItems(3).ObjectColor = 0x010203;
    using V = std::vector<std::pair<int32_t, uint32_t>>;
    SymbolViewColorBy = 0;
    EXPECT_EQ(LineColours(), (V{{1, 0x050505}, {2, 0x494949}, {3, 0}}));
    SymbolViewColorBy = 1;
    LineItems(1).ObjectColor = 0x111111;
    EXPECT_EQ(LineColours(), (V{{1, 0x111111}, {2, 0x494949}, {3, 0x333333}}));
    SymbolLayers(0).Display = 0;  // no exception for component layer 0
    EXPECT_EQ(LineColours(), (V{{3, 0x333333}}));
}

TEST_F(SymbolEditorTest, SimplifiedLinesAndImagesAndTextsAndSymbols) {
    DisplayPreferences(1).ShowSimplifiedSymbols = -1;
    LineItems(2).Simplified = 1;
    LineItems(3).Simplified = 1;
    LineItems(3).Type = kShapePicture;
    const auto drawn = LineColours();
    ASSERT_EQ(drawn.size(), 1u);
    EXPECT_EQ(drawn[0].first, 2) << "only simplified lines, never image items";
    DisplayPreferences(1).ShowSimplifiedSymbols = 1;
    EXPECT_EQ(LineColours().size(), 2u) << "only -1 counts";
    TextItems(1).TextString = "";
    // The earlier redraws have filled the log as well. Without clearing it, the loop would also
    // search entries made before the text was emptied.
    log.clear();
    RedrawSymbolEditor(-1, 0, 0, 0);
    for (const std::string& entry : log) EXPECT_NE(entry, "11:1") << "empty text skipped";
}

TEST_F(SymbolEditorTest, StatusLineCountsElementsAndNeverShowsANegativeFree) {
    RedrawSymbolEditor(-1, 0, 0, 0);
    EXPECT_EQ(DrawingWindow().LineCountCaption,
              "Now Editing Symbol: Leko  Lines Used: 4  Maximum Lines: 300  Lines Available: 296")
        << "three lines and the placed symbol's one primitive";
    LineItems.ReDimPreserve(305);
    for (int32_t i = 4; i <= 305; ++i) LineItems(i) = LineItems(1);
    RedrawSymbolEditor(-1, 0, 0, 0);
    EXPECT_EQ(DrawingWindow().LineCountCaption,
              "Now Editing Symbol: Leko  Lines Used: 306  Maximum Lines: 300  Lines Available: 0");
    DrawingWindow().LineCountCaption = "kept";
    // A first argument of 0 leaves out the plan, and the caption goes with it.
    RedrawSymbolEditor(0, 0, 0, 0);
    EXPECT_EQ(DrawingWindow().LineCountCaption, "kept");
}

TEST_F(SymbolEditorTest, GridOriginAndTheUntouchedSpacing) {
    DrawingWindow().GridChecked = true;
    // DrawGrid writes its default into the caller's variable when the spacing is 0. The redraw
    // must not let that reach the sheet's own field, or merely showing the grid would alter the
    // drawing.
    DrawingSheets(0).GridSpacing = 0;
    // From -60 to 60 in steps of 12 there are 120 / 12 + 1 = 11 positions, so 22 for both
    // directions.
    pic.Scale(-60, -60, 60, 60);
    RedrawSymbolEditor(-1, 0, 0, 0);
    EXPECT_EQ(DrawingSheets(0).GridSpacing, 0) << "the redraw leaves the drawing as it is";
    int gridLines = 0;
    for (const SurfaceRecord& r : pic.Records())
        if (r.op == SurfaceOp::Line && r.colour == kGridColour) ++gridLines;
    EXPECT_EQ(gridLines, 22) << "every 12 over -60..60 both ways";
    // Points into the surface's own record list, so nothing may be drawn or cleared before the
    // last check. With several matches the last one is kept.
    const SurfaceRecord* circle = nullptr;
    for (const SurfaceRecord& r : pic.Records())
        if (r.op == SurfaceOp::Circle && r.colour == kOutlineColour) circle = &r;
    ASSERT_NE(circle, nullptr);
    EXPECT_FLOAT_EQ(circle->circle.radius, 0.75f);
}

TEST_F(SymbolEditorTest, ElevationsAndErrorMessages) {
    RecordingSurface section{600, 300};
    // The window holds a bare pointer to a local surface. It is set back to null below, before the
    // redraw that tests the messages.
    DrawingWindow().XSecPicture = &section;
    LineColor = 0x00AA00;
    DrawingSheets(0).PageCenterY = 0;
    RedrawSymbolEditor(0, -1, 0, 0);
    ASSERT_GE(section.Records().size(), 2u);
    EXPECT_EQ(section.Records()[1].colour, 0x00AA00u) << "the section's ground in LineColor";
    DrawingWindow().XSecPicture = nullptr;

    TextItems.ReDimPreserve(4);
    // Copies of text 1 share its drawing and its string, so the redraw reaches item 4 instead of
    // skipping it.
    for (int32_t i = 2; i <= 4; ++i) TextItems(i) = TextItems(1);
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    hooks.DrawTextItem = [](int32_t i) {
        if (i == 4) throw VbError(5, "Invalid procedure call or argument");
    };
    SetPlanRedrawHooks(hooks);
    // Answers the message box in the test's place. One prompt is expected: the error is caught
    // inside the redraw, which reports the number of the item it was drawing.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    RedrawSymbolEditor(-1, 0, 0, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, RuntimeErrorSentence("Invalid procedure call or argument") +
                                        NewLineText +
                                        "Error encountered during Re-draw Symbol EditorText item "
                                        "number 4" +
                                        NewLineText + "Display may not be correct.");
}

TEST(CountDrawingElements, CountsPrimitivesOfPlacedSymbolsAndLinesButNotTheTemplate) {
    ResetProgramState();
    SymbolLibrary.ReDim(0, 1);
    // Slot 3 stays empty and ends the count, so this symbol is worth 2 primitives although slot 4
    // is filled.
    for (int k : {1, 2, 4}) SymbolLibrary(1).Lines(k).Flag = -1;
    SymbolLibrary(1).Lines(1).Type = 7;
    SymbolLibrary(1).Lines(2).Type = 8;
    SymbolLibrary(1).Lines(4).Type = 7;  // after an empty slot: not counted
    SymbolPlacements.ReDim(0, 3);
    SymbolPlacements(1).Type = 1;
    SymbolPlacements(2).Type = 1;
    SymbolPlacements(2).Purpose = kSymbolTemplatePurpose;
    SymbolPlacements(3).Type = 1;
    SymbolPlacements(3).Group = 2;
    LineItems.ReDim(0, 2);
    LineItems(2).Flag = -1;
    EXPECT_EQ(CountDrawingElements(0, -1), 2 + 2 + 1);
    // Only placement 3 is in group 2, and it brings its 2 primitives.
    EXPECT_EQ(CountDrawingElements(0, 2), 2);
    EXPECT_EQ(CountDrawingElements(1, -1), 0);
}

TEST(CountDrawingElements, PlacedSymbolsCountUpTo300ThenEveryLineOnTop) {
    ResetProgramState();
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(0) = SymbolDefinition{};
    // Entry 0 gets 5 slots, a number that shows up in the totals when a type beyond the library is
    // counted as entry 0.
    for (int k = 1; k <= 5; ++k) SymbolLibrary(0).Lines(k).Flag = -1;
    for (int k = 1; k <= 200; ++k) SymbolLibrary(1).Lines(k).Flag = -1;
    SymbolPlacements.ReDim(0, 0);
    LineItems.ReDim(0, 0);
    auto place = [](int16_t page, int32_t type, int32_t group) {
        SymbolPlacement& s = SymbolPlacements(SymbolPlacements.Grow());
        s.Page = page;
        s.Type = type;
        s.Group = group;
    };
    auto lines = [](int16_t page, int32_t group, int n) {
        for (int i = 0; i < n; ++i) {
            LineItem& line = LineItems(LineItems.Grow());
            line.Page = page;
            line.Group = group;
        }
    };
    // drawing 1: two symbols of 200 slots and 10 lines
    place(1, 1, 0);
    place(1, 1, 0);
    lines(1, 0, 10);
    // drawing 2: symbols in groups 1 and 2, one beyond the library (it counts as entry 0)
    place(2, 1, 1);
    place(2, 1, 2);
    place(2, 99, 2);
    lines(2, 1, 10);
    lines(2, 2, 1);
    // Symbols are capped before lines are added. Drawing 1: 200 + 200 is cut to 300, plus 10 lines
    // is 310. Drawing 2: 405 is cut to 300, plus 11 is 311, and -5 selects all groups just as -1
    // does. Group 1 gives 200 + 10, group 2 gives 200 + 5 + 1. Drawing 3 is empty.
    struct Case {
        int16_t drawing;
        int32_t group;
        int32_t count;
    } cases[] = {
        {1, -1, 310}, {2, -1, 311}, {2, -5, 311}, {2, 1, 210}, {2, 2, 206}, {3, -1, 0},
    };
    for (const Case& c : cases)
        EXPECT_EQ(CountDrawingElements(c.drawing, c.group), c.count)
            << "drawing " << c.drawing << " group " << c.group;
}

}  // namespace

}  // namespace redrawtest
