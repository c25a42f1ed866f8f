#pragma once
// The drawings of tests/data/dxf, made as other programs leave them: a release 12 drawing that
// goes on after its EOF group (r12-trash-after-eof.dxf), and release 2018 texts that write their
// columns as an embedded object (mtext-embedded-object.dxf).
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

// The text of a file of tests/data/dxf.
inline std::string DxfFixture(const std::string& name) {
    std::ifstream in(std::filesystem::path(DARVELLO_TEST_DATA_DIR) / "dxf" / name,
                     std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// What may follow a drawing's EOF group: `after`, with the drawing's last `cut` bytes (the
// line end of its "EOF") left off first.
struct DxfEnding {
    const char* what;
    std::string after;
    size_t cut = 0;
    std::string Following(const std::string& drawing) const {
        return drawing.substr(0, drawing.size() - cut) + after;
    }
};

// The release 12 drawing up to its EOF group (empty when the file is not as the tests know it),
// and the endings a reader leaves unread after it: what the program left there (lines of no
// groups, the groups of a line, an end-of-file mark and the bytes of 0 that pad a disk block),
// its lines of no groups alone, bytes of 0 alone (after the line end of its "EOF", or right
// after "EOF", as is the end-of-file mark of a program that ends no last line), and whole groups
// of a further section.
struct DxfTrailedDrawing {
    std::string drawing;
    std::vector<DxfEnding> endings;
};
inline DxfTrailedDrawing R12DrawingAndEndings() {
    const std::string file = DxfFixture("r12-trash-after-eof.dxf");
    const std::string eofGroup = "\r\n  0\r\nEOF\r\n";
    const size_t end = file.find(eofGroup) + eofGroup.size();
    const size_t mark = file.find('\x1a');
    if (end < eofGroup.size() || mark == std::string::npos ||
        file.find("ignore", end) == std::string::npos ||
        file.find(std::string(16, '\0'), mark) == std::string::npos)
        return {};
    return {file.substr(0, end),
            {{"as the program left it", file.substr(end)},
             {"lines of no groups", file.substr(end, mark - end)},
             {"bytes of 0", std::string(512, '\0')},
             {"bytes of 0 without a line end after EOF", std::string(512, '\0'), 2},
             {"an end-of-file mark without a line end after EOF", "\x1a", 2},
             {"a further section of a line",
              "  0\r\nSECTION\r\n  2\r\nENTITIES\r\n  0\r\nLINE\r\n  8\r\nWALLS\r\n 10\r\n9999\r\n"
              " 20\r\n0\r\n 11\r\n9999\r\n 21\r\n50\r\n  0\r\nENDSEC\r\n  0\r\nEOF\r\n"}}};
}
