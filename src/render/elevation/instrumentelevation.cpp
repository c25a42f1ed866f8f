/*
 * Draws one instrument in an elevation: its place is worked out from what it hangs on, its symbol
 * is turned toward the focus point and painted there, and its beam follows when switched on.
 * Places are kept as u (the plan coordinate that runs across the view) and v (the height), both in
 * world units, and are negated only when handed to the picture. The place has to come first,
 * because both the turn and every symbol point are reckoned from it. Errors while placing reach
 * the caller, while later drawing steps are skipped one by one when they fail.
 */
#include "render/elevation/instrumentelevation.h"

#include <cmath>
#include <utility>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/elevation/beams.h"
#include "render/geometry.h"
#include "render/symbols.h"

namespace {

// Callers subtract the result from a trim, so the negative value of a turned-over unit raises it
// there. A metric length of 254 gives 10 world units; a type without a length counts as 12.
float HangingOffset(const Instrument& unit, const FixtureType& type) {
    if (unit.HolderNumber == 0) return 0;
    float h0 = MeasureSystem == 1 ? type.YLENI : type.YLENM / 25.4f;
    if (h0 == 0) h0 = 12;
    return unit.Overhang != 0 ? -h0 : h0;
}

// Compares with outer blanks removed but case kept, and the first match wins. Slot 0 is also the
// answer when nothing matches or the library is empty, so the caller can't tell a miss from a real
// match there.
int32_t SymbolNamed(const std::string& graphic) {
    auto trim = [](std::string s) {
        const auto b = s.find_first_not_of(' ');
        if (b == std::string::npos) return std::string();
        return s.substr(b, s.find_last_not_of(' ') - b + 1);
    };
    const std::string wanted = trim(graphic);
    if (!SymbolLibrary.IsCreated()) return 0;
    for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
        if (trim(SymbolLibrary(s).Name) == wanted) return s;
    return 0;
}

}  // namespace

// View -1 looks along plan x and puts plan y across the picture; other views put plan x across.
// The result is true whenever the call returns, since a bad index or type shows up as an error
// from the tables.
bool InstrumentElevationPlace(int32_t index, int16_t view, float& u, float& v) {
    const Instrument& unit = Instruments(index);
    const FixtureType& type = FixtureTypes(unit.Type.ToLong());
    const float mult = UnitsPerFoot;
    const float h = HangingOffset(unit, type);
    float x = unit.X, y = unit.Y;
    if (unit.HolderNumber == 0) {
        v = mult * unit.Trim;
    } else {
        const LightingPosition& pos = LightingPositions(unit.HolderNumber);
        // An orientation above 360 is no real angle: it flags a unit drawn as a plain marker,
        // which on ladders and booms gets no hanging length.
        const bool marker = unit.Orientation > 360;
        switch (pos.Type) {
            case 1:
            case 5:
                v = mult * pos.TrimL - h;
                if (!marker && pos.Roll > 0) {
                    float rx = unit.X, ry = unit.Y;
                    RotatePoint(pos.Orientation, pos.X, pos.Y, rx, ry);
                    // A rolled pipe stands on end, so the unit's distance across it becomes
                    // height. At 12 units to the foot and Length 20, a unit whose turned x is 120
                    // above pos.X adds 0, and one 120 below adds 240.
                    v += pos.X - rx + mult * pos.Length / 2;
                    // All units on the upright pipe share its plan point; only their heights
                    // differ.
                    x = pos.X;
                    y = pos.Y;
                }
                break;
            case 2:
            case 6:
                v = unit.Overhang != 0 ? mult * pos.TrimL + h : mult * pos.TrimL - pos.Height - h;
                break;
            case 3:
                v = mult * unit.Trim - (marker ? 0 : h);
                if (!marker) {
                    x = pos.X;
                    y = pos.Y;
                }
                break;
            case 4:
                v = mult * unit.Trim - (marker ? 0 : h);
                x = pos.SymbolX;
                y = pos.SymbolY;
                break;
            default:
                v = marker ? 0 : mult * pos.TrimL - h;
                break;
        }
    }
    u = view == -1 ? y : x;
    return true;
}

// Decides whether a symbol part with this attribute is drawn for the unit's accessory letters,
// which are matched in upper case. One letter can show several parts: "FB" shows attributes 0, 1,
// 2 and 6. An unknown attribute stays hidden.
bool ElevationShowsAccessory(int16_t attr, std::string_view codes) {
    const auto holds = [&](char letter) { return codes.find(letter) != std::string_view::npos; };
    switch (attr) {
        case 0:
            return true;
        case 1:
            return holds('D') || holds('E') || holds('F');
        case 2:
            return holds('F');
        case 3:
            return holds('I');
        case 4:
            return holds('N');
        case 5:
            return holds('J');
        case 6:
            return holds('B');
        default:
            return false;
    }
}

void DrawInstrumentSymbolElevation(int16_t view, Surface& picture, int32_t symbolIndex,
                                   int32_t index, float u, float v) {
    const Instrument& unit = Instruments(index);
    const int16_t ang = ElevationTurn(view, index, u, v);
    // The symbol takes its fill from the pen colour it finds, so ForeColor must be set before the
    // call.
    picture.SetFillColor(picture.ForeColor());
    if (!SymbolLibrary.InRange(symbolIndex)) return;
    const SymbolDefinition& symbol = SymbolLibrary(symbolIndex);
    constexpr double kPi = 3.14159265358979;
    const auto turned = [&](float x, float y) {
        // Turns about the unit's own place while the coordinates are still positive; the sign
        // change for the picture comes afterwards.
        RotatePoint(ang, u, v, x, y);
        return std::pair<float, float>{x, y};
    };
    ResumeNext step;
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& slot = symbol.Lines(k);
        // Unused slots may lie between used ones, so the loop goes on instead of stopping here.
        if (slot.Flag == 0) continue;
        if (!ElevationShowsAccessory(slot.Attr, unit.Accessory)) continue;
        const auto [x1, y1] = turned(u + slot.StartX, v + slot.StartY);
        const auto [x2, y2] = turned(u + slot.EndX, v + slot.EndY);
        const float r = slot.Radius;
        step([&] { picture.SetDrawWidth(slot.Thickness); });
        step([&] { picture.SetFillStyle(slot.FillPat); });
        step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
        step([&] { picture.SetDrawStyle(slot.LineStyle); });
        switch (slot.Type) {
            case kSymbolLine:
                step([&] { picture.Line(-x1, -y1, -x2, -y2); });
                break;
            case kSymbolRectangle: {
                const float xs[4] = {slot.StartX, slot.EndX, slot.EndX, slot.StartX};
                const float ys[4] = {slot.StartY, slot.StartY, slot.EndY, slot.EndY};
                std::pair<float, float> c[4];
                // The corners are turned one by one and joined by four lines, because a turned
                // rectangle no longer has sides parallel to the axes.
                for (int i = 0; i < 4; ++i) c[i] = turned(u + xs[i], v + ys[i]);
                for (int i = 0; i < 4; ++i) {
                    const auto& a = c[i];
                    const auto& b = c[(i + 1) % 4];
                    step([&] { picture.Line(-a.first, -a.second, -b.first, -b.second); });
                }
                break;
            }
            case kSymbolCircle:
                step([&] { picture.Circle(-x1, -y1, r); });
                break;
            case kSymbolEllipse:
                step([&] { picture.Circle(-x1, -y1, r, {}, {}, {}, slot.Aspect); });
                break;
            case kSymbolArc: {
                const double twoPi = 2 * kPi;
                // One turn of correction is enough for stored angles from 0 to 2 pi, as the
                // symbol's turn lies between -180 and 180 degrees.
                const auto inRange = [&](double a) {
                    if (a > twoPi) a -= twoPi;
                    if (a < 0) a += twoPi;
                    return a;
                };
                // Stored angles are radians and the turn is degrees. A start of 0.5 with a turn of
                // 90 gives -1.071, brought to 5.212.
                const double s = inRange(slot.AngleStart - ang * kPi / 180);
                const double e = inRange(slot.AngleEnd - ang * kPi / 180);
                const float cx0 = view == -1 ? u + slot.CenterX : u - slot.CenterX;
                const auto [cx, cy] = turned(cx0, v + slot.CenterY);
                step([&] {
                    picture.Circle(-cx, -cy, r, {}, static_cast<float>(std::fabs(s)),
                                   static_cast<float>(std::fabs(e)));
                });
                break;
            }
            default:
                break;
        }
    }
}

// The turn is counted from straight down, positive toward larger u: 90 is level and 180 straight
// up. It uses the drawn place, not the unit's own point, so a unit on a boom aims from the boom's
// symbol.
int16_t ElevationTurn(int16_t view, int32_t index, float u, float v) {
    const Instrument& unit = Instruments(index);
    const FixtureType& type = FixtureTypes(unit.Type.ToLong());
    float dh = (view == -1 ? unit.FocusY : unit.FocusX) - u;
    float dv = static_cast<float>(UnitsPerFoot) * unit.FocusZ - v;
    ClampSmall(dh);
    ClampSmall(dv);
    // Moving fixtures keep a fixed pose whatever their focus point.
    if (IsMovingFixture(type)) return view == -1 ? 90 : 0;
    const auto A = [](double t) { return std::fabs(std::atan(t)) * 180 / 3.14159265358979; };
    // Each quadrant adds its own offset to an angle of 0 to 90. With both distances 100 in size,
    // right and down gives 45, right and up 135, left and up -135, left and down -45.
    double ang = 0;
    if (dh > 0 && dv < 0)
        ang = A(static_cast<double>(dh) / dv);
    else if (dh > 0 && dv > 0)
        ang = A(static_cast<double>(dv) / dh) + 90;
    else if (dh < 0 && dv > 0)
        ang = A(static_cast<double>(dh) / dv) - 180;
    else
        ang = A(static_cast<double>(dv) / dh) - 90;
    return vb::CInt(ang);
}

void DrawInstrumentElevation(int32_t index, int16_t view, Surface& picture) {
    float u = 0, v = 0;
    InstrumentElevationPlace(index, view, u, v);  // an error here goes to the redraw
    const Instrument& unit = Instruments(index);
    ResumeNext step;
    int32_t symbol = 0;
    // A failed lookup leaves symbol at 0, so slot 0 is drawn.
    step([&] { symbol = SymbolNamed(FixtureTypes(unit.Type.ToLong()).Graphic); });
    step([&] { picture.SetDrawStyle(Surface::vbSolid); });
    step([&] { picture.SetDrawWidth(1); });
    if (unit.Orientation > 360) {
        // A box 12 units wide centred on the place, with a circle inside it.
        step([&] { picture.Line(-u - 6, -v - 6, -u + 6, -v + 6, {}, LineBox::B); });
        step([&] { picture.Circle(-u, -v, 4.5f); });
    } else {
        step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
        step([&] { DrawInstrumentSymbolElevation(view, picture, symbol, index, u, v); });
    }
    // Only -1 counts as on. Painting the beam leaves its colour in ForeColor, so a caller drawing
    // several instruments must set the pen colour again before the next symbol.
    if (unit.BeamOn == -1) PaintInstrumentBeam(picture, index);
}
