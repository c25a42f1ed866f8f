// Adding symbols of another library file to the design's symbol library, and marking a tree
// node's symbols deleted.
#include "libraries/symbollibrarymerge.h"

#include <gtest/gtest.h>

#include <string>

#include "model/plot_tables.h"
#include "model/stats_statistics.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

// Checks how symbols from a merge array enter the global SymbolLibrary, as a group chosen by tree
// key or singly under a given name, and how a tree path marks merge records deleted. Group keys
// pass through ParseSymbolMergeKey before AddSymbolMergeGroup uses them. Names match in any case:
// a match is replaced in place, the rest are appended. Message boxes are answered by a ScriptedUi,
// whose answers must be queued before the call that asks. A symbol's own Flag of -1 means deleted,
// whereas on its elements -1 means in use.
SymbolDefinition Named(const std::string& name, const std::string& manuf, const std::string& lib,
                       int16_t flag = 0) {
    SymbolDefinition s;
    s.Name = name;
    s.Manuf = manuf;
    s.Lib = lib;
    s.Flag = flag;
    s.MaxX = 5;
    s.Lines(1).Flag = -1;
    s.Lines(1).Type = kSymbolLine;
    s.Lines(1).lineID = "id-" + name;
    return s;
}

class SymbolLibraryMergeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        SymbolLibrary.ReDim(0, 2);
        SymbolLibrary(0) = Named("Default", "", "");
        SymbolLibrary(1) = Named("Zoom", "ETC", "PROFILE");
        SymbolLibrary(2) = Named("Old Par", "ALTMAN", "PAR");
        // Against the library, "ZOOM" matches "Zoom" except for case, "Fresnel" and "Par 64" are
        // new, and "Gone" is already deleted.
        merge.ReDim(0, 4);
        merge(0) = Named("Default", "", "");
        merge(1) = Named("ZOOM", "ETC", "PROFILE");
        merge(2) = Named("Fresnel", "ETC", "WASH");
        merge(3) = Named("Gone", "ETC", "PROFILE", -1);
        merge(4) = Named("Par 64", "ALTMAN", "PAR");
    }
    // The library and the line table are global, so what a test puts there must not reach the next
    // one.
    void TearDown() override { ResetProgramState(); }
    VbArray<SymbolDefinition> merge;
};

TEST_F(SymbolLibraryMergeTest, KeysName) {
    struct Case {
        const char* key;
        SymbolMergeGroup::Kind kind;
        const char* manuf;
        const char* lib;
        const char* shown;
    };
    // The first bar divides manufacturer from library, so "B | C" stays whole, and a closing ">"
    // selects everything. The shown text drops the bar but keeps the blanks on both sides, hence
    // the double spaces.
    const Case cases[] = {
        {"ETC | PROFILE", SymbolMergeGroup::Kind::Library, "ETC", "PROFILE", "ETC  PROFILE"},
        {"ETC", SymbolMergeGroup::Kind::Manufacturer, "ETC", "", "ETC"},
        {"MySymbols>", SymbolMergeGroup::Kind::All, "", "", "MySymbols"},
        {"A | B | C", SymbolMergeGroup::Kind::Library, "A", "B | C", "A  B  C"}};
    for (const Case& c : cases) {
        const SymbolMergeGroup g = ParseSymbolMergeKey(c.key);
        EXPECT_EQ(g.kind, c.kind) << c.key;
        EXPECT_EQ(g.manuf, c.manuf) << c.key;
        EXPECT_EQ(g.lib, c.lib) << c.key;
        EXPECT_EQ(g.shown, c.shown) << c.key;
    }
    EXPECT_EQ(SymbolMergeGroupQuestion(ParseSymbolMergeKey("ETC")),
              "Are you sure you want to copy all symbols in category 'ETC' to the symbol library?");
}

TEST_F(SymbolLibraryMergeTest, AGroupReplacesByNameInAnyCaseAndAppendsTheRest) {
    EXPECT_EQ(AddSymbolMergeGroup(merge, ParseSymbolMergeKey("ETC | PROFILE"), 0), 1)
        << "the deleted one is left out";
    ASSERT_EQ(SymbolLibrary.UBound(), 2);
    EXPECT_EQ(SymbolLibrary(1).Name, "ZOOM") << "replaced in place";
    EXPECT_EQ(AddSymbolMergeGroup(merge, ParseSymbolMergeKey("ETC"), -1), 2);
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    EXPECT_EQ(SymbolLibrary(3).Name, "Fresnel");
    EXPECT_EQ(SymbolLibrary(3).Class, -1);
    // Unlike the narrower groups, this one takes the deleted "Gone" too. "Gone" and "Par 64" are
    // appended, moving the upper bound from 3 to 5, while the other three replace.
    EXPECT_EQ(AddSymbolMergeGroup(merge, ParseSymbolMergeKey("MySymbols>"), 0), 5)
        << "every record";
    EXPECT_EQ(SymbolLibrary.UBound(), 5);
    EXPECT_EQ(SymbolLibrary(0).Name, "Default");
}

// A group whose new names would pass the design's entity limit adds nothing, the library left
// whole, and says how many it would add; with room for them it is added.
TEST_F(SymbolLibraryMergeTest, AGroupBeyondTheEntityLimitAddsNothing) {
    // Every record: "Fresnel", "Gone" and "Par 64" are new, "Default" and "ZOOM" replace.
    LineItems.ReDim(0, kDrawingEntityLimit - 2 - CountDrawingEntities());
    const VbArray<SymbolDefinition> before = SymbolLibrary;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(AddSymbolMergeGroup(merge, ParseSymbolMergeKey("MySymbols>"), 0), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].title, "Merge Graphic Symbols");
        // Searching at position 0 only makes this a test of how the message begins; its remainder
        // is not checked.
        EXPECT_EQ(ui.Prompts()[0].text.rfind("The symbols of MySymbols would add 3 drawing "
                                             "entities (3 symbols), and only 2 fit",
                                             0),
                  0u)
            << ui.Prompts()[0].text;
    }
    EXPECT_RECORDS_EQ(SymbolLibrary.Items(), before.Items(), kSymbolDefinitionKeys);
    // One line item fewer leaves room for three, which shows that reaching the limit exactly is
    // allowed.
    LineItems.ReDimPreserve(LineItems.UBound() - 1);
    EXPECT_EQ(AddSymbolMergeGroup(merge, ParseSymbolMergeKey("MySymbols>"), 0), 5);
    EXPECT_EQ(SymbolLibrary.UBound(), 5);
    EXPECT_EQ(CountDrawingEntities(), kDrawingEntityLimit);
}

TEST_F(SymbolLibraryMergeTest, OneSymbolUnderANameOfTheUsersChoice) {
    // The library comes before the manufacturer here, the reverse of Named(). The result is the
    // entry's index in the library, and the blanks around the name are trimmed.
    EXPECT_EQ(AddSymbolMergeSingle(merge, 2, " Wash 6 ", "WASH", "ETC", 0), 3);
    EXPECT_EQ(SymbolLibrary(3).Name, "Wash 6");
    EXPECT_EQ(SymbolLibrary(3).Lines(1).lineID, "id-Fresnel") << "the elements come whole";
    EXPECT_EQ(SymbolLibrary(3).Number, 3);
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);  // rename instead
        EXPECT_EQ(AddSymbolMergeSingle(merge, 4, "old par", "PAR", "ALTMAN", 0), -1);
        EXPECT_EQ(ui.Prompts().at(0).title, "Name Already Exists!");
    }
    EXPECT_EQ(SymbolLibrary(2).Name, "Old Par");
    {
        ScriptedUi ui;
        // Answers are used in order: No declines the renaming, then Yes agrees to the replacement.
        // The entry keeps index 2 but takes the new spelling of the name.
        ui.AnswerMessageBox(vbNo);
        ui.AnswerMessageBox(vbYes);  // replace
        EXPECT_EQ(AddSymbolMergeSingle(merge, 4, "old par", "PAR", "ALTMAN", -1), 2);
    }
    EXPECT_EQ(SymbolLibrary(2).Name, "old par");
    EXPECT_EQ(SymbolLibrary(2).Class, -1);
    EXPECT_EQ(AddSymbolMergeSingle(merge, 9, "x", "", "", 0), -1) << "outside the merge array";
}

// The depth of the path sets the reach: three parts mark one symbol, two a library, one a whole
// manufacturer. Records stay in the array with Flag at -1.
TEST_F(SymbolLibraryMergeTest, MarkingANodeDeleted) {
    EXPECT_EQ(MarkSymbolMergeNodeDeleted(merge, "ETC\\PROFILE\\ZOOM"),
              "  datCat: 0  Manuf: ETC  Lib: PROFILE  Sym: ZOOM  Tag: ");
    EXPECT_EQ(merge(1).Flag, -1);
    EXPECT_EQ(merge(2).Flag, 0);
    MarkSymbolMergeNodeDeleted(merge, "ETC\\WASH");
    EXPECT_EQ(merge(2).Flag, -1);
    EXPECT_EQ(merge(4).Flag, 0);
    MarkSymbolMergeNodeDeleted(merge, "ALTMAN");
    EXPECT_EQ(merge(4).Flag, -1);
}

}  // namespace
