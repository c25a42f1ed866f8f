// The gobo list: rows per gobo text and gobo size with their slot counts, the slot labels of
// conventional and moving fixtures, the gobo pictures from the library's "Gobos" folder and
// the gobo inventory left as it was; the printer's continuation page. And the graphic symbol
// listing: its fixed columns, its rules every fifth symbol and its continuation page.
#include "reports/patternlist.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

void Touch(const std::filesystem::path& file) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream(file) << "x";
}

// The texts of each line between the column band and "End of Report", left to right.
std::vector<ReportCells> PatternRows(const RecordingReportCanvas& canvas) {
    return LinesUpToTheEnd(canvas);
}

const RecordedItem* FindText(const RecordingReportCanvas& canvas, const std::string& text) {
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.text == text) return &item;
    return nullptr;
}

std::vector<RecordedItem> ItemsOf(const RecordingReportCanvas& canvas, Kind kind) {
    std::vector<RecordedItem> found;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == kind) found.push_back(item);
    return found;
}

class PatternList : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        LibraryDirectory = (folder_ / "Library").string();
        GoboPictureDirectory = (folder_ / "Library" / "gobos").string();
        FixtureTypes.ReDim(4);
        Type(1, "S4 26", "B", 0);
        Type(2, "Mac 2000", "Glass", 2);
        Type(3, "S4 Jr", "M", 3);
        Type(4, "Lekolite", "B", 0);
        Gobos.ReDim(2);
        Gobo(1, "R77733", "Breakup", "Rosco", "77733", "breakup");
        Gobo(2, "G250", "Leaves", "GAM", "250", "leaves.jpg");
        Instruments.ReDim(5);
        Unit(1, 1, 0, {{1, " R77733 "}, {2, "G250"}, {3, "R77733"}, {5, "G250"}});
        Unit(2, 3, 3, {{4, "R77733"}, {9, "G250"}});
        Unit(3, 2, 2, {{1, "g250"}, {12, "Stars"}});
        Unit(4, 1, 0, {{1, "R77733"}});
        Instruments(4).Flag = -1;
        Unit(5, 4, 0, {{3, "R77733"}});
    }
    static void Type(int t, const char* model, const char* size, int16_t moveable) {
        FixtureTypes(t).Model = model;
        FixtureTypes(t).GoboSize = size;
        FixtureTypes(t).Moveable = moveable;
    }
    static void Gobo(int g, const char* alias, const char* name, const char* manuf,
                     const char* number, const char* picture) {
        GoboPattern& gobo = Gobos(g);
        gobo.Alias = alias;
        gobo.Name = name;
        gobo.Manuf = manuf;
        gobo.Number = number;
        gobo.PicFile = picture;
    }
    static void Unit(int i, int type, int16_t automated,
                     std::initializer_list<std::pair<int, const char*>> gobos) {
        Instrument& unit = Instruments(i);
        unit.Number = std::to_string(i);
        unit.Type = type;
        unit.Automated = automated;
        for (const auto& [slot, text] : gobos) unit.Gobo(slot) = text;
    }
};

// Columns of report 6: Qty 300, Manufacturer 1000, Name 2440, Alias 4600, Inst 6760,
// Size 8920, Image 11080. Body lines are 240 twips (10 points).
TEST_F(PatternList, RowsPerGoboTextAndSizeWithSlotLabels) {
    const auto gobos = Gobos;
    const auto units = Instruments;
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintPatternList(canvas);
    // G250 in the gate of the S4 26 (its slot 5 is no gobo slot of a conventional unit) and
    // in slot 9 of the S4 Jr, an LED fixture with four slots; the trimmed R77733 of two gates
    // and a rotator of size B count together, the rotator of size M apart; the mover's
    // numbered slots; "g250" is another gobo than "G250" and names none of the inventory, as
    // "Stars" does not either.
    EXPECT_EQ(PatternRows(canvas),
              (std::vector<ReportCells>{
                  {{"1", 300},
                   {"GAM", 1000},
                   {"Leaves", 2440},
                   {"G250", 4600},
                   {"S4 26Gate", 6760},
                   {"B", 8920}},
                  {{"3", 300},
                   {"Rosco", 1000},
                   {"Breakup", 2440},
                   {"R77733", 4600},
                   {"LekoliteRotator 1", 6760},
                   {"B", 8920}},
                  {{"1", 300},
                   {"Rosco", 1000},
                   {"Breakup", 2440},
                   {"R77733", 4600},
                   {"S4 JrRotator 2", 6760},
                   {"M", 8920}},
                  {{"1", 300}, {"Stars", 4600}, {"Mac 2000 - Slot 12", 6760}, {"Glass", 8920}},
                  {{"1", 300}, {"g250", 4600}, {"Mac 2000 - Slot 1", 6760}, {"Glass", 8920}},
              }));
    EXPECT_EQ(canvas.Texts().front(), "Gobo List");
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
    // One rule under each row.
    EXPECT_EQ(ItemsOf(canvas, Kind::Line).size(), 5u);
    for (int g = 1; g <= 2; ++g) EXPECT_TRUE(Gobos(g) == gobos(g)) << g;
    for (int i = 1; i <= 5; ++i) EXPECT_TRUE(Instruments(i) == units(i)) << i;
}

// The Inst column holds the type's model with its slot, words as in the Type column of the
// schedules: one longer than the column (20 characters of room) ends with the mark, in the
// row's own font, and stops before the Size column; the gobo's number and size print whole.
TEST_F(PatternList, AnInstrumentTypeWiderThanItsColumnEndsWithTheMark) {
    FixtureTypes(1).Model = "Source Four Zoom 25-50 degree";
    const std::string kCut = "Source Four Zoom 25\xE2\x80\xA6";  // "…"
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintPatternList(canvas);
    const std::vector<ReportCells> rows = PatternRows(canvas);
    ASSERT_FALSE(rows.empty());
    EXPECT_EQ(rows[0], (ReportCells{{"1", 300},
                                    {"GAM", 1000},
                                    {"Leaves", 2440},
                                    {"G250", 4600},
                                    {kCut, 6760},
                                    {"B", 8920}}));
    const RecordedItem* cut = FindText(canvas, kCut);
    ASSERT_NE(cut, nullptr);
    EXPECT_EQ(cut->narrowing, 1.0f);
}

// A type without a gobo size leaves the Size column empty: its words run on over it and end
// with the mark before the row's picture (on a page whose margin lies further right).
TEST_F(PatternList, AnInstrumentTypeRunsOnOverAnEmptySizeUpToThePicture) {
    Touch(folder_ / "Library" / "gobos" / "breakup.gif");
    FixtureTypes(1).GoboSize = "";
    const std::string model = "Source Four Zoom 25-50 degree with the long lens tube, spare";
    FixtureTypes(1).Model = model;
    auto canvas = RecordingReportCanvas::Printer(16000, 15120);
    canvas.SetLoadablePictures({(folder_ / "Library" / "gobos" / "breakup.gif").string()});
    PrintPatternList(canvas);
    const RecordedItem* type = nullptr;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.x == 6760 && item.text.rfind("Source Four", 0) == 0)
            type = &item;
    ASSERT_NE(type, nullptr);
    ASSERT_FALSE(ItemsOf(canvas, Kind::Picture).empty());
    // 100 twips a character: from 6760 to 72 twips before the picture at 11080, 42 characters
    // hold 41 of the model's and the mark.
    EXPECT_EQ(type->text, model.substr(0, 41) + "\xE2\x80\xA6");
}

TEST_F(PatternList, MergedRowTakesTheSlotOfTheLastEntryInSortedOrder) {
    VbArray<GoboListEntry> entries = GatherGoboList();
    // Gathered in instrument and slot order, the deleted unit left out.
    std::vector<std::string> gathered;
    for (int32_t e = 1; e <= entries.UBound(); ++e)
        gathered.push_back(entries(e).GoboText + "|" + entries(e).InstSlot);
    EXPECT_EQ(gathered, (std::vector<std::string>{
                            "R77733|S4 26Gate", "G250|S4 26Gate", "R77733|S4 26Rotator 1",
                            "R77733|S4 JrRotator 2", "g250|Mac 2000 - Slot 1",
                            "Stars|Mac 2000 - Slot 12", "R77733|LekoliteRotator 1"}));
    const std::vector<GoboListEntry> rows = GoboListRows(entries);
    ASSERT_EQ(rows.size(), 5u);
    // The halving-gap sort (gaps 4, 2, 1) leaves the R77733/B entries as the S4 26's gate,
    // its rotator, then the Lekolite's rotator (worked by hand); the row is the copy of the
    // last one.
    EXPECT_EQ(rows[1].InstSlot, "LekoliteRotator 1");
    EXPECT_EQ(rows[1].Qty, 3);
    for (int32_t e = 1; e <= entries.UBound(); ++e) EXPECT_EQ(entries(e).Counted, -1) << e;
}

TEST_F(PatternList, PicturesFromTheLibraryGobosFolderWithoutChangingTheInventory) {
    // "breakup" has no extension: the gobo picture folder holds a GIF of that name and no
    // JPEG, so the row's picture is "breakup.gif" from the library's "Gobos" folder (the
    // default "gobos" folder serves, whatever its case). "leaves.jpg" is missing there, but
    // "leaves.jpg.gif" is found in its place.
    Touch(folder_ / "Library" / "gobos" / "breakup.gif");
    Touch(folder_ / "Library" / "gobos" / "leaves.jpg.gif");
    const std::string breakup = (folder_ / "Library" / "gobos" / "breakup.gif").string();
    Instruments(3).Flag = -1;
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    canvas.SetLoadablePictures({breakup});  // the leaves file holds no picture
    PrintPatternList(canvas);
    EXPECT_EQ(Gobos(1).PicFile, "breakup") << "the inventory keeps its picture name";
    const std::vector<RecordedItem> pictures = ItemsOf(canvas, Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);  // R77733 of sizes B and M
    ASSERT_NE(FindText(canvas, "Leaves"), nullptr);
    const float top = FindText(canvas, "Leaves")->y;
    // The leaves file is not a picture: nothing drawn, but the row still takes the picture's
    // height, as each breakup row below it does: 1080 for the picture and one 240-twip line.
    std::vector<float> tops;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.x == 300 && item.y >= top &&
            item.text != "End of Report")
            tops.push_back(item.y);
    EXPECT_EQ(tops, (std::vector<float>{top, top + 1320, top + 2640}));
    EXPECT_EQ(pictures[0].text, breakup);
    EXPECT_EQ(pictures[0].x, 11080);
    EXPECT_EQ(pictures[0].y, top + 1320 + 108);
    EXPECT_EQ(pictures[0].x2 - pictures[0].x, 1080);
    EXPECT_EQ(pictures[0].y2 - pictures[0].y, 1080);
    // The rule of each row lies one line below its picture.
    const std::vector<RecordedItem> rules = ItemsOf(canvas, Kind::Line);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_EQ(rules[0].y, top + 1320);
    EXPECT_EQ(rules[1].y, top + 2640);
}

TEST_F(PatternList, RowsWithoutPicturesAreOneLineHigh) {
    Touch(folder_ / "Library" / "Gobos" / "breakup.jpg");
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 10);
    const std::string breakup = (folder_ / "Library" / "Gobos" / "breakup.jpg").string();
    preview.SetLoadablePictures({breakup});
    PrintPatternList(preview);
    // On the preview, in inches: a picture three quarters of an inch square; "leaves.jpg"
    // has no file at all, so its row is one line high.
    const std::vector<RecordedItem> pictures = ItemsOf(preview, Kind::Picture);
    ASSERT_EQ(pictures.size(), 2u);
    EXPECT_FLOAT_EQ(pictures[0].x2 - pictures[0].x, 0.75f);
    const float line = REPORTFONTSIZEBODY * 24 / 1440.0f;
    const float leaves = FindText(preview, "Leaves")->y;
    EXPECT_FLOAT_EQ(FindText(preview, "Breakup")->y, leaves + line);
    EXPECT_FLOAT_EQ(pictures[0].y, leaves + line + 0.075f);

    // With the Image column hidden no picture is drawn and every row is one line high; the
    // Gobo column, shown, prints the gobo's number.
    for (ReportColumn& column : ReportDefinitions(6).Col) {
        if (column.Index == 20) column.Show = 0;
        if (column.Index == 13) column.Show = column.Include = -1;
    }
    preview.ClearItems();
    PrintPatternList(preview);
    EXPECT_TRUE(ItemsOf(preview, Kind::Picture).empty());
    ASSERT_NE(FindText(preview, "77733"), nullptr);
    EXPECT_EQ(FindText(preview, "77733")->y, FindText(preview, "Breakup")->y);
    EXPECT_EQ(FindText(preview, "250")->y, FindText(preview, "Leaves")->y);
    const std::vector<RecordedItem> rules = ItemsOf(preview, Kind::Line);
    ASSERT_EQ(rules.size(), 5u);
    for (size_t r = 1; r < rules.size(); ++r)
        EXPECT_NEAR(rules[r].y - rules[r - 1].y, line, 1e-5) << r;
}

TEST_F(PatternList, NoGobosGivesTheOpeningBandAndTheEnd) {
    for (int i = 1; i <= 5; ++i) Instruments(i).Flag = -1;
    auto canvas = RecordingReportCanvas::Preview(0, 0, 8, 10);
    PrintPatternList(canvas);
    EXPECT_TRUE(PatternRows(canvas).empty());
    EXPECT_TRUE(ItemsOf(canvas, Kind::Line).empty());
    EXPECT_EQ(canvas.Texts().front(), "Gobo List");
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
    EXPECT_EQ(ItemsOf(canvas, Kind::Box).size(), 1u) << "the band";
}

TEST_F(PatternList, PrinterContinuesWithThePageLineTheBandAndAnEmptyLine) {
    Instruments.ReDim(40);
    for (int i = 1; i <= 40; ++i) Unit(i, 1, 0, {{1, ("P" + std::to_string(100 + i)).c_str()}});
    auto canvas = RecordingReportCanvas::Printer(11520, 6000);
    PrintPatternList(canvas);
    const RecordedItem* page = FindText(canvas, "Page 2");
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->x, 300);
    EXPECT_EQ(page->y, 240) << "after one empty line";
    // No title on the new page; the first row one empty line below the band.
    float bandBottom = 0;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Box && item.page == 2) bandBottom = std::max(bandBottom, item.y2);
    const RecordedItem* first = nullptr;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.page == 2 && item.colour == 0 &&
            item.text != "Page 2" && !first)
            first = &item;
    ASSERT_NE(first, nullptr);
    EXPECT_GT(first->y, bandBottom + 200);
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind == Kind::Text && item.text == "Gobo List") {
            EXPECT_EQ(item.page, 1);
        }
    }
    // Every row is printed once; the last row of page 1 left 950 twips free below it.
    int rows = 0;
    float lastOnPage1 = 0;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.text.rfind("P1", 0) == 0) {
            ++rows;
            if (item.page == 1) lastOnPage1 = std::max(lastOnPage1, item.y);
        }
    EXPECT_EQ(rows, 40);
    EXPECT_LT(lastOnPage1 + 950, 6000);
}

class SymbolListing : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefs();
        SymbolLibrary.ReDim(0);
    }
    static void Add(const std::string& type, const std::string& category, const std::string& name,
                    int16_t cls, int16_t flag = 0) {
        SymbolDefinition symbol;
        symbol.Manuf = type;
        symbol.Lib = category;
        symbol.Name = name;
        symbol.Class = cls;
        symbol.Flag = flag;
        SymbolLibrary(SymbolLibrary.Grow()) = symbol;
    }
};

TEST_F(SymbolListing, FixedColumnsYesNoAndARuleEveryFifthSymbol) {
    Add("Ellipsoidal", "Conventional", "Source Four 26 degree with a long name", 0);
    Add("Mover", "Automated", "Mac 2000", 1);
    Add("Gone", "Deleted", "Old", 0, -1);
    Add("Set", "Scenery", "Chair", -1);
    for (int s = 5; s <= 13; ++s) Add("T", "C", "Symbol " + std::to_string(s), 0);
    const auto before = SymbolLibrary;
    auto canvas = RecordingReportCanvas::Preview(0, 0, 8.5f, 11);
    PrintSymbolListing(canvas);
    // In inches: margin 300 twips, the columns 1.5, 3 and 5 inches right of it.
    const float m = 300 / 1440.0f;
    const RecordedItem* heading = FindText(canvas, "Type:");
    ASSERT_NE(heading, nullptr);
    EXPECT_TRUE(heading->bold);
    ReportCells headings, first, second;
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind != Kind::Text) continue;
        if (item.y == heading->y) headings.emplace_back(item.text, item.x);
    }
    EXPECT_EQ(headings, (ReportCells{{"Type:", m},
                                     {"Category:", m + 1.5f},
                                     {"Name:", m + 3},
                                     {"User Drawn Symbol", m + 5}}));
    const float line = REPORTFONTSIZEBODY * 24 / 1440.0f;
    const RecordedItem* mover = FindText(canvas, "Mover");
    ASSERT_NE(mover, nullptr);
    EXPECT_NEAR(mover->y, heading->y + 2 * line, 1e-5);
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind != Kind::Text) continue;
        if (item.y == heading->y + line) first.emplace_back(item.text, item.x);
        if (item.y == mover->y) second.emplace_back(item.text, item.x);
    }
    // The long name is printed whole; class 1 and -1 are user drawn.
    EXPECT_EQ(first, (ReportCells{{"Ellipsoidal", m},
                                  {"Conventional", m + 1.5f},
                                  {"Source Four 26 degree with a long name", m + 3},
                                  {"No", m + 5}}));
    EXPECT_EQ(
        second,
        (ReportCells{{"Mover", m}, {"Automated", m + 1.5f}, {"Mac 2000", m + 3}, {"Yes", m + 5}}));
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Yes"), 2);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Old"), texts.end());
    EXPECT_EQ(texts.front(), "Graphic Symbol Library Listing");
    EXPECT_EQ(texts.back(), "End of Report");
    // Rules under the heading, under the 5th and under the 10th of the 12 live symbols.
    const std::vector<RecordedItem> rules = ItemsOf(canvas, Kind::Line);
    ASSERT_EQ(rules.size(), 3u);
    EXPECT_NEAR(rules[0].y, heading->y + line, 1e-5);
    EXPECT_NEAR(rules[1].y, heading->y + 6 * line, 1e-5);
    EXPECT_NEAR(rules[2].y, heading->y + 11 * line, 1e-5);
    EXPECT_FLOAT_EQ(rules[0].x, m);
    EXPECT_FLOAT_EQ(rules[0].x2, 8.5f - m);
    ASSERT_EQ(SymbolLibrary.UBound(), before.UBound());
    for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
        EXPECT_TRUE(SymbolLibrary(s) == before(s)) << s;
}

TEST_F(SymbolListing, EmptyLibraryGivesTitleHeadingRuleAndEnd) {
    auto canvas = RecordingReportCanvas::Printer(12240, 15840);
    PrintSymbolListing(canvas);
    EXPECT_EQ(canvas.Texts(),
              (std::vector<std::string>{"Graphic Symbol Library Listing", "Type:", "Category:",
                                        "Name:", "User Drawn Symbol", "End of Report"}));
    EXPECT_EQ(ItemsOf(canvas, Kind::Line).size(), 1u);
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
    // "End of Report" two empty lines under the heading row, bold.
    const RecordedItem* end = FindText(canvas, "End of Report");
    EXPECT_EQ(end->y, FindText(canvas, "Type:")->y + 3 * 240);
    EXPECT_TRUE(end->bold);
}

TEST_F(SymbolListing, PrinterContinuationPageStartsFourLinesDownWithoutHeading) {
    for (int s = 1; s <= 60; ++s) Add("T", "C", "Symbol " + std::to_string(s), 0);
    auto canvas = RecordingReportCanvas::Printer(12240, 6000);
    PrintSymbolListing(canvas);
    const RecordedItem* first = nullptr;
    int pages = 1;
    for (const RecordedItem& item : canvas.Items()) {
        pages = std::max<int>(pages, item.page);
        if (!first && item.kind == Kind::Text && item.page == 2) first = &item;
    }
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->y, 4 * 240);
    EXPECT_EQ(first->text, "T");
    int headings = 0, symbols = 0;
    for (const RecordedItem& item : canvas.Items()) {
        headings += item.text == "Type:";
        symbols += item.text.rfind("Symbol ", 0) == 0;
    }
    EXPECT_EQ(headings, 1);
    EXPECT_EQ(symbols, 60);
    EXPECT_GE(pages, 3);
}

}  // namespace
