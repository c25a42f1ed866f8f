// The placed symbol window and the symbol text window without their widgets: filling, the text
// and accessory switches, OK in both unit systems, Reset Text, Rescale, Explode, and the text
// scopes.
#include "attributes/symbolattr.h"

#include <gtest/gtest.h>

#include <string>

#include "attributes/symboltextattr.h"
#include "libraries/symbolexplode.h"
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

// Builds a library symbol whose ten texts are the label followed by the slot number, so a text
// such as "m3" tells which symbol and slot it came from. The line and the circle give Rescale and
// Explode both coordinates and a radius to work on.
SymbolDefinition Symbol(const std::string& name, const std::string& label) {
    SymbolDefinition s;
    s.Name = name;
    s.MaxX = 10;
    s.MaxY = 4;
    SymbolPrimitive& line = s.Lines(1);
    line.Flag = -1;
    line.Type = kSymbolLine;
    line.StartX = 1;
    line.EndX = 2;
    SymbolPrimitive& circle = s.Lines(2);
    circle.Flag = -1;
    circle.Type = kSymbolCircle;
    circle.StartX = 1;
    circle.StartY = 1;
    circle.Radius = 0.5f;
    for (int k = 1; k <= 10; ++k) {
        s.Texts(k).String = label + std::to_string(k);
        s.Texts(k).FontStyle = "Arial";
        s.Texts(k).FontSize = 8;
        s.Texts(k).X = static_cast<float>(k);
        // Flag -1 hides a text: the window shows its box as 0. Here the even slots are hidden,
        // while on the placed symbol only slot 4 is, so a test can tell which of the two filled
        // the boxes.
        s.Texts(k).Flag = k % 2 == 0 ? -1 : 0;
    }
    return s;
}

class SymbolAttrTest : public ::testing::Test {
  protected:
    // Puts one placement of library symbol 1 on drawing 1. TextScopes also calls this by hand
    // between its cases, so it has to rebuild every table those cases change.
    void SetUp() override {
        ResetProgramState();
        InitAccessoryTable();
        UnitsPerFoot = 12;
        CurrentDrawing = 1;
        DrawingSheets.ReDim(0, 20);
        DrawingSheets(1).MeasX = 24;
        DrawingSheets(1).MeasY = 12;
        Layers.ReDim(0, 250);
        Layers(1).Color = 0x00AA00;
        SymbolLibrary.ReDim(0, 2);
        // The names are not in alphabetical order, so a place in the sorted list differs from a
        // library index: Alpha is first in the list but has index 1.
        SymbolLibrary(0) = Symbol("Zeta", "z");
        SymbolLibrary(1) = Symbol("Alpha", "a");
        SymbolLibrary(2) = Symbol("Mid", "m");
        SymbolPlacements.ReDim(1);
        SymbolPlacement& p = SymbolPlacements(1);
        p.Page = 1;
        p.Layer = 1;
        p.Type = 1;
        p.TypeName = "Alpha";
        // Positions are stored in inches and include the drawing's MeasX. The window shows the
        // offset from it in feet: 37.3 / 12 = 3.108333.
        p.X = 24 + 37.3f;
        p.Y = 12 - 5.1f;
        // This has more decimals than the trim box shows ("3.3333"), so storing the box's text
        // again would alter the record.
        p.Trim = 3.33333f;
        p.Scale = 1.5f;
        p.Orientation = 30;
        p.ObjectColorBy = -1;
        // Both 1 and -1 count as shown and tick their boxes, so the tests can check that a stored
        // 1 is not turned into -1.
        p.DisplayAccy(3) = 1;
        p.DisplayAccy(7) = -1;
        for (int k = 1; k <= 10; ++k) {
            p.Texts(k).String = "placed" + std::to_string(k);
            p.Texts(k).Flag = k == 4 ? -1 : 0;
            p.Texts(k).FontSize = 10;
        }
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(SymbolAttrTest, FillsFromThePlacedSymbol) {
    const SymbolAttrForm f = LoadSymbolAttrForm(1);
    EXPECT_EQ(f.Names, (std::vector<std::string>{"Alpha", "Mid", "Zeta"}));
    EXPECT_EQ(f.Values.GraphicSelect, "Alpha");
    // Chosen is the index in SymbolLibrary, not the place in the sorted Names, where Alpha would
    // be 0.
    EXPECT_EQ(f.Chosen, 1);
    EXPECT_EQ(f.Values.ColorByOpt, 1) << "-1 selects by Symbol";
    EXPECT_EQ(f.Values.symScale, "150");
    EXPECT_EQ(f.Values.DisplayAttrCaption[3], "placed4") << "the placed symbol's texts";
    EXPECT_EQ(f.Values.DisplayAttr[3], 0);
    EXPECT_EQ(f.Working.Texts(4).Flag, -1) << "the working copy follows the boxes";
    // The form's arrays count from 0 and the record's from 1, so box 2 stands for accessory 3 and
    // box 6 for accessory 7.
    EXPECT_EQ(f.Values.AttrList[2], 1);
    EXPECT_EQ(f.Values.AttrList[6], 1);
    EXPECT_EQ(f.Values.AttrList[0], 0);
    // The form holds -1 although the placement stores 1, so OK must not copy this flag back while
    // its box is untouched.
    EXPECT_EQ(f.AccessoryFlags[2], -1);
    EXPECT_EQ(f.Values.GraphicTrim, "3.3333");
    EXPECT_EQ(f.Values.PosX, "3.108333");
    EXPECT_EQ(SymbolPreviewColour(f), -1);
}

// The boxes hold rounded text, so OK has to keep the stored number wherever the text was not
// edited. Otherwise opening the window and pressing OK would shift the trim and the position
// slightly.
TEST_F(SymbolAttrTest, OkWithoutEditsChangesNothingInEitherUnitSystem) {
    for (int16_t system : {1, 2}) {
        MeasureSystem = system;
        const SymbolPlacement before = SymbolPlacements(1);
        SymbolAttrForm f = LoadSymbolAttrForm(1);
        ASSERT_EQ(ApplySymbolAttrForm(f), "");
        EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys);
        EXPECT_TRUE(SymbolPlacements(1) == before);
    }
}

TEST_F(SymbolAttrTest, OkWritesTheEditedFields) {
    struct Case {
        int16_t system;
        const char* trim;
        float storedTrim;
        const char* posX;
        float x;
    };
    // Trim is stored in feet and X in inches. In system 2 the boxes are in metres: 3 * 3.28083 =
    // 9.84249 feet, and 1 metre is 39.369957 inches, added to the MeasX of 24. In system 1, "2"
    // feet gives 24 + 24 = 48.
    const Case cases[] = {{1, "2.5", 2.5f, "2", 48.0f}, {2, "3", 9.84249f, "1", 24 + 39.369957f}};
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        // The second case loads what the first one wrote, as SetUp does not run between them.
        SymbolAttrForm f = LoadSymbolAttrForm(1);
        f.Values.GraphicTrim = c.trim;
        f.Values.PosX = c.posX;
        f.Values.symScale = "5";
        f.Values.Rotate = "400";
        f.Values.DisplayAttr[0] = 0;
        f.Values.LabelText = "Label";
        f.Values.AttrList[6] = 0;
        f.Values.ColorByOpt = 0;
        ASSERT_EQ(ApplySymbolAttrForm(f), "");
        const SymbolPlacement& p = SymbolPlacements(1);
        EXPECT_NEAR(p.Trim, c.storedTrim, 1e-4);
        EXPECT_NEAR(p.X, c.x, 1e-3);
        // "5" percent would be 0.05, but the scale is held to at least 0.1.
        EXPECT_FLOAT_EQ(p.Scale, 0.1f);
        // An angle above 360 is stored as typed, not wrapped round.
        EXPECT_EQ(p.Orientation, 400);
        EXPECT_EQ(p.Texts(1).Flag, -1);
        // The label box is the symbol's tenth text.
        EXPECT_EQ(p.Texts(10).String, "Label");
        EXPECT_EQ(p.DisplayAccy(7), 0);
        EXPECT_EQ(p.DisplayAccy(3), 1) << "an untouched flag keeps its value";
        EXPECT_EQ(p.ObjectColorBy, 0);
    }
    // The upper limit is ten times: 2500 percent would be 25.
    EXPECT_FLOAT_EQ(SymbolScaleFactor("2500"), 10.0f);
}

TEST_F(SymbolAttrTest, ABoxThatIsNoNumberChangesNothing) {
    const SymbolPlacement before = SymbolPlacements(1);
    // An empty box and a lone minus sign are no numbers. 99999 is one, yet it is refused as a
    // rotation, while the 400 of the test above is taken.
    const std::pair<const char*, const char*> boxes[] = {
        {"trim", ""}, {"x", "-"}, {"rotate", "99999"}};
    for (const auto& [box, text] : boxes) {
        SymbolAttrForm f = LoadSymbolAttrForm(1);
        // This valid edit goes with each bad box, so a write made before the refusal would show up
        // in the record.
        f.Values.LabelText = "changed";
        if (std::string(box) == "trim") f.Values.GraphicTrim = text;
        if (std::string(box) == "x") f.Values.PosX = text;
        if (std::string(box) == "rotate") f.Values.Rotate = text;
        EXPECT_NE(ApplySymbolAttrForm(f), "") << box;
        EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys);
    }
}

TEST_F(SymbolAttrTest, ChoosingAnotherSymbolResetTextAndExplode) {
    SymbolAttrForm f = LoadSymbolAttrForm(1);
    f.Values.GraphicSelect = "Mid";
    // Setting GraphicSelect alone changes only the name; this call brings Chosen, the captions and
    // the checks into line with it.
    SymbolGraphicChosen(f);
    EXPECT_EQ(f.Chosen, 2);
    EXPECT_EQ(f.Values.DisplayAttrCaption[0], "m1");
    EXPECT_EQ(f.Values.DisplayAttr[1], 0) << "checks from the library symbol";
    // Reset Text writes to the placed symbol at once, without waiting for OK.
    SymbolAttrResetText(f);
    EXPECT_EQ(SymbolPlacements(1).Texts(3).String, "m3") << "the texts of the chosen symbol";
    EXPECT_FLOAT_EQ(SymbolPlacements(1).Texts(3).X, 3);

    // Rescale multiplies the coordinates and radii of the working copy: the circle's StartX goes
    // from 1 to 2 and its radius from 0.5 to 1.
    SymbolAttrRescale(f, 2);
    EXPECT_FLOAT_EQ(f.Working.Lines(2).StartX, 2);
    EXPECT_FLOAT_EQ(f.Working.Lines(2).Radius, 1);
    EXPECT_FLOAT_EQ(f.Working.MaxX, 10) << "the extents stay";
    EXPECT_FLOAT_EQ(SymbolLibrary(2).Lines(2).Radius, 0.5f) << "the library keeps its symbol";

    LineItems.ReDim(0);
    f.Values.AttrList = {};
    SymbolAttrExplode(f);
    // The exploded placement stays in its table, marked with flag -1.
    EXPECT_EQ(SymbolPlacements(1).Flag, -1);
    ASSERT_GE(LineItems.UBound(), 2);
    // The radius is 0.5 * 2 = 1; the scale of 1.5 that SetUp stored does not enter into it.
    EXPECT_FLOAT_EQ(LineItems(2).Radius, 1) << "the rescaled working copy is exploded";
}

// AttrOption 1 spreads the change over all ten texts of the placed symbol, and SymOption 1 carries
// it to the same slot of the library symbols. The three change options choose text, font and
// visibility.
TEST_F(SymbolAttrTest, TextScopes) {
    struct Case {
        int16_t attr, sym, text, font, visible;
        int16_t slot3Flag;    // after the change
        bool allSlotsText;    // all ten slots take the text
        bool libraryTouched;  // library slot 3 takes the text or font
        bool fontWritten;
    };
    const Case cases[] = {
        {0, 0, 1, 0, 0, -1, false, false, false},  // text only: the visibility shown applies too
        {0, 0, 0, 1, 1, 0, false, false, true},
        {1, 0, 1, 0, 1, 0, true, false, false},
        {0, 1, 1, 1, 1, 0, false, true, true},
        {0, 0, 0, 0, 0, 0, false, false, false},  // nothing to change: nothing changes
    };
    for (const Case& c : cases) {
        SetUp();
        // Opens the window on slot 3 of placement 1, the slot whose heading is "Channel".
        SymbolTextAttrForm f = LoadSymbolTextAttrForm(SymbolPlacements(1).Texts, 1, 3);
        EXPECT_EQ(f.Heading, "Text Attributes: Channel");
        f.Values.TextItemContents = "new";
        f.Values.TextItemFontStyle = "Courier New";
        f.Values.TextItemFontSize = "";  // an empty size box keeps the size
        f.Values.AttrOption = c.attr;
        f.Values.SymOption = c.sym;
        f.Values.changeOption = {c.text, c.font, c.visible};
        ScriptedUi ui;
        // Only the all-symbols scope asks for confirmation, so an answer is queued for that case
        // alone.
        if (c.sym) ui.AnswerMessageBox(vbYes);
        ASSERT_EQ(ApplySymbolTextAttributeForm(f), 0);
        const SymbolPlacement& p = SymbolPlacements(1);
        EXPECT_EQ(p.Texts(3).String, c.text ? "new" : "placed3");
        EXPECT_EQ(p.Texts(3).Flag, c.slot3Flag);
        EXPECT_EQ(p.Texts(5).String, c.allSlotsText ? "new" : "placed5");
        EXPECT_EQ(p.Texts(3).FontStyle, c.fontWritten ? "Courier New" : "");
        EXPECT_FLOAT_EQ(p.Texts(3).FontSize, 10);
        // Library symbol 0 is not the one placed here, which is symbol 1, so a change in it proves
        // that the scope reaches beyond the placed symbol's own definition.
        EXPECT_EQ(SymbolLibrary(0).Texts(3).String, c.libraryTouched ? "new" : "z3");
        EXPECT_EQ(SymbolLibrary(0).Texts(4).String, "z4");
    }
}

TEST_F(SymbolAttrTest, AllSymbolsDeclinedChangesNothing) {
    SymbolTextAttrForm f = LoadSymbolTextAttrForm(SymbolPlacements(1).Texts, 1, 2);
    f.Values.TextItemContents = "new";
    f.Values.SymOption = 1;
    const SymbolPlacement before = SymbolPlacements(1);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    // -1 reports that the user declined; 0 is returned when the change went through, even if there
    // was nothing to change.
    EXPECT_EQ(ApplySymbolTextAttributeForm(f), -1);
    EXPECT_EQ(ui.Prompts().at(0).text,
              "You have selected to change the text attributes of all graphic symbols.\n\rPress "
              "Yes to change all "
              "graphic symbols text attributes.");
    // The question is about all symbols, but a No also holds back the change to the placed symbol
    // itself.
    EXPECT_RECORD_EQ(SymbolPlacements(1), before, kSymbolPlacementKeys);
    EXPECT_EQ(SymbolLibrary(1).Texts(2).String, "a2");
}

}  // namespace
