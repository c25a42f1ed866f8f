// A whole editing session: a pipe with ten hung instruments, patched, grouped, moved, turned,
// copied, the copy deleted, saved and reopened; every value is checked against the geometry
// worked out by hand, and the reopened design against the one saved.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "cad/engine/bulk_delete.h"
#include "cad/placing/place_instrument.h"
#include "cad/placing/place_position.h"
#include "cad/placing_testing.h"
#include "cad/transforms/group_copy.h"
#include "cad/transforms/group_explode.h"
#include "cad/transforms/group_move.h"
#include "cad/transforms/group_rotate.h"
#include "model/programvalues.h"
#include "storage/plotfile_testing.h"
#include "testing/record_diff.h"

namespace {

constexpr int kUnits = 10;
constexpr int32_t kGroup = 5;

void Answer(VbMsgBoxResult answer, void (*step)()) {
    ScriptedUi ui;
    ui.AnswerMessageBox(answer);
    step();
}

TEST(PlacingScenarioTest, HungPipeMovedTurnedCopiedAndSavedKeepsEveryValue) {
    plotfile_test::ResetDesign();
    placetest::SetUpFixtures();
    CurrentDrawing = 1;
    CurrentLayer = 1;
    UnitsPerFoot = 12;
    placetest::MakePickable();

    // A 20 ft pipe at the origin and ten units along it, 20 apart from -90 to 90.
    PlotTables().PositionTypes(kRigPipe).Length = 20;
    PlotTables().PositionTypes(kRigPipe).NextName = "1st Electric";
    PlaceLightingPosition(kRigPipe, 0, 0, 0, 0, 0);
    const int32_t pipe = CurrentLightingPosition;
    ASSERT_EQ(pipe, 1);
    CurrentGel = "R02";
    for (int k = 1; k <= kUnits; ++k) {
        PlaceInstrument(pipe, static_cast<float>(-110 + 20 * k), 0);
        Instrument& unit = Instruments(CurrentInstrument);
        unit.CircuitNumber(1) = "A" + std::to_string(k);
        unit.DimmerNumber(1) = static_cast<int16_t>(100 + k);
        unit.ChannelNumber(1) = std::to_string(k);
        unit.NumCircuits = 1;
    }
    ASSERT_EQ(Instruments.UBound(), kUnits);

    // The pipe and its units form group 5, as a window selection of the pipe makes them.
    LightingPositions(pipe).Group = kGroup;
    GroupInstrumentsWithPipes(kGroup);
    LastGroupNumber = kGroup;
    SelectedGroup = kGroup;

    Answer(vbYes, [] { MoveSelectedGroup(kGroup, 120, 60); });
    EXPECT_EQ(LightingPositions(pipe).X, 120.0f);
    EXPECT_EQ(LightingPositions(pipe).Y, 60.0f);
    EXPECT_EQ(LightingPositions(pipe).LabelX, 120.0f + 127.0f);  // 7 past its end, 6 above
    EXPECT_EQ(LightingPositions(pipe).LabelY, 54.0f);

    // Turned about the pipe's centre toward the pointer due +y of it: bearing 180 from an
    // orientation of 0 is a half turn, so the units now run from +90 to -90 of the centre.
    CurrentLightingPosition = pipe;
    Answer(vbYes, [] { RotateSelection(kGroup, 2, 120, 60, 120, 160); });
    ASSERT_EQ(LightingPositions(pipe).Orientation, 180);
    EXPECT_NEAR(LightingPositions(pipe).LabelX, -7.0f, 1e-3);
    EXPECT_NEAR(LightingPositions(pipe).LabelY, 66.0f, 1e-3);
    for (int k = 1; k <= kUnits; ++k) {
        const Instrument& unit = Instruments(k);
        const float along = static_cast<float>(-110 + 20 * k);
        EXPECT_NEAR(unit.X, 120.0f - along, 1e-3) << k;
        EXPECT_NEAR(unit.Y, 60.0f, 1e-3) << k;
        EXPECT_EQ(unit.Orientation, 180) << k;
        EXPECT_EQ(unit.FocusX, unit.X) << k;
        EXPECT_EQ(unit.HolderNumber, pipe) << k;
    }

    // Copied 300 down; the copies form group 6 and hang on the pipe's copy.
    Answer(vbYes, [] { CopySelection(kGroup, 0, 0, 300); });
    EXPECT_EQ(SelectedGroup, 6);
    ASSERT_EQ(LightingPositions.UBound(), 2);
    ASSERT_EQ(Instruments.UBound(), 2 * kUnits);
    for (int k = 1; k <= kUnits; ++k) {
        const Instrument& copy = Instruments(kUnits + k);
        EXPECT_EQ(copy.HolderNumber, 2) << k;
        EXPECT_EQ(copy.Group, 6) << k;
        EXPECT_EQ(copy.X, Instruments(k).X) << k;
        EXPECT_EQ(copy.Y, Instruments(k).Y + 300) << k;
        EXPECT_EQ(copy.CircuitNumber(1), "A" + std::to_string(k)) << k;
    }
    // The copy deleted again.
    Answer(vbYes, [] { DeleteSelectedGroup(6); });
    EXPECT_EQ(LightingPositions(2).Flag, -1);
    EXPECT_EQ(Instruments(2 * kUnits).Flag, -1);

    // What the design holds now, saved and reopened.
    const LightingPosition pipeSaved = LightingPositions(pipe);
    VbArray<Instrument> unitsSaved = Instruments;
    plotfile_test::TempFolder folder;
    const std::string path = folder.File("scenario.ovd");
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path, 1, 1), 0) << ui.PromptLog();
    }
    plotfile_test::ResetDesign();
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(path, 0, 0), 0) << ui.PromptLog();
    }
    // The deleted units of the copy are left out of the file; its position keeps its place
    // (positions are numbered by their index), still deleted.
    ASSERT_EQ(Instruments.UBound(), kUnits);
    ASSERT_EQ(LightingPositions.UBound(), 2);
    EXPECT_EQ(LightingPositions(2).Flag, -1);
    EXPECT_RECORD_EQ(LightingPositions(1), pipeSaved, kLightingPositionKeys);
    // Opening sorts the units by their unit number; each one is found again by it, with every
    // value as saved.
    for (int k = 1; k <= kUnits; ++k) {
        const Instrument& unit = Instruments(k);
        const int number = std::stoi(unit.Number);
        ASSERT_GE(number, 1);
        ASSERT_LE(number, kUnits);
        Instrument expected = unitsSaved(number);
        // The fixture type is placed as a text and read back as a number: the same index.
        EXPECT_EQ(unit.Type.ToLong(), expected.Type.ToLong());
        expected.Type = unit.Type;
        // The save wrote the units in that order, so each one's 3D node is named by its place.
        expected.Index3D = k;
        EXPECT_RECORD_EQ(unit, expected, kInstrumentKeys);
        EXPECT_EQ(unit.Group, kGroup);
        EXPECT_EQ(unit.HolderNumber, 1);
        EXPECT_EQ(unit.GelNumber(1), "R02");
        EXPECT_EQ(unit.Load, 575);
        EXPECT_EQ(unit.DimmerNumber(1), 100 + number);
        EXPECT_EQ(unit.CircuitNumber(1), "A" + std::to_string(number));
        EXPECT_NEAR(unit.X, 120.0f - static_cast<float>(-110 + 20 * number), 1e-3);
        EXPECT_NEAR(unit.Y, 60.0f, 1e-3);
        EXPECT_EQ(unit.Orientation, 180);
    }
    EXPECT_EQ(LightingPositions(1).Name, "1st Electric");
    plotfile_test::ResetDesign();
}

}  // namespace
