// The DXF export read back with dxflib's reader: the file's frame, tables and extents; each
// kind of item as the entities and block inserts it becomes; the names and texts made fit for
// the file; the units that cannot be written; and write failures that leave no file behind.
#include "interchange/dxfexport.h"

#include <gtest/gtest.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <set>

#include "interchange/dxf_readback.h"
#include "interchange/dxfexportrun.h"
#include "model/currentstate.h"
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
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

// A 36 x 24 in. sheet without margins at 1/4" = 1'-0", centred at (800, 600): 1728 x 1152
// plot inches, a margin of 24, so the file's Y is 1200 minus the plot's.
constexpr float kMaxY = 1200;

// Each test starts from a reset program with one sheet, fills the global tables through the
// helpers below, and calls Export to get the file back as records. The tables are global, so a
// test that runs several cases has to clear or overwrite what the case before it left.
class DxfExportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        CurrentDrawing = 1;
        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        PageSize& page = PageSizes(kCustomPageSize);
        page.Width = 36;
        page.Height = 24;
        page.MarginTop = page.MarginBottom = page.MarginLeft = page.MarginRight = 0;
        sheet.PageScale = 0.25f;
        sheet.PageCenterX = 800;
        sheet.PageCenterY = 600;
        Layers(0).Name = "System Layer";
        Layers(5).Name = "Set 1";
        Layers(6).Name = "Front of House";
        // -1 is "shown" and 0 is hidden. The helpers put their items on layers 5 and 6, so these
        // have to be shown as well as named.
        for (int l : {0, 5, 6}) Layers(l).Display = -1;
        FONTLINE = "Arial";
        FONTLINESIZE = 12;
    }

    // Builds the file's text in memory and parses it back, so no export file is written and no
    // message box is asked for. The read is checked with EXPECT rather than ASSERT because gtest's
    // ASSERT macros return without a value, which a function returning a DxfReadBack cannot do.
    DxfReadBack Export(const DxfExportOptions& options = {}) {
        const DxfExportText file = MakeDxfText(options);
        leftOut = file.leftOut;
        text = file.text;
        DxfReadBack back;
        EXPECT_TRUE(back.Read(file.text));
        return back;
    }

    // Adds a line on drawing 1 and layer 5, the drawing and one of the layers that SetUp prepares.
    // The record itself is returned, so a test can go on to set its style, label or shape.
    static LineItem& AddLine(int16_t type, float x1, float y1, float x2, float y2) {
        LineItem& item = LineItems(AddPlotRecord(LineItems));
        item.Page = 1;
        item.Layer = 5;
        item.Type = type;
        item.X1 = x1;
        item.Y1 = y1;
        item.X2 = x2;
        item.Y2 = y2;
        return item;
    }

    // Library symbol s named name: one line from (-5, 2) to (5, 2) and ten text slots.
    static void AddSymbol(int32_t s, const std::string& name) {
        // Grows the library only when s lies past its end, and keeps what is there, so symbols can
        // be added one after another.
        if (SymbolLibrary.UBound() < s) SymbolLibrary.ReDimPreserve(s);
        SymbolDefinition& sym = SymbolLibrary(s);
        sym.Flag = 0;
        sym.Name = name;
        sym.Lines(1).Flag = -1;
        sym.Lines(1).Type = kSymbolLine;
        sym.Lines(1).StartX = -5;
        sym.Lines(1).StartY = 2;
        sym.Lines(1).EndX = 5;
        sym.Lines(1).EndY = 2;
        sym.Lines(2).Flag = -1;  // drawn only with accessory 3: not in the block
        sym.Lines(2).Type = kSymbolCircle;
        sym.Lines(2).Attr = 3;
        for (int k = 1; k <= 10; ++k) {
            sym.Texts(k).Flag = 0;
            sym.Texts(k).FontStyle = "Arial";
            sym.Texts(k).FontSize = 10;
            sym.Texts(k).Y = static_cast<float>(k);
        }
    }

    // Fixture type 1 drawn with symbol 1, one unit of it at (300, 400) on drawing 1, layer 6.
    static Instrument& AddUnit() {
        // The blank at the end of the name is deliberate: the block is expected as SPOT_1, so the
        // outer blank has to go while the inner one becomes an underscore.
        AddSymbol(1, "Spot 1 ");
        FixtureTypes.ReDimPreserve(1);
        // The unit reaches its symbol in two steps: its Type picks the fixture type, and
        // GraphIndex1 picks the symbol. A break in either step leaves the unit without a block to
        // insert.
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(1).AngleFMid = 26;
        Instrument& u = Instruments(AddPlotRecord(Instruments));
        u.Page = 1;
        u.Layer = 6;
        u.Type = 1;
        u.X = 300;
        u.Y = 400;
        // Number, channel, dimmer, load and field angle all differ, so a value that lands under
        // the wrong label shows up in the label test.
        u.Number = "7";
        u.ChannelNumber(1) = "12";
        u.DimmerNumber(1) = 40;
        u.Load = 575;
        DisplayPreferencesRecord& d = DisplayPreferences(1);
        d.ShowInstNums = d.ShowColorNum = d.ShowChannelNums = d.ShowWattage = -1;
        d.ShowFieldAngle = -1;
        return u;
    }

    // What the last Export could not write, one sentence an item. Each call replaces it.
    std::vector<std::string> leftOut;
    std::string text;
};

// The contents of one block, without its BLOCK and ENDBLK records. The pointers lead into
// back.records, so back has to outlive the result.
std::vector<const DxfRecord*> OfBlock(const DxfReadBack& back, const std::string& block) {
    std::vector<const DxfRecord*> found;
    // Only BLOCK needs to be ruled out by type: the reader forgets the block's name before it
    // records ENDBLK, so that record carries an empty block.
    for (const DxfRecord& r : back.records)
        if (r.section == "BLOCKS" && r.block == block && r.type != "BLOCK") found.push_back(&r);
    return found;
}

TEST_F(DxfExportTest, AnEmptyDrawingIsACompleteFileWithItsExtentsAndTables) {
    const DxfReadBack back = Export();
    // HeaderVariable leaves out the group 9 that holds the name, so index 0 is already the
    // variable's first value.
    EXPECT_EQ(back.HeaderVariable("$ACADVER").at(0).second, "AC1009");
    const auto min = back.HeaderVariable("$EXTMIN");
    const auto max = back.HeaderVariable("$EXTMAX");
    ASSERT_GE(min.size(), 2u);
    ASSERT_GE(max.size(), 2u);
    // 36 in. at 1/4" to the foot is 144 ft, or 1728 units, centred on 800: it runs from -64 to
    // 1664, and the margin of 24 each side gives -88 and 1688. Upwards, 1152 units around 600 run
    // from 24 to 1176, which the margin widens to 0 and 1200.
    EXPECT_EQ(min[0].second, "-88");
    EXPECT_EQ(min[1].second, "0");
    EXPECT_EQ(max[0].second, "1688");
    EXPECT_EQ(max[1].second, "1200");

    std::vector<std::string> sections;
    // A section's name comes from the record's own group 2. Its section field is filled before
    // that group is read and so cannot name it.
    for (const DxfRecord& r : back.records)
        if (r.type == "SECTION") sections.push_back(r.Text(2));
    EXPECT_EQ(sections, (std::vector<std::string>{"HEADER", "TABLES", "BLOCKS", "ENTITIES"}));
    EXPECT_EQ(back.records.back().type, "EOF");
    EXPECT_TRUE(back.Find("LINE").empty());

    // Each table says how many entries it holds, truly.
    for (const char* table : {"LTYPE", "LAYER", "STYLE"}) {
        // Starts at -1 so that a table missing from the file fails here, instead of its absence
        // matching a count of no entries.
        int declared = -1;
        for (const DxfRecord& r : back.records)
            if (r.type == "TABLE" && r.Text(2) == table) declared = static_cast<int>(r.Real(70));
        EXPECT_EQ(declared, static_cast<int>(back.Find(table, "TABLES").size())) << table;
    }
    // The map is keyed by name, so this counts ten different names. In a dash pattern a positive
    // length is drawn, a negative one is a gap and zero is a dot.
    EXPECT_EQ(back.lineTypeDashes.size(), 10u);
    EXPECT_EQ(back.lineTypeDashes.at("DASHED"), (std::vector<double>{0.5, -0.25}));
    EXPECT_EQ(back.lineTypeDashes.at("DOT"), (std::vector<double>{0.0, -0.25}));
    // Every named layer, under its name made fit for the file; hidden ones switched off.
    for (const char* name : {"SYSTEM_LAYER", "SET_1", "FRONT_OF_HOUSE", "0"})
        EXPECT_EQ(std::count(back.layers.begin(), back.layers.end(), name), 1) << name;
}

// The LAYER table lists the design's layers in their order 0 to 250 (hidden ones switched off),
// then the file's own layers; the solid line type is described as "SOLID LINE".
TEST_F(DxfExportTest, TheLayerTableFollowsTheLayersOrder) {
    // The names are neither in alphabetical order nor in one case, so a sorted table would not
    // pass. Layer 4 is hidden and still gets its entry; layer 7 has no name and nothing on it, and
    // gets none.
    const struct {
        int layer;
        const char* name;
        int16_t display;
    } layers[] = {{3, "Zebra", -1}, {4, "alpha", 0}, {7, "", -1}, {9, "Beta", -1}};
    for (const auto& l : layers) {
        Layers(l.layer).Name = l.name;
        Layers(l.layer).Display = l.display;
    }
    AddLine(kShapeLine, 10, 10, 50, 10).Layer = 9;
    const DxfReadBack back = Export();
    // With the file's own 0 and SYSTEM set aside, the rest must match in number and order, so any
    // further layer in this export fails the test too.
    std::vector<std::string> design;
    for (const std::string& name : back.layers)
        if (name != "0" && name != "SYSTEM") design.push_back(name);
    EXPECT_EQ(design, (std::vector<std::string>{"SYSTEM_LAYER", "ZEBRA", "ALPHA", "SET_1",
                                                "FRONT_OF_HOUSE", "BETA"}));
    EXPECT_EQ(std::count(back.layers.begin(), back.layers.end(), "0"), 1);
    for (const DxfRecord* r : back.Find("LAYER", "TABLES")) {
        SCOPED_TRACE(r->Text(2));
        // A layer is switched off by a negative colour number in group 62; the colour itself is
        // not checked.
        EXPECT_EQ(r->Real(62) < 0, r->Text(2) == "ALPHA") << "only the hidden layer is off";
    }
    std::string solid;
    for (const DxfRecord* r : back.Find("LTYPE", "TABLES"))
        if (r->Text(2) == "CONTINUOUS") solid = r->Text(3);
    EXPECT_EQ(solid, "SOLID LINE");
}

TEST_F(DxfExportTest, TheExportLeavesTheDesignAsItWas) {
    DrawingSheets(1).PageCenterX = 0;  // a sheet without a centre yet gets one for the export
    DrawingSheets(1).PageCenterY = 0;
    // 150.4 units are 12 ft 6.4 in., expected as 12 ' 6\" with the inches rounded. In metric,
    // 150.4 x 0.0254 is 3.82016, expected as 3.82 m.
    LineItem& dimension = AddLine(kShapeLine, 0, 0, 150.4f, 0);
    dimension.Purpose = kLinePurposeDimension;
    AddUnit();
    // Imperial and metric: the dimension measured in the design's units, the design untouched.
    for (const auto& [system, label] : {std::pair<int16_t, std::string>{1, "12 ' 6\""},
                                        std::pair<int16_t, std::string>{2, "3.82 m"}}) {
        SCOPED_TRACE(system);
        MeasureSystem = system;
        // Plain auto takes copies here. With references the checks below would compare each table
        // with itself and could not fail. They are taken after MeasureSystem is set, so each pass
        // has its own starting point.
        const auto sheets = DrawingSheets;
        const auto lines = LineItems;
        const auto layers = Layers;
        const auto units = Instruments;
        const DxfReadBack back = Export();
        EXPECT_EQ(DrawingSheets(1).PageCenterX, 0);
        EXPECT_EQ(DrawingSheets(1).PageCenterY, 0);
        // The measured length goes into the file as text but must not be stored in the line, or
        // the next pass would start with the label of the other unit system.
        EXPECT_EQ(LineItems(1).LabelText, "") << "a dimension line keeps its own label";
        for (int32_t i = 0; i <= Layers.UBound(); ++i)
            EXPECT_TRUE(Layers(i) == layers(i)) << "layer " << i << " changed";
        EXPECT_TRUE(DrawingSheets(1) == sheets(1));
        EXPECT_TRUE(LineItems(1) == lines(1));
        EXPECT_TRUE(Instruments(1) == units(1));
        // The unit on the same sheet adds no TEXT, because its labels are written as ATTRIB
        // records. The one text found is therefore the dimension's.
        ASSERT_EQ(back.Find("TEXT").size(), 1u);
        EXPECT_EQ(back.Find("TEXT")[0]->Text(1), label);
    }
}

// One row of the test below: set alters the plain line from (100, 200) to (200, 260) that the loop
// adds, and check judges the file that comes of it. A failing row is told by its name.
struct LineCase {
    const char* name;
    std::function<void(LineItem&)> set;
    std::function<void(const DxfReadBack&)> check;
};

TEST_F(DxfExportTest, LinesAndShapesBecomeTheirEntities) {
    // Whatever a row does not set stays as in that plain line, so its coordinates recur in the
    // checks. The arrowhead row expects 7 lines: the line itself and three for each of its two
    // ends.
    const std::vector<LineCase> cases = {
        {"plain line with elevation and thickness",
         [](LineItem& l) {
             l.TrimHgt = 6;
             l.Height = 24;
             l.LineStyle = 1;
         },
         [](const DxfReadBack& b) {
             ASSERT_EQ(b.Find("LINE").size(), 1u);
             const DxfRecord& r = *b.Find("LINE")[0];
             EXPECT_EQ(r.Layer(), "SET_1");
             EXPECT_EQ(r.Text(6), "DASHED");
             EXPECT_EQ(r.Real(38), 6);
             EXPECT_EQ(r.Real(39), 24);
             EXPECT_EQ(r.Real(10), 100);
             EXPECT_EQ(r.Real(20), kMaxY - 200);
             EXPECT_EQ(r.Real(11), 200);
             EXPECT_EQ(r.Real(21), kMaxY - 260);
             // No group 62 means the entity takes its layer's colour, so a change of the layer's
             // colour in the CAD program carries over to it.
             EXPECT_FALSE(r.Has(62));
         }},
        {"unknown line style is solid", [](LineItem& l) { l.LineStyle = 9; },
         [](const DxfReadBack& b) { EXPECT_EQ(b.Find("LINE").at(0)->Text(6), "CONTINUOUS"); }},
        {"arrowheads at both ends", [](LineItem& l) { l.Arrow = 3; },
         [](const DxfReadBack& b) { EXPECT_EQ(b.Find("LINE").size(), 7u); }},
        {"curtain of 100 units",
         [](LineItem& l) {
             // Moving the end to (200, 200) makes the line level and exactly 100 units long. The
             // expected count of 99 goes with this length, so the two have to be changed together.
             l.Attr = 1;
             l.X2 = 200;
             l.Y2 = 200;
         },
         [](const DxfReadBack& b) { EXPECT_EQ(b.Find("LINE").size(), 99u); }},
        {"outlined rectangle",
         [](LineItem& l) {
             l.Type = kShapeRectangle;
             l.FillStyle = 1;
         },
         [](const DxfReadBack& b) {
             ASSERT_EQ(b.Find("POLYLINE").size(), 1u);
             // Bit 1 of group 70 closes the polyline. The file therefore needs only the four
             // corners, and a fifth vertex back at the start would be one too many.
             EXPECT_EQ(b.Find("POLYLINE")[0]->Real(70), 1);
             const auto v = b.Find("VERTEX");
             ASSERT_EQ(v.size(), 4u);
             // The corners go round: vertex 1 is (X2, Y1) and vertex 3 is (X1, Y2).
             EXPECT_EQ(v[1]->Real(10), 200);
             EXPECT_EQ(v[1]->Real(20), kMaxY - 200);
             EXPECT_EQ(v[3]->Real(10), 100);
             EXPECT_EQ(v[3]->Real(20), kMaxY - 260);
         }},
        {"filled rectangle", [](LineItem& l) { l.Type = kShapeRectangle; },
         [](const DxfReadBack& b) {
             ASSERT_EQ(b.Find("SOLID").size(), 1u);
             const DxfRecord& s = *b.Find("SOLID")[0];
             // A SOLID takes its corners in a zigzag, one edge and then the opposite edge in the
             // same direction. Given in turn round the rectangle, they would draw a bow tie.
             EXPECT_EQ(s.Real(10), 100);  // (X1, Y2), (X2, Y2), (X1, Y1), (X2, Y1)
             EXPECT_EQ(s.Real(20), kMaxY - 260);
             EXPECT_EQ(s.Real(13), 200);
             EXPECT_EQ(s.Real(23), kMaxY - 200);
         }},
        {"ellipse as a ring of lines",
         [](LineItem& l) {
             l.Type = kShapeEllipse;
             l.Radius = 30;
             l.Aspect = 2;
         },
         [](const DxfReadBack& b) {
             const auto lines = b.Find("LINE");
             ASSERT_EQ(lines.size(), 121u);
             // The AC1009 format has no ELLIPSE entity, which is why the curve is made of short
             // lines.
             EXPECT_TRUE(b.Find("ELLIPSE").empty());
             // Compared exactly, not nearly: the last line has to end on the very point where the
             // first begins, or the ring has a gap.
             EXPECT_EQ(lines.front()->Real(10), lines.back()->Real(11));
             EXPECT_EQ(lines.front()->Real(20), lines.back()->Real(21));
         }},
        {"arc in degrees",
         [](LineItem& l) {
             l.Type = kShapeArc;
             l.CenterX = 50;
             l.CenterY = 60;
             l.Radius = 10;
             l.AngleStart = 0;
             l.AngleEnd = 1.5707964f;
         },
         [](const DxfReadBack& b) {
             ASSERT_EQ(b.Find("ARC").size(), 1u);
             // The design's angles are radians and the file's are degrees: 1.5707964 becomes 90.
             // Start and end keep their places although Y is turned over; mirrored angles would
             // give 270 to 360 instead.
             EXPECT_EQ(b.Find("ARC")[0]->Real(50), 0);
             EXPECT_NEAR(b.Find("ARC")[0]->Real(51), 90, 1e-4);
             EXPECT_EQ(b.Find("ARC")[0]->Real(20), kMaxY - 60);
         }},
        {"labelled line",
         [](LineItem& l) {
             l.LabelText = "  Cyc  ";
             l.LabelX = 150;
             l.LabelY = 230;
         },
         [](const DxfReadBack& b) {
             ASSERT_EQ(b.Find("TEXT").size(), 1u);
             const DxfRecord& t = *b.Find("TEXT")[0];
             EXPECT_EQ(t.Text(1), "Cyc");
             // Groups 11 and 21 hold the point a text is aligned to, which is the label's own
             // point once Y is turned over.
             EXPECT_EQ(t.Real(11), 150);  // centred on its point
             EXPECT_EQ(t.Real(21), kMaxY - 230);
             // 12 pt is 1/6 in. on paper, which at 1/4" to the foot stands for 2/3 ft or 8 units,
             // and 8 x 0.8 is 6.4.
             EXPECT_EQ(t.Real(40), 6.4);  // 12 pt at 1/4" = 1'-0", times 0.8
         }},
    };
    for (const LineCase& c : cases) {
        SCOPED_TRACE(c.name);
        // Leaves just one item on the sheet for each row, which the exact counts rely on. The
        // sheet and the layer names from SetUp survive it, as the SET_1 check of the first row
        // shows.
        ResetPlotTables();
        c.set(AddLine(kShapeLine, 100, 200, 200, 260));
        // The read-back is a temporary that lives until check returns, so the pointers from Find
        // are good inside check but must not be kept beyond it.
        c.check(Export());
    }
}

TEST_F(DxfExportTest, PolylinesStayOpenOrClosedAsDrawn) {
    for (int16_t closed : {0, -1}) {
        ResetPlotTables();
        LineItem& line = AddLine(kShapePolyline, 0, 0, 0, 0);
        line.lineID = "P1";
        for (int i = 1; i <= 3; ++i) {
            PolylinePoint& p = PolylinePoints(AddPlotRecord(PolylinePoints));
            p.Flag = -1;
            // Points belong to a line through the shared lineID, not through their place in the
            // table. The line's own coordinates, all 0 here, add no vertex: three points give
            // three vertices.
            p.lineID = "P1";
            p.X = static_cast<float>(10 * i);
            p.Y = static_cast<float>(5 * i);
        }
        line.Closed = closed;
        const DxfReadBack back = Export();
        ASSERT_EQ(back.Find("POLYLINE").size(), 1u);
        EXPECT_EQ(back.Find("POLYLINE")[0]->Real(70), closed != 0 ? 1 : 0);
        EXPECT_EQ(back.Find("VERTEX").size(), 3u);
        EXPECT_EQ(back.Find("VERTEX")[2]->Real(20), kMaxY - 15);
    }
}

TEST_F(DxfExportTest, AnInstrumentIsAnInsertOfItsSymbolWithItsLabels) {
    Instrument& u = AddUnit();
    u.Orientation = 90;
    u.GelNumber(1) = "R02";
    // Slots 1 to 12 hold the first colour of each cell and slot 13 the second colour of cell 1, so
    // this unit has two colours in one cell, written R02/R119.
    u.GelNumber(13) = "R119";
    SHOWCOLORALIAS = -1;
    LightingPositions.ReDimPreserve(1);
    LightingPositions(1).Type = kRigPipe;
    // The trim is in feet and the insert's Z in inches: 20 x 12 = 240.
    LightingPositions(1).TrimL = 20;
    LightingPositions(1).Flag = -1;  // deleted: the unit still hangs on it
    u.HolderNumber = 1;
    u.Labels(1).Y = 1;
    const DxfReadBack back = Export();

    // AddSymbol gives the symbol two parts, and only the plain line may reach the block.
    EXPECT_EQ(OfBlock(back, "SPOT_1").size(), 1u) << "the accessory's circle stays out";
    ASSERT_EQ(back.inserts.size(), 1u);
    const DL_InsertData& insert = back.inserts[0];
    EXPECT_EQ(insert.name, "SPOT_1");
    EXPECT_EQ(insert.ipx, 300);
    EXPECT_EQ(insert.ipy, kMaxY - 400);
    EXPECT_EQ(insert.ipz, 240);  // hung at 20 ft
    // Turning Y over reverses the sense of rotation, so the plan's 90 degrees become 360 - 90 =
    // 270.
    EXPECT_EQ(insert.angle, 270);
    const DxfRecord& record = *back.Find("INSERT").at(0);
    EXPECT_EQ(record.Layer(), "FRONT_OF_HOUSE");
    // Group 66 set to 1 announces that ATTRIB records follow the insert, up to a SEQEND. Without
    // it a reader would not expect the labels.
    EXPECT_EQ(record.Text(66), "1");

    std::map<std::string, std::string> labels;
    for (const DL_AttributeData& a : back.attributes) labels[a.tag] = a.text;
    EXPECT_EQ(labels, (std::map<std::string, std::string>{{"INSTRUMENTNUMBER", "7"},
                                                          {"INSTRUMENTCOLOR", "R02/R119"},
                                                          {"INSTRUMENTCHANNEL", "12"},
                                                          {"INSTRUMENTDIMMER", "40"},
                                                          {"INSTRUMENTWATTAGE", "575"},
                                                          {"INSTRUMENTANGLE", "26"}}));
    const auto attribs = back.Find("ATTRIB");
    ASSERT_EQ(attribs.size(), 6u);
    for (const DxfRecord* a : attribs) {
        EXPECT_EQ(a->Layer(), "INSTRUMENTATTR");
        // 10 x 0.25 x 2.7 = 6.75, the symbol text's size of 10 at the sheet's scale of 0.25. The
        // product is formed in float before it is widened to double.
        EXPECT_EQ(a->Real(40), static_cast<double>(10 * 0.25f * 2.7f));
        EXPECT_EQ(a->Real(50), 270);
    }
    // Label 1 hangs 1 unit below the symbol's point before the turn of 270 degrees.
    const float h = 10 * 0.25f * 2.7f;
    // Turned by 270 degrees, "below" becomes "to the left", so the offset shows up in X and Y
    // stays at 800. With h = 6.75 the offset is 1 + 3.375, which puts X at 295.625. Index 0 relies
    // on label 1 being written first.
    EXPECT_NEAR(back.attributes[0].ipx, 300 - (1 + h / 2), 1e-3);
    EXPECT_NEAR(back.attributes[0].ipy, kMaxY - 400, 1e-3);
    EXPECT_EQ(back.Find("SEQEND").at(0)->Layer(), "INSTRUMENTS");
}

TEST_F(DxfExportTest, ColourLabelsLabelEachCellByItsOwnColours) {
    AddUnit();
    // Three cells, so that a cell without a colour can lie between two that have one.
    FixtureTypes(1).NumCircuits = 3;
    Gels.ReDim(0, 2);
    Gels(1).Alias = "R02";
    Gels(1).Manuf = "Rosco";
    Gels(1).ColorNumber = 2;
    Gels(2).Alias = "L201";
    Gels(2).Manuf = "Lee";
    Gels(2).ColorNumber = 201;
    // gels pairs a slot with a colour name. Slots 1 to 3 are the cells' first colours, and 13 and
    // 14 the second colours of cells 1 and 2.
    struct Case {
        const char* name;
        std::vector<std::pair<int, std::string>> gels;
        int16_t showNoColour;
        std::string accessory;
        std::string expected;
    };
    // Cells are parted by a blank and the two colours of a cell by a slash. X9 is not in the gel
    // table, so cell 2 shows its second colour alone, without a slash. In the fourth row cell 2 is
    // empty and shows NOCOLOR; with showNoColour at 0, empty cells leave no trace.
    const std::vector<Case> cases = {
        {"looked up", {{1, "R02"}, {2, "L201"}}, 0, "", "R02 L201"},
        {"second colour of a cell", {{1, "R02"}, {13, "L201"}}, 0, "", "R02/L201"},
        {"first colour unknown", {{1, "R02"}, {2, "X9"}, {14, "L201"}}, 0, "", "R02 L201"},
        {"no colour shown", {{1, "R02"}, {3, "L201"}}, -1, "", "R02 OW L201"},
        {"colour changer", {}, 0, "N", "41/2.200"},
    };
    NumDMXBus = 2;
    NOCOLOR = "OW";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instrument& u = Instruments(1);
        // All rows share one unit, so the colours of the row before have to go first.
        for (int g = 1; g <= kInstrumentGels; ++g) u.GelNumber(g).clear();
        for (const auto& [slot, gel] : c.gels) u.GelNumber(slot) = gel;
        u.Accessory = c.accessory;
        // Filled in for every row, yet only the row with accessory N shows it, as channel 41, then
        // bus 2 and address 200. The other rows prove that the patch alone does not replace the
        // colours.
        u.AccessoryPatches(kScrollerSlot).StartChan = "41";
        u.AccessoryPatches(kScrollerSlot).DMXAddr = "200";
        u.AccessoryPatches(kScrollerSlot).Bus = "2";
        SHOWNOCOLOR = c.showNoColour;
        // Calls the label builder directly, without an export. Index 1 is the colour label,
        // counted from 0 after the unit number, and a label that is absent reads as (none).
        EXPECT_EQ(InstrumentLabelTexts(1)[1].value_or("(none)"), c.expected);
    }
}

TEST_F(DxfExportTest, AUnitWhoseSymbolCannotBeWrittenIsLeftOutAndReported) {
    AddUnit();
    Instrument& lost = Instruments(AddPlotRecord(Instruments));
    // Copies unit 1 whole, including its drawing and layer, so that the second unit would be
    // exported just like the first if its fixture type existed.
    lost = Instruments(1);
    lost.Number = "99";
    lost.Type = 42;  // no such fixture type
    const DxfReadBack back = Export();
    ASSERT_EQ(back.inserts.size(), 1u);
    EXPECT_EQ(back.inserts[0].name, "SPOT_1");
    ASSERT_EQ(leftOut.size(), 1u);
    EXPECT_EQ(leftOut[0], "Unit 99 was left out: its fixture type is missing.");
    // No nameless insert may stand in for the lost unit: it would refer to no block.
    for (const DxfRecord* r : back.Find("INSERT")) EXPECT_FALSE(r->Text(2).empty());
    // Written to a file, the rest of the drawing is there and the user is told what is not.
    TempFolder folder;
    ASSERT_TRUE(folder.Make("dxf-left-out"));
    const std::string path = (folder.Path() / "plot.dxf").string();
    ScriptedUi ui;
    // The answer has to be waiting before ExportDxf runs, since the message comes up during the
    // call. Items left out do not make the export fail: it still returns true.
    ui.AnswerMessageBox(vbOK);
    EXPECT_TRUE(ExportDxf(path, {}));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "Some items could not be written to the DXF file:" + NewLineText +
                  "Unit 99 was left out: its fixture type is missing.");
    // A new reader is needed for each file, because DxfReadBack adds to its lists and never
    // empties them.
    DxfReadBack written;
    ASSERT_TRUE(written.ReadFile(path));
    ASSERT_EQ(written.inserts.size(), 1u);
    EXPECT_EQ(written.inserts[0].name, "SPOT_1");
}

TEST_F(DxfExportTest, NamesAndTextsAreMadeFitForTheFile) {
    AddUnit();
    AddSymbol(2, "Spot-1");  // made SPOT_1 too: the second gets a number
    AddSymbol(3, "PIPE1");   // the name of position 1's block
    // Placing both symbols puts their blocks into use beside those of the unit and of position 1,
    // so all four names have to live in one file.
    for (int32_t s : {2, 3}) {
        SymbolPlacement& p = SymbolPlacements(AddPlotRecord(SymbolPlacements));
        p.Page = 1;
        p.Layer = 5;
        p.Type = s;
        for (int k = 1; k <= 10; ++k) p.Texts(k).Flag = -1;
    }
    LightingPositions.ReDimPreserve(1);
    LightingPosition& pipe = LightingPositions(1);
    pipe.Page = 1;
    pipe.Layer = 7;
    pipe.Type = kRigPipe;
    pipe.Length = 10;
    Layers(7).Name = "Bühne {1}";
    Layers(7).Display = -1;
    TextItem& t = TextItems(AddPlotRecord(TextItems));
    t.Page = 1;
    t.Layer = 5;
    // Covers three ways a character is handled: é fits in one byte and is written as E9, the star
    // does not and becomes \U+2605, and the line break is dropped with nothing in its place.
    t.TextString = "Café ★\r\nLine";
    t.FontSize = 12;

    const DxfReadBack back = Export();
    std::set<std::string> blocks(back.blocks.begin(), back.blocks.end());
    // Compared as a set: all four names must be there, but which of two rivals gets the number is
    // left open.
    EXPECT_EQ(blocks, (std::set<std::string>{"SPOT_1", "SPOT_1_2", "PIPE1", "PIPE1_2"}));
    EXPECT_EQ(back.Find("INSERT").size(), 4u);
    // Letters are put in capitals, and ü, the blank and each brace become one underscore apiece.
    // The ü counts as one character although UTF-8 stores it in two bytes.
    EXPECT_EQ(std::count(back.layers.begin(), back.layers.end(), "B_HNE__1_"), 1);
    EXPECT_EQ(back.Find("TEXT").at(0)->Text(1), "Caf\xE9 \\U+2605Line");
    // Every layer an entity or block names is in the layer table.
    const std::set<std::string> table(back.layers.begin(), back.layers.end());
    // Covers the contents of blocks as well as the drawing itself, since both name their layers.
    for (const DxfRecord& r : back.records) {
        if (r.Has(8) && r.section != "TABLES") {
            EXPECT_EQ(table.count(r.Layer()), 1u) << r.type << " on " << r.Layer();
        }
    }
    const std::set<std::string> styles = [&] {
        std::set<std::string> s;
        for (const DxfRecord* r : back.Find("STYLE", "TABLES")) s.insert(r->Text(2));
        return s;
    }();
    for (const DxfRecord& r : back.records) {
        if ((r.type == "TEXT" || r.type == "ATTRIB") && r.section == "ENTITIES") {
            EXPECT_EQ(styles.count(r.Text(7)), 1u) << r.Text(7);
        }
    }
}

TEST_F(DxfExportTest, TextsKeepThePlotFontsOrTakeTheStyleAtItsScale) {
    TextItem& t = TextItems(AddPlotRecord(TextItems));
    t.Page = 1;
    // An item on the design's layer 0 is expected on the file's own layer SYSTEM, not on
    // SYSTEM_LAYER, the entry made from that layer's name.
    t.Layer = 0;
    t.TextString = "Stage Left";
    t.X = 100;
    t.Y = 50;
    t.Rotation = 90;
    t.FontStyle = "Times New Roman";
    t.FontSize = 12;
    t.FontItalic = -1;
    struct Case {
        bool keep;
        double height;
        std::string style;
    };
    // With the plot fonts kept, 12 pt comes out at its true 8 units in a style named after the
    // font. Otherwise the text takes the STANDARD style and the factor 0.8, which gives 6.4.
    for (const Case& c : {Case{true, 8, "TIMES_NEW_ROMAN"}, Case{false, 6.4, "STANDARD"}}) {
        DxfExportOptions options;
        options.keepPlotFonts = c.keep;
        const DxfReadBack back = Export(options);
        ASSERT_EQ(back.Find("TEXT").size(), 1u);
        const DxfRecord& r = *back.Find("TEXT")[0];
        EXPECT_EQ(r.Layer(), "SYSTEM");
        EXPECT_NEAR(r.Real(40), c.height, 1e-5);
        EXPECT_EQ(r.Text(7), c.style);
        EXPECT_EQ(r.Real(50), 270);
        EXPECT_EQ(r.Real(51), 15);  // italic
        EXPECT_EQ(r.Real(73), 3);   // held by its top-left corner, as the plan prints it
        EXPECT_EQ(r.Real(11), 100);
        EXPECT_EQ(r.Real(21), kMaxY - 50);
    }
}

TEST_F(DxfExportTest, PositionsCircuitsRulersAndTheSheetMarks) {
    LightingPositions.ReDimPreserve(1);
    LightingPosition& pipe = LightingPositions(1);
    pipe.Page = 1;
    pipe.Layer = 5;
    pipe.Type = kRigPipe;
    // The outer blanks are there to be removed from a position's name. The circuit number below
    // has them too, and there they are expected to stay.
    pipe.Name = " Electric 1 ";
    pipe.Length = 20;
    pipe.X = 400;
    pipe.Y = 300;
    pipe.TrimL = 22.5f;
    pipe.AppendTrim = -1;
    CircuitCount = 1;
    Circuits(1).Page = 1;
    Circuits(1).Layer = 5;
    Circuits(1).Number = " 12A ";
    Circuits(1).X = 50;
    Circuits(1).Y = 60;
    FONTCIRCUITSIZE = 8;
    Ruler& ruler = Rulers(AddPlotRecord(Rulers));
    ruler.Page = 1;
    ruler.Layer = 0;
    ruler.Length = 20;
    ruler.X = 600;
    ruler.Y = 700;
    ruler.FontSize = 10;
    PRODUCTION = "Hamlet";
    DxfExportOptions options;
    options.sheetOutline = options.titleBlock = options.originMark = true;
    const DxfReadBack back = Export(options);

    const auto pipeBlock = OfBlock(back, "PIPE1");
    ASSERT_GE(pipeBlock.size(), 1u);
    // The 20 ft pipe is 240 units long and its block is drawn around its own origin, so it runs
    // from -120 to 120. Its place on the plan comes from the insert.
    EXPECT_EQ(pipeBlock[0]->Real(10), -120);
    EXPECT_EQ(pipeBlock[0]->Real(11), 120);
    std::map<std::string, std::string> labels;
    for (const DL_AttributeData& a : back.attributes) labels[a.tag] = a.text;
    EXPECT_EQ(labels["POSITIONNAME"], "Electric 1 - 22.5 ft");
    EXPECT_EQ(labels["CIRCUITNUMBER"], " 12A ");
    // The circuit block's attribute definition, which dxflib cannot write, read back by groups.
    const auto circuit = OfBlock(back, "CIRCUIT");
    // Four lines for the square, one circle and one ATTDEF make six, with the definition last,
    // where the next line looks for it.
    ASSERT_EQ(circuit.size(), 6u);  // the square, the circle and the definition
    const DxfRecord& def = *circuit.back();
    EXPECT_EQ(def.type, "ATTDEF");
    EXPECT_EQ(def.Text(2), "CIRCUITNUMBER");
    EXPECT_EQ(def.Text(1), "Circuit Number") << "the default value";
    EXPECT_FALSE(def.Has(3)) << "no prompt";
    // 8 pt is 8/72 in. on paper; divided by 0.25 in. to the foot and times 12 that is about 5.33
    // units.
    EXPECT_NEAR(def.Real(40), 8.0 / 72 * 12 / 0.25, 1e-5);

    const std::map<std::string, int> counts = back.EntityCounts();
    EXPECT_EQ(counts.at("LINE@SHEET"), 4 + 10);  // outline, then the title block's frame and rows
    // The circuit's circle lies inside a block and so is not counted among the ENTITIES. This one,
    // of radius 9, is the origin mark's.
    EXPECT_EQ(counts.at("CIRCLE@SYSTEM"), 1);
    EXPECT_EQ(back.Find("CIRCLE").at(0)->Real(40), 9);
    // The origin mark's two lines, and a 20-foot ruler: its axis, a tick every foot each way
    // (11, the centre's twice) and the numbers 0, 5 and 10 each way.
    EXPECT_EQ(counts.at("LINE@SYSTEM"), 2 + 1 + 2 * 11);
    EXPECT_EQ(counts.at("TEXT@SYSTEM"), 6);
    std::set<std::string> titles;
    for (const DxfRecord* t : back.Find("TEXT"))
        if (t->Layer() == "SHEET") titles.insert(t->Text(1));
    EXPECT_EQ(titles.count("Hamlet"), 1u);
    EXPECT_EQ(titles.count("Scale 1/4 in = 1 ft"), 1u);
}

// --- writing the file ------------------------------------------------------------------------

TEST_F(DxfExportTest, AFailedWriteSaysWhyAndLeavesNoFile) {
    TempFolder folder;
    ASSERT_TRUE(folder.Make("dxf-export"));
    const std::string kept = (folder.Path() / "kept.dxf").string();
    { std::ofstream(kept) << "old"; }
    chmod(kept.c_str(), 0444);
    const std::string missing = (folder.Path() / "no such folder" / "plot.dxf").string();
    // Three ways to fail: the folder does not exist, the path is itself a folder, and the file is
    // there but read-only.
    for (const std::string& path : {missing, folder.Path().string(), kept}) {
        SCOPED_TRACE(path);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_FALSE(ExportDxf(path, {}));
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_NE(ui.Prompts()[0].text.find("DXF File was not saved."), std::string::npos);
    }
    EXPECT_FALSE(std::filesystem::exists(missing));
    // A failed export must not touch an earlier file of that name, so the old content is read
    // back.
    std::ifstream in(kept);
    std::string content;
    std::getline(in, content);
    EXPECT_EQ(content, "old");
}

TEST_F(DxfExportTest, TheDialogsOkAsksBeforeOverwritingAndChecksTheExtension) {
    TempFolder folder;
    ASSERT_TRUE(folder.Make("dxf-dialog"));
    FileDirectory = folder.Path().string();
    // Only the file name's extension is replaced; the dot in the folder name My.Shows stays.
    EXPECT_EQ(DefaultDxfExportPath("/shows/My.Shows/Hamlet.ovd"), "/shows/My.Shows/Hamlet.dxf");
    const std::string existing = (folder.Path() / "Plot.DXF").string();
    { std::ofstream(existing) << "old"; }
    const std::string chosen = (folder.Path() / "other.dxf").string();
    {
        // No to the overwrite question: another name is asked for, nothing is written.
        ScriptedUi ui;
        // The answers are queued in the order the program asks: first the overwrite box, then the
        // save dialog.
        ui.AnswerMessageBox(vbNo);
        ui.AnswerSaveDialog(chosen);
        std::string label = existing;
        // The return value is false because nothing was exported, yet the new name comes back
        // through label and is also kept in DxfExportPath for the next try.
        EXPECT_FALSE(DxfExportOk(label, {}));
        EXPECT_EQ(label, chosen);
        EXPECT_EQ(DxfExport.DxfExportPath, chosen);
        EXPECT_EQ(ui.Prompts()[0].title, "Export to DXF/DWG File");
        EXPECT_EQ(ui.Prompts()[1].dialog.title, "Select DXF Export File Name");
        EXPECT_FALSE(std::filesystem::exists(chosen));
    }
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        std::string label = (folder.Path() / "plot.txt").string();
        EXPECT_FALSE(DxfExportOk(label, {}));
        // rfind with position 0 tests how the text begins, so whatever follows the first sentence
        // is free to change.
        EXPECT_EQ(ui.Prompts()[0].text.rfind("File does not have a .DXF  extension.", 0), 0u);
        EXPECT_FALSE(std::filesystem::exists(label));
    }
    {
        // Yes: the file is replaced, and the export says so.
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        // A second answer is needed here, for the message that reports the finished export.
        ui.AnswerMessageBox(vbOK);
        std::string label = existing;
        EXPECT_TRUE(DxfExportOk(label, {}));
        EXPECT_EQ(ui.Prompts()[1].text.rfind("DXF Export completed.", 0), 0u);
        std::ifstream in(existing);
        std::string first;
        std::getline(in, first);
        EXPECT_NE(first, "old");
    }
    double scaling = 0;
    // Blanks around the number are allowed. Text that is no number is refused, and so is 0, which
    // would give texts without height.
    EXPECT_TRUE(ParseDxfTextScaling(" 0.80 ", scaling));
    EXPECT_EQ(scaling, 0.8);
    EXPECT_FALSE(ParseDxfTextScaling("big", scaling));
    EXPECT_FALSE(ParseDxfTextScaling("0", scaling));
    // The proposed path lasts the run; a reset of the program forgets it.
    ResetProgramState();
    EXPECT_EQ(DxfExport.DxfExportPath, "");
}

}  // namespace
