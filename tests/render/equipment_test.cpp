// Distros and grip items: their symbol through the interpreter and their centred label.
#include "render/equipment.h"

#include <gtest/gtest.h>

#include "base/vberror.h"
#include "model/library_equipment.h"
#include "render/symbol_testing.h"

namespace {

// Both tables hold the one-line symbol that AddLine builds, so a test can read an item's position
// and turn straight from the ends of that line.
class EquipmentTest : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        AddLine(1, 0, 0, 10, 0);
        // Slot 10 of the symbol's texts lends its font to the label: the distro test expects this
        // face, and weight 700 for FontBold -1.
        SymbolTextSlot& label = SymbolLibrary(1).Texts(10);
        label.FontStyle = "Courier New";
        label.FontSize = 12;
        label.FontBold = -1;
        DistroTypes.ReDim(0, 2);
        DistroTypes(1).Type = "Rack 12";
        DistroTypes(1).Graphic = "Test";
        DistroTypes(2).Type = "Rack 12";  // the first row of a name wins
        DistroTypes(2).Graphic = "Other";
        Distros.ReDim(0, 2);
        Distros(1).Type = "Rack 12";
        Distros(1).X = 100;
        Distros(1).Y = 200;
        Distros(1).Orientation = 90;
        // The blanks around the name are there to be trimmed: the text is drawn as "DR1" and
        // centred by the width of those three characters.
        Distros(1).Label = "  DR1 ";
        Distros(1).LabelX = 5;
        Distros(1).LabelY = -20;
        GripTypes.ReDim(0, 1);
        GripTypes(1).Name = "Sandbag";
        GripTypes(1).Graphic = "Test";
        // The grip table has only row 1, so Type 7 would find nothing; the drawn symbol has to
        // come from matching Name.
        GripItems(1).Type = 7;
        GripItems(1).Name = "Sandbag";
        GripItems(1).X = 50;
        GripItems(1).Y = 60;
        GripItems(1).Rotation = 180;
        GripItems(1).Label = "SB";
    }
};

TEST_F(EquipmentTest, DistroDrawsItsTypesSymbolAndCentredLabel) {
    CurrentDistro = 0;
    DrawDistro(pic, 1);
    EXPECT_EQ(CurrentDistro, 1);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // The symbol's line runs from (0, 0) to (10, 0); a quarter turn takes its end to (0, 10), and
    // the distro's position (100, 200) makes that (100, 210).
    EXPECT_NEAR(lines[0].x2, 100, 1e-3);  // turned by its Orientation
    EXPECT_NEAR(lines[0].y2, 210, 1e-3);
    const auto texts = Of(SurfaceOp::Text);
    ASSERT_EQ(texts.size(), 1u);
    EXPECT_EQ(texts[0].text, "DR1");
    EXPECT_EQ(texts[0].font.face, "Courier New");
    EXPECT_EQ(texts[0].font.escapement, 0) << "labels stay horizontal";
    EXPECT_EQ(texts[0].font.weight, 700);
    const float w = pic.TextWidth("DR1"), h = pic.TextHeight("DR1");
    // LabelX and LabelY are offsets from the distro, giving the centre (100 + 5, 200 - 20) = (105,
    // 180); half the text size leads back to the corner.
    EXPECT_NEAR(texts[0].x1, 105 - w / 2, 1e-3);
    EXPECT_NEAR(texts[0].y1, 180 - h / 2, 1e-3);

    // The label follows the zoom: half the visible height, twice the size.
    const double size = texts[0].font.height;
    pic.ClearRecords();
    pic.SetScaleHeight(300);
    DrawDistro(pic, 1);
    EXPECT_NEAR(Of(SurfaceOp::Text).at(0).font.height, 2 * size, 1.0);
}

TEST_F(EquipmentTest, DistroWithoutItsTypeOrSymbol) {
    CurrentDistro = 0;
    Distros(2).Type = "rack 12";  // names differ in case: no type
    DrawDistro(pic, 2);
    EXPECT_TRUE(pic.Records().empty());
    // CurrentDistro moves only once the type is found: an unknown type leaves it at 0, while a
    // known type with a missing symbol still sets it to 1.
    EXPECT_EQ(CurrentDistro, 0);
    DistroTypes(1).Graphic = "Missing";
    DrawDistro(pic, 1);
    EXPECT_EQ(CurrentDistro, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 4u) << "symbol 0, the built-in box";
    // Distros ends at row 2, so index 3 raises an error here, unlike DrawGrip, which returns
    // quietly for an index outside its table.
    EXPECT_THROW(DrawDistro(pic, 3), VbError);
}

TEST_F(EquipmentTest, GripAtItsRotationWithItsLabel) {
    DrawGrip(pic, 1);
    const auto lines = Of(SurfaceOp::Line);
    ASSERT_EQ(lines.size(), 1u);
    // Half a turn takes the line's end (10, 0) to (-10, 0), so from (50, 60) it lands on (40, 60).
    EXPECT_NEAR(lines[0].x2, 40, 1e-3);
    EXPECT_NEAR(lines[0].y2, 60, 1e-3);
    ASSERT_EQ(Of(SurfaceOp::Text).size(), 1u);
    EXPECT_EQ(Of(SurfaceOp::Text)[0].text, "SB");

    pic.ClearRecords();
    GripItems(1).Label = "   ";
    DrawGrip(pic, 1);
    EXPECT_TRUE(Of(SurfaceOp::Text).empty());
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 1u);

    // A grip whose type is missing still gets symbol 0 and its label.
    pic.ClearRecords();
    GripItems(1).Name = "Crane";
    GripItems(1).Label = "C1";
    DrawGrip(pic, 1);
    EXPECT_EQ(Of(SurfaceOp::Line).size(), 4u);
    EXPECT_EQ(Of(SurfaceOp::Text).size(), 1u);
    DrawGrip(pic, 5);  // outside the table: nothing, no error
}

}  // namespace
