/*
 * Remembers the newest drawn item of each offered kind in the editing engine's DrawnItems array,
 * where a later push overwrites an earlier one.
 */
#include "cad/engine/edithistory.h"

#include <array>
#include <cstddef>

#include "cad/engine/enginestate.h"

namespace {

bool Offered(int16_t kind) {
    // This check also guards the array index: 16, the highest kind, is the last slot of
    // DrawnItems.
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 16;
}

}  // namespace

void PushEditStack(int16_t editTool, int16_t, int16_t kind, int32_t item) {
    if (editTool != 0 || !Offered(kind) || item < 1) return;
    EditingEngine().DrawnItems[static_cast<size_t>(kind)] = item;
}

int32_t LastDrawnItem(int16_t kind) {
    return Offered(kind) ? EditingEngine().DrawnItems[static_cast<size_t>(kind)] : 0;
}

void ForgetDrawnItems() {
    EditingEngine().DrawnItems.fill(0);
}
