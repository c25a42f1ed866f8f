/*
 * Switches the menu items of the two windows between the viewer's set and the full set. Each
 * window has a list of items to show and, for the drawing window, a list to hide; the lists are
 * fixed tables built on first use. The drawing window's table comes in two halves, because its
 * check marks are cleared between them, and the query functions return the halves joined. The
 * menus themselves are reached only through the target, so the same tables serve whatever
 * implements it.
 */
#include "shell/viewermenus.h"

namespace {

// The drawing window's items, menu by menu, in the order they are set.
struct MenuGroups {
    std::vector<MenuItemRef> shown;
    std::vector<MenuItemRef> hidden;
};

// Makes references to single items; the index -1 marks them as not belonging to a control array.
std::vector<MenuItemRef> Items(std::initializer_list<const char*> names) {
    std::vector<MenuItemRef> items;
    for (const char* name : names) items.push_back({name, -1});
    return items;
}

// The two vectors must be different objects, since insert may not take its range from the vector
// it changes.
void Append(std::vector<MenuItemRef>& to, const std::vector<MenuItemRef>& items) {
    to.insert(to.end(), items.begin(), items.end());
}

// Both ends are included: 0 to 3 gives four references with the same name and the indexes 0, 1, 2
// and 3.
std::vector<MenuItemRef> Array(const char* name, int first, int last) {
    std::vector<MenuItemRef> items;
    for (int i = first; i <= last; ++i) items.push_back({name, i});
    return items;
}

// The drawing window's groups before its View items (File to Instruments).
MenuGroups DrawingBeforeView() {
    MenuGroups g;
    // File
    Append(g.shown,
           Items({"mnuFileNew", "mnuFileOpen", "mnuFilePrint", "mnuFileExit", "mnuFileBar7"}));
    Append(g.shown, Array("mnuFileMRU", 0, 3));
    Append(g.shown, Items({"mnuSettingsPage"}));
    Append(g.hidden, Items({"mnuFileSave", "mnuFileSaveAs", "mnuFileInventory",
                            "mnuFileExportFiles", "mnuFileDXF", "mnuFileGraphicSave"}));
    // Added by hand because Items can only give the index -1. Just index 1 is listed, so this
    // table touches no other index of the array.
    g.hidden.push_back({"mnuFileGraphicMerge", 1});
    Append(g.hidden, Items({"mnuFileClose", "mnuFileBar1", "mnuFileBar2", "mnuFileBar4"}));
    // Merging changes the design, which the viewer never does.
    Append(g.hidden, Items({"mnuFileMergeDrawing"}));
    // File > Project Properties
    Append(g.shown, Items({"mnuSettingsDrawNames", "mnuSettingsPreferences"}));
    Append(g.hidden, Items({"mnuTitleBlock"}));
    // Edit
    Append(g.shown, Items({"mnuEditSheetOrigin", "mnuEditRulerOrigin"}));
    Append(g.hidden, Items({"mnuEditCancel",
                            "mnuEditCut",
                            "mnuEditRotate",
                            "mnuEditCopy",
                            "mnuEditMove",
                            "mnuEditSelect",
                            "mnuEditStretch",
                            "mnuEditProp",
                            "mnuEditSelectGroup",
                            "mnuEditNewGraphic",
                            "mnuEditDeleteGraphic",
                            "mnuEditModifyGraphic",
                            "mnuEditSaveGraphic",
                            "mnuEditPatch",
                            "mnuEditAssignChannel",
                            "mnuEditAssignCircuit",
                            "mnuEditAssignDimmer",
                            "mnuEditAssignGel",
                            "mnuEditAutoRenumInst",
                            "mnuEditManRenumInst",
                            "mnuEditChangeGel",
                            "mnuEditDelCurrentDrawing",
                            "mnuEditDelCurrentLayer",
                            "mnuEditExplodeGroup",
                            "mnuEditExplodeGroupAll",
                            "mnuEditResetFocusPoints",
                            "mnuEditResetAttributes",
                            "mnuEditSep1",
                            "mnuEditSep2",
                            "mnuEditSep3",
                            "mnuEditSep4",
                            "mnuEditSep5"}));
    // The gobo and position-group tools, which act only where the design may change.
    Append(g.hidden, Items({"mnuEditChangeGobo", "mnuEditAssignGobo", "mnuEditAddPipeToGroup",
                            "mnuEditDelPipeGroup"}));
    // Tasks
    Append(g.shown, Items({"mnuTools"}));
    // The menu mnuTools is shown while these entries in it are hidden. The main frame's list shows
    // the same five names, so an item's group depends on the window and the tables can't be
    // shared.
    Append(g.hidden, Items({"mnuToolsCalcElectrics", "mnuToolsCalcPhotometrics",
                            "mnuToolsCueEditor", "mnuToolsFilmCalcs", "mnuToolsBar1"}));
    // Styles, Draw, Instruments
    Append(g.hidden, Items({"mnuStyleS", "mnuDraw", "mnuInstruments"}));
    return g;
}

// The drawing window's View, Inventory and Help items.
MenuGroups DrawingFromView() {
    MenuGroups g;
    Append(g.shown, Items({"mnuViewAllOn", "mnuViewBO"}));
    Append(g.shown, Array("mnuViewDisplayView", 0, 3));
    Append(g.shown,
           Items({"mnuViewCameraProperties", "mnuViewInstAttribute", "mnuViewLayers", "mnuViewSep3",
                  "mnuViewSep4", "M_ShowSheet", "M_ShowTitle", "mnuViewOrigin"}));
    Append(g.hidden,
           Items({"mnuViewToolbar", "mnuViewToolbarCaption", "mnuViewBirdsEye", "mnuViewInventory",
                  "mnuViewTotalWatts", "mnuViewPropertiesBar", "mnuViewSep5"}));
    // Inventory
    Append(g.shown, Items({"mnuLibraryCable", "mnuLibraryDistro", "mnuLibraryDollies",
                           "mnuLibraryGel", "mnuLibraryGobo", "mnuLibraryInstrument",
                           "mnuLibraryLamp", "mnuLibraryMisc", "mnuLibraryMounting",
                           "mnuLibraryScrims", "mnuLibraryStands", "mnuFilePropPipe"}));
    Append(g.hidden, Items({"mnuLibrary", "mnuLibraryGraphicBuilder", "mnuLibraryGraphicEditor"}));
    // Help; of Drawing Info the dumps stay, the library commands (they change the design) go
    Append(g.hidden, Items({"mnuHelpContents"}));
    // Five elements, 9 to 13 inclusive; lower indexes are not listed and keep the visibility they
    // have.
    Append(g.hidden, Array("mnuDebug", 9, 13));
    return g;
}

// Joins the halves for the query functions. Each joined list keeps the order in which
// SetWindowMenusVisible sets its items, though that routine alternates between shown and hidden
// items half by half.
const MenuGroups& Drawing() {
    // The lambda runs once, on the first call. Callers get references into this object, so it has
    // to outlive them and must not be rebuilt.
    static const MenuGroups all = [] {
        MenuGroups before = DrawingBeforeView();
        MenuGroups after = DrawingFromView();
        Append(before.shown, after.shown);
        Append(before.hidden, after.hidden);
        return before;
    }();
    return all;
}

// The two tests differ on purpose, which gives three outcomes: -1 shows the first group and hides
// the second, 0 does the reverse, and another value such as 1 shows both.
void Apply(MenuItemTarget& target, const MenuGroups& groups, int16_t on) {
    for (const MenuItemRef& item : groups.shown) target.SetMenuItemVisible(item, on != 0);
    for (const MenuItemRef& item : groups.hidden) target.SetMenuItemVisible(item, on != -1);
}

}  // namespace

const std::vector<MenuItemRef>& ViewerMenuShownItems(int16_t window) {
    static const std::vector<MenuItemRef> frame =
        Items({"mnuFileNew", "mnuFileClose", "mnuFileExit", "mnuViewToolbar", "mnuTools",
               "mnuToolsLightPlot", "mnuToolsCalcElectrics", "mnuToolsCalcPhotometrics",
               "mnuToolsCueEditor", "mnuToolsFilmCalcs", "mnuToolsBar1", "mnuHelpContents"});
    // Any window number but 0 selects the drawing window, so an unknown number gives its list and
    // not an empty one.
    return window == 0 ? frame : Drawing().shown;
}

const std::vector<MenuItemRef>& ViewerMenuHiddenItems(int16_t window) {
    // A lasting empty list, because the function returns a reference and needs an object to refer
    // to.
    static const std::vector<MenuItemRef> none;
    return window == 0 ? none : Drawing().hidden;
}

void SetWindowMenusVisible(MenuItemTarget& target, int16_t window, int16_t on) {
    if (window == 0) {
        for (const MenuItemRef& item : ViewerMenuShownItems(0))
            target.SetMenuItemVisible(item, on != 0);
        // Set on each call for the main frame, whatever the value of on; the caption is not put
        // back when on is 0.
        target.SetMenuItemCaption({"mnuHelpQuikStart", -1}, "Start Here Guide");
        return;
    }
    // Kept as separate halves instead of using Drawing(), so that the check marks can be cleared
    // between them.
    static const MenuGroups before = DrawingBeforeView();
    static const MenuGroups after = DrawingFromView();
    Apply(target, before, on);
    // Both items are in the hidden group of the second half: with on at -1 they are unchecked and
    // then hidden, with other values they come back unchecked.
    target.SetMenuItemChecked({"mnuViewBirdsEye", -1}, false);
    target.SetMenuItemChecked({"mnuViewInventory", -1}, false);
    Apply(target, after, on);
}
