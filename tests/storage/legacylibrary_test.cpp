// Fixture libraries of versions 7 and older (".ovl") through the inventory commands, and the
// graphic symbol files of older versions (".sym") through the symbol library command.
#include "storage/legacylibrary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "legacy_testing.h"
#include "libraries/defaultsymbol.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "plotfile_testing.h"
#include "storage/legacysymbols.h"
#include "storage/librarycommands.h"
#include "storage/libraryfile.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

using legacytest::OldBytes;

// A library file: its head (marker and version, or none for a version 1 library) and a body of
// one fixture type, `lamps` lamps, one gel of the given alias and, above 1.9, one gobo.
std::string OldLibrary(double v, bool marked, float stored, int lamps, const std::string& gel,
                       const std::string& model = "Source Four") {
    OldBytes f;
    f.b.assign(9, '\0');
    if (marked)
        f.I16(2).Sng(stored);
    else
        f.I16(0);
    f.I16(1).I16(0);
    if (v > 1) f.Txt("S4");
    f.I16(6).Sng(10).Sng(20).I32(0).I32(0);
    for (const char* t : {"Ellipsoidal", "", "ETC", "ELLIPSOIDAL", "26", model.c_str(), "HPL"})
        f.Txt(t);
    if (v > 1) f.Txt("").Txt("").Txt("").Txt("");
    f.Txt("").I16(3).I16(2).Txt("").Txt("").Txt("").Txt("");
    for (int k = 0; k < 8; ++k) f.Sng(static_cast<float>(k));
    if (v > 4) f.Sng(1).Sng(2);
    for (int k = 0; k < 6; ++k) f.Sng(0);
    if (v > 3) f.Sng(540).Sng(270);
    if (v > 4) f.Repeat16(12, 0);
    for (int k = 0; k < 9; ++k) f.Sng(26);
    f.I32(1000).I32(2000).I32(3000).I32(4000).I16(0).Txt("pic.bmp").Txt("").Txt("notes");
    f.I16(lamps);
    for (int l = 1; l <= lamps; ++l) {
        f.Txt("Ushio").Txt("HPL" + std::to_string(l)).Txt("").Txt("").Txt("G9.5");
        f.I16(115).I16(575).I16(3250).I16(300).I32(16500).I32(0).I32(0).I32(0).I32(0);
        f.Txt("").Txt("").Txt("").I16(0).Txt("").Sng(0).Sng(0).Sng(0).Sng(0);
    }
    f.I16(1).Txt(gel);
    if (v > 1) f.I16(0);
    f.Txt("Acme").I16(7).I16(50).Txt("Pink").I16(255).I16(100).I16(150).Txt("").Txt("");
    if (v > 1.9) {
        f.I16(1).Txt("G1").I16(2).Txt("Rosco").Txt("Breakups").Txt("77720").I16(0).Txt("B");
        f.Txt("Leaves").Txt("leaves.bmp");
    }
    return f.b;
}

class LegacyLibraryTest : public DesignFileTest {};

TEST_F(LegacyLibraryTest, LoadReadsEveryVersionsLayoutWithItsMessages) {
    struct Case {
        double v;
        bool marked;
        float stored;
        const char* message;  // the start of the one message, or "" for none
        bool shiftAndDmx;
        bool panTilt;
        bool gobos;
    } cases[] = {
        {1.0, false, 0.0f, "Library version 1.0 will be converted", false, false, false},
        {3.5, true, 3.5f, "Darvello Library will be converted", false, true, true},
        {4.0, true, 4.0f, "", false, true, true},
        {4.1, true, 4.1f, "", true, true, true},
        {4.5, true, 4.5f, "Darvello Library version 4.5 is not supported", true, true, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.v);
        ResetDesign();
        Gobos.ReDim(0, 1);
        Gobos(1).Alias = "kept";
        const std::string path = folder_.File("old.ovl");
        WriteBytes(path, OldLibrary(c.v, c.marked, c.stored, 2, "A7"));
        ScriptedUi ui;
        if (*c.message) ui.AnswerMessageBox(vbOK);
        ASSERT_TRUE(LoadInventoryFile(path)) << ui.PromptLog();
        if (*c.message)
            EXPECT_EQ(ui.Prompts().at(0).text.rfind(c.message, 0), 0U) << ui.PromptLog();
        else
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        const FixtureType& f = FixtureTypes(1);
        EXPECT_EQ(f.Alias, c.v > 1 ? "S4" : "");
        EXPECT_EQ(f.Model, "Source Four");
        EXPECT_EQ(f.NumLamps, c.v < 3 ? 1 : 3);
        EXPECT_FLOAT_EQ(f.LSShiftYI, c.shiftAndDmx ? 1.0f : 0.0f);
        EXPECT_FLOAT_EQ(f.PAN, c.panTilt ? 540.0f : 0.0f);
        EXPECT_EQ(f.PCMax, 3000);
        ASSERT_EQ(Lamps.UBound(), 2);
        EXPECT_EQ(Lamps(2).Code, "HPL2");
        ASSERT_EQ(Gels.UBound(), 1);
        EXPECT_EQ(Gels(1).Green, 150);  // stored red, blue, green
        ASSERT_EQ(Gobos.UBound(), 1);
        EXPECT_EQ(Gobos(1).Alias, c.gobos ? "G1" : "kept");
    }
}

TEST_F(LegacyLibraryTest, AGelWithoutAnAliasIsNamedByMakerAndNumber) {
    const std::string path = folder_.File("gels.ovl");
    WriteBytes(path, OldLibrary(4.1, true, 4.1f, 0, ""));
    ScriptedUi ui;
    ASSERT_TRUE(LoadInventoryFile(path)) << ui.PromptLog();
    EXPECT_EQ(Gels(1).Alias, "A07");
}

TEST_F(LegacyLibraryTest, ALibraryWithoutLampsClearsTheLampsItReplaces) {
    Lamps.ReDim(0, 3);
    const std::string path = folder_.File("nolamps.ovl");
    WriteBytes(path, OldLibrary(4.1, true, 4.1f, 0, "R1"));
    ScriptedUi ui;
    ASSERT_TRUE(LoadInventoryFile(path));
    EXPECT_EQ(Lamps.UBound(), 0);
}

TEST_F(LegacyLibraryTest, MergeAddsOnlyWhatTheLibraryLacksAndSaysHowManyItPassedOver) {
    const std::string first = folder_.File("first.ovl");
    const std::string second = folder_.File("second.ovl");
    WriteBytes(first, OldLibrary(4.1, true, 4.1f, 1, "R1"));
    WriteBytes(second, OldLibrary(4.1, true, 4.1f, 2, "R2", "Source Four Zoom"));
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadInventoryFile(first));
    }
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(MergeInventoryFile(second)) << ui.PromptLog();
    // The new type and lamp come in; the gel of the same maker and name, and the gobo, do not.
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(Lamps.UBound(), 2);
    EXPECT_EQ(Gels.UBound(), 1);
    EXPECT_EQ(Gobos.UBound(), 1);
    EXPECT_EQ(ui.Prompts().at(0).text.rfind("3 records were not merged", 0), 0U) << ui.PromptLog();
}

// The lamp limit covers the lamps held once a library is loaded or merged, with ten to spare, and
// stays within the 16 bits that hold it: a library of 32760 lamps raises it to 32767, and a merge
// counts the lamps that were there before.
TEST_F(LegacyLibraryTest, TheLampLimitCoversTheLampsHeldAfterLoadingOrMerging) {
    const struct {
        const char* name;
        int inHand;
        int inFile;
        bool merge;
        int lamps;  // held afterwards
        int limit;
    } cases[] = {
        {"a few lamps leave the limit", 0, 2, false, 2, 100},
        {"more lamps than the limit", 0, 150, false, 150, 160},
        // A load or merge stays within the design's entity limit, below what 16 bits count.
        {"nearly as many lamps as a design holds", 0, 30000, false, 30000, 30010},
        {"a merge beyond the limit", 100, 100, true, 200, 210},
        {"a merge up to nearly as many lamps as a design holds", 29000, 760, true, 29760, 29770},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        MaxLamps = 100;
        Lamps.ReDim(0, c.inHand);
        for (int i = 1; i <= c.inHand; ++i) Lamps(i).Code = "BTL" + std::to_string(i);
        const std::string path = folder_.File("lamps.ovl");
        WriteBytes(path, OldLibrary(4.1, true, 4.1f, c.inFile, "R1"));
        ScriptedUi ui;
        ASSERT_TRUE(c.merge ? MergeInventoryFile(path) : LoadInventoryFile(path)) << ui.PromptLog();
        ASSERT_EQ(Lamps.UBound(), c.lamps);
        EXPECT_EQ(MaxLamps, c.limit);
    }
}

// Load and Merge Inventory of a library, old (".ovl") or not (".flb"), on a design just under its
// entity limit: the rows the library brings (new names when merging an old one, every row of the
// tables a merge appends to, the rows beyond the design's when loading) are counted table by
// table, and one entity too many refuses them all, the design's tables left whole; with room for
// all of them the library is taken.
TEST_F(LegacyLibraryTest, ALibraryBeyondTheEntityLimitChangesNothingAndSaysTheCounts) {
    // One fixture type, thirty lamps, one colour filter and one gobo, each new to the design,
    // in both kinds of file.
    const std::string old = folder_.File("near the limit.ovl");
    WriteBytes(old, OldLibrary(4.1, true, 4.1f, 30, "R1"));
    const std::string flb = folder_.File("near the limit.flb");
    {
        ResetDesign();
        ScriptedUi ui;
        ASSERT_TRUE(LoadInventoryFile(old)) << ui.PromptLog();
        ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, flb), 0) << ui.PromptLog();
    }
    const struct {
        const std::string& path;
        bool merge;
        const char* title;
        int32_t adding;
        const char* kinds;
    } cases[] = {
        {old, false, "Load Inventory", 23, "1 fixture type, 20 lamps, 1 colour filter and 1 gobo"},
        {old, true, "Merge Inventory", 33, "1 fixture type, 30 lamps, 1 colour filter and 1 gobo"},
        {flb, false, "Load Inventory", 23, "1 fixture type, 20 lamps, 1 colour filter and 1 gobo"},
        {flb, true, "Merge Inventory", 33, "1 fixture type, 30 lamps, 1 colour filter and 1 gobo"},
    };
    const auto leaveRoomFor = [](int32_t room) {
        LineItems.ReDim(0, 0);
        LineItems.ReDim(0, kDrawingEntityLimit - room - CountDrawingEntities());
        ASSERT_EQ(CountDrawingEntities(), kDrawingEntityLimit - room);
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.path + ", " + c.title);
        ResetDesign();
        FixtureTypes.ReDim(0, 0);
        Lamps.ReDim(0, 10);
        for (int32_t i = 1; i <= 10; ++i) Lamps(i).Code = "BTL" + std::to_string(i);
        Gels.ReDim(0, 0);
        Gobos.ReDim(0, 0);
        leaveRoomFor(c.adding - 1);
        const VbArray<FixtureType> types = FixtureTypes;
        const VbArray<LampType> lamps = Lamps;
        const VbArray<GelColor> gels = Gels;
        const VbArray<GoboPattern> gobos = Gobos;
        const VbArray<MiscLibItem> stock = MiscLibTypes;
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            EXPECT_FALSE(c.merge ? MergeInventoryFile(c.path) : LoadInventoryFile(c.path));
            ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[0].title, c.title);
            EXPECT_EQ(
                ui.Prompts()[0].text,
                "The records of the library " + c.path + " would add " + std::to_string(c.adding) +
                    " drawing entities (" + c.kinds + "), and only " +
                    std::to_string(c.adding - 1) + " fit: the design holds " +
                    std::to_string(kDrawingEntityLimit - c.adding + 1) +
                    " of the 31000 drawing entities a design file keeps. Nothing was "
                    "added." +
                    NewLineText + DrawingEntityCountText(CountDrawingEntityParts()) + NewLineText +
                    "Delete items you no longer need, or add a smaller part, and try again.");
        }
        EXPECT_RECORDS_EQ(FixtureTypes.Items(), types.Items(), kFixtureTypeKeys);
        EXPECT_RECORDS_EQ(Lamps.Items(), lamps.Items(), kLampTypeKeys);
        EXPECT_RECORDS_EQ(Gels.Items(), gels.Items(), kGelColorKeys);
        EXPECT_RECORDS_EQ(Gobos.Items(), gobos.Items(), kGoboPatternKeys);
        EXPECT_RECORDS_EQ(MiscLibTypes.Items(), stock.Items(), kMiscLibItemKeys);

        leaveRoomFor(c.adding);
        ScriptedUi ui;
        EXPECT_TRUE(c.merge ? MergeInventoryFile(c.path) : LoadInventoryFile(c.path))
            << ui.PromptLog();
        EXPECT_EQ(Lamps.UBound(), c.merge ? 40 : 30);
        EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
    }
}

TEST_F(LegacyLibraryTest, ASavedLibraryStartsWithItsHeadAndLoadsBack) {
    FixtureTypes.ReDim(0, 2);
    FixtureTypes(1).Model = "Fresnel";
    FixtureTypes(2).Model = "PAR";
    FixtureTypes(2).Flag = -1;
    FixtureTypes(2).ReservedValue1 = 0xDEADBEEF;
    Lamps.ReDim(0, 1);
    Lamps(1).Code = "BTL";
    Lamps(1).ReservedValue(3) = 7;
    Gels.ReDim(0, 1);
    Gels(1).Alias = "L201";
    Gobos.ReDim(0, 0);
    const std::string path = folder_.File("saved.ovl");
    {
        ScriptedUi ui;
        ASSERT_TRUE(SaveInventoryFile(path)) << ui.PromptLog();
    }
    const std::string bytes = ReadBytes(path);
    EXPECT_EQ(bytes.substr(0, 15),
              std::string(9, '\0') + std::string("\x02\x00\x33\x33\x83\x40", 6));
    ResetDesign();
    ScriptedUi ui;
    ASSERT_TRUE(LoadInventoryFile(path)) << ui.PromptLog();
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(FixtureTypes(2).Flag, -1);  // deleted types are kept
    EXPECT_EQ(FixtureTypes(2).ReservedValue1, 0xDEADBEEFu);
    EXPECT_EQ(Lamps(1).ReservedValue(3), 7u);
    EXPECT_EQ(Gels(1).Alias, "L201");
}

// A library whose texts the old format cannot keep as they are is written only after a question
// that names the first of them: Cancel writes nothing, OK writes "?" in place of each character
// the format has no byte for. Texts of Windows-1252 alone are written without a question.
TEST_F(LegacyLibraryTest, ASaveThatWouldChangeTextsAsksFirst) {
    const struct {
        const char* name;
        std::vector<std::string> models;
        VbMsgBoxResult answer;
        bool written;
        std::vector<std::string> asked;  // none: no question
        const char* readBack;            // the first model, read back from the file
    } cases[] = {
        {"Windows-1252 texts",
         {"D\xC3\xA9\x63oupe \xE2\x80\x9C"
          "26\xE2\x80\x9D",
          "PAR"},
         vbOK,
         true,
         {},
         "D\xC3\xA9\x63oupe \xE2\x80\x9C"
         "26\xE2\x80\x9D"},
        {"one text beyond them, cancelled",
         {"Fresnel", "\xCE\xA6 spot"},
         vbCancel,
         false,
         {"1 text loses", "the first is \"\xCE\xA6 spot\"", "Write the file?"},
         nullptr},
        {"two texts beyond them, written",
         {"\xCE\xA9 wash", "\xCE\xA6 spot"},
         vbOK,
         true,
         {"2 texts lose", "the first is \"\xCE\xA9 wash\""},
         "? wash"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FixtureTypes.ReDim(0, static_cast<int32_t>(c.models.size()));
        for (size_t k = 0; k < c.models.size(); ++k)
            FixtureTypes(static_cast<int32_t>(k) + 1).Model = c.models[k];
        const std::string path = folder_.File("asked.ovl");
        std::filesystem::remove(path);
        {
            ScriptedUi ui;
            if (!c.asked.empty()) ui.AnswerMessageBox(c.answer);
            EXPECT_EQ(SaveInventoryFile(path), c.written) << ui.PromptLog();
            EXPECT_EQ(std::filesystem::exists(path), c.written);
            if (c.asked.empty()) {
                EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            } else {
                ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
                for (const std::string& words : c.asked)
                    EXPECT_NE(ui.Prompts()[0].text.find(words), std::string::npos) << words;
            }
        }
        if (!c.readBack) continue;
        ResetDesign();
        ScriptedUi ui;
        ASSERT_TRUE(LoadInventoryFile(path)) << ui.PromptLog();
        EXPECT_EQ(FixtureTypes(1).Model, c.readBack);
    }
}

TEST_F(LegacyLibraryTest, DamagedLibrariesChangeNothing) {
    const std::string good = OldLibrary(4.1, true, 4.1f, 2, "R1");
    std::vector<std::string> damaged;
    for (size_t cut : {size_t{5}, size_t{12}, size_t{40}, good.size() / 2, good.size() - 1})
        damaged.push_back(good.substr(0, cut));
    std::string raised = good;
    raised[15] = '\x30';  // 30000 fixture types
    raised[16] = '\x75';
    damaged.push_back(raised);
    for (const std::string& content : damaged) {
        SCOPED_TRACE(content.size());
        ResetDesign();
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Model = "in hand";
        const std::string path = folder_.File("bad.ovl");
        WriteBytes(path, content);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(LoadInventoryFile(path));
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(FixtureTypes(1).Model, "in hand");
    }
}

// Nothing follows the last record of a library file. One that goes on after it (a count read one
// short, or the end of a longer file an old save wrote over) is loaded or merged as far as its
// fields go, and one message says where they ended and how many bytes were not read.
TEST_F(LegacyLibraryTest, ALibraryThatGoesOnAfterItsLastFieldIsReadWithANote) {
    const std::string good = OldLibrary(4.1, true, 4.1f, 1, "R1");
    const size_t goboCount = good.rfind(std::string("\x02\x00G1", 4)) - 2;
    ASSERT_EQ(good.substr(goboCount, 2), std::string("\x01\x00", 2));
    std::string oneGoboShort = good;
    oneGoboShort[goboCount] = '\0';
    const std::string oldest = OldLibrary(1.0, false, 0.0f, 1, "R1");
    const struct {
        const char* name;
        std::string content;
        size_t end;  // where the library's fields end
        int32_t gobos;
        bool converted;  // a library of version 1, which says it is converted
    } cases[] = {
        {"the gobo count one short", oneGoboShort, goboCount + 2, 0, false},
        {"bytes after the last gobo", good + "end", good.size(), 1, false},
        {"a library of version 1 that goes on after its gels", oldest + "\x7f", oldest.size(), 1,
         true},
    };
    for (const auto& c : cases)
        for (const bool merge : {false, true}) {
            SCOPED_TRACE(std::string(c.name) + (merge ? ", merged" : ", loaded"));
            ResetDesign();
            Gobos.ReDim(0, 1);
            Gobos(1).Alias = "in hand";
            const std::string path = folder_.File("long.ovl");
            WriteBytes(path, c.content);
            ScriptedUi ui;
            if (c.converted) ui.AnswerMessageBox(vbOK);
            ui.AnswerMessageBox(vbOK);
            ASSERT_TRUE(merge ? MergeInventoryFile(path) : LoadInventoryFile(path))
                << ui.PromptLog();
            const size_t note = c.converted ? 1 : 0;
            ASSERT_GT(ui.Prompts().size(), note) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[note].title, "Damaged File");
            EXPECT_EQ(ui.Prompts()[note].text,
                      "The library file " + path + " is damaged:" + NewLineText +
                          "- The library's fields end at byte " + std::to_string(c.end) +
                          " of the file's " + std::to_string(c.content.size()) + " bytes; the " +
                          std::to_string(c.content.size() - c.end) +
                          (c.content.size() - c.end == 1 ? " byte after them was"
                                                         : " bytes after them were") +
                          " not read. A count in the file may be wrong, so that a table was read "
                          "short or not at all, or the file kept the end of a longer file it was "
                          "saved over: check its fixture types, lamps, gels and gobos." +
                          NewLineText + "The library was read as far as its fields go.");
            ASSERT_EQ(FixtureTypes.UBound(), 1);
            EXPECT_EQ(FixtureTypes(1).Model, "Source Four");
            // Loaded, the file's gobos take the place of those in hand (a library of version 1
            // has none to give); merged, they come beside them.
            const bool fileHasGobos = c.gobos > 0 && !c.converted;
            EXPECT_EQ(Gobos.UBound(),
                      merge ? 1 + (fileHasGobos ? 1 : 0) : (c.converted ? 1 : c.gobos));
        }
}

// Values of the library that the old library file has no field for are named before a save, each
// kind once with the number of records that hold it; Cancel writes nothing. The values the file
// holds, and values at their defaults, ask nothing.
TEST_F(LegacyLibraryTest, ASaveOfValuesTheOldLibraryCannotHoldAsksFirst) {
    const struct {
        const char* name;
        std::function<void()> change;
        const char* named;  // the question's line, or none: no question
    } cases[] = {
        {"two moving lights",
         [] {
             FixtureTypes(1).Moveable = 2;
             FixtureTypes(2).Moveable = 1;
         },
         "2 fixture types lose whether they are moving lights, colour changers or LEDs"},
        {"an LED's wattage and description",
         [] {
             FixtureTypes(1).IsLED = -1;
             FixtureTypes(1).FxWattage = 180;
             FixtureTypes(1).Description = "LED profile";
         },
         "1 fixture type loses its description, light source, voltage, wattage"},
        {"a gobo size", [] { FixtureTypes(2).GoboSize = "M"; },
         "1 fixture type loses its gobo size or gobo notes"},
        {"a lamp's stock", [] { Lamps(1).Qty = 4; },
         "1 lamp loses its stock, prices, colour rendering"},
        {"a gel's category", [] { Gels(1).Category = "Amber"; },
         "1 gel loses its category, mired shift"},
        {"a gobo's material and style",
         [] {
             Gobos(1).Material = "Glass";
             Gobos(1).Style = "Colour";
         },
         "1 gobo loses its style, material or notes"},
        {"a moving light beside one the purge removed",
         [] {
             FixtureTypes(1).Moveable = 2;
             FixtureTypes(2).Moveable = 2;
             FixtureTypes(2).Flag = -1;
         },
         "1 fixture type loses whether it is a moving light, colour changer or LED: it reads back "
         "as a conventional fixed light"},
        {"what the file holds",
         [] {
             FixtureTypes(1).PAN = 540;
             FixtureTypes(1).NumDMXCh = 16;
             Gels(1).Category = "Gel";
             Gobos(1).Size = "B";
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).Model = "Spot";
        FixtureTypes(2).Model = "Wash";
        Lamps.ReDim(0, 1);
        Gels.ReDim(0, 1);
        Gels(1).Alias = "L201";
        Gobos.ReDim(0, 1);
        c.change();
        const std::string path = folder_.File("asked.ovl");
        ScriptedUi ui;
        if (c.named) ui.AnswerMessageBox(vbCancel);
        EXPECT_EQ(SaveInventoryFile(path), c.named == nullptr) << ui.PromptLog();
        EXPECT_EQ(std::filesystem::exists(path), c.named == nullptr);
        std::filesystem::remove(path);
        if (!c.named) {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find(NewLineText + "- " + c.named), std::string::npos)
            << ui.Prompts()[0].text;
        EXPECT_EQ(ui.Prompts()[0].title, "Save in the Old Format");
    }
}

// A symbol file: the version, the unused header fields, then symbols 0 to n - 1; symbol 1's
// box reaches to `maxX` on the right.
std::string OldSymbols(int version, int count, int firstCount = -1, float maxX = 3.5f,
                       int far = 1) {
    OldBytes f;
    f.I16(version).I16(0).I16(0).I16(0).I32(0).I16(firstCount >= 0 ? firstCount : count - 1);
    const int slots = version >= 2 ? 300 : 30;
    for (int k = 0; k < count; ++k) {
        f.I16(k).I16(0).Txt("Symbol " + std::to_string(k)).Txt("Lib").Txt("Maker");
        f.I16(-3).I16(-2).Sng(k >= 1 && k <= far ? maxX : 3.5f).Sng(2.5f);
        for (int p = 1; p <= slots; ++p) {
            f.I16(p == 1 ? 7 : 0).I16(p == 1 ? -1 : 0).I16(0);
            for (int s = 0; s < 10; ++s) f.Sng(p == 1 ? static_cast<float>(s) : 0.0f);
            f.I16(1).I16(0).I16(0);
        }
        for (int t = 1; t <= 10; ++t)
            f.I16(0)
                .Sng(0)
                .Sng(0)
                .Txt(t == 1 ? "UNIT" : "")
                .I16(0)
                .Txt("Arial")
                .Sng(8)
                .I16(0)
                .I16(0)
                .I16(0);
    }
    return f.b;
}

TEST_F(LegacyLibraryTest, SymbolFilesOfBothLayoutsLoadThroughTheCommand) {
    for (int version : {1, 2}) {
        SCOPED_TRACE(version);
        ResetDesign();
        const std::string path = folder_.File("old.sym");
        WriteBytes(path, OldSymbols(version, 2));
        ScriptedUi ui;
        LoadSymbolLibraryFile(path);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        ASSERT_EQ(SymbolLibrary.UBound(), 1);
        const SymbolDefinition& s = SymbolLibrary(1);
        EXPECT_EQ(s.Name, "Symbol 1");
        EXPECT_FLOAT_EQ(s.MinX, -3.0f);
        EXPECT_FLOAT_EQ(s.MaxX, 3.5f);
        EXPECT_EQ(s.Lines(1).Type, 7);
        EXPECT_FLOAT_EQ(s.Lines(1).EndX, 2.0f);
        EXPECT_EQ(s.Lines(31).Type, 0);
        EXPECT_EQ(s.Texts(1).String, "UNIT");
    }
}

// A symbol whose box reaches beyond the drawing (not a number, infinite, 10^7 feet out) is left
// out of the library the file gives, with one message naming it; the file's other symbol comes.
TEST_F(LegacyLibraryTest, ASymbolBeyondTheDrawingIsLeftOutOfAnOldSymbolFile) {
    const struct {
        float maxX;
        const char* says;
    } cases[] = {
        {std::nanf(""), "its box (XMax) is not a number."},
        {std::numeric_limits<float>::infinity(), "its box (XMax) is too large."},
        {-std::numeric_limits<float>::infinity(), "its box (XMax) is too large."},
        {1.2e8f, "its box (XMax) (10000000 feet) is beyond the drawing"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.says);
        ResetDesign();
        const std::string path = folder_.File("far.sym");
        WriteBytes(path, OldSymbols(2, 2, -1, c.maxX));
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        LoadSymbolLibraryFile(path);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find("In the symbol \"Symbol 1\", " + std::string(c.says)),
                  std::string::npos)
            << ui.Prompts()[0].text;
        ASSERT_EQ(SymbolLibrary.UBound(), 0);
        EXPECT_EQ(SymbolLibrary(0).Name, "Symbol 0");
    }
}

// An old symbol file of which thirty symbols lie beyond the drawing: the message names the first
// twenty and counts the others.
TEST_F(LegacyLibraryTest, ManySymbolsBeyondTheDrawingAreNamedUpToTwentyAndCountedAfter) {
    const std::string path = folder_.File("many far.sym");
    WriteBytes(path, OldSymbols(2, 31, -1, 1.2e8f, 30));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    LoadSymbolLibraryFile(path);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_NE(text.find("In the symbol \"Symbol 20\", its box (XMax)"), std::string::npos) << text;
    EXPECT_EQ(text.find("\"Symbol 21\""), std::string::npos) << text;
    EXPECT_TRUE(text.ends_with(NewLineText + "and 10 more.")) << text;
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    EXPECT_EQ(SymbolLibrary(0).Name, "Symbol 0");
}

TEST_F(LegacyLibraryTest, ABrokenSymbolFileGivesTheBuiltInLibraryWithOneMessage) {
    for (const std::string& content :
         {OldSymbols(2, 0, -1), OldSymbols(2, 2).substr(0, 900), OldSymbols(2, 1, 30000)}) {
        ResetDesign();
        const std::string path = folder_.File("bad.sym");
        WriteBytes(path, content);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        LoadSymbolLibraryFile(path);
        EXPECT_NE(
            ui.PromptLog().find("Error Reading Graphic Symbol File, loading Default Library."),
            std::string::npos)
            << ui.PromptLog();
        ASSERT_EQ(SymbolLibrary.UBound(), 0);
        EXPECT_EQ(SymbolLibrary(0).Name, MakeDefaultSymbol().Name);
    }
}

// A symbol file ends with its last symbol. One that goes on after it (a count one short, or
// bytes no symbol holds, as a save of an old version over a longer file leaves) is read as far as
// its symbols go, as an old design or library is, and a note says where they ended and how many
// bytes were not read; the symbols read are the library then.
TEST_F(LegacyLibraryTest, ASymbolFileThatGoesOnAfterItsLastSymbolIsReadWithANote) {
    const std::string three = OldSymbols(2, 3);
    const std::string two = OldSymbols(2, 2);
    const struct {
        const char* name;
        std::string content;
        size_t end;       // where the symbols claimed end
        int32_t symbols;  // read
    } cases[] = {
        {"a highest index one short", OldSymbols(2, 3, 1), two.size(), 2},
        {"a byte after the last symbol", three + "x", three.size(), 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ResetDesign();
        const std::string path = folder_.File("long.sym");
        WriteBytes(path, c.content);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        LoadSymbolLibraryFile(path);
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        const size_t after = c.content.size() - c.end;
        EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The graphic symbol file " + path + " is damaged:" + NewLineText +
                      "- The symbols' fields end at byte " + std::to_string(c.end) +
                      " of the file's " + std::to_string(c.content.size()) + " bytes; the " +
                      std::to_string(after) +
                      (after == 1 ? " byte after them was" : " bytes after them were") +
                      " not read. A count in the file may be wrong, so that a table was read "
                      "short or not at all, or the file kept the end of a longer file it was "
                      "saved over: check the symbols before you save the library." +
                      NewLineText + "The symbols were read as far as their fields go.");
        ASSERT_EQ(SymbolLibrary.UBound(), c.symbols - 1);
        for (int32_t k = 0; k < c.symbols; ++k) {
            EXPECT_EQ(SymbolLibrary(k).Name, "Symbol " + std::to_string(k));
            EXPECT_EQ(SymbolLibrary(k).Texts(1).String, "UNIT");
        }
    }
}

}  // namespace
}  // namespace plotfile_test
