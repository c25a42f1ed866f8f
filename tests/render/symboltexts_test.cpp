// The text slots of the symbol interpreter: what shows, where it stands, how it reads, its
// colour and the USITT frames.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>

#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/symbol_testing.h"
#include "render/symbols.h"

namespace {

using symtest::kRed;
using symtest::kWhite;

class SymbolTextTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        for (int k = 1; k <= 10; ++k) {
            SymbolTextSlot& t = SymbolLibrary(1).Texts(k);
            t.FontStyle = "Arial";
            t.FontSize = 10;
        }
    }
    // A placement showing only text slot k with `text` at (x, y) of the symbol.
    static SymbolTextSlot& PlacementText(int k, const std::string& text, float x, float y) {
        for (int i = 1; i <= 10; ++i) SymbolPlacements(1).Texts(i).Flag = -1;
        SymbolTextSlot& t = SymbolPlacements(1).Texts(k);
        t.Flag = 0;
        t.String = text;
        t.X = x;
        t.Y = y;
        t.FontSize = 10;
        t.FontStyle = "Arial";
        return t;
    }
    // An instrument whose only label is its unit number, offset by (x, y).
    static void UnitNumberOnly(const std::string& number, float x, float y) {
        for (int k = 2; k <= 10; ++k) SymbolLibrary(1).Texts(k).Flag = -1;
        Instruments(1).Number = number;
        Instruments(1).Labels(1).X = x;
        Instruments(1).Labels(1).Y = y;
    }
    std::vector<SurfaceRecord> Texts() const { return Of(SurfaceOp::Text); }
    // Half the width and height of a text in the picture's font as the stage left it.
    std::pair<float, float> Half(const std::string& text) {
        return {pic.TextWidth(text) / 2, pic.TextHeight(text) / 2};
    }
};

TEST_F(SymbolTextTest, WhatShows) {
    AddLine(1, 0, 0, 10, 0);
    PlacementText(1, "Hello", 0, 0);
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "Hello");

    pic.ClearRecords();
    DrawingSheets(1).ZoomLevel = 0;  // 1 %: primitives only
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);
    EXPECT_TRUE(Texts().empty());
    DrawingSheets(1).ZoomLevel = 5;

    pic.ClearRecords();
    SymbolPlacements(1).Texts(1).String = "   ";
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    EXPECT_TRUE(Texts().empty()) << "blanks only";

    pic.ClearRecords();
    PlacementText(2, "Hidden", 0, 0).Flag = -1;
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    EXPECT_TRUE(Texts().empty()) << "hidden slot of a placement";

    // The editor's template shows its hidden slot, in GridColor.
    pic.ClearRecords();
    GridColor = 0x808080;
    SymbolPlacements(1).Page = 0;
    SymbolPlacements(1).Purpose = "symboltemplate";
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].colour, 0x808080u);

    // Another placement in the editor's workspace shows no texts.
    pic.ClearRecords();
    SymbolPlacements(1).Purpose = "0";
    PlacementText(1, "Hello", 0, 0);
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    EXPECT_TRUE(Texts().empty());

    // Grip items, distros and dragged instruments get none.
    pic.ClearRecords();
    UnitNumberOnly("12", 0, 0);
    DrawSymbol(pic, 1, 0, 100, 100, -1, 0, 1);
    DrawSymbol(pic, 1, 0, 100, 100, 0, 0, 1);
    DrawSymbol(pic, 1, -1, 100, 100, 0, 0, 1);
    EXPECT_TRUE(Texts().empty());
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].text, "12");
    pic.ClearRecords();
    SymbolLibrary(1).Texts(1).Flag = -1;  // the library slot hides the label
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1);
    EXPECT_TRUE(Texts().empty());
}

TEST_F(SymbolTextTest, OffsetsAndSizesWithScale) {
    UnitNumberOnly("12", 10, 0);
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 3);
    ASSERT_EQ(Texts().size(), 1u);
    const auto [w, h] = Half("12");
    EXPECT_NEAR(Texts()[0].x1, 110 - w, 1e-3) << "an instrument's offset is not scaled";
    const double unitHeight = Texts()[0].font.height;

    pic.ClearRecords();
    PlacementText(1, "AB", 10, 0);
    SymbolPlacements(1).Scale = 3;
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    const auto [pw, ph] = Half("AB");
    EXPECT_NEAR(Texts()[0].x1, 130 - pw, 1e-3) << "a placement's offset follows its Scale";
    EXPECT_NEAR(Texts()[0].font.height, 3 * unitHeight, 1.0) << "and so does its size";

    // The editor's template keeps its own size whatever its Scale.
    pic.ClearRecords();
    SymbolPlacements(1).Page = 0;
    SymbolPlacements(1).Purpose = "symboltemplate";
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_NEAR(Texts()[0].font.height, unitHeight, 1.0);
}

struct ReadingCase {
    int16_t angle;
    int16_t align;
    int16_t noRotation;
    int32_t escapement;  // tenths of a degree anticlockwise
    bool centred;        // the cell's top-left corner lies at the turned anchor less (w, h)
};

TEST_F(SymbolTextTest, ReadingDirection) {
    const ReadingCase cases[] = {
        {45, 0, 0, 3150, false}, {180, 0, 0, 3600, true},   {200, 0, 0, 3400, false},
        {300, 0, 0, 600, false}, {180, -1, 0, 1800, false}, {135, 0, -1, 3600, true},
        {0, 0, 0, 3600, true},
    };
    for (const ReadingCase& c : cases) {
        SetUp();
        AlignGraphicText = c.align;
        NoInstAttrRotation = c.noRotation;
        AddLine(1, 0, 0, 1, 0);  // the placement's angle is taken with its first primitive
        PlacementText(1, "Label", 20, 0);
        SymbolPlacements(1).Orientation = c.angle;
        DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
        const std::vector<SurfaceRecord> texts = Texts();
        ASSERT_EQ(texts.size(), 1u) << c.angle;
        const SurfaceRecord& t = texts[0];
        EXPECT_EQ(t.font.escapement, c.escapement) << c.angle;
        if (c.centred) {
            const auto [w, h] = Half("Label");
            const double a = c.angle * M_PI / 180;
            EXPECT_NEAR(t.x1, 100 + 20 * std::cos(a) - w, 1e-2) << c.angle;
            EXPECT_NEAR(t.y1, 100 + 20 * std::sin(a) - h, 1e-2) << c.angle;
        }
    }
}

TEST_F(SymbolTextTest, LabelsTurnWithTheirPipe) {
    AlignGraphicText = -1;
    UnitNumberOnly("12", 0, 0);
    Instruments(1).Orientation = 0;
    Instruments(1).HolderNumber = 1;
    LightingPositions(1).Type = 1;
    LightingPositions(1).Orientation = 90;
    EXPECT_EQ(DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1), 90);
    EXPECT_EQ(Texts().at(0).font.escapement, 2700);
    pic.ClearRecords();
    LightingPositions(1).Type = 3;  // ladder
    EXPECT_EQ(DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1), 0);
    EXPECT_EQ(Texts().at(0).font.escapement, 3600);
}

TEST_F(SymbolTextTest, UsittFrames) {
    auto bounds = [&](float& minX, float& maxX, float& minY, float& maxY) {
        minX = minY = 1e9f;
        maxX = maxY = -1e9f;
        for (const auto& l : Of(SurfaceOp::Line)) {
            minX = std::min({minX, l.x1, l.x2});
            maxX = std::max({maxX, l.x1, l.x2});
            minY = std::min({minY, l.y1, l.y2});
            maxY = std::max({maxY, l.y1, l.y2});
        }
    };
    float x0, x1, y0, y1;
    PlacementText(3, "123", 0, 0);  // channel: an ellipse
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    EXPECT_TRUE(Of(SurfaceOp::Line).empty()) << "no frame while ShowUSITT is off";
    DisplayPreferences(1).ShowUSITT = -1;
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    auto [w, h] = Half("123");
    ASSERT_GT(w, h);
    bounds(x0, x1, y0, y1);
    EXPECT_NEAR(x1, 100 + 1.3 * w, 1e-2);
    EXPECT_NEAR(y1, 100 + 1.3 * h, 1e-2);
    EXPECT_EQ(Of(SurfaceOp::Line).at(0).state.drawWidth, 2);

    pic.ClearRecords();
    PlacementText(4, "45", 0, 0);  // dimmer: a box 1.17 half sizes about the anchor
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    std::tie(w, h) = Half("45");
    bounds(x0, x1, y0, y1);
    ASSERT_EQ(Of(SurfaceOp::Line).size(), 4u);
    EXPECT_NEAR(x0, 100 - 1.17 * w, 1e-2);
    EXPECT_NEAR(y1, 100 + 1.17 * h, 1e-2);

    pic.ClearRecords();
    PlacementText(5, "A-1", 0, 0);  // circuit: six sides, points 1.3 half widths out
    DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
    std::tie(w, h) = Half("A-1");
    bounds(x0, x1, y0, y1);
    ASSERT_EQ(Of(SurfaceOp::Line).size(), 6u);
    EXPECT_NEAR(x0, 100 - 1.3 * w, 1e-2);
    EXPECT_NEAR(x1, 100 + 1.3 * w, 1e-2);
    EXPECT_NEAR(y0, 100 - 1.3 * h, 1e-2);
}

TEST_F(SymbolTextTest, FontsAndColours) {
    // A library font of "0" is set in Arial; the library keeps its own value.
    UnitNumberOnly("12", 0, 0);
    SymbolLibrary(1).Texts(1).FontStyle = "0";
    DisplayPreferences(1).InstNumColor = 0x00AA00;
    DispInstAttWithLayerColor = 0;
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1);
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0].font.face, "Arial");
    EXPECT_EQ(Texts()[0].colour, 0x00AA00u) << "the label's own colour";
    EXPECT_EQ(SymbolLibrary(1).Texts(1).FontStyle, "0");

    pic.ClearRecords();
    pic.SetForeColor(kWhite);  // erasing
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1);
    EXPECT_EQ(Texts().at(0).colour, kWhite);

    pic.ClearRecords();
    pic.SetForeColor(kRed);
    DispInstAttWithLayerColor = -1;
    DrawSymbol(pic, 1, 1, 100, 100, 0, 0, 1);
    EXPECT_EQ(Texts().at(0).colour, kRed);

    // Placement texts: the layer's colour, unless the caller passed MoveColor or erases.
    MoveColor = 0x00FFFF;
    Layers(4).Color = 0x112233;
    SymbolPlacements(1).Layer = 4;
    PlacementText(1, "P", 0, 0);
    auto colourOf = [&](uint32_t fore) {
        pic.ClearRecords();
        pic.SetForeColor(fore);
        DrawSymbol(pic, 1, 0, 100, 100, 1, 0, 1);
        return Texts().at(0).colour;
    };
    EXPECT_EQ(colourOf(kRed), 0x112233u);
    EXPECT_EQ(colourOf(0x00FFFF), 0x00FFFFu);
    EXPECT_EQ(colourOf(kWhite), kWhite);
    VIEWCOLORBY = 1;
    SymbolPlacements(1).ObjectColorBy = 1;
    SymbolLibrary(1).Texts(1).Color = 0x445566;
    EXPECT_EQ(colourOf(kRed), 0x445566u);
}

}  // namespace
