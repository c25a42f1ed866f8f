#pragma once
// Every area of the program's state that reading a design (a design file or an old plot) could
// write, copied whole, so that a test can tell that a refused open left each exactly as it was
// and name the areas it did not.
#include <string>
#include <vector>

#include "libraries/usedsymbols.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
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
#include "render/redrawstate.h"
#include "render/scales.h"
#include "render/worldunits.h"
#include "storage/filepass.h"
#include "storage/legacyplot.h"

namespace plotfile_test {

struct DesignAreas {
    CurrentState current = area_state::current;
    ProgramValuesState programValues = area_state::programValues;
    UserFoldersState userFolders = area_state::userFolders;
    ViewModesState viewModes = area_state::viewModes;
    DisplayPreferencesState displayPreferences = area_state::displayPreferences;
    ProjectPreferencesState projectPreferences = area_state::projectPreferences;
    ProjectPropertiesState projectProperties = area_state::projectProperties;
    DrawingSheetsState drawingSheets = area_state::drawingSheets;
    LayersState layers = area_state::layers;
    PageSizesState pageSizes = area_state::pageSizes;
    SavedViewsState savedViews = area_state::savedViews;
    AccessoryKindsState accessoryKinds = area_state::accessoryKinds;
    PlotTablesState plotTables = area_state::plotTables;
    SymbolPointsByLineState symbolPointsByLine = area_state::symbolPointsByLine;
    ComponentsState components = area_state::components;
    FixtureLibraryState fixtureLibrary = area_state::fixtureLibrary;
    ExpendablesState expendables = area_state::expendables;
    EquipmentLibraryState equipmentLibrary = area_state::equipmentLibrary;
    SymbolLibraryState symbolLibrary = area_state::symbolLibrary;
    UsedSymbolsState usedSymbols = area_state::usedSymbols;
    LegacyPlotState legacyPlot = area_state::legacyPlot;
    WorldUnitsState worldUnits = area_state::worldUnits;
    ScaleState scales = ScaleValues();
    RenderState render = RenderValues();
    // Of the file pass, what names the file the design in hand came from.
    std::string fileVersion = FileVersion;
    std::string fileApplication = FileApplication;

    // The areas that differ from `before`, by name (none when every one is as it was).
    std::vector<std::string> ChangedSince(const DesignAreas& before) const {
        std::vector<std::string> changed;
        const auto check = [&changed](bool same, const char* name) {
            if (!same) changed.push_back(name);
        };
        check(current == before.current, "current state");
        check(programValues == before.programValues, "program values");
        check(userFolders == before.userFolders, "user folders");
        check(viewModes == before.viewModes, "view modes");
        check(displayPreferences == before.displayPreferences, "display preferences");
        check(projectPreferences == before.projectPreferences, "project preferences");
        check(projectProperties == before.projectProperties, "project properties");
        check(drawingSheets == before.drawingSheets, "drawing sheets");
        check(layers == before.layers, "layers");
        check(pageSizes == before.pageSizes, "page sizes");
        check(savedViews == before.savedViews, "saved views");
        check(accessoryKinds == before.accessoryKinds, "accessory kinds");
        check(plotTables == before.plotTables, "design tables");
        check(symbolPointsByLine == before.symbolPointsByLine, "symbol points by line");
        check(components == before.components, "components");
        check(fixtureLibrary == before.fixtureLibrary, "fixture library");
        check(expendables == before.expendables, "expendables");
        check(equipmentLibrary == before.equipmentLibrary, "equipment library");
        check(symbolLibrary == before.symbolLibrary, "symbol library");
        check(usedSymbols == before.usedSymbols, "used symbols");
        check(legacyPlot == before.legacyPlot, "legacy plot");
        check(worldUnits == before.worldUnits, "world units");
        check(scales == before.scales, "sheet scales");
        check(render == before.render, "redraw");
        check(fileVersion == before.fileVersion, "file version");
        check(fileApplication == before.fileApplication, "file application");
        return changed;
    }
};

inline std::string AreaList(const std::vector<std::string>& areas) {
    std::string text;
    for (const std::string& a : areas) text += (text.empty() ? "" : ", ") + a;
    return text;
}

}  // namespace plotfile_test
