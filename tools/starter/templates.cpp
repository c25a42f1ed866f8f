// The design the templates hold: a new design as the program starts one,
// with its first drawing on a common sheet with the title block shown, the
// default layers, and the production texts a designer fills in first.
#include <string>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/preferences_display.h"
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

// The layers a designer starts with, named for what goes on them, each in a
// colour that reads on white paper; the rest stay free, in black.
void NameTemplateLayers() {
    struct Named {
        int16_t layer;
        const char* name;
        uint32_t colour;  // red in the low byte
    };
    constexpr Named kLayers[] = {
        {1, "Legend and Notes", 0x000000},
        {2, "Rigging", 0x006400},
        {3, "Grip", 0x4F4F4F},
        {4, "Distribution", 0xC00000},
        {5, "Scenery", 0x00648C},
        {6, "Lighting Instruments", 0x000000},
        {7, "Architecture", 0x808080},
        {8, "Labels", 0x6E2D00},
        {9, "Dimensions", 0x8C0064},
        {10, "Masking and Soft Goods", 0x505000},
    };
    for (int i = 1; i <= kUserLayerCount; ++i) Layers(i).Color = 0x000000;
    for (const Named& l : kLayers) {
        Layers(l.layer).Name = l.name;
        Layers(l.layer).Color = l.colour;
        Layers(l.layer).Display = -1;
        Layers(l.layer).Freeze = 0;
    }
    DefaultLayerLegend = 1;
    DefaultLayerPipe = 2;
    DefaultLayerGrip = 3;
    DefaultLayerDistro = 4;
    DefaultLayerInst = 6;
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
    // The start-up leaves the capacities of dimmers and circuits at 0 until a design file gives
    // them (its display defaults set the preferences again after the patch tables are made);
    // the template gives them as a design file without them reads them, and its dimmers and
    // circuits carry them.
    CIRCUITMAXLOAD = kCircuitMaxLoadOfAFile;
    DIMMERMAXLOAD = kDimmerMaxLoadOfAFile;
    InitPatchTables(96, CIRCUITMAXLOAD, DIMMERMAXLOAD);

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

    NameTemplateLayers();
    // The saved view "Default View" shows what the template shows: its
    // layers, the sheet, the title block and the grid.
    SavedViewValues().SavedViews(1) = MakeSavedView("Default View", 1, 0, 0, 0);

    PRODUCTION = "New Production";
    VENUE = "Venue";
    DESIGNER = "Lighting Designer";
    NOCOLOR = "N/C";
}

}  // namespace starter
