// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QLabel>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QWheelEvent>
#include <cmath>
#include <string>
#include <vector>

#include "cad/tools/toolselect.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/recentfiles.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "testing/widget_clicks.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

// World x of the middle of the visible plan: the left edge of the surface's scale plus half its
// width, so it moves with a pan and, for a fixed centre, stays put under a zoom.
float CentreX(frmCAD* cad) {
    const Surface& plan = cad->PlotPicture->surface();
    return plan.ScaleLeft() + plan.ScaleWidth() / 2;
}

// Sends one wheel turn at the middle of the widget. sendEvent delivers it before returning, so a
// test can check the zoom on the next line without processEvents. The delta is Qt's angle in
// eighths of a degree: 120 is one notch of a common mouse.
void Wheel(QWidget* target, int delta) {
    const QPointF at(target->width() / 2.0, target->height() / 2.0);
    QWheelEvent event(at, target->mapToGlobal(at), QPoint(), QPoint(0, delta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(target, &event);
}

TEST_F(CadWindowTest, OpensADesignAndShowsItsDrawingsAsTabs) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    ASSERT_NE(cad, nullptr);
    EXPECT_EQ(frame->ActiveChildWindow(), cad);
    // Stops the test here on a wrong count, because the lines below read tabs 0 and 2 by index.
    ASSERT_EQ(cad->DrawingTabStrip->count(), 3);
    EXPECT_EQ(cad->DrawingTabStrip->tabText(0), "Plan");
    EXPECT_EQ(cad->DrawingTabStrip->tabText(2), "Stage Left");
    EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + path);
    EXPECT_EQ(CurrentFileName, path);
    // The list of recent files is a row of menu items: item 0 holds the newest path, and a hidden
    // item is an empty place in the list.
    EXPECT_TRUE(cad->Item("mnuFileMRU", 0)->isVisible());
    EXPECT_EQ(cad->Item("mnuFileMRU", 0)->text().toStdString(), path);
    // The frame shows the drawing window's own menus while it is active.
    ASSERT_FALSE(frame->menuBar()->actions().isEmpty());
    EXPECT_EQ(frame->menuBar()->actions().first()->objectName(), "mnuFile");
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "100%");
    EXPECT_EQ(cad->GridSpacingLabel->text(), "4 ft");
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), GetResourceText(4358));

    // Opening the same design again lists it once.
    {
        // The answer has to be queued before the trigger: the open command runs its dialog inside
        // trigger(), which does not return until the dialog has been answered.
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        cad->Item("mnuFileOpen")->trigger();
    }
    // Item 1 still hidden means the path did not take a second place. On failure the streamed
    // caption tells what did.
    EXPECT_FALSE(cad->Item("mnuFileMRU", 1)->isVisible()) << RecentFiles.captions[1];

    // The grid and the sheet outline are display switches of the View menu.
    cad->Item("mnuViewGrid")->trigger();
    cad->Item("M_ShowSheet")->trigger();
    // These switches are kept as numbers, -1 for on and 0 for off, so the tests compare with -1
    // and not with true.
    EXPECT_EQ(DisplayPreferences(1).ShowSheetOutline, -1);
    cad->Item("M_ShowTitle")->trigger();
    EXPECT_EQ(DisplayPreferences(1).ViewGrid, -1);
    EXPECT_EQ(DrawingSheets(1).TBVisible, 0);
    // The second trigger puts TBVisible back to -1, so the drawing has its starting look again in
    // the two images saved below.
    cad->Item("M_ShowTitle")->trigger();
    EXPECT_EQ(DrawingSheets(1).TBVisible, -1);
    // Delivers the pending layout and paint events first, so that the images show the result of
    // the switches above.
    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "cad_window_with_design");
    SaveTestImage(cad->PlotPicture->surface().Image(), "cad_window_plan");
}

TEST_F(CadWindowTest, TabsSwitchDrawingsEachAtItsOwnZoom) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // Width in world units at 100%, taken before the tab changes, as the measure for the zoomed
    // width: at 200% the same picture box shows half as much.
    const float fullWidth = cad->PlotPicture->surface().ScaleWidth();
    // Drawing 2 was last seen at 200%.
    DrawingSheets(2).ZoomLevel = 7;
    DrawingSheets(2).ZoomScale = 1.0F;
    LeftClick(cad->DrawingTabStrip, cad->DrawingTabStrip->tabRect(1).center());
    QApplication::processEvents();
    EXPECT_EQ(CurrentDrawing, 2);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "200%");
    EXPECT_TRUE(cad->Item("mnuViewZoomLevel", 7)->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewZoomLevel", 5)->isChecked());
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth / 2, fullWidth * 1e-4);
    EXPECT_EQ(cad->GridSpacingLabel->text(), "4' 0\"") << "feet and inches after a tab change";

    // Going back must bring up drawing 1's own 100%, which shows that the 200% of drawing 2 was
    // not carried over to it.
    LeftClick(cad->DrawingTabStrip, cad->DrawingTabStrip->tabRect(0).center());
    QApplication::processEvents();
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "100%");
}

TEST_F(CadWindowTest, ZoomByMenuAndWheel) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // Width at the opening zoom of 100%. The later widths are fractions of it: a quarter at 400%
    // and a third at 300%.
    const float fullWidth = cad->PlotPicture->surface().ScaleWidth();
    ASSERT_GT(fullWidth, 0);
    cad->Item("mnuViewZoomLevel", 10)->trigger();  // 400%: at the centre picked next
    // The menu command needs a point on the plan to zoom about, and this click supplies it. The
    // middle of the box is used, so the view stays centred where it was.
    LeftClick(cad->PlotPicture, cad->PlotPicture->rect().center());
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 10);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "400%");
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth / 4, fullWidth * 1e-4);
    int checked = 0;
    // Counts over all the levels from 0 to 25, so an item left checked from the earlier level
    // would make the sum 2.
    for (int i = 0; i <= 25; ++i) checked += cad->Item("mnuViewZoomLevel", i)->isChecked() ? 1 : 0;
    EXPECT_EQ(checked, 1);

    Wheel(cad->PlotPicture, 120);  // away from the user: one step in
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 11);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "500%");
    // Two notches back from level 11 pass 10 and end at 9, which is 300%, hence a third of the
    // full width below.
    Wheel(cad->PlotPicture, -120);
    Wheel(cad->PlotPicture, -120);
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 9);
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth / 3, fullWidth * 1e-4);

    // Starts from the highest index the loop above visits. One more step in would give 26, so the
    // level has to be held at 25.
    cad->Item("mnuViewZoomLevel", 25)->trigger();
    Wheel(cad->PlotPicture, 120);
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 25) << "no step beyond the last level";
}

TEST_F(CadWindowTest, ScrollBarsPanThePlan) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // Zooms in to 300% first, so that the plan is larger than what is shown and the scroll bars
    // have room to move.
    cad->Item("mnuViewZoomLevel", 9)->trigger();
    LeftClick(cad->PlotPicture, cad->PlotPicture->rect().center());
    const float width = cad->PlotPicture->surface().ScaleWidth();
    const int target = cad->PanHScroll->value() + 100;
    // QScrollBar cuts a value down to its maximum without a word. If the target were beyond it,
    // the checks below would compare with a position the bar never took.
    ASSERT_LE(target, cad->PanHScroll->maximum());
    cad->PanHScroll->setValue(target);
    // The scroll value is itself the world x of the view's centre, so a target of, say, 300 must
    // put the middle of the plan at 300.
    EXPECT_NEAR(CentreX(cad), static_cast<float>(target), 0.01F);
    // The new centre is also stored with the drawing, which is where it has to be for the drawing
    // to keep its position.
    EXPECT_FLOAT_EQ(DrawingSheets(1).ZoomCenterX, static_cast<float>(target));
    EXPECT_FLOAT_EQ(cad->PlotPicture->surface().ScaleWidth(), width) << "a pan keeps the size";
    // The vertical bar works the same way with the world y of the centre. It is moved towards
    // smaller values here, so both directions of a pan are covered.
    const int down = cad->PanVScroll->value() - 50;
    cad->PanVScroll->setValue(down);
    const Surface& plan = cad->PlotPicture->surface();
    EXPECT_NEAR(plan.ScaleTop() + plan.ScaleHeight() / 2, static_cast<float>(down), 0.01F);
}

TEST_F(CadWindowTest, SidePanelStatusBarAndViewsRelayTheWindow) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // The plan starts a gap of 50 twips to the right of the panel. At 15 twips to the pixel the
    // integer division gives 3 pixels.
    const int panelRight = cad->StyleBar->width() + 50 / 15;
    EXPECT_TRUE(cad->StyleBar->isVisible());
    EXPECT_NEAR(cad->PlotPicture->x(), panelRight, 1);
    // Baseline for the plan's width with the panel shown: hiding the panel must exceed it, and
    // showing it again must give exactly this number back.
    const int withPanel = cad->PlotPicture->width();

    cad->Item("mnuViewPropertiesBar")->trigger();
    EXPECT_FALSE(cad->StyleBar->isVisible());
    // 35 twips at 15 to the pixel is 2 whole pixels, with one pixel allowed for rounding.
    EXPECT_NEAR(cad->PlotPicture->x(), 2, 1) << "35 twips from the left edge";
    EXPECT_GT(cad->PlotPicture->width(), withPanel);
    cad->Item("mnuViewPropertiesBar")->trigger();
    EXPECT_TRUE(cad->StyleBar->isVisible());
    EXPECT_EQ(cad->PlotPicture->width(), withPanel);

    const int withStatus = cad->PlotPicture->height();
    cad->Item("mnuViewStatusBar")->trigger();
    EXPECT_FALSE(cad->StatusBar1->isVisible());
    EXPECT_GT(cad->PlotPicture->height(), withStatus);
    cad->Item("mnuViewStatusBar")->trigger();
    EXPECT_TRUE(cad->StatusBar1->isVisible());

    cad->Item("mnuViewDisplayView", 1)->trigger();  // cross section beside the plan
    EXPECT_TRUE(cad->XSecPicture->isVisible());
    // Two views share the space that the plan had alone, so the plan keeps about half of it. The 2
    // pixels allow for the gap and for rounding.
    EXPECT_NEAR(cad->PlotPicture->width(), withPanel / 2, 2);
    EXPECT_GE(cad->PanHScroll->width(), 0);
    // Each trigger toggles a view. This one takes the cross section away and leaves the plan
    // alone, so the next trigger would leave nothing shown, and the plan has to stay checked and
    // visible.
    cad->Item("mnuViewDisplayView", 1)->trigger();
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the last view off: the plan comes back
    EXPECT_TRUE(cad->Item("mnuViewDisplayView", 0)->isChecked());
    EXPECT_TRUE(cad->PlotPicture->isVisible());
}

TEST_F(CadWindowTest, ATinyWindowGivesNoNegativeSizeAndGrowsBack) {
    frmCAD* cad = ShowCad();
    // The drawing window is the content of an MDI subwindow, and it is the subwindow that has to
    // be resized. showNormal comes first, because a maximized subwindow does not keep a size of
    // its own.
    auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    sub->showNormal();
    sub->resize(120, 90);
    QApplication::processEvents();
    for (QWidget* w :
         {static_cast<QWidget*>(cad->PlotPicture), static_cast<QWidget*>(cad->PanHScroll),
          static_cast<QWidget*>(cad->PanVScroll), static_cast<QWidget*>(cad->DrawingTabStrip)}) {
        EXPECT_GE(w->width(), 0) << w->objectName().toStdString();
        EXPECT_GE(w->height(), 0) << w->objectName().toStdString();
    }
    // The layout must come from the new window size and not from what was left of the controls at
    // 120 by 90, otherwise they would stay small.
    sub->resize(900, 600);
    QApplication::processEvents();
    EXPECT_GT(cad->PlotPicture->width(), 100);
    EXPECT_GT(cad->PlotPicture->height(), 100);
}

TEST_F(CadWindowTest, CloseAsksToSaveAndAFailedSaveKeepsTheWindow) {
    frmCAD* cad = ShowCad();
    DesignModified = -1;
    // The folder in this path is never created, so a save to it fails, while the question can
    // still be asked with the full name.
    CurrentFileName = (folder / "no such folder" / "plot.ovd").string();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        // False means that the window may not close. Cancel must also ask nothing more, which the
        // single recorded prompt shows.
        EXPECT_FALSE(cad->Form_Unload());
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text, "Save Lighting Plot File  " + CurrentFileName + "?");
        EXPECT_EQ(ui.Prompts()[0].title, "Darvello");
    }
    {
        ScriptedUi ui;
        // Answers are used in the order they are queued: Yes to the save question, then one for
        // each of the two messages that follow the failure.
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);  // the save's own report
        ui.AnswerMessageBox(vbOK);  // the window stays
        EXPECT_FALSE(cad->Form_Unload()) << ui.PromptLog();
        EXPECT_EQ(DesignModified, -1) << "the design is still unsaved";
    }
    EXPECT_EQ(IsFormLoaded("frmCAD"), -1);
    const std::string saved = (folder / "saved.ovd").string();
    // The design is still marked as modified from the failed save, so the question comes again.
    // With a path that can be written, Yes is the one answer needed and the unload goes through.
    CurrentFileName = saved;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        EXPECT_TRUE(cad->Form_Unload()) << ui.PromptLog();
    }
    EXPECT_EQ(DesignModified, 0);
    EXPECT_TRUE(std::filesystem::exists(saved));
}

// View > Rendering: one style checked at a time, without a message, and nothing in the design
// changes, whether or not the 3D view is shown.
TEST_F(CadWindowTest, ARenderingStyleIsCheckedAloneAndChangesNothing) {
    frmCAD* cad = ShowCad();
    ScriptedUi ui;
    // A copy and not a reference: it has to keep the values from before the triggers to be
    // compared with the drawing afterwards.
    const DrawingSheet sheet = DrawingSheets(CurrentDrawing);
    EXPECT_TRUE(cad->Item("mnuViewRenderingStyle", 2)->isChecked());
    // Starts from style 2, which is checked at the start, and comes back to it, so each step picks
    // a style other than the one before.
    for (const int style : {1, 0, 1, 2}) {
        cad->Item("mnuViewRenderingStyle", style)->trigger();
        for (int k = 0; k < 3; ++k)
            EXPECT_EQ(cad->Item("mnuViewRenderingStyle", k)->isChecked(), k == style) << style;
    }
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(DrawingSheets(CurrentDrawing), sheet);
    EXPECT_EQ(DesignModified, 0);
    // Rerender waits for the 3D view.
    EXPECT_FALSE(cad->Item("mnuViewReRender")->isEnabled());
}

TEST_F(CadWindowTest, TypedGridSpacingIsCheckedBeforeItIsKept) {
    frmCAD* cad = ShowCad();
    ScriptedUi ui;
    // These fail for different reasons: "abc" is no number, "0" and "-2" are not greater than
    // zero, "1e30" and "1001" are above the limit of 1000 ft. Each costs two prompts, the input
    // box and then the message.
    for (const char* bad : {"abc", "0", "-2", "1e30", "1001"}) {
        ui.AnswerInputBox(bad);
        ui.AnswerMessageBox(vbOK);
        cad->GridSpacingLabel_Click();
        // The spacing is stored in inches and typed in feet: 4 ft is 48, and 6 ft below becomes
        // 72.
        EXPECT_FLOAT_EQ(DrawingSheets(1).GridSpacing, 48) << bad;
        EXPECT_EQ(cad->GridSpacingLabel->text(), "4 ft") << bad;
    }
    ui.AnswerInputBox("6");
    cad->GridSpacingLabel_Click();
    EXPECT_FLOAT_EQ(DrawingSheets(1).GridSpacing, 72);
    EXPECT_EQ(cad->GridSpacingLabel->text(), "6' 0\"");
    // Five refused entries at two prompts each, plus one accepted entry at one prompt, make 11. A
    // refused entry number k, from 0, has its message at index 2k + 1, so that of "1e30" is at 7.
    ASSERT_EQ(ui.Prompts().size(), 11U);
    EXPECT_EQ(ui.Prompts()[0].text, "Enter a new Grid Spacing in feet");
    EXPECT_EQ(ui.Prompts()[0].defaultText, "4");
    EXPECT_EQ(
        ui.Prompts()[7].text,
        "\"1e30\" is not a grid spacing: enter a length greater than zero and at most 1000 ft. "
        "The grid spacing stays 4 ft.");
    // The largest spacing is kept; in metric the limit reads in metres.
    ui.AnswerInputBox("1000");
    cad->GridSpacingLabel_Click();
    EXPECT_FLOAT_EQ(DrawingSheets(1).GridSpacing, 12000);
    // Only the units change here. The stored spacing stays in inches, so the refused metric entry
    // must leave 12000 as it was.
    MeasureSystem = 2;
    ui.AnswerInputBox("1e30");
    ui.AnswerMessageBox(vbOK);
    cad->GridSpacingLabel_Click();
    EXPECT_FLOAT_EQ(DrawingSheets(1).GridSpacing, 12000);
    // One prompt for the accepted 1000 and two for the refused entry bring the 11 up to 14, so the
    // last message is at index 13. The limit of 1000 ft times 0.3048 reads as 304.8 m.
    ASSERT_EQ(ui.Prompts().size(), 14U);
    EXPECT_NE(ui.Prompts()[13].text.find("at most 304.8 m."), std::string::npos);
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

// The button is given by its place on the tool bar, counted from 1, and not by its key.
bool Pressed(frmMain& frame, int button) {
    return frame.tbToolBar->Button(button)->isChecked();
}

TEST_F(CadWindowTest, OneToolButtonIsPressedAndCommandButtonsStayCommands) {
    ShowCad();
    SharedToolbar& bar = *frame->tbToolBar;
    // Clicked on the tool bar, each tool button alone shows pressed, whatever was pressed before.
    for (const char* key : {"Move", "AddInstrument", "DrawLine", "DrawImage", "Rotate", "DrawRuler",
                            "AddPipe", "Properties"}) {
        SCOPED_TRACE(key);
        bar.Button(QString::fromLatin1(key))->trigger();
        QApplication::processEvents();
        std::vector<std::string> pressed;
        // Looks only at buttons that a change of tool releases. Others, such as those for the
        // views, may stay down beside a tool and would spoil the comparison.
        for (int b = 1; b <= bar.ButtonCount(); ++b)
            if (ReleasedOnToolChange(static_cast<int16_t>(b)) && Pressed(*frame, b))
                pressed.push_back(bar.ButtonKey(b));
        // Comparing the whole list catches both a missing button and a second one left down, and a
        // failure prints their keys.
        EXPECT_EQ(pressed, std::vector<std::string>{key});
    }
    // Command buttons never become toggles: a click cannot leave them pressed.
    for (const char* key : {"New", "Open", "Save", "Print", "Bold", "Layers", "Reports",
                            "DataEditor", "CueEditor", "ReRender", "Back", "Home"}) {
        EXPECT_FALSE(bar.Button(QString::fromLatin1(key))->isCheckable()) << key;
    }
}

TEST_F(CadWindowTest, ViewButtonsAndTheViewMenuAgreeWithTheViewsShown) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    cad->Form_Activate();
    SharedToolbar& bar = *frame->tbToolBar;
    const char* keys[] = {"ViewPlan", "ViewSection", "ViewFront"};
    // Each click, on a button or on the menu item, leaves buttons and items showing the same views.
    const struct {
        const char* how;
        // Index of the view, the same for keys, for the mnuViewDisplayView items and for the
        // places in shown.
        int view;
        bool shown[3];
    } clicks[] = {
        {"button", 0, {true, false, false}},  // the last view shown cannot be switched off
        {"button", 1, {true, true, false}},  {"menu", 0, {false, true, false}},
        {"button", 2, {false, true, true}},  {"menu", 1, {false, false, true}},
        {"button", 0, {true, false, true}},
    };
    // The rows build on each other and cannot be reordered. From the plan alone: the plan stays,
    // the section joins it, the plan goes, the front joins the section, the section goes, the plan
    // joins the front.
    for (const auto& c : clicks) {
        SCOPED_TRACE(std::string(c.how) + " " + keys[c.view]);
        if (std::string(c.how) == "button")
            bar.Button(QString::fromLatin1(keys[c.view]))->trigger();
        else
            cad->Item("mnuViewDisplayView", c.view)->trigger();
        QApplication::processEvents();
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cad->Item("mnuViewDisplayView", i)->isChecked(), c.shown[i]) << i;
            EXPECT_EQ(bar.Button(QString::fromLatin1(keys[i]))->isChecked(), c.shown[i]) << keys[i];
        }
    }
}

TEST_F(CadWindowTest, EachDrawToolShowsItsPromptAndPressesItsButton) {
    frmCAD* cad = ShowCad();
    EXPECT_EQ(EditTool, 3);
    EXPECT_TRUE(Pressed(*frame, 14)) << "the Attributes tool at start";
    EXPECT_EQ(cad->PanelText("Prompt"), "Select item to Edit Attributes");
    struct Case {
        // Index of the mnuDrawTool item, which is also the value DrawTool must have afterwards.
        // Indexes 1 and 16 are missing because both lead to tool 1 and are tested after the loop.
        int index;
        const char* prompt;
        int button;
    } cases[] = {
        {0, "Select location to draw Instrument", 24},
        {2, "Select location to draw Circuit", 26},
        {3, "Select Item to connect", 27},
        {4, "Select Instrument symbol to draw Beam", 28},
        {5, "Select focus center point", 29},
        {6, "Select location to draw Text", 31},
        {7, "Select starting point to draw Line", 32},
        {8, "Select starting point to draw Rectangle", 33},
        {9, "Select center point of Circle", 34},
        {10, "Select center point of Ellipse", 35},
        {11, "Select start point of Arc", 36},
        {12, "Select location to draw Graphic Symbol", 38},
        {13, "Select location to draw Ruler", 37},
        {14, "Select location to place Image", 39},
        {15, "Select location to place Legend", 40},
    };
    for (const Case& c : cases) {
        // The legend tool shows its builder window first; closed here, the tool stays.
        if (c.index == 15)
            WhenModalShows(QStringLiteral("frmLegendBuilder"), [](QWidget* w) { w->close(); });
        cad->Item("mnuDrawTool", c.index)->trigger();
        EXPECT_EQ(DrawTool, c.index);
        // Drawing and editing exclude each other: choosing a draw tool sets EditTool to 0, and
        // with it button 14 comes up.
        EXPECT_EQ(EditTool, 0);
        EXPECT_EQ(cad->PanelText("Prompt").toStdString(), c.prompt) << c.index;
        EXPECT_TRUE(Pressed(*frame, c.button)) << c.index;
        EXPECT_FALSE(Pressed(*frame, 14)) << c.index;
        int checked = 0;
        // Index 1 is left out of the count, since that tool is chosen through the
        // mnuStylePositions items instead.
        for (int i = 0; i <= 16; ++i)
            if (i != 1) checked += cad->Item("mnuDrawTool", i)->isChecked() ? 1 : 0;
        EXPECT_EQ(checked, 1) << c.index;
        EXPECT_TRUE(cad->Item("mnuDrawTool", c.index)->isChecked());
    }
    // A rigging kind of the Lighting Position submenu chooses the tool.
    cad->Item("mnuStylePositions", 4)->trigger();  // Boom
    EXPECT_EQ(DrawTool, 1);
    EXPECT_EQ(CurrentPositionType, 4);
    EXPECT_TRUE(Pressed(*frame, 25));
    EXPECT_FALSE(Pressed(*frame, 40));
    EXPECT_EQ(cad->PanelText("Prompt"), "Select location to draw Position");
    // Grip: the Lighting Position tool places it, no button pressed.
    CurrentLayer = 1;
    DefaultLayerGrip = 3;
    cad->Item("mnuDrawTool", 16)->trigger();
    EXPECT_EQ(DrawTool, 1);
    EXPECT_EQ(CurrentLayer, 3);
    EXPECT_TRUE(cad->Item("mnuDrawTool", 16)->isChecked());
    EXPECT_EQ(cad->PanelText("Prompt"), "Select location to draw Grip");
    // Covers the whole range of draw tool buttons, including 25, which the Boom just pressed and
    // which shares DrawTool 1 with the grip.
    for (int b = 24; b <= 40; ++b) EXPECT_FALSE(Pressed(*frame, b)) << b;
}

TEST_F(CadWindowTest, EachEditToolShowsItsPromptAndPressesItsButton) {
    frmCAD* cad = ShowCad();
    cad->Item("mnuDrawTool", 7)->trigger();
    // Set directly, without drawing anything: the edit commands below must find the tool in this
    // state and turn it back into 7.
    DrawTool = 17;  // a polyline under way
    struct Case {
        const char* item;
        int tool;
        const char* prompt;
        int button;
    } cases[] = {
        {"mnuEditCut", 1, "Select item to Delete", 8},
        {"mnuEditMove", 2, "Select item to Move", 9},
        {"mnuEditCopy", 5, "Select item to Copy", 10},
        {"mnuEditStretch", 4, "Select Line item to Stretch", 11},
        {"mnuEditRotate", 8, "Select Item to Rotate", 13},
        {"mnuEditSelect", 9, "Select first corner of selection area", 7},
        {"mnuEditProp", 3, "Select item to Edit Attributes", 14},
    };
    for (const Case& c : cases) {
        cad->Item(c.item)->trigger();
        EXPECT_EQ(EditTool, c.tool) << c.item;
        EXPECT_EQ(cad->PanelText("Prompt").toStdString(), c.prompt) << c.item;
        // Compares the chosen command with the whole table, so a button or menu item left on from
        // the previous command fails too.
        for (const Case& other : cases) {
            EXPECT_EQ(Pressed(*frame, other.button), other.button == c.button) << c.item;
            EXPECT_EQ(cad->Item(other.item)->isChecked(), other.tool == c.tool) << c.item;
        }
    }
    EXPECT_EQ(DrawTool, 7) << "a polyline under way becomes the Line tool";
    // DrawTool still remembers the Line tool, but while an edit tool is active neither its button
    // nor its menu item may show it.
    EXPECT_FALSE(Pressed(*frame, 32));
    EXPECT_FALSE(cad->Item("mnuDrawTool", 7)->isChecked());

    // The tool bar reaches the same commands by name.
    frame->tbToolBar_ButtonClick(QStringLiteral("Move"));
    EXPECT_EQ(EditTool, 2);
    frame->tbToolBar_ButtonClick(QStringLiteral("DrawCircle"));
    EXPECT_EQ(DrawTool, 9);
    EXPECT_EQ(EditTool, 0);
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

TEST_F(CadWindowTest, TheBackupIsAFileOfItsOwn) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const std::string design = CurrentFileName;
    // A full copy of the list, taken before the backup, since writing the backup must not enter
    // its path among the recent files.
    const RecentFileList recent = RecentFiles;
    const std::filesystem::path backup = folder / "backup.ovd";
    AutoSave = -1;
    DesignModified = -1;
    // The timer's handler is called directly, so no time has to pass. Ten calls only count up; the
    // backup is due on the eleventh.
    for (int tick = 1; tick <= 10; ++tick) cad->AutoSaveTimer_Timer();
    EXPECT_FALSE(std::filesystem::exists(backup)) << "ten ticks do not write";
    FileBusy = -1;
    cad->AutoSaveTimer_Timer();
    EXPECT_FALSE(std::filesystem::exists(backup)) << "not while a file is being saved";
    FileBusy = 0;
    // The turn that fell while FileBusy was set is not lost: the next tick writes at once, without
    // another eleven to wait for, and the count then starts again from 0.
    cad->AutoSaveTimer_Timer();
    EXPECT_TRUE(std::filesystem::exists(backup));
    EXPECT_EQ(cad->AutoSaveTicks, 0);
    EXPECT_EQ(CurrentFileName, design);
    EXPECT_EQ(DesignModified, -1) << "the backup is no save of the design";
    EXPECT_EQ(RecentFiles.captions, recent.captions);
    EXPECT_EQ(cad->windowTitle().toStdString(), "Lighting Plot - " + design);
}

// A backup that cannot be written says so once, then waits for its next turn eleven ticks on.
TEST_F(CadWindowTest, AFailedBackupIsTriedAgainOnItsScheduleNotAtEveryTick) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    AutoSave = -1;
    DesignModified = -1;
    // Makes the rename step of a save report an error, while the other steps return 0 and go on.
    // The backup therefore fails without any change to the folder's permissions.
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep s) { return s == keyedstore::SaveStep::Rename ? 28 : 0; });
    for (int tick = 1; tick <= 10; ++tick) cad->AutoSaveTimer_Timer();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad->AutoSaveTimer_Timer();  // the eleventh tick fails
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    }
    {
        ScriptedUi ui;  // nothing is asked during the next ten ticks
        // The count must restart after a failure as it does after a success. If it stayed at its
        // limit, the first of these ticks would already try again and show a message.
        for (int tick = 1; tick <= 10; ++tick) cad->AutoSaveTimer_Timer();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // The fault is shared by all saves in the process, so it is removed before the next backup is
    // due, and so that it cannot reach later tests.
    keyedstore::SetSaveFaultForTesting({});
    // The eleventh tick after the failure: the backup is written now, and the design still counts
    // as modified.
    cad->AutoSaveTimer_Timer();
    EXPECT_TRUE(std::filesystem::exists(folder / "backup.ovd"));
    EXPECT_EQ(DesignModified, -1);
}

}  // namespace
}  // namespace cadwindowtest
