// OpenPlotFile and PlotFileIO: the frame of every open and save.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <filesystem>
#include <fstream>
#include <functional>
#include <new>
#include <optional>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "plotfile_testing.h"
#include "shell/mainframe.h"
#include "storage/damagenotes.h"
#include "storage/sourcepreferences.h"
#include "testing/no_read_permission.h"
#include "testing/record_diff.h"

namespace plotfile_test {
namespace {

class OpenPlotFileTest : public DesignFileTest {
  protected:
    // A design file as the program writes it, with one production text.
    std::string SavedDesign(const std::string& name, const std::string& venue = "Globe") {
        VENUE = venue;
        const std::string path = folder_.File(name);
        Save(path);
        return path;
    }
    // Files in the test's folder (a failed save must leave no temporary file).
    std::vector<std::string> FolderFiles() const {
        std::vector<std::string> names;
        for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
            names.push_back(entry.path().filename().string());
        std::sort(names.begin(), names.end());
        return names;
    }
};

TEST_F(OpenPlotFileTest, AMissingFileIsReportedAndNothingIsRead) {
    const std::string path = folder_.File("absent.ovd");
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenPlotFile(path, 0, 0), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "File does not exist: " + path);
    EXPECT_EQ(ui.Prompts()[0].buttons, vbOKOnly);
    EXPECT_EQ(FileBusy, 0);
    EXPECT_EQ(OpenFileName, path);
    EXPECT_EQ(StatusText, "Opening file: " + path);
}

TEST_F(OpenPlotFileTest, AFileTheStoreCannotOpenIsReportedWithTheReason) {
    const std::string notADesign = folder_.File("picture.ovd");
    WriteBytes(notADesign, std::string("\x89PNG\r\n\x1a\n\0\0\0", 11));
    const std::string folder = folder_.File("folder.ovd");
    std::filesystem::create_directory(folder);
    const std::string fifo = folder_.File("pipe.ovd");
    ASSERT_EQ(::mkfifo(fifo.c_str(), 0600), 0);
    const std::string locked = folder_.File("locked.ovd");
    WriteBytes(locked, "DARVELLO-KEYED-STORE 1\n[EOF]\nError=t:0\n");
    struct Case {
        std::string path;
        int16_t result;
        std::string message;
        std::string title;
    } cases[] = {
        {notADesign, -1,
         "A problem was encountered attempting to open the file: " + notADesign + NewLineText +
             "\"" + notADesign + "\" is not a Darvello data file." + NewLineText +
             "Please email your file to support@darvello.example with an explanation of the "
             "problem you are having.",
         "Cannot Open File"},
        {locked, -1,
         "A problem was encountered attempting to open the file: " + locked + NewLineText +
             "Could not open \"" + locked + "\": Permission denied." + NewLineText +
             "Please email your file to support@darvello.example with an explanation of the "
             "problem you are having.",
         "Cannot Open File"},
        {folder, kPlotFileRefused, "The design file " + folder + " was not opened: it is a folder.",
         "Not a File"},
        // A pipe would block the read for ever: refused before it is opened.
        {fifo, kPlotFileRefused,
         "The design file " + fifo +
             " was not opened: it is no regular file but a device or a pipe.",
         "Not a File"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        {
            std::optional<NoReadPermission> noRead;
            if (c.path == locked) {
                noRead.emplace(locked);
                ASSERT_TRUE(noRead->Refused());
            }
            EXPECT_EQ(OpenPlotFile(c.path, 0, 0), c.result);
        }
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, c.message);
        EXPECT_EQ(ui.Prompts()[0].title, c.title);
        EXPECT_EQ(FileBusy, 0);
    }
}

TEST_F(OpenPlotFileTest, ThePassShowsItsStagesInOrderWhileTheFileIsBusy) {
    CueList.ReDim(0, 3);
    const std::string path = folder_.File("stages.ovd");
    const std::vector<std::string> stages = {
        "Starting", "File Header",   "Instruments", "Components", "Graphic Symbols",
        "Rigging",  "Rigging Types", "Circuits",    "Distros",    "Dimmers",
        "Channels", "Lines",         "Text",        "Rulers",     "Grip",
        "Cables",   "Cues",          "Cues",        "Symbols",    "Finalizing",
        "Completed"};
    for (int16_t direction : {int16_t{1}, int16_t{0}}) {
        RecordingUi ui;
        ASSERT_EQ(OpenPlotFile(path, direction, 2), 0) << ui.PromptLog();
        std::vector<std::string> texts;
        std::vector<Progress> progress;
        bool inSymbols = false;
        for (const Progress& p : ui.progress) {
            EXPECT_EQ(p.busy, -1) << p.text;
            // The library and symbol sections show their own steps.
            if (p.text == "Finalizing") inSymbols = false;
            if (inSymbols) continue;
            if (p.text == "Symbols") inSymbols = true;
            texts.push_back(p.text);
            progress.push_back(p);
        }
        EXPECT_EQ(texts, stages) << "direction " << direction;
        // Each stage starts at item 0; the yield after the cues shows the last cue.
        ASSERT_EQ(progress.size(), stages.size());
        EXPECT_EQ(progress[16].item, 0);
        EXPECT_EQ(progress[17].item, 3);
        EXPECT_EQ(FileBusy, 0);
        EXPECT_EQ(StatusText, "Completed");
    }
}

TEST_F(OpenPlotFileTest, TheProgressTextOfTheSaveAsWindow) {
    StatusText = "Components";
    StatusItem = 0;
    EXPECT_EQ(FileProgressText(), "Processing Components");
    StatusItem = 3;
    EXPECT_EQ(FileProgressText(), "Processing Components  Item 3");
}

TEST_F(OpenPlotFileTest, ASaveInViewerModeIsRefusedAndLeavesTheFileAsItWas) {
    const std::string path = SavedDesign("viewer.ovd");
    const std::string before = ReadBytes(path);
    const std::string fresh = folder_.File("never-written.ovd");
    ViewerMode = -1;
    VENUE = "Changed";
    for (const std::string& target : {path, fresh}) {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(target, 1, 2), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, "Cannot save with the Viewer version of Darvello");
        EXPECT_EQ(FileBusy, 0);
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_FALSE(std::filesystem::exists(fresh));
    // Reading is what viewer mode is for.
    Open(path);
    EXPECT_EQ(VENUE, "Globe");
}

TEST_F(OpenPlotFileTest, AFailedSaveReportsFailureAndLeavesThePreviousFileWhole) {
    using keyedstore::SaveStep;
    const std::string path = SavedDesign("kept.ovd", "Original");
    const std::string before = ReadBytes(path);
    const std::vector<std::string> files = FolderFiles();
    static SaveStep failing;
    for (SaveStep step : {SaveStep::Write, SaveStep::Flush, SaveStep::Close, SaveStep::Rename}) {
        failing = step;
        keyedstore::SetSaveFaultForTesting([](SaveStep s) { return s == failing ? 28 : 0; });
        VENUE = "Changed";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 1, 2), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        // Saving failed, with the system's reason.
        EXPECT_EQ(ui.Prompts()[0].text, "Saving failed: the design could not be saved to " + path +
                                            "." + NewLineText + "Could not save \"" + path +
                                            "\": No space left on device." + NewLineText +
                                            "The file was not changed.");
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(FolderFiles(), files);
        EXPECT_EQ(FileBusy, 0);
    }
    // A temporary file that cannot be made fails at the opening.
    keyedstore::SetSaveFaultForTesting(
        [](SaveStep s) { return s == SaveStep::CreateTemp ? 13 : 0; });
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenPlotFile(path, 1, 2), -1);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text, "Saving failed: the design could not be saved to " + path +
                                        "." + NewLineText + "Could not save \"" + path +
                                        "\": Permission denied." + NewLineText +
                                        "The file was not changed.");
    EXPECT_EQ(StatusText, "Saving file: " + path);
    EXPECT_EQ(ReadBytes(path), before);
}

TEST_F(OpenPlotFileTest, ADesignFileMarkedReadOnlyIsNotReplaced) {
    const std::string path = SavedDesign("read only.ovd", "Original");
    const std::string before = ReadBytes(path);
    std::filesystem::permissions(
        path, std::filesystem::perms::owner_read | std::filesystem::perms::group_read);
    VENUE = "Changed";
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 1, 2), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "The design file " + path + " is marked read-only, so it was not replaced." +
                      NewLineText + "Use Save As to save the design under another name.");
    }
    EXPECT_EQ(ReadBytes(path), before);
    EXPECT_EQ(FolderFiles(), std::vector<std::string>{"read only.ovd"});
    EXPECT_EQ(FileBusy, 0);
    // Save As under another name goes on as usual.
    Save(folder_.File("copy.ovd"));
    EXPECT_NE(ReadBytes(folder_.File("copy.ovd")).find("VENUE=t:Changed"), std::string::npos);
}

// A save puts the instruments in their standard order (position name, location, unit number)
// and writes them so: the file lists them as an open leaves them, and an open moves none. A unit
// on no position in the table fails the sort, which says so once and leaves the save whole.
TEST_F(OpenPlotFileTest, ASaveWritesTheInstrumentsInTheirStandardOrder) {
    LightingPositions.ReDim(0, 2);
    LightingPositions(1).Name = "2nd Electric";
    LightingPositions(2).Name = "1st Electric";
    for (int32_t k = 1; k <= 2; ++k) {
        LightingPositions(k).Number = static_cast<int16_t>(k);
        LightingPositions(k).Page = 1;
    }
    struct Unit {
        int16_t holder;
        const char* number;
    };
    const auto place = [](std::initializer_list<Unit> units) {
        Instruments.ReDim(0, static_cast<int32_t>(units.size()));
        int32_t k = 0;
        for (const Unit& u : units) {
            Instrument& unit = Instruments(++k);
            unit.Page = 1;
            unit.Layer = 1;
            unit.HolderNumber = u.holder;
            unit.Number = u.number;
        }
    };
    // The units of each section of the file, in the file's order.
    const auto written = [](const std::string& path) {
        const std::string bytes = ReadBytes(path);
        std::vector<std::pair<std::string, std::string>> units;
        for (int n = 1;; ++n) {
            const size_t at = bytes.find("[INSTRUMENT" + std::to_string(n) + "]\n");
            if (at == std::string::npos) return units;
            const size_t end = bytes.find("\n\n", at);
            const auto value = [&](const std::string& key) {
                const size_t k = bytes.find("\n" + key + "=", at);
                if (k == std::string::npos || k > end) return std::string("(none)");
                const size_t from = k + key.size() + 4;
                return bytes.substr(from, bytes.find('\n', from) - from);
            };
            units.emplace_back(value("HolderNumber"), value("Number"));
        }
    };
    using Units = std::vector<std::pair<std::string, std::string>>;
    const Units standard{{"2", "1"}, {"2", "2"}, {"1", "1"}, {"1", "2"}};

    place({{1, "1"}, {2, "2"}, {2, "1"}, {1, "2"}});
    const std::string path = folder_.File("ordered.ovd");
    Save(path);
    EXPECT_EQ(written(path), standard);
    Open(path);
    ASSERT_EQ(Instruments.UBound(), 4);
    for (int32_t k = 1; k <= 4; ++k) {
        const auto& [holder, number] = standard[static_cast<size_t>(k - 1)];
        EXPECT_EQ(std::to_string(Instruments(k).HolderNumber), holder) << k;
        EXPECT_EQ(Instruments(k).Number, number) << k;
        EXPECT_EQ(Instruments(k).Index3D, k) << k;
    }

    place({{1, "2"}, {7, "1"}, {2, "1"}});
    const std::string failed = folder_.File("unsorted.ovd");
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        ASSERT_EQ(OpenPlotFile(failed, 1, 2), 0) << ui.PromptLog();
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_NE(ui.Prompts()[0].text.find("Instrument Sort Function"), std::string::npos);
    }
    EXPECT_EQ(written(failed).size(), 3u);
}

// A drawing's place, spacing or scale that no drawing can have, as a damaged or hand-made file
// gives, is not taken: the field takes its default, and the open names each such value in its
// one message of the file's damage. The drawing import window's list of the file's drawings
// takes the same defaults and names the same values. The sound values around them are kept.
// The focus height the next instruments take, read from a design file: one beyond the drawing
// would place them there, so it is set to 0 and named; one within it is taken.
TEST_F(OpenPlotFileTest, AFocusHeightBeyondTheDrawingIsSetToZeroAndNamed) {
    for (const float height : {1e30f, -2e6f, 25.5f}) {
        SCOPED_TRACE(height);
        ResetDesign();
        FixtureFile f(folder_.File("focus.ovd"));
        f.Header("10.0.0").Single("PREFERENCES", "CurrentFocusHgt", height);
        f.Close();
        CurrentFocusHgt = 3;
        const bool beyond = height != 25.5f;
        ScriptedUi ui;
        if (beyond) ui.AnswerMessageBox(vbOK);
        ASSERT_EQ(OpenPlotFile(f.path(), 0, 0), 0) << ui.PromptLog();
        EXPECT_EQ(CurrentFocusHgt, beyond ? 0.0f : height);
        if (!beyond) {
            EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
            continue;
        }
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
        const std::string& text = ui.Prompts()[0].text;
        EXPECT_NE(text.find("The focus height of the next instruments ("), std::string::npos)
            << text;
        EXPECT_NE(text.find("feet) is beyond the drawing"), std::string::npos) << text;
        EXPECT_NE(text.find("It was set to 0 feet."), std::string::npos) << text;
    }
}

// The defaults of the rigging kinds read from a design file: a length, trim, height or spacing
// beyond the drawing would give the kind's next positions that size, so it takes the kind's
// built-in value and is named; a number within the drawing is taken.
TEST_F(OpenPlotFileTest, RiggingDefaultsBeyondTheDrawingTakeTheirBuiltInValues) {
    InitLightingPositionTypes();
    const VbArray<PositionType> builtIn = PlotTables().PositionTypes;
    FixtureFile f(folder_.File("rigging.ovd"));
    f.Header("10.0.0")
        .Int("PositionTypes", "NumberOfTypes", 10)
        .Single("PositionType1", "Length", 1e30f)
        .Single("PositionType1", "TrimL", 24.0f)
        .Single("PositionType2", "Spaceing", -2e7f)
        .Single("PositionType4", "Height", 2e6f)   // a boom's height is in feet
        .Single("PositionType5", "Height", 2e6f);  // a pre-rigged pipe's in inches
    f.Close();
    ResetDesign();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_EQ(OpenPlotFile(f.path(), 0, 0), 0) << ui.PromptLog();
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
    const std::string& text = ui.Prompts()[0].text;
    const PositionType& pipe = PlotTables().PositionTypes(kRigPipe);
    EXPECT_EQ(pipe.Length, builtIn(kRigPipe).Length);
    EXPECT_EQ(pipe.TrimL, 24.0f);
    EXPECT_EQ(PlotTables().PositionTypes(2).Spaceing, builtIn(2).Spaceing);
    EXPECT_EQ(PlotTables().PositionTypes(kRigBoom).Height, builtIn(kRigBoom).Height);
    EXPECT_EQ(PlotTables().PositionTypes(5).Height, 2e6f);
    for (const std::string& named :
         {"The length of the next " + builtIn(kRigPipe).Name + " positions",
          "The spacing of the next " + builtIn(2).Name + " positions",
          "The height of the next " + builtIn(kRigBoom).Name + " positions"})
        EXPECT_NE(text.find(named), std::string::npos) << named << "\n" << text;
    EXPECT_NE(text.find("It takes its built-in value."), std::string::npos) << text;
    EXPECT_EQ(text.find("next " + builtIn(5).Name), std::string::npos) << text;
}

TEST_F(OpenPlotFileTest, DrawingSettingsNoDrawingCanHaveTakeTheirDefaultsAndAreNamed) {
    DrawingSheets(2) = DrawingSheets(1);
    DrawingSheets(2).MeasX = 120.0f;
    DrawingSheets(2).PageScale = 0.25f;
    DrawingSheets(2).ZoomCenterX = -36.0f;
    const std::string path = SavedDesign("sheets.ovd");
    struct Case {
        const char* key;
        const char* value;
        float DrawingSheet::*field;  // or the size of `font`
        float taken;
        const char* named;
        TitleBlockFont DrawingSheet::*font = nullptr;
    };
    // Two files, as one message lists ten notes at most.
    const std::vector<Case> sheetCases = {
        {"MeasX1", "nan", &DrawingSheet::MeasX, 480.0f, "The measuring origin's X of drawing 1"},
        {"MeasY1", "1e30", &DrawingSheet::MeasY, 480.0f, "The measuring origin's Y of drawing 1"},
        {"ZoomCenterY1", "-inf", &DrawingSheet::ZoomCenterY, 0.0f,
         "The view centre's Y of drawing 1"},
        {"GridSpacing1", "-48", &DrawingSheet::GridSpacing, 48.0f, "The grid spacing of drawing 1"},
        {"PageScale1", "1e38", &DrawingSheet::PageScale, 0.125f, "The scale of drawing 1"},
        {"PageScale3", "-0.25", &DrawingSheet::PageScale, 0.125f, "The scale of drawing 3"},
        {"Drawing1TBWidth", "nan", &DrawingSheet::TBWidth, 4.0f,
         "The title block's width of drawing 1"},
        {"Drawing2TBHgtVenue", "-1", &DrawingSheet::TBHgtVenue, 0.25f,
         "The title block's venue row of drawing 2"},
        {"Drawing3TBHeight", "1e20", &DrawingSheet::TBHeight, 1.15f,
         "The title block's height of drawing 3"},
    };
    // A title block row's font size no drawing can hold drew the row in the size before it.
    const std::vector<Case> fontCases = {
        {"Drawing1TBFontVenueSize", "1e30", nullptr, 12.0f,
         "The title block's venue font size of drawing 1", &DrawingSheet::TBFontVenue},
        {"Drawing3TBFontUserFieldsSize", "nan", nullptr, 10.0f,
         "The title block's user fields font size of drawing 3", &DrawingSheet::TBFontUserFields},
        {"Drawing2TBFontProductionSize", "-2e7", nullptr, 12.0f,
         "The title block's production font size of drawing 2", &DrawingSheet::TBFontProduction},
    };
    for (const std::vector<Case>* cases : {&sheetCases, &fontCases}) {
        std::string bytes = ReadBytes(path);
        // Hand-edited: without the check line a save writes last.
        bytes.erase(bytes.rfind('\n', bytes.size() - 2) + 1);
        for (const Case& c : *cases) {
            const std::string key = std::string("\n") + c.key + "=s:";
            const size_t at = bytes.find(key);
            ASSERT_NE(at, std::string::npos) << c.key;
            const size_t from = at + key.size();
            bytes.replace(from, bytes.find('\n', from) - from, c.value);
        }
        const std::string damaged = folder_.File("damaged sheets.ovd");
        std::ofstream(damaged, std::ios::binary | std::ios::trunc) << bytes;
        const auto expectTaken = [&](const VbArray<DrawingSheet>& sheets,
                                     const std::string& message) {
            for (const Case& c : *cases) {
                const int d = c.named[std::string_view(c.named).size() - 1] - '0';
                EXPECT_EQ(c.field ? sheets(d).*c.field : (sheets(d).*c.font).Size, c.taken)
                    << c.key;
                EXPECT_NE(message.find(c.named), std::string::npos) << c.key << "\n" << message;
            }
            EXPECT_EQ(message.find("more problem"), std::string::npos) << message;
            EXPECT_EQ(sheets(2).MeasX, 120.0f);
            EXPECT_EQ(sheets(2).PageScale, 0.25f);
            EXPECT_EQ(sheets(2).ZoomCenterX, -36.0f);
        };

        ResetDesign();
        {
            ScriptedUi ui;
            ui.AnswerMessageBox(vbOK);
            ASSERT_EQ(OpenPlotFile(damaged, 0, 0), 0) << ui.PromptLog();
            ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
            EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
            expectTaken(DrawingSheets, ui.Prompts()[0].text);
        }
        VbArray<DrawingSheet> listed;
        std::string production;
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_GT(ReadPlotPreferences(damaged, listed, production), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
        expectTaken(listed, ui.Prompts()[0].text);
    }
    // The design as saved lists without a word.
    VbArray<DrawingSheet> listed;
    std::string production;
    ScriptedUi ui;
    EXPECT_GT(ReadPlotPreferences(path, listed, production), 0);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

TEST_F(OpenPlotFileTest, CountsThatClaimMoreThanTheFileHoldsCostNoTimeOrMemory) {
    // Many polylines, each claiming the most points a line can have, with
    // two points in the file: tens of millions of claimed points.
    const std::string path = folder_.File("claims.ovd");
    constexpr int32_t kLines = 6000;  // more records than one line may claim
    {
        FixtureFile f(path);
        f.Header("10.0.0").Int("LINES", "Number", kLines);
        for (int32_t i = 1; i <= kLines; ++i) {
            const std::string section = "LINE" + std::to_string(i);
            f.Int(section, "Type", kShapePolyline)
                .Int(section, "Page", 1)
                .Text(section, "lineID", "line " + std::to_string(i))
                .Int(section, "NumberOfPolylinePoints", 32767)
                .Text(section, "PolyPoint1", "1,0,0,0")
                .Text(section, "PolyPoint2", "2,1,1,0");
        }
        f.Close();
    }
    const auto start = std::chrono::steady_clock::now();
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 0, 0), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Damaged File");
        // Every polyline is damaged the same way: the message names the damage once, with how
        // often it was found, and fits on the screen.
        const std::string& text = ui.Prompts()[0].text;
        const std::string note =
            "The design file lists 32767 polyline points, more than the file holds besides its "
            "other items. The polyline points were not read.";
        const size_t at = text.find(note);
        ASSERT_NE(at, std::string::npos) << ui.PromptLog();
        EXPECT_EQ(text.find(note, at + 1), std::string::npos) << "the note is listed twice";
        EXPECT_LT(std::count(text.begin(), text.end(), '\n'),
                  static_cast<std::ptrdiff_t>(DamageNotes::kListed + 3))
            << ui.PromptLog();
        EXPECT_NE(text.find(" This was found "), std::string::npos) << ui.PromptLog();
    }
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
    EXPECT_EQ(LineItems.UBound(), kLines);
    // Every point read is a point of the file.
    EXPECT_LE(PolylinePoints.UBound(), 2 * kLines);
}

TEST_F(OpenPlotFileTest, AWriteThatFailsMidwayFailsTheWholeSave) {
    const std::string path = SavedDesign("midway.ovd", "Original");
    const std::string before = ReadBytes(path);
    // The drawing window is asked for its grid while the preferences are
    // written: there the store is made to refuse a write, or memory runs out.
    const std::vector<std::function<int16_t()>> failures = {
        [] {
            DataFileRecord bad;
            bad.ValueType = 99;
            bad.Section = "PREFERENCES";
            bad.Key = "Broken";
            EXPECT_EQ(WriteData(bad), -1);
            return int16_t{0};
        },
        []() -> int16_t { throw std::bad_alloc(); },
    };
    for (const auto& failure : failures) {
        DrawingWindowFileHooks().gridChecked = failure;
        VENUE = "Changed";
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(OpenPlotFile(path, 1, 2), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text.rfind("Error writing file: " + path, 0), 0u);
        EXPECT_EQ(ReadBytes(path), before);
        EXPECT_EQ(FolderFiles(), std::vector<std::string>{"midway.ovd"});
    }
}

TEST_F(OpenPlotFileTest, TheExitPromptKeepsTheUnsavedChangesFlagWhenTheSaveFails) {
    CurrentFileName = SavedDesign("exit.ovd");
    DesignModified = -1;
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep s) { return s == keyedstore::SaveStep::Rename ? 5 : 0; });
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);  // save before leaving
    ui.AnswerMessageBox(vbOK);   // the write error
    ui.AnswerMessageBox(vbOK);   // the program stays open
    EXPECT_FALSE(MainFrameUnload());
    EXPECT_EQ(DesignModified, -1);
    EXPECT_EQ(ui.Prompts()[1].text.rfind("Saving failed: ", 0), 0u);
}

// A file whose header lacks a key, with one production text after it.
std::string DamagedHeaderFile(const std::string& path, const char* missing) {
    FixtureFile f(path);
    if (std::string(missing) != "Application") f.Text("HEADER", "Application", "Darvello");
    if (std::string(missing) != "Exe") f.Text("HEADER", "Exe", "darvello");
    if (std::string(missing) != "Version") f.Text("HEADER", "Version", "10.0.0");
    f.Text("PREFERENCES", "VENUE", "Read after the header");
    f.Close();
    return path;
}

constexpr const char* kDamagedHeaderPrompt =
    "A problem was encountered reading the file, it may be corrupted. Press Yes to attempt to "
    "recover the file, No to continue loading, Cancel to abort the file open.";

TEST_F(OpenPlotFileTest, ADamagedHeaderOffersRepairContinueOrAbort) {
    struct Case {
        const char* missing;
        VbMsgBoxResult answer;
        int16_t result;
        bool sectionsRead;
    };
    const Case cases[] = {
        {"Exe", vbYes, -2, false},        {"Application", vbYes, -2, false},
        {"Version", vbCancel, -1, false}, {"Exe", vbCancel, -1, false},
        {"Exe", vbNo, 0, true},
    };
    for (const Case& c : cases) {
        ResetDesign();
        const std::string path =
            DamagedHeaderFile(folder_.File(std::string("no-") + c.missing + ".ovd"), c.missing);
        std::string recent;
        DrawingWindowFileHooks().addRecentFileOpen = [&recent](const std::string& p) {
            recent = p;
        };
        ScriptedUi ui;
        ui.AnswerMessageBox(c.answer);
        EXPECT_EQ(OpenPlotFile(path, 0, 0), c.result) << c.missing;
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text, kDamagedHeaderPrompt);
        EXPECT_EQ(ui.Prompts()[0].buttons & 7, vbYesNoCancel);
        EXPECT_EQ(VENUE == "Read after the header", c.sectionsRead) << c.missing;
        // Going on finishes the design as any open: recent files, circuit type.
        EXPECT_EQ(recent == path, c.sectionsRead) << c.missing;
        EXPECT_EQ(DistroTypes.UBound() == 1, c.sectionsRead) << c.missing;
        EXPECT_EQ(FileBusy, 0);
    }
}

// A version that is no number is damage of the header, as a missing one: the user is asked,
// and the file is not silently read as one of the oldest (whose title block texts are renamed).
TEST_F(OpenPlotFileTest, AVersionThatIsNoNumberIsAskedAboutAsAMissingOne) {
    for (const char* version : {"v10", "-1", "abc", ""}) {
        ResetDesign();
        DESIGNER = "In hand";
        FixtureFile f(folder_.File("version.ovd"));
        f.Header(version).Text("PREFERENCES", "DESIGNER", "Jane Roe");
        f.Close();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbCancel);
        EXPECT_EQ(OpenPlotFile(f.path(), 0, 0), -1) << version;
        ASSERT_EQ(ui.Prompts().size(), 1u) << version;
        EXPECT_EQ(ui.Prompts()[0].text, kDamagedHeaderPrompt) << version;
        EXPECT_EQ(DESIGNER, "In hand") << version;
    }
}

TEST_F(OpenPlotFileTest, AVersionWithADecimalCommaReadsAsANumber) {
    FixtureFile f(folder_.File("comma.ovd"));
    f.Header("8,1").Pref("NumDMXBus", 3).Text("PREFERENCES", "DRAWINGNUMBEROF", "15");
    f.Close();
    Open(f.path());
    EXPECT_EQ(FileVersion, "8.1");
    EXPECT_EQ(NumDMXBus, 3);        // read above version 8
    EXPECT_EQ(DrawingCount, "10");  // files before version 9 had ten drawings
}

TEST_F(OpenPlotFileTest, OpenedAndSavedDesignsJoinTheRecentFilesButNotTheTemplate) {
    std::vector<std::string> recent;
    DrawingWindowFileHooks().addRecentFileOpen = [&recent](const std::string& p) {
        recent.push_back(p);
    };
    const std::string design = SavedDesign("Design.OVD");
    Open(design);
    DefaultDesignFile = folder_.File("template.ovd");
    Save(folder_.File("TEMPLATE.ovd"));
    Open(folder_.File("TEMPLATE.ovd"));
    Save(folder_.File("export.dat"));
    EXPECT_EQ(recent, (std::vector<std::string>{design, design}));

    // Without the drawing window no list is kept.
    DrawingWindowFileHooks() = {};
    Open(design);
}

TEST_F(OpenPlotFileTest, AnErrorWhileFinishingAsksWhetherToGoOn) {
    const std::string path = SavedDesign("finish.ovd");
    DrawingWindowFileHooks().addRecentFileOpen = [](const std::string&) {
        throw VbError(75, "Path/File access error");
    };
    for (VbMsgBoxResult answer : {vbNo, vbYes}) {
        DistroTypes.ReDim(0, 0);
        ScriptedUi ui;
        ui.AnswerMessageBox(answer);
        EXPECT_EQ(OpenPlotFile(path, 0, 0), 0);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Error Path/File access error encountered in FileIOModule.OpenPlotFile "
                  "attempting to open file: " +
                      path + NewLineText + "Do you want to try to continue?");
        EXPECT_EQ(ui.Prompts()[0].title, "Error In File");
        EXPECT_EQ(ui.Prompts()[0].buttons & 7, vbYesNo);
        // No ends the open at once; Yes goes on with the circuit conversion.
        EXPECT_EQ(DistroTypes.UBound(), answer == vbYes ? 1 : 0);
        EXPECT_EQ(FileBusy, 0);
    }
}

TEST_F(OpenPlotFileTest, FilesBeforeVersionEightGetTheirTitleBlockLabelsOnce) {
    struct Case {
        const char* application;
        const char* designer;
        const char* director;
    };
    for (const Case& c :
         {Case{"Darvello", "Dsgnr: Ann", "Dir: Bob"}, Case{"Other CAD", "DP: Ann", "Dept: Bob"}}) {
        ResetDesign();
        FixtureFile f(folder_.File(std::string(c.application) + ".ovd"));
        f.Header("7.5", c.application)
            .Text("PREFERENCES", "DESIGNER", "Ann")
            .Text("PREFERENCES", "DIRECTOR", "Bob")
            .Text("PREFERENCES", "DRAFTSMAN", "Cy");
        f.Close();
        Open(f.path());
        EXPECT_EQ(DESIGNER, c.designer);
        EXPECT_EQ(DIRECTOR, c.director);
        EXPECT_EQ(DRAFTSMAN, "DR By: Cy");
        // Saved by this program, the labels are part of the texts.
        const std::string again = folder_.File("again.ovd");
        Save(again);
        Open(again);
        EXPECT_EQ(DESIGNER, c.designer);
        EXPECT_EQ(DRAFTSMAN, "DR By: Cy");
    }
}

TEST_F(OpenPlotFileTest, FilesBeforeVersionNineTakeTheTextPlacesOfTheLibrarySymbols) {
    SymbolLibrary.ReDim(0, 1);
    for (int k = 1; k <= kSymbolTextSlots; ++k) {
        SymbolLibrary(1).Texts(k).X = static_cast<float>(k);
        SymbolLibrary(1).Texts(k).Y = static_cast<float>(-k);
    }
    // The design's placed symbols, which a file without placed symbols keeps.
    SymbolPlacements.ReDim(0, 2);
    SymbolPlacements(1).Type = 1;
    SymbolPlacements(2).Type = 5;  // beyond the library: left alone
    SymbolPlacements(2).Texts(3).X = 77.0f;
    for (const char* version : {"8.9", "9.0"}) {
        for (int k = 1; k <= kPlacementTexts; ++k)
            SymbolPlacements(1).Texts(k).X = SymbolPlacements(1).Texts(k).Y = 0.0f;
        FixtureFile f(folder_.File(std::string("symbols-") + version + ".ovd"));
        f.Header(version);
        f.Close();
        Open(f.path());
        const bool old = std::string(version) == "8.9";
        EXPECT_EQ(SymbolPlacements(1).Texts(4).X, old ? 4.0f : 0.0f) << version;
        EXPECT_EQ(SymbolPlacements(1).Texts(10).Y, old ? -10.0f : 0.0f) << version;
        EXPECT_EQ(SymbolPlacements(2).Texts(3).X, 77.0f);
    }
}

}  // namespace
}  // namespace plotfile_test

namespace plotfile_test {
namespace {

// The instruments and lines of a design opened over another are those of the file alone,
// whatever the design in hand held: every record is fresh before the file's keys go in, when
// the design in hand had as many records (which are made fresh where they stand), more, or
// fewer.
TEST_F(OpenPlotFileTest, ADesignOpenedOverAnotherReadsAsIntoAFreshProgram) {
    constexpr int32_t kUnits = 40;
    constexpr int32_t kLines = 300;
    // The file: few keys of each record.
    Instruments.ReDim(0, kUnits);
    for (int32_t i = 1; i <= kUnits; ++i) {
        Instruments(i).Number = std::to_string(i);
        Instruments(i).Type = VariantValue(0);
        Instruments(i).Page = 1;
        Instruments(i).X = 2.0f * i;
    }
    LineItems.ReDim(0, kLines);
    for (int32_t i = 1; i <= kLines; ++i) {
        LineItems(i).Type = kShapeLine;
        LineItems(i).Page = 1;
        LineItems(i).X2 = 1.0f * i;
    }
    const std::string path = SavedDesign("few keys.ovd");
    ResetDesign();
    Open(path);
    const std::vector<Instrument> wantUnits = Instruments.Items();
    const std::vector<LineItem> wantLines = LineItems.Items();

    for (const int32_t inHand : {kUnits, kUnits + 25, kUnits - 15}) {
        SCOPED_TRACE("records in hand: " + std::to_string(inHand));
        ResetDesign();
        Instruments.ReDim(0, inHand);
        for (Instrument& unit : Instruments) {
            unit.Number = "in hand";
            unit.Note = std::string(40, 'n');
            unit.Position = "SR";
            unit.Intensity = 200;
            unit.GelNumber(3) = "R80";
            unit.AccessoryPatches(2).Name = "scroller in hand";
            unit.Labels(4).X = 3.5f;
            unit.HolderNumber = 2;
        }
        LineItems.ReDim(0, inHand * kLines / kUnits);
        for (LineItem& line : LineItems) {
            line.lineID = "in hand";
            line.FileName = std::string(30, 'f');
            line.LabelText = "label in hand";
            line.FontStyle = "Courier New";
            line.Radius = 9.0f;
            line.Layer = 5;
        }
        Open(path);
        EXPECT_RECORDS_EQ(Instruments.Items(), wantUnits, kInstrumentKeys);
        EXPECT_RECORDS_EQ(LineItems.Items(), wantLines, kLineItemKeys);
        EXPECT_TRUE(Instruments.Items() == wantUnits) << "a field kept by no key differs";
        EXPECT_TRUE(LineItems.Items() == wantLines) << "a field kept by no key differs";
    }
}

TEST(PlotFileStateTest, AProgramStateResetClearsTheFilePassButNotTheDrawingWindowsPart) {
    ResetProgramState();
    OpenFileName = "x.ovd";
    FileBusy = -1;
    StatusText = "Cues";
    StatusItem = 4;
    FileVersion = "9.1";
    FileApplication = "Other";
    LineSaveLimit = 5;
    DrawingEntityTotal = 6;
    DrawingWindowFileHooks().addRecentFileOpen = [](const std::string&) {};
    ResetProgramState();
    EXPECT_EQ(OpenFileName, "");
    EXPECT_EQ(FileBusy, 0);
    EXPECT_EQ(StatusText, "");
    EXPECT_EQ(StatusItem, 0);
    EXPECT_EQ(FileVersion, "");
    EXPECT_EQ(FileApplication, "");
    EXPECT_EQ(LineSaveLimit, 0);
    EXPECT_EQ(DrawingEntityTotal, 0);
    // The drawing window installed its part once, when it loaded; it stays until it unloads.
    EXPECT_TRUE(DrawingWindowFileHooks().addRecentFileOpen);
    DrawingWindowFileHooks() = {};
}

TEST(PlotFileStateTest, TheLeadingNumberOfAVersion) {
    struct Case {
        const char* text;
        double value;
    };
    for (const Case& c : {Case{"10.1.22", 10.1}, Case{" 9.015", 9.015}, Case{"6.0t", 6.0},
                          Case{"8", 8.0}, Case{"x9", 0.0}, Case{"", 0.0}, Case{".5", 0.5}})
        EXPECT_DOUBLE_EQ(VersionNumber(c.text), c.value) << c.text;
}

}  // namespace
}  // namespace plotfile_test
