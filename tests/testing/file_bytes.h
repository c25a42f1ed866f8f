#pragma once
// A file's bytes read whole, and bytes written as a whole file, for tests that compare files.
#include <filesystem>
#include <fstream>
#include <ios>
#include <sstream>
#include <string>

inline std::string ReadBytes(const std::filesystem::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

inline void WriteBytes(const std::filesystem::path& p, const std::string& bytes) {
    std::ofstream(p, std::ios::binary | std::ios::trunc) << bytes;
}
