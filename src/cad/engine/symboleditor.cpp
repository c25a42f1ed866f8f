#include "cad/engine/symboleditor.h"

#include <string>

#include "cad/engine/attribute_resets.h"
#include "cad/engine/bulk_delete.h"
#include "libraries/symbolexplode.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"

namespace {

constexpr const char* kNewSymbolName = "New Symbol";

// Deletes every workspace item and puts the workspace's origin and view centre at 0.
void ClearWorkspace() {
    const int16_t drawing = CurrentDrawing;
    CurrentDrawing = 0;
    DeleteCurrentDrawingItems();
    CurrentDrawing = drawing;
    DrawingSheet& sheet = DrawingSheets(0);
    sheet.MeasX = 0;
    sheet.MeasY = 0;
    sheet.ZoomCenterX = 0;
    sheet.ZoomCenterY = 0;
}

// The template, live again or appended, named `name`.
SymbolPlacement& LiveTemplate(const std::string& name) {
    int32_t t = FindSymbolTemplate();
    if (t < 0) {
        t = AddPlotRecord(SymbolPlacements);
        SymbolPlacement& fresh = SymbolPlacements(t);
        fresh = SymbolPlacement{};
        fresh.Number = t;
        fresh.Layer = 1;
        fresh.Purpose = kSymbolTemplatePurpose;
    }
    SymbolPlacement& tmpl = SymbolPlacements(t);
    tmpl.Flag = 0;
    tmpl.TypeName = name;
    CurrentSymbolPlacement = t;
    CurrentSymbolName = name;
    return tmpl;
}

}  // namespace

int32_t FindSymbolTemplate() {
    if (!SymbolPlacements.IsCreated()) return -1;
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& s = SymbolPlacements(i);
        if (s.Page == 0 && s.Purpose == kSymbolTemplatePurpose) return i;
    }
    return -1;
}

void StartNewSymbol() {
    ClearWorkspace();
    SymbolPlacement& tmpl = LiveTemplate(kNewSymbolName);
    for (int k = 1; k <= kPlacementTexts; ++k) tmpl.Texts(k) = SymbolTextSlot{};
}

bool LoadSymbolForEditing(int32_t symbol) {
    if (!SymbolLibrary.InRange(symbol)) return false;
    const SymbolDefinition source = SymbolLibrary(symbol);
    ClearWorkspace();
    SymbolPlacement& tmpl = LiveTemplate(source.Name);
    for (int k = 1; k <= kPlacementTexts && k <= kSymbolTextSlots; ++k)
        TakeSymbolTextSlot(tmpl.Texts(k), source.Texts(k));
    AccessoryShowFlags all;
    all.fill(-1);
    // A library symbol lies within the drawing (its reader and builder see to that).
    return ExplodeGraphicSymbol(0, 1, source, all, 0, 0, 0).empty();
}

bool MarkSymbolDeleted(int32_t symbol) {
    if (!SymbolLibrary.InRange(symbol) || SymbolLibrary(symbol).Flag != 0) return false;
    SymbolLibrary(symbol).Flag = -1;
    SymbolLibraryChanged = -1;
    return true;
}

namespace {

constexpr ModeMenuItem kPlotItems[] = {
    {"mnuFileNew", -1},
    {"mnuFileOpen", -1},
    {"mnuFileSaveAs", -1},
    {"mnuSettingsPage", -1},
    {"mnuFilePrint", -1},
    {"mnuFileInventory", -1},
    {"mnuFileExportFiles", -1},
    {"mnuFileDXF", -1},
    {"mnuFileMergeDrawing", -1},
    {"mnuFileGraphicLoad", -1},
    {"mnuFileExit", -1},
    {"mnuFileBar2", -1},
    {"mnuFileBar4", -1},
    {"mnuFileExportMagicSheet", -1},
    {"mnuPropertiesProject", -1},
    {"mnuPropertiesSystem", -1},
    {"mnuFileBar8", -1},
    {"mnuEditPatch", -1},
    {"mnuEditAssignChannel", -1},
    {"mnuEditAssignCircuit", -1},
    {"mnuEditAssignDimmer", -1},
    {"mnuEditAssignGel", -1},
    {"mnuEditAutoRenumInst", -1},
    {"mnuEditManRenumInst", -1},
    {"mnuEditChangeGel", -1},
    {"mnuEditAssignGobo", -1},
    {"mnuEditChangeGobo", -1},
    {"mnuEditDelCurrentDrawing", -1},
    {"mnuEditDelCurrentLayer", -1},
    {"mnuEditExplodeGroup", -1},
    {"mnuEditSheetOrigin", -1},
    {"mnuEditResetFocusPoints", -1},
    {"mnuEditResetAttributes", -1},
    {"mnuEditSep2", -1},
    {"mnuEditSep3", -1},
    {"mnuTools", -1},
    {"mnuStyleFont", -1},
    {"mnuStyleRuler", -1},
    {"mnuStyleLayer", -1},
    {"mnuDrawTool", 0},
    {"mnuDrawTool", 1},
    {"mnuDrawTool", 2},
    {"mnuDrawTool", 3},
    {"mnuDrawTool", 4},
    {"mnuDrawTool", 5},
    {"mnuDrawTool", 6},
    {"mnuDrawTool", 13},
    {"mnuDrawTool", 14},
    {"mnuDrawTool", 15},
    {"mnuDrawSectionDrawing", 0},
    {"mnuDrawSectionDrawing", 1},
    {"mnuInstruments", -1},
    {"mnuViewAllOn", -1},
    {"mnuViewBirdsEye", -1},
    {"mnuViewBO", -1},
    {"mnuViewDisplayView", 0},
    {"mnuViewDisplayView", 1},
    {"mnuViewDisplayView", 2},
    {"mnuViewDisplayView", 3},
    {"mnuViewCameraProperties", -1},
    {"mnuViewInstAttribute", -1},
    {"mnuViewInventory", -1},
    {"mnuViewTotalWatts", -1},
    {"mnuViewPropertiesBar", -1},
    {"mnuViewSep3", -1},
    {"mnuViewSep4", -1},
    {"mnuViewSep5", -1},
    {"M_ShowSheet", -1},
    {"M_ShowTitle", -1},
    {"mnuViewOrigin", -1},
    {"mnuViewFocusMode", -1},
    {"mnuViewHangMode", -1},
    {"mnuViewInstrumentPictorial", -1},
    {"mnuLibraryCable", -1},
    {"mnuLibraryDistro", -1},
    {"mnuLibraryDollies", -1},
    {"mnuLibraryGel", -1},
    {"mnuLibraryGobo", -1},
    {"mnuLibraryInstrument", -1},
    {"mnuLibraryLamp", -1},
    {"mnuLibraryMisc", -1},
    {"mnuLibraryMounting", -1},
    {"mnuLibraryScrims", -1},
    {"mnuLibraryStands", -1},
    {"mnuFilePropPipe", -1},
    {"mnuLibraryGraphicBuilder", -1},
    {"mnuLibraryComponents", -1},
    {"mnuWindow", -1},
};

constexpr ModeMenuItem kEditorItems[] = {
    {"mnuFileGraphicSave", -1}, {"mnuFileGraphicMerge", 0},   {"mnuFileClose", -1},
    {"mnuEditNewGraphic", -1},  {"mnuEditDeleteGraphic", -1}, {"mnuEditModifyGraphic", -1},
    {"mnuEditSaveGraphic", -1}, {"mnuEditSep5", -1},          {"mnuViewAccyColor", -1},
};

}  // namespace

std::span<const ModeMenuItem> PlotEditingMenuItems() {
    return kPlotItems;
}

std::span<const ModeMenuItem> SymbolEditorMenuItems() {
    return kEditorItems;
}
