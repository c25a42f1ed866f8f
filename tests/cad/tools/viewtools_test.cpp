/*
 * Checks how a view tool interrupts the running edit tool and later gives way to it. StartViewTool
 * puts the running tool in SavedEditTool and the prompt in PromptText, and ApplyViewTool hands the
 * saved tool back to EditTool after the click.
 */
#include "cad/tools/viewtools.h"

#include <gtest/gtest.h>

#include "cad/tools/clicktools.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "shell/programstate.h"

namespace {

TEST(ViewTools, StartingKeepsTheRunningToolOnlyWhenNoViewToolRuns) {
    ResetProgramState();
    EditTool = 3;
    ToolStep = 2;
    StartViewTool(kViewToolZoomCentre, "Select item");
    EXPECT_EQ(EditTool, kViewToolZoomCentre);
    EXPECT_EQ(SavedEditTool, 3);
    EXPECT_EQ(PromptText, "Select item");
    EXPECT_EQ(ToolStep, 2);

    // The pan chosen while the zoom centre runs keeps what the zoom kept.
    StartViewTool(kViewToolPan, "Select center point of Zoom window");
    // Saving again here would store the zoom centre as the tool to return to, and the edit tool 3
    // would be lost.
    EXPECT_EQ(EditTool, kViewToolPan);
    EXPECT_EQ(SavedEditTool, 3);
    EXPECT_EQ(PromptText, "Select item");
    EXPECT_EQ(ToolStep, 0);
}

TEST(ViewTools, EdgesOfTheToolsThatAreKept) {
    struct Case {
        int16_t running;
        bool kept;
    } cases[] = {{0, true}, {18, true}, {19, false}, {-4, false}};
    for (const Case& c : cases) {
        ResetProgramState();
        // 7 is a marker: it survives only if StartViewTool leaves the saved tool alone, as for 19
        // and -4.
        SavedEditTool = 7;
        EditTool = c.running;
        StartViewTool(kViewToolPan, "before");
        EXPECT_EQ(SavedEditTool, c.kept ? c.running : 7) << c.running;
        EXPECT_EQ(PromptText, c.kept ? "before" : "") << c.running;
    }
}

TEST(ViewTools, AClickHandsBackOnlyWhileAViewToolRuns) {
    ResetProgramState();
    // Makes row 1 exist, so that CurrentDrawing points at a real sheet when the click is applied.
    DrawingSheets.ReDim(0, 1);
    CurrentDrawing = 1;
    EditTool = 5;
    EXPECT_EQ(ApplyViewTool(EditTool, 10, 20), 0);
    EXPECT_EQ(EditTool, 5) << "no view tool runs: nothing is handed back";
    StartViewTool(kViewToolPan, "Copy");
    ToolStep = 4;
    EXPECT_EQ(ApplyViewTool(EditTool, 10, 20), 0);
    EXPECT_EQ(EditTool, 5);
    EXPECT_EQ(ToolStep, 4) << "the pan keeps the running step";
}

}  // namespace
