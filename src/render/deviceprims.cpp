/*
 * Wraps drawing calls on a DeviceContext so that a pen, brush or font exists just for the call
 * that needs it. Selected owns such an object through its scope, and Trapped runs a body and turns
 * an exception into a message and a fallback value. The arc routines go through OneDegreeArc
 * instead, which guards single steps so that the rest of an arc is still drawn after an error.
 * Computed floating coordinates pass through Round before they reach the context.
 * RotateDeviceCorners and GetTextExtentDevice trap nothing, so their callers must handle errors.
 */
#include "render/deviceprims.h"

#include <cmath>
#include <exception>
#include <span>

#include "base/angleconstants.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "platform/ui/userinterface.h"
#include "render/geometry.h"
#include "render/printtransform.h"

namespace {

using angles::kPi;
constexpr const char* kModule = "printpltapi";

// An object made for one call: selected while it lives, then the one it
// replaced is put back and it is deleted. A handle of 0 (nothing made)
// selects nothing.
class Selected {
  public:
    // Keeps the replaced handle so that the destructor can restore it; the context must outlive
    // this object, since only a reference to it is held.
    Selected(DeviceContext& dc, DeviceContext::Handle object) : dc_(dc), object_(object) {
        if (object_ != 0) previous_ = dc_.SelectObject(object_);
    }
    ~Selected() {
        if (object_ == 0) return;
        // The old object goes back first, because GDI objects must not be deleted while they are
        // still selected into a context.
        if (previous_ != 0) dc_.SelectObject(previous_);
        dc_.DeleteObject(object_);
    }
    Selected(const Selected&) = delete;
    Selected& operator=(const Selected&) = delete;

  private:
    DeviceContext& dc_;
    DeviceContext::Handle object_;
    DeviceContext::Handle previous_ = 0;
};

int32_t Round(double value) {
    return vb::CLng(value);
}

// Runs a primitive; an error is reported under the routine's name and the
// result is `failed`.
template <class Result, class Body>
Result Trapped(const char* routine, Result failed, Body body) {
    try {
        return body();
    } catch (const VbError& e) {
        SetBusyPointer(false);
        ReportRoutineError(routine, kModule, e.Description(), e.Number());
    } catch (const std::exception& e) {
        SetBusyPointer(false);
        ReportRoutineError(routine, kModule, e.what(), 5);
    }
    return failed;
}

// A solid region over the points in the colour, no outline.
void SolidRegion(DeviceContext& dc, std::span<const GdiPoint> points, uint32_t colour) {
    const DeviceContext::Handle brush = dc.CreateSolidBrush(colour);
    // FillRgn takes the brush as an argument; Selected is used here so that the brush is deleted
    // on leaving. The region is never selected and is deleted by hand.
    Selected selected(dc, brush);
    const DeviceContext::Handle region = dc.CreatePolygonRgn(points, DeviceContext::ALTERNATE);
    if (region != 0) {
        dc.FillRgn(region, brush);
        dc.DeleteObject(region);
    }
}

void HatchedPolygon(DeviceContext& dc, std::span<const GdiPoint> points, int32_t style,
                    uint32_t colour) {
    Selected brush(dc, dc.CreateHatchBrush(style, colour));
    dc.Polygon(points);
}

// The point of angle t on a circle, in whole device units.
GdiPoint ArcPoint(float cx, float cy, float r, float t) {
    // Device y grows downward, so the sine is subtracted: centre (100, 100), radius 50 and a
    // quarter turn give (100, 50).
    return {Round(cx + r * std::cos(static_cast<double>(t))),
            Round(cy - r * std::sin(static_cast<double>(t)))};
}

}  // namespace

int32_t ReportRoutineError(const std::string& routine, const std::string& module,
                           const std::string& description, int32_t number) {
    MsgBox("Error " + std::to_string(number) + " " + description + " occurred in function '" +
               routine + "' module '" + module + "'",
           vbOKOnly);
    return 0;
}

int16_t APIDrawText(DeviceContext& dc, const std::string& text, int32_t x, int32_t y,
                    int32_t height, float angle, int32_t alignment, uint32_t colour,
                    const std::string& fontName, int32_t bold, int32_t italic, int32_t underline) {
    // A step that fails is reported once and the text is left out (it would
    // fail again however often it was tried).
    return Trapped("APIDrawText", int16_t{-1}, [&] {
        // CreateFont takes the escapement in tenths of a degree, so 45 degrees becomes 450.
        const int32_t escapement = Round(static_cast<double>(angle) * 10);
        vb::CheckInt16(static_cast<int64_t>(text.size()));
        Selected font(
            dc, dc.CreateFont(height, 0, escapement, 0, bold != 0 ? DeviceContext::FW_BOLD : 0,
                              italic != 0, underline != 0, 0, 0, 6, 0, 2, 0, fontName));
        dc.SetTextAlign(static_cast<uint32_t>(alignment));
        dc.SetTextColor(colour);
        dc.TextOut(x, y, text);
        return int16_t{-1};
    });
}

int32_t DrawAPILine(DeviceContext& dc, const std::array<int32_t, 4>& line, int32_t penWidth,
                    uint32_t colour, int32_t penStyle) {
    return Trapped("DrawAPILine", int32_t{0}, [&] {
        Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
        dc.MoveToEx(line[0], line[1]);
        return dc.LineTo(line[2], line[3]);
    });
}

int32_t DrawAPIPoly(DeviceContext& dc, const std::array<GdiPoint, 4>& corners, int32_t penWidth,
                    uint32_t colour, int32_t penStyle, int32_t fillCode) {
    return Trapped("DrawAPIPoly", int32_t{0}, [&] {
        Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
        if (fillCode == devicefill::kSolidRegion) {
            SolidRegion(dc, corners, colour);
        } else if (fillCode == devicefill::kOutline) {
            dc.Polygon(corners);
        } else {
            HatchedPolygon(dc, corners, fillCode, colour);
        }
        return int32_t{-1};
    });
}

int32_t DrawAPIPolyline(DeviceContext& dc, const VbArray<GdiPoint>& points, int32_t penWidth,
                        uint32_t colour, int32_t penStyle, int32_t fillCode, uint32_t fillColour) {
    return Trapped("PRINTPLOTAPI.DrawAPIPolyline", int32_t{0}, [&] {
        const int32_t n = points.UBound();
        // Tested before the pen is made, so an empty or one-point list touches nothing in the
        // context.
        if (n < 2) return int32_t{-1};
        std::vector<GdiPoint> list;
        list.reserve(static_cast<size_t>(n));
        // The list counts from 1, while the drawing calls take a contiguous span, so the points
        // are copied.
        for (int32_t i = 1; i <= n; ++i) list.push_back(points(i));
        Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
        // The two colours differ in use: the solid region takes the pen colour, while the solid
        // fill and the hatches take fillColour.
        switch (fillCode) {
            case devicefill::kSolidRegion:
                SolidRegion(dc, list, colour);
                break;
            case devicefill::kOutline:
                dc.Polygon(list);
                break;
            case devicefill::kSolidFill: {
                // Scoped to this case, so the brush is put back and deleted before the pen.
                Selected brush(dc, dc.CreateSolidBrush(fillColour));
                dc.Polygon(list);
                break;
            }
            case devicefill::kOpenLine:
                dc.Polyline(list);
                break;
            default:
                HatchedPolygon(dc, list, fillCode, fillColour);
        }
        return int32_t{-1};
    });
}

std::array<GdiPoint, 122> EllipsePoints(float cx, float cy, float radius, float aspect,
                                        int16_t turn) {
    // The larger axis equals the radius: with radius 100, aspect 2 gives 50 across and 100 up and
    // down, aspect 0.5 gives 100 across and 50 up and down.
    const float across = aspect >= 1 ? radius / aspect : radius;
    const float upDown = aspect >= 1 ? radius : radius * aspect;
    std::array<GdiPoint, 122> points;
    const PointTurn rotation(turn);
    auto place = [&](float x, float y) {
        rotation.Apply(cx, cy, x, y);
        return GdiPoint{Round(x), Round(y)};
    };
    points[0] = place(cx + across, cy);
    const float step = static_cast<float>(3 * kPi / 180);
    const float last = static_cast<float>(2 * kPi);
    size_t k = 1;
    // Points 1 to 120 take the angles 0 to 357 degrees, so points 0 and 1 coincide. The limit on k
    // ends the loop before 360, and point 121 supplies the closing point.
    for (float t = 0; t <= last && k <= 120; t += step, ++k) {
        points[k] = place(static_cast<float>(cx + across * std::cos(static_cast<double>(t))),
                          static_cast<float>(cy - upDown * std::sin(static_cast<double>(t))));
    }
    for (; k <= 120; ++k) points[k] = points[k - 1];
    points[121] = points[0];
    return points;
}

int16_t APIDrawEllipse(DeviceContext& dc, float cx, float cy, float radius, float aspect,
                       uint32_t colour, int32_t penWidth, int32_t penStyle, int32_t fillCode,
                       int16_t turn) {
    return Trapped("APIDrawEllipse", int16_t{-1}, [&] {
        const std::array<GdiPoint, 122> points = EllipsePoints(cx, cy, radius, aspect, turn);
        Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
        if (fillCode == devicefill::kOutline) {
            dc.Polyline(points);
        } else {
            HatchedPolygon(dc, points, fillCode, colour);
        }
        return int16_t{-1};
    });
}

int16_t APIDrawCircle(DeviceContext& dc, float cx, float cy, float radius, float aspect,
                      uint32_t colour, int32_t penWidth, int32_t penStyle, int32_t) {
    return Trapped("APIDrawCircle", int16_t{0}, [&] {
        double across = radius;
        double upDown = radius;
        // Ellipse takes a bounding box: centre (200, 200), radius 100 and aspect 2 give x 150 to
        // 250 and y 100 to 300.
        if (aspect > 1) across = radius / static_cast<double>(aspect);
        if (aspect < 1) upDown = radius * static_cast<double>(aspect);
        Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
        dc.Ellipse(Round(cx - across), Round(cy - upDown), Round(cx + across), Round(cy + upDown));
        return int16_t{-1};
    });
}

namespace {

// An arc of one-degree chords through the points `at` gives for the angles, from the start
// angle anticlockwise to the end angle (through angle 0 when the start is the greater); equal
// angles walk the full circle when `fullCircle`, else draw nothing visible. Each step is
// guarded: the first error of the call is reported, later ones are skipped silently, and the
// drawing goes on. Returns the result of the last LineTo.
template <class PointOf>
int32_t OneDegreeArc(DeviceContext& dc, const char* routine, float& start, float& end,
                     bool fullCircle, uint32_t colour, int32_t penWidth, int32_t penStyle,
                     PointOf at) {
    bool reported = false;
    int32_t result = 0;
    auto step = [&](auto body) {
        try {
            body();
        } catch (const VbError& e) {
            if (!reported) {
                reported = true;
                SetBusyPointer(false);
                ReportRoutineError(routine, kModule, e.Description(), e.Number());
            }
        }
    };
    Selected pen(dc, dc.CreatePen(penStyle, penWidth, colour));
    const float d = static_cast<float>(kPi / 180);
    const float fullTurn = static_cast<float>(2 * kPi);
    GdiPoint current;
    GdiPoint closing;
    // Each chord moves to its own start instead of relying on the context's position. The current
    // point advances only after LineTo has returned, so if a point fails, the next chord spans the
    // gap.
    auto segmentTo = [&](float t) {
        step([&] {
            const GdiPoint p = at(t);
            dc.MoveToEx(current.x, current.y);
            result = dc.LineTo(p.x, p.y);
            current = p;
        });
    };
    // An arc through angle 0 is walked backwards from its end: start 350 and end 10 degrees run
    // from 10 down to -10, which is the same place as 350.
    if (start > end) {
        step([&] {
            current = at(end);
            closing = at(start);
        });
        const float low = static_cast<float>(start - 2 * kPi);
        // The test t - d != t stops the loop where a float is too coarse for the step; at
        // 1,000,000 radians neighbouring values lie 0.0625 apart and subtracting d changes
        // nothing.
        for (float t = end; t >= low && t - d != t; t -= d) segmentTo(t);
    } else if (start < end || !fullCircle) {
        // Equal angles also come here when no full circle is wanted; the single pass then gives a
        // line of zero length.
        step([&] {
            current = at(start);
            closing = at(end);
        });
        for (float t = start; t <= end && t + d != t; t += d) segmentTo(t);
    } else {
        // These are references, so APIDrawArc hands the new values on to its caller;
        // APIDrawCurvedPipe passes fullCircle as false and does not reach this branch.
        start = 0;
        end = fullTurn;
        step([&] {
            current = at(fullTurn);
            closing = at(0);
        });
        for (float t = fullTurn; t >= 0; t -= d) segmentTo(t);
    }
    // Covers what is left after the last whole step: from 0 to 10.5 degrees the chords end at
    // about 10 and this one adds the half degree. Its LineTo sets the result that is returned.
    step([&] {
        dc.MoveToEx(current.x, current.y);
        result = dc.LineTo(closing.x, closing.y);
    });
    return result;
}

}  // namespace

int16_t APIDrawArc(DeviceContext& dc, float cx, float cy, float radius, float& start, float& end,
                   uint32_t colour, int32_t penWidth, int32_t penStyle) {
    const int32_t result =
        OneDegreeArc(dc, "APIDrawArc", start, end, true, colour, penWidth, penStyle,
                     [&](float t) { return ArcPoint(cx, cy, radius, t); });
    return static_cast<int16_t>(result != 0 ? 1 : 0);
}

int16_t APIDrawCurvedPipe(DeviceContext& dc, float cx, float cy, float radius, float start,
                          float end, uint32_t colour, int32_t penWidth, int32_t penStyle) {
    // centre and radius in paper inches, placed on the page through the print context
    auto at = [&](float t) {
        // Inches times dots per inch, less the offset: 2 inches at 300 dots with an offset of 50
        // land on 550.
        const double x = cx + radius * std::cos(static_cast<double>(t));
        const double y = cy - radius * std::sin(static_cast<double>(t));
        return GdiPoint{Round(x * PrintDotsPerInchX - PrintOffsetX),
                        Round(y * PrintDotsPerInchY - PrintOffsetY)};
    };
    const int32_t result =
        OneDegreeArc(dc, "APIDrawCurvedPipe", start, end, false, colour, penWidth, penStyle, at);
    return static_cast<int16_t>(result);
}

// Turns two opposite corners and does not sort them: (0, 0, 10, 20) turned by 90 about (0, 0)
// becomes (0, 0, -20, 10), so x2 can end up below x1.
int16_t RotateRect(std::array<int32_t, 4>& rect, float angle, int32_t cx, int32_t cy) {
    try {
        const float a = static_cast<float>(angle * 2 * kPi / 360);
        const double s = std::sin(static_cast<double>(a));
        const double c = std::cos(static_cast<double>(a));
        for (int corner = 0; corner < 2; ++corner) {
            const double dx = static_cast<double>(rect[2 * corner]) - cx;
            const double dy = static_cast<double>(rect[2 * corner + 1]) - cy;
            const int32_t x = Round(cx + (dx * c - dy * s));
            const int32_t y = Round(cy + (dy * c + dx * s));
            // Both values are rounded before either is stored, so an error leaves this corner as
            // it was; the first may already be turned when the second fails.
            rect[2 * corner] = x;
            rect[2 * corner + 1] = y;
        }
        return 1;
    } catch (const VbError& e) {
        SetBusyPointer(false);
        ReportRoutineError("RotateRect", "dxfengvb", e.Description(), e.Number());
        return 0;
    }
}

int16_t RotateDeviceCorners(int16_t angle, float cx, float cy, std::array<GdiPoint, 4>& corners) {
    const double a = angle * kDegreesToRadians;
    const double s = std::sin(a);
    const double c = std::cos(a);
    // Corners are rounded to whole units in place, so a series of small turns gathers rounding
    // that one turn from the original corners does not.
    for (GdiPoint& p : corners) {
        const float dx = static_cast<float>(p.x - static_cast<double>(cx));
        const float dy = static_cast<float>(p.y - static_cast<double>(cy));
        const int32_t x = Round(dx * c + cx - dy * s);
        const int32_t y = Round(dy * c + cy + dx * s);
        p = {x, y};
    }
    return 0;
}

int16_t GetTextExtentDevice(DeviceContext& dc, const std::string& text, int16_t& width,
                            int16_t& height) {
    GdiSize size;
    // Measures with the font selected at the moment, so the caller selects it first.
    dc.GetTextExtentPoint32(text, size);
    width = vb::CheckInt16(size.cx);
    height = vb::CheckInt16(size.cy);
    return 0;
}
