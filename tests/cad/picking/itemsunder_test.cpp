// "What is under the pointer": the hit tests run in the order a tool gives, the first hit wins,
// a refused hit lets the scan go on, and a kind left out of the order is never tested.
#include "cad/picking/itemsunder.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <vector>

#include "cad/tool_testing.h"

namespace {

using K = HitKind;

class ItemsUnderTest : public ::testing::Test {
  protected:
    void SetUp() override { plot = tooltest::BuildPlot(); }
    ItemHit Scan(const std::vector<HitKind>& order, float x, float y,
                 const std::function<bool(const ItemHit&)>& accept = {}) {
        int16_t label = -1;
        return FirstItemUnder(order, x, y, label, &scene.plan, accept);
    }
    tooltest::Plot plot;
    tooltest::ToolScene scene;
};

TEST_F(ItemsUnderTest, EachKindIsFoundAtItsItemByTheFullOrder) {
    const std::vector<HitKind> all = {K::Instrument, K::Position, K::Distro, K::Vertex, K::Line,
                                      K::Text,       K::Symbol,   K::Ruler,  K::Grip,   K::Cable};
    const struct {
        const char* what;
        float x, y;
        HitKind kind;
        int32_t index;  // the item's index, whatever its sign
    } cases[] = {
        {"instrument", 0, 0, K::Instrument, plot.unit}, {"pipe", 120, 200, K::Position, plot.pipe},
        {"distro", 500, 0, K::Distro, plot.distro},     {"line", 50, 400, K::Line, plot.line},
        {"text", 510, 399, K::Text, plot.text},         {"symbol", 800, 0, K::Symbol, plot.symbol},
        {"grip", 1100, 0, K::Grip, plot.grip},          {"cable", 1150, 400, K::Cable, plot.cable},
    };
    for (const auto& c : cases) {
        const ItemHit hit = Scan(all, c.x, c.y);
        ASSERT_TRUE(hit) << c.what;
        EXPECT_EQ(hit.kind, c.kind) << c.what;
        EXPECT_EQ(std::abs(hit.index), c.index) << c.what;
    }
    EXPECT_FALSE(Scan(all, 2000, 2000)) << "nothing there";
}

TEST_F(ItemsUnderTest, TheOrderDecidesBetweenItemsOnOnePoint) {
    // A unit standing on the line: the tool's order says which of the two a click takes.
    const int32_t onLine = tooltest::AddUnit(50, 400);
    const ItemHit unitFirst = Scan({K::Instrument, K::Line}, 50, 400);
    EXPECT_EQ(unitFirst.kind, K::Instrument);
    EXPECT_EQ(unitFirst.index, onLine);
    const ItemHit lineFirst = Scan({K::Line, K::Instrument}, 50, 400);
    EXPECT_EQ(lineFirst.kind, K::Line);
    EXPECT_EQ(std::abs(lineFirst.index), plot.line);
    // A refused hit counts as none: the scan goes on to the next kind.
    const ItemHit refused = Scan({K::Instrument, K::Line}, 50, 400,
                                 [](const ItemHit& h) { return h.kind != K::Instrument; });
    EXPECT_EQ(refused.kind, K::Line);
    // A kind left out is not tested.
    EXPECT_FALSE(Scan({K::Line, K::Distro}, 0, 0)) << "the unit at (0, 0) is not in the order";
}

TEST_F(ItemsUnderTest, TextAndLabelTestsNeedThePlanPicture) {
    int16_t label = -1;
    EXPECT_FALSE(FirstItemUnder(std::vector<HitKind>{K::Text}, 510, 399, label, nullptr));
    EXPECT_EQ(Scan({K::Text}, 510, 399).index, plot.text);
}

}  // namespace
