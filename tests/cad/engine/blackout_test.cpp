/*
 * Darkens and relights a six-unit rig and compares its beams as a string of stars and dots.
 * BlackOut marks the lit units it turns off, RestoreBlackOut relights from those marks and drops
 * them, and AllInstrumentsOn drops them as well. Units and marks are global, so each test builds
 * the rig first.
 */
#include "cad/engine/blackout.h"

#include <gtest/gtest.h>

#include <string>

#include "cad/cad_testing.h"
#include "model/plot_tables.h"

namespace {

using cadtest::Add;

// Instruments 1..6: 1, 2 and 4 lit on drawing 1, 3 dark on drawing 1,
// 5 lit on drawing 2, 6 lit but deleted.
void SetUpRig() {
    cadtest::SetUpPlot();
    struct Unit {
        int16_t page;
        int16_t beam;
        int16_t flag;
    } units[] = {{1, -1, 0}, {1, -1, 0}, {1, 0, 0}, {1, -1, 0}, {2, -1, 0}, {1, -1, -1}};
    Instruments.ReDim(0, 0);
    for (const Unit& u : units) {
        Instrument unit{};
        unit.Page = u.page;
        unit.BeamOn = u.beam;
        unit.Flag = u.flag;
        Add(Instruments, unit);
    }
}

std::string Beams() {
    std::string out;
    // Deleted units are printed too, so the place in the string is the instrument number.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) out += Instruments(i).BeamOn ? '*' : '.';
    return out;
}

TEST(BlackOut, RestoreLightsExactlyTheBeamsThatWereLitOnThisDrawing) {
    SetUpRig();
    ASSERT_EQ(Beams(), "**.***");
    EXPECT_EQ(BlackOut(), 3);
    EXPECT_EQ(Beams(), "....**") << "other drawings and deleted units keep their beams";
    EXPECT_TRUE(BlackOutPending());
    EXPECT_EQ(RestoreBlackOut(), 3);
    EXPECT_EQ(Beams(), "**.***");
    EXPECT_FALSE(BlackOutPending());
    // A second restore has nothing left to light.
    Instruments(1).BeamOn = 0;
    EXPECT_EQ(RestoreBlackOut(), 0);
    EXPECT_EQ(Beams(), ".*.***");
}

TEST(BlackOut, UnitsAddedOrDeletedAfterTheBlackOutAreLeftAlone) {
    SetUpRig();
    BlackOut();
    Instrument added{};
    added.Page = 1;
    Add(Instruments, added);
    Instruments(2).Flag = -1;  // deleted while dark
    RestoreBlackOut();
    // Units 1, 2 and 4 were marked. Unit 2 has been deleted since and unit 7 never had a mark, so
    // only 1 and 4 light up.
    EXPECT_EQ(Beams(), "*..***.");
}

TEST(BlackOut, AllOnLightsEveryLiveUnitOfTheDrawingAndForgetsTheBlackOut) {
    SetUpRig();
    Instruments(5).BeamOn = 0;
    BlackOut();
    AllInstrumentsOn();
    EXPECT_EQ(Beams(), "****.*");
    EXPECT_EQ(Instruments(6).BeamOn, -1) << "the deleted unit kept its own value";
    EXPECT_FALSE(BlackOutPending());
    EXPECT_EQ(RestoreBlackOut(), 0);
    // A black-out after all-on darkens all of them.
    EXPECT_EQ(BlackOut(), 4);
    EXPECT_EQ(Beams(), ".....*");
}

TEST(BlackOut, ARestoreOnAnotherDrawingLightsOnlyThatDrawingsUnits) {
    SetUpRig();
    BlackOut();
    CurrentDrawing = 2;
    // The marks belong to units of drawing 1, so nothing lights here, yet they are used up.
    EXPECT_EQ(RestoreBlackOut(), 0);
    CurrentDrawing = 1;
    EXPECT_EQ(RestoreBlackOut(), 0) << "the restore forgot the marks";
    EXPECT_EQ(Beams(), "....**");
}

}  // namespace
