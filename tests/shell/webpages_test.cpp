/*
 * Opens web pages and local help through a recording opener, so that no browser starts and the
 * requested addresses can be compared. Program state, the two document folders and the WebService
 * hosts decide which address is asked for; ScriptedUi answers and keeps the messages shown when a
 * page can't be opened or found. A test sets these up first, then calls the open functions and
 * reads shell.Opened() or ui.Prompts().
 */
#include "online/webpages.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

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
    // Declared after shell, which it is built from, so it is also destroyed before it.
    ScopedShellOpener scope{shell};
};

TEST_F(WebPagesTest, PagesOpenAsSecureAddressesOfTheConfiguredHosts) {
    WebService().ProductURL = "home.example";
    WebService().SupportURL = "help.example/desk";
    WebService().UserForumURL = "forum.example";
    WebService().GVWSserver = "ws.example";
    // Five codes lead to four addresses: 0, 1 and 2 open the home, support and forum pages, and 3
    // and 4 together add just one.
    for (int16_t code : {0, 1, 2, 3, 4}) OpenWebPage(code);
    EXPECT_EQ(shell.Opened(),
              (std::vector<std::string>{"https://home.example", "https://help.example/desk",
                                        "https://forum.example", "https://ws.example"}));
}

TEST_F(WebPagesTest, AWebsiteThatCannotBeShownIsNamedWithItsAddress) {
    ScriptedUi ui;
    // The opener now reports failure, which is what brings up the message.
    shell.SetResult(false);
    WebService().ProductURL = "home.example";
    WebService().UserForumURL = "forum.example";
    const std::vector<std::pair<int16_t, std::string>> cases = {
        {0,
         "The home page is on the website https://home.example, and no web browser could be "
         "started to show it. Open the address in a browser yourself."},
        {2,
         "The user forum is on the website https://forum.example, and no web browser could be "
         "started to show it. Open the address in a browser yourself."}};
    for (const auto& [code, message] : cases) {
        // The answer has to be queued before the call that shows the box. Prompts pile up over the
        // loop, so the newest is read with back().
        ui.AnswerMessageBox(vbOK);
        OpenWebPage(code);
        EXPECT_EQ(ui.Prompts().back().text, message) << code;
    }
}

// The guide the build ships next to the program: contents, Users Guide and the viewer's page.
TEST_F(WebPagesTest, ContentsAndUsersGuideOpenTheShippedGuide) {
    BrowserDirectory = DARVELLO_SHIPPED_DOCS;
    // With no folder of the user's own to look in, the Start Here guide falls back to the shipped
    // page.
    ReferenceDocDirectory = "/nonexistent/Reference";
    ScriptedUi ui;
    OpenLocalHelp(0, "");
    OpenStartHereGuide();
    // The same call now leads to the viewer's page, which lies in the docs folder itself and not
    // under HTML.
    ViewerMode = -1;
    OpenLocalHelp(0, "");
    const std::string docs = std::string("file://") + DARVELLO_SHIPPED_DOCS;
    EXPECT_EQ(shell.Opened(), (std::vector<std::string>{docs + "/HTML/basic_index.html",
                                                        docs + "/HTML/getting_started.html",
                                                        docs + "/viewer_index.html"}));
    EXPECT_TRUE(ui.Prompts().empty()) << "no message";
    // Every page the contents link to is there, and each covers its subject.
    const std::pair<const char*, const char*> pages[] = {
        {"getting_started.html", "File &gt; New"},
        {"drawing_a_plot.html", "mouse wheel"},
        {"hanging_and_numbering.html", "Assign Channel Number"},
        {"files.html", ".ovd"}};
    std::ifstream index(std::string(DARVELLO_SHIPPED_DOCS) + "/HTML/basic_index.html");
    // The empty braces are the end-of-stream iterator, and the extra parentheses keep this from
    // being read as a function declaration. A file that can't be opened gives an empty text, so
    // the searches below fail.
    const std::string contents((std::istreambuf_iterator<char>(index)), {});
    for (const auto& [page, subject] : pages) {
        EXPECT_NE(contents.find(std::string("href=\"") + page + "\""), std::string::npos) << page;
        std::ifstream in(std::string(DARVELLO_SHIPPED_DOCS) + "/HTML/" + page);
        const std::string text((std::istreambuf_iterator<char>(in)), {});
        EXPECT_NE(text.find(subject), std::string::npos) << page;
    }
}

TEST_F(WebPagesTest, AMissingGuidePageIsReportedWithItsPath) {
    ScriptedUi ui;
    // One answer for each of the two calls below, as both pages are missing from the folder set in
    // SetUp.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    OpenLocalHelp(0, "");
    OpenStartHereGuide();
    EXPECT_TRUE(shell.Opened().empty());
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "The guide that comes with the program is missing: /opt/d/Docs/HTML/basic_index.html "
              "was not found. Installing the program again puts it back.");
    EXPECT_NE(ui.Prompts()[1].text.find("/opt/d/Docs/HTML/getting_started.html"),
              std::string::npos);
}

TEST_F(WebPagesTest, TheUsersOwnPrintedGuideComesFirst) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / "darvello_reference_test";
    std::filesystem::create_directories(folder);
    // The temporary stream closes at the end of this statement, so the file is complete on disk
    // before the guide is looked for.
    std::ofstream(folder / "DarvelloStartHereGuide.pdf") << "%PDF";
    ReferenceDocDirectory = folder.string();
    OpenStartHereGuide();
    // A single entry: the shipped page is not opened as well.
    EXPECT_EQ(shell.Opened(), std::vector<std::string>{"file://" + folder.string() +
                                                       "/DarvelloStartHereGuide.pdf"});
    std::filesystem::remove_all(folder);
}

}  // namespace
