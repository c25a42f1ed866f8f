/*
 * Draws one lighting position as elevation strokes, choosing a routine by its Type. Plan points
 * are turned about the position first, and PipeElevation then keeps the one plan axis the view
 * shows and negates it together with the height. Trims, lengths and radii are multiplied by
 * UnitsPerFoot, whereas Spaceing and a truss's Height enter unscaled, so new code has to keep the
 * two kinds apart. Pen changes outside the guarded steps can still throw, which the entry point
 * catches to put the width back to 1.
 */
#include "render/elevation/pipeelevation.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "base/resumenext.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"

namespace {

struct P {
    float x = 0, y = 0;
};

// A drawing step that fails is left out; the next one runs.
struct PipeElevation {
    Surface& pic;
    int16_t view;
    float U(P p) const { return view == -1 ? p.y : p.x; }
    // A segment whose ends coincide (a level pipe seen end-on) is a dot of the pen's width.
    void Seg(P a, float ha, P b, float hb) {
        if (U(a) == U(b) && ha == hb)
            pic.PSet(-U(a), -ha);
        else
            pic.Line(-U(a), -ha, -U(b), -hb);
    }
};

// The point is taken by value, so RotatePoint changes only this copy and the caller's corner stays
// unturned.
P Turned(int16_t angle, float cx, float cy, P p) {
    RotatePoint(angle, cx, cy, p.x, p.y);
    return p;
}

// The ends of the plan extent of an arc of radius r about the centre R below (x, y), turned.
void ArcEnds(const LightingPosition& pos, int16_t t, float innerR, float r, float s, float e,
             P& first, P& second) {
    // Only the centre is turned here, so callers take t off the angles themselves. Offsets are
    // subtracted from the centre, which makes angle 180 at radius innerR fall on the position's
    // own point.
    const P c = Turned(t, pos.X, pos.Y, {pos.X, pos.Y - innerR});
    int32_t end = static_cast<int32_t>(std::nearbyint(e));
    // One correction of 360 is enough for angles from -360 to 720.
    if (end > 360) end -= 360;
    if (end < 0) end += 360;
    float start = s;
    if (start > 360) start -= 360;
    if (start < 0) start += 360;
    const int32_t begin = static_cast<int32_t>(std::nearbyint(start));
    // An arc that crosses zero is continued past 360 so the loop can count upward: 350 to 10
    // becomes 350 to 370.
    if (begin > end) end += 360;
    constexpr double kPi = 3.14159265358979;
    double minX = 0, maxX = 0, minY = 0, maxY = 0;
    for (int32_t a = begin; a <= end; ++a) {
        const double sx = r * std::sin(a * kPi / 180), sy = r * std::cos(a * kPi / 180);
        if (a == begin) {
            minX = maxX = sx;
            minY = maxY = sy;
        } else {
            minX = std::min(minX, sx);
            maxX = std::max(maxX, sx);
            minY = std::min(minY, sy);
            maxY = std::max(maxY, sy);
        }
    }
    // These are opposite corners of the arc's bounding box, not the points where the arc starts
    // and stops, so a bulge beyond its ends is included.
    first = {static_cast<float>(c.x - minX), static_cast<float>(c.y - minY)};
    second = {static_cast<float>(c.x - maxX), static_cast<float>(c.y - maxY)};
}

void DrawElevationPipe(const LightingPosition& pos, PipeElevation& el, float mult) {
    // A rolled pipe drops its orientation, which also lets it pass the t > 0 test below and reach
    // its own branch.
    const int16_t t = pos.Roll > 0 ? 0 : pos.Orientation;
    float tl = mult * pos.TrimL;
    const float tr = mult * pos.TrimR;
    P a, b;
    const float half = mult * pos.Length / 2;
    if (pos.Radius > 0) {
        const float r = mult * pos.Radius;
        ArcEnds(pos, t, r, r, pos.AngleStart - t, pos.AngleEnd - t, a, b);
    } else if (t > 0) {
        a = Turned(t, pos.X, pos.Y, {pos.X - half, pos.Y});
        b = Turned(t, pos.X, pos.Y, {pos.X + half, pos.Y});
    } else if (pos.Roll > 0) {
        // The pipe stands on end: both ends share one plan point and only the heights differ. With
        // 12 units per foot, trims of 4 and length 10, it runs from 48 up to 168.
        a = b = {pos.X, pos.Y};
        tl += mult * pos.Length;
    } else {
        a = {pos.X - half, pos.Y};
        b = {pos.X + half, pos.Y};
    }
    el.pic.SetDrawStyle(Surface::vbSolid);
    el.pic.SetDrawWidth(3);
    ResumeNextStep([&] { el.Seg(a, tl, b, tr); });
    el.pic.SetDrawWidth(1);
}

void DrawTruss(const LightingPosition& pos, PipeElevation& el, float mult) {
    const int16_t t = pos.Orientation;
    // A section count of 0 is taken as one; three sections of length 10 at 12 units per foot give
    // a half length of 180.
    const int16_t n = pos.Sections == 0 ? 1 : pos.Sections;
    const float depth = pos.NumberPipes == 3 ? 0.856f * pos.Height : pos.Height;
    const float tl = mult * pos.TrimL, tr = mult * pos.TrimR;
    float bl = tl - depth, br = tr - depth;
    float l2 = n * pos.Length * mult / 2, h2 = depth / 2;
    const float w2 = pos.Spaceing / 2;
    const bool front = el.view != -1;
    el.pic.SetDrawStyle(Surface::vbSolid);
    el.pic.SetDrawWidth(2);
    if (pos.Radius > 0) {
        const float r = mult * pos.Radius, ro = r + pos.Spaceing;
        // The sections' sweep is laid evenly about 180, the position's own point, and held to one
        // full turn. Two sections of 30 degrees at t = 0 run from 150 to 210.
        const float sweep = std::min(360.0f, n * (pos.AngleEnd - pos.AngleStart));
        const float s = 180 - sweep / 2 - t, e = 180 + sweep / 2 - t;
        P i1, i2, o1, o2;
        ArcEnds(pos, t, r, r, s, e, i1, i2);
        // The inner radius is passed again so both chords share one centre.
        ArcEnds(pos, t, r, ro, s, e, o1, o2);
        if (front) {
            ResumeNextStep([&] { el.Seg(i1, tl, i2, tr); });
            ResumeNextStep([&] { el.Seg(i1, bl, i2, br); });
        }
        ResumeNextStep([&] { el.Seg(o1, tl, o2, tr); });
        ResumeNextStep([&] { el.Seg(o1, bl, o2, br); });
        ResumeNextStep([&] { el.Seg(o1, tl, o1, bl); });
        ResumeNextStep([&] { el.Seg(o2, tr, o2, br); });
        el.pic.SetDrawWidth(1);
        return;
    }
    if (pos.Roll != 0) {
        // Standing the truss up exchanges its half length and half depth. With length 240 and
        // depth 12, l2 becomes 6 and h2 120, so bl ends up 240 above tl, not below it.
        std::swap(l2, h2);
        bl = tl + 2 * h2;
        br = tr + 2 * h2;
    }
    // The corners go round the plan rectangle: p1-p2 and p3-p4 are the long sides, p2-p3 and p4-p1
    // the ends. Both diagonal midpoints therefore fall on the rectangle's centre.
    const P p1 = Turned(t, pos.X, pos.Y, {pos.X - l2, pos.Y - w2});
    const P p2 = Turned(t, pos.X, pos.Y, {pos.X + l2, pos.Y - w2});
    const P p3 = Turned(t, pos.X, pos.Y, {pos.X + l2, pos.Y + w2});
    const P p4 = Turned(t, pos.X, pos.Y, {pos.X - l2, pos.Y + w2});
    const P m13{(p1.x + p3.x) / 2, (p1.y + p3.y) / 2}, m24{(p2.x + p4.x) / 2, (p2.y + p4.y) / 2};
    // A three-pipe truss shows as a triangle only when the view looks along its length: turned 90
    // or 270 in front, 0 or 180 and not rolled in the section.
    const bool triangle = pos.NumberPipes == 3 &&
                          (front ? (t == 90 || t == 270) : ((t == 0 || t == 180) && pos.Roll == 0));
    if (triangle) {
        // The midpoints coincide, so with equal trims this is the dot of the top pipe, the apex of
        // the sides drawn below.
        ResumeNextStep([&] { el.Seg(m13, tl, m24, tr); });
        ResumeNextStep([&] { el.Seg(p1, bl, p2, br); });
        ResumeNextStep([&] { el.Seg(p3, bl, p4, br); });
        ResumeNextStep([&] { el.Seg(m13, tl, p3, bl); });
        ResumeNextStep([&] { el.Seg(m13, tl, p1, bl); });
        ResumeNextStep([&] { el.Seg(p1, bl, p3, br); });
    } else {
        ResumeNextStep([&] { el.Seg(p1, tl, p2, tr); });
        ResumeNextStep([&] { el.Seg(p3, tl, p4, tr); });
        ResumeNextStep([&] { el.Seg(p1, bl, p2, br); });
        ResumeNextStep([&] { el.Seg(p3, bl, p4, br); });
        // In front the chords keep the width of 2 and the lacing that follows is thinner.
        if (front) el.pic.SetDrawWidth(1);
        ResumeNextStep([&] { el.Seg(p1, tl, p3, tr); });
        ResumeNextStep([&] { el.Seg(p3, tl, p3, bl); });
        ResumeNextStep([&] { el.Seg(p1, bl, p3, br); });
        ResumeNextStep([&] { el.Seg(p1, tr, p1, br); });
        if (front) {
            ResumeNextStep([&] { el.Seg(p2, tl, p2, bl); });
            ResumeNextStep([&] { el.Seg(p4, tr, p4, br); });
        } else if (pos.NumberPipes == 3 && pos.Roll != 0) {
            ResumeNextStep([&] { el.Seg(m13, tl, m13, br); });
        }
    }
    el.pic.SetDrawWidth(1);
}

}  // namespace

void DrawPipeElevation(int32_t index, int16_t view, Surface& picture) {
    if (!LightingPositions.InRange(index)) return;
    const LightingPosition& pos = LightingPositions(index);
    PipeElevation el{picture, view};
    const float mult = UnitsPerFoot;
    try {
        switch (pos.Type) {
            case 1:
            case 5:
                DrawElevationPipe(pos, el, mult);
                break;
            case 2:
            case 6:
                DrawTruss(pos, el, mult);
                break;
            case 3: {
                const float top = mult * pos.TrimL;
                // The drop counts the gaps between pipes, not the pipes: four pipes 18 apart reach
                // 54 below the top. A single pipe leaves no length, and Seg draws a dot.
                const float bottom = top - (pos.NumberPipes - 1) * pos.Spaceing;
                picture.SetDrawStyle(Surface::vbSolid);
                picture.SetDrawWidth(1);
                const P p{pos.X, pos.Y};
                ResumeNextStep([&] { el.Seg(p, top, p, bottom); });
                ResumeNextStep([&] { picture.Circle(-el.U(p), -top, 3); });
                break;
            }
            case 4: {
                // This type stands at its symbol's place, not at X and Y, and rises from its trim;
                // its Height is scaled by mult, unlike a truss's.
                const P p{pos.SymbolX, pos.SymbolY};
                const float base = mult * pos.TrimL;
                picture.SetDrawStyle(Surface::vbSolid);
                picture.SetDrawWidth(1);
                ResumeNextStep([&] { el.Seg(p, base, p, base + mult * pos.Height); });
                break;
            }
            default:
                break;
        }
    } catch (const std::exception&) {
        picture.SetDrawWidth(1);
    }
}
