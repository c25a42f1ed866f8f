// The symbol library the drawing window starts with.
#include "storage/startlibrary.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "storage/symbolfile.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Runs LoadStartingSymbolLibrary against the program's global library state, with both library
// paths pointing into a temporary folder. SetUp creates no library file, so each test decides
// which exist: the one SymbolLibraryFile names, orbvan.gph in the same folder, both or neither.
// ScriptedUi answers the message boxes, and an answer has to be queued before the call that shows
// the box.
class StartLibraryTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("darvello-startlib"));
        dir_ = folder_.Path();
        SymbolLibraryDirectory = dir_.string();
        SymbolLibraryFile = (dir_ / "mySystemSymbols.gph").string();
    }
    void TearDown() override { ResetProgramState(); }
    // A library file of the default symbol and two more.
    void WriteLibrary(const std::string& path) {
        // Bounds are inclusive, so 0 to 2 makes three entries, just enough for a later load to
        // leave the library alone.
        VbArray<SymbolDefinition> symbols(0, 2);
        symbols(0) = MakeDefaultSymbol();
        symbols(1).Name = "Bench";
        symbols(2).Name = "Chair";
        ASSERT_EQ(SaveSymbolFile(path, symbols, 0), 0);
    }

    ScriptedUi ui_;
    TempFolder folder_;  // removed after TearDown
    fs::path dir_;
};

TEST_F(StartLibraryTest, WithoutAnyLibraryFileTheDefaultSymbolIsLoaded) {
    // Two entries are below the three that would stop the load, so "Leftover" has to give way to
    // the default symbol.
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "Leftover";
    ui_.AnswerMessageBox(vbOK);
    EXPECT_TRUE(LoadStartingSymbolLibrary());
    ASSERT_EQ(ui_.Prompts().size(), 1u);
    EXPECT_EQ(ui_.Prompts()[0].text,
              "Cannot find Graphics Library file " + (dir_ / "orbvan.gph").string() + "." +
                  NewLineText + "Loading Default Symbol Library." + NewLineText +
                  "The System Properties window will load, check to ensure the folders to the "
                  "Library, Symbol and Files Folders are set correctly.");
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    EXPECT_RECORD_EQ(SymbolLibrary(0), MakeDefaultSymbol(), kSymbolDefinitionKeys);
}

TEST_F(StartLibraryTest, TheUserLibraryOrTheShippedOneIsRead) {
    WriteLibrary((dir_ / "orbvan.gph").string());
    EXPECT_FALSE(LoadStartingSymbolLibrary());
    EXPECT_EQ(SymbolLibrary.UBound(), 2);
    EXPECT_EQ(SymbolLibraryLoaded, -1);
    // A library of three entries or more is left alone.
    SymbolLibrary(1).Name = "Kept";
    EXPECT_FALSE(LoadStartingSymbolLibrary());
    EXPECT_EQ(SymbolLibrary(1).Name, "Kept");

    // Without this reset the three entries still loaded would make the next call return before
    // reading. The paths are then set again.
    ResetProgramState();
    SymbolLibraryDirectory = dir_.string();
    SymbolLibraryFile = (dir_ / "mine.gph").string();
    WriteLibrary(SymbolLibraryFile);
    EXPECT_FALSE(LoadStartingSymbolLibrary());
    // orbvan.gph still exists from the first half, so this shows that the user's file is
    // preferred.
    EXPECT_EQ(DataFilePath, SymbolLibraryFile);
}

TEST_F(StartLibraryTest, AFileThatCannotBeReadLeavesTheDefaultSymbol) {
    const std::string path = (dir_ / "orbvan.gph").string();
    if (FILE* f = std::fopen(path.c_str(), "wb")) {
        std::fputs("\x01 damaged", f);
        std::fclose(f);
    }
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "Leftover";
    ui_.AnswerMessageBox(vbOK);  // the store's message
    // False even though the read failed; true is expected only where neither file exists.
    EXPECT_FALSE(LoadStartingSymbolLibrary());
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    EXPECT_EQ(SymbolLibrary(0).Name, "Default");

    SymbolLibraryFile = (dir_ / "old.sym").string();  // no legacy reader installed
    if (FILE* f = std::fopen(SymbolLibraryFile.c_str(), "wb")) std::fclose(f);
    // The library holds one entry by now, so this call tries to load again.
    EXPECT_FALSE(LoadStartingSymbolLibrary());
    EXPECT_EQ(SymbolLibrary.UBound(), 0);
}

}  // namespace
