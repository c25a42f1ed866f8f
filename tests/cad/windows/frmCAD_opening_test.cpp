// Opening a design as the user sees it: the loading text and the hourglass come only once the
// save question and the open dialog have closed (Open and the recent files alike), the plan has
// its crosshair again afterwards, and after Open and New the plan has the keyboard, so that its
// keys work without a first click.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QTabBar>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/sheets_drawing.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "testing/widget_input.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

constexpr const char* kLoading = "Loading File, Please Wait!";

// The scripted prompts, noting what the drawing window's status prompt says and which pointer
// the plan shows each time the user is asked something.
class PromptWatchingUi : public ScriptedUi {
  public:
    explicit PromptWatchingUi(frmCAD* cad) : cad_(cad) {}
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        Note();
        return ScriptedUi::ShowMessageBox(request);
    }
    FileDialogAnswer ShowFileDialog(PromptKind kind, const FileDialogOptions& options) override {
        Note();
        return ScriptedUi::ShowFileDialog(kind, options);
    }
    struct Seen {
        std::string prompt;
        Qt::CursorShape pointer;
    };
    std::vector<Seen> seen;

  private:
    void Note() {
        seen.push_back(
            {cad_->PanelText("Prompt").toStdString(), cad_->PlotPicture->cursor().shape()});
    }
    frmCAD* cad_;
};

class OpeningTest : public CadWindowTest {
  protected:
    void TearDown() override {
        CadWindowTest::TearDown();
        for (int key = 1; key <= 4; ++key) WriteSetting("RecentFile" + std::to_string(key), "");
    }
    // The design cut short halfway: its reader says so while the file is being read.
    std::string CutShort(const std::string& path) {
        const std::string damaged = (folder / "damaged.ovd").string();
        std::ifstream in(path, std::ios::binary);
        const std::string whole{std::istreambuf_iterator<char>(in), {}};
        std::ofstream(damaged, std::ios::binary) << whole.substr(0, whole.size() / 2);
        return damaged;
    }
};

TEST_F(OpeningTest, TheLoadingTextComesOnlyAfterTheQuestionAndTheDialogClose) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = OpenDesign(path);
    ASSERT_EQ(CurrentFileName, path);
    const std::string damaged = CutShort(path);
    RecentFiles.captions[1] = damaged;
    RecentFiles.visible[1] = true;
    struct Route {
        const char* name;
        std::function<void()> run;
        size_t asksBeforeLoading;  // the save question, and the dialog for Open
    };
    const Route routes[] = {
        {"File > Open", [cad] { cad->Item("mnuFileOpen")->trigger(); }, 2},
        {"recent file", [cad] { cad->mnuFileMRU_Click(1); }, 1},
    };
    for (const Route& route : routes) {
        SCOPED_TRACE(route.name);
        cad->SetPanelText("Prompt", "Ready");
        DesignModified = -1;
        PromptWatchingUi ui(cad);
        ui.AnswerMessageBox(vbNo);
        if (route.asksBeforeLoading == 2) ui.AnswerOpenDialog(damaged);
        ui.AnswerMessageBox(vbOK);  // the reader: the file ends early
        route.run();
        ASSERT_EQ(ui.seen.size(), route.asksBeforeLoading + 1) << ui.PromptLog();
        for (size_t i = 0; i < route.asksBeforeLoading; ++i) {
            EXPECT_EQ(ui.seen[i].prompt, "Ready") << ui.Prompts()[i].text;
            EXPECT_EQ(ui.seen[i].pointer, Qt::CrossCursor);
        }
        EXPECT_EQ(ui.seen.back().prompt, kLoading) << "while the file is read";
        EXPECT_EQ(ui.seen.back().pointer, Qt::WaitCursor);
        EXPECT_EQ(cad->PanelText("Prompt"), "Ready");
        EXPECT_EQ(cad->PlotPicture->cursor().shape(), Qt::CrossCursor);
    }
    // Cancel in the dialog: the prompt never said the file was loading.
    {
        cad->SetPanelText("Prompt", "Ready");
        DesignModified = 0;
        PromptWatchingUi ui(cad);
        ui.AnswerOpenDialog("");
        cad->Item("mnuFileOpen")->trigger();
        ASSERT_EQ(ui.seen.size(), 1U);
        EXPECT_EQ(ui.seen[0].prompt, "Ready");
        EXPECT_EQ(cad->PanelText("Prompt"), "Ready");
    }
}

TEST_F(OpeningTest, AfterOpenAndNewThePlanHasTheKeyboard) {
    const std::string path = SaveThreeDrawingDesign();
    frmCAD* cad = ShowCad();
    QApplication::setActiveWindow(frame.get());
    cad->DrawingTabStrip->setFocus();
    ASSERT_NE(QApplication::focusWidget(), cad->PlotPicture);
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
    }
    ASSERT_EQ(CurrentFileName, path);
    EXPECT_EQ(QApplication::focusWidget(), cad->PlotPicture) << "after Open";
    // The plan's keys work at once: Page Up zooms in.
    const int16_t zoom = DrawingSheets(CurrentDrawing).ZoomLevel;
    PressKeyAsTyped(Qt::Key_PageUp);
    EXPECT_NE(DrawingSheets(CurrentDrawing).ZoomLevel, zoom);

    // The frame's New: a new drawing window on the default template.
    DefaultDesignFile = path;
    DesignModified = 0;
    frame->mnuFileNew->trigger();
    QApplication::processEvents();
    auto* fresh = qobject_cast<frmCAD*>(frame->FindChildWindow(QStringLiteral("frmCAD")));
    ASSERT_NE(fresh, nullptr);
    EXPECT_EQ(QApplication::focusWidget(), fresh->PlotPicture) << "after New";
}

}  // namespace
}  // namespace cadwindowtest
