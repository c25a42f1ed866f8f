// Instruments on the plan: which symbol they are drawn with, the relink of stale symbol links,
// the white band over the lighting position, pictures of the equipment and their labels.
#include "render/instruments.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "model/library_fixtures.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "render/labeltexts.h"
#include "render/planreach.h"
#include "render/symbol_testing.h"
#include "render/symbols.h"

namespace {

using symtest::kRed;
using symtest::kWhite;

class InstrumentTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        // Symbol 1: a line across at y 0; symbol 2 ("Alt"): a line down at x 0.
        SymbolLibrary.ReDimPreserve(2);
        SymbolLibrary(2) = SymbolDefinition{};
        SymbolLibrary(2).Name = "Alt";
        AddLine(1, -10, 0, 10, 0);
        SymbolLibrary(1).MinX = -6;
        SymbolLibrary(1).MaxX = 8;
        SymbolPrimitive& down = SymbolLibrary(2).Lines(1);
        down = Slot(1);
        down.StartX = 0;
        down.StartY = -10;
        down.EndX = 0;
        down.EndY = 10;
        for (int k = 1; k <= 10; ++k) SymbolLibrary(1).Texts(k).Flag = -1;
        for (int k = 1; k <= 10; ++k) SymbolLibrary(2).Texts(k).Flag = -1;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Graphic = "Test";
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphicAlt = "Alt";
        FixtureTypes(1).GraphIndex2 = 2;
        Instruments(1).Type = 1;
        Instruments(1).X = 100;
        Instruments(1).Y = 200;
        ClearPipeUnderInstruments = -1;
    }
    std::vector<SurfaceRecord> Lines() const { return Of(SurfaceOp::Line); }
};

TEST_F(InstrumentTest, MainOrAlternateSymbol) {
    DrawInstrument(pic, 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Lines()[0].x1, 90);
    EXPECT_FLOAT_EQ(Lines()[0].y1, 200);
    pic.ClearRecords();
    Instruments(1).UseGraphic = -1;
    DrawInstrument(pic, 1);
    ASSERT_EQ(Lines().size(), 1u);
    EXPECT_FLOAT_EQ(Lines()[0].x1, 100);
    EXPECT_FLOAT_EQ(Lines()[0].y1, 190);
}

TEST_F(InstrumentTest, StaleLinksAreRelinkedByName) {
    FixtureTypes(1).GraphIndex1 = 7;  // beyond the library
    FixtureTypes(1).GraphicAlt = "Gone";
    FixtureTypes(1).GraphIndex2 = 9;
    EXPECT_EQ(InstrumentSymbolIndex(1), 1);
    EXPECT_EQ(FixtureTypes(1).GraphIndex1, 1);
    EXPECT_EQ(FixtureTypes(1).GraphIndex2, 0) << "a name matching no symbol gives entry 0";
    Instruments(1).UseGraphic = 1;
    FixtureTypes(1).GraphIndex2 = 9;
    EXPECT_EQ(InstrumentSymbolIndex(1), 0);
    Instruments(1).Type = 5;  // no such fixture type
    EXPECT_EQ(InstrumentSymbolIndex(1), 0);
    SymbolLibrary(0) = SymbolDefinition{};
    DrawInstrument(pic, 1);  // library entry 0: nothing to draw, and no failure
    EXPECT_TRUE(Lines().empty());
    pic.ClearRecords();
    DrawInstrument(pic, 99);  // no such instrument
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(InstrumentTest, WhiteBandOverTheLightingPosition) {
    struct Case {
        int16_t holder;
        int16_t clear;
        int16_t angle;
        bool band;
        float x1, y1, x2, y2;
    } const cases[] = {
        {1, -1, 0, true, 94, 200, 108, 200},
        {1, -1, 90, true, 100, 194, 100, 208},
        {0, -1, 0, false, 0, 0, 0, 0},
        {1, 0, 0, false, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        pic.ClearRecords();
        Instruments(1).HolderNumber = c.holder;
        ClearPipeUnderInstruments = c.clear;
        LightingPositions(1).Orientation = c.angle;
        pic.SetDrawWidth(3);
        DrawInstrument(pic, 1);
        const auto lines = Lines();
        ASSERT_EQ(lines.size(), c.band ? 2u : 1u) << c.angle;
        if (!c.band) continue;
        const SurfaceRecord& band = lines[0];
        EXPECT_EQ(band.colour, kWhite);
        EXPECT_EQ(band.state.drawWidth, 5);
        EXPECT_EQ(band.state.drawMode, 13);
        EXPECT_NEAR(band.x1, c.x1, 1e-3) << c.angle;
        EXPECT_NEAR(band.y1, c.y1, 1e-3) << c.angle;
        EXPECT_NEAR(band.x2, c.x2, 1e-3) << c.angle;
        EXPECT_NEAR(band.y2, c.y2, 1e-3) << c.angle;
        EXPECT_EQ(lines[1].colour, kRed)
            << "the symbol is drawn over the band in the caller's colour";
        EXPECT_EQ(lines[1].state.drawWidth, 1);
    }
    EXPECT_EQ(pic.ForeColor(), kRed);
}

TEST_F(InstrumentTest, PictureOrPlaceholder) {
    const uint32_t layer = 0x008000;
    DrawPictureSymbol(pic, "", 10, 20, 50, 80, layer);
    EXPECT_EQ(Of(SurfaceOp::Box).size(), 1u);
    ASSERT_EQ(Lines().size(), 2u);
    EXPECT_EQ(Lines()[1].x1, 50);
    EXPECT_EQ(Lines()[1].y1, 20);
    EXPECT_EQ(Lines()[1].x2, 10);
    EXPECT_EQ(Lines()[1].y2, 80);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty()) << "an empty name prints nothing";
    EXPECT_EQ(pic.ForeColor(), layer);

    pic.ClearRecords();
    const std::string missing = "/nonexistent/pictures/Source4";
    DrawPictureSymbol(pic, missing, 10, 20, 50, 80, layer);
    ASSERT_EQ(Of(SurfaceOp::Text).size(), 1u);
    const SurfaceRecord name = Of(SurfaceOp::Text)[0];
    EXPECT_EQ(name.text, missing);
    EXPECT_EQ(name.colour, layer);
    EXPECT_NEAR(name.x1 + pic.TextWidth(missing) / 2, 30, 1e-3) << "centred across";
    EXPECT_NEAR(name.y1 + pic.TextHeight(missing) / 2, 50, 1e-3) << "centred down";

    // A real picture is painted into the rectangle.
    const auto file = std::filesystem::temp_directory_path() / "darvello_instrument_picture.bmp";
    {
        // The smallest valid BMP: 1 x 1 pixel, 24 bits.
        const unsigned char bmp[] = {'B', 'M', 58, 0, 0, 0, 0, 0, 0, 0, 54, 0,   0, 0,  40,
                                     0,   0,   0,  1, 0, 0, 0, 1, 0, 0, 0,  1,   0, 24, 0,
                                     0,   0,   0,  0, 4, 0, 0, 0, 0, 0, 0,  0,   0, 0,  0,
                                     0,   0,   0,  0, 0, 0, 0, 0, 0, 0, 0,  255, 0};
        std::ofstream(file, std::ios::binary).write(reinterpret_cast<const char*>(bmp), sizeof bmp);
    }
    pic.ClearRecords();
    DrawPictureSymbol(pic, file.string(), 10, 20, 50, 80, layer);
    std::filesystem::remove(file);
    ASSERT_EQ(Of(SurfaceOp::Picture).size(), 1u);
    const SurfaceRecord painted = Of(SurfaceOp::Picture)[0];
    EXPECT_EQ(painted.x1, 10);
    EXPECT_EQ(painted.y1, 20);
    EXPECT_EQ(painted.x2, 40);
    EXPECT_EQ(painted.y2, 60);
    EXPECT_TRUE(Of(SurfaceOp::Box).empty());
}

TEST_F(InstrumentTest, LabelsAroundAPicture) {
    SymbolTextSlot& slot = SymbolLibrary(1).Texts(1);
    slot.Flag = 0;
    slot.FontStyle = "Arial";
    slot.FontSize = 10;
    Instruments(1).Number = " 7 ";
    Instruments(1).Labels(1).X = 30;
    Instruments(1).Labels(1).Y = -20;
    DisplayPreferences(1).ShowInstNums = -1;
    DisplayPreferences(1).InstNumColor = 0x00FF00;
    DispInstAttWithLayerColor = 0;  // labels in their own colours
    DrawInstrumentLabels(pic, 1, 1, 100, 200, 0);
    ASSERT_EQ(Of(SurfaceOp::Text).size(), 1u);
    const SurfaceRecord t = Of(SurfaceOp::Text)[0];
    EXPECT_EQ(t.text, "7");
    EXPECT_EQ(t.colour, 0x00FF00u);
    EXPECT_NEAR(t.x1 + pic.TextWidth("7") / 2, 130, 1e-3);
    EXPECT_NEAR(t.y1 + pic.TextHeight("7") / 2, 180, 1e-3);

    // Turned with the picture's angle; upright when labels follow a lighting position and the
    // unit hangs on none.
    pic.ClearRecords();
    DrawInstrumentLabels(pic, 1, 1, 100, 200, 90);
    EXPECT_EQ(Of(SurfaceOp::Text).at(0).font.escapement, 2700);
    pic.ClearRecords();
    AlignGraphicText = -1;
    DrawInstrumentLabels(pic, 1, 1, 100, 200, 90);
    EXPECT_EQ(Of(SurfaceOp::Text).at(0).font.escapement, 3600);
    AlignGraphicText = 0;

    // Erasing: every label in the caller's (back) colour; a symbol beyond the library reads the
    // text slots of entry 0, which here shows none.
    pic.ClearRecords();
    pic.SetForeColor(kWhite);
    DrawInstrumentLabels(pic, 1, 1, 100, 200, 0);
    ASSERT_EQ(Of(SurfaceOp::Text).size(), 1u);
    EXPECT_EQ(Of(SurfaceOp::Text)[0].colour, kWhite);
    pic.ClearRecords();
    for (int k = 1; k <= 10; ++k) SymbolLibrary(0).Texts(k).Flag = -1;
    DrawInstrumentLabels(pic, 44, 1, 100, 200, 0);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty());
}

// The redraw draws a unit whose figures alone meet the view without laying its labels out:
// sound only while the reach of the figures lies inside every reach with the labels, whatever
// the labels, their offsets, the unit's angle and the white band under a hung unit.
TEST_F(InstrumentTest, TheFiguresReachLiesInsideEveryReachWithTheLabels) {
    SymbolTextSlot& slot = SymbolLibrary(1).Texts(1);
    slot.Flag = 0;
    slot.FontStyle = "Arial";
    slot.FontSize = 10;
    DisplayPreferences(1).ShowInstNums = -1;
    const struct {
        const char* what;
        const char* number;
        float labelX, labelY;
        int16_t holder, orientation;
    } cases[] = {
        {"no label text", "", 0, 0, 0, 0},
        {"a label on the symbol", "7", 0, 0, 0, 0},
        {"a label far off", "1234", 400, -300, 0, 0},
        {"hung and turned", "12", -60, 25, 1, 135},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Instrument& unit = Instruments(1);
        unit.Number = c.number;
        unit.Labels(1).X = c.labelX;
        unit.Labels(1).Y = c.labelY;
        unit.HolderNumber = c.holder;
        LightingPositions(1).Orientation = c.orientation;
        AlignGraphicText = c.holder != 0 ? -1 : 0;
        SymbolFigureReaches figures;
        PlanReach alone;
        ASSERT_TRUE(InstrumentPlanReach(pic, 1, figures, alone, LabelReach::LeftOut));
        ASSERT_FALSE(alone.Empty());
        for (const LabelReach labels :
             {LabelReach::ByStoredLengths, LabelReach::ByTextLengths, LabelReach::LaidOut}) {
            SCOPED_TRACE(static_cast<int>(labels));
            PlanReach with;
            ASSERT_TRUE(InstrumentPlanReach(pic, 1, figures, with, labels));
            EXPECT_LE(with.left, alone.left);
            EXPECT_LE(with.top, alone.top);
            EXPECT_GE(with.right, alone.right);
            EXPECT_GE(with.bottom, alone.bottom);
            EXPECT_GE(with.pixels, alone.pixels);
            if (c.labelX > 100) {
                EXPECT_GT(with.right, alone.right + 300) << "the label counts";
            }
        }
    }
}

// The redraw keeps where a unit it drew printed its labels, learnt while printing them, and a
// pan's strip passes the unit over on that: sound only while it is the reach the labels are
// laid out to, whatever the labels, their offsets, the unit's angle, the angle of its position
// and the USITT frames; and the unit is drawn as DrawInstrument draws it.
TEST_F(InstrumentTest, TheLabelsReachLearntWhileDrawingIsTheReachTheyAreLaidOutTo) {
    for (const int k : {kLabelUnitNumber, kLabelChannel}) {
        SymbolTextSlot& slot = SymbolLibrary(1).Texts(k);
        slot.Flag = 0;
        slot.FontStyle = "Arial";
        slot.FontSize = 10;
    }
    DisplayPreferences(1).ShowInstNums = -1;
    DisplayPreferences(1).ShowChannelNums = -1;
    const struct {
        const char* what;
        const char* number;
        const char* channel;
        float labelX, labelY;
        int16_t holder, orientation, positionAngle;
        bool alignText, usitt;
    } cases[] = {
        {"no label text", "", "", 0, 0, 0, 0, 0, false, false},
        {"a label on the symbol", "7", "", 0, 0, 0, 0, 0, false, false},
        {"a long label far off", "1234567890", "", 400, -300, 0, 0, 0, false, false},
        {"turned with the unit", "12", "", -60, 25, 0, 135, 0, false, false},
        {"turned with its position", "12", "", 60, 40, 1, 20, 250, true, false},
        {"a framed channel", "3", "101", 30, -30, 0, 45, 0, false, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Instrument& unit = Instruments(1);
        unit.Number = c.number;
        unit.ChannelNumber(1) = c.channel;
        for (const int k : {kLabelUnitNumber, kLabelChannel}) {
            unit.Labels(k).X = c.labelX;
            unit.Labels(k).Y = c.labelY + (k == kLabelChannel ? 30 : 0);
        }
        unit.HolderNumber = c.holder;
        unit.Orientation = c.orientation;
        LightingPositions(1).Orientation = c.positionAngle;
        AlignGraphicText = c.alignText ? -1 : 0;
        DisplayPreferences(1).ShowUSITT = c.usitt ? -1 : 0;
        SymbolFigureReaches figures;
        PlanReach laidOut;
        ASSERT_TRUE(InstrumentPlanReach(pic, 1, figures, laidOut, LabelReach::LaidOut));
        pic.ClearRecords();
        DrawInstrument(pic, 1);
        const std::vector<SurfaceRecord> drawn = pic.Records();
        PlanReach learnt;
        ASSERT_TRUE(InstrumentPlanReach(pic, 1, figures, learnt, LabelReach::LeftOut));
        pic.ClearRecords();
        ASSERT_TRUE(DrawInstrumentMeasuringLabels(pic, 1, learnt));
        EXPECT_DOUBLE_EQ(learnt.left, laidOut.left);
        EXPECT_DOUBLE_EQ(learnt.top, laidOut.top);
        EXPECT_DOUBLE_EQ(learnt.right, laidOut.right);
        EXPECT_DOUBLE_EQ(learnt.bottom, laidOut.bottom);
        EXPECT_EQ(learnt.pixels, laidOut.pixels);
        // Drawn alike: the same figures and texts at the same places.
        ASSERT_EQ(pic.Records().size(), drawn.size());
        for (size_t i = 0; i < drawn.size(); ++i) {
            const SurfaceRecord& a = pic.Records()[i];
            EXPECT_EQ(a.op, drawn[i].op) << i;
            EXPECT_EQ(a.text, drawn[i].text) << i;
            EXPECT_FLOAT_EQ(a.x1, drawn[i].x1) << i;
            EXPECT_FLOAT_EQ(a.y1, drawn[i].y1) << i;
        }
        if (c.labelX > 100) {
            PlanReach alone;
            ASSERT_TRUE(InstrumentPlanReach(pic, 1, figures, alone, LabelReach::LeftOut));
            EXPECT_GT(learnt.right, alone.right + 300) << "the label counts";
        }
    }
}

}  // namespace
