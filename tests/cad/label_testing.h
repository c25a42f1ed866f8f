#pragma once
// Labels as the plot measures them: the box of a text at a paper size, and grip and distro
// types drawn by a symbol whose label slot sets their labels' size.
#include <cstdint>
#include <string>

#include "model/library_equipment.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/worldunits.h"

namespace cadtest {

// The width and height of `text` on `plot` at `points` paper size.
inline void MeasureLabel(RecordingSurface& plot, const std::string& text, float points, float& w,
                         float& h) {
    float size = points;
    PointsToPictureFontSize(size, static_cast<int32_t>(plot.Height()),
                            static_cast<int32_t>(plot.ScaleHeight()));
    plot.SetFontSize(size);
    w = plot.TextWidth(text);
    h = plot.TextHeight(text);
}

// Library symbol 1, "Flag", with a 12-point label slot (text 10), drawn by grip type 1 "Flag"
// and distro type 1 "Rack".
inline void UseFlagGripAndRackDistroTypes() {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "Flag";
    SymbolLibrary(1).Texts(10).FontSize = 12;
    GripTypes.ReDim(0, 1);
    GripTypes(1).Name = "Flag", GripTypes(1).Graphic = "Flag";
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack", DistroTypes(1).Graphic = "Flag";
}

}  // namespace cadtest
