// The symbol preview renderer and its two entry points for other windows' pictures.
#include "render/symbolpreview.h"

#include <gtest/gtest.h>

#include "model/accessorykinds.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "render/symbol_testing.h"
#include "render/symbolpictures.h"

namespace {

using symtest::kRed;

// Adds a box of 4 by 1 to the shared test symbol, because the preview scales by these limits and
// not by the primitives themselves.
class SymbolPreviewTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        SymbolDefinition& s = SymbolLibrary(1);
        s.MinX = 0;
        s.MaxX = 4;
        s.MinY = 0;
        s.MaxY = 1;
    }
    // Handing the symbol out as const keeps the tests from changing it by way of the argument.
    static const SymbolDefinition& Sym() { return SymbolLibrary(1); }
    bool Preview(const AccessoryFlags& flags, int16_t angle, float textScale, int32_t colour,
                 float zoom) {
        return DrawGraphicSymbolPreview(pic, Sym(), flags, angle, true, textScale, colour, zoom);
    }
};

TEST_F(SymbolPreviewTest, FitsTheSymbolIntoHalfThePicture) {
    Preview(AllAccessoryFlags(0), 0, 0, 0, 0);  // zoom 0 counts as 1
    // The side is twice the larger dimension, 2 x 4 = 8, centred on (2, 0.5): left is 2 - 4 = -2
    // and top is 0.5 - 4 = -3.5.
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 8);
    EXPECT_FLOAT_EQ(pic.ScaleHeight(), 8);
    EXPECT_FLOAT_EQ(pic.ScaleLeft(), -2);
    EXPECT_FLOAT_EQ(pic.ScaleTop(), -3.5f);
    Preview(AllAccessoryFlags(0), 0, 0, 0, 2);
    // Zoom divides the window about the same centre: 8 / 2 = 4 units wide, starting at 2 - 2 = 0.
    EXPECT_FLOAT_EQ(pic.ScaleWidth(), 4);
    EXPECT_FLOAT_EQ(pic.ScaleLeft(), 0);
}

TEST_F(SymbolPreviewTest, ColoursAccessoriesAndSimplifiedSlots) {
    AddLine(1, 0, 0, 1, 0).ObjectColor = 0x111111;  // body
    SymbolPrimitive& accessory = AddLine(2, 0, 1, 1, 1);
    accessory.Attr = 3;
    accessory.ObjectColor = 0x222222;
    AccessoryKinds(0).DisplayColor = 0x0000AA;
    AccessoryKinds(3).DisplayColor = 0x00AA00;
    // The flags are indexed by the Attr of a slot, so entry 3 switches the second line; the body
    // line, with Attr 0, is drawn although its own entry is off.
    AccessoryFlags flags = AllAccessoryFlags(0);
    flags[3] = -1;
    // The flags are captured by reference, so the changes made between calls below take effect.
    // Records are cleared on each call to keep the counts separate.
    auto colours = [&](int32_t colour) {
        pic.ClearRecords();
        Preview(flags, 0, 0, colour, 1);
        std::vector<uint32_t> out;
        for (const auto& l : Of(SurfaceOp::Line)) out.push_back(l.colour);
        return out;
    };
    // The colour argument picks the rule: 0 uses the display colour of each slot's accessory kind,
    // -1 uses the slot's own ObjectColor, and another value such as 0x345678 paints every slot
    // alike.
    EXPECT_EQ(colours(0), (std::vector<uint32_t>{0x0000AA, 0x00AA00}));
    EXPECT_EQ(colours(-1), (std::vector<uint32_t>{0x111111, 0x222222}));
    EXPECT_EQ(colours(0x345678), (std::vector<uint32_t>{0x345678, 0x345678}));
    flags[3] = 0;
    EXPECT_EQ(colours(0).size(), 1u) << "accessory hidden";
    flags[3] = -1;
    // Neither line is marked as simplified, so the body drops out, yet an accessory that is
    // switched on still shows.
    DisplayPreferences(1).ShowSimplifiedSymbols = -1;
    EXPECT_EQ(colours(0), (std::vector<uint32_t>{0x00AA00})) << "only the shown accessory";
}

TEST_F(SymbolPreviewTest, RectanglesOutlinedCirclesFilledTurnedAboutTheOrigin) {
    SymbolPrimitive& box = AddLine(1, 0, 0, 4, 1);
    // AddLine serves for the coordinates; changing Type afterwards makes the slot a rectangle
    // between the same two corners.
    box.Type = kSymbolRectangle;
    box.FillPat = 0;
    SymbolPrimitive& circle = AddLine(2, 2, 0, 0, 0);
    circle.Type = kSymbolCircle;
    circle.Radius = 1;
    circle.FillPat = 0;
    Preview(AllAccessoryFlags(0), 90, 0, 0, 1);
    const auto lines = Of(SurfaceOp::Line);
    // A turned rectangle is no longer parallel to the axes, so it is drawn as four separate lines.
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NEAR(lines[0].x2, 0, 1e-5);  // (4, 0) turned by 90 about the origin
    EXPECT_NEAR(lines[0].y2, 4, 1e-5);
    const auto circles = Of(SurfaceOp::Circle);
    ASSERT_EQ(circles.size(), 1u);
    // The centre (2, 0) turns to (0, 2) in the same way as the rectangle's corner.
    EXPECT_NEAR(circles[0].circle.y, 2, 1e-5);
    EXPECT_EQ(circles[0].state.fillStyle, 0);
}

TEST_F(SymbolPreviewTest, TextSlots) {
    SymbolTextSlot& t = SymbolLibrary(1).Texts(1);
    t.String = "Unit";
    t.X = 2;
    t.Y = 0.5f;  // font name empty, size 0: Arial at 8
    // Slot 2 has a string but is hidden; the slots left at their defaults have none, and add no
    // record either.
    SymbolLibrary(1).Texts(2).Flag = -1;
    SymbolLibrary(1).Texts(2).String = "hidden";
    DisplayPreferences(1).InstNumColor = 0x0000CC;
    Preview(AllAccessoryFlags(0), 0, 0, 0, 1);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty()) << "text scale 0";
    Preview(AllAccessoryFlags(0), 180, 0.5f, 0, 1);
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].font.face, "Arial");
    // Escapement is in tenths of a degree, so 3600 is a full turn and the text reads upright
    // although the symbol is upside down.
    EXPECT_EQ(texts[0].font.escapement, 3600) << "upright at 180";
    EXPECT_EQ(texts[0].colour, 0x0000CCu);
    // The default size of 8 times the text scale of 0.5.
    EXPECT_FLOAT_EQ(pic.FontSize(), 4);
    const float w = pic.TextWidth("Unit") / 2, h = pic.TextHeight("Unit") / 2;
    // The anchor (2, 0.5) turned by 180 is (-2, -0.5); half the text's size is then taken off to
    // reach its top left corner.
    EXPECT_NEAR(texts[0].x1, -2 - w, 1e-4) << "centred on the turned anchor";
    EXPECT_NEAR(texts[0].y1, -0.5f - h, 1e-4);
    // The fallback font and size are used for drawing only and must not be written back into the
    // symbol.
    EXPECT_EQ(t.FontStyle, "") << "the symbol is not changed";
    EXPECT_EQ(t.FontSize, 0.0f);
}

TEST_F(SymbolPreviewTest, SymbolOnPictureInFeetAboutItsInsertionPoint) {
    AddLine(1, 6, 0, 12, 24);
    SymbolPrimitive& box = AddLine(2, 0, 0, 12, 12);
    box.Type = kSymbolRectangle;
    box.FillPat = 0;
    SymbolPrimitive& poly = AddLine(3, 0, 0, 0, 0);
    poly.Type = kSymbolPolyline;
    poly.Attr = 40;  // every slot in use is drawn, whatever its accessory
    // False means the symbol was drawn, true that it was not found. The arguments after the symbol
    // are angle, insertion point and scale.
    EXPECT_FALSE(DrawSymbolOnPicture(pic, 1, 0, 0, 0, 1));
    auto lines = Of(SurfaceOp::Line);
    // One line plus four for the rectangle; the polyline slot adds nothing.
    ASSERT_EQ(lines.size(), 5u);
    // Coordinates are divided by the 12 units of a foot: 6 becomes 0.5 and 24 becomes 2.
    EXPECT_FLOAT_EQ(lines[0].x1, 0.5f);
    EXPECT_FLOAT_EQ(lines[0].y2, 2);
    EXPECT_EQ(lines[0].colour, kRed) << "the caller's colour";
    EXPECT_TRUE(Of(SurfaceOp::DevicePolygon).empty());
    EXPECT_TRUE(Of(SurfaceOp::DeviceLines).empty());
    pic.ClearRecords();
    DrawSymbolOnPicture(pic, 1, 270, 10, 10, 2);
    lines = Of(SurfaceOp::Line);
    // The start is 6 / 12 x 2 = 1 foot from the insertion point; turning (1, 0) by 270 gives (0,
    // -1), hence (10, 9).
    EXPECT_NEAR(lines[0].x1, 10, 1e-4);  // (11, 10) turned by 270 about (10, 10)
    EXPECT_NEAR(lines[0].y1, 9, 1e-4);
    EXPECT_TRUE(DrawSymbolOnPicture(pic, 9, 0, 0, 0, 1)) << "no such symbol";
}

TEST_F(SymbolPreviewTest, FixturePreviewInTheInstrumentLayerColour) {
    Layers(DefaultLayerInst).Color = 0x00AA00;
    TextColor = 0x0000CC;
    SymbolPrimitive& box = AddLine(1, 0, 0, 4, 1);
    box.Type = kSymbolRectangle;
    box.FillPat = 0;
    box.Attr = 3;  // drawn whatever its accessory
    SymbolTextSlot& t = SymbolLibrary(1).Texts(1);
    t.String = "Unit";
    t.X = 2;
    t.Y = 0.5f;
    t.FontStyle = "Arial";
    t.FontSize = 10;
    for (int k = 2; k <= 10; ++k) SymbolLibrary(1).Texts(k).Flag = -1;
    EXPECT_FALSE(DrawFixtureSymbolPreview(pic, 1));
    const auto boxes = Of(SurfaceOp::Box);
    // With no angle to apply, this entry point draws the rectangle as a single box, unlike the
    // four lines of the turned preview above.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].colour, 0x00AA00u);
    EXPECT_EQ(boxes[0].state.fillStyle, 0);
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].colour, 0x0000CCu);
    // The size follows the slot's own in proportion: 54 for a size of 8, so 10 gives 67.5.
    EXPECT_FLOAT_EQ(pic.FontSize(), 54.0f * 10 / 8);
    EXPECT_NEAR(texts[0].x1, 2 - pic.TextWidth("Unit") / 2, 1e-4);
    EXPECT_TRUE(DrawFixtureSymbolPreview(pic, 7));
}

}  // namespace
