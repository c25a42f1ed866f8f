// Choosing and changing colour filters (gels).
#include "cad/engine/gelassign.h"

#include <gtest/gtest.h>

#include "cad/gel_testing.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "shell/programstate.h"

namespace {

class GelAssignTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        Gels.ReDim(3);
        cadtest::SetBastardAmber(Gels(1));
        Gels(2).Alias = "L201";
        Gels(2).MiredShift = -50;
        Gels(3).Alias = "R02";  // a second gel of the same alias
        Gels(3).Manuf = "Other";
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(GelAssignTest, ThePanelShowsTheFirstGelOfTheAlias) {
    const GelPanelTexts panel = GelPanel("R02");
    EXPECT_EQ(panel.manufacturer, "Rosco");
    EXPECT_EQ(panel.number, "2");
    EXPECT_EQ(panel.name, "Bastard Amber");
    EXPECT_EQ(panel.transmission, "83");
    EXPECT_EQ(panel.mireds, "+150");
    EXPECT_EQ(panel.color, 250U | (200U << 8) | (160U << 16));
    EXPECT_EQ(GelPanel("L201").mireds, "-50");
    EXPECT_EQ(MiredShiftText(0), "");
    // Letter case and blanks count: no gel, an empty white panel.
    for (const char* text : {"r02", "R02 ", "None", ""}) {
        const GelPanelTexts none = GelPanel(text);
        EXPECT_EQ(none.manufacturer, "") << text;
        EXPECT_EQ(none.number, "") << text;
        EXPECT_EQ(none.color, 0xFFFFFFU) << text;
    }
}

TEST_F(GelAssignTest, ChangingAGelTouchesSlotsOneToTwelveOfEveryInstrument) {
    Instruments.ReDim(3);
    Instruments(1).GelNumber(1) = "R02";
    Instruments(1).GelNumber(3) = "R02 ";  // trimmed before comparing
    Instruments(2).GelNumber(13) = "R02";  // beyond slot 12
    Instruments(2).Flag = -1;              // deleted instruments too
    Instruments(2).GelNumber(12) = "R02";
    EXPECT_EQ(ChangeGelInInstruments("R02", "L201"), 3);
    EXPECT_EQ(Instruments(1).GelNumber(1), "L201");
    EXPECT_EQ(Instruments(1).GelNumber(3), "L201");
    EXPECT_EQ(Instruments(2).GelNumber(12), "L201");
    EXPECT_EQ(Instruments(2).GelNumber(13), "R02");
    EXPECT_EQ(Instruments(3).GelNumber(1), "");

    // A gel changed into none empties its slots.
    ChangeGelInInstruments("L201", "");
    EXPECT_EQ(Instruments(1).GelNumber(1), "");
    EXPECT_EQ(Instruments(1).GelNumber(3), "");

    // None changed into a gel fills the empty first slots only.
    Instruments(3).GelNumber(1) = "R02";
    ChangeGelInInstruments("", "L201");
    EXPECT_EQ(Instruments(1).GelNumber(1), "L201");
    EXPECT_EQ(Instruments(1).GelNumber(2), "");
    EXPECT_EQ(Instruments(3).GelNumber(1), "R02");
}

}  // namespace
