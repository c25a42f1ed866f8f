/*
 * Draws a symbol's primitive slots and then its text slots, wrapping the drawing in steps that may
 * fail without stopping the rest. DrawGraphicSymbolPreview fits the window, lays the builder's
 * grid, sets each slot's colour and pen and passes the slot to Preview, which maps symbol
 * coordinates to the picture and remembers whether a step failed. The fit has to come first,
 * because the grid and the text sizes are worked out from the window it sets. DrawBuilderSymbol
 * takes the same path with the builder's points and switches.
 */
#include "render/symbolpreview.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/arcs.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/rotatedellipse.h"
#include "render/rotatedtext.h"
#include "render/sheetdecor.h"
#include "render/symbolfills.h"

// Element 0 stays 0 because Attr 0 marks a body primitive, which no accessory flag governs.
AccessoryFlags AllAccessoryFlags(int16_t value) {
    AccessoryFlags flags;
    flags.fill(value);
    flags[0] = 0;
    return flags;
}

namespace {

// Fill codes of DrawAPIPolyline.
using symbolfills::kPolyClosedOutline;
using symbolfills::kPolyFilledSolid;
using symbolfills::kPolyOpen;

// Lives for one drawing call: it holds references to the caller's picture and rules, so it must
// not outlive them.
class Preview {
  public:
    // The picture's own box and circle calls cannot be turned, so toolkitFigures drops the angle
    // here and Point, used for all figures, agrees with them.
    Preview(Surface& pic, const SymbolPreviewRules& rules, int16_t angle)
        : pic_(pic), rules_(rules), angle_(rules.toolkitFigures ? int16_t{0} : angle) {}

    // Runs one step; a failing step is left out and remembered.
    template <class F>
    void Step(F&& step) {
        // Steps may be nested: a failing inner step is dropped there, and the outer one goes on.
        // The mark is never cleared, so one failure counts for the whole drawing.
        if (!ResumeNextStep(std::forward<F>(step))) failed_ = true;
    }
    bool Failed() const { return failed_; }

    // Scales without moving; Point adds the origin. With unitDivisor 12 and unitScale 1, a length
    // of 18 becomes 1.5. The divisor must not be 0.
    float Length(float v) const { return v / rules_.unitDivisor * rules_.unitScale; }

    // A symbol point on the picture, turned.
    void Point(float u, float v, float& x, float& y) const {
        x = Length(u) + rules_.originX;
        y = Length(v) + rules_.originY;
        // Turned about the insertion point after that point is added, so the insertion point
        // itself stays put.
        if (angle_ != 0) RotatePoint(angle_, rules_.originX, rules_.originY, x, y);
    }

    void Primitive(const SymbolPrimitive& slot);
    void Polyline(const SymbolPrimitive& slot);
    void BuilderPolyline(const SymbolPrimitive& slot);
    void LabelText(int k, const SymbolTextSlot& slot, float textScale);
    void CentredText(const SymbolTextSlot& slot);
    void FitTexts(const SymbolDefinition& symbol, float textScale);

  private:
    void CentredTextFont(const SymbolTextSlot& slot);
    float LabelFont(const SymbolTextSlot& slot, float textScale);

    float ArcAngle(float stored) const {
        // Stored angles are radians and the symbol's angle is in degrees. The result is brought
        // back into 0 to 2 pi: 0.5 turned by 90 gives -1.07, then 5.21. One wrap is enough while
        // both angles lie within a full turn.
        float a = static_cast<float>(stored - angle_ * M_PI / 180.0);
        if (a > static_cast<float>(2 * M_PI)) a = static_cast<float>(a - 2 * M_PI);
        if (a < 0) a = static_cast<float>(a + 2 * M_PI);
        return a;
    }

    Surface& pic_;
    const SymbolPreviewRules& rules_;
    int16_t angle_;
    bool failed_ = false;
};

void Preview::Primitive(const SymbolPrimitive& slot) {
    const float r = Length(slot.Radius);
    float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
    Point(slot.StartX, slot.StartY, x1, y1);
    Point(slot.EndX, slot.EndY, x2, y2);
    switch (slot.Type) {
        case kSymbolLine:
            pic_.Line(x1, y1, x2, y2);
            break;
        case kSymbolRectangle: {
            if (rules_.toolkitFigures) {
                pic_.Line(x1, y1, x2, y2, {}, LineBox::B);
                break;
            }
            // The four corners are built unturned and then turned together. Starting from x1, y1,
            // x2, y2, which are already turned, would give a different rectangle, since its sides
            // would again be parallel to the axes.
            CornerQuad q;
            q.X1 = Length(slot.StartX) + rules_.originX;
            q.Y1 = Length(slot.StartY) + rules_.originY;
            q.X3 = Length(slot.EndX) + rules_.originX;
            q.Y3 = Length(slot.EndY) + rules_.originY;
            q.X2 = q.X3;
            q.Y2 = q.Y1;
            q.X4 = q.X1;
            q.Y4 = q.Y3;
            if (angle_ != 0) RotateCorners(angle_, rules_.originX, rules_.originY, q);
            Step([&] { pic_.Line(q.X1, q.Y1, q.X2, q.Y2); });
            Step([&] { pic_.Line(q.X2, q.Y2, q.X3, q.Y3); });
            Step([&] { pic_.Line(q.X3, q.Y3, q.X4, q.Y4); });
            Step([&] { pic_.Line(q.X4, q.Y4, q.X1, q.Y1); });
            break;
        }
        // For circles and ellipses the start point is the centre; an arc has a centre of its own.
        case kSymbolCircle:
            pic_.Circle(x1, y1, r);
            break;
        case kSymbolEllipse:
            if (rules_.toolkitFigures)
                pic_.Circle(x1, y1, r, {}, {}, {}, slot.Aspect);
            else
                DrawRotatedEllipse(pic_, x1, y1, r, slot.Aspect, angle_);
            break;
        case kSymbolArc: {
            float cx = 0, cy = 0;
            Point(slot.CenterX, slot.CenterY, cx, cy);
            if (rules_.toolkitFigures) {
                pic_.Circle(cx, cy, r, {}, slot.AngleStart, slot.AngleEnd);
                break;
            }
            // Both ends shift by the same turn, so the sweep is kept, but the start can end up
            // greater than the end: 1 to 2 turned by 90 becomes 5.71 to 0.43.
            float s = ArcAngle(slot.AngleStart);
            float e = ArcAngle(slot.AngleEnd);
            DrawArcAsLines(pic_, cx, cy, r, s, e);
            break;
        }
        case kSymbolPolyline:
            if (rules_.polylines) Polyline(slot);
            break;
        default:
            break;
    }
}

void Preview::Polyline(const SymbolPrimitive& slot) {
    if (rules_.builderPoints != nullptr) return BuilderPolyline(slot);
    const VbArray<PolylinePoint> vertices = GetSymbolPolyPointsAsIs(slot.lineID);
    VbArray<GdiPoint> points(0, vertices.UBound());  // element 0 unused
    for (int32_t j = 1; j <= vertices.UBound(); ++j) {
        float x = 0, y = 0;
        Point(vertices(j).X, vertices(j).Y, x, y);
        // DrawAPIPolyline draws on the device context, which knows nothing of the picture's world
        // window, so the points are converted first.
        points(j) = pic_.WorldToDevice(x, y);
    }
    int32_t code = slot.Closed != 0 ? kPolyFilledSolid : kPolyOpen;
    // Replaces both codes above, so an open polyline is closed too while no drawing is current.
    if (CurrentDrawing == 0) code = kPolyClosedOutline;
    DrawAPIPolyline(pic_.hDC(), points, slot.Thickness, pic_.ForeColor(), slot.LineStyle, code,
                    InstrumentFillColor);
}

// Vertex to vertex with the pen the slot set, closing back to the first vertex when the slot
// says so; a polyline of fewer than two vertices draws nothing.
void Preview::BuilderPolyline(const SymbolPrimitive& slot) {
    const VbArray<PolylinePoint> vertices =
        GetPolyPointsFromArray(slot.lineID, *rules_.builderPoints);
    const int32_t n = vertices.UBound();
    if (n < 2) return;
    auto segment = [&](int32_t a, int32_t b) {
        float x1 = 0, y1 = 0, x2 = 0, y2 = 0;
        Point(vertices(a).X, vertices(a).Y, x1, y1);
        Point(vertices(b).X, vertices(b).Y, x2, y2);
        Step([&] { pic_.Line(x1, y1, x2, y2); });
    };
    // Four vertices of a closed polyline give 1-2, 2-3, 3-4 and then 4-1.
    for (int32_t j = 1; j < n; ++j) segment(j, j + 1);
    if (slot.Closed != 0) segment(n, 1);
}

uint32_t PreviewLabelColour(int k) {
    const DisplayPreferencesRecord& d = DisplayPreferences(1);
    // The order ties each colour to its text slot number, so entries must not be moved. k runs
    // from 1 to 10 and is not checked here.
    const uint32_t colours[10] = {
        d.InstNumColor,        d.InstColorNumColor, d.InstChannelNumColor, d.InstDimmerNumColor,
        d.InstCircuitNumColor, d.InstPurposeColor,  d.InstWattageColor,    d.InstLampingColor,
        d.InstAngleColor,      d.InstUserLabelColor};
    return colours[k - 1];
}

// The slot's font (Arial and 8 points when it names none) at textScale times its size, in points.
float Preview::LabelFont(const SymbolTextSlot& slot, float textScale) {
    const std::string name = slot.FontStyle.empty() ? std::string("Arial") : slot.FontStyle;
    // A size of 0 at textScale 1.5 gives 12 points. FitTexts sets its fonts through this method
    // too, so labels are measured in the font they are drawn in.
    const float size = (slot.FontSize <= 0 ? 8.0f : slot.FontSize) * textScale;
    Step([&] { pic_.SetFontName(name); });
    Step([&] { pic_.SetFontSize(size); });
    pic_.SetFontBold(slot.FontBold != 0);
    pic_.SetFontItalic(slot.FontItalic != 0);
    pic_.SetFontUnderline(slot.FontUnderline != 0);
    return size;
}

void Preview::LabelText(int k, const SymbolTextSlot& slot, float textScale) {
    const std::string name = slot.FontStyle.empty() ? std::string("Arial") : slot.FontStyle;
    const float size = LabelFont(slot, textScale);
    Step([&] { pic_.SetForeColor(PreviewLabelColour(k)); });
    // Measured after LabelFont, because width and height depend on the font just set.
    // UprightTextStart turns the half sizes into the print position and the angle for
    // DrawRotatedText.
    const float tw = pic_.TextWidth(slot.String) / 2;
    const float th = pic_.TextHeight(slot.String) / 2;
    float ax = 0, ay = 0;
    Point(slot.X, slot.Y, ax, ay);
    float cx = 0, cy = 0;
    const int16_t t = UprightTextStart(angle_, ax, ay, tw, th, cx, cy);
    pic_.SetCurrentX(cx);
    pic_.SetCurrentY(cy);
    DrawRotatedText(pic_, pic_.hDC(), name, size, slot.String, t, slot.FontItalic, slot.FontBold,
                    0);
}

// 54 x FontSize / ScaleWidth points: a text keeps its size against the symbol's lines.
void Preview::CentredTextFont(const SymbolTextSlot& slot) {
    // A size of 8 gives 9 points in a window 48 wide and 4.5 in one 96 wide, so the window has to
    // be fitted before this runs.
    const float size = 54.0f * slot.FontSize / pic_.ScaleWidth();
    Step([&] { pic_.SetFontSize(size); });
    Step([&] { pic_.SetFontName(slot.FontStyle); });
    // Set again after the name, so that the size holds for the face now chosen.
    Step([&] { pic_.SetFontSize(size); });
    pic_.SetFontBold(slot.FontBold != 0);
    pic_.SetFontItalic(slot.FontItalic != 0);
    pic_.SetFontUnderline(slot.FontUnderline != 0);
}

void Preview::CentredText(const SymbolTextSlot& slot) {
    CentredTextFont(slot);
    const float w = pic_.TextWidth(slot.String);
    const float h = pic_.TextHeight(slot.String);
    // The slot's coordinates are used without Point, so texts line up with the figures while the
    // rules keep origin 0 and scale 1.
    pic_.SetCurrentX(slot.X - w / 2);
    pic_.SetCurrentY(slot.Y - h / 2);
    pic_.Print(slot.String);
}

// Widens the fitted square about its centre until every text shown lies inside it with a small
// margin: labels often reach beyond the symbol's lines, and a one cell symbol's labels beyond
// twice its extent. A centred text keeps its size against the symbol (its points shrink as the
// window grows); a label keeps its points, so it takes the same share of a wider window, turned
// with the symbol about its anchor: the half side it needs is worked out for that share, and a
// label wider than the whole picture is shown as far as it goes.
void Preview::FitTexts(const SymbolDefinition& symbol, float textScale) {
    constexpr float kMargin = 1.08f;
    // With NoInstAttrRotation set the labels are measured level. Absolute values serve below
    // because only the extent of the turned text counts, not its direction.
    const double turn = NoInstAttrRotation != 0 ? 0.0 : angle_ * M_PI / 180.0;
    const float turnCos = static_cast<float>(std::fabs(std::cos(turn)));
    const float turnSin = static_cast<float>(std::fabs(std::sin(turn)));
    // Widening the window changes what the texts measure, so they are measured again, at most
    // three times; a pass that needs no more room ends the work.
    for (int pass = 0; pass < 3; ++pass) {
        const float side = pic_.ScaleWidth();
        const float cx = pic_.ScaleLeft() + side / 2;
        const float cy = pic_.ScaleTop() + pic_.ScaleHeight() / 2;
        float half = side / 2;
        const auto reach = [&](float offset, float extent, bool keepsPoints) {
            if (!keepsPoints) {
                half = std::max(half, kMargin * (offset + extent));
                return;
            }
            // The label grows with the window, so the half side h solves h = margin x (offset +
            // extent x h / old half). With old half 12, offset 10 and extent 4 the share is 0.36
            // and h is 10.8 / 0.64 = 16.875.
            const float share = kMargin * extent / (side / 2);
            // At a share of 1 or more no window is wide enough and the division would give
            // infinity or a negative side, so the label asks for nothing.
            if (share < 1) half = std::max(half, kMargin * offset / (1 - share));
        };
        for (int k = 1; k <= kSymbolTextSlots; ++k) {
            const SymbolTextSlot& slot = symbol.Texts(k);
            if (slot.Flag != 0 || slot.String.empty()) continue;
            if (rules_.centredTexts) {
                CentredTextFont(slot);
                reach(std::fabs(slot.X - cx), std::fabs(pic_.TextWidth(slot.String)) / 2, false);
                reach(std::fabs(slot.Y - cy), std::fabs(pic_.TextHeight(slot.String)) / 2, false);
                continue;
            }
            LabelFont(slot, textScale);
            const float w = std::fabs(pic_.TextWidth(slot.String)) / 2;
            const float h = std::fabs(pic_.TextHeight(slot.String)) / 2;
            float ax = 0, ay = 0;
            Point(slot.X, slot.Y, ax, ay);
            // Half the width of the box around the turned text: at 90 degrees it is the text's
            // half height.
            reach(std::fabs(ax - cx), w * turnCos + h * turnSin, true);
            reach(std::fabs(ay - cy), w * turnSin + h * turnCos, true);
        }
        if (half <= side / 2) return;
        pic_.SetScaleHeight(2 * half);
        pic_.SetScaleWidth(2 * half);
        pic_.SetScaleLeft(cx - half);
        pic_.SetScaleTop(cy - half);
    }
}

// The builder's rules: a body slot shows when its layer is on (and, in the simplified view, when
// it belongs to the simplified drawing); an accessory shown by its flag always shows; any other
// accessory only in the simplified view, as a body slot would.
bool BuilderSlotShown(const SymbolPrimitive& slot, bool flagged,
                      const BuilderViewSwitches& switches) {
    if (flagged) return true;
    // The range test comes before the index. It also keeps a Layer of 11 from reading the
    // simplified view's switch as if it were a layer.
    const bool layerOn = slot.Layer >= 0 && slot.Layer <= 10 && switches[slot.Layer] == 1;
    if (switches[11] == 1) return slot.Simplified != 0 && layerOn;
    return slot.Attr == 0 && layerOn;
}

bool PreviewSlotShown(const SymbolPrimitive& slot, const AccessoryFlags& flags,
                      const BuilderViewSwitches* switches) {
    // Attr is checked before it indexes the flags; a kind beyond the last counts as not flagged
    // and, being non-zero, stays hidden under the rules below.
    const bool flagged =
        slot.Attr >= 1 && slot.Attr <= kLastAccessoryKind && flags[slot.Attr] == -1;
    if (switches != nullptr) return BuilderSlotShown(slot, flagged, *switches);
    if (slot.Attr != 0 && !flagged) return false;
    // Without a preferences record the detailed view applies. In the simplified view a flagged
    // accessory shows even without the simplified mark.
    if (DisplayPreferences.InRange(1) && DisplayPreferences(1).ShowSimplifiedSymbols == -1)
        return slot.Simplified != 0 || flagged;
    return true;
}

void Fit(Surface& pic, const SymbolDefinition& s, float zoom) {
    const float w = std::fabs(s.MaxX - s.MinX);
    const float h = std::fabs(s.MaxY - s.MinY);
    // Twice the larger extent leaves a quarter of the window free on either side: 24 wide and 10
    // high at zoom 1 gives a side of 48, starting 12 left of MinX. Zoom must not be 0 here.
    const float side = (h >= w ? 2 * h : 2 * w) / zoom;
    pic.SetScaleHeight(side);
    pic.SetScaleWidth(side);
    pic.SetScaleLeft(s.MinX + w / 2 - side / 2);
    pic.SetScaleTop(s.MinY + h / 2 - side / 2);
}

uint32_t SlotColour(const SymbolPrimitive& slot, int32_t colour) {
    // Because -1 and 0 are requests and not colours, a caller cannot ask for all primitives in
    // colour 0. With 0, body primitives take the colour of kind 0 if that record exists.
    if (colour == -1) return slot.ObjectColor;
    if (colour != 0) return static_cast<uint32_t>(colour);
    if (slot.Attr >= 0 && slot.Attr <= kLastAccessoryKind && AccessoryKinds.InRange(slot.Attr))
        return AccessoryKinds(slot.Attr).DisplayColor;
    return 0;
}

}  // namespace

bool DrawGraphicSymbolPreview(Surface& picture, const SymbolDefinition& symbol,
                              const AccessoryFlags& accessoryFlags, int16_t angle, bool fit,
                              float textScale, int32_t colour, float zoom,
                              const SymbolPreviewRules& rules) {
    Preview p(picture, rules, angle);
    // Done before Fit and the grid spacing, which both divide by zoom.
    if (zoom == 0) zoom = 1;
    if (fit) {
        // Step swallows a failure, so this flag tells whether the window was really set; texts are
        // not measured against a window left over from before.
        bool fitted = false;
        p.Step([&] {
            Fit(picture, symbol, zoom);
            fitted = true;
        });
        // The builder's canvas keeps the fit its points are edited at.
        if (fitted && textScale != 0 && rules.builderPoints == nullptr)
            p.Step([&] { p.FitTexts(symbol, textScale); });
    }
    if (rules.builderPoints != nullptr) {
        p.Step([&] {
            // A variable because DrawGrid takes the spacing by reference. Zoom 2 gives 3, and the
            // lines run through the symbol's origin (0, 0).
            float spacing = 6 / zoom;
            DrawGrid(picture, picture.ScaleLeft(), picture.ScaleTop(),
                     picture.ScaleLeft() + picture.ScaleWidth(),
                     picture.ScaleTop() + picture.ScaleHeight(), 0, 0, spacing, GridColor);
        });
    }
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& slot = symbol.Lines(k);
        // Set before the skip tests, so a slot that is not drawn still changes the picture's
        // colours.
        if (!rules.keepColours) {
            p.Step([&] {
                const uint32_t c = SlotColour(slot, colour);
                picture.SetForeColor(c);
                picture.SetFillColor(c);
            });
        }
        if (slot.Flag == 0) continue;
        if (!rules.everySlot && !PreviewSlotShown(slot, accessoryFlags, rules.viewSwitches))
            continue;
        // Each pen setting is its own step, so a refused value does not keep the primitive from
        // being drawn with the other settings.
        p.Step([&] { picture.SetDrawWidth(slot.Thickness); });
        p.Step([&] { picture.SetFillStyle(slot.FillPat); });
        p.Step([&] { picture.SetDrawMode(Surface::vbCopyPen); });
        p.Step([&] { picture.SetDrawStyle(slot.LineStyle); });
        p.Step([&] { p.Primitive(slot); });
    }
    if (textScale == 0) return p.Failed();
    if (rules.centredTexts) p.Step([&] { picture.SetForeColor(TextColor); });
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& slot = symbol.Texts(k);
        // The flag reads the other way round from a primitive's: non-zero hides a text, while 0
        // marks a primitive slot as not in use.
        if (slot.Flag != 0) continue;
        if (rules.centredTexts)
            p.Step([&] { p.CentredText(slot); });
        else
            p.Step([&] { p.LabelText(k, slot, textScale); });
    }
    return p.Failed();
}

bool DrawBuilderSymbol(Surface& picture, const SymbolDefinition& symbol,
                       VbArray<PolylinePoint>& points, const AccessoryFlags& accessoryFlags,
                       int16_t angle, bool fit, float textScale, int32_t colour,
                       const BuilderViewSwitches& viewSwitches, float& zoom) {
    if (zoom == 0) zoom = 1;
    SymbolPreviewRules rules;
    // Setting the point list also turns on the grid and keeps the window from being widened for
    // texts; the switches replace the preference-based visibility test.
    rules.builderPoints = &points;
    rules.viewSwitches = &viewSwitches;
    return DrawGraphicSymbolPreview(picture, symbol, accessoryFlags, angle, fit, textScale, colour,
                                    zoom, rules);
}
