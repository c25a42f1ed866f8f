// Putting focus points, instrument label places and placed-symbol texts back
// to their defaults.
#include "cad/engine/attribute_resets.h"

#include <gtest/gtest.h>

#include <string>

#include "cad/cad_testing.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"

namespace {

using cadtest::Add;
using cadtest::Item;

class AttributeResetsTest : public ::testing::Test {
  protected:
    void SetUp() override { cadtest::SetUpPlot(); }
    // ViewerMode is global, and tests here set it to -1. Left on, it would turn the resets of a
    // later test into no-ops.
    void TearDown() override { ViewerMode = 0; }

    // The focus starts 50 and -20 away from the unit and 9 high, so a reset changes all three
    // coordinates. The first unit added gets index 1, which the tests rely on.
    static int32_t AddUnit(float x, float y, int16_t flag = 0) {
        Instrument u = Item<Instrument>();
        u.Flag = flag;
        u.X = x;
        u.Y = y;
        u.FocusX = x + 50;
        u.FocusY = y - 20;
        u.FocusZ = 9;
        return Add(Instruments, u);
    }
    // On the unit means the same X and Y and a height of 0. With onUnit false a single differing
    // coordinate is enough, so that check does not prove the focus untouched.
    static void ExpectFocusOnUnit(int32_t i, bool onUnit) {
        const Instrument& u = Instruments(i);
        EXPECT_EQ(u.FocusX == u.X && u.FocusY == u.Y && u.FocusZ == 0, onUnit)
            << "unit " << i << " focus " << u.FocusX << ", " << u.FocusY << ", " << u.FocusZ;
    }
};

TEST_F(AttributeResetsTest, FocusPointsBackOnTheirUnitsDeletedOnesIncluded) {
    AddUnit(1, 2);
    AddUnit(3, 4, -1);
    AddUnit(5, 6);
    ResetAllFocusPoints();
    for (int32_t i = 1; i <= 3; ++i) ExpectFocusOnUnit(i, true);
}

TEST_F(AttributeResetsTest, OneFocusPointOrNoneForABadIndex) {
    AddUnit(1, 2);
    AddUnit(3, 4);
    // With two units, 3 is the first index past the end. A bad index returns 0 and must leave both
    // units alone.
    for (int32_t bad : {3, -1, 40000}) EXPECT_EQ(ResetFocusPoint(bad), 0);
    ExpectFocusOnUnit(1, false);
    ExpectFocusOnUnit(2, false);
    ResetFocusPoint(2);
    ExpectFocusOnUnit(1, false);
    ExpectFocusOnUnit(2, true);
    // Index 0 stands for all units; unit 1 still had its focus away until this call.
    ResetFocusPoint(0);
    ExpectFocusOnUnit(1, true);
}

// 33000 is past 32767, the largest signed 16-bit value, so a loop counting in 16 bits would never
// reach this record. Both ways of resetting everything are tried, with the focus moved away again
// in between.
TEST_F(AttributeResetsTest, FocusResetReachesPastSixteenBits) {
    Instruments.ReDim(0, 33000);
    Instruments(33000).X = 7;
    Instruments(33000).FocusX = 70;
    ResetAllFocusPoints();
    EXPECT_EQ(Instruments(33000).FocusX, 7.0f);
    Instruments(33000).FocusX = 70;
    ResetFocusPoint(0);
    EXPECT_EQ(Instruments(33000).FocusX, 7.0f);
}

TEST_F(AttributeResetsTest, ViewerModeKeepsTheFocusPoints) {
    AddUnit(1, 2);
    ViewerMode = -1;
    ResetAllFocusPoints();
    ExpectFocusOnUnit(1, false);
}

// Fixture type 1 draws with symbol 1, its alternate with symbol 2; slot k of
// symbol s sits at (10 s + k, -k) and is shown on even k.
class LabelResetsTest : public AttributeResetsTest {
  protected:
    // The base set-up resets the program state, so it runs before the tables below are filled.
    void SetUp() override {
        AttributeResetsTest::SetUp();
        SymbolLibrary.ReDim(0, 2);
        // X runs from 11 to 20 for symbol 1 and from 21 to 30 for symbol 2, so no two slots share
        // a place and a mix-up of symbol or slot shows. Slot 3 of symbol 2, for example, sits at
        // (23, -3) with Flag -1, hidden.
        for (int s = 1; s <= 2; ++s)
            for (int k = 1; k <= 10; ++k) {
                SymbolTextSlot& slot = SymbolLibrary(s).Texts(k);
                slot.X = static_cast<float>(10 * s + k);
                slot.Y = static_cast<float>(-k);
                slot.Flag = static_cast<int16_t>(k % 2 == 0 ? 0 : -1);
            }
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).GraphIndex2 = 2;
    }
    static int32_t AddTyped(VariantValue type, int16_t useGraphic) {
        Instrument u = Item<Instrument>();
        u.Type = std::move(type);
        u.UseGraphic = useGraphic;
        // No library slot holds 5, 99, 99, so a label still carrying these values was not written.
        for (int k = 1; k <= 10; ++k) u.Labels(k) = AttributeLabel{5, 99, 99};
        return Add(Instruments, u);
    }
    // Whether every label slot of the unit holds symbol s's slot (or, for 0, is untouched).
    static void ExpectLabelsFrom(int32_t unit, int s) {
        for (int k = 1; k <= 10; ++k) {
            const AttributeLabel& l = Instruments(unit).Labels(k);
            const AttributeLabel want =
                s == 0 ? AttributeLabel{5, 99, 99}
                       : AttributeLabel{int16_t(k % 2 == 0 ? 0 : -1), float(10 * s + k), float(-k)};
            // The checks below print only the two values; the trace adds which unit and slot they
            // belong to.
            SCOPED_TRACE("unit " + std::to_string(unit) + " slot " + std::to_string(k));
            EXPECT_EQ(l.Flag, want.Flag);
            EXPECT_EQ(l.X, want.X);
            EXPECT_EQ(l.Y, want.Y);
        }
    }
};

// The type may be stored as text or as a number, and "1" and 1 must both lead to fixture type 1.
// UseGraphic -1 selects GraphIndex2, here symbol 2.
TEST_F(LabelResetsTest, LabelsFromTheNormalOrAlternateSymbol) {
    const int32_t normal = AddTyped(VariantValue("1"), 0);
    const int32_t alternate = AddTyped(VariantValue(1), -1);
    ResetInstrumentAttributes(0);
    ExpectLabelsFrom(normal, 1);
    ExpectLabelsFrom(alternate, 2);
}

TEST_F(LabelResetsTest, OneUnitOrEveryUnitDeletedOnesIncluded) {
    const int32_t a = AddTyped(VariantValue(1), 0);
    const int32_t b = AddTyped(VariantValue(1), 0);
    Instruments(b).Flag = -1;
    ResetInstrumentAttributes(b);
    ExpectLabelsFrom(a, 0);
    ExpectLabelsFrom(b, 1);
    // A negative index means every unit, as 0 does. ResetFocusPoint differs: there -1 does
    // nothing.
    ResetInstrumentAttributes(-4);
    ExpectLabelsFrom(a, 1);
    ResetInstrumentAttributes(99);  // past the table: nothing
}

TEST_F(LabelResetsTest, UnitsWithoutASymbolKeepTheirLabels) {
    const int32_t pastTypes = AddTyped(VariantValue(2), 0);
    const int32_t negative = AddTyped(VariantValue(-1), 0);
    // A type that is not a number must be passed over without an error ending the run.
    const int32_t notANumber = AddTyped(VariantValue("Fresnel"), 0);
    FixtureTypes.ReDim(0, 2);  // type 2 draws with a symbol past the library
    FixtureTypes(1).GraphIndex1 = 1;
    FixtureTypes(2).GraphIndex1 = 7;
    const int32_t pastLibrary = AddTyped(VariantValue(2), 0);
    // The good unit is added last, so its new labels prove that the reset went on past the units
    // it had to skip.
    const int32_t good = AddTyped(VariantValue(1), 0);
    ResetInstrumentAttributes(0);
    ExpectLabelsFrom(pastTypes, 0);
    ExpectLabelsFrom(negative, 0);
    ExpectLabelsFrom(notANumber, 0);
    ExpectLabelsFrom(pastLibrary, 0);
    ExpectLabelsFrom(good, 1);
}

// The definition is handed in directly and need not be in SymbolLibrary. Everything in a text slot
// checked here comes from it except Justify, which stays the placement's own.
TEST_F(AttributeResetsTest, SymbolTextsBackToTheLibraryKeepingTheirAlignment) {
    SymbolDefinition lib;
    for (int k = 1; k <= 10; ++k) {
        SymbolTextSlot& s = lib.Texts(k);
        s.X = static_cast<float>(k);
        s.Y = static_cast<float>(2 * k);
        s.String = "T" + std::to_string(k);
        s.Flag = -1;
        s.Justify = 0;
        s.FontStyle = "Arial";
        s.FontSize = 9;
        s.FontBold = -1;
        s.FontItalic = -1;
        s.FontUnderline = -1;
    }
    SymbolPlacement p = Item<SymbolPlacement>();
    for (int k = 1; k <= 10; ++k) {
        p.Texts(k).String = "mine";
        p.Texts(k).FontStyle = "Courier New";
        p.Texts(k).Justify = 1;
    }
    // One slot differs from the rest, so a reset that wrote a single alignment to all slots would
    // be caught, as would one that copied the library's 0.
    p.Texts(3).Justify = 2;  // right-aligned
    const int32_t i = Add(SymbolPlacements, p);
    ResetSymbolTextAttributes(lib, i);
    for (int k = 1; k <= 10; ++k) {
        const SymbolTextSlot& got = SymbolPlacements(i).Texts(k);
        const SymbolTextSlot& want = lib.Texts(k);
        SCOPED_TRACE("slot " + std::to_string(k));
        EXPECT_EQ(got.X, want.X);
        EXPECT_EQ(got.Y, want.Y);
        EXPECT_EQ(got.String, want.String);
        EXPECT_EQ(got.Flag, want.Flag);
        EXPECT_EQ(got.FontStyle, want.FontStyle);
        EXPECT_EQ(got.FontSize, want.FontSize);
        EXPECT_EQ(got.FontBold, want.FontBold);
        EXPECT_EQ(got.FontItalic, want.FontItalic);
        EXPECT_EQ(got.FontUnderline, want.FontUnderline);
        EXPECT_EQ(got.Justify, k == 3 ? 2 : 1);  // the placement's own alignment
    }
    // Index 0 names no placement here, unlike in the instrument resets, where it means every unit.
    // 5 is past the only record.
    ResetSymbolTextAttributes(lib, 0);  // no placement: nothing, no failure
    ResetSymbolTextAttributes(lib, 5);
    // The text is changed first; without the ViewerMode check the reset would bring back "T1".
    SymbolPlacements(i).Texts(1).String = "edited";
    ViewerMode = -1;
    ResetSymbolTextAttributes(lib, i);
    EXPECT_EQ(SymbolPlacements(i).Texts(1).String, "edited");
}

}  // namespace
