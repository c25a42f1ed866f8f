// The cloud window's rules for its browsers' navigations: which links run a command, which go on,
// which open in the desktop's browser, and that a command word from any other site never runs.
#include "online/cloudcommands.h"

#include <gtest/gtest.h>

#include <cctype>
#include <string>
#include <vector>

#include "model/userfolders.h"
#include "online/webservice.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

// Tests the decisions behind the cloud window without opening a browser: page addresses are built
// per tab, and DecideCloudNavigation turns a link, the page holding it and the browser's state
// into one action. The service host and the docs folder set in SetUp define which addresses count
// as our own, so most expectations depend on them. Both are global, which is why the state is
// reset again after each test. The remaining tests cover the splitting of item links, document
// types, the window opener hook and an upload whose file cannot be read.
class CloudCommandsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        WebService().GVWSserver = "127.0.0.1:8123";
        BrowserDirectory = "/opt/darvello/Docs";
    }
    void TearDown() override { ResetProgramState(); }
};

// Must name the same host and port as GVWSserver in SetUp, or the command links built from it
// would count as foreign.
const char* const kService = "http://127.0.0.1:8123/";
const char* const kLocal = "file:///opt/darvello/Docs/";

TEST_F(CloudCommandsTest, ServicePagesCarryTheAccountEncodedAndOfflinePagesComeFromTheDocs) {
    WebService().WebUserName = "ann & bo";
    WebService().WebPassword = "p:w=1";
    WebService().WebUserId = 42;
    // The uid value joins password and user id with a colon. The password's own colon is encoded
    // as %3A and its equals sign as %3D, so the one plain colon left is the separator. In the user
    // name the space becomes %20 and the ampersand %26, which keeps it from starting a new
    // parameter.
    EXPECT_EQ(CloudTabPageUrl(kCloudTabHome),
              "http://127.0.0.1:8123/api.jsp?disp=widgets&uid=p%3Aw%3D1:42&usrname=ann%20%26%20bo");
    EXPECT_EQ(CloudTabPageUrl(kCloudTabFindGear).substr(0, 45),
              "http://127.0.0.1:8123/api.jsp?disp=findgear&u");
    // Current Project has no service page, and 0 and 7 lie outside the tabs 1 to 6. All three give
    // an empty address rather than an error.
    EXPECT_EQ(CloudTabPageUrl(kCloudTabCurrentProject), "");
    EXPECT_EQ(CloudTabPageUrl(0), "");
    EXPECT_EQ(CloudTabPageUrl(7), "");
    // A host that is no plain host name never reaches an address: the built-in one stands in.
    WebService().GVWSserver = "evil.example/x?";
    EXPECT_EQ(CloudTabPageUrl(kCloudTabTutorials).substr(0, 44),
              "https://ws.darvello.example/api.jsp?disp=tut");

    EXPECT_EQ(CloudOfflinePagePath(kCloudTabHome), "/opt/darvello/Docs/dv-nocon.html");
    for (int tab : {2, 4, 5, 6})
        EXPECT_EQ(CloudOfflinePagePath(tab), "/opt/darvello/Docs/dv-nocon-ms.html") << tab;
    EXPECT_EQ(CloudOfflinePagePath(kCloudTabCurrentProject), "");
    EXPECT_EQ(CloudTabCaption(3), "Current Project");
}

struct NavigationCase {
    // Counts from 0 while the tab constants count from 1: Find Gear is browser 4 here but tab 5.
    int browser;
    std::string url;
    std::string page;  // the page that holds the link
    // While this is set, an outside address in the home browser goes on instead of being handled
    // as an outside link.
    bool loading;
    // Set, it cancels the project page's create command; with it clear, the same link gives
    // NewDesign.
    bool busy;
    // Tells whether the account page has been loaded. The same myaccount address goes on when this
    // is set and leads to the account reset when it is not.
    bool accountLoaded;
    CloudAction expected;
};

TEST_F(CloudCommandsTest, EachBrowserFollowsItsRulesInOrder) {
    const std::string s = kService;
    const std::string l = kLocal;
    const std::string home = s + "api.jsp?disp=widgets&uid=x:1&usrname=u";
    using A = CloudAction;
    // Several neighbouring rows differ in one input, so a failure points at the rule that changed.
    // The second row also shows that a command word is recognised behind a further path part, x/
    // in this case.
    const std::vector<NavigationCase> cases = {
        // Home: commands, the page itself, outside links, the blocked script address.
        {0, s + "local-vantrellogin", home, false, false, false, A::LoginFullReset},
        {0, s + "x/local-newvantrellogin", home, false, false, false, A::LoginPartialReset},
        {0, l + "local-retryconnection", l + "dv-nocon.html", false, false, false, A::Retry},
        {0, home, home, false, false, false, A::GoOn},
        {0, "https://www.example.org/news", home, false, false, false, A::OutsideLink},
        {0, "https://www.example.org/news", "", true, false, false, A::GoOn},  // while loading
        {0, "javascript:false", home, false, false, false, A::Cancel},
        {0, "about:blank", "", false, false, false, A::GoOn},
        // Command words are case-sensitive.
        {0, l + "Local-VantrelLogin", home, false, false, false, A::GoOn},
        // Account: its own page once loaded, else the reset; outside links.
        {1, "about:blank", "", false, false, false, A::GoOn},
        {1, s + "api.jsp?disp=myaccount&uid=", "about:blank", false, false, true, A::GoOn},
        {1, s + "api.jsp?disp=myaccount&uid=", "about:blank", false, false, false, A::AccountReset},
        {1, "https://www.example.org/", s + "a", false, false, true, A::OutsideLink},
        {1, s + "api.jsp?disp=orders", s + "a", false, false, true, A::GoOn},
        // Current Project: nothing while busy; the page's four buttons.
        {2, l + "local_createproject", l + "project.html", false, true, false, A::Cancel},
        {2, l + "local_createproject", l + "project.html", false, false, false, A::NewDesign},
        {2, l + "cloud_createproject", l + "project.html", false, false, false, A::ProjectUpload},
        {2, l + "local_projectimage", l + "project.html", false, false, false, A::ProjectImage},
        {2, l + "local_projectproperties", l + "project.html", false, false, false,
         A::ProjectProperties},
        {2, "https://www.example.org/", l + "project.html", false, false, false, A::OutsideLink},
        // Online Projects and Find Gear: their item commands.
        {3, s + "cloud_getdocumentitem,doc,15", s + "p", false, false, false, A::DocumentDownload},
        {3, s + "Cloud_GetDocumentItem,doc,15", s + "p", false, false, false, A::GoOn},
        {4, s + "cloud_additem2project,fx,12", s + "p", false, false, false, A::AddItems},
        {4, s + "api.jsp?disp=findgear&q=1", s + "p", false, false, false, A::GoOn},
        // Tutorials: everything goes on.
        {5, s + "cloud_additem2project,fx,12", s + "p", false, false, false, A::GoOn},
    };
    for (const NavigationCase& c : cases) {
        CloudNavigation n;
        n.browser = c.browser;
        n.url = c.url;
        n.pageUrl = c.page;
        n.loading = c.loading;
        n.busy = c.busy;
        n.accountLoaded = c.accountLoaded;
        EXPECT_EQ(DecideCloudNavigation(n), c.expected) << c.browser << " " << c.url;
    }
}

TEST_F(CloudCommandsTest, CommandLinksFromOtherSitesAreRefused) {
    const std::string s = kService;
    struct Source {
        std::string url;
        std::string page;
    };
    // Another host, another port, another scheme, the host as a prefix of a longer host, the
    // host in the path or query, a folder beside the docs folder, a page of another site that
    // links to the service's command.
    const std::vector<Source> refused = {
        {"https://evil.example/cloud_additem2project,fx,12", s + "p"},
        {"http://127.0.0.1:8124/cloud_additem2project,fx,12", s + "p"},
        {"https://127.0.0.1:8123/cloud_additem2project,fx,12", s + "p"},
        {"http://127.0.0.1:81234/cloud_additem2project,fx,12", s + "p"},
        {"http://127.0.0.1:8123.evil.example/cloud_additem2project,fx,12", s + "p"},
        {"https://evil.example/?h=http://127.0.0.1:8123/cloud_additem2project,fx,12", s + "p"},
        {"file:///opt/darvello/Docs2/cloud_additem2project,fx,12", s + "p"},
        {"file:///tmp/cloud_additem2project,fx,12", s + "p"},
        {s + "cloud_additem2project,fx,12", "https://evil.example/page.html"},
    };
    // Host and port have to match as a whole. Port 81234 begins with the text 8123, and Docs2
    // begins with Docs, so a plain prefix comparison would accept both.
    for (const Source& source : refused) {
        CloudNavigation n;
        // Browser 4 does obey this command word from the service's own pages, so Cancel here comes
        // from the address and not from an unknown command.
        n.browser = 4;
        n.url = source.url;
        n.pageUrl = source.page;
        EXPECT_EQ(DecideCloudNavigation(n), CloudAction::Cancel)
            << source.url << " " << source.page;
    }
    // The same for the login and the project page's commands.
    CloudNavigation login;
    login.browser = 0;
    login.url = "https://evil.example/local-vantrellogin";
    login.pageUrl = "https://evil.example/";
    EXPECT_EQ(DecideCloudNavigation(login), CloudAction::Cancel);
    CloudNavigation upload;
    upload.browser = 2;
    upload.url = "https://evil.example/cloud_createproject";
    // The page is one of our own docs, so the refusal rests on the link's address alone. The last
    // entry in the list above is the reverse case: our own link on a foreign page.
    upload.pageUrl = std::string(kLocal) + "project.html";
    EXPECT_EQ(DecideCloudNavigation(upload), CloudAction::Cancel);

    EXPECT_TRUE(IsCloudCommandSource("about:blank"));
    EXPECT_TRUE(IsCloudCommandSource(std::string(kLocal) + "dv-nocon.html"));
    // The blank page is accepted as an exact text, not as the start of a longer one.
    EXPECT_FALSE(IsCloudCommandSource("about:blankx"));
    // Without a docs folder no file address counts as ours.
    BrowserDirectory.clear();
    EXPECT_FALSE(IsCloudCommandSource("file:///cloud_createproject"));
}

TEST_F(CloudCommandsTest, ItemLinksNeedExactlyThreePartsAndDocumentsAKnownType) {
    const std::string s = kService;
    // The link is split at its commas into command word, kind and id, which gives doc and 15.
    EXPECT_EQ(CloudItemLinkOf(s + "cloud_getdocumentitem,doc,15", "cloud_getdocumentitem"),
              (CloudItemLink{"doc", "15"}));
    // A colon in the last part stands for a comma, so A:B becomes A,B. A real comma there would
    // make a fourth part, and the link would be refused like the one with doc,15,2 below.
    EXPECT_EQ(CloudItemLinkOf(s + "cloud_additem2project,fx,A:B", "cloud_additem2project"),
              (CloudItemLink{"fx", "A,B"}));
    EXPECT_FALSE(CloudItemLinkOf(s + "cloud_getdocumentitem,doc", "cloud_getdocumentitem"));
    EXPECT_FALSE(CloudItemLinkOf(s + "cloud_getdocumentitem,doc,15,2", "cloud_getdocumentitem"));
    EXPECT_FALSE(CloudItemLinkOf(s + "other,doc,15", "cloud_getdocumentitem"));

    // Directories before the name are ignored, and so is the case of the extension.
    for (const char* name : {"a/report.pdf", "Plot.OVD", "notes.txt", "x.html", "p.JPG"})
        EXPECT_TRUE(IsOpenableDocument(name)) << name;
    // The extension must match in full and end the name: docx is not accepted, and neither is
    // a.pdf followed by a slash.
    for (const char* name : {"notes.docx", "setup.exe", "run.sh", "noextension", "a.pdf/"})
        EXPECT_FALSE(IsOpenableDocument(name)) << name;
    EXPECT_TRUE(IsDesignDocument("/home/u/Downloads/Show.OvD"));
    // The last extension counts, so a design name with .pdf added is no longer a design.
    EXPECT_FALSE(IsDesignDocument("/home/u/Downloads/Show.ovd.pdf"));
}

TEST_F(CloudCommandsTest, TheWindowOpensOnlyThroughItsRegisteredOpener) {
    EXPECT_FALSE(OpenCloudWindow(kCloudTabFindGear));
    std::vector<int> opened;
    // The opener's own result is passed back to the caller: true for tab 5, false for tab 1. It
    // writes to a local vector, so it has to be unregistered before the test ends.
    CloudWindowOpener previous = SetCloudWindowOpener({[&opened](int tab) {
        opened.push_back(tab);
        return tab == kCloudTabFindGear;
    }});
    EXPECT_TRUE(OpenCloudWindow(kCloudTabFindGear));
    EXPECT_FALSE(OpenCloudWindow(kCloudTabHome));
    // Both tabs are recorded, so a false result can also come from an opener that was called and
    // declined.
    EXPECT_EQ(opened, (std::vector<int>{5, 1}));
    SetCloudWindowOpener(previous);
    EXPECT_FALSE(OpenCloudWindow(kCloudTabFindGear));
}

TEST_F(CloudCommandsTest, AnUploadSendsNothingOfAFileThatCannotBeReadWhole) {
    ScriptedUi ui;
    TempFolder folder;
    ASSERT_TRUE(folder.Make("darvello-upload"));
    // Two ways to fail: a path that does not exist, and a folder, which exists but has no file
    // contents to read.
    for (const std::string& path :
         {(folder.Path() / "missing.ovd").string(), folder.Path().string()}) {
        // The answer is queued before the upload, which shows its error box and waits for a reply
        // during the call.
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(UploadDesignFile(path), "") << path;
        EXPECT_EQ(ui.Prompts().back().title, "ERROR");
        // Searching backwards from position 0 can match only at the start, so this tests for a
        // prefix and leaves room for further text after the path.
        EXPECT_EQ(
            ui.Prompts().back().text.rfind("Error getting upload file contents:   " + path, 0), 0u);
    }
    const std::string a = RandomAlphanumericText(40), b = RandomAlphanumericText(40);
    EXPECT_EQ(a.size(), 40u);
    EXPECT_NE(a, b);
    // The cast is needed because isalnum is undefined for a negative char value.
    for (char c : a) EXPECT_TRUE(std::isalnum(static_cast<unsigned char>(c))) << c;
    EXPECT_EQ(RandomAlphanumericText(0), "");
}

}  // namespace
