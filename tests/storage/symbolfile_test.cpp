// The graphic symbol library file: the symbol records in both directions,
// open, save and merge of library files, the version rules of older files,
// and the polyline points that go with the symbols.
#include "storage/symbolfile.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <vector>

#include "libraries/symbolpoints.h"
#include "libraries/usedsymbols.h"
#include "libraryfile_testing.h"
#include "model/fieldkeys.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/ui/messagetext.h"
#include "storage/librarycommands.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"
#include "testing/store_values.h"

namespace libfiles_test {

namespace {

// Values put into a file by hand, as older files hold them.
void PutInt(const std::string& section, const std::string& key, int32_t v) {
    KeyPass pass;
    pass.direction = kFileWrite;
    TransferInt(pass, section, key, v);
}
void PutText(const std::string& section, const std::string& key, std::string v) {
    KeyPass pass;
    pass.direction = kFileWrite;
    TransferText(pass, section, key, v);
}

bool IsGuidText(const std::string& s) {
    if (s.size() != 32) return false;
    for (char c : s)
        if (!((c >= '0' && c <= '9') || (c >= 'A' && c <= 'F'))) return false;
    return true;
}

// What a symbol keeps through the file: the used slots, non-polyline line
// ids "0", and Number its index.
SymbolDefinition AsRead(SymbolDefinition s, int32_t index) {
    s.Number = index;
    s.Flag = 0;
    for (SymbolPrimitive& p : s.Lines)
        if (p.Flag != 0 && p.Type != kSymbolPolyline && p.lineID.size() < 2) p.lineID = "0";
    return s;
}

class SymbolFileTest : public LibraryFileTest {
  protected:
    // Default, "Alpha" (maker A, polyline of 3 points) and "Beta" (maker B,
    // polyline of 4 points): already in library order.
    void MakeLibrary() {
        SymbolLibrary.ReDim(0, 2);
        SymbolLibrary(0) = MakeDefaultSymbol();
        SymbolLibrary(1) = FullLibrarySymbol("Alpha", 1, "A");
        SymbolLibrary(2) = FullLibrarySymbol("Beta", 2, "B");
        AddPoints("LINE-11", 3);
        AddPoints("LINE-21", 4, 10.0f);
    }
    // Saves the library under `name` and opens that file through the library's Open command,
    // replacing the library: the message naming the symbols left out, checked to start as that
    // message does.
    std::string MessageOfOpeningSaved(const std::string& name) {
        const std::string path = PathOf(name);
        EXPECT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
        ResetProgramState();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);  // replace the library, not merge
        ui.AnswerMessageBox(vbOK);
        LoadSymbolLibraryFile(path);
        if (ui.Prompts().size() != 2u) {
            ADD_FAILURE() << ui.PromptLog();
            return {};
        }
        const std::string text = ui.Prompts()[1].text;
        EXPECT_EQ(text.rfind(path + NewLineText + "Some symbols of this file lie beyond", 0), 0u)
            << text;
        return text;
    }
    int32_t ReadInt(const std::string& path, const std::string& section, const std::string& key) {
        EXPECT_NE(OpenDataFile(path, 0), 0);
        DataFileRecord rec;
        rec.Section = section;
        rec.Key = key;
        rec.ValueType = kValueInteger;
        rec.IntValue = -999;
        GetData(rec);
        CloseDataFile();
        return rec.IntValue;
    }
    std::string ReadText(const std::string& path, const std::string& section,
                         const std::string& key) {
        EXPECT_NE(OpenDataFile(path, 0), 0);
        DataFileRecord rec;
        rec.Section = section;
        rec.Key = key;
        rec.ValueType = kValueText;
        rec.Text = "<missing>";
        GetData(rec);
        CloseDataFile();
        return rec.Text;
    }
};

TEST_F(SymbolFileTest, LibraryRoundTripKeepsEveryStoredValueAndPoint) {
    MakeLibrary();
    SymbolPolylinePoints(2).Flag = -1;  // a removed point of Alpha: not stored
    const VbArray<SymbolDefinition> saved = SymbolLibrary;
    const VbArray<PolylinePoint> savedPoints = SymbolPolylinePoints;
    const std::vector<PointValue> alpha = PointsOf("LINE-11");
    const std::vector<PointValue> beta = PointsOf("LINE-21");
    ASSERT_EQ(alpha.size(), 2u);
    const std::string path = PathOf("lib.gph");

    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
    EXPECT_EQ(ui_.Prompts().size(), 0u);
    EXPECT_TRUE(RecordsEqual(SymbolLibrary.Items(), saved.Items(),
                             kSymbolDefinitionKeys));  // writing changes nothing
    EXPECT_TRUE(PointsEqual(SymbolPolylinePoints.Items(), savedPoints.Items()));
    EXPECT_EQ(ReadText(path, "GRAPHICHEADER", "Application"), "Darvello");
    EXPECT_EQ(ReadInt(path, "GRAPHICHEADER", "LibraryVersion"), 5);
    EXPECT_EQ(ReadText(path, "EOF", "Error"), "0");

    ResetProgramState();
    ASSERT_EQ(OpenSymbolFile(0, 0, path), 0);
    EXPECT_EQ(SymbolLibraryLoaded, -1);
    ASSERT_EQ(SymbolLibrary.UBound(), 2);
    for (int32_t i = 0; i <= 2; ++i) {
        SymbolDefinition got = SymbolLibrary(i);
        const SymbolDefinition want = AsRead(saved(i), i);
        if (i > 0) {
            EXPECT_TRUE(IsGuidText(got.Lines(1).lineID)) << got.Lines(1).lineID;
            got.Lines(1).lineID = want.Lines(1).lineID;
        }
        EXPECT_RECORD_EQ(got, want, kSymbolDefinitionKeys) << i;
    }
    EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID), alpha);
    EXPECT_EQ(PointsOf(SymbolLibrary(2).Lines(1).lineID), beta);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 6);
    EXPECT_EQ(OrphanPoints(), 0);
}

// A polyline's "Closed" is kept as written, a negative one as its absolute value: whatever the
// value, a closed polyline reads back closed, and the file reads without a message.
TEST_F(SymbolFileTest, AClosedPolylineOfAnyValueReadsBackClosed) {
    const struct {
        int16_t closed;
        int16_t read;
    } cases[] = {{0, 0}, {1, 1}, {-1, 1}, {7, 7}, {32767, 32767}, {-32768, 32767}};
    for (const auto& c : cases) {
        ResetProgramState();
        MakeLibrary();
        ASSERT_EQ(SymbolLibrary(1).Lines(1).Type, kSymbolPolyline);
        SymbolLibrary(1).Lines(1).Closed = c.closed;
        const std::string path = PathOf("closed.gph");
        ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
        ResetProgramState();
        ScriptedUi ui;
        ASSERT_EQ(OpenSymbolFile(0, 0, path), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << c.closed << ": " << ui.PromptLog();
        ASSERT_EQ(SymbolLibrary.UBound(), 2);
        EXPECT_EQ(SymbolLibrary(1).Name, "Alpha");
        EXPECT_EQ(SymbolLibrary(1).Lines(1).Closed, c.read) << c.closed;
    }
}

// Reading a library again releases the points of the symbols it replaces.
TEST_F(SymbolFileTest, ReadingTwiceLeavesNoOrphanPoints) {
    MakeLibrary();
    const std::string path = PathOf("lib.gph");
    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
    ResetProgramState();
    ASSERT_EQ(OpenSymbolFile(0, 0, path), 0);
    const std::string firstId = SymbolLibrary(1).Lines(1).lineID;
    ASSERT_EQ(SymbolPolylinePoints.UBound(), 7);
    ASSERT_EQ(OpenSymbolFile(0, 0, path), 0);
    EXPECT_NE(SymbolLibrary(1).Lines(1).lineID, firstId);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 7);
    EXPECT_TRUE(PointsOf(firstId).empty());
    EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID).size(), 3u);
    EXPECT_EQ(OrphanPoints(), 0);
    // Merging the same file: every symbol is replaced by name, points included.
    ASSERT_EQ(OpenSymbolFile(0, -1, path), 0);
    EXPECT_EQ(SymbolLibrary.UBound(), 2);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 7);
    EXPECT_EQ(OrphanPoints(), 0);
}

TEST_F(SymbolFileTest, MergeReplacesByNameAppendsTheRestAndReleasesReplacedPoints) {
    // The file: Default, Bench (5 points) and Chair (2 points).
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(1) = FullLibrarySymbol("Bench", 1, "A");
    SymbolLibrary(2) = FullLibrarySymbol("Chair", 2, "C");
    AddPoints("LINE-11", 5, 100.0f);
    AddPoints("LINE-21", 2, 200.0f);
    const std::string path = PathOf("merge.gph");
    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);

    // The library: Default, Bench (3 points), Stool (4 points).
    ResetProgramState();
    SymbolLibrary.ReDim(0, 2);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(1) = FullLibrarySymbol("Bench", 3, "A");
    SymbolLibrary(2) = FullLibrarySymbol("Stool", 4, "B");
    AddPoints("LINE-31", 3);
    AddPoints("LINE-41", 4);
    SymbolPlacements.ReDim(0, 1);
    SymbolPlacements(1).TypeName = "Chair ";
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Graphic = "Stool";

    ASSERT_EQ(OpenSymbolFile(0, -1, path), 0);
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(0).Name, "Default");
    EXPECT_EQ(SymbolLibrary(1).Name, "Bench");
    EXPECT_EQ(SymbolLibrary(2).Name, "Stool");
    EXPECT_EQ(SymbolLibrary(3).Name, "Chair");
    EXPECT_EQ(SymbolLibrary(1).refID, 101);    // the file's Bench
    EXPECT_TRUE(PointsOf("LINE-31").empty());  // the replaced Bench's points are gone
    EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID).size(), 5u);
    EXPECT_EQ(PointsOf("LINE-41").size(), 4u);
    EXPECT_EQ(PointsOf(SymbolLibrary(3).Lines(1).lineID).size(), 2u);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), 11);
    EXPECT_EQ(OrphanPoints(), 0);
    // Sorted and relinked afterwards.
    EXPECT_EQ(SymbolPlacements(1).Type, 3);
    EXPECT_EQ(FixtureTypes(1).GraphIndex1, 2);
}

TEST_F(SymbolFileTest, WriterStoresOnlyLiveNamedSymbolsAndLeavesTheArrayAlone) {
    VbArray<SymbolDefinition> symbols(0, 2);
    symbols(0).Name = "Bench";
    symbols(0).Number = 17;
    symbols(1).Name = "";  // live but nameless
    symbols(2).Name = "Gone";
    symbols(2).Flag = -1;
    const VbArray<SymbolDefinition> before = symbols;
    const std::string path = PathOf("w.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    EXPECT_EQ(symbolFileIO(kFileWrite, kSymbolsWriteAll, symbols), 0);
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    EXPECT_TRUE(RecordsEqual(symbols.Items(), before.Items(), kSymbolDefinitionKeys));
    EXPECT_EQ(ReadInt(path, "GRAPHICSYMBOLS", "NumberSymbols"), 1);
    EXPECT_EQ(ReadText(path, "GRAPHIC0", "Name"), "Bench");
    EXPECT_EQ(ReadInt(path, "GRAPHIC0", "Number"), 0);
    EXPECT_EQ(ReadText(path, "GRAPHIC1", "Name"), "<missing>");
}

// A design file embeds the symbols UsedSymbolList names: live ones only, so a
// deleted symbol never comes back from the design.
TEST_F(SymbolFileTest, UsedSymbolsAreWrittenInListOrderWithoutDeletedOnes) {
    SymbolLibrary.ReDim(0, 9);
    for (int32_t i = 0; i <= 9; ++i) SymbolLibrary(i).Name = "S" + std::to_string(i);
    SymbolLibrary(5).Flag = -1;
    UsedSymbolList.ReDim(0, 3);
    const int16_t picks[] = {7, 3, 5, 9};
    for (int i = 0; i < 4; ++i) UsedSymbolList(i).SymbolIndex = picks[i];
    const std::string path = PathOf("design.ovd");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    EXPECT_EQ(symbolFileIO(kFileWrite, kSymbolsWriteUsed, SymbolLibrary), 0);
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    EXPECT_EQ(ReadInt(path, "GRAPHICSYMBOLS", "NumberSymbols"), 3);
    const char* names[] = {"S7", "S3", "S9"};
    for (int n = 0; n < 3; ++n) {
        EXPECT_EQ(ReadText(path, "GRAPHIC" + std::to_string(n), "Name"), names[n]);
        EXPECT_EQ(ReadInt(path, "GRAPHIC" + std::to_string(n), "Number"), n);
    }
    VbArray<SymbolDefinition> back;
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, back), 0);
    ASSERT_EQ(back.UBound(), 2);
    for (const SymbolDefinition& s : back) EXPECT_NE(s.Name.find('S'), std::string::npos);
}

// Points are stored under POINT1 to POINT<n> in table order, whatever
// their own numbers, so every point written is read back.
TEST_F(SymbolFileTest, EveryPointWrittenIsReadBackInOrder) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(0) = MakeDefaultSymbol();
    SymbolLibrary(1) = FullLibrarySymbol("Poly", 1);
    const int32_t numbers[] = {5, 1, 40, 2};
    for (int32_t idx : numbers) {
        PolylinePoint p;
        p.lineID = "LINE-11";
        p.idx = idx;
        p.X = static_cast<float>(idx) / 3.0f;
        p.Y = -1e-7f * static_cast<float>(idx);
        p.Z = 1e20f;
        SymbolPolylinePoints(SymbolPolylinePoints.Grow()) = p;
    }
    SymbolPolylinePoints(2).Flag = 2;  // an editor's mark still counts as in use
    const std::vector<PointValue> before = {{5, 5 / 3.0f, -5e-7f, 1e20f},
                                            {1, 1 / 3.0f, -1e-7f, 1e20f},
                                            {40, 40 / 3.0f, -40e-7f, 1e20f},
                                            {2, 2 / 3.0f, -2e-7f, 1e20f}};
    const std::string path = PathOf("points.gph");
    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
    EXPECT_EQ(SymbolPolylinePoints(2).Flag, 2);  // the table is not repaired by a save
    EXPECT_EQ(ReadInt(path, "GRAPHIC1", "LINE1NUMBEROFPOINTS"), 4);
    EXPECT_EQ(ReadText(path, "GRAPHIC1", "LINE1POINT3"), "0,3,40,LINE-11,3,13.333333,-4e-06,1e+20");
    ResetProgramState();
    ASSERT_EQ(OpenSymbolFile(0, 0, path), 0);
    EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID), before);
}

TEST_F(SymbolFileTest, PointTexts) {
    struct Case {
        const char* text;
        PolylinePoint want;
    };
    PolylinePoint sample;
    sample.Flag = 0;
    sample.idx = 2;
    sample.lineID = "L1";
    sample.Sequence = 2;
    sample.X = 1.5f;
    sample.Y = -2.25f;
    PolylinePoint extra = sample;
    extra.Flag = -1;
    const Case cases[] = {
        {"0,57,2,L1,2,1.5,-2.25,0", sample},
        {"-1,57,2,L1,2,1.5,-2.25,0,99,x", extra},
        {"0,57,2,L1,2,1.5,-2.25", PolylinePoint{}},
        {"", PolylinePoint{}},
    };
    for (const Case& c : cases)
        EXPECT_TRUE(PointsEqual(parseCSVpolypoint(c.text), c.want)) << c.text;
    PolylinePoint stored = sample;
    stored.SourceIndex = 57;
    EXPECT_EQ(SymbolPointText(stored), "0,57,2,L1,2,1.5,-2.25,0");
    stored.lineID = "a,b";
    EXPECT_EQ(SymbolPointText(stored), "0,57,2,a_b,2,1.5,-2.25,0");
    EXPECT_THROW(parseCSVpolypoint("40000,0,1,L,1,0,0,0"), VbError);
}

// Files older than the current version, written by hand.
TEST_F(SymbolFileTest, OlderVersionsReadByTheirOwnRules) {
    struct Case {
        int32_t version;  // 0: no LibraryVersion key
        int16_t attr;     // the stored LINE1Attr 8 reads as this
        int16_t simplified;
        int32_t slotsRead;  // of 120 stored slots, NumberOfLines 110
    };
    const Case cases[] = {
        {0, 26, 1, 100}, {2, 26, 1, 100}, {3, 8, 1, 100}, {4, 8, 1, 110}, {5, 8, 0, 110}};
    for (const Case& c : cases) {
        const std::string path = PathOf("v" + std::to_string(c.version) + ".gph");
        ASSERT_NE(OpenDataFile(path, 1), 0);
        if (c.version) PutInt("GRAPHICHEADER", "LibraryVersion", c.version);
        PutInt("GRAPHICSYMBOLS", "NumberSymbols", 1);
        PutText("GRAPHIC0", "Name", "Old");
        PutInt("GRAPHIC0", "NumberOfLines", 110);
        for (int k = 1; k <= 120; ++k) {
            const std::string line = "LINE" + std::to_string(k);
            PutInt("GRAPHIC0", line + "Type", 7);
            PutInt("GRAPHIC0", line + "Flag", -1);
            PutInt("GRAPHIC0", line + "Attr", 8);
            PutInt("GRAPHIC0", line + "Simplified", 0);
        }
        PutText("GRAPHIC0", "TEXT1FontStyle", "0");
        PutText("GRAPHIC0", "TEXT1String", "  UNIT  ");
        ASSERT_GT(storetest::CloseWithEndRecord(), 0);
        VbArray<SymbolDefinition> read;
        ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, read), 0) << c.version;
        const SymbolDefinition& s = read(0);
        EXPECT_EQ(s.Lines(1).Attr, c.attr) << c.version;
        EXPECT_EQ(s.Lines(1).Simplified, c.simplified) << c.version;
        EXPECT_EQ(CountSymbolPrimitives(s), c.slotsRead) << c.version;
        EXPECT_EQ(s.Texts(1).FontStyle, "Arial");
        EXPECT_EQ(s.Texts(1).String, "UNIT");
    }
}

// A section the count promises but the file lacks gives no symbol: an older
// design that saved a deleted symbol's place does not bring back a ghost.
TEST_F(SymbolFileTest, MissingSectionGivesNoSymbol) {
    const std::string path = PathOf("gap.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("GRAPHICHEADER", "LibraryVersion", 5);
    PutInt("GRAPHICSYMBOLS", "NumberSymbols", 3);
    PutText("GRAPHIC0", "Name", "First");
    PutInt("GRAPHIC2", "Number", 2);  // no Name: read under a stand-in name
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    VbArray<SymbolDefinition> read;
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, read), 0);
    ASSERT_EQ(read.UBound(), 1);
    EXPECT_EQ(read(0).Name, "First");
    EXPECT_EQ(read(1).Name, "Symbol2 name is missing");
    EXPECT_EQ(read(1).Number, 1);
}

TEST_F(SymbolFileTest, AFailedStepIsReportedAndCancelLeavesEverythingAsItWas) {
    MakeLibrary();
    const std::string path = PathOf("bad.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("GRAPHICHEADER", "LibraryVersion", 5);
    PutInt("GRAPHICSYMBOLS", "NumberSymbols", 2);
    PutText("GRAPHIC0", "Name", "Good");
    PutText("GRAPHIC1", "Name", "Bad");
    PutInt("GRAPHIC1", "LINE1Type", 17);
    PutInt("GRAPHIC1", "LINE1Flag", -1);
    PutInt("GRAPHIC1", "LINE1Thickness", 40000);  // does not fit 16 bits
    PutInt("GRAPHIC1", "LINE1NUMBEROFPOINTS", 1);
    PutText("GRAPHIC1", "LINE1POINT1", "0,0,1,X,1,1,2,3");
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    const VbArray<SymbolDefinition> library = SymbolLibrary;
    const VbArray<PolylinePoint> points = SymbolPolylinePoints;

    ui_.AnswerMessageBox(vbCancel);
    EXPECT_EQ(OpenSymbolFile(0, 0, path), -1);
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].text,
              RuntimeErrorSentence("Overflow") + NewLineText + "SymbolID:1  LineID:1  StringID:1" +
                  NewLineText +
                  "Select Yes to Continue, No to hide errors and continue, Cancel to exit this "
                  "function");
    EXPECT_EQ(ui_.Prompts()[0].buttons & 7, vbYesNoCancel);
    EXPECT_TRUE(RecordsEqual(SymbolLibrary.Items(), library.Items(), kSymbolDefinitionKeys));
    EXPECT_TRUE(PointsEqual(SymbolPolylinePoints.Items(), points.Items()));
    EXPECT_EQ(SymbolLibraryLoaded, 0);

    // Yes goes on: the rest of the symbol is read, the value that did not fit is left out.
    ui_.AnswerMessageBox(vbYes);
    EXPECT_EQ(OpenSymbolFile(0, 0, path), 0);
    ASSERT_EQ(SymbolLibrary.UBound(), 1);
    EXPECT_EQ(SymbolLibrary(0).Name, "Good");
    EXPECT_EQ(SymbolLibrary(1).Lines(1).Thickness, 0);
    EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID).size(), 1u);
    EXPECT_EQ(OrphanPoints(), 0);
}

// A point count larger than its section's keys is damaged: it is reported, and the points the
// section holds are read, without looking for the million that each slot promises (which took
// half a minute for one symbol of a 20 KB file).
TEST_F(SymbolFileTest, APointCountBeyondTheSectionIsReportedAndItsPointsRead) {
    const std::string path = PathOf("counts.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("GRAPHICHEADER", "LibraryVersion", 5);
    PutInt("GRAPHICSYMBOLS", "NumberSymbols", 1);
    PutText("GRAPHIC0", "Name", "Counted");
    for (int slot = 1; slot <= 300; ++slot) {
        const std::string line = "LINE" + std::to_string(slot);
        PutInt("GRAPHIC0", line + "Type", 17);
        PutInt("GRAPHIC0", line + "Flag", -1);
        PutInt("GRAPHIC0", line + "NUMBEROFPOINTS", 1000000);
    }
    PutText("GRAPHIC0", "LINE1POINT1", "0,0,1,X,1,1,2,3");
    PutText("GRAPHIC0", "LINE1POINT2", "0,0,2,X,1,4,5,6");
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    ui_.AnswerMessageBox(vbNo);  // the first report, and no more
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(OpenSymbolFile(0, 0, path), 0);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(5));
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].text.rfind(RuntimeErrorSentence("Overflow"), 0), 0u)
        << ui_.Prompts()[0].text;
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    EXPECT_EQ(SymbolLibrary(0).Name, "Counted");
    EXPECT_EQ(PointsOf(SymbolLibrary(0).Lines(1).lineID).size(), 2u);
    EXPECT_EQ(OrphanPoints(), 0);
}

TEST_F(SymbolFileTest, NoHidesFurtherReports) {
    const std::string path = PathOf("bad.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("GRAPHICSYMBOLS", "NumberSymbols", 1);
    PutText("GRAPHIC0", "Name", "Bad");
    PutInt("GRAPHIC0", "Class", 70000);
    PutInt("GRAPHIC0", "Terms", 70000);
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    ui_.AnswerMessageBox(vbNo);
    VbArray<SymbolDefinition> read;
    ASSERT_NE(OpenDataFile(path, 0), 0);
    EXPECT_EQ(symbolFileIO(kFileRead, kSymbolsReadReplace, read), 2);  // two steps skipped
    CloseDataFile();
    EXPECT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(read(0).Name, "Bad");
}

TEST_F(SymbolFileTest, AVersionThatDoesNotFitReadsAsTheOldestFormat) {
    const std::string path = PathOf("v.gph");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("GRAPHICHEADER", "LibraryVersion", 70000);
    PutInt("GRAPHICSYMBOLS", "NumberSymbols", 1);
    PutText("GRAPHIC0", "Name", "Old");
    PutInt("GRAPHIC0", "LINE1Type", 7);
    PutInt("GRAPHIC0", "LINE1Flag", -1);
    PutInt("GRAPHIC0", "LINE1Attr", 8);
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    ui_.AnswerMessageBox(vbYes);
    VbArray<SymbolDefinition> read;
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, read), 0);
    EXPECT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(read(0).Lines(1).Attr, 26);
}

TEST_F(SymbolFileTest, NoFileOpenInTheRightDirectionFailsWithoutChanges) {
    MakeLibrary();
    const VbArray<SymbolDefinition> library = SymbolLibrary;
    EXPECT_EQ(symbolFileIO(kFileRead, kSymbolsReadReplace, SymbolLibrary), kSymbolFileFailed);
    EXPECT_EQ(symbolFileIO(kFileWrite, kSymbolsWriteAll, SymbolLibrary), kSymbolFileFailed);
    const std::string path = PathOf("x.gph");
    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
    ASSERT_NE(OpenDataFile(path, 0), 0);
    EXPECT_EQ(symbolFileIO(kFileWrite, kSymbolsWriteAll, SymbolLibrary), kSymbolFileFailed);
    CloseDataFile();
    EXPECT_TRUE(RecordsEqual(SymbolLibrary.Items(), library.Items(), kSymbolDefinitionKeys));
}

TEST_F(SymbolFileTest, OpeningAMissingOrDamagedFileChangesNothing) {
    MakeLibrary();
    const VbArray<SymbolDefinition> library = SymbolLibrary;
    const std::string path = PathOf("nowhere.gph");
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenSymbolFile(0, 0, path), -1);
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].text.rfind("File and/or Path '" + path + "' not found.", 0), 0u);
    EXPECT_EQ(DataFilePath, path);
    EXPECT_TRUE(RecordsEqual(SymbolLibrary.Items(), library.Items(), kSymbolDefinitionKeys));
    EXPECT_EQ(SymbolLibraryLoaded, 0);

    const std::string junk = PathOf("junk.gph");
    if (FILE* f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("\x01\x02 not a store", f);
        std::fclose(f);
    }
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenSymbolFile(0, -1, junk), -1);
    EXPECT_TRUE(RecordsEqual(SymbolLibrary.Items(), library.Items(), kSymbolDefinitionKeys));
}

TEST_F(SymbolFileTest, AFailedSaveIsReportedAndKeepsTheOldFile) {
    MakeLibrary();
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(SaveSymbolFile(PathOf("no/such/folder/lib.gph"), SymbolLibrary, 0), 1);
    EXPECT_EQ(ui_.Prompts().back().text.rfind("Failed to open file and/or Path '", 0), 0u);

    const std::string path = PathOf("lib.gph");
    ASSERT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
    const std::string before = FileText(path);
    keyedstore::SetSaveFaultForTesting([](keyedstore::SaveStep step) {
        return step == keyedstore::SaveStep::Flush ? 28 : 0;  // ENOSPC
    });
    SymbolLibrary(1).Name = "Changed";
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 2);
    EXPECT_NE(ui_.Prompts().back().text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(FileText(path), before);
}

TEST_F(SymbolFileTest, MergeIntoAFileByName) {
    // The file: A, Twin (first), Twin (second), Keep, Design, all live.
    VbArray<SymbolDefinition> file(0, 4);
    const char* names[] = {"A", "Twin", "Twin", "Keep", "Design"};
    for (int32_t i = 0; i <= 4; ++i) {
        file(i).Name = names[i];
        file(i).Notes = "file";
    }
    const std::string path = PathOf("user.gph");
    ASSERT_EQ(SaveSymbolFile(path, file, 0), 0);

    SymbolLibrary.ReDim(0, 5);
    const char* libNames[] = {"Default", "Twin", "twin", "Keep", "Design", "New"};
    for (int32_t i = 0; i <= 5; ++i) {
        SymbolLibrary(i).Name = libNames[i];
        SymbolLibrary(i).Notes = "library";
        SymbolLibrary(i).Number = i;
    }
    SymbolLibrary(3).Flag = -1;   // deleted: the file's Keep stays
    SymbolLibrary(4).Class = -1;  // design only: the file's Design stays
    EXPECT_EQ(Merge2SymbolFile(path, 0), 0);

    VbArray<SymbolDefinition> merged;
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, merged), 0);
    std::vector<std::string> got;
    for (const SymbolDefinition& s : merged) got.push_back(s.Name + ":" + s.Notes);
    EXPECT_EQ(got, (std::vector<std::string>{"A:file", "Twin:library", "Twin:file", "Keep:file",
                                             "Design:file", "Default:library", "twin:library",
                                             "New:library"}));
    EXPECT_EQ(SymbolLibrary(0).Number, 5);  // appended: its index in the file
    EXPECT_EQ(SymbolLibrary(1).Number, 1);  // replaced: unchanged
    EXPECT_EQ(SymbolLibrary(2).Number, 6);
    EXPECT_EQ(SymbolLibrary(5).Number, 7);
}

TEST_F(SymbolFileTest, MergeCreatesAMissingFileAndLeavesNoOrphanPoints) {
    MakeLibrary();
    SymbolLibrary(2).Class = 1;  // downloaded: not for the user's system library
    const int32_t pointsBefore = SymbolPolylinePoints.UBound();
    const std::string path = PathOf("new.gph");
    ui_.AnswerMessageBox(vbOK);  // the file does not exist yet
    EXPECT_EQ(Merge2SymbolFile(path, 0), 0);
    EXPECT_EQ(ui_.Prompts().size(), 1u);
    VbArray<SymbolDefinition> created;
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, created), 0);
    ASSERT_EQ(created.UBound(), 1);
    EXPECT_EQ(created(0).Name, "Default");
    EXPECT_EQ(created(1).Name, "Alpha");
    ReleaseSymbolArrayPoints(created);

    // Merging again into the file that now exists reads it, and releases
    // the points of what it read once the file is written.
    EXPECT_EQ(Merge2SymbolFile(path, 0), 0);
    EXPECT_EQ(SymbolPolylinePoints.UBound(), pointsBefore);
    EXPECT_EQ(OrphanPoints(), 0);
}

TEST_F(SymbolFileTest, MergeAppendsEveryLibrarySymbolWhenNoneIsInTheFile) {
    struct Case {
        const char* name;
        std::vector<std::string> fileNames;  // none: the file does not exist yet
    } cases[] = {{"file of one other symbol", {"Other"}}, {"no file yet", {}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = PathOf(std::string(c.name) + ".gph");
        if (!c.fileNames.empty()) {
            VbArray<SymbolDefinition> file(0, static_cast<int32_t>(c.fileNames.size()) - 1);
            for (size_t i = 0; i < c.fileNames.size(); ++i)
                file(static_cast<int32_t>(i)).Name = c.fileNames[i];
            ASSERT_EQ(SaveSymbolFile(path, file, 0), 0);
        } else {
            ui_.AnswerMessageBox(vbOK);  // the file is not found
        }
        SymbolLibrary.ReDim(0, 2);
        const char* libNames[] = {"Default", "Alpha", "Beta"};
        for (int32_t i = 0; i <= 2; ++i) SymbolLibrary(i).Name = libNames[i];
        EXPECT_EQ(Merge2SymbolFile(path, 0), 0);
        VbArray<SymbolDefinition> merged;
        ASSERT_EQ(ReadSymbolFileToArray(0, 0, path, merged), 0);
        std::vector<std::string> got;
        for (const SymbolDefinition& s : merged) got.push_back(s.Name);
        std::vector<std::string> want = c.fileNames;
        want.insert(want.end(), {"Default", "Alpha", "Beta"});
        EXPECT_EQ(got, want);
    }
}

TEST_F(SymbolFileTest, MergeNeverOverwritesAFileItCannotRead) {
    MakeLibrary();
    const std::string path = PathOf("damaged.gph");
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("\x01\x02 not a store", f);
        std::fclose(f);
    }
    const std::string before = FileText(path);
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(Merge2SymbolFile(path, 0), -1);
    EXPECT_EQ(FileText(path), before);
}

// A library file whose symbol has a box corner, a line end, a text place or a polyline point
// 10^7 feet out, opened through the library's Open command (replacing the library): that symbol
// is left out with its points and named in one message with the value; the others come whole.
TEST_F(SymbolFileTest, ASymbolBeyondTheDrawingIsLeftOutOfTheLibraryItsFileOpens) {
    struct Case {
        const char* what;
        std::function<void()> spoil;  // puts one value of Beta 10^7 feet out
        const char* says;
    };
    const std::vector<Case> cases = {
        {"box", [] { SymbolLibrary(2).MaxX = 1.2e8f; }, "its box (XMax) (10000000 feet)"},
        {"line end", [] { SymbolLibrary(2).Lines(2).EndY = -1.2e8f; },
         "its line 2 (end Y) (-10000000 feet)"},
        {"text place", [] { SymbolLibrary(2).Texts(3).X = 1.2e8f; },
         "its text place 3 (X) (10000000 feet)"},
        {"polyline point",
         [] {
             for (int32_t v = 1; v <= SymbolPolylinePoints.UBound(); ++v)
                 if (SymbolPolylinePoints(v).lineID == "LINE-21")
                     SymbolPolylinePoints(v).Y = 1.2e8f;
         },
         "a point of its polyline (Y) (10000000 feet)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ResetProgramState();
        MakeLibrary();
        c.spoil();
        const std::string text = MessageOfOpeningSaved("far.gph");
        EXPECT_NE(
            text.find("In the symbol \"Beta\", " + std::string(c.says) + " is beyond the drawing"),
            std::string::npos)
            << text;
        ASSERT_EQ(SymbolLibrary.UBound(), 1);
        EXPECT_EQ(SymbolLibrary(1).Name, "Alpha");
        EXPECT_EQ(PointsOf(SymbolLibrary(1).Lines(1).lineID).size(), 3u);
        EXPECT_EQ(SymbolPolylinePoints.UBound(), 3) << "Beta's points are not taken";
        EXPECT_EQ(OrphanPoints(), 0);
    }
}

// A library file of which many symbols lie beyond the drawing: the message names the first
// twenty and counts the others, so that it fits on the screen, and only Alpha is kept.
TEST_F(SymbolFileTest, ManySymbolsBeyondTheDrawingAreNamedUpToTwentyAndCountedAfter) {
    ResetProgramState();
    MakeLibrary();
    constexpr int32_t kFar = 60;
    SymbolLibrary.ReDimPreserve(2 + kFar);
    for (int32_t k = 1; k <= kFar; ++k) {
        SymbolDefinition& far = SymbolLibrary(2 + k);
        far = FullLibrarySymbol("Far " + std::to_string(k), 100 + k, "F");
        far.MaxX = 1.2e8f;
    }
    const std::string text = MessageOfOpeningSaved("many far.gph");
    // Beta (whose box is whole) is kept with Alpha; the far ones are named in the file's order.
    EXPECT_NE(text.find("In the symbol \"Far 20\", its box (XMax)"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Far 21\""), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(NewLineText + "and 40 more.")) << text;
    ASSERT_EQ(SymbolLibrary.UBound(), 2);
    EXPECT_EQ(SymbolLibrary(1).Name, "Alpha");
    EXPECT_EQ(SymbolLibrary(2).Name, "Beta");
}

}  // namespace

}  // namespace libfiles_test
