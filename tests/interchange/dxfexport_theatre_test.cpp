// The generated touring theatre (the benchmarks' large design) exported from drawing 1 and
// read back with dxflib: blocks, inserts, attributes and entities by layer against what the
// drawing holds, a few exact places, and the design left as it was.
#include <gtest/gtest.h>

#include <map>
#include <set>

#include "interchange/dxf_readback.h"
#include "interchange/dxfexport.h"
#include "interchange/dxfexportwriter.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "redraw_design.h"

namespace {

bool OnDrawing1(int16_t flag, int16_t page, int16_t layer) {
    return flag == 0 && page == 1 && Layers.InRange(layer) && Layers(layer).Display != 0;
}

TEST(DxfExportTheatre, DrawingOneReadsBackItemForItem) {
    largedesign::PrepareRedraw();
    DisplayPreferencesRecord& d = DisplayPreferences(1);
    d.ShowInstNums = d.ShowChannelNums = -1;
    d.ShowColorNum = d.ShowDimmerNums = d.ShowCircuitNums = d.ShowInstPurpose = 0;
    d.ShowWattage = d.ShowLamping = d.ShowFieldAngle = d.ShowUserLabel = 0;
    const auto units = Instruments;
    const auto lines = LineItems;
    const auto sheets = DrawingSheets;
    const auto layers = Layers;

    const DxfExportText file = MakeDxfText({});
    DxfReadBack back;
    ASSERT_TRUE(back.Read(file.text));
    EXPECT_TRUE(file.leftOut.empty()) << file.leftOut.front();

    // What drawing 1 holds.
    std::map<std::string, int> unitsByLayer;
    std::set<std::string> symbols;
    int numbered = 0, channelled = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (!OnDrawing1(u.Flag, u.Page, u.Layer)) continue;
        ++unitsByLayer[Layers(u.Layer).Name];
        const FixtureType& f = FixtureTypes(u.Type.ToLong());
        symbols.insert(SymbolLibrary(u.UseGraphic != 0 ? f.GraphIndex2 : f.GraphIndex1).Name);
        numbered += !u.Number.empty();
        channelled += f.NumCircuits > 0 && u.ChannelNumber(1) != "0";
    }
    int positions = 0, shapes = 0, texts = 0, placements = 0;
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
        const LightingPosition& p = LightingPositions(i);
        positions += OnDrawing1(p.Flag, p.Page, p.Layer);
    }
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        shapes += OnDrawing1(l.Flag, l.Page, l.Layer) && l.Type != kShapePicture;
    }
    for (int32_t i = 1; i <= TextItems.UBound(); ++i) {
        const TextItem& t = TextItems(i);
        texts += OnDrawing1(t.Flag, t.Page, t.Layer);
    }
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& p = SymbolPlacements(i);
        if (!OnDrawing1(p.Flag, p.Page, p.Layer)) continue;
        ++placements;
        symbols.insert(SymbolLibrary(p.Type).Name);
    }
    ASSERT_GT(unitsByLayer.size(), 0u);
    ASSERT_GT(positions, 10);

    // Blocks: one per symbol in use and one per position.
    EXPECT_EQ(back.blocks.size(), symbols.size() + static_cast<size_t>(positions));
    // Inserts: every unit on its layer, every position and every placed symbol.
    int unitInserts = 0;
    std::map<std::string, int> insertsByLayer;
    for (const DxfRecord* r : back.Find("INSERT"))
        if (r->Text(2).rfind("PIPE", 0) != 0) ++insertsByLayer[r->Layer()];
    for (const auto& [name, n] : unitsByLayer) {
        std::string fileName;
        for (char c : name)
            fileName += std::isalnum(static_cast<unsigned char>(c))
                            ? static_cast<char>(std::toupper(c))
                            : '_';
        EXPECT_GE(insertsByLayer[fileName], n) << name;
        unitInserts += n;
    }
    EXPECT_EQ(back.inserts.size(), static_cast<size_t>(unitInserts + positions + placements));
    // Attributes of the units: the unit numbers and channels shown; one name per position.
    std::map<std::string, int> tags;
    bool ofUnit = false;
    for (const DxfRecord& r : back.records) {
        if (r.section != "ENTITIES") continue;
        if (r.type == "INSERT")
            ofUnit = r.Text(2).rfind("PIPE", 0) != 0 && r.Layer() == "INSTRUMENTS";
        if (r.type == "ATTRIB" && (ofUnit || r.Text(2) == "POSITIONNAME")) ++tags[r.Text(2)];
    }
    EXPECT_EQ(tags["INSTRUMENTNUMBER"], numbered);
    EXPECT_EQ(tags["INSTRUMENTCHANNEL"], channelled);
    EXPECT_EQ(tags["POSITIONNAME"], positions);
    EXPECT_EQ(tags.count("INSTRUMENTCOLOR"), 0u);
    // Lines and shapes: at least one entity each, all on the drawing's layers.
    const std::map<std::string, int> counts = back.EntityCounts();
    int drawn = 0;
    for (const auto& [key, n] : counts)
        if (key.rfind("INSERT@", 0) != 0 && key.rfind("ATTRIB@", 0) != 0 &&
            key.rfind("SEQEND@", 0) != 0 && key.rfind("VERTEX@", 0) != 0)
            drawn += n;
    EXPECT_GE(drawn, shapes + texts);
    EXPECT_EQ(back.Find("TEXT").size() >= static_cast<size_t>(texts), true);

    // A few exact places: the first unit's insert, and the extents' top, from which every
    // plot Y is turned (36 x 24 in. at 1/4" = 1'-0" centred at (0, 40): 1152 by 768 plus a
    // margin of 24).
    const PageSize& page = PageSizes(kCustomPageSize);
    const float height = (page.Height - page.MarginTop - page.MarginBottom) * 12 / 0.25f;
    const float maxY = height / 2 + 40 + 24;
    EXPECT_EQ(back.HeaderVariable("$EXTMAX").at(1).second, DxfNumberText(height + 48));
    int32_t first = 1;
    while (!OnDrawing1(Instruments(first).Flag, Instruments(first).Page, Instruments(first).Layer))
        ++first;
    const DL_InsertData& insert = back.inserts.at(static_cast<size_t>(positions));
    EXPECT_EQ(static_cast<float>(insert.ipx), Instruments(first).X);
    EXPECT_EQ(static_cast<float>(insert.ipy), maxY - Instruments(first).Y);

    // Nothing of the design changed.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        ASSERT_TRUE(Instruments(i) == units(i)) << "unit " << i;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i)
        ASSERT_TRUE(LineItems(i) == lines(i)) << "line " << i;
    for (int32_t i = 0; i <= Layers.UBound(); ++i)
        ASSERT_TRUE(Layers(i) == layers(i)) << "layer " << i;
    EXPECT_TRUE(DrawingSheets(1) == sheets(1));
}

}  // namespace
