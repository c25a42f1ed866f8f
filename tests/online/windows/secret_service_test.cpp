// The account's secret in a real keyring: the login window against the stand-in service keeps
// the service's secret in the desktop's Secret Service (a GNOME Keyring of the test's own, in a
// private D-Bus session: tests/online/with_secret_service.sh), where another client finds it;
// the next start reads it back; logout removes it; and no file under the test's home holds it.
// Without any Secret Service, nothing is kept anywhere (QtKeychain's plain-text fallback is never
// used) and the program says why. These run as their own ctest entries ("SecretServiceKeyring",
// "NoSecretService") and are skipped elsewhere.
#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "online/weblogin.h"
#include "online/webservice.h"
#include "shell/programstate.h"
#include "shell/settings.h"
#include "testing/file_bytes.h"
#include "testing/http_standin.h"
#include "testing/qt_application.h"
#include "testing/scripted_ui.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/qt/keyring_qt.h"

namespace {

namespace fs = std::filesystem;

const char* const kService = "Darvello10-tests";

bool EnvSet(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr && std::string(value) == "1";
}

// What another client of the Secret Service finds under the entry (QtKeychain's attributes).
std::string LookUp(const std::string& entry) {
    QProcess tool;
    tool.start(QStringLiteral("secret-tool"),
               {QStringLiteral("lookup"), QStringLiteral("user"), QString::fromStdString(entry),
                QStringLiteral("server"), QString::fromLatin1(kService)});
    if (!tool.waitForFinished(10000)) return "<secret-tool did not finish>";
    return tool.readAllStandardOutput().toStdString();
}

class SecretEventfulUi : public ScriptedUi {
  public:
    void ProcessPendingEvents() override { QApplication::processEvents(); }
};

// Logs in through the window against a stand-in that answers with secret.
void LogInThroughTheWindow(const std::string& secret) {
    HttpStandIn service([secret](const std::string&) {
        HttpStandIn::Reply r;
        r.body = "1,4711,Jo," + secret;
        return r;
    });
    WebService().GVWSserver = service.Host();
    frmGearvaultWSLogin login;
    login.show();
    login.txtUserName->setText(QStringLiteral("jo@example.com"));
    login.txtPassword->setText(QStringLiteral("typed-pw-31"));
    login.cmdOK->click();
    EXPECT_FALSE(login.isVisible());
}

TEST(SecretServiceKeyring, TheLoginKeepsTheSecretInTheDesktopsKeyringAndNowhereElse) {
    if (!EnvSet("DARVELLO_SECRET_SERVICE"))
        GTEST_SKIP()
            << "runs under tests/online/with_secret_service.sh (ctest SecretServiceKeyring)";
    EnsureApplication();
    ResetProgramState();
    QtSecretKeyring keyring{QString::fromLatin1(kService)};
    SecretKeyring* previous = SetKeyring(&keyring);
    SecretEventfulUi ui;

    LogInThroughTheWindow("tok-5b81c2");
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_TRUE(WebLogin().keyringProblem.empty()) << WebLogin().keyringProblem;
    const std::string entry = WebAccountKeyringName(WebService().GVWSserver, "jo@example.com");
    EXPECT_EQ(LookUp(entry), "4711\ntok-5b81c2");

    // The next start: the user from the settings file, the secret from the keyring.
    const std::string host = WebService().GVWSserver;
    ResetProgramState();
    ReadSettings();
    EXPECT_EQ(WebService().WebUserName, "jo@example.com");
    EXPECT_TRUE(WebService().WebPassword.empty());
    WebService().GVWSserver =
        host;  // the stand-in's port, as the test's own settings would name it
    QtSecretKeyring nextRun{QString::fromLatin1(kService)};
    SetKeyring(&nextRun);
    RestoreWebAccountSecret();
    EXPECT_EQ(WebService().WebPassword, "tok-5b81c2");
    EXPECT_EQ(WebService().WebUserId, 4711);

    // Nothing in the home, the settings or anything else the program wrote holds the secret or
    // the typed password (the keyring's own files are in the data folder, encrypted).
    SaveSettings();
    for (const char* folder : {"HOME", "XDG_CONFIG_HOME", "XDG_RUNTIME_DIR"})
        for (const char* secret : {"tok-5b81c2", "typed-pw-31"})
            EXPECT_TRUE(FilesHolding(std::getenv(folder), secret).empty())
                << folder << " " << secret;

    LogOutWebAccount();
    EXPECT_EQ(LookUp(entry), "");
    EXPECT_EQ(nextRun.Read(entry).status, KeyringResult::Status::NotFound);
    SetKeyring(previous);
    ResetProgramState();
}

TEST(NoSecretService, NothingIsKeptAnywhereAndTheReasonIsGiven) {
    if (!EnvSet("DARVELLO_NO_SECRET_SERVICE"))
        GTEST_SKIP() << "runs without a D-Bus session (ctest NoSecretService)";
    EnsureApplication();
    ResetProgramState();
    const fs::path config = fs::temp_directory_path() / "darvello-no-keyring-config";
    fs::remove_all(config);
    fs::create_directories(config);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    QtSecretKeyring keyring{QString::fromLatin1(kService)};
    SecretKeyring* previous = SetKeyring(&keyring);
    const KeyringResult written = keyring.Write("probe", "tok-probe");
    EXPECT_NE(written.status, KeyringResult::Status::Done);
    EXPECT_FALSE(written.error.empty());

    SecretEventfulUi ui;
    ui.AnswerMessageBox(vbOK);
    LogInThroughTheWindow("tok-mem-77");
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_FALSE(WebLogin().keyringProblem.empty());
    ASSERT_EQ(ui.Prompts().size(), 1U);
    EXPECT_EQ(ui.Prompts()[0].text, KeyringProblemText(WebLogin().keyringProblem));
    SaveSettings();
    EXPECT_TRUE(FilesHolding(config, "tok-mem-77").empty());
    EXPECT_TRUE(FilesHolding(config, "tok-probe").empty());
    SetKeyring(previous);
    ResetProgramState();
    fs::remove_all(config);
}

}  // namespace
