// The source folders form layers, lowest first:
//   base < platform < model < render < {libraries, cues} < {cad, calculators, dataedit} <
//   attributes < {reports, settings} < storage < {online, print, interchange} < shell < ui < app
// A file may include headers of its own folder and of the layers below. An include that points
// upward, or sideways to another folder of the same layer, fails, and so does any circle of
// includes between folders. src/ui/ holds every window and the Qt implementations.
// Inside src/cad/ the subfolders form layers of their own, lowest first:
//   engine < picking < placing < previews < transforms < tools < menus
// the one exception being the running tool's state (cad/tools/toolstate.h), which every cad
// folder reads and which includes nothing of cad. Drawing code (render/) includes nothing of cad:
// the running tool's previews are cad/previews' own.
// Inside src/ui/ the windows' folders form layers too, lowest first:
//   qt < common < shell < {calculators, online, print, render, storage, view3d} <
//   {cues, libraries, reports, settings} < {attributes, dataedit, interchange} < cad
// The frame (ui/shell) holds the window registry: a window opens a window of another area by
// name through it, or through the hooks the higher window registers (the drawing window's in
// ui/common/drawingwindowhooks.h), never by including it.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "base/include_lines.h"
#include "base/source_files.h"

namespace fs = std::filesystem;

namespace {

const std::map<std::string, int>& LayerRanks() {
    static const std::map<std::string, int> ranks = {
        {"base", 0},        {"platform", 1}, {"model", 2},      {"render", 3},
        {"libraries", 4},   {"cues", 4},     {"view3d", 4},     {"cad", 5},
        {"calculators", 5}, {"dataedit", 5}, {"attributes", 6}, {"reports", 7},
        {"settings", 7},    {"storage", 8},  {"online", 9},     {"print", 9},
        {"interchange", 9}, {"shell", 10},   {"ui", 11},        {"app", 12},
    };
    return ranks;
}

// The subfolders of a layer that are layers of their own, lowest first, by layer.
const std::map<std::string, std::map<std::string, int>>& SubfolderRanks() {
    static const std::map<std::string, std::map<std::string, int>> ranks = {
        {"cad",
         {{"engine", 0},
          {"picking", 1},
          {"placing", 2},
          {"previews", 3},
          {"transforms", 4},
          {"tools", 5},
          {"menus", 6}}},
        {"ui",
         {{"qt", 0},
          {"common", 1},
          {"shell", 2},
          {"calculators", 3},
          {"online", 3},
          {"print", 3},
          {"render", 3},
          {"storage", 3},
          {"view3d", 3},
          {"cues", 4},
          {"libraries", 4},
          {"reports", 4},
          {"settings", 4},
          {"attributes", 5},
          {"dataedit", 5},
          {"interchange", 5},
          {"cad", 6}}},
    };
    return ranks;
}

// Headers of a ranked layer that every subfolder of that layer may include.
const std::set<std::string>& SharedWithinLayer() {
    static const std::set<std::string> shared = {"cad/tools/toolstate.h"};
    return shared;
}

// The second folder of a path relative to src/ ("cad/tools/clicktools.h" gives "tools"), or ""
// when it has none.
std::string SubfolderOf(const std::string& relative) {
    const size_t first = relative.find('/');
    if (first == std::string::npos) return "";
    const size_t second = relative.find('/', first + 1);
    return second == std::string::npos ? "" : relative.substr(first + 1, second - first - 1);
}

// The folder of a path relative to src/ ("model/plot_tables.h"): its first folder, or "" when
// it has none.
std::string FolderOf(const std::string& relative) {
    const size_t slash = relative.find('/');
    return slash == std::string::npos ? "" : relative.substr(0, slash);
}

// The layer of a path relative to src/, or "" when its first folder is not a layer.
std::string LayerOf(const std::string& relative) {
    const std::string folder = FolderOf(relative);
    return LayerRanks().count(folder) ? folder : "";
}

// The quoted includes of a file that name a folder ("cad/tools/drawtools.h").
std::vector<std::string> FolderIncludesIn(const fs::path& file) {
    std::vector<std::string> names;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto header = IncludedHeaderOf(line);
        if (!header || !header->quoted) continue;
        if (header->name.find('/') == std::string::npos) continue;  // generated or local
        names.push_back(header->name);
    }
    return names;
}

struct LayerFault {
    std::string include;
    std::string message;
};

// The upward, sideways or unplaced includes of a file that stands at `relative` below src/.
std::vector<LayerFault> LayerFaultsIn(const fs::path& file, const std::string& relative) {
    std::vector<LayerFault> faults;
    const std::string own = LayerOf(relative);
    if (own.empty()) {
        faults.push_back({relative, "lies in a folder that has no place in the layer order"});
        return faults;
    }
    const auto sub = SubfolderRanks().find(own);
    const std::string ownSub = SubfolderOf(relative);
    if (sub != SubfolderRanks().end() && sub->second.count(ownSub) == 0) {
        faults.push_back(
            {relative, "lies in a folder of " + own + " that has no place in its order"});
        return faults;
    }
    for (const std::string& target : FolderIncludesIn(file)) {
        const std::string layer = LayerOf(target);
        if (layer.empty()) {
            faults.push_back({target, "names a folder that has no place in the layer order"});
        } else if (layer == own && sub != SubfolderRanks().end()) {
            if (SharedWithinLayer().count(target)) continue;
            const std::string targetSub = SubfolderOf(target);
            const auto rank = sub->second.find(targetSub);
            const std::string from = own + "/" + ownSub, to = own + "/" + targetSub;
            if (rank == sub->second.end())
                faults.push_back(
                    {target, "names a folder of " + own + " that has no place in its order"});
            else if (rank->second > sub->second.at(ownSub))
                faults.push_back({target, "points upward from " + from + " to " + to});
            else if (rank->second == sub->second.at(ownSub) && targetSub != ownSub)
                faults.push_back({target, "points sideways from " + from + " to " + to});
        } else if (LayerRanks().at(layer) > LayerRanks().at(own)) {
            faults.push_back({target, "points upward from " + own + " to " + layer});
        } else if (layer != own && LayerRanks().at(layer) == LayerRanks().at(own)) {
            faults.push_back({target, "points sideways from " + own + " to " + layer});
        }
    }
    return faults;
}

using FolderGraph = std::map<std::string, std::set<std::string>>;

// Which folders the files below `root` include, folder by folder.
FolderGraph FolderIncludes(const fs::path& root) {
    FolderGraph graph;
    for (const fs::path& file : SourceFilesBelow(root)) {
        const std::string from = FolderOf(fs::relative(file, root).generic_string());
        if (from.empty()) continue;
        for (const std::string& target : FolderIncludesIn(file)) {
            const std::string to = FolderOf(target);
            if (to != from) graph[from].insert(to);
        }
    }
    return graph;
}

// Which subfolders of `layer` the files below root/layer include, subfolder by subfolder. A header
// every subfolder may include includes nothing of the layer, so it closes no circle.
FolderGraph SubfolderIncludes(const fs::path& root, const std::string& layer) {
    FolderGraph graph;
    if (!fs::is_directory(root / layer)) return graph;
    for (const fs::path& file : SourceFilesBelow(root / layer)) {
        const std::string from = SubfolderOf(fs::relative(file, root).generic_string());
        if (from.empty()) continue;
        for (const std::string& target : FolderIncludesIn(file)) {
            if (FolderOf(target) != layer || SharedWithinLayer().count(target)) continue;
            const std::string to = SubfolderOf(target);
            if (!to.empty() && to != from) graph[from].insert(to);
        }
    }
    return graph;
}

// One circle of the graph as the folders along it ("a", "b", "a"), or empty when it has none.
std::vector<std::string> CircleIn(const FolderGraph& graph) {
    std::map<std::string, int> state;  // 1 on the path being walked, 2 finished
    std::vector<std::string> path;
    std::vector<std::string> circle;
    std::function<bool(const std::string&)> walk = [&](const std::string& folder) {
        state[folder] = 1;
        path.push_back(folder);
        const auto found = graph.find(folder);
        if (found != graph.end()) {
            for (const std::string& next : found->second) {
                if (state[next] == 1) {
                    auto start = std::find(path.begin(), path.end(), next);
                    circle.assign(start, path.end());
                    circle.push_back(next);
                    return true;
                }
                if (state[next] == 0 && walk(next)) return true;
            }
        }
        path.pop_back();
        state[folder] = 2;
        return false;
    };
    for (const auto& [folder, targets] : graph)
        if (state[folder] == 0 && walk(folder)) break;
    return circle;
}

std::string Joined(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& f : folders) text += (text.empty() ? "" : " -> ") + f;
    return text;
}

void WriteFile(const fs::path& file, const std::string& text) {
    fs::create_directories(file.parent_path());
    std::ofstream(file) << text;
}

TEST(LayerOrder, NoSourceIncludesAHigherOrSidewaysLayer) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    int scanned = 0;
    for (const fs::path& file : SourceFilesBelow(src)) {
        ++scanned;
        const std::string relative = fs::relative(file, src).generic_string();
        for (const LayerFault& f : LayerFaultsIn(file, relative))
            ADD_FAILURE() << relative << " includes \"" << f.include << "\", which " << f.message;
    }
    EXPECT_GT(scanned, 100);
}

TEST(LayerOrder, NoCircleOfIncludesBetweenFolders) {
    const FolderGraph graph = FolderIncludes(fs::path(DARVELLO_SOURCE_DIR) / "src");
    ASSERT_GT(graph.size(), 10u);
    EXPECT_TRUE(graph.at("ui").count("cad"));  // the scan sees the windows' includes
    const std::vector<std::string> circle = CircleIn(graph);
    EXPECT_TRUE(circle.empty()) << "folders include each other in a circle: " << Joined(circle);
}

TEST(LayerOrder, NoCircleOfIncludesBetweenTheFoldersOfARankedLayer) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    for (const auto& [layer, ranks] : SubfolderRanks()) {
        const FolderGraph graph = SubfolderIncludes(src, layer);
        ASSERT_GT(graph.size(), 3u) << layer;
        const std::vector<std::string> circle = CircleIn(graph);
        EXPECT_TRUE(circle.empty())
            << "folders of " << layer << " include each other in a circle: " << Joined(circle);
    }
    // The scan sees the windows' includes of each other and the cad folders' shared header.
    EXPECT_TRUE(SubfolderIncludes(src, "ui").at("cad").count("attributes"));
    EXPECT_TRUE(SubfolderIncludes(src, "ui").at("attributes").count("shell"));
    EXPECT_TRUE(SubfolderIncludes(src, "cad").at("tools").count("picking"));
}

TEST(LayerOrder, DetectorFindsUpwardSidewaysAndUnplacedIncludes) {
    const fs::path probe = fs::temp_directory_path() / "darvello_layer_probe.cpp";
    WriteFile(probe,
              "#include <vector>\n"
              "#include \"base/vbarray.h\"\n"           // lower: allowed
              "#include \"libraries/symbolmerge.h\"\n"  // own folder: allowed
              "#include \"cues/dmxpatch.h\"\n"          // sideways within the layer
              "#include \"cad/tools/drawtools.h\"\n"    // upward
              "  # include \"shell/startup.h\"\n"       // upward, spaced
              "#include \"ui/cad/frmCAD.h\"\n"          // upward to the windows
              "#include \"gadgets/thing.h\"\n"          // a folder with no layer
              "#include \"moc_local.cpp\"\n");          // no folder: not judged
    const std::vector<LayerFault> faults = LayerFaultsIn(probe, "libraries/probe.cpp");
    fs::remove(probe);
    ASSERT_EQ(faults.size(), 5u);
    EXPECT_EQ(faults[0].include, "cues/dmxpatch.h");
    EXPECT_EQ(faults[0].message, "points sideways from libraries to cues");
    EXPECT_EQ(faults[1].message, "points upward from libraries to cad");
    EXPECT_EQ(faults[2].include, "shell/startup.h");
    EXPECT_EQ(faults[3].message, "points upward from libraries to ui");
    EXPECT_EQ(faults[4].include, "gadgets/thing.h");

    // The windows see everything but the entry point (the drawing window, the top of the
    // windows, sees the other windows too); a file outside every layer is reported.
    const fs::path ok = fs::temp_directory_path() / "darvello_layer_probe_ok.cpp";
    WriteFile(ok,
              "#include \"cad/tools/drawtools.h\"\n#include \"shell/startup.h\"\n"
              "#include \"ui/cues/frmCueEditor.h\"\n");
    EXPECT_TRUE(LayerFaultsIn(ok, "ui/cad/frmCAD.cpp").empty());
    EXPECT_EQ(LayerFaultsIn(ok, "render/probe.cpp").size(), 3u);
    EXPECT_EQ(LayerFaultsIn(ok, "app/main.cpp").size(), 0u);
    EXPECT_EQ(LayerFaultsIn(ok, "gadgets/probe.cpp").size(), 1u);
    fs::remove(ok);
}

TEST(LayerOrder, DetectorRanksTheFoldersInsideCad) {
    const fs::path probe = fs::temp_directory_path() / "darvello_cad_layer_probe.cpp";
    WriteFile(probe,
              "#include \"cad/transforms/putdowns.h\"\n"          // own folder: allowed
              "#include \"cad/picking/pickstate.h\"\n"            // lower: allowed
              "#include \"cad/tools/toolstate.h\"\n"              // the running tool: allowed
              "#include \"cad/tools/clicktools.h\"\n"             // upward
              "#include \"cad/menus/editmenu.h\"\n"               // upward
              "#include \"cad/gadgets/thing.h\"\n"                // a cad folder with no rank
              "#include \"render/elevation/beamgeometry.h\"\n");  // a lower layer
    const std::vector<LayerFault> faults = LayerFaultsIn(probe, "cad/transforms/move_probe.cpp");
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].include, "cad/tools/clicktools.h");
    EXPECT_EQ(faults[0].message, "points upward from cad/transforms to cad/tools");
    EXPECT_EQ(faults[1].message, "points upward from cad/transforms to cad/menus");
    EXPECT_EQ(faults[2].include, "cad/gadgets/thing.h");

    // The same includes seen from the menus, the top of cad, are all allowed but the unranked one;
    // from drawing code every cad header is upward, the running tool's state included.
    EXPECT_EQ(LayerFaultsIn(probe, "cad/menus/probe.cpp").size(), 1u);
    const std::vector<LayerFault> fromRender = LayerFaultsIn(probe, "render/probe.cpp");
    ASSERT_EQ(fromRender.size(), 6u);
    EXPECT_EQ(fromRender[2].include, "cad/tools/toolstate.h");
    EXPECT_EQ(fromRender[2].message, "points upward from render to cad");
    // A file straight in src/cad, or in a cad folder with no rank, has no place.
    ASSERT_EQ(LayerFaultsIn(probe, "cad/probe.cpp").size(), 1u);
    EXPECT_EQ(LayerFaultsIn(probe, "cad/probe.cpp")[0].message,
              "lies in a folder of cad that has no place in its order");
    EXPECT_EQ(LayerFaultsIn(probe, "cad/gadgets/probe.cpp").size(), 1u);
    fs::remove(probe);
}

TEST(LayerOrder, DetectorRanksTheWindowFolders) {
    const fs::path probe = fs::temp_directory_path() / "darvello_ui_layer_probe.cpp";
    WriteFile(probe,
              "#include \"ui/attributes/frmGoboAssign.h\"\n"       // own folder: allowed
              "#include \"ui/libraries/frmExpendLib.h\"\n"         // lower: allowed
              "#include \"ui/shell/frmMain.h\"\n"                  // the frame: allowed
              "#include \"ui/common/drawingwindowhooks.h\"\n"      // lower: allowed
              "#include \"ui/cad/frmCAD.h\"\n"                     // upward
              "#include \"ui/interchange/DXFExportSettings.h\"\n"  // sideways
              "#include \"ui/gadgets/thing.h\"\n"                  // a window folder with no rank
              "#include \"cad/menus/editmenu.h\"\n");              // a lower layer
    const std::vector<LayerFault> faults = LayerFaultsIn(probe, "ui/attributes/probe.cpp");
    ASSERT_EQ(faults.size(), 3u);
    EXPECT_EQ(faults[0].include, "ui/cad/frmCAD.h");
    EXPECT_EQ(faults[0].message, "points upward from ui/attributes to ui/cad");
    EXPECT_EQ(faults[1].message, "points sideways from ui/attributes to ui/interchange");
    EXPECT_EQ(faults[2].include, "ui/gadgets/thing.h");
    EXPECT_EQ(faults[2].message, "names a folder of ui that has no place in its order");

    // The drawing window sees every window folder; the frame only common and qt, the shared
    // helpers nothing of the windows at all.
    EXPECT_EQ(LayerFaultsIn(probe, "ui/cad/probe.cpp").size(), 1u);
    const std::vector<LayerFault> fromFrame = LayerFaultsIn(probe, "ui/shell/probe.cpp");
    ASSERT_EQ(fromFrame.size(), 5u);
    EXPECT_EQ(fromFrame[0].message, "points upward from ui/shell to ui/attributes");
    EXPECT_EQ(fromFrame[1].message, "points upward from ui/shell to ui/libraries");
    EXPECT_EQ(LayerFaultsIn(probe, "ui/common/probe.cpp").size(), 6u);
    // A file straight in src/ui has no place.
    ASSERT_EQ(LayerFaultsIn(probe, "ui/probe.cpp").size(), 1u);
    EXPECT_EQ(LayerFaultsIn(probe, "ui/probe.cpp")[0].message,
              "lies in a folder of ui that has no place in its order");
    fs::remove(probe);
}

TEST(LayerOrder, DetectorFindsAPlantedCircleInsideALayer) {
    const fs::path root = fs::temp_directory_path() / "darvello_subfolder_circle_probe";
    fs::remove_all(root);
    WriteFile(root / "ui/cad/a.cpp", "#include \"ui/attributes/b.h\"\n");
    WriteFile(root / "ui/attributes/b.cpp",
              "#include \"ui/libraries/c.h\"\n#include \"cad/tools/toolstate.h\"\n");
    WriteFile(root / "ui/libraries/c.cpp", "#include \"ui/common/d.h\"\n");
    // The cad folders all read the running tool's state, and the tools read the folders below.
    WriteFile(root / "cad/picking/p.cpp", "#include \"cad/tools/toolstate.h\"\n");
    WriteFile(root / "cad/tools/t.cpp", "#include \"cad/picking/p.h\"\n");
    EXPECT_TRUE(CircleIn(SubfolderIncludes(root, "ui")).empty());
    EXPECT_TRUE(CircleIn(SubfolderIncludes(root, "cad")).empty());

    // The expendables editor opening the gobo window closes attributes -> libraries -> attributes.
    WriteFile(root / "ui/libraries/c.h", "#include \"ui/attributes/frmGoboAssign.h\"\n");
    // A picking file reaching a tool's own header closes picking -> tools -> picking.
    WriteFile(root / "cad/picking/q.cpp", "#include \"cad/tools/clicktools.h\"\n");
    const std::vector<std::string> ui = CircleIn(SubfolderIncludes(root, "ui"));
    const std::vector<std::string> cad = CircleIn(SubfolderIncludes(root, "cad"));
    fs::remove_all(root);
    ASSERT_EQ(ui.size(), 3u) << Joined(ui);
    EXPECT_EQ(std::set<std::string>(ui.begin(), ui.end()),
              (std::set<std::string>{"attributes", "libraries"}));
    ASSERT_EQ(cad.size(), 3u) << Joined(cad);
    EXPECT_EQ(std::set<std::string>(cad.begin(), cad.end()),
              (std::set<std::string>{"picking", "tools"}));
}

TEST(LayerOrder, DetectorFindsAPlantedCircle) {
    const fs::path root = fs::temp_directory_path() / "darvello_circle_probe";
    fs::remove_all(root);
    WriteFile(root / "render/a.h", "#include \"model/b.h\"\n");
    WriteFile(root / "model/b.cpp", "#include \"model/b.h\"\n#include \"base/c.h\"\n");
    WriteFile(root / "base/c.h", "#include <string>\n");
    EXPECT_TRUE(CircleIn(FolderIncludes(root)).empty());

    // base -> render closes render -> model -> base.
    WriteFile(root / "base/c.cpp", "#include \"render/a.h\"\n");
    const std::vector<std::string> circle = CircleIn(FolderIncludes(root));
    fs::remove_all(root);
    ASSERT_EQ(circle.size(), 4u) << Joined(circle);
    EXPECT_EQ(circle.front(), circle.back());
    EXPECT_EQ(std::set<std::string>(circle.begin(), circle.end()),
              (std::set<std::string>{"base", "model", "render"}));
}

}  // namespace
