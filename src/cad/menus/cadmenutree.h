#pragma once
// The drawing window's menu tree as data: every menu and item in order, with
// its name, control-array index, caption (a resource id or a fixed text),
// shortcut and the state it has when the window is created. The window
// builds its menus from it.
#include <cstdint>
#include <span>

enum CadMenuFlag : uint8_t {
    kMenuChecked = 1,     // checked at creation (implies checkable)
    kMenuHidden = 2,      // hidden at creation
    kMenuDisabled = 4,    // disabled at creation
    kMenuCheckable = 8,   // carries a check mark when the program sets one
    kMenuSeparator = 16,  // a separator line
    kMenuSubmenu = 32,    // opens a submenu; the entries that name it as parent follow
};

struct CadMenuEntry {
    const char* parent;    // the menu it belongs to ("" for the menu bar)
    const char* name;      // control name; a separator may have none
    int16_t index;         // control-array index, -1 for a single control
    int32_t captionId;     // resource id of the caption, 0 for a fixed caption
    const char* caption;   // the fixed caption (or the English text of the id)
    const char* shortcut;  // key sequence text ("Ctrl+R", "F3"), "" for none
    uint8_t flags;
};

// The whole tree, parents before their children, each menu's items in order.
std::span<const CadMenuEntry> CadMenuTree();
