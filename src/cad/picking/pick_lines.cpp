/*
 * Resolves a click against the outlines of line items and against the vertices and segments of
 * polylines. HitTestLine passes the live, shown items of the current drawing to LineHits, which
 * picks a test by shape; the test answers 1, -1 or 0, and that sign is multiplied into the item's
 * index. The two polyline finders walk the tables in plain index order instead of using the
 * cycling scan, so the lowest match wins. The tables LineItems and PolylinePoints are shared and
 * read from index 1, and IsCreated has to be asked before their bounds.
 */
#include "cad/picking/pick_lines.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <unordered_map>

#include "base/vberror.h"
#include "base/vbstrings.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickcycle.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "render/geometry.h"

namespace {

constexpr double kTwoPi = 2 * 3.14159265358979;

// Walks the line in steps of about W and tests a square of side W round each sample. With W 2, a
// line from (0, 0) to (10, 0) gives n = 5 and samples at 0, 2, up to 10; samples 0 to 2 answer 1,
// samples 3 to 5 answer -1. The first sample that holds the point decides, so a click at x 5 is
// taken by the sample at 4 and gives 1. W must be above 0, which HitTestLine ensures.
int StraightLine(const LineItem& l, float x, float y, float W) {
    const float half = W / 2;
    if (!(std::min(l.X1, l.X2) - half < x && x < std::max(l.X1, l.X2) + half)) return 0;
    if (!(std::min(l.Y1, l.Y2) - half < y && y < std::max(l.Y1, l.Y2) + half)) return 0;
    // A count wider than 16 bits: a very long line is sampled to its end.
    int64_t n = static_cast<int64_t>(
        pick::RoundEven(std::max(std::fabs(l.X2 - l.X1) / W, std::fabs(l.Y2 - l.Y1) / W)));
    // A line much shorter than W rounds to 0 steps; one step avoids a division by zero and samples
    // both ends.
    if (n == 0) n = 1;
    const float stepX = (l.X2 - l.X1) / static_cast<float>(n);
    const float stepY = (l.Y2 - l.Y1) / static_cast<float>(n);
    float sx = l.X1, sy = l.Y1;
    for (int64_t k = 0; k <= n; ++k) {
        if (std::fabs(sx - x) <= half && std::fabs(sy - y) <= half)
            return static_cast<double>(k) < static_cast<double>(n) / 2 ? 1 : -1;
        sx += stepX;
        sy += stepY;
    }
    return 0;
}

// Only the four sides count, as bands W wide with their edges included; the inside is a miss. With
// W 4, a box from (0, 0) to (100, 50) is hit at (50, 1) but not at (50, 25). The sign depends on
// the order of Y1 and Y2, not on which side was clicked.
int Box(const LineItem& l, float x, float y, float W) {
    const float xmin = std::min(l.X1, l.X2), xmax = std::max(l.X1, l.X2);
    const float ymin = std::min(l.Y1, l.Y2), ymax = std::max(l.Y1, l.Y2);
    const int sign = l.Y1 < l.Y2 ? 1 : -1;
    float qx = x, qy = y;
    // The point is turned back about the box's centre instead of turning the box, so the bands
    // below can stay parallel to the axes.
    if (l.Orientation != 0)
        RotatePoint(static_cast<int16_t>(360 - l.Orientation), (xmin + xmax) / 2, (ymin + ymax) / 2,
                    qx, qy);
    const float h = W / 2;
    const bool hit = (xmin - h <= qx && qx <= xmax + h && ymin - h <= qy && qy <= ymin + h) ||
                     (xmax - h <= qx && qx <= xmax + h && ymin - h <= qy && qy <= ymax + h) ||
                     (xmin - h <= qx && qx <= xmax + h && ymax - h <= qy && qy <= ymax + h) ||
                     (xmin - h <= qx && qx <= xmin + h && ymin - h <= qy && qy <= ymax + h);
    return hit ? sign : 0;
}

// Scales the y distance by the aspect so that both rings can be tested as circles. The centre
// itself can also be picked, through a square of side W.
int Ellipse(const LineItem& l, float x, float y, float W) {
    float qx = x, qy = y;
    if (l.Orientation != 0) RotatePoint(static_cast<int16_t>(-l.Orientation), l.X1, l.Y1, qx, qy);
    // An aspect of 0 is taken as 1; the record keeps its value.
    float a = l.Aspect == 0 ? 1.0f : l.Aspect;
    ClampSmall(a);
    // An aspect above 1 is handled as its inverse after a quarter turn, which makes Radius the
    // longer half axis. With Radius 10 and aspect 2 the shape reaches 10 along y and 5 along x: a
    // point 5 to the side becomes 5 along y, and 5 / 0.5 gives the distance 10.
    if (a > 1) {
        RotatePoint(-90, l.X1, l.Y1, qx, qy);
        a = 1 / a;
    }
    const double dy = (static_cast<double>(l.Y1) - qy) / a;
    const double d = std::sqrt(std::pow(static_cast<double>(l.X1) - qx, 2) + dy * dy);
    const float h = W / 2;
    // The centre square goes before the rings, so a click there answers 1 even when Radius2 is
    // small enough for its ring to reach the centre.
    if (l.X1 - h < qx && qx < l.X1 + h && l.Y1 - h < qy && qy < l.Y1 + h) return 1;
    if (std::fabs(l.Radius - d) < h) return 1;
    if (std::fabs(l.Radius2 - d) < h) return -1;
    return 0;
}

// The distance from the centre must lie within W / 2 of Radius before the angle is looked at.
// Angles are in radians from 0 up to a full turn, and y is negated so that they grow from the
// positive x axis towards smaller y.
int Arc(const LineItem& l, float x, float y, float W) {
    const double d =
        std::hypot(static_cast<double>(l.CenterX) - x, static_cast<double>(l.CenterY) - y);
    if (!(l.Radius - W / 2 < d && d < l.Radius + W / 2)) return 0;
    double theta =
        std::atan2(-(static_cast<double>(y) - l.CenterY), static_cast<double>(x) - l.CenterX);
    if (theta < 0) theta += kTwoPi;
    // Negative angles are read a full turn on; the record keeps its values.
    double s = l.AngleStart, e = l.AngleEnd;
    if (s < 0) s += kTwoPi;
    if (e < 0) e += kTwoPi;
    // The middle of the sweep splits the signs: from 0 to 2 the middle is 1, so an angle of 0.5
    // gives 1 and 1.5 gives -1.
    if (s < theta && theta < e) return s + std::fabs(s - e) / 2 > theta ? 1 : -1;
    // A start greater than the end means the arc crosses angle 0. From 5 to 1, the angles 5.5 and
    // 0.5 are on it and 3 is not.
    if (s > e && (theta > s || theta < e)) return 1;
    return 0;
}

int Polyline(const LineItem& l, float x, float y, float W) {
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
    const int32_t n = pts.UBound();
    for (int32_t k = 2; k <= n; ++k)
        if (SegmentHitTest(x, y, pts(k - 1).X, pts(k - 1).Y, pts(k).X, pts(k).Y, W) != 0) return 1;
    // The closing segment joins the last vertex to the first; n >= 1 keeps an empty vertex list
    // from being indexed.
    if (l.Closed != 0 && n >= 1 &&
        SegmentHitTest(x, y, pts(1).X, pts(1).Y, pts(n).X, pts(n).Y, W) != 0)
        return 1;
    return 0;
}

int LineHits(const LineItem& l, float x, float y, float W) {
    switch (l.Type) {
        case kShapeLine:
            return StraightLine(l, x, y, W);
        case kShapeRectangle:
        case kShapePicture:
            return Box(l, x, y, W);
        case kShapeCircle:
        case kShapeEllipse:
            return Ellipse(l, x, y, W);
        case kShapeArc:
            return Arc(l, x, y, W);
        case kShapePolyline:
            return Polyline(l, x, y, W);
        default:
            return 0;
    }
}

// A line item whose vertices may be picked: live, on a shown layer (layer 0 always).
bool VertexOwnerUsable(const LineItem& l) {
    return l.Flag == 0 && pick::ShownOrZero(l.Layer);
}

// The usable owners of polyline points by lineID (the first line item of an id).
std::unordered_map<std::string, int32_t> OwnersById() {
    std::unordered_map<std::string, int32_t> owners;
    if (!LineItems.IsCreated()) return owners;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        // emplace keeps the entry already there, so a later item with the same lineID is ignored.
        // Flag and layer are not looked at here; the caller asks VertexOwnerUsable afterwards.
        if (l.Type == kShapePolyline) owners.emplace(l.lineID, i);
    }
    return owners;
}

}  // namespace

int32_t HitTestLine(float x, float y) {
    if (!LineItems.IsCreated()) return 0;
    const float W = LinePickWidth();
    if (!(W > 0)) return 0;
    int sign = 0;
    // The scan sees only true or false, so the sign travels through the captured variable. The
    // return below relies on the scan ending on the item it reports.
    const auto hits = [&](int32_t i) {
        const LineItem& l = LineItems(i);
        if (l.Page != CurrentDrawing || l.Flag != 0 || !pick::ShownOrZero(l.Layer)) return false;
        try {
            sign = LineHits(l, x, y, W);
        } catch (const VbError&) {
            sign = 0;  // an item that cannot be examined is not hit
        }
        return sign != 0;
    };
    const int32_t hit = CyclingScan(LineItems.UBound(), HitCycleStart.Line, hits);
    // A No to the frozen-layer question ends the pick with 0; no other item is tried.
    if (hit == 0 || !AllowPickOnLayer(LineItems(hit).Layer)) return 0;
    return sign * hit;
}

bool isPolylinePointOnPage(const std::string& index, int32_t page) {
    if (!LineItems.IsCreated() || !PolylinePoints.IsCreated()) return false;
    const std::string t = vb::Trim(index);
    // Only digits pass, so signs, decimals and empty text are refused before conversion. A number
    // too long for stol throws and is answered with false below.
    if (t.empty() || t.find_first_not_of("0123456789") != std::string::npos) return false;
    int32_t k = 0;
    try {
        k = static_cast<int32_t>(std::stol(t));
    } catch (const std::exception&) {
        return false;
    }
    if (!PolylinePoints.InRange(k)) return false;
    const std::string& id = PolylinePoints(k).lineID;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Page == page && LineItems(i).lineID == id) return true;
    return false;
}

int32_t FindPolyPointAt(float x, float y) {
    if (!PolylinePoints.IsCreated() || !DrawingSheets.InRange(CurrentDrawing)) return 0;
    const float zoom = DrawingSheets(CurrentDrawing).ZoomScale;
    if (zoom == 0) return 0;
    // The square shrinks as the zoom grows. With UnitsPerFoot 10, FindWidth 0.5 and ZoomScale 2
    // the side is 7.5, so a point is reached from less than 3.75 away on each axis.
    const float S = static_cast<float>(UnitsPerFoot) * FindWidth * 3 / zoom;
    const float h = S / 2;
    std::unordered_map<std::string, int32_t> owners;
    bool ownersRead = false;
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i) {
        const PolylinePoint& p = PolylinePoints(i);
        // Flag reads the other way round here than on line items: 0 marks a point that is not in
        // use, whereas a line item with Flag 0 is live.
        if (p.Flag == 0) continue;
        const float x1 = p.X - h, x2 = p.X + h, y1 = p.Y - h, y2 = p.Y + h;
        if (!(x1 < x && x < x2 && y1 < y && y < y2)) continue;
        // The owner table is built once, and only when some point's square holds the click, so a
        // click on empty ground does not walk the line items.
        if (!ownersRead) owners = OwnersById(), ownersRead = true;
        const auto owner = owners.find(p.lineID);
        if (owner == owners.end()) continue;
        const LineItem& l = LineItems(owner->second);
        if (!VertexOwnerUsable(l)) continue;
        // Asked last, so the question comes up only for a point that would otherwise be returned.
        if (!AllowPickOnLayer(l.Layer)) continue;
        return i;
    }
    return 0;
}

int32_t FindPolylineSegmentAt(float x, float y, int32_t& position) {
    position = 0;
    if (!LineItems.IsCreated()) return 0;
    const float W = LinePickWidth();
    if (!(W > 0)) return 0;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        if (l.Type != kShapePolyline || !VertexOwnerUsable(l)) continue;
        const VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
        const int32_t n = pts.UBound();
        int32_t found = 0, at = 0;
        // Segment j runs from vertex j - 1 to vertex j. A click between the second and third
        // vertices gives position 3 and the SourceIndex of the third; a SourceIndex of 0 would
        // count as nothing found.
        for (int32_t j = 2; j <= n && found == 0; ++j)
            if (SegmentHitTest(x, y, pts(j - 1).X, pts(j - 1).Y, pts(j).X, pts(j).Y, W) != 0)
                found = pts(j).SourceIndex, at = j;
        if (found == 0 && l.Closed != 0 && n >= 1 &&
            SegmentHitTest(x, y, pts(1).X, pts(1).Y, pts(n).X, pts(n).Y, W) != 0)
            found = pts(1).SourceIndex, at = 1;
        if (found == 0) continue;
        if (!AllowPickOnLayer(l.Layer)) continue;
        // Written only once the layer is accepted, so a refused polyline leaves position at 0
        // while the search goes on.
        position = at;
        return found;
    }
    return 0;
}

bool UpdatePlotPolyPoint(const PolylinePoint& point) {
    if (!PolylinePoints.IsCreated()) return false;
    for (int32_t b = 1; b <= PolylinePoints.UBound(); ++b) {
        PolylinePoint& p = PolylinePoints(b);
        if (p.lineID == point.lineID && p.idx == point.idx) {
            // The whole record is replaced, Flag included, so the caller must pass a complete
            // point and not just new coordinates.
            p = point;
            return true;
        }
    }
    return false;
}
