#pragma once
// The fixture library editor apart from its widgets: the fields of the type shown, the marks
// of what was edited, the tree of the design's fixture types by category and size, and the
// commands of its buttons (New, Update, Close, the deletes) and of its tree. The window keeps
// its widgets in step with `form` and calls these on the user's clicks.
//
// Leaving a type whose edits are not stored (a click on another type, New, Close) asks
// whether to store them first; Cancel stays on the type. After New, an Update answered No to
// "Add this Instrument as a new entry?" drops the new entry and shows the type again.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "libraries/fixtureform.h"
#include "libraries/inventorytree.h"

// One fixture type of the editor's tree, in table order.
struct TreeListEntry {
    std::string Key;  // the fixture type's row in FixtureTypes, as decimal text
    std::string Manuf;
    std::string Category;
    std::string TypeMod;
    std::string Model;
    std::string ImageKey;
    int32_t Qty = 0;
};

// The editor's own category of a type text, and the tree picture of that category.
void EditorFixtureCategory(const std::string& type, std::string& category, std::string& imageKey);

// The 26 picture keys of the editor's tree.
const std::vector<std::string>& EditorImageKeys();

// Orders FixtureDatabase 1..n by Type, then Manuf, then Model (texts by character code).
void tmpFixtTypeSort();

class FixtureLibraryEditor {
  public:
    // What the editor asks of the windows around it.
    struct Hooks {
        std::function<void()> RebuildMenus;           // the drawing window's type menus and tree
        std::function<void(int)> SelectDataSource;    // 1 the design's tree, 2 import, 3 online
        std::function<void(int16_t topic)> ShowHelp;  // help topic 123
    };

    FixtureForm form;
    Hooks hooks;

    int16_t ChangeFlag = 0;
    int32_t CurrentIndex = 0;
    int16_t TypeChanged = 0;
    int16_t IdentityChanged = 0;
    int16_t Loading = 0;
    bool NewPending = false;  // New pressed, the new entry not stored yet
    std::vector<TreeListEntry> TreeList = std::vector<TreeListEntry>(1);
    InventoryTree tree;
    std::string SelectedNode;  // key of the node last clicked

    // Opening: the type list, the lamp codes, the tree; the type of CurrentFixtureType shown.
    void Load();
    // Shows row `index` of FixtureTypes; the fields count as unedited afterwards.
    void Show(int32_t index);
    // The fields as they were shown, to tell edited from unedited ones.
    const FixtureForm& Shown() const { return shown_; }

    // The marks an edit sets: any box; an identity box (type, size, manufacturer, model); the
    // type box (also the identity).
    void MarkChanged() { ChangeFlag = -1; }
    void MarkIdentityChanged() { ChangeFlag = IdentityChanged = -1; }
    void MarkTypeChanged() { ChangeFlag = TypeChanged = IdentityChanged = -1; }

    // Rebuilds TreeList and the tree from the live fixture types; the current type's node is
    // made visible.
    void FillEditorTree();

    // Asks whether to store unstored edits before they are left: true when the caller may go
    // on (stored, or dropped after No), false after Cancel or a refused store.
    bool MayLeaveEdits(const std::string& question);

    // A click (or arrow key) on a node: a fixture type's node shows that type.
    void NodeClick(const std::string& key);
    // Which items of the delete pop-up a right click on the selected node offers: 0 none,
    // 1 "Delete Item", 2 "Delete Group".
    int PopupKind() const;

    void New();
    // Stores the fields; false when it refused (a message said why) or had nothing to store.
    bool Update();
    // The window's closing: false keeps it open.
    bool QueryClose();

    // The delete commands; each refills the tree and rebuilds the menus.
    void Delete();
    void DeleteAll();
    void DeleteUnused();
    void DeleteItem();   // the type of the selected node
    void DeleteGroup();  // the types under the selected node

    // The fields hold an entry from outside the design (the import page) that is the design's
    // type in row `row`: an Update then replaces that type's fields that differ, in place,
    // without a new entry.
    void TakeFieldsFor(int32_t row);

    // After the import page or a refresh changed the table.
    void RefillAfterTableChange();

    // The fixture type row of a tree node key ("12I"), or 0.
    int32_t FixtureIndexOfNode(const std::string& key) const;

  private:
    void RebuildMenus();
    FixtureForm shown_;
};

// Whether a live instrument refers to the fixture type: -1 yes, 0 no.
int16_t IsFixtureTypeInUse(int32_t index);
