/*
 * Draws one lighting position, straight or curved, on the screen or the printer page, and can tell
 * beforehand how far that drawing would reach. DrawPipe sets pens and font through
 * StartPositionDrawing, bundles picture, record, angle and pivot into a Pass, hands it to the
 * drawing function for the type and prints the label last. PositionPlanReach works out bounds for
 * the same figure and label, so FigureRadius and the label bounds must change together with the
 * drawing functions. Strokes and texts run inside ResumeNextStep, so one that fails is skipped and
 * the rest still draws.
 */
#include "render/positions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/plot_positions.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/planreach.h"
#include "render/printtransform.h"
#include "render/redrawstate.h"
#include "render/rotatedtext.h"
#include "render/worldunits.h"

namespace {

using angles::kPi;
constexpr float kMetresPerFoot = 0.3048f;
// The connector circle of a pre-rigged pipe: a world unit on the screen, a unit and a quarter
// on paper.
constexpr float kConnectorRadius = 1.0f;
// The larger of the two connector radii, so FigureRadius adds it as a bound that holds for either
// target.
constexpr float kPrintedConnectorRadius = 1.25f;
constexpr float kLadderHookRadius = 5.0f;
// Share of half the truss width from a section's centre to the triangle's apex, and again to its
// base. At a Spaceing of 12 the half width is 6, so each lies 5.136 from the centre.
constexpr float kTriangleDepth = 0.856f;

struct Pt {
    float x = 0;
    float y = 0;
};

// The drawing of one position: its picture, record, turn and pivot.
struct Pass {
    Surface& pic;
    const LightingPosition& p;
    int16_t angle;
    // Starts at the position's X and Y; DrawBoom moves it to the foot of the pole in mode 1,
    // before any point is turned.
    Pt pivot;

    // RotatePoint writes its result back into the coordinates it is given, so the point is taken
    // by value and the caller's stays unturned.
    Pt Turned(Pt a, Pt about) const {
        RotatePoint(angle, about.x, about.y, a.x, a.y);
        return a;
    }
    Pt Turned(Pt a) const { return Turned(a, pivot); }
    void Line(Pt a, Pt b) const {
        ResumeNextStep([&] { pic.Line(a.x, a.y, b.x, b.y); });
    }
    void Width(int16_t w) const {
        ResumeNextStep([&] { pic.SetDrawWidth(w); });
    }
    void Style(int16_t s) const {
        ResumeNextStep([&] { pic.SetDrawStyle(s); });
    }
};

float Mult() {
    return static_cast<float>(UnitsPerFoot);
}

// A Radius above zero makes the pipe an arc, and its Length is then ignored. The circle's centre
// lies one radius above the pivot, so the unturned circle passes through X, Y at its lowest point.
void DrawPipeKind(const Pass& d) {
    const LightingPosition& p = d.p;
    const float r = Mult() * p.Radius;
    if (p.Radius > 0) {
        DrawCurvedPipeArc(d.pic, p.X, p.Y, p.X, p.Y - r, d.angle, r, p.AngleStart, p.AngleEnd);
        return;
    }
    const float half = Mult() * p.Length / 2;
    // Both ends turn for any angle, negative ones included.
    const Pt e1 = d.Turned({p.X - half, p.Y});
    const Pt e2 = d.Turned({p.X + half, p.Y});
    d.Line(e1, e2);
    if (p.Type == kRigPipePreRigged) {
        // Connector 0 puts the circle at the end that lies at X plus half the length before
        // turning; other values put it at the opposite end.
        const Pt c = p.Connector == 0 ? e2 : e1;
        const float r = IsPrintTarget(d.pic) ? kPrintedConnectorRadius : kConnectorRadius;
        ResumeNextStep([&] { d.pic.Circle(c.x, c.y, r); });
    }
}

// The sections together span a sweep centred on 180 degrees, where the circle meets the pivot.
// Three sections of 30 degrees give a total of 90, so both arcs run from 135 to 225 and the joints
// stand at 45, 15, -15 and -45 degrees from the line through centre and pivot.
void DrawCurvedTruss(const Pass& d) {
    const LightingPosition& p = d.p;
    const float r = Mult() * p.Radius;
    const float s = p.Spaceing;
    const float sweep = p.AngleEnd - p.AngleStart;
    const float total = std::min(p.Sections * sweep, 360.0f);
    DrawCurvedPipeArc(d.pic, p.X, p.Y, p.X, p.Y - r, d.angle, r, 180 - total / 2, 180 + total / 2);
    // on paper the outer arc and the joints between sections are thin lines
    if (IsPrintTarget(d.pic)) d.Width(1);
    DrawCurvedPipeArc(d.pic, p.X, p.Y, p.X, p.Y - r, d.angle, r + s, 180 - total / 2,
                      180 + total / 2);
    // One joint more than there are sections, because both ends of the truss get one as well.
    for (int32_t i = 0; i <= p.Sections; ++i) {
        const double theta = (total / 2 - sweep * i) * kPi / 180;
        const Pt inner{static_cast<float>(p.X + r * std::sin(theta)),
                       static_cast<float>(p.Y - r + r * std::cos(theta))};
        const Pt outer{static_cast<float>(p.X + (r + s) * std::sin(theta)),
                       static_cast<float>(p.Y - r + (r + s) * std::cos(theta))};
        d.Line(d.Turned(inner), d.Turned(outer));
    }
}

// Sections are laid end to end, centred on the pivot: three of length 10 have their centres at X -
// 10, X and X + 10. A truss with Roll set counts as a single section whatever Sections holds;
// otherwise zero sections draw nothing.
void DrawStraightTruss(const Pass& d) {
    const LightingPosition& p = d.p;
    const bool vertical = p.Roll != 0;
    const float length = vertical ? p.Height : Mult() * p.Length;
    const int32_t n = vertical ? 1 : p.Sections;
    const float w = p.Spaceing / 2;
    const float x0 = n - 1 > 0 ? p.X - (n - 1) / 2.0f * length : p.X;
    for (int32_t i = 1; i <= n; ++i) {
        // The centre turns about the pivot and the corners below turn by the same angle about that
        // centre, which together turns the whole truss rigidly about the pivot.
        const Pt c = d.Turned({x0 + (i - 1) * length, p.Y});
        if (vertical && p.NumberPipes == 3) {
            d.Width(2);
            const Pt apex = d.Turned({c.x - kTriangleDepth * w, c.y}, c);
            const Pt lower = d.Turned({c.x + kTriangleDepth * w, c.y + w}, c);
            const Pt upper = d.Turned({c.x + kTriangleDepth * w, c.y - w}, c);
            d.Line(lower, upper);
            d.Line(upper, apex);
            d.Line(apex, lower);
            continue;
        }
        const Pt k[4] = {
            d.Turned({c.x - length / 2, c.y - w}, c), d.Turned({c.x - length / 2, c.y + w}, c),
            d.Turned({c.x + length / 2, c.y + w}, c), d.Turned({c.x + length / 2, c.y - w}, c)};
        for (int j = 0; j < 4; ++j) d.Line(k[j], k[(j + 1) % 4]);
    }
}

// The ladder rises from the pivot towards smaller y. Fewer than two rungs count as two, so the
// rails span at least one spacing. Three rungs at a spacing of 12 give a height of 24, with rungs
// at Y - 24, Y - 12 and Y.
void DrawLadder(const Pass& d) {
    const LightingPosition& p = d.p;
    const int32_t rungs = std::max<int32_t>(p.NumberPipes, 2);
    const float half = Mult() * p.Length / 2;
    const float s = p.Spaceing;
    const float height = s * (rungs - 1);
    ResumeNextStep([&] { d.pic.Circle(p.X, p.Y, kLadderHookRadius); });
    d.Line(d.Turned({p.X - half, p.Y}), d.Turned({p.X - half, p.Y - height}));
    d.Line(d.Turned({p.X + half, p.Y}), d.Turned({p.X + half, p.Y - height}));
    for (int32_t k = 0; k < rungs; ++k) {
        const float y = p.Y - height + k * s;
        d.Line(d.Turned({p.X - half, y}), d.Turned({p.X + half, y}));
    }
}

std::string MetricText(float metres) {
    return vb::Format(metres, "#####0.##") + " m";
}

// The Pass is not const here because the pivot depends on the mode: the pole's foot in mode 1, the
// position's X and Y otherwise. It has to be set before the first Turned call.
void DrawBoom(Pass& d, int16_t mode, float x, float y, float fontSize) {
    const LightingPosition& p = d.p;
    const Pt base{p.SymbolX, p.SymbolY};
    const Pt foot = mode == 0 ? Pt{p.X, p.Y} : Pt{x, y};
    d.pivot = mode == 1 ? foot : Pt{p.X, p.Y};
    const float pole = Mult() * p.Height;
    const float length = Mult() * p.Length;
    const int32_t n = p.NumberPipes;
    if (mode != 1) {
        d.Style(Surface::vbSolid);
        d.Width(p.Thickness);
        d.Line({base.x - Mult() / 2, base.y}, {base.x + Mult() / 2, base.y});
        d.Line({base.x, base.y - Mult() / 2}, {base.x, base.y + Mult() / 2});
        d.Width(1);
        d.Style(Surface::vbDot);
        d.Line(base, foot);
    }
    // In mode 0 this also ends the dotted style of the base line, so the picture is left in the
    // position's own line style, as LeavePositionPens leaves it.
    d.Style(mode == 1 ? Surface::vbDot : p.LineStyle);
    d.Width(p.Thickness);
    d.Line(foot, d.Turned({foot.x, foot.y - pole}));
    // Both values are unturned. With a length of 24 units, SideArm 1 spans -24 to 0 beside the
    // pole, 2 spans 0 to 24 and 3 spans -24 to 24.
    float start = foot.x, arm = length;
    switch (p.SideArm) {
        case 1:
            start = foot.x - length;
            break;
        case 2:
            break;
        case 3:  // both arms, one to each side of the pole
            start = foot.x - length;
            arm = 2 * length;
            break;
        default:
            // The arm shrinks to a point on the pole.
            arm = 0;
            break;
    }
    // PositionPlanReach refuses a boom under this same condition, because FigureRadius does not
    // cover these texts. Keep the two tests alike.
    const bool heights = mode == 0 && p.AppendTrim != 0 && p.SideArm > 0;
    float textHeight = 0;
    if (heights) ResumeNextStep([&] { textHeight = d.pic.TextHeight("W"); });
    // Arms are counted from the lowest up, the last at the top of the pole: a pole of 120 units
    // with 3 arms spaced 12 apart has them at 96, 108 and 120.
    for (int32_t i = 1; i <= n; ++i) {
        const float up = pole - (n - i) * p.Spaceing;
        const float yi = foot.y - up;
        d.Line(d.Turned({start, yi}), d.Turned({start + arm, yi}));
        if (!heights) continue;
        ResumeNextStep([&] {
            // TrimL is in feet and up in world units, so TrimL is scaled before adding, and the
            // metric text divides back to feet first. At 12 units to the foot, 120 units are 10
            // feet or 3.048 metres.
            const float h = up + Mult() * p.TrimL;
            const std::string text =
                MeasureSystem == 2 ? MetricText(h / Mult() * kMetresPerFoot) : FormatFeetInches(h);
            // Three units past the arm's end and half a line higher, which centres the text on the
            // arm.
            const Pt at = d.Turned({start + arm + 3, yi - textHeight / 2});
            d.pic.SetCurrentX(at.x);
            d.pic.SetCurrentY(at.y);
            DrawRotatedText(d.pic, d.pic.hDC(), FONTPIPE, fontSize, text, d.angle, 0, 0, 0);
        });
    }
}

// Each addition changes the label only once its whole text is built, so a failure loses that part
// and keeps the rest. A boom leaves the trim height out, as DrawBoom works TrimL into the heights
// at its arms.
std::string LabelText(const LightingPosition& p, int32_t index) {
    std::string label = vb::Trim(p.Name);
    if (p.AppendTrim != 0 && p.Type != kRigBoom) {
        ResumeNextStep([&] {
            label += " - " + (MeasureSystem == 2 ? MetricText(p.TrimL * kMetresPerFoot)
                                                 : FormatFeetInches(Mult() * p.TrimL));
        });
    }
    if (p.AppendWeight != 0) {
        ResumeNextStep([&] {
            const float weight = GetPipeLoadWeight(index, MeasureSystem, -1);
            label += " - " + vb::Format(weight, "######0.#") + (MeasureSystem == 2 ? " kg" : " lb");
        });
    }
    return label;
}

// The label's angle: level unless it turns with the position, and then never upside down.
int16_t LabelAngle(const LightingPosition& p, int16_t angle) {
    if (p.RotateLabel == 0) return 0;
    // From 131 to 299 degrees the text gets a half turn: 200 becomes 20 and 131 becomes -49, while
    // 130 and 300 stay.
    return angle > 130 && angle < 300 ? static_cast<int16_t>(angle - 180) : angle;
}

// The fill, pens and font a position's drawing starts with; the label's font size returned.
float StartPositionDrawing(Surface& picture, const LightingPosition& position, int16_t mode) {
    picture.SetFillColor(picture.ForeColor());
    ResumeNextStep([&] { picture.SetFillStyle(Surface::vbFSTransparent); });
    // On paper the size is held to 1..999 (48 above); the user hears of a size too big only
    // when a label is printed with it.
    float size = FONTPIPESIZE;
    if (IsPrintTarget(picture)) size = size == 0 ? 1.0f : size > 999 ? 48.0f : size;
    // Previews keep the draw mode and font the caller set, and get the size back unconverted. In
    // mode 0 PointsToSurfaceFontSize rewrites size in place, so the value returned is the one the
    // label is printed with.
    if (mode == 0) {
        ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
        ResumeNextStep([&] { picture.SetFontName(FONTPIPE); });
        ResumeNextStep([&] {
            PointsToSurfaceFontSize(picture, size);
            picture.SetFontSize(size);
        });
        RedrawErrorDetail = "Font Size = " + vb::CStr(size);
        picture.SetFontBold(false);
        picture.SetFontItalic(false);
        picture.SetFontUnderline(false);
    }
    ResumeNextStep([&] { picture.SetDrawStyle(position.LineStyle); });
    ResumeNextStep([&] { picture.SetDrawWidth(position.Thickness); });
    return size;
}

// How far from the pivot (X, Y) the figure of a position reaches, whatever its turn: every
// point of it turns rigidly about the pivot. Negative when it cannot be told.
double FigureRadius(const LightingPosition& p) {
    const double r = std::fabs(static_cast<double>(Mult()) * p.Radius);
    const double s = p.Spaceing;
    switch (p.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            // an arc about a centre r from the pivot, or a line with a connector at an end
            if (p.Radius > 0) return 2 * r;
            return std::fabs(static_cast<double>(Mult()) * p.Length / 2) + kPrintedConnectorRadius;
        case kRigTruss:
        case kRigTrussPreRigged: {
            // The centre lies r from the pivot and the outer arc r + s from the centre. The larger
            // arc radius is taken because a negative Spaceing would put the second arc inside the
            // first.
            if (p.Radius > 0) return r + std::max(r, std::fabs(r + s));
            const bool vertical = p.Roll != 0;
            const double length = vertical ? p.Height : Mult() * p.Length;
            const int32_t n = vertical ? 1 : p.Sections;
            if (n < 1) return 0;
            const double w = std::fabs(s / 2);
            const double x0 = n - 1 > 0 ? -(n - 1) / 2.0 * length : 0;
            // the sections at either end lie farthest out
            const double c = std::max(std::fabs(x0), std::fabs(x0 + (n - 1) * length));
            // Three sections of length 10 with a half width of 1 give c = 10, then 15 along and 1
            // across, a radius of about 15.03. The triangle's depth counts where it exceeds half
            // the length.
            return std::hypot(c + std::max(std::fabs(length) / 2, kTriangleDepth * w), w);
        }
        case kRigLadder: {
            const int32_t rungs = std::max<int32_t>(p.NumberPipes, 2);
            const double half = std::fabs(static_cast<double>(Mult()) * p.Length / 2);
            return std::max<double>(std::hypot(half, s * (rungs - 1)), kLadderHookRadius);
        }
        case kRigBoom: {
            const double pole = Mult() * p.Height;
            const double length = Mult() * p.Length;
            double along = 0;
            if (p.SideArm == 1 || p.SideArm == 2 || p.SideArm == 3) along = std::fabs(length);
            double up = std::fabs(pole);
            // The lowest arm can fall below the foot: a pole of 10 with 3 arms 12 apart puts it at
            // -14, farther out than the top.
            if (p.NumberPipes >= 1) up = std::max({up, std::fabs(pole - (p.NumberPipes - 1) * s)});
            return std::hypot(along, up);
        }
        default:
            return -1;
    }
}

}  // namespace

// Runs the setup of mode 0 and then sets the width of 1 that DrawPipe ends with. A change to what
// DrawPipe leaves behind belongs here too.
void LeavePositionPens(Surface& picture, const LightingPosition& position) {
    StartPositionDrawing(picture, position, 0);
    ResumeNextStep([&] { picture.SetDrawWidth(1); });
}

// Discs may already have been added when this returns false, so reach counts only after true.
bool PositionPlanReach(Surface& picture, const LightingPosition& position, int32_t index,
                       bool laidOut, PlanReach& reach) {
    if (IsPrintTarget(picture)) return false;
    if (position.Type == kRigBoom && position.AppendTrim != 0 && position.SideArm > 0) return false;
    const double radius = FigureRadius(position);
    // Written as a negation so that a radius that is not a number is refused along with the -1 of
    // an unhandled type.
    if (!(radius >= 0)) return false;
    const int32_t pen = std::max<int32_t>(1, position.Thickness);
    reach.AddDisc(position.X, position.Y, radius, pen);
    if (position.Type == kRigBoom) {
        // the base's cross and the dotted line from it to the foot
        reach.AddDisc(position.SymbolX, position.SymbolY, Mult() / 2, pen);
    }
    if (position.HideName != 0) return reach.Finite();
    // A font size that rounds to no pixels prints in the toolkit's own size: not told here.
    float size = FONTPIPESIZE;
    if (!ResumeNextStep([&] { PointsToSurfaceFontSize(picture, size); })) return false;
    // A point is 20 twips, so a size of 12 at 15 twips to the pixel makes 16 pixels.
    if (!(std::fabs(size) * 20.0 / picture.TwipsPerPixelY() >= 1)) return false;
    if (laidOut) {
        // Has to come before the measuring, since TextWidth and TextHeight answer for the font now
        // set.
        LeavePositionPens(picture, position);
        // measured in the picture's font only when it took the label's size
        if (picture.FontSize() != size) return false;
        const std::string label = LabelText(position, index);
        if (!label.empty()) {
            // printed from its top left corner at any angle about it, with a line height of
            // room for the glyphs standing out of their cells
            const double width = picture.TextWidth(label);
            const double height = picture.TextHeight(label);
            reach.AddDisc(position.LabelX, position.LabelY,
                          std::hypot(width, height) + 2 * std::fabs(height), pen);
        }
        return reach.Finite();
    }
    // The name, and the trim height after " - ": a length under a million units, a foot of
    // under ten thousand, takes at most 20 bytes in feet and inches, 12 in metres.
    if (position.AppendWeight != 0) return false;
    // The untrimmed name is at least as long as the trimmed one LabelText uses, so its size is an
    // upper bound.
    size_t bytes = position.Name.size();
    if (position.AppendTrim != 0 && position.Type != kRigBoom) {
        const float units = Mult() * position.TrimL;
        if (!(Mult() >= 1 && Mult() < 1e4f && std::fabs(position.TrimL) < 1e6f &&
              std::fabs(units) < 1e6f))
            return false;
        bytes += 3 + 20;
    }
    // World units per pixel on the coarser axis, because the label can lie at any angle.
    const double perPixel =
        std::max(std::fabs(picture.ScaleWidth()) / picture.ClientWidthPixels(),
                 std::fabs(picture.ScaleHeight()) / picture.ClientHeightPixels());
    const double em = std::fabs(size) * 20.0 / picture.TwipsPerPixelY() * perPixel;
    // At 0.5 units to the pixel, 16 pixels make an em of 8, and a name of 10 bytes gets (10 + 2) *
    // 2 * 8 = 192 units.
    reach.AddDisc(position.LabelX, position.LabelY, (static_cast<double>(bytes) + 2) * 2 * em, pen);
    return std::isfinite(perPixel) && reach.Finite();
}

void DrawPipe(Surface& picture, const LightingPosition& position, int32_t index, int16_t mode,
              float x, float y, int16_t& angle) {
    const bool paper = IsPrintTarget(picture);
    // Runs ahead of the type check, so even a type that draws nothing changes the picture's pens.
    const float size = StartPositionDrawing(picture, position, mode);
    if (position.Type < kRigPipe || position.Type > kRigTrussPreRigged) return;
    // Must precede the Pass below, which copies the angle.
    if (mode != 2) angle = position.Orientation;
    Pass d{picture, position, angle, {position.X, position.Y}};
    switch (position.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            DrawPipeKind(d);
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            if (position.Radius > 0)
                DrawCurvedTruss(d);
            else
                DrawStraightTruss(d);
            break;
        case kRigLadder:
            DrawLadder(d);
            break;
        case kRigBoom:
            DrawBoom(d, mode, x, y, size);
            break;
        default:
            break;
    }
    ResumeNextStep([&] { picture.SetDrawWidth(1); });
    if (mode != 0 || position.HideName != 0) return;
    const std::string label = LabelText(position, index);
    if (label.empty()) return;
    // Called for its notice alone: StartPositionDrawing has already limited the size, so the
    // result is dropped.
    if (paper) GuardedPrintFontSize(FONTPIPESIZE, "Rigging Item");
    const int16_t labelAngle = LabelAngle(position, angle);
    ResumeNextStep([&] {
        picture.SetCurrentX(position.LabelX);
        picture.SetCurrentY(position.LabelY);
        DrawRotatedText(picture, picture.hDC(), FONTPIPE, size, label, labelAngle, 0, 0, 0);
    });
    // Reached only when there is a label to print; with a hidden or empty one, angle keeps the
    // Orientation.
    angle = labelAngle;
}

// Turns the centre about the pivot and shifts both angles by the same turn, then strokes from s to
// e in the sense of growing radians. At angle 0, a start of 0 degrees becomes 90, the point of
// smallest y, and 180 becomes 270, the point of largest y.
void DrawCurvedPipeArc(Surface& picture, float pivotX, float pivotY, float centreX, float centreY,
                       int16_t angle, float radius, float startAngle, float endAngle) {
    auto toRadians = [&](float degrees) {
        float v = degrees + 90 - angle;
        // A single wrap, enough for sums from -360 to 720. Exactly 360 stays 360 and is not folded
        // to 0.
        if (v > 360) v -= 360;
        if (v < 0) v += 360;
        return static_cast<float>(v * kPi / 180);
    };
    const float s = toRadians(startAngle);
    const float e = toRadians(endAngle);
    float cx = centreX, cy = centreY;
    RotatePoint(angle, pivotX, pivotY, cx, cy);
    if (IsPrintTarget(picture)) {
        // on paper the arc is drawn in printer dots, a full circle in one-degree chords too
        const bool full = s == e;
        // Equal angles stand for a full circle and are passed on as 0 to 2 pi. Centre and radius
        // go over in paper inches.
        ResumeNextStep([&] {
            APIDrawCurvedPipe(picture.hDC(), WorldToPaper(cx), WorldToPaper(cy),
                              WorldToPaper(radius), full ? 0.0f : s,
                              full ? static_cast<float>(2 * kPi) : e, picture.ForeColor(),
                              PrintPenDots(picture.DrawWidth()), picture.DrawStyle());
        });
        return;
    }
    // A full turn arrives in two forms: 0 to 360 degrees wraps to 90 and 90 at angle 0, but
    // becomes 0 and 360 at angle 90.
    if (s == e || (s == 0 && e == static_cast<float>(2 * kPi))) {
        ResumeNextStep([&] { picture.Circle(cx, cy, radius); });
        return;
    }
    auto at = [&](float t) {
        return Pt{static_cast<float>(cx + radius * std::cos(t)),
                  static_cast<float>(cy - radius * std::sin(t))};
    };
    const float step = static_cast<float>(2 * kPi / 180);
    Pt previous, last;
    // The arc crosses the zero direction, so it is walked backwards from e to s less one turn.
    // With s at 350 and e at 20 degrees it runs from 20 down to -10, covering 30 degrees and not
    // the other 330.
    if (s > e) {
        previous = at(e);
        last = at(s);
        const float low = static_cast<float>(s - 2 * kPi);
        for (float t = e; t >= low; t -= step) {
            const Pt q = at(t);
            ResumeNextStep([&] { picture.Line(previous.x, previous.y, q.x, q.y); });
            previous = q;
        }
    } else {
        previous = at(s);
        last = at(e);
        for (float t = s; t <= e; t += step) {
            const Pt q = at(t);
            ResumeNextStep([&] { picture.Line(previous.x, previous.y, q.x, q.y); });
            previous = q;
        }
    }
    // The steps need not land on the end angle; this chord closes the remaining gap.
    ResumeNextStep([&] { picture.Line(previous.x, previous.y, last.x, last.y); });
}
