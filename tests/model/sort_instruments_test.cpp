// The orders of the instrument table: standard, schedule, dimmer, scroller,
// DMX accessory, moving light and along-position orders, the unit number
// alignment key and the failure message.
#include "model/sort_instruments.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/expect_vberror.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_shell.h"
#include "platform/ui/messagetext.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Checks the order in which each sort leaves the global Instruments table, and what happens when a
// sort fails. Tests fill LightingPositions and Instruments, call a sort and read the table back by
// unit number. A unit's HolderNumber is a subscript into LightingPositions, which is why a bad one
// makes a sort fail during a comparison. Most sorts report a failure themselves in a message box,
// answered here by ScriptedUi, while the along-position sort passes the error to its caller.
class SortInstrumentsTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }

    // Positions 1..n with the given names and numbers.
    static void Positions(const std::vector<std::pair<std::string, int32_t>>& rows) {
        // Records count from 1, so slot 0 stays blank. A unit with holder 0 looks up that blank
        // slot and gets an empty position name.
        LightingPositions.ReDim(0, static_cast<int32_t>(rows.size()));
        for (size_t i = 0; i < rows.size(); ++i) {
            LightingPositions(static_cast<int32_t>(i + 1)).Name = rows[i].first;
            LightingPositions(static_cast<int32_t>(i + 1)).Number = rows[i].second;
        }
    }
    struct Unit {
        int16_t holder;
        std::string position;
        std::string number;
    };
    // Replaces the whole table, with the first unit at record 1. A holder beyond the positions is
    // accepted here and fails only when a sort looks it up.
    static void Units(const std::vector<Unit>& units) {
        Instruments.ReDim(0, static_cast<int32_t>(units.size()));
        for (size_t i = 0; i < units.size(); ++i) {
            Instrument& u = Instruments(static_cast<int32_t>(i + 1));
            u.HolderNumber = units[i].holder;
            u.Position = units[i].position;
            u.Number = units[i].number;
        }
    }
    // "unit number" or "holder:unit number" of each record in table order.
    static std::vector<std::string> Order(bool withHolder = false) {
        std::vector<std::string> out;
        // Starts at 1 because slot 0 holds no unit.
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& u = Instruments(i);
            out.push_back(withHolder ? std::to_string(u.HolderNumber) + ":" + u.Number : u.Number);
        }
        return out;
    }
};

TEST_F(SortInstrumentsTest, UnitNumberAlignmentKey) {
    // Blanks in front bring short numbers to four characters, so comparing text gives numeric
    // order: "  12" comes before " 105". An empty number becomes three blanks, which still sorts
    // ahead of "   7". Padding counts characters and not bytes, as the last case shows.
    const std::pair<const char*, const char*> cases[] = {
        {"", "   "},
        {"7", "   7"},
        {"12", "  12"},
        {"105", " 105"},
        {"9999", "9999"},
        {"10000", "10000"},
        {"\xC3\xA9", "   \xC3\xA9"},  // one character, two bytes
    };
    for (const auto& [in, out] : cases) EXPECT_EQ(AlignedUnitNumber(in), out) << in;
}

TEST_F(SortInstrumentsTest, ScheduleOrderIsNumericStandardOrderIsTextual) {
    Positions({{"1st Electric", 1}});
    // In the schedule order these compare as "   1", "   2", "  10", "  9A" and " 100", so 9A
    // falls between 10 and 100. The standard order compares the bare text, which puts 100 ahead of
    // 2.
    Units({{1, "", "100"}, {1, "", "9A"}, {1, "", "2"}, {1, "", "10"}, {1, "", "1"}});
    InstrumentNumberSort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"1", "2", "10", "9A", "100"}));

    InstrumentSort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"1", "10", "100", "2", "9A"}));
}

TEST_F(SortInstrumentsTest, ScheduleOrderKeepsTheRecordsUnitNumbers) {
    Positions({{"Pipe", 1}});
    Units({{1, "", "12"},
           {1, "", ""},
           {1, "", "1"},
           {1, "", "10000"},
           {1, "", "9999"},
           {1, "", "999"}});
    // The padded form serves only as a key. The records must keep their bare numbers, or the
    // blanks would appear in the expected list.
    InstrumentNumberSort();
    // An empty number first; four characters and more unchanged: 10000 after
    // 999 but before 9999.
    EXPECT_EQ(Order(), (std::vector<std::string>{"", "1", "12", "999", "10000", "9999"}));
    InstrumentNumberSort();  // a second call changes nothing
    EXPECT_EQ(Order(), (std::vector<std::string>{"", "1", "12", "999", "10000", "9999"}));
}

TEST_F(SortInstrumentsTest, PositionKeysOfEachOrder) {
    // Two positions with the same name, a third named A, and units on none.
    Positions({{"Pipe", 30}, {"Pipe", 10}, {"A", 20}});
    // Units 1 and 6 hang on the first "Pipe" and units 2 and 7 on the second. Units 3 and 5 have
    // no position, only a location text, and those texts run against their unit numbers.
    Units({{1, "", "1"},
           {2, "", "2"},
           {0, "SL", "3"},
           {3, "", "4"},
           {0, "DS", "5"},
           {1, "", "6"},
           {2, "", "7"}});

    // The keys are position name, location text and then unit number. DS sorts before SL, so unit
    // 5 precedes unit 3.
    InstrumentSort();
    // No position first (empty name) by location text; the two "Pipe"s
    // interleave by unit number.
    EXPECT_EQ(Order(true),
              (std::vector<std::string>{"0:5", "0:3", "3:4", "1:1", "2:2", "1:6", "2:7"}));

    // Units 3 and 5 change places compared with the standard order, because without the location
    // text only their numbers are left to decide.
    DMXAccessorySort();  // name then unit number; the location text is no key
    EXPECT_EQ(Order(true),
              (std::vector<std::string>{"0:3", "0:5", "3:4", "1:1", "2:2", "1:6", "2:7"}));

    // Position numbers decide here: the second "Pipe" has 10, A has 20 and the first "Pipe" has
    // 30, so units 2 and 7 now come before unit 4. Units without a position stay first and are
    // again ordered by location text.
    InstrumentNumberSort();  // position number keeps same-named positions apart
    EXPECT_EQ(Order(true),
              (std::vector<std::string>{"0:5", "0:3", "2:2", "2:7", "3:4", "1:1", "1:6"}));
}

TEST_F(SortInstrumentsTest, PatchOrders) {
    Instruments.ReDim(0, 3);
    const int16_t dimmers[] = {12, 3, 3};
    const char* circuits[] = {"B2", "A7", "A7"};
    const char* numbers[] = {"2", "10", "9"};
    for (int i = 0; i < 3; ++i) {
        Instrument& u = Instruments(i + 1);
        u.DimmerNumber(1) = dimmers[i];
        u.CircuitNumber(1) = circuits[i];
        u.Number = numbers[i];
    }
    // Dimmer 3 comes before 12. The two units on dimmer 3 also share circuit A7 and come out as
    // 10, then 9, which is text order; a numeric comparison would put 9 first.
    DimmerSort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"10", "9", "2"}));

    const int16_t unitAssign[] = {2, 1, 2};
    const int16_t dmxAssign[] = {5, 9, 1};
    const int16_t holders[] = {0, 0, 0};
    // The dimmer sort has moved the records, so they are renumbered 1 to 3 by their present places
    // before the next sort.
    for (int i = 0; i < 3; ++i) {
        Instrument& u = Instruments(i + 1);
        u.Number = std::to_string(i + 1);
        u.UnitAssign = unitAssign[i];
        u.DMXAssign = dmxAssign[i];
        u.HolderNumber = holders[i];
    }
    // UnitAssign is compared first and DMXAssign breaks ties. Unit 2 leads with 1; units 3 and 1
    // both have 2, and their DMXAssign values 1 and 5 put unit 3 ahead.
    ColourScrollerSort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"2", "3", "1"}));

    // Two positions are needed so that the holders 1 and 2 set below are valid subscripts.
    LightingPositions.ReDim(0, 2);
    Instruments(1).HolderNumber = 2;  // unit 2
    Instruments(2).HolderNumber = 1;  // unit 3
    Instruments(3).HolderNumber = 1;  // unit 1
    // The holder outranks UnitAssign here: unit 2 has the lowest UnitAssign but goes last because
    // it is on holder 2. On holder 1, units 3 and 1 keep the order given by DMXAssign.
    MovingLightSort();
    EXPECT_EQ(Order(), (std::vector<std::string>{"3", "1", "2"}));
}

TEST_F(SortInstrumentsTest, AlongPositionDirections) {
    struct Case {
        int16_t mode;
        int16_t renumberRL;
        int16_t renumberBT;
        std::vector<std::string> expected;
    };
    // RENUMBERRL reverses the order along X and RENUMBERBT the order along Y. The two axes also
    // start out in opposite directions, so a switch of 0 means larger first for X but smaller
    // first for Y.
    const Case cases[] = {
        {1, 0, 0, {"30", "20", "10"}},  // along X: larger X first
        {1, -1, 0, {"10", "20", "30"}},
        {2, 0, 0, {"10", "20", "30"}},  // along Y: smaller Y first
        {2, 0, -1, {"30", "20", "10"}},
        {3, 0, 0, {"10", "20", "30"}},  // every mode but 1 is along Y
    };
    for (const Case& c : cases) {
        Positions({{"Pipe", 1}});
        // The table is rebuilt for each case, because the sort before it left the records in order
        // and the next one might then have nothing to move.
        Instruments.ReDim(0, 3);
        const float at[] = {10, 30, 20};
        for (int i = 0; i < 3; ++i) {
            Instrument& u = Instruments(i + 1);
            u.HolderNumber = 1;
            // X and Y are equal, so the same units serve both axes. The unit number spells out the
            // coordinate, which lets the expected lists be read as positions along the pipe.
            u.X = u.Y = at[i];
            u.Number = std::to_string(static_cast<int>(at[i]));
        }
        RENUMBERRL = c.renumberRL;
        RENUMBERBT = c.renumberBT;
        AlongPositionSort(c.mode);
        EXPECT_EQ(Order(), c.expected) << "mode " << c.mode;
    }
}

TEST_F(SortInstrumentsTest, AlongPositionSwitchReversesTheNames) {
    Positions({{"A", 1}, {"B", 2}});
    Units({{2, "", "b"}, {1, "", "a"}});
    AlongPositionSort(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"a", "b"}));
    // The switch turns round the order of the position names as well as that of the units on one
    // position, so B now comes before A.
    RENUMBERRL = -1;
    AlongPositionSort(1);
    EXPECT_EQ(Order(), (std::vector<std::string>{"b", "a"}));
}

TEST_F(SortInstrumentsTest, HolderBeyondThePositionsStopsTheSortWithItsMessage) {
    ScriptedUi ui;
    // The answer has to be queued before the sort runs, since the message box opens inside the
    // call.
    ui.AnswerMessageBox(vbOK);
    Positions({{"Pipe", 1}});
    // Holder 7 lies beyond the only position. With four records the first gap is 4 / 2 = 2, so
    // records 1 and 3 form the first pair and the message names the lower of them.
    Units({{1, "", "3"}, {1, "", "2"}, {7, "", "1"}, {1, "", "0"}});
    InstrumentSort();
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
    // Gap 2 compares records 1 and 3 first: record 3 hangs on position 7.
    EXPECT_EQ(ui.Prompts()[0].text,
              RuntimeErrorSentence("Subscript out of range") +
                  "\n\r"
                  "An error was encountered in the Instrument Sort Function.\n\r"
                  "The attributes of either an instrument or pipe are no longer valid.\n\r"
                  "Try checking instrument # 1 as it may be either the\n\r"
                  "source of the problem, or lead to the problem pipe.\n\r"
                  "You should also try viewing the Instrument Schedule and proceeding\n\r"
                  "past the first few errors looking for instruments without either\n\r"
                  "an instrument type description or a location as this will point\n\r"
                  "more directly to the problem instrument or pipe.");

    // The failure of the along-position order goes to its caller.
    EXPECT_VB_ERROR(AlongPositionSort(1), 9);
}

// The standard order compares keys fetched once per unit: it must make the very comparisons,
// exchanges and failure of the Shell sort over the records themselves, ties included (the sort
// is not stable, so equal keys show any difference in the exchanges).
TEST_F(SortInstrumentsTest, StandardOrderMatchesTheSortOverTheRecords) {
    // This comparison looks up the position names every time it is called, so a bad holder raises
    // its error at the very pair that reaches it. Each later key counts only when the ones before
    // it are equal.
    const auto byRecords = [](const Instrument& a, const Instrument& b) {
        return SortKeys()
            .Text(LightingPositions(a.HolderNumber).Name, LightingPositions(b.HolderNumber).Name)
            .Text(a.Position, b.Position)
            .Text(a.Number, b.Number)
            .After();
    };
    // The units' places in table order; Note keeps where each unit began.
    const auto places = [] {
        std::vector<std::string> out;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) out.push_back(Instruments(i).Note);
        return out;
    };
    // A value of 0 stands for a pass without a bad holder. The 9 lies beyond the three positions
    // set up below.
    for (const int16_t badHolder : {int16_t{0}, int16_t{9}}) {
        SCOPED_TRACE("bad holder " + std::to_string(badHolder));
        ScriptedUi ui;
        if (badHolder != 0) ui.AnswerMessageBox(vbOK);
        Positions({{"Pipe B", 1}, {"Pipe A", 2}, {"pipe a", 3}});
        std::vector<Unit> units;
        // The pattern yields full ties: i = 1 and i = 34 both give holder 2, no location text and
        // number 5 (5 % 11 and 170 % 11). Such pairs are what make a difference in the exchanges
        // visible.
        for (int i = 0; i < 37; ++i)
            units.push_back({static_cast<int16_t>(1 + (i * 7) % 3), i % 4 ? "" : "SL",
                             std::to_string((i * 5) % 11)});
        // Index 23 becomes record 24, because Units stores from 1.
        if (badHolder != 0) units[23].holder = badHolder;  // beyond the positions
        Units(units);
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) Instruments(i).Note = std::to_string(i);
        // Both sorts must start from the same table, so it is kept here and put back before the
        // second one.
        const VbArray<Instrument> before = Instruments;

        int32_t pair = 1;
        std::string failure;
        try {
            // The sort stores the pair it is comparing in the last argument, which after a failure
            // still names the record that the message has to mention.
            ShellSortRecords(Instruments, Instruments.UBound(), byRecords, &pair);
        } catch (const VbError& e) {
            failure = e.Description();
        }
        // The places are taken after a failure too, so the exchanges made before the error must
        // also be the same.
        const std::vector<std::string> want = places();

        Instruments = before;
        InstrumentSort();
        EXPECT_EQ(places(), want);
        if (badHolder == 0) {
            EXPECT_TRUE(failure.empty());
            EXPECT_TRUE(ui.Prompts().empty());
        } else {
            EXPECT_EQ(failure, "Subscript out of range");
            ASSERT_EQ(ui.Prompts().size(), 1u);
            EXPECT_NE(ui.Prompts()[0].text.find("Try checking instrument # " +
                                                std::to_string(pair) + " as"),
                      std::string::npos)
                << ui.Prompts()[0].text;
        }
    }
}

TEST_F(SortInstrumentsTest, EachSortNamesItselfInItsMessage) {
    // The fields are named after the message lines, counted after the run-time error sentence,
    // that differ between the sorts. The remaining lines are the same for all of them.
    struct Case {
        void (*sort)();
        const char* line1;
        const char* line2;
        const char* line5;
        const char* line7;
    };
    const Case cases[] = {
        {InstrumentNumberSort, "An error was encountered in the Instrument Number Sort Function.",
         "The attributes of either an instrument or pipe are no longer valid.",
         "You should also try viewing the Instrument Schedule and proceeding",
         "an instrument type description or a location as this will point"},
        {DimmerSort, "An error was encountered in the Dimmer Sort Function.",
         "The attributes of either an instrument or dimmer are no longer valid.",
         "You should also try viewing the Instrument Schedule and proceeding",
         "an instrument type description or a dimmer # as this will point"},
        {ColourScrollerSort, "An error was encountered in the Colour Scroller Sort Function.",
         "The attributes of either an instrument or channel are no longer valid.",
         "You should also try viewing the Instrument Schedule and proceeding",
         "an instrument type description or a Unit # as this will point"},
        {DMXAccessorySort, "An error was encountered in the DMX Accessory Sort Function.",
         "The attributes of either an instrument or the accessory channel are no longer valid.",
         "You should also try viewing the Channel Schedule and proceeding",
         "an instrument type description or a Unit # as this will point"},
        {MovingLightSort, "An error was encountered in the Moving Light Sort Function.",
         "The attributes of either an instrument or channel are no longer valid.",
         "You should also try viewing the Instrument Schedule and proceeding",
         "an instrument type description or a Unit # as this will point"},
    };
    for (const Case& c : cases) {
        // A new ScriptedUi for each case keeps the count of prompts at one.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        // With the table erased no pair is ever compared, so the message falls back to instrument
        // # 1. The call must return normally, because these sorts handle the error themselves.
        Instruments.Erase();  // fails before the first comparison
        c.sort();
        ASSERT_EQ(ui.Prompts().size(), 1u) << c.line1;
        EXPECT_EQ(ui.Prompts()[0].text,
                  RuntimeErrorSentence("Subscript out of range") + "\n\r" + c.line1 + "\n\r" +
                      c.line2 +
                      "\n\rTry checking instrument # 1 as it may be either the\n\r"
                      "source of the problem, or lead to the problem pipe.\n\r" +
                      c.line5 +
                      "\n\rpast the first few errors looking for instruments without either\n\r" +
                      c.line7 + "\n\rmore directly to the problem instrument or pipe.");
    }
}

}  // namespace
