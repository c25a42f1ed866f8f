// The design commands without their window: the save question, reading a
// design in place of another, the names a design takes, saving under a name.
#include "storage/designcommands.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/plot_values.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedformat.h"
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
        {folder_.File("old.ovp"), {vbOK}, "File not found: " + folder_.File("old.ovp")},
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
// that an open keeps in the run's private folder, and cancels it; any later
// prompt is answered OK.
class ScratchCopyWatch : public UserInterface {
  public:
    ScratchCopyWatch() : previous_(SetUserInterface(this)) {}
    ~ScratchCopyWatch() override { SetUserInterface(previous_); }
    ScratchCopyWatch(const ScratchCopyWatch&) = delete;
    ScratchCopyWatch& operator=(const ScratchCopyWatch&) = delete;

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        texts.push_back(request.prompt);
        if (++prompts > 1) return vbOK;
        for (const auto& e : fs::directory_iterator(PrivateCopyFolder()))
            if (e.path().extension() == ".ovd") copies.push_back(e.path());
        if (!copies.empty()) mode = fs::status(copies.front()).permissions();
        return vbCancel;
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {"", true}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

    std::vector<fs::path> copies;
    std::vector<std::string> texts;
    fs::perms mode = fs::perms::unknown;
    int prompts = 0;

  private:
    UserInterface* previous_;
};

// The steps of saves made while it is installed.
int g_saveSteps = 0;
int CountSaveSteps(AtomicWriteStep) {
    ++g_saveSteps;
    return 0;
}

TEST_F(DesignCommandsTest, TheDesignInHandIsKeptInMemoryAndNothingOfItIsWrittenDuringAnOpen) {
    const std::string kept = folder_.File("kept.ovd");
    SaveDesign(kept, "Kept", "1");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(kept, DesignNaming::FromFile));
    }
    Instruments(1).Note = "not saved";
    DesignModified = -1;
    // A design whose header is damaged: the open asks while the design in hand is kept.
    const std::string damaged = folder_.File("damaged.ovd");
    std::string bytes = ReadBytes(kept);
    bytes.replace(bytes.find("[HEADER]"), 8, "[HEADEX]");
    WriteBytes(damaged, bytes);
    const auto filesBeside = [this] {
        std::vector<fs::path> files;
        for (const auto& e : fs::recursive_directory_iterator(folder_.File("")))
            if (e.is_regular_file()) files.push_back(e.path());
        return files;
    };
    const std::vector<fs::path> before = filesBeside();
    // No save of any file runs while the open asks and after it.
    g_saveSteps = 0;
    SetAtomicWriteFaultForTesting(&CountSaveSteps);
    {
        ScratchCopyWatch watch;  // Cancel: the open is abandoned
        EXPECT_FALSE(LoadDesignFile(damaged, DesignNaming::FromFile));
        EXPECT_GE(watch.prompts, 1);
        EXPECT_TRUE(watch.copies.empty()) << watch.copies.front();
    }
    SetAtomicWriteFaultForTesting({});
    EXPECT_EQ(g_saveSteps, 0) << "a file was saved during the open";
    EXPECT_EQ(filesBeside(), before);
    // The design in hand came back as it was, unsaved edit and changed mark too.
    EXPECT_EQ(DrawingSheets(1).Name, "Kept");
    EXPECT_EQ(Instruments(1).Note, "not saved");
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(CurrentFileName, kept);
}

// A folder of copies made by another run: the run makes it and writes a copy of any name into
// it, then lives until told to end (a byte on `end`), or dies at once.
pid_t OtherRun(fs::path& folder, int& end) {
    int made[2], ends[2];
    if (::pipe(made) != 0 || ::pipe(ends) != 0) return -1;
    const pid_t child = ::fork();
    if (child == 0) {
        const std::string own = PrivateCopyFolder();
        WriteBytes(own + "/.copy-1.ovd.0123456789ab.tmp", "half a copy");
        (void)!::write(made[1], own.data(), own.size());
        ::close(made[1]);
        char byte = 0;
        (void)!::read(ends[0], &byte, 1);
        ::_exit(0);
    }
    ::close(made[1]);
    ::close(ends[0]);
    char path[4096] = {};
    const ssize_t n = ::read(made[0], path, sizeof path - 1);
    ::close(made[0]);
    folder = n > 0 ? fs::path(std::string(path, static_cast<size_t>(n))) : fs::path();
    end = ends[1];
    return child;
}

TEST_F(DesignCommandsTest, StartRemovesTheCopiesOfDeadRunsAndLeavesThoseOfLiveOnes) {
    // A temporary folder of this test's own: other test programs starting up at the same time
    // clear the shared one too, and would take the dead run's copies before this test looks.
    const fs::path privateTemp = folder_.File("tmp");
    fs::create_directories(privateTemp);
    const char* oldTemp = std::getenv("TMPDIR");
    const std::string keptTemp = oldTemp != nullptr ? oldTemp : "";
    ::setenv("TMPDIR", privateTemp.c_str(), 1);
    struct TempBack {
        bool had;
        std::string value;
        ~TempBack() { had ? ::setenv("TMPDIR", value.c_str(), 1) : ::unsetenv("TMPDIR"); }
    } tempBack{oldTemp != nullptr, keptTemp};
    const std::string own = PrivateCopyFolder();
    ASSERT_FALSE(own.empty());
    fs::path running, killed;
    int endRunning = -1, endKilled = -1;
    const pid_t runningPid = OtherRun(running, endRunning);
    const pid_t killedPid = OtherRun(killed, endKilled);
    ASSERT_GT(runningPid, 0);
    ASSERT_GT(killedPid, 0);
    ASSERT_TRUE(fs::exists(running));
    ASSERT_TRUE(fs::exists(killed));
    ::kill(killedPid, SIGKILL);
    ASSERT_EQ(::waitpid(killedPid, nullptr, 0), killedPid);
    ::close(endKilled);
    // A loose copy that an older run, dead now, left, and one of this run.
    const fs::path temp = fs::temp_directory_path();
    const fs::path looseDead =
        temp / (".darvello-open-" + std::to_string(killedPid) + "-77.ovd.0123456789ab.tmp");
    const fs::path looseLive = temp / ("darvello-open-" + std::to_string(::getpid()) + "-78.ovd");
    const fs::path unrelated = temp / ("darvello-opening-" + std::to_string(killedPid) + ".txt");
    for (const fs::path& p : {looseDead, looseLive, unrelated}) WriteBytes(p.string(), "copy");

    EXPECT_EQ(RemoveOpenSnapshotLeftovers(), 2);
    EXPECT_FALSE(fs::exists(killed)) << "the killed run's folder, with its half-written copy";
    EXPECT_FALSE(fs::exists(looseDead));
    EXPECT_TRUE(fs::exists(running / ".copy-1.ovd.0123456789ab.tmp")) << "a live run's copy";
    EXPECT_TRUE(fs::exists(own)) << "this run's own folder";
    EXPECT_TRUE(fs::exists(looseLive));
    EXPECT_TRUE(fs::exists(unrelated));

    // Once that run ends, its folder goes at the next start.
    (void)!::write(endRunning, "x", 1);
    ::close(endRunning);
    ASSERT_EQ(::waitpid(runningPid, nullptr, 0), runningPid);
    EXPECT_EQ(RemoveOpenSnapshotLeftovers(), 1);
    EXPECT_FALSE(fs::exists(running));
    EXPECT_TRUE(fs::exists(own));
    fs::remove(looseLive);
    fs::remove(unrelated);
}

// In the viewer too a design that cannot be read leaves the viewed design, its name and all.
TEST_F(DesignCommandsTest, AViewerOpenThatFailsKeepsTheViewedDesign) {
    const std::string viewed = folder_.File("viewed.ovd");
    SaveDesign(viewed, "Viewed", "1");
    ViewerMode = -1;
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(viewed, DesignNaming::FromFile));
    }
    const std::string damaged = folder_.File("damaged.ovd");
    std::string bytes = ReadBytes(viewed);
    bytes.replace(bytes.find("[HEADER]"), 8, "[HEADEX]");
    WriteBytes(damaged, bytes);
    {
        ScratchCopyWatch watch;  // Cancel: the open is abandoned
        EXPECT_FALSE(LoadDesignFile(damaged, DesignNaming::FromFile));
        EXPECT_TRUE(watch.copies.empty());
        for (const std::string& text : watch.texts)
            EXPECT_EQ(text.find("Viewer"), std::string::npos) << "keeping it is no save: " << text;
    }
    EXPECT_EQ(CurrentFileName, viewed);
    EXPECT_EQ(DrawingSheets(1).Name, "Viewed");
    ASSERT_TRUE(Instruments.IsCreated());
    EXPECT_EQ(Instruments(1).Number, "1");
    ViewerMode = 0;
}

// A design of `units` instruments on drawing one, each with a note of characters the file
// holds escaped (a tab, a backslash, a line break), saved at path: many units make a file of a
// megabyte or more, whose check is hashed on a second thread while it is read, and the escapes
// throughout make the reader wait for that thread at every unit.
void SaveEscapedDesign(const std::string& path, const std::string& drawing, int32_t units) {
    DrawingSheets(1).Name = drawing;
    DrawingSheets(1).GridSpacing = 24;
    Instruments.ReDim(units);
    for (int32_t i = 1; i <= units; ++i) {
        Instruments(i).Number = std::to_string(i);
        Instruments(i).Page = 1;
        Instruments(i).Type = VariantValue(0);
        Instruments(i).Note = "front\tof " + drawing + "\\" + std::to_string(i) + "\nsecond line";
    }
    ScriptedUi ui;
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
}

// Whether the design in hand holds the units SaveEscapedDesign saved, each with its note (the
// reader files units in an order of its own).
::testing::AssertionResult NotesAsSaved(const std::string& drawing, int32_t units) {
    if (!Instruments.IsCreated() || Instruments.UBound() != units)
        return ::testing::AssertionFailure() << "not " << units << " units";
    std::vector<bool> seen(static_cast<size_t>(units) + 1);
    for (int32_t i = 1; i <= units; ++i) {
        const Instrument& unit = Instruments(i);
        int32_t n = 0;
        if (!WholeNumberText(unit.Number, n) || n < 1 || n > units || seen[static_cast<size_t>(n)])
            return ::testing::AssertionFailure() << "unit " << i << " is " << unit.Number;
        seen[static_cast<size_t>(n)] = true;
        const std::string note = "front\tof " + drawing + "\\" + unit.Number + "\nsecond line";
        if (unit.Note != note)
            return ::testing::AssertionFailure() << "unit " << unit.Number << ": " << unit.Note;
    }
    return ::testing::AssertionSuccess();
}

// File > Open of large designs, whose check is hashed on a second thread while they are read: a
// whole file opens with every escaped note as saved; a file cut
// short is refused by the check and one whose header is damaged is not read, and either way
// the large design in hand, its unsaved edit, name and changed mark stay exactly as they were.
TEST_F(DesignCommandsTest, ALargeDesignOpensWholeOrLeavesTheLargeDesignInHandAsItWas) {
    constexpr int32_t kUnits = 2500;
    const std::string big = folder_.File("big.ovd");
    const std::string other = folder_.File("other.ovd");
    SaveEscapedDesign(big, "Big", kUnits);
    SaveEscapedDesign(other, "Other", kUnits + 7);
    ASSERT_GE(fs::file_size(big), keyedstore::detail::kLargeTextBytes);
    ASSERT_GE(fs::file_size(other), keyedstore::detail::kLargeTextBytes);
    ResetDesign();
    FileDirectory = folder_.File("Files");
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(big, DesignNaming::FromFile)) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_TRUE(NotesAsSaved("Big", kUnits));
    EXPECT_EQ(DrawingSheets(1).Name, "Big");
    Instruments(kUnits).Note = "not saved";
    DesignModified = -1;
    const std::vector<Instrument> units = Instruments.Items();
    const std::vector<DrawingSheet> sheets = DrawingSheets.Items();

    const std::string bytes = ReadBytes(other);
    const std::string cut = folder_.File("cut.ovd");
    WriteBytes(cut, bytes.substr(0, bytes.size() / 2));
    std::string headerless = bytes;
    headerless.replace(headerless.find("[HEADER]"), 8, "[HEADEX]");
    const std::string damaged = folder_.File("damaged.ovd");
    WriteBytes(damaged, headerless);
    struct Case {
        std::string path;
        std::vector<VbMsgBoxResult> answers;
        std::string firstPrompt;
        std::string title;
    } cases[] = {
        {cut, {vbOK}, "The design file " + cut + " ends early", "Damaged File"},
        {damaged, {vbCancel, vbOK}, "A problem was encountered reading the file", ""},
    };
    for (const Case& c : cases) {
        ScriptedUi ui;
        for (const VbMsgBoxResult a : c.answers) ui.AnswerMessageBox(a);
        EXPECT_FALSE(LoadDesignFile(c.path, DesignNaming::FromFile)) << c.path;
        ASSERT_EQ(ui.Prompts().size(), c.answers.size()) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text.rfind(c.firstPrompt, 0), 0U) << ui.PromptLog();
        if (!c.title.empty()) {
            EXPECT_EQ(ui.Prompts()[0].title, c.title) << ui.PromptLog();
        }
        EXPECT_EQ(CurrentFileName, big) << c.path;
        EXPECT_EQ(DesignModified, -1) << c.path;
        ASSERT_EQ(Instruments.UBound(), kUnits) << c.path;
        EXPECT_RECORD_EQ(Instruments(kUnits), units.back(), kInstrumentKeys) << c.path;
        EXPECT_TRUE(Instruments.Items() == units) << c.path;
        ASSERT_EQ(DrawingSheets.Items().size(), sheets.size()) << c.path;
        for (size_t i = 0; i < sheets.size(); ++i)
            EXPECT_RECORD_EQ(DrawingSheets.Items()[i], sheets[i], kDrawingSheetKeys) << i;
    }
    // The other design opens whole after the refusals.
    {
        ScriptedUi ui;
        ASSERT_TRUE(LoadDesignFile(other, DesignNaming::FromFile)) << ui.PromptLog();
    }
    EXPECT_TRUE(NotesAsSaved("Other", kUnits + 7));
    EXPECT_EQ(CurrentFileName, other);
    EXPECT_EQ(DesignModified, 0);
}

// File > Open of a large design changed since its save, a note in its second half edited and a
// damaged line put in its first: the design opens with the edit read, and one message says
// both that its content does not match its check and how many lines were left out.
TEST_F(DesignCommandsTest, ALargeDesignChangedSinceItsSaveOpensAndSaysSo) {
    constexpr int32_t kUnits = 2500;
    const std::string big = folder_.File("big.ovd");
    SaveEscapedDesign(big, "Big", kUnits);
    std::string bytes = ReadBytes(big);
    ASSERT_GE(bytes.size(), keyedstore::detail::kLargeTextBytes);
    const std::string saved = "front\\tof Big\\\\2400\\nsecond line";
    const size_t note = bytes.find("=t:" + saved);
    ASSERT_NE(note, std::string::npos);
    ASSERT_GT(note, bytes.size() / 2);
    bytes.replace(note + 3, saved.size(), "edited since");
    bytes.insert(bytes.find("\n[", bytes.find("[HEADER]")) + 1, "a damaged line\n");
    WriteBytes(big, bytes);
    ResetDesign();
    FileDirectory = folder_.File("Files");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(LoadDesignFile(big, DesignNaming::FromFile)) << ui.PromptLog();
    ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
    EXPECT_EQ(ui.Prompts()[0].text,
              "The design file " + big + " is damaged:" + NewLineText +
                  "- its content does not match the check its save wrote, so a part of it was "
                  "changed or damaged since; 1 damaged line was left out" +
                  NewLineText + "The rest of the design was read.");
    ASSERT_EQ(Instruments.UBound(), kUnits);
    int edited = 0;
    for (int32_t i = 1; i <= kUnits; ++i) edited += Instruments(i).Note == "edited since";
    EXPECT_EQ(edited, 1);
    EXPECT_EQ(CurrentFileName, big);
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
    FixtureTypes.ReDim(6);
    FixtureTypes(2).Qty = 3;    // stocked
    FixtureTypes(4).Flag = -1;  // deleted, though a live unit uses it: stays deleted
    FixtureTypes(5).Qty = -2;   // a stock below 1 is none
    FixtureTypes(6).Qty = 4;    // deleted with stock: stays deleted
    FixtureTypes(6).Flag = -1;
    Instruments.ReDim(3);
    Instruments(1).Type = VariantValue(4);
    Instruments(2).Type = VariantValue(3);
    Instruments(2).Flag = -1;  // deleted: uses nothing
    Instruments(3).Type = VariantValue(std::string("not a number"));
    MarkUnusedFixtureTypes();
    const int16_t expected[] = {-1, 0, -1, -1, -1, -1};
    for (int t = 1; t <= 6; ++t) EXPECT_EQ(FixtureTypes(t).Flag, expected[t - 1]) << t;
}

}  // namespace
}  // namespace plotfile_test
