// The lighting-position attribute window's form: its layout by rigging kind, its filling in
// both measuring systems, OK's write-back (arcs, truss curves, the ladder minimum, metric
// factors, bad texts, a move to another drawing) and open-and-OK round trips; the hung units
// following a move, a turn and a trim change, with their cable points.
#include "attributes/holderattr.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "cad/move_testing.h"
#include "cad/transforms/hungunits.h"
#include "model/compute_rigging.h"
#include "model/library_equipment.h"
#include "model/plot_cables.h"
#include "model/plot_instrument.h"
#include "model/plot_values.h"
#include "testing/record_diff.h"

namespace {

using S = HolderRowState;

// Builds a small plot in the global tables for each test. Position and Unit add records and return
// their index, and Apply plays a whole session with the window: fill the form, let the test edit a
// copy, press OK with both copies.
class HolderAttrTest : public movetest::PutDownTest {
  protected:
    // Feet and a drawing origin of (0, 0) are the starting point, so a plot coordinate of 100
    // inches reads 100 / 12 = 8.333333 in the place boxes. Tests that need metres switch
    // MeasureSystem themselves.
    void SetUp() override {
        // The base set-up runs first so that the measuring system, origin and kind names set below
        // have the last word.
        PutDownTest::SetUp();
        MeasureSystem = 1;
        DrawingSheets(1).MeasX = 0;
        DrawingSheets(1).MeasY = 0;
        for (int16_t k = 1; k <= 6; ++k)
            PlotTables().PositionTypes(k).Name = "Kind" + std::to_string(k);
    }

    // Both ends hang at a trim of 20, so a unit's height changes only when a test edits the trim.
    // The values the helper sets are the starting point for the expected results, for example a
    // ladder's 20 - 2 = 18.
    int32_t Position(int16_t type, float x = 100, float y = 100, int16_t angle = 0) {
        const int32_t p = placetest::AddPosition(type, x, y, angle);
        // The reference is taken after the position is added, because adding can move the table's
        // storage and leave an earlier reference dangling.
        LightingPosition& pos = LightingPositions(p);
        pos.Thickness = 1;
        pos.TrimL = pos.TrimR = 20;
        pos.NumberPipes = 4;
        pos.Number = p;
        return p;
    }

    // Without focus arguments the focus is (0, 0), and the boom rows of the move test expect it to
    // stay there. A focus equal to the unit's own place is another case: it travels with the unit.
    int32_t Unit(int32_t holder, float x, float y, float focusX = 0, float focusY = 0) {
        Instrument u = cadtest::Item<Instrument>(1, 1);
        u.Type = VariantValue(1);
        u.X = x, u.Y = y, u.FocusX = focusX, u.FocusY = focusY;
        u.HolderNumber = static_cast<int16_t>(holder);
        // The number is worked out before the add, hence the + 1: it equals the index the unit is
        // about to get.
        u.Number = std::to_string(Instruments.UBound() + 1);
        return cadtest::Add(Instruments, u);
    }

    // OK with the form as filled, after `edit` changed it.
    template <class Edit>
    void Apply(int32_t p, Edit edit, int16_t angleEdited = 0) {
        // OK gets the form as shown as well as the edited one, so a box left alone can be told
        // from a box retyped. That lets a stored value with more decimals than its box shows
        // survive. An angleEdited of -1 marks the angle box as touched; with 0 a new angle text is
        // ignored.
        const HolderAttrForm shown = FillHolderAttrForm(p);
        HolderAttrForm edited = shown;
        edit(edited);
        ApplyPipeAttributeForm(p, angleEdited, shown, edited);
    }
};

// Needs no plot, since HolderLayoutFor works from the kind and the measuring system passed to it.
// The param rows run sides, width, radius, curve, height, in the same order as the form's
// PipeParam texts.
TEST(HolderLayoutTest, EachKindShowsItsOwnSizeRows) {
    struct Case {
        int16_t type;
        S length, sections, sides, width, radius, curve, height;
        const char* sidesCaption;
        const char* sectionsCaption;
        bool arms, connector;
    };
    // The boom is the odd one: its length, radius and curve rows are hidden and not just off, and
    // the sections row is captioned as the height of the boom. Only the boom has side arms, and
    // only the pre-rigged pipe has the connector choice.
    const Case cases[] = {
        {kRigPipe, S::On, S::Off, S::Off, S::Off, S::On, S::Off, S::Off,
         "Number of Sides:", "Number of Sections:", false, false},
        {kRigTruss, S::On, S::On, S::On, S::On, S::On, S::On, S::On,
         "Number of Sides:", "Number of Sections:", false, false},
        {kRigLadder, S::On, S::Off, S::On, S::On, S::Off, S::Off, S::Off,
         "Number of Cross Pipes:", "Number of Sections:", false, false},
        {kRigBoom, S::Hidden, S::On, S::On, S::On, S::Hidden, S::Hidden, S::On,
         "Number of Cross Pipes:", "Height of Boom:", true, false},
        {kRigPipePreRigged, S::On, S::Off, S::Off, S::Off, S::Off, S::Off, S::Off,
         "Number of Sides:", "Number of Sections:", false, true},
        {kRigTrussPreRigged, S::On, S::On, S::On, S::On, S::Off, S::Off, S::On,
         "Number of Sides:", "Number of Sections:", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        const HolderLayout l = HolderLayoutFor(c.type, 1);
        EXPECT_EQ(l.length.state, c.length);
        EXPECT_EQ(l.sections.state, c.sections);
        EXPECT_EQ(l.sections.caption, c.sectionsCaption);
        EXPECT_EQ(l.param[0].state, c.sides);
        EXPECT_EQ(l.param[0].caption, c.sidesCaption);
        EXPECT_EQ(l.param[1].state, c.width);
        EXPECT_EQ(l.param[2].state, c.radius);
        EXPECT_EQ(l.param[3].state, c.curve);
        EXPECT_EQ(l.param[4].state, c.height);
        EXPECT_EQ(l.sideArms, c.arms);
        EXPECT_EQ(l.connector, c.connector);
    }
    // The boom's cross-pipe length takes the Height row with a length unit.
    EXPECT_EQ(HolderLayoutFor(kRigBoom, 1).param[4].caption, "Cross Pipe Length:");
    // The unit texts are compared to the letter: the boom's metric unit has no full stop while the
    // ladder's width unit has one.
    EXPECT_EQ(HolderLayoutFor(kRigBoom, 1).param[4].unit, "ft.");
    EXPECT_EQ(HolderLayoutFor(kRigBoom, 2).param[4].unit, "m");
    EXPECT_EQ(HolderLayoutFor(kRigLadder, 2).param[1].unit, "m.");
    // A kind outside 1 to 6 keeps the window's own layout.
    EXPECT_EQ(HolderLayoutFor(7, 1), HolderLayoutFor(0, 1));
}

// The record is in inches for places and height, feet for trim and length, and pounds for weight.
// With the origin at (0, 0), X 120 shows as 120 / 12 = 10 ft and Y 60 as 5 ft.
TEST_F(HolderAttrTest, FillsTheFieldsInBothMeasuringSystems) {
    const int32_t truss = Position(kRigTruss, 120, 60);
    LightingPosition& t = LightingPositions(truss);
    t.Weight = 100, t.Length = 10.5, t.Height = 12, t.Layer = 0, t.AngleStart = 135, t.Radius = 4;
    t.Sections = 3, t.HideName = -1, t.Roll = 90, t.Orientation = 45;
    HolderAttrForm f = FillHolderAttrForm(truss);
    EXPECT_EQ(f.PipeType, "Kind2");
    EXPECT_EQ(f.PipeLayer, 0) << "layer 0 shows the first layer";
    EXPECT_EQ(f.PosX, "10");
    EXPECT_EQ(f.PosY, "5");
    // The curve is derived from the start angle of an arc centred on 180 degrees: 135 is 45 short
    // of the centre, and twice 45 gives 90.
    EXPECT_EQ(f.PipeParam[3], "90.0");
    EXPECT_EQ(f.NumSections, "3");
    // Switches are -1 in the record and 1 in the form, so a HideName of -1 arrives here as 1.
    EXPECT_EQ(f.NameDisplay[0], 1);
    EXPECT_EQ(f.PipeTiltAngle, 1);
    EXPECT_EQ(f.PipeAngle, "45");
    EXPECT_EQ(f.PipeParam[2], "4.0");
    MeasureSystem = 2;
    // The form is a snapshot of texts, so it has to be filled again after the measuring system
    // changes.
    f = FillHolderAttrForm(truss);
    // 100 lb is 45.36 kg, the trim of 20 ft is 6.096 m, and the height of 12 inches is one foot,
    // 0.305 m. The number of decimals differs from box to box.
    EXPECT_EQ(f.PipeWeight, "45.36");
    EXPECT_EQ(f.PipeTrim[0], "6.096");
    EXPECT_EQ(f.PipeLength, "3.2");
    EXPECT_EQ(f.PipeParam[4], "0.305");
    EXPECT_EQ(f.PosX, "3.048");

    // A pipe leaves its sides and sections boxes as the window has them; a pre-rigged pipe shows
    // no radius and its connector end.
    const int32_t pipe = Position(kRigPipe);
    // The stored 3 sections must not reach the box: a pipe's sections row is off, so the box keeps
    // the window's 1.
    LightingPositions(pipe).Sections = 3;
    f = FillHolderAttrForm(pipe);
    EXPECT_EQ(f.NumSections, "1");
    EXPECT_EQ(f.PipeParam[0], "4");
    const int32_t rigged = Position(kRigPipePreRigged);
    LightingPositions(rigged).Radius = 10;
    LightingPositions(rigged).Connector = -1;
    f = FillHolderAttrForm(rigged);
    EXPECT_EQ(f.PipeParam[2], "0");
    EXPECT_TRUE(f.ConnEndLast);
}

// The values have more decimals than the boxes show, such as a length of 20.1234. Had OK turned
// every text back into a number, the rounded text would replace the stored value, and the metric
// pass would shift it further.
TEST_F(HolderAttrTest, OpenAndOkChangesNothingForEveryKindInBothSystems) {
    std::vector<int32_t> positions;
    for (int16_t type = kRigPipe; type <= kRigTrussPreRigged; ++type) {
        const int32_t p = Position(type, 123.456F, 78.9F, 30);
        LightingPosition& pos = LightingPositions(p);
        pos.Length = 20.1234F, pos.Weight = 33.3333F, pos.TrimL = 20, pos.TrimR = 19.876F;
        pos.Spaceing = 17.3F, pos.Height = type == kRigBoom ? 7.77F : 13.3F, pos.Radius = 0;
        pos.HideName = 1, pos.Thickness = 3, pos.LineStyle = 2, pos.Layer = 0, pos.SideArm = 2;
        pos.Roll = 45, pos.Connector = -1, pos.NumberPipes = 3, pos.Sections = 2;
        Unit(p, 130, 90, 300, 300);
        Unit(p, 140, 95);
        // This unit's trim differs from the position's 20, so an OK that set the hung units' trims
        // again without a trim change would show up as a changed unit.
        Instruments(Instruments.UBound()).Trim = 11.1F;
        positions.push_back(p);
    }
    // Copies of both tables, taken before the first OK. The metric pass is compared with the same
    // copies, so changes cannot build up unnoticed over the two passes.
    const auto before = LightingPositions;
    const auto units = Instruments;
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        MeasureSystem = system;
        // Every position goes through OK before the first comparison, so an OK that disturbs
        // another position or its units is caught as well.
        for (int32_t p : positions) Apply(p, [](HolderAttrForm&) {});
        for (int32_t p : positions) {
            SCOPED_TRACE(std::to_string(system) + " kind " +
                         std::to_string(LightingPositions(p).Type));
            EXPECT_RECORD_EQ(LightingPositions(p), before(p), kLightingPositionKeys);
        }
        for (int32_t u = 1; u <= Instruments.UBound(); ++u) EXPECT_TRUE(Instruments(u) == units(u));
    }
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(HolderAttrTest, TheArcFollowsRadiusAndLength) {
    struct Case {
        const char* radius;
        const char* length;
        float start, end, storedLength;
    };
    // The arc is length / radius in radians, centred on 180 degrees. 15.70796 / 10 is 90 degrees,
    // giving 135 to 225. A length of 100 would wrap past the full circle, so the arc stops at 360
    // degrees and the length is cut to 2 x pi x 10 = 62.83185. Radius 0 means straight: no arc,
    // and the length stays.
    const Case cases[] = {
        {"10", "15.70796", 135, 225, 15.70796F},
        {"10", "100", 0, 360, 62.83185F},
        {"0", "12", 0, 0, 12},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.radius) + " " + c.length);
        const int32_t p = Position(kRigPipe);
        Apply(p, [&](HolderAttrForm& f) {
            f.PipeParam[2] = c.radius;
            f.PipeLength = c.length;
        });
        EXPECT_NEAR(LightingPositions(p).AngleStart, c.start, 1e-3);
        EXPECT_NEAR(LightingPositions(p).AngleEnd, c.end, 1e-3);
        EXPECT_NEAR(LightingPositions(p).Length, c.storedLength, 1e-4);
    }
}

// A typed curve replaces the arc that follows from the length. 400 is cut to 360, 0 is raised to
// one degree (179.5 to 180.5), and 60 gives 180 - 30 to 180 + 30. A negative curve is not used, so
// the arc of the length remains.
TEST_F(HolderAttrTest, TheTrussCurveIsHeldToItsLimits) {
    struct Case {
        const char* curve;
        float start, end;
    };
    // A truss of radius 10 and length 15.70796 has the 90-degree arc (135 to 225) of its length.
    const Case cases[] = {
        {"400", 0, 360}, {"0", 179.5F, 180.5F}, {"60", 150, 210}, {"-5", 135, 225}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.curve);
        const int32_t p = Position(kRigTruss);
        LightingPositions(p).Length = 15.70796F;
        Apply(p, [&](HolderAttrForm& f) {
            f.PipeParam[2] = "10";
            f.PipeParam[3] = c.curve;
        });
        EXPECT_NEAR(LightingPositions(p).AngleStart, c.start, 1e-3);
        EXPECT_NEAR(LightingPositions(p).AngleEnd, c.end, 1e-3);
    }
}

TEST_F(HolderAttrTest, ALadderKeepsTwoCrossPipesInBothSystems) {
    for (int16_t system : {int16_t{1}, int16_t{2}}) {
        MeasureSystem = system;
        // A fresh script for each system starts the prompt count at zero, and the answer has to be
        // queued before OK raises the message.
        ScriptedUi answers;
        answers.AnswerMessageBox(vbOK);
        const int32_t ladder = Position(kRigLadder);
        Apply(ladder, [](HolderAttrForm& f) { f.PipeParam[0] = "1"; });
        EXPECT_EQ(LightingPositions(ladder).NumberPipes, 2);
        ASSERT_EQ(answers.Prompts().size(), 1u);
        EXPECT_EQ(
            answers.Prompts()[0].text,
            "A Ladder must have at least 2 cross pipes, your saved settings have been changed "
            "to reflect this requirement.");
        // The first param box of a truss holds its number of sides, so the same typed 1 is kept
        // there. The prompt count staying at 1 shows that no second message came.
        const int32_t truss = Position(kRigTruss);
        Apply(truss, [](HolderAttrForm& f) { f.PipeParam[0] = "1"; });
        EXPECT_EQ(LightingPositions(truss).NumberPipes, 1);
        EXPECT_EQ(answers.Prompts().size(), 1u);
    }
}

// Metres become feet by 3.28083: 6 m of trim is 19.68498 ft. Kilograms become pounds by 2.2046.
// The width is stored in inches, so 0.5 m is 0.5 x 39.37 = 19.685.
TEST_F(HolderAttrTest, MetricTextsTurnIntoFeetInchesAndPounds) {
    MeasureSystem = 2;
    const int32_t pipe = Position(kRigTruss);
    Apply(pipe, [](HolderAttrForm& f) {
        f.PipeTrim[0] = "6";
        f.PipeWeight = "10";
        f.PipeParam[1] = "0.5";
        f.PipeLength = "0";
    });
    const LightingPosition& p = LightingPositions(pipe);
    EXPECT_NEAR(p.TrimL, 19.68498, 1e-4);
    EXPECT_NEAR(p.Weight, 22.046, 1e-4);
    EXPECT_NEAR(p.Spaceing, 19.685, 1e-4);
    EXPECT_FLOAT_EQ(p.Length, 0.1F) << "a typed 0 is a length, made the least length";
    const int32_t boom = Position(kRigBoom);
    Apply(boom, [](HolderAttrForm& f) {
        // For a boom this row supplies the stored length: 2 x 3.28083 = 6.56166. The 99 in the
        // hidden length box must have no effect on it.
        f.PipeParam[4] = "2";
        f.PipeLength = "99";  // hidden for a boom
        // Both side arm boxes are stored together in one field, as 3.
        f.xPipe = {true, true};
        f.NameDisplay = {0, 1, 0, 1};
    });
    EXPECT_NEAR(LightingPositions(boom).Length, 6.56166, 1e-4);
    EXPECT_EQ(LightingPositions(boom).SideArm, 3);
    EXPECT_EQ(LightingPositions(boom).AppendTrim, -1) << "switches are stored as -1";
    EXPECT_EQ(LightingPositions(boom).RotateLabel, -1);
}

TEST_F(HolderAttrTest, TextsThatAreNoNumbersAreNamedAndKeepTheirFields) {
    const int32_t p = Position(kRigPipe);
    // A single answer is queued for two bad texts: OK gathers them into one message that names
    // each field with the text typed, and the other fields are still stored.
    ui.AnswerMessageBox(vbOK);
    Apply(p, [](HolderAttrForm& f) {
        f.PipeWeight = "heavy";
        f.PosX = "";
        f.PipeTrim[0] = "18,5";
    });
    const LightingPosition& pos = LightingPositions(p);
    EXPECT_EQ(pos.Weight, 0);
    EXPECT_EQ(pos.X, 100);
    EXPECT_FLOAT_EQ(pos.TrimL, 18.5F) << "a comma is a decimal separator";
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("Weight: \"heavy\""), std::string::npos);
    EXPECT_NE(ui.Prompts()[0].text.find("Location X: \"\""), std::string::npos);
}

// The place boxes hold 10 and 5 ft from the drawing's origin. On drawing 2 the same texts count
// from (240, 120), giving 240 + 120 = 360 and 120 + 60 = 180. The unit 10 to the right is turned
// by 90 degrees to 10 above, hence (360, 190).
TEST_F(HolderAttrTest, APositionMovedToAnotherDrawingIsPlacedFromThatDrawingsOrigin) {
    DrawingSheets(2).MeasX = 240;
    DrawingSheets(2).MeasY = 120;
    const int32_t p = Position(kRigPipe, 120, 60);
    const int32_t u = Unit(p, 130, 60);
    const int32_t aimed = Unit(p, 140, 60, 140, 300);
    // What was drawn while building the plot is dropped, so the counts below cover OK alone.
    plan.ClearRecords();
    Apply(
        p,
        [](HolderAttrForm& f) {
            // The page choice counts from 0, so 1 stands for drawing 2.
            f.PipePage = 1;
            f.PipeAngle = "90";
            f.PipeTrim[0] = "25";  // a trim change redraws units, but only on their own drawing
        },
        -1);
    int drawn = 0, erased = 0;
    // Erasing is drawing in the background colour, so the colour tells the two apart. Clears of
    // the whole surface carry no such meaning and are skipped.
    for (const SurfaceRecord& r : plan.Records()) {
        if (r.op == SurfaceOp::Cls) continue;
        (r.colour == plan.BackColor() ? erased : drawn)++;
    }
    EXPECT_GT(erased, 0) << "the position and its unit leave the drawing shown";
    EXPECT_EQ(drawn, 0) << "nothing is drawn on the drawing shown";
    EXPECT_EQ(LightingPositions(p).Page, 2);
    EXPECT_FLOAT_EQ(LightingPositions(p).X, 360);
    EXPECT_FLOAT_EQ(LightingPositions(p).Y, 180);
    EXPECT_EQ(Instruments(u).Page, 2);
    EXPECT_FLOAT_EQ(Instruments(u).X, 360) << "the unit travels with its position";
    EXPECT_FLOAT_EQ(Instruments(u).Y, 190);
    EXPECT_NE(Instruments(aimed).Orientation, 0) << "a focused unit is aimed on its own drawing";
}

TEST_F(HolderAttrTest, HungUnitsFollowAMoveATurnAndATrim) {
    struct Case {
        const char* what;
        int16_t type;
        float unitX, unitY, focusX, focusY;
        const char* posX;
        const char* angle;
        float x, y, fx, fy;
        int16_t orientation;
    };
    // A position at (100, 100); PosX "10" moves it 20 units right.
    const Case cases[] = {
        {"turned pipe, unfocused", kRigPipe, 124, 100, 124, 100, "8.333333", "90", 100, 124, 100,
         124, 90},
        {"moved pipe, focused", kRigPipe, 124, 100, 144, 300, "10", "0", 144, 100, 144, 300, 180},
        {"moved ladder, focused", kRigLadder, 124, 100, 144, 300, "10", "0", 144, 100, 144, 300, 0},
        {"boom at 0", kRigBoom, 100, 124, 0, 0, "8.333333", "0", 100, 124, 0, 0, 180},
        {"boom at 180", kRigBoom, 100, 124, 0, 0, "8.333333", "180", 100, 76, 0, 0, 360},
        {"boom at 270", kRigBoom, 100, 124, 0, 0, "8.333333", "270", 124, 100, 0, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const int32_t p = Position(c.type);
        const int32_t u = Unit(p, c.unitX, c.unitY, c.focusX, c.focusY);
        // 45 is none of the expected orientations, so each match proves that OK wrote the value.
        Instruments(u).Orientation = 45;
        Apply(
            p,
            [&](HolderAttrForm& f) {
                f.PosX = c.posX;
                f.PipeAngle = c.angle;
            },
            -1);
        const Instrument& unit = Instruments(u);
        EXPECT_NEAR(unit.X, c.x, 1e-3);
        EXPECT_NEAR(unit.Y, c.y, 1e-3);
        EXPECT_NEAR(unit.FocusX, c.fx, 1e-3);
        EXPECT_NEAR(unit.FocusY, c.fy, 1e-3);
        EXPECT_EQ(unit.Orientation, c.orientation);
    }
}

// Units follow only a move of 0.1 or more. 8.34 ft is 100.08, so the position stores its new X
// while the unit stays at 124 with its orientation of 45. The angle needs the change mark too:
// without it the typed 20 is dropped and 10 stays.
TEST_F(HolderAttrTest, ASmallMoveOrNoTouchLeavesTheUnitsAndTheAngle) {
    const int32_t p = Position(kRigPipe);
    const int32_t u = Unit(p, 124, 100);
    Instruments(u).Orientation = 45;
    LightingPositions(p).Orientation = 10;
    Apply(p, [](HolderAttrForm& f) {
        f.PosX = "8.34";     // 100.08: less than 0.1 unit
        f.PipeAngle = "20";  // typed without the box's change mark
    });
    EXPECT_NEAR(LightingPositions(p).X, 100.08, 1e-3);
    EXPECT_EQ(LightingPositions(p).Orientation, 10);
    EXPECT_EQ(Instruments(u).X, 124);
    EXPECT_EQ(Instruments(u).Orientation, 45);
}

TEST_F(HolderAttrTest, LadderAndBoomUnitsHangAlongTheirOwnAxis) {
    struct Case {
        int16_t type, angle;
        float unitX, unitY, trim;
    };
    // A unit 24 inches along the axis differs by 2 ft from the trim of 20. On a ladder it hangs
    // lower whichever side it is drawn on, 18 for both 124 and 76; on a boom it sits higher, 22.
    // At 90 degrees the axis itself is turned, so the offset lies in X.
    const Case cases[] = {
        {kRigLadder, 0, 100, 124, 18},  {kRigLadder, 0, 100, 76, 18}, {kRigBoom, 0, 100, 124, 22},
        {kRigLadder, 90, 124, 100, 18}, {kRigBoom, 90, 76, 100, 22},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.type) + " at " + std::to_string(c.angle));
        const int32_t p = Position(c.type, 100, 100, c.angle);
        const int32_t u = Unit(p, c.unitX, c.unitY);
        const int32_t gone = Unit(p, c.unitX, c.unitY);
        Instruments(gone).Flag = -1;
        SetHungInstrumentTrims(p);
        EXPECT_NEAR(Instruments(u).Trim, c.trim, 1e-4);
        EXPECT_NEAR(Instruments(gone).Trim, c.trim, 1e-4) << "deleted units take the trim too";
    }
}

TEST_F(HolderAttrTest, CablePointsFollowATrimChangeAndAMovedUnit) {
    threeD = false;
    const int32_t p = Position(kRigPipe);
    const int32_t u = Unit(p, 124, 100);
    const int32_t other = Unit(p, 148, 100);
    // Heights are in feet and cable points in inches, hence the factor of 12. The height is taken
    // before the cable is made, so that the first two points sit exactly at the units.
    float height = 0;
    ComputeInstrumentHeight(u, height);
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "AC 25";
    Cable cable = cadtest::Item<Cable>(1, 1);
    cable.Type = "AC 25";
    cable.Nodes(1) = {-1, 0, 124, 100, height * 12};
    cable.Nodes(2) = {-1, 0, 148, 100, height * 12};
    // This point lies at no unit, so it must keep its height and place through both edits.
    cable.Nodes(3) = {-1, 0, 500, 500, 0};
    const int32_t c = cadtest::Add(Cables, cable);
    Apply(p, [](HolderAttrForm& f) { f.PipeTrim[0] = "22"; });
    float raised = 0;
    ComputeInstrumentHeight(u, raised);
    EXPECT_NEAR(raised, height + 2, 1e-4);
    EXPECT_NEAR(Cables(c).Nodes(1).Z, raised * 12, 1e-3) << "with the 3D view hidden too";
    EXPECT_NEAR(Cables(c).Nodes(2).Z, raised * 12, 1e-3);
    EXPECT_EQ(Cables(c).Nodes(3).Z, 0);

    // 10 ft is X 120, a move of 20 from 100. The unit at 148 and the cable point on it both end at
    // 168.
    Apply(
        p, [](HolderAttrForm& f) { f.PosX = "10"; }, 0);
    EXPECT_EQ(Instruments(other).X, 168);
    EXPECT_EQ(Cables(c).Nodes(2).X, 168) << "the point at the moved unit moves with it";
    EXPECT_EQ(Cables(c).Nodes(3).X, 500);
}

TEST_F(HolderAttrTest, RedrawnUnitsTakeTheirGelColoursOnThePlanAndIn3D) {
    threeD = true;
    ShowInstrumentsColored = -1;
    Gels(2).Red = Gels(2).Green = Gels(2).Blue = 255;  // white gel L201
    const int32_t p = Position(kRigPipe);
    struct Case {
        const char* gel;
        uint32_t plan, gel3D;
    };
    const Case cases[] = {{"", 0, 0xFFFFFF}, {"L201", 0, 0xFFFFFF}, {"R02", 0xB4DCFA, 0xB4DCFA}};
    std::vector<int32_t> units;
    for (const Case& c : cases) {
        units.push_back(Unit(p, 124, 100));
        Instruments(units.back()).GelNumber(1) = c.gel;
    }
    std::vector<Node3DCall> calls;
    // The hook writes into the local list of calls, so the previous hook is put back right after
    // OK; a later call would otherwise reach a list that no longer exists.
    const auto previous = SetNode3DHook([&](const Node3DCall& call) {
        if (call.routine == "Refresh3DFixture") calls.push_back(call);
    });
    Apply(
        p, [](HolderAttrForm& f) { f.PipeAngle = "90"; }, -1);
    SetNode3DHook(previous);
    ASSERT_EQ(calls.size(), 3u);
    for (size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(cases[k].gel);
        EXPECT_EQ(calls[k].index, units[k]);
        EXPECT_EQ(calls[k].colour, cases[k].plan) << "white draws black on the plan";
        EXPECT_EQ(calls[k].gel, cases[k].gel3D);
    }
}

TEST_F(HolderAttrTest, PreviewRecordFollowsTheFieldsAndFramesEachKind) {
    const int32_t p = Position(kRigTruss, 0, 0);
    LightingPosition working = LightingPositions(p);
    HolderAttrForm f = FillHolderAttrForm(p);
    f.PipeParam[2] = "10";
    f.PipeParam[3] = "500";
    // The preview changes the form it is given, as the curve of 500 becoming 360 shows, and writes
    // the rest to the working copy. Nothing reaches the position table before OK.
    ChangeHolderPreview(f, working);
    EXPECT_EQ(f.PipeParam[3], "360") << "the field is corrected";
    EXPECT_FLOAT_EQ(working.AngleStart, 0);
    EXPECT_FLOAT_EQ(working.AngleEnd, 360);
    EXPECT_EQ(LightingPositions(p).Radius, 0) << "the stored position is untouched";

    struct Case {
        int16_t type;
        float length, height, spacing;
        int16_t pipes;
        float width;
    };
    // The frame is one and a half times the larger extent in inches. A 10 ft pipe gives 120 x 1.5
    // = 180. Four cross pipes 24 apart span 72, giving 108; with a single pipe the span is 0 and
    // the length of 3 ft takes over, 36 x 1.5 = 54. A kind of 0 has no width and is not drawn.
    const Case frames[] = {
        {kRigPipe, 10, 0, 0, 0, 180}, {kRigLadder, 3, 0, 24, 4, 108}, {kRigLadder, 3, 0, 24, 1, 54},
        {kRigBoom, 0, 0, 0, 0, 3},    {kRigBoom, 0, 10, 0, 0, 180},   {0, 10, 0, 0, 0, 0},
    };
    for (const Case& c : frames) {
        SCOPED_TRACE(c.type);
        LightingPosition w;
        w.Type = c.type, w.Length = c.length, w.Height = c.height, w.Spaceing = c.spacing;
        w.NumberPipes = c.pipes, w.Sections = 1;
        const HolderPreviewFrame frame = HolderPreviewWindow(w);
        EXPECT_EQ(frame.draw, c.width > 0);
        EXPECT_NEAR(frame.width, c.width, 1e-3);
    }
}

// The preview's metric length: held to three decimals before it becomes feet (3.28083 to the
// metre); empty or a lone "." is a millimetre, a text that is no number keeps the working length,
// and 0 becomes a tenth. The imperial length is read as typed.
TEST_F(HolderAttrTest, PreviewLengthInMetresIsHeldToThreeDecimals) {
    const int32_t p = Position(kRigPipe, 0, 0);
    const struct {
        int16_t measure;
        const char* typed;
        float length;
    } cases[] = {
        {2, "2.71828", static_cast<float>(2.718 * 3.28083)},
        {2, "1.0004", 3.28083f},
        {2, "1.0006", static_cast<float>(1.001 * 3.28083)},
        {2, "1,25", static_cast<float>(1.25 * 3.28083)},
        {2, "0.0004", 0.1f},
        {2, "", 0.001f},
        {2, ".", 0.001f},
        {2, "pipe", 7},
        {1, "2.71828", 2.71828f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "\"" << c.typed << "\" in system " << c.measure);
        MeasureSystem = c.measure;
        LightingPosition working = LightingPositions(p);
        // 7 is unlike the other expected lengths, so the "pipe" row can only pass if the working
        // length was left alone.
        working.Length = 7;
        HolderAttrForm f = FillHolderAttrForm(p);
        f.PipeLength = c.typed;
        ChangeHolderPreview(f, working);
        EXPECT_FLOAT_EQ(working.Length, c.length);
    }
}

}  // namespace
