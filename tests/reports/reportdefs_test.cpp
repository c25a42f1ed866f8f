// The report definitions: their system defaults, the report settings file in its two layouts,
// the version rule for the gobo list, damaged files and the column sorts.
#include "reports/reportdefs.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "model/programvalues.h"
#include "platform/ini/privateprofile.h"
#include "reports/reports_testing.h"
#include "testing/scripted_ui.h"

namespace {

// The captions of the report's printed columns, left to right.
std::string PrintedCaptions(int report) {
    std::string captions;
    // Slots are read by index, so the result is in print order only once SortColPos has put the
    // columns of that report in order of Pos. Slot 0 is left out because it holds the margin, not
    // a printed column.
    for (int k = 1; k <= kReportColumnSlots; ++k) {
        const ReportColumn& col = ReportDefinitions(report).Col[static_cast<size_t>(k)];
        if (!col.Prints()) continue;
        captions += (captions.empty() ? "" : ", ") + col.Caption;
    }
    return captions;
}

// A file that can't be opened gives an empty string, not an error, so a test that looks for the
// absence of some text should also look for text that must be there.
std::string FileText(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

}  // namespace

// The fixture shares its name with the settings' state; a namespace of its own keeps them apart.
namespace reporttest {

class ReportDefs : public ReportsTest {};

TEST_F(ReportDefs, MissingFileGivesTheDefaultsInPrintOrderAndWritesThem) {
    LoadReportDefs();
    // Loading alone does not promise that slot order is print order; the captions below are
    // compared only after each report is sorted.
    for (int16_t n = 1; n <= kReportCount; ++n) SortColPos(n);
    const struct {
        int report;
        const char* prints;
    } cases[] = {
        {1, "Inst, Type, Watts, Weight, Chan, Dim, Cir, Color, Gobo, Accy, Purpose, Notes"},
        {2, "Inst, Type, Watts, Chan, Dim, Cir, Color, Purpose"},
        {3, "Channel, Dim, Cir, Inst, Location, Color, Purpose"},
        {5, "Qty, Color, Size, Alias, Name"},
        {6, "Qty, Manufacturer, Name, Alias, Inst, Size, Image"},
        {12, "Unit, Channel, DMX, Cir, Location, Inst, Purpose, Notes"},
        {17, "Inst, Distance, Focus Status, Axis, Chan, Color, U/D, L/R, Focus Notes, Focus"},
        {19, "Qty, Size, Color, Name"},
        {20, "Stock, Used, Rent, Manufacturer, Name"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(PrintedCaptions(c.report), c.prints) << "report " << c.report;
    const auto file = ReportSettingsFilePath();
    ASSERT_TRUE(std::filesystem::exists(file));
    // The default "x" comes back only when the key is absent, so "0" proves that the load wrote
    // the key.
    EXPECT_EQ(GetPrivateProfileString("OPTIONS", "LogoTop", "x", 255, file), "0");
    EXPECT_EQ(GetPrivateProfileString("OPTIONS", "LogoFile", "x", 255, file), "");
    for (int n = 1; n <= kReportCount; ++n) {
        // A null key name asks for the names of all keys in the section, each ended by '\0', so
        // counting those characters counts the keys. The buffer must be large enough for the whole
        // list, or the count would come out short.
        const std::string keys =
            GetPrivateProfileString("REPORT" + std::to_string(n), nullptr, "", 100000, file);
        EXPECT_EQ(std::count(keys.begin(), keys.end(), '\0'), 128) << "report " << n;
    }
}

TEST_F(ReportDefs, SavedSettingsLoadBackAndLogoDefaultsFillMissingKeys) {
    LoadReportDefs();
    ReportDefinitions(1).Col[4].Show = -1;  // Lamp
    ReportDefinitions(1).Col[4].Caption = "Lamp code";
    LogoFile = "/nowhere/logo.bmp";
    ASSERT_TRUE(SaveReportDefs());
    const auto file = ReportSettingsFilePath();
    // A null value deletes the key, so the file exists but lacks LogoTop. The load then falls back
    // to 720, not to the 0 that is written when there is no file at all. LogoLeft is still stored
    // and stays 0.
    ASSERT_NE(WritePrivateProfileString("OPTIONS", "LogoTop", nullptr, file), 0);
    // Clears the values held in memory, so what is checked after the next load can only have come
    // from the file.
    ResetReportDefs();
    LoadReportDefs();
    EXPECT_EQ(ReportDefinitions(1).Col[4].Caption, "Lamp code");
    EXPECT_EQ(ReportDefinitions(1).Col[4].Show, -1);
    EXPECT_EQ(LogoFile, "/nowhere/logo.bmp");
    EXPECT_EQ(LogoTop, 720);
    EXPECT_EQ(LogoLeft, 0);
}

TEST_F(ReportDefs, GoboListTakesItsDefaultOnlyFromFilesOfOlderVersions) {
    // The layout came with 10.0.6; a file saved by the running program keeps its report 6.
    const struct {
        const char* running;
        const char* version;
        bool reset;
    } cases[] = {
        {"10.1.22", "10.0.5", true},   {"10.1.22", "9.3.12", true},  {"10.1.22", "10.1.5", false},
        {"10.1.22", "10.1.22", false}, {"10.1.22", "10.0.6", false}, {"10.1.22", "10.1", true},
        {"10.1.22", "10.x.7", true},   {"10.0.0", "10.0.0", false},  {"10.0.0", "9.3.12", true}};
    // Versions compare part by part: 10.1.5 is newer than 10.0.6 although 5 is less than 6. A
    // version with a part missing (10.1) or not a number (10.x.7) counts as older. A file whose
    // version equals the running one keeps its report, even for 10.0.0.
    for (const auto& c : cases) {
        VersionText = c.running;
        ResetReportDefs();
        LoadReportDefs();  // writes the defaults
        const auto file = ReportSettingsFilePath();
        ASSERT_NE(WritePrivateProfileString("REPORT6", "Col3Caption", "Mine", file), 0);
        ASSERT_NE(WritePrivateProfileString("OPTIONS", "Version", c.version, file), 0);
        ResetReportDefs();
        LoadReportDefs();
        EXPECT_EQ(ReportDefinitions(6).Col[3].Caption, c.reset ? "Inst" : "Mine")
            << c.running << " " << c.version;
        // The next case needs a load that finds no file and writes fresh defaults; otherwise it
        // would start with this case's caption and version.
        std::filesystem::remove(file);
    }
}

TEST_F(ReportDefs, HandEditedValuesAreReadAsNumbersOrLeftAlone) {
    LoadReportDefs();
    const auto file = ReportSettingsFilePath();
    WritePrivateProfileString("REPORT1", "Col3Width", "1e10", file);
    WritePrivateProfileString("REPORT1", "Col5Show", "1", file);
    // An overlong caption is shortened, not refused: 300 characters come back as 254.
    WritePrivateProfileString("REPORT1", "Col2Caption", std::string(300, 'c'), file);
    // Unlike the edits to report 1, this one does not last: after the load the caption of report
    // 19 is "Size" again.
    WritePrivateProfileString("REPORT19", "Col5Caption", "edited", file);
    ResetReportDefs();
    // Set between the reset and the load as a marker: if it is still there afterwards, the load
    // skipped the bad width without putting anything in its place.
    ReportDefinitions(1).Col[3].Width = 4321;
    LoadReportDefs();
    EXPECT_EQ(ReportDefinitions(1).Col[3].Width, 4321);  // out of range: kept
    EXPECT_EQ(ReportDefinitions(1).Col[5].Show, 1);
    EXPECT_FALSE(ReportDefinitions(1).Col[5].Prints());
    EXPECT_EQ(ReportDefinitions(1).Col[2].Caption.size(), 254u);
    EXPECT_EQ(ReportDefinitions(19).Col[5].Caption, "Size");
}

TEST_F(ReportDefs, PositionsWithGapsAndRepeatsAreNumberedAgain) {
    LoadReportDefs();
    ReportDefinition& def = ReportDefinitions(2);
    for (int k = 1; k <= kReportColumnSlots; ++k)
        def.Col[static_cast<size_t>(k)].Pos = static_cast<int16_t>(k * 3);
    def.Col[9].Pos = 6;  // Dim repeats Type's place
    def.Col[0].Pos = 50;
    // The places are now 3, 6, 9 and so on, with column 9 also at 6. Sorting gives column 1,
    // column 2, column 9, column 3, and then numbers them 1, 2, 3, 4. On a tie the lower slot goes
    // first. Slot 0 takes no part and keeps its 50.
    SortColPos(2);
    for (int k = 1; k <= kReportColumnSlots; ++k) EXPECT_EQ(def.Col[static_cast<size_t>(k)].Pos, k);
    EXPECT_EQ(def.Col[0].Pos, 50);
    EXPECT_EQ(def.Col[0].Caption, "Margin");
    EXPECT_EQ(def.Col[2].Index, 2);
    EXPECT_EQ(def.Col[3].Index, 9);
}

TEST_F(ReportDefs, OldLayoutIsConvertedInOneReplacement) {
    const auto file = ReportSettingsFilePath();
    std::filesystem::create_directories(file.parent_path());
    WritePrivateProfileString("OPTIONS", "LogoLeft", "100", file);
    WritePrivateProfileString("1REPORT", "GroupCol", "1", file);
    // In the old layout each column has a section of its own: "1REPORT2" is column 2 of report 1.
    // After conversion its caption is the key Col2Caption.
    WritePrivateProfileString("1REPORT2", "ColCaption", "Unit", file);
    WritePrivateProfileString("1REPORT2", "ShowCol", "-1", file);
    WritePrivateProfileString("1REPORT2", "Include", "-1", file);
    LoadReportDefs();
    EXPECT_EQ(ReportDefinitions(1).Col[2].Caption, "Unit");
    EXPECT_TRUE(ReportDefinitions(1).Col[2].Prints());
    EXPECT_EQ(LogoLeft, 100);
    const std::string text = FileText(file);
    EXPECT_EQ(text.find("[1REPORT"), std::string::npos);
    EXPECT_NE(text.find("Col2Caption=Unit"), std::string::npos);
    EXPECT_FALSE(std::filesystem::exists(file.string() + ".new"));
}

TEST_F(ReportDefs, EmptyFileGivesTheDefaultsWithAMessageAndIsWrittenAnew) {
    const auto file = ReportSettingsFilePath();
    // An ofstream does not create folders; without this the open would fail silently and the test
    // would run the missing-file case instead.
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file).close();
    ScriptedUi ui;
    // The answer is queued first because the message box opens inside the load.
    ui.AnswerMessageBox(vbOK);
    LoadReportDefs();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("holds no report settings"), std::string::npos);
    SortColPos(2);
    EXPECT_EQ(PrintedCaptions(2), "Inst, Type, Watts, Chan, Dim, Cir, Color, Purpose");
    EXPECT_NE(FileText(file).find("[REPORT20]"), std::string::npos);
}

TEST_F(ReportDefs, UnreadableFileGivesTheDefaultsAndStaysAsItIs) {
    const auto file = ReportSettingsFilePath();
    std::filesystem::create_directories(file);  // a folder where the file should be
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    LoadReportDefs();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("could not be read"), std::string::npos);
    EXPECT_TRUE(std::filesystem::is_directory(file));
    EXPECT_EQ(ReportDefinitions(1).Col[0].Width, 300);
}

// A report settings file beyond a settings file's bounds is not read and not written anew over
// what it holds, neither when the reports load nor when they are saved.
TEST_F(ReportDefs, AFileBeyondASettingsFilesBoundsGivesTheDefaultsAndStaysAsItIs) {
    const auto file = ReportSettingsFilePath();
    std::filesystem::create_directories(file.parent_path());
    std::string text = "[REPORT1]\nCol0Width=999\n";
    // These lines are about 889,000 bytes, under 1 MB, but there are over 100,000 of them, so it
    // is the limit of 65,536 lines that is passed.
    for (int i = 0; i < 100000; ++i) text += "[s" + std::to_string(i) + "]\n";
    std::ofstream(file, std::ios::binary) << text;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    LoadReportDefs();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "The report settings file \"" + file.string() +
                  "\" is larger than a settings file can be (1 MB or 65,536 lines), so it was "
                  "not read. The reports use their standard columns; the file is left as it is.");
    // The width of 999 stands at the very top of the file, so 300 shows that not even the part
    // within the bounds was used.
    EXPECT_EQ(ReportDefinitions(1).Col[0].Width, 300);
    EXPECT_FALSE(SaveReportDefs());
    // Compared with == inside EXPECT_TRUE so that a failure does not print both long texts.
    EXPECT_TRUE(FileText(file) == text) << "the file was written over";
}

TEST_F(ReportDefs, RestoringOneReportKeepsWhatItsDefaultDoesNotWrite) {
    LoadReportDefs();
    ReportDefinitions(1).Col[4].Show = -1;   // Lamp, not written by the default
    ReportDefinitions(1).Col[2].Width = 99;  // Inst, written
    ReportDefinitions(5).Col[0].Width = 450;
    SetDefaultReportDefs(1);
    // The default of report 19 takes over the current margin width of report 5, so the 450 set
    // above turns up there.
    SetDefaultReportDefs(19);
    EXPECT_EQ(ReportDefinitions(1).Col[4].Show, -1);
    EXPECT_EQ(ReportDefinitions(1).Col[2].Width, 700);
    EXPECT_EQ(ReportDefinitions(19).Col[0].Width, 450);
    SetDefaultReportDefs(21);  // no such report: nothing
    EXPECT_EQ(ReportDefinitions(1).Col[4].Show, -1);
}

TEST_F(ReportDefs, SortOfAReportOutsideTheTableIsReported) {
    LoadReportDefs();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    // A number past the last report gives one message and returns, instead of indexing outside the
    // table.
    SortColPos(21);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("Report Column Position Sort Function"), std::string::npos);
}

}  // namespace reporttest
