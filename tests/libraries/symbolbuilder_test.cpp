// What the quick symbol builder decides without its window: the type and category lists, the
// element count of a selection, the canvas's view commands, fit and redraw, its keys, and the
// pointer read-out of the set-origin mode.
#include "libraries/symbolbuilder.h"

#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

class SymbolBuilderTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 2;
    }

    static void Library(const std::vector<std::string>& types) {
        SymbolLibrary.ReDim(0, static_cast<int32_t>(types.size()) - 1);
        for (size_t i = 0; i < types.size(); ++i) {
            SymbolLibrary(static_cast<int32_t>(i)).Manuf = types[i];
            SymbolLibrary(static_cast<int32_t>(i)).Lib = "cat " + types[i];
        }
    }
    static void UsedSlots(int32_t symbol, int n) {
        for (int k = 1; k <= n; ++k) SymbolLibrary(symbol).Lines(k).Flag = -1;
    }
    static void AddLineItem(int16_t page, int32_t group, int16_t flag = 0) {
        const int32_t i = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
        LineItems.ReDimPreserve(i);
        LineItems(i).Page = page;
        LineItems(i).Group = group;
        LineItems(i).Flag = flag;
        LineItems(i).Type = kShapeLine;
        LineItems(i).X2 = static_cast<float>(i);
    }
    static void Place(int32_t type, int16_t page, int32_t group, int16_t flag = 0,
                      const char* purpose = "0") {
        const int32_t i = SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() + 1 : 1;
        SymbolPlacements.ReDimPreserve(i);
        SymbolPlacements(i).Type = type;
        SymbolPlacements(i).Page = page;
        SymbolPlacements(i).Group = group;
        SymbolPlacements(i).Flag = flag;
        SymbolPlacements(i).Purpose = purpose;
    }
};

TEST_F(SymbolBuilderTest, NamingListsTakeRecordZeroFirstThenTheDistinctOthersInOrder) {
    struct Case {
        std::vector<std::string> types;
        std::vector<std::string> listed;
    };
    const Case cases[] = {
        {{"", "Generic", "Arch", "Generic"}, {"", "Arch", "Generic"}},
        {{"A", "b", "A"}, {"A", "b"}},  // record 0's text does not repeat right after it
        {{"Zed", "b", "A", "Zed", "a"}, {"Zed", "A", "Zed", "a", "b"}},  // by character codes
        {{"Moving", "Wash", "Spot", "Beam", "Par", "Wash", "Ellipsoidal", "Fresnel", "Beam"},
         {"Moving", "Beam", "Ellipsoidal", "Fresnel", "Par", "Spot", "Wash"}},
        {{"Only"}, {"Only"}},
    };
    for (const Case& c : cases) {
        Library(c.types);
        EXPECT_EQ(BuilderNamingList(false), c.listed);
        std::vector<std::string> categories;
        for (const std::string& t : c.listed) categories.push_back("cat " + t);
        EXPECT_EQ(BuilderNamingList(true), categories);
    }
}

TEST_F(SymbolBuilderTest, ListSortUniqueEmptiesTheTailAndNamesTheLastKept) {
    std::vector<std::string> list = {"x", "c", "a", "c", "b", "a"};
    EXPECT_EQ(ListSortUnique(list), 3);
    EXPECT_EQ(list, (std::vector<std::string>{"x", "a", "b", "c", "", ""}));
}

TEST_F(SymbolBuilderTest, CountsTheLiveElementsOfTheGroupOnTheDrawing) {
    Library({"Default", "Big"});
    UsedSlots(0, 12);
    UsedSlots(1, 100);
    SymbolLibrary(1).Lines(102).Flag = -1;  // after the first free slot: not counted
    for (int i = 0; i < 3; ++i) AddLineItem(2, 7);
    AddLineItem(2, 7, -1);  // deleted
    AddLineItem(2, 8);      // another group
    AddLineItem(3, 7);      // another drawing
    Place(1, 2, 7);
    Place(5, 2, 7);  // beyond the library: counts record 0
    Place(1, 2, 7, 0, kSymbolTemplatePurpose);
    Place(1, 2, 7, -1);
    Place(1, 2, 9);
    Place(1, 1, 7);
    EXPECT_EQ(countLinesInGroup(2, 7), 3);
    int32_t symbols = 5;
    EXPECT_EQ(countGraphicLinesInGroup(2, 7, symbols), 112);
    EXPECT_EQ(symbols, 7) << "counting goes on from the value it came with";
    EXPECT_EQ(countLinesInGroup(0, 7), 0);
}

TEST_F(SymbolBuilderTest, ASelectionOverThreeHundredElementsIsReportedAndBuildingGoesOn) {
    Library({"Default"});
    for (int i = 0; i < 310; ++i) AddLineItem(2, 4);
    BuilderWorkingCopy working;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbNo);
    ui.AnswerMessageBox(vbOK);
    BuildWorkingCopyFromGroup(4, working);
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              "Do you want to convert Line Layers to Symbol parts? (ie Base, Yoke, Head)");
    EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNo);
    EXPECT_EQ(ui.Prompts()[1].text,
              "The number of line items in a symbol is currently limited to 300.  The current "
              "selection of lines is 310" +
                  NewLineText +
                  "Some lines will be removed, you may wish to re-select the items to include in "
                  "the symbol.");
}

TEST_F(SymbolBuilderTest, ViewCommandsMoveTheCanvasWindow) {
    SymbolDefinition s;
    s.MinX = 0, s.MaxX = 20, s.MinY = 0, s.MaxY = 8;
    struct Case {
        float command;
        float left, top, width;
    };
    const Case cases[] = {
        {0, 3, 4, 20},      {1, 4, 5, 18},  {-1, 2, 3, 22},   {2, 5, 4, 20},     {-2, 1, 4, 20},
        {3, 3, 6, 20},      {-3, 3, 2, 20}, {4, -5, -11, 30}, {-4, -5, -11, 30}, {5, -10, -10, 20},
        {-5, -10, -10, 20}, {7, 3, 4, 20},  {0.5f, 3, 4, 20},
    };
    for (const Case& c : cases) {
        RecordingSurface canvas(400, 400);
        canvas.SetScaleLeft(3);
        canvas.SetScaleTop(4);
        canvas.SetScaleWidth(20);
        canvas.SetScaleHeight(20);
        ApplyBuilderViewCommand(canvas, c.command, s);
        EXPECT_FLOAT_EQ(canvas.ScaleLeft(), c.left) << "command " << c.command;
        EXPECT_FLOAT_EQ(canvas.ScaleTop(), c.top) << "command " << c.command;
        EXPECT_FLOAT_EQ(canvas.ScaleWidth(), c.width) << "command " << c.command;
        EXPECT_FLOAT_EQ(canvas.ScaleHeight(), c.width) << "command " << c.command;
    }
    RecordingSurface canvas(400, 400);
    canvas.SetScaleWidth(20);
    canvas.SetScaleHeight(20);
    ApplyBuilderViewCommand(canvas, 1, s);
    ApplyBuilderViewCommand(canvas, -1, s);
    EXPECT_FLOAT_EQ(canvas.ScaleWidth(), 19.8f) << "in then out leaves 0.99 of the width";
}

TEST_F(SymbolBuilderTest, TheOpeningViewIsASquareAboutTheSymbol) {
    struct Case {
        float maxX, maxY;
        float side;
    };
    for (const Case c : {Case{0.1f, 0.05f, 48}, Case{10, 20, 80}, Case{20, 10, 30}}) {
        SymbolDefinition s;
        s.MinX = 2, s.MinY = -1, s.MaxX = 2 + c.maxX, s.MaxY = -1 + c.maxY;
        RecordingSurface canvas(400, 400);
        FitBuilderCanvas(canvas, s);
        EXPECT_FLOAT_EQ(canvas.ScaleWidth(), c.side);
        EXPECT_FLOAT_EQ(canvas.ScaleHeight(), c.side);
        EXPECT_FLOAT_EQ(canvas.ScaleLeft(), 2 + c.maxX / 2 - c.side / 2);
        EXPECT_FLOAT_EQ(canvas.ScaleTop(), -1 + c.maxY / 2 - c.side / 2);
    }
}

TEST_F(SymbolBuilderTest, CanvasKeys) {
    struct Case {
        int16_t key, shift;
        std::optional<float> command;
    };
    const Case cases[] = {
        {33, 0, -1},
        {34, 0, 1},
        {37, 0, -2},
        {38, 0, -3},
        {39, 0, 2},
        {40, 0, 3},
        {90, 2, 4},
        {0, 0, 0},
        {90, 0, std::nullopt},
        {33, 1, std::nullopt},
        {39, 2, std::nullopt},
        {65, 0, std::nullopt},
    };
    for (const Case& c : cases)
        EXPECT_EQ(BuilderCanvasKeyCommand(c.key, c.shift), c.command)
            << "key " << c.key << " shift " << c.shift;
}

TEST_F(SymbolBuilderTest, OriginReadOutInFeetAndInchesOrMetres) {
    struct Case {
        int16_t system;
        float x;
        const char* shown;
        float factor;
    };
    const Case cases[] = {
        {1, 30, "2 ' 6\"", 12},          {1, -5, "-0 ' 5\"", 12}, {1, -11.6f, "-1 ' 0\"", 12},
        {1, -30, "-2 ' 6\"", 12},        {1, 0, "0 ' 0\"", 12},   {2, 39.37f, "1. m", 39.37f},
        {2, -19.685f, "-0.5 m", 39.37f},
    };
    for (const Case& c : cases) {
        float factor = 0;
        EXPECT_EQ(OriginReadoutCaption(c.x, 0, c.system, factor),
                  std::string("Select new symbol Origin  X: ") + c.shown +
                      " Y: " + (c.system == 2 ? "0. m" : "0 ' 0\""))
            << c.x;
        EXPECT_FLOAT_EQ(factor, c.factor);
    }
    float factor = 0;
    EXPECT_EQ(OriginReadoutCaption(30, -30, 1, factor),
              "Select new symbol Origin  X: 2 ' 6\" Y: -2 ' 6\"");
}

constexpr uint32_t kBodyColour = 0x112233;

class BuilderRedrawTest : public SymbolBuilderTest {
  protected:
    void SetUp() override {
        SymbolBuilderTest::SetUp();
        GridColor = 0x808080;
        AccessoryKinds(0).DisplayColor = kBodyColour;
        symbol.MinX = -4, symbol.MinY = -2, symbol.MaxX = 4, symbol.MaxY = 2;
        SymbolPrimitive& line = symbol.Lines(1);
        line.Flag = -1;
        line.Type = kSymbolLine;
        line.Thickness = 1;
        line.StartX = -4, line.EndX = 4;
        for (int k = 1; k <= 10; ++k) symbol.Texts(k).Flag = -1;
        symbol.Texts(1) = SymbolTextSlot{0, 0, -1, "UNIT", 0, "Arial", 10, 0, 0, 0, 0};
        switches.fill(0);
        for (int i = 0; i < 4; ++i) switches[i] = 1;
        canvas.SetScaleLeft(-55);
        canvas.SetScaleTop(-55);
        canvas.SetScaleWidth(110);
        canvas.SetScaleHeight(110);
    }
    std::vector<SurfaceRecord> Of(SurfaceOp op, uint32_t colour) const {
        std::vector<SurfaceRecord> out;
        for (const SurfaceRecord& r : canvas.Records())
            if (r.op == op && r.colour == colour) out.push_back(r);
        return out;
    }
    std::set<float> GridColumns() const {
        std::set<float> x;
        for (const SurfaceRecord& r : Of(SurfaceOp::Line, 0x808080))
            if (r.x1 == r.x2) x.insert(r.x1);
        return x;
    }

    SymbolDefinition symbol;
    VbArray<PolylinePoint> points;
    BuilderViewSwitches switches{};
    RecordingSurface canvas{400, 400};
};

TEST_F(BuilderRedrawTest, DrawsTheSymbolTheOriginMarkerAndTheChosenMarks) {
    struct Case {
        bool grid, box;
    };
    for (const Case c : {Case{false, true}, Case{true, false}}) {
        canvas.ClearRecords();
        BuilderCanvasMarks marks;
        marks.grid = c.grid;
        marks.boundingBox = c.box;
        RedrawBuilderCanvas(canvas, 0, symbol, points, switches, marks);
        ASSERT_FALSE(canvas.Records().empty());
        EXPECT_EQ(canvas.Records().front().op, SurfaceOp::Cls) << "cleared first";
        EXPECT_EQ(Of(SurfaceOp::Line, kBodyColour).size(), 1u) << "the symbol's line";
        // The origin marker, red, in every redraw: arms from -1 to 1 and a circle of 0.5.
        const auto arms = Of(SurfaceOp::Line, 255);
        ASSERT_EQ(arms.size(), 2u);
        EXPECT_FLOAT_EQ(arms[0].x1, -1);
        EXPECT_FLOAT_EQ(arms[0].x2, 1);
        EXPECT_FLOAT_EQ(arms[1].y1, -1);
        EXPECT_FLOAT_EQ(arms[1].y2, 1);
        const auto circles = canvas.Records();
        bool circle = false;
        for (const SurfaceRecord& r : circles)
            circle = circle || (r.op == SurfaceOp::Circle && r.circle.radius == 0.5f);
        EXPECT_TRUE(circle);
        const auto boxes = Of(SurfaceOp::Box, 65280);
        ASSERT_EQ(boxes.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_FLOAT_EQ(boxes[0].x1, -4);
            EXPECT_FLOAT_EQ(boxes[0].y1, -2);
            EXPECT_FLOAT_EQ(boxes[0].x2, 4);
            EXPECT_FLOAT_EQ(boxes[0].y2, 2);
            EXPECT_EQ(boxes[0].state.drawStyle, 0);
            EXPECT_EQ(boxes[0].state.fillStyle, 1);
        }
        // The background grid every 6; the Grid mark adds one every 3.
        const std::set<float> columns = GridColumns();
        EXPECT_TRUE(columns.count(6) && columns.count(-6)) << "background grid";
        EXPECT_EQ(columns.count(3) + columns.count(-9), c.grid ? 2u : 0u);
    }
}

TEST_F(BuilderRedrawTest, TextsAtTheirSizeWhenTheCanvasIs110Wide) {
    struct Case {
        float command;  // a plain redraw, then a zoom out from 110 wide
        float width;
    };
    for (const Case c : {Case{0, 110}, Case{-1, 121}}) {
        RedrawBuilderCanvas(canvas, c.command, symbol, points, switches, {});
        EXPECT_FLOAT_EQ(canvas.ScaleWidth(), c.width);
        EXPECT_NEAR(canvas.FontSize(), 10 * 110 / c.width, 1e-3) << c.width;
    }
    symbol.Texts(1).Flag = -1;
    canvas.ClearRecords();
    RedrawBuilderCanvas(canvas, 0, symbol, points, switches, {});
    for (const SurfaceRecord& r : canvas.Records())
        EXPECT_NE(r.op, SurfaceOp::DeviceText) << "a hidden text is not drawn";
}

}  // namespace
