// The drawing window's beam services: the Show Beam window the beam tool opens, and the Draw
// menu's cross-section and front-view drawings.
#include "cad/placing/sectiondrawing.h"
#include "cad/tools/unit_tools.h"
#include "ui/cad/BeamSel.h"
#include "ui/cad/frmCAD.h"

void frmCAD::RegisterBeamServices() {
    UnitToolWindowHooks hooks;
    hooks.ShowBeamWindow = [this](int32_t instrument, int16_t beamOption) {
        BeamSel::Open(this, instrument, beamOption);
    };
    SetUnitToolWindowHooks(std::move(hooks));
}

void frmCAD::UnregisterBeamServices() {
    SetUnitToolWindowHooks({});
}

void frmCAD::mnuDrawSectionDrawing_Click(int index) {
    if (!::mnuDrawSectionDrawing_Click(static_cast<int16_t>(index))) return;
    RebuildDrawingTabs();
    RedrawViews();
}
