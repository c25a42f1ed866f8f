#pragma once
// The help browser: a window titled "Darvello Help" with a tool bar (Back, Forward, Stop,
// Refresh, Home, Search), an address box and an embedded browser. It shows the program's local
// help pages and the configured service's pages only, through an off-the-record profile; every
// other address a page or the address box asks for goes to the desktop's browser (a web address)
// or nowhere. The frame makes it on demand by its name "frmBrowser"; a command shows a page in it
// with LoadPage. When the frame closes, the window's state goes into its window slot.
#include <QComboBox>
#include <QLabel>
#include <QMenuBar>
#include <QPointer>
#include <QTimer>
#include <QToolBar>
#include <QWidget>
#include <cstdint>
#include <string>

#include "shell/windowslots.h"

class QAction;
class QWebEngineProfile;
class QWebEngineView;
class frmMain;

class frmBrowser : public QWidget {
    Q_OBJECT
  public:
    explicit frmBrowser(QWidget* parent = nullptr);
    ~frmBrowser() override;

    // Puts the address into the address box, adds it to the box's list (again, when it is there
    // already) and goes to it. An empty address does nothing.
    void LoadPage(const std::string& address);
    // Places the window as the settings file "orbvan.ini" says (ReadBrowserWindowSlot).
    void LoadWindowSettings();
    // Moves the address shown now to the top of the address box's list, without navigating.
    void RememberCurrentAddress();

    // The address box's selection or Enter: goes to the box's text unless SuppressNavigate is
    // set.
    void cboAddress_Click();
    // A tool bar button, by its key ("Back", "Forward", "Stop", "Refresh", "Home", "Search").
    void tbBrowserToolBar_ButtonClick(const QString& key);
    void mnuFileNew_Click() {}
    void mnuFileClose_Click();

    // The address shown when the window loads; empty: an empty browser.
    std::string StartingAddress;
    // While set, a selection in the address box does not navigate.
    bool SuppressNavigate = false;
    // The address the browser shows now.
    std::string LocationURL() const;

    // --- controls ---
    QMenuBar* menuBar = nullptr;
    QAction* mnuFileNew = nullptr;
    QAction* mnuFileClose = nullptr;
    QToolBar* tbBrowserToolBar = nullptr;
    QWidget* picAddress = nullptr;
    QLabel* lblAddress = nullptr;
    QComboBox* cboAddress = nullptr;
    QWebEngineView* brwWebBrowser = nullptr;
    QTimer* timTimer = nullptr;

  protected:
    void showEvent(QShowEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    void Navigate(const std::string& address);
    void timTimer_Timer();

    QWebEngineProfile* profile_ = nullptr;
    bool loaded_ = false;
};

// The browser window's place from the settings file: section "Darvello8", keys "BROWSE0" (the
// state: 0 normal, 1 minimised, 2 maximised) and, only for state 0, "BROWSE1" to "BROWSE4" (top,
// left, height, width in twips; by default 0, half the frame's inner width, half its inner
// height, half its inner width). Each value is read by its leading number, rounded halves to
// even; a value that does not fit keeps the slot's field as it was.
WindowSlot ReadBrowserWindowSlot(int32_t frameInnerWidthTwips, int32_t frameInnerHeightTwips);

// Registers the help browser with the frame by its name "frmBrowser", as a child window.
void RegisterBrowserWindows(frmMain& frame);
