// Equipment bodies: distros, grip items, cables, placed symbols and the place of an instrument.
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "model/library_equipment.h"
#include "model/linepoints.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/scene3d/modelfile.h"
#include "render/geometry.h"
#include "view3d/bodies.h"
#include "view3d/primitives.h"

using scene3d::Node;
using scene3d::Vec3;

namespace {

// A box w by d, h high, centred on the node, in its colour.
void BoxNode(Node& node, float w, float h, float d, float x, float y, float z, int16_t angle,
             const std::string& description, uint32_t colour) {
    // The position is already in scene axes: callers pass the height as y and plan Y as z.
    node.material.Color = colour;
    // AddMeshBox takes two heights; giving the same one twice makes the top level.
    AddMeshBox(node, w, h, h, d);
    node.transform.X = x;
    node.transform.Y = y;
    node.transform.Z = z;
    node.transform.SetRotation(0, NodeTurn(angle), 0);
    node.Description = description;
    node.NodeFlag = true;
    node.material.MaterialFlag = 0;
    node.NodeMode = 2;
}

// The builders use -1 for a symbol that was not found. This test sends it, and a library that was
// not created, to the box of standard size.
bool InLibrary(int32_t symbol) {
    return SymbolLibrary.IsCreated() && SymbolLibrary.InRange(symbol);
}

// Upright walls along the outline of the symbol's drawing, h high, in the node's frame (the
// symbol's insertion point at the origin); closed shapes get a lid. False when the symbol has
// no drawing to extrude.
bool ExtrudeSymbol(Node& node, const SymbolDefinition& s, float h, uint32_t colour) {
    // The drawing is in plan units and the scene in feet: at 12 units to the foot a line of 18
    // units becomes a wall 1.5 long.
    const float m = ScenePerFoot();
    bool any = false;
    const auto walls = [&](const std::vector<Vec3>& outline, bool closed) {
        // A shape with fewer than two points adds no mesh and does not count as drawn, so a symbol
        // made only of such shapes still gets its box.
        if (outline.size() < 2) return;
        scene3d::Attribute& mesh = node.Add(scene3d::AttributeKind::Mesh, "Mesh");
        mesh.material.Color = colour;
        // A closed outline of 4 points has 4 walls, the last leading back to point 0 through the
        // modulo below; an open one has 3.
        const size_t count = closed ? outline.size() : outline.size() - 1;
        for (size_t i = 0; i < count; ++i) {
            const Vec3& a = outline[i];
            const Vec3& b = outline[(i + 1) % outline.size()];
            mesh.faces.push_back(
                {2304, {{a, 0, 0}, {b, 1, 0}, {{b.x, h, b.z}, 1, 1}, {{a.x, h, a.z}, 0, 1}}});
        }
        if (closed) {
            scene3d::Face lid;
            for (const Vec3& p : outline) lid.vertices.push_back({{p.x, h, p.z}, 0, 0});
            mesh.faces.push_back(lid);
        }
        any = true;
    };
    // Plan Y of the symbol points up the page as plan Y does: scene z = y.
    const auto at = [&](float x, float y) { return Vec3{x / m, 0, y / m}; };
    for (int i = 1; i <= kSymbolPrimitiveSlots; ++i) {
        const SymbolPrimitive& p = s.Lines(i);
        // The slots are read from 1 up, and the first one with no flag ends the drawing; anything
        // after it is ignored.
        if (p.Flag == 0) break;
        switch (p.Type) {
            case kSymbolLine:
                walls({at(p.StartX, p.StartY), at(p.EndX, p.EndY)}, false);
                break;
            case kSymbolRectangle:
                walls({at(p.StartX, p.StartY), at(p.EndX, p.StartY), at(p.EndX, p.EndY),
                       at(p.StartX, p.EndY)},
                      true);
                break;
            case kSymbolCircle:
            case kSymbolEllipse:
            case kSymbolArc: {
                // An aspect of 0 counts as a circle. Otherwise the longer half-axis stays at the
                // radius: for radius 10, an aspect of 2 gives 5 across by 10, and 0.5 gives 10 by
                // 5.
                const float q = p.Aspect == 0 ? 1 : p.Aspect;
                const bool arc = p.Type == kSymbolArc;
                float a0 = arc ? p.AngleStart : 0, a1 = arc ? p.AngleEnd : 6.2831855f;
                // An arc that passes the zero angle has its end below its start. From 6.0 to 1.0
                // the end becomes 7.28, a sweep of 1.28 radians.
                if (a1 < a0) a1 += 6.2831855f;
                std::vector<Vec3> ring;
                const int steps = 36;
                // A full ring stops at step 35, since step 36 would repeat the first point and the
                // ring is closed by its last wall. An arc goes on to 36 to reach its end angle.
                for (int k = 0; k <= steps - (arc ? 0 : 1); ++k) {
                    const float t = a0 + (a1 - a0) * static_cast<float>(k) / steps;
                    float rx = p.Radius, ry = p.Radius;
                    if (q >= 1)
                        rx /= q;
                    else
                        ry *= q;
                    ring.push_back(at(p.CenterX + rx * std::cos(t), p.CenterY + ry * std::sin(t)));
                }
                walls(ring, !arc);
                break;
            }
            case kSymbolPolyline: {
                // The points are kept apart from the primitive and found by its lineID, counted
                // from 1. When there are none the outline stays empty and is skipped.
                const VbArray<PolylinePoint> pts = GetSymbolPolyPoints(p.lineID);
                std::vector<Vec3> outline;
                if (pts.IsCreated())
                    for (int k = 1; k <= pts.UBound(); ++k)
                        outline.push_back(at(pts(k).X, pts(k).Y));
                walls(outline, p.Closed != 0);
                break;
            }
            default:
                break;
        }
    }
    return any;
}

// The item's model from the model folder, when one is there and can be read: a node of that
// name holding the model, placed and turned. The model keeps the colours of its file.
bool ModelNode(scene3d::Scene& scene, const std::string& nodeName, const std::string& model,
               float x, float y, float z, int16_t angle, bool modeTwo) {
    const std::optional<std::string> path = scene3d::ModelFileFor(ModelDirectory, model);
    // Both early returns come before the scene is touched, so the caller can still create its own
    // node under the same name.
    if (!path) return false;
    scene3d::Node loaded;
    // Read into a scratch node first, so a file that fails halfway leaves nothing in the scene.
    if (!scene3d::LoadModelInto(loaded, *path)) return false;
    Node& node = scene.CreateEntity(nodeName);
    // Only the children are taken over; a placement on the loaded root is dropped in favour of the
    // item's own.
    node.children = std::move(loaded.children);
    node.transform.X = x;
    node.transform.Y = y;
    node.transform.Z = z;
    node.transform.SetRotation(0, NodeTurn(angle), 0);
    if (modeTwo) node.NodeMode = 2;
    return true;
}

}  // namespace

// A model wins; without one the box is sized by the symbol named as the type's graphic. The height
// is divided like X and Y here, while grip items and placed symbols pass theirs as it stands.
void BuildDistroBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const Distro& item = Distros(index);
    const float m = ScenePerFoot();
    if (ModelNode(scene, "DB" + std::to_string(index), item.Type, item.X / m, item.Z / m,
                  item.Y / m, item.Orientation, true))
        return;
    // The table counts from 1, so 0 means not found. A distro of unknown type and without a model
    // builds nothing.
    int32_t type = 0;
    for (int32_t i = 1; DistroTypes.IsCreated() && i <= DistroTypes.UBound(); ++i)
        if (DistroTypes(i).Type == item.Type) {
            type = i;
            break;
        }
    if (type == 0) return;
    // Used when the library has no symbol of that name.
    float w = 1.5f, h = 0.4f, d = 0.6f;
    for (int32_t s = 0; SymbolLibrary.IsCreated() && s <= SymbolLibrary.UBound(); ++s) {
        const SymbolDefinition& sym = SymbolLibrary(s);
        if (sym.Name != DistroTypes(type).Graphic) continue;
        w = (sym.MaxX - sym.MinX) / m;
        d = (sym.MaxY - sym.MinY) / m;
        // The height is derived from the plan size: a symbol 3 by 2 feet gets (3 + 2) / 5 = 1
        // foot.
        h = (w + d) / 5;
        break;
    }
    Node& node = scene.CreateEntity("DB" + std::to_string(index));
    BoxNode(node, w, h, d, item.X / m, item.Z / m, item.Y / m, item.Orientation, item.Type, colour);
}

void BuildGripBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const GripItem& item = GripItems(index);
    const float m = ScenePerFoot();
    int32_t s = -1;
    // The index stays -1 unless the lookup assigns it, and -1 leads to the box of standard size.
    if (SymbolLibrary.IsCreated()) ResumeNextStep([&] { s = GripSymbolIndex(index); });
    if (InLibrary(s) && ModelNode(scene, "GP" + std::to_string(index), SymbolLibrary(s).Name,
                                  item.X / m, item.Z, item.Y / m, item.Rotation, false))
        return;
    float w = 1.5f, h = 0.4f, d = 0.6f;
    if (InLibrary(s)) {
        const SymbolDefinition& sym = SymbolLibrary(s);
        w = (sym.MaxX - sym.MinX) / m;
        d = (sym.MaxY - sym.MinY) / m;
        // Half the sum of width and depth, so 3 by 2 feet stands 2.5 high, taller than a distro of
        // that size.
        h = (w + d) / 2;
    }
    Node& node = scene.CreateEntity("GP" + std::to_string(index));
    BoxNode(node, w, h, d, item.X / m, item.Z, item.Y / m, item.Rotation, item.Name, colour);
}

void BuildCableBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const Cable& cable = Cables(index);
    const float m = ScenePerFoot();
    Node& node = scene.CreateEntity("DC" + std::to_string(index));
    // The points are in plan position already, so the node itself is not moved or turned; placing
    // it would shift the cable twice.
    const auto point = [&](int k) {
        const CableNode& n = cable.Nodes(k);
        return Vec3{n.X / m, n.Z / m, n.Y / m};
    };
    // Point 1 is taken without looking at its flag. The run goes on while the following points are
    // flagged -1, so a cable with one point gets a node without lines.
    Vec3 p = point(1);
    for (int k = 2; k <= kCableNodes; ++k) {
        if (cable.Nodes(k).Flag != -1) break;
        const Vec3 q = point(k);
        AddLine3D(node, 0, cable.Thickness, p, q, colour);
        p = q;
    }
    node.NodeMode = 2;
    node.NodeFlag = false;
}

// Tries in turn the model, the box of standard size for a symbol not in the library, the extruded
// drawing, and last a box of the symbol's extent.
void BuildSymbolBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const SymbolPlacement& item = SymbolPlacements(index);
    const float m = ScenePerFoot();
    if (ModelNode(scene, "GR" + std::to_string(index), item.TypeName, item.X / m, item.Trim,
                  item.Y / m, item.Orientation, true))
        return;
    const int32_t s = SymbolLibrary.IsCreated() ? FindSymbolIndex(item.TypeName) : -1;
    Node& node = scene.CreateEntity("GR" + std::to_string(index));
    if (!InLibrary(s)) {
        BoxNode(node, 1.5f, 0.4f, 0.6f, item.X / m, item.Trim, item.Y / m, item.Orientation,
                item.TypeName, colour);
        return;
    }
    const SymbolDefinition& sym = SymbolLibrary(s);
    const float w = (sym.MaxX - sym.MinX) / m, d = (sym.MaxY - sym.MinY) / m;
    const float h = sym.MaxZ / m;
    node.material.Color = colour;
    // A false result means no mesh was added, so the box below can use the same node.
    if (ExtrudeSymbol(node, sym, h, colour)) {
        node.transform.X = item.X / m;
        node.transform.Y = item.Trim;
        node.transform.Z = item.Y / m;
        node.transform.SetRotation(0, NodeTurn(item.Orientation), 0);
        node.Description = item.TypeName;
        node.NodeFlag = true;
        node.NodeMode = 2;
        return;
    }
    // The outline has the insertion point as its origin, but a box is centred on its node, so the
    // centre is worked out: insertion at 10, left edge at -1 and width 4 give 10 - 1 + 2 = 11.
    // RotatePoint then swings that centre about the insertion point, as the box itself turns only
    // about its own middle.
    float cx = item.X / m + sym.MinX / m + w / 2, cz = item.Y / m + sym.MinY / m + d / 2;
    RotatePoint(item.Orientation, item.X / m, item.Y / m, cx, cz);
    BoxNode(node, w, h, d, cx, item.Trim, cz, item.Orientation, item.TypeName, colour);
}
