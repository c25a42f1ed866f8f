// The start number of the numbering tools and the Edit menu's state at start-up.
#include "cad/menus/editmenu.h"

#include <gtest/gtest.h>

#include <string>

#include "cad/engine/enginestate.h"
#include "cad/engine/symboleditor.h"
#include "shell/programstate.h"

namespace {

TEST(EditMenu, StartNumberFromTheAnswer) {
    // Halves round to the even neighbour, so 2.5 gives 2 but 3.5 gives 4. Numbers beyond 16 bits
    // stop at the limits, text after a number is ignored, and an empty answer gives 1 while a word
    // gives 0.
    const std::pair<const char*, int16_t> cases[] = {
        {"", 1},          {"7", 7},           {"  12", 12},      {"2.5", 2},
        {"3.5", 4},       {"-0.5", 0},        {"101 East", 101}, {"East", 0},
        {"99999", 32767}, {"-40000", -32768}, {"&H10", 16},
    };
    for (const auto& [answer, start] : cases)
        EXPECT_EQ(StartNumberFromAnswer(answer), start) << '"' << answer << '"';
}

TEST(EditMenu, AStartNumberMustBeThereAndFitTheNumbers) {
    // Stricter than the conversion: -40000 would be cut to -32768 there but is refused here. Blank
    // answers pass, and so does a number followed by text, but not text followed by a number.
    const std::pair<const char*, bool> cases[] = {
        {"", true},       {"  ", true},       {"7", true},       {" -12", true},
        {".5", true},     {"101 East", true}, {"&H10", true},    {"32767", true},
        {"-32768", true}, {"abc", false},     {"East 5", false}, {"-", false},
        {"&Hz", false},   {"32768", false},   {"-40000", false}, {"1e30", false},
    };
    for (const auto& [answer, readable] : cases)
        EXPECT_EQ(StartNumberReadable(answer), readable) << '"' << answer << '"';
}

TEST(EditMenu, ProgramResetClearsTheToolsState) {
    // Values unlike the defaults, so each comparison after the reset proves a change.
    NextAssignNumber = 40;
    EditingEngine().AssignGel = "R02";
    AssignGobo = "77001";
    PromptText = "Moving";
    SymbolLibraryChanged = -1;
    ResetProgramState();
    EXPECT_EQ(NextAssignNumber, 0);
    EXPECT_EQ(EditingEngine().AssignGel, "");
    EXPECT_EQ(AssignGobo, "");
    EXPECT_EQ(PromptText, "");
    EXPECT_EQ(SymbolLibraryChanged, 0);
}

}  // namespace
