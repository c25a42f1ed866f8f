#pragma once
// Layers: layer 0 is the system layer, 1 to 250 the user layers that items
// carry; the eight component layers of a graphic symbol take their place
// while a symbol is edited. Also the layers that new items of each kind get.
#include <cstdint>
#include <span>
#include <string>

#include "base/vbarray.h"
#include "model/fieldkeys.h"

constexpr int kUserLayerCount = 250;
constexpr int kSymbolLayerCount = 8;

struct Layer {
    std::string Name;
    uint32_t Color = 0;   // used when items are coloured by layer
    int16_t Display = 0;  // -1 shown, 0 hidden
    std::string DxfName;  // not stored: the name as a DXF export writes it
    int16_t Freeze = 0;   // non-zero: items on it cannot be picked or edited

    bool operator==(const Layer&) const = default;
};

extern VbArray<Layer>& Layers;        // 0 to 250
extern VbArray<Layer>& SymbolLayers;  // 0 to 7, not stored in any file

// Layers new items get (design preferences).
extern int16_t& DefaultLayerLegend;
extern int16_t& DefaultLayerInst;
extern int16_t& DefaultLayerPipe;
extern int16_t& DefaultLayerDistro;
extern int16_t& DefaultLayerGrip;

// Layers 0 to 250 with the system layer (0) as start-up builds it, the user layers empty.
VbArray<Layer> StartLayers();
// The eight symbol component layers, 0 to 7.
VbArray<Layer> StartSymbolLayers();

// The values above, each with its start value; the names above refer into the running one.
// The layers of new items start where the layer reset and start-up put them.
struct LayersState {
    VbArray<Layer> Layers = StartLayers();
    VbArray<Layer> SymbolLayers = StartSymbolLayers();
    int16_t DefaultLayerLegend = 1;
    int16_t DefaultLayerInst = 6;
    int16_t DefaultLayerPipe = 2;
    int16_t DefaultLayerDistro = 4;
    int16_t DefaultLayerGrip = 3;

    bool operator==(const LayersState&) const = default;
};
namespace area_state {
extern LayersState layers;
}
inline LayersState& LayerValues() {
    return area_state::layers;
}

// Built-in layer and drawing names are resource texts in the user's
// language: 3125 "Layer", 2248 "System Layer", 2238 "User Layer", 2158
// "Drawing", 2255 "Legend", 3093 "Lighting Instruments", 3098 "Rigging",
// 3096 "Distribution", 3095 "Grip".

// "Layer " and the number, the name of a layer a file does not name.
std::string DefaultLayerName(int32_t layer);
// A user layer as files without it give it: default name, colour 0, shown,
// not frozen.
Layer MakeDefaultLayer(int32_t layer);
// Layer 0 and the eight symbol component layers as start-up builds them.
void InitSystemLayers();
// The five layers of new items as a file from before default layers sets
// them up: legend, instruments, rigging, distribution and grip, named from
// the resource texts, in the design's colours and display switches.
void SetUpDefaultLayersOfOldFile();
// A fresh design without a template: layers 1 to 250 named "User Layer"
// and their number, magenta, shown.
void NameDefaultUserLayers();
// Layer 0 takes its name in the user's language ("System Layer").
void NameSystemLayer();

// Keys of one user layer in the PREFERENCES section; the pass's number is
// the layer. "Freeze" exists from version 6.2.
extern const std::span<const FieldKey<Layer>> kLayerKeys;
// The group the default-layer keys are declared over.
struct DefaultLayerSettings {};
// Keys of the default layers, read from files after version 8.004.
extern const std::span<const FieldKey<DefaultLayerSettings>> kDefaultLayerKeys;

// Start-up state: every layer blank but layer 0 "System", the symbol
// component layers and the default layers of new items.
void ResetLayers();
