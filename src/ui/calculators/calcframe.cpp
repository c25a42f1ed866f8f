/*
 * Gives the calculator windows their common frame: a character filter for number boxes, the shared
 * menus, the tool bar hand-over and the kept window place. BuildMenus makes a hidden menu bar
 * whose actions either call the window's own virtual commands or go to the main frame, which is
 * looked up when an action runs and may be absent. The first show places the window from its slot,
 * activation takes over the tool bar, and closing stores the place and gives the tool bar back.
 * ToolbarVisible is shared by the program, so the menu's tick is refreshed at each activation.
 */
#include "ui/calculators/calcframe.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPoint>
#include <QStyle>
#include <algorithm>

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "shell/windowslots.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"

namespace {
// Slots keep places in twips, 15 to a pixel here, so a stored width of 9000 is 600 pixels.
constexpr int kTwips = 15;

// Sits on a text box and judges key presses before the box sees them. Text set by the program does
// not come as key presses and is not judged.
class CharacterFilter : public QObject {
  public:
    CharacterFilter(QObject* parent, QString allowed)
        : QObject(parent), allowed_(std::move(allowed)) {}

  protected:
    // Returning true swallows the key, returning false lets it go on to the box. With 0123456789.
    // allowed, a typed 5 goes through and a typed x beeps and is dropped.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return QObject::eventFilter(watched, event);
        auto* key = static_cast<QKeyEvent*>(event);
        // A paste would bring in characters that nobody judged.
        if (key->matches(QKeySequence::Paste)) {
            QApplication::beep();
            return true;
        }
        // Only a key that types a character is judged. One that types none (a function key, an
        // arrow, Home, End, a page key, Backspace, Delete, Enter, Tab, Escape, a Ctrl
        // combination) passes on untouched, to the box and to the window that acts on it.
        const QString text = key->text();
        const bool typesCharacter =
            !text.isEmpty() &&
            std::all_of(text.begin(), text.end(), [](QChar c) { return c.isPrint(); });
        if (!typesCharacter || allowed_.contains(text)) return false;
        QApplication::beep();
        return true;
    }

  private:
    QString allowed_;
};
}  // namespace

// The box is the filter's parent and deletes it, so the caller keeps nothing. A null box is
// ignored.
void AcceptOnlyCharacters(QLineEdit* box, const QString& allowed) {
    if (box) box->installEventFilter(new CharacterFilter(box, allowed));
}

CalculatorWindow::CalculatorWindow(int slot, int width, int height, QWidget* parent)
    : QWidget(parent), slot_(slot), width_(width), height_(height) {
    resize(width, height);
}

// The object name is what MenuItem searches for later, so it must be unique within the menu bar.
QAction* CalculatorWindow::Add(QMenu* menu, const char* name, const QString& text) {
    QAction* item = menu->addAction(text);
    item->setObjectName(QString::fromLatin1(name));
    return item;
}

// Gives null for an unknown name, and also in a window that never called BuildMenus, so callers
// check the result.
QAction* CalculatorWindow::MenuItem(const QString& name) const {
    return menuBar_ ? menuBar_->findChild<QAction*>(name) : nullptr;
}

// The handlers capture this and call the virtual commands only when an action is triggered. A
// derived constructor can therefore call BuildMenus and still have its own overrides run.
void CalculatorWindow::BuildMenus(bool printItem, bool settingsMenu, bool modelItem) {
    menuBar_ = new QMenuBar(this);
    menuBar_->hide();
    QMenu* file = menuBar_->addMenu(ResourceText(1000));
    file->setObjectName(QStringLiteral("mnuFile"));
    connect(Add(file, "mnuFileNew", ResourceText(990)), &QAction::triggered, this, [this] {
        // A ConfirmNew that returns false stops the command before the frame hears of it.
        if (!ConfirmNew()) return;
        if (frmMain* frame = MainFrame()) frame->mnuFileNew_Click();
    });
    file->addSeparator();
    if (printItem) {
        QAction* print = Add(file, "mnuFilePrint", ResourceText(3050));
        print->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_P));
        connect(print, &QAction::triggered, this, [this] { PrintCommand(); });
    }
    // System properties stand in the File menu or, with settingsMenu, in the Settings menu further
    // down. The object name is the same in both places, so MenuItem finds the action either way.
    if (!settingsMenu) {
        connect(Add(file, "mnuFilePropSystem", ResourceText(4200)), &QAction::triggered, this,
                [this] { SystemProperties(); });
        file->addSeparator();
    }
    connect(Add(file, "mnuFileClose", ResourceText(1003)), &QAction::triggered, this, [this] {
        // The sub-window that holds the calculator closes with it.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
            sub->close();
        else
            close();
    });
    connect(Add(file, "mnuFileExit", ResourceText(1012)), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->close();
    });
    if (settingsMenu) {
        QMenu* settings = menuBar_->addMenu(ResourceText(1007));
        settings->setObjectName(QStringLiteral("mnuFileProperties"));
        connect(Add(settings, "mnuFilePropSystem", ResourceText(4200)), &QAction::triggered, this,
                [this] { SystemProperties(); });
    }
    QMenu* view = menuBar_->addMenu(ResourceText(1019));
    view->setObjectName(QStringLiteral("mnuView"));
    QAction* toolbar = Add(view, "mnuViewToolbar", ResourceText(1021));
    toolbar->setCheckable(true);
    toolbar->setChecked(ToolbarVisible != 0);
    // triggered comes from the user's choice and not from setChecked, so refreshing the tick in
    // Form_Activate does not run this handler. The value kept is -1 for shown and 0 for hidden;
    // readers test for nonzero.
    connect(toolbar, &QAction::triggered, this, [this](bool on) {
        ToolbarVisible = on ? -1 : 0;
        if (frmMain* frame = MainFrame()) frame->SyncToolbarViewMenu(this);
    });
    QAction* status = Add(view, "mnuViewStatusBar", ResourceText(1022));
    status->setCheckable(true);
    status->setChecked(true);
    if (modelItem)
        connect(Add(view, "mnuSettingsModel", ResourceText(3362)), &QAction::triggered, this,
                [this] { SelectModelCommand(); });
    QMenu* tasks = menuBar_->addMenu(ResourceText(1049));
    tasks->setObjectName(QStringLiteral("mnuTools"));
    // Each pair is an action's name and the name its window is registered under. texts runs
    // parallel to it, so an entry added here needs one there; an empty action name makes a
    // separator, with 0 as its unused text.
    const std::pair<const char*, const char*> windows[] = {
        {"mnuToolsLightPlot", "frmCAD"},
        {"mnuToolsCueEditor", "frmCueEditor"},
        {"", ""},
        {"mnuToolsCalcPhotometrics", "frmCalcPhotometrics"},
        {"mnuToolsFilmCalcs", "frmTVFilmCalcs"},
        {"mnuToolsCalcElectrics", "frmCalcElectrics"},
    };
    const int32_t texts[] = {1038, 1047, 0, 1045, 1043, 1042};  // the windows' captions
    for (size_t i = 0; i < std::size(windows); ++i) {
        if (*windows[i].first == 0) {
            tasks->addSeparator();
            continue;
        }
        // Copied into the handler, which runs long after this local array is gone.
        const QString name = QString::fromLatin1(windows[i].second);
        connect(Add(tasks, windows[i].first, ResourceText(texts[i])), &QAction::triggered, this,
                [name] {
                    if (frmMain* frame = MainFrame()) frame->ShowChildWindow(name);
                });
    }
    connect(Add(tasks, "mnuToolsNotePad", ResourceText(1040)), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->mnuToolsNotePad_Click();
    });
    QMenu* window = menuBar_->addMenu(ResourceText(1025));
    window->setObjectName(QStringLiteral("mnuWindow"));
    // The frame's own arrangements of its child windows.
    struct Arrangement {
        const char* name;
        int32_t caption;
        // A pointer to the frame's member, not the action itself: the action is read when the item
        // is chosen, and nothing happens if the frame has none by then.
        QAction* frmMain::*frameItem;
    };
    const Arrangement arrangements[] = {
        {"mnuWindowCascade", 1027, &frmMain::mnuWindowCascade},
        {"mnuWindowTileHorizontal", 1028, &frmMain::mnuWindowTileHorizontal},
        {"mnuWindowTileVertical", 1029, &frmMain::mnuWindowTileVertical},
        {"mnuWindowArrangeIcons", 1030, &frmMain::mnuWindowArrangeIcons}};
    for (size_t i = 0; i < std::size(arrangements); ++i) {
        QAction* frmMain::*frameItem = arrangements[i].frameItem;
        connect(Add(window, arrangements[i].name, ResourceText(arrangements[i].caption)),
                &QAction::triggered, this, [frameItem] {
                    frmMain* frame = MainFrame();
                    if (frame && frame->*frameItem) (frame->*frameItem)->trigger();
                });
    }
    // The list of child windows is asked for at each opening, as windows come and go in between.
    connect(window, &QMenu::aboutToShow, this, [window] {
        if (frmMain* frame = MainFrame()) frame->ListChildWindows(window);
    });
    QMenu* help = menuBar_->addMenu(ResourceText(1031));
    help->setObjectName(QStringLiteral("mnuHelp"));
    connect(Add(help, "mnuHelpContents", ResourceText(1032)), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->mnuHelpContents_Click();
    });
    if (settingsMenu) {
        // The television and film window also offers the search, which opens the same guide.
        connect(Add(help, "mnuHelpSearch", ResourceText(1033)), &QAction::triggered, this, [] {
            if (frmMain* frame = MainFrame()) frame->mnuHelpContents_Click();
        });
    }
    help->addSeparator();
    connect(Add(help, "mnuHelpAbout", ResourceText(1034)), &QAction::triggered, this, [] {
        if (frmMain* frame = MainFrame()) frame->mnuHelpAbout_Click();
    });
}

void CalculatorWindow::SystemProperties() {
    if (frmMain* frame = MainFrame()) frame->mnuFilePropSystem_Click();
}

// Another window may have switched the tool bar on or off since this one was last active, so the
// tick is set again from ToolbarVisible. Windows without menus skip that step.
void CalculatorWindow::Form_Activate() {
    frmMain* frame = MainFrame();
    if (!frame) return;
    frame->ApplyToolbarForWindow(this);
    frame->SyncToolbarViewMenu(this);
    if (QAction* toolbar = MenuItem(QStringLiteral("mnuViewToolbar")))
        toolbar->setChecked(ToolbarVisible != 0);
}

void CalculatorWindow::Form_Unload() {
    // The place is stored first, whether or not there is a main frame. Passing the frame as its
    // own window then brings back the frame's tool bar.
    StoreWindowPlace(slot_, this);
    if (frmMain* frame = MainFrame()) {
        frame->ApplyToolbarForWindow(frame);
        frame->SyncToolbarViewMenu(frame);
    }
}

void CalculatorWindow::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Later shows, such as one after hiding, leave the window where the user put it.
    if (placed_) return;
    placed_ = true;
    auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (!sub) return;
    // With a working width of 560, a stored 9000 twips gives 600 pixels and a stored 6000 gives
    // 400, which is raised to 560. Negative positions become 0.
    const WindowSlot& slot = WindowSlots(slot_);
    // A kept place smaller than the window's working size opens at that size instead.
    const int width = std::max(width_, slot.Width / kTwips);
    const int height = std::max(height_, slot.Height / kTwips);
    QPoint at(std::max(0, slot.Left / kTwips), std::max(0, slot.Top / kTwips));
    // A window that would open exactly over another moves down and right by a title bar, so
    // that every title bar shows (the calculators all start at the area's corner).
    if (QMdiArea* area = sub->mdiArea()) {
        const int step =
            std::max(20, sub->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, sub));
        const QList<QMdiSubWindow*> others = area->subWindowList();
        const auto taken = [&](const QPoint& p) {
            for (const QMdiSubWindow* other : others)
                if (other != sub && other->isVisible() && !other->isMinimized() &&
                    other->geometry().topLeft() == p)
                    return true;
            return false;
        };
        // One step for each window in the list is enough, as each step reaches a new point and a
        // window covers just one. With others at (0, 0) and (20, 20) and a step of 20, a window
        // meant for (0, 0) opens at (40, 40).
        for (qsizetype n = 0; n < others.size() && taken(at); ++n) at += QPoint(step, step);
    }
    // The normal place is set before the state, so a minimised or maximised window has a place to
    // be restored to.
    SetNormalPlace(sub, QRect(at.x(), at.y(), width, height));
    if (slot.State == 1) sub->showMinimized();
    if (slot.State == 2) sub->showMaximized();
}

// Closing is never refused here; the place is stored while the window still has its geometry.
void CalculatorWindow::closeEvent(QCloseEvent* event) {
    Form_Unload();
    event->accept();
}
