// The fixture type classifier: category and image key of a type text.
#include "model/fixtureclassifier.h"

#include <gtest/gtest.h>

#include <string>

namespace {

TEST(FixtureClassifierTest, FirstRungThatOccursDecides) {
    struct Case {
        const char* type;
        const char* category;
        const char* key;
    };
    const Case cases[] = {
        {"Source Four 19deg Ellipsoidal", "ELLIPSOIDAL", "ELLIPSOIDAL"},
        {"ellipsoidal spots", "ELLIPSOIDAL", "ELLIPSOIDAL"},
        {"LED Par 64", "PAR", "PAR"},  // "PAR LED" does not occur in it
        {"Par LED", "PAR LED", "PAR"},
        {"6in Fresnel", "6in Fresnel", "FRESNEL"},  // the text as given
        {"Profile", "PROFILE", "SPECIAL"},
        {"", "", "SPECIAL"},
        {"Fluorescent Strip", "STRIP", "STRIP"},
        {"Fluorescent", "FLOURESCENT", "FLUORESCENT"},
        {"Space Light", "SPACE LIGHT", "SEARCH"},
        {"Strobe", "STROBE", "XENON"},
        {"Hazer", "HAZER", "SPECIAL"},
        {"HANDHELD SPOT", "HANDHELD", "HANDHELD"},
        {"Handheld Spot", "HANDHELD SPOT", "SPECIAL"},  // "HAND" in the text as given
        {"LED STRIP", "STRIP", "STRIP"},
        {"Moving Head", "HEAD", "HEAD"},
        {"Moving Mirror", "MIRROR", "SCAN"},
        {"Beam Projector", "BEAM LIGHT", "BEAM"},
        {"Flood LED", "FLOOD LED", "BROAD"},
        {"Spot Bank", "SPOT BANK", "BROAD"},
        {"Colour Changer", "COLOR CHANGER", "COLORCHANGER"},
        {"LED Panel", "LED PANEL", "SPECIAL"},
        {"LED Wash", "LED", "LED"},
        {"Plano Convex", "PLANO/CONVEX", "PC"},
        {"Cyc Light", "CYC", "CYC"},
    };
    for (const Case& c : cases) {
        std::string category = "stale", key = "stale";
        NormalizeFixtureType(c.type, category, key);
        EXPECT_EQ(category, c.category) << c.type;
        EXPECT_EQ(key, c.key) << c.type;
    }
}

}  // namespace
