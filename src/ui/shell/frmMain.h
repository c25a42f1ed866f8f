#pragma once
// The main frame window: the one top-level window, holding the drawing window
// and the tool windows as sub-windows of its multiple-document area, with the
// shared tool bar, the Quick Links side bar with the start page, and its own
// menus while no child window with menus of its own is active.
#include <QMainWindow>
#include <QToolBar>
#include <functional>
#include <map>
#include <vector>

#include "shell/toolbar.h"

class QMdiArea;
class QMdiSubWindow;
class QMenu;
class QTextBrowser;
class QUrl;

// The shared tool bar: one QAction per button, named by the button's key,
// with the resource ids of its caption and tool tip in the properties "tag"
// and "toolTipId".
class SharedToolbar : public QToolBar, public ToolbarView {
    Q_OBJECT
  public:
    explicit SharedToolbar(QWidget* parent = nullptr);

    QAction* Button(int index) const;  // 1-based; nullptr outside 1..71
    QAction* Button(const QString& key) const;

    int ButtonCount() const override { return static_cast<int>(buttons_.size()); }
    std::string ButtonKey(int index) const override;
    void SetButtonVisible(int index, bool visible) override;
    void SetButtonEnabled(int index, bool enabled) override;
    void SetButtonPressed(int index, bool pressed) override;
    void SetButtonSize(int32_t heightTwips, int32_t widthTwips) override;

  Q_SIGNALS:
    void ButtonClick(const QString& key);

  private:
    std::vector<QAction*> buttons_;
};

class frmMain : public QMainWindow {
    Q_OBJECT
  public:
    explicit frmMain(QWidget* parent = nullptr);
    ~frmMain() override;

    // The load handler: localises the frame, sets its caption, images, start
    // values and place, and in viewer mode shows the viewer start page.
    void MDIForm_Load();

    // --- controls ---
    QMdiArea* mdiArea = nullptr;
    SharedToolbar* tbToolBar = nullptr;
    QToolBar* Toolbar2 = nullptr;  // the Quick Links side bar
    QTextBrowser* QuikBrowser = nullptr;
    QMenu* mnuFile = nullptr;
    QMenu* mnuView = nullptr;
    QMenu* mnuTools = nullptr;
    QMenu* mnuWindow = nullptr;
    QMenu* mnuHelp = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileTask = nullptr;
    QAction* mnuFileClose = nullptr;
    QAction* mnuPropertiesProject = nullptr;
    QAction* mnuFilePropSystem = nullptr;
    QAction* mnuFileExit = nullptr;
    QAction* mnuHelpQuikStart = nullptr;
    QAction* mnuViewToolbar = nullptr;
    QAction* mnuToolsTaskManager = nullptr;
    QAction* mnuToolsLightPlot = nullptr;
    QAction* mnuToolsCueEditor = nullptr;
    QAction* mnuToolsBar1 = nullptr;
    QAction* mnuToolsCloudServices = nullptr;
    QAction* mnuToolsCalcPhotometrics = nullptr;
    QAction* mnuToolsFilmCalcs = nullptr;
    QAction* mnuToolsCalcElectrics = nullptr;
    QAction* mnuToolsNotePad = nullptr;
    QAction* mnuWindowCascade = nullptr;
    QAction* mnuWindowTileHorizontal = nullptr;
    QAction* mnuWindowTileVertical = nullptr;
    QAction* mnuWindowArrangeIcons = nullptr;
    QAction* mnuHelpContents = nullptr;
    std::vector<QAction*> mnuHelpSupport;  // 0 Home Page, 1 Technical Support, 2 Users Forum
    QAction* mnuHelpAbout = nullptr;

    // --- the windows the frame opens ---
    // Makes a window of the program (a child window, a dialog or the
    // new-design wizard) on demand; the widget's object name is its name.
    using WindowFactory = std::function<QWidget*(frmMain& frame)>;
    // child: the window becomes a sub-window of the frame; otherwise it is a
    // window of its own (shown modally when the frame asks so).
    void RegisterWindow(const QString& name, WindowFactory factory, bool child);
    // The loaded child window of that name, or nullptr.
    QWidget* FindChildWindow(const QString& name) const;
    // Whether a window of that name is registered.
    bool HasWindow(const QString& name) const { return factories_.count(name) > 0; }
    // A window that cannot open on this computer: the commands that would open it show `why`
    // (what is wrong and what to do) instead. WindowRefused shows that text and returns true
    // for such a window.
    void RefuseWindow(const QString& name, const std::string& why);
    bool WindowRefused(const QString& name) const;
    // The active child window, or nullptr when none is active.
    QWidget* ActiveChildWindow() const;
    // Shows the child window (loading it first), modeless, and gives it the
    // focus. A window not available in this build is reported when report is set.
    QWidget* ShowChildWindow(const QString& name, bool report = true);
    // Tasks > Task Manager and File > Task Manager: the new-design wizard, shown modeless.
    void ShowTaskManager();
    // The same, for the menus of another window: false when the wizard is not there (reported
    // only when report is set).
    bool OpenTaskManager(bool report);
    // "<command> is not available in this version.", the command named as its menu shows it.
    void ReportWindowNotBuilt(const QString& name) const;
    // Shows a window of its own modally (or modeless when modal is false),
    // owned by the frame. Returns false when the window is not available.
    // A tab above 0 is selected first, for a window whose tab selector is
    // registered (other windows open as they are made).
    bool ShowOwnedWindow(const QString& name, bool modal, bool report = true, int tab = 0);
    // How a window of tabs shows tab n, for the commands that open it on one.
    using TabSelector = std::function<void(QWidget& window, int tab)>;
    void RegisterTabSelector(const QString& name, TabSelector select);

    // --- public commands ---
    // The new-design wizard when the program has one ("frmFileWizard"
    // registered), else a new unnamed design from the default template in
    // the drawing window.
    void mnuFileNew_Click();
    // Closes the drawing window (it asks to save the design in hand), reads
    // the default template as a new design and shows it. False when the
    // user kept the design in hand or the template could not be read.
    bool NewDesignFromTemplate();
    void mnuFileClose_Click();
    void mnuFilePropSystem_Click();
    void mnuPropertiesProject_Click();
    void mnuViewToolbar_Click();
    void mnuToolsLightPlot_Click();
    void mnuToolsNotePad_Click();
    void mnuHelpQuikStart_Click();
    void mnuHelpContents_Click();
    void mnuHelpSupport_Click(int16_t index);
    void mnuHelpAbout_Click();
    void tbToolBar_ButtonClick(const QString& key);
    // Decides a navigation of the Quick Links browser; returns true when it
    // is cancelled (a command ran instead, or nothing is to be shown).
    bool QuikBrowser_BeforeNavigate2(const QString& url);

    // --- the Quick Links side bar ---
    // Shows one of the program's own start pages ("QuickHelp.htm",
    // "StartHereViewer.htm"); false when there is no such page.
    bool ShowStartPage(const QString& pageName);
    // Shows or hides the side bar (with the start page "QuickHelp.htm" when
    // shown) and sets the View > Quick Links check mark to match.
    void SetQuickLinksVisible(bool visible);
    // Whether the browser shows one of the program's own start pages; only
    // their links run commands.
    bool ShowingOwnStartPage() const { return ownStartPage_; }

    // --- the shared tool bar, for the child windows ---
    void InitToolbarImages();
    void ApplyToolbarForWindow(QWidget* window);
    void SyncToolbarViewMenu(QWidget* window);
    void ShowCadToolbarButtons(int16_t flag);
    void ShowToolbarCaptions(int16_t flag);
    // The tool-bar-captions setting the frame localises its tool bar with.
    void SetToolBarCaptions(int16_t on) { toolBarCaptions_ = on; }

    // Lists the shown child windows at the end of a Window menu (the frame's or a child
    // window's own), the active one checked; choosing one brings it forward.
    void ListChildWindows(QMenu* menu);

    // The steps of closing the frame (closeEvent runs them in order).
    void MDIForm_QueryUnload();
    bool MDIForm_Unload();  // false: the program keeps running

  protected:
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void CreateMenus();
    void CreateToolbars();
    void LocalizeMainFrame();
    void ShowMenusOf(QWidget* window);
    void OnSubWindowActivated(QMdiSubWindow* sub);
    void FillWindowMenu();
    void MDIForm_Resize();
    void KeepStateOnNewNativeWindow();
    void OnFramePlaced();
    void PopupSavedViews();
    void RunStartPageFollow(const QString& url);

    std::map<QString, std::pair<WindowFactory, bool>> factories_;
    std::map<QString, std::string> refusals_;
    std::map<QString, TabSelector> tabSelectors_;
    QList<QAction*> frameMenus_;
    int16_t toolBarCaptions_ = -1;
    bool ownStartPage_ = false;
    bool closing_ = false;
    // The outer place the load gave, until the frame is seen shown normal there with its window
    // manager's decorations.
    QRect outerPlace_;
    // The corner of the frame, decorations included, where it was last seen shown normal.
    QPoint normalCorner_;
    QSize maximisedSize_;  // the inside the frame last had maximised
};

// The shared tool bar's operations as the child windows call them: they act
// on the main frame window when there is one, and do nothing otherwise.
void ApplyToolbarForWindow(QWidget* window);
void SyncToolbarViewMenu(QWidget* window);
void ShowCadToolbarButtons(int16_t flag);
void ShowToolbarCaptions(int16_t flag);
// The main frame window, or nullptr.
frmMain* MainFrame();
