/*
 * Copies one line item to a new place and turns line items into pipes. CopyLineItem fills a local
 * copy of the source record, with shifted ends and label and, for a polyline, fresh vertices, and
 * appends it only when it is complete. ConvertLineToPipe picks the lines, one by index or a whole
 * group, and ConvertOneLine builds a lighting position from each and then flags the line. In both,
 * the new record's number is taken from NextRecordIndex before the append.
 */
#include "cad/transforms/copy_lines.h"

#include <cmath>
#include <string>

#include "base/angleconstants.h"
#include "base/guid.h"
#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "cad/placing/appendrecord.h"
#include "cad/placing/create_lines.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "render/bearings.h"
#include "render/geometry.h"
#include "render/polylinevertices.h"

namespace {
using angles::kPi;
}  // namespace

void CopyLineItem(int32_t index, float x, float y) {
    const int32_t source = index < 0 ? -index : index;
    LineItem copy = LineItems(source);
    const LineItem& s = LineItems(source);
    const int32_t n = NextRecordIndex(LineItems);
    // The end that is not given follows by the source's own span: a line from (10, 10) to (40, 10)
    // placed at (100, 50) ends at (130, 50) for a positive index and starts at (70, 50) for a
    // negative one. An arc ignores the sign, because its centre and label are shifted below by the
    // distance from X1, Y1.
    if (index > 0 || s.Type == kShapeArc) {
        copy.X1 = x;
        copy.Y1 = y;
        copy.X2 = s.X2 + (x - s.X1);
        copy.Y2 = s.Y2 + (y - s.Y1);
    } else {
        copy.X2 = x;
        copy.Y2 = y;
        copy.X1 = x - (s.X2 - s.X1);
        copy.Y1 = y - (s.Y2 - s.Y1);
    }
    copy.Number = n;
    // Only an ellipse takes its source's Aspect back, in the switch below.
    copy.Aspect = 1;
    copy.Page = CurrentDrawing;
    // The copy leaves the source's group. A caller that wants it grouped sets Group after the
    // append, as CopyInto does for a group copy.
    copy.Group = 0;
    switch (s.Type) {
        case kShapeLine:
        case kShapeRectangle:
            // The middle of the span, whichever end is smaller: ends at 40 and 10 give 10 + 30 / 2
            // = 25.
            copy.LabelX = std::fmin(copy.X1, copy.X2) + std::fabs(copy.X2 - copy.X1) / 2;
            copy.LabelY = std::fmin(copy.Y1, copy.Y2) + std::fabs(copy.Y2 - copy.Y1) / 2;
            copy.Radius = 0;
            break;
        case kShapeCircle:
            copy.LabelX = copy.X1;
            copy.LabelY = copy.Y1;
            break;
        case kShapeEllipse:
            copy.LabelX = copy.X1;
            copy.LabelY = copy.Y1;
            copy.Aspect = s.Aspect;
            break;
        case kShapeArc: {
            const float dX = x - s.X1;
            const float dY = y - s.Y1;
            copy.LabelX = s.LabelX + dX;
            copy.LabelY = s.LabelY + dY;
            copy.CenterX = s.CenterX + dX;
            copy.CenterY = s.CenterY + dY;
            break;
        }
        case kShapePolyline: {
            const VbArray<PolylinePoint> points = GetLinePolyPoints(s.lineID);
            // Leaving before the append keeps the table's upper bound as it was, which tells
            // CopyInto that no copy was made.
            if (!points.IsCreated() || points.UBound() < 1) return;  // no vertex to place
            copy.lineID = NewGuidString();
            const float dX = x - points(1).X;
            const float dY = y - points(1).Y;
            CopyPolylineVertices(s.lineID, copy.lineID, dX, dY);
            // The copy's vertices lie on the plan itself: their third coordinate is 0.
            for (int32_t k = PolylinePoints.UBound(); k >= 1; --k) {
                // The new vertices are expected at the end of the table, so the walk runs
                // backwards and stops at the first point of another polyline.
                PolylinePoint& point = PolylinePoints(k);
                if (point.lineID != copy.lineID) break;
                point.Z = 0;
            }
            const VbArray<PolylinePoint> moved = GetLinePolyPoints(copy.lineID);
            copy.X1 = moved(1).X;
            copy.Y1 = moved(1).Y;
            copy.X2 = moved(moved.UBound()).X;
            copy.Y2 = moved(moved.UBound()).Y;
            // Keeps the label at the source's distance from the first end.
            copy.LabelX = s.LabelX - s.X1 + copy.X1;
            copy.LabelY = s.LabelY - s.Y1 + copy.Y1;
            copy.Radius = 0;
            break;
        }
        default:
            break;
    }
    AppendRecord(LineItems, std::move(copy));
    if (LineItems(n).Type == kShapePicture) return;
    ShowNewLine(n);
}

namespace {

void ConvertOneLine(int32_t line, int32_t group) {
    const LineItem& L = LineItems(line);
    const float mult = static_cast<float>(UnitsPerFoot);
    const int32_t n = NextRecordIndex(LightingPositions);
    LightingPosition p;
    p.Flag = 0;
    p.Page = L.Page;
    p.Layer = DefaultLayerPipe;
    p.Number = n;
    p.Name = vb::Trim(L.LabelText);
    if (p.Name.empty()) p.Name = "Pipe " + std::to_string(n);
    p.Group = group;
    p.Type = kRigPipe;
    p.X = L.X1 + (L.X2 - L.X1) / 2;
    p.Y = L.Y1 + (L.Y2 - L.Y1) / 2;
    // Length, radius and trim are stored in feet, while X and Y stay in drawing units. With
    // UnitsPerFoot at 12, ends (0, 0) and (36, 48) give 3 and 4, so a length of 5.
    const float lx = std::fabs(L.X2 - L.X1) / mult;
    const float ly = std::fabs(L.Y2 - L.Y1) / mult;
    p.Length = std::sqrt(lx * lx + ly * ly);
    p.Sections = 0;
    int16_t a = 90;  // two equal ends have no direction: such a pipe lies along +x
    AngleBetweenPoints(a, L.X1, L.Y1, L.X2, L.Y2);
    // Turns the angle back by a quarter and lifts a negative result by a full turn: 90 becomes 0,
    // 30 becomes -60 and then 300.
    a = static_cast<int16_t>(a - 90);
    if (a < 0) a = static_cast<int16_t>(a + 360);
    p.Orientation = a;
    if (L.Type == kShapeArc) {
        p.Radius = L.Radius / mult;
        // Only the sweep of the arc is kept, centred on 180 degrees, and Orientation carries its
        // direction. Angles of 30 and 120 degrees give h = 45, so 135 to 225; at a radius of 10
        // the length is 20 * pi * 90 / 360, about 15.7.
        const double d1 = static_cast<double>(L.AngleStart) * 180.0 / kPi;
        const double d2 = static_cast<double>(L.AngleEnd) * 180.0 / kPi;
        const double h = std::fabs((d2 - d1) / 2);
        p.AngleStart = static_cast<float>(180.0 - h);
        p.AngleEnd = static_cast<float>(180.0 + h);
        p.Length = static_cast<float>(static_cast<double>(p.Radius) * 2 * kPi * (h * 2 / 360));
        // A point one radius from the centre along +Y, turned about the centre by Orientation,
        // replaces the chord's midpoint as the pipe's place.
        float mx = L.CenterX;
        float my = L.CenterY + L.Radius;
        RotatePoint(p.Orientation, L.CenterX, L.CenterY, mx, my);
        p.X = p.LabelX = mx;
        p.Y = p.LabelY = my;
    } else if (L.Type == kShapeLine) {
        p.LabelX = L.LabelX;
        p.LabelY = L.LabelY;
    }
    p.NumberPipes = 0;
    p.Height = 0;
    p.Spaceing = 2;
    p.Weight = 0;
    p.TrimL = L.TrimHgt / mult;
    p.TrimR = L.TrimHgt / mult;
    p.Thickness = L.Thickness;
    p.LineStyle = L.LineStyle;
    p.HideName = 0;
    p.AppendTrim = 0;
    p.AppendWeight = 0;
    p.RotateLabel = -1;
    AppendRecord(LightingPositions, std::move(p));
    // Set last, so a line whose conversion throws earlier stays live.
    LineItems(line).Flag = -1;
}

}  // namespace

void ConvertLineToPipe(int32_t index) {
    if (!LineItems.IsCreated()) return;
    if (index < 0) {
        // The pipes carry the same group number, so they take their lines' place in the group.
        const int32_t group = -index;
        const int32_t last = LineItems.UBound();
        for (int32_t i = 1; i <= last; ++i) {
            if (LineItems(i).Group != group || LineItems(i).Flag != 0) continue;
            ResumeNextStep([&] { ConvertOneLine(i, group); });
        }
        return;
    }
    if (!LineItems.InRange(index) || index == 0 || LineItems(index).Flag != 0) return;
    ResumeNextStep([&] { ConvertOneLine(index, 0); });
}
