#pragma once
// A unit of an 18 in long fixture type at (100, 300), trimmed at 10 ft and focused on its own
// place, with a lighting position to hang it on, and a recording picture: the fixture of the
// tests of the section and front beams and of the focus drag's preview.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

class HungUnitTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        MeasureSystem = 1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).YLENI = 18;
        LightingPositions.ReDim(0, 1);
        Instruments.ReDim(0, 1);
        Instrument& u = Unit();
        u.Type = FixtureTypes.UBound();
        u.X = 100, u.Y = 300;
        u.FocusX = 100, u.FocusY = 300;
        u.Trim = 10;
        u.BeamFocus = 30;
    }
    static Instrument& Unit() { return Instruments(1); }
    // Hangs the unit on position 1 of the given kind at trim 20 ft.
    static LightingPosition& HangOn(int16_t kind) {
        LightingPosition& p = LightingPositions(1);
        p.Type = kind;
        p.X = 100, p.Y = 300;
        p.TrimL = 20;
        Unit().HolderNumber = 1;
        return p;
    }
    std::vector<SurfaceRecord> Lines(const RecordingSurface& s) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : s.Records())
            if (r.op == SurfaceOp::Line) out.push_back(r);
        return out;
    }
    RecordingSurface pic;
};
