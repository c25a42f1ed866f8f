/*
 * Shows the help pages in a web view with its own menu, tool bar and address box, and reads the
 * window's saved place. Typed addresses, the Home button, links and requests for new windows go
 * through TakeNavigation, which shows an address here, hands it to the desktop's browser or drops
 * it. The commands start timTimer, which polls the page and stops once nothing is loading.
 * SuppressNavigate is raised while code changes the address list, so that such a change is not
 * taken for the user's choice. The first show event loads StartingAddress, which therefore has to
 * be set before.
 */
#include "ui/online/frmBrowser.h"

#include <QAction>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QPainter>
#include <QShowEvent>
#include <QUrl>
#include <QVBoxLayout>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineSettings>
#include <QWebEngineView>
#include <QtMath>
#include <exception>
#include <filesystem>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "platform/ini/privateprofile.h"
#include "platform/shell/shellopen.h"
#include "platform/ui/userinterface.h"
#include "shell/settings.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/frmMain.h"

namespace {

// Twips per pixel at 96 dots per inch: 1440 / 96 = 15. The window's 6540 by 5130 twips thus become
// 436 by 342 pixels.
constexpr int kTwips = 15;

// What the help browser does with an address it is asked to go to: shows it, or hands a web
// address on to the desktop's browser.
bool TakeNavigation(const QUrl& url) {
    // Dot segments are resolved before the tests, so that "/help/a/../b.htm" is judged as
    // "/help/b.htm", the place it really leads to.
    const std::string address =
        url.adjusted(QUrl::NormalizePathSegments).toString(QUrl::FullyEncoded).toStdString();
    // Showing here takes precedence over handing on. False tells the caller not to load the
    // address, whether it was handed on or dropped.
    if (HelpBrowserMayShow(address)) return true;
    if (HelpBrowserMayHandOn(address)) ShellOpenUrl(address);
    return false;
}

// The page of the view. Qt asks acceptNavigationRequest before a page moves to another address,
// which puts followed links under the same test as typed addresses.
class HelpPage : public QWebEnginePage {
  public:
    using QWebEnginePage::QWebEnginePage;

  protected:
    // The kind of navigation and the main-frame flag are ignored, so a frame inside a page is held
    // to the same rule.
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        return TakeNavigation(url);
    }
    // A link that asks for a new window: a page that hears of the address, shows it here when
    // it may, and goes away.
    QWebEnginePage* createWindow(WebWindowType) override;
    // The empty body drops the console messages of the pages' scripts.
    void javaScriptConsoleMessage(JavaScriptConsoleMessageLevel, const QString&, int,
                                  const QString&) override {}
};

// A short-lived page without a view, made only to learn the address a new window was meant for. It
// is a child of its opener, so it goes with the opener if no request ever arrives.
class NewWindowPage : public QWebEnginePage {
  public:
    NewWindowPage(QWebEngineProfile* profile, QWebEnginePage* opener)
        : QWebEnginePage(profile, opener), opener_(opener) {}

  protected:
    bool acceptNavigationRequest(const QUrl& url, NavigationType, bool) override {
        // An empty or blank address is no target, and TakeNavigation is not asked about it. If the
        // address may be shown, the opener loads it in its own view.
        if (opener_ && !url.isEmpty() && url.toString() != QLatin1String("about:blank") &&
            TakeNavigation(url))
            opener_->load(url);
        // The object is still inside its own virtual call, so it is deleted later from the event
        // loop. The false below means this page itself loads nothing.
        deleteLater();
        return false;
    }

  private:
    // Becomes null by itself when the opener is destroyed.
    QPointer<QWebEnginePage> opener_;
};

// The target is not known at this point, so no test is possible yet; the new page makes it on its
// first request. It shares the opener's profile and with it the in-memory storage.
QWebEnginePage* HelpPage::createWindow(WebWindowType) {
    return new NewWindowPage(profile(), this);
}

// A tool bar button's picture, drawn: arrows, a stop square, a circle arrow, a house, a lens.
QIcon ButtonIcon(const QString& key) {
    // A key that matches no branch leaves the picture fully transparent.
    QPixmap picture(24, 24);
    picture.fill(Qt::transparent);
    QPainter p(&picture);
    p.setRenderHint(QPainter::Antialiasing);
    const QColor blue(40, 90, 170);
    p.setPen(QPen(blue, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    if (key == QLatin1String("Back") || key == QLatin1String("Forward")) {
        const bool back = key == QLatin1String("Back");
        // Forward is Back mirrored in the 24 pixel square: 24 - 4 = 20 for the tip and 24 - 11 =
        // 13 for the ends of the arrow head.
        const double tip = back ? 4 : 20, tail = back ? 20 : 4, head = back ? 11 : 13;
        p.drawLine(QPointF(tail, 12), QPointF(tip, 12));
        p.drawLine(QPointF(tip, 12), QPointF(head, 5));
        p.drawLine(QPointF(tip, 12), QPointF(head, 19));
    } else if (key == QLatin1String("Stop")) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(190, 40, 40));
        p.drawRoundedRect(QRectF(5, 5, 14, 14), 2, 2);
    } else if (key == QLatin1String("Refresh")) {
        // drawArc counts in sixteenths of a degree. The arc starts at 60 degrees and covers 280,
        // leaving a gap of 80; the arrow head sits at its start, near (15.5, 6).
        p.drawArc(QRectF(5, 5, 14, 14), 60 * 16, 280 * 16);
        p.drawLine(QPointF(15.5, 6), QPointF(19.5, 4));
        p.drawLine(QPointF(15.5, 6), QPointF(17, 10));
    } else if (key == QLatin1String("Home")) {
        p.drawPolyline(QPolygonF({QPointF(4, 12), QPointF(12, 4), QPointF(20, 12)}));
        p.drawPolyline(
            QPolygonF({QPointF(7, 10), QPointF(7, 20), QPointF(17, 20), QPointF(17, 10)}));
        p.drawRect(QRectF(10.5, 14, 3, 6));
    } else if (key == QLatin1String("Search")) {
        p.drawEllipse(QRectF(4, 4, 11, 11));
        p.drawLine(QPointF(13.5, 13.5), QPointF(20, 20));
    }
    return QIcon(picture);
}

// The text of a profile key as a whole number, rounded halves to even; nothing when it does not
// fit the field.
template <class T>
bool ReadPlace(const std::string& key, const std::string& fallback,
               const std::filesystem::path& file, T& field) {
    // The fallback is text because it takes the same path as a value from the file, including the
    // rounding.
    const std::string text = GetPrivateProfileString("Darvello8", key, fallback, 256, file);
    try {
        const double value = vb::Val(text);
        // The size of the field selects the conversion at compile time. For a two-byte field 40000
        // is beyond the limit of 32767, the conversion throws, and the field keeps its earlier
        // value.
        if constexpr (sizeof(T) == 2)
            field = vb::CInt(value);
        else
            field = vb::CLng(value);
        return true;
    } catch (const VbError&) {
        return false;
    }
}

}  // namespace

// The profile is created before the page that uses it, and the timer is only prepared here;
// loading waits for the first show event.
frmBrowser::frmBrowser(QWidget* parent) : QWidget(parent) {
    setWindowTitle(QStringLiteral("Darvello Help"));
    resize(6540 / kTwips, 5130 / kTwips);
    // An off-the-record profile: no cookie, cache entry or history of an address is kept on disk.
    profile_ = new QWebEngineProfile(this);
    profile_->setHttpCacheType(QWebEngineProfile::MemoryHttpCache);
    profile_->setPersistentCookiesPolicy(QWebEngineProfile::NoPersistentCookies);

    menuBar = new QMenuBar(this);
    menuBar->setObjectName(QStringLiteral("menuBar"));
    QMenu* file = menuBar->addMenu(QStringLiteral("&File"));
    mnuFileNew = file->addAction(QStringLiteral("&New"));
    mnuFileNew->setObjectName(QStringLiteral("mnuFileNew"));
    mnuFileClose = file->addAction(QStringLiteral("&Close"));
    mnuFileClose->setObjectName(QStringLiteral("mnuFileClose"));
    connect(mnuFileNew, &QAction::triggered, this, [this] { mnuFileNew_Click(); });
    connect(mnuFileClose, &QAction::triggered, this, [this] { mnuFileClose_Click(); });

    tbBrowserToolBar = new QToolBar(this);
    tbBrowserToolBar->setObjectName(QStringLiteral("tbBrowserToolBar"));
    tbBrowserToolBar->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    tbBrowserToolBar->setMovable(false);
    const char* const keys[] = {"Back", "Forward", "Stop", "Refresh", "Home", "Search"};
    // Captions come from consecutive resource numbers, 1128 for Back up to 1133 for Search, so the
    // order of keys must match them. The click handler gets the key and not the caption, which
    // keeps it independent of the language.
    for (int i = 0; i < 6; ++i) {
        const QString key = QString::fromLatin1(keys[i]);
        const QString text = ResourceText(1128 + i);
        QAction* button = tbBrowserToolBar->addAction(ButtonIcon(key), text.isEmpty() ? key : text);
        button->setObjectName(key);
        button->setProperty("tag", 1128 + i);
        connect(button, &QAction::triggered, this,
                [this, key] { tbBrowserToolBar_ButtonClick(key); });
    }

    picAddress = new QWidget(this);
    picAddress->setObjectName(QStringLiteral("picAddress"));
    // 405 / 15 + 4 makes the bar 31 pixels high.
    picAddress->setFixedHeight(405 / kTwips + 4);
    lblAddress = new QLabel(QStringLiteral("&Address:"), picAddress);
    lblAddress->setObjectName(QStringLiteral("lblAddress"));
    lblAddress->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    cboAddress = new QComboBox(picAddress);
    cboAddress->setObjectName(QStringLiteral("cboAddress"));
    cboAddress->setEditable(true);
    // Enter adds nothing to the list; entries come from LoadPage and RememberCurrentAddress.
    cboAddress->setInsertPolicy(QComboBox::NoInsert);
    cboAddress->setDuplicatesEnabled(true);
    cboAddress->setToolTip(QStringLiteral("Reference Document Address:"));
    lblAddress->setBuddy(cboAddress);
    auto* bar = new QHBoxLayout(picAddress);
    bar->setContentsMargins(3, 1, 5, 1);
    bar->addWidget(lblAddress);
    bar->addWidget(cboAddress, 1);
    // activated reports a choice made by the user, not an index set by code.
    connect(cboAddress, qOverload<int>(&QComboBox::activated), this, [this](int) {
        if (!SuppressNavigate) cboAddress_Click();
    });
    cboAddress->lineEdit()->installEventFilter(this);

    brwWebBrowser = new QWebEngineView(this);
    brwWebBrowser->setObjectName(QStringLiteral("brwWebBrowser"));
    auto* page = new HelpPage(profile_, this);
    page->settings()->setAttribute(QWebEngineSettings::LocalContentCanAccessRemoteUrls, false);
    brwWebBrowser->setPage(page);
    // The address box shows where the browser is.
    connect(page, &QWebEnginePage::loadFinished, this, [this](bool) {
        // The success flag is not looked at, so the box follows the view's address after a failed
        // load too. A local file is shown as a plain path, other addresses as URLs.
        const QUrl shown = brwWebBrowser->url();
        if (shown.isEmpty() || shown.toString() == QLatin1String("about:blank")) return;
        cboAddress->setEditText(shown.isLocalFile() ? shown.toLocalFile() : shown.toString());
    });

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->setMenuBar(menuBar);
    layout->addWidget(tbBrowserToolBar);
    layout->addWidget(picAddress);
    layout->addWidget(brwWebBrowser, 1);

    timTimer = new QTimer(this);
    // Ticks every 5 ms while running; it is started by the commands and not here.
    timTimer->setInterval(5);
    connect(timTimer, &QTimer::timeout, this, &frmBrowser::timTimer_Timer);
}

// Page and profile are both children of this widget, and children are destroyed in the order they
// were added, which would take the profile first. Qt requires a profile to outlive its pages.
frmBrowser::~frmBrowser() {
    // The page goes before its profile.
    delete brwWebBrowser->page();
}

std::string frmBrowser::LocationURL() const {
    return brwWebBrowser->url().toString(QUrl::FullyEncoded).toStdString();
}

void frmBrowser::Navigate(const std::string& address) {
    // A path of this computer or a web address, as typed.
    const QUrl url =
        QUrl::fromUserInput(QString::fromStdString(address), QString(), QUrl::AssumeLocalFile);
    // An address the window does not show never becomes its address: it goes to the desktop's
    // browser (a web address) or nowhere.
    if (!url.isValid() || !TakeNavigation(url)) {
        // Callers start the timer before they navigate; a refused address begins no load, so there
        // is nothing to wait for.
        timTimer->stop();
        return;
    }
    brwWebBrowser->setUrl(url);
}

// The address enters the list before it is tested, so a refused one remains there as well. An
// empty address changes nothing.
void frmBrowser::LoadPage(const std::string& address) {
    if (address.empty()) return;
    const QString text = QString::fromStdString(address);
    SuppressNavigate = true;
    cboAddress->addItem(text);
    cboAddress->setEditText(text);
    SuppressNavigate = false;
    // Started before Navigate, which may stop it again.
    timTimer->start();
    Navigate(address);
}

// Serves both a choice from the list and Enter in the box. An exception ends here: the timer stops
// and the page stays as it is.
void frmBrowser::cboAddress_Click() {
    if (SuppressNavigate) return;
    timTimer->start();
    try {
        Navigate(cboAddress->currentText().toStdString());
    } catch (const std::exception&) {
        timTimer->stop();
    }
}

// Moves the current address to the top of the list: with A, B in it and B shown, the list becomes
// B, A. Removing and inserting can change the current entry, hence the guard around them.
void frmBrowser::RememberCurrentAddress() {
    const QString location = QString::fromStdString(LocationURL());
    SuppressNavigate = true;
    const int found = cboAddress->findText(location, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (found >= 0) cboAddress->removeItem(found);
    cboAddress->insertItem(0, location);
    cboAddress->setCurrentIndex(0);
    SuppressNavigate = false;
}

void frmBrowser::tbBrowserToolBar_ButtonClick(const QString& key) {
    timTimer->start();
    // The tool bar's commands fail quietly.
    ResumeNextStep([&] {
        if (key == QLatin1String("Back")) {
            brwWebBrowser->back();
        } else if (key == QLatin1String("Forward")) {
            brwWebBrowser->forward();
        } else if (key == QLatin1String("Refresh")) {
            brwWebBrowser->reload();
        } else if (key == QLatin1String("Home")) {
            // Home takes the same way as a typed address and so passes the same test.
            Navigate(BrowserDirectory + "/dvindex.htm");
        } else if (key == QLatin1String("Search")) {
            // The search of the page shown: the words asked for are marked in it.
            bool cancelled = false;
            const std::string words =
                InputBox("Find on this page:", "Darvello Help", {}, &cancelled);
            // A cancelled box leaves earlier marks in place, while confirming it without words
            // clears them.
            if (!cancelled) brwWebBrowser->findText(QString::fromStdString(words));
        } else if (key == QLatin1String("Stop")) {
            // Undoes the start made at the top of this method, since stopping the load leaves
            // nothing to poll.
            timTimer->stop();
            brwWebBrowser->stop();
        }
    });
}

void frmBrowser::mnuFileClose_Click() {
    // Inside an MDI area the parent is the sub window that wraps this widget, and it is the one to
    // close; a free-standing browser closes itself.
    QWidget* holder = qobject_cast<QMdiSubWindow*>(parentWidget());
    (holder ? holder : this)->close();
}

// Polls instead of waiting for a signal, so a command that starts no load, such as Search, ends
// the timer at the next tick.
void frmBrowser::timTimer_Timer() {
    if (!brwWebBrowser->page()->isLoading()) timTimer->stop();
}

bool frmBrowser::eventFilter(QObject* watched, QEvent* event) {
    if (watched == cboAddress->lineEdit() && event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
            cboAddress_Click();
            // Swallowing Enter keeps the combo box from handling it too and possibly reporting a
            // second choice for the same text.
            return true;
        }
    }
    return QWidget::eventFilter(watched, event);
}

void frmBrowser::showEvent(QShowEvent* event) {
    QWidget::showEvent(event);
    if (loaded_) return;
    // Set before the window is maximized, because that can bring another show event. Later shows
    // neither maximize the window nor load the starting address again.
    loaded_ = true;
    // The window opens filling the frame.
    if (auto* sub = qobject_cast<QMdiSubWindow*>(parentWidget()))
        sub->showMaximized();
    else
        showMaximized();
    if (!StartingAddress.empty()) LoadPage(StartingAddress);
}

// The size of the MDI area, or else of the main frame, is turned into twips and serves only for
// default values. With neither, both sizes stay 0.
void frmBrowser::LoadWindowSettings() {
    int32_t innerWidth = 0, innerHeight = 0;
    QMdiSubWindow* sub = qobject_cast<QMdiSubWindow*>(parentWidget());
    if (sub && sub->mdiArea()) {
        innerWidth = sub->mdiArea()->width() * kTwips;
        innerHeight = sub->mdiArea()->height() * kTwips;
    } else if (QWidget* frame = MainFrameWindow()) {
        innerWidth = frame->width() * kTwips;
        innerHeight = frame->height() * kTwips;
    }
    const WindowSlot slot = ReadBrowserWindowSlot(innerWidth, innerHeight);
    QWidget* holder = sub ? static_cast<QWidget*>(sub) : this;
    // State 0 is normal, 1 minimized and 2 maximized; other values leave the window alone.
    if (slot.State == 0) {
        // The window has to return to its normal state first, or the geometry would not apply to
        // what is on screen.
        if (holder->isMaximized() || holder->isMinimized()) holder->showNormal();
        // Integer division drops the remainder: 1000 twips become 66 pixels.
        holder->setGeometry(PlaceOnShow(holder, QRect(slot.Left / kTwips, slot.Top / kTwips,
                                                      slot.Width / kTwips, slot.Height / kTwips)));
    } else if (slot.State == 1)
        holder->showMinimized();
    else if (slot.State == 2)
        holder->showMaximized();
}

// Updates the shared slot through a reference but returns a copy, so changes to the result do not
// reach the shared one. A value that cannot be converted leaves that field of the slot as it was.
WindowSlot ReadBrowserWindowSlot(int32_t frameInnerWidthTwips, int32_t frameInnerHeightTwips) {
    // The browser's own settings file sits beside the program's.
    const std::filesystem::path file = SettingsFilePath().parent_path() / "orbvan.ini";
    WindowSlot& slot = WindowSlots(kWindowSlotBrowser);
    ReadPlace("BROWSE0", "0", file, slot.State);
    // Only a normal window has a place to read; for other states the slot keeps the place it held.
    if (slot.State == 0) {
        ReadPlace("BROWSE1", "0", file, slot.Top);
        // Half the frame serves as both left edge and width, so by default the window fills the
        // right half: a frame of 19200 twips gives 9600 for each. An odd 9601 gives 4800.5, which
        // ReadPlace rounds to 4800.
        const std::string halfWidth = vb::CStr(frameInnerWidthTwips / 2.0);
        const std::string halfHeight = vb::CStr(frameInnerHeightTwips / 2.0);
        ReadPlace("BROWSE2", halfWidth, file, slot.Left);
        // Key 3 holds the height and key 4 the width; exchanging them would misread existing
        // settings files.
        ReadPlace("BROWSE3", halfHeight, file, slot.Height);
        ReadPlace("BROWSE4", halfWidth, file, slot.Width);
    }
    return slot;
}

void RegisterBrowserWindows(frmMain& frame) {
    // The factory creates the window without a parent; showEvent finds out later whether it was
    // placed in an MDI sub window.
    frame.RegisterWindow(
        QStringLiteral("frmBrowser"), [](frmMain&) { return new frmBrowser(); }, true);
}
