// The core library must build and run without Qt: no source outside src/ui/
// (and the entry point) may include a Qt header.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/include_lines.h"
#include "base/source_files.h"

namespace fs = std::filesystem;

namespace {

// The slashes on both sides make this match whole folder names: "/src/ui/x.cpp" is exempt,
// "/src/uikit/x.cpp" is not.
bool IsUiSource(const fs::path& p) {
    const std::string s = p.generic_string();
    return s.find("/src/ui/") != std::string::npos || s.find("/src/app/") != std::string::npos;
}

// Qt's own headers: a class header ("QString") or a module folder ("QtCore/...").
bool IsQtHeader(const std::string& name) {
    if (name.size() < 2 || name[0] != 'Q') return false;
    const size_t slash = name.find('/');
    if (slash != std::string::npos) {
        if (name.compare(0, 2, "Qt") != 0) return false;
        // Only the part between "Qt" and the slash is checked: "QtCore/qglobal.h" passes through
        // "Core", while "Quality/rules.h" has already failed at its second letter.
        for (size_t i = 2; i < slash; ++i)
            if (!std::isalpha(static_cast<unsigned char>(name[i]))) return false;
        return true;
    }
    // Without a folder the name must look like a bare class name, so the dot in "Q.h" rules it
    // out.
    for (char c : name)
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '_') return false;
    return true;
}

std::vector<std::string> QtIncludesIn(const fs::path& file) {
    std::vector<std::string> hits;
    std::ifstream in(file);
    std::string line;
    while (std::getline(in, line)) {
        const auto header = IncludedHeaderOf(line);
        if (header && IsQtHeader(header->name)) hits.push_back(line);
    }
    return hits;
}

}  // namespace

TEST(CoreBoundary, NoCoreSourceIncludesQt) {
    const fs::path src = fs::path(DARVELLO_SOURCE_DIR) / "src";
    ASSERT_TRUE(fs::is_directory(src));
    int scanned = 0;
    for (const fs::path& file : SourceFilesBelow(src)) {
        if (IsUiSource(file)) continue;
        // Counted after the UI files are skipped, so the final check fails if the scan found no
        // core source and would otherwise pass without testing anything.
        ++scanned;
        for (const auto& hit : QtIncludesIn(file)) ADD_FAILURE() << file << " includes Qt: " << hit;
    }
    EXPECT_GT(scanned, 0);
}

TEST(CoreBoundary, DetectorRecognisesQtIncludes) {
    const fs::path tmp = fs::temp_directory_path() / "darvello_boundary_probe.cpp";
    {
        // The inner block closes the stream, and so flushes it, before the probe is read back.
        std::ofstream out(tmp);
        out << "#include <vector>\n#include <QString>\n  # include \"QtCore/qglobal.h\"\n"
               "#include \"Quality/rules.h\"\n#include <Q.h>\n// #include <QWidget>\n";
    }
    // The two hits are QString and the indented QtCore line; the commented-out QWidget must not
    // count.
    EXPECT_EQ(QtIncludesIn(tmp).size(), 2u);
    fs::remove(tmp);
}
