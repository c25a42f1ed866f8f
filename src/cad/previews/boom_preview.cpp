#include "cad/previews/boom_preview.h"

#include "base/resumenext.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/previewstate.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "render/positions.h"
#include "render/redrawhooks.h"

namespace {

// Whether the figure on the screen has an outline as well as its leader: the first move after
// the pick draws the leader alone, so the next one must not draw an outline "away" that was
// never drawn.

void DrawFigure(Surface& plan, const LightingPosition& boom, int32_t position) {
    plan.Line(AnchorX, AnchorY, LastPointX, LastPointY);
    int16_t angle = 0;
    DrawPipe(plan, boom, position, 1, LastPointX, LastPointY, angle);
}

// Takes the leader, and the outline when one was drawn, off the plan: drawn again in XOR.
void EraseShownFigure(Surface& plan, const LightingPosition& boom, int32_t position,
                      ResumeNext& step) {
    plan.SetForeColor(MoveColor);
    step([&] { plan.SetDrawMode(Surface::vbXorPen); });
    step([&] { plan.Line(AnchorX, AnchorY, LastPointX, LastPointY); });
    if (Previews().BoomOutlineShown) {
        step([&] {
            int16_t angle = 0;
            DrawPipe(plan, boom, position, 1, LastPointX, LastPointY, angle);
        });
    }
}

}  // namespace

void DrawBoomCopyPreview(int32_t position, float x, float y) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || !LightingPositions.InRange(position)) return;
    ResumeNext step;
    step([&] { plan->SetDrawStyle(Surface::vbDot); });
    const LightingPosition boom = LightingPositions(position);
    if (ToolStep == 3) {
        plan->SetForeColor(MoveColor);
        step([&] { plan->SetDrawMode(Surface::vbXorPen); });
        step([&] { plan->Line(boom.X, boom.Y, boom.SymbolX, boom.SymbolY); });
        ToolStep = -1;
        AnchorX = boom.SymbolX;
        AnchorY = boom.SymbolY;
        LastPointX = boom.X;
        LastPointY = boom.Y;
        Previews().BoomOutlineShown = false;
        return;
    }
    if (ToolStep != -1) return;
    EraseShownFigure(*plan, boom, position, step);
    // The pointer carries the copy's symbol point; its base keeps the boom's offset from it.
    AnchorX = x;
    AnchorY = y;
    LastPointX = x + (boom.X - boom.SymbolX);
    LastPointY = y + (boom.Y - boom.SymbolY);
    step([&] { DrawFigure(*plan, boom, position); });
    Previews().BoomOutlineShown = true;
}

void EraseBoomCopyPreview(int32_t position) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1 || !LightingPositions.InRange(position)) return;
    ResumeNext step;
    const LightingPosition boom = LightingPositions(position);
    step([&] { plan->SetDrawStyle(Surface::vbDot); });
    EraseShownFigure(*plan, boom, position, step);
    Previews().BoomOutlineShown = false;
}
