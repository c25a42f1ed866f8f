// The core library must build and run without Qt: no source outside the
// window folders and platform/qt may include a Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

bool IsUiSource(const fs::path& p) {
    const std::string s = p.generic_string();
    return s.find("/windows/") != std::string::npos || s.find("/platform/qt/") != std::string::npos ||
           s.find("/src/app/") != std::string::npos;
}

std::vector<std::string> QtIncludesIn(const fs::path& file) {
    static const std::regex qtInclude(R"(^\s*#\s*include\s*[<"](Q[A-Za-z0-9_]*|Qt[A-Za-z]*/[^>"]*)[>"])");
    std::vector<std::string> hits;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line))
        if (std::regex_search(line, qtInclude)) hits.push_back(line);
    return hits;
}

}  // namespace

TEST(CoreBoundary, NoCoreSourceIncludesQt) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    int scanned = 0;
    for (const auto& entry : fs::recursive_directory_iterator(src)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext != ".cpp" && ext != ".h") continue;
        if (IsUiSource(entry.path())) continue;
        ++scanned;
        for (const auto& hit : QtIncludesIn(entry.path()))
            ADD_FAILURE() << entry.path() << " includes Qt: " << hit;
    }
    EXPECT_GT(scanned, 0);
}

TEST(CoreBoundary, DetectorRecognisesQtIncludes) {
    const fs::path tmp = fs::temp_directory_path() / "darvello_boundary_probe.cpp";
    {
        std::ofstream out(tmp);
        out << "#include <vector>\n#include <QString>\n  # include \"QtCore/qglobal.h\"\n";
    }
    EXPECT_EQ(QtIncludesIn(tmp).size(), 2u);
    fs::remove(tmp);
}
