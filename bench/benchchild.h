#pragma once
// Steps timed in a fresh process of their own, for what happens once in a program's run (the
// first 3D view opened, which makes the program's OpenGL context): a benchmark runs this program
// again with DARVELLO_BENCH_CHILD set to "<step>:<argument>", and main() runs that step instead of
// the benchmarks. The step prints its time in milliseconds as the last line on its output; a
// step that cannot be timed prints a negative number.
#include <QCoreApplication>
#include <QProcess>
#include <QProcessEnvironment>
#include <QString>
#include <cstdio>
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
    const QString named = qEnvironmentVariable("DARVELLO_BENCH_CHILD");
    if (named.isEmpty()) return -1;
    const int colon = named.indexOf(':');
    const std::string name = named.left(colon).toStdString();
    const std::string argument = colon < 0 ? std::string() : named.mid(colon + 1).toStdString();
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
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("DARVELLO_BENCH_CHILD", QString::fromStdString(name + ":" + argument));
    child.setProcessEnvironment(env);
    child.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    child.start(QCoreApplication::applicationFilePath(), {});
    if (!child.waitForFinished(120000) || child.exitCode() != 0) return -1;
    const QList<QByteArray> lines = child.readAllStandardOutput().trimmed().split('\n');
    bool ok = false;
    const double ms = lines.isEmpty() ? -1 : lines.back().trimmed().toDouble(&ok);
    return ok ? ms : -1;
}

}  // namespace benchchild
