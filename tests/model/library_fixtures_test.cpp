// Fixture types: the built-in names, the moving-fixture rules and the keys
// of a FIXTURETYPE section.
#include "model/library_fixtures.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

class FixtureTypeTest : public ::testing::Test {
  protected:
    // Some tests resize or erase the program-wide type table, so each one begins from a fresh
    // start-up state.
    void SetUp() override { ResetProgramState(); }
};

TEST_F(FixtureTypeTest, BuiltInNamesAreTheFortyFiveInOrder) {
    // The spellings are data and are compared letter by letter, "FLOURESCENT" included. Correcting
    // one here or in the table alone breaks the match.
    const char* expected[] = {
        "CYC",
        "ELLIPSOIDAL",
        "FOLLOW",
        "FRESNEL",
        "AUTOMATED",
        "PAR",
        "PLANO/CONVEX",
        "SCOOP",
        "STRIP",
        "BEAM",
        "SOFT LIGHT",
        "FLOURESCENT",
        "HAND HELD",
        "HMI PAR",
        "HMI FRESNEL",
        "TUNGSTEN FRESNEL",
        "OPEN FACE",
        "SPECIAL",
        "MOVING HEAD",
        "MOVING MIRROR",
        "COLOR CHANGER",
        "EFFECTS",
        "BROAD",
        "BLACK LIGHT",
        "LED",
        "FIBER OPTIC SOURCE",
        "ARCHITECTURAL/DISPLAY",
        "SEARCH LIGHT",
        "SPACE LIGHT",
        "LASER",
        "SMOKE/HAZE",
        "PROJECTOR",
        "FLOOD",
        "STROBE",
        "SPOT BANK",
        "ARCHITECTURAL/LED",
        "MEDIA SERVER",
        "STRIP LED",
        "FLOOD LED",
        "PAR LED",
        "ELLIPSOIDAL LED",
        "FRESNEL LED",
        "LED PANEL",
        "LED VIDEO SCREEN",
        "MONOLIGHT",
    };
    // The names count from 1 while the array above counts from 0, hence the i - 1 below. The
    // bounds are asserted first, so the loop cannot run outside a table of another size.
    ASSERT_EQ(FixtureTypeNames.LBound(), 1);
    ASSERT_EQ(FixtureTypeNames.UBound(), 45);
    for (int i = 1; i <= 45; ++i) EXPECT_EQ(FixtureTypeNames(i), expected[i - 1]) << "entry " << i;
    EXPECT_FALSE(FixtureTypeNames.InRange(0));
}

TEST_F(FixtureTypeTest, StartUpTablesAreEmpty) {
    EXPECT_EQ(FixtureTypes.LBound(), 0);
    EXPECT_EQ(FixtureTypes.UBound(), 0);
    EXPECT_FALSE(FixtureDatabase.IsCreated());
}

TEST_F(FixtureTypeTest, MovingFixtureRules) {
    struct Case {
        const char* type;
        bool found;
        int16_t stored;
        const char* wantType;
        int16_t wantMoveable;
    };
    // With the key missing, the code comes from the type name, trimmed and without regard to case:
    // " moving " becomes MOVING HEAD with code 2. With the key found, the code decides and the old
    // general names follow it: "moving fixture" with 2 becomes MOVING HEAD, while missing it would
    // have become MOVING MIRROR. Code 3 renames nothing.
    const Case cases[] = {
        {"MOVING FIXTURE", false, 0, "MOVING MIRROR", 1},
        {" moving ", false, 0, "MOVING HEAD", 2},
        {"PAR LED", false, 0, "PAR LED", 3},
        {"Color Changer", false, 0, "Color Changer", 3},
        {"COLOUR SCROLLER", false, 0, "COLOUR SCROLLER", 3},
        {"ELLIPSOIDAL", false, 2, "ELLIPSOIDAL", 0},  // a missing key clears the code
        {"MOVING", true, 1, "MOVING MIRROR", 1},
        {"moving fixture", true, 2, "MOVING HEAD", 2},
        {"MOVING", true, 3, "MOVING", 3},
        {"PAR LED", true, 0, "PAR LED", 0},  // a stored code is kept as it is
    };
    for (const Case& c : cases) {
        FixtureType f;
        f.Type = c.type;
        f.Moveable = c.stored;
        // The second argument is needed because a Moveable of 0 cannot show by itself whether it
        // was read from the file or never stored.
        ApplyMovingFixtureRules(f, c.found);
        EXPECT_EQ(f.Type, c.wantType) << c.type << (c.found ? " found" : " missing");
        EXPECT_EQ(f.Moveable, c.wantMoveable) << c.type << (c.found ? " found" : " missing");
    }
}

// Every field set, every stored one to a value its key writes.
FixtureType FullFixtureType() {
    FixtureType f;
    f.Flag = -1;
    f.Alias = "S4-26";
    f.SortIndex = 17;
    // Negative and beyond 16 bits, so a narrower or unsigned read of the number would be noticed.
    f.refID = -123456;
    f.Qty = 12;
    f.Price1 = 310.5f;
    f.Price2 = 299.25f;
    f.Graphic = "S4 26";
    f.GraphIndex1 = 31;
    f.GraphicAlt = "S4 26 ALT";
    f.GraphIndex2 = 32;
    f.Graph3D = "s4.3ds";
    f.Graph3DScale = 1.5f;
    f.Manuf = "ETC";
    f.Type = "ELLIPSOIDAL";
    f.TypeMod = "26 deg";
    f.Model = "Source Four";
    // Does not go with an ELLIPSOIDAL, which would get 0 if the code were derived. That 2 comes
    // back shows that the stored key wins.
    f.Moveable = 2;
    f.IsLED = 1;
    f.Lamp = "HPL575";
    f.FxVoltage = 115;
    f.FxWattage = 575;
    f.LampWattage = 575;
    f.NumLamps = 3;
    f.NumCircuits = 2;
    f.LampSpacing = 6.5f;
    f.LightSource = "Tungsten";
    f.CRI = "95";
    f.ColourTemperature = "3250K";
    f.ExchangeGoboSize = "B";
    f.Accessories = "ABE";
    // The step is added before the value is stored, so the fields get 2.25, 3.5 and so on up to
    // 21. All sixteen differ, which exposes two swapped keys, and steps of 1.25 are exact in a
    // float.
    float v = 1.0f;
    for (float* p :
         {&f.MOLI, &f.MOLM, &f.MOWI, &f.MOWM, &f.MOHI, &f.MOHM, &f.YLENI, &f.YLENM, &f.LSShiftYI,
          &f.LSShiftYM, &f.WtI, &f.WtM, &f.GelWidI, &f.GelWidM, &f.GelHgtI, &f.GelHgtM})
        *p = (v += 1.25f);
    f.GoboSize = "B";
    f.GoboID = 65.0f;
    f.GoboOD = 86.0f;
    f.GoboNotes = "glass ok";
    f.PAN = 540.0f;
    f.TILT = 270.0f;
    f.NumDMXCh = 24;
    f.ChPan(0) = 1;
    f.ChPan(1) = 2;
    f.ChTilt(0) = 3;
    f.ChTilt(1) = 4;
    // Goes on after the pan and tilt channels 1 to 4, giving the fifteen fields 5 to 19, so no two
    // channel fields hold the same number.
    int16_t ch = 5;
    for (int16_t* p : {&f.ChColor, &f.ChRed, &f.ChGreen, &f.ChBlue, &f.ChCongoBlue, &f.ChLime,
                       &f.ChMintGreen, &f.ChAmber, &f.ChWhite, &f.ChCyan, &f.ChYellow, &f.ChMagenta,
                       &f.UVGreen, &f.ChDimmer, &f.ChIris})
        *p = ch++;
    f.MinLevel = 7;
    // Same scheme for the nine angle and factor fields: 12.5, 15 and so on up to 32.5.
    float a = 10.0f;
    for (float* p : {&f.AngleBMin, &f.AngleBMid, &f.AngleBMax, &f.AngleFMin, &f.AngleFMid,
                     &f.AngleFMax, &f.MFMin, &f.MFMid, &f.MFMax})
        *p = (a += 2.5f);
    // These three and the lumens below lie above 32767 and need 32 bits all the way through the
    // file.
    f.PCMin = 100001;
    f.PCMid = 200002;
    f.PCMax = 300003;
    f.Lumens = 70000;
    f.FixFoc = 1;
    f.PicFile = "s4.jpg";
    f.ImageData = "iVBORw0KGgo=";
    f.Notes = "house rig";
    f.Description = "Source Four 26 degree";
    return f;
}

TEST_F(FixtureTypeTest, EveryStoredFieldRoundTripsThroughTheStore) {
    FixtureType written = FullFixtureType();
    KeyedFile file;
    file.WriteRecord(written, "FIXTURETYPE1", kFixtureTypeKeys);
    // A full record writes every one of the section's 88 keys, in this order.
    const std::vector<std::string> expectedKeys = {
        "Flag",      "Alias",       "refID",       "Qty",         "Price1",    "Price2",
        "Graphic",   "GraphIndex1", "GraphicAlt",  "GraphIndex2", "Graph3D",   "Graph3DScale",
        "Manuf",     "Type",        "TypeMod",     "Model",       "Moveable",  "IsLED",
        "FxVoltage", "FxWattage",   "Lamp",        "LightSource", "CRI",       "ColourTemperature",
        "NumLamps",  "NumCircuits", "LampSpacing", "Accessories", "MOLI",      "MOLM",
        "MOWI",      "MOWM",        "MOHI",        "MOHM",        "YLENI",     "YLENM",
        "LSShiftYI", "LSShiftYM",   "WtI",         "WtM",         "GelWidI",   "GelWidM",
        "GelHgtI",   "GelHgtM",     "GoboSize",    "GoboID",      "GoboOD",    "GoboNotes",
        "PAN",       "TILT",        "NumDMXCh",    "ChPan0",      "ChPan1",    "ChTilt0",
        "ChTilt1",   "ChColor",     "ChRed",       "ChGreen",     "ChBlue",    "ChCongoBlue",
        "ChLime",    "ChMintGreen", "ChAmber",     "ChWhite",     "ChCyan",    "ChYellow",
        "ChMagenta", "UVGreen",     "ChDimmer",    "ChIris",      "MinLevel",  "AngleBMin",
        "AngleBMid", "AngleBMax",   "AngleFMin",   "AngleFMid",   "AngleFMax", "MFMin",
        "MFMid",     "MFMax",       "PCMin",       "PCMid",       "PCMax",     "Lumens",
        "FixFoc",    "PicFile",     "Notes",       "Description"};
    // Guards the list itself: a key added or dropped in this test is reported as a wrong count
    // before the long comparison.
    ASSERT_EQ(expectedKeys.size(), 88u);
    EXPECT_EQ(file.KeysIn("FIXTURETYPE1"), expectedKeys);

    FixtureType read;
    EXPECT_EQ(file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass()), 0);
    FixtureType expected = written;
    // Four fields were filled on purpose although they have no key: sort index, lamp wattage,
    // exchange gobo size and image data. They must come back at their blank values.
    expected.SortIndex = 0;  // not stored
    expected.LampWattage = 0;
    expected.ExchangeGoboSize.clear();
    expected.ImageData.clear();
    EXPECT_RECORD_EQ(read, expected, kFixtureTypeKeys);
    EXPECT_EQ(read.refID, -123456);
    EXPECT_EQ(read.Lumens, 70000);
    EXPECT_EQ(read.ChTilt(1), 4);
    EXPECT_EQ(read.LampSpacing, 6.5f);
}

TEST_F(FixtureTypeTest, ZeroFieldsWriteNoKeysAndCountsBecomeOne) {
    FixtureType f;  // every number 0, every text empty
    f.Manuf = "   ";
    KeyedFile file;
    file.WriteRecord(f, "FIXTURETYPE1", kFixtureTypeKeys);
    // Flag, refID, Manuf and Moveable are always written; nothing else of a blank type.
    const std::vector<std::string> keys = file.KeysIn("FIXTURETYPE1");
    // The two counts write no key here although writing raises them to 1; the read below gets its
    // 1 from the missing keys.
    EXPECT_EQ(keys, (std::vector<std::string>{"Flag", "refID", "Manuf", "Moveable"}));
    // Writing raised the lamp and circuit counts in the table itself.
    EXPECT_EQ(f.NumLamps, 1);
    EXPECT_EQ(f.NumCircuits, 1);
    EXPECT_EQ(f.Manuf, "   ");

    FixtureType read;
    file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    // The blanks are trimmed away on reading and the empty maker is then replaced by "Generic".
    EXPECT_EQ(read.Manuf, "Generic");
    EXPECT_EQ(read.NumLamps, 1);
    EXPECT_EQ(read.NumCircuits, 1);
    EXPECT_EQ(read.Qty, 0);
    EXPECT_EQ(read.Price1, 0.0f);
    EXPECT_EQ(read.ChPan(0), 0);
    EXPECT_EQ(read.Moveable, 0);
}

TEST_F(FixtureTypeTest, TextsAreStoredTrimmed) {
    FixtureType f;
    f.Model = "  Source Four  ";
    f.Notes = "   ";  // blanks only: written, as an empty text
    KeyedFile file;
    file.WriteRecord(f, "FIXTURETYPE1", kFixtureTypeKeys);
    EXPECT_TRUE(file.Holds("FIXTURETYPE1", "Notes"));
    FixtureType read;
    // The stored empty text must replace this one. Had the key been left out of the file, nothing
    // would show that the notes were cleared.
    read.Notes = "old";
    file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    EXPECT_EQ(read.Model, "Source Four");
    EXPECT_EQ(read.Notes, "");
}

TEST_F(FixtureTypeTest, LampSpacingFollowsTheFileVersion) {
    struct Case {
        double version;
        const char* type;
        float want;
    };
    // Written at 10.1 with a spacing of 5; read back under each version.
    const Case cases[] = {
        {8.017, "STRIP", 8.0f}, {8.017, "Strip", 2.0f}, {0.0, "STRIP", 8.0f},
        {8.1, "STRIP", 5.0f},   {9.1, "Strip", 5.0f},
    };
    // The spacing key counts from a version above 8.017 and no later than 8.1. Below that the
    // stored 5 is ignored and a STRIP gets 8. The name is matched exactly here, so "Strip" at
    // 8.017 gets neither value.
    for (const Case& c : cases) {
        FixtureType f;
        f.Type = c.type;
        f.NumCircuits = 1;
        f.LampSpacing = 5.0f;
        KeyedFile file;
        file.WriteRecord(f, "FIXTURETYPE1", kFixtureTypeKeys);
        FixtureType read;
        // A third value beside the stored 5 and the default 8: a result of 2 can only mean that
        // the field was not touched.
        read.LampSpacing = 2.0f;
        file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass(c.version));
        EXPECT_EQ(read.LampSpacing, c.want) << c.type << " at " << c.version;
    }
    // Writing under an old version stores no spacing and gives a STRIP 8 inches.
    FixtureType strip;
    strip.Type = "STRIP";
    strip.LampSpacing = 5.0f;
    KeyedFile file;
    file.Write([&] {
        // The ordinary write pass with the version lowered, handed to TransferRecord directly
        // because WriteRecord takes no version.
        KeyPass old = KeyedFile::WritePass();
        old.version = 8.0;
        TransferRecord(strip, "FIXTURETYPE1", kFixtureTypeKeys, old);
    });
    EXPECT_FALSE(file.Holds("FIXTURETYPE1", "LampSpacing"));
    // As with the counts, the record being written is altered: its own 5 has been replaced.
    EXPECT_EQ(strip.LampSpacing, 8.0f);
}

TEST_F(FixtureTypeTest, MoveableIsDerivedOnlyWhenItsKeyIsMissing) {
    FixtureType saved;
    // By its name this type would get code 3. The stored 0 has to survive, otherwise each load
    // would turn a conventional fixture into a changing one.
    saved.Type = "PAR LED";  // conventional: Moveable 0 is written and comes back
    KeyedFile file;
    file.WriteRecord(saved, "FIXTURETYPE1", kFixtureTypeKeys);
    EXPECT_TRUE(file.Holds("FIXTURETYPE1", "Moveable"));
    FixtureType read;
    file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    EXPECT_EQ(read.Moveable, 0);

    KeyedFile older;  // a file without the key: derived from the type name
    // Same type name as above, but without a "Moveable" key, so the code does come from the name.
    older.Write([] { librecords_test::PutText("FIXTURETYPE1", "Type", "PAR LED"); });
    FixtureType old;
    older.ReadRecord(old, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    EXPECT_EQ(old.Moveable, 3);

    // A stored code also completes the old general name, so the type read back is not the text
    // that was written.
    saved.Type = "MOVING";
    saved.Moveable = 1;
    KeyedFile second;
    second.WriteRecord(saved, "FIXTURETYPE1", kFixtureTypeKeys);
    FixtureType again;
    second.ReadRecord(again, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    EXPECT_EQ(again.Type, "MOVING MIRROR");
    EXPECT_EQ(again.Moveable, 1);
}

TEST_F(FixtureTypeTest, AValueThatDoesNotFitSkipsOnlyItsKey) {
    KeyedFile file;
    file.Write([] {
        // "refID" goes through a text and is converted on reading; this one holds no number.
        librecords_test::PutText("FIXTURETYPE1", "refID", "abc");
        librecords_test::PutInt("FIXTURETYPE1", "GraphIndex1", 40000);  // read as 16 bits
        librecords_test::PutInt("FIXTURETYPE1", "Qty", -40000);         // a stock: 32 bits
        librecords_test::PutInt("FIXTURETYPE1", "FxWattage", 40000);
        librecords_test::PutInt("FIXTURETYPE1", "PCMax", 100000);
        librecords_test::PutText("FIXTURETYPE1", "Model", "Source Four");
    });
    FixtureType read;
    // Values set beforehand show the difference between a field that was left alone and one that
    // was reset to 0.
    read.GraphIndex1 = 9;
    read.Qty = 4;
    read.FxWattage = 575;
    const int32_t failed =
        file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
    // The three are refID, GraphIndex1 and FxWattage. Qty and PCMax hold numbers just as large but
    // are 32 bits wide, so they are taken over.
    EXPECT_EQ(failed, 3);
    EXPECT_EQ(read.refID, 0);
    EXPECT_EQ(read.GraphIndex1, 9);
    EXPECT_EQ(read.Qty, -40000);
    EXPECT_EQ(read.FxWattage, 575);
    EXPECT_EQ(read.PCMax, 100000);
    EXPECT_EQ(read.Model, "Source Four");
}

TEST_F(FixtureTypeTest, RefIdTextIsReadAsANumber) {
    struct Case {
        const char* text;
        int32_t want;
    };
    // Halves go to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. An empty text and a number
    // beyond 32 bits leave the 11 set before the read.
    const Case cases[] = {{" 42 ", 42}, {"-7", -7}, {"2.5", 2},
                          {"3.5", 4},   {"", 11},   {"99999999999", 11}};
    for (const Case& c : cases) {
        KeyedFile file;
        file.Write([&] { librecords_test::PutText("FIXTURETYPE1", "refID", c.text); });
        FixtureType read;
        read.refID = 11;
        file.ReadRecord(read, "FIXTURETYPE1", kFixtureTypeKeys, KeyedFile::ReadPass());
        EXPECT_EQ(read.refID, c.want) << '"' << c.text << '"';
    }
}

}  // namespace

// The live types' numbers as the refusal of a removed one names them: runs of three and more
// joined to "a to b", pairs and single numbers listed, a table without live types empty.
TEST_F(FixtureTypeTest, LiveFixtureTypeNumbersNameRunsAndSingleTypes) {
    // In "..xx.....xx." types 1 and 2 are a pair and are listed singly, 5 to 9 is a run, and 12
    // stands alone. The parts are joined by commas with "and" before the last one, giving "1, 2, 5
    // to 9 and 12".
    const struct {
        const char* flags;  // one character per type from 1: '.' live, 'x' removed
        const char* named;
    } cases[] = {
        {"", ""},           {"xxx", ""},
        {"x.", "2"},        {"..xx.....xx.", "1, 2, 5 to 9 and 12"},
        {"....", "1 to 4"}, {"x...x.", "2 to 4 and 6"},
        {"..", "1 and 2"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.flags);
        const int32_t n = static_cast<int32_t>(std::string(c.flags).size());
        // Element 0 is always there, so the empty flag text gives a table from 0 to 0 without
        // types, not a missing one.
        FixtureTypes.ReDim(0, n);
        for (int32_t t = 1; t <= n; ++t)
            FixtureTypes(t).Flag = c.flags[t - 1] == 'x' ? int16_t{-1} : int16_t{0};
        // It is marked like a live type on purpose: a search that began at 0 would name it and
        // fail each case.
        FixtureTypes(0).Flag = 0;  // element 0 is no type
        EXPECT_EQ(LiveFixtureTypeNumbers(), c.named);
    }
    // An erased table is a different state from one with element 0 alone; the function must return
    // an empty text for it too.
    FixtureTypes.Erase();
    EXPECT_EQ(LiveFixtureTypeNumbers(), "") << "no table";
}
