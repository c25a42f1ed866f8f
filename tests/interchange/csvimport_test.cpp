// The CSV reader and the fixture list import.
#include "interchange/csvimport.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <string>

#include "interchange/csvreader.h"
#include "interchange/fixtureimport.h"
#include "interchange/importtext.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace fs = std::filesystem;

namespace {

std::string Joined(const CsvRecord& r) {
    std::string s;
    for (size_t i = 0; i < r.size(); ++i) s += (i ? "|" : "") + r[i];
    return s;
}

TEST(CsvReader, Cases) {
    struct Case {
        const char* name;
        std::string text;
        char sep;
        std::vector<std::string> records;  // fields joined by "|"
    };
    const Case cases[] = {
        {"plain", "A,B,,D", ',', {"A|B||D"}},
        {"quoted separator kept", "\"Source Four, 26\",x", ',', {"Source Four, 26|x"}},
        {"doubled quotes", "\"6\"\" Fresnel\",\"\"\"\"", ',', {"6\" Fresnel|\""}},
        {"inch mark kept", "6\" Fresnel,8\"", ',', {"6\" Fresnel|8\""}},
        {"line break inside quotes", "\"two\r\nlines\",b\r\nc", ',', {"two\r\nlines|b", "c"}},
        {"CR only", "a,b\rc,d\r", ',', {"a|b", "c|d"}},
        {"LF only", "a,b\nc,d\n", ',', {"a|b", "c|d"}},
        {"CR LF", "a\r\nb\r\n", ',', {"a", "b"}},
        {"blank line", "h\r\n\r\nx", ',', {"h", "", "x"}},
        {"trailing separator", "a,b,", ',', {"a|b|"}},
        {"tab separated", "a,b\tc", '\t', {"a,b|c"}},
        {"empty text", "", ',', {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const auto records = ParseCsv(c.text, c.sep);
        std::vector<std::string> got;
        for (const auto& r : records) got.push_back(Joined(r));
        EXPECT_EQ(got, c.records);
    }
    EXPECT_EQ(CsvSeparatorForPath("/x/plot.txt"), '\t');
    EXPECT_EQ(CsvSeparatorForPath("/x/PLOT.TXT"), '\t');
    EXPECT_EQ(CsvSeparatorForPath("/x/plot.csv"), ',');
    EXPECT_EQ(CsvSeparatorForPath("/x/plot.csv.txt"), ',');
}

// A quote that is never closed ends the records before the one it opens in, and the reading
// names the line it opens on: each kind of line break counts once, those inside a closed quoted
// field too.
TEST(CsvReader, AQuoteNeverClosedEndsTheRecordsAndNamesItsLine) {
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::string> records;  // fields joined by "|"
        size_t line;                       // where the quote opens; 0 when every quote closes
    };
    const Case cases[] = {
        {"on the first line", "\"abc\r\ndef", {}, 1},
        {"after a record", "h\r\nETC,\"B,575\r\nS4,,ETC,C\r\n", {"h"}, 2},
        {"CR LF, CR and LF each one break", "a\r\nb\rc\nd,\"e", {"a", "b", "c"}, 4},
        {"a closed quoted field's breaks count", "\"x\r\ny\"\r\nz\n\"w\n", {"x\r\ny", "z"}, 4},
        {"a blank line counts", "a\n\n\"", {"a", ""}, 3},
        {"a closing quote at the very end closes", "a,\"b\nc\"", {"a|b\nc"}, 0},
        {"an inch mark opens nothing", "6\" Fresnel\n8\"", {"6\" Fresnel", "8\""}, 0},
        {"a doubled quote does not close", "\"a\"\"\n", {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        CsvReadEnd end;
        end.unclosedQuoteLine = 99;
        const auto records = ParseCsv(c.text, ',', &end);
        std::vector<std::string> got;
        for (const auto& r : records) got.push_back(Joined(r));
        EXPECT_EQ(got, c.records);
        EXPECT_EQ(end.unclosedQuoteLine, c.line);
    }
}

TEST(CsvReader, SizesAndMillimetres) {
    struct Case {
        const char* text;
        float w, h;
        bool ok;
    };
    const Case cases[] = {
        {"7 1/2 x 7 1/2", 7.5f, 7.5f, true},
        {"10X10", 10, 10, true},
        {"6 1/4 x 6 1/4", 6.25f, 6.25f, true},
        {"8", 8, 8, true},
        {"1/2 x 1/2", 0.5f, 0.5f, true},
        {"7.5\" x 7.5\"", 7.5f, 7.5f, true},
        {"none", 0, 0, true},
        {"a x b", 0, 0, false},
        {"1/0 x 2", 0, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        float w = -1, h = -1;
        EXPECT_EQ(ParseSizeText(c.text, w, h), c.ok);
        EXPECT_FLOAT_EQ(w, c.w);
        EXPECT_FLOAT_EQ(h, c.h);
    }
    EXPECT_EQ(InchesToRoundedMillimetres(1), 25);
    EXPECT_EQ(InchesToRoundedMillimetres(6), 150);
    EXPECT_EQ(InchesToRoundedMillimetres(7.5f), 190);
    EXPECT_EQ(InchesToRoundedMillimetres(10), 255);
    EXPECT_EQ(InchesToRoundedMillimetres(6.25f), 160);
}

class FixtureCsv : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        FixtureTypes.ReDim(0);
    }
    void TearDown() override { ResetProgramState(); }
};

TEST_F(FixtureCsv, ColumnsFillTheFixtureType) {
    ScriptedUi ui;
    const std::string text =
        "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field,Notes,Candela,Sub\r\n"
        "Ellipsoidal 26deg,,\"ETC, Inc.\",Source Four 26,575,HPL575,\"7 1/2 x 7 1/2\",12,"
        "ELLIPSOIDAL,19,26, hang with care ,48000,,0,,,Y,s4, AI \r\n"
        "Zoom,,ETC,S4 Zoom,750,HPL750,6 1/4 x 6 1/4,,ELLIPSOIDAL,15,32,,30000,Zoom,2,3\r\n"
        "Spot,,Maker,Spot 1,,,,,Moving Mirror Spot,,,,,,,,,,,,16,540,270,1,2,3,4,5,6,7,8,9,10\r\n"
        "Wash,,Maker,Fres,,,,,Fresnel,,,,,,,,,,,,16,540,270,1,2,3,4,5,6,7,8,9,10\r\n";
    EXPECT_EQ(ImportFixtureCsvText(text, ','), 4);
    ASSERT_EQ(FixtureTypes.UBound(), 4);
    const FixtureType& s4 = FixtureTypes(1);
    EXPECT_EQ(s4.Manuf, "ETC, Inc.");
    EXPECT_EQ(s4.Model, "Source Four 26");
    EXPECT_EQ(s4.LampWattage, 575);
    EXPECT_FLOAT_EQ(s4.GelWidI, 7.5f);
    EXPECT_FLOAT_EQ(s4.GelHgtM, 190);
    EXPECT_FLOAT_EQ(s4.WtI, 12);
    EXPECT_FLOAT_EQ(s4.WtM, 5.4f);
    EXPECT_FLOAT_EQ(s4.AngleBMin, 19);
    EXPECT_FLOAT_EQ(s4.AngleFMin, 26);
    EXPECT_FLOAT_EQ(s4.MFMin, 0.46f);
    EXPECT_EQ(s4.MFMax, 0);
    EXPECT_EQ(s4.PCMin, 48000);
    EXPECT_EQ(s4.Notes, "hang with care");
    EXPECT_EQ(s4.NumLamps, 1);
    EXPECT_EQ(s4.NumCircuits, 1);
    EXPECT_EQ(s4.FixFoc, -1);
    EXPECT_EQ(s4.PicFile, "s4");
    EXPECT_EQ(s4.Accessories, "AI");
    EXPECT_EQ(s4.Moveable, 0);

    const FixtureType& zoom = FixtureTypes(2);
    EXPECT_FLOAT_EQ(zoom.AngleFMin, 15);
    EXPECT_FLOAT_EQ(zoom.AngleFMax, 32);
    EXPECT_EQ(zoom.AngleBMin, 0);
    EXPECT_FLOAT_EQ(zoom.MFMin, 0.26f);
    EXPECT_FLOAT_EQ(zoom.MFMax, 0.58f);
    EXPECT_EQ(zoom.PCMin, 30000);
    EXPECT_EQ(zoom.PCMax, 30000);
    EXPECT_EQ(zoom.NumLamps, 2);
    EXPECT_EQ(zoom.WtI, 0) << "the work record starts empty for every line";
    EXPECT_EQ(zoom.Notes, "");

    const FixtureType& spot = FixtureTypes(3);
    EXPECT_EQ(spot.Moveable, 1);
    EXPECT_EQ(spot.NumDMXCh, 16);
    EXPECT_FLOAT_EQ(spot.PAN, 540);
    EXPECT_EQ(spot.ChPan(0), 1);
    EXPECT_EQ(spot.ChTilt(1), 4);
    EXPECT_EQ(spot.ChMagenta, 10);
    const FixtureType& wash = FixtureTypes(4);
    EXPECT_EQ(wash.Moveable, 0);
    EXPECT_EQ(wash.NumDMXCh, 0);
    EXPECT_EQ(wash.ChMagenta, 0);
}

// A value that does not fit asks; OK goes on with the field 0, Cancel stops before the line.
TEST_F(FixtureCsv, RowErrorsAskToGoOn) {
    const std::string text = "h\nA,,M,One,40000\nB,,M,Two,100\nC,,M,Three,99999\nD,,M,Four\n";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbCancel);
        EXPECT_EQ(ImportFixtureCsvText(text, ','), 2);
        ASSERT_EQ(ui.Prompts().size(), 2u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Overflow in line 2, column 5 (\"40000\") CSV File Import Error encountered." +
                      NewLineText +
                      "Select OK to continue loading the file, Cancel to abort file loading.");
        EXPECT_EQ(ui.Prompts()[0].buttons & 7, vbOKCancel);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(FixtureTypes(1).LampWattage, 0);
    EXPECT_EQ(FixtureTypes(2).LampWattage, 100);
}

TEST_F(FixtureCsv, FilesMissingEmptyOrNoFile) {
    const fs::path dir = fs::temp_directory_path() / ("darvello_csv_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    std::ofstream(dir / "empty.csv").flush();
    std::ofstream(dir / "header.csv") << "only,a,header\r\n";
    // Windows-1252 bytes are read as such; a tab file by its name.
    std::ofstream(dir / "list.TXT", std::ios::binary) << "h\r\nSym\t\tCaf\xE9\tM\r\n";
    ScriptedUi ui;
    // Every import that reads its file says what it added.
    for (int i = 0; i < 3; ++i) ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportFixtureCsv((dir / "empty.csv").string()), 0);
    EXPECT_EQ(ImportFixtureCsv((dir / "header.csv").string()), 0);
    EXPECT_EQ(ImportFixtureCsv((dir / "list.TXT").string()), 1);
    EXPECT_EQ(ui.Prompts()[1].text, "No fixture types were added; no rows were refused." +
                                        NewLineText + (dir / "header.csv").string());
    EXPECT_EQ(ui.Prompts()[2].text, "1 fixture type was added; no rows were refused." +
                                        NewLineText + (dir / "list.TXT").string());
    EXPECT_EQ(FixtureTypes(1).Manuf, "Caf\xC3\xA9");
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportFixtureCsv((dir / "gone.csv").string()), 0);
    EXPECT_EQ(ui.Prompts().back().text, "File does not exist: " + (dir / "gone.csv").string());
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportFixtureCsv(dir.string()), 0);
    EXPECT_NE(ui.Prompts().back().text.find("is not a file"), std::string::npos);
    EXPECT_EQ(FixtureTypes.UBound(), 1);
    fs::remove_all(dir);
}

// A list whose rows would pass the design's entity limit adds none of them; blank rows are
// refused and counted, and the rows a Cancel leaves unread are counted too.
TEST_F(FixtureCsv, RowsBeyondTheEntityLimitAndBlankRowsAreRefused) {
    const std::string text = "h\nA,,M,One\n,, ,\nB,,M,Two\n\nC,,M,Three\n";
    LineItems.ReDim(0, 0);
    LineItems.ReDim(0, 31000 - 2 - CountDrawingEntities());  // room for 2 of the 3
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        int32_t refused = -1;
        int32_t blank = -1;
        EXPECT_EQ(ImportFixtureCsvText(text, ',', &refused, &blank), 0);
        EXPECT_EQ(refused, 5);
        EXPECT_EQ(blank, 2);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The fixture list's 3 fixture types would add 3 "
                                             "drawing entities, and only 2 fit",
                                             0),
                  0u)
            << ui.Prompts()[0].text;
        EXPECT_FALSE(FixtureTypes.IsCreated() && FixtureTypes.UBound() > 0);
    }
    LineItems.ReDimPreserve(LineItems.UBound() - 1);
    ScriptedUi ui;
    int32_t refused = -1;
    int32_t blank = -1;
    EXPECT_EQ(ImportFixtureCsvText(text, ',', &refused, &blank), 3);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(blank, 2);
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(3).Model, "Three");
    // Cancel at a row's error: the rows from there on are counted as refused.
    ui.AnswerMessageBox(vbCancel);
    FixtureTypes.ReDim(0, 0);
    EXPECT_EQ(
        ImportFixtureCsvText("h\nA,,M,One\nB,,M,Two,99999\nC,,M,Three\n", ',', &refused, &blank),
        1);
    EXPECT_EQ(refused, 2);
    EXPECT_EQ(blank, 0);
}

// A frame size, weight, beam or field angle, lamp spacing, pan or tilt outside the range the
// program gives the field is named with that range and left out: the field, and what is worked
// out from it (the millimetres, the kilograms, the multiplying factor), stays 0 while the rest of
// the line is taken. The ends of each range are taken.
TEST_F(FixtureCsv, NumbersOutsideTheirFieldsRangeAreNamedAndLeftOut) {
    using F = FixtureType;
    struct Case {
        const char* line;     // the columns from the frame size (column 7) on
        const char* refusal;  // "" when the line is taken whole
        std::vector<float F::*> zero;
    };
    const Case cases[] = {
        {"1e39 x 1e39,1,ELLIPSOIDAL,10,20",
         "Frame size out of range (0 to 999.99 inches)",
         {&F::GelWidI, &F::GelHgtI, &F::GelWidM, &F::GelHgtM}},
        {"1/1e-300 x 1,1,ELLIPSOIDAL,10,20",
         "Frame size out of range (0 to 999.99 inches)",
         {&F::GelWidI, &F::GelHgtI, &F::GelWidM, &F::GelHgtM}},
        {"-5 x -7,1,ELLIPSOIDAL,10,20",
         "Frame size out of range (0 to 999.99 inches)",
         {&F::GelWidI, &F::GelHgtI, &F::GelWidM, &F::GelHgtM}},
        {"6 x 6,3e38,ELLIPSOIDAL,10,20",
         "Weight out of range (0 to 99999 pounds)",
         {&F::WtI, &F::WtM}},
        {"6 x 6,-3,ELLIPSOIDAL,10,20",
         "Weight out of range (0 to 99999 pounds)",
         {&F::WtI, &F::WtM}},
        {"6 x 6,1,ELLIPSOIDAL,3e38,20",
         "Beam angle out of range (0 to 179 degrees)",
         {&F::AngleBMin}},
        {"6 x 6,1,ELLIPSOIDAL,-10,20",
         "Beam angle out of range (0 to 179 degrees)",
         {&F::AngleBMin}},
        {"6 x 6,1,ELLIPSOIDAL,10,180",
         "Field angle out of range (0 to 179 degrees)",
         {&F::AngleFMin, &F::MFMin}},
        {"6 x 6,1,ELLIPSOIDAL,10,359.9",
         "Field angle out of range (0 to 179 degrees)",
         {&F::AngleFMin, &F::MFMin}},
        {"6 x 6,1,ELLIPSOIDAL,10,-3e38",
         "Field angle out of range (0 to 179 degrees)",
         {&F::AngleFMin, &F::MFMin}},
        {"6 x 6,1,ELLIPSOIDAL,10,540,,,Zoom",
         "Field angle out of range (0 to 179 degrees)",
         {&F::AngleFMax, &F::MFMax}},
        {"6 x 6,1,ELLIPSOIDAL,10,20,,,,,,3e38",
         "Lamp spacing out of range (0 to 255 inches)",
         {&F::LampSpacing}},
        {"6 x 6,1,Moving Head,10,20,,,,,,,,,,16,3e38,270",
         "Pan out of range (0 to 32767 degrees)",
         {&F::PAN}},
        {"6 x 6,1,Moving Head,10,20,,,,,,,,,,16,540,-1",
         "Tilt out of range (0 to 32767 degrees)",
         {&F::TILT}},
        {"999.99 x 0,99999,Moving Head,179,179,,,,,,255,,,,16,32767,0", "", {&F::GelHgtI}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        FixtureTypes.ReDim(0);
        ScriptedUi ui;
        if (*c.refusal) ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureCsvText(std::string("h\nS,,M,Spot,575,L,") + c.line + "\n", ','), 1);
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        const FixtureType& f = FixtureTypes(1);
        EXPECT_EQ(f.Model, "Spot") << "the rest of the line is taken";
        EXPECT_EQ(f.LampWattage, 575);
        for (float F::*field : c.zero) EXPECT_EQ(f.*field, 0.0f);
        // Every value the line holds is a number the drawing and the reports can work with.
        for (float F::*field : {&F::GelWidI, &F::GelHgtI, &F::GelWidM, &F::GelHgtM, &F::WtI,
                                &F::WtM, &F::AngleBMin, &F::AngleFMin, &F::AngleFMax, &F::MFMin,
                                &F::MFMax, &F::LampSpacing, &F::PAN, &F::TILT}) {
            EXPECT_TRUE(std::isfinite(f.*field));
            EXPECT_GE(f.*field, 0.0f);
            EXPECT_LE(f.*field, 100000.0f);
        }
        if (!*c.refusal) {
            EXPECT_TRUE(ui.Prompts().empty());
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind(std::string(c.refusal) + " in line 2, column ", 0), 0u)
            << ui.Prompts()[0].text;
    }
    // The ends of the ranges: the largest of each is kept as written.
    const FixtureType& ends = FixtureTypes(1);
    EXPECT_FLOAT_EQ(ends.GelWidI, 999.99f);
    EXPECT_FLOAT_EQ(ends.WtI, 99999);
    EXPECT_FLOAT_EQ(ends.AngleBMin, 179);
    EXPECT_FLOAT_EQ(ends.AngleFMin, 179);
    EXPECT_FLOAT_EQ(ends.MFMin, 229.18f);
    EXPECT_FLOAT_EQ(ends.LampSpacing, 255);
    EXPECT_FLOAT_EQ(ends.PAN, 32767);
}

// A number too large for any number (1e400) in a numeric column is no 0: through the menu's
// import, each is named by its line and column as a value that does not fit, and its field stays
// as a field does after that message, while the rest of the line is taken.
TEST_F(FixtureCsv, NumbersBeyondAnyNumberAreNamedNotTakenAsZero) {
    using F = FixtureType;
    const struct {
        size_t column;  // counted from 0
        const char* value;
        const char* says;  // what the message says of the value
        double (*field)(const F&);
        double kept;  // the field's value after the import
    } cases[] = {
        {4, "1e400", "Overflow", [](const F& f) -> double { return f.LampWattage; }, 0},
        {6, "1e400", "Frame size out of range (0 to 999.99 inches)",
         [](const F& f) -> double { return f.GelWidI; }, 0},
        {6, "-1e400 x 5", "Frame size out of range (0 to 999.99 inches)",
         [](const F& f) -> double { return f.GelHgtM; }, 0},
        {7, "1e400", "Weight out of range (0 to 99999 pounds)",
         [](const F& f) -> double { return f.WtM; }, 0},
        {9, "1e400", "Beam angle out of range (0 to 179 degrees)",
         [](const F& f) -> double { return f.AngleBMin; }, 0},
        {10, "-1e400", "Field angle out of range (0 to 179 degrees)",
         [](const F& f) -> double { return f.MFMin; }, 0},
        {12, "1e400", "Overflow", [](const F& f) -> double { return f.PCMin; }, 0},
        {14, "1e400", "Overflow", [](const F& f) -> double { return f.NumLamps; }, 1},
        {15, "-1e400", "Overflow", [](const F& f) -> double { return f.NumCircuits; }, 1},
        {16, "1e400", "Lamp spacing out of range (0 to 255 inches)",
         [](const F& f) -> double { return f.LampSpacing; }, 0},
        {20, "1e400", "Overflow", [](const F& f) -> double { return f.NumDMXCh; }, 0},
        {21, "1e400", "Pan out of range (0 to 32767 degrees)",
         [](const F& f) -> double { return f.PAN; }, 0},
        {22, "1e400", "Tilt out of range (0 to 32767 degrees)",
         [](const F& f) -> double { return f.TILT; }, 0},
        {23, "1e400", "Overflow", [](const F& f) -> double { return f.ChPan(0); }, 0},
        {32, "1e400", "Overflow", [](const F& f) -> double { return f.ChMagenta; }, 0},
    };
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_csv_huge_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "huge.csv").string();
    for (const auto& c : cases) {
        SCOPED_TRACE(std::to_string(c.column) + ": " + c.value);
        std::vector<std::string> columns(33);
        columns[0] = "S";
        columns[2] = "M";
        columns[3] = "Spot";
        columns[8] = "Moving Head";
        columns[20] = "16";
        columns[c.column] = c.value;
        std::string line;
        for (size_t k = 0; k < columns.size(); ++k) line += (k ? "," : "") + columns[k];
        std::ofstream(path, std::ios::binary) << "header\r\n" << line << "\r\n";
        FixtureTypes.ReDim(0);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);  // the value that does not fit
        ui.AnswerMessageBox(vbOK);  // what was added
        EXPECT_EQ(ImportFixtureCsv(path), 1);
        ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
        EXPECT_EQ(
            ui.Prompts()[0].text.rfind(std::string(c.says) + " in line 2, column " +
                                           std::to_string(c.column + 1) + " (\"" + c.value + "\")",
                                       0),
            0u)
            << ui.Prompts()[0].text;
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(FixtureTypes(1).Model, "Spot") << "the rest of the line is taken";
        EXPECT_EQ(c.field(FixtureTypes(1)), c.kept);
    }
    fs::remove_all(dir);
}

// Resets the process's peak resident size, so that PeakResidentKb measures from here on.
void ResetPeakResident() {
    std::ofstream("/proc/self/clear_refs") << "5";
}
long PeakResidentKb() {
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
    return 0;
}

// A list with a quote that is never closed would read every row after it into one field: the
// import refuses it whole, naming the line where the quote opens, and the library stays as it
// was, from the drawing window's menu and from the fixture library editor alike.
TEST_F(FixtureCsv, AListWithAQuoteNeverClosedIsRefusedWhole) {
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_csv_quote_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "openq.csv").string();
    std::ofstream(path, std::ios::binary) << "Symbol,Alt,Maker,Model,Watts\r\n"
                                             "S4,,ETC,A,575\r\n"
                                             "S4,,\"ETC,B,575\r\n"
                                             "S4,,ETC,C,575\r\n"
                                             "S4,,ETC,D,575\r\n";
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Model = "Kept";
    const std::string refusal =
        "The quote that opens a field on line 3 of the fixture list is never closed, so every "
        "line after it would be read into that one field. Nothing was imported. Close the "
        "quote, or remove it, and import the file again.";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureCsv(path), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, refusal);
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportFixtureFile(path), FixtureFileOutcome::NotRead);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, refusal);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(FixtureTypes(1).Model, "Kept");
    fs::remove_all(dir);
}

// A list of 200,000 rows is counted as it is read and refused as a whole by the design's entity
// limit, within seconds and well under 300 MB.
TEST_F(FixtureCsv, AListOf200000RowsIsRefusedInSecondsAndLittleMemory) {
    const fs::path dir =
        fs::temp_directory_path() / ("darvello_csv_big_" + std::to_string(::getpid()));
    fs::create_directories(dir);
    const std::string path = (dir / "big.csv").string();
    {
        std::ofstream out(path, std::ios::binary);
        out << "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field,Notes\r\n";
        for (int i = 0; i < 200000; ++i)
            out << "Ellipsoidal,,Maker " << i % 97 << ",Model " << i
                << ",575,HPL575,6 1/4 x 6 1/4,12,ELLIPSOIDAL,19,26,a note of some length\r\n";
    }
    ResetPeakResident();
    const long before = PeakResidentKb();
    const auto start = std::chrono::steady_clock::now();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportFixtureCsv(path), 0);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(ui.Prompts().size(), 2u);
    EXPECT_EQ(ui.Prompts()[0].text.rfind("The fixture list's 200000 fixture types would add "
                                         "200000 drawing entities",
                                         0),
              0u)
        << ui.Prompts()[0].text;
    EXPECT_EQ(ui.Prompts()[1].text,
              "No fixture types were added; 200000 rows were not taken because the import "
              "stopped." +
                  NewLineText + path);
    EXPECT_EQ(FixtureTypes.UBound(), 0);
    EXPECT_LT(took.count(), 5.0);
    EXPECT_LT(PeakResidentKb() - before, 300L * 1024) << "kB above the start";
    fs::remove_all(dir);
}

}  // namespace
