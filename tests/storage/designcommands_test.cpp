// The design commands without their window: the save question, reading a
// design in place of another, the names a design takes, saving under a name.
#include "storage/designcommands.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"
#include "plotfile_testing.h"
#include "setup_design.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

namespace fs = std::filesystem;

class DesignCommandsTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        FileDirectory = folder_.File("Files");
        fs::create_directories(DesignTemplatesFolder());
    }
    // A design of one named drawing and one instrument, saved at path.
    void SaveDesign(const std::string& path, const std::string& drawing, const std::string& unit) {
        DrawingSheets(1).Name = drawing;
        DrawingSheets(1).GridSpacing = 24;
        Instruments.ReDim(1);
        Instruments(1).Number = unit;
        Instruments(1).Page = 1;
        Instruments(1).Type = VariantValue(0);
        Save(path);
    }
};

TEST(DesignPathsTest, ReaderAndNameFollowTheWholePath) {
    struct Case {
        const char* path;
        DesignReader reader;
        const char* name;
    } cases[] = {
        {"/shows/plot.ovd", DesignReader::Design, "/shows/plot.ovd"},
        {"/shows/plan.Ovd", DesignReader::Design, "/shows/plan.Ovd"},
        {"/shows/plot.ovB", DesignReader::Design, "/shows/plot.ovd"},
        {"/shows/old.ovp", DesignReader::LegacyPlot, "/shows/old.ovd"},
        // The test looks at the whole path, folders included.
        {"/shows/old.ovp files/show.ovd", DesignReader::LegacyPlot,
         "/shows/old.ovp files/show.ovd"},
        {"/shows/notes.txt", DesignReader::None, "/shows/notes.ovd"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ReaderForPath(c.path), c.reader) << c.path;
        EXPECT_EQ(DesignNameAfterOpen(c.path), c.name) << c.path;
    }
}

TEST_F(DesignCommandsTest, TemplatesAreTheFilesOfTheTemplatesFolderOnly) {
    const fs::path templates = DesignTemplatesFolder();
    for (const char* name : {"stage.ovd", "Arena.OVD", "notes.txt"})
        std::ofstream(templates / name) << "x";
    fs::create_directories(templates / "sub");
    const std::vector<std::string> found = ListDesignTemplates();
    ASSERT_EQ(found.size(), 2U);
    EXPECT_EQ(found[0], (templates / "Arena.OVD").string());
    EXPECT_EQ(TemplateItemText(found[0]), "Arena");
    EXPECT_EQ(TemplateItemText((templates / "stage.v2.ovd").string()), "stage");
    EXPECT_TRUE(IsDesignTemplate((templates / "stage.ovd").string()));
    EXPECT_TRUE(IsDesignTemplate((templates / "sub" / ".." / "stage.ovd").string()));
    EXPECT_FALSE(IsDesignTemplate(folder_.File("TEMPLATE shows/hamlet.ovd")));
    EXPECT_FALSE(IsDesignTemplate((templates / "sub" / "x.ovd").string()));
    EXPECT_EQ(UnnamedDesignPath(), (fs::path(FileDirectory) / "unnamed.ovd").string());
    fs::remove_all(templates);
    EXPECT_TRUE(ListDesignTemplates().empty());
}

TEST_F(DesignCommandsTest, TheSaveQuestionGoesOnOnlyWhenNoWorkIsLost) {
    struct Case {
        VbMsgBoxResult answer;
        bool saveSucceeds;
        bool goesOn;
        int saves;
    } cases[] = {
        {vbNo, false, true, 0},
        {vbCancel, false, false, 0},
        {vbYes, true, true, 1},
        {vbYes, false, false, 1},  // the save was cancelled or failed
    };
    for (const Case& c : cases) {
        DesignModified = -1;
        int saves = 0;
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        EXPECT_EQ(AskToSaveDesign([&] {
                      ++saves;
                      if (c.saveSucceeds) DesignModified = 0;
                  }),
                  c.goesOn)
            << c.answer;
        EXPECT_EQ(saves, c.saves);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Do you want to save changes made to the current Lighting Design first?");
        EXPECT_EQ(ui.Prompts()[0].buttons, vbYesNoCancel | vbCritical);
        EXPECT_EQ(ui.Prompts()[0].title, "Darvello");
    }
    // Nothing to ask: an unchanged design, or the viewer.
    ScriptedUi ui;
    DesignModified = 0;
    EXPECT_TRUE(AskToSaveDesign({}));
    DesignModified = -1;
    ViewerMode = -1;
    EXPECT_TRUE(AskToSaveDesign({}));
    EXPECT_TRUE(ui.Prompts().empty());
}

// Opening repairs what must not be saved again: blank instrument records and units hung on a
// position that is gone. Everything else stays as it was read.
TEST_F(DesignCommandsTest, OpeningRepairsBlankUnitsAndLostHolders) {
    struct Row {
        int16_t page;
        VariantValue type;
        int16_t holder;
        int16_t flag, holderAfter;  // after the open
    };
    const Row rows[] = {
        {0, VariantValue(), 0, -1, 0},   // blank: no drawing, no type
        {0, VariantValue(0), 0, -1, 0},  // blank: no drawing, type 0
        {0, VariantValue(3), 0, 0, 0},   // no drawing but a real type: kept
        {1, VariantValue(), 0, 0, 0},    // on a drawing: kept
        {1, VariantValue(2), 1, 0, 1},   // hung on a live position
        {1, VariantValue(2), 2, 0, 0},   // hung on a deleted position
    };
    FixtureTypes.ReDim(3);
    LightingPositions.ReDim(2);
    LightingPositions(2).Flag = -1;
    Instruments.ReDim(static_cast<int32_t>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        Instrument& unit = Instruments(static_cast<int32_t>(i + 1));
        unit.Number = std::to_string(i + 1);
        unit.Page = rows[i].page;
        unit.Type = rows[i].type;
        unit.HolderNumber = rows[i].holder;
    }
    const std::string path = folder_.File("repairs.ovd");
    Save(path);
    ResetDesign();
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    }
    ASSERT_EQ(Instruments.UBound(), static_cast<int32_t>(std::size(rows)));
    for (size_t i = 0; i < std::size(rows); ++i) {
        const Instrument& unit = Instruments(static_cast<int32_t>(i + 1));
        EXPECT_EQ(unit.Flag, rows[i].flag) << "unit " << i + 1;
        EXPECT_EQ(unit.HolderNumber, rows[i].holderAfter) << "unit " << i + 1;
        EXPECT_EQ(unit.Number, std::to_string(i + 1));
    }
    // A unit naming a position that is not there at all is taken off it too.
    Instruments(5).HolderNumber = 9;
    EXPECT_EQ(RepairOpenedInstruments(), 1);
    EXPECT_EQ(Instruments(5).HolderNumber, 0);
    EXPECT_EQ(RepairOpenedInstruments(), 0) << "nothing left to repair";
}

TEST_F(DesignCommandsTest, AReadDesignStartsUnmodifiedOnDrawingOneUnderItsName) {
    const std::string path = folder_.File("Hamlet.ovd");
    SaveDesign(path, "Stage", "7");
    DrawingSheets(1).GridSpacing = 0;
    Save(folder_.File("nogrid.ovB"));
    ResetDesign();
    FileDirectory = folder_.File("Files");
    CurrentDrawing = 3;
    CurrentLayer = 9;
    DesignModified = -1;
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::FromFile)) << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, path);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_EQ(CurrentLayer, 1);
    EXPECT_EQ(DrawingSheets(1).Name, "Stage");
    EXPECT_EQ(Instruments(1).Number, "7");
    // A backup becomes the design of its name; a zero grid takes the default 4 ft grid.
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(folder_.File("nogrid.ovB"), DesignNaming::FromFile));
    }
    EXPECT_EQ(CurrentFileName, folder_.File("nogrid.ovd"));
    EXPECT_FLOAT_EQ(DrawingSheets(1).GridSpacing, 48);
    // A template is read as a new, unnamed design.
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(path, DesignNaming::Unnamed));
    }
    EXPECT_EQ(CurrentFileName, UnnamedDesignPath());
}

TEST_F(DesignCommandsTest, AFailedOpenLeavesTheDesignInHandWhole) {
    const std::string kept = folder_.File("kept.ovd");
    SaveDesign(kept, "Kept", "1");
    // A design whose header is damaged, and files no reader takes.
    const std::string damaged = folder_.File("damaged.ovd");
    SaveDesign(damaged, "Damaged", "99");
    std::string bytes = ReadBytes(damaged);
    const size_t header = bytes.find("[HEADER]");
    ASSERT_NE(header, std::string::npos);
    bytes.replace(header, 8, "[HEADEX]");
    WriteBytes(damaged, bytes);
    ResetDesign();
    FileDirectory = folder_.File("Files");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(kept, DesignNaming::FromFile));
    }
    Instruments(1).Note = "unsaved note";
    DesignModified = -1;
    const std::vector<DrawingSheet> sheets = DrawingSheets.Items();
    const Instrument unit = Instruments(1);

    struct Case {
        std::string path;
        std::vector<VbMsgBoxResult> answers;
        std::string firstPrompt;
    } cases[] = {
        {damaged, {vbCancel, vbOK}, "A problem was encountered reading the file"},
        {folder_.File("absent.ovd"), {vbOK}, "File does not exist: "},
        {folder_.File("old.ovp"), {vbOK}, folder_.File("old.ovp")},
        {folder_.File("notes.txt"),
         {vbOK},
         folder_.File("notes.txt") + " is not a lighting plot file!"},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        for (VbMsgBoxResult a : c.answers) ui.AnswerMessageBox(a);
        EXPECT_FALSE(LoadDesignFile(c.path, DesignNaming::FromFile)) << c.path;
        ASSERT_FALSE(ui.Prompts().empty());
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.firstPrompt, 0), 0U) << ui.PromptLog();
        if (c.answers.size() == 2) {
            EXPECT_EQ(ui.Prompts().back().text, "File Load was aborted, the file was not loaded");
        }
        EXPECT_EQ(CurrentFileName, kept) << c.path;
        EXPECT_EQ(DesignModified, -1) << c.path;
        ASSERT_EQ(Instruments.UBound(), 1);
        EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
        ASSERT_EQ(DrawingSheets.Items().size(), sheets.size());
        for (size_t i = 0; i < sheets.size(); ++i)
            EXPECT_RECORD_EQ(DrawingSheets.Items()[i], sheets[i], kDrawingSheetKeys) << i;
    }
}

// Looks, at the first prompt, for the scratch copy of the design in hand
// that an open keeps in the temporary folder, and cancels it; any later
// prompt is answered OK.
class ScratchCopyWatch : public UserInterface {
  public:
    ScratchCopyWatch() : previous_(SetUserInterface(this)) {}
    ~ScratchCopyWatch() override { SetUserInterface(previous_); }
    ScratchCopyWatch(const ScratchCopyWatch&) = delete;
    ScratchCopyWatch& operator=(const ScratchCopyWatch&) = delete;

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest&) override {
        if (++prompts > 1) return vbOK;
        for (const auto& e : fs::directory_iterator(fs::temp_directory_path()))
            if (e.path().filename().string().rfind(Prefix(), 0) == 0) copies.push_back(e.path());
        if (!copies.empty()) mode = fs::status(copies.front()).permissions();
        return vbCancel;
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {"", true}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

    static std::string Prefix() { return "darvello-open-" + std::to_string(::getpid()) + "-"; }
    std::vector<fs::path> copies;
    fs::perms mode = fs::perms::unknown;
    int prompts = 0;

  private:
    UserInterface* previous_;
};

TEST_F(DesignCommandsTest, TheCopyOfTheDesignInHandIsPrivateAndGoesWhenTheOpenEnds) {
    const std::string kept = folder_.File("kept.ovd");
    SaveDesign(kept, "Kept", "1");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(kept, DesignNaming::FromFile));
    }
    // A design whose header is damaged: the open asks while the copy exists.
    const std::string damaged = folder_.File("damaged.ovd");
    std::string bytes = ReadBytes(kept);
    bytes.replace(bytes.find("[HEADER]"), 8, "[HEADEX]");
    WriteBytes(damaged, bytes);
    {
        ScratchCopyWatch watch;  // Cancel: the open is abandoned
        EXPECT_FALSE(LoadDesignFile(damaged, DesignNaming::FromFile));
        ASSERT_EQ(watch.copies.size(), 1U);
        EXPECT_EQ(watch.mode, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_FALSE(fs::exists(watch.copies.front()));
    }
    EXPECT_EQ(DrawingSheets(1).Name, "Kept");

    // Copies that runs which died during an open left go at start; a live
    // run's copy, and files of other names, stay.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(child, nullptr, 0), child);
    const fs::path temp = fs::temp_directory_path();
    const fs::path dead = temp / ("darvello-open-" + std::to_string(child) + "-77.ovd");
    const fs::path live = temp / (ScratchCopyWatch::Prefix() + "78.ovd");
    const fs::path other = temp / ("darvello-open-" + std::to_string(child) + "-77.txt");
    for (const fs::path& p : {dead, live, other}) WriteBytes(p.string(), "copy");
    EXPECT_GE(RemoveOpenSnapshotLeftovers(), 1);
    EXPECT_FALSE(fs::exists(dead));
    EXPECT_TRUE(fs::exists(live));
    EXPECT_TRUE(fs::exists(other));
    fs::remove(live);
    fs::remove(other);
}

TEST_F(DesignCommandsTest, AFailedSaveChangesNeitherNameNorFlagNorMarks) {
    const std::string before = folder_.File("before.ovd");
    const std::string target = folder_.File("after.ovd");
    CurrentFileName = before;
    DesignModified = -1;
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Alias = "unused";
    FixtureTypes(2).Alias = "stocked";
    FixtureTypes(2).Qty = 4;
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep s) { return s == keyedstore::SaveStep::Rename ? 28 : 0; });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(SaveDesignAs(target, true));
    }
    EXPECT_EQ(CurrentFileName, before);
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(FixtureTypes(1).Flag, 0);
    EXPECT_FALSE(fs::exists(target));
    keyedstore::SetSaveFaultForTesting({});
    {
        ScriptedUi ui;
        EXPECT_TRUE(SaveDesignAs(target, true)) << ui.PromptLog();
    }
    EXPECT_EQ(CurrentFileName, target);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_EQ(SymbolsSavedToDrawing, 2);
    EXPECT_EQ(FixtureTypes(1).Flag, -1);
    EXPECT_EQ(FixtureTypes(2).Flag, 0);
}

TEST_F(DesignCommandsTest, UnusedFixtureTypesHaveNoStockAndNoLiveInstrument) {
    FixtureTypes.ReDim(4);
    FixtureTypes(2).Qty = 3;    // stocked
    FixtureTypes(4).Flag = -1;  // used by a live unit: the old mark goes
    Instruments.ReDim(3);
    Instruments(1).Type = VariantValue(4);
    Instruments(2).Type = VariantValue(3);
    Instruments(2).Flag = -1;  // deleted: uses nothing
    Instruments(3).Type = VariantValue(std::string("not a number"));
    MarkUnusedFixtureTypes();
    const int16_t expected[] = {-1, 0, -1, 0};
    for (int t = 1; t <= 4; ++t) EXPECT_EQ(FixtureTypes(t).Flag, expected[t - 1]) << t;
}

}  // namespace
}  // namespace plotfile_test
