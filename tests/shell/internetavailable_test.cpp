// The connection test, driven through a fake web client (no network).
#include "shell/internetavailable.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <mutex>
#include <thread>

#include "online/webaccount.h"
#include "platform/web/web.h"
#include "shell/settings.h"
#include "shell/shell_testing.h"
#include "testing/scripted_ui.h"

namespace {

// Answers each request with the reply the test has set and keeps a copy of the request for later
// checks. The connected flag and the reply are read without the lock, so a test sets them before
// it starts a request.
class FakeWebClient : public WebClient {
  public:
    bool connected = false;
    WebReply reply;

    bool IsMachineConnected() override { return connected; }
    WebReply Send(const WebRequest& request) override {
        {
            // Requests can be sent from another thread than the test's, so the list is guarded.
            // The inner block releases the lock before the reply is copied out.
            std::lock_guard<std::mutex> lock(mutex_);
            requests_.push_back(request);
        }
        return reply;
    }
    std::vector<WebRequest> Requests() {
        // Hands out a copy made under the lock, so the test can look through it without holding
        // the lock.
        std::lock_guard<std::mutex> lock(mutex_);
        return requests_;
    }

  private:
    std::mutex mutex_;
    std::vector<WebRequest> requests_;
};

class InternetAvailable : public shelltest::ShellTest {
  protected:
    void SetUp() override {
        ShellTest::SetUp();
        // The client that was in place is kept and put back in TearDown. That has to happen before
        // web_ dies with the fixture, or the web layer would be left pointing at a destroyed
        // object.
        previous_ = SetWebClient(&web_);
    }
    void TearDown() override {
        SetWebClient(previous_);
        ShellTest::TearDown();
    }
    FakeWebClient web_;
    WebClient* previous_ = nullptr;
};

TEST_F(InternetAvailable, ConnectedMachineNeedsNoRequest) {
    web_.connected = true;
    // The answer is -1 for a connection and 0 for none.
    EXPECT_EQ(IsInternetAvailable("frmCloudServices-Form-Load"), -1);
    EXPECT_TRUE(web_.Requests().empty());
}

TEST_F(InternetAvailable, OfflineMachineThatReachesTheServiceCountsAsConnected) {
    WebService().WebUserName = "ann";
    // The ampersand and the blank are there to test the encoding: sent raw, the ampersand would
    // end the password field early. They become %26 and %20 in the body.
    WebService().WebPassword = "p&ss word";
    WebService().GVWSserver = "shop.example.com";
    web_.reply.answered = true;
    web_.reply.status = 200;
    web_.reply.body = "<ok/>";
    EXPECT_EQ(IsInternetAvailable("test"), -1);
    const auto requests = web_.Requests();
    ASSERT_EQ(requests.size(), 1u);
    EXPECT_EQ(requests[0].url, "https://shop.example.com/account");
    EXPECT_EQ(requests[0].method, "POST");
    EXPECT_EQ(requests[0].body, "username=ann&password=p%26ss%20word");
    // The account's name belongs in the posted body and must not show up in the address.
    EXPECT_EQ(requests[0].url.find("ann"), std::string::npos);
    EXPECT_LE(requests[0].connectTimeoutMs, 5000);
}

TEST_F(InternetAvailable, NoReplyOrAnEmptyReplyIsNoConnection) {
    web_.reply = WebReply{};  // the service could not be reached
    EXPECT_EQ(IsInternetAvailable("test"), 0);
    web_.reply.answered = true;
    web_.reply.status = 200;  // answered, but with nothing
    // Status 200 is not enough: the body must hold something as well.
    EXPECT_EQ(IsInternetAvailable("test"), 0);
}

// The reply comes only after the window events have run three times: a
// wait that did not let them run would never see it.
TEST_F(InternetAvailable, WindowsStayAliveWhileTheRequestWaits) {
    class CountingUi : public ScriptedUi {
      public:
        void ProcessPendingEvents() override {
            ScriptedUi::ProcessPendingEvents();
            ++events;
        }
        // Raised by the waiting side while Send reads it on another thread, hence atomic.
        std::atomic<int> events{0};
    } ui;
    class WaitingClient : public FakeWebClient {
      public:
        explicit WaitingClient(std::atomic<int>& events) : events_(events) {}
        WebReply Send(const WebRequest&) override {
            // The deadline makes a wait that never runs the events fail with an unanswered reply
            // after 20 seconds instead of hanging the test run.
            const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
            while (events_ < 3 && std::chrono::steady_clock::now() < giveUp)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
            WebReply reply;
            reply.answered = events_ >= 3;
            reply.body = reply.answered ? "x" : "";
            return reply;
        }

      private:
        std::atomic<int>& events_;
    } client(ui.events);
    SetWebClient(&client);
    EXPECT_EQ(WebAccountRequest("a", "b"), "x");
    EXPECT_GE(ui.events, 3);
    // The local client is destroyed when the test ends, so the fixture's client goes back first.
    // The checks above do not leave the test on failure, which keeps this line reached.
    SetWebClient(&web_);
}

TEST(WebLayer, FormValuesAreEncoded) {
    EXPECT_EQ(UrlEncode("Az09-._~"), "Az09-._~");
    // Encoding works on UTF-8 bytes: é is the two bytes C3 and A9, so it gives two escapes.
    EXPECT_EQ(UrlEncode("a b&c=d/é"), "a%20b%26c%3Dd%2F%C3%A9");
    EXPECT_EQ(UrlEncode(""), "");
}

TEST(WebLayer, OnlySecureAddressesAreFetched) {
    // Plain http reaches this machine's loopback address only.
    for (const char* ok :
         {"https://a.example", "HTTPS://a.example/x?y=1", "http://127.0.0.1:8080/x",
          "HTTP://localhost/", "http://[::1]:5/", "http://127.1.2.3"})
        EXPECT_TRUE(IsSecureWebAddress(ok)) << ok;
    for (const char* refused :
         {"http://a.example", "https://", "https:///path", "file:///etc/passwd", "ftp://a",
          "a.example", "", "http://127.0.0.1.a.example/", "http://user@127.0.0.1/",
          "http://128.0.0.1/", "http://127.0.0.256/", "http://localhost.a.example/"})
        EXPECT_FALSE(IsSecureWebAddress(refused)) << refused;
    // Refused before anything is sent.
    CurlWebClient client;
    WebRequest request;
    request.url = "http://a.example:9/";
    const WebReply reply = client.Send(request);
    EXPECT_FALSE(reply.answered);
    EXPECT_EQ(reply.error, "only https addresses are fetched");
}

TEST(WebLayer, AServiceThatDoesNotAnswerGivesUpQuickly) {
    // A closed port on this machine: nothing leaves it.
    CurlWebClient client;
    WebRequest request;
    request.url = "https://127.0.0.1:9/account";
    // The steady clock is not moved by changes to the system time, so the limit below measures the
    // real wait.
    const auto start = std::chrono::steady_clock::now();
    const WebReply reply = client.Send(request);
    EXPECT_FALSE(reply.answered);
    EXPECT_TRUE(reply.body.empty());
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(9));
}

}  // namespace
