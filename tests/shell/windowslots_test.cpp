// Window slots in the settings file: defaults, states, ranges and the keys
// written at exit.
#include "shell/windowslots.h"

#include <gtest/gtest.h>

#include "shell/settings.h"
#include "shell/shell_testing.h"

namespace {

// Follows the global WindowSlots array from the settings file and back: ReadSettings fills it from
// defaults and keys, SaveWindowSlots writes it out, and ReadWindowSlots reads it again. A slot
// lists State, Top, Left, Height and Width in that order.
class WindowSlotsTest : public shelltest::ShellTest {};

TEST_F(WindowSlotsTest, AllZeroUntilRead) {
    // The valid indexes are 0 to 10; one past the end raises VbError.
    EXPECT_THROW(WindowSlots(11), VbError);
    for (int i = 0; i <= 10; ++i) EXPECT_EQ(WindowSlots(i), WindowSlot{}) << i;
}

TEST_F(WindowSlotsTest, MissingFileGivesTheDefaultsOfEachWindow) {
    ReadSettings();
    const std::pair<int, WindowSlot> expected[] = {
        {0, {2, 0, 0, 6000, 8000}},
        {1, {2, 0, 0, 6000, 8000}},
        {2, {}},
        {3, {3, 0, 0, 300, 400}},
        {4, {}},
        {5, {3, 0, 0, 500, 650}},
        {6, {3, 0, 0, 300, 400}},
        {7, {}},
        {8, {}},
        {9, {3, 0, 0, 600, 800}},
        {10, {2, 0, 0, 6000, 8000}},
    };
    for (const auto& [slot, value] : expected) EXPECT_EQ(WindowSlots(slot), value) << slot;
}

TEST_F(WindowSlotsTest, KeysSetStateAndPlace) {
    WriteSettingsFile(
        "[Darvello10]\nCUEEDITSetting=1\nCUEEDITTop=-120\nCUEEDITLeft=99999\n"
        "CUEEDITHeight=oops\nCUEEDITWidth=2.5\n"
        "MainSetting=70000\nMainTop=&H10\nCLOUDSetting=3\nCADWidth=3000000000\n");
    ReadSettings();
    // "oops" reads as 0, not as the default height 600, and "2.5" ends as the whole number 2.
    EXPECT_EQ(WindowSlots(9), (WindowSlot{1, -120, 99999, 0, 2}));
    // Out of range: the field keeps the value it held before, 0.
    EXPECT_EQ(WindowSlots(0).State, 0);
    // The prefix &H marks a hexadecimal number: &H10 is 16.
    EXPECT_EQ(WindowSlots(0).Top, 16);
    EXPECT_EQ(WindowSlots(10).State, 3);
    EXPECT_EQ(WindowSlots(1).Width, 0);
    // Defaults stand in for missing keys only: CADHeight is absent and gives 6000, while the
    // oversized CADWidth gives 0 and not 8000.
    EXPECT_EQ(WindowSlots(1).Height, 6000);
}

TEST_F(WindowSlotsTest, SaveWritesThirtyFiveKeysInOrder) {
    ReadSettings();
    WindowSlots(9) = {0, 10, 20, 30, 40};
    WindowSlots(2) = {1, 1, 1, 1, 1};  // no key prefix: never written
    SaveWindowSlots();
    std::vector<std::string> expected = {"GVWSUid"};  // left by ReadSettings
    for (const char* prefix :
         {"Main", "CAD", "CUEEDIT", "CALCPHOTOMETRICS", "CALCELECTRICS", "CALCTVFILM", "CLOUD"})
        for (const char* suffix : {"Setting", "Top", "Left", "Height", "Width"})
            expected.push_back(std::string(prefix) + suffix);
    EXPECT_EQ(Keys(), expected);
    EXPECT_EQ(Key("CUEEDITTop"), "10");
    EXPECT_EQ(Key("CUEEDITWidth"), "40");
    EXPECT_EQ(Key("MainSetting"), "2");

    // And they come back.
    const auto before = WindowSlots;
    // Clears the array, so that the values compared below can come from the file alone.
    ResetWindowSlots();
    ReadWindowSlots();
    // The seven slots that have a key prefix; the others are not in the file and cannot come back.
    for (int i : {0, 1, 3, 5, 6, 9, 10}) EXPECT_EQ(WindowSlots(i), before[i]) << i;
}

}  // namespace
