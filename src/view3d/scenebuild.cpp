/*
 * Turns the current drawing's plot tables into nodes of the shared View3D() scene, either all at
 * once or one item at a time. BuildScene3D empties the scene, sets the background and focus point,
 * adds floor, origin and grid, then walks the item tables and hands each shown item to its body
 * builder. Run3DNodeRoutine picks a builder by routine name and touches a single item's node.
 * InstallView3D hooks both into the redraw, and the building flag in the state keeps them from
 * overlapping. The background colour has to be in the scene before any body is built, because new
 * bodies are recoloured against it.
 */
#include "view3d/scenebuild.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <string_view>
#include <unordered_set>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "platform/scene3d/modelfile.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redraw/scene3dhook.h"
#include "render/worldunits.h"
#include "view3d/bodies.h"
#include "view3d/fixtures3d.h"
#include "view3d/primitives.h"
#include "view3d/standapart.h"
#include "view3d/view3dstate.h"

using scene3d::Node;
using scene3d::Scene;

namespace {

// A bound on the lines of each grid loop, so that a tiny spacing cannot flood the scene.
constexpr int kMaxGridLines = 1000;

// Looked up again on each call, so the result follows CurrentDrawing and is not tied to the sheet
// of an earlier build.
const DrawingSheet& SceneSheet() {
    return DrawingSheets(CurrentDrawing);
}

// The page centre the 3D view uses: half the world extent while the drawing has none (the
// drawing itself is left as it is).
void ScenePageCentre(float& x, float& y) {
    // Both coordinates must be 0 for the fallback: a centre of (0, 264) is kept as it stands,
    // while (0, 0) becomes half of WorldExtent on both axes.
    const DrawingSheet& sheet = SceneSheet();
    x = sheet.PageCenterX;
    y = sheet.PageCenterY;
    if (x == 0 && y == 0) x = y = static_cast<float>(WorldExtent) / 2;
}

// An item counts only with a flag of 0 and the number of the current drawing as its page.
bool OnCurrentDrawing(int16_t page, int16_t flag) {
    return page == CurrentDrawing && flag == 0;
}

// The range test comes first, so a layer number outside the table reads as hidden and is never
// used as an index.
bool LayerDisplayOn(int16_t layer) {
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}

// On layer 0 the line's own ObjectColor is ignored and the general LineColor is used; on other
// layers ItemColour decides from the object colour and the layer.
uint32_t LineItemColour(const LineItem& l) {
    return l.Layer == 0 ? LineColor : ItemColour(l.ObjectColor, l.Layer);
}

// Runs a body's builder and makes the colours of what it added stand apart from the scene's
// background, so that a black wall on the black background can be seen.
template <class Build>
void BuildSeen(Scene& scene, Build&& build) {
    // The count taken before the build marks where the new nodes start, which relies on builders
    // appending to the node list. With 5 nodes before and 7 after, nodes 5 and 6 are recoloured.
    const size_t before = scene.Count();
    build();
    for (size_t k = before; k < scene.Count(); ++k)
        SetNodeApartFrom(*scene.Nodes()[k], scene.BackColor);
}

}  // namespace

void Get3DPageExtent(float& width, float& depth) {
    const DrawingSheet& sheet = SceneSheet();
    // Dividing floats by 0 would give an infinite extent instead of an error, so the error is
    // raised by hand before the division.
    if (sheet.PageScale == 0) throw VbError(11, "Division by zero");
    const PageSize& page = PageSizes(sheet.PageSize);
    const float mult = ScenePerFoot();
    // Paper 17 wide with margins of 0.5 on both sides leaves 16; at a scale of 0.25 that is 16 /
    // 0.25 = 64, times the units per foot.
    width = (page.Width - page.MarginLeft - page.MarginRight) * mult / sheet.PageScale;
    depth = (page.Height - page.MarginTop - page.MarginBottom) * mult / sheet.PageScale;
}

// Works in scene feet: plan values are divided by ScenePerFoot. The extent is read before the node
// is created, so a page scale of 0 throws without leaving an empty "Grid" node behind.
void Build3DGrid(Scene& scene, uint32_t colour) {
    float width = 0, depth = 0;
    Get3DPageExtent(width, depth);
    float cx = 0, cy = 0;
    ScenePageCentre(cx, cy);
    const float m = ScenePerFoot();
    // The page edges lie half an extent on either side of the centre. The units per foot inside
    // width cancel here, so a page 64 feet wide reaches 32 feet each way.
    const float xMin = (cx - width / 2) / m, xMax = (cx + width / 2) / m;
    const float zMin = (cy - depth / 2) / m, zMax = (cy + depth / 2) / m;
    Node& node = scene.CreateEntity("Grid");
    // A spacing of 0 is replaced by 12, since with a step of 0 the loop position would never
    // advance and lines would pile up in one place until the cap.
    const float spacing = SceneSheet().GridSpacing == 0 ? 12 : SceneSheet().GridSpacing;
    const float step = spacing / m;
    const float ox = SceneSheet().MeasX / m, oz = SceneSheet().MeasY / m;
    // Runs in either direction, and the sign of the step decides which way the limit is tested.
    // From 0 to 10 by 4 gives lines at 0, 4 and 8; from 0 to -10 by -4 gives 0, -4 and -8.
    const auto loop = [&](float from, float limit, float by, auto&& make) {
        int count = 0;
        for (float t = from; (by > 0 ? t <= limit : t >= limit) && count < kMaxGridLines;
             t += by, ++count)
            make(t);
    };
    const auto alongX = [&](float t) { AddLine3D(node, 3, 1, {xMin, 0, t}, {xMax, 0, t}, colour); };
    const auto alongZ = [&](float t) { AddLine3D(node, 3, 1, {t, 0, zMin}, {t, 0, zMax}, colour); };
    // Each direction starts at the measuring origin and works outwards, so the lines stay aligned
    // with the origin and not with the page edge.
    loop(oz, zMax, step, alongX);
    loop(oz, zMin, -step, alongX);
    loop(ox, xMax, step, alongZ);
    loop(ox, xMin, -step, alongZ);
    node.NodeMode = 2;
    node.material.Color = colour;
    node.NodeFlag = false;
}

// Centred under the page and three times its size in width and depth, so the floor runs one page
// beyond the sheet on every side. As with the grid, a page scale of 0 throws before the node
// exists.
void Build3DFloor(Scene& scene, uint32_t colour) {
    float width = 0, depth = 0;
    Get3DPageExtent(width, depth);
    float cx = 0, cy = 0;
    ScenePageCentre(cx, cy);
    const float m = ScenePerFoot();
    Node& node = scene.CreateEntity("Floor");
    node.material.Color = colour;
    AddMeshBox(node, width * 3 / m, 50, 50, depth * 3 / m);
    node.transform.X = cx / m;
    node.transform.Z = cy / m;
    node.transform.Y = -50.01f;
    node.NodeMode = 2;
    node.NodeFlag = false;
    // The design's switch keeps its meaning: non-zero hides the floor.
    node.Visible = DisplayPreferences(1).Show3DFloor == 0;
    node.material.Color = colour;
}

// The node is created even when shown is 0 and is then only made invisible, because the camera
// attaches to a node by the name "Origin" whether or not the sphere is displayed.
void Build3DOrigin(Scene& scene, int32_t shown, uint32_t colour, float x, float y, float z) {
    Node& node = scene.CreateEntity("Origin");
    scene3d::Attribute& sphere = node.Add(scene3d::AttributeKind::Sphere, "Origin");
    sphere.radius = 0.3f;
    sphere.solid = false;
    sphere.material.Color = colour;
    node.transform.X = x;
    node.transform.Y = y;
    node.transform.Z = z;
    node.material.Color = colour;
    node.Description = "Camera Focus Point";
    node.NodeFlag = true;
    node.NodeMode = 2;
    node.Visible = shown != 0;
}

// The order of steps matters: the focus point is set before the origin node that is placed on it,
// and the scene is emptied before anything is added.
void BuildScene3D() {
    View3DState& state = View3D();
    // The test comes before any change to the state, so a nested call leaves the running build's
    // scene and focus point alone.
    if (state.building) return;
    state.building = true;
    Scene& scene = state.scene;
    const float m = ScenePerFoot();
    ResumeNextStep([&] {
        // Plan units are divided by 12 to give feet: a MeasX of 408 puts the focus at 34. The
        // plan's Y becomes the scene's Z, with height on Y.
        state.CameraFocusX = SceneSheet().MeasX / 12;
        state.CameraFocusY = 0;
        state.CameraFocusZ = SceneSheet().MeasY / 12;
    });
    scene.RemoveAll();
    // Must be set before the first body, as BuildSeen compares the new colours with
    // scene.BackColor.
    scene.BackColor = BackGrndColor3D;
    state.CapTopPoints.clear();
    state.CapBottomPoints.clear();
    // Taken as a copy, with a default record when the table has no entry 1, so the switches below
    // can be read either way.
    const DisplayPreferencesRecord display =
        DisplayPreferences.InRange(1) ? DisplayPreferences(1) : DisplayPreferencesRecord{};
    // The floor a shade apart from the background, so that the set stands on something seen.
    ResumeNextStep([&] { Build3DFloor(scene, FloorColourFor(BackGrndColor3D)); });
    ResumeNextStep([&] {
        Build3DOrigin(scene, display.ViewOrigin, 65535, state.CameraFocusX, state.CameraFocusY,
                      state.CameraFocusZ);
    });
    scene.camera.AttachedNode = "Origin";
    scene.camera.NavType = "Orbit";
    if (display.ViewGrid != 0) ResumeNextStep([&] { Build3DGrid(scene, GridColor); });
    // Item tables are read from index 1. IsCreated is tested first on every pass, so UBound is not
    // asked of a table that was never dimensioned.
    for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        // A line item on layer 0 skips the layer test and is shown; on any other layer that
        // layer's display must be on.
        if (!OnCurrentDrawing(l.Page, l.Flag) || (l.Layer != 0 && !LayerDisplayOn(l.Layer)))
            continue;
        ResumeNextStep(
            [&] { BuildSeen(scene, [&] { BuildLineItemBody(scene, i, LineItemColour(l)); }); });
    }
    for (int32_t i = 1; LightingPositions.IsCreated() && i <= LightingPositions.UBound(); ++i) {
        const LightingPosition& p = LightingPositions(i);
        // Unlike line items, a position gets no exception for layer 0: its layer must be in range
        // and displayed.
        if (!OnCurrentDrawing(p.Page, p.Flag) || !LayerDisplayOn(p.Layer)) continue;
        ResumeNextStep([&] { BuildSeen(scene, [&] { BuildPositionBody(scene, i); }); });
    }
    // Instruments in table order, without sorting the table.
    for (int32_t i = 1; Instruments.IsCreated() && i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (!OnCurrentDrawing(u.Page, u.Flag) || !LayerDisplayOn(u.Layer)) continue;
        // Fixtures are built without BuildSeen, so their colours are not moved away from the
        // background.
        ResumeNextStep([&] { Build3DFixture(scene, i, FixtureBeamColour(i)); });
    }
    // Shared pass for tables whose items have Page, Flag, Layer and ObjectColor. It filters as the
    // line item loop does, layer 0 included, and hands the builder the index and the resolved
    // colour.
    const auto each = [&](const auto& table, auto&& build) {
        for (int32_t i = 1; table.IsCreated() && i <= table.UBound(); ++i) {
            const auto& item = table(i);
            if (!OnCurrentDrawing(item.Page, item.Flag) ||
                (item.Layer != 0 && !LayerDisplayOn(item.Layer)))
                continue;
            ResumeNextStep([&] {
                BuildSeen(scene, [&] { build(i, ItemColour(item.ObjectColor, item.Layer)); });
            });
        }
    };
    each(Rulers, [&](int32_t i, uint32_t c) { BuildRulerBody(scene, i, c); });
    each(GripItems, [&](int32_t i, uint32_t c) { BuildGripBody(scene, i, c); });
    each(Cables, [&](int32_t i, uint32_t c) { BuildCableBody(scene, i, c); });
    each(Distros, [&](int32_t i, uint32_t c) { BuildDistroBody(scene, i, c); });
    each(SymbolPlacements, [&](int32_t i, uint32_t c) {
        if (SymbolPlacements(i).Suppress3D == 0) BuildSymbolBody(scene, i, c);
    });
    // Bodies may have filled the cap outlines during the build; emptying them here means a
    // finished build leaves none behind.
    state.CapTopPoints.clear();
    state.CapBottomPoints.clear();
    (void)m;
    // Until this is cleared, further builds and the single-item refreshes from the hook return at
    // once.
    state.building = false;
}

// A fov of 0 or less keeps the present lens. The pan is always cleared, so an earlier sideways
// shift does not carry over to the new position.
void Setup3DCamera(float fov, float x, float y, float z) {
    scene3d::Camera& camera = View3D().scene.camera;
    if (fov > 0) camera.fov = fov;
    camera.FarPlane = 2000;
    camera.NearPlane = 0.1f;
    camera.position = {x, y, z};
    camera.NavType = "Orbit";
    camera.AttachedNode = "Origin";
    camera.pan = {};
}

// Uses the focus point stored by the last build. Before any build that point is (0, 0, 0), which
// puts the camera at (0, 12, 150).
void Reset3DCamera() {
    const View3DState& s = View3D();
    Setup3DCamera(35, s.CameraFocusX, s.CameraFocusY + 12, s.CameraFocusZ + 150);
}

namespace {

// The item is shown on the current drawing (a layer of 0 counts as shown where allowed).
template <class T>
bool ShownFor3D(const T& item, bool layerZeroShown) {
    return OnCurrentDrawing(item.Page, item.Flag) &&
           ((layerZeroShown && item.Layer == 0) || LayerDisplayOn(item.Layer));
}

}  // namespace

namespace {

// Routine names are matched exactly, and an unknown name does nothing. Build routines only add a
// node; most refresh routines first remove the old node by its name, such as "LX7" for position 7,
// and then build again if the item still qualifies. Without the removal a refresh would leave two
// nodes for one item.
void RunNodeRoutine(const Node3DCall& call) {
    Scene& scene = View3D().scene;
    const std::string_view routine = call.routine;
    const int32_t index = call.index;
    const uint32_t colour = call.colour;
    const auto is = [&](std::string_view name) { return routine == name; };
    const auto remove = [&](const std::string& name) { scene.Remove(name); };
    const std::string n = std::to_string(index);
    if (is("Build3DPosition")) {
        BuildPositionBody(scene, index);
    } else if (is("Refresh3DPosition")) {
        remove("LX" + n);
        const LightingPosition& p = LightingPositions(index);
        if (ShownFor3D(p, false)) BuildPositionBody(scene, index);
    } else if (is("Build3DLineItem")) {
        BuildLineItemBody(scene, index, colour);
    } else if (is("Refresh3DLineItem") || is("Refresh3DPolyItem")) {
        const LineItem& l = LineItems(index);
        // Lines of purpose 0 or 6 get no body here. Refresh3DPolyItem leaves the scene untouched
        // for them, while Refresh3DLineItem still removes the old node, so a line changed to such
        // a purpose loses its body.
        const bool noBody = l.Purpose == 0 || l.Purpose == 6;
        if (is("Refresh3DPolyItem") && noBody) return;
        remove("LI" + n);
        if (!ShownFor3D(l, true) || noBody) return;
        // The poly refresh paints with the caller's colour; the line refresh works the colour out
        // from the item itself.
        BuildLineItemBody(scene, index, is("Refresh3DPolyItem") ? colour : LineItemColour(l));
    } else if (is("Build3DRuler")) {
        BuildRulerBody(scene, index, colour);
    } else if (is("Refresh3DRuler")) {
        remove("Ruler" + n);
        const Ruler& r = Rulers(index);
        if (ShownFor3D(r, false)) BuildRulerBody(scene, index, ItemColour(r.ObjectColor, r.Layer));
    } else if (is("Build3DGrip")) {
        BuildGripBody(scene, index, colour);
    } else if (is("Refresh3DGrip")) {
        remove("GP" + n);
        const GripItem& g = GripItems(index);
        if (ShownFor3D(g, false)) BuildGripBody(scene, index, ItemColour(g.ObjectColor, g.Layer));
    } else if (is("Build3DCable")) {
        BuildCableBody(scene, index, colour);
    } else if (is("Refresh3DCable")) {
        remove("DC" + n);
        const Cable& c = Cables(index);
        if (ShownFor3D(c, false)) BuildCableBody(scene, index, ItemColour(c.ObjectColor, c.Layer));
    } else if (is("Build3DDistro")) {
        BuildDistroBody(scene, index, colour);
    } else if (is("Refresh3DDistro")) {
        remove("DB" + n);
        if (Distros(index).Flag == 0) BuildDistroBody(scene, index, colour);
    } else if (is("Build3DSymbol")) {
        BuildSymbolBody(scene, index, colour);
    } else if (is("Refresh3DSymbol")) {
        const SymbolPlacement& s = SymbolPlacements(index);
        if (s.Flag == 0 && s.Suppress3D != 0) return;
        remove("GR" + n);
        if (s.Flag == 0) BuildSymbolBody(scene, index, colour);
    } else if (is("Build3DFixture") || is("Refresh3DFixture")) {
        // The caller's gel colour lights the beams; none gives white.
        const uint32_t beam = call.gel == 0 ? 0xFFFFFFu : call.gel;
        const Instrument& u = Instruments(index);
        // The node is named after the instrument's Index3D, not its table index: an instrument at
        // index 3 with an Index3D of 9 has "FX9" removed.
        if (is("Refresh3DFixture")) remove("FX" + std::to_string(u.Index3D));
        if (u.Flag == 0) Build3DFixture(scene, index, beam);
    } else if (is("Refresh3DFixtureBeam")) {
        Refresh3DFixtureBeam(scene, index);
    } else if (is("SetFixture3DAttribute")) {
        SetFixture3DAttribute(scene, index, call.attribute, call.cell,
                              static_cast<float>(call.value));
    }
}

}  // namespace

void Run3DNodeRoutine(const Node3DCall& call) {
    // The fixtures keep their own colours; the other bodies a routine builds are made to stand
    // apart from the background as the whole build makes them.
    if (call.routine.find("Fixture") != std::string_view::npos) {
        RunNodeRoutine(call);
        return;
    }
    Scene& scene = View3D().scene;
    // New nodes are recognised by id, not by count: a refresh that removes one of 10 nodes and
    // builds another still ends with 10. This relies on a rebuilt node getting an id that was not
    // in the scene before.
    std::unordered_set<uint64_t> before;
    for (const auto& node : scene.Nodes()) before.insert(node->id);
    RunNodeRoutine(call);
    for (const auto& node : scene.Nodes())
        if (before.count(node->id) == 0) SetNodeApartFrom(*node, scene.BackColor);
}

std::string TakeModelFailureNote() {
    const std::vector<std::string> failures = scene3d::TakeNewModelFailures();
    if (failures.empty()) return {};
    std::string note = failures.size() == 1
                           ? "A model file could not be read, so its items are drawn as boxes: "
                           : "Some model files could not be read, so their items are drawn as "
                             "boxes: ";
    // The separator goes before every entry but the first, so two failures read "a; b" and the
    // closing full stop is added once.
    for (size_t i = 0; i < failures.size(); ++i) note += (i ? "; " : "") + failures[i];
    return note + ".";
}

void InstallView3D(std::function<void()> changed) {
    // Each hook holds its own copy of changed, so the caller's function object need not outlive
    // this call. An empty one is allowed and is tested before use.
    SetBuild3DSceneHook([changed] {
        BuildScene3D();
        if (changed) changed();
    });
    SetNode3DHook([changed](const Node3DCall& call) {
        // A refresh during a whole build waits for the build's own pass over the item.
        if (View3D().building) return;
        ResumeNextStep([&] { Run3DNodeRoutine(call); });
        if (changed) changed();
    });
}

void UninstallView3D() {
    SetBuild3DSceneHook({});
    SetNode3DHook({});
}
