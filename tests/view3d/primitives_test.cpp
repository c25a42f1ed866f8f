// The scene graph itself and the geometry layer under every body: boxes, faces, lines, arcs and
// caps, node transforms and picking by ray.
#include "view3d/primitives.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "view3d/view3d_testing.h"

using scene3d::Vec3;
using view3dtest::ExpectNear;

namespace {

class PrimitivesTest : public view3dtest::SceneFixture {
  protected:
    scene3d::Node node;
    // Angle in degrees of a point about (0, 0) in the arc convention (x = cos, z = -sin).
    static float AngleOf(const Vec3& p) {
        float a = std::atan2(-p.z, p.x) * 180.0f / 3.14159265f;
        return a < 0 ? a + 360 : a;
    }
    // How far apart two angles lie on the circle, degrees.
    static float Apart(float a, float b) {
        const float d = std::fmod(std::fabs(a - b), 360.0f);
        return std::min(d, 360.0f - d);
    }
};

TEST_F(PrimitivesTest, MeshBoxIsAWedgeWhoseTopSlopesAlongZAndTakesTheNodeColour) {
    node.material.Color = 0x112233;
    AddMeshBox(node, 2, 1, 3, 4);
    const auto meshes = node.Named("Mesh");
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(meshes[0]->material.Color, 0x112233u);
    ASSERT_EQ(meshes[0]->faces.size(), 6u);
    const auto& top = meshes[0]->faces[4].vertices;
    ExpectNear(top[0].p, {-1, 3, 2});
    ExpectNear(top[1].p, {-1, 1, -2});
    ExpectNear(top[2].p, {1, 1, -2});
    ExpectNear(top[3].p, {1, 3, 2});
    for (const auto& v : meshes[0]->faces[5].vertices) EXPECT_EQ(v.p.y, 0.0f);  // the bottom
}

TEST_F(PrimitivesTest, MeshFacesAddFrontBackBothOrNothing) {
    const Vec3 a{0, 0, 0}, b{1, 0, 0}, c{1, 1, 0}, d{0, 1, 0};
    struct Case {
        int16_t which;
        size_t fronts, backs;
    } cases[] = {{0, 1, 1}, {1, 1, 0}, {2, 0, 1}, {3, 0, 0}};
    for (const Case& k : cases) {
        scene3d::Node n;
        AddMeshFaces(n, k.which, a, b, c, d);
        EXPECT_EQ(n.Named("front").size(), k.fronts) << k.which;
        EXPECT_EQ(n.Named("back").size(), k.backs) << k.which;
    }
    scene3d::Node n;
    AddMeshFaces(n, 2, a, b, c, d);
    const auto& back = n.Named("back")[0]->faces[0].vertices;
    ExpectNear(back[1].p, d);  // the same quad the other way round: 1, 4, 3, 2
    ExpectNear(back[3].p, b);
}

TEST_F(PrimitivesTest, ArcsRunCounterClockwiseFromStartToEnd) {
    struct Case {
        float start, end, first, last;
        bool throughZero;
    } cases[] = {
        {45, 45, 0, 360, true},     // equal angles: a full circle from angle 0
        {300, 30, 30, 120, false},  // 390 and 120 become 30 and 120
        {80, 10, 100, 170, true},   // 170 and 100: the long way, through 0
    };
    for (const Case& k : cases) {
        scene3d::Node n;
        AddArc3D(n, 2, 0, 1.5f, 0, 4, k.start, k.end, 0xFF);
        const auto& pts = n.Named("line3d")[0]->points;
        ASSERT_GE(pts.size(), 3u);
        EXPECT_LT(Apart(AngleOf(pts.front()), k.first), 0.01f) << k.start;
        EXPECT_LT(Apart(AngleOf(pts.back()), k.last), 0.01f) << k.start;
        // The second point repeats the first: the loop starts where point 0 stands.
        EXPECT_LT(Apart(AngleOf(pts[1]), k.first), 0.01f) << k.start;
        bool zero = false;
        for (const Vec3& p : pts) {
            EXPECT_NEAR(std::hypot(p.x, p.z), 4, 1e-3f);
            EXPECT_EQ(p.y, 1.5f);
            zero = zero || (std::fabs(p.z) < 0.08f && p.x > 0);
        }
        EXPECT_EQ(zero, k.throughZero) << k.start;
    }
    scene3d::Node full;
    AddArc3D(full, 1, 0, 0, 0, 1, 45, 45, 0);
    EXPECT_NEAR(static_cast<float>(full.Named("line3d")[0]->points.size()), 183, 1);  // 2 degrees
}

TEST_F(PrimitivesTest, CapMeshesFollowTheOutlinesInOppositeDirections) {
    View3D().CapTopPoints = {{0, 1, 0}, {1, 1, 0}, {1, 1, 1}};
    View3D().CapBottomPoints = {{0, 0, 0}, {1, 0, 0}, {1, 0, 1}};
    AddCapMesh(node, 1);
    AddCapMesh(node, 0);
    AddCapMesh(node, 2);  // nothing
    ASSERT_EQ(node.attributes.size(), 2u);
    ExpectNear(node.Named("top")[0]->faces[0].vertices[0].p, {1, 1, 1});
    ExpectNear(node.Named("bottom")[0]->faces[0].vertices[0].p, {0, 0, 0});
}

// The look-up by name keeps the scene's own answer through every change of the node list: the
// first node of a name, a later one once the first is gone, a name asked for before it existed,
// and nothing after the scene is emptied.
TEST_F(PrimitivesTest, TheLookUpByNameFollowsEveryChangeOfTheNodes) {
    scene3d::Scene& scene = Scene();
    EXPECT_EQ(scene.FindNode("FX7"), nullptr);  // asked for before it exists
    scene3d::Node& first = scene.CreateEntity("FX7");
    scene3d::Node& second = scene.CreateEntity("FX7");
    EXPECT_EQ(scene.FindNode("FX7"), &first);
    scene.Remove("FX7");
    EXPECT_EQ(scene.FindNode("FX7"), &second);
    EXPECT_EQ(std::as_const(scene).FindNode("FX7"), &second);
    scene.Remove("FX7");
    EXPECT_EQ(scene.FindNode("FX7"), nullptr);
    scene3d::Node& again = scene.CreateEntity("FX7");
    EXPECT_EQ(scene.FindNode("FX7"), &again);
    scene.RemoveAll();
    EXPECT_EQ(scene.FindNode("FX7"), nullptr);
    EXPECT_EQ(&scene.CreateEntity("FX7"), scene.FindNode("FX7"));
}

TEST_F(PrimitivesTest, NodesAreFoundRemovedAndPlacedByName) {
    scene3d::Scene& scene = Scene();
    scene.CreateEntity("LI1");
    scene3d::Node& b = scene.CreateEntity("LI2");
    const auto before = scene.Revision();
    scene.Remove("LI9");  // not there: nothing changes
    EXPECT_EQ(scene.Revision(), before);
    EXPECT_EQ(scene.Count(), 2u);
    scene.Remove("LI1");
    EXPECT_EQ(scene.FindNode("LI1"), nullptr);
    EXPECT_EQ(scene.FindNode("LI2"), &b);
    EXPECT_GT(scene.Revision(), before);
    // A plan turn of 90 (rotation 270 about y) turns the node's +x toward plan +Y (+z).
    b.transform = {10, 2, 5};
    b.transform.SetRotation(0, 270, 0);
    ExpectNear(scene3d::WorldPoint(b, {1, 0, 0}), {10, 2, 6});
    // A roll of 90 stands the node's +x up.
    b.transform.SetRotation(0, 360, 90);
    ExpectNear(scene3d::WorldPoint(b, {1, 0, 0}), {10, 3, 5});
}

TEST_F(PrimitivesTest, ARayPicksTheNearestVisibleNode) {
    scene3d::Scene& scene = Scene();
    scene3d::Node& low = scene.CreateEntity("LI1");
    AddMeshBox(low, 2, 1, 1, 2);
    scene3d::Node& high = scene.CreateEntity("LI2");
    AddMeshBox(high, 2, 1, 1, 2);
    high.transform.Y = 3;
    scene3d::Node& ball = scene.CreateEntity("LI3");
    ball.Add(scene3d::AttributeKind::Sphere, "LI31").radius = 1;
    ball.transform.X = 10;
    const Vec3 down{0, -1, 0};
    auto hit = scene3d::Pick(scene, {0, 20, 0}, down);
    ASSERT_TRUE(hit);
    EXPECT_EQ(hit->nodeName, "LI2");
    EXPECT_NEAR(hit->distance, 16, 1e-3f);
    high.Visible = false;
    EXPECT_EQ(scene3d::Pick(scene, {0, 20, 0}, down)->nodeName, "LI1");
    EXPECT_EQ(scene3d::Pick(scene, {10, 20, 0}, down)->nodeName, "LI3");
    EXPECT_FALSE(scene3d::Pick(scene, {5, 20, 0}, down));
}

TEST_F(PrimitivesTest, TheMouseOrbitsPansAndZoomsAboutTheFocusNode) {
    scene3d::Scene& scene = Scene();
    scene3d::Node& focus = scene.CreateEntity("Origin");
    focus.transform = {10, 0, 10};
    scene.camera.AttachedNode = "Origin";
    scene.camera.position = {10, 0, 110};
    const auto revision = scene.Revision();
    scene3d::OrbitCamera(scene, 90, 0);  // a quarter turn across
    ExpectNear(scene.camera.position, {-90, 0, 10}, 1e-2f);
    scene3d::OrbitCamera(scene, 0, 120);  // stops short of straight above
    EXPECT_NEAR(scene.camera.position.y, 100 * std::sin(89 * 3.14159265f / 180), 1e-2f);
    scene.camera.position = {10, 0, 110};
    scene3d::ZoomCamera(scene, 0.5f);
    ExpectNear(scene.camera.position, {10, 0, 60});
    scene3d::ZoomCamera(scene, 1e-6f);
    EXPECT_NEAR(scene.camera.position.z, 10.1f, 1e-4f);
    scene.camera.position = {10, 0, 110};
    scene3d::PanCamera(scene, 5, 2);
    ExpectNear(scene3d::CameraTarget(scene), {15, 2, 10});
    ExpectNear(scene.camera.position, {15, 2, 110});
    EXPECT_EQ(scene.Revision(), revision);  // moving the camera rebuilds nothing
    // The ray through the middle of the view points at the target.
    ExpectNear(scene3d::ViewRay(scene, 0, 0, 1.5f), {0, 0, -1});
    const Vec3 right = scene3d::ViewRay(scene, 1, 0, 1);
    EXPECT_GT(right.x, 0.1f);
}

}  // namespace
