// The Move tool's put-down of a line item, a line label, the title block and a text item: the
// drag preview comes off, the item is erased at its old place, written at the click and drawn
// there; a grouped item moves its whole group unless Ctrl alone was held.
#include <cmath>
#include <cstdlib>
#include <string>

#include "base/resumenext.h"
#include "cad/picking/pick_internal.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/transforms/group_move.h"
#include "cad/transforms/move_putdown.h"
#include "cad/transforms/putdowns.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/linepoints.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/placedraw.h"
#include "render/polylinevertices.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using putdown::kCtrlAlone;

// A drag box kept in PreviewCorners (text items, line labels) drawn once more to take it off.
void ErasePreviewBox() {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1) return;
    ResumeNextStep([&] {
        SetPreviewPen(*plan);
        plan->SetDrawWidth(1);
        plan->SetFillStyle(Surface::vbFSTransparent);
        DrawQuad(*plan, PreviewCorners);
    });
}

void EraseLine(int32_t index) {
    SetPlanPen(PlanBackColour());
    PlanDrawLine(index);
}

void DrawLineInItsColour(int32_t index) {
    const LineItem& l = LineItems(index);
    SetPlanPen(ItemColour(l.ObjectColor, l.Layer));
    PlanDrawLine(index);
}

// A rectangle is stored unturned and drawn turned about its centre: the point is moved so that
// the turned first corner, where the preview showed it, lands on the click.
void CorrectForTurn(const LineItem& l, float& x, float& y) {
    if (l.Type != kShapeRectangle) return;
    const float cx = l.X1 - (l.X1 - l.X2) / 2, cy = l.Y1 - (l.Y1 - l.Y2) / 2;
    RotateInX = l.X1, RotateInY = l.Y1;
    RotateGlobalPoint(l.Orientation, cx, cy);
    x -= RotateOutX - l.X1;
    y -= RotateOutY - l.Y1;
}

void MoveLineAlone(int32_t index, float x, float y) {
    LineItem& l = LineItems(index);
    CorrectForTurn(l, x, y);
    const bool second = CurrentLineItem <= 0;
    switch (l.Type) {
        case kShapeLine: {
            const float w = l.X2 - l.X1, h = l.Y2 - l.Y1;
            AnchorX = second ? x - w : x, AnchorY = second ? y - h : y;
            LastPointX = AnchorX + w, LastPointY = AnchorY + h;
            break;
        }
        case kShapeCircle:
            AnchorX = LastPointX = x, AnchorY = LastPointY = y;
            break;
        default:
            LastPointX = x + std::fabs(l.X2 - l.X1), LastPointY = y + std::fabs(l.Y2 - l.Y1);
            AnchorX = x, AnchorY = y;
            break;
    }
    switch (l.Type) {
        case kShapeArc: {
            const float dx = x - l.X1, dy = y - l.Y1;
            l.X1 = x, l.Y1 = y;
            l.X2 += dx, l.Y2 += dy;
            l.CenterX += dx, l.CenterY += dy;
            l.LabelX = x, l.LabelY = y;
            break;
        }
        case kShapeCircle:
            // The centre and the label go to the click; the rim point and radii stay.
            l.X1 = l.LabelX = x, l.Y1 = l.LabelY = y;
            break;
        case kShapePolyline: {
            const VbArray<PolylinePoint> before = GetLinePolyPoints(l.lineID);
            if (before.IsCreated() && before.UBound() >= 1) {
                const float dx = x - before(1).X, dy = y - before(1).Y;
                MovePolylineVertices(l.lineID, dx, dy);
                const VbArray<PolylinePoint> after = GetLinePolyPoints(l.lineID);
                const int32_t n = after.UBound();
                l.X1 = after(1).X, l.Y1 = after(1).Y, l.X2 = after(n).X, l.Y2 = after(n).Y;
                l.LabelX += dx, l.LabelY += dy;
            }
            break;
        }
        default:  // straight line, rectangle, ellipse, image: the box from the new first point
            l.X1 = AnchorX, l.Y1 = AnchorY, l.X2 = LastPointX, l.Y2 = LastPointY;
            if (l.Type == kShapeLine || l.Type == kShapeRectangle) {
                l.LabelX = AnchorX + (LastPointX - AnchorX) / 2;
                l.LabelY = AnchorY + (LastPointY - AnchorY) / 2;
            } else {
                l.LabelX = AnchorX, l.LabelY = AnchorY;
            }
            break;
    }
    if (l.Page != CurrentDrawing) l.Page = CurrentDrawing;
    if (l.Type == kShapePicture) {
        RedrawPlot(DisplayViewChecked(0) != 0 ? -1 : 0, 0, 0, 0);
        return;
    }
    DrawLineInItsColour(index);
    if (l.Group > 0) RedrawGroup(l.Group, 0);
    if (ThreeDShown()) Refresh3DLineItem(index);
}

void MoveLineGroup(int32_t index, float x, float y) {
    const LineItem& l = LineItems(index);
    SelectedGroup = l.Group;
    CorrectForTurn(l, x, y);
    const bool byFirst = CurrentLineItem > 0 || l.Type == kShapeArc;
    const float dx = byFirst ? x - l.X1 : x - l.X2;
    const float dy = byFirst ? y - l.Y1 : y - l.Y2;
    MoveSelectedGroup(SelectedGroup, dx, dy);
}

void PutDownLineItem(int16_t shift, float x, float y) {
    const int32_t index = std::abs(CurrentLineItem);
    if (!LineItems.InRange(index)) {
        ToolStep = 0;
        return;
    }
    if (Surface* plan = PlanPicture()) ResumeNextStep([&] { EraseLineMovePreview(*plan); });
    ToolStep = 0;
    EraseLine(index);
    if (shift == kCtrlAlone || LineItems(index).Group == 0)
        MoveLineAlone(index, x, y);
    else
        MoveLineGroup(index, x, y);
}

void PutDownLineLabel(float x, float y) {
    const int32_t index = std::abs(CurrentLineItem);
    ErasePreviewBox();
    ToolStep = 0;
    if (!LineItems.InRange(index)) return;
    EraseLine(index);
    LineItems(index).LabelX = x, LineItems(index).LabelY = y;
    DrawLineInItsColour(index);
}

void PutDownTitleBlock(float x, float y) {
    if (Surface* plan = PlanPicture(); plan != nullptr && ToolStep == -1) {
        ToolStep = 3;  // draws the outline once where it was last shown, which takes it off
        ResumeNextStep([&] { DrawTitleBlockDragPreview(*plan, CurrentDrawing, AnchorX, AnchorY); });
    }
    ToolStep = 0;
    DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    sheet.TBPosX = x, sheet.TBPosY = y;
    sheet.TBPos = 4;
    ShowEditToolPrompt();
    RedrawPlot(DisplayViewChecked(0) != 0 ? -1 : 0, 0, 0, 0);
}

}  // namespace

void PutDownLine(int16_t shift, float& x, float& y) {
    switch (PickedKind) {
        case kPickedLine:
            PutDownLineItem(shift, x, y);
            break;
        case kPickedLineLabel:
            PutDownLineLabel(x, y);
            break;
        case kPickedTitleBlock:
            PutDownTitleBlock(x, y);
            return;
        default:
            ToolStep = 0;
            break;
    }
    ShowEditToolPrompt();
}

void PutDownText(int16_t shift, float x, float y) {
    ErasePreviewBox();
    ToolStep = 0;
    if (TextItems.InRange(CurrentTextItem)) {
        const int32_t i = CurrentTextItem;
        SetPlanPen(PlanBackColour());
        PlanDrawText(i);
        TextItem& t = TextItems(i);
        if (shift == kCtrlAlone || t.Group == 0) {
            // The reference point lands on the click itself.
            if (t.Page != CurrentDrawing) t.Page = CurrentDrawing;
            t.X = x, t.Y = y;
            SetPlanPen(ItemColour(t.ObjectColor, t.Layer));
            PlanDrawText(i);
            if (t.Group > 0) RedrawGroup(t.Group, 0);
        } else {
            // The group's own move gives every member the current drawing on Yes; No leaves
            // the text as it was, drawn again with its highlighted group.
            SelectedGroup = t.Group;
            MoveSelectedGroup(SelectedGroup, x - t.X, y - t.Y);
        }
    }
    ShowEditToolPrompt();
}
