// The symbol library and inventory file commands without their window.
#include "storage/librarycommands.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "libraryfile_testing.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace libfiles_test {
namespace {

// Binary mode keeps the bytes as given, which the byte-level edits below depend on. Whatever the
// path held before is replaced, and the temporary stream closes at the end of the statement, so
// the file is complete when the function returns.
void WriteText(const std::string& path, const std::string& text) {
    std::ofstream(path, std::ios::binary) << text;
}

// Reads the bytes unchanged, so that two reads can be compared to show a file was left alone. A
// file that cannot be opened gives an empty string rather than a failure.
std::string ReadText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// A file's text edited by hand loses the check line its save wrote, as an editor's copy would.
void WriteEditedText(const std::string& path, std::string text) {
    // The search runs from the end and matches the line break before the mark; erasing from one
    // past it keeps that break. "a\n#check 1\n" becomes "a\n", and a text without the mark is
    // written as it came.
    const size_t check = text.rfind("\n#check");
    if (check != std::string::npos) text.erase(check + 1);
    WriteText(path, text);
}

// The helpers work on the program's global tables, the same ones the commands read and change. A
// test therefore sets the tables again after writing a file and before each case, or it would
// start from what the last step left there.
class LibraryCommandsTest : public LibraryFileTest {
  protected:
    // The library holds the default symbol and the named symbols.
    static void Library(std::initializer_list<const char*> names) {
        // Entry 0 is reserved for the default symbol, so the upper bound equals the number of
        // names: two names make entries 0 to 2.
        SymbolLibrary.ReDim(0, static_cast<int32_t>(names.size()));
        SymbolLibrary(0) = MakeDefaultSymbol();
        int32_t i = 0;
        for (const char* name : names) {
            ++i;
            SymbolLibrary(i) = FullLibrarySymbol(name, static_cast<int>(i));
        }
    }
    // Lists the symbols in use, leaving out entry 0 and those whose Flag marks them deleted. A
    // library with nothing but its default symbol therefore gives an empty list.
    static std::vector<std::string> LibraryNames() {
        std::vector<std::string> names;
        for (int32_t i = 1; i <= SymbolLibrary.UBound(); ++i)
            if (SymbolLibrary(i).Flag == 0) names.push_back(SymbolLibrary(i).Name);
        // Sorted so that the order in which a load or merge places symbols does not matter; the
        // expected lists have to be written in alphabetical order.
        std::sort(names.begin(), names.end());
        return names;
    }
    // Writes a symbol file by way of the global library, which still holds these symbols
    // afterwards. Tests call Library again before loading the file, since otherwise its symbols
    // would already be there.
    std::string SymbolFile(const std::string& name, std::initializer_list<const char*> symbols) {
        Library(symbols);
        const std::string path = PathOf(name);
        EXPECT_EQ(SaveSymbolFile(path, SymbolLibrary, 0), 0);
        return path;
    }
    // Fills the fixture types from row 1, in the order given. That order matters where instruments
    // are involved, because an instrument's Type is a row number in this table.
    static void Types(std::initializer_list<std::array<const char*, 3>> types) {
        FixtureTypes.ReDim(static_cast<int32_t>(types.size()));
        int32_t i = 0;
        for (const auto& t : types) {
            FixtureType& type = FixtureTypes(++i);
            type.Alias = t[0];
            type.Manuf = t[1];
            type.Model = t[2];
            type.Graphic = "Default";
        }
    }
    // Keeps the table's own order, unlike LibraryNames, so a comparison also checks where each
    // type ended up. Deleted rows are not left out.
    static std::vector<std::string> TypeAliases() {
        std::vector<std::string> aliases;
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
            aliases.push_back(FixtureTypes(i).Alias);
        return aliases;
    }
};

// The answer to the one question decides the result. With Alpha and Beta in the library and Beta
// and Gamma in the file, Yes gives all three names with Beta once, and No drops Alpha.
TEST_F(LibraryCommandsTest, LoadMergesOrReplacesTheChosenFile) {
    const std::string file = SymbolFile("chosen.gph", {"Beta", "Gamma"});
    struct Case {
        VbMsgBoxResult answer;
        std::vector<std::string> names;
    } cases[] = {
        {vbYes, {"Alpha", "Beta", "Gamma"}},
        {vbNo, {"Beta", "Gamma"}},
    };
    for (const Case& c : cases) {
        // Set for each case: writing the file left Beta and Gamma in the library, and the first
        // case leaves its merged result there.
        Library({"Alpha", "Beta"});
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        LoadSymbolLibraryFile(file);
        EXPECT_EQ(LibraryNames(), c.names) << c.answer;
        EXPECT_EQ(ui.Prompts().at(0).title, "Load Symbol Library");
    }
}

// Load Graphic Symbol Library on a design just under its entity limit: the symbols a file
// brings beyond the library (new names when merging, more entries when replacing) are counted,
// and one too many refuses the file whole, the library left as it was; with room, it is read.
TEST_F(LibraryCommandsTest, ASymbolLibraryBeyondTheEntityLimitIsRefusedWhole) {
    // Against a library of Alpha and Beta, merging this file brings two new names, Delta and
    // Gamma. Replacing brings three symbols in place of two, so the count grows by one.
    const std::string file = SymbolFile("larger.gph", {"Beta", "Gamma", "Delta"});
    const struct {
        VbMsgBoxResult answer;  // Yes merges, No replaces
        int32_t adding;
        const char* kinds;
        std::vector<std::string> names;  // after a read with room
    } cases[] = {
        {vbYes, 2, "2 symbols", {"Alpha", "Beta", "Delta", "Gamma"}},
        {vbNo, 1, "1 symbol", {"Beta", "Delta", "Gamma"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer == vbYes ? "merged" : "replaced");
        Library({"Alpha", "Beta"});
        // The lines of the previous case are dropped first, so that CountDrawingEntities in the
        // next statement counts the rest of the design without them.
        LineItems.ReDim(0, 0);
        // Fills the design with lines up to a total of limit - adding + 1, which leaves room for
        // one entity fewer than the file brings. When merging, adding is 2, the total is limit - 1
        // and one more fits; when replacing, adding is 1 and none fits.
        LineItems.ReDim(0, kDrawingEntityLimit - c.adding + 1 - CountDrawingEntities());
        const VbArray<SymbolDefinition> before = SymbolLibrary;
        {
            ScriptedUi ui;
            // The answers are queued in the order of the prompts: first merge or replace, then the
            // OK for the refusal.
            ui.AnswerMessageBox(c.answer);
            ui.AnswerMessageBox(vbOK);
            LoadSymbolLibraryFile(file);
            ASSERT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[1].title, "Load Symbol Library");
            // A search from the end that may start no later than position 0 succeeds only at the
            // very beginning, so this is a prefix test. What the message says after "fit" is left
            // open.
            EXPECT_EQ(ui.Prompts()[1].text.rfind(
                          "The symbols of the library " + file + " would add " +
                              std::to_string(c.adding) + " drawing entities (" + c.kinds +
                              "), and only " + std::to_string(c.adding - 1) + " fit",
                          0),
                      0U)
                << ui.Prompts()[1].text;
        }
        EXPECT_RECORDS_EQ(SymbolLibrary.Items(), before.Items(), kSymbolDefinitionKeys);

        // One line fewer makes exactly enough room, so the same file with the same answer is now
        // read. This pins the limit from both sides.
        LineItems.ReDimPreserve(LineItems.UBound() - 1);
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        LoadSymbolLibraryFile(file);
        EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_EQ(LibraryNames(), c.names);
        // The design ends exactly at the limit, which shows that the number announced in the
        // refusal is the number the load really adds: limit - 2 + 2 when merging, limit - 1 + 1
        // when replacing.
        EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
    }
}

// Covers the ways a load can fail before any symbol is read, and what the library holds
// afterwards: its own symbols, or just the default one.
TEST_F(LibraryCommandsTest, AFailedReadKeepsTheLibraryWhenMergingAndNothingElseIsRead) {
    const std::string broken = PathOf("broken.gph");
    WriteText(broken, "not a library\n");
    Library({"Alpha"});
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // merge
        ui.AnswerMessageBox(vbOK);   // the reader's report
        LoadSymbolLibraryFile(broken);
        EXPECT_EQ(ui.Prompts().size(), 2U) << ui.PromptLog();
    }
    EXPECT_EQ(LibraryNames(), std::vector<std::string>{"Alpha"});
    // Files of other kinds say so and change nothing; a file that is gone, and a graphic
    // symbol file of an older version that cannot be read, leave the built-in default library.
    struct Case {
        std::string path;
        // Empty where the text is checked for a fragment instead of as a whole.
        std::string prompt;
        // The names left after the load. An empty list stands for a library that has fallen back
        // to its default symbol.
        std::vector<std::string> names;
    } cases[] = {
        {PathOf("old.sym"), "", {}},
        {PathOf("list.txt"), "File " + PathOf("list.txt") + " is not a valid file.", {"Alpha"}},
        {PathOf("gone.gph"),
         "Cannot find Graphics Library file " + PathOf("gone.gph") + "." + NewLineText +
             "Loading Default Graphic Symbol Library.",
         {}},
    };
    for (const Case& c : cases) {
        // The one path left unwritten, so that the load meets a missing file. The others get a
        // single byte, which is enough for them to exist.
        if (c.path != PathOf("gone.gph")) WriteText(c.path, "x");
        Library({"Alpha"});
        ScriptedUi ui;
        // One OK is all that is queued, and one prompt is expected: for these files the merge
        // question is not asked before the report.
        ui.AnswerMessageBox(vbOK);
        LoadSymbolLibraryFile(c.path);
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        if (c.prompt.empty()) {
            EXPECT_NE(ui.Prompts()[0].text.find("Error Reading Graphic Symbol File"),
                      std::string::npos)
                << ui.PromptLog();
        } else {
            EXPECT_EQ(ui.Prompts()[0].text, c.prompt);
        }
        EXPECT_EQ(LibraryNames(), c.names) << c.path;
    }
}

// Runs the same kinds of damage through both loaders, symbols and equipment, and expects the exact
// reason in the message and both tables untouched.
TEST_F(LibraryCommandsTest, ALibraryFileThatIsNotWholeIsRefusedWithItsReason) {
    const std::string symbols = SymbolFile("whole.gph", {"Beta"});
    Types({{"Mine", "Maker", "One"}});
    const std::string equipment = PathOf("whole.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, equipment), 0);
    // One pipe serves both pipe cases through links named .gph and .flb, as the loaders go by the
    // name's ending. Opening a pipe for reading normally waits for a writer, so a loader that
    // opened it before looking at its kind would hang the test.
    const std::string pipe = PathOf("pipe");
    ASSERT_EQ(::mkfifo(pipe.c_str(), 0600), 0);
    const std::string notRead = NewLineText + "It was not read; nothing was changed.";
    // The two cut files keep the first two thirds or half of a good file, which loses the end. The
    // file without a count does have its [EOF] section, so it gets past the check for an early end
    // and is refused for the count alone.
    struct Case {
        std::string name;
        bool symbolLibrary;
        std::string bytes;  // empty: the pipe in the file's place
        std::string message;
        std::string title = "Damaged File";
    } cases[] = {
        {"first line.gph", true, "DARVELLO-KEYED-STORE 1\n",
         "The graphic symbol library " + PathOf("first line.gph") +
             " is empty: it holds its first line and nothing else." + notRead},
        {"first line.flb", false, "DARVELLO-KEYED-STORE 1\n",
         "The equipment library " + PathOf("first line.flb") +
             " is empty: it holds its first line and nothing else." + notRead},
        {"cut.gph", true, ReadText(symbols).substr(0, ReadText(symbols).size() * 2 / 3),
         "The graphic symbol library " + PathOf("cut.gph") +
             " ends early: its end record is missing, so it was cut short or damaged." + notRead},
        {"cut.flb", false, ReadText(equipment).substr(0, ReadText(equipment).size() / 2),
         "The equipment library " + PathOf("cut.flb") +
             " ends early: its end record is missing, so it was cut short or damaged." + notRead},
        {"no count.gph", true, "DARVELLO-KEYED-STORE 1\n[GRAPHIC0]\nName=t:X\n[EOF]\nError=t:0\n",
         "The graphic symbol library " + PathOf("no count.gph") + " lacks its count of symbols." +
             notRead},
        {"pipe.gph", true, "",
         "The graphic symbol library " + PathOf("pipe.gph") +
             " was not opened: it is no regular file but a device or a pipe.",
         "Not a File"},
        {"pipe.flb", false, "",
         "The equipment library " + PathOf("pipe.flb") +
             " was not opened: it is no regular file but a device or a pipe.",
         "Not a File"},
    };
    for (const Case& c : cases) {
        const std::string path = PathOf(c.name);
        if (c.bytes.empty())
            std::filesystem::create_symlink(pipe, path);
        else
            WriteText(path, c.bytes);
        // Names that occur in none of the files, so that a table changed even in part would show.
        Library({"Alpha"});
        Types({{"Kept", "Maker", "Two"}});
        ScriptedUi ui;
        // Replacing is the stricter choice here: after a merge Alpha would be expected to remain
        // anyway, while here it remains only if the library is not cleared before the file is
        // accepted.
        if (c.symbolLibrary) ui.AnswerMessageBox(vbNo);  // replace the library
        ui.AnswerMessageBox(vbOK);
        if (c.symbolLibrary)
            LoadSymbolLibraryFile(path);
        else
            EXPECT_FALSE(LoadInventoryFile(path));
        // Stops the test when there was no prompt, because back() on an empty list is undefined.
        // The refusal is looked for in the last prompt, as a symbol load can ask its merge
        // question first.
        ASSERT_FALSE(ui.Prompts().empty());
        EXPECT_EQ(ui.Prompts().back().text, c.message) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts().back().title, c.title) << c.name;
        EXPECT_EQ(LibraryNames(), std::vector<std::string>{"Alpha"}) << c.name;
        EXPECT_EQ(TypeAliases(), std::vector<std::string>{"Kept"}) << c.name;
    }
}

// A count the library cannot hold, or beyond the rows its file holds, leaves a table unread: a
// load or a merge of that file is refused, and the design's own tables, and the instruments'
// fixture types, stay as they were.
TEST_F(LibraryCommandsTest, ALibraryCountBeyondTheFileIsRefusedAndChangesNothing) {
    // Two types and, below, one stock item give the saved counts "i:2" and "i:1" that the cases
    // search for. Changing these rows means changing the count lines in the cases too.
    Types({{"One", "Maker", "A"}, {"Two", "Maker", "B"}});
    MiscLibTypes.ReDim(0, 1);
    MiscLibTypes(1).Name = "Gaffer black";
    const std::string path = PathOf("counts.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    const std::string text = ReadText(path);
    struct Case {
        const char* count;  // the count's line as written
        const char* value;
        const char* note;
        // Chooses the command: merge or load. Both have to refuse the file in the same words.
        bool merge;
    } cases[] = {
        {"[FIXTURETYPES]\nNumberTypes=i:2", "32767",
         "The library lists 32767 rows in FIXTURETYPES, more than the file holds.", false},
        {"[FIXTURETYPES]\nNumberTypes=i:2", "-4",
         "The library lists -4 rows in FIXTURETYPES, a number a library cannot hold.", true},
        {"[MiscLibTypes]\nNumberTypes=i:1", "40000",
         "The library lists 40000 rows in MiscLibTypes, a number a library cannot hold.", false},
        {"[MiscLibTypes]\nNumberTypes=i:1", "-1",
         "The library lists -1 rows in MiscLibTypes, a number a library cannot hold.", true},
    };
    for (const Case& c : cases) {
        std::string damaged = text;
        // The section name is part of the search because both tables call their count NumberTypes;
        // the key alone could hit the wrong table.
        const size_t at = damaged.find(c.count);
        ASSERT_NE(at, std::string::npos) << c.count;
        const std::string line = c.count;
        // Replaces the last character of the match, the count's single digit, with the whole new
        // value: "NumberTypes=i:2" becomes "NumberTypes=i:32767". This works only while the saved
        // counts have one digit.
        damaged.replace(at + line.size() - 1, 1, c.value);
        WriteEditedText(path, damaged);
        Types({{"Kept", "Maker", "Two"}});
        MiscLibTypes.ReDim(0, 1);
        MiscLibTypes(1).Name = "Kept stock";
        Instruments.ReDim(0, 1);
        // The instrument points at row 1, "Kept", an alias the file lacks. A load that went ahead
        // would relink it to 0, so the 1 checked at the end shows that relinking did not run
        // either.
        Instruments(1).Type = VariantValue(1);
        const VbArray<FixtureType> types = FixtureTypes;
        const VbArray<MiscLibItem> stock = MiscLibTypes;
        const VbArray<LampType> lamps = Lamps;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(c.merge ? MergeInventoryFile(path) : LoadInventoryFile(path)) << c.value;
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, "The equipment library " + path + " is damaged:" +
                                            NewLineText + "- " + c.note + " They were not read." +
                                            NewLineText + "It was not read; nothing was changed.");
        EXPECT_TRUE(RecordsEqual(FixtureTypes.Items(), types.Items(), kFixtureTypeKeys)) << c.value;
        EXPECT_TRUE(RecordsEqual(MiscLibTypes.Items(), stock.Items(), kMiscLibItemKeys)) << c.value;
        // No case touches the lamp count. The lamps are compared to show that one unreadable table
        // stops the others from being taken over as well.
        EXPECT_TRUE(RecordsEqual(Lamps.Items(), lamps.Items(), kLampTypeKeys)) << c.value;
        EXPECT_EQ(Instruments(1).Type.ToLong(), 1) << c.value;
    }
}

// A library file edited by hand (no check line) whose count disagrees with the records that
// follow it: each record is read, none is added for a count larger than the records, and the
// message says so, loading or merging. A stock table's count stands where its last rows are
// missing, as a deleted row is left out on saving.
TEST_F(LibraryCommandsTest, ACountThatDisagreesWithItsRecordsIsSaidAndNoRecordIsLostOrAdded) {
    // Three types, two lamps and three stock rows give the counts 3, 2 and 3 named in the cases.
    // Only two stock rows reach the file, so its stock count is already one higher than its rows.
    Types({{"One", "Maker", "A"}, {"Two", "Maker", "B"}, {"Three", "Maker", "C"}});
    Lamps.ReDim(0, 2);
    Lamps(1).Code = "HPL575";
    Lamps(2).Code = "FEL";
    MiscLibTypes.ReDim(0, 3);
    MiscLibTypes(1).Name = "Gaffer black";
    MiscLibTypes(2).Name = "Tie line";
    MiscLibTypes(3).Name = "Deleted stock";
    MiscLibTypes(3).Flag = -1;  // left out of the file: its count names a row the file lacks
    const std::string path = PathOf("counts.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    const std::string text = ReadText(path);
    // The tables the file gives as it was saved.
    ResetProgramState();
    {
        // The untouched file is loaded first, and must load without a word. What it gives is the
        // yardstick for the edited copies, including the deleted stock row, which comes back as an
        // entry although the file has no section for it.
        ScriptedUi ui;
        ASSERT_TRUE(LoadInventoryFile(path)) << ui.PromptLog();
    }
    const VbArray<FixtureType> types = FixtureTypes;
    const VbArray<LampType> lamps = Lamps;
    const VbArray<MiscLibItem> stock = MiscLibTypes;
    ASSERT_EQ(types.UBound(), 3);
    // Three, not two: the saved count keeps the place of the missing last row.
    ASSERT_EQ(stock.UBound(), 3);
    struct Case {
        const char* count;  // the count's line as written
        const char* value;
        const char* note;  // "" when the count stands
        bool merge;
    } cases[] = {
        {"[FIXTURETYPES]\nNumberTypes=i:3", "2",
         "The library lists 2 rows in FIXTURETYPES, but 3 follow; all 3 were read.", false},
        {"[FIXTURETYPES]\nNumberTypes=i:3", "2",
         "The library lists 2 rows in FIXTURETYPES, but 3 follow; all 3 were read.", true},
        {"[FIXTURETYPES]\nNumberTypes=i:3", "5",
         "The library lists 5 rows in FIXTURETYPES, but only 3 follow; the 3 were read, and no "
         "row was added for the others.",
         false},
        {"[FIXTURETYPES]\nNumberTypes=i:3", "5",
         "The library lists 5 rows in FIXTURETYPES, but only 3 follow; the 3 were read, and no "
         "row was added for the others.",
         true},
        {"[BULBTYPES]\nNumberTypes=i:2", "1",
         "The library lists 1 rows in BULBTYPES, but 2 follow; all 2 were read.", false},
        {"[MiscLibTypes]\nNumberTypes=i:3", "1",
         "The library lists 1 rows in MiscLibTypes, but 2 follow; all 2 were read.", false},
        {"[MiscLibTypes]\nNumberTypes=i:3", "3", "", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.count) + " -> " + c.value + (c.merge ? ", merged" : ""));
        std::string edited = text;
        const size_t at = edited.find(c.count);
        ASSERT_NE(at, std::string::npos);
        edited.replace(at + std::string(c.count).size() - 1, 1, c.value);
        WriteEditedText(path, edited);
        // Clears what the previous case loaded, so that in a merge the design brings just the
        // "Own" type and the tables of a fresh state.
        ResetProgramState();
        Types({{"Own", "Other", "X"}});
        const VbArray<FixtureType> own = FixtureTypes;
        const VbArray<LampType> ownLamps = Lamps;
        ScriptedUi ui;
        // The note's first character is zero when the note is empty, so an OK is queued only for
        // the cases that expect a message.
        if (*c.note) ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(c.merge ? MergeInventoryFile(path) : LoadInventoryFile(path));
        if (*c.note) {
            ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
            EXPECT_EQ(ui.Prompts()[0].text, "The equipment library " + path +
                                                " is damaged:" + NewLineText + "- " + c.note +
                                                NewLineText + "The rest of the library was read.");
        } else {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        }
        // A load gives the file's types alone. A merge puts the design's rows from 1 on after
        // entry 0 and before the file's rows: Own, One, Two, Three.
        std::vector<FixtureType> expected = types.Items();
        if (c.merge)
            expected.insert(expected.begin() + 1, own.Items().begin() + 1, own.Items().end());
        EXPECT_RECORDS_EQ(FixtureTypes.Items(), expected, kFixtureTypeKeys);
        // Lamps are joined differently from types: the whole of the design's table, entry 0
        // included, comes first, and the file's table follows with its own entry 0.
        std::vector<LampType> expectedLamps = lamps.Items();
        if (c.merge)
            expectedLamps.insert(expectedLamps.begin(), ownLamps.Items().begin(),
                                 ownLamps.Items().end());
        EXPECT_RECORDS_EQ(Lamps.Items(), expectedLamps, kLampTypeKeys);
        // A stock count of 1 is below the two rows that follow, so those two are read and the
        // place of the deleted third row is lost. A count of 3 stands and keeps that place.
        const int32_t stockRead = std::string(c.value) == "1" ? 2 : 3;
        std::vector<MiscLibItem> expectedStock = stock.Items();
        // One more than the rows, for entry 0: two rows read make three entries.
        expectedStock.resize(static_cast<size_t>(stockRead + 1));
        // The cases that edit another table leave the stock count alone, so there the whole stock
        // is expected. This also undoes the cut for the lamp case, whose value is "1" as well.
        if (std::string(c.count).find("MiscLib") == std::string::npos)
            expectedStock = stock.Items();
        EXPECT_RECORDS_EQ(MiscLibTypes.Items(), expectedStock, kMiscLibItemKeys);
    }
}

// A row whose section lost its "Flag" line is read as in use, and the message says so: its
// values are kept, a later save writes it, and the next load reads it without a word. A row
// the file lacks altogether (a deleted one left out) still reads as deleted.
TEST_F(LibraryCommandsTest, ARowThatLostItsFlagLineIsReadInUseAndSaidToBeDamaged) {
    Types({{"One", "Maker", "A"}, {"Two", "Maker", "B"}, {"Three", "Maker", "C"}});
    MiscLibTypes.ReDim(0, 3);
    MiscLibTypes(1).Name = "Gaffer black";
    MiscLibTypes(1).Qty = 12;
    MiscLibTypes(2).Name = "Deleted stock";
    // A row in the middle is deleted this time, so the file has rows 1 and 3 with a gap between
    // them, and the test can tell a missing row from one that lost a line.
    MiscLibTypes(2).Flag = -1;  // left out of the file
    MiscLibTypes(3).Name = "Tie line";
    const std::string path = PathOf("flags.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    std::string text = ReadText(path);
    for (const char* section : {"[FIXTURETYPE2]\nFlag=i:0\n", "[MiscLib1]\nFlag=i:0\n"}) {
        const std::string lost = section;
        const size_t at = text.find(lost);
        ASSERT_NE(at, std::string::npos) << section;
        // Removes the Flag line and leaves the section's heading. For "[MiscLib1]\nFlag=i:0\n" the
        // break is at 10 and the length 20, so nine characters go, starting at offset 11.
        text.erase(at + lost.find('\n') + 1, lost.size() - lost.find('\n') - 1);
    }
    WriteEditedText(path, text);
    // Makes sure the deleted row has no section at all; otherwise its Flag of -1 further down
    // could have been read from the file.
    ASSERT_EQ(text.find("[MiscLib2]"), std::string::npos);

    ResetProgramState();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_TRUE(LoadInventoryFile(path));
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        const std::string& message = ui.Prompts()[0].text;
        // Both rows have to be named in the single prompt: the loader gathers its findings and
        // reports them together.
        for (const char* row : {"FIXTURETYPE2", "MiscLib1"})
            EXPECT_NE(message.find(std::string("- The library's row ") + row +
                                   " lacks its \"Flag\" line; the row was read as in use."),
                      std::string::npos)
                << message;
        EXPECT_NE(message.find("The rest of the library was read."), std::string::npos);
    }
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(2).Flag, 0);
    EXPECT_EQ(FixtureTypes(2).Model, "B");
    ASSERT_EQ(MiscLibTypes.UBound(), 3);
    EXPECT_EQ(MiscLibTypes(1).Flag, 0);
    EXPECT_EQ(MiscLibTypes(1).Name, "Gaffer black");
    EXPECT_EQ(MiscLibTypes(1).Qty, 12);
    // The gap reads as deleted while row 1, which merely lost its line, is in use. The gap also
    // keeps its number, so "Tie line" stays at row 3.
    EXPECT_EQ(MiscLibTypes(2).Flag, -1);
    EXPECT_EQ(MiscLibTypes(3).Name, "Tie line");

    // The tables as just read become the expected result of a save and a second load. That load
    // must be silent, since the save has written the missing Flag lines again.
    const VbArray<FixtureType> types = FixtureTypes;
    const VbArray<MiscLibItem> stock = MiscLibTypes;
    ASSERT_TRUE(SaveInventoryFile(path));
    ResetProgramState();
    ScriptedUi ui;
    EXPECT_TRUE(LoadInventoryFile(path));
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    EXPECT_TRUE(RecordsEqual(FixtureTypes.Items(), types.Items(), kFixtureTypeKeys));
    EXPECT_TRUE(RecordsEqual(MiscLibTypes.Items(), stock.Items(), kMiscLibItemKeys));
}

TEST_F(LibraryCommandsTest, SaveWritesDeletionsAndAFailedSaveKeepsTheChangedMark) {
    const std::string file = SymbolFile("mine.gph", {"Alpha", "Beta", "Kept"});
    // The library now differs from the file on disk: it lacks Kept, has New, and has Beta marked
    // deleted.
    Library({"Alpha", "Beta", "New"});
    SymbolLibrary(2).Flag = -1;  // Beta deleted in the editor
    SymbolLibraryChanged = -1;
    {
        ScriptedUi ui;
        EXPECT_TRUE(SaveSymbolLibraryFile(file)) << ui.PromptLog();
    }
    EXPECT_EQ(SymbolLibraryChanged, 0);
    // Reads into an array of its own, so that the result shows what is on disk and not what the
    // library still holds in memory.
    VbArray<SymbolDefinition> read(0, 0);
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, file, read), 0);
    std::vector<std::string> names;
    for (const SymbolDefinition& s : read)
        if (s.Flag == 0 && !s.Name.empty()) names.push_back(s.Name);
    std::sort(names.begin(), names.end());
    // Saving joins the library with the file already there: Beta goes because the library marks it
    // deleted, Kept stays although the library never had it, and New is added. Default is listed
    // because this loop includes entry 0.
    EXPECT_EQ(names, (std::vector<std::string>{"Alpha", "Default", "Kept", "New"}));

    SymbolLibraryChanged = -1;
    // Returns a nonzero code at the Rename step and 0 at the others, so the save gets as far as
    // putting the new file in place and fails there.
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep s) { return s == keyedstore::SaveStep::Rename ? 28 : 0; });
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(SaveSymbolLibraryFile(file));
    EXPECT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    // The mark must survive the failure, as it is what tells the program that there are changes
    // still to be saved.
    EXPECT_EQ(SymbolLibraryChanged, -1);
}

// A library of more symbols than a library file may hold is not saved, into the file it merges
// with nor into a new one: the file could not be opened again. The user is told why, the library
// stays marked changed and the file on disk as it was.
TEST_F(LibraryCommandsTest, ALibraryOfMoreSymbolsThanAFileHoldsIsNotSaved) {
    const std::string existing = SymbolFile("mine.gph", {"Alpha", "Beta"});
    const std::string before = ReadText(existing);
    // The upper bound is the maximum itself, and entry 0 counts too, so the library holds exactly
    // one symbol more than a file may.
    SymbolLibrary.ReDimPreserve(kMaxLibrarySymbols);
    // Starts at 3 because entries 1 and 2 are still Alpha and Beta from writing the file. As both
    // are in that file as well, merging adds nothing and the message gives the same total for both
    // paths.
    for (int32_t i = 3; i <= kMaxLibrarySymbols; ++i)
        SymbolLibrary(i).Name = "Extra " + std::to_string(i);
    const std::string fresh = PathOf("new.gph");
    for (const std::string& path : {existing, fresh}) {
        SCOPED_TRACE(path);
        // Set in each round, so that the second path is not judged by the mark the first one left.
        SymbolLibraryChanged = -1;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(SaveSymbolLibraryFile(path));
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The graphic symbol library '" + path + "' was not saved: it holds " +
                      std::to_string(kMaxLibrarySymbols + 1) + " symbols, more than the " +
                      std::to_string(kMaxLibrarySymbols) +
                      " a library file can hold, and could not be opened again. Delete symbols "
                      "the library no longer needs, then save it again; the file is unchanged.");
        EXPECT_EQ(SymbolLibraryChanged, -1);
    }
    EXPECT_EQ(ReadText(existing), before);
    // The refusal comes before anything is written, so no empty or partial file appears under the
    // new name.
    EXPECT_FALSE(std::filesystem::exists(fresh));
}

// Loading replaces the type table, so row numbers held elsewhere have to follow their alias to its
// new row. The file has Spot at 1 and Wash at 2, while the design has Wash at 1, Gone at 2 and
// Spot at 3.
TEST_F(LibraryCommandsTest, LoadInventoryRelinksInstrumentsByAlias) {
    Types({{{"Spot", "M", "S1"}}, {{"Wash", "M", "W1"}}});
    const std::string file = PathOf("stock.flb");
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, file), 0) << ui.PromptLog();
    }
    // The design's own types, in another order and with one the file lacks.
    Types({{{"Wash", "M", "W1"}}, {{"Gone", "M", "G"}}, {{"Spot", "M", "S1"}}});
    Instruments.ReDim(3);
    Instruments(1).Type = VariantValue(1);                 // Wash
    Instruments(2).Type = VariantValue(2);                 // Gone
    // Given as text on purpose: a Type can hold a number or a string, and both have to be
    // relinked.
    Instruments(3).Type = VariantValue(std::string("3"));  // Spot
    CurrentFixtureType = 3;
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadInventoryFile(file)) << ui.PromptLog();
    }
    EXPECT_EQ(TypeAliases(), (std::vector<std::string>{"Spot", "Wash"}));
    EXPECT_EQ(Instruments(1).Type.ToLong(), 2);
    // Gone is not in the file, so its instrument ends with 0, which is no row of the table,
    // instead of keeping a 2 that would now mean Wash.
    EXPECT_EQ(Instruments(2).Type.ToLong(), 0);
    EXPECT_EQ(Instruments(3).Type.ToLong(), 1);
    // The current type is a row number too and follows Spot from 3 to 1.
    EXPECT_EQ(CurrentFixtureType, 1);
}

TEST_F(LibraryCommandsTest, MergingTheSameFileTwiceKeepsEachTypeOnce) {
    Types({{{"Spot", "M", "S1"}}, {{"Wash", "M", "W1"}}});
    const std::string file = PathOf("stock.flb");
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, file), 0) << ui.PromptLog();
    }
    Types({{{"Own", "X", "1"}}, {{"My spot", "M", "S1"}}});
    // The first round adds just Wash, and the second finds each of the file's types present and
    // adds nothing.
    for (int round = 0; round < 2; ++round) {
        ScriptedUi ui;
        ASSERT_TRUE(MergeInventoryFile(file)) << ui.PromptLog();
    }
    // "Spot" is the same fixture as "My spot" (maker and model): kept once.
    EXPECT_EQ(TypeAliases(), (std::vector<std::string>{"Own", "My spot", "Wash"}));
}

TEST_F(LibraryCommandsTest, InventoryFilesOfOtherKindsAreReportedAndChangeNothing) {
    Types({{{"Spot", "M", "S1"}}});
    struct Case {
        std::string path;
        // A function pointer lets one loop run the load, merge and save commands, which share this
        // signature.
        bool (*command)(const std::string&);
        std::string prompt;
    } cases[] = {
        {PathOf("shop.dat"), &LoadInventoryFile,
         "Libray file not loaded." + NewLineText +
             "A .dat library file must be loaded from within an Inventory Editor window."},
        {PathOf("old.ovl"), &LoadInventoryFile, ""},
        {PathOf("old.ovl"), &MergeInventoryFile, ""},
        {PathOf("shop.dat"), &SaveInventoryFile, ""},
        {PathOf("stock.txt"), &SaveInventoryFile, ""},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        // Each case expects exactly one prompt, and this OK closes it.
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(c.command(c.path)) << c.path;
        ASSERT_EQ(ui.Prompts().size(), 1U) << c.path;
        if (!c.prompt.empty()) {
            EXPECT_EQ(ui.Prompts()[0].text, c.prompt);
        } else {
            EXPECT_NE(ui.Prompts()[0].text.find(c.path), std::string::npos) << ui.PromptLog();
        }
        // None of these paths is created by the test, so for the save commands this shows that a
        // refused kind of file leaves nothing on disk.
        EXPECT_FALSE(std::filesystem::exists(c.path)) << c.path;
        EXPECT_EQ(TypeAliases(), std::vector<std::string>{"Spot"});
    }
}

}  // namespace
}  // namespace libfiles_test
