#pragma once
// The C++ source files below a folder, for the tests that read every source of the program.
#include <filesystem>
#include <vector>

// Every .cpp and .h file below `root`, in the order the folder walk meets them.
inline std::vector<std::filesystem::path> SourceFilesBelow(const std::filesystem::path& root) {
    std::vector<std::filesystem::path> files;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root)) {
        if (!entry.is_regular_file()) continue;
        const auto ext = entry.path().extension();
        if (ext == ".cpp" || ext == ".h") files.push_back(entry.path());
    }
    return files;
}
