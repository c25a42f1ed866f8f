/*
 * Puts the program's shared state back to its start values by calling one reset routine for each
 * area, without arguments, conditions or results. The order of the calls is the only logic:
 * platform values, then libraries, then drawing set-up and preferences, then the state of the
 * design, tools, drawing, reports and DMX. An exception from one routine would leave the areas
 * after it with their old values. A new area with running state needs its header above and its
 * call placed after those of the areas it depends on.
 */
#include "shell/programstate.h"

#include "cad/engine/edithistory.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/gelassign.h"
#include "cad/engine/inventorypresence.h"
#include "cad/engine/symboleditor.h"
#include "cad/menus/editmenu.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/hittest_items.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/previewstate.h"
#include "cad/tools/clickdispatch.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/elevationpointer.h"
#include "cad/tools/pick3d_tool.h"
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_delete.h"
#include "cad/tools/tool_stretch.h"
#include "cad/tools/toolstate.h"
#include "cad/tools/unit_tools.h"
#include "cad/tools/viewtools.h"
#include "calculators/photometrics.h"
#include "cues/dmxpatch.h"
#include "cues/dmxstate.h"
#include "cues/playback.h"
#include "interchange/cadpreview.h"
#include "interchange/contactsfile.h"
#include "interchange/dxfexport.h"
#include "interchange/exchangestate.h"
#include "interchange/legacydxf.h"
#include "libraries/inventorytree.h"
#include "libraries/usedsymbols.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/contacts.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "online/jsonreader.h"
#include "online/weblogin.h"
#include "online/webservice.h"
#include "platform/cadimport/cadimport.h"
#include "platform/dmx/dmxlibrary.h"
#include "platform/dmx/oladmx.h"
#include "platform/ini/privateprofile.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/print/printdevice.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"
#include "print/printcontext.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/instrumentbeam.h"
#include "render/elevation/pantilt.h"
#include "render/geometry.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawstate.h"
#include "render/scales.h"
#include "render/worldunits.h"
#include "reports/equipmentorder.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "shell/mainframe.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/toolbar.h"
#include "shell/windowslots.h"
#include "storage/imagepicker.h"
#include "storage/legacyplot.h"
#include "storage/librarycommands.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "view3d/view3dstate.h"

// Each area declares its reset routine in its own header; the list below
// calls them in dependency order (tables before the state that indexes them).

void ResetProgramState() {
    // The platform's running values first; what the windows installed there stays.
    ResetKeyedStore();
    ResetPrivateProfileState();
    ResetUserInterfaceState();
    ResetPrintDeviceState();
    ResetDmxLibraryState();
    ResetOlaBackEndState();
    ResetView3DState();
    ResetPick3DState();
    ResetElevationPointerState();
    ResetResourceTextState();
    ResetAccessoryKinds();
    // Libraries and their built-in rows.
    ResetExpendables();
    ResetFixtureLibrary();
    ResetComponents();
    ResetEquipmentLibrary();
    // The symbol library comes before the used symbols and the symbol file state, following the
    // rule that tables go before the state that refers to them.
    ResetSymbolLibrary();
    ResetUsedSymbols();
    ResetSymbolFileState();
    ResetLibraryCommandState();
    ResetExchangeState();
    ResetPlotFileState();
    ResetLegacyPlotState();
    // Drawing set-up, preferences, then the saved view taken from them.
    ResetDrawingSheets();
    ResetPageSizes();
    ResetDisplayPreferences();
    ResetProjectPreferences();
    ResetProjectProperties();
    ResetLayers();
    // The saved view takes its values from the set-up and preferences, so their resets must
    // already have run; called earlier, it would pick up values from before the reset.
    ResetSavedViews();
    ResetProgramValues();
    // The help pages read BrowserDirectory anew on each call, so they keep no copy of the folder
    // that would have to be refreshed after this.
    ResetUserFolders();
    ResetSettings();
    // These are the slots that RecordWindowStatesAtExit fills. A reset between that call and
    // MainFrameUnload would lose the recorded states before they are stored.
    ResetWindowSlots();
    ResetRecentFiles();
    ResetPlotTables();
    // Follows the plot tables, so the current state is reset once the tables it works with are
    // back at their start.
    ResetCurrentState();
    // Sets LightScale3D to 0, not to the factor the frame gives it when it loads; after a reset
    // the value stays 0 until it is set again.
    ResetMainFrameValues();
    ResetWebService();
    ResetWebLoginState();
    ResetWebWaitState();
    ResetJsonReaderState();
    ResetDxfExportState();
    ResetCadImportState();
    ResetCadImportLibrary();
    ResetLegacyDxfState();
    ResetToolbarMatrix();
    ResetViewModes();
    ResetWorldUnits();
    ResetScaleValues();
    ResetRotateScratch();
    ResetPickState();
    ResetToolState();
    ResetEditingEngineState();
    ResetPreviewState();
    ResetPlacementState();
    ResetRenderState();
    ResetPrintContext();
    ResetImagePicker();
    ResetDrawingWindowViews();
    ResetViewWindow();
    ResetReportDefs();
    ResetReportFurniture();
    ResetEquipmentOrder();
    ResetContacts();
    ResetContactsFileState();
    ResetPanTiltGeometry();
    ResetBeamParameters();
    ResetInstrumentBeams();
    ResetCalculatorState();
    ResetInventoryTreeState();
    // The cue side of DMX is reset here, near the end, apart from the DMX library and its back
    // end, which were reset with the platform values at the top.
    ResetDmxState();
    ResetDmxPatchState();
    ResetPlaybackState();
}
