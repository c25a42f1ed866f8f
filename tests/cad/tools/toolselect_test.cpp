/*
 * Checks the tables and rules that turn a tool code into its tool bar button and default layer, a
 * menu or tree index into a draw tool, and a button number into whether a tool change releases it.
 * Expected values are written out as plain numbers, so renumbering a tool fails here. Only the
 * layer test touches program state.
 */
#include "cad/tools/toolselect.h"

#include <gtest/gtest.h>

#include "model/sheets_layers.h"
#include "shell/programstate.h"

namespace {

TEST(ToolSelect, ButtonsOfDrawAndEditTools) {
    // Indexed by tool code. The buttons don't simply count up: tool 12 has button 38 and tool 13
    // has 37, and tool 16 has none, shown as 0.
    const int16_t drawButtons[17] = {24, 25, 26, 27, 28, 29, 31, 32, 33,
                                     34, 35, 36, 38, 37, 39, 40, 0};
    for (int16_t tool = 0; tool <= 16; ++tool)
        EXPECT_EQ(DrawToolButton(tool), drawButtons[tool]) << "draw tool " << tool;
    EXPECT_EQ(DrawToolButton(17), 0);
    EXPECT_EQ(DrawToolButton(-1), 0);
    const std::pair<int16_t, int16_t> editButtons[] = {{1, 8},  {2, 9}, {3, 14}, {4, 11}, {5, 10},
                                                       {8, 13}, {9, 7}, {6, 0},  {12, 0}, {-1, 0}};
    for (const auto& [tool, button] : editButtons)
        EXPECT_EQ(EditToolButton(tool), button) << "edit tool " << tool;
}

TEST(ToolSelect, IndexesOfTheDrawCommand) {
    struct Case {
        int16_t index;
        bool ignored, fromTree;
        int16_t tool;
    } cases[] = {
        {0, false, false, 0},     {7, false, false, 7},   {1, true, false, 0},
        {10001, false, false, 1}, {-1, true, true, 0},    {-1000, false, true, 0},
        {-12, false, true, 12},   {16, false, false, 16}, {17, true, false, 0},
    };
    for (const Case& c : cases) {
        const DrawToolRequest r = DecodeDrawToolIndex(c.index);
        EXPECT_EQ(r.ignored, c.ignored) << c.index;
        EXPECT_EQ(r.fromTree, c.fromTree) << c.index;
        // The tool given in an ignored row, such as index 17, is only a filler and isn't compared.
        if (!c.ignored) {
            EXPECT_EQ(r.tool, c.tool) << c.index;
        }
    }
}

TEST(ToolSelect, DefaultLayersOfTools) {
    ResetProgramState();
    DefaultLayerInst = 6;
    DefaultLayerPipe = 2;
    DefaultLayerDistro = 4;
    DefaultLayerLegend = 0;
    DefaultLayerGrip = -3;
    EXPECT_EQ(DrawToolLayer(0), 6);
    EXPECT_EQ(DrawToolLayer(1), 2);
    EXPECT_EQ(DrawToolLayer(2), 4);
    // Tools 2 and 3 share DefaultLayerDistro, hence 4 for both.
    EXPECT_EQ(DrawToolLayer(3), 4);
    EXPECT_EQ(DrawToolLayer(15), 0) << "0 keeps the current layer";
    EXPECT_EQ(DrawToolLayer(16), 0) << "a negative default keeps it too";
    EXPECT_EQ(DrawToolLayer(7), 0);
    ResetProgramState();
}

TEST(ToolSelect, ButtonsReleasedOnAToolChange) {
    for (int16_t b : {7, 14, 24, 32, 40}) EXPECT_TRUE(ReleasedOnToolChange(b)) << b;
    for (int16_t b : {1, 6, 15, 23, 41}) EXPECT_FALSE(ReleasedOnToolChange(b)) << b;
}

}  // namespace
