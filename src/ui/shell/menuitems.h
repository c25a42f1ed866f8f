#pragma once
// The menu items of a window, found by their object names, as the viewer-mode
// menu rules change them.
#include "shell/viewermenus.h"

class QAction;
class QWidget;

// Items are the QActions below the window whose object name is the item's
// name; an item of a control array also carries its index in the "index"
// property. A menu is found by its menu action. Missing items are skipped.
class WidgetMenuItems : public MenuItemTarget {
  public:
    explicit WidgetMenuItems(QWidget* window) : window_(window) {}
    void SetMenuItemVisible(const MenuItemRef& item, bool visible) override;
    void SetMenuItemCaption(const MenuItemRef& item, const std::string& caption) override;
    void SetMenuItemChecked(const MenuItemRef& item, bool checked) override;

    QAction* Find(const MenuItemRef& item) const;

  private:
    QWidget* window_;
};
