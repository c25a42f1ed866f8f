// Turning the line items of a selection group into a graphic symbol: the slots and points it
// writes, the extents of a symbol, moving its origin, its attribute texts and its name.
#include "libraries/symbolbuild.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "cad/cad_testing.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/viewmodes.h"
#include "platform/ui/userinterface.h"
#include "testing/scripted_ui.h"

namespace {

using cadtest::Add;

constexpr float kPi = 3.14159265f;
constexpr int32_t kGroup = 4;

struct Extents {
    float minX, minY, maxX, maxY;
};

void ExpectExtents(const SymbolDefinition& s, Extents want, float tolerance = 1e-5f) {
    EXPECT_NEAR(s.MinX, want.minX, tolerance) << "MinX";
    EXPECT_NEAR(s.MinY, want.minY, tolerance) << "MinY";
    EXPECT_NEAR(s.MaxX, want.maxX, tolerance) << "MaxX";
    EXPECT_NEAR(s.MaxY, want.maxY, tolerance) << "MaxY";
}

void ExpectSegment(const SymbolPrimitive& p, float x1, float y1, float x2, float y2) {
    EXPECT_NEAR(p.StartX, x1, 1e-4f) << "StartX";
    EXPECT_NEAR(p.StartY, y1, 1e-4f) << "StartY";
    EXPECT_NEAR(p.EndX, x2, 1e-4f) << "EndX";
    EXPECT_NEAR(p.EndY, y2, 1e-4f) << "EndY";
}

LineItem Shape(int16_t type, float x1, float y1, float x2, float y2, int32_t group = kGroup) {
    LineItem item = cadtest::Item<LineItem>(CurrentDrawing, 1, group);
    item.Type = type;
    item.lineID = "ITEM" + std::to_string(LineItems.UBound() + 1);
    item.X1 = x1;
    item.Y1 = y1;
    item.X2 = x2;
    item.Y2 = y2;
    return item;
}

SymbolPrimitive Used(int16_t type, float x1, float y1, float x2, float y2, int16_t attr = 0) {
    SymbolPrimitive p;
    p.Flag = -1;
    p.Type = type;
    p.Attr = attr;
    p.StartX = x1;
    p.StartY = y1;
    p.EndX = x2;
    p.EndY = y2;
    return p;
}

class SymbolBuildTest : public ::testing::Test {
  protected:
    void SetUp() override {
        cadtest::SetUpPlot();
        CurrentSymbolName.clear();
    }
    // Builds from kGroup into a fresh record; the refusal message, when any, is answered.
    bool Build(bool convertLayers = false) {
        symbol = SymbolDefinition{};
        return MakeSymbolFromGroup(kGroup, symbol, points, convertLayers);
    }
    SymbolDefinition symbol;
    VbArray<PolylinePoint> points;
};

// The line from (10, 20) to (30, 20), with the drawing's origin point and the drawing varied.
TEST_F(SymbolBuildTest, ALineIsTakenRelativeToTheOriginAndCentredOnlyOnAnOrdinaryDrawing) {
    struct Case {
        int16_t drawing;
        float originX, originY;
        std::array<float, 4> line;
        Extents box;
    } cases[] = {
        {1, 0, 0, {-10, 0, 10, 0}, {-10.25f, -0.25f, 10.25f, 0.25f}},
        {1, 5, -5, {-10, 0, 10, 0}, {-10.25f, -0.25f, 10.25f, 0.25f}},
        {0, 0, 0, {10, 20, 30, 20}, {9.75f, 19.75f, 30.25f, 20.25f}},
        {0, 4, 5, {6, 15, 26, 15}, {5.75f, 14.75f, 26.25f, 15.25f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("drawing " + std::to_string(c.drawing) + " origin " +
                     std::to_string(c.originX) + "," + std::to_string(c.originY));
        cadtest::SetUpPlot();
        CurrentDrawing = c.drawing;
        DrawingSheets(c.drawing).MeasX = c.originX;
        DrawingSheets(c.drawing).MeasY = c.originY;
        LineItem line = Shape(kShapeLine, 10, 20, 30, 20);
        line.Z1 = 3;
        line.Z2 = 7;
        Add(LineItems, line);
        ASSERT_TRUE(Build());
        ASSERT_EQ(CountSymbolElements(symbol), 1);
        const SymbolPrimitive& slot = symbol.Lines(1);
        EXPECT_EQ(slot.Type, kSymbolLine);
        ExpectSegment(slot, c.line[0], c.line[1], c.line[2], c.line[3]);
        EXPECT_EQ(slot.StartZ, 3);
        EXPECT_EQ(slot.EndZ, 7);
        ExpectExtents(symbol, c.box);
        EXPECT_EQ(points.UBound(), 0);
    }
}

TEST_F(SymbolBuildTest, TheUncentredLineHasTheBoxOfItsPlaceOnTheDrawing) {
    symbol.Lines(1) = Used(kSymbolLine, 10, 20, 30, 20);
    ComputeSymbolExtents(symbol, points);
    ExpectExtents(symbol, {9.75f, 19.75f, 30.25f, 20.25f});
    MoveSymbolOrigin(symbol, points, 20, 20, true);
    ExpectSegment(symbol.Lines(1), -10, 0, 10, 0);
    ExpectExtents(symbol, {-10.25f, -0.25f, 10.25f, 0.25f});
}

TEST_F(SymbolBuildTest, CommonFieldsAndTheComponentLayerByDrawingAndConversion) {
    struct Case {
        int16_t drawing;
        bool convertLayers;
        int16_t attr, layer, simplified;
    } cases[] = {
        {0, false, 5, 3, 1},  // the symbol editor's drawing: accessory part, layer, simplified
        {0, true, 5, 3, 1},
        {2, true, 0, 3, 1},  // layers converted: layer and simplified only
        {2, false, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("drawing " + std::to_string(c.drawing) + " convert " +
                     std::to_string(c.convertLayers));
        cadtest::SetUpPlot();
        CurrentDrawing = c.drawing;
        LineItem item = Shape(kShapeCircle, 1, 2, 3, 4);
        item.Radius = 2.5f;
        item.Purpose = 5;
        item.Layer = 3;
        item.Simplified = 1;
        item.Thickness = 4;
        item.LineStyle = 2;
        item.FillStyle = 6;
        item.ObjectColor = 0x123456;
        item.Closed = -1;
        Add(LineItems, item);
        ASSERT_TRUE(Build(c.convertLayers));
        const SymbolPrimitive& slot = symbol.Lines(1);
        EXPECT_EQ(slot.Flag, -1);
        EXPECT_EQ(slot.Type, kSymbolCircle);
        EXPECT_EQ(slot.lineID, item.lineID);
        EXPECT_EQ(slot.Attr, c.attr);
        EXPECT_EQ(slot.Layer, c.layer);
        EXPECT_EQ(slot.Simplified, c.simplified);
        EXPECT_EQ(slot.Thickness, 4);
        EXPECT_EQ(slot.LineStyle, 2);
        EXPECT_EQ(slot.FillPat, 6);
        EXPECT_EQ(slot.ObjectColor, 0x123456u);
        EXPECT_EQ(slot.Closed, 0) << "only a polyline takes Closed";
        EXPECT_EQ(slot.Radius, 2.5f);
        EXPECT_NEAR(slot.EndX - slot.StartX, 2, 1e-6f);
    }
}

TEST_F(SymbolBuildTest, OnlyLiveItemsOfTheGroupOnTheCurrentDrawingAreTaken) {
    CurrentDrawing = 0;
    Add(LineItems, Shape(kShapeLine, 0, 0, 1, 0));
    LineItem deleted = Shape(kShapeLine, 0, 0, 2, 0);
    deleted.Flag = -1;
    Add(LineItems, deleted);
    Add(LineItems, Shape(kShapeLine, 0, 0, 3, 0, kGroup + 1));
    LineItem elsewhere = Shape(kShapeLine, 0, 0, 4, 0);
    elsewhere.Page = 1;
    Add(LineItems, elsewhere);
    LineItem picture = Shape(kShapePicture, 0, 0, 5, 5);
    Add(LineItems, picture);
    ASSERT_TRUE(Build());
    ASSERT_EQ(CountSymbolElements(symbol), 2);
    std::set<std::string> ids = {symbol.Lines(1).lineID, symbol.Lines(2).lineID};
    EXPECT_EQ(ids, (std::set<std::string>{"ITEM1", "ITEM5"}));
    const SymbolPrimitive& pic =
        symbol.Lines(1).Type == kShapePicture ? symbol.Lines(1) : symbol.Lines(2);
    EXPECT_EQ(pic.Type, kShapePicture) << "another kind keeps its kind";
    ExpectSegment(pic, 0, 0, 0, 0);
}

TEST_F(SymbolBuildTest, EllipseAndArcTakeTheirOwnFields) {
    CurrentDrawing = 0;
    DrawingSheets(0).MeasX = 1;
    DrawingSheets(0).MeasY = 2;
    LineItem ellipse = Shape(kShapeEllipse, 5, 6, 9, 8);
    ellipse.Radius = 3;
    ellipse.Aspect = 0.5f;
    Add(LineItems, ellipse);
    LineItem arc = Shape(kShapeArc, 50, 50, 60, 60);
    arc.Radius = 2;
    arc.CenterX = 11;
    arc.CenterY = 12;
    arc.AngleStart = 0.5f;
    arc.AngleEnd = 2.5f;
    Add(LineItems, arc);
    ASSERT_TRUE(Build());
    ASSERT_EQ(CountSymbolElements(symbol), 2);
    // kinds sort descending: the arc first
    const SymbolPrimitive& a = symbol.Lines(1);
    const SymbolPrimitive& e = symbol.Lines(2);
    ASSERT_EQ(a.Type, kSymbolArc);
    EXPECT_EQ(a.Radius, 2);
    EXPECT_EQ(a.CenterX, 10);
    EXPECT_EQ(a.CenterY, 10);
    EXPECT_EQ(a.AngleStart, 0.5f);
    EXPECT_EQ(a.AngleEnd, 2.5f);
    ExpectSegment(a, 0, 0, 0, 0);
    ASSERT_EQ(e.Type, kSymbolEllipse);
    ExpectSegment(e, 4, 4, 8, 6);
    EXPECT_EQ(e.Radius, 3);
    EXPECT_EQ(e.Aspect, 0.5f);
}

// The rectangle (0, 0)-(4, 2) turned 90 degrees about its centre (2, 1).
const std::vector<std::array<float, 4>> kTurnedSides = {
    {3, -1, 3, 3}, {3, 3, 1, 3}, {1, 3, 1, -1}, {1, -1, 3, -1}};

// The line slots of `id`, each checked for the heights z1 and z2, rounded and sorted.
std::vector<std::array<float, 4>> SidesOf(const SymbolDefinition& s, const std::string& id,
                                          float z1 = 1, float z2 = 2) {
    std::vector<std::array<float, 4>> sides;
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& p = s.Lines(k);
        if (p.Flag != 0 && p.lineID == id) {
            EXPECT_EQ(p.Type, kSymbolLine);
            EXPECT_EQ(p.StartZ, z1);
            EXPECT_EQ(p.EndZ, z2);
            sides.push_back({std::round(p.StartX * 1000) / 1000, std::round(p.StartY * 1000) / 1000,
                             std::round(p.EndX * 1000) / 1000, std::round(p.EndY * 1000) / 1000});
        }
    }
    std::sort(sides.begin(), sides.end());
    return sides;
}

TEST_F(SymbolBuildTest, ATurnedRectangleBecomesTheSidesThatFitAndEndsTheWalkWhenSlotsRunOut) {
    struct Case {
        int linesBefore;
        size_t sides;
        bool lineAfterTaken;
    } cases[] = {{0, 4, true}, {296, 4, false}, {297, 3, false}, {299, 1, false}, {300, 0, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.linesBefore) + " slots filled before the rectangle");
        cadtest::SetUpPlot();
        CurrentDrawing = 0;
        for (int i = 0; i < c.linesBefore; ++i)
            Add(LineItems, Shape(kShapeLine, 100, 100, 101, 100));
        LineItem rect = Shape(kShapeRectangle, 0, 0, 4, 2);
        rect.lineID = "RECT";
        rect.Orientation = 90;
        rect.Z1 = 1;
        rect.Z2 = 2;
        Add(LineItems, rect);
        LineItem after = Shape(kShapeLine, 7, 7, 8, 8);
        after.lineID = "AFTER";
        Add(LineItems, after);
        ASSERT_TRUE(Build());
        std::vector<std::array<float, 4>> want(kTurnedSides.begin(),
                                               kTurnedSides.begin() + c.sides);
        std::sort(want.begin(), want.end());
        EXPECT_EQ(SidesOf(symbol, "RECT"), want);
        EXPECT_EQ(SidesOf(symbol, "AFTER", 0, 0).size(), c.lineAfterTaken ? 1u : 0u);
        EXPECT_EQ(CountSymbolElements(symbol),
                  std::min<int>(
                      300, c.linesBefore + static_cast<int>(c.sides) + (c.lineAfterTaken ? 1 : 0)));
    }
}

TEST_F(SymbolBuildTest, AnUnturnedRectangleStaysOneRectangleSlot) {
    CurrentDrawing = 0;
    Add(LineItems, Shape(kShapeRectangle, 0, 0, 4, 2));
    ASSERT_TRUE(Build());
    ASSERT_EQ(CountSymbolElements(symbol), 1);
    EXPECT_EQ(symbol.Lines(1).Type, kSymbolRectangle);
    ExpectSegment(symbol.Lines(1), 0, 0, 4, 2);
}

TEST_F(SymbolBuildTest, APolylineTakesItsVerticesInUseUnderANewIdentifier) {
    CurrentDrawing = 1;  // no layer conversion: a polyline still takes its layer
    LineItem poly = Shape(kShapePolyline, 0, 0, 10, 4);
    poly.lineID = "PLOTLINE";
    poly.Closed = -1;
    poly.Layer = 6;
    poly.Simplified = 1;
    poly.Z1 = 2;
    Add(LineItems, poly);
    auto vertex = [](const char* id, int16_t flag, int32_t idx, float x, float y) {
        PolylinePoint p;
        p.lineID = id;
        p.Flag = flag;
        p.idx = idx;
        p.X = x;
        p.Y = y;
        p.Z = 9;
        return p;
    };
    Add(PolylinePoints, vertex("PLOTLINE", -1, 1, 0, 0));
    Add(PolylinePoints, vertex("PLOTLINE", 0, 2, 50, 50));  // not in use
    Add(PolylinePoints, vertex("OTHER", -1, 1, 70, 70));
    Add(PolylinePoints, vertex("PLOTLINE", -1, 3, 10, 4));
    ASSERT_TRUE(Build(false));
    const SymbolPrimitive& slot = symbol.Lines(1);
    EXPECT_EQ(slot.Type, kSymbolPolyline);
    EXPECT_EQ(slot.Closed, 1);
    EXPECT_EQ(slot.Layer, 6);
    EXPECT_EQ(slot.Simplified, 1);
    EXPECT_EQ(slot.StartZ, 2);
    EXPECT_EQ(slot.lineID.size(), 32u);
    EXPECT_NE(slot.lineID, "PLOTLINE");
    // box (0, 0)-(10, 4) widened by 0.25: the centre (5, 2) becomes the origin
    ExpectExtents(symbol, {-5.25f, -2.25f, 5.25f, 2.25f});
    ExpectSegment(slot, -5, -2, 5, 2);
    ASSERT_EQ(points.UBound(), 2);
    const std::array<std::array<float, 3>, 2> want = {{{1, -5, -2}, {3, 5, 2}}};
    for (int i = 1; i <= 2; ++i) {
        SCOPED_TRACE("point " + std::to_string(i));
        EXPECT_EQ(points(i).lineID, slot.lineID);
        EXPECT_EQ(points(i).Flag, 0);
        EXPECT_EQ(points(i).idx, want[i - 1][0]);
        EXPECT_EQ(points(i).X, want[i - 1][1]);
        EXPECT_EQ(points(i).Y, want[i - 1][2]);
        EXPECT_EQ(points(i).Z, 9);
    }
    EXPECT_EQ(PolylinePoints(1).X, 0) << "the drawing's vertices stay as they were";
}

TEST_F(SymbolBuildTest, SlotsAreSortedByComponentLayerWithLayerZeroLast) {
    CurrentDrawing = 0;
    struct {
        int16_t layer;
        const char* id;
    } items[] = {{0, "L0"}, {5, "L5"}, {2, "L2"}};
    for (const auto& it : items) {
        LineItem line = Shape(kShapeLine, 0, 0, 1, 1);
        line.Layer = it.layer;
        line.lineID = it.id;
        Add(LineItems, line);
    }
    ASSERT_TRUE(Build());
    EXPECT_EQ(symbol.Lines(1).lineID, "L2");
    EXPECT_EQ(symbol.Lines(2).lineID, "L5");
    EXPECT_EQ(symbol.Lines(3).lineID, "L0");
    EXPECT_EQ(symbol.Lines(3).Layer, 0);
}

TEST_F(SymbolBuildTest, AGroupHoldingAPlacedSymbolIsRefusedOnAnOrdinaryDrawingOnly) {
    struct Case {
        int16_t drawing;
        int16_t placedFlag;
        int16_t placedPage;
        bool refused;
    } cases[] = {
        {1, 0, 1, true},
        {1, -1, 1, false},  // deleted
        {1, 0, 2, false},   // on another drawing
        {0, 0, 0, false},   // the symbol editor ignores placed symbols
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("drawing " + std::to_string(c.drawing) + " flag " +
                     std::to_string(c.placedFlag) + " page " + std::to_string(c.placedPage));
        cadtest::SetUpPlot();
        CurrentDrawing = c.drawing;
        SymbolPlacement placed = cadtest::Item<SymbolPlacement>(c.placedPage, 1, kGroup);
        placed.Flag = c.placedFlag;
        Add(SymbolPlacements, placed);
        Add(LineItems, Shape(kShapeLine, 0, 0, 1, 1));
        symbol = SymbolDefinition{};
        symbol.Name = "given";
        symbol.MaxX = 77;
        points.ReDim(0, 3);
        ScriptedUi ui;
        if (c.refused) ui.AnswerMessageBox(vbOK);
        const bool built = MakeSymbolFromGroup(kGroup, symbol, points, false);
        EXPECT_EQ(built, !c.refused);
        EXPECT_EQ(points.UBound(), 0) << "the point list is reset either way";
        if (!c.refused) {
            EXPECT_EQ(CountSymbolElements(symbol), 1);
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The selected Group contains other Symbols. You need to first Explode the "
                  "symbol using the Attribute Editor to include the line objects in a new "
                  "symbol.");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
        EXPECT_EQ(symbol.Name, "given");
        EXPECT_EQ(symbol.MaxX, 77);
        EXPECT_EQ(symbol.Lines(1).Flag, 0);
    }
}

TEST_F(SymbolBuildTest, AnEmptyGroupGivesASymbolWithoutSlotsInTheMarginBox) {
    // fields it does not write keep the caller's values
    symbol.MaxZ = 12;
    symbol.Class = -1;
    symbol.Notes = "kept";
    ASSERT_TRUE(MakeSymbolFromGroup(kGroup, symbol, points, true));
    EXPECT_EQ(CountSymbolElements(symbol), 0);
    ExpectExtents(symbol, {-0.35f, -0.35f, 0.35f, 0.35f});
    EXPECT_EQ(symbol.MaxZ, 12);
    EXPECT_EQ(symbol.Class, -1);
    EXPECT_EQ(symbol.Notes, "kept");
}

TEST_F(SymbolBuildTest, ExtentsOfEachKindAndOfAccessoryParts) {
    auto withPoints = [](std::initializer_list<std::pair<float, float>> xy) {
        VbArray<PolylinePoint> list(0, 0);
        for (auto [x, y] : xy) {
            PolylinePoint& p = list(list.Grow());
            p.lineID = "ANY";
            p.X = x;
            p.Y = y;
        }
        return list;
    };
    SymbolPrimitive circle = Used(kSymbolCircle, 2, 3, 0, 0);
    circle.Radius = 1;
    SymbolPrimitive flat = Used(kSymbolEllipse, 0, 0, 0, 0);
    flat.Radius = 2;
    flat.Aspect = 0.5f;
    SymbolPrimitive tall = flat;
    tall.Aspect = 2;
    SymbolPrimitive arc = Used(kSymbolArc, 0, 0, 0, 0);
    arc.Radius = 1;
    arc.AngleEnd = kPi / 2;
    SymbolPrimitive odd = Used(kSymbolLine, 5, 5, 6, 6);
    odd.Flag = 1;
    SymbolPrimitive poly = Used(kSymbolPolyline, 0, 0, 0, 0);
    struct Case {
        const char* name;
        std::vector<SymbolPrimitive> slots;
        VbArray<PolylinePoint> points;
        Extents box;
    } cases[] = {
        {"empty", {}, {}, {-0.35f, -0.35f, 0.35f, 0.35f}},
        {"circle", {circle}, {}, {0.75f, 1.75f, 3.25f, 4.25f}},
        {"flat ellipse", {flat}, {}, {-2.25f, -1.25f, 2.25f, 1.25f}},
        {"tall ellipse", {tall}, {}, {-1.25f, -2.25f, 1.25f, 2.25f}},
        {"arc", {arc}, {}, {-0.25f, -1.25f, 1.25f, 0.25f}},
        {"accessory only", {Used(kSymbolLine, 2, 3, 6, 8, 5)}, {}, {1.75f, 2.75f, 6.25f, 8.25f}},
        {"body inside the default box brings in the accessory",
         {Used(kSymbolLine, 5, 5, 7, 7, 2), Used(kSymbolLine, 0.05f, 0.05f, 0.08f, 0.08f)},
         {},
         {-0.2f, -0.2f, 7.25f, 7.25f}},
        {"body leaves the default corners: accessory left out",
         {Used(kSymbolLine, 1, 1, 2, 2), Used(kSymbolLine, 10, 10, 12, 12, 3)},
         {},
         {0.75f, 0.75f, 2.25f, 2.25f}},
        {"parts above 100 never count",
         {Used(kSymbolLine, 5, 5, 6, 6, 101)},
         {},
         {-0.35f, -0.35f, 0.35f, 0.35f}},
        {"a slot neither used nor free is skipped",
         {odd, Used(kSymbolLine, 1, 1, 2, 2)},
         {},
         {-0.35f, -0.35f, 2.25f, 2.25f}},
        {"a free slot ends the scan",
         {Used(kSymbolLine, 1, 1, 2, 2), SymbolPrimitive{}, Used(kSymbolLine, 10, 10, 20, 20)},
         {},
         {0.75f, 0.75f, 2.25f, 2.25f}},
        {"polyline takes every point of the list",
         {Used(kSymbolLine, 0, 0, 1, 1), poly},
         withPoints({{3, 4}, {-2, -1}}),
         {-2.25f, -1.25f, 3.25f, 4.25f}},
        {"polyline in slot 1 starts from its start point",
         {Used(kSymbolPolyline, 1, 1, 0, 0)},
         withPoints({{3, 4}}),
         {0.75f, 0.75f, 3.25f, 4.25f}},
    };
    for (Case& c : cases) {
        SCOPED_TRACE(c.name);
        SymbolDefinition s;
        for (size_t k = 0; k < c.slots.size(); ++k) s.Lines(static_cast<int>(k) + 1) = c.slots[k];
        ComputeSymbolExtents(s, c.points);
        ExpectExtents(s, c.box);
    }
}

TEST_F(SymbolBuildTest, ArcExtentsPassTheQuarterPointsBetweenTheAngles) {
    struct Case {
        const char* name;
        float start, end, cx, cy, r;
        Extents box;
    } cases[] = {
        {"first quarter", 0, kPi / 2, 0, 0, 1, {0, -1, 1, 0}},
        {"wraps through 0", 3 * kPi / 2, kPi / 2, 5, 5, 2, {5, 3, 7, 7}},
        {"full turn", 0, 2 * kPi, 1, 1, 1, {0, 0, 2, 2}},
        {"top, no quarter point but pi/2",
         kPi / 4,
         3 * kPi / 4,
         0,
         0,
         1,
         {-0.70711f, -1, 0.70711f, -0.70711f}},
        {"across 0 from below", -kPi / 4, kPi / 4, 0, 0, 1, {0.70711f, -0.70711f, 1, 0.70711f}},
        {"below -4 quarters, moved up a turn",
         -9 * kPi / 4,
         -7 * kPi / 4,
         0,
         0,
         1,
         {0.70711f, -0.70711f, 1, 0.70711f}},
        {"within a quarter", 0.1f, 0.2f, 0, 0, 10, {9.80067f, -1.98669f, 9.95004f, -0.99833f}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        float minX = 99, minY = 99, maxX = 99, maxY = 99;
        ArcExtents(c.start, c.end, c.cx, c.cy, c.r, minX, minY, maxX, maxY);
        EXPECT_NEAR(minX, c.box.minX, 1e-4f) << "minX";
        EXPECT_NEAR(minY, c.box.minY, 1e-4f) << "minY";
        EXPECT_NEAR(maxX, c.box.maxX, 1e-4f) << "maxX";
        EXPECT_NEAR(maxY, c.box.maxY, 1e-4f) << "maxY";
    }
}

TEST_F(SymbolBuildTest, MovingTheOriginMovesEveryElementAndItsOwnPolylinePoints) {
    SymbolPrimitive arc = Used(kSymbolArc, 1, 1, 1, 1);
    arc.CenterX = 4;
    arc.CenterY = 6;
    arc.Radius = 1;
    arc.AngleEnd = 2 * kPi;
    SymbolPrimitive poly = Used(kSymbolPolyline, 0, 0, 2, 2);
    poly.lineID = "MINE";
    symbol.Lines(1) = arc;
    symbol.Lines(2) = poly;
    symbol.Lines(4) = Used(kSymbolLine, 50, 50, 60, 60);  // after a free slot: not moved
    points.ReDim(0, 2);
    points(1).lineID = "MINE";
    points(1).X = 3;
    points(1).Y = 3;
    points(2).lineID = "NOT MINE";
    points(2).X = 3;
    points(2).Y = 3;
    MoveSymbolOrigin(symbol, points, 1, 2, false);
    EXPECT_EQ(symbol.Lines(1).CenterX, 3);
    EXPECT_EQ(symbol.Lines(1).CenterY, 4);
    ExpectSegment(symbol.Lines(1), 0, -1, 0, -1);
    ExpectSegment(symbol.Lines(2), -1, -2, 1, 0);
    EXPECT_EQ(points(1).X, 2);
    EXPECT_EQ(points(1).Y, 1);
    EXPECT_EQ(points(2).X, 3) << "a point of another line stays";
    ExpectSegment(symbol.Lines(4), 50, 50, 60, 60);
    // the circle of the arc (2..4, 3..5) and every point of the list (2..3, 1..3)
    ExpectExtents(symbol, {1.75f, 0.75f, 4.25f, 5.25f});
}

TEST_F(SymbolBuildTest, TextsMoveWithTheSymbolOrAreLaidOutAsAColumn) {
    for (bool layout : {false, true}) {
        SCOPED_TRACE(layout ? "laid out" : "moved");
        SymbolDefinition s;
        s.Lines(1) = Used(kSymbolLine, 0, 0, 10, 9);
        for (int k = 1; k <= kSymbolTextSlots; ++k) {
            s.Texts(k).X = static_cast<float>(k);
            s.Texts(k).Y = static_cast<float>(-k);
        }
        VbArray<PolylinePoint> none(0, 0);
        MoveSymbolOrigin(s, none, 1, 1, layout);
        // box after the move: (-1.25, -1.25)..(9.25, 8.25); a column step of 9.5 / 9
        const int rowOfSlot[kSymbolTextSlots + 1] = {0, 3, 1, 6, 7, 8, 0, 5, 4, 2, 9};
        for (int k = 1; k <= kSymbolTextSlots; ++k) {
            SCOPED_TRACE("text " + std::to_string(k));
            if (layout) {
                EXPECT_EQ(s.Texts(k).X, 0);
                EXPECT_NEAR(s.Texts(k).Y, -1.25f + rowOfSlot[k] * 9.5f / 9, 1e-5f);
            } else {
                EXPECT_EQ(s.Texts(k).X, k - 1);
                EXPECT_EQ(s.Texts(k).Y, -k - 1);
            }
        }
    }
}

TEST_F(SymbolBuildTest, AttributeTextsComeFromTheTemplateElseTheDefaultSymbolElseAColumn) {
    const char* labels[] = {"Unit",    "Color",   "Channel", "Dimmer",      "Circuit",
                            "Purpose", "Wattage", "Lamp",    "Field Angle", "User Label"};
    enum Source { Template, DefaultSymbol, Column };
    for (Source source : {Template, DefaultSymbol, Column}) {
        SCOPED_TRACE(source);
        cadtest::SetUpPlot();
        CurrentDrawing = 1;
        Add(LineItems, Shape(kShapeLine, 10, 20, 30, 20));
        if (source == Template) {
            // wherever it lies, deleted or not
            SymbolPlacement tmpl = cadtest::Item<SymbolPlacement>(3, 1, 0);
            tmpl.Flag = -1;
            tmpl.Purpose = "symboltemplate";
            for (int k = 1; k <= 10; ++k) tmpl.Texts(k).String = "T" + std::to_string(k);
            tmpl.Texts(4).FontSize = 21;
            Add(SymbolPlacements, cadtest::Item<SymbolPlacement>(1, 1, 0));
            Add(SymbolPlacements, tmpl);
        }
        if (source == Column) SymbolLibrary(0).Name.clear();
        SymbolLibrary(0).Texts(4).String = "from the default symbol";
        symbol = SymbolDefinition{};
        symbol.Texts(3).Flag = -1;
        symbol.Texts(3).Justify = 2;
        ASSERT_TRUE(MakeSymbolFromGroup(kGroup, symbol, points, false));
        switch (source) {
            case Template:
                EXPECT_EQ(symbol.Texts(4).String, "T4");
                EXPECT_EQ(symbol.Texts(4).FontSize, 21);
                EXPECT_EQ(symbol.Texts(3).Flag, 0) << "the slots are copied whole";
                break;
            case DefaultSymbol:
                EXPECT_EQ(symbol.Texts(4).String, "from the default symbol");
                EXPECT_EQ(symbol.Texts(4).Y, SymbolLibrary(0).Texts(4).Y);
                break;
            case Column:
                for (int k = 1; k <= 10; ++k) {
                    SCOPED_TRACE(k);
                    EXPECT_EQ(symbol.Texts(k).String, labels[k - 1]);
                    EXPECT_EQ(symbol.Texts(k).X, 0);
                    EXPECT_EQ(symbol.Texts(k).FontStyle, "Arial");
                    EXPECT_EQ(symbol.Texts(k).FontSize, 12);
                    EXPECT_EQ(symbol.Texts(k).FontBold, 0);
                }
                EXPECT_EQ(symbol.Texts(6).Y, symbol.MinY) << "Purpose at the bottom";
                EXPECT_NEAR(symbol.Texts(10).Y, symbol.MaxY, 1e-5f) << "User Label at the top";
                EXPECT_EQ(symbol.Texts(3).Flag, -1) << "flag and alignment stay";
                EXPECT_EQ(symbol.Texts(3).Justify, 2);
                break;
        }
    }
}

TEST_F(SymbolBuildTest, NameTypeAndCategoryComeFromTheEditedSymbolElseTheCurrentOne) {
    struct Case {
        const char* editorName;
        int16_t drawing;
        int32_t current;
        const char* name;
        const char* manuf;
        const char* lib;
    } cases[] = {
        {"Fresnel", 3, 2, "New Symbol", "ACME", "SPOTS"},     // found: built on a drawing
        {"Fresnel", 0, 2, "Fresnel", "ACME", "SPOTS"},        // found: in the symbol editor
        {"fresnel", 3, 1, "Leko", "LEKOCO", "ELLIPSOIDALS"},  // names are compared exactly
        {"", 0, 0, "New Symbol", "Generic", "GENERIC"},       // the default symbol
        {"", 3, 3, "New Symbol", "X", "Y"},                   // "DEFAULT" in any case
        {"", 3, 9, "New Symbol", "", ""},  // a current symbol outside the library
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.editorName) + " on drawing " + std::to_string(c.drawing));
        cadtest::SetUpPlot();
        SymbolLibrary.ReDimPreserve(3);
        auto entry = [](int32_t i, const char* name, const char* manuf, const char* lib) {
            SymbolLibrary(i).Name = name;
            SymbolLibrary(i).Manuf = manuf;
            SymbolLibrary(i).Lib = lib;
        };
        entry(1, "Leko", "LEKOCO", "ELLIPSOIDALS");
        entry(2, "Fresnel", "ACME", "SPOTS");
        entry(3, "DEFAULT", "X", "Y");
        CurrentDrawing = c.drawing;
        CurrentSymbolName = c.editorName;
        CurrentLibrarySymbol = c.current;
        Add(LineItems, Shape(kShapeLine, 0, 0, 1, 1));
        ASSERT_TRUE(Build());
        EXPECT_EQ(symbol.Name, c.name);
        EXPECT_EQ(symbol.Manuf, c.manuf);
        EXPECT_EQ(symbol.Lib, c.lib);
    }
}

TEST_F(SymbolBuildTest, CountSymbolElementsCountsTheRunOfUsedSlots) {
    struct Case {
        std::vector<int> usedSlots;
        int16_t count;
    } cases[] = {{{}, 0}, {{1, 2, 3, 5}, 3}, {{2, 3}, 0}, {{}, 300}};
    for (Case& c : cases) {
        SymbolDefinition s;
        if (c.count == 300)
            for (int k = 1; k <= 300; ++k) c.usedSlots.push_back(k);
        for (int k : c.usedSlots) s.Lines(k).Flag = -1;
        EXPECT_EQ(CountSymbolElements(s), c.count) << c.usedSlots.size() << " slots used";
    }
}

}  // namespace
