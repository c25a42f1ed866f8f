// The cue editor and the DMX set-up as a user reaches them: Tasks > Cue Editor in the main and
// the drawing window, cues recorded with the grid, the slider and the buttons, played through
// an OLA daemon of the test's own and read back from it, the keys, the channel check, and a cue
// shown on the plot. Pictures of the editor and of the plot go to build/test-images/.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QFontDatabase>
#include <QGroupBox>
#include <QIcon>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMdiSubWindow>
#include <QMouseEvent>
#include <QPainter>
#include <QPushButton>
#include <QScrollBar>
#include <QSpinBox>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTimer>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <regex>
#include <set>
#include <thread>
#include <vector>

#include "cad/engine/autosave.h"
#include "cad/windows/cad_window_fixture.h"
#include "cues/dmxstate.h"
#include "cues/lampandhead.h"
#include "cues/playback.h"
#include "largedesign.h"
#include "model/library_fixtures.h"
#include "model/plot_patch.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/dmx/oladmx.h"
#include "platform/strings/resourcestrings.h"
#include "storage/libraryfile.h"
#include "testing/fader_input.h"
#include "testing/modal_dialogs.h"
#include "testing/private_olad.h"
#include "testing/record_diff.h"
#include "testing/test_images.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/cues/frmDMXSetup.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/ui_qt.h"
#include "ui/settings/frmSystemProp.h"

namespace {

using Frame = std::array<uint8_t, kDmxUniverseChannels>;
using cadwindowtest::CadWindowTest;
using faderinput::ExpectFaderRisesUpwards;
using faderinput::ScrollBarPart;

class CueEditorTest : public CadWindowTest {
  protected:
    void SetUp() override {
        CadWindowTest::SetUp();
        previousClock_ = SetCueClock(&clock);
    }
    void TearDown() override {
        if (editor) editor->parentWidget()->close();
        QApplication::processEvents();
        SetCueClock(previousClock_);
        CloseDmxUniverse();
        ResetDmxState();
        SetOlaServerPort(kOlaDefaultPort);
        CadWindowTest::TearDown();
    }
    frmCueEditor* OpenFromMainWindow() {
        ScriptedUi ui;
        frame->mnuToolsCueEditor->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        editor =
            dynamic_cast<frmCueEditor*>(frame->FindChildWindow(QStringLiteral("frmCueEditor")));
        EXPECT_NE(editor, nullptr);
        if (editor) editor->parentWidget()->resize(1000, 420);
        QApplication::processEvents();
        return editor;
    }
    // Starts the private OLA daemon and points the DMX output at it.
    static void ServeDmxFrom(PrivateOlad& olad) {
        std::string why;
        ASSERT_TRUE(olad.Start(why)) << why;
        Dmx().DmxServerPort = olad.Port();
    }
    // A mouse button pressed and let go over channel `c` of the grid.
    void ClickChannel(int32_t c, Qt::MouseButton button = Qt::LeftButton,
                      Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        const QRect cell = editor->LevelWin->CellRect(c);
        ASSERT_FALSE(cell.isEmpty()) << "channel " << c << " is shown";
        const QPointF at = cell.center();
        QMouseEvent press(QEvent::MouseButtonPress, at, editor->LevelWin->mapToGlobal(at), button,
                          button, modifiers);
        QApplication::sendEvent(editor->LevelWin, &press);
        QMouseEvent release(QEvent::MouseButtonRelease, at, editor->LevelWin->mapToGlobal(at),
                            button, Qt::NoButton, modifiers);
        QApplication::sendEvent(editor->LevelWin, &release);
    }
    void Key(QWidget* target, int key, const QString& text = {}) {
        QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, text);
        QApplication::sendEvent(target, &press);
    }
    // The live state: channel `c` alone selected, then at `level` by the slider.
    void SetChannel(int32_t c, int level) {
        ClickChannel(c, Qt::RightButton);  // clears the selection
        ClickChannel(c);
        editor->ChLevelSlider->setValue(level);
    }
    // DMX output on universe `u` through the set-up window: "Write DMX", then OK.
    void WriteDmxThroughTheSetUp(int universe) {
        WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [universe](frmDMXSetup& w) {
            w.selUniverse->setCurrentIndex(universe - 1);
            w.Option1[2]->click();
            w.cmdButton[2]->click();
        });
        editor->cmdButton[0]->click();
        QApplication::processEvents();
    }
    Frame Arrived(uint16_t port, int32_t universe, const Frame& wanted) {
        Frame levels{};
        std::string error;
        for (int i = 0; i < 100; ++i) {
            if (OlaFetchUniverse(port, universe, levels, error) && levels == wanted) break;
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        return levels;
    }
    static Frame LiveFrame() {
        Frame f{};
        for (int c = 1; c <= kDmxUniverseChannels; ++c)
            f[static_cast<size_t>(c - 1)] = static_cast<uint8_t>(CueList(0).Levels(c));
        return f;
    }

    frmCueEditor* editor = nullptr;
    SteppedCueClock clock;

  private:
    CueClock* previousClock_ = nullptr;
};

// Black Out on the cue editor is the drawing window's View > Black Out, as its menu item
// switches it; without a drawing window the levels still go dark.
TEST_F(CueEditorTest, BlackOutSwitchesTheDrawingWindowsBlackOutItem) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    QAction* item = cad->Item(QStringLiteral("mnuViewBO"));
    ASSERT_NE(item, nullptr);
    ASSERT_FALSE(item->isChecked());
    editor->cmdButton[12]->click();
    EXPECT_TRUE(item->isChecked()) << "blacked out";
    editor->cmdButton[12]->click();
    EXPECT_FALSE(item->isChecked()) << "restored";
}

TEST_F(CueEditorTest, TasksCueEditorOpensTheEditorInTheMainAndTheDrawingWindow) {
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    EXPECT_EQ(Playback().CueEditorOpen, -1);
    EXPECT_EQ(editor->windowTitle().toStdString(), "Cue Editor");
    editor->parentWidget()->close();
    QApplication::processEvents();
    editor = nullptr;
    EXPECT_EQ(Playback().CueEditorOpen, 0);
    frmCAD* cad = ShowCad();
    ScriptedUi ui;
    cad->Item("mnuToolsCueEditor")->trigger();
    cad->Item("mnuToolsCueEditor")->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    int shown = 0;
    for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
        shown += sub->widget() && sub->widget()->objectName() == "frmCueEditor";
    EXPECT_EQ(shown, 1) << "one cue editor at a time";
    editor = dynamic_cast<frmCueEditor*>(frame->FindChildWindow(QStringLiteral("frmCueEditor")));
}

// Three cues recorded with the grid and the slider, linked to follow on, played by GO through
// a private OLA daemon; the daemon's universe is read back after each cue.
TEST_F(CueEditorTest, ThreeCuesRecordedPlayThroughTheDaemonAndAreReadBack) {
    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    WriteDmxThroughTheSetUp(2);
    ASSERT_EQ(Dmx().DmxOutputOn, -1) << "Write DMX and OK switched output on";
    EXPECT_EQ(Dmx().DmxUniverse, 2);
    EXPECT_EQ(editor->cmdButton[0]->text().toStdString(), "DMX OUT");

    // New puts a cue in front of the one selected, so the cues are made last first: each from
    // a black-out, its channels selected on the grid and brought up by the slider.
    const std::vector<std::vector<std::pair<int, int>>> levels = {
        {{3, 64}}, {{1, 255}, {2, 128}}, {{1, 255}}};
    for (size_t n = 0; n < levels.size(); ++n) {
        editor->cmdButton[2]->click();  // New
        ASSERT_EQ(editor->PresetSelect->currentRow(), 0);
        editor->cmdButton[12]->click();  // Black Out
        for (const auto& [channel, level] : levels[n]) SetChannel(channel, level);
        editor->FadeIn->setText(QStringLiteral("0.3"));
        editor->CueDelay->setText(n == 0 ? QStringLiteral("0") : QStringLiteral("0.1"));
        editor->cmdButton[9]->click();  // Record Cue
    }
    // Cues 1 and 2 follow on: each is brought up (double-click), linked and recorded again.
    for (int n = 0; n < 2; ++n) {
        editor->PresetSelect->setCurrentRow(n);
        Q_EMIT editor->PresetSelect->itemDoubleClicked(editor->PresetSelect->item(n));
        editor->LinkSelect->setCurrentIndex(n + 2);
        QMouseEvent twice(QEvent::MouseButtonDblClick, QPointF(3, 3), QPointF(3, 3), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(editor->AutoFollow, &twice);  // Follow: YES
        EXPECT_EQ(editor->AutoFollow->text().toStdString(), "YES");
        editor->cmdButton[9]->click();
    }
    ASSERT_EQ(CueList.UBound(), 3);
    EXPECT_EQ(CueList(1).Levels(1), 255);
    EXPECT_EQ(CueList(2).Levels(2), 128);
    EXPECT_EQ(CueList(2).Levels(1), 255);
    EXPECT_EQ(CueList(3).Levels(3), 64);
    EXPECT_EQ(CueList(3).Levels(1), 0) << "made from a black-out";
    EXPECT_EQ(CueList(3).Name, "3") << "renamed as it moved down";
    EXPECT_EQ(CueList(1).Follow, -1);
    EXPECT_EQ(CueList(1).Link, "2");
    EXPECT_EQ(CueList(3).Follow, 0);
    EXPECT_EQ(DesignModified, -1) << "recording changed the design";
    SaveTestImage(editor->parentWidget()->grab().toImage(), "cue_editor_three_cues");

    // From a black-out, GO on cue 1 plays all three; during each delay the daemon holds the cue.
    editor->cmdButton[12]->click();
    EXPECT_EQ(Arrived(olad.Port(), 2, Frame{}), Frame{}) << "the black-out went out";
    std::vector<Frame> read;
    int lastCue = 0;
    clock.OnPoll = [&](double) {
        const int showing = editor->selectedCue->text().toInt();
        if (showing == lastCue) return;
        lastCue = showing;
        read.push_back(Arrived(olad.Port(), 2, LiveFrame()));
    };
    editor->PresetSelect->setCurrentRow(0);
    editor->cmdButton[13]->click();  // GO
    read.push_back(Arrived(olad.Port(), 2, LiveFrame()));
    ASSERT_EQ(read.size(), 3u);
    const int expected[3][3] = {{255, 0, 0}, {255, 128, 0}, {0, 0, 64}};
    for (int n = 0; n < 3; ++n)
        for (int c = 0; c < 3; ++c)
            EXPECT_EQ(read[static_cast<size_t>(n)][static_cast<size_t>(c)], expected[n][c])
                << "cue " << n + 1 << ", channel " << c + 1;
    EXPECT_NEAR(clock.now, 0.3 + 0.1 + 0.3 + 0.1 + 0.3, 1e-6);
    EXPECT_EQ(editor->selectedCue->text().toStdString(), "3");

    // Closing the editor with output on closes the universe and switches output off.
    editor->parentWidget()->close();
    QApplication::processEvents();
    editor = nullptr;
    EXPECT_EQ(Dmx().DmxOutputOn, 0);
    EXPECT_EQ(Dmx().DmxHandle, -1);
}

// The guide's cue page says what the editor does: GO plays the selected cue (not the one after
// it), the grid takes no typed levels, and the slider sets the level of the selected channels.
TEST_F(CueEditorTest, TheGuidesCuePageSaysWhatGoAndTheLevelGridDo) {
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    // Cue 2 brings channel 1 to full, cue 1 channel 2 to half (New puts a cue in front).
    for (const auto& [channel, level] : {std::pair{1, 255}, std::pair{2, 128}}) {
        editor->cmdButton[2]->click();   // New
        editor->cmdButton[12]->click();  // Black Out
        SetChannel(channel, level);
        editor->FadeIn->setText(QStringLiteral("0"));
        editor->cmdButton[9]->click();  // Record Cue
    }
    ASSERT_EQ(CueList.UBound(), 2);
    ASSERT_EQ(CueList(1).Levels(2), 128);
    ASSERT_EQ(CueList(2).Levels(1), 255);
    // Cue 1 selected, from a black-out: GO plays cue 1.
    editor->cmdButton[12]->click();
    editor->PresetSelect->setCurrentRow(0);
    editor->cmdButton[13]->click();  // GO
    QApplication::processEvents();
    EXPECT_EQ(CueList(0).Levels(2), 128) << "the selected cue played";
    EXPECT_EQ(CueList(0).Levels(1), 0) << "not the cue after it";
    // Digits typed into the grid over a selected channel set no level.
    ClickChannel(3);
    editor->LevelWin->setFocus();
    for (const char* digit : {"5", "0"})
        Key(editor->LevelWin, Qt::Key_5, QString::fromLatin1(digit));
    Key(editor->LevelWin, Qt::Key_Return);
    QApplication::processEvents();
    EXPECT_EQ(CueList(0).Levels(3), 0) << "the grid takes no typed level";
    editor->ChLevelSlider->setValue(200);
    EXPECT_EQ(CueList(0).Levels(3), 200) << "the slider sets the selected channel";

    std::ifstream in(std::filesystem::path(DARVELLO_SOURCE_DIR) / "help/HTML/cues_and_dmx.html");
    std::string page((std::istreambuf_iterator<char>(in)), {});
    page = std::regex_replace(page, std::regex("<[^>]*>"), "");
    bool goTold = false, sliderTold = false;
    const std::regex stop("[.;]\\s");
    std::sregex_token_iterator sentence(page.begin(), page.end(), stop, -1), end;
    for (; sentence != end; ++sentence) {
        const std::string text = *sentence;
        SCOPED_TRACE(text);
        EXPECT_EQ(text.find("next cue"), std::string::npos);
        EXPECT_EQ(text.find("typing into the grid"), std::string::npos);
        goTold = goTold || (text.find("GO plays the selected cue") != std::string::npos);
        sliderTold = sliderTold || (text.find("slider") != std::string::npos &&
                                    text.find("selected channel") != std::string::npos);
    }
    EXPECT_TRUE(goTold) << "the page says GO plays the selected cue";
    EXPECT_TRUE(sliderTold) << "the page says the slider sets the selected channels";
}

// The channels whose levels differ between two cues' tables, with both levels.
std::string LevelDifferences(const Cue& actual, const Cue& expected) {
    std::string out;
    for (int c = 1; c <= kDmxChannels; ++c)
        if (actual.Levels(c) != expected.Levels(c))
            out += "\n  channel " + std::to_string(c) + ": " + std::to_string(actual.Levels(c)) +
                   " != " + std::to_string(expected.Levels(c)) + " (expected)";
    return out;
}

// A design of two universes: conventional units 1 and 2 on dimmers and channels 1 and 17 of
// universe 1, and moving heads 3 and 4 of 16 channels at addresses 1 and 17 of universe 2 (pan
// at their start address). Cues 2 and 3 are recorded with channels 1 and 17 at 130 and at full;
// the cue holds universe 1, so the heads write nothing into it, and Record names them once. The
// cues' whole tables hold on the grid (each cue brought up) and after a save and an open.
TEST_F(CueEditorTest, RecordKeepsTheLevelsOfTheUniverseItHoldsFromMoversOfAnother) {
    NumDMXBus = 2;
    cuetest::LampAndHeadTypes();
    cuetest::PlaceUnits({{false, "1", 1}, {false, "1", 17}, {true, "2", 1}, {true, "2", 17}});
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    for (int n = 0; n < 3; ++n) editor->cmdButton[2]->click();  // New: cues 1 to 3
    ASSERT_EQ(CueList.UBound(), 3);

    const int16_t recorded[] = {130, 255};  // cues 2 and 3
    std::vector<Cue> expected;
    for (int n = 2; n <= 3; ++n) {
        const int16_t level = recorded[n - 2];
        editor->PresetSelect->setCurrentRow(n - 1);
        editor->cmdButton[12]->click();    // Black Out
        ClickChannel(1, Qt::RightButton);  // clears the selection
        ClickChannel(1);
        ClickChannel(17);
        editor->ChLevelSlider->setValue(0);
        editor->ChLevelSlider->setValue(level);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        editor->cmdButton[9]->click();  // Record Cue
        Cue want;
        want.Levels(1) = level;
        want.Levels(17) = level;
        EXPECT_TRUE(CueList(n).Levels == want.Levels)
            << "cue " << n << ":" << LevelDifferences(CueList(n), want);
        expected.push_back(want);
        // Said once, naming the units left out.
        std::vector<std::string> said;
        for (const auto& prompt : ui.Prompts()) said.push_back(prompt.text);
        EXPECT_EQ(said,
                  std::vector<std::string>{
                      "Cue " + std::to_string(n) +
                      " holds the levels of DMX universe 1, the universe chosen in the DMX "
                      "set-up, so these moving fixtures, patched to another universe, were left "
                      "out of it: unit 3 (universe 2) and unit 4 (universe 2). Choose their "
                      "universe in the DMX set-up to record them."});
    }
    // Each cue brought up on the grid shows its table.
    for (int n = 2; n <= 3; ++n) {
        editor->PresetSelect->setCurrentRow(n - 1);
        Q_EMIT editor->PresetSelect->itemDoubleClicked(editor->PresetSelect->item(n - 1));
        QApplication::processEvents();
        EXPECT_TRUE(CueList(0).Levels == expected[static_cast<size_t>(n - 2)].Levels)
            << "cue " << n << " on the grid:"
            << LevelDifferences(CueList(0), expected[static_cast<size_t>(n - 2)]);
        SaveTestImage(editor->parentWidget()->grab().toImage(),
                      "cue_editor_two_universes_cue" + std::to_string(n));
    }

    // Saved from the cue editor and opened again: the same cues, whole (a design keeps no
    // channel selection).
    std::vector<Cue> cues;
    for (int n = 1; n <= 3; ++n) {
        cues.push_back(CueList(n));
        cues.back().Selected = Cue{}.Selected;
    }
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    const std::string path = (folder / "two universes.ovd").string();
    CurrentFileName = path;
    {
        ScriptedUi ui;
        frame->tbToolBar_ButtonClick(QStringLiteral("Save"));
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    editor->parentWidget()->close();
    QApplication::processEvents();
    editor = nullptr;
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenDesign(path), nullptr);
    ASSERT_EQ(CueList.UBound(), 3);
    for (int n = 1; n <= 3; ++n)
        EXPECT_RECORD_EQ(CueList(n), cues[static_cast<size_t>(n - 1)], kCueKeys);
    for (int n = 2; n <= 3; ++n)
        EXPECT_TRUE(CueList(n).Levels == expected[static_cast<size_t>(n - 2)].Levels)
            << "cue " << n
            << " read back:" << LevelDifferences(CueList(n), expected[static_cast<size_t>(n - 2)]);
}

// Record names the automated units it leaves out of the cue as what they are: moving heads and
// mirrors as moving fixtures, LED PARs as LED or colour-changing fixtures, both together as
// automated fixtures.
TEST_F(CueEditorTest, RecordNamesTheUnitsItLeavesOutAsWhatTheyAre) {
    NumDMXBus = 2;
    cuetest::LampAndHeadTypes();
    FixtureTypes.ReDimPreserve(3);
    FixtureTypes(3).Model = "LED PAR";
    FixtureTypes(3).Type = "LED PAR";
    FixtureTypes(3).Moveable = 3;
    FixtureTypes(3).NumDMXCh = 7;
    FixtureTypes(3).NumCircuits = 1;
    const std::string head =
        "Cue 1 holds the levels of DMX universe 1, the universe chosen in the "
        "DMX set-up, so ";
    const struct {
        const char* name;
        std::vector<int16_t> kinds;  // the Automated kind of units 2, 3, ... on universe 2
        std::string said;
    } cases[] = {
        {"a moving mirror",
         {1},
         head + "this moving fixture, patched to another universe, was left out of it: unit 2 "
                "(universe 2). Choose its universe in the DMX set-up to record it."},
        {"an LED PAR",
         {3},
         head + "this LED or colour-changing fixture, patched to another universe, was left out "
                "of it: unit 2 (universe 2). Choose its universe in the DMX set-up to record it."},
        {"two LED PARs",
         {3, 3},
         head + "these LED and colour-changing fixtures, patched to another universe, were left "
                "out of it: unit 2 (universe 2) and unit 3 (universe 2). Choose their universe in "
                "the DMX set-up to record them."},
        {"a head and an LED PAR",
         {2, 3},
         head + "these automated fixtures, patched to another universe, were left out of it: unit "
                "2 (universe 2) and unit 3 (universe 2). Choose their universe in the DMX set-up "
                "to record them."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        std::vector<cuetest::PatchedUnit> units = {{false, "1", 1}};
        for (size_t k = 0; k < c.kinds.size(); ++k)
            units.push_back({true, "2", static_cast<int16_t>(1 + 16 * k)});
        cuetest::PlaceUnits(units);
        for (size_t k = 0; k < c.kinds.size(); ++k) {
            Instrument& unit = Instruments(static_cast<int32_t>(k) + 2);
            unit.Automated = c.kinds[k];
            if (c.kinds[k] == 3) unit.Type = VariantValue(int16_t{3});
        }
        CueList.ReDim(0, 0);
        ASSERT_NE(OpenFromMainWindow(), nullptr);
        editor->cmdButton[2]->click();  // New: cue 1
        ASSERT_EQ(CueList.UBound(), 1);
        editor->PresetSelect->setCurrentRow(0);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        editor->cmdButton[9]->click();  // Record Cue
        std::vector<std::string> said;
        for (const auto& prompt : ui.Prompts()) said.push_back(prompt.text);
        EXPECT_EQ(said, std::vector<std::string>{c.said});
        editor->parentWidget()->close();
        QApplication::processEvents();
        editor = nullptr;
    }
}

// A cue recorded with the moving fixtures of the shipped library, one of each, patched one after
// another on universe 1 and each aimed 30 degrees off the vertical across its tilt: the grid
// and the slider open their first channels at full and bring their intensity channels to 200,
// Record takes the aim into their pan and tilt channels, and the cue brought up after a
// black-out reaches the daemon whole: each start address at full, each intensity at 200, each
// pan at the middle of its range (128) and each tilt at its aim on its own range.
TEST_F(CueEditorTest, ACueOfTheShippedMovingFixturesIsReadBackFromTheWire) {
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0,
                                  std::string(DARVELLO_STARTER_DIR) + "/Library/default.flb"),
                  0);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    std::vector<int16_t> movers;
    for (int16_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (IsMovingFixture(FixtureTypes(t))) movers.push_back(t);
    ASSERT_GE(movers.size(), 2u) << "the library ships moving heads and a mirror";
    // Each one's layout: its ranges, and intensity, pan and tilt on channels of their own
    // inside its footprint, none of them its start address.
    for (const int16_t t : movers) {
        const FixtureType& f = FixtureTypes(t);
        SCOPED_TRACE(f.Alias);
        EXPECT_GT(f.PAN, 60.0f);
        EXPECT_GT(f.TILT, 60.0f);
        const std::set<int16_t> offsets = {f.ChDimmer, f.ChPan(0), f.ChPan(1), f.ChTilt(0),
                                           f.ChTilt(1)};
        EXPECT_EQ(offsets.size(), 5u) << "five channels of their own";
        EXPECT_GE(*offsets.begin(), 1) << "none is the start address";
        EXPECT_LT(*offsets.rbegin(), f.NumDMXCh) << "all inside the footprint";
    }

    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    // The units, one of each, at 20 ft; what the cue is to send.
    const float off = 20.0f * static_cast<float>(UnitsPerFoot) * std::tan(3.14159265f / 6);
    Instruments.ReDim(0, static_cast<int32_t>(movers.size()));
    Frame wanted{};
    std::vector<int32_t> starts, intensities;
    int16_t address = 1;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const int16_t t = movers[static_cast<size_t>(i - 1)];
        const FixtureType& f = FixtureTypes(t);
        Instrument& unit = cuetest::PlaceUnit(i, t);
        unit.Automated = f.Moveable;
        unit.DMXUniverse(1) = "1";
        unit.DMXAssign = address;
        unit.FocusX = unit.X;
        unit.FocusY = unit.Y + off;
        unit.FocusZ = 0;
        starts.push_back(address);
        intensities.push_back(address + f.ChDimmer);
        wanted[static_cast<size_t>(address - 1)] = 255;
        wanted[static_cast<size_t>(address + f.ChDimmer - 1)] = 200;
        wanted[static_cast<size_t>(address + f.ChPan(0) - 1)] = 128;
        wanted[static_cast<size_t>(address + f.ChTilt(0) - 1)] =
            static_cast<uint8_t>(std::lround((f.TILT / 2 - 30) / f.TILT * 256));
        address = static_cast<int16_t>(address + f.NumDMXCh);
    }
    ASSERT_LE(address, 200);
    Channels.ReDim(0, 200);
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    WriteDmxThroughTheSetUp(1);
    ASSERT_EQ(Dmx().DmxOutputOn, -1);
    editor->cmdButton[2]->click();   // New: cue 1
    editor->cmdButton[12]->click();  // Black Out
    for (const auto& [channels, level] : {std::pair{starts, 255}, std::pair{intensities, 200}}) {
        ClickChannel(channels[0], Qt::RightButton);  // clears the selection
        for (const int32_t c : channels) ClickChannel(c);
        editor->ChLevelSlider->setValue(0);
        editor->ChLevelSlider->setValue(level);
    }
    {
        ScriptedUi ui;
        editor->cmdButton[9]->click();  // Record Cue
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    editor->cmdButton[12]->click();
    ASSERT_EQ(Arrived(olad.Port(), 1, Frame{}), Frame{}) << "the black-out went out";
    Q_EMIT editor->PresetSelect->itemDoubleClicked(editor->PresetSelect->item(0));
    QApplication::processEvents();
    const Frame read = Arrived(olad.Port(), 1, wanted);
    for (size_t k = 0; k < read.size(); ++k)
        EXPECT_EQ(int{read[k]}, int{wanted[k]}) << "DMX address " << k + 1;
    SaveTestImage(editor->parentWidget()->grab().toImage(), "cue_editor_shipped_movers_cue");
}

// The DMX button shows the output's state: when the daemon goes away, the first level sent
// fails, output stops with one message and the button turns to "DMX OFF" at once.
TEST_F(CueEditorTest, TheDmxButtonShowsOutputStoppedWhenTheDaemonGoesAway) {
    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    CueList.ReDim(0, 0);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    WriteDmxThroughTheSetUp(1);
    ASSERT_EQ(Dmx().DmxOutputOn, -1);
    const QString onStyle = editor->cmdButton[0]->styleSheet();
    EXPECT_EQ(editor->cmdButton[0]->text().toStdString(), "DMX OUT");
    SetChannel(1, 200);
    EXPECT_EQ(Arrived(olad.Port(), 1, LiveFrame())[0], 200) << "output works first";

    olad.Stop();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    // The daemon's going is seen at a send: levels are changed until one fails.
    for (int level = 10; level < 60 && Dmx().DmxOutputOn != 0; ++level) {
        SetChannel(1, level);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    }
    EXPECT_EQ(Dmx().DmxOutputOn, 0);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text.rfind("DMX output stopped: ", 0), 0u) << ui.Prompts()[0].text;
    EXPECT_EQ(editor->cmdButton[0]->text().toStdString(), "DMX OFF");
    EXPECT_NE(editor->cmdButton[0]->styleSheet(), onStyle) << "no longer the colour of output on";
    SaveTestImage(editor->parentWidget()->grab().toImage(), "cue_editor_dmx_off_after_daemon_gone");
}

// The level slider's thumb dragged with the mouse: full at the top, nothing at the bottom,
// half way in the middle; the selected channels follow it, and Record takes the live levels as
// the grid and the slider left them.
TEST_F(CueEditorTest, TheSliderThumbDragsFromNothingAtTheBottomToFullAtTheTop) {
    CueList.ReDim(0, 2);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    QScrollBar* slider = editor->ChLevelSlider;
    ASSERT_GT(slider->height(), 100) << "the slider has room to move";
    // Where the thumb and its groove are.
    const auto part = [slider](QStyle::SubControl which) { return ScrollBarPart(slider, which); };
    const auto dragThumbTo = [&](int y) {
        const QPointF from = QRectF(part(QStyle::SC_ScrollBarSlider)).center();
        const QPointF to(from.x(), y);
        QMouseEvent press(QEvent::MouseButtonPress, from, slider->mapToGlobal(from), Qt::LeftButton,
                          Qt::LeftButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &press);
        for (int k = 1; k <= 8; ++k) {
            const QPointF at = from + (to - from) * (k / 8.0);
            QMouseEvent move(QEvent::MouseMove, at, slider->mapToGlobal(at), Qt::NoButton,
                             Qt::LeftButton, Qt::NoModifier);
            QApplication::sendEvent(slider, &move);
        }
        QMouseEvent release(QEvent::MouseButtonRelease, to, slider->mapToGlobal(to), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(slider, &release);
    };
    const QRect groove = part(QStyle::SC_ScrollBarGroove);
    ASSERT_GT(groove.height(), 60);
    SetChannel(1, 0);  // channel 1 alone selected
    ClickChannel(2);   // and channel 2 beside it (a plain click toggles the one clicked)
    ASSERT_EQ(editor->ChLevelSlider->value(), 0);
    const struct {
        int y;
        int lowest, highest;
        const char* label;
    } drags[] = {{groove.top() - 40, 255, 255, "100%"},
                 {groove.bottom() + 40, 0, 0, "0%"},
                 {groove.center().y(), 100, 155, nullptr}};
    for (const auto& d : drags) {
        dragThumbTo(d.y);
        const int value = slider->value();
        EXPECT_GE(value, d.lowest) << "drag to " << d.y;
        EXPECT_LE(value, d.highest) << "drag to " << d.y;
        if (d.label) {
            EXPECT_EQ(editor->ChLevelLabel->text().toStdString(), d.label);
        }
        EXPECT_EQ(CueList(0).Levels(1), value) << "the selected channels follow the thumb";
        EXPECT_EQ(CueList(0).Levels(2), value);
        EXPECT_EQ(CueList(0).Levels(3), 0) << "a channel not selected stays";
    }
    SaveTestImage(editor->parentWidget()->grab().toImage(), "cue_editor_slider_dragged");
    // Record Cue on cue 2 right after: the live levels as the grid and the slider left them.
    const int16_t half = CueList(0).Levels(1);
    SetChannel(5, 77);
    editor->PresetSelect->setCurrentRow(1);
    editor->cmdButton[9]->click();  // Record Cue
    EXPECT_EQ(CueList(2).Levels(1), half);
    EXPECT_EQ(CueList(2).Levels(2), half);
    EXPECT_EQ(CueList(2).Levels(5), 77);
    EXPECT_EQ(CueList(1).Levels(1), 0) << "cue 1 is left as it was";
}

// The level slider and the DMX set-up's test faders run upwards: the top arrow and a click
// above the thumb raise the level, the bottom arrow and a click below it lower it, and the
// thumb follows the level; the set-up's faders take the Up and Page Up keys the same way. The
// selected channel follows the slider, and a fader's channel reaches the daemon.
TEST_F(CueEditorTest, TheLevelFadersRaiseTheLevelUpwards) {
    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    CueList.ReDim(0, 1);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    ASSERT_GT(editor->ChLevelSlider->height(), 100) << "the slider has room to move";
    SetChannel(4, 0);
    ExpectFaderRisesUpwards(editor->ChLevelSlider, 100, [] { return int{CueList(0).Levels(4)}; });
    editor->ChLevelSlider->setValue(200);
    SaveTestImage(editor->parentWidget()->grab().toImage(), "cue_editor_level_slider_at_200");

    bool tested = false;
    WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [&](frmDMXSetup& w) {
        w.Option1[2]->click();  // Write DMX on universe 1
        for (int i : {0, 5}) {
            SCOPED_TRACE(i);
            QScrollBar* fader = w.VScroll1[static_cast<size_t>(i)];
            ExpectFaderRisesUpwards(fader, 60, [&w, i] {
                return w.LabelLevel[static_cast<size_t>(i)]->text().toInt();
            });
            // The keys where the focus went with the clicks: Up and Page Up raise, Down and
            // Page Down lower.
            faderinput::ExpectKeysMoveTheBar(fader, {{Qt::Key_Up, 1},
                                                     {Qt::Key_PageUp, fader->pageStep()},
                                                     {Qt::Key_Down, -1},
                                                     {Qt::Key_PageDown, -fader->pageStep()}});
        }
        w.VScroll1[0]->setValue(230);
        w.VScroll1[5]->setValue(20);
        Frame wanted{};
        wanted[0] = 230;
        wanted[5] = 20;
        EXPECT_EQ(Arrived(olad.Port(), 1, wanted), wanted) << "the faders' levels went out";
        SaveTestImage(w.grab().toImage(), "dmx_setup_faders_at_230_and_20");
        tested = true;
        w.cmdButton[0]->click();  // Cancel
    });
    editor->cmdButton[0]->click();
    QApplication::processEvents();
    EXPECT_TRUE(tested);
}

// A note typed, then a click on the level slider: the slider takes the keys from the note, so
// Up raises the selected channel by the window's step and R records the cue, neither going into
// the note.
TEST_F(CueEditorTest, AClickOnTheLevelSliderTakesTheKeysFromTheNote) {
    CueList.ReDim(0, 1);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    editor->PresetSelect->setCurrentRow(0);
    SetChannel(3, 100);
    editor->CueNote->setFocus();
    Key(editor->CueNote, Qt::Key_A, QStringLiteral("A"));
    ASSERT_EQ(editor->CueNote->text().toStdString(), "A");
    faderinput::ClickScrollBarThumb(editor->ChLevelSlider);
    ASSERT_EQ(editor->ChLevelSlider->value(), 100) << "a click on the thumb moves nothing";
    EXPECT_EQ(editor->focusWidget(), editor->ChLevelSlider);
    faderinput::PressKeyInWindowOf(editor->ChLevelSlider, Qt::Key_Up);
    EXPECT_EQ(editor->ChLevelSlider->value(), 103);
    EXPECT_EQ(CueList(0).Levels(3), 103);
    Key(editor->focusWidget(), Qt::Key_R, QStringLiteral("r"));
    EXPECT_EQ(editor->CueNote->text().toStdString(), "A") << "the note took no letter";
    EXPECT_EQ(CueList(1).Levels(3), 103) << "R recorded the cue";
}

// With DMX output on universe 1, the set-up opened again has the focus on its universe list; a
// click on a fader or on the channel offset gives that bar the focus, so Up, Page Up and Down
// move the bar and leave the universe as it was, and OK keeps universe 1 with the levels the
// keys gave the faders.
TEST_F(CueEditorTest, AClickedFaderTakesTheKeysAndOkKeepsTheUniverse) {
    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    CueList.ReDim(0, 1);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    WriteDmxThroughTheSetUp(1);
    ASSERT_EQ(Dmx().DmxOutputOn, -1);
    ASSERT_EQ(Dmx().DmxUniverse, 1);
    Frame wanted{};
    bool tested = false;
    WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [&](frmDMXSetup& w) {
        ASSERT_EQ(w.TestMode(), kDmxModeWrite);
        w.selUniverse->setFocus();
        ASSERT_EQ(w.focusWidget(), w.selUniverse);
        const auto level = [&w](int i) {
            return [&w, i] { return w.LabelLevel[static_cast<size_t>(i)]->text().toInt(); };
        };
        for (int i : {0, 3, 5}) {
            SCOPED_TRACE(i);
            QScrollBar* fader = w.VScroll1[static_cast<size_t>(i)];
            const int page = fader->pageStep();
            faderinput::ExpectClickedBarTakesItsKeys(
                fader, 100 + i, level(i),
                {{Qt::Key_Up, 1}, {Qt::Key_PageUp, page}, {Qt::Key_Down, -1}});
            EXPECT_EQ(w.selUniverse->currentText().toStdString(), "1");
            wanted[static_cast<size_t>(i)] = static_cast<uint8_t>(fader->value());
        }
        // The offset runs left to right: Right and Page Down move it on, Left back.
        const int page = w.HScroll1->pageStep();
        faderinput::ExpectClickedBarTakesItsKeys(
            w.HScroll1, 0, [&w] { return w.LabelChannel[0]->text().toInt() - 1; },
            {{Qt::Key_Right, 1}, {Qt::Key_PageDown, page}, {Qt::Key_Left, -1}});
        EXPECT_EQ(w.selUniverse->currentText().toStdString(), "1");
        QApplication::processEvents();
        SaveTestImage(w.grab().toImage(), "dmx_setup_offset_bar_with_the_focus");
        tested = true;
        w.cmdButton[2]->click();  // OK
    });
    editor->cmdButton[0]->click();
    QApplication::processEvents();
    ASSERT_TRUE(tested);
    EXPECT_EQ(Dmx().DmxUniverse, 1);
    EXPECT_EQ(Dmx().DmxOutputOn, -1);
    EXPECT_EQ(Arrived(olad.Port(), 1, wanted), wanted) << "the faders' levels went out";
}

// Record pressed while a fade plays on the system's clock and the grid is slow to draw (a
// quarter of a second a frame): the cue takes the levels the fade has reached at the click,
// not those of the last step the grid showed.
TEST_F(CueEditorTest, RecordDuringAFadeTakesTheLevelsDueAtTheClick) {
    CueList.ReDim(0, 2);
    CueList(1).Levels(1) = 255;
    CueList(1).FadeIn = 1.0f;  // ten steps of 25.5
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    SetCueClock(nullptr);  // the system's clock
    struct SlowPaint : QObject {
        bool eventFilter(QObject*, QEvent* event) override {
            if (event->type() == QEvent::Paint)
                std::this_thread::sleep_for(std::chrono::milliseconds(250));
            return false;
        }
    } slow;
    editor->LevelWin->installEventFilter(&slow);
    // The program's event loop between the fade's steps; a message would be a failure.
    struct EventLoopUi : QtUserInterface {
        EventLoopUi() : previous(SetUserInterface(this)) {}
        ~EventLoopUi() override { SetUserInterface(previous); }
        VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
            ADD_FAILURE() << request.prompt;
            return vbOK;
        }
        UserInterface* previous;
    };
    using Clock = std::chrono::steady_clock;
    Clock::time_point pressed;
    double clickedAfter = -1;
    QTimer::singleShot(450, editor, [&] {
        clickedAfter = std::chrono::duration<double>(Clock::now() - pressed).count();
        editor->PresetSelect->setCurrentRow(1);
        editor->cmdButton[9]->click();  // Record Cue on cue 2
    });
    editor->PresetSelect->setCurrentRow(0);
    {
        EventLoopUi ui;
        pressed = Clock::now();
        editor->cmdButton[13]->click();  // GO on cue 1
    }
    editor->LevelWin->removeEventFilter(&slow);
    ASSERT_GT(clickedAfter, 0.3) << "Record was pressed during the fade";
    ASSERT_LT(clickedAfter, 0.95);
    // The step due at the click, within one step either way of when the click was seen.
    const int due = static_cast<int>(clickedAfter / 0.1) + 1;
    const int expected = static_cast<int>(std::nearbyint(due * 25.5));
    EXPECT_NEAR(CueList(2).Levels(1), expected, 26) << "clicked after " << clickedAfter << " s";
    EXPECT_EQ(CueList(0).Levels(1), 255) << "the fade went on to its end";
}

// New and Delete renumber only the links to cues that moved: a link to a number past the last
// cue (one the designer recorded ahead of the cues it will name) stays as it was, however
// often cues are added.
TEST_F(CueEditorTest, NewAndDeleteRenumberOnlyLinksToCuesThatMoved) {
    CueList.ReDim(0, 3);
    CueList(1).Link = "20";  // past the end
    CueList(2).Link = "3";
    CueList(3).Link = "2";
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    for (int added = 1; added <= 5; ++added) {
        SCOPED_TRACE(added);
        editor->PresetSelect->setCurrentRow(CueList.UBound() - 1);  // the last cue
        editor->cmdButton[2]->click();                              // New: in front of it
        ASSERT_EQ(CueList.UBound(), 3 + added);
    }
    // The first cue 3 moved on to 8, and the links to it followed; the link past the end and
    // the moved cue's link to cue 2, which never moved, stayed.
    EXPECT_EQ(CueList(1).Link, "20");
    EXPECT_EQ(CueList(2).Link, "8");
    EXPECT_EQ(CueList(8).Link, "2");
    CueList(4).Link = "12";                  // past the end
    editor->PresetSelect->setCurrentRow(2);  // cue 3
    editor->cmdButton[3]->click();           // Delete
    ASSERT_EQ(CueList.UBound(), 7);
    EXPECT_EQ(CueList(1).Link, "20");
    EXPECT_EQ(CueList(2).Link, "7");
    EXPECT_EQ(CueList(3).Link, "12");
    EXPECT_EQ(CueList(7).Link, "2");
}

TEST_F(CueEditorTest, KeysTypingInTheNoteAndTheSlider) {
    CueList.ReDim(0, 1);
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    editor->PresetSelect->setCurrentRow(0);
    // The note takes G, R and D as letters: no GO, no Record, no move of the focus.
    editor->CueNote->setFocus();
    const Cue before = CueList(1);
    const std::pair<int, const char*> letters[] = {
        {Qt::Key_G, "G"}, {Qt::Key_R, "R"}, {Qt::Key_D, "D"}, {Qt::Key_Space, " "}};
    for (const auto& [code, letter] : letters)
        Key(editor->CueNote, code, QString::fromLatin1(letter));
    EXPECT_EQ(editor->CueNote->text().toStdString(), "GRD ");
    EXPECT_EQ(editor->focusWidget(), editor->CueNote);
    EXPECT_EQ(CueList(1), before) << "nothing recorded";
    EXPECT_EQ(editor->selectedCue->text().toStdString(), "") << "nothing played";
    // In a time box D moves to Fade Out; letters do not go in.
    editor->FadeIn->setFocus();
    Key(editor->FadeIn, Qt::Key_D, QStringLiteral("d"));
    EXPECT_EQ(editor->focusWidget(), editor->FadeOut);
    Key(editor->FadeOut, Qt::Key_X, QStringLiteral("x"));
    EXPECT_FALSE(editor->FadeOut->text().contains(QLatin1Char('x')));
    // The slider keys: Page Up from 0 gives 26, Insert 128, Home full.
    Key(editor->FadeOut, Qt::Key_PageUp);
    EXPECT_EQ(editor->ChLevelSlider->value(), 26);
    Key(editor->FadeOut, Qt::Key_Insert);
    EXPECT_EQ(editor->ChLevelSlider->value(), 128);
    EXPECT_EQ(editor->ChLevelLabel->text().toStdString(), "50%");
    Key(editor->FadeOut, Qt::Key_Home);
    EXPECT_EQ(editor->ChLevelSlider->value(), 255);
    // Right in the cue list follows the cue's link, or goes to the next cue without one; Left
    // goes back.
    CueList.ReDim(0, 4);
    CueList(1).Link = "3";
    editor->FillCueLists(0);
    Key(editor->PresetSelect, Qt::Key_Right);
    EXPECT_EQ(editor->PresetSelect->currentRow(), 2) << "cue 1 links to cue 3";
    Key(editor->PresetSelect, Qt::Key_Right);
    EXPECT_EQ(editor->PresetSelect->currentRow(), 3) << "cue 3 links to none: the next";
    Key(editor->PresetSelect, Qt::Key_Right);
    EXPECT_EQ(editor->PresetSelect->currentRow(), 3) << "the last stays";
    Key(editor->PresetSelect, Qt::Key_Left);
    EXPECT_EQ(editor->PresetSelect->currentRow(), 2);
}

TEST_F(CueEditorTest, CtrlClickLevelsAndTheChannelCheckReachThePlotAndKeepFormerLevels) {
    CueList.ReDim(0, 0);
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).NumCircuits = 1;
    Instruments.ReDim(0, 1);
    Instruments(1).Type = VariantValue(1);
    Instruments(1).Page = 1;
    Instruments(1).ChannelNumber(1) = "7";
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    editor->ChLevelSlider->setValue(200);
    ClickChannel(5);
    ClickChannel(7, Qt::LeftButton, Qt::ControlModifier);  // 5 to 7: 5 off, 6 and 7 on at 200
    EXPECT_EQ(CueList(0).Selected(5), 0);
    EXPECT_EQ(CueList(0).Selected(7), -1);
    EXPECT_EQ(CueList(0).Levels(7), 200);
    EXPECT_EQ(Instruments(1).Intensity, 200) << "the Ctrl-click level reached the unit";
    EXPECT_EQ(Instruments(1).BeamOn, -1);
    // The check brings each channel to full and gives it back its level when it moves on.
    CueList(0).Levels(1) = 40;
    editor->cmdChanChk[0]->click();
    EXPECT_EQ(CueList(0).Levels(1), 255);
    EXPECT_TRUE(editor->cmdChanChk[1]->isEnabled());
    for (int i = 0; i < 6; ++i) editor->cmdChanChk[1]->click();
    EXPECT_EQ(editor->CheckChannel, 7);
    EXPECT_EQ(CueList(0).Levels(1), 40) << "channel 1 has its level back";
    EXPECT_EQ(CueList(0).Levels(7), 255);
    editor->cmdChanChk[0]->click();
    EXPECT_EQ(CueList(0).Levels(7), 200) << "and channel 7 too";
    EXPECT_EQ(Instruments(1).Intensity, 200);
    EXPECT_EQ(editor->CheckChannel, 0);
}

TEST_F(CueEditorTest, CancelInTheSetUpClosesTheUniverseItOpened) {
    PrivateOlad olad;
    ASSERT_NO_FATAL_FAILURE(ServeDmxFrom(olad));
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    bool opened = false;
    WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [&](frmDMXSetup& w) {
        w.Option1[1]->click();  // Read DMX opens the universe at once
        opened = Dmx().DmxHandle >= 0;
        w.cmdButton[0]->click();  // Cancel
    });
    editor->cmdButton[0]->click();
    QApplication::processEvents();
    EXPECT_TRUE(opened);
    EXPECT_EQ(Dmx().DmxHandle, -1) << "Cancel closed it";
    EXPECT_EQ(Dmx().DmxInputOn, 0);
    EXPECT_EQ(editor->cmdButton[0]->text().toStdString(), "DMX OFF");

    // Without the daemon the set-up says once how to start it, and offers no choice.
    olad.Stop();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    bool offered = true;
    WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [&](frmDMXSetup& w) {
        offered = w.Option1[2]->isEnabled();
        w.cmdButton[2]->click();
    });
    editor->cmdButton[0]->click();
    QApplication::processEvents();
    EXPECT_FALSE(offered);
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("olad"), std::string::npos) << ui.Prompts()[0].text;
    EXPECT_EQ(Dmx().DmxOutputOn, 0);
    EXPECT_EQ(Dmx().DmxAvailable, 0);
}

// A cue shown on the plot of the generated theatre: the first electric's units lit, their beams
// drawn on the plan; then the black-out.
TEST_F(CueEditorTest, ACueIsShownOnThePlot) {
    largedesign::GenerateLargeDesign();
    const std::string path = (folder / "theatre.ovd").string();
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
    cadwindowtest::StartUpState();
    FileDirectory = folder.string();
    frmCAD* cad = OpenDesign(path);
    ASSERT_NE(cad, nullptr);
    // The view is centred on the units of channels 1 to 24 and their focus points, at 200%.
    float sumX = 0, sumY = 0;
    int units = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& u = Instruments(i);
        const int channel = std::atoi(u.ChannelNumber(1).c_str());
        if (u.Flag != 0 || u.Page != CurrentDrawing || channel < 1 || channel > 24) continue;
        sumX += u.X + u.FocusX, sumY += u.Y + u.FocusY, units += 2;
    }
    ASSERT_GT(units, 0);
    cad->Item("mnuViewZoomLevel", 7)->trigger();  // 200%
    cad->CenterPlan(sumX / static_cast<float>(units), sumY / static_cast<float>(units));
    QApplication::processEvents();
    const QImage dark = cad->PlotPicture->surface().Image().copy();
    SaveTestImage(dark, "cue_on_plot_before");
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    // Channels 1 to 24 at full in cue 1, jumped to by a double-click.
    if (CueList.UBound() < 1) editor->cmdButton[2]->click();
    editor->PresetSelect->setCurrentRow(0);
    for (int c = 1; c <= 24; ++c) CueList(1).Levels(c) = 255;
    int lit = 0;
    auto countLit = [&] {
        lit = 0;
        for (int32_t i = 1; i <= Instruments.UBound(); ++i)
            lit += Instruments(i).Flag == 0 && Instruments(i).BeamOn == -1;
    };
    QListWidgetItem* item = editor->PresetSelect->item(0);
    ASSERT_NE(item, nullptr);
    Q_EMIT editor->PresetSelect->itemDoubleClicked(item);
    QApplication::processEvents();
    countLit();
    EXPECT_GE(lit, 20) << "the units on channels 1 to 24 are lit";
    const QImage shown = cad->PlotPicture->surface().Image().copy();
    EXPECT_GT(DifferentPixels(dark, shown), 500) << "their beams are on the plan";
    SaveTestImage(shown, "cue_on_plot");
    editor->cmdButton[12]->click();  // Black Out: the levels go to 0
    EXPECT_EQ(CueList(0).Levels(1), 0);
}

// The tool bar's Save while the cue editor is active saves the design; a save that fails says
// so and leaves the design marked changed.
TEST_F(CueEditorTest, SaveFromTheCueEditorKeepsAFailedSaveMarkedChanged) {
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    CurrentFileName = (folder / "show.ovd").string();
    DesignModified = -1;
    {
        ScriptedUi ui;
        frame->tbToolBar_ButtonClick(QStringLiteral("Save"));
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    EXPECT_TRUE(std::filesystem::exists(folder / "show.ovd"));
    EXPECT_EQ(DesignModified, 0);
    CurrentFileName = (folder / "no such folder" / "show.ovd").string();
    DesignModified = -1;
    ScriptedUi ui;
    for (int i = 0; i < 2; ++i) ui.AnswerMessageBox(vbOK);
    frame->tbToolBar_ButtonClick(QStringLiteral("Save"));
    EXPECT_EQ(DesignModified, -1) << "still changed";
    ASSERT_FALSE(ui.Prompts().empty());
    EXPECT_NE(ui.Prompts().back().text.find("was not saved"), std::string::npos) << ui.PromptLog();
}

// A save from the cue editor says so on the drawing window's prompt and holds the automatic
// backup while the file is written (here while the writer reports its failure), then gives the
// prompt its text back and lets the backup run again.
TEST_F(CueEditorTest, SavingSaysSoOnTheDrawingWindowAndHoldsTheBackupMeanwhile) {
    class Watching : public ScriptedUi {
      public:
        explicit Watching(frmCAD* cad) : cad_(cad) {}
        VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
            prompts.push_back(cad_->PanelText(QStringLiteral("Prompt")));
            backupRunning.push_back(cad_->AutoSaveTimer->isActive());
            return ScriptedUi::ShowMessageBox(request);
        }
        std::vector<QString> prompts;
        std::vector<bool> backupRunning;

      private:
        frmCAD* cad_;
    };
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    AutoSave = -1;
    ASSERT_TRUE(AutoSaveOn());
    cad->AutoSaveTimer->start(60000);
    cad->SetPanelText(QStringLiteral("Prompt"), QStringLiteral("Pick a unit"));
    ASSERT_NE(OpenFromMainWindow(), nullptr);
    frame->mdiArea->setActiveSubWindow(qobject_cast<QMdiSubWindow*>(editor->parentWidget()));
    CurrentFileName = (folder / "no such folder" / "show.ovd").string();
    DesignModified = -1;
    {
        Watching ui(cad);
        for (int i = 0; i < 2; ++i) ui.AnswerMessageBox(vbOK);
        frame->tbToolBar_ButtonClick(QStringLiteral("Save"));
        ASSERT_EQ(ui.prompts.size(), 2u) << ui.PromptLog();
        EXPECT_EQ(ui.prompts[0].toStdString(), "Saving File, Please Wait!");
        EXPECT_FALSE(ui.backupRunning[0]) << "the backup waits while the file is written";
    }
    EXPECT_EQ(cad->PanelText(QStringLiteral("Prompt")).toStdString(), "Pick a unit");
    EXPECT_TRUE(cad->AutoSaveTimer->isActive());
    EXPECT_EQ(DesignModified, -1);
}

// The editor and the DMX set-up in the chosen language: captions, tool tips, labels and the cue
// list come from the resource texts; the two display toggles show pictures, which change as
// they are pressed, and keep their names as tool tips.
TEST_F(CueEditorTest, TheEditorAndTheSetUpSpeakTheChosenLanguage) {
    struct Case {
        const char* control;
        int id;
        std::function<QString(frmCueEditor&)> shown;
        const char* english;
        const char* german;
    };
    // The label that carries resource text `id`.
    const auto label = [](int id) {
        return [id](frmCueEditor& w) {
            for (QLabel* l : w.findChildren<QLabel*>())
                if (l->property("tag").toInt() == id) return l->text();
            return QString();
        };
    };
    const Case cases[] = {
        {"window", 4880, [](frmCueEditor& w) { return w.windowTitle(); }, "Cue Editor",
         "Stimmungseditor"},
        {"New", 1140, [](frmCueEditor& w) { return w.cmdButton[2]->text(); }, "New", "Neu"},
        {"New tip", 4882, [](frmCueEditor& w) { return w.cmdButton[2]->toolTip(); }, "Insert Cue",
         "Stimmung einfügen"},
        {"Delete tip", 4883, [](frmCueEditor& w) { return w.cmdButton[3]->toolTip(); },
         "Delete Cue", "Stimmung löschen"},
        {"Record Cue", 4886, [](frmCueEditor& w) { return w.cmdButton[9]->text(); }, "Record Cue",
         "Stimmung speichern"},
        {"Black Out", 4887, [](frmCueEditor& w) { return w.cmdButton[12]->text(); }, "Black Out",
         "Blackout"},
        {"moving lights tip", 4892, [](frmCueEditor& w) { return w.cmdButton[10]->toolTip(); },
         "Moving Lights 'ON'", "Moving Lights 'EIN'"},
        {"invert tip", 4893, [](frmCueEditor& w) { return w.cmdButton[11]->toolTip(); },
         "Invert Dimmer Levels", "Dimmerwerte umkehren"},
        {"Next", 3091, [](frmCueEditor& w) { return w.cmdChanChk[1]->text(); }, "Next", "Weiter"},
        {"Back", 3092, [](frmCueEditor& w) { return w.cmdChanChk[2]->text(); }, "Back", "Zurück"},
        {"DMX tip", 2299, [](frmCueEditor& w) { return w.cmdButton[0]->toolTip(); },
         "Transmit DMX Output signal", "DMX-Ausgangssignal senden"},
        {"Note label", 4910, label(4910), "Note:", "Notiz:"},
        {"Level label", 4912, label(4912), "Level", "Pegel"},
        {"cue list", 4896, [](frmCueEditor& w) { return w.PresetSelect->item(0)->text(); },
         "Cue: 1", "Stimmung: 1"},
    };
    struct Language {
        int16_t offset;
        int option;  // the line of the System window's language list
        const char* name;
    };
    const std::filesystem::path config = folder / "config";
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    for (const Language language : {Language{0, 0, "en"}, Language{20000, 4, "de"}}) {
        SCOPED_TRACE(language.name);
        // The language chosen as the user chooses it: File > Properties > System.
        WhenModalShows<frmSystemProp>("frmSystemProp", [&](frmSystemProp& w) {
            w.LanguageOption->setCurrentIndex(language.option);
            w.Command2[0]->click();  // OK
        });
        {
            ScriptedUi restart;
            const bool changed = LanguageOffset != language.offset;
            if (changed) restart.AnswerMessageBox(vbOK);  // the new language's restart note
            frame->mnuFilePropSystem_Click();
            EXPECT_EQ(restart.Prompts().size(), changed ? 1u : 0u);
        }
        ASSERT_EQ(LanguageOffset, language.offset);
        CueList.ReDim(0, 0);
        ASSERT_NE(OpenFromMainWindow(), nullptr);
        editor->cmdButton[2]->click();  // New: cue 1 in the list
        for (const Case& c : cases)
            EXPECT_EQ(c.shown(*editor).toStdString(), language.offset == 0 ? c.english : c.german)
                << c.control << " (text " << c.id << ")";
        EXPECT_EQ(CueList.UBound(), 1);
        EXPECT_EQ(editor->LevelWin->font().family(),
                  QFontDatabase::systemFont(QFontDatabase::FixedFont).family())
            << "the grid keeps its fixed-pitch font";

        // The toggles: a picture and no caption; pressing one shows its other picture.
        for (int index : {10, 11}) {
            QPushButton* toggle = editor->cmdButton[static_cast<size_t>(index)];
            EXPECT_TRUE(toggle->text().isEmpty()) << index;
            ASSERT_FALSE(toggle->icon().isNull()) << index;
            const QImage before = toggle->icon().pixmap(24, 24).toImage();
            toggle->click();
            EXPECT_TRUE(toggle->isChecked()) << index;
            EXPECT_NE(toggle->icon().pixmap(24, 24).toImage(), before) << index;
            toggle->click();
            EXPECT_EQ(toggle->icon().pixmap(24, 24).toImage(), before) << index;
        }
        SaveTestImage(editor->parentWidget()->grab().toImage(),
                      std::string("cue_editor_") + language.name);
        if (language.offset == 0) {
            // The four pictures large, up and down: moving lights off and on, levels as set
            // and inverted.
            QImage sheet(4 * 56, 56, QImage::Format_ARGB32);
            sheet.fill(Qt::white);
            QPainter paint(&sheet);
            for (int i = 0; i < 4; ++i) {
                QPushButton* toggle = editor->cmdButton[i < 2 ? 10 : 11];
                if (i % 2 == 1) toggle->click();
                paint.drawPixmap(56 * i + 4, 4, toggle->icon().pixmap(48, 48));
                if (i % 2 == 1) toggle->click();
            }
            paint.end();
            SaveTestImage(sheet, "cue_editor_toggle_pictures");
        }

        // The DMX set-up: without a daemon it says so once; its texts follow the language. The
        // set-up asks at a port no daemon listens on (the ola package's own service may hold
        // the default one).
        Dmx().DmxServerPort = PrivateOlad::FreePort();
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        std::vector<std::string> texts;
        WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [&](frmDMXSetup& w) {
            texts = {w.Frame1->title().toStdString(),      w.Option1[1]->text().toStdString(),
                     w.Option1[2]->text().toStdString(),   w.Config->text().toStdString(),
                     w.cmdButton[2]->text().toStdString(), w.cmdButton[0]->text().toStdString()};
            SaveTestImage(w.grab().toImage(), std::string("dmx_setup_") + language.name);
            w.cmdButton[0]->click();  // Cancel
        });
        editor->cmdButton[0]->click();
        QApplication::processEvents();
        const std::vector<std::string> english = {"DMX I/O Options",
                                                  "Receive DMX Input Signal",
                                                  "Transmit DMX Output signal",
                                                  "Configure DMX Interface",
                                                  "&OK",
                                                  "Cancel"};
        const std::vector<std::string> german = {"DMX-E/A-Optionen",
                                                 "DMX-Eingangssignal empfangen",
                                                 "DMX-Ausgangssignal senden",
                                                 "DMX-Schnittstelle konfigurieren",
                                                 "&OK",
                                                 "Cancel"};
        EXPECT_EQ(texts, language.offset == 0 ? english : german);
        editor->parentWidget()->close();
        QApplication::processEvents();
        editor = nullptr;
    }
    unsetenv("XDG_CONFIG_HOME");
    LanguageOffset = 0;
}

}  // namespace
