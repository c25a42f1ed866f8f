#include "cad/engine/edithistory.h"

#include <array>
#include <cstddef>

namespace {

constexpr int16_t kLastKind = 16;
std::array<int32_t, kLastKind + 1> drawn{};

bool Offered(int16_t kind) {
    return kind == 1 || kind == 2 || kind == 3 || kind == 5 || kind == 6 || kind == 7 || kind == 16;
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

void ResetEditHistory() {
    ForgetDrawnItems();
}
