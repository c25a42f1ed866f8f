/*
 * Checks which page a help topic id leads to and what happens when it is opened. An id becomes a
 * page with an optional anchor, then a file link under BrowserDirectory, and ShowHelpTopic hands
 * that link to the shell opener or shows a message. The link tests compare strings under an
 * invented folder; the opening tests use the shipped pages on disk and catch the link in a
 * recording opener. The folders are globals, so a test that needs others sets them after the
 * fixture's reset.
 */
#include "shell/helptopics.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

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
    // The tabs share one page and differ only in the anchor, so the whole link is compared: a
    // mixed-up table row would still open the right page, but at the wrong place.
    for (const auto& [id, anchor] : tabs)
        EXPECT_EQ(HelpTopicLink(id),
                  "file:///opt/darvello/Docs/HTML/inventory_lighting_position.html#" + anchor)
            << id;
}

TEST_F(HelpTopicsTest, UnknownIdsOpenTheIndexAndTheGuideIsAShippedPage) {
    // Zero, negative numbers, gaps in the numbering and the largest 16-bit value fall back to the
    // index page instead of failing.
    for (int16_t id : {0, -1, 142, 201, 32767})
        EXPECT_EQ(HelpTopicLink(id), "file:///opt/darvello/Docs/HTML/basic_index.html") << id;
    EXPECT_EQ(HelpTopicLink(2001), "file:///opt/darvello/Docs/HTML/getting_started.html");
    EXPECT_EQ(HelpTopicLink(125), "file:///opt/darvello/Docs/HTML/inventory_gel.html");
    EXPECT_EQ(HelpTopicLink(1000),
              "file:///opt/darvello/Docs/HTML/projectpro_preferences.html#project_info");
}

TEST_F(HelpTopicsTest, BlanksInTheFolderBecomePercentTwenty) {
    BrowserDirectory = "/home/a b/My Docs";
    EXPECT_EQ(HelpTopicLink(94), "file:///home/a%20b/My%20Docs/HTML/basic_data_editor.html");
}

// A file that cannot be opened gives an empty string here, not an error, so the caller checks
// first that the path is a regular file.
std::string FileText(const std::string& path) {
    std::ifstream in(path);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// Every topic of the table opens a page the build ships, at an anchor the page has, with no
// message; the start guide opens the guide's first page as Help > Users Guide does.
TEST_F(HelpTopicsTest, EveryTopicOfTheTableOpensAShippedPage) {
    BrowserDirectory = DARVELLO_SHIPPED_DOCS;
    ReferenceDocDirectory = "/nonexistent/Reference";
    const std::vector<int16_t> ids = HelpTopicIds();
    // Without these known ids an empty table would pass, because the loop below would have nothing
    // to check.
    for (int16_t id : {13, 143, 1001, 2001})
        EXPECT_NE(std::find(ids.begin(), ids.end(), id), ids.end()) << id;
    for (int16_t id : ids) {
        SCOPED_TRACE(id);
        // The opener and the scripted windows are made anew for each topic, so the recorded list
        // holds this topic's link alone and can be compared as a whole.
        RecordingShellOpener shell;
        ScopedShellOpener scope(shell);
        ScriptedUi ui;
        ShowHelpTopic(id);
        EXPECT_TRUE(ui.Prompts().empty()) << "no message";
        ASSERT_EQ(shell.Opened(), std::vector<std::string>{HelpTopicLink(id)});
        std::string page = HelpTopicPageFor(id).page;
        std::string anchor;
        // Splits "x.html#settings_pipe" into "x.html" and "settings_pipe". The anchor has to be
        // copied out before the erase cuts it off.
        if (size_t hash = page.find('#'); hash != std::string::npos) {
            anchor = page.substr(hash + 1);
            page.erase(hash);
        }
        std::replace(page.begin(), page.end(), '\\', '/');
        // The page brings its own leading separator, so it is joined to the folder without another
        // one.
        const std::string path = std::string(DARVELLO_SHIPPED_DOCS) + page;
        // A missing page ends the whole test here, while a missing title or anchor is noted and
        // the loop goes on to the next topic.
        ASSERT_TRUE(std::filesystem::is_regular_file(path)) << path;
        const std::string text = FileText(path);
        EXPECT_NE(text.find("<title>"), std::string::npos) << path;
        if (!anchor.empty()) {
            EXPECT_NE(text.find("id=\"" + anchor + "\""), std::string::npos)
                << path << " #" << anchor;
        }
    }
    EXPECT_EQ(HelpTopicLink(2001),
              "file://" + std::string(DARVELLO_SHIPPED_DOCS) + "/HTML/getting_started.html");
}

// A page that no browser could be started to show, and a page that is missing, are each said in
// a message that names the file; the start guide's link says it too.
TEST_F(HelpTopicsTest, AHelpPageThatCannotBeShownIsReported) {
    // The browser field is the result the opener reports: false plays a machine where no browser
    // starts. Topic 13 has an anchor in its link, yet its message names the plain file, which the
    // user can look for on disk.
    struct Case {
        const char* folder;
        int16_t id;
        bool browser;
        std::string message;
    };
    const std::string docs = DARVELLO_SHIPPED_DOCS;
    ReferenceDocDirectory = "/nonexistent/Reference";
    const Case cases[] = {
        {DARVELLO_SHIPPED_DOCS, 80, false,
         "No web browser could be started to show the guide: install one and choose the command "
         "again, or open the guide's file in one yourself. The file is:\n" +
             docs + "/HTML/printing_report.html"},
        {DARVELLO_SHIPPED_DOCS, 13, false,
         "No web browser could be started to show the guide: install one and choose the command "
         "again, or open the guide's file in one yourself. The file is:\n" +
             docs + "/HTML/inventory_lighting_position.html"},
        {DARVELLO_SHIPPED_DOCS, 2001, false,
         "No web browser could be started to show the guide: install one and choose the command "
         "again, or open the guide's file in one yourself. The file is:\n" +
             docs + "/HTML/getting_started.html"},
        {"/opt/darvello/Docs", 138, true,
         "The guide that comes with the program is missing: "
         "/opt/darvello/Docs/HTML/printing_report_options.html was not found. Installing the "
         "program again puts it back."},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.id);
        BrowserDirectory = c.folder;
        RecordingShellOpener shell;
        ScopedShellOpener scope(shell);
        shell.SetResult(c.browser);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ShowHelpTopic(c.id);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, c.message);
        // With a missing page the message comes before the opener is called, so nothing is
        // recorded. With a page that exists, the opener is tried once and its failure brings the
        // message.
        EXPECT_EQ(shell.Opened().size(), c.browser ? 0u : 1u);
    }
}

}  // namespace
