// The source folders form layers, lowest first:
//   base < platform < model < {libraries, render, cad, cues, attributes,
//   reports, settings} < storage < {online, print, interchange} < shell < windows < app
// A file may include headers of its own layer and of the layers below; an
// include that points upward fails. The window folders (src/<area>/windows/)
// form the windows layer whatever area they belong to.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

#include "base/include_lines.h"

namespace fs = std::filesystem;

namespace {

const std::map<std::string, int>& LayerRanks() {
    static const std::map<std::string, int> ranks = {
        {"base", 0},    {"platform", 1}, {"model", 2},      {"libraries", 3},   {"render", 3},
        {"cad", 3},     {"cues", 3},     {"attributes", 3}, {"reports", 3},     {"settings", 3},
        {"storage", 4}, {"online", 5},   {"print", 5},      {"interchange", 5}, {"shell", 6},
        {"windows", 7}, {"app", 8},
    };
    return ranks;
}

// The layer of a path relative to src/ ("model/plot_tables.h"), or "" when
// its first folder is not a layer.
std::string LayerOf(const std::string& relative) {
    const size_t slash = relative.find('/');
    if (slash == std::string::npos) return "";
    if (relative.find("/windows/") != std::string::npos) return "windows";
    const std::string folder = relative.substr(0, slash);
    return LayerRanks().count(folder) ? folder : "";
}

struct Finding {
    std::string include;
    std::string message;
};

// The upward or unplaced includes of a file that stands at `relative` below src/.
std::vector<Finding> LayerFaultsIn(const fs::path& file, const std::string& relative) {
    std::vector<Finding> faults;
    const std::string own = LayerOf(relative);
    if (own.empty()) {
        faults.push_back({relative, "lies in a folder that has no place in the layer order"});
        return faults;
    }
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto header = IncludedHeaderOf(line);
        if (!header || !header->quoted) continue;
        const std::string& target = header->name;
        if (target.find('/') == std::string::npos) continue;  // a generated or local header
        const std::string layer = LayerOf(target);
        if (layer.empty()) {
            faults.push_back({target, "names a folder that has no place in the layer order"});
        } else if (LayerRanks().at(layer) > LayerRanks().at(own)) {
            faults.push_back({target, "points upward from " + own + " to " + layer});
        }
    }
    return faults;
}

TEST(LayerOrder, NoSourceIncludesAHigherLayer) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        ++scanned;
        const std::string relative = fs::relative(entry.path(), src).generic_string();
        for (const Finding& f : LayerFaultsIn(entry.path(), relative))
            ADD_FAILURE() << relative << " includes \"" << f.include << "\", which " << f.message;
    }
    EXPECT_GT(scanned, 100);
}

TEST(LayerOrder, DetectorFindsUpwardAndUnplacedIncludes) {
    const fs::path probe = fs::temp_directory_path() / "darvello_layer_probe.cpp";
    {
        std::ofstream out(probe);
        out << "#include <vector>\n"
               "#include \"base/vbarray.h\"\n"          // lower: allowed
               "#include \"model/plot_tables.h\"\n"     // own layer: allowed
               "#include \"render/zoomlevels.h\"\n"     // upward to a sibling group
               "  # include \"shell/startup.h\"\n"       // upward, spaced
               "#include \"model/windows/gelgrid.h\"\n"  // upward to the windows
               "#include \"gadgets/thing.h\"\n"          // a folder with no layer
               "#include \"moc_local.cpp\"\n";           // no folder: not judged
    }
    const std::vector<Finding> faults = LayerFaultsIn(probe, "model/probe.cpp");
    fs::remove(probe);
    ASSERT_EQ(faults.size(), 4u);
    EXPECT_EQ(faults[0].include, "render/zoomlevels.h");
    EXPECT_EQ(faults[0].message, "points upward from model to render");
    EXPECT_EQ(faults[1].include, "shell/startup.h");
    EXPECT_EQ(faults[2].message, "points upward from model to windows");
    EXPECT_EQ(faults[3].include, "gadgets/thing.h");

    // The same layer group may include itself both ways; the windows of an
    // area see everything but the entry point.
    const fs::path ok = fs::temp_directory_path() / "darvello_layer_probe_ok.cpp";
    {
        std::ofstream out(ok);
        out << "#include \"cad/viewmodes.h\"\n#include \"shell/startup.h\"\n"
               "#include \"cues/windows/frmCueEditor.h\"\n";
    }
    EXPECT_TRUE(LayerFaultsIn(ok, "shell/windows/frmMain.cpp").empty());
    EXPECT_EQ(LayerFaultsIn(ok, "render/probe.cpp").size(), 2u);
    EXPECT_EQ(LayerFaultsIn(ok, "app/main.cpp").size(), 0u);
    EXPECT_EQ(LayerFaultsIn(ok, "gadgets/probe.cpp").size(), 1u);
    fs::remove(ok);
}

}  // namespace
