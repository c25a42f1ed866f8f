/*
 * Builds the meshes, lines and labels that 3D bodies are made of, adding to the node it is given
 * and to nothing else in the scene. Boxes, step boxes and flat faces share one helper that turns
 * four corners into a textured face. The cap meshes take their outlines from the shared 3D view
 * state, so those must be filled before the call. Calls add up: a second call on a node adds
 * further attributes and replaces none.
 */
#include "view3d/primitives.h"

#include <cmath>
#include <string>

#include "view3d/bodies.h"
#include "view3d/view3dstate.h"

using scene3d::AttributeKind;
using scene3d::Face;
using scene3d::Node;
using scene3d::Vec3;

namespace {

constexpr float kPrimitivesPi = 3.14159265f;

// The corners must be given in order around the face, since the texture runs from (0, 0) at a to
// (1, 1) at c.
Face QuadFace(int16_t format, const Vec3& a, const Vec3& b, const Vec3& c, const Vec3& d) {
    return Face{format, {{a, 0, 0}, {b, 1, 0}, {c, 1, 1}, {d, 0, 1}}};
}

}  // namespace

void AddMeshBox(Node& node, float width, float backHeight, float frontHeight, float depth) {
    scene3d::Attribute& mesh = node.Add(AttributeKind::Mesh, "Mesh");
    mesh.material.Color = node.material.Color;
    mesh.material.MaterialFlag = 0;
    // Width and depth are halved because the box is centred, while the heights are kept whole
    // because it stands on y = 0. All six faces go round their corners in the same sense as seen
    // from outside, which a new face has to keep.
    const float w = width / 2, d = depth / 2, h1 = backHeight, h2 = frontHeight;
    mesh.faces = {
        QuadFace(2304, {-w, 0, -d}, {w, 0, -d}, {w, h1, -d}, {-w, h1, -d}),
        QuadFace(2304, {w, 0, -d}, {w, 0, d}, {w, h2, d}, {w, h1, -d}),
        QuadFace(2304, {-w, 0, d}, {-w, 0, -d}, {-w, h1, -d}, {-w, h2, d}),
        QuadFace(2304, {w, 0, d}, {-w, 0, d}, {-w, h2, d}, {w, h2, d}),
        QuadFace(2304, {-w, h2, d}, {-w, h1, -d}, {w, h1, -d}, {w, h2, d}),
        QuadFace(2304, {-w, 0, -d}, {-w, 0, d}, {w, 0, d}, {w, 0, -d}),
    };
}

void AddCornerMesh(Node& node, const StepBox& box) {
    scene3d::Attribute& mesh = node.Add(AttributeKind::Mesh, "Mesh");
    mesh.material.Color = node.material.Color;
    mesh.material.MaterialFlag = 0;
    const float mult = ScenePerFoot();
    // Corners are numbered from 1 to 8; corner k + 4 lies across the box from corner k.
    const auto c = [&](int k) {
        const BoxCorner& p = box.Corners[static_cast<size_t>(k)];
        return Vec3{p.X / mult, p.Y / mult, p.Z / mult};
    };
    mesh.faces = {
        QuadFace(2304, c(2), c(3), c(7), c(6)), QuadFace(2304, c(1), c(2), c(6), c(5)),
        QuadFace(2304, c(5), c(6), c(7), c(8)), QuadFace(2305, c(1), c(2), c(3), c(4)),
        QuadFace(2304, c(3), c(4), c(8), c(7)), QuadFace(2305, c(1), c(4), c(8), c(5)),
    };
}

void AddMeshFaces(Node& node, int16_t which, const Vec3& c1, const Vec3& c2, const Vec3& c3,
                  const Vec3& c4) {
    if (which == 0 || which == 1)
        node.Add(AttributeKind::Mesh, "front").faces = {QuadFace(2304, c1, c2, c3, c4)};
    // The order is reversed so that the face looks the other way, and the texture is mirrored from
    // left to right so that it reads correctly from behind.
    if (which == 0 || which == 2)
        node.Add(AttributeKind::Mesh, "back").faces = {
            Face{2304, {{c1, 1, 0}, {c4, 1, 1}, {c3, 0, 1}, {c2, 0, 0}}}};
}

void AddLine3D(Node& node, int16_t lineMode, int32_t width, const Vec3& a, const Vec3& b,
               uint32_t colour) {
    scene3d::Attribute& line = node.Add(AttributeKind::Line, "line3d");
    line.width = width;
    line.lineMode = lineMode;
    line.color = colour;
    line.points = {a, b};
}

void AddLabel3D(Node& node, std::string_view fontName, float fontSize, std::string_view text,
                const Vec3& p, uint32_t colour) {
    scene3d::Attribute& label = node.Add(AttributeKind::Label, "text3d");
    label.text = std::string(text);
    label.fontName = std::string(fontName);
    label.fontSize = fontSize;
    label.at = p;
    label.material.Color = colour;
}

void AddCapMesh(Node& node, int16_t which) {
    const View3DState& state = View3D();
    Face face;
    if (which == 1) {
        for (auto it = state.CapTopPoints.rbegin(); it != state.CapTopPoints.rend(); ++it)
            face.vertices.push_back({*it, 0, 0});
        node.Add(AttributeKind::Mesh, "top").faces = {face};
    } else if (which == 0) {
        for (const Vec3& p : state.CapBottomPoints) face.vertices.push_back({p, 0, 0});
        node.Add(AttributeKind::Mesh, "bottom").faces = {face};
    }
}

void AddArc3D(Node& node, int32_t width, float centreX, float height, float centreZ, float radius,
              float startAngle, float endAngle, uint32_t colour) {
    scene3d::Attribute& line = node.Add(AttributeKind::Line, "line3d");
    line.width = width;
    line.color = colour;
    // Folds by one turn only, which suffices for inputs from -360 to 720.
    const auto range = [](float v) {
        if (v > 360) v -= 360;
        if (v < 0) v += 360;
        return v * kPrimitivesPi / 180.0f;
    };
    // The quarter turn makes angle 0 point toward -z and angle 90 toward -x.
    float a = range(startAngle + 90);
    float b = range(endAngle + 90);
    // Compared after folding, so 0 and 360 also count as equal and give the full circle.
    if (a == b) {
        a = 0;
        b = 2 * kPrimitivesPi;
    }
    const float step = 2 * kPrimitivesPi / 180.0f;
    const auto at = [&](float t) {
        return Vec3{centreX + radius * std::cos(t), height, centreZ - radius * std::sin(t)};
    };
    if (a <= b) {
        line.points.push_back(at(a));
        for (float t = a; t <= b; t += step) line.points.push_back(at(t));
        // The stepped angle rarely lands on the end, so the exact end point is added.
        line.points.push_back(at(b));
    } else {
        line.points.push_back(at(b));
        // An arc that crosses the fold is drawn backwards from its end: start 260 and end 20 fold
        // to 350 and 110 degrees, and the loop runs from 110 down to -10.
        for (float t = b; t >= a - 2 * kPrimitivesPi; t -= step) line.points.push_back(at(t));
        line.points.push_back(at(a));
    }
}
