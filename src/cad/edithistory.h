#pragma once
// What the right button can take back. There is no general undo: the placing and copying
// routines report every new item to PushEditStack, which keeps, per kind, only the item the
// running draw tool made last (the "Undo Draw" offer), and the Delete tool keeps the item it
// took out last with what went with it (the put-back). Nothing here changes a table.
#include <cstdint>
#include <vector>

// Kinds of reported items, in the picked-kind numbering: 1 instrument, 2 lighting position,
// 3 distro, 5 text item, 6 placed symbol, 7 ruler, 16 cable.
// A new item is complete in its table. While a draw tool runs (editTool 0) it becomes the item
// that tool made last of its kind; items made by the edit tools (copies) and kinds outside the
// list are passed over.
void PushEditStack(int16_t editTool, int16_t drawTool, int16_t kind, int32_t item);
// The item of `kind` that the running draw tool made last; 0 when it made none.
int32_t LastDrawnItem(int16_t kind);
// A new run of a tool, or another design: nothing is offered any more.
void ForgetDrawnItems();

// The item the Delete tool took out last (picked-kind numbering: 1, 2, 3, 4, 5, 6, 7, 9, 14, or
// 17 a polyline point) and its index; index 0 once it is put back or when nothing was hit.
extern int16_t DeletedItemKind;
extern int32_t DeletedItemIndex;
// The Delete tool calls this just before it takes the item out: it sets the pair and keeps what
// the deletion will take out with it that is in use now: the live instruments hung on a lighting
// position, the in-use points of a line item, or of the line a polyline point belongs to (a line
// left with one point goes with it). The put-back restores exactly those, not items deleted
// earlier.
void RememberDeletion(int16_t kind, int32_t index);
struct DeletionRecord {
    int16_t Kind = 0;
    int32_t Index = 0;
    std::vector<int32_t> With;  // Instruments (kind 2) or PolylinePoints (kinds 4 and 17)
    int32_t Line = 0;           // kind 17: the point's line item, and whether it was live
    bool LineWasLive = false;
};
// What RememberDeletion kept for the present pair; null when the pair was set without it.
const DeletionRecord* RememberedDeletion();

// Start-up values of everything above.
void ResetEditHistory();
