// The shared tool bar, the start page and File > Close call the drawing
// window's commands by name: every name they send must be one that the window
// has, or the click would do nothing.
#include <QAction>
#include <QApplication>
#include <QTextBrowser>
#include <QToolBar>
#include <QUrl>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cad_window_fixture.h"
#include "platform/resources/embedded.h"
#include "shell/startpage.h"
#include "shell/windowcommands.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

struct SentCommand {
    std::string from;
    std::string command;
    std::optional<int16_t> argument;
};

std::string DescribeCommand(const SentCommand& c) {
    return c.from + " sends " + c.command +
           (c.argument ? "(" + std::to_string(*c.argument) + ")" : std::string());
}

// True when some window shows the button (its column of ToolbarMatrix, or the
// drawing window's plot buttons); a button no window shows cannot be clicked.
bool ShownBySomeWindow(int index, const std::string& key) {
    for (int column = 0; column <= 11; ++column)
        if (ToolbarMatrix(column)(index) != 0) return true;
    for (const std::string& cadKey : CadToolbarButtonKeys())
        if (cadKey == key) return true;
    return index == 50;
}

// The commands each tool bar button that a window shows sends to a child
// window, with the drawing window active (editing a drawing, and editing
// graphic symbols) and with no child window active.
std::vector<SentCommand> ToolbarCommands() {
    std::vector<SentCommand> sent;
    int index = 0;
    for (const ToolbarButtonSpec& button : ToolbarButtons()) {
        ++index;
        if (button.kind == ToolbarButtonKind::Separator) continue;
        if (!ShownBySomeWindow(index, button.key)) continue;
        for (std::string_view active : {"frmCAD", ""}) {
            for (int16_t drawing : {1, 0}) {
                const ToolbarAction a = ToolbarButtonAction(button.key, active, drawing);
                if (a.kind == ToolbarActionKind::ActiveWindowCommand ||
                    a.kind == ToolbarActionKind::DrawingWindowCommand)
                    sent.push_back(
                        {std::string("tool bar button ") + button.key, a.command, a.argument});
            }
        }
    }
    return sent;
}

// The link targets (href) of a shipped start page.
std::vector<std::string> StartPageLinks(std::string_view page) {
    const std::string_view html = EmbeddedResource("startpage/" + std::string(page));
    std::vector<std::string> links;
    const std::string_view open = "href=\"";
    for (size_t at = html.find(open); at != std::string_view::npos; at = html.find(open, at)) {
        at += open.size();
        const size_t end = html.find('"', at);
        if (end == std::string_view::npos) break;
        links.emplace_back(html.substr(at, end - at));
    }
    return links;
}

TEST_F(CadWindowTest, WindowCommandNamesAreCheckedAgainstTheWindowsMenus) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    struct Case {
        const char* command;
        std::optional<int16_t> argument;
        bool known;
    };
    const Case cases[] = {
        {"mnuFileSave_Click", {}, true},
        {"mnuViewDisplayView_Click", 3, true},
        {"mnuDrawTool_Click", 12, true},
        {"mnuViewDisplayView_Click", 9, false},  // no such item of the array
        {"mnuFileSave", {}, false},              // not a command name
        {"mnuNoSuchItem_Click", {}, false},
        {"", {}, false},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cad->KnowsWindowCommand(c.command, c.argument), c.known) << c.command;
        if (!c.known) {
            EXPECT_FALSE(cad->RunWindowCommand(c.command, c.argument)) << c.command;
        }
    }
    // A window that has no commands knows none.
    EXPECT_FALSE(WindowCommandTarget{}.KnowsWindowCommand("mnuFileSave_Click", {}));
}

TEST_F(CadWindowTest, EveryCommandSentByNameIsOneTheDrawingWindowHas) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);

    std::vector<SentCommand> sent = ToolbarCommands();
    bool toolbarSendsLayers = false;
    for (const SentCommand& c : sent) toolbarSendsLayers |= c.command == "mnuViewLayers_Click";
    EXPECT_TRUE(toolbarSendsLayers) << "the tool bar's commands were not all found";

    bool pageSendsPlanView = false;
    for (const char* page : {"QuickHelp.htm", "StartHereViewer.htm"}) {
        const std::vector<std::string> links = StartPageLinks(page);
        EXPECT_FALSE(links.empty()) << page;
        for (const std::string& link : links) {
            const StartPageAction a = StartPageNavigation(link, true);
            const std::string from = std::string("start page ") + page + " link " + link;
            if (a.kind == StartPageActionKind::DrawingCommand) {
                sent.push_back({from, a.command, a.argument});
                pageSendsPlanView |= a.command == "mnuViewDisplayView_Click" && a.argument == 0;
            }
            if (a.kind == StartPageActionKind::FrameCommand) {
                // The frame runs these itself, from its own menu items.
                ASSERT_GE(a.command.size(), 6u);
                const QString item = QString::fromStdString(a.command).chopped(6);
                EXPECT_NE(frame->findChild<QAction*>(item), nullptr) << from;
            }
        }
    }
    EXPECT_TRUE(pageSendsPlanView) << "the start page's commands were not all found";
    sent.push_back({"File > Close", "mnuFileClose_Click", {}});

    for (const SentCommand& c : sent)
        EXPECT_TRUE(cad->KnowsWindowCommand(c.command, c.argument))
            << DescribeCommand(c) << ", which the drawing window does not have";
}

// The viewer's start page offers only what the viewer does: every command it sends is an item
// the viewer's drawing window shows, no view that is not built, and its help is the guide shipped
// with the program.
TEST_F(CadWindowTest, TheViewersStartPageOffersOnlyWhatTheViewerDoes) {
    ViewerMode = -1;
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    int commands = 0, help = 0;
    for (const std::string& link : StartPageLinks("StartHereViewer.htm")) {
        const StartPageAction a = StartPageNavigation(link, true);
        SCOPED_TRACE(link);
        switch (a.kind) {
            case StartPageActionKind::DrawingCommand: {
                ++commands;
                const QString item = QString::fromStdString(a.command).chopped(6);
                QAction* action = cad->Item(item, a.argument ? *a.argument : -1);
                ASSERT_NE(action, nullptr);
                EXPECT_TRUE(action->isVisible()) << "the viewer offers it in its menus";
                EXPECT_NE(a.command, "mnuFilePrintPlot_Click") << "plot printing is not built";
                EXPECT_FALSE(item == "mnuViewDisplayView" && a.argument == 3) << "no 3D view yet";
                break;
            }
            case StartPageActionKind::OpenLocalHelp:
                ++help;
                break;
            default:
                ADD_FAILURE() << "the viewer's page sends the viewer elsewhere";
                break;
        }
    }
    EXPECT_GE(commands, 4);
    EXPECT_EQ(help, 1);
    EXPECT_TRUE(std::filesystem::exists(std::string(DARVELLO_SHIPPED_DOCS) + "/viewer_index.html"));
    ViewerMode = 0;
}

// The viewer's start page, clicked as the user clicks it: "Plan view" shows the plan whatever
// views are on, and never takes it away; the other view links show their view beside it.
TEST_F(CadWindowTest, TheViewersPlanViewLinkShowsThePlan) {
    const std::string design = SaveThreeDrawingDesign();
    ViewerMode = -1;
    frame->MDIForm_Load();
    frame->showNormal();
    frame->resize(1100, 760);
    frmCAD* cad = OpenDesign(design);
    ASSERT_NE(cad, nullptr);
    ASSERT_FALSE(frame->Toolbar2->isHidden()) << "the viewer opens with its start page";
    ASSERT_TRUE(frame->ShowingOwnStartPage());
    const auto click = [&](const char* link) {
        Q_EMIT frame->QuikBrowser->anchorClicked(QUrl(QString::fromLatin1(link)));
        QApplication::processEvents();
    };
    const auto shown = [&](int view) { return cad->Item("mnuViewDisplayView", view)->isChecked(); };
    const auto show = [&](int view, bool on) {
        if (shown(view) != on) cad->Item("mnuViewDisplayView", view)->trigger();
    };
    struct Case {
        const char* views;  // what is on before the click
        bool plan, section;
    };
    const Case cases[] = {{"plan alone", true, false},
                          {"plan and section", true, true},
                          {"section alone", false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.views);
        show(1, true);
        show(0, c.plan);
        show(1, c.section);
        ASSERT_EQ(shown(0), c.plan);
        ASSERT_EQ(shown(1), c.section);
        click("=PlanView");
        EXPECT_TRUE(shown(0)) << "the plan is shown";
        EXPECT_TRUE(cad->PlotPicture->isVisible());
        EXPECT_EQ(shown(1), c.section) << "the other views stay as they were";
    }
    // The section link shows the section and keeps the plan; a second click keeps both.
    show(1, false);
    click("=SectionView");
    click("=SectionView");
    EXPECT_TRUE(shown(0));
    EXPECT_TRUE(shown(1));
    EXPECT_TRUE(cad->XSecPicture->isVisible());
    SaveTestImage(frame->grab().toImage(), "viewer_start_page_plan_and_section");
    ViewerMode = 0;
}

}  // namespace
}  // namespace cadwindowtest
