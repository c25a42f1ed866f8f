/*
 * Finds the user's language from the locale variables and reads resource ids out of text.
 * GetKeyboardLanguage chains two lookups: KeyboardLayoutName turns the locale into a layout id,
 * and KeyboardLanguageOfLayout turns that id into a language name, with English for an empty or
 * unknown one. The resource functions at the end turn a VbError into an empty optional, so a bad
 * id is an ordinary result for their callers.
 */
#include "shell/localize.h"

#include <cstdlib>
#include <utility>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "platform/strings/resourcestrings.h"

namespace {

// The offset is added to a text's id: text 16 is 20016 in German. Since the sum must fit 16 bits,
// German ids can go no higher than 12767.
struct NamedLanguage {
    const char* name;
    int16_t offset;
};
constexpr NamedLanguage kLanguages[] = {
    {"English", 0}, {"French", 5000}, {"Portuguese", 10000}, {"Spanish", 15000}, {"German", 20000},
};

// Layout ids must be written in lower case in the table, because KeyboardLanguageOfLayout
// lower-cases what it looks up and then compares exactly.
struct LayoutLanguage {
    const char* layout;
    const char* language;
};
// The layouts the program knows; every other layout gives English.
constexpr LayoutLanguage kLayouts[] = {
    {"00000406", "English"},    {"00000407", "German"},     {"00000409", "English"},
    {"0000040a", "Spanish"},    {"0000040b", "English"},    {"0000040c", "French"},
    {"0000040f", "English"},    {"00000410", "English"},    {"00000413", "English"},
    {"00000414", "English"},    {"00000416", "Portuguese"}, {"0000041d", "English"},
    {"00000438", "English"},    {"00000807", "German"},     {"00000809", "English"},
    {"0000080a", "Spanish"},    {"0000080c", "French"},     {"00000813", "English"},
    {"00000816", "Portuguese"}, {"00000c0c", "French"},     {"00001009", "French"},
    {"0000100c", "French"},     {"00001809", "English"},    {"00010407", "German"},
    {"00010409", "English"},    {"0001040a", "Spanish"},    {"00010410", "English"},
    {"00010416", "Portuguese"}, {"0001080c", "English"},    {"00011009", "French"},
    {"00011809", "English"},    {"00020409", "English"},    {"00030409", "English"},
    {"00040409", "English"},
};

// The default keyboard layout Windows installs for a locale ("ll_CC"), for
// the locales whose layouts the table above names; a language alone ("ll")
// gives the layout of its main territory.
constexpr std::pair<const char*, const char*> kLocaleLayouts[] = {
    {"da_DK", "00000406"}, {"da", "00000406"},    {"de_DE", "00000407"}, {"de_AT", "00000407"},
    {"de_LU", "00000407"}, {"de_CH", "00000807"}, {"de_LI", "00000807"}, {"de", "00000407"},
    {"en_US", "00000409"}, {"en_GB", "00000809"}, {"en_IE", "00001809"}, {"en_CA", "00001009"},
    {"en", "00000409"},    {"es_ES", "0000040a"}, {"es_MX", "0000080a"}, {"es", "0000040a"},
    {"fi_FI", "0000040b"}, {"fi", "0000040b"},    {"fr_FR", "0000040c"}, {"fr_BE", "0000080c"},
    {"fr_LU", "0000040c"}, {"fr_CA", "00000c0c"}, {"fr_CH", "0000100c"}, {"fr", "0000040c"},
    {"is_IS", "0000040f"}, {"is", "0000040f"},    {"it_IT", "00000410"}, {"it_CH", "00000410"},
    {"it", "00000410"},    {"nl_NL", "00000413"}, {"nl_BE", "00000813"}, {"nl", "00000413"},
    {"nb_NO", "00000414"}, {"nn_NO", "00000414"}, {"no_NO", "00000414"}, {"nb", "00000414"},
    {"pt_BR", "00000416"}, {"pt_PT", "00000816"}, {"pt", "00000816"},    {"sv_SE", "0000041d"},
    {"sv_FI", "0000041d"}, {"sv", "0000041d"},    {"fo_FO", "00000438"}, {"fo", "00000438"},
};

// The Spanish and other American locales that Windows gives the Latin
// American layout.
bool IsLatinAmericanSpanish(std::string_view locale) {
    // The length test comes first so that both substr calls stay inside the text. "es_AR" passes,
    // while "es_ES" and plain "es" do not.
    return locale.size() >= 5 && locale.substr(0, 3) == "es_" && locale.substr(3, 2) != "ES";
}

std::string LocaleOfEnvironment() {
    // The order is the precedence of the variables: LC_ALL overrides the other two, and LANG is
    // the last resort. An empty variable counts as unset, so the search moves on to the next.
    for (const char* name : {"LC_ALL", "LC_MESSAGES", "LANG"}) {
        const char* value = std::getenv(name);
        if (value != nullptr && *value != '\0') return value;
    }
    return {};
}

}  // namespace

std::optional<int16_t> LanguageOffsetOfName(std::string_view name) {
    for (const NamedLanguage& language : kLanguages)
        if (name == language.name) return language.offset;
    return std::nullopt;
}

std::string LanguageNameOfOffset(int16_t offset) {
    for (const NamedLanguage& language : kLanguages)
        if (offset == language.offset) return language.name;
    return "English";
}

std::string KeyboardLanguageOfLayout(std::string_view layoutId) {
    const std::string id = vb::Left(vb::LCase(layoutId), 8);
    for (const LayoutLanguage& entry : kLayouts)
        if (id == entry.layout) return entry.language;
    return "English";
}

std::string KeyboardLayoutName() {
    std::string locale = LocaleOfEnvironment();
    // Drop the code set and modifier: "fr_CA.UTF-8@euro" -> "fr_CA".
    locale = locale.substr(0, locale.find_first_of(".@"));
    // Full names are tried before the bare language, so "de_CH" gets the Swiss layout 00000807 and
    // not the 00000407 of "de".
    for (const auto& [name, layout] : kLocaleLayouts)
        if (locale == name) return layout;
    // This has to come before the language fallback, where "es_AR" would match "es" and get
    // 0000040a.
    if (IsLatinAmericanSpanish(locale)) return "0000080a";
    // An unlisted territory of a listed language takes the language's layout.
    const std::string language = locale.substr(0, locale.find('_'));
    // "en_AU" has no entry of its own and ends here as "en", which gives 00000409. A locale such
    // as "C" matches nothing and leaves the result empty.
    for (const auto& [name, layout] : kLocaleLayouts)
        if (language == name) return layout;
    return {};
}

std::string GetKeyboardLanguage() {
    return KeyboardLanguageOfLayout(KeyboardLayoutName());
}

std::optional<int16_t> WholeResourceId(std::string_view property) {
    try {
        // CDbl refuses a text that is not a number as a whole, and CInt a number outside 16 bits;
        // both arrive as a VbError. So "12abc" gives nothing here but 12 in LeadingResourceId.
        return vb::CInt(vb::CDbl(property));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<int16_t> LeadingResourceId(std::string_view property) {
    try {
        // Val does not refuse text, so "abc" comes back as id 0 and not as nothing; callers that
        // must tell the two apart need WholeResourceId.
        return vb::CInt(vb::Val(property));
    } catch (const VbError&) {
        return std::nullopt;
    }
}

std::optional<std::string> LocalizedResourceText(int16_t id) {
    try {
        return GetResourceText(id);
    } catch (const VbError&) {
        return std::nullopt;
    }
}
