// The line, rectangle, circle, ellipse, arc and polyline draw tools: the first click takes the
// anchor, the later clicks take the rubber band pointer tracking drew off the plan and make the
// item.
#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "base/angleconstants.h"
#include "base/guid.h"
#include "base/resumenext.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/create_lines.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/drawtools.h"
#include "model/currentstate.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using angles::kPi;

// Runs `draw` on the plan picture with the preview pen (MoveColor, XOR), when one is installed.
template <class F>
void WithPreviewPen(F&& draw) {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    ResumeNextStep([&] {
        plan->SetForeColor(MoveColor);
        plan->SetDrawMode(Surface::vbXorPen);
        draw(*plan);
    });
}

// The circle and ellipse take their size from the click: the larger of the horizontal and
// vertical distance from the centre; the ellipse's aspect |dy / dx| (1 straight above or below)
// goes where the item takes it from, LastPointY.
void SizeFromClick(int16_t tool, float x, float y) {
    const float dx = x - AnchorX, dy = y - AnchorY;
    ShapeRadius = std::max(std::fabs(dx), std::fabs(dy));
    if (tool == kShapeEllipse) {
        LastPointX = x;
        LastPointY = dx == 0 ? 1.0f : std::fabs(dy / dx);
    }
}

bool LineAdded(int16_t type, int32_t& index) {
    const int32_t before = LineItems.IsCreated() ? LineItems.UBound() : 0;
    AddLineItem(type);
    index = LineItems.IsCreated() ? LineItems.UBound() : 0;
    return index > before;
}

// The chain goes on from the click.
void NextSegment(float x, float y) {
    AnchorX = x, AnchorY = y;
    ToolStep = 2;
    ShowPromptText(4563);
}

// The first segment on a drawing: a plain line that becomes the polyline the next clicks extend.
// A click that adds no line (on the start point, or refused) keeps waiting for the end point of
// the same first segment and takes over no other line.
void FirstSegment(float x, float y) {
    EraseShapeRubberBand(kShapeLine);
    LastPointX = x, LastPointY = y;
    ToolStep = 0;
    int32_t added = 0;
    if (!LineAdded(kShapeLine, added)) {
        ToolStep = 2;
        ShowPromptText(4529);
        return;
    }
    DrawTool = kShapePolyline;
    CurrentLineItem = added;
    PolylinePointCount = 2;
    NextSegment(x, y);
}

// Every further point of the chain becomes a vertex of the polyline CurrentLineItem.
void NextVertex(float x, float y) {
    const int32_t index = std::abs(CurrentLineItem);
    if (!LineItems.InRange(index) || LineItems(index).Flag != 0) {
        DrawTool = kShapeLine;  // the line went away under the tool: start a new chain
        FirstSegment(x, y);
        return;
    }
    EraseShapeRubberBand(kShapeLine);
    LineItem& line = LineItems(index);
    if (PolylinePointCount == 2) {
        line.lineID = NewGuidString();
        line.Type = kShapePolyline;
        AddPlotPolyPoint(line.lineID, 1, line.X1, line.Y1, line.Z1);
        AddPlotPolyPoint(line.lineID, 2, line.X2, line.Y2, line.Z2);
    }
    ++PolylinePointCount;
    AddPlotPolyPoint(line.lineID, PolylinePointCount, x, y, 0);
    line.X2 = x, line.Y2 = y;
    NoteDesignEdit();
    SetPlanPen(ItemColour(line.ObjectColor, line.Layer));
    PlanDrawLine(index);
    if (ThreeDShown()) Refresh3DLineItem(index);
    NextSegment(x, y);
}

void LineLaterClick(float x, float y) {
    if (CurrentDrawing == 0) {
        // The symbol editor: separate straight lines, each starting where the last one ended.
        EraseShapeRubberBand(kShapeLine);
        LastPointX = x, LastPointY = y;
        ToolStep = 0;
        AddLineItem(kShapeLine);
        NextSegment(x, y);
        return;
    }
    if (std::abs(DrawTool) == kShapeLine)
        FirstSegment(x, y);
    else
        NextVertex(x, y);
}

// The circle through the three points: its centre, the angles of the two ends and its radius.
void ArcThroughThreePoints(float x3, float y3) {
    const float x1 = AnchorX, y1 = AnchorY, x2 = LastPointX, y2 = LastPointY;
    const float m1x = x3 + (x1 - x3) / 2, m1y = y3 + (y1 - y3) / 2;
    const float m2x = x3 + (x2 - x3) / 2, m2y = y3 + (y2 - y3) / 2;
    float d1 = x1 - x3;
    ClampSmall(d1);
    float s1 = (y1 - y3) / d1;
    float d2 = x2 - x3;
    ClampSmall(d2);
    float s2 = (y2 - y3) / d2;
    ClampSmall(s1);
    const float u1 = -1 / s1;
    ClampSmall(s2);
    const float u2 = -1 / s2;
    const float b1 = m1y - u1 * m1x, b2 = m2y - u2 * m2x;
    float d = u1 - u2;
    ClampSmall(d);
    ShapeCenterX = (b2 - b1) / d;
    ShapeCenterY = u1 * ShapeCenterX + b1;
    float dx = x2 - ShapeCenterX, dy = y2 - ShapeCenterY;
    ClampSmall(dy);
    ShapeEndAngle = static_cast<float>(ArcEndAngle(dx, dy));
    dx = x1 - ShapeCenterX, dy = y1 - ShapeCenterY;
    ClampSmall(dy);
    ShapeStartAngle = static_cast<float>(ArcEndAngle(dx, dy));
    ShapeRadius = std::sqrt(dx * dx + dy * dy);
}

void ArcLaterClick(float x, float y) {
    if (ArcStage == 1) {
        // The second end: the straight band goes, the arc band starts afresh from here.
        EraseShapeRubberBand(kShapeArc);
        LastPointX = x, LastPointY = y;
        ArcStage = 2;
        if (ToolStep == -1) ToolStep = 2;
        ShowPromptText(4564);
        return;
    }
    EraseShapeRubberBand(kShapeArc);
    ArcThroughThreePoints(x, y);
    ToolStep = 0;
    ArcStage = 0;
    AddLineItem(kShapeArc);
    ShowPromptText(4391);
}

}  // namespace

void EraseShapeRubberBand(int16_t tool) {
    if (ToolStep != -1) return;
    WithPreviewPen([&](Surface& plan) {
        switch (tool) {
            case kShapeRectangle:
                plan.Line(AnchorX, AnchorY, LastPointX, LastPointY, {}, LineBox::B);
                break;
            case kShapeCircle:
                plan.Circle(AnchorX, AnchorY, ShapeRadius);
                break;
            case kShapeEllipse:
                plan.Circle(AnchorX, AnchorY, ShapeRadius, {}, {}, {}, LastPointY);
                break;
            case kShapeArc:
                if (ArcStage == 1)
                    plan.Line(AnchorX, AnchorY, LastPointX, LastPointY);
                else
                    plan.Circle(ShapeCenterX, ShapeCenterY, ShapeRadius, {}, ShapeStartAngle,
                                ShapeEndAngle);
                break;
            default:
                plan.Line(AnchorX, AnchorY, LastPointX, LastPointY);
                break;
        }
    });
}

double ArcEndAngle(float dx, float dy) {
    const double a = std::atan(static_cast<double>(dx) / dy);
    if (dx == 0) return dy < 0 ? kPi / 2 : 3 * kPi / 2;
    if (dx > 0 && dy < 0) return std::fabs(a + kPi / 2);
    if (dx < 0 && dy < 0) return std::fabs(a) + kPi / 2;
    if (dx < 0) return 3 * kPi / 2 - std::fabs(a);
    return 3 * kPi / 2 + std::fabs(a);
}

void LineShapeFirstClick(int16_t drawTool, float x, float y) {
    const int16_t tool = static_cast<int16_t>(std::abs(drawTool));
    if (tool < kShapeLine || tool > kShapeArc) return;
    if (Surface* plan = PlanPicture()) {
        ResumeNextStep([&] {
            plan->SetDrawWidth(NewLineWidth);
            plan->SetFillStyle(NewLineFill);
            plan->SetDrawStyle(NewLineStyle);
            plan->SetForeColor(MoveColor);
            plan->SetFillColor(MoveColor);
        });
    }
    AnchorX = x, AnchorY = y;
    ToolStep = 2;
    if (tool == kShapeArc) ArcStage = 1;
    ShowPromptText(4522 + tool);  // 4529 line ... 4533 arc
}

void LineShapeLaterClick(int16_t drawTool, float x, float y) {
    switch (std::abs(drawTool)) {
        case kShapeLine:
        case kShapePolyline:
            LineLaterClick(x, y);
            break;
        case kShapeRectangle:
            EraseShapeRubberBand(kShapeRectangle);
            LastPointX = x, LastPointY = y;
            ToolStep = 0;
            AddLineItem(kShapeRectangle);
            ShowPromptText(4388);
            break;
        case kShapeCircle:
        case kShapeEllipse: {
            const int16_t tool = static_cast<int16_t>(std::abs(drawTool));
            EraseShapeRubberBand(tool);
            SizeFromClick(tool, x, y);
            ToolStep = 0;
            // An ellipse without size could never be seen or picked.
            if (tool == kShapeCircle || ShapeRadius != 0) AddLineItem(tool);
            ShowPromptText(tool == kShapeCircle ? 4389 : 4390);
            break;
        }
        case kShapeArc:
            ArcLaterClick(x, y);
            break;
        default:
            break;
    }
}
