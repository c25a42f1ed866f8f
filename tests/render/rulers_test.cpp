// Rulers: the bar, its ticks and distance numbers in the three shapes, imperial and metric.
#include "render/rulers.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/plot_texts.h"
#include "render/redrawstate.h"
#include "render/symbol_testing.h"

namespace {

class RulerTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        MeasureSystem = 1;
        ruler.X = 400;
        ruler.Y = 300;
        ruler.Length = 20;
        ruler.FontStyle = "Arial";
        ruler.FontSize = 10;
    }
    std::vector<std::string> Numbers() const {
        std::vector<std::string> out;
        for (const auto& t : Of(SurfaceOp::Text)) out.push_back(t.text);
        return out;
    }
    size_t Count(const std::string& n) const {
        const auto v = Numbers();
        return std::count(v.begin(), v.end(), n);
    }
    // Ticks are the lines shorter than a foot.
    size_t Ticks(float length) const {
        size_t n = 0;
        for (const auto& l : Of(SurfaceOp::Line))
            if (std::abs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - length) < 1e-3) ++n;
        return n;
    }
    Ruler ruler;
};

TEST_F(RulerTest, LineImperial) {
    PreviewRuler(pic, ruler);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_FALSE(lines.empty());
    EXPECT_FLOAT_EQ(lines[0].x1, 280);  // a 240-inch bar centred on the ruler
    EXPECT_FLOAT_EQ(lines[0].x2, 520);
    EXPECT_FLOAT_EQ(lines[0].y1, 300);
    EXPECT_EQ(Ticks(3), 16u);  // short ticks, 8 each way
    EXPECT_EQ(Ticks(6), 6u);   // long ticks at 0, 5, 10 both ways
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0", "5", "10", "0", "5", "10"}));
    EXPECT_EQ(RedrawErrorDetail.rfind("Font Size = ", 0), 0u);
    // The number 10 of the first half is centred under its tick.
    const auto texts = Of(SurfaceOp::Text);
    EXPECT_NEAR(texts[2].x1, 520 - pic.TextWidth("10") / 2, 1e-3);
    EXPECT_NEAR(texts[2].y1, 306, 1e-3);
}

TEST_F(RulerTest, LineMetricTicksEveryTwentyCentimetres) {
    MeasureSystem = 2;
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0", "1", "2", "3", "0", "1", "2", "3"}));
    std::vector<float> xs;
    for (const auto& l : Of(SurfaceOp::Line))
        if (l.x1 >= 400 && l.x1 == l.x2) xs.push_back(l.x1);
    ASSERT_GE(xs.size(), 2u);
    EXPECT_NEAR(xs[1] - xs[0], 7.87392, 1e-3);
    const float last = *std::max_element(xs.begin(), xs.end());
    EXPECT_LE(last, 520);
    EXPECT_GT(last + 7.87392, 520);
}

TEST_F(RulerTest, TSquareAndCross) {
    ruler.Style = 1;  // T-Square: a second, half arm at Rotation + 270, no centre tick
    PreviewRuler(pic, ruler);
    const auto lines = Of(SurfaceOp::Line);
    const auto arm = std::find_if(lines.begin() + 1, lines.end(), [](const SurfaceRecord& l) {
        return std::abs(l.x1 - 400) < 1e-3 && std::abs(l.y1 - 300) < 1e-3 &&
               std::abs(l.y2 - 180) < 1e-3;
    });
    EXPECT_NE(arm, lines.end()) << "the half arm from the centre upward";
    EXPECT_EQ(Count("0"), 2u);
    EXPECT_EQ(Count("5"), 3u);
    for (const auto& t : Of(SurfaceOp::Text))
        EXPECT_EQ(t.font.escapement % 3600, 0) << "every number reads like the first arm's";

    pic.ClearRecords();
    ruler.Style = 2;  // Cross: four arms, no 0
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Count("0"), 0u);
    EXPECT_EQ(Count("10"), 4u);
    EXPECT_EQ(Ticks(3), 32u);

    pic.ClearRecords();
    ruler.Style = 3;  // beyond the list: two full bars, "0" on the first
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Count("0"), 2u);
    EXPECT_EQ(Count("10"), 4u);
}

TEST_F(RulerTest, OddLengthsStylesAndUnits) {
    ruler.Length = 0;
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Numbers(), (std::vector<std::string>{"0", "0"}));
    pic.ClearRecords();
    ruler.Length = -10;
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u) << "the bar and no ticks";
    pic.ClearRecords();
    ruler.Length = 20;
    ruler.Style = -1;
    PreviewRuler(pic, ruler);
    EXPECT_TRUE(pic.Records().empty());
    ruler.Style = 0;
    UnitsPerFoot = 0;  // only a damaged design: nothing, and the call ends
    PreviewRuler(pic, ruler);
    EXPECT_TRUE(pic.Records().empty());
    UnitsPerFoot = 12;
    ruler.Length = 3e9f;  // a damaged length: a bounded number of ticks
    PreviewRuler(pic, ruler);
    EXPECT_EQ(Ticks(3), 2u * 8000u);  // ticks 0 to 10,000 each way, 8,000 of them short
}

TEST_F(RulerTest, DrawRulerDrawsTheStoredRuler) {
    Rulers.ReDim(0, 1);
    Rulers(1) = ruler;
    Rulers(1).Rotation = 90;
    DrawRuler(pic, 1);
    const auto bar = Of(SurfaceOp::Line).at(0);
    EXPECT_NEAR(bar.x1, 400, 1e-3);
    EXPECT_NEAR(bar.y1, 180, 1e-3);
    EXPECT_NEAR(bar.y2, 420, 1e-3);
    EXPECT_EQ(Of(SurfaceOp::Text).at(0).font.escapement, 2700);
}

}  // namespace
