// Colours of the 3D view's set against its background: a colour that would vanish is made
// lighter or darker in its own hue until it stands apart; one that stands apart is kept; the
// floor is a shade apart from the background.
#include "view3d/standapart.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>

#include "platform/scene3d/scene.h"

namespace {

int Red(uint32_t c) {
    return static_cast<int>(c & 0xFF);
}
int Green(uint32_t c) {
    return static_cast<int>((c >> 8) & 0xFF);
}
int Blue(uint32_t c) {
    return static_cast<int>((c >> 16) & 0xFF);
}

TEST(StandApart, AColourThatStandsApartIsKeptAndOneThatVanishesKeepsItsHue) {
    EXPECT_FLOAT_EQ(ColourDistance(0x000000, 0xFFFFFF), 255.0f);
    EXPECT_FLOAT_EQ(ColourDistance(0x123456, 0x123456), 0.0f);
    // Kept: red and white on black, black on white.
    for (const auto& [colour, background] :
         {std::pair{0x0000FFu, 0x000000u}, {0xFFFFFFu, 0x000000u}, {0x000000u, 0xFFFFFFu}})
        EXPECT_EQ(ColourApartFrom(colour, background), colour) << std::hex << colour;
    // Black walls on black: the lightest grey that stands apart, 82 of 255 (lightness 0.32).
    EXPECT_EQ(ColourApartFrom(0x000000, 0x000000), 0x525252u);
    // White on white goes darker: a grey 80 or a little more below white.
    const uint32_t dark = ColourApartFrom(0xFFFFFF, 0xFFFFFF);
    EXPECT_TRUE(Red(dark) == Green(dark) && Green(dark) == Blue(dark)) << std::hex << dark;
    EXPECT_GE(ColourDistance(dark, 0xFFFFFF), 80.0f);
    EXPECT_LE(ColourDistance(dark, 0xFFFFFF), 84.0f);
    // Navy on black stays blue, lighter: red and green alike, blue above them.
    const uint32_t navy = ColourApartFrom(0x800000, 0x000000);
    EXPECT_EQ(Red(navy), Green(navy)) << std::hex << navy;
    EXPECT_GT(Blue(navy), 128) << std::hex << navy;
    EXPECT_GT(Blue(navy), Red(navy) + 100) << std::hex << navy;
    EXPECT_GE(ColourDistance(navy, 0x000000), 80.0f);
    // A dark brown on a near-black background keeps its hue: red over green over blue, in the
    // same order.
    const uint32_t brown = ColourApartFrom(0x102040, 0x0A0A0A);
    EXPECT_GT(Red(brown), Green(brown));
    EXPECT_GT(Green(brown), Blue(brown));
    EXPECT_GE(ColourDistance(brown, 0x0A0A0A), 80.0f);
    // The background's own grey, just above the middle: it goes darker until it stands apart.
    const uint32_t grey = ColourApartFrom(0x808080, 0x808080);
    EXPECT_GE(ColourDistance(grey, 0x808080), 80.0f);
    EXPECT_LT(Red(grey), 0x80);
}

TEST(StandApart, TheFloorIsAShadeApartFromTheBackground) {
    EXPECT_EQ(FloorColourFor(0x000000), 0x242424u);  // lightness 0.14 up
    EXPECT_EQ(FloorColourFor(0xFFFFFF), 0xDBDBDBu);  // 0.14 down
    const uint32_t floor = FloorColourFor(0x203040);
    EXPECT_GT(ColourDistance(floor, 0x203040), 20.0f);
    EXPECT_LT(ColourDistance(floor, 0x203040), 60.0f) << "a shade, not a body's contrast";
}

TEST(StandApart, ANodesPartsAndLinesAllStandApart) {
    scene3d::Node node;
    node.material.Color = 0x000000;
    node.Add(scene3d::AttributeKind::Line, "Edge").color = 0x050505;
    scene3d::Attribute& model = node.Add(scene3d::AttributeKind::Mesh, "Model");
    model.ownMaterial = true;
    model.material.Color = 0x0000C0;  // a model's red: kept
    const scene3d::Attribute& line = node.attributes[0];
    const scene3d::Attribute& own = node.attributes[1];
    scene3d::Node& child = node.AddChild("Rail");
    child.material.Color = 0x000000;
    SetNodeApartFrom(node, 0x000000);
    EXPECT_EQ(node.material.Color, 0x525252u);
    EXPECT_EQ(child.material.Color, 0x525252u);
    EXPECT_GE(ColourDistance(line.color, 0x000000), 80.0f);
    EXPECT_EQ(own.material.Color, 0x0000C0u);
}

}  // namespace
