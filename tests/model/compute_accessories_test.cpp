// The DMX accessory flags of an accessory code text and the report field of
// each accessory slot.
#include "model/compute_accessories.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// The slots set, in slot order.
std::vector<int> SetSlots(const AccessoryFlags& flags) {
    std::vector<int> out;
    for (int k = 1; k <= kDmxAccessoryCount; ++k) {
        EXPECT_TRUE(flags(k) == 0 || flags(k) == -1) << k;
        if (flags(k) != 0) out.push_back(k);
    }
    return out;
}

TEST(AccessoryFlagsTest, CodesSetTheirSlots) {
    struct Case {
        const char* text;
        std::vector<int> slots;
    };
    const Case cases[] = {
        {"", {}},
        {"n", {}},  // case matters
        {"N", {1}},
        {"AZ1", {2, 4}},  // the A is no DMX accessory
        {"d", {15}},
        {"efghijklm", {}},
        {"33", {5}},  // twice is once
        {"N12Z3456789abcd", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15}},
        {"bN", {1, 13}},
    };
    for (const Case& c : cases) {
        AccessoryFlags flags;
        for (int k = 1; k <= kDmxAccessoryCount; ++k) flags(k) = -1;  // no earlier state survives
        EXPECT_EQ(ParseAccessoryCodes(c.text, flags), !c.slots.empty()) << c.text;
        EXPECT_EQ(SetSlots(flags), c.slots) << c.text;
    }
}

TEST(AccessoryFlagsTest, ReportFieldOfEachSlot) {
    const int16_t expected[] = {0, 14, 27, 28, 26, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 0};
    for (int16_t slot = 0; slot <= 16; ++slot)
        EXPECT_EQ(AccessoryReportColumn(slot), expected[slot]) << slot;
    EXPECT_EQ(AccessoryReportColumn(-1), 0);
}

}  // namespace
