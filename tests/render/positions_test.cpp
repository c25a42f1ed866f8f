// Lighting positions of the six kinds in the plan's mode and the two preview modes, with their
// labels, checked on the recording surface.
#include "render/positions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "model/plot_positions.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "render/printtransform.h"
#include "render/redrawstate.h"
#include "render/symbol_testing.h"

namespace {

class PositionTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        MeasureSystem = 1;
        FONTPIPE = "Arial";
        FONTPIPESIZE = 10;
        LightingPosition& p = LightingPositions(1);
        p = LightingPosition{};
        p.Page = 1;
        p.Name = "FOH 1";
        p.Thickness = 1;
        p.X = 400;
        p.Y = 300;
        p.Length = 20;
        p.Spaceing = 12;
        p.HideName = -1;
    }
    LightingPosition& Pos() { return LightingPositions(1); }
    int16_t Draw(int16_t mode = 0, float x = 0, float y = 0, int16_t angle = 0) {
        DrawPipe(pic, Pos(), 1, mode, x, y, angle);
        return angle;
    }
    // Lines of the given length.
    size_t LinesOf(float length, float tolerance = 1e-2f) const {
        size_t n = 0;
        for (const auto& l : Of(SurfaceOp::Line))
            n += std::fabs(std::hypot(l.x2 - l.x1, l.y2 - l.y1) - length) < tolerance;
        return n;
    }
    std::vector<std::string> Texts() const {
        std::vector<std::string> out;
        for (const auto& t : Of(SurfaceOp::Text)) out.push_back(t.text);
        return out;
    }
};

TEST_F(PositionTest, KindsOutsideOneToSixDrawNothing) {
    for (int16_t type : {int16_t{0}, int16_t{7}, int16_t{-1}}) {
        Pos().Type = type;
        Pos().HideName = 0;
        Draw();
    }
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(PositionTest, StraightPipeTurnsAboutItsCentreAndPreRiggedShowsItsConnector) {
    Pos().Type = kRigPipe;
    Pos().Orientation = 90;
    EXPECT_EQ(Draw(), 90);  // the angle follows the position in mode 0
    auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NEAR(lines[0].x1, 400, 1e-3);
    EXPECT_NEAR(lines[0].y1, 180, 1e-3);
    EXPECT_NEAR(lines[0].y2, 420, 1e-3);
    pic.ClearRecords();
    Pos().Orientation = -90;  // negative angles turn too
    Draw();
    EXPECT_NEAR(Of(SurfaceOp::Line)[0].y1, 420, 1e-3);
    pic.ClearRecords();
    Pos().Type = kRigPipePreRigged;
    Pos().Orientation = 0;
    Draw();
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Circle)[0].circle.x, 520);  // connector at the far end
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Circle)[0].circle.radius, 1);
    pic.ClearRecords();
    Pos().Connector = 1;
    Draw();
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Circle)[0].circle.x, 280);
}

// The connector circle's end, turn and radius: a world unit on the screen, a unit and a quarter
// on paper (at any scale the print window maps world units to dots); a negative turn turns it.
TEST_F(PositionTest, PreRiggedConnectorCircleOnScreenAndOnPaper) {
    Pos().Type = kRigPipePreRigged;
    struct Case {
        bool printed;
        int16_t connector, orientation;
        float x, y, radius;
    };
    const Case cases[] = {
        {false, 0, 0, 520, 300, 1},     {false, -1, 0, 280, 300, 1},
        {true, 0, 0, 520, 300, 1.25f},  {true, -1, 0, 280, 300, 1.25f},
        {true, 0, 90, 400, 420, 1.25f}, {true, 0, -90, 400, 180, 1.25f},
    };
    CurrentDrawing = 1;
    DrawingSheets(1).PageScale = 0.25f;
    PrintDotsPerInchX = PrintDotsPerInchY = 600;
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "printed " << c.printed << ", connector " << c.connector
                                        << ", turned " << c.orientation);
        PrintTransform().PrintDC = c.printed ? &pic.hDC() : nullptr;
        Pos().Connector = c.connector;
        Pos().Orientation = c.orientation;
        pic.ClearRecords();
        Draw();
        const auto circles = Of(SurfaceOp::Circle);
        ASSERT_EQ(circles.size(), 1u);
        EXPECT_NEAR(circles[0].circle.x, c.x, 1e-3);
        EXPECT_NEAR(circles[0].circle.y, c.y, 1e-3);
        EXPECT_FLOAT_EQ(circles[0].circle.radius, c.radius);
    }
    PrintTransform().PrintDC = nullptr;
}

TEST_F(PositionTest, StraightTrussSectionsSideBySide) {
    Pos().Type = kRigTruss;
    Pos().Length = 10;
    Pos().Sections = 3;
    Draw();
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 12u);
    EXPECT_EQ(LinesOf(120), 6u);  // the long sides of the three sections
    EXPECT_EQ(LinesOf(12), 6u);   // their ends
    float left = 1e9, right = -1e9;
    for (const auto& l : lines) {
        left = std::min({left, l.x1, l.x2});
        right = std::max({right, l.x1, l.x2});
    }
    EXPECT_FLOAT_EQ(left, 220);
    EXPECT_FLOAT_EQ(right, 580);
    pic.ClearRecords();
    Pos().Sections = 0;
    Draw();
    EXPECT_TRUE(Of(SurfaceOp::Line).empty());
}

TEST_F(PositionTest, VerticalTrussIsATriangleOrOneSection) {
    Pos().Type = kRigTruss;
    Pos().Roll = 90;
    Pos().Sections = 4;
    Pos().Height = 20;
    Pos().NumberPipes = 3;
    Draw();
    auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 3u);
    for (const auto& l : lines) EXPECT_EQ(l.state.drawWidth, 2);
    EXPECT_EQ(pic.DrawWidth(), 1);  // set back after the geometry
    pic.ClearRecords();
    Pos().NumberPipes = 4;
    Draw();
    lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(LinesOf(20), 2u);  // Height across
    EXPECT_EQ(LinesOf(12), 2u);  // Spaceing deep
}

TEST_F(PositionTest, CurvedTrussSweepsItsSectionsAndClosesAtFullCircle) {
    Pos().Type = kRigTruss;
    Pos().Radius = 10;
    Pos().AngleStart = 0;
    Pos().AngleEnd = 30;
    Pos().Sections = 4;
    Draw();
    EXPECT_EQ(LinesOf(12), 5u);  // radial lines at 60, 30, 0, -30, -60 degrees
    EXPECT_TRUE(Of(SurfaceOp::Circle).empty());
    // The radial at 0 degrees starts at the position's own point.
    bool throughPoint = false;
    for (const auto& l : Of(SurfaceOp::Line))
        throughPoint |= std::fabs(l.x1 - 400) < 1e-3 && std::fabs(l.y1 - 300) < 1e-3 &&
                        std::fabs(l.y2 - 312) < 1e-3;
    EXPECT_TRUE(throughPoint);
    pic.ClearRecords();
    Pos().Sections = 13;
    Draw();
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 2u);
    EXPECT_FLOAT_EQ(circles[0].circle.radius, 120);
    EXPECT_FLOAT_EQ(circles[1].circle.radius, 132);
    EXPECT_EQ(LinesOf(12), 14u);
}

TEST_F(PositionTest, CurvedPipeArcHasItsMiddleOnThePosition) {
    Pos().Type = kRigPipe;
    Pos().Radius = 10;
    Pos().AngleStart = 135;
    Pos().AngleEnd = 225;
    Draw();
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_GE(lines.size(), 45u);
    EXPECT_NEAR(lines.front().x1, 400 - 84.853, 1e-2);
    EXPECT_NEAR(lines.front().y1, 180 + 84.853, 1e-2);
    EXPECT_NEAR(lines.back().x2, 400 + 84.853, 1e-2);
    bool middle = false;
    for (const auto& l : lines)
        middle |=
            std::fabs(l.x1 - 400) < 2.2f && std::fabs(l.y1 - 300) < 0.1f;  // samples at 269 and 271
    EXPECT_TRUE(middle);
}

TEST_F(PositionTest, CurvedArcThroughTheTopWhenItsStartIsTheGreater) {
    // 200 to 100 degrees: 290 and 190 after the quarter turn, so the arc runs from 190 down
    // through 0 to -70, the long way round, and ends on its start.
    DrawCurvedPipeArc(pic, 0, 0, 400, 300, 0, 100, 200, 100);
    const auto lines = Of(SurfaceOp::Line);
    // Two-degree steps from 190 to -70 (the last one may fall past -70 by rounding), then the
    // closing line.
    ASSERT_GE(lines.size(), 131u);
    ASSERT_LE(lines.size(), 132u);
    const double pi = 3.14159265358979;
    EXPECT_NEAR(lines.front().x1, 400 + 100 * std::cos(190 * pi / 180), 1e-3);
    EXPECT_NEAR(lines.front().y1, 300 - 100 * std::sin(190 * pi / 180), 1e-3);
    EXPECT_NEAR(lines.back().x2, 400 + 100 * std::cos(290 * pi / 180), 1e-3);
    EXPECT_NEAR(lines.back().y2, 300 - 100 * std::sin(290 * pi / 180), 1e-3);
    bool top = false;  // it passes angle 90, straight above the centre
    for (const auto& l : lines) top |= std::fabs(l.x2 - 400) < 2 && std::fabs(l.y2 - 200) < 0.1;
    EXPECT_TRUE(top);
    // Turned by 90 about a pivot, the centre moves with it.
    pic.ClearRecords();
    DrawCurvedPipeArc(pic, 300, 300, 400, 300, 90, 10, 0, 0);
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    EXPECT_NEAR(Of(SurfaceOp::Circle)[0].circle.x, 300, 1e-3);
    EXPECT_NEAR(Of(SurfaceOp::Circle)[0].circle.y, 400, 1e-3);
}

TEST_F(PositionTest, LadderHasAtLeastTwoRungs) {
    Pos().Type = kRigLadder;
    Pos().Length = 2;
    Pos().NumberPipes = 1;
    Draw();
    ASSERT_EQ(Of(SurfaceOp::Circle).size(), 1u);
    EXPECT_FLOAT_EQ(Of(SurfaceOp::Circle)[0].circle.radius, 5);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 4u);  // two rails, two rungs
    EXPECT_EQ(LinesOf(24), 2u);
    pic.ClearRecords();
    Pos().NumberPipes = 4;
    Draw();
    EXPECT_EQ(LinesOf(24), 4u);
    EXPECT_EQ(LinesOf(36), 2u);  // rails 3 spacings high
}

TEST_F(PositionTest, NameLabelWithTrimWeightAndTurn) {
    Pos().Type = kRigPipe;
    Pos().HideName = 0;
    Pos().AppendTrim = -1;
    Pos().AppendWeight = -1;
    Pos().TrimL = 20;
    Pos().Weight = 50;
    Pos().LabelX = 300;
    Pos().LabelY = 280;
    Draw();
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "FOH 1 - 20' 0\" - 50. lb");
    EXPECT_FLOAT_EQ(texts[0].x1, 300);
    EXPECT_FLOAT_EQ(texts[0].y1, 280);
    EXPECT_EQ(texts[0].font.face, "Arial");
    EXPECT_EQ(RedrawErrorDetail.rfind("Font Size = ", 0), 0u);
    struct Case {
        int16_t orientation, rotateLabel, printed;
    };
    const Case cases[] = {{135, -1, -45}, {300, -1, 300}, {130, -1, 130}, {135, 0, 0}};
    for (const Case& c : cases) {
        pic.ClearRecords();
        Pos().Orientation = c.orientation;
        Pos().RotateLabel = c.rotateLabel;
        EXPECT_EQ(Draw(), c.printed) << c.orientation;
        EXPECT_EQ(Of(SurfaceOp::Text)[0].font.escapement, (360 - c.printed) * 10) << c.orientation;
    }
    MeasureSystem = 2;
    pic.ClearRecords();
    Draw();
    EXPECT_EQ(Texts()[0].rfind("FOH 1 - 6.1 m - ", 0), 0u) << Texts()[0];
    EXPECT_EQ(Texts()[0].substr(Texts()[0].size() - 3), " kg");
}

TEST_F(PositionTest, NoLabelWhenHiddenEmptyOrInAPreview) {
    Pos().Type = kRigPipe;
    Draw();  // HideName set
    Pos().HideName = 0;
    Pos().Name = "   ";
    Draw();
    Pos().Name = "FOH 1";
    Draw(1);
    Draw(2);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty());
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 4u);
}

TEST_F(PositionTest, BoomPoleCrossPipesAndHeights) {
    Pos().Type = kRigBoom;
    Pos().Height = 10;  // feet
    Pos().NumberPipes = 2;
    Pos().Spaceing = 24;
    Pos().Length = 2;
    Pos().SymbolX = 450;
    Pos().SymbolY = 300;
    Pos().HideName = 0;
    Pos().Name = "Boom";
    Pos().AppendTrim = -1;
    Pos().TrimL = 2;
    Draw();
    // SideArm 0: the pole and, per cross pipe, a line of no length; no heights, no trim.
    EXPECT_EQ(LinesOf(120), 1u);
    EXPECT_EQ(LinesOf(0), 2u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"Boom"}));
    // The base marker, a cross one foot across, and the dotted tie line to the pole's foot.
    EXPECT_EQ(LinesOf(12), 2u);
    bool dottedTie = false;
    for (const auto& l : Of(SurfaceOp::Line))
        dottedTie |= l.state.drawStyle == 2 && l.x1 == 450 && l.x2 == 400;
    EXPECT_TRUE(dottedTie);
    // Cross pipes to the right, metric heights beside them.
    pic.ClearRecords();
    MeasureSystem = 2;
    Pos().SideArm = 2;
    Draw();
    EXPECT_EQ(LinesOf(24), 2u);
    EXPECT_EQ(Texts(), (std::vector<std::string>{"3.05 m", "3.66 m", "Boom"}));
    const auto texts = Of(SurfaceOp::Text);
    EXPECT_FLOAT_EQ(texts[1].x1, 400 + 24 + 3);
}

TEST_F(PositionTest, BoomPreviewsStandAtTheGivenPoint) {
    Pos().Type = kRigBoom;
    Pos().Height = 10;
    Pos().NumberPipes = 1;
    Pos().SideArm = 2;
    Pos().Length = 2;
    Pos().Orientation = 90;
    Pos().LineStyle = 0;
    Draw(1, 100, 100);
    auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 2u);  // no base marker, no tie line
    for (const auto& l : lines) EXPECT_EQ(l.state.drawStyle, 2);
    // Turned by 90 about (100, 100): the pole's top lies to its right.
    EXPECT_NEAR(lines[0].x2, 220, 1e-3);
    EXPECT_NEAR(lines[0].y2, 100, 1e-3);
    pic.ClearRecords();
    EXPECT_EQ(Draw(2, 100, 100, 0), 0);  // mode 2: the caller's angle
    lines = Of(SurfaceOp::Line);
    EXPECT_EQ(LinesOf(12), 2u);           // the base marker is back
    EXPECT_NEAR(lines[3].x2, 100, 1e-3);  // the pole stands straight up from (100, 100)
    EXPECT_NEAR(lines[3].y2, -20, 1e-3);
}

}  // namespace
