// The report text export: the records' format, the file's frame, the order of its blocks, the
// moving fixture and channel schedule blocks, the atomic write and its failure, and the file read
// back by a comma-separated-values reader.
#include "reports/exportreports.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ui/scripted_ui.h"
#include "reports/reports_testing.h"
#include "testing/file_bytes.h"

namespace {

// A quote inside a text is doubled, while a comma or a line break stays as it is, because the
// surrounding quotes already keep it inside the field. An empty text still gives a pair of quotes,
// so the field does not vanish from its record.
TEST(ExportRecordsFormat, QuotesTextsAndEndsRecordsWithCarriageReturnLineFeed) {
    struct Case {
        const char* text;
        const char* written;
    } cases[] = {
        {"", "\"\""},
        {"plain", "\"plain\""},
        {"say \"hi\" now", "\"say \"\"hi\"\" now\""},
        {"a,b", "\"a,b\""},
        {"two\r\nlines", "\"two\r\nlines\""},
    };
    for (const Case& c : cases) {
        ExportRecords out;
        out.Text(c.text).End();
        EXPECT_EQ(out.Bytes(), std::string(c.written) + "\r\n") << c.text;
    }
    // One record mixes both kinds of field: the number goes out bare with its sign, the texts in
    // quotes, with commas between fields and none at the end. BlankLine gives a bare line end,
    // whereas EmptyTextLine gives a record holding one empty quoted text; the two must not be
    // swapped.
    ExportRecords out;
    out.Text("x").Number(-12).Text("y").End();
    out.BlankLine();
    out.EmptyTextLine();
    EXPECT_EQ(out.Bytes(), "\"x\",-12,\"y\"\r\n\r\n\"\"\r\n");
}

// Holds a four-instrument design shared by the tests below: a conventional unit, a moving fixture,
// one with a nonzero Flag, and one whose type number is out of range. Tests change single fields
// of it, so a new value here can shift the golden file and the expected strings further down.
class ReportExport : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        CurrentFileName = "/shows/globe.ovd";
        FixtureTypes.ReDim(2);
        FixtureTypes(1).Manuf = "ETC";
        FixtureTypes(1).Model = "S4";
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(2).Model = "Spot 700";
        FixtureTypes(2).NumCircuits = 1;
        FixtureTypes(2).NumDMXCh = 16;
        LightingPositions.ReDim(2);
        LightingPositions(1).Name = "1st Electric Downstage";
        LightingPositions(2).Name = "Box Boom";
        Instruments.ReDim(4);
        Instrument& a = Instruments(1);
        a.Number = "1";
        a.Type = 1;
        a.HolderNumber = 2;
        a.ChannelNumber(1) = "12";
        a.CircuitNumber(1) = "A7";
        // The comma and the quotes here, and the line break in the note below, are the characters
        // that force quoting, so the whole export meets them and not just the record writer's own
        // test.
        a.Purpose(1) = "Wash, \"warm\"";
        a.Note = "line one\r\nline two";
        Instrument& mover = Instruments(2);
        mover.Number = "2";
        mover.Type = 2;
        mover.HolderNumber = 1;
        mover.Automated = 2;
        // With the 16 channels of type 2 the unit covers addresses 101 to 116, since 101 + 16 - 1
        // = 116; the address test looks for both ends.
        mover.DMXAssign = 101;
        mover.DMXUniverse(1) = "2";
        mover.Note = "say \"hi\"";
        Instrument& gone = Instruments(3);
        gone.Number = "3";
        gone.Type = 2;
        gone.Automated = 2;
        gone.Flag = -1;
        Instrument& stray = Instruments(4);  // names no fixture type
        stray.Number = "4";
        // FixtureTypes ends at 2, so a type of 9 makes the export meet an instrument with no entry
        // to look up.
        stray.Type = 9;
        stray.Automated = 1;
        stray.DMXAssign = 7;
    }
    std::filesystem::path Golden(const char* name) const {
        return std::filesystem::path(DARVELLO_TEST_DATA_DIR) / "reports" / name;
    }
};

// With nothing set, the venue, production and the other heading texts leave no empty records
// behind: the date comes first, then a blank line and the closing record.
TEST_F(ReportExport, EmptyChoiceGivesHeaderBlankLineAndClosingRecord) {
    EXPECT_EQ(BuildReportExport({}, "12/17/2026"),
              "\"Date:12/17/2026\"\r\n\r\n\"Report for file: /shows/globe.ovd\"\r\n");
    VENUE = "Globe";
    PRODUCTION = "Hamlet";
    DIRECTOR = "Ann";
    DESIGNER = "Bo";
    TBLOCKKUSERLABEL = "Draft";
    // Without a file name the closing record falls back to the directory plus "/unnamed.ovd".
    CurrentFileName.clear();
    FileDirectory = "/designs";
    ReportChoices gelSheetsOnly;
    // Ticking report 19 alone adds no block here: the closing record still follows straight after
    // the blank line.
    gelSheetsOnly.ticked[19] = true;
    EXPECT_EQ(BuildReportExport(gelSheetsOnly, "1/2/2027"),
              "\"Venue:Globe\"\r\n\"Production:Hamlet\"\r\n\"Ann\"\r\n\"Bo\"\r\n\"Draft\"\r\n"
              "\"Date:1/2/2027\"\r\n\r\n\"Report for file: /designs/unnamed.ovd\"\r\n");
}

TEST_F(ReportExport, SmallDesignMatchesGoldenFileAndChangesNothing) {
    NumDMXBus = 2;
    VENUE = "The Globe, London";
    ReportChoices choices;
    choices.ticked[13] = true;  // ticked before the channel schedule, written after it
    choices.ticked[3] = true;
    choices.suppressNoChannel = true;
    // This is a copy taken before the export, so the comparison below would catch an export that
    // sorts or edits the live design instead of its own working data.
    const auto before = Instruments;
    const std::string text = BuildReportExport(choices, "12/17/2026");
    EXPECT_EQ(text, ReadBytes(Golden("export_small.txt")));
    // The loop starts at 0 because the array has an element below the first real instrument, and
    // that one must stay untouched too.
    for (int32_t i = 0; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == before(i)) << i;
}

TEST_F(ReportExport, GroupScheduleFollowsChannelScheduleWithTheGroupNamedOnce) {
    GroupNames.ReDim(1);
    GroupNames(1) = "Warm";
    Instruments(1).GroupNumber(1) = 1;
    // The fourth instrument becomes a valid conventional unit, so that group 1 has two members, on
    // channels 12 and 5.
    Instruments(4).Type = 1;
    Instruments(4).Automated = 0;
    Instruments(4).ChannelNumber(1) = "5";
    Instruments(4).GroupNumber(1) = 1;
    ReportChoices choices;
    choices.ticked[18] = true;
    choices.ticked[3] = true;
    const std::string text = BuildReportExport(choices, "d");
    // The leading blank line is part of the search text, so a heading is found only where a new
    // block starts.
    const size_t channel = text.find("\r\n\r\n\"Channel Schedule\"\r\n\r\n");
    const size_t group = text.find("\r\n\r\n\"Group Schedule\"\r\n\r\n\"Group\",\"Channel\"");
    ASSERT_NE(channel, std::string::npos);
    ASSERT_NE(group, std::string::npos);
    EXPECT_LT(channel, group);
    // The export aligns the channels with blanks as its sort sees them.
    const size_t five = text.find("\r\n\"Warm\",\"   5\",", group);
    // Blank padding makes the text order match the numeric one: "   5" sorts before "  12", while
    // the bare "12" would sort before "5". Channel 5 therefore comes first and carries the group's
    // name.
    ASSERT_NE(five, std::string::npos);
    EXPECT_NE(text.find("\r\n\"\",\"  12\",", five), std::string::npos);
    // The match begins with a two-character line end and then the opening quote, so starting at
    // five + 3 steps past that quote and keeps this same "Warm" from being found again.
    EXPECT_EQ(text.find("\"Warm\"", five + 3), std::string::npos);
}

// The bus prefix needs both more than one bus in the design and a universe of 2 or above. With one
// bus, universe "2" still shows 101; with two buses it shows 2.101, while "1", an empty text and
// "x" show the bare address. The last address, 116, never takes a prefix in these cases.
TEST_F(ReportExport, MovingFixtureAddressShowsBusTwoAndAbove) {
    struct Case {
        int16_t buses;
        const char* bus;
        const char* shown;
    } cases[] = {{1, "2", "101"}, {2, "1", "101"},   {2, "", "101"},
                 {2, "x", "101"}, {2, "2", "2.101"}, {3, "3", "3.101"}};
    ReportChoices choices;
    choices.ticked[13] = true;
    for (const Case& c : cases) {
        NumDMXBus = c.buses;
        Instruments(2).DMXUniverse(1) = c.bus;
        const std::string text = BuildReportExport(choices, "d");
        EXPECT_NE(text.find("\"Spot 700\",\"\",\"" + std::string(c.shown) + "\",\"116\""),
                  std::string::npos)
            << c.buses << " " << c.bus;
    }
}

// An independent CSV reader checks the quoting, so a mistake shared by the writer and the C++
// expectations would still show. The script receives just the file's path, so what it expects has
// to agree with SetUp and with these choices. A zero result means that it ran and found no
// difference.
TEST_F(ReportExport, ParsedBackByPythonCsvEveryFieldEqualsTheDesign) {
    ReportChoices choices;
    choices.ticked[3] = true;
    choices.suppressNoChannel = true;
    choices.ticked[13] = true;
    const std::filesystem::path file = folder_ / "export.txt";
    ASSERT_TRUE(ExportReports(file.string(), choices));
    const std::string script = std::string(DARVELLO_SOURCE_DIR) + "/tests/reports/export_parse.py";
    const std::string command = "python3 " + script + " " + file.string();
    EXPECT_EQ(std::system(command.c_str()), 0);
}

TEST_F(ReportExport, FailedWriteLeavesNoFileAndSaysSo) {
    // A target in a folder that does not exist, and a target that is a folder.
    const std::filesystem::path missing = folder_ / "gone" / "x.txt";
    const std::filesystem::path folder = folder_ / "sub";
    // The child folder makes the target non-empty, so it can be neither replaced by a file nor
    // removed by a plain remove; its survival is checked at the end.
    std::filesystem::create_directories(folder / "kept");
    ScriptedUserInterface ui;
    ScopedUserInterface scope(ui);
    for (const std::filesystem::path& target : {missing, folder}) {
        // The answer has to be queued before the export runs, because the failure message is shown
        // during the call.
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(ExportReports(target.string(), {})) << target;
        EXPECT_NE(
            ui.Prompts().back().text.find("\r\nAn error was encountered while saving Report file " +
                                          target.string() + "\r\nReport File was not saved."),
            std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(missing.parent_path()));
    EXPECT_TRUE(std::filesystem::is_directory(folder / "kept"));
    EXPECT_EQ(ui.Prompts().size(), 2u);
    // The one entry allowed is "sub", so a leftover temporary file would raise the count to 2.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder_),
                            std::filesystem::directory_iterator()),
              1);  // no temporary file left behind
}

// A text that the Windows-1252 code page cannot hold whole is written only after a question that
// names its line: Cancel writes nothing, OK writes "?" in place of each character it lacks. A
// text the code page holds is written without a question.
TEST_F(ReportExport, CharactersTheCodePageLacksAreNamedBeforeTheFileIsWritten) {
    // The first venue is UTF-8 whose accented letters take two bytes each and become the single
    // bytes E9 and E2. The Greek letter also takes two bytes but counts as one character, so it
    // gives one question mark, not two.
    const struct {
        const char* venue;
        VbMsgBoxResult answer;  // to the question; none: no question
        const char* written;    // the venue's record in the file; none: no file
    } cases[] = {
        {"Th\xC3\xA9\xC3\xA2tre", VbMsgBoxResult{}, "\"Venue:Th\xE9\xE2tre\""},
        {"Hall \xCE\xA6", vbCancel, nullptr},
        {"Hall \xCE\xA6", vbOK, "\"Venue:Hall ?\""},
    };
    const std::filesystem::path file = folder_ / "asked.txt";
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.venue) + " " + std::to_string(c.answer));
        // A file left by the previous case would make the Cancel case look as if it had written
        // something.
        std::filesystem::remove(file);
        VENUE = c.venue;
        ScriptedUserInterface ui;
        ScopedUserInterface scope(ui);
        ui.AnswerSaveDialog(file.string());
        if (c.answer != VbMsgBoxResult{}) ui.AnswerMessageBox(c.answer);
        ExportReportCommand({});
        // This must stop the test on a mismatch, since the question is read at index 1, after the
        // save dialog at index 0.
        ASSERT_EQ(ui.Prompts().size(), c.answer != VbMsgBoxResult{} ? 2U : 1U) << ui.PromptLog();
        if (c.answer != VbMsgBoxResult{}) {
            const std::string& question = ui.Prompts()[1].text;
            EXPECT_NE(question.find("Windows-1252"), std::string::npos) << question;
            EXPECT_NE(question.find(c.venue), std::string::npos) << question;
        }
        ASSERT_EQ(std::filesystem::exists(file), c.written != nullptr);
        if (c.written) {
            EXPECT_NE(ReadBytes(file).find(c.written), std::string::npos);
        }
    }
}

TEST_F(ReportExport, SaveDialogCancelWritesNothingAndOkReplacesTheFile) {
    ScriptedUserInterface ui;
    ScopedUserInterface scope(ui);
    const std::filesystem::path file = folder_ / "x.txt";
    // An empty path as the scripted answer stands for a cancelled dialog.
    ui.AnswerSaveDialog("");
    ExportReportCommand({});
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_EQ(ui.Prompts().size(), 1u);  // the dialog only, no message
    // The temporary stream closes at the end of this statement, so the old content is on disk
    // before the export replaces it.
    std::ofstream(file) << "old";
    ui.AnswerSaveDialog(file.string());
    ExportReportCommand({});
    EXPECT_EQ(ReadBytes(file), BuildReportExport({}, ExportDateText()));
    ASSERT_GE(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[1].title, "Save Export Report File");
    // Every ticked report has its block, the symbol listing too (in the developer's setting):
    // the export says nothing more.
    DevMode = -1;
    ReportChoices choices;
    // Report numbers are used directly as indexes, from 1 to 20; the symbol listing has a switch
    // of its own.
    for (int report = 1; report <= 20; ++report) choices.ticked[static_cast<size_t>(report)] = true;
    choices.symbolListing = true;
    ui.AnswerSaveDialog(file.string());
    ExportReportCommand(choices);
    // Three save dialogs have been shown by now, so a single extra message from any of the exports
    // would break this count.
    EXPECT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    const std::string text = ReadBytes(file);
    EXPECT_EQ(text, BuildReportExport(choices, ExportDateText()));
    EXPECT_NE(text.find("\r\n\"Gobo List\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n\"Graphic Symbol Listing\"\r\n"), std::string::npos);
}

}  // namespace
