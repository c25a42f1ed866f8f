// The program's frame on a screen of a real size, started as main() starts it: in both modes
// (the designer's and the viewer's) it fits the screen's work area, is restored inside it with
// its decorations, maximises to it and keeps its size through Window > Top Most; at 1920 pixels
// the drawing window's tool bar shows every button it offers, with its caption, whether the 3D
// view is on or off.
//
// The screen is the one the program's platform has: CTest runs this suite in the entries
// ScreenFit_1280x800 and ScreenFit_1920x1080, which give the offscreen platform a screen of that
// size (tests/data/screens/) and name it in DARVELLO_TEST_SCREEN, which the tests check.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QEvent>
#include <QGuiApplication>
#include <QMargins>
#include <QMdiSubWindow>
#include <QScreen>
#include <QTest>
#include <QTextBrowser>
#include <QToolBar>
#include <QToolButton>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/preferences_display.h"
#include "shell/shell_testing.h"
#include "shell/startup.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/startupwindows.h"

namespace screenfittest {

std::string DescribeGeometry(const QSize& s) {
    return std::to_string(s.width()) + "x" + std::to_string(s.height());
}
std::string DescribeGeometry(const QRect& r) {
    return DescribeGeometry(r.size()) + " at " + std::to_string(r.x()) + "," +
           std::to_string(r.y());
}

// Lets the window system, a window manager too, finish with the frame: until its place has not
// changed for a fifth of a second, three seconds at most.
void Settle(const QWidget* frame) {
    QRect last = frame->frameGeometry();
    QElapsedTimer still;
    still.start();
    const QDeadlineTimer deadline(3000);
    while (!deadline.hasExpired()) {
        QTest::qWait(20);
        if (frame->frameGeometry() != last || !frame->isVisible()) {
            last = frame->frameGeometry();
            still.restart();
        } else if (still.elapsed() >= 200) {
            return;
        }
    }
}

// Counts the times a window is hidden.
class HideCount : public QObject {
  public:
    int count = 0;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Hide) ++count;
        return false;
    }
};

class ScreenFit : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        cadwindowtest::TestApplication();
        ShellTest::SetUp();
        screen_ = QGuiApplication::primaryScreen();
        ASSERT_NE(screen_, nullptr);
        // The entry's screen is the platform's: a configuration that did not take would test
        // another size than the entry's name says.
        if (const char* wanted = std::getenv("DARVELLO_TEST_SCREEN")) {
            const QSize size = screen_->size();
            ASSERT_EQ(std::to_string(size.width()) + "x" + std::to_string(size.height()),
                      std::string(wanted));
        }
    }
    void TearDown() override {
        DesignModified = 0;  // nothing to ask when the frame goes
        delete StartUpMainFrame();
        QApplication::processEvents();
        ShellTest::TearDown();
    }

    // The program started with the command line, its frame shown.
    frmMain* Start(const char* commandLine) {
        ScriptedUi ui;
        StartUpHooks hooks = ProgramStartUpHooks();
        hooks.programFolder = (root_ / "program").string();
        Main(commandLine, hooks);
        QApplication::processEvents();
        return StartUpMainFrame();
    }

    QScreen* screen_ = nullptr;
};

TEST_F(ScreenFit, TheFrameFitsMaximisesAndKeepsItsSizeThroughTopMost) {
    const struct {
        const char* mode;
        const char* commandLine;
    } modes[] = {{"drawing", ""}, {"viewer", "/v"}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.mode);
        frmMain* frame = Start(m.commandLine);
        ASSERT_NE(frame, nullptr);
        auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
        ASSERT_NE(cad, nullptr) << "the start shows the drawing window";
        // The drawing window fills the frame, as a fresh start shows it.
        auto* sub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
        ASSERT_NE(sub, nullptr);
        sub->showMaximized();
        const QRect area = screen_->availableGeometry();
        const auto fits = [&](const char* when) {
            Settle(frame);
            const QRect shown = frame->frameGeometry();
            EXPECT_TRUE(area.contains(shown))
                << when << ": the frame is " << DescribeGeometry(shown) << ", the work area "
                << DescribeGeometry(area);
            EXPECT_LE(frame->minimumSizeHint().height(), area.height()) << when;
            EXPECT_LE(frame->minimumSize().height(), area.height()) << when;
            return shown;
        };
        const QRect started = fits("at the start");

        // Restored from the maximised fresh start: the frame takes the normal place of a fresh
        // start, 8000 by 6000 twips at the screen's corner, its title bar and borders included.
        frame->showNormal();
        const QRect restored = fits("restored");
        EXPECT_FALSE(frame->isMaximized());
        EXPECT_EQ(DescribeGeometry(restored), DescribeGeometry(QRect(0, 0, 8000 / 15, 6000 / 15)))
            << "restored, the frame takes its normal place";
        std::cout << "[ restored ] " << DescribeGeometry(frame->geometry()) << " inside, "
                  << DescribeGeometry(restored) << " with decorations\n";

        frame->showMaximized();
        const QRect maximised = fits("maximised");
        EXPECT_TRUE(frame->isMaximized());
        EXPECT_EQ(DescribeGeometry(maximised), DescribeGeometry(area))
            << "maximised, the frame is the work area";

        // Restored, the frame takes a size of half the work area: nothing holds it open.
        frame->showNormal();
        const QSize half = area.size() / 2;
        Settle(frame);
        frame->resize(half);
        Settle(frame);
        EXPECT_EQ(DescribeGeometry(frame->size()), DescribeGeometry(half))
            << "the least size is " << DescribeGeometry(frame->minimumSizeHint());
        frame->showMaximized();
        EXPECT_EQ(DescribeGeometry(fits("maximised again")), DescribeGeometry(maximised));

        // Window > Top Most, on and off again: the frame keeps its place and size each time,
        // and stays shown (a window hidden and mapped again is placed anew by a window manager).
        QAction* topMost = cad->Item("mnuWindowTopMost");
        HideCount hides;
        frame->installEventFilter(&hides);
        for (const char* when : {"Top Most on", "Top Most off"}) {
            topMost->trigger();
            EXPECT_EQ(DescribeGeometry(fits(when)), DescribeGeometry(maximised)) << when;
            EXPECT_EQ(static_cast<bool>(frame->windowFlags() & Qt::WindowStaysOnTopHint),
                      topMost->isChecked());
        }
        frame->removeEventFilter(&hides);
        EXPECT_EQ(hides.count, 0) << "the frame was hidden and shown again";
        EXPECT_FALSE(topMost->isChecked());
        std::cout << "[ frame sizes ] " << screen_->size().width() << "x"
                  << screen_->size().height() << " " << m.mode << ": started "
                  << DescribeGeometry(started) << ", maximised " << DescribeGeometry(maximised)
                  << ", after Top Most twice " << DescribeGeometry(frame->frameGeometry()) << "\n";

        DesignModified = 0;
        delete frame;
        QApplication::processEvents();
        ResetProgramState();
    }
}

// The place of a frame shown normal is kept at the close and given back at the next start as it
// was: with the platform's title bar and borders around it, the frame does not grow by them.
TEST_F(ScreenFit, ANormalPlaceIsGivenBackAtTheNextStartAsItWas) {
    frmMain* frame = Start("");
    ASSERT_NE(frame, nullptr);
    frame->showNormal();
    Settle(frame);
    const QRect area = screen_->availableGeometry();
    frame->setGeometry(QRect(area.topLeft() + QPoint(40, 30), area.size() / 2));
    Settle(frame);
    const QRect inside = frame->geometry();
    const QRect outside = frame->frameGeometry();
    frame->MDIForm_QueryUnload();  // the close records the place
    frame->MDIForm_Load();         // the next start gives it
    Settle(frame);
    EXPECT_FALSE(frame->isMaximized());
    EXPECT_EQ(DescribeGeometry(frame->geometry()), DescribeGeometry(inside));
    EXPECT_EQ(DescribeGeometry(frame->frameGeometry()), DescribeGeometry(outside));
}

// A child window opened while another is maximised opens maximised too, as the area shows the
// active window, and keeps its normal place for when it is restored: the place it has when it
// opens with no window maximised. Opened again, it stays as it is; the drawing window, brought
// forward again, fills the frame. The drawing window of a fresh start, restored, takes the
// normal place of its slot: 8000 by 6000 twips at the area's corner, and no bare title bar.
TEST_F(ScreenFit, AChildOpenedOverAMaximisedWindowOpensMaximisedAndKeepsItsNormalPlace) {
    frmMain* frame = Start("");
    ASSERT_NE(frame, nullptr);
    frame->showMaximized();
    Settle(frame);
    auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr);
    auto* cadSub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    ASSERT_NE(cadSub, nullptr);
    const QRect area = frame->mdiArea->viewport()->rect();
    EXPECT_TRUE(cadSub->isMaximized()) << "a fresh start shows the drawing window maximised";
    const auto subOf = [&](const char* name) {
        QWidget* window = frame->FindChildWindow(QString::fromLatin1(name));
        return window ? qobject_cast<QMdiSubWindow*>(window->parentWidget()) : nullptr;
    };
    const struct {
        const char* name;
        QAction* command;
        const char* picture;
    } windows[] = {
        {"frmCueEditor", frame->mnuToolsCueEditor, "cue_editor_over_maximised_drawing"},
        {"frmCalcElectrics", frame->mnuToolsCalcElectrics, "calculator_over_maximised_drawing"},
    };
    for (const auto& w : windows) {
        SCOPED_TRACE(w.name);
        // Its normal place, as it opens beside a drawing window shown normal.
        cadSub->showNormal();
        QApplication::processEvents();
        w.command->trigger();
        QApplication::processEvents();
        QMdiSubWindow* sub = subOf(w.name);
        ASSERT_NE(sub, nullptr);
        ASSERT_FALSE(sub->isMaximized());
        const QRect normal = sub->geometry();
        sub->close();
        QApplication::processEvents();
        ASSERT_EQ(subOf(w.name), nullptr);

        cadSub->showMaximized();
        QApplication::processEvents();
        for (const char* opening : {"opened", "opened again"}) {
            SCOPED_TRACE(opening);
            w.command->trigger();
            QApplication::processEvents();
            sub = subOf(w.name);
            ASSERT_NE(sub, nullptr);
            EXPECT_TRUE(sub->isMaximized());
            EXPECT_EQ(DescribeGeometry(sub->geometry()), DescribeGeometry(area));
        }
        SaveTestImage(frame->grab().toImage(), w.picture);
        frame->mdiArea->setActiveSubWindow(cadSub);
        QApplication::processEvents();
        EXPECT_TRUE(cadSub->isMaximized());
        EXPECT_EQ(DescribeGeometry(cadSub->geometry()), DescribeGeometry(area))
            << "the drawing window";
        frame->mdiArea->setActiveSubWindow(sub);
        sub->showNormal();
        QApplication::processEvents();
        EXPECT_EQ(DescribeGeometry(sub->geometry()), DescribeGeometry(normal)) << "restored";
        sub->close();
        QApplication::processEvents();
    }

    // A fresh start's drawing window, restored.
    DesignModified = 0;
    delete frame;
    QApplication::processEvents();
    ResetProgramState();
    frame = Start("");
    ASSERT_NE(frame, nullptr);
    cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr);
    cadSub = qobject_cast<QMdiSubWindow*>(cad->parentWidget());
    ASSERT_TRUE(cadSub->isMaximized());
    cadSub->showNormal();
    QApplication::processEvents();
    EXPECT_EQ(DescribeGeometry(cadSub->geometry()),
              DescribeGeometry(QRect(0, 0, 8000 / 15, 6000 / 15)));
}

// The buttons of the shared tool bar that the toolbar shows in its overflow menu, by key.
std::vector<std::string> InOverflow(const frmMain& frame) {
    SharedToolbar* bar = frame.tbToolBar;
    std::vector<std::string> hidden;
    for (int i = 1; i <= bar->ButtonCount(); ++i) {
        QAction* button = bar->Button(i);
        if (!button->isVisible() || button->isSeparator()) continue;
        QWidget* shown = bar->widgetForAction(button);
        if (!shown || !shown->isVisible() || !bar->rect().contains(shown->geometry()))
            hidden.push_back(bar->ButtonKey(i));
    }
    return hidden;
}

TEST_F(ScreenFit, AtNineteenTwentyTheDrawingToolBarShowsEveryButtonWithItsCaption) {
    if (screen_->size().width() < 1920)
        GTEST_SKIP() << "the drawing window's buttons are to fit a screen 1920 pixels wide";
    frmMain* frame = Start("");
    ASSERT_NE(frame, nullptr);
    auto* cad = qobject_cast<frmCAD*>(frame->FindChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr);
    QAction* captions = cad->Item("mnuViewToolbarCaption");
    if (!captions->isChecked()) captions->trigger();  // View > Toolbar Captions
    ASSERT_TRUE(captions->isChecked());
    QApplication::processEvents();
    ASSERT_TRUE(frame->tbToolBar->isVisible());
    int shown = 0;
    for (int i = 1; i <= frame->tbToolBar->ButtonCount(); ++i) {
        QAction* button = frame->tbToolBar->Button(i);
        if (button->isVisible() && !button->isSeparator()) {
            ++shown;
            EXPECT_FALSE(button->text().isEmpty()) << frame->tbToolBar->ButtonKey(i);
        }
    }
    EXPECT_EQ(shown, 39) << "the drawing window's 47 buttons but its 8 separators";
    QWidget* more = frame->tbToolBar->findChild<QWidget*>(QStringLiteral("qt_toolbar_ext_button"));
    ASSERT_NE(more, nullptr) << "the tool bar's overflow button";

    const struct {
        const char* when;
        bool threeD;
        const char* picture;
    } states[] = {{"3D view off", false, "drawing_toolbar_1920_3d_off"},
                  {"3D view on", true, "drawing_toolbar_1920_3d_on"}};
    for (const auto& state : states) {
        if (cad->Item("mnuViewDisplayView", 3)->isChecked() != state.threeD)
            cad->Item("mnuViewDisplayView", 3)->trigger();  // View > 3D View
        QApplication::processEvents();
        EXPECT_EQ(frame->tbToolBar->Button(QStringLiteral("Camera"))->isEnabled(), state.threeD)
            << state.when;
        EXPECT_EQ(InOverflow(*frame), std::vector<std::string>{}) << state.when;
        EXPECT_FALSE(more->isVisible()) << "the overflow button shows, " << state.when;
        SaveTestImage(frame->tbToolBar->grab().toImage(), state.picture);
    }
}

}  // namespace screenfittest
