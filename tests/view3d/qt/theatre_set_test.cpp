// The generated theatre's set in the drawing window's 3D pane, opened as the user opens it: its
// walls and masking are in their layers' colours (black), which would vanish on the black
// background the design starts with; they are drawn lighter, in their hue, and the floor a
// shade apart from the background, so that the pictures show the set.
#include <QApplication>
#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "largedesign.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/displaycolours.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/scene3d_view.h"
#include "ui/shell/frmMain.h"
#include "view3d/scenebuild.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"

namespace {

// How far apart a pixel is from a colour (red in the low byte), as the eye weighs the
// channels: 0 the same, about 255 black from white.
double Apart(QRgb pixel, uint32_t colour) {
    const double dr = qRed(pixel) - static_cast<double>(colour & 0xFF);
    const double dg = qGreen(pixel) - static_cast<double>((colour >> 8) & 0xFF);
    const double db = qBlue(pixel) - static_cast<double>((colour >> 16) & 0xFF);
    return std::sqrt(0.30 * dr * dr + 0.59 * dg * dg + 0.11 * db * db);
}

// Whether the ray from origin along direction passes through the box (grown by a hair, so that
// a ray along a face counts): a ray that meets a body's face passes through the body's bounds.
bool RayMeetsBox(const scene3d::Vec3& origin, const scene3d::Vec3& direction,
                 const scene3d::Bounds& box) {
    const float o[] = {origin.x, origin.y, origin.z};
    const float d[] = {direction.x, direction.y, direction.z};
    const float lo[] = {box.min.x, box.min.y, box.min.z};
    const float hi[] = {box.max.x, box.max.y, box.max.z};
    float enter = 0, leave = std::numeric_limits<float>::infinity();
    for (int i = 0; i < 3; ++i) {
        const float hair = 1e-3f * (1 + std::fabs(lo[i]) + std::fabs(hi[i]));
        if (std::fabs(d[i]) < 1e-12f) {
            if (o[i] < lo[i] - hair || o[i] > hi[i] + hair) return false;
            continue;
        }
        float near = (lo[i] - hair - o[i]) / d[i];
        float far = (hi[i] + hair - o[i]) / d[i];
        if (near > far) std::swap(near, far);
        enter = std::max(enter, near);
        leave = std::min(leave, far);
        if (enter > leave) return false;
    }
    return true;
}

class TheatreSetTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
};

TEST_F(TheatreSetTest, WallsMaskingAndFloorStandApartFromTheBackground) {
    largedesign::GenerateLargeDesign();
    // The house's walls stand 30 feet high (the generated plan draws them flat).
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Purpose == kLinePurposeWall)
            LineItems(i).Height = LineItems(i).Height2 = 360;
    const std::string path = (folder / "theatre.ovd").string();
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
    cadwindowtest::StartUpState();
    FileDirectory = folder.string();
    frmCAD* cad = OpenDesign(path);
    ASSERT_NE(cad, nullptr);
    // The walls and masking are drawn in their layers' colours, black.
    std::vector<std::string> walls, masking;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        if (l.Page != CurrentDrawing || l.Flag != 0) continue;
        if (l.Purpose == kLinePurposeWall) walls.push_back("LI" + std::to_string(i));
        if (l.Purpose == kLinePurposeMasking) masking.push_back("LI" + std::to_string(i));
        ASSERT_EQ(LayerDisplayColour(l.Layer) & 0xFFFFFF, 0u) << "layer " << l.Layer;
    }
    ASSERT_FALSE(walls.empty());
    ASSERT_FALSE(masking.empty());
    DisplayPreferences(1).ViewGrid = 0;  // the grid's lines would stand for the floor
    cad->Item("mnuViewBO")->trigger();   // View > Black Out: no beam in front of the set

    // The design's own black background, then a white one set in the design.
    const struct {
        uint32_t background;
        const char* picture;
    } cases[] = {{BackGrndColor3D, "view3d_theatre_set_black_background"},
                 {0xFFFFFF, "view3d_theatre_set_white_background"}};
    ASSERT_EQ(cases[0].background, 0u) << "a design starts on black";
    for (const auto& c : cases) {
        BackGrndColor3D = c.background;
        if (!cad->Item("mnuViewDisplayView", 3)->isChecked()) {
            cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
            cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
        } else {
            cad->Item("mnuViewReRender")->trigger();  // View > Rendering > Rerender
        }
        Scene3DView* view = cad->Linx3DView;
        ASSERT_NE(view, nullptr);
        // From the house, above the stalls, toward the set.
        scene3d::Scene& scene = View3D().scene;
        scene3d::Vec3 lo{1e9f, 1e9f, 1e9f}, hi{-1e9f, -1e9f, -1e9f};
        for (const std::vector<std::string>* names : {&walls, &masking})
            for (const std::string& name : *names)
                if (const scene3d::Node* node = scene.FindNode(name))
                    if (const auto b = scene3d::WorldBounds(*node)) {
                        lo = {std::min(lo.x, b->min.x), std::min(lo.y, b->min.y),
                              std::min(lo.z, b->min.z)};
                        hi = {std::max(hi.x, b->max.x), std::max(hi.y, b->max.y),
                              std::max(hi.z, b->max.z)};
                    }
        ASSERT_LT(lo.x, hi.x) << "the set is in the scene";
        Reset3DCamera();
        const scene3d::Vec3 middle{(lo.x + hi.x) / 2, (lo.y + hi.y) / 3, (lo.z + hi.z) / 2};
        const scene3d::Vec3 focus = scene3d::CameraTarget(scene);
        scene.camera.pan = {middle.x - focus.x, middle.y - focus.y, middle.z - focus.z};
        const float reach = std::max(hi.x - lo.x, hi.z - lo.z);
        scene.camera.position = {middle.x, middle.y + reach * 0.45f, middle.z + reach * 1.15f};
        QApplication::processEvents();
        const QImage picture = view->grabFramebuffer();
        SaveTestImage(picture, c.picture);

        // Sampled pixels, by the body the view shows there.
        std::vector<double> wall, mask, floor;
        const double sx = static_cast<double>(picture.width()) / view->width();
        const double sy = static_cast<double>(picture.height()) / view->height();
        // The view names the body under a sample by casting its ray through every face of the
        // scene, which in the large design takes long. A body whose bounds the ray misses
        // cannot be the one it meets, so the sample's ray is cast with those bodies hidden (and
        // shown again after): the view still names the body, as a click there would, and names
        // the same one. A ray that meets none of the walls', masking's and floor's bounds shows
        // none of them: that sample is left out.
        struct Body {
            scene3d::Node* node;
            scene3d::Bounds bounds;
            bool sampled;  // a wall, masking or the floor
        };
        std::vector<Body> bodies;
        for (const auto& top : scene.Nodes()) {
            const std::string& name = top->NodeName;
            const bool sampled = name == "Floor" ||
                                 std::find(walls.begin(), walls.end(), name) != walls.end() ||
                                 std::find(masking.begin(), masking.end(), name) != masking.end();
            if (!top->Visible) continue;
            if (const auto b = scene3d::WorldBounds(*top))
                bodies.push_back({top.get(), *b, sampled});
        }
        ASSERT_TRUE(
            std::any_of(bodies.begin(), bodies.end(), [](const Body& b) { return b.sampled; }));
        const float aspect = static_cast<float>(view->width()) / static_cast<float>(view->height());
        std::vector<scene3d::Node*> hidden;
        for (int y = 4; y < view->height(); y += 18)
            for (int x = 4; x < view->width(); x += 18) {
                // The ray the view casts through the pixel (Scene3DView::NodeAt).
                const scene3d::Vec3 ray = scene3d::ViewRay(
                    scene,
                    2.0f * (static_cast<float>(x) + 0.5f) / static_cast<float>(view->width()) - 1,
                    1 - 2.0f * (static_cast<float>(y) + 0.5f) / static_cast<float>(view->height()),
                    aspect);
                bool mayShowSampled = false;
                for (const Body& b : bodies) {
                    if (RayMeetsBox(scene.camera.position, ray, b.bounds)) {
                        mayShowSampled = mayShowSampled || b.sampled;
                    } else {
                        b.node->Visible = false;
                        hidden.push_back(b.node);
                    }
                }
                const std::string node = mayShowSampled ? view->NodeAt(QPoint(x, y)) : "";
                for (scene3d::Node* n : hidden) n->Visible = true;
                hidden.clear();
                const double d =
                    Apart(picture.pixel(static_cast<int>(x * sx), static_cast<int>(y * sy)),
                          c.background);
                if (std::find(walls.begin(), walls.end(), node) != walls.end()) wall.push_back(d);
                if (std::find(masking.begin(), masking.end(), node) != masking.end())
                    mask.push_back(d);
                if (node == "Floor") floor.push_back(d);
            }
        const auto median = [](std::vector<double> v) {
            std::sort(v.begin(), v.end());
            return v.empty() ? -1.0 : v[v.size() / 2];
        };
        const auto least = [](const std::vector<double>& v) {
            return v.empty() ? -1.0 : *std::min_element(v.begin(), v.end());
        };
        const std::string what = c.picture;
        ASSERT_GT(wall.size(), 12u) << what;
        ASSERT_GT(mask.size(), 12u) << what;
        ASSERT_GT(floor.size(), 12u) << what;
        // The set stands clear of the background everywhere it shows; the floor a shade apart.
        EXPECT_GT(median(wall), 40) << what;
        EXPECT_GT(median(mask), 40) << what;
        EXPECT_GT(least(wall), 12) << what;
        EXPECT_GT(least(mask), 12) << what;
        EXPECT_GT(least(floor), 8) << what;
        EXPECT_LT(median(floor), median(wall)) << "the floor is a shade, not a body, " << what;
    }
}

}  // namespace
