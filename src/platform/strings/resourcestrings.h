#pragma once
// The program's resource string table: every caption, label, tool tip,
// prompt and message, in five languages, addressed by a numeric id.
//
// The texts of the language block with base b live at ids b + n, where n
// (1 to 4999) is the same text in every language. `LanguageOffset` holds the
// base of the current language, so resource text n is the text with id
// `LanguageOffset` + n.
//
// The table is built from resources/strings/<language>.txt, embedded in the
// program. Each file holds one block, one text a line:
//
//     n<TAB>text
//
// n is the id within the block (1 to 4999, decimal); the text runs to the end
// of the line. In the text a backslash starts an escape: \n line feed,
// \r carriage return, \t tab, \s space, \\ backslash. The program's own line
// break (a line feed then a carriage return) is written \n\r. A text that
// ends in a blank writes its last blank as \s, so that editors that trim line
// ends cannot change it. Lines starting with # and blank lines are ignored.
#include <cstdint>
#include <map>
#include <string>
#include <string_view>
#include <vector>

// The first id of the current language's block: 0 English, 5000 French,
// 10000 Portuguese, 15000 Spanish, 20000 German.
extern int16_t& LanguageOffset;

// The language blocks of the table, in id order.
struct ResourceBlock {
    const char* language;  // "English", ...
    const char* file;      // the embedded file, "strings/english.txt", ...
    int16_t base;          // the block's first id
};
const std::vector<ResourceBlock>& ResourceBlocks();

// The text with exactly this id. An id the table lacks raises VbError 326
// "Resource with identifier '<id>' not found".
std::string LoadResString(int32_t id);

// Resource text n in the current language: the text with id
// `LanguageOffset` + n, looked up at the moment of the call. The id is formed
// in 16-bit signed arithmetic: an n or a sum outside -32768 to 32767 raises
// VbError 6 "Overflow"; a missing id raises error 326 as LoadResString does.
std::string GetResourceText(int32_t n);

// Reads one block file into block-relative ids and texts. Lines that break
// the format are skipped (a duplicate id keeps its first text); each is
// described in problems when given ("line 12: ...").
std::map<int32_t, std::string> ParseResourceStrings(std::string_view fileText,
                                                    std::vector<std::string>* problems = nullptr);

// The values above, each with its start value; the names above refer into the running one.
struct ResourceTextState {
    int16_t LanguageOffset = 0;

    bool operator==(const ResourceTextState&) const = default;
};
namespace area_state {
extern ResourceTextState resourceTexts;
}
inline ResourceTextState& ResourceTexts() {
    return area_state::resourceTexts;
}

// Puts `LanguageOffset` back to English.
void ResetResourceTextState();
