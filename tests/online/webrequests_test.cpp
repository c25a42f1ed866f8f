// The requests of the online shop's web service against a stand-in service on this machine:
// addresses key for key, the listings and their pair tables, item and document downloads, and
// every failure the service or the network can give.
#include "online/webrequests.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/weblistings.h"
#include "online/webservice.h"
#include "platform/web/web.h"
#include "shell/programstate.h"
#include "testing/http_standin.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

// Opened in binary so that the "\r\n" ends of an exchange file compare byte for byte on every
// platform. A file that cannot be opened reads as an empty string rather than failing here.
std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

// An exchange file of more than 1078 bytes, and a PDF.
std::string ExchangeFileBytes() {
    std::string text = "<BRAND>\r\nNAME=Acme\r\n</BRAND>\r\n<FIXTURE>\r\n";
    while (text.size() < 1500) text += "NOTES=A line of notes to make the file long enough\r\n";
    return text + "</FIXTURE>\r\n";
}
std::string PdfBytes() {
    return "%PDF-1.4\n" + std::string(2000, 'x');
}

// Gives each test a fresh program state and its own folders, so files left by one test cannot
// satisfy another. A test calls Serve before its first request; the service and the folder live
// until the fixture is destroyed, after TearDown.
class WebRequestsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        // A failed ASSERT in SetUp keeps the test body from running, so no test writes to folders
        // that were never made.
        ASSERT_TRUE(folder_.Make("darvello-web"));
        FileDirectory = (folder_.Path() / "Files").string();
        LibraryDirectory = (folder_.Path() / "Library").string();
        fs::create_directories(FileDirectory);
        fs::create_directories(LibraryDirectory);
    }
    void TearDown() override { ResetProgramState(); }
    // Serves `handler` and points the setting at it.
    void Serve(HttpStandIn::Handler handler) {
        service_ = std::make_unique<HttpStandIn>(std::move(handler));
        ASSERT_GT(service_->Port(), 0);
        WebService().GVWSserver = service_->Host();
    }
    std::string Root() const { return "http://" + service_->Host(); }

    TempFolder folder_;
    std::unique_ptr<HttpStandIn> service_;
};

// Runs without the fixture, since it only builds addresses and sends nothing. It therefore resets
// the program state itself, before and after, so that its server names do not reach other tests.
TEST(WebRequestAddresses, KeysStandInTheOrderEachActionSends) {
    ResetProgramState();
    WebService().GVWSserver = "ws.shop.example";
    const std::string root = "https://ws.shop.example/apipt.jsp?disp=";
    struct Case {
        // The addresses are built while the array is filled, so the server name has to be set
        // before this point. Special characters in values are percent-encoded: "p&w d" becomes
        // "p%26w%20d", as a bare "&" would start a new key.
        std::string url, expected;
    } cases[] = {
        {LoginRequestUrl("ann", "p&w d"),
         root + "verifyaccountstatus&usrname=ann&pwrd=p%26w%20d&id=0&format=darvello9"
                "&application=darvello"},
        {CreateAccountRequestUrl("ann", "pw", "Ann", "O'Neil"),
         root + "createaccount&usrname=ann&pwrd=pw&format=darvello9&application=darvello"
                "&firstname=Ann&lastname=O%27Neil"},
        {ManufacturerListingUrl("u", "p", kShopGels),
         root + "vivirozavarIDU&usrname=u&pwrd=p&dtype=gel&action=manuflisting&format=darvello9"
                "&application=darvello"},
        {CategoryListingUrl("u", "p", kShopFixtures, "12"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&dtype=fx&manuid=12&action=catlisting"
                "&format=darvello9&application=darvello"},
        {ItemListingUrl("u", "p", kShopGels, "12", "7"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&dtype=gel&manuid=12&catid=7&action=datalisting"
                "&format=darvello9&application=darvello"},
        {ImportItemUrl("u", "p", kShopLamps, "99", "10.0.0"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&format=darvello9&dtype=bulb&itemid=99"
                "&action=importitem&application=darvello&appversion=10.0.0"},
        {ItemDetailUrl("u", "p", kShopGobos, "5", "655877"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&format=darvello&dtype=gobo&itemid=5"
                "&action=itemdetail&application=darvello&revision=655877"},
        {DownloadItemUrl("u", "p", kShopFixtures, "5"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&format=darvello9&dtype=fx&itemid=5"
                "&action=downloaditem&application=darvello"},
        {ImportProjectUrl("u", "p", "show one.ovd"),
         root + "vivirozavarIDU&usrname=u&pwrd=p&format=darvello9&filename=show%20one.ovd"
                "&action=importproject&application=darvello"},
    };
    for (const Case& c : cases) EXPECT_EQ(c.url, c.expected);
    // A host the setting cannot name is never used: the built-in one takes its place.
    WebService().GVWSserver = "evil.example/path?x=";
    // The setting is dropped as a whole, not shortened to its host part: "evil.example" appears
    // nowhere in the result, and the scheme is https again.
    EXPECT_EQ(WebServiceRoot(), std::string("https://") + kDefaultWebServiceHost);
    WebService().GVWSserver = "127.0.0.1:8080";
    EXPECT_EQ(WebServiceRoot(), "http://127.0.0.1:8080");
    ResetProgramState();
}

TEST(WebListings, PairTablesAsTheListingsAreRead) {
    // The expected row counts fit half the last field's index, rounded half to even, plus one.
    // Four fields give 1.5, so 2, so three rows with an empty last one; six give 2.5, also 2, so
    // three full rows. Code that walks a table must expect that empty row. "&sbquo;" stands for a
    // comma inside a name, as a plain one would split it, and only in lower case.
    struct Case {
        std::string listing;
        std::vector<PairRow> rows;  // rows 1 to N
    } cases[] = {
        {"Acme,12,Beta&sbquo; Inc,7", {{"Acme", "12", ""}, {"Beta, Inc", "7", ""}, {}}},
        {"Acme,12,", {{"Acme", "12", ""}, {}}},
        {"A,1,B,2,C,3", {{"A", "1", ""}, {"B", "2", ""}, {"C", "3", ""}}},
        {"", {{}}},
        {"Only", {{"Only", "", ""}}},
        {"A&SBQUO;B,1", {{"A&SBQUO;B", "1", ""}}},
        // Line breaks at the ends of the reply and of its fields are no part of a name or id.
        {"Acme,12\r\n", {{"Acme", "12", ""}}},
        {"Acme,12\n", {{"Acme", "12", ""}}},
        {"\r\nAcme,12\r", {{"Acme", "12", ""}}},
        {"Acme\r\n,12\n,Beta,7", {{"Acme", "12", ""}, {"Beta", "7", ""}, {}}},
        {"Acme,12,\r\n", {{"Acme", "12", ""}, {}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.listing);
        const PairList list = ParsePairList(c.listing);
        // An ASSERT, because the loop below indexes up to this bound. Row 0 exists but stays
        // blank; the data starts at row 1.
        ASSERT_EQ(list.UBound(), static_cast<int32_t>(c.rows.size()));
        EXPECT_EQ(list(0), PairRow{});
        for (size_t r = 0; r < c.rows.size(); ++r)
            EXPECT_EQ(list(static_cast<int32_t>(r + 1)), c.rows[r]) << "row " << r + 1;
    }
    // A listing pairs every name with a number; anything else the service sends is none.
    const std::pair<std::string, bool> listings[] = {
        {"Acme,12", true},
        {"Acme,12,", true},
        {" A , 7 ,B,-3.5", true},
        {",5", true},
        {"", false},
        {"Only", false},
        {"A,1,B", false},
        {"A,x", false},
        {"A,1,,", false},
        {"A,1.2.3", false},
        {"A,1e300,B,2.5E-3", true},
        {"A,1e,B,2", false},
        {"A,e5", false},
        {"Error 500, NullPointerException at ns:mdl.getGVItemDetail_XML", false},
        {"Acme,12\r\n", true},
        {"Acme,12\n", true},
        {"Acme,12 \r\n", true},
        {"Acme,12\r\n ", true},
        {"Acme,12,\r\n", true},
        {"Acme,1\r\n2", false},  // a line break inside an id is no number
        {"Acme,12\r\nBeta,7", false},
    };
    // ParsePairList makes rows of any text, so this check is what tells a listing from an error
    // message. "Error 500, NullPointerException..." also splits into a name and an id, and only
    // the id not being a number gives it away. One comma at the end is accepted, but "A,1,," is
    // not, because its second pair has an empty id.
    for (const auto& [listing, is] : listings) EXPECT_EQ(IsListing(listing), is) << listing;
    // A row's id: its leading number, halves to the even one; none (0) past 15 digits.
    const std::pair<std::string, int64_t> ids[] = {
        {"12", 12},
        {" 7 ", 7},
        {"2.5", 2},
        {"3.5", 4},
        {"801x", 801},
        {"abc", 0},
        {"", 0},
        {"-4", -4},
        {"8999999999999999", 8999999999999999},
        {"9000000000000000", 0},
        {"1e300", 0},
        {"-99999999999999999999", 0},
        {std::string(400, '9'), 0},
    };
    // "2.5" gives 2 and "3.5" gives 4, both rounded to the even neighbour. The largest id taken
    // here is 8999999999999999, while 9000000000000000 already gives 0; both lie below 2^53, up to
    // which a double holds every whole number exactly. Text with no leading number gives 0 as
    // well.
    for (const auto& [id, number] : ids) EXPECT_EQ(ListingIdNumber(id), number) << id;
    // The split comes before the replacement: "a:b" turns into "a,b" and stays one part. In the
    // other order it would fall into two.
    EXPECT_EQ(SplitAndReplace("cloud_x,a:b,c", ":", ","),
              (std::vector<std::string>{"cloud_x", "a,b", "c"}));
    // An empty search text replaces nothing. Below, an empty input gives no parts at all, while a
    // single comma gives two empty ones.
    EXPECT_EQ(SplitAndReplace("cloud_x,a:b,c", "", ","),
              (std::vector<std::string>{"cloud_x", "a:b", "c"}));
    EXPECT_TRUE(SplitAndReplace("", ":", ",").empty());
    EXPECT_EQ(SplitAndReplace(",", "", ""), (std::vector<std::string>{"", ""}));
    // A part loses the line breaks at its ends and the blanks beyond them, not its own blanks
    // nor a line break inside it.
    EXPECT_EQ(SplitAndReplace("\r\n Acme ,1\n2, 12 \r\n ", "", ""),
              (std::vector<std::string>{" Acme ", "1\n2", " 12 "}));
    EXPECT_EQ(SplitAndReplace("\r\n,\n", "", ""), (std::vector<std::string>{"", ""}));
}

TEST_F(WebRequestsTest, AListingIsTheVisibleTextOfTheReplyAndReachesTheServiceKeyForKey) {
    Serve([](const std::string&) {
        return HttpStandIn::Reply{200, "<html><body><p>Acme,12,Beta&amp;Co,7</p></body></html>",
                                  "text/html", 100};
    });
    WebService().WebUserName = "ann lee";
    WebService().WebPassword = "t0k&n";
    ScriptedUi ui;
    // The manufacturer id comes before the kind here and the category id last, whereas
    // ItemListingUrl takes the kind before both ids. Both ids are strings, so swapped ones would
    // still compile; the manuid=12 and catid=7 checked below would show it.
    EXPECT_EQ(
        GetItemListing(WebService().WebUserName, WebService().WebPassword, "12", kShopGels, "7"),
        "Acme,12,Beta&Co,7");
    ASSERT_EQ(service_->Targets().size(), 1u);
    EXPECT_EQ(service_->Targets()[0],
              "/apipt.jsp?disp=vivirozavarIDU&usrname=ann%20lee&pwrd=t0k%26n&dtype=gel&manuid=12"
              "&catid=7&action=datalisting&format=darvello9&application=darvello");
    EXPECT_GT(ui.DoEventsCalls(), 0) << "the windows live while the request waits";
}

TEST_F(WebRequestsTest, ScriptsAndStylesOfAReplyAreNoTextAndAreSkippedInOnePass) {
    std::string reply;
    // The handler holds the reply by reference, so each case changes the answer without a new
    // service. The reply must be set before the request is made.
    Serve([&](const std::string&) { return HttpStandIn::Reply{200, reply, "text/html"}; });
    ScriptedUi ui;
    struct Case {
        std::string reply, text;
    } cases[] = {
        {"<p>A,1</p><SCRIPT>x='B,2'</Script><style>p{}</STYLE><p>,C,3</p>", "A,1,C,3"},
        {"<p>A,1</p><script>x</script><script>never closed", "A,1never closed"},
    };
    // Tag names match in any mix of cases, and a closed script or style vanishes with its content.
    // A script that is never closed loses only its tag, so "never closed" stays in the text.
    for (const Case& c : cases) {
        reply = c.reply;
        EXPECT_EQ(GetManufacturerListing("u", "p", kShopGels), c.text) << c.reply;
    }
    // A reply of many scripts, closed or not, is read in a moment.
    for (const char* piece : {"<script>x</script>", "<script>", "<STYLE>"}) {
        // Three million bytes hold about 375,000 "<script>" tags. If each unclosed one searched
        // the rest of the reply for its end tag, that would be some 5.6e11 characters to look at,
        // far beyond the five seconds allowed below.
        reply = "A,1";
        while (reply.size() < 3'000'000) reply += piece;
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(GetManufacturerListing("u", "p", kShopGels), "A,1") << piece;
        EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count(),
                  5.0)
            << piece;
    }
}

TEST_F(WebRequestsTest, AServiceThatFailsOrIsNotThereGivesNoReply) {
    Serve([](const std::string& target) {
        if (target.find("datalisting") != std::string::npos)
            return HttpStandIn::Reply{500, "Internal error page"};
        return HttpStandIn::Reply{404, "<html>Not found</html>"};
    });
    ScriptedUi ui;
    // The status decides, not the body: both error replies carry text, yet the caller gets an
    // empty string. No VbError is raised for these failures, nor for the dead port below, so
    // callers have to test for an empty reply.
    EXPECT_EQ(GetItemListing("u", "p", "1", kShopGels, "2"), "");
    EXPECT_EQ(GetManufacturerListing("u", "p", kShopGels), "");
    // A port nobody listens on.
    WebService().GVWSserver = "127.0.0.1:9";
    EXPECT_EQ(VerifyWebAccount("u", "p"), "");
}

TEST_F(WebRequestsTest, NothingIsFetchedOffTheConfiguredService) {
    Serve([](const std::string&) { return HttpStandIn::Reply{200, ExchangeFileBytes()}; });
    const std::string path = (fs::path(LibraryDirectory) / "kept.dat").string();
    std::ofstream(path) << "old";
    ScriptedUi ui;
    // Each address misses the configured service in one way: another host, another loopback
    // address and port, another scheme on the right host, and a user name put before the right
    // host.
    for (const std::string& url :
         {std::string("https://other.example/x.dat"), std::string("http://127.0.0.2:1/x.dat"),
          "ftp://" + service_->Host() + "/x.dat", "http://user@" + service_->Host() + "/x.dat"}) {
        SCOPED_TRACE(url);
        try {
            DownloadFile(url, path, DownloadKind::ExchangeFile);
            ADD_FAILURE() << "fetched";
        } catch (const VbError& e) {
            EXPECT_EQ(e.Number(), kErrWebRefusedAddress);
            // Request addresses carry the user name and password as keys, so the error text is
            // checked not to contain one of those keys.
            EXPECT_EQ(e.Description().find("usrname"), std::string::npos);
        }
        EXPECT_THROW(GetServiceReply(url), VbError);
    }
    EXPECT_TRUE(service_->Targets().empty());
    EXPECT_EQ(ReadAll(path), "old");
    // An empty address or path is refused before anything is sent.
    try {
        DownloadFile("", path, DownloadKind::ExchangeFile);
        ADD_FAILURE();
    } catch (const VbError& e) {
        // An empty address gives number 5, Visual Basic's invalid procedure call, and not the
        // number of a refused address.
        EXPECT_EQ(e.Number(), 5);
    }
}

TEST_F(WebRequestsTest, AnImportedItemIsDownloadedWholeOrNotAtAll) {
    struct Case {
        const char* name;
        std::string reply;  // of importitem; "$" stands for the service's root
        std::string file;   // the bytes the file's address gives
        // "path" stands for the full path of the downloaded file; any other value is compared as
        // it is written.
        std::string result;
        int errorNumber;  // 0 none
        bool replaced;
    } cases[] = {
        {"an exchange file", "$/files/item.dat", ExchangeFileBytes(), "path", 0, true},
        {"its address ending in a line break", "$/files/item.dat\r\n", ExchangeFileBytes(), "path",
         0, true},
        {"the account refused", "Account NOT Verified", ExchangeFileBytes(), "invalid account", 0,
         false},
        {"no answer", "", ExchangeFileBytes(), "", 0, false},
        {"1078 bytes", "$/files/item.dat", ExchangeFileBytes().substr(0, 1078), "", 1, false},
        {"the not-found page", "$/files/item.dat",
         "<html><body>" + std::string(2000, ' ') + "No such file</body></html>", "", 1, false},
        {"off the service", "https://files.other.example/item.dat", ExchangeFileBytes(), "",
         kErrWebRefusedAddress, false},
    };
    // The last cases separate the checks. A file of exactly 1078 bytes is refused, so a good one
    // must be longer; the not-found page is longer than that and is refused for its content. An
    // empty reply or a refused account raises no error and shows only in the result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::string reply = c.reply;
        Serve([&](const std::string& target) {
            if (target.find("importitem") != std::string::npos) {
                std::string r = reply;
                if (!r.empty() && r[0] == '$')
                    r = "http://" + WebService().GVWSserver + r.substr(1);
                return HttpStandIn::Reply{200, r};
            }
            return HttpStandIn::Reply{200, c.file, "application/octet-stream"};
        });
        // The same name that DownloadImportItem writes to, so the old content shows whether a
        // failed download touched it.
        const fs::path path = fs::path(LibraryDirectory) / "tmp_gvws_download.dat";
        std::ofstream(path) << "previous";
        ScriptedUi ui;
        std::string result;
        int number = 0;
        try {
            // When this throws, the result keeps its initial empty string, which is what the error
            // cases expect.
            result = DownloadImportItem("u", "p", kShopFixtures, "5", "10.0.0");
        } catch (const VbError& e) {
            number = e.Number();
        }
        EXPECT_EQ(number, c.errorNumber);
        EXPECT_EQ(result, c.result == "path" ? path.string() : c.result);
        EXPECT_EQ(ReadAll(path), c.replaced ? c.file : "previous");
        // No temporary file of the download is left beside it.
        int files = 0;
        for (const auto& entry : fs::directory_iterator(LibraryDirectory))
            files += entry.is_regular_file();
        EXPECT_EQ(files, 1);
    }
}

TEST_F(WebRequestsTest, AnItemsXmlIsKeptWholeOnlyWhenItParses) {
    std::string body = "<?xml version=\"1.0\"?><item><name>Gobo &amp; Co</name></item>";
    Serve([&](const std::string&) { return HttpStandIn::Reply{200, body, "text/xml"}; });
    {
        ScriptedUi ui;
        // The XML comes back byte for byte, with its declaration and "&amp;" intact, unlike a
        // listing, which is reduced to its visible text.
        EXPECT_EQ(getGVItemDetail_XML("u", "p", kShopGobos, "5", "655877"), body);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    body = "<item><name>cut short";
    ScriptedUi ui;
    // The answer is queued before the call, because the message box opens inside it. The first
    // call above leaves out the last argument, so a caller need not ask whether the failure was
    // reported.
    ui.AnswerMessageBox(vbOK);
    bool reported = false;
    EXPECT_EQ(getGVItemDetail_XML("u", "p", kShopGobos, "5", "655877", &reported), "");
    EXPECT_TRUE(reported) << "the caller says nothing more";
    EXPECT_NE(ui.PromptLog().find("its reply is damaged (no whole XML document)"),
              std::string::npos)
        << ui.PromptLog();
    EXPECT_NE(service_->Targets().back().find("&revision=655877"), std::string::npos);
}

TEST_F(WebRequestsTest, ADocumentGoesToTheDownloadsFolderUnderAPlainName) {
    std::string reply;
    Serve([&](const std::string& target) {
        // Two requests make one document: downloaditem answers with a status and an address, and
        // any other target gives the PDF itself.
        if (target.find("downloaditem") != std::string::npos) return HttpStandIn::Reply{200, reply};
        return HttpStandIn::Reply{200, PdfBytes(), "application/pdf"};
    });
    const auto link = [this](const std::string& name) { return "1," + Root() + "/docs/" + name; };
    ScriptedUi ui;
    // No document: status 0, or no number.
    for (const char* none : {"0,http://x/doc.pdf", "x,http://x/doc.pdf", ""}) {
        reply = none;
        EXPECT_EQ(DownloadDocumentItem("u", "p", kShopFixtures, "5"), "") << none;
    }
    reply = link("doc.pdf");
    const fs::path doc = fs::path(DownloadsFolder()) / "doc.pdf";
    EXPECT_EQ(DownloadDocumentItem("u", "p", kShopFixtures, "5"), doc.string());
    EXPECT_EQ(ReadAll(doc), PdfBytes());
    // A name with folders in it stays in the downloads folder.
    reply = link("..%2F..%2Fnotes/../../evil.pdf");
    const std::string evil = DownloadDocumentItem("u", "p", kShopFixtures, "5");
    // Only the folder is checked, so the test does not fix which file name is made from such an
    // address.
    EXPECT_EQ(fs::path(evil).parent_path(), fs::path(DownloadsFolder()));
    // A file of the same name is replaced only when the user says so.
    std::ofstream(doc, std::ios::trunc) << "mine";
    reply = link("doc.pdf");
    // Each answer serves the one question of the next call. "No" gives an empty result, the same
    // as when there is no document, and keeps the user's file.
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(DownloadDocumentItem("u", "p", kShopFixtures, "5"), "");
    EXPECT_EQ(ReadAll(doc), "mine");
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(DownloadDocumentItem("u", "p", kShopFixtures, "5"), doc.string());
    EXPECT_EQ(ReadAll(doc), PdfBytes());
}

// A user interface whose event processing asks for another request while the first waits.
class ImpatientUi : public ScriptedUi {
  public:
    // Called while a request waits, so the request made here is nested in the outer one. The
    // refusal is caught on the spot; otherwise it would travel up through the outer request and
    // end it.
    void ProcessPendingEvents() override {
        ScriptedUi::ProcessPendingEvents();
        if (tried_) return;
        // Set before the nested request, so that event processing started from within it cannot
        // come back here and ask again.
        tried_ = true;
        try {
            GetManufacturerListing("u", "p", kShopGels);
        } catch (const VbError& e) {
            // Only the busy error counts; any other number leaves the flag false and the test
            // fails.
            refused_ = e.Number() == kErrWebBusy;
        }
    }
    bool refused_ = false;

  private:
    bool tried_ = false;
};

TEST_F(WebRequestsTest, NoRequestStartsWhileAnotherWaits) {
    Serve([](const std::string&) { return HttpStandIn::Reply{200, "A,1", "text/plain", 300}; });
    ImpatientUi ui;
    EXPECT_EQ(GetManufacturerListing("u", "p", kShopGels), "A,1");
    EXPECT_TRUE(ui.refused_);
    // One target means the refused request never reached the service, while the outer one still
    // got its answer. The later call runs undisturbed, as the user interface tries its nested
    // request only once.
    EXPECT_EQ(service_->Targets().size(), 1u);
    // Once it is answered, the next one runs.
    EXPECT_EQ(GetManufacturerListing("u", "p", kShopGels), "A,1");
}

}  // namespace
