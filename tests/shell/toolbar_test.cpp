/*
 * Checks which tool bar buttons each window shows, and what a click on a button leads to, without
 * a real tool bar. A recording view starts with the buttons visible, enabled and unpressed; the
 * tests pass it to the functions that set up a window's buttons, then compare its flags with
 * expected keys. A hand-written table gives the expected content of the visibility matrix
 * independently of the code that fills it. The fixture resets the program state and fills the
 * matrix before each test, and tests that need another mode set it themselves before applying a
 * window.
 */
#include "shell/toolbar.h"

#include <gtest/gtest.h>

#include <map>
#include <set>

#include "model/programvalues.h"
#include "shell/programstate.h"

namespace {

// A tool bar that remembers what was set on each button.
class RecordingToolbar : public ToolbarView {
  public:
    // One slot per button, in the order of ToolbarButtons(), so a position here matches a position
    // in that table. Starting with everything visible and enabled means a test passes only if the
    // code under test really hides and disables buttons.
    RecordingToolbar() {
        for (const ToolbarButtonSpec& spec : ToolbarButtons()) {
            keys.push_back(spec.key);
            visible.push_back(true);
            enabled.push_back(true);
            pressed.push_back(false);
        }
    }
    int ButtonCount() const override { return static_cast<int>(keys.size()); }
    // Button numbers in this interface count from 1 while the vectors count from 0, so button 50
    // is at position 49. The at() calls here and in the setters throw std::out_of_range for 0 or
    // for a number past the end, so a wrong index fails the test instead of touching other memory.
    std::string ButtonKey(int index) const override { return keys.at(index - 1); }
    void SetButtonVisible(int index, bool on) override { visible.at(index - 1) = on; }
    void SetButtonEnabled(int index, bool on) override { enabled.at(index - 1) = on; }
    void SetButtonPressed(int index, bool on) override { pressed.at(index - 1) = on; }
    void SetButtonSize(int32_t h, int32_t w) override { size = {h, w}; }

    // Keys come back in tool bar order, so comparing the result with a list checks the order as
    // well as the choice of buttons.
    std::vector<std::string> VisibleKeys() const {
        std::vector<std::string> shown;
        for (size_t i = 0; i < keys.size(); ++i)
            if (visible[i]) shown.push_back(keys[i]);
        return shown;
    }

    std::vector<std::string> keys;
    std::vector<bool> visible, enabled, pressed;
    // Starts at zero so that a later 300 by 300 proves SetButtonSize was called.
    std::pair<int32_t, int32_t> size{0, 0};
};

class ToolbarTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitToolbarMatrix();
    }
};

// The windows that show each button, as letters: M main frame, D drawing
// window, E electrics, P photometrics, T TV/film, Q cue editor, C cloud.
const std::map<std::string, std::string>& ShownIn() {
    // A key missing from this table stands for a button that no window shows, such as Paste or
    // Separator2. Spelling and case must match the button keys exactly: separator10 has a small s.
    // A key that matches no button would go unnoticed in the matrix test, since that test looks up
    // the buttons' keys and not the other way round.
    static const std::map<std::string, std::string> table = {
        {"New", "MDEPTQC"},     {"Open", "D"},
        {"Save", "DQ"},         {"Separator1", "D"},
        {"Select", "D"},        {"Cut", "D"},
        {"Move", "D"},          {"Copy", "D"},
        {"Stretch", "D"},       {"Rotate", "D"},
        {"Properties", "D"},    {"Separator3", "D"},
        {"AddInstrument", "D"}, {"AddPipe", "D"},
        {"AddCircuit", "D"},    {"MakeConnection", "D"},
        {"ShowLightBeam", "D"}, {"FocusInstrument", "D"},
        {"Separator6", "D"},    {"DrawText", "D"},
        {"DrawLine", "D"},      {"DrawRectangle", "D"},
        {"DrawCircle", "D"},    {"DrawEllipse", "D"},
        {"DrawArc", "D"},       {"DrawRuler", "D"},
        {"DrawGraphic", "D"},   {"DrawImage", "D"},
        {"DrawLegend", "D"},    {"Separator8", "D"},
        {"ViewPlan", "D"},      {"ViewSection", "D"},
        {"ViewFront", "D"},     {"View3D", "D"},
        {"Separator9", "D"},    {"Camera", "D"},
        {"separator10", "D"},   {"Layers", "D"},
        {"DataEditor", "D"},    {"CueEditor", "D"},
        {"Reports", "D"},       {"SymbolEditor", "D"},
        {"QuikSymbol", "D"},    {"Separator11", "D"},
        {"SavedViews", "D"},    {"Separator12", "MDEPTQC"},
        {"Cloud", "MDEPTQC"},   {"Drawing", "MEPTQC"},
    };
    return table;
}

TEST_F(ToolbarTest, MatrixMatchesTheWindowsThatShowEachButton) {
    // The matrix column that belongs to each letter of ShownIn().
    const std::map<char, int> columns = {{'M', 1}, {'D', 4},  {'E', 5}, {'P', 6},
                                         {'T', 7}, {'Q', 10}, {'C', 11}};
    for (int button = 1; button <= kToolbarButtonCount; ++button) {
        const std::string key = ToolbarButtons()[button - 1].key;
        auto it = ShownIn().find(key);
        const std::string letters = it == ShownIn().end() ? "" : it->second;
        for (auto [letter, column] : columns) {
            // The matrix holds -1 for shown and 0 for hidden. Save has the letters DQ, so -1 is
            // expected in columns 4 and 10 and 0 in columns 1, 5, 6, 7 and 11. A button without
            // letters must be 0 in all seven.
            const int16_t expected = letters.find(letter) != std::string::npos ? -1 : 0;
            EXPECT_EQ(ToolbarMatrix(column)(button), expected) << key << " in column " << letter;
        }
    }
    // Here button also takes the value 0, an element that belongs to no button, to show that these
    // columns are zero from end to end.
    for (int column : {0, 2, 3, 8, 9})
        for (int button = 0; button <= kToolbarButtonCount; ++button)
            EXPECT_EQ(ToolbarMatrix(column)(button), 0) << "unused column " << column;
}

TEST_F(ToolbarTest, ButtonsHaveTheirKeysImagesAndTexts) {
    // ToolbarButtonIndex gives a number counted from 1, and 0 for an unknown key. That is why the
    // lookups below subtract 1 before they index the table.
    ASSERT_EQ(ToolbarButtonIndex("New"), 1);
    EXPECT_EQ(ToolbarButtonIndex("ViewPlan"), 50);
    EXPECT_EQ(ToolbarButtonIndex("Drawing"), 71);
    EXPECT_EQ(ToolbarButtonIndex("drawing"), 0);  // keys compare exactly
    const auto& b = ToolbarButtons();
    EXPECT_STREQ(b[ToolbarButtonIndex("AddInstrument") - 1].image, "Fixture");
    EXPECT_STREQ(b[ToolbarButtonIndex("Properties") - 1].image, "Property");
    EXPECT_STREQ(b[ToolbarButtonIndex("ReRender") - 1].image, "Redraw");
    EXPECT_TRUE(b[ToolbarButtonIndex("Properties") - 1].pressed);
    EXPECT_TRUE(b[ToolbarButtonIndex("ViewPlan") - 1].pressed);
    std::set<std::string> keys;
    int separators = 0;
    for (const auto& spec : b) {
        // insert() reports false in second when the key is already in the set. Keys have to be
        // unique because buttons are looked up by key.
        EXPECT_TRUE(keys.insert(spec.key).second) << "duplicate key " << spec.key;
        if (spec.kind == ToolbarButtonKind::Separator) {
            ++separators;
            EXPECT_STREQ(spec.image, "") << spec.key;
        } else {
            EXPECT_STRNE(spec.image, "") << spec.key;
            // A button that is not a separator needs a tool tip from one of two sources: a nonzero
            // text id or a fixed text. The fixed text is read only when the id is 0.
            EXPECT_TRUE(spec.toolTipId != 0 || spec.fixedToolTip[0] != '\0') << spec.key;
        }
    }
    EXPECT_EQ(separators, 12);
}

TEST_F(ToolbarTest, EachWindowShowsItsOwnButtons) {
    struct Case {
        std::string window;
        std::vector<std::string> shown;
    };
    const std::vector<Case> cases = {
        {"frmCueEditor", {"New", "Save", "Separator12", "Cloud", "Drawing"}},
        {"frmCalcElectrics", {"New", "Separator12", "Cloud", "Drawing"}},
        {"frmCalcPhotometrics", {"New", "Separator12", "Cloud", "Drawing"}},
        {"frmTVFilmCalcs", {"New", "Separator12", "Cloud", "Drawing"}},
        {"frmCloudServices", {"New", "Separator12", "Cloud", "Drawing"}},
        {"frmMain", {"New", "Separator12", "Cloud", "Drawing"}},
        {"frmSomethingElse", {"New", "Separator12", "Cloud", "Drawing"}},
    };
    for (const Case& c : cases) {
        // A new recorder for each window, so flags left by the previous case cannot hide a button
        // that was not set.
        RecordingToolbar tb;
        ApplyToolbarForWindow(tb, c.window);
        EXPECT_EQ(tb.VisibleKeys(), c.shown) << c.window;
        EXPECT_EQ(tb.visible, tb.enabled) << "hidden buttons are disabled too, " << c.window;
        EXPECT_EQ(tb.size, std::make_pair(300, 300));
        // Position 49 is button 50, ViewPlan. Its table entry has pressed set, yet it must not end
        // up pressed in these windows.
        EXPECT_FALSE(tb.pressed[49]) << c.window;
    }
}

TEST_F(ToolbarTest, DrawingWindowShowsFortySevenButtonsAndPressesPlanView) {
    RecordingToolbar tb;
    ApplyToolbarForWindow(tb, "frmCAD");
    // ShownIn() has 48 entries and only Drawing lacks the letter D, which leaves 47.
    EXPECT_EQ(tb.VisibleKeys().size(), 47u);
    EXPECT_FALSE(tb.visible[ToolbarButtonIndex("Drawing") - 1]);
    EXPECT_FALSE(tb.visible[ToolbarButtonIndex("Paste") - 1]);
    EXPECT_FALSE(tb.visible[ToolbarButtonIndex("Separator2") - 1]);
    EXPECT_TRUE(tb.pressed[ToolbarButtonIndex("ViewPlan") - 1]);
    EXPECT_EQ(tb.visible, tb.enabled);
}

TEST_F(ToolbarTest, SymbolEditorModeHidesOnlyThePlotButtons) {
    RecordingToolbar tb;
    ApplyToolbarForWindow(tb, "frmCAD");
    // The value 0 hides the plot buttons and -1 shows them again. Of the 47 buttons the drawing
    // window shows, the 20 listed below stay.
    ShowCadToolbarButtons(tb, 0);
    const std::vector<std::string> keep = {"New",        "Save",        "Select",   "Cut",
                                           "Move",       "Copy",        "Stretch",  "Rotate",
                                           "Properties", "Separator6",  "DrawLine", "DrawRectangle",
                                           "DrawCircle", "DrawEllipse", "DrawArc",  "DrawGraphic",
                                           "Separator8", "separator10", "Layers",   "SymbolEditor"};
    EXPECT_EQ(tb.VisibleKeys(), keep);
    EXPECT_TRUE(tb.enabled[ToolbarButtonIndex("Open") - 1]) << "enabled is left alone";

    ShowCadToolbarButtons(tb, -1);
    EXPECT_TRUE(tb.visible[ToolbarButtonIndex("Separator2") - 1])
        << "shown although the column hides it";
    // The 47 buttons of the column plus Separator2. Showing the plot buttons works from its own
    // list and does not consult the column.
    EXPECT_EQ(tb.VisibleKeys().size(), 48u);
}

// A design opened for viewing: the drawing window's buttons are those that look at, print and
// open designs; the plot buttons shown again bring back none of the editing ones.
TEST_F(ToolbarTest, TheViewerOffersNoButtonThatChangesTheDesign) {
    // Has to be set before the window is applied, because the buttons are chosen at that moment.
    ViewerMode = -1;
    RecordingToolbar tb;
    ApplyToolbarForWindow(tb, "frmCAD");
    ShowCadToolbarButtons(tb, -1);
    for (const char* key : {"New", "Open", "ViewPlan", "ViewSection", "ViewFront", "Layers",
                            "Reports", "SavedViews"}) {
        EXPECT_TRUE(tb.visible[ToolbarButtonIndex(key) - 1]) << key;
        EXPECT_TRUE(tb.enabled[ToolbarButtonIndex(key) - 1]) << key;
    }
    for (const char* key : {"Save", "Select", "Move", "Rotate", "Properties", "Bold",
                            "AddInstrument", "AddPipe", "ShowLightBeam", "DrawText", "DrawLine",
                            "DrawLegend", "DataEditor", "SymbolEditor", "QuikSymbol"}) {
        EXPECT_FALSE(tb.visible[ToolbarButtonIndex(key) - 1]) << key;
        EXPECT_FALSE(tb.enabled[ToolbarButtonIndex(key) - 1]) << key;
    }
    ViewerMode = 0;
    // Uses the same recorder on purpose: applying the window again must bring back the buttons
    // that viewing had hidden.
    ApplyToolbarForWindow(tb, "frmCAD");
    EXPECT_EQ(tb.VisibleKeys().size(), 47u) << "the editor offers them all again";
}

TEST_F(ToolbarTest, ButtonClicksMapToWindowCommands) {
    using A = ToolbarActionKind;
    struct Case {
        std::string key, active;
        // Matters for New in frmCAD: with 0 the click goes to mnuEditNewGraphic_Click, with 2 to
        // mnuFileNew_Click. In frmCueEditor, New gives mnuFileNew_Click even with 0.
        int16_t drawing;
        ToolbarAction expected;
    };
    // The same command may go to different targets: mnuDrawTool_Click goes to the active window
    // when that is frmCAD, but to the drawing window when AddPipe is clicked from the cue editor.
    // Separators, unknown keys and Bold give Nothing.
    const std::vector<Case> cases = {
        {"New", "", 1, {A::FrameNewDesign, "", {}}},
        {"New", "frmCloudServices", 1, {A::FrameNewDesign, "", {}}},
        {"New", "frmCAD", 0, {A::DrawingWindowCommand, "mnuEditNewGraphic_Click", {}}},
        {"New", "frmCAD", 2, {A::ActiveWindowCommand, "mnuFileNew_Click", {}}},
        {"New", "frmCueEditor", 0, {A::ActiveWindowCommand, "mnuFileNew_Click", {}}},
        {"Save", "frmCueEditor", 1, {A::ActiveWindowCommand, "mnuFileSave_Click", {}}},
        {"Properties", "frmCAD", 1, {A::ActiveWindowCommand, "mnuEditProp_Click", {}}},
        {"Paste", "frmCAD", 1, {A::ActiveWindowCommand, "mnuEditPaste_Click", {}}},
        {"AddInstrument", "frmCAD", 1, {A::ActiveWindowCommand, "mnuDrawTool_Click", 0}},
        {"DrawLegend", "frmCAD", 1, {A::ActiveWindowCommand, "mnuDrawTool_Click", 15}},
        {"AddPipe", "frmCueEditor", 1, {A::DrawingWindowCommand, "mnuDrawTool_Click", 10001}},
        {"View3D", "frmCAD", 1, {A::DrawingWindowCommand, "mnuViewDisplayView_Click", 3}},
        {"RenderSlow", "frmCAD", 1, {A::DrawingWindowCommand, "mnuViewRenderingStyle_Click", 2}},
        {"DataEditor", "frmCAD", 1, {A::DrawingWindowCommand, "mnuEditPatch_Click", {}}},
        {"SymbolEditor",
         "frmCAD",
         1,
         {A::DrawingWindowCommand, "mnuLibraryGraphicEditor_Click", {}}},
        {"CueEditor", "frmCAD", 1, {A::ShowCueEditor, "", {}}},
        {"Reports", "frmCAD", 1, {A::ShowReports, "", {}}},
        {"SavedViews", "frmCAD", 1, {A::PopupSavedViews, "", {}}},
        {"Cloud", "", 1, {A::ShowCloud, "", {}}},
        {"Drawing", "frmCueEditor", 1, {A::ShowDrawing, "", {}}},
        {"Bold", "frmCAD", 1, {A::Nothing, "", {}}},
        {"Separator3", "frmCAD", 1, {A::Nothing, "", {}}},
        {"NoSuchKey", "frmCAD", 1, {A::Nothing, "", {}}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ToolbarButtonAction(c.key, c.active, c.drawing), c.expected)
            << c.key << " / " << c.active;
}

TEST_F(ToolbarTest, WindowNamesChooseTheirColumn) {
    EXPECT_EQ(ToolbarColumnForWindow("frmCAD"), 4);
    EXPECT_EQ(ToolbarColumnForWindow("frmTVFilmCalcs"), 7);
    // Names compare with case, and a name that is not recognised, the empty one included, falls
    // back to column 1, the main frame's.
    EXPECT_EQ(ToolbarColumnForWindow("frmcad"), 1);
    EXPECT_EQ(ToolbarColumnForWindow(""), 1);
}

}  // namespace
