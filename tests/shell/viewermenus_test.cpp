/*
 * Runs SetWindowMenusVisible against a recording target instead of real menus and checks what it
 * was told. The recorder keeps the calls in order in log and the last visibility of an item in
 * visibleOf, so a test can ask about sequence, final state, or whether an item was touched. Window
 * 0 is the main frame and window 1 the drawing window; the last argument is the flag that decides
 * how the shown and hidden groups are set.
 */
#include "shell/viewermenus.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>

namespace {

class RecordingMenus : public MenuItemTarget {
  public:
    void SetMenuItemVisible(const MenuItemRef& item, bool visible) override {
        log.push_back("visible " + Name(item) + (visible ? " on" : " off"));
        visibleOf[Name(item)] = visible;
    }
    void SetMenuItemCaption(const MenuItemRef& item, const std::string& caption) override {
        log.push_back("caption " + Name(item) + " " + caption);
    }
    void SetMenuItemChecked(const MenuItemRef& item, bool checked) override {
        log.push_back("checked " + Name(item) + (checked ? " on" : " off"));
    }
    // A negative index marks an item outside a menu array and gives the bare name; mnuFileMRU with
    // index 3 becomes "mnuFileMRU(3)".
    static std::string Name(const MenuItemRef& item) {
        return item.index < 0 ? item.name : item.name + "(" + std::to_string(item.index) + ")";
    }
    // Gives the first match. An entry that was not logged yields log.size(), which is past any
    // real position.
    size_t Position(const std::string& entry) const {
        return std::find(log.begin(), log.end(), entry) - log.begin();
    }
    std::vector<std::string> log;
    std::map<std::string, bool> visibleOf;
};

TEST(ViewerMenusTest, MainFrameShowsItsItemsAndRenamesQuickLinks) {
    RecordingMenus menus;
    SetWindowMenusVisible(menus, 0, -1);
    for (const char* name :
         {"mnuFileNew", "mnuFileClose", "mnuFileExit", "mnuViewToolbar", "mnuTools",
          "mnuToolsLightPlot", "mnuToolsCalcElectrics", "mnuToolsCalcPhotometrics",
          "mnuToolsCueEditor", "mnuToolsFilmCalcs", "mnuToolsBar1", "mnuHelpContents"})
        EXPECT_TRUE(menus.visibleOf.at(name)) << name;
    // The list above has twelve names, so this count proves that no other item had its visibility
    // set.
    EXPECT_EQ(menus.visibleOf.size(), 12u);
    EXPECT_EQ(menus.log.back(), "caption mnuHelpQuikStart Start Here Guide");
    EXPECT_EQ(menus.visibleOf.count("mnuHelpQuikStart"), 0u) << "its visibility is not changed";
}

TEST(ViewerMenusTest, DrawingWindowKeepsViewingAndPrintingOnly) {
    RecordingMenus menus;
    SetWindowMenusVisible(menus, 1, -1);
    // at() throws for a name that was not recorded, so an item the call skipped fails the test
    // instead of reading as hidden.
    const auto& v = menus.visibleOf;
    for (const char* shown :
         {"mnuFileNew", "mnuFileOpen", "mnuFilePrint", "mnuFileExit", "mnuFileMRU(0)",
          "mnuFileMRU(3)", "mnuSettingsPage", "mnuEditSheetOrigin", "mnuEditRulerOrigin",
          "mnuTools", "mnuViewDisplayView(3)", "mnuViewLayers", "M_ShowTitle", "mnuLibraryGel"})
        EXPECT_TRUE(v.at(shown)) << shown;
    for (const char* hidden :
         {"mnuFileSave", "mnuFileSaveAs", "mnuFileClose", "mnuFileGraphicMerge(1)", "mnuEditCut",
          "mnuEditSep5", "mnuToolsCalcElectrics", "mnuToolsCueEditor", "mnuToolsBar1", "mnuStyleS",
          "mnuDraw", "mnuInstruments", "mnuLibrary", "mnuViewToolbar", "mnuViewBirdsEye",
          "mnuHelpContents", "mnuTitleBlock"})
        EXPECT_FALSE(v.at(hidden)) << hidden;
    // Drawing Info keeps its table dumps; its library commands change the design.
    for (int index = 9; index <= 13; ++index)
        EXPECT_FALSE(v.at("mnuDebug(" + std::to_string(index) + ")")) << index;
    // The hidden range starts at 9: index 8 must not be touched at all, neither shown nor hidden.
    EXPECT_EQ(v.count("mnuDebug(8)"), 0u);
    // Merging, and the gobo and position-group tools, would change the design.
    for (const char* hidden : {"mnuFileMergeDrawing", "mnuEditChangeGobo", "mnuEditAssignGobo",
                               "mnuEditAddPipeToGroup", "mnuEditDelPipeGroup"})
        EXPECT_FALSE(v.at(hidden)) << hidden;
    EXPECT_EQ(v.count("mnuToolsLightPlot"), 0u) << "items not named keep their state";
    EXPECT_EQ(v.count("mnuPropertiesSystem"), 0u);
    // The check marks go before the View items are set.
    EXPECT_LT(menus.Position("checked mnuViewBirdsEye off"),
              menus.Position("visible mnuViewAllOn on"));
    EXPECT_LT(menus.Position("checked mnuViewInventory off"),
              menus.Position("visible mnuViewBirdsEye off"));
    // With the check above, this places the clearing of the Birds Eye mark after mnuInstruments is
    // hidden and before mnuViewAllOn is shown.
    EXPECT_GT(menus.Position("checked mnuViewBirdsEye off"),
              menus.Position("visible mnuInstruments off"));
}

TEST(ViewerMenusTest, FlagValuesSetTheTwoGroups) {
    struct Case {
        int16_t on;
        bool shown, hidden;
    };
    // The shown group is on for any of these flags but 0, and the hidden group is off only for -1.
    // This is how a bitwise Not behaves: it turns -1 into 0 but 1 into -2, which still counts as
    // true, so flag 1 shows both groups.
    for (const Case& c : {Case{-1, true, false}, Case{0, false, true}, Case{1, true, true}}) {
        RecordingMenus menus;
        SetWindowMenusVisible(menus, 1, c.on);
        EXPECT_EQ(menus.visibleOf.at("mnuFileOpen"), c.shown) << c.on;
        EXPECT_EQ(menus.visibleOf.at("mnuFileSave"), c.hidden) << c.on;
    }
    // An item in both lists would end up with whichever setting came last.
    for (const auto& item : ViewerMenuShownItems(1))
        for (const auto& other : ViewerMenuHiddenItems(1)) EXPECT_FALSE(item == other) << item.name;
}

}  // namespace
