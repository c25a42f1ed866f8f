#include "cad/engine/bulk_delete.h"

#include <string>
#include <unordered_set>

#include "model/currentstate.h"
#include "model/editingstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"

namespace {

// Marks deleted every record from 1 up that `doomed` picks.
template <class T, class Doomed>
void MarkDeleted(VbArray<T>& table, int32_t upper, Doomed&& doomed) {
    if (!table.IsCreated()) return;
    if (upper > table.UBound()) upper = table.UBound();
    for (int32_t i = 1; i <= upper; ++i) {
        T& rec = table(i);
        if (doomed(rec)) rec.Flag = -1;
    }
}

template <class T, class Doomed>
void MarkDeleted(VbArray<T>& table, Doomed&& doomed) {
    if (table.IsCreated()) MarkDeleted(table, table.UBound(), doomed);
}

// Unhangs the live instruments whose lighting position is deleted, and
// frees the vertices of deleted lines that no live line shares.
void DropDanglingReferences() {
    if (Instruments.IsCreated() && LightingPositions.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            Instrument& unit = Instruments(i);
            if (unit.Flag != 0 || unit.HolderNumber < 1) continue;
            if (!LightingPositions.InRange(unit.HolderNumber) ||
                LightingPositions(unit.HolderNumber).Flag == 0)
                continue;
            unit.HolderNumber = 0;
            unit.Position.clear();
        }
    }
    if (!LineItems.IsCreated() || !PolylinePoints.IsCreated()) return;
    std::unordered_set<std::string> liveIds;
    std::unordered_set<std::string> deletedIds;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& line = LineItems(i);
        (line.Flag == 0 ? liveIds : deletedIds).insert(line.lineID);
    }
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i) {
        PolylinePoint& p = PolylinePoints(i);
        if (deletedIds.count(p.lineID) != 0 && liveIds.count(p.lineID) == 0) p.Flag = 0;
    }
}

// Deletes in every plot table, in the order of the header, what `doomed` picks.
template <class Doomed>
void DeleteWhere(Doomed&& doomed) {
    MarkDeleted(Rulers, doomed);
    MarkDeleted(LightingPositions, doomed);
    MarkDeleted(Instruments, doomed);
    MarkDeleted(Circuits, CircuitCount, doomed);
    MarkDeleted(Distros, doomed);
    MarkDeleted(LineItems, doomed);
    MarkDeleted(TextItems, doomed);
    MarkDeleted(SymbolPlacements, doomed);
    MarkDeleted(Cables, doomed);
    MarkDeleted(GripItems, doomed);
    DropDanglingReferences();
}

void RedrawEveryShownView() {
    RedrawPlot(DisplayViewChecked(0), DisplayViewChecked(1), DisplayViewChecked(2),
               DisplayViewChecked(3));
}

template <class T>
bool IsSymbolTemplate(const T&) {
    return false;
}
bool IsSymbolTemplate(const SymbolPlacement& s) {
    return s.Page == 0 && s.Purpose == kSymbolTemplatePurpose;
}

// The layer table of an item: the lines of the symbol workspace lie on the
// symbol's component layers, everything else on the plot layers.
template <class T>
const VbArray<Layer>& LayerTableOf(const T&) {
    return Layers;
}
const VbArray<Layer>& LayerTableOf(const LineItem& line) {
    return line.Page == 0 ? SymbolLayers : Layers;
}

// Whether the item's layer lets it be changed: known and not frozen.
template <class T>
bool OnUnfrozenLayer(const T& rec) {
    const VbArray<Layer>& layers = LayerTableOf(rec);
    return layers.InRange(rec.Layer) && layers(rec.Layer).Freeze == 0;
}

}  // namespace

void DeleteCurrentDrawingItems() {
    if (DesignEditRefused()) return;
    const int16_t page = CurrentDrawing;
    DeleteWhere([&](const auto& rec) { return rec.Page == page; });
    RedrawEveryShownView();
}

void DeleteCurrentLayerItems() {
    if (DesignEditRefused()) return;
    const int16_t page = CurrentDrawing;
    const int16_t layer = CurrentLayer;
    DeleteWhere([&](const auto& rec) { return rec.Page == page && rec.Layer == layer; });
    RedrawEveryShownView();
}

void DeleteSelectedGroup(int32_t group) {
    if (DesignEditRefused()) return;
    if (MsgBox(GetResourceText(4400), vbYesNo) != vbYes) {
        RedrawGroup(group, 0);
        return;
    }
    const int16_t page = CurrentDrawing;
    DeleteWhere([&](const auto& rec) {
        if (rec.Page != page || rec.Group != group || IsSymbolTemplate(rec)) return false;
        return OnUnfrozenLayer(rec);
    });
    if (CurrentDrawing != 0)
        RedrawEveryShownView();
    else
        RedrawSymbolEditor(-1, 0, 0, 0);
}
