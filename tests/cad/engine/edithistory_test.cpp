// What the right button can take back: the item a draw tool made last, per kind, and what a
// deletion took out with its item.
#include "cad/engine/edithistory.h"

#include <gtest/gtest.h>

#include "cad/cad_testing.h"
#include "model/plot_tables.h"

namespace {

using cadtest::Add;
using cadtest::Item;

TEST(EditHistoryTest, KeepsTheLastItemEachDrawToolMadeAndChangesNoTable) {
    cadtest::SetUpPlot();
    for (int k = 0; k < 10; ++k) Add(Instruments, Item<Instrument>());
    const VbArray<Instrument> before = Instruments;
    for (int32_t i = 1; i <= 10; ++i) PushEditStack(0, 0, 1, i);
    PushEditStack(0, 1, 2, 4);
    PushEditStack(5, 0, 1, 3);   // a copy: not a draw tool's item
    PushEditStack(0, 0, 99, 5);  // any kind is accepted
    PushEditStack(0, 0, 6, 0);   // no item
    EXPECT_EQ(LastDrawnItem(1), 10);
    EXPECT_EQ(LastDrawnItem(2), 4);
    EXPECT_EQ(LastDrawnItem(6), 0);
    EXPECT_EQ(LastDrawnItem(99), 0);
    ASSERT_EQ(Instruments.UBound(), before.UBound());
    for (int32_t i = 1; i <= 10; ++i) EXPECT_EQ(Instruments(i).Flag, before(i).Flag);
    ForgetDrawnItems();
    EXPECT_EQ(LastDrawnItem(1), 0);
    PushEditStack(0, 0, 3, 2);
    cadtest::SetUpPlot();  // resets the program state
    EXPECT_EQ(LastDrawnItem(3), 0);
}

}  // namespace
