// Every area keeps its running values in one state struct: after a real session (a design
// opened from the shipped templates, the folders set up, the view switched), the area's reset
// and the program's reset give back a state equal to a freshly made struct, field by field,
// whatever fields the struct gains later.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "attributes/propertygrid.h"
#include "interchange/contactsfile.h"
#include "interchange/exchangestate.h"
#include "libraries/inventorytree.h"
#include "libraries/usedsymbols.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/contacts.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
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
#include "online/cloudcommands.h"
#include "online/jsonreader.h"
#include "online/weblogin.h"
#include "online/webservice.h"
#include "platform/cadimport/cadimport.h"
#include "platform/dmx/memorydmx.h"
#include "platform/dmx/oladmx.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/print/printdevice.h"
#include "platform/shell/shellopen.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "platform/web/web.h"
#include "print/print_fixture.h"
#include "print/printcontext.h"
#include "print/printplot.h"
#include "render/elevation/beamgeometry.h"
#include "render/elevation/instrumentbeam.h"
#include "render/elevation/pantilt.h"
#include "render/geometry.h"
#include "render/printtransform.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/viewwindow.h"
#include "render/redrawstate.h"
#include "render/scales.h"
#include "render/worldunits.h"
#include "reports/equipmentorder.h"
#include "reports/reportdefs.h"
#include "reports/reportfurniture.h"
#include "shell/localize.h"
#include "shell/mainframe.h"
#include "shell/programstate.h"
#include "shell/recentfiles.h"
#include "shell/settings.h"
#include "shell/toolbar.h"
#include "shell/windowslots.h"
#include "storage/filepass.h"
#include "storage/imagepicker.h"
#include "storage/legacyplot.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/memory_keyring.h"
#include "testing/scripted_ui.h"

namespace {

const std::string kTemplate = std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd";

struct AreaCase {
    const char* area;
    std::function<bool()> fresh;  // the area's state equals a fresh struct
    std::function<void()> reset;  // the area's own reset routine
};

template <class S>
std::function<bool()> EqualsFresh(S& (*accessor)()) {
    return [accessor] { return accessor() == S{}; };
}

// An area whose start rows are made from another area at reset time (the rig kinds named in the
// language of the moment, the default view made from the layers): a fresh struct with those
// rows.
std::function<bool()> PlotTablesFresh() {
    return [] {
        PlotTablesState fresh;
        fresh.PositionTypes = BuiltInPositionTypes();
        return PlotTables() == fresh;
    };
}
std::function<bool()> SavedViewsFresh() {
    return [] {
        SavedViewsState fresh;
        fresh.SavedViews = StartSavedViews();
        return SavedViewValues() == fresh;
    };
}

// An area whose reset also resets another (the print context resets the print transform) comes
// after it.
const std::vector<AreaCase>& Areas() {
    static const std::vector<AreaCase> areas = {
        {"current state", EqualsFresh(&Current), &ResetCurrentState},
        {"project preferences", EqualsFresh(&ProjectPrefs), &ResetProjectPreferences},
        {"project properties", EqualsFresh(&ProjectPropertyValues), &ResetProjectProperties},
        {"program values", EqualsFresh(&ProgramValues), &ResetProgramValues},
        {"user folders", EqualsFresh(&UserFolders), &ResetUserFolders},
        {"view modes", EqualsFresh(&ViewModes), &ResetViewModes},
        {"print transform", EqualsFresh(&PrintTransform), &ResetPrintTransform},
        {"print context", EqualsFresh(&PrintContextValues), &ResetPrintContext},
        {"sheet scales", EqualsFresh(&ScaleValues), &ResetScaleValues},
        {"rotation scratch", EqualsFresh(&RotateScratch), &ResetRotateScratch},
        {"world units", EqualsFresh(&WorldUnits), &ResetWorldUnits},
        {"beam parameters", EqualsFresh(&BeamParameters), &ResetBeamParameters},
        {"instrument beams", EqualsFresh(&InstrumentBeams), &ResetInstrumentBeams},
        {"pan and tilt geometry", EqualsFresh(&PanTilt), &ResetPanTiltGeometry},
        {"report definitions", EqualsFresh(&ReportDefs), &ResetReportDefs},
        {"report furniture", EqualsFresh(&ReportFurniture), &ResetReportFurniture},
        {"equipment order", EqualsFresh(&EquipmentOrder), &ResetEquipmentOrder},
        {"settings", EqualsFresh(&SettingsValues), &ResetSettings},
        {"recent files", EqualsFresh(&RecentFilesValues), &ResetRecentFiles},
        {"toolbar", EqualsFresh(&ToolbarValues), &ResetToolbarMatrix},
        {"window slots", EqualsFresh(&WindowSlotValues), &ResetWindowSlots},
        {"main frame", EqualsFresh(&MainFrameValues), &ResetMainFrameValues},
        {"design tables", PlotTablesFresh(), &ResetPlotTables},
        {"redraw", EqualsFresh(&RenderValues), &ResetRenderState},
        {"view window", EqualsFresh(&ViewWindowValues), &ResetViewWindow},
        {"drawing window views", EqualsFresh(&DrawingWindow), &ResetDrawingWindowViews},
        {"resource texts", EqualsFresh(&ResourceTexts), &ResetResourceTextState},
        {"contacts", EqualsFresh(&ContactBook), &ResetContacts},
        {"equipment library", EqualsFresh(&EquipmentLibrary), &ResetEquipmentLibrary},
        {"accessory kinds", EqualsFresh(&AccessoryKindTable), &ResetAccessoryKinds},
        {"fixture library", EqualsFresh(&FixtureLibrary), &ResetFixtureLibrary},
        {"expendables", EqualsFresh(&Expendables), &ResetExpendables},
        {"symbol library", EqualsFresh(&SymbolLibraryValues), &ResetSymbolLibrary},
        {"components", EqualsFresh(&ComponentTables), &ResetComponents},
        {"drawing sheets", EqualsFresh(&DrawingSheetValues), &ResetDrawingSheets},
        {"page sizes", EqualsFresh(&PageSizeTable), &ResetPageSizes},
        {"display preferences", EqualsFresh(&DisplayPreferenceValues), &ResetDisplayPreferences},
        {"saved views", SavedViewsFresh(), &ResetSavedViews},
        {"layers", EqualsFresh(&LayerValues), &ResetLayers},
        {"design file pass", EqualsFresh(&FilePass), &ResetPlotFileState},
        {"symbol file", EqualsFresh(&SymbolFilePass), &ResetSymbolFileState},
        {"image picker", EqualsFresh(&ImagePicker), &ResetImagePicker},
        {"exchange tables", EqualsFresh(&Exchange), &ResetExchangeState},
        {"used symbols", EqualsFresh(&UsedSymbols), &ResetUsedSymbols},
        {"inventory tree", EqualsFresh(&InventoryTreeValues), &ResetInventoryTreeState},
        {"web service", EqualsFresh(&WebService), &ResetWebService},
        {"web login", EqualsFresh(&WebLogin), &ResetWebLoginState},
        {"web waits", EqualsFresh(&WebWaits), &ResetWebWaitState},
        {"JSON reader", EqualsFresh(&JsonReading), &ResetJsonReaderState},
        {"keyed store", EqualsFresh(&KeyedStoreValues), &ResetKeyedStore},
        {"CAD import library", EqualsFresh(&CadImportLibrary), &ResetCadImportLibrary},
        {"print device", EqualsFresh(&PrintDeviceValues), &ResetPrintDeviceState},
        {"prompts", EqualsFresh(&UserInterfaceValues), &ResetUserInterfaceState},
        {"OLA back end", EqualsFresh(&OlaBackEndValues), &ResetOlaBackEndState},
        {"legacy plot", EqualsFresh(&LegacyPlot), &ResetLegacyPlotState},
        {"attribute panel", EqualsFresh(&AttributePanelValues), &ResetAttributePanel},
    };
    return areas;
}

class ProgramStateResetTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        LoadSystemFontList();
        SymbolLibraryLoaded = -1;
    }
    void TearDown() override { ResetProgramState(); }

    // What a user's session leaves behind: the program's folders, the drawing window set up,
    // the imperial template opened, a view mode switched on and a line style chosen.
    static void RunSession() {
        ProgramFolder = std::string(DARVELLO_STARTER_DIR);
        SetDefaultUserFolders();
        SetDrawingWindowStartState();
        RunSessionInTheWindows();
        if (::testing::Test::HasFatalFailure()) return;
        // After the windows' prompts and the printer are gone: the orientation chosen while no
        // printer is installed, and a long task's busy pointer.
        CurrentPrintDevice().SetOrientation(vbPRORLandscape);
        SetBusyPointer(true);
        // Last, as the user's language choice in the settings window does.
        LanguageOffset = *LanguageOffsetOfName("German");
    }
    static void RunSessionInTheWindows() {
        ScriptedUi ui;
        ASSERT_EQ(
            OpenPlotFile(std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/imperial.ovd", 0, 0),
            0)
            << ui.PromptLog();
        VENUE = "Globe";
        AutoSave = -1;
        FocusMode = -1;
        NewLineWidth = 3;
        // The plot printed on a printer.
        printtest::FakePrinter printer;
        printtest::ScopedPrinter installed(printer);
        EXPECT_TRUE(PrintPlot());
        // Start-up's reads of the settings, the toolbar, the window places and the report
        // layouts, and the opened file put at the top of the recent files. The first start of
        // the program: what other tests of this program stored in its settings file (the
        // main frame's exits store every window place, all zero after a reset) is not read.
        std::error_code removed;
        std::filesystem::remove(SettingsFilePath(), removed);
        ReadSettings();
        InitAccessoryTable();
        LoadContacts();
        InitToolbarMatrix();
        ReadWindowSlots();
        LoadReportDefs();
        AddRecentFileOpen(kTemplate);
        // The equipment order gathered, a symbol turned, a beam laid out.
        OrderOptions order;
        order.quantityOption = kOrderCompleteList;
        order.categories.fill(true);
        GatherOrderLines(order);
        RotateGlobalPoint(90, 1.0f, 2.0f);
        SetBeamParameters(1.0f, 2.0f, 10.0f, 12.0f, 13.0f);
        // A moving fixture aimed: its pivot and ranges loaded.
        SetMovingFixtureGeometry(100.0f, 200.0f, 240.0f, 6.0f, 90.0f, 0.0f, 540.0f, 270.0f);
        // The symbols the design uses listed, the exchange file's attribute names set up and a
        // picture chosen for an image item.
        CollectUsedSymbols(0);
        InitMiscAttributeTypeNames();
        ChooseImageFile(std::string(DARVELLO_STARTER_DIR) + "/Library/pictures", "BEAM.bmp");
        // The attribute panel filled for the tool in hand, a view saved, and the colour the
        // panel gives a group of items chosen.
        FillPropertyGrid();
        const int32_t view = SavedViewValues().SavedViews.Grow();
        SavedViewValues().SavedViews(view) = MakeSavedView("Stage left", 1, 0, 0, 0);
        LegacyPlot().GroupColor = 0x00FF00;
        // The page settings' custom page made larger.
        PageSizes(kCustomPageSize).Width = 30.0f;
        PageSizes(kCustomPageSize).Height = 42.0f;
        // What windows set: the printer chosen for drawings, the last focus-drag outline, the
        // 3D light scale, the last page of a report, the kind of the last inventory tree, the
        // views' scroll lock and the last redraw error.
        PrinterDrawingDevice = "Office Laser";
        XorBeamMaxY = 40.0f;
        LightScale3D = 2.0f;
        ReportLastPage = 3;
        InventoryTreeMode = 3;
        ScrollSyncBusy = -1;
        RedrawErrorDetail = "Drawing the plan: Subscript out of range";
        RememberMissingFontAnswer("Helvetica Narrow", 1);
        // The drawing window's View menu: the grid shown, the sheet outline hidden.
        DrawingWindow().GridChecked = true;
        DrawingWindow().ShowSheetChecked = false;
        // The web account logged in (on a machine without a keyring), a reply of the service
        // read with a fault in it, a shorter wait for replies, and a venue drawing opened for
        // import.
        AcceptWebLogin("stage-manager", WebLoginReply{true, 42, "s3cret", {}, true});
        ReadJson("{'cues': [1, 2,, }");
        WebWaits().replyTimeoutMs = 2000;
        // The DMX settings' daemon port.
        SetOlaServerPort(9011);
        const std::filesystem::path venue =
            std::filesystem::temp_directory_path() /
            ("darvello_state_venue_" + std::to_string(::getpid()) + ".dxf");
        std::ofstream(venue) << "0\nSECTION\n2\nENTITIES\n0\nLINE\n8\n0\n10\n0\n20\n0\n11\n"
                                "120\n21\n48\n0\nENDSEC\n0\nEOF\n";
        EXPECT_GT(DXFCreate(venue.string()), 0) << CadLastError();
        std::filesystem::remove(venue);
        // Last, as the user's language choice in the settings window does.
        LanguageOffset = *LanguageOffsetOfName("German");
    }
};

TEST_F(ProgramStateResetTest, EachAreasResetGivesAFreshState) {
    RunSession();
    for (const AreaCase& c : Areas()) {
        SCOPED_TRACE(c.area);
        // The session reached the area, so the check below can tell a reset from none.
        EXPECT_FALSE(c.fresh());
        c.reset();
        EXPECT_TRUE(c.fresh());
    }
}

TEST_F(ProgramStateResetTest, TheProgramsResetGivesEveryAreaAFreshState) {
    RunSession();
    ResetProgramState();
    for (const AreaCase& c : Areas()) {
        SCOPED_TRACE(c.area);
        EXPECT_TRUE(c.fresh());
    }
}

// What the windows and tests install in the platform and the online commands when the program
// starts is wiring, not running state: the program's reset leaves each of them installed, and
// the calls go on reaching it.
struct WiringCase {
    const char* wiring;
    std::function<void()> install;
    std::function<bool()> installed;  // the installed one is what the calls reach
    std::function<void()> restore;
};

TEST_F(ProgramStateResetTest, TheProgramsResetLeavesWhatTheWindowsInstalled) {
    printtest::FakePrinter printer;
    RecordingShellOpener opener;
    ScriptedUi ui;
    MemoryDmxBackEnd dmx;
    class NoNetwork : public WebClient {
      public:
        bool IsMachineConnected() override { return false; }
        WebReply Send(const WebRequest&) override { return {}; }
    } client;
    PrintWiring print;
    ShellWiring shell;
    UserInterfaceWiring prompts;
    WebWiring web;
    DmxWiring dmxWiring;
    KeyedStoreWiring store;
    CadFileReader svg;
    CloudServiceHooks services;
    CloudWindowOpener cloudOpener;
    std::optional<MemoryKeyring> keyring;
    int cloudTab = 0;
    const std::vector<WiringCase> cases = {
        {"printer",
         [&] {
             print = PrintHooks();
             SetPrintDevice(&printer);
         },
         [&] { return &CurrentPrintDevice() == &printer; }, [&] { PrintHooks() = print; }},
        {"shell opener",
         [&] {
             shell = ShellHooks();
             SetShellOpener(&opener);
         },
         [&] {
             opener.SetResult(true);
             return ShellOpenUrl("https://www.darvello.example") && !opener.Opened().empty();
         },
         [&] { ShellHooks() = shell; }},
        {"prompts",
         [&] {
             prompts = UserInterfaceHooks();
             SetUserInterface(&ui);
         },
         [&] { return &CurrentUserInterface() == &ui; }, [&] { UserInterfaceHooks() = prompts; }},
        {"web client and keyring",
         [&] {
             web = WebHooks();
             SetWebClient(&client);
             keyring.emplace();
         },
         [&] {
             return &CurrentWebClient() == &client && &CurrentKeyring() == &*keyring &&
                    !CurrentWebClient().IsMachineConnected();
         },
         [&] {
             keyring.reset();
             WebHooks() = web;
         }},
        {"DMX back end",
         [&] {
             dmxWiring = DmxHooks();
             SetDmxBackEnd(&dmx);
         },
         [&] { return &CurrentDmxBackEnd() == &dmx; }, [&] { DmxHooks() = dmxWiring; }},
        {"keyed store's table saves",
         [&] {
             store = KeyedStoreHooks();
             keyedstore::SetTableSavesForTesting(true);
         },
         [&] { return KeyedStoreHooks().tableSaves; }, [&] { KeyedStoreHooks() = store; }},
        {"SVG reader",
         [&] {
             svg = SetSvgDrawingReader([](const std::string&, std::string& error) {
                 error = "read by the test's reader";
                 return std::unique_ptr<CadDrawingData>();
             });
         },
         [&] {
             return DXFCreate("venue.svg") == 0 && CadLastError() == "read by the test's reader";
         },
         [&] { SetSvgDrawingReader(svg); }},
        {"cloud windows",
         [&] {
             CloudServiceHooks hooks;
             hooks.ShowLogin = [] { return true; };
             services = SetCloudServiceHooks(hooks);
             cloudOpener = SetCloudWindowOpener({[&cloudTab](int tab) {
                 cloudTab = tab;
                 return true;
             }});
         },
         [&] {
             return RegisteredCloudServiceHooks().ShowLogin && OpenCloudWindow(3) && cloudTab == 3;
         },
         [&] {
             SetCloudServiceHooks(services);
             SetCloudWindowOpener(cloudOpener);
         }},
    };
    for (const WiringCase& c : cases) {
        SCOPED_TRACE(c.wiring);
        c.install();
        ResetProgramState();
        EXPECT_TRUE(c.installed());
        c.restore();
    }
}

TEST_F(ProgramStateResetTest, TheOldNamesReadAndWriteTheRunningState) {
    // Code written against the documented names and code reaching the area's state see one
    // value: a write through either is read through the other.
    MeasureSystem = 2;
    EXPECT_EQ(Current().MeasureSystem, 2);
    Current().CurrentLayer = 7;
    EXPECT_EQ(CurrentLayer, 7);
    ProjectPrefs().FONTTEXT = "Courier";
    EXPECT_EQ(FONTTEXT, "Courier");
    ResetCurrentState();
    EXPECT_EQ(MeasureSystem, 1);
    EXPECT_EQ(UnitsPerFoot, 12);
    EXPECT_EQ(DefaultRulerFont, "Arial");
}

}  // namespace
