// The login window and the equipment search window, opened from the drawing window's Tasks menu
// and driven offscreen against a stand-in web service on this machine: logins that succeed, are
// refused, get no answer, wait too long or are cancelled; the account's creation; the logout; the
// listings of the search window. The account's secret goes to a keyring, and no file the
// program writes holds the password or the secret. Pictures under build/test-images/.
#include <gtest/gtest.h>

#include <QApplication>
#include <QColor>
#include <QComboBox>
#include <QElapsedTimer>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QUrl>
#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "online/projectpage.h"
#include "online/weblogin.h"
#include "online/webservice.h"
#include "platform/web/web.h"
#include "shell/settings.h"
#include "storage/designcommands.h"
#include "testing/file_bytes.h"
#include "testing/http_standin.h"
#include "testing/memory_keyring.h"
#include "testing/modal_dialogs.h"
#include "testing/test_images.h"
#include "ui/libraries/frmInstEdit.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/online/frmProjectPage.h"
#include "ui/online/frmVivirozavARiduSearch.h"
#include "ui/settings/frmProjectProp.h"

namespace {

namespace fs = std::filesystem;

// The scripted prompts, with the windows' events running while a request waits (so that a
// Cancel click or a timer reaches the window during the wait).
class EventfulUi : public ScriptedUi {
  public:
    void ProcessPendingEvents() override { QApplication::processEvents(); }
};

// The target's value of a key ("usrname=" ...), as sent.
std::string KeyOf(const std::string& target, const std::string& key) {
    // The leading ampersand is part of the search, so a key matches by its full name: "id" does
    // not match inside "&manuid=12". It also means that the first parameter after the question
    // mark is not found.
    const size_t at = target.find("&" + key + "=");
    // The marker tells a key that was not sent apart from one sent with an empty value, which
    // comes back as "".
    if (at == std::string::npos) return "<none>";
    const size_t start = at + key.size() + 2;
    // In "/x?a=1&dtype=gel&q=2" the key dtype is found at 6, its value starts at 6 + 5 + 2 = 13
    // and the next ampersand is at 16, which gives "gel". For the last key find returns npos, the
    // count becomes huge and substr stops at the end of the target. The value stays
    // percent-encoded.
    return target.substr(start, target.find('&', start) - start);
}

// Each test gets its own settings folder, a drawing window, a keyring in memory and, once it calls
// Serve, a web service on this machine. Tests act through the windows, then compare three places:
// the login state in WebLogin and WebService, the entries in keyring_, and the requests recorded
// by service_.
class OnlineWindowsTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        // The base class goes first, because the settings folder set below lies inside its folder.
        CadWindowTest::SetUp();
        const char* old = std::getenv("XDG_CONFIG_HOME");
        // The value is copied because the pointer from getenv may become invalid at the setenv
        // below. hadConfig_ keeps a variable that was not set apart from one that was set but
        // empty.
        oldConfig_ = old ? old : "";
        hadConfig_ = old != nullptr;
        // This precedes the opening of the drawing window, so the settings belong to the test's
        // folder from the start. The searches of that folder for a password or secret then cover
        // the settings file too.
        setenv("XDG_CONFIG_HOME", (folder / "config").c_str(), 1);
        cad_ = ShowCad();
    }
    void TearDown() override {
        // The environment belongs to the whole test process, so the next test must find the
        // variable as it was, including not set at all.
        if (hadConfig_)
            setenv("XDG_CONFIG_HOME", oldConfig_.c_str(), 1);
        else
            unsetenv("XDG_CONFIG_HOME");
        // Handlers hold references to local variables of the test body, which are gone by now, so
        // no request may be made from here on. The service ends before the base class takes down
        // the rest.
        service_.reset();
        CadWindowTest::TearDown();
    }
    // Starts a service that answers through handler and points the program at it; call it before a
    // window makes a request. A second call replaces the first service. ASSERT_GT leaves this
    // helper but not the test that called it.
    void Serve(HttpStandIn::Handler handler) {
        service_ = std::make_unique<HttpStandIn>(std::move(handler));
        ASSERT_GT(service_->Port(), 0);
        WebService().GVWSserver = service_->Host();
    }
    // Opens the login window from the Tasks menu and runs act inside it.
    void Login(std::function<void(frmGearvaultWSLogin&)> act) {
        // The action is registered before the menu item is triggered, because trigger returns only
        // when the modal window has closed. So act runs during that call and has to end with the
        // window closed, by a login that succeeds, by Cancel or by the close box; what it captures
        // by reference is still alive then.
        WhenModalShows<frmGearvaultWSLogin>(QStringLiteral("frmGearvaultWSLogin"), std::move(act));
        cad_->Item(QStringLiteral("mnuToolsCloudLogin"))->trigger();
    }
    static void Type(frmGearvaultWSLogin& w, const char* user, const char* password) {
        w.txtUserName->setText(QString::fromUtf8(user));
        w.txtPassword->setText(QString::fromUtf8(password));
    }
    // The third label carries the window's instruction at first and the outcome of a failed
    // attempt later, so tests read both through here.
    static std::string Instruction(frmGearvaultWSLogin& w) {
        return w.lblLabels[2]->text().toStdString();
    }

    // Set anew for each test in SetUp; the fixture does not delete it.
    frmCAD* cad_ = nullptr;
    std::unique_ptr<HttpStandIn> service_;
    // Stands in for the system keyring. Tests read its secrets map directly, and setting available
    // to false makes it behave as if no keyring service were running.
    MemoryKeyring keyring_;
    std::string oldConfig_;
    bool hadConfig_ = false;
};

TEST_F(OnlineWindowsTest, TheTasksMenuLogsInAndNoFileHoldsThePasswordOrTheSecret) {
    Serve([](const std::string& target) {
        HttpStandIn::Reply r;
        // A login reply has four fields, here 1 for accepted, 4711 for the user id, a name, and
        // the secret that replaces the password. The surrounding page tags have to be stripped
        // before the fields are read. A request of another kind gets an empty body, so it could
        // not log in by mistake.
        r.body = target.find("disp=verifyaccountstatus") != std::string::npos
                     ? "<html><body>1,4711,Jo,tok-9f3e7a</body></html>"
                     : "";
        return r;
    });
    EventfulUi ui;
    // Noted inside the action, since the window is not to be touched once Login has returned.
    bool closed = false;
    Login([&](frmGearvaultWSLogin& w) {
        EXPECT_EQ(w.windowTitle().toStdString(), "Darvello cloud login");
        // Integer division gives 230 pixels for the login layout; the account test expects 286 and
        // 320 for the two taller ones.
        EXPECT_EQ(w.height(), 3450 / 15);
        EXPECT_NE(Instruction(w).find(service_->Host()), std::string::npos);
        // The spaces around the user name must be dropped before it is sent and stored. The
        // password contains an ampersand, a space, a hash and an equals sign, each of which would
        // break up the request if it were sent as typed.
        Type(w, "  jo@example.com ", "p&ss w#rd=1");
        SaveTestImage(w.grab().toImage(), "online_login_window");
        w.cmdOK->click();
        // The click returns only after the request has ended and its reply was handled, so the
        // window's state can be read on the next line without waiting.
        closed = !w.isVisible();
    });
    EXPECT_TRUE(closed);
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_EQ(WebService().WebUserName, "jo@example.com");
    // After a login this field holds the secret from the reply, not the password that was typed;
    // later requests send it as their pwrd value.
    EXPECT_EQ(WebService().WebPassword, "tok-9f3e7a");
    EXPECT_EQ(WebService().WebUserId, 4711);
    ASSERT_EQ(service_->Targets().size(), 1U);
    const std::string sent = service_->Targets()[0];
    EXPECT_EQ(KeyOf(sent, "usrname"), "jo%40example.com");
    // The four special characters become %26, %20, %23 and %3D, so the whole password arrives as
    // one value. KeyOf does not decode, which lets the encoding itself be checked.
    EXPECT_EQ(KeyOf(sent, "pwrd"), "p%26ss%20w%23rd%3D1");
    // The entry is named after the host and the trimmed user name, and its value is the user id
    // and the secret with a line break between them.
    EXPECT_EQ(keyring_.secrets[WebAccountKeyringName(service_->Host(), "jo@example.com")],
              "4711\ntok-9f3e7a");
    EXPECT_TRUE(ui.Prompts().empty());

    // The settings, a saved design: neither holds the password typed or the service's secret.
    SaveSettings();
    ASSERT_TRUE(SaveDesignAs((folder / "Show.ovd").string(), false));
    ASSERT_TRUE(fs::exists(SettingsFilePath()));
    // Shows that the settings file was really written with its contents; otherwise the search
    // below would pass on an empty file.
    EXPECT_NE(ReadBytes(SettingsFilePath()).find("International_Option5"), std::string::npos);
    // The second text is the start of the password in its encoded form, so a stored request
    // address would be noticed as well as the plain password.
    for (const char* secret : {"p&ss w#rd=1", "p%26ss", "tok-9f3e7a"})
        EXPECT_TRUE(FilesHolding(folder, secret).empty()) << secret;
}

TEST_F(OnlineWindowsTest, RefusalsAndMissingAnswersAreSaidInWordsAndTheWindowStaysOpen) {
    std::string answer;
    int status = 200;
    // The handler refers to answer and status, so one service gives a different reply in each
    // round of the loop below.
    Serve([&](const std::string&) {
        HttpStandIn::Reply r;
        r.status = status;
        r.body = answer;
        return r;
    });
    struct Case {
        const char* reply;
        int status;
        std::string shown;
    };
    // A copy, because the messages name the host and it is still needed after the service has been
    // ended.
    const std::string host = WebService().GVWSserver;
    // Three outcomes are told apart. A leading 0 is a refusal and shows the service's own words;
    // an error status such as 502 counts as no answer, whatever the page says; a normal reply
    // without the four fields is unreadable. "1,4711,Jo" belongs to the last kind: it begins with
    // 1 but brings no secret.
    const Case cases[] = {
        {"0,Wrong password", 200, "The login was refused: Wrong password"},
        {"1,4711,Jo", 200,
         "The reply of " + host +
             " could not be read, so you are not logged in. Please try again later or contact "
             "the webmaster."},
        {"<html><body><h1>Bad gateway</h1></body></html>", 502,
         host + " did not answer. Please check your internet connection, then try again."},
        {"<html><head><title>x</title></head><body>Oops", 200,
         "The reply of " + host +
             " could not be read, so you are not logged in. Please try again later or contact "
             "the webmaster."},
    };
    EventfulUi ui;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        answer = c.reply;
        status = c.status;
        // The answer is queued before the click, because the message box is asked for while the
        // click is still running.
        ui.AnswerMessageBox(vbOK);
        bool stayed = false;
        std::string label;
        Login([&](frmGearvaultWSLogin& w) {
            Type(w, "jo", "secret-typed");
            w.cmdOK->click();
            // Read before Cancel is clicked, since the modal window has to be closed for Login to
            // return.
            stayed = w.isVisible();
            label = Instruction(w);
            w.cmdCancel->click();
        });
        EXPECT_TRUE(stayed);
        EXPECT_EQ(label, c.shown);
        ASSERT_FALSE(ui.Prompts().empty());
        // The prompts of all rounds pile up in the same object, so the last one belongs to this
        // case. The box and the label must say the same.
        EXPECT_EQ(ui.Prompts().back().text, c.shown);
        EXPECT_FALSE(WebLogin().WebLoggedIn);
        // A failed attempt must leave nothing half done: no login flag, no secret in memory and
        // none in the keyring.
        EXPECT_TRUE(WebService().WebPassword.empty());
        EXPECT_TRUE(keyring_.secrets.empty());
    }
    // A service that is not there at all.
    service_.reset();
    // The program still has the old host and port, where nobody listens any more, so the
    // connection itself fails. The user must read the same sentence as for the 502 status.
    ui.AnswerMessageBox(vbOK);
    Login([&](frmGearvaultWSLogin& w) {
        Type(w, "jo", "pw");
        w.cmdOK->click();
        w.cmdCancel->click();
    });
    EXPECT_EQ(ui.Prompts().back().text,
              host + " did not answer. Please check your internet connection, then try again.");
}

TEST_F(OnlineWindowsTest, ASlowReplyEndsAtTheTimeLimitOrAtCancel) {
    Serve([](const std::string&) {
        HttpStandIn::Reply r;
        r.body = "1,4711,Jo,tok";
        // The delay is well above the 2500 ms allowed below, so a wait that ran to its end could
        // not pass, while a slow machine still has room.
        r.delayMs = 4000;
        return r;
    });
    EventfulUi ui;
    // Cancel while the reply is awaited: the wait stops at once, the window closes, nothing is
    // logged in; Login is off during the wait, so no second request starts.
    QElapsedTimer clock;
    bool loginOffWhileWaiting = false;
    Login([&](frmGearvaultWSLogin& w) {
        Type(w, "jo", "pw");
        // The timer is set before the click, because the click does not return until the wait is
        // over. It fires during the wait, as EventfulUi runs the events meanwhile. With the window
        // as its context, it cannot fire after the window is gone.
        QTimer::singleShot(150, &w, [&w, &loginOffWhileWaiting] {
            loginOffWhileWaiting = w.Waiting() && !w.cmdOK->isEnabled();
            w.cmdOK->click();  // ignored while the request waits
            w.cmdCancel->click();
        });
        clock.start();
        w.cmdOK->click();
    });
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(loginOffWhileWaiting);
    EXPECT_FALSE(WebLogin().WebLoggedIn);
    EXPECT_TRUE(WebService().WebPassword.empty());
    // A wait the user cancelled is not a failure, so no message appears. The single request
    // counted next shows that the second click on Login had no effect.
    EXPECT_TRUE(ui.Prompts().empty());
    EXPECT_EQ(service_->Targets().size(), 1U);

    // The time limit: the reply that takes longer counts as none.
    WebWaits().replyTimeoutMs = 300;
    // With the limit at 300 ms and the reply at 4000 ms, the wait ends by itself. Unlike after a
    // cancel, a message follows, so one answer is queued.
    ui.AnswerMessageBox(vbOK);
    Login([&](frmGearvaultWSLogin& w) {
        Type(w, "jo", "pw");
        clock.start();
        w.cmdOK->click();
        EXPECT_LT(clock.elapsed(), 2500);
        // Running out of time leaves the window open for another try, so the test has to cancel to
        // get out of the modal window.
        EXPECT_TRUE(w.isVisible());
        w.cmdCancel->click();
    });
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_NE(ui.Prompts()[0].text.find("did not answer"), std::string::npos);
    EXPECT_FALSE(WebLogin().WebLoggedIn);
}

TEST_F(OnlineWindowsTest, ANewAccountIsCreatedOrTheWindowReturnsToLogin) {
    // Each request to create an account takes the first entry and removes it, so the order here is
    // the order of the attempts. The test must not make more such requests than there are entries.
    std::vector<std::string> replies = {"0,User exists", "1,99,Jo,tok-new"};
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("disp=createaccount") != std::string::npos) {
            r.body = replies.front();
            replies.erase(replies.begin());
        } else {
            // The secret differs from the one for a new account, so a login request sent in place
            // of a creation would show up in WebPassword.
            r.body = "1,5,Jo,tok-existing";
        }
        return r;
    });
    EventfulUi ui;
    Login([&](frmGearvaultWSLogin& w) {
        // In login mode this button only changes the layout and sends nothing; in account mode
        // cmdOK sends the creation request. The two requests counted at the end confirm it.
        w.cmdMakeAccount->click();
        EXPECT_FALSE(w.InLoginMode());
        EXPECT_EQ(w.height(), 4300 / 15);
        EXPECT_EQ(w.lblLabels[0]->text().toStdString(), "Email Address");
        EXPECT_TRUE(w.txtFirstName->isVisible());
        w.txtUserName->setText(QStringLiteral(" new@example.com"));
        w.txtFirstName->setText(QStringLiteral("Jo"));
        w.txtLastName->setText(QStringLiteral("Ray"));
        w.txtPassword->setText(QStringLiteral("pw"));
        SaveTestImage(w.grab().toImage(), "online_login_window_new_account");
        w.cmdOK->click();
        // "exists": back to login mode, the account's rows kept.
        EXPECT_TRUE(w.isVisible());
        EXPECT_TRUE(w.InLoginMode());
        // This is the third height, 320 pixels: the window is back in login mode but keeps the
        // rows for the names, so it is taller than the plain login layout and the account layout.
        EXPECT_EQ(w.height(), 4800 / 15);
        EXPECT_EQ(Instruction(w), "User exists, Press Login to use existing account.");
        // Returns to account mode without typing anything again. The names found in the second
        // request show that the first, refused attempt left the fields filled.
        w.cmdMakeAccount->click();
        w.cmdOK->click();
    });
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_EQ(WebService().WebUserName, " new@example.com");  // as typed for an account
    EXPECT_EQ(WebService().WebPassword, "tok-new");
    EXPECT_EQ(WebService().WebUserId, 99);
    const auto targets = service_->Targets();
    ASSERT_EQ(targets.size(), 2U);
    // The leading space is sent as %20, because a name for a new account is not trimmed, unlike
    // the one in the login test.
    EXPECT_EQ(KeyOf(targets[1], "usrname"), "%20new%40example.com");
    EXPECT_EQ(KeyOf(targets[1], "firstname"), "Jo");
    EXPECT_EQ(KeyOf(targets[1], "lastname"), "Ray");
    EXPECT_TRUE(ui.Prompts().empty());
}

TEST_F(OnlineWindowsTest, CtrlOInTheUserNameLogsOutAfterTheQuestion) {
    WebService().GVWSserver = "shop.example";
    // Logs in without a request: the reply text is read and accepted directly, which also puts the
    // secret in the keyring. The logout then has something to remove.
    AcceptWebLogin("jo", ReadWebLoginReply("1,5,Jo,tok"));
    ASSERT_EQ(keyring_.secrets.size(), 1U);
    EventfulUi ui;
    // The close box leaves the login as it was.
    Login([](frmGearvaultWSLogin& w) { w.close(); });
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    // Answers are used in the order they are queued: Yes for the question, then OK for the message
    // that confirms the logout.
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    Login([&](frmGearvaultWSLogin& w) {
        EXPECT_EQ(w.txtUserName->text().toStdString(), "jo");
        // sendEvent delivers the key before it returns, so the prompts can be checked on the next
        // lines. The keys go to the user name field, where the shortcut is handled.
        QKeyEvent shifted(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier | Qt::ShiftModifier);
        QApplication::sendEvent(w.txtUserName, &shifted);
        EXPECT_TRUE(ui.Prompts().empty());  // Ctrl+Shift+O does nothing
        QKeyEvent ctrlO(QEvent::KeyPress, Qt::Key_O, Qt::ControlModifier);
        QApplication::sendEvent(w.txtUserName, &ctrlO);
        // Logging out does not close the window, so Cancel is still needed to end it.
        EXPECT_TRUE(w.isVisible());
        w.cmdCancel->click();
    });
    ASSERT_EQ(ui.Prompts().size(), 2U);
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to logout with the current user?");
    EXPECT_EQ(ui.Prompts()[0].title, "Logout");
    EXPECT_EQ(ui.Prompts()[1].text, "logout");
    EXPECT_TRUE(WebService().WebUserName.empty());
    EXPECT_TRUE(WebService().WebPassword.empty());
    EXPECT_EQ(WebService().WebUserId, 0);
    EXPECT_TRUE(keyring_.secrets.empty());
    EXPECT_FALSE(WebLogin().WebLoggedIn);
}

TEST_F(OnlineWindowsTest, WithoutAKeyringTheWindowSaysThePasswordIsAskedForAgain) {
    // Switched off before the login, so that storing the secret fails. The login itself must still
    // succeed, with the secret held in memory for this run.
    keyring_.available = false;
    Serve([](const std::string&) {
        HttpStandIn::Reply r;
        r.body = "1,5,Jo,tok-mem";
        return r;
    });
    EventfulUi ui;
    ui.AnswerMessageBox(vbOK);
    Login([&](frmGearvaultWSLogin& w) {
        Type(w, "jo", "pw");
        w.cmdOK->click();
    });
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_EQ(ui.Prompts()[0].text, KeyringProblemText("no keyring service is running"));
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    // The settings must not become the fallback place for a secret that the keyring could not
    // take.
    SaveSettings();
    EXPECT_TRUE(FilesHolding(folder, "tok-mem").empty());
    // The next start: nothing kept, and the window opens saying why.
    WebService().WebPassword.clear();
    // Clearing the secret in memory plays a new start of the program. Restoring finds nothing in
    // the keyring, and the reason has to stay known so that the login window can show it when it
    // opens.
    RestoreWebAccountSecret();
    EXPECT_TRUE(WebService().WebPassword.empty());
    std::string shown;
    Login([&](frmGearvaultWSLogin& w) {
        shown = Instruction(w);
        SaveTestImage(w.grab().toImage(), "online_login_window_no_keyring");
        w.cmdCancel->click();
    });
    EXPECT_NE(shown.find("cannot be kept in the system keyring (no keyring service is running)"),
              std::string::npos)
        << shown;
}

TEST_F(OnlineWindowsTest, FindGearListsMakersCategoriesAndItems) {
    // A listing is a row of names and ids in turn, separated by commas. A comma inside a name is
    // written as &sbquo; so that it does not split the name: the second entry becomes "Bolt, Inc"
    // with id 13.
    std::string makers = "Acme,12,Bolt&sbquo; Inc,13,Chroma,14";
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("action=manuflisting") != std::string::npos)
            r.body = makers;
        else if (target.find("action=catlisting") != std::string::npos)
            r.body = KeyOf(target, "manuid") == "12" ? "Profiles,7,Fresnels,8," : "Bare,2.5";
        else if (target.find("action=datalisting") != std::string::npos)
            r.body = "S4 26,101,S4 36,102";
        return r;
    });
    // A user and a secret are put in place directly, so the search opens at once instead of asking
    // for the login first.
    WebService().WebUserName = "jo";
    WebService().WebPassword = "tok";
    EventfulUi ui;
    // Opening starts a chain: the makers are listed and the first is selected, which asks for its
    // categories; the first of those is selected, which asks for its items. Each step uses the id
    // from the one before, here 12 and then 7.
    cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
    QApplication::processEvents();
    // The cast gives null both when no such window is open and when it is of another class, so the
    // check below covers both before the pointer is used.
    auto* w = qobject_cast<frmVivirozavARiduSearch*>(
        frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(w->windowTitle().toStdString(), "Gearvault WS");
    ASSERT_EQ(w->gvManufList->count(), 3);
    EXPECT_EQ(w->gvManufList->itemText(1).toStdString(), "Bolt, Inc");
    // The id travels with its entry as item data, so position 2, Chroma, must give 14.
    EXPECT_EQ(w->gvManufList->itemData(2).toString().toStdString(), "14");
    ASSERT_EQ(w->gvCategoryList->count(), 2);  // the empty last name adds nothing
    ASSERT_EQ(w->gvModelList->count(), 2);
    EXPECT_EQ(w->gvModelList->item(1)->text().toStdString(), "S4 36");
    // One request a step: makers (gel), categories of maker 12, items of category 7; the
    // category and item requests carry the window's item kind, empty unless its opener sets it.
    auto targets = service_->Targets();
    ASSERT_EQ(targets.size(), 3U);
    EXPECT_EQ(KeyOf(targets[0], "dtype"), "gel");
    EXPECT_EQ(KeyOf(targets[1], "manuid"), "12");
    EXPECT_EQ(KeyOf(targets[1], "dtype"), "");
    EXPECT_EQ(KeyOf(targets[2], "catid"), "7");
    EXPECT_EQ(KeyOf(targets[2], "usrname"), "jo");
    EXPECT_EQ(KeyOf(targets[2], "pwrd"), "tok");
    if (auto* sub = w->parentWidget()) sub->resize(560, 440);
    QApplication::processEvents();
    SaveTestImage(w->grab().toImage(), "online_equipment_search_window");

    // Another maker: its one category, whose id 2.5 is kept as 2 (halves to the even one).
    w->gvManufList->setCurrentIndex(1);
    QApplication::processEvents();
    ASSERT_EQ(w->gvCategoryList->count(), 1);
    EXPECT_EQ(w->gvCategoryList->itemText(0).toStdString(), "Bare");
    EXPECT_EQ(w->gvCategoryList->itemData(0).toString().toStdString(), "2");
    EXPECT_TRUE(ui.Prompts().empty());

    // A service that stops answering: said once, and closing the message does not ask again
    // and again.
    service_.reset();
    // A single answer is queued. The twenty rounds of events below give a repeated request the
    // time to show itself as a second prompt.
    ui.AnswerMessageBox(vbOK);
    w->Form_Activate();
    for (int i = 0; i < 20; ++i) QApplication::processEvents();
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Gearvault WS did not respond to your request, perhaps there is a problem with your "
              "internet connection. Please check your internet connection then try again.");
    // A listing that got no answer leaves the list of makers empty, rather than showing entries
    // from before.
    EXPECT_EQ(w->gvManufList->count(), 0);
}

// A reply that is no listing (the service's error page sent as a normal reply, a bare text, a
// name without its id) adds nothing to the list it was asked for: it is said once, in words,
// and asks for nothing more. The lists above it stay as they were.
TEST_F(OnlineWindowsTest, FindGearTakesOnlyListingsAndSaysOnceWhatElseCame) {
    // The text contains one comma, so it splits into two fields just as a name and an id would.
    // What gives it away is that the second field is not a number.
    const std::string errorPage =
        "HTTP Status 500 - Internal Server Error, java.lang.NullPointerException at "
        "ns:mdl.getGVItemDetail_XML(GVItems.java:212)";
    std::string makers, categories, items;
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("action=manuflisting") != std::string::npos)
            r.body = makers;
        else if (target.find("action=catlisting") != std::string::npos)
            r.body = categories;
        else
            r.body = items;
        return r;
    });
    WebService().WebUserName = "jo";
    WebService().WebPassword = "tok";
    struct Case {
        const char* what;
        std::string makers, categories, items;
        const char* list;         // the list the failing reply was asked for
        // Each step depends on the one before, so a failure ends the chain: 1 request when the
        // makers fail, 2 for the categories and 3 for the items.
        int requests;             // the requests made, the failing one last
        std::vector<int> counts;  // the entries of the three lists afterwards
    };
    // A listing is taken whole or not at all. "Acme,12,Bolt" begins with a good pair, yet the
    // count of makers must be 0, because the last name has no id. Lists filled before the failing
    // step keep their entry, hence {1, 1, 0} when only the items fail.
    const Case cases[] = {
        {"an error page for the makers",
         errorPage,
         "Profiles,7",
         "S4 26,101",
         "makers",
         1,
         {0, 0, 0}},
        {"an error page for the categories",
         "Acme,12",
         errorPage,
         "S4 26,101",
         "categories",
         2,
         {1, 0, 0}},
        {"an error page for the items", "Acme,12", "Profiles,7", errorPage, "items", 3, {1, 1, 0}},
        {"a refusal of the account, a text without a comma",
         "Account not verified",
         "Profiles,7",
         "S4 26,101",
         "makers",
         1,
         {0, 0, 0}},
        {"a maker without its id",
         "Acme,12,Bolt",
         "Profiles,7",
         "S4 26,101",
         "makers",
         1,
         {0, 0, 0}},
        {"an id that is no number",
         "Acme,12",
         "Profiles,seven",
         "S4 26,101",
         "categories",
         2,
         {1, 0, 0}},
        {"items of a page's text",
         "Acme,12",
         "Profiles,7",
         "<b>Error</b>, try again, later",
         "items",
         3,
         {1, 1, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        makers = c.makers;
        categories = c.categories;
        items = c.items;
        // The service runs through all the cases and keeps every request, so each case counts from
        // where the last one ended.
        const size_t before = service_->Targets().size();
        // A new object for each case starts with no prompts, so exactly one is expected below.
        EventfulUi ui;
        ui.AnswerMessageBox(vbOK);
        // The first case opens the window from the menu, and later ones list again in the same
        // window. This also checks that old entries are removed: the third case leaves a maker and
        // a category, and the fourth expects all three lists empty.
        if (auto* shown = frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")))
            qobject_cast<frmVivirozavARiduSearch*>(shown)->cmdListAgain->click();
        else
            cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        auto* w = qobject_cast<frmVivirozavARiduSearch*>(
            frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
        ASSERT_NE(w, nullptr);
        ASSERT_EQ(ui.Prompts().size(), 1U) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text,
                  std::string("The shop's list of ") + c.list +
                      " could not be read: the reply of Gearvault WS is not such a list, so "
                      "nothing was added. If the shop refused your account, log in again (Tasks "
                      "> Cloud Login); otherwise try again later with List Again.");
        // The extra parentheses keep the commas in the braces from being read as separators of the
        // macro's arguments.
        EXPECT_EQ((std::vector<int>{w->gvManufList->count(), w->gvCategoryList->count(),
                                    w->gvModelList->count()}),
                  c.counts);
        EXPECT_EQ(service_->Targets().size() - before, static_cast<size_t>(c.requests));
        if (c.counts[0] > 0) {
            EXPECT_EQ(w->gvManufList->itemText(0).toStdString(), "Acme");
            EXPECT_EQ(w->gvManufList->itemData(0).toString().toStdString(), "12");
        }
    }
}

// The service may end its reply with a line break, in either convention: the login keeps its
// secret without one, so that later requests send the secret itself, and Find Gear lists the
// makers, categories and items with their names and ids as the service wrote them.
TEST_F(OnlineWindowsTest, RepliesEndingInALineBreakLogInAndListAsWithoutOne) {
    std::string end;
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("disp=verifyaccountstatus") != std::string::npos)
            r.body = "<html><body>1,4711,Jo,tok-9f3e7a" + end + "</body></html>";
        else if (target.find("action=manuflisting") != std::string::npos)
            r.body = "Acme,12,Bolt&sbquo; Inc,13" + end;
        else if (target.find("action=catlisting") != std::string::npos)
            r.body = "Profiles,7" + end;
        else if (target.find("action=datalisting") != std::string::npos)
            r.body = "S4 26,101,S4 36,102" + end;
        return r;
    });
    // The empty ending comes last as the plain case; all three must give the same result. The
    // ending follows the last field of each reply, which is the secret for the login and an id for
    // the listings.
    for (const char* ending : {"\r\n", "\n", ""}) {
        // Prints the line break as an escape sequence, so a failure message shows which ending was
        // in use.
        SCOPED_TRACE(::testing::PrintToString(std::string(ending)));
        end = ending;
        // The window from the round before is closed, and its events are run, so that the menu
        // item below opens the search anew and lists from the makers on.
        if (QWidget* shown = frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")))
            shown->close();
        QApplication::processEvents();
        const size_t before = service_->Targets().size();
        EventfulUi ui;
        Login([&](frmGearvaultWSLogin& w) {
            Type(w, "jo@example.com", "pw");
            w.cmdOK->click();
        });
        ASSERT_TRUE(WebLogin().WebLoggedIn);
        EXPECT_EQ(WebService().WebPassword, "tok-9f3e7a");
        EXPECT_EQ(keyring_.secrets[WebAccountKeyringName(service_->Host(), "jo@example.com")],
                  "4711\ntok-9f3e7a");
        cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        auto* w = qobject_cast<frmVivirozavARiduSearch*>(
            frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
        ASSERT_NE(w, nullptr);
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
        ASSERT_EQ(w->gvManufList->count(), 2);
        EXPECT_EQ(w->gvManufList->itemText(1).toStdString(), "Bolt, Inc");
        EXPECT_EQ(w->gvManufList->itemData(1).toString().toStdString(), "13");
        ASSERT_EQ(w->gvCategoryList->count(), 1);
        EXPECT_EQ(w->gvCategoryList->itemText(0).toStdString(), "Profiles");
        ASSERT_EQ(w->gvModelList->count(), 2);
        EXPECT_EQ(w->gvModelList->item(1)->text().toStdString(), "S4 36");
        // The login, then makers, categories of maker 12 and items of category 7, each sending
        // the kept secret as it came, without the line break.
        std::vector<std::string> targets = service_->Targets();
        // Drops the requests of earlier rounds. In the second round 4 of 8 are removed, which
        // leaves the login at 0, the makers at 1, the categories at 2 and the items at 3.
        targets.erase(targets.begin(), targets.begin() + static_cast<std::ptrdiff_t>(before));
        ASSERT_EQ(targets.size(), 4U);
        // Begins at 1 because the login at 0 sends the typed password, while the three listings
        // send the secret received for it.
        for (size_t k = 1; k < targets.size(); ++k)
            EXPECT_EQ(KeyOf(targets[k], "pwrd"), "tok-9f3e7a");
        EXPECT_EQ(KeyOf(targets[2], "manuid"), "12");
        EXPECT_EQ(KeyOf(targets[3], "catid"), "7");
    }
}

// Find Gear lists when it opens and when the user asks (List Again), never merely because the
// frame or the window became the active one again.
TEST_F(OnlineWindowsTest, FindGearListsOnOpeningAndOnRequestOnly) {
    // Every full listing begins with the makers, so counting that request counts the listings.
    int makerListings = 0;
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("action=manuflisting") != std::string::npos) {
            ++makerListings;
            r.body = "Acme,12";
        } else if (target.find("action=catlisting") != std::string::npos) {
            r.body = "Profiles,7";
        } else {
            r.body = "S4 26,101";
        }
        return r;
    });
    WebService().WebUserName = "jo";
    WebService().WebPassword = "tok";
    EventfulUi ui;
    cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<frmVivirozavARiduSearch*>(
        frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
    ASSERT_NE(w, nullptr);
    EXPECT_EQ(makerListings, 1);
    // Another window active, then the search again, and the frame: nothing is asked.
    for (int round = 0; round < 3; ++round) {
        // The events are sent directly to the window, so the check does not depend on how the
        // platform hands out activation offscreen. Three rounds would turn a listing on each
        // activation into three more requests.
        QEvent away(QEvent::WindowDeactivate);
        QApplication::sendEvent(w, &away);
        QEvent back(QEvent::WindowActivate);
        QApplication::sendEvent(w, &back);
        frame->activateWindow();
        QApplication::processEvents();
    }
    EXPECT_EQ(makerListings, 1);
    // The button must add exactly one listing, which shows that the counter would also have
    // noticed one caused by the activations.
    w->cmdListAgain->click();
    QApplication::processEvents();
    EXPECT_EQ(makerListings, 2);
    EXPECT_EQ(w->gvModelList->count(), 1);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// Every failure of the online windows is said once, in a sentence that names no error number
// and no routine of the program: a damaged list, a request made while another waits, a service
// that stops answering, and a damaged item description fetched by the fixture editor.
TEST_F(OnlineWindowsTest, EveryFailureIsSaidOnceInWordsWithoutNumbersOrRoutineNames) {
    // Both texts are read when a request arrives, so a case can change what the service sends
    // while the window stays open.
    std::string makers = "Acme,12";
    std::string detail = "<Item><Fixture><Name>";  // cut short
    Serve([&](const std::string& target) {
        HttpStandIn::Reply r;
        if (target.find("action=manuflisting") != std::string::npos)
            r.body = makers;
        else if (target.find("action=catlisting") != std::string::npos)
            r.body = "Profiles,7";
        else if (target.find("action=itemdetail") != std::string::npos)
            r = HttpStandIn::Reply{200, detail, "text/xml"};
        else
            r.body = "S4 26,101";
        return r;
    });
    WebService().WebUserName = "jo";
    WebService().WebPassword = "tok";
    EventfulUi ui;
    cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
    QApplication::processEvents();
    auto* w = qobject_cast<frmVivirozavARiduSearch*>(
        frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
    ASSERT_NE(w, nullptr);
    ASSERT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    struct Case {
        const char* what;
        std::function<void()> run;
    };
    // The cases share one window and run in this order. Each puts back the reply, flag, host or
    // fixture types it changed, so that the next one meets only its own failure.
    const std::vector<Case> cases = {
        {"a list too long to read",
         [&] {
             // The pairs are all well formed, so only the length can be at fault: 40,000 pairs
             // make 160,000 characters and 80,000 fields.
             makers.clear();
             for (int i = 0; i < 40000; ++i) makers += "M,1,";
             w->cmdListAgain->click();
             makers = "Acme,12";
         }},
        {"another request waiting",
         [&] {
             // The flag is set by hand to play a request that is still waiting. It has to be
             // cleared again, or the requests of the later cases would be turned away.
             WebService().requestWaiting = true;
             w->cmdListAgain->click();
             WebService().requestWaiting = false;
         }},
        {"no answer",
         [&] {
             const std::string host = WebService().GVWSserver;
             WebService().GVWSserver = "127.0.0.1:1";
             w->cmdListAgain->click();
             WebService().GVWSserver = host;
         }},
        {"a damaged item description",
         [&] {
             // The fixture types are copied first, because ReDim discards them to make room for a
             // single one. That one is made the current type before the editor opens.
             const VbArray<FixtureType> types = FixtureTypes;
             FixtureTypes.ReDim(0, 1);
             FixtureTypes(1).Type = "PAR";
             FixtureTypes(1).Model = "Par 64";
             FixtureTypes(1).refID = 4711;
             CurrentFixtureType = 1;
             // Registered before the menu item is triggered, as the editor is modal. The refresh
             // fetches the description that breaks off in the middle of a tag's content, and the
             // editor must still be usable enough to close.
             WhenModalShows<frmInstEdit>("frmInstEdit", [](frmInstEdit& editor) {
                 editor.CmdRefreshLibraryItem->click();
                 editor.CmdClose->click();
             });
             cad_->Item("mnuLibraryInstrument")->trigger();
             FixtureTypes = types;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // All cases share one list of prompts, so a case must add exactly one to the number found
        // here.
        const size_t before = ui.Prompts().size();
        ui.AnswerMessageBox(vbOK);
        c.run();
        for (int i = 0; i < 5; ++i) QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), before + 1) << ui.PromptLog();
        const std::string& text = ui.Prompts().back().text;
        EXPECT_FALSE(text.empty());
        EXPECT_EQ(text.back(), '.') << text;
        bool longNumber = false;
        int digits = 0;
        for (char ch : text) {
            // Counts digits in a row and starts again at each other character. Five in a row count
            // as an error number: "12345" is caught, while "12.345" has runs of two and three and
            // passes. The cast is needed because isdigit is undefined for negative char values,
            // which bytes beyond ASCII can have.
            digits = std::isdigit(static_cast<unsigned char>(ch)) ? digits + 1 : 0;
            longNumber = longNumber || digits >= 5;
        }
        EXPECT_FALSE(longNumber) << text;
        for (const char* inner :
             {"ns:", "mdl", "_XML", "InternetOpenUrl", "Overflow", "Type mismatch", "Subscript"})
            EXPECT_EQ(text.find(inner), std::string::npos) << inner << " in: " << text;
    }
}

TEST_F(OnlineWindowsTest, FindGearsSlowListingEndsAtCancelOrAtTheTimeLimit) {
    int categoryListings = 0;
    Serve([&categoryListings](const std::string& target) {
        HttpStandIn::Reply r;
        r.body = "Acme,12";
        if (target.find("action=catlisting") != std::string::npos) {
            r.body = "Profiles,7";
            // The count goes up before the comparison, so the first request gives 1 and is
            // answered at once; from the second on, the reply takes 4000 ms.
            if (++categoryListings > 1) r.delayMs = 4000;  // the first, on showing, is quick
        }
        return r;
    });
    WebService().WebUserName = "jo";
    WebService().WebPassword = "tok";
    EventfulUi ui;
    auto* w = qobject_cast<frmVivirozavARiduSearch*>(
        frame->ShowChildWindow(QStringLiteral("frmVivirozavARiduSearch")));
    ASSERT_NE(w, nullptr);
    QApplication::processEvents();
    // The window lists the makers, then waits for the categories: Cancel stops the wait.
    bool cancelOn = false;
    // Set before the call below, which does not return until the wait has ended. Whether Cancel
    // was enabled is noted before the click, since it goes off again with the end of the wait.
    QTimer::singleShot(150, w, [w, &cancelOn] {
        cancelOn = w->Waiting() && w->cmdCancel->isEnabled();
        w->cmdCancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    // Calling the handler directly asks for the categories of the maker already selected, without
    // having to change the selection.
    w->gvManufList_Change();
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_TRUE(cancelOn);
    EXPECT_FALSE(w->cmdCancel->isEnabled());
    // The lists stay as they were, and a cancelled wait is no failure to report.
    ASSERT_EQ(w->gvCategoryList->count(), 1);
    EXPECT_EQ(w->gvCategoryList->itemText(0).toStdString(), "Profiles");
    EXPECT_TRUE(ui.Prompts().empty());

    // The time limit: no answer in time is said as such.
    WebWaits().replyTimeoutMs = 300;
    // The same request now runs into the 300 ms limit. No prompt came from the cancelled wait, so
    // the one counted below is from the time limit.
    ui.AnswerMessageBox(vbOK);
    clock.start();
    w->gvManufList_Change();
    EXPECT_LT(clock.elapsed(), 2500);
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_NE(ui.Prompts()[0].text.find("did not respond"), std::string::npos);
}

TEST_F(OnlineWindowsTest, FindGearAsksForTheLoginFirstWhenNoSecretIsKept) {
    Serve([](const std::string&) { return HttpStandIn::Reply{}; });
    WebService().WebUserName = "jo";  // a user from the settings, no secret (no keyring last time)
    EventfulUi ui;
    bool asked = false;
    // The menu item opens the modal login first. Cancelling it gives up the search as well: no
    // window appears and no request is sent.
    WhenModalShows<frmGearvaultWSLogin>(QStringLiteral("frmGearvaultWSLogin"),
                                        [&](frmGearvaultWSLogin& w) {
                                            asked = true;
                                            w.cmdCancel->click();
                                        });
    cad_->Item(QStringLiteral("mnuToolsFindGear"))->trigger();
    QApplication::processEvents();
    EXPECT_TRUE(asked);
    EXPECT_EQ(frame->FindChildWindow(QStringLiteral("frmVivirozavARiduSearch")), nullptr);
    EXPECT_TRUE(service_->Targets().empty());
}

TEST_F(OnlineWindowsTest, TheProjectPageShowsTheDesignAndItsEditCommandOpensTheProjectTexts) {
    PRODUCTION = "The Tempest";
    DESIGNER = "Ann Light";
    VENUE = "Globe <Main> Stage";
    PRODUCTION_DATE = "May 4\r\nMay 5";
    DIRECTOR = "P. Brook";
    InitGelMakers();
    MeasureSystem = 1;
    // The new types are added behind those already there: k becomes the profile and k + 1 the
    // fresnel. ReDimPreserve keeps the existing entries.
    const int32_t k = FixtureTypes.UBound() + 1;
    FixtureTypes.ReDimPreserve(k + 1);
    FixtureTypes(k).Type = "Profile";
    FixtureTypes(k).Manuf = "ETC";
    FixtureTypes(k).Model = "Source Four 26";
    FixtureTypes(k).GelWidI = FixtureTypes(k).GelHgtI = 6.25f;
    FixtureTypes(k).NumLamps = FixtureTypes(k).NumCircuits = 1;
    FixtureTypes(k + 1) = FixtureTypes(k);
    FixtureTypes(k + 1).Type = "Fresnel";
    FixtureTypes(k + 1).Model = "Fresnel 8in";
    // The gel array may not have been created yet, and asking for its upper bound is put off until
    // that is known; in that case the new gels start at 1.
    const int32_t g = Gels.IsCreated() ? Gels.UBound() + 1 : 1;
    Gels.ReDimPreserve(g + 1);
    Gels(g).Alias = "R80";
    Gels(g).Manuf = "Rosco";
    Gels(g).ColorNumber = 80;
    Gels(g).ColorName = "Primary Blue";
    Gels(g).Blue = 255;
    Gels(g + 1) = Gels(g);
    Gels(g + 1).Alias = "L201";
    Gels(g + 1).Manuf = "Lee";
    Gels(g + 1).ColorNumber = 201;
    Gels(g + 1).ColorName = "Full CT Blue";
    Gels(g + 1).Red = 120;
    Gels(g + 1).Green = 170;
    const int32_t first = Instruments.UBound() + 1;
    Instruments.ReDimPreserve(first + 11);
    // Twelve instruments are added. The first 8 are profiles, which is the "Quantity: 8" looked
    // for on the page, and the other 4 are fresnels. The gels take turns by odd and even index, so
    // each is used six times.
    for (int32_t u = first; u <= first + 11; ++u) {
        Instruments(u) = Instrument{};
        Instruments(u).Type = VariantValue(u < first + 8 ? k : k + 1);
        Instruments(u).GelNumber[1] = u % 2 ? "R80" : "L201";
    }
    BrowserDirectory = std::string(DARVELLO_SOURCE_DIR) + "/help";  // the shipped style sheet
    // The shipped pictures: the profile names one, the fresnel's is missing.
    PictureDirectory = std::string(DARVELLO_STARTER_DIR) + "/Library/pictures";
    // The name has no extension; the page adds .bmp. For a name without a file the page must fall
    // back to no_image.bmp, as the checks on the HTML below expect.
    FixtureTypes(k).PicFile = "ELLIPSOIDAL";
    FixtureTypes(k + 1).PicFile = "no such picture";
    // Every picture the page shows is a file there.
    {
        const std::string html = getCurrentProjectHTML();
        int pictures = 0;
        for (size_t at = html.find("<img src=\""); at != std::string::npos;
             at = html.find("<img src=\"", at + 1)) {
            // The opening text searched for is 10 characters long, so the file name starts at at +
            // 10 and runs to the next quotation mark.
            const size_t from = at + 10, to = html.find('"', from);
            const std::string file = html.substr(from, to - from);
            ++pictures;
            EXPECT_TRUE(std::filesystem::is_regular_file(file)) << file;
        }
        // Guards against a loop that found nothing to check: with two fixture types in use, at
        // least two pictures are expected.
        EXPECT_GE(pictures, 2);
        EXPECT_NE(html.find(PictureDirectory + "/ELLIPSOIDAL.bmp"), std::string::npos);
        EXPECT_NE(html.find(PictureDirectory + "/no_image.bmp"), std::string::npos);
    }
    const auto typesBefore = FixtureTypes.UBound();
    const std::string modelBefore = FixtureTypes(k).Model;
    // Cleared after the setup, so that a change noted later can only come from showing the page or
    // using its links.
    DesignModified = 0;

    EventfulUi ui;
    cad_->Item(QStringLiteral("mnuToolsProjectPage"))->trigger();
    QApplication::processEvents();
    auto* page =
        qobject_cast<frmProjectPage*>(frame->FindChildWindow(QStringLiteral("frmProjectPage")));
    ASSERT_NE(page, nullptr);
    const std::string text = page->webProject->toPlainText().toStdString();
    // The venue shows that texts are escaped: put into the page as it is, "<Main>" would be read
    // as a tag and be missing from the plain text.
    for (const char* shown : {"Project: The Tempest", "Globe <Main> Stage", "P. Brook", "Inventory",
                              "Lighting Fixtures", "Source Four 26", "Quantity: 8", "Color Palette",
                              "Full CT Blue", "Number of Sheets Used: 1"})
        EXPECT_NE(text.find(shown), std::string::npos) << shown << "\n" << text;
    if (auto* sub = page->parentWidget()) sub->resize(780, 640);
    QApplication::processEvents();
    SaveTestImage(page->grab().toImage(), "online_project_page");
    // Each fixture's picture stands at the left of its own title, on the title's lines, and the
    // entries' titles line up one under the other (no picture pushes the next entry aside).
    {
        QTextBrowser* view = page->webProject;
        const QImage shown = view->viewport()->grab().toImage();
        const auto titleRect = [&](const char* title) {
            const QTextCursor found = view->document()->find(QString::fromLatin1(title));
            EXPECT_FALSE(found.isNull()) << title;
            // The found cursor stands at the end of the title with the title selected. The copy is
            // moved to the start, so that the rectangle gives the title's left edge.
            QTextCursor start = found;
            start.setPosition(found.selectionStart());
            return view->cursorRect(start);
        };
        const QRect profile = titleRect("Source Four 26");
        const QRect fresnel = titleRect("Fresnel 8in");
        EXPECT_EQ(profile.left(), fresnel.left()) << "the titles line up";
        EXPECT_GT(profile.left(), 60) << "a picture's width from the list's left edge";
        // The profile's picture, the dark body of the shipped ellipsoidal, beside its title.
        int dark = 0;
        // Counts dark pixels in the area left of the title, from 8 pixels above its top to 40
        // below. cursorRect and the grabbed image both use the viewport's coordinates, so
        // positions can be compared directly; the limits keep the rows inside the image.
        for (int y = std::max(0, profile.top() - 8); y < profile.top() + 40 && y < shown.height();
             ++y)
            for (int x = 0; x < profile.left() - 2; ++x) dark += qGray(shown.pixel(x, y)) < 90;
        EXPECT_GT(dark, 40) << "no picture beside \"Source Four 26\"";
    }
    // Showing the page changed nothing in the design.
    EXPECT_EQ(FixtureTypes.UBound(), typesBefore);
    EXPECT_EQ(FixtureTypes(k).Model, modelBefore);
    EXPECT_EQ(DesignModified, 0);

    // An outside link is not followed; Edit opens the project texts, Cancel changes nothing.
    Q_EMIT page->webProject->anchorClicked(QUrl(QStringLiteral("https://elsewhere.example/")));
    bool opened = false;
    // The action is registered first, because the link's signal runs its handler at once and that
    // handler opens a modal window.
    WhenModalShows<frmProjectProp>(QStringLiteral("frmProjectProp"), [&](frmProjectProp& w) {
        opened = true;
        w.CancelSystemSettings->click();
    });
    Q_EMIT page->webProject->anchorClicked(QUrl(QString::fromLatin1(kProjectPropertiesCommand)));
    EXPECT_TRUE(opened);
    EXPECT_EQ(PRODUCTION, "The Tempest");
    EXPECT_EQ(DesignModified, 0);
    EXPECT_TRUE(ui.Prompts().empty());
}

// This test has no fixture, so it creates the application before the first widget and resets the
// program's state itself, both before and after.
TEST(ProjectPageWindow, ItsTwoCommandLinksRunTheirCommandsAndNothingElse) {
    cadwindowtest::TestApplication();
    ResetProgramState();
    int created = 0, edited = 0;
    // The first function belongs to the link that creates a project, the second to the one that
    // edits its texts. Counting the calls shows which one ran without opening a window.
    frmProjectPage page({[&] { ++created; }, [&] { ++edited; }});
    page.show();
    // The expected numbers are running totals, as the counters are not reset between links: 1 and
    // 0, then 1 and 1, and then no further change. A command must match the whole link, so one
    // with a host in front or ",extra" behind runs nothing.
    const struct {
        const char* link;
        int created, edited;
    } cases[] = {{"local_createproject", 1, 0},
                 {"local_projectproperties", 1, 1},
                 {"https://ws.darvello.example/local_createproject", 1, 1},
                 {"local_createproject,extra", 1, 1},
                 {"file:///etc/passwd", 1, 1}};
    for (const auto& c : cases) {
        Q_EMIT page.webProject->anchorClicked(QUrl(QString::fromLatin1(c.link)));
        EXPECT_EQ(created, c.created) << c.link;
        EXPECT_EQ(edited, c.edited) << c.link;
    }
    ResetProgramState();
}

}  // namespace
