/*
 * Parses the embedded language files into one table keyed by block base plus line id, and answers
 * lookups from it. The table is built on the first lookup and never changes afterwards, so
 * switching language only changes the offset that GetResourceText adds. Malformed lines are left
 * out while parsing, and a text missing for that reason shows up as error 326 when it is asked
 * for.
 */
#include "platform/strings/resourcestrings.h"

#include <unordered_map>

#include "base/vberror.h"
#include "platform/resources/embedded.h"

namespace area_state {
ResourceTextState resourceTexts;
}

// Bound to the field inside resourceTexts, so a reset that assigns a fresh state to that object is
// seen through this name too.
int16_t& LanguageOffset = area_state::resourceTexts.LanguageOffset;

namespace {

constexpr int32_t kLastIdOfBlock = 4999;

// The text of a line with its escapes resolved; false with a reason when the text breaks the
// format.
bool Unescape(std::string_view raw, std::string& text, std::string& problem) {
    text.clear();
    for (size_t i = 0; i < raw.size(); ++i) {
        const char c = raw[i];
        // Only the first tab of a line separates id and text, so a second one reaches this point
        // and is refused.
        if (c == '\t') {
            problem = "a tab inside the text (write \\t)";
            return false;
        }
        if (c != '\\') {
            text += c;
            continue;
        }
        if (i + 1 == raw.size()) {
            problem = "a backslash at the end of the line (write \\\\)";
            return false;
        }
        switch (raw[++i]) {
            case 'n':
                text += '\n';
                break;
            case 'r':
                text += '\r';
                break;
            case 't':
                text += '\t';
                break;
            case 's':
                text += ' ';
                break;
            case '\\':
                text += '\\';
                break;
            default:
                problem = std::string("unknown escape \\") + raw[i];
                return false;
        }
    }
    // Looks at the raw text, not the resolved one: a last blank written as \s ends in 's' here and
    // passes.
    if (!raw.empty() && (raw.back() == ' ')) {
        problem = "a blank at the end of the line (write the last one as \\s)";
        return false;
    }
    if (text.empty()) {
        problem = "an empty text";
        return false;
    }
    return true;
}

using Table = std::unordered_map<int32_t, std::string>;

Table BuildTable() {
    Table table;
    for (const ResourceBlock& block : ResourceBlocks())
        for (auto& [n, text] : ParseResourceStrings(EmbeddedResource(block.file)))
            table.emplace(block.base + n, std::move(text));
    return table;
}

const Table& TheTable() {
    static const Table table = BuildTable();
    return table;
}

}  // namespace

const std::vector<ResourceBlock>& ResourceBlocks() {
    static const std::vector<ResourceBlock> blocks = {
        {"English", "strings/english.txt", 0},           {"French", "strings/french.txt", 5000},
        {"Portuguese", "strings/portuguese.txt", 10000}, {"Spanish", "strings/spanish.txt", 15000},
        {"German", "strings/german.txt", 20000},
    };
    return blocks;
}

std::map<int32_t, std::string> ParseResourceStrings(std::string_view fileText,
                                                    std::vector<std::string>* problems) {
    std::map<int32_t, std::string> texts;
    auto report = [&](size_t lineNumber, const std::string& what) {
        if (problems) problems->push_back("line " + std::to_string(lineNumber) + ": " + what);
    };
    size_t lineNumber = 0;
    size_t pos = 0;
    while (pos < fileText.size()) {
        size_t end = fileText.find('\n', pos);
        if (end == std::string_view::npos) end = fileText.size();
        std::string_view line = fileText.substr(pos, end - pos);
        pos = end + 1;
        ++lineNumber;
        // Files with CR LF line ends would otherwise carry a carriage return into every text.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        // The blank test comes first, so front() is never called on an empty line. A # counts as a
        // comment mark only in the first column.
        if (line.find_first_not_of(" \t") == std::string_view::npos || line.front() == '#')
            continue;

        const size_t tab = line.find('\t');
        if (tab == std::string_view::npos) {
            report(lineNumber, "no tab between the id and the text");
            continue;
        }
        const std::string_view idText = line.substr(0, tab);
        int32_t id = 0;
        // Leading zeros are accepted within the five characters, so "00012" is id 12 and clashes
        // with a plain "12".
        bool digits = !idText.empty() && idText.size() <= 5;
        for (char c : idText) {
            if (c < '0' || c > '9')
                digits = false;
            else
                id = id * 10 + (c - '0');
        }
        if (!digits || id < 1 || id > kLastIdOfBlock) {
            report(lineNumber, "the id \"" + std::string(idText) + "\" is not a number from 1 to " +
                                   std::to_string(kLastIdOfBlock));
            continue;
        }
        std::string text, problem;
        if (!Unescape(line.substr(tab + 1), text, problem)) {
            report(lineNumber, "id " + std::to_string(id) + ": " + problem);
            continue;
        }
        // emplace leaves an existing entry alone, which is what keeps the first text of a
        // duplicate id.
        if (!texts.emplace(id, std::move(text)).second)
            report(lineNumber, "id " + std::to_string(id) + " appears a second time");
    }
    return texts;
}

std::string LoadResString(int32_t id) {
    const Table& table = TheTable();
    auto it = table.find(id);
    if (it == table.end())
        throw VbError(326, "Resource with identifier '" + std::to_string(id) + "' not found");
    return it->second;
}

std::string GetResourceText(int32_t n) {
    const int32_t id = int32_t(LanguageOffset) + n;
    // n is checked as well as the sum: with offset 10000, n = -40000 gives -30000, which fits 16
    // bits, yet n itself does not. Offset 20000 with n = 15000 fails on the sum, 35000.
    if (n < INT16_MIN || n > INT16_MAX || id < INT16_MIN || id > INT16_MAX)
        throw VbError::Overflow();
    return LoadResString(id);
}

void ResetResourceTextState() {
    ResourceTexts() = ResourceTextState{};
}
