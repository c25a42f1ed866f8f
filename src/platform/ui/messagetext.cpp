#include "platform/ui/messagetext.h"

#include <cctype>
#include <cstddef>
#include <regex>

namespace {

struct RuntimeErrorText {
    const char* description;  // as the runtime gives it, in lower case
    const char* sentence;
};

constexpr RuntimeErrorText kRuntimeErrorTexts[] = {
    {"overflow",
     "A number was too large for the value it was to go into. Check the numbers entered and try "
     "again."},
    {"type mismatch",
     "A value was not of the kind expected (a text where a number belongs, or the other way "
     "round). Check what was entered and try again."},
    {"subscript out of range",
     "An item the command needed is missing from its list; the design or library may be "
     "damaged. Save your work under a new name and check the items concerned."},
    {"division by zero",
     "A value of zero was used where it cannot be (a scale, a size or a count). Enter another "
     "value and try again."},
    {"invalid procedure call or argument",
     "A value is outside the range the command accepts. Check what was entered and try again."},
    {"invalid property value",
     "A setting has a value the window cannot take (a font that is not installed, or a size out "
     "of range). Choose another and try again."},
    {"internal error",
     "The program met an unexpected problem. Save your work under a new name and try again."},
    {"out of memory",
     "There was not enough memory for the command. Close other windows or programs and try "
     "again."},
    {"file not found",
     "A file the command needs was not found. Check that it is where it should be and try "
     "again."},
    {"path not found",
     "A folder the command needs was not found. Check the folders in the system settings."},
    {"path/file access error",
     "A file or folder could not be read or written. Check that it exists and that you may "
     "write there."},
    {"permission denied",
     "A file or folder could not be read or written. Check that it exists and that you may "
     "write there."},
    {"bad file name or number", "A file name is not valid. Choose another name and try again."},
    {"bad file mode",
     "A file was open in a way that does not allow this. Close it and try again."},
    {"input past end of file",
     "A file ended before all of it was read; it may be damaged or cut short. Use a backup copy "
     "of it."},
    {"device i/o error", "The disk or device could not be read or written. Check it and try again."},
    {"disk full", "The disk is full. Free some space and try again."},
    {"object required",
     "The program met an unexpected problem. Save your work under a new name and try again."},
    {"printer error",
     "The printer reported an error. Check that it is switched on, has paper and is set up for "
     "this sheet, and try again."},
    {"application-defined or object-defined error",
     "The program met an unexpected problem. Save your work under a new name and try again."},
};

std::string Trimmed(std::string_view text) {
    size_t first = 0, last = text.size();
    while (first < last && (text[first] == ' ' || text[first] == '\t')) ++first;
    while (last > first && (text[last - 1] == ' ' || text[last - 1] == '\t' ||
                            text[last - 1] == '\r' || text[last - 1] == '.'))
        --last;
    return std::string(text.substr(first, last - first));
}

// A line that names only where an error was raised ("Module: PrintPltAPI", "Function: x").
bool NamesOnlyARoutine(std::string_view line) {
    static const std::regex place("^\\s*(module|function|routine|procedure|sub)\\s*:.*$",
                                  std::regex::icase);
    return std::regex_match(line.begin(), line.end(), place);
}

// The line without the error number and the module and routine names in it, its description of
// the runtime's turned into the error's sentence.
std::string Mended(std::string line) {
    // The names of where it was raised: " in module:Export2LW5 ", " occurred in function 'x'
    // module 'y'", " in function 'x'".
    static const std::regex where(
        "( occurred)? in (module\\s*:\\s*\\S+|function '[^']*'( module '[^']*')?|module '[^']*')",
        std::regex::icase);
    if (std::regex_search(line, where)) {
        line = std::regex_replace(line, where, " ");
        // The spaces around a name left out become one; none is left at the end.
        static const std::regex spaces(" {2,}");
        line = std::regex_replace(line, spaces, " ");
        while (!line.empty() && line.back() == ' ') line.pop_back();
    }
    // "Error 380: ...", "Error Encountered: 6  ...", "Error 6 ...", "Run-time error 9: ...".
    static const std::regex numbered(
        "^(\\s*)(run-?time )?error( encountered)?\\s*(#|no\\.?|number|code)?\\s*:?\\s*-?\\d+\\b\\s*:?\\s*",
        std::regex::icase);
    std::smatch found;
    bool hadNumber = false;
    if (std::regex_search(line, found, numbered)) {
        line = std::string(found[1]) + found.suffix().str();
        hadNumber = true;
    }
    // The runtime's "<number>  <description>".
    static const std::regex runtime("^(\\s*)-?\\d+ {2,}(.*)$");
    if (std::regex_match(line, found, runtime)) {
        line = std::string(found[1]) + found[2].str();
        hadNumber = true;
    }
    if (const std::string sentence = RuntimeErrorSentence(line); !sentence.empty()) return sentence;
    // A description followed by what it concerns: "Type mismatch (Qty) and 2 more values".
    if (hadNumber)
        for (const RuntimeErrorText& known : kRuntimeErrorTexts) {
            const std::string_view description = known.description;
            size_t at = 0;
            while (at < line.size() && line[at] == ' ') ++at;
            if (line.size() - at < description.size()) continue;
            bool same = true;
            for (size_t i = 0; i < description.size() && same; ++i)
                same = std::tolower(static_cast<unsigned char>(line[at + i])) == description[i];
            if (!same) continue;
            std::string rest = Trimmed(std::string_view(line).substr(at + description.size()));
            return std::string(known.sentence) + (rest.empty() ? "" : " It concerns: " + rest + ".");
        }
    return line;
}

}  // namespace

std::string RuntimeErrorSentence(std::string_view description) {
    std::string key = Trimmed(description);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const RuntimeErrorText& known : kRuntimeErrorTexts)
        if (key == known.description) return known.sentence;
    return {};
}

std::string MessageForUser(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view line =
            text.substr(start, end == std::string_view::npos ? std::string_view::npos : end - start);
        // The program's line break is LF then CR: a line may start (or end) with the CR.
        const bool ledByReturn = !line.empty() && line.front() == '\r';
        if (ledByReturn) line.remove_prefix(1);
        const bool endedByReturn = !line.empty() && line.back() == '\r';
        if (endedByReturn) line.remove_suffix(1);
        if (NamesOnlyARoutine(line)) {
            // Left out, with its line break.
            if (end == std::string_view::npos) {
                if (!out.empty() && out.back() == '\r') out.pop_back();
                if (!out.empty() && out.back() == '\n') out.pop_back();
                break;
            }
            start = end + 1;
            continue;
        }
        if (ledByReturn) out += '\r';
        out += Mended(std::string(line));
        if (endedByReturn) out += '\r';
        if (end == std::string_view::npos) break;
        out += '\n';
        start = end + 1;
    }
    return out;
}
