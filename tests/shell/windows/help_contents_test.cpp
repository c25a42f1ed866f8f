// Help > Contents through the desktop's own opener (xdg-open): a stand-in opener on the path
// answers as the real one does without a web browser (exit 3: no program for the page), with one
// (exit 0), or runs on as a browser it starts in its place would; with no opener at all the
// toolkit finds none. Without a browser the user reads what is missing and where the guide is.
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/types.h>

#include <QElapsedTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "frame_fixture.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "shell/shell_testing.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"
#include "ui/qt/shell_qt.h"

namespace {

namespace fs = std::filesystem;

class HelpContentsTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        ASSERT_TRUE(temp.Make("help-contents"));
        BrowserDirectory = (temp.Path() / "Docs").string();
        fs::create_directories(temp.Path() / "Docs" / "HTML");
        std::ofstream(temp.Path() / "Docs" / "HTML" / "basic_index.html") << "<html></html>";
        fs::create_directories(temp.Path() / "bin");
    }
    // A stand-in xdg-open on the path: it notes its argument and its process, then runs `rest`.
    void Opener(const std::string& rest) {
        const fs::path script = temp.Path() / "bin" / "xdg-open";
        std::ofstream(script) << "#!/bin/sh\necho \"$1\" > '" << (temp.Path() / "asked").string()
                              << "'\necho $$ > '" << (temp.Path() / "pid").string() << "'\n"
                              << rest << "\n";
        fs::permissions(script, fs::perms::owner_all);
    }
    std::string Asked() const {
        std::ifstream in(temp.Path() / "asked");
        std::string line;
        std::getline(in, line);
        return line;
    }
    std::string Contents() const { return BrowserDirectory + "/HTML/basic_index.html"; }
    // Help > Contents chosen in the frame's menu, with the desktop's opener; its time.
    qint64 ChooseHelpContents() {
        QtShellOpener opener;
        ScopedShellOpener scope(opener);
        shelltest::ScopedEnv path("PATH", (temp.Path() / "bin").string().c_str());
        QElapsedTimer clock;
        clock.start();
        frame->mnuHelpContents->trigger();
        return clock.elapsed();
    }
    TempFolder temp;
};

TEST_F(HelpContentsTest, WithoutAWebBrowserTheUserReadsWhatIsMissingAndWhereTheGuideIs) {
    const std::string missing =
        "No web browser could be started to show the guide: install one and choose the command "
        "again, or open the guide's file in one yourself. The file is:\n" +
        Contents();
    Opener("exit 3");  // as xdg-open without a browser: no program for the page
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ChooseHelpContents();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, missing);
        EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly | vbExclamation);
    }
    EXPECT_EQ(Asked(), FileUrlFromPath(Contents())) << "the opener was asked for the page";
    fs::remove(temp.Path() / "bin" / "xdg-open");  // no opener at all
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ChooseHelpContents();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, missing);
    }
}

TEST_F(HelpContentsTest, ABrowserThatShowsThePageOrRunsOnSaysNothing) {
    Opener("exit 0");
    {
        ScriptedUi ui;  // any message fails the test
        ChooseHelpContents();
    }
    EXPECT_EQ(Asked(), FileUrlFromPath(Contents()));
    // A browser the opener runs in its place: the command does not wait for it to end, and it
    // is left running.
    fs::remove(temp.Path() / "asked");
    Opener("exec /bin/sleep 30");
    qint64 took = 0;
    {
        ScriptedUi ui;
        took = ChooseHelpContents();
    }
    EXPECT_LT(took, 5000);
    EXPECT_EQ(Asked(), FileUrlFromPath(Contents()));
    std::ifstream in(temp.Path() / "pid");
    pid_t pid = 0;
    in >> pid;
    ASSERT_GT(pid, 0);
    EXPECT_EQ(::kill(pid, 0), 0) << "still running";
    ::kill(pid, SIGTERM);
}

}  // namespace
