/*
 * Checks the menu table as data: its order, its captions against the resource strings, and
 * selected shortcuts and start flags. An entry names its parent menu, so a parent has to appear in
 * the table before its items.
 */
#include "cad/menus/cadmenutree.h"

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "platform/strings/resourcestrings.h"

namespace {

TEST(CadMenuTree, ParentsComeFirstAndEveryMenuHasItems) {
    // The empty name stands for the top level, which has no entry of its own.
    std::set<std::string> menus = {""};
    std::set<std::string> used;
    for (const CadMenuEntry& e : CadMenuTree()) {
        EXPECT_TRUE(menus.count(e.parent)) << e.name << " comes before its menu " << e.parent;
        used.insert(e.parent);
        // Adding the name only after its own parent check means that an entry cannot count as its
        // own parent.
        if (e.flags & kMenuSubmenu) menus.insert(e.name);
    }
    for (const std::string& menu : menus) EXPECT_TRUE(used.count(menu)) << menu << " has no items";
}

TEST(CadMenuTree, CaptionIdsHoldTheirTextsInEveryLanguage) {
    for (const CadMenuEntry& e : CadMenuTree()) {
        // Id 0 marks an entry without a resource string, so there is nothing to compare.
        if (e.captionId == 0) continue;
        EXPECT_EQ(LoadResString(e.captionId), e.caption) << e.name << " " << e.index;
        for (const ResourceBlock& block : ResourceBlocks())
            EXPECT_NO_THROW(LoadResString(block.base + e.captionId))
                << block.language << " lacks " << e.captionId;
    }
}

TEST(CadMenuTree, DocumentedShortcutsAndStartStates) {
    struct Want {
        const char* name;
        int16_t index;
        const char* shortcut;
        uint8_t flags;
    } wants[] = {
        {"mnuViewRedraw", -1, "Ctrl+R", 0},
        {"mnuViewZoomLevel", 5, "Ctrl+Z", kMenuChecked | kMenuCheckable},
        {"mnuViewDisplayView", 0, "F3", kMenuChecked | kMenuCheckable},
        {"mnuViewDisplayView", 3, "F6", kMenuCheckable},
        {"mnuViewBirdsEye", -1, "", kMenuChecked | kMenuCheckable | kMenuHidden},
        {"mnuViewCameraProperties", -1, "F7", kMenuDisabled},
        {"mnuStyleSnapMode", 1, "Ctrl+W", kMenuCheckable},
        {"mnuFileSave", -1, "Ctrl+S", 0},
        {"mnuEditRulerOrigin", -1, "Ctrl+O", 0},
    };
    for (const Want& w : wants) {
        // Entries can share a name, so name and index together identify one. The flag makes a
        // missing entry fail, which the loop alone would pass over silently.
        bool found = false;
        for (const CadMenuEntry& e : CadMenuTree())
            if (std::string(e.name) == w.name && e.index == w.index) {
                found = true;
                EXPECT_STREQ(e.shortcut, w.shortcut) << w.name;
                EXPECT_EQ(e.flags, w.flags) << w.name;
            }
        EXPECT_TRUE(found) << w.name << " " << w.index;
    }
}

}  // namespace
