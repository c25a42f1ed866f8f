// The right button in the Stretch and Attributes tools: abandoning the stretch under way, and
// stepping an instrument's focus or hang status. (The Delete tool's put-back is its own.)
#include <cstdlib>
#include <optional>
#include <string>

#include "cad/engine/designedits.h"
#include "cad/engine/edithistory.h"
#include "cad/picking/pick_positions.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/line_previews.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/tool_stretch.h"
#include "cad/tools/toolstate.h"
#include "cad/transforms/polyline_edits.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/viewmodes.h"
#include "platform/surface/surface.h"
#include "render/displaycolours.h"
#include "render/highlight.h"
#include "render/placedraw.h"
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
        NoteDesignEdit();
        return 0;
    } else if (unit.HangStatus == 0) {
        unit.HangStatus = -1;
    } else if (unit.HangStatus == -1) {
        unit.HangStatus = 0;
    } else {
        return 0;
    }
    NoteDesignEdit();
    return 0;
}

int16_t CancelStretch(float x, float y) {
    (void)x;
    (void)y;
    // No stretch under way: nothing to abandon.
    if (!StretchRunning()) return 1;
    const int32_t index = std::abs(CurrentLineItem);
    if (PickedKind == kPickedLine && !LineItems.InRange(index)) return 1;
    // The outline the last pointer move (or the pick of a new vertex) left comes off.
    Surface* plan = PlanPicture();
    if (plan != nullptr) EraseStretchPreview(*plan);
    ToolStep = 0;
    switch (PickedKind) {
        case kPickedLine: {
            const int16_t type = LineItems(index).Type;
            if (plan != nullptr) RedrawItem(*plan, kPickedLine, index, 0);
            ShowPromptText(4359);
            return type == 8 || type == 9 || type == 10 || type == 11 || type == 14 ? 0 : 1;
        }
        case kPickedVertex:
            if (plan != nullptr) RedrawItem(*plan, kPickedVertex, index, 0);
            ShowPromptText(4359);
            return 1;
        case kPickedNewVertex:
            // The polyline is shown whole again by the caller's redraw.
            ShowPromptText(4359);
            return 0;
        default:  // a cable point
            return 0;
    }
}
