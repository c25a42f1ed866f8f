#include "symbolkit.h"

#include <algorithm>
#include <cmath>
#include <iterator>
#include <numbers>
#include <stdexcept>

#include "model/plot_tables.h"

namespace starter {

Pen Outline() {
    return Pen{0, 0, 2, 0, true};
}
Pen Detail() {
    return Pen{0, 0, 1, 0, false};
}
Pen Dashed() {
    return Pen{0, 0, 1, 1, false};
}
Pen Accessory(int16_t attr) {
    return Pen{attr, 6, 1, 0, false};
}

SymbolBuilder::SymbolBuilder(std::string name, std::string lib, std::string description) {
    sym_.Name = std::move(name);
    sym_.Lib = std::move(lib);
    sym_.Manuf = "Generic";
    sym_.Description = std::move(description);
    for (int t = 1; t <= kSymbolTextSlots; ++t) {
        sym_.Texts(t).FontStyle = "Arial";
        sym_.Texts(t).FontSize = 8.0f;
        sym_.Texts(t).Flag = -1;
    }
}

SymbolPrimitive& SymbolBuilder::Next(int16_t type, const Pen& pen) {
    if (count_ >= kSymbolPrimitiveSlots)
        throw std::length_error("symbol " + sym_.Name + " holds more than 300 primitives");
    SymbolPrimitive& p = sym_.Lines(++count_);
    p.Type = type;
    p.Flag = -1;
    p.DrawID = static_cast<int16_t>(count_);
    p.lineID = "0";
    p.Attr = pen.attr;
    p.Layer = pen.layer;
    p.Simplified = pen.simplified ? 1 : 0;
    p.Thickness = pen.thickness;
    p.LineStyle = pen.lineStyle;
    p.FillPat = 1;  // transparent: outlines only
    return p;
}

void SymbolBuilder::Extend(float x, float y) {
    if (!any_) {
        sym_.MinX = sym_.MaxX = x;
        sym_.MinY = sym_.MaxY = y;
        any_ = true;
        return;
    }
    sym_.MinX = std::min(sym_.MinX, x);
    sym_.MaxX = std::max(sym_.MaxX, x);
    sym_.MinY = std::min(sym_.MinY, y);
    sym_.MaxY = std::max(sym_.MaxY, y);
}

SymbolBuilder& SymbolBuilder::Line(Pt a, Pt b, const Pen& pen) {
    SymbolPrimitive& p = Next(kSymbolLine, pen);
    p.StartX = a.x;
    p.StartY = a.y;
    p.EndX = b.x;
    p.EndY = b.y;
    Extend(a.x, a.y);
    Extend(b.x, b.y);
    return *this;
}

SymbolBuilder& SymbolBuilder::Rect(Pt a, Pt b, const Pen& pen) {
    SymbolPrimitive& p = Next(kSymbolRectangle, pen);
    p.StartX = a.x;
    p.StartY = a.y;
    p.EndX = b.x;
    p.EndY = b.y;
    Extend(a.x, a.y);
    Extend(b.x, b.y);
    return *this;
}

SymbolBuilder& SymbolBuilder::Circle(Pt c, float r, const Pen& pen) {
    SymbolPrimitive& p = Next(kSymbolCircle, pen);
    p.StartX = c.x;
    p.StartY = c.y;
    p.EndX = c.x;
    p.EndY = c.y;
    p.Radius = r;
    Extend(c.x - r, c.y - r);
    Extend(c.x + r, c.y + r);
    return *this;
}

SymbolBuilder& SymbolBuilder::Ellipse(Pt c, float r, float aspect, const Pen& pen) {
    SymbolPrimitive& p = Next(kSymbolEllipse, pen);
    p.StartX = c.x;
    p.StartY = c.y;
    p.EndX = c.x;
    p.EndY = c.y;
    p.Radius = r;
    p.Aspect = aspect;
    Extend(c.x - r, c.y - r * aspect);
    Extend(c.x + r, c.y + r * aspect);
    return *this;
}

SymbolBuilder& SymbolBuilder::Poly(const std::vector<Pt>& points, bool closed, const Pen& pen) {
    static int serial = 0;
    SymbolPrimitive& p = Next(kSymbolPolyline, pen);
    p.lineID = "STARTER-" + std::to_string(++serial);
    p.Closed = closed ? 1 : 0;
    p.StartX = points.front().x;
    p.StartY = points.front().y;
    p.EndX = points.back().x;
    p.EndY = points.back().y;
    int32_t idx = 0;
    for (const Pt& pt : points) {
        PolylinePoint v;
        v.lineID = p.lineID;
        v.idx = ++idx;
        v.X = pt.x;
        v.Y = pt.y;
        SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = v;
        Extend(pt.x, pt.y);
    }
    return *this;
}

SymbolBuilder& SymbolBuilder::ArcPoly(Pt c, float rx, float ry, float a0, float a1, int steps,
                                      const Pen& pen) {
    std::vector<Pt> pts;
    for (int i = 0; i <= steps; ++i) {
        const double a = (a0 + (a1 - a0) * i / steps) * std::numbers::pi / 180.0;
        pts.push_back({c.x + rx * static_cast<float>(std::cos(a)),
                       c.y + ry * static_cast<float>(std::sin(a))});
    }
    return Poly(pts, false, pen);
}

namespace {

// The height of one line of a label of `points` in symbol inches at 1:50, the smallest scale
// plots are commonly drawn at, with a fifth to spare: labels spaced by it do not touch there
// (and stand further apart at larger scales).
float LabelHeight(float points) {
    return points * (12.0f / 0.24f) / 72.0f * 1.2f;
}
constexpr float kLabelGap = 1.0f;

}  // namespace

SymbolBuilder& SymbolBuilder::InstrumentLabels(float front, float rear, float halfWidth,
                                               LabelLayout layout) {
    const float mid = (front + rear) / 2.0f;
    const float h7 = LabelHeight(7.0f), h8 = LabelHeight(8.0f), h10 = LabelHeight(10.0f);
    // The rows ahead and behind clear every accessory drawn so far and the unit number.
    const float ahead = std::min({front, sym_.MinY, mid - h7 / 2.0f});
    const float behind = std::max({rear, sym_.MaxY, mid + h7 / 2.0f});
    const float colour = ahead - kLabelGap - h8 / 2.0f;
    const float purpose = colour - h8 - kLabelGap;
    const float channel = behind + kLabelGap + h10 / 2.0f;
    const float dimmer = channel + h10 / 2.0f + kLabelGap + h8 / 2.0f;
    struct Place {
        const char* caption;
        float x, y, size;
    };
    Place places[kSymbolTextSlots];
    if (layout == LabelLayout::Sides) {
        // Unit number in the body, colour, purpose and lamp ahead of the lens, channel and
        // dimmer behind the instrument, the wattage and field angle to the left and the circuit
        // and user label to the right. A lamp name may be long: it has a row of its own.
        const float side = halfWidth + 7.0f;
        const float step = (h7 + kLabelGap) / 2.0f;
        const Place sides[kSymbolTextSlots] = {
            {"UNIT", 0.0f, mid, 7.0f},
            {"COLOR", 0.0f, colour, 8.0f},
            {"CHANNEL", 0.0f, channel, 10.0f},
            {"DIMMER", 0.0f, dimmer, 8.0f},
            {"CIRCUIT", side, mid + (h8 + kLabelGap) / 2.0f, 8.0f},
            {"FOCUS", 0.0f, purpose, 8.0f},
            {"WATT", -side, mid - step, 7.0f},
            {"LAMP", 0.0f, purpose - h8 / 2.0f - kLabelGap - h7 / 2.0f, 7.0f},
            {"ANGLE", -side, mid + step, 7.0f},
            {"", side, mid - (h7 + kLabelGap) / 2.0f, 7.0f},
        };
        std::copy(std::begin(sides), std::end(sides), places);
    } else {
        // A long, shallow body whose labels list a value per cell: those labels and the lamp
        // run in rows along it, colour, purpose and lamp ahead, channel, dimmer and circuit
        // behind; the wattage and field angle stand at the left end, the user label at the
        // right end.
        const float end = halfWidth + 10.0f;
        const float half = (h7 + kLabelGap) / 2.0f;
        const Place rows[kSymbolTextSlots] = {
            {"UNIT", 0.0f, mid, 7.0f},
            {"COLOR", 0.0f, colour, 8.0f},
            {"CHANNEL", 0.0f, channel, 10.0f},
            {"DIMMER", 0.0f, dimmer, 8.0f},
            {"CIRCUIT", 0.0f, dimmer + h8 + kLabelGap, 8.0f},
            {"FOCUS", 0.0f, purpose, 8.0f},
            {"WATT", -end, mid - half, 7.0f},
            {"LAMP", 0.0f, purpose - h8 / 2.0f - kLabelGap - h7 / 2.0f, 7.0f},
            {"ANGLE", -end, mid + half, 7.0f},
            {"", end, mid, 7.0f},
        };
        std::copy(std::begin(rows), std::end(rows), places);
    }
    for (int t = 1; t <= kSymbolTextSlots; ++t) {
        SymbolTextSlot& ts = sym_.Texts(t);
        ts.Flag = 0;
        ts.String = places[t - 1].caption;
        ts.X = places[t - 1].x;
        ts.Y = places[t - 1].y;
        ts.FontSize = places[t - 1].size;
        ts.FontBold = t == 3 ? 1 : 0;
    }
    return *this;
}

SymbolBuilder& SymbolBuilder::PlacementTexts(float below) {
    for (int t = 1; t <= kSymbolTextSlots; ++t) {
        SymbolTextSlot& ts = sym_.Texts(t);
        ts.Flag = 0;
        ts.String.clear();
        ts.X = 0.0f;
        ts.Y = t == 1 ? 0.0f : below + 3.5f * static_cast<float>(t - 2);
    }
    return *this;
}

SymbolDefinition SymbolBuilder::Build() const {
    return sym_;
}

}  // namespace starter
