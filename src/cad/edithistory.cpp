/*
 * Keeps two memories in file-level state: the last item drawn of each offered kind, and the last
 * deletion with what went with it. PushEditStack fills the first and LastDrawnItem reads it.
 * RememberDeletion must run before the item is taken out, because it collects just what is still
 * in use.
 */
#include "cad/edithistory.h"

#include <array>
#include <string>

#include "model/lookup_symbols.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"

int16_t DeletedItemKind = 0;
int32_t DeletedItemIndex = 0;

namespace {

constexpr int16_t kLastKind = 16;
// Indexed directly by kind, so Offered must pass first; it keeps the index within 0 to 16.
std::array<int32_t, kLastKind + 1> drawn{};
DeletionRecord deletion;

bool Offered(int16_t kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7 ||
           kind == 16;
}

// The plot points of the line that are in use.
std::vector<int32_t> PointsInUse(const std::string& lineId) {
    std::vector<int32_t> points;
    if (lineId == "0" || !PolylinePoints.IsCreated()) return points;
    for (int32_t p = 1; p <= PolylinePoints.UBound(); ++p)
        if (PolylinePoints(p).lineID == lineId && PlotPolyPointInUse(PolylinePoints(p)))
            points.push_back(p);
    return points;
}

}  // namespace

void PushEditStack(int16_t editTool, int16_t, int16_t kind, int32_t item) {
    if (editTool != 0 || !Offered(kind) || item < 1) return;
    drawn[static_cast<size_t>(kind)] = item;
}

int32_t LastDrawnItem(int16_t kind) {
    return Offered(kind) ? drawn[static_cast<size_t>(kind)] : 0;
}

void ForgetDrawnItems() {
    drawn.fill(0);
}

void RememberDeletion(int16_t kind, int32_t index) {
    DeletedItemKind = kind;
    DeletedItemIndex = index;
    // A fresh record drops the With list of the previous deletion.
    deletion = DeletionRecord{kind, index, {}, 0, false};
    if (kind == 2 && Instruments.IsCreated()) {
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            if (Instruments(i).HolderNumber == index && Instruments(i).Flag == 0)
                deletion.With.push_back(i);
    }
    if (kind == 4 && LineItems.InRange(index)) deletion.With = PointsInUse(LineItems(index).lineID);
    if (kind == 17 && PolylinePoints.InRange(index)) {
        const std::string id = PolylinePoints(index).lineID;
        // The list includes the deleted point itself if it is in use, as this runs before the
        // deletion.
        deletion.With = PointsInUse(id);
        deletion.Line = LineIndexById(id);
        deletion.LineWasLive = LineItems.InRange(deletion.Line) && LineItems(deletion.Line).Flag == 0;
    }
}

const DeletionRecord* RememberedDeletion() {
    // The pair is public and may be changed elsewhere; a record that no longer matches it is
    // withheld. The pointer returned refers to the one shared record, which the next
    // RememberDeletion overwrites.
    if (deletion.Kind != DeletedItemKind || deletion.Index != DeletedItemIndex) return nullptr;
    if (deletion.Kind == 0) return nullptr;
    return &deletion;
}

void ResetEditHistory() {
    ForgetDrawnItems();
    DeletedItemKind = 0;
    DeletedItemIndex = 0;
    deletion = DeletionRecord{};
}
