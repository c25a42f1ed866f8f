// Lamps, gels, gobos and stock items: built-in gel makers, the gel alias,
// cuts per sheet, the lamp capacity and the keys of their sections.
#include "model/library_expendables.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

class ExpendablesTest : public ::testing::Test {
  protected:
    // Lamp capacity, tables and gel makers are program-wide state. GrowLampCapacity changes
    // MaxLamps for good, so without the reset the start-up checks would depend on the order of the
    // tests.
    void SetUp() override { ResetProgramState(); }
};

TEST_F(ExpendablesTest, StartUpTables) {
    EXPECT_EQ(MaxLamps, 100);
    // Lamps start at 1 and are there in full from the start, blank up to MaxLamps. The gel, gobo
    // and stock tables begin with element 0 alone and have to grow before the first entry.
    EXPECT_EQ(Lamps.LBound(), 1);
    EXPECT_EQ(Lamps.UBound(), 100);
    EXPECT_RECORD_EQ(Lamps(100), LampType{}, kLampTypeKeys);
    EXPECT_EQ(Gels.UBound(), 0);
    EXPECT_EQ(Gobos.UBound(), 0);
    EXPECT_EQ(MiscLibTypes.UBound(), 0);
    EXPECT_FALSE(LampDatabase.IsCreated());
    EXPECT_FALSE(GelDatabase.IsCreated());
    EXPECT_FALSE(GoboDatabase.IsCreated());
}

TEST_F(ExpendablesTest, GelMakersAreTheFourBuiltInRows) {
    // The bounds are asserted before the loop, so a shorter table stops the test here instead of
    // being indexed past its end.
    ASSERT_EQ(GelMakers.LBound(), 0);
    ASSERT_EQ(GelMakers.UBound(), 3);
    // The order of the rows matters, because GelMakerRow hands out these positions and
    // GelCutsPerSheet takes one as its argument. LEE alone has a sheet 21 wide.
    const GelMaker want[4] = {{20.0f, 24.0f, "ROSCO"},
                              {21.0f, 24.0f, "LEE"},
                              {20.0f, 24.0f, "GAM"},
                              {20.0f, 24.0f, "APOLLO"}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(GelMakers(i).Name, want[i].Name) << "row " << i;
        EXPECT_EQ(GelMakers(i).SheetWidth, want[i].SheetWidth) << "row " << i;
        EXPECT_EQ(GelMakers(i).SheetHeight, want[i].SheetHeight) << "row " << i;
    }
}

TEST_F(ExpendablesTest, GelAliasFromMakerAndNumber) {
    struct Case {
        const char* maker;
        int16_t number;
        const char* want;
    };
    // The alias is the first character of the maker and the number padded to at least two digits,
    // so ROSCO 2 gives R02 and 3202 stays whole. Without a maker the digits stand alone. The
    // accented first letter takes two bytes in UTF-8 and must come across complete. Its expected
    // text is split in two literals because the digits 05 would otherwise be read as part of the
    // hex escape.
    const Case cases[] = {{"ROSCO", 2, "R02"},
                          {"ROSCO", 33, "R33"},
                          {"Rosco", 27, "R27"},
                          {"ROSCO", 3202, "R3202"},
                          {"LEE", 10, "L10"},
                          {"", 0, "00"},
                          {"GAM", 9, "G09"},
                          {"\xC3\x89toile", 5,
                           "\xC3\x89"
                           "05"}};
    for (const Case& c : cases) {
        GelColor g;
        g.Manuf = c.maker;
        g.ColorNumber = c.number;
        EXPECT_EQ(GelAliasFromMaker(g), c.want) << c.maker << " " << c.number;
    }
}

TEST_F(ExpendablesTest, GelCutsPerSheet) {
    // Row 0 is both ROSCO and the answer for a maker that is not found, so a result of 0 does not
    // prove a match. "Lee" in mixed case therefore gets the sheet 20 wide and not the one 21 wide.
    EXPECT_EQ(GelMakerRow("ROSCO"), 0);
    EXPECT_EQ(GelMakerRow("LEE"), 1);
    EXPECT_EQ(GelMakerRow("GAM"), 2);
    EXPECT_EQ(GelMakerRow("APOLLO"), 3);
    EXPECT_EQ(GelMakerRow("Lee"), 0);  // exact text only
    EXPECT_EQ(GelMakerRow("CHROMA-Q"), 0);
    struct Case {
        const char* maker;
        float w, h;
        int16_t system;
        int32_t want;
    };
    // Whole frames across times whole frames down, each quotient cut down before the product: 20 /
    // 7.5 gives 2 and 24 / 7.5 gives 3, so 6. Rounding after multiplying would give 8. System 1
    // takes the frame in inches, system 2 in millimetres, with the sheet converted to match. The
    // size of 0 must give no cuts instead of a division by zero.
    const Case cases[] = {
        {"ROSCO", 7.5f, 7.5f, 1, 2 * 3},    // 20/7.5 = 2.67, 24/7.5 = 3.2
        {"LEE", 7.0f, 6.0f, 1, 3 * 4},      // the wider sheet
        {"OTHER", 10.0f, 12.0f, 1, 2 * 2},  // any other maker: 20 x 24
        {"ROSCO", 6.25f, 6.25f, 1, 3 * 3},
        {"ROSCO", 190.0f, 190.0f, 2, 2 * 3},  // 50.8 cm / 19 cm, 60.96 cm / 19 cm
        {"LEE", 254.0f, 254.0f, 2, 2 * 2},    // 53.34 / 25.4, 60.96 / 25.4
        {"ROSCO", 0.0f, 7.5f, 1, 0},          // no frame size, no cuts
        {"ROSCO", 30.0f, 7.5f, 1, 0},         // a frame wider than the sheet
    };
    for (const Case& c : cases)
        EXPECT_EQ(GelCutsPerSheet(GelMakerRow(c.maker), c.w, c.h, c.system), c.want)
            << c.maker << " " << c.w << " x " << c.h;
}

// The result says whether the wanted number fits after the call. A number that already fits
// changes nothing, and a larger one adds a single step of 20.
TEST_F(ExpendablesTest, TheHundredAndFirstLampRaisesTheCapacity) {
    EXPECT_TRUE(GrowLampCapacity(100));
    EXPECT_EQ(MaxLamps, 100);
    EXPECT_TRUE(GrowLampCapacity(101));
    EXPECT_EQ(MaxLamps, 120);
    // Refused, yet the step has been taken: 120 + 20 = 140 is still below 150. A caller must not
    // read false as "capacity unchanged".
    EXPECT_FALSE(GrowLampCapacity(150));  // one step of 20 is not enough
    EXPECT_EQ(MaxLamps, 140);
}

TEST_F(ExpendablesTest, LampRoundTrip) {
    // Every field is filled, also the ones the section does not keep, so that a missing key below
    // means "not stored" and not "was empty".
    LampType l;
    l.Flag = -1;
    l.refID = 5501;
    l.Manuf = "USHIO";
    l.Code = "HPL575";
    l.AnsiCode = "HPL";
    l.LargeLampCode = "L1";
    l.LifCode = "LIF";
    l.Price1 = 18.5f;
    l.Qty = 40;
    l.ProductCode = "1000328";
    l.BulbShape = "T6";
    l.Base = "G9.5";
    l.Voltage = 115;
    l.Wattage = 575;
    l.ColorTemperature = 3250;
    l.CRI = 98.5f;
    l.Hours = 300;
    l.Lumens = 16520;
    l.MOL(0) = 2.5f;
    l.MOL(1) = 63.5f;
    l.LCL(0) = 1.0f;
    l.LCL(1) = 25.4f;
    l.Filament = "C-13D";
    l.Finish = "clear";
    l.FixFoc = 1;
    l.Image = "lamp.gif";
    l.FA(0) = 10.0f;
    l.FA(1) = 50.0f;
    l.BA(0) = 5.0f;
    l.BA(1) = 36.0f;
    l.Notes = "long life";
    KeyedFile file;
    file.WriteRecord(l, "BULBTYPE1", kLampTypeKeys);
    EXPECT_EQ(file.KeysIn("BULBTYPE1"),
              (std::vector<std::string>{"refID", "Manuf", "Code", "Base", "Qty", "Price1",
                                        "Voltage", "Wattage", "ColorTemperature", "CRI", "Hours",
                                        "Lumens", "FixFoc", "FA0", "FA1", "BA0", "BA1"}));
    LampType read;
    EXPECT_EQ(file.ReadRecord(read, "BULBTYPE1", kLampTypeKeys, KeyedFile::ReadPass()), 0);
    // Built from a blank lamp and not copied from the written one: flag, ANSI code, MOL, LCL,
    // filament, finish, image and notes, among others, are lost on the way through the file.
    LampType expected;  // only the stored fields come back
    expected.refID = 5501;
    expected.Manuf = "USHIO";
    expected.Code = "HPL575";
    expected.Price1 = 18.5f;
    expected.Qty = 40;
    expected.Base = "G9.5";
    expected.Voltage = 115;
    expected.Wattage = 575;
    expected.ColorTemperature = 3250;
    expected.CRI = 98.5f;
    expected.Hours = 300;
    expected.Lumens = 16520;
    expected.FixFoc = 1;
    expected.FA = l.FA;
    expected.BA = l.BA;
    EXPECT_RECORD_EQ(read, expected, kLampTypeKeys);
}

// Numbers are stored when not 0: negative values come back, zeros write no key.
TEST_F(ExpendablesTest, LampNegativeNumbersComeBackAndZerosWriteNoKey) {
    LampType l;
    l.Price1 = -3.0f;
    l.CRI = -1.0f;
    l.Lumens = -5;
    KeyedFile file;
    file.WriteRecord(l, "BULBTYPE1", kLampTypeKeys);
    // "refID" is written even at 0, as the one exception. The test for the other numbers is "not
    // 0" and not "above 0", otherwise the three negative values would vanish from the file.
    EXPECT_EQ(file.KeysIn("BULBTYPE1"),
              (std::vector<std::string>{"refID", "Price1", "CRI", "Lumens"}));
    LampType read;
    EXPECT_EQ(file.ReadRecord(read, "BULBTYPE1", kLampTypeKeys, KeyedFile::ReadPass()), 0);
    EXPECT_RECORD_EQ(read, l, kLampTypeKeys);
}

// A gel with each field set to a value of its own, so that two keys mixed up, such as red and
// green, cannot compare equal.
GelColor FullGel() {
    GelColor g;
    g.Flag = -1;
    g.refID = 77;
    g.Alias = "R02";
    g.Qty = 6;
    g.Manuf = "ROSCO";
    g.ColorNumber = 2;
    g.ColorName = "Bastard Amber";
    g.Category = "Warm";
    g.Transmission = 83;
    g.MiredShift = -12;
    g.StopLoss = -0.25f;
    g.Absorption = 0.4f;
    g.ChromaCoordX = 0.4712f;
    g.ChromaCoordY = 0.4101f;
    g.Red = 250;
    g.Green = 200;
    g.Blue = 150;
    g.Graph = "r02.gif";
    g.Notes = "warm wash";
    return g;
}

TEST_F(ExpendablesTest, GelRoundTrip) {
    GelColor g = FullGel();
    KeyedFile file;
    file.WriteRecord(g, "GELTYPE1", kGelColorKeys);
    // The file keeps red, blue, green in that order.
    EXPECT_EQ(file.KeysIn("GELTYPE1"),
              (std::vector<std::string>{"refID", "Alias", "Qty", "Manuf", "ColorNumber",
                                        "ColorName", "Category", "Transmission", "MiredShift",
                                        "StopLoss", "Absorption", "ChromaCoordX", "ChromaCoordY",
                                        "Red", "Blue", "Green", "Graph", "Notes"}));
    GelColor read;
    EXPECT_EQ(file.ReadRecord(read, "GELTYPE1", kGelColorKeys, KeyedFile::ReadPass()), 0);
    GelColor expected = g;
    expected.Flag = 0;  // not stored
    EXPECT_RECORD_EQ(read, expected, kGelColorKeys);
    EXPECT_EQ(read.MiredShift, -12);
    EXPECT_EQ(read.StopLoss, -0.25f);
}

TEST_F(ExpendablesTest, GelReadDefaults) {
    // Written without alias and category: "Gel" is stored, the alias is formed.
    GelColor g;
    g.Manuf = "ROSCO";
    g.ColorNumber = 2;
    // An alias of blanks counts as no alias: after the read it is formed from ROSCO and 2 as R02.
    g.Alias = "   ";
    KeyedFile file;
    file.WriteRecord(g, "GELTYPE1", kGelColorKeys);
    GelColor read;
    file.ReadRecord(read, "GELTYPE1", kGelColorKeys, KeyedFile::ReadPass());
    EXPECT_EQ(read.Category, "Gel");
    EXPECT_EQ(read.Alias, "R02");

    // A section that holds nothing at all.
    KeyedFile empty;
    // The unrelated section gives the file some content while GELTYPE1 stays absent. The read must
    // still fill in the defaults, and with no maker and number 0 the alias comes out as "00".
    empty.Write([] { librecords_test::PutInt("OTHER", "x", 1); });
    GelColor blank;
    empty.ReadRecord(blank, "GELTYPE1", kGelColorKeys, KeyedFile::ReadPass());
    EXPECT_EQ(blank.Category, "Gel");
    EXPECT_EQ(blank.Alias, "00");
}

TEST_F(ExpendablesTest, GelAValueTooLargeLeavesItsFieldAlone) {
    KeyedFile file;
    file.Write([] {
        // 40000 is above 32767, the most a signed 16-bit number can hold.
        librecords_test::PutInt("GELTYPE1", "Transmission", 40000);
        librecords_test::PutText("GELTYPE1", "ColorName", "Pale Gold");
    });
    GelColor read;
    // ReadRecord returns how many keys could not be taken over. The failed one costs its own field
    // and not the record, so the colour name still arrives.
    EXPECT_EQ(file.ReadRecord(read, "GELTYPE1", kGelColorKeys, KeyedFile::ReadPass()), 1);
    EXPECT_EQ(read.Transmission, 0);
    EXPECT_EQ(read.ColorName, "Pale Gold");
}

TEST_F(ExpendablesTest, GoboRoundTripAndTransmissionDefault) {
    GoboPattern p;
    p.Flag = -1;
    p.Number = "77715";
    p.Name = "Breakup";
    p.Alias = "G1";
    p.Manuf = "Rosco";
    p.Qty = 3;
    p.Category = "Nature";
    p.Style = "Steel";
    p.Material = "Stainless";
    p.Transmission = 40;
    p.Size = "B";
    p.ImageData = "R0lGOD";
    p.PicFile = "breakup.gif";
    p.Notes = "leaves";
    KeyedFile file;
    file.WriteRecord(p, "GOBOTYPE1", kGoboPatternKeys);
    EXPECT_EQ(
        file.KeysIn("GOBOTYPE1"),
        (std::vector<std::string>{"Alias", "Qty", "Manuf", "Category", "Style", "Material", "Name",
                                  "Number", "Transmission", "Size", "PicFile", "Notes"}));
    GoboPattern read;
    EXPECT_EQ(file.ReadRecord(read, "GOBOTYPE1", kGoboPatternKeys, KeyedFile::ReadPass()), 0);
    GoboPattern expected = p;
    expected.Flag = 0;
    // The image data is the other field besides the flag that has no key in the section.
    expected.ImageData.clear();
    EXPECT_RECORD_EQ(read, expected, kGoboPatternKeys);

    GoboPattern clear;  // transmission 0 is stored, so it does not read back as 100
    KeyedFile second;
    second.WriteRecord(clear, "GOBOTYPE1", kGoboPatternKeys);
    // Quantity 0 and the empty texts write nothing; transmission has to be the exception, because
    // its absence has a meaning of its own on reading.
    EXPECT_EQ(second.KeysIn("GOBOTYPE1"), (std::vector<std::string>{"Transmission"}));
    GoboPattern again;
    // 55 is neither the stored 0 nor the default 100, so the check below tells a real read from a
    // skipped key and from the default.
    again.Transmission = 55;
    second.ReadRecord(again, "GOBOTYPE1", kGoboPatternKeys, KeyedFile::ReadPass());
    EXPECT_EQ(again.Transmission, 0);

    KeyedFile older;  // a file without the key: 100
    // The alias is there to make the section exist; what counts is that "Transmission" is not in
    // it.
    older.Write([] { librecords_test::PutText("GOBOTYPE1", "Alias", "G9"); });
    GoboPattern old;
    older.ReadRecord(old, "GOBOTYPE1", kGoboPatternKeys, KeyedFile::ReadPass());
    EXPECT_EQ(old.Transmission, 100);
}

TEST_F(ExpendablesTest, StockItemRoundTrip) {
    MiscLibItem m{0, 25, 4.75f, "roll", "Tape", "Gaffer black"};
    KeyedFile file;
    file.WriteRecord(m, "MiscLib1", kMiscLibItemKeys);
    EXPECT_EQ(file.KeysIn("MiscLib1"),
              (std::vector<std::string>{"Flag", "Qty", "Price", "Unit", "Category", "Name"}));
    MiscLibItem read;
    file.ReadRecord(read, "MiscLib1", kMiscLibItemKeys, KeyedFile::ReadPass());
    EXPECT_RECORD_EQ(read, m, kMiscLibItemKeys);

    // Here the zeros do write their keys, unlike the zero numbers of a lamp, so a reader of the
    // section finds flag, quantity and price each time.
    MiscLibItem noUnit{0, 0, 0.0f, "", "", "Sash"};  // numbers always, an empty text never
    KeyedFile second;
    second.WriteRecord(noUnit, "MiscLib1", kMiscLibItemKeys);
    EXPECT_EQ(second.KeysIn("MiscLib1"),
              (std::vector<std::string>{"Flag", "Qty", "Price", "Name"}));
}

}  // namespace
