#pragma once
// A small plot for the editing-engine tests: drawing 1 current, user layers
// 1 to 5 shown and named "L1".."L5", empty item tables.
#include <cstdint>
#include <string>

#include "base/vbarray.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "shell/programstate.h"

namespace cadtest {

inline void SetUpPlot() {
    ResetProgramState();
    CurrentDrawing = 1;
    for (int n = 1; n <= 5; ++n) {
        Layers(n).Name = "L" + std::to_string(n);
        Layers(n).Display = -1;
        Layers(n).Freeze = 0;
    }
}

// Adds the record at the end of the table and returns its index.
template <class T>
int32_t Add(VbArray<T>& table, const T& record) {
    const int32_t i = table.Grow();
    table(i) = record;
    return i;
}

// A live record of drawing `page` on `layer` in `group`.
template <class T>
T Item(int16_t page = 1, int16_t layer = 1, int32_t group = 0) {
    T rec{};
    rec.Page = page;
    rec.Layer = layer;
    rec.Group = group;
    return rec;
}

}  // namespace cadtest
