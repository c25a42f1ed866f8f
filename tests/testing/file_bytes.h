#pragma once
// A file's bytes read whole, and bytes written as a whole file, for tests that compare files;
// and the files of a folder that hold a text (a secret that must not be written anywhere).
#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>
#include <system_error>
#include <vector>

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}

// Every file under the folder, sub-folders included, whose bytes hold the text.
inline std::vector<std::string> FilesHolding(const std::filesystem::path& folder,
                                             const std::string& text) {
    std::vector<std::string> found;
    std::error_code ec;
    for (auto it = std::filesystem::recursive_directory_iterator(folder, ec);
         it != std::filesystem::recursive_directory_iterator(); it.increment(ec))
        if (it->is_regular_file() && ReadBytes(it->path()).find(text) != std::string::npos)
            found.push_back(it->path().string());
    return found;
}
