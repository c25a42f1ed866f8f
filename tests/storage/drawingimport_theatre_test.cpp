// The generated touring theatre merged drawing by drawing into a new design, and the same theatre
// written in the old plot format and read back.
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "plotfile_testing.h"
#include "storage/designcommands.h"
#include "storage/drawingimport.h"
#include "storage/legacyplot.h"

namespace plotfile_test {
namespace {

constexpr ImportKindChoice kEveryKind = {-1, -1, -1, -1, -1};

template <class T>
int32_t LiveOn(const VbArray<T>& table, int16_t page, const std::set<int16_t>& hidden) {
    int32_t n = 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        n += table(i).Flag == 0 && table(i).Page == page && hidden.count(table(i).Layer) == 0;
    return n;
}

class TheatreImportTest : public DesignFileTest {};

TEST_F(TheatreImportTest, EachDrawingMergesWithNewLineIdsAndWithoutTheSourcesHiddenLayers) {
    largedesign::GenerateLargeDesign();
    // A layer that holds some of drawing 1's lines, not most, is hidden in the source.
    std::map<int16_t, int32_t> linesOnLayer;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        if (LineItems(i).Page == 1 && LineItems(i).Flag == 0) ++linesOnLayer[LineItems(i).Layer];
    int16_t hiddenLayer = 0;
    for (const auto& [layer, count] : linesOnLayer)
        if (count > 10 && count < LiveOn(LineItems, 1, {}) / 4) hiddenLayer = layer;
    ASSERT_NE(hiddenLayer, 0);
    Layers(hiddenLayer).Display = 0;
    const std::set<int16_t> hidden = {hiddenLayer};
    const std::set<int16_t> none;
    std::set<std::string> sourceIds;
    std::map<std::string, int32_t> pointsOf;
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        if (PolylinePoints(i).Flag != 0) ++pointsOf[PolylinePoints(i).lineID];
    struct Expected {
        int32_t lines, texts, rulers, positions, symbols, points;
    };
    Expected expected[2];
    for (int drawing = 1; drawing <= 2; ++drawing) {
        Expected& e = expected[drawing - 1];
        const std::set<int16_t>& left = drawing == 1 ? hidden : none;
        e = {LiveOn(LineItems, drawing, left),        LiveOn(TextItems, drawing, left),
             LiveOn(Rulers, drawing, left),           LiveOn(LightingPositions, drawing, left),
             LiveOn(SymbolPlacements, drawing, left), 0};
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            const LineItem& l = LineItems(i);
            if (!l.lineID.empty()) sourceIds.insert(l.lineID);
            if (l.Flag == 0 && l.Page == drawing && left.count(l.Layer) == 0 && !l.lineID.empty())
                if (const auto it = pointsOf.find(l.lineID); it != pointsOf.end())
                    e.points += it->second;
        }
    }
    const std::string theatre = folder_.File("theatre.ovd");
    Save(theatre);
    ASSERT_GT(expected[0].points, 0);
    ASSERT_GT(expected[0].lines, 1000);

    // A new design takes drawing 1 without the hidden layer into its drawing 1, then drawing 2
    // with every layer into its drawing 3.
    ResetDesign();
    {
        ScriptedUi ui;
        ASSERT_EQ(ImportDrawingFile(theatre, kEveryKind, 1, 1, 1), 0) << ui.PromptLog();
        ASSERT_EQ(ImportDrawingFile(theatre, kEveryKind, 2, 3, 0), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const int16_t targets[2] = {1, 3};
    int32_t points = 0;
    for (int d = 0; d < 2; ++d) {
        SCOPED_TRACE(targets[d]);
        const Expected& e = expected[d];
        EXPECT_EQ(LiveOn(LineItems, targets[d], none), e.lines);
        EXPECT_EQ(LiveOn(TextItems, targets[d], none), e.texts);
        EXPECT_EQ(LiveOn(Rulers, targets[d], none), e.rulers);
        EXPECT_EQ(LiveOn(LightingPositions, targets[d], none), e.positions);
        EXPECT_EQ(LiveOn(SymbolPlacements, targets[d], none), e.symbols);
        points += e.points;
    }
    EXPECT_EQ(LiveOn(LineItems, 1, {hiddenLayer}), expected[0].lines) << "no hidden line came";
    // Every line has an id of its own, none of the source's, and every point follows one line.
    std::set<std::string> ids;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        EXPECT_EQ(l.Number, i);
        if (l.lineID.empty()) continue;
        EXPECT_EQ(sourceIds.count(l.lineID), 0u) << i;
        EXPECT_TRUE(ids.insert(l.lineID).second) << i;
    }
    ASSERT_EQ(PolylinePoints.UBound(), points);
    for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i)
        ASSERT_EQ(ids.count(PolylinePoints(i).lineID), 1u) << "point " << i << " has no line";
}

TEST_F(TheatreImportTest, TheTheatreWrittenInTheOldFormatReadsBackItemForItem) {
    largedesign::GenerateLargeDesign();
    FileDirectory = folder_.File("");
    const auto units = Instruments;
    const auto positions = LightingPositions;
    const auto texts = TextItems;
    int32_t liveUnits = CountLiveRecords(Instruments);
    int32_t liveLines = CountLiveRecords(LineItems);
    const std::string path = folder_.File("theatre.ovp");
    {
        ScriptedUi ui;
        ASSERT_EQ(WriteLegacyPlotFile(path), 0) << ui.PromptLog();
    }
    ResetDesign();
    FileDirectory = folder_.File("");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    }
    EXPECT_EQ(CountLiveRecords(Instruments), liveUnits);
    EXPECT_EQ(Instruments.UBound(), liveUnits);
    EXPECT_EQ(LineItems.UBound(), liveLines);
    ASSERT_EQ(LightingPositions.UBound(), positions.UBound());
    for (int32_t i = 1; i <= positions.UBound(); ++i) {
        EXPECT_EQ(LightingPositions(i).Name, positions(i).Name) << i;
        EXPECT_FLOAT_EQ(LightingPositions(i).Height, positions(i).Height) << i;
    }
    // The first live units in the order written, field for field where the old format holds it.
    int32_t read = 0;
    for (int32_t i = 1; i <= units.UBound() && read < 50; ++i) {
        if (units(i).Flag != 0) continue;
        const Instrument& before = units(i);
        const Instrument& after = Instruments(++read);
        EXPECT_EQ(after.Number, before.Number) << i;
        EXPECT_FLOAT_EQ(after.X, before.X) << i;
        EXPECT_EQ(after.HolderNumber, before.HolderNumber) << i;
        EXPECT_EQ(after.GelNumber(1), before.GelNumber(1)) << i;
        EXPECT_EQ(after.ChannelNumber(1), before.ChannelNumber(1)) << i;
        EXPECT_EQ(after.CircuitNumber(1), before.CircuitNumber(1)) << i;
        EXPECT_EQ(after.Type.ToText(), before.Type.ToText()) << i;
    }
    EXPECT_EQ(read, 50);
    ASSERT_EQ(TextItems.UBound(), CountLiveRecords(texts));
}

}  // namespace
}  // namespace plotfile_test
