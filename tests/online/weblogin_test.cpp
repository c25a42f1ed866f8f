// The web account's login without its window: one rule for the replies of a login and an
// account creation, the texts shown on a failure, and where the account's secret is kept (the
// keyring, never the settings file; a machine without a keyring keeps nothing).
#include "online/weblogin.h"

#include <gtest/gtest.h>

#include <string>

#include "online/webservice.h"
#include "platform/web/web.h"
#include "shell/programstate.h"
#include "testing/memory_keyring.h"

namespace {

class WebLoginTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        WebService().GVWSserver = "shop.example";
    }
    void TearDown() override { ResetProgramState(); }
    MemoryKeyring keyring;
};

TEST(WebLoginReplies, OneRuleReadsTheLoginAndTheAccountCreation) {
    struct Case {
        const char* reply;
        bool accepted;
        double userId;
        const char* secret;
        const char* message;
    };
    const Case cases[] = {
        {"1,4711,Jo,tok-A", true, 4711, "tok-A", ""},
        {"2,12,Jo, tok-B ", true, 12, "tok-B", ""},  // any status above 0; the secret trimmed
        {" 1 ,7,x,t", true, 7, "t", ""},
        {"0,Wrong password", false, 0, "", "Wrong password"},
        {"0,User exists", false, 0, "", "User exists"},
        {"no,Account locked", false, 0, "", "Account locked"},  // no number: a refusal
        {"1,4711,Jo", false, 0, "", ""},                        // too few fields: nothing stored
        {"1,4711,Jo,", false, 0, "", ""},                       // an empty secret is no login
        {"1,abc,Jo,tok", false, 0, "", ""},                     // a user id that is no number
        // A user id of more digits than are kept exactly is no login.
        {"1,999999999999999,Jo,tok", true, 999999999999999, "tok", ""},
        {"1,0000000000000004711,Jo,tok", true, 4711, "tok", ""},
        {"1,1000000000000000,Jo,tok", false, 0, "", ""},
        {"1,99999999999999999999999999999,Jo,tok", false, 0, "", ""},
        // A status that is not a whole number above 0 refuses; its second field is the reason.
        {"1x,Try later,Jo,tok", false, 0, "", "Try later"},
        {"-1,Suspended,Jo,tok", false, 0, "", "Suspended"},
        {"00,Unknown user,Jo,tok", false, 0, "", "Unknown user"},
        {"<html><body>Internal error", false, 0, "", ""},  // a damaged page
        // A reply that ends with a line break keeps none in the secret or the message.
        {"1,4711,Jo,tok-A\r\n", true, 4711, "tok-A", ""},
        {"1,4711,Jo,tok-A\n", true, 4711, "tok-A", ""},
        {"1,4711,Jo,tok-A \r", true, 4711, "tok-A", ""},
        {"1,4711,Jo,\r\n", false, 0, "", ""},
        {"0,Wrong password\r\n", false, 0, "", "Wrong password"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.reply);
        const WebLoginReply r = ReadWebLoginReply(c.reply);
        EXPECT_TRUE(r.answered);
        EXPECT_EQ(r.accepted, c.accepted);
        EXPECT_EQ(r.userId, c.userId);
        EXPECT_EQ(r.secret, c.secret);
        EXPECT_EQ(r.message, c.message);
    }
    // A user id of more digits than a number holds is refused as well, not taken for an error.
    WebLoginReply huge;
    EXPECT_NO_THROW(huge = ReadWebLoginReply("1," + std::string(400, '9') + ",Jo,tok"));
    EXPECT_TRUE(huge.answered);
    EXPECT_FALSE(huge.accepted);
    EXPECT_EQ(huge.userId, 0);
    for (const char* nothing : {"", "   "}) {
        const WebLoginReply r = ReadWebLoginReply(nothing);
        EXPECT_FALSE(r.answered);
        EXPECT_FALSE(r.accepted);
    }
}

TEST_F(WebLoginTest, FailureTextsAreSentencesThatNameWhatWentWrong) {
    EXPECT_EQ(WebLoginFailureText(ReadWebLoginReply("0,Wrong password"), false),
              "The login was refused: Wrong password");
    EXPECT_EQ(WebLoginFailureText(ReadWebLoginReply("0,Name taken"), true),
              "The account was not created: Name taken");
    EXPECT_EQ(WebLoginFailureText(ReadWebLoginReply(""), false),
              "shop.example did not answer. Please check your internet connection, then try "
              "again.");
    for (const char* unread : {"1,4711,Jo", "1,123456789012345678901,Jo,tok"})
        EXPECT_EQ(WebLoginFailureText(ReadWebLoginReply(unread), false),
                  "The reply of shop.example could not be read, so you are not logged in. Please "
                  "try again later or contact the webmaster.");
    EXPECT_NE(WebLoginInstructionText().find("shop.example"), std::string::npos);
}

TEST_F(WebLoginTest, AnAcceptedLoginKeepsItsSecretInTheKeyringAndLogoutRemovesIt) {
    AcceptWebLogin("jo@example.com", ReadWebLoginReply("1,4711,Jo,tok-A"));
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_EQ(WebService().WebUserName, "jo@example.com");
    EXPECT_EQ(WebService().WebPassword, "tok-A");
    EXPECT_EQ(WebService().WebUserId, 4711);
    EXPECT_TRUE(WebLogin().keyringProblem.empty());
    const std::string name = WebAccountKeyringName("shop.example", "jo@example.com");
    ASSERT_EQ(keyring.secrets.count(name), 1U);
    EXPECT_EQ(keyring.secrets[name], "4711\ntok-A");

    // The next start: the user name comes from the settings, the secret from the keyring.
    WebService().WebPassword.clear();
    WebService().WebUserId = 0;
    RestoreWebAccountSecret();
    EXPECT_EQ(WebService().WebPassword, "tok-A");
    EXPECT_EQ(WebService().WebUserId, 4711);

    LogOutWebAccount();
    EXPECT_FALSE(WebLogin().WebLoggedIn);
    EXPECT_TRUE(WebService().WebUserName.empty());
    EXPECT_TRUE(WebService().WebPassword.empty());
    EXPECT_EQ(WebService().WebUserId, 0);
    EXPECT_TRUE(keyring.secrets.empty());
    // The largest user id taken comes back from the keyring as it was.
    AcceptWebLogin("jo", ReadWebLoginReply("1,999999999999999,Jo,tok-B"));
    EXPECT_EQ(keyring.secrets[WebAccountKeyringName("shop.example", "jo")],
              "999999999999999\ntok-B");
    WebService().WebPassword.clear();
    WebService().WebUserId = 0;
    RestoreWebAccountSecret();
    EXPECT_EQ(WebService().WebPassword, "tok-B");
    EXPECT_EQ(WebService().WebUserId, 999999999999999);
}

TEST_F(WebLoginTest, WithoutAKeyringNothingIsKeptAndTheReasonIsShown) {
    keyring.available = false;
    AcceptWebLogin("jo", ReadWebLoginReply("1,5,Jo,tok"));
    // This run goes on logged in; the reason is there for the window to say.
    EXPECT_TRUE(WebLogin().WebLoggedIn);
    EXPECT_EQ(WebService().WebPassword, "tok");
    EXPECT_EQ(WebLogin().keyringProblem, "no keyring service is running");
    EXPECT_NE(KeyringProblemText(WebLogin().keyringProblem).find("asks for it again"),
              std::string::npos);

    // The next start finds no secret, so the password is asked for again.
    ResetWebLoginState();
    WebService().WebPassword.clear();
    RestoreWebAccountSecret();
    EXPECT_TRUE(WebService().WebPassword.empty());
    EXPECT_EQ(WebService().WebUserId, 0);
    EXPECT_EQ(WebLogin().keyringProblem, "no keyring service is running");
}

TEST_F(WebLoginTest, AnOldSettingsFilesSecretMovesToTheKeyring) {
    // ReadSettings has taken the user, id and secret of an older file's keys.
    WebService().WebUserName = "jo";
    WebService().WebUserId = 9;
    WebService().WebPassword = "old-secret";
    RestoreWebAccountSecret();
    EXPECT_EQ(keyring.secrets[WebAccountKeyringName("shop.example", "jo")], "9\nold-secret");
    EXPECT_EQ(WebService().WebPassword, "old-secret");

    // With no keyring to take it, the secret is dropped rather than left to the file.
    MemoryKeyring none;
    none.available = false;
    WebService().WebPassword = "old-secret";
    RestoreWebAccountSecret();
    EXPECT_TRUE(WebService().WebPassword.empty());
    EXPECT_FALSE(WebLogin().keyringProblem.empty());

    // Nobody named: nothing is looked up, and no secret stays.
    WebService().WebUserName.clear();
    WebService().WebPassword = "stray";
    RestoreWebAccountSecret();
    EXPECT_TRUE(WebService().WebPassword.empty());
}

TEST_F(WebLoginTest, AResetStateEqualsAFreshOne) {
    WebLogin().WebLoggedIn = true;
    WebLogin().keyringProblem = "x";
    WebWaits().replyTimeoutMs = 5;
    WebWaits().cancelAsked = true;
    ResetProgramState();
    EXPECT_FALSE(WebLogin().WebLoggedIn);
    EXPECT_TRUE(WebLogin().keyringProblem.empty());
    EXPECT_EQ(WebWaits().replyTimeoutMs, WebWaitState{}.replyTimeoutMs);
    EXPECT_FALSE(WebWaits().cancelAsked);
    EXPECT_FALSE(WebWaits().waiting);
}

}  // namespace
