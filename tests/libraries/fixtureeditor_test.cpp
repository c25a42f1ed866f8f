// The fixture library editor apart from its window: showing and storing a fixture type, the
// New / Update / Close flow with its questions, the editor's tree, the deletes.
#include "libraries/fixtureeditor.h"

#include <gtest/gtest.h>

#include <locale>
#include <string>
#include <vector>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "testing/inventorytree_testing.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

class FixtureEditorTest : public ::testing::Test {
  protected:
    // The three types cover the cases the delete tests need: type 1 hangs on a live unit, type 2
    // only on a deleted one, and type 3 on none. Types 1 and 3 share a category but differ in
    // size, which gives the tree its extra level.
    void SetUp() override {
        ResetProgramState();
        InitAccessoryTable();
        FixtureTypes.ReDim(0, 3);
        Type(1, "ELLIPSOIDAL", "26deg", "Acme", "Spot 50");
        Type(2, "PAR", "", "Zeta", "Can");
        Type(3, "ELLIPSOIDAL", "36deg", "Acme", "Spot 36");
        Instruments.ReDim(0, 2);
        Instruments(1).Type = 1;
        Instruments(2).Type = 2;
        Instruments(2).Flag = -1;  // removed from the plot
        CurrentFixtureType = 1;
    }
    void TearDown() override { ResetProgramState(); }

    // Writes into an existing row, so the table must be dimensioned first. Fields not named here
    // keep what the row held.
    static void Type(int32_t row, const char* type, const char* size, const char* manuf,
                     const char* model) {
        FixtureType& t = FixtureTypes(row);
        t.Type = type;
        t.TypeMod = size;
        t.Manuf = manuf;
        t.Model = model;
        t.NumLamps = t.NumCircuits = 1;
        t.Qty = 4;
    }

    // The hook is set before Load, so a menu rebuild during loading would be counted too; the
    // tests that expect 0 rely on loading causing none. The callback points at this fixture, so
    // the editor must not outlive the test.
    FixtureLibraryEditor Opened() {
        FixtureLibraryEditor editor;
        editor.hooks.RebuildMenus = [this] { ++menuRebuilds; };
        editor.Load();
        return editor;
    }

    int menuRebuilds = 0;
};

TEST_F(FixtureEditorTest, ShowingATypeNeverChangesItsRecordAndAnUnrelatedEditKeepsTheRest) {
    // Values the fields cannot show as stored: a type no list entry equals, no lamps, more
    // circuits than the box allows, a negative moving kind, greyed fixed focus.
    FixtureType& t = FixtureTypes(1);
    t.Type = "Profile";
    t.NumLamps = 0;
    t.NumCircuits = 16;
    t.Moveable = -2;
    t.FixFoc = 2;
    t.MinLevel = 7;
    t.ChCyan = 0;
    t.ChYellow = 5;
    t.LampSpacing = 3.3f;
    t.PCMax = 123456;
    t.Price1 = 12.5f;
    // Taken before the editor opens, so that both showing and storing are compared with the
    // untouched record.
    const FixtureType before = t;

    FixtureLibraryEditor editor = Opened();
    EXPECT_RECORD_EQ(FixtureTypes(1), before, kFixtureTypeKeys);
    EXPECT_EQ(FixtureTypes(1).Moveable, -2);  // not a stored key: compared alone
    EXPECT_EQ(editor.form.InstType, "MONOLIGHT");
    EXPECT_EQ(editor.form.Lamps, "1");
    EXPECT_EQ(editor.form.Circuits, "16");
    EXPECT_EQ(editor.form.AutoType, 2);
    EXPECT_EQ(editor.form.FixFocus, 2);
    EXPECT_EQ(editor.form.Price, "12.50");
    EXPECT_EQ(editor.form.Parameter[7], "0");  // cyan 0: the mixing page shows zeros
    // The spacing box is off for this type, yet the stored 3.3 has to survive the Update below.
    EXPECT_FALSE(editor.form.LampSpaceEnabled);

    // Setting a form field alone tells the editor nothing; MarkChanged does, and without it Update
    // would store nothing.
    editor.form.Notes = "hung on the FOH bar";
    editor.MarkChanged();
    ScriptedUi ui;
    ASSERT_TRUE(editor.Update());
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();  // only the notes changed
    FixtureType expected = before;
    expected.Notes = "hung on the FOH bar";
    EXPECT_RECORD_EQ(FixtureTypes(1), expected, kFixtureTypeKeys);
    EXPECT_EQ(FixtureTypes(1).Moveable, -2);
    EXPECT_EQ(menuRebuilds, 0);  // the identity is unchanged: the menus stay
}

TEST_F(FixtureEditorTest, StoringEditedFieldsConvertsEachAsTheFormSays) {
    // The unit hangs type 1 and has the same lamp, so the new lamp code must reach the unit as
    // well as the type.
    FixtureTypes(1).Lamp = "HPL575";
    Instruments(1).Lamp = "HPL575";
    FixtureLibraryEditor editor = Opened();
    FixtureForm& f = editor.form;
    f.Manuf = "   ";
    f.Qty = "99999999999";  // too large for a stock quantity of 32 bits
    f.refID = "77.5";
    f.LampCode = " FLK ";
    f.Wattage = "575";
    f.Lamps = "0";
    f.Circuits = "3";
    f.fxVoltage = "";  // no number: kept
    f.AutoType = 2;
    f.PAN = "540.5";
    f.TILT = "541.5";
    f.ParameterCheck[6] = false;
    f.Parameter[6] = "9";
    // Box 9 is checked, so its 12 is stored, as ChIris below shows.
    f.ParameterCheck[9] = true;
    f.Parameter[9] = "12";
    f.PC = {"1000", "2000", "99999999999"};
    f.MF[1] = "0.7";
    f.MOL = {"10", "254"};
    // These two are set on the record after the form was loaded. The boxes for them hold nothing
    // usable, so 120 and 5 must still be there after the Update.
    FixtureTypes(1).FxVoltage = 120;
    FixtureTypes(1).PCMax = 5;
    editor.MarkChanged();
    const std::string manufBefore = FixtureTypes(1).Manuf;
    // A precondition of the test: the blank maker box would store "Generic", so the "nothing
    // stored" check below only means something if the maker was different before.
    ASSERT_NE(manufBefore, "Generic");
    ScriptedUi ui;
    // The stock that does not fit refuses the whole Update with a message naming the box.
    ui.AnswerMessageBox(vbOK);
    // The refusal has to come before the first write. A field stored ahead of the stock check
    // would leave the type half changed, which the maker check below would show.
    EXPECT_FALSE(editor.Update());
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("Qty in Stock: \"99999999999\" is not a whole number "
                                        "from -2147483648 to 2147483647."),
              std::string::npos)
        << ui.Prompts()[0].text;
    EXPECT_EQ(FixtureTypes(1).Manuf, manufBefore) << "nothing stored";
    EXPECT_EQ(editor.ChangeFlag, -1) << "the edits stay to be corrected";
    // No second MarkChanged is needed, because the refused Update left ChangeFlag at -1. 40000 is
    // above 32767 and would not fit in 16 bits.
    f.Qty = "40000";  // a stock beyond 16 bits is kept whole
    ASSERT_TRUE(editor.Update()) << ui.PromptLog();
    const FixtureType& t = FixtureTypes(1);
    // The maker changed from Acme, but only MarkChanged was called and not MarkIdentityChanged, so
    // no new-entry question comes up and row 1 itself is overwritten.
    EXPECT_EQ(t.Manuf, "Generic");
    EXPECT_EQ(t.Qty, 40000);
    EXPECT_EQ(t.refID, 78);  // 77.5 rounds to the even neighbour
    EXPECT_EQ(t.Lamp, "FLK");
    EXPECT_EQ(Instruments(1).Lamp, "FLK");
    // The box said 0, but a type is stored with at least one lamp.
    EXPECT_EQ(t.NumLamps, 1);
    EXPECT_EQ(t.NumCircuits, 3);
    EXPECT_EQ(t.FxVoltage, 120);
    EXPECT_EQ(t.Moveable, 2);
    // The moving kind is passed on to the unit that hangs this type.
    EXPECT_EQ(Instruments(1).Automated, 2);
    // Halves go to the even neighbour: 540.5 becomes 540 and 541.5 becomes 542. Only the pair
    // shows this, since rounding up would also give 542.
    EXPECT_EQ(t.PAN, 540.0f);
    EXPECT_EQ(t.TILT, 542.0f);
    EXPECT_EQ(t.ChCyan, 0);
    EXPECT_EQ(t.ChIris, 12);
    EXPECT_EQ(t.PCMin, 1000);
    EXPECT_EQ(t.PCMax, 5);  // beyond 32 bits: kept
    EXPECT_EQ(t.MFMid, 0.7f);
    EXPECT_EQ(t.MOLI, 10.0f);
    EXPECT_EQ(t.MOLM, 254.0f);
    // The new lamp code joins the lamp table with the wattage box's value.
    bool found = false;
    // Valid rows run from 1 to UBound. If the code is missing, found stays false, so one check
    // covers both the added row and its wattage.
    for (int32_t l = 1; l <= Lamps.UBound(); ++l)
        if (Lamps(l).Code == "FLK") found = Lamps(l).Wattage == 575;
    EXPECT_TRUE(found);
    EXPECT_NE(std::find(f.LampCodeList.begin(), f.LampCodeList.end(), "FLK"), f.LampCodeList.end());
}

// A program-wide locale with a decimal comma changes nothing: fields show and read ".".
TEST_F(FixtureEditorTest, NumbersUseThePointWhateverTheLocale) {
    struct CommaPoint : std::numpunct<char> {
        char do_decimal_point() const override { return ','; }
    };
    // The locale takes over the facet made with new and deletes it when no longer used, so there
    // is no delete here. The old global locale is kept so that it can be put back.
    const std::locale before =
        std::locale::global(std::locale(std::locale::classic(), new CommaPoint));
    FixtureTypes(1).MFMid = 0.75f;
    FixtureLibraryEditor editor = Opened();
    EXPECT_EQ(editor.form.MF[1], "0.75");
    editor.form.BA[0] = "12.5";
    editor.MarkChanged();
    ScriptedUi ui;
    editor.Update();
    // Put back before the last check, so that later tests do not run with the comma. The checks
    // above are EXPECTs, which do not leave the function; a failing ASSERT there would skip this
    // line.
    std::locale::global(before);
    // Read with a decimal comma, the text "12.5" would stop at the point and give 12.
    EXPECT_EQ(FixtureTypes(1).AngleBMin, 12.5f);
}

// The spacing is stored in inches. System 1 shows it as it is; system 2 shows millimetres with one
// decimal, so 10 becomes "254.0". Back again, 100 / 25.4 = 3.937 is stored as 3.9. Zero shows as
// ".0", without a leading zero.
TEST_F(FixtureEditorTest, StripLightSpacingInBothMeasuringSystems) {
    const struct {
        int16_t system;
        float stored;
        const char* shown;
        const char* typed;
        float storedAfter;
    } cases[] = {
        {1, 10.0f, "10", "12", 12.0f},
        {2, 10.0f, "254.0", "100", 3.9f},
        {2, 0.0f, ".0", "254", 10.0f},
    };
    for (const auto& c : cases) {
        // The measuring system and the current type are program-wide and are read when the editor
        // loads, so both must be set before Opened, and each case opens a new editor.
        MeasureSystem = c.system;
        FixtureTypes(2).Type = "LED Strip";
        FixtureTypes(2).LampSpacing = c.stored;
        CurrentFixtureType = 2;
        FixtureLibraryEditor editor = Opened();
        EXPECT_EQ(editor.form.InstType, "STRIP");
        EXPECT_TRUE(editor.form.LampSpaceEnabled);
        EXPECT_EQ(editor.form.LampSpace, c.shown) << c.system;
        EXPECT_EQ(FixtureTypes(2).Type, "LED Strip");  // showing wrote nothing
        editor.form.LampSpace = c.typed;
        editor.MarkChanged();
        ScriptedUi ui;
        editor.Update();
        EXPECT_FLOAT_EQ(FixtureTypes(2).LampSpacing, c.storedAfter) << c.typed;
        EXPECT_EQ(FixtureTypes(2).Type, "LED Strip");  // the type box was not touched
    }
}

TEST_F(FixtureEditorTest, UpdateRefusesWithoutModelAndAsksBeforeANewEntry) {
    FixtureLibraryEditor editor = Opened();
    {
        // Each block has its own ScriptedUi, so its prompt log starts empty and at(0) is the first
        // question of that step.
        ScriptedUi ui;
        EXPECT_FALSE(editor.Update());  // nothing edited: nothing stored, nothing asked
        EXPECT_TRUE(ui.Prompts().empty());
    }
    editor.form.Model = " ";
    // Marking the identity as changed is what makes Update ask about a new entry later on. A model
    // of blanks only counts as missing and is refused before that question.
    editor.MarkIdentityChanged();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(editor.Update());
        EXPECT_EQ(ui.Prompts().at(0).text, "Instrument Model is a required field");
        EXPECT_EQ(editor.ChangeFlag, -1);  // the edits stay
    }
    // A new manufacturer answered Yes: a copy, the row shown before kept.
    editor.form.Model = "Spot 50";
    // The refused Update kept its marks, so the edits continue without marking again.
    editor.form.Manuf = "Bolt";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ASSERT_TRUE(editor.Update());
        EXPECT_EQ(ui.Prompts().at(0).text, "Add this Instrument as a new entry?");
    }
    ASSERT_EQ(FixtureTypes.UBound(), 4);
    EXPECT_EQ(FixtureTypes(1).Manuf, "Acme");
    EXPECT_EQ(FixtureTypes(4).Manuf, "Bolt");
    EXPECT_EQ(FixtureTypes(4).TypeMod, "26deg");  // the copy has every field
    EXPECT_EQ(FixtureTypes(4).Qty, 4);
    // The editor moves on to the copy in row 4, so further edits go there and not to the Acme
    // type.
    EXPECT_EQ(editor.CurrentIndex, 4);
    EXPECT_EQ(menuRebuilds, 1);
    // TreeList has one entry more than there are live types: 4 types give 5.
    EXPECT_EQ(editor.TreeList.size(), 5u);  // the tree was rebuilt with the copy
}

TEST_F(FixtureEditorTest, NewAnsweredNoDropsTheNewEntryAndKeepsTheTypeShownBefore) {
    FixtureLibraryEditor editor = Opened();
    const FixtureType before = FixtureTypes(1);
    // Starts at 0, a value neither check below expects, so a hook that was never called is
    // noticed.
    int source = 0;
    editor.hooks.SelectDataSource = [&](int s) { source = s; };
    editor.New();
    EXPECT_EQ(source, 2);  // the import page
    EXPECT_EQ(editor.form.Graphic, "Default");
    EXPECT_EQ(editor.form.Lamps, "1");
    // Nothing is marked as changed here: the pending New is enough to make Update ask.
    editor.form.Model = "Brand new";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        EXPECT_FALSE(editor.Update());
    }
    // After No the table has its three rows as before and the form goes back to the type shown
    // earlier, so nothing of "Brand new" is left.
    EXPECT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_RECORD_EQ(FixtureTypes(1), before, kFixtureTypeKeys);
    EXPECT_EQ(editor.form.Model, "Spot 50");  // shown again
    EXPECT_EQ(editor.ChangeFlag, 0);

    editor.New();
    editor.form.Model = "Brand new";
    editor.form.InstType = "FRESNEL";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ASSERT_TRUE(editor.Update());
    }
    // With Yes, the table gets its fourth row. "Default" and the one lamp come from the values New
    // put in the form.
    ASSERT_EQ(FixtureTypes.UBound(), 4);
    EXPECT_EQ(FixtureTypes(4).Model, "Brand new");
    EXPECT_EQ(FixtureTypes(4).Type, "FRESNEL");
    EXPECT_EQ(FixtureTypes(4).Graphic, "Default");
    EXPECT_EQ(FixtureTypes(4).NumLamps, 1);
    EXPECT_EQ(source, 1);  // back on the design's tree
}

TEST_F(FixtureEditorTest, LeavingUnstoredEditsAsksSaveDiscardOrCancel) {
    FixtureLibraryEditor editor = Opened();
    const std::string other = "3I";  // Spot 36: the third live type in table order
    // Checks the assumption behind the node key before the clicks rely on it.
    ASSERT_EQ(editor.FixtureIndexOfNode(other), 3);
    editor.form.Notes = "edited";
    editor.MarkChanged();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        editor.NodeClick(other);
        // The low three bits of a message box style hold the set of buttons, and icon and default
        // button lie above them, so the mask compares the buttons alone.
        EXPECT_EQ(ui.Prompts().at(0).buttons & 7, vbYesNoCancel);
    }
    // Cancel stops the move itself: the same type stays shown and the edit is neither stored nor
    // dropped.
    EXPECT_EQ(editor.CurrentIndex, 1);
    EXPECT_EQ(editor.form.Notes, "edited");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        editor.NodeClick(other);
    }
    EXPECT_EQ(editor.CurrentIndex, 3);
    EXPECT_EQ(FixtureTypes(1).Notes, "");  // dropped
    editor.form.Notes = "kept";
    editor.MarkChanged();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        editor.NodeClick("1I");
    }
    // Yes stores first and moves afterwards: the note lands in row 3, the type being left, not in
    // row 1, which was clicked.
    EXPECT_EQ(FixtureTypes(3).Notes, "kept");
    EXPECT_EQ(editor.CurrentIndex, 1);
    // New with unstored edits asks too; Cancel keeps the edits on the type shown.
    editor.form.Notes = "pending";
    editor.MarkChanged();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        editor.New();
    }
    // The question comes before New touches anything, so after Cancel there is no pending entry
    // and the form still shows Spot 50.
    EXPECT_FALSE(editor.NewPending);
    EXPECT_EQ(editor.form.Notes, "pending");
    EXPECT_EQ(editor.form.Model, "Spot 50");
    // Closing: Yes with a refused store keeps the window open.
    editor.form.Model = "";
    editor.MarkChanged();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // Two answers, used in this order: Yes to the question about saving, then OK to the
        // message that the model is missing. The refused store then keeps the window open.
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(editor.QueryClose());
        EXPECT_EQ(ui.Prompts().at(0).text, GetResourceText(4612));
    }
    {
        ScriptedUi ui;
        // The refused edits are still pending, so closing asks again; No drops them, and row 1
        // keeps its model.
        ui.AnswerMessageBox(vbNo);
        EXPECT_TRUE(editor.QueryClose());
    }
    EXPECT_EQ(FixtureTypes(1).Model, "Spot 50");
}

TEST_F(FixtureEditorTest, TreeByCategoryAndSizeWithEditorCategories) {
    // ReDimPreserve keeps the three types of the set-up; a plain ReDim would clear them.
    FixtureTypes.ReDimPreserve(6);
    Type(4, "LED Panel", "", "", "Wash");
    Type(5, "Fresnel", "6in", "Zeta", "F6");
    // The only Fresnel is deleted, so the tree gets neither a node for it nor a FRESNEL category.
    // Node numbers count live types, which makes the type in row 6 "5I".
    FixtureTypes(5).Flag = -1;
    Type(6, "user", "", "Own", "Thing");
    FixtureLibraryEditor editor = Opened();
    // Each line gives parent, key, label and picture, with "shown" at the end for the current
    // type. Parents come before their children: categories, then sizes, then types. PAR has no
    // sizes, so its type hangs right under the category. A type without a maker is labelled with
    // its model alone, "Wash".
    inventorytest::ExpectNodes(editor.tree,
                               {
                                   "|ELLIPSOIDAL|ELLIPSOIDAL|ELLIPSOIDAL||",
                                   "|PAR|PAR|PAR||",
                                   "|LED|LED|LED||",
                                   "|SPECIAL|SPECIAL|SPECIAL||",
                                   "ELLIPSOIDAL|ELLIPSOIDAL26DEG|26DEG|ELLIPSOIDAL||",
                                   "ELLIPSOIDAL|ELLIPSOIDAL36DEG|36DEG|ELLIPSOIDAL||",
                                   "ELLIPSOIDAL26DEG|1I|Acme Spot 50|ELLIPSOIDAL||shown",
                                   "PAR|2I|Zeta Can|PAR||",
                                   "ELLIPSOIDAL36DEG|3I|Acme Spot 36|ELLIPSOIDAL||",
                                   "LED|4I|Wash|LED||",
                                   "SPECIAL|5I|Own Thing|SPECIAL||",
                               });
    EXPECT_EQ(editor.FixtureIndexOfNode("5I"), 6);  // keys count live types, Key keeps the row
    // A category node stands for no type and gives 0, which is never a valid row.
    EXPECT_EQ(editor.FixtureIndexOfNode("PAR"), 0);
    // The pop-up: a type node offers Delete Item, a category of types Delete Group, a category
    // of sizes nothing.
    const struct {
        const char* node;
        int kind;
    } popups[] = {{"1I", 1}, {"PAR", 2}, {"ELLIPSOIDAL26DEG", 2}, {"ELLIPSOIDAL", 0}};
    for (const auto& p : popups) {
        // PopupKind goes by the selected node, not by the type shown in the form, so selecting is
        // enough here.
        editor.SelectedNode = p.node;
        EXPECT_EQ(editor.PopupKind(), p.kind) << p.node;
    }
}

TEST_F(FixtureEditorTest, EditorCategoriesDifferFromTheDrawingWindowsWhereTheyShould) {
    // Category and picture are worked out separately. "LED Par 64" keeps its own text as category
    // but takes the PAR picture, so Par wins over LED, while "LED Panel" falls into LED for both.
    // HANDHELD gets its own picture only in capitals, and an empty type stays an empty category
    // with the SPECIAL picture.
    const struct {
        const char* type;
        const char* category;
        const char* image;
    } cases[] = {
        {"LED Par 64", "LED Par 64", "PAR"},
        {"6in Fresnel", "6in Fresnel", "FRESNEL"},
        {"LED Panel", "LED", "LED"},
        {"Flood LED", "LED", "LED"},
        {"Fog machine", "SMOKE/HAZE", "COLORCHANGER"},
        {"Strobe Xenon", "STROBE", "XENON"},
        {"Spot Bank", "Spot Bank", "SPECIAL"},
        {"Handheld", "Handheld", "SPECIAL"},
        {"HANDHELD", "HANDHELD", "HANDHELD"},
        {"handheld", "handheld", "SPECIAL"},
        {"User", "SPECIAL", "SPECIAL"},
        {"", "", "SPECIAL"},
    };
    for (const auto& c : cases) {
        // Both results come back through references; they are declared anew for each case so that
        // nothing is carried over from the one before.
        std::string category, image;
        EditorFixtureCategory(c.type, category, image);
        EXPECT_EQ(category, c.category) << c.type;
        EXPECT_EQ(image, c.image) << c.type;
    }
}

TEST_F(FixtureEditorTest, DeleteAndDeleteUnusedAgreeOnLiveUnits) {
    FixtureLibraryEditor editor = Opened();
    // Type 1 has a live unit: refused.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // The second answer is for the refusal: Delete asks for confirmation first and only then
        // reports that the type is in use, hence at(1) below.
        ui.AnswerMessageBox(vbOK);
        editor.Delete();
        EXPECT_EQ(ui.Prompts().at(1).text,
                  GetResourceText(2700) + NewLineText + GetResourceText(2702));
    }
    EXPECT_EQ(FixtureTypes(1).Flag, 0);
    // Type 2 only has a unit removed from the plot: Delete and Delete Unused both remove it.
    editor.SelectedNode = "2I";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // DeleteItem works on the selected node, not on the type shown: the form was on type 1,
        // and afterwards CurrentIndex is 2.
        editor.DeleteItem();
    }
    EXPECT_EQ(editor.CurrentIndex, 2);
    // The row is only flagged and stays in the table, so the units' type numbers remain valid.
    EXPECT_EQ(FixtureTypes(2).Flag, -1);
    EXPECT_EQ(DesignModified, -1);
    // One rebuild in all: the refused Delete of type 1 caused none.
    EXPECT_EQ(menuRebuilds, 1);
    // Delete Unused removes type 3 and never brings type 2 back.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        editor.DeleteUnused();
    }
    EXPECT_EQ(FixtureTypes(1).Flag, 0);
    EXPECT_EQ(FixtureTypes(2).Flag, -1);
    EXPECT_EQ(FixtureTypes(3).Flag, -1);
    // One live type is left, plus the one extra entry.
    EXPECT_EQ(editor.TreeList.size(), 2u);
    // A No changes nothing.
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        editor.DeleteAll();
    }
    EXPECT_EQ(FixtureTypes.UBound(), 3);
}

TEST_F(FixtureEditorTest, DeleteAllPurgesAndRenumbersEveryUnit) {
    Instruments(1).Flag = -1;  // nothing placed any more
    // This unit's type is stored as text, unlike the number in unit 1, and the renumbering has to
    // cope with both.
    Instruments(2).Type = "3";
    FixtureLibraryEditor editor = Opened();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        editor.DeleteAll();
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    }
    // With no live unit left, all the rows are really removed and not just flagged; compare the
    // second half, where one type is in use.
    EXPECT_EQ(FixtureTypes.UBound(), 0);
    // The units that referred to the removed types are renumbered with them: to no type.
    EXPECT_EQ(Instruments(1).Type.ToLong(), 0);
    EXPECT_EQ(Instruments(2).Type.ToLong(), 0);

    // With one type in use: one message naming it, the table keeps its length.
    SetUp();
    // SetUp has made unit 1 live again on type 1; hanging it on type 3 leaves exactly one type in
    // use.
    Instruments(1).Type = 3;
    FixtureLibraryEditor second = Opened();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        second.DeleteAll();
        ASSERT_EQ(ui.Prompts().size(), 2u);
        // The message starts with the model of the type in use; "Spot 36" has seven characters.
        EXPECT_EQ(ui.Prompts()[1].text.substr(0, 7), "Spot 36");
    }
    // Because one type stays, the others are only flagged and no row moves, so the unit's type 3
    // still points at the same fixture.
    EXPECT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(1).Flag, -1);
    EXPECT_EQ(FixtureTypes(3).Flag, 0);
}

TEST_F(FixtureEditorTest, DeleteGroupKeepsTypesInUseWithoutAMessage) {
    FixtureLibraryEditor editor = Opened();
    editor.SelectedNode = "ELLIPSOIDAL26DEG";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        editor.DeleteGroup();
        // The one prompt is the confirmation. Unlike DeleteAll, the group delete passes over a
        // used type silently.
        EXPECT_EQ(ui.Prompts().size(), 1u);
    }
    EXPECT_EQ(FixtureTypes(1).Flag, 0);  // a live unit hangs it
    // The other size holds only type 3, which no unit hangs, so the same command removes it.
    editor.SelectedNode = "ELLIPSOIDAL36DEG";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        editor.DeleteGroup();
    }
    EXPECT_EQ(FixtureTypes(3).Flag, -1);
}

TEST_F(FixtureEditorTest, DatabaseSortByTypeMakerModel) {
    // The rows used start at 1, hence i + 1 below.
    FixtureDatabase.ReDim(0, 3);
    const char* rows[3][3] = {{"LED", "Acme", "X"}, {"LED", "Acme", "A"}, {"FRESNEL", "Zed", "B"}};
    for (int i = 0; i < 3; ++i) {
        FixtureDatabase(i + 1).Type = rows[i][0];
        FixtureDatabase(i + 1).Manuf = rows[i][1];
        FixtureDatabase(i + 1).Model = rows[i][2];
    }
    // Sorts the global table in place. FRESNEL comes before LED, and the two LED rows share a
    // maker, so the model decides between them: A before X.
    tmpFixtTypeSort();
    EXPECT_EQ(FixtureDatabase(1).Model, "B");
    EXPECT_EQ(FixtureDatabase(2).Model, "A");
    EXPECT_EQ(FixtureDatabase(3).Model, "X");
}

TEST_F(FixtureEditorTest, LampAdditionBeyondTheCapacityIsRefused) {
    // The table is already at its ceiling of 120 while MaxLamps says 100. The refusal and its
    // message must go by the 120.
    Lamps.ReDim(1, 120);
    MaxLamps = 100;
    LampType lamp;
    lamp.Code = "X";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(AddLampToInventory(lamp));
        EXPECT_EQ(ui.Prompts().at(0).text, "Maximum number of Lamps possible is 120");
    }
    EXPECT_EQ(Lamps.UBound(), 120);
    // Now the table is exactly as long as MaxLamps, which is below the ceiling: the addition
    // raises MaxLamps to 120 and puts the lamp in row 101.
    Lamps.ReDimPreserve(100);
    MaxLamps = 100;
    EXPECT_TRUE(AddLampToInventory(lamp));
    EXPECT_EQ(Lamps.UBound(), 101);
    EXPECT_EQ(MaxLamps, 120);
}

TEST_F(FixtureEditorTest, InUseMeansALiveUnit) {
    // The answer is -1 for true and 0 for false. Type 3 has no unit at all, type 2 only a deleted
    // one, and both count as unused.
    EXPECT_EQ(IsFixtureTypeInUse(1), -1);
    EXPECT_EQ(IsFixtureTypeInUse(2), 0);  // its unit is deleted
    EXPECT_EQ(IsFixtureTypeInUse(3), 0);
}

}  // namespace
