// Instruments in the cross-section and front views: where each kind of rigging puts a unit, the
// turn of its symbol toward its focus point, the accessory parts it carries, and its beam.
#include "render/elevation/instrumentelevation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/surface/recordingsurface.h"
#include "render/elevation/instrumentbeam.h"
#include "render/symbol_primitives.h"
#include "shell/programstate.h"

namespace {

class InstrumentElevationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Graphic = " Leko ";
        LightingPositions.ReDim(0, 1);
        Instruments.ReDim(0, 1);
        Instrument& u = Unit();
        u.Type = 1;
        u.X = 100, u.Y = 300;
        u.FocusX = 100, u.FocusY = 300;
        u.Trim = 10;
        // A symbol: a body line down the symbol's own -y (its lens) and a top hat (class 3, "I").
        SymbolLibrary.ReDim(0, 1);
        SymbolDefinition& s = SymbolLibrary(1);
        s.Name = "Leko";
        Slot(1, kSymbolLine, 0, 0, 0, 0, -10);
        Slot(2, kSymbolLine, 3, -2, -10, 2, -10);
        Slot(3, kSymbolCircle, 0, 0, 0, 0, 0).Radius = 3;
    }
    static SymbolPrimitive& Slot(int k, int16_t type, int16_t attr, float x1, float y1, float x2,
                                 float y2) {
        SymbolPrimitive& p = symtest::DrawnPrimitive(SymbolLibrary(1), k, type, x1, y1, x2, y2);
        p.Attr = attr;
        return p;
    }
    static Instrument& Unit() { return Instruments(1); }
    std::vector<SurfaceRecord> Of(SurfaceOp op) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : pic.Records())
            if (r.op == op) out.push_back(r);
        return out;
    }
    RecordingSurface pic;
};

TEST_F(InstrumentElevationTest, EachKindOfRiggingPutsTheUnitAtItsHeight) {
    struct Case {
        const char* what;
        int16_t kind;  // 0 on no position
        float yoke;    // YLENI, inches (YLENM its millimetres)
        int16_t measure, overhang;
        float depth;   // truss depth, inches
        float v;       // expected height, world units
        float uCross;  // expected plan y the cross section shows
    };
    const Case cases[] = {
        {"free unit at its own trim, yoke not counted", 0, 18, 1, 0, 0, 120, 300},
        {"pipe at 20 ft, no yoke: a foot below", 1, 0, 1, 0, 0, 228, 300},
        {"pipe, turned over", 1, 0, 1, -1, 0, 252, 300},
        {"pipe, 12 in yoke read in millimetres", 1, 12, 2, 0, 0, 228, 300},
        {"pre-rigged pipe", 5, 18, 1, 0, 0, 222, 300},
        {"truss 12 in deep, 12 in yoke", 2, 12, 1, 0, 12, 216, 300},
        {"truss, turned over: below the trim", 2, 12, 1, -1, 12, 228, 300},
        {"pre-rigged truss", 6, 12, 1, 0, 12, 216, 300},
        {"ladder: own trim, the ladder's point", 3, 6, 1, 0, 0, 114, 500},
        {"boom: own trim, the boom's symbol point", 4, 6, 1, 0, 0, 114, 700},
    };
    for (const Case& c : cases) {
        FixtureTypes(1).YLENI = c.measure == 1 ? c.yoke : 0;
        FixtureTypes(1).YLENM = c.yoke * 25.4f;
        MeasureSystem = c.measure;
        Unit().HolderNumber = c.kind == 0 ? 0 : 1;
        Unit().Overhang = c.overhang;
        LightingPosition& p = LightingPositions(1);
        p.Type = c.kind;
        p.TrimL = 20, p.TrimR = 16;  // the second trim plays no part
        p.Height = c.depth;
        p.X = 100, p.Y = 500;
        p.SymbolX = 100, p.SymbolY = 700;
        float u = 0, v = 0;
        ASSERT_TRUE(InstrumentElevationPlace(1, -1, u, v)) << c.what;
        EXPECT_FLOAT_EQ(v, c.v) << c.what;
        EXPECT_FLOAT_EQ(u, c.uCross) << c.what;
        // The beam comes from the same height: one rule for both.
        EXPECT_NEAR(BeamSourceHeight(1), c.v, 1e-4) << c.what;
    }
}

TEST_F(InstrumentElevationTest, TheSymbolTurnsTowardTheFocusPoint) {
    struct Case {
        float dh, dv;  // focus point less the unit, along the view and in height
        int16_t turn;
    };
    const Case cases[] = {
        {1, -100, 1},  {100, -0.00001f, 90}, {-50, -50, -45},
        {50, 50, 135}, {-50, 50, -135},      {0, -100, 0},  // straight below: no turn
    };
    for (const Case& c : cases) {
        // Cross section: the view runs along plan y.
        Unit().FocusY = 300 + c.dh;
        Unit().FocusZ = (120 + c.dv) / 12;
        EXPECT_EQ(ElevationTurn(-1, 1, 300, 120), c.turn) << c.dh << "," << c.dv;
        // Front view: along plan x.
        Unit().FocusY = 300;
        Unit().FocusX = 100 + c.dh;
        EXPECT_EQ(ElevationTurn(0, 1, 100, 120), c.turn) << c.dh << "," << c.dv;
        Unit().FocusX = 100;
    }
    // A moving fixture stands untilted whatever its focus: 90 across the section, 0 in front.
    FixtureTypes(1).Moveable = 2;
    Unit().FocusY = 350;
    EXPECT_EQ(ElevationTurn(-1, 1, 300, 120), 90);
    EXPECT_EQ(ElevationTurn(0, 1, 100, 120), 0);
}

TEST_F(InstrumentElevationTest, TheBodyIsTheLibrarySymbolWithTheAccessoriesTheUnitCarries) {
    // Focus straight below: the symbol stands unturned, its lens (symbol -y) pointing down, at
    // picture (-u, -v) = (-300, -120).
    Unit().FocusZ = 0;
    pic.SetForeColor(0x112233);
    DrawInstrumentElevation(1, -1, pic);
    auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u) << "no top hat without the I code";
    EXPECT_FLOAT_EQ(lines[0].x1, -300);
    EXPECT_FLOAT_EQ(lines[0].y1, -120);
    EXPECT_FLOAT_EQ(lines[0].x2, -300);
    EXPECT_FLOAT_EQ(lines[0].y2, -110) << "the lens end lies lower in the picture";
    EXPECT_EQ(lines[0].state.foreColor, 0x112233u) << "the caller's colour";
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 1u);
    EXPECT_FLOAT_EQ(circles[0].circle.radius, 3);
    EXPECT_EQ(circles[0].state.fillColor, 0x112233u) << "fills in the drawing colour";
    // With the top hat and the focus level ahead along the view: turned by 90.
    pic.ClearRecords();
    Unit().Accessory = "AI";
    Unit().FocusY = 400;
    Unit().FocusZ = 10;
    DrawInstrumentElevation(1, -1, pic);
    lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_NEAR(lines[0].x2, -310, 1e-3) << "the lens turned toward growing u";
    EXPECT_NEAR(lines[0].y2, -120, 1e-3);
    // An accessory code in the wrong case shows nothing; a polyline is not drawn in elevation.
    pic.ClearRecords();
    Unit().Accessory = "i";
    Slot(4, kSymbolPolyline, 0, 0, 0, 5, 5);
    DrawInstrumentElevation(1, -1, pic);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);
}

// The elevations' six accessory classes, each shown by its own letters (case and all, anywhere
// in the codes), every other class never; drawn through the elevation view.
TEST_F(InstrumentElevationTest, AccessoryClassesShowByTheirOwnLetters) {
    struct Case {
        int16_t attr;
        const char* codes;
        bool drawn;
    };
    const Case cases[] = {
        {0, "", true},          {1, "D", true},  {1, "E", true},  {1, "xF", true}, {1, "e", false},
        {1, "A", false},        {1, "G", false}, {2, "F", true},  {2, "E", false}, {2, "B", false},
        {3, "I", true},         {3, "C", false}, {4, "N", true},  {4, "D", false}, {5, "J", true},
        {5, "EFG", false},      {6, "B", true},  {6, "F", false}, {7, "G", false}, {9, "I", false},
        {-1, "DEFIJNB", false},
    };
    Unit().FocusZ = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "class " << c.attr << ", codes \"" << c.codes << "\"");
        EXPECT_EQ(ElevationShowsAccessory(c.attr, c.codes), c.drawn);
        SymbolLibrary(1).Lines(2).Attr = c.attr;
        Unit().Accessory = c.codes;
        pic.ClearRecords();
        DrawInstrumentElevation(1, -1, pic);
        EXPECT_EQ(Of(SurfaceOp::Line).size(), c.drawn ? 2u : 1u);
    }
}

TEST_F(InstrumentElevationTest, AMarkerStandsInForTheSymbolAndTheBeamFollowsEither) {
    Unit().Orientation = 361;
    Unit().BeamOn = -1;
    Unit().FocusY = 400;
    Unit().FocusZ = 0;
    Gels.ReDim(1);
    Gels(1).Alias = "R02";
    Gels(1).Red = 250, Gels(1).Green = 200, Gels(1).Blue = 160;
    Unit().GelNumber(1) = "R02";
    DrawInstrumentElevation(1, -1, pic);
    const auto boxes = Of(SurfaceOp::Box);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_FLOAT_EQ(boxes[0].x1, -306);
    EXPECT_FLOAT_EQ(boxes[0].y2, -114);
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    // The beam in the gel's colour: the dotted axis to the focus point and edge lines.
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_GE(lines.size(), 3u);
    EXPECT_EQ(lines[0].state.foreColor, 250u + 256u * 200 + 65536u * 160);
    EXPECT_EQ(lines[0].state.drawStyle, 2) << "the axis is dotted";
    EXPECT_FLOAT_EQ(lines[0].x1, -400);
    EXPECT_FLOAT_EQ(lines[0].y1, 0);
    // Without a matching symbol there is no body, but the beam is still drawn.
    pic.ClearRecords();
    Unit().Orientation = 0;
    FixtureTypes(1).Graphic = "Fresnel";
    DrawInstrumentElevation(1, -1, pic);
    EXPECT_TRUE(Of(SurfaceOp::Circle).empty());
    EXPECT_GE(Of(SurfaceOp::Line).size(), 3u);
}

}  // namespace
