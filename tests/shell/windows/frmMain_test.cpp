/*
 * Drives the main frame through its tool bar, menus, start page, loading and exit, and checks the
 * effects on child windows, message boxes and global program state. Child windows are opened by
 * name, and the fixture's cad and cue objects record the commands that reach them, so a test
 * compares the recorded calls with the button or link it used. Most state is global
 * (DesignModified, ViewerMode, WindowSlots, BrowserDirectory), and has to be set before the step
 * that reads it. Answers to message boxes are likewise queued before the action that raises them,
 * since the box appears while that action is still running.
 */
#include "ui/shell/frmMain.h"

#include <unistd.h>

#include <QApplication>
#include <QDialog>
#include <QImage>
#include <QMdiSubWindow>
#include <QPainter>
#include <QRegularExpression>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QTextDocument>
#include <QToolButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "frame_fixture.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/resources/embedded.h"
#include "platform/shell/shellopen.h"
#include "shell/startpage.h"
#include "shell/windowslots.h"
#include "testing/modal_dialogs.h"
#include "testing/scripted_ui.h"

namespace {

// Gives each test a frame that is already loaded and shown. Tests that must set globals before
// MDIForm_Load derive from FrameTest instead and call the load themselves.
class FrameWindowTest : public FrameTest {
  protected:
    void SetUp() override {
        FrameTest::SetUp();
        frame->MDIForm_Load();
        frame->show();
    }
    // Goes through the button's own action. Tests that call tbToolBar_ButtonClick hand the key
    // straight to the handler, whatever the button's state.
    void Click(const char* key) { frame->tbToolBar->Button(QString::fromLatin1(key))->trigger(); }
};

TEST_F(FrameWindowTest, ToolBarFollowsTheActiveWindow) {
    EXPECT_TRUE(frame->tbToolBar->isHidden()) << "hidden until a window syncs it";

    ASSERT_NE(frame->ShowChildWindow("frmCAD"), nullptr);
    EXPECT_EQ(cad->activations, 1);
    EXPECT_FALSE(frame->tbToolBar->isHidden());
    const auto drawing = VisibleButtons();
    EXPECT_EQ(drawing.size(), 47u);
    // The Drawing button brings the drawing window forward, so it is left out while that window is
    // the active one; the other windows tested below do show it.
    EXPECT_EQ(std::count(drawing.begin(), drawing.end(), "Drawing"), 0);
    EXPECT_TRUE(frame->tbToolBar->Button("ViewPlan")->isChecked());
    EXPECT_FALSE(frame->tbToolBar->Button("Paste")->isEnabled());

    frame->ShowChildWindow("frmCueEditor");
    EXPECT_EQ(VisibleButtons(),
              (std::vector<std::string>{"New", "Save", "Separator12", "Cloud", "Drawing"}));
    // Open isn't among the cue editor's visible buttons and is disabled as well, so both states
    // have to follow the active window.
    EXPECT_FALSE(frame->tbToolBar->Button("Open")->isEnabled());

    frame->ShowChildWindow("frmCalcElectrics");
    EXPECT_EQ(VisibleButtons(),
              (std::vector<std::string>{"New", "Separator12", "Cloud", "Drawing"}));

    // Activates the window through the MDI area, not through ShowChildWindow, so the tool bar has
    // to react to the activation itself. The child's parent is its QMdiSubWindow, which is what
    // the area expects.
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cad->parentWidget()));
    EXPECT_EQ(VisibleButtons().size(), 47u) << "back to the drawing window's set";
}

// On a screen too narrow for the drawing window's buttons, the tool bar's overflow is opened and
// the drawing window is closed as the mouse leaves the tool bar for the window's close button:
// the tool bar then shows the buttons of the window that comes forward, and only those, not the
// closed window's buttons it showed while it folded up.
TEST_F(FrameWindowTest, ToolBarFollowsTheActiveWindowAlsoWhileItsOverflowFoldsUp) {
    frame->resize(1280, 800);
    // Opened before the drawing window so that there is a window left to come forward when the
    // drawing window closes.
    ASSERT_NE(frame->ShowChildWindow("frmCloudServices"), nullptr);
    ASSERT_NE(frame->ShowChildWindow("frmCAD"), nullptr);
    QApplication::processEvents();
    // Qt gives the tool bar's extension button this object name; there is no public accessor for
    // it.
    auto* overflow =
        frame->tbToolBar->findChild<QToolButton*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(overflow, nullptr);
    ASSERT_TRUE(overflow->isVisible()) << "the drawing window's buttons fit the frame";
    QTest::mouseClick(overflow, Qt::LeftButton);
    // Lets the overflow finish unfolding, so the fold-up below starts from the fully open state.
    QTest::qWait(400);
    ASSERT_TRUE(overflow->isChecked());
    // No real pointer moves in the test, so the Leave event is sent by hand. The close follows
    // without a wait, which makes the window change fall into the folding.
    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(frame->tbToolBar, &leave);
    qobject_cast<QMdiSubWindow*>(cad->parentWidget())->close();
    QTest::qWait(600);
    std::vector<std::string> shown;
    // Button numbers start at 1. The test looks at the widgets and not the actions, because an
    // action can be marked visible while its widget isn't, or the reverse, during the folding.
    for (int i = 1; i <= frame->tbToolBar->ButtonCount(); ++i) {
        QAction* button = frame->tbToolBar->Button(i);
        if (const QWidget* widget = frame->tbToolBar->widgetForAction(button);
            widget && widget->isVisible())
            shown.push_back(frame->tbToolBar->ButtonKey(i));
    }
    EXPECT_EQ(shown, (std::vector<std::string>{"New", "Separator12", "Cloud", "Drawing"}));
    // What is drawn must also agree with the visible set the fixture reports.
    EXPECT_EQ(shown, VisibleButtons());
}

TEST_F(FrameWindowTest, ButtonsRunTheCommandsOfTheActiveWindow) {
    frame->ShowChildWindow("frmCAD");
    // CurrentDrawing decides what New means in the drawing window: with 1 it arrives as
    // mnuFileNew_Click, with 0 as mnuEditNewGraphic_Click. The other buttons map to a handler with
    // an index, such as DrawArc to mnuDrawTool_Click(11).
    CurrentDrawing = 1;
    Click("AddInstrument");
    Click("DrawArc");
    Click("View3D");
    Click("New");
    CurrentDrawing = 0;
    Click("New");
    EXPECT_EQ(cad->calls,
              (std::vector<std::string>{"mnuDrawTool_Click(0)", "mnuDrawTool_Click(11)",
                                        "mnuViewDisplayView_Click(3)", "mnuFileNew_Click",
                                        "mnuEditNewGraphic_Click"}));

    frame->ShowChildWindow("frmCueEditor");
    // Drops the calls recorded so far, so that the last check on cad sees just what happens while
    // the cue editor is active.
    cad->calls.clear();
    Click("Save");
    Click("Open");  // the cue editor has no such command: nothing happens
    // The cue editor is active, yet this command goes to the drawing window, with the index 10001.
    frame->tbToolBar_ButtonClick("AddPipe");
    EXPECT_EQ(cue->calls, (std::vector<std::string>{"mnuFileSave_Click"}));
    EXPECT_EQ(cad->calls, (std::vector<std::string>{"mnuDrawTool_Click(10001)"}))
        << "always the drawing window";

    Click("Drawing");
    EXPECT_EQ(frame->ActiveChildWindow(), cad);
}

// The Reports button opens the print-report dialog, modally; the report settings go to a
// settings folder of the test's own.
TEST_F(FrameWindowTest, ReportsButtonOpensThePrintReportDialog) {
    // The process id in the name keeps test runs going on at the same time out of each other's
    // folder.
    const auto config = std::filesystem::temp_directory_path() /
                        ("darvello_frame_reports_" + std::to_string(::getpid()));
    std::filesystem::remove_all(config);
    const char* old = std::getenv("XDG_CONFIG_HOME");
    // The text is copied because setenv may invalidate the pointer getenv returned.
    const std::string previous = old ? old : "";
    ::setenv("XDG_CONFIG_HOME", config.string().c_str(), 1);
    bool shown = false;
    // Registered before the click: a modal dialog blocks the call that opens it, so something has
    // to close it from inside. The flag proves that the dialog really came up.
    WhenModalShows(QStringLiteral("PrintReport"), [&](QWidget* dialog) {
        shown = true;
        static_cast<QDialog*>(dialog)->reject();
    });
    frame->tbToolBar_ButtonClick("Reports");
    EXPECT_TRUE(shown);
    // The settings file is there even though the dialog was rejected.
    EXPECT_TRUE(std::filesystem::exists(config / "Darvello10" / "REPORTS.INI"));
    // Here the old pointer is just tested for null, and the value comes from the copy. A variable
    // that was unset is removed again, not left as an empty string.
    if (old)
        ::setenv("XDG_CONFIG_HOME", previous.c_str(), 1);
    else
        ::unsetenv("XDG_CONFIG_HOME");
    std::filesystem::remove_all(config);
    frame->tbToolBar_ButtonClick("Cloud");
    EXPECT_NE(frame->FindChildWindow("frmCloudServices"), nullptr)
        << "a window that is there opens";
}

// A command whose window is not in this version names itself as the menu shows it, never the
// window's inner name.
TEST_F(FrameWindowTest, MenuCommandsNotBuiltNameThemselves) {
    ScriptedUi ui;
    const std::pair<QAction*, const char*> commands[] = {
        {frame->mnuToolsCalcPhotometrics, "Fixture Photometrics is not available in this version."},
        {frame->mnuToolsFilmCalcs,
         "TV/Film Lighting Calculators is not available in this version."},
    };
    // The sentence starts with the item's caption. Prompts pile up over the loop, so the newest
    // one is read from the back.
    for (const auto& [item, text] : commands) {
        ui.AnswerMessageBox(vbOK);
        item->trigger();
        EXPECT_EQ(ui.Prompts().back().text, text);
    }
}

// The Task Manager (the new-design wizard) from the frame's File and Tasks menus: one at a time.
TEST_F(FrameWindowTest, TaskManagerOpensFromTheFileAndTasksMenus) {
    {
        // Before a window is registered under the name, the command reports it as unavailable. The
        // block ends the scripted answers before the real window is tried.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        frame->mnuFileTask->trigger();
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Task Manager is not available in this version.");
    }
    int made = 0;
    // The factory returns a bare dialog with no name and no parent. The search below finds it as a
    // child named frmFileWizard, so naming and adopting it is the frame's part. The counter tells
    // a newly made window from one that was brought forward.
    frame->RegisterWindow(
        "frmFileWizard",
        [&made](frmMain&) -> QWidget* {
            ++made;
            return new QDialog;
        },
        false);
    // Counts visible windows alone, because a closed dialog may still be a child of the frame for
    // a while.
    auto wizards = [this] {
        int open = 0;
        for (QWidget* w : frame->findChildren<QWidget*>("frmFileWizard"))
            if (w->isWindow() && w->isVisible()) ++open;
        return open;
    };
    frame->mnuFileTask->trigger();
    EXPECT_EQ(wizards(), 1);
    frame->mnuToolsTaskManager->trigger();
    EXPECT_EQ(wizards(), 1) << "the open one comes forward";
    EXPECT_EQ(made, 1);
    for (QWidget* w : frame->findChildren<QWidget*>("frmFileWizard")) w->close();
    QApplication::processEvents();
    // After the close, the command makes a second dialog (made is 2) and does not bring back the
    // closed one.
    frame->mnuToolsTaskManager->trigger();
    EXPECT_EQ(wizards(), 1);
    EXPECT_EQ(made, 2);
}

TEST_F(FrameWindowTest, ActiveChildWindowWithMenusTakesTheMenuBar) {
    // The five are File, View, Tasks, Window and Help.
    const auto frameMenus = frame->menuBar()->actions();
    ASSERT_EQ(frameMenus.size(), 5);
    frame->ShowChildWindow("frmCAD");
    // Both menu bars have a menu captioned &File, so the count of one is what shows that the
    // drawing window's menus have replaced the frame's.
    ASSERT_EQ(frame->menuBar()->actions().size(), 1);
    EXPECT_EQ(frame->menuBar()->actions()[0]->text(), "&File");
    frame->ShowChildWindow("frmCueEditor");
    // Compares action pointers, so the frame's own menus have to come back, not lookalikes.
    EXPECT_EQ(frame->menuBar()->actions(), frameMenus)
        << "a window without menus shows the frame's";
}

TEST_F(FrameWindowTest, ViewToolbarHidesTheToolBarEverywhere) {
    frame->ShowChildWindow("frmCAD");
    ASSERT_FALSE(frame->tbToolBar->isHidden());
    // The item toggles: the tool bar was showing, so one trigger clears ToolbarVisible to 0.
    frame->mnuViewToolbar->trigger();
    EXPECT_EQ(ToolbarVisible, 0);
    EXPECT_TRUE(frame->tbToolBar->isHidden());

    // Each activation syncs the tool bar and would normally show it. Switching to another window
    // and back proves that the stored choice wins.
    frame->ShowChildWindow("frmCueEditor");
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(cad->parentWidget()));
    EXPECT_TRUE(frame->tbToolBar->isHidden());
    // The drawing window has its own item of the same name, and both check marks have to follow
    // the one setting.
    EXPECT_FALSE(cad->findChild<QAction*>("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(frame->mnuViewToolbar->isChecked());
}

TEST_F(FrameWindowTest, CaptionsShowTheButtonTexts) {
    // Hidden first, so that the check after the call can tell that the call itself showed it.
    frame->tbToolBar->hide();
    frame->ShowToolbarCaptions(-1);
    EXPECT_FALSE(frame->tbToolBar->isHidden()) << "toggling captions shows the tool bar";
    EXPECT_EQ(frame->tbToolBar->Button("AddInstrument")->text(), "Instrument");
    EXPECT_EQ(frame->tbToolBar->Button("ViewPlan")->text(), "Top");
    // Caption and tool tip are separate texts: the button keyed Properties reads "Attributes" but
    // explains itself as "Edit Attributes".
    EXPECT_EQ(frame->tbToolBar->Button("Properties")->text(), "Attributes");
    EXPECT_EQ(frame->tbToolBar->Button("Properties")->toolTip(), "Edit Attributes");
    EXPECT_EQ(frame->tbToolBar->Button("Cloud")->toolTip(),
              "Connect with Darvello to GearvaultWS and VANTREL");
    frame->ShowToolbarCaptions(0);
    EXPECT_EQ(frame->tbToolBar->Button("AddInstrument")->text(), "");
}

TEST_F(FrameWindowTest, StartPageLinksRunCommands) {
    // Records the addresses the program asks to open, so no browser is started and the address can
    // be compared.
    RecordingShellOpener shell;
    ScopedShellOpener scope(shell);
    ProgramFolder = "/opt/d";
    BrowserDirectory = std::string(DARVELLO_SOURCE_DIR) + "/help";  // the guide's pages
    ReferenceDocDirectory = "/nonexistent/Reference";
    frame->ShowChildWindow("frmCAD");
    // The return value tells whether the link was handled as a command. With the side bar hidden
    // it is false and nothing reaches the drawing window.
    EXPECT_FALSE(frame->QuikBrowser_BeforeNavigate2("=PlanView")) << "side bar hidden: no command";
    EXPECT_TRUE(cad->calls.empty());

    frame->SetQuickLinksVisible(true);
    EXPECT_TRUE(frame->mnuHelpQuikStart->isChecked());
    // The part after the colon doesn't change the command: "=PlanView:xyz" still ends as
    // mnuViewDisplayView_Click(0).
    EXPECT_TRUE(frame->QuikBrowser_BeforeNavigate2("=PlanView:xyz"));
    EXPECT_TRUE(frame->QuikBrowser_BeforeNavigate2("=ViewLayers"));
    EXPECT_EQ(cad->calls,
              (std::vector<std::string>{"mnuViewDisplayView_Click(0)", "mnuViewLayers_Click"}));
    EXPECT_TRUE(frame->QuikBrowser_BeforeNavigate2("|2001"));
    EXPECT_EQ(shell.Opened(), (std::vector<std::string>{"file://" + BrowserDirectory +
                                                        "/HTML/getting_started.html"}))
        << "the guide shipped with the program";
    // A plain page name is no command: the call returns false and the browser stays on one of the
    // program's own start pages.
    EXPECT_FALSE(frame->QuikBrowser_BeforeNavigate2("QuickHelp.htm"));
    EXPECT_TRUE(frame->ShowingOwnStartPage());

    frame->SetQuickLinksVisible(false);
    EXPECT_FALSE(frame->mnuHelpQuikStart->isChecked());
}

TEST_F(FrameWindowTest, EveryStartPageLinkNamesAKnownCommand) {
    for (const char* page : {"startpage/QuickHelp.htm", "startpage/StartHereViewer.htm"}) {
        const std::string_view html = EmbeddedResource(page);
        ASSERT_FALSE(html.empty()) << page;
        // Captures everything between the quotes of each href, so the raw link text goes to
        // StartPageNavigation just as the page spells it.
        QRegularExpression href(QStringLiteral("href=\"([^\"]*)\""));
        int links = 0;
        for (const auto& match : href.globalMatch(QString::fromUtf8(html.data(), html.size()))) {
            const std::string url = match.captured(1).toStdString();
            const StartPageAction action = StartPageNavigation(url, true);
            // A web page action with empty text and number 0 is what an unknown command turns
            // into, so a misspelt link would otherwise pass as a valid one.
            EXPECT_NE(action, (StartPageAction{StartPageActionKind::OpenWebPage, "", 0}))
                << url << " is no command and would open the home page";
            EXPECT_NE(action.kind, StartPageActionKind::Follow) << url;
            ++links;
        }
        // Guards the loop above: if the pattern matched nothing, no expectation would run and the
        // test would pass without checking a link.
        EXPECT_GT(links, 5) << page;
    }
}

// The start pages as the side bar shows them, with the help texts that
// explain where a new plot comes from and where the user's files live;
// written as pictures for a reviewer to read.
TEST_F(FrameWindowTest, StartPagesShowTheirHelpTexts) {
    struct Case {
        const char* page;
        std::vector<const char*> texts;
    };
    const Case cases[] = {
        {"QuickHelp.htm",
         {"A new plot starts from your design template", "its colour ahead of the lens",
          "Documents/Darvello10/Library", "never replaces a file of yours"}},
        {"StartHereViewer.htm", {"Start it with -v and the design file", "Layers hide"}},
    };
    const std::filesystem::path images = std::filesystem::current_path() / "test-images";
    std::filesystem::create_directories(images);
    for (const Case& c : cases) {
        ASSERT_TRUE(frame->ShowStartPage(QString::fromLatin1(c.page))) << c.page;
        // Folds line breaks and runs of spaces into single spaces, so a phrase is found even where
        // the page breaks it over two lines.
        const QString text = frame->QuikBrowser->toPlainText().simplified();
        for (const char* t : c.texts)
            EXPECT_TRUE(text.contains(QLatin1String(t))) << c.page << ": " << t;
        // The whole page at the side bar's width.
        std::unique_ptr<QTextDocument> doc(frame->QuikBrowser->document()->clone());
        // The width is set on a clone, which leaves the layout of the browser's own document
        // alone.
        doc->setTextWidth(240);
        // Read after the width is set, since the wrapping decides the height. The cast cuts the
        // fraction and the 1 makes up for it: 812.6 gives 813 rows.
        QImage shot(240, static_cast<int>(doc->size().height()) + 1, QImage::Format_RGB32);
        // A new QImage holds undefined pixels, so the background has to be filled before drawing.
        shot.fill(Qt::white);
        QPainter painter(&shot);
        doc->drawContents(&painter);
        // The painter must let go of the image before it is saved.
        painter.end();
        // Keeps the part before the first dot: QuickHelp.htm is saved as StartPage_QuickHelp.png.
        const QString name =
            QStringLiteral("StartPage_") + QString::fromLatin1(c.page).section('.', 0, 0);
        EXPECT_TRUE(
            shot.save(QString::fromStdString((images / (name.toStdString() + ".png")).string())));
    }
}

TEST_F(FrameWindowTest, LinksOfAnotherPageRunNoCommand) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / "frame_help_page";
    std::filesystem::create_directories(dir / "HTML");
    {
        std::ofstream page(dir / "HTML" / "basic_index.html");
        // The same link that runs a command from the start page. The block closes the stream, so
        // the text is on disk before the browser loads it.
        page << "<html><body><a href=\"=PlanView\">x</a></body></html>";
    }
    BrowserDirectory = dir.string();
    frame->ShowChildWindow("frmCAD");
    frame->SetQuickLinksVisible(true);
    EXPECT_FALSE(frame->QuikBrowser_BeforeNavigate2("HTML/basic_index.html"));
    EXPECT_FALSE(frame->ShowingOwnStartPage());
    // The side bar is open and the drawing window is there, as in StartPageLinksRunCommands; the
    // page being shown is the one condition that differs.
    frame->QuikBrowser_BeforeNavigate2("=PlanView");
    EXPECT_TRUE(cad->calls.empty()) << "only the program's own start page runs commands";
    std::filesystem::remove_all(dir);
}

// File > Close closes the active child window; with none active it runs File > Exit, with the
// exit's question when the design has changes (Cancel keeps the program, No ends it).
TEST_F(FrameWindowTest, FileCloseClosesTheActiveWindowOrExits) {
    ScriptedUi ui;
    frame->ShowChildWindow("frmCAD");
    frame->mnuFileClose->trigger();
    // The drawing window receives the choice as its own command and handles the closing itself.
    // The cloud window below is closed by the frame.
    EXPECT_EQ(cad->calls, (std::vector<std::string>{"mnuFileClose_Click"}));

    QWidget* cloud = frame->ShowChildWindow("frmCloudServices");
    ASSERT_NE(cloud, nullptr);
    frame->mnuFileClose->trigger();
    EXPECT_EQ(frame->FindChildWindow("frmCloudServices"), nullptr);
    EXPECT_TRUE(frame->isVisible());
    EXPECT_TRUE(ui.Prompts().empty());

    frame->mdiArea->closeAllSubWindows();
    ASSERT_EQ(frame->ActiveChildWindow(), nullptr);
    // Flags in this program use -1 for true. Without changes the exit would ask nothing, as
    // NoPromptWithoutChanges shows.
    DesignModified = -1;
    // Cancel has to come first, because No closes the frame and leaves nothing to repeat the
    // command on.
    const struct {
        VbMsgBoxResult answer;
        bool running;
    } answers[] = {{vbCancel, true}, {vbNo, false}};
    for (const auto& a : answers) {
        SCOPED_TRACE(a.answer);
        // Prompts add up over both rounds, so each round checks for exactly one more than before.
        const size_t asked = ui.Prompts().size();
        ui.AnswerMessageBox(a.answer);
        frame->mnuFileClose->trigger();
        ASSERT_EQ(ui.Prompts().size(), asked + 1) << "the exit's question";
        EXPECT_EQ(ui.Prompts().back().buttons, vbYesNoCancel | vbCritical);
        EXPECT_EQ(frame->isVisible(), a.running);
    }
}

// Leaves MDIForm_Load to the tests, because ViewerMode and the window slot are read during the
// load and have to be set first.
class FrameViewerTest : public FrameTest {};

TEST_F(FrameViewerTest, ViewerModeLoad) {
    ViewerMode = -1;
    frame->MDIForm_Load();
    EXPECT_EQ(frame->windowTitle(), "Darvello 10 Viewer");
    EXPECT_FALSE(frame->Toolbar2->isHidden()) << "the viewer start page is shown";
    EXPECT_TRUE(frame->ShowingOwnStartPage());
    EXPECT_TRUE(frame->QuikBrowser->toPlainText().contains("Darvello Viewer"));
    EXPECT_TRUE(frame->mnuHelpQuikStart->isChecked());
    // The item gets its viewer caption and check mark although it stays hidden in the menu.
    EXPECT_EQ(frame->mnuHelpQuikStart->text(), "Start Here Guide");
    EXPECT_FALSE(frame->mnuHelpQuikStart->isVisible());
    EXPECT_TRUE(frame->mnuFileNew->isVisible());
    EXPECT_TRUE(frame->mnuFileClose->isVisible());
    EXPECT_TRUE(frame->mnuTools->menuAction()->isVisible());
    // No shared tool bar, and View > Toolbar unchecked.
    EXPECT_TRUE(frame->tbToolBar->isHidden());
    EXPECT_FALSE(frame->mnuViewToolbar->isChecked());
    EXPECT_EQ(DisplayPreferences(1).ShowToolbar, 0);
    EXPECT_EQ(DisplayPreferences(1).ToolBarCaptions, 0);
}

TEST_F(FrameViewerTest, NormalLoad) {
    // State, top, left, height and width, with places in twips at 15 to the pixel: top 1500 is
    // 100, left 3000 is 200, height 6000 is 400 and width 9000 is 600, which gives the QRect(200,
    // 100, 600, 400) below.
    WindowSlots(0) = {3, 1500, 3000, 6000, 9000};
    DmxLibraryFolder = "/opt/dmx";
    frame->MDIForm_Load();
    EXPECT_EQ(frame->windowTitle(), "Darvello 10");
    EXPECT_TRUE(frame->Toolbar2->isHidden());
    EXPECT_EQ(frame->mnuHelpQuikStart->text(), "Quick Links");
    EXPECT_EQ(frame->mnuFile->title(), "&File");
    EXPECT_TRUE(frame->mnuFileNew->isVisible());
    EXPECT_FALSE(frame->isMaximized()) << "state 3 opens normal";
    EXPECT_EQ(frame->geometry(), QRect(200, 100, 600, 400));
    EXPECT_EQ(DmxLibraryFile, "/opt/dmx/MeridianDMX.dll");
    // The accessory table is built as the frame loads.
    EXPECT_EQ(AccessoryKinds(1).Code, "A");
    EXPECT_EQ(AccessoryKinds(48).Name, "90deg Lens Tube");
}

// A place of the last run that no screen shows, as a settings file edited by hand or damaged
// gives, is fitted onto the desktop.
TEST_F(FrameViewerTest, APlaceNoScreenShowsIsFittedOnTheDesktop) {
    ASSERT_NE(frame->screen(), nullptr);
    const QRect desktop = frame->screen()->availableVirtualGeometry();
    // The expected places keep the full 600 by 400 size, which needs a desktop at least that
    // large.
    ASSERT_GE(desktop.width(), 600);
    ASSERT_GE(desktop.height(), 400);
    const struct {
        const char* what;
        WindowSlot slot;  // state, top, left, height, width (twips)
        // QRect::right() is the last column inside, hence 599 and not 600: on a desktop ending at
        // column 1919 a 600 wide window starts at 1320. In the third case 300 columns are still on
        // the desktop, and the window moves left by the other 300 while its size stays.
        QRect place;
    } cases[] = {
        {"a size of millions of pixels", {0, 0, 0, 2000000000, 2000000000}, desktop},
        {"a place far beyond the desktop",
         {0, -2000000000, 2000000000, 6000, 9000},
         QRect(desktop.right() - 599, desktop.top(), 600, 400)},
        {"a place partly past the right edge",
         {0, desktop.top() * 15, (desktop.right() - 299) * 15, 6000, 9000},
         QRect(desktop.right() - 599, desktop.top(), 600, 400)},
    };
    // The same frame is loaded again for each case, so each place has to replace the one before
    // it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowSlots(0) = c.slot;
        frame->MDIForm_Load();
        EXPECT_EQ(frame->geometry(), c.place);
    }
}

class FrameExitTest : public FrameWindowTest {};

TEST_F(FrameExitTest, CancelKeepsTheProgramRunning) {
    ScriptedUi ui;
    DesignModified = -1;
    frame->ShowChildWindow("frmCueEditor");
    ui.AnswerMessageBox(vbCancel);
    // QWidget::close returns false when the window refuses the close event, which is how a
    // cancelled exit shows here.
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNoCancel | vbCritical);
    // The window slots are filled in even though the exit was cancelled: 0 for a window that was
    // open, 3 for one that wasn't.
    EXPECT_EQ(WindowSlots(kWindowSlotCueEditor).State, 0) << "the cue editor was open";
    EXPECT_EQ(WindowSlots(kWindowSlotCalcElectrics).State, 3);
}

TEST_F(FrameExitTest, FailingSaveKeepsTheProgramAndTheChanges) {
    ScriptedUi ui;
    DesignModified = -1;
    // The folder doesn't exist, so the save that Yes asks for can't succeed.
    CurrentFileName = "/nonexistent/show.ovd";
    // Yes answers the exit's question; the two OKs are there for the messages that follow the
    // failed save.
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(frame->close());
    EXPECT_TRUE(frame->isVisible());
    // The changes have to stay marked, or the next exit would end the program without asking.
    EXPECT_EQ(DesignModified, -1);
}

TEST_F(FrameExitTest, NoEndsTheProgramWithoutSaving) {
    ScriptedUi ui;
    DesignModified = -1;
    ui.AnswerMessageBox(vbNo);
    EXPECT_TRUE(frame->close());
    EXPECT_FALSE(frame->isVisible());
    EXPECT_EQ(ui.Prompts().size(), 1u);
}

TEST_F(FrameExitTest, NoPromptWithoutChanges) {
    ScriptedUi ui;
    // The maximized state must reach slot 0, where it is stored as 2.
    frame->showMaximized();
    EXPECT_TRUE(frame->close());
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(WindowSlots(0).State, 2);
}

}  // namespace
