#pragma once
// The fixture type a placed unit names. Inline, as the redraw loops ask it for every unit.
#include <cstdint>

#include "base/resumenext.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"

// The row of FixtureTypes that the unit's Type names; nullptr when it names none (a Type that is
// no number, or a number outside the table).
inline const FixtureType* UnitFixtureType(const Instrument& unit) {
    const FixtureType* type = nullptr;
    ResumeNextStep([&] {
        const int32_t t = unit.Type.ToLong();
        if (FixtureTypes.IsCreated() && t >= 0 && t <= FixtureTypes.UBound())
            type = &FixtureTypes(t);
    });
    return type;
}
