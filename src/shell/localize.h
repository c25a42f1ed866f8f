#pragma once
// Choosing the language and reading resource ids out of window properties.
// The texts themselves are in the resource string table
// (platform/strings/resourcestrings.h); LocalizeForm, which applies them to
// a window's controls, is in shell/windows/localizeform.h.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// The language names the settings file stores, with the first id of their
// block: "English" 0, "French" 5000, "Portuguese" 10000, "Spanish" 15000,
// "German" 20000. Names are compared exactly (letter case included).
std::optional<int16_t> LanguageOffsetOfName(std::string_view name);
// The name of a language offset; an offset that is no block gives "English".
std::string LanguageNameOfOffset(int16_t offset);

// The language of a keyboard layout id (eight hexadecimal digits, as Windows
// names its layouts: "0000040c" French, "00000407" German, ...), looked up
// in the program's table after lower-casing the id and taking its first
// eight characters; an id the table lacks gives "English".
std::string KeyboardLanguageOfLayout(std::string_view layoutId);

// The keyboard layout id of the user's locale: the language and territory of
// the first of LC_ALL, LC_MESSAGES and LANG that is set and not empty
// ("fr_CA.UTF-8" gives "00000c0c"). On Linux the user's locale says which
// language the user works in more reliably than the keyboard does, and it is
// there whether or not an X server is. Empty when the locale names no
// language the table knows ("C", "POSIX", unset).
std::string KeyboardLayoutName();

// The language name of the user's keyboard layout: KeyboardLanguageOfLayout
// of KeyboardLayoutName. Always one of the five language names.
std::string GetKeyboardLanguage();

// --- reading resource ids from control properties ---------------------------
// A property that must hold a number as a whole (blanks around it allowed,
// as the runtime's conversion of a text to a number allows), rounded to the
// nearest 16-bit integer; nothing for any other text or a number out of range.
std::optional<int16_t> WholeResourceId(std::string_view property);
// The leading number of a property as Val reads it ("12abc" is 12, "abc" is
// 0), rounded to the nearest 16-bit integer; nothing when it is out of range.
std::optional<int16_t> LeadingResourceId(std::string_view property);
// Resource text `id` in the current language, or nothing when the id plus
// the language offset leaves the 16-bit range or names no text.
std::optional<std::string> LocalizedResourceText(int16_t id);
