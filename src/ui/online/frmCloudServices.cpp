/*
 * Shows the online service's pages in a tabbed window, one embedded browser to a tab, and turns
 * certain links in those pages into program commands. A navigation goes from the page to
 * BeforeNavigate, which lets it go on, drops it, or drops it and queues a command for RunCommand;
 * the end of a load comes back through NavigateComplete. Tabs count from 1 and browsers from 0, so
 * browser i belongs to tab i + 1. TabLoaded says which tabs need no new load, IsOnline chooses
 * between web and local pages, and busy_ keeps commands from overlapping. Form_Load must follow
 * the constructor, which loads no page.
 */
#include "ui/online/frmCloudServices.h"

#include <unistd.h>

#include <QCloseEvent>
#include <QFile>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QMdiSubWindow>
#include <QPainter>
#include <QPixmap>
#include <QPushButton>
#include <QResizeEvent>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEngineLoadingInfo>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtMath>
#include <exception>
#include <utility>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "interchange/onlineitemimport.h"
#include "model/programvalues.h"
#include "online/projectpage.h"
#include "online/weblistings.h"
#include "online/webrequests.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"
#include "shell/internetavailable.h"
#include "shell/versioncode.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/online/frmBrowser.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/shell/frmMain.h"

namespace {

// Twips in a pixel at 96 dots per inch: 1440 / 96 = 15. The window's 16950 by 9945 twips thus
// become 1130 by 663 pixels.
constexpr int kTwips = 15;
const char* const kFetching = "Fetching Content...  Please Wait";

// A browser page whose every navigation passes the window's rules first.
class CloudPage : public QWebEnginePage {
  public:
    // The index is the browser's place in WebBrowser1, counted from 0. The window owns the page,
    // yet the page holds it through a guarded pointer, which turns null when the window is
    // destroyed.
    CloudPage(QWebEngineProfile* profile, int index, frmCloudServices* window)
        : QWebEnginePage(profile, window), index_(index), window_(window) {}

  protected:
    // Returning false cancels the navigation. The navigation type and the main-frame flag are
    // ignored, so a frame inside a page is held to the same rules as the page. Both addresses are
    // passed fully encoded, so the rules see one spelling of them.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (!window_) return false;
        return window_->BeforeNavigate(index_, url.toString(QUrl::FullyEncoded).toStdString(),
                                       this->url().toString(QUrl::FullyEncoded).toStdString());
    }
    // A link that asks for a new window (target="_blank") takes the same rules as one in this
    // browser: a page that only hears of the address, shows nothing and goes away.
    QWebEnginePage* createWindow(WebWindowType) override;
    // The pages' script messages stay inside: they may quote addresses that carry the account.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}

  private:
    int index_;
    QPointer<frmCloudServices> window_;
};

// The page of a new window a link asked for: its first navigation is passed to the rules of the
// browser that opened it, and what goes on is shown in that browser.
class NewWindowPage : public QWebEnginePage {
  public:
    // The opener is also the parent, so a page whose navigation never comes is deleted with the
    // browser page that asked for it.
    NewWindowPage(QWebEngineProfile* profile, QWebEnginePage* opener, int index,
                  frmCloudServices* window)
        : QWebEnginePage(profile, opener), opener_(opener), index_(index), window_(window) {}

  protected:
    // The answer is false in every case, as this page must not show anything itself. An empty
    // address or about:blank is a new window's blank start and is not put to the rules. A link
    // that stands for a command makes BeforeNavigate return false, so the command is queued and
    // the opener loads nothing.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        if (window_ && opener_ && !url.isEmpty() &&
            url.toString() != QLatin1String("about:blank")) {
            const std::string address = url.toString(QUrl::FullyEncoded).toStdString();
            const std::string page = opener_->url().toString(QUrl::FullyEncoded).toStdString();
            if (window_->BeforeNavigate(index_, address, page)) opener_->load(url);
        }
        // The engine is still inside a call on this page, so the deletion has to wait for the
        // event loop.
        deleteLater();
        return false;
    }

  private:
    QPointer<QWebEnginePage> opener_;
    int index_;
    QPointer<frmCloudServices> window_;
};

// The new page takes the opener's profile, so it shares the cookies of the tab the link was in and
// likewise keeps nothing on disk. Returning null refuses the new window.
QWebEnginePage* CloudPage::createWindow(WebWindowType) {
    if (!window_) return nullptr;
    return new NewWindowPage(profile(), this, index_, window_);
}

// Frame n of the loader's animation: thirteen dots in a ring, the dot of the frame dark.
QPixmap LoaderFrame(int frame) {
    // The frame number counts from 1. The picture is 33 pixels square, and the outermost edge of a
    // dot lies at 16.5 + 12 + 2.6 = 31.1, so no dot is cut off.
    QPixmap picture(33, 33);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setRenderHint(QPainter::Antialiasing);
    for (int i = 0; i < frmCloudServices::kLoaderFrames; ++i) {
        // The quarter turn taken off puts dot 0 at the top; as y grows downwards, the following
        // dots run clockwise.
        const double angle = 2 * M_PI * i / frmCloudServices::kLoaderFrames - M_PI / 2;
        // Age is how many frames ago the dot was the dark one. Adding two full rounds keeps the
        // left side of % positive: frame 1 and dot 12 give 1 - 1 - 12 + 26 = 14, so age 1.
        const int age =
            (frame - 1 - i + 2 * frmCloudServices::kLoaderFrames) % frmCloudServices::kLoaderFrames;
        // The dark spot trails a fading tail: age 0 gives grey 40, age 1 gives 70, and from age 6
        // on (40 + 180) the shade stays at 220, still visible on the white ground.
        const int shade = std::min(220, 40 + age * 30);
        painter.setPen(Qt::NoPen);
        painter.setBrush(QColor(shade, shade, shade));
        painter.drawEllipse(QPointF(16.5 + 12 * std::cos(angle), 16.5 + 12 * std::sin(angle)), 2.6,
                            2.6);
    }
    return picture;
}

// A search for the last match that may start no later than position 0 can only match at the very
// beginning, so this is a prefix test. It is case-sensitive.
bool IsFileAddress(const std::string& url) {
    return url.rfind("file:", 0) == 0;
}

}  // namespace

// Builds the controls and connects them; the first page is loaded by Form_Load. The profile has to
// exist before the pages made with it.
frmCloudServices::frmCloudServices(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Cloud Service"));
    resize(16950 / kTwips, 9945 / kTwips);
    // An off-the-record profile (it has no storage name): nothing of the pages, their cookies or
    // the addresses they were reached by is kept on disk.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    maintabstrip = new QTabBar(this);
    maintabstrip->setObjectName(QStringLiteral("maintabstrip"));
    maintabstrip->setExpanding(false);
    // CloudTabCaption takes tab numbers from 1, while the tab bar places them from 0: tab 1 stands
    // at index 0.
    for (int tab = 1; tab <= kCloudTabCount; ++tab)
        maintabstrip->addTab(QString::fromStdString(CloudTabCaption(tab)));
    frames = new QStackedWidget(this);
    for (int i = 0; i < kCloudTabCount; ++i) {
        auto* frame = new QWidget(frames);
        frame->setObjectName(QStringLiteral("frametab%1").arg(i));
        auto* layout = new QVBoxLayout(frame);
        layout->setContentsMargins(0, 0, 0, 0);
        auto* view = new QWebEngineView(frame);
        view->setObjectName(QStringLiteral("WebBrowser1_%1").arg(i));
        // One profile serves all the browsers, so a cookie set on one tab is also sent from the
        // others. The index handed over here must equal the view's position in WebBrowser1,
        // because BeforeNavigate and NavigateComplete work with it.
        auto* page = new CloudPage(profile_, i, this);
        // Local pages, such as the offline pages, may not fetch content from the web.
        page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
        view->setPage(page);
        connect(page, &QWebEnginePage::loadingChanged, this,
                [this, i](const QWebEngineLoadingInfo& info) {
                    using Info = QWebEngineLoadingInfo;
                    // Only the end of a load matters here; a started one must not use up the flag
                    // read below.
                    if (info.status() == Info::LoadStartedStatus) return;
                    // A navigation the rules cancelled ends as an internal abort, which is no
                    // failure of the page; one stopped for taking too long is.
                    const bool late = std::exchange(stoppedLate_[i], false);
                    // Success wins even when the time limit struck at the same moment, since the
                    // late flag has already been taken and cleared above.
                    if (info.status() == Info::LoadSucceededStatus) {
                        NavigateComplete(i, true);
                        return;
                    }
                    // A load the user stopped with Cancel is neither failed nor late, so it ends
                    // here without the offline page and without switching the window to offline.
                    const bool failed = info.status() == Info::LoadFailedStatus &&
                                        info.errorDomain() != Info::InternalErrorDomain &&
                                        info.errorDomain() != Info::NoErrorDomain;
                    if (failed || late) NavigateComplete(i, false);
                });
        layout->addWidget(view);
        frames->addWidget(frame);
        frametab.push_back(frame);
        WebBrowser1.push_back(view);
    }
    cmdGearSearch = new QPushButton(QStringLiteral("Equipment Search..."), this);
    cmdGearSearch->setObjectName(QStringLiteral("cmdGearSearch"));
    cmdGearSearch->setToolTip(QStringLiteral("Search the shop's equipment by maker and category"));
    cmdGearSearch->hide();
    connect(cmdGearSearch, &QPushButton::clicked, this, &frmCloudServices::cmdGearSearch_Click);
    auto* strip = new QHBoxLayout();
    strip->setContentsMargins(0, 0, 0, 0);
    strip->addWidget(maintabstrip);
    strip->addStretch(1);
    strip->addWidget(cmdGearSearch);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(16, 15, 16, 15);
    layout->setSpacing(4);
    layout->addLayout(strip);
    layout->addWidget(frames, 1);

    loaderframe = new QFrame(this);
    loaderframe->setObjectName(QStringLiteral("loaderframe"));
    loaderframe->setStyleSheet(
        QStringLiteral("QFrame#loaderframe { background: white; border: 1px solid #b0b0b0; }"));
    // 4215 by 2160 twips come to 281 by 144 pixels. The picture then starts at (281 - 33) / 2 =
    // 124 and the Cancel button at (281 - 90) / 2 = 95, ending at 108 + 26 = 134, inside the
    // frame.
    loaderframe->resize(4215 / kTwips, 2160 / kTwips);
    loaderImage = new QLabel(loaderframe);
    loaderImage->setObjectName(QStringLiteral("loaderImage"));
    loaderImage->setGeometry((loaderframe->width() - 33) / 2, 24, 33, 33);
    lblLoading = new QLabel(QString::fromLatin1(kFetching), loaderframe);
    lblLoading->setObjectName(QStringLiteral("lblLoading"));
    lblLoading->setAlignment(Qt::AlignCenter);
    lblLoading->setWordWrap(true);
    lblLoading->setStyleSheet(QStringLiteral("color: black; background: transparent;"));
    lblLoading->setToolTip(QStringLiteral("Loading... Please Wait"));
    lblLoading->setGeometry(8, 62, loaderframe->width() - 16, 40);
    cmdCancel = new QPushButton(QStringLiteral("Cancel"), loaderframe);
    cmdCancel->setObjectName(QStringLiteral("cmdCancel"));
    cmdCancel->setGeometry((loaderframe->width() - 90) / 2, 108, 90, 26);
    connect(cmdCancel, &QPushButton::clicked, this, &frmCloudServices::cmdCancel_Click);
    // The loader lies in no layout but floats over the browsers, so it has to be raised above them
    // and placed by PlaceLoader.
    loaderframe->raise();

    Timer1 = new QTimer(this);
    // Thirteen frames of 200 ms make one turn of the ring in 2.6 seconds.
    Timer1->setInterval(200);
    connect(Timer1, &QTimer::timeout, this, &frmCloudServices::Timer1_Timer);
    // One timer serves all the browsers. Each start by Navigate begins the limit again, so it
    // counts from the latest web navigation and not separately for each tab.
    loadLimit_ = new QTimer(this);
    loadLimit_->setSingleShot(true);
    connect(loadLimit_, &QTimer::timeout, this, [this] {
        // Pages still on their way have taken too long: they fail as unreachable pages do.
        for (size_t i = 0; i < WebBrowser1.size(); ++i)
            if (WebBrowser1[i]->page()->isLoading()) {
                // Set before stop(), so that the end-of-load handler finds the flag whenever the
                // signal arrives and treats the stop as a failure, unlike a stop by the user.
                stoppedLate_[i] = true;
                WebBrowser1[i]->stop();
            }
    });
    maintabstrip->installEventFilter(this);
    tabKeys_.Follow(maintabstrip);
    // Connected after the tabs were added, because adding the first tab already makes it current
    // and would run the handler. While Form_Load runs, IsLoading holds it back as well.
    connect(maintabstrip, &QTabBar::currentChanged, this, [this](int) {
        if (!IsLoading) maintabstrip_Click();
    });
}

// Profile and pages are all children of this window. Left to Qt, children are destroyed in the
// order they were added, so the profile, made first, would go while pages still use it.
frmCloudServices::~frmCloudServices() {
    // The pages go before their profile.
    for (QWebEngineView* view : WebBrowser1) delete view->page();
}

// Null when the main window is not a frmMain, or there is none; callers check before using it.
frmMain* frmCloudServices::Frame() const {
    return qobject_cast<frmMain*>(MainFrameWindow());
}

// Only addresses beginning with "http", which covers https too, are put under the time limit. The
// index is the browser's, one less than the tab number.
void frmCloudServices::Navigate(int index, const std::string& url) {
    if (url.rfind("http", 0) == 0) loadLimit_->start(PageTimeLimitMs);
    WebBrowser1[index]->setUrl(QUrl(QString::fromStdString(url)));
}

// Shows a local page without starting the time limit. When the file does not exist, a short
// built-in text takes its place, so the tab is not left blank; its base address lies in the local
// pages' folder like that of a real file.
void frmCloudServices::NavigateLocal(int index, const std::string& path) {
    if (QFile::exists(QString::fromStdString(path)))
        WebBrowser1[index]->setUrl(QUrl::fromLocalFile(QString::fromStdString(path)));
    else
        WebBrowser1[index]->setHtml(
            QStringLiteral("<html><body style='font-family:sans-serif'><h3>The online service "
                           "cannot be reached.</h3><p>Check the connection and choose the tab "
                           "again.</p></body></html>"),
            QUrl(QString::fromStdString(CloudLocalPagesRoot() + "offline.html")));
}

// Must run once after construction and before the window is used. IsLoading is set throughout: it
// keeps the tab handler quiet and is passed on to the navigation rules.
void frmCloudServices::Form_Load() {
    IsLoading = true;
    for (bool& loaded : TabLoaded) loaded = false;
    IsOnline = true;
    frames->setCurrentIndex(0);
    // The test's answer decides where this and later pages come from; it stays in force until a
    // page fails or a command tests the connection again.
    IsOnline = IsInternetAvailable("frmCloudServices-Form-Load") != 0;
    HomeURL = CloudTabPageUrl(kCloudTabHome);
    ShowLoader(true);
    if (IsOnline) {
        Navigate(0, HomeURL);
        TabLoaded[kCloudTabHome] = true;
    } else {
        NavigateLocal(0, CloudOfflinePagePath(kCloudTabHome));
        // Left unloaded, so choosing Home again goes through the tab handler's loading branch
        // instead of returning early.
        TabLoaded[kCloudTabHome] = false;
        Timer1->stop();
        ShowLoader(false);
    }
    IsLoading = false;
}

// A number outside the tabs is ignored. Setting the index a tab bar already has sends no signal,
// so for the current tab the handler is called directly. Tab 3 is index 2: from another tab the
// index change runs the handler, on tab 3 itself the direct call does.
void frmCloudServices::SelectTab(int tab) {
    if (tab < 1 || tab > kCloudTabCount) return;
    if (maintabstrip->currentIndex() == tab - 1)
        maintabstrip_Click();
    else
        maintabstrip->setCurrentIndex(tab - 1);  // runs the tab handler
}

// Brings the current tab's browser to the front and loads its page if its flag is clear. Commands
// also call it to refresh the current tab after they have cleared flags, so clearing the flag must
// come first.
void frmCloudServices::maintabstrip_Click() {
    const int tab = maintabstrip->currentIndex() + 1;
    try {
        frames->setCurrentIndex(tab - 1);
        cmdGearSearch->setVisible(tab == kCloudTabFindGear);
        // This tab is written anew at each visit, since the open design may have changed
        // meanwhile. Its flag stays clear, and no loader is shown because nothing is fetched.
        if (tab == kCloudTabCurrentProject) {
            ShowProjectPage();
            TabLoaded[tab] = false;
            return;
        }
        // A loaded tab keeps the page the user left it on, including any links followed there.
        if (TabLoaded[tab]) return;
        // The flag is set before the navigation starts: the Account page's own rule reads it.
        TabLoaded[tab] = true;
        if (IsOnline)
            Navigate(tab - 1, CloudTabPageUrl(tab));
        else
            NavigateLocal(tab - 1, CloudOfflinePagePath(tab));
        if (IsOnline) {
            // A command may have left its own text in the label, so the usual one is put back
            // before the loader shows.
            lblLoading->setText(QString::fromLatin1(kFetching));
            ShowLoader(true);
            Timer1->start();
        }
    } catch (const std::exception& error) {
        // Cleared again, so that the next choice of the tab makes a new attempt. A VbError gets
        // the web failure wording, any other exception its own text.
        TabLoaded[tab] = false;
        const auto* failure = dynamic_cast<const VbError*>(&error);
        MsgBox("The page of the tab " + CloudTabCaption(tab) + " could not be shown: " +
                   (failure ? WebFailureText(*failure) : std::string(error.what())),
               vbOKOnly | vbExclamation);
    }
}

// Needs to act only while the project tab is in front; otherwise the next visit to the tab writes
// the page anyway.
void frmCloudServices::ShowDesignInHand() {
    if (maintabstrip->currentIndex() + 1 == kCloudTabCurrentProject) ShowProjectPage();
}

// Asks the registered hook for the page of the open design, or shows a short notice when no hook
// is set. Browser 2 is the one of tab 3. The text reaches the browser as a data address, which
// BeforeNavigate has to recognise.
void frmCloudServices::ShowProjectPage() {
    const CloudServiceHooks& hooks = RegisteredCloudServiceHooks();
    const std::string html =
        hooks.CurrentProjectPage
            ? hooks.CurrentProjectPage()
            : "<html><body style='font-family:sans-serif'><h3>Current Project</h3><p>The page "
              "of the open design is not available in this version.</p></body></html>";
    // The page is the program's own: its links resolve into the docs folder, where the
    // project page's style sheet and pictures are.
    WebBrowser1[2]->setHtml(QString::fromStdString(html),
                            QUrl(QString::fromStdString(CloudLocalPagesRoot() + "project.html")));
}

// Answers whether the browser may go on. A command link is always refused as a navigation, and its
// command is put off until the event loop runs again. The decision itself is made by
// DecideCloudNavigation from the values gathered here.
bool frmCloudServices::BeforeNavigate(int index, const std::string& url,
                                      const std::string& pageUrl) {
    // The project page the program writes itself (a data address, which no page can open at the
    // top level) shows even while a command waits.
    if (index == 2 && url.rfind("data:text/html", 0) == 0) return true;
    CloudNavigation navigation;
    navigation.browser = index;
    navigation.url = url;
    // The project page is written by the program (its address is a data address).
    navigation.pageUrl = pageUrl.rfind("data:", 0) == 0 && index == 2
                             ? CloudLocalPagesRoot() + "project.html"
                             : pageUrl;
    navigation.loading = IsLoading;
    // A visible loader counts as busy too, so the rules also know of a page still being fetched
    // and not only of a running command.
    navigation.busy = busy_ || loaderframe->isVisible();
    navigation.accountLoaded = TabLoaded[kCloudTabAccount];
    const CloudAction action = DecideCloudNavigation(navigation);
    if (action == CloudAction::GoOn) return true;
    if (action == CloudAction::Cancel) return false;
    // The command runs once the browser has dropped the navigation; one command at a time.
    if (busy_) return false;
    // The address is copied into the call, because the reference is gone by the time it runs. With
    // the window as context, the call is dropped if the window is destroyed first.
    QTimer::singleShot(0, this, [this, action, index, url] {
        // Asked again because two links can be queued before either runs. If the first command is
        // then waiting in a dialog or in DoEvents, the second finds busy_ set and is dropped.
        if (busy_) return;
        try {
            RunCommand(action, index, url);
        } catch (const std::exception& error) {
            // A command that throws may have left the loader up and the tabs disabled; without
            // this the window would refuse every further command and would not close.
            EndBusy();
            ReportEventError(error);
        }
    });
    return false;
}

// The switch has no default. GoOn and Cancel do nothing here, since BeforeNavigate has already
// answered both before queueing a command.
void frmCloudServices::RunCommand(CloudAction action, int index, const std::string& url) {
    switch (action) {
        case CloudAction::LoginFullReset:
            LoginCommand(true);
            break;
        case CloudAction::LoginPartialReset:
            LoginCommand(false);
            break;
        case CloudAction::Retry:
            RetryCommand();
            break;
        case CloudAction::OutsideLink:
            ShellOpenUrl(url);
            break;
        case CloudAction::AccountReset:
            AccountReset();
            break;
        case CloudAction::NewDesign:
            NewDesignCommand();
            break;
        case CloudAction::ProjectUpload:
            ProjectUploadCommand();
            break;
        case CloudAction::ProjectImage:
            ProjectSettingsCommand(true);
            break;
        case CloudAction::ProjectProperties:
            ProjectSettingsCommand(false);
            break;
        case CloudAction::DocumentDownload:
            DocumentDownloadCommand(url);
            break;
        case CloudAction::AddItems:
            AddItemsCommand(url);
            break;
        case CloudAction::GoOn:
        case CloudAction::Cancel:
            break;
    }
    (void)index;
}

void frmCloudServices::LoginCommand(bool fullReset) {
    const CloudServiceHooks& hooks = RegisteredCloudServiceHooks();
    if (!hooks.ShowLogin) {
        MsgBox("The login window is not available in this version.", vbOKOnly | vbInformation);
        return;
    }
    // Set directly instead of through StartBusy: the login window needs no loader over the pages,
    // but further commands and closing this window must still be held off while it is open.
    busy_ = true;
    const bool loggedIn = hooks.ShowLogin();
    busy_ = false;
    if (!loggedIn) return;
    // The partial reset leaves out tabs 3 and 5. Tab 3 is rewritten at each visit anyway, and tab
    // 5, the equipment search, keeps its page.
    const std::vector<int> reset =
        fullReset ? std::vector<int>{1, 2, 3, 4, 5} : std::vector<int>{1, 2, 4};
    for (int tab : reset) TabLoaded[tab] = false;
    HomeURL = CloudTabPageUrl(kCloudTabHome);
    maintabstrip_Click();
}

// Tests the connection again and, when it is back, makes each tab load from the web once more. A
// failed test changes no flag and leaves the pages as they are.
void frmCloudServices::RetryCommand() {
    StartBusy("Testing the connection", "Please wait...");
    IsOnline = IsInternetAvailable("frmCloudServices-WebBrowser1-BeforeNavigate2") != 0;
    EndBusy();
    if (!IsOnline) {
        MsgBox("No internet connection available, try again later", vbOKOnly);
        return;
    }
    HomeURL = CloudTabPageUrl(kCloudTabHome);
    for (bool& loaded : TabLoaded) loaded = false;
    // Home is navigated right below, so it counts as loaded; otherwise the next choice of the tab
    // would fetch it a second time.
    TabLoaded[kCloudTabHome] = true;
    Navigate(0, HomeURL);
    ShowLoader(true);
    Timer1->start();
}

void frmCloudServices::AccountReset() {
    IsOnline = IsInternetAvailable("frmCloudServices-WebBrowser-BeforeNavigate2") != 0;
    if (!IsOnline) {
        MsgBox("No internet connection available, try again later", vbOKOnly);
        return;
    }
    // The assignment compares: only the Account tab becomes true, the others false. It is set
    // before the navigation because the rules read the Account flag, while the other tabs reload
    // when they are next chosen.
    for (int tab = 1; tab <= kCloudTabCount; ++tab) TabLoaded[tab] = tab == kCloudTabAccount;
    Navigate(1, CloudTabPageUrl(kCloudTabAccount));
}

void frmCloudServices::NewDesignCommand() {
    frmMain* frame = Frame();
    // Noted before the wizard opens, because the wizard may bring up the drawing window. Only a
    // drawing window that was not there before gets the focus at the end.
    const bool drawingOpen = IsFormLoaded("frmCAD") != 0;
    busy_ = true;
    if (frame) frame->ShowOwnedWindow(QStringLiteral("frmFileWizard"), true);
    busy_ = false;
    TabLoaded[kCloudTabCurrentProject] = false;
    maintabstrip_Click();
    if (!drawingOpen && frame)
        if (QWidget* cad = frame->FindChildWindow(QStringLiteral("frmCAD"))) cad->setFocus();
}

// Opens the project settings on the image tab or the texts tab. Only the texts ask for an open
// drawing first. The project tab is refreshed afterwards, as the settings may have changed what it
// shows.
void frmCloudServices::ProjectSettingsCommand(bool image) {
    if (!image && IsFormLoaded("frmCAD") == 0) {
        MsgBox(
            "A project file is not currently open in Darvello. You must have an opened "
            "drawing to upload.",
            vbOKOnly);
        return;
    }
    // The production texts are tab 7 of the project settings, the production image tab 8.
    busy_ = true;
    if (frmMain* frame = Frame())
        frame->ShowOwnedWindow(QStringLiteral("frmProjectProp"), true, true, image ? 8 : 7);
    busy_ = false;
    setFocus();
    maintabstrip_Click();
}

// Works in two requests: the design file is sent first, and then the service is asked to make a
// project of the file under the name it gave it. Each step ends the busy state before its message
// box. An exception from the sending is caught where the command was started.
void frmCloudServices::ProjectUploadCommand() {
    const char* const noDesign =
        "A project file is not currently open in Darvello. You must have an opened drawing to "
        "upload.";
    // Both are needed: a design that is open but has no file name yet has nothing on disk to send.
    if (IsFormLoaded("frmCAD") == 0 || CurrentFileName.empty()) {
        MsgBox(noDesign, vbOKOnly);
        return;
    }
    if (MsgBox("Are you sure you want to upload the currently opened Darvello Design '" +
                   CurrentFileName + "' to an online Project?",
               vbYesNo, "Darvello Project Upload") != vbYes)
        return;
    StartBusy("Uploading Darvello Design File", "Please wait...");
    const std::string reply = UploadDesignFile(CurrentFileName);
    lblLoading->setText(
        QStringLiteral("File upload completed!\nProceeding to import to a Project"));
    // The first name in the reply is the status and the second the file's name on the server. A
    // shorter reply leaves the lacking ones empty, so entries are not read beyond the end.
    const PairList sent = ParsePairList(reply);
    const std::string status = sent.UBound() >= 1 ? sent(1).name : "";
    const std::string serverFile = sent.UBound() >= 2 ? sent(2).name : "";
    // Only "1" is success. An empty status means that no usable answer came, so the message names
    // the server; any other status is an answer that refuses the file.
    if (status != "1") {
        EndBusy();
        if (!status.empty())
            MsgBox("Project import failed to complete!", vbOKOnly);
        else
            MsgBox("Cannot contact the server " + WebService().GVWSserver + NewLineText +
                       "Project import failed to complete.",
                   vbOKOnly);
        return;
    }
    lblLoading->setText(QStringLiteral("Creating Project\nPlease wait..."));
    std::string imported;
    try {
        imported =
            RequestProjectImport(WebService().WebUserName, WebService().WebPassword, serverFile);
    } catch (const VbError&) {
        // A failed request is treated like an empty answer, so both end in the same message below.
        imported.clear();
    }
    EndBusy();
    const PairList done = ParsePairList(imported);
    if (done.UBound() < 1 || done(1).name != "1") {
        MsgBox("Project import failed to complete!", vbOKOnly);
        return;
    }
    MsgBox("Your Project has been successfully imported to your account at " +
               WebService().ProductURL + "!",
           vbOKOnly);
    // The list of online projects has just grown, so its tab has to be fetched again at the next
    // visit.
    TabLoaded[kCloudTabOnlineProjects] = false;
}

// Fetches the document a link names and offers to open it. A link that CloudItemLinkOf cannot read
// does nothing. The busy state ends before any message or question, so the loader does not stand
// behind a dialog.
void frmCloudServices::DocumentDownloadCommand(const std::string& url) {
    const auto link = CloudItemLinkOf(url, "cloud_getdocumentitem");
    if (!link) return;
    StartBusy("Downloading selected document(s)", "Please wait...");
    std::string path;
    try {
        path = DownloadDocumentItem(WebService().WebUserName, WebService().WebPassword, link->kind,
                                    link->id);
    } catch (const VbError& error) {
        EndBusy();
        MsgBox("The selected document was not downloaded: " + WebFailureText(error),
               vbOKOnly | vbExclamation);
        return;
    }
    EndBusy();
    // No exception but no path either: the service answered without a document, which gets its own
    // message.
    if (path.empty()) {
        MsgBox("The selected document was not downloaded: the service sent no document.",
               vbOKOnly | vbExclamation);
        return;
    }
    const std::string folder = DownloadsFolder();
    if (!IsOpenableDocument(path)) {
        MsgBox(
            "The selected document format cannot be viewed in Darvello, use another "
            "application to view the downloaded file which was saved in the '" +
                folder + "' folder",
            vbOKOnly);
        return;
    }
    if (MsgBox("Do you want to try to open the selected document?", vbYesNo) == vbYes) {
        // A design goes to the program's own hook; other documents go to the desktop's program for
        // them. Answering No skips both, and the closing message still tells where the file lies.
        if (IsDesignDocument(path)) {
            const CloudServiceHooks& hooks = RegisteredCloudServiceHooks();
            if (hooks.OpenDownloadedDesign)
                hooks.OpenDownloadedDesign(path);
            else
                MsgBox(
                    "Designs cannot be opened from here in this version: open it with File > "
                    "Open.",
                    vbOKOnly | vbInformation);
        } else if (!ShellOpenFile(path)) {
            MsgBox("No program on this computer could open " + path + ".",
                   vbOKOnly | vbExclamation);
        }
    }
    MsgBox("The selected document(s) have been downloaded to the '" + folder + "' folder",
           vbOKOnly);
}

// Tries the item's XML description first and the exchange file only when the description is empty.
// In the end a result above 0 means added, 0 an import error, and below 0 an account that was not
// accepted.
void frmCloudServices::AddItemsCommand(const std::string& url) {
    const auto link = CloudItemLinkOf(url, "cloud_additem2project");
    if (!link) return;
    StartBusy("Downloading selected inventory item(s)", "Please wait...");
    int16_t result = 0;
    try {
        bool reported = false;
        const std::string xml =
            getGVItemDetail_XML(WebService().WebUserName, WebService().WebPassword, link->kind,
                                link->id, GetVersionCode(), &reported);
        // A failure already said once is not said again, nor the item asked for another way.
        if (cancelled_ || reported) {
            EndBusy();
            return;
        }
        if (!xml.empty()) {
            EndBusy();
            result = AddXmlToInventory(xml, link->kind);
        } else {
            // No description of the item: the shop's exchange file of it serves as well.
            const std::string downloaded =
                DownloadImportItem(WebService().WebUserName, WebService().WebPassword, link->kind,
                                   link->id, RunningProgramVersionText());
            EndBusy();
            result = AddExchangeFileToInventory(downloaded, link->kind);
        }
    } catch (const VbError& error) {
        EndBusy();
        MsgBox("The selected items were not added: " + WebFailureText(error),
               vbOKOnly | vbExclamation);
        return;
    }
    if (result > 0) {
        // The drawing window's Instruments menu and inventory tree show the items now.
        frmMain* frame = Frame();
        // Without a drawing window there is nothing to refresh; the items are in the inventory all
        // the same.
        if (QWidget* cad = frame ? AsDrawingWindow(frame->FindChildWindow("frmCAD")) : nullptr)
            DrawingWindowRefreshInventory(*cad);
        MsgBox("Selected item(s) have been added to the current design inventory", vbOKOnly);
    } else if (result == 0)
        MsgBox("An error has occured while trying to import the selected inventory items." +
                   NewLineText +
                   "Selected item(s) have not been added to the current design "
                   "inventory",
               vbOKOnly);
    else
        MsgBox(
            "The web service did not accept your account: log in on the Home tab and try "
            "again.",
            vbOKOnly | vbExclamation);
}

// Runs at the end of a load, with ok false for an unreachable or overlong page. A failure turns
// the whole window offline: tabs chosen later show their local pages until a command finds the
// connection working again.
void frmCloudServices::NavigateComplete(int index, bool ok) {
    const std::string url =
        WebBrowser1[index]->page()->url().toString(QUrl::FullyEncoded).toStdString();
    if (!ok) {
        // An unreachable page: the Home offline page in its place, and later tabs go straight
        // to theirs. A local page that fails does not fall back again.
        if (url == "https://" || url == "https:///") return;
        IsOnline = false;
        // The file test is what stops a loop: a missing or broken local page would otherwise be
        // replaced by a local page that may fail in turn.
        if (!IsFileAddress(url)) NavigateLocal(index, CloudOfflinePagePath(kCloudTabHome));
        Timer1->stop();
        ShowLoader(false);
        return;
    }
    const std::string root = WebServiceRoot();
    // The slash belongs to the test: without it, a longer host name that begins with the service's
    // address would match too. Other pages leave the loader as it is.
    if (url.rfind(root + "/", 0) == 0) {
        ShowLoader(false);
        Timer1->stop();
    }
    // The limit is shared, so it may stop only when no browser is loading; one finished page must
    // not free a slower one in another tab from it.
    bool stillLoading = false;
    for (QWebEngineView* view : WebBrowser1)
        if (view->page()->isLoading()) stillLoading = true;
    if (!stillLoading) loadLimit_->stop();
}

bool frmCloudServices::eventFilter(QObject* watched, QEvent* event) {
    // StrayRelease is asked about each event of the tab bar, not only key releases, so the event
    // type has to be tested after it. The event is not used up here: the tab bar still gets it.
    if (watched == maintabstrip && !tabKeys_.StrayRelease(*event) &&
        event->type() == QEvent::KeyRelease) {
        const auto* key = static_cast<QKeyEvent*>(event);
        maintabstrip_KeyUp(key->key(), key->modifiers());
    }
    return QWidget::eventFilter(watched, event);
}

// Acts only on the equipment tab and only on X with Alt and no other modifier. It asks for an
// address and shows it in that tab's browser.
void frmCloudServices::maintabstrip_KeyUp(int keyCode, Qt::KeyboardModifiers modifiers) {
    if (maintabstrip->currentIndex() != kCloudTabFindGear - 1 || keyCode != Qt::Key_X ||
        modifiers != Qt::AltModifier)
        return;
    bool cancelled = false;
    const std::string address = InputBox("Enter URL", {}, {}, &cancelled);
    if (cancelled) return;
    // Only a web address: a typed text never reaches the browser as a file or script address.
    const QUrl url(QString::fromStdString(address));
    if (!url.isValid() ||
        (url.scheme() != QLatin1String("https") && url.scheme() != QLatin1String("http"))) {
        MsgBox("\"" + address + "\" is no web address.", vbOKOnly | vbExclamation);
        return;
    }
    MsgBox(address, vbOKOnly);
    Navigate(4, url.toString(QUrl::FullyEncoded).toStdString());
    // The tab now shows a page that is not its own, so its flag is cleared and the next visit
    // loads the usual page again.
    TabLoaded[kCloudTabFindGear] = false;
}

// A registered hook comes first, then a window the frame knows by this name, and only without
// either the message.
void frmCloudServices::cmdGearSearch_Click() {
    const CloudServiceHooks& hooks = RegisteredCloudServiceHooks();
    if (hooks.OpenGearSearch) {
        hooks.OpenGearSearch();
        return;
    }
    const QString search = QStringLiteral("frmVivirozavARiduSearch");
    frmMain* frame = Frame();
    if (frame && frame->HasWindow(search)) {
        frame->ShowChildWindow(search);
        return;
    }
    MsgBox("The equipment search window is not available in this version.",
           vbOKOnly | vbInformation);
}

// Has two meanings. During a command it only marks the cancel and breaks off the wait; the command
// then returns and ends the busy state itself. Otherwise it stops the pages being fetched.
void frmCloudServices::cmdCancel_Click() {
    if (busy_) {
        cancelled_ = true;
        CancelWebWait();
        return;
    }
    loadLimit_->stop();
    for (size_t i = 0; i < WebBrowser1.size(); ++i)
        if (WebBrowser1[i]->page()->isLoading()) {
            WebBrowser1[i]->stop();
            // Browser i belongs to tab i + 1. With the flag cleared, the next choice of the tab
            // fetches the stopped page again.
            TabLoaded[i + 1] = false;
        }
    Timer1->stop();
    ShowLoader(false);
}

// The index runs from 1 to 13 and then back to 1. 0 occurs only before the first tick, which
// ShowLoader uses to know that no picture has been set by the timer yet.
void frmCloudServices::Timer1_Timer() {
    ++LoaderFrameIndex;
    if (LoaderFrameIndex > kLoaderFrames) LoaderFrameIndex = 1;
    loaderImage->setPixmap(LoaderFrame(LoaderFrameIndex));
}

// Shows or hides the loader but does not run its animation; callers start and stop Timer1
// themselves. The place is worked out at each showing, for the window's size at that time.
void frmCloudServices::ShowLoader(bool show) {
    if (show) {
        if (LoaderFrameIndex == 0) loaderImage->setPixmap(LoaderFrame(1));
        PlaceLoader();
        loaderframe->raise();
    }
    loaderframe->setVisible(show);
}

void frmCloudServices::PlaceLoader() {
    // Centres the loader: in a window of 1130 by 663 pixels, a loader of 281 by 144 goes to (424,
    // 259).
    loaderframe->move((width() - loaderframe->width()) / 2, (height() - loaderframe->height()) / 2);
}

// Begins a command's wait and has to be matched by EndBusy on each way out. The tab bar is
// disabled so that no tab change starts a load meanwhile.
void frmCloudServices::StartBusy(const std::string& first, const std::string& second) {
    busy_ = true;
    cancelled_ = false;
    lblLoading->setText(QString::fromStdString(first + "\n" + second));
    ShowLoader(true);
    maintabstrip->setEnabled(false);
    Timer1->start();
    // Lets the loader be painted before the caller's request. It comes last because it also runs
    // queued events: a second command among them must already find busy_ set.
    DoEvents();
}

// May be called when nothing is busy, as the exception handler in BeforeNavigate does. cancelled_
// keeps its value until the next StartBusy.
void frmCloudServices::EndBusy() {
    busy_ = false;
    Timer1->stop();
    ShowLoader(false);
    maintabstrip->setEnabled(true);
}

void frmCloudServices::resizeEvent(QResizeEvent* event) {
    QWidget::resizeEvent(event);
    PlaceLoader();
}

void frmCloudServices::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    // Only the first showing places the window; later ones must not undo a place or size the user
    // has chosen since.
    if (placed_) return;
    placed_ = true;
    // The window fills the frame every time it opens. Restored, it stands at the place it was
    // made with, where its pages show: the sub-window's own first place is the size of the tab
    // bar alone. The place is fitted to the screen, as the frame may not have its full size yet.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget())) {
        SetNormalPlace(sub, PlaceOnShow(sub->window(), Twips(120, 450, 16950, 9945)));
        sub->showMaximized();
    }
}

void frmCloudServices::closeEvent(QCloseEvent* event) {
    if (busy_) {
        // A command is waiting for the service: the window stays until it has its answer.
        event->ignore();
        return;
    }
    Timer1->stop();
    loaderframe->hide();
    // The place is stored once, even if a further close event arrives.
    if (!unloaded_) {
        unloaded_ = true;
        // Only a window shown normal keeps its place: maximised or minimised, the place it has is
        // the frame's or an icon's, and the place kept before stays.
        const auto* sub = qobject_cast<const QMdiSubWindow*>(parentWidget());
        // Inside the frame the state is that of the sub-window around this widget; standing alone,
        // the window's own state is asked.
        const bool normal = !(sub ? sub : static_cast<const QWidget*>(this))
                                 ->windowState()
                                 .testAnyFlags(Qt::WindowMaximized | Qt::WindowMinimized);
        if (normal) ResumeNextStep([this] { StoreWindowPlace(kWindowSlotCloud, this); });
    }
    event->accept();
}

// The effective user decides, not the one who logged in. For user 0 either sign is enough: a
// non-empty QTWEBENGINE_DISABLE_SANDBOX, whatever its value, or --no-sandbox among the Chromium
// flags.
bool CloudPagesCanBeShown() {
    // The web engine refuses to start for the system administrator unless its sandbox has been
    // switched off on purpose, and then it ends the whole program: the window is not offered.
    if (geteuid() != 0) return true;
    return !qEnvironmentVariableIsEmpty("QTWEBENGINE_DISABLE_SANDBOX") ||
           qEnvironmentVariable("QTWEBENGINE_CHROMIUM_FLAGS")
               .contains(QLatin1String("--no-sandbox"));
}

// Makes the window known to the frame and sets the opener other parts use. When pages cannot be
// shown, the name is refused with a reason, the opener is emptied, and neither the hooks nor the
// help browser are registered.
void RegisterCloudWindow(frmMain& frame, bool pagesCanBeShown) {
    if (!pagesCanBeShown) {
        frame.RefuseWindow(QStringLiteral("frmCloudServices"), kCloudRefusedAsRoot);
        SetCloudWindowOpener({});
        SetCloudWindowRefusal(kCloudRefusedAsRoot);
        return;
    }
    SetCloudWindowRefusal({});
    // The login window and the project page of the online services, unless others were set.
    CloudServiceHooks hooks = RegisteredCloudServiceHooks();
    // Works on a copy of the registered hooks and fills only the empty ones, so hooks set before
    // this call stay in force.
    if (!hooks.ShowLogin)
        hooks.ShowLogin = [] { return RunWebLogin(qobject_cast<QWidget*>(MainFrameWindow())); };
    if (!hooks.CurrentProjectPage) hooks.CurrentProjectPage = getCurrentProjectHTML;
    if (!hooks.OpenDownloadedDesign)
        hooks.OpenDownloadedDesign = [](const std::string& path) {
            auto* main = qobject_cast<frmMain*>(MainFrameWindow());
            // The drawing window is brought up first, because the questions and the load that
            // follow work on it. Each refusal returns false before the file is loaded, so the
            // design in hand stays.
            QWidget* cad =
                main ? AsDrawingWindow(main->ShowChildWindow(QStringLiteral("frmCAD"), false))
                     : nullptr;
            if (!cad) return false;
            // The design in hand is saved only when the user says so; the download opens as a
            // new unnamed design, so that no later save writes into the downloaded file. The
            // drawing window leaves its symbol editor first, so that Save saves the design.
            if (!DrawingWindowMayReplaceDesign(*cad)) return false;
            if (!AskToSaveDesign([cad] { DrawingWindowSave(*cad); })) return false;
            if (!LoadDesignFile(path, DesignNaming::Unnamed, false)) return false;
            DrawingWindowShowLoadedDesign(*cad);
            return true;
        };
    SetCloudServiceHooks(std::move(hooks));
    RegisterBrowserWindows(frame);
    frame.RegisterWindow(
        QStringLiteral("frmCloudServices"),
        [](frmMain&) {
            auto* window = new frmCloudServices();
            // The frame gets the window with its first page already under way; the constructor
            // alone would leave the browsers empty.
            window->Form_Load();
            return window;
        },
        true);
    // The opener is kept beyond this call, so it holds the frame through a guarded pointer and
    // answers false once the frame is gone.
    QPointer<frmMain> main(&frame);
    SetCloudWindowOpener({[main](int tab) {
        if (!main) return false;
        auto* window =
            qobject_cast<frmCloudServices*>(main->ShowChildWindow("frmCloudServices", false));
        if (!window) return false;
        // Done at each call, since showEvent maximises only at the first showing. On a first
        // opening with a connection, SelectTab(1) then loads nothing more: Form_Load has already
        // marked Home as loaded.
        if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget())) sub->showMaximized();
        window->SelectTab(tab);
        return true;
    }});
}
