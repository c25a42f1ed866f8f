#include "shell/helptopics.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/programstate.h"

namespace {

class HelpTopicsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ProgramFolder = "/opt/darvello";
        BrowserDirectory = "/opt/darvello/Docs";
    }
};

TEST_F(HelpTopicsTest, PipeSettingsTabsOpenTheirAnchors) {
    const std::vector<std::pair<int16_t, std::string>> tabs = {
        {13, "settings_pipe"}, {14, "settings_truss"},           {66, "settings_ladder"},
        {68, "settings_boom"}, {31, "settings_pre_rigged_pipe"}, {41, "settings_pre_rigged_truss"}};
    for (const auto& [id, anchor] : tabs)
        EXPECT_EQ(HelpTopicLink(id),
                  "file:///opt/darvello/Docs/HTML/inventory_lighting_position.html#" + anchor)
            << id;
}

TEST_F(HelpTopicsTest, UnknownIdsOpenTheIndexAndTheGuideLiesInTheProgramFolder) {
    for (int16_t id : {0, -1, 142, 201, 32767})
        EXPECT_EQ(HelpTopicLink(id), "file:///opt/darvello/Docs/HTML/basic_index.html") << id;
    EXPECT_EQ(HelpTopicLink(2001), "file:///opt/darvello/DarvelloStartHereGuide.pdf");
    EXPECT_EQ(HelpTopicLink(125), "file:///opt/darvello/Docs/HTML/inventory_gel.html");
    EXPECT_EQ(HelpTopicLink(1000),
              "file:///opt/darvello/Docs/HTML/projectpro_preferences.html#project_info");
}

TEST_F(HelpTopicsTest, BlanksInTheFolderBecomePercentTwenty) {
    BrowserDirectory = "/home/a b/My Docs";
    EXPECT_EQ(HelpTopicLink(94), "file:///home/a%20b/My%20Docs/HTML/basic_data_editor.html");
}

TEST_F(HelpTopicsTest, ShowHelpTopicOpensTheLinkAndIgnoresAFailedStart) {
    RecordingShellOpener shell;
    ScopedShellOpener scope(shell);
    shell.SetResult(false);
    ShowHelpTopic(80);
    ASSERT_EQ(shell.Opened().size(), 1u);
    EXPECT_EQ(shell.Opened()[0], "file:///opt/darvello/Docs/HTML/printing_report.html");
}

}  // namespace
