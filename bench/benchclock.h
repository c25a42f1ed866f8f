#pragma once
// The clocks the benchmarks that measure a program step against a plain reference in the same run
// read, and the plain references themselves: reading a file line by line with getline, and writing
// lines one by one to a file synced to disk.
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>
#include <string>
#include <vector>

namespace benchclock {

// Wall time since `from`, in milliseconds.
inline double MillisecondsSince(std::chrono::steady_clock::time_point from) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - from)
        .count();
}

// The processor time this thread has taken, in milliseconds (a busy machine's wall time counts
// the other programs' turns too).
inline double ThreadMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The processor time every thread of the program has taken, in milliseconds: for a step that
// hands part of its work to a thread of its own (the check of a large design file).
inline double ProcessMilliseconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) * 1e3 + static_cast<double>(t.tv_nsec) / 1e6;
}

// The file read line by line with getline; the bytes read, line breaks counted.
inline size_t GetlineBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    size_t total = 0;
    for (std::string line; std::getline(in, line);) total += line.size() + 1;
    return total;
}

// The file's lines, without their line breaks.
inline std::vector<std::string> FileLines(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

// The lines written one by one, each with a line break, flushed and synced to disk.
inline bool WriteLinesSynced(const std::string& path, const std::vector<std::string>& lines) {
    std::FILE* f = std::fopen(path.c_str(), "wb");
    if (f == nullptr) return false;
    bool ok = true;
    for (const std::string& line : lines)
        ok = ok && std::fwrite(line.data(), 1, line.size(), f) == line.size() &&
             std::fputc('\n', f) != EOF;
    ok = ok && std::fflush(f) == 0 && ::fsync(::fileno(f)) == 0;
    return std::fclose(f) == 0 && ok;
}

}  // namespace benchclock
