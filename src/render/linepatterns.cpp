/*
 * Turns line items into strokes on a picture: waves, staircases, arrowheads and the step drawings
 * of three views. The three public routines choose a helper by line type, arrow code or view, and
 * an unknown value draws nothing. StepCount turns distances into whole steps, and the direction of
 * travel stays in the signed run and rise. Chains of strokes go through Walker, which carries the
 * position from one to the next. Strokes run as separate steps, so a refused one does not end the
 * figure.
 */
#include "render/linepatterns.h"

#include <cmath>
#include <cstdlib>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "model/plot_lines.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"

namespace {

using angles::kPi;
constexpr float kArrowLength = 8.0f;
constexpr double kArrowHalfAngle = 37.69911184307748 / 180.0;  // 12 degrees in radians
constexpr float kMarkerRadius = 10.0f;
constexpr uint32_t kMarkerRed = 255;
constexpr uint32_t kMarkerGreen = 65280;
constexpr uint32_t kMarkerBlue = 16711680;
// A damaged length must not keep the redraw busy: longer waves and flights are not drawn.
constexpr float kMaxWaveSamples = 1.0e6f;
constexpr double kMaxSteps = 1.0e5;

// The whole number of steps in a distance, nearest (halves to even); 0 when there is no whole
// step or the count is beyond reason.
int32_t StepCount(float distance) {
    // The sign survives: -33 gives -3, so callers take the absolute value where they need a count.
    // 27.5 is 2.5 steps and gives 2, while 38.5 is 3.5 and gives 4.
    const double n = std::nearbyint(static_cast<double>(distance) / kStepRun);
    // Tested before the cast, since converting a NaN or a value beyond int32_t is undefined
    // behaviour.
    if (!std::isfinite(n) || std::fabs(n) > kMaxSteps) return 0;
    return static_cast<int32_t>(n);
}

// A pen that walks from point to point, each move one line.
struct Walker {
    Surface& pic;
    float x;
    float y;
    void To(float nx, float ny) {
        // The position moves on even when the line is refused, so a missing stroke leaves a gap
        // and does not shift the strokes after it.
        ResumeNextStep([&] { pic.Line(x, y, nx, ny); });
        x = nx;
        y = ny;
    }
};

void Wave(Surface& pic, float amplitude, float wavelength, float x1, float y1, float x2, float y2) {
    float length = 0, angle = 0;
    VectorToPolar(x2 - x1, y2 - y1, length, angle);
    // The negated comparison turns away a NaN length too.
    if (!(length < kMaxWaveSamples)) return;
    const double c = std::cos(angle), s = std::sin(angle);
    Walker pen{pic, x1, y1};
    pic.SetCurrentX(x1);
    pic.SetCurrentY(y1);
    for (int32_t t = 1; t <= length - 1; ++t) {
        // h is the offset at right angles to the segment. With amplitude 3, wavelength 10 and a
        // segment along +x from (0, 0), t = 2 gives h = -2.85 and the point (2, -2.85); t = 5 is
        // back on the line.
        const double h = -amplitude * std::sin(2 * kPi * t / wavelength);
        pen.To(static_cast<float>(x1 + t * c - h * s), static_cast<float>(y1 + t * s + h * c));
    }
}

void Staircase(Surface& pic, float x1, float y1, float x2, float y2) {
    const int32_t n = StepCount(x2 - x1);
    if (n == 0) return;  // no whole step: nothing to divide into
    const int32_t count = std::abs(n);
    // The signed extent over a positive count keeps the direction: from x 0 to -50 there are 5
    // steps with a run of -10.
    const float run = (x2 - x1) / count;
    const float rise = (y2 - y1) / count;
    Walker pen{pic, x1, y1};
    pic.SetCurrentX(x1);
    pic.SetCurrentY(y1);
    for (int32_t i = 0; i < count; ++i) {
        pen.To(pen.x, pen.y + rise);
        pen.To(pen.x + run, pen.y);
    }
}

void Head(Surface& pic, float tipX, float tipY, float towardX, float towardY) {
    float length = 0, angle = 0;
    VectorToPolar(towardX - tipX, towardY - tipY, length, angle);
    if (length == 0) return;  // no direction to point along
    float ax = 0, ay = 0, bx = 0, by = 0;
    // The angle points from the tip back along the line, so both barbs trail behind it. With the
    // tip at (0, 0) and the line toward (100, 0) they end near (7.83, 1.66) and (7.83, -1.66).
    PolarToVector(kArrowLength, static_cast<float>(angle + kArrowHalfAngle), ax, ay);
    PolarToVector(kArrowLength, static_cast<float>(angle - kArrowHalfAngle), bx, by);
    ResumeNextStep([&] { pic.Line(tipX, tipY, tipX + ax, tipY + ay); });
    ResumeNextStep([&] { pic.Line(tipX, tipY, tipX + bx, tipY + by); });
    ResumeNextStep([&] { pic.Line(tipX + ax, tipY + ay, tipX + bx, tipY + by); });
}

void Box(Surface& pic, float x1, float y1, float x2, float y2) {
    ResumeNextStep([&] { pic.Line(x1, y1, x2, y2, {}, LineBox::B); });
}

void Marker(Surface& pic, float x, float y, uint32_t colour) {
    ResumeNextStep([&] { pic.Circle(x, y, kMarkerRadius, colour); });
}

void PlanSteps(Surface& pic, const LineItem& item) {
    if (item.Type != kShapeLine) return;
    const int32_t n = StepCount(item.X2 - item.X1);
    if (n == 0) return;
    const int32_t count = std::abs(n);
    const float run = (item.X2 - item.X1) / count;
    const float rise = (item.Y2 - item.Y1) / count;
    Walker pen{pic, item.X1, item.Y1};
    for (int32_t i = 0; i < count; ++i) {
        pen.To(pen.x, pen.y + rise);
        pen.To(pen.x + run, pen.y);
    }
    // The way back starts where the way out ended and again takes the rise before the run, so it
    // passes the opposite corners and closes one box per step. From (0, 0) to (33, 30) there are
    // three boxes, 11 by 10 each.
    for (int32_t i = 0; i < count; ++i) {
        pen.To(pen.x, pen.y - rise);
        pen.To(pen.x - run, pen.y);
    }
}

// Steps of an elevation: the fewer of those the height and the width hold.
int32_t ElevationSteps(const LineItem& item) {
    // A height of 24 holds 2 steps and a width of 60 holds 5, so the result is 2. It can be 0, so
    // callers must guard a division by it.
    const int32_t up = std::abs(StepCount(item.Height));
    const int32_t across = std::abs(StepCount(std::fabs(item.X2 - item.X1)));
    return up < across ? up : across;
}

void SectionSteps(Surface& pic, const LineItem& item) {
    const int32_t m = ElevationSteps(item);
    // Heights are negated because y grows downward in these views: a greater height has a smaller
    // y.
    const float bottom = -item.TrimHgt;
    const float top = -(item.TrimHgt + item.Height);
    if (item.Type == kShapeLine) {
        Box(pic, -item.Y1, bottom, -item.Y2, top);
        // Counting from 1 to m - 1 leaves out the box's own edges, and with m at 0 the body never
        // runs, so nothing is divided by zero.
        for (int32_t k = 1; k < m; ++k) {
            const float x = -item.Y1 + k * (item.Y1 - item.Y2) / m;
            ResumeNextStep([&] { pic.Line(x, bottom, x, top); });
        }
    } else if (item.Type == kShapeRectangle) {
        const float rise = m > 0 ? item.Height / m : 0.0f;
        Box(pic, -item.Y1, bottom, -item.Y2, -(m * rise + item.TrimHgt));
        for (int32_t k = 1; k < m; ++k) {
            const float y = bottom - k * rise;
            ResumeNextStep([&] { pic.Line(-item.Y1, y, -item.Y2, y); });
        }
    }
}

void FrontSteps(Surface& pic, const LineItem& item) {
    const float bottom = -item.TrimHgt;
    const float top = -(item.TrimHgt + item.Height);
    if (item.Type == kShapeLine) {
        Marker(pic, -item.X2, bottom, kMarkerRed);
        Marker(pic, -item.X2, top, kMarkerBlue);
        Box(pic, -item.X1, bottom, -item.X2, top);
        const int32_t n = std::abs(StepCount(item.Y2 - item.Y1));
        if (n == 0) return;
        const float run = (item.Y2 - item.Y1) / n;
        for (int32_t k = 1; k < n; ++k) {
            const float x = -item.X1 - k * run;
            ResumeNextStep([&] { pic.Line(x, bottom, x, top); });
        }
    } else if (item.Type == kShapeRectangle) {
        Marker(pic, -item.X1, bottom, kMarkerGreen);
        Marker(pic, -item.X2, top, kMarkerRed);
        const int32_t m = ElevationSteps(item);
        if (m == 0) return;
        const float run = (item.X2 - item.X1) / m;
        const float rise = item.Height / m;
        // X is mirrored in this view, so subtracting the run m times leads from -X1 to -X2 while y
        // climbs from bottom to top.
        Walker pen{pic, -item.X1, bottom};
        for (int32_t i = 0; i < m; ++i) {
            pen.To(pen.x, pen.y - rise);
            pen.To(pen.x - run, pen.y);
        }
        for (int32_t i = 0; i < m; ++i) {
            pen.To(pen.x, pen.y + rise);
            pen.To(pen.x + run, pen.y);
        }
    }
}

}  // namespace

void DrawLineTypeSegment(Surface& picture, int16_t lineType, float x1, float y1, float x2,
                         float y2) {
    switch (lineType) {
        case kLineTypeCurtain:
            Wave(picture, 3, 10, x1, y1, x2, y2);
            break;
        case kLineTypeCyclorama:
            Wave(picture, 2, 20, x1, y1, x2, y2);
            break;
        case kLineTypeStep:
            Staircase(picture, x1, y1, x2, y2);
            break;
        default:
            break;
    }
}

void DrawArrowHeads(Surface& picture, int16_t arrow, float x1, float y1, float x2, float y2) {
    if (arrow < 1 || arrow > 3) return;
    // A head 8 long drawn dashed or dotted would not read as a head: solid for the moment.
    const int16_t style = picture.DrawStyle();
    ResumeNextStep([&] { picture.SetDrawStyle(Surface::vbSolid); });
    // Head takes the tip first and the other end second, hence the swapped points in the second
    // call; 3 passes both tests.
    if (arrow == 1 || arrow == 3) Head(picture, x1, y1, x2, y2);
    if (arrow == 2 || arrow == 3) Head(picture, x2, y2, x1, y1);
    ResumeNextStep([&] { picture.SetDrawStyle(style); });
}

void DrawStepsAlongLine(Surface& picture, int16_t view, const LineItem& item) {
    switch (view) {
        case kViewPlan:
            PlanSteps(picture, item);
            break;
        case kViewSection:
            SectionSteps(picture, item);
            break;
        case kViewFront:
            FrontSteps(picture, item);
            break;
        default:
            break;
    }
}
