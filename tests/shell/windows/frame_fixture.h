/*
 * Builds a main frame whose child windows are simple recorders, so a test can check which window
 * gets a command and how the tool bar follows the active window. FrameTest registers a factory
 * under each window name; when the frame calls one, it gets a StandInWindow that logs the commands
 * it accepts and applies its tool bar on activation. The application object, program state and
 * tool bar matrix are set up before the frame is made.
 */
#pragma once
// A main frame window with stand-in child windows, for the window tests.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QWidget>
#include <memory>
#include <string>
#include <vector>

#include "shell/programstate.h"
#include "shell/toolbar.h"
#include "shell/windowcommands.h"
#include "ui/common/application.h"
#include "ui/reports/reportsregistry.h"
#include "ui/shell/frmMain.h"

// Makes the application on the first call, unless one exists already; then app stays null and the
// existing one is returned through qApp. The static arguments must outlive the application, which
// keeps referring to them.
inline QApplication& TestApplication() {
    static int argc = 1;
    static char name[] = "test_shell_ui";
    static char* argv[] = {name, nullptr};
    static QApplication* app =
        QApplication::instance() ? nullptr : new DarvelloApplication(argc, argv);
    return app ? *app : *qApp;
}

// A child window standing in for the drawing window, the cue editor and the
// other child windows until they exist: it records the commands it gets and
// does what the real ones do when activated (its own tool bar set).
class StandInWindow : public QWidget, public WindowCommandTarget {
  public:
    // commands lists the names this window will accept. With ownMenus it also gets a hidden menu
    // bar with a checkable mnuViewToolbar action, and a saved views menu that belongs to the
    // window but not to the bar.
    StandInWindow(const QString& name, std::vector<std::string> commands, bool ownMenus = false)
        : commands_(std::move(commands)) {
        setObjectName(name);
        setWindowTitle(name);
        resize(300, 200);
        if (ownMenus) {
            auto* bar = new QMenuBar(this);
            bar->hide();
            QMenu* file = bar->addMenu(QStringLiteral("&File"));
            file->setObjectName(QStringLiteral("mnuFile"));
            QAction* toolbar = file->addAction(QStringLiteral("&Toolbar"));
            toolbar->setObjectName(QStringLiteral("mnuViewToolbar"));
            toolbar->setCheckable(true);
            auto* saved = new QMenu(this);
            saved->setObjectName(QStringLiteral("mnuViewSavedViews"));
        }
    }

    // Only a listed command is logged and answered with true; a refused one leaves calls as it
    // was. An argument is added in brackets, so mnuViewDisplayView_Click with 3 is logged as
    // "mnuViewDisplayView_Click(3)".
    bool RunWindowCommand(std::string_view command, std::optional<int16_t> argument) override {
        for (const std::string& known : commands_)
            if (known == command) {
                calls.push_back(std::string(command) +
                                (argument ? "(" + std::to_string(*argument) + ")" : ""));
                return true;
            }
        return false;
    }

    void Form_Activate() override {
        ++activations;
        ApplyToolbarForWindow(this);
        SyncToolbarViewMenu(this);
    }

    std::vector<std::string> calls;
    int activations = 0;

  private:
    std::vector<std::string> commands_;
};

class FrameTest : public ::testing::Test {
  protected:
    // The order matters: Qt needs the application before any widget is made.
    void SetUp() override {
        TestApplication();
        ResetProgramState();
        InitToolbarMatrix();
        frame = std::make_unique<frmMain>();
        RegisterReportWindows(*frame);  // as the program registers it at start-up
        // The factory runs when the frame asks for the window, not here, so cad and cue stay null
        // until then.
        frame->RegisterWindow(
            "frmCAD",
            [this](frmMain&) {
                cad =
                    new StandInWindow("frmCAD",
                                      {"mnuFileNew_Click", "mnuFileSave_Click", "mnuDrawTool_Click",
                                       "mnuViewDisplayView_Click", "mnuEditNewGraphic_Click",
                                       "mnuFileClose_Click", "mnuViewLayers_Click"},
                                      true);
                return cad;
            },
            true);
        frame->RegisterWindow(
            "frmCueEditor",
            [this](frmMain&) {
                cue = new StandInWindow("frmCueEditor", {"mnuFileSave_Click", "mnuFileNew_Click"});
                return cue;
            },
            true);
        // Accepts no commands, so whatever is sent to it is refused.
        frame->RegisterWindow(
            "frmCalcElectrics", [](frmMain&) { return new StandInWindow("frmCalcElectrics", {}); },
            true);
        frame->RegisterWindow(
            "frmCloudServices", [](frmMain&) { return new StandInWindow("frmCloudServices", {}); },
            true);
    }
    // Destroys the frame while the fixture, which the factories point back to, still exists.
    void TearDown() override { frame.reset(); }

    // Buttons are numbered from 1. isVisible() is true only when the parents are visible too, so
    // the list stays empty until the frame is shown.
    std::vector<std::string> VisibleButtons() const {
        std::vector<std::string> keys;
        for (int i = 1; i <= frame->tbToolBar->ButtonCount(); ++i)
            if (frame->tbToolBar->Button(i)->isVisible())
                keys.push_back(frame->tbToolBar->ButtonKey(i));
        return keys;
    }

    std::unique_ptr<frmMain> frame;
    // Plain pointers set by the factories; the fixture does not delete these windows.
    StandInWindow* cad = nullptr;
    StandInWindow* cue = nullptr;
};
