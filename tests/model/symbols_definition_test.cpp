// Graphic symbols: the built-in default symbol, slot packing, the old
// accessory codes and the keys of a GRAPHIC section.
#include "model/symbols_definition.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Checks graphic symbols first as records in memory, then as the keys of a GRAPHIC section. The
// storage tests build a SymbolDefinition with FullPrimitive or FullSymbol, write it through a
// KeyedFile using kSymbolDefinitionKeys, read it into a fresh record and compare that with the
// source, passed through AsStored where some fields are dropped. The read pass carries the library
// version and the section index, and both change the result. SymbolLibrary and the polyline step
// hook are shared program state, so the fixture resets the state before a test and clears the hook
// after it.
class SymbolTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    // The round-trip test installs a step that counts into one of its own local variables.
    // Clearing it here, even when an assertion ended the test early, keeps a later polyline slot
    // from running a step whose counter is gone.
    void TearDown() override { SymbolLibraryValues().SymbolPolylinePointsStep = nullptr; }
};

TEST_F(SymbolTest, StartUpLibraryHoldsTheDefaultSymbol) {
    // The bounds are asserted rather than expected, because the next lines index symbol 0 and
    // would mean nothing without it.
    ASSERT_EQ(SymbolLibrary.LBound(), 0);
    ASSERT_EQ(SymbolLibrary.UBound(), 0);
    const SymbolDefinition& s = SymbolLibrary(0);
    EXPECT_EQ(s.Number, 0);
    EXPECT_EQ(s.Name, "Default");
    EXPECT_EQ(s.Manuf, "Generic");
    EXPECT_EQ(s.Lib, "GENERIC");
    EXPECT_EQ(s.MinX, -4.0f);
    EXPECT_EQ(s.MinY, -7.0f);
    EXPECT_EQ(s.MaxX, 4.0f);
    EXPECT_EQ(s.MaxY, 2.0f);
    EXPECT_EQ(s.MinZ, 0.0f);
    EXPECT_EQ(s.MaxZ, 0.0f);
    // A row holds StartX, StartY, EndX, EndY. Together the four lines trace the -4..4 by -7..2 box
    // that the Min and Max fields give, so changing the outline means changing the bounds too.
    // Lines counts from 1 and the table from 0, hence k - 1.
    const float edges[4][4] = {{-4, -7, 4, -7}, {-4, -7, -4, 2}, {4, -7, 4, 2}, {-4, 2, 4, 2}};
    for (int k = 1; k <= 4; ++k) {
        const SymbolPrimitive& p = s.Lines(k);
        EXPECT_EQ(p.Type, 7) << k;
        EXPECT_EQ(p.Flag, -1) << k;
        EXPECT_EQ(p.DrawID, 0) << k;
        EXPECT_EQ(p.Layer, 0) << k;
        EXPECT_EQ(p.Simplified, 1) << k;
        EXPECT_EQ(p.Thickness, 1) << k;
        EXPECT_EQ(p.LineStyle, 0) << k;
        EXPECT_EQ(p.StartX, edges[k - 1][0]) << k;
        EXPECT_EQ(p.StartY, edges[k - 1][1]) << k;
        EXPECT_EQ(p.EndX, edges[k - 1][2]) << k;
        EXPECT_EQ(p.EndY, edges[k - 1][3]) << k;
    }
    // The 296 slots behind the outline must equal a freshly made primitive, so nothing is left in
    // them that a count or a write could take for an element.
    for (int k = 5; k <= 300; ++k)
        EXPECT_RECORD_EQ(s.Lines(k), SymbolPrimitive{}, kSymbolPrimitiveKeys) << k;
    struct Label {
        const char* text;
        float x, y;
    };
    // Position matters: entry 0 is text slot 1, so UNIT is slot 1, CHANNEL slot 3 and the user
    // label slot 10.
    const Label labels[10] = {{"UNIT", 0, -1},      {"COLOR", 0, -8},  {"CHANNEL", 0, 4},
                              {"DIMMER", 0, 5.5f},  {"CIRCUIT", 0, 7}, {"FOCUS", 0, -9.5f},
                              {"WATT", 0, -2.5f},   {"LAMP", 0, -4},   {"ANGLE", 0, -5.5f},
                              {"User Label", 8, -5}};
    for (int t = 1; t <= 10; ++t) {
        const SymbolTextSlot& ts = s.Texts(t);
        EXPECT_EQ(ts.String, labels[t - 1].text);
        EXPECT_EQ(ts.X, labels[t - 1].x) << t;
        EXPECT_EQ(ts.Y, labels[t - 1].y) << t;
        EXPECT_EQ(ts.Flag, 0) << t;
        EXPECT_EQ(ts.FontStyle, "Arial") << t;
        EXPECT_EQ(ts.FontSize, 10.0f) << t;
        EXPECT_EQ(ts.FontBold + ts.FontItalic + ts.FontUnderline + ts.Justify, 0) << t;
    }
}

TEST_F(SymbolTest, DefaultSymbolArrayUsesSmallerFonts) {
    // The array starts with six elements, so the upper bound of 0 below shows that the call
    // resizes it instead of just filling element 0.
    VbArray<SymbolDefinition> symbols(0, 5);
    InitDefaultSymbolArray(symbols);
    ASSERT_EQ(symbols.UBound(), 0);
    // Slot 3 (CHANNEL) stays at 10, slot 10 (the user label) drops to 6 and the other eight use 8.
    const float sizes[10] = {8, 8, 10, 8, 8, 8, 8, 8, 8, 6};
    for (int t = 1; t <= 10; ++t) EXPECT_EQ(symbols(0).Texts(t).FontSize, sizes[t - 1]) << t;
    // Everything else as the library's default symbol.
    SymbolDefinition same = symbols(0);
    // Setting the sizes back to 10 on a copy lets one whole-record comparison show that, among the
    // keyed fields, the font size is the sole difference.
    for (int t = 1; t <= 10; ++t) same.Texts(t).FontSize = 10.0f;
    EXPECT_RECORD_EQ(same, MakeDefaultSymbol(), kSymbolDefinitionKeys);
}

TEST_F(SymbolTest, OldAccessoryCodes) {
    // The two tables pair up by position. A code is mapped once and not followed further: 1
    // becomes 5 and stays 5, although 5 itself maps to 10. Codes without a new number, among them
    // 0 and the negative -3, come back unchanged.
    const int16_t from[] = {1, 2, 3, 4, 5, 6, 7, 8, 9, 21, 24, 10, 20, 22, 23, 25, 0, -3};
    const int16_t to[] = {5, 6, 9, 14, 10, 2, 7, 26, 21, 21, 27, 10, 20, 22, 23, 25, 0, -3};
    for (size_t i = 0; i < std::size(from); ++i) {
        int16_t old = from[i];
        ConvertOldAttrCode(old, 2.0);
        EXPECT_EQ(old, to[i]) << from[i];
        int16_t current = from[i];
        // From version 3.0 on, the codes are already the new ones. Converting them again would
        // turn a valid 5 into 10.
        ConvertOldAttrCode(current, 3.0);
        EXPECT_EQ(current, from[i]);
    }
}

TEST_F(SymbolTest, PackingMovesUsedSlotsForwardInOrder) {
    SymbolDefinition s;
    // Slot 300 is the last one a symbol has, so both the count and the packing must scan to the
    // very end.
    for (int k : {2, 5, 9, 300}) {
        s.Lines(k).Flag = -1;
        s.Lines(k).DrawID = static_cast<int16_t>(k);
    }
    s.Lines(7).DrawID = 77;  // an empty slot keeps its leftovers, behind the used ones
    // Flag alone decides whether a slot is used. Slot 7 has a DrawID but no Flag, so the count is
    // 4 and not 5.
    EXPECT_EQ(CountSymbolPrimitives(s), 4);
    PackSymbolSlots(s);
    EXPECT_EQ(s.Lines(1).DrawID, 2);
    EXPECT_EQ(s.Lines(2).DrawID, 5);
    EXPECT_EQ(s.Lines(3).DrawID, 9);
    EXPECT_EQ(s.Lines(4).DrawID, 300);
    for (int k = 1; k <= 4; ++k) EXPECT_EQ(s.Lines(k).Flag, -1);
    // The slots that were moved from must end up unused. If slot 300 kept its Flag after moving to
    // slot 4, the element would be counted twice.
    for (int k = 5; k <= 300; ++k) EXPECT_EQ(s.Lines(k).Flag, 0);
    EXPECT_EQ(CountSymbolPrimitives(s), 4);
}

// Gives nearly every field a value other than its default, so that a key left out of the table
// shows up as a difference. The seed separates the slots: seed 2 gives StartX 2.5, EndX 1.5 and
// CenterX 4. It is also the DrawID, by which later tests tell where a slot came from.
SymbolPrimitive FullPrimitive(int16_t type, int seed) {
    SymbolPrimitive p;
    p.lineID = "ID" + std::to_string(seed);
    p.DrawID = static_cast<int16_t>(seed);
    p.Type = type;
    p.Flag = -1;
    p.Attr = 3;
    // Negative on purpose: a polyline must come back with 1, its absolute value.
    p.Closed = -1;
    p.Layer = 6;
    // A missing Simplified key reads as 1, so 0 is the value that proves the key was stored.
    p.Simplified = 0;
    const float f = static_cast<float>(seed);
    p.StartX = f + 0.5f;
    p.StartY = f + 1.5f;
    p.StartZ = f + 2.5f;
    p.EndX = f - 0.5f;
    p.EndY = f - 1.5f;
    p.EndZ = f - 2.5f;
    p.CenterX = f * 2;
    p.CenterY = f * 3;
    p.CenterZ = f * 4;
    p.Radius = 1.75f;
    p.Aspect = 0.5f;
    p.AngleStart = 0.25f;
    p.AngleEnd = 3.0f;
    p.Thickness = 2;
    p.LineStyle = 3;
    p.FillPat = 4;
    p.ObjectColor = 0x00FF8040;
    p.FillColor = 0x00123456;
    return p;
}

// What a slot keeps through the library file: no Z, no fill colour, the
// keys of its own element type only, Closed as its absolute value.
SymbolPrimitive AsStored(SymbolPrimitive p) {
    // The primitive is passed by value, so the caller's record keeps its full contents and can
    // still be compared or packed afterwards.
    p.StartZ = p.EndZ = p.CenterZ = 0.0f;
    p.FillColor = 0;
    // Centre and angles belong to arcs alone here. A circle keeps its radius but is expected back
    // with a zero centre.
    if (p.Type != kSymbolArc) p.CenterX = p.CenterY = p.AngleStart = p.AngleEnd = 0.0f;
    if (p.Type != kSymbolCircle && p.Type != kSymbolEllipse && p.Type != kSymbolArc)
        p.Radius = 0.0f;
    if (p.Type != kSymbolEllipse) p.Aspect = 0.0f;
    p.Closed = p.Type == kSymbolPolyline ? static_cast<int16_t>(std::abs(p.Closed)) : 0;
    return p;
}

SymbolDefinition FullSymbol() {
    SymbolDefinition s;
    // Differs from the section index 7 used in the round trip, so the test can tell which of the
    // two numbers reaches the file.
    s.Number = 99;
    s.Flag = -1;
    s.Name = "Source Four 26";
    s.refID = 5120;
    s.Class = -1;
    s.Lib = "ETC";
    s.Manuf = "ETC";
    s.Notes = "plan view";
    s.Description = "ellipsoidal";
    s.MinX = -5.5f;
    s.MinY = -9.25f;
    s.MinZ = -1.0f;
    s.MaxX = 5.5f;
    s.MaxY = 3.0f;
    s.MaxZ = 2.0f;
    s.Terms = 4;
    const int16_t types[] = {7, 8, 9, 10, 11, 17};
    for (int k = 1; k <= 6; ++k) s.Lines(k) = FullPrimitive(types[k - 1], k);
    for (int t = 1; t <= 10; ++t) {
        SymbolTextSlot& ts = s.Texts(t);
        // Odd slots get -1 and even slots 1, which shows that the sign of a text flag survives,
        // unlike the sign of Closed.
        ts.Flag = static_cast<int16_t>(t % 2 ? -1 : 1);
        ts.X = 0.5f * t;
        ts.Y = -0.25f * t;
        ts.String = "LABEL" + std::to_string(t);
        ts.Justify = 2;
        ts.FontStyle = "Helvetica";
        ts.FontSize = 7.5f + t;
        ts.FontBold = 1;
        ts.FontItalic = -1;
        ts.FontUnderline = 1;
        // Color has no key among the text keys, so the round trip expects 0 for it after reading.
        ts.Color = 0xFF;
    }
    return s;
}

TEST_F(SymbolTest, EveryStoredFieldRoundTripsThroughTheStore) {
    int polylineSteps = 0;
    // The step captures nothing, and a static can be used inside a lambda without a capture. It is
    // pointed at the local counter on each run of the test.
    static int* steps = nullptr;
    steps = &polylineSteps;
    // The vertices step runs for the polyline slot, after its FillPat, under its prefix.
    SymbolLibraryValues().SymbolPolylinePointsStep =
        [](SymbolPrimitive& slot, std::string_view section, const KeyPass& pass) {
            ++*steps;
            EXPECT_EQ(slot.Type, kSymbolPolyline);
            int32_t count = 3;
            // The same call writes or reads depending on the pass. KeyName puts the slot's prefix
            // in front, which gives LINE6NUMBEROFPOINTS for the polyline in slot 6.
            TransferInt(pass, section, pass.KeyName("NUMBEROFPOINTS"), count);
            if (pass.Reading()) {
                EXPECT_EQ(count, 3);
            }
        };
    SymbolDefinition s = FullSymbol();
    KeyedFile file;
    file.WriteRecord(s, "GRAPHIC7", kSymbolDefinitionKeys, 7);
    // The header, then slot by slot, then the text slots.
    std::vector<std::string> keys = file.KeysIn("GRAPHIC7");
    ASSERT_GT(keys.size(), 17u);
    EXPECT_EQ(std::vector<std::string>(keys.begin(), keys.begin() + 17),
              (std::vector<std::string>{"Name", "Number", "refID", "Flag", "Class", "Lib", "Manuf",
                                        "Notes", "Description", "MinX", "MinY", "MinZ", "MaxX",
                                        "MaxY", "MaxZ", "Terms", "NumberOfLines"}));
    // Entries 17 to 35 are the fifteen keys of slot 1 and the first four of slot 2. Slot 1 has no
    // Radius, Aspect, angle or Closed key, because its type does not use them.
    EXPECT_EQ(std::vector<std::string>(keys.begin() + 17, keys.begin() + 36),
              (std::vector<std::string>{
                  "LINE1lineID", "LINE1Type", "LINE1Flag", "LINE1DrawID", "LINE1Attr", "LINE1Layer",
                  "LINE1Simplified", "LINE1ObjectColor", "LINE1StartX", "LINE1StartY", "LINE1EndX",
                  "LINE1EndY", "LINE1Thickness", "LINE1LineStyle", "LINE1FillPat", "LINE2lineID",
                  "LINE2Type", "LINE2Flag", "LINE2DrawID"}));
    EXPECT_EQ(
        std::vector<std::string>(keys.end() - 10, keys.end()),
        (std::vector<std::string>{"TEXT10Flag", "TEXT10X", "TEXT10Y", "TEXT10String",
                                  "TEXT10Justify", "TEXT10FontStyle", "TEXT10FontSize",
                                  "TEXT10FontBold", "TEXT10FontItalic", "TEXT10FontUnderline"}));
    EXPECT_TRUE(file.Holds("GRAPHIC7", "LINE6Closed"));
    EXPECT_TRUE(file.Holds("GRAPHIC7", "LINE6NUMBEROFPOINTS"));
    // The type of a slot picks its extra keys. Slot 4 writes Aspect, slot 3 a Radius without
    // Aspect, and slot 5 its angles. Slot 7 is unused and writes nothing at all.
    EXPECT_TRUE(file.Holds("GRAPHIC7", "LINE4Aspect"));
    EXPECT_TRUE(file.Holds("GRAPHIC7", "LINE3Radius"));
    EXPECT_FALSE(file.Holds("GRAPHIC7", "LINE3Aspect"));
    EXPECT_TRUE(file.Holds("GRAPHIC7", "LINE5AngleEnd"));
    EXPECT_FALSE(file.Holds("GRAPHIC7", "LINE1AngleEnd"));
    EXPECT_FALSE(file.Holds("GRAPHIC7", "LINE7Flag"));
    EXPECT_TRUE(file.Holds("GRAPHIC7", "TEXT10FontUnderline"));

    SymbolDefinition read;
    EXPECT_EQ(file.ReadRecord(read, "GRAPHIC7", kSymbolDefinitionKeys, KeyedFile::ReadPass(5.0, 7)),
              0);
    // The step ran once for the write and once for the read. A third run would mean that it was
    // called for a slot that is not a polyline.
    EXPECT_EQ(polylineSteps, 2);
    SymbolDefinition expected = s;
    expected.Number = 7;  // the section number
    expected.Flag = 0;    // only live symbols are written
    for (int k = 1; k <= 6; ++k) expected.Lines(k) = AsStored(s.Lines(k));
    for (int t = 1; t <= 10; ++t) expected.Texts(t).Color = 0;
    // Comparing slot by slot first makes a failure name its slot; the whole-record check after it
    // covers the header and the texts.
    for (int k = 1; k <= 6; ++k)
        EXPECT_RECORD_EQ(read.Lines(k), expected.Lines(k), kSymbolPrimitiveKeys) << "slot " << k;
    EXPECT_RECORD_EQ(read, expected, kSymbolDefinitionKeys);
}

TEST_F(SymbolTest, AnEmptySlotInTheMiddleLosesNoSlotAfterIt) {
    SymbolDefinition s;
    s.Name = "Gap";
    // Slot 5 is left empty between used ones. The record is written like this, unpacked, so
    // closing the gap is up to the writer.
    for (int k : {1, 2, 3, 4, 6, 7}) s.Lines(k) = FullPrimitive(kSymbolLine, k);
    KeyedFile file;
    file.WriteRecord(s, "GRAPHIC0", kSymbolDefinitionKeys);
    file.Read([] {
        int32_t count = 0;
        TransferInt(KeyedFile::ReadPass(), "GRAPHIC0", "NumberOfLines", count);
        // The key holds the number of used slots, 6, and not the highest used index, 7.
        EXPECT_EQ(count, 6);
    });
    SymbolDefinition read;
    file.ReadRecord(read, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::ReadPass());
    // Packed only after the write, to serve as the expected layout: the element of slot 6 moves to
    // slot 5, that of slot 7 to slot 6, and slot 7 becomes free.
    PackSymbolSlots(s);
    for (int k = 1; k <= 300; ++k)
        EXPECT_RECORD_EQ(read.Lines(k), AsStored(s.Lines(k)), kSymbolPrimitiveKeys) << k;
    EXPECT_EQ(read.Lines(5).DrawID, 6);
    EXPECT_EQ(read.Lines(6).DrawID, 7);
    EXPECT_EQ(read.Lines(7).Flag, 0);
}

TEST_F(SymbolTest, AllThreeHundredSlotsAreStored) {
    SymbolDefinition s;
    s.Name = "Full";
    for (int k = 1; k <= 300; ++k) s.Lines(k) = FullPrimitive(kSymbolRectangle, k);
    KeyedFile file;
    file.WriteRecord(s, "GRAPHIC0", kSymbolDefinitionKeys);
    EXPECT_TRUE(file.Holds("GRAPHIC0", "LINE300Flag"));
    // A count above the slots a symbol has reads the 300 and no further.
    KeyedFile claims400;
    claims400.Write([&] {
        TransferRecord(s, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::WritePass());
        librecords_test::PutInt("GRAPHIC0", "NumberOfLines", 400);  // the later value wins
        // A used slot planted just past the end, which a reader trusting the count of 400 would
        // pick up.
        librecords_test::PutInt("GRAPHIC0", "LINE301Flag", -1);
    });
    SymbolDefinition read;
    EXPECT_EQ(claims400.ReadRecord(read, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::ReadPass()),
              0);
    EXPECT_EQ(CountSymbolPrimitives(read), 300);
    EXPECT_EQ(read.Lines(300).DrawID, 300);
}

TEST_F(SymbolTest, OlderLibraryVersions) {
    // 150 slots in use, not simplified; an old reader takes 100 and marks them simplified.
    SymbolDefinition s;
    s.Name = "Old";
    for (int k = 1; k <= 150; ++k) s.Lines(k) = FullPrimitive(kSymbolLine, k);
    KeyedFile file;
    file.WriteRecord(s, "GRAPHIC0", kSymbolDefinitionKeys);
    struct Case {
        double version;
        int used;
        int16_t simplified;
    };
    // Versions 0.0 and 3.0 stop at 100 slots. Version 4.0 takes all 150 but still sets Simplified
    // to 1, and 5.0 takes all 150 and keeps the stored 0. The slot limit and the Simplified rule
    // therefore change at different versions.
    for (const Case& c :
         {Case{3.0, 100, 1}, Case{0.0, 100, 1}, Case{4.0, 150, 1}, Case{5.0, 150, 0}}) {
        SymbolDefinition read;
        file.ReadRecord(read, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::ReadPass(c.version));
        EXPECT_EQ(CountSymbolPrimitives(read), c.used) << c.version;
        EXPECT_EQ(read.Lines(1).Simplified, c.simplified) << c.version;
        EXPECT_EQ(read.Lines(c.used).Simplified, c.simplified) << c.version;
    }
}

TEST_F(SymbolTest, ReadDefaultsOfAHandWrittenSection) {
    KeyedFile file;
    file.Write([] {
        using namespace librecords_test;
        // A negative refID is not kept; it reads as 0.
        PutInt("GRAPHIC3", "refID", -4);
        PutInt("GRAPHIC3", "NumberOfLines", 2);
        PutInt("GRAPHIC3", "LINE1Type", 17);
        PutInt("GRAPHIC3", "LINE1Flag", -1);
        PutInt("GRAPHIC3", "LINE1Attr", 8);
        PutText("GRAPHIC3", "LINE1Layer", " 4 ");
        PutInt("GRAPHIC3", "LINE2Type", 7);  // no Flag: the element list ends here
        // A font style of "0" counts as no style, and the read falls back to Arial.
        PutText("GRAPHIC3", "TEXT2FontStyle", "0");
        PutText("GRAPHIC3", "TEXT3String", "  CHANNEL ");
    });
    for (double version : {2.0, 5.0}) {
        SymbolDefinition read;
        // Stale values for fields that have no key in the section. The read must replace them with
        // defaults, not leave them standing.
        read.Lines(1).DrawID = 9;
        read.Lines(1).Closed = 5;
        file.ReadRecord(read, "GRAPHIC3", kSymbolDefinitionKeys, KeyedFile::ReadPass(version, 3));
        // The index 3 given to the read pass goes into the fallback name, although it does not
        // become the Number.
        EXPECT_EQ(read.Name, "Symbol3 name is missing");
        EXPECT_EQ(read.Number, 0);  // no "Number" key: the index is not taken
        EXPECT_EQ(read.refID, 0);
        const SymbolPrimitive& p = read.Lines(1);
        EXPECT_EQ(p.lineID, "0");
        EXPECT_EQ(p.DrawID, 0);
        EXPECT_EQ(p.Closed, 0);
        EXPECT_EQ(p.Layer, 4);
        EXPECT_EQ(p.Simplified, 1);
        // Attr 8 is an old accessory code, and the read converts it to 26 below version 3.
        EXPECT_EQ(p.Attr, version < 3 ? 26 : 8);
        EXPECT_EQ(read.Lines(2).Flag, 0);
        EXPECT_EQ(read.Lines(2).Type, 7);  // read before the missing Flag ended the list
        EXPECT_EQ(read.Lines(2).lineID, "0");
        EXPECT_EQ(read.Texts(2).FontStyle, "Arial");
        EXPECT_EQ(read.Texts(3).String, "CHANNEL");
    }
}

TEST_F(SymbolTest, ShortIdsAreNotWrittenAndTextsAreTrimmed) {
    SymbolDefinition s;
    s.Name = "  Spaced  ";
    s.Lines(1) = FullPrimitive(kSymbolLine, 1);
    // A one-character id is left out of the file. The reader then fills in "0" for the missing
    // key, so the value survives and replaces the "stale" set below.
    s.Lines(1).lineID = "0";
    s.Texts(1).String = "  UNIT  ";
    KeyedFile file;
    file.WriteRecord(s, "GRAPHIC0", kSymbolDefinitionKeys);
    EXPECT_FALSE(file.Holds("GRAPHIC0", "LINE1lineID"));
    SymbolDefinition read;
    read.Lines(1).lineID = "stale";
    file.ReadRecord(read, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::ReadPass());
    EXPECT_EQ(read.Name, "Spaced");
    EXPECT_EQ(read.Lines(1).lineID, "0");
    EXPECT_EQ(read.Texts(1).String, "UNIT");
}

TEST_F(SymbolTest, ALayerTextThatIsNoNumberKeepsTheLayer) {
    KeyedFile file;
    file.Write([] {
        librecords_test::PutInt("GRAPHIC0", "NumberOfLines", 1);
        librecords_test::PutInt("GRAPHIC0", "LINE1Type", 7);
        librecords_test::PutInt("GRAPHIC0", "LINE1Flag", -1);
        librecords_test::PutText("GRAPHIC0", "LINE1Layer", "top");
        librecords_test::PutInt("GRAPHIC0", "LINE1Thickness", 3);
    });
    SymbolDefinition read;
    // Set beforehand so that keeping the layer can be told from resetting it to 0.
    read.Lines(1).Layer = 2;
    // The result is 1 here, where a read without trouble gives 0. Reading still goes on past the
    // bad key: Thickness comes after Layer in the key order and arrives as 3.
    EXPECT_EQ(file.ReadRecord(read, "GRAPHIC0", kSymbolDefinitionKeys, KeyedFile::ReadPass()), 1);
    EXPECT_EQ(read.Lines(1).Layer, 2);
    EXPECT_EQ(read.Lines(1).Thickness, 3);
}

}  // namespace
