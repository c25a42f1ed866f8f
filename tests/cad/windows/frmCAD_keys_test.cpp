// The drawing window's keys on the plan picture: the page keys zoom, the arrows pan and move the
// scroll bars, Shift+F1 puts the plan on the clipboard, Shift+F9 shows the drawing-information
// menu.
// The fixture first: it brings the program's headers in before Qt's.
#include <gtest/gtest.h>

#include <QClipboard>
#include <QKeyEvent>
#include <QLabel>
#include <QScrollBar>

#include "cad/windows/cad_window_fixture.h"
#include "testing/test_images.h"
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

}  // namespace
}  // namespace cadwindowtest
