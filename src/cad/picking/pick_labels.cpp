/*
 * Finds the text label, free text or ruler under the pointer. Each hit test passes CyclingScan a
 * function that judges one table item: it filters by drawing, flag and layer, then compares the
 * point with the item's box or sampled arms. The text tests share PlotTextMeasure, which skips
 * far-away texts through MayReach before it measures the rest on the plot picture. Turned items
 * are tested by turning the point back, so the boxes stay upright. Except for distro labels, a hit
 * must also pass AllowPickOnLayer before it is returned.
 */
#include "cad/picking/pick_labels.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/vberror.h"
#include "base/vbstrings.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickcycle.h"
#include "model/currentstate.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/lineitems.h"
#include "render/worldunits.h"

namespace {

bool Live(int16_t page, int16_t flag) {
    return page == CurrentDrawing && flag == 0;
}

}  // namespace

bool MeasurePlotText(Surface& plot, float points, const std::string& text, float& w, float& h) {
    try {
        // The conversion rewrites its argument in place, so it works on a copy of the paper size.
        float size = points;
        PointsToPictureFontSize(size, static_cast<int32_t>(pick::RoundEven(plot.Height())),
                                static_cast<int32_t>(pick::RoundEven(plot.ScaleHeight())));
        plot.SetFontSize(size);
        w = std::fabs(plot.TextWidth(text));
        h = std::fabs(plot.TextHeight(text));
    } catch (const VbError&) {
        // A size the picture refuses ends as false; w and h mean something only after true.
        return false;
    }
    return true;
}

bool PlotTextMeasure::SetSize(float points) {
    // A failed size is remembered as well, so it is not tried again for every following item. The
    // memory stands for the font size set on the picture, so nothing else may change that size
    // while this object is in use; each scan therefore makes its own.
    if (sized_ && points == points_) return ok_;
    sized_ = true;
    points_ = points;
    float w = 0;
    // The empty text is measured for its height alone, which gives the height of one line.
    ok_ = MeasurePlotText(plot_, points, "", w, lineHeight_);
    return ok_;
}

bool PlotTextMeasure::Measure(float points, const std::string& text, float& w, float& h) {
    if (!SetSize(points)) return false;
    w = std::fabs(plot_.TextWidth(text));
    h = std::fabs(plot_.TextHeight(text));
    return true;
}

bool PlotTextMeasure::MayReach(float points, const std::string& text, float ax, float ay, float px,
                               float py) {
    if (!SetSize(points)) return false;
    const float lines = 1.0f + static_cast<float>(std::count(text.begin(), text.end(), '\n'));
    // With a line height of 2, "ABC" gives (2 x 3 + 2) x 2 x 1 = 16, so a point more than 16 away
    // on either axis is ruled out without measuring. The bound must stay too large rather than too
    // small, since a text dropped here is never tested exactly.
    const float reach = (2.0f * static_cast<float>(text.size()) + 2.0f) * lineHeight_ * lines;
    return std::fabs(px - ax) <= reach && std::fabs(py - ay) <= reach;
}

namespace {

bool InBox(float px, float py, float x1, float y1, float x2, float y2) {
    // Edges count as inside. The smaller coordinates must come first, or nothing can match.
    return x1 <= px && px <= x2 && y1 <= py && py <= y2;
}

// The size of text slot 10 of a library symbol: the label size of grip and distro symbols.
float LabelSlotSize(int32_t symbol) {
    if (!SymbolLibrary.InRange(symbol)) return 0;
    return SymbolLibrary(symbol).Texts(10).FontSize;
}

}  // namespace

int16_t LineLabelTurn(const LineItem& l) {
    if (l.Type == kShapeLine) return LineLabelAngle(l);
    int16_t a = l.Orientation;
    // 200 becomes 20, while 130 and 300 themselves stay as they are.
    if (a > 130 && a < 300) a = static_cast<int16_t>(a - 180);
    return a;
}

namespace {

template <class T, class Symbol>
bool CentredLabelHit(PlotTextMeasure& m, const T& item, Symbol&& symbolOf, float x, float y) {
    // The label position is an offset from the item and is not turned with it.
    const float cx = item.X + item.LabelX, cy = item.Y + item.LabelY;
    const float size = LabelSlotSize(symbolOf());
    if (!m.MayReach(size, item.Label, cx, cy, x, y)) return false;
    float w = 0, h = 0;
    if (!m.Measure(size, item.Label, w, h)) return false;
    // The box covers the middle 0.6 of the text height: with cy = 10 and h = 5 it runs from 8.5 to
    // 11.5.
    return InBox(x, y, cx - w / 2, cy - 0.3f * h, cx + w / 2, cy + 0.3f * h);
}

// One pass of the 80 samples of an arm from (x1, y1) towards (x2, y2).
bool ArmHit(float x1, float y1, float x2, float y2, float x, float y, float half, float& sx,
            float& sy) {
    for (int k = 0; k < 80; ++k) {
        // Samples run from 0/80 to 79/80 of the way, so an arm 160 long is sampled every 2 units
        // from 0 to 158. After a hit, sx and sy keep the sample that matched, which the ruler test
        // uses to pull the point onto the ruler.
        sx = x1 + static_cast<float>(k) / 80 * (x2 - x1);
        sy = y1 + static_cast<float>(k) / 80 * (y2 - y1);
        if (std::fabs(sx - x) <= half && std::fabs(sy - y) <= half) return true;
    }
    return false;
}

}  // namespace

int32_t HitTestLineLabel(Surface& plot, float x, float y) {
    if (!LineItems.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const LineItem& l = LineItems(i);
        // Layer 0 gets no exception here: its line labels are found only while its own Display
        // flag is set, whereas the other tests of this file let layer 0 through.
        if (!Live(l.Page, l.Flag) || !pick::Displayed(l.Layer)) return false;
        const std::string text = LineLabelText(l);
        if (text.empty()) return false;
        if (!m.MayReach(l.FontSize, text, l.LabelX, l.LabelY, x, y)) return false;
        float w = 0, h = 0;
        if (!m.Measure(l.FontSize, text, w, h)) return false;
        float px = x, py = y;
        // Turning the point by the opposite of the label's angle, about the label's anchor, lets
        // the box below stay unturned.
        RotatePoint(static_cast<int16_t>(-LineLabelTurn(l)), l.LabelX, l.LabelY, px, py);
        // The anchor is the middle of the lower edge; the box reaches from there 0.8 of the text
        // height towards smaller y.
        return InBox(px, py, l.LabelX - w / 2, l.LabelY - 0.8f * h, l.LabelX + w / 2, l.LabelY);
    };
    const int32_t hit = CyclingScan(LineItems.UBound(), HitCycleStart.LineLabel, hits);
    return hit && AllowPickOnLayer(LineItems(hit).Layer) ? hit : 0;
}

int32_t HitTestGripLabel(Surface& plot, float x, float y) {
    if (!GripItems.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const GripItem& g = GripItems(i);
        if (!Live(g.Page, g.Flag) || !pick::ShownOrZero(g.Layer)) return false;
        return CentredLabelHit(
            m, g, [&] { return GripSymbolIndex(i); }, x, y);
    };
    const int32_t hit = CyclingScan(GripItems.UBound(), HitCycleStart.GripLabel, hits);
    return hit && AllowPickOnLayer(GripItems(hit).Layer) ? hit : 0;
}

int32_t HitTestDistroLabel(Surface& plot, float x, float y) {
    if (!Distros.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const Distro& d = Distros(i);
        if (!Live(d.Page, d.Flag) || !pick::ShownOrZero(d.Layer)) return false;
        return CentredLabelHit(
            m, d, [&] { return DistroSymbolIndex(i); }, x, y);
    };
    return CyclingScan(Distros.UBound(), HitCycleStart.DistroLabel, hits);
}

int32_t HitTestCableLabel(Surface& plot, float x, float y) {
    if (!Cables.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const Cable& c = Cables(i);
        if (!Live(c.Page, c.Flag) || !pick::ShownOrZero(c.Layer)) return false;
        if (!m.MayReach(c.LabelSize, c.LabelText, c.LabelX, c.LabelY, x, y)) return false;
        float w = 0, h = 0;
        if (!m.Measure(c.LabelSize, c.LabelText, w, h)) return false;
        // The anchor is the middle of the edge with the smaller y; the box covers the full text
        // height from there and is not turned.
        return InBox(x, y, c.LabelX - w / 2, c.LabelY, c.LabelX + w / 2, c.LabelY + h);
    };
    const int32_t hit = CyclingScan(Cables.UBound(), HitCycleStart.CableLabel, hits);
    return hit && AllowPickOnLayer(Cables(hit).Layer) ? hit : 0;
}

int32_t HitTestSymbolText(Surface& plot, float x, float y, int16_t& slot) {
    slot = 0;
    if (!SymbolPlacements.IsCreated() || SymbolPlacements.UBound() == 0) return 0;
    // Drawing 0 is the symbol editor. There only the template placement is a candidate, its layer
    // is not consulted, and slots with a non-zero flag can be found too.
    const bool editor = CurrentDrawing == 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const SymbolPlacement& p = SymbolPlacements(i);
        if (!Live(p.Page, p.Flag)) return false;
        if (editor ? p.Purpose != kSymbolTemplatePurpose : !pick::ShownOrZero(p.Layer))
            return false;
        if (!SymbolLibrary.InRange(p.Type)) return false;
        const SymbolDefinition& s = SymbolLibrary(p.Type);
        float px = x, py = y;
        if (p.Orientation > 0)
            RotatePoint(static_cast<int16_t>(360 - p.Orientation), p.X, p.Y, px, py);
        for (int16_t k = 1; k <= 10; ++k) {
            const SymbolTextSlot& t = p.Texts(k);
            if (t.Flag != 0 && !editor) continue;
            // The font size comes from the library symbol's slot, but the text and its offset from
            // the placement's own. Scale applies to size and offset alike: with Scale 2, a
            // placement at X 100 and an offset of 5 put the centre at 110.
            const float size = p.Scale * s.Texts(k).FontSize;
            const float cx = p.X + p.Scale * t.X, cy = p.Y + p.Scale * t.Y;
            if (!m.MayReach(size, t.String, cx, cy, px, py)) continue;
            float w = 0, h = 0;
            if (!m.Measure(size, t.String, w, h)) continue;
            if (InBox(px, py, cx - w / 2, cy - 0.3f * h, cx + w / 2, cy + 0.3f * h)) {
                // The lowest matching slot wins. slot has a meaning only when the function's
                // result is not 0.
                slot = k;
                return true;
            }
        }
        slot = 0;
        return false;
    };
    const int32_t hit = CyclingScan(SymbolPlacements.UBound(), HitCycleStart.SymbolText, hits);
    return hit && AllowPickOnLayer(SymbolPlacements(hit).Layer) ? hit : 0;
}

int32_t HitTestText(Surface& plot, float x, float y) {
    if (!TextItems.IsCreated()) return 0;
    PlotTextMeasure m(plot);
    const auto hits = [&](int32_t i) {
        const TextItem& t = TextItems(i);
        if (!Live(t.Page, t.Flag) || !pick::ShownOrZero(t.Layer)) return false;
        if (!m.MayReach(t.FontSize, t.TextString, t.X, t.Y, x, y)) return false;
        float w = 0, h = 0;
        if (!m.Measure(t.FontSize, t.TextString, w, h)) return false;
        // The box runs from 0.66 of the text height above t.Y down to t.Y: with Y = 50 and h = 10,
        // from 43.4 to 50. The text turns about the corner (t.X, top), not about its stored
        // position, so the point is turned back about that same corner.
        const float top = t.Y - 0.66f * h;
        float px = x, py = y;
        RotatePoint(static_cast<int16_t>(-t.Rotation), t.X, top, px, py);
        return InBox(px, py, t.X, top, t.X + w, t.Y);
    };
    const int32_t hit = CyclingScan(TextItems.UBound(), HitCycleStart.Text, hits);
    return hit && AllowPickOnLayer(TextItems(hit).Layer) ? hit : 0;
}

int32_t HitTestRuler(float& x, float& y) {
    if (!Rulers.IsCreated()) return 0;
    const float half = PickTolerance() / 2;
    float snapX = x, snapY = y;
    bool onMain = false;
    const auto hits = [&](int32_t i) {
        const Ruler& r = Rulers(i);
        if (!Live(r.Page, r.Flag) || !pick::ShownOrZero(r.Layer)) return false;
        // Length is in feet and is halved because the arm extends equally to both sides of the
        // ruler's centre.
        const float len = static_cast<float>(UnitsPerFoot) * r.Length / 2;
        float x1 = r.X - len, y1 = r.Y, x2 = r.X + len, y2 = r.Y;
        RotatePoint(r.Rotation, r.X, r.Y, x1, y1);
        RotatePoint(r.Rotation, r.X, r.Y, x2, y2);
        float sx = 0, sy = 0;
        if (ArmHit(x1, y1, x2, y2, x, y, half, sx, sy)) {
            onMain = true;
            snapX = sx, snapY = sy;
            return true;
        }
        if (r.Style <= 0) return false;
        // Style 1 has a cross arm on one side only, starting at the centre; higher styles have it
        // on both sides. It is laid out like the main arm and then turned a further 270 degrees to
        // stand square to it.
        x1 = r.Style == 1 ? r.X : r.X - len, y1 = r.Y, x2 = r.X + len, y2 = r.Y;
        const int16_t across = static_cast<int16_t>(r.Rotation + 270);
        RotatePoint(across, r.X, r.Y, x1, y1);
        RotatePoint(across, r.X, r.Y, x2, y2);
        onMain = false;
        return ArmHit(x1, y1, x2, y2, x, y, half, sx, sy);
    };
    const int32_t hit = CyclingScan(Rulers.UBound(), HitCycleStart.Ruler, hits);
    if (hit == 0 || !AllowPickOnLayer(Rulers(hit).Layer)) return 0;
    // Only a hit on the main arm of a ruler at a right angle moves the caller's point, and only
    // across the ruler. For a ruler lying at y = 20 with Rotation 0, a click at (35, 21) becomes
    // (35, 20), keeping its place along the ruler.
    if (onMain) {
        const int16_t r = Rulers(hit).Rotation;
        if (r == 0 || r == 180) y = snapY;
        if (r == 90 || r == 270) x = snapX;
    }
    return hit;
}
