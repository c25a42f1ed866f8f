#pragma once
// Who the group tools (move, rotate, copy) act on: the live items of the group on the current
// drawing whose layer is known and not frozen, as the single-item tools do.
#include <cstdint>

#include "model/currentstate.h"
#include "model/plot_cables.h"
#include "model/plot_lines.h"
#include "model/sheets_layers.h"

template <class T>
bool OnOpenLayer(const T& item) {
    return Layers.InRange(item.Layer) && Layers(item.Layer).Freeze == 0;
}
inline bool OnOpenLayer(const LineItem& line) {
    const VbArray<Layer>& layers = line.Page == 0 ? SymbolLayers : Layers;
    return layers.InRange(line.Layer) && layers(line.Layer).Freeze == 0;
}

// A live item of the current drawing on a layer that is not frozen.
template <class T>
bool EditableHere(const T& item) {
    return item.Flag == 0 && item.Page == CurrentDrawing && OnOpenLayer(item);
}

template <class T>
bool GroupMember(const T& item, int32_t group) {
    return item.Group == group && EditableHere(item);
}

// A cable the group tools act on: one of its points in use (from point 1 up to the first unused
// one) belongs to the group.
inline bool CableHoldsGroup(const Cable& cable, int32_t group) {
    for (int k = 1; k <= kCableNodes; ++k) {
        const CableNode& node = cable.Nodes(k);
        if (!CableNodeInUse(node)) return false;
        if (int32_t{node.Group} == group) return true;
    }
    return false;
}
