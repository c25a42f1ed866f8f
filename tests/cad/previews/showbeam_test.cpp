// The Show Beam form: the spread bar's range for the field or beam angle, the option captions,
// the level for the unit or its whole channel, and what OK stores and Cancel puts back.
#include "cad/previews/showbeam.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/vberror.h"
#include "cad/unit_tools_testing.h"
#include "model/library_fixtures.h"

namespace {

using unittools::AddUnit;
using unittools::ToolTest;

// Gives each test one live unit with both angle ranges, number 7 and channel 12. A test builds a
// ShowBeamForm on that unit, calls Activate before any of the click and change handlers, and then
// compares the form's fields and the design tables with what the handlers were told.
class ShowBeamFormTest : public ToolTest {
  protected:
    void SetUp() override {
        ToolTest::SetUp();
        // The field range 19 to 36 and the beam range 10 to 26 differ at both ends, so a bar built
        // from the wrong pair shows in its numbers.
        FixtureTypes(1).AngleFMin = 19, FixtureTypes(1).AngleFMax = 36;
        FixtureTypes(1).AngleBMin = 10, FixtureTypes(1).AngleBMax = 26;
        FixtureTypes(1).NumCircuits = 1;
        unit = AddUnit(50, 50);
        Instruments(unit).Number = "7";
        Instruments(unit).ChannelNumber(1) = "12";
    }
    // A conventional unit on channel `channel` at level `level`, its beam on above 0.
    int32_t OnChannel(const std::string& channel, int16_t level) {
        const int32_t i = AddUnit(80, 80);
        Instruments(i).ChannelNumber(1) = channel;
        Instruments(i).Intensity = level;
        Instruments(i).BeamOn = level > 0 ? -1 : 0;
        return i;
    }
    int32_t unit = 0;
};

TEST_F(ShowBeamFormTest, TheSpreadBarCoversTheChosenAngleRange) {
    struct Case {
        const char* what;
        float low, high;  // the field angles of the type
        int16_t beamFocus;
        int16_t min, max, value;
    };
    // A BeamFocus of 0 counts as unchosen. The design value is then clamped to the range: 36 in 19
    // to 36, but 100 in 100 to 120. A chosen spread is clamped too, so 10 becomes 19. An upper
    // angle of 0 beside a lower one of 25 gives a bar with the one position 25. Halves round to
    // the even neighbour.
    const Case cases[] = {
        {"unchosen: the design value held to the top", 19, 36, 0, 19, 36, 36},
        {"unchosen: held to the bottom", 100, 120, 0, 100, 120, 100},
        {"the unit's own spread", 19, 36, 25, 19, 36, 25},
        {"a spread below the range", 19, 36, 10, 19, 36, 19},
        {"one angle only: a single position", 25, 0, 0, 25, 25, 25},
        {"no angle at all", 0, 0, 0, 0, 0, 0},
        {"24.5 rounds to the even 24", 10, 24.5f, 20, 10, 24, 20},
        {"25.5 rounds to 26", 10, 25.5f, 20, 10, 26, 20},
    };
    for (const Case& c : cases) {
        FixtureTypes(1).AngleFMin = c.low, FixtureTypes(1).AngleFMax = c.high;
        Instruments(unit).BeamAngle = 1;  // field
        Instruments(unit).BeamFocus = c.beamFocus;
        // A new form for each row, built after the tables are set, so no row inherits a bar
        // position from the row before.
        ShowBeamForm form(unit);
        form.Activate();
        EXPECT_TRUE(form.fieldChosen) << c.what;
        EXPECT_EQ(form.focusAngle.Max, c.max) << c.what;
        EXPECT_EQ(form.focusAngle.Value, c.value) << c.what;
        EXPECT_EQ(form.angleLabel[1], std::to_string(c.max)) << c.what;
        EXPECT_EQ(form.angleLabel[2], std::to_string(c.value)) << c.what;
        if (c.min <= c.max) {
            EXPECT_EQ(form.angleLabel[0], std::to_string(c.min)) << c.what;
        }
    }
    // Switching to the beam angles takes their range.
    Instruments(unit).BeamFocus = 0;
    // The last row left 10 to 25.5 in the type, so the usual field range goes back before the
    // switch is tried.
    FixtureTypes(1).AngleFMin = 19, FixtureTypes(1).AngleFMax = 36;
    ShowBeamForm form(unit);
    form.Activate();
    // The form opens on the field angles because BeamAngle is still 1 from the loop. Option 1 is
    // the beam angle, and with no spread chosen the bar goes to the top of that range, 26.
    form.BeamOption_Click(1);
    EXPECT_FALSE(form.fieldChosen);
    EXPECT_EQ(form.focusAngle.Min, 10);
    EXPECT_EQ(form.focusAngle.Max, 26);
    EXPECT_EQ(form.focusAngle.Value, 26);
}

TEST_F(ShowBeamFormTest, TheOptionsNameTheUnitAndItsChannel) {
    ShowBeamForm conventional(unit);
    conventional.Activate();
    EXPECT_EQ(conventional.unitCaption, "Unit 7 only");
    EXPECT_EQ(conventional.channelCaption, "All units on Channel 12");
    Instruments(unit).Automated = 2;
    // The address is DMXAssign plus ChDimmer as they stand: 101 + 5 = 106, with no 1 taken off.
    Instruments(unit).DMXAssign = 101;
    FixtureTypes(1).ChDimmer = 5;
    ShowBeamForm automated(unit);
    automated.Activate();
    EXPECT_EQ(automated.channelCaption, "All units on DMX Address 106");
    EXPECT_EQ(automated.Channel(), "106");
}

TEST_F(ShowBeamFormTest, OkStoresTheChoicesAndDrawsTheBeam) {
    const struct {
        int16_t percent, level;
    } levels[] = {{1, 3}, {10, 26}, {30, 76}, {50, 128}, {90, 230}, {100, 255}};
    // The level is the percentage of 255 with halves rounded to the even number: 30% is 76.5 and
    // gives 76, while 50% is 127.5 and gives 128, and 90% is 229.5 and gives 230.
    for (const auto& l : levels) EXPECT_EQ(ShowBeamForm::LevelOf(l.percent), l.level) << l.percent;
    // The focus point is set away from the unit at 50, 50, so the beam has a focus line with an
    // end at x 200 that the search below can find.
    Instruments(unit).FocusX = 200, Instruments(unit).FocusY = 200;
    ShowBeamForm form(unit);
    form.Activate();
    form.BeamOption_Click(1);
    form.FocusAngle_Change(20);
    form.cmdLevel_Click(1);
    EXPECT_EQ(form.levelCaption, "50%");
    // While the form acts on the unit alone, a level click changes only the form. With the channel
    // option chosen the level reaches the units at once, which the Cancel test covers.
    EXPECT_TRUE(Instruments(unit).BeamOn == 0) << "nothing stored before OK";
    form.Ok();
    const Instrument& u = Instruments(unit);
    EXPECT_EQ(u.BeamOn, -1);
    EXPECT_EQ(u.BeamAngle, 0);
    EXPECT_EQ(u.BeamFocus, 20);
    EXPECT_EQ(u.Intensity, 128);
    // The plan shows the beam: its focus line from the unit to its focus point.
    bool focusLine = false;
    for (const SurfaceRecord& r : plan.Records())
        focusLine |= r.op == SurfaceOp::Line && r.x1 == 50 && r.y1 == 50 && r.x2 == 200;
    EXPECT_TRUE(focusLine);
}

TEST_F(ShowBeamFormTest, CancelStoresNothingAndPutsBackEveryUnitsOwnLevel) {
    // One unit is lit at 100 and the other dark at 0, so Cancel can't pass by putting one common
    // level back on the whole channel.
    const int32_t a = OnChannel("12", 100), b = OnChannel("12", 0);
    const int32_t padded = OnChannel("012", 40), blank = OnChannel("12 ", 40);
    // The check of calls3D at the end of the test depends on this.
    threeD = true;
    Instruments(unit).BeamFocus = 25;
    Instruments(unit).BeamAngle = 1;
    ShowBeamForm form(unit);
    form.Activate();
    form.FocusAngle_Change(30);
    form.OnOption_Click(1);
    form.LevelScroll_Change(90);
    // The level goes live to the channel: exactly "12", not "012" or "12 ".
    for (const int32_t i : {unit, a, b}) {
        EXPECT_EQ(Instruments(i).Intensity, 230) << i;
        EXPECT_EQ(Instruments(i).BeamOn, -1) << i;
    }
    EXPECT_EQ(Instruments(padded).Intensity, 40);
    EXPECT_EQ(Instruments(blank).Intensity, 40);
    form.Cancel();
    EXPECT_EQ(Instruments(unit).BeamFocus, 25);
    EXPECT_EQ(Instruments(unit).BeamAngle, 1);
    const struct {
        int32_t i;
        int16_t level, beamOn;
    } back[] = {{unit, 0, 0}, {a, 100, -1}, {b, 0, 0}};
    for (const auto& c : back) {
        EXPECT_EQ(Instruments(c.i).Intensity, c.level) << c.i;
        EXPECT_EQ(Instruments(c.i).BeamOn, c.beamOn) << c.i;
    }
    // The 3D view was told each unit's own level again.
    bool toldA = false;
    // The live change gave the units 230, so a call with 100 for this unit can't come from that
    // change.
    for (const Node3DCall& c : calls3D)
        toldA |= c.routine == "SetFixture3DAttribute" && c.index == a &&
                 c.attribute == kFixture3DIntensity && c.value == 100;
    EXPECT_TRUE(toldA);
}

TEST_F(ShowBeamFormTest, AllOnChannelWithoutAChannelActsOnTheUnitOnly) {
    Instruments(unit).ChannelNumber(1) = "";
    // Both units have an empty channel and would match if the texts were simply compared. An empty
    // channel must not join units, so this one keeps its 40.
    const int32_t other = OnChannel("", 40);
    ShowBeamForm form(unit);
    form.Activate();
    EXPECT_EQ(form.channelCaption, "All units on Channel ");
    form.OnOption_Click(1);
    EXPECT_FALSE(form.ActsOnChannel());
    form.LevelScroll_Change(100);
    EXPECT_EQ(Instruments(other).Intensity, 40);
    form.Ok();
    EXPECT_EQ(Instruments(unit).Intensity, 255);
    EXPECT_EQ(Instruments(unit).BeamOn, -1);
    EXPECT_EQ(Instruments(other).Intensity, 40);
    EXPECT_EQ(Instruments(other).BeamOn, -1);
}

TEST_F(ShowBeamFormTest, OkOnTheChannelLightsEveryUnitOnIt) {
    const int32_t a = OnChannel("12", 0);
    // The type's MinLevel doesn't shift what is stored: 50% is still 128.
    FixtureTypes(1).MinLevel = 10;
    ShowBeamForm form(unit);
    form.Activate();
    form.OnOption_Click(1);
    form.LevelScroll_Change(50);
    form.Ok();
    EXPECT_EQ(Instruments(a).Intensity, 128);
    EXPECT_EQ(Instruments(a).BeamOn, -1);
    EXPECT_EQ(Instruments(unit).BeamOn, -1);
}

TEST_F(ShowBeamFormTest, BadIndexesAreRefused) {
    const int32_t deleted = AddUnit(10, 10);
    Instruments(deleted).Flag = -1;
    const int32_t typeless = AddUnit(20, 20);
    Instruments(typeless).Type = VariantValue(9);
    // Zero, a negative index, one past the table, a deleted unit and a unit whose type 9 isn't
    // usable are refused twice: CanShow returns false, and the constructor throws for a caller
    // that didn't ask first.
    for (const int32_t i : {0, -3, 999, deleted, typeless}) {
        EXPECT_FALSE(ShowBeamForm::CanShow(i)) << i;
        EXPECT_THROW(ShowBeamForm form(i), VbError) << i;
    }
    EXPECT_TRUE(ShowBeamForm::CanShow(unit));
}

}  // namespace
