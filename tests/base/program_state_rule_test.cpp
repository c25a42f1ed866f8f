// The program's running values live in the state struct of their area. This test reads the
// symbol table of the built core library and fails on a writable program-wide variable that
// stands outside an area's state instance: a namespace-scope or file-local variable, a class
// static, or a function-local static that is neither a constant nor a cache named below. The
// same check runs on a planted object holding one variable of each kind, so the test is shown
// to tell them apart.
#include <gtest/gtest.h>

#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// One data symbol of an object file: its object, its demangled name and its section.
struct DataSymbol {
    std::string object;
    std::string name;
    std::string section;
};

// A variable the rule reports, with the source folder of the object that defines it.
struct StateFinding {
    std::string folder;
    std::string name;
    bool operator<(const StateFinding& o) const {
        return folder != o.folder ? folder < o.folder : name < o.name;
    }
    bool operator==(const StateFinding&) const = default;
    friend void PrintTo(const StateFinding& f, std::ostream* out) {
        *out << f.folder << " " << f.name;
    }
};

std::string Trim(const std::string& s) {
    const size_t b = s.find_first_not_of(' ');
    if (b == std::string::npos) return "";
    const size_t e = s.find_last_not_of(' ');
    return s.substr(b, e - b + 1);
}

// The writable data of an object or archive: symbols in .data and .bss, but not the
// relocated read-only data (.data.rel.ro: references, vtables, constant pointers).
std::vector<DataSymbol> WritableSymbols(const std::string& file) {
    std::vector<DataSymbol> out;
    const std::string command = "nm -C --defined-only --format=sysv '" + file + "' 2>/dev/null";
    FILE* pipe = popen(command.c_str(), "r");
    if (!pipe) return out;
    std::string object = fs::path(file).filename().string();
    char buffer[8192];
    std::string line;
    while (fgets(buffer, sizeof buffer, pipe)) {
        line = buffer;
        if (!line.empty() && line.back() == '\n') line.pop_back();
        static const std::regex member("^Symbols from .*\\[(.*)\\]:$");
        std::smatch m;
        if (std::regex_match(line, m, member)) {
            object = m[1];
            continue;
        }
        // Name|Value|Class|Type|Size|Line|Section; the name may itself hold '|' (operator|).
        std::vector<std::string> fields;
        std::stringstream in(line);
        for (std::string f; std::getline(in, f, '|');) fields.push_back(f);
        if (fields.size() < 7) continue;
        const std::string section = Trim(fields.back());
        std::string name;
        for (size_t i = 0; i + 6 < fields.size(); ++i) name += (i ? "|" : "") + fields[i];
        name = Trim(name);
        const bool data = section.rfind(".data", 0) == 0 || section.rfind(".bss", 0) == 0;
        if (!data || section.rfind(".data.rel.ro", 0) == 0) continue;
        // The compiler's own: guards of local statics, personality and typeinfo references,
        // the standard streams' initialiser, and in a build with the address sanitizer its
        // one-definition-rule marker beside each global ("__odr_asan.<name>") and its own data.
        if (name.rfind("guard variable for ", 0) == 0 ||
            section.find("DW.ref.") != std::string::npos || name == "std::__ioinit" ||
            name.rfind("__odr_asan", 0) == 0 || name.rfind("__asan_", 0) == 0 ||
            name.rfind("___asan_", 0) == 0)
            continue;
        out.push_back({object, name, section});
    }
    pclose(pipe);
    return out;
}

// A demangled name without parameter lists, ABI tags and anonymous namespaces:
// "(anonymous namespace)::Cache(int) const::memo[abi:cxx11]" reads "Cache::memo".
std::string Normalised(std::string name) {
    for (const std::string tag : {"[abi:cxx11]", "(anonymous namespace)::"}) {
        for (size_t at; (at = name.find(tag)) != std::string::npos;) name.erase(at, tag.size());
    }
    std::string out;
    int depth = 0;
    for (char c : name) {
        if (c == '(') ++depth;
        if (depth == 0) out += c;
        if (c == ')' && depth > 0) --depth;
    }
    for (const std::string tail : {" const::", " const"}) {
        for (size_t at; (at = out.find(tail)) != std::string::npos;)
            out.replace(at, tail.size(), tail == " const::" ? "::" : "");
    }
    return out;
}

// The last part of a normalised name: the variable's own name. The array behind a constant's
// initialiser list is the constant's: demangled it reads "reference temporary #1 for name",
// and when nm leaves it mangled (_ZGR<name><number>_) its own name is the last length-prefixed
// part that something still follows (the closing number of the second and later arrays, "1_",
// is no name).
std::string OwnName(const std::string& normalised) {
    static const std::string temporary = "reference temporary #";
    if (normalised.rfind(temporary, 0) == 0) {
        const size_t of = normalised.find(" for ");
        if (of != std::string::npos) return OwnName(normalised.substr(of + 5));
    }
    if (normalised.rfind("_ZGR", 0) == 0) {
        std::string last;
        for (size_t i = 4; i < normalised.size();) {
            if (!std::isdigit(static_cast<unsigned char>(normalised[i]))) {
                ++i;
                continue;
            }
            size_t end = i;
            while (end < normalised.size() &&
                   std::isdigit(static_cast<unsigned char>(normalised[end])))
                ++end;
            const size_t length = std::stoul(normalised.substr(i, end - i));
            const bool name = length > 0 && end + length < normalised.size();
            if (name) last = normalised.substr(end, length);
            i = end + (name ? length : 0);
        }
        return last;
    }
    const size_t at = normalised.rfind("::");
    return at == std::string::npos ? normalised : normalised.substr(at + 2);
}

std::string ReadWholeFile(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
}

// Names the sources declare constant, at namespace scope (a declaration that starts in the first
// column, as the program's layout keeps them) or as a static: a constant built when the program
// starts lands in .bss beside the variables, and this tells it apart.
std::set<std::string> ConstantNames(const std::vector<fs::path>& sources) {
    static const std::regex declaration(
        "(?:^|\\n)(?:(?:inline|extern)\\s+)*(?:[ \\t]*static\\s+)?(?:const|constexpr)\\b"
        "[^;={}()]*?\\b([A-Za-z_]\\w*)\\s*(?:\\[[^\\]]*\\]\\s*)*(?:=|\\{|;)");
    static const std::regex localStatic(
        "\\n[ \\t]+static\\s+(?:const|constexpr)\\b"
        "[^;={}()]*?\\b([A-Za-z_]\\w*)\\s*(?:\\[[^\\]]*\\]\\s*)*(?:=|\\{|;|\\()");
    // A constant pointer: "T* const name".
    static const std::regex constPointer(
        "(?:^|\\n)(?:[ \\t]*static\\s+)?[A-Za-z_][^;={}()\\n]*\\*\\s*const\\s+"
        "([A-Za-z_]\\w*)\\s*(?:\\[[^\\]]*\\]\\s*)*(?:=|\\{|;)");
    std::set<std::string> names;
    for (const fs::path& file : sources) {
        const std::string text = ReadWholeFile(file);
        for (const std::regex* re : {&declaration, &localStatic}) {
            for (std::sregex_iterator it(text.begin(), text.end(), *re), end; it != end; ++it) {
                // "const T* name" is a variable pointer to constants, not a constant.
                const std::string whole = (*it)[0];
                const size_t at = whole.rfind((*it)[1].str());
                const size_t before = whole.find_last_not_of(" \t\n", at == 0 ? 0 : at - 1);
                if (before != std::string::npos && whole[before] == '*') continue;
                names.insert((*it)[1]);
            }
        }
        for (std::sregex_iterator it(text.begin(), text.end(), constPointer), end; it != end; ++it)
            names.insert((*it)[1]);
    }
    return names;
}

std::vector<fs::path> SourcesUnder(const fs::path& root, const std::vector<std::string>& skip) {
    std::vector<fs::path> files;
    for (const auto& entry : fs::recursive_directory_iterator(root)) {
        const std::string path = entry.path().generic_string();
        const std::string ext = entry.path().extension().string();
        if (!entry.is_regular_file() || (ext != ".cpp" && ext != ".h")) continue;
        bool skipped = false;
        for (const std::string& s : skip) skipped = skipped || path.find(s) != std::string::npos;
        if (!skipped) files.push_back(entry.path());
    }
    return files;
}

// The source folder of a core object: the folder of the files its batch includes, or of the
// source file of the same name when it compiled alone.
std::string FolderOfObject(const std::string& object, const std::vector<fs::path>& sources) {
    const fs::path source = object.substr(0, object.size() - 2);  // without ".o"
    const fs::path unity = fs::path(DARVELLO_CORE_UNITY_DIR) / source;
    const std::string root = fs::path(DARVELLO_SOURCE_DIR).generic_string() + "/";
    auto relative = [&](const fs::path& p) {
        std::string s = p.parent_path().generic_string();
        return s.rfind(root, 0) == 0 ? s.substr(root.size()) : s;
    };
    if (fs::exists(unity)) {
        static const std::regex include("#include \"([^\"]+)\"");
        const std::string text = ReadWholeFile(unity);
        std::smatch m;
        if (std::regex_search(text, m, include)) return relative(fs::path(m[1].str()));
    }
    for (const fs::path& s : sources)
        if (s.filename() == source.filename()) return relative(s);
    return "?";
}

// The rule: every writable symbol is an area's state instance (namespace area_state), a
// constant, or a named cache; anything else is a finding.
std::vector<StateFinding> Check(const std::vector<DataSymbol>& symbols,
                                const std::set<std::string>& constants,
                                const std::set<std::string>& caches,
                                const std::function<std::string(const std::string&)>& folderOf) {
    std::set<StateFinding> found;
    for (const DataSymbol& s : symbols) {
        const std::string name = Normalised(s.name);
        if (name.rfind("area_state::", 0) == 0) continue;
        if (caches.count(name)) continue;
        if (constants.count(OwnName(name))) continue;
        found.insert({folderOf(s.object), name});
    }
    return {found.begin(), found.end()};
}

std::vector<std::string> InputFiles() {
    std::vector<std::string> files;
    std::ifstream in(DARVELLO_STATE_RULE_INPUTS);
    for (std::string line; std::getline(in, line);)
        if (!line.empty()) files.push_back(line);
    return files;
}

// Function-local statics of the core that remember what they computed or opened once and never
// change a result: each is named here with why it may stay outside an area's state.
const std::map<std::string, std::string>& Caches() {
    static const std::map<std::string, std::string> caches = {
        // Pictures and clocks.
        {"Cache::cache",
         "render/imageitems.cpp: decoded pictures of image items by file, kind of surface and "
         "time of change; a changed file is read again, so a drawing is the same with or "
         "without it"},
        {"KeptArcTurns::kept",
         "render/arcs.cpp: the cosines and sines of the last few sets of chord angles that arcs "
         "were drawn with, found by their start, end and step; the same angles give the same "
         "numbers, so a drawing is the same with or without them"},
        {"SteadyClock::clock",
         "cues/playback.cpp: the system's steady clock, which holds no values of its own"},
        // The platform's built-in service objects, behind the ones the windows install: they
        // keep no value of their own.
        {"Headless::headless",
         "the headless prompts: no values (the busy pointer is the "
         "prompts layer's state)"},
        {"NoPrinter::device",
         "the device without a printer: no values (its orientation is "
         "the print device's state)"},
        {"NoOpener::opener", "the opener that opens nothing: no values"},
        {"DefaultClient::client",
         "the libcurl client: no values, each request makes its own "
         "connection"},
        // Devices: owning objects, which a values-only state cannot hold.
        {"ProgramBackEnd::backEnd",
         "the connections to the OLA daemon, made when first used: it takes its port from the "
         "OLA back end's state at every use, and the universes it holds are closed by "
         "CloseUniverse and ReleaseDLL"},
        {"SharedDataFile::store",
         "the one open data file (the file, its table and a read buffer kept for the next read): "
         "ResetKeyedStore closes it unsaved, so no open file or record outlives a reset"},
        // Files read once.
        {"CachedFiles::files",
         "the settings files read so far: each read checks the file on disk and reads it again "
         "when it changed; the changes a batch holds back are named in the batches' state, "
         "whose reset drops them here too"},
        {"ProfileMutex::mutex", "guards that cache and the batches' state"},
        {"DmxBackEndMutex::mutex",
         "platform/dmx/dmxlibrary.cpp: held around every call into a DMX back end, so that a "
         "fade's output thread and the program's own writes take turns; it holds no values"},
        {"scene3d::Cache::cache",
         "the model files read so far, once per path (one that failed again when its file "
         "changes), with whether its failure was told; ClearModelCache forgets them"},
        // Made once and never changed: the fonts without a toolkit and this run's folder of
        // copies.
        {"BuiltInFonts::builtIn",
         "model/fonts_check.cpp: the recording surface's fonts, read once when first asked for; "
         "they never change"},
        {"RunFolder::Get::folder",
         "storage/designcommands.cpp: this run's folder of copies, made and locked once; the "
         "same folder all the run"},
        // Random sources used only for names.
        {"AtomicFileWriter::Begin::rng",
         "base/atomicfile.cpp: names temporary files only; O_EXCL keeps two names apart "
         "whatever it gives"},
        // Timing that only moves work between threads.
        {"keyedstore::detail::Learned::learned",
         "platform/keyedstore/keyedformat.cpp: where the next large file read is split between "
         "the threads that parse it, learnt from the parse times of the reads before; a file "
         "gives the same table wherever it is split"},
        // Counters whose values only need to differ.
        {"scene3d::Scene::NextStamp::next",
         "the stamps of the 3D scenes' nodes and revisions: each value only needs to be new"},
    };
    return caches;
}

TEST(ProgramStateRule, PlantedVariablesAreToldApart) {
    const std::vector<std::string> inputs = InputFiles();
    ASSERT_GE(inputs.size(), 2u) << DARVELLO_STATE_RULE_INPUTS;
    std::vector<DataSymbol> symbols;
    for (size_t i = 1; i < inputs.size(); ++i) {
        const std::vector<DataSymbol> s = WritableSymbols(inputs[i]);
        symbols.insert(symbols.end(), s.begin(), s.end());
    }
    ASSERT_FALSE(symbols.empty()) << "nm read nothing from " << inputs[1];
    const std::set<std::string> constants =
        ConstantNames({fs::path(DARVELLO_TEST_DATA_DIR) / "staterule" / "planted.cpp"});
    const auto folder = [](const std::string&) { return std::string("planted"); };

    const std::vector<StateFinding> withCache =
        Check(symbols, constants, {"PlantedSquare::memo"}, folder);
    const std::vector<StateFinding> expected = {{"planted", "PlantedCalls::calls"},
                                                {"planted", "PlantedClass::instances"},
                                                {"planted", "plantedCounter"},
                                                {"planted", "plantedName"},
                                                {"planted", "plantedPointer"}};
    EXPECT_EQ(withCache, expected);

    // Without its line in the cache list the cache is reported too.
    const std::vector<StateFinding> withoutCache = Check(symbols, constants, {}, folder);
    EXPECT_EQ(withoutCache.size(), expected.size() + 1);
    EXPECT_TRUE(std::count(withoutCache.begin(), withoutCache.end(),
                           StateFinding{"planted", "PlantedSquare::memo"}));
    // Without the sources' word on what is constant, the constant table and the local constant
    // are reported as variables.
    const std::vector<StateFinding> noConstants =
        Check(symbols, {}, {"PlantedSquare::memo"}, folder);
    EXPECT_TRUE(std::count(noConstants.begin(), noConstants.end(),
                           StateFinding{"planted", "kPlantedWords"}));
    EXPECT_TRUE(std::count(noConstants.begin(), noConstants.end(),
                           StateFinding{"planted", "PlantedConstant::text"}));
    // The arrays behind the lists of the constant rows, the second and later ones too, are the
    // table's: reported without the constants, and only then.
    std::map<std::string, int> rowArrays;
    for (const StateFinding& f : noConstants) {
        const bool mangled = f.name.rfind("_ZGR", 0) == 0;
        if (!mangled && f.name.rfind("reference temporary", 0) != 0) continue;
        const std::string own = OwnName(f.name);
        EXPECT_TRUE(own == "kPlantedRows" || own == "kPlantedSharedRows") << f.name;
        ++rowArrays[std::string(mangled ? "mangled " : "demangled ") + own];
    }
    EXPECT_GE(rowArrays["mangled kPlantedRows"], 2);
    EXPECT_GE(rowArrays["demangled kPlantedSharedRows"], 1);
}

TEST(ProgramStateRule, NoProgramWideVariableOfTheCoreStandsOutsideAnAreasState) {
    const std::vector<std::string> inputs = InputFiles();
    ASSERT_FALSE(inputs.empty());
    const std::vector<DataSymbol> symbols = WritableSymbols(inputs[0]);
    ASSERT_FALSE(symbols.empty()) << "nm read nothing from " << inputs[0];
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    const std::vector<fs::path> sources = SourcesUnder(src, {"/src/ui/", "/src/app/"});
    std::set<std::string> caches;
    for (const auto& [name, why] : Caches()) caches.insert(name);
    std::map<std::string, std::string> folders;
    const auto folderOf = [&](const std::string& object) {
        auto it = folders.find(object);
        if (it == folders.end())
            it = folders.emplace(object, FolderOfObject(object, sources)).first;
        return it->second;
    };
    const std::vector<StateFinding> findings =
        Check(symbols, ConstantNames(sources), caches, folderOf);

    std::map<std::string, int> perFolder;
    std::string unexpected;
    for (const StateFinding& f : findings) {
        ++perFolder[f.folder];
        unexpected += "\n  " + f.folder + " " + f.name;
    }
    std::string counts;
    int outside = 0;
    for (const auto& [folder, n] : perFolder) {
        counts += "\n  " + folder + ": " + std::to_string(n);
        outside += n;
    }
    std::printf("Program-wide variables outside an area's state: %d%s\n", outside, counts.c_str());
    EXPECT_TRUE(unexpected.empty())
        << "program-wide variables outside an area's state (move them into the area's state "
           "struct, or name a cache that never changes a result in Caches()):"
        << unexpected;
    // Every named cache is still there.
    std::set<std::string> present;
    for (const DataSymbol& s : symbols) present.insert(Normalised(s.name));
    for (const auto& [name, why] : Caches()) EXPECT_TRUE(present.count(name)) << name;
}

}  // namespace
