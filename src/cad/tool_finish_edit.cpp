// The right button in the Stretch and Attributes tools: abandoning the stretch under way, and
// stepping an instrument's focus or hang status. (The Delete tool's put-back is its own.)
#include <cstdlib>
#include <optional>
#include <string>

#include "cad/clicktools.h"
#include "cad/edithistory.h"
#include "cad/line_previews.h"
#include "cad/pick_positions.h"
#include "cad/place_instrument.h"
#include "cad/placedraw.h"
#include "cad/placementstate.h"
#include "cad/polyline_edits.h"
#include "cad/tool_finish.h"
#include "cad/viewmodes.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/highlight.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"


int16_t StepInstrumentStatus(float x, float y) {
    if (FocusMode == 0 && HangMode == 0) return 1;
    int16_t symbolsOnly = -1;
    const int32_t i = HitTestInstrument(symbolsOnly, x, y);
    if (!Instruments.InRange(i) || i < 1) return 0;
    Instrument& unit = Instruments(i);
    if (FocusMode != 0) {
        if (unit.FocusStatus == "Not Focused")
            unit.FocusStatus = "Partly Focused";
        else if (unit.FocusStatus == "Partly Focused")
            unit.FocusStatus = "Focused";
        else
            unit.FocusStatus = "Not Focused";
    } else if (unit.HangStatus == 0) {
        unit.HangStatus = -1;
    } else if (unit.HangStatus == -1) {
        unit.HangStatus = 0;
    }
    return 0;
}

int16_t CancelStretch(float x, float y) {
    (void)x;
    (void)y;
    // No stretch under way: nothing to abandon.
    if (ToolStep == 0) return 1;
    const int32_t index = std::abs(CurrentLineItem);
    Surface* plan = PlanPicture();
    switch (PickedKind) {
    case kPickedLine: {
        if (!LineItems.InRange(index)) break;
        const int16_t type = LineItems(index).Type;
        if (plan != nullptr) EraseLineStretchPreview(*plan);
        ToolStep = 0;
        if (plan != nullptr) RedrawItem(*plan, kPickedLine, index, 0);
        ShowPromptText(4359);
        return type == 8 || type == 9 || type == 10 || type == 11 || type == 14 ? 0 : 1;
    }
    case kPickedCableNode:
        if (plan != nullptr && ToolStep == -1) {
            // The band drawn once more where it was kept takes it away.
            const VertexBand band = VertexBandPoints;
            std::optional<BandPoint> a, b;
            if (band.HasA) a = BandPoint{band.AX, band.AY};
            if (band.HasB) b = BandPoint{band.BX, band.BY};
            ToolStep = 3;
            DrawVertexRubberBand(*plan, band.X, band.Y, a, b);
        }
        ToolStep = 0;
        return 0;
    case kPickedVertex:
        if (plan != nullptr) EraseLineStretchPreview(*plan);
        ToolStep = 0;
        if (plan != nullptr) RedrawItem(*plan, kPickedVertex, index, 0);
        ShowPromptText(4359);
        return 1;
    case kPickedNewVertex:
        // The working copy with its new vertex is taken away by the caller's redraw.
        ToolStep = 0;
        ShowPromptText(4359);
        return 0;
    default: break;
    }
    return 1;
}
