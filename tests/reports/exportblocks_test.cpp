// The blocks of the report text export on a small design of a few units: the whole file against
// a golden file written by hand, read back by Python's csv module; and the cases of each block
// that would show a fault: totals and overloads, patch lists, GEL layouts, grouping by position,
// the cells of the instrument and focus schedules, the control system summary.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <string>
#include <vector>

#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "reports/exportreports.h"
#include "reports/reports_testing.h"
#include "testing/file_bytes.h"

namespace {

// The records of an export text: fields split at commas outside quotes, quotes undone. Only
// for finding blocks in the tests' own output; the file itself is read back by Python.
using Record = std::vector<std::string>;
// Walks the text once with one quote flag. Only a CRLF outside quotes ends a record, so unit 1's
// two-line note stays one field. Text after the last CRLF is dropped, since a record is stored
// when its line end is met.
std::vector<Record> Records(const std::string& text) {
    std::vector<Record> records;
    Record record;
    std::string field;
    // `any` tells an empty line from a line holding an empty quoted field: a bare CRLF gives a
    // record of no fields, while "" followed by CRLF gives a record of one empty field. Block and
    // the schedule tests rely on that difference.
    bool quoted = false, any = false;
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (quoted) {
            // A doubled quote inside a quoted field stands for one quote. The second one is
            // skipped here, otherwise it would be taken for the closing quote. For example "6"" x
            // 9""" is read as 6" x 9".
            if (c == '"' && i + 1 < text.size() && text[i + 1] == '"') {
                field += '"';
                ++i;
            } else if (c == '"') {
                quoted = false;
            } else {
                field += c;
            }
        } else if (c == '"') {
            quoted = any = true;
        } else if (c == ',') {
            record.push_back(field);
            field.clear();
        } else if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') {
            // The last field has no comma after it, so it is stored here. A line ending in a comma
            // still gets its empty last field, because the record already holds the ones before
            // it: a, gives two fields.
            if (any || !record.empty() || !field.empty()) record.push_back(field);
            records.push_back(record);
            record.clear();
            field.clear();
            any = false;
            ++i;
        } else {
            field += c;
            any = true;
        }
    }
    return records;
}

// The records of the block with the given title, up to the empty record that opens the next
// block or the file's closing record.
std::vector<Record> Block(const std::string& text, const std::string& title) {
    // The list is used to find where a block stops, not where it starts. A block whose title is
    // missing here would be run together with the block before it, so a new report title has to be
    // added. The last entry is the file's closing record.
    static const char* const kTitles[] = {"Instrument Schedule",
                                          "Channel Schedule",
                                          "Group Schedule",
                                          "Dimmer Loading Report",
                                          "GEL Cut List",
                                          "Gobo List",
                                          "Lamp Usage Listing",
                                          "Instrument Inventory Listing",
                                          "Component Inventory Listing",
                                          "Group Summary Report",
                                          "Channel -> Dimmer Patch",
                                          "Dimmer -> Circuit Patch",
                                          "Dimmer -> Channel Patch",
                                          "DMX Accessory Schedule",
                                          "Moving Fixture Schedule",
                                          "Control System Summary",
                                          "Focus Schedule",
                                          "Accessory Schedule",
                                          "Graphic Symbol Listing",
                                          "Report for file:"};
    // Titles are matched as prefixes, because some go on after the listed words: "GEL Cut List"
    // covers its Summary, by Instrument Type and by Lighting Position forms.
    auto opens = [&](const Record& record) {
        if (record.empty()) return false;
        for (const char* t : kTitles)
            if (record[0].rfind(t, 0) == 0) return true;
        return false;
    };
    // The start is the first record whose first field equals the title exactly. If there is none,
    // `at` ends at the record count and the result is an empty block, which fails a comparison
    // with expected rows.
    const std::vector<Record> all = Records(text);
    std::vector<Record> block;
    size_t at = 0;
    while (at < all.size() && !(all[at].size() >= 1 && all[at][0] == title)) ++at;
    for (size_t i = at; i < all.size(); ++i) {
        // An empty record alone does not end the block, as blocks have empty records of their own,
        // after the title or between dimmers. It ends the block only when a known title follows,
        // and it is then left out of the result. `i > at` keeps the title record itself from being
        // tested.
        if (i > at && all[i].empty() && i + 1 < all.size() && opens(all[i + 1])) break;
        block.push_back(all[i]);
    }
    return block;
}

// Builds one small design in the program's global tables. The tests change single values of it
// before they build an export, so expected rows across the whole file depend on the numbers set
// here, as does the golden file.
class ExportBlocks : public ReportsTest {
  protected:
    void SetUp() override {
        // The base set-up runs first so that the values below are laid over it and are not
        // overwritten by it.
        ReportsTest::SetUp();
        CurrentFileName = "/shows/globe.ovd";
        VENUE = "The Globe, London";
        // One bus is the starting case. Tests that need bus prefixes in the patch lists or
        // schedules raise this themselves.
        NumDMXBus = 1;
        MeasureSystem = 1;
        // X and focus values are in inches with 12 to the foot, so X = -30 is written as "2.5 ft".
        UnitsPerFoot = 12;
        SHOWCOLORALIAS = 0;
        SHOWNOCOLOR = 1;
        NOCOLOR = "N/C";
        DisplayPreferences(1).ShowDMXEndAddrRpt = 0;
        MAXPACKS = 1;
        CIRCUITMAXLOAD = 2000;
        Channels.ReDim(48);
        Circuits.ReDim(0);
        Dimmers.ReDim(6);
        // Dimmer 5 gets the small capacity because units 1 and 2 both hang on it: 575 + 575 = 1150
        // watts against 1000. The other dimmers have 2400.
        for (int32_t d = 1; d <= 6; ++d) {
            Dimmers(d).Rack = "1";
            Dimmers(d).Number = static_cast<int16_t>(d);
            Dimmers(d).Load = d == 5 ? 1000 : 2400;
        }
        if (DrawingSheets.UBound() < 1) DrawingSheets.ReDim(1);
        DrawingSheets(1).MeasX = 0;
        DrawingSheets(1).MeasY = 0;

        FixtureTypes.ReDim(3);
        FixtureType& s4 = FixtureTypes(1);
        s4.Manuf = "ETC";
        // The inch mark is there to put a quote character into the type's name, so the export has
        // to double it.
        s4.TypeMod = "6\"";
        s4.Model = "S4 26deg";
        s4.Lamp = "HPL575";
        s4.NumLamps = 1;
        s4.NumCircuits = 1;
        s4.WtI = 14.5f;
        // Only the inch sizes are set here. The gel test adds the millimetre sizes before it
        // switches the measuring system.
        s4.GelWidI = 6.25f;
        s4.GelHgtI = 6.25f;
        s4.Qty = 3;
        s4.Notes = "front light";
        FixtureType& cyc = FixtureTypes(2);
        cyc.Manuf = "Altman";
        cyc.Model = "Cyc";
        cyc.Lamp = "FFT";
        cyc.NumLamps = 2;
        // Two lamps on two circuits: the loading report gives each of the two circuits 1000 watts,
        // and their dimmer 2000.
        cyc.NumCircuits = 2;
        cyc.WtI = 30;
        FixtureType& spot = FixtureTypes(3);
        spot.Manuf = "Vari";
        spot.Model = "Spot 700";
        // This type has no lamp code. Its 16 DMX channels set the mover's address range, and its
        // wattage stands in `FxWattage`.
        spot.Moveable = 2;
        spot.NumDMXCh = 16;
        spot.FxWattage = 700;
        spot.NumCircuits = 1;
        spot.WtI = 80.5f;
        // The gobo list takes its size from the fixture type that holds the gobo, not from the
        // gobo inventory. Two different sizes make Leaves appear as two rows, A and B.
        s4.GoboSize = "B";
        cyc.GoboSize = "A";

        Lamps.ReDim(2);
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        Lamps(1).Voltage = 115;
        Lamps(1).Hours = 1500;
        Lamps(1).Manuf = "Ushio";
        Lamps(2).Code = "FFT";
        Lamps(2).Wattage = 1000;
        Lamps(2).Voltage = 120;
        Lamps(2).Manuf = "GE";
        Gels.ReDim(2);
        Gels(1).Alias = "R02";
        Gels(1).Manuf = "Rosco";
        Gels(1).ColorNumber = 2;
        Gels(1).ColorName = "Bastard Amber";
        Gels(2).Alias = "L201";
        Gels(2).Manuf = "Lee";
        Gels(2).ColorNumber = 201;
        Gels(2).ColorName = "Full CT Blue";
        Gobos.ReDim(1);
        Gobos(1).Alias = "R77733";
        Gobos(1).Name = "Leaves";
        // The blanks around the name are deliberate: the gobo list is expected to give "Rosco"
        // without them.
        Gobos(1).Manuf = " Rosco ";
        Gobos(1).Number = "77733";
        SymbolLibrary.ReDim(3);
        SymbolLibrary(1).Manuf = "Ellipsoidal";
        SymbolLibrary(1).Lib = "Conventional";
        // Holds both a comma and a quote, so a field that is not quoted, or whose quote is not
        // doubled, splits or ends in the wrong place.
        SymbolLibrary(1).Name = "Source Four, 26\"";
        // A flag of -1 marks a deleted entry, and the symbol listing leaves this one out. Symbol 3
        // has -1 in `Class` instead and is still listed.
        SymbolLibrary(2).Flag = -1;
        SymbolLibrary(2).Name = "Old";
        SymbolLibrary(3).Manuf = "Set";
        SymbolLibrary(3).Lib = "Furniture";
        SymbolLibrary(3).Name = "Chair";
        SymbolLibrary(3).Class = -1;
        // Entry 0 also exists and stands for instruments on no position. The grouping test sets
        // its number to place them in the order.
        LightingPositions.ReDim(2);
        LightingPositions(1).Name = "1st Electric";
        LightingPositions(1).Number = 1;
        LightingPositions(2).Name = "Box Boom";
        LightingPositions(2).Number = 2;
        GroupNames.ReDim(2);
        GroupNames(1) = "Warm";
        GroupNames(2) = "Cyc";
        Components.ReDim(1);
        Components(1).ID = 1;
        Components(1).Manuf = "ETC";
        Components(1).Name = "Body";
        Components(1).Qty = 3;
        ComponentReferences.ReDim(1);
        ComponentReferences(1).ItemID = 1;
        ComponentReferences(1).ComponentID = 1;

        Instruments.ReDim(5);
        Instrument& one = Instruments(1);
        one.Number = "1";
        one.Type = 1;
        one.HolderNumber = 1;
        one.Page = 1;
        // A negative X lies on the right side in the focus schedule ("R") and a positive one, such
        // as unit 2's 42, on the left ("L").
        one.X = -30;
        one.ChannelNumber(1) = "12";
        one.DimmerNumber(1) = 5;
        one.CircuitNumber(1) = "A7";
        one.GroupNumber(1) = 1;
        one.GelNumber(1) = "R02";
        // A gel in a high slot counts in the cut list like one in slot 1: it gives the L201 row.
        one.GelNumber(13) = "L201";
        one.Purpose(1) = "Wash, \"warm\"";
        one.Gobo(1) = "Leaves";
        // The blanks must not make this another gobo. Together with slot 1 it gives the count of 2
        // for Leaves in size B.
        one.Gobo(2) = " Leaves ";
        // A line break inside a field. A reader that ends records at every CRLF would cut this
        // unit's record in two.
        one.Note = "line one\r\nline two";
        one.FocusStatus = "Focused";
        one.FocusY = -36;
        one.FocusEdge = 3;
        one.FocusBeam = 1;
        one.FocusNote = "tight";
        Instrument& two = Instruments(2);
        two.Number = "2";
        two.Type = 1;
        two.HolderNumber = 1;
        two.Page = 1;
        two.X = 42;
        two.FocusX = -30;
        two.FocusY = 36;
        two.ChannelNumber(1) = "5";
        two.DimmerNumber(1) = 5;
        two.CircuitNumber(1) = "A8";
        two.GroupNumber(1) = 1;
        two.Accessory = "N";
        // This name is not in the gobo table, so its row keeps the alias and the size and leaves
        // manufacturer, name and number blank.
        two.Gobo(4) = "Stars, \"big\"";
        // Accessory code N goes with patch slot 1, and code 2 with slot 3, which unit 7 uses
        // below. The code in `Accessory` and the slot filled here have to agree.
        two.AccessoryPatches(1).StartChan = "40";
        two.AccessoryPatches(1).DMXAddr = "301";
        Instrument& seven = Instruments(3);
        seven.Number = "7";
        seven.Type = 2;
        seven.HolderNumber = 2;
        seven.Page = 1;
        seven.X = -12;
        seven.ChannelNumber(1) = "20";
        seven.ChannelNumber(2) = "21";
        seven.DimmerNumber(1) = 3;
        seven.DimmerNumber(2) = 3;
        // The circuits are given as 10 and then 9. The loading report lists 9 first, which shows
        // that circuits are ordered as numbers: as text, "10" would come before "9".
        seven.CircuitNumber(1) = "10";
        seven.CircuitNumber(2) = "9";
        seven.GroupNumber(1) = 2;
        seven.GroupNumber(2) = 2;
        seven.Purpose(1) = "cyc top";
        seven.Purpose(2) = "cyc bottom";
        seven.FocusStatus = "Partly Focused";
        seven.Accessory = "2";
        seven.Gobo(3) = "Leaves";
        DmxAccessoryPatch& rotator = seven.AccessoryPatches(3);
        rotator.Unit = "7a";
        rotator.Name = "Dual Gobo Rotator";
        rotator.StartChan = "22";
        rotator.DMXAddr = "310";
        rotator.Bus = "2";
        rotator.Circuit = "11";
        rotator.Purpose = "spin";
        Instrument& mover = Instruments(4);
        mover.Number = "9";
        mover.Type = 3;
        mover.Automated = 2;
        // The mover is given no holder number, so its location comes from this text and the
        // instrument schedule shows "Location: Deck".
        mover.Position = "Deck";
        mover.Page = 1;
        // With the type's 16 channels the range runs from 101 to 101 + 16 - 1 = 116.
        mover.DMXAssign = 101;
        mover.ChannelNumber(1) = "50";
        mover.CircuitNumber(1) = "B1";
        mover.Gobo(1) = "G1";
        mover.Purpose(1) = "special";
        mover.Note = "say \"hi\"";
        Instrument& gone = Instruments(5);
        // A deleted unit that is otherwise filled in: it has a type, a position, channel 1, dimmer
        // 1 and a gobo. If a report counted it, an extra row or a higher count would show at once,
        // such as 3 instead of 2 for Leaves in size B.
        gone.Flag = -1;
        gone.Number = "99";
        gone.Type = 1;
        gone.HolderNumber = 1;
        gone.ChannelNumber(1) = "1";
        gone.DimmerNumber(1) = 1;
        gone.Gobo(1) = "Leaves";
    }

    // Reports are numbered from 1 and the number is used directly as the index. The symbol listing
    // is not among them and has its own switch.
    static ReportChoices Only(int report) {
        ReportChoices choices;
        choices.ticked[static_cast<size_t>(report)] = true;
        return choices;
    }
    // Lets an expected block be written as nested braces inside EXPECT_EQ: the macro would split a
    // bare brace list at its commas, and its template could not deduce a type from it. An inner {}
    // is a record of no fields, that is an empty line.
    static std::vector<Record> Rows(std::initializer_list<Record> rows) { return rows; }
    std::filesystem::path Golden(const char* name) const {
        return std::filesystem::path(DARVELLO_TEST_DATA_DIR) / "reports" / name;
    }
};

TEST_F(ExportBlocks, EveryBlockMatchesGoldenFileParsesBackAndChangesNothing) {
    // The symbol listing needs the developer setting as well as its own choice. Without this line
    // the export would lack that block and differ from the golden file.
    DevMode = -1;
    ReportChoices choices;
    for (int report = 1; report <= 20; ++report) choices.ticked[static_cast<size_t>(report)] = true;
    choices.symbolListing = true;
    // Copies taken before the export, to be compared element by element afterwards: building a
    // report must leave the design as it was.
    const auto symbols = SymbolLibrary;
    const auto gobos = Gobos;
    const auto instruments = Instruments;
    const auto dimmers = Dimmers;
    const auto groups = GroupNames;
    const std::filesystem::path file = folder_ / "all.txt";
    // Goes through the file-writing entry point, where most other tests use the text that
    // BuildReportExport returns. The assertion stops the test if no file was written, as the
    // checks below read it.
    ASSERT_TRUE(ExportReports(file.string(), choices));
    const std::string text = ReadBytes(file);
    // Compares bytes, so line ends, trailing blanks and quoting all count. A deliberate change of
    // the format needs the golden file changed with it.
    EXPECT_EQ(text, ReadBytes(Golden("export_all.txt")));
    // Starts at 0 because the tables have an element 0, which a report could also change by
    // accident.
    for (int32_t i = 0; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == instruments(i)) << i;
    for (int32_t d = 0; d <= Dimmers.UBound(); ++d) EXPECT_TRUE(Dimmers(d) == dimmers(d)) << d;
    for (int32_t g = 0; g <= GroupNames.UBound(); ++g) EXPECT_EQ(GroupNames(g), groups(g));
    for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
        EXPECT_TRUE(SymbolLibrary(s) == symbols(s)) << s;
    for (int32_t g = 0; g <= Gobos.UBound(); ++g) EXPECT_TRUE(Gobos(g) == gobos(g)) << g;
    const std::string command = "python3 " + std::string(DARVELLO_SOURCE_DIR) +
                                "/tests/reports/export_parse_all.py " + file.string();
    // The command's exit status is the whole result: anything but 0 fails the test.
    EXPECT_EQ(std::system(command.c_str()), 0);
}

}  // namespace

namespace {

// The data records of a block: after its header record, up to its first record of one field.
std::vector<Record> DataOf(const std::vector<Record>& block, size_t headerFields) {
    // The header is recognised by its number of fields alone, so the count passed in must differ
    // from that of every record before it. Reading stops at the first record of another size,
    // whether empty, a total or a closing line. If no header is met, the result is empty.
    std::vector<Record> data;
    bool inRows = false;
    for (const Record& record : block) {
        if (!inRows) {
            inRows = record.size() == headerFields;
            continue;
        }
        if (record.size() != headerFields) break;
        data.push_back(record);
    }
    return data;
}

TEST_F(ExportBlocks, DimmerLoadTotalsEachDimmerAndTestsItsCapacity) {
    // Dimmer 5 of bus 2 meets dimmer 5 of bus 1 in the sorted rows: each has its own total,
    // tested against a table that ends at dimmer 4; dimmer 3 has no capacity.
    Instruments(2).DMXUniverse(1) = "2";
    // Gives the mover a loading row, with 0 watts and an empty location.
    Instruments(4).DimmerNumber(1) = 4;  // on no lighting position: no location
    // The table now ends below dimmer 5, so that dimmer has no capacity to be tested against,
    // unlike dimmer 3, which is in the table with a capacity of 0.
    Dimmers.ReDim(4);
    for (int32_t d = 1; d <= 4; ++d) Dimmers(d).Load = d == 3 ? 0 : 2400;
    // Longer than the report's location column: twelve characters remain, "Box Boom Hou". "1st
    // Electric" is exactly twelve and stays whole.
    LightingPositions(2).Name = "Box Boom House Left";
    const std::vector<Record> block =
        Block(BuildReportExport(Only(4), "d"), "Dimmer Loading Report");
    // Dimmer 3 carries 1000 + 1000 = 2000 watts against 0, so it is overloaded by 2000. Dimmer 4
    // carries 0 against 2400 and gets no note. The trailing blanks are part of the text: the last
    // total ends in one blank, the others in three.
    EXPECT_EQ(block, Rows({{"Dimmer Loading Report"},
                           {},
                           {"Dimmer", "Circuit", "Watts", "Unit", "Location", "Purpose"},
                           {"3", "9", "1000", "7", "Box Boom Hou", "cyc bottom"},
                           {"3", "10", "1000", "7", "Box Boom Hou", "cyc top"},
                           {" 2000  Watts   Total Load   "},
                           {"OVERLOADED BY  2000  Watts"},
                           {},
                           {"4", "B1", "0", "9", "", "special"},
                           {" 0  Watts   Total Load   "},
                           {},
                           {"5", "A7", "575", "1", "1st Electric", "Wash, \"warm\""},
                           {" 575  Watts   Total Load   "},
                           {"Dimmer Load Capabilities not defined"},
                           {},
                           {"2.5", "A8", "575", "2", "1st Electric", ""},
                           {" 575  Watts   Total Load "},
                           {"Dimmer Load Capabilities not defined"},
                           {},
                           {"Note: Dimmer column format is  (DMXBUS).(Dimmer)"}}));
    struct Case {
        const char* circuit;
        const char* written;
    } cases[] = {{"5", "5"}, {"A", ""}, {"0", ""}, {"", ""}, {"A1", "A1"}, {"12", "12"}};
    // A circuit is written when it holds a number other than zero: "A1" and "12" stay, while "A",
    // "0" and "" leave the cell blank.
    for (const Case& c : cases) {
        Instruments(1).CircuitNumber(1) = c.circuit;
        const std::vector<Record> rows =
            Block(BuildReportExport(Only(4), "d"), "Dimmer Loading Report");
        // Finds unit 1's row by its Unit cell. The size test comes first, since totals and empty
        // records have no fourth field to look at.
        const auto one = std::find_if(rows.begin(), rows.end(),
                                      [](const Record& r) { return r.size() == 6 && r[3] == "1"; });
        // Must stop the test when the row is missing, because the next line reads through the
        // iterator.
        ASSERT_NE(one, rows.end());
        EXPECT_EQ((*one)[1], c.written) << c.circuit;
    }
    // No dimmer table: the capacity tests cannot be made. No note is written as if one held,
    // every row and every dimmer's own total are, and the section is named incomplete once.
    Instruments(1).CircuitNumber(1) = "A7";
    // A default-built array, not one of size 0: this is the state of having no table at all.
    Dimmers = VbArray<Dimmer>();
    std::vector<std::string> incomplete;
    // The optional third argument collects the titles of sections that could not be completed.
    // Compared with the block above, the overload and "not defined" notes are gone, while rows and
    // totals are the same.
    EXPECT_EQ(Block(BuildReportExport(Only(4), "d", &incomplete), "Dimmer Loading Report"),
              Rows({{"Dimmer Loading Report"},
                    {},
                    {"Dimmer", "Circuit", "Watts", "Unit", "Location", "Purpose"},
                    {"3", "9", "1000", "7", "Box Boom Hou", "cyc bottom"},
                    {"3", "10", "1000", "7", "Box Boom Hou", "cyc top"},
                    {" 2000  Watts   Total Load   "},
                    {},
                    {"4", "B1", "0", "9", "", "special"},
                    {" 0  Watts   Total Load   "},
                    {},
                    {"5", "A7", "575", "1", "1st Electric", "Wash, \"warm\""},
                    {" 575  Watts   Total Load   "},
                    {},
                    {"2.5", "A8", "575", "2", "1st Electric", ""},
                    {" 575  Watts   Total Load "},
                    {},
                    {"Note: Dimmer column format is  (DMXBUS).(Dimmer)"}}));
    EXPECT_EQ(incomplete, (std::vector<std::string>{"Dimmer Loading Report"}));
    // Without instruments the report still closes with one total of 0 watts.
    Instruments.ReDim(0);
    EXPECT_EQ(Block(BuildReportExport(Only(4), "d"), "Dimmer Loading Report"),
              Rows({{"Dimmer Loading Report"},
                    {},
                    {"Dimmer", "Circuit", "Watts", "Unit", "Location", "Purpose"},
                    {" 0  Watts   Total Load "},
                    {},
                    {"Note: Dimmer column format is  (DMXBUS).(Dimmer)"}}));
}

TEST_F(ExportBlocks, PatchListsJoinEachKeysEntriesOnceWithTheirBus) {
    // With more than one bus, keys are written as bus.dimmer. Unit 1 has no bus set and appears as
    // 1.5, so a blank bus counts as bus 1.
    NumDMXBus = 2;
    Instruments(2).DMXUniverse(1) = "2";
    Instruments(2).ChannelNumber(1) = "12";  // channel 12 on dimmer 5 of both buses
    // Channel 21 and circuit 9 belong to this second circuit, so neither may appear in the three
    // lists below. The mover's channel 50 is missing for the same reason: it has no dimmer.
    Instruments(3).DimmerNumber(2) = 0;      // an unpatched circuit is left out
    Instruments(3).DMXUniverse(1) = "1";
    const std::string text = BuildReportExport(
        [] {
            ReportChoices c;
            c.ticked[10] = c.ticked[11] = c.ticked[15] = true;
            return c;
        }(),
        "d");
    // The bus is part of a dimmer: dimmer 5 of bus 1 and dimmer 5 of bus 2 are two dimmers.
    EXPECT_EQ(DataOf(Block(text, "Channel -> Dimmer Patch"), 2),
              Rows({{"12", "1.5,2.5"}, {"20", "1.3"}}));
    EXPECT_EQ(DataOf(Block(text, "Dimmer -> Circuit Patch"), 2),
              Rows({{"1.3", "10"}, {"1.5", "A7"}, {"2.5", "A8"}}));
    // The first list read the other way round: channel 12 stood once with two dimmers, and here it
    // stands under both 1.5 and 2.5.
    EXPECT_EQ(DataOf(Block(text, "Dimmer -> Channel Patch"), 2),
              Rows({{"1.3", "20"}, {"1.5", "12"}, {"2.5", "12"}}));
    Instruments.ReDim(0);
    // With no rows, the header and the note remain with two empty records between them. Block
    // keeps these, as the note is not a block title.
    EXPECT_EQ(Block(BuildReportExport(Only(11), "d"), "Dimmer -> Circuit Patch"),
              Rows({{"Dimmer -> Circuit Patch"},
                    {},
                    {"Dimmer", "Circuit Numbers"},
                    {},
                    {},
                    {"Note: Dimmer column format is  (DMXBUS).(Dimmer)"}}));
}

TEST_F(ExportBlocks, GelListInEachLayoutInTheDesignsMeasuringSystem) {
    // The millimetre size is stored separately: 6.25 inches would be 158.75 mm, so an expected 160
    // shows that the stored value is used and not a conversion.
    FixtureTypes(1).GelWidM = 160;
    FixtureTypes(1).GelHgtM = 160;
    // Both units on the 1st Electric now carry R02, giving a quantity of 2 next to one L201. They
    // share type and position, so the three layouts have the same cut rows and differ only in
    // title and heading.
    Instruments(2).GelNumber(1) = "R02";
    // Each arrangement: its title, the heading of its one group (none in the summary), then the
    // same cut rows, in inches or in millimetres as the printed list gives them.
    const auto block = [](const char* title, std::vector<Record> heading, const char* size) {
        std::vector<Record> rows = {{title}, {}};
        rows.insert(rows.end(), heading.begin(), heading.end());
        const std::vector<Record> cuts = {{"Qty", "Color", "Size", "Alias", "Name"},
                                          {"1", "L201", size, "L201", "Full CT Blue"},
                                          {"2", "R02", size, "R02", "Bastard Amber"},
                                          {},
                                          {"End of Report"}};
        rows.insert(rows.end(), cuts.begin(), cuts.end());
        return rows;
    };
    for (const auto& [system, size] : {std::pair<int16_t, const char*>{1, "6.25 x 6.25"},
                                       std::pair<int16_t, const char*>{2, "160 x 160"}}) {
        MeasureSystem = system;
        const struct Case {
            int16_t choice;
            std::vector<Record> block;
        } cases[] = {
            {0, block("GEL Cut List - Summary", {}, size)},
            {1, block("GEL Cut List - by Instrument Type", {{"ETC S4 26deg"}}, size)},
            {2, block("GEL Cut List - by Lighting Position", {{"1st Electric"}}, size)},
        };
        for (const Case& c : cases) {
            ReportChoices choices = Only(5);
            choices.gelLayout = c.choice;
            const std::string text = BuildReportExport(choices, "d");
            // The block is looked up by the layout's full title, so a layout choice that produced
            // another arrangement gives an empty block and fails.
            EXPECT_EQ(Block(text, c.block[0][0]), c.block) << c.choice << " " << size;
        }
    }
    ReportChoices unknown = Only(5);
    // A layout number outside 0 to 2 writes neither title nor rows: the date line is followed by
    // two empty lines and the end line. The "d" in it is the date text passed to
    // BuildReportExport.
    unknown.gelLayout = 7;
    EXPECT_NE(BuildReportExport(unknown, "d").find("\"Date:d\"\r\n\r\n\r\n\"End of Report\"\r\n"),
              std::string::npos);
}

TEST_F(ExportBlocks, InstrumentSchedulesPatchCells) {
    struct Case {
        const char* what;
        int16_t buses;
        int16_t hideEnd;
        const char* inst;   // Cir and Dim of the instrument schedule (and the focus schedule)
        const char* alt2;   // Dim of the alternate schedule's second line of unit 7
        const char* mover;  // Dim of the mover
    } cases[] = {
        {"one bus", 1, 0, "10-___|3-_", "", "101-116"},
        {"two buses", 2, 0, "10-___|1.3-._", ".0", "2.101-116"},
        {"end hidden", 2, -1, "10-___|1.3-._", ".0", "2.101"},
    };
    Instruments(3).CircuitNumber(2) = "0";
    // Unit 7 keeps its first circuit patched and loses the second, so a cell that joins both
    // circuits has to mark an empty half.
    Instruments(3).DimmerNumber(2) = 0;
    Instruments(3).DMXUniverse(1) = "1";
    Instruments(4).DMXUniverse(1) = "2";
    // The loading report blanks a circuit of "0", but the schedule keeps it for a unit with one
    // circuit.
    Instruments(1).CircuitNumber(1) = "0";  // one circuit: written as it is
    ReportChoices choices;
    choices.ticked[1] = choices.ticked[2] = choices.ticked[17] = true;
    for (const Case& c : cases) {
        // Bus count and address display are global settings read while the text is built, so both
        // are set before each build.
        NumDMXBus = c.buses;
        DisplayPreferences(1).ShowDMXEndAddrRpt = c.hideEnd;
        const std::string text = BuildReportExport(choices, "d");
        const std::vector<Record> inst = DataOf(Block(text, "Instrument Schedule"), 14);
        const std::vector<Record> focus = DataOf(Block(text, "Focus Schedule"), 21);
        // Rows of the alternate schedule are picked from the whole text by their ten fields, and
        // its header lines are dropped by their first cell.
        std::vector<Record> alt;
        for (const Record& r : Records(text))
            if (r.size() == 10 && r[0] != "Inst #") alt.push_back(r);
        for (const Record& r : inst) {
            if (r[0] == "7") {
                EXPECT_EQ(r[5] + "|" + r[6], c.inst) << c.what;
            }
            if (r[0] == "9") {
                EXPECT_EQ(r[6], c.mover) << c.what;
            }
            if (r[0] == "1") {
                EXPECT_EQ(r[5], "0");
            }
        }
        for (const Record& r : focus) {
            if (r[1] == "7") {
                EXPECT_EQ(r[11] + "|" + r[12], c.inst) << c.what;
            }
            if (r[1] == "9") {
                EXPECT_EQ(r[12], c.mover) << c.what;
            }
        }
        for (const Record& r : alt) {
            if (r[0] == "7-B") {
                EXPECT_EQ(r[5] + r[6], c.alt2) << c.what;
            }
            if (r[0] == "9") {
                EXPECT_EQ(r[5], c.mover) << c.what;
            }
        }
    }
}

TEST_F(ExportBlocks, SchedulesGroupByPositionNameAndGiveUnhungTheirOwnLine) {
    // A second position of the same name but for case and blanks joins the first one's group;
    // an unhung instrument after a named group gets a line with its own location.
    LightingPositions.ReDimPreserve(3);
    // Same name as position 1 once blanks and case are ignored, and the same number, so that its
    // unit sorts next to unit 1.
    LightingPositions(3).Name = " 1ST electric ";
    LightingPositions(3).Number = 1;
    Instruments(2).HolderNumber = 3;
    Instruments(4).HolderNumber = 0;
    // Instruments without a holder sort by the number of position 0. At 5 it comes after 1 and 2,
    // which puts the mover last.
    LightingPositions(0).Number = 5;  // the unhung sort after the positions
    const std::string text = BuildReportExport(Only(1), "d");
    std::vector<std::string> lines;
    for (const Record& r : Block(text, "Instrument Schedule")) {
        // One-field records are the title and the location lines, 14-field records the headers and
        // units. The first cell of each is enough to show the order.
        if (r.size() == 1 || r.size() == 14) lines.push_back(r[0]);
        // The break comes after the push, so the empty string is the last entry expected below.
        if (r == Record{""}) break;  // the closing lines
    }
    // Unit 2 follows unit 1 with no new location line, though it hangs on position 3. "Inst #"
    // stands twice around "Location: Deck": the header is written once before the unhung unit's
    // own line and once after it.
    EXPECT_EQ(lines,
              (std::vector<std::string>{"Instrument Schedule", "Location: 1st Electric", "Inst #",
                                        "1", "2", "Location: Box Boom", "Inst #", "7", "Inst #",
                                        "Location: Deck", "Inst #", "9", ""}));
}

TEST_F(ExportBlocks, FocusDistancesInWholeFeetOrTheirMetres) {
    // Distances are rounded to whole feet, halves going to the even number: 30 inches is 2.5 feet
    // and gives 2.0, 42 inches is 3.5 feet and gives 4.0. Metres come from the rounded feet: 2 x
    // 0.3048 = 0.61, written 0.6, where 2.5 feet would have given 0.8. A negative FocusY is
    // written with a plus sign, and 0 as "CL".
    struct Case {
        int16_t system;
        float x, focusX, focusY;
        const char* distance;
        const char* upDown;
        const char* leftRight;
    } cases[] = {
        {1, -30, 0, -36, "R2.0 ft", "+3.0 ft", "CL"},
        {1, 42, 30, 36, "L4.0 ft", "-3.0 ft", "L2.0 ft"},
        {1, 0, -30, 0, "CL", "CL", "R2.0 ft"},
        {2, -30, 0, 36, "R0.6 m", "-0.9 m", "CL"},
    };
    for (const Case& c : cases) {
        MeasureSystem = c.system;
        Instruments(1).X = c.x;
        Instruments(1).FocusX = c.focusX;
        Instruments(1).FocusY = c.focusY;
        for (const Record& r :
             DataOf(Block(BuildReportExport(Only(17), "d"), "Focus Schedule"), 21))
            if (r[1] == "1") {
                // Each cell depends on one value: the distance on X, the others on FocusY and
                // FocusX. In the second case X = 42 gives L4.0 although FocusX is 30, so no
                // difference is taken.
                EXPECT_EQ((Record{r[3], r[4], r[5]}), (Record{c.distance, c.upDown, c.leftRight}))
                    << c.x;
            }
    }
}

TEST_F(ExportBlocks, ListsCountAsTheirPrintedReportsAndQuoteEveryText) {
    FixtureTypes(1).TypeMod = "6\" x 9\"";
    // With neither lamp nor own wattage the inventory writes "0" and not a blank.
    FixtureTypes(3).FxWattage = 0;
    Instruments(3).Accessory = "22";  // a code twice counts twice
    Instruments(2).Accessory = "2N";  // slot 1 (N) before slot 3 (2)
    // The bus is read as a number: "01" is bus 1, and its address is written as 301 without a
    // prefix. Buses 2 and 3 get one, as in 3.320.
    Instruments(2).AccessoryPatches(1).Bus = "01";
    Instruments(2).AccessoryPatches(3).DMXAddr = "320";
    Instruments(2).AccessoryPatches(3).Bus = "3";
    ReportChoices choices;
    choices.ticked[8] = choices.ticked[12] = choices.ticked[16] = true;
    const std::string text = BuildReportExport(choices, "d");
    // The third cell is what the stock lacks: 3 owned cover 2 used, so it is blank, while none
    // owned for 1 used gives 1. An empty middle part of the type name leaves two blanks, as in
    // "Altman  Cyc".
    EXPECT_EQ(DataOf(Block(text, "Instrument Inventory Listing"), 6),
              Rows({{"3", "2", "", "ETC 6\" x 9\" S4 26deg", "575", "front light"},
                    {"", "1", "1", "Altman  Cyc", "1000", ""},
                    {"", "1", "1", "Vari  Spot 700", "0", ""}}));
    // Records has already undone the quotes, so the doubling itself can only be seen in the raw
    // text.
    EXPECT_NE(text.find("\"ETC 6\"\" x 9\"\" S4 26deg\""), std::string::npos);
    std::vector<Record> dmx = DataOf(Block(text, "DMX Accessory Schedule"), 9);
    // Unit 7 carries the rotator of slot 3 once, however often its code stands.
    ASSERT_EQ(dmx.size(), 3u);
    // Rows follow the units and then their slots, not the addresses: unit 2's 301 and 320 come
    // before unit 7's 310.
    EXPECT_EQ(dmx[0][3], "301");
    EXPECT_EQ(dmx[1][3], "3.320");
    EXPECT_EQ(dmx[2][3], "2.310");
    // The accessory list counts codes, so "22" gives 2 here, while the DMX schedule above has a
    // single row for the same slot. This list writes one blank in "Altman Cyc".
    EXPECT_NE(text.find("\r\n2,\"Dual Gobo Rotator\",\"Altman Cyc\",\"\"\r\n"), std::string::npos);
    EXPECT_NE(text.find("\r\n1,\"Dual Gobo Rotator\",\"ETC S4 26deg\",\"front light\"\r\n"),
              std::string::npos);
}

TEST_F(ExportBlocks, OrdinaryDataNeverEndsTheExport) {
    // An instrument whose type names no fixture type, a group number above the last group and
    // a dimmer table without dimmer 1: written as they are, nothing in the design reset.
    Instruments(1).Type = 9;
    // Only groups 1 and 2 exist, so looking up this group's name directly would go past the end of
    // the table.
    Instruments(2).GroupNumber(1) = 7;
    Dimmers.ReDim(0);
    // Taken after the odd values are set, so the last loop proves that they are still there and
    // were not corrected by the export.
    const auto before = Instruments;
    ReportChoices choices;
    for (int report = 1; report <= 20; ++report) choices.ticked[static_cast<size_t>(report)] = true;
    const std::filesystem::path file = folder_ / "odd.txt";
    ASSERT_TRUE(ExportReports(file.string(), choices));
    const std::string text = ReadBytes(file);
    // The cells that come from the fixture type are empty, while the unit's own values still
    // follow: 30 / 12 = 2.5 ft and circuit A7.
    EXPECT_NE(text.find("\r\n\"1\",\"\",\"\",\"\",\"2.5 ft\",\"A7\""), std::string::npos);
    EXPECT_NE(text.find("\"Rack\",\"Dimmer\",\"Wattage\"\r\n\r\n\r\n\"Number of Circuits: 0\""),
              std::string::npos);
    // This closing record comes after the last block, so finding it shows that the export ran to
    // its end.
    EXPECT_NE(text.find("\"Report for file: /shows/globe.ovd\"\r\n"), std::string::npos);
    for (int32_t i = 0; i <= Instruments.UBound(); ++i)
        EXPECT_TRUE(Instruments(i) == before(i)) << i;
}

}  // namespace

namespace {

// The fixture: unit 1 carries Leaves in both gates (size B), unit 7 in a rotator (size A),
// unit 2 a gobo the inventory lacks, the deleted unit Leaves, and unit 9 "G1" in its first slot
// and "G5" in its fifth. Only conventional units count, and only their four slots.
TEST_F(ExportBlocks, GoboListCountsConventionalSlotsPerGoboAndSize) {
    // A fifth slot lies outside the four that count, so G5 is in none of the expected rows, even
    // when the unit itself counts.
    Instruments(4).Gobo(5) = "G5";
    // G1 is neither in the gobo table nor on a type with a gobo size, so everything but quantity
    // and alias is blank.
    const Record g1 = {"1", "G1", "", "", "", ""};
    const Record leavesA = {"1", "Leaves", "Rosco", "Leaves", "77733", "A"};
    const Record leavesB = {"2", "Leaves", "Rosco", "Leaves", "77733", "B"};
    const Record stars = {"1", "Stars, \"big\"", "", "", "", "B"};
    const struct {
        int16_t automated;
        std::vector<Record> rows;
    } cases[] = {{2, {leavesA, leavesB, stars}},
                 {1, {leavesA, leavesB, stars}},
                 {0, {g1, leavesA, leavesB, stars}},
                 {3, {g1, leavesA, leavesB, stars}}};
    for (const auto& c : cases) {
        // Unit 9's G1 is left out for the values 1 and 2 and counted for 0 and 3, so the test is
        // not simply for a value other than zero.
        Instruments(4).Automated = c.automated;
        const std::string text = BuildReportExport(Only(6), "d");
        EXPECT_EQ(DataOf(Block(text, "Gobo List"), 6), c.rows) << c.automated;
        EXPECT_NE(text.find("\r\n\"1\",\"Stars, \"\"big\"\"\",\"\",\"\",\"\",\"B\"\r\n"),
                  std::string::npos);
    }
    // Without gobos on conventional units the block holds its opening records only.
    for (int32_t i = 1; i <= 3; ++i)
        for (int k = 1; k <= 4; ++k) Instruments(i).Gobo(k).clear();
    // The loop above left the last case's value of 3, with which G1 would count. The value 2 takes
    // the mover out again, and the deleted unit keeps its Leaves without being counted.
    Instruments(4).Automated = 2;
    EXPECT_EQ(
        Block(BuildReportExport(Only(6), "d"), "Gobo List"),
        Rows({{"Gobo List"}, {}, {"Qty", "Alias", "Manufacturer", "Name", "Number", "Size"}}));
}

TEST_F(ExportBlocks, SymbolListingOnlyWhenChosenLastWithLiveSymbolsInLibraryOrder) {
    ReportChoices choices = Only(16);
    // A second, lower-numbered report is chosen so that the order of blocks can be checked: 6
    // before 16, and the symbol listing after both.
    choices.ticked[6] = true;
    EXPECT_EQ(BuildReportExport(choices, "d").find("Graphic Symbol Listing"), std::string::npos);
    choices.symbolListing = true;
    EXPECT_EQ(BuildReportExport(choices, "d").find("Graphic Symbol Listing"), std::string::npos)
        << "offered in the developer's setting only";
    // The choices are the same as in the check before, so the block appears because of this
    // setting alone.
    DevMode = -1;
    const std::string text = BuildReportExport(choices, "d");
    // The first two columns come from the symbol's `Manuf` and `Lib` fields, in that order.
    EXPECT_EQ(Block(text, "Graphic Symbol Listing"),
              Rows({{"Graphic Symbol Listing"},
                    {},
                    {"Library", "Category", "Symbol Name"},
                    {"Ellipsoidal", "Conventional", "Source Four, 26\""},
                    {"Set", "Furniture", "Chair"}}));
    // The searched titles include the line ends and quotes around them, so the same words inside a
    // field or a longer title do not match.
    EXPECT_LT(text.find("\r\n\"Gobo List\"\r\n"), text.find("\r\n\"Accessory Schedule\"\r\n"));
    EXPECT_LT(text.find("\r\n\"Accessory Schedule\"\r\n"),
              text.find("\r\n\"Graphic Symbol Listing\"\r\n"));
    EXPECT_NE(text.find("\"Source Four, 26\"\"\"\r\n"), std::string::npos);
    // An empty library leaves the opening records.
    SymbolLibrary.ReDim(0);
    EXPECT_EQ(Block(BuildReportExport(choices, "d"), "Graphic Symbol Listing"),
              Rows({{"Graphic Symbol Listing"}, {}, {"Library", "Category", "Symbol Name"}}));
}

}  // namespace
