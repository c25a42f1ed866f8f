// Lighting position and ruler bodies: wire models of lines and arcs.
#include <algorithm>
#include <cmath>
#include <string>

#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "view3d/bodies.h"
#include "view3d/primitives.h"

using scene3d::Node;
using scene3d::Vec3;

namespace {

// The name is the prefix followed by the index, so "LX" and 7 give "LX7". Pipe, truss, ladder and
// boom bodies share the "LX" prefix, which works because BuildPositionBody builds one body per
// index.
Node& CreatePositionNode(scene3d::Scene& scene, const char* prefix, int32_t index) {
    return scene.CreateEntity(prefix + std::to_string(index));
}

void FinishPositionNode(Node& node, const LightingPosition& p, uint32_t colour) {
    node.material.Color = colour;
    node.Description = p.Name;
    node.NodeFlag = false;
    node.NodeMode = 2;
}

// A ladder or boom: level, turned in plan, standing at (x, z) a tenth of a foot below its trim.
void PlaceBelowTrim(Node& node, const LightingPosition& p, float x, float z, uint32_t colour) {
    node.material.Color = colour;
    node.transform.SetRotation(0, NodeTurn(p.Orientation), 0);
    node.transform.X = x;
    node.transform.Y = p.TrimL - 0.1f;
    node.transform.Z = z;
    FinishPositionNode(node, p, colour);
}

}  // namespace

// Divisor that turns plan units into feet for the 3D view. A zero UnitsPerFoot falls back to 12,
// so callers can divide by the result without a zero check; at 12 units per foot a plan X of 120
// becomes 10.
float ScenePerFoot() {
    return UnitsPerFoot != 0 ? static_cast<float>(UnitsPerFoot) : 12.0f;
}

// Holds the range check for the position builders, which look up the index themselves without
// testing it. An index out of range, or a Type outside 1 to 6, adds no node.
void BuildPositionBody(scene3d::Scene& scene, int32_t index) {
    if (!LightingPositions.InRange(index)) return;
    const LightingPosition& p = LightingPositions(index);
    const uint32_t colour = ItemColour(p.ObjectColor, p.Layer);
    switch (p.Type) {
        // Types 1 and 5 share the pipe body and 2 and 6 the truss body; Aim3DFixture pairs the
        // same types when it hangs a fixture, so the two must change together.
        case 1:
        case 5:
            BuildPipeBody(scene, index, colour);
            break;
        case 2:
        case 6:
            BuildTrussBody(scene, index, colour);
            break;
        case 3:
            BuildLadderBody(scene, index, colour);
            break;
        case 4:
            BuildBoomBody(scene, index, colour);
            break;
        default:
            break;
    }
}

void BuildPipeBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LightingPosition& p = LightingPositions(index);
    Node& node = CreatePositionNode(scene, "LX", index);
    // Length is used as it stands, in feet, while X and Y are plan units and are divided by
    // ScenePerFoot below.
    const float L = p.Length;
    // A positive Radius makes a curved pipe, with the arc's centre set back by the radius from the
    // node's origin. Otherwise the pipe is a straight line centred on the origin, so that it turns
    // about its middle.
    if (p.Radius > 0)
        AddArc3D(node, p.Thickness, 0, 0, -p.Radius, p.Radius, p.AngleStart, p.AngleEnd, colour);
    else
        AddLine3D(node, 0, p.Thickness, {-L / 2, 0, 0}, {L / 2, 0, 0}, colour);
    node.material.Color = colour;
    node.transform.SetRotation(0, NodeTurn(p.Orientation), p.Roll);
    // Any Roll above zero counts as standing upright. The line is centred on the node, so it is
    // lifted by half its length to keep its lower end at the trim: a 20 foot pipe at trim 2 has
    // its middle at 12 and reaches from 2 to 22.
    node.transform.Y = p.Roll > 0 ? p.TrimL + L / 2 : p.TrimL;
    node.transform.X = p.X / ScenePerFoot();
    node.transform.Z = p.Y / ScenePerFoot();
    node.NodeFlag = false;
    node.NodeMode = 2;
}

void BuildTrussBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LightingPosition& p = LightingPositions(index);
    Node& node = CreatePositionNode(scene, "LX", index);
    const float mult = ScenePerFoot();
    // A section count of zero is drawn as one section. Length is that of a single section, so 3
    // sections of 10 give a total TL of 30.
    const int S = p.Sections == 0 ? 1 : p.Sections;
    const float L = p.Length;
    const float TL = L * static_cast<float>(S);
    const bool triangular = p.NumberPipes == 3;
    const float H = triangular ? p.Height / mult * 0.856f : p.Height / mult;
    const float W = p.Spaceing / mult;
    const int16_t width = p.Thickness;
    const auto line = [&](const Vec3& a, const Vec3& b) {
        AddLine3D(node, 0, width, a, b, colour);
    };
    if (p.Radius <= 0) {
        // Cross-section corners as (y, z).
        std::vector<std::pair<float, float>> c;
        // The order of the corners matters: frames and lacing join each corner to the next one in
        // the list. The box hangs from 0 down to -H, while the triangle is centred on the origin,
        // with its apex at H / 2.
        if (triangular)
            c = {{H / 2, 0}, {-H / 2, W / 2}, {-H / 2, -W / 2}};
        else
            c = {{0, -W / 2}, {0, W / 2}, {-H, W / 2}, {-H, -W / 2}};
        const auto frame = [&](float x) {
            for (size_t i = 0; i < c.size(); ++i) {
                const auto& a = c[i];
                // The modulo closes the outline: with four corners, the last one (3) joins back to
                // corner 0.
                const auto& b = c[(i + 1) % c.size()];
                line({x, a.first, a.second}, {x, b.first, b.second});
            }
        };
        // Joints are counted from the left end of a truss centred on the origin. With S = 3 and L
        // = 10 they stand at -15, -5, 5 and 15, so S sections need S + 1 frames.
        const auto jointX = [&](int k) { return -TL / 2 + static_cast<float>(k) * L; };
        frame(jointX(0));
        for (int k = 1; k <= S; ++k) frame(jointX(k));
        for (const auto& a : c)
            line({jointX(0), a.first, a.second}, {jointX(S), a.first, a.second});
        // The lacing: a diagonal across each face of every section.
        for (int k = 0; k < S; ++k)
            for (size_t i = 0; i < c.size(); ++i) {
                const auto& a = c[i];
                const auto& b = c[(i + 1) % c.size()];
                line({jointX(k), a.first, a.second}, {jointX(k + 1), b.first, b.second});
            }
    } else {
        const float R = p.Radius;
        // In a curved truss one section sweeps the angle from AngleStart to AngleEnd, and the
        // whole sweep is capped at a full circle: 4 sections of 30 degrees span 120.
        const float D = p.AngleEnd - p.AngleStart;
        const float span = std::min(static_cast<float>(S) * D, 360.0f);
        // Wraps an angle by one turn at most. Exactly 360 is kept, so a full ring runs from 0 to
        // 360 instead of shrinking to an arc from 0 to 0.
        const auto range = [](float v) {
            if (v > 360) v -= 360;
            if (v < 0) v += 360;
            return v;
        };
        // The chord arcs are centred on 180 degrees and rounded to whole degrees: a span of 120
        // runs from 120 to 240. The frames below use a different measure, centred on 0.
        const float start = std::nearbyint(range(180 - span / 2));
        const float end = range(std::nearbyint(180 + span / 2));
        // (radius, height) of each chord.
        std::vector<std::pair<float, float>> c;
        if (triangular)
            c = {{R + W / 2, 0}, {R + W, -H}, {R, -H}};
        else
            c = {{R, 0}, {R + W, 0}, {R + W, -H}, {R, -H}};
        for (const auto& chord : c)
            AddArc3D(node, width, 0, chord.second, -R, chord.first, start, end, colour);
        constexpr float kRad = 3.14159265f / 180.0f;
        // Point at radius r, height y and angle a in degrees, about the same centre as the chord
        // arcs. Angle 0 at radius R falls on z = 0, so the middle of the truss's inner edge meets
        // the node's origin.
        const auto at = [&](float r, float y, float a) {
            return Vec3{r * std::sin(a * kRad), y, -R + r * std::cos(a * kRad)};
        };
        const auto frame = [&](float a) {
            for (size_t i = 0; i < c.size(); ++i) {
                const auto& u = c[i];
                const auto& v = c[(i + 1) % c.size()];
                line(at(u.first, u.second, a), at(v.first, v.second, a));
            }
        };
        // Frames step down from half the span by one section's sweep: with 4 sections of 30
        // degrees they stand at 60, 30, 0, -30 and -60.
        frame(span / 2);
        for (int k = 1; k <= S; ++k) frame(span / 2 - static_cast<float>(k) * D);
        for (int k = 0; k < S; ++k)
            for (size_t i = 0; i < c.size(); ++i) {
                const auto& u = c[i];
                const auto& v = c[(i + 1) % c.size()];
                const float a = span / 2 - static_cast<float>(k) * D;
                // The diagonal leaves one corner at this joint and meets the next corner at the
                // following joint, as in the straight truss.
                line(at(u.first, u.second, a), at(v.first, v.second, a - D));
            }
    }
    node.material.Color = colour;
    node.transform.SetRotation(0, NodeTurn(p.Orientation), p.Roll);
    // Standing upright, the truss is lifted by half of its total length TL, not of one section.
    // The box also shifts by H / 2, because its corners lie to one side of the origin; the
    // triangle is already centred.
    if (p.Roll > 0) {
        node.transform.X = triangular ? p.X / mult : p.X / mult - H / 2;
        node.transform.Y = p.TrimL + TL / 2;
    } else {
        node.transform.X = p.X / mult;
        node.transform.Y = triangular ? p.TrimL - W / 2 : p.TrimL;
    }
    node.transform.Z = p.Y / mult;
    FinishPositionNode(node, p, colour);
}

void BuildLadderBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LightingPosition& p = LightingPositions(index);
    Node& node = CreatePositionNode(scene, "LX", index);
    const float mult = ScenePerFoot();
    const float L = p.Length, s = p.Spaceing / mult;
    const int N = p.NumberPipes;
    // N pipes have N - 1 gaps between them: 4 pipes 1.5 feet apart make a ladder 4.5 feet high.
    const float Ht = s * static_cast<float>(N - 1);
    AddLine3D(node, 0, p.Thickness, {-L / 2, 0, 0}, {-L / 2, -Ht, 0}, colour);
    AddLine3D(node, 0, p.Thickness, {L / 2, 0, 0}, {L / 2, -Ht, 0}, colour);
    for (int k = 1; k <= N; ++k) {
        // Rungs are laid from the bottom up, the last one at 0, level with the top of the
        // uprights. For the ladder above they fall at -4.5, -3, -1.5 and 0.
        const float y = -Ht + static_cast<float>(k - 1) * s;
        AddLine3D(node, 0, p.Thickness, {-L / 2, y, 0}, {L / 2, y, 0}, colour);
    }
    PlaceBelowTrim(node, p, p.X / mult, p.Y / mult, colour);
}

void BuildBoomBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const LightingPosition& p = LightingPositions(index);
    Node& node = CreatePositionNode(scene, "LX", index);
    const float mult = ScenePerFoot();
    const float Hb = p.Height, s = p.Spaceing / mult, L = p.Length;
    // The upright starts at the node's origin and rises by Height, so a boom grows up from its
    // placing point while a ladder hangs down from it.
    AddLine3D(node, 0, p.Thickness, {0, 0, 0}, {0, Hb, 0}, colour);
    // SideArm selects the side the arms reach to: with a Length of 4, value 1 gives -2 to 0, 2
    // gives 0 to 2 and 3 gives -2 to 2.
    float from = 0, to = 0;
    bool arms = p.SideArm > 0;
    if (p.SideArm == 1) from = -L / 2;
    if (p.SideArm == 2) to = L / 2;
    if (p.SideArm == 3) {
        from = -L / 2;
        to = L / 2;
    }
    if (arms)
        for (int k = 1; k <= p.NumberPipes; ++k) {
            // Arms are spaced from the top down: a 20 foot boom with 3 arms 2 feet apart has them
            // at 20, 18 and 16.
            const float y = Hb - static_cast<float>(k - 1) * s;
            AddLine3D(node, 0, p.Thickness, {from, y, 0}, {to, y, 0}, colour);
        }
    // A boom stands at its symbol point, not at X and Y. Aim3DFixture moves boom fixtures to the
    // same point, so both must use it.
    PlaceBelowTrim(node, p, p.SymbolX / mult, p.SymbolY / mult, colour);
}

void BuildRulerBody(scene3d::Scene& scene, int32_t index, uint32_t colour) {
    const Ruler& r = Rulers(index);
    Node& node = CreatePositionNode(scene, "Ruler", index);
    const bool metric = MeasureSystem == 2;
    // In metric a step is a fifth of a metre expressed in feet, and the divisor turns the tick
    // count back into metres: tick 10 is labelled 2. In feet each step is one foot and tick 10 is
    // labelled 10.
    const float step = metric ? 3.2808f / 5 : 1.0f;
    const int divisor = metric ? 5 : 1;
    const float L = r.Length;
    constexpr float kMajorTick = 0.65f, kLabelGap = 0.1f;
    const int passes = r.Style >= 1 ? 2 : 1;
    for (int pass = 1; pass <= passes; ++pass) {
        const int16_t angle = pass == 1 ? 0 : 270;
        const auto turned = [&](float x, float y) {
            // The point is turned in place in the lambda's own copies of x and y, then laid flat
            // at height 0 with plan y as scene z.
            RotatePoint(angle, 0, 0, x, y);
            return Vec3{x, 0, y};
        };
        const auto line = [&](float x1, float y1, float x2, float y2) {
            AddLine3D(node, 0, 1, turned(x1, y1), turned(x2, y2), colour);
        };
        // Style 1 draws just half of the second arm; higher styles draw it in full, making a
        // cross.
        if (pass == 2 && r.Style == 1)
            line(0, 0, L / 2, 0);
        else
            line(-L / 2, 0, L / 2, 0);
        const auto ticks = [&](float sign) {
            int c = 0;
            // Ticks walk outward from the centre. The small tolerance keeps the end tick when
            // repeated adding of the step overshoots L / 2 by a rounding error.
            for (float p = 0; sign * p <= L / 2 + 1e-4f; p += sign * step, ++c) {
                if (c % 5 != 0) {
                    line(p, 0, p, 0.45f);
                } else if ((c / divisor != 0 && r.Style != 0) || pass == 1) {
                    // Long ticks come at every fifth count. The second arm leaves out the one at
                    // the centre, where the first arm has already drawn its own.
                    line(p, 0, p, kMajorTick);
                    // A number stands clear of its tick and of the upright arm: the first arm's
                    // behind the ruler line, the upright arm's past the tick's end (labels grow
                    // right and up from their point).
                    if (c / divisor != 0 || r.Style != 2)
                        AddLabel3D(node, r.FontStyle, r.FontSize, std::to_string(c / divisor),
                                   pass == 1 ? turned(p + kLabelGap, -kLabelGap)
                                             : turned(p, kMajorTick + kLabelGap),
                                   colour);
                }
            }
        };
        // The count restarts at 0 for each direction, so labels rise away from the centre on both
        // sides. The half arm of Style 1 gets no ticks on its missing side.
        ticks(1);
        if (pass == 1 || r.Style != 1) ticks(-1);
    }
    node.transform.X = r.X / ScenePerFoot();
    node.transform.Z = r.Y / ScenePerFoot();
    node.transform.SetRotation(0, NodeTurn(r.Rotation), 0);
    node.NodeMode = 2;
    node.NodeFlag = false;
    node.material.Color = colour;
}
