// The right button in the Delete, Stretch and Attributes tools: putting back the item deleted
// last, abandoning the stretch under way, and stepping an instrument's focus or hang status.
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

namespace {

void RecountType(int32_t instrument) {
    if (!PropertiesBarShown()) return;
    const int32_t type = Instruments(instrument).Type.ToLong();
    if (FixtureTypes.InRange(type)) UpdateFixtureTypeNode(FixtureTypes(type).Model);
}

void ShowWattage() {
    int32_t total = 0;
    ShowPageWattage(total, -1);
}

void DrawUnitBack(int32_t i) {
    SetPlanPen(UnitColour(i));
    if (Surface* plan = PlanPicture()) plan->SetDrawWidth(1);
    PlanDrawInstrument(i);
    if (ThreeDShown()) Call3DNodeRoutine({"Refresh3DFixture", i, UnitColour(i)});
}

int16_t PutBackInstrument(int32_t i) {
    Instruments(i).Flag = 0;
    DrawUnitBack(i);
    RecountType(i);
    ShowWattage();
    return 1;
}

int16_t PutBackPosition(int32_t i, const DeletionRecord* kept) {
    LightingPosition& p = LightingPositions(i);
    p.Flag = 0;
    SetPlanPen(LayerDisplayColour(p.Layer));
    PlanDrawPipe(i);
    if (ThreeDShown()) Refresh3DPosition(i);
    const auto back = [&](int32_t u) {
        if (!Instruments.InRange(u) || Instruments(u).HolderNumber != i) return;
        Instruments(u).Flag = 0;
        DrawUnitBack(u);
        RecountType(u);
    };
    if (kept != nullptr) {
        for (int32_t u : kept->With) back(u);
    } else {
        for (int32_t u = 1; Instruments.IsCreated() && u <= Instruments.UBound(); ++u)
            if (Instruments(u).Flag != 0) back(u);
    }
    ShowWattage();
    return 1;
}

int16_t PutBackLine(int32_t i, const DeletionRecord* kept) {
    LineItem& line = LineItems(i);
    line.Flag = 0;
    if (kept != nullptr) {
        for (int32_t p : kept->With)
            if (PolylinePoints.InRange(p)) PolylinePoints(p).Flag = -1;
    } else if (line.lineID != "0" && PolylinePoints.IsCreated()) {
        for (int32_t p = 1; p <= PolylinePoints.UBound(); ++p)
            if (PolylinePoints(p).lineID == line.lineID) PolylinePoints(p).Flag = -1;
    }
    if (line.Type == 14) return 0;  // a picture: the caller's redraw shows it
    SetPlanPen(ItemColour(line.ObjectColor, line.Layer));
    PlanDrawLine(i);
    if (ThreeDShown()) Refresh3DLineItem(i);
    return 1;
}

int16_t PutBackPolyPoint(int32_t i, const DeletionRecord* kept) {
    if (!PolylinePoints.InRange(i)) return 1;
    const int32_t line = LineIndexById(PolylinePoints(i).lineID);
    if (LineItems.InRange(line)) {
        SetPlanPen(PlanBackColour());
        PlanDrawLine(line);
    }
    if (kept != nullptr) {
        // The points a line left with one point lost go back with it, and so does the line.
        for (int32_t p : kept->With)
            if (PolylinePoints.InRange(p)) PolylinePoints(p).Flag = -1;
        if (kept->LineWasLive && LineItems.InRange(kept->Line)) LineItems(kept->Line).Flag = 0;
    }
    DeletePolyPoint(i, 0);
    if (!LineItems.InRange(line) || LineItems(line).Flag != 0) return 1;
    const uint32_t colour = ItemColour(LineItems(line).ObjectColor, LineItems(line).Layer);
    SetPlanPen(colour);
    PlanDrawLine(line);
    if (ThreeDShown()) Call3DNodeRoutine({"Refresh3DPolyItem", line, colour});
    return 1;
}

int16_t PutBack(int16_t kind, int32_t i, const DeletionRecord* kept) {
    switch (kind) {
    case 1: return PutBackInstrument(i);
    case 2: return PutBackPosition(i, kept);
    case 3: {
        Distro& d = Distros(i);
        d.Flag = 0;
        SetPlanPen(LayerDisplayColour(d.Layer));
        PlanDrawDistro(i);
        if (ThreeDShown()) Refresh3DDistro(i, LayerDisplayColour(d.Layer));
        return 0;
    }
    case 4: return PutBackLine(i, kept);
    case 5:
        TextItems(i).Flag = 0;
        SetPlanPen(ItemColour(TextItems(i).ObjectColor, TextItems(i).Layer));
        PlanDrawText(i);
        return 1;
    case 6:
        SymbolPlacements(i).Flag = 0;
        SetPlanPen(LayerDisplayColour(SymbolPlacements(i).Layer));
        PlanDrawSymbol(i);
        if (ThreeDShown()) Refresh3DSymbol(i, LayerDisplayColour(SymbolPlacements(i).Layer));
        return 1;
    case 7:
        Rulers(i).Flag = 0;
        SetPlanPen(ItemColour(Rulers(i).ObjectColor, Rulers(i).Layer));
        PlanDrawRuler(i);
        if (ThreeDShown()) Refresh3DRuler(i);
        return 1;
    case 9:
        GripItems(i).Flag = 0;
        SetPlanPen(ItemColour(GripItems(i).ObjectColor, GripItems(i).Layer));
        PlanDrawGrip(i);
        if (ThreeDShown()) Refresh3DGrip(i);
        return 1;
    case 14:
        Cables(i).Flag = 0;
        SetPlanPen(ItemColour(Cables(i).ObjectColor, Cables(i).Layer));
        PlanDrawCable(i);
        if (ThreeDShown()) Refresh3DCable(i);
        return 1;
    case 17: return PutBackPolyPoint(i, kept);
    default: return 1;
    }
}

}  // namespace

int16_t PutBackDeletedItem() {
    if (DeletedItemIndex == 0) return 1;
    const int16_t kind = DeletedItemKind;
    const int32_t index = DeletedItemIndex;
    const DeletionRecord* kept = RememberedDeletion();
    // Taken back once only, even when drawing it fails.
    DeletedItemIndex = 0;
    return PutBack(kind, index, kept);
}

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
