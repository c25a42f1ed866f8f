// The entry point of the benchmarks of the Qt surfaces and windows. The application object lives
// in main(), so that it is destroyed before the program's static objects and the benchmark exits
// cleanly; it is a widget application, so that windows can be made. With DARVELLO_BENCH_CHILD set
// it runs the step that names instead (benchchild.h).
#include <benchmark/benchmark.h>

#include <QApplication>

#include "benchchild.h"
#include "ui/common/application.h"

int main(int argc, char** argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    DarvelloApplication app(argc, argv);
    if (const int child = benchchild::RunNamedStep(); child >= 0) return child;
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
