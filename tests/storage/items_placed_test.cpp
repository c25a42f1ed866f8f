// The renumbered item sections: placed symbols (Graphics), texts, rulers,
// grip items and cables. Live items are written as sections 1 to n; items
// off the drawings in use are left out of the file but stay in the design.
#include <gtest/gtest.h>

#include <functional>

#include "items_testing.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "storage/plotsections.h"

namespace itemstest {

namespace {

// One kind of item with its section and the table it fills.
struct Kind {
    const char* name;
    const char* countSection;
    const char* stem;
    void (*section)(const KeyPass&);
    std::function<int32_t(int16_t page, float x)> add;
    std::function<int32_t()> last;
    std::function<int16_t&(int32_t)> flag;
    std::function<float(int32_t)> x;
    bool leavesPageZeroOut;  // else page 0 items are written
    bool emptiedWithoutCount;
};

// `x` is a coordinate each item of the kind stores, to tell items apart.
template <class R>
Kind MakeKind(const char* name, const char* countSection, const char* stem,
              void (*section)(const KeyPass&), VbArray<R>& table, float R::*x,
              bool leavesPageZeroOut, bool emptiedWithoutCount) {
    Kind k{name,    countSection, stem,    section,           nullptr,
           nullptr, nullptr,      nullptr, leavesPageZeroOut, emptiedWithoutCount};
    k.add = [&table, x](int16_t page, float value) {
        const int32_t i = AddPlotRecord(table);
        table(i).Page = page;
        table(i).*x = value;
        table(i).Layer = 5;
        return i;
    };
    k.last = [&table] { return table.UBound(); };
    k.flag = [&table](int32_t i) -> int16_t& { return table(i).Flag; };
    k.x = [&table, x](int32_t i) { return table(i).*x; };
    return k;
}

std::vector<Kind> Kinds() {
    return {
        MakeKind("placed symbols", "Graphics", "Graphic", PlotFileIO_Graphics, SymbolPlacements,
                 &SymbolPlacement::X, true, false),
        MakeKind("text items", "TEXTS", "TEXT", PlotFileIO_Texts, TextItems, &TextItem::X, false,
                 false),
        MakeKind("rulers", "RULERS", "RULER", PlotFileIO_Rulers, Rulers, &Ruler::X, false, false),
        MakeKind(
            "grip items", "GRIP", "GRIP", [](const KeyPass& p) { PlotFileIO_Grip(p); }, GripItems,
            &GripItem::X, false, true),
        MakeKind("cables", "CABLES", "CABLE", PlotFileIO_Cables, Cables, &Cable::LabelX, false,
                 true),
    };
}

using ItemsPlacedTest = ItemsTest;

// Items 1 to 6: live on drawing 1, deleted, live on drawing 3, on drawing
// 5 (beyond the three in use), on drawing 0, live on drawing 2.
TEST_F(ItemsPlacedTest, LiveItemsOnTheDrawingsInUseAreWrittenAsOneToN) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        ResetProgramState();
        DrawingCount = "3";
        for (int16_t page : {1, 1, 3, 5, 0, 2}) kind.add(page, 10.0f * kind.last() + 10.0f);
        kind.flag(2) = -1;
        DesignFile file;
        file.Write(kind.section);
        // The open design keeps every item as it was.
        EXPECT_EQ(kind.flag(4), 0);
        EXPECT_EQ(kind.flag(5), 0);

        const std::vector<float> written = kind.leavesPageZeroOut
                                               ? std::vector<float>{10, 30, 60}
                                               : std::vector<float>{10, 30, 50, 60};
        std::vector<std::string> sections;
        for (size_t n = 1; n <= written.size(); ++n)
            sections.push_back(kind.stem + std::to_string(n));
        EXPECT_EQ(file.Numbered(kind.stem), sections);
        EXPECT_EQ(file.Value(kind.countSection, "Number"), "i:" + std::to_string(written.size()));

        ResetProgramState();
        EXPECT_EQ(file.Read(kind.section), 0);
        ASSERT_EQ(kind.last(), static_cast<int32_t>(written.size()));
        for (size_t n = 1; n <= written.size(); ++n) {
            EXPECT_EQ(kind.x(static_cast<int32_t>(n)), written[n - 1]) << n;
            EXPECT_EQ(kind.flag(static_cast<int32_t>(n)), 0) << n;
        }
    }
}

// Without a count (or with a count that is reported as damage), texts,
// rulers and placed symbols keep what the design held; grip items and cables
// are emptied.
TEST_F(ItemsPlacedTest, MissingOrDamagedCount) {
    for (const Kind& kind : Kinds()) {
        SCOPED_TRACE(kind.name);
        for (int32_t count : {0, -1, 99999}) {
            DesignFile file;
            std::vector<StoreValue> values{Sng(std::string(kind.stem) + "1", "X", 99.0f)};
            if (count != 0) values.push_back(Int(kind.countSection, "Number", count));
            WriteStore(file.path(), WholeFile("10.0.0", values));
            ResetProgramState();
            kind.add(1, 1.0f);
            kind.add(1, 2.0f);
            if (count == 0) {
                EXPECT_EQ(file.Read(kind.section), 0);
            } else {
                const std::string message = OpenReportingDamage(file.path());
                EXPECT_NE(message.find("lists " + std::to_string(count) + " " + kind.name),
                          std::string::npos)
                    << message;
            }
            if (kind.emptiedWithoutCount) {
                EXPECT_EQ(kind.last(), 0) << count;
            } else {
                ASSERT_EQ(kind.last(), 2) << count;
                EXPECT_EQ(kind.x(1), 1.0f) << count;
            }
        }
    }
}

// A placed symbol's layer 0 is not written and reads back on layer 10, the
// layer such items have always come back on; a scale of 0 reads back as 1.
TEST_F(ItemsPlacedTest, PlacedSymbolOnLayerZeroComesBackOnLayerTen) {
    const int32_t i = AddPlotRecord(SymbolPlacements);
    SymbolPlacements(i).Page = 1;
    SymbolPlacements(i).Layer = 0;
    SymbolPlacements(i).Scale = 0.0f;
    SymbolPlacements(i).Texts(3).String = "  Stage left ";
    DesignFile file;
    file.Write(PlotFileIO_Graphics);
    EXPECT_FALSE(file.Has("Graphic1", "Layer"));
    EXPECT_FALSE(file.Has("Graphic1", "Scale"));
    EXPECT_EQ(file.Value("Graphic1", "TEXT3String"), "t:Stage left");
    // 10 keys a text slot at most, at least 4; then the 48 display switches.
    int textKeys = 0, switches = 0;
    for (const std::string& k : file.KeyNames("Graphic1")) {
        textKeys += k.rfind("TEXT", 0) == 0;
        switches += k.rfind("DISPLAYACCY", 0) == 0;
    }
    EXPECT_EQ(textKeys, 41);
    EXPECT_EQ(switches, 48);
    ResetProgramState();
    file.Read(PlotFileIO_Graphics);
    EXPECT_EQ(SymbolPlacements(1).Layer, 10);
    EXPECT_EQ(SymbolPlacements(1).Scale, 1.0f);
}

// Texts, rulers, grip items and cables on layer 0 (or without a layer) come
// back on their kind's default layer; older files store layers 10 lower.
TEST_F(ItemsPlacedTest, LayersOfOlderFilesAndLayerZero) {
    DefaultLayerGrip = 7;
    DefaultLayerDistro = 6;
    struct Case {
        const char* stem;
        const char* countSection;
        void (*section)(const KeyPass&);
        std::function<int16_t(int32_t)> layer;
        int16_t fallback;
    };
    const Case cases[] = {
        {"TEXT", "TEXTS", PlotFileIO_Texts, [](int32_t i) { return TextItems(i).Layer; }, 10},
        {"RULER", "RULERS", PlotFileIO_Rulers, [](int32_t i) { return Rulers(i).Layer; }, 10},
        {"GRIP", "GRIP", [](const KeyPass& p) { PlotFileIO_Grip(p); },
         [](int32_t i) { return GripItems(i).Layer; }, 7},
        {"CABLE", "CABLES", PlotFileIO_Cables, [](int32_t i) { return Cables(i).Layer; }, 6},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stem);
        const std::string s = c.stem;
        DesignFile file;
        WriteStore(file.path(), {Int(c.countSection, "Number", 3), Int(s + "1", "Layer", 2),
                                 Int(s + "2", "Layer", 0), Int(s + "3", "Page", 1)});
        file.Read(c.section, 6.1);
        EXPECT_EQ(c.layer(1), 12);
        EXPECT_EQ(c.layer(2), 10);
        EXPECT_EQ(c.layer(3), c.fallback);
        file.Read(c.section, 6.2);
        EXPECT_EQ(c.layer(1), 2);
        EXPECT_EQ(c.layer(2), c.fallback);
        EXPECT_EQ(c.layer(3), c.fallback);
    }
}

// A grip item beyond the drawings in use is left out of the file and stays
// live in the open design.
TEST_F(ItemsPlacedTest, GripItemBeyondTheDrawingsStaysInTheDesign) {
    DrawingCount = "2";
    for (int16_t page : {1, 3, 2}) {
        const int32_t i = AddPlotRecord(GripItems);
        GripItems(i).Page = page;
        GripItems(i).Type = 9;
        GripItems(i).Rotation = -30;
    }
    DesignFile file;
    file.Write(PlotFileIO_Grip);
    EXPECT_EQ(file.Value("GRIP", "Number"), "i:2");
    EXPECT_EQ(file.Numbered("GRIP"), (std::vector<std::string>{"GRIP1", "GRIP2"}));
    EXPECT_EQ(file.Value("GRIP2", "Page"), "i:2");
    EXPECT_EQ(file.Value("GRIP2", "Type"), "s:9");
    EXPECT_EQ(GripItems(2).Flag, 0);
    EXPECT_EQ(GripItems(2).Page, 3);
    ResetProgramState();
    file.Read(PlotFileIO_Grip);
    ASSERT_EQ(GripItems.UBound(), 2);
    EXPECT_EQ(GripItems(2).Number, 2);
    EXPECT_EQ(GripItems(2).Type, 9);
    EXPECT_EQ(GripItems(2).Rotation, -30);
}

// Every point in use survives, also those after a free point; the free
// point between them stays free.
TEST_F(ItemsPlacedTest, CablePointsAfterAFreePointAreKept) {
    const int32_t i = AddPlotRecord(Cables);
    Cable& c = Cables(i);
    c.Page = 1;
    for (int k : {1, 2, 3, 5}) {
        c.Nodes(k).Flag = -1;
        c.Nodes(k).X = 12.0f * k;
        c.Nodes(k).Y = -6.0f;
    }
    c.Nodes(2).Group = 1;  // a selection mark, not stored
    DesignFile file;
    file.Write(PlotFileIO_Cables);
    EXPECT_EQ(file.Value("CABLE1", "NumberNodes"), "i:5");
    EXPECT_EQ(file.Value("CABLE1", "CNode4Flag"), "i:0");
    ResetProgramState();
    file.Read(PlotFileIO_Cables);
    ASSERT_EQ(Cables.UBound(), 1);
    for (int k = 1; k <= kCableNodes; ++k) {
        const bool inUse = k == 1 || k == 2 || k == 3 || k == 5;
        EXPECT_EQ(CableNodeInUse(Cables(1).Nodes(k)), inUse) << k;
        EXPECT_EQ(Cables(1).Nodes(k).X, inUse ? 12.0f * k : 0.0f) << k;
        EXPECT_EQ(Cables(1).Nodes(k).Group, 0) << k;
    }
}

// Files of version 9.1 and older hold no colours the program reads.
TEST_F(ItemsPlacedTest, ColoursOfVersion91AreNotRead) {
    DesignFile file;
    WriteStore(file.path(), {Int("TEXTS", "Number", 1), Int("TEXT1", "ObjectColor", 255),
                             Int("GRIP", "Number", 1), Int("GRIP1", "ObjectColor", 255),
                             Int("CABLES", "Number", 1), Int("CABLE1", "ObjectColor", 255),
                             Int("Graphics", "Number", 1), Int("Graphic1", "ObjectColor", 255),
                             Int("RULERS", "Number", 1), Int("RULER1", "ObjectColor", 255)});
    const auto all = [](const KeyPass& pass) {
        PlotFileIO_Graphics(pass);
        PlotFileIO_Texts(pass);
        PlotFileIO_Rulers(pass);
        PlotFileIO_Grip(pass);
        PlotFileIO_Cables(pass);
    };
    for (double version : {9.1, 9.15}) {
        file.Read(all, version);
        const uint32_t expected = version > 9.1 ? 255u : 0u;
        EXPECT_EQ(SymbolPlacements(1).ObjectColor, expected) << version;
        EXPECT_EQ(TextItems(1).ObjectColor, expected) << version;
        EXPECT_EQ(Rulers(1).ObjectColor, expected) << version;
        EXPECT_EQ(GripItems(1).ObjectColor, expected) << version;
        EXPECT_EQ(Cables(1).ObjectColor, expected) << version;
    }
}

}  // namespace

}  // namespace itemstest
