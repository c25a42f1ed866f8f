// The patch and cue exports for consoles and paperwork programs: their files for the two-universe
// design and the generated theatre against golden files, the USITT file read back by an
// independent reader, the channel order, the rows that the formats' rules shape, and failures.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>

#include "base/vbstrings.h"
#include "cues/exports/channelorder.h"
#include "cues/exports/consolepatch.h"
#include "cues/exports/lightwright.h"
#include "cues/exports/patchrows.h"
#include "cues/exports/usitt.h"
#include "exportdesign.h"
#include "golden.h"
#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "usitt_reader.h"

namespace {

using golden::ReadBytes;
using golden::SplitCrLf;

struct ExportKind {
    const char* name;  // golden file suffix
    bool (*write)(const std::string&);
};

const ExportKind kExports[] = {{"usitt.uit", ExportUSITTCueFile},
                               {"lw4.txt", Export2LW4},
                               {"lw5.txt", Export2LW5},
                               {"horizon.txt", Export2Horizon},
                               {"lightfactory.csv", Export2LightFactory}};

// The comment lines of a USITT file joined into one text, a blank between lines, so that a note
// broken over several lines reads whole.
std::string CommentText(const std::string& file) {
    std::string text;
    for (const std::string& line : SplitCrLf(file))
        if (line.rfind("!", 0) == 0) text += vb::Trim(line.substr(1)) + " ";
    return text;
}

class PatchExportsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        folder = std::filesystem::temp_directory_path() /
                 ("darvello-exports-" +
                  std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::create_directories(folder);
    }
    void TearDown() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
        ResetProgramState();
    }
    // The file an export writes, read back; the USITT date line made the golden's date.
    std::string Written(const ExportKind& kind) {
        const std::string path = (folder / kind.name).string();
        ScriptedUi ui;  // a message would fail the test
        EXPECT_TRUE(kind.write(path)) << kind.name;
        std::string bytes = ReadBytes(path);
        const std::string today = "Date:" + UsittDateText();
        if (const size_t at = bytes.find(today); at != std::string::npos)
            bytes.replace(at, today.size(), "Date:12-17-2026");
        return bytes;
    }
    static std::vector<std::string> UnitOrder() {
        std::vector<std::string> order;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) order.push_back(Instruments(i).Number);
        return order;
    }
    // The lines of a file whose fields (split at sep) hold `field` at `column`.
    static std::vector<std::vector<std::string>> LinesWith(const std::string& bytes, char sep,
                                                           size_t column,
                                                           const std::string& field) {
        std::vector<std::vector<std::string>> found;
        for (const std::string& line : SplitCrLf(bytes)) {
            std::vector<std::string> fields;
            std::string f;
            for (const char c : line) {
                if (c == sep) {
                    fields.push_back(f);
                    f.clear();
                } else {
                    f += c;
                }
            }
            fields.push_back(f);
            if (column < fields.size() && fields[column] == field) found.push_back(fields);
        }
        return found;
    }
    std::filesystem::path folder;
};

TEST(ChannelOrderTest, ChannelsSortAsNumbersWithLettersRightAfterTheirNumber) {
    const std::vector<std::string> ascending = {"",      "5",           "12",  " 12A", "12B",
                                                "13",    "100",         "129", "130",  "2000",
                                                "10000", "99999999999", "A1",  "B",    "b"};
    for (size_t i = 0; i < ascending.size(); ++i)
        for (size_t j = 0; j < ascending.size(); ++j)
            EXPECT_EQ(CompareChannelTexts(ascending[i], ascending[j]), i < j ? -1 : (i > j ? 1 : 0))
                << "'" << ascending[i] << "' against '" << ascending[j] << "'";
    EXPECT_EQ(CompareChannelTexts("5 ", " 5"), 0);
    EXPECT_EQ(CompareChannelTexts("05", "5"), -1) << "one channel, two spellings: a total order";
}

// Each export of the two-universe design is its golden file, written without a message, and
// the instrument table keeps its order.
TEST_F(PatchExportsTest, TwoUniverseDesignGivesTheGoldenFiles) {
    exportdesign::Build();
    const std::vector<std::string> order = UnitOrder();
    for (const ExportKind& kind : kExports) {
        golden::ExpectGolden(Written(kind), std::string("twouniverse.") + kind.name);
        EXPECT_EQ(UnitOrder(), order) << kind.name << " changed the instrument table's order";
    }
}

TEST_F(PatchExportsTest, GeneratedTheatreGivesTheGoldenFiles) {
    largedesign::GenerateLargeDesign();
    InitAccessoryTable();
    VersionText = "10.1.22";
    CueList.ReDim(2);
    CueList(1).FadeIn = 5;
    CueList(1).FadeOut = 5;
    for (int k = 1; k <= 48; ++k) CueList(1).Levels(k) = static_cast<int16_t>(k * 5);
    CueList(2).Note = "Blackout";
    CueList(2).FadeOut = 3;
    const std::vector<std::string> order = UnitOrder();
    for (const ExportKind& kind : kExports) {
        golden::ExpectGolden(Written(kind), std::string("theatre.") + kind.name);
        EXPECT_EQ(UnitOrder(), order) << kind.name;
    }
}

// The USITT file as a console reads it: every line a whole command, the patch in channel order
// on the universes' absolute addresses, the cues with their times, links and levels, and no
// command hidden in a cue's text.
TEST_F(PatchExportsTest, UsittFileReadsBackAsAConsoleReadsIt) {
    exportdesign::Build();
    const usitt::Show show = usitt::Read(Written(kExports[0]));
    EXPECT_TRUE(show.errors.empty()) << ::testing::PrintToString(show.errors);
    EXPECT_EQ(show.ident, "3:0");
    EXPECT_TRUE(show.patchDefault);
    const std::vector<std::pair<std::string, std::string>> patch = {
        {"5", "3"},     {"12", "536"},  {"12A", "40"},  {"20", "7"},
        {"101", "522"}, {"102", "523"}, {"103", "524"}, {"104", "525"},
        {"512", "613"}, {"1000", "41"}, {"2000", "6"},  {"10000", "5"}};
    EXPECT_EQ(show.patch, patch);
    ASSERT_EQ(show.cues.size(), 3U);
    const usitt::CueData& one = show.cues.at(1);
    EXPECT_EQ(one.up, "2.5");
    EXPECT_EQ(one.down, "4");
    EXPECT_EQ(one.downDelay, "1");
    EXPECT_TRUE(one.followOn);
    EXPECT_EQ(one.levels, (std::map<int, int>{{1, 100}, {2, 50}, {3, 0}}));
    const usitt::CueData& two = show.cues.at(2);
    EXPECT_EQ(two.link, "1");
    EXPECT_EQ(two.upDelay, "1.5");
    EXPECT_EQ(two.text, "Scene two  PATCH 1 99 99@100");
    EXPECT_EQ(two.levels, (std::map<int, int>{{512, 78}}));
    EXPECT_EQ(show.cues.at(3).text, std::string(60, 'a') + std::string(15, 'b'));
    EXPECT_EQ(show.cues.at(3).up, "0.1");
    EXPECT_TRUE(show.cues.at(3).levels.empty());
    // The scroller of unit 7 has an address but no channel: left out, and said so.
    bool named = false;
    for (const std::string& c : show.comments)
        named = named || c.find("colour scroller of unit 7") != std::string::npos;
    EXPECT_TRUE(named) << ::testing::PrintToString(show.comments);
    EXPECT_EQ(show.comments.at(1), "  Venue:Lyric Theatre");

    // Long production texts are cut to the line length the format allows.
    VENUE = std::string(100, 'v');
    EXPECT_TRUE(usitt::Read(Written(kExports[0])).errors.empty());
}

// The rows the formats' rules shape, found in the written files by their unit.
TEST_F(PatchExportsTest, RowsFollowEachFormatsRules) {
    exportdesign::Build();
    const std::string lw4 = Written(kExports[1]);
    // Lightwright: unit 1 on universe 2 at 536, its scroller once on 101 of universe 2 (613);
    // the bracket without circuits keeps its accessory row with its own position and its
    // address as it stands; a tab in a text is a blank.
    const auto one = LinesWith(lw4, '\t', 5, "1");
    ASSERT_EQ(one.size(), 1U);
    EXPECT_EQ(one[0][2], "536");
    EXPECT_EQ(one[0][8], "R02+L201");
    EXPECT_EQ(one[0][9], "G1+G2[R1]");
    EXPECT_EQ(one[0][13], "Shutter off the pros");
    EXPECT_EQ(one[0][7], "575");
    const auto scroller = LinesWith(lw4, '\t', 5, "1S");
    ASSERT_EQ(scroller.size(), 1U);
    EXPECT_EQ(scroller[0][1], "512");
    EXPECT_EQ(scroller[0][2], "613");
    const auto effect = LinesWith(lw4, '\t', 5, "5E");
    ASSERT_EQ(effect.size(), 1U);
    EXPECT_EQ(effect[0][2], "DMX-7");
    EXPECT_EQ(effect[0][4], "Floor, SL");
    for (const std::string& line : SplitCrLf(lw4))
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 18) << line;
    for (const std::string& line : SplitCrLf(Written(kExports[2])))
        EXPECT_EQ(std::count(line.begin(), line.end(), '\t'), 45) << line;

    // Horizon: nine unquoted fields, a comma in a text made a blank, the moving light's
    // address in the dimmer field.
    const std::string horizon = Written(kExports[3]);
    for (const std::string& line : SplitCrLf(horizon))
        EXPECT_EQ(std::count(line.begin(), line.end(), ','), 8) << line;
    const auto foh = LinesWith(horizon, ',', 4, "2");
    ASSERT_EQ(foh.size(), 1U);
    EXPECT_EQ(foh[0][3], "FOH  House Left");
    EXPECT_EQ(foh[0][2], "Front \"key\"");
    const auto mover = LinesWith(horizon, ',', 4, "4");
    ASSERT_EQ(mover.size(), 1U);
    EXPECT_EQ(mover[0][0], "101");
    EXPECT_EQ(mover[0][1], "522");
    EXPECT_EQ(mover[0][7], "");

    // LightFactory: quotes doubled inside quoted fields, the model cut to 32 characters.
    const std::string lightFactory = Written(kExports[4]);
    EXPECT_NE(
        lightFactory.find("\"10000\",\"5\",\"Strand\",\"2-circuit\",\"Box \"\"A\"\"\",\"\"\r\n"),
        std::string::npos);
    EXPECT_NE(lightFactory.find("\"101\",\"522\",\"Robe\",\"MegaPointe with a model name too\""),
              std::string::npos);
}

// The console files write a dimmer (or a moving light's address) below 0 as it is and none as
// 0; rows equal in channel, dimmer and circuit end where the tables' Shell sort leaves them.
TEST_F(PatchExportsTest, ConsoleFilesKeepNegativeDimmersAndSortTiesByTheShellSort) {
    ResetProgramState();
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).NumCircuits = 1;
    const struct {
        const char* unit;
        const char* channel;
        int16_t automated;
        int32_t dimmer;  // the dimmer, or the address of a moving light
        const char* written;
    } cases[] = {
        {"1", "1", 0, -3, "-3"}, {"2", "2", 0, 0, "0"},     {"3", "3", 0, 12, "12"},
        {"4", "4", 2, -1, "-1"}, {"5", "6", 2, 101, "101"},
    };
    Instruments.ReDim(0, static_cast<int32_t>(std::size(cases)));
    for (size_t k = 0; k < std::size(cases); ++k) {
        Instrument& unit = Instruments(static_cast<int32_t>(k) + 1);
        unit.Type = 1;
        unit.Number = cases[k].unit;
        unit.ChannelNumber(1) = cases[k].channel;
        unit.Automated = cases[k].automated;
        if (unit.Automated != 0)
            unit.DMXAssign = static_cast<int16_t>(cases[k].dimmer);
        else
            unit.DimmerNumber(1) = static_cast<int16_t>(cases[k].dimmer);
    }
    const std::vector<PatchExportRow> rows = ConsolePatchRows();
    ASSERT_EQ(rows.size(), std::size(cases));
    const std::string horizon = HorizonText(), lightFactory = LightFactoryText();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.unit);
        const auto row = std::find_if(rows.begin(), rows.end(), [&](const PatchExportRow& r) {
            return r.UnitText == c.unit;
        });
        ASSERT_NE(row, rows.end());
        EXPECT_EQ(row->DimmerText, c.written);
        const auto line = LinesWith(horizon, ',', 4, c.unit);
        ASSERT_EQ(line.size(), 1U);
        EXPECT_EQ(line[0][1], c.written);
        EXPECT_NE(lightFactory.find("\",\"" + std::string(c.written) + "\",\"Acme\""),
                  std::string::npos);
    }

    // Units a and b on channel 5, c on channel 3, all on dimmer 7 and circuit 1.
    Instruments.ReDim(0, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        Instrument& unit = Instruments(i);
        unit = Instrument{};
        unit.Type = 1;
        unit.Number = std::string(1, static_cast<char>('a' + i - 1));
        unit.ChannelNumber(1) = i == 3 ? "3" : "5";
        unit.DimmerNumber(1) = 7;
        unit.CircuitNumber(1) = "1";
    }
    std::string order;
    for (const PatchExportRow& r : ConsolePatchRows()) order += r.UnitText;
    EXPECT_EQ(order, "cba");
    std::vector<PatchExportRow> five(5);
    const char* keys[] = {"5", "4", "3", "2", "1"};
    for (size_t k = 0; k < 5; ++k) five[k].ChannelKey = keys[k];
    PatchChannelSort(five);
    for (size_t k = 0; k < 5; ++k) EXPECT_EQ(five[k].ChannelKey, keys[4 - k]);
}

// The Lightwright focus offsets from the drawing's measuring origin: whole feet in version 4,
// feet and tenths in version 5; halves of a foot go to the even neighbour in version 4.
TEST_F(PatchExportsTest, LightwrightOffsetsFromTheOrigin) {
    const struct {
        float fromOrigin;  // origin X minus the unit's focus X, plot units
        const char* lw4;
        const char* lw5;
    } cases[] = {{60, "5R", "R5.0 ft"}, {6, "CL", "R.5 ft"},    {18, "2R", "R1.5 ft"},
                 {30, "2R", "R2.5 ft"}, {-60, "5L", "L5.0 ft"}, {150, "12R", "R12.5 ft"},
                 {0, "CL", "CL"}};
    for (const auto& c : cases) {
        exportdesign::Build();
        DrawingSheets(1).MeasX = 100;
        DrawingSheets(1).MeasY = 50;
        Instrument& unit = Instruments(2);
        unit.FocusX = 100 - c.fromOrigin;
        unit.FocusY = 50 - 84;
        unit.X = 100 - c.fromOrigin;
        for (int version : {4, 5}) {
            const std::vector<PatchExportRow> rows = LightwrightRows(version);
            const auto row = std::find_if(rows.begin(), rows.end(), [](const PatchExportRow& r) {
                return r.UnitText == "2";
            });
            ASSERT_NE(row, rows.end());
            EXPECT_EQ(row->FocusLRText, version == 4 ? c.lw4 : c.lw5) << c.fromOrigin;
            EXPECT_EQ(row->FocusUSDSText, version == 4 ? "7U" : "U7.0 ft");
            if (version == 5) {
                EXPECT_EQ(row->DistFromCentreText, c.lw5);
            }
        }
    }
}

// A file that cannot be written is reported with its reason and the module, and a design that
// cannot be listed leaves the file at the path as it was.
TEST_F(PatchExportsTest, FailuresAreReportedAndLeaveTheFileAsItWas) {
    const struct {
        const char* module;
        bool (*write)(const std::string&);
    } exports[] = {{"ExportUSITTCueFile", ExportUSITTCueFile},
                   {"Export2LW4", Export2LW4},
                   {"Export2LW5", Export2LW5},
                   {"Export2Horizon", Export2Horizon},
                   {"Export2LightFactory", Export2LightFactory}};
    exportdesign::Build();
    const std::string kept = (folder / "kept.txt").string();
    for (const auto& e : exports) {
        for (const std::string& path :
             {folder.string(), (folder / "no such folder" / "x").string()}) {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            EXPECT_FALSE(e.write(path)) << e.module;
            ASSERT_EQ(ui.Prompts().size(), 1U);
            EXPECT_EQ(ui.Prompts()[0].title, "Error Encountered");
            const std::string& text = ui.Prompts()[0].text;
            EXPECT_NE(text.find("Could not save"), std::string::npos) << text;
            EXPECT_NE(text.find("An error was encountered while saving export file " + path),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find("File was not saved."), std::string::npos);
        }
    }
    // A unit naming no fixture type: the console file leaves it out and says so; the lists
    // stop with the reason and keep the old file.
    Instruments(1).Type = VariantValue(99);
    for (const auto& e : exports) {
        std::ofstream(kept, std::ios::binary) << "old";
        ScriptedUi ui;
        if (std::string(e.module) == "ExportUSITTCueFile") {
            EXPECT_TRUE(e.write(kept));
            EXPECT_NE(CommentText(ReadBytes(kept))
                          .find("Left out: unit 1 on 1st Electric: its fixture type, number 99, "
                                "is missing from the inventory,"),
                      std::string::npos)
                << ReadBytes(kept);
            continue;
        }
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(e.write(kept)) << e.module;
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The export stops at unit 1 on 1st Electric", 0), 0u)
            << ui.Prompts()[0].text;
        EXPECT_EQ(ReadBytes(kept), "old") << e.module;
    }
}

// A unit whose fixture type is missing, stored as a text, or has more circuits than a unit holds,
// or which hangs on a position the design lacks: the four lists stop with a message that names
// the unit by its position and number and says the cause in words; the console file leaves the
// unit out with a note naming it, which no cut of its comment lines shortens.
TEST_F(PatchExportsTest, AUnitThatCannotBeExportedIsNamedWithTheCause) {
    const struct {
        const char* cause;
        std::function<void(Instrument&)> spoil;
        const char* unit;   // as the message names it
        const char* words;  // the cause, in the message and the note
        bool usittLeavesOut;
    } cases[] = {
        {"missing type", [](Instrument& u) { u.Type = VariantValue(57); }, "unit 2 on 1st Electric",
         "its fixture type, number 57, is missing from the inventory", true},
        {"type stored as text",
         [](Instrument& u) { u.Type = VariantValue(std::string("Source Four 26")); },
         "unit 2 on 1st Electric",
         "its fixture type is stored as the text \"Source Four 26\", which names no fixture "
         "type of the inventory",
         true},
        {"too many circuits",
         [](Instrument& u) {
             const int32_t own = FixtureTypes.Grow();
             FixtureTypes(own) = FixtureTypes(u.Type.ToLong());
             FixtureTypes(own).NumCircuits = 13;
             u.Type = VariantValue(own);
         },
         "unit 2 on 1st Electric", "has 13 circuits, more than the 12 a unit holds", false},
        {"position missing",
         [](Instrument& u) {
             u.HolderNumber = 40;
             u.Position = "Pipe 9";
         },
         "unit 2 on Pipe 9", "hangs on lighting position number 40, which the design does not hold",
         false},
    };
    const std::string kept = (folder / "kept.txt").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.cause);
        exportdesign::Build();
        Instrument* two = nullptr;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            if (Instruments(i).Number == "2") two = &Instruments(i);
        ASSERT_NE(two, nullptr);
        two->HolderNumber = 1;  // on the 1st Electric
        c.spoil(*two);
        for (const ExportKind& e : kExports) {
            SCOPED_TRACE(e.name);
            std::ofstream(kept, std::ios::binary | std::ios::trunc) << "old";
            ScriptedUi ui;
            if (std::string(e.name) == "usitt.uit") {
                ASSERT_TRUE(e.write(kept)) << ui.PromptLog();
                const std::string file = ReadBytes(kept);
                if (!c.usittLeavesOut) continue;
                // The note's comment lines, joined again, give the whole note.
                for (const std::string& line : SplitCrLf(file)) EXPECT_LE(line.size(), 80u) << line;
                const std::string notes = CommentText(file);
                EXPECT_NE(notes.find(std::string("Left out: ") + c.unit + ": " + c.words),
                          std::string::npos)
                    << file;
                for (const std::string& line : SplitCrLf(file))
                    EXPECT_EQ(line.rfind("PATCH,1,5,", 0), std::string::npos)
                        << "unit 2's channel 5 is not patched: " << line;
                continue;
            }
            ui.AnswerMessageBox(vbOK);
            EXPECT_FALSE(e.write(kept));
            ASSERT_EQ(ui.Prompts().size(), 1U);
            const std::string& text = ui.Prompts()[0].text;
            EXPECT_NE(text.find(std::string("The export stops at ") + c.unit + ":"),
                      std::string::npos)
                << text;
            EXPECT_NE(text.find(c.words), std::string::npos) << text;
            EXPECT_EQ(text.find("Subscript out of range"), std::string::npos) << text;
            EXPECT_EQ(text.find("Type mismatch"), std::string::npos) << text;
            EXPECT_NE(text.find("File was not saved."), std::string::npos) << text;
            EXPECT_EQ(ReadBytes(kept), "old");
        }
        ResetProgramState();
    }
}

// The files are written in the Windows code page the paperwork programs read.
TEST_F(PatchExportsTest, TextsAreWrittenInTheWindowsCodePage) {
    exportdesign::Build();
    LightingPositions(1).Name = "Électrique 1";
    const std::string lw4 = Written(kExports[1]);
    EXPECT_NE(lw4.find("\t\xC9lectrique 1\t"), std::string::npos);
}

// A text that code page cannot hold whole is written only after a question naming its line, for
// every export: Cancel writes nothing (and says nothing more), OK writes "?" in place of each
// character the code page lacks.
TEST_F(PatchExportsTest, CharactersTheCodePageLacksAreNamedBeforeTheFileIsWritten) {
    for (const ExportKind& e : kExports) {
        for (const VbMsgBoxResult answer : {vbCancel, vbOK}) {
            SCOPED_TRACE(std::string(e.name) + " " + std::to_string(answer));
            exportdesign::Build();
            VENUE = "Hall \xCE\xA6";
            for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
                Instruments(i).Purpose(1) = "Wash \xCE\xA6";
                Instruments(i).Note = "\xCE\xA6";
            }
            for (int32_t i = 1; i <= LightingPositions.UBound(); ++i)
                LightingPositions(i).Name = "\xCE\xA6 Electric";
            const std::string path = (folder / e.name).string();
            std::filesystem::remove(path);
            ScriptedUi ui;
            ui.AnswerMessageBox(answer);
            EXPECT_EQ(e.write(path), answer == vbOK) << ui.PromptLog();
            ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
            EXPECT_NE(ui.Prompts()[0].text.find("\xCE\xA6"), std::string::npos) << ui.PromptLog();
            ASSERT_EQ(std::filesystem::exists(path), answer == vbOK);
            if (answer == vbOK) {
                const std::string bytes = ReadBytes(path);
                EXPECT_EQ(bytes.find("\xCE"), std::string::npos);
                EXPECT_NE(bytes.find('?'), std::string::npos);
            }
        }
    }
}

}  // namespace
