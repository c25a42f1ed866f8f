/*
 * Runs the program's main frame: the multiple-document area, the menu bar, the shared tool bar and
 * the side bar with the start page. The constructor builds the widgets with resource ids as
 * provisional captions; MDIForm_Load then puts in the texts and images and gives the frame its
 * place. Other windows come from factories registered by name, which ShowChildWindow lays in the
 * area and ShowOwnedWindow opens as windows of their own. Menu items, tool bar keys and start page
 * links meet in the same handlers, which reach a child window's commands through
 * WindowCommandTarget. closeEvent records the window states before it closes anything.
 */
#include "ui/shell/frmMain.h"

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QCloseEvent>
#include <QCursor>
#include <QDialog>
#include <QFileInfo>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QStyle>
#include <QTextBrowser>
#include <QUrl>
#include <QWindow>
#include <algorithm>
#include <filesystem>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "cues/dmxpatch.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/preferences_display.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/webpages.h"
#include "platform/resources/embedded.h"
#include "platform/shell/shellopen.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "shell/mainframe.h"
#include "shell/newdesign.h"
#include "shell/settings.h"
#include "shell/startpage.h"
#include "shell/versioninfo.h"
#include "shell/viewermenus.h"
#include "shell/windowcommands.h"
#include "shell/windowslots.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmNotePadLaunch.h"
#include "ui/shell/menuitems.h"
#include "ui/shell/toolbaricons.h"

namespace {

// Set at the end of the constructor and cleared by the destructor. The free functions at the end
// of the file test it, so that a call without a frame does nothing.
frmMain* g_mainFrame = nullptr;

constexpr int kTwips = kTwipsPerPixel;

// The background of the multiple-document area: white, with a faint drawing
// grid and the product name.
QBrush FrameBackground() {
    // The tile's side, 480, is a multiple of both grid steps, 24 and 120, so the lines run on
    // without a break where the brush repeats. The darker lines are drawn second and cover every
    // fifth light one.
    QPixmap tile(480, 480);
    tile.fill(Qt::white);
    QPainter p(&tile);
    p.setPen(QColor(232, 238, 246));
    for (int i = 0; i < 480; i += 24) {
        p.drawLine(i, 0, i, 480);
        p.drawLine(0, i, 480, i);
    }
    p.setPen(QColor(214, 224, 238));
    for (int i = 0; i < 480; i += 120) {
        p.drawLine(i, 0, i, 480);
        p.drawLine(0, i, 480, i);
    }
    p.end();
    return QBrush(tile);
}

// Without a fixed caption the item shows its id as a number until LocalizeMainFrame replaces it
// through the "tag" property. An item with id 0 gets no tag and keeps its fixed caption, as "Home
// Page" does.
QAction* MenuItem(QMenu* menu, const char* name, int captionId, const QString& fixedCaption = {}) {
    QAction* action =
        menu->addAction(fixedCaption.isEmpty() ? QString::number(captionId) : fixedCaption);
    action->setObjectName(QString::fromLatin1(name));
    if (captionId > 0) action->setProperty("tag", captionId);
    return action;
}

// The tag goes on the menu's action, not on the menu, because LocalizeMainFrame walks through
// actions. Both carry the name, so either can be found by it.
QMenu* TopMenu(QMenuBar* bar, QWidget* owner, const char* name, int captionId) {
    QMenu* menu = new QMenu(QString::number(captionId), owner);
    menu->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setObjectName(QString::fromLatin1(name));
    menu->menuAction()->setProperty("tag", captionId);
    bar->addMenu(menu);
    return menu;
}

// The shared tool bar's buttons with less room beside their captions than the style gives, so
// that the drawing window's buttons, captions and all, fit a screen 1920 pixels wide.
class CloseCaptionStyle : public QProxyStyle {
  public:
    QSize sizeFromContents(ContentsType type, const QStyleOption* option, const QSize& size,
                           const QWidget* widget) const override {
        QSize shown = QProxyStyle::sizeFromContents(type, option, size, widget);
        // Takes three pixels off but never goes below the contents: a styled width of 40 around
        // contents of 32 becomes 37, and one of 34 becomes 32.
        if (type == CT_ToolButton) shown.setWidth(std::max(shown.width() - 3, size.width()));
        return shown;
    }
};

// Gives null for a null window as well as for one that takes no commands, so callers need a single
// test.
WindowCommandTarget* Commands(QWidget* window) {
    return dynamic_cast<WindowCommandTarget*>(window);
}

}  // namespace

// --- the shared tool bar ----------------------------------------------------

SharedToolbar::SharedToolbar(QWidget* parent) : QToolBar(parent) {
    setObjectName(QStringLiteral("tbToolBar"));
    setMovable(false);
    setFloatable(false);
    // Holds the exclusive group of the current run of Group buttons. A separator or a button of
    // another kind ends the run, so Group, Group, Separator, Group makes two groups that do not
    // release each other.
    QActionGroup* group = nullptr;
    for (const ToolbarButtonSpec& spec : ToolbarButtons()) {
        QAction* action = nullptr;
        if (spec.kind == ToolbarButtonKind::Separator) {
            action = addSeparator();
            group = nullptr;
        } else {
            action = addAction(QString());
            if (spec.kind == ToolbarButtonKind::Group) {
                if (!group) {
                    group = new QActionGroup(this);
                    group->setExclusive(true);
                }
                action->setCheckable(true);
                group->addAction(action);
            } else {
                group = nullptr;
            }
            // A button that starts pressed has to be checkable whatever its kind, as Qt ignores
            // setChecked on an action that is not.
            if (spec.pressed) {
                action->setCheckable(true);
                action->setChecked(true);
            }
            action->setProperty("tag", static_cast<int>(spec.captionId));
            if (spec.toolTipId > 0) {
                action->setProperty("toolTipId", static_cast<int>(spec.toolTipId));
                // The id stands in as the tip until LocalizeMainFrame reads the text for
                // "toolTipId". A fixed tip has no such property and stays as it is.
                action->setToolTip(QString::number(spec.toolTipId));
            } else {
                action->setToolTip(QString::fromUtf8(spec.fixedToolTip));
            }
            const QString key = QString::fromLatin1(spec.key);
            // Bound to triggered, which a click sends and setChecked does not, so pressing a
            // button from code runs no command.
            connect(action, &QAction::triggered, this, [this, key] { Q_EMIT ButtonClick(key); });
        }
        action->setObjectName(QString::fromLatin1(spec.key));
        // Separators are kept too, so that positions here match those in ToolbarButtons();
        // InitToolbarImages relies on that.
        buttons_.push_back(action);
    }
    // One style serves all the buttons. QWidget::setStyle does not take ownership, so the tool bar
    // is made its parent and deletes it.
    auto* captions = new CloseCaptionStyle;
    captions->setParent(this);
    for (QAction* action : buttons_)
        if (QWidget* button = widgetForAction(action); button && !action->isSeparator())
            button->setStyle(captions);
}

// Positions count from 1. With three buttons, 3 gives buttons_[2], while 0 and 4 give null.
QAction* SharedToolbar::Button(int index) const {
    if (index < 1 || index > static_cast<int>(buttons_.size())) return nullptr;
    return buttons_[static_cast<size_t>(index - 1)];
}

QAction* SharedToolbar::Button(const QString& key) const {
    return Button(ToolbarButtonIndex(key.toStdString()));
}

// Gives the key from the button's specification, which the constructor stored as the object name,
// or an empty string for a position out of range.
std::string SharedToolbar::ButtonKey(int index) const {
    QAction* action = Button(index);
    return action ? action->objectName().toStdString() : std::string();
}

// This setter and the next two pass over a position out of range without a message.
void SharedToolbar::SetButtonVisible(int index, bool visible) {
    if (QAction* action = Button(index)) action->setVisible(visible);
}

void SharedToolbar::SetButtonEnabled(int index, bool enabled) {
    if (QAction* action = Button(index)) action->setEnabled(enabled);
}

void SharedToolbar::SetButtonPressed(int index, bool pressed) {
    QAction* action = Button(index);
    if (action == nullptr) return;
    // Releasing a command button leaves it a command button: made checkable, its next click
    // would leave it pressed.
    if (!pressed && !action->isCheckable()) return;
    // From its first press on, a button stays checkable, so that it can be released again later.
    action->setCheckable(true);
    action->setChecked(pressed);
}

// Height comes first here, while QSize takes the width first. Both are cut down to whole pixels.
void SharedToolbar::SetButtonSize(int32_t heightTwips, int32_t widthTwips) {
    setIconSize(QSize(widthTwips / kTwips, heightTwips / kTwips));
}

// --- the frame ----------------------------------------------------------------

frmMain::frmMain(QWidget* parent) : QMainWindow(parent) {
    setObjectName(QStringLiteral("frmMain"));
    // The tool bar's overflow folds up at once: while the main window animated the fold, the
    // tool bar laid out none of the buttons a window's activation showed or hid, and kept the
    // last window's buttons after the animation ended.
    setAnimated(false);
    mdiArea = new QMdiArea(this);
    mdiArea->setObjectName(QStringLiteral("mdiArea"));
    mdiArea->setBackground(FrameBackground());
    // Presses on the empty area arrive at the viewport and not at the area itself, so eventFilter
    // has to be installed there.
    mdiArea->viewport()->installEventFilter(this);
    setCentralWidget(mdiArea);
    connect(mdiArea, &QMdiArea::subWindowActivated, this, &frmMain::OnSubWindowActivated);
    CreateMenus();
    CreateToolbars();
    // Registered last, so that neither the free functions nor the shell code can reach a frame
    // whose menus or tool bars are still null.
    g_mainFrame = this;
    SetMainFrameWindow(this);
}

frmMain::~frmMain() {
    // The area still reports activations while the widgets below are torn down.
    disconnect(mdiArea, nullptr, this, nullptr);
    // The child widgets are deleted by the base class after this body, when the members that the
    // filter and the slot use are already gone.
    mdiArea->viewport()->removeEventFilter(this);
    // Another frame may have registered itself since; its pointer is left alone.
    if (g_mainFrame == this) g_mainFrame = nullptr;
}

void frmMain::CreateMenus() {
    QMenuBar* bar = menuBar();
    mnuFile = TopMenu(bar, this, "mnuFile", 1000);
    mnuFileNew = MenuItem(mnuFile, "mnuFileNew", 990);
    // Hidden until MDIForm_Load has prepared the frame.
    mnuFileNew->setVisible(false);
    mnuFileTask = MenuItem(mnuFile, "mnuFileTask", 1048);
    mnuFileClose = MenuItem(mnuFile, "mnuFileClose", 1003);
    mnuPropertiesProject = MenuItem(mnuFile, "mnuPropertiesProject", 3197);
    mnuFilePropSystem = MenuItem(mnuFile, "mnuFilePropSystem", 3200);
    mnuFile->addSeparator();
    mnuFileExit = MenuItem(mnuFile, "mnuFileExit", 1012);

    mnuView = TopMenu(bar, this, "mnuView", 1019);
    mnuHelpQuikStart = MenuItem(mnuView, "mnuHelpQuikStart", 4750);
    mnuHelpQuikStart->setCheckable(true);
    mnuHelpQuikStart->setVisible(false);
    mnuViewToolbar = MenuItem(mnuView, "mnuViewToolbar", 1021);
    mnuViewToolbar->setCheckable(true);
    mnuViewToolbar->setChecked(true);

    mnuTools = TopMenu(bar, this, "mnuTools", 1049);
    mnuToolsTaskManager = MenuItem(mnuTools, "mnuToolsTaskManager", 1048);
    mnuToolsLightPlot = MenuItem(mnuTools, "mnuToolsLightPlot", 1038);
    mnuToolsCueEditor = MenuItem(mnuTools, "mnuToolsCueEditor", 1047);
    mnuTools->addSeparator();
    mnuToolsCloudServices = MenuItem(mnuTools, "mnuToolsCloudServices", 4960);
    mnuToolsBar1 = mnuTools->addSeparator();
    mnuToolsBar1->setObjectName(QStringLiteral("mnuToolsBar1"));
    mnuToolsCalcPhotometrics = MenuItem(mnuTools, "mnuToolsCalcPhotometrics", 1045);
    mnuToolsCalcPhotometrics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F2));
    mnuToolsFilmCalcs = MenuItem(mnuTools, "mnuToolsFilmCalcs", 1043);
    mnuToolsFilmCalcs->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F3));
    mnuToolsCalcElectrics = MenuItem(mnuTools, "mnuToolsCalcElectrics", 1042);
    mnuToolsCalcElectrics->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_F4));
    mnuToolsNotePad = MenuItem(mnuTools, "mnuToolsNotePad", 1040);

    mnuWindow = TopMenu(bar, this, "mnuWindow", 1025);
    mnuWindowCascade = MenuItem(mnuWindow, "mnuWindowCascade", 1027);
    mnuWindowTileHorizontal = MenuItem(mnuWindow, "mnuWindowTileHorizontal", 1028);
    mnuWindowTileVertical = MenuItem(mnuWindow, "mnuWindowTileVertical", 1029);
    mnuWindowArrangeIcons = MenuItem(mnuWindow, "mnuWindowArrangeIcons", 1030);
    // The list of windows is built anew each time the menu opens, so it needs no upkeep when
    // windows open, close or change their titles.
    connect(mnuWindow, &QMenu::aboutToShow, this, &frmMain::FillWindowMenu);

    mnuHelp = TopMenu(bar, this, "mnuHelp", 1031);
    mnuHelpContents = MenuItem(mnuHelp, "mnuHelpContents", 1032);
    mnuHelp->addSeparator();
    const char* supportCaptions[] = {"Home Page", "Technical Support", "Users Forum"};
    for (int i = 0; i < 3; ++i) {
        // The three items share one object name, so the name alone does not tell them apart. The
        // "index" property and the captured i do.
        QAction* item =
            MenuItem(mnuHelp, "mnuHelpSupport", 0, QString::fromLatin1(supportCaptions[i]));
        item->setProperty("index", i);
        connect(item, &QAction::triggered, this,
                [this, i] { mnuHelpSupport_Click(static_cast<int16_t>(i)); });
        mnuHelpSupport.push_back(item);
    }
    mnuHelp->addSeparator();
    mnuHelpAbout = MenuItem(mnuHelp, "mnuHelpAbout", 1034);

    // Taken after the last top menu is added and before any child window lends its own.
    // ShowMenusOf puts this list back, so a menu added to the bar later would be lost at the first
    // change of window.
    frameMenus_ = bar->actions();

    connect(mnuFileNew, &QAction::triggered, this, &frmMain::mnuFileNew_Click);
    connect(mnuFileClose, &QAction::triggered, this, &frmMain::mnuFileClose_Click);
    connect(mnuPropertiesProject, &QAction::triggered, this, &frmMain::mnuPropertiesProject_Click);
    connect(mnuFilePropSystem, &QAction::triggered, this, &frmMain::mnuFilePropSystem_Click);
    // Exit goes through close(), so it passes the same questions in closeEvent as the title bar's
    // close button.
    connect(mnuFileExit, &QAction::triggered, this, &QWidget::close);
    connect(mnuHelpQuikStart, &QAction::triggered, this, &frmMain::mnuHelpQuikStart_Click);
    connect(mnuViewToolbar, &QAction::triggered, this, &frmMain::mnuViewToolbar_Click);
    connect(mnuToolsLightPlot, &QAction::triggered, this, &frmMain::mnuToolsLightPlot_Click);
    // The Task Manager is the new-design wizard, shown without a question.
    for (QAction* task : {mnuFileTask, mnuToolsTaskManager})
        connect(task, &QAction::triggered, this, &frmMain::ShowTaskManager);
    connect(mnuToolsCueEditor, &QAction::triggered, this,
            [this] { ShowChildWindow("frmCueEditor"); });
    connect(mnuToolsCloudServices, &QAction::triggered, this,
            [this] { ShowChildWindow("frmCloudServices"); });
    connect(mnuToolsCalcPhotometrics, &QAction::triggered, this,
            [this] { ShowChildWindow("frmCalcPhotometrics"); });
    connect(mnuToolsFilmCalcs, &QAction::triggered, this,
            [this] { ShowChildWindow("frmTVFilmCalcs"); });
    connect(mnuToolsCalcElectrics, &QAction::triggered, this,
            [this] { ShowChildWindow("frmCalcElectrics"); });
    connect(mnuToolsNotePad, &QAction::triggered, this, &frmMain::mnuToolsNotePad_Click);
    connect(mnuWindowCascade, &QAction::triggered, this, [this] {
        // Cascaded, each a title bar lower and to the right of the one before, each large enough
        // to work in: three quarters of the area, never less than half of it.
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        const QSize area = mdiArea->viewport()->size();
        int step = 0, count = 0;
        // Only windows that will be moved count. The step is the tallest title bar among them, so
        // that no title is covered by the next window.
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized() && !w->isHidden()) {
                ++count;
                step =
                    std::max(step, w->style()->pixelMetric(QStyle::PM_TitleBarHeight, nullptr, w));
            }
        if (count == 0) return;
        step = std::max(step, 20);
        const int width = std::max(area.width() * 3 / 4, area.width() / 2);
        const int height = std::max(area.height() * 3 / 4, area.height() / 2);
        int offset = 0;
        for (QMdiSubWindow* w : windows) {
            if (w->isMinimized() || w->isHidden()) continue;
            // A maximised window has to go back to normal first, or the geometry below would not
            // be the place it is shown in.
            w->showNormal();
            // The offset stops where the window would leave the area. In an area 1000 wide the
            // width is 750, so x grows by the step up to 250 and stays there for the windows that
            // follow.
            const int x = std::min(offset, std::max(0, area.width() - width));
            const int y = std::min(offset, std::max(0, area.height() - height));
            w->setGeometry(x, y, std::min(width, area.width()), std::min(height, area.height()));
            w->raise();
            offset += step;
        }
    });
    connect(mnuWindowTileHorizontal, &QAction::triggered, this, [this] {
        // Tiled one above the other, each the area's full width.
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        int visible = 0;
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized() && !w->isHidden()) ++visible;
        // Nothing to tile, and the division below needs a count above zero.
        if (visible == 0) return;
        // Whole pixels only: a height of 1000 shared by three windows gives 333 each and leaves
        // one pixel free at the bottom.
        const int height = mdiArea->viewport()->height() / visible;
        int y = 0;
        for (QMdiSubWindow* w : windows) {
            if (w->isMinimized() || w->isHidden()) continue;
            w->showNormal();
            w->setGeometry(0, y, mdiArea->viewport()->width(), height);
            y += height;
        }
    });
    connect(mnuWindowTileVertical, &QAction::triggered, this, [this] {
        // Tiled side by side, each the area's full height, with the same windows left out as
        // above. The width is divided in whole pixels too.
        const QList<QMdiSubWindow*> windows = mdiArea->subWindowList();
        int visible = 0;
        for (QMdiSubWindow* w : windows)
            if (!w->isMinimized() && !w->isHidden()) ++visible;
        if (visible == 0) return;
        const int width = mdiArea->viewport()->width() / visible;
        int x = 0;
        for (QMdiSubWindow* w : windows) {
            if (w->isMinimized() || w->isHidden()) continue;
            w->showNormal();
            w->setGeometry(x, 0, width, mdiArea->viewport()->height());
            x += width;
        }
    });
    connect(mnuWindowArrangeIcons, &QAction::triggered, this, [this] {
        // Minimised windows in a row along the bottom of the area.
        int x = 0;
        for (QMdiSubWindow* w : mdiArea->subWindowList()) {
            if (!w->isMinimized()) continue;
            const QSize size = w->size();
            // Bottom edges meet the area's: in a viewport 600 high, a minimised window 30 high is
            // moved to y = 570.
            w->move(x, mdiArea->viewport()->height() - size.height());
            x += size.width();
        }
    });
    connect(mnuHelpContents, &QAction::triggered, this, &frmMain::mnuHelpContents_Click);
    connect(mnuHelpAbout, &QAction::triggered, this, &frmMain::mnuHelpAbout_Click);
}

void frmMain::CreateToolbars() {
    tbToolBar = new SharedToolbar(this);
    tbToolBar->setMinimumHeight(660 / kTwips);
    addToolBar(Qt::TopToolBarArea, tbToolBar);
    // Added to the layout but kept hidden; SyncToolbarViewMenu decides when it shows.
    tbToolBar->hide();
    connect(tbToolBar, &SharedToolbar::ButtonClick, this, &frmMain::tbToolBar_ButtonClick);

    Toolbar2 = new QToolBar(this);
    Toolbar2->setObjectName(QStringLiteral("Toolbar2"));
    Toolbar2->setMovable(false);
    Toolbar2->setFloatable(false);
    Toolbar2->setFixedWidth(3525 / kTwips);
    QuikBrowser = new QTextBrowser(Toolbar2);
    QuikBrowser->setObjectName(QStringLiteral("QuikBrowser"));
    // The browser must not load a clicked link by itself. Start page links can be commands, so
    // each click goes to QuikBrowser_BeforeNavigate2, which decides.
    QuikBrowser->setOpenLinks(false);
    // The browser fills the side bar up to the height the resize allows it. It is no fixed
    // height: one taken from the frame's own inner height would hold the frame at least that
    // high, a pixel taller than the screen where the side bar's margin below it is wider.
    QuikBrowser->setFixedWidth(3500 / kTwips);
    QuikBrowser->setMinimumHeight(0);
    QuikBrowser->setMaximumHeight(5775 / kTwips);
    QuikBrowser->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
    Toolbar2->addWidget(QuikBrowser);
    addToolBar(Qt::RightToolBarArea, Toolbar2);
    Toolbar2->hide();
    connect(QuikBrowser, &QTextBrowser::anchorClicked, this, [this](const QUrl& url) {
        // A link of the start page without a scheme ("=PlanView", "|94", a page of the help
        // folder) as its page writes it: the link's URL keeps a "|" percent-encoded.
        QuikBrowser_BeforeNavigate2(url.isRelative() ? QUrl::fromPercentEncoding(url.toEncoded())
                                                     : url.toString());
    });
}

void frmMain::LocalizeMainFrame() {
    // Menu captions: the id each item holds, in the current language.
    for (QAction* action : findChildren<QAction*>()) {
        const QVariant tag = action->property("tag");
        // Actions without a tag, such as separators and fixed captions, have nothing to look up.
        // The tool bar's own actions are passed over because ShowToolbarCaptions decides whether
        // they have a caption at all.
        if (!tag.isValid() || action->parent() == tbToolBar) continue;
        // Each text is a step of its own: one that cannot be read leaves its item as it was, and
        // the loop goes on with the next.
        ResumeNextStep(
            [&] { action->setText(QString::fromStdString(GetResourceText(tag.toInt()))); });
    }
    // Tool bar: tool tips always, captions when the setting is on.
    for (int i = 1; i <= tbToolBar->ButtonCount(); ++i) {
        QAction* button = tbToolBar->Button(i);
        const QVariant tip = button->property("toolTipId");
        if (tip.isValid()) {
            ResumeNextStep(
                [&] { button->setToolTip(QString::fromStdString(GetResourceText(tip.toInt()))); });
        }
    }
    // This call ends by showing the tool bar, which is why the bar is hidden again right after it.
    ShowToolbarCaptions(toolBarCaptions_);
    tbToolBar->hide();  // shown by the first SyncToolbarViewMenu
}

void frmMain::MDIForm_Load() {
    // The texts go in before the frame is placed, so that no resource numbers are seen in the
    // menus.
    LocalizeMainFrame();
    InitAccessoryTable();
    std::string name, second;
    GetProductNameAndVersion(name, second);
    setWindowTitle(QString::fromStdString(ViewerMode != 0 ? name + " Viewer" : name));
    setWindowIcon(ProgramIcon());
    InitToolbarImages();
    LightScale3D = 0.0014F;
    PatchLookup().HighestDmxChannel = 512;
    // The slot keeps the frame's outer place, its title bar and borders included: the frame's
    // corner goes there, and its inside gets the rest once the window manager has put its
    // decorations around it (OnFramePlaced).
    const WindowSlot& slot = WindowSlots(kWindowSlotMain);
    const QRect outer = PlaceOnShow(this, QRect(slot.Left / kTwips, slot.Top / kTwips,
                                                slot.Width / kTwips, slot.Height / kTwips));
    // Kept until OnFramePlaced has taken the decorations off the size, which it does once and then
    // clears this place.
    outerPlace_ = outer;
    normalCorner_ = outer.topLeft();
    // The normal place is set in the normal state and the opening state only afterwards, so that a
    // frame opened maximised has this place to return to.
    setWindowState(Qt::WindowNoState);
    move(outer.topLeft());
    resize(outer.size());
    // States are coded 0 for normal, 1 for minimised and 2 for maximised, the same way
    // MDIForm_QueryUnload records them.
    const int16_t state = FrameOpeningState(slot.State);
    setWindowState(state == 2   ? Qt::WindowMaximized
                   : state == 1 ? Qt::WindowMinimized
                                : Qt::WindowNoState);
    mnuFileNew->setVisible(true);
    if (ViewerMode != 0) {
        DoEvents();
        // False when the program holds no such page. The side bar then stays hidden, and its menu
        // item is unchecked to match.
        if (ShowStartPage(QStringLiteral("StartHereViewer.htm"))) {
            Toolbar2->show();
            DoEvents();
            mnuHelpQuikStart->setChecked(true);
        } else {
            mnuHelpQuikStart->setChecked(false);
        }
        WidgetMenuItems items(this);
        SetWindowMenusVisible(items, 0, -1);
        // A viewer shows no shared tool bar and no captions under its buttons.
        if (DisplayPreferences.InRange(1)) {
            DisplayPreferences(1).ShowToolbar = 0;
            DisplayPreferences(1).ToolBarCaptions = 0;
        }
        // Unchecked as well as hidden: SyncToolbarViewMenu shows the bar by this mark and would
        // bring it back otherwise.
        mnuViewToolbar->setChecked(false);
        tbToolBar->hide();
    }
    DmxLibraryFile = (std::filesystem::path(DmxLibraryFolder) / "MeridianDMX.dll").string();
}

void frmMain::InitToolbarImages() {
    for (int i = 1; i <= tbToolBar->ButtonCount(); ++i) {
        // Buttons count from 1 and specifications from 0, so button 1 takes its image from entry
        // 0. Both lists hold the separators, which keeps them in step.
        const ToolbarButtonSpec& spec = ToolbarButtons()[static_cast<size_t>(i - 1)];
        if (spec.kind == ToolbarButtonKind::Separator) continue;
        tbToolBar->Button(i)->setIcon(ToolbarImage(QString::fromLatin1(spec.image)));
    }
}

// --- windows ------------------------------------------------------------------

void frmMain::RegisterWindow(const QString& name, WindowFactory factory, bool child) {
    // Registering a name again replaces its factory. ShowChildWindow opens only names registered
    // as child windows, while ShowOwnedWindow takes either sort.
    factories_[name] = {std::move(factory), child};
}

// A hidden window counts as absent, so ShowChildWindow builds a new one instead of bringing it
// back. The match is on the object name, which ShowChildWindow sets.
QWidget* frmMain::FindChildWindow(const QString& name) const {
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (sub->widget() && sub->widget()->objectName() == name && !sub->isHidden())
            return sub->widget();
    return nullptr;
}

QWidget* frmMain::ActiveChildWindow() const {
    // The current window, not the active one: Qt keeps it while another application has the focus,
    // so commands still find their window.
    QMdiSubWindow* sub = mdiArea->currentSubWindow();
    return sub && !sub->isHidden() ? sub->widget() : nullptr;
}

void frmMain::ReportWindowNotBuilt(const QString& name) const {
    // The command as the menu or tool bar shows it, not the window's inner name.
    const std::pair<const char*, QAction*> commands[] = {
        {"frmCueEditor", mnuToolsCueEditor},
        {"frmCloudServices", mnuToolsCloudServices},
        {"frmCalcPhotometrics", mnuToolsCalcPhotometrics},
        {"frmTVFilmCalcs", mnuToolsFilmCalcs},
        {"frmCalcElectrics", mnuToolsCalcElectrics},
        {"frmProjectProp", mnuPropertiesProject},
        {"frmSystemProp", mnuFilePropSystem},
        {"frmCAD", mnuToolsLightPlot},
        {"frmFileWizard", mnuToolsTaskManager},
        {"PrintReport", tbToolBar ? tbToolBar->Button(QStringLiteral("Reports")) : nullptr},
    };
    // A name that is not in the table is shown as it stands.
    QString caption = name;
    // A tool bar button has an empty text while captions are off, and its tool tip then names the
    // command.
    for (const auto& [window, action] : commands)
        if (name == QLatin1String(window) && action != nullptr)
            caption = action->text().isEmpty() ? action->toolTip() : action->text();
    std::string text = caption.toStdString();
    // Menu marks are no part of the message: a caption such as "Reports..." loses its dots and is
    // reported as "Reports".
    StripAmpersand(text);
    while (!text.empty() && (text.back() == '.' || text.back() == ' ')) text.pop_back();
    MsgBox(text + " is not available in this version.", vbOKOnly | vbInformation);
}

void frmMain::RefuseWindow(const QString& name, const std::string& why) {
    // Only stores the reason; the message appears when someone tries to open the window. A second
    // reason for the same name replaces the first.
    refusals_[name] = why;
}

// Not a plain query: it shows the stored reason when there is one. Callers therefore ask only when
// they are to report.
bool frmMain::WindowRefused(const QString& name) const {
    const auto it = refusals_.find(name);
    if (it == refusals_.end()) return false;
    MsgBox(it->second, vbOKOnly | vbExclamation);
    return true;
}

// Brings the shown window of that name forward, or builds one. The result is null when the name is
// refused, has no factory for a child window, or its factory returns null. With report false no
// message is shown for any of these.
QWidget* frmMain::ShowChildWindow(const QString& name, bool report) {
    QWidget* window = FindChildWindow(name);
    if (!window) {
        if (report && WindowRefused(name)) return nullptr;
        auto it = factories_.find(name);
        if (it == factories_.end() || !it->second.second) {
            if (report) ReportWindowNotBuilt(name);
            return nullptr;
        }
        window = it->second.first(*this);
        if (!window) return nullptr;
        // Set after the factory has run, so the registered name wins over one the window gave
        // itself, and the next FindChildWindow finds it.
        window->setObjectName(name);
        QMdiSubWindow* sub = mdiArea->addSubWindow(window);
        sub->setWindowIcon(window->windowIcon().isNull() ? ProgramIcon() : window->windowIcon());
    }
    // The area wraps each window in a sub-window that becomes its parent. Reading it from there
    // serves both a window just built and one found open.
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget());
    if (sub) {
        sub->show();
        window->show();
        // Activation leads to OnSubWindowActivated, which exchanges the menus and calls the
        // window's Form_Activate.
        mdiArea->setActiveSubWindow(sub);
    }
    window->setFocus();
    return window;
}

void frmMain::ShowTaskManager() {
    OpenTaskManager(true);
}

// True only when a wizard is visible at the end. With report false, a refused or missing wizard
// gives false without a message.
bool frmMain::OpenTaskManager(bool report) {
    const QString name = QStringLiteral("frmFileWizard");
    // Looks only at the frame's direct children, where ShowOwnedWindow puts a window that has no
    // parent, and takes only a visible window of its own.
    auto shown = [this, &name]() -> QWidget* {
        for (QWidget* window : findChildren<QWidget*>(name, Qt::FindDirectChildrenOnly))
            if (window->isWindow() && window->isVisible()) return window;
        return nullptr;
    };
    // One wizard at a time: a second click brings the open one forward.
    QWidget* wizard = shown();
    if (!wizard && !ShowOwnedWindow(name, false, report)) return false;
    // ShowOwnedWindow tells only whether it opened something, so the new window has to be looked
    // up to be raised.
    if (!wizard) wizard = shown();
    if (!wizard) return false;
    wizard->raise();
    wizard->activateWindow();
    return true;
}

void frmMain::RegisterTabSelector(const QString& name, TabSelector select) {
    tabSelectors_[name] = std::move(select);
}

// Each call builds a new window; none is reused. True means that the window was shown, not that
// its question was accepted. A modal dialog is finished and deleted by the time this returns, and
// other windows delete themselves on closing, so no pointer is handed out.
bool frmMain::ShowOwnedWindow(const QString& name, bool modal, bool report, int tab) {
    if (report && WindowRefused(name)) return false;
    auto it = factories_.find(name);
    if (it == factories_.end()) {
        if (report) ReportWindowNotBuilt(name);
        return false;
    }
    QWidget* window = it->second.first(*this);
    if (!window) return false;
    window->setObjectName(name);
    // Chosen before the window is shown, so that it opens on the right tab. A tab of 0 or below,
    // or a window without a selector, leaves the window's own choice.
    if (auto select = tabSelectors_.find(name); tab > 0 && select != tabSelectors_.end())
        select->second(*window, tab);
    // setParent also replaces the window flags. Without Qt::Window among them, the window would be
    // drawn inside the frame as a plain child.
    if (!window->parentWidget()) window->setParent(this, window->windowFlags() | Qt::Window);
    QDialog* dialog = qobject_cast<QDialog*>(window);
    if (modal && dialog) {
        dialog->exec();
        delete dialog;
    } else {
        window->setAttribute(Qt::WA_DeleteOnClose);
        // Without an exec() this call returns at once: the window blocks the others, but the
        // caller does not wait for it.
        if (modal) window->setWindowModality(Qt::ApplicationModal);
        window->show();
    }
    return true;
}

void frmMain::OnSubWindowActivated(QMdiSubWindow* sub) {
    // No sub-window is given when none is active any more; the null then brings back the frame's
    // own menus.
    QWidget* window = sub ? sub->widget() : nullptr;
    ShowMenusOf(window);
    if (WindowCommandTarget* target = Commands(window)) {
        // An error in the window's code is reported here, because exceptions must not pass through
        // Qt's signal handling.
        try {
            target->Form_Activate();
        } catch (const std::exception& error) {
            ReportEventError(error);
        }
    }
}

void frmMain::ShowMenusOf(QWidget* window) {
    // Only a menu bar that is a direct child counts, so one buried deeper inside the window is not
    // taken for the window's own.
    QMenuBar* own =
        window ? window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly) : nullptr;
    QMenuBar* bar = menuBar();
    const QList<QAction*> wanted = own ? own->actions() : frameMenus_;
    // Moving between windows with the same menus leaves the bar untouched.
    if (bar->actions() == wanted) return;
    // Clearing takes the actions off the bar without deleting them. The menus still own them, so
    // the same list can be put back later.
    bar->clear();
    bar->addActions(wanted);
}

void frmMain::FillWindowMenu() {
    ListChildWindows(mnuWindow);
}

void frmMain::ListChildWindows(QMenu* menu) {
    // Below the menu's own items: a separator and an item for each shown child window, the active
    // one checked. The items of the last time go first.
    static const char* const kListed = "childWindowItem";
    // actions() returns a copy of the list, so items can be removed while the loop runs. The
    // property tells listed windows from the menu's own items.
    for (QAction* action : menu->actions())
        if (action->property(kListed).toBool()) {
            menu->removeAction(action);
            // Deleted later and not at once, as an item may still be handling its click. Items
            // with another parent are only taken off.
            if (action->parent() == menu) action->deleteLater();
        }
    QList<QMdiSubWindow*> shown;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (!sub->isHidden()) shown.push_back(sub);
    if (shown.isEmpty()) return;
    menu->addSeparator()->setProperty(kListed, true);
    int n = 0;
    for (QMdiSubWindow* sub : shown) {
        // The number doubles as the shortcut key: the first window reads "&1" and its title. From
        // the tenth on only the first digit is marked, as in "&10".
        QAction* item = menu->addAction(QStringLiteral("&%1 %2").arg(++n).arg(sub->windowTitle()));
        item->setProperty(kListed, true);
        item->setCheckable(true);
        item->setChecked(sub == mdiArea->activeSubWindow());
        // The window can be deleted while its item still exists. The QPointer turns null then, and
        // the click does nothing.
        connect(item, &QAction::triggered, this, [this, window = QPointer<QMdiSubWindow>(sub)] {
            if (window.isNull()) return;
            if (window->isMinimized()) window->showNormal();
            mdiArea->setActiveSubWindow(window);
            window->raise();
        });
    }
}

// --- commands -----------------------------------------------------------------

void frmMain::mnuFileNew_Click() {
    // The wizard is preferred; a program that registered none starts a design straight from the
    // template.
    if (factories_.count(QStringLiteral("frmFileWizard"))) {
        ShowOwnedWindow(QStringLiteral("frmFileWizard"), false);
        return;
    }
    NewDesignFromTemplate();
}

// True only when the new design stands in the drawing window. It is false when the old design was
// kept, when the template gave a result other than 0, when the window could not be shown, or when
// an exception was reported.
bool frmMain::NewDesignFromTemplate() {
    try {
        // The design in hand goes first: the drawing window asks to save it,
        // and a refused or failed save keeps it.
        if (QWidget* cad = FindChildWindow(QStringLiteral("frmCAD"))) {
            // Closes the sub-window around the drawing window, so that its frame in the area goes
            // as well. close() gives false when the window refuses.
            QWidget* sub = cad->parentWidget() ? cad->parentWidget() : cad;
            if (!sub->close()) return false;
        }
        if (OpenNewDesignFromTemplate() != 0) return false;
        QWidget* cad = ShowChildWindow(QStringLiteral("frmCAD"));
        if (cad == nullptr) return false;
        // The new design's plan takes the keys, so that they work without a first click.
        if (auto* plan = cad->findChild<QWidget*>(QStringLiteral("PlotPicture")))
            plan->setFocus(Qt::OtherFocusReason);
        return true;
    } catch (const std::exception& error) {
        ReportEventError(error);
        return false;
    }
}

void frmMain::mnuFileClose_Click() {
    try {
        QWidget* active = ActiveChildWindow();
        if (!active) {  // no child window to close: the program closes, as File > Exit
            close();
            return;
        }
        // This window is closed directly. Any other is sent its own close command, so that its
        // code decides what closing means.
        if (active->objectName() == QLatin1String("frmCloudServices")) {
            if (QWidget* sub = active->parentWidget()) sub->close();
            return;
        }
        if (WindowCommandTarget* target = Commands(active))
            target->RunWindowCommand("mnuFileClose_Click", {});
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void frmMain::mnuFilePropSystem_Click() {
    // Kept for comparison: the window is opened as modal, and the language is looked at again once
    // the call returns.
    const int16_t before = LanguageOffset;
    if (!ShowOwnedWindow(QStringLiteral("frmSystemProp"), true)) return;
    if (LanguageOffset != before) MsgBox(GetResourceText(1123), vbOKOnly);
}

void frmMain::mnuPropertiesProject_Click() {
    ShowOwnedWindow(QStringLiteral("frmProjectProp"), true);
}

void frmMain::mnuViewToolbar_Click() {
    // The item has already changed its mark when this runs, so isChecked() is the new state. On is
    // stored as -1, as the other flags here test for zero or not.
    ToolbarVisible = mnuViewToolbar->isChecked() ? -1 : 0;
    // Passing the frame itself leaves out the child window part, and the mark just clicked
    // decides.
    SyncToolbarViewMenu(this);
}

void frmMain::mnuToolsLightPlot_Click() {
    QWidget* cad = ShowChildWindow(QStringLiteral("frmCAD"));
    if (!cad) return;
    // The drawing window's activation sets the tool bar up for it, with the buttons that follow
    // its views (Camera works only while its 3D view is shown).
    if (WindowCommandTarget* target = Commands(cad)) {
        try {
            target->Form_Activate();
        } catch (const std::exception& error) {
            ReportEventError(error);
        }
    } else if (CurrentDrawing != 0) {
        // For a drawing window that takes no commands, the tool bar is set from here: by the
        // window's name while there is a current drawing, otherwise with the flag 0.
        ApplyToolbarForWindow(cad);
    } else {
        ShowCadToolbarButtons(0);
    }
    // Comes after the buttons are set, because it shows or hides the whole bar and matches the
    // window's own View item to it.
    SyncToolbarViewMenu(cad);
    cad->setFocus();
}

void frmMain::mnuToolsNotePad_Click() {
    frmNotePadLaunch launcher(this);
    launcher.exec();
}

void frmMain::mnuHelpQuikStart_Click() {
    OpenStartHereGuide();
}

void frmMain::mnuHelpContents_Click() {
    OpenLocalHelp(0, {});
}

void frmMain::mnuHelpSupport_Click(int16_t index) {
    OpenWebPage(index);
}

void frmMain::mnuHelpAbout_Click() {
    frmAbout about(this);
    about.exec();
}

void frmMain::tbToolBar_ButtonClick(const QString& key) {
    try {
        QWidget* active = ActiveChildWindow();
        // With no active window the name is empty, and ToolbarButtonAction has to choose by the
        // key and the current drawing alone.
        const std::string activeName = active ? active->objectName().toStdString() : std::string();
        const ToolbarAction action =
            ToolbarButtonAction(key.toStdString(), activeName, CurrentDrawing);
        switch (action.kind) {
            case ToolbarActionKind::Nothing:
                break;
            case ToolbarActionKind::FrameNewDesign:
                mnuFileNew_Click();
                break;
            // Without an active window, or with one that takes no commands, the click does
            // nothing.
            case ToolbarActionKind::ActiveWindowCommand:
                if (WindowCommandTarget* target = Commands(active))
                    target->RunWindowCommand(action.command, action.argument);
                break;
            // Goes to the drawing window even while another child window is active, but does not
            // open one.
            case ToolbarActionKind::DrawingWindowCommand:
                if (WindowCommandTarget* target =
                        Commands(FindChildWindow(QStringLiteral("frmCAD"))))
                    target->RunWindowCommand(action.command, action.argument);
                break;
            case ToolbarActionKind::ShowCueEditor:
                ShowChildWindow(QStringLiteral("frmCueEditor"));
                break;
            case ToolbarActionKind::ShowReports:
                ShowOwnedWindow(QStringLiteral("PrintReport"), true);
                break;
            case ToolbarActionKind::ShowCloud:
                ShowChildWindow(QStringLiteral("frmCloudServices"));
                break;
            case ToolbarActionKind::ShowDrawing:
                ShowChildWindow(QStringLiteral("frmCAD"));
                break;
            case ToolbarActionKind::PopupSavedViews:
                PopupSavedViews();
                break;
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

// The menu belongs to the drawing window; without that window or that menu nothing pops up.
void frmMain::PopupSavedViews() {
    QWidget* cad = FindChildWindow(QStringLiteral("frmCAD"));
    QMenu* menu = cad ? cad->findChild<QMenu*>(QStringLiteral("mnuViewSavedViews")) : nullptr;
    if (!menu) return;
    // The menu lines up with the button's left edge and opens at the pointer's height. With no
    // widget for the button it opens at the screen's left edge.
    int left = 0;
    if (QWidget* button =
            tbToolBar->widgetForAction(tbToolBar->Button(QStringLiteral("SavedViews"))))
        left = button->mapToGlobal(QPoint(0, 0)).x();
    menu->popup(QPoint(left, QCursor::pos().y()));
}

// --- the start page -------------------------------------------------------------

bool frmMain::ShowStartPage(const QString& pageName) {
    const std::string_view html = EmbeddedResource("startpage/" + pageName.toStdString());
    // An unknown page leaves the browser and the right to run commands as they were.
    if (html.empty()) return false;
    // The length is passed along because a string_view need not end in a null character.
    QuikBrowser->setHtml(QString::fromUtf8(html.data(), static_cast<qsizetype>(html.size())));
    // From here on the links are read as commands, until RunStartPageFollow loads a page from a
    // file.
    ownStartPage_ = true;
    return true;
}

void frmMain::SetQuickLinksVisible(bool visible) {
    if (visible) {
        ShowStartPage(QStringLiteral("QuickHelp.htm"));
        Toolbar2->show();
        // The browser's height limit depends on its place in the frame, so it is worked out again
        // once the side bar is shown.
        MDIForm_Resize();
    } else {
        Toolbar2->hide();
    }
    mnuHelpQuikStart->setChecked(visible);
}

// False says that the link was followed as a page or file, true that nothing more is to be done
// with it. An exception is reported and also ends in true.
bool frmMain::QuikBrowser_BeforeNavigate2(const QString& url) {
    // Only the links of the program's own start pages run commands; a page
    // reached from them just follows its links.
    const StartPageAction action =
        ownStartPage_ ? StartPageNavigation(url.toStdString(), !Toolbar2->isHidden())
                      : StartPageAction{};
    try {
        switch (action.kind) {
            case StartPageActionKind::Follow:
                RunStartPageFollow(url);
                return false;
            case StartPageActionKind::NoTopic:
                return true;
            case StartPageActionKind::OpenLocalHelp:
                OpenLocalHelp(0, {});
                return true;
            case StartPageActionKind::OpenWebPage:
                // A link without a number counts as 0.
                OpenWebPage(action.argument.value_or(0));
                return true;
            case StartPageActionKind::ShowHelpTopic:
                ShowHelpTopic(action.argument.value_or(0));
                return true;
            case StartPageActionKind::DrawingCommand:
                // The drawing window's commands open it first; New is the frame's own.
                if (action.command == "mnuFileNew_Click") {
                    mnuFileNew_Click();
                } else if (WindowCommandTarget* target =
                               Commands(ShowChildWindow(QStringLiteral("frmCAD")))) {
                    // A link that only switches something on must not switch it off: when the
                    // window reports the command as checked already, running it again is left out.
                    // Other links run their command each time.
                    if (!action.switchOn ||
                        !target->CommandChecked(action.command, action.argument))
                        target->RunWindowCommand(action.command, action.argument);
                }
                return true;
            // Just these two commands belong to the frame; another name is passed over.
            case StartPageActionKind::FrameCommand:
                if (action.command == "mnuHelpQuikStart_Click") mnuHelpQuikStart_Click();
                if (action.command == "mnuHelpSupport_Click")
                    mnuHelpSupport_Click(action.argument.value_or(0));
                return true;
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    return true;
}

void frmMain::RunStartPageFollow(const QString& url) {
    // Comes before the other tests, so that a link back to this page shows the built-in copy and
    // its links run commands again.
    if (url.contains(QLatin1String("QuickHelp.htm"))) {
        ShowStartPage(QStringLiteral("QuickHelp.htm"));
        return;
    }
    const QUrl target(url);
    // Web and mail addresses leave the program; the side bar keeps the page it shows.
    if (target.scheme() == QLatin1String("http") || target.scheme() == QLatin1String("https") ||
        target.scheme() == QLatin1String("mailto")) {
        ShellOpenUrl(url.toStdString());
        return;
    }
    // A page of the help folder: shown in the side bar; its links never run commands.
    QString path = target.isLocalFile() ? target.toLocalFile() : target.path();
    // A relative link such as "tips.htm" is looked for in BrowserDirectory.
    if (QFileInfo(path).isRelative())
        path = QString::fromStdString(BrowserDirectory) + QLatin1Char('/') + path;
    // A link to a file that is not there does nothing.
    if (!QFileInfo::exists(path)) return;
    if (path.endsWith(QLatin1String(".htm"), Qt::CaseInsensitive) ||
        path.endsWith(QLatin1String(".html"), Qt::CaseInsensitive)) {
        // Has to be false while this page is shown, because QuikBrowser_BeforeNavigate2 reads it
        // to decide whether a link may run a command.
        ownStartPage_ = false;
        QuikBrowser->setSource(QUrl::fromLocalFile(path));
    } else {
        // Files other than HTML pages are handed to the system instead of the side bar.
        ShellOpenFile(path.toStdString());
    }
}

// --- the shared tool bar for child windows ---------------------------------------

void frmMain::ApplyToolbarForWindow(QWidget* window) {
    ::ApplyToolbarForWindow(*tbToolBar,
                            window ? window->objectName().toStdString() : std::string());
}

void frmMain::SyncToolbarViewMenu(QWidget* window) {
    try {
        // For a child window, ToolbarVisible sets both its own menu item and the frame's. For null
        // or the frame itself, the frame's mark stays as it is and counts.
        if (window && window != this) {
            if (QAction* own = window->findChild<QAction*>(QStringLiteral("mnuViewToolbar"))) {
                own->setCheckable(true);
                own->setChecked(ToolbarVisible != 0);
            }
            mnuViewToolbar->setChecked(ToolbarVisible != 0);
        }
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
    // Outside the try block, so the bar follows the mark even after an error was reported.
    tbToolBar->setVisible(mnuViewToolbar->isChecked());
}

// The leading "::" picks the free function that takes a tool bar; the plain name would find this
// member again.
void frmMain::ShowCadToolbarButtons(int16_t flag) {
    ::ShowCadToolbarButtons(*tbToolBar, flag);
}

void frmMain::ShowToolbarCaptions(int16_t flag) {
    // Hidden while the captions change and shown at the end in every case, so a caller that wants
    // it hidden has to hide it afterwards.
    tbToolBar->hide();
    for (int i = 1; i <= tbToolBar->ButtonCount(); ++i) {
        QAction* button = tbToolBar->Button(i);
        if (button->isSeparator()) continue;
        // A caption that cannot be read leaves that button's old one, and the others are still
        // set.
        ResumeNextStep([&] {
            const QString caption =
                flag != 0 ? QString::fromStdString(GetResourceText(button->property("tag").toInt()))
                          : QString();
            button->setIconText(caption);
            button->setText(caption);
        });
    }
    tbToolBar->setToolButtonStyle(flag != 0 ? Qt::ToolButtonTextUnderIcon : Qt::ToolButtonIconOnly);
    tbToolBar->show();
}

// --- shut-down ------------------------------------------------------------------

void frmMain::MDIForm_QueryUnload() {
    // Minimised is tested first because a frame can be both at once: one minimised from maximised
    // is recorded as 1.
    const int16_t state = isMinimized() ? 1 : isMaximized() ? 2 : 0;
    // The outer place, the window manager's title bar and borders included, as the next start
    // gives it back.
    const QRect place = frameGeometry();
    std::vector<LoadedWindowState> loaded;
    for (QMdiSubWindow* sub : mdiArea->subWindowList()) {
        // Hidden sub-windows are not part of what the user has open.
        if (!sub->widget() || sub->isHidden()) continue;
        const int16_t subState = sub->isMinimized() ? 1 : sub->isMaximized() ? 2 : 0;
        loaded.push_back({sub->widget()->objectName().toStdString(), subState});
    }
    for (QWidget* top : QApplication::topLevelWidgets()) {
        // States are recorded by name, so a window without one could not be told apart.
        if (top == this || top->objectName().isEmpty()) continue;
        const int16_t topState = top->isMinimized() ? 1 : top->isMaximized() ? 2 : 0;
        loaded.push_back({top->objectName().toStdString(), topState});
    }
    // The order is top, left, height, width. Pixels are turned back into twips, the reverse of the
    // division in MDIForm_Load.
    RecordWindowStatesAtExit(state, place.top() * kTwips, place.left() * kTwips,
                             place.height() * kTwips, place.width() * kTwips, loaded);
}

bool frmMain::MDIForm_Unload() {
    return MainFrameUnload();
}

void frmMain::closeEvent(QCloseEvent* event) {
    // A question asked during closing lets events through, so a second close can arrive before the
    // first is done. It is ignored, and the first one decides.
    if (closing_) {
        event->ignore();
        return;
    }
    closing_ = true;
    // Has to run before the child windows close, or there would be none left to record.
    MDIForm_QueryUnload();
    // The child windows close first; each may refuse.
    mdiArea->closeAllSubWindows();
    // A window still shown after the call has refused to close, and the frame then stays open too.
    bool childLeft = false;
    for (QMdiSubWindow* sub : mdiArea->subWindowList())
        if (!sub->isHidden()) childLeft = true;
    // MDIForm_Unload is called only when no child window is left, and it can still refuse. The
    // flag is cleared so that a later close is tried afresh.
    if (childLeft || !MDIForm_Unload()) {
        closing_ = false;
        event->ignore();
        return;
    }
    // Other visible windows would keep the program running after the frame is gone.
    for (QWidget* top : QApplication::topLevelWidgets())
        if (top != this && top->isVisible()) top->close();
    closing_ = false;
    event->accept();
}

void frmMain::resizeEvent(QResizeEvent* event) {
    // Declared first, so that it lasts through both the base class's layout and MDIForm_Resize.
    const HoldEventPasses inResize;
    QMainWindow::resizeEvent(event);
    MDIForm_Resize();
}

bool frmMain::event(QEvent* event) {
    // The base class goes first, so that size, place and state are up to date when the functions
    // below read them.
    const bool handled = QMainWindow::event(event);
    switch (event->type()) {
        case QEvent::WinIdChange:
            KeepStateOnNewNativeWindow();
            break;
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::WindowStateChange:
            OnFramePlaced();
            break;
        default:
            break;
    }
    return handled;
}

// A child window that draws with OpenGL (the cloud window's web pages) makes the toolkit build
// the frame's native window anew while it is shown, and the new one starts in no window state:
// the window manager would show the frame normal, at the size it had maximised, larger than the
// work area. The new window gets the frame's state again, with its normal place behind it.
void frmMain::KeepStateOnNewNativeWindow() {
    QWindow* native = windowHandle();
    if (!native || !isVisible()) return;
    // The widget still knows its state although its new native window starts without one, so the
    // widget's is the one to copy.
    const Qt::WindowStates kept = windowState();
    if (!(kept & (Qt::WindowMaximized | Qt::WindowMinimized | Qt::WindowFullScreen)) ||
        native->windowStates() == kept)
        return;
    // The normal place's corner is the corner of its frame, the decorations included.
    if (const QRect normal = normalGeometry(); normal.isValid()) {
        // The normal size and corner go in before the state, so that restoring the frame later
        // leads back to them.
        native->resize(normal.size());
        native->setFramePosition(normalCorner_);
    }
    native->setWindowStates(kept);
}

// The outer place the frame was given at its load: once a window manager has put its title bar
// and borders around the frame shown normal, standing where and as large as it was put (at the
// start, or restored from maximised), its inside becomes the place less them. A frame restored
// from maximised keeps its maximised size for a step or two before the window manager gives it
// its normal place: those steps are passed over.
void frmMain::OnFramePlaced() {
    if (!isVisible() || (windowState() & (Qt::WindowMinimized | Qt::WindowFullScreen))) return;
    if (isMaximized()) {
        // Remembered to recognise the steps after a restore, in which the frame is no longer
        // maximised but still has this size.
        maximisedSize_ = size();
        return;
    }
    const QRect frame = frameGeometry(), inside = geometry();
    // Equal rectangles mean that no decorations are around the frame yet, so there is nothing to
    // take off.
    if (frame == inside || inside.size() == maximisedSize_) return;
    normalCorner_ = frame.topLeft();
    // Trims only a frame that stands at the loaded corner with its inside as large as the whole
    // place. A frame moved or resized meanwhile keeps its size.
    if (!outerPlace_.isValid() || frame.topLeft() != outerPlace_.topLeft() ||
        inside.size() != outerPlace_.size())
        return;
    const QSize outer = outerPlace_.size();
    // Cleared before the resize below, which sends another Resize event and so leads back into
    // this function.
    outerPlace_ = QRect();
    // For a place of 1000 by 700 and decorations of 10 by 35, the frame stands at 1010 by 735. The
    // inside becomes 990 by 665, and the frame fills 1000 by 700 exactly.
    resize(outer - (frame.size() - inside.size()));
}

void frmMain::MDIForm_Resize() {
    try {
        // A minimised frame has no useful height to measure, and the old limit stays for when it
        // comes back.
        if (isMinimized()) return;
        const int32_t inner = mdiArea->height() * kTwips;
        const int32_t top = QuikBrowser->y() * kTwips;
        // Works in twips on both sides. Without a result the limit stays as it was.
        if (auto height = QuickLinksBrowserHeight(inner, top))
            QuikBrowser->setMaximumHeight(*height / kTwips);
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

bool frmMain::eventFilter(QObject* watched, QEvent* event) {
    // Presses inside a child window go to that window and do not come through here. Returning true
    // keeps the press from the area itself.
    if (watched == mdiArea->viewport() && event->type() == QEvent::MouseButtonPress) {
        // A click on the empty frame background opens the new-design wizard.
        mnuFileNew_Click();
        return true;
    }
    return QMainWindow::eventFilter(watched, event);
}

// --- free functions ------------------------------------------------------------

frmMain* MainFrame() {
    // Null until a frame has been built and again after it is destroyed.
    return g_mainFrame;
}

// This function and the three after it let other windows reach the frame's members without holding
// a pointer to it.
void ApplyToolbarForWindow(QWidget* window) {
    if (g_mainFrame) g_mainFrame->ApplyToolbarForWindow(window);
}

void SyncToolbarViewMenu(QWidget* window) {
    if (g_mainFrame) g_mainFrame->SyncToolbarViewMenu(window);
}

void ShowCadToolbarButtons(int16_t flag) {
    if (g_mainFrame) g_mainFrame->ShowCadToolbarButtons(flag);
}

void ShowToolbarCaptions(int16_t flag) {
    if (g_mainFrame) g_mainFrame->ShowToolbarCaptions(flag);
}
