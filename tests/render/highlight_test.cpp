// Redrawing one item or a group in the highlight colour and back in its display colour.
#include "render/highlight.h"

#include <gtest/gtest.h>

#include <vector>

#include "model/accessorykinds.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/viewmodes.h"
#include "render/displaycolours.h"
#include "render/lineitems.h"
#include "render/redrawhooks.h"
#include "render/symbol_testing.h"

namespace {

constexpr uint32_t kMove = 0x00FFFF;
// Colours hold red in the lowest byte, then green, then blue, so 0x00FFFF above is red plus green,
// which is yellow.
constexpr uint32_t kLayerColour = 0x804020;
constexpr int16_t kLayer = 3;
constexpr int32_t kGroup = 5;
constexpr uint32_t kStart = 0x123456;  // the picture's colour before a redraw

// One item of every kind on drawing 1, layer 3, group 5, each with its own object colour.
class HighlightTest : public symtest::SymbolFixture {
  protected:
    // The object colours are the small numbers 1 to 7, 9 and 12, one for each item, so a recorded
    // colour tells which item was drawn and cannot be mistaken for the layer, highlight or
    // starting colour.
    void SetUp() override {
        SymbolFixture::SetUp();
        MeasureSystem = 1;
        MoveColor = kMove;
        DispInstAttWithLayerColor = -1;
        FONTPIPE = "Arial";
        FONTPIPESIZE = 10;
        Layers(kLayer).Color = kLayerColour;
        Layers(kLayer).Display = -1;
        Layers(kLayer).Freeze = 0;
        AddLine(1, -10, 0, 10, 0);
        for (int k = 1; k <= 10; ++k) SymbolLibrary(1).Texts(k).Flag = -1;
        // The grip item below is given no type name, and such an item falls back to symbol 0. The
        // copy makes that the same single line as symbol 1.
        SymbolLibrary(0) = SymbolLibrary(1);

        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        Instruments(1).Type = 1;
        Place(Instruments(1), 0x000001);
        Instruments(1).X = 100, Instruments(1).Y = 100;

        LightingPosition& p = LightingPositions(1);
        Place(p, 0x000002);
        p.Type = 1, p.Thickness = 1, p.X = 300, p.Y = 100, p.Length = 20, p.Spaceing = 12;
        p.HideName = -1;

        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack";
        DistroTypes(1).Graphic = "Test";
        Distros.ReDim(0, 1);
        Place(Distros(1), 0x000003);
        Distros(1).Type = "Rack", Distros(1).X = 100, Distros(1).Y = 300;

        LineItems.ReDim(0, 1);
        LineItem& line = LineItems(1);
        Place(line, 0x000004);
        line.Type = kShapeLine, line.Thickness = 1, line.FillStyle = 1;
        line.X1 = 400, line.Y1 = 400, line.X2 = 500, line.Y2 = 400;

        TextItems.ReDim(0, 1);
        Place(TextItems(1), 0x000005);
        TextItems(1).TextString = "Stage Left";
        TextItems(1).FontStyle = "Arial";
        TextItems(1).FontSize = 12;
        TextItems(1).X = 200, TextItems(1).Y = 500;

        Place(SymbolPlacements(1), 0x000006);
        SymbolPlacements(1).Type = 1;
        SymbolPlacements(1).X = 600, SymbolPlacements(1).Y = 100;
        for (int k = 1; k <= 10; ++k) SymbolPlacements(1).Texts(k).Flag = -1;

        Rulers.ReDim(0, 1);
        Place(Rulers(1), 0x000007);
        Rulers(1).X = 600, Rulers(1).Y = 300, Rulers(1).Length = 10;
        Rulers(1).FontStyle = "Arial", Rulers(1).FontSize = 10;

        Place(GripItems(1), 0x000009);
        GripItems(1).X = 700, GripItems(1).Y = 500;

        Cables.ReDim(0, 1);
        Place(Cables(1), 0x00000C);
        Cables(1).Thickness = 1;
        // The nodes lie at x = 50, 100 and 150. Nodes 1 and 2 belong to the group and node 3 does
        // not, so a group redraw takes the segment from 50 to 100 and leaves the one from 100 to
        // 150.
        for (int i = 1; i <= 3; ++i) {
            CableNode& n = Cables(1).Nodes(i);
            n.Flag = -1;
            n.X = 50.0f * i;
            n.Y = 550;
            n.Group = i <= 2 ? static_cast<int16_t>(kGroup) : 0;  // only the first segment
        }
        // A colour that no item uses: finding it unchanged after a call shows that the call set no
        // colour at all.
        pic.SetForeColor(kStart);
        pic.SetFillColor(kStart);
    }
    // Works for any item type that has these four fields; it fills in only what decides whether an
    // item is drawn and in which colour.
    template <class T>
    static void Place(T& item, uint32_t objectColour) {
        item.Page = 1;
        item.Layer = kLayer;
        item.Group = kGroup;
        item.ObjectColor = objectColour;
    }
    // The colour of the first figure drawn, -1 when nothing was drawn.
    int64_t FirstInk() const {
        // The result is wider than a colour so that -1 can mean "nothing drawn" while 0 stays a
        // real colour, black. Device figures keep their colour in the pen, the others in the
        // record itself; records of other operations are passed over.
        for (const SurfaceRecord& r : pic.Records()) {
            switch (r.op) {
                case SurfaceOp::Line:
                case SurfaceOp::Box:
                case SurfaceOp::Circle:
                case SurfaceOp::Text:
                    return r.colour;
                case SurfaceOp::DeviceLines:
                case SurfaceOp::DevicePolygon:
                    return r.pen.colour;
                default:
                    break;
            }
        }
        return -1;
    }
    // The records are cleared first, so the ink found belongs to this call. The index is always 1,
    // the row SetUp fills in each table.
    int64_t Redraw(int16_t kind, int16_t highlight) {
        pic.ClearRecords();
        RedrawItem(pic, kind, 1, highlight);
        return FirstInk();
    }
};

// The numbers left out between 1 and 18, which are 8, 10 and 16, are those WhatIsNotRedrawn
// expects to draw nothing.
const int16_t kEveryKind[] = {1, 2, 3, 4, 5, 6, 7, 9, 11, 12, 13, 14, 15, 17, 18};

TEST_F(HighlightTest, EveryKindInTheHighlightColourAndBack) {
    for (int16_t kind : kEveryKind) {
        EXPECT_EQ(Redraw(kind, -1), kMove) << "kind " << kind;
        EXPECT_EQ(Redraw(kind, 0), kLayerColour) << "kind " << kind;
    }
    // In this view the item's own colour replaces its layer's colour. Some kinds share an item and
    // so expect the same colour: 3 and 11 the distro, 4 and 15 the line, 6 and 13 the placed
    // symbol, 12 and 14 the cable.
    VIEWCOLORBY = 1;
    // (A grouped placed symbol shows in MoveColor in this view, in the full redraw as well.)
    SymbolPlacements(1).Group = 0;
    const struct {
        int16_t kind;
        uint32_t colour;
    } objectColours[] = {{1, 1}, {2, 2},  {3, 3}, {11, 3}, {4, 4},   {15, 4}, {5, 5},
                         {6, 6}, {13, 6}, {7, 7}, {9, 9},  {12, 12}, {14, 12}};
    for (const auto& c : objectColours) {
        EXPECT_EQ(Redraw(c.kind, 0), c.colour) << "kind " << c.kind;
        // The highlight flag is 1 here and -1 above: both values highlight.
        EXPECT_EQ(Redraw(c.kind, 1), kMove) << "kind " << c.kind;
    }
}

TEST_F(HighlightTest, WhatIsNotRedrawn) {
    for (int16_t kind : {0, 8, 10, 16, 19, -1}) {
        EXPECT_EQ(Redraw(kind, -1), -1) << "kind " << kind;
        EXPECT_EQ(pic.ForeColor(), kStart) << "no colour is set for kind " << kind;
    }
    // Shows that kind 1 does draw at index 1, so the empty records below come from the index
    // alone. The colour is then put back, because this redraw changed it.
    EXPECT_EQ(Redraw(1, -1), kMove);
    pic.ClearRecords();
    pic.SetForeColor(kStart);
    RedrawItem(pic, 1, 0, -1);  // index 0
    RedrawItem(pic, 1, 9, -1);  // beyond the table
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_EQ(pic.ForeColor(), kStart);
    // A frozen or hidden layer leaves every kind alone; a line item off the current drawing too.
    Layers(kLayer).Freeze = -1;
    // Even the highlight is held back by a frozen layer, so every kind reports -1 and not
    // MoveColor.
    for (int16_t kind : kEveryKind) EXPECT_EQ(Redraw(kind, -1), -1) << "kind " << kind;
    Layers(kLayer).Freeze = 0;
    Layers(kLayer).Display = 0;
    EXPECT_EQ(Redraw(5, -1), -1);
    Layers(kLayer).Display = -1;
    LineItems(1).Page = 2;
    EXPECT_EQ(Redraw(4, -1), -1);
    EXPECT_EQ(Redraw(5, -1), kMove) << "other kinds are not tested for their drawing";
}

// The cases run down the order of precedence: focus view, gel colours, object colour, hang view,
// layer colour. Each case switches off what would win before it; the fifth leaves the hang view on
// to show that the object colour beats it.
TEST_F(HighlightTest, InstrumentViews) {
    Gels.ReDim(0, 1);
    Gels(1).Alias = "R02";
    // With red in the lowest byte these three parts make 0x90C0F0, the value expected in the
    // fourth case.
    Gels(1).Red = 0xF0, Gels(1).Green = 0xC0, Gels(1).Blue = 0x90;
    Instruments(1).GelNumber(1) = "R02";
    Instruments(1).HangStatus = -1;
    PreHungInstrumentColor = 0xAA00AA;
    const struct {
        int16_t focus, gel, viewBy, hang;
        const char* status;
        uint32_t colour;
    } cases[] = {
        {-1, -1, 1, -1, "", 255},                // the focus view wins: not focused is red
        {-1, 0, 0, 0, "Partly Focused", 65535},  // yellow
        {-1, 0, 0, 0, "Focused", 65280},         // green
        {0, -1, 1, -1, "", 0x90C0F0},            // the gel's colour
        {0, 0, 1, -1, "", 0x000001},             // its object colour
        {0, 0, 0, -1, "", 0xAA00AA},             // pre-hung
        {0, 0, 0, 0, "", kLayerColour},
    };
    for (const auto& c : cases) {
        FocusMode = c.focus;
        ShowInstrumentsColored = c.gel;
        VIEWCOLORBY = c.viewBy;
        HangMode = c.hang;
        Instruments(1).FocusStatus = c.status;
        EXPECT_EQ(Redraw(1, 0), c.colour) << c.focus << c.gel << c.viewBy << c.hang << c.status;
        // The highlight overrides every view, so it is checked again after each case.
        EXPECT_EQ(Redraw(1, 1), kMove);
    }
    FocusMode = 0;
    HangMode = 0;
    ShowInstrumentsColored = -1;
    // A gel number that is not in the table gives black; the instrument does not fall back to its
    // layer colour.
    Instruments(1).GelNumber(1) = "L999";  // no such gel
    EXPECT_EQ(Redraw(1, 0), 0);
    Instruments(1).HangStatus = 0;
    HangMode = -1;
    ShowInstrumentsColored = 0;
    EXPECT_EQ(Redraw(1, 0), 0) << "not pre-hung in the hang view: black";
}

TEST_F(HighlightTest, LinesOfASymbolBeingEdited) {
    // Drawing 0 stands for the symbol being edited, so the line has to be on page 0 to be drawn.
    // Its colour then comes from the accessory kind that its Purpose selects, until
    // SymbolViewColorBy switches to the object colour; the highlight still wins over both.
    CurrentDrawing = 0;
    LineItems(1).Page = 0;
    LineItems(1).Purpose = 5;
    AccessoryKinds(5).DisplayColor = 0x00AA55;
    EXPECT_EQ(Redraw(4, 0), 0x00AA55);
    SymbolViewColorBy = 1;
    EXPECT_EQ(Redraw(4, 0), 0x000004);
    EXPECT_EQ(Redraw(4, -1), kMove);
}

TEST_F(HighlightTest, GroupRedrawChangesNothingInTheDesign) {
    // A deleted instrument and a deleted distro in the group, and a symbol being edited.
    Instruments.ReDimPreserve(2);
    // The copy shares the group, page and layer of instrument 1, so its Flag of -1 is the only
    // thing that marks it as deleted.
    Instruments(2) = Instruments(1);
    Instruments(2).Flag = -1;
    Instruments(2).HolderNumber = 1;
    VIEWCOLORBY = 1;
    RedrawGroup(pic, kGroup, 0);
    EXPECT_EQ(Instruments(2).HolderNumber, 1) << "a deleted unit keeps its lighting position";
    EXPECT_EQ(Instruments(2).Flag, -1);
    // Every member in its own colour, and only the cable's marked segment.
    std::vector<uint32_t> colours;
    // Runs of the same colour shrink to one entry, which turns the records into the order in which
    // the members were drawn. A member drawn again later would add a second entry and fail the
    // comparison.
    for (const SurfaceRecord& r : pic.Records()) {
        if (r.op != SurfaceOp::Line && r.op != SurfaceOp::Text) continue;
        if (colours.empty() || colours.back() != r.colour) colours.push_back(r.colour);
    }
    // A grouped placed symbol shows in MoveColor in the object-colour view, as in a full redraw.
    const std::vector<uint32_t> order{7, 4, 2, 12, 9, 1, 3, 5, kMove};
    EXPECT_EQ(colours, order) << "rulers, lines, positions, cables, grips, instruments, distros, "
                                 "texts, placed symbols";
    // Both ends at y = 550 pick out the cable's own segments. Only the one between the two nodes
    // of the group may appear.
    size_t cableSegments = 0;
    for (const SurfaceRecord& r : pic.Records())
        if (r.op == SurfaceOp::Line && r.colour == 12 && r.y1 == 550 && r.y2 == 550)
            ++cableSegments;
    EXPECT_EQ(cableSegments, 1u);

    pic.ClearRecords();
    RedrawGroup(pic, kGroup, -1);
    for (const SurfaceRecord& r : pic.Records()) {
        if (r.op == SurfaceOp::Line) {
            EXPECT_EQ(r.colour, kMove);
        }
    }

    // While a symbol is edited a distro of the group is neither drawn nor deleted.
    CurrentDrawing = 0;
    // The distro is moved to drawing 0 as well, so its page is not what keeps it from being drawn.
    // The other members stay on page 1 and drop out, which leaves no records.
    Distros(1).Page = 0;
    pic.ClearRecords();
    RedrawGroup(pic, kGroup, -1);
    EXPECT_EQ(Distros(1).Flag, 0);
    EXPECT_TRUE(pic.Records().empty());
}

TEST_F(HighlightTest, GroupMembersOnClosedLayersOrOtherDrawingsStayAsTheyAre) {
    TextItems(1).Layer = 4;
    // Layer 4 is displayed, so only its freeze can hold the text back.
    Layers(4).Display = -1;
    Layers(4).Freeze = -1;  // frozen
    Instruments(1).Page = 2;
    Rulers(1).Group = 6;
    pic.ClearRecords();
    RedrawGroup(pic, kGroup, -1);
    for (const SurfaceRecord& r : pic.Records()) {
        EXPECT_NE(r.text, "Stage Left");
        // The instrument stands at (100, 100) and its symbol line starts 10 to the left, at x =
        // 90. The distro's line starts at x = 90 too, but at y = 300, hence the test of both
        // coordinates.
        EXPECT_FALSE(r.op == SurfaceOp::Line && r.y1 == 100 && r.x1 == 90) << "the instrument";
    }
}

TEST_F(HighlightTest, TheGroupRoutineDrawsOnThePlanPictureUnlessAStandInIsRegistered) {
    // The plan picture and the hooks are globals that outlive the test, so the values they replace
    // are kept here and put back at the end. The empty hooks make sure that the first call really
    // draws.
    Surface* previousPlan = SetPlanPicture(&pic);
    const PlanRedrawHooks previousHooks = SetPlanRedrawHooks({});
    pic.ClearRecords();
    // Without a surface argument the call draws on the registered plan picture, which here is the
    // recording surface.
    RedrawGroup(kGroup, -1);
    size_t lines = 0;
    for (const SurfaceRecord& r : pic.Records())
        if (r.op == SurfaceOp::Line) {
            ++lines;
            EXPECT_EQ(r.colour, kMove);
        }
    EXPECT_GT(lines, 0u) << "the members are drawn highlighted";

    std::vector<int32_t> standIn;
    PlanRedrawHooks hooks;
    // With this hook set the call goes to it and draws nothing itself. It holds a reference to the
    // local vector, so it has to be unregistered before the test returns.
    hooks.RedrawGroup = [&](int32_t group, int16_t) { standIn.push_back(group); };
    SetPlanRedrawHooks(hooks);
    pic.ClearRecords();
    RedrawGroup(kGroup, -1);
    EXPECT_TRUE(pic.Records().empty());
    EXPECT_EQ(standIn, std::vector<int32_t>{kGroup});
    SetPlanRedrawHooks(previousHooks);
    SetPlanPicture(previousPlan);
}

}  // namespace
