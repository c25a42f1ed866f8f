// The start number of the numbering tools and the Edit menu's state at start-up.
#include <gtest/gtest.h>

#include <string>

#include "cad/editmenu.h"
#include "cad/symboleditor.h"
#include "shell/programstate.h"

namespace {

// An empty answer starts at 1, but text without a leading number starts at 0. Halves round to even
// (2.5 gives 2, 3.5 gives 4), and values beyond 16 bits are held at the limit instead of raising
// an overflow.
TEST(EditMenu, StartNumberFromTheAnswer) {
    const std::pair<const char*, int16_t> cases[] = {
        {"", 1},         {"7", 7},       {"  12", 12},      {"2.5", 2},
        {"3.5", 4},      {"-0.5", 0},    {"101 East", 101}, {"East", 0},
        {"99999", 32767}, {"-40000", -32768}, {"&H10", 16},
    };
    for (const auto& [answer, start] : cases)
        EXPECT_EQ(StartNumberFromAnswer(answer), start) << '"' << answer << '"';
}

// Each value is first set away from its default, so a missed reset shows.
TEST(EditMenu, ProgramResetClearsTheToolsState) {
    NextAssignNumber = 40;
    AssignGel = "R02";
    AssignGobo = "77001";
    PromptText = "Moving";
    SymbolLibraryChanged = -1;
    ResetProgramState();
    EXPECT_EQ(NextAssignNumber, 0);
    EXPECT_EQ(AssignGel, "");
    EXPECT_EQ(AssignGobo, "");
    EXPECT_EQ(PromptText, "");
    EXPECT_EQ(SymbolLibraryChanged, 0);
}

}  // namespace
