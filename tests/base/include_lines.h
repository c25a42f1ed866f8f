#pragma once
// Reads the header name of an #include line, for the tests that check which
// headers the sources include (plain parsing: std::regex costs more to build
// than the tests do to run).
#include <cctype>
#include <optional>
#include <string>
#include <string_view>

struct IncludedHeader {
    std::string name;
    bool quoted = false;  // "name" rather than <name>
};

// The header an #include line names; nothing for any other line. Blanks may
// stand before and after the '#'.
inline std::optional<IncludedHeader> IncludedHeaderOf(std::string_view line) {
    size_t at = 0;
    auto skipBlanks = [&] {
        while (at < line.size() && (line[at] == ' ' || line[at] == '\t')) ++at;
    };
    skipBlanks();
    if (at >= line.size() || line[at] != '#') return std::nullopt;
    ++at;
    skipBlanks();
    if (line.substr(at, 7) != "include") return std::nullopt;
    at += 7;
    skipBlanks();
    if (at >= line.size() || (line[at] != '"' && line[at] != '<')) return std::nullopt;
    const char close = line[at] == '"' ? '"' : '>';
    const size_t end = line.find(close, at + 1);
    if (end == std::string_view::npos) return std::nullopt;
    return IncludedHeader{std::string(line.substr(at + 1, end - at - 1)), close == '"'};
}
