// Laying a graphic symbol out as drawing items: the geometry of each kind of
// element, the accessory parts shown, and the texts on a drawing.
#include "libraries/symbolexplode.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

// Places one in-memory symbol through ExplodeGraphicSymbol and reads the result back from the
// global LineItems and TextItems tables. The fixture resets that shared state, marks the symbol's
// text slots unused and turns the accessory flags on; a test then fills element slots through
// Element(), explodes and compares. The first argument picks the target, 0 for the workspace and 1
// for a drawing page. Results are appended, so a second call within a test adds to the first.
constexpr float kPiF = std::numbers::pi_v<float>;

class ExplodeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        DrawingSheets(1).PageScale = 0.25f;
        // Flag has opposite senses in the two slot tables: -1 leaves a text out, while Element()
        // sets -1 to put a line slot in use.
        for (int k = 1; k <= 10; ++k) symbol.Texts(k).Flag = -1;
        all.fill(-1);
    }
    SymbolPrimitive& Element(int k, int16_t type) {
        SymbolPrimitive& p = symbol.Lines(k);
        p.Flag = -1;
        p.Type = type;
        return p;
    }
    std::vector<LineItem> Lines() const {
        std::vector<LineItem> out;
        // Items count from 1, and UBound() is asked only after IsCreated(), so a table not yet
        // created gives an empty vector.
        for (int32_t i = 1; LineItems.IsCreated() && i <= LineItems.UBound(); ++i)
            out.push_back(LineItems(i));
        return out;
    }
    SymbolDefinition symbol;
    AccessoryShowFlags all{};
};

TEST_F(ExplodeTest, GeometryOfEachKind) {
    SymbolPrimitive& line = Element(1, kShapeLine);
    line.StartX = 1, line.EndX = 2;
    SymbolPrimitive& arc = Element(3, kShapeArc);  // slot 2 free: passed over
    arc.AngleStart = 0, arc.AngleEnd = kPiF / 2, arc.CenterX = 1, arc.Radius = 3;
    SymbolPrimitive& rect = Element(4, kShapeRectangle);
    rect.StartX = 1, rect.StartY = 1, rect.EndX = 2, rect.EndY = 3;
    Element(5, 0);  // a slot of type 0 is a line
    ExplodeGraphicSymbol(1, 1, symbol, all, 100, 50, 90);
    const std::vector<LineItem> lines = Lines();
    ASSERT_EQ(lines.size(), 4u);
    // The line (1,0)-(2,0) turns 90 degrees about the symbol's origin to (0,1)-(0,2), then moves
    // by (100,50).
    EXPECT_NEAR(lines[0].X1, 100, 1e-4);
    EXPECT_NEAR(lines[0].Y1, 51, 1e-4);
    EXPECT_NEAR(lines[0].X2, 100, 1e-4);
    EXPECT_NEAR(lines[0].Y2, 52, 1e-4);
    EXPECT_EQ(lines[0].Number, 1);
    EXPECT_EQ(lines[0].Page, 1);
    // Arc angles run against the placement angle: 0 - pi/2 wraps to 3pi/2 and pi/2 - pi/2 gives 0.
    // The centre turns as any point does.
    EXPECT_NEAR(lines[1].AngleStart, 3 * kPiF / 2, 1e-4);
    EXPECT_NEAR(lines[1].AngleEnd, 0, 1e-4);
    EXPECT_NEAR(lines[1].CenterX, 100, 1e-4);
    EXPECT_NEAR(lines[1].CenterY, 51, 1e-4);
    EXPECT_EQ(lines[1].Radius2, 3);
    EXPECT_EQ(lines[2].Orientation, 90) << "a rectangle takes the angle as its own";
    // The corners only move, 1 + 100 and 3 + 50; turning them too would apply the angle twice.
    EXPECT_EQ(lines[2].X1, 101);
    EXPECT_EQ(lines[2].Y2, 53);
    EXPECT_EQ(lines[3].Type, kShapeLine);
}

TEST_F(ExplodeTest, AccessoryPartsAndTheWorkspace) {
    Element(1, kShapeLine).Attr = 5;
    Element(2, kShapeLine).Attr = 0;
    Element(3, kShapeLine).Attr = 60;
    symbol.Texts(1) = SymbolTextSlot{0, 0, 0, "Color", 0, "Arial", 12, 0, 0, 0, 0};
    AccessoryShowFlags none{};
    ExplodeGraphicSymbol(0, 1, symbol, none, 0, 0, 0);
    std::vector<LineItem> lines = Lines();
    ASSERT_EQ(lines.size(), 2u) << "part 5 is not shown";
    EXPECT_EQ(lines[0].Purpose, 0);
    EXPECT_EQ(lines[1].Purpose, 60) << "the workspace keeps the accessory condition";
    EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0) << "no texts on the workspace";
    ExplodeGraphicSymbol(0, 1, symbol, all, 0, 0, 0);
    // Two items remain from the first call, and with the flags on all three elements are added.
    EXPECT_EQ(Lines().size(), 5u);
}

TEST_F(ExplodeTest, TextsOnADrawing) {
    symbol.Texts(1) = SymbolTextSlot{0, 0, 0, "Color", 0, "Arial", 12, -1, 0, 0, 0};
    symbol.Texts(2) = SymbolTextSlot{0, 0, 0, "", 0, "Arial", 12, 0, 0, 0, 0};
    symbol.Texts(3) = SymbolTextSlot{-1, 0, 0, "Hidden", 0, "Arial", 12, 0, 0, 0, 0};
    ExplodeGraphicSymbol(1, 7, symbol, all, 100, 50, 30);
    ASSERT_TRUE(TextItems.IsCreated());
    ASSERT_EQ(TextItems.UBound(), 1);
    const TextItem& t = TextItems(1);
    EXPECT_EQ(t.TextString, "Color");
    EXPECT_NEAR(t.FontSize, 4.8f, 1e-4);
    // From the insertion point (100,50) the text lands 5 lower in X and 1 higher in Y.
    EXPECT_NEAR(t.X, 95, 1e-4);
    EXPECT_NEAR(t.Y, 51, 1e-4);
    EXPECT_EQ(t.Layer, 7);
    EXPECT_EQ(t.Rotation, 30);
    EXPECT_EQ(t.FontBold, -1);
}

TEST_F(ExplodeTest, PolylinePointsAreCopiedUnderANewId) {
    SymbolPrimitive& poly = Element(1, kShapePolyline);
    poly.lineID = "sym-poly";
    poly.Closed = -1;
    const float xs[] = {0, 2, 2};
    for (int n = 0; n < 3; ++n) {
        // Points live in a global table, tied to their element only by lineID, so the symbol
        // itself holds none of them.
        PolylinePoint& p = SymbolPolylinePoints(SymbolPolylinePoints.Grow());
        p.lineID = "sym-poly";
        p.idx = n + 1;
        p.X = xs[n];
        p.Y = static_cast<float>(n);
    }
    ExplodeGraphicSymbol(0, 1, symbol, all, 10, 20, 0);
    const LineItem& line = LineItems(1);
    // Points are looked up by lineID, so a placed line sharing the symbol's id would also share
    // its points.
    EXPECT_NE(line.lineID, "sym-poly");
    EXPECT_EQ(line.Closed, -1);
    const VbArray<PolylinePoint> points = GetLinePolyPoints(line.lineID);
    std::vector<std::pair<float, float>> got;
    for (int32_t i = points.LBound(); i <= points.UBound(); ++i)
        if (points(i).lineID == line.lineID) got.emplace_back(points(i).X, points(i).Y);
    EXPECT_EQ(got, (std::vector<std::pair<float, float>>{{10, 20}, {12, 21}, {12, 22}}));
    // X1 comes from the first point and Y2 from the last, 2 + 20.
    EXPECT_EQ(line.X1, 10);
    EXPECT_EQ(line.Y2, 22);
    int kept = 0;
    for (const PolylinePoint& p : SymbolPolylinePoints) kept += p.lineID == "sym-poly" ? 1 : 0;
    EXPECT_EQ(kept, 3) << "the symbol keeps its points";
}

}  // namespace
