// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTabBar>
#include <QTextBrowser>
#include <QTimer>
#include <QToolBar>
#include <functional>
#include <optional>
#include <utility>

#include "cad/menus/stylemenu.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/fonts_check.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "platform/shell/shellopen.h"
#include "render/redrawhooks.h"
#include "shell/windowslots.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "testing/widget_clicks.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/modelservices.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmSaveView.h"

namespace cadwindowtest {
namespace {

// Answers the next modal window that opens with `answer`.
void WhenModalOpens(std::function<void(QWidget*)> answer) {
    // A zero timer fires only when an event loop next runs, here the one the modal window starts
    // for itself. So this must be called before the command that opens the window: that command
    // does not return until the window closes. The lambda takes its own copy of the answer, since
    // this function has returned by the time it runs.
    QTimer::singleShot(0, [answer] {
        QWidget* modal = QApplication::activeModalWidget();
        // In a lambda this assertion returns from the lambda only: the test is marked failed and
        // goes on, but the answer is not run on a null window.
        ASSERT_NE(modal, nullptr) << "no modal window opened";
        answer(modal);
    });
}

// Saves the current view under `name` through the save-view window (OK).
void SaveViewAs(frmCAD* cad, const QString& name) {
    // The name is captured by value and the answer is queued first, because the trigger below
    // blocks until the dialog is closed. Button 0 is OK and button 1 is Cancel.
    WhenModalOpens([name](QWidget* modal) {
        auto* dialog = qobject_cast<frmSaveView*>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->lstOfViewsText->setText(name);
        dialog->cmdButton[0]->click();
    });
    // Entry 0 of this menu list is the save command itself; the saved views follow from entry 1,
    // so a view's menu index is its index in the SavedViews array.
    cad->Item("mnuViewSavedViewsList", 0)->trigger();
}

// The centre in the plan's world units, worked out from the surface's present scale: a left edge
// at 100 and a width of 400 give 300. The value holds only until the next zoom or pan, so the
// tests call this again after each one.
float ViewCentreX(const frmCAD* cad) {
    const Surface& plan = cad->PlotPicture->surface();
    return plan.ScaleLeft() + plan.ScaleWidth() / 2;
}
float ViewCentreY(const frmCAD* cad) {
    const Surface& plan = cad->PlotPicture->surface();
    return plan.ScaleTop() + plan.ScaleHeight() / 2;
}

// --- display switches ----------------------------------------------------------------

TEST_F(CadWindowTest, DisplaySwitchesChangeTheirFlagCheckMarkAndThePlan) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    DrawingSheets(1).MeasX = 400;  // the ruler origin inside the sheet
    DrawingSheets(1).MeasY = 400;
    struct Case {
        const char* item;
        std::function<int16_t()> flag;
    } cases[] = {
        {"M_ShowSheet", [] { return DisplayPreferences(1).ShowSheetOutline; }},
        {"M_ShowTitle", [] { return DrawingSheets(1).TBVisible; }},
        {"mnuViewGrid", [] { return DisplayPreferences(1).ViewGrid; }},
        {"mnuViewOrigin", [] { return DisplayPreferences(1).ViewOrigin; }},
    };
    for (const Case& c : cases) {
        // Two rounds take each switch there and back, so both directions are tested whatever state
        // the design opens in: a flag that starts at -1 must become 0 and then -1 again. Each item
        // also ends as it began, which keeps one case from changing the picture the next one
        // starts with.
        for (int round = 0; round < 2; ++round) {
            const int16_t before = c.flag();
            // A deep copy, because the trigger redraws this same surface and the comparison below
            // needs the pixels from before it.
            const QImage picture = cad->PlotPicture->surface().Image().copy();
            cad->Item(c.item)->trigger();
            // These flags are 16-bit numbers in which on is -1 and off is 0, so the new value is
            // compared with -1 and not with true or 1.
            EXPECT_EQ(c.flag(), before ? 0 : -1) << c.item;
            EXPECT_EQ(cad->Item(c.item)->isChecked(), c.flag() != 0) << c.item;
            EXPECT_GT(DifferentPixels(picture, cad->PlotPicture->surface().Image()), 0)
                << c.item << " did not change the plan";
            if (round == 0)
                SaveTestImage(cad->PlotPicture->surface().Image(),
                              std::string("cad_view_switch_") + c.item);
        }
    }
}

TEST_F(CadWindowTest, ViewModesSwitchAndRedrawThePlan) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    int planRedraws = 0;
    PlanRedrawHooks hooks = RegisteredPlanRedrawHooks();
    // Only this one hook is exchanged; the others stay as registered. The replacement counts
    // instead of drawing, and adds one only when its first argument is not zero, so calls that
    // leave the plan out do not count. It holds a reference to the local counter and must not stay
    // registered after the test.
    hooks.RedrawPlot = [&](int16_t plan, int16_t, int16_t, int16_t) { planRedraws += plan != 0; };
    const PlanRedrawHooks before = SetPlanRedrawHooks(hooks);

    struct Case {
        const char* item;
        int16_t* flag;
    } cases[] = {{"mnuViewInstrumentPictorial", &PictorialView},
                 {"mnuViewFocusMode", &FocusMode},
                 {"mnuViewHangMode", &HangMode}};
    // The order of the cases matters. Focus mode is switched on before hang mode, so that the last
    // step has something to switch off, which the checks after the loop rely on.
    for (const Case& c : cases) {
        const int redraws = planRedraws;
        cad->Item(c.item)->trigger();
        EXPECT_EQ(*c.flag, -1) << c.item;
        EXPECT_TRUE(cad->Item(c.item)->isChecked()) << c.item;
        // Exactly one more: a handler that redraws the plan twice for one choice fails here just
        // as one that does not redraw it.
        EXPECT_EQ(planRedraws, redraws + 1) << c.item;
    }
    // Hang status switched focus status off; focus status on switches hang status off.
    EXPECT_EQ(FocusMode, 0);
    // The flag and the check mark are tested separately, since the item switched off here is not
    // the one that was triggered and its mark has to be cleared by the other item's handler.
    EXPECT_FALSE(cad->Item("mnuViewFocusMode")->isChecked());
    cad->Item("mnuViewFocusMode")->trigger();
    EXPECT_EQ(HangMode, 0);
    EXPECT_FALSE(cad->Item("mnuViewHangMode")->isChecked());
    cad->Item("mnuViewFocusMode")->trigger();
    EXPECT_EQ(FocusMode, 0) << "both off is allowed";
    EXPECT_EQ(HangMode, 0);

    // The simplified-symbols item names the choice it will make.
    cad->Item("mnuViewSimplifiedSymbols")->trigger();
    EXPECT_EQ(DisplayPreferences(1).ShowSimplifiedSymbols, -1);
    EXPECT_EQ(cad->Item("mnuViewSimplifiedSymbols")->text(), "Use Detailed Symbols");
    cad->Item("mnuViewSimplifiedSymbols")->trigger();
    EXPECT_EQ(DisplayPreferences(1).ShowSimplifiedSymbols, 0);
    EXPECT_EQ(cad->Item("mnuViewSimplifiedSymbols")->text(), "Use Simplified Symbols");

    // Colour by object, then by layer.
    cad->Item("mnuViewByColor", 1)->trigger();
    EXPECT_EQ(VIEWCOLORBY, 1);
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Object Color");
    EXPECT_TRUE(cad->Item("mnuViewByColor", 1)->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewByColor", 0)->isChecked());
    cad->Item("mnuViewByColor", 0)->trigger();
    EXPECT_EQ(VIEWCOLORBY, 0);
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Layer Color");
    EXPECT_TRUE(cad->Item("mnuViewByColor", 0)->isChecked());
    // Puts the program's own hooks back before the counter they would otherwise point to goes out
    // of scope. The checks in this test are EXPECTs, which do not return early, so a failed one
    // still gets here.
    SetPlanRedrawHooks(before);
}

TEST_F(CadWindowTest, ToolbarAndItsCaptionsFollowTheirItems) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    cad->Form_Activate();
    // The starting state is read, not assumed, and each expected value is derived from it. If the
    // tool bar starts shown, the first trigger must give 0 in both the global and the preference
    // and hide the bar, and the second must show it again.
    const bool shown = cad->Item("mnuViewToolbar")->isChecked();
    cad->Item("mnuViewToolbar")->trigger();
    EXPECT_EQ(ToolbarVisible, shown ? 0 : -1);
    EXPECT_EQ(DisplayPreferences(1).ShowToolbar, ToolbarVisible);
    EXPECT_EQ(frame->tbToolBar->isVisible(), !shown);
    EXPECT_EQ(frame->mnuViewToolbar->isChecked(), !shown);
    cad->Item("mnuViewToolbar")->trigger();
    EXPECT_EQ(frame->tbToolBar->isVisible(), shown);

    // With captions on at the start, one trigger has to store 0 and leave icons only; with
    // captions off it has to store -1 and put the text under the icons.
    const bool captions = cad->Item("mnuViewToolbarCaption")->isChecked();
    cad->Item("mnuViewToolbarCaption")->trigger();
    EXPECT_EQ(DisplayPreferences(1).ToolBarCaptions, captions ? 0 : -1);
    EXPECT_EQ(frame->tbToolBar->toolButtonStyle(),
              captions ? Qt::ToolButtonIconOnly : Qt::ToolButtonTextUnderIcon);
}

// --- zoom levels and the view tools --------------------------------------------------------

TEST_F(CadWindowTest, ZoomUpTo100PercentFitsAtOnceAndAboveItWaitsForTheCentre) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // The width of the plan as opened serves as the 100% measure for the rest of the test. A lower
    // zoom shows more of the world, so 50% must show twice this width and 200% half of it.
    const float fullWidth = cad->PlotPicture->surface().ScaleWidth();
    const QString toolPrompt = cad->PanelText("Prompt");
    const int16_t tool = EditTool;

    cad->Item("mnuViewZoomLevel", 3)->trigger();  // 50%
    // The tolerance is a share of the full width, one part in ten thousand, so that it suits a
    // sheet of any size.
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth * 2, fullWidth * 1e-4);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "50%");
    EXPECT_EQ(cad->PanelText("Prompt"), toolPrompt) << "the prompt comes back after the fit";
    EXPECT_EQ(EditTool, tool);
    cad->Item("mnuViewZoomLevel", 5)->trigger();  // 100%
    const float centreX = ViewCentreX(cad);

    // Above 100% the choice only arms a pick. The label and check mark change at once, while the
    // scale stays and EditTool holds -2 until the plan is clicked.
    cad->Item("mnuViewZoomLevel", 10)->trigger();  // 400%: nothing visible yet
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth, fullWidth * 1e-4);
    EXPECT_EQ(EditTool, -2);
    EXPECT_EQ(cad->PanelText("Prompt"), "Select center point of Zoom window");
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "400%");
    EXPECT_TRUE(cad->Item("mnuViewZoomLevel", 10)->isChecked());
    // Another level while the centre is awaited keeps the tool to hand back to.
    cad->Item("mnuViewZoomLevel", 7)->trigger();
    // The second choice is made while EditTool is already -2. If it saved the current tool again,
    // it would store -2, and the pick would then hand back to the waiting state instead of the
    // user's tool.
    EXPECT_EQ(SavedEditTool, tool);

    // A quarter of the way across lies a quarter of the view's width from the centre, well over
    // the tenth demanded below. A pick near the centre would prove nothing, as a zoom that ignored
    // the click would land there too.
    const QPoint at(cad->PlotPicture->width() / 4, cad->PlotPicture->height() / 3);
    const Surface& plan = cad->PlotPicture->surface();
    // Both world coordinates are taken before the click. The surface is held by reference, so
    // after the zoom the same pixel would convert to a different point.
    const float wantX = plan.PixelToWorldX(at.x()), wantY = plan.PixelToWorldY(at.y());
    ASSERT_GT(std::abs(wantX - centreX), fullWidth / 10) << "the pick is off the centre";
    // A note where the zoom goes, so that the picture shows what it zooms into.
    const int32_t note = AddPlotRecord(TextItems);
    // The note is written straight into the table and nothing is redrawn for it here; it appears
    // through the redraw that the pick causes.
    TextItems(note).Page = 1;
    TextItems(note).Layer = 0;  // always shown
    TextItems(note).TextString = "Zoomed here";
    TextItems(note).X = wantX, TextItems(note).Y = wantY;
    TextItems(note).FontStyle = "Arial", TextItems(note).FontSize = 24;
    LeftClick(cad->PlotPicture, at);
    // Entry 7, chosen last, is 200%: half the full width is expected, and not the quarter that the
    // earlier 400% choice would give.
    EXPECT_NEAR(cad->PlotPicture->surface().ScaleWidth(), fullWidth / 2, fullWidth * 1e-4);
    EXPECT_NEAR(ViewCentreX(cad), wantX, fullWidth * 1e-3);
    EXPECT_NEAR(ViewCentreY(cad), wantY, fullWidth * 1e-3);
    EXPECT_EQ(EditTool, tool) << "the edit tool is back";
    EXPECT_EQ(cad->PanelText("Prompt"), toolPrompt);
    SaveTestImage(cad->PlotPicture->surface().Image(), "cad_zoom_200_at_pick");
    const QImage zoomed = cad->PlotPicture->surface().Image();
    // Counts pixels darker than middle grey. The scale and centre could be right while the plan is
    // left blank, so this shows that the zoomed picture was really drawn.
    int inked = 0;
    for (int y = 0; y < zoomed.height(); ++y)
        for (int x = 0; x < zoomed.width(); ++x) inked += qGray(zoomed.pixel(x, y)) < 128 ? 1 : 0;
    EXPECT_GT(inked, 20) << "the note zoomed into shows";

    // A further click is the edit tool's again: the view stays.
    LeftClick(cad->PlotPicture, QPoint(5, 5));
    EXPECT_NEAR(ViewCentreX(cad), wantX, fullWidth * 1e-3);
}

TEST_F(CadWindowTest, PanMovesTheCentreToTheClickAndKeepsTheSize) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const QString toolPrompt = cad->PanelText("Prompt");
    cad->Item("mnuViewPan")->trigger();
    // The pan waits for its click with EditTool at -1, as the zoom above 100% does with -2.
    EXPECT_EQ(EditTool, -1);
    EXPECT_EQ(cad->PanelText("Prompt"), "Select new display center point");
    const float width = cad->PlotPicture->surface().ScaleWidth();
    // Three quarters across at half height: the centre has to move right by a quarter of the
    // view's width. The world X is read before the click because the pan changes what this pixel
    // stands for.
    const QPoint at(cad->PlotPicture->width() * 3 / 4, cad->PlotPicture->height() / 2);
    const float wantX = cad->PlotPicture->surface().PixelToWorldX(at.x());
    LeftClick(cad->PlotPicture, at);
    EXPECT_NEAR(ViewCentreX(cad), wantX, width * 1e-3);
    // The size must be the same after the pan, while the centre is allowed a thousandth of the
    // width, since a pick is only as fine as a pixel.
    EXPECT_FLOAT_EQ(cad->PlotPicture->surface().ScaleWidth(), width);
    EXPECT_EQ(EditTool, 3);
    EXPECT_EQ(cad->PanelText("Prompt"), toolPrompt);
}

TEST_F(CadWindowTest, AClickOnTheBirdsEyeViewPansThePlanThere) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    cad->Item("mnuViewZoomLevel", 8)->trigger();  // zoomed in, so that there is room to pan
    // A level above 100% waits for its centre, so this click in the middle completes the zoom.
    // Without it the plan would still be at full width, and the tool read below would be the
    // waiting one.
    LeftClick(cad->PlotPicture,
              QPoint(cad->PlotPicture->width() / 2, cad->PlotPicture->height() / 2));
    QApplication::processEvents();
    ASSERT_TRUE(cad->BirdsEye->isVisible()) << "the overview is on from the start";
    const float width = cad->PlotPicture->surface().ScaleWidth();
    const int16_t tool = EditTool;
    // Two corners of the overview: each click brings the plan's centre to the point clicked.
    for (const QPoint at :
         {QPoint(cad->BirdsEye->width() / 4, cad->BirdsEye->height() / 4),
          QPoint(cad->BirdsEye->width() * 3 / 4, cad->BirdsEye->height() * 2 / 3)}) {
        const Surface& overview = cad->BirdsEye->surface();
        // A mouse position counts from the widget's outer corner, the surface's pixels from inside
        // the frame. With a frame of 2 pixels, a click at 50 is surface pixel 48; without the
        // correction the expected point would be off by the frame's width.
        const QPoint inside = at - cad->BirdsEye->contentsRect().topLeft();  // within its frame
        const auto wantX = static_cast<float>(overview.PixelToWorldX(inside.x()));
        const auto wantY = static_cast<float>(overview.PixelToWorldY(inside.y()));
        // Makes sure that the plan has to move by a clear distance; otherwise a click that did
        // nothing could pass the checks below. It holds for the second point as well, measured
        // from where the first click left the plan.
        ASSERT_GT(std::abs(wantX - ViewCentreX(cad)), width / 10) << "the click is off the centre";
        LeftClick(cad->BirdsEye, at);
        // The width of one overview pixel in world units, the finest step a click can name. An
        // overview of 800 units on 200 pixels gives a tolerance of 4.
        const float pixel =
            std::abs(overview.ScaleWidth()) / static_cast<float>(cad->BirdsEye->width());
        EXPECT_NEAR(ViewCentreX(cad), wantX, pixel);
        EXPECT_NEAR(ViewCentreY(cad), wantY, pixel);
        EXPECT_FLOAT_EQ(cad->PlotPicture->surface().ScaleWidth(), width) << "the zoom stays";
        // A scroll bar holds whole numbers and the centre is a fraction, so they may differ by up
        // to one unit.
        EXPECT_NEAR(cad->PanHScroll->value(), ViewCentreX(cad), 1.0) << "the scroll bars follow";
        EXPECT_NEAR(cad->PanVScroll->value(), ViewCentreY(cad), 1.0);
    }
    EXPECT_EQ(EditTool, tool) << "the tool stays";
    SaveTestImage(cad->grab().toImage(), "cad_birds_eye_pan");
}

// --- saved views ---------------------------------------------------------------------------

TEST_F(CadWindowTest, SaveAndRecallAViewOfAnotherDrawing) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    // Tabs count from 0 and drawings from 1, so tab 2 is drawing 3, as the assertion confirms. The
    // recall further down expects the same pair again.
    LeftClick(cad->DrawingTabStrip, cad->DrawingTabStrip->tabRect(2).center());
    QApplication::processEvents();
    ASSERT_EQ(CurrentDrawing, 3);
    cad->Item("mnuViewZoomLevel", 3)->trigger();  // 50%
    cad->Item("mnuViewGrid")->trigger();
    // Read after the switch, so this is the grid state that goes into the saved view and that the
    // recall has to bring back.
    const int16_t grid = DisplayPreferences(1).ViewGrid;

    SaveViewAs(cad, "Stage Left View");
    // Entry 1 is the default view, so the first view saved by the user becomes entry 2, both in
    // the array and in the menu.
    ASSERT_EQ(SavedViewValues().SavedViews.UBound(), 2);
    ASSERT_NE(cad->Item("mnuViewSavedViewsList", 2), nullptr);
    EXPECT_EQ(cad->Item("mnuViewSavedViewsList", 2)->text(), "Stage Left View");

    // The same name again replaces the view; Cancel stores nothing.
    SaveViewAs(cad, "stage left view");
    // Names are matched without regard to case: the count stays at 2, and the entry takes the
    // spelling typed last.
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 2);
    EXPECT_EQ(cad->Item("mnuViewSavedViewsList", 2)->text(), "stage left view");
    EXPECT_EQ(cad->Item("mnuViewSavedViewsList", 3), nullptr);
    WhenModalOpens([](QWidget* modal) {
        auto* dialog = qobject_cast<frmSaveView*>(modal);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(dialog->lstOfViews->count(), 2) << "the saved views are offered";
        // Rows count from 0, so row 1 is view 2. Selecting it copies its name into the text box,
        // which means that the cancel is tested with a valid name waiting there.
        dialog->lstOfViews->setCurrentRow(1);
        EXPECT_EQ(dialog->lstOfViewsText->text(), "stage left view");
        dialog->cmdButton[1]->click();
    });
    cad->Item("mnuViewSavedViewsList", 0)->trigger();
    EXPECT_EQ(SavedViewValues().SavedViews.UBound(), 2);
    EXPECT_EQ(cad->viewInput, "");

    // Elsewhere and changed, then the view comes back.
    LeftClick(cad->DrawingTabStrip, cad->DrawingTabStrip->tabRect(0).center());
    QApplication::processEvents();
    // The drawing, the grid and the zoom are each moved away from what the view holds, so none of
    // the three checks after the recall can pass merely because nothing changed.
    cad->Item("mnuViewGrid")->trigger();
    cad->Item("mnuViewZoomLevel", 5)->trigger();
    ASSERT_EQ(CurrentDrawing, 1);
    cad->Item("mnuViewSavedViewsList", 2)->trigger();
    EXPECT_EQ(CurrentDrawing, 3);
    EXPECT_EQ(cad->DrawingTabStrip->currentIndex(), 2);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "50%");
    EXPECT_TRUE(cad->Item("mnuViewZoomLevel", 3)->isChecked());
    EXPECT_EQ(DisplayPreferences(1).ViewGrid, grid);
    EXPECT_EQ(cad->Item("mnuViewGrid")->isChecked(), grid != 0);
    SaveTestImage(cad->PlotPicture->surface().Image(), "cad_saved_view_recalled");

    // The views travel with the design and show again after it is opened.
    // Save shows the save window, which saves under the design's name.
    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) { w.OKDisplay->click(); });
    cad->Item("mnuFileSave")->trigger();
    const std::string path = CurrentFileName;
    // The views are emptied in memory and the menu is rebuilt from that, so the name found after
    // the reopening can only have come from the file.
    ResetSavedViews();
    cad->RebuildSavedViewsMenu();
    EXPECT_EQ(cad->Item("mnuViewSavedViewsList", 2), nullptr);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        cad->Item("mnuFileOpen")->trigger();
    }
    ASSERT_NE(cad->Item("mnuViewSavedViewsList", 2), nullptr);
    EXPECT_EQ(cad->Item("mnuViewSavedViewsList", 2)->text(), "stage left view");
}

TEST_F(CadWindowTest, TheSaveViewWindowKeepsTheNameAsTypedAndEscCancels) {
    ResetSavedViews();
    // The dialog takes this string by reference and leaves its result in it. The old text is there
    // to show that a cancel empties the string and does not just leave it alone.
    std::string viewInput = "old";
    frmSaveView dialog(viewInput);
    EXPECT_EQ(dialog.windowTitle(), "Save Current View");
    EXPECT_EQ(dialog.lstOfViews->count(), 1);
    EXPECT_EQ(dialog.lstOfViews->item(0)->text(), "Default View");
    EXPECT_TRUE(dialog.cmdButton[0]->isDefault());
    EXPECT_TRUE(dialog.windowFlags() & Qt::WindowCloseButtonHint);
    dialog.show();
    dialog.lstOfViewsText->setText("Typed");
    QKeyEvent esc(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    // The key is sent to the dialog itself, so the result does not depend on which of its fields
    // has the focus.
    QApplication::sendEvent(&dialog, &esc);
    EXPECT_FALSE(dialog.isVisible()) << "Esc cancels";
    EXPECT_EQ(dialog.result(), QDialog::Rejected);
    EXPECT_EQ(viewInput, "") << "a cancelled name saves no view";
    // The same dialog is shown a second time after the cancel, so the accepted name also has to
    // replace the emptied one. The spaces at both ends must survive.
    dialog.show();
    dialog.lstOfViewsText->setText("  Wide shot ");
    dialog.cmdButton_Click(0);
    EXPECT_EQ(viewInput, "  Wide shot ");
    EXPECT_FALSE(dialog.isVisible());
}

// The elevation views of a fresh design, with nothing in them, show without an error.
TEST_F(CadWindowTest, ElevationViewsOfAFreshDesignShowWithoutAnError) {
    frame->MDIForm_Load();
    frmCAD* cad = ShowCad();
    for (int view : {1, 2}) {
        // Made anew for each view, so that a message shown by view 1 is not counted against view
        // 2.
        ScriptedUi ui;  // nothing may be said
        cad->Item("mnuViewDisplayView", view)->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(ui.Prompts().empty()) << "view " << view << ": " << ui.PromptLog();
    }
}

// --- black-out ----------------------------------------------------------------------------------

TEST_F(CadWindowTest, BlackOutAndRestoreTheSameBeamsAlsoAfterSaveAndReopen) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    // Four units on drawing 1 around the stage centre, the third dark.
    Layers(1).Display = -1;
    // Slot 0 exists but is not used as a unit; the four units are 1 to 4, hence the loops that
    // start at 1 and the upper bound of 4 expected after the reopening.
    Instruments.ReDim(0, 4);
    for (int32_t i = 1; i <= 4; ++i) {
        Instrument& unit = Instruments(i);
        unit.Page = 1;
        unit.Layer = 1;
        unit.Number = std::to_string(i);
        // The units hang at 348, 396, 444 and 492 and are focused at 344, 408, 472 and 536. The
        // focus points lie further apart than the units, so the beams fan out and can be told
        // apart in the pictures.
        unit.X = 300.0F + 48.0F * static_cast<float>(i);
        unit.Y = 500;
        unit.FocusX = 280.0F + 64.0F * static_cast<float>(i);
        unit.FocusY = 330;
        unit.Trim = 20;
        // One dark unit makes the restore provable: simply lighting all four would give the wrong
        // answer for unit 3.
        unit.BeamOn = i == 3 ? int16_t{0} : int16_t{-1};
    }
    // The units were written straight into the table, so the plan has to be redrawn before its
    // picture can serve as the lit one.
    cad->Item("mnuViewRedraw")->trigger();
    const QImage lit = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(lit, "cad_beams_lit");

    cad->Item("mnuViewBO")->trigger();
    EXPECT_TRUE(cad->Item("mnuViewBO")->isChecked());
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Instruments(i).BeamOn, 0) << i;
    SaveTestImage(cad->PlotPicture->surface().Image(), "cad_beams_blacked_out");
    EXPECT_GT(DifferentPixels(lit, cad->PlotPicture->surface().Image()), 0);

    // Saved and opened again while blacked out: still blacked out, and the restore knows.
    // Save shows the save window, which saves under the design's name.
    WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) { w.OKDisplay->click(); });
    cad->Item("mnuFileSave")->trigger();
    // The mark is cleared by hand so that, if it is set after the opening, the opened design must
    // have set it. Unlike a click, setChecked does not send the action's triggered signal.
    cad->Item("mnuViewBO")->setChecked(false);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(CurrentFileName);
        cad->Item("mnuFileOpen")->trigger();
    }
    ASSERT_EQ(Instruments.UBound(), 4);
    EXPECT_TRUE(cad->Item("mnuViewBO")->isChecked());
    // Taken after the reopening, as the picture that the restore has to change.
    const QImage dark = cad->PlotPicture->surface().Image().copy();
    cad->Item("mnuViewBO")->trigger();
    EXPECT_FALSE(cad->Item("mnuViewBO")->isChecked());
    // The array counts from 0 and the units from 1, so unit 3 is read from expected[2], the one
    // that must stay dark.
    const int16_t expected[] = {-1, -1, 0, -1};
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Instruments(i).BeamOn, expected[i - 1]) << i;
    const QImage restored = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(restored, "cad_beams_restored_after_reopen");
    EXPECT_GT(DifferentPixels(dark, restored), 0);
    // A full redraw from the tables is the reference. Beams drawn twice or left over by the
    // restore would show here as differing pixels.
    cad->Item("mnuViewRedraw")->trigger();
    EXPECT_EQ(DifferentPixels(restored, cad->PlotPicture->surface().Image()), 0)
        << "the restore leaves the plan as a full redraw draws it";

    // All on lights the dark unit too and leaves the black-out.
    cad->Item("mnuViewBO")->trigger();
    // Chosen during a black-out, this differs from a restore: unit 3, dark before the black-out,
    // must now be lit as well.
    cad->Item("mnuViewAllOn")->trigger();
    EXPECT_FALSE(cad->Item("mnuViewBO")->isChecked());
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(Instruments(i).BeamOn, -1) << i;
    cad->Item("mnuViewRedraw")->trigger();
    SaveTestImage(cad->PlotPicture->surface().Image(), "cad_beams_all_on");
}

// --- Styles ---------------------------------------------------------------------------------

class StyleDialogFonts : public FontServices {
  public:
    // Registers itself as the program's font services and keeps the one it replaces; the
    // destructor puts that one back. Objects of this class must therefore end in the reverse order
    // of their making, as locals do.
    StyleDialogFonts() : previous_(SetFontServices(this)) {}
    ~StyleDialogFonts() override { SetFontServices(previous_); }
    int32_t FontCount() const override { return 1; }
    std::string Fonts(int32_t) const override { return "Arial"; }
    std::string ChooseFontName(int32_t) override { return {}; }
    // With no answer set this returns false and leaves the style untouched, as a cancelled dialog
    // would. A set answer is not used up: it is given again on each call until the test changes
    // it.
    bool ChooseTextStyle(TextStyleChoice& style, float, float) override {
        if (!answer) return false;
        style = *answer;
        return true;
    }
    std::optional<TextStyleChoice> answer;

  private:
    FontServices* previous_;
};

TEST_F(CadWindowTest, EachStyleChoiceSetsItsSettingAndCheckMarks) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    cad->Item("mnuStyleLayers", 5)->trigger();
    EXPECT_EQ(CurrentLayer, 5);
    for (int i = 0; i <= 10; ++i)
        EXPECT_EQ(cad->Item("mnuStyleLayers", i)->isChecked(), i == 5) << i;

    // For this entry the test asks that the check mark stays as it was, so the state is read first
    // instead of being expected on or off.
    const bool symbolChecked = cad->Item("mnuStyleLayersSymbol", 0)->isChecked();
    cad->Item("mnuStyleLayersSymbol", 0)->trigger();
    EXPECT_EQ(CurrentSymbolLayer, 0);
    EXPECT_EQ(cad->Item("mnuStyleLayersSymbol", 0)->isChecked(), symbolChecked);

    cad->Item("mnuStyleSnapMode", 1)->trigger();
    EXPECT_EQ(SnapMode, 1);
    EXPECT_EQ(cad->SnapLabel->text(), "Grid Snap");
    EXPECT_EQ(cad->Item("mnuStyleSnapMode", 1)->shortcut().toString(), "Ctrl+W");
    cad->Item("mnuStyleSnapMode", 2)->trigger();
    EXPECT_EQ(SnapMode, 2);
    EXPECT_FALSE(cad->Item("mnuStyleSnapMode", 1)->isChecked());

    cad->Item("mnuStyleRulers", 2)->trigger();
    EXPECT_EQ(DefaultRulerStyle, 2);
    EXPECT_TRUE(cad->Item("mnuStyleRulers", 2)->isChecked());
    EXPECT_FALSE(cad->Item("mnuStyleRulers", 0)->isChecked());

    cad->Item("mnuStylePositions", 4)->trigger();
    EXPECT_EQ(CurrentPositionType, 4);
    EXPECT_EQ(DrawTool, kDrawPosition);
    // Triggering a checkable action flips its mark, so choosing the same position type twice would
    // clear it unless the handler sets it again.
    cad->Item("mnuStylePositions", 4)->trigger();
    EXPECT_TRUE(cad->Item("mnuStylePositions", 4)->isChecked()) << "boom stays chosen";

    StyleDialogFonts fonts;
    fonts.answer = TextStyleChoice{"Arial", 14, true, false, true};
    cad->Item("mnuStyleFont")->trigger();
    EXPECT_EQ(FONTTEXT, "Arial");
    EXPECT_FLOAT_EQ(FONTTEXTSIZE, 14);
    EXPECT_EQ(TEXTBOLD, -1);
    EXPECT_EQ(FONTTEXTUNDERLINE, -1);
    fonts.answer = TextStyleChoice{"No Such Font", 10, false, false, false};
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    cad->Item("mnuStyleFont")->trigger();
    // An assertion, because the next line reads the first prompt and there must be one to read.
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("\"No Such Font\" is not installed"), std::string::npos);
    EXPECT_EQ(FONTTEXT, "Arial");
}

// --- Window, Tasks and Help ------------------------------------------------------------------

TEST_F(CadWindowTest, WindowArrangementsAndTopMostActOnTheMainFrame) {
    frmCAD* cad = ShowCad();
    auto* other = new QWidget;
    other->setObjectName("other");
    QMdiSubWindow* second = frame->mdiArea->addSubWindow(other);
    second->show();
    auto* first = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    // Tiling and cascading are judged by position and size, so the drawing window is first taken
    // out of any maximised state.
    first->showNormal();
    QApplication::processEvents();

    cad->Item("mnuWindowTileVertical")->trigger();
    // Tiled vertically means side by side: equal tops, different left edges and the full height of
    // the area. Tiled horizontally is the reverse, with equal left edges and the full width.
    EXPECT_EQ(first->y(), second->y());
    EXPECT_NE(first->x(), second->x());
    EXPECT_EQ(first->height(), frame->mdiArea->viewport()->height());
    SaveTestImage(frame->grab().toImage(), "cad_window_tiled_vertically");
    cad->Item("mnuWindowTileHorizontal")->trigger();
    EXPECT_EQ(first->x(), second->x());
    EXPECT_NE(first->y(), second->y());
    EXPECT_EQ(first->width(), frame->mdiArea->viewport()->width());
    cad->Item("mnuWindowCascade")->trigger();
    QApplication::processEvents();
    EXPECT_NE(first->pos(), second->pos());
    EXPECT_NE(first->x(), second->x());
    // Cascaded, the drawing window stays large enough to work in, its plan on show.
    const QSize area = frame->mdiArea->viewport()->size();
    for (QMdiSubWindow* w : {first, second}) {
        EXPECT_GE(w->width(), area.width() / 2);
        EXPECT_GE(w->height(), area.height() / 2);
        EXPECT_TRUE(frame->mdiArea->viewport()->rect().contains(w->geometry()))
            << "inside the area";
    }
    EXPECT_GT(cad->PlotPicture->height(), area.height() / 4);
    SaveTestImage(frame->grab().toImage(), "cad_window_cascaded");
    second->showMinimized();
    cad->Item("mnuWindowArrangeIcons")->trigger();
    // Top plus height is the lower edge, so the minimised window has to sit exactly on the bottom
    // of the area.
    EXPECT_EQ(second->y() + second->height(), frame->mdiArea->viewport()->height());

    cad->Item("mnuWindowTopMost")->trigger();
    EXPECT_TRUE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    // Qt hides a window when its flags are changed, so the handler has to show the frame again; a
    // frame with the right flag could otherwise be left invisible.
    EXPECT_TRUE(frame->isVisible());
    cad->Item("mnuWindowTopMost")->trigger();
    EXPECT_FALSE(frame->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(cad->Item("mnuWindowTopMost")->isChecked());
}

// Window > Top Most changes the main frame's window flags: twenty toggles in a row, each chosen in
// its open menu, leave the frame shown in the state it had (maximised stays maximised, a normal
// frame keeps its place) and the drawing window and the viewer whole; no show or resize
// handler the re-shows run passes events, where a nested pass deletes what the show still uses.
// Runs the show and resize handlers of the windows it watches inside a mark, and counts the
// event passes the program makes while one runs.
class HandlerWatch : public QObject, public QtUserInterface {
  public:
    void Watch(QWidget* w) { w->installEventFilter(this); }
    // Forwards to the normal event pass in any case, so the program behaves as it does for the
    // user; it only notes whether the pass began while a watched handler was running.
    void ProcessPendingEvents() override {
        if (depth_ > 0) ++nested;
        QtUserInterface::ProcessPendingEvents();
    }
    int nested = 0;
    int handled = 0;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type != QEvent::Show && type != QEvent::Resize) return false;
        // A counter and not a flag, because one handler can set off another, such as a shown frame
        // that resizes the windows in it. The end of the inner one must not make the outer one
        // look finished.
        ++depth_;
        ++handled;
        // The filter steps aside while it delivers the event itself; otherwise sendEvent would
        // come straight back into this function without end. Returning true below then stops Qt
        // from delivering the same event a second time.
        watched->removeEventFilter(this);
        QCoreApplication::sendEvent(watched, event);
        watched->installEventFilter(this);
        --depth_;
        return true;
    }

  private:
    int depth_ = 0;
};

TEST_F(CadWindowTest, TopMostTwentyTimesInARowKeepsTheWindowsAsTheyWere) {
    const std::string path = SaveThreeDrawingDesign();
    for (const bool viewer : {false, true}) {
        SCOPED_TRACE(viewer ? "viewer" : "drawing window");
        ViewerMode = viewer ? int16_t{-1} : int16_t{0};
        frmCAD* cad = OpenDesign(path);
        // The program's own event passes, so that a redraw passes events as it does for the
        // user (no prompt is expected meanwhile).
        HandlerWatch qt;
        // Declared after the watcher it refers to, so it is destroyed first and the program never
        // holds an interface that is already gone.
        const ScopedUserInterface programUi(qt);
        qt.Watch(frame.get());
        qt.Watch(cad);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget())) qt.Watch(sub);
        for (const bool maximised : {true, false}) {
            SCOPED_TRACE(maximised ? "maximised" : "normal");
            if (maximised)
                frame->showMaximized();
            else
                frame->showNormal();
            QApplication::processEvents();
            // Measured after the pending events have run, so that the place compared later is the
            // settled one.
            const QRect place = frame->geometry();
            // Twenty is even: odd toggles put the frame on top and even ones take it back, so each
            // round ends with the flag off, as the next one needs it.
            for (int toggle = 1; toggle <= 20; ++toggle) {
                SCOPED_TRACE(toggle);
                // Chosen in its open menu, as the user does.
                QAction* item = cad->Item("mnuWindowTopMost");
                QMenu* menu = nullptr;
                // The action does not name its menu, so the menu is looked up among the objects
                // the action was added to.
                for (QObject* o : item->associatedObjects())
                    if (auto* m = qobject_cast<QMenu*>(o)) menu = m;
                ASSERT_NE(menu, nullptr);
                // popup returns at once, where exec would block, so the test can go on to click.
                // The event pass that follows lets the menu be laid out before the item's
                // rectangle is asked for.
                menu->popup(frame->mapToGlobal(QPoint(40, 40)));
                QApplication::processEvents();
                LeftClick(menu, menu->actionGeometry(item).center());
                QApplication::processEvents();
                const bool onTop = cad->Item("mnuWindowTopMost")->isChecked();
                ASSERT_EQ(onTop, toggle % 2 == 1);
                EXPECT_EQ(static_cast<bool>(frame->windowFlags() & Qt::WindowStaysOnTopHint),
                          onTop);
                ASSERT_TRUE(frame->isVisible());
                EXPECT_EQ(frame->isMaximized(), maximised);
                // Only a normal frame is held to its exact place; for a maximised one the check
                // above, that it is still maximised, is enough.
                if (!maximised) {
                    EXPECT_EQ(frame->geometry(), place);
                }
                ASSERT_TRUE(cad->isVisible());
            }
        }
        // Guards the next check: had the filter seen no events at all, the count of nested passes
        // would be 0 as well and would prove nothing.
        EXPECT_GT(qt.handled, 0) << "the re-shows ran the windows' show and resize handlers";
        EXPECT_EQ(qt.nested, 0) << "an event pass ran inside a show or resize handler";
        SaveTestImage(frame->grab().toImage(),
                      viewer ? "cad_viewer_after_top_most" : "cad_window_after_top_most");
        EXPECT_GT(cad->PlotPicture->height(), 0);
        DesignModified = 0;
        cad->close();
        QApplication::processEvents();
        ViewerMode = 0;
    }
}

// However narrow the drawing window is made (a border dragged, the windows tiled side by side),
// the pan bar below the plan keeps a working width and ends at the vertical bar's right edge,
// and the zoom panel's read-outs stand whole, side by side, left of the bar.
TEST_F(CadWindowTest, ANarrowWindowKeepsItsPanBarAndShowsTheReadoutsWhole) {
    frmCAD* cad = ShowCad();
    auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    ASSERT_NE(sub, nullptr);
    sub->showNormal();
    QApplication::processEvents();
    // What the sub-window's border and title bar add to the drawing window. Adding it to the
    // wanted size makes the inner width come out at, say, exactly 900.
    const QSize frameSize = sub->size() - cad->size();
    const struct {
        const char* what;
        int width;       // the drawing window's inner width, or 0: tiled side by side
        bool captions;   // the captions stand before the read-outs
        bool wholeText;  // each read-out's text fits its label
    } cases[] = {
        {"wide", 900, true, true},
        {"just room for the captions", 720, true, true},
        {"the captions give way", 600, false, true},
        {"tiled side by side", 0, false, true},
        {"narrow", 480, false, true},
        {"the least working width", 320, false, false},
    };
    auto* other = new QWidget;
    QMdiSubWindow* second = nullptr;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.width > 0) {
            sub->resize(frameSize + QSize(c.width, 447));
        } else {
            // Only the tiled case gets here, so the second window is made once and then stays open
            // behind the narrower cases that follow.
            second = frame->mdiArea->addSubWindow(other);
            second->show();
            cad->Item("mnuWindowTileVertical")->trigger();
        }
        QApplication::processEvents();
        // Only the cases with a given width are held to a number; in the tiled case the width is
        // whatever the tiling leaves.
        ASSERT_EQ(cad->width(), c.width > 0 ? c.width : cad->width());

        const QRect bar = cad->PanHScroll->geometry();
        const QRect vbar = cad->PanVScroll->geometry();
        EXPECT_TRUE(cad->PanHScroll->isVisible());
        EXPECT_GE(bar.width(), 54) << "the pan bar is " << bar.width() << " px wide";
        // QRect::right() is the last pixel inside, left plus width minus 1. Both sides use it, so
        // equal edges compare as equal, with one pixel allowed for rounding.
        EXPECT_NEAR(bar.right(), vbar.right(), 1);
        EXPECT_LT(bar.right(), cad->width());
        EXPECT_NEAR(bar.top(), cad->PlotPicture->geometry().bottom() + 1, 1);
        if (c.width == 900) {  // the panel as designed, the bar in the rest
            // The bar starts 435 pixels into a panel 437 wide, so the two overlap by 2 pixels by
            // design. That is why the read-outs below may reach 2 pixels past the bar's left edge.
            EXPECT_EQ(bar.left(), cad->ZoomPanel->x() + 435);
            EXPECT_EQ(cad->ZoomPanel->width(), 437);
            EXPECT_EQ(cad->SnapLabel->geometry(), QRect(325, 2, 90, 17));
        }

        int lastRight = -1;
        for (QLabel* label : cad->ZoomPanel->findChildren<QLabel*>()) {
            // The captions are known by their shared object name; the other labels in the panel
            // are read-outs and must be visible at each width.
            const bool caption = label->objectName() == "DwgZoomLabel";
            EXPECT_EQ(label->isVisible(), !caption || c.captions) << label->text().toStdString();
        }
        for (QLabel* label : {cad->ZoomDisplayLabel, cad->GridSpacingLabel, cad->SnapLabel}) {
            SCOPED_TRACE(label->objectName().toStdString());
            // A label's own position counts from the zoom panel, the bar's from the drawing
            // window, so the label is converted before the two are compared. The labels are
            // visited from left to right, and each must begin beyond the end of the one before.
            const QRect place(label->mapTo(cad, QPoint(0, 0)), label->size());
            EXPECT_TRUE(label->isVisible());
            EXPECT_GT(place.width(), 0);
            EXPECT_GT(place.left(), lastRight) << "the read-outs overlap";
            lastRight = place.right();
            EXPECT_LE(place.right(), bar.left() + 2) << "a read-out lies under the pan bar";
            if (c.wholeText) {
                // Measures the text in the label's own font. The width of 320 is exempt: there the
                // read-outs must be visible and apart, but their text may be cut.
                EXPECT_LE(label->fontMetrics().horizontalAdvance(label->text()), place.width())
                    << "\"" << label->text().toStdString() << "\" is cut";
            }
        }
        SaveTestImage(frame->grab().toImage(), c.width > 0
                                                   ? "cad_window_narrow_" + std::to_string(c.width)
                                                   : std::string("cad_window_narrow_tiled"));
    }
}

// A place of the last run too small to work in (what the old cascade left) is not taken again;
// one large enough is.
TEST_F(CadWindowTest, TheLastRunsPlaceIsTakenOnlyWhenLargeEnoughToWorkIn) {
    // The sizes are in twips, 15 to a pixel here: a height of 330 is 22 pixels and a width of 4500
    // is 300. The slot has to be filled before the window is shown, since the window takes its
    // place from it then.
    WindowSlots(kWindowSlotCad) = WindowSlot{0, 150, 150, 330, 4500};  // a title bar
    auto* cad = qobject_cast<frmCAD*>(frame->ShowChildWindow(QStringLiteral("frmCAD")));
    ASSERT_NE(cad, nullptr);
    QApplication::processEvents();
    auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    ASSERT_NE(sub, nullptr);
    // The refused place is not enlarged a little; the window opens maximised instead.
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_GT(cad->PlotPicture->height(), 100);
}

// A place of the last run that the frame cannot show, as a settings file edited by hand or
// damaged gives (a size of millions of pixels, a place far beyond the frame), is fitted into the
// frame's area for child windows; a place within it is kept.
TEST_F(CadWindowTest, APlaceOfTheLastRunThatTheFrameCannotShowIsFittedIntoIt) {
    const struct {
        const char* what;
        WindowSlot slot;  // state, top, left, height, width (twips)
        bool sizeKept;
    } cases[] = {
        {"a size of millions of pixels", {0, 0, 0, 2000000000, 2000000000}, false},
        {"a place far beyond the frame", {0, 2000000000, 2000000000, 6000, 9000}, true},
        {"a place within the frame", {0, 300, 450, 6000, 9000}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        WindowSlots(kWindowSlotCad) = c.slot;
        auto* cad = qobject_cast<frmCAD*>(frame->ShowChildWindow(QStringLiteral("frmCAD")));
        ASSERT_NE(cad, nullptr);
        QApplication::processEvents();
        auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
        ASSERT_NE(sub, nullptr);
        const QRect area = sub->mdiArea()->viewport()->rect();
        // Holds for all three cases: whatever was stored, the whole window must lie within the
        // area.
        EXPECT_TRUE(area.contains(sub->geometry()))
            << sub->geometry().x() << "," << sub->geometry().y();
        if (c.sizeKept) {
            // At 15 twips to a pixel, 9000 by 6000 is 600 by 400. For the far place this shows
            // that only the position was moved and the size was kept.
            EXPECT_EQ(sub->size(), QSize(600, 400));
        } else {
            EXPECT_EQ(sub->size(), area.size());
        }
        if (c.slot.Top == 300) {
            // The stored left of 450 becomes 30 pixels and the top of 300 becomes 20. The slot
            // lists top before left, while QPoint takes x first.
            EXPECT_EQ(sub->pos(), QPoint(30, 20));
        }
        if (c.slot.Top == 2000000000)
            SaveTestImage(frame->grab().toImage(), "cad_window_far_place");
        // The next case's window is made anew, so that it takes its place again.
        DesignModified = 0;
        // The guarded pointer turns null if closing has already destroyed the sub-window, and
        // deleting null does nothing. If it is still there, it is deleted here, so the next case
        // cannot find the old window again.
        const QPointer<QMdiSubWindow> gone(sub);
        cad->close();
        QApplication::processEvents();
        delete gone.data();
    }
}

TEST_F(CadWindowTest, TasksAndHelpOpenWhatExistsAndSaySoOtherwise) {
    frmCAD* cad = ShowCad();
    {
        ScriptedUi ui;
        const char* missing[][2] = {{"mnuToolsTaskManager", "Task Manager"},
                                    {"mnuFileTask", "Task Manager"},
                                    {"mnuToolsCloudServices", "Cloud Service"}};
        // One answer is queued for each expected message, before the commands run.
        for (size_t i = 0; i < std::size(missing); ++i) ui.AnswerMessageBox(vbOK);
        for (const auto& [item, text] : missing) cad->Item(item)->trigger();
        ASSERT_EQ(ui.Prompts().size(), std::size(missing));
        for (size_t i = 0; i < std::size(missing); ++i)
            EXPECT_EQ(ui.Prompts()[i].text,
                      std::string(missing[i][1]) + " is not available in this version.");
        // The calculators open from the drawing window's Tools > Calculators menu.
        const char* calculators[][2] = {{"mnuToolsCueEditor", "frmCueEditor"},
                                        {"mnuToolsCalcPhotometrics", "frmCalcPhotometrics"},
                                        {"mnuToolsFilmCalcs", "frmTVFilmCalcs"},
                                        {"mnuToolsCalcElectrics", "frmCalcElectrics"}};
        for (const auto& [item, window] : calculators) {
            cad->Item(item)->trigger();
            QApplication::processEvents();
            EXPECT_NE(frame->FindChildWindow(QString::fromLatin1(window)), nullptr) << window;
        }
        // The count still equals the number of messages from the first part, so opening the four
        // calculators added none.
        EXPECT_EQ(ui.Prompts().size(), std::size(missing))
            << "the cue editor or a calculator said it is missing";
        // The child window sits inside a sub-window of the main frame, so the parent is closed and
        // no empty frame is left behind. The drawing window is then brought forward for the steps
        // that follow.
        for (const auto& [item, window] : calculators)
            if (QWidget* opened = frame->FindChildWindow(QString::fromLatin1(window)))
                opened->parentWidget()->close();
        frame->ShowChildWindow(QStringLiteral("frmCAD"));
    }

    // Contents and Users Guide open the guide shipped next to the program, through the
    // desktop's opener; a website command opens its address.
    BrowserDirectory = DARVELLO_SHIPPED_DOCS;
    ReferenceDocDirectory = (folder / "no reference").string();
    RecordingShellOpener opener;
    // Sends the program's requests to open something to the recorder, so no browser starts. Being
    // declared after the recorder, it ends before it does.
    ScopedShellOpener scope(opener);
    {
        ScriptedUi ui;
        cad->Item("mnuHelpContents")->trigger();
        cad->Item("mnuHelpSupport", 1)->trigger();
        cad->Item("mnuHelpUserGuide")->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << "no error message";
    }
    const std::string docs = std::string("file://") + DARVELLO_SHIPPED_DOCS;
    ASSERT_EQ(opener.Opened().size(), 3u);
    EXPECT_EQ(opener.Opened()[0], docs + "/HTML/basic_index.html");
    // A search that may match only at position 0 tests for a prefix. Only the scheme is checked,
    // so a changed address does not break the test.
    EXPECT_EQ(opener.Opened()[1].rfind("https://", 0), 0u) << opener.Opened()[1];
    EXPECT_EQ(opener.Opened()[2], docs + "/HTML/getting_started.html");

    // Quick Links twice: shown with both check marks, then hidden again.
    cad->Item("mnuHelpQuikStart")->trigger();
    EXPECT_TRUE(frame->Toolbar2->isVisible());
    EXPECT_TRUE(cad->Item("mnuHelpQuikStart")->isChecked());
    EXPECT_TRUE(frame->mnuHelpQuikStart->isChecked());
    EXPECT_FALSE(frame->QuikBrowser->toPlainText().isEmpty());
    SaveTestImage(frame->grab().toImage(), "cad_quick_links");
    cad->Item("mnuHelpQuikStart")->trigger();
    EXPECT_FALSE(frame->Toolbar2->isVisible());
    EXPECT_FALSE(cad->Item("mnuHelpQuikStart")->isChecked());
    EXPECT_FALSE(frame->mnuHelpQuikStart->isChecked());

    // Lighting Plot brings the drawing window forward; About opens modally.
    auto* calculator = new QWidget;
    frame->mdiArea->addSubWindow(calculator)->show();
    // Another window is made active first, so that the command has to change the active window for
    // the check to hold.
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(calculator->parentWidget()));
    cad->Item("mnuToolsLightPlot")->trigger();
    EXPECT_EQ(frame->ActiveChildWindow(), cad);
    QString aboutTitle;
    // Capturing by reference is sound here although the answer runs later: the About window is
    // modal, so the trigger below returns only after the answer has run and the title is set.
    WhenModalOpens([&](QWidget* modal) {
        aboutTitle = modal->objectName();
        modal->close();
    });
    cad->Item("mnuHelpAbout")->trigger();
    EXPECT_EQ(aboutTitle, "frmAbout");
}

TEST_F(CadWindowTest, DrawingInfoDumpsTablesAndCleansOnlyAfterAsking) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_TRUE(cad->Menu("mnuHelpDebug")->menuAction()->isVisible());
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(2).Alias = "R80";
    // One gel of the two carries the flag. The clean-up at the end has to leave a single gel, so
    // the upper bound goes from 2 to 1.
    Gels(2).Flag = -1;
    // Each dump and the statistics show in the information window under their own caption,
    // also when the window is still open from the one before.
    InstallModelWindowServices();
    struct Services {
        // A local object whose destructor removes the services, so they are taken away however the
        // test is left.
        ~Services() { RemoveModelWindowServices(); }
    } services;
    // Finds the information window by object name among the visible top-level windows. If there is
    // none, it returns a readable text instead of an empty one, so that a failed comparison says
    // why.
    const auto shownCaption = [] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (w->objectName() == "frmVersionInfo" && w->isVisible()) return w->windowTitle();
        return QString("(no information window)");
    };
    cad->Item("mnuDebug", 2)->trigger();
    EXPECT_EQ(InfoText.rfind("Gel Inventory Array Data", 0), 0u) << InfoText;
    EXPECT_EQ(shownCaption(), "Gel Inventory Array Data");
    cad->Item("mnuDrawingStatistics")->trigger();
    EXPECT_NE(InfoText.find("Number of Line Items"), std::string::npos) << InfoText;
    EXPECT_EQ(shownCaption(), "Design File Statistics");
    const std::pair<int, const char*> captions[] = {{0, "Instrument Inventory Array Data"},
                                                    {1, "Gobo Inventory Array Data"},
                                                    {3, "Lamp Inventory Array Data"},
                                                    {4, "Instrument Array Data"},
                                                    {6, "Lighting Position Array Data"},
                                                    {7, "Graphic Line Array Data"},
                                                    {8, "Text Array Data"}};
    for (const auto& [index, caption] : captions) {
        cad->Item("mnuDebug", index)->trigger();
        EXPECT_EQ(shownCaption(), caption) << "Drawing Info item " << index;
    }

    ScriptedUi ui;
    // Answers are used in the order they are queued: the first run of the command gets No and must
    // change nothing, the second gets Yes.
    ui.AnswerMessageBox(vbNo);
    ui.AnswerMessageBox(vbYes);
    cad->Item("mnuDebug", 12)->trigger();
    EXPECT_EQ(Gels.UBound(), 2) << "No keeps the inventory";
    cad->Item("mnuDebug", 12)->trigger();
    EXPECT_EQ(Gels.UBound(), 1);
    // The symbol library commands: every symbol a system symbol; every symbol numbered by its
    // place.
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(0).Name = "Default";
    SymbolLibrary(1).Name = "Zoom";
    SymbolLibrary(1).Manuf = "ETC";
    SymbolLibrary(1).Class = -1;
    SymbolLibrary(2).Name = "PAR";
    SymbolLibrary(2).Manuf = "Altman";
    SymbolLibrary(2).Number = 9;
    cad->Item("mnuDebug", 9)->trigger();
    // The command sorts by maker, so Altman moves to place 1 and the ETC symbol, which had class
    // -1, to place 2. This check therefore looks at the very symbol whose class had to change.
    EXPECT_EQ(SymbolLibrary(2).Class, 0);
    EXPECT_EQ(SymbolLibrary(1).Manuf, "Altman") << "sorted by maker";
    cad->Item("mnuDebug", 10)->trigger();
    // The PAR symbol was given number 9 and stands at place 1 after the sort, so it must now be
    // number 1. Place 0, the default symbol, is included.
    for (int32_t i = 0; i <= 2; ++i) EXPECT_EQ(SymbolLibrary(i).Number, i);
    // Both prompts belong to the gel question above, so the two symbol commands ran without asking
    // or reporting anything.
    EXPECT_EQ(ui.Prompts().size(), 2u) << "no message";
}

}  // namespace
}  // namespace cadwindowtest
