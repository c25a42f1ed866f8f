/*
 * Projects the items of one drawing onto another as a cross section or a front view, written as
 * ordinary line items and symbols. mnuDrawSectionDrawing_Click asks for the target, prepares its
 * sheet and calls GenerateSectionDrawing, which runs a pass each over line items, instruments and
 * lighting positions. The item makers take their input from the drawing tools' globals, so the
 * passes set pen, layer, points and radius before each item, and SavedSettings puts the user's
 * values back at the end. Writer holds the projection: one plan axis becomes the target's x, and
 * height becomes its y.
 */
#include "cad/placing/sectiondrawing.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/create_lines.h"
#include "cad/placing/place_items.h"
#include "cad/placing/placementstate.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "render/aiming.h"
#include "render/elevation/instrumentbeam.h"
#include "render/geometry.h"
#include "render/redrawhooks.h"
#include "render/scales.h"

namespace {

constexpr int16_t kDrawings = 20;
// The largest radius a line item may have; the line tools refuse a larger one.
constexpr float kLargestLineRadius = 5000;
using angles::kPi;

struct Pt {
    float x = 0, y = 0;
};

// The drawing tools' settings the generator borrows, kept to be put back.
struct SavedSettings {
    // The initialisers read the globals, so creating the object is what saves them; it must exist
    // before the first one changes. Restore is not called by a destructor, so a new early return
    // after the save has to call it. A setting added here also needs its line in Restore.
    float anchorX = AnchorX, anchorY = AnchorY, lastX = LastPointX, lastY = LastPointY;
    float radius = ShapeRadius;
    float z1 = ToolZ1, z2 = ToolZ2;
    int16_t drawing = CurrentDrawing, layer = CurrentLayer;
    int16_t purpose = NewLinePurpose, masking = NewMaskingType;
    float trim = DefaultLineTrim, height = DefaultLineHeight;
    int16_t style = NewLineStyle, width = NewLineWidth, fill = NewLineFill;
    uint32_t colour = LineColor;
    float symbolTrim = DefaultSymbolTrim;
    int32_t symbol = CurrentLibrarySymbol;
    int16_t rotation = DefaultSymbolRotation;

    void Restore() const {
        AnchorX = anchorX, AnchorY = anchorY, LastPointX = lastX, LastPointY = lastY;
        ShapeRadius = radius;
        ToolZ1 = z1, ToolZ2 = z2;
        CurrentDrawing = drawing, CurrentLayer = layer;
        NewLinePurpose = purpose, NewMaskingType = masking;
        DefaultLineTrim = trim, DefaultLineHeight = height;
        NewLineStyle = style, NewLineWidth = width, NewLineFill = fill;
        LineColor = colour;
        DefaultSymbolTrim = symbolTrim;
        CurrentLibrarySymbol = symbol;
        DefaultSymbolRotation = rotation;
    }
};

bool Displayed(int16_t layer) {
    // A layer outside the table counts as hidden. LineItemsPass therefore lets layer 0 through
    // before it asks.
    return Layers.InRange(layer) && Layers(layer).Display != 0;
}

float Mult() {
    // Turns feet into world units.
    return static_cast<float>(UnitsPerFoot);
}

std::string Trimmed(const std::string& s) {
    return vb::Trim(s);
}

// The outside diameter of the tube of a hanging position: 1-1/2 in. schedule-40 pipe.
constexpr float kTubeDiameterInches = 1.9f;

// The elevation being written: the projection onto the target and the item makers.
struct Writer {
    int16_t kind;
    // The ruler origins of source and target, which the projection lays on each other. With source
    // origin 100 and target origin 500, plan y 130 lands at x 470 in a cross section, and plan x
    // 130 lands at x 530 in a front view.
    float sMeasX, sMeasY, tMeasX, tMeasY;
    // Circles left out because their radius is too large; GenerateSectionDrawing returns and
    // reports the count.
    int32_t refused = 0;

    bool Cross() const { return kind == kSectionCross; }
    // The target x of a plan point.
    float X(Pt p) const { return Cross() ? tMeasX - (p.y - sMeasY) : tMeasX + (p.x - sMeasX); }
    // The target x of a view coordinate given as a plan y (cross) or x (front).
    float XOf(float planCoordinate) const {
        // The cross section is mirrored: a larger plan y lies further left.
        return Cross() ? tMeasX - (planCoordinate - sMeasY) : tMeasX + (planCoordinate - sMeasX);
    }
    // A greater height gives a smaller y, since y grows downward. With the target origin at 300,
    // height 40 lands at 260.
    float Y(float height) const { return tMeasY - height; }

    void Item(int16_t type, float x1, float y1, float x2, float y2) const {
        // The points travel through the picking globals, and the radius through ShapeRadius, so a
        // caller sets ShapeRadius before it comes here.
        AnchorX = x1, AnchorY = y1, LastPointX = x2, LastPointY = y2;
        AddLineItem(type);
    }
    // A line from plan point a at height ha to plan point b at height hb.
    void Line(Pt a, float ha, Pt b, float hb) const {
        ShapeRadius = 0;
        Item(kShapeLine, X(a), Y(ha), X(b), Y(hb));
    }
    // The same, but a tube seen end-on (a pipe, a truss chord) is written as what it shows,
    // a circle of its outside diameter: a mark at every zoom, where a line of no length shows
    // nothing.
    void Dot(Pt a, float ha, Pt b, float hb) const {
        const float x1 = X(a);
        const float x2 = X(b);
        // An unturned pipe with equal trims meets this test in a cross section, where both ends
        // share one y, but not in a front view, where it shows its length.
        if (x1 == x2 && Y(ha) == Y(hb)) {
            ShapeRadius = kTubeDiameterInches / 2 * Mult() / 12;
            Item(kShapeCircle, x1, Y(ha), 0, 0);
            ShapeRadius = 0;
            return;
        }
        ShapeRadius = 0;
        Item(kShapeLine, x1, Y(ha), x2, Y(hb));
    }
    void Box(float x1, float y1, float x2, float y2) const {
        ShapeRadius = 0;
        Item(kShapeRectangle, x1, y1, x2, y2);
    }
    void Circle(float cx, float cy, float r) {
        // A radius of exactly 5000 still passes. A larger one is counted rather than shrunk, as a
        // smaller circle would show a false size.
        if (r > kLargestLineRadius) {
            ++refused;
            return;
        }
        ShapeRadius = r;
        Item(kShapeCircle, cx, cy, 0, 0);
        ShapeRadius = 0;
    }
};

void Pen(int16_t style, int16_t width, int16_t fill, uint32_t colour) {
    NewLineStyle = style;
    NewLineWidth = width < 1 ? int16_t{1} : width;
    NewLineFill = fill;
    LineColor = colour;
}

// ---- Line items ---------------------------------------------------------------------------

void WriteSectionLine(Writer& w, const LineItem& item) {
    // Trims and heights of line items are used as world units here, unlike the trims of lighting
    // positions, which are in feet and go through Mult. h and h2 are measured up from the trim t.
    const float t = item.TrimHgt, h = item.Height, h2 = item.Height2;
    const Pt p1{item.X1, item.Y1}, p2{item.X2, item.Y2};
    switch (item.Type) {
        case kShapeLine:
            Pen(item.LineStyle, item.Thickness, 1, item.ObjectColor);
            w.Line(p1, t, p2, t);
            // A line with height stands like a wall: base, top edge and two ends. With t 0, h 10
            // and h2 14 the top slopes from 10 to 14. Without height the base alone is enough.
            if (h != 0 || h2 != 0) {
                w.Line(p1, t + h, p2, t + h2);
                w.Line(p1, t, p1, t + h);
                w.Line(p2, t, p2, t + h2);
            }
            break;
        case kShapeRectangle: {
            Pen(item.LineStyle, item.Thickness, item.FillStyle, item.ObjectColor);
            const float cx = (item.X1 + item.X2) / 2, cy = (item.Y1 + item.Y2) / 2;
            // Corners run in order round the rectangle and are turned about its centre. The Y1
            // side (q[0], q[1]) rises by h2 and the Y2 side (q[2], q[3]) by h, so differing
            // heights give a sloping top. The twelve lines below are the edges of that solid.
            Pt q[4] = {
                {item.X1, item.Y1}, {item.X2, item.Y1}, {item.X2, item.Y2}, {item.X1, item.Y2}};
            for (Pt& p : q) RotatePoint(item.Orientation, cx, cy, p.x, p.y);
            w.Line(q[0], t, q[0], t + h2);
            w.Line(q[1], t, q[1], t + h2);
            w.Line(q[3], t, q[3], t + h);
            w.Line(q[2], t, q[2], t + h);
            w.Line(q[0], t, q[1], t);
            w.Line(q[0], t + h2, q[1], t + h2);
            w.Line(q[1], t, q[2], t);
            w.Line(q[1], t + h2, q[2], t + h);
            w.Line(q[3], t, q[2], t);
            w.Line(q[3], t + h, q[2], t + h);
            w.Line(q[3], t, q[0], t);
            w.Line(q[3], t + h, q[0], t + h2);
            break;
        }
        case kShapeCircle: {
            Pen(item.LineStyle, item.Thickness, item.FillStyle, item.ObjectColor);
            const float cx = w.X(p1);
            // A non-zero Shape is written as a full circle about the trim height. Otherwise the
            // item is an upright cylinder, whose side view is a box.
            if (item.Shape != 0)
                w.Circle(cx, w.Y(t), item.Radius);
            else
                w.Box(cx - item.Radius, w.Y(t), cx + item.Radius2, w.Y(t + h));
            break;
        }
        case kShapeEllipse: {
            Pen(item.LineStyle, item.Thickness, item.FillStyle, item.ObjectColor);
            const float r = item.Radius, a = item.Aspect;
            // half is the half-width along the axis this view shows; Radius is the longer
            // half-axis and Aspect the ratio of y to x. With r 10 and a 0.5 the cross section gets
            // 5 and the front view 10; with a 2 they get 10 and 5.
            float half = r;
            if (w.Cross())
                half = a > 1 ? r : r * a;
            else
                half = a < 1 ? r : (a != 0 ? r / a : r);
            const float cx = w.X(p1);
            w.Box(cx - half, w.Y(t), cx + half, w.Y(t + h));
            break;
        }
        case kShapeArc:
            Pen(item.LineStyle, item.Thickness, 1, item.ObjectColor);
            // The arc is reduced to its two end points, so its bulge beyond them is not shown.
            if (h != 0)
                w.Box(w.X(p1), w.Y(t), w.X(p2), w.Y(t + h));
            else
                w.Line(p1, t, p2, t);
            break;
        case kShapePolyline: {
            Pen(item.LineStyle, item.Thickness, item.FillStyle, item.ObjectColor);
            const VbArray<PolylinePoint> bounds = GetPolylineBounds(item.lineID);
            // The two bounds are opposite corners of the outline, and just the coordinate this
            // view needs is projected.
            const float m1 = w.XOf(w.Cross() ? bounds(0).Y : bounds(0).X);
            const float m2 = w.XOf(w.Cross() ? bounds(1).Y : bounds(1).X);
            if (h == 0) {
                ShapeRadius = 0;
                w.Item(kShapeLine, m1, w.Y(t), m2, w.Y(t));
                break;
            }
            w.Box(m1, w.Y(t), m2, w.Y(t + h));
            const VbArray<PolylinePoint> points = GetLinePolyPoints(item.lineID);
            // Each corner of the outline adds an upright line inside the box, where an edge of the
            // raised shape would be seen.
            for (int32_t k = 1; points.IsCreated() && k <= points.UBound(); ++k) {
                const Pt p{points(k).X, points(k).Y};
                w.Line(p, t, p, t + h);
            }
            break;
        }
        default:
            break;
    }
}

void LineItemsPass(Writer& w, int16_t source) {
    if (!LineItems.IsCreated()) return;
    // The end is fixed before the loop because this pass appends to the table it walks. The new
    // items lie on the target and would be visited for nothing.
    const int32_t last = LineItems.UBound();
    for (int32_t i = 1; i <= last; ++i) {
        ResumeNextStep([&] {
            // Copied, not referenced: writing the projection appends to LineItems, which may move
            // the records. The returns below leave only this lambda, so they skip one item and the
            // loop goes on.
            const LineItem item = LineItems(i);
            if (item.Page != source || item.Flag != 0) return;
            if (item.Layer != 0 && !Displayed(item.Layer)) return;
            // Props and the purposes from kLinePurposeWall upward are projected; the rest have no
            // place in an elevation.
            if (item.Purpose != kLinePurposeProp && item.Purpose < kLinePurposeWall) return;
            CurrentLayer = item.Layer;
            WriteSectionLine(w, item);
        });
    }
}

// ---- Instruments --------------------------------------------------------------------------

}  // namespace

int16_t FrontViewTurn(float dx, float dy) {
    ClampSmall(dx);  // dy is taken as it is: a unit level with its focus point turns by 90
    const double deg = 180 / kPi;
    // Degrees run from 0 for a focus point below the unit to 90 on the right and -90 on the left.
    // For dx 10 the turn is 45 at dy -10 and 135 at dy 10; for dx -10 it is -45 and -135. Each
    // quadrant has its own formula because the arctangent of a quotient cannot tell opposite
    // quadrants apart.
    double turn = 0;
    if (dx < 0 && dy > 0)
        turn = std::fabs(std::atan(double(dx) / dy) * deg) - 180;
    else if (dx > 0 && dy == 0)
        turn = 90;
    else if (dx < 0 && dy < 0)
        turn = std::fabs(std::atan(double(dy) / dx) * deg) - 90;
    else if (dx > 0 && dy < 0)
        turn = std::fabs(std::atan(double(dx) / dy) * deg);
    else if (dx < 0 && dy == 0)
        turn = -90;
    else if (dx > 0 && dy > 0)
        turn = std::fabs(std::atan(double(dy) / dx) * deg) + 90;
    return static_cast<int16_t>(vb::CInt(turn));
}

namespace {

// The first symbol whose trimmed name matches wins, and the case of letters counts. 0 means that
// none was found.
int32_t SymbolNamed(const std::string& graphic) {
    const std::string wanted = Trimmed(graphic);
    if (!SymbolLibrary.IsCreated()) return 0;
    for (int32_t s = SymbolLibrary.LBound(); s <= SymbolLibrary.UBound(); ++s)
        if (Trimmed(SymbolLibrary(s).Name) == wanted) return s;
    return 0;
}

void WriteSectionInstrument(Writer& w, int32_t i) {
    const Instrument& unit = Instruments(i);
    CurrentLayer = unit.Layer;
    const float z = BeamSourceHeight(i);
    // The height already goes into the symbol's y, so the placement gets no trim of its own.
    DefaultSymbolTrim = 0;
    const FixtureType& type = FixtureTypes(unit.Type.ToLong());
    CurrentLibrarySymbol = SymbolNamed(type.Graphic);
    Pt p{unit.X, unit.Y};
    if (unit.HolderNumber > 0 && LightingPositions.InRange(unit.HolderNumber)) {
        const LightingPosition& holder = LightingPositions(unit.HolderNumber);
        // Units on a boom or ladder are moved to the point where WritePosition draws that holder,
        // so they sit on its upright line instead of at their places in the plan.
        if (holder.Type == kRigBoom) p = {holder.SymbolX, holder.SymbolY};
        if (holder.Type == kRigLadder) p = {holder.X, holder.Y};
    }
    // Distances of the unit and its focus point from the source origin along the axis this view
    // shows. The mirroring of the cross section comes later, when x is formed.
    const float u0 = w.Cross() ? p.y - w.sMeasY : p.x - w.sMeasX;
    const float uf = w.Cross() ? unit.FocusY - w.sMeasY : unit.FocusX - w.sMeasX;
    const float zf = unit.FocusZ * Mult();
    // The cross section turns the symbol by the aim angle plus a half turn; the front view by
    // its own quadrant rule alone, a unit straight above its focus point near 0. A moving
    // fixture is not tilted in either view (the cross section's aim angle is 0 for it).
    if (w.Cross())
        DefaultSymbolRotation = static_cast<int16_t>(GetAimAngle(1, i, u0, z, uf, zf) + 180);
    else
        DefaultSymbolRotation = IsMovingFixture(type) ? int16_t{0} : FrontViewTurn(uf - u0, zf - z);
    const float x = w.Cross() ? w.tMeasX - u0 : w.tMeasX + u0;
    AddSymbolItem(x, w.Y(z));
    // The symbol just added is taken to be the last record.
    SymbolPlacement& placed = SymbolPlacements(SymbolPlacements.UBound());
    placed.ObjectColor = unit.ObjectColor;
    placed.ObjectColorBy = unit.ObjectColorBy;
    // The flag keeps the library symbol's texts out of the elevation.
    for (int k = 1; k <= kPlacementTexts; ++k) placed.Texts(k).Flag = -1;
}

void InstrumentsPass(Writer& w, int16_t source) {
    if (!Instruments.IsCreated()) return;
    const int32_t last = Instruments.UBound();
    for (int32_t i = 1; i <= last; ++i) {
        ResumeNextStep([&] {
            const Instrument& unit = Instruments(i);
            if (unit.Page != source || !Displayed(unit.Layer) || unit.Flag != 0) return;
            // A unit is drawn when its beam is on or when it is marked for this view; either is
            // enough.
            const int16_t marked = w.Cross() ? unit.ViewXSection : unit.ViewFront;
            if (unit.BeamOn != -1 && marked == 0) return;
            WriteSectionInstrument(w, i);
        });
    }
}

// ---- Lighting positions -------------------------------------------------------------------

// The angles of an arc brought once into 0..360 and rounded to whole degrees.
int32_t ArcAngle(float a) {
    // -90 becomes 270 and 400 becomes 40. Exactly 360 is kept, so a full circle from 0 to 360 does
    // not shrink to nothing.
    if (a > 360) a -= 360;
    if (a < 0) a += 360;
    return vb::CInt(a);
}

struct ArcExtent {
    float minX = 0, maxX = 0, minY = 0, maxY = 0;
};

// The extent of the arc of radius r about c from a1 up to a2 whole degrees (passing 360).
ArcExtent SampleArc(Pt c, float r, int32_t a1, int32_t a2) {
    // An arc from 350 to 10 is walked as 350 to 370. The second loop condition limits the walk to
    // one turn whatever angles come in.
    if (a2 < a1) a2 += 360;
    ArcExtent e;
    for (int32_t a = a1; a <= a2 && a - a1 <= 360; ++a) {
        // Angle 0 points up the drawing from the centre and 180 points down. Whole-degree steps
        // include 0, 90, 180 and 270, where the extremes of an arc that passes them lie.
        const auto x = static_cast<float>(c.x - r * std::sin(a * kPi / 180));
        const auto y = static_cast<float>(c.y - r * std::cos(a * kPi / 180));
        if (a == a1) {
            e = {x, x, y, y};
            continue;
        }
        e.minX = std::min(e.minX, x), e.maxX = std::max(e.maxX, x);
        e.minY = std::min(e.minY, y), e.maxY = std::max(e.maxY, y);
    }
    return e;
}

Pt Turned(int16_t angle, const LightingPosition& pos, Pt p) {
    RotatePoint(angle, pos.X, pos.Y, p.x, p.y);
    return p;
}

void WritePipe(const Writer& w, const LightingPosition& pos) {
    // A rolled pipe stands upright, so its orientation in the plan has no meaning here.
    const int16_t o = pos.Roll > 0 ? int16_t{0} : pos.Orientation;
    float tl = pos.TrimL * Mult();
    const float tr = pos.TrimR * Mult();
    const float half = pos.Length * Mult() / 2;
    Pt a{pos.X - half, pos.Y}, b{pos.X + half, pos.Y};
    if (pos.Radius > 0) {
        const float r = pos.Radius * Mult();
        // The centre lies one radius above the position, so angle 180 of the arc passes through
        // the position itself.
        const Pt c = Turned(o, pos, {pos.X, pos.Y - r});
        const ArcExtent e =
            SampleArc(c, r, ArcAngle(pos.AngleStart - o), ArcAngle(pos.AngleEnd - o));
        // These are corners of the extent, not points on the arc. That is enough, because each
        // view reads just one of the two coordinates.
        a = {e.maxX, e.maxY};
        b = {e.minX, e.minY};
    } else if (o > 0) {
        a = Turned(o, pos, a);
        b = Turned(o, pos, b);
    } else if (pos.Roll > 0) {
        // Both ends share one plan point, and the left trim is raised by the length. A 10 ft pipe
        // with trims of 0 becomes an upright line from 10 ft down to 0.
        a = b = {pos.X, pos.Y};
        tl += pos.Length * Mult();
    }
    w.Dot(a, tl, b, tr);
}

void WriteTruss(const Writer& w, const LightingPosition& pos) {
    const int16_t n = pos.Sections == 0 ? int16_t{1} : pos.Sections;
    const float length = n * pos.Length * Mult();
    // A triangular truss seen end-on is 0.856 of its height deep.
    const float d = pos.NumberPipes == 3 ? pos.Height * 0.856f : pos.Height;
    const float s = pos.Spaceing;
    const int16_t o = pos.Orientation;
    const float tl = pos.TrimL * Mult(), tr = pos.TrimR * Mult();
    // bl and br are the heights of the lower chords at the two ends.
    float bl = tl - d, br = tr - d;
    if (pos.Radius > 0) {
        const float ri = pos.Radius * Mult(), ro = ri + s;
        // The stored angles cover one section. Three sections stored as 165 to 195 give a sweep of
        // 90, hence 135 to 225, and the sweep stops at a full circle.
        const float sweep = std::min(360.0f, n * (pos.AngleEnd - pos.AngleStart));
        const int32_t a1 = ArcAngle(180 - sweep / 2 - o), a2 = ArcAngle(180 + sweep / 2 - o);
        const Pt c = Turned(o, pos, {pos.X, pos.Y - ri});
        const ArcExtent in = SampleArc(c, ri, a1, a2), out = SampleArc(c, ro, a1, a2);
        // A point named by one coordinate: the other does not matter to the view.
        const auto byY = [&](float y) { return Pt{pos.X, y}; };
        const auto byX = [&](float x) { return Pt{x, pos.Y}; };
        // The cross section draws the extent of the outer chords only, while the front view draws
        // the inner chords as well.
        if (w.Cross()) {
            w.Dot(byY(out.maxY), tl, byY(out.minY), tr);
            w.Dot(byY(out.maxY), bl, byY(out.minY), br);
            w.Dot(byY(out.maxY), tl, byY(out.maxY), bl);
            w.Dot(byY(out.minY), tr, byY(out.minY), br);
        } else {
            w.Dot(byX(in.maxX), tl, byX(in.minX), tr);
            w.Dot(byX(out.maxX), tl, byX(out.minX), tr);
            w.Dot(byX(in.maxX), bl, byX(in.minX), br);
            w.Dot(byX(out.maxX), bl, byX(out.minX), br);
            w.Dot(byX(out.maxX), tl, byX(out.maxX), bl);
            w.Dot(byX(out.minX), tr, byX(out.minX), br);
        }
        return;
    }
    float half = length / 2;
    // A rolled truss stands on end: its depth becomes its width in the plan, and bl and br become
    // the upper ends, one full length above the trims.
    if (pos.Roll != 0) {
        half = d / 2;
        bl = tl + length;
        br = tr + length;
    }
    // A and B lie on one long side, C and D on the other, with C opposite A. Both diagonals cross
    // at the centre, so m1 and m2 name the same point, where the single top chord of a triangular
    // truss is seen.
    const Pt A = Turned(o, pos, {pos.X - half, pos.Y - s / 2});
    const Pt B = Turned(o, pos, {pos.X + half, pos.Y - s / 2});
    const Pt C = Turned(o, pos, {pos.X + half, pos.Y + s / 2});
    const Pt D = Turned(o, pos, {pos.X - half, pos.Y + s / 2});
    const Pt m1{(A.x + C.x) / 2, (A.y + C.y) / 2}, m2{(B.x + D.x) / 2, (B.y + D.y) / 2};
    // Seen along its length, a triangular truss is written as a triangle: a top chord at the
    // centre, two lower chords and the three sides between them.
    const bool endOn = pos.NumberPipes == 3 && (w.Cross() ? (pos.Roll == 0 && (o == 0 || o == 180))
                                                          : (o == 90 || o == 270));
    if (endOn) {
        w.Dot(m1, tl, m2, tr);
        w.Dot(A, bl, B, br);
        w.Dot(C, bl, D, br);
        w.Dot(m1, tl, C, bl);
        w.Dot(m1, tl, A, bl);
        w.Dot(A, bl, C, br);
        return;
    }
    // Four chords come first, then the lines that close the outline. In a cross section of a level
    // truss at orientation 0 the chords shrink to dots at the corners, and the closing lines form
    // the frame between them.
    w.Dot(A, tl, B, tr);
    w.Dot(C, tl, D, tr);
    w.Dot(A, bl, B, br);
    w.Dot(C, bl, D, br);
    w.Dot(A, tl, C, tr);
    w.Dot(C, tl, C, bl);
    w.Dot(A, bl, C, br);
    if (w.Cross()) {
        w.Dot(A, tr, A, br);
        if (pos.NumberPipes == 3 && pos.Roll != 0) w.Dot(m1, tl, m1, br);
    } else {
        w.Dot(A, bl, A, br);
        w.Dot(B, tl, B, bl);
        w.Dot(D, tr, D, br);
    }
}

void WritePosition(Writer& w, const LightingPosition& pos) {
    CurrentLayer = pos.Layer;
    // Heights are already turned into y, so the new line items carry no purpose, trim or height of
    // their own.
    NewLinePurpose = 0;
    DefaultLineTrim = 0;
    DefaultLineHeight = 0;
    Pen(0, 3, 1, pos.ObjectColor);
    const float tl = pos.TrimL * Mult();
    switch (pos.Type) {
        case kRigPipe:
        case kRigPipePreRigged:
            WritePipe(w, pos);
            break;
        case kRigTruss:
        case kRigTrussPreRigged:
            // Trusses, ladders and booms take their own thickness in place of the width 3 that
            // pipes keep.
            NewLineWidth = pos.Thickness < 1 ? int16_t{1} : pos.Thickness;
            WriteTruss(w, pos);
            break;
        case kRigLadder: {
            NewLineWidth = pos.Thickness < 1 ? int16_t{1} : pos.Thickness;
            const Pt p{pos.X, pos.Y};
            // Five pipes have four gaps between them, so the ladder hangs four spacings below its
            // trim.
            w.Dot(p, tl, p, tl - (pos.NumberPipes - 1) * pos.Spaceing);
            // A ring marks the ladder's hanging point.
            w.Circle(w.X(p), w.Y(tl), 3);
            break;
        }
        case kRigBoom: {
            NewLineWidth = pos.Thickness < 1 ? int16_t{1} : pos.Thickness;
            const Pt p{pos.SymbolX, pos.SymbolY};
            // A boom rises from its trim, and its height is in feet, unlike the height of a truss.
            w.Dot(p, tl, p, tl + pos.Height * Mult());
            break;
        }
        default:
            break;
    }
}

void PositionsPass(Writer& w, int16_t source) {
    if (!LightingPositions.IsCreated()) return;
    const int32_t last = LightingPositions.UBound();
    for (int32_t i = 1; i <= last; ++i) {
        ResumeNextStep([&] {
            const LightingPosition pos = LightingPositions(i);
            if (pos.Page != source || pos.Flag != 0 || !Displayed(pos.Layer)) return;
            WritePosition(w, pos);
        });
    }
}

}  // namespace

int32_t GenerateSectionDrawing(int16_t viewKind, int16_t source, int16_t target) {
    // -1 means the arguments were refused, and it is returned before anything changes. From the
    // save onward the result is the number of items left out, 0 when all were written.
    if (viewKind != kSectionCross && viewKind != kSectionFront) return -1;
    if (source < 1 || source > kDrawings || target < 1 || target > kDrawings) return -1;
    if (source == target) return -1;  // a drawing never takes its own elevation
    if (!DrawingSheets.InRange(source) || !DrawingSheets.InRange(target)) return -1;
    const SavedSettings saved;
    float width = 0, height = 0;
    ResumeNextStep([&] { GetPrintableExtent(target, width, height); });
    const DrawingSheet& from = DrawingSheets(source);
    const DrawingSheet& to = DrawingSheets(target);
    Writer w{viewKind, from.MeasX, from.MeasY, to.MeasX, to.MeasY};
    // New items go to the current drawing, so the target has to be current while the passes run.
    CurrentDrawing = target;
    NewLinePurpose = 0;
    NewMaskingType = 0;
    DefaultLineTrim = 0;
    DefaultLineHeight = 0;
    ToolZ1 = ToolZ2 = 0;
    CurrentLayer = 1;
    Pen(0, 1, 7, 0);
    ResumeNextStep([&] {
        const float centre = DrawingSheets(target).PageCenterX;
        // A ground strip 4 units deep lies just below height 0, across nine tenths of the
        // printable width. With a width of 1000 it reaches 450 to each side of the page centre.
        w.Box(centre - 0.45f * width, w.tMeasY, centre + 0.45f * width, w.tMeasY + 4);
    });
    LineItemsPass(w, source);
    InstrumentsPass(w, source);
    PositionsPass(w, source);
    // Put back before the message opens, so the user's own drawing is current again by then.
    saved.Restore();
    DesignModified = -1;
    if (w.refused > 0)
        MsgBox(std::to_string(w.refused) +
                   " item(s) could not be drawn: a line item's radius may not be larger than " +
                   "5000.",
               vbOKOnly | vbExclamation, "Auto Draw Section Drawing");
    return w.refused;
}

bool DrawingHoldsItems(int16_t drawing) {
    const auto holds = [drawing](const auto& table) {
        // Only records with Flag 0 count, so a drawing whose items are all flagged is treated as
        // empty.
        for (int32_t i = 1; table.IsCreated() && i <= table.UBound(); ++i)
            if (table(i).Flag == 0 && table(i).Page == drawing) return true;
        return false;
    };
    return holds(LineItems) || holds(Instruments) || holds(LightingPositions) || holds(TextItems) ||
           holds(SymbolPlacements) || holds(Rulers) || holds(Cables) || holds(Distros) ||
           holds(GripItems);
}

bool mnuDrawSectionDrawing_Click(int16_t index) {
    // Nothing is changed until the last question is answered: each return of false above the
    // sheet's setup leaves the design as it was.
    if (DesignEditRefused()) return false;
    const bool front = index == 1;
    const std::string what = front ? "Front View Drawing" : "Cross Section Drawing";
    const std::string answer = InputBox("Must be a number from 1 to " + std::to_string(kDrawings) +
                                            NewLineText + "Enter the Drawing Number to place the " +
                                            what + " of the currently displayed page.",
                                        "Auto Draw Section Drawing", "2");
    // A cancelled input box gives an empty text and ends here.
    if (vb::Trim(answer).empty()) return false;
    // Val reads a leading number and gives 0 for text without one, which the range test turns
    // away. A fraction is cut off afterwards, so 2.7 means drawing 2.
    const double number = vb::Val(answer);
    if (number < 1 || number > kDrawings) return false;
    const auto target = static_cast<int16_t>(number);
    // The drawing shown is the source: it never takes its own elevation.
    if (target == CurrentDrawing) {
        MsgBox("Drawing " + std::to_string(target) +
                   " is the drawing shown. Choose another drawing to place the " + what + " on.",
               vbOKOnly | vbExclamation, "Auto Draw Section Drawing");
        return false;
    }
    // A drawing that already holds items is changed only when the user says so.
    if (DrawingHoldsItems(target) &&
        MsgBox("Drawing " + std::to_string(target) +
                   (DrawingSheets(target).Name.empty() ? std::string()
                                                       : " (" + DrawingSheets(target).Name + ")") +
                   " already holds items. Place the " + what +
                   " on it anyway? Its name, page size and scale will be replaced.",
               vbYesNo | vbQuestion, "Auto Draw Section Drawing") != vbYes)
        return false;
    const VbMsgBoxResult place = MsgBox(
        "Selecting No will use the current Ruler Origin position to place the drawing onto the "
        "page." +
            NewLineText +
            "Do you want Darvello to automatically place the drawing onto "
            "the page?",
        vbYesNoCancel | vbQuestion, "Auto Position Section Drawing");
    if (place == vbCancel) return false;
    const int16_t source = CurrentDrawing;
    const DrawingSheet from = DrawingSheets(source);
    DrawingSheet& to = DrawingSheets(target);
    // Page size and scale are set before the printable extent is asked for, since that extent is
    // the target's.
    to.PageSize = from.PageSize;
    to.PageScale = from.PageScale;
    to.Name = front ? "Front View" : "Cross Section";
    to.ZoomLevel = 2;
    to.ZoomScale = 0.5f;
    to.ZoomCenterX = to.PageCenterX;
    to.ZoomCenterY = to.PageCenterY;
    // The count only grows, to take in a target beyond the present last drawing.
    if (DrawingCountValue() < target) DrawingCount = std::to_string(target);
    if (place == vbYes) {
        float width = 0, height = 0;
        GetPrintableExtent(target, width, height);
        DrawingSheet& placed = DrawingSheets(target);
        // The front view keeps the source's origin x. For the cross section, the source's page
        // centre lands on the target's: with centre y 200, origin y 150 and target centre x 300
        // the origin becomes 350, and plan y 200 projects to 350 - 50 = 300.
        placed.MeasX = front ? from.MeasX : from.PageCenterY - from.MeasY + placed.PageCenterX;
        // Height 0 goes a quarter of the printable height below the page centre, which leaves more
        // room above it for the rig. With a No answer the target keeps the origin it has.
        placed.MeasY = placed.PageCenterY + height / 4;
    }
    GenerateSectionDrawing(front ? kSectionFront : kSectionCross, source, target);
    return true;
}
