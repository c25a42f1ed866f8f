// The drawing window's 3D pane on a display without OpenGL (the offscreen platform): View >
// 3D View still builds the scene of the current drawing and the pane says what is missing,
// the camera settings window follows the pane's switch, and an edit in an attribute window
// rebuilds the edited item's node.
#include <QAction>
#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "render/redraw/scene3dhook.h"
#include "testing/plot_clicks.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/attributes/LinesAttr.h"
#include "view3d/view3dstate.h"

namespace {

using cadwindowtest::CadWindowTest;

// The design's one line item, of that shape and purpose, on shown layer 1 of drawing 1.
LineItem& OnlyLineItem(int16_t type, int16_t purpose) {
    Layers(1).Display = -1;
    LineItems.ReDim(1);
    LineItem& l = LineItems(1);
    l.Page = 1;
    l.Layer = 1;
    l.Type = type;
    l.Purpose = purpose;
    return l;
}

TEST_F(CadWindowTest, The3DPaneWithoutOpenGLSaysSoAndStillBuildsTheScene) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    LineItem& l = OnlyLineItem(kShapeRectangle, kLinePurposeProp);
    l.X2 = 120;
    l.Y2 = 120;
    l.Height = l.Height2 = 48;
    const LineItem before = l;
    cad->Item("mnuViewDisplayView", 3)->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(cad->Linx3D->isVisible());
    EXPECT_EQ(cad->Linx3DView, nullptr);
    const auto* note = cad->Linx3D->findChild<QLabel*>("Linx3DMissing");
    ASSERT_NE(note, nullptr);
    EXPECT_EQ(note->text(), "The 3D view needs OpenGL 3.3, which this display does not offer.");
    SaveTestImage(cad->grab().toImage(), "frmCAD_3d_pane_without_opengl");
    EXPECT_NE(View3D().scene.FindNode("LI1"), nullptr);
    EXPECT_EQ(LineItems(1), before);
    EXPECT_TRUE(cad->Item("mnuViewCameraProperties")->isEnabled());
    const int camera = ToolbarButtonIndex("Camera");
    ASSERT_GT(camera, 0);
    EXPECT_TRUE(frame->tbToolBar->Button(camera)->isEnabled());  // the tool bar's camera too
    cad->Item("mnuViewDisplayView", 3)->trigger();               // off again
    EXPECT_FALSE(cad->Item("mnuViewCameraProperties")->isEnabled());
    EXPECT_FALSE(frame->tbToolBar->Button(camera)->isEnabled());
}

// A model file whose node tree would exhaust the model reader's stack (20,000 nested nodes)
// leaves its item a box: the scene builds without a modal box, the status bar says once which
// file failed and why, and the file is read again after it changes.
TEST_F(CadWindowTest, AModelThatFailsIsToldOnceInTheStatusBarAfterTheSceneIsBuilt) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    const std::filesystem::path models = folder / "models";
    std::filesystem::create_directories(models);
    ModelDirectory = models.string();
    scene3d::ClearModelCache();
    const auto write = [&](int depth) {
        std::string nodes;
        for (int i = 0; i < depth; ++i)
            nodes +=
                (i ? "," : "") + (i + 1 < depth ? "{\"children\":[" + std::to_string(i + 1) + "]}"
                                                : std::string("{}"));
        std::ofstream(models / "Deep.gltf")
            << "{\"asset\":{\"version\":\"2.0\"},\"scenes\":[{\"nodes\":[0]}],\"nodes\":[" << nodes
            << "]}";
    };
    write(20000);
    Layers(1).Display = -1;
    SymbolPlacements.ReDim(1);
    SymbolPlacement& s = SymbolPlacements(1);
    s.Page = 1;
    s.Layer = 1;
    s.TypeName = "Deep";
    ScriptedUi ui;  // no answer: a modal box during the build fails the test
    cad->Item("mnuViewDisplayView", 3)->trigger();
    QApplication::processEvents();
    const std::string told =
        "A model file could not be read, so its items are drawn as boxes: Deep.gltf: its node "
        "tree is more than 256 levels deep.";
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), told);
    ASSERT_NE(View3D().scene.FindNode("GR1"), nullptr);
    EXPECT_TRUE(View3D().scene.FindNode("GR1")->children.empty());
    // Told once: the next build leaves the status bar as it is.
    cad->SetPanelText("Prompt", "");
    Build3DScene();
    QApplication::processEvents();
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), "");
    // Changed, the file is read again (and still fails: a tree of 300 levels).
    write(300);
    Build3DScene();
    QApplication::processEvents();
    EXPECT_EQ(cad->PanelText("Prompt").toStdString(), told);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    cad->Item("mnuViewDisplayView", 3)->trigger();
    scene3d::ClearModelCache();
}

using plotclicks::PlotClicksTest;

TEST_F(PlotClicksTest, AnEditInTheLineWindowRebuildsTheLinesNodeInThe3DView) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    LineItem& l = OnlyLineItem(kShapeLine, kLinePurposeWall);
    l.lineID = "wall-3d";
    l.X1 = 300;
    l.Y1 = 300;
    l.X2 = 500;
    l.Y2 = 300;
    l.Height = l.Height2 = 96;
    l.Thickness = 1;
    l.FontStyle = "Arial";
    l.FontSize = 10;
    cad->RedrawViews();
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    ASSERT_NE(View3D().scene.FindNode("LI1"), nullptr);
    const scene3d::Node* other = View3D().scene.FindNode("Floor");
    EXPECT_EQ(View3D().scene.FindNode("LI1")->transform.Y, 0.0f);
    cad->Item("mnuEditProp")->trigger();  // the Attributes tool, then a click on the line
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        if (auto* w = qobject_cast<LinesAttr*>(QApplication::activeModalWidget())) {
            seen = true;
            w->LineTrim->setText("4");
            w->OKLineAttr->click();
        }
    });
    ClickAt(400, 300);
    ASSERT_TRUE(seen) << "the click opened the line window";
    ASSERT_FLOAT_EQ(LineItems(1).TrimHgt, 48);
    const scene3d::Node* wall = View3D().scene.FindNode("LI1");
    ASSERT_NE(wall, nullptr);
    EXPECT_EQ(wall->transform.Y, 4.0f);                  // rebuilt at its new trim
    EXPECT_EQ(View3D().scene.FindNode("Floor"), other);  // the rest of the scene stays
}

}  // namespace

namespace {

// The tool bar's Camera button works exactly while the 3D view is shown: also after the user
// comes back to the drawing window from the Current Project page (by a click on the drawing
// window or by Tasks > Lighting Plot), and after closing it and opening it again with Tasks >
// Lighting Plot.
TEST_F(CadWindowTest, TheCameraButtonFollowsThe3DViewWhenTheDrawingWindowComesBack) {
    ShowCad();
    const int camera = ToolbarButtonIndex("Camera");
    ASSERT_GT(camera, 0);
    const auto drawingWindow = [this] {
        return qobject_cast<frmCAD*>(frame->FindChildWindow(QStringLiteral("frmCAD")));
    };
    const struct {
        const char* route;
        bool threeD;  // the 3D view shown before the user goes away
        bool closed;  // the drawing window closed, else the Current Project page opened
        bool byMenu;  // back by Tasks > Lighting Plot, else a click on the drawing window
    } routes[] = {
        {"project page, a click back, 3D off", false, false, false},
        {"project page, a click back, 3D on", true, false, false},
        {"project page, Lighting Plot, 3D off", false, false, true},
        {"project page, Lighting Plot, 3D on", true, false, true},
        {"closed, Lighting Plot, 3D off", false, true, true},
        {"closed, Lighting Plot, 3D on", true, true, true},
    };
    for (const auto& r : routes) {
        SCOPED_TRACE(r.route);
        frmCAD* cad = drawingWindow();
        ASSERT_NE(cad, nullptr);
        if (cad->Item("mnuViewDisplayView", 3)->isChecked() != r.threeD)
            cad->Item("mnuViewDisplayView", 3)->trigger();
        QApplication::processEvents();
        ASSERT_EQ(frame->tbToolBar->Button(camera)->isEnabled(), r.threeD);
        auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
        ASSERT_NE(sub, nullptr);
        if (r.closed) {
            DesignModified = 0;
            sub->close();
            QApplication::processEvents();
            ASSERT_EQ(drawingWindow(), nullptr) << "the drawing window closed";
        } else {
            cad->Item("mnuToolsProjectPage")->trigger();
            QApplication::processEvents();
            ASSERT_NE(frame->ActiveChildWindow(), cad);
        }
        if (r.byMenu)
            frame->mnuToolsLightPlot->trigger();
        else
            frame->mdiArea->setActiveSubWindow(sub);
        QApplication::processEvents();
        cad = drawingWindow();
        ASSERT_NE(cad, nullptr);
        ASSERT_EQ(frame->ActiveChildWindow(), cad);
        const bool shown = cad->Item("mnuViewDisplayView", 3)->isChecked();
        EXPECT_EQ(shown, r.threeD && !r.closed);
        EXPECT_EQ(frame->tbToolBar->Button(camera)->isEnabled(), shown);
        EXPECT_EQ(cad->Item("mnuViewCameraProperties")->isEnabled(), shown);
        if (QWidget* page = frame->FindChildWindow(QStringLiteral("frmProjectPage"))) page->close();
        QApplication::processEvents();
    }
}

}  // namespace
