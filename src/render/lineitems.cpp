/*
 * Draws a line item of the plan, first its shape and then its label, and works out the label's
 * text and angle. DrawLine sets pen, fill and font from the item, chooses the drawing routine by
 * the item's type, and draws the text last so that it lies over the shape. The route also depends
 * on whether the surface is a printer and on the line type in Attr. Pen, fill and font are left as
 * the item set them, so a caller that needs its own must set them again.
 */
#include "render/lineitems.h"

#include <cmath>
#include <cstdlib>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbarray.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/linepoints.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/arcs.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/lineitems_internal.h"
#include "render/linepatterns.h"
#include "render/printtransform.h"
#include "render/rotatedellipse.h"
#include "render/rotatedtext.h"
#include "render/steps.h"
#include "render/worldunits.h"

namespace {

constexpr double kInchesPerMetre = 39.37;
constexpr double kRadiansToDegrees = 180.0 / 3.14159265358979;

// The device fill code of a closed polyline by its fill style.
int32_t PolygonFillCode(int16_t fillStyle) {
    // With no current drawing the polygon is left unfilled, whatever its style.
    if (CurrentDrawing == 0) return devicefill::kOutline;
    if (fillStyle == Surface::vbFSSolid) return devicefill::kSolidFill;
    // Hatch styles are counted from the first one: the horizontal hatch becomes 0 and those after
    // it follow in order.
    if (fillStyle >= Surface::vbHorizontalLine && fillStyle <= Surface::vbDiagonalCross)
        return fillStyle - Surface::vbHorizontalLine;
    return devicefill::kOutline;
}

void Segment(Surface& plan, int16_t lineType, const PolylinePoint& a, const PolylinePoint& b) {
    ResumeNextStep([&] {
        if (lineType == kLineTypePlain)
            plan.Line(a.X, a.Y, b.X, b.Y);
        else
            DrawLineTypeSegment(plan, lineType, a.X, a.Y, b.X, b.Y);
    });
}

void DrawPolyline(Surface& plan, const LineItem& item) {
    const VbArray<PolylinePoint> points = GetLinePolyPoints(item.lineID.c_str());
    const int32_t n = points.UBound();
    // The points count from 1, so an upper bound below 1 means there is nothing to draw.
    if (n < 1) return;
    // Only a closed, plain polyline on a page goes out as one polygon, which is what lets it be
    // filled. Others are drawn side by side below and get no fill.
    if (item.Closed != 0 && item.Attr == kLineTypePlain && item.Page > 0) {
        const bool paper = IsPrintTarget(plan);
        VbArray<GdiPoint> device(0, n);
        if (paper)
            device = GetLineDevicePoints(item.lineID);
        else
            for (int32_t i = 1; i <= n; ++i)
                device(i) = plan.WorldToDevice(points(i).X, points(i).Y);
        // the screen's pen is Thickness pixels, the printer's the printout's line width
        const int32_t width =
            paper ? PrintedPenWidth(item.Thickness, item.LineStyle) : item.Thickness;
        ResumeNextStep([&] {
            DrawAPIPolyline(plan.hDC(), device, width, plan.ForeColor(), item.LineStyle,
                            PolygonFillCode(item.FillStyle), item.FillColor);
        });
        return;
    }
    // Four points give the sides 1-2, 2-3 and 3-4, and the closing line below adds 1-4. A single
    // point draws nothing, which is why closing needs n above 1.
    for (int32_t i = 2; i <= n; ++i) Segment(plan, item.Attr, points(i - 1), points(i));
    if (item.Closed != 0 && n > 1) Segment(plan, item.Attr, points(1), points(n));
}

void DrawStraightLine(Surface& plan, const LineItem& item) {
    if (item.Attr == kLineTypePlain) {
        ResumeNextStep([&] { plan.Line(item.X1, item.Y1, item.X2, item.Y2); });
        // Arrow heads belong to plain lines alone. They are a step of their own, so they are still
        // tried when the line itself fails.
        if (item.Arrow > 0)
            ResumeNextStep(
                [&] { DrawArrowHeads(plan, item.Arrow, item.X1, item.Y1, item.X2, item.Y2); });
    } else if (item.Attr == kLineTypeStep) {
        ResumeNextStep([&] { DrawStepsAlongLine(plan, kViewPlan, item); });
    } else {
        ResumeNextStep(
            [&] { DrawLineTypeSegment(plan, item.Attr, item.X1, item.Y1, item.X2, item.Y2); });
    }
}

void DrawShape(Surface& plan, int32_t index, const LineItem& item) {
    // On paper every kind of item in the step style prints as the flight of its two corners.
    if (item.Attr == kLineTypeStep && IsPrintTarget(plan)) {
        ResumeNextStep([&] { PrintSteps(plan, item); });
        return;
    }
    switch (item.Type) {
        case kShapeLine:
            DrawStraightLine(plan, item);
            break;
        case kShapeRectangle:
            if (item.Attr == kLineTypeStep)
                ResumeNextStep([&] { DrawStepsInRect(plan, kStepsPlan, item); });
            else
                lineitems::DrawRectangleShape(plan, item);
            break;
        case kShapeCircle:
            lineitems::DrawCircleShape(plan, item);
            break;
        case kShapeEllipse:
            ResumeNextStep([&] {
                DrawRotatedEllipse(plan, item.X1, item.Y1, item.Radius, item.Aspect,
                                   item.Orientation);
            });
            break;
        case kShapeArc:
            ResumeNextStep([&] { DrawLineArc(plan, index); });
            break;
        case kShapePolyline:
            DrawPolyline(plan, item);
            break;
        default:
            break;  // the label alone
    }
}

}  // namespace

namespace lineitems {

// Sets the font in which DrawLabel later measures the text, so it has to run first on the same
// surface. The returned size is the one to hand to DrawLabel; it is 0 when the conversion for the
// surface failed.
float PrepareLabelFont(Surface& picture, const LineItem& item) {
    float size =
        IsPrintTarget(picture) ? GuardedPrintFontSize(item.FontSize, "Line Item") : item.FontSize;
    const bool sized = ResumeNextStep([&] { PointsToSurfaceFontSize(picture, size); });
    if (!sized) size = 0;
    ResumeNextStep([&] { picture.SetFontSize(size); });
    ResumeNextStep([&] { picture.SetFontName(vb::Trim(item.FontStyle.str())); });
    picture.SetFontStrikethru(false);
    return size;
}

void DrawRectangleShape(Surface& picture, const LineItem& item) {
    if (item.Orientation == 0) {
        ResumeNextStep([&] { picture.Line(item.X1, item.Y1, item.X2, item.Y2, {}, LineBox::B); });
        return;
    }
    // The smaller corner plus half the distance gives the centre whichever corner was stored
    // first: X1 of 10 and X2 of 4 give 4 + 3 = 7.
    const float cx = std::fmin(item.X1, item.X2) + std::fabs(item.X2 - item.X1) / 2;
    const float cy = std::fmin(item.Y1, item.Y2) + std::fabs(item.Y2 - item.Y1) / 2;
    // The corners run round the rectangle, so each one and the next share a side.
    const float xs[4] = {item.X1, item.X2, item.X2, item.X1};
    const float ys[4] = {item.Y1, item.Y1, item.Y2, item.Y2};
    float tx[4], ty[4];
    for (int i = 0; i < 4; ++i) {
        // RotateGlobalPoint takes its point from shared variables and leaves the result in others,
        // so each corner must be copied out before the next is turned.
        RotateInX = xs[i];
        RotateInY = ys[i];
        RotateGlobalPoint(item.Orientation, cx, cy);
        tx[i] = RotateOutX;
        ty[i] = RotateOutY;
    }
    for (int i = 0; i < 4; ++i) {
        // The remainder leads from corner 3 back to corner 0 and closes the outline.
        const int j = (i + 1) % 4;
        ResumeNextStep([&] { picture.Line(tx[i], ty[i], tx[j], ty[j]); });
    }
}

void DrawCircleShape(Surface& picture, const LineItem& item) {
    ResumeNextStep([&] { picture.Circle(item.X1, item.Y1, item.Radius); });
    if (item.Shape != 0) return;  // a sphere is its circle alone
    // A second radius equal to the first adds nothing, as the two circles would coincide. Without
    // a second radius, a line from the centre marks the radius instead.
    if (item.Radius2 > 0 && item.Radius2 != item.Radius)
        ResumeNextStep([&] { picture.Circle(item.X1, item.Y1, item.Radius2); });
    else if (item.Radius2 <= 0)
        ResumeNextStep([&] { picture.Line(item.X1, item.Y1, item.X1, item.Y1 + item.Radius); });
}

void DrawLabel(Surface& picture, const LineItem& item, const std::string& text, float size) {
    const int16_t angle = LineLabelAngle(item);
    ResumeNextStep([&] {
        const float w = picture.TextWidth(text);
        const float h = picture.TextHeight(text);
        // The text is centred on the label point and set off by its height: 40 wide and 10 high at
        // (100, 50), it starts at (80, 40). That start is then turned about the label point by the
        // angle the text itself is drawn at, so both stay in line.
        float x = item.LabelX - w / 2;
        float y = item.LabelY - h;
        RotatePoint(angle, item.LabelX, item.LabelY, x, y);
        picture.SetCurrentX(x);
        picture.SetCurrentY(y);
        DrawRotatedText(picture, picture.hDC(), vb::Trim(item.FontStyle.str()), size, text, angle,
                        item.FontItalic, item.FontBold, item.FontUnderline);
    });
}

}  // namespace lineitems

float DimensionLength(const LineItem& item) {
    float length = 0, angle = 0;
    VectorToPolar(item.X2 - item.X1, item.Y2 - item.Y1, length, angle);
    return length;
}

std::string DimensionText(float length) {
    if (MeasureSystem == 2) {
        // A length of 100 inches gives "2.54 m". One of 393.7 is formatted as "10. " and ends as
        // "10 m".
        std::string text = vb::Format(length / kInchesPerMetre, "#####0.## ");
        RemoveAllOccurrences(text, ". ");  // a whole number loses its bare point
        return vb::Trim(text) + " m";
    }
    // Rounding comes before the split into feet and inches, so 11.6 becomes 1 foot 0 inches and
    // never 0 feet 12.
    const double whole = std::nearbyint(static_cast<double>(length));
    const double inches = std::fmod(whole, 12.0) + 0.0;
    const double feet = std::trunc(whole / 12.0) + 0.0;  // no minus sign on a zero foot count
    // A negative length that rounds to 11 inches or less has zero feet, so its sign is written by
    // the format. From -11.5 on it rounds to -12, and the foot count carries the sign itself.
    const bool signedZero = length < 0 && std::fabs(length) < 11.5;
    const std::string feetText = vb::Format(feet, signedZero ? "-#####0 '" : "#####0 '");
    return feetText + " " + vb::Format(inches, "#0") + "\"";
}

std::string LineLabelText(const LineItem& item) {
    // A dimension on a page is measured from its ends each time, so it follows the line when that
    // is changed; its stored LabelText is not used.
    if (item.Purpose == kLinePurposeDimension && item.Page > 0)
        return DimensionText(DimensionLength(item));
    return vb::Trim(item.LabelText);
}

int16_t LineLabelAngle(const LineItem& item) {
    if (item.Type != kShapeLine) return item.Orientation;
    float length = 0, radians = 0;
    VectorToPolar(item.X2 - item.X1, item.Y2 - item.Y1, length, radians);
    if (length == 0) return item.Orientation;  // a point has no direction
    double degrees = std::nearbyint(radians * kRadiansToDegrees);
    // Folding by half a turn keeps the text from standing on its head: 135 becomes -45, and -90
    // becomes 90. Directions from -180 to 180 end between -89 and 90.
    if (degrees > 90) degrees -= 180;
    if (degrees < -89) degrees += 180;
    return static_cast<int16_t>(degrees);
}

void DrawLine(Surface& plan, int32_t index) {
    if (!LineItems.InRange(index)) return;
    const LineItem& item = LineItems(index);
    ResumeNextStep([&] { plan.SetDrawStyle(item.LineStyle); });
    ResumeNextStep([&] { plan.SetDrawWidth(item.Thickness); });
    ResumeNextStep([&] { plan.SetFillStyle(item.FillStyle); });
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    const float size = lineitems::PrepareLabelFont(plan, item);
    plan.SetFontUnderline(item.FontUnderline != 0);
    std::string label;
    // If the text cannot be made, `label` stays empty and the shape is drawn without it.
    ResumeNextStep([&] { label = LineLabelText(item); });
    DrawShape(plan, index, item);
    if (!label.empty() && CurrentDrawing > 0) lineitems::DrawLabel(plan, item, label, size);
}
