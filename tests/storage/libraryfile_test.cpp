// The equipment library file: every table in both directions, the file
// frame, append and replace, the file's own version, deleted rows, and the
// library embedded in another store file.
#include "storage/libraryfile.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "libraryfile_testing.h"
#include "model/fieldkeys.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/record_diff.h"
#include "testing/store_values.h"

namespace libfiles_test {

namespace {

// These three helpers store one value in the file currently open for writing. With them a test can
// build files with missing rows, odd versions or oversized numbers, which the library writer is
// not asked to produce.
void PutInt(const std::string& section, const std::string& key, int32_t v) {
    KeyPass pass;
    pass.direction = kFileWrite;
    TransferInt(pass, section, key, v);
}
void PutSingle(const std::string& section, const std::string& key, float v) {
    KeyPass pass;
    pass.direction = kFileWrite;
    TransferSingle(pass, section, key, v);
}
void PutText(const std::string& section, const std::string& key, std::string v) {
    KeyPass pass;
    pass.direction = kFileWrite;
    TransferText(pass, section, key, v);
}

// Fills a type with values chosen to differ from field to field, so that two fields swapped in the
// file show up as a difference. The seed tells the rows apart: seed 1 gives refID 9001, Qty 13 and
// Price1 -6.5. Flag is left alone, and callers set it where a case needs a marked row.
FixtureType FullType(int seed) {
    FixtureType f;
    const float s = static_cast<float>(seed);
    const auto n = static_cast<int16_t>(seed);
    f.Alias = "T" + std::to_string(seed);
    f.refID = 9000 + seed;
    f.Qty = static_cast<int16_t>(12 + n);
    f.Price1 = -5.5f - s;  // a credit: negative prices come back
    f.Price2 = 120.25f + s;
    f.Graphic = "Source Four";
    f.GraphIndex1 = 3;
    f.GraphicAlt = "Source Four side";
    f.GraphIndex2 = 4;
    f.Graph3D = "s4.obj";
    f.Graph3DScale = 1.5f;
    f.Manuf = "ETC";
    f.Type = "ELLIPSOIDAL";
    f.TypeMod = "26 deg";
    f.Model = "Source Four " + std::to_string(seed);
    f.Moveable = 2;
    f.IsLED = 1;
    f.Lamp = "HPL575";
    f.FxVoltage = 115;
    f.FxWattage = 575;
    f.NumLamps = 2;
    f.NumCircuits = 3;
    f.LampSpacing = 6.5f;
    f.LightSource = "Tungsten";
    f.CRI = "98";
    f.ColourTemperature = "3250";
    f.Accessories = "ABC";
    // Pointers to the fields let one formula give each dimension its own number. With seed 1, MOLI
    // gets 2.25 and GelHgtM, the sixteenth, gets 21. A field added here needs the loop bound
    // raised too.
    float* dims[] = {&f.MOLI,    &f.MOLM,    &f.MOWI,      &f.MOWM,      &f.MOHI, &f.MOHM,
                     &f.YLENI,   &f.YLENM,   &f.LSShiftYI, &f.LSShiftYM, &f.WtI,  &f.WtM,
                     &f.GelWidI, &f.GelWidM, &f.GelHgtI,   &f.GelHgtM};
    for (int i = 0; i < 16; ++i) *dims[i] = 1.25f * static_cast<float>(i + 1) + s;
    f.GoboSize = "B";
    f.GoboID = 2.5f;
    f.GoboOD = 3.75f;
    f.GoboNotes = "glass ok";
    f.PAN = 540;
    f.TILT = 270;
    f.NumDMXCh = 16;
    f.ChPan(0) = 1;
    f.ChPan(1) = 2;
    f.ChTilt(0) = 3;
    f.ChTilt(1) = 4;
    // The numbering goes on from the pan and tilt channels 1 to 4, so ChColor is 5 and ChIris is
    // 19. They run past NumDMXCh because the aim is distinct values, not a real channel layout.
    int16_t* channels[] = {&f.ChColor,  &f.ChRed,       &f.ChGreen, &f.ChBlue,   &f.ChCongoBlue,
                           &f.ChLime,   &f.ChMintGreen, &f.ChAmber, &f.ChWhite,  &f.ChCyan,
                           &f.ChYellow, &f.ChMagenta,   &f.UVGreen, &f.ChDimmer, &f.ChIris};
    for (int i = 0; i < 15; ++i) *channels[i] = static_cast<int16_t>(5 + i);
    f.MinLevel = 7;
    // Gives 10.5 for AngleBMin up to 18.5 for MFMax.
    float* angles[] = {&f.AngleBMin, &f.AngleBMid, &f.AngleBMax, &f.AngleFMin, &f.AngleFMid,
                       &f.AngleFMax, &f.MFMin,     &f.MFMid,     &f.MFMax};
    for (int i = 0; i < 9; ++i) *angles[i] = 10.5f + static_cast<float>(i);
    f.PCMin = 100000;
    f.PCMid = 200000;
    f.PCMax = 300000;
    f.Lumens = 123456;
    f.FixFoc = 1;
    f.PicFile = "s4.jpg";
    f.Notes = "workhorse";
    f.Description = "ellipsoidal spot";
    return f;
}

// Only refID and Code depend on the seed, so Code, such as HPL1, is what identifies a lamp after a
// read. The two entries of FA and of BA differ, which exposes a swapped pair.
LampType FullLamp(int seed) {
    LampType l;
    l.refID = 700 + seed;
    l.Manuf = "Ushio";
    l.Code = "HPL" + std::to_string(seed);
    l.Base = "G9.5";
    l.Qty = 4;
    l.Price1 = -2.5f;
    l.Voltage = 115;
    l.Wattage = 575;
    l.ColorTemperature = 3250;
    l.CRI = 99.5f;
    l.Hours = 300;
    l.Lumens = 16520;
    l.FixFoc = 1;
    l.FA(0) = 19;
    l.FA(1) = 26;
    l.BA(0) = 10;
    l.BA(1) = 15;
    return l;
}

// The maker is a parameter because a read leaves the gels sorted by it. Alias and refID follow
// from the arguments: GAM and 250 give G250 and 300.
GelColor FullGel(const std::string& maker, int16_t number) {
    GelColor g;
    g.refID = 50 + number;
    g.Alias = maker.substr(0, 1) + std::to_string(number);
    g.Qty = 6;
    g.Manuf = maker;
    g.ColorNumber = number;
    g.ColorName = "Colour " + std::to_string(number);
    g.Category = "Warm";
    g.Transmission = 83;
    // Negative values in MiredShift and StopLoss check that the sign survives the file.
    g.MiredShift = -12;
    g.StopLoss = -0.25f;
    g.Absorption = 0.4f;
    g.ChromaCoordX = 0.4712f;
    g.ChromaCoordY = 0.4101f;
    g.Red = 250;
    g.Green = 200;
    g.Blue = 150;
    g.Graph = "g.gif";
    g.Notes = "wash";
    return g;
}

// Transmission is a parameter so that a row can hold 0, a value a reader could easily mistake for
// a missing one.
GoboPattern FullGobo(int seed, int16_t transmission) {
    GoboPattern p;
    p.Number = "777" + std::to_string(seed);
    p.Name = "Breakup " + std::to_string(seed);
    p.Alias = "G" + std::to_string(seed);
    p.Manuf = "Rosco";
    p.Qty = 3;
    p.Category = "Nature";
    p.Style = "Steel";
    p.Material = "Stainless";
    p.Transmission = transmission;
    p.Size = "B";
    p.PicFile = "breakup.png";
    p.Notes = "leaves";
    return p;
}

// The initialiser is positional, so the values must follow the order in which GripEquipmentType
// declares its fields. Two of the strings swapped would still compile.
GripEquipmentType Grip(const std::string& name, float price) {
    return GripEquipmentType{0, 2, price, "Clamps", name, "Clamp"};
}

// Every table filled; rows marked deleted where the cases need them.
void FillTables() {
    // The useful rows start at 1, and entry 0 is left as ReDim makes it. The three types cover an
    // unmarked row, a row marked unused that is in use, and a row marked unused that nothing uses.
    FixtureTypes.ReDim(0, 3);
    FixtureTypes(1) = FullType(1);
    FixtureTypes(2) = FullType(2);
    FixtureTypes(2).Type = "PAR LED";  // conventional although its name says LED
    FixtureTypes(2).Moveable = 0;
    FixtureTypes(2).Flag = -1;  // marked unused, but an instrument uses it
    FixtureTypes(3) = FullType(3);
    FixtureTypes(3).Type = "STRIP";
    FixtureTypes(3).Flag = -1;  // marked unused, and unused
    Instruments.ReDim(0, 1);
    // An instrument names its type by row number in FixtureTypes, not by refID. This link is what
    // makes type 2 count as used in spite of its mark.
    Instruments(1).Type = 2;

    // Lamps are sized from 1, unlike the other tables here, and the round trip checks that lower
    // bound.
    Lamps.ReDim(1, 3);
    for (int i = 1; i <= 3; ++i) Lamps(i) = FullLamp(i);
    // The deleted lamp sits in the middle, so the lamp after it has to move up when the file
    // leaves the gap out.
    Lamps(2).Flag = -1;
    Gels.ReDim(0, 3);
    // The makers are already in alphabetical order, so the sort after a read does not disturb the
    // row numbers the tests expect.
    Gels(1) = FullGel("GAM", 250);
    Gels(2) = FullGel("LEE", 106);
    Gels(3) = FullGel("ROSCO", 2);
    Gels(2).Flag = -1;
    Gobos.ReDim(0, 3);
    Gobos(1) = FullGobo(1, 0);  // transmission 0 is kept
    Gobos(2) = FullGobo(2, 40);
    Gobos(3) = FullGobo(3, 55);
    Gobos(3).Flag = -1;

    MiscLibTypes.ReDim(0, 3);
    MiscLibTypes(1) = MiscLibItem{0, 25, 4.75f, "roll", "Tape", "Gaffer black"};
    // This deleted row also sits between live ones, but a stock table must keep the gap: the third
    // row has to come back as the third.
    MiscLibTypes(2) = MiscLibItem{-1, 1, 1.0f, "each", "Old", "Deleted item"};
    MiscLibTypes(3) = MiscLibItem{0, 0, -3.5f, "", "Refund", "Returned"};
    DistroTypes.ReDim(0, 2);
    DistroTypes(1) = DistroType{"D1", 0, 2, 1500.0f, "Power", "Rack 12", "Rack"};
    // A live row with an empty text and a zero price must not be taken for a deleted or missing
    // one. The second cable row below does the same with zeros in nearly all its fields.
    DistroTypes(2) = DistroType{"", 0, 1, 0.0f, "Power", "Spider", "Box"};
    CableLibTypes.ReDim(0, 2);
    CableLibTypes(1) = CableType{0, 10, 25, 12.5f, "Stage pin", 20.0f, 120.0f};
    CableLibTypes(2) = CableType{0, 0, 0, 0.0f, "Jumper", 0.0f, 0.0f};
    GripTypes.ReDim(0, 2);
    GripTypes(1) = Grip("C-clamp", 9.5f);
    GripTypes(2) = Grip("Sidearm", 0.0f);
    GripTypes(2).Flag = -1;
    StandTypes.ReDim(0, 1);
    StandTypes(1) = Grip("Tripod", 55.0f);
    MountTypes.ReDim(0, 1);
    MountTypes(1) = Grip("Boom base", 30.0f);
    DollyTypes.ReDim(0, 1);
    DollyTypes(1) = Grip("Crane", 800.0f);
}

// Every table as one comparable snapshot.
struct Tables {
    // The tests take a snapshot before a write or a reset and compare the global tables with it
    // afterwards. Row numbers in a snapshot are those of the table, so before.lamps(3) is the
    // third lamp as it stood then.
    VbArray<FixtureType> fixtures;
    VbArray<LampType> lamps;
    VbArray<GelColor> gels;
    VbArray<GoboPattern> gobos;
    VbArray<MiscLibItem> misc;
    VbArray<DistroType> distros;
    VbArray<CableType> cables;
    VbArray<GripEquipmentType> grip, stands, mounts, dollies;

    static Tables Now() {
        // The order must match the member declarations. The last four tables share one type, so
        // swapping two of them would compile and compare the wrong tables.
        return {FixtureTypes,  Lamps,     Gels,       Gobos,      MiscLibTypes, DistroTypes,
                CableLibTypes, GripTypes, StandTypes, MountTypes, DollyTypes};
    }
};

template <class T>
std::vector<T> Rows(const VbArray<T>& t) {
    return t.Items();
}

class LibraryFileIOTest : public LibraryFileTest {};

// Writes the filled tables, checks that writing left them alone, clears the program state and
// reads the file back. The expected rows come from the snapshot, adjusted where the file treats
// marked rows differently.
TEST_F(LibraryFileIOTest, RoundTripKeepsEveryValueAndWritingChangesNoTable) {
    FillTables();
    const Tables before = Tables::Now();
    const std::string path = PathOf("inventory.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    EXPECT_EQ(ui_.Prompts().size(), 0u);
    // Nothing in the open design changed: marks, order and deleted rows stay.
    const Tables after = Tables::Now();
    // The six tables compared here are those in which FillTables marks a row. A writer that
    // dropped or cleared marked rows in place, rather than only in the file, would show up here.
    EXPECT_TRUE(RecordsEqual(Rows(after.fixtures), Rows(before.fixtures), kFixtureTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(after.lamps), Rows(before.lamps), kLampTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(after.gels), Rows(before.gels), kGelColorKeys));
    EXPECT_TRUE(RecordsEqual(Rows(after.gobos), Rows(before.gobos), kGoboPatternKeys));
    EXPECT_TRUE(RecordsEqual(Rows(after.misc), Rows(before.misc), kMiscLibItemKeys));
    EXPECT_TRUE(RecordsEqual(Rows(after.grip), Rows(before.grip), kGripEquipmentTypeKeys));

    // After the reset, the filled rows can only come back from the file.
    ResetProgramState();
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, path), 0);
    EXPECT_EQ(ui_.Prompts().size(), 0u);

    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_RECORD_EQ(FixtureTypes(1), before.fixtures(1), kFixtureTypeKeys);
    // The expected record is a copy of the old one with only the mark changed, so the other fields
    // are still compared in full.
    FixtureType used = before.fixtures(2);
    used.Flag = 0;  // an instrument uses it: stored without the unused mark
    EXPECT_RECORD_EQ(FixtureTypes(2), used, kFixtureTypeKeys);
    // The word LED in the type's name must not make a conventional fixture come back as a moving
    // one.
    EXPECT_EQ(FixtureTypes(2).Moveable, 0);
    // An unused type keeps its mark and its place. Fixture types are not closed up as lamps are,
    // because instruments refer to them by row number.
    EXPECT_RECORD_EQ(FixtureTypes(3), before.fixtures(3), kFixtureTypeKeys);

    // Deleted lamps, gels and gobos are left out.
    ASSERT_EQ(Lamps.LBound(), 1);
    ASSERT_EQ(Lamps.UBound(), 2);
    EXPECT_RECORD_EQ(Lamps(1), before.lamps(1), kLampTypeKeys);
    // The file numbers only the live lamps, so the old lamp 3 comes back as lamp 2. The gels close
    // up in the same way.
    EXPECT_RECORD_EQ(Lamps(2), before.lamps(3), kLampTypeKeys);
    ASSERT_EQ(Gels.UBound(), 2);
    EXPECT_RECORD_EQ(Gels(1), before.gels(1), kGelColorKeys);
    EXPECT_RECORD_EQ(Gels(2), before.gels(3), kGelColorKeys);
    ASSERT_EQ(Gobos.UBound(), 2);
    EXPECT_RECORD_EQ(Gobos(1), before.gobos(1), kGoboPatternKeys);
    EXPECT_EQ(Gobos(1).Transmission, 0);
    EXPECT_RECORD_EQ(Gobos(2), before.gobos(2), kGoboPatternKeys);

    // Stock rows keep their numbers; a deleted one reads back deleted.
    ASSERT_EQ(MiscLibTypes.UBound(), 3);
    EXPECT_RECORD_EQ(MiscLibTypes(1), before.misc(1), kMiscLibItemKeys);
    // Only the mark of a deleted stock row survives. Its name comes back empty because no section
    // is written for it, while the count still covers it.
    EXPECT_EQ(MiscLibTypes(2).Flag, -1);
    EXPECT_EQ(MiscLibTypes(2).Name, "");
    EXPECT_RECORD_EQ(MiscLibTypes(3), before.misc(3), kMiscLibItemKeys);
    EXPECT_TRUE(RecordsEqual(Rows(DistroTypes), Rows(before.distros), kDistroTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(CableLibTypes), Rows(before.cables), kCableTypeKeys));
    ASSERT_EQ(GripTypes.UBound(), 2);
    EXPECT_RECORD_EQ(GripTypes(1), before.grip(1), kGripEquipmentTypeKeys);
    EXPECT_EQ(GripTypes(2).Flag, -1);
    EXPECT_TRUE(RecordsEqual(Rows(StandTypes), Rows(before.stands), kGripEquipmentTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(MountTypes), Rows(before.mounts), kGripEquipmentTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(DollyTypes), Rows(before.dollies), kGripEquipmentTypeKeys));
}

// Checks the text of the file itself: which sections it has, in what order, and how the header is
// stamped. A round trip alone would miss a change made alike in the writer and the reader.
TEST_F(LibraryFileIOTest, FileFrameSectionsAndNames) {
    FillTables();
    // The writer takes the version from VersionText. It must end up both in the file's header and
    // in FileVersion.
    VersionText = "10.1.22";
    const std::string path = PathOf("frame.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    EXPECT_EQ(FileVersion, "10.1.22");
    const std::string text = FileText(path);
    const char* order[] = {"[HEADER]",     "[FIXTURETYPES]", "[FIXTURETYPE3]", "[BULBTYPES]",
                           "[BULBTYPE2]",  "[GELTYPES]",     "[GOBOTYPES]",    "[MiscLibTypes]",
                           "[MiscLib3]",   "[DistroTypes]",  "[DistroType1]",  "[CableLibTypes]",
                           "[CableLib1]",  "[GripTypes]",    "[GripType1]",    "[StandTypes]",
                           "[StandType1]", "[MountTypes]",   "[MountType1]",   "[DollyTypes]",
                           "[DollyType1]", "[EOF]"};
    size_t at = 0;
    for (const char* section : order) {
        // Each search starts where the last section was found, so a section that exists but comes
        // too early fails as well. The closing bracket in the names keeps [GripType1] from
        // matching a longer name.
        const size_t found = text.find(section, at);
        ASSERT_NE(found, std::string::npos) << section;
        at = found;
    }
    EXPECT_EQ(text.find("[MiscLib2]"), std::string::npos);   // deleted
    EXPECT_EQ(text.find("[BULBTYPE3]"), std::string::npos);  // two live lamps
    EXPECT_NE(text.find("Application=t:Darvello"), std::string::npos);
    EXPECT_NE(text.find("Version=t:10.1.22"), std::string::npos);

    const std::string plain = PathOf("plain.flb");  // mode 1: no header, no end section
    ASSERT_EQ(OpenLibraryFile(kLibraryWrite, 0, plain), 0);
    EXPECT_EQ(FileText(plain).find("[HEADER]"), std::string::npos);
    EXPECT_EQ(FileText(plain).find("[EOF]"), std::string::npos);
}

// The file is read on top of existing rows. Fixture types, lamps and gels are added to what is
// there, while the stock table is replaced even though the append mode was asked for.
TEST_F(LibraryFileIOTest, AppendAddsTypesLampsGelsGobosAndReplacesStock) {
    FillTables();
    const std::string path = PathOf("more.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    ResetProgramState();
    // Five old types plus three from the file make eight, so the file's type 1 lands in row 6. The
    // old rows keep their numbers.
    FixtureTypes.ReDim(0, 5);
    for (int i = 1; i <= 5; ++i) FixtureTypes(i).Model = "Old " + std::to_string(i);
    Gels.ReDim(0, 1);
    Gels(1) = FullGel("APOLLO", 1);
    MiscLibTypes.ReDim(0, 1);
    MiscLibTypes(1).Name = "Replaced";
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, kLibraryAppend, path), 0);
    ASSERT_EQ(FixtureTypes.UBound(), 8);
    EXPECT_EQ(FixtureTypes(5).Model, "Old 5");
    EXPECT_EQ(FixtureTypes(6).Model, "Source Four 1");
    EXPECT_EQ(FixtureTypes(8).Model, "Source Four 3");
    ASSERT_EQ(Gels.UBound(), 3);  // sorted by maker after the read
    EXPECT_EQ(Gels(1).Manuf, "APOLLO");
    EXPECT_EQ(Gels(2).Manuf, "GAM");
    EXPECT_EQ(Gels(3).Manuf, "ROSCO");
    ASSERT_EQ(Lamps.UBound(), 102);  // the 100 start-up lamps, then the file's two
    EXPECT_EQ(Lamps(101).Code, "HPL1");
    // The single old row is gone; had the file's three been added to it, the bound would be 4.
    EXPECT_EQ(MiscLibTypes.UBound(), 3);
    EXPECT_EQ(MiscLibTypes(1).Name, "Gaffer black");
}

// A file without a stock section leaves that table; a count of 0 empties it.
TEST_F(LibraryFileIOTest, StockSectionsReplaceOnlyWhenTheFileHoldsThem) {
    const std::string path = PathOf("old.flb");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutInt("FIXTURETYPES", "NumberTypes", 0);
    PutInt("MiscLibTypes", "NumberTypes", 0);
    // The count promises two cables, but only the section for the first one follows.
    PutInt("CableLibTypes", "NumberTypes", 2);
    PutInt("CableLib1", "Flag", 0);
    // The blanks around the name are stored as given, and the reader trims them.
    PutText("CableLib1", "Name", "  Twofer  ");
    PutInt("CableLib1", "Length", 40000);  // does not fit: left as it was
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    // This file has no DistroTypes section, so the row must survive. MiscLibTypes below has a
    // section with a count of 0, so its row must go.
    DistroTypes.ReDim(0, 1);
    DistroTypes(1).Type = "Keep me";
    MiscLibTypes.ReDim(0, 1);
    MiscLibTypes(1).Name = "Gone";
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, path), 0);
    EXPECT_EQ(DistroTypes.UBound(), 1);
    EXPECT_EQ(DistroTypes(1).Type, "Keep me");
    EXPECT_EQ(MiscLibTypes.UBound(), 0);
    ASSERT_EQ(CableLibTypes.UBound(), 2);
    EXPECT_EQ(CableLibTypes(1).Name, "Twofer");
    // 40000 is beyond a 16-bit field. The value is skipped rather than cut down, and the rest of
    // the row is still read.
    EXPECT_EQ(CableLibTypes(1).Length, 0);
    EXPECT_EQ(CableLibTypes(1).Flag, 0);
    EXPECT_EQ(CableLibTypes(2).Flag, -1);  // promised by the count, missing: not live
    EXPECT_EQ(FixtureTypes.UBound(), 0);
    EXPECT_EQ(Lamps.UBound(), 0);  // no lamp section: a single blank entry 0
    EXPECT_EQ(Lamps.LBound(), 0);
}

// A library file is read by its own version, never by the design read last.
TEST_F(LibraryFileIOTest, ALibraryIsReadByItsOwnVersion) {
    struct Case {
        const char* header;  // nullptr: no HEADER section
        float spacing;       // of a type "STRIP" stored with LampSpacing 6
    };
    // Files of version 8 turn the stored spacing of 6 into 8, while version 9.1 and files with no
    // version keep it. The entry 8,0 checks that a decimal comma in the version is understood.
    const Case cases[] = {{"8.017", 8.0f}, {"8,0", 8.0f}, {"9.1", 6.0f}, {nullptr, 6.0f}};
    for (const Case& c : cases) {
        const std::string path = PathOf("v.flb");
        ASSERT_NE(OpenDataFile(path, 1), 0);
        if (c.header) PutText("HEADER", "Version", c.header);
        PutInt("FIXTURETYPES", "NumberTypes", 1);
        PutInt("FIXTURETYPE1", "Flag", 0);
        PutText("FIXTURETYPE1", "Type", "STRIP");
        PutSingle("FIXTURETYPE1", "LampSpacing", 6.0f);
        ASSERT_GT(storetest::CloseWithEndRecord(), 0);
        // The design's version is set to the opposite side of the file's. A reader using it by
        // mistake would take the 9.1 file for an old one and the 8.017 file for a new one, and the
        // spacing would come out wrong.
        FileVersion = c.header && c.header[0] == '9' ? "7.0" : "10.1.22";  // the last design
        const std::string design = FileVersion;
        ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, path), 0);
        EXPECT_EQ(FixtureTypes(1).LampSpacing, c.spacing) << (c.header ? c.header : "none");
        EXPECT_EQ(FileVersion, design);  // reading a library leaves the design's version
    }
}

// Goes through a missing file, a damaged one, a folder that does not exist and a save that breaks
// off. Each must return -1 and be reported, and a failure must leave the tables or the earlier
// file as they were.
TEST_F(LibraryFileIOTest, MissingDamagedAndUnwritableFilesAreReported) {
    FillTables();
    const Tables before = Tables::Now();
    const std::string missing = PathOf("missing.flb");
    // The answer has to be queued before the call, since the box opens while the call is running.
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenLibraryFile(kLibraryRead, 0, missing), -1);
    EXPECT_EQ(ui_.Prompts().back().text, "File does not exist: " + missing);

    const std::string junk = PathOf("junk.flb");
    if (FILE* f = std::fopen(junk.c_str(), "wb")) {
        std::fputs("\x01 garbage", f);
        std::fclose(f);
    }
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenLibraryFile(kLibraryRead, 0, junk), -1);
    // Searching backwards from position 0 can only match at the start, so this tests how the
    // message begins and leaves the rest of its text open.
    EXPECT_EQ(ui_.Prompts().back().text.rfind("File and/or Path '" + junk + "' not found.", 0), 0u);
    EXPECT_TRUE(RecordsEqual(Rows(FixtureTypes), Rows(before.fixtures), kFixtureTypeKeys));
    EXPECT_TRUE(RecordsEqual(Rows(Gels), Rows(before.gels), kGelColorKeys));

    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, PathOf("no/folder/x.flb")), -1);

    const std::string path = PathOf("keep.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    const std::string old = FileText(path);
    // A nonzero result makes that step of the save fail, and 0 lets a step go ahead. So the save
    // starts normally and breaks off at the Write step.
    keyedstore::SetSaveFaultForTesting(
        [](keyedstore::SaveStep step) { return step == keyedstore::SaveStep::Write ? 5 : 0; });
    // The changed note makes the new contents differ from the old. Without it, the comparison of
    // the file texts below would pass even if the file had been overwritten.
    Gels(1).Notes = "changed";
    ui_.AnswerMessageBox(vbOK);
    EXPECT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), -1);
    EXPECT_NE(ui_.Prompts().back().text.find("could not be saved"), std::string::npos);
    EXPECT_EQ(FileText(path), old);
}

// The design file embeds the same sections in its own open store file.
TEST_F(LibraryFileIOTest, EmbeddedInAnOpenStoreFile) {
    FillTables();
    const Tables before = Tables::Now();
    const std::string path = PathOf("design.ovd");
    // LibraryFileIO works on the store file that is already open and returns 1 on success, where
    // OpenLibraryFile returns 0. With no file open it returns -1.
    EXPECT_EQ(LibraryFileIO(kLibraryWrite, 0), -1);  // no file open
    ASSERT_NE(OpenDataFile(path, 1), 0);
    // Mode kLibraryWrite adds neither a header nor an end section, so the caller writes its own
    // header and closes the file itself. The design's own section must still be there next to the
    // library's.
    PutText("HEADER", "Version", "10.1.22");
    PutText("Design", "Title", "Macbeth");
    EXPECT_EQ(LibraryFileIO(kLibraryWrite, 0), 1);
    ASSERT_GT(CloseDataFile(), 0);
    const std::string text = FileText(path);
    EXPECT_EQ(text.find("[EOF]"), std::string::npos);
    EXPECT_NE(text.find("[Design]"), std::string::npos);

    ResetProgramState();
    // The comparison is with a snapshot and not with empty tables, because the reset may leave
    // start-up rows, as it does for the lamps.
    const Tables blank = Tables::Now();
    EXPECT_EQ(LibraryFileIO(kLibraryRead, 0), -1);  // nothing open: nothing changes
    EXPECT_TRUE(RecordsEqual(Rows(FixtureTypes), Rows(blank.fixtures), kFixtureTypeKeys));
    ASSERT_NE(OpenDataFile(path, 0), 0);
    // The version is set by hand because this test does not read the header section before the
    // library.
    FileVersion = "10.1.22";
    EXPECT_EQ(LibraryFileIO(kLibraryRead, 0), 1);
    CloseDataFile();
    EXPECT_RECORD_EQ(FixtureTypes(1), before.fixtures(1), kFixtureTypeKeys);
    EXPECT_RECORD_EQ(Gobos(1), before.gobos(1), kGoboPatternKeys);
    EXPECT_RECORD_EQ(DollyTypes(1), before.dollies(1), kGripEquipmentTypeKeys);
}

// A picture name stored without an extension is completed from the files in the picture folder.
// Both a .gif and a .bmp exist for the first name, and the .gif must win. A name with no file, or
// one that already has an extension, stays as it is.
TEST_F(LibraryFileIOTest, GoboPicturesNamedWithoutExtensionFindTheirFile) {
    GoboPictureDirectory = dir_.string();
    for (const char* name : {"breakup.gif", "breakup.bmp", "stars.png"}) {
        // The files are left empty: they only need to exist under the right names.
        FILE* f = std::fopen(PathOf(name).c_str(), "wb");
        ASSERT_NE(f, nullptr);
        std::fclose(f);
    }
    Gobos.ReDim(0, 3);
    const char* stored[] = {"breakup", "nothing", "stars.png"};
    for (int i = 1; i <= 3; ++i) {
        Gobos(i).Alias = "G" + std::to_string(i);
        Gobos(i).PicFile = stored[i - 1];
        Gobos(i).Transmission = 100;
    }
    const std::string path = PathOf("gobos.flb");
    ASSERT_EQ(OpenLibraryFile(kLibraryWriteWithHeader, 0, path), 0);
    ResetProgramState();
    // The folder is set again after the reset so that it is in place when the read looks for the
    // pictures.
    GoboPictureDirectory = dir_.string();
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, path), 0);
    EXPECT_EQ(Gobos(1).PicFile, "breakup.gif");
    EXPECT_EQ(Gobos(2).PicFile, "nothing");
    EXPECT_EQ(Gobos(3).PicFile, "stars.png");
}

// The version " 9,1,5 " loses its blanks and becomes "9.1,5": only the first comma turns into a
// point. As a number it is 9.1, since the second comma ends the numeric part.
TEST_F(LibraryFileIOTest, HeaderVersionReadsWithItsFirstCommaAsAPoint) {
    const std::string path = PathOf("h.flb");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    PutText("HEADER", "Application", "  Other  ");
    PutText("HEADER", "Version", " 9,1,5 ");
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    ASSERT_NE(OpenDataFile(path, 0), 0);
    // The header is read on its own from the open file, and 0 means success here, unlike the 1
    // that LibraryFileIO returns.
    EXPECT_EQ(HeaderSectionIO(kLibraryRead), 0);
    CloseDataFile();
    EXPECT_EQ(FileApplication, "Other");
    EXPECT_EQ(FileVersion, "9.1,5");
    EXPECT_DOUBLE_EQ(VersionNumber(FileVersion), 9.1);
}

TEST_F(LibraryFileIOTest, ProgressNamesEachSection) {
    FillTables();
    // A caption from an earlier step is put in place first, to show that the library write
    // replaces it.
    StatusText = "Symbols";
    const std::string path = PathOf("p.flb");
    ASSERT_NE(OpenDataFile(path, 1), 0);
    ASSERT_EQ(LibraryFileIO(kLibraryWrite, 0), 1);
    ASSERT_GT(storetest::CloseWithEndRecord(), 0);
    // This caption is the last one set, although the distro, cable and grip sections are written
    // after the miscellaneous one.
    EXPECT_EQ(StatusText, "Miscellaneous Library");
    EXPECT_EQ(StatusItem, 3);
    EXPECT_GT(ui_.DoEventsCalls(), 10);
}

}  // namespace

}  // namespace libfiles_test
