/*
 * Finds the lighting position, position label or instrument under a point by running a hit test
 * for each kind through the cycling scan. The tests filter by page, flag and layer, turn the point
 * back into the item's own unturned frame and compare it there with a simple shape. The
 * frozen-layer question follows the scan, and only after it is agreed to are the caller's
 * coordinates or label flag changed. PickTolerance and LinePickWidth supply the pick sizes, and
 * the instrument search also leaves its last known symbol in CurrentInstrumentSymbol.
 */
#include "cad/picking/pick_positions.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/vberror.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/hittest_labels.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickcycle.h"
#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/worldunits.h"

namespace {

InstrumentLabelTest& LabelTest() {
    return PickingHooks().LabelTest;
}

// Layer 0 gets no exception here, unlike the ShownOrZero test used for line items.
bool Counted(int16_t page, int16_t flag, int16_t layer) {
    return page == CurrentDrawing && flag == 0 && pick::Displayed(layer);
}

// The centre-line walk of a straight pipe or truss: samples every w from X - h to X + h (the
// last one at X + h), the point near one when within w/2 of it on both axes. The sample
// nearest the point decides, so any length is tested at once.
bool NearCentreLine(float px, float py, float X, float Y, float h, float w) {
    if (!(w > 0)) return false;
    const float half = w / 2;
    if (std::fabs(Y - py) > half) return false;
    const float a = X - h;
    const float b = X + h;
    // Rounding still covers the whole length. If 2h / w is 5.4, n is 5 and the last square reaches
    // 5.5 widths; if it is 5.6, n is 6 and the last sample is pulled back to b.
    const double n = pick::RoundEven(2.0 * h / w);
    if (n < 0) return false;
    // Only samples beside the point can match, so four candidates replace the full walk. With X
    // 100, h 10 and w 4 the samples are 90, 94 and so on; for px 97, k0 is 1 and the sample at 98
    // hits.
    const double k0 = std::floor((static_cast<double>(px) - a) / w);
    for (double k = k0 - 1; k <= k0 + 2; ++k) {
        if (k < 0 || k > n) continue;
        float xk = a + static_cast<float>(k) * w;
        if (xk > b) xk = b;
        if (std::fabs(xk - px) <= half) return true;
    }
    return false;
}

// Start and end bearing of an arc turned by `orientation`, as the arc band test takes them.
void ArcBearings(float orientation, float startRel, float endRel, float& start, float& end) {
    start = orientation + startRel;
    end = orientation + endRel;
    if (start > 360) start -= 360;
    if (end > 360) end -= 360;
    if (start < 0) start += 360;
    // Equal bearings stand for a full turn, so the end is set just short of the start. This must
    // come before the check for a negative end: with both at 0 the end becomes -0.1 and then
    // 359.9.
    if (start == end) end = start - 0.1f;
    if (end < 0) end += 360;
}

// The arc's centre: (X, Y - R) turned about (X, Y) by the position's angle.
void ArcCentre(const LightingPosition& p, float R, float& cx, float& cy) {
    cx = p.X;
    cy = p.Y - R;
    RotatePoint(p.Orientation, p.X, p.Y, cx, cy);
}

// 1 on the position, -1 in a boom's symbol box, 0 off it.
int HitsPosition(const LightingPosition& p, float x, float y, float T) {
    // Lengths, heights and radii are multiplied by UnitsPerFoot, while Spaceing and the X and Y
    // values are used as they are.
    const float mult = static_cast<float>(UnitsPerFoot);
    const bool curved = p.Radius > 0;
    switch (p.Type) {
        case kRigPipe:
        case kRigPipePreRigged: {
            if (curved) {
                const float R = mult * p.Radius;
                float s = 0, e = 0, cx = 0, cy = 0;
                ArcBearings(p.Orientation, p.AngleStart, p.AngleEnd, s, e);
                ArcCentre(p, R, cx, cy);
                return PointNearArc(x, y, cx, cy, R, s, e) != 0 ? 1 : 0;
            }
            float px = x, py = y;
            RotatePoint(static_cast<int16_t>(360 - p.Orientation), p.X, p.Y, px, py);
            return NearCentreLine(px, py, p.X, p.Y, mult * p.Length / 2, T) ? 1 : 0;
        }
        case kRigTruss:
        case kRigTrussPreRigged: {
            if (curved) {
                const float R = mult * p.Radius;
                // AngleEnd - AngleStart is the sweep of one section. Three sections of 30 degrees
                // give 90, centred on 180, so the arc runs from 135 to 225 before the position's
                // own angle is added.
                const float sweep = std::min(360.0f, p.Sections * (p.AngleEnd - p.AngleStart));
                float s = 0, e = 0, cx = 0, cy = 0;
                ArcBearings(p.Orientation, 180 - sweep / 2, 180 + sweep / 2, s, e);
                ArcCentre(p, R, cx, cy);
                if (PointNearArc(x, y, cx, cy, R, s, e) != 0) return 1;
                // A curved truss is hit on either of two arcs, the second Spaceing further out
                // than the first.
                return PointNearArc(x, y, cx, cy, R + p.Spaceing, s, e) != 0 ? 1 : 0;
            }
            const float W = p.Spaceing + 0.7f;
            // The half length is cut by W / 2 because the last sample's square reaches that much
            // further. A truss 100 long with W 10 gets h 45, and its end squares stop at 50. With
            // Roll set, the length plays no part. W comes from the truss itself, so zoom does not
            // change this band.
            const float h = p.Roll != 0 ? W / 2 : mult * p.Sections * p.Length / 2 - W / 2;
            if (h < 0) return 0;
            float px = x, py = y;
            RotatePoint(static_cast<int16_t>(360 - p.Orientation), p.X, p.Y, px, py);
            return NearCentreLine(px, py, p.X, p.Y, h, W) ? 1 : 0;
        }
        case kRigLadder: {
            const float L = mult * p.Length;
            // The ladder counts as a filled rectangle running from Y towards smaller y, with at
            // least two pipes assumed. Three pipes spaced 12 apart make it 24 deep.
            const float D = static_cast<float>(std::max<int>(p.NumberPipes, 2) - 1) * p.Spaceing;
            float px = x, py = y;
            RotatePoint(static_cast<int16_t>(-p.Orientation), p.X, p.Y, px, py);
            return p.X - L / 2 <= px && px <= p.X + L / 2 && p.Y - D <= py && py <= p.Y ? 1 : 0;
        }
        case kRigBoom: {
            // The reach is at least 16, also for a boom without pipes. Side 1 puts it all to the
            // left, 2 all to the right, and 3 half on each side.
            float arm = p.NumberPipes >= 1 ? mult * p.Length : 16.0f;
            arm = std::max(arm, 16.0f);
            const float H = mult * p.Height;
            // An arm side outside 0 to 3 reaches as side 0 does.
            float left = 8, right = 8;
            if (p.SideArm == 1) left = arm, right = 0;
            if (p.SideArm == 2) left = 0, right = arm;
            if (p.SideArm == 3) left = arm / 2, right = arm / 2;
            float px = x, py = y;
            RotatePoint(static_cast<int16_t>(-p.Orientation), p.X, p.Y, px, py);
            if (p.X - left <= px && px <= p.X + right && p.Y - H <= py && py <= p.Y) return 1;
            // The symbol box uses the untouched x and y, since it does not turn with the boom. It
            // is tried after the body, so where the two overlap the answer is 1.
            if (p.SymbolX - 6 < x && x < p.SymbolX + 6 && p.SymbolY - 6 < y && y < p.SymbolY + 6)
                return -1;
            return 0;
        }
        default:
            return 0;
    }
}

// Angles from 131 to 299 are turned half round: 180 becomes 0 and 270 becomes 90, while 130 and
// 300 stay. On false, angle is not written.
bool LabelTurned(const LightingPosition& p, int16_t& angle) {
    if (p.RotateLabel == 0) return false;
    angle = p.Orientation;
    if (angle > 130 && angle < 300) angle = static_cast<int16_t>(angle - 180);
    return true;
}

std::string SearchErrorText(const Instrument& u) {
    std::string where;
    // A holder number outside the table leaves the location empty in the message.
    if (LightingPositions.InRange(u.HolderNumber)) where = LightingPositions(u.HolderNumber).Name;
    return "An error was encountered in Instrument #" + u.Number + " at location " + where +
           NewLineText + "The selected instrument type is not in the library." + NewLineText +
           "You should edit its attributes, reselecting a new instrument type from the library.";
}

// The unit's symbol: 0 when its fixture type is not in the library.
bool UnitSymbol(const Instrument& u, int32_t& symbol) {
    int32_t t = -1;
    try {
        // A type that does not convert to a number is treated like one missing from the library.
        // Index 0 is accepted as a valid type.
        t = u.Type.ToLong();
    } catch (const VbError&) {
        t = -1;
    }
    if (!FixtureTypes.IsCreated() || t < 0 || t > FixtureTypes.UBound()) return false;
    const FixtureType& type = FixtureTypes(t);
    symbol = u.UseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1;
    return true;
}

}  // namespace

// Shrinks as the zoom grows: UnitsPerFoot 10, FindWidth 0.5 and ZoomScale 4 give 2.5. Without a
// current sheet or with zoom 0 the result is 0, and NearCentreLine then finds no straight pipe.
float PickTolerance() {
    if (!DrawingSheets.InRange(CurrentDrawing)) return 0;
    const float zoom = DrawingSheets(CurrentDrawing).ZoomScale;
    if (zoom == 0) return 0;
    return static_cast<float>(UnitsPerFoot) * FindWidth * 2 / zoom;
}

// Does not depend on zoom, so the width is fixed in drawing units.
float LinePickWidth() {
    return static_cast<float>(UnitsPerFoot) * FindWidth;
}

InstrumentLabelTest SetInstrumentLabelTest(InstrumentLabelTest test) {
    // The old test is moved out before the slot is overwritten, so the caller can hand it back
    // later to restore it.
    InstrumentLabelTest previous = std::move(LabelTest());
    LabelTest() = test ? std::move(test) : InstrumentLabelTest(HitTestInstrumentLabel);
    return previous;
}

int32_t HitTestPipe(float& x, float& y) {
    if (!LightingPositions.IsCreated()) return 0;
    const float T = PickTolerance();
    int sign = 1;
    const auto hits = [&](int32_t i) {
        const LightingPosition& p = LightingPositions(i);
        if (!Counted(p.Page, p.Flag, p.Layer)) return false;
        sign = HitsPosition(p, x, y, T);
        return sign != 0;
    };
    const int32_t hit = CyclingScan(LightingPositions.UBound(), HitCycleStart.Position, hits);
    if (hit == 0) return 0;
    const LightingPosition& p = LightingPositions(hit);
    if (!AllowPickOnLayer(p.Layer)) return 0;
    const bool straightPipe = (p.Type == kRigPipe || p.Type == kRigPipePreRigged) && p.Radius <= 0;
    // The pull comes after the scan and the layer question, so all positions are tested against
    // the original point and a refused pick leaves it alone. A level pipe at Y 40 clicked at 41
    // returns y as 40. A curved pipe or a truss does not move the point.
    if (sign > 0 && straightPipe) {
        if (p.Orientation == 0 || p.Orientation == 180) y = p.Y;
        if (p.Orientation == 90 || p.Orientation == 270) x = p.X;
    }
    return sign * hit;
}

int32_t HitTestPipeLabel(Surface& plot, float x, float y) {
    if (!LightingPositions.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const LightingPosition& p = LightingPositions(i);
        if (!Counted(p.Page, p.Flag, p.Layer) || p.HideName != 0) return false;
        // A no from MayReach skips the measuring of the name.
        if (!m.MayReach(FONTPIPESIZE, p.Name, p.LabelX, p.LabelY, x, y)) return false;
        float w = 0, h = 0;
        if (!m.Measure(FONTPIPESIZE, p.Name, w, h)) return false;
        // Only 0.8 of the measured height counts, and the box runs from the label point towards
        // larger x and y. The point is turned back about that same corner.
        h *= 0.8f;
        float px = x, py = y;
        int16_t angle = 0;
        if (LabelTurned(p, angle))
            RotatePoint(static_cast<int16_t>(-angle), p.LabelX, p.LabelY, px, py);
        return p.LabelX <= px && px <= p.LabelX + w && p.LabelY <= py && py <= p.LabelY + h;
    };
    const int32_t hit = CyclingScan(LightingPositions.UBound(), HitCycleStart.PositionLabel, hits);
    return hit && AllowPickOnLayer(LightingPositions(hit).Layer) ? hit : 0;
}

int32_t HitTestInstrument(int16_t& labelFlag, float x, float y) {
    if (!Instruments.IsCreated()) return 0;
    const bool tryLabels = labelFlag == 0 && DrawingSheets.InRange(CurrentDrawing) &&
                           DrawingSheets(CurrentDrawing).ZoomLevel > 1 && LabelTest();
    int16_t slot = 0;
    const auto test = [&](int32_t i) {
        const Instrument& u = Instruments(i);
        if (!Counted(u.Page, u.Flag, u.Layer)) return PickAnswer::Miss;
        int32_t symbol = 0;
        if (UnitSymbol(u, symbol)) {
            // Written for each tested unit whose type is known, hit or not, so after a miss it
            // still names the last such unit's symbol.
            CurrentInstrumentSymbol = symbol;
        } else {
            // The answer decides only whether the search goes on: it is never a label slot.
            if (MsgBox(SearchErrorText(u), vbOKCancel + vbExclamation, "Search Error") != vbOK)
                return PickAnswer::AbandonPass;
            // With -1 both the label test and the symbol box are passed over, so the unit ends as
            // a miss and the scan goes on.
            symbol = -1;
        }
        if (tryLabels && symbol >= 0) {
            slot = LabelTest()(i, symbol, x, y);
            // A unit's label wins over its own symbol, but units are tested one at a time, so the
            // symbol of a unit reached earlier wins over the label of a later one.
            if (slot > 0) return PickAnswer::Hit;
        }
        // Clears the slot so that a symbol hit reports 0 to the caller.
        slot = 0;
        if (symbol < 0 || !SymbolLibrary.InRange(symbol)) return PickAnswer::Miss;
        const SymbolDefinition& s = SymbolLibrary(symbol);
        float px = x, py = y;
        if (u.Orientation > 0)
            RotatePoint(static_cast<int16_t>(360 - u.Orientation), u.X, u.Y, px, py);
        // The symbol's limits are offsets from the unit's position, with the edges left out. A
        // unit at X 100 with MinX -5 and MaxX 5 is hit at 96 but not at 95.
        const bool inside =
            u.X + s.MinX < px && px < u.X + s.MaxX && u.Y + s.MinY < py && py < u.Y + s.MaxY;
        return inside ? PickAnswer::Hit : PickAnswer::Miss;
    };
    const int32_t hit =
        CyclingScanWith(Instruments.UBound(), HitCycleStart.Instrument, test, [] {});
    if (hit == 0 || !AllowPickOnLayer(Instruments(hit).Layer)) return 0;
    // Set only for an accepted hit, so a miss or a refused layer keeps the caller's value.
    labelFlag = slot;
    return hit;
}
