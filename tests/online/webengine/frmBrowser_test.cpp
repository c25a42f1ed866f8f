// The help browser and the waiting window, opened by their names through the frame: the help
// pages in the browser, its tool bar and address box, the addresses it hands to the desktop's
// browser or refuses, its place from the settings file and its window slot when the frame
// closes; the waiting window's animation.
#include "ui/online/frmBrowser.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QToolButton>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/webengine/cloud_display.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "shell/programstate.h"
#include "shell/windowslots.h"
#include "testing/http_standin.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"
#include "testing/test_images.h"
#include "ui/common/formhelpers.h"
#include "ui/online/frmCloudServices.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/online/frmWaiting.h"
#include "ui/shell/frmMain.h"

namespace {

namespace fs = std::filesystem;
using cloudtest::Settle;
using cloudtest::WaitFor;

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

class HelpBrowserTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!cloudtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << cloudtest::VirtualDisplay::Error().toStdString();
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("darvello-help-browser"));
        const char* config = std::getenv("XDG_CONFIG_HOME");
        oldConfig_ = config ? config : "";
        hadConfig_ = config != nullptr;
        setenv("XDG_CONFIG_HOME", (folder_.Path() / "config").c_str(), 1);
        BrowserDirectory = DARVELLO_SHIPPED_DOCS;
        service_ = std::make_unique<HttpStandIn>([](const std::string& target) {
            HttpStandIn::Reply reply;
            if (Has(target, "/help.html"))
                reply.body =
                    "<html><body><h2>Service help</h2><a id='out' href='https://www.example.org/"
                    "forum'>Forum</a> <a id='file' href='file:///etc/passwd'>A file</a></body>"
                    "</html>";
            else
                reply.status = 404;
            return reply;
        });
        frame_ = std::make_unique<frmMain>();
        frame_->resize(1000, 720);
        frame_->show();
        WebService().GVWSserver = service_->Host();
        SetMainFrameWindow(frame_.get());
        SetCloudServiceHooks({});
        RegisterCloudWindow(*frame_);
        RegisterOnlineWindows(*frame_, {});
    }
    void TearDown() override {
        SetCloudWindowOpener({});
        SetCloudServiceHooks({});
        SetMainFrameWindow(nullptr);
        frame_.reset();
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        ResetProgramState();
    }

    frmBrowser* OpenBrowser() {
        auto* w = qobject_cast<frmBrowser*>(frame_->ShowChildWindow("frmBrowser"));
        // The address of the last page the browser finished showing.
        if (w)
            QObject::connect(w->brwWebBrowser->page(), &QWebEnginePage::loadFinished, w,
                             [this, w](bool) { finished_ = w->LocationURL(); });
        return w;
    }
    static std::string Url(frmBrowser* w) { return w->LocationURL(); }
    // The page has come whole: loaded to its end, and nothing else on its way.
    ::testing::AssertionResult Shows(frmBrowser* w, const std::string& part) {
        if (WaitFor([&] {
                return Has(finished_, part) && Has(Url(w), part) &&
                       !w->brwWebBrowser->page()->isLoading();
            })) {
            finished_.clear();  // the next step waits for a page of its own
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "shows " << Url(w) << ", not " << part;
    }
    static std::vector<std::string> Entries(frmBrowser* w) {
        std::vector<std::string> out;
        for (int i = 0; i < w->cboAddress->count(); ++i)
            out.push_back(w->cboAddress->itemText(i).toStdString());
        return out;
    }
    static void Click(frmBrowser* w, const std::string& id) {
        w->brwWebBrowser->page()->runJavaScript(
            QString::fromStdString("document.getElementById('" + id + "').click();"));
    }
    void WriteBrowserSettings(const std::string& lines) {
        const fs::path folder = folder_.Path() / "config" / "Darvello10";
        fs::create_directories(folder);
        std::ofstream(folder / "orbvan.ini") << "[Darvello8]\n" << lines;
    }

    TempFolder folder_;
    std::unique_ptr<HttpStandIn> service_;
    std::unique_ptr<frmMain> frame_;
    std::string finished_;
    std::string oldConfig_;
    bool hadConfig_ = false;
};

TEST_F(HelpBrowserTest, OpensByNameAndGoesThroughTheHelpPagesWithItsButtonsAndAddressBox) {
    frmBrowser* w = OpenBrowser();
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Darvello Help");
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    EXPECT_TRUE(w->brwWebBrowser->page()->profile()->isOffTheRecord());
    // The buttons in their order, with their texts; each reads whole under its picture.
    const std::vector<std::string> keys = {"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    const QList<QAction*> buttons = w->tbBrowserToolBar->actions();
    ASSERT_EQ(buttons.size(), 6);
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(buttons[i]->objectName().toStdString(), keys[i]);
        EXPECT_EQ(buttons[i]->text().toStdString(), keys[i]);
        auto* tool = qobject_cast<QToolButton*>(w->tbBrowserToolBar->widgetForAction(buttons[i]));
        ASSERT_NE(tool, nullptr);
        EXPECT_GE(tool->width(), tool->fontMetrics().horizontalAdvance(buttons[i]->text()));
    }
    EXPECT_GE(w->lblAddress->width(),
              w->lblAddress->fontMetrics().horizontalAdvance(QStringLiteral("Address:")));

    // An empty address changes nothing; the same page twice is listed twice.
    w->LoadPage("");
    EXPECT_EQ(w->cboAddress->count(), 0);
    EXPECT_FALSE(w->timTimer->isActive());
    const std::string docs = DARVELLO_SHIPPED_DOCS;
    const std::string guide = docs + "/HTML/basic_index.html";
    w->LoadPage(guide);
    EXPECT_TRUE(w->timTimer->isActive());
    ASSERT_TRUE(Shows(w, "basic_index.html"));
    EXPECT_TRUE(WaitFor([&] { return !w->timTimer->isActive(); }, 2000));
    w->LoadPage(guide);
    ASSERT_TRUE(Shows(w, "basic_index.html"));
    EXPECT_EQ(Entries(w), (std::vector<std::string>{guide, guide}));
    EXPECT_EQ(w->cboAddress->currentText().toStdString(), guide);

    // Home is the docs folder's index; Back and Forward go through the history.
    w->tbBrowserToolBar->actions()[4]->trigger();
    ASSERT_TRUE(Shows(w, "dvindex.htm"));
    Settle(300);
    SaveTestImage(sub->grab().toImage(), "frmBrowser_home");
    w->tbBrowserToolBar->actions()[0]->trigger();
    ASSERT_TRUE(Shows(w, "basic_index.html"));
    w->tbBrowserToolBar->actions()[1]->trigger();
    ASSERT_TRUE(Shows(w, "dvindex.htm"));
    // Every button first sets the timer going; Stop then stops it before the browser.
    w->tbBrowserToolBar->actions()[3]->trigger();
    EXPECT_TRUE(w->timTimer->isActive());
    w->tbBrowserToolBar->actions()[2]->trigger();
    EXPECT_FALSE(w->timTimer->isActive());
    Settle(300);
    EXPECT_TRUE(Has(Url(w), "dvindex.htm"));
    // A link of the help page.
    Click(w, "files");
    ASSERT_TRUE(Shows(w, "HTML/files.html"));

    // An address typed into the box, with Enter.
    const std::string start = docs + "/HTML/getting_started.html";
    w->cboAddress->setEditText(QString::fromStdString(start));
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier);
    QApplication::sendEvent(w->cboAddress->lineEdit(), &enter);
    ASSERT_TRUE(Shows(w, "getting_started.html"));
    // A list entry chosen goes there, but not while SuppressNavigate is set.
    w->SuppressNavigate = true;
    w->cboAddress->setCurrentIndex(0);
    Q_EMIT w->cboAddress->activated(0);
    Settle(300);
    EXPECT_TRUE(Has(Url(w), "getting_started.html"));
    w->SuppressNavigate = false;
    Q_EMIT w->cboAddress->activated(0);
    ASSERT_TRUE(Shows(w, "basic_index.html"));

    // The address shown goes to the top of the list, once.
    w->RememberCurrentAddress();
    w->RememberCurrentAddress();
    const std::vector<std::string> listed = Entries(w);
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(listed[0], Url(w));
    EXPECT_EQ(listed[1], guide);
    EXPECT_TRUE(Has(Url(w), "basic_index.html")) << "remembering does not navigate";
    EXPECT_FALSE(w->SuppressNavigate);
}

TEST_F(HelpBrowserTest, ShowsOnlyTheServicesAndTheProgramsPagesAndHandsWebAddressesOn) {
    RecordingShellOpener desktop;
    const ScopedShellOpener opener(desktop);
    frmBrowser* w = OpenBrowser();
    ASSERT_NE(w, nullptr);
    const std::string docs = DARVELLO_SHIPPED_DOCS;
    w->LoadPage(docs + "/dvindex.htm");
    ASSERT_TRUE(Shows(w, "dvindex.htm"));

    // A page of another site opens in the desktop's browser; the help page stays.
    w->LoadPage("https://www.example.org/");
    Settle(400);
    ASSERT_EQ(desktop.Opened().size(), 1u);
    EXPECT_EQ(desktop.Opened()[0], "https://www.example.org/");
    EXPECT_TRUE(Has(Url(w), "dvindex.htm"));
    // A file outside the docs folder, or one reached by stepping out of it, is refused outright.
    for (const std::string& address : {std::string("/etc/passwd"), docs + "/../CMakeCache.txt",
                                       std::string("file:///etc/hostname")}) {
        w->LoadPage(address);
        Settle(300);
        EXPECT_TRUE(Has(Url(w), "dvindex.htm")) << address << " gave " << Url(w);
    }
    EXPECT_EQ(desktop.Opened().size(), 1u);

    // The service's own pages show; their outside links go to the desktop, a file link nowhere.
    w->LoadPage("http://" + service_->Host() + "/help.html");
    ASSERT_TRUE(Shows(w, "/help.html"));
    Click(w, "out");
    ASSERT_TRUE(WaitFor([&] { return desktop.Opened().size() == 2; }));
    EXPECT_EQ(desktop.Opened()[1], "https://www.example.org/forum");
    Click(w, "file");
    Settle(400);
    EXPECT_TRUE(Has(Url(w), "/help.html"));
    EXPECT_EQ(desktop.Opened().size(), 2u);

    // The rules themselves, for the addresses a page cannot reach by a click.
    const std::string local = CloudLocalPagesRoot();
    EXPECT_TRUE(HelpBrowserMayShow(local + "HTML/files.html"));
    EXPECT_TRUE(HelpBrowserMayShow("about:blank"));
    EXPECT_FALSE(HelpBrowserMayShow(local + "HTML/%2E%2E/%2e%2e/secret.html"));
    EXPECT_FALSE(HelpBrowserMayShow("http://" + service_->Host() + ".evil.org/help.html"));
    EXPECT_FALSE(HelpBrowserMayShow("data:text/html,<b>x</b>"));
    EXPECT_FALSE(HelpBrowserMayHandOn("javascript:alert(1)"));
    EXPECT_FALSE(HelpBrowserMayHandOn("file:///usr/bin/xterm"));
    EXPECT_TRUE(HelpBrowserMayHandOn("mailto:help@example.org"));
}

TEST_F(HelpBrowserTest, TakesItsPlaceFromTheSettingsFileAndItsStateGoesIntoItsSlotAtExit) {
    struct Case {
        const char* lines;
        WindowSlot expected;
    };
    // The frame's inner size: 9001 x 6000 twips.
    const Case cases[] = {
        {"", {0, 0, 4500, 3000, 4500}},  // no keys: halves of the frame (4500.5 to even)
        {"BROWSE0=0\nBROWSE1=150\nBROWSE2=12.5\nBROWSE3=13.5\nBROWSE4=3000 twips\n",
         {0, 150, 12, 14, 3000}},  // 12.5 and 13.5 round to even; a leading number counts
        // No number reads 0; a width too large for its field keeps the one before.
        {"BROWSE1=abc\nBROWSE4=99999999999\n", {0, 0, 4500, 3000, 7}},
        {"BROWSE0=2\nBROWSE1=150\nBROWSE2=300\n", {2, 7, 7, 7, 7}},  // maximised: no place read
    };
    for (const Case& c : cases) {
        WindowSlots(kWindowSlotBrowser) = {0, 7, 7, 7, 7};
        WriteBrowserSettings(c.lines);
        EXPECT_EQ(ReadBrowserWindowSlot(9001, 6000), c.expected) << c.lines;
    }

    // Through the window: state 0 places it in the frame.
    WriteBrowserSettings("BROWSE0=0\nBROWSE1=300\nBROWSE2=600\nBROWSE3=4500\nBROWSE4=6000\n");
    frmBrowser* w = OpenBrowser();
    ASSERT_NE(w, nullptr);
    auto* sub = qobject_cast<QMdiSubWindow*>(w->parentWidget());
    ASSERT_NE(sub, nullptr);
    w->LoadWindowSettings();
    EXPECT_FALSE(sub->isMaximized());
    EXPECT_EQ(sub->geometry(), QRect(40, 20, 400, 300));

    // The frame closing records the browser's state in slot 2; without it the slot says so.
    frame_->MDIForm_QueryUnload();
    EXPECT_EQ(WindowSlots(kWindowSlotBrowser).State, 0);
    WriteBrowserSettings("BROWSE0=2\n");
    w->LoadWindowSettings();
    EXPECT_TRUE(sub->isMaximized());
    frame_->MDIForm_QueryUnload();
    EXPECT_EQ(WindowSlots(kWindowSlotBrowser).State, 2);
    w->mnuFileClose->trigger();
    ASSERT_TRUE(WaitFor([&] { return frame_->FindChildWindow("frmBrowser") == nullptr; }, 2000));
    frame_->MDIForm_QueryUnload();
    EXPECT_EQ(WindowSlots(kWindowSlotBrowser).State, kWindowStateNotOpen);
}

TEST_F(HelpBrowserTest, TheWaitingWindowOpensByNameAndItsAnimationGoesRound) {
    ASSERT_TRUE(frame_->ShowOwnedWindow("frmWaiting", false));
    frmWaiting* w = nullptr;
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top->objectName() == "frmWaiting" && top->isVisible())
            w = qobject_cast<frmWaiting*>(top);
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle(), "Processing");
    EXPECT_TRUE(w->windowFlags().testFlag(Qt::Tool)) << "a tool window, not in the task bar";
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    EXPECT_FALSE(w->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    EXPECT_EQ(w->size(), QSize(304, 113));
    EXPECT_EQ(w->lblLoading->text(), "Loading...  Please Wait");
    EXPECT_LE(w->lblLoading->heightForWidth(w->lblLoading->width()), w->lblLoading->height());
    // Centred on the frame.
    const QPoint centre = frame_->mapToGlobal(frame_->rect().center());
    EXPECT_LE((w->frameGeometry().center() - centre).manhattanLength(), 40);
    EXPECT_EQ(w->Timer1->interval(), 200);
    EXPECT_TRUE(w->Timer1->isActive());
    SaveTestImage(w->grab().toImage(), "frmWaiting");

    // The frames run 1 to 12 and start over; each is a picture of its own.
    w->Timer1->stop();
    w->FrameIndex = 0;
    std::vector<QImage> frames;
    for (int i = 1; i <= 12; ++i) {
        w->Timer1_Timer();
        EXPECT_EQ(w->FrameIndex, i);
        frames.push_back(w->loaderImage->pixmap().toImage());
    }
    w->Timer1_Timer();
    EXPECT_EQ(w->FrameIndex, 1);
    EXPECT_EQ(w->loaderImage->pixmap().toImage(), frames[0]);
    for (int i = 1; i < 12; ++i) EXPECT_NE(frames[i], frames[i - 1]) << i;
    // Left running, it steps every 200 ms.
    w->Timer1->start();
    ASSERT_TRUE(WaitFor([&] { return w->FrameIndex == 3; }, 2000));
    w->close();
    EXPECT_FALSE(w->Timer1->isActive());
}

}  // namespace
