// Cancelling the Move, Copy and Rotate tools between their two clicks: the carried outline is
// drawn once more where it was last drawn, which takes it off the plot, and the picked item and
// its group are shown again without highlight. No record changes.
#include <cstdlib>
#include <optional>

#include "cad/picking/pickstate.h"
#include "cad/previews/boom_preview.h"
#include "cad/previews/drag_previews.h"
#include "cad/previews/line_previews.h"
#include "cad/previews/pipe_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_finish.h"
#include "model/currentstate.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/highlight.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"

namespace {

// A label box stored by its corner: drawn once more at the stored corner (ToolStep -1), which
// takes it away and draws it at the pointer, then once more at the pointer without storing.
template <class Preview>
void EraseLabelBox(Surface& plan, Preview preview, float x, float y) {
    ToolStep = -1;
    preview(plan, x, y);
    ToolStep = 0;
    preview(plan, x, y);
}

void EraseCableBand(Surface& plan) {
    const VertexBand band = VertexBandPoints;
    std::optional<BandPoint> a, b;
    if (band.HasA) a = BandPoint{band.AX, band.AY};
    if (band.HasB) b = BandPoint{band.BX, band.BY};
    ToolStep = 3;
    DrawVertexRubberBand(plan, band.X, band.Y, a, b);
}

// The carried outline of the picked kind taken off the plot; ToolStep is -1 on entry.
void EraseCarried(Surface& plan, float x, float y) {
    switch (PickedKind) {
        case kPickedInstrument:
            if (PickedLabelSlot == 0) {
                ToolStep = 3;
                DrawInstrumentDragPreview(plan, x, y);
            } else {
                ToolStep = 0;  // the label box kept where it was drawn last
                DrawTextDragPreview(plan, PickedLabelText, plan.FontSize(), x, y, 0);
            }
            break;
        case kPickedPosition: {
            const int32_t index = std::abs(CurrentLightingPosition);
            if (EditTool == kToolCopy && LightingPositions.InRange(index) &&
                LightingPositions(index).Type == kRigBoom) {
                EraseBoomCopyPreview(index);
                break;
            }
            ToolStep = 3;
            DrawPipeDragPreview(plan, x, y);
            break;
        }
        case kPickedDistro:
            ToolStep = 3;
            if (Distros.InRange(PickedDistro))
                DrawSymbolPlacePreview(plan, Distros(PickedDistro).Orientation, AnchorX, AnchorY);
            break;
        case kPickedLine:
            EraseLineMovePreview(plan);
            break;
        case kPickedText:
            ToolStep = 3;
            DrawTextItemDragPreview(plan, x, y);
            break;
        case kPickedSymbol:
            ToolStep = 3;
            if (SymbolPlacements.InRange(CurrentSymbolPlacement))
                DrawSymbolDragPreview(plan, SymbolPlacements(CurrentSymbolPlacement).Orientation,
                                      AnchorX, AnchorY);
            break;
        case kPickedRuler:
            ToolStep = 3;
            DrawRulerDragPreview(plan, x, y);
            break;
        case kPickedPositionLabel:
            ToolStep = 3;
            DrawPipeLabelDragPreview(plan, x, y);
            break;
        case kPickedGrip:
            ToolStep = 3;
            if (GripItems.InRange(CurrentGripItem))
                DrawSymbolPlacePreview(plan, GripItems(CurrentGripItem).Rotation, AnchorX, AnchorY);
            break;
        case kPickedGripLabel:
            EraseLabelBox(plan, DrawGripLabelDragPreview, x, y);
            break;
        case kPickedDistroLabel:
            EraseLabelBox(plan, DrawDistroLabelDragPreview, x, y);
            break;
        case kPickedCableLabel:
            EraseLabelBox(plan, DrawCableLabelDragPreview, x, y);
            break;
        case kPickedSymbolText:
            ToolStep = 0;
            DrawTextDragPreview(plan, PickedLabelText, plan.FontSize(), x, y, 0);
            break;
        case kPickedCableNode:
            EraseCableBand(plan);
            break;
        case kPickedLineLabel:
            ToolStep = 3;
            DrawLineLabelDragPreview(plan, x, y);
            break;
        case kPickedTitleBlock:
            ToolStep = 3;
            DrawTitleBlockDragPreview(plan, CurrentDrawing, x, y);
            break;
        default:
            break;
    }
}

// The picked item's index in its table, for the kinds redrawn after a cancel.
int32_t PickedIndex() {
    switch (PickedKind) {
        case kPickedInstrument:
            return CurrentInstrument;
        case kPickedPosition:
        case kPickedPositionLabel:
            return std::abs(CurrentLightingPosition);
        case kPickedDistro:
        case kPickedDistroLabel:
            return EditTool == kToolRotate ? CurrentDistro : PickedDistro;
        case kPickedLine:
        case kPickedLineLabel:
            return std::abs(CurrentLineItem);
        case kPickedText:
            return CurrentTextItem;
        case kPickedSymbol:
        case kPickedSymbolText:
            return CurrentSymbolPlacement;
        case kPickedRuler:
            return CurrentRuler;
        case kPickedGrip:
        case kPickedGripLabel:
            return CurrentGripItem;
        case kPickedCableLabel:
        case kPickedCableNode:
            return CurrentCable;
        default:
            return 0;
    }
}

// The group of the picked item (kinds 1 to 7 and 9), 0 for none.
int32_t PickedGroup() {
    const int32_t i = PickedIndex();
    switch (PickedKind) {
        case kPickedInstrument:
            return Instruments.InRange(i) ? Instruments(i).Group : 0;
        case kPickedPosition:
            return LightingPositions.InRange(i) ? LightingPositions(i).Group : 0;
        case kPickedDistro:
            return Distros.InRange(i) ? Distros(i).Group : 0;
        case kPickedLine:
            return LineItems.InRange(i) ? LineItems(i).Group : 0;
        case kPickedText:
            return TextItems.InRange(i) ? TextItems(i).Group : 0;
        case kPickedSymbol:
            return SymbolPlacements.InRange(i) ? SymbolPlacements(i).Group : 0;
        case kPickedRuler:
            return Rulers.InRange(i) ? Rulers(i).Group : 0;
        case kPickedGrip:
            return GripItems.InRange(i) ? GripItems(i).Group : 0;
        default:
            return 0;
    }
}

// The item itself and its group in their own colours again.
void ShowWithoutHighlight(Surface* plan) {
    if (plan != nullptr) {
        plan->SetDrawMode(Surface::vbCopyPen);
        plan->SetDrawStyle(Surface::vbSolid);
    }
    const int32_t group = PickedGroup();
    if (group > 0) RedrawGroup(group, 0);
    const int32_t index = PickedIndex();
    if (plan == nullptr || index < 1) return;
    switch (PickedKind) {
        case kPickedInstrument:
            if (PickedLabelSlot != 0) {
                SetPlanPen(UnitColour(index));
                PlanDrawInstrument(index);
                PickedLabelSlot = 0;
            }
            break;
        case kPickedDistro:
            SetPlanPen(LayerDisplayColour(Distros(index).Layer));
            PlanDrawDistro(index);
            break;
        case kPickedPositionLabel:
            RedrawItem(*plan, kPickedPosition, index, 0);
            return;
        case kPickedGripLabel:
            RedrawItem(*plan, kPickedGrip, index, 0);
            return;
        case kPickedSymbolText:
            RedrawItem(*plan, kPickedSymbolText, index, 0);
            return;
        case kPickedCableLabel:
        case kPickedLineLabel:
        case kPickedDistroLabel:
            RedrawItem(*plan, PickedKind, index, 0);
            return;
        case kPickedTitleBlock:
            return;
        default:
            break;
    }
    RedrawItem(*plan, PickedKind, index, 0);
}

}  // namespace

void CancelCopyMoveTool(float, float, float x, float y) {
    if (ToolStep == 0) return;
    Surface* plan = PlanPicture();
    if (plan != nullptr) {
        plan->SetCurrentX(x);
        plan->SetCurrentY(y);
        if (ToolStep == -1) EraseCarried(*plan, x, y);
    }
    ToolStep = 0;
    ShowEditToolPrompt();
    ShowWithoutHighlight(plan);
}

bool CancelRotateTool(float, float, float, float) {
    if (ToolStep == 0) return true;
    // The turned outline is not drawn again here: the views are redrawn, which takes it away
    // whatever it was.
    const bool shown = ToolStep == -1;
    ToolStep = 0;
    ShowWithoutHighlight(PlanPicture());
    ShowEditToolPrompt();
    return !shown;
}
