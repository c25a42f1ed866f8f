// The instrument attribute window's form: loading the six pages from a record, the page
// handlers, and OK writing the form back.
#include "attributes/instrumentattr.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "attributes/accessoryselect.h"
#include "attributes/goboassign.h"
#include "cad/placing/place_instrument.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "render/labeltexts.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace {

// The values are indexes into the FixtureTypes table filled in SetUp, so the order here and the
// records there have to agree.
enum AttrUnitKind : int16_t { kSpot = 1, kHead = 2, kStrip = 3, kLed = 4 };

// Each test starts from the same plot: one spot, four fixture types, three lamps, gels and gobos,
// and two positions. Tests change the globals directly, then load a form, edit it and press OK.
class InstrumentForm : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables are globals, so the reset comes first; what is filled in below would be lost
        // if it ran later.
        ResetProgramState();
        InitAccessoryTable();
        UnitsPerFoot = 12;
        NumDMXBus = 1;
        CurrentDrawing = 1;
        // An origin away from (0, 0) makes a missed or doubled origin visible: X 144 has to show
        // as (144 - 24) / 12 = 10 ft.
        DrawingSheets(1).MeasX = 24;
        DrawingSheets(1).MeasY = 48;
        FixtureTypes.ReDim(0, 4);
        FixtureType& spot = FixtureTypes(kSpot);
        spot.Type = "ELLIPSOIDAL";
        spot.TypeMod = "26deg";
        spot.Manuf = "ETC";
        spot.Model = "S4 26";
        spot.Lamp = "HPL575";
        spot.NumLamps = 1;
        spot.NumCircuits = 1;
        spot.Graphic = "S4";
        spot.Accessories = "AN1B";
        spot.GelWidI = 6.25f;
        spot.GelHgtI = 6.25f;
        FixtureType& head = FixtureTypes(kHead);
        head.Type = "Moving Head";  // mixed case: the Moveable flag decides, not the text
        head.Model = "Spot 700";
        head.Moveable = 2;
        head.NumLamps = 1;
        head.Lamp = "MSR700";
        FixtureType& strip = FixtureTypes(kStrip);
        strip.Type = "STRIP";
        // More circuits than the window has patch rows: the layout test expects rows A to L, 12 in
        // all. The 15 lamps count in full for the load, 15 x 2500 = 37500 W.
        strip.NumCircuits = 15;
        strip.NumLamps = 15;
        strip.Lamp = "EYJ";
        FixtureType& led = FixtureTypes(kLed);
        led.Type = "LED";
        led.Moveable = 3;
        led.NumCircuits = 4;
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        Lamps(1).Voltage = 115;
        Lamps(2).Code = "EYJ";
        Lamps(2).Wattage = 2500;
        Lamps(3).Code = "MSR700";
        Lamps(3).Wattage = 700;
        Gels.ReDim(3);
        Gels(1).Alias = "R02";
        Gels(1).Red = 250;
        Gels(1).Green = 200;
        Gels(1).Blue = 160;
        Gels(2).Alias = "L201";
        Gels(2).Blue = 255;
        Gels(3).Manuf = "LEE";  // no alias: the window offers L07
        Gels(3).ColorNumber = 7;
        Gobos.ReDim(3);
        Gobos(1).Alias = "G1";
        Gobos(1).Manuf = "Rosco";
        Gobos(1).Name = "Breakup";
        Gobos(1).Number = "77001";
        Gobos(2).Alias = "G2";
        Gobos(2).Name = "Leaves";
        Gobos(2).Number = "77002";
        Gobos(3).Alias = "G3";
        GroupNames.ReDim(0, 2);
        GroupNames(1) = "Front";
        GroupNames(2) = "Back";
        LightingPositions.ReDim(2);
        LightingPositions(1).Name = "1st Electric";
        LightingPositions(1).Type = 2;  // truss: its trim shows
        LightingPositions(1).TrimL = 22;
        LightingPositions(2).Name = "SL Boom";
        LightingPositions(2).Type = 4;  // boom: the unit's own trim shows
        LightingPositions(2).TrimL = 9;
        Instruments.ReDim(1);
        Instrument& u = Instruments(1);
        u.Number = "34";
        u.Type = VariantValue(int32_t{kSpot});
        u.Layer = 3;
        u.X = 24 + 120;  // 10 ft right of the origin
        u.Y = 48 - 30;
        // The focus lies on the unit itself, which is the unfocused state. OK then moves the focus
        // along with the unit.
        u.FocusX = u.X;
        u.FocusY = u.Y;
        u.Trim = 10;
        u.FocusZ = 5.25f;
        u.Position = "Floor";
        u.ChannelNumber(1) = "12";
        u.DimmerNumber(1) = 7;
        // The blanks are there on purpose: the patch page shows the circuit as "3".
        u.CircuitNumber(1) = " 3 ";
        u.DMXUniverse(1) = "1";
        u.GroupNumber(1) = 2;
        u.Purpose(1) = "Wash";
        u.GelNumber(1) = "R02";
        // Slot 13 is shown in column 3 of the first gel row, apart from the per-circuit gels in
        // slots 1 to 12.
        u.GelNumber(13) = "L201";
        u.Gobo(1) = "G2";
        u.NumGobos = 4;
        // The codes tick Color Frame and Gobo Rotator in the list made from the type's "AN1B". The
        // rotator's stored name goes with the second accessory patch row.
        u.Accessory = "A1";
        u.AccessoryPatches(2).Name = "Gobo Rotator 34-B";
        u.AccessoryPatches(2).NumChan = 2;
        u.Lamp = "HPL575";
        u.Load = 575;
        CurrentInstrument = 1;
        // Deliberately not the unit's own type, so a load that overwrote the current fixture type
        // would be noticed.
        CurrentFixtureType = kStrip;
    }
    // Puts the globals back so that nothing set here reaches tests of other classes.
    void TearDown() override { ResetProgramState(); }

    // Starts at row 1 because row 0 of a grid holds the headings.
    static std::vector<std::string> Column(const FormGrid& g, int col) {
        std::vector<std::string> out;
        for (int32_t r = 1; r < g.Rows(); ++r) out.push_back(g.Cell(r, col));
        return out;
    }
    // Loads the window's form for unit 1, lets `edit` change it, and presses OK.
    template <class Edit>
    static void EditAndApply(Edit&& edit) {
        // The edit works on the form alone. The type is read from the form after the edit, because
        // choosing another type there changes FixtureTypeIndex.
        InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        edit(form);
        ApplyInstrumentAttributeForm(form, 1, form.FixtureTypeIndex);
    }
};

TEST_F(InstrumentForm, LayoutFollowsTheFixtureType) {
    struct Case {
        int16_t type, automated;
        std::vector<std::string> patchLabels;
        std::string column4;
        int32_t gelRows;  // header included
        std::vector<std::string> goboSlots;
        bool moving;
    };
    const std::vector<std::string> gates{"Gate1", "Gate2", "Rotator1", "Rotator2"};
    std::vector<std::string> twenty;
    for (int k = 1; k <= 20; ++k) twenty.push_back(std::to_string(k));
    // A strip has 12 gel rows plus the heading, 13. A moving head has the heading only, since no
    // gels are set row by row. The LED, automated kind 3, gets 4 gel rows and 4 gobo slots, while
    // kind 2 gets 20 gobo slots.
    const Case cases[] = {
        {kSpot, 0, {"A"}, "Dimmer", 2, gates, false},
        {kStrip,
         0,
         {"A", "B", "C", "D", "E", "F", "G", "H", "I", "J", "K", "L"},
         "Dimmer",
         13,
         gates,
         false},
        {kHead, 2, {"A"}, "DMX", 1, twenty, true},
        {kLed, 3, {"A"}, "DMX", 5, {"1", "2", "3", "4"}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The unit record carries its own automated kind beside its type, so the two are set
        // together here.
        Instruments(1).Type = VariantValue(int32_t{c.type});
        Instruments(1).Automated = c.automated;
        Instruments(1).DMXAssign = 101;
        const InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        EXPECT_EQ(Column(form.DataDisplay, 0), c.patchLabels);
        EXPECT_EQ(form.DataDisplay.Cell(0, 4), c.column4);
        EXPECT_EQ(form.GelGrid.Rows(), c.gelRows);
        EXPECT_EQ(Column(form.GoboGrid, 0), c.goboSlots);
        EXPECT_EQ(form.MovingLayout, c.moving);
        EXPECT_EQ(form.GoboSelectEnabled, !c.moving);
        // The group column stays in the grid with a width of 0, which keeps the column numbers the
        // same in both layouts.
        EXPECT_EQ(form.DataDisplay.colWidth[1], c.moving ? 0 : 1000)
            << "a moving fixture has no group";
        if (c.moving) {
            EXPECT_EQ(form.DataDisplay.Cell(1, 4), "101");
        }
        EXPECT_EQ(CurrentFixtureType, kStrip) << "opening leaves the current fixture type";
    }
}

// The type text reads as a designer names the unit: the type's modifier, two blanks, the type;
// the same when the window opens and after another type is chosen with Select.
TEST_F(InstrumentForm, TypeTextIsTheModifierThenTheType) {
    InstrumentAttrForm form = LoadInstrumentAttrForm(1);
    EXPECT_EQ(form.InstrumentType, "26deg  ELLIPSOIDAL");
    ChooseFixtureType(form, kStrip);
    EXPECT_EQ(form.InstrumentType, "  STRIP") << "a type without a modifier";
    ChooseFixtureType(form, kSpot);
    EXPECT_EQ(form.InstrumentType, "26deg  ELLIPSOIDAL");
}

// A strip of 15 cells of 2,500 W loads 37,500 W, beyond 16 bits: the wattage label and the
// drawing's total say so when the unit is placed and again after OK in its window.
TEST_F(InstrumentForm, AStripsLoadBeyondSixteenBitsIsKept) {
    DisplayPreferences(1).ShowWattage = -1;
    // The total of the units already on the drawing is taken first, so the checks measure only
    // what the placed units add.
    int32_t before = 0;
    ShowPageWattage(before, 0);
    // The others argument is the wattage this test has added with earlier units. It is 0 for the
    // first strip and 37500 for the second check, when that strip still counts beside the
    // converted spot.
    const auto check = [before](int32_t n, int32_t others, const char* when) {
        SCOPED_TRACE(when);
        EXPECT_EQ(Instruments(n).Load, 37500);
        EXPECT_EQ(GetInstrumentLabelText(n, kLabelWattage, 0), "37500");
        int32_t total = 0;
        ShowPageWattage(total, 0);
        EXPECT_EQ(total, before + others + 37500) << "the drawing's total";
    };
    // A new unit takes its type from the current fixture type, so it is set before each placing.
    // The unit just placed is the last in the table.
    CurrentFixtureType = kStrip;
    PlaceInstrument(0, 10, 20);
    const int32_t strip = Instruments.UBound();
    ASSERT_EQ(Instruments(strip).Type.ToLong(), kStrip);
    check(strip, 0, "placed");
    // A spot made a strip in its window.
    CurrentFixtureType = kSpot;
    PlaceInstrument(0, 40, 20);
    const int32_t spot = Instruments.UBound();
    EXPECT_EQ(Instruments(spot).Load, 575);
    CurrentInstrument = spot;
    InstrumentAttrForm form = LoadInstrumentAttrForm(spot);
    // The load has to be worked out again for the chosen type: the spot was placed with 575 W and
    // must come out of OK with the strip's 37500.
    ChooseFixtureType(form, kStrip);
    ApplyInstrumentAttributeForm(form, spot, form.FixtureTypeIndex);
    check(spot, 37500, "after OK");
}

TEST_F(InstrumentForm, LoadFillsTheInstrumentAndPatchPages) {
    const InstrumentAttrForm form = LoadInstrumentAttrForm(1);
    EXPECT_EQ(form.InstrumentNumber, "34");
    EXPECT_EQ(form.GraphicCaption[1], "None") << "no alternate symbol";
    EXPECT_EQ(form.LampWattage, "575");
    EXPECT_EQ(form.LampVoltage, "115");
    // The layer list counts from 0, so the stored layer 3 is choice 2.
    EXPECT_EQ(form.InstLayer, 2);
    // The cells are the row letter, group name, channel, universe, dimmer, circuit and purpose.
    // Group 2 is shown by its name, "Back".
    const std::vector<std::string> rowA{"A", "Back", "12", "1", "7", "3", "Wash"};
    EXPECT_EQ(form.DataDisplay.text[1], rowA) << "the circuit is shown trimmed";
    EXPECT_EQ(form.GelGrid.Cell(1, 1), "R02");
    // The colour is packed with red in the lowest byte, green in the next and blue in the third.
    EXPECT_EQ(form.GelGrid.back[1][2], uint32_t{250 | 200 << 8 | 160 << 16});
    EXPECT_EQ(form.GelGrid.Cell(1, 3), "L201");
    const std::vector<std::string> colours{"None", "R02", "L201", "L07"};
    EXPECT_EQ(form.ColorList, colours) << "a gel without an alias is offered with one";
    EXPECT_EQ(Gels(3).Alias, "") << "but keeps none until OK";
    // The grid shows the gobo's name and alias, while rowData keeps its number in the inventory, 2
    // for G2. An empty slot keeps its label and blank cells.
    EXPECT_EQ(form.GoboGrid.text[1], (std::vector<std::string>{"Gate1", "", "", "Leaves", "G2"}));
    EXPECT_EQ(form.GoboGrid.text[2], (std::vector<std::string>{"Gate2", "", "", "", ""}));
    EXPECT_EQ(form.GoboGrid.rowData[1], 2);
    // The accessory list: the type's accessories, ticked as the unit carries them; the
    // rotator's patch row shows with its stored name.
    ASSERT_EQ(form.AccyList.size(), 4u);
    EXPECT_EQ(form.AccyList[0].text, "Color Frame");
    EXPECT_TRUE(form.AccyList[0].ticked);
    EXPECT_FALSE(form.AccyList[1].ticked) << "Color Scroller";
    EXPECT_TRUE(form.AccyList[2].ticked) << "Gobo Rotator";
    // A patch row for an accessory the unit lacks is hidden by a height of 0, not removed, so each
    // accessory keeps its fixed row number.
    EXPECT_EQ(form.AccyDataGrid.rowHeight[2], 240);
    EXPECT_EQ(form.AccyDataGrid.rowHeight[1], 0);
    EXPECT_EQ(form.AccyDataGrid.Cell(2, 1), "Gobo Rotator 34-B");
    EXPECT_EQ(form.AccessoryFlags[1], -1);
    EXPECT_EQ(form.AccessoryFlags[27], -1);
    EXPECT_EQ(form.FrameItems.front(), "6.25 x 6.25");
}

TEST_F(InstrumentForm, PositionPageInFeetAndMetres) {
    struct Case {
        int16_t measure, holder;
        const char *posX, *trim, *focus, *location;
    };
    // The stored focus height of 5.25 ft shows as 5.3, and as 1.6 in metres. A truss replaces the
    // unit's trim of 10 by its own 22, while the boom's 9 is not shown. With a holder set, the
    // location is the position's name in place of the unit's "Floor" text.
    const Case cases[] = {
        {1, 0, "10", "10.0", "5.3", "Floor"},
        {2, 0, "3.048", "3.05", "1.6", "Floor"},
        {1, 1, "10", "22.0", "5.3", "1st Electric"},  // a truss shows its trim
        {1, 2, "10", "10.0", "5.3", "SL Boom"},       // a boom the unit's own
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.measure) + "/" + std::to_string(c.holder));
        MeasureSystem = c.measure;
        Instruments(1).HolderNumber = c.holder;
        const InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        EXPECT_EQ(form.PosX, c.posX);
        EXPECT_EQ(form.PositionTrim, c.trim);
        EXPECT_EQ(form.FocusHeight, c.focus);
        EXPECT_EQ(form.PositionLocation, c.location);
        EXPECT_EQ(form.UnitLabel, c.measure == 2 ? "m." : "ft.");
    }
}

// The lamp code, the unit's own or else its type's, finds its lamp only in its own letter case.
TEST_F(InstrumentForm, LampCodeMatchesOnlyInItsOwnCase) {
    struct Case {
        const char* unitLamp;
        int32_t load;
        const char *code, *wattage, *voltage;
    };
    // With a lamp found, the wattage comes from the lamp table, so a stored load of 0 still shows
    // 575. With none found, the stored load is shown and the voltage is blank. The trailing blank
    // in "HPL575 " is enough to miss the match.
    const Case cases[] = {
        {"", 0, "HPL575", "575", "115"},  // the type's lamp
        {"HPL575", 0, "HPL575", "575", "115"},
        {"hpl575", 0, "hpl575", "0", ""},  // another case is another code
        {"hpl575", 250, "hpl575", "250", ""},
        {"HPL575 ", 250, "HPL575 ", "250", ""},
        {"XYZ", 300, "XYZ", "300", ""},  // unknown: the stored load, no voltage
        {"XYZ", 37500, "XYZ", "37500", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.unitLamp);
        Instruments(1).Lamp = c.unitLamp;
        Instruments(1).Load = c.load;
        const InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        EXPECT_EQ(form.LampCode, c.code);
        EXPECT_EQ(form.LampWattage, c.wattage);
        EXPECT_EQ(form.LampVoltage, c.voltage);
    }
}

TEST_F(InstrumentForm, OkWithoutEditsLeavesTheRecordAsItWas) {
    struct Case {
        const char* name;
        int16_t measure, type, automated, holder, layer;
    };
    // The cases cover both measuring systems, conventional and automated layouts, and units with
    // and without a holder. Layer 0 must also come back as 0, although the layer list has no entry
    // of that number.
    const Case cases[] = {
        {"conventional in feet", 1, kSpot, 0, 0, 3},
        {"conventional in metres on a truss", 2, kSpot, 0, 1, 3},
        {"moving head", 1, kHead, 2, 0, 3},
        {"strip on layer 0", 2, kStrip, 0, 2, 0},
        {"other automated kind", 1, kLed, 3, 0, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureSystem = c.measure;
        Instrument& u = Instruments(1);
        u.Type = VariantValue(int32_t{c.type});
        u.Automated = c.automated;
        u.HolderNumber = c.holder;
        u.Layer = c.layer;
        // 5.2549 shows as 5.3 and would come back as 5.3 if OK stored the text as it stands.
        // Untouched boxes must therefore leave the stored number alone.
        u.X = 24 + 100.3f;  // places that the boxes show rounded
        u.FocusZ = 5.2549f;
        u.Pitch = 12.345678f;
        u.Orientation = 45;
        u.DMXAssign = c.automated ? 101 : 0;
        // A spot shows one patch row, so this second channel is outside the form, and OK has to
        // leave it in the record.
        u.ChannelNumber(2) = "13";
        const Instrument before = u;
        EditAndApply([](InstrumentAttrForm&) {});
        EXPECT_RECORD_EQ(Instruments(1), before, kInstrumentKeys);
        EXPECT_TRUE(Instruments(1) == before) << "a field outside the design keys changed";
        // The one table change an unedited OK makes is the alias for the gel that had none. It is
        // cleared again so that the next case starts without it.
        EXPECT_EQ(Gels(3).Alias, "L07") << "OK gives the offered alias";
        Gels(3).Alias.clear();
    }
}

// Each row pairs an edit of the form with a check of the stored unit. Both are plain function
// pointers, so the lambdas can capture nothing and work only on their argument and the global
// tables.
TEST_F(InstrumentForm, OkStoresTheEditedPages) {
    struct Case {
        const char* name;
        void (*edit)(InstrumentAttrForm&);
        void (*check)(const Instrument&);
        int16_t measure = 1;
    };
    const Case cases[] = {
        {"patch cells, rows 1 to 3 of a strip",
         [](InstrumentAttrForm& f) {
             // Choosing the type is followed by laying out the patch grid again, since a spot has
             // a single row and the edits below need rows 1 to 3.
             ChooseFixtureType(f, kStrip);
             ConfigInstAttrPatchDataGrid(f, 0);
             SetInstrumentFormMovingMode(f, 0);
             // The four numbers are the selection's start row and column and its end row and
             // column, so "40" goes into the channel column of rows 1 to 3.
             CommitCellEdit(f.DataDisplay, {1, 2, 3, 2}, "40");
             CommitCellEdit(f.DataDisplay, {2, 4, 2, 4}, "x9");  // not a number
             // The rows are given from the bottom up, and the whole span from 1 to 3 is still
             // filled.
             ChooseGroup(f, 3, 1, "Front");
         },
         [](const Instrument& u) {
             for (int k = 1; k <= 3; ++k) EXPECT_EQ(u.ChannelNumber(k), "40") << k;
             EXPECT_EQ(u.DimmerNumber(2), 0) << "a dimmer that is no number keeps its value";
             EXPECT_EQ(u.GroupNumber(1), 1);
             EXPECT_EQ(u.GroupNumber(3), 1);
             EXPECT_EQ(u.Type.ToLong(), kStrip);
             EXPECT_EQ(u.Load, 37500) << "15 lamps of 2500 W, counted in 32 bits";
             EXPECT_EQ(u.Lamp, "EYJ");
         }},
        {"a gel chosen over three rows, an offered alias, None",
         [](InstrumentAttrForm& f) {
             ChooseFixtureType(f, kStrip);
             // The gel goes to rows 1 to 3 of the first gel column. The next call picks "None" in
             // column 3, which empties slot 13. L07 is only an offered name until OK stores it as
             // the gel's alias.
             ChooseGel(f, 1, 3, 1, "L07");
             ChooseGel(f, 1, 1, 3, "None");
         },
         [](const Instrument& u) {
             for (int k = 1; k <= 3; ++k) EXPECT_EQ(u.GelNumber(k), "L07") << k;
             EXPECT_EQ(u.GelNumber(4), "");
             EXPECT_EQ(u.GelNumber(13), "");
             EXPECT_EQ(Gels(3).Alias, "L07");
         }},
        {"a gobo picked before the inventory shifted",
         [](InstrumentAttrForm& f) {
             ChooseGobo(f, 3, 1);  // list sorted: None, G1, G2, G3
             // After this the first inventory entry is G3, yet the slot must still get G1. The
             // choice therefore has to be kept by alias and not looked up again by its place in
             // the table.
             Gobos(1) = Gobos(3);  // the inventory editor reorders the gobos meanwhile
         },
         [](const Instrument& u) {
             EXPECT_EQ(u.Gobo(3), "G1");
             EXPECT_EQ(u.Gobo(1), "G2");
             EXPECT_EQ(u.NumGobos, 4) << "a conventional unit with gobos has 4 slots";
         }},
        {"all gobos taken out", [](InstrumentAttrForm& f) { ChooseGobo(f, 1, 0); },
         [](const Instrument& u) {
             EXPECT_EQ(u.Gobo(1), "");
             EXPECT_EQ(u.NumGobos, 0);
         }},
        {"accessories ticked and unticked",
         [](InstrumentAttrForm& f) {
             // The second argument is the row in the accessory list, counted from 0: Color Frame,
             // Color Scroller, Gobo Rotator, Gobo Holder. The stored codes follow that order, so
             // ticking the holder before the scroller still gives "ANB".
             TickAccessory(f, 3, true);   // Gobo Holder
             TickAccessory(f, 2, false);  // Gobo Rotator: its row hides and loses its name
             // The default name is made from the accessory, the unit's number and the row's
             // letter: "Color Scroller 34-A".
             TickAccessory(f, 1, true);   // Color Scroller: default name
             f.AccyDataGrid.Cell(1, 5) = "201";
             f.AccyDataGrid.Cell(2, 6) = "many";
         },
         [](const Instrument& u) {
             EXPECT_EQ(u.Accessory, "ANB") << "list order";
             EXPECT_EQ(u.AccessoryPatches(1).Name, "Color Scroller 34-A");
             EXPECT_EQ(u.AccessoryPatches(1).DMXAddr, "201");
             EXPECT_EQ(u.AccessoryPatches(2).Name, "");
             EXPECT_EQ(u.AccessoryPatches(2).NumChan, 2) << "not a number: kept";
             for (int k = 1; k <= 12; ++k)
                 EXPECT_EQ(u.GelNumber(k), "") << "the scroller carries the colour";
             EXPECT_EQ(u.GelNumber(13), "L201");
         }},
        {"metric heights and place; the focus follows",
         [](InstrumentAttrForm& f) {
             // 3 m is 3 x 3.28083 = 9.8425 ft. The place of 1 m is turned into inches and the
             // origin added: 3.28083 x 12 + 24 = 63.37. The focus was on the unit, so it takes the
             // new X; the untouched Y stays 18.
             f.FocusHeight = "3";
             f.PosX = "1";
             f.PositionLocation = "  Pit ";
         },
         [](const Instrument& u) {
             EXPECT_NEAR(u.FocusZ, 9.8424f, 1e-4);
             EXPECT_NEAR(u.X, 3.28083f * 12 + 24, 1e-3);
             EXPECT_EQ(u.FocusX, u.X);
             EXPECT_EQ(u.Y, 18);
             EXPECT_EQ(u.Position, "Pit");
         },
         2},
        {"a position that is no number moves nothing",
         [](InstrumentAttrForm& f) { f.PosX = "12ft"; },
         [](const Instrument& u) { EXPECT_EQ(u.X, 144); }},
        {"identity and switches",
         [](InstrumentAttrForm& f) {
             f.InstrumentNumber = "35";
             // Choice 0 of the layer list is stored as layer 1, the reverse of the shift made on
             // loading.
             f.InstLayer = 0;
             f.ColorBy = 1;
             f.HangStatus = true;
             f.FocusOption = 2;
             f.FocusStatus = "Focused";
             f.LampCode = "hpl575";
         },
         [](const Instrument& u) {
             EXPECT_EQ(u.Number, "35");
             EXPECT_EQ(u.Layer, 1);
             EXPECT_EQ(u.ObjectColorBy, 1);
             EXPECT_EQ(u.HangStatus, -1);
             EXPECT_EQ(u.FocusEdge, 2);
             EXPECT_EQ(u.FocusStatus, "Focused");
             EXPECT_EQ(u.Lamp, "hpl575");
             EXPECT_EQ(u.Load, 0) << "a code in another case names no lamp";
         }},
    };
    const Instrument original = Instruments(1);
    const VbArray<GelColor> gels = Gels;
    const VbArray<GoboPattern> gobos = Gobos;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The edits change the unit, a gel's alias and the gobo table, so all three are put back
        // before each case. Otherwise the result would depend on the order of the cases.
        Instruments(1) = original;
        Gels = gels;
        Gobos = gobos;
        MeasureSystem = c.measure;
        EditAndApply(c.edit);
        c.check(Instruments(1));
    }
}

TEST_F(InstrumentForm, MovingTypesKeepTheirColoursAndReadOneRow) {
    // A conventional unit given a moving type: groups, dimmers and circuits go, channels become
    // "0" but for the one edited, and every colour slot keeps its gel.
    Instruments(1).ChannelNumber(2) = "13";
    // A gel in a second slot, which the head's form no longer shows, must survive the change of
    // type.
    Instruments(1).GelNumber(2) = "R02";
    EditAndApply([](InstrumentAttrForm& f) {
        ChooseFixtureType(f, kHead);
        EXPECT_TRUE(f.MovingLayout);
        EXPECT_FALSE(f.ConfigAccyEnabled);
        EXPECT_EQ(f.GelGrid.Rows(), 1);
        // Column 4 holds the DMX address in the moving layout, so 201 goes to DMXAssign and the
        // dimmer becomes 0. The group typed in the hidden column is dropped.
        f.DataDisplay.Cell(1, 4) = "201";
        f.DataDisplay.Cell(1, 1) = "Front";
        f.OrientAngle[0] = "90";
        f.OrientAngle[1] = "30.5";
        // List entry 2 is G2, put in slot 3. With the G2 already in slot 1 that makes two filled
        // slots, so NumGobos is 2 and not the 4 of a conventional unit.
        ChooseGobo(f, 3, 2);
    });
    const Instrument& u = Instruments(1);
    EXPECT_EQ(u.Automated, 2);
    EXPECT_EQ(u.DMXAssign, 201);
    EXPECT_EQ(u.GroupNumber(1), 0) << "a moving fixture keeps no group";
    EXPECT_EQ(u.ChannelNumber(1), "12");
    EXPECT_EQ(u.ChannelNumber(2), "0");
    EXPECT_EQ(u.DimmerNumber(1), 0);
    EXPECT_EQ(u.CircuitNumber(1), "3");
    EXPECT_EQ(u.Orientation, 90);
    EXPECT_FLOAT_EQ(u.Pitch, 30.5f);
    EXPECT_EQ(u.GelNumber(1), "R02");
    EXPECT_EQ(u.GelNumber(2), "R02");
    EXPECT_EQ(u.GelNumber(13), "L201");
    EXPECT_EQ(u.NumGobos, 2) << "a moving fixture counts its filled slots";
    EXPECT_EQ(u.Load, 700);
}

TEST_F(InstrumentForm, TheOtherAutomatedKindStoresItsColourRows) {
    Instruments(1).Type = VariantValue(int32_t{kLed});
    Instruments(1).Automated = 3;
    EditAndApply([](InstrumentAttrForm& f) {
        // Four rows and the heading are needed before the gels below can be set. A failed ASSERT
        // leaves only this lambda, so OK would still run.
        ASSERT_EQ(f.GelGrid.Rows(), 5);
        ChooseGel(f, 4, 4, 1, "R02");
        ChooseGel(f, 1, 1, 1, "None");
    });
    EXPECT_EQ(Instruments(1).GelNumber(4), "R02");
    EXPECT_EQ(Instruments(1).GelNumber(1), "");
}

// All choices, including the accessories picked for the type, wait in the form. Dropping the form
// must therefore leave the gels, the fixture types, the unit and the current type as they were.
TEST_F(InstrumentForm, CancelChangesNoTable) {
    const VbArray<GelColor> gels = Gels;
    const VbArray<FixtureType> types = FixtureTypes;
    const Instrument unit = Instruments(1);
    {
        InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        ChooseFixtureType(form, kHead);
        ChooseGel(form, 1, 1, 1, "L07");
        form.PendingTypeAccessories = "ABC";
        RebuildAccessoryList(form, "ABC");
        EXPECT_EQ(form.AccyList.size(), 3u);
    }  // the window closed without OK
    EXPECT_EQ(CurrentFixtureType, kStrip);
    EXPECT_EQ(Gels(3).Alias, "");
    EXPECT_EQ(FixtureTypes(kSpot).Accessories, types(kSpot).Accessories);
    EXPECT_RECORD_EQ(Instruments(1), unit, kInstrumentKeys);
    // OK stores the picked type's accessories and makes the chosen type current.
    InstrumentAttrForm form = LoadInstrumentAttrForm(1);
    // The codes are picked while the spot is still the form's type. They are expected on the spot
    // after OK, although the unit has become a head by then.
    form.PendingTypeAccessories = "ABC";
    ChooseFixtureType(form, kHead);
    OKInstrumentAttr(form);
    EXPECT_EQ(FixtureTypes(kSpot).Accessories, "ABC");
    EXPECT_EQ(CurrentFixtureType, kHead);
    EXPECT_EQ(Instruments(1).Type.ToLong(), kHead);
}

TEST_F(InstrumentForm, LoadingAUnitWithBrokenLinksSaysWhatIsWrong) {
    struct Case {
        const char* name;
        int32_t type;
        int16_t holder;
        std::string firstMessage;
        size_t messages;
    };
    const std::string nl = NewLineText;
    // Type 9 is beyond the four types and holder 7 beyond the two positions. The lost type is met
    // at several steps of the load, giving four messages with the specific one first; the lost
    // pipe gives one.
    const Case cases[] = {
        {"a fixture type beyond the table", 9, 0,
         "An error has occurred in this Instrument record." + nl +
             "The Instrument Type specified is no longer available." + nl + "Select a new one.",
         4},
        {"a pipe beyond the table", kSpot, 7,
         "An error has occurred in this Instrument record." + nl +
             "The Pipe specified is no longer valid." + nl +
             "Place Instrument on a different pipe.",
         1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Instruments(1).Type = VariantValue(c.type);
        Instruments(1).HolderNumber = c.holder;
        ScriptedUi ui;
        // One answer is queued for each message expected, because the load waits on every box it
        // raises.
        for (size_t i = 0; i < c.messages; ++i) ui.AnswerMessageBox(vbOK);
        const InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        ASSERT_EQ(ui.Prompts().size(), c.messages);
        EXPECT_EQ(ui.Prompts()[0].text, c.firstMessage);
        for (size_t i = 1; i < ui.Prompts().size(); ++i)
            EXPECT_EQ(ui.Prompts()[i].text,
                      "An undefined error has occurred in this Instrument record.");
        EXPECT_EQ(form.PosX, "10") << "the place is still shown";
        EXPECT_EQ(form.PositionTrim, "10.0") << "the unit's own trim in place of the lost pipe's";
        // Without a type the patch cells and accessory list stay empty. With only the pipe lost,
        // the patch page is filled as usual.
        EXPECT_EQ(form.DataDisplay.Cell(1, 2), c.type == 9 ? "" : "12");
        EXPECT_TRUE(form.AccyList.empty() == (c.type == 9));
    }
}

TEST_F(InstrumentForm, InCellEditsAndKeys) {
    InstrumentAttrForm form = LoadInstrumentAttrForm(1);
    ChooseFixtureType(form, kStrip);
    ConfigInstAttrPatchDataGrid(form, 0);
    SetInstrumentFormMovingMode(form, 0);
    CommitCellEdit(form.DataDisplay, {4, 5, 2, 5}, "C9");  // selection from row 4 up to row 2
    EXPECT_EQ(Column(form.DataDisplay, 5)[0], "3");
    for (int r = 2; r <= 4; ++r) EXPECT_EQ(form.DataDisplay.Cell(r, 5), "C9") << r;
    EXPECT_EQ(form.DataDisplay.Cell(5, 5), "");
    ChooseGroup(form, 2, 2, "None");
    EXPECT_EQ(form.DataDisplay.Cell(2, 1), "");
    struct Key {
        int col, key;
        bool accepted;
    };
    // Key code 8 is backspace, which has to pass in the dimmer column even though it is no digit.
    // The channel column takes letters as well.
    for (const Key& k : {Key{4, '7', true}, Key{4, 'x', false}, Key{4, 8, true}, Key{2, 'x', true}})
        EXPECT_EQ(EditKeyAccepted(k.col, 4, k.key), k.accepted) << k.col << " " << k.key;
    InstrumentAttrForm spot = LoadInstrumentAttrForm(1);
    CopyModelToPatch(spot);  // Ctrl+F12 in the unit number
    EXPECT_EQ(spot.DataDisplay.Cell(1, 6), "S4 26");
    EXPECT_EQ(spot.DataDisplay.Cell(1, 5), "S4");
}

TEST_F(InstrumentForm, PicturesStayInTheirFolder) {
    namespace fs = std::filesystem;
    const fs::path folder = fs::temp_directory_path() / "darvello-instrumentattr-pictures";
    fs::create_directories(folder / "sub");
    for (const char* name : {"star.jpg", "star.gif", "only.gif", "Star.JPG", "sub/ring.bmp"})
        std::ofstream(folder / name) << "x";
    // This file really exists one level up, so the rows that lead out of the folder must be
    // refused by the path check and not merely fail to find a file.
    std::ofstream(folder.parent_path() / "outside.bmp") << "x";
    struct Case {
        std::string name, found;
    };
    // A name without an extension tries the known ones, and jpg wins over gif when both exist. A
    // name with an extension is taken as it is, so "star.png" finds nothing. Blanks around the
    // name are dropped and subfolders are allowed, but a path leading out of the folder or an
    // absolute one gives an empty result.
    const Case cases[] = {
        {"star", "star.jpg"},
        {"only", "only.gif"},
        {"Star.JPG", "Star.JPG"},
        {" star.gif ", "star.gif"},
        {"star.png", ""},
        {"sub/ring", "sub/ring.bmp"},
        {"../outside", ""},
        {"sub/../../outside", ""},
        {(folder.parent_path() / "outside").string(), ""},
        {"", ""},
    };
    for (const Case& c : cases) {
        const std::string got = PictureInFolder(folder.string(), c.name);
        EXPECT_EQ(got, c.found.empty() ? std::string() : (folder / c.found).string()) << c.name;
    }
    fs::remove_all(folder);
    fs::remove(folder.parent_path() / "outside.bmp");
}

TEST_F(InstrumentForm, ChangingAGoboWalksLiveUnitsOnly) {
    Instruments.ReDim(3);
    Instruments(1).Gobo(1) = "G1";
    Instruments(1).Gobo(3) = "G1 ";
    Instruments(1).Gobo(2) = "G3";
    Instruments(2).Gobo(1) = "";
    Instruments(3).Gobo(1) = "G1";
    Instruments(3).Flag = -1;
    // The count is of slots, not units: unit 1 has G1 in slots 1 and 3, and unit 3 is marked
    // deleted by its Flag of -1.
    EXPECT_EQ(ChangeGoboInInstruments("G1", "G2"), 2);
    EXPECT_EQ(Instruments(1).Gobo(1), "G2");
    EXPECT_EQ(Instruments(1).Gobo(3), "G2") << "a trailing blank still counts";
    EXPECT_EQ(Instruments(1).Gobo(2), "G3");
    EXPECT_EQ(Instruments(3).Gobo(1), "G1") << "a deleted unit is left alone";
    // Replacing an empty gobo fills only first slots. Unit 1 has G2 there by now and unit 3 is
    // deleted, so unit 2 alone is changed and its second slot stays empty.
    EXPECT_EQ(ChangeGoboInInstruments("", "G3"), 1) << "only empty first slots";
    EXPECT_EQ(Instruments(2).Gobo(1), "G3");
    EXPECT_EQ(Instruments(2).Gobo(2), "");
    EXPECT_EQ(ChangeGoboInInstruments("G2", ""), 2);
    EXPECT_EQ(Instruments(1).Gobo(1), "");
    const GoboPanelTexts panel = GoboPanel("G1");
    EXPECT_TRUE(panel.found);
    EXPECT_EQ(panel.number, "77001");
    EXPECT_FALSE(GoboPanel("None").found);
}

TEST_F(InstrumentForm, AccessoryPickerCodes) {
    // Codes are turned into ticked boxes and back, which sorts them by box and drops those that
    // have no box. Letter case counts, so "n" does not tick the box of "N".
    EXPECT_EQ(AccessoryCodesOfBoxes(AccessoryBoxesOf("ea")), "ae") << "box order";
    EXPECT_EQ(AccessoryCodesOfBoxes(AccessoryBoxesOf("Anx")), "A") << "n is not N, x no code";
    EXPECT_EQ(AccessoryNamesOfBoxes(AccessoryBoxesOf("A9")), "Color Frame, DMXAccy1, ");
    // This reads the type of the current unit, the spot, and not the current fixture type, which
    // is still the strip.
    EXPECT_EQ(CurrentInstrumentTypeAccessories(), "AN1B");
    CurrentFixtureType = kSpot;
    // A is already among the spot's codes, so only X is added at the end.
    AddCodesToCurrentFixtureType("AX");
    EXPECT_EQ(FixtureTypes(kSpot).Accessories, "AN1BX");
}

// The plan colour after OK, by the rules in their order: the gel, or the focus view's colours,
// or the layer's; then the hang view's pre-hung colour; last, white turns black (so a white
// pre-hung colour draws black too). The gel colour for the 3D view is the gel's alone.
TEST_F(InstrumentForm, OkPlanColourTakesThePreHungColourBeforeWhiteTurnsBlack) {
    Gels(3).Alias = "W";
    Gels(3).Red = Gels(3).Green = Gels(3).Blue = 255;
    // Packs to 0xA0C8FA, with red in the low byte. By the same packing the 0x0000FF expected in
    // the focus view is pure red.
    constexpr uint32_t kR02 = 250 | (200 << 8) | (160 << 16);
    const struct {
        const char* what;
        const char* gel;
        int16_t hangView, hung, focusView;
        uint32_t preHung;
        uint32_t plan, gelColour;
    } cases[] = {
        {"the gel", "R02", 0, 0, 0, 0x8080FF, kR02, kR02},
        {"a white gel: black", "W", 0, 0, 0, 0x8080FF, 0, 0xFFFFFF},
        {"hung in the hang view", "R02", -1, -1, 0, 0x8080FF, 0x8080FF, kR02},
        {"a white pre-hung colour: black", "R02", -1, -1, 0, 0xFFFFFF, 0, kR02},
        {"not hung in the hang view", "R02", -1, 0, 0, 0xFFFFFF, kR02, kR02},
        {"the focus view, not focused", "R02", 0, 0, -1, 0x8080FF, 0x0000FF, kR02},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Instrument& unit = Instruments(1);
        unit.GelNumber(1) = c.gel;
        unit.HangStatus = c.hung;
        unit.Group = 0;
        HangMode = c.hangView;
        FocusMode = c.focusView;
        PreHungInstrumentColor = c.preHung;
        // Set again for each case with the view modes, since all of them are globals that
        // InstrumentAttrColours reads beside the unit.
        ShowInstrumentsColored = -1;
        const InstrumentOkColours colours = InstrumentAttrColours(1);
        EXPECT_EQ(colours.plan, c.plan);
        EXPECT_EQ(colours.gel, c.gelColour);
    }
}

TEST_F(InstrumentForm, OkResetsLabelsAndFocusWhenAsked) {
    SymbolLibrary.ReDim(0, 2);
    // The two symbols place the first label at 5 and at 7, so the label's X after OK tells which
    // symbol, if either, has reset it.
    SymbolLibrary(1).Texts(1).X = 5;
    SymbolLibrary(2).Texts(1).X = 7;
    FixtureTypes(kSpot).GraphIndex1 = 1;
    FixtureTypes(kSpot).GraphIndex2 = 2;
    struct Case {
        bool resetAttr, resetFocus;
        int16_t symbol;
        float labelX, focusX;
    };
    const Case cases[] = {
        {false, false, 0, 99, 500},  // neither: labels and focus stay
        {true, false, 0, 5, 500},    // "Reset Text Attribute Locations"
        {false, false, 1, 7, 500},   // the other symbol places the labels
        {false, true, 0, 99, 144},   // "Reset Beam Focus": the focus on the unit
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.resetAttr) + std::to_string(c.resetFocus) +
                     std::to_string(c.symbol));
        // 99 and 500 match neither a symbol's label place nor the unit's X of 144. They are set
        // anew for each case because the OK before may have replaced them.
        Instruments(1).Labels(1).X = 99;
        // The unit goes back to the first symbol, so that choice 1 counts as a change of symbol
        // and choice 0 does not.
        Instruments(1).UseGraphic = 0;
        Instruments(1).FocusX = 500;
        InstrumentAttrForm form = LoadInstrumentAttrForm(1);
        form.ResetAttr = c.resetAttr;
        form.ResetFocus = c.resetFocus;
        form.GraphicChoice = c.symbol;
        OKInstrumentAttr(form);
        EXPECT_EQ(Instruments(1).UseGraphic, c.symbol);
        EXPECT_EQ(Instruments(1).Labels(1).X, c.labelX);
        EXPECT_EQ(Instruments(1).FocusX, c.focusX);
    }
}

}  // namespace
