#pragma once
// The cloud window: the online shop's pages in six tabs (Home, Account, Current Project, Online
// Projects, Find Gear, Tutorials), each in a browser of its own. The pages come through an
// off-the-record profile: no cookie, cache entry or history of an address (which carries the
// account) is ever written to disk. Every navigation first passes the window's rules
// (DecideCloudNavigation): command links of the service's and the program's own pages run their
// command; other sites' links open in the desktop's browser. While a command waits, the loader
// shows, the tab strip is disabled and no other command starts. The Current Project tab, shown
// while another design comes in hand, shows that design's page.
#include <QFrame>
#include <QLabel>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabBar>
#include <QTimer>
#include <QWidget>
#include <array>
#include <string>
#include <vector>

#include "online/cloudcommands.h"
#include "ui/common/designinhand.h"
#include "ui/qt/keypresses.h"

class QWebEngineProfile;
class QWebEngineView;
class frmMain;

class frmCloudServices : public QWidget, public DesignInHandFollower {
    Q_OBJECT
  public:
    explicit frmCloudServices(QWidget* parent = nullptr);
    ~frmCloudServices() override;

    // The load steps: flags cleared, the connection tested, the Home page requested.
    void Form_Load();
    // The tab handler: shows the selected tab's browser and loads its page when needed.
    void maintabstrip_Click();
    // The page of the design in hand, when the Current Project tab is shown.
    void ShowDesignInHand() override;
    // Selects tab n (1 to 6) and runs the tab handler.
    void SelectTab(int tab);
    // The rules for a navigation of browser index: true when it goes on. Runs the command a link
    // asks for (after cancelling the navigation).
    bool BeforeNavigate(int index, const std::string& url, const std::string& pageUrl);

    // --- window state ---
    std::array<bool, kCloudTabCount + 1> TabLoaded{};  // 1 to 6
    bool IsOnline = true;
    bool IsLoading = false;
    std::string HomeURL;
    int LoaderFrameIndex = 0;

    // --- controls ---
    QTabBar* maintabstrip = nullptr;
    QStackedWidget* frames = nullptr;
    std::vector<QWidget*> frametab;            // 0 to 5
    std::vector<QWebEngineView*> WebBrowser1;  // 0 to 5
    QFrame* loaderframe = nullptr;
    QLabel* loaderImage = nullptr;
    QLabel* lblLoading = nullptr;
    QPushButton* cmdCancel = nullptr;  // gives up the pages still on their way
    // On the Find Gear tab: the program's own equipment search window.
    QPushButton* cmdGearSearch = nullptr;
    void cmdGearSearch_Click();
    QTimer* Timer1 = nullptr;

    // Whether a command is running (the busy display shows).
    bool Busy() const { return busy_; }
    // How long a page may take before it counts as unreachable.
    int PageTimeLimitMs = 20000;
    // The loader's Cancel: the pages on their way are given up (their tabs load again when chosen),
    // or the request a command waits for, which then ends without a message.
    void cmdCancel_Click();
    // The tab strip's keys: Alt+X on Find Gear asks for an address and shows it there.
    void maintabstrip_KeyUp(int keyCode, Qt::KeyboardModifiers modifiers);
    // The number of animation frames of the loader.
    static constexpr int kLoaderFrames = 13;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void showEvent(QShowEvent* event) override;

  private:
    void Navigate(int index, const std::string& url);
    void NavigateLocal(int index, const std::string& path);
    void ShowProjectPage();
    void NavigateComplete(int index, bool ok);
    void Timer1_Timer();
    void ShowLoader(bool show);
    void PlaceLoader();
    void StartBusy(const std::string& first, const std::string& second);
    void EndBusy();
    void RunCommand(CloudAction action, int index, const std::string& url);
    void LoginCommand(bool fullReset);
    void RetryCommand();
    void AccountReset();
    void NewDesignCommand();
    void ProjectSettingsCommand(bool image);
    void DocumentDownloadCommand(const std::string& url);
    void ProjectUploadCommand();
    void AddItemsCommand(const std::string& url);
    frmMain* Frame() const;

    QWebEngineProfile* profile_ = nullptr;
    QTimer* loadLimit_ = nullptr;
    bool busy_ = false;
    bool cancelled_ = false;                          // the user gave up the command's wait
    std::array<bool, kCloudTabCount> stoppedLate_{};  // stopped at the time limit
    bool unloaded_ = false;
    bool placed_ = false;
    KeyPressesTaken tabKeys_;  // the tab strip acts on the release of a key it took
};

// Whether the web pages can be shown: not for the system administrator (root), for whom the web
// engine will not start with its sandbox on, unless that was switched off on purpose.
bool CloudPagesCanBeShown();
// Registers the cloud window with the frame: its menus and tool bar button open it, and the
// library editors' download buttons open it on the Find Gear tab. When its pages cannot be shown
// (`pagesCanBeShown` false), every one of those commands says why and how to put it right.
void RegisterCloudWindow(frmMain& frame, bool pagesCanBeShown = CloudPagesCanBeShown());
