#pragma once
// Golden files of the exports: tests/data/exports/<name> holds the exact bytes an export must
// write. Run a test with DARVELLO_UPDATE_GOLDEN=1 to write the files anew after a deliberate
// change of a format, and read the difference before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <vector>

namespace golden {

inline std::string ReadBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

inline std::vector<std::string> SplitCrLf(const std::string& text) {
    std::vector<std::string> lines;
    size_t start = 0;
    for (size_t at; (at = text.find("\r\n", start)) != std::string::npos; start = at + 2)
        lines.push_back(text.substr(start, at - start));
    if (start < text.size()) lines.push_back(text.substr(start));
    return lines;
}

inline void ExpectGolden(const std::string& actual, const std::string& name) {
    const std::string path = std::string(DARVELLO_TEST_DATA_DIR) + "/exports/" + name;
    if (std::getenv("DARVELLO_UPDATE_GOLDEN") != nullptr) {
        std::ofstream(path, std::ios::binary) << actual;
        return;
    }
    const std::string expected = ReadBytes(path);
    if (expected == actual) return;
    const std::vector<std::string> a = SplitCrLf(actual), e = SplitCrLf(expected);
    size_t i = 0;
    while (i < a.size() && i < e.size() && a[i] == e[i]) ++i;
    ADD_FAILURE() << name << " differs from its golden file (" << a.size() << " lines, golden "
                  << e.size() << ") first at line " << i + 1
                  << ":\n  written: " << (i < a.size() ? a[i] : "(none)")
                  << "\n  golden:  " << (i < e.size() ? e[i] : "(none)");
}

}  // namespace golden
