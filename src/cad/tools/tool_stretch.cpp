#include "cad/tools/tool_stretch.h"

#include <algorithm>
#include <cstdlib>
#include <optional>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "cad/picking/pick_cables.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pick_lines.h"
#include "cad/picking/pickstate.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "cad/tools/toolstate.h"
#include "cad/transforms/polyline_edits.h"
#include "model/accessorykinds.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/linepoints.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/geometry.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

constexpr int32_t kStretchLocationPrompt = 4550;  // "Select location to Stretch Line item"

// Where the stretched thing was picked, and how far it reached from there.

// The kind and record of the stretched thing, for its reach: a line item's for its vertices and
// segments too.
int16_t StretchedKind() {
    return PickedKind == kPickedCableNode ? kPickedCableNode : kPickedLine;
}
int32_t StretchedRecord() {
    return PickedKind == kPickedCableNode ? CurrentCable : std::abs(CurrentLineItem);
}

using toolhelpers::SetPointer;

// What the preview of a picked line starts from, once its highlight is drawn: the picked point
// as the picture's current point, and the line's own width, fill and style.
void StartPreviewAt(Surface& plan, float x, float y, int16_t thickness, int16_t fill,
                    int16_t style) {
    plan.SetCurrentX(x), plan.SetCurrentY(y);
    ResumeNextStep([&] { plan.SetDrawWidth(std::max<int16_t>(1, thickness)); });
    ResumeNextStep([&] { plan.SetFillStyle(fill); });
    ResumeNextStep([&] { plan.SetDrawStyle(style); });
}

// The colour a stretched line item is drawn in again: its own under VIEWCOLORBY 1, else its
// layer's on a drawing; in the symbol editor the colour of its accessory kind.
uint32_t StretchedLineColour(const LineItem& l) {
    if (VIEWCOLORBY == 1) return l.ObjectColor;
    if (CurrentDrawing != 0) return LayerDisplayColour(l.Layer);
    if (l.Purpose <= kLastAccessoryKind && AccessoryKinds.InRange(l.Purpose))
        return AccessoryKinds(l.Purpose).DisplayColor;
    return l.ObjectColor;
}

// The polyline's X1, Y1 and X2, Y2 are its first and last vertex.
void MendPolylineEnds(LineItem& l) {
    const VbArray<PolylinePoint> pts = GetLinePolyPoints(l.lineID);
    if (!pts.IsCreated() || pts.UBound() < 1) return;
    l.X1 = pts(1).X, l.Y1 = pts(1).Y;
    l.X2 = pts(pts.UBound()).X, l.Y2 = pts(pts.UBound()).Y;
}

// The two ends of the picked cable segment: points n and n + 1 for n > 0, n - 1 and n for -n.
void CableSegmentEnds(std::optional<BandPoint>& a, std::optional<BandPoint>& b) {
    a.reset(), b.reset();
    if (!Cables.InRange(CurrentCable)) return;
    const Cable& c = Cables(CurrentCable);
    const int32_t n = std::abs(CurrentCableNode);
    const int32_t first = CurrentCableNode > 0 ? n : n - 1;
    auto at = [&](int32_t k) -> std::optional<BandPoint> {
        if (k < 1 || k > kCableNodes || !CableNodeInUse(c.Nodes(k))) return std::nullopt;
        return BandPoint{c.Nodes(k).X, c.Nodes(k).Y};
    };
    a = at(first), b = at(first + 1);
}

void DrawNewVertexOutline(Surface& plot, int16_t closed) {
    SetPreviewPen(plot);
    DrawPolylineAt(plot, StretchPolyPoints(1).X, StretchPolyPoints(1).Y, StretchPolyPoints, closed);
}

int16_t PickedLineClosed() {
    const int32_t i = std::abs(CurrentLineItem);
    return LineItems.InRange(i) ? LineItems(i).Closed : 0;
}

void Picked(int16_t kind, Surface* plan) {
    PickedKind = kind;
    ToolStep = 3;
    const int32_t index = kind == kPickedCableNode ? CurrentCable : std::abs(CurrentLineItem);
    if (plan) ResumeNextStep([&] { RedrawItem(*plan, kind, index, -1); });
    ShowPromptText(kStretchLocationPrompt);
}

// A vertex of a polyline on the current drawing under the click.
bool PickVertex(Surface* plan, float x, float y, bool& otherDrawing) {
    const int32_t p = FindPolyPointAt(x, y);
    if (p < 1 || !PolylinePoints.InRange(p)) return false;
    const int32_t line = LineIndexById(PolylinePoints(p).lineID);
    if (line < 1 || !LineItems.InRange(line)) return false;
    if (LineItems(line).Page != CurrentDrawing) {
        otherDrawing = true;
        return false;
    }
    const LineItem& l = LineItems(line);
    PickedPolyPoint = PolylinePoints(p);
    CurrentLineItem = line;
    AnchorX = PickedPolyPoint.X, AnchorY = PickedPolyPoint.Y;
    Picked(kPickedVertex, plan);
    if (plan) StartPreviewAt(*plan, AnchorX, AnchorY, l.Thickness, l.FillStyle, l.LineStyle);
    return true;
}

// A segment of a polyline on the current drawing: the new vertex goes in at the click.
bool PickSegment(Surface* plan, float x, float y, bool& otherDrawing) {
    int32_t position = 0;
    const int32_t s = FindPolylineSegmentAt(x, y, position);
    if (s < 1 || !PolylinePoints.InRange(s)) return false;
    const int32_t line = LineIndexById(PolylinePoints(s).lineID);
    if (line < 1 || !LineItems.InRange(line)) return false;
    if (LineItems(line).Page != CurrentDrawing) {
        otherDrawing = true;
        return false;
    }
    VbArray<PolylinePoint> pts = GetLinePolyPoints(LineItems(line).lineID);
    if (InsertPolyPoint(pts, PolylinePoints(s), position) != 0) return false;
    StretchPolyPoints = std::move(pts);
    PolylinePointCount = position;
    PickedPolyPoint = PolylinePoints(s);
    CurrentLineItem = line;
    Picked(kPickedNewVertex, plan);
    StretchPolyPoints(position).X = x, StretchPolyPoints(position).Y = y;
    if (plan) {
        DrawNewVertexOutline(*plan, LineItems(line).Closed != 0 ? -1 : 0);
        ToolStep = -1;  // the outline is on the screen: the next preview takes it away
    }
    return true;
}

// A line item other than a polyline (the sign names the end or ring grabbed), else a cable.
void PickLineOrCable(Surface* plan, float x, float y, bool searchLines) {
    const int32_t line = searchLines ? HitTestLine(x, y) : 0;
    const int32_t i = std::abs(line);
    if (line != 0 && LineItems.InRange(i)) {
        const LineItem& l = LineItems(i);
        if (line > 0 && l.Type == kShapePolyline) return;
        CurrentLineItem = line;
        AnchorX = line > 0 ? l.X1 : l.X2, AnchorY = line > 0 ? l.Y1 : l.Y2;
        Picked(kPickedLine, plan);
        if (plan) StartPreviewAt(*plan, AnchorX, AnchorY, l.Thickness, l.FillStyle, l.LineStyle);
        return;
    }
    int16_t node = 0;
    const int32_t c = HitTestCable(x, y, node);
    if (c == 0 || !Cables.InRange(c)) return;
    CurrentCable = c;
    CurrentCableNode = node;
    AnchorX = x, AnchorY = y;
    Picked(kPickedCableNode, plan);
    if (plan) {
        ResumeNextStep([&] { plan->SetDrawWidth(std::max<int16_t>(1, Cables(c).Thickness)); });
        ResumeNextStep([&] { plan->SetDrawStyle(Cables(c).LineStyle); });
    }
}

// ---- Put-downs ---------------------------------------------------------------------------

void PutDownStretchedLine(Surface* plan) {
    const int32_t i = std::abs(CurrentLineItem);
    if (!LineItems.InRange(i)) {
        ToolStep = 0;
        return;
    }
    // A put-down before any pointer movement has no new shape: the item keeps its own.
    const bool reshaped = ToolStep == -1;
    if (plan) EraseStretchPreview(*plan);
    ToolStep = 0;
    SetPlanPen(PlanBackColour());
    PlanDrawLine(i);
    if (reshaped && CommitLineStretch()) {
        LineItem& l = LineItems(i);
        if (l.Type == kShapeLine && l.Purpose == kLinePurposeDimension) {
            float length = 0, angle = 0;
            VectorToPolar(l.X2 - l.X1, l.Y2 - l.Y1, length, angle);
            l.LabelText = vb::CStr(length);
        }
    }
    const LineItem& l = LineItems(i);
    if (l.Type == kShapePicture) {
        RedrawPlot(DisplayViewChecked(0), 0, 0, 0);
    } else {
        SetPlanPen(StretchedLineColour(l));
        PlanDrawLine(i);
        if (ThreeDShown()) Refresh3DLineItem(i);
    }
    ShowEditToolPrompt();
}

void PutDownCablePoint(Surface* plan, float x, float y) {
    const int32_t c = CurrentCable;
    if (plan) EraseStretchPreview(*plan);
    ToolStep = 0;
    if (!Cables.InRange(c)) return;
    SetPlanPen(PlanBackColour());
    PlanDrawCable(c);
    int16_t node = static_cast<int16_t>(CurrentCableNode);
    InsertCablePoint(c, node, x, y);
    CurrentCableNode = node;
    SetPlanPen(ItemColour(Cables(c).ObjectColor, Cables(c).Layer));
    PlanDrawCable(c);
    if (ThreeDShown()) Refresh3DCable(c);
    ComputeCableLength(c, -1);
    ShowEditToolPrompt();
}

void PutDownVertex(Surface* plan) {
    const int32_t i = std::abs(CurrentLineItem);
    if (plan) EraseStretchPreview(*plan);
    ToolStep = 0;
    if (!LineItems.InRange(i)) return;
    SetPlanPen(PlanBackColour());
    PlanDrawLine(i);
    const bool found = UpdatePlotPolyPoint(PickedPolyPoint);
    if (found) MendPolylineEnds(LineItems(i));
    if (plan) ResumeNextStep([&] { RedrawItem(*plan, kPickedVertex, i, found ? 0 : -1); });
    ShowEditToolPrompt();
    if (ThreeDShown())
        Refresh3DPolyItem(i, ItemColour(LineItems(i).ObjectColor, LineItems(i).Layer));
}

void PutDownNewVertex(Surface* plan) {
    const int32_t i = std::abs(CurrentLineItem);
    if (plan) EraseStretchPreview(*plan);
    ToolStep = 0;
    if (!LineItems.InRange(i)) return;
    const uint32_t colour = ItemColour(LineItems(i).ObjectColor, LineItems(i).Layer);
    SetPlanPen(PlanBackColour());
    PlanDrawLine(i);
    const std::string id = LineItems(i).lineID;
    if (ReplaceLinePolyPoints(id, StretchPolyPoints) == 0) {
        CompactPolyPoints();
        MendPolylineEnds(LineItems(i));
    }
    SetPlanPen(colour);
    PlanDrawLine(i);
    if (ThreeDShown()) Refresh3DPolyItem(i, colour);
    ShowEditToolPrompt();
}

}  // namespace

bool StretchRunning() {
    if (EditTool != kToolStretch || ToolStep == 0) return false;
    return PickedKind == kPickedLine || PickedKind == kPickedCableNode ||
           PickedKind == kPickedVertex || PickedKind == kPickedNewVertex;
}

void DrawStretchPreview(Surface& plot, float& x, float& y) {
    if (!StretchRunning()) return;
    switch (PickedKind) {
        case kPickedLine:
        case kPickedVertex:
            DrawLineStretchPreview(plot, x, y);
            break;
        case kPickedNewVertex: {
            if (!StretchPolyPoints.InRange(PolylinePointCount) || StretchPolyPoints.UBound() < 1)
                return;
            const int16_t closed = PickedLineClosed() != 0 ? -1 : 0;
            if (ToolStep == -1) DrawNewVertexOutline(plot, closed);
            StretchPolyPoints(PolylinePointCount).X = x;
            StretchPolyPoints(PolylinePointCount).Y = y;
            DrawNewVertexOutline(plot, closed);
            ToolStep = -1;
            break;
        }
        case kPickedCableNode: {
            std::optional<BandPoint> a, b;
            CableSegmentEnds(a, b);
            DrawVertexRubberBand(plot, x, y, a, b);
            break;
        }
        default:
            break;
    }
}

void EraseStretchPreview(Surface& plot) {
    if (ToolStep != -1) return;
    switch (PickedKind) {
        case kPickedLine:
        case kPickedVertex:
            EraseLineStretchPreview(plot);
            break;
        case kPickedNewVertex:
            if (StretchPolyPoints.IsCreated() && StretchPolyPoints.UBound() >= 1)
                DrawNewVertexOutline(plot, PickedLineClosed() != 0 ? -1 : 0);
            break;
        case kPickedCableNode:
            EraseVertexRubberBand(plot);
            break;
        default:
            break;
    }
}

void StretchToolFirstClick(int16_t /*shift*/, float x, float y) {
    if (DesignEditRefused()) return;
    Surface* plan = PlanPicture();
    SetPointer(11);
    bool otherDrawing = false;
    if (!PickVertex(plan, x, y, otherDrawing) &&
        (otherDrawing || !PickSegment(plan, x, y, otherDrawing))) {
        // A vertex or segment of a polyline on another drawing stops the line search.
        PickLineOrCable(plan, x, y, !otherDrawing);
    }
    if (plan)
        RunningTool().StretchPicked = {x, y,
                                       PickReach(*plan, StretchedKind(), StretchedRecord(), x, y)};
    SetPointer(2);
}

void StretchToolLaterClick(int16_t /*shift*/, float x, float y) {
    Surface* plan = PlanPicture();
    switch (PickedKind) {
        case kPickedLine:
            PutDownStretchedLine(plan);
            break;
        case kPickedCableNode:
            PutDownCablePoint(plan, x, y);
            break;
        case kPickedVertex:
            PutDownVertex(plan);
            break;
        case kPickedNewVertex:
            PutDownNewVertex(plan);
            break;
        default:
            break;
    }
    // The old shape was taken off with the background colour and the new one drawn: where
    // either meets the sheet's markings, the plan is drawn again.
    if (plan && ToolStep == 0)
        RedrawPlanAtSheetMarkings(
            {RunningTool().StretchPicked,
             {x, y, PickReach(*plan, StretchedKind(), StretchedRecord(), x, y)}});
}
