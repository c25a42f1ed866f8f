// Circuit items of older designs become distros after every read.
#include <gtest/gtest.h>

#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "plotfile_testing.h"

namespace plotfile_test {
namespace {

class CircuitConversionTest : public DesignFileTest {
  protected:
    void SetUp() override {
        DesignFileTest::SetUp();
        // The library: the default symbol and a "Circuit" symbol.
        SymbolLibrary.ReDim(0, 2);
        // Symbols 0 and 2 place text slot 10 differently, (1, 2) against (5, -6), so a distro's
        // label position tells which symbol the conversion used.
        SymbolLibrary(0).Name = "Default";
        SymbolLibrary(0).Texts(10).X = 1.0f;
        SymbolLibrary(0).Texts(10).Y = 2.0f;
        SymbolLibrary(1).Name = "Dimmer";
        // Written in lower case to show that the symbol is found whatever its case, and that the
        // new type's Graphic takes the symbol's own spelling.
        SymbolLibrary(2).Name = "circuit";
        SymbolLibrary(2).Texts(10).X = 5.0f;
        SymbolLibrary(2).Texts(10).Y = -6.0f;
        // Layer 7 differs from the default distro layer 4, and drawing 3 from the circuits' page
        // 9, so each value on a distro reveals where it came from.
        CurrentLayer = 7;
        CurrentDrawing = 3;
        DefaultLayerDistro = 4;
    }
    // Fills places 1 to n and sets CircuitCount to match; tests that need the count and the table
    // to disagree change one afterwards. With n = 2, C1 lies at X 10 and C2 at X 20.
    static void AddCircuits(int n) {
        Circuits.ReDim(0, n);
        for (int i = 1; i <= n; ++i) {
            Circuits(i).Number = "C" + std::to_string(i);
            Circuits(i).X = 10.0f * static_cast<float>(i);
            Circuits(i).Y = -3.0f;
            Circuits(i).Page = 9;
        }
        CircuitCount = n;
    }
};

TEST_F(CircuitConversionTest, ADesignWithoutDistroTypesGetsTheCircuitType) {
    DistroTypes.ReDim(0, 0);
    AddCircuits(2);
    // This distro holds place 1, so the converted ones are appended at 2 and 3 and numbered by
    // place: C1 becomes distro 2, which is why the checks use d - 1.
    Distros.ReDim(0, 1);  // a distro the design has already
    ConvertCircuitsToDistros();
    ASSERT_EQ(DistroTypes.UBound(), 1);
    EXPECT_EQ(DistroTypes(1).Number, "1");
    EXPECT_EQ(DistroTypes(1).Type, "Circuit");
    EXPECT_EQ(DistroTypes(1).Graphic, "circuit");
    ASSERT_EQ(Distros.UBound(), 3);
    for (int32_t d = 2; d <= 3; ++d) {
        const Distro& distro = Distros(d);
        EXPECT_EQ(distro.Flag, 0);
        EXPECT_EQ(distro.Number, std::to_string(d));
        EXPECT_EQ(distro.Page, 3);   // the current drawing
        EXPECT_EQ(distro.Layer, 4);  // the default distro layer
        EXPECT_EQ(distro.Type, "Circuit");
        EXPECT_EQ(distro.X, 10.0f * static_cast<float>(d - 1));
        EXPECT_EQ(distro.Y, -3.0f);
        EXPECT_EQ(distro.Label, "C" + std::to_string(d - 1));
        EXPECT_EQ(distro.LabelX, 5.0f);  // text slot 10 of the circuit symbol
        EXPECT_EQ(distro.LabelY, -6.0f);
    }
    // The last distro added becomes the current one, while the current layer and drawing come out
    // as they were before the conversion.
    EXPECT_EQ(CurrentDistro, 3);
    EXPECT_EQ(CurrentLayer, 7);
    EXPECT_EQ(CurrentDrawing, 3);
}

TEST_F(CircuitConversionTest, WithoutACircuitSymbolTheDefaultSymbolPlacesTheLabels) {
    // Takes away the only symbol whose name matches, which leaves symbol 0 for both the type's
    // Graphic and the label position.
    SymbolLibrary(2).Name = "Other";
    DistroTypes.ReDim(0, 0);
    AddCircuits(1);
    ConvertCircuitsToDistros();
    EXPECT_EQ(DistroTypes(1).Graphic, "Default");
    EXPECT_EQ(Distros(1).LabelX, 1.0f);
    EXPECT_EQ(Distros(1).LabelY, 2.0f);
}

TEST_F(CircuitConversionTest, AnExistingCircuitTypeIsUsedOrOneIsAdded) {
    DistroTypes.ReDim(0, 2);
    DistroTypes(1).Type = "Rack";
    // The type is matched without regard to case, and the distro takes the spelling found in the
    // table, so no second circuit type appears.
    DistroTypes(2).Type = "CIRCUIT";
    AddCircuits(1);
    ConvertCircuitsToDistros();
    EXPECT_EQ(DistroTypes.UBound(), 2);
    EXPECT_EQ(Distros(1).Type, "CIRCUIT");
    EXPECT_EQ(Distros(1).LabelX, 1.0f);  // the type was there: symbol 0 places the label

    // The second half starts from a new design, so that Distros(1) below is the one this
    // conversion adds; SetUp has to run again to put the symbols back.
    ResetDesign();
    SetUp();
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack";
    AddCircuits(1);
    ConvertCircuitsToDistros();
    ASSERT_EQ(DistroTypes.UBound(), 2);
    EXPECT_EQ(DistroTypes(1).Type, "Rack");
    EXPECT_EQ(DistroTypes(2).Number, "2");
    // The new type goes after the existing ones, numbered by its place, and "Rack" stays at 1.
    EXPECT_EQ(DistroTypes(2).Type, "Circuit");
    EXPECT_EQ(DistroTypes(2).Graphic, "circuit");
    EXPECT_EQ(Distros(1).LabelX, 5.0f);
}

TEST_F(CircuitConversionTest, NoCircuitsAddNothingToADesignWithTypes) {
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Rack";
    AddCircuits(3);
    // The three records stay in the table; the count alone decides that there is nothing to
    // convert, and then no circuit type is added either.
    CircuitCount = 0;
    ConvertCircuitsToDistros();
    EXPECT_EQ(DistroTypes.UBound(), 1);
    EXPECT_EQ(Distros.UBound(), 0);
}

TEST_F(CircuitConversionTest, OnlyTheCountedLiveCircuitsBecomeDistros) {
    AddCircuits(4);
    Circuits(2).Flag = -1;  // a deleted circuit stays deleted
    // The conversion has to stop at the table's end, place 4, instead of trusting the count. The
    // deleted C2 leaves no gap: C1, C3 and C4 become distros 1, 2 and 3.
    CircuitCount = 6;       // more than the table holds
    ConvertCircuitsToDistros();
    ASSERT_EQ(Distros.UBound(), 3);
    EXPECT_EQ(Distros(1).Label, "C1");
    EXPECT_EQ(Distros(2).Label, "C3");
    EXPECT_EQ(Distros(3).Label, "C4");
}

}  // namespace
}  // namespace plotfile_test
