// Picking an instrument's attribute label: the hit box is the box the label
// is drawn in (its text's width, 0.6 of its height), turned as it is drawn.
#include "cad/picking/hittest_labels.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/labeltexts.h"
#include "render/redrawhooks.h"
#include "render/symbol_testing.h"
#include "render/symbols.h"
#include "testing/scripted_ui.h"

namespace {

constexpr float kUnitX = 300;
constexpr float kUnitY = 200;

class LabelHitTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        previous_ = SetPlanPicture(&pic);
        for (int n = 1; n <= 3; ++n) {
            Layers(n).Display = -1;
            Layers(n).Name = "L" + std::to_string(n);
        }
        DisplayPreferencesRecord& show = DisplayPreferences(1);
        show.ShowInstNums = -1;
        show.ShowLamping = -1;
        show.ShowWattage = -1;
        for (int k = 1; k <= 10; ++k) {
            SymbolTextSlot& t = SymbolLibrary(1).Texts(k);
            t.FontStyle = "Arial";
            t.FontSize = 10;
        }
        Instrument& u = Instruments(1);
        u.Page = 1;
        u.Layer = 1;
        u.X = kUnitX;
        u.Y = kUnitY;
        u.Number = "12";
        u.Lamp = "HPL 575";
        u.Load = 575;
    }
    void TearDown() override { SetPlanPicture(previous_); }

    // Shows only the labels given (on the instrument and in its symbol), at their offsets.
    static void ShowOnly(const std::vector<int>& slots) {
        for (int k = 1; k <= 10; ++k) {
            Instruments(1).Labels(k).Flag = -1;
            SymbolLibrary(1).Texts(k).Flag = -1;
        }
        for (int k : slots) {
            Instruments(1).Labels(k).Flag = 0;
            SymbolLibrary(1).Texts(k).Flag = 0;
        }
    }

    // The label as drawn: its text record and its width and height in the
    // font the drawing left on the picture.
    struct Drawn {
        SurfaceRecord text;
        float w = 0;
        float h = 0;
    };
    Drawn DrawLabel(int16_t angle) {
        pic.ClearRecords();
        DrawSymbol(pic, 1, 1, kUnitX, kUnitY, 0, angle, 1);
        const std::vector<SurfaceRecord> texts = Of(SurfaceOp::Text);
        EXPECT_EQ(texts.size(), 1u);
        Drawn d;
        if (texts.empty()) return d;
        d.text = texts[0];
        d.w = pic.TextWidth(d.text.text);
        d.h = pic.TextHeight(d.text.text);
        return d;
    }

    Surface* previous_ = nullptr;
};

struct BoxCase {
    int16_t angle;
    int16_t noRotation;  // NoInstAttrRotation
    float offsetX, offsetY;
};

// Points just inside and just outside each edge of the drawn box, taken in
// the box's own frame (turned by the angle unless the text stays upright).
TEST_F(LabelHitTest, HitsExactlyTheDrawnBox) {
    const BoxCase cases[] = {
        {0, 0, 20, -10}, {90, 0, 20, -10}, {200, 0, 15, 5}, {45, -1, 20, -10}, {300, -1, 0, 25},
    };
    for (const BoxCase& c : cases) {
        SCOPED_TRACE("angle " + std::to_string(c.angle) + " upright " +
                     std::to_string(c.noRotation));
        NoInstAttrRotation = c.noRotation;
        Instruments(1).Orientation = c.angle;
        ShowOnly({kLabelUnitNumber});
        Instruments(1).Labels(1).X = c.offsetX;
        Instruments(1).Labels(1).Y = c.offsetY;
        const Drawn d = DrawLabel(c.angle);
        ASSERT_EQ(d.text.text, "12");
        const double a = c.angle * M_PI / 180;
        // The label's centre turns with the instrument about its place.
        const double cx = kUnitX + c.offsetX * std::cos(a) - c.offsetY * std::sin(a);
        const double cy = kUnitY + c.offsetX * std::sin(a) + c.offsetY * std::cos(a);
        if (c.noRotation != 0 || c.angle == 0) {
            // Upright text: the drawn corner is the centre less half the text.
            EXPECT_NEAR(d.text.x1, cx - d.w / 2, 1e-2);
            EXPECT_NEAR(d.text.y1, cy - d.h / 2, 1e-2);
        }
        const double t = c.noRotation != 0 ? 0 : a;
        auto at = [&](double u, double v) {
            const float x = static_cast<float>(cx + u * std::cos(t) - v * std::sin(t));
            const float y = static_cast<float>(cy + u * std::sin(t) + v * std::cos(t));
            return HitTestInstrumentLabel(1, 1, x, y);
        };
        const double hw = d.w / 2, hh = 0.3 * d.h;
        EXPECT_EQ(at(0, 0), 1);
        EXPECT_EQ(at(0.97 * hw, 0.95 * hh), 1);
        EXPECT_EQ(at(-0.97 * hw, -0.95 * hh), 1);
        EXPECT_EQ(at(1.05 * hw, 0), 0);
        EXPECT_EQ(at(-1.05 * hw, 0), 0);
        EXPECT_EQ(at(0, 1.1 * hh), 0) << "only 0.6 of the text height counts";
        EXPECT_EQ(at(0, -1.1 * hh), 0);
    }
}

TEST_F(LabelHitTest, SizeOfEachSlotsFont) {
    ShowOnly({kLabelUnitNumber, kLabelLamp});
    Instruments(1).Labels(1).X = 0;
    Instruments(1).Labels(1).Y = -40;
    Instruments(1).Labels(8).X = 0;
    Instruments(1).Labels(8).Y = 40;
    SymbolLibrary(1).Texts(8).FontSize = 20;
    // The recording surface's characters are half the font height wide:
    // "HPL 575" at 20 points spans twice what it spans at 10 points.
    const float halfAt10 = [&] {
        SymbolLibrary(1).Texts(8).FontSize = 10;
        ShowOnly({kLabelLamp});
        const Drawn d = DrawLabel(0);
        return d.w / 2;
    }();
    SymbolLibrary(1).Texts(8).FontSize = 20;
    ShowOnly({kLabelUnitNumber, kLabelLamp});
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX + 1.5f * halfAt10, kUnitY + 40), 8);
    SymbolLibrary(1).Texts(8).FontSize = 10;
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX + 1.5f * halfAt10, kUnitY + 40), 0);
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY - 40), 1);
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY), 0) << "between the two labels";
}

TEST_F(LabelHitTest, WhichLabelsCanBeHit) {
    // Three labels on one spot: the lowest slot that is shown and says something wins.
    for (int k : {kLabelUnitNumber, kLabelWattage, kLabelLamp}) {
        Instruments(1).Labels(k).X = 10;
        Instruments(1).Labels(k).Y = 10;
    }
    auto hit = [] { return HitTestInstrumentLabel(1, 1, kUnitX + 10, kUnitY + 10); };
    ShowOnly({kLabelUnitNumber, kLabelWattage, kLabelLamp});
    EXPECT_EQ(hit(), 1);
    Instruments(1).Labels(1).Flag = -1;  // hidden on the instrument
    EXPECT_EQ(hit(), 7);
    Instruments(1).Load = 0;  // wattage 0 shows nothing
    EXPECT_EQ(hit(), 8);
    SymbolLibrary(1).Texts(8).Flag = -1;  // the symbol draws no lamp label
    EXPECT_EQ(hit(), 0);
    SymbolLibrary(1).Texts(8).Flag = 0;
    DisplayPreferences(1).ShowLamping = 0;  // the lamp labels are switched off
    EXPECT_EQ(hit(), 0);
    DisplayPreferences(1).ShowLamping = -1;
    Instruments(1).Number = "";
    Instruments(1).Labels(1).Flag = 0;
    EXPECT_EQ(hit(), 8) << "an empty unit number is no label";
}

TEST_F(LabelHitTest, AlignedLabelsTakeTheirPositionsAngle) {
    ShowOnly({kLabelUnitNumber});
    Instruments(1).Labels(1).X = 30;
    Instruments(1).Labels(1).Y = 0;
    Instruments(1).Orientation = 0;
    Instruments(1).HolderNumber = 1;
    LightingPositions(1).Orientation = 90;
    AlignGraphicText = -1;
    struct Case {
        int16_t type;
        float x, y;  // where the label stands
    };
    const Case cases[] = {
        {1, kUnitX, kUnitY + 30},  // pipe: the pipe's angle
        {2, kUnitX, kUnitY + 30},  // truss
        {3, kUnitX + 30, kUnitY},  // ladder: the unit's own
        {4, kUnitX + 30, kUnitY},  // boom
    };
    for (const Case& c : cases) {
        LightingPositions(1).Type = c.type;
        EXPECT_EQ(HitTestInstrumentLabel(1, 1, c.x, c.y), 1) << "type " << c.type;
        // The drawing puts the label in the same place.
        pic.ClearRecords();
        DrawSymbol(pic, 1, 1, kUnitX, kUnitY, 0, 0, 1);
        ASSERT_EQ(Of(SurfaceOp::Text).size(), 1u);
    }
    AlignGraphicText = 0;
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX + 30, kUnitY), 1);
    Instruments(1).HolderNumber = 7;  // no such position: the unit's own angle
    AlignGraphicText = -1;
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX + 30, kUnitY), 1);
}

TEST_F(LabelHitTest, FrozenLayerAsksBeforeTheHitStands) {
    ShowOnly({kLabelUnitNumber});
    Instruments(1).Layer = 2;
    Layers(2).Freeze = -1;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find("'L2'"), std::string::npos) << ui.PromptLog();
        EXPECT_NE(Layers(2).Freeze, 0);
    }
    {
        ScriptedUi ui;  // a miss asks nothing
        EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX + 200, kUnitY), 0);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY), 1);
        EXPECT_EQ(Layers(2).Freeze, 0);
    }
}

TEST_F(LabelHitTest, BadIndexesAndNoPictureHitNothing) {
    ShowOnly({kLabelUnitNumber});
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY), 1);
    EXPECT_EQ(HitTestInstrumentLabel(0, 1, kUnitX, kUnitY), 0);
    EXPECT_EQ(HitTestInstrumentLabel(2, 1, kUnitX, kUnitY), 0);
    EXPECT_EQ(HitTestInstrumentLabel(-5, 1, kUnitX, kUnitY), 0);
    EXPECT_EQ(HitTestInstrumentLabel(1, 9, kUnitX, kUnitY), 0);
    EXPECT_EQ(HitTestInstrumentLabel(1, -1, kUnitX, kUnitY), 0);
    SetPlanPicture(nullptr);
    EXPECT_EQ(HitTestInstrumentLabel(1, 1, kUnitX, kUnitY), 0);
}

}  // namespace
