// The built-in rigging kinds: every value of every row, the names in another
// language, and the reset of the two pre-rigged kinds alone.
#include "model/positiontypes.h"

#include <gtest/gtest.h>

#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace {

class PositionTypesTest : public ::testing::Test {
  protected:
    // The tests write to the shared rigging tables and to LanguageOffset, so the state is reset
    // both before and after each one.
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

// The built-in row of a kind, field by field; every field not set is 0 or empty.
PositionType Row(const char* name, const char* next, int16_t number, float height, float length,
                 float spacing, float weight, float trim, int16_t thickness) {
    PositionType r;
    r.Name = name;
    r.NextName = next;
    r.Number = number;
    r.Height = height;
    r.Length = length;
    r.Spaceing = spacing;
    r.Weight = weight;
    // The built-in rows trim both ends alike, so one argument fills both fields.
    r.TrimL = trim;
    r.TrimR = trim;
    r.Thickness = thickness;
    return r;
}

TEST_F(PositionTypesTest, EveryBuiltInRowByValue) {
    PlotTables().PositionTypes(3).Sections = 9;  // left from before: a fresh table forgets it
    InitLightingPositionTypes();
    // The bounds are asserted first because the loop below indexes kinds 0 to 10.
    ASSERT_EQ(PlotTables().PositionTypes.LBound(), 0);
    ASSERT_EQ(PlotTables().PositionTypes.UBound(), 10);
    PositionType preRiggedPipe =
        Row("Pipe Pre-Rigged", "Pipe Pre-Rigged 1", 0, 0, 7.5f, 2, 10, 12, 2);
    // The pre-rigged kinds carry fixture counts and a hidden name on top of what Row sets; the
    // truss also has two rows.
    preRiggedPipe.NumberOfFixtures = 6;
    preRiggedPipe.HideName = -1;
    PositionType preRiggedTruss =
        Row("Truss Pre-Rigged", "Truss Pre-Rigged 1", 4, 30, 8, 30, 76, 12, 1);
    preRiggedTruss.NumberOfFixtures = 6;
    preRiggedTruss.NumberOfRows = 2;
    preRiggedTruss.HideName = -1;
    // The position in this array is the kind number, so the order matters: index 5 is the
    // pre-rigged pipe and index 6 the pre-rigged truss.
    const PositionType want[11] = {
        Row("None", "", 0, 0, 0, 0, 0, 12, 1),
        Row("Pipe", "Pipe 1", 0, 0, 20, 2, 0, 12, 2),
        Row("Truss", "Truss 1", 4, 6, 6, 6, 30, 12, 1),
        Row("Ladder", "Ladder 1", 3, 0, 3, 24, 15, 12, 1),
        Row("Boom", "Boom 1", 2, 6, 3, 24, 30, 12, 1),
        preRiggedPipe,
        preRiggedTruss,
        Row("Grip", "Grip 1", 0, 0, 0, 0, 0, 0, 1),
        Row("Mounting", "Mounting 1", 0, 0, 0, 0, 0, 0, 1),
        Row("Stand", "Stand 1", 0, 0, 0, 0, 0, 0, 1),
        Row("Dolly", "Dolly 1", 0, 0, 0, 0, 0, 0, 1),
    };
    for (int kind = 0; kind <= 10; ++kind)
        EXPECT_RECORD_EQ(PlotTables().PositionTypes(kind), want[kind], kPositionTypeKeys)
            << "kind " << kind;
}

TEST_F(PositionTypesTest, NamesComeFromTheCurrentLanguageWithoutTheirFirstAmpersand) {
    // The language must be set before the table is filled, because the names are stored in the
    // rows at that moment.
    LanguageOffset = 5000;  // French
    InitLightingPositionTypes();
    EXPECT_EQ(PlotTables().PositionTypes(kRigNone).Name, "Aucun");
    // The kind "none" has no next name in any language tested here; the other kinds get their name
    // followed by " 1".
    EXPECT_EQ(PlotTables().PositionTypes(kRigNone).NextName, "");
    EXPECT_EQ(PlotTables().PositionTypes(kRigLadder).Name, "Échelle");
    EXPECT_EQ(PlotTables().PositionTypes(kRigLadder).NextName, "Échelle 1");
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).Name, "Poutre pré-équipée");
    EXPECT_EQ(PlotTables().PositionTypes(kRigDolly).NextName, "Chariot 1");
}

TEST_F(PositionTypesTest, ResettingThePreRiggedKindsKeepsEverythingElse) {
    InitLightingPositionTypes();
    // One field that the reset owns and one that it must leave alone are changed on each
    // pre-rigged kind, so both halves of the rule are seen.
    PlotTables().PositionTypes(kRigPipePreRigged).Height = 14;     // not a pre-rigged default
    PlotTables().PositionTypes(kRigPipePreRigged).Length = 99;     // a pre-rigged default
    PlotTables().PositionTypes(kRigTrussPreRigged).Connector = 1;  // not a truss default
    PlotTables().PositionTypes(kRigTrussPreRigged).NumberOfRows = 5;
    PlotTables().PositionTypes(kRigPipe).Length = 33;  // another kind
    // Only the pre-rigged defaults are put back: Length goes from 99 to 7.5 and NumberOfRows from
    // 5 to 2, while Height 14 and Connector 1 survive. The plain pipe keeps its 33 instead of
    // returning to 20.
    ResetPreRiggedPositionTypes();
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipePreRigged).Height, 14);
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipePreRigged).Length, 7.5f);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).Connector, 1);
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).NumberOfRows, 2);
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipe).Length, 33);
}

}  // namespace
