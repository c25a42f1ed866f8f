#pragma once
// The design of the recording tests: two fixture types, 1 a conventional lamp of one circuit,
// 2 a moving head of 16 channels (pan at its start address, tilt two after it, intensity five
// after it) over 540 by 270 degrees, and units of them patched over universes.
#include <cstdint>
#include <string>
#include <vector>

#include "model/library_fixtures.h"
#include "model/plot_tables.h"

namespace cuetest {

inline void LampAndHeadTypes() {
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Model = "Lamp";
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(2).Model = "Head";
    FixtureTypes(2).Moveable = 2;
    FixtureTypes(2).NumDMXCh = 16;
    FixtureTypes(2).ChPan(0) = 0;
    FixtureTypes(2).ChTilt(0) = 2;
    FixtureTypes(2).ChDimmer = 5;
    FixtureTypes(2).PAN = 540;
    FixtureTypes(2).TILT = 270;
}

// One unit: a head (else a lamp) patched to `universe` at `address` (the head's start address,
// the lamp's dimmer and channel).
struct PatchedUnit {
    bool head;
    const char* universe;
    int16_t address;
};

// Unit i of fixture type `type`, numbered i, on drawing 1, i times 100 plan units across, at
// 20 ft.
inline Instrument& PlaceUnit(int32_t i, int16_t type) {
    Instrument& unit = Instruments(i);
    unit.Number = std::to_string(i);
    unit.Page = 1;
    unit.Layer = 1;
    unit.X = 100.0f * static_cast<float>(i);
    unit.Y = 200;
    unit.Trim = 20;
    unit.Type = VariantValue(type);
    return unit;
}

// The units, numbered 1 on, on drawing 1, 100 plan units apart at 20 ft; each head is aimed
// off its own place, so that its pan and tilt are not at the start of their ranges.
inline void PlaceUnits(const std::vector<PatchedUnit>& units) {
    Instruments.ReDim(0, static_cast<int32_t>(units.size()));
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const PatchedUnit& u = units[static_cast<size_t>(i - 1)];
        Instrument& unit = PlaceUnit(i, u.head ? 2 : 1);
        unit.DMXUniverse(1) = u.universe;
        if (u.head) {
            unit.Automated = 2;
            unit.DMXAssign = u.address;
            unit.FocusX = unit.X + 150;
            unit.FocusY = unit.Y - 90;
        } else {
            unit.DimmerNumber(1) = u.address;
            unit.ChannelNumber(1) = std::to_string(u.address);
        }
    }
}

}  // namespace cuetest
