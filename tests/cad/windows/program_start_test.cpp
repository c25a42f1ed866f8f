// The program started as main() starts it, with the windows it registers itself: the Task
// Manager of the main frame and of the drawing window, and the frame's File > New Project, open
// the new-design wizard (none of them answers "not available").
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QStatusBar>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "platform/ui/userinterface.h"
#include "shell/shell_testing.h"
#include "shell/startup.h"
#include "testing/test_images.h"
#include "ui/shell/startupwindows.h"

namespace {

QWidget* ShownWizard() {
    for (QWidget* w : QApplication::allWidgets())
        if (w->objectName() == QLatin1String("frmFileWizard") && w->isVisible()) return w;
    return nullptr;
}

// Answers every message with OK and keeps its text.
class RecordingUi : public UserInterface {
  public:
    RecordingUi() { previous_ = SetUserInterface(this); }
    ~RecordingUi() override { SetUserInterface(previous_); }
    RecordingUi(const RecordingUi&) = delete;
    RecordingUi& operator=(const RecordingUi&) = delete;
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        shown.push_back(request.prompt);
        return MessageBoxDefaultResult(request.buttons);
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {"", true}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
    std::vector<std::string> shown;

  private:
    UserInterface* previous_ = nullptr;
};

class ProgramStart : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        cadwindowtest::TestApplication();
        ShellTest::SetUp();
    }
    void TearDown() override {
        DesignModified = 0;  // nothing to ask when the frame goes
        delete StartUpMainFrame();
        QApplication::processEvents();
        ShellTest::TearDown();
    }
};

TEST_F(ProgramStart, TaskManagerAndNewProjectOpenTheNewDesignWizard) {
    RecordingUi ui;
    StartUpHooks hooks = ProgramStartUpHooks();
    hooks.programFolder = (root_ / "program").string();
    Main("", hooks);
    frmMain* frame = StartUpMainFrame();
    ASSERT_NE(frame, nullptr);
    ASSERT_EQ(ShownWizard(), nullptr);
    frame->mnuToolsLightPlot->trigger();
    QApplication::processEvents();
    auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr) << "Tools > Lighting Plot shows the drawing window";
    const std::pair<const char*, QAction*> routes[] = {
        {"main frame File > New Project", frame->mnuFileNew},
        {"main frame File > Task Manager", frame->mnuFileTask},
        {"main frame Tools > Task Manager", frame->mnuToolsTaskManager},
        {"drawing window File > Task Manager", cad->Item("mnuFileTask")},
        {"drawing window Tasks > Task Manager", cad->Item("mnuToolsTaskManager")},
    };
    for (const auto& [what, action] : routes) {
        SCOPED_TRACE(what);
        ASSERT_NE(action, nullptr);
        action->trigger();
        QApplication::processEvents();
        QWidget* wizard = ShownWizard();
        ASSERT_NE(wizard, nullptr) << "no wizard";
        // A second click brings the same wizard forward: one at a time.
        if (std::string(what).find("Task Manager") != std::string::npos) {
            action->trigger();
            QApplication::processEvents();
            int shown = 0;
            for (QWidget* w : QApplication::allWidgets())
                shown += w->objectName() == QLatin1String("frmFileWizard") && w->isVisible();
            EXPECT_EQ(shown, 1);
        }
        wizard->close();
        QApplication::processEvents();
        EXPECT_EQ(ShownWizard(), nullptr);
    }
    // (The wizard itself may say that the new user has no templates yet.)
    for (const std::string& text : ui.shown)
        EXPECT_EQ(text.find("not available"), std::string::npos) << text;
}

// Started with a design named on the command line, as the desktop opens one, or with the same
// in the viewer: the status bar shows the load of the design's first drawing.
TEST_F(ProgramStart, TheStatusBarShowsTheLoadOfTheDesignStartedWith) {
    using cadwindowtest::LoadedUnit;
    const std::string design = (root_ / "shows" / "five units.ovd").string();
    std::filesystem::create_directories(root_ / "shows");
    std::vector<LoadedUnit> units(5, LoadedUnit{1, 750});
    units.push_back({2, 1000});
    cadwindowtest::WriteDesignWithLoads(design, units);
    // The shipped template has no units.
    const auto shipped = root_ / "program" / "Starter" / "Files" / "Templates" / "default.ovd";
    std::filesystem::create_directories(shipped.parent_path());
    cadwindowtest::WriteDesignWithLoads(shipped.string(), {});
    const struct {
        const char* what;
        std::string commandLine;
    } starts[] = {
        {"a design named", "\"" + design + "\""},
        {"the same in the viewer", "/v \"" + design + "\""},
    };
    for (const auto& start : starts) {
        SCOPED_TRACE(start.what);
        ResetProgramState();
        RecordingUi ui;
        StartUpHooks hooks = ProgramStartUpHooks();
        hooks.programFolder = (root_ / "program").string();
        hooks.Pause = [] {};
        Main(start.commandLine, hooks);
        QApplication::processEvents();
        frmMain* frame = StartUpMainFrame();
        ASSERT_NE(frame, nullptr);
        auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
        ASSERT_NE(cad, nullptr);
        ASSERT_EQ(CurrentFileName, design);
        EXPECT_EQ(cad->PanelText("Wattage").toStdString(), "Wattage - 3.75kw");
        SaveTestImage(
            cad->StatusBar1->grab().toImage(),
            std::string("status_bar_wattage_at_start") + (ViewerMode != 0 ? "_viewer" : ""));
        DesignModified = 0;
        delete frame;
        QApplication::processEvents();
    }
}

}  // namespace
