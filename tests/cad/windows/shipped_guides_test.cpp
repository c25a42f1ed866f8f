// The guides shipped with the program say what the program does: the help pages name menus,
// tool bar buttons and the backup file that exist, and the README's "What it does not do yet"
// lists exactly the commands that answer "... is not available in this version.", found by
// choosing every command of the menus and the tool bar on a fresh design.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace cadwindowtest {
namespace {

std::string ReadText(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

// A caption as the user reads it: without its access-key marks and trailing dots.
std::string Shown(const QString& caption) {
    QString text = caption;
    text.remove(QLatin1Char('&'));
    while (text.endsWith(QLatin1Char('.')) || text.endsWith(QLatin1Char(' '))) text.chop(1);
    return text.trimmed().toStdString();
}

// Every menu path a menu bar offers ("Draw > Lighting Position > Pipe"), submenus included.
void MenuPaths(QMenu* menu, const std::string& path, std::set<std::string>& out) {
    for (QAction* action : menu->actions()) {
        if (action->isSeparator() || action->text().isEmpty()) continue;
        const std::string item = path + " > " + Shown(action->text());
        out.insert(item);
        if (QMenu* sub = action->menu()) MenuPaths(sub, item, out);
    }
}

std::set<std::string> MenuPaths(QMenuBar* bar) {
    std::set<std::string> paths;
    for (QAction* top : bar->actions())
        if (QMenu* menu = top->menu()) {
            paths.insert(Shown(top->text()));
            MenuPaths(menu, Shown(top->text()), paths);
        }
    return paths;
}

// The texts of a page between `open` and `close` marks.
std::vector<std::string> Marked(const std::string& page, const std::string& open,
                                const std::string& close) {
    std::vector<std::string> out;
    for (size_t at = page.find(open); at != std::string::npos; at = page.find(open, at)) {
        at += open.size();
        const size_t end = page.find(close, at);
        if (end == std::string::npos) break;
        out.push_back(page.substr(at, end - at));
        at = end;
    }
    return out;
}

std::string Unescaped(std::string text) {
    for (size_t at = text.find("&gt;"); at != std::string::npos; at = text.find("&gt;", at))
        text.replace(at, 4, ">");
    return text;
}

TEST_F(CadWindowTest, TheHelpGuideNamesTheRealMenusButtonsAndBackupFile) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    std::set<std::string> menus = MenuPaths(cad->menuBar);
    for (const std::string& path : MenuPaths(frame->menuBar())) menus.insert(path);
    std::set<std::string> buttons;
    // The captions the buttons show (View > Toolbar Captions).
    for (int b = 1; b <= frame->tbToolBar->ButtonCount(); ++b)
        if (QAction* button = frame->tbToolBar->Button(b);
            button && button->property("tag").isValid())
            buttons.insert(Shown(QString::fromStdString(
                GetResourceText(static_cast<int32_t>(button->property("tag").toInt())))));

    // The file the automatic backup writes.
    AutoSave = -1;
    for (int tick = 1; tick <= 11; ++tick) cad->AutoSaveTimer_Timer();
    std::string backup;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        if (entry.path().filename() != "three drawings.ovd")
            backup = entry.path().filename().string();
    ASSERT_FALSE(backup.empty()) << "the backup was written";

    const std::filesystem::path help = std::filesystem::path(DARVELLO_SOURCE_DIR) / "help";
    int paths = 0, named = 0;
    bool backupNamed = false;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(help)) {
        if (entry.path().extension() != ".html") continue;
        SCOPED_TRACE(entry.path().filename().string());
        const std::string page = ReadText(entry.path());
        for (const std::string& bold : Marked(page, "<b>", "</b>")) {
            const std::string text = Unescaped(bold);
            if (text.find(" > ") == std::string::npos) continue;
            ++paths;
            EXPECT_TRUE(menus.count(text)) << "no menu " << text;
        }
        for (const std::string& button : Marked(page, "<span class=\"button\">", "</span>")) {
            ++named;
            EXPECT_TRUE(buttons.count(button)) << "no tool bar button " << button;
        }
        backupNamed = backupNamed || page.find("<code>" + backup + "</code>") != std::string::npos;
        EXPECT_EQ(page.find(".ovB"), std::string::npos) << "no save keeps an .ovB copy";
    }
    EXPECT_TRUE(backupNamed) << "the guide names the backup file " << backup;
    EXPECT_GT(paths, 10);
    EXPECT_GT(named, 5);
}

// --- the commands that are not there yet ---------------------------------------------------

// Answers every prompt as a cautious user backs out, and keeps the texts.
class BackingOut : public UserInterface {
  public:
    BackingOut() { previous_ = SetUserInterface(this); }
    ~BackingOut() override { SetUserInterface(previous_); }
    BackingOut(const BackingOut&) = delete;
    BackingOut& operator=(const BackingOut&) = delete;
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
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override {
        InputBoxAnswer answer;
        answer.cancelled = true;
        return answer;
    }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
    std::vector<std::string> shown;

  private:
    UserInterface* previous_ = nullptr;
};

// Closes whatever window a command leaves open modally.
class ModalRejecter {
  public:
    ModalRejecter() {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [] {
            QWidget* modal = QApplication::activeModalWidget();
            if (auto* dialog = qobject_cast<QDialog*>(modal))
                dialog->done(QDialog::Rejected);
            else if (modal)
                modal->close();
        });
        timer_.start();
    }

  private:
    QTimer timer_;
};

struct Command {
    std::string path;  // as the README names it
    QString name;
    int index;
};

bool Offered(const QAction* action) {
    return action->isVisible() && action->isEnabled() && !action->isSeparator();
}

void Commands(QMenu* menu, const std::string& path, std::vector<Command>& out) {
    for (QAction* action : menu->actions()) {
        if (!Offered(action)) continue;
        const std::string item = path + " > " + Shown(action->text());
        if (QMenu* sub = action->menu()) {
            Commands(sub, item, out);
            continue;
        }
        if (action->objectName().isEmpty() || action->text().isEmpty()) continue;
        const QVariant index = action->property("index");
        out.push_back({item, action->objectName(), index.isValid() ? index.toInt() : -1});
    }
}

QAction* FindAgain(QMenuBar* bar, const Command& c) {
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

class NotYetAvailable : public CadWindowTest {
  protected:
    frmCAD* Fresh(bool withDrawingWindow) {
        frame.reset();
        StartUpState();
        FileDirectory = folder.string();
        frame = std::make_unique<frmMain>();
        RegisterProgramWindows(*frame);  // as the program registers them at start-up
        frame->resize(1100, 760);
        frame->show();
        frame->MDIForm_Load();
        return withDrawingWindow ? ShowCad() : nullptr;
    }

    // The commands of one window that answer "... is not available in this version.".
    std::vector<std::string> Unavailable(bool drawingWindow) {
        std::vector<Command> commands;
        {
            frmCAD* cad = Fresh(drawingWindow);
            QMenuBar* bar = drawingWindow ? cad->menuBar : frame->menuBar();
            for (QAction* top : bar->actions())
                if (Offered(top) && top->menu())
                    Commands(top->menu(), Shown(top->text()), commands);
        }
        std::vector<std::string> found;
        std::set<std::string> seen;
        for (const Command& c : commands) {
            if (!seen.insert(c.path).second) continue;
            frmCAD* cad = Fresh(drawingWindow);
            QAction* action = FindAgain(drawingWindow ? cad->menuBar : frame->menuBar(), c);
            if (!action) continue;
            const ModalRejecter rejecter;
            BackingOut ui;
            action->trigger();
            QApplication::processEvents();
            for (const std::string& text : ui.shown)
                if (text.ends_with(" is not available in this version.")) {
                    found.push_back(c.path);
                    break;
                }
            DesignModified = 0;
        }
        return found;
    }
};

// The README's list under a line that ends with `heading`: its "- " lines up to the next blank
// line or heading.
std::vector<std::string> ReadmeList(const std::string& readme, const std::string& heading) {
    std::vector<std::string> items;
    std::istringstream in(readme);
    std::string line;
    bool inList = false;
    while (std::getline(in, line)) {
        if (!inList) {
            inList = line.ends_with(heading);
            continue;
        }
        if (line.empty()) {
            if (!items.empty()) break;
            continue;
        }
        if (line.rfind("- ", 0) != 0) break;  // the next heading
        items.push_back(line.substr(2));
    }
    return items;
}

std::string AsList(const std::vector<std::string>& items) {
    std::string text;
    for (const std::string& item : items) text += "- " + item + "\n";
    return text;
}

TEST_F(NotYetAvailable, TheReadmeListsExactlyTheCommandsThatAreNotThereYet) {
    const std::string readme = ReadText(std::filesystem::path(DARVELLO_SOURCE_DIR) / "README.md");
    const struct {
        bool drawingWindow;
        const char* heading;
    } windows[] = {{true, "In the drawing window:"},
                   {false, "In the main window, before a design is open:"}};
    for (const auto& w : windows) {
        SCOPED_TRACE(w.heading);
        const std::vector<std::string> expected = Unavailable(w.drawingWindow);
        EXPECT_FALSE(expected.empty());
        EXPECT_EQ(ReadmeList(readme, w.heading), expected)
            << "README.md, under \"" << w.heading << "\", should read:\n"
            << AsList(expected);
    }
}

}  // namespace
}  // namespace cadwindowtest
