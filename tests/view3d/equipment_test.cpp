// Equipment bodies (distros, grip items, cables, placed symbols, an instrument's place) and the
// refresh of one item's node after a change.
#include "model/library_equipment.h"
#include "model/plot_lines.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "render/redraw/nodes3dhook.h"
#include "view3d/view3d_testing.h"

using scene3d::Vec3;
using view3dtest::ExpectNear;
using view3dtest::Size;

namespace {

// Builds single equipment items straight from the drawing tables into the test scene and checks
// the node each one gets, then checks what a refresh does to that node. An item is appended to its
// table, the index that comes back goes to the body builder, and the node is found again by a
// prefix with that index, such as DB, GP, GR or DC. Plan X and Y become scene X and Z, in feet,
// and height becomes scene Y. The refresh tests derive from this fixture and start from a
// whole-scene build, so that the node to be replaced or removed is already there.
class EquipmentTest : public view3dtest::SceneFixture {
  protected:
    void SetUp() override {
        SceneFixture::SetUp();
        // Entry 0 holds the default symbol, so symbols that a test adds come after it. The base
        // set-up has to run first.
        SymbolLibrary.ReDim(0);
        SymbolLibrary(0) = MakeDefaultSymbol();
    }
    // Appends a symbol with its extents in inches and returns its library index, which a test
    // needs to add drawing primitives afterwards. Without primitives the symbol has extents only
    // and is built as a box.
    static int32_t Symbol(const std::string& name, float minX, float minY, float maxX, float maxY,
                          float maxZ) {
        SymbolDefinition s;
        s.Name = name;
        s.MinX = minX;
        s.MinY = minY;
        s.MaxX = maxX;
        s.MaxY = maxY;
        s.MaxZ = maxZ;
        return Append(SymbolLibrary, s);
    }
    // Reads the node's own transform, so an expected value lists plan X, height and plan Y in
    // feet.
    static Vec3 At(const scene3d::Node& n) { return {n.transform.X, n.transform.Y, n.transform.Z}; }
};

TEST_F(EquipmentTest, DistrosAreBoxesSizedByTheirTypesSymbol) {
    Symbol("Rack", -6, -3, 6, 3, 0);
    DistroTypes.ReDim(2);
    DistroTypes(1).Type = "Rack 12";
    DistroTypes(1).Graphic = "Rack";
    DistroTypes(2).Type = "Bare";
    DistroTypes(2).Graphic = "No such symbol";
    Distro d;
    d.Page = 1;
    d.Layer = 1;
    d.X = 120;
    d.Y = 240;
    // A distro's height is in inches: 36 becomes 3 feet in the scene.
    d.Z = 36;
    d.Orientation = 0;
    struct Case {
        const char* type;
        bool built;
        // Width, height and depth in feet. Rack spans 12 by 6 inches, hence 1 and 0.5; a type
        // whose symbol is not found still gets a body, 1.5 by 0.4 by 0.6.
        Vec3 size;
    } cases[] = {{"Rack 12", true, {1, 0.3f, 0.5f}},
                 {"Bare", true, {1.5f, 0.4f, 0.6f}},
                 {"rack 12", false, {}}};  // matched exactly: no type, no node
    for (const Case& k : cases) {
        d.Type = k.type;
        const int32_t i = Append(Distros, d);
        BuildDistroBody(Scene(), i, 0xFF00FF);
        const auto* n = Scene().FindNode("DB" + std::to_string(i));
        ASSERT_EQ(n != nullptr, k.built) << k.type;
        if (!n) continue;
        ExpectNear(Size(*n), k.size);
        ExpectNear(At(*n), {10, 3, 20});
        // The turn is 360 less the orientation and is not folded back, so an orientation of 0
        // gives 360.
        EXPECT_EQ(n->transform.RotY, 360.0f);
        EXPECT_EQ(n->Description, k.type);
        EXPECT_EQ(n->Named("Mesh")[0]->material.Color, 0xFF00FFu);  // meshes take the node's colour
    }
}

// The height is the mean of width and depth: (24 + 12) / 2 = 18 inches, or 1.5 feet.
TEST_F(EquipmentTest, GripItemsAreBoxesHalfAsHighAsTheirSymbolIsWideAndDeep) {
    Symbol("Flag", -12, -6, 12, 6, 0);
    GripTypes.ReDim(1);
    GripTypes(1).Name = "Flag 24";
    GripTypes(1).Graphic = "Flag";
    GripItem g;
    g.Page = 1;
    g.Layer = 1;
    // The table has one grip type, so 7 is no index into it; the type is found by the item's name.
    g.Type = 7;
    g.Name = "Flag 24";
    g.X = 120;
    g.Y = 120;
    g.Z = 4;  // feet
    g.Rotation = 90;
    const int32_t i = Append(GripItems, g);
    BuildGripBody(Scene(), i, 0xFF);
    const auto& n = NodeNamed("GP" + std::to_string(i));
    // Reads the mesh's own vertices, before the node's turn of 270 degrees would swap width and
    // depth.
    const auto& box = n.Named("Mesh")[0]->faces[4].vertices;  // the top
    ExpectNear(box[2].p, {1, 1.5f, -0.5f});                   // 2 by 1.5 by 1 feet
    ExpectNear(At(n), {10, 4, 10});
    EXPECT_EQ(n.transform.RotY, 270.0f);
    EXPECT_EQ(n.Description, "Flag 24");
}

TEST_F(EquipmentTest, PlacedSymbolsAreTheirDrawingExtrudedOrTheirBox) {
    // No drawing: the box of the extents, centred on them.
    Symbol("Crate", 0, 0, 24, 12, 36);
    SymbolPlacement s;
    s.Page = 1;
    s.Layer = 1;
    s.TypeName = "Crate";
    s.X = 120;
    s.Y = 240;
    // Trim is in feet, unlike X and Y.
    s.Trim = 3;
    const int32_t i = Append(SymbolPlacements, s);
    BuildSymbolBody(Scene(), i, 0xFF);
    const auto& box = NodeNamed("GR" + std::to_string(i));
    // The insertion point (10, 20) moves by half the extents, 1 and 0.5 feet, because the box is
    // centred on its node.
    ExpectNear(At(box), {11, 3, 20.5f});
    ExpectNear(Size(box), {2, 3, 1});
    EXPECT_EQ(box.Description, "Crate");
    // With a drawing: a rectangle and a line, walls as high as the symbol, the rectangle lidded.
    const int32_t drawn = Symbol("Desk", 0, 0, 48, 24, 30);
    SymbolPrimitive rect;
    rect.Flag = -1;
    rect.Type = kSymbolRectangle;
    rect.StartX = 0;
    rect.StartY = 0;
    rect.EndX = 48;
    rect.EndY = 24;
    SymbolLibrary(drawn).Lines(1) = rect;
    SymbolPrimitive line = rect;
    line.Type = kSymbolLine;
    // Copied from the rectangle, flag included; an end Y of 0 makes it a line along the lower
    // edge.
    line.EndY = 0;
    SymbolLibrary(drawn).Lines(2) = line;
    s.TypeName = "Desk";
    s.Orientation = 90;
    const int32_t j = Append(SymbolPlacements, s);
    BuildSymbolBody(Scene(), j, 0xFF);
    const auto& desk = NodeNamed("GR" + std::to_string(j));
    const auto meshes = desk.Named("Mesh");
    ASSERT_EQ(meshes.size(), 2u);
    EXPECT_EQ(meshes[0]->faces.size(), 5u);  // four walls and the lid
    EXPECT_EQ(meshes[1]->faces.size(), 1u);
    // An extruded drawing keeps its coordinates relative to the insertion point, so the node is
    // not shifted to the centre as the box was.
    ExpectNear(At(desk), {10, 3, 20});
    const auto b = scene3d::WorldBounds(desk);
    ASSERT_TRUE(b);
    // Turned by 90 on the plan: 4 feet along plan Y, 2 along -X from the insertion point.
    ExpectNear(b->min, {8, 3, 20});
    // The top is the trim plus the symbol's height: 3 + 30 / 12 = 5.5 feet.
    ExpectNear(b->max, {10, 5.5f, 24});
    // Not in the library (an empty one): the default box at the insertion point.
    SymbolLibrary.Erase();
    s.Orientation = 0;
    const int32_t k = Append(SymbolPlacements, s);
    BuildSymbolBody(Scene(), k, 0xFF);
    ExpectNear(Size(NodeNamed("GR" + std::to_string(k))), {1.5f, 0.4f, 0.6f}, 1e-2f);
}

TEST_F(EquipmentTest, CablesAreLinesThroughTheLeadingRunOfPoints) {
    Cable c;
    c.Page = 1;
    c.Layer = 1;
    c.Thickness = 3;
    for (int k = 1; k <= 6; ++k) {
        // Point 5 breaks the run, so point 6 is left out although it is flagged.
        c.Nodes(k).Flag = k == 5 ? 0 : -1;
        c.Nodes(k).X = 12.0f * static_cast<float>(k);
        c.Nodes(k).Y = 24;
        c.Nodes(k).Z = 120;
    }
    const int32_t i = Append(Cables, c);
    BuildCableBody(Scene(), i, 0xFF);
    const auto lines = NodeNamed("DC" + std::to_string(i)).Named("line3d");
    ASSERT_EQ(lines.size(), 3u);  // 1-2, 2-3, 3-4
    ExpectNear(lines[0]->points[0], {1, 10, 2});
    ExpectNear(lines[2]->points[1], {4, 10, 2});
    EXPECT_EQ(lines[0]->width, 3);
    // Only point 1 is left ahead of the gap, and one point makes no line; the node is still
    // created, with no attributes.
    c.Nodes(2).Flag = 0;
    const int32_t j = Append(Cables, c);
    BuildCableBody(Scene(), j, 0xFF);
    EXPECT_TRUE(NodeNamed("DC" + std::to_string(j)).attributes.empty());
}

// Set-up appends one wall, one grip item and one symbol and builds the scene, so item 1 of each
// table has its node. The refresh calls reach the scene through the installed hook.
class RefreshTest : public EquipmentTest {
  protected:
    void SetUp() override {
        EquipmentTest::SetUp();
        InstallView3D();
        DisplayPreferences(1).ViewGrid = 0;
        LineItem l;
        l.Page = 1;
        l.Layer = 1;
        l.Type = kShapeLine;
        l.Purpose = kLinePurposeWall;
        l.X2 = 120;
        l.Height = l.Height2 = 96;
        Append(LineItems, l);
        GripItem g;
        g.Page = 1;
        g.Layer = 1;
        Append(GripItems, g);
        SymbolPlacement s;
        s.Page = 1;
        s.Layer = 1;
        Append(SymbolPlacements, s);
        BuildScene3D();
    }
    void TearDown() override {
        // Takes the hook out before the base fixture is torn down, so that later tests do not
        // refresh through it.
        SetNode3DHook({});
        EquipmentTest::TearDown();
    }
};

TEST_F(RefreshTest, ARefreshReplacesOnlyTheChangedItemsNode) {
    const scene3d::Node* grip = Scene().FindNode("GP1");
    ASSERT_NE(grip, nullptr);
    LineItems(1).Height = LineItems(1).Height2 = 48;
    Refresh3DLineItem(1);  // the editing tools' call
    const auto& wall = NodeNamed("LI1");
    EXPECT_NEAR(Size(wall).y, 4, 1e-4f);
    EXPECT_EQ(Scene().FindNode("GP1"), grip);  // the other nodes stay as they were
    // Floor, Origin, LI1, GP1 and GR1; the grid is switched off in the set-up.
    EXPECT_EQ(Scene().Count(), 5u);
}

TEST_F(RefreshTest, ItemsThatLeaveTheViewLoseTheirNodes) {
    struct Case {
        const char* what;
        std::function<void()> change;
        std::function<void()> refresh;
        const char* node;
        bool kept;
    } cases[] = {
        {"deleted line", [] { LineItems(1).Flag = -1; }, [] { Refresh3DLineItem(1); }, "LI1",
         false},
        {"line to purpose 2D", [] { LineItems(1).Purpose = 0; }, [] { Refresh3DLineItem(1); },
         "LI1", false},
        {"polyline refresh of purpose 2D keeps the node", [] { LineItems(1).Purpose = 0; },
         [] { Refresh3DPolyItem(1, 0); }, "LI1", true},
        {"line to another drawing", [] { LineItems(1).Page = 2; }, [] { Refresh3DLineItem(1); },
         "LI1", false},
        {"grip to a hidden layer", [] { GripItems(1).Layer = 2; }, [] { Refresh3DGrip(1); }, "GP1",
         false},
        {"symbol suppressed: kept", [] { SymbolPlacements(1).Suppress3D = 1; },
         [] { Refresh3DSymbol(1, 0); }, "GR1", true},
        {"symbol deleted",
         [] {
             // Suppression alone keeps the node, as the case before shows, so this one proves that
             // deletion outweighs it.
             SymbolPlacements(1).Suppress3D = 1;
             SymbolPlacements(1).Flag = -1;
         },
         [] { Refresh3DSymbol(1, 0); }, "GR1", false},
    };
    for (const Case& k : cases) {
        // Each case changes item 1 and needs it whole again: the third expects LI1 to be kept
        // after the second has removed it.
        SetUp();
        k.change();
        k.refresh();
        EXPECT_EQ(Scene().FindNode(k.node) != nullptr, k.kept) << k.what;
    }
}

TEST_F(RefreshTest, ARefreshBuildsANodeThatDidNotExist) {
    // Takes away the node while the line stays in the drawing, so the refresh has nothing to
    // replace and must add.
    Scene().Remove("LI1");
    Refresh3DLineItem(1);
    EXPECT_NE(Scene().FindNode("LI1"), nullptr);
    // A line on layer 0 takes the colour for new lines whatever the colour mode says.
    VIEWCOLORBY = 1;
    LineColor = 0x123456;
    LineItems(1).Layer = 0;
    Scene().BackColor = 0xFFFFFF;  // a background the dark colour stands apart from as it is
    // The colour is worked out during the refresh, so the mode, line colour, layer and background
    // are all set before it.
    Refresh3DLineItem(1);
    EXPECT_EQ(NodeNamed("LI1").material.Color, 0x123456u);
}

}  // namespace
