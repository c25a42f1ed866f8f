// The drawing import of files put together key by key: the version and
// layer rules, polyline points, the header, the open failure and the state
// the import leaves.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <limits>
#include <string>
#include <utility>
#include <vector>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_layers.h"
#include "model/stats_statistics.h"
#include "plotfile_testing.h"
#include "storage/drawingimport.h"
#include "storage/filepass.h"
#include "storage/plotfile.h"
#include "storage/sourcepreferences.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

constexpr ImportKindChoice kAllImportKinds = {-1, -1, -1, -1, -1};

class DrawingImportFileTest : public DesignFileTest {
  protected:
    FixtureFile File(const std::string& version) {
        FixtureFile f(folder_.File("other" + std::to_string(files_++) + ".ovd"));
        if (!version.empty()) f.Header(version);
        return f;
    }
    int16_t Import(const std::string& path, const ImportKindChoice& kinds = kAllImportKinds,
                   int32_t exclude = 0) {
        ScriptedUi ui;
        const int16_t result = ImportDrawingFile(path, kinds, 1, 2, exclude);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        return result;
    }
    int files_ = 0;
};

// One item of each kind, stored on drawing 1 with the given layer key.
void OneOfEach(FixtureFile& f, const std::string& layerKey, int32_t layer) {
    f.Int("LINES", "Number", 1).Int("LINE1", "Page", 1).Int("LINE1", "Type", 7);
    f.Int("TEXTS", "Number", 1).Int("TEXT1", "Page", 1);
    f.Int("RULERS", "Number", 1).Int("RULER1", "Page", 1);
    f.Int("Graphics", "Number", 1).Int("Graphic1", "Page", 1);
    f.Int("LightingPositions", "NumberOfPositions", 1).Int("LightingPosition1", "Page", 1);
    if (layerKey.empty()) return;
    for (const char* section : {"LINE1", "TEXT1", "RULER1", "Graphic1", "LightingPosition1"})
        f.Int(section, layerKey, layer);
}

TEST_F(DrawingImportFileTest, LayerRulesOfEachKindByVersion) {
    DefaultLayerPipe = 2;
    struct Case {
        std::string version;
        bool hasLayer;
        int32_t stored;
        int16_t itemLayer;      // lines, texts, rulers, placed symbols
        int16_t positionLayer;  // -1: the position is left out
        bool itemsMerged;
    };
    const Case cases[] = {
        {"10.1.22", true, 3, 3, 3, true},   {"6.2", true, 3, 3, 3, true},
        {"6.0", true, 3, 13, 2, true},      {"10.0", false, 0, 10, 2, true},
        {"10.0", true, 0, 10, 0, true},     {"10.0", true, 251, 0, -1, false},
        {"10.0", true, -1, 0, -1, false},   {"6.1", true, 251, 0, 2, false},
        {"10.0", true, 70000, 10, 0, true},
    };
    for (const Case& c : cases) {
        ResetDesign();
        DefaultLayerPipe = 2;
        FixtureFile f = File(c.version);
        OneOfEach(f, c.hasLayer ? "Layer" : "", c.stored);
        f.Close();
        ASSERT_EQ(Import(f.path()), 0);
        const std::string note = c.version + " layer " + std::to_string(c.stored);
        const int32_t items = c.itemsMerged ? 1 : 0;
        ASSERT_EQ(LineItems.IsCreated() ? LineItems.UBound() : 0, items) << note;
        ASSERT_EQ(TextItems.IsCreated() ? TextItems.UBound() : 0, items) << note;
        ASSERT_EQ(Rulers.IsCreated() ? Rulers.UBound() : 0, items) << note;
        ASSERT_EQ(SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0, items) << note;
        if (c.itemsMerged) {
            EXPECT_EQ(LineItems(1).Layer, c.itemLayer) << note;
            EXPECT_EQ(TextItems(1).Layer, c.itemLayer) << note;
            EXPECT_EQ(Rulers(1).Layer, c.itemLayer) << note;
            EXPECT_EQ(SymbolPlacements(1).Layer, c.itemLayer) << note;
            EXPECT_EQ(LineItems(1).Page, 2) << note;
        }
        const int32_t positions = LightingPositions.IsCreated() ? LightingPositions.UBound() : 0;
        ASSERT_EQ(positions, c.positionLayer < 0 ? 0 : 1) << note;
        if (positions == 1) {
            EXPECT_EQ(LightingPositions(1).Layer, c.positionLayer) << note;
        }
    }
}

TEST_F(DrawingImportFileTest, HiddenLayersOfTheOtherFileByItsVersion) {
    // A file of 50 layers: layer 7 hidden; layer 60, which it does not
    // describe, counts as shown, as the file itself would show it.
    FixtureFile f = File("8.0");
    f.Int("PREFERENCES", "UserLayer7Display", 0);
    f.Int("TEXTS", "Number", 3);
    for (const auto& [k, layer] : {std::pair{1, 7}, std::pair{2, 8}, std::pair{3, 60}}) {
        const std::string section = "TEXT" + std::to_string(k);
        f.Int(section, "Page", 1).Int(section, "Layer", layer).Text(section, "TextString", section);
    }
    f.Close();
    ASSERT_EQ(Import(f.path(), {0, -1, 0, 0, 0}, 1), 0);
    ASSERT_EQ(TextItems.UBound(), 2);
    EXPECT_EQ(TextItems(1).TextString, "TEXT2");
    EXPECT_EQ(TextItems(2).TextString, "TEXT3");
}

TEST_F(DrawingImportFileTest, FieldsThatFollowTheVersion) {
    FONTLINE = "Courier New";
    FONTLINESIZE = 11.0f;
    struct Case {
        std::string version;
        float radius2, height2;
        std::string font;
        float fontSize;
        uint32_t fill, lineColor;
        int16_t sideArm;
        float height;
        int16_t rulerStyle;
        uint32_t textColor;
    };
    const Case cases[] = {
        {"10.0", 5.0f, 7.0f, "Verdana", 12.0f, 0x123456, 0x654321, 1, 100.0f, 2, 0xABCDEF},
        {"9.1", 5.0f, 7.0f, "Verdana", 12.0f, 0xFFFFFF, 0, 1, 100.0f, 2, 0},
        {"8.017", 5.0f, 7.0f, "Courier New", 11.0f, 0xFFFFFF, 0, 3, 100.0f, 2, 0},
        {"7.5", 4.0f, 6.0f, "Courier New", 11.0f, 0xFFFFFF, 0, 3, 104.0f, 2, 0},
        {"6.1", 4.0f, 6.0f, "Courier New", 11.0f, 0xFFFFFF, 0, 3, 36.0f, 0, 0},
    };
    for (const Case& c : cases) {
        ResetDesign();
        FONTLINE = "Courier New";
        FONTLINESIZE = 11.0f;
        FixtureFile f = File(c.version);
        OneOfEach(f, "", 0);
        f.Single("LINE1", "Radius", 4.0f).Single("LINE1", "Radius2", 5.0f);
        f.Single("LINE1", "Height", 6.0f).Single("LINE1", "Height2", 7.0f);
        f.Text("LINE1", "FontStyle", "Verdana").Single("LINE1", "FontSize", 12.0f);
        f.Int("LINE1", "FillColor", 0x123456).Int("LINE1", "ObjectColor", 0x654321);
        f.Int("LightingPosition1", "Type", 2).Int("LightingPosition1", "NumberPipes", 3);
        f.Single("LightingPosition1", "Spaceing", c.version == "6.1" ? 36.0f : 24.0f);
        f.Single("LightingPosition1", "Height", 100.0f).Int("LightingPosition1", "SideArm", 1);
        f.Int("RULER1", "Style", 2).Int("TEXT1", "ObjectColor", 0xABCDEF);
        f.Close();
        ASSERT_EQ(Import(f.path()), 0);
        const LineItem& line = LineItems(1);
        EXPECT_EQ(line.Radius2, c.radius2) << c.version;
        EXPECT_EQ(line.Height2, c.height2) << c.version;
        EXPECT_EQ(line.FontStyle.TrimmedRight(), c.font) << c.version;
        EXPECT_EQ(line.FontSize, c.fontSize) << c.version;
        EXPECT_EQ(line.FillColor, c.fill) << c.version;
        EXPECT_EQ(line.ObjectColor, c.lineColor) << c.version;
        EXPECT_EQ(LightingPositions(1).SideArm, c.sideArm) << c.version;
        EXPECT_EQ(LightingPositions(1).Height, c.height) << c.version;
        EXPECT_EQ(Rulers(1).Style, c.rulerStyle) << c.version;
        EXPECT_EQ(TextItems(1).ObjectColor, c.textColor) << c.version;
    }
}

TEST_F(DrawingImportFileTest, PolylinePointsOfTheMergedLinesOnlyWithNewIds) {
    FixtureFile f = File("10.0");
    f.Int("LINES", "Number", 3);
    // Lines 1 and 2 carry the same stored id; line 3 of drawing 2 has points too.
    for (int k = 1; k <= 3; ++k) {
        const std::string s = "LINE" + std::to_string(k);
        f.Int(s, "Page", k == 3 ? 2 : 1).Int(s, "Type", 17).Text(s, "lineID", "SAME");
    }
    f.Int("LINE1", "NumberOfPolylinePoints", 4);
    f.Text("LINE1", "PolyPoint1", " 1,0,0,0 ").Text("LINE1", "PolyPoint2", "2, 120.5,-36.25,0");
    f.Text("LINE1", "PolyPoint4", "9,7.5");  // fields missing; PolyPoint3 missing
    f.Int("LINE2", "NumberOfPolylinePoints", 1).Text("LINE2", "PolyPoint1", "1,x,2,3");
    f.Int("LINE3", "NumberOfPolylinePoints", 1).Text("LINE3", "PolyPoint1", "1,5,5,5");
    f.Close();
    ASSERT_EQ(Import(f.path(), {-1, 0, 0, 0, 0}), 0);
    ASSERT_EQ(LineItems.UBound(), 2);
    const std::string a = LineItems(1).lineID;
    const std::string b = LineItems(2).lineID;
    EXPECT_NE(a, "SAME");
    EXPECT_NE(b, "SAME");
    EXPECT_NE(a, b);
    // Only the merged lines' points come along: not line 3's (drawing 2), nor the blank row of
    // the missing PolyPoint3, which belongs to no line.
    ASSERT_EQ(PolylinePoints.UBound(), 4);
    const std::vector<PolylinePoint>& all = PolylinePoints.Items();
    EXPECT_TRUE(PointsEqual(std::vector<PolylinePoint>(all.begin() + 1, all.end()),
                            {{-1, a, 1, 0, 0, 0.0f, 0.0f, 0.0f},
                             {-1, a, 2, 0, 0, 120.5f, -36.25f, 0.0f},
                             {-1, a, 9, 0, 0, 7.5f, 0.0f, 0.0f},
                             {-1, b, 1, 0, 0, 0.0f, 2.0f, 3.0f}}));
}

// The notes of a "damaged file" message, one a line, without the lines naming the file and
// saying what was still read.
std::vector<std::string> DamageNotesOf(const std::string& message) {
    std::vector<std::string> notes;
    size_t start = 0;
    while (start <= message.size()) {
        const size_t end = message.find(NewLineText, start);
        const std::string line = message.substr(start, end - start);
        if (line.rfind("- ", 0) == 0) notes.push_back(line);
        if (end == std::string::npos) break;
        start = end + NewLineText.size();
    }
    return notes;
}

// Counts the file cannot hold read no rows, and the import says so in the words the design
// reader uses for the same file.
TEST_F(DrawingImportFileTest, DamagedCountsAreReportedAsTheDesignReaderReportsThem) {
    struct Case {
        const char* name;
        void (*write)(FixtureFile&);
    };
    const Case cases[] = {
        {"polyline points beyond the file",
         [](FixtureFile& f) {
             f.Int("LINES", "Number", 1).Int("LINE1", "Page", 1).Int("LINE1", "Type", 17);
             f.Text("LINE1", "lineID", "X").Int("LINE1", "NumberOfPolylinePoints", 2000);
             f.Text("LINE1", "PolyPoint1", "1,0,0,0");
         }},
        {"counts out of range",
         [](FixtureFile& f) {
             f.Int("LINES", "Number", 1).Int("LINE1", "Page", 1).Int("LINE1", "Type", 17);
             f.Text("LINE1", "lineID", "X").Int("LINE1", "NumberOfPolylinePoints", 2000000000);
             f.Int("TEXTS", "Number", -4).Int("RULERS", "Number", 40000);
             f.Int("Graphics", "Number", 0);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FixtureFile f = File("10.0");
        c.write(f);
        f.Close();
        std::string read;
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            ASSERT_EQ(OpenPlotFile(f.path(), 0, 0), 0);
            ASSERT_EQ(ui.Prompts().size(), 1u);
            read = ui.Prompts()[0].text;
        }
        ResetDesign();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_EQ(ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u) << "the import reports the damage";
        const RecordedPrompt& shown = ui.Prompts()[0];
        EXPECT_EQ(shown.title, "Damaged File");
        EXPECT_EQ(shown.text.rfind("The design file " + f.path() + " is damaged:", 0), 0u)
            << shown.text;
        EXPECT_NE(shown.text.find("The rest of the drawing was imported."), std::string::npos);
        ASSERT_FALSE(DamageNotesOf(read).empty()) << read;
        EXPECT_EQ(DamageNotesOf(shown.text), DamageNotesOf(read)) << "design reader: " << read;
        EXPECT_EQ(LineItems.UBound(), 1);
        EXPECT_EQ(PolylinePoints.IsCreated() ? PolylinePoints.UBound() : 0, 0);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0);
        EXPECT_FALSE(Rulers.IsCreated() && Rulers.UBound() > 0);
        EXPECT_FALSE(SymbolPlacements.IsCreated() && SymbolPlacements.UBound() > 0);
    }
}

TEST_F(DrawingImportFileTest, HeaderVersionWithACommaOrMissing) {
    const struct {
        std::string header;  // "" no Version key
        std::string before;  // FileVersion before the import
        std::string after;
        int16_t layer;
    } cases[] = {
        {"9,1", "10.0", "9.1", 3},
        {" 10,1,22 ", "6.0", "10.1,22", 3},
        // Every file starts from a clean state: a file without a version is read as the oldest,
        // whatever file was read before.
        {"", "6.0", "", 13},
        {"", "10.0", "", 13},
    };
    for (const auto& c : cases) {
        ResetDesign();
        FileVersion = c.before;
        FixtureFile f = File("");
        if (!c.header.empty()) f.Text("HEADER", "Version", c.header);
        OneOfEach(f, "Layer", 3);
        f.Close();
        ASSERT_EQ(Import(f.path(), {0, -1, 0, 0, 0}), 0);
        EXPECT_EQ(FileVersion, c.after) << c.header;
        ASSERT_EQ(TextItems.UBound(), 1) << c.header;
        EXPECT_EQ(TextItems(1).Layer, c.layer) << c.header;
    }
}

// A path that is no design file is answered as Open answers it, and nothing changes: the
// drawing import and the reading of another design's preferences open it the same way.
TEST_F(DrawingImportFileTest, AFileThatDoesNotOpenIsAnsweredAsOpenAnswersIt) {
    const std::string notADesign = folder_.File("picture.ovd");
    WriteBytes(notADesign, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    const std::string folder = folder_.path().string();
    const std::string fifo = folder_.File("pipe.ovd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string cases[] = {notADesign, folder, fifo};
    for (const std::string& path : cases) {
        SCOPED_TRACE(path);
        std::string openSays;
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            EXPECT_NE(OpenPlotFile(path, 0, 0), 0);
            ASSERT_EQ(ui.Prompts().size(), 1u);
            openSays = ui.Prompts()[0].text;
        }
        // Only a regular file the store cannot read asks for the file to be sent.
        EXPECT_EQ(openSays.find("Please email") != std::string::npos, path == notADesign)
            << openSays;
        ResetDesign();
        TextItems.ReDim(0, 1);
        TextItems(1).TextString = "Mine";
        DrawingCount = "0";
        FileVersion = "10.0";
        const std::vector<TextItem> texts = TextItems.Items();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDrawingFile(path, kAllImportKinds, 1, 1, 0), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, openSays);
        EXPECT_EQ(ui.Prompts()[0].title, path == notADesign ? "Cannot Open File" : "Not a File");
        EXPECT_EQ(ui.Prompts()[0].buttons & 0xF, vbOKOnly);
        EXPECT_EQ(FileBusy, 0);
        EXPECT_RECORDS_EQ(TextItems.Items(), texts, kTextItemKeys);
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_EQ(DrawingCount, "0");
        EXPECT_EQ(FileVersion, "10.0");

        ui.AnswerMessageBox(vbOK);
        VbArray<DrawingSheet> sheets;
        std::string production;
        EXPECT_EQ(ReadPlotPreferences(path, sheets, production), -1);
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[1].text, openSays) << "the source preferences";
        EXPECT_EQ(ui.Prompts()[1].title, ui.Prompts()[0].title) << "the source preferences";
        EXPECT_EQ(FileBusy, 0);
    }
}

TEST_F(DrawingImportFileTest, NothingChosenStillReadsTheHeaderAndLeavesTheFileClosed) {
    DrawingCount = "";
    FixtureFile f = File("9.5");
    OneOfEach(f, "Layer", 3);
    f.Close();
    RecordingUi ui;
    EXPECT_EQ(ImportDrawingFile(f.path(), {0, 0, 0, 0, 0}, 1, 1, 1), 0);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_EQ(DrawingCount, "1");
    EXPECT_EQ(FileVersion, "9.5");
    EXPECT_EQ(FileBusy, 0);
    EXPECT_EQ(DataFileOpenMode(), -1);
    EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
    // Pending events ran while the file was open, with FileBusy set.
    ASSERT_GE(ui.progress.size(), 5u);
    for (const Progress& p : ui.progress) EXPECT_EQ(p.busy, -1);
}

// A merge that would pass the design's entity limit is refused as a whole with the counts, and
// nothing of the other file is merged; with room for every item it merges.
TEST_F(DrawingImportFileTest, AMergeBeyondTheEntityLimitMergesNothing) {
    FixtureFile f = File("10.0");
    OneOfEach(f, "", 0);
    f.Close();
    // Five items; the design has room for 4.
    Gels.ReDim(0, Gels.UBound() + 31000 - 4 - CountDrawingEntities());
    const int32_t entities = CountDrawingEntities();
    FileVersion = "9.0";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The drawing 1 of " + f.path() +
                                                 " would add 5 drawing entities, and only 4 fit",
                                             0),
                  0u)
            << ui.Prompts()[0].text;
    }
    EXPECT_EQ(CountDrawingEntities(), entities);
    EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
    EXPECT_EQ(FileBusy, 0);
    EXPECT_EQ(FileVersion, "9.0") << "a refused merge leaves the version of the file read last";
    Gels.ReDimPreserve(Gels.UBound() - 1);
    ASSERT_EQ(Import(f.path()), 0);
    EXPECT_EQ(CountDrawingEntities(), 31000);
    EXPECT_EQ(LineItems.UBound(), 1);
}

// A table keeps its deleted rows in their places, so they take room: a merge that would grow a
// table beyond the rows it keeps is refused as a whole, saying so, though the entity limit counts
// only live items; nothing is merged and the version and drawing count stay. With room for
// every row it merges, and saving the design and opening it again, as the message says, makes
// the room.
TEST_F(DrawingImportFileTest, AMergeBeyondTheRowsATableKeepsMergesNothing) {
    FixtureFile f = File("10.1");
    f.Int("LINES", "Number", 3).Int("TEXTS", "Number", 1).Int("TEXT1", "Page", 1);
    for (int k = 1; k <= 3; ++k)
        f.Int("LINE" + std::to_string(k), "Page", 1).Int("LINE" + std::to_string(k), "Type", 7);
    f.Close();
    for (const int32_t room : {2, 3}) {
        SCOPED_TRACE(room);
        ResetDesign();
        // The design's lines: all deleted, so that the entity limit has room.
        LineItems.ReDim(0, kMaxTableRecords - room);
        for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
            LineItems(i).Page = 1;
            LineItems(i).Flag = -1;
        }
        FileVersion = "7.0";
        DrawingCount = "0";
        const int32_t held = LineItems.UBound();
        ScriptedUi ui;
        if (room == 3) {
            ASSERT_EQ(ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0), 0) << ui.PromptLog();
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            EXPECT_EQ(LineItems.UBound(), kMaxTableRecords);
            EXPECT_EQ(LineItems(kMaxTableRecords).Page, 2);
            EXPECT_EQ(FileVersion, "10.1");
            continue;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The drawing 1 of " + f.path() +
                      " would add 3 lines, and only 2 more fit: the design holds 32765 lines "
                      "(32765 of them deleted) of the 32767 a design keeps. Nothing was merged." +
                      NewLineText +
                      "Save the design and open it again, which leaves its deleted items out, "
                      "and merge again.");
        EXPECT_EQ(LineItems.UBound(), held);
        EXPECT_FALSE(TextItems.IsCreated() && TextItems.UBound() > 0) << "the text is not merged";
        EXPECT_EQ(FileVersion, "7.0");
        EXPECT_EQ(DrawingCount, "0");
        EXPECT_EQ(FileBusy, 0);

        // Saved and opened again, the design has room.
        const std::string saved = folder_.File("padded.ovd");
        Save(saved);
        Open(saved);
        EXPECT_EQ(Import(f.path()), 0);
        EXPECT_EQ(LineItems.UBound(), 3);
        EXPECT_EQ(TextItems.UBound(), 1);
    }
}

// A merge whose rows lie beyond the drawing (a line at 10^30 inches, a symbol at 3 * 10^38, a
// position at 2 * 10^7) is refused,
// naming the row, and nothing is merged.
TEST_F(DrawingImportFileTest, AMergeOfRowsBeyondTheDrawingMergesNothing) {
    struct Case {
        const char* section;
        const char* key;
        float value;
        const char* says;
    };
    const Case cases[] = {
        {"LINE1", "X2", 1e30f, "The line 1 of the other design ("},
        {"Graphic1", "Y", 3e38f, "The placed symbol 1 of the other design ("},
        {"LightingPosition1", "X", -2e7f, "The lighting position 1 of the other design ("},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.section);
        FixtureFile f = File("10.0");
        OneOfEach(f, "", 0);
        f.Single(c.section, c.key, c.value);
        f.Close();
        FileVersion = "9.0";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.says, 0), 0u) << ui.Prompts()[0].text;
        EXPECT_TRUE(ui.Prompts()[0].text.ends_with("Nothing was merged."));
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_FALSE(SymbolPlacements.IsCreated() && SymbolPlacements.UBound() > 0);
        EXPECT_EQ(FileVersion, "9.0");
    }
}

// The one message of a merge refused for a number of the other design: it names the item as
// `says` begins, and ends saying that nothing was merged.
void ExpectMergeRefused(int16_t result, const ScriptedUi& ui, const char* says) {
    EXPECT_EQ(result, -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_EQ(text.rfind(says, 0), 0u) << text;
    EXPECT_TRUE(text.ends_with("Nothing was merged.")) << text;
}

// Every geometric number of a merged item is checked, not only its place: a size, a radius, a Z,
// a scale, an angle, a trim or a font size that is not a number, infinite or beyond the drawing
// refuses the merge, naming the item, and nothing is merged. A number the file keeps in feet is
// checked as feet; one within the drawing merges.
TEST_F(DrawingImportFileTest, EveryGeometricNumberOfAMergedItemIsChecked) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* section;
        const char* key;
        float value;
        const char* says;  // nullptr: merged
    };
    const Case cases[] = {
        {"LINE1", "CenterX", 1e30f, "The line 1 of the other design ("},
        {"LINE1", "Radius", kNaN, "The line 1 of the other design is not a number."},
        {"LINE1", "Z1", kInf, "The line 1 of the other design is too large."},
        {"LINE1", "AngleEnd", -kInf, "The line 1 of the other design is too large."},
        {"LINE1", "Height2", 3e38f, "The line 1 of the other design ("},
        {"LINE1", "FontSize", kNaN, "The line 1 of the other design is not a number."},
        {"TEXT1", "FontSize", kInf, "The text 1 of the other design is too large."},
        {"RULER1", "FontSize", kNaN, "The ruler 1 of the other design is not a number."},
        // A ruler's length is in feet: 2 * 10^6 feet lies beyond the drawing.
        {"RULER1", "Length", 2e6f, "The ruler 1 of the other design (2000000 feet)"},
        {"RULER1", "Length", 9e5f, nullptr},
        {"LightingPosition1", "Length", kNaN,
         "The lighting position 1 of the other design is not a number."},
        {"LightingPosition1", "TrimL", -2e6f,
         "The lighting position 1 of the other design (-2000000 feet)"},
        {"LightingPosition1", "Radius", 2e6f,
         "The lighting position 1 of the other design (2000000 feet)"},
        {"LightingPosition1", "SymbolY", kInf,
         "The lighting position 1 of the other design is too large."},
        {"LightingPosition1", "TrimR", 9e5f, nullptr},
        {"Graphic1", "Scale", kNaN, "The placed symbol 1 of the other design is not a number."},
        {"Graphic1", "Trim", 2e6f, "The placed symbol 1 of the other design (2000000 feet)"},
        {"Graphic1", "TEXT3X", -1e30f, "The placed symbol 1 of the other design ("},
        {"Graphic1", "TEXT10FontSize", kInf,
         "The placed symbol 1 of the other design is too large."},
        {"Graphic1", "Trim", 9e5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        ResetDesign();
        FixtureFile f = File("10.0");
        OneOfEach(f, "", 0);
        f.Single(c.section, c.key, c.value);
        f.Close();
        const int32_t entities = CountDrawingEntities();
        ScriptedUi ui;
        if (c.says != nullptr) ui.AnswerMessageBox(vbOK);
        const int16_t result = ImportDrawingFile(f.path(), kAllImportKinds, 1, 2, 0);
        if (c.says == nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            EXPECT_EQ(CountDrawingEntities(), entities + 5);
            continue;
        }
        ExpectMergeRefused(result, ui, c.says);
        if (!ui.Prompts().empty()) {
            EXPECT_NE(ui.Prompts()[0].text.find("within 1000000 feet of the drawing's origin"),
                      std::string::npos)
                << ui.Prompts()[0].text;
        }
        EXPECT_EQ(CountDrawingEntities(), entities);
        EXPECT_EQ(FileBusy, 0);
    }
}

// The points of a merged line are checked as its other numbers are; the points of a line that is
// not merged (another drawing) refuse nothing.
TEST_F(DrawingImportFileTest, APointOfAMergedLineBeyondTheDrawingMergesNothing) {
    const struct {
        const char* point;  // of line 1 (drawing 1)
        const char* far;    // of line 2 (drawing 2)
        const char* says;   // nullptr: merged
    } cases[] = {
        {"2,1e38,-1e38,1e38", "1,0,0,0", "A point of the line 1 of the other design ("},
        {"2,0,0,-2e7", "1,0,0,0", "A point of the line 1 of the other design ("},
        {"2,0,1e39,0", "1,0,0,0", "A point of the line 1 of the other design is too large."},
        {"2,5,5,5", "1,1e38,1e38,1e38", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ResetDesign();
        FixtureFile f = File("10.0");
        f.Int("LINES", "Number", 2);
        for (int k = 1; k <= 2; ++k) {
            const std::string s = "LINE" + std::to_string(k);
            f.Int(s, "Page", k).Int(s, "Type", 17).Text(s, "lineID", "ID" + std::to_string(k));
        }
        f.Int("LINE1", "NumberOfPolylinePoints", 2);
        f.Text("LINE1", "PolyPoint1", "1,0,0,0").Text("LINE1", "PolyPoint2", c.point);
        f.Int("LINE2", "NumberOfPolylinePoints", 1).Text("LINE2", "PolyPoint1", c.far);
        f.Close();
        ScriptedUi ui;
        if (c.says != nullptr) ui.AnswerMessageBox(vbOK);
        const int16_t result = ImportDrawingFile(f.path(), {-1, 0, 0, 0, 0}, 1, 2, 0);
        const int32_t points = PolylinePoints.IsCreated() ? PolylinePoints.UBound() : 0;
        if (c.says == nullptr) {
            EXPECT_EQ(result, 0);
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            EXPECT_EQ(LineItems.UBound(), 1);
            EXPECT_EQ(points, 2);
            continue;
        }
        ExpectMergeRefused(result, ui, c.says);
        EXPECT_FALSE(LineItems.IsCreated() && LineItems.UBound() > 0);
        EXPECT_EQ(points, 0);
    }
}

}  // namespace
}  // namespace plotfile_test
