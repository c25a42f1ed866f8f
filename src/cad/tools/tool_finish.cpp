// The right button on the plan picture: which branch runs for the running tool, and the draw
// tools' branches (ending a rubber band, finishing a polyline, throwing away a cable, and the
// "Undo Draw" offer of the item the tool made last).
#include "cad/tools/tool_finish.h"

#include <cmath>
#include <cstdlib>
#include <string>
#include <utility>

#include "base/resumenext.h"
#include "cad/engine/designedits.h"
#include "cad/engine/edithistory.h"
#include "cad/engine/gelassign.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/pageframe.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/tool_delete.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolregistry.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "cad/transforms/group_explode.h"
#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/displaycolours.h"
#include "render/placedraw.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"
#include "render/rotatedellipse.h"
#include "render/scales.h"

namespace area_state {
// What the drawing window installs when it loads; a reset of the program's state leaves it.
FinishWindowHooks finishWindowHooks;
}  // namespace area_state

namespace {

FinishWindowHooks& Hooks() {
    return area_state::finishWindowHooks;
}

std::string LanguageText(int32_t id) {
    return LoadResString(id + LanguageOffset);
}

// The "Undo Draw" question; true on Yes.
bool UndoDraw(const std::string& message) {
    return MsgBox(message, vbYesNo | vbQuestion | vbDefaultButton2, "Undo Draw") == vbYes;
}

// The live item of `table` on the current drawing that the running draw tool made last; 0 when
// there is none to offer.
template <class T>
int32_t OfferedItem(const VbArray<T>& table, int16_t kind) {
    const int32_t i = LastDrawnItem(kind);
    if (i < 1 || !table.InRange(i)) return 0;
    if (table(i).Flag != 0 || table(i).Page != CurrentDrawing) return 0;
    return i;
}

// Runs `draw` on the plan picture with the XOR pen, while a rubber band is on the screen.
template <class F>
void EraseBand(bool moveColour, F&& draw) {
    Surface* plan = PlanPicture();
    if (plan == nullptr || ToolStep != -1) return;
    if (moveColour) plan->SetForeColor(MoveColor);
    plan->SetDrawMode(Surface::vbXorPen);
    draw(*plan);
}

}  // namespace

void EraseLineBand(bool moveColour) {
    EraseBand(moveColour,
              [](Surface& plan) { plan.Line(AnchorX, AnchorY, LastPointX, LastPointY); });
}

// The band's far end was kept where it was last drawn; the pointer becomes the last point
// once the band is gone.
void EndBand(float x, float y) {
    LastPointX = x;
    LastPointY = y;
    ToolStep = 0;
}

int16_t UndoInstrument() {
    const int32_t n = OfferedItem(Instruments, 1);
    if (n == 0 || !UndoDraw(LanguageText(4567) + std::to_string(n))) return 1;
    Instruments(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawInstrument(n);
    ResumeNextStep([&] { ShowHolderOfErasedUnit(n); });
    if (ThreeDShown()) Call3DNodeRoutine({"Refresh3DFixture", n});
    return 1;
}

int16_t UndoPosition() {
    const int32_t n = OfferedItem(LightingPositions, 2);
    if (n == 0) return 1;
    if (!UndoDraw(LanguageText(4568) + std::to_string(n) + "  " + LightingPositions(n).Name))
        return 1;
    LightingPositions(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawPipe(n);
    if (ThreeDShown()) Refresh3DPosition(n);
    // The units hung on it cannot stay on a position that is gone.
    for (int32_t i = 1; Instruments.IsCreated() && i <= Instruments.UBound(); ++i) {
        if (Instruments(i).HolderNumber != n || Instruments(i).Flag != 0) continue;
        Instruments(i).Flag = -1;
        SetPlanPen(PlanBackColour());
        if (Surface* plan = PlanPicture()) plan->SetDrawWidth(1);
        PlanDrawInstrument(i);
        if (ThreeDShown()) Call3DNodeRoutine({"Refresh3DFixture", i});
    }
    return 1;
}

int16_t UndoDistro() {
    const int32_t n = OfferedItem(Distros, 3);
    if (n == 0 || !UndoDraw(LanguageText(4573) + Distros(n).Type)) return 1;
    Distros(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawDistro(n);
    if (ThreeDShown()) Refresh3DDistro(n, LayerDisplayColour(Distros(n).Layer));
    return 1;
}

int16_t UndoText() {
    const int32_t n = OfferedItem(TextItems, 5);
    if (n == 0 || !UndoDraw(LanguageText(4570) + TextItems(n).TextString)) return 1;
    TextItems(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawText(n);
    return 1;
}

int16_t UndoSymbol() {
    const int32_t n = OfferedItem(SymbolPlacements, 6);
    if (n == 0) return 0;
    const int32_t symbol = SymbolPlacements(n).Type;
    const std::string name = SymbolLibrary.InRange(symbol) ? SymbolLibrary(symbol).Name : "";
    if (!UndoDraw(LanguageText(4571) + name)) return 0;
    SymbolPlacements(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawSymbol(n);
    if (ThreeDShown()) Refresh3DSymbol(n, LayerDisplayColour(SymbolPlacements(n).Layer));
    return 0;
}

int16_t UndoRuler() {
    const int32_t n = OfferedItem(Rulers, 7);
    if (n == 0 || !UndoDraw(LanguageText(4572) + std::to_string(n))) return 0;
    Rulers(n).Flag = -1;
    NoteDesignEdit();
    SetPlanPen(PlanBackColour());
    PlanDrawRuler(n);
    if (ThreeDShown()) Refresh3DRuler(n);
    return 0;
}

// The cable being drawn is thrown away whole, with the unit and the distro it was to connect.
int16_t DropCable(float x, float y) {
    EraseLineBand(false);
    EndBand(x, y);
    CableInstrument = 0;
    CableDistro = 0;
    if (Cables.InRange(CurrentCable)) {
        SetPlanPen(PlanBackColour());
        PlanDrawCable(CurrentCable);
        Cables(CurrentCable).Flag = -1;
        Cables(CurrentCable).Group = 0;
        NoteDesignEdit();
        if (ThreeDShown()) Refresh3DCable(CurrentCable);
    }
    ShowPromptText(4398);
    return 1;
}

namespace {

// Polyline tool: a line of two points or fewer becomes a plain line; a longer one may be closed.
// True when the picture needs the line drawn again (it was closed).
bool FinishPolyline() {
    const int32_t index = std::abs(CurrentLineItem);
    if (!LineItems.InRange(index)) return false;
    LineItem& line = LineItems(index);
    if (CountLinePolyPoints(line.lineID) <= 2) {
        line.Type = 7;
        line.Closed = 0;
        line.Cap3D = 0;
        return false;
    }
    if (MsgBox("Do you want the new polyline item to be closed?", vbYesNo, "Close Polyline?") !=
        vbYes)
        return false;
    line.Closed = -1;
    line.Cap3D = 0;
    NoteDesignEdit();
    return true;
}

}  // namespace

int16_t FinishLine(float x, float y) {
    bool closed = false;
    if (DrawTool == kDrawPolyline && ToolStep != 0) closed = FinishPolyline();
    if (ToolStep != 0) {
        EraseLineBand(true);
        EndBand(x, y);
        ShowPromptText(4387);
    }
    DrawTool = kDrawLine;
    return closed ? 0 : 1;
}

int16_t FinishFocus(float x, float y) {
    if (ToolStep == 0) return 0;
    // A moving fixture's band ends where the fixture can reach, not at the pointer: the views
    // are redrawn instead of drawing it once more.
    const bool moving = DrawTool == -5;
    if (!moving) EraseLineBand(false);
    EndBand(x, y);
    DrawTool = kDrawFocus;
    ShowPromptText(4561);
    return moving ? 0 : 1;
}

int16_t FinishArc(float x, float y) {
    Surface* plan = PlanPicture();
    if (ToolStep == -1 && plan != nullptr) {
        plan->Line(AnchorX, AnchorY, LastPointX, LastPointY);
        if (ArcStage != 1) {
            plan->SetForeColor(MoveColor);
            plan->SetDrawMode(Surface::vbXorPen);
            plan->Circle(ShapeCenterX, ShapeCenterY, ShapeRadius, {}, ShapeStartAngle,
                         ShapeEndAngle);
        }
    }
    if (ArcStage == 1) LastPointX = x, LastPointY = y;
    ArcStage = 0;
    ToolStep = 0;
    ShowPromptText(4391);
    return 0;
}

int16_t FinishLegend(float x, float y) {
    AnchorX = x;
    AnchorY = y;
    if (Surface* plan = PlanPicture()) {
        plan->SetDrawWidth(1);
        plan->SetDrawStyle(Surface::vbDot);
    }
    // The frame follows the pointer while the tool runs, whatever the step.
    if (Surface* plan = PlanPicture()) {
        plan->SetForeColor(MoveColor);
        plan->SetDrawMode(Surface::vbXorPen);
        plan->Line(AnchorX, AnchorY, AnchorX + LastPointX, AnchorY + LastPointY, {}, LineBox::B);
    }
    ToolStep = 0;
    if (Hooks().UnloadLegendBuilder) Hooks().UnloadLegendBuilder();
    if (Hooks().ChooseAttributesTool) {
        Hooks().ChooseAttributesTool();
    } else {
        DrawTool = 0;
        EditTool = kToolAttributes;
        ShowEditToolPrompt();
    }
    return 0;
}

int16_t FinishSelectWindow(float x, float y) {
    if (ToolStep == 0) {
        ExplodeAllSelectionGroups();
        return 0;
    }
    Surface* plan = PlanPicture();
    if (ToolStep == -1 && plan != nullptr) {
        const uint32_t fill = plan->FillColor();
        plan->SetDrawMode(Surface::vbXorPen);
        plan->SetFillColor(0x000032);  // RGB(50, 0, 0)
        plan->Line(AnchorX, AnchorY, LastPointX, LastPointY, 0x0000FF, LineBox::B);
        plan->SetFillColor(fill);
    }
    EndBand(x, y);
    ShowPromptText(4364);
    return 0;
}

int16_t StepNumberBack() {
    if (NextAssignNumber < 2) return 0;
    NextAssignNumber = static_cast<int16_t>(NextAssignNumber - 1);
    int32_t id = 4575;
    if (EditTool == kToolAssignChannel) id = 4576;
    if (EditTool == kToolAssignDimmer) id = 4577;
    if (EditTool == kToolAssignCircuit) id = 4578;
    ShowPrompt(LanguageText(id) + std::to_string(NextAssignNumber));
    return 0;
}

int16_t EndSheetOutline(float x, float y) {
    ToolStep = 0;
    if (Surface* plan = PlanPicture()) DrawPageFrame(*plan, x, y);
    EditTool = SavedEditTool;
    ShowPrompt(PromptText);
    return 0;
}

int16_t FinishPositionBand(float x, float y) {
    EraseLineBand(false);
    EndBand(x, y);
    ShowPromptText(4381);
    return 1;
}

int16_t FinishRectangle(float x, float y) {
    EraseShapeRubberBand(kShapeRectangle);
    EndBand(x, y);
    ShowPromptText(4388);
    return 0;
}

int16_t FinishRoundShape() {
    EraseBand(true, [](Surface& plan) {
        if (std::abs(DrawTool) == kDrawCircle)
            plan.Circle(AnchorX, AnchorY, ShapeRadius);
        else
            DrawRotatedEllipse(plan, AnchorX, AnchorY, ShapeRadius, LastPointY, 0);
    });
    ToolStep = 0;
    ShowPromptText(std::abs(DrawTool) == kDrawCircle ? 4389 : 4390);
    return 0;
}

int16_t FinishImageFrame(float x, float y) {
    EraseShapeRubberBand(kShapeRectangle);
    EndBand(x, y);
    ShowPromptText(4450);
    return 0;
}

namespace {

// The right button of the running tool.
int16_t RunRightButton(float x, float y) {
    if (EditTool == kToolDraw) return FinishDrawTool(x, y);
    const PlotTool* tool = FindEditTool(EditTool);
    return tool != nullptr ? tool->RightButton(x, y) : int16_t{1};
}

}  // namespace

FinishWindowHooks SetFinishWindowHooks(FinishWindowHooks hooks) {
    return std::exchange(Hooks(), std::move(hooks));
}

int16_t FinishDrawTool(float x, float y) {
    const PlotTool* tool = FindDrawTool(DrawTool);
    return tool != nullptr ? tool->RightButton(x, y) : int16_t{0};
}

bool ConfirmExplodeAllGroups() {
    return MsgBox(GetResourceText(4395), vbYesNo) == vbYes;
}

void ExplodeAllSelectionGroups() {
    if (DesignEditRefused()) return;
    if (!ConfirmExplodeAllGroups()) return;
    ExplodeGroups(0);
    if (DisplayViewChecked(0) != 0) RedrawPlot(-1, 0, 0, 0);
}

int16_t HandleRightButton(int16_t editTool, float x, float y) {
    EditTool = editTool;
    // A design opened for viewing is never changed: the right button of a tool that edits
    // (undo draw, put back, focus and hang status) does nothing there.
    if (DesignEditRefused() && editTool >= 0) return 1;
    try {
        return RunRightButton(x, y);
    } catch (const VbError& error) {
        return static_cast<int16_t>(error.Number());
    } catch (const std::exception& error) {
        return static_cast<int16_t>(ResumeNext::AsVbError(error).Number());
    }
}
