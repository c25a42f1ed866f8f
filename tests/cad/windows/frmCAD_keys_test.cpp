// The drawing window's keys on the plan picture: the page keys zoom, the arrows pan and move the
// scroll bars, Shift+F1 puts the plan on the clipboard, Shift+F9 shows the drawing-information
// menu; Escape with the Select tool acts on its release only when the plan took its press.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QPointer>
#include <QScrollBar>
#include <QTest>
#include <QTreeWidget>
#include <QWindow>

#include "cad/tools/toolstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/plot_texts.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

void SendKey(QWidget* target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, key, modifiers);
    QApplication::sendEvent(target, &release);
}

TEST_F(CadWindowTest, PlanKeysZoomPanAndCopy) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    QImageSurface& plan = cad->PlotPicture->surface();
    // Shift+F1 with the whole sheet in view: the File menu's command, whose shortcut the key is,
    // copies the plan picture as the window shows it, pixel for pixel.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    SendKey(cad->PlotPicture, Qt::Key_F1, Qt::ShiftModifier);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Plan View Copied to the Clip Board!");
    const QImage copied = QGuiApplication::clipboard()->image();
    SaveTestImage(copied, "cad_plan_key_copy");
    const QImage shown = cad->PlotPicture->grab(cad->PlotPicture->contentsRect()).toImage();
    SaveTestImage(shown, "cad_plan_key_copy_shown");
    EXPECT_EQ(copied.size(), shown.size());
    EXPECT_EQ(DifferentColours(copied, shown), 0);
    EXPECT_EQ(DifferentColours(copied, plan.Image()), 0);
    // The title block's frame and texts are in the copy (over a thousand pixels), not a blank page.
    const QImage blank = [&copied] {
        QImage page(copied.size(), QImage::Format_RGB32);
        page.fill(copied.pixel(0, 0));
        return page;
    }();
    EXPECT_GT(DifferentColours(copied, blank), 1000);

    cad->Item("mnuViewZoomLevel", 9)->trigger();  // 300%
    SendKey(cad->PlotPicture, Qt::Key_PageUp);  // the zoom-centre tool waits; the key zooms at once
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 8);
    EXPECT_EQ(cad->ZoomDisplayLabel->text(), "250%");
    EXPECT_TRUE(cad->Item("mnuViewZoomLevel", 8)->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewZoomLevel", 9)->isChecked());
    SendKey(cad->PlotPicture, Qt::Key_PageDown);
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 9);
    SendKey(cad->PlotPicture, Qt::Key_PageDown, Qt::ShiftModifier);
    EXPECT_EQ(DrawingSheets(1).ZoomLevel, 9) << "a modifier leaves the key to the menus";

    const float width = plan.ScaleWidth();
    const float centre = plan.ScaleLeft() + width / 2;
    SendKey(cad->PlotPicture, Qt::Key_Right);
    EXPECT_NEAR(plan.ScaleLeft() + plan.ScaleWidth() / 2, centre + width / 4, width * 1e-4);
    EXPECT_FLOAT_EQ(plan.ScaleWidth(), width);
    EXPECT_EQ(cad->PanHScroll->value(), static_cast<int>(std::lround(centre + width / 4)));

    // The 3D view is copied as well when it is the view shown.
    for (int i = 0; i < 3; ++i) cad->Item("mnuViewDisplayView", i)->setChecked(false);
    cad->Item("mnuViewDisplayView", 3)->setChecked(true);
    ui.AnswerMessageBox(vbOK);
    QGuiApplication::clipboard()->clear();
    cad->mnuFileView2ClipBoard_Click();
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].text, "3D View Copied to the Clip Board!");
    EXPECT_FALSE(QGuiApplication::clipboard()->image().isNull());

    QAction* info = cad->Item("mnuHelpDebug");
    ASSERT_NE(info, nullptr);
    const bool visible = info->isVisible();
    SendKey(cad->PlotPicture, Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(info->isVisible(), !visible);
}

// A key's press or release as the window system sends it: to the window that has the focus, which
// hands it to its focus control of the moment.
void SystemKey(QEvent::Type type, Qt::Key key) {
    QWindow* window = QGuiApplication::focusWindow();
    ASSERT_NE(window, nullptr) << "no window has the focus";
    qt_handleKeyEvent(window, type, key, Qt::NoModifier);
    QApplication::processEvents();
}

// With the Select tool on and the plan holding the focus, Escape pressed in a window that the
// drawing window opened closes that window; its release then reaches the plan, which did not
// take the press: it asks nothing and leaves every selection group, and the next Enter does
// nothing either. Escape pressed and let go on the plan still asks to explode the groups.
TEST_F(CadWindowTest, EscapeThatClosedAnotherWindowLeavesTheSelectionGroups) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    const int32_t grouped = AddPlotRecord(TextItems);
    TextItems(grouped).Page = 1;
    TextItems(grouped).TextString = "grouped";
    TextItems(grouped).Group = 7;
    DesignModified = 0;
    cad->EditTool_Click(kToolSelectWindow);
    ASSERT_EQ(EditTool, kToolSelectWindow);
    ASSERT_EQ(ToolStep, 0);
    const struct {
        const char* window;
        const char* command;
    } windows[] = {
        {"PrintReport", "mnuFilePrintReports"},
        {"frmLayerDisplay", "mnuViewLayers"},
        {"frmDataEdit", "mnuEditPatch"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.window);
        cad->PlotPicture->setFocus();
        QApplication::processEvents();
        ASSERT_EQ(QApplication::focusWidget(), cad->PlotPicture);
        ScriptedUi ui;  // no answers: a question fails the test
        bool shown = false;
        QPointer<QWidget> opened;
        WhenModalShows(QString::fromLatin1(w.window), [&](QWidget* window) {
            shown = true;
            opened = window;
            SystemKey(QEvent::KeyPress, Qt::Key_Escape);
        });
        cad->Item(w.command)->trigger();
        // The window manager gives the frame the focus back when its child window closes.
        frame->activateWindow();
        QApplication::processEvents();
        ASSERT_TRUE(shown);
        EXPECT_TRUE(opened.isNull() || !opened->isVisible()) << "Escape closed the window";
        ASSERT_EQ(QApplication::focusWidget(), cad->PlotPicture) << "the plan has the focus back";
        SystemKey(QEvent::KeyRelease, Qt::Key_Escape);
        SystemKey(QEvent::KeyPress, Qt::Key_Return);
        SystemKey(QEvent::KeyRelease, Qt::Key_Return);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        EXPECT_EQ(TextItems(grouped).Group, 7);
        EXPECT_EQ(DesignModified, 0);
    }
    SaveTestImage(cad->PlotPicture->grab().toImage(), "cad_escape_of_closed_windows");
    // Pressed and let go on the plan, Escape is the tool's: it asks, and No keeps the groups.
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    SystemKey(QEvent::KeyPress, Qt::Key_Escape);
    SystemKey(QEvent::KeyRelease, Qt::Key_Escape);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, "Are you sure you want to explode all selection groups?");
    EXPECT_EQ(TextItems(grouped).Group, 7);
}

// The plan's keys act with the focus in the plan alone: Page Up zooms out, Right pans, and
// Escape with the Select tool asks to explode the selection groups when it is let go. With the
// focus in the property grid, the inventory tree, the tabs of drawings or a pan bar the plan
// neither zooms nor asks (the control does with the key what it does with it). The same holds
// after the window is closed and shown again.
TEST_F(CadWindowTest, PlanKeysActWithTheFocusInThePlanAlone) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    enum class Effect { Nothing, ZoomOut, PanRight, Ask };
    const auto sweep = [&](frmCAD* w, const char* round) {
        SCOPED_TRACE(round);
        const int32_t grouped = AddPlotRecord(TextItems);
        TextItems(grouped).Page = 1;
        TextItems(grouped).TextString = "grouped";
        TextItems(grouped).Group = 7;
        DesignModified = 0;
        const struct {
            const char* control;
            QWidget* widget;
            bool arrows;  // false: the arrows are the control's own (a tab strip or bar steps)
            bool pages;   // false: the page keys are the control's own (a pan bar steps a page)
        } controls[] = {
            {"plan", w->PlotPicture, true, true},
            {"property grid", w->PropertyGrid, true, true},
            {"inventory tree", w->InvTree, true, true},
            {"tabs of drawings", w->DrawingTabStrip, false, true},
            {"horizontal pan bar", w->PanHScroll, false, false},
            {"vertical pan bar", w->PanVScroll, false, false},
        };
        const struct {
            Qt::Key key;
            Qt::KeyboardModifiers held;
            Effect onPlan;
        } keys[] = {
            {Qt::Key_PageUp, Qt::NoModifier, Effect::ZoomOut},
            {Qt::Key_Right, Qt::NoModifier, Effect::PanRight},
            {Qt::Key_Escape, Qt::NoModifier, Effect::Ask},
            {Qt::Key_Escape, Qt::ShiftModifier, Effect::Nothing},
            {Qt::Key_PageUp, Qt::ShiftModifier, Effect::Nothing},
        };
        for (const auto& c : controls) {
            for (const auto& k : keys) {
                const bool arrow = k.key == Qt::Key_Right;
                if (arrow && !c.arrows) continue;
                SCOPED_TRACE(testing::Message()
                             << c.control << ", key " << k.key << " held " << k.held.toInt());
                w->Item("mnuViewZoomLevel", 9)->trigger();  // 300%, and the zoom-centre tool
                w->EditTool_Click(kToolSelectWindow);
                ASSERT_EQ(ToolStep, 0);
                w->window()->activateWindow();
                c.widget->setFocus(Qt::MouseFocusReason);  // a click would start the tool
                QApplication::processEvents();
                ASSERT_EQ(QApplication::focusWidget(), c.widget);
                QImageSurface& plan = w->PlotPicture->surface();
                const int zoom = DrawingSheets(CurrentDrawing).ZoomLevel;
                const float left = plan.ScaleLeft(), width = plan.ScaleWidth();
                const Effect effect = c.widget == w->PlotPicture ? k.onPlan : Effect::Nothing;
                ScriptedUi ui;  // no answers: a question the row does not expect fails it
                if (effect == Effect::Ask) ui.AnswerMessageBox(vbNo);
                SystemKeyEvent(*w->window(), QEvent::KeyPress, k.key, k.held);
                SystemKeyEvent(*w->window(), QEvent::KeyRelease, k.key, k.held);
                EXPECT_EQ(DrawingSheets(CurrentDrawing).ZoomLevel,
                          effect == Effect::ZoomOut ? zoom - 1 : zoom);
                const bool page = k.key == Qt::Key_PageUp;
                if (!arrow && effect != Effect::ZoomOut && (c.pages || !page)) {
                    EXPECT_FLOAT_EQ(plan.ScaleLeft(), left) << "the plan is not panned";
                }
                if (effect == Effect::PanRight) {
                    EXPECT_NEAR(plan.ScaleLeft(), left + width / 4, width * 1e-4);
                }
                if (effect == Effect::Ask) {
                    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
                    EXPECT_EQ(ui.Prompts()[0].text,
                              "Are you sure you want to explode all selection groups?");
                } else {
                    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
                }
                EXPECT_EQ(TextItems(grouped).Group, 7);
                EXPECT_EQ(EditTool, kToolSelectWindow);
            }
        }
    };
    sweep(cad, "first open");
    DesignModified = 0;
    cad->parentWidget()->close();
    QApplication::processEvents();
    ASSERT_EQ(frame->FindChildWindow("frmCAD"), nullptr);
    cad = ShowCad();
    sweep(cad, "window closed and shown again");
}

}  // namespace
}  // namespace cadwindowtest
