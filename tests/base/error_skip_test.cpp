// One way to pass over a failing statement: ResumeNextStep (base/resumenext.h). No source
// swallows an error in an empty catch, and none keeps a private copy of the facility.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "base/source_files.h"

namespace fs = std::filesystem;

namespace {

// The text with comments and the contents of string and character literals taken out, so that
// braces in them do not count.
std::string CodeOnly(const std::string& text) {
    std::string out;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '/' && i + 1 < text.size() && text[i + 1] == '/') {
            while (i < text.size() && text[i] != '\n') ++i;
            out += '\n';
        } else if (c == '/' && i + 1 < text.size() && text[i + 1] == '*') {
            const size_t end = text.find("*/", i + 2);
            i = end == std::string::npos ? text.size() : end + 1;
            out += ' ';
        } else if (c == '"' || c == '\'') {
            out += c;
            for (++i; i < text.size() && text[i] != c; ++i)
                if (text[i] == '\\') ++i;
            out += c;
        } else {
            out += c;
        }
    }
    return out;
}

struct Finding {
    int line = 0;
    std::string what;
};

// Empty catch blocks, and helpers that run a statement and drop its error: a try around one
// call of a parameter whose catches hold nothing but a plain return.
std::vector<Finding> SwallowsIn(const std::string& text) {
    const std::string code = CodeOnly(text);
    std::vector<Finding> found;
    auto lineAt = [&](size_t pos) {
        return 1 + static_cast<int>(std::count(code.begin(), code.begin() + pos, '\n'));
    };
    static const std::regex emptyCatch("catch\\s*\\([^)]*\\)\\s*\\{\\s*\\}");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), emptyCatch);
         it != std::sregex_iterator(); ++it)
        found.push_back({lineAt(it->position()), "an empty catch"});
    static const std::regex privateCopy(
        "try\\s*\\{\\s*(std::forward<\\w+>\\(\\s*)?\\w+\\)?\\s*\\(\\s*\\)\\s*;\\s*"
        "(return\\s+true\\s*;\\s*)?\\}\\s*"
        "(catch\\s*\\([^)]*\\)\\s*\\{\\s*(return(\\s+false)?\\s*;\\s*)?\\}\\s*)+");
    for (auto it = std::sregex_iterator(code.begin(), code.end(), privateCopy);
         it != std::sregex_iterator(); ++it)
        found.push_back({lineAt(it->position()), "a private copy of ResumeNextStep"});
    return found;
}

std::string ReadAll(const fs::path& file) {
    std::ifstream in(file);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

TEST(ErrorSkip, NoSourceSwallowsAnErrorOutsideResumeNext) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    int scanned = 0;
    for (const fs::path& file : SourceFilesBelow(src)) {
        const std::string relative = fs::relative(file, src).generic_string();
        if (relative == "base/resumenext.h") continue;  // the facility itself
        ++scanned;
        for (const Finding& f : SwallowsIn(ReadAll(file)))
            ADD_FAILURE() << relative << ":" << f.line << " holds " << f.what
                          << "; pass over a failing statement with ResumeNextStep";
    }
    EXPECT_GT(scanned, 100);
}

TEST(ErrorSkip, DetectorFindsEmptyCatchesAndPrivateCopies) {
    struct Case {
        const char* code;
        size_t findings;
    };
    const Case cases[] = {
        {"try { f(); } catch (const VbError&) {}", 2},  // empty, and a private copy
        {"try {\n  a = 1;\n} catch (...) {\n  // the value stays\n}", 1},
        {"template <class F>\nbool Skip(F&& f) {\n  try {\n    f();\n    return true;\n"
         "  } catch (const VbError&) {\n    return false;\n  }\n}",
         1},
        {"try { std::forward<F>(step)(); } catch (const std::exception&) { return; }", 1},
        // Handlers that do something with the error are not swallows.
        {"try { f(); } catch (const VbError& e) { Note(e.Number()); }", 0},
        {"try { a = 1; } catch (const VbError&) { throw; }", 0},
        {"ResumeNextStep([&] { a = 1; });", 0},
        {"const char* s = \"catch (x) {}\"; // catch (y) {}", 0},
    };
    for (const Case& c : cases) EXPECT_EQ(SwallowsIn(c.code).size(), c.findings) << c.code;
    const std::vector<Finding> lines =
        SwallowsIn("int a;\n\ntry {\n  a = 1;\n} catch (...) {\n}\n");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].line, 5);
}

}  // namespace
