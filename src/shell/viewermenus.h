#pragma once
// The menus of the main frame and the drawing window in viewer mode: the
// editing, library and tool-window commands disappear.
#include <cstdint>
#include <string>
#include <vector>

// A menu item by its control name; index is its place in a control array, -1
// for a single item.
struct MenuItemRef {
    std::string name;
    int index = -1;
    bool operator==(const MenuItemRef&) const = default;
};

// The menu items of a window as SetWindowMenusVisible changes them.
// Implemented by the windows (items found by object name) and by tests.
class MenuItemTarget {
  public:
    virtual ~MenuItemTarget() = default;
    // Each call may fail for an item the window lacks; the routine goes on.
    virtual void SetMenuItemVisible(const MenuItemRef& item, bool visible) = 0;
    virtual void SetMenuItemCaption(const MenuItemRef& item, const std::string& caption) = 0;
    virtual void SetMenuItemChecked(const MenuItemRef& item, bool checked) = 0;
};

// Group S (visible when on is non-zero) and group H (hidden when on is -1,
// visible for any other value) of a window: 0 the main frame, any other value
// the drawing window. The main frame has no group H.
const std::vector<MenuItemRef>& ViewerMenuShownItems(int16_t window);
const std::vector<MenuItemRef>& ViewerMenuHiddenItems(int16_t window);

// Sets the two groups of the window's menu items. For the main frame the
// caption of mnuHelpQuikStart also becomes "Start Here Guide"; for the drawing
// window the check marks of mnuViewBirdsEye and mnuViewInventory are removed
// before its View items are set.
void SetWindowMenusVisible(MenuItemTarget& target, int16_t window, int16_t on);
