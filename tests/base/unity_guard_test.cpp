// The build compiles each folder's files in fixed batches of eight (cmake/UnityBatches.cmake),
// and the files of a batch share one translation unit. These tests scan the real sources of
// every batched target in the batches CMake cut (<build>/unity-batches/<target>.txt) and fail,
// naming the files and the name, when something one file declares at file scope would reach
// or meet a neighbour: two files of a batch that declare the same name (unless both bring in
// the same thing with a using-declaration), a file-local name that a program header declares
// in the global namespace, a macro, a using-directive, a Qt header in a target with Qt's
// keywords on, or a file the scan cannot read (a raw string literal, braces that do not
// balance). Planted files show that each kind is caught.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

namespace fs = std::filesystem;

namespace {

// What one file declares at file scope. The scan reads declarations that start in the first
// column, as the code is formatted (namespace contents are not indented).
struct FileScope {
    std::set<std::string> names;      // every name declared at file scope
    std::set<std::string> local;      // those only this file sees (anonymous namespace, static)
    std::set<std::string> global;     // those declared outside any namespace
    std::set<std::string> usings;     // the qualified names of its using-declarations
    std::set<std::string> used;       // the names these bring in (the last part of each)
    std::set<std::string> qualified;  // names declared in named namespaces, with the namespaces
    std::string unsafe;               // why the file cannot share a batch; empty when it can
    bool qt = false;                  // it includes a Qt header
};

bool IsWord(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}
bool IsBlank(char c) {
    return c == ' ' || c == '\t';
}
bool StartsWith(std::string_view s, std::string_view prefix) {
    return s.substr(0, prefix.size()) == prefix;
}
std::string_view SkipBlanks(std::string_view s) {
    size_t i = 0;
    while (i < s.size() && IsBlank(s[i])) ++i;
    return s.substr(i);
}
// The identifier that `s` starts with, or empty.
std::string_view LeadingWord(std::string_view s) {
    if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])) || s[0] == '_')) return {};
    size_t i = 1;
    while (i < s.size() && IsWord(s[i])) ++i;
    return s.substr(0, i);
}
// When `s` starts with `word` and a blank, takes both (and the blanks after) off `s`.
bool TakeKeyword(std::string_view& s, std::string_view word) {
    if (!StartsWith(s, word) || s.size() == word.size() || !IsBlank(s[word.size()])) return false;
    s = SkipBlanks(s.substr(word.size()));
    return true;
}

// The text without escapes, string and character literals and comments (each pass as a
// regular expression would take them, leftmost first; copied in runs, as the scan reads every
// source of the program).
std::string WithoutLiterals(const std::string& text) {
    std::string a;
    a.reserve(text.size());
    for (size_t i = 0; i < text.size();) {
        const size_t j = std::min(text.find('\\', i), text.size());
        a.append(text, i, j - i);
        i = j + 2;  // the escaped character goes too
    }
    std::string b;
    b.reserve(a.size());
    for (size_t i = 0; i < a.size();) {
        const size_t j = std::min(a.find("'\"'", i), a.size());
        b.append(a, i, j - i);
        if (j < a.size()) b += "''";
        i = j + 3;
    }
    auto literals = [](const std::string& in, char quote) {
        const char stops[] = {quote, '\n', 0};
        std::string out;
        out.reserve(in.size());
        for (size_t i = 0; i < in.size();) {
            const size_t j = std::min(in.find(quote, i), in.size());
            out.append(in, i, j - i);
            if (j == in.size()) break;
            const size_t k = in.find_first_of(stops, j + 1);
            if (k != std::string::npos && in[k] == quote) {
                out += quote;
                out += quote;
                i = k + 1;
            } else {
                out += quote;
                i = j + 1;
            }
        }
        return out;
    };
    const std::string c = literals(literals(b, '"'), '\'');
    std::string d;
    d.reserve(c.size());
    for (size_t i = 0; i < c.size();) {
        const size_t j = c.find("/*", i);
        const size_t end = j == std::string::npos ? j : c.find("*/", j + 2);
        if (end == std::string::npos) {
            d.append(c, i, std::string::npos);
            break;
        }
        d.append(c, i, j - i);
        i = end + 2;
    }
    std::string e;
    e.reserve(d.size());
    for (size_t i = 0; i < d.size();) {
        const size_t j = std::min(d.find("//", i), d.size());
        e.append(d, i, j - i);
        i = std::min(d.find('\n', j), d.size());
    }
    return e;
}

bool HasRawString(const std::string& text) {
    for (size_t i = text.find("R\""); i != std::string::npos; i = text.find("R\"", i + 1)) {
        size_t j = i + 2;
        while (j < text.size() && IsWord(text[j])) ++j;
        if (j < text.size() && text[j] == '(') return true;
    }
    return false;
}

// The file-scope name a declaration line declares: 'N' with the name, 'U' with the qualified
// name of a using-declaration, or 0 for none.
std::pair<char, std::string> Declared(std::string_view decl) {
    if (StartsWith(decl, "template")) {
        const std::string_view rest = SkipBlanks(decl.substr(8));
        const size_t close = rest.find('>');
        if (!rest.empty() && rest[0] == '<' && close != std::string_view::npos)
            decl = SkipBlanks(rest.substr(close + 1));
    }
    for (std::string_view skip : {"namespace", "TEST", "TYPED_TEST", "INSTANTIATE_", "BENCHMARK",
                                  "Q_", "public", "private", "protected", "return"})
        if (StartsWith(decl, skip)) return {0, {}};
    {
        std::string_view rest = decl;
        const bool isEnum = TakeKeyword(rest, "enum");
        if (isEnum) {
            std::string_view inner = rest;
            if (TakeKeyword(inner, "class") || TakeKeyword(inner, "struct")) {
                if (std::string_view name = LeadingWord(inner); !name.empty())
                    return {'N', std::string(name)};
            }
            if (std::string_view name = LeadingWord(rest); !name.empty())
                return {'N', std::string(name)};
        }
        rest = decl;
        if (TakeKeyword(rest, "struct") || TakeKeyword(rest, "class") ||
            TakeKeyword(rest, "union")) {
            if (std::string_view name = LeadingWord(rest); !name.empty())
                return {'N', std::string(name)};
        }
        rest = decl;
        if (TakeKeyword(rest, "using")) {
            if (std::string_view name = LeadingWord(rest); !name.empty()) {
                if (StartsWith(SkipBlanks(rest.substr(name.size())), "="))
                    return {'N', std::string(name)};
            }
            size_t i = 0;
            while (i < rest.size() && (IsWord(rest[i]) || rest[i] == ':')) ++i;
            std::string qualified(rest.substr(0, i));
            const size_t last = qualified.rfind("::");
            if (last != std::string::npos && !LeadingWord(qualified.substr(last + 2)).empty() &&
                LeadingWord(qualified.substr(last + 2)).size() == qualified.size() - last - 2 &&
                StartsWith(SkipBlanks(rest.substr(i)), ";")) {
                if (StartsWith(qualified, "::")) qualified.erase(0, 2);
                return {'U', qualified};
            }
        }
    }
    // A variable, constant or function: the word before the first of ( = ; [ { (not ]),
    // after a blank, *, & or >.
    const size_t end = decl.find_first_of("(=;[]{");
    if (end == std::string_view::npos || decl[end] == ']') return {0, {}};
    size_t stop = end;
    while (stop > 0 && IsBlank(decl[stop - 1])) --stop;
    size_t start = stop;
    while (start > 0 && IsWord(decl[start - 1])) --start;
    if (start == stop || start == 0) return {0, {}};
    if (!(std::isalpha(static_cast<unsigned char>(decl[start])) || decl[start] == '_'))
        return {0, {}};
    const char before = decl[start - 1];
    if (before != ' ' && before != '\t' && before != '*' && before != '&' && before != '>')
        return {0, {}};
    std::string name(decl.substr(start, stop - start));
    if (name == "operator" || name == "main") return {0, {}};
    return {'N', name};
}

FileScope ScanText(const std::string& text) {
    FileScope scope;
    if (HasRawString(text)) scope.unsafe = "holds a raw string literal, which the scan cannot read";
    const std::string code = WithoutLiterals(text);
    std::string stack;  // one entry per open brace: A anonymous namespace, N named, O other
    std::vector<std::string> namespaces;  // the names of the open named namespaces
    std::istringstream lines(code);
    for (std::string line; std::getline(lines, line);) {
        const std::string_view view(line);
        if (StartsWith(view, "#")) {
            std::string_view directive = SkipBlanks(view.substr(1));
            if ((TakeKeyword(directive, "define") || TakeKeyword(directive, "undef")) &&
                scope.unsafe.empty())
                scope.unsafe = "defines or undefines a macro (" + line + ")";
            directive = SkipBlanks(view.substr(1));
            if (StartsWith(directive, "include") &&
                StartsWith(SkipBlanks(directive.substr(7)), "<Q"))
                scope.qt = true;
        }
        {
            std::string_view rest = view;
            if (TakeKeyword(rest, "using") && TakeKeyword(rest, "namespace") &&
                scope.unsafe.empty())
                scope.unsafe = "has a using-directive at file scope (" + line + ")";
        }
        if (stack.find('O') == std::string::npos && !line.empty() &&
            (std::isalpha(static_cast<unsigned char>(line[0])) || line[0] == '_')) {
            const auto [kind, name] = Declared(view);
            if (kind == 'U') {
                scope.usings.insert(name);
                scope.used.insert(name.substr(name.rfind("::") + 2));
            } else if (kind == 'N') {
                scope.names.insert(name);
                if (stack.find_first_of("AN") == std::string::npos) scope.global.insert(name);
                if (!namespaces.empty() && stack.find('A') == std::string::npos) {
                    std::string path;
                    for (const std::string& n : namespaces) path += n + "::";
                    scope.qualified.insert(path + name);
                }
                if (stack.find('A') != std::string::npos || StartsWith(view, "static ") ||
                    StartsWith(view, "static\t"))
                    scope.local.insert(name);
            }
        }
        if (line.find_first_of("{}") == std::string::npos) continue;
        // The kind of the line's first brace: an anonymous namespace, a named one, or other.
        char kind = 'O';
        std::string named;
        std::string_view head = SkipBlanks(view);
        if (StartsWith(head, "namespace") && StartsWith(SkipBlanks(head.substr(9)), "{")) {
            kind = 'A';
        } else {
            TakeKeyword(head, "inline");
            if (TakeKeyword(head, "namespace")) {
                size_t i = 0;
                while (i < head.size() && (IsWord(head[i]) || head[i] == ':')) ++i;
                if (i > 0 && StartsWith(SkipBlanks(head.substr(i)), "{")) {
                    kind = 'N';
                    named = std::string(head.substr(0, i));
                }
            }
        }
        for (char c : line) {
            if (c == '{') {
                stack += kind;
                if (kind == 'N') namespaces.push_back(named);
                kind = 'O';
            } else if (c == '}') {
                if (stack.empty()) {
                    if (scope.unsafe.empty()) scope.unsafe = "has braces that do not balance";
                } else {
                    if (stack.back() == 'N') namespaces.pop_back();
                    stack.pop_back();
                }
            }
        }
    }
    if (!stack.empty() && scope.unsafe.empty()) scope.unsafe = "has braces that do not balance";
    return scope;
}

std::string ReadText(const fs::path& file, bool& ok) {
    std::ifstream in(file, std::ios::binary);
    ok = static_cast<bool>(in);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// The names every header under the given folders declares outside any namespace.
std::set<std::string> HeaderGlobals(const std::vector<fs::path>& roots) {
    std::set<std::string> names;
    for (const fs::path& root : roots) {
        if (!fs::exists(root)) continue;
        for (const auto& entry : fs::recursive_directory_iterator(root)) {
            if (!entry.is_regular_file() || entry.path().extension() != ".h") continue;
            bool ok = false;
            const FileScope scope = ScanText(ReadText(entry.path(), ok));
            names.insert(scope.global.begin(), scope.global.end());
        }
    }
    return names;
}

// One batch of a target: the files compiled together, in order.
struct Batch {
    std::string target;
    bool qtKeywordsOn = true;
    std::vector<std::string> files;
};

// What could go wrong in the batches, one line per finding, naming the files and the name.
std::vector<std::string> CheckBatches(const std::vector<Batch>& batches,
                                      const std::set<std::string>& headerGlobals,
                                      const std::string& root) {
    std::vector<std::string> findings;
    std::map<std::string, FileScope> scans;
    auto shown = [&](const std::string& file) {
        return file.rfind(root, 0) == 0 ? file.substr(root.size()) : file;
    };
    auto scanOf = [&](const std::string& file) -> const FileScope& {
        auto it = scans.find(file);
        if (it != scans.end()) return it->second;
        bool ok = false;
        const std::string text = ReadText(file, ok);
        FileScope scope = ScanText(text);
        if (!ok) scope.unsafe = "cannot be read";
        return scans.emplace(file, std::move(scope)).first->second;
    };
    for (const Batch& batch : batches) {
        for (size_t i = 0; i < batch.files.size(); ++i) {
            const std::string& file = batch.files[i];
            const FileScope& f = scanOf(file);
            const std::string where = batch.target + ": " + shown(file);
            if (!f.unsafe.empty()) findings.push_back(where + " " + f.unsafe);
            if (f.qt && batch.qtKeywordsOn)
                findings.push_back(where +
                                   " includes a Qt header in a target with Qt's keywords on");
            for (const std::string& name : f.local)
                if (headerGlobals.count(name))
                    findings.push_back(where + ": the file-local '" + name +
                                       "' is a name a program header declares");
            for (size_t j = 0; j < i; ++j) {
                const FileScope& g = scanOf(batch.files[j]);
                const std::string pair = where + " and " + shown(batch.files[j]);
                // A using-declaration of a name that the other file defines in that namespace
                // names the same thing.
                auto sameThing = [](const FileScope& definer, const FileScope& user,
                                    const std::string& name) {
                    for (const std::string& u : user.usings)
                        if (u.substr(u.rfind("::") + 2) == name && definer.qualified.count(u))
                            return true;
                    return false;
                };
                for (const std::string& name : f.names)
                    if (g.names.count(name) || (g.used.count(name) && !sameThing(f, g, name)))
                        findings.push_back(pair + " both declare '" + name + "'");
                for (const std::string& name : g.names)
                    if (f.used.count(name) && !sameThing(g, f, name))
                        findings.push_back(pair + " both declare '" + name + "'");
                for (const std::string& u : f.usings) {
                    const std::string last = u.substr(u.rfind("::") + 2);
                    if (g.used.count(last) && !g.usings.count(u))
                        findings.push_back(pair + " bring in two things named '" + last + "'");
                }
            }
        }
    }
    return findings;
}

std::string Joined(const std::vector<std::string>& lines) {
    std::string all;
    for (const std::string& line : lines) all += line + "\n";
    return all;
}

// The batches of every target as CMake cut them: "size <n>", "qt-keywords on|off", then
// "<batch> <file>" ("-" for a file compiled alone).
struct TargetList {
    std::string target;
    int size = 0;
    bool qtKeywordsOn = true;
    std::vector<std::pair<std::string, std::string>> files;  // batch (or "-"), file
};

std::vector<TargetList> ReadTargetLists() {
    std::vector<TargetList> lists;
    for (const auto& entry : fs::directory_iterator(DARVELLO_UNITY_LIST_DIR)) {
        if (entry.path().extension() != ".txt") continue;
        TargetList list;
        list.target = entry.path().stem().string();
        std::ifstream in(entry.path());
        for (std::string line; std::getline(in, line);) {
            const size_t space = line.find(' ');
            if (space == std::string::npos) continue;
            const std::string head = line.substr(0, space), rest = line.substr(space + 1);
            if (head == "size")
                list.size = std::atoi(rest.c_str());
            else if (head == "qt-keywords")
                list.qtKeywordsOn = rest == "on";
            else
                list.files.emplace_back(head, rest);
        }
        lists.push_back(std::move(list));
    }
    std::sort(lists.begin(), lists.end(),
              [](const TargetList& a, const TargetList& b) { return a.target < b.target; });
    return lists;
}

std::vector<Batch> BatchesOf(const TargetList& list) {
    std::map<int, Batch> byNumber;
    for (const auto& [batch, file] : list.files) {
        if (batch == "-") continue;
        Batch& b = byNumber[std::atoi(batch.c_str())];
        b.target = list.target + " batch " + batch;
        b.qtKeywordsOn = list.qtKeywordsOn;
        b.files.push_back(file);
    }
    std::vector<Batch> batches;
    for (auto& [number, batch] : byNumber) batches.push_back(std::move(batch));
    return batches;
}

TEST(UnityGuard, TheRealSourcesFitTheirBatches) {
    const std::vector<TargetList> lists = ReadTargetLists();
    ASSERT_FALSE(lists.empty()) << "no batch lists in " << DARVELLO_UNITY_LIST_DIR;
    if (lists.front().size < 2) GTEST_SKIP() << "this build compiles every file on its own";
    const fs::path source(DARVELLO_SOURCE_DIR);
    const std::set<std::string> headers =
        HeaderGlobals({source / "src", source / "tests", source / "bench"});
    std::vector<Batch> batches;
    std::set<std::string> targets;
    for (const TargetList& list : lists) {
        targets.insert(list.target);
        for (Batch& b : BatchesOf(list)) batches.push_back(std::move(b));
    }
    for (const char* target : {"darvello_core", "darvello_ui", "test_base", "bench_core"})
        EXPECT_TRUE(targets.count(target)) << target;
    EXPECT_GT(batches.size(), 100u);
    const std::vector<std::string> findings =
        CheckBatches(batches, headers, source.generic_string() + "/");
    EXPECT_TRUE(findings.empty()) << Joined(findings);
}

// Each batch is a run of files of one folder, in the order of their paths, of the batch size
// but for the last of its folder; a batch of one file is no batch.
TEST(UnityGuard, BatchesAreEachFoldersFilesCutInOrder) {
    for (const TargetList& list : ReadTargetLists()) {
        SCOPED_TRACE(list.target);
        if (list.size < 2) continue;
        std::vector<std::string> all;
        for (const auto& entry : list.files) all.push_back(entry.second);
        EXPECT_EQ(std::set<std::string>(all.begin(), all.end()).size(), all.size());
        const std::vector<Batch> batches = BatchesOf(list);
        std::string lastFolder, lastFile;
        for (size_t i = 0; i < batches.size(); ++i) {
            const Batch& b = batches[i];
            ASSERT_GE(b.files.size(), 2u) << b.target;
            EXPECT_LE(b.files.size(), static_cast<size_t>(list.size)) << b.target;
            const std::string folder = fs::path(b.files.front()).parent_path().string();
            for (const std::string& file : b.files)
                EXPECT_EQ(fs::path(file).parent_path().string(), folder) << b.target << " " << file;
            EXPECT_TRUE(std::is_sorted(b.files.begin(), b.files.end())) << b.target;
            // A batch short of the size is the last of its folder.
            if (i + 1 < batches.size() && b.files.size() < static_cast<size_t>(list.size)) {
                EXPECT_NE(fs::path(batches[i + 1].files.front()).parent_path().string(), folder)
                    << b.target;
            }
            if (folder == lastFolder) {
                EXPECT_LT(lastFile, b.files.front()) << b.target;
            }
            lastFolder = folder;
            lastFile = b.files.back();
        }
    }
}

class UnityGuardPlanted : public ::testing::Test {
  protected:
    void SetUp() override {
        folder =
            fs::temp_directory_path() /
            ("darvello-unity-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) +
             "-" + ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder);
        fs::create_directories(folder / "src");
        fs::create_directories(folder / "include");
    }
    void TearDown() override { fs::remove_all(folder); }

    void Write(const std::string& relative, const std::string& text) {
        std::ofstream(folder / relative) << text;
    }

    // The findings for one batch of the named planted sources.
    std::vector<std::string> Check(const std::vector<std::string>& files,
                                   bool qtKeywordsOn = true) {
        Batch batch{"planted", qtKeywordsOn, {}};
        for (const std::string& f : files) batch.files.push_back((folder / "src" / f).string());
        return CheckBatches({batch}, HeaderGlobals({folder / "include"}),
                            (folder / "src").string() + "/");
    }

    fs::path folder;
};

bool Names(const std::vector<std::string>& findings, const std::string& a, const std::string& b,
           const std::string& what) {
    for (const std::string& f : findings)
        if (f.find(a) != std::string::npos && f.find(b) != std::string::npos &&
            f.find(what) != std::string::npos)
            return true;
    return false;
}

TEST_F(UnityGuardPlanted, TwoFilesDeclaringOneNameAreNamedWithTheName) {
    Write("src/a.cpp",
          "#include <cstdint>\nnamespace {\n\nint Helper(int x) {\n    return x;\n}\n\n"
          "}  // namespace\n\nint UseA() { return Helper(1); }\n");
    // The same helper name with another parameter type would quietly become an overload.
    Write("src/b.cpp",
          "namespace {\n\nlong Helper(long x) {\n    return x + 1;\n}\n\n}  // namespace\n\n"
          "long UseB() { return Helper(2); }\n");
    Write("src/c.cpp",
          "static int Twice(int x) { return 2 * x; }\nint UseC() { return Twice(3); }\n");
    Write("src/d.cpp", "namespace {\nconstexpr int Twice = 2;\n}\nint UseD() { return Twice; }\n");
    // A struct's member is not a file-scope name; texts in literals and comments are not code.
    Write("src/e.cpp",
          "namespace {\nusing Row = int;\nstruct Helper2 {\n    int Helper;\n};\n}\n"
          "int UseE() { return Helper2{}.Helper; }\n");
    Write("src/f.cpp",
          "namespace {\nconst char* kText = \"namespace { int UseA() {\";  // }\n}\n"
          "/* int UseB() { */\nint UseF() { return kText[0]; }\n");
    // A scoped enumeration declares its own name, not the word "class".
    Write("src/g.cpp", "namespace {\nenum class Mode { A };\n}\nint UseG() { return 1; }\n");
    Write("src/h.cpp", "namespace {\nenum class Pass { B };\n}\nint UseH() { return 2; }\n");
    Write("src/i.cpp", "namespace {\nenum struct Mode { C };\n}\nint UseI() { return 3; }\n");
    Write("src/j.cpp", "namespace {\ntemplate <class T>\nT Row(T t) { return t; }\n}\n");
    const std::vector<std::string> findings = Check(
        {"a.cpp", "b.cpp", "c.cpp", "d.cpp", "e.cpp", "f.cpp", "g.cpp", "h.cpp", "i.cpp", "j.cpp"});
    SCOPED_TRACE(Joined(findings));
    EXPECT_TRUE(Names(findings, "b.cpp", "a.cpp", "'Helper'"));
    EXPECT_TRUE(Names(findings, "d.cpp", "c.cpp", "'Twice'"));
    EXPECT_TRUE(Names(findings, "i.cpp", "g.cpp", "'Mode'"));
    EXPECT_TRUE(Names(findings, "j.cpp", "e.cpp", "'Row'"));  // an alias and a template
    EXPECT_EQ(findings.size(), 4u);
}

TEST_F(UnityGuardPlanted, FilesThatWouldReachTheirNeighboursAreNamed) {
    Write("include/shared.h",
          "#pragma once\nint Shared(int x);\nnamespace inner {\nint Hidden();\n}\n");
    Write("src/plain.cpp", "int Plain() { return 1; }\n");
    Write("src/macro.cpp", "#define LIMIT 3\nint Macro() { return LIMIT; }\n");
    Write("src/undef.cpp", "#undef LIMIT\nint Undef() { return 2; }\n");
    Write("src/directive.cpp",
          "#include <string>\nusing namespace std;\nint Directive() { return 4; }\n");
    // A file-local name that a program header declares: a neighbour including that header
    // would see both.
    Write(
        "src/shadow.cpp",
        "namespace {\nlong Shared(long x) { return x; }\n}\nlong Shadow() { return Shared(5); }\n");
    Write("src/shadowstatic.cpp", "static int Shared(int x) { return x; }\n");
    // A name inside a header's namespace is no clash.
    Write("src/hidden.cpp",
          "namespace {\nint Hidden() { return 6; }\n}\nint UseHidden() { return Hidden(); }\n");
    Write("src/unbalanced.cpp",
          "namespace {\nint Open() {\n    return 7;\n}\nint Unbalanced() { return 8; }\n");
    Write("src/closing.cpp", "int Closing() { return 8; }\n}\n");
    Write("src/raw.cpp", "const char* Raw() { return R\"(}}})\"; }\n");
    Write("src/qt.cpp", "#include <QString>\nint Qt() { return 9; }\n");
    const std::vector<std::string> files = {"plain.cpp",     "macro.cpp",      "undef.cpp",
                                            "directive.cpp", "shadow.cpp",     "shadowstatic.cpp",
                                            "hidden.cpp",    "unbalanced.cpp", "closing.cpp",
                                            "raw.cpp",       "qt.cpp"};
    const std::vector<std::string> findings = Check(files);
    SCOPED_TRACE(Joined(findings));
    const std::map<std::string, std::string> expected = {
        {"macro.cpp", "macro"},
        {"undef.cpp", "macro"},
        {"directive.cpp", "using-directive"},
        {"shadow.cpp", "'Shared' is a name a program header declares"},
        {"shadowstatic.cpp", "'Shared' is a name a program header declares"},
        {"unbalanced.cpp", "braces"},
        {"closing.cpp", "braces"},
        {"raw.cpp", "raw string"},
        {"qt.cpp", "Qt header"},
    };
    for (const auto& [file, what] : expected)
        EXPECT_TRUE(Names(findings, "planted: " + file, file, what)) << file << ": " << what;
    for (const std::string& f : findings) {
        EXPECT_EQ(f.find("plain.cpp"), std::string::npos) << f;
        EXPECT_EQ(f.find("hidden.cpp"), std::string::npos) << f;
    }
    // shadow.cpp and shadowstatic.cpp declare 'Shared' both.
    EXPECT_EQ(findings.size(), expected.size() + 1);
}

// A target built with Qt's keyword macros off may batch its Qt files; the other rules still
// hold for them.
TEST_F(UnityGuardPlanted, QtFilesMayShareABatchOnlyWhenQtKeywordsAreOff) {
    Write("src/qt1.cpp", "#include <QString>\nint Qt1() { return 1; }\n");
    Write("src/qt2.cpp", "#include  <QWidget>\nint Qt2() { return 2; }\n");
    Write("src/qtmacro.cpp",
          "#include <QString>\n#define EDGE 3\nint QtMacro() { return EDGE; }\n");
    const std::vector<std::string> files = {"qt1.cpp", "qt2.cpp", "qtmacro.cpp"};
    const std::vector<std::string> on = Check(files, true);
    for (const std::string& file : files) EXPECT_TRUE(Names(on, file, file, "Qt header")) << file;
    const std::vector<std::string> off = Check(files, false);
    SCOPED_TRACE(Joined(off));
    ASSERT_EQ(off.size(), 1u);
    EXPECT_TRUE(Names(off, "qtmacro.cpp", "qtmacro.cpp", "macro"));
}

TEST_F(UnityGuardPlanted, UsingDeclarationsOfOneThingMayMeetButNotAHelperOfThatName) {
    Write("src/u1.cpp", "namespace {\nusing tools::Add;\n}\nint U1() { return Add(1); }\n");
    Write("src/u2.cpp", "namespace {\nusing ::tools::Add;\n}\nint U2() { return Add(2); }\n");
    Write("src/u3.cpp", "namespace {\nusing other::Add;\n}\nint U3() { return Add(3); }\n");
    Write("src/u4.cpp",
          "namespace {\nint Add(int x) { return x; }\n}\nint U4() { return Add(4); }\n");
    // The definition of the thing the using-declarations bring in.
    Write("src/u5.cpp", "namespace tools {\nint Add(int x) { return x; }\n}  // namespace tools\n");
    struct Case {
        std::string a, b;
        bool meet;
    };
    for (const Case& c : std::vector<Case>{{"u1.cpp", "u2.cpp", true},
                                           {"u1.cpp", "u3.cpp", false},
                                           {"u1.cpp", "u4.cpp", false},
                                           {"u3.cpp", "u4.cpp", false},
                                           {"u4.cpp", "u2.cpp", false},
                                           {"u5.cpp", "u1.cpp", true},
                                           {"u5.cpp", "u3.cpp", false}}) {
        const std::vector<std::string> findings = Check({c.a, c.b});
        EXPECT_EQ(findings.empty(), c.meet) << c.a << " " << c.b << "\n" << Joined(findings);
        if (!c.meet) {
            EXPECT_TRUE(Names(findings, c.a, c.b, "'Add'")) << Joined(findings);
        }
    }
}

// Member definitions, a class's contents, the body of a function and names in a named
// namespace of a source file are read as what they are.
TEST_F(UnityGuardPlanted, OnlyFileScopeDeclarationsCount) {
    Write("src/m1.cpp",
          "struct Box {\n    int Size();\n};\nint Box::Size() {\nint Inner = 1;\n    return Inner; "
          "}\nnamespace area {\nint Count = 0;\n}\n");
    Write("src/m2.cpp",
          "namespace {\nstruct Box2 {\nint Size;\n};\n}\nint Make() {\nint Inner = 2;\n    return "
          "Inner;\n}\n");
    Write("src/m3.cpp", "namespace area {\nint Count = 1;\n}\n");
    {
        const std::vector<std::string> findings = Check({"m1.cpp", "m2.cpp"});
        EXPECT_TRUE(findings.empty()) << Joined(findings);
    }
    // A name in a source file's named namespace is a file-scope name too: two of them would be
    // one variable defined twice.
    const std::vector<std::string> findings = Check({"m1.cpp", "m3.cpp"});
    EXPECT_TRUE(Names(findings, "m3.cpp", "m1.cpp", "'Count'")) << Joined(findings);
}

}  // namespace
