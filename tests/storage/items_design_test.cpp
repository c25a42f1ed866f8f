// A design holding every kind of placed item, every stored field filled,
// saves and reopens with every value equal.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <string>
#include <vector>

#include "items_testing.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "plotfile_testing.h"
#include "setup_design.h"
#include "storage/plotfile.h"
#include "storage/plotsections.h"
#include "testing/polylinepoint_diff.h"
#include "testing/record_diff.h"

namespace itemstest {

namespace {

std::string Nth(const char* stem, int32_t i) {
    return stem + std::to_string(i);
}

Instrument FullInstrument(int32_t i) {
    Instrument u;
    u.Number = Nth("U", i);
    u.Index3D = i;  // the reader sets it to the table index
    u.Page = static_cast<int16_t>(1 + i % 3);
    u.Layer = 3;
    u.ObjectColor = 0x102030u + static_cast<uint32_t>(i);
    u.ObjectColorBy = 1;
    u.Group = 70000 + i;
    u.Alias = "alias";
    u.Production = "prod";
    u.ByColor = -1;
    u.BeamOn = -1;
    u.BeamAngle = 1;
    u.BeamFocus = 1;
    u.FocusEdge = 2;
    u.FocusBeam = 3;
    u.Type = VariantValue(int32_t{4});
    u.UseGraphic = 1;
    u.ViewXSection = 1;
    u.ViewFront = 1;
    u.Overhang = -1;
    for (int k = 1; k <= kInstrumentCircuits; ++k) {
        u.Purpose(k) = Nth("P", k);
        u.CircuitNumber(k) = Nth("C", k);
        u.DimmerNumber(k) = static_cast<int16_t>(100 + k);
        u.DMXUniverse(k) = Nth("U", k);
        u.ChannelNumber(k) = std::to_string(200 + k);
        u.GroupNumber(k) = static_cast<int16_t>(k);
    }
    u.Note = "note";
    u.FocusNote = "focus";
    u.FocusStatus = "done";
    u.HangStatus = -1;
    u.Lamp = "HPL 575";
    u.IntLumens = 16000;
    u.Load = 575;
    u.X = 12.5f * i;
    u.Y = -40.25f;
    u.Orientation = -90;
    u.Pitch = -15.5f;
    u.Roll = 7.25f;
    u.Trim = 21.5f;
    for (int k = 1; k <= 10; ++k) u.Labels(k) = {static_cast<int16_t>(k % 2), 0.5f * k, -0.25f * k};
    u.Automated = 1;
    u.UnitAssign = 3;
    u.DMXAssign = 101;
    u.ScrollerChannel = 12;
    u.NumGels = 24;
    for (int k = 1; k <= kInstrumentGels; ++k) u.GelNumber(k) = Nth("R", k);
    for (int k = 1; k <= kInstrumentGobos; ++k) u.Gobo(k) = Nth("G", k);
    u.Accessory = "N123Z456789abcd";  // every DMX accessory
    for (int s = 1; s <= 15; ++s) {
        DmxAccessoryPatch& p = u.AccessoryPatches(s);
        p.Style = static_cast<int16_t>(s + 20);
        p.Name = Nth("accy", s);
        p.Unit = s == kScrollerSlot ? "3" : Nth("u", s);
        p.NumChan = static_cast<int16_t>(s % 4);
        p.Bus = "2";
        p.StartChan = std::to_string(300 + s);
        p.DMXAddr = "2/" + std::to_string(300 + s);
        p.Circuit = Nth("c", s);
        p.Purpose = "effect";
    }
    u.HolderNumber = static_cast<int16_t>(1 + i % 2);
    u.Position = u.HolderNumber == 1 ? "1st Electric" : "Truss";
    u.FocusX = 3.0f;
    u.FocusY = -4.0f;
    u.FocusZ = 5.5f;
    u.NumCircuits = 12;
    u.FrameSize = "6.25";
    return u;
}

LightingPosition FullPosition(int32_t i, bool curved) {
    LightingPosition p;
    p.Number = i;
    p.Page = 1;
    p.Name = curved ? "Truss" : "1st Electric";
    p.Type = curved ? kRigTruss : kRigPipe;
    p.Group = 5;
    p.Layer = 4;
    p.ObjectColor = 0xFF00FFu;
    p.HideName = -1;
    p.AppendTrim = -1;
    p.AppendWeight = -1;
    p.RotateLabel = -1;
    p.Price1 = 12.5f;
    p.Attr = 2;
    p.Connector = 3;
    p.Length = 40.0f;
    p.Sections = 4;
    p.Weight = 120.5f;
    p.NumberPipes = 1;
    p.SideArm = 2;
    p.Height = 1.5f;
    p.Spaceing = 18.0f;
    p.Thickness = 3;
    p.LineStyle = 2;
    p.X = -240.0f;
    p.Y = 96.0f;
    p.X2 = 240.0f;
    p.Y2 = 96.0f;
    if (curved) {
        p.CenterX = 10.0f;
        p.CenterY = -300.0f;
        p.Aspect = 1.25f;
        p.AngleStart = 150.0f;
        p.AngleEnd = 210.0f;
        p.Radius = 400.0f;
    }
    p.LabelX = -12.0f;
    p.LabelY = 6.0f;
    p.SymbolX = 2.0f;
    p.SymbolY = -2.0f;
    p.Orientation = -30;
    p.Pitch = 5;
    p.Roll = -5;
    p.TrimL = 21.0f;
    p.TrimR = 20.5f;
    return p;
}

SymbolPlacement FullPlacement(int32_t i) {
    SymbolPlacement s;
    s.Number = i;
    s.Page = 2;
    s.Type = 3;
    s.TypeName = "Piano";
    s.Group = 8;
    s.Layer = 12;
    s.Scale = 1.5f;
    s.Purpose = "0";
    s.X = 10.0f * i;
    s.Y = 5.0f;
    s.Trim = 3.0f;
    s.Orientation = -45;
    s.Pitch = 10;
    s.Roll = -10;
    s.Accessory = "N1";
    s.Suppress3D = 1;
    for (int k = 1; k <= kPlacementTexts; ++k) {
        SymbolTextSlot& t = s.Texts(k);
        t.Flag = static_cast<int16_t>(k % 2);
        t.X = 1.0f * k;
        t.Y = -1.0f * k;
        t.String = Nth("Text ", k);
        t.Justify = 2;
        t.FontStyle = "Arial";
        t.FontSize = 8.5f;
        t.FontBold = -1;
        t.FontItalic = 1;
        t.FontUnderline = -1;
    }
    for (int m = 1; m <= kDisplayAccySwitches; ++m)
        s.DisplayAccy(m) = static_cast<int16_t>(m % 3 - 1);
    s.ObjectColor = 0x00AA00u;
    s.ObjectColorBy = -1;
    return s;
}

Distro FullDistro(int32_t i) {
    Distro d;
    d.Number = std::to_string(i);
    d.Page = 1;
    d.Layer = 6;
    d.Group = 2;
    d.Category = "Power";
    d.Type = "Circuit";
    d.X = 50.0f * i;
    d.Y = -20.0f;
    d.Z = 8.0f;
    d.Label = Nth("D", i);
    d.LabelX = 1.0f;
    d.LabelY = -1.0f;
    d.Orientation = -45;
    d.Pitch = 3;
    d.Roll = -3;
    d.ObjectColor = 0x0000AAu;
    return d;
}

LineItem FullLine(int32_t i, int16_t type, int16_t purpose) {
    LineItem l;
    l.Number = i;
    l.lineID = Nth("line-", i);
    l.Page = static_cast<int16_t>(1 + i % 3);
    l.Group = 9;
    l.Layer = 14;
    l.Type = type;
    l.Purpose = purpose;
    l.Attr = static_cast<int16_t>(i % 4);
    l.Shape = 1;
    l.Closed = 1;
    l.Cap3D = 3;
    l.Arrow = 2;
    if (type == kShapePicture) l.FileName = "stage.png";
    l.HtmlRef = "ref";
    l.HtmlLabel = "label";
    l.LabelText = purpose == kLinePurposeDimension ? "12'-6\"" : "Wall";
    l.X1 = 1.0f * i;
    l.Y1 = 2.0f;
    l.X2 = 3.0f;
    l.Y2 = -4.0f;
    l.Z1 = 5.0f;
    l.Z2 = 6.0f;
    l.CenterX = 7.0f;
    l.CenterY = 8.0f;
    l.Aspect = 0.5f;
    l.AngleStart = -0.25f;
    l.AngleEnd = 3.0f;
    l.Radius = 11.0f;
    l.Radius2 = 12.0f;
    l.Orientation = -90;
    l.Pitch = -5;
    l.Roll = 7;
    l.LabelX = 13.0f;
    l.LabelY = 14.0f;
    l.FontStyle = "Times New Roman";
    l.FontSize = 9.5f;
    l.FontBold = -1;
    l.FontItalic = -1;
    l.FontUnderline = -1;
    l.TrimHgt = 2.5f;
    l.Height = 10.0f;
    l.Height2 = 11.0f;
    l.Thickness = 3;
    l.LineStyle = 4;
    l.FillStyle = 6;
    l.ObjectColor = 0x123456u;
    l.FillColor = 0u;
    return l;
}

TextItem FullText(int32_t i) {
    TextItem t;
    t.Number = i;
    t.Page = 3;
    t.Group = 4;
    t.Layer = 2;
    t.TextString = "Stage Left";
    t.X = 1.5f;
    t.Y = -2.5f;
    t.Rotation = -90;
    t.FontStyle = "Arial";
    t.FontSize = 14.0f;
    t.FontBold = -1;
    t.FontItalic = 1;
    t.FontUnderline = -1;
    t.ObjectColor = 0xFFu;
    return t;
}

Ruler FullRuler() {
    Ruler r;
    r.Page = 1;
    r.Layer = 3;
    r.Group = 2;
    r.Style = 1;
    r.Length = 240.0f;
    r.X = 10.0f;
    r.Y = 20.0f;
    r.Rotation = -90;
    r.FontStyle = "Courier New";
    r.FontSize = 7.0f;
    r.FontBold = -1;
    r.FontItalic = 1;
    r.Min = -5.0f;
    r.Max = 20.0f;
    r.ObjectColor = 0x808080u;
    return r;
}

GripItem FullGrip(int32_t i, int16_t kind) {
    GripItem g;
    g.Number = i;
    g.Page = 2;
    g.Layer = 7;
    g.Group = 1;
    g.Type = kind;
    g.Category = "Grip";
    g.Name = Nth("Kind ", kind);
    g.X = 3.0f;
    g.Y = 4.0f;
    g.Z = 96.0f;
    g.Label = "label";
    g.LabelX = 0.5f;
    g.LabelY = -0.5f;
    g.Rotation = -30;
    g.Pitch = 15;
    g.Roll = -15;
    g.ObjectColor = 0x00FF00u;
    return g;
}

Cable FullCable(int32_t i) {
    Cable c;
    c.Number = i;
    c.Page = 1;
    c.Layer = 6;
    c.Group = 3;
    c.Type = "20A";
    c.LabelText = "run";
    c.LabelX = 6.0f;
    c.LabelY = -6.0f;
    c.LabelFont = "Arial Narrow";
    c.LabelSize = 8.0f;
    c.Thickness = 2;
    c.LineStyle = 1;
    c.Length = 25.0f;
    for (int k = 1; k <= 6; ++k) {
        if (k == 4) continue;  // a free point between points in use
        c.Nodes(k).Flag = -1;
        c.Nodes(k).X = 12.0f * k;
        c.Nodes(k).Y = -6.0f * k;
        c.Nodes(k).Z = k % 2 ? 0.0f : 1.5f;
    }
    c.ObjectColor = 0x0000FFu;
    return c;
}

// Every kind of placed item, every stored field filled.
void FillDesign() {
    for (int32_t i = 1; i <= 4; ++i) Instruments(AddPlotRecord(Instruments)) = FullInstrument(i);
    LightingPositions(AddPlotRecord(LightingPositions)) = FullPosition(1, false);
    LightingPositions(AddPlotRecord(LightingPositions)) = FullPosition(2, true);
    for (int32_t i = 1; i <= 2; ++i)
        SymbolPlacements(AddPlotRecord(SymbolPlacements)) = FullPlacement(i);
    for (int row = 1; row <= 10; ++row) {
        PositionType& t = PlotTables().PositionTypes(row);
        t.Name = Nth("Kind ", row);
        t.Number = static_cast<int16_t>(row);
        t.SideArm = 1;
        t.Height = 2.0f * row;
        t.Length = 3.0f * row;
        t.Spaceing = 1.5f;
        t.Weight = 10.0f;
        t.Orientation = -90;
        t.TrimL = 18.0f;
        t.TrimR = -1.0f;
        t.HideName = -1;
        t.AppendTrim = -1;
        t.AppendWeight = -1;
        t.RotateLabel = -1;
        t.Connector = 2;
        t.Sections = 3;
        t.Thickness = 2;
        t.LineStyle = 1;
        t.NumberOfFixtures = 8;
        t.NumberOfRows = 2;
    }
    for (int32_t i = 1; i <= 3; ++i) Distros(AddPlotRecord(Distros)) = FullDistro(i);
    int32_t n = 0;
    for (int16_t type : {kShapeLine, kShapeRectangle, kShapeCircle, kShapeEllipse, kShapeArc,
                         kShapePicture, kShapePolyline}) {
        for (int16_t purpose = kLinePurpose2D; purpose <= kLinePurposeDimension; ++purpose) {
            ++n;
            LineItems(AddPlotRecord(LineItems)) = FullLine(n, type, purpose);
            if (type != kShapePolyline) continue;
            for (int32_t k = 1; k <= 2 + purpose; ++k) {
                const int32_t p = AddPlotRecord(PolylinePoints);
                PolylinePoints(p) = {-1, Nth("line-", n), k,         0,
                                     0,  4.0f * k,        -2.5f * k, k % 2 ? 0.0f : 0.75f};
            }
        }
    }
    for (int32_t i = 1; i <= 3; ++i) TextItems(AddPlotRecord(TextItems)) = FullText(i);
    Rulers(AddPlotRecord(Rulers)) = FullRuler();
    for (int16_t kind : {kRigGrip, kRigMounting, kRigStand, kRigDolly}) {
        const int32_t i = AddPlotRecord(GripItems);
        GripItems(i) = FullGrip(i, kind);
    }
    for (int32_t i = 1; i <= 2; ++i) Cables(AddPlotRecord(Cables)) = FullCable(i);
}

void ItemSections(const KeyPass& pass) {
    PlotFileIO_Instruments(pass);
    PlotFileIO_Graphics(pass);
    PlotFileIO_LightingPositions(pass);
    PlotFileIO_PositionTypes(pass);
    PlotFileIO_Circuits(pass);
    PlotFileIO_Distros(pass);
    PlotFileIO_Lines(pass);
    PlotFileIO_Texts(pass);
    PlotFileIO_Rulers(pass);
    PlotFileIO_Grip(pass);
    PlotFileIO_Cables(pass);
}

template <class T>
void ExpectTablesEqual(const VbArray<T>& back, const VbArray<T>& saved, const char* name,
                       std::span<const FieldKey<T>> keys) {
    ASSERT_EQ(back.UBound(), saved.UBound()) << name;
    for (int32_t i = 1; i <= saved.UBound(); ++i)
        EXPECT_RECORD_EQ(back(i), saved(i), keys) << name << " " << i << " differs";
}

void ExpectTablesEqual(const VbArray<PolylinePoint>& back, const VbArray<PolylinePoint>& saved,
                       const char* name) {
    ASSERT_EQ(back.UBound(), saved.UBound()) << name;
    for (int32_t i = 1; i <= saved.UBound(); ++i)
        EXPECT_TRUE(PointsEqual(back(i), saved(i))) << name << " " << i;
}

using ItemsDesignTest = ItemsTest;

TEST_F(ItemsDesignTest, EveryKindOfItemSavesAndReopensEqual) {
    FillDesign();
    const auto instruments = Instruments;
    const auto positions = LightingPositions;
    const auto types = PlotTables().PositionTypes;
    const auto placements = SymbolPlacements;
    const auto distros = Distros;
    const auto lines = LineItems;
    const auto points = PolylinePoints;
    const auto texts = TextItems;
    const auto rulers = Rulers;
    const auto grip = GripItems;
    const auto cables = Cables;

    DesignFile file;
    file.Write(ItemSections);
    ResetProgramState();
    DrawingCount = "3";
    LineSaveLimit = 1'000'000;
    EXPECT_EQ(file.Read(ItemSections), 0);

    ExpectTablesEqual(Instruments, instruments, "instrument", kInstrumentKeys);
    ExpectTablesEqual(LightingPositions, positions, "lighting position", kLightingPositionKeys);
    ExpectTablesEqual(SymbolPlacements, placements, "placed symbol", kSymbolPlacementKeys);
    ExpectTablesEqual(Distros, distros, "distro", kDistroKeys);
    ExpectTablesEqual(LineItems, lines, "line", kLineItemKeys);
    ExpectTablesEqual(PolylinePoints, points, "polyline point");
    ExpectTablesEqual(TextItems, texts, "text", kTextItemKeys);
    ExpectTablesEqual(Rulers, rulers, "ruler", kRulerKeys);
    ExpectTablesEqual(GripItems, grip, "grip item", kGripItemKeys);
    ExpectTablesEqual(Cables, cables, "cable", kCableKeys);
    // Row 0 and the texts no file stores (the next position's name) are the
    // program's own.
    ExpectTablesEqual(PlotTables().PositionTypes, types, "position type", kPositionTypeKeys);

    // A second save of the reopened design writes the same file.
    DesignFile again;
    again.Write(ItemSections);
    for (const std::string& s : file.Sections()) EXPECT_EQ(again.Keys(s), file.Keys(s)) << s;
}

// The equipment library and the symbols the design's items use: every
// instrument's fixture type, the placed symbols, the distro type.
void FillLibrary() {
    const char* names[] = {"Fresnel", "Profile", "Wash", "Piano", "Box"};
    SymbolLibrary.ReDim(0, 5);
    SymbolLibrary(0) = MakeDefaultSymbol();
    for (int32_t i = 1; i <= 5; ++i) {
        SymbolDefinition& sym = SymbolLibrary(i);
        sym = MakeDefaultSymbol();
        sym.Number = i;
        sym.Name = names[i - 1];
        sym.Notes = Nth("symbol ", i);
    }
    FixtureTypes.ReDim(0, 4);
    for (int32_t i = 1; i <= 4; ++i) {
        FixtureType& f = FixtureTypes(i);
        f.Manuf = "ETC";
        f.Model = Nth("Model ", i);
        f.Graphic = names[std::min(i, 3) - 1];
        f.GraphIndex1 = std::min(i, 3);
        f.Lamp = "HPL 575";
        f.NumLamps = 1;
        f.NumCircuits = 1;
    }
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        SymbolPlacements(i).Type = 4;
        SymbolPlacements(i).TypeName = "Piano";
    }
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Number = "1";
    DistroTypes(1).Type = "Circuit";
    DistroTypes(1).Category = "Power";
    DistroTypes(1).Graphic = "Box";
}

// The whole design through the design file: the set-up sections, every kind
// of placed item, the cues (a negative fade time among them), the
// equipment library and the symbols the design carries.
TEST_F(ItemsDesignTest, TheWholeDesignReopensThroughTheDesignFile) {
    plotfile_test::ResetDesign();
    plotfile_test::FillSetupDesign();
    FillDesign();
    FillLibrary();
    CueList(1).FadeIn = -2.5f;
    CueList(2).FadeOut = -1.0f;
    DesignFile file;
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(file.path(), 1, 2), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    // Taken after the save, which puts the instruments in their standard order and writes them
    // so; each one read back is named in the 3D view by its place in the file.
    const plotfile_test::SetupSnapshot setup = plotfile_test::TakeSetupSnapshot();
    auto instruments = Instruments;
    for (int32_t i = 1; i <= instruments.UBound(); ++i) instruments(i).Index3D = i;
    const auto positions = LightingPositions;
    const auto types = PlotTables().PositionTypes;
    const auto placements = SymbolPlacements;
    const auto distros = Distros;
    const auto lines = LineItems;
    const auto points = PolylinePoints;
    const auto texts = TextItems;
    const auto rulers = Rulers;
    const auto grip = GripItems;
    const auto cables = Cables;
    const auto symbols = SymbolLibrary;
    const auto fixtures = FixtureTypes;
    const auto distroTypes = DistroTypes;

    plotfile_test::ResetDesign();
    {
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(file.path(), 0, 0), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    plotfile_test::ExpectSameSetup(plotfile_test::TakeSetupSnapshot(), setup);
    EXPECT_EQ(CueList(1).FadeIn, -2.5f);
    EXPECT_EQ(CueList(2).FadeOut, -1.0f);
    ExpectTablesEqual(Instruments, instruments, "instrument", kInstrumentKeys);
    ExpectTablesEqual(LightingPositions, positions, "lighting position", kLightingPositionKeys);
    ExpectTablesEqual(PlotTables().PositionTypes, types, "position type", kPositionTypeKeys);
    ExpectTablesEqual(SymbolPlacements, placements, "placed symbol", kSymbolPlacementKeys);
    ExpectTablesEqual(Distros, distros, "distro", kDistroKeys);
    ExpectTablesEqual(LineItems, lines, "line", kLineItemKeys);
    ExpectTablesEqual(PolylinePoints, points, "polyline point");
    ExpectTablesEqual(TextItems, texts, "text", kTextItemKeys);
    ExpectTablesEqual(Rulers, rulers, "ruler", kRulerKeys);
    ExpectTablesEqual(GripItems, grip, "grip item", kGripItemKeys);
    ExpectTablesEqual(Cables, cables, "cable", kCableKeys);
    ExpectTablesEqual(DistroTypes, distroTypes, "distro type", kDistroTypeKeys);
    ASSERT_EQ(FixtureTypes.UBound(), fixtures.UBound());
    for (int32_t i = 1; i <= fixtures.UBound(); ++i) {
        EXPECT_EQ(FixtureTypes(i).Model, fixtures(i).Model) << i;
        EXPECT_EQ(FixtureTypes(i).Graphic, fixtures(i).Graphic) << i;
    }
    // The symbol file gives a slot that is no polyline the line id "0".
    const auto withoutLineIds = [](SymbolDefinition sym) {
        for (int k = 1; k <= kSymbolPrimitiveSlots; ++k)
            if (sym.Lines(k).Type != kSymbolPolyline) sym.Lines(k).lineID.clear();
        return sym;
    };
    ASSERT_EQ(SymbolLibrary.UBound(), symbols.UBound());
    for (int32_t i = 0; i <= symbols.UBound(); ++i)
        EXPECT_RECORD_EQ(withoutLineIds(SymbolLibrary(i)), withoutLineIds(symbols(i)),
                         kSymbolDefinitionKeys)
            << "symbol " << i << " " << symbols(i).Name;
}

// A save makes the design file line by line as the sections write their records; the bytes are
// those the store's table gives for the same writes, for a design holding every kind of item,
// its set-up, cues, library and symbols. The design's own writes keep the file's order, so that
// the whole save goes line by line.
TEST_F(ItemsDesignTest, TheWholeDesignSavesLineByLineTheBytesTheTableGives) {
    plotfile_test::ResetDesign();
    plotfile_test::FillSetupDesign();
    FillDesign();
    FillLibrary();
    DesignFile first, byTable, byLines;
    struct TableSaves {
        explicit TableSaves(bool on) { keyedstore::SetTableSavesForTesting(on); }
        ~TableSaves() { keyedstore::SetTableSavesForTesting(false); }
    };
    // The first save puts the instruments in their standard order; the two after it save the
    // same design.
    for (const auto& [file, table] :
         {std::pair{&first, false}, std::pair{&byTable, true}, std::pair{&byLines, false}}) {
        const TableSaves saves(table);
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(file->path(), 1, 2), 0) << ui.PromptLog();
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const std::string bytes = plotfile_test::ReadBytes(byLines.path());
    EXPECT_EQ(bytes, plotfile_test::ReadBytes(byTable.path()));
    for (const char* section :
         {"[HEADER]", "[PREFERENCES]", "[GROUPS]", "[INSTRUMENT1]", "[LINE1]", "[TEXT1]",
          "[CABLE1]", "[FIXTURETYPE1]", "[DistroType1]", "[GRAPHIC1]", "[EOF]"})
        EXPECT_NE(bytes.find(section), std::string::npos) << section;

    ASSERT_NE(OpenDataFile(byLines.path(), 1), 0) << DataFileLastError();
    EXPECT_EQ(PlotFileIO(byLines.path(), 1, 2), 0);
    EXPECT_TRUE(SharedDataFile().WritesLineByLine());
    EXPECT_EQ(CloseDataFile(), 1) << DataFileLastError();
    EXPECT_EQ(plotfile_test::ReadBytes(byLines.path()), bytes);
}

// One live item of every kind a design file holds on drawing 1, and a second line: what the tests
// of numbers outside the drawing open, with `extra` added.
std::vector<StoreValue> OneItemOfEachKind(std::vector<StoreValue> extra) {
    std::vector<StoreValue> values{
        Int("LINES", "Number", 2),
        Int("LINE1", "Page", 1),
        Int("LINE1", "Type", kShapeLine),
        Sng("LINE1", "X2", 10.0f),
        Int("LINE2", "Page", 1),
        Int("LINE2", "Type", kShapeLine),
        Sng("LINE2", "X2", 20.0f),
        Int("TEXTS", "Number", 1),
        Int("TEXT1", "Page", 1),
        Txt("TEXT1", "Text", "T"),
        Int("RULERS", "Number", 1),
        Int("RULER1", "Page", 1),
        Int("LightingPositions", "NumberOfPositions", 1),
        Int("LightingPosition1", "Page", 1),
        Txt("LightingPosition1", "Name", "Electric 1"),
        Int("Graphics", "Number", 1),
        Int("Graphic1", "Page", 1),
        Int("INSTRUMENTS", "MAXINSTRUMENTS", 1),
        Int("INSTRUMENT1", "Page", 1),
        Txt("INSTRUMENT1", "Number", "1"),
    };
    for (StoreValue& v : extra) values.push_back(std::move(v));
    return values;
}

template <class R>
int32_t LiveRows(const VbArray<R>& table) {
    int32_t n = 0;
    if (table.IsCreated())
        for (int32_t i = 1; i <= table.UBound(); ++i) n += table(i).Flag == 0;
    return n;
}

// Opens the design at `path` expecting no message.
void OpenWithoutAWord(const std::string& path) {
    SymbolLibraryLoaded = -1;
    LoadSystemFontList();
    ScriptedUi ui;
    EXPECT_EQ(OpenPlotFile(path, 0, 0), 0) << ui.PromptLog();
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// An item read from a design file with a geometric number that is not a number, infinite or
// beyond the drawing is left out of the design and named in the one damage message; the other
// items are read. A number the file keeps in feet is checked as feet, and a number within the
// drawing opens without a word.
TEST_F(ItemsDesignTest, AnItemWithANumberOutsideTheDrawingIsLeftOutAndNamed) {
    constexpr float kNaN = std::numeric_limits<float>::quiet_NaN();
    constexpr float kInf = std::numeric_limits<float>::infinity();
    struct Case {
        const char* section;
        const char* key;
        float value;
        const char* says;  // nullptr: read without a word
    };
    const Case cases[] = {
        {"LINE1", "CenterX", 1e30f, "A place or size of the line 1 ("},
        {"LINE1", "Radius", kNaN, "A place or size of the line 1 is not a number."},
        {"LINE1", "Z1", kInf, "A place or size of the line 1 is too large."},
        {"LINE1", "FontSize", -kInf, "A place or size of the line 1 is too large."},
        {"TEXT1", "FontSize", kInf, "A place or size of the text 1 is too large."},
        {"TEXT1", "Y", 2e7f, "A place or size of the text 1 ("},
        {"RULER1", "Length", 2e6f, "A place or size of the ruler 1 (2000000 feet)"},
        {"RULER1", "Length", 9e5f, nullptr},
        {"LightingPosition1", "Length", kNaN,
         "A place or size of the lighting position 1 is not a number."},
        {"LightingPosition1", "TrimL", -2e6f,
         "A place or size of the lighting position 1 (-2000000 feet)"},
        {"LightingPosition1", "TrimR", 9e5f, nullptr},
        {"Graphic1", "Scale", kNaN, "A place or size of the placed symbol 1 is not a number."},
        {"Graphic1", "TEXT3X", -1e30f, "A place or size of the placed symbol 1 ("},
        {"INSTRUMENT1", "X", 1e30f, "A place or size of the instrument 1 ("},
        {"INSTRUMENT1", "FocusZ", kNaN, "A place or size of the instrument 1 is not a number."},
        {"INSTRUMENT1", "Trim", 2e6f, "A place or size of the instrument 1 (2000000 feet)"},
        {"INSTRUMENT1", "Attribute3Y", kInf, "A place or size of the instrument 1 is too large."},
        {"INSTRUMENT1", "Trim", 9e5f, nullptr},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.section) + " " + c.key);
        ResetProgramState();
        DrawingCount = "3";
        DesignFile file;
        WriteStore(file.path(),
                   WholeFile("10.0.0", OneItemOfEachKind({Sng(c.section, c.key, c.value)})));
        if (c.says == nullptr) {
            OpenWithoutAWord(file.path());
            EXPECT_EQ(LiveRows(LineItems) + LiveRows(TextItems) + LiveRows(Rulers) +
                          LiveRows(LightingPositions) + LiveRows(SymbolPlacements) +
                          LiveRows(Instruments),
                      7);
            continue;
        }
        const std::string message = OpenReportingDamage(file.path());
        EXPECT_NE(message.find(std::string("- ") + c.says), std::string::npos) << message;
        EXPECT_NE(message.find("within 1000000 feet of the drawing's origin"), std::string::npos)
            << message;
        EXPECT_NE(message.find(" was left out."), std::string::npos) << message;
        EXPECT_TRUE(message.ends_with("The rest of the design was read.")) << message;
        // Only the item named is left out.
        EXPECT_EQ(LiveRows(LineItems) + LiveRows(TextItems) + LiveRows(Rulers) +
                      LiveRows(LightingPositions) + LiveRows(SymbolPlacements) +
                      LiveRows(Instruments),
                  6);
        ASSERT_EQ(LineItems.UBound(), 2);
        EXPECT_EQ(LineItems(2).Flag, 0);
        EXPECT_EQ(LineItems(2).X2, 20.0f);
    }
}

// A point of a polyline outside the drawing is left out of its line and named, whether the
// single it is read into holds it (1e38) or not (1e39, NaN, infinity); the line and its other
// points are read. A point within the drawing is read as before, and a text that is no point adds
// nothing without a word, as any damaged key.
TEST_F(ItemsDesignTest, APolylinePointOutsideTheDrawingIsLeftOutAndNamed) {
    const struct {
        const char* point;
        const char* says;  // nullptr: no message
        int32_t points;    // in use after the open
    } cases[] = {
        {"2,1e38,0,0", "The point 2 of the line 1 (", 1},
        {"2,0,1e39,0", "The point 2 of the line 1 (", 1},
        {"2,0,0,-2e7", "The point 2 of the line 1 (", 1},
        {"2,0,0,nan", "The point 2 of the line 1 is not a number.", 1},
        {"2,-inf,0,0", "The point 2 of the line 1 is too large.", 1},
        {"2,5,5,5", nullptr, 2},
        {"2,abc,5,5", nullptr, 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.point);
        ResetProgramState();
        DrawingCount = "3";
        DesignFile file;
        WriteStore(
            file.path(),
            WholeFile("10.0.0", {Int("LINES", "Number", 1), Int("LINE1", "Page", 1),
                                 Int("LINE1", "Type", kShapePolyline), Txt("LINE1", "lineID", "P"),
                                 Int("LINE1", "NumberOfPolylinePoints", 2),
                                 Txt("LINE1", "PolyPoint1", "1,1,2,3"),
                                 Txt("LINE1", "PolyPoint2", c.point)}));
        if (c.says == nullptr) {
            OpenWithoutAWord(file.path());
        } else {
            const std::string message = OpenReportingDamage(file.path());
            EXPECT_NE(message.find(std::string("- ") + c.says), std::string::npos) << message;
            EXPECT_NE(message.find("The point was left out."), std::string::npos) << message;
        }
        ASSERT_EQ(LiveRows(LineItems), 1);
        int32_t inUse = 0;
        for (int32_t i = 1; i <= PolylinePoints.UBound(); ++i) {
            const PolylinePoint& p = PolylinePoints(i);
            if (!PlotPolyPointInUse(p)) continue;
            ++inUse;
            EXPECT_TRUE(InDrawingRange(p.X) && InDrawingRange(p.Y) && InDrawingRange(p.Z));
        }
        EXPECT_EQ(inUse, c.points);
        EXPECT_EQ(PolylinePoints(1).X, 1.0f);
    }
}

// Leaving an item out moves no reference to another: a polyline left out takes its points with
// it while the next line keeps its own, a lighting position left out keeps its index so the
// instrument on the next position stays on it (and the one on it is taken off it when the
// design is opened), and a save of the design read keeps nothing of what was left out.
TEST_F(ItemsDesignTest, AnItemLeftOutMovesNoReference) {
    DesignFile file;
    WriteStore(file.path(),
               WholeFile("10.0.0", {Int("LINES", "Number", 2),
                                    Int("LINE1", "Page", 1),
                                    Int("LINE1", "Type", kShapePolyline),
                                    Txt("LINE1", "lineID", "A"),
                                    Sng("LINE1", "Height", std::numeric_limits<float>::quiet_NaN()),
                                    Int("LINE1", "NumberOfPolylinePoints", 1),
                                    Txt("LINE1", "PolyPoint1", "1,1,1,1"),
                                    Int("LINE2", "Page", 1),
                                    Int("LINE2", "Type", kShapePolyline),
                                    Txt("LINE2", "lineID", "B"),
                                    Int("LINE2", "NumberOfPolylinePoints", 1),
                                    Txt("LINE2", "PolyPoint1", "1,2,2,2"),
                                    Int("LightingPositions", "NumberOfPositions", 2),
                                    Int("LightingPosition1", "Page", 1),
                                    Txt("LightingPosition1", "Name", "Far"),
                                    Sng("LightingPosition1", "X", 1e30f),
                                    Int("LightingPosition2", "Page", 1),
                                    Txt("LightingPosition2", "Name", "Near"),
                                    Int("INSTRUMENTS", "MAXINSTRUMENTS", 2),
                                    Int("INSTRUMENT1", "Page", 1),
                                    Txt("INSTRUMENT1", "Number", "1"),
                                    Int("INSTRUMENT1", "HolderNumber", 1),
                                    Int("INSTRUMENT2", "Page", 1),
                                    Txt("INSTRUMENT2", "Number", "2"),
                                    Int("INSTRUMENT2", "HolderNumber", 2)}));
    const std::string message = OpenReportingDamage(file.path());
    EXPECT_NE(message.find("- A place or size of the line 1 is not a number."), std::string::npos)
        << message;
    EXPECT_NE(message.find("- A place or size of the lighting position 1 ("), std::string::npos)
        << message;
    ASSERT_EQ(LineItems.UBound(), 2);
    EXPECT_EQ(LineItems(1).Flag, -1);
    EXPECT_EQ(LineItems(2).Flag, 0);
    ASSERT_EQ(PolylinePoints.UBound(), 1);
    EXPECT_EQ(PolylinePoints(1).lineID, "B");
    ASSERT_EQ(LightingPositions.UBound(), 2);
    EXPECT_EQ(LightingPositions(1).Flag, -1);
    EXPECT_EQ(LightingPositions(2).Flag, 0);
    ASSERT_EQ(LiveRows(Instruments), 2);
    EXPECT_EQ(RepairOpenedInstruments(), 1);
    for (int32_t i = 1; i <= 2; ++i) {
        const Instrument& unit = Instruments(i);
        EXPECT_EQ(unit.HolderNumber, unit.Number == "2" ? 2 : 0) << unit.Number;
    }

    ScriptedUi ui;
    ASSERT_EQ(OpenPlotFile(file.path(), 1, 2), 0) << ui.PromptLog();
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    ResetProgramState();
    DrawingCount = "3";
    OpenWithoutAWord(file.path());
    EXPECT_EQ(LiveRows(LineItems), 1);
    ASSERT_EQ(PolylinePoints.UBound(), 1);
    EXPECT_EQ(PolylinePoints(1).lineID, "B");
    EXPECT_EQ(LiveRows(LightingPositions), 1);
    EXPECT_EQ(LiveRows(Instruments), 2);
}

}  // namespace

}  // namespace itemstest
