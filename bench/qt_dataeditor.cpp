// The data editor window opened on the large design (about 1,500 units): the window made, its
// table of all units loaded and its columns fitted, and shown; to stay under 300 ms.
#include <benchmark/benchmark.h>

#include <QApplication>

#include "largedesign.h"
#include "model/accessorykinds.h"
#include "ui/dataedit/frmDataEdit.h"

namespace {

void BM_OpenWindow(benchmark::State& state) {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    for (auto _ : state) {
        frmDataEdit window([] { return 0; });
        window.resize(1400, 800);
        window.show();
        QApplication::processEvents();
    }
}
BENCHMARK(BM_OpenWindow)->Name("DataEditor/OpenWindow/1500units")->Unit(benchmark::kMillisecond);

}  // namespace
