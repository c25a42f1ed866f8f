/*
 * Checks how a link clicked on the start page becomes an action, by passing link texts to
 * StartPageNavigation and comparing the whole StartPageAction it returns. One test covers a shown
 * side bar, where a link may run a command, open help or a web page, or simply be followed. The
 * other covers a hidden one. No action is carried out, so the tests need no window and no set-up.
 */
#include "shell/startpage.h"

#include <gtest/gtest.h>

namespace {

using A = StartPageActionKind;

TEST(StartPageTest, LinksTurnIntoCommands) {
    struct Case {
        std::string url;
        StartPageAction expected;
    };
    // The command name follows the "=" and ends at the first ":", so "cmd?go=3DView:a:b" gives
    // 3DView, the display-view handler with index 3. A topic is read as a leading number: "|
    // 42abc" gives 42 and "|abc" gives 0, while 99999 gives NoTopic.
    const std::vector<Case> cases = {
        {"=PlanView", {A::DrawingCommand, "mnuViewDisplayView_Click", 0, true}},
        {"=PlanView:xyz", {A::DrawingCommand, "mnuViewDisplayView_Click", 0, true}},
        {"cmd?go=3DView:a:b", {A::DrawingCommand, "mnuViewDisplayView_Click", 3, true}},
        {"=SectionView", {A::DrawingCommand, "mnuViewDisplayView_Click", 1, true}},
        {"=FrontView", {A::DrawingCommand, "mnuViewDisplayView_Click", 2, true}},
        {"=FileNew", {A::DrawingCommand, "mnuFileNew_Click", {}}},
        {"=3DCameraView", {A::DrawingCommand, "mnuViewCameraProperties_Click", {}}},
        {"=PrintPlot", {A::DrawingCommand, "mnuFilePrintPlot_Click", {}}},
        {"=DrawingSetup", {A::DrawingCommand, "mnuSettingsDrawNames_Click", {}}},
        {"=HelpBasic", {A::OpenLocalHelp, "", {}}},
        {"=HelpViewer", {A::OpenLocalHelp, "", {}}},
        {"=StartHereGuide", {A::ShowHelpTopic, "", 2001}},
        {"=UserForum", {A::OpenWebPage, "", 2}},
        {std::string("=") + kStartPageWebServiceCommand, {A::OpenWebPage, "", 4}},
        {"=HelpQuikStart", {A::FrameCommand, "mnuHelpQuikStart_Click", {}}},
        {"=HelpSupport", {A::FrameCommand, "mnuHelpSupport_Click", 1}},
        // Commands compare exactly; anything else opens the home page.
        {"=planview", {A::OpenWebPage, "", 0}},
        {"=PlanView ", {A::OpenWebPage, "", 0}},
        {"=", {A::OpenWebPage, "", 0}},
        // "=" wins over "|".
        {"=PlanView|2001", {A::OpenWebPage, "", 0}},
        {"|2001=PlanView", {A::DrawingCommand, "mnuViewDisplayView_Click", 0, true}},
        // Help topic links.
        {"|2001", {A::ShowHelpTopic, "", 2001}},
        {"help|125#x", {A::ShowHelpTopic, "", 125}},
        {"|  42abc", {A::ShowHelpTopic, "", 42}},
        {"|abc", {A::ShowHelpTopic, "", 0}},
        {"|", {A::ShowHelpTopic, "", 0}},
        {"|-7", {A::ShowHelpTopic, "", -7}},
        {"|99999", {A::NoTopic, "", {}}},
        // Ordinary links and the start page itself go ahead.
        {"basic_index.html", {A::Follow, "", {}}},
        {"QuickHelp.htm", {A::Follow, "", {}}},
        {"QuickHelp.htm?x=PlanView", {A::Follow, "", {}}},
        {"QuickHelp.htm|2001", {A::Follow, "", {}}},
    };
    // The true argument stands for a shown side bar; a mismatch prints its url and the remaining
    // rows still run.
    for (const Case& c : cases) EXPECT_EQ(StartPageNavigation(c.url, true), c.expected) << c.url;
}

// The three links would otherwise run a drawing command, show topic 2001 and open the home page;
// hidden, each must give the default action.
TEST(StartPageTest, HiddenSideBarRunsNoCommand) {
    for (const char* url : {"=PlanView", "|2001", "=Unknown"})
        EXPECT_EQ(StartPageNavigation(url, false), StartPageAction{}) << url;
}

}  // namespace
