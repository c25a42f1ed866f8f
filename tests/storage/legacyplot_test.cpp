// Lighting plots of version 5 and older: files of every layout the versions wrote, read through
// the Open command; a design written in the old format and read back; damaged files refused whole.
#include "storage/legacyplot.h"

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/vbstrings.h"
#include "design_areas_testing.h"
#include "legacy_testing.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "plotfile_testing.h"
#include "storage/designcommands.h"
#include "storage/legacybinary.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

using legacytest::OldBytes;
using legacytest::OldHeader;

class LegacyPlotTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        FileDirectory = folder_.File("");
    }
    // Opens path through the Open command's reader; answers the prompts given.
    bool OpenThroughCommand(const std::string& path, std::vector<VbMsgBoxResult> answers = {}) {
        ScriptedUi ui;
        for (VbMsgBoxResult a : answers) ui.AnswerMessageBox(a);
        const bool read = LoadDesignFile(path, DesignNaming::FromFile);
        prompts_ = ui.Prompts().size();
        log_ = ui.PromptLog();
        return read;
    }
    // A small design in the tables, with something of every kind the old format holds.
    void MakeDesign() {
        VENUE = "Hall";
        DrawingSheets(1).Name = "Plan";
        DrawingSheets(1).PageSize = 9;
        DrawingCount = "4";
        CIRCUITMAX = 2;
        Circuits.ReDim(0, 2);
        Circuits(1).Number = "A1";
        Circuits(2).Number = "94A";
        Instruments.ReDim(0, 3);
        for (int i = 1; i <= 3; ++i) {
            Instrument& u = Instruments(i);
            u.Number = std::to_string(i * 10);
            u.Page = 1;
            u.Layer = DefaultLayerInst;
            u.Type = VariantValue(std::string("1"));
            u.GelNumber(1) = "R02";
            u.ChannelNumber(1) = std::to_string(100 + i);
            u.DimmerNumber(1) = static_cast<int16_t>(i);
            u.CircuitNumber(1) = "C" + std::to_string(i);
            u.Load = 575;
            u.X = 12.5f * i;
        }
        Instruments(2).Flag = -1;  // deleted: not written
        LightingPositions.ReDim(0, 1);
        LightingPosition& p = LightingPositions(1);
        p.Name = "1st Electric";
        p.Type = kRigPipe;
        p.Page = 1;
        p.NumberPipes = 3;
        p.Spaceing = 12;
        p.Height = 136;
        p.Thickness = 3;
        LineItems.ReDim(0, 1);
        LineItems(1).Type = kShapeLine;
        LineItems(1).Layer = 12;
        LineItems(1).LabelText = "Proscenium";
        LineItems(1).FontStyle = "Arial";
        FONTLINE = FONTINST = FONTPIPE = FONTCIRCUIT = FONTREPORT = "Arial";
        LineItems(1).FontSize = 9;
        LineItems(1).Page = 1;
        Rulers.ReDim(0, 1);
        Rulers(1).Layer = 12;
        Rulers(1).FontItalic = -1;
        Rulers(1).Page = 1;
        Rulers(1).FontStyle = "Arial";
        CueList.ReDim(0, 2);
        CueList(2).Name = "Q2";
        CueList(2).Levels(512) = 255;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Alias = "S4-26";
        FixtureTypes(1).Manuf = "ETC";
        FixtureTypes(1).Model = "Source Four 26";
        FixtureTypes(1).ReservedText(9) = "kept";
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R02";
        Gels(1).Manuf = "Rosco";
        Gels(1).ColorNumber = 2;
    }
    size_t prompts_ = 0;
    std::string log_;
};

std::string OldFile(std::string_view version, double v, const OldHeader& h) {
    OldBytes f;
    legacytest::WriteOldHeader(f, version, v, h);
    f.I16(1);
    legacytest::WriteOldInstrument(f, v);
    legacytest::WriteOldEmptyRest(f, v, h.circuitMax);
    return f.b;
}

TEST_F(LegacyPlotTest, EveryLayoutReadsWithItsVersionsFields) {
    struct Case {
        const char* version;
        double v;
        std::vector<std::string> names;  // drawing name pairs the version holds
        int16_t page;                    // drawing field from 2
        const char* drawing4;
        const char* gel1;
        const char* channel1;
        const char* scroller;  // scroller channel from 4.8 on
        const char* purpose;
    } cases[] = {
        {"1", 1.0, {}, 1, "", "R02", "", "", "Front wash"},
        {"1.5", 1.5, {"Plan"}, 1, "Drawing 4", "R02", "7", "", "Front wash"},
        {"2.5", 2.5, {"Plan", "Section", "Front"}, 2, "Drawing 4", "R02", "7", "", "Front wash"},
        {"3.5", 3.5, {"Plan", "", "", ""}, 2, "Drawing 4", "R02", "7", "", "Front wash"},
        {"4.85", 4.85, {"Plan", "A", "B", "Deck"}, 2, "Deck", "R02", "7", "12", "Front wash"},
        {"5", 5.0, {"Plan", "A", "B", "Deck"}, 2, "Deck", "R02", "7", "12", "Front wash"},
        {"10.1.22", 10.1, {"Plan", "A", "B", "Deck"}, 2, "Deck", "R02", "7", "12", "Front wash"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ResetDesign();
        FileDirectory = folder_.File("");
        OldHeader h;
        h.drawingNames = c.names;
        if (c.v > 3) h.drawingNames.resize(10);
        h.pageSize = 4;
        h.findWidth = 2.0f;
        h.circuitMax = 2;
        const std::string path = folder_.File("old.ovp");
        WriteBytes(path, OldFile(c.version, c.v, h));
        ASSERT_TRUE(
            OpenThroughCommand(path, c.v <= 1 ? std::vector{vbOK} : std::vector<VbMsgBoxResult>{}))
            << log_;
        EXPECT_EQ(CurrentFileName, folder_.File("old.ovd"));
        ASSERT_EQ(Instruments.UBound(), 1);
        const Instrument& u = Instruments(1);
        EXPECT_EQ(u.Number, "5");
        EXPECT_EQ(u.Page, c.page);
        EXPECT_EQ(u.Layer, DefaultLayerInst);
        EXPECT_EQ(u.Purpose(1), c.purpose);
        EXPECT_EQ(u.Type.ToText(), "2");
        EXPECT_EQ(u.GelNumber(1), c.gel1);
        EXPECT_EQ(u.ChannelNumber(1), c.channel1);
        EXPECT_EQ(u.AccessoryPatches(kScrollerSlot).StartChan, c.scroller);
        EXPECT_EQ(u.CircuitNumber(1), c.v > 1 ? "C9" : "");
        EXPECT_EQ(u.DimmerNumber(1), c.v > 1 ? 8 : 0);
        EXPECT_EQ(u.Lamp, c.v > 1.9 ? "HPL575" : "575");
        if (c.v >= 4.9) {
            EXPECT_EQ(u.GelNumber(6), "6");
        }
        if (c.v < 5.9) {
            EXPECT_EQ(u.Group, 0);
        }
        EXPECT_EQ(DrawingSheets(4).Name, c.drawing4);
        EXPECT_EQ(DrawingSheets(1).Name, c.v <= 1 ? "Lighting Plan" : "Plan");
        EXPECT_EQ(DrawingCount, c.v <= 1 ? "1" : "3");  // the count the file holds
        EXPECT_EQ(DrawingSheets(12).PageSize, 6);       // 4 of the old table, on every drawing
        EXPECT_FLOAT_EQ(DrawingSheets(7).MeasX, 30.0f);
        EXPECT_FLOAT_EQ(FindWidth, 0.4f);
        EXPECT_EQ(Layers(1).Name, "Walls");
        EXPECT_EQ(Layers(200).Name, DefaultLayerName(200));
        EXPECT_EQ(Circuits.UBound(), 2);
        EXPECT_EQ(Circuits(2).Number, "2");
        EXPECT_EQ(NOCOLOR, "OW");
        EXPECT_EQ(Rulers.UBound(), 0);
        EXPECT_EQ(CueList.UBound(), 1);
    }
}

// A file of rigging and drawing items: one position, `kinds` rigging kinds, two lines, a ruler
// whose two italic fields differ (from 2 on) and `cues` empty cues (files up to 3 carry none).
std::string RiggingFile(std::string_view version, double v, const legacytest::OldPosition& p,
                        int kinds, int cues) {
    OldBytes f;
    OldHeader h;
    h.drawingNames.resize(v > 3 ? 10 : (v > 1.9 ? 3 : (v > 1 ? 1 : 0)));
    legacytest::WriteOldHeader(f, version, v, h);
    f.I16(0).I16(0).I16(1);  // no instruments or placed symbols; one position
    legacytest::WriteOldPosition(f, v, p);
    f.I16(kinds);
    for (int k = 1; k <= kinds; ++k) legacytest::WriteOldKind(f, v, 3, 60, 12, 10);
    f.I16(0).I16(0).I16(0).I16(0);  // circuits (none in the preferences), dimmers, channels
    f.I16(2);
    legacytest::WriteOldLine(f, v, "Proscenium Arch Line X", "", 0);
    legacytest::WriteOldLine(f, v, "DS", "Courier New", 9);
    f.I16(0);
    if (v > 1.9) {
        f.I16(1).I16(0).I16(1).I16(2).I16(0).Sng(96).Sng(10).Sng(20).I16(0).Txt("Arial").Sng(8);
        f.I16(0).I16(0).I16(-1).Sng(0).Sng(8);
    }
    f.I16(0).I16(cues);
    f.I16(0).I16(0).I16(0);
    if (v > 1.9) f.I16(0);
    return f.b;
}

TEST_F(LegacyPlotTest, RiggingAndDrawingItemsOfEveryLayout) {
    struct Case {
        const char* version;
        double v;
        legacytest::OldPosition position;
        float height;  // as read and converted
        float labelX;
        int16_t lineLayer;
        const char* label;
        int cues;
    } cases[] = {
        // Files before 1.1 take pipes, height and spacing from the position's kind (a boom, 4).
        {"1", 1.0, {4, 1, 0, 0, 2, 250, 0}, 90, 250, 10, "Proscenium Arch Line", 5},
        // A truss of files before 6.4 holds its spacing as its height; before 2.1 an unset label
        // place is the position's.
        {"2", 2.0, {2, 1, 24, 100, 2, 250, 0}, 24, 250, 12, "Proscenium Arch Line", 0},
        {"6.0", 6.0, {2, 1, 24, 100, 0, 250, 0}, 24, 0, 12, "Proscenium Arch Line", 0},
        {"6.4", 6.4, {2, 1, 24, 100, 2, 250, 0}, 100, 0, 12, "Proscenium Arch Line", 0},
        // A position of several pipes holds its top pipe's height.
        {"5", 5.0, {1, 3, 12, 100, 2, 250, 40}, 136, 40, 12, "Proscenium Arch Line", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.version);
        ResetDesign();
        FileDirectory = folder_.File("");
        const std::string kept = PlotTables().PositionTypes(4).Name;
        const std::string path = folder_.File("rigging.ovp");
        WriteBytes(path, RiggingFile(c.version, c.v, c.position, c.v < 1.1 ? 4 : 3, c.cues));
        ASSERT_TRUE(
            OpenThroughCommand(path, c.v <= 1 ? std::vector{vbOK} : std::vector<VbMsgBoxResult>{}))
            << log_;
        ASSERT_EQ(LightingPositions.UBound(), 1);
        const LightingPosition& p = LightingPositions(1);
        EXPECT_FLOAT_EQ(p.Height, c.height);
        EXPECT_FLOAT_EQ(p.LabelX, c.labelX);
        EXPECT_EQ(p.Thickness, 2);  // 0 is read as 2
        EXPECT_EQ(p.Layer, DefaultLayerPipe);
        EXPECT_EQ(p.Page, 1);
        EXPECT_FLOAT_EQ(p.Price1, 4.0f);  // the fourth of the four prices
        if (c.v < 1.1) {
            EXPECT_EQ(p.NumberPipes, 3);
            EXPECT_FLOAT_EQ(p.Length, 12.0f);
            EXPECT_FLOAT_EQ(p.TrimR, p.TrimL);
            EXPECT_EQ(PlotTables().PositionTypes(4).Name, "Kind");
        } else {
            EXPECT_EQ(PlotTables().PositionTypes(3).Name, "Kind");
            EXPECT_EQ(PlotTables().PositionTypes(4).Name,
                      kept);  // rows the file does not give stay
        }
        ASSERT_EQ(LineItems.UBound(), 2);
        EXPECT_EQ(LineItems(1).Layer, c.lineLayer);
        EXPECT_EQ(LineItems(1).LabelText, c.label);
        EXPECT_EQ(LineItems(1).FontStyle.TrimmedRight(), FONTLINE);  // no name: the line font
        EXPECT_FLOAT_EQ(LineItems(1).FontSize, FONTLINESIZE);
        EXPECT_EQ(LineItems(2).FontStyle.TrimmedRight(), "Courier New");
        EXPECT_FLOAT_EQ(LineItems(1).Z2, c.v > 1 ? 2.0f : 0.0f);
        EXPECT_EQ(Rulers.UBound(), c.v > 1.9 ? 1 : 0);
        if (c.v > 1.9) {
            EXPECT_EQ(Rulers(1).Layer, 12);
            EXPECT_EQ(Rulers(1).FontItalic, -1);  // the second italic field
        }
        EXPECT_EQ(CueList.UBound(), c.cues > 1 ? c.cues : 1);
    }
}

TEST_F(LegacyPlotTest, PlacedSymbolsOfEveryLayout) {
    struct Case {
        const char* version;
        double v;
        const char* purpose;
        int purposeNumber;
        int16_t page, layer;
        float scale;
        const char* typeName;  // from 3.1 in the file; before, the library's name at the index
    } cases[] = {
        {"1", 1.0, "Set", -1, 1, 0, 0.0f, "Second"},
        {"2", 2.0, "Set", -1, 2, 15, 1.5f, "Second"},
        {"3", 3.0, "Props", -1, 2, 15, 1.5f, "Second"},
        {"3", 3.0, "", 7, 2, 15, 1.5f, "Second"},
        {"3.1", 3.1, "Props", -1, 2, 15, 1.5f, "Chair"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + " " + c.purpose);
        ResetDesign();
        FileDirectory = folder_.File("");
        SymbolLibrary.ReDim(0, 3);
        SymbolLibrary(1).Name = "First";
        SymbolLibrary(2).Name = " Second ";
        SymbolLibrary(3).Name = "Chair";
        OldBytes f;
        OldHeader h;
        h.drawingNames.resize(c.v > 3 ? 10 : (c.v > 1.9 ? 3 : (c.v > 1 ? 1 : 0)));
        legacytest::WriteOldHeader(f, c.version, c.v, h);
        f.I16(0).I16(1);
        legacytest::WriteOldPlacement(f, c.v, c.purpose, c.purposeNumber);
        OldBytes rest;
        legacytest::WriteOldEmptyRest(rest, c.v);
        f.b += rest.b.substr(2);  // the rest after its empty placed-symbol count
        const std::string path = folder_.File("symbols.ovp");
        WriteBytes(path, f.b);
        ASSERT_TRUE(
            OpenThroughCommand(path, c.v <= 1 ? std::vector{vbOK} : std::vector<VbMsgBoxResult>{}))
            << log_;
        ASSERT_EQ(SymbolPlacements.UBound(), 1);
        const SymbolPlacement& s = SymbolPlacements(1);
        EXPECT_EQ(s.Page, c.page);
        EXPECT_EQ(s.Layer, c.layer);
        EXPECT_FLOAT_EQ(s.Scale, c.scale);
        EXPECT_EQ(s.Purpose, c.purposeNumber >= 0 ? std::to_string(c.purposeNumber) : c.purpose);
        EXPECT_EQ(s.TypeName, c.typeName);
        EXPECT_EQ(vb::Trim(SymbolLibrary(s.Type).Name), c.typeName) << "linked by name";
        EXPECT_EQ(s.Texts(1).String, "SEAT");
        EXPECT_EQ(s.Orientation, 45);
    }
}

// A plot of version v whose records carry nothing in their texts: `symbols` placed symbols, two
// positions and two rigging kinds without names, two lines without label or font, `texts` text
// items, and a gel and a gobo of empty texts in its library. The table that `raise` names claims
// 1,000 records, far more than the file can hold.
std::string BareTextsFile(std::string_view version, double v, int symbols, int texts,
                          std::string_view raise = {}) {
    const auto count = [&](std::string_view table, int n) { return raise == table ? 1000 : n; };
    OldBytes f;
    OldHeader h;
    h.drawingNames.resize(v > 3 ? 10 : (v > 1.9 ? 3 : (v > 1 ? 1 : 0)));
    legacytest::WriteOldHeader(f, version, v, h);
    f.I16(count("instruments", 0));
    f.I16(count("placed symbols", symbols));
    for (int k = 1; k <= symbols; ++k) legacytest::WriteOldBarePlacement(f, v, k);
    f.I16(count("positions", 2));
    legacytest::OldPosition bare;
    bare.name = "";
    legacytest::WriteOldPosition(f, v, bare);
    legacytest::WriteOldPosition(f, v, bare);
    f.I16(count("kinds", 2));
    legacytest::WriteOldKind(f, v, 1, 20, 40, 0, "");
    legacytest::WriteOldKind(f, v, 1, 22, 40, 0, "");
    f.I16(0).I16(0).I16(0).I16(0);  // circuits (none in the preferences), dimmers, channels
    f.I16(count("lines", 2));
    legacytest::WriteOldLine(f, v, "", "", 0);
    legacytest::WriteOldLine(f, v, "", "", 0);
    f.I16(count("texts", texts));
    for (int k = 1; k <= texts; ++k) legacytest::WriteOldBareText(f, v, k);
    if (v > 1.9) f.I16(0);                  // rulers
    f.I16(0).I16(0);                        // cues
    f.I16(0).I16(0).I16(count("gels", 1));  // fixture types, lamps, gels
    f.Txt("");
    if (v > 1) f.I16(0);
    f.Txt("").I16(7).I16(0).Txt("").I16(0).I16(0).I16(0).Txt("").Txt("");
    if (v > 1.9) f.I16(1).Txt("").I16(0).Txt("").Txt("").Txt("").I16(0).Txt("").Txt("").Txt("");
    return f.b;
}

TEST_F(LegacyPlotTest, RecordsWithEmptyTextsReadWhole) {
    struct Case {
        const char* version;
        double v;
        int symbols, texts;
    } cases[] = {{"1", 1.0, 1, 3},        {"1", 1.0, 30, 20}, {"3", 3.0, 30, 2},
                 {"5", 5.0, 1, 1},        {"5", 5.0, 30, 5},  {"10.1.22", 10.1, 1, 1},
                 {"10.1.22", 10.1, 30, 3}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.version) + ": " + std::to_string(c.symbols) + " symbols, " +
                     std::to_string(c.texts) + " texts");
        ResetDesign();
        FileDirectory = folder_.File("");
        const std::string path = folder_.File("bare.ovp");
        WriteBytes(path, BareTextsFile(c.version, c.v, c.symbols, c.texts));
        ASSERT_TRUE(
            OpenThroughCommand(path, c.v <= 1 ? std::vector{vbOK} : std::vector<VbMsgBoxResult>{}))
            << log_;
        ASSERT_EQ(SymbolPlacements.UBound(), c.symbols);
        for (int k = 1; k <= c.symbols; ++k) {
            EXPECT_FLOAT_EQ(SymbolPlacements(k).X, 5.0f * k);
            EXPECT_EQ(SymbolPlacements(k).Texts(1).String, "");
        }
        ASSERT_EQ(TextItems.UBound(), c.texts);
        EXPECT_FLOAT_EQ(TextItems(c.texts).X, 10.0f * c.texts);
        ASSERT_EQ(LightingPositions.UBound(), 2);
        EXPECT_EQ(LightingPositions(2).Name, "");
        EXPECT_EQ(LineItems.UBound(), 2);
        ASSERT_EQ(Gels.UBound(), 1);
        EXPECT_EQ(Gels(1).ColorNumber, 7);
        if (c.v > 1.9) {
            EXPECT_EQ(Gobos.UBound(), 1);
        }
    }
}

TEST_F(LegacyPlotTest, ACountNoFileOfItsSizeCanHoldIsRefusedAtTheCount) {
    Instruments.ReDim(0, 1);
    Instruments(1).Number = "in hand";
    for (const char* table : {"placed symbols", "positions", "kinds", "lines", "texts", "gels"})
        for (const auto& [version, v] : {std::pair{"1", 1.0}, {"5", 5.0}, {"10.1.22", 10.1}}) {
            SCOPED_TRACE(std::string(table) + " of version " + version);
            const std::string path = folder_.File("raised.ovp");
            WriteBytes(path, BareTextsFile(version, v, 2, 2, table));
            EXPECT_FALSE(
                OpenThroughCommand(path, v <= 1 ? std::vector{vbOK, vbOK} : std::vector{vbOK}));
            EXPECT_NE(log_.find("File Load was aborted"), std::string::npos) << log_;
            EXPECT_NE(log_.find("claims 1000"), std::string::npos) << log_;
            EXPECT_EQ(Instruments(1).Number, "in hand");
        }
    // One instrument of the newest layout claimed as two: the count is refused before any record
    // is read, not half-way through the second.
    OldHeader h;
    h.drawingNames.resize(10);
    std::string two = OldFile("10.1.22", 10.1, h);
    OldBytes probe;
    legacytest::WriteOldHeader(probe, "10.1.22", 10.1, h);
    two[probe.b.size()] = 2;
    const std::string path = folder_.File("two.ovp");
    WriteBytes(path, two);
    EXPECT_FALSE(OpenThroughCommand(path, {vbOK}));
    EXPECT_NE(log_.find("claims 2 instruments"), std::string::npos) << log_;
}

TEST_F(LegacyPlotTest, ColourNumbersOfOldFilesBecomeTheirGelsAliases) {
    OldBytes f;
    OldHeader h;
    h.drawingNames.resize(10);
    legacytest::WriteOldHeader(f, "5", 5.0, h);
    f.I16(1);
    legacytest::WriteOldInstrument(f, 5.0, "27");
    OldBytes rest;
    legacytest::WriteOldEmptyRest(rest, 5.0);
    // The empty library at the end gives way to one of two gels, one without an alias.
    rest.b.resize(rest.b.size() - 8);
    rest.I16(0).I16(0).I16(2);
    rest.Txt("").I16(1).Txt("Lee").I16(27).I16(40).Txt("Red").I16(255).I16(0).I16(0).Txt("").Txt(
        "");
    rest.Txt("R07")
        .I16(1)
        .Txt("Rosco")
        .I16(7)
        .I16(60)
        .Txt("Pink")
        .I16(255)
        .I16(0)
        .I16(0)
        .Txt("")
        .Txt("");
    rest.I16(0);
    const std::string path = folder_.File("gels.ovp");
    WriteBytes(path, f.b + rest.b);
    ASSERT_TRUE(OpenThroughCommand(path)) << log_;
    EXPECT_EQ(Instruments(1).GelNumber(1), "L27");  // the alias made from maker and number
    EXPECT_EQ(Instruments(1).Group, 0);
    ASSERT_GE(GroupNames.UBound(), 4);  // groups up to the largest group number, 4
    EXPECT_EQ(GroupNames(4), "Group 4");
}

TEST_F(LegacyPlotTest, ADesignWrittenInTheOldFormatReadsBack) {
    MakeDesign();
    Instruments(3).Gobo(2) = "G2";  // a second gobo the old format cannot hold
    const std::string path = folder_.File("written.ovp");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // what the old format cannot hold
        ASSERT_TRUE(SaveDesignAs(path, false)) << ui.PromptLog();
        EXPECT_NE(ui.Prompts().at(0).text.find("cannot hold"), std::string::npos) << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, path);
    ResetDesign();
    FileDirectory = folder_.File("");
    ASSERT_TRUE(OpenThroughCommand(path)) << log_;
    EXPECT_EQ(CurrentFileName, folder_.File("written.ovd"));
    EXPECT_EQ(VENUE, "Hall");
    EXPECT_EQ(DrawingSheets(1).Name, "Plan");
    EXPECT_EQ(DrawingSheets(1).PageSize, 9);  // the page size comes back as itself
    EXPECT_EQ(DrawingCount, "4");
    ASSERT_EQ(Instruments.UBound(), 2);  // the deleted unit is not written
    EXPECT_EQ(Instruments(2).Number, "30");
    EXPECT_EQ(Instruments(2).ChannelNumber(1), "103");
    EXPECT_EQ(Instruments(2).CircuitNumber(1), "C3");
    EXPECT_FLOAT_EQ(Instruments(2).X, 37.5f);
    EXPECT_FLOAT_EQ(LightingPositions(1).Height, 136.0f);  // 100 in the file, 3 pipes of 12
    EXPECT_EQ(LightingPositions(1).Thickness, 3);
    EXPECT_EQ(LineItems(1).Layer, 12);
    EXPECT_EQ(LineItems(1).LabelText, "Proscenium");
    EXPECT_EQ(Rulers(1).Layer, 12);
    EXPECT_EQ(Rulers(1).FontItalic, -1);
    ASSERT_EQ(CueList.UBound(), 2);
    EXPECT_EQ(CueList(2).Name, "Q2");
    EXPECT_EQ(CueList(2).Levels(512), 255);
    EXPECT_EQ(Circuits(2).Number, "94A");
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(FixtureTypes(1).Model, "Source Four 26");
    EXPECT_EQ(FixtureTypes(1).ReservedText(9), "kept");
    EXPECT_EQ(Gels(1).Alias, "R02");
}

// An old plot whose items hold a place or size beyond the drawing, or no number, opens with those
// items left out and named in one message; the rest of the design is read.
TEST_F(LegacyPlotTest, ItemsBeyondTheDrawingAreLeftOutAndNamed) {
    MakeDesign();
    Instruments(3).X = 1e30f;
    LineItems(1).X1 = std::numeric_limits<float>::quiet_NaN();
    const std::string path = folder_.File("far.ovp");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // what the old format cannot hold
        ASSERT_TRUE(SaveDesignAs(path, false)) << ui.PromptLog();
    }
    ResetDesign();
    FileDirectory = folder_.File("");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_EQ(text.rfind("The lighting plot file " + path + " is damaged:", 0), 0u) << text;
    for (const char* named :
         {"A place or size of the instrument 2 (", " feet) is beyond the drawing",
          "The instrument was left out.", "A place or size of the line 1 is not a number.",
          "The line was left out."})
        EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
    EXPECT_TRUE(text.ends_with("The rest of the design was read.")) << text;
    ASSERT_EQ(Instruments.UBound(), 2);
    EXPECT_EQ(Instruments(1).Flag, 0);
    EXPECT_EQ(Instruments(1).Number, "10");
    EXPECT_EQ(Instruments(2).Flag, -1);
    ASSERT_EQ(LineItems.UBound(), 1);
    EXPECT_EQ(LineItems(1).Flag, -1);
    EXPECT_EQ(LightingPositions(1).Flag, 0);
    EXPECT_EQ(VENUE, "Hall");
}

TEST_F(LegacyPlotTest, TextsAreWindows1252InTheFileAndUtf8InTheDesign) {
    MakeDesign();
    VENUE = "Th\xC3\xA9\xC3\xA2tre \xE2\x80\x9CLa Cigale\xE2\x80\x9D";  // Théâtre “La Cigale”
    const std::string path = folder_.File("accents.ovp");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_TRUE(SaveDesignAs(path, false)) << ui.PromptLog();
    }
    const std::string bytes = ReadBytes(path);
    EXPECT_NE(bytes.find("Th\xE9\xE2tre \x93La Cigale\x94"), std::string::npos)
        << "one byte a character, in Windows-1252";
    ResetDesign();
    FileDirectory = folder_.File("");
    ASSERT_TRUE(OpenThroughCommand(path)) << log_;
    EXPECT_EQ(VENUE, "Th\xC3\xA9\xC3\xA2tre \xE2\x80\x9CLa Cigale\xE2\x80\x9D");
}

// The question before a save in the old format names the texts the file cannot keep as they are
// (a character Windows-1252 has no byte for is written as "?"), and says nothing of texts it keeps.
TEST_F(LegacyPlotTest, SaveAsTheOldFormatNamesTheTextsItCannotKeep) {
    const struct {
        const char* venue;
        const char* note;  // of the question, or none
    } cases[] = {
        {"Th\xC3\xA9\xC3\xA2tre \xE2\x80\x9CLa Cigale\xE2\x80\x9D", nullptr},
        {"Hall \xCE\xA6", "1 text loses characters that the old format has no byte for"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.venue);
        MakeDesign();
        VENUE = c.venue;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        EXPECT_FALSE(SaveDesignAs(folder_.File("asked.ovp"), false));
        ASSERT_FALSE(ui.Prompts().empty());
        const std::string& question = ui.Prompts()[0].text;
        if (c.note) {
            EXPECT_NE(question.find(c.note), std::string::npos) << question;
            EXPECT_NE(question.find(std::string("the first is \"") + c.venue + "\""),
                      std::string::npos)
                << question;
        } else {
            EXPECT_EQ(question.find("text loses"), std::string::npos) << question;
        }
    }
}

// A fixed field is cut to its length: characters cut are a change, blanks cut are not.
TEST(LegacyFields, AFixedFieldCutOnlyOfBlanksChangesNoText) {
    const struct {
        std::string text;
        int32_t changed;
    } cases[] = {
        {"Arial", 0},
        {"Arial" + std::string(30, ' '), 0},
        {"Arial Narrow Bold Condensed", 1},
        {"\xCE\xA6", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        LegacyIO io = LegacyIO::Writer(ProgramVersionValue());
        std::string text = c.text;
        io.Fixed(text, 20);
        EXPECT_EQ(io.Bytes().size(), 20U);
        EXPECT_EQ(io.ChangedTexts(), c.changed);
        if (c.changed) {
            EXPECT_EQ(io.FirstChangedText(), c.text);
        }
    }
}

TEST_F(LegacyPlotTest, SaveAsTheOldFormatCancelledWritesNothing) {
    MakeDesign();
    const std::string path = folder_.File("never.ovp");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbCancel);
    EXPECT_FALSE(SaveDesignAs(path, false));
    EXPECT_FALSE(std::filesystem::exists(path));
}

TEST_F(LegacyPlotTest, AValueTooLargeForItsFieldStopsTheSaveAndKeepsTheOldFile) {
    MakeDesign();
    const std::string path = folder_.File("kept.ovp");
    WriteBytes(path, "old content");
    Instruments(1).Load = 37500;  // a strip of 15 cells of 2,500 W
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(SaveDesignAs(path, false));
    EXPECT_NE(ui.PromptLog().find("File Save aborted due to error!"), std::string::npos)
        << ui.PromptLog();
    EXPECT_EQ(ReadBytes(path), "old content");
}

TEST_F(LegacyPlotTest, DamagedFilesAreRefusedAndTheDesignInHandStays) {
    MakeDesign();
    const std::string good = folder_.File("good.ovp");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_TRUE(SaveDesignAs(good, false));
    }
    const std::string bytes = ReadBytes(good);
    // The instrument count follows the header.
    LegacyIO header = LegacyIO::Writer(ProgramVersionValue());
    legacy_plot::HeaderBlock(header);
    const size_t count = header.Bytes().size();
    // The design in hand, the one every refused open must leave.
    ResetDesign();
    FileDirectory = folder_.File("");
    Instruments.ReDim(0, 1);
    Instruments(1).Number = "in hand";
    Instruments(1).Page = 1;
    Instruments(1).Type = VariantValue(0);
    CurrentFileName = folder_.File("hand.ovd");

    std::vector<std::pair<std::string, std::string>> damaged;
    for (size_t cut : {size_t{1}, size_t{3}, size_t{40}, bytes.size() / 3, bytes.size() / 2,
                       bytes.size() - 9, bytes.size() - 1})
        damaged.emplace_back("cut at " + std::to_string(cut), bytes.substr(0, cut));
    // A negative text length right after the leading value.
    std::string negative = bytes;
    negative[2] = '\xff';
    negative[3] = '\xff';
    damaged.emplace_back("negative version length", negative);
    // The instrument count raised far beyond what the file holds.
    std::string raised = bytes;
    raised[count] = '\x30';
    raised[count + 1] = '\x75';  // 30000 instruments
    damaged.emplace_back("raised instrument count", raised);
    // Eleven rigging kinds, one more than there are.
    damaged.emplace_back("eleven rigging kinds",
                         RiggingFile("5", 5.0, legacytest::OldPosition{}, 11, 0));
    for (const auto& [what, content] : damaged) {
        SCOPED_TRACE(what);
        const std::string path = folder_.File("bad.ovp");
        WriteBytes(path, content);
        EXPECT_FALSE(OpenThroughCommand(path, {vbOK}));
        EXPECT_NE(log_.find("File Load was aborted"), std::string::npos) << log_;
        ASSERT_EQ(Instruments.UBound(), 1);
        EXPECT_EQ(Instruments(1).Number, "in hand");
        EXPECT_EQ(CurrentFileName, folder_.File("hand.ovd"));
    }
}

TEST_F(LegacyPlotTest, AFolderInPlaceOfTheFileIsRefusedInOpensWords) {
    const std::string path = folder_.File("folder.ovp");
    std::filesystem::create_directories(path);
    EXPECT_FALSE(OpenThroughCommand(path, {vbOK}));
    EXPECT_EQ(prompts_, 1U) << log_;
}

// The file of the design in hand as Save As in the old format writes it (its question answered
// OK), and the question it asked.
std::string SaveInTheOldFormat(const std::string& path) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_TRUE(SaveDesignAs(path, false)) << ui.PromptLog();
    return ui.Prompts().empty() ? std::string() : ui.Prompts()[0].text;
}

// The byte of the file of the design in hand at which its cue count stands: the blocks up to the
// cues, written with no cue, end with the count.
size_t CueCountOfTheDesign() {
    const VbArray<Cue> cues = CueList;
    CueList.ReDim(0, 0);
    LegacyIO io = LegacyIO::Writer(ProgramVersionValue());
    for (auto block :
         {legacy_plot::HeaderBlock, legacy_plot::InstrumentBlock, legacy_plot::SymbolBlock,
          legacy_plot::PositionBlocks, legacy_plot::PatchBlocks, legacy_plot::DrawingItemBlocks})
        block(io);
    CueList = cues;
    return io.Bytes().size() - 2;
}

std::string UnreadNote(size_t end, size_t size) {
    return "The design's fields end at byte " + std::to_string(end) + " of the file's " +
           std::to_string(size) + " bytes; the " + std::to_string(size - end) +
           " bytes after them were not read.";
}

// Nothing follows the library in a file: one whose count was read one short, or that goes on after
// its last field, opens (an old version's save over a longer file may have left such an end), but
// with a note saying where the design's fields ended and how many bytes were not read, so that
// the missing tables are not taken for the file's. It takes the ".ovd" name, so no save writes
// over it.
TEST_F(LegacyPlotTest, AFileThatGoesOnAfterItsLastFieldOpensWithADamageNote) {
    MakeDesign();
    CueList(2).Name.clear();
    const std::string good = folder_.File("good.ovp");
    SaveInTheOldFormat(good);
    const std::string bytes = ReadBytes(good);
    const size_t cueCount = CueCountOfTheDesign();
    ASSERT_EQ(bytes.substr(cueCount, 2), std::string("\x02\x00", 2));
    std::string oneCueShort = bytes;
    oneCueShort[cueCount] = '\x01';
    OldHeader h;
    h.drawingNames.resize(10);
    const std::string oldest = OldFile("1", 1.0, OldHeader{});
    const std::string five = OldFile("5", 5.0, h);
    const std::string twoBytes("\x01\x00", 2);
    const struct {
        const char* name;
        std::string content;
        size_t end;  // where the design's fields end
        int32_t gels;
        int32_t cues;
        bool converted;  // a file of version 1, which says it is converted
    } cases[] = {
        // The second cue is read as the library, which so reads as none; the library stays unread.
        {"the cue count one short", oneCueShort, cueCount + 2 + 1052 + 8, 0, 1, false},
        {"bytes after the library", bytes + std::string(5, '\x7f'), bytes.size(), 1, 2, false},
        {"a file of version 1 that goes on after its gels", oldest + twoBytes, oldest.size(), 0, 1,
         true},
        {"a file of version 5 that goes on after its gobos", five + twoBytes, five.size(), 0, 1,
         false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FileDirectory = folder_.File("");
        const std::string path = folder_.File("long.ovp");
        WriteBytes(path, c.content);
        ASSERT_TRUE(
            OpenThroughCommand(path, c.converted ? std::vector{vbOK, vbOK} : std::vector{vbOK}))
            << log_;
        ASSERT_EQ(prompts_, c.converted ? 2U : 1U) << log_;
        EXPECT_NE(log_.find("The lighting plot file " + path + " is damaged:"), std::string::npos)
            << log_;
        EXPECT_NE(log_.find(UnreadNote(c.end, c.content.size())), std::string::npos) << log_;
        EXPECT_NE(log_.find("check the design before you save it."), std::string::npos) << log_;
        EXPECT_EQ(CurrentFileName, folder_.File("long.ovd"));
        EXPECT_EQ(Gels.UBound(), c.gels);
        EXPECT_EQ(CueList.UBound(), c.cues);
    }
    // The file as it was written opens without a word.
    ResetDesign();
    FileDirectory = folder_.File("");
    ASSERT_TRUE(OpenThroughCommand(good)) << log_;
    EXPECT_EQ(prompts_, 0U) << log_;
}

// A refused open leaves every area of the program's state as the design in hand had it: also the
// world extent the header holds and the version of the file the design came from, whether the
// file is refused in its header, at its end or after its last field was read.
TEST_F(LegacyPlotTest, ARefusedOpenLeavesEveryAreaAsItWas) {
    const std::string inHand = folder_.File("in hand.ovp");
    {
        MakeDesign();
        SaveInTheOldFormat(inHand);
        ResetDesign();
        FileDirectory = folder_.File("");
    }
    // The files refused: the header's world extent and version differ from the design in hand's.
    MakeDesign();
    WorldExtent = 4321;
    const std::string written = folder_.File("written.ovp");
    ASSERT_EQ(WriteLegacyPlotFile(written), 0);
    const std::string bytes = ReadBytes(written);
    DrawingSheets(CurrentDrawing).PageScale = 0.0f;  // no world extent can be made of it
    const std::string noScale = folder_.File("no scale.ovp");
    ASSERT_EQ(WriteLegacyPlotFile(noScale), 0);
    OldHeader h;
    h.drawingNames.resize(10);
    const std::string five = OldFile("5", 5.0, h);
    ResetDesign();
    FileDirectory = folder_.File("");
    ASSERT_TRUE(OpenThroughCommand(inHand)) << log_;
    VENUE = "not saved yet";
    DesignModified = -1;
    ASSERT_NE(WorldExtent, 4321);
    const DesignAreas before;

    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"cut inside the header", bytes.substr(0, 300)},
        {"cut in its last field", bytes.substr(0, bytes.size() - 1)},
        {"a page scale of 0", ReadBytes(noScale)},
        {"a file of version 5 cut in its library", five.substr(0, five.size() - 3)},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = folder_.File("refused.ovp");
        WriteBytes(path, c.content);
        EXPECT_FALSE(OpenThroughCommand(path, {vbOK}));
        EXPECT_NE(log_.find("File Load was aborted"), std::string::npos) << log_;
        const std::vector<std::string> changed = DesignAreas().ChangedSince(before);
        EXPECT_TRUE(changed.empty()) << AreaList(changed);
        EXPECT_EQ(CurrentFileName, folder_.File("in hand.ovd"));
    }
}

// The question Save As asks before it writes the design in hand in the old format, cancelled.
std::string OldFormatQuestion(const std::string& path) {
    ScriptedUi ui;
    ui.AnswerMessageBox(vbCancel);
    EXPECT_FALSE(SaveDesignAs(path, false));
    return ui.Prompts().empty() ? std::string() : ui.Prompts()[0].text;
}

// The question before a save in the old format names every kind of value of the design that the
// file has no field for, counting the records that hold one, and nothing of values at their
// defaults nor of values the file holds.
TEST_F(LegacyPlotTest, SaveAsTheOldFormatNamesEveryKindOfValueItCannotHold) {
    const auto addGobo = [](const char* style, const char* material) {
        Gobos.ReDim(0, 1);
        Gobos(1).Alias = "G1";
        Gobos(1).Style = style;
        Gobos(1).Material = material;
    };
    const struct {
        const char* name;
        std::function<void()> change;
        const char* named;   // the line the question then holds
        const char* absent;  // or the words it still does not hold
    } cases[] = {
        {"a line's fill colour", [] { LineItems(1).FillColor = 0xFFFFFF; },
         "1 line loses its line and fill colours", nullptr},
        {"a line's second radius", [] { LineItems(1).Radius2 = 10; },
         "1 line loses values of its shape", nullptr},
        {"a line's ID", [] { LineItems(1).lineID = "L1"; }, "1 line loses its line ID", nullptr},
        {"a line's bold label", [] { LineItems(1).FontBold = -1; },
         "1 line loses the bold, italic or underline of its label", nullptr},
        {"a picture's file", [] { LineItems(1).FileName = "stage.png"; },
         "1 line loses its picture file or web link", nullptr},
        {"a position's trim after its name", [] { LightingPositions(1).AppendTrim = -1; },
         "1 lighting position loses its colour, connector", nullptr},
        {"a rigging kind's side arm", [] { PlotTables().PositionTypes(1).SideArm = 1; },
         "1 rigging kind loses defaults", nullptr},
        {"a moving light", [] { FixtureTypes(1).Moveable = 2; },
         "1 fixture type loses whether it is a moving light", nullptr},
        {"an LED", [] { FixtureTypes(1).IsLED = -1; },
         "1 fixture type loses whether it is a moving light", nullptr},
        {"a fixture type's description", [] { FixtureTypes(1).Description = "Zoom 25-50"; },
         "1 fixture type loses its description", nullptr},
        {"a fixture type's voltage and wattage",
         [] {
             FixtureTypes(1).FxVoltage = 120;
             FixtureTypes(1).FxWattage = 575;
         },
         "1 fixture type loses its description", nullptr},
        {"a fixture type's light source", [] { FixtureTypes(1).LightSource = "HPL 575"; },
         "1 fixture type loses its description", nullptr},
        {"a strip light's lamp spacing", [] { FixtureTypes(1).LampSpacing = 14; },
         "1 fixture type loses its description", nullptr},
        {"a fixture type's gobo size", [] { FixtureTypes(1).GoboSize = "B"; },
         "1 fixture type loses its gobo size", nullptr},
        {"a fixture type's amber channel", [] { FixtureTypes(1).ChAmber = 7; },
         "1 fixture type loses its red, green, blue", nullptr},
        {"a lamp's price", [] { Lamps(1).Price1 = 12.5f; }, "1 lamp loses its stock, prices",
         nullptr},
        {"a gel's category", [] { Gels(1).Category = "Amber"; }, "1 gel loses its category",
         nullptr},
        {"a gobo's material", [&addGobo] { addGobo("", "Steel"); },
         "1 gobo loses its style, material or notes", nullptr},
        {"a gobo's style", [&addGobo] { addGobo("Breakup", ""); },
         "1 gobo loses its style, material or notes", nullptr},
        {"a dimmer's rack",
         [] {
             Dimmers.ReDim(0, 1);
             Dimmers(1).Number = 1;
             Dimmers(1).Rack = "A";
         },
         "1 dimmer loses its rack", nullptr},
        {"a channel number with a letter",
         [] {
             Channels.ReDim(0, 1);
             Channels(1).Number = "12A";
         },
         "1 channel has a number that is not a whole number", nullptr},
        {"a circuit turned", [] { Circuits(1).Orientation = 90; },
         "1 circuit loses its layer or turn", nullptr},
        {"a circuit on another layer", [] { Circuits(2).Layer = 7; },
         "1 circuit loses its layer or turn", nullptr},
        {"a text's colour",
         [] {
             TextItems.ReDim(0, 1);
             TextItems(1).Page = 1;
             TextItems(1).TextString = "SL";
             TextItems(1).ObjectColor = 0xFF;
         },
         "1 text loses its colour", nullptr},
        {"a ruler's style", [] { Rulers(1).Style = 1; }, "1 ruler loses its style or colour",
         nullptr},
        {"a placed symbol's trim",
         [] {
             SymbolPlacements.ReDim(0, 1);
             SymbolPlacements(1).Page = 1;
             SymbolPlacements(1).Trim = 14;
         },
         "1 placed symbol loses its trim height", nullptr},
        {"a group's name",
         [] {
             GroupNames.ReDim(0, 1);
             GroupNames(1) = "Front wash";
         },
         "1 group name is not kept", nullptr},
        {"a layer beyond the tenth named", [] { Layers(12).Name = "Set pieces"; },
         "1 layer loses its name", nullptr},
        {"a drawing on another page size", [] { DrawingSheets(2).PageSize = 3; },
         "1 drawing takes the page size", nullptr},
        {"four DMX universes", [] { NumDMXBus = 4; }, "the 4 DMX universes become one", nullptr},
        {"a saved view",
         [] {
             VbArray<SavedView>& views = SavedViewValues().SavedViews;
             views(views.Grow()) = MakeSavedView("Front", 1, 0, 0, 0);
         },
         "1 saved view is not kept", nullptr},
        {"a stock item", [] { MiscLibTypes.ReDim(0, 1); },
         "1 other stock item of the inventory is not kept", nullptr},
        {"a cable kind", [] { CableLibTypes.ReDim(0, 1); },
         "1 kind of distros, cables and grip equipment", nullptr},
        // Values the file holds lose nothing.
        {"a gel of the category every gel has", [] { Gels(1).Category = "Gel"; }, nullptr,
         "gel loses"},
        {"a moving light's pan and channels",
         [] {
             FixtureTypes(1).PAN = 540;
             FixtureTypes(1).NumDMXCh = 16;
             FixtureTypes(1).ChPan(0) = 1;
         },
         nullptr, "fixture type loses"},
        {"a position's hidden name", [] { LightingPositions(1).HideName = -1; }, nullptr,
         "lighting position loses"},
        {"a line's heights and turn",
         [] {
             LineItems(1).Z2 = 5;
             LineItems(1).Orientation = 90;
         },
         nullptr, "line loses"},
        {"a dimmer's load",
         [] {
             Dimmers.ReDim(0, 1);
             Dimmers(1).Load = 2400;
         },
         nullptr, "dimmer loses"},
    };
    MakeDesign();
    const std::string plain = OldFormatQuestion(folder_.File("asked.ovp"));
    ASSERT_NE(plain.find("Write the file?"), std::string::npos) << plain;
    // A design as the old format gives it back loses nothing more when it is written again, but
    // what the format never holds.
    {
        SaveInTheOldFormat(folder_.File("first.ovp"));
        ResetDesign();
        FileDirectory = folder_.File("");
        ASSERT_TRUE(OpenThroughCommand(folder_.File("first.ovp"))) << log_;
        const std::string again = OldFormatQuestion(folder_.File("again.ovp"));
        EXPECT_EQ(again,
                  "The design will be written as a lighting plot of Darvello 5 or older "
                  "(\".ovp\"), which older versions read." +
                      NewLineText + "That file cannot hold all of this design:" + NewLineText +
                      "- the graphic symbols are not kept: the file opens with the symbols "
                      "of the symbol library in hand" +
                      NewLineText +
                      "- the title blocks are drawn as the old format draws them, in the "
                      "line font" +
                      NewLineText + NewLineText + "Write the file?");
    }
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FileDirectory = folder_.File("");
        MakeDesign();
        c.change();
        const std::string question = OldFormatQuestion(folder_.File("asked.ovp"));
        if (c.named) {
            EXPECT_EQ(plain.find(c.named), std::string::npos) << plain;
            EXPECT_NE(question.find(NewLineText + "- " + c.named), std::string::npos) << question;
        } else {
            EXPECT_EQ(question.find(c.absent), std::string::npos) << question;
        }
    }
}

// The question counts live records only, each in its number: types the purge removed and a
// deleted instrument are no part of the design that is written.
TEST_F(LegacyPlotTest, SaveAsTheOldFormatCountsLiveRecordsInTheirNumber) {
    const struct {
        const char* name;
        int32_t movingTypes;  // moving fixture types in the table
        int32_t purged;       // of them, the last ones the purge removed
        int32_t units;        // live instruments patched to universe 2
        std::vector<std::string> named, absent;
    } cases[] = {
        {"52 moving types of which 2 are live, one unit on universe 2",
         52,
         50,
         1,
         {"- 2 fixture types lose whether they are moving lights",
          "- 1 instrument loses its DMX universes: every address is read back without one"},
         {"52 fixture types", "50 fixture types", "1 instruments"}},
        {"one live moving type and two units",
         3,
         2,
         2,
         {"- 1 fixture type loses whether it is a moving light, colour changer or LED: it reads "
          "back as a conventional fixed light",
          "- 2 instruments lose their DMX universes"},
         {"3 fixture types", "1 fixture types"}},
        {"every moving type purged", 4, 4, 0, {}, {"fixture types lose", "fixture type loses"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FileDirectory = folder_.File("");
        MakeDesign();
        FixtureTypes.ReDimPreserve(c.movingTypes);
        for (int32_t t = 1; t <= c.movingTypes; ++t) {
            FixtureTypes(t).Model = "Head " + std::to_string(t);
            FixtureTypes(t).Moveable = 2;
            if (t > c.movingTypes - c.purged) FixtureTypes(t).Flag = -1;
        }
        // Units 1 and 3 are live, unit 2 deleted: it is patched to universe 2 in every case.
        Instruments(2).DMXUniverse(1) = "2";
        if (c.units >= 1) Instruments(1).DMXUniverse(1) = "2";
        if (c.units >= 2) Instruments(3).DMXUniverse(1) = "2";
        const std::string question = OldFormatQuestion(folder_.File("asked.ovp"));
        ASSERT_NE(question.find("Write the file?"), std::string::npos) << question;
        for (const std::string& line : c.named)
            EXPECT_NE(question.find(NewLineText + line), std::string::npos) << line << "\n"
                                                                            << question;
        for (const std::string& words : c.absent)
            EXPECT_EQ(question.find(words), std::string::npos) << words << "\n" << question;
        if (c.units == 0) {
            EXPECT_EQ(question.find("DMX universes"), std::string::npos) << question;
        }
    }
}

// Every keyed value of the records of the old plot's tables either comes back from the file Save
// As writes in the old format, or its save says beforehand that the records of its kind lose
// something: each value, made other than it is in a small design, is written and read back
// through the commands.
class EveryKeyedValue : public LegacyPlotTest {
  protected:
    // A design with one record of every kind the keys below look at.
    void MakeFullDesign() {
        MakeDesign();
        LightingPositions(1).Layer = DefaultLayerPipe;
        TextItems.ReDim(0, 1);
        TextItems(1).Page = 1;
        TextItems(1).TextString = "SL";
        TextItems(1).FontStyle = "Arial";
        TextItems(1).FontSize = 10;
        SymbolPlacements.ReDim(0, 1);
        SymbolPlacements(1).Page = 1;
        SymbolPlacements(1).TypeName = "Chair";
        Dimmers.ReDim(0, 1);
        Dimmers(1).Number = 1;
        Gobos.ReDim(0, 1);
        Gobos(1).Alias = "G1";
        Lamps.ReDim(0, 1);
        Lamps(1).Code = "HPL";
    }
    template <class R>
    void CheckEveryKey(const char* kind, std::span<const FieldKey<R>> keys, R& (*record)(),
                       const std::set<std::string_view>& notValues) {
        ResetDesign();
        FileDirectory = folder_.File("");
        MakeFullDesign();
        const std::string plain = OldFormatQuestion(folder_.File("asked.ovp"));
        int checked = 0;
        for (const FieldKey<R>& k : keys) {
            const FieldAccess<R>& a = k.access;
            if (notValues.count(k.key)) continue;
            const int first = k.slots == 0 ? 0 : k.firstSlot;
            const int last = k.slots == 0 ? 0 : k.slots;
            for (int slot = first; slot <= last; ++slot) {
                const std::string name = std::string(k.key) + (k.slots ? std::to_string(slot) : "");
                SCOPED_TRACE(std::string(kind) + " " + name);
                ResetDesign();
                FileDirectory = folder_.File("");
                MakeFullDesign();
                // The value made: a text no record holds, a number 3 (a single 2.5) above its own.
                std::string text;
                int32_t number = 0;
                float single = 0;
                if (a.getText && a.setText) {
                    // A font the machine has, so that the open asks for no other.
                    text = name.find("Font") != std::string::npos ? "Courier New" : "Qz";
                    a.setText(record(), slot, text);
                } else if (a.getSingle && a.setSingle) {
                    single = a.getSingle(record(), slot) + 2.5f;
                    a.setSingle(record(), slot, single);
                } else if (a.getInt && a.setInt) {
                    number = a.getInt(record(), slot) + 3;
                    a.setInt(record(), slot, number);
                } else {
                    continue;  // a step of its own, looked at by the cases above
                }
                ++checked;
                const std::string path = folder_.File("every.ovp");
                const std::string question = SaveInTheOldFormat(path);
                ResetDesign();
                FileDirectory = folder_.File("");
                ASSERT_TRUE(OpenThroughCommand(path)) << log_;
                const R& back = record();
                const bool kept = a.getText     ? vb::Trim(a.getText(back, slot)) == text
                                  : a.getSingle ? a.getSingle(back, slot) == single
                                                : a.getInt(back, slot) == number;
                if (kept) continue;
                // A line of its own kind, "- 1 line loses ...", that the plain design's question
                // did not hold.
                bool said = false;
                for (size_t at = question.find(NewLineText + "- 1 " + kind);
                     at != std::string::npos && !said;
                     at = question.find(NewLineText + "- 1 " + kind, at + 1)) {
                    const size_t end = question.find(NewLineText, at + 1);
                    said = plain.find(question.substr(at, end - at)) == std::string::npos;
                }
                EXPECT_TRUE(said) << "the value did not come back, and the question said "
                                     "nothing of it:\n"
                                  << question;
            }
        }
        EXPECT_GT(checked, 3);
    }
};

TEST_F(EveryKeyedValue, OfLinesTextsRulersAndPlacedSymbols) {
    // Not values: the deleted mark (deleted items are not written), the section number, and the
    // placed symbol's index in the symbol library, which follows its name.
    CheckEveryKey<LineItem>("line", kLineItemKeys, []() -> LineItem& { return LineItems(1); },
                            {"Flag"});
    CheckEveryKey<TextItem>("text", kTextItemKeys, []() -> TextItem& { return TextItems(1); },
                            {"Flag"});
    CheckEveryKey<Ruler>("ruler", kRulerKeys, []() -> Ruler& { return Rulers(1); }, {"Flag"});
    CheckEveryKey<SymbolPlacement>("placed symbol", kSymbolPlacementKeys,
                                   []() -> SymbolPlacement& { return SymbolPlacements(1); },
                                   {"Flag", "Type"});
}

TEST_F(EveryKeyedValue, OfPositionsAndDimmers) {
    CheckEveryKey<LightingPosition>("lighting position", kLightingPositionKeys,
                                    []() -> LightingPosition& { return LightingPositions(1); },
                                    {"Flag"});
    CheckEveryKey<Dimmer>("dimmer", kDimmerKeys, []() -> Dimmer& { return Dimmers(1); }, {});
}

TEST_F(EveryKeyedValue, OfTheFixtureLibrary) {
    // The symbols' indexes follow the symbols' names.
    CheckEveryKey<FixtureType>("fixture type", kFixtureTypeKeys,
                               []() -> FixtureType& { return FixtureTypes(1); },
                               {"GraphIndex1", "GraphIndex2"});
    CheckEveryKey<LampType>("lamp", kLampTypeKeys, []() -> LampType& { return Lamps(1); }, {});
    CheckEveryKey<GelColor>("gel", kGelColorKeys, []() -> GelColor& { return Gels(1); }, {});
    CheckEveryKey<GoboPattern>("gobo", kGoboPatternKeys, []() -> GoboPattern& { return Gobos(1); },
                               {});
}

// The scroller's unit, DMX address and control channel live in its DMX accessory patch; the old
// format's three 16-bit fields for them carry the patch's numbers, and read back into the patch
// (the unit also into the unit's old field, as the design file's reader takes them). A moving
// light's address field is its own start address. The records come back whole, and the question
// names only a value that no field can hold.
TEST_F(LegacyPlotTest, TheScrollersPatchTravelsInItsOldFields) {
    MakeDesign();
    Instruments(3).Automated = 2;  // a moving head
    const std::string first = folder_.File("first.ovp");
    SaveInTheOldFormat(first);
    ResetDesign();
    FileDirectory = folder_.File("");
    // The design as the file gives it, so that the second trip shows the scroller's fields alone.
    ASSERT_TRUE(OpenThroughCommand(first)) << log_;
    ASSERT_EQ(Instruments.UBound(), 2);
    DmxAccessoryPatch& scroller = Instruments(1).AccessoryPatches(kScrollerSlot);
    scroller.Unit = "3";
    scroller.DMXAddr = "211";
    scroller.StartChan = "942";
    Instruments(2).DMXAssign = 101;
    Instrument expected = Instruments(1);
    expected.UnitAssign = 3;
    const Instrument mover = Instruments(2);
    const std::string path = folder_.File("scroller.ovp");
    const std::string question = SaveInTheOldFormat(path);
    EXPECT_EQ(question.find("scroller"), std::string::npos) << question;
    ResetDesign();
    FileDirectory = folder_.File("");
    ASSERT_TRUE(OpenThroughCommand(path)) << log_;
    EXPECT_RECORD_EQ(Instruments(1), expected, kInstrumentKeys);
    EXPECT_RECORD_EQ(Instruments(2), mover, kInstrumentKeys);

    // What no field holds is named: a channel that is not a whole number (its leading number is
    // written), an old field that holds another number than the patch, and a moving light's
    // scroller address beside its own.
    const struct {
        const char* name;
        std::function<void(Instrument& unit, Instrument& mover)> change;
        const char* channel;  // the scroller's channel read back
    } lost[] = {
        {"a channel with a letter",
         [](Instrument& u, Instrument&) { u.AccessoryPatches(kScrollerSlot).StartChan = "12A"; },
         "12"},
        {"an old channel field of another number",
         [](Instrument& u, Instrument&) { u.ScrollerChannel = 7; }, "942"},
        {"a moving light's scroller address",
         [](Instrument&, Instrument& m) { m.AccessoryPatches(kScrollerSlot).DMXAddr = "300"; },
         "942"},
    };
    for (const auto& c : lost) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FileDirectory = folder_.File("");
        ASSERT_TRUE(OpenThroughCommand(path)) << log_;
        c.change(Instruments(1), Instruments(2));
        const std::string changed = folder_.File("lost.ovp");
        EXPECT_NE(SaveInTheOldFormat(changed).find(
                      NewLineText + "- 1 instrument loses its scroller's unit, DMX address or "
                                    "control channel"),
                  std::string::npos);
        ResetDesign();
        FileDirectory = folder_.File("");
        ASSERT_TRUE(OpenThroughCommand(changed)) << log_;
        EXPECT_EQ(Instruments(1).AccessoryPatches(kScrollerSlot).StartChan, c.channel);
        EXPECT_EQ(Instruments(2).DMXAssign, 101);
        EXPECT_EQ(Instruments(2).AccessoryPatches(kScrollerSlot).DMXAddr, "");
    }
}

}  // namespace
}  // namespace plotfile_test
