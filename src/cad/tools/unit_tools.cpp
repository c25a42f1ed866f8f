/*
 * Shared helpers of the tools that work on instruments: opening the beam window through an
 * installed hook, looking up gels, turning a drag into a direction, counting assigned numbers and
 * erasing the rubber band. The numbering pair works together: StepAssignNumber sets the mark that
 * RefuseNumberPastLargest tests.
 */
#include "cad/tools/unit_tools.h"

#include <cmath>
#include <utility>

#include "base/resumenext.h"
#include "cad/engine/gelassign.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
UnitToolWindowHooks unitToolWindowHooks;
}  // namespace area_state

namespace {

UnitToolWindowHooks& Hooks() {
    return area_state::unitToolWindowHooks;
}

}  // namespace

UnitToolWindowHooks SetUnitToolWindowHooks(UnitToolWindowHooks hooks) {
    // Hands back the earlier hooks, so a caller can put them in again.
    return std::exchange(Hooks(), std::move(hooks));
}

void OpenBeamWindow(int32_t instrument, int16_t beamOption) {
    if (Hooks().ShowBeamWindow)
        Hooks().ShowBeamWindow(instrument, beamOption);
    else
        WindowNotAvailableYet("Show Beam");
}

// Rows count from 1, so 0 means no match; of duplicate aliases the first row wins.
int32_t GelRowOf(const std::string& alias) {
    if (!Gels.IsCreated()) return 0;
    for (int32_t r = 1; r <= Gels.UBound(); ++r)
        if (Gels(r).Alias == alias) return r;
    return 0;
}

uint32_t GelRowColour(int32_t row) {
    if (!Gels.InRange(row)) return 0;
    const GelColor& gel = Gels(row);
    return RgbColour(gel.Red, gel.Green, gel.Blue);
}

// The longer axis decides, and falling y is 0. From (0,0) to (3,-5) gives 0; to (4,4) the tie goes
// to 90. A drag without length gives 0.
int16_t DragDirection(float x1, float y1, float x2, float y2) {
    const float dx = std::fabs(x2 - x1);
    const float dy = std::fabs(y2 - y1);
    if (y2 <= y1 && dy >= dx) return 0;
    if (x2 >= x1 && dx >= dy) return 90;
    if (y2 >= y1 && dy >= dx) return 180;
    return 270;
}

bool RefuseNumberPastLargest() {
    // Both conditions count: once another number is set, the old mark alone no longer refuses.
    if (!AssignNumbersUsedUp || NextAssignNumber != kLargestAssignNumber) return false;
    MsgBox("Numbering cannot go past " + std::to_string(kLargestAssignNumber) +
               ", the largest number the instrument fields hold.",
           vbOKOnly | vbExclamation);
    return true;
}

void StepAssignNumber() {
    // The largest number can itself be used. Stepping up to it leaves the mark off; the next step
    // stays there and sets the mark.
    if (NextAssignNumber >= kLargestAssignNumber) {
        NextAssignNumber = kLargestAssignNumber;
        AssignNumbersUsedUp = true;
        return;
    }
    AssignNumbersUsedUp = false;
    ++NextAssignNumber;
}

void EraseToolRubberBand() {
    Surface* plan = PlanPicture();
    if (plan == nullptr) return;
    ResumeNext step;
    if (ToolStep == -1) {
        step([&] {
            plan->SetDrawWidth(1);
            plan->SetDrawStyle(Surface::vbDot);
            plan->SetForeColor(MoveColor);
            plan->SetDrawMode(Surface::vbXorPen);
            // Drawing the same line again with the XOR pen takes it away, so the ends must be
            // unchanged since it was drawn.
            plan->Line(AnchorX, AnchorY, LastPointX, LastPointY);
        });
    }
    // A step of its own, so the solid style and copy pen return even when no band was up or
    // erasing it failed.
    step([&] {
        plan->SetDrawStyle(Surface::vbSolid);
        plan->SetDrawMode(Surface::vbCopyPen);
    });
}
