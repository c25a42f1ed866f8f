// Cable runs with their labels and group marks, and the turned ellipse they share with the other
// renderers, checked on the recording surface.
#include "render/cables.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/plot_cables.h"
#include "render/rotatedellipse.h"
#include "render/symbol_testing.h"

namespace {

class CableTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        Cables.ReDim(0, 1);
        Cable& c = Cables(1);
        c.Page = 1;
        c.Thickness = 2;
        c.LineStyle = 1;
        c.LabelText = " DMX 1 ";
        c.LabelFont = "Arial";
        c.LabelSize = 10;
        c.LabelX = 300;
        c.LabelY = 200;
    }
    void Points(int count, int16_t mark = 0) {
        for (int i = 1; i <= count; ++i) {
            CableNode& n = Cables(1).Nodes(i);
            n.Flag = -1;
            n.X = 100.0f * i;
            n.Y = i % 2 == 0 ? 100.0f : 150.0f;
            n.Group = mark;
        }
    }
};

TEST_F(CableTest, ChainUpToTheFirstFreePointInThePenOfTheCable) {
    Points(7);
    Cables(1).Nodes(6).Flag = 0;  // points after the first free one are ignored
    DrawCable(pic, 1, 0);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_FLOAT_EQ(lines[0].x1, 100);
    EXPECT_FLOAT_EQ(lines[3].x2, 500);
    EXPECT_EQ(lines[0].state.drawWidth, 2);
    EXPECT_EQ(lines[0].state.drawStyle, 1);
    EXPECT_EQ(lines[0].state.drawMode, 13);
    // The label, never turned, centred on LabelX with its top at LabelY.
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "DMX 1");
    EXPECT_NEAR(texts[0].x1, 300 - pic.TextWidth("DMX 1") / 2, 1e-3);
    EXPECT_FLOAT_EQ(texts[0].y1, 200);
    EXPECT_EQ(texts[0].font.escapement, 0);
    EXPECT_EQ(texts[0].font.face, "Arial");
}

TEST_F(CableTest, NothingWithoutASecondPoint) {
    Points(1);
    DrawCable(pic, 1, 0);
    DrawCable(pic, 9, 0);  // beyond the table
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(CableTest, OnlyTheSegmentsBetweenMarkedPoints) {
    Points(5, 7);
    Cables(1).Nodes(3).Group = 0;
    DrawCable(pic, 1, 7);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FLOAT_EQ(lines[0].x1, 100);  // 1-2
    EXPECT_FLOAT_EQ(lines[1].x1, 400);  // 4-5
    EXPECT_EQ(Of(SurfaceOp::Text).size(), 1u);
    pic.ClearRecords();
    Cables(1).Nodes(2).Group = 0;
    Cables(1).Nodes(4).Group = 0;
    DrawCable(pic, 1, 7);  // no two neighbours marked: nothing, no label
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(CableTest, RotatedEllipseSamplesEveryThreeDegreesAndCloses) {
    DrawRotatedEllipse(pic, 400, 300, 40, 2, 0);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 121u);  // 120 samples, the first of no length, and the closing line
    EXPECT_FLOAT_EQ(lines[0].x1, lines[0].x2);
    EXPECT_FLOAT_EQ(lines.back().x2, 420);  // back to the first point
    float maxX = 0, maxY = 0;
    for (const auto& l : lines) {
        maxX = std::max(maxX, std::fabs(l.x2 - 400));
        maxY = std::max(maxY, std::fabs(l.y2 - 300));
    }
    EXPECT_NEAR(maxX, 20, 1e-3);  // aspect 2: radius / 2 across, radius up and down
    EXPECT_NEAR(maxY, 40, 1e-2);
    struct Case {
        float aspect;
        int16_t angle;
        float across, upDown;
    };
    const Case cases[] = {{0.5f, 0, 40, 20}, {0.5f, 90, 20, 40}};
    for (const Case& c : cases) {
        pic.ClearRecords();
        DrawRotatedEllipse(pic, 400, 300, 40, c.aspect, c.angle);
        float x = 0, y = 0;
        for (const auto& l : Of(SurfaceOp::Line)) {
            x = std::max(x, std::fabs(l.x2 - 400));
            y = std::max(y, std::fabs(l.y2 - 300));
        }
        EXPECT_NEAR(x, c.across, 2e-2) << c.aspect << " at " << c.angle;
        EXPECT_NEAR(y, c.upDown, 2e-2) << c.aspect << " at " << c.angle;
    }
}

}  // namespace
