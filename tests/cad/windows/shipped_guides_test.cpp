// The guides shipped with the program say what the program does: the help pages and the README
// name menus, tool bar buttons and the backup file that exist; the README's "What it does not do"
// lists exactly the commands that answer "... is not available in this version." and names none
// of the windows the menus open, found by choosing every command of the menus on a fresh design.
#include <gtest/gtest.h>

#include <QDialog>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTimer>
#include <filesystem>
#include <fstream>
#include <regex>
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

// Closes whatever window a command leaves open modally, keeping its caption.
class ModalRejecter {
  public:
    explicit ModalRejecter(std::set<std::string>& captions) {
        timer_.setInterval(5);
        QObject::connect(&timer_, &QTimer::timeout, [&captions] {
            QWidget* modal = QApplication::activeModalWidget();
            if (modal) captions.insert(Shown(modal->windowTitle()));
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

// What choosing every command of a window's menus found.
struct Census {
    std::vector<std::string> unavailable;  // the commands that answer "... not available ..."
    std::set<std::string> captions;        // the captions of the windows they opened
};

class NotYetAvailable : public CadWindowTest {
  protected:
    frmCAD* Fresh(bool withDrawingWindow) {
        frame.reset();
        StartUpState();
        FileDirectory = folder.string();
        frame = std::make_unique<frmMain>();
        RegisterProgramWindows(*frame);  // as the program registers them at start-up
        // The cloud window lives in the web engine's library, which this program does not link;
        // the program registers it at start-up, and its own tests open it (and check what its
        // commands say where it cannot run). Here a stand-in with its caption takes its place.
        frame->RegisterWindow(
            QStringLiteral("frmCloudServices"),
            [](frmMain&) {
                auto* window = new QWidget();
                window->setWindowTitle(QStringLiteral("Cloud Service"));
                return window;
            },
            true);
        frame->resize(1100, 760);
        frame->show();
        frame->MDIForm_Load();
        return withDrawingWindow ? ShowCad() : nullptr;
    }

    // The commands of one window that answer "... is not available in this version.", and the
    // captions of the windows its commands open.
    Census Survey(bool drawingWindow) {
        std::vector<Command> commands;
        {
            frmCAD* cad = Fresh(drawingWindow);
            QMenuBar* bar = drawingWindow ? cad->menuBar : frame->menuBar();
            for (QAction* top : bar->actions())
                if (Offered(top) && top->menu())
                    Commands(top->menu(), Shown(top->text()), commands);
        }
        Census found;
        std::set<std::string> seen;
        for (const Command& c : commands) {
            if (!seen.insert(c.path).second) continue;
            frmCAD* cad = Fresh(drawingWindow);
            QAction* action = FindAgain(drawingWindow ? cad->menuBar : frame->menuBar(), c);
            if (!action) continue;
            std::set<QWidget*> before;
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible()) before.insert(w);
            for (QMdiSubWindow* sub : frame->mdiArea->subWindowList()) before.insert(sub->widget());
            const ModalRejecter rejecter(found.captions);
            BackingOut ui;
            action->trigger();
            QApplication::processEvents();
            for (const std::string& text : ui.shown)
                if (text.ends_with(" is not available in this version.")) {
                    found.unavailable.push_back(c.path);
                    break;
                }
            for (QWidget* w : QApplication::topLevelWidgets())
                if (w->isVisible() && !before.count(w))
                    found.captions.insert(Shown(w->windowTitle()));
            for (QMdiSubWindow* sub : frame->mdiArea->subWindowList())
                if (!before.count(sub->widget()))
                    found.captions.insert(Shown(sub->widget()->windowTitle()));
            DesignModified = 0;
        }
        // The drawing window's views are built too.
        if (drawingWindow) {
            frmCAD* cad = Fresh(true);
            for (int view = 0; view <= 3; ++view)
                if (QAction* item = cad->Item(QStringLiteral("mnuViewDisplayView"), view))
                    found.captions.insert(Shown(item->text()));
        }
        // A caption of one word ("System") is a word of any sentence; the others name a window.
        std::erase_if(found.captions, [](const std::string& caption) {
            return caption.find(' ') == std::string::npos;
        });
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

// The README's part from the heading `heading` ("## ...") up to the next heading of its level.
std::string ReadmePart(const std::string& readme, const std::string& heading) {
    const size_t at = readme.find("\n" + heading + "\n");
    if (at == std::string::npos) return {};
    const size_t end = readme.find("\n## ", at + 1);
    return readme.substr(at, end == std::string::npos ? std::string::npos : end - at);
}

// Whether `text` names `caption` as words of its own, in any case.
bool Names(const std::string& text, const std::string& caption) {
    std::string lowerText = text, lowerCaption = caption;
    for (char& ch : lowerText) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    for (char& ch : lowerCaption)
        ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const auto word = [](char ch) { return std::isalnum(static_cast<unsigned char>(ch)) != 0; };
    for (size_t at = lowerText.find(lowerCaption); at != std::string::npos;
         at = lowerText.find(lowerCaption, at + 1)) {
        const size_t end = at + lowerCaption.size();
        if ((at == 0 || !word(lowerText[at - 1])) &&
            (end >= lowerText.size() || !word(lowerText[end])))
            return true;
    }
    return false;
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
    const std::string missing = ReadmePart(readme, "## What it does not do");
    ASSERT_FALSE(missing.empty()) << "README.md has a part \"## What it does not do\"";
    std::set<std::string> captions;
    for (const auto& w : windows) {
        SCOPED_TRACE(w.heading);
        const Census census = Survey(w.drawingWindow);
        captions.insert(census.captions.begin(), census.captions.end());
        if (census.unavailable.empty()) {
            // Nothing to list: the README says so in place of the list.
            EXPECT_TRUE(ReadmeList(readme, w.heading).empty()) << "no command is missing";
            continue;
        }
        EXPECT_EQ(ReadmeList(readme, w.heading), census.unavailable)
            << "README.md, under \"" << w.heading << "\", should read:\n"
            << AsList(census.unavailable);
    }
    // The windows the menus open and the drawing window's views are built: the part on what the
    // program does not do names none of them.
    EXPECT_GT(captions.size(), 30u) << "the menus open the program's windows";
    for (const char* built :
         {"Data Editor", "3D View", "Cue Editor", "Cloud Service", "Current Project"})
        EXPECT_TRUE(captions.count(built)) << "the menus open " << built;
    for (const std::string& caption : captions)
        EXPECT_FALSE(Names(missing, caption)) << "README.md names the built window \"" << caption
                                              << "\" under \"What it does not do\"";
}

// Every menu path the README names ("File > Print > Shop Order") is a menu of the program, under
// the caption it shows.
TEST_F(CadWindowTest, TheReadmeNamesTheRealMenus) {
    frmCAD* cad = OpenDesign(SaveThreeDrawingDesign());
    ASSERT_NE(cad, nullptr);
    std::set<std::string> menus = MenuPaths(cad->menuBar);
    for (const std::string& path : MenuPaths(frame->menuBar())) menus.insert(path);
    const std::string readme = ReadText(std::filesystem::path(DARVELLO_SOURCE_DIR) / "README.md");
    // A path is capitalised words (digits, "/", "&", "-", "." and "'" inside) joined by " > ".
    const std::regex path(
        "([A-Z][A-Za-z0-9/&.'-]*(?: [A-Z0-9][A-Za-z0-9/&.'-]*)*)(?: > "
        "([A-Z0-9][A-Za-z0-9/&.'-]*(?: "
        "[A-Za-z0-9/&'-]+)*))+");
    int named = 0;
    // The README's prose on one line, each run of spaces and line breaks one space.
    std::string flat;
    for (const char ch : readme) {
        const char c = ch == '\n' ? ' ' : ch;
        if (c != ' ' || flat.empty() || flat.back() != ' ') flat += c;
    }
    for (auto it = std::sregex_iterator(flat.begin(), flat.end(), path);
         it != std::sregex_iterator(); ++it) {
        ++named;
        const std::string text = it->str();
        const size_t at = static_cast<size_t>(it->position());
        // The longest menu path the README's text starts with there is the one meant; every
        // " > " of the path it names lies inside it.
        std::string best;
        for (const std::string& menu : menus) {
            const size_t end = at + menu.size();
            if (menu.size() > best.size() && flat.compare(at, menu.size(), menu) == 0 &&
                (end >= flat.size() || !std::isalnum(static_cast<unsigned char>(flat[end]))))
                best = menu;
        }
        EXPECT_TRUE(best.find(" > ") != std::string::npos &&
                    text.find(" > ", best.size()) == std::string::npos)
            << "README.md names a menu that is not there: " << text;
    }
    EXPECT_GT(named, 5);
}

}  // namespace
}  // namespace cadwindowtest
