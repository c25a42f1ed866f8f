// The cloud window against a stand-in web service: its six tabs and their pages, the command
// links of the service's pages (and the refusal of the same links from another site), documents
// and items downloaded through them, the offline pages and the Retry link, and the windows that
// open it on its Find Gear tab.
#include "ui/online/frmCloudServices.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <QAction>
#include <QApplication>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMdiSubWindow>
#include <QTabBar>
#include <QThread>
#include <QTimer>
#include <QTreeWidget>
#include <QWebEnginePage>
#include <QWebEngineProfile>
#include <QWebEngineView>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/library_expendables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "online/cloudcommands.h"
#include "online/webengine/cloud_display.h"
#include "online/weblistings.h"
#include "online/webservice.h"
#include "platform/shell/shellopen.h"
#include "shell/programstate.h"
#include "shell/windowslots.h"
#include "storage/designcommands.h"
#include "storage/plotfile.h"
#include "testing/design_save_windows.h"
#include "testing/http_standin.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"
#include "testing/test_images.h"
#include "testing/widget_input.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/shell/frmMain.h"

namespace {

namespace fs = std::filesystem;

const auto* const kDisplay = ::testing::AddGlobalTestEnvironment(new cloudtest::VirtualDisplay);

using cloudtest::MakeActive;
using cloudtest::Settle;
using cloudtest::WaitFor;

std::string UrlOf(QWebEngineView* view) {
    return view->page()->url().toString().toStdString();
}

bool Has(const std::string& text, const std::string& part) {
    return text.find(part) != std::string::npos;
}

std::string Page(const std::string& title, const std::string& body) {
    return "<html><head><title>" + title +
           "</title></head><body style='font-family:sans-serif;background:#f4f7fb'><h2>" + title +
           "</h2>" + body + "</body></html>";
}

std::string PdfBytes() {
    return "%PDF-1.4\n" + std::string(2000, 'x');
}

std::string ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

class CloudWindowTest : public ::testing::Test {
  protected:
    void SetUp() override {
        if (!cloudtest::VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << cloudtest::VirtualDisplay::Error().toStdString();
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("darvello-cloud"));
        PointAtTheStandIn();
        // A second site, whose pages link to the service's commands.
        other_ = std::make_unique<HttpStandIn>([this](const std::string& target) {
            HttpStandIn::Reply reply;
            reply.body = Page("Another site", "<a id='steal' href='http://" + service_->Host() +
                                                  "/cloud_additem2project,gel,9'>Add a gel</a>");
            (void)target;
            return reply;
        });
        service_ =
            std::make_unique<HttpStandIn>([this](const std::string& t) { return Answer(t); });
        WebService().GVWSserver = service_->Host();
        previousHooks_ = SetCloudServiceHooks(Hooks());
    }
    // The folders, the account and the service, after a test set the program state afresh.
    void PointAtTheStandIn() {
        FileDirectory = (folder_.Path() / "Files").string();
        LibraryDirectory = (folder_.Path() / "Library").string();
        fs::create_directories(FileDirectory);
        fs::create_directories(LibraryDirectory);
        BrowserDirectory = DARVELLO_SHIPPED_DOCS;
        WebService().WebUserName = "ann";
        WebService().WebPassword = "s3cret&1";
        WebService().WebUserId = 42;
        if (service_) WebService().GVWSserver = service_->Host();
    }
    void TearDown() override {
        window_.reset();
        SetCloudServiceHooks(previousHooks_);
        ResetProgramState();
    }

    HttpStandIn::Reply Answer(const std::string& target) {
        HttpStandIn::Reply reply;
        const std::string s = "http://" + service_->Host();
        if (Has(target, "disp=widgets")) {
            reply.delayMs = homeDelayMs_;
            reply.body =
                Page("Darvello Cloud",
                     "<p><a id='login' href='local-vantrellogin'>Log in</a></p>"
                     "<p><a id='news' href='https://www.example.org/news'>News</a></p>"
                     "<p><a id='shop' target='_blank' href='https://shop.example.org/'>Shop</a>"
                     "</p>");
        } else if (Has(target, "disp=myaccount"))
            reply.body = Page("My Account", "<p>Signed in as ann.</p>");
        else if (Has(target, "disp=projects"))
            reply.body = Page("Online Projects",
                              "<ul><li><a id='doc' href='cloud_getdocumentitem,doc,15'>Plot "
                              "notes</a></li><li><a id='bad' href='cloud_getdocumentitem,doc,16'>"
                              "Old notes</a></li><li><a id='design' "
                              "href='cloud_getdocumentitem,doc,20'>Spring show</a></li></ul>");
        else if (Has(target, "disp=findgear"))
            reply.body = Page("Find Gear",
                              "<p><a id='gel' href='cloud_additem2project,gel,7'>Lee 201</a></p>"
                              "<p><a id='gel2' href='cloud_additem2project,gel,11'>Lee 202</a></p>"
                              "<p><a id='slow' href='cloud_additem2project,gel,30'>Lee 203</a></p>"
                              "<p><a id='fixture' href='cloud_additem2project,fx,55'>Shop Beam "
                              "575</a></p>"
                              "<p><a id='foreign' href='http://" +
                                  other_->Host() +
                                  "/cloud_additem2project,gel,8'>Elsewhere</a>"
                                  "</p>");
        else if (Has(target, "disp=tutorials"))
            reply.body = Page("Tutorials", "<p>Getting started with the cloud.</p>");
        else if (Has(target, "action=itemdetail") && Has(target, "itemid=30"))
            reply.delayMs = 4000;  // a service that takes its time
        else if (Has(target, "action=itemdetail") && Has(target, "itemid=55")) {
            reply.contentType = "text/xml";
            reply.body =
                "<Item><Fixture><Name>Shop Beam 575</Name><Manufacturer>Shopworks</Manufacturer>"
                "<Type>Ellipsoidal</Type><RefID>55</RefID><CircuitCount>1</CircuitCount><Qty>4"
                "</Qty></Fixture></Item>";
        } else if (Has(target, "action=itemdetail") && Has(target, "itemid=11"))
            reply.status = 404;  // no description: the exchange file serves
        else if (Has(target, "action=importitem") && Has(target, "itemid=11"))
            reply.body = s + "/files/gel11.dat";
        else if (Has(target, "/files/gel11.dat")) {
            reply.contentType = "application/octet-stream";
            reply.body = "<FILTER>\r\nBrand=Lee\r\nNumber=202\r\nAlias=L202\r\n";
            while (reply.body.size() < 1500) reply.body += "// a line of the shop's notes\r\n";
            reply.body += "</FILTER>\r\n";  // the shop's files need no end line
        } else if (Has(target, "action=itemdetail")) {
            reply.contentType = "text/xml";
            reply.body =
                "<Item><Filter><Manufacturer>Lee</Manufacturer><Alias>L201</Alias>"
                "<Number>201</Number></Filter></Item>";
        } else if (Has(target, "action=downloaditem") && Has(target, "itemid=15"))
            reply.body = "1," + s + "/files/plot-notes.pdf";
        else if (Has(target, "action=downloaditem") && Has(target, "itemid=16"))
            reply.body = "1," + s + "/files/old-notes.pdf";
        else if (Has(target, "action=downloaditem") && Has(target, "itemid=20"))
            reply.body = "1," + s + "/files/Spring-Show.ovd";
        else if (Has(target, "/files/Spring-Show.ovd")) {
            reply.contentType = "application/octet-stream";
            reply.body = designBytes_;
        } else if (Has(target, "/files/plot-notes.pdf")) {
            reply.contentType = "application/pdf";
            reply.body = PdfBytes();
        } else if (Has(target, "/files/old-notes.pdf"))
            reply.body = "File not found";  // the service's short not-found page
        else if (Has(target, "action=uploadproject"))
            reply.body = uploadReply_;
        else if (Has(target, "action=importproject") && Has(target, "filename=srv-123.ovd"))
            reply.body = "1,imported";
        else if (Has(target, "verifyaccountstatus"))
            reply.body = "1,ann,42";
        else if (Has(target, "action=manuflisting")) {
            ++makerListings_;
            reply.delayMs = makerDelayMs_;
            reply.body = "Lee,3";
        } else if (Has(target, "action=catlisting"))
            reply.body = "Filters,4";
        else if (Has(target, "action=datalisting"))
            reply.body = "Lee 201,7";
        else
            reply.status = 404;
        return reply;
    }

    CloudServiceHooks Hooks() {
        CloudServiceHooks hooks;
        hooks.ShowLogin = [this] {
            ++logins_;
            return true;
        };
        hooks.CurrentProjectPage = [this] {
            ++projectPages_;
            return Page("Current Project",
                        "<p>Design page number " + std::to_string(projectPages_) +
                            "</p><p><a id='upload' href='cloud_createproject'>Upload</a></p>");
        };
        return hooks;
    }

    frmCloudServices& Open(int pageTimeLimitMs = 20000) {
        window_ = std::make_unique<frmCloudServices>();
        window_->PageTimeLimitMs = pageTimeLimitMs;
        window_->resize(1100, 700);
        // The address of the last page each browser finished showing.
        for (size_t i = 0; i < window_->WebBrowser1.size(); ++i)
            QObject::connect(window_->WebBrowser1[i]->page(), &QWebEnginePage::loadFinished,
                             window_.get(),
                             [this, i](bool) { shown_[i] = UrlOf(window_->WebBrowser1[i]); });
        window_->show();
        window_->Form_Load();
        return *window_;
    }
    bool Loaded(int index, const std::string& part) {
        QWebEngineView* view = window_->WebBrowser1[index];
        return WaitFor([&] {
            return Has(shown_[index], part) && Has(UrlOf(view), part) && !view->page()->isLoading();
        });
    }
    void Click(int index, const std::string& id) {
        window_->WebBrowser1[index]->page()->runJavaScript(
            QString::fromStdString("document.getElementById('" + id + "').click();"));
    }
    int Requests(const std::string& part) const {
        int n = 0;
        for (const std::string& t : service_->Targets()) n += Has(t, part);
        return n;
    }
    void Picture(const std::string& name) {
        Settle(300);
        SaveTestImage(window_->grab().toImage(), name);
    }
    // The design the service hands out: one drawing, named so that it is known when it shows.
    void MakeTheServicesDesign() {
        cadwindowtest::StartUpState();
        PointAtTheStandIn();
        DrawingSheets(1).Name = "Downloaded Plan";
        const fs::path shop = folder_.Path() / "shop.ovd";
        ASSERT_EQ(OpenPlotFile(shop.string(), 1, 2), 0);
        designBytes_ = ReadAll(shop);
    }
    // The program state afresh and a frame shown with the drawing window and the cloud window
    // registered as the program registers them.
    std::unique_ptr<frmMain> ShowTheFrame() {
        cadwindowtest::StartUpState();
        PointAtTheStandIn();
        auto frame = std::make_unique<frmMain>();
        RegisterCadWindows(*frame);
        frame->resize(1100, 760);
        frame->show();
        SetMainFrameWindow(frame.get());
        SetCloudServiceHooks({});
        RegisterCloudWindow(*frame);
        return frame;
    }
    // The design in hand saved as `mine`, then changed.
    static void SaveAndChangeTheDesignInHand(const fs::path& mine) {
        DrawingSheets(1).Name = "My Plan";
        ASSERT_EQ(OpenPlotFile(mine.string(), 1, 2), 0);
        CurrentFileName = mine.string();
        DrawingSheets(1).Name = "My Plan changed";
        DesignModified = -1;
    }

    TempFolder folder_;
    std::unique_ptr<HttpStandIn> other_;
    std::unique_ptr<HttpStandIn> service_;
    std::unique_ptr<frmCloudServices> window_;
    CloudServiceHooks previousHooks_;
    std::string shown_[kCloudTabCount];
    int homeDelayMs_ = 0;
    std::string designBytes_;
    std::string uploadReply_ = "1,stored,srv-123.ovd";
    int logins_ = 0;
    int projectPages_ = 0;
    int makerListings_ = 0;
    int makerDelayMs_ = 0;  // how long the service takes over a list of makers
};

TEST_F(CloudWindowTest, EachTabLoadsItsPageOnceInAPrivateProfile) {
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    EXPECT_TRUE(WaitFor([&] { return !w.loaderframe->isVisible(); }));
    // The Home page's address carries the account, encoded, as the service reads it.
    EXPECT_EQ(Requests("/api.jsp?disp=widgets&uid=s3cret%261:42&usrname=ann"), 1);
    // Nothing of the pages is kept on disk.
    EXPECT_TRUE(w.WebBrowser1[0]->page()->profile()->isOffTheRecord());
    Picture("frmCloudServices_home");

    const std::vector<std::pair<int, std::string>> tabs = {
        {kCloudTabAccount, "disp=myaccount"},
        {kCloudTabOnlineProjects, "disp=projects"},
        {kCloudTabFindGear, "disp=findgear"},
        {kCloudTabTutorials, "disp=tutorials"}};
    const char* names[] = {"",          "home",     "account", "current_project", "online_projects",
                           "find_gear", "tutorials"};
    for (const auto& [tab, part] : tabs) {
        w.SelectTab(tab);
        ASSERT_TRUE(Loaded(tab - 1, part)) << part;
        EXPECT_TRUE(WaitFor([&] { return !w.loaderframe->isVisible(); })) << part;
        EXPECT_EQ(w.frames->currentIndex(), tab - 1);
        Picture(std::string("frmCloudServices_") + names[tab]);
    }
    // Chosen again, a loaded tab keeps its page; the project page is made anew every time.
    w.SelectTab(kCloudTabAccount);
    w.SelectTab(kCloudTabCurrentProject);
    ASSERT_TRUE(WaitFor([&] { return projectPages_ == 1; }));
    w.SelectTab(kCloudTabHome);
    w.SelectTab(kCloudTabCurrentProject);
    EXPECT_TRUE(WaitFor([&] { return projectPages_ == 2; }));
    Settle(200);
    EXPECT_EQ(Requests("disp=myaccount"), 1);
    EXPECT_EQ(Requests("disp=widgets"), 1);
    EXPECT_FALSE(w.TabLoaded[kCloudTabCurrentProject]);

    // The login link of the Home page: the login window, then every tab but Tutorials reloads.
    w.SelectTab(kCloudTabHome);
    Click(0, "login");
    ASSERT_TRUE(WaitFor([&] { return logins_ == 1; }));
    EXPECT_TRUE(WaitFor([&] { return Requests("disp=widgets") == 2; }));
    EXPECT_FALSE(w.TabLoaded[kCloudTabAccount]);
    EXPECT_TRUE(w.TabLoaded[kCloudTabTutorials]);
}

TEST_F(CloudWindowTest, TheTabsAndTheLoadersCaptionsAreShownWhole) {
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    for (int t = 0; t < w.maintabstrip->count(); ++t) {
        const QString caption = w.maintabstrip->tabText(t);
        const int needed = QFontMetrics(w.maintabstrip->font()).horizontalAdvance(caption);
        EXPECT_GT(w.maintabstrip->tabRect(t).width(), needed) << caption.toStdString();
    }
    // The longest captions the commands give the loader, each on two lines.
    for (const char* caption : {"Fetching Content...  Please Wait",
                                "Downloading selected inventory item(s)\nPlease "
                                "wait...",
                                "Downloading selected document(s)\nPlease wait..."}) {
        w.lblLoading->setText(QString::fromLatin1(caption));
        const QRect room = w.lblLoading->contentsRect();
        EXPECT_LE(w.lblLoading->heightForWidth(room.width()), room.height()) << caption;
        EXPECT_GE(w.loaderframe->geometry().bottom(), w.lblLoading->geometry().bottom());
    }
}

TEST_F(CloudWindowTest, CommandLinksRunOnlyFromTheServicesOwnPages) {
    ScriptedUi ui;
    RecordingShellOpener browser;
    const ScopedShellOpener opener(browser);
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    // An outside link opens in the desktop's browser; the Home page stays.
    Click(0, "news");
    ASSERT_TRUE(WaitFor([&] { return browser.Opened().size() == 1; }));
    EXPECT_EQ(browser.Opened()[0], "https://www.example.org/news");
    EXPECT_TRUE(Has(UrlOf(w.WebBrowser1[0]), "disp=widgets"));
    // One that asks for a new window takes the same way.
    Click(0, "shop");
    ASSERT_TRUE(WaitFor([&] { return browser.Opened().size() == 2; }));
    EXPECT_EQ(browser.Opened()[1], "https://shop.example.org/");
    EXPECT_TRUE(Has(UrlOf(w.WebBrowser1[0]), "disp=widgets"));

    w.SelectTab(kCloudTabFindGear);
    ASSERT_TRUE(Loaded(4, "disp=findgear"));
    const int32_t gels = Gels.IsCreated() ? Gels.UBound() : 0;
    ui.AnswerMessageBox(vbOK);
    Click(4, "gel");
    ASSERT_TRUE(WaitFor([&] { return Gels.IsCreated() && Gels.UBound() == gels + 1; }));
    EXPECT_EQ(Gels(gels + 1).Alias, "L201");
    EXPECT_EQ(Requests("itemid=7&action=itemdetail"), 1);
    ASSERT_TRUE(WaitFor([&] { return !ui.Prompts().empty(); }));
    EXPECT_EQ(ui.Prompts().back().text,
              "Selected item(s) have been added to the current design inventory");
    EXPECT_FALSE(w.Busy());

    // An item the shop describes only by its exchange file comes through that file.
    ui.AnswerMessageBox(vbOK);
    Click(4, "gel2");
    ASSERT_TRUE(WaitFor([&] { return Gels.UBound() == gels + 2; }));
    EXPECT_EQ(Gels(gels + 2).Alias, "L202");
    EXPECT_EQ(Requests("itemid=11&action=importitem"), 1);
    EXPECT_FALSE(fs::exists(fs::path(LibraryDirectory) / "tmp_gvws_download.dat"));
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 2; }));
    EXPECT_EQ(ui.Prompts().back().text,
              "Selected item(s) have been added to the current design inventory");

    // The same command addressed to another host is dropped: neither host hears of it.
    const size_t prompts = ui.Prompts().size();
    Click(4, "foreign");
    Settle(800);
    EXPECT_TRUE(other_->Targets().empty());
    EXPECT_TRUE(Has(UrlOf(w.WebBrowser1[4]), "disp=findgear"));
    // A page of another site that links to the service's command runs nothing either. Alt+X on
    // the Find Gear tab shows an address typed in, a web address only.
    ui.AnswerInputBox("javascript:alert(1)");
    ui.AnswerMessageBox(vbOK);
    w.maintabstrip_KeyUp(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(ui.Prompts().back().text, "\"javascript:alert(1)\" is no web address.");
    w.maintabstrip_KeyUp(Qt::Key_X, Qt::ControlModifier);  // asks nothing
    const std::string page = "http://" + other_->Host() + "/";
    ui.AnswerInputBox(page);
    ui.AnswerMessageBox(vbOK);
    w.maintabstrip_KeyUp(Qt::Key_X, Qt::AltModifier);
    EXPECT_EQ(ui.Prompts().back().text, page);
    EXPECT_FALSE(w.TabLoaded[kCloudTabFindGear]);
    // Through the keys: Alt+X that another window took, let go on the tab strip, asks nothing;
    // pressed and let go on the strip, it asks for the address.
    const size_t asked = ui.Prompts().size();
    LetGoOfAKeyPressedElsewhere(*w.maintabstrip, Qt::Key_X, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), w.maintabstrip);
    EXPECT_EQ(ui.Prompts().size(), asked) << ui.PromptLog();
    ui.AnswerInputBox("javascript:alert(2)");
    ui.AnswerMessageBox(vbOK);
    PressAndLetGoOn(*w.maintabstrip, Qt::Key_X, Qt::AltModifier);
    ASSERT_EQ(ui.Prompts().size(), asked + 2) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts().back().text, "\"javascript:alert(2)\" is no web address.");
    ASSERT_TRUE(Loaded(4, other_->Host()));
    Click(4, "steal");
    Settle(800);
    EXPECT_EQ(Requests("itemid=8"), 0);
    EXPECT_EQ(Requests("itemid=9"), 0);
    EXPECT_EQ(Gels.UBound(), gels + 2);
    EXPECT_EQ(ui.Prompts().size(), prompts + 6) << ui.PromptLog();
}

TEST_F(CloudWindowTest, ADocumentIsKeptOnlyWhenItArrivedWholeAndOfItsKind) {
    ScriptedUi ui;
    RecordingShellOpener browser;
    const ScopedShellOpener opener(browser);
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabOnlineProjects);
    ASSERT_TRUE(Loaded(3, "disp=projects"));

    ui.AnswerMessageBox(vbNo);  // do not open it
    ui.AnswerMessageBox(vbOK);
    Click(3, "doc");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 2; }));
    const fs::path kept = fs::path(DownloadsFolder()) / "plot-notes.pdf";
    EXPECT_EQ(ReadAll(kept), PdfBytes());
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to try to open the selected document?");
    EXPECT_EQ(ui.Prompts()[1].text, "The selected document(s) have been downloaded to the '" +
                                        DownloadsFolder() + "' folder");
    EXPECT_TRUE(browser.Opened().empty());

    // The service's not-found page in place of the document: a failure, and no file.
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbOK);
    Click(3, "bad");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 4; }));
    EXPECT_EQ(ui.Prompts()[2].text.rfind("The document was not downloaded: Error - Requested "
                                         "file not found",
                                         0),
              0u)
        << ui.Prompts()[2].text;
    EXPECT_FALSE(fs::exists(fs::path(DownloadsFolder()) / "old-notes.pdf"));
    for (size_t i = 2; i < ui.Prompts().size(); ++i)
        EXPECT_EQ(ui.Prompts()[i].text.find("have been downloaded"), std::string::npos)
            << ui.Prompts()[i].text;
    EXPECT_EQ(ui.Prompts().back().text.rfind("The selected document was not downloaded", 0), 0u)
        << ui.Prompts().back().text;
    EXPECT_FALSE(w.Busy());
}

TEST_F(CloudWindowTest, WithoutTheServiceTheOfflinePagesShowAndRetryReloads) {
    ScriptedUi ui;
    // A service that is not there: a free port nobody listens on.
    std::string live = service_->Host();
    {
        HttpStandIn gone([](const std::string&) { return HttpStandIn::Reply{}; });
        WebService().GVWSserver = gone.Host();
    }
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "dv-nocon.html"));
    EXPECT_TRUE(WaitFor([&] { return !w.loaderframe->isVisible(); }));
    EXPECT_FALSE(w.IsOnline);
    Picture("frmCloudServices_offline");
    // A later tab goes straight to its offline page.
    w.SelectTab(kCloudTabAccount);
    ASSERT_TRUE(Loaded(1, "dv-nocon-ms.html"));
    EXPECT_EQ(Requests("disp="), 0);

    // The service is back: the Retry link of the Home offline page loads the Home page again.
    WebService().GVWSserver = live;
    w.SelectTab(kCloudTabHome);
    Click(0, "retry");
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    EXPECT_TRUE(w.IsOnline);
    EXPECT_FALSE(w.TabLoaded[kCloudTabAccount]);
}

TEST_F(CloudWindowTest, ASlowPageGivesWayAtItsTimeLimitOrOnCancel) {
    homeDelayMs_ = 1500;
    {
        frmCloudServices& w = Open(500);
        EXPECT_TRUE(w.loaderframe->isVisible());
        Picture("frmCloudServices_loading");
        EXPECT_TRUE(w.cmdCancel->isVisible());
        // The Home page has not come within its time limit: the offline page in its place.
        ASSERT_TRUE(Loaded(0, "dv-nocon.html"));
        EXPECT_FALSE(w.IsOnline);
        EXPECT_FALSE(w.loaderframe->isVisible());
    }
    // Cancel gives the page up at once; Home loads again when it is chosen next.
    frmCloudServices& w = Open();
    ASSERT_TRUE(WaitFor([&] { return w.WebBrowser1[0]->page()->isLoading(); }));
    QElapsedTimer clock;
    clock.start();
    w.cmdCancel->click();
    EXPECT_FALSE(w.loaderframe->isVisible());
    EXPECT_FALSE(w.TabLoaded[kCloudTabHome]);
    EXPECT_TRUE(WaitFor([&] { return !w.WebBrowser1[0]->page()->isLoading(); }, 1000));
    EXPECT_LT(clock.elapsed(), 1000);
    EXPECT_TRUE(w.IsOnline) << "a page given up is no failure of the service";
}

// A scripted user interface that lets the windows' events run while a command waits.
class EventfulUi : public ScriptedUi {
  public:
    void ProcessPendingEvents() override { QCoreApplication::processEvents(); }
};

TEST_F(CloudWindowTest, ACommandsWaitEndsAtCancelAndNoOtherCommandStartsMeanwhile) {
    EventfulUi ui;
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabFindGear);
    ASSERT_TRUE(Loaded(4, "disp=findgear"));
    const int32_t gels = Gels.IsCreated() ? Gels.UBound() : 0;
    // While the command waits: the loader with its Cancel, the tab strip closed, and a second
    // command link of the page dropped; then Cancel.
    bool busy = false, cancelShown = false, stripClosed = false, secondGoesOn = true;
    QTimer::singleShot(400, &w, [&] {
        busy = w.Busy();
        cancelShown = w.loaderframe->isVisible() && w.cmdCancel->isVisible();
        stripClosed = !w.maintabstrip->isEnabled();
        const std::string service = "http://" + service_->Host();
        secondGoesOn = w.BeforeNavigate(4, service + "/cloud_additem2project,gel,7",
                                        service + "/api.jsp?disp=findgear");
        w.cmdCancel->click();
    });
    QElapsedTimer clock;
    clock.start();
    Click(4, "slow");
    ASSERT_TRUE(WaitFor([&] { return clock.elapsed() > 450 && !w.Busy(); }, 6000));
    EXPECT_TRUE(busy);
    EXPECT_TRUE(cancelShown);
    EXPECT_TRUE(stripClosed);
    EXPECT_FALSE(secondGoesOn);
    EXPECT_LT(clock.elapsed(), 2500);
    EXPECT_FALSE(w.loaderframe->isVisible());
    EXPECT_TRUE(w.maintabstrip->isEnabled());
    Settle(300);
    EXPECT_EQ(Gels.IsCreated() ? Gels.UBound() : 0, gels);
    EXPECT_EQ(Requests("itemid=7&"), 0) << "the second command never ran";
    EXPECT_EQ(Requests("action=importitem"), 0);
    EXPECT_TRUE(ui.Prompts().empty()) << "a wait given up is no failure to report";
}

TEST_F(CloudWindowTest, TheOpenDesignIsUploadedWholeAndFiledAsAnOnlineProject) {
    ScriptedUi ui;
    const fs::path design = folder_.Path() / "Files" / "Spring Show.ovd";
    const std::string bytes = "DARVELLO DESIGN\r\n" + std::string(3000, '\x01') + "end";
    std::ofstream(design, std::ios::binary) << bytes;
    CurrentFileName = design.string();
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabCurrentProject);
    ASSERT_TRUE(WaitFor([&] { return !shown_[2].empty(); })) << shown_[2];
    // Without a drawing window there is no design to send.
    ui.AnswerMessageBox(vbOK);
    Click(2, "upload");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 1; }));
    EXPECT_EQ(ui.Prompts()[0].text.rfind("A project file is not currently open in Darvello.", 0),
              0u);
    EXPECT_EQ(Requests("action=uploadproject"), 0);

    QWidget drawing;
    drawing.setObjectName("frmCAD");
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    Click(2, "upload");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 3; }));
    EXPECT_EQ(ui.Prompts()[1].text,
              "Are you sure you want to upload the currently opened Darvello Design '" +
                  design.string() + "' to an online Project?");
    EXPECT_EQ(ui.Prompts()[1].title, "Darvello Project Upload");
    EXPECT_EQ(ui.Prompts()[2].text,
              "Your Project has been successfully imported to your account at " +
                  WebService().ProductURL + "!");
    // The file went whole, as the form's file field, and the service's name for it came back.
    const std::vector<std::string> targets = service_->Targets();
    const std::vector<std::string> bodies = service_->Bodies();
    ASSERT_EQ(targets.size(), bodies.size());
    std::string sent;
    for (size_t i = 0; i < targets.size(); ++i)
        if (Has(targets[i], "action=uploadproject")) sent = bodies[i];
    EXPECT_TRUE(Has(sent, "name=\"file\"; filename=\"Spring Show.ovd\"\r\n"));
    EXPECT_TRUE(Has(sent, bytes));
    EXPECT_EQ(Requests("filename=srv-123.ovd&action=importproject"), 1);
    EXPECT_FALSE(w.TabLoaded[kCloudTabOnlineProjects]);
    EXPECT_FALSE(w.Busy());

    // A refusal, and no answer at all, say so; nothing is filed.
    uploadReply_ = "0,refused";
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    Click(2, "upload");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 5; }));
    EXPECT_EQ(ui.Prompts()[4].text, "Project import failed to complete!");
    uploadReply_.clear();
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    Click(2, "upload");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 7; }));
    EXPECT_EQ(ui.Prompts()[6].text, "Cannot contact the server " + WebService().GVWSserver +
                                        NewLineText + "Project import failed to complete.");
    EXPECT_EQ(Requests("action=importproject"), 1);
}

TEST_F(CloudWindowTest, ADownloadedDesignOpensUnnamedOnlyAfterTheSaveQuestion) {
    ASSERT_NO_FATAL_FAILURE(MakeTheServicesDesign());
    // The design in hand, saved, then changed.
    const std::unique_ptr<frmMain> frame = ShowTheFrame();
    ASSERT_NE(frame->ShowChildWindow("frmCAD"), nullptr);
    const fs::path mine = folder_.Path() / "Files" / "mine.ovd";
    ASSERT_NO_FATAL_FAILURE(SaveAndChangeTheDesignInHand(mine));
    const std::string mineBytes = ReadAll(mine);

    ScriptedUi ui;
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabOnlineProjects);
    ASSERT_TRUE(Loaded(3, "disp=projects"));
    ui.AnswerMessageBox(vbYes);  // open it
    ui.AnswerMessageBox(vbNo);   // the design in hand is not saved
    ui.AnswerMessageBox(vbOK);
    Click(3, "design");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 3; })) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text, "Do you want to try to open the selected document?");
    EXPECT_EQ(ui.Prompts()[1].buttons & 7, vbYesNoCancel) << ui.Prompts()[1].text;
    EXPECT_EQ(DrawingSheets(1).Name, "Downloaded Plan");
    // Later saves never write into the download: it is open as a new, unnamed design.
    const std::string downloaded = (fs::path(DownloadsFolder()) / "Spring-Show.ovd").string();
    EXPECT_TRUE(fs::exists(downloaded));
    EXPECT_EQ(CurrentFileName, UnnamedDesignPath());
    EXPECT_EQ(ReadAll(mine), mineBytes) << "the design in hand was not saved";
    DesignModified = 0;
    window_.reset();
    SetMainFrameWindow(nullptr);
}

// A design downloaded while a symbol is drawn in the symbol editor: the user lets the workspace
// go first, the drawing window leaves the editor, and Yes to the save question then saves the
// design in hand (its save window, not the symbol's builder) before the download opens in plot
// editing.
TEST_F(CloudWindowTest, ADownloadedDesignOpensFromTheSymbolEditorOnlyAfterLeavingIt) {
    ASSERT_NO_FATAL_FAILURE(MakeTheServicesDesign());
    const std::unique_ptr<frmMain> frame = ShowTheFrame();
    auto* cad = qobject_cast<frmCAD*>(frame->ShowChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr);
    const fs::path mine = folder_.Path() / "Files" / "mine.ovd";
    ASSERT_NO_FATAL_FAILURE(SaveAndChangeTheDesignInHand(mine));
    cad->Item("mnuLibraryGraphicEditor")->trigger();
    ASSERT_EQ(CurrentDrawing, 0) << "in the symbol editor";

    ScriptedUi ui;
    const DesignSaveWindowsAnswered saveWindows;
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabOnlineProjects);
    ASSERT_TRUE(Loaded(3, "disp=projects"));
    ui.AnswerMessageBox(vbYes);  // open it
    ui.AnswerMessageBox(vbOK);   // the workspace may go
    ui.AnswerMessageBox(vbYes);  // the design in hand is saved
    ui.AnswerMessageBox(vbOK);
    Click(3, "design");
    ASSERT_TRUE(WaitFor([&] { return ui.Prompts().size() == 4; })) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text,
              "Opening another design will clear the current Symbol Editor workspace without "
              "saving.\nSelect OK to continue\nCancel to abort the command");
    EXPECT_EQ(ui.Prompts()[2].text, GetResourceText(4609));
    EXPECT_EQ(saveWindows.saves, 1);
    EXPECT_EQ(DrawingSheets(1).Name, "Downloaded Plan");
    EXPECT_EQ(CurrentDrawing, 1);
    EXPECT_FALSE(cad->Item("mnuLibraryGraphicEditor")->isChecked());
    EXPECT_FALSE(cad->symbolEditorPanel->isVisible());
    EXPECT_TRUE(cad->Item("mnuFileOpen")->isVisible());
    // The design in hand was saved with its change.
    cadwindowtest::StartUpState();
    ASSERT_EQ(OpenPlotFile(mine.string(), 0, 0), 0);
    EXPECT_EQ(DrawingSheets(1).Name, "My Plan changed");
    DesignModified = 0;
    window_.reset();
    SetMainFrameWindow(nullptr);
}

// The program's own windows behind the cloud window: a frame with the drawing window, the project
// settings and the cloud window registered as the program registers them.
class CloudWindowInTheFrameTest : public CloudWindowTest {
  protected:
    void SetUp() override {
        CloudWindowTest::SetUp();
        frame_ = ShowTheFrame();
        PointAtTheStandIn();
        cad_ = qobject_cast<frmCAD*>(frame_->ShowChildWindow("frmCAD"));
        ASSERT_NE(cad_, nullptr);
        if (auto* sub = qobject_cast<QMdiSubWindow*>(cad_->parentWidget())) sub->showMaximized();
    }
    void TearDown() override {
        DesignModified = 0;
        window_.reset();
        SetCloudWindowOpener({});
        SetMainFrameWindow(nullptr);
        cad_ = nullptr;
        frame_.reset();
        CloudWindowTest::TearDown();
    }
    // The tab the project settings showed when a command opened them (1 to 8), closed unchanged.
    int ProjectSettingsTabOf(const std::function<void()>& command) {
        int shown = 0;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (auto* settings = qobject_cast<frmProjectProp*>(QApplication::activeModalWidget())) {
                shown = settings->TabStrip1->currentIndex() + 1;
                settings->reject();
            }
        });
        poll.start(50);
        command();
        WaitFor([&] { return shown != 0; }, 8000);
        return shown;
    }
    std::unique_ptr<frmMain> frame_;
    frmCAD* cad_ = nullptr;
};

TEST_F(CloudWindowInTheFrameTest, TheDesignsProjectPageOpensTheProjectSettingsOnTheirTabs) {
    PRODUCTION = "Twelfth Night";
    VENUE = "The Globe";
    DIRECTOR = "Viola Hart";
    PRODUCTION_DATE = "June 2027";
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabCurrentProject);
    // The page of the open design, as the program makes it.
    std::string body;
    ASSERT_TRUE(WaitFor([&] {
        w.WebBrowser1[2]->page()->runJavaScript(
            QStringLiteral("document.body ? document.body.innerText : ''"),
            [&](const QVariant& text) { body = text.toString().toStdString(); });
        return Has(body, "Project: Twelfth Night");
    })) << body;
    EXPECT_TRUE(Has(body, "The Globe"));
    EXPECT_TRUE(Has(body, "Edit"));
    Picture("frmCloudServices_current_project");

    // Its Edit button: the production texts, tab 7; the design stays as it was.
    DesignModified = 0;
    EXPECT_EQ(ProjectSettingsTabOf([&] {
                  w.WebBrowser1[2]->page()->runJavaScript(QStringLiteral(
                      "document.querySelector(\"a[href='local_projectproperties']\").click();"));
              }),
              7);
    EXPECT_EQ(PRODUCTION, "Twelfth Night");
    EXPECT_EQ(DesignModified, 0);
    // The production image command, from a link of the page made again: tab 8.
    body.clear();
    ASSERT_TRUE(WaitFor([&] {
        w.WebBrowser1[2]->page()->runJavaScript(
            QStringLiteral("document.body ? document.body.innerText : ''"),
            [&](const QVariant& text) { body = text.toString().toStdString(); });
        return !w.Busy() && !w.WebBrowser1[2]->page()->isLoading() &&
               Has(body, "Project: Twelfth Night");
    }));
    EXPECT_EQ(ProjectSettingsTabOf([&] {
                  w.WebBrowser1[2]->page()->runJavaScript(QStringLiteral(
                      "var a = document.createElement('a'); a.id = 'image'; a.href = "
                      "'local_projectimage'; document.body.appendChild(a); a.click();"));
              }),
              8);
    EXPECT_EQ(DesignModified, 0);
    EXPECT_TRUE(WaitFor([&] { return !w.Busy(); }));
}

// The Current Project tab left shown while File > Open reads another design: the tab shows the
// page of the design opened.
TEST_F(CloudWindowInTheFrameTest, TheCurrentProjectTabShowsTheDesignOpened) {
    PRODUCTION = "Hamlet";
    const fs::path opened = folder_.Path() / "Files" / "hamlet.ovd";
    ASSERT_EQ(OpenPlotFile(opened.string(), 1, 2), 0);
    PRODUCTION = "Twelfth Night";
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabCurrentProject);
    std::string body;
    const auto shows = [&](const std::string& text) {
        return WaitFor([&] {
            w.WebBrowser1[2]->page()->runJavaScript(
                QStringLiteral("document.body ? document.body.innerText : ''"),
                [&](const QVariant& t) { body = t.toString().toStdString(); });
            return Has(body, text);
        });
    };
    ASSERT_TRUE(shows("Project: Twelfth Night")) << body;
    {
        ScriptedUi ui;
        ui.AnswerOpenDialog(opened.string());
        cad_->Item("mnuFileOpen")->trigger();
    }
    ASSERT_EQ(CurrentFileName, opened.string());
    EXPECT_TRUE(shows("Project: Hamlet")) << body;
    EXPECT_FALSE(Has(body, "Twelfth Night"));
    Picture("frmCloudServices_current_project_after_open");
}

TEST_F(CloudWindowInTheFrameTest, ItemsAddedFromFindGearShowInTheDrawingWindowsInventoryTree) {
    ScriptedUi ui;
    cad_->FillInventoryTree(kDrawInstrument);
    const auto listed = [&] {
        return !cad_->InvTree
                    ->findItems(QStringLiteral("Shop Beam 575"),
                                Qt::MatchContains | Qt::MatchRecursive)
                    .isEmpty();
    };
    EXPECT_FALSE(listed());
    frmCloudServices& w = Open();
    ASSERT_TRUE(Loaded(0, "disp=widgets"));
    w.SelectTab(kCloudTabFindGear);
    ASSERT_TRUE(Loaded(4, "disp=findgear"));
    ui.AnswerMessageBox(vbOK);
    Click(4, "fixture");
    ASSERT_TRUE(WaitFor([&] { return !ui.Prompts().empty(); })) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts().back().text,
              "Selected item(s) have been added to the current design inventory");
    EXPECT_EQ(Requests("itemid=55&action=itemdetail"), 1);
    EXPECT_TRUE(listed()) << "the tree shows the new fixture type";
    cad_->InvTree->expandAll();
    Settle(200);
    SaveTestImage(frame_->grab().toImage(), "frmCloudServices_added_item_in_tree");
}

// With the equipment search open beside the cloud window and a slow service, the frame becoming
// the active window again (the user back from another program) asks the service nothing, so the
// Find Gear page's add-item link is not held up by a listing nobody asked for: the item comes,
// with the one message that says so and no message of a request still waiting.
TEST_F(CloudWindowInTheFrameTest, ABackgroundListingNeverHoldsUpTheAddItemCommand) {
    EventfulUi ui;  // the windows' events run while a request waits, as in the program
    ASSERT_TRUE(OpenCloudWindow(kCloudTabFindGear));
    auto* cloud = qobject_cast<frmCloudServices*>(frame_->FindChildWindow("frmCloudServices"));
    ASSERT_NE(cloud, nullptr);
    QWebEngineView* gear = cloud->WebBrowser1[4];
    ASSERT_TRUE(
        WaitFor([&] { return Has(UrlOf(gear), "disp=findgear") && !gear->page()->isLoading(); }));
    // The cloud window's Equipment Search button: the search lists the makers once, at once.
    cloud->cmdGearSearch->click();
    QWidget* search = frame_->FindChildWindow("frmVivirozavARiduSearch");
    ASSERT_NE(search, nullptr);
    ASSERT_TRUE(WaitFor([&] { return makerListings_ == 1; })) << makerListings_;
    Settle(200);
    ASSERT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    // From now on the service takes three seconds over a list.
    makerDelayMs_ = 3000;
    const int32_t gels = Gels.IsCreated() ? Gels.UBound() : 0;

    // The user goes to another program and comes back to the frame.
    QWidget another;
    another.setWindowTitle(QStringLiteral("Another program"));
    another.resize(300, 200);
    another.show();
    ASSERT_TRUE(MakeActive(another))
        << "the virtual display did not pass the focus to another window";
    // Shortly after the frame is active again the user clicks the page's first add-item link.
    ui.AnswerMessageBox(vbOK);
    bool clicked = false;
    QTimer::singleShot(300, cloud, [&] {
        clicked = true;
        gear->page()->runJavaScript(QStringLiteral("document.getElementById('gel').click();"));
    });
    ASSERT_TRUE(MakeActive(*frame_));
    ASSERT_TRUE(WaitFor([&] { return clicked; }, 8000));
    ASSERT_TRUE(WaitFor([&] { return !ui.Prompts().empty() && !cloud->Busy(); }, 8000))
        << ui.PromptLog() << makerListings_ << " lists of makers asked for, "
        << Requests("action=itemdetail") << " item descriptions";
    Settle(300);
    EXPECT_EQ(makerListings_, 1) << "no list was asked for when the frame became active";
    EXPECT_EQ(Requests("itemid=7&action=itemdetail"), 1);
    EXPECT_EQ(Gels.IsCreated() ? Gels.UBound() : 0, gels + 1) << "the gel was added";
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              "Selected item(s) have been added to the current design inventory");
    for (const auto& prompt : ui.Prompts())
        for (const char* waiting : {"Another request", "still waiting", "getGVItemDetail", "ns:"})
            EXPECT_EQ(prompt.text.find(waiting), std::string::npos) << prompt.text;
    another.hide();
}

TEST_F(CloudWindowTest, ForTheAdministratorTheWindowIsOfferedOnlyWithTheSandboxSwitchedOff) {
    const QByteArray disable = qgetenv("QTWEBENGINE_DISABLE_SANDBOX");
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    qunsetenv("QTWEBENGINE_DISABLE_SANDBOX");
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--disable-gpu");
    EXPECT_EQ(CloudPagesCanBeShown(), geteuid() != 0);
    if (geteuid() == 0) {
        // Not registered: the menus say why rather than the web engine ending the program.
        frmMain frame;
        RegisterCloudWindow(frame);
        EXPECT_FALSE(frame.HasWindow("frmCloudServices"));
        EXPECT_EQ(SetCloudWindowRefusal({}), kCloudRefusedAsRoot);
    }
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", "--no-sandbox --disable-gpu");
    EXPECT_TRUE(CloudPagesCanBeShown());
    qputenv("QTWEBENGINE_DISABLE_SANDBOX", disable);
    qputenv("QTWEBENGINE_CHROMIUM_FLAGS", flags);
    EXPECT_TRUE(CloudPagesCanBeShown());
}

TEST_F(CloudWindowTest, WhereThePagesCannotBeShownItsMenusSayWhyAndWhatToDo) {
    cadwindowtest::StartUpState();
    ScriptedUi ui;
    auto frame = std::make_unique<frmMain>();
    RegisterCadWindows(*frame);
    frame->resize(1100, 760);
    frame->show();
    SetMainFrameWindow(frame.get());
    // As the program registers it for the system administrator.
    RegisterCloudWindow(*frame, false);
    ui.AnswerMessageBox(vbOK);
    frame->mnuToolsCloudServices->trigger();  // Tasks > Cloud Service before a design is open
    auto* cad = qobject_cast<frmCAD*>(frame->ShowChildWindow("frmCAD"));
    ASSERT_NE(cad, nullptr);
    ui.AnswerMessageBox(vbOK);
    cad->Item("mnuToolsCloudServices")->trigger();  // and in the drawing window
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(OpenCloudWindow(kCloudTabFindGear));
    EXPECT_TRUE(ExplainCloudWindowRefusal());  // what the library editors' buttons say
    ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    for (const auto& prompt : ui.Prompts()) EXPECT_EQ(prompt.text, kCloudRefusedAsRoot);
    EXPECT_EQ(frame->FindChildWindow("frmCloudServices"), nullptr);
    DesignModified = 0;
    SetCloudWindowOpener({});
    SetCloudWindowRefusal({});
    SetMainFrameWindow(nullptr);
}

TEST_F(CloudWindowTest, TheLibraryEditorsDownloadButtonsOpenItOnFindGear) {
    ScriptedUi ui;
    frmMain frame;
    frame.show();
    SetMainFrameWindow(&frame);
    // Registered with the frame, the window takes the program's login window and project page
    // where no others were set.
    SetCloudServiceHooks({});
    RegisterCloudWindow(frame);
    EXPECT_TRUE(RegisteredCloudServiceHooks().ShowLogin);
    ASSERT_TRUE(RegisteredCloudServiceHooks().CurrentProjectPage);
    EXPECT_NE(RegisteredCloudServiceHooks().CurrentProjectPage().find("<html"), std::string::npos);
    ASSERT_TRUE(OpenCloudWindow(kCloudTabFindGear));
    auto* cloud = qobject_cast<frmCloudServices*>(frame.FindChildWindow("frmCloudServices"));
    ASSERT_NE(cloud, nullptr);
    EXPECT_EQ(cloud->maintabstrip->currentIndex(), kCloudTabFindGear - 1);
    auto* sub = qobject_cast<QMdiSubWindow*>(cloud->parentWidget());
    ASSERT_NE(sub, nullptr);
    EXPECT_TRUE(sub->isMaximized());
    QWebEngineView* gear = cloud->WebBrowser1[4];
    EXPECT_TRUE(WaitFor([&] { return Has(UrlOf(gear), "disp=findgear"); }));
    // Find Gear's button opens the equipment search window the frame makes.
    EXPECT_FALSE(cloud->cmdGearSearch->isHidden());
    EXPECT_EQ(frame.FindChildWindow("frmVivirozavARiduSearch"), nullptr);
    ui.AnswerMessageBox(vbOK);
    cloud->cmdGearSearch->click();
    EXPECT_EQ(ui.Prompts().back().text,
              "The equipment search window is not available in this version.");
    frame.RegisterWindow(
        "frmVivirozavARiduSearch", [](frmMain&) { return new QWidget(); }, true);
    cloud->cmdGearSearch->click();
    EXPECT_NE(frame.FindChildWindow("frmVivirozavARiduSearch"), nullptr);
    // Opened again, the same window comes forward.
    ASSERT_TRUE(OpenCloudWindow(kCloudTabHome));
    EXPECT_EQ(frame.FindChildWindow("frmCloudServices"), cloud);
    EXPECT_EQ(cloud->maintabstrip->currentIndex(), 0);
    EXPECT_TRUE(cloud->cmdGearSearch->isHidden());
    SetCloudWindowOpener({});
    SetMainFrameWindow(nullptr);
}

// The window opens maximised from the tool bar; restored (its title bar's button), it stands at
// the place it was made with, where its pages show, not shrunk to the strip of its tab bar. Its
// close keeps the place only of a window shown normal: closed maximised, the slot keeps what it
// held.
TEST_F(CloudWindowTest, RestoredItShowsItsPagesAndItsCloseKeepsOnlyANormalPlace) {
    ScriptedUi ui;
    frmMain frame;
    frame.resize(1280, 800);
    frame.show();
    SetMainFrameWindow(&frame);
    SetCloudServiceHooks({});
    RegisterCloudWindow(frame);
    const WindowSlot kept{2, 150, 300, 6000, 8000};
    for (const bool restored : {false, true}) {
        SCOPED_TRACE(restored ? "closed restored" : "closed maximised");
        WindowSlots(kWindowSlotCloud) = kept;
        frame.tbToolBar->Button(QStringLiteral("Cloud"))->trigger();
        auto* cloud = qobject_cast<frmCloudServices*>(frame.FindChildWindow("frmCloudServices"));
        ASSERT_NE(cloud, nullptr);
        auto* sub = qobject_cast<QMdiSubWindow*>(cloud->parentWidget());
        ASSERT_NE(sub, nullptr);
        Settle(200);
        EXPECT_TRUE(sub->isMaximized());
        if (restored) {
            sub->showNormal();
            Settle(200);
            EXPECT_EQ(sub->geometry(), QRect(8, 30, 1130, 663));
            EXPECT_GT(cloud->WebBrowser1[0]->height(), 400);
        }
        const QRect place = sub->geometry();
        sub->close();
        Settle(200);
        const WindowSlot& slot = WindowSlots(kWindowSlotCloud);
        const QRect stored(slot.Left / 15, slot.Top / 15, slot.Width / 15, slot.Height / 15);
        EXPECT_EQ(stored, restored ? place : QRect(20, 10, 533, 400));
        EXPECT_EQ(slot.State, kept.State);
    }
    SetMainFrameWindow(nullptr);
}

// Alt+X asks for an address on its release with the focus in the tab strip on the Find Gear tab,
// and only there: on another tab, with Ctrl, or with the focus in the page or on a button of the
// window it asks nothing. The window closed and opened again asks the same.
TEST_F(CloudWindowTest, AltXAsksForAnAddressWithTheFocusInTheTabStripAlone) {
    ScriptedUi ui;
    const auto sweep = [&](frmCloudServices& w, bool all) {
        ASSERT_TRUE(Loaded(0, "disp=widgets"));
        ASSERT_TRUE(MakeActive(w)) << "the virtual display did not make the window the active one";
        QTabBar* tabs = w.maintabstrip;
        const int findGear = kCloudTabFindGear - 1;
        const QPointF at(tabs->tabRect(findGear).center());
        for (const QEvent::Type type : {QEvent::MouseButtonPress, QEvent::MouseButtonRelease}) {
            QMouseEvent click(type, at, tabs->mapToGlobal(at), Qt::LeftButton,
                              type == QEvent::MouseButtonPress ? Qt::LeftButton : Qt::NoButton,
                              Qt::NoModifier);
            QApplication::sendEvent(tabs, &click);
        }
        ASSERT_EQ(tabs->currentIndex(), findGear);
        ASSERT_TRUE(Loaded(findGear, "disp=findgear"));
        const struct {
            const char* control;
            QWidget* widget;
            int tab;
            Qt::KeyboardModifiers held;
            bool asks;
        } rows[] = {
            {"tab strip", tabs, findGear, Qt::AltModifier, true},
            {"tab strip, Ctrl", tabs, findGear, Qt::ControlModifier, false},
            {"tab strip, Alt and Shift", tabs, findGear, Qt::AltModifier | Qt::ShiftModifier,
             false},
            {"tab strip, Home tab", tabs, 0, Qt::AltModifier, false},
            {"Find Gear page", w.WebBrowser1[static_cast<size_t>(findGear)], findGear,
             Qt::AltModifier, false},
            {"gear search button", w.cmdGearSearch, findGear, Qt::AltModifier, false},
        };
        for (const auto& r : rows) {
            if (!all && r.widget != tabs) continue;
            SCOPED_TRACE(r.control);
            tabs->setCurrentIndex(r.tab);
            ASSERT_TRUE(r.widget->isVisible());
            ASSERT_TRUE(MakeActive(w)) << "the window lost its place as the active one";
            r.widget->setFocus(Qt::MouseFocusReason);
            ASSERT_TRUE(WaitFor(
                [&] {
                    QWidget* focus = QApplication::focusWidget();
                    return focus && (focus == r.widget || r.widget->isAncestorOf(focus));
                },
                5000))
                << "the focus is on "
                << (QApplication::focusWidget()
                        ? QApplication::focusWidget()->metaObject()->className()
                        : "no control")
                << " in "
                << (QApplication::activeWindow()
                        ? qPrintable(QApplication::activeWindow()->objectName())
                        : "no active window");
            const size_t asked = ui.Prompts().size();
            if (r.asks) {
                ui.AnswerInputBox("javascript:alert(3)");
                ui.AnswerMessageBox(vbOK);
            }
            SystemKeyEvent(w, QEvent::KeyPress, Qt::Key_X, r.held);
            SystemKeyEvent(w, QEvent::KeyRelease, Qt::Key_X, r.held);
            if (r.asks) {
                ASSERT_EQ(ui.Prompts().size(), asked + 2) << ui.PromptLog();
                EXPECT_EQ(ui.Prompts()[asked].text, "Enter URL");
                EXPECT_EQ(ui.Prompts().back().text, "\"javascript:alert(3)\" is no web address.");
            } else {
                EXPECT_EQ(ui.Prompts().size(), asked) << ui.PromptLog();
            }
        }
    };
    sweep(Open(), true);
    Picture("frmCloudServices_find_gear_keys");
    window_.reset();
    QApplication::processEvents();
    sweep(Open(), false);
}

}  // namespace
