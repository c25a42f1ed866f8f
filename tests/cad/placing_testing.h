#pragma once
// A small design for the placing, copying, moving and rotating tests: drawing 1 current, layers
// 1 to 5 shown, one conventional fixture type (1) and one moving one (2) with their own symbols,
// a lamp, two gels, and a recorder of the calls into the 3D view.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/placing/placementstate.h"
#include "cad_testing.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "render/redraw/nodes3dhook.h"

namespace placetest {

// Symbol 1: text slots k at (k, -k), slot 3 hidden. Symbol 2 (the alternate): slots at (10k, 0).
inline void SetUpFixtures() {
    SymbolLibrary.ReDimPreserve(2);
    SymbolLibrary(1).Name = "Leko";
    SymbolLibrary(2).Name = "LekoAlt";
    for (int k = 1; k <= 10; ++k) {
        SymbolLibrary(1).Texts(k).X = static_cast<float>(k);
        SymbolLibrary(1).Texts(k).Y = static_cast<float>(-k);
        SymbolLibrary(1).Texts(k).Flag = k == 3 ? -1 : 0;
        SymbolLibrary(2).Texts(k).X = static_cast<float>(10 * k);
    }
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Model = "S4 26";
    FixtureTypes(1).Type = "Ellipsoidal";
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(1).GraphIndex2 = 2;
    FixtureTypes(1).Lamp = "HPL575";
    FixtureTypes(1).NumLamps = 1;
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(2).Model = "Spot 700";
    FixtureTypes(2).Type = "Moving Fixture";
    FixtureTypes(2).GraphIndex1 = 1;
    FixtureTypes(2).Moveable = 2;
    Lamps(1).Code = "HPL575";
    Lamps(1).Wattage = 575;
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250;
    Gels(1).Green = 220;
    Gels(1).Blue = 180;
    Gels(2).Alias = "L201";
    Gels(2).Blue = 255;
    CurrentFixtureType = 1;
}

// The plot's own hit tests can pick on drawing 1: 100%, a selection distance of a foot, every
// layer shown.
inline void MakePickable() {
    CurrentDrawing = 1;
    if (DrawingSheets(1).ZoomScale == 0) DrawingSheets(1).ZoomScale = 1;
    if (FindWidth == 0) FindWidth = 1;
    for (int16_t l = 0; l <= Layers.UBound(); ++l) Layers(l).Display = -1;
}

inline void SetUp() {
    cadtest::SetUpPlot();
    SetUpFixtures();
    CurrentLayer = 1;
    MakePickable();
}

// A live lighting position of drawing 1.
inline int32_t AddPosition(int16_t type, float x, float y, int16_t orientation = 0,
                           int32_t group = 0, float length = 20) {
    LightingPosition p = cadtest::Item<LightingPosition>(1, 1, group);
    p.Type = type;
    p.X = x;
    p.Y = y;
    p.Orientation = orientation;
    p.Length = length;
    p.Name = "Pos" + std::to_string(LightingPositions.UBound() + 1);
    return cadtest::Add(LightingPositions, p);
}

// Every call into the 3D view while it lives.
class Recorded3D {
  public:
    Recorded3D() {
        previous_ = SetNode3DHook([this](const Node3DCall& c) {
            calls.push_back(std::string(c.routine) + " " + std::to_string(c.index));
        });
    }
    ~Recorded3D() { SetNode3DHook(previous_); }
    std::vector<std::string> calls;

  private:
    std::function<void(const Node3DCall&)> previous_;
};

}  // namespace placetest
