// Line item bodies: walls, blocks, spheres, cylinders, arcs, curtains, stair flights and
// extruded polylines.
#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "model/linepoints.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/boxcorners.h"
#include "render/geometry.h"
#include "render/redrawhooks.h"
#include "view3d/bodies.h"
#include "view3d/primitives.h"
#include "view3d/view3dstate.h"

using scene3d::Node;
using scene3d::Vec3;

namespace {

constexpr float kTwoPi = 6.2831855f;

Node& CreateLineNode(scene3d::Scene& scene, int32_t index) {
    return scene.CreateEntity("LI" + std::to_string(index));
}

// The position is in feet and scene axes: plan X, trim height, plan Y. Shapes are built around the
// node's origin, so the point passed here is also the one the item turns about.
void PlaceLineNode(Node& node, float x, float y, float z, int16_t orientation, float roll = 0) {
    node.transform.X = x;
    node.transform.Y = y;
    node.transform.Z = z;
    node.transform.SetRotation(0, NodeTurn(orientation), roll);
}

void ColourLineNode(Node& node, uint32_t colour) {
    node.material.Color = colour;
    node.material.MaterialFlag = 0;
    node.NodeMode = 2;
}

// An upright two-sided quad from a to b, h1 high at a and h2 at b.
void AddWallQuad(Node& node, float ax, float az, float bx, float bz, float h1, float h2) {
    // The corners go round the quad: foot at a, foot at b, top at b, top at a. With h1 = 8 and h2
    // = 10 the top edge rises from a to b.
    AddMeshFaces(node, 0, {ax, 0, az}, {bx, 0, bz}, {bx, h2, bz}, {ax, h1, az});
}

// The pleated strip of a curtain (kind 1) or cyclorama (2) from (x1, z1) to (x2, z2), from
// height 0 up to top. False when the strip holds no whole wave (nothing added).
bool AddPleatedStrip(Node& node, int16_t kind, float x1, float z1, float x2, float z2, float top) {
    const float mult = ScenePerFoot();
    float W = 0, A = 0;
    if (kind == 1) {
        // W is the length of one wave and A how far it swings to either side, both in plan units
        // made into feet: 10 and 5 units here, at 12 to the foot 0.83 and 0.42 feet.
        W = 10 / mult;
        A = 5 / mult;
    } else if (kind == 2) {
        W = 20 / mult;
        A = 2 / mult;
    } else {
        // An unknown kind adds nothing but still reports true, so the caller goes on to place and
        // colour its node.
        return true;
    }
    float L = 0, a = 0;
    VectorToPolar(x2 - x1, z2 - z1, L, a);
    // Without length there is no direction and no wave, and the division by L / n below would
    // fail.
    if (L == 0) return false;
    // Rounded to whole waves, so that the strip is back on the line at its end. A curtain of 104
    // units gives 10.4, so 10 waves of 10.4 units each. One of 6 units still gets a wave (0.6
    // rounds to 1); one of 4 gets none.
    const float n = std::nearbyint(L / W);
    if (n < 1 || n > 32767) return false;
    const float k = kTwoPi / (L / n);
    float px = x1, pz = z1;
    // Samples one plot unit apart, counted rather than summed so that the last one is not lost
    // to rounding.
    const float step = 1 / mult;
    // The slack of a millionth keeps the sample that falls on the end itself when rounding puts it
    // just past L.
    const float limit = L * (1 + 1e-6f);
    for (int i = 1; static_cast<float>(i) * step <= limit; ++i) {
        const float t = static_cast<float>(i) * step;
        // The distance off the line at t along it. The two lines below turn the pair (t, d) by the
        // line's angle and move it to the start; for a line along X that is simply x1 + t and z1 +
        // d.
        const float d = -A * std::sin(k * t);
        const float x = x1 + t * std::cos(a) - d * std::sin(a);
        const float z = z1 + t * std::sin(a) + d * std::cos(a);
        AddWallQuad(node, px, pz, x, z, top, top);
        // The next quad starts where this one ended, so the strip has no gaps.
        px = x;
        pz = z;
    }
    return true;
}

void BuildWall(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    // Built relative to the first point, which becomes the node's origin, so the wall turns about
    // that end. Height belongs to the first end and Height2 to the second.
    AddWallQuad(node, 0, 0, (l.X2 - l.X1) / m, (l.Y2 - l.Y1) / m, l.Height / m, l.Height2 / m);
    PlaceLineNode(node, l.X1 / m, l.TrimHgt / m, l.Y1 / m, l.Orientation);
    node.NodeFlag = false;
    ColourLineNode(node, colour);
}

void BuildCurtain(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    // A line too short for one whole wave stays an empty node at the scene origin.
    if (!AddPleatedStrip(node, l.Attr, 0, 0, (l.X2 - l.X1) / m, (l.Y2 - l.Y1) / m, l.Height / m))
        return;
    PlaceLineNode(node, l.X1 / m, l.TrimHgt / m, l.Y1 / m, l.Orientation);
    node.NodeFlag = false;
    ColourLineNode(node, colour);
}

void BuildBlock(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    // Both sizes keep their sign, so the centre below is right whichever corners were drawn first:
    // Y1 = 120 and Y2 = 24 at 12 to the foot give d = 8 and a centre at 10 - 4 = 6, midway between
    // 10 and 2.
    const float w = (l.X2 - l.X1) / m, d = (l.Y1 - l.Y2) / m;
    AddMeshBox(node, w, l.Height / m, l.Height2 / m, d);
    PlaceLineNode(node, l.X1 / m + w / 2, l.TrimHgt / m, l.Y1 / m - d / 2, l.Orientation);
    node.NodeFlag = true;
    ColourLineNode(node, colour);
    // Meshes take their node's colour.
    for (auto& a : node.attributes) a.material.Color = colour;
}

void BuildSphere(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    scene3d::Attribute& sphere = node.Add(scene3d::AttributeKind::Sphere, node.NodeName + "1");
    sphere.radius = l.Radius / m;
    sphere.material.Color = colour;
    PlaceLineNode(node, l.X1 / m, l.TrimHgt / m, l.Y1 / m, l.Orientation);
    node.NodeFlag = false;
    // Without a label the node keeps the description it was created with.
    if (!l.LabelText.empty()) node.Description = l.LabelText;
    ColourLineNode(node, colour);
}

// A flight of steps over the rectangle from its first corner toward Y2, each step a solid
// block from the flight's foot up to its tread, as the section and front views draw it.
void BuildStairs(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    const float run = l.Y2 - l.Y1;
    // Steps are about 11 units deep, rounded to a whole number: a run of 140 gives 12.7, so 13
    // steps of 10.8. The run is negative when Y2 lies below Y1, hence the absolute value.
    const float steps = std::fabs(std::nearbyint(run / 11.0f));
    // Keeps the cast to 16 bits in range and the division by n away from zero. A run of 5 units
    // gives no step; its node stays empty but is still placed.
    if (steps >= 1 && steps <= 32767) {
        const auto n = static_cast<int16_t>(steps);
        // The step keeps the sign of the run and serves for depth and rise alike, so a flight
        // climbs as far as it runs.
        const float g = run / n;
        const float w = std::fabs(l.X2 - l.X1);
        VbArray<StepBox> boxes = MakeBoxCorners(n, g, g, w);
        // With a negative run the boxes lie below zero, so the foot is at g * n: a run of -132 has
        // its foot at -132.
        const float foot = std::min(0.0f, g * n);
        for (int i = 1; i <= n; ++i) {
            StepBox& box = boxes(i);
            // Corners 1 and 3 hold the box's two heights, and the greater is the tread. It is read
            // before the loops below overwrite both, which stretch the box from the foot up to
            // that tread.
            const float top = std::max(box.Corners[1].Y, box.Corners[3].Y);
            for (int k : {1, 2, 5, 6}) box.Corners[static_cast<size_t>(k)].Y = foot;
            for (int k : {3, 4, 7, 8}) box.Corners[static_cast<size_t>(k)].Y = top;
            AddCornerMesh(node, box);
        }
    }
    // The flight turns about the rectangle's centre, as on the plan.
    float x = std::min(l.X1, l.X2), y = l.Y1;
    // The steps start from a corner of the rectangle, so it is that corner which is swung about
    // the centre and becomes the node's place. For 0 to 48 by 0 to 132 turned by 180 degrees,
    // corner (0, 0) moves to (48, 132).
    RotatePoint(l.Orientation, (l.X1 + l.X2) / 2, (l.Y1 + l.Y2) / 2, x, y);
    PlaceLineNode(node, x / m, l.TrimHgt / m, y / m, l.Orientation);
    node.NodeFlag = true;
    ColourLineNode(node, colour);
    for (auto& a : node.attributes) a.material.Color = colour;
}

// The point of an ellipse ring of radius r at angle t (radians) with aspect q.
Vec3 EllipseRing(float r, float t, float q, float y) {
    // The longer half-axis stays at r: with r = 6, an aspect of 2 gives 3 by 6 and 0.5 gives 6 by
    // 3. The sine is negated, so a quarter turn lands at negative z.
    if (q >= 1) return {r * std::cos(t) / q, y, -r * std::sin(t)};
    return {r * std::cos(t), y, -r * std::sin(t) * q};
}

void BuildCylinder(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    const float rb = l.Radius / m;
    // An ellipse has the same radius at top and bottom. A circle has its own top radius, so a
    // smaller Radius2 tapers it and 0 makes a cone.
    const float rt = l.Type == kShapeEllipse ? rb : l.Radius2 / m;
    const float q = l.Aspect == 0 ? 1 : l.Aspect;
    const float h1 = l.Height / m, h2 = l.Height2 / m;
    Node& node = CreateLineNode(scene, index);
    // Two degrees in radians, so 180 steps go once round.
    constexpr float kStep = 2 * 3.14159265f / 180.0f;
    View3DState& state = View3D();
    // The rims travel to AddCapMesh through the shared view state, as the call itself takes only
    // the node and which end. Each cylinder overwrites them, so its caps have to be added before
    // another is built.
    state.CapBottomPoints.assign(181, {});
    state.CapTopPoints.assign(181, {});
    state.CapBottomPoints[0] = EllipseRing(rb, 0, q, 0);
    state.CapTopPoints[0] = EllipseRing(rt, 0, q, h1);
    for (int i = 1; i <= 180; ++i) {
        const float t = static_cast<float>(i - 1) * kStep;
        state.CapBottomPoints[static_cast<size_t>(i)] = EllipseRing(rb, t, q, 0);
        state.CapTopPoints[static_cast<size_t>(i)] = EllipseRing(rt, t, q, h2);
    }
    for (int j = 1; j <= 180; ++j) {
        // The last segment ends at a full turn and closes the wall.
        const float t0 = static_cast<float>(j - 1) * kStep, t1 = static_cast<float>(j) * kStep;
        AddMeshFaces(node, 0, EllipseRing(rb, t0, q, 0), EllipseRing(rb, t1, q, 0),
                     EllipseRing(rt, t1, q, h2), EllipseRing(rt, t0, q, h1));
    }
    // An area stays open at both ends. Otherwise an end with radius 0, such as the tip of a cone,
    // needs no cap.
    if (l.Purpose != kLinePurposeArea) {
        if (rt > 0) AddCapMesh(node, 1);
        if (rb > 0) AddCapMesh(node, 0);
    }
    PlaceLineNode(node, l.X1 / m, l.TrimHgt / m, l.Y1 / m, l.Orientation, l.Roll);
    node.NodeMode = 2;
    node.NodeFlag = true;
    if (l.Purpose == kLinePurposeArea && !l.LabelText.empty()) {
        // The label's width as the plan picture measures it, in plot units (0 without a plan).
        const float size = std::nearbyint(FONTLINESIZE);
        float w = 0;
        if (Surface* plan = PlanPicture())
            ResumeNextStep([&] { w = std::fabs(plan->TextWidth(l.LabelText)); });
        AddLabel3D(node, FONTLINE, size, l.LabelText,
                   {(l.LabelX - l.X1) / m - w / m, l.TrimHgt / m, (l.LabelY - l.Y1) / m}, colour);
    }
    ColourLineNode(node, colour);
}

void BuildArc(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    Node& node = CreateLineNode(scene, index);
    const float r = l.Radius / m, h = l.Height / m;
    // The sine is negated as in EllipseRing, so arcs and cylinders go round the same way.
    const auto P = [&](float t) { return Vec3{r * std::cos(t), 0, -r * std::sin(t)}; };
    constexpr float kStep = 0.2617994f;
    std::vector<Vec3> run;
    Vec3 end;
    // The run in 15-degree steps, counted so that an end on a whole step is reached.
    constexpr float kSlack = 1e-5f;
    // An arc over the zero angle is walked backwards from its end down to the start less a full
    // turn. From 6 to 1 that is 1 down to -0.28: five points, and then the start angle itself.
    if (l.AngleStart > l.AngleEnd) {
        const float last = l.AngleStart - kTwoPi;
        for (int i = 0; l.AngleEnd - static_cast<float>(i) * kStep >= last - kSlack; ++i)
            run.push_back(P(l.AngleEnd - static_cast<float>(i) * kStep));
        end = P(l.AngleStart);
    } else {
        for (int i = 0; l.AngleStart + static_cast<float>(i) * kStep <= l.AngleEnd + kSlack; ++i)
            run.push_back(P(l.AngleStart + static_cast<float>(i) * kStep));
        end = P(l.AngleEnd);
    }
    // The exact end goes in after the whole steps, so an arc that is no multiple of 15 degrees
    // isn't cut short. When the end falls on a step the point comes twice and the last quad has no
    // width.
    run.push_back(end);
    for (size_t i = 0; i + 1 < run.size(); ++i)
        AddWallQuad(node, run[i].x, run[i].z, run[i + 1].x, run[i + 1].z, h, h);
    PlaceLineNode(node, l.CenterX / m, l.TrimHgt / m, l.CenterY / m, l.Orientation);
    node.NodeFlag = false;
    ColourLineNode(node, colour);
}

// A flat polygon through the points at height y, as two meshes seen from either side.
void AddPolylineCap(Node& node, const char* name, const char* name2,
                    const std::vector<Vec3>& points, float y, int16_t first, uint32_t colour) {
    for (int side = 0; side < 2; ++side) {
        scene3d::Attribute& mesh = node.Add(scene3d::AttributeKind::Mesh, side == 0 ? name : name2);
        mesh.material.Color = colour;
        scene3d::Face face;
        // The second mesh takes the other of the two formats and, below, the points in reverse
        // order, so that it faces the opposite way from the first.
        face.format = side == 0 ? first : static_cast<int16_t>(first == 2304 ? 2305 : 2304);
        for (const Vec3& p : points) face.vertices.push_back({{p.x, y, p.z}, 1, 0});
        if (side == 1) std::reverse(face.vertices.begin(), face.vertices.end());
        mesh.faces = {face};
    }
}

void BuildPolyline(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LineItem& l = LineItems(index);
    const float m = ScenePerFoot();
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
    const int n = pts.IsCreated() ? pts.UBound() : 0;
    // An open polyline without points builds nothing.
    if (n < 1 && l.Closed == 0) return;
    // A closed polyline without points gets this far: its node stays empty and is placed at the
    // plan's origin.
    Node& node = CreateLineNode(scene, index);
    std::vector<Vec3> local;
    // The first point becomes the node's origin, so the line turns about it and the first local
    // point is zero.
    const float x0 = n >= 1 ? pts(1).X : 0, y0 = n >= 1 ? pts(1).Y : 0;
    for (int k = 1; k <= n; ++k) local.push_back({(pts(k).X - x0) / m, 0, (pts(k).Y - y0) / m});
    const float h1 = l.Height / m, h2 = l.Height2 / m;
    // Height and Height2 apply to each segment anew: every plain wall runs from h1 at its start to
    // h2 at its end. Pleated segments are h2 high throughout.
    const auto segment = [&](const Vec3& a, const Vec3& b, bool closing) {
        if (l.Attr == 0) {
            // The closing wall is drawn from the last point b back to the first point a, to keep
            // the direction of the others; h1 stands over a and h2 over b.
            if (closing)
                AddMeshFaces(node, 0, {b.x, 0, b.z}, {a.x, 0, a.z}, {a.x, h1, a.z}, {b.x, h2, b.z});
            else
                AddWallQuad(node, a.x, a.z, b.x, b.z, h1, h2);
        } else {
            AddPleatedStrip(node, l.Attr, a.x, a.z, b.x, b.z, h2);
        }
    };
    // A single point has no segment, so the loop does not run.
    for (size_t k = 1; k < local.size(); ++k) segment(local[k - 1], local[k], false);
    if (l.Closed != 0 && !local.empty()) {
        // The zero point passed as a is the first point of the line.
        if (l.Attr == 0)
            segment({0, 0, 0}, local.back(), true);
        else
            segment({0, 0, 0}, local.back(), false);
        // A value of 1 caps the top only, 2 the bottom only, 0 neither, and anything else both.
        // The top lies at h1 throughout, even where the walls slope to h2.
        if (l.Cap3D != 0 && l.Cap3D != 2)
            AddPolylineCap(node, "top", "top2", local, h1, 2304, colour);
        if (l.Cap3D != 0 && l.Cap3D != 1)
            AddPolylineCap(node, "bottom", "bottom2", local, 0, 2305, colour);
    }
    PlaceLineNode(node, x0 / m, l.TrimHgt / m, y0 / m, l.Orientation);
    node.NodeFlag = false;
    ColourLineNode(node, colour);
}

}  // namespace

// Picks the builder by type first, then by a field whose meaning depends on that type. An index
// outside the table builds nothing.
void BuildLineItemBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    if (!LineItems.InRange(index)) return;
    const LineItem& l = LineItems(index);
    if (l.Purpose == kLinePurpose2D || l.Purpose == kLinePurposeDimension) return;
    switch (l.Type) {
        case kShapeLine:
            // For a line Attr 0 is a plain wall and anything else a curtain.
            if (l.Attr == 0)
                BuildWall(scene, index, colour);
            else
                BuildCurtain(scene, index, colour);
            break;
        case kShapeRectangle:
            // For a rectangle the same field marks stairs with 3; its other values give a block.
            if (l.Attr == 3)
                BuildStairs(scene, index, colour);
            else
                BuildBlock(scene, index, colour);
            break;
        case kShapeCircle:
            // Shape is looked at for circles only: 0 is a cylinder or cone, anything else a
            // sphere.
            if (l.Shape == 0)
                BuildCylinder(scene, index, colour);
            else
                BuildSphere(scene, index, colour);
            break;
        case kShapeEllipse:
            BuildCylinder(scene, index, colour);
            break;
        case kShapeArc:
            BuildArc(scene, index, colour);
            break;
        case kShapePolyline:
            BuildPolyline(scene, index, colour);
            break;
        default:
            break;
    }
}
