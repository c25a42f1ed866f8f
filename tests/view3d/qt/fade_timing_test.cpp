// A fade played from the cue editor on the generated theatre of 1,000 units with the drawing
// window's 3D view open, its frames watched as they reach an OLA daemon of the test's own: each
// frame arrives within a tenth of a second of its time, whatever the 3D view takes to draw.
#include <QApplication>
#include <QComboBox>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "largedesign.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "platform/dmx/oladmx.h"
#include "testing/modal_dialogs.h"
#include "testing/private_olad.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/cues/frmDMXSetup.h"
#include "ui/qt/scene3d_view.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/frmMain.h"
#include "view3d/view3dstate.h"
#include "view3d_display.h"

namespace {

double SteadySeconds() {
    using namespace std::chrono;
    return duration<double>(steady_clock::now().time_since_epoch()).count();
}

// A client of the daemon of its own, on its own thread, that notes when each new level of
// channel 1 of a universe first arrives.
class FrameWatcher {
  public:
    bool Start(uint16_t port, int32_t universe) {
        backEnd_ = MakeOlaDmxBackEnd(port);
        handle_ = backEnd_->OpenUniverse(universe, kDmxModeRead, MakeDmxClientInfo("watcher"));
        if (handle_ < 0) return false;
        thread_ = std::thread([this] {
            int last = -1;
            while (!stop_) {
                uint8_t level = 0;
                if (backEnd_->ReadChannel(handle_, 0, level) >= 0 && level != last) {
                    last = level;
                    const std::lock_guard<std::mutex> lock(mutex_);
                    firstSeen_.emplace(level, SteadySeconds());
                }
                std::this_thread::sleep_for(std::chrono::microseconds(500));
            }
        });
        return true;
    }
    std::map<int, double> Stop() {
        stop_ = true;
        if (thread_.joinable()) thread_.join();
        if (backEnd_) backEnd_->Release();
        const std::lock_guard<std::mutex> lock(mutex_);
        return firstSeen_;
    }
    ~FrameWatcher() { Stop(); }

  private:
    std::unique_ptr<DmxBackEnd> backEnd_;
    int32_t handle_ = -1;
    std::atomic<bool> stop_{false};
    std::mutex mutex_;
    std::map<int, double> firstSeen_;
    std::thread thread_;
};

// The program's own prompts and event loop, as it runs them; a message would be a failure here.
class ProgramUi : public QtUserInterface {
  public:
    ProgramUi() : previous_(SetUserInterface(this)) {}
    ~ProgramUi() override { SetUserInterface(previous_); }
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        ADD_FAILURE() << "unexpected message: " << request.prompt;
        return vbOK;
    }

  private:
    UserInterface* previous_;
};

class FadeTimingTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!view3dtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << view3dtest::VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
    void TearDown() override {
        if (editor) editor->parentWidget()->close();
        QApplication::processEvents();
        CloseDmxUniverse();
        ResetDmxState();
        SetOlaServerPort(kOlaDefaultPort);
        CadWindowTest::TearDown();
    }
    frmCueEditor* editor = nullptr;
};

TEST_F(FadeTimingTest, AFadeReachesTheDaemonOnTimeWithThe3DViewOpenOnTheTheatre) {
    PrivateOlad olad;
    std::string why;
    ASSERT_TRUE(olad.Start(why)) << why;

    // The theatre, saved and opened through File > Open, seen in 3D alone.
    largedesign::GenerateLargeDesign();
    const std::string path = (folder / "theatre.ovd").string();
    ASSERT_EQ(OpenPlotFile(path, 1, 2), 0);
    cadwindowtest::StartUpState();
    FileDirectory = folder.string();
    frmCAD* cad = OpenDesign(path);
    ASSERT_NE(cad, nullptr);
    int32_t units = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) units += Instruments(i).Flag == 0;
    ASSERT_GE(units, 1000);
    cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
    cad->Item("mnuViewDisplayView", 0)->trigger();  // the plan off
    ASSERT_NE(cad->Linx3DView, nullptr);
    Scene3DView* view = cad->Linx3DView;
    QApplication::processEvents();
    ASSERT_TRUE(view->HasOpenGL());

    // Tasks > Cue Editor, DMX through its set-up on universe 1, one cue of every channel at full
    // in 2.0 s.
    {
        ScriptedUi ui;
        frame->mnuToolsCueEditor->trigger();
        QApplication::processEvents();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    editor = dynamic_cast<frmCueEditor*>(frame->FindChildWindow(QStringLiteral("frmCueEditor")));
    ASSERT_NE(editor, nullptr);
    // Window > Tile Vertically: the cue editor beside the drawing window, its 3D view in sight
    // (a view that other windows cover whole draws nothing).
    frame->mnuWindowTileVertical->trigger();
    QApplication::processEvents();
    Dmx().DmxServerPort = olad.Port();
    WhenModalShows<frmDMXSetup>(QStringLiteral("frmDMXSetup"), [](frmDMXSetup& w) {
        w.selUniverse->setCurrentIndex(0);
        w.Option1[2]->click();  // Write DMX
        w.cmdButton[2]->click();
    });
    editor->cmdButton[0]->click();
    QApplication::processEvents();
    ASSERT_EQ(Dmx().DmxOutputOn, -1);
    CueList.ReDim(0, 1);
    for (int32_t c = 1; c <= kDmxChannels; ++c) CueList(1).Levels(c) = 255;
    CueList(1).FadeIn = 2.0f;
    editor->FillCueLists(0);
    editor->cmdButton[12]->click();  // Black Out
    QApplication::processEvents();
    SaveTestImage(view->grabFramebuffer(), "fade_theatre_3d_view_before_fade");  // drawn once

    FrameWatcher watcher;
    ASSERT_TRUE(watcher.Start(olad.Port(), 1));
    std::this_thread::sleep_for(std::chrono::milliseconds(200));
    const int framesBefore = view->FramesDrawn();
    const int uploadsBefore = view->Uploads();
    const int repaintsBefore = view->Repaints();
    editor->PresetSelect->setCurrentRow(0);
    double played = 0, pressed = 0;
    {
        // The windows run their events between the fade's steps, as in the program.
        ProgramUi ui;
        pressed = SteadySeconds();
        editor->cmdButton[13]->click();  // GO
        played = SteadySeconds() - pressed;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(300));
    const std::map<int, double> seen = watcher.Stop();
    const int framesDrawn = view->FramesDrawn() - framesBefore;

    // What one frame of the lit theatre takes on this machine. The screen shows a fade's steps as
    // the view's frames allow (the frames to the daemon keep their time regardless), and always
    // shows its last step: the fade may run over by the frame of a late step and that last one.
    const int framesBeforeTiming = view->FramesDrawn();
    const double frameStart = SteadySeconds();
    const QImage after = view->grabFramebuffer();
    const double frameSeconds = SteadySeconds() - frameStart;
    ASSERT_GT(view->FramesDrawn(), framesBeforeTiming);

    // Step s of 20 brings channel 1 to s * 255 / 20, its time the press + (s - 1) tenths.
    double latest = -1;
    int missing = 0, late = 0;
    std::string times;
    for (int s = 1; s <= 20; ++s) {
        const int level = static_cast<int>(std::nearbyint(s * 255.0 / 20.0));  // half to even
        const auto it = seen.find(level);
        if (it == seen.end()) {
            ++missing;
            times += " " + std::to_string(level) + ":missing";
            continue;
        }
        const double lateness = it->second - (pressed + (s - 1) * 0.1);
        latest = std::max(latest, lateness);
        late += lateness > 0.1;
        char text[48];
        std::snprintf(text, sizeof text, " %d:%+.3f", level, lateness);
        times += text;
    }
    std::printf(
        "2.0 s fade of %d units with the 3D view open: GO took %.3f s; the latest of 20 frames "
        "reached the daemon %.3f s after its time; the 3D view drew %d frames meanwhile "
        "(%d nodes uploaded, %d recoloured; a frame takes %.3f s)\n  level:lateness%s\n",
        units, played, latest, framesDrawn, view->Uploads() - uploadsBefore,
        view->Repaints() - repaintsBefore, frameSeconds, times.c_str());
    RecordProperty("LatestFrameSeconds", std::to_string(latest));
    RecordProperty("GoSeconds", std::to_string(played));
    EXPECT_EQ(missing, 0) << times;
    EXPECT_EQ(late, 0) << times;
    EXPECT_LT(played, 2.0 + 2 * frameSeconds + 0.5)
        << "the fade ends about on time: its 2.0 s, and two frames of " << frameSeconds << " s";
    EXPECT_GT(framesDrawn, 0) << "the 3D view drew during the fade";
    EXPECT_EQ(CueList(0).Levels(1), 255);
    SaveTestImage(after, "fade_theatre_3d_view_after_fade");
}

}  // namespace
