// Copying instruments and lighting positions with the copy tool: the array copy, the hanging
// height and facing taken from a ladder or boom, the warning for a copy hung on nothing, a
// position copied to a new place or its units onto a matching position, and the 3D bodies.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/tool_testing.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_copy.h"
#include "model/library_expendables.h"
#include "model/stats_statistics.h"
#include "testing/scripted_ui.h"

namespace {

using tooltest::Plot;

// The array window answering as the user would: OK with a shape, or Cancel.
class ArrayWindow {
  public:
    ArrayWindow(int16_t rows, int16_t columns, float rowSpacing, float columnSpacing,
                bool cancel = false) {
        previous_ = SetCopyToolWindowHooks({[=, this] {
            ++opened;
            if (cancel) {
                ToolStep = 3;
                return;
            }
            CArrayRows = rows, CArrayCols = columns;
            CArrayRowSpc = rowSpacing, CArrayColSpc = columnSpacing;
        }});
    }
    ~ArrayWindow() { SetCopyToolWindowHooks(previous_); }
    int opened = 0;

  private:
    CopyToolWindowHooks previous_;
};

class CopyHungTest : public ::testing::Test {
  protected:
    void SetUp() override {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        ToolStep = 0;
        TRIMHGTPROMPT = 0;
    }
    // The place and holder of every instrument from `from` on.
    static std::vector<std::vector<float>> UnitsFrom(int32_t from) {
        std::vector<std::vector<float>> out;
        for (int32_t i = from; i <= Instruments.UBound(); ++i)
            out.push_back({Instruments(i).X, Instruments(i).Y,
                           static_cast<float>(Instruments(i).HolderNumber)});
        return out;
    }
    Plot plot;
};

TEST_F(CopyHungTest, ShiftClickMakesTheArrayEachCopyHungOnThePositionUnderIt) {
    tooltest::ToolScene scene;
    ArrayWindow window(2, 3, 24, 36);
    tooltest::CopyClick(0, 0, 0);
    float x = 60, y = 200;  // the first copy on the pipe at y = 200
    tooltest::CopyClick(1, x, y);
    EXPECT_EQ(window.opened, 1);
    const float pipe = static_cast<float>(plot.pipe);
    EXPECT_EQ(UnitsFrom(4), (std::vector<std::vector<float>>{{60, 200, pipe},
                                                             {96, 200, pipe},
                                                             {132, 200, pipe},
                                                             {60, 224, 0},
                                                             {96, 224, 0},
                                                             {132, 224, 0}}));
    EXPECT_EQ(ToolStep, 0);
    EXPECT_EQ(CurrentInstrument, 9);
    EXPECT_EQ(scene.prompt, "Select item to Copy");
    // A plain click makes one copy and keeps the shape for the next Shift-click.
    tooltest::CopyClick(0, 0, 0);
    float px = 300, py = 300;
    tooltest::CopyClick(0, px, py);
    EXPECT_EQ(Instruments.UBound(), 10);
    EXPECT_EQ(CArrayRows, 2);
    EXPECT_EQ(CArrayCols, 3);
}

TEST_F(CopyHungTest, ACancelledArrayWindowCopiesNothingAndWaitsAtTheNewPoint) {
    tooltest::ToolScene scene;
    ArrayWindow window(2, 2, 10, 10, true);
    tooltest::CopyClick(0, 0, 0);
    float x = 400, y = 400;
    tooltest::CopyClick(1, x, y);
    EXPECT_EQ(Instruments.UBound(), 3);
    EXPECT_EQ(ToolStep, 3);
    EXPECT_EQ(AnchorX, 400.0f);
    EXPECT_EQ(AnchorY, 400.0f);
    float x2 = 420, y2 = 420;
    tooltest::CopyClick(0, x2, y2);  // the next click copies
    EXPECT_EQ(Instruments.UBound(), 4);
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(CopyHungTest, ACopyOnNoPositionWarnsWhenAskedAndIsStillMade) {
    tooltest::ToolScene scene;
    TRIMHGTPROMPT = -1;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    tooltest::CopyClick(0, 0, 0);
    float x = 400, y = 400;
    tooltest::CopyClick(0, x, y);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "No Lighting Position found to hang Instrument.\nUse Move operation to place "
              "Instrument on a Lighting Position.");
    EXPECT_EQ(ui.Prompts()[0].title, "Copy Instrument");
    EXPECT_EQ(Instruments.UBound(), 4);
    EXPECT_EQ(Instruments(4).HolderNumber, 0);
}

TEST_F(CopyHungTest, LaddersAndBoomsGiveTheHangingHeightAndFacing) {
    const int32_t ladder = placetest::AddPosition(kRigLadder, 300, 100, 90);
    LightingPositions(ladder).TrimL = 20;
    const int32_t upright = placetest::AddPosition(kRigLadder, 300, 100, 180);
    LightingPositions(upright).TrimL = 20;
    const int32_t boom = placetest::AddPosition(kRigBoom, 500, 100);
    LightingPositions(boom).TrimL = 5;
    struct Case {
        int32_t position;
        float x, y;
        float trim;
        std::optional<int16_t> facing;
    };
    const std::vector<Case> cases = {
        {ladder, 324, 100, 18, 90},  // a foot less for every 12 units across in X
        {ladder, 276, 130, 18, 90},
        {upright, 300, 136, 17, 180},  // standing at 180: measured along Y
        {boom, 500, 76, 7, std::nullopt},
        {boom, 510, 124, 7, std::nullopt},
    };
    for (const Case& c : cases) {
        const std::optional<HungPlace> place = HungPlaceOn(c.position, c.x, c.y);
        ASSERT_TRUE(place.has_value()) << c.position;
        EXPECT_FLOAT_EQ(place->Trim, c.trim) << c.position << " " << c.x << "," << c.y;
        EXPECT_EQ(place->Orientation, c.facing) << c.position;
    }
    EXPECT_FALSE(HungPlaceOn(plot.pipe, 10, 200).has_value());
    EXPECT_FALSE(HungPlaceOn(0, 10, 200).has_value());
    EXPECT_FALSE(HungPlaceOn(99, 10, 200).has_value());
}

TEST_F(CopyHungTest, AUnitCopiedOntoALadderHangsOnItAtItsHeightAndFacing) {
    LightingPosition l = cadtest::Item<LightingPosition>();
    l.Type = kRigLadder, l.Length = 4, l.NumberPipes = 1, l.Spaceing = 10;
    l.X = 300, l.Y = 100, l.TrimL = 20;
    const int32_t ladder = cadtest::Add(LightingPositions, l);
    Instruments(plot.unit).Orientation = 45;
    Instruments(plot.unit).Trim = 3;
    tooltest::ToolScene scene;
    tooltest::CopyClick(0, 0, 0);
    tooltest::CopyClick(0, 320, 90);  // one rung, 10 units below the ladder's point
    const Instrument& copy = Instruments(Instruments.UBound());
    EXPECT_EQ(copy.HolderNumber, ladder);
    EXPECT_FLOAT_EQ(copy.Trim, 20.0f - 10.0f / 12.0f);
    EXPECT_EQ(copy.Orientation, 0);
    EXPECT_EQ(Instruments(plot.unit).Trim, 3.0f);  // the source keeps its own
}

TEST_F(CopyHungTest, APositionCopiedToANewPlaceTakesItsUnitsByTheExactDistance) {
    tooltest::ToolScene scene;
    scene.threeD = true;
    Instruments(plot.hungB).Flag = -1;  // deleted: not copied
    tooltest::CopyClick(0, 120, 200);
    ASSERT_EQ(PickedKind, 2);
    tooltest::CopyClick(0, 10.5f, 500.25f);
    ASSERT_EQ(LightingPositions.UBound(), 2);
    EXPECT_EQ(LightingPositions(2).X, 10.5f);
    EXPECT_EQ(LightingPositions(2).Y, 500.25f);
    // 10.5 - 120 across and 500.25 - 200 down, not rounded.
    EXPECT_EQ(UnitsFrom(4), (std::vector<std::vector<float>>{{-49.5f, 500.25f, 2}}));
    EXPECT_EQ(scene.nodes.calls,
              (std::vector<std::string>{"Build3DPosition 2", "Build3DFixture 4"}));
    EXPECT_EQ(scene.prompt, "Select item to Copy");
    EXPECT_EQ(ToolStep, 0);
}

TEST_F(CopyHungTest, HungUnitCopiesGetTheirGelColourOrWhiteBodiesInThe3DView) {
    std::vector<std::pair<uint32_t, uint32_t>> bodies;
    struct Case {
        int16_t coloured;
        std::vector<std::pair<uint32_t, uint32_t>> want;  // outline, body
    };
    const std::vector<Case> cases = {
        {-1, {{0xFF0000, 0xFF0000}, {0, 0xFFFFFF}}},  // gel colour; no gel: black on white
        {0, {{0, 0xFF0000}, {0, 0xFFFFFF}}},          // the layer's colour (black)
    };
    for (const Case& c : cases) {
        plot = tooltest::BuildPlot();
        EditTool = 5;
        Instruments(plot.hungA).GelNumber(1) = "L201";  // pure blue
        ShowInstrumentsColored = c.coloured;
        bodies.clear();
        tooltest::ToolScene scene;
        scene.threeD = true;
        // In place of the scene's recorder, which puts its predecessor back at the end.
        SetNode3DHook([&](const Node3DCall& call) {
            if (call.routine == "Build3DFixture") bodies.push_back({call.colour, call.gel});
        });
        tooltest::CopyClick(0, 120, 200);
        tooltest::CopyClick(0, 120, 1000);
        EXPECT_EQ(bodies, c.want) << "coloured " << c.coloured;
    }
}

TEST_F(CopyHungTest, APipeCopiedOntoAPipeAddsOnlyItsUnits) {
    const int32_t other = placetest::AddPosition(kRigPipe, 120, 800);
    tooltest::ToolScene scene;
    tooltest::CopyClick(0, 120, 200);
    tooltest::CopyClick(0, 100, 800);
    EXPECT_EQ(LightingPositions.UBound(), other);
    const float o = static_cast<float>(other);
    EXPECT_EQ(UnitsFrom(4), (std::vector<std::vector<float>>{{60, 800, o}, {180, 800, o}}));
}

TEST_F(CopyHungTest, CtrlCopiesAGroupedUnitAloneAndAGroupedPositionTakesItsUnitsAlong) {
    Instruments(plot.unit).Group = 8;
    Distros(plot.distro).Group = 8;
    {
        tooltest::ToolScene scene;
        tooltest::CopyClick(0, 0, 0);
        float x = 400, y = 400;
        tooltest::CopyClick(2, x, y);
        EXPECT_EQ(Instruments.UBound(), 4);
        EXPECT_EQ(Distros.UBound(), 1);
        EXPECT_EQ(Instruments(4).Group, 0);
    }
    LightingPositions(plot.pipe).Group = 9;
    tooltest::ToolScene scene;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    tooltest::CopyClick(0, 120, 200);
    tooltest::CopyClick(0, 0, 1000);
    EXPECT_EQ(LightingPositions.UBound(), 2);
    // The position's two units joined its group and were copied onto the copy.
    EXPECT_EQ(Instruments.UBound(), 6);
    EXPECT_EQ(Instruments(6).HolderNumber, 2);
    EXPECT_EQ(Instruments(6).Y, 1000.0f);
}

// A copy that brings more than one entity (a position with its units, a polyline with its
// points, an array of copies of a unit) is refused whole when the design lacks room for all of it,
// saying how many it would add and how many fit; with room for exactly all it is made.
TEST_F(CopyHungTest, ACopyBeyondTheEntityLimitIsRefusedWhole) {
    struct Case {
        float pickX, pickY, toX, toY;
        int16_t shift;  // 1: the array window's shape, 2 rows of 3
        int64_t adds;
        std::string said;
    };
    const std::vector<Case> cases = {
        {120, 200, 120, 1000, 0, 3, "The copy of the position with its 2 instruments"},
        {60, 600, 60, 900, 0, 4, "The copy of the polyline with its 3 points"},
        {0, 0, 60, 1000, 1, 6, "The array copy"},
    };
    ArrayWindow window(2, 3, 24, 36);
    for (const Case& c : cases) {
        for (const int64_t room : {c.adds - 1, c.adds}) {
            plot = tooltest::BuildPlot();
            EditTool = 5;
            Gels.ReDim(0,
                       static_cast<int32_t>(Gels.UBound() + 31000 - room - CountDrawingEntities()));
            const int32_t before = CountDrawingEntities();
            tooltest::ToolScene scene;
            ScriptedUi ui;
            if (room < c.adds) ui.AnswerMessageBox(vbOK);
            tooltest::CopyClick(0, c.pickX, c.pickY);
            tooltest::CopyClick(c.shift, c.toX, c.toY);
            if (room < c.adds) {
                ASSERT_EQ(ui.Prompts().size(), 1u) << c.said;
                EXPECT_EQ(ui.Prompts()[0].title, c.shift == 1 ? "Array Copy" : "Copy");
                EXPECT_EQ(ui.Prompts()[0].text.rfind(
                              c.said + " would add " + std::to_string(c.adds) +
                                  " drawing entities, and only " + std::to_string(room) + " fit",
                              0),
                          0u)
                    << ui.Prompts()[0].text;
                EXPECT_EQ(CountDrawingEntities(), before) << c.said;
            } else {
                EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
                EXPECT_EQ(CountDrawingEntities(), 31000) << c.said;
            }
        }
    }
}

}  // namespace
