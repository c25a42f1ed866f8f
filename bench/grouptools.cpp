// Moving and turning a selection group that holds every item of one drawing of the large design
// (about 10,000 items: a third of the instruments, positions, lines and texts), with no plan
// picture: the cost of the tables' walk, the re-hang question answered at once, and for the
// turn the copy of the tables kept to undo a failed turn.
#include <benchmark/benchmark.h>

#include "cad/transforms/group_move.h"
#include "cad/transforms/group_rotate.h"
#include "largedesign.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "platform/ui/userinterface.h"

namespace {

constexpr int32_t kGroup = 7;

// Answers every question with Yes.
class YesInterface : public HeadlessUserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest&) override { return vbYes; }
};

template <class T>
void GroupDrawing1(VbArray<T>& table) {
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (table(i).Page == 1) table(i).Group = kGroup;
}

void BuildGroupedDesign() {
    largedesign::GenerateLargeDesign();
    CurrentDrawing = 1;
    for (int32_t l = 0; l <= Layers.UBound(); ++l) Layers(l).Freeze = 0;
    GroupDrawing1(Instruments);
    GroupDrawing1(LightingPositions);
    GroupDrawing1(LineItems);
    GroupDrawing1(TextItems);
    GroupDrawing1(Rulers);
    GroupDrawing1(Distros);
    GroupDrawing1(GripItems);
    GroupDrawing1(SymbolPlacements);
}

void BM_MoveSelectedGroup(benchmark::State& state) {
    BuildGroupedDesign();
    YesInterface ui;
    UserInterface* previous = SetUserInterface(&ui);
    for (auto _ : state) MoveSelectedGroup(kGroup, 1.0f, 1.0f);
    SetUserInterface(previous);
}
BENCHMARK(BM_MoveSelectedGroup)->Unit(benchmark::kMillisecond);

void BM_RotateSelection(benchmark::State& state) {
    BuildGroupedDesign();
    YesInterface ui;
    UserInterface* previous = SetUserInterface(&ui);
    CurrentLightingPosition = 1;
    for (auto _ : state) RotateSelection(kGroup, 2, 0, 0, 100, 37);
    SetUserInterface(previous);
}
BENCHMARK(BM_RotateSelection)->Unit(benchmark::kMillisecond);

}  // namespace
