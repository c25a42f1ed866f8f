// Main with the Qt windows, offscreen: the splash shows while start-up runs
// and is gone at its end; the main frame is loaded, placed and shown.
#include "ui/shell/startupwindows.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QMainWindow>
#include <QTimer>

#include "shell/settings.h"
#include "shell/shell_testing.h"
#include "shell/windows/qt_app.h"
#include "shell/windowslots.h"
#include "testing/scripted_ui.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/frmSplash.h"

namespace {

// Runs Main with the real Qt hooks and checks which windows exist at which moment. A test takes
// the set from QtStartUpHooks, points programFolder into its own folder, and wraps or replaces
// single hooks to look inside the start-up. After Main returns it asks StartUpMainFrame and
// LoadedSplashWindow for the result. The main frame outlives Main, so the fixture has to remove it
// between tests.
class StartUpWindows : public shelltest::ShellTest {
  protected:
    static void SetUpTestSuite() { shelltest::EnsureQtApplication(); }
    void TearDown() override {
        // Goes first, while the state that ShellTest::TearDown cleans up is still there. If no
        // frame was made the pointer is null and delete does nothing.
        delete StartUpMainFrame();
        ShellTest::TearDown();
    }
};

TEST_F(StartUpWindows, SplashWhileStartingThenTheMainFrame) {
    WriteSettingsFile(
        "[Darvello10]\nMainSetting=0\nMainTop=1500\nMainLeft=3000\nMainHeight=6000\n"
        "MainWidth=9000\n");
    ScriptedUi ui;
    StartUpHooks hooks = QtStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    bool splashAtMainFrameLoad = false;
    // Keeps the hook that is about to be replaced; the new one calls it, and without this copy
    // would call itself.
    const auto load = hooks.LoadMainFrame;
    hooks.LoadMainFrame = [&] {
        // Noted inside the hook because the splash is already unloaded when Main returns.
        splashAtMainFrameLoad =
            LoadedSplashWindow() != nullptr && LoadedSplashWindow()->isVisible();
        load();
    };
    Main("", hooks);

    EXPECT_TRUE(splashAtMainFrameLoad);
    EXPECT_EQ(LoadedSplashWindow(), nullptr);  // unloaded at the end
    EXPECT_EQ(IsFormLoaded("frmSplash"), 0);
    frmMain* frame = StartUpMainFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(IsFormLoaded("frmMain"), -1);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_EQ(frame->windowTitle(), "Darvello 10");
    // The file's 9000 by 6000 becomes 600 by 400 pixels: 15 file units make one pixel.
    EXPECT_EQ(frame->size(), QSize(600, 400));
    EXPECT_EQ(MainFrameWindow(), frame);
    EXPECT_TRUE(ui.Prompts().empty());

    // Closing the frame records its place and saves the settings.
    frame->move(45, 30);
    frame->close();
    EXPECT_EQ(Key("MainSetting"), "0");
    // The file written above had no such key, so this value comes from the defaults and shows that
    // closing saves more than the main frame's place.
    EXPECT_EQ(Key("CUEEDITSetting"), "3");
    EXPECT_EQ(Key("Language"), "English");
}

TEST_F(StartUpWindows, ViewerModeCaption) {
    ScriptedUi ui;
    StartUpHooks hooks = QtStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    Main("-v", hooks);
    ASSERT_NE(StartUpMainFrame(), nullptr);
    EXPECT_EQ(StartUpMainFrame()->windowTitle(), "Darvello 10 Viewer");
    EXPECT_EQ(LoadedSplashWindow(), nullptr);
}

// A fresh design with the cloud and drawing windows closed at the last exit:
// the splash goes, the new-design wizard opens, and start-up waits for it.
TEST_F(StartUpWindows, StartUpWaitsForTheNewDesignWizard) {
    shelltest::WriteFile(home_ / "Documents/Darvello10/Files/Templates/default.ovd", "template");
    WriteSettingsFile("[Darvello10]\nCLOUDSetting=3\nCADSetting=3\n");
    ScriptedUi ui;
    StartUpHooks hooks = QtStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    // Reports success without opening anything, so the template file can hold plain text.
    hooks.OpenDesign = [](const std::string&, DesignNaming) { return true; };
    std::vector<std::string> events;
    const auto create = hooks.CreateMainFrame;
    hooks.CreateMainFrame = [&] {
        // The frame must exist before a window can be registered on it, so the original hook runs
        // first.
        create();
        StartUpMainFrame()->RegisterWindow(
            "frmFileWizard",
            [&](frmMain&) -> QWidget* {
                events.push_back(LoadedSplashWindow() ? "wizard with splash" : "wizard");
                auto* wizard = new QWidget;
                // A zero timer fires once an event loop runs, so the wizard closes itself only if
                // start-up really waits in one. With the wizard as context object, the timer is
                // dropped should the wizard be deleted earlier.
                QTimer::singleShot(0, wizard, [&events, wizard] {
                    events.push_back("wizard closed");
                    wizard->close();
                });
                return wizard;
            },
            false);
    };
    Main("", hooks);
    events.push_back("start-up done");
    // The order is the proof: had Main returned without waiting, "start-up done" would stand
    // before "wizard closed". The plain "wizard" says that the splash was gone by then.
    EXPECT_EQ(events, (std::vector<std::string>{"wizard", "wizard closed", "start-up done"}));
}

}  // namespace
