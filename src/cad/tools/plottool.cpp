/*
 * Gives the answers a tool falls back on when it does not override a handler, and the read-outs
 * and picked-item preview that several tools share. PlotMouseMove asks the running tool for a
 * PointerReadout and then, while ToolStep is not 0, for its preview. The read-out builders set
 * hasBase and hasAngle only for what they know, and a panel whose flag stays false keeps its last
 * text. Draw tools measure from AnchorX/Y, while the other defaults measure from the origin passed
 * in.
 */
#include "cad/tools/plottool.h"

#include <cstdlib>

#include "cad/picking/pickstate.h"
#include "cad/tools/edittool_previews.h"
#include "cad/tools/tool_finish.h"
#include "cad/tools/toolstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "render/bearings.h"

void PlotTool::Press(ClickRoute /*route*/, int16_t /*shift*/, float& /*x*/, float& /*y*/) const {}

void PlotTool::Preview(Surface& /*plot*/, float& /*x*/, float& /*y*/) const {}

PointerReadout PlotTool::Readout(float x, float y, float measX, float measY) const {
    return OriginReadout(x, y, measX, measY);
}

int16_t PlotTool::RightButton(float /*x*/, float /*y*/) const {
    return 1;
}

bool PlotTool::KeyUp(int16_t /*keyCode*/, int16_t /*shift*/) const {
    return false;
}

int16_t PlotTool::ToolbarButton() const {
    return 0;
}

PointerReadout DrawToolObject::Readout(float x, float y, float /*measX*/, float /*measY*/) const {
    return AnchorReadout(x, y);
}

int16_t DrawToolObject::RightButton(float /*x*/, float /*y*/) const {
    return 0;
}

int16_t PlotTool::DefaultLayer() const {
    return 0;
}

int16_t ReadoutDirection(float x1, float y1, float x2, float y2) {
    int16_t a = 0;
    AngleBetweenPoints(a, x1, y1, x2, y2);
    return a;
}

int16_t FoldedDirection(int16_t angle) {
    // 270 gives 90 and 190 gives 170; 180 itself and anything below pass unchanged.
    return angle > 180 ? static_cast<int16_t>(std::abs(angle - 360)) : angle;
}

PointerReadout AnchorReadout(float x, float y) {
    PointerReadout r;
    r.hasBase = true, r.bx = AnchorX, r.by = AnchorY;
    r.hasAngle = true, r.angle = ReadoutDirection(AnchorX, AnchorY, x, y);
    return r;
}

PointerReadout OriginReadout(float x, float y, float measX, float measY) {
    PointerReadout r;
    r.hasBase = true, r.bx = measX, r.by = measY;
    r.hasAngle = true, r.angle = ReadoutDirection(measX, measY, x, y);
    return r;
}

PointerReadout CarriedItemReadout() {
    PointerReadout r;
    const auto base = [&](float bx, float by) { r.hasBase = true, r.bx = bx, r.by = by; };
    if (PickedKind == kPickedLine) {
        const LineItem& l = LineItems(std::abs(CurrentLineItem));
        if (CurrentLineItem < 0)
            base(l.X2, l.Y2);
        else
            base(l.X1, l.Y1);
    } else if (PickedKind == kPickedText) {
        const TextItem& t = TextItems(CurrentTextItem);
        base(t.X, t.Y);
    } else if (PickedKind == kPickedInstrument) {
        const Instrument& u = Instruments(CurrentInstrument);
        base(u.X, u.Y);
        r.hasAngle = true;
        // Only this branch gives an angle, taken from the anchor to the unit's focus point and not
        // to the pointer.
        r.angle = FoldedDirection(ReadoutDirection(AnchorX, AnchorY, u.FocusX, u.FocusY));
    }
    return r;
}

void PickedItemPreview(Surface& plot, float& x, float& y,
                       void (*preview)(Surface& plot, float& x, float& y)) {
    // Read before the first call because `preview` may change ToolStep. If that call leaves step
    // 2, it runs again, and should the repeat then leave -1, a third time; ending at -1 straight
    // away gives one repeat.
    const bool firstMove = ToolStep == 3;
    preview(plot, x, y);
    if (firstMove && ToolStep == 2) preview(plot, x, y);
    if (firstMove && ToolStep == -1) preview(plot, x, y);
}

void CarryingToolObject::Preview(Surface& plot, float& x, float& y) const {
    PickedItemPreview(plot, x, y, CarriedItemPreview);
}

PointerReadout CarryingToolObject::Readout(float /*x*/, float /*y*/, float /*measX*/,
                                           float /*measY*/) const {
    return CarriedItemReadout();
}

int16_t CarryingToolObject::RightButton(float x, float y) const {
    CancelCopyMoveTool(AnchorX, AnchorY, x, y);
    return 1;
}
