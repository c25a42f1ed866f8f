/*
 * Draws previews of a line item or a point list on a picture. Both routines first fit the
 * picture's scale to the shape and then draw, because the later steps read that scale.
 * PreviewPolyline draws in scale units through the surface and adds the label; PreviewPolylineFill
 * converts the points to pixels and draws through the device context. The work is split into
 * separate ResumeNextStep calls so that one failing property or segment does not stop those after
 * it.
 */
#include "render/redraw/polylinepreview.h"

#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_lines.h"
#include "platform/surface/surface.h"
#include "render/deviceprims.h"
#include "render/geometry.h"
#include "render/lineitems.h"
#include "render/rotatedtext.h"
#include "render/worldunits.h"

namespace {

// Fits the window: a square of 1.4 x the larger extent centred on the bounds.
void FitSquare(Surface& picture, float minX, float minY, float w, float h) {
    // The order matters: the width copies the height, and left and top use both. For minX 10, w
    // 100 and h 50 the scale is 140 by 140 and left is 10 - (140 - 100) / 2 = -10, which leaves a
    // margin of 20 on each side.
    ResumeNextStep([&] { picture.SetScaleHeight(1.4f * (w > h ? w : h)); });
    ResumeNextStep([&] { picture.SetScaleWidth(picture.ScaleHeight()); });
    ResumeNextStep([&] { picture.SetScaleLeft(minX - (picture.ScaleWidth() - w) / 2); });
    ResumeNextStep([&] { picture.SetScaleTop(minY - (picture.ScaleHeight() - h) / 2); });
}

}  // namespace

std::string DimensionLengthText(float length) {
    return DimensionText(length);  // one dimension text on the plan and in the previews
}

void PreviewPolyline(Surface& picture, LineItem& line, int16_t fit, uint32_t colour,
                     const VbArray<PolylinePoint>& points) {
    ResumeNextStep([&] {
        // These bounds come from the stored polyline with this lineID, not from the points
        // argument that is drawn below. Entry 1 is the far corner, so the extents are found by
        // subtraction.
        const VbArray<PolylinePoint> bounds = GetPolylineBounds(line.lineID);
        if (fit == 0) return;
        if (line.Type == kShapePolyline) {
            FitSquare(picture, bounds(0).X, bounds(0).Y, bounds(1).X - bounds(0).X,
                      bounds(1).Y - bounds(0).Y);
        } else {
            // Other shapes get a fixed scale size, and the left and top stay as the caller set
            // them.
            ResumeNextStep([&] { picture.SetScaleHeight(140); });
            ResumeNextStep([&] { picture.SetScaleWidth(140); });
        }
    });
    ResumeNextStep([&] { picture.SetDrawWidth(line.Thickness); });
    ResumeNextStep([&] { picture.SetFillStyle(line.FillStyle); });
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
    ResumeNextStep([&] { picture.SetDrawStyle(line.LineStyle); });
    float size = line.FontSize;
    const std::string fontName = vb::Trim(line.FontStyle.str());
    // Converts size in place using the current scale height, so it has to follow the fit. The
    // label drawing below uses the same converted size.
    ResumeNextStep([&] {
        PointsToPictureFontSize(size, static_cast<int32_t>(picture.Height()),
                                static_cast<int32_t>(picture.ScaleHeight()));
    });
    ResumeNextStep([&] { picture.SetFontSize(size); });
    ResumeNextStep([&] { picture.SetFontName(fontName); });
    ResumeNextStep([&] { picture.SetFontStrikethru(false); });
    std::string text;
    const bool dimension = line.Purpose == kLinePurposeDimension && line.Page > 0;
    ResumeNextStep([&] {
        if (!dimension) {
            text = vb::Trim(line.LabelText);
            return;
        }
        // Val reads the leading number and gives 0 for text without one. In that case the length
        // is measured between the end points, (0, 0) to (3, 4) giving 5, and written into the line
        // itself, so the preview can change the item and a later call reads the stored length.
        float length = static_cast<float>(vb::Val(line.LabelText));
        if (length == 0) {
            float angle = 0;
            VectorToPolar(line.X2 - line.X1, line.Y2 - line.Y1, length, angle);
            line.LabelText = vb::CStr(length);
        }
        text = DimensionLengthText(length);
    });
    if (line.Type == kShapePolyline && points.IsCreated()) {
        // Points count from 1. Three points give two segments, and a closed line adds the one from
        // point 3 back to point 1.
        const int32_t n = points.UBound();
        for (int32_t i = 2; i <= n; ++i)
            ResumeNextStep(
                [&] { picture.Line(points(i - 1).X, points(i - 1).Y, points(i).X, points(i).Y); });
        if (line.Closed != 0 && n >= 1)
            ResumeNextStep(
                [&] { picture.Line(points(n).X, points(n).Y, points(1).X, points(1).Y); });
    }
    if (text.empty()) return;
    ResumeNextStep([&] {
        // Centres the text on LabelX with its bottom edge at LabelY, then turns that corner about
        // the label point. A text 40 wide and 10 high at (100, 50) starts from (80, 40) before
        // turning.
        float x = line.LabelX - picture.TextWidth(text) / 2;
        float y = line.LabelY - picture.TextHeight(text);
        RotatePoint(line.Orientation, line.LabelX, line.LabelY, x, y);
        picture.SetCurrentX(x);
        picture.SetCurrentY(y);
        DrawRotatedText(picture, picture.hDC(), fontName, size, text, line.Orientation,
                        line.FontItalic, line.FontBold, line.FontUnderline);
    });
    if (dimension) ResumeNextStep([&] { picture.SetFontTransparent(true); });
}

int16_t PreviewPolylineFill(Surface& picture, float, float, const VbArray<PolylinePoint>& points,
                            int32_t penStyle, int32_t width, uint32_t colour, int16_t fillStyle,
                            int16_t, uint32_t fillColour) {
    ResumeNextStep([&] {
        const VbArray<PolylinePoint> bounds = PointArrayBounds(points);
        // Here entry 2 already holds the width and height, unlike the corner GetPolylineBounds
        // gives in entry 1.
        FitSquare(picture, bounds(0).X, bounds(0).Y, bounds(2).X, bounds(2).Y);
    });
    // Style 0 is solid and styles 2 to 7 become codes 0 to 5, so style 4 gives 2. Style 1 and
    // values outside the range stay outline.
    int32_t fillCode = devicefill::kOutline;
    if (fillStyle == 0) fillCode = devicefill::kSolidFill;
    if (fillStyle >= 2 && fillStyle <= 7) fillCode = fillStyle - 2;
    ResumeNextStep([&] {
        // Pixels per scale unit. A picture 3000 twips wide at 15 twips per pixel is 200 pixels;
        // over a scale width of 100 that is 2, so X 30 with ScaleLeft 10 lands on pixel 40.
        const double kx = (picture.Width() / picture.TwipsPerPixelX()) / picture.ScaleWidth();
        const double ky = (picture.Height() / picture.TwipsPerPixelY()) / picture.ScaleHeight();
        const int32_t n = points.IsCreated() ? points.UBound() : 0;
        VbArray<GdiPoint> device;
        device.ReDim(n);
        for (int32_t i = 1; i <= n; ++i) {
            device(i).x =
                static_cast<int32_t>(std::nearbyint((points(i).X - picture.ScaleLeft()) * kx));
            device(i).y =
                static_cast<int32_t>(std::nearbyint((points(i).Y - picture.ScaleTop()) * ky));
        }
        DrawAPIPolyline(picture.hDC(), device, width, colour, penStyle, fillCode, fillColour);
    });
    return 0;
}
