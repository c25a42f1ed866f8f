// The design the templates hold: a new design as the program starts one,
// with its first drawing on a common sheet with the title block shown, the
// default layers, and the production texts a designer fills in first.
#include <string>

#include "model/preferences_display.h"
#include "model/positiontypes.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "shell/startup.h"
#include "starter.h"

namespace starter {
namespace {

struct Sheet {
    int16_t pageSize;       // row of PageSizes
    float pageScale;        // paper inches per real foot
    const char* scaleText;  // as printed in the title block
    float grid;             // world inches
    int16_t measureSystem;  // 1 feet and inches, 2 metric
};

Sheet SheetOf(TemplateKind kind) {
    switch (kind) {
        case TemplateKind::Imperial:
            // A small venue on a sheet any office printer takes.
            return {1, 0.25f, "1/4\" = 1'-0\"", 24.0f, 1};
        case TemplateKind::Metric:
            return {9, 12.0f / 25.0f, "1:25", 39.370079f, 2};
        case TemplateKind::Default:
        default:
            return {3, 0.5f, "1/2\" = 1'-0\"", 24.0f, 1};
    }
}

}  // namespace

void BuildTemplateDesign(TemplateKind kind) {
    // The start-up steps that give a new design its tables and defaults.
    SetStartUpTableSizes();
    CreateStartUpTables();
    InitGelMakers();
    ResetProjectPreferences();
    InitPatchTables(96, CIRCUITMAXLOAD, DIMMERMAXLOAD);
    InitFixtureTypeNames();
    SetStartUpDrawingDefaults();
    InitPageSizes();
    SetStartUpDisplayDefaults();
    CueList.ReDim(0, 1);
    ResetSavedViews();
    InitLightingPositionTypes();
    NameDefaultUserLayers();
    NameUnnamedDrawings();
    NameSystemLayer();

    const Sheet sheet = SheetOf(kind);
    MeasureSystem = sheet.measureSystem;
    UnitsPerFoot = 12;
    DrawingCount = "1";
    CurrentDrawing = 1;
    DrawingSheet& d = DrawingSheets(1);
    d.Name = "Light Plot";
    d.Number = "LX-1";
    ResetTitleBlock(d);
    d.PageSize = sheet.pageSize;
    d.PageScale = sheet.pageScale;
    d.ReproductionScale = sheet.scaleText;
    d.GridSpacing = sheet.grid;
    // A new plot opens on its paper: the sheet outline and the grid shown.
    DisplayPreferences(1).ViewGrid = -1;
    DisplayPreferences(1).ShowSheetOutline = -1;

    PRODUCTION = "New Production";
    VENUE = "Venue";
    DESIGNER = "Lighting Designer";
    NOCOLOR = "N/C";
}

}  // namespace starter
