// The fixture library editor's import of a large fixture list into a design that holds half of
// its types already (under other blanks and letter case): the import the user waits for, with
// the question about the types the design holds answered No and its closing message, against the
// list's reader alone on the same file in the same run, which takes the rows without looking for
// the design's types or the list's repeats. "ratio" is the import's time over the reading's: it
// stays under 2 from 5,000 rows to 20,000, where comparing each type with every one before it
// made it grow with the rows (over 100 at 5,000 rows).
#include "interchange/fixtureimport.h"

#include <benchmark/benchmark.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <string>

#include "benchclock.h"
#include "interchange/csvimport.h"
#include "model/library_fixtures.h"
#include "platform/ui/userinterface.h"
#include "shell/programstate.h"

namespace {

// Answers the question about the types the design holds with No (they are kept).
class KeepDesignTypesAnswers : public HeadlessUserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest&) override { return vbNo; }
};

std::string FixtureListPath() {
    return "/tmp/darvello_bench_fixturelist_" + std::to_string(::getpid()) + ".csv";
}

// The design's rows / 2 types, and a list of `rows` rows: each of the design's types again, in
// other letter case and with blanks around the maker, then as many new ones.
void MakeDesignAndList(int rows, const std::string& path) {
    ResetProgramState();
    const int held = rows / 2;
    FixtureTypes.ReDim(0, held);
    for (int i = 1; i <= held; ++i) {
        FixtureType& type = FixtureTypes(i);
        type.Manuf = "Maker " + std::to_string(i % 97);
        type.Model = "Model " + std::to_string(i);
        type.Type = "ELLIPSOIDAL";
        type.NumLamps = type.NumCircuits = 1;
    }
    std::ofstream out(path, std::ios::binary);
    out << "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field,Notes\r\n";
    for (int i = 1; i <= rows; ++i) {
        const bool known = i <= held;
        out << "Ellipsoidal,," << (known ? " MAKER " : "Maker ") << i % 97 << ","
            << (known ? "model " : "New model ") << i
            << ",575,HPL575,6 1/4 x 6 1/4,12,ELLIPSOIDAL,19,26,a note of some length\r\n";
    }
}

void BM_ImportFixtureListAgainstReadingIt(benchmark::State& state) {
    const int rows = static_cast<int>(state.range(0));
    const std::string path = FixtureListPath();
    MakeDesignAndList(rows, path);
    const VbArray<FixtureType> design = FixtureTypes;
    KeepDesignTypesAnswers ui;
    UserInterface* previous = SetUserInterface(&ui);
    double program = 0, reference = 0;
    int32_t added = 0;
    for (auto _ : state) {
        FixtureTypes = design;
        auto t = std::chrono::steady_clock::now();
        if (ImportFixtureFile(path) != FixtureFileOutcome::Added) {
            state.SkipWithError("the fixture list was not imported");
            break;
        }
        const double ms = benchclock::MillisecondsSince(t);
        program += ms;
        added = FixtureTypes.UBound() - design.UBound();
        FixtureTypes = design;
        t = std::chrono::steady_clock::now();
        int32_t refused = 0, blank = 0;
        benchmark::DoNotOptimize(ImportFixtureCsvFile(path, &refused, &blank));
        reference += benchclock::MillisecondsSince(t);
        state.SetIterationTime(ms / 1000);
    }
    SetUserInterface(previous);
    state.counters["rows"] = rows;
    state.counters["added"] = added;
    state.counters["reference_ms"] = reference / static_cast<double>(state.iterations());
    state.counters["ratio"] = reference > 0 ? program / reference : 0;
    std::remove(path.c_str());
}
BENCHMARK(BM_ImportFixtureListAgainstReadingIt)
    ->Arg(5000)
    ->Arg(20000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
