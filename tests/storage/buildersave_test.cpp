// Saving the quick symbol builder's symbol: the record it writes or replaces, the name check,
// the points it adds, the library file merge and the questions on the way.
#include "storage/buildersave.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/vbstrings.h"
#include "cad/engine/symboleditor.h"
#include "libraryfile_testing.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "storage/librarycommands.h"
#include "storage/symbolfile.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"

namespace libfiles_test {

namespace {

// Saves a builder symbol through SaveBuilderSymbol and checks the outcome, the prompts and the
// global tables. Answers are queued in ui_ before the call, in the order the questions will come:
// a name clash if there is one, the library file, a notice about where the symbol went, then
// editing. A symbol's record lives in SymbolLibrary and its polyline points in
// SymbolPolylinePoints, tied together by the line id, so both are compared. MakeLibrary sets up
// this shared state anew.
constexpr int32_t kCareful = vbYesNo + vbCritical + vbDefaultButton2;  // 276

// Built when called, so NewLineText is read while a test runs and not during static
// initialization.
std::string FileQuestion() {
    return "Do you also want to save this symbol to the mySystemSymbol.gph library file?" +
           NewLineText + "Selecting NO will only save the symbol into the current design file.";
}
const std::string kEditQuestion = "Do you also want to edit this symbol in the Symbol Editor?";
const std::string kKeptWithDrawing =
    "Graphic Symbol will be saved with your drawing file next time you save it.The symbol is "
    "NOT saved in the System Symbol Library.";

class BuilderSaveTest : public LibraryFileTest {
  protected:
    void SetUp() override {
        LibraryFileTest::SetUp();
        MakeLibrary();
    }
    // Fresh state: the library, a working symbol and the fields of the window.
    void MakeLibrary() {
        // Comes first, since everything below fills the global state. Tests that loop over cases
        // call MakeLibrary again to start each case from the same library; the prompts recorded in
        // ui_ are not cleared by that.
        ResetProgramState();
        // Default, "Leko" (polyline LINE-11, 3 points), "Fresnel" (polyline LINE-21, 2 points)
        SymbolLibrary.ReDim(0, 2);
        SymbolLibrary(0) = MakeDefaultSymbol();
        SymbolLibrary(1) = FullLibrarySymbol("Leko", 1);
        SymbolLibrary(2) = FullLibrarySymbol("Fresnel", 2);
        AddPoints("LINE-11", 3);
        AddPoints("LINE-21", 2, 10.0f);
        working = FullLibrarySymbol("working", 5);  // polyline LINE-51
        // Number, Flag and Class get values that a new record must not keep, so a save that merely
        // copied the working symbol would fail the comparison with Expected.
        working.Number = 42;
        working.Flag = -1;
        working.Class = 1;
        // Bounds 0 to 2 make three elements, but the points start at index 1 and element 0 stays
        // unused.
        workingPoints.ReDim(0, 2);
        for (int i = 1; i <= 2; ++i) {
            workingPoints(i).lineID = "LINE-51";
            workingPoints(i).idx = i;
            workingPoints(i).X = 100.0f + i;
            workingPoints(i).Y = -100.0f - i;
        }
        fields.name = "Scoop";
        // The blanks around type and category are there to be trimmed: Expected wants "ACME" and
        // "FLOODS".
        fields.type = "  ACME ";
        fields.category = " FLOODS  ";
        fields.height = "2.5";
        // Both flags start as set (-1), so that a test can see whether the save cleared them.
        SymbolEditorChanged = -1;
        SymbolLibraryChanged = -1;
    }
    // The record the save should write from the working symbol.
    SymbolDefinition Expected(int32_t number, int16_t symbolClass, const std::string& name) const {
        // Starts from the whole working symbol, so fields not changed below are expected to pass
        // through the save untouched.
        SymbolDefinition want = working;
        want.Flag = 0;
        want.Number = number;
        want.Class = symbolClass;
        want.Name = name;
        want.Manuf = "ACME";
        want.Lib = "FLOODS";
        want.MaxZ = 2.5f;
        return want;
    }
    // Prompt i of the save that began after `first` prompts.
    void ExpectPrompt(size_t i, const std::string& text, int32_t buttons, size_t first = 0) {
        // The prompt list grows over the whole test. A second save whose prompts start at 4 passes
        // first = 4, and its prompt 0 is then entry 4.
        i += first;
        // Leaves this helper before the lines below could index past the end of the list; the
        // calling test goes on.
        ASSERT_LT(i, ui_.Prompts().size());
        EXPECT_EQ(ui_.Prompts()[i].text, text) << "prompt " << i;
        EXPECT_EQ(ui_.Prompts()[i].buttons, buttons) << "prompt " << i;
    }
    SymbolDefinition working;
    VbArray<PolylinePoint> workingPoints;
    BuilderSaveFields fields;
};

TEST_F(BuilderSaveTest, ANewSymbolIsAppendedWithTheWindowsFieldsAndItsPoints) {
    ui_.AnswerMessageBox(vbYes);  // also into the library file
    ui_.AnswerMessageBox(vbOK);   // no library file loaded
    ui_.AnswerMessageBox(vbNo);   // no editing
    const int32_t pointsBefore = SymbolPolylinePoints.UBound();
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    ASSERT_EQ(SymbolLibrary.UBound(), 3);
    // The library ended at 2, so the new record gets index 3 and the same Number. Class 0 follows
    // from the Yes to the library file question.
    EXPECT_RECORD_EQ(SymbolLibrary(3), Expected(3, 0, "Scoop"), kSymbolDefinitionKeys);
    EXPECT_EQ(CurrentLibrarySymbol, 3);
    // Two points are added, not three: element 0 of the working array is not copied.
    ASSERT_EQ(SymbolPolylinePoints.UBound(), pointsBefore + 2);
    EXPECT_EQ(PointsOf("LINE-51"),
              (std::vector<PointValue>{{1, 101.0f, -101.0f, 0}, {2, 102.0f, -102.0f, 0}}));
    EXPECT_EQ(SymbolPolylinePoints(pointsBefore + 1).lineID, "LINE-51") << "appended at the end";
    ASSERT_EQ(ui_.Prompts().size(), 3u);
    ExpectPrompt(0, FileQuestion(), kCareful);
    ExpectPrompt(1, kKeptWithDrawing, vbOKOnly);
    ExpectPrompt(2, kEditQuestion, kCareful);
    // The answer was Yes, but no library file is loaded, so the symbol exists in the design alone
    // and the design counts as modified.
    EXPECT_EQ(DesignModified, -1) << "the design must be saved to keep the symbol";
    EXPECT_EQ(SymbolLibraryChanged, 0);
    EXPECT_EQ(SymbolEditorChanged, 0);
}

TEST_F(BuilderSaveTest, HeightTypeAndCategoryTexts) {
    struct Case {
        const char* height;
        float maxZ;
        const char* type;
        const char* manuf;
    } cases[] = {
        {"", 0, "", ""},
        {"2.5", 2.5f, " T ", "T"},
        {"  4.75 m", 4.75f, "Type X", "Type X"},
        {"tall", 0, "  ", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string("height '") + c.height + "'");
        fields.height = c.height;
        fields.type = c.type;
        // The category gets the same text as the type, so one expected value serves for both Manuf
        // and Lib.
        fields.category = c.type;
        ui_.AnswerMessageBox(vbNo);
        ui_.AnswerMessageBox(vbOK);
        ui_.AnswerMessageBox(vbNo);
        // Every case needs a name of its own. A name already in the library would bring up the
        // update question first and shift the queued answers by one.
        fields.name = std::string("Height ") + c.height;
        ASSERT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
        const SymbolDefinition& saved = SymbolLibrary(SymbolLibrary.UBound());
        EXPECT_EQ(saved.MaxZ, c.maxZ);
        EXPECT_EQ(saved.Manuf, c.manuf);
        EXPECT_EQ(saved.Lib, c.manuf);
        EXPECT_EQ(saved.Class, -1) << "No keeps the symbol in the design only";
    }
}

TEST_F(BuilderSaveTest, ANameInUseInAnyCaseOrWithBlanksAsksToUpdateThatSymbol) {
    for (const char* typed : {"leko", "  Leko  ", " LEKO"}) {
        SCOPED_TRACE(typed);
        MakeLibrary();
        // Prompts of earlier rounds are still in the list, so the position where this round begins
        // is remembered.
        const size_t first = ui_.Prompts().size();
        fields.name = typed;
        ui_.AnswerMessageBox(vbYes);  // update
        ui_.AnswerMessageBox(vbYes);
        ui_.AnswerMessageBox(vbOK);
        ui_.AnswerMessageBox(vbNo);
        const std::string trimmed = vb::Trim(typed);
        EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
        ExpectPrompt(0,
                     "Graphic Symbol with name '" + trimmed + "' already exists." + NewLineText +
                         "Update existing Symbol with this symbol?",
                     vbYesNo, first);
        ASSERT_EQ(SymbolLibrary.UBound(), 2) << "no new record";
        // The record keeps its place and takes its index 1 as Number, but the name becomes the
        // typed one without its blanks: "leko" replaces "Leko".
        EXPECT_RECORD_EQ(SymbolLibrary(1), Expected(1, 0, trimmed), kSymbolDefinitionKeys);
        EXPECT_EQ(SymbolLibrary(2).Name, "Fresnel");
        EXPECT_EQ(CurrentLibrarySymbol, 1);
    }
}

TEST_F(BuilderSaveTest, DecliningTheUpdateSavesNothingAndKeepsTheWindowOpen) {
    fields.name = "FRESNEL";
    // The clash is with record 2, so a save that wrongly moved the selection to that record would
    // be noticed.
    CurrentLibrarySymbol = 1;
    // Full copies taken before the call; afterwards each record and the whole point table are
    // compared with them.
    const VbArray<SymbolDefinition> libraryBefore = SymbolLibrary;
    const VbArray<PolylinePoint> pointsBefore = SymbolPolylinePoints;
    ui_.AnswerMessageBox(vbNo);
    ui_.AnswerMessageBox(vbOK);
    // NameClash is a result of its own, so the caller can tell a refused save from a finished one.
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::NameClash);
    ASSERT_EQ(ui_.Prompts().size(), 2u);
    ExpectPrompt(1, "Rename this Symbol to a unique name.", vbOKOnly);
    ASSERT_EQ(SymbolLibrary.UBound(), libraryBefore.UBound());
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
        EXPECT_RECORD_EQ(SymbolLibrary(i), libraryBefore(i), kSymbolDefinitionKeys) << i;
    EXPECT_TRUE(PointsEqual(SymbolPolylinePoints.Items(), pointsBefore.Items()));
    EXPECT_EQ(CurrentLibrarySymbol, 1);
    // Still set, because nothing was saved.
    EXPECT_EQ(SymbolEditorChanged, -1);
    EXPECT_EQ(DesignModified, 0);
}

TEST_F(BuilderSaveTest, RefilingALibrarySymbolOverwritesItWithoutANameCheck) {
    // With this off, the record to overwrite is the one CurrentLibrarySymbol points at, and the
    // name plays no part in finding it.
    fields.buildingNewSymbol = false;
    fields.name = "Leko";  // the name of another record
    CurrentLibrarySymbol = 2;
    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);
    ui_.AnswerMessageBox(vbNo);
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    // Three prompts and no question about the name, although the library now holds "Leko" twice.
    ASSERT_EQ(ui_.Prompts().size(), 3u);
    ExpectPrompt(0, FileQuestion(), kCareful);
    ASSERT_EQ(SymbolLibrary.UBound(), 2);
    // Number is left as the working symbol holds it
    EXPECT_RECORD_EQ(SymbolLibrary(2), Expected(42, 0, "Leko"), kSymbolDefinitionKeys);
    EXPECT_EQ(SymbolLibrary(1).Name, "Leko");
    // Record 1 keeps its own polyline; sharing the name did not make it a target.
    EXPECT_EQ(SymbolLibrary(1).Lines(1).lineID, "LINE-11");
    EXPECT_EQ(CurrentLibrarySymbol, 2);
}

TEST_F(BuilderSaveTest, AReplacedRecordDrawsEachVertexOnce) {
    struct Case {
        const char* name;
        bool sharedWithFresnel;
        size_t pointsInUse;
    } cases[] = {{"own points", false, 3}, {"points another symbol draws too", true, 6}};
    // Replacing "Leko" frees its 3 old points if no other symbol draws them, which leaves the 3
    // new ones. If "Fresnel" draws them too they must stay, and 3 + 3 = 6 are in use.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MakeLibrary();
        // Re-filing "Leko" with copies of its own points under its own line id, moved by the
        // builder.
        fields.buildingNewSymbol = false;
        CurrentLibrarySymbol = 1;
        // A copy of the record including its line id, so old and new points share the id "LINE-11"
        // and the id alone cannot tell them apart.
        working = SymbolLibrary(1);
        const std::vector<PointValue> own = PointsOf("LINE-11");
        ASSERT_EQ(own.size(), 3u);
        workingPoints.ReDim(0, 3);
        for (int i = 1; i <= 3; ++i) {
            workingPoints(i).lineID = "LINE-11";
            workingPoints(i).idx = own[i - 1].idx;
            // The shift by 1 in X is the mark by which the new points are recognized below.
            workingPoints(i).X = own[i - 1].x + 1;
            workingPoints(i).Y = own[i - 1].y;
            workingPoints(i).Z = own[i - 1].z;
        }
        // Makes a second symbol refer to the same points, so freeing them would damage "Fresnel".
        if (c.sharedWithFresnel) SymbolLibrary(2).Lines(2).lineID = "LINE-11";
        const std::vector<PointValue> fresnelBefore = PointsOf("LINE-21");
        const int32_t tableBefore = SymbolPolylinePoints.UBound();
        ui_.AnswerMessageBox(vbYes);
        ui_.AnswerMessageBox(vbOK);
        ui_.AnswerMessageBox(vbNo);
        EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
        // The table grows by 3 in both cases. Freed points keep their entries, so the saving shows
        // in what PointsOf finds and not in the table's size.
        EXPECT_EQ(SymbolPolylinePoints.UBound(), tableBefore + 3) << "freed points stay marked";
        const std::vector<PointValue> now = PointsOf("LINE-11");
        ASSERT_EQ(now.size(), c.pointsInUse);
        for (size_t i = 0; i < 3; ++i) {
            // New points are appended, so they are the last three found: entries 0 to 2 of 3, or 3
            // to 5 of 6.
            const PointValue& point = now[now.size() - 3 + i];
            EXPECT_EQ(point.x, own[i].x + 1) << "the builder's points are the ones drawn";
            EXPECT_EQ(point.idx, own[i].idx);
        }
        EXPECT_EQ(PointsOf("LINE-21"), fresnelBefore);
    }
}

TEST_F(BuilderSaveTest, TheLibraryFileTakesTheSymbolUnlessItIsForTheDesignOnly) {
    SymbolLibraryFile = PathOf("symbols.gph");
    // Puts the three starting symbols into a real file, so the save has something to merge into. A
    // result of 0 means success.
    ASSERT_EQ(SaveSymbolFile(SymbolLibraryFile, SymbolLibrary, 0), 0);
    SymbolLibraryLoaded = -1;

    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);
    ui_.AnswerMessageBox(vbNo);
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    ASSERT_EQ(ui_.Prompts().size(), 3u);
    ExpectPrompt(1, "Graphic Symbol saved to the Graphic Symbol Library file " + SymbolLibraryFile,
                 vbOKOnly);
    EXPECT_EQ(SymbolLibraryChanged, 0);
    EXPECT_EQ(SymbolEditorChanged, 0);
    // The symbol is in the library file as well, so unlike a save without a loaded library this
    // one does not mark the design as modified.
    EXPECT_EQ(DesignModified, 0);

    fields.name = "Kept In The Design";
    ui_.AnswerMessageBox(vbNo);
    // Two answers are enough here: after No to the library file there is no notice, and the
    // editing question follows at once. The count goes from 3 to 5.
    ui_.AnswerMessageBox(vbNo);
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    ASSERT_EQ(ui_.Prompts().size(), 5u) << "nothing said about a file that was not written";
    EXPECT_EQ(SymbolLibrary(SymbolLibrary.UBound()).Class, -1);
    EXPECT_EQ(SymbolLibraryChanged, 0);
    EXPECT_EQ(DesignModified, -1) << "the symbol lives in the design file alone";

    VbArray<SymbolDefinition> file;
    // Reads the file into an array of its own, so the checks below look at what was written and
    // not at the library in memory.
    ASSERT_EQ(ReadSymbolFileToArray(0, 0, SymbolLibraryFile, file), 0);
    std::vector<std::string> names;
    int32_t scoop = -1;
    for (int32_t i = 0; i <= file.UBound(); ++i) {
        names.push_back(file(i).Name);
        if (file(i).Name == "Scoop") scoop = i;
    }
    // "Kept In The Design" is missing, as it should be, and the symbols that were there before the
    // merge are still in their old order.
    EXPECT_EQ(names, (std::vector<std::string>{"Default", "Leko", "Fresnel", "Scoop"}));
    ASSERT_GE(scoop, 0);
    EXPECT_EQ(file(scoop).Manuf, "ACME");
    EXPECT_EQ(file(scoop).MaxZ, 2.5f);
    const SymbolPrimitive& polyline = file(scoop).Lines(1);
    ASSERT_EQ(polyline.Type, kSymbolPolyline);
    // The line id is taken from the record just read instead of being assumed to be "LINE-51";
    // what counts is that it leads to the right points.
    EXPECT_EQ(PointsOf(polyline.lineID),
              (std::vector<PointValue>{{1, 101.0f, -101.0f, 0}, {2, 102.0f, -102.0f, 0}}));
}

TEST_F(BuilderSaveTest, AFailedMergeClaimsNoSuccessAndLeavesTheLibraryMarkedChanged) {
    // The folder does not exist, so the file can be neither read nor created, and each failure
    // brings its own message.
    SymbolLibraryFile = PathOf("no such folder/symbols.gph");
    SymbolLibraryLoaded = -1;
    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);  // the file is not found
    ui_.AnswerMessageBox(vbOK);  // it cannot be written
    ui_.AnswerMessageBox(vbNo);
    // The outcome is still Saved, because the record reached the library in memory before the file
    // failed.
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    // Looks through all prompts, since the success text must not turn up at any position.
    for (const RecordedPrompt& prompt : ui_.Prompts())
        EXPECT_EQ(prompt.text.find("Graphic Symbol saved to"), std::string::npos) << prompt.text;
    // Stays set, so the program still knows that the library holds something its file lacks.
    EXPECT_EQ(SymbolLibraryChanged, -1);
    EXPECT_EQ(SymbolLibrary(SymbolLibrary.UBound()).Name, "Scoop") << "kept in the design";
}

TEST_F(BuilderSaveTest, YesToEditingNamesTheSymbolAndAsksForTheEditor) {
    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);
    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);
    fields.name = "  Scoop 2 ";
    // A Yes to the last question changes the outcome and adds a fourth prompt; opening the editor
    // is left to the caller.
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::SavedAndEdit);
    ASSERT_EQ(ui_.Prompts().size(), 4u);
    // The message quotes the name as it was stored, "Scoop 2", without the blanks typed around it.
    ExpectPrompt(3,
                 "The Symbol Editor will now open" + NewLineText +
                     "Within the Symbol Editor, Select the new symbol named Scoop 2 by clicking "
                     "on its name and selecting Edit Graphic Symbol from the displayed dropdown "
                     "menu",
                 vbOKOnly);
}

TEST_F(BuilderSaveTest, ASymbolWithoutPolylinesLeavesThePointTableAlone) {
    // Bounds 0 to 0 leave just the unused element 0, which stands for no points at all.
    workingPoints.ReDim(0, 0);
    const VbArray<PolylinePoint> before = SymbolPolylinePoints;
    ui_.AnswerMessageBox(vbYes);
    ui_.AnswerMessageBox(vbOK);
    ui_.AnswerMessageBox(vbNo);
    EXPECT_EQ(SaveBuilderSymbol(working, workingPoints, fields), BuilderSaveOutcome::Saved);
    // Compares the whole table, so an entry added, freed or changed by the save would show up.
    EXPECT_TRUE(PointsEqual(SymbolPolylinePoints.Items(), before.Items()));
}

}  // namespace

}  // namespace libfiles_test
