#include "online/webpages.h"

#include <gtest/gtest.h>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "testing/scripted_ui.h"

namespace {

class WebPagesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        BrowserDirectory = "/opt/d/Docs";
        ReferenceDocDirectory = "/home/u/Reference";
    }
    RecordingShellOpener shell;
    ScopedShellOpener scope{shell};
};

TEST_F(WebPagesTest, PagesOpenAsSecureAddressesOfTheConfiguredHosts) {
    ProductURL = "home.example";
    SupportURL = "help.example/desk";
    UserForumURL = "forum.example";
    GVWSserver = "ws.example";
    for (int16_t code : {0, 1, 2, 3, 4}) OpenWebPage(code);
    EXPECT_EQ(shell.Opened(),
              (std::vector<std::string>{"https://home.example", "https://help.example/desk",
                                        "https://forum.example", "https://ws.example"}));
}

TEST_F(WebPagesTest, FailuresNameThePage) {
    ScriptedUi ui;
    shell.SetResult(false);
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {0, "Error opening Home Page"},
        {1, "Error launching Website"},
        {2, "Error opening User Forum Web Page"},
        {4, "Error launching Website"}};
    for (const auto& [code, message] : cases) {
        ui.AnswerMessageBox(vbOK);
        OpenWebPage(code);
        EXPECT_EQ(ui.Prompts().back().text, message) << code;
    }
    ui.AnswerMessageBox(vbOK);
    OpenStartHereGuide();
    EXPECT_EQ(ui.Prompts().back().text, "Error opening Start Here Guide");
}

TEST_F(WebPagesTest, LocalHelpPages) {
    OpenLocalHelp(0, "ignored.html");
    OpenLocalHelp(1, "basic_data_editor.html");
    ViewerMode = -1;
    OpenLocalHelp(0, "");
    OpenStartHereGuide();
    EXPECT_EQ(shell.Opened(),
              (std::vector<std::string>{"file:///opt/d/Docs/HTML/basic_index.html",
                                        "file:///opt/d/Docs/HTML/basic_data_editor.html",
                                        "file:///opt/d/Docs/viewer_index.html",
                                        "file:///home/u/Reference/DarvelloStartHereGuide.pdf"}));
}

}  // namespace
