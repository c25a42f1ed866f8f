// The placement's state: the heights and focus purpose a placement keeps, and a reset of the
// program leaves it equal to a fresh one, every part included.
#include "cad/placing/placementstate.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "shell/programstate.h"

namespace {

TEST(PlacementStateTest, APlacementsValuesAreResetToAFreshOne) {
    cadtest::SetUpPlot();
    const PlacementState fresh;
    ASSERT_EQ(Placing(), fresh);
    // What the position and beam tools keep between their clicks.
    ToolZ1 = 120;
    ToolZ2 = 96;
    FocusPurpose = "Wash";
    EXPECT_EQ(Placing().ToolZ2, 96);
    EXPECT_EQ(&Placing().FocusPurpose, &FocusPurpose);
    EXPECT_NE(Placing(), fresh);

    ResetProgramState();
    EXPECT_EQ(Placing(), fresh);
}

}  // namespace
