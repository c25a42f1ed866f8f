// File > Open of a design file while another design is in hand: the design read is the one its
// file holds, whatever was open before. A table whose section the file lacks (a file of an older
// version, one made by hand, a repaired copy) reads as a new design has it; the graphic symbols
// in memory stay, and a merge still adds to the design in hand.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QImage>
#include <QPushButton>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "cad/windows/cad_window_fixture.h"
#include "model/components_inventory.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_properties.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "storage/plotfile.h"
#include "testing/modal_dialogs.h"
#include "testing/plan_fixture.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/picturebox.h"
#include "ui/storage/frmDVDrawingImport.h"
#include "ui/storage/frmFileSaveAs.h"

namespace cadwindowtest {
namespace {

namespace fs = std::filesystem;

// Every table a design file carries, as the program holds it.
struct DesignTables {
    std::vector<Instrument> units = RecordsOf(Instruments);
    std::vector<LightingPosition> positions = RecordsOf(LightingPositions);
    std::vector<SymbolPlacement> placed = RecordsOf(SymbolPlacements);
    std::vector<LineItem> lines = RecordsOf(LineItems);
    std::vector<PolylinePoint> points = RecordsOf(PolylinePoints);
    std::vector<TextItem> texts = RecordsOf(TextItems);
    std::vector<Ruler> rulers = RecordsOf(Rulers);
    std::vector<Distro> distros = RecordsOf(Distros);
    std::vector<Dimmer> dimmers = RecordsOf(Dimmers);
    std::vector<Channel> channels = RecordsOf(Channels);
    std::vector<Cable> cables = RecordsOf(Cables);
    std::vector<GripItem> grips = RecordsOf(GripItems);
    std::vector<Cue> cues = RecordsOf(CueList);
    std::vector<std::string> groups = RecordsOf(GroupNames);
    // The view of a file without views is its record 0.
    std::vector<SavedView> views = SavedViewValues().SavedViews.Items();
    std::vector<ComponentType> componentTypes = RecordsOf(ComponentTypes);
    std::vector<Component> components = RecordsOf(Components);
    std::vector<ComponentReference> componentLinks = RecordsOf(ComponentReferences);
    std::vector<FixtureType> fixtureTypes = RecordsOf(FixtureTypes);
    std::vector<MiscLibItem> stock = RecordsOf(MiscLibTypes);
    std::vector<DistroType> distroTypes = RecordsOf(DistroTypes);
    std::vector<CableType> cableTypes = RecordsOf(CableLibTypes);
    std::vector<GripEquipmentType> gripTypes = RecordsOf(GripTypes);
    std::vector<GripEquipmentType> standTypes = RecordsOf(StandTypes);
    std::vector<GripEquipmentType> mountTypes = RecordsOf(MountTypes);
    std::vector<GripEquipmentType> dollyTypes = RecordsOf(DollyTypes);
};

// Which tables ExpectSameTables compares.
enum class Views { Compared, LeftOut };

void ExpectSameTables(const DesignTables& actual, const DesignTables& expected,
                      Views views = Views::Compared) {
    EXPECT_RECORDS_EQ(actual.units, expected.units, kInstrumentKeys) << "instruments";
    EXPECT_RECORDS_EQ(actual.positions, expected.positions, kLightingPositionKeys)
        << "lighting positions";
    EXPECT_RECORDS_EQ(actual.placed, expected.placed, kSymbolPlacementKeys) << "placed symbols";
    EXPECT_RECORDS_EQ(actual.lines, expected.lines, kLineItemKeys) << "line items";
    EXPECT_TRUE(PointsEqual(actual.points, expected.points)) << "polyline points";
    EXPECT_RECORDS_EQ(actual.texts, expected.texts, kTextItemKeys) << "texts";
    EXPECT_RECORDS_EQ(actual.rulers, expected.rulers, kRulerKeys) << "rulers";
    EXPECT_RECORDS_EQ(actual.distros, expected.distros, kDistroKeys) << "distros";
    EXPECT_RECORDS_EQ(actual.dimmers, expected.dimmers, kDimmerKeys) << "dimmers";
    EXPECT_RECORDS_EQ(actual.channels, expected.channels, kChannelKeys) << "channels";
    EXPECT_RECORDS_EQ(actual.cables, expected.cables, kCableKeys) << "cables";
    EXPECT_RECORDS_EQ(actual.grips, expected.grips, kGripItemKeys) << "grip items";
    EXPECT_RECORDS_EQ(actual.cues, expected.cues, kCueKeys) << "cues";
    EXPECT_EQ(actual.groups, expected.groups) << "group names";
    if (views == Views::Compared) {
        EXPECT_RECORDS_EQ(actual.views, expected.views, kSavedViewKeys) << "saved views";
    }
    EXPECT_RECORDS_EQ(actual.componentTypes, expected.componentTypes, kComponentTypeKeys)
        << "component types";
    EXPECT_RECORDS_EQ(actual.components, expected.components, kComponentKeys) << "components";
    EXPECT_RECORDS_EQ(actual.componentLinks, expected.componentLinks, kComponentReferenceKeys)
        << "component references";
    EXPECT_RECORDS_EQ(actual.fixtureTypes, expected.fixtureTypes, kFixtureTypeKeys)
        << "fixture types";
    EXPECT_RECORDS_EQ(actual.stock, expected.stock, kMiscLibItemKeys) << "stock items";
    EXPECT_RECORDS_EQ(actual.distroTypes, expected.distroTypes, kDistroTypeKeys) << "distro types";
    EXPECT_RECORDS_EQ(actual.cableTypes, expected.cableTypes, kCableTypeKeys) << "cable types";
    EXPECT_RECORDS_EQ(actual.gripTypes, expected.gripTypes, kGripEquipmentTypeKeys) << "grip types";
    EXPECT_RECORDS_EQ(actual.standTypes, expected.standTypes, kGripEquipmentTypeKeys)
        << "stand types";
    EXPECT_RECORDS_EQ(actual.mountTypes, expected.mountTypes, kGripEquipmentTypeKeys)
        << "mounting types";
    EXPECT_RECORDS_EQ(actual.dollyTypes, expected.dollyTypes, kGripEquipmentTypeKeys)
        << "dolly types";
}

// Fills every table a design file carries with records of a design of its own: `n` (1 or 2)
// sets how many records each table holds, where they stand on the plan, and the texts, which
// name the design.
void FillDesign(const std::string& name, int n) {
    DrawingCount = "1";
    DrawingSheet& sheet = DrawingSheets(1);
    sheet.Name = name;
    sheet.PageSize = 1;  // B, 17 x 11 in.
    sheet.PageScale = 0.25F;
    sheet.GridSpacing = 48;
    sheet.ZoomLevel = 5;
    sheet.ZoomScale = 0.5F;
    sheet.PageCenterX = 408;
    sheet.PageCenterY = 408;
    for (int layer = 1; layer <= kUserLayerCount; ++layer) Layers(layer).Display = -1;
    BoxUnitSymbol(2, 1);
    // The first design stands on the left half of the sheet, the second on the right.
    const float left = n == 1 ? 60.0F : 460.0F;
    const auto at = [left](int i) { return left + 90.0F * static_cast<float>(i - 1); };

    FixtureTypes.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        FixtureTypes(i).Manuf = name + " Lights";
        FixtureTypes(i).Type = "Fresnel " + std::to_string(i);
        FixtureTypes(i).FxWattage = static_cast<int16_t>(500 * i);
        FixtureTypes(i).Graphic = "Unit";
    }
    Instruments.ReDim(0, n + 1);
    for (int i = 1; i <= n + 1; ++i) {
        Instrument& unit = Instruments(i);
        unit.Number = std::to_string(100 * n + i);
        unit.Page = 1;
        unit.Layer = 1;
        unit.Type = VariantValue(std::to_string((i - 1) % n + 1));
        unit.Note = name + " unit " + std::to_string(i);
        unit.X = at(i);
        unit.Y = 300.0F;
    }
    LightingPositions.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        LightingPosition& pipe = LightingPositions(i);
        pipe.Number = i;
        pipe.Page = 1;
        pipe.Layer = 2;
        pipe.Name = name + " Electric " + std::to_string(i);
        pipe.Type = 1;
        pipe.Thickness = 2;
        pipe.X = left + 150.0F;  // the middle of a pipe of 25 feet
        pipe.Y = 240.0F + 60.0F * static_cast<float>(i);
        pipe.Length = 25.0F;
        pipe.LabelX = left;
        pipe.LabelY = pipe.Y - 20.0F;
    }
    SymbolPlacements.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        SymbolPlacement& placed = SymbolPlacements(i);
        placed.Page = 1;
        placed.Layer = 1;
        placed.TypeName = "Unit";
        placed.Scale = 4.0F;
        placed.X = at(i);
        placed.Y = 600.0F;
    }
    LineItems.ReDim(0, n + 1);
    for (int i = 1; i <= n; ++i) {
        LineItem& line = LineItems(i);
        line.Page = 1;
        line.Layer = 1;
        line.Type = kShapeRectangle;
        line.lineID = name + " box " + std::to_string(i);
        line.X1 = at(i) - 30.0F;
        line.Y1 = 480.0F;
        line.X2 = at(i) + 30.0F;
        line.Y2 = 540.0F;
        line.Thickness = 2;
    }
    LineItem& polyline = LineItems(n + 1);
    polyline.Page = 1;
    polyline.Layer = 1;
    polyline.Type = kShapePolyline;
    polyline.lineID = name + " outline";
    polyline.Thickness = 1;
    PolylinePoints.ReDim(0, 0);
    for (int k = 1; k <= 2 + n; ++k)
        AddPlotPolyPoint(polyline.lineID, k, left + 60.0F * static_cast<float>(k),
                         k % 2 == 0 ? 200.0F : 170.0F, 0.0F);
    TextItems.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        TextItem& text = TextItems(i);
        text.Page = 1;
        text.Layer = 1;
        text.TextString = name + " note " + std::to_string(i);
        text.FontStyle = "DejaVu Sans";
        text.FontSize = 14.0F;
        text.X = at(i);
        text.Y = 650.0F;
    }
    Rulers.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        Ruler& ruler = Rulers(i);
        ruler.Page = 1;
        ruler.Layer = 1;
        ruler.Length = 120.0F * static_cast<float>(i);
        ruler.X = left;
        ruler.Y = 420.0F + 20.0F * static_cast<float>(i);
        ruler.FontStyle = "DejaVu Sans";
        ruler.FontSize = 9.0F;
        ruler.Max = 10.0F;
    }
    DistroTypes.ReDim(0, n);
    CableLibTypes.ReDim(0, n);
    GripTypes.ReDim(0, n);
    StandTypes.ReDim(0, n);
    MountTypes.ReDim(0, n);
    DollyTypes.ReDim(0, n);
    MiscLibTypes.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        const std::string own = name + " " + std::to_string(i);
        DistroTypes(i).Number = std::to_string(i);
        DistroTypes(i).Type = "Rack " + own;
        CableLibTypes(i).Name = "Cable " + own;
        CableLibTypes(i).Length = static_cast<int16_t>(10 * i);
        GripTypes(i).Name = "Clamp " + own;
        StandTypes(i).Name = "Stand " + own;
        MountTypes(i).Name = "Mount " + own;
        DollyTypes(i).Name = "Dolly " + own;
        MiscLibTypes(i).Name = "Tape " + own;
        MiscLibTypes(i).Qty = static_cast<int16_t>(i);
    }
    Distros.ReDim(0, n);
    Cables.ReDim(0, n);
    GripItems.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        Distro& distro = Distros(i);
        distro.Number = std::to_string(i);
        distro.Page = 1;
        distro.Layer = 1;
        distro.Type = DistroTypes(i).Type;
        distro.Label = name + " distro";
        distro.X = at(i);
        distro.Y = 700.0F;
        Cable& cable = Cables(i);
        cable.Page = 1;
        cable.Layer = 1;
        cable.Type = CableLibTypes(i).Name;
        cable.LabelText = name + " cable";
        for (int k = 1; k <= 2; ++k) {
            cable.Nodes(k).Flag = -1;
            cable.Nodes(k).X = at(i) + 40.0F * static_cast<float>(k);
            cable.Nodes(k).Y = 720.0F;
        }
        GripItem& grip = GripItems(i);
        grip.Page = 1;
        grip.Layer = 1;
        grip.Type = 7;
        grip.Name = GripTypes(i).Name;
        grip.X = at(i);
        grip.Y = 740.0F;
    }
    Dimmers.ReDim(0, 2 + n);
    Channels.ReDim(0, 2 + n);
    for (int i = 1; i <= 2 + n; ++i) {
        Dimmers(i).Number = static_cast<int16_t>(i);
        Dimmers(i).Rack = name;
        Dimmers(i).Load = static_cast<int16_t>(1200 * n);
        Channels(i).Number = std::to_string(i);
        Channels(i).Alias = name + " channel";
    }
    CueList.ReDim(0, n + 1);
    for (int i = 1; i <= n + 1; ++i) {
        CueList(i).Name = name + " cue " + std::to_string(i);
        CueList(i).FadeIn = static_cast<float>(n * i);
    }
    GroupNames.ReDim(0, n);
    for (int i = 1; i <= n; ++i) GroupNames(i) = name + " group " + std::to_string(i);
    SavedViewValues().SavedViews.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        SavedView& view = SavedViewValues().SavedViews(i);
        view.Name = name + " view " + std::to_string(i);
        view.Drawing = 1;
        view.ZoomLevel = 5;
    }
    ComponentTypes(1).Description = name + " parts";
    Components(1).Description = name + " clamp";
    Components(1).Qty = 10 * n;
    ComponentReferences.ReDim(0, n);
    for (int i = 1; i <= n; ++i) {
        ComponentReferences(i).ID = static_cast<int16_t>(i);
        ComponentReferences(i).ItemID = static_cast<int16_t>(i);
        ComponentReferences(i).ComponentID = 1;
        ComponentReferences(i).Qty = n;
    }
}

// The text of a design file without the sections of one table (its count section and the
// numbered sections of its records: stem and digits), as a file made by hand holds it: without
// the check line a save writes last.
std::string WithoutTable(const std::string& file, const std::string& countSection,
                         const std::string& stem) {
    std::istringstream in(file);
    std::string out;
    std::string line;
    bool dropping = false;
    while (std::getline(in, line)) {
        if (line.size() > 2 && line.front() == '[' && line.back() == ']') {
            const std::string section = line.substr(1, line.size() - 2);
            dropping =
                section == countSection ||
                (section.size() > stem.size() && section.compare(0, stem.size(), stem) == 0 &&
                 section.find_first_not_of("0123456789", stem.size()) == std::string::npos);
        }
        if (!dropping && line.rfind("#check ", 0) != 0) out += line + "\n";
    }
    return out;
}

std::string FileText(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

class OpenReplacesDesignTest : public CadWindowTest {
  protected:
    // A design filled by FillDesign, saved at `file` in the test folder; the program is then put
    // back to a fresh start.
    std::string SaveFilledDesign(const std::string& file, const std::string& name, int n) {
        FillDesign(name, n);
        const std::string path = (folder / file).string();
        {
            ScriptedUi ui;
            EXPECT_EQ(OpenPlotFile(path, 1, 2), 0) << ui.PromptLog();
        }
        FreshProgram();
        return path;
    }
    void FreshProgram() {
        StartUpState();
        FileDirectory = folder.string();
    }
    // File > Open of path, with the answers given to the open's questions; the design then
    // bears the name `named` (the path when empty).
    void OpenThroughMenu(frmCAD* cad, const std::string& path,
                         const std::vector<VbMsgBoxResult>& answers = {},
                         const std::string& named = "") {
        ScriptedUi ui;
        ui.AnswerOpenDialog(path);
        for (const VbMsgBoxResult answer : answers) ui.AnswerMessageBox(answer);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), answers.size() + 1) << ui.PromptLog();
        ASSERT_EQ(CurrentFileName, named.empty() ? path : named) << ui.PromptLog();
    }
    // File > Save As under path, through the save window.
    void SaveAsThroughMenu(frmCAD* cad, const std::string& path) {
        ScriptedUi ui;
        ui.AnswerSaveDialog(path);
        WhenModalShows<frmFileSaveAs>("frmFileSaveAs", [](frmFileSaveAs& w) {
            w.BrowseFileName->click();
            w.purgeInv->setChecked(false);
            w.OKDisplay->click();
            if (!w.Saved()) w.CancelDisplay->click();
        });
        cad->Item("mnuFileSaveAs")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(CurrentFileName, path) << ui.PromptLog();
    }
    static QImage Plan(frmCAD* cad) { return cad->PlotPicture->surface().Image().copy(); }
};

// File > Open of a design file that lacks the sections of one table, while a design holding
// records in every table is in hand: every table comes in as the same file opened alone in a
// fresh program gives it, on the plan too, and a save of it under a new name reads back as a
// save of the file opened alone does. The rows of the tables whose readers make them anew by
// themselves stay as they were.
TEST_F(OpenReplacesDesignTest, AFileWithoutATableOpensAsItOpensAloneAndSavesSo) {
    const std::string before = SaveFilledDesign("before.ovd", "Before", 1);
    const std::string whole = SaveFilledDesign("file.ovd", "Opened", 2);
    const std::string wholeText = FileText(whole);
    struct Row {
        const char* table;
        std::vector<std::pair<std::string, std::string>> sections;  // count section, stem
    } rows[] = {
        {"instruments", {{"INSTRUMENTS", "INSTRUMENT"}}},
        {"lighting positions", {{"LightingPositions", "LightingPosition"}}},
        {"placed symbols", {{"Graphics", "Graphic"}}},
        {"line items", {{"LINES", "LINE"}}},
        {"texts", {{"TEXTS", "TEXT"}}},
        {"rulers", {{"RULERS", "RULER"}}},
        {"components",
         {{"ComponentTypes", "ComponentType"},
          {"Components", "Component"},
          {"ComponentReferences", "ComponentReference"}}},
        {"stock items", {{"MiscLibTypes", "MiscLib"}}},
        {"distro types", {{"DistroTypes", "DistroType"}}},
        {"cable types", {{"CableLibTypes", "CableLib"}}},
        {"grip, stand, mounting and dolly types",
         {{"GripTypes", "GripType"},
          {"StandTypes", "StandType"},
          {"MountTypes", "MountType"},
          {"DollyTypes", "DollyType"}}},
        {"fixture types", {{"FIXTURETYPES", "FIXTURETYPE"}}},
        {"distros", {{"DistroSymbols", "Distro"}}},
        {"dimmers", {{"DIMMERARRAY", "DIMMERARRAY"}}},
        {"channels", {{"CHANNELARRAY", "CHANNELARRAY"}}},
        {"cables", {{"CABLES", "CABLE"}}},
        {"grip items", {{"GRIP", "GRIP"}}},
        {"cues", {{"CUES", "CUE"}}},
        {"group names", {{"GROUPS", "GROUPS"}}},
        {"saved views", {{"SAVEDVIEWS", "SAVEDVIEWS"}}},
    };
    frmCAD* cad = ShowCad();
    for (const Row& row : rows) {
        SCOPED_TRACE(row.table);
        std::string text = wholeText;
        for (const auto& [count, stem] : row.sections) {
            const std::string less = WithoutTable(text, count, stem);
            ASSERT_LT(less.size(), text.size()) << "the file holds " << count;
            text = less;
        }
        const std::string lacking = (folder / "lacking.ovd").string();
        std::ofstream(lacking, std::ios::binary) << text;

        FreshProgram();
        OpenThroughMenu(cad, lacking);
        const DesignTables alone;
        const QImage alonePlan = Plan(cad);
        const std::string aloneSaved = (folder / "alone saved.ovd").string();
        SaveAsThroughMenu(cad, aloneSaved);
        FreshProgram();
        OpenThroughMenu(cad, aloneSaved);
        const DesignTables aloneReadBack;

        FreshProgram();
        OpenThroughMenu(cad, before);
        ASSERT_EQ(Instruments.UBound(), 2);
        ASSERT_EQ(Instruments(1).Note, "Before unit 1");
        OpenThroughMenu(cad, lacking);
        {
            SCOPED_TRACE("opened in place of another design");
            ExpectSameTables(DesignTables(), alone);
        }
        const QImage plan = Plan(cad);
        EXPECT_TRUE(plan == alonePlan) << "the plan shows what the file opened alone shows";
        if (std::string(row.table) == "instruments" || std::string(row.table) == "line items") {
            const std::string name = std::string("OpenReplacesDesign_Without_") +
                                     (row.table[0] == 'i' ? "Instruments" : "LineItems");
            SaveTestImage(plan, name);
        }

        const std::string saved = (folder / "saved.ovd").string();
        SaveAsThroughMenu(cad, saved);
        FreshProgram();
        OpenThroughMenu(cad, saved);
        SCOPED_TRACE("saved and read back");
        ExpectSameTables(DesignTables(), aloneReadBack);
    }
}

// File > Open of the damaged file that holds only its header (with stray control characters),
// a production text and two dimmers, while a design with units, pipes and a fixture library is
// in hand: repaired (Yes) or read as it is (No), it opens with no unit, pipe, placed symbol or
// fixture type of the design before, and its save under a new name reads back without them.
// The repaired copy opens as it opens alone in a fresh program. (Read as it is, the file has no
// version of its own: it is read by the version of the file read last, which in a fresh program
// is none.)
TEST_F(OpenReplacesDesignTest, TheDamagedFileOpensWithNothingOfTheDesignBefore) {
    const std::string before = SaveFilledDesign("before.ovd", "Before", 2);
    const std::string damaged = (folder / "damaged.ovd").string();
    const std::string repaired = (folder / "damaged_recovered.ovd").string();
    struct Case {
        const char* answer;
        std::vector<VbMsgBoxResult> answers;  // the damaged header, then the repair
        std::string named;
    } cases[] = {
        {"Yes: repaired", {vbYes, vbOK}, repaired},
        {"No: read as it is", {vbNo, vbOK}, damaged},  // then the damage the read found
    };
    frmCAD* cad = ShowCad();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        const auto fetch = [&] {
            fs::remove(repaired);
            fs::copy_file(fs::path(DARVELLO_TEST_DATA_DIR) / "designfile" / "damaged.ovd", damaged,
                          fs::copy_options::overwrite_existing);
        };
        fetch();
        FreshProgram();
        OpenThroughMenu(cad, damaged, c.answers, c.named);
        const DesignTables alone;

        fetch();
        FreshProgram();
        OpenThroughMenu(cad, before);
        ASSERT_EQ(RecordsOf(Instruments).size(), 3U);
        ASSERT_EQ(RecordsOf(LightingPositions).size(), 2U);
        ASSERT_EQ(RecordsOf(FixtureTypes).size(), 2U);
        OpenThroughMenu(cad, damaged, c.answers, c.named);
        // The view a file without views gets is made from its drawing sheet, and this file holds
        // no drawing set-up: the sheet keeps the values of the design before (values, not a
        // table of the design), and the view follows it.
        // A header without its version reads as this version's after any design, the dimmers'
        // racks included.
        ExpectSameTables(DesignTables(), alone, Views::LeftOut);
        EXPECT_EQ(VENUE, "Old Vic");
        EXPECT_TRUE(RecordsOf(Instruments).empty()) << Instruments(1).Note;
        EXPECT_TRUE(RecordsOf(LightingPositions).empty()) << LightingPositions(1).Name;
        EXPECT_TRUE(RecordsOf(FixtureTypes).empty()) << "a new design's fixture library";
        EXPECT_TRUE(RecordsOf(SymbolPlacements).empty());
        ASSERT_EQ(RecordsOf(Dimmers).size(), 2U);
        EXPECT_EQ(Dimmers(2).Number, 2);
        EXPECT_EQ(Dimmers(2).Rack, "B");
        SaveTestImage(Plan(cad), std::string("OpenReplacesDesign_DamagedFile_") +
                                     (c.answers[0] == vbYes ? "Repaired" : "ReadAsItIs"));

        const std::string renamed = (folder / "renamed.ovd").string();
        SaveAsThroughMenu(cad, renamed);
        FreshProgram();
        OpenThroughMenu(cad, renamed);
        EXPECT_TRUE(RecordsOf(Instruments).empty()) << Instruments(1).Note;
        EXPECT_TRUE(RecordsOf(LightingPositions).empty()) << LightingPositions(1).Name;
        EXPECT_TRUE(RecordsOf(FixtureTypes).empty());
        ASSERT_EQ(RecordsOf(Dimmers).size(), 2U);
        EXPECT_EQ(Dimmers(2).Number, 2);
    }
}

// An open that fails (the damaged header answered Cancel, a file cut short) leaves every table of
// the design in hand as it was, although the read starts from the tables of a new design.
TEST_F(OpenReplacesDesignTest, AFailedOpenPutsEveryTableOfTheDesignInHandBack) {
    const std::string before = SaveFilledDesign("before.ovd", "Before", 2);
    const std::string other = SaveFilledDesign("other.ovd", "Other", 1);
    const std::string text = FileText(other);
    const std::string headerless = (folder / "headerless.ovd").string();
    std::string bytes = text;
    bytes.replace(bytes.find("[HEADER]"), 8, "[HEADEX]");
    std::ofstream(headerless, std::ios::binary) << bytes;
    const std::string cut = (folder / "cut.ovd").string();
    std::ofstream(cut, std::ios::binary) << text.substr(0, text.size() / 2);
    frmCAD* cad = ShowCad();
    OpenThroughMenu(cad, before);
    const DesignTables inHand;
    ASSERT_EQ(inHand.units.size(), 3U);
    struct Case {
        std::string path;
        std::vector<VbMsgBoxResult> answers;
    } cases[] = {
        {headerless, {vbCancel, vbOK}},  // the damaged header, then the aborted load
        {cut, {vbOK}},                   // the file ends early
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        ScriptedUi ui;
        ui.AnswerOpenDialog(c.path);
        for (const VbMsgBoxResult answer : c.answers) ui.AnswerMessageBox(answer);
        cad->Item("mnuFileOpen")->trigger();
        QApplication::processEvents();
        ASSERT_EQ(ui.Prompts().size(), c.answers.size() + 1) << ui.PromptLog();
        EXPECT_EQ(CurrentFileName, before);
        ExpectSameTables(DesignTables(), inHand);
    }
}

// The merge adds the lines, texts, rulers and lighting positions of another design file to the
// design in hand, which keeps its own.
TEST_F(OpenReplacesDesignTest, AMergeAddsToTheDesignInHand) {
    const std::string before = SaveFilledDesign("before.ovd", "Before", 1);
    const std::string other = SaveFilledDesign("other.ovd", "Opened", 2);
    frmCAD* cad = OpenDesign(before);
    ASSERT_EQ(CurrentFileName, before);
    const DesignTables inHand;
    bool merged = false;
    WhenModalShows<frmDVDrawingImport>("frmDVDrawingImport", [&](frmDVDrawingImport& w) {
        ScriptedUi ui;
        ui.AnswerOpenDialog(other);
        ui.AnswerMessageBox(vbOK);  // the import is complete
        w.cmdButton[0]->click();
        w.lstImportPage->setCurrentIndex(0);
        w.lstTargetPage->setCurrentIndex(0);
        w.cmdButton[1]->click();
        merged = ui.Prompts().size() == 2 && ui.Prompts()[1].text == "Import Complete";
        EXPECT_TRUE(merged) << ui.PromptLog();
        w.cmdButton[2]->click();
    });
    cad->Item("mnuFileMergeDrawing")->trigger();
    QApplication::processEvents();
    ASSERT_TRUE(merged);
    const DesignTables now;
    EXPECT_RECORDS_EQ(now.units, inHand.units, kInstrumentKeys) << "the units stay";
    std::vector<std::string> texts;
    for (const TextItem& t : now.texts) texts.push_back(t.TextString);
    EXPECT_EQ(texts, (std::vector<std::string>{"Before note 1", "Opened note 1", "Opened note 2"}));
    std::vector<std::string> pipes;
    for (const LightingPosition& p : now.positions) pipes.push_back(p.Name);
    EXPECT_EQ(pipes, (std::vector<std::string>{"Before Electric 1", "Opened Electric 1",
                                               "Opened Electric 2"}));
    EXPECT_EQ(now.lines.size(), inHand.lines.size() + 3);
    EXPECT_EQ(now.rulers.size(), inHand.rulers.size() + 2);
    SaveTestImage(Plan(cad), "OpenReplacesDesign_MergeAdds");
}

// A design saved without its graphic symbols opens with the symbols the program holds: the
// library in memory, with the points of its symbols' polylines, stays whole, and the design's
// fixture type finds its symbol there by name.
TEST_F(OpenReplacesDesignTest, TheGraphicSymbolsInMemoryStayForADesignSavedWithoutThem) {
    FillDesign("Bare", 1);
    const std::string bare = (folder / "bare.ovd").string();
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(bare, 1, 0), 0) << ui.PromptLog();  // no symbol saved
    }
    FreshProgram();
    SymbolDefinition& unit = BoxUnitSymbol(3, 1);
    unit.Texts(1).String = "UNIT";
    SymbolPolylinePoints.ReDim(0, 2);
    for (int k = 1; k <= 2; ++k) {
        SymbolPolylinePoints(k).Flag = -1;
        SymbolPolylinePoints(k).lineID = "unit outline";
        SymbolPolylinePoints(k).idx = k;
        SymbolPolylinePoints(k).X = 3.0F * static_cast<float>(k);
    }
    const std::vector<SymbolDefinition> symbols = SymbolLibrary.Items();
    const std::vector<PolylinePoint> symbolPoints = SymbolPolylinePoints.Items();
    frmCAD* cad = ShowCad();
    OpenThroughMenu(cad, bare, {vbOK});  // the file has no graphic symbols in it
    EXPECT_TRUE(SymbolLibrary.Items() == symbols) << "the symbols in memory stay";
    EXPECT_TRUE(PointsEqual(SymbolPolylinePoints.Items(), symbolPoints));
    ASSERT_EQ(RecordsOf(FixtureTypes).size(), 1U);
    EXPECT_EQ(FixtureTypes(1).Graphic, "Unit");
    EXPECT_EQ(FixtureTypes(1).GraphIndex1, 1) << "found by name in the symbols in memory";
    EXPECT_EQ(RecordsOf(Instruments).size(), 2U);
}

}  // namespace
}  // namespace cadwindowtest
