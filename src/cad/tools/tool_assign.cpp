// The click-assign tools: each click gives the instrument under the pointer a gel, a gobo, or
// the next dimmer, circuit or channel number.
#include <string>

#include "base/resumenext.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/gelassign.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "cad/transforms/move_putdown.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "render/placedraw.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"

namespace {

// The cross on the plan and on the cross-section picture.
void SetCrossPointers() {
    putdown::SetPlanPointer(2);
    if (Surface* section = DrawingWindow().XSecPicture)
        ResumeNextStep([&] { section->SetMousePointer(2); });
}

int32_t InstrumentSymbolAt(float x, float y) {
    PickedLabelSlot = -1;
    return HitTestInstrument(PickedLabelSlot, x, y);
}

// Erases the unit, lets `write` change it, and draws it again in `colour(unit)`.
template <class Write, class Colour>
void Rewrite(int32_t unit, Write&& write, Colour&& colour) {
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(unit);
    write(Instruments(unit));
    NoteDesignEdit();
    SetPlanPen(colour(Instruments(unit)));
    PlanDrawInstrument(unit);
}

// The dimmer (4506), circuit (4505) and channel (4504) tools: the unit under the point takes
// NextAssignNumber, which then moves on; the prompt shows the next number.
template <class Write>
void AssignNextNumber(float x, float y, int32_t promptId, Write&& write) {
    if (DesignEditRefused()) return;
    const int32_t unit = InstrumentSymbolAt(x, y);
    if (unit <= 0 || RefuseNumberPastLargest()) return;
    const int16_t number = NextAssignNumber;
    Rewrite(
        unit, [&](Instrument& i) { write(i, number); },
        [](const Instrument&) { return InstrumentColor; });
    StepAssignNumber();
    ShowPrompt(GetResourceText(promptId) + std::to_string(NextAssignNumber));
}

}  // namespace

void AssignGelClick(float x, float y) {
    // No gel chosen, nothing to give: a unit never gets an empty gel from this tool.
    if (EditingEngine().AssignGel.empty() || DesignEditRefused()) return;
    putdown::SetPlanPointer(11);
    const int32_t unit = InstrumentSymbolAt(x, y);
    if (unit > 0)
        Rewrite(
            unit, [](Instrument& i) { i.GelNumber(1) = EditingEngine().AssignGel; },
            [unit](const Instrument&) { return UnitColour(unit); });
    SetCrossPointers();
}

void AssignGoboClick(float x, float y) {
    if (AssignGobo.empty() || DesignEditRefused()) return;
    putdown::SetPlanPointer(11);
    const int32_t unit = InstrumentSymbolAt(x, y);
    if (unit > 0)
        Rewrite(
            unit, [](Instrument& i) { i.Gobo(1) = AssignGobo; },
            [](const Instrument&) { return MoveColor; });
    SetCrossPointers();
}

void AssignDimmerClick(float x, float y) {
    AssignNextNumber(x, y, 4506, [](Instrument& i, int16_t n) { i.DimmerNumber(1) = n; });
}

void AssignCircuitClick(float x, float y) {
    AssignNextNumber(x, y, 4505,
                     [](Instrument& i, int16_t n) { i.CircuitNumber(1) = std::to_string(n); });
}

void AssignChannelClick(float x, float y) {
    AssignNextNumber(x, y, 4504,
                     [](Instrument& i, int16_t n) { i.ChannelNumber(1) = std::to_string(n); });
}
