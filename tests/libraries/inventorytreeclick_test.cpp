// A click on a node of the inventory tree: the tool it chooses, the placing default it sets,
// the library window it opens and its result.
#include "libraries/inventorytreeclick.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "cad/tools/toolselect.h"
#include "libraries/inventorytree.h"
#include "model/currentstate.h"
#include "shell/programstate.h"
#include "testing/inventorytree_testing.h"

namespace {

class InventoryTreeClickTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        inventorytest::SmallDesign();
        // The window's commands, written down in the order they come.
        commands.ChooseTool = [this](int16_t code) {
            log += "tool " + std::to_string(code) + ";";
            const DrawToolRequest request = DecodeDrawToolIndex(code);
            // An ignored code leaves the tool alone, but it is already in the log, so the test
            // still sees that the click asked for it.
            if (request.ignored) return;
            // The grip tool runs as the position tool: code -16 ends with DrawTool 1. Clearing
            // EditTool ends a move or other edit in progress.
            DrawTool = request.tool == kDrawGrip ? int16_t{kDrawPosition} : request.tool;
            EditTool = 0;
        };
        commands.OpenFixtureLibrary = [this] { log += "fixture library;"; };
        commands.OpenGripLibrary = [this] { log += "grip library;"; };
        commands.OpenDistroLibrary = [this] { log += "distro library;"; };
        commands.OpenCableLibrary = [this] { log += "cable library;"; };
        commands.CheckPositionKind = [this](int16_t kind) {
            // The kind is logged and not stored, so the CurrentPositionType expected by the
            // rigging case must come from the click itself.
            log += "check " + std::to_string(kind) + ";";
        };
        commands.FillPropertyGrid = [this] { log += "grid;"; };
    }
    void TearDown() override { ResetProgramState(); }

    InventoryClickCommands commands;
    std::string log;
};

TEST_F(InventoryTreeClickTest, NodesSetThePlacingDefaultsOfTheirTool) {
    struct Case {
        const char* name;
        int16_t mode;  // the tree filled
        // The state before the click. A drawing of 0 is the symbol editor, where a symbol click
        // returns its number instead of -1.
        int16_t drawTool, editTool, drawing;
        const char* key;
        const char* tag;
        int32_t result;
        const char* log;
        std::function<void()> check;
    };
    const char* add = "Add to Inventory";
    const char* addTag = "Add2Inventory";
    const Case cases[] = {
        {"category node", 0, 0, 0, 1, "PAR", "", -1, "", [] { EXPECT_EQ(CurrentFixtureType, 9); }},
        {"size node", 0, 0, 0, 1, "ELLIPSOIDAL26deg", "", -1, "", [] {}},
        {"heading node", 1, 1, 0, 1, "Grip", "", -1, "", [] {}},
        {"fixture while moving", 0, 3, 2, 1, "3I", "Spot 50", -1, "tool -1000;grid;",
         [] {
             // Tool code -1000 has led to tool 0, and key 3I is entry 3 of the sorted list, which
             // is row 1.
             EXPECT_EQ(DrawTool, 0);
             EXPECT_EQ(CurrentFixtureType, 1);
             EXPECT_EQ(CurrentAccessory, "");
         }},
        {"fixture, tool in place", 0, 0, 0, 1, "1I", "Alpha 2", -1, "grid;",
         [] { EXPECT_EQ(CurrentFixtureType, 3); }},
        {"fixture add node", 0, 0, 0, 1, add, addTag, -9999, "fixture library;",
         [] { EXPECT_EQ(CurrentFixtureType, 9); }},
        {"rigging kind", 1, 1, 0, 1, "3R", "", -1, "check 3;grid;",
         [] { EXPECT_EQ(CurrentPositionType, 3); }},
        {"grip", 1, 1, 0, 1, "1G", "", -1, "grid;",
         [] {
             // 1G is entry 1 of the grip list, which is row 4. Grips set position type 7, mounting
             // hardware 8, stands 9 and dollies 10.
             EXPECT_EQ(CurrentGripType, 4);
             EXPECT_EQ(CurrentPositionType, 7);
         }},
        {"stand", 1, 1, 0, 1, "2S", "", -1, "grid;",
         [] {
             EXPECT_EQ(CurrentStandType, 1);
             EXPECT_EQ(CurrentPositionType, 9);
         }},
        {"mounting", 1, 1, 0, 1, "1M", "", -1, "grid;",
         [] {
             EXPECT_EQ(CurrentMountType, 1);
             EXPECT_EQ(CurrentPositionType, 8);
         }},
        {"dolly", 1, 1, 0, 1, "1D", "", -1, "grid;",
         [] {
             EXPECT_EQ(CurrentDollyType, 1);
             EXPECT_EQ(CurrentPositionType, 10);
         }},
        {"grip number past the list", 1, 1, 0, 1, "9G", "", -1, "grid;",
         [] {
             // Entry 9 does not exist, so the grip type keeps its starting value of 5, while the
             // position type is set all the same.
             EXPECT_EQ(CurrentGripType, 5);
             EXPECT_EQ(CurrentPositionType, 7);
         }},
        {"grip tree from the grip tool", 16, 3, 0, 1, "2G", "", -1, "tool -16;grid;",
         [] {
             EXPECT_EQ(DrawTool, 1);
             EXPECT_EQ(CurrentGripType, 1);
         }},
        {"rigging add node", 1, 1, 0, 1, add, addTag, -1, "grip library;", [] {}},
        // Tool 1 from the tree changes nothing: the click acts by the instrument tool, on
        // entry 3 of the last fixture list (Spot 50, row 1).
        {"rigging tree, instrument tool", 1, 0, 0, 1, "3R", "", -1, "tool -1;grid;",
         [] {
             // Still the starting value: the 3 of the rigging node did not reach the position
             // type.
             EXPECT_EQ(CurrentPositionType, 1);
             EXPECT_EQ(CurrentFixtureType, 1);
             EXPECT_EQ(CurrentAccessory, "");
         }},
        {"distribution box", 2, 2, 0, 1, "3I", "", -1, "grid;",
         [] {
             EXPECT_EQ(CurrentDistroType, 3);
             EXPECT_EQ(CurrentDistroLabel, "Dimmer Rack");
         }},
        {"distribution add node", 2, 2, 0, 1, add, addTag, -1, "distro library;", [] {}},
        {"cable", 3, 3, 0, 1, "3C", "", -1, "grid;", [] { EXPECT_EQ(CurrentCableType, 3); }},
        {"cable add node", 3, 3, 0, 1, add, addTag, -1, "cable library;", [] {}},
        {"symbol on a drawing", 12, 12, 0, 1, "4[", "", -1, "grid;",
         [] { EXPECT_EQ(CurrentLibrarySymbol, 4); }},
        {"symbol in the symbol editor", 12, 12, 0, 0, "0[", "", 0, "grid;",
         [] { EXPECT_EQ(CurrentLibrarySymbol, 0); }},
        // A view tool (zoom, pan) keeps its place: no tool is chosen.
        {"view tool running", 0, 3, -2, 1, "3C", "", -1, "grid;",
         [] { EXPECT_EQ(CurrentCableType, 3); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        InventoryTree tree;
        // The second fill does not replace the fixture list, so a click handled by the instrument
        // tool can still find its entry in it.
        FillInventoryTree(tree, 0);  // the fixture list of every case
        FillInventoryTree(tree, c.mode);
        DrawTool = c.drawTool;
        EditTool = c.editTool;
        CurrentDrawing = c.drawing;
        // No row has the number 9, so a click that leaves the fixture type alone can be told from
        // one that sets it.
        CurrentFixtureType = 9;
        CurrentPositionType = 1;
        CurrentGripType = 5;
        CurrentAccessory = "AB";
        CurrentLibrarySymbol = -1;
        // The log belongs to the whole test, so without this the calls of earlier cases would be
        // compared as well.
        log.clear();
        EXPECT_EQ(OnInventoryTreeNodeClick(c.key, c.tag, commands), c.result);
        EXPECT_EQ(log, c.log);
        c.check();
    }
}

TEST_F(InventoryTreeClickTest, GripNameGoneFromTheInventoryGivesNoType) {
    InventoryTree tree;
    FillInventoryTree(tree, 1);
    // The list keeps the name it was built with, and the click looks for that name in GripTypes.
    // After the renaming there is no match.
    GripTypes(4).Name = "12x12 renamed";  // entry 1G was built from row 4
    DrawTool = 1;
    EditTool = 0;
    // Starts at a valid row so that the 0 below must have been written by the click. A name not
    // found clears the type, unlike an entry number past the list, which leaves it.
    CurrentGripType = 4;
    OnInventoryTreeNodeClick("1G", "", commands);
    EXPECT_EQ(CurrentGripType, 0);
    EXPECT_EQ(CurrentPositionType, 7);
}

}  // namespace
