// The environment of the 3D scene (floor, grid, focus point), the whole-scene build and the
// camera set-up.
#include <algorithm>

#include "model/plot_lines.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/redraw/nodes3dhook.h"
#include "render/worldunits.h"
#include "testing/scripted_ui.h"
#include "view3d/scenebuild.h"
#include "view3d/view3d_testing.h"

using view3dtest::ExpectNear;
using view3dtest::Size;

namespace {

class EnvironmentTest : public view3dtest::SceneFixture {
  protected:
    static LineItem Wall(int16_t layer, int16_t purpose = 3) {
        LineItem l;
        l.Page = 1;
        l.Layer = layer;
        l.Type = kShapeLine;
        l.Purpose = purpose;
        l.X1 = 480;
        l.Y1 = 480;
        l.X2 = 600;
        l.Y2 = 480;
        l.Height = l.Height2 = 96;
        l.ObjectColor = 0x00FF00;
        return l;
    }
    static std::vector<std::string> Names() {
        std::vector<std::string> names;
        for (const auto& n : Scene().Nodes()) names.push_back(n->NodeName);
        return names;
    }
};

TEST_F(EnvironmentTest, AnEmptyDrawingGivesFloorOriginAndGridOnly) {
    DisplayPreferences(1).ViewGrid = 0;
    BuildScene3D();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Floor", "Origin"}));
    DisplayPreferences(1).ViewGrid = -1;
    BuildScene3D();  // a second build starts from an empty scene
    EXPECT_EQ(Names(), (std::vector<std::string>{"Floor", "Origin", "Grid"}));
    EXPECT_EQ(Scene().camera.AttachedNode, "Origin");
    EXPECT_EQ(Scene().camera.NavType, "Orbit");
}

TEST_F(EnvironmentTest, TheGridRunsThroughTheMeasuringOriginAcrossThePrintablePage) {
    // Page A less margins is 10.4 by 7.9 in.: 41.6 by 31.6 feet at a quarter inch to the foot,
    // centred on (40, 40) feet; the grid is 4 feet, through the origin at (40, 40).
    GridColor = 0x808080;
    Build3DGrid(Scene(), GridColor);
    const auto lines = NodeNamed("Grid").Named("line3d");
    std::vector<float> alongX, alongZ;
    for (const auto* l : lines) {
        EXPECT_EQ(l->color, 0x808080u);
        EXPECT_EQ(l->lineMode, 3);
        EXPECT_EQ(l->points[0].y, 0.0f);
        if (l->points[0].z == l->points[1].z) {
            alongX.push_back(l->points[0].z);
            EXPECT_NEAR(l->points[0].x, 19.2f, 1e-3f);
            EXPECT_NEAR(l->points[1].x, 60.8f, 1e-3f);
        } else {
            alongZ.push_back(l->points[0].x);
        }
    }
    // 40 .. 52 and 40 .. 28 across z; 40 .. 60 and 40 .. 20 across x: the origin's lines twice.
    EXPECT_EQ(alongX.size(), 8u);
    EXPECT_EQ(alongZ.size(), 12u);
    EXPECT_EQ(std::count(alongZ.begin(), alongZ.end(), 40.0f), 2);
    EXPECT_EQ(*std::min_element(alongZ.begin(), alongZ.end()), 20.0f);
    EXPECT_EQ(*std::max_element(alongX.begin(), alongX.end()), 52.0f);
}

TEST_F(EnvironmentTest, GridSpacingZeroGivesAOneFootGridAndAPageCentreOfZeroHalfTheWorld) {
    DrawingSheet& d = DrawingSheets(1);
    d.GridSpacing = 0;
    d.PageCenterX = d.PageCenterY = 0;
    const DrawingSheet before = d;
    Build3DGrid(Scene(), 0);
    Build3DFloor(Scene(), 0);
    // The drawing keeps its values: building the view changes nothing in the design.
    EXPECT_EQ(DrawingSheets(1), before);
    const auto lines = NodeNamed("Grid").Named("line3d");
    ASSERT_GE(lines.size(), 2u);
    EXPECT_NEAR(std::fabs(lines[1]->points[0].z - lines[0]->points[0].z), 1.0f, 1e-4f);
    EXPECT_NEAR(NodeNamed("Floor").transform.X, static_cast<float>(WorldExtent) / 2 / 12, 1e-3f);
}

TEST_F(EnvironmentTest, AMeasuringOriginBeyondThePageDrawsOnlyTowardThePage) {
    DrawingSheets(1).MeasX = 0;  // 40 feet left of the page centre; the page starts at 19.2
    Build3DGrid(Scene(), 0);
    std::vector<float> alongZ;
    for (const auto* l : NodeNamed("Grid").Named("line3d"))
        if (l->points[0].z != l->points[1].z) alongZ.push_back(l->points[0].x);
    // 0, 4, ... 60 from the origin across the page; the loop away from the page draws nothing.
    EXPECT_EQ(alongZ.size(), 16u);
    EXPECT_EQ(alongZ.front(), 0.0f);
}

TEST_F(EnvironmentTest, TheFloorIsASlabUnderThreePagesHiddenWhileTheDesignSaysSo) {
    BackGrndColor3D = 0x203040;
    DisplayPreferences(1).Show3DFloor = 0;
    BuildScene3D();
    const auto& floor = NodeNamed("Floor");
    EXPECT_TRUE(floor.Visible);
    // A shade lighter than the background, in its hue: red 64, green 48, blue 32 become 112,
    // 84, 56, in the same ratio.
    EXPECT_EQ(floor.material.Color, 0x385470u);
    const auto b = scene3d::WorldBounds(floor);
    ASSERT_TRUE(b);
    EXPECT_NEAR(b->max.y, -0.01f, 1e-4f);
    EXPECT_NEAR(b->min.y, -50.01f, 1e-3f);
    ExpectNear(Size(floor), {124.8f, 50, 94.8f}, 1e-2f);
    DisplayPreferences(1).Show3DFloor = 1;  // "Hide Floor in 3D View"
    BuildScene3D();
    EXPECT_FALSE(NodeNamed("Floor").Visible);
}

TEST_F(EnvironmentTest, TheFocusSphereStandsOnTheMeasuringOriginShownWithThePlanOrigin) {
    DrawingSheets(1).MeasX = 240;
    DrawingSheets(1).MeasY = 360;
    DisplayPreferences(1).ViewOrigin = 0;
    BuildScene3D();
    const auto& origin = NodeNamed("Origin");
    EXPECT_FALSE(origin.Visible);
    ExpectNear({origin.transform.X, origin.transform.Y, origin.transform.Z}, {20, 0, 30});
    EXPECT_EQ(origin.material.Color, 65535u);
    EXPECT_EQ(origin.Description, "Camera Focus Point");
    EXPECT_EQ(origin.Named("Origin")[0]->radius, 0.3f);
    DisplayPreferences(1).ViewOrigin = -1;
    BuildScene3D();
    EXPECT_TRUE(NodeNamed("Origin").Visible);
}

TEST_F(EnvironmentTest, AScaleOfZeroLeavesOutFloorAndGridButBuildsTheRest) {
    DrawingSheets(1).PageScale = 0;
    DisplayPreferences(1).ViewGrid = -1;
    Append(LineItems, Wall(1));
    BuildScene3D();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Origin", "LI1"}));
}

TEST_F(EnvironmentTest, TheBuildTakesShownItemsOfTheCurrentDrawingWithTheirColours) {
    VIEWCOLORBY = 1;
    LineColor = 0xABCDEF;
    Append(LineItems, Wall(1));                         // LI1: its own colour
    Append(LineItems, Wall(0));                         // LI2: layer 0, LineColor
    Append(LineItems, Wall(2));                         // hidden layer
    Append(LineItems, Wall(1, kLinePurpose2D));         // no 3D body
    Append(LineItems, Wall(1, kLinePurposeDimension));  // no 3D body
    LineItem other = Wall(1);
    other.Page = 2;
    Append(LineItems, other);  // another drawing
    LineItem gone = Wall(1);
    gone.Flag = -1;
    Append(LineItems, gone);  // deleted
    BuildScene3D();
    EXPECT_EQ(Names(), (std::vector<std::string>{"Floor", "Origin", "LI1", "LI2"}));
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x00FF00u);
    EXPECT_EQ(NodeNamed("LI2").material.Color, 0xABCDEFu);
    VIEWCOLORBY = 0;
    BuildScene3D();
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x0000FFu);  // the layer's colour
}

TEST_F(EnvironmentTest, TheBuildChangesNothingInTheDesign) {
    // Two instruments out of their sort order stay where they are.
    Instrument a, b;
    a.Page = b.Page = 1;
    a.Layer = b.Layer = 1;
    a.Number = "9";
    b.Number = "1";
    a.Index3D = 1;
    b.Index3D = 2;
    Append(Instruments, a);
    Append(Instruments, b);
    Append(LineItems, Wall(1));
    DrawingSheets(1).GridSpacing = 0;
    DisplayPreferences(1).ViewGrid = -1;
    const DrawingSheet sheet = DrawingSheets(1);
    const LineItem line = LineItems(1);
    BuildScene3D();
    EXPECT_EQ(Instruments(1).Number, "9");
    EXPECT_EQ(Instruments(2).Number, "1");
    EXPECT_EQ(DrawingSheets(1), sheet);
    EXPECT_EQ(LineItems(1), line);
    EXPECT_NE(Scene().FindNode("FX1"), nullptr);
    EXPECT_NE(Scene().FindNode("FX2"), nullptr);
}

TEST_F(EnvironmentTest, ABuildLetsNoEventsRunAndNeverStartsInsideAnother) {
    Append(LineItems, Wall(1));
    Append(LineItems, Wall(1));
    ScriptedUi ui;
    BuildScene3D();
    EXPECT_EQ(ui.DoEventsCalls(), 0);
    EXPECT_EQ(Scene().Count(), 4u);
    // While a build runs (as when an editing tool's refresh arrives in the middle of it), a
    // second build and the item refreshes leave the scene to the running build.
    InstallView3D();
    View3D().building = true;
    LineItems(2).Flag = -1;
    BuildScene3D();
    Refresh3DLineItem(2);
    EXPECT_NE(Scene().FindNode("LI2"), nullptr);
    View3D().building = false;
    Refresh3DLineItem(2);
    EXPECT_EQ(Scene().FindNode("LI2"), nullptr);
    UninstallView3D();
}

TEST_F(EnvironmentTest, AResetStateEqualsAFreshOne) {
    Append(LineItems, Wall(1));
    BuildScene3D();
    Setup3DCamera(60, 1, 2, 3);
    View3D().CapTopPoints.push_back({1, 2, 3});
    View3D().building = true;
    ResetView3DState();
    const View3DState fresh;
    const View3DState& s = View3D();
    EXPECT_EQ(s.scene.Count(), 0u);
    EXPECT_EQ(s.scene.BackColor, fresh.scene.BackColor);
    EXPECT_EQ(s.scene.camera.fov, fresh.scene.camera.fov);
    EXPECT_EQ(s.scene.camera.position, fresh.scene.camera.position);
    EXPECT_EQ(s.scene.camera.AttachedNode, fresh.scene.camera.AttachedNode);
    EXPECT_EQ(s.CameraFocusX, fresh.CameraFocusX);
    EXPECT_EQ(s.CameraFocusZ, fresh.CameraFocusZ);
    EXPECT_TRUE(s.CapTopPoints.empty());
    EXPECT_FALSE(s.building);
}

TEST_F(EnvironmentTest, TheCameraSetUpKeepsTheLensForAFieldOfViewOfZero) {
    BuildScene3D();
    Reset3DCamera();
    const auto& camera = Scene().camera;
    EXPECT_EQ(camera.fov, 35.0f);
    ExpectNear(camera.position, {40, 12, 190});
    EXPECT_EQ(camera.FarPlane, 2000.0f);
    EXPECT_EQ(camera.NearPlane, 0.1f);
    Setup3DCamera(0, 1, 2, 3);
    EXPECT_EQ(camera.fov, 35.0f);
    ExpectNear(camera.position, {1, 2, 3});
    Setup3DCamera(50, 1, 2, 3);
    EXPECT_EQ(camera.fov, 50.0f);
}

}  // namespace

namespace {

// A wall in its layer's black on the black background is drawn lighter, as a whole build and
// as a refresh of the wall alone make it; the design keeps its colours.
TEST_F(EnvironmentTest, ABlackWallOnTheBlackBackgroundIsDrawnLighterBuiltOrRefreshed) {
    BackGrndColor3D = 0;
    VIEWCOLORBY = 0;  // by layer
    Layers(1).Display = -1;
    Layers(1).Color = 0;
    LineItems.ReDim(1);
    LineItems(1) = Wall(1);
    const LineItem kept = LineItems(1);
    BuildScene3D();
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x525252u) << "built";
    EXPECT_EQ(NodeNamed("Floor").material.Color, 0x242424u);
    InstallView3D();
    LineItems(1).Height = LineItems(1).Height2 = 120;
    Refresh3DLineItem(1);
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x525252u) << "refreshed";
    UninstallView3D();
    // By item, the wall's own green stands apart already and is kept.
    VIEWCOLORBY = 1;
    BuildScene3D();
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x00FF00u);
    LineItems(1).Height = LineItems(1).Height2 = 96;
    EXPECT_EQ(LineItems(1), kept);
    EXPECT_EQ(Layers(1).Color, 0u);
}

}  // namespace
