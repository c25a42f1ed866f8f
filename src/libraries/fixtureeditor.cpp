/*
 * Carries out the editor's commands on the FixtureTypes table, with form as the edit buffer and
 * shown_ as a copy of what was last loaded. Show fills both from a row, edits raise the change
 * marks, and Update checks form, picks the current row or an appended one, stores and shows the
 * row again. Removing a type raises its Flag, and DeleteAll may also purge the table. Tree node
 * keys are positions in TreeList, which lists rows with Flag 0, so FillEditorTree has to run after
 * rows are added or removed.
 */
#include "libraries/fixtureeditor.h"

#include <exception>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sort_shell.h"
#include "model/sort_tables.h"
#include "model/stats_inventory.h"
#include "model/symbolrelink.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

// The fixture type number an instrument refers to; 0 when its Type holds none.
int32_t TypeOfUnit(const Instrument& unit) {
    int32_t type = 0;
    ResumeNext()([&] { type = unit.Type.ToLong(); });
    return type;
}

const char* const kLeaveQuestion = "Do you want to save changes to this Instrument first?";

}  // namespace

void EditorFixtureCategory(const std::string& type, std::string& category, std::string& imageKey) {
    struct Rung {
        const char* word;
        const char* category;  // nullptr: the type text itself
        const char* image;
    };
    // The first rung that matches wins, so the order matters: STRIP LED stands before STRIP and
    // LED, and MOVING HEAD stops at HEAD before it gets to MOVING. LED PAR stops at PAR, whose
    // null category keeps the whole type text.
    static const Rung kRungs[] = {
        {"ELLIPS", "ELLIPSOIDAL", "ELLIPSOIDAL"},
        {"FOLLOW", "FOLLOW", "FOLLOW"},
        {"PAR", nullptr, "PAR"},
        {"CYC", "CYC", "CYC"},
        {"STRIP LED", "STRIP LED", "STRIP"},
        {"STRIP", "STRIP", "STRIP"},
        {"PLANO", "PLANO/CONVEX", "PC"},
        {"FRESNEL", nullptr, "FRESNEL"},
        {"SCOOP", "SCOOP", "SCOOP"},
        {"HEAD", "HEAD", "HEAD"},
        {"MIRROR", "MIRROR", "SCAN"},
        {"MOVING", "MOVING", "HEAD"},
        {"EFFECT", "EFFECTS", "EFFECT"},
        {"SOFT", "SOFT LIGHT", "SOFT"},
        {"ARCHITECTURAL", "ARCHITECTURAL", "ARCHITECTURAL"},
        {"SEARCH", "SEARCH LIGHT", "SEARCH"},
        {"SPACE", "SPACE LIGHT", "SEARCH"},
        {"LED", "LED", "LED"},
        {"RESCENT", "FLOURESCENT", "FLUORESCENT"},
        {"BEAM", "BEAM LIGHT", "BEAM"},
        {"FLOOD", "FLOOD LIGHT", "BROAD"},
        {"BROAD", "BROAD LIGHT", "BROAD"},
        {"HMI", "HMI", "HMI"},
        {"", "HANDHELD", "HANDHELD"},  // "HAND", sought in the text as written
        {"STROBE", "STROBE", "XENON"},
        {"XENON", "XENON", "XENON"},
        {"SPECIAL", "SPECIAL", "SPECIAL"},
        {"PROJECTOR", "PROJECTOR", "PROJECTOR"},
        {"COLOR CHANGER", "COLOR CHANGER", "COLORCHANGER"},
        {"COLOUR CHANGER", "COLOR CHANGER", "COLORCHANGER"},
        {"CARBON", "CARBON ARC", "CARBONARC"},
        {"SMOKE", "SMOKE/HAZE", "COLORCHANGER"},
        {"FOG", "SMOKE/HAZE", "COLORCHANGER"},
        {"LASER", "LASER", "COLORCHANGER"},
    };
    const std::string upper = vb::UCase(type);
    category = type;
    imageKey = "SPECIAL";
    for (const Rung& rung : kRungs) {
        // An empty word would be found in every text, so it marks the one case-sensitive search
        // instead: HANDHELD matches, while Handheld finds no rung and keeps its own text with the
        // SPECIAL picture.
        const bool found = rung.word[0] == '\0' ? type.find("HAND") != std::string::npos
                                                : upper.find(rung.word) != std::string::npos;
        if (!found) continue;
        category = rung.category ? rung.category : type;
        imageKey = rung.image;
        break;
    }
    if (vb::UCase(category) == "USER") category = "SPECIAL";
}

const std::vector<std::string>& EditorImageKeys() {
    static const std::vector<std::string> keys{
        "CYC",     "ELLIPSOIDAL", "ARCHITECTURAL", "BEAM",      "BROAD",  "EFFECT", "FLUORESCENT",
        "FOLLOW",  "FRESNEL",     "HANDHELD",      "HEAD",      "HMI",    "LED",    "PAR",
        "PC",      "SCAN",        "SCOOP",         "SEARCH",    "SOFT",   "STRIP",  "XENON",
        "SPECIAL", "PROJECTOR",   "COLORCHANGER",  "CARBONARC", "WARNING"};
    return keys;
}

void tmpFixtTypeSort() {
    if (!FixtureDatabase.IsCreated()) return;
    int32_t pair = 1;
    try {
        ShellSortRecords(
            FixtureDatabase, FixtureDatabase.UBound(),
            [](const FixtureType& a, const FixtureType& b) {
                return SortKeys()
                    .Text(a.Type, b.Type)
                    .Text(a.Manuf, b.Manuf)
                    .Text(a.Model, b.Model)
                    .After();
            },
            &pair);
    } catch (const std::exception& e) {
        ReportSortFailure(FailureDescription(e),
                          {"An error was encountered in the SortTmpSymbolType Function."});
    }
}

int16_t IsFixtureTypeInUse(int32_t index) {
    if (!Instruments.IsCreated()) return 0;
    // Units whose Flag is set are passed over, so a removed unit does not keep its type in use.
    // The 0 that TypeOfUnit gives for an unreadable Type matches no row, as rows count from 1.
    for (int32_t i = 1; i <= Instruments.UBound(); ++i)
        if (Instruments(i).Flag == 0 && !Instruments(i).Type.IsEmpty() &&
            TypeOfUnit(Instruments(i)) == index)
            return -1;
    return 0;
}

// --- opening, showing, the tree ----------------------------------------------------------

void FixtureLibraryEditor::Load() {
    Loading = -1;
    ResumeNext step;
    step([&] {
        form.InstTypeList.clear();
        for (int32_t i = 1; i <= FixtureTypeNames.UBound(); ++i)
            form.InstTypeList.push_back(FixtureTypeNames(i));
        if (!form.InstTypeList.empty()) form.InstType = form.InstTypeList.front();
    });
    ChangeFlag = TypeChanged = 0;
    step([&] { LampLibrarySort(); });
    step([&] { form.LampCodeList = LiveLampCodes(); });
    // The type to show first: its node is opened in the tree.
    CurrentIndex = CurrentFixtureType;
    // Needs CurrentIndex set already, because the fill opens the tree at that row's node.
    step([&] { FillEditorTree(); });
    Show(CurrentIndex);
    // Showing the opening type is no edit of its identity.
    IdentityChanged = TypeChanged = 0;
    Loading = 0;
}

void FixtureLibraryEditor::Show(int32_t index) {
    ResumeNext()([&] { ShowFixtureType(form, FixtureTypes, index); });
    // This copy is the baseline that Update hands to StoreFixtureType. Only ChangeFlag is cleared
    // here; callers clear IdentityChanged and TypeChanged themselves.
    shown_ = form;
    ChangeFlag = 0;
}

void FixtureLibraryEditor::FillEditorTree() {
    tree.Clear();
    // Entry 0 is a blank placeholder: positions count from 1, and the first real row has a
    // previous entry to compare its category with.
    TreeList.assign(1, TreeListEntry{});
    ResumeNext step;
    if (FixtureTypes.IsCreated())
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
            const FixtureType& type = FixtureTypes(i);
            if (type.Flag != 0) continue;
            TreeListEntry entry;
            entry.Key = std::to_string(i);
            entry.Manuf = type.Manuf;
            entry.TypeMod = type.TypeMod;
            entry.Model = type.Model;
            entry.Qty = type.Qty;
            EditorFixtureCategory(type.Type, entry.Category, entry.ImageKey);
            TreeList.push_back(std::move(entry));
        }
    // The editor's tree takes the editor's pictures, all of which the drawing window's has.
    for (size_t j = 1; j < TreeList.size(); ++j)
        if (TreeList[j].Category != TreeList[j - 1].Category)
            tree.AddRoot(TreeList[j].Category, TreeList[j].Category, TreeList[j].ImageKey);
    // Roots, size groups and types are added in three passes, so that parents are in the tree
    // before their children. This pass asks for a group at every entry, with a key such as LED6X9
    // for category LED and size 6x9.
    for (size_t j = 1; j < TreeList.size(); ++j) {
        TreeListEntry& e = TreeList[j];
        if (vb::Trim(e.Manuf).empty()) e.Manuf = " ";
        tree.AddChild(e.Category, e.Category + vb::UCase(e.TypeMod), vb::UCase(e.TypeMod),
                      e.ImageKey);
    }
    for (size_t j = 1; j < TreeList.size(); ++j) {
        const TreeListEntry& e = TreeList[j];
        // The key counts live rows, not table rows: with row 2 of 3 removed, row 3 becomes entry 2
        // and gets key 2I, and FixtureIndexOfNode goes back through TreeList[2].Key to 3.
        const std::string key = std::to_string(j) + "I";
        tree.AddChild(e.Category + vb::UCase(e.TypeMod), key, vb::Trim(e.Manuf + " " + e.Model),
                      e.ImageKey);
        if (std::to_string(CurrentIndex) == e.Key) tree.MakeVisible(key);
    }
}

int32_t FixtureLibraryEditor::FixtureIndexOfNode(const std::string& key) const {
    const int32_t v = InventoryKeyNumber(key);
    // Refuses the placeholder and numbers past the end, such as a key kept from before a refill
    // that left fewer entries.
    if (v < 1 || static_cast<size_t>(v) >= TreeList.size()) return 0;
    int32_t index = 0;
    ResumeNext()([&] { index = vb::CLng(TreeList[static_cast<size_t>(v)].Key); });
    return index;
}

bool FixtureLibraryEditor::MayLeaveEdits(const std::string& question) {
    if (ChangeFlag == 0) return true;
    switch (MsgBox(question, vbYesNoCancel | vbQuestion)) {
        case vbYes:
            Update();
            // ChangeFlag is tested instead of Update's return value, because dropping a new entry
            // returns false and yet leaves nothing unsaved. A refused store leaves the flag set,
            // so the caller stays.
            return ChangeFlag == 0;
        case vbNo:
            return true;
        default:
            return false;
    }
}

void FixtureLibraryEditor::NodeClick(const std::string& key) {
    SelectedNode = key;
    // The row is looked up before the question, because answering Yes may refill TreeList and give
    // the key another meaning. A click on the type already shown neither asks nor reloads, so its
    // edits stay.
    const int32_t index = FixtureIndexOfNode(key);
    if (index < 1 || index == CurrentIndex) return;
    if (!MayLeaveEdits(kLeaveQuestion)) return;
    NewPending = false;
    CurrentIndex = index;
    // Looking at a type changes nothing in the design: only a store or a delete marks it.
    Show(CurrentIndex);
    IdentityChanged = TypeChanged = 0;
}

int FixtureLibraryEditor::PopupKind() const {
    const int32_t at = tree.Find(SelectedNode);
    if (at < 0) return 0;
    std::vector<const InventoryNode*> children;
    for (const InventoryNode& node : tree.nodes)
        if (node.parentKey == SelectedNode) children.push_back(&node);
    // A node without children is a type. For the rest the first child is enough to tell, as the
    // tree has three levels: if it has children, the node is a category and gets no menu; if not,
    // the node is a size group.
    if (children.empty()) return 1;
    for (const InventoryNode& node : tree.nodes)
        if (node.parentKey == children.front()->key) return 0;
    return 2;
}

// --- New, Update, Close ---------------------------------------------------------------------

void FixtureLibraryEditor::New() {
    if (!MayLeaveEdits(kLeaveQuestion)) return;
    ClearEditFields(form);
    // The marks make Update go ahead and ask its new-entry question even if nothing is typed.
    // CurrentIndex is left alone, so a dropped entry can go back to the type shown before.
    IdentityChanged = ChangeFlag = -1;
    NewPending = true;
    if (hooks.SelectDataSource) hooks.SelectDataSource(2);
    form.LampCode.clear();
    form.Lamps = form.Circuits = "1";
}

bool FixtureLibraryEditor::Update() {
    if (ChangeFlag == 0) return false;
    if (vb::Trim(form.InstType).empty()) {
        MsgBox(GetResourceText(2690), vbOKOnly);
        return false;
    }
    if (vb::Trim(form.Model).empty()) {
        MsgBox(GetResourceText(2696), vbOKOnly);
        return false;
    }
    if (const std::string refused = RefusedFixtureFields(form); !refused.empty()) {
        MsgBox(refused, vbOKOnly | vbExclamation);
        return false;
    }
    SetBusyPointer(true);
    bool appended = false;
    // Only an identity change raises the question. Yes appends a row and makes it current, No
    // after New drops the entry, and No on an existing type goes on to overwrite that type in
    // place.
    if (IdentityChanged != 0) {
        if (MsgBox(GetResourceText(2699), vbYesNo) == vbYes) {
            if (!FixtureTypes.IsCreated()) FixtureTypes.ReDim(0);
            CurrentIndex = FixtureTypes.Grow();
            appended = true;
        } else if (NewPending) {
            // The new entry is dropped: the type shown before New is shown again, unchanged.
            NewPending = false;
            Show(CurrentIndex);
            IdentityChanged = TypeChanged = 0;
            SetBusyPointer(false);
            return false;
        }
    }
    if (!appended && !IsLiveFixtureType(CurrentIndex)) {
        // A removed type takes no edits: they would bring it back without a word. The next
        // Update offers them as a new entry.
        IdentityChanged = -1;
        SetBusyPointer(false);
        MsgBox("The fixture type " + vb::Trim(form.Model) +
                   " was removed from the inventory, so the changes were not stored in it. "
                   "Choose Update again and answer Yes to add them as a new entry.",
               vbOKOnly | vbExclamation);
        return false;
    }
    ChangeFlag = 0;
    // An existing row is stored against shown_, so edited fields can be told from untouched ones;
    // a new row has no such baseline. This must come before the Show below, which replaces both
    // form and shown_.
    StoreFixtureType(form, CurrentIndex, appended ? nullptr : &shown_);
    ResumeNext()([] { RelinkInventorySymbols(); });
    const bool identity = IdentityChanged != 0 || TypeChanged != 0;
    // The fields now show what the record holds.
    Show(CurrentIndex);
    if (identity) {
        FillEditorTree();
        RebuildMenus();
    }
    if (hooks.SelectDataSource) hooks.SelectDataSource(1);
    ChangeFlag = TypeChanged = IdentityChanged = 0;
    NewPending = false;
    DesignModified = -1;
    SetBusyPointer(false);
    return true;
}

bool FixtureLibraryEditor::QueryClose() {
    return MayLeaveEdits(GetResourceText(4612));
}

void FixtureLibraryEditor::TakeFieldsFor(int32_t row) {
    FixtureForm stored;
    stored.InstTypeList = form.InstTypeList;
    stored.LampCodeList = form.LampCodeList;
    // The outside entry is already in form, so the row's own values go into a separate form that
    // becomes the baseline. If the row has Lamps 1 and the entry 2, Update compares 1 in shown_
    // with 2 in form. With IdentityChanged at 0 it does not ask about a new entry.
    ResumeNext()([&] { ShowFixtureType(stored, FixtureTypes, row); });
    shown_ = stored;
    CurrentIndex = row;
    NewPending = false;
    ChangeFlag = -1;
    IdentityChanged = TypeChanged = 0;
}

void FixtureLibraryEditor::RebuildMenus() {
    if (hooks.RebuildMenus) ResumeNext()([&] { hooks.RebuildMenus(); });
}

void FixtureLibraryEditor::RefillAfterTableChange() {
    FillEditorTree();
    RebuildMenus();
}

// --- the deletes --------------------------------------------------------------------------

void FixtureLibraryEditor::Delete() {
    if (MsgBox(GetResourceText(3602), vbYesNo) != vbYes) return;
    if (!FixtureTypes.IsCreated() || CurrentIndex < 1 || CurrentIndex > FixtureTypes.UBound())
        return;
    // In use means placed: a unit that was deleted from the plot holds its type no longer.
    if (IsFixtureTypeInUse(CurrentIndex) != 0) {
        MsgBox(GetResourceText(2700) + NewLineText + GetResourceText(2702), vbOKOnly);
        return;
    }
    // The row is marked, not taken out, so the row numbers that instruments hold for other types
    // stay valid.
    FixtureTypes(CurrentIndex).Flag = -1;
    DesignModified = -1;
    RefillAfterTableChange();
}

void FixtureLibraryEditor::DeleteAll() {
    if (MsgBox(GetResourceText(2704), vbYesNo) != vbYes) return;
    if (!FixtureTypes.IsCreated()) return;
    SetBusyPointer(true);
    bool inUse = false;
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t) {
        if (IsFixtureTypeInUse(t) != 0) {
            SetBusyPointer(false);
            MsgBox(FixtureTypes(t).Model + NewLineText + GetResourceText(2700) + NewLineText +
                       GetResourceText(2702),
                   vbOKOnly);
            inUse = true;
        } else {
            FixtureTypes(t).Flag = -1;
        }
    }
    // The purge waits until no type is in use; otherwise marked rows stay in place. The table may
    // be shorter afterwards, so CurrentIndex is brought back to its end: 12 becomes 0 when no rows
    // are left.
    if (!inUse) {
        PurgeInstrumentInventory();
        if (CurrentIndex > FixtureTypes.UBound()) CurrentIndex = FixtureTypes.UBound();
        CurrentFixtureType = static_cast<int16_t>(std::max(CurrentIndex, 0));
    }
    DesignModified = -1;
    RefillAfterTableChange();
    SetBusyPointer(false);
}

void FixtureLibraryEditor::DeleteUnused() {
    if (MsgBox(GetResourceText(2706), vbYesNo) != vbYes) return;
    if (!FixtureTypes.IsCreated()) return;
    // Types in use are passed over without a message, and the marked rows stay in the table.
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t)
        if (FixtureTypes(t).Flag == 0 && IsFixtureTypeInUse(t) == 0) FixtureTypes(t).Flag = -1;
    DesignModified = -1;
    RefillAfterTableChange();
}

void FixtureLibraryEditor::DeleteItem() {
    const int32_t index = FixtureIndexOfNode(SelectedNode);
    if (index > 0 && index != CurrentIndex) {
        // Delete acts on CurrentIndex, so the selected type has to become current first. Cancel
        // here ends the command before Delete asks its own question.
        if (!MayLeaveEdits(kLeaveQuestion)) return;
        CurrentIndex = index;
        Show(CurrentIndex);
        IdentityChanged = 0;
    }
    Delete();
}

void FixtureLibraryEditor::DeleteGroup() {
    if (MsgBox(GetResourceText(3606), vbYesNo) != vbYes) return;
    // The rows are collected before anything changes, because the refill at the end rebuilds the
    // nodes and keys they are read from.
    std::vector<int32_t> types;
    for (const InventoryNode& node : tree.nodes)
        if (node.parentKey == SelectedNode)
            if (const int32_t index = FixtureIndexOfNode(node.key); index > 0)
                types.push_back(index);
    if (types.empty()) return;
    for (const int32_t t : types)
        if (IsFixtureTypeInUse(t) == 0) FixtureTypes(t).Flag = -1;
    DesignModified = -1;
    RefillAfterTableChange();
}
