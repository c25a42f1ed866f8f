// Every command a user can click: each visible menu item of the drawing window and of the main
// frame, and each visible tool-bar button, run on a fresh design in the editor and in viewer
// mode, every element of every menu array among them. A command may ask, open a window or say
// that it is not there yet; it must not crash, hang (a watchdog ends the run, naming the
// command, after seconds) or end in an error box. Questions are answered No or Cancel, and every
// window the command opens is closed with Esc, which must close it.
#include <gtest/gtest.h>

#include <QDialog>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <algorithm>
#include <cctype>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <iterator>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/library_fixtures.h"
#include "platform/ui/userinterface.h"

namespace cadwindowtest {
namespace {

// Answers every prompt the way a cautious user backs out of it, and keeps what it was shown.
class BackingOutUi : public UserInterface {
  public:
    BackingOutUi() { previous_ = SetUserInterface(this); }
    ~BackingOutUi() override { SetUserInterface(previous_); }
    BackingOutUi(const BackingOutUi&) = delete;
    BackingOutUi& operator=(const BackingOutUi&) = delete;

    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        shown.push_back(request.prompt);
        switch (request.buttons & 7) {
            case vbOKCancel:
            case vbRetryCancel:
            case vbYesNoCancel:
                return vbCancel;
            case vbYesNo:
                return vbNo;
            case vbAbortRetryIgnore:
                return vbAbort;
            default:
                return vbOK;
        }
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest& request) override {
        shown.push_back(request.prompt);
        InputBoxAnswer answer;
        answer.cancelled = true;
        return answer;
    }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions& options) override {
        shown.push_back(options.title);
        return {};  // no path: cancelled
    }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

    std::vector<std::string> shown;

  private:
    UserInterface* previous_ = nullptr;
};

// The texts of the program's error reports: a run-time error's description or an error heading.
bool IsErrorReport(const std::string& text) {
    std::string lower = text;
    std::transform(lower.begin(), lower.end(), lower.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    for (const char* word : {"error", "subscript out of range", "overflow", "type mismatch",
                             "invalid procedure", "object variable", "division by zero"})
        if (lower.find(word) != std::string::npos) return true;
    return false;
}

// The name of a window for a failure message: its object name, else its caption.
std::string WindowName(const QWidget* window) {
    const QString name = window->objectName();
    return (name.isEmpty() ? window->windowTitle() : name).toStdString();
}

// Esc pressed in a window, where the user presses it: in the control that has the focus.
void PressEscape(QWidget* window) {
    QWidget* target = QApplication::focusWidget();
    if (!target || target->window() != window) target = window;
    QKeyEvent press(QEvent::KeyPress, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Escape, Qt::NoModifier);
    QApplication::sendEvent(target, &release);
}

// Closes with Esc whatever window a command leaves open modally, while the command runs, and
// notes each window that Esc leaves open (it is then closed another way).
class ModalCloser {
  public:
    ModalCloser() {
        timer_.setInterval(10);
        QObject::connect(&timer_, &QTimer::timeout, [this] {
            QWidget* modal = QApplication::activeModalWidget();
            if (!modal) return;
            if (modal != escaped_) {
                escaped_ = modal;
                PressEscape(modal);
                return;  // a tick for the window to close
            }
            keptOpenByEscape.push_back(WindowName(modal));
            // done() ends the window's loop even where Esc is kept from closing it.
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else
                modal->close();
        });
        timer_.start();
    }
    std::vector<std::string> keptOpenByEscape;

  private:
    QTimer timer_;
    QPointer<QWidget> escaped_;
};

// Esc in each small window a command left open beside the frame; the names of those it leaves
// open.
std::vector<std::string> EscapeModelessWindows(const QWidget* frame) {
    std::vector<std::string> kept;
    // (A window closed by Esc may take others with it: each is checked as it comes.)
    std::vector<QPointer<QDialog>> dialogs;
    for (QWidget* window : QApplication::topLevelWidgets())
        if (auto* dialog = qobject_cast<QDialog*>(window)) dialogs.emplace_back(dialog);
    for (const QPointer<QDialog>& dialog : dialogs) {
        if (!dialog || dialog == frame || !dialog->isVisible()) continue;
        dialog->activateWindow();
        PressEscape(dialog);
        QApplication::processEvents();
        if (dialog && dialog->isVisible()) {
            kept.push_back(WindowName(dialog));
            dialog->close();
        }
    }
    return kept;
}

struct Command {
    std::string what;  // menu path or button key, for the failure message
    QString name;
    int index;
    bool button;
};

bool Shown(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

// The visible commands below a menu, submenus walked: every element of every menu array (all
// the layers, zoom levels and instrument types).
void Collect(QMenu* menu, const std::string& path, std::vector<Command>& out) {
    for (QAction* action : menu->actions()) {
        if (!Shown(action)) continue;
        const std::string caption = path + " > " + action->text().toStdString();
        if (QMenu* sub = action->menu()) {
            Collect(sub, caption, out);
            continue;
        }
        if (action->objectName().isEmpty()) continue;
        const QVariant index = action->property("index");
        const int i = index.isValid() ? index.toInt() : -1;
        out.push_back({caption, action->objectName(), i, false});
    }
}

// Ends the test program, naming the command, when a command has not returned within the time
// allowed: a hang fails in seconds, not at the test's time limit.
class HangWatchdog {
  public:
    explicit HangWatchdog(std::chrono::seconds allowed) : allowed_(allowed) {
        thread_ = std::thread([this] { Watch(); });
    }
    ~HangWatchdog() {
        {
            std::lock_guard<std::mutex> lock(mutex_);
            done_ = true;
        }
        wake_.notify_all();
        thread_.join();
    }
    HangWatchdog(const HangWatchdog&) = delete;
    HangWatchdog& operator=(const HangWatchdog&) = delete;

    // The command about to run; its time starts now.
    void Starting(const std::string& what) {
        std::lock_guard<std::mutex> lock(mutex_);
        what_ = what;
        started_ = std::chrono::steady_clock::now();
        running_ = true;
    }
    void Finished() {
        std::lock_guard<std::mutex> lock(mutex_);
        running_ = false;
    }

  private:
    void Watch() {
        std::unique_lock<std::mutex> lock(mutex_);
        while (!done_) {
            wake_.wait_for(lock, std::chrono::milliseconds(200));
            if (done_ || !running_) continue;
            if (std::chrono::steady_clock::now() - started_ < allowed_) continue;
            std::fprintf(stderr, "\nCommand sweep: \"%s\" hangs (no return after %lld s)\n",
                         what_.c_str(), static_cast<long long>(allowed_.count()));
            std::fflush(stderr);
            std::abort();
        }
    }
    std::chrono::seconds allowed_;
    std::mutex mutex_;
    std::condition_variable wake_;
    std::string what_;
    std::chrono::steady_clock::time_point started_;
    bool running_ = false;
    bool done_ = false;
    std::thread thread_;
};

// An inventory that fills every Instruments submenu: a type of each kind, and fourteen
// ellipsoidals, so that one submenu runs past its twelfth element.
void StockEveryInstrumentMenu() {
    const char* kinds[] = {"FRESNEL",        "PC",        "PAR",          "BEAM PROJECTOR",
                           "SCOOP",          "STRIP",     "CYC",          "FOLLOW SPOTS",
                           "MOVING FIXTURE", "MONOLIGHT", "SMOKE MACHINE"};
    constexpr int kEllipsoidals = 14;
    FixtureTypes.ReDim(0, kEllipsoidals + static_cast<int32_t>(std::size(kinds)));
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        FixtureType& type = FixtureTypes(i);
        type.Type = i <= kEllipsoidals ? "ELLIPSOIDAL" : kinds[i - kEllipsoidals - 1];
        type.Manuf = "Generic";
        type.Model = "Model " + std::to_string(i);
        type.Flag = 0;
    }
}

class CommandSweep : public CadWindowTest, public ::testing::WithParamInterface<int> {
  protected:
    bool Viewer() const { return GetParam() != 0; }

    // A fresh frame on a fresh design, with the drawing window unless only the frame is wanted.
    frmCAD* Fresh(bool withDrawingWindow = true) {
        frame.reset();
        StartUpState();
        FileDirectory = folder.string();
        ViewerMode = Viewer() ? -1 : 0;
        StockEveryInstrumentMenu();
        frame = std::make_unique<frmMain>();
        RegisterProgramWindows(*frame);  // as the program registers them at start-up
        frame->resize(1100, 760);
        frame->show();
        frame->MDIForm_Load();
        return withDrawingWindow ? ShowCad() : nullptr;
    }

    enum Source { kDrawingWindowMenus, kFrameMenus, kToolBar };

    // The commands a user sees, in the order of the menus.
    std::vector<Command> Commands(frmCAD* cad, Source source) {
        std::vector<Command> commands;
        if (source == kToolBar) {
            for (int b = 1; b <= frame->tbToolBar->ButtonCount(); ++b)
                if (QAction* button = frame->tbToolBar->Button(b); button && Shown(button))
                    commands.push_back({"tool bar " + button->objectName().toStdString(),
                                        button->objectName(), b, true});
            return commands;
        }
        QMenuBar* bar = source == kFrameMenus ? frame->menuBar() : cad->menuBar;
        for (QAction* top : bar->actions())
            if (Shown(top) && top->menu())
                Collect(top->menu(), top->text().toStdString(), commands);
        return commands;
    }

    // Finds the command again in a fresh window: the same item of the same menu.
    QAction* Find(frmCAD* cad, Source source, const Command& c) {
        if (c.button) return frame->tbToolBar->Button(c.index);
        QMenuBar* bar = source == kFrameMenus ? frame->menuBar() : cad->menuBar;
        QList<QMenu*> menus;
        for (QAction* top : bar->actions())
            if (top->menu()) menus.push_back(top->menu());
        while (!menus.empty()) {
            QMenu* menu = menus.takeFirst();
            for (QAction* a : menu->actions()) {
                if (a->menu()) {
                    menus.push_back(a->menu());
                    continue;
                }
                const QVariant index = a->property("index");
                if (a->objectName() == c.name && (index.isValid() ? index.toInt() : -1) == c.index)
                    return a;
            }
        }
        return nullptr;
    }

    void Sweep(Source source, const char* window) {
        const bool withDrawingWindow = source != kFrameMenus;
        const std::vector<Command> commands = Commands(Fresh(withDrawingWindow), source);
        ASSERT_FALSE(commands.empty());
        if (source == kDrawingWindowMenus && !Viewer()) {
            // Every element of the long menu arrays: the system layer and 250 more, and every
            // zoom level, the elements past the twelfth among them.
            EXPECT_EQ(ArrayElements(commands, "mnuStyleLayers"), 251);
            EXPECT_GT(ArrayElements(commands, "mnuViewZoomLevel"), 12);
            // Every instrument type of the inventory, in its kind's submenu.
            EXPECT_EQ(ArrayElements(commands, "mnuInstTypeEllips"), 14);
            int types = 0;
            for (const Command& c : commands) types += c.name.startsWith("mnuInstType") ? 1 : 0;
            EXPECT_EQ(types, FixtureTypes.UBound());
        }
        ExpectEveryArrayElement(withDrawingWindow
                                    ? static_cast<QWidget&>(*frame->FindChildWindow("frmCAD"))
                                    : static_cast<QWidget&>(*frame),
                                source, commands, window);
        HangWatchdog watchdog(std::chrono::seconds(8));
        int run = 0;
        frmCAD* cad = nullptr;
        const Command* previous = nullptr;
        for (const Command& c : commands) {
            SCOPED_TRACE(c.what);
            // Each command on a fresh window; the elements of a menu array one after another on
            // the window of the array's first element (there are some 250 layers).
            const bool sameArray = previous != nullptr && c.index > 0 && !c.button &&
                                   previous->name == c.name && previous->index == c.index - 1;
            if (!sameArray || cad == nullptr ||
                (withDrawingWindow && !frame->FindChildWindow("frmCAD")))
                cad = Fresh(withDrawingWindow);
            previous = &c;
            ModalCloser closer;
            BackingOutUi ui;
            QAction* action = Find(cad, source, c);
            ASSERT_NE(action, nullptr) << "the same command in a fresh window";
            const int16_t editTool = EditTool, drawTool = DrawTool;
            watchdog.Starting(std::string(window) + ": " + c.what);
            action->trigger();
            QApplication::processEvents();
            watchdog.Finished();
            ++run;
            // The viewer offers no tool that cannot act there: none takes up an editing or
            // drawing tool (a view tool picks a point: EditTool -4 to -1), none says it cannot
            // change a viewed design, and none changes the design.
            if (Viewer()) {
                // (The drawing window opened by a frame command starts with its own tool.)
                const bool toolTaken =
                    withDrawingWindow && (EditTool != editTool || DrawTool != drawTool);
                EXPECT_FALSE(toolTaken && EditTool >= 0)
                    << c.what << " takes up a tool the viewer cannot use";
                for (const std::string& text : ui.shown)
                    EXPECT_EQ(text.find("viewing only"), std::string::npos)
                        << c.what << ": " << text;
                EXPECT_EQ(DesignModified, 0) << c.what << " changes the viewed design";
            }
            for (const std::string& text : ui.shown)
                EXPECT_FALSE(IsErrorReport(text)) << c.what << ": " << text;
            // Esc closes every small window the command opened.
            for (const std::string& window : closer.keptOpenByEscape)
                ADD_FAILURE() << c.what << ": Esc leaves " << window << " open";
            for (const std::string& window : EscapeModelessWindows(frame.get()))
                ADD_FAILURE() << c.what << ": Esc leaves " << window << " open";
            DesignModified = 0;  // nothing to ask when the frame goes
        }
        EXPECT_EQ(run, static_cast<int>(commands.size()));
        const std::string count = std::to_string(run) + " commands clicked in the " + window +
                                  (Viewer() ? " (viewer)" : " (editor)");
        std::printf("[ sweep    ] %s\n", count.c_str());
        RecordProperty("commands_clicked", run);
        ViewerMode = 0;
    }

    // Each menu array the sweep clicks, with every element the window shows and lets the user
    // choose, whatever menu it sits in; the count of each is printed.
    void ExpectEveryArrayElement(const QWidget& owner, Source source,
                                 const std::vector<Command>& commands, const char* window) {
        if (source == kToolBar) return;
        std::map<std::string, int> clicked;
        for (const Command& c : commands)
            if (c.index >= 0) ++clicked[c.name.toStdString()];
        for (const auto& [name, count] : clicked) {
            int choosable = 0;
            for (const QAction* a : owner.findChildren<QAction*>(QString::fromStdString(name)))
                if (a->property("index").isValid() && !a->menu() && Shown(a)) ++choosable;
            EXPECT_EQ(count, choosable) << name << ": elements clicked and shown differ";
            std::printf("[ sweep    ] %s%s: %s x %d\n", window, Viewer() ? " (viewer)" : "",
                        name.c_str(), count);
        }
    }

    // The number of elements of a menu array of the drawing window the sweep would click.
    int ArrayElements(const std::vector<Command>& commands, const char* name) {
        int n = 0;
        for (const Command& c : commands) n += c.name == QLatin1String(name) ? 1 : 0;
        return n;
    }
};

TEST_P(CommandSweep, DrawingWindowMenus) {
    Sweep(kDrawingWindowMenus, "drawing window menus");
}

// The main frame's own menus, as it shows them before a design window opens.
TEST_P(CommandSweep, MainFrameMenus) {
    Sweep(kFrameMenus, "main frame menus");
}

TEST_P(CommandSweep, ToolBarButtons) {
    Sweep(kToolBar, "tool bar");
}

INSTANTIATE_TEST_SUITE_P(EditorAndViewer, CommandSweep, ::testing::Values(0, 1),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == 0 ? std::string("Editor") : std::string("Viewer");
                         });

}  // namespace
}  // namespace cadwindowtest
