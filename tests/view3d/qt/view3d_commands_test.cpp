// The 3D view's commands as the user reaches them: View > Rendering (the three styles and
// Rerender) and their tool bar buttons, usable exactly while the 3D view is shown.
#include <QAction>
#include <QApplication>
#include <QMenu>
#include <QMouseEvent>
#include <QToolButton>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/scene3d_view.h"
#include "ui/shell/frmMain.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"

namespace {

class View3DCommandsTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
    // A grey box of a prop on the stage, so that the pane shows a body.
    static void OneProp() {
        Layers(1).Display = -1;
        Layers(1).Color = 0x808080;
        LineItems.ReDim(1);
        LineItem& l = LineItems(1);
        l.Page = 1;
        l.Layer = 1;
        l.Type = kShapeRectangle;
        l.Purpose = kLinePurposeProp;
        l.X2 = 120;
        l.Y2 = 120;
        l.Height = l.Height2 = 48;
        l.ObjectColor = 0xC0C0C0;
    }
    // A click of the left button on the middle of a tool bar button.
    static void Click(QWidget* button) {
        const QPointF at = QRectF(button->rect()).center();
        QMouseEvent press(QEvent::MouseButtonPress, at, button->mapToGlobal(at), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(button, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, button->mapToGlobal(at), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(button, &release);
        QApplication::processEvents();
    }
    QToolButton* ToolButton(const char* key) const {
        return qobject_cast<QToolButton*>(
            frame->tbToolBar->widgetForAction(frame->tbToolBar->Button(QString(key))));
    }
    // The submenu's item that carries the command.
    static QAction* InSubmenu(QMenu* menu, QAction* item) {
        for (QAction* a : menu->actions())
            if (a == item) return a;
        return nullptr;
    }
};

TEST_F(View3DCommandsTest, RenderingStylesAndRerenderWorkFromTheMenuAndTheToolBar) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    OneProp();
    BackGrndColor3D = 0x282420;
    QMenu* rendering = cad->Menu("mnuViewRendering");
    ASSERT_NE(rendering, nullptr);
    const char* const keys[] = {"RenderWireFrame", "RenderFast", "RenderSlow", "ReRender"};
    const auto usable = [&](bool expected, const char* when) {
        EXPECT_EQ(rendering->menuAction()->isEnabled(), expected) << when;
        EXPECT_EQ(cad->Item("mnuViewReRender")->isEnabled(), expected) << when;
        for (const char* key : keys) {
            QToolButton* button = ToolButton(key);
            ASSERT_NE(button, nullptr) << key;
            EXPECT_TRUE(frame->tbToolBar->Button(QString(key))->isVisible()) << key << " " << when;
            EXPECT_EQ(button->isEnabled(), expected) << key << " " << when;
        }
    };
    usable(false, "before the 3D view is shown");

    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    Scene3DView* view = cad->Linx3DView;
    usable(true, "with the 3D view shown");
    EXPECT_TRUE(frame->tbToolBar->Button(QStringLiteral("RenderSlow"))->isChecked())
        << "the tool bar shows the style the pane starts in";

    const auto pane = [&] {
        QApplication::processEvents();
        return view->grabFramebuffer();
    };
    // Each style from the menu and from its button: the pane draws in it, one item is checked
    // and one button pressed.
    const struct {
        bool fromMenu;
        int style;
        const char* picture;
    } steps[] = {
        {true, kWireFrame, "view3d_commands_menu_wire_frame"},
        {true, kFastPreview, "view3d_commands_menu_fast_preview"},
        {true, kPhotoQuality, "view3d_commands_menu_photo_quality"},
        {false, kWireFrame, "view3d_commands_button_wire_frame"},
        {false, kFastPreview, "view3d_commands_button_fast_preview"},
        {false, kPhotoQuality, "view3d_commands_button_photo_quality"},
    };
    pane();
    const int uploads = view->Uploads();
    ASSERT_GT(uploads, 0) << "the scene is on the card";
    QImage drawn[3];
    for (const auto& step : steps) {
        const std::string what =
            std::string(step.fromMenu ? "menu " : "button ") + keys[step.style];
        if (step.fromMenu) {
            QAction* item = InSubmenu(rendering, cad->Item("mnuViewRenderingStyle", step.style));
            ASSERT_NE(item, nullptr) << what;
            ASSERT_TRUE(item->isEnabled()) << what;
            item->trigger();
        } else {
            Click(ToolButton(keys[step.style]));
        }
        EXPECT_EQ(view->RenderStyle(), step.style) << what;
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(cad->Item("mnuViewRenderingStyle", i)->isChecked(), i == step.style) << what;
            EXPECT_EQ(frame->tbToolBar->Button(QString(keys[i]))->isChecked(), i == step.style)
                << what;
        }
        const QImage picture = pane();
        SaveTestImage(picture, step.picture);
        if (step.fromMenu)
            drawn[step.style] = picture;
        else
            EXPECT_EQ(picture, drawn[step.style]) << "the button draws as the menu item, " << what;
    }
    EXPECT_NE(drawn[kWireFrame], drawn[kFastPreview]);
    EXPECT_NE(drawn[kFastPreview], drawn[kPhotoQuality]);
    EXPECT_EQ(view->Uploads(), uploads) << "a style draws the nodes it has";

    // Rerender, from the menu and from its button, builds the scene again without a message.
    for (bool fromMenu : {true, false}) {
        scene3d::Node* before = View3D().scene.FindNode("LI1");
        ASSERT_NE(before, nullptr);
        const uint64_t id = before->id;
        ScriptedUi ui;
        if (fromMenu) {
            QAction* item = InSubmenu(rendering, cad->Item("mnuViewReRender"));
            ASSERT_NE(item, nullptr);
            item->trigger();
        } else {
            Click(ToolButton("ReRender"));
        }
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        scene3d::Node* after = View3D().scene.FindNode("LI1");
        ASSERT_NE(after, nullptr);
        EXPECT_NE(after->id, id) << (fromMenu ? "menu" : "button");
    }

    cad->Item("mnuViewDisplayView", 3)->trigger();  // the 3D view off again
    usable(false, "after the 3D view is taken off");
}

}  // namespace
