/*
 * Draws a ruler as one or two arms, each laid out as if level and turned about the ruler's (X, Y)
 * point by point just before drawing. PreviewRuler builds a RulerPass per arm, lets SetRulerFont
 * fill in its number size, and then runs the ticks outward from the centre. The font must come
 * before the ticks, because Tick measures its numbers with it.
 */
#include "render/rulers.h"

#include <algorithm>
#include <string>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/redrawstate.h"
#include "render/rotatedtext.h"
#include "render/worldunits.h"

namespace {

constexpr float kRulerFeetPerMetre = 3.2808f;
constexpr float kShortTick = 0.25f;
constexpr float kLongTick = 0.5f;
constexpr float kFirstArmNumber = 0.5f;
constexpr float kSecondArmNumber = 0.6f;
// Ticks drawn on one half at most: a ruler of 10,000 units each way is longer than any venue,
// and a damaged length must not keep the redraw busy.
constexpr int32_t kMaxTicks = 10000;

struct RulerPass {
    Surface& pic;
    const Ruler& r;
    int pass;       // 1 or 2
    int16_t angle;  // of this arm
    float size;     // picture font size of the numbers
    // Ticks per numbered unit: tick 5 reads "5" in feet (divisions 1) and "1" in metres (divisions
    // 5).
    float divisions;
};

void TurnedLine(const RulerPass& p, float x1, float y1, float x2, float y2) {
    RotatePoint(p.angle, p.r.X, p.r.Y, x1, y1);
    RotatePoint(p.angle, p.r.X, p.r.Y, x2, y2);
    ResumeNextStep([&] { p.pic.Line(x1, y1, x2, y2); });
}

void Tick(const RulerPass& p, int32_t c, float x) {
    const float mult = UnitsPerFoot;
    const Ruler& r = p.r;
    if (c % 5 != 0) {
        TurnedLine(p, x, r.Y, x, r.Y + mult * kShortTick);
        return;
    }
    // The second arm leaves out its tick 0, since the first arm has already drawn one at the same
    // centre.
    if (!((c != 0 && r.Style != 0) || p.pass == 1)) return;
    TurnedLine(p, x, r.Y, x, r.Y + mult * kLongTick);
    // A cross shows no 0, as its second arm runs through the place where the number would stand.
    if (c == 0 && r.Style == 2) return;
    const std::string t = vb::CStr(static_cast<float>(c / p.divisions));
    float tx = 0, ty = 0;
    ResumeNextStep([&] {
        if (p.pass == 1) {
            tx = x - p.pic.TextWidth(t) / 2;
            ty = r.Y + mult * kFirstArmNumber;
        } else {
            tx = x + p.pic.TextHeight(t) / 2;
            ty = r.Y + mult * kSecondArmNumber;
        }
    });
    RotatePoint(p.angle, r.X, r.Y, tx, ty);
    p.pic.SetCurrentX(tx);
    p.pic.SetCurrentY(ty);
    // The second arm is already turned by 270 degrees, so 90 more makes a full turn and its
    // numbers read the same way as the first arm's.
    const int16_t textAngle = static_cast<int16_t>(p.pass == 1 ? p.angle : p.angle + 90);
    ResumeNextStep([&] {
        DrawRotatedText(p.pic, p.pic.hDC(), r.FontStyle, p.size, t, textAngle, r.FontItalic,
                        r.FontBold, 0);
    });
}

// Ticks from the centre to `end` in steps of `step` (negative: toward smaller x), at most
// kMaxTicks of them.
void TickRun(const RulerPass& p, float end, float step) {
    // The count starts at 0 on each half and only rises, so the distances grow outward on both
    // sides of the centre.
    int32_t c = 0;
    for (float x = p.r.X; (step > 0 ? x <= end : x >= end) && c <= kMaxTicks; x += step, ++c)
        Tick(p, c, x);
}

void SetRulerFont(RulerPass& p) {
    Surface& pic = p.pic;
    const Ruler& r = p.r;
    ResumeNextStep([&] { pic.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] { pic.SetDrawWidth(1); });
    ResumeNextStep([&] { pic.SetFontName(r.FontStyle); });
    float size = r.FontSize;
    ResumeNextStep([&] { PointsToSurfaceFontSize(pic, size); });
    // Kept converted, because DrawRotatedText expects a size already fitted to the surface.
    p.size = size;
    ResumeNextStep([&] { pic.SetFontSize(size); });
    RedrawErrorDetail = "Font Size = " + vb::CStr(size);
    ResumeNextStep([&] { pic.SetFontName(r.FontStyle); });
    pic.SetFontBold(r.FontBold != 0);
    pic.SetFontItalic(r.FontItalic != 0);
}

}  // namespace

void PreviewRuler(Surface& picture, const Ruler& ruler) {
    if (UnitsPerFoot <= 0) return;
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { picture.SetDrawStyle(Surface::vbSolid); });
    const float mult = UnitsPerFoot;
    const bool metric = MeasureSystem == 2;
    const float unit = metric ? kRulerFeetPerMetre : 1.0f;
    const float divisions = metric ? 5.0f : 1.0f;
    // One foot, or in a metric design a fifth of 3.2808 feet, which is 20 centimetres.
    const float step = mult * unit / divisions;
    // Length is in feet in both systems: 20 reaches 10 feet to each side, where the last metric
    // tick is number 15, at 3 metres.
    const float half = mult * ruler.Length / 2;
    const int passes = std::min<int>(ruler.Style + 1, 2);
    for (int pass = 1; pass <= passes; ++pass) {
        const int16_t angle =
            static_cast<int16_t>(pass == 2 ? ruler.Rotation + 270 : ruler.Rotation);
        RulerPass p{picture, ruler, pass, angle, 0, divisions};
        SetRulerFont(p);
        // The T-square's second arm starts at the centre, so it also skips the backward tick run
        // below.
        const float startX = pass == 2 && ruler.Style == 1 ? ruler.X : ruler.X - half;
        TurnedLine(p, startX, ruler.Y, ruler.X + half, ruler.Y);
        TickRun(p, ruler.X + half, step);
        if (pass == 2 && ruler.Style == 1) continue;
        TickRun(p, ruler.X - half, -step);
    }
}

void DrawRuler(Surface& plan, int32_t index) {
    PreviewRuler(plan, Rulers(index));
}
