// The beam tool (switching an instrument's beam off, or opening the beam window) and the focus
// tool (a focus point for many instruments, or with Ctrl one instrument and then its point).
#include <string>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/pantilt.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

// Callers read 0 as no instrument under the point. PickedLabelSlot goes back to -1 first, so a
// slot left by an earlier pick does not enter this hit test.
int32_t BeamInstrumentAt(float x, float y) {
    PickedLabelSlot = -1;
    return HitTestInstrument(PickedLabelSlot, x, y);
}

// A type number outside the table, or a count of 0 or less, counts as one cell, so the loop over
// cells in SwitchInstrumentBeam runs at least once.
int16_t CellsOf(const Instrument& unit) {
    const int32_t type = unit.Type.ToLong();
    if (!FixtureTypes.InRange(type) || FixtureTypes(type).NumCircuits <= 0) return 1;
    return FixtureTypes(type).NumCircuits;
}

// The trim turns an answer of blanks into an empty string, which FocusPickedInstrument takes as
// "keep the stored purpose".
std::string AskFocusPurpose() {
    return vb::Trim(InputBox("Enter Intstrument Purpose:", "Instrument Focus", ""));
}

bool HangsOnLadderOrBoom(const Instrument& unit) {
    if (unit.HolderNumber == 0 || !LightingPositions.InRange(unit.HolderNumber)) return false;
    const int16_t type = LightingPositions(unit.HolderNumber).Type;
    return type == kRigLadder || type == kRigBoom;
}

// The second click of an instrument-first focus: the focus point of FocusInstrument.
void FocusPickedInstrument(float x, float y) {
    // ToolStep is cleared before the index check, so the early return also leaves the tool ready
    // for a first click.
    ToolStep = 0;
    const int32_t unit = FocusInstrument;
    if (!Instruments.InRange(unit) || unit < 1) {
        DrawTool = kDrawFocus;
        // With 0 here, FocusToolLaterClick skips its redraw of the views and of the 3D beam.
        FocusInstrument = 0;
        return;
    }
    ResumeNext step;
    // The unit's own geometry, also when no pointer move loaded it since the pick.
    LoadFocusGeometry(unit);
    step([&] {
        float pan = 0, tilt = 0;
        // The focus height in world units, as the geometry the last move loaded is.
        const float focusZ = static_cast<float>(UnitsPerFoot) * Instruments(unit).FocusZ;
        FocusToPanTilt(x, y, focusZ, pan, tilt, 0, 0, 0);
    });
    LastPointX = x;
    LastPointY = y;
    Instrument& i = Instruments(unit);
    // The beam comes off the plan while the record still holds the old focus point. It is drawn
    // again further down, once the new point is stored.
    if (i.BeamOn == -1) PlanShowBeam(unit, 0);
    i.FocusX = LastPointX;
    i.FocusY = LastPointY;
    if (FOCUSPROMPT != 0) {
        FocusPurpose = AskFocusPurpose();
        if (!FocusPurpose.empty()) Instruments(unit).Purpose(1) = FocusPurpose;
    }
    if (Instruments(unit).BeamOn == -1) PlanShowBeam(unit, -1);
    // Automated units and units hung on a ladder or boom keep their drawn direction; the others
    // are turned towards the new point.
    if (Instruments(unit).Automated == 0 && !HangsOnLadderOrBoom(Instruments(unit)))
        PlanAimInstrument(unit, LastPointX, LastPointY);
    // The sign goes back to positive, so the next click starts a plain focus. FocusInstrument
    // keeps its index because FocusToolLaterClick still needs it for the redraw.
    DrawTool = kDrawFocus;
    ShowPromptText(4561);
}

}  // namespace

// The index must be a valid row of Instruments, since it is not checked here; BeamToolClick
// returns on 0 before calling.
void SwitchInstrumentBeam(int32_t unit) {
    Instrument& i = Instruments(unit);
    if (i.BeamOn == -1) {
        PlanShowBeam(unit, 0);
        i.BeamOn = 0;
        i.Intensity = 0;
        if (ThreeDShown()) {
            const int16_t cells = CellsOf(i);
            for (int16_t cell = 1; cell <= cells; ++cell)
                SetFixture3DAttribute(unit, kFixture3DIntensity, cell, 0);
        }
    } else {
        // The window gets option 0 when a beam angle is stored and 1 when it is zero: an angle of
        // 26 gives 0.
        const int16_t option = i.BeamAngle != 0 ? 0 : 1;
        if (Surface* plan = PlanPicture()) ResumeNextStep([&] { RedrawItem(*plan, 1, unit, -1); });
        OpenBeamWindow(unit, option);
    }
    ResumeNextStep([] { RedrawShownViews(); });
}

void BeamToolClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    const int32_t unit = BeamInstrumentAt(x, y);
    if (unit == 0) return;
    SwitchInstrumentBeam(unit);
}

void FocusToolFirstClick(int16_t shift, float x, float y) {
    if (DesignEditRefused()) return;
    if (Surface* plan = PlanPicture()) {
        // Each pen setting is a step of its own, so one that fails does not keep the others from
        // being set.
        ResumeNext step;
        step([&] { plan->SetDrawWidth(NewLineWidth < 1 ? 1 : NewLineWidth); });
        step([&] { plan->SetFillStyle(NewLineFill); });
        step([&] { plan->SetDrawStyle(NewLineStyle); });
        step([&] {
            plan->SetForeColor(MoveColor);
            plan->SetFillColor(MoveColor);
        });
    }
    // Without Ctrl (shift 2) the purpose is asked once, ahead of the instruments picked by the
    // later clicks, and the click itself becomes the anchor.
    if (shift != 2) {
        FocusPurpose = FOCUSPROMPT != 0 ? AskFocusPurpose() : std::string();
        AnchorX = x;
        AnchorY = y;
        ToolStep = 2;
        ShowPromptText(4528);
        return;
    }
    const int32_t unit = BeamInstrumentAt(x, y);
    // A Ctrl click that meets no instrument leaves ToolStep and DrawTool as they were, so the next
    // click can try again.
    if (unit == 0) return;
    FocusInstrument = unit;
    ShowPromptText(4527);
    AnchorX = Instruments(unit).X;
    AnchorY = Instruments(unit).Y;
    ToolStep = 2;
    // The negated tool number tells FocusToolLaterClick that the next click is the focus point of
    // FocusInstrument and not another instrument.
    DrawTool = -kDrawFocus;
}

void FocusToolLaterClick(int16_t, float x, float y) {
    if (DesignEditRefused()) return;
    if (DrawTool == -kDrawFocus) {
        EraseToolRubberBand();
        FocusPickedInstrument(x, y);
    } else {
        // The band is taken off before ToolStep and the last point are overwritten.
        EraseToolRubberBand();
        ToolStep = 3;
        LastPointX = x;
        LastPointY = y;
        FocusInstrument = BeamInstrumentAt(x, y);
        if (FocusInstrument != 0) {
            SetInstrumentFocusPoint(FocusInstrument);
            ShowPromptText(4560);
        }
    }
    if (FocusInstrument >= 1) {
        ResumeNextStep([] { RedrawShownViews(); });
        if (ThreeDShown()) Refresh3DFixtureBeam(FocusInstrument);
    }
}
