// The symbol interpreter's primitives: kinds, placement, accessories, angles and colours.
#include "render/symbols.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "model/accessorykinds.h"
#include "model/plot_lines.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/viewmodes.h"
#include "render/symbol_testing.h"

namespace {

using symtest::kRed;
using symtest::kWhite;

class DrawSymbolTest : public symtest::SymbolFixture {};

// Ends are compared in drawing order, so a line drawn backward fails. The labels name the
// coordinate that is off, since the failure is reported at this function and not at its caller.
void ExpectLine(const SurfaceRecord& r, float x1, float y1, float x2, float y2) {
    EXPECT_NEAR(r.x1, x1, 1e-3) << "x1";
    EXPECT_NEAR(r.y1, y1, 1e-3) << "y1";
    EXPECT_NEAR(r.x2, x2, 1e-3) << "x2";
    EXPECT_NEAR(r.y2, y2, 1e-3) << "y2";
}

TEST_F(DrawSymbolTest, LineAtNinetyDegreesRunsDownTheScreen) {
    AddLine(1, 0, 0, 10, 0).Thickness = 3;
    // After the symbol come the instrument, the point, the placement, the angle and the scale.
    // With neither instrument nor placement the given angle is used and returned, and a scale of 0
    // counts as 1, so the line stays 10 long.
    EXPECT_EQ(DrawSymbol(pic, 1, 0, 100, 100, 0, 90, 0), 90);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The y axis points down, so 90 degrees takes (10, 0) to (0, 10), below the insertion point.
    ExpectLine(lines[0], 100, 100, 100, 110);
    EXPECT_EQ(lines[0].state.drawWidth, 3);
    EXPECT_EQ(lines[0].colour, kRed);
}

TEST_F(DrawSymbolTest, RectangleIsFourLinesAndCircleFollowsItsFill) {
    SymbolPrimitive& box = AddLine(1, 0, 0, 4, 2);
    box.Type = kSymbolRectangle;
    box.FillPat = 0;
    SymbolPrimitive& circle = AddLine(2, 1, 1, 0, 0);
    circle.Type = kSymbolCircle;
    circle.Radius = 3;
    circle.FillPat = 0;
    DrawSymbol(pic, 1, 0, 10, 20, 0, 0, 2);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    // Each point is scaled and then moved: the far corner (4, 2) becomes (10 + 8, 20 + 4) = (18,
    // 24). The sides go round in one direction and end where they began.
    ExpectLine(lines[0], 10, 20, 18, 20);
    ExpectLine(lines[1], 18, 20, 18, 24);
    ExpectLine(lines[2], 18, 24, 10, 24);
    ExpectLine(lines[3], 10, 24, 10, 20);
    EXPECT_TRUE(Of(SurfaceOp::Box).empty());
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // The centre (1, 1) goes through the same steps to (12, 22), and the radius doubles from 3 to
    // 6.
    EXPECT_FLOAT_EQ(circles[0].circle.x, 12);
    EXPECT_FLOAT_EQ(circles[0].circle.y, 22);
    EXPECT_FLOAT_EQ(circles[0].circle.radius, 6);
    EXPECT_EQ(circles[0].state.fillStyle, 0);
    EXPECT_EQ(circles[0].state.fillColor, kRed);
}

TEST_F(DrawSymbolTest, EllipseArcAndPolylines) {
    SymbolPrimitive& ellipse = AddLine(1, 0, 0, 0, 0);
    ellipse.Type = kSymbolEllipse;
    ellipse.Radius = 10;
    ellipse.Aspect = 0.5f;
    DrawSymbol(pic, 1, 0, 100, 100, 0, 0, 1);
    auto lines = Of(SurfaceOp::Line);
    // A full circle at that spacing is 120 segments; the looser bound leaves the exact number
    // open.
    ASSERT_GT(lines.size(), 100u);  // a chain every 3 degrees
    float minY = 1e9, maxY = -1e9, maxX = -1e9;
    // Looking at the start points is enough, because in a closed chain each end is the start of
    // another segment.
    for (const auto& l : lines) {
        minY = std::min(minY, l.y1);
        maxY = std::max(maxY, l.y1);
        maxX = std::max(maxX, l.x1);
    }
    EXPECT_NEAR(maxX, 110, 1e-3);
    // The aspect of 0.5 halves the radius in y only: 100 - 5 and 100 + 5, against 100 + 10 in x.
    EXPECT_NEAR(minY, 95, 1e-2);
    EXPECT_NEAR(maxY, 105, 1e-2);
    EXPECT_FLOAT_EQ(lines.back().x2, lines.front().x1);  // closed

    // An arc from 0 to pi/2 turned by 90 runs from (100, 110) to (110, 100).
    pic.ClearRecords();
    // The ellipse, arc and poly references all name slot 1. Resetting it between shapes keeps
    // values such as the aspect from carrying over to the next one.
    ellipse = SymbolPrimitive{};
    SymbolPrimitive& arc = AddLine(1, 0, 0, 0, 0);
    arc.Type = kSymbolArc;
    arc.Radius = 10;
    arc.AngleStart = 0;
    arc.AngleEnd = static_cast<float>(M_PI / 2);
    DrawSymbol(pic, 1, 0, 100, 100, 0, 90, 1);
    lines = Of(SurfaceOp::Line);
    ASSERT_GT(lines.size(), 10u);
    EXPECT_NEAR(lines.front().x1, 110, 1e-3);  // drawn backward from the end, through 2 pi
    EXPECT_NEAR(lines.front().y1, 100, 1e-3);
    EXPECT_NEAR(lines.back().x2, 100, 1e-3);
    EXPECT_NEAR(lines.back().y2, 110, 1e-3);

    // A closed polyline is outlined in ForeColor and filled with InstrumentFillColor; an open
    // one is an open line; in the symbol editor both are closed outlines.
    pic.ClearRecords();
    arc = SymbolPrimitive{};
    SymbolPrimitive& poly = AddLine(1, 0, 0, 0, 0);
    poly.Type = kSymbolPolyline;
    poly.Closed = -1;
    poly.lineID = "P1";
    SymbolPolylinePoints.ReDim(0, 3);
    for (int i = 1; i <= 3; ++i) {
        SymbolPolylinePoints(i).lineID = "P1";
        // The vertices are (0, 0), (10, 0) and (0, 10), a triangle.
        SymbolPolylinePoints(i).X = i == 2 ? 10.0f : 0.0f;
        SymbolPolylinePoints(i).Y = i == 3 ? 10.0f : 0.0f;
    }
    InstrumentFillColor = 0x00FF00;
    DrawSymbol(pic, 1, 0, 100, 100, 0, 0, 1);
    auto polygons = Of(SurfaceOp::DevicePolygon);
    ASSERT_EQ(polygons.size(), 1u);
    ASSERT_EQ(polygons[0].points.size(), 3u);
    // Points are in pixels, which equal world units in this picture: (10, 0) moved by (100, 100).
    EXPECT_EQ(polygons[0].points[1], (GdiPoint{110, 100}));
    EXPECT_EQ(polygons[0].pen.colour, kRed);
    EXPECT_EQ(polygons[0].brush.colour, 0x00FF00u);
    pic.ClearRecords();
    poly.Closed = 0;
    DrawSymbol(pic, 1, 0, 100, 100, 0, 0, 1);
    EXPECT_EQ(Of(SurfaceOp::DeviceLines).size(), 1u);
    EXPECT_TRUE(Of(SurfaceOp::DevicePolygon).empty());
    pic.ClearRecords();
    // Closed is still 0 from the step before, so the polygon here is due to the editor alone.
    CurrentDrawing = 0;
    DrawSymbol(pic, 1, 0, 100, 100, 0, 0, 1);
    EXPECT_EQ(Of(SurfaceOp::DevicePolygon).size(), 1u);
}

TEST_F(DrawSymbolTest, ScaleAndIndexNeverChangeTheDesign) {
    AddLine(1, 0, 0, 10, 0);
    // The placement's scale of 2 gives 10 x 2 = 20; the argument of 5 would have given 50.
    SymbolPlacements(1).Scale = 2;
    DrawSymbol(pic, 1, 0, 0, 0, 1, 0, 5);
    ExpectLine(Of(SurfaceOp::Line).at(0), 0, 0, 20, 0);  // the placement's scale wins
    pic.ClearRecords();
    // A placement without a scale is drawn at 1, and even then the argument of 5 is not taken up.
    SymbolPlacements(1).Scale = 0;
    DrawSymbol(pic, 1, 0, 0, 0, 1, 0, 5);
    ExpectLine(Of(SurfaceOp::Line).at(0), 0, 0, 10, 0);
    EXPECT_EQ(SymbolPlacements(1).Scale, 0.0f);  // drawn at 1, kept as it was
    // One above the last symbol draws symbol 0, the built-in box from (-4, -7) to (4, 2).
    pic.ClearRecords();
    DrawSymbol(pic, 2, 0, 0, 0, 0, 0, 0);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    ExpectLine(lines[0], -4, -7, 4, -7);
}

TEST_F(DrawSymbolTest, TemplatePlacementDrawsNoPrimitives) {
    AddLine(1, 0, 0, 10, 0);
    SymbolPlacements(1).Page = 0;
    // Page 0 by itself still draws, as the last checks of ColourRules rely on; together with this
    // purpose the primitives are left out.
    SymbolPlacements(1).Purpose = "symboltemplate";
    DrawSymbol(pic, 1, 0, 0, 0, 1, 0, 1);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
}

TEST_F(DrawSymbolTest, SimplifiedSymbolsAndXorPreviews) {
    AddLine(1, 0, 0, 10, 0).Simplified = 1;
    AddLine(2, 0, 5, 10, 5);
    DisplayPreferences(1).ShowSimplifiedSymbols = -1;
    DrawSymbol(pic, 1, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);
    pic.ClearRecords();
    // The preference is ignored in XOR mode, so both lines appear. XOR drawing is erased by
    // repeating it, which works only if the second pass covers exactly the same lines.
    pic.SetDrawMode(Surface::vbXorPen);
    DrawSymbol(pic, 1, 0, 0, 0, 0, 0, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 2u);
}

// One row of the accessory table. Codes choose an instrument as owner, distro means neither
// instrument nor placement, and a row with neither of them set goes to the placement.
struct AccessoryCase {
    const char* name;
    int16_t attr;
    int16_t layer;
    const char* codes;  // instrument's Accessory, or nullptr for a placement / distro
    int16_t placeFlag;  // the placement's display switch set to -1 (0: none)
    bool distro;
    bool drawn;
};

TEST_F(DrawSymbolTest, AccessoryPrimitivesFollowTheOwner) {
    // An instrument shows an accessory primitive when its code string holds the matching
    // character, in the same case: Attr 2 needs B. A placement needs the switch whose number
    // equals Attr, so switch 6 does not show Attr 5. With no owner, accessory primitives are
    // hidden, while the body and layer 6 are drawn.
    const AccessoryCase cases[] = {
        {"gobo holder with A and B", 2, 0, "AB", 0, false, true},
        {"gobo holder with A only", 2, 0, "A", 0, false, false},
        {"gobo holder on a placement", 2, 0, nullptr, 2, false, true},
        {"gobo holder on a placement without it", 2, 0, nullptr, 3, false, false},
        {"gobo holder on a distro", 2, 0, nullptr, 0, true, false},
        {"2-leaf barn door with F", 5, 0, "F", 0, false, true},
        {"2-leaf barn door on a placement with 6", 5, 0, nullptr, 6, false, false},
        {"2-leaf barn door on a placement with 5", 5, 0, nullptr, 5, false, true},
        {"DMX accessory 33 (7)", 33, 0, "7", 0, false, true},
        {"fan flag 33 on a placement", 33, 0, nullptr, 33, false, true},
        {"lower case code", 1, 0, "a", 0, false, false},
        {"row 36 names no accessory", 36, 0, "ABC", 36, false, false},
        {"head accessory with a barn door", 0, 6, "G", 0, false, true},
        {"head accessory without", 0, 6, "A", 0, false, false},
        {"head accessory on a placement with 7", 0, 6, nullptr, 7, false, true},
        {"head accessory on a placement without", 0, 6, nullptr, 2, false, false},
        {"head accessory on a distro", 0, 6, nullptr, 0, true, true},
        {"body on a distro", 0, 3, nullptr, 0, true, true},
    };
    for (const AccessoryCase& c : cases) {
        // Run again for each row, so that accessory codes, switches and records from the row
        // before cannot affect this one.
        SetUp();
        SymbolPrimitive& s = AddLine(1, 0, 0, 10, 0);
        s.Attr = c.attr;
        s.Layer = c.layer;
        if (c.codes) {
            Instruments(1).Accessory = c.codes;
            DrawSymbol(pic, 1, 1, 0, 0, 0, 0, 1);
        } else if (c.distro) {
            DrawSymbol(pic, 1, 0, 0, 0, 0, 0, 1);
        } else {
            // A row with 0 leaves every switch as the reset made it, without touching an entry 0.
            if (c.placeFlag) SymbolPlacements(1).DisplayAccy(c.placeFlag) = -1;
            DrawSymbol(pic, 1, 0, 0, 0, 1, 0, 1);
        }
        // EXPECT lets the remaining rows run after a failure, and the row's name tells which one
        // it was.
        EXPECT_EQ(Of(SurfaceOp::Line).size(), c.drawn ? 1u : 0u) << c.name;
    }
}

TEST_F(DrawSymbolTest, AnglesOfInstrumentsPlacementsAndGrips) {
    AddLine(1, 0, 0, 10, 0);
    // The instrument's own 30, the position's 90 and the argument of 0 all differ, so the returned
    // angle shows which one was used.
    Instruments(1).Orientation = 30;
    Instruments(1).HolderNumber = 1;
    LightingPositions(1).Type = 1;  // pipe
    LightingPositions(1).Orientation = 90;
    AlignInstruments = -1;
    // With alignment on, an instrument hung on a pipe takes the pipe's angle; on a ladder it keeps
    // its own.
    EXPECT_EQ(DrawSymbol(pic, 1, 1, 0, 0, 0, 0, 1), 90);
    LightingPositions(1).Type = 3;  // ladder
    EXPECT_EQ(DrawSymbol(pic, 1, 1, 0, 0, 0, 0, 1), 30);
    AlignInstruments = 0;
    // Back to a pipe, so that the 30 below is due to the alignment switch and not to the kind of
    // position.
    LightingPositions(1).Type = 1;
    EXPECT_EQ(DrawSymbol(pic, 1, 1, 0, 0, 0, 0, 1), 30);
    // Alignment affects the drawing only; the stored orientation must stay as the user set it.
    EXPECT_EQ(Instruments(1).Orientation, 30);
    SymbolPlacements(1).Orientation = 45;
    // The placement's 45 wins over the argument of 7.
    EXPECT_EQ(DrawSymbol(pic, 1, 0, 0, 0, 1, 7, 1), 45);
    GripItems(1).Rotation = 270;
    // A negative placement number names a grip item, here number 1, and its rotation is used.
    EXPECT_EQ(DrawSymbol(pic, 1, 0, 0, 0, -1, 7, 1), 270);
    EXPECT_EQ(DrawSymbol(pic, 1, -1, 0, 0, 0, 7, 1), 7);  // a dragged instrument: as given
    // A placement none of whose primitives is drawn keeps the caller's angle.
    Slot(1).Attr = 4;
    EXPECT_EQ(DrawSymbol(pic, 1, 0, 0, 0, 1, 7, 1), 7);
}

TEST_F(DrawSymbolTest, ColourRules) {
    // Each candidate colour has its own value, so a result names the rule that chose it.
    constexpr uint32_t kObject = 0x123456, kSlotColour = 0x654321, kMove = 0x00FFFF;
    MoveColor = kMove;
    AddLine(1, 0, 0, 10, 0).ObjectColor = kSlotColour;
    SymbolPlacements(1).ObjectColor = kObject;
    Instruments(1).ObjectColor = kObject;
    // ForeColor is set anew for every call, because drawing may leave another colour in the
    // picture. Reading with at(0) throws if no line was drawn.
    auto colourOf = [&](int32_t owner, int32_t placement, uint32_t fore) {
        pic.ClearRecords();
        pic.SetForeColor(fore);
        DrawSymbol(pic, 1, owner, 0, 0, placement, 0, 1);
        return Of(SurfaceOp::Line).at(0).colour;
    };
    EXPECT_EQ(colourOf(0, 1, kRed), kRed) << "by layer: the caller's colour";
    // The settings from here on add up, so the order of the checks matters: each one starts from
    // what the earlier ones have left in force.
    VIEWCOLORBY = 1;
    EXPECT_EQ(colourOf(0, 1, kRed), kObject);
    // The placement now passes the choice on to its primitives, and the slot's own colour replaces
    // the placement's.
    SymbolPlacements(1).ObjectColorBy = 1;
    EXPECT_EQ(colourOf(0, 1, kRed), kSlotColour);
    // White is the picture's background. Erasing works by drawing again in that colour, so no
    // colour rule may override it; the move colour is kept in the same way.
    EXPECT_EQ(colourOf(0, 1, kWhite), kWhite) << "erasing";
    EXPECT_EQ(colourOf(0, 1, kMove), kMove);
    // Membership of a group outranks both the placement's colour and the slot's.
    SymbolPlacements(1).Group = 3;
    EXPECT_EQ(colourOf(0, 1, kRed), kMove) << "in a selection group";
    // Only the owner changes: by-object colouring is still on, and the instrument has a colour of
    // its own.
    EXPECT_EQ(colourOf(1, 0, kRed), kObject) << "instrument by object";
    EXPECT_EQ(colourOf(1, 0, kWhite), kWhite) << "erasing an instrument";
    FocusMode = -1;
    EXPECT_EQ(colourOf(1, 0, kRed), kRed) << "focus view keeps the caller's colour";
    // Focus view is switched off first, so the hang view has to account for the next result alone.
    FocusMode = 0;
    HangMode = -1;
    Instruments(1).HangStatus = -1;
    EXPECT_EQ(colourOf(1, 0, kRed), kRed) << "hang view";
    // In the symbol editor each primitive shows in its accessory's colour.
    AccessoryKinds(0).DisplayColor = 0x0000AA;
    SymbolPlacements(1).Page = 0;
    // The slot's Attr is 0, so it takes the colour of kind 0. This wins although the placement is
    // still in a group and by-object colouring is still on; only the move colour passes through,
    // as the next check shows.
    EXPECT_EQ(colourOf(0, 1, kRed), 0x0000AAu);
    EXPECT_EQ(colourOf(0, 1, kMove), kMove);
}

}  // namespace
