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

// The name the file knows a layer by: its name in capitals with every other character "_";
// layer 0 is "SYSTEM" for the items that the sheet's own layer holds.
std::string FileLayer(int16_t layer, bool systemForZero) {
    if (layer == 0 && systemForZero) return "SYSTEM";
    std::string name;
    const std::string& own = Layers(layer).Name;
    const size_t first = own.find_first_not_of(' ');
    const size_t last = own.find_last_not_of(' ');
    if (first == std::string::npos) return "LAYER" + std::to_string(layer);
    for (char c : own.substr(first, last - first + 1))
        name +=
            std::isalnum(static_cast<unsigned char>(c)) ? static_cast<char>(std::toupper(c)) : '_';
    return name;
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
    int positions = 0, texts = 0, placements = 0;
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
        const LightingPosition& p = LightingPositions(i);
        positions += OnDrawing1(p.Flag, p.Page, p.Layer);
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
    // Inserts, layer by layer: every unit, position and placed symbol of the layer, exactly.
    std::map<std::string, int> expectedInserts;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        if (OnDrawing1(u.Flag, u.Page, u.Layer)) ++expectedInserts[FileLayer(u.Layer, false)];
    }
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
        const LightingPosition& p = LightingPositions(i);
        if (OnDrawing1(p.Flag, p.Page, p.Layer)) ++expectedInserts[FileLayer(p.Layer, false)];
    }
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& p = SymbolPlacements(i);
        if (OnDrawing1(p.Flag, p.Page, p.Layer)) ++expectedInserts[FileLayer(p.Layer, true)];
    }
    std::map<std::string, int> insertsByLayer;
    for (const DxfRecord* r : back.Find("INSERT")) ++insertsByLayer[r->Layer()];
    EXPECT_EQ(insertsByLayer, expectedInserts);
    int unitInserts = 0;
    for (const auto& [name, n] : unitsByLayer) unitInserts += n;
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
    // Lines, shapes and texts, layer by layer: each item gives at least one entity on its own
    // layer (a curtain or an ellipse gives many), and no layer holds drawn entities that no
    // item of it explains.
    std::map<std::string, int> itemsByLayer;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& l = LineItems(i);
        if (OnDrawing1(l.Flag, l.Page, l.Layer) && l.Type != kShapePicture)
            ++itemsByLayer[FileLayer(l.Layer, true)];
    }
    for (int32_t i = 1; i <= TextItems.UBound(); ++i) {
        const TextItem& t = TextItems(i);
        if (OnDrawing1(t.Flag, t.Page, t.Layer)) ++itemsByLayer[FileLayer(t.Layer, true)];
    }
    std::map<std::string, int> drawnByLayer;
    for (const auto& [key, n] : back.EntityCounts()) {
        const std::string type = key.substr(0, key.find('@'));
        if (type == "INSERT" || type == "ATTRIB" || type == "SEQEND" || type == "VERTEX") continue;
        drawnByLayer[key.substr(key.find('@') + 1)] += n;
    }
    for (const auto& [layer, n] : itemsByLayer) EXPECT_GE(drawnByLayer[layer], n) << layer;
    for (const auto& [layer, n] : drawnByLayer)
        EXPECT_TRUE(itemsByLayer.count(layer) != 0 || layer == "SYSTEM" || layer == "SHEET")
            << n << " entities on " << layer << " that no item of the layer explains";
    EXPECT_GE(back.Find("TEXT").size(), static_cast<size_t>(texts));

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
