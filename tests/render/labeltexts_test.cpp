// The ten attribute label texts of an instrument.
#include "render/labeltexts.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "shell/programstate.h"

namespace {

// One label of unit 1: setUp changes the state that the fixture's SetUp left, then the label of
// the slot is compared with expected. The length test never reads expected, so its own cases leave
// it null.
struct LabelCase {
    const char* name;
    int16_t slot;
    std::function<void()> setUp;
    const char* expected;
};

// One instrument, two fixture types and two gels. Type 1 has three cells and type 2 counts as one
// cell, so a case picks the cell rule it needs by the unit's type.
class LabelTextTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // Tests call SetUp again between cases, so everything an earlier case may have changed has
        // to be put back here or by this reset.
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).NumCircuits = 3;  // a three-cell fixture
        FixtureTypes(1).Type = "CYC LIGHT";
        // A count of 0 is treated as one cell for channels, circuits and purposes, not as none.
        FixtureTypes(2).NumCircuits = 0;  // one-cell fixture
        FixtureTypes(2).NumDMXCh = 16;
        Instruments.ReDim(0, 1);
        Unit().Type = 1;
        Gels.ReDim(0, 2);
        // The alias is what a unit's GelNumber is matched with; the code on the label is built
        // from the maker's initial and the colour number, here R and 02.
        Gels(1).Alias = "R02";
        Gels(1).Manuf = "Rosco";
        Gels(1).ColorNumber = 2;
        Gels(1).Transmission = 50;
        Gels(2).Alias = "L201";
        Gels(2).Manuf = "Lee";
        Gels(2).ColorNumber = 201;
        Gels(2).Transmission = 80;
        // Cells are listed from the first up; 0 lists them from the last down.
        RENUMBERRL = -1;
    }
    static Instrument& Unit() { return Instruments(1); }
    static DisplayPreferencesRecord& Show() { return DisplayPreferences(1); }
    // The last argument is the library symbol whose text slots are read; entry 0 is the one the
    // user label case fills.
    static std::string Label(int16_t slot) { return GetInstrumentLabelText(1, slot, 0); }
    // The lambdas capture nothing: they reach the tables through the static accessors and so act
    // on whatever SetUp has just built.
    static std::vector<LabelCase> LabelCases();
};

// The labels as the design says them, one case each.
std::vector<LabelCase> LabelTextTest::LabelCases() {
    return {
        {"unit number", kLabelUnitNumber, [] { Unit().Number = "12A"; }, "12A"},
        {"cells counted up", kLabelChannel,
         [] {
             Unit().ChannelNumber(1) = "11";
             // The leading space is trimmed before the cells are joined with single spaces, or the
             // label would read 11, two spaces, 12.
             Unit().ChannelNumber(2) = " 12";
             Unit().ChannelNumber(3) = "13";
         },
         "11 12 13"},
        {"cells counted down", kLabelChannel,
         [] {
             RENUMBERRL = 0;
             Unit().ChannelNumber(1) = "11";
             Unit().ChannelNumber(2) = "12";
             Unit().ChannelNumber(3) = "13";
         },
         "13 12 11"},
        {"strip light shows cell 1 only", kLabelChannel,
         [] {
             // The type still has three cells, and element 2 is filled so that a label listing the
             // cells would show 12 as well.
             FixtureTypes(1).Type = "LED STRIP";
             FixtureTypes(1).Moveable = 3;
             Unit().ChannelNumber(1) = "11";
             Unit().ChannelNumber(2) = "12";
         },
         "11"},
        {"channel 0 shows nothing", kLabelChannel,
         [] {
             Unit().Type = 2;
             // Trimmed first and then taken as zero, so the spaces do not make it a channel to
             // show.
             Unit().ChannelNumber(1) = " 0 ";
         },
         ""},
        {"one-cell type: channel of element 1", kLabelChannel,
         [] {
             Unit().Type = 2;
             Unit().ChannelNumber(1) = "7";
             Unit().ChannelNumber(2) = "8";
         },
         "7"},
        {"one-cell type: circuit of element 1", kLabelCircuit,
         [] {
             Unit().Type = 2;
             Unit().CircuitNumber(1) = "A1";
         },
         "A1"},
        {"circuit per cell", kLabelCircuit,
         [] {
             Unit().CircuitNumber(1) = "A1";
             Unit().CircuitNumber(2) = "A2";
             Unit().CircuitNumber(3) = "A3";
         },
         "A1 A2 A3"},
        {"automated unit: circuit of element 1", kLabelCircuit,
         [] {
             // The type has three cells, but an automated unit is patched as a whole, so element 2
             // stays off the label.
             Unit().Automated = 2;
             Unit().CircuitNumber(1) = "A1";
             Unit().CircuitNumber(2) = "A2";
         },
         "A1"},
        {"one-cell type: purpose of element 1", kLabelPurpose,
         [] {
             Unit().Type = 2;
             Unit().Purpose(1) = "Wash";
         },
         "Wash"},
        {"missing type: element 1 values", kLabelPurpose,
         [] {
             // Beyond the table, which ends at 2: the label falls back to element 1 instead of
             // failing or coming out empty.
             Unit().Type = 9;
             Unit().Purpose(1) = "Key";
             Unit().Purpose(2) = "Fill";
         },
         "Key"},
        {"one-cell type: no colour from gels", kLabelColour,
         [] {
             // Unlike the channel, the colour is not read from element 1 when the type's cell
             // count is 0. Colour cases therefore use type 1, with the count set to 1 where a
             // single cell is wanted.
             Unit().Type = 2;
             Unit().GelNumber(1) = "R02";
         },
         ""},
        {"maker initial and two digits", kLabelColour, [] { Unit().GelNumber(1) = "R02"; }, "R02"},
        {"second gel after a slash", kLabelColour,
         [] {
             Unit().GelNumber(1) = "R02";
             // Element 13 holds the second gel of cell 1; the length test below reaches the second
             // gels as cell + kInstrumentCircuits.
             Unit().GelNumber(13) = "L201";
         },
         "R02/L201"},
        {"typed aliases", kLabelColour,
         [] {
             // The names are shown as typed, so neither needs an entry in the gel table.
             SHOWCOLORALIAS = -1;
             Unit().GelNumber(1) = "my blue";
             Unit().GelNumber(13) = "frost";
         },
         "my blue/frost"},
        {"gel 0 shows nothing", kLabelColour,
         [] {
             SHOWNOCOLOR = -1;
             Unit().GelNumber(1) = "0";
         },
         ""},
        {"no gel: the no-colour text per cell", kLabelColour,
         [] {
             SHOWNOCOLOR = -1;
             NOCOLOR = "N/C";
             // Cells 1 and 3 have no gel and each gets the no-colour text, so the gel keeps its
             // place in the row.
             Unit().GelNumber(2) = "R02";
         },
         "N/C R02 N/C"},
        {"no gel and no-colour off", kLabelColour, [] {}, ""},
        {"scroller with several universes", kLabelColour,
         [] {
             Unit().Type = 1;
             FixtureTypes(1).NumCircuits = 1;
             NumDMXBus = 2;
             Unit().Accessory = "AN";
             Show().ShowScrollerCh = -1;
             // Start channel, a slash, then the address with its universe in front; the spaces
             // around 101 are trimmed.
             Unit().AccessoryPatches(1).StartChan = " 101 ";
             Unit().AccessoryPatches(1).DMXAddr = "17";
             Unit().AccessoryPatches(1).Bus = "2";
         },
         "101/2.17"},
        {"scroller with one universe", kLabelColour,
         [] {
             FixtureTypes(1).NumCircuits = 1;
             NumDMXBus = 1;
             Unit().Accessory = "N";
             Show().ShowScrollerCh = -1;
             Unit().AccessoryPatches(1).StartChan = "101";
             Unit().AccessoryPatches(1).DMXAddr = "17";
             // Set although there is one universe, to show that the label then leaves it out:
             // 101/17, not 101/2.17.
             Unit().AccessoryPatches(1).Bus = "2";
         },
         "101/17"},
        {"scroller channel switched off", kLabelColour,
         [] {
             FixtureTypes(1).NumCircuits = 1;
             Unit().Accessory = "N";
             Show().ShowScrollerCh = 0;
             Unit().AccessoryPatches(1).StartChan = "101";
         },
         ""},
        {"automated: end address shown", kLabelDimmer,
         [] {
             Unit().Type = 2;
             Unit().Automated = 2;
             // Type 2 takes 16 addresses, so the last one is 101 + 16 - 1 = 116.
             Unit().DMXAssign = 101;
         },
         "101-116"},
        {"automated: end address hidden by its switch", kLabelDimmer,
         [] {
             Unit().Type = 2;
             Unit().Automated = 2;
             Unit().DMXAssign = 101;
             // This switch works the other way round from the others here: -1 hides the end
             // address and 0 shows it.
             Show().ShowDMXEndAddr = -1;
         },
         "101"},
        {"automated in universe 3", kLabelDimmer,
         [] {
             Unit().Type = 2;
             Unit().Automated = 2;
             Unit().DMXAssign = 101;
             Unit().DMXUniverse(1) = "3";
             NumDMXBus = 4;
         },
         "3.101-116"},
        {"automated without an address", kLabelDimmer,
         [] {
             Unit().Type = 2;
             // The address stays 0 and the whole label is empty, with no range counted up from 0.
             Unit().Automated = 2;
         },
         ""},
        {"conventional in universe 1", kLabelDimmer,
         [] {
             Unit().Type = 2;
             Unit().DimmerNumber(1) = 5;
             // Universe 1 is never written in front of the dimmer, even with four universes in
             // use; compare 3.101-116 above.
             Unit().DMXUniverse(1) = "1";
             NumDMXBus = 4;
         },
         "5"},
        {"dimmers of the cells above 0", kLabelDimmer,
         [] {
             Unit().DimmerNumber(1) = 5;
             Unit().DimmerNumber(3) = 7;
             // The universe of element 1 stands before every dimmer shown, and cell 2 with dimmer
             // 0 is left out, which gives 2.5 2.7.
             Unit().DMXUniverse(1) = "2";
             NumDMXBus = 2;
         },
         "2.5 2.7"},
        {"dimmer 0 shows nothing", kLabelDimmer, [] { Unit().Type = 2; }, ""},
        {"wattage", kLabelWattage, [] { Unit().Load = 575; }, "575"},
        {"wattage 0 shows nothing", kLabelWattage, [] {}, ""},
        {"lamp unchanged", kLabelLamp, [] { Unit().Lamp = "HPL 575/115"; }, "HPL 575/115"},
        {"zoom type", kLabelFieldAngle, [] { FixtureTypes(1).TypeMod = "zoom"; }, "ZOOM"},
        {"field angle falls to the smallest", kLabelFieldAngle,
         [] { FixtureTypes(1).AngleFMin = 19; }, "19"},
        {"field angle of the largest", kLabelFieldAngle,
         [] {
             // The largest angle wins when it is set; in the case above it is 0, so the smallest
             // is shown.
             FixtureTypes(1).AngleFMax = 36;
             FixtureTypes(1).AngleFMin = 19;
         },
         "36"},
        {"user label from the symbol", kLabelUserLabel,
         [] { SymbolLibrary(0).Texts(10).String = " Spare "; }, "Spare"},
        {"switch off", kLabelUnitNumber,
         [] {
             Unit().Number = "12";
             Show().ShowInstNums = 0;
         },
         ""},
        {"wattage switch off", kLabelWattage,
         [] {
             Unit().Load = 575;
             Show().ShowWattage = 0;
         },
         ""},
    };
}

TEST_F(LabelTextTest, EachLabelAsTheDesignSaysIt) {
    for (const LabelCase& c : LabelCases()) {
        // Each case starts from a fresh state; otherwise a switch or universe count set by one
        // would leak into the next.
        SetUp();
        c.setUp();
        EXPECT_EQ(Label(c.slot), c.expected) << c.name;
    }
}

// The bound a redraw takes a label's reach from, without building the text, is never shorter
// than the text: for every label of each unit above, and of units whose values write the
// longest numbers (gel codes of 16-bit numbers, negative dimmers, a full scroller, a large
// load and illuminance, field angles that are not whole numbers). A label whose stored value
// is all it shows is bounded by that value's length.
TEST_F(LabelTextTest, TheLengthBoundHoldsEveryLabelsText) {
    std::vector<LabelCase> cases = LabelCases();
    const std::vector<LabelCase> longest = {
        {"gel codes of the longest numbers", kLabelColour,
         [] {
             // The two ends of the 16-bit range. A cell then reads R-32768/L32767, 14 characters,
             // and three cells with their spaces make 44.
             Gels(1).ColorNumber = -32768;
             Gels(2).ColorNumber = 32767;
             for (int cell = 1; cell <= 3; ++cell) {
                 Unit().GelNumber(cell) = "R02";
                 Unit().GelNumber(cell + kInstrumentCircuits) = "L201";
             }
         },
         nullptr},
        {"gels, a scroller and the no-colour text in turn", kLabelColour,
         [] {
             SHOWNOCOLOR = -1;
             NOCOLOR = "no colour";
             NumDMXBus = 3;
             Unit().Accessory = "N";
             Show().ShowScrollerCh = -1;
             // Padded on purpose: the label trims these spaces, so the stored text is longer than
             // what is shown and the bound may count either.
             Unit().AccessoryPatches(1).StartChan = "  1001  ";
             Unit().AccessoryPatches(1).DMXAddr = "-32768";
             Unit().AccessoryPatches(1).Bus = "3";
             // The three cells differ: gel 0 shows nothing, cell 2 shows a code and cell 3,
             // without a gel, the no-colour text. The bound has to cover this mixture.
             Unit().GelNumber(1) = "0";
             Unit().GelNumber(2) = "R02";
         },
         nullptr},
        {"illuminance of a bright unit at its own place", kLabelColour,
         [] {
             // Close to the top of 32 bits. At a throw counted as one foot, 2000000000 / 0.093 is
             // about 21.5 thousand million lux before any gel, eleven digits and the unit.
             FixtureTypes(1).PCMax = 2000000000;
             Unit().BeamOn = -1;
             MeasureSystem = 2;
             SHOWCOLORALIAS = -1;
             Unit().GelNumber(1) = "a long alias of a gel";
             Unit().GelNumber(13) = "another";
         },
         nullptr},
        {"negative dimmers in universe 12", kLabelDimmer,
         [] {
             NumDMXBus = 12;
             Unit().DMXUniverse(1) = "12";
             // The longest text a 16-bit number can have: six characters with its sign, one more
             // than 32767.
             for (int cell = 1; cell <= 3; ++cell) Unit().DimmerNumber(cell) = -32768;
         },
         nullptr},
        {"automated at the last address", kLabelDimmer,
         [] {
             Unit().Automated = 2;
             // The end address, 32767 + 40 - 1 = 32806, no longer fits 16 bits, so the sum must
             // not be taken in that width when the length is bounded.
             Unit().DMXAssign = 32767;
             FixtureTypes(1).NumDMXCh = 40;
         },
         nullptr},
        {"a large load", kLabelWattage, [] { Unit().Load = -2147483647; }, nullptr},
        {"field angles in parts of a degree", kLabelFieldAngle,
         [] {
             // Fractions write more characters than whole angles, and a single-precision value can
             // need an exponent, so the digits before the point do not give the length.
             FixtureTypes(1).AngleFMax = 12.345678f;
             FixtureTypes(2).AngleFMax = 123456789.0f;
             FixtureTypes(2).AngleFMid = 0.5f;
         },
         nullptr},
    };
    cases.insert(cases.end(), longest.begin(), longest.end());
    for (const LabelCase& c : cases) {
        for (const int16_t type : {1, 2}) {
            SetUp();
            // Set before the case's own setUp, so a case that names a type overrides the loop and
            // one that does not is tried with both.
            Unit().Type = type;  // unless the case says which
            c.setUp();
            // Switched on so that slot 10 is exercised too; a hidden label is empty and would meet
            // any bound.
            Show().ShowUserLabel = -1;
            for (int16_t slot = 1; slot <= 10; ++slot) {
                // The bound may be too long but never too short: a label wider than its bound
                // could reach into the redrawn area and still be passed over.
                EXPECT_GE(InstrumentLabelLengthBound(1, slot, 0), Label(slot).size())
                    << c.name << ", type " << type << ", label " << slot << ": " << Label(slot);
            }
        }
    }
    SetUp();
    Unit().Number = "12A";
    Unit().Lamp = "HPL 575/115";
    Unit().Load = 575;
    Unit().Type = 2;
    Unit().Purpose(1) = "Warm wash";
    // Equality from here on: these labels show the stored value as it is, so a looser bound would
    // only cost needless redraws.
    EXPECT_EQ(InstrumentLabelLengthBound(1, kLabelUnitNumber, 0), 3u);
    EXPECT_EQ(InstrumentLabelLengthBound(1, kLabelLamp, 0), 11u);
    EXPECT_EQ(InstrumentLabelLengthBound(1, kLabelWattage, 0), 3u);
    EXPECT_EQ(InstrumentLabelLengthBound(1, kLabelPurpose, 0), 9u);
    // The table ends at unit 1, and a unit outside it has no text and hence a bound of 0.
    EXPECT_EQ(InstrumentLabelLengthBound(2, kLabelUnitNumber, 0), 0u);
}

// A unit 20 ft above its focus point with a fixed-angle type of 40000 cd gives 100 fc through
// clear gel; its two gels of 50 and 80 percent leave 40 percent of it.
TEST_F(LabelTextTest, ColourLabelEndsWithTheIlluminanceThroughItsGels) {
    FixtureTypes(1).NumCircuits = 1;
    FixtureTypes(1).PCMax = 40000;
    Unit().Trim = 20;
    // Adds the illuminance to the end of the colour label; the colour cases above that leave it
    // unset show gels alone.
    Unit().BeamOn = -1;
    // 40000 / (20 x 20) = 100. With no gel text in front, the two separating spaces are left out
    // as well.
    EXPECT_EQ(Label(kLabelColour), "100fc");
    Unit().GelNumber(1) = "R02";
    Unit().GelNumber(13) = "L201";
    EXPECT_EQ(Label(kLabelColour), "R02/L201  40fc");
    MeasureSystem = 2;  // 40000 / (400 x 0.093) x 40 % = 430.1 lux
    EXPECT_EQ(Label(kLabelColour), "R02/L201  430lux");
    Show().ShowColorNum = 0;  // the gels hidden, the illuminance stays
    // The figure is the one through clear gel, 40000 / (400 x 0.093) = 1075.3: gels that are not
    // shown take nothing off it.
    EXPECT_EQ(Label(kLabelColour), "1075lux");
    // A second gel whose product with the first overflows 16 bits (50 x 700) leaves the
    // transmission of the first: 50 percent of 100 fc.
    Show().ShowColorNum = -1;
    MeasureSystem = 1;
    Gels(2).Transmission = 700;
    EXPECT_EQ(Label(kLabelColour), "R02/L201  50fc");
    // A focus point at the fixture itself still gives a number to show (the throw counts as
    // one foot), never an empty value before the unit.
    Show().ShowColorNum = 0;
    Unit().Trim = 0;
    EXPECT_EQ(Label(kLabelColour), "40000fc");
}

// The colour label of a unit whose candela, throw and gel are set: the candela over the square
// of the throw, in foot-candles or lux, through the gel's transmission.
TEST_F(LabelTextTest, IlluminanceLabelForCandelaThrowAndGel) {
    struct Case {
        int32_t candela;
        float throwFeet;
        int16_t transmission;  // of gel R02; 0 when the unit has no gel
        int16_t measure;
        const char* expected;
    };
    const Case cases[] = {
        {75000, 20, 0, 1, "188fc"},          // 187.5, halves to even: 188
        {75000, 20, 74, 1, "R02  139fc"},    // 187.5 x 0.74 = 138.75
        {75000, 20, 100, 1, "R02  188fc"},   // a clear filter takes nothing
        {400000, 30, 0, 1, "444fc"},         // 444.4
        {400000, 30, 7, 1, "R02  31fc"},     // a deep blue: 31.1
        {20000, 10, 0, 2, "2151lux"},        // 200 fc over 0.093 square metres per square foot
        {20000, 10, 50, 2, "R02  1075lux"},  // 1075.3
        {1000, 40, 0, 1, "1fc"},             // 0.625
        {0, 20, 0, 1, "0fc"},                // no photometric data
    };
    for (const Case& c : cases) {
        // Brings back the gel's own transmission and an empty gel name, so a row without a gel
        // does not inherit the one before.
        SetUp();
        FixtureTypes(1).NumCircuits = 1;
        FixtureTypes(1).PCMax = c.candela;
        // Both ends of the zoom range alike, so the beam's focus has no say in the candela.
        FixtureTypes(1).PCMin = c.candela;
        // The unit hangs on no position, so no yoke length is taken off and the trim is the whole
        // throw.
        Unit().Trim = c.throwFeet;
        Unit().BeamOn = -1;
        MeasureSystem = c.measure;
        // With no gel all the light counts: 75000 / 400 = 187.5 gives 188fc, and no code or spaces
        // stand before it.
        if (c.transmission > 0) {
            Gels(1).Transmission = c.transmission;
            Unit().GelNumber(1) = "R02";
        }
        EXPECT_EQ(Label(kLabelColour), c.expected)
            << c.candela << " cd at " << c.throwFeet << " ft through " << c.transmission << " %";
    }
}

// A gel's code is its maker's initial and its number as Format(number, "0#") writes it, for
// numbers of one, two and more digits, 0, the largest and the negative ones.
TEST_F(LabelTextTest, AGelCodeWritesItsNumberAsTheTwoDigitFormat) {
    // The alias the gel is found by, which stays fixed while the colour number changes: with
    // number 201 the label reads R201 although the unit still names R02.
    Unit().GelNumber(1) = "R02";
    for (const int16_t number : {0, 1, 9, 10, 42, 99, 100, 201, 4512, 32767, -1, -7, -10, -32768}) {
        SCOPED_TRACE(number);
        Gels(1).ColorNumber = number;
        // The expected text comes from the general formatter, so the label has to agree with it on
        // padding and sign alike: 7 gives 07, and -7 gives -07.
        EXPECT_EQ(Label(kLabelColour), "R" + vb::Format(int32_t{number}, "0#"));
    }
    // Pins the formatter itself, so that the comparison above cannot pass with both sides wrong in
    // the same way.
    EXPECT_EQ(vb::Format(int32_t{7}, "0#"), "07");
}

// A field angle is written as CStr writes it: whole angles of one to seven digits, parts of a
// degree, and angles of a million and more.
TEST_F(LabelTextTest, AFieldAngleIsWrittenAsCStrWritesIt) {
    // 999999 and 1e6 lie either side of the step from six to seven digits. 1.0000001 is not a
    // whole number, though at the seven digits CStr keeps it reads as 1.
    for (const float angle : {1.0f, 9.0f, 19.0f, 26.0f, 100.0f, 4096.0f, 999999.0f, 1e6f,
                              1234567.0f, 3e9f, 1.5f, 12.345678f, 59.99f, 1.0000001f}) {
        SCOPED_TRACE(angle);
        FixtureTypes(1).AngleFMax = angle;
        EXPECT_EQ(Label(kLabelFieldAngle), vb::CStr(angle));
    }
    // Fixes one result by hand, as the loop only shows that the label and CStr agree with each
    // other.
    EXPECT_EQ(vb::CStr(26.0f), "26");
}

TEST_F(LabelTextTest, OutsideTheTablesGivesNothing) {
    Unit().Number = "1";
    EXPECT_EQ(GetInstrumentLabelText(2, kLabelUnitNumber, 0), "");
    // Entry 0 exists in the array but counts as no unit.
    EXPECT_EQ(GetInstrumentLabelText(0, kLabelUnitNumber, 0), "");
    EXPECT_EQ(GetInstrumentLabelText(1, 11, 0), "");
    Show().ShowUserLabel = -1;
    // The switch is on, so the empty text comes from the symbol index lying beyond the library.
    EXPECT_EQ(GetInstrumentLabelText(1, kLabelUserLabel, 5), "");
    // The type field can hold text. The unit number does not depend on the type, so it is still
    // printed when no type can be found.
    Unit().Type = "not a number";
    EXPECT_EQ(Label(kLabelUnitNumber), "1");
}

}  // namespace
