// The accessory table: codes, names and the enabled switch of its 49 rows.
#include "model/accessorykinds.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"

namespace {

class AccessoryTable : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(AccessoryTable, RowsHoldTheirCodesAndNames) {
    AccessoryKinds(12).DisplayColor = 255;
    InitAccessoryTable();
    struct Case {
        int row;
        const char* code;
        const char* name;
    };
    // Rows whose resource ids are out of row order, the ends of each code
    // run and the rows with fixed names.
    const Case cases[] = {
        {0, "", "All Purpose"},         {1, "A", "Color Frame"},        {4, "D", "Donut"},
        {5, "E", "2-leaf Barn Door"},   {12, "L", "Lens Kit"},          {13, "M", "Egg Crate"},
        {24, "X", "Space Light Skirt"}, {25, "Y", "Color Extender"},    {26, "Z", "Effects Wheel"},
        {27, "1", "Gobo Rotator"},      {28, "2", "Dual Gobo Rotator"}, {35, "9", "DMXAccy1"},
        {36, "a", "DMXAccy2"},          {39, "d", "DMXAccy5"},          {40, "e", "5deg Lens Tube"},
        {48, "m", "90deg Lens Tube"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(AccessoryKinds(c.row).Code, c.code) << "row " << c.row;
        EXPECT_EQ(AccessoryKinds(c.row).Name, c.name) << "row " << c.row;
    }
    ASSERT_EQ(AccessoryKinds.UBound(), kLastAccessoryKind);
    std::set<std::string> codes;
    for (int row = 0; row <= kLastAccessoryKind; ++row) {
        EXPECT_EQ(AccessoryKinds(row).Enabled, 1) << "row " << row;
        EXPECT_FALSE(AccessoryKinds(row).Name.empty()) << "row " << row;
        if (row > 0) {
            EXPECT_EQ(AccessoryKinds(row).Code.size(), 1u) << "row " << row;
            codes.insert(AccessoryKinds(row).Code);
        }
    }
    EXPECT_EQ(codes.size(), 48u) << "every code names one row";
    EXPECT_EQ(AccessoryKinds(12).DisplayColor, 255u) << "the colours are left as they are";
    EXPECT_EQ(AccessoryKinds(13).DisplayColor, 0u);
}

// Names of the first 36 rows follow the language current when the table is
// built; the fixed names are the same in every language.
TEST_F(AccessoryTable, NamesFollowTheCurrentLanguage) {
    LanguageOffset = 5000;
    InitAccessoryTable();
    EXPECT_EQ(AccessoryKinds(1).Name, LoadResString(7044));
    EXPECT_NE(AccessoryKinds(1).Name, "Color Frame");
    EXPECT_EQ(AccessoryKinds(24).Name, LoadResString(7074));
    EXPECT_EQ(AccessoryKinds(40).Name, "5deg Lens Tube");
    LanguageOffset = 0;
    InitAccessoryTable();
    EXPECT_EQ(AccessoryKinds(1).Name, "Color Frame");
}

}  // namespace
