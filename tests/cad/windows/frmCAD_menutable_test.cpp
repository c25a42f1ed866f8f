// The drawing window's menu commands run from its command table: each item reaches its own
// command (the tool it chooses), the Edit menu's design commands stay refused in viewer mode,
// and an item without a command still says so.
#include <string>

#include "model/currentstate.h"
#include "model/programvalues.h"
#include "testing/plot_clicks.h"
#include "testing/scripted_ui.h"

namespace {

// Runs menu commands by name through RunWindowCommand on a loaded plot and checks the global tool
// state or the message that results. ViewerMode is global too, so TearDown puts it back to 0
// before the base class cleans up, even when an ASSERT ends a test early.
class MenuTableTest : public plotclicks::PlotClicksTest {
  protected:
    void TearDown() override {
        ViewerMode = 0;
        plotclicks::PlotClicksTest::TearDown();
    }
};

TEST_F(MenuTableTest, EachItemChoosesItsTool) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    // In index, -1 means the command gets no index; in drawTool, -1 means DrawTool is not checked
    // for that row.
    const struct {
        const char* item;
        int16_t index;
        int16_t editTool, drawTool;
    } cases[] = {
        {"mnuEditCut", -1, kToolDelete, -1},
        {"mnuEditMove", -1, kToolMove, -1},
        {"mnuEditProp", -1, kToolAttributes, -1},
        {"mnuEditStretch", -1, kToolStretch, -1},
        {"mnuEditCopy", -1, kToolCopy, -1},
        {"mnuEditRotate", -1, kToolRotate, -1},
        {"mnuEditSelectGroup", -1, kToolSelectWindow, -1},
        {"mnuEditAddPipeToGroup", -1, kToolAddPositionToGroup, -1},
        {"mnuEditExplodeGroup", -1, kToolExplodeGroup, -1},
        {"mnuDrawTool", kDrawRuler, kToolDraw, kDrawRuler},
        {"mnuStylePositions", 2, kToolDraw, kDrawPosition},
        {"mnuViewPan", -1, kViewToolPan, -1},
    };
    for (const auto& c : cases) {
        // Without this reset, a command that did nothing could pass on the tool left by the
        // previous row.
        cad->mnuDrawTool_Click(kDrawText);  // a known start
        // The row mnuStylePositions with 2 runs "mnuStylePositions_Click" with index 2; mnuEditCut
        // runs with nullopt.
        ASSERT_TRUE(
            cad->RunWindowCommand(std::string(c.item) + "_Click",
                                  c.index < 0 ? std::nullopt : std::optional<int16_t>(c.index)))
            << c.item;
        EXPECT_EQ(EditTool, c.editTool) << c.item;
        if (c.drawTool >= 0) {
            EXPECT_EQ(DrawTool, c.drawTool) << c.item;
        }
    }
}

TEST_F(MenuTableTest, DesignCommandsOfTheEditMenuAreRefusedInViewerMode) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawText);
    ViewerMode = -1;
    for (const char* item : {"mnuEditExplodeGroup_Click", "mnuEditAddPipeToGroup_Click"}) {
        ASSERT_TRUE(cad->RunWindowCommand(item, std::nullopt)) << item;
        // A refused command still returns true from RunWindowCommand, so the refusal shows only in
        // EditTool keeping the value the text tool gave it.
        EXPECT_EQ(EditTool, kToolDraw) << item << " chose its tool in viewer mode";
    }
}

TEST_F(MenuTableTest, AnItemWithoutACommandSaysSo) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    ScriptedUi ui;
    // The answer is queued first because the command asks for it while it runs.
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(cad->RunWindowCommand("mnuToolsCloudServices_Click", std::nullopt));
    ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    EXPECT_NE(ui.Prompts().front().text.find("is not available"), std::string::npos)
        << ui.PromptLog();
}

}  // namespace
