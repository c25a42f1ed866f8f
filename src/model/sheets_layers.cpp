/*
 * Holds the running design's layers, builds their start, default and old-file contents, and
 * declares the keys that read and store them. The state is one LayersState, and the global names
 * are references into its members, so code using either sees the same values. ResetLayers leaves
 * the user layers blank, for NameDefaultUserLayers or the file keys to fill. NameSystemLayer
 * belongs after a reset, which puts the literal "System" back.
 */
#include "model/sheets_layers.h"

#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"

namespace area_state {
LayersState layers;
}

VbArray<Layer>& Layers = area_state::layers.Layers;
VbArray<Layer>& SymbolLayers = area_state::layers.SymbolLayers;
int16_t& DefaultLayerLegend = area_state::layers.DefaultLayerLegend;
int16_t& DefaultLayerInst = area_state::layers.DefaultLayerInst;
int16_t& DefaultLayerPipe = area_state::layers.DefaultLayerPipe;
int16_t& DefaultLayerDistro = area_state::layers.DefaultLayerDistro;
int16_t& DefaultLayerGrip = area_state::layers.DefaultLayerGrip;

namespace {

using L = Layer;

// These fallbacks match MakeDefaultLayer: a change to one needs the same change in the other, or a
// layer missing from a file would depend on which path made it.
const FieldKey<L> kLayerKeyTable[] = {
    Key<L>("UserLayer#Display", Int16<&L::Display>()).WhenMissing([](L& l, int, const KeyPass&) {
        l.Display = -1;
    }),
    Key<L>("UserLayer#Name", Text<&L::Name>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing(
            [](L& l, int, const KeyPass& pass) { l.Name = DefaultLayerName(pass.number); }),
    Key<L>("UserLayer#Color", Int32<&L::Color>()).WhenMissing([](L& l, int, const KeyPass&) {
        l.Color = 0;
    }),
    Key<L>("UserLayer#Freeze", Int16<&L::Freeze>())
        .ReadIf([](double v) { return v >= 6.2; })
        .WhenMissing([](L& l, int, const KeyPass&) { l.Freeze = 0; }),
};

using G = DefaultLayerSettings;

// The bound is strict, so a file at exactly 8.004 does not have its default-layer keys read; the
// Freeze limit of 6.2 is inclusive.
bool ReadsDefaultLayers(double v) {
    return v > 8.004;
}

// Each key is bound to the address behind a global reference, so the values live in
// area_state::layers and the DefaultLayerSettings record stays empty.
const FieldKey<G> kDefaultKeys[] = {
    Key<G>("DefaultLayerLegend", GlobalInt16<G, &DefaultLayerLegend>()).ReadIf(&ReadsDefaultLayers),
    Key<G>("DefaultLayerInst", GlobalInt16<G, &DefaultLayerInst>()).ReadIf(&ReadsDefaultLayers),
    Key<G>("DefaultLayerPipe", GlobalInt16<G, &DefaultLayerPipe>()).ReadIf(&ReadsDefaultLayers),
    Key<G>("DefaultLayerDistro", GlobalInt16<G, &DefaultLayerDistro>()).ReadIf(&ReadsDefaultLayers),
    Key<G>("DefaultLayerGrip", GlobalInt16<G, &DefaultLayerGrip>()).ReadIf(&ReadsDefaultLayers),
};

}  // namespace

const std::span<const FieldKey<Layer>> kLayerKeys(kLayerKeyTable);
const std::span<const FieldKey<DefaultLayerSettings>> kDefaultLayerKeys(kDefaultKeys);

std::string DefaultLayerName(int32_t layer) {
    return GetResourceText(3125) + " " + std::to_string(layer);
}

Layer MakeDefaultLayer(int32_t layer) {
    Layer l;
    l.Name = DefaultLayerName(layer);
    l.Display = -1;
    return l;
}

namespace {

void SetUpSystemLayer(Layer& system) {
    system = Layer{};
    system.Name = "System";
    system.Display = -1;
}

VbArray<Layer> SymbolComponentLayers() {
    struct Component {
        const char* name;
        uint32_t color;
    };
    // The position in this list is the layer number. A list shorter than kSymbolLayerCount still
    // compiles, but its last names would be null and could not be assigned to Name.
    constexpr Component kComponents[kSymbolLayerCount] = {
        {"Default", 0x000000},   {"Base", 0xFF0000},      {"Yoke", 0x00FF00},
        {"Head", 0x0000FF},      {"Base Accy", 0xFFFF00}, {"Yoke Accy", 0x00FF00},
        {"Head Accy", 0xFF00FF}, {"Other", 0x00FFFF},
    };
    VbArray<Layer> layers(0, kSymbolLayerCount - 1);
    for (int i = 0; i < kSymbolLayerCount; ++i) {
        layers(i).Name = kComponents[i].name;
        layers(i).Color = kComponents[i].color;
        layers(i).Display = -1;
    }
    return layers;
}

}  // namespace

void InitSystemLayers() {
    SetUpSystemLayer(Layers(0));
    SymbolLayers = SymbolComponentLayers();
}

VbArray<Layer> StartLayers() {
    VbArray<Layer> layers(0, kUserLayerCount);
    SetUpSystemLayer(layers(0));
    return layers;
}

VbArray<Layer> StartSymbolLayers() {
    return SymbolComponentLayers();
}

void SetUpDefaultLayersOfOldFile() {
    const DisplayPreferencesRecord& d = DisplayPreferences(1);
    auto setUp = [](int16_t layer, int32_t textId, int16_t display, uint32_t color) {
        if (layer < 1 || layer > kUserLayerCount) return;  // never the system layer
        Layer& l = Layers(layer);
        l.Name = GetResourceText(textId);
        l.Display = display;
        l.Color = color;
        l.Freeze = 0;
    };
    // The layer numbers and display switches must be set before this runs. If two kinds share a
    // number, the later call wins: with pipe and grip both on 3, layer 3 ends up as the grip
    // layer, shown, with colour 0.
    setUp(DefaultLayerLegend, 2255, -1, SheetOutlineColor);
    setUp(DefaultLayerInst, 3093, d.ShowInstruments, InstrumentColor);
    setUp(DefaultLayerPipe, 3098, d.ShowPipes, PipeColor);
    setUp(DefaultLayerDistro, 3096, d.ShowCircuits, CircuitColor);
    setUp(DefaultLayerGrip, 3095, -1, 0);
}

void NameDefaultUserLayers() {
    const std::string word = GetResourceText(2238);
    for (int i = 1; i <= kUserLayerCount; ++i) {
        Layer& l = Layers(i);
        l.Name = word + " " + std::to_string(i);
        l.Color = 0xFF00FF;
        l.Display = -1;
    }
}

void NameSystemLayer() {
    Layers(0).Name = GetResourceText(2248);
}

void ResetLayers() {
    // Assigning into the existing object keeps the global references bound. The user layers come
    // back with Display 0, hidden.
    LayerValues() = LayersState{};
}
