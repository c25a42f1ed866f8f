// The instrument schedules on the recording canvas: the cells of the listed cases at their
// columns, the group footers, page breaks on the printer, the preview's stop and the rule that
// rendering leaves the design as it was.
#include "reports/instschedule.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "model/currentstate.h"
#include "model/gobotexts.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "reports/channelschedule.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

// A small theatre: two positions named alike, a truss, a three-circuit cyc light, a moving
// light on universe 2, a scroller on no position and a deleted unit.
class Schedules : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(3);
        FixtureTypes(1) = Type("ETC", "S4", "26deg", "HPL575", 1, 1, 18, 8);
        FixtureTypes(2) = Type("Altman", "Sky", "Cyc", "FFT", 1, 3, 30, 14);
        FixtureTypes(3) = Type("Martin", "Mac", "250", "", 1, 1, 50, 22);
        FixtureTypes(3).NumDMXCh = 16;
        FixtureTypes(3).FxWattage = 250;
        Lamps.ReDim(2);
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        Lamps(2).Code = "FFT";
        Lamps(2).Wattage = 1000;
        Gels.ReDim(2);
        Gels(2).Alias = "L201";
        Gels(2).Manuf = "Lee";
        Gels(2).ColorNumber = 201;
        Gels(1).Alias = "R02";
        Gels(1).Manuf = "Rosco";
        Gels(1).ColorNumber = 2;
        GroupNames.ReDim(1);
        GroupNames(1) = "Warm";
        LightingPositions.ReDim(3);
        Position(1, 1, "Electric 1", 1, 40, 20);
        Position(2, 2, " electric 1 ", 1, 10, 20);
        Position(3, 3, "Truss", 2, 50, 22);
        LightingPositions(3).Sections = 3;
        Instruments.ReDim(5);
        Instrument& cyc = Unit(1, "12", 2, 1);
        for (int k = 1; k <= 3; ++k) {
            cyc.CircuitNumber(k) = k == 2 ? "0" : std::to_string(k + 20);
            cyc.DimmerNumber(k) = static_cast<int16_t>(k == 2 ? 0 : 10 + k);
            cyc.ChannelNumber(k) = std::to_string(100 + k);
            cyc.Purpose(k) = "Cyc " + std::to_string(k);
            cyc.DMXUniverse(k) = "1";
        }
        cyc.GroupNumber(1) = 1;
        cyc.GelNumber(1) = "R02";
        Instrument& spot = Unit(2, "1", 1, 2);
        spot.GelNumber(1) = "R02";
        spot.GelNumber(13) = "L201";
        spot.Gobo(1) = " Dots ";
        spot.Gobo(4) = "Flames";
        spot.DMXUniverse(1) = "1";
        spot.DimmerNumber(1) = 45;
        Instrument& mover = Unit(3, "30", 3, 3);
        mover.Automated = -1;
        mover.DMXAssign = 101;
        mover.DMXUniverse(1) = "2";
        mover.ChannelNumber(1) = "301";
        Instrument& scroller = Unit(4, "7", 1, 0);
        scroller.Position = "FOH";
        scroller.Accessory = "N";
        scroller.AccessoryPatches(1).StartChan = "5";
        scroller.AccessoryPatches(1).DMXAddr = "101";
        Instrument& gone = Unit(5, "99", 1, 1);
        gone.Flag = -1;
        NumDMXBus = 2;
        SHOWCOLORALIAS = 0;
    }

    static FixtureType Type(const char* manuf, const char* typeMod, const char* model,
                            const char* lamp, int16_t lamps, int16_t circuits, float wtI,
                            float wtM) {
        FixtureType t;
        t.Manuf = manuf;
        t.TypeMod = typeMod;
        t.Model = model;
        t.Lamp = lamp;
        t.NumLamps = lamps;
        t.NumCircuits = circuits;
        t.WtI = wtI;
        t.WtM = wtM;
        return t;
    }
    static void Position(int n, int32_t number, const char* name, int16_t type, float weight,
                         float trim) {
        LightingPosition& p = LightingPositions(n);
        p.Number = number;
        p.Name = name;
        p.Type = type;
        p.Weight = weight;
        p.TrimL = trim;
    }
    static Instrument& Unit(int i, const char* number, int32_t type, int16_t holder) {
        Instrument& unit = Instruments(i);
        unit.Number = number;
        unit.Type = type;
        unit.HolderNumber = holder;
        return unit;
    }

    // The texts printed on the line whose top is y, with their x.
    static std::vector<std::pair<std::string, float>> LineAt(const RecordingReportCanvas& canvas,
                                                             float y) {
        std::vector<std::pair<std::string, float>> line;
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.y == y) line.emplace_back(item.text, item.x);
        std::stable_sort(line.begin(), line.end(),
                         [](const auto& a, const auto& b) { return a.second < b.second; });
        return line;
    }
    static const RecordedItem* Find(const RecordingReportCanvas& canvas, const std::string& text,
                                    int nth = 0) {
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.text == text && nth-- == 0) return &item;
        return nullptr;
    }
};

TEST_F(Schedules, InstrumentScheduleRowsStandUnderTheirColumns) {
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintInstSchedule(canvas);
    // Column lefts of the default: margin 300, then Inst 700, Type 2160, Watts, Weight, Chan,
    // Dim, Cir 700 each, Color 1440, Gobo, Accy 700, Purpose 2160, Notes (on a page wide enough
    // for them). A value wider than its column prints whole, narrowed; other words run on over
    // the empty columns to their right (the canvas's characters are 100 twips wide).
    const RecordedItem* cyc = Find(canvas, "12");
    ASSERT_NE(cyc, nullptr);
    EXPECT_EQ(LineAt(canvas, cyc->y), (ReportCells{{"12", 300},
                                                   {"Altman Sky Cyc", 1000},
                                                   {" 333.333333333333 ", 3160},
                                                   {"30.0", 3860},
                                                   {"101-102-103", 4560},
                                                   {"1.11-1.-1.13", 5260},
                                                   {"21--23", 5960},
                                                   {"R02", 6660},
                                                   {"Cyc 1 - Cyc 2 - Cyc 3", 9500}}));
    const RecordedItem* spot = Find(canvas, "1");
    ASSERT_NE(spot, nullptr);
    EXPECT_EQ(LineAt(canvas, spot->y), (ReportCells{{"1", 300},
                                                    {"ETC S4 26deg", 1000},
                                                    {" 575 ", 3160},
                                                    {"18.0", 3860},
                                                    {"1.45", 5260},
                                                    {"R02/L201", 6660},
                                                    {"Dots[Flames]", 8100}}));
    const RecordedItem* mover = Find(canvas, "30");
    ASSERT_NE(mover, nullptr);
    EXPECT_EQ(LineAt(canvas, mover->y), (ReportCells{{"30", 300},
                                                     {"Martin Mac 250", 1000},
                                                     {" 250 ", 3160},
                                                     {"50.0", 3860},
                                                     {"301", 4560},
                                                     {"2.101-116", 5260}}));
    const RecordedItem* scroller = Find(canvas, "7");
    ASSERT_NE(scroller, nullptr);
    EXPECT_EQ(LineAt(canvas, scroller->y), (ReportCells{{"7", 300},
                                                        {"ETC S4 26deg", 1000},
                                                        {" 575 ", 3160},
                                                        {"18.0", 3860},
                                                        {".", 5260},
                                                        {"5/101", 6660},
                                                        {"N", 8800}}));
    EXPECT_EQ(Find(canvas, "99"), nullptr);  // deleted
}

TEST_F(Schedules, InstrumentScheduleGroupsPositionsByNameAndClosesThemWithWeights) {
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintInstSchedule(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    auto count = [&](const std::string& t) { return std::count(texts.begin(), texts.end(), t); };
    EXPECT_EQ(count("Location: FOH"), 1);
    EXPECT_EQ(count("Location: Electric 1"), 1);  // " electric 1 " joins it
    EXPECT_EQ(count("Location: Truss"), 1);
    // Electric 1: 40 + 10 lb of pipe, 30 + 18 lb of instruments; the truss 3 x 50 and 50 lb.
    const RecordedItem* pipe = Find(canvas, "50.0");  // the mover's weight cell comes later
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(LineAt(canvas, pipe->y), (ReportCells{{"Pipe Weight", 300}, {"50.0", 3860}}));
    const RecordedItem* total = Find(canvas, "98.0 lbs");
    ASSERT_NE(total, nullptr);
    EXPECT_EQ(total->x, 3860);
    EXPECT_NE(Find(canvas, "Trim Height: 20.0 ft"), nullptr);
    // The last footer prints its pipe weight as a plain number.
    EXPECT_NE(Find(canvas, " 150 "), nullptr);
    EXPECT_NE(Find(canvas, "200.0 lbs"), nullptr);
    EXPECT_NE(Find(canvas, "Trim Height: 22.0 ft"), nullptr);
    const auto end = std::find(texts.begin(), texts.end(), "End of Report");
    ASSERT_NE(end, texts.end());
    EXPECT_EQ(*(end - 1), "Note: Gobo column format is  Gate1/Gate2[Rotator1/Rotator2]");
    EXPECT_EQ(*(end + 1), "Instrument Accessory Legend");  // Accy prints in the default
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(Schedules, MetricWeightsUseOneKilogramFactorAndHeavyPipesPrintTheirValue) {
    MeasureSystem = 2;
    LightingPositions(3).Weight = 20000;  // three sections: 60,000 lb
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintInstSchedule(canvas);
    // The pipe's whole pounds in kilograms, in the general number form on paper.
    EXPECT_NE(Find(canvas, "22.6796185"), nullptr);  // 50 lb of pipe
    EXPECT_NE(Find(canvas, "44.7 kg"), nullptr);     // 14 + 8 kg of instruments + 22.68
    EXPECT_NE(Find(canvas, "27215.5422"), nullptr);  // 60,000 lb
    EXPECT_NE(Find(canvas, "27237.5 kg"), nullptr);
    EXPECT_NE(Find(canvas, "Trim Height: 6.1 m"), nullptr);
    EXPECT_EQ(TrimHeightText(0.5f), "0.2 m");
    // Paper and preview: 40.4 lb of pipe is 40 whole pounds.
    struct Case {
        double pounds;
        bool paper;
        const char* text;
    } const cases[] = {
        {40.4, true, "18.1436948"}, {40.4, false, "18.1"},       {0, true, "0"},
        {41, true, "18.59728717"},  {40.5, true, "18.1436948"},  {41.5, true, "19.05087954"},
        {41.5, false, "19.1"},      {60000, true, "27215.5422"}, {60000, false, "27215.5"}};
    for (const Case& c : cases)
        EXPECT_EQ(PipeWeightText(c.pounds, false, c.paper), c.text) << c.pounds << c.paper;
    MeasureSystem = 1;
    EXPECT_EQ(TrimHeightText(0.5f), ".5 ft");
}

TEST_F(Schedules, AlternateScheduleGivesOneLinePerCircuit) {
    auto canvas = RecordingReportCanvas::Printer(14400, 15120);
    PrintAltInstSchedule(canvas);
    // Default columns: Inst 300, Type 1000, Watts 3160, Chan 3860, Dim 4560, Cir 5260,
    // Color 5960, Purpose 7400.
    const char* lines[] = {"12-A", "12-B", "12-C"};
    const ReportCells expected[] = {
        {{"12-A", 300},
         {"Altman Sky Cyc", 1000},
         {" 333.333333333333 ", 3160},
         {"101", 3860},
         {"1.11", 4560},
         {"21", 5260},
         {"R02", 5960},
         {"Cyc 1", 7400}},
        {{"12-B", 300},
         {"Altman Sky Cyc", 1000},
         {" 333.333333333333 ", 3160},
         {"102", 3860},
         {"1.0", 4560},
         {"Cyc 2", 7400}},
        {{"12-C", 300},
         {"Altman Sky Cyc", 1000},
         {" 333.333333333333 ", 3160},
         {"103", 3860},
         {"1.13", 4560},
         {"23", 5260},
         {"Cyc 3", 7400}},
    };
    for (int i = 0; i < 3; ++i) {
        const RecordedItem* item = Find(canvas, lines[i]);
        ASSERT_NE(item, nullptr) << lines[i];
        EXPECT_EQ(LineAt(canvas, item->y), expected[i]);
    }
    EXPECT_NE(Find(canvas, "2.101-116"), nullptr);  // the range whole, narrowed into its column
    DisplayPreferences(1).ShowDMXEndAddrRpt = -1;
    canvas.ClearItems();
    PrintAltInstSchedule(canvas);
    EXPECT_NE(Find(canvas, "2.101"), nullptr);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_EQ(std::count(texts.begin(), texts.end(), "Location: Electric 1"), 1);
    EXPECT_EQ(std::find(texts.begin(), texts.end(), "Pipe Weight"), texts.end());
}

TEST_F(Schedules, PrinterBreaksPagesWithAPageLineAndTheRepeatedHeader) {
    // A page that holds the header, the title and a few lines only.
    auto canvas = RecordingReportCanvas::Printer(11520, 4200);
    PrintAltInstSchedule(canvas);
    int pages = 1;
    for (const RecordedItem& item : canvas.Items()) pages += item.kind == Kind::NewPage;
    EXPECT_GE(pages, 3);
    const RecordedItem* page2 = Find(canvas, "Page 2");
    ASSERT_NE(page2, nullptr);
    EXPECT_EQ(page2->page, 2);
    const float line = REPORTFONTSIZEBODY * 24;  // the recording canvas's body line
    EXPECT_EQ(page2->y, line);                   // below one empty body line
    // The page line is followed by two empty lines and the group header, which starts with
    // an empty line of its own.
    bool headerFollows = false;
    for (const RecordedItem& item : canvas.Items())
        if (item.kind == Kind::Text && item.page == 2 && item.y == line * 5)
            headerFollows = item.text.rfind("Location: ", 0) == 0;
    EXPECT_TRUE(headerFollows);
    for (const RecordedItem& item : canvas.Items()) {
        if (item.kind == Kind::Text) {
            EXPECT_LE(item.y + line, 4200) << item.text;
        }
    }
}

TEST_F(Schedules, PreviewStopsHalfAnInchBelowItsViewAndDrawsWhatPrints) {
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 0.5f);
    PrintAltInstSchedule(preview);
    const std::vector<std::string> shortTexts = preview.Texts();
    EXPECT_EQ(std::find(shortTexts.begin(), shortTexts.end(), "End of Report"), shortTexts.end());
    auto full = RecordingReportCanvas::Preview(0, 0, 8, 40);
    PrintAltInstSchedule(full);
    const std::vector<std::string> texts = full.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "End of Report"), texts.end());
    EXPECT_NE(std::find(texts.begin(), texts.end(), " 333.333333333333 "), texts.end());
    // One rule under each of the six lines (12-A..C, 1, 30, 7), none more.
    int rules = 0;
    for (const RecordedItem& item : full.Items()) rules += item.kind == Kind::Line;
    EXPECT_EQ(rules, 6);
    // Positions in inches: the Inst cell at the margin, 300 twips.
    const RecordedItem* unit = nullptr;
    for (const RecordedItem& item : full.Items())
        if (item.text == "12-A") unit = &item;
    ASSERT_NE(unit, nullptr);
    EXPECT_FLOAT_EQ(unit->x, 300.0f / 1440.0f);
}

TEST_F(Schedules, ValuesPrintWholeAndOtherTextsEndWithAMarkInsideTheirColumnsOnThePage) {
    // Long texts in every cell of the spot's row, on a page 8 inches wide, which the instrument
    // schedule's default columns (9.4 inches with their margin) would run past.
    FixtureTypes(1).Manuf = "Generic";
    FixtureTypes(1).TypeMod = "Ellipsoidal";
    FixtureTypes(1).Model = "26deg with a long name";
    Instrument& spot = Instruments(2);
    spot.CircuitNumber(1) = "13629-13630";
    spot.ChannelNumber(1) = "123456789012345";
    spot.Purpose(1) = "Down stage centre special, the long way round";
    spot.Note = "Check the lamp before every performance";
    const std::string mark = "\xE2\x80\xA6";
    // purposeCut: the notes follow the purpose on its line, so that it ends with the mark where
    // they begin; without them (the channel schedule) it runs on whole towards the page's margin.
    const auto check = [&](const char* report, void (*print)(RecordingReportCanvas&),
                           bool purposeCut) {
        SCOPED_TRACE(report);
        auto canvas = RecordingReportCanvas::Printer(11520, 15120);
        print(canvas);
        const RecordedItem* row = Find(canvas, "1");
        ASSERT_NE(row, nullptr);
        std::vector<const RecordedItem*> cells;
        for (const RecordedItem& item : canvas.Items())
            if (item.kind == Kind::Text && item.y == row->y && item.colour == 0)
                cells.push_back(&item);
        std::sort(cells.begin(), cells.end(),
                  [](const RecordedItem* a, const RecordedItem* b) { return a->x < b->x; });
        ASSERT_GE(cells.size(), 5u);
        // Each text ends before the next column's text, the last inside the page less its
        // margin (the recording canvas's characters are 10 twips wide per point, times the
        // narrowing).
        const auto right = [](const RecordedItem& item) {
            float characters = 0;
            for (unsigned char c : item.text) characters += (c & 0xC0) != 0x80 ? 1.0f : 0.0f;
            return item.x + characters * 10.0f * item.fontSize * item.narrowing;
        };
        for (size_t c = 0; c < cells.size(); ++c) {
            const float limit = c + 1 < cells.size() ? cells[c + 1]->x : 11520.0f - 300.0f;
            EXPECT_LE(right(*cells[c]), limit + 0.01f) << "\"" << cells[c]->text << "\" runs on";
        }
        const auto cell = [&](const std::string& begins) -> const RecordedItem* {
            for (const RecordedItem* item : cells)
                if (item->text.rfind(begins, 0) == 0) return item;
            return nullptr;
        };
        // The numbers whole, narrowed into their columns; the purpose cut with its mark, or whole.
        for (const char* value : {"13629-13630", "123456789012345"}) {
            const RecordedItem* item = cell(value);
            ASSERT_NE(item, nullptr) << value;
            EXPECT_EQ(item->text, value);
            EXPECT_LT(item->narrowing, 1.0f) << value;
            EXPECT_EQ(item->fontSize, REPORTFONTSIZEBODY) << value;
        }
        const RecordedItem* purpose = cell("Down stage");
        ASSERT_NE(purpose, nullptr);
        if (purposeCut) {
            EXPECT_EQ(purpose->text.substr(purpose->text.size() - mark.size()), mark);
            EXPECT_EQ(std::string("Down stage centre special, the long way round")
                          .rfind(purpose->text.substr(0, purpose->text.size() - mark.size()), 0),
                      0u);
        } else {
            EXPECT_EQ(purpose->text, "Down stage centre special, the long way round");
        }
        EXPECT_EQ(purpose->narrowing, 1.0f);
        // The row's font and line pitch stay: what follows the row's texts (its rule or the
        // next row) stands one body line below it, and the next text is in the body font as it
        // was.
        const auto& items = canvas.Items();
        size_t last = 0;
        for (size_t i = 0; i < items.size(); ++i)
            if (items[i].kind == Kind::Text && items[i].y == row->y) last = i;
        ASSERT_LT(last + 1, items.size());
        EXPECT_FLOAT_EQ(std::max(items[last + 1].y, items[last + 1].y2) - row->y,
                        24.0f * REPORTFONTSIZEBODY);
        const auto next =
            std::find_if(items.begin() + static_cast<std::ptrdiff_t>(last) + 1, items.end(),
                         [](const RecordedItem& item) { return item.kind == Kind::Text; });
        ASSERT_NE(next, items.end());
        EXPECT_EQ(next->narrowing, 1.0f) << next->text;
        EXPECT_EQ(next->fontSize, REPORTFONTSIZEBODY) << next->text;
    };
    check(
        "instrument schedule", [](RecordingReportCanvas& c) { PrintInstSchedule(c); }, true);
    check(
        "alternate schedule", [](RecordingReportCanvas& c) { PrintAltInstSchedule(c); }, true);
    check(
        "channel schedule", [](RecordingReportCanvas& c) { PrintChannelSchedule(c, false); },
        false);
}

TEST_F(Schedules, WordsRunOnOverEmptyColumnsAndEndWithTheMarkWhereTheNextTextBegins) {
    // On a page of 14450 twips the default columns keep their widths: Type 1000, Watts 3160,
    // Weight 3860, Accy 8800, Purpose 9500, Notes 11660; the page's margin at 14150. The
    // canvas's characters are 100 twips wide; a text cut short stops 72 twips before the next.
    const std::string mark = "\xE2\x80\xA6";
    const std::string letters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    FixtureTypes(1) = Type("Generic", "Ellipsoidal", "26deg of a long name", "", 1, 1, 18, 8);
    const struct {
        const char* what;
        const char* lamp;  // the type's lamp, whose watts stand in the Watts column
        std::string accessory, purpose, note;
        int column;         // the cell looked at: 3 Type, 14 Accy, 15 Purpose
        std::string shown;  // as printed
        float narrowing;    // of the cell's characters
    } cases[] = {
        // No lamp, so no watts: the type's 32 characters run on over the Watts column up to the
        // weight, 2788 twips on, narrowed to fit there whole.
        {"type over the empty watts", "", "", "", "", 3, "Generic Ellipsoidal 26deg of a l",
         2788.0f / 3200.0f},
        // A type narrows to three quarters at most: up to the watts, 2088 twips on, 25
        // characters and the mark.
        {"type up to the watts", "HPL575", "", "", "", 3, "Generic Ellipsoidal 26deg" + mark,
         0.75f},
        {"accessories over the empty purpose up to the notes", "", letters.substr(0, 30), "",
         "Note", 14, letters.substr(0, 26) + mark, 1.0f},
        {"accessories up to the purpose", "", letters.substr(0, 30), "Spot", "", 14,
         letters.substr(0, 5) + mark, 1.0f},
        {"accessories that fit over the empty purpose", "", letters.substr(0, 20), "", "Note", 14,
         letters.substr(0, 20), 1.0f},
        {"the purpose over the empty notes to the page's margin", "", "", letters, "", 15,
         letters.substr(0, 45) + mark, 1.0f},
        {"the purpose up to the notes", "", "", letters, "Note", 15, letters.substr(0, 19) + mark,
         1.0f},
    };
    const float lefts[] = {0, 0, 0, 1000, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 8800, 9500};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        FixtureTypes(1).Lamp = c.lamp;
        Instrument& spot = Instruments(2);
        spot.Accessory = c.accessory;
        spot.Purpose(1) = c.purpose;
        spot.Note = c.note;
        // The printer and the preview of the same page lay the line out alike.
        auto printer = RecordingReportCanvas::Printer(14450, 15120);
        PrintInstSchedule(printer);
        auto preview = RecordingReportCanvas::Preview(0, 0, 10, 40);
        preview.SetPageWidth(14450.0f / 1440.0f);
        PrintInstSchedule(preview);
        for (const RecordingReportCanvas* canvas : {&printer, &preview}) {
            const float inch = canvas->IsPrinter() ? 1.0f : 1.0f / 1440.0f;
            const RecordedItem* row = Find(*canvas, "1");
            ASSERT_NE(row, nullptr);
            const RecordedItem* cell = nullptr;
            for (const RecordedItem& item : canvas->Items())
                if (item.kind == Kind::Text && item.y == row->y &&
                    std::abs(item.x - lefts[c.column] * inch) < 0.5f * inch)
                    cell = &item;
            ASSERT_NE(cell, nullptr) << (canvas->IsPrinter() ? "printer" : "preview");
            EXPECT_EQ(cell->text, c.shown) << (canvas->IsPrinter() ? "printer" : "preview");
            EXPECT_FLOAT_EQ(cell->narrowing, c.narrowing);
        }
    }
    // An Accy column narrower than the gap: its words give way at once to the purpose after it.
    for (ReportColumn& col : ReportDefinitions(1).Col)
        if (col.Index == 14) col.Width = 50;
    Instruments(2).Accessory = "ABC";
    Instruments(2).Purpose(1) = "Spot";
    Instruments(2).Note.clear();
    auto narrow = RecordingReportCanvas::Printer(14450, 15120);
    PrintInstSchedule(narrow);
    const RecordedItem* row = Find(narrow, "1");
    ASSERT_NE(row, nullptr);
    const ReportCells line = LineAt(narrow, row->y);
    ASSERT_GE(line.size(), 2u);
    EXPECT_EQ(ReportCells(line.end() - 2, line.end()), (ReportCells{{mark, 8800}, {"Spot", 8850}}));
}

TEST_F(Schedules, ColumnsNarrowToThePrintablePageAndThePreviewLaysThemOutAlike) {
    // The white captions of the first band, left to right.
    const auto captions = [](const RecordingReportCanvas& canvas) {
        std::vector<const RecordedItem*> band;
        for (const RecordedItem& item : canvas.Items()) {
            if (item.kind != Kind::Text || item.colour != 0xFFFFFF) continue;
            if (!band.empty() && item.y != band.front()->y) break;
            band.push_back(&item);
        }
        return band;
    };
    // Inst 700, Type 2160, Watts, Weight, Chan, Dim, Cir 700 each, Color 1440, Gobo, Accy 700,
    // Purpose 2160, Notes 2160: 13520 twips, which an 8-inch page less its two margins of 300
    // holds at 10920 / 13520 of their widths.
    const float widths[] = {700, 2160, 700, 700, 700, 700, 700, 1440, 700, 700, 2160, 2160};
    const float scale = 10920.0f / 13520.0f;
    auto printer = RecordingReportCanvas::Printer(11520, 15120);
    PrintInstSchedule(printer);
    const auto printed = captions(printer);
    ASSERT_EQ(printed.size(), std::size(widths));
    EXPECT_EQ(printed.front()->text, "Inst");
    EXPECT_EQ(printed.back()->text, "Notes");
    float left = 300;
    for (size_t c = 0; c < printed.size(); ++c) {
        EXPECT_NEAR(printed[c]->x, left, 0.05f) << printed[c]->text;
        left += widths[c] * scale;
    }
    EXPECT_NEAR(left, 11520.0f - 300.0f, 0.05f) << "the last column ends at the page's margin";
    // The preview of the same page puts every caption and cell where the printer does, in
    // inches; a preview that knows no page keeps the widths.
    auto preview = RecordingReportCanvas::Preview(0, 0, 6, 40);
    preview.SetPageWidth(8.0f);
    PrintInstSchedule(preview);
    const auto previewed = captions(preview);
    ASSERT_EQ(previewed.size(), printed.size());
    for (size_t c = 0; c < printed.size(); ++c)
        EXPECT_NEAR(previewed[c]->x * 1440.0f, printed[c]->x, 0.5f) << printed[c]->text;
    for (const char* value : {"2.101-116", "101-102-103"}) {
        const RecordedItem* onPaper = Find(printer, value);
        const RecordedItem* onScreen = Find(preview, value);
        ASSERT_NE(onPaper, nullptr) << value;
        ASSERT_NE(onScreen, nullptr) << value;
        EXPECT_NEAR(onScreen->x * 1440.0f, onPaper->x, 0.5f) << value;
        EXPECT_NEAR(onScreen->narrowing, onPaper->narrowing, 0.001f) << value;
    }
    auto unknown = RecordingReportCanvas::Preview(0, 0, 6, 40);
    PrintInstSchedule(unknown);
    EXPECT_FLOAT_EQ(captions(unknown).back()->x, 11660.0f / 1440.0f);
}

TEST_F(Schedules, ACutTextKeepsWholeCharacters) {
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    canvas.SetFontSize(10);  // 100 twips a character
    const struct {
        const char* text;
        float width;
        const char* fits;
    } cases[] = {
        {"Zoë Ñandú", 900, "Zoë Ñandú"},  // nine characters fit whole
        {"Zoë Ñandú", 899, "Zoë Ñan…"},   // eight with the mark
        {"Zoë Ñandú", 450, "Zoë…"},       // never half of the ë, no blank before the mark
        {"Zoë Ñandú", 350, "Zo…"},
        {"Zoë", 250, "Z…"},
        {"Zoë", 50, "…"},  // the mark alone when no character fits
        {"", 0, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(canvas.FitText(c.text, c.width), c.fits) << c.text << " in " << c.width;
}

TEST_F(Schedules, RenderingLeavesTheDesignAsItWas) {
    const auto before = Instruments;
    auto canvas = RecordingReportCanvas::Printer(11520, 15120);
    PrintInstSchedule(canvas);
    PrintAltInstSchedule(canvas);
    ASSERT_EQ(Instruments.UBound(), before.UBound());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        EXPECT_EQ(Instruments(i).Number, before(i).Number) << i;
        EXPECT_TRUE(Instruments(i) == before(i)) << "instrument " << i << " changed";
    }
}

TEST(GoboTexts, GatesAndRotatorsInOneCell) {
    const struct {
        const char* gobos[5];
        const char* column;
        const char* rotators;
    } cases[] = {
        {{"", " ", "", "", ""}, "", ""},
        {{" Dots ", "", "", "", ""}, "Dots", ""},
        {{"", "Dots", "", "", ""}, "Dots", ""},
        {{"Dots", "Leaves", "", "", ""}, "Dots/Leaves", ""},
        {{"", "", "", "Flames", ""}, "[Flames]", "Flames"},
        {{"Dots", "Leaves", "Flames", "Water", ""}, "Dots/Leaves[Flames/Water]", "Flames/Water"},
        {{"Dots\t", "", "", "", ""}, "Dots\t", ""},
        {{"", "", "", "", "Slot5"}, "", ""},
    };
    for (const auto& c : cases) {
        Instrument unit;
        for (int s = 0; s < 5; ++s) unit.Gobo(s + 1) = c.gobos[s];
        EXPECT_EQ(FormatGoboColumn(unit), c.column);
        EXPECT_EQ(FormatGoboRotators(unit), c.rotators);
    }
}

}  // namespace
