#pragma once
// The large design made ready for a redraw of drawing 1: an instrument symbol of eight
// primitives with three labels for every fixture type, the sheet, shown layers and a plan
// picture showing the 100% view.
#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"

namespace largedesign {

inline void AddInstrumentSymbol() {
    SymbolLibrary.ReDim(0, 2);
    SymbolDefinition& s = SymbolLibrary(1);
    s.Name = "Leko";
    s.MinX = -4;
    s.MaxX = 4;
    s.MinY = -9;
    s.MaxY = 3;
    auto line = [&](int k, int16_t type, float x1, float y1, float x2, float y2) {
        SymbolPrimitive& p = s.Lines(k);
        p.Flag = -1;
        p.Type = type;
        p.Thickness = 1;
        p.FillPat = 1;
        p.StartX = x1;
        p.StartY = y1;
        p.EndX = x2;
        p.EndY = y2;
    };
    line(1, kSymbolRectangle, -3, -6, 3, 3);
    line(2, kSymbolLine, -4, -6, 4, -6);
    line(3, kSymbolLine, -4, -9, 4, -9);
    line(4, kSymbolLine, -4, -6, -4, -9);
    line(5, kSymbolLine, 4, -6, 4, -9);
    line(6, kSymbolLine, -2, 3, 2, 3);
    line(7, kSymbolLine, 0, 3, 0, 5);
    line(8, kSymbolLine, -1, -7.5f, 1, -7.5f);
    for (int t = 1; t <= 3; ++t) {
        SymbolTextSlot& slot = s.Texts(t);
        slot.Flag = 0;
        slot.X = 0;
        slot.Y = -10.0f - 4 * t;
        slot.FontStyle = "DejaVu Sans";
        slot.FontSize = 6;
    }
    SymbolLibrary(2) = s;
    SymbolLibrary(2).Name = "Piano";
    FixtureTypes.ReDim(0, 40);
    for (int32_t f = 1; f <= 40; ++f) {
        FixtureTypes(f).GraphIndex1 = 1;
        FixtureTypes(f).Graphic = "Leko";
    }
}

inline void PrepareRedraw() {
    GenerateLargeDesign();
    AddInstrumentSymbol();
    UnitsPerFoot = 12;
    CurrentDrawing = 1;
    for (int16_t l = 0; l <= Layers.UBound(); ++l) Layers(l).Display = -1;
    DrawingSheet& sheet = DrawingSheets(1);
    // a 36 x 24 sheet at 1/20 inch a foot: 720 x 480 feet, the whole design in the 100% view
    sheet.PageSize = kCustomPageSize;
    PageSizes(kCustomPageSize).Width = 36;
    PageSizes(kCustomPageSize).Height = 24;
    sheet.PageScale = 0.05f;
    sheet.PageCenterX = 130;
    sheet.PageCenterY = 2400;
    sheet.ZoomLevel = 5;
    sheet.GridSpacing = 48;
    sheet.TBVisible = -1;
}

}  // namespace largedesign
