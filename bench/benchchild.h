#pragma once
// Steps timed in a fresh process of their own, for what happens once in a program's run (the
// first 3D view opened, which makes the program's OpenGL context): a benchmark runs this program
// again with DARVELLO_BENCH_CHILD set to "<step>:<argument>", and main() runs that step instead of
// the benchmarks. The step prints its time in milliseconds as the last line on its output; a
// step that cannot be timed prints a negative number.
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>

namespace benchchild {

using Step = double (*)(const std::string& argument);

inline std::map<std::string, Step>& Steps() {
    static std::map<std::string, Step> steps;
    return steps;
}

// Registers a step under its name, at start-up (a namespace-scope object of the file).
struct Registered {
    Registered(const char* name, Step step) { Steps()[name] = step; }
};

// In main(): the step DARVELLO_BENCH_CHILD names run and its time printed; -1 when none is named
// (the benchmarks run), else the program's exit code.
inline int RunNamedStep() {
    const char* named = std::getenv("DARVELLO_BENCH_CHILD");
    if (!named || !*named) return -1;
    const std::string text = named;
    const size_t colon = text.find(':');
    const std::string name = text.substr(0, colon);
    const std::string argument =
        colon == std::string::npos ? std::string() : text.substr(colon + 1);
    const auto found = Steps().find(name);
    if (found == Steps().end()) {
        std::fprintf(stderr, "no step named %s\n", name.c_str());
        return 2;
    }
    std::printf("\n%.3f\n", found->second(argument));
    std::fflush(stdout);
    return 0;
}

// In a benchmark: the step run in a fresh process of this program (same display and cores);
// its time in milliseconds, negative when it could not be timed.
inline double InChild(const std::string& name, const std::string& argument) {
    char self[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", self, sizeof(self) - 1);
    if (length <= 0) return -1;
    setenv("DARVELLO_BENCH_CHILD", (name + ":" + argument).c_str(), 1);
    FILE* child = popen(("'" + std::string(self, static_cast<size_t>(length)) + "'").c_str(), "r");
    unsetenv("DARVELLO_BENCH_CHILD");
    if (!child) return -1;
    std::string output;
    char buffer[256];
    while (const size_t n = std::fread(buffer, 1, sizeof(buffer), child)) output.append(buffer, n);
    const int status = pclose(child);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0) return -1;
    const size_t last = output.find_last_not_of("\n");
    if (last == std::string::npos) return -1;
    const size_t line = output.find_last_of('\n', last);
    char* end = nullptr;
    const std::string number = output.substr(line == std::string::npos ? 0 : line + 1);
    const double ms = std::strtod(number.c_str(), &end);
    return end && end != number.c_str() ? ms : -1;
}

}  // namespace benchchild
