// The pointer over the cross-section and front pictures: the read-out panels and the measuring
// band.
#include "cad/tools/elevationpointer.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

#include "cad/tools/pointertracking.h"
#include "cad/tools/toolstate.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "platform/surface/recordingsurface.h"
#include "shell/programstate.h"

namespace {

// Feeds mouse moves and clicks to the elevation pictures and checks the panel texts, the recorded
// band lines and the measuring state. A click sets the shared anchor and changes the state of the
// clicked view; later moves measure from that anchor and redraw the band while one runs. The state
// is global, so the fixture resets it before and after each test, and it puts the former hooks
// back because its own write into the fixture's map.
class ElevationPointerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // Selects the sheet whose MeasX and MeasY the read-out test fills in.
        CurrentDrawing = 1;
        MoveColor = 0x00FF00;
        PointerTrackingHooks hooks;
        hooks.SetPanelText = [this](const std::string& key, const std::string& text) {
            panels[key] = text;
        };
        kept_ = SetPointerTrackingHooks(hooks);
    }
    void TearDown() override {
        SetPointerTrackingHooks(kept_);
        ResetProgramState();
    }
    std::map<std::string, std::string> panels;
    PointerTrackingHooks kept_;
};

// Lengths are in inches and height is the negated y: 150 and -96 read as 12 ' 6" and 8 ' 0". In
// the section, x counts from MeasY, so 118.11 - 39.37 = 78.74 inches, or 2.00 m. The distance rows
// use a 30-40-50 triangle, giving 4 ' 2" or 1.27 m. The front view mirrors the angle, 360 - 90 =
// 270; the row with angle 0 tells this from a half turn, which would give 180.
TEST_F(ElevationPointerTest, TheReadOutMeasuresFromTheOriginAndTheAnchor) {
    struct Case {
        const char* what;
        int16_t picture, measure;
        float measX, measY, anchorX, anchorY, x, y;
        const char* panel;
        std::string text;
    } cases[] = {
        {"front, feet", kElevationFront, 1, 0, 0, 0, 0, 150, -96, "XY", "X:12 ' 6\" Y:8 ' 0\""},
        {"section, metres", kElevationSection, 2, 0, 39.37f, 0, 0, 118.11f, -78.74f, "XY",
         "X:2.00 m Y:2.00 m"},
        // Only x depends on the measuring origin, MeasX in the front view.
        {"front, metres", kElevationFront, 2, 0, 100, 0, 0, 0, -78.74f, "XY", "X:0.00 m Y:2.00 m"},
        {"distance, feet", kElevationFront, 1, 0, 0, 0, 0, 30, -40, "dXY",
         "dX:2 ' 6\" dY:3 ' 4\" dXY:4 ' 2\""},
        {"distance, metres", kElevationSection, 2, 0, 0, 0, 0, 30, -40, "dXY",
         "dX:0.76 m dY:1.02 m dXY:1.27 m"},
        // Straight to +x: 90 from the anchor, shown turned in the front view.
        {"angle, front", kElevationFront, 1, 0, 0, 0, 0, 100, 0, "Angle", "Angle:270 deg"},
        {"angle, section", kElevationSection, 1, 0, 0, 0, 0, 100, 0, "Angle", "Angle:90 deg"},
        {"angle 0, front", kElevationFront, 1, 0, 0, 0, 0, 0, -100, "Angle", "Angle:0 deg"},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.measure;
        DrawingSheets(1).MeasX = c.measX;
        DrawingSheets(1).MeasY = c.measY;
        AnchorX = c.anchorX, AnchorY = c.anchorY;
        // A new surface for each row keeps the check for no records independent of the rows before
        // it.
        RecordingSurface picture;
        ElevationMouseMove(c.picture, picture, c.x, c.y);
        EXPECT_EQ(panels[c.panel], c.text) << c.what;
        EXPECT_TRUE(picture.Records().empty()) << c.what << ": no band runs";
    }
}

// Follows the state through one whole measurement: 2 after the left click, when there is an anchor
// but no line yet, -1 once a band is on the picture, and 0 after the right click. The two views
// keep separate states, so a click in the section leaves the front at 0.
TEST_F(ElevationPointerTest, ALeftClickStartsTheBandAndARightClickTakesItOff) {
    RecordingSurface picture;
    picture.SetDrawMode(13);
    ElevationMouseDown(kElevationSection, picture, 1, 10, -20);
    EXPECT_EQ(ElevationPointer().SectionMeasureState, 2);
    EXPECT_EQ(ElevationPointer().FrontMeasureState, 0);
    EXPECT_EQ(AnchorX, 10);
    EXPECT_TRUE(picture.Records().empty());
    ElevationMouseMove(kElevationSection, picture, 50, -60);  // drawn
    ElevationMouseMove(kElevationSection, picture, 70, -80);  // off at the old end, on at the new
    EXPECT_EQ(ElevationPointer().SectionMeasureState, -1);
    // Bound by reference, so the later size checks see the lines added by the calls that follow.
    // The three so far are the band to 50, the same band again to erase it, and the band to 70.
    const auto& r = picture.Records();
    ASSERT_EQ(r.size(), 3u);
    for (const SurfaceRecord& line : r) {
        EXPECT_EQ(line.op, SurfaceOp::Line);
        EXPECT_EQ(line.state.drawMode, Surface::vbXorPen);
        EXPECT_EQ(line.state.drawStyle, 2);
        EXPECT_EQ(line.colour, 0x00FF00u);
        EXPECT_EQ(line.x1, 10);
    }
    EXPECT_EQ(r[0].x2, 50);
    EXPECT_EQ(r[1].x2, 50);
    EXPECT_EQ(r[2].x2, 70);
    EXPECT_EQ(picture.DrawMode(), 13);  // the picture's pen is as it was
    // The right click takes the band off (drawn once more in XOR) and ends it.
    ElevationMouseDown(kElevationSection, picture, 2, 90, -90);
    EXPECT_EQ(ElevationPointer().SectionMeasureState, 0);
    ASSERT_EQ(r.size(), 4u);
    EXPECT_EQ(r[3].x2, 70);
    // The last point moves to the right click's position even though the erased line ended at 70.
    EXPECT_EQ(LastPointX, 90);
    // With no band running a right click draws nothing, and moves draw nothing.
    ElevationMouseDown(kElevationSection, picture, 2, 5, -5);
    ElevationMouseMove(kElevationSection, picture, 8, -8);
    EXPECT_EQ(r.size(), 4u);
    EXPECT_EQ(ElevationPointer().SectionMeasureState, 0);
}

// The old band must be erased from the old anchor. If the anchor moved first, the XOR line would
// run from (100, -10), miss the drawn one and leave it on the picture.
TEST_F(ElevationPointerTest, ASecondLeftClickMovesTheAnchorWithoutLeavingTheOldBand) {
    RecordingSurface picture;
    ElevationMouseDown(kElevationFront, picture, 1, 0, 0);
    ElevationMouseMove(kElevationFront, picture, 40, -40);
    ElevationMouseDown(kElevationFront, picture, 1, 100, -10);
    // Stays at -1 instead of going back to 2, so the band keeps running from the new anchor.
    EXPECT_EQ(ElevationPointer().FrontMeasureState, -1);
    EXPECT_EQ(AnchorX, 100);
    const auto& r = picture.Records();
    // The band 0,0 - 40,-40 drawn, then taken off before the anchor moved.
    ASSERT_GE(r.size(), 2u);
    EXPECT_EQ(r[1].x1, 0);
    EXPECT_EQ(r[1].x2, 40);
    ElevationMouseMove(kElevationFront, picture, 120, -30);
    EXPECT_EQ(r.back().x1, 100);
    EXPECT_EQ(r.back().x2, 120);
    // Other buttons do nothing.
    const size_t count = r.size();
    ElevationMouseDown(kElevationFront, picture, 4, 1, 1);
    EXPECT_EQ(r.size(), count);
    EXPECT_EQ(ElevationPointer().FrontMeasureState, -1);
}

// Gives the two views different non-zero states, so the reset has to clear both. The other tests
// rely on this to start with no band running.
TEST_F(ElevationPointerTest, AResetStateIsAFreshOne) {
    ElevationPointer().FrontMeasureState = -1;
    ElevationPointer().SectionMeasureState = 2;
    ResetProgramState();
    EXPECT_EQ(ElevationPointer().FrontMeasureState, 0);
    EXPECT_EQ(ElevationPointer().SectionMeasureState, 0);
}

}  // namespace
