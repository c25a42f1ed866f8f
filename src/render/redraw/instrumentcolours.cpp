/*
 * Chooses the colour of an instrument for the plan, the printout and the elevation views, and
 * draws instruments and distros as pictures. The plan colour is worked out in two stages: a base
 * colour from the view mode, then the group and hang colours that may replace it. The printed
 * colour reuses the plan colour with the selection switched off and handles one gel case itself.
 * The pictorial routines look for a picture file, fall back to a generic one, and size the box
 * from the symbol the picture stands in for.
 */
#include "render/redraw/instrumentcolours.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <string>

#include "model/fixtureclassifier.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/picturefiles.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "render/displaycolours.h"
#include "render/instruments.h"
#include "render/printtransform.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;

uint32_t LayerColourOf(int16_t layer) {
    return Layers(layer).Color;  // a layer outside the table is an error of the item
}

std::string InPictureFolder(const std::string& name) {
    return (std::filesystem::path(PictureDirectory) / name).string();
}

// The square box of a symbol's larger extent centred on (x, y).
void SymbolBox(int32_t symbol, float x, float y, float& x1, float& y1, float& x2, float& y2) {
    const SymbolDefinition& s = SymbolLibrary(symbol);
    float w = std::fabs(s.MinX) + std::fabs(s.MaxX);
    float h = std::fabs(s.MinY) + std::fabs(s.MaxY);
    w = h = std::max(w, h);
    x1 = x - w / 2;
    x2 = x + w / 2;
    y1 = y - h / 2;
    y2 = y1 + h;
}

}  // namespace

uint32_t InstrumentFirstGelValue(int32_t index) {
    const std::string& gel = Instruments(index).GelNumber(1);
    if (gel.empty() || gel == "0") return 0;
    // The table may not have been created yet, so this comes before UBound. The 0 returned here is
    // also the value of a black gel; callers cannot tell the two apart.
    if (!Gels.IsCreated()) return 0;
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        const GelColor& row = Gels(g);
        // Red goes into the lowest byte: red 255, green 128, blue 0 gives 0x0080FF. When an alias
        // occurs twice, the lower row wins.
        if (row.Alias == gel)
            return static_cast<uint32_t>(row.Red & 0xFF) |
                   (static_cast<uint32_t>(row.Green & 0xFF) << 8) |
                   (static_cast<uint32_t>(row.Blue & 0xFF) << 16);
    }
    return 0;
}

uint32_t InstrumentPlanColour(int32_t index, bool showSelection) {
    const Instrument& unit = Instruments(index);
    uint32_t colour;
    if (FocusMode == -1) {
        if (unit.FocusStatus == "Partly Focused")
            colour = kFocusPartlyColour;
        else if (unit.FocusStatus == "Focused")
            colour = kFocusedColour;
        else
            colour = kNotFocusedColour;
    } else if (ShowInstrumentsColored != 0) {
        colour = InstrumentFirstGelValue(index);
    } else if (VIEWCOLORBY == 1) {
        colour = unit.ObjectColor;
    } else {
        colour = LayerColourOf(unit.Layer);
    }
    // Done before the overrides below, so MoveColor and PreHungInstrumentColor are returned as
    // they are set, even if white.
    if (colour == kWhite) colour = 0;
    if (showSelection && unit.Group > 0 && FocusMode == 0) return MoveColor;
    // Reached in the focus view too, where a pre-hung unit loses its focus-status colour while the
    // hang view is on.
    if (HangMode == -1 && unit.HangStatus != 0) return PreHungInstrumentColor;
    return colour;
}

uint32_t PrintedInstrumentColour(int32_t index) {
    if (PrintInColor == 0) return 0;
    const Instrument& unit = Instruments(index);
    const std::string& gel = unit.GelNumber(1);
    // UBound is read only once the table is known to exist.
    const bool noGels = !Gels.IsCreated() || Gels.UBound() < 1;
    // In the gel view a design without gels keeps the layer's colour for a unit that names one.
    if (FocusMode != -1 && ShowInstrumentsColored != 0 && noGels && !gel.empty() && gel != "0") {
        // Without this branch the gel lookup would find no row and print the unit black. It
        // returns early, so it repeats the white and hang steps of InstrumentPlanColour.
        uint32_t colour = LayerColourOf(unit.Layer);
        if (colour == kWhite) colour = 0;
        if (HangMode == -1 && unit.HangStatus != 0) return PreHungInstrumentColor;
        return colour;
    }
    return InstrumentPlanColour(index, false);
}

uint32_t InstrumentElevationColour(int32_t index) {
    const Instrument& unit = Instruments(index);
    if (ShowInstrumentsColored != 0) return InstrumentFirstGelValue(index);
    if (VIEWCOLORBY == 1) return unit.ObjectColor;
    return LayerColourOf(unit.Layer);
}

void DrawPictorialInstrument(Surface& plan, int32_t index) {
    const Instrument& unit = Instruments(index);
    const FixtureType& type = FixtureTypes(unit.Type.ToLong());
    std::string path = InPictureFolder(type.PicFile);
    // FindPictureFile works on path itself, so after a miss the path is built again from the
    // generic name.
    if (!FindPictureFile(path)) {
        std::string kind, pictureName;
        NormalizeFixtureType(type.Type, kind, pictureName);
        path = InPictureFolder(pictureName);
        FindPictureFile(path);  // leaves "" when missing
    }
    const int32_t symbol = unit.UseGraphic == 0 ? type.GraphIndex1 : type.GraphIndex2;
    float x1, y1, x2, y2;
    SymbolBox(symbol, unit.X, unit.Y, x1, y1, x2, y2);
    DrawPictureSymbol(plan, path, x1, y1, x2, y2, LayerColourOf(unit.Layer));
    // Drawn after the picture so that the labels lie on top of it.
    DrawInstrumentLabels(plan, symbol, index, unit.X, unit.Y, 0);
}

void DrawPictorialDistro(Surface& plan, int32_t index) {
    const Distro& distro = Distros(index);
    // A negative symbol index becomes 0, so the lookups below use entry 0 of the library.
    const int32_t symbol = std::max(0, DistroSymbolIndex(index));
    std::string path = InPictureFolder(SymbolLibrary(symbol).Name);
    if (!FindPictureFile(path)) {
        path = InPictureFolder("electbox");
        FindPictureFile(path);
    }
    float x1, y1, x2, y2;
    SymbolBox(symbol, distro.X, distro.Y, x1, y1, x2, y2);
    DrawPictureSymbol(plan, path, x1, y1, x2, y2, LayerColourOf(distro.Layer));
}
