#include "platform/ui/messagetext.h"

#include <cctype>
#include <cstddef>
#include <string>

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
    {"bad file mode", "A file was open in a way that does not allow this. Close it and try again."},
    {"input past end of file",
     "A file ended before all of it was read; it may be damaged or cut short. Use a backup copy "
     "of it."},
    {"device i/o error",
     "The disk or device could not be read or written. Check it and try again."},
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

std::string Lower(std::string_view text) {
    std::string out(text);
    for (char& c : out) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

size_t SkipSpaces(std::string_view text, size_t at) {
    while (at < text.size() && text[at] == ' ') ++at;
    return at;
}

// Whether `lower` holds `word` at `at`; moves `at` past it when it does.
bool Take(std::string_view lower, size_t& at, std::string_view word) {
    if (lower.substr(at, word.size()) != word) return false;
    at += word.size();
    return true;
}

// A line that names only where an error was raised ("Module: PrintPltAPI", "Function: x").
bool NamesOnlyARoutine(std::string_view line) {
    const std::string lower = Lower(line);
    for (const char* word : {"module", "function", "routine", "procedure", "sub"}) {
        size_t at = SkipSpaces(lower, 0);
        if (Take(lower, at, word) && (at = SkipSpaces(lower, at)) < lower.size() &&
            lower[at] == ':')
            return true;
    }
    return false;
}

// The line without the names of the module and routine an error was raised in: " in
// module:Export2LW5", " occurred in function 'x' module 'y'", " in module 'y'".
std::string WithoutRoutineNames(std::string line) {
    for (;;) {
        const std::string lower = Lower(line);
        size_t from = std::string::npos, to = 0;
        for (const char* lead : {" in module", " in function", " module '"}) {
            const size_t at = lower.find(lead);
            if (at == std::string::npos || at >= from) continue;
            size_t end = at + std::char_traits<char>::length(lead);
            const bool quoted = lead[std::char_traits<char>::length(lead) - 1] == '\'';
            if (!quoted) {
                end = SkipSpaces(lower, end);
                if (end < lower.size() && lower[end] == ':')
                    end = SkipSpaces(lower, end + 1);
                else if (end < lower.size() && lower[end] == '\'') {
                } else {
                    continue;  // "in module" as words of a sentence
                }
            }
            if (quoted || (end < lower.size() && lower[end] == '\'')) {
                const size_t close = lower.find('\'', quoted ? end : end + 1);
                if (close == std::string::npos) continue;
                end = close + 1;
            } else {
                while (end < lower.size() && lower[end] != ' ') ++end;
            }
            from = at;
            to = end;
        }
        if (from == std::string::npos) return line;
        if (from >= 9 && Lower(line.substr(from - 9, 9)) == " occurred") from -= 9;
        line = line.substr(0, from) + (to < line.size() && line[to] != ' ' ? " " : "") +
               line.substr(SkipSpaces(line, to) == line.size() ? line.size() : to);
        // The spaces the name stood between become one; none is left at the end.
        std::string tidy;
        for (const char c : line)
            if (c != ' ' || tidy.empty() || tidy.back() != ' ') tidy += c;
        while (!tidy.empty() && tidy.back() == ' ') tidy.pop_back();
        line = tidy;
    }
}

// The length of an error number that leads the line ("Error 380: ", "Error Encountered: 6  ",
// "Run-time error 9 ", "Error: "), 0 when none does; `numbered` tells whether it held a number.
size_t ErrorLead(std::string_view line, bool& numbered) {
    const std::string lower = Lower(line);
    size_t at = SkipSpaces(lower, 0);
    numbered = false;
    if (!Take(lower, at, "run-time ")) Take(lower, at, "runtime ");
    if (!Take(lower, at, "error")) return 0;
    size_t probe = at;
    if (Take(lower, probe, " encountered")) at = probe;
    at = SkipSpaces(lower, at);
    if (at < lower.size() && lower[at] == ':') at = SkipSpaces(lower, at + 1);
    if (at < lower.size() && lower[at] == '#') ++at;
    if (at < lower.size() && lower[at] == '-') ++at;
    const size_t digits = at;
    while (at < lower.size() && std::isdigit(static_cast<unsigned char>(lower[at]))) ++at;
    if (at == digits) return 0;
    // A file name such as "error 2.ovd" is no number.
    if (at + 1 < lower.size() && lower[at] == '.' &&
        std::isalnum(static_cast<unsigned char>(lower[at + 1])))
        return 0;
    numbered = true;
    at = SkipSpaces(lower, at);
    if (at < lower.size() && lower[at] == ':') at = SkipSpaces(lower, at + 1);
    return at;
}

// The length of the runtime's "<number>  " in front of its description, 0 when none leads.
size_t RuntimeNumberLead(std::string_view line) {
    size_t at = SkipSpaces(line, 0);
    if (at < line.size() && line[at] == '-') ++at;
    const size_t digits = at;
    while (at < line.size() && std::isdigit(static_cast<unsigned char>(line[at]))) ++at;
    if (at == digits || at + 2 > line.size() || line[at] != ' ' || line[at + 1] != ' ') return 0;
    return SkipSpaces(line, at);
}

// The line without the error number and the module and routine names in it, its description of
// the runtime's turned into the error's sentence.
std::string Mended(std::string line) {
    line = WithoutRoutineNames(std::move(line));
    bool numbered = false;
    bool hadNumber = false;
    if (const size_t lead = ErrorLead(line, numbered); numbered) {
        line = line.substr(lead);
        hadNumber = true;
    }
    if (const size_t lead = RuntimeNumberLead(line); lead > 0) {
        line = line.substr(lead);
        hadNumber = true;
    }
    if (const std::string sentence = RuntimeErrorSentence(line); !sentence.empty()) return sentence;
    // A number and nothing that says what failed ("Error 5"): the sentence of an error the
    // program did not foresee, never an empty line.
    if (hadNumber && Trimmed(line).empty()) return RuntimeErrorSentence("internal error");
    // "Error: File not found".
    if (const std::string lower = Lower(line); lower.rfind("error:", 0) == 0)
        if (const std::string sentence = RuntimeErrorSentence(line.substr(6)); !sentence.empty())
            return sentence;
    // A description followed by what it concerns: "Type mismatch (Qty) and 2 more values".
    if (hadNumber) {
        const std::string lower = Lower(line);
        for (const RuntimeErrorText& known : kRuntimeErrorTexts) {
            const std::string_view description = known.description;
            const size_t at = SkipSpaces(lower, 0);
            if (lower.compare(at, description.size(), description) != 0) continue;
            const std::string rest =
                Trimmed(std::string_view(line).substr(at + description.size()));
            return std::string(known.sentence) +
                   (rest.empty() ? "" : " It concerns: " + rest + ".");
        }
    }
    return line;
}

// Each line of the text mended, the lines that name only a routine left out.
std::string MendedLines(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    size_t start = 0;
    while (start <= text.size()) {
        const size_t end = text.find('\n', start);
        std::string_view line = text.substr(
            start, end == std::string_view::npos ? std::string_view::npos : end - start);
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
            // Nothing before it: the next line's return belongs to the break left out.
            if (out.empty() && start < text.size() && text[start] == '\r') ++start;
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

}  // namespace

std::string RuntimeErrorSentence(std::string_view description) {
    std::string key = Trimmed(description);
    for (char& c : key) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    for (const RuntimeErrorText& known : kRuntimeErrorTexts)
        if (key == known.description) return known.sentence;
    return {};
}

std::string MessageForUser(std::string_view text) {
    std::string out = MendedLines(text);
    // A text that said something says something still: one whose every line was an error's
    // number or the name of a routine gets the sentence of an error the program did not foresee.
    const auto blank = [](std::string_view t) {
        return t.find_first_not_of(" \t\r\n") == std::string_view::npos;
    };
    if (blank(out) && !blank(text)) return RuntimeErrorSentence("internal error");
    return out;
}
