/*
 * Draws one line item, or one image item's picture, on a preview picture. PreviewLine first fits
 * the world window if asked, then sets the pen, prepares the label font, draws the shape and puts
 * the label on top. The window has to come first because the font size is converted for the
 * picture's zoom. Rectangles, circles and labels go through the lineitems helpers, and the other
 * shapes are drawn by their own renderers.
 */
#include "render/linepreview.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/resumenext.h"
#include "model/plot_lines.h"
#include "platform/surface/surface.h"
#include "render/arcs.h"
#include "render/imageitems.h"
#include "render/lineitems.h"
#include "render/lineitems_internal.h"
#include "render/linepatterns.h"
#include "render/placeholder.h"
#include "render/rotatedellipse.h"

namespace {

constexpr float kFitMargin = 1.4f;

// Height and width take the same size, so the window is square in world units. Each setting is a
// step of its own: one that is refused does not hold back the others.
void SetWindow(Surface& picture, float left, float top, float size) {
    ResumeNextStep([&] { picture.SetScaleHeight(size); });
    ResumeNextStep([&] { picture.SetScaleWidth(size); });
    ResumeNextStep([&] { picture.SetScaleLeft(left); });
    ResumeNextStep([&] { picture.SetScaleTop(top); });
}

// The item in the middle of a square window 1.4 times its larger side. Circles and arcs are
// centred on their centre (their aspect does not shape them).
void Fit(Surface& picture, const LineItem& item) {
    // These sizes stay in force for kinds the switch does not list, giving them a window of 140.
    float w = 100, h = 100;
    switch (item.Type) {
        case kShapeLine:
        case kShapeRectangle:
        case kShapePolyline:
            w = std::fabs(item.X2 - item.X1);
            h = std::fabs(item.Y2 - item.Y1);
            break;
        case kShapeCircle:
            // The larger of the two radii counts, so a second circle wider than the first still
            // fits.
            w = h = 2 * std::max(item.Radius, item.Radius2);
            break;
        case kShapeEllipse:
            w = 2 * item.Radius * item.Aspect;
            h = 2 * item.Radius;
            break;
        case kShapeArc:
            w = h = 2 * item.Radius;
            break;
        default:
            break;
    }
    const float size = kFitMargin * std::max(w, h);
    switch (item.Type) {
        case kShapeLine:
        case kShapeRectangle:
            // Half the spare room goes on each side. For (10, 20)-(110, 60) the sides are 100 and
            // 40 and the size is 140, so left is 10 - 20 = -10 and top is 20 - 50 = -30. The
            // smaller coordinate is used because the end points may come in either order.
            SetWindow(picture, std::min(item.X1, item.X2) - (size - w) / 2,
                      std::min(item.Y1, item.Y2) - (size - h) / 2, size);
            break;
        case kShapePolyline:
            SetWindow(picture, item.X1 - (size - w) / 2, item.Y1 - (size - h) / 2, size);
            break;
        case kShapeCircle:
            SetWindow(picture, item.X1 - size / 2, item.Y1 - size / 2, size);
            break;
        case kShapeEllipse:
            // X1, Y1 is the centre, so the half-width and half-height come off as well. With
            // Radius 10 and Aspect 2 the box is 40 by 20 and the size 56, which puts left at X1 -
            // 8 - 20 and top at Y1 - 18 - 10, both 28 before the centre.
            SetWindow(picture, item.X1 - (size - w) / 2 - item.Radius * item.Aspect,
                      item.Y1 - (size - h) / 2 - item.Radius, size);
            break;
        case kShapeArc:
            SetWindow(picture, item.CenterX - size / 2, item.CenterY - size / 2, size);
            break;
        default:
            SetWindow(picture, item.X1 - 20 - item.Aspect, item.Y1 - 21, size);
            break;
    }
}

void DrawPreviewShape(Surface& picture, const LineItem& item) {
    switch (item.Type) {
        case kShapeLine:
            // A patterned line leaves the switch here, so it gets neither the straight stroke nor
            // arrowheads.
            if (item.Attr != kLineTypePlain) {
                ResumeNextStep([&] {
                    DrawLineTypeSegment(picture, item.Attr, item.X1, item.Y1, item.X2, item.Y2);
                });
                break;
            }
            ResumeNextStep([&] { picture.Line(item.X1, item.Y1, item.X2, item.Y2); });
            if (item.Arrow > 0 && item.Page > 0)
                ResumeNextStep([&] {
                    DrawArrowHeads(picture, item.Arrow, item.X1, item.Y1, item.X2, item.Y2);
                });
            break;
        case kShapeRectangle:
            lineitems::DrawRectangleShape(picture, item);
            break;
        case kShapeCircle:
            lineitems::DrawCircleShape(picture, item);
            break;
        case kShapeEllipse:
            ResumeNextStep([&] {
                DrawRotatedEllipse(picture, item.X1, item.Y1, item.Radius, item.Aspect,
                                   item.Orientation);
            });
            break;
        case kShapeArc:
            ResumeNextStep([&] {
                PreviewArc(picture, item.CenterX, item.CenterY, item.Radius, item.AngleStart,
                           item.AngleEnd);
            });
            break;
        default:
            break;  // the label alone
    }
}

}  // namespace

void PreviewLine(Surface& picture, const LineItem& item, int16_t fit, uint32_t colour) {
    if (fit != 0) Fit(picture, item);
    ResumeNextStep([&] { picture.SetDrawWidth(item.Thickness); });
    ResumeNextStep([&] { picture.SetFillStyle(item.FillStyle); });
    ResumeNextStep([&] { picture.SetDrawMode(Surface::vbCopyPen); });
    picture.SetForeColor(colour);
    picture.SetFillColor(colour);
    ResumeNextStep([&] { picture.SetDrawStyle(item.LineStyle); });
    const float size = lineitems::PrepareLabelFont(picture, item);
    // The label stays empty when its text cannot be made, and the item is then drawn without one.
    std::string label;
    ResumeNextStep([&] { label = LineLabelText(item); });
    DrawPreviewShape(picture, item);
    if (!label.empty()) lineitems::DrawLabel(picture, item, label, size);
}

void PreviewImageItem(Surface& picture, const std::string& fileName, float x1, float y1, float x2,
                      float y2, int16_t fit, uint32_t colour) {
    // The window starts exactly at (x1, y1), with no margin around the rectangle.
    if (fit != 0) SetWindow(picture, x1, y1, std::max(std::fabs(x2 - x1), std::fabs(y2 - y1)));
    std::shared_ptr<SurfaceImage> image;
    ResumeNextStep([&] { image = ImageItemPicture(picture, fileName); });
    if (image) {
        // The return below follows whether or not the painting succeeds, so the crossed box stands
        // only for a picture that could not be obtained.
        ResumeNextStep(
            [&] { picture.PaintPicture(*image, x1, y1, std::fabs(x2 - x1), std::fabs(y2 - y1)); });
        return;
    }
    DrawPlaceholderBox(picture, x1, y1, x2, y2, colour);
}
