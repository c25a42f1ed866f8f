// The 3D view's commands as the user reaches them: View > Rendering (the three styles and
// Rerender), usable exactly while the 3D view is shown (the main tool bar has no buttons of
// theirs).
#include <QAction>
#include <QApplication>
#include <QFileInfo>
#include <QMenu>
#include <QMouseEvent>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QProcess>
#include <QPushButton>
#include <QSet>
#include <QStandardPaths>
#include <QWheelEvent>
#include <cmath>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "platform/print/printdevice.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/print_qt.h"
#include "ui/qt/scene3d_view.h"
#include "ui/shell/frmMain.h"
#include "ui/view3d/frmCameraSettings.h"
#include "view3d/camerasettings.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"
#include "view3d_printing.h"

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
    // The submenu's item that carries the command.
    static QAction* InSubmenu(QMenu* menu, QAction* item) {
        for (QAction* a : menu->actions())
            if (a == item) return a;
        return nullptr;
    }
};

TEST_F(View3DCommandsTest, RenderingStylesAndRerenderWorkFromTheMenu) {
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
        for (const char* key : keys)
            EXPECT_FALSE(frame->tbToolBar->Button(QString(key))->isVisible())
                << key << " is on the tool bar " << when;
    };
    usable(false, "before the 3D view is shown");

    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    Scene3DView* view = cad->Linx3DView;
    usable(true, "with the 3D view shown");

    const auto pane = [&] {
        QApplication::processEvents();
        return view->grabFramebuffer();
    };
    // Each style from the menu: the pane draws in it and one item is checked.
    const struct {
        int style;
        const char* picture;
    } steps[] = {
        {kWireFrame, "view3d_commands_menu_wire_frame"},
        {kFastPreview, "view3d_commands_menu_fast_preview"},
        {kPhotoQuality, "view3d_commands_menu_photo_quality"},
    };
    pane();
    const int uploads = view->Uploads();
    ASSERT_GT(uploads, 0) << "the scene is on the card";
    QImage drawn[3];
    for (const auto& step : steps) {
        const std::string what = keys[step.style];
        QAction* item = InSubmenu(rendering, cad->Item("mnuViewRenderingStyle", step.style));
        ASSERT_NE(item, nullptr) << what;
        ASSERT_TRUE(item->isEnabled()) << what;
        item->trigger();
        EXPECT_EQ(view->RenderStyle(), step.style) << what;
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(cad->Item("mnuViewRenderingStyle", i)->isChecked(), i == step.style) << what;
        drawn[step.style] = pane();
        SaveTestImage(drawn[step.style], step.picture);
    }
    EXPECT_NE(drawn[kWireFrame], drawn[kFastPreview]);
    EXPECT_NE(drawn[kFastPreview], drawn[kPhotoQuality]);
    EXPECT_EQ(view->Uploads(), uploads) << "a style draws the nodes it has";

    // Rerender builds the scene again without a message.
    scene3d::Node* before = View3D().scene.FindNode("LI1");
    ASSERT_NE(before, nullptr);
    const uint64_t id = before->id;
    {
        ScriptedUi ui;
        QAction* item = InSubmenu(rendering, cad->Item("mnuViewReRender"));
        ASSERT_NE(item, nullptr);
        item->trigger();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    scene3d::Node* after = View3D().scene.FindNode("LI1");
    ASSERT_NE(after, nullptr);
    EXPECT_NE(after->id, id);

    cad->Item("mnuViewDisplayView", 3)->trigger();  // the 3D view off again
    usable(false, "after the 3D view is taken off");
}

// Pixels of the view that are not the background: the prop and the floor.
int ShownPixels(const QImage& picture, uint32_t background) {
    const QColor back(static_cast<int>(background & 0xFF),
                      static_cast<int>((background >> 8) & 0xFF),
                      static_cast<int>((background >> 16) & 0xFF));
    int n = 0;
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const QRgb p = picture.pixel(x, y);
            n += std::abs(qRed(p) - back.red()) + std::abs(qGreen(p) - back.green()) +
                     std::abs(qBlue(p) - back.blue()) >
                 24;
        }
    return n;
}

// However the mouse drags, turns and zooms, the camera keeps orbiting the focus point above the
// floor and within reach of the set, so the pane never goes blank; Reset in the camera window
// brings back the view the pane started with.
TEST_F(View3DCommandsTest, TheMouseKeepsTheCameraAboveTheFloorNearTheSetAndResetReturnsToTheStart) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    OneProp();
    BackGrndColor3D = 0x282420;
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    Scene3DView* view = cad->Linx3DView;
    ASSERT_NE(view, nullptr);
    scene3d::Scene& scene = View3D().scene;
    const auto pane = [&] {
        QApplication::processEvents();
        return view->grabFramebuffer();
    };
    const QImage start = pane();
    const scene3d::Camera begun = scene.camera;
    const scene3d::Node* prop = scene.FindNode("LI1");
    ASSERT_NE(prop, nullptr);
    const auto propBounds = scene3d::WorldBounds(*prop);
    ASSERT_TRUE(propBounds);
    const scene3d::Vec3 middle{(propBounds->min.x + propBounds->max.x) / 2,
                               (propBounds->min.y + propBounds->max.y) / 2,
                               (propBounds->min.z + propBounds->max.z) / 2};
    const auto fromProp = [&] {
        const scene3d::Vec3 c = scene.camera.position;
        return std::hypot(std::hypot(c.x - middle.x, c.y - middle.y), c.z - middle.z);
    };
    const int propShown = ShownPixels(start, BackGrndColor3D);
    ASSERT_GT(propShown, 500);

    const auto drag = [&](Qt::MouseButton button, QPoint step, int times, const char* what) {
        QPointF at(view->width() / 2.0, view->height() / 2.0);
        QMouseEvent press(QEvent::MouseButtonPress, at, view->mapToGlobal(at), button, button,
                          Qt::NoModifier);
        QApplication::sendEvent(view, &press);
        for (int i = 0; i < times; ++i) {
            at += step;
            QMouseEvent move(QEvent::MouseMove, at, view->mapToGlobal(at), Qt::NoButton, button,
                             Qt::NoModifier);
            QApplication::sendEvent(view, &move);
            EXPECT_GE(scene.camera.position.y, 0.0f)
                << what << " step " << i << ": under the floor";
        }
        QMouseEvent release(QEvent::MouseButtonRelease, at, view->mapToGlobal(at), button,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(view, &release);
    };
    // Dragging up turns the camera down past the floor; dragging on turns it about.
    drag(Qt::LeftButton, QPoint(7, -25), 30, "a turn down");
    QImage picture = pane();
    SaveTestImage(picture, "view3d_camera_after_turn_down");
    EXPECT_GT(ShownPixels(picture, BackGrndColor3D), propShown / 4) << "the set is still seen";
    // The wheel turned far back: the camera stops within reach of the set, which still shows.
    for (int i = 0; i < 80; ++i) {
        const QPointF at(view->width() / 2.0, view->height() / 2.0);
        QWheelEvent wheel(at, view->mapToGlobal(at), QPoint(), QPoint(0, -120), Qt::NoButton,
                          Qt::NoModifier, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view, &wheel);
    }
    EXPECT_LE(fromProp(), 260.0f);
    picture = pane();
    SaveTestImage(picture, "view3d_camera_after_zoom_out");
    EXPECT_GT(ShownPixels(picture, BackGrndColor3D), 50) << "the set is still seen";
    // A long pan with the right button: the focus point stays near the set.
    drag(Qt::RightButton, QPoint(60, 40), 40, "a pan");
    const scene3d::Vec3 target = scene3d::CameraTarget(scene);
    EXPECT_LE(std::hypot(std::hypot(target.x - middle.x, target.y - middle.y), target.z - middle.z),
              60.0f);
    EXPECT_LE(fromProp(), 320.0f);
    SaveTestImage(pane(), "view3d_camera_after_pan");

    // View > Camera Settings, Reset: the start view again.
    cad->Item("mnuViewCameraProperties")->trigger();
    QApplication::processEvents();
    frmCameraSettings* settings = nullptr;
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* c = qobject_cast<frmCameraSettings*>(w); c && c->isVisible()) settings = c;
    ASSERT_NE(settings, nullptr);
    settings->cmdButton[kCameraReset]->click();
    EXPECT_EQ(scene.camera.position, begun.position);
    EXPECT_EQ(scene.camera.pan, begun.pan);
    EXPECT_EQ(scene.camera.fov, begun.fov);
    EXPECT_EQ(pane(), start) << "the pane shows what it showed first";
    settings->close();
}

// File > Print > View with the 3D view shown alone: the scene is drawn off the screen, at twice
// the pane's size, and printed; the picture kept beside the design shows the set, not one flat
// colour, and matches what the pane shows.
TEST_F(View3DCommandsTest, PrintingThe3DViewPrintsTheSceneDrawnOffTheScreen) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    OneProp();
    BackGrndColor3D = 0x282420;
    CurrentFileName = (folder / "stage.ovd").string();
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    // Close to the prop, from the front and above.
    scene3d::Scene& scene = View3D().scene;
    const scene3d::Vec3 focus = scene3d::CameraTarget(scene);
    scene.camera.pan = {5 - focus.x, 2 - focus.y, 5 - focus.z};
    scene.camera.position = {14, 14, 30};
    QApplication::processEvents();
    const QImage shown = cad->Linx3DView->grabFramebuffer();
    SaveTestImage(shown, "view3d_print_pane");

    const QString pdf = QString::fromStdString((folder / "view3d.pdf").string());
    const std::string bitmap = (folder / "stage.bmp").string();
    view3dtest::PrintViewToPdf(*cad, pdf, bitmap);
    ASSERT_TRUE(QFileInfo::exists(pdf));
    const QImage kept(QString::fromStdString(bitmap));
    ASSERT_FALSE(kept.isNull());
    SaveTestImage(kept, "view3d_print_offscreen_picture");
    EXPECT_EQ(kept.size(), cad->Linx3D->size() * 2);
    // Not one flat colour: the background, the floor and the prop's lit faces.
    QSet<QRgb> colours;
    for (int y = 0; y < kept.height(); y += 3)
        for (int x = 0; x < kept.width(); x += 3) colours.insert(kept.pixel(x, y) & 0xFFFFFF);
    EXPECT_GE(colours.size(), 4) << "a flat picture";
    // The same view as the pane: as much of it shows the grey prop, at twice the size.
    const auto propPixels = [](const QImage& picture) {
        int n = 0;
        for (int y = 0; y < picture.height(); ++y)
            for (int x = 0; x < picture.width(); ++x) n += qGray(picture.pixel(x, y)) > 90;
        return n;
    };
    const int inPane = propPixels(shown);
    ASSERT_GT(inPane, 5000);
    EXPECT_NEAR(static_cast<double>(propPixels(kept)) / (4.0 * inPane), 1.0, 0.05);
    // The page the printer got carries the picture.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdftoppm")).isEmpty()) {
        const QString prefix = QString::fromStdString((folder / "view3d").string());
        ASSERT_EQ(
            QProcess::execute(QStringLiteral("pdftoppm"),
                              {QStringLiteral("-r"), QStringLiteral("24"), QStringLiteral("-png"),
                               QStringLiteral("-singlefile"), pdf, prefix}),
            0);
        const QImage page(prefix + ".png");
        ASSERT_FALSE(page.isNull());
        SaveTestImage(page, "view3d_print_page");
        EXPECT_GT(ShownPixels(page, 0xFFFFFF), page.width() * page.height() / 20)
            << "the page is not blank";
    }
}

}  // namespace
