#pragma once
// What keeps a message the user sees from being a sentence that says what failed and what to do:
// an error number ("Error 13", the runtime's "13  Type mismatch"), a window, module or routine
// name ("frmCAD", "cmdOK_Click", "OpenPlotFile()"), or a line that is nothing but an error kind
// of the runtime ("Overflow", "Type mismatch", "Subscript out of range"), or no text at all.
#include <cctype>
#include <regex>
#include <sstream>
#include <string>
#include <string_view>

namespace messagerules {

// Why the text is no sentence for a user; "" when it is fine.
inline std::string MessageFault(std::string_view text) {
    const std::string message(text);
    if (message.find_first_not_of(" \t\r\n") == std::string::npos) return "it is empty";
    static const std::regex number(
        R"((^|\n)\s*-?\d+ {2,}\S|\b(run-?time )?error( encountered)?\s*(#|no\.?|number|code)?\s*:?\s*-?\d+\b(?!\.\w)|\berr(or)?\s*=\s*-?\d+)",
        std::regex::icase);
    static const std::regex routine(
        R"(\b(frm|cls|mod|bas)[A-Z][A-Za-z0-9_]*|\b[A-Za-z][A-Za-z0-9]*_(Click|DblClick|Load|Unload|Change|KeyDown|KeyPress|KeyUp|MouseDown|MouseMove|MouseUp|Timer|Resize|Activate|GotFocus|LostFocus)\b|\b[A-Z][A-Za-z0-9]+[a-z][A-Z][A-Za-z0-9]*\(\))");
    // "Module: PrintPltAPI", "Function: symbolFileIO", "in module:Export2LW5",
    // "in function 'APIDrawText' module 'printpltapi'".
    static const std::regex place(
        R"((^|\n|\r)\s*(module|function|routine|procedure|sub)\s*:|\b(module|function)\s*(:\s*|')[A-Za-z_])",
        std::regex::icase);
    if (std::regex_search(message, number)) return "it shows an error number";
    if (std::regex_search(message, routine) || std::regex_search(message, place))
        return "it names a window, module or routine";
    static const char* const kinds[] = {"overflow",
                                        "type mismatch",
                                        "subscript out of range",
                                        "division by zero",
                                        "invalid procedure call or argument",
                                        "invalid property value",
                                        "internal error",
                                        "out of memory",
                                        "file not found",
                                        "path not found",
                                        "path/file access error",
                                        "permission denied",
                                        "bad file name or number",
                                        "bad file mode",
                                        "input past end of file",
                                        "device i/o error",
                                        "disk full",
                                        "object required",
                                        "application-defined or object-defined error"};
    std::istringstream lines(message);
    std::string line;
    while (std::getline(lines, line)) {
        std::string bare;
        for (const char c : line)
            if (c != '\r') bare += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
        while (!bare.empty() && (bare.back() == ' ' || bare.back() == '.' || bare.back() == '!'))
            bare.pop_back();
        while (!bare.empty() && bare.front() == ' ') bare.erase(bare.begin());
        for (const char* kind : kinds)
            if (bare == kind) return "a line of it is a bare error kind (\"" + bare + "\")";
    }
    return {};
}

}  // namespace messagerules
