#include "cad/previews/pageframe.h"

#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/scales.h"

void DrawPageFrame(Surface& plan, float x, float y) {
    GetPrintableExtent(CurrentDrawing, SheetWorldWidth, SheetWorldHeight);
    plan.SetDrawStyle(Surface::vbDot);
    // A one-pixel pen, whatever the redraw left: a wider one draws no dots, and its edges overlap
    // at the corners, where the XOR pen takes them out again.
    plan.SetDrawWidth(1);
    plan.SetForeColor(MoveColor);
    plan.SetDrawMode(Surface::vbXorPen);
    if (ToolStep == -1) {
        DrawPrintableFrame(plan, PreviewLastX, PreviewLastY);
        PreviewLastX = x;
        PreviewLastY = y;
        DrawPrintableFrame(plan, PreviewLastX, PreviewLastY);
    } else if (ToolStep == 3) {
        DrawPrintableFrame(plan, PreviewLastX, PreviewLastY);
        ToolStep = -1;
    } else {
        PreviewLastX = x;
        PreviewLastY = y;
        DrawPrintableFrame(plan, PreviewLastX, PreviewLastY);
    }
}
