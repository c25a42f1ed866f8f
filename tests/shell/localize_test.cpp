// The language names, the keyboard language and the reading of resource ids.
#include "shell/localize.h"

#include <gtest/gtest.h>

#include "platform/strings/resourcestrings.h"
#include "shell/shell_testing.h"

namespace {

using shelltest::ScopedEnv;

class Localize : public shelltest::ShellTest {};

TEST_F(Localize, LanguageNamesAndOffsets) {
    const std::pair<const char*, int16_t> names[] = {{"English", 0},
                                                     {"French", 5000},
                                                     {"Portuguese", 10000},
                                                     {"Spanish", 15000},
                                                     {"German", 20000}};
    for (const auto& [name, offset] : names) {
        // Each pair is checked in both directions, so name and offset must stay each other's
        // inverse.
        EXPECT_EQ(LanguageOffsetOfName(name), offset);
        EXPECT_EQ(LanguageNameOfOffset(offset), name);
    }
    // Names match exactly: other case, a leading blank or the language's own spelling gives no
    // value.
    for (const char* unknown : {"german", "FRENCH", "Danish", "", " English", "Français"})
        EXPECT_FALSE(LanguageOffsetOfName(unknown).has_value()) << unknown;
    // Going from offset to name has no failure result; an offset outside the list reads as
    // English.
    EXPECT_EQ(LanguageNameOfOffset(25000), "English");
    EXPECT_EQ(LanguageNameOfOffset(-5000), "English");
}

TEST_F(Localize, KeyboardLayoutTable) {
    // All eight digits count, not just the language part at the end: 0001080c is English here,
    // although the locale test below expects French for 0000080c. Hex letters match in either
    // case.
    const std::pair<const char*, const char*> layouts[] = {
        {"0000040c", "French"},
        {"0000040C", "French"},
        {"00000406", "English"},
        {"00000407", "German"},
        {"00010407", "German"},
        {"0000040a", "Spanish"},
        {"0001040a", "Spanish"},
        {"00000416", "Portuguese"},
        {"00000816", "Portuguese"},
        {"00001009", "French"},
        {"00011009", "French"},
        {"0001080c", "English"},
        {"00000c0c", "French"},
        {"0000100c", "French"},
        {"00000807", "German"},
        // Unlisted layouts, and longer ids cut to eight characters.
        {"00000419", "English"},
        {"", "English"},
        {"0000040cXYZ", "French"},
        {"junk", "English"},
    };
    for (const auto& [id, language] : layouts)
        EXPECT_EQ(KeyboardLanguageOfLayout(id), language) << id;
}

TEST_F(Localize, KeyboardLanguageComesFromTheLocale) {
    // A null pointer marks a variable that is not set, an empty string one that is set to nothing.
    // Both pass the choice on to the next variable.
    struct Case {
        const char* lcAll;
        const char* lcMessages;
        const char* lang;
        const char* layout;
        const char* language;
    };
    // The locale gives a layout id first and the layout then gives the language, so en_CA ends as
    // French: it maps to 00001009, which the table above lists as French. Encoding and modifier,
    // as in fr_BE.UTF-8@euro, do not affect the result.
    const Case cases[] = {
        {"fr_FR.UTF-8", nullptr, nullptr, "0000040c", "French"},
        {"fr_CA", nullptr, nullptr, "00000c0c", "French"},
        {"fr_BE.UTF-8@euro", nullptr, nullptr, "0000080c", "French"},
        {"de_AT.UTF-8", nullptr, nullptr, "00000407", "German"},
        {"es_AR.UTF-8", nullptr, nullptr, "0000080a", "Spanish"},
        {"pt_BR.UTF-8", nullptr, nullptr, "00000416", "Portuguese"},
        {"en_CA.UTF-8", nullptr, nullptr, "00001009", "French"},
        {"da_DK.UTF-8", nullptr, nullptr, "00000406", "English"},
        {"fr_SN.UTF-8", nullptr, nullptr, "0000040c", "French"},  // unlisted territory
        {"ru_RU.UTF-8", nullptr, nullptr, "", "English"},
        {"C", nullptr, nullptr, "", "English"},
        {"POSIX", nullptr, nullptr, "", "English"},
        // The first of LC_ALL, LC_MESSAGES, LANG that is set and not empty.
        {"", "de_DE.UTF-8", "fr_FR.UTF-8", "00000407", "German"},
        {nullptr, nullptr, "es_ES.UTF-8", "0000040a", "Spanish"},
        {nullptr, nullptr, nullptr, "", "English"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lcAll ? c.lcAll : "-") + "/" +
                     (c.lcMessages ? c.lcMessages : "-") + "/" + (c.lang ? c.lang : "-"));
        ScopedEnv all("LC_ALL", c.lcAll), messages("LC_MESSAGES", c.lcMessages),
            lang("LANG", c.lang);
        EXPECT_EQ(KeyboardLayoutName(), c.layout);
        EXPECT_EQ(GetKeyboardLanguage(), c.language);
    }
}

TEST_F(Localize, ReadingResourceIdsFromProperties) {
    EXPECT_EQ(WholeResourceId("2238"), 2238);
    EXPECT_EQ(WholeResourceId(" 2238 "), 2238);
    EXPECT_EQ(WholeResourceId("2238.5"), 2238);  // nearest, halves to even
    EXPECT_EQ(WholeResourceId("&H10"), 16);
    // The whole text must be one number that fits a signed 16-bit value, so 40000 is refused for
    // being above 32767.
    for (const char* notWhole : {"", "abc", "12abc", "40000", "1 2"})
        EXPECT_FALSE(WholeResourceId(notWhole).has_value()) << notWhole;

    EXPECT_EQ(LeadingResourceId("12abc"), 12);
    EXPECT_EQ(LeadingResourceId("abc"), 0);
    EXPECT_EQ(LeadingResourceId(""), 0);
    // Blanks between digits are skipped here, so "1 2" reads as 12, where the whole-number reading
    // refuses it.
    EXPECT_EQ(LeadingResourceId("1 2"), 12);
    // Text without a number gives 0, but a number too large for 16 bits gives no value, so callers
    // can tell the two apart.
    EXPECT_FALSE(LeadingResourceId("99999").has_value());
}

TEST_F(Localize, LookupsInTheCurrentLanguage) {
    EXPECT_EQ(LocalizedResourceText(2238), "User Layer");
    LanguageOffset = 5000;
    // The offset is added to the English id: 2238 plus 5000 gives string 7238.
    EXPECT_EQ(LocalizedResourceText(2238), LoadResString(7238));
    // Id 0 has no text even with an offset set; it is not looked up as 5000.
    EXPECT_FALSE(LocalizedResourceText(0).has_value());
    LanguageOffset = 20000;
    // The sum would be 40000, above the largest signed 16-bit id, 32767.
    EXPECT_FALSE(LocalizedResourceText(20000).has_value());  // beyond 16 bits
}

}  // namespace
