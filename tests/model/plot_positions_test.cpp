// Lighting positions and rigging kinds through their design-file keys.
#include "model/plot_positions.h"

#include <gtest/gtest.h>

#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "platform/strings/resourcestrings.h"
#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// Puts lighting positions and rigging kinds through their key tables and checks the built-in rows
// of PositionTypes. FullPosition and FullType build the records for the round trips; the other key
// tests write a store and read it back, several with older version numbers. A rigging kind is read
// over a row that already holds values, and the row number given to ReadRecord takes part in the
// rules, so those tests fill the row first. The row tests work on the shared tables themselves and
// therefore begin with ResetProgramState.
const std::span<const FieldKey<LightingPosition>> kPosKeys(kLightingPositionKeys);
const std::span<const FieldKey<PositionType>> kTypeKeys(kPositionTypeKeys);

// Gives the round trip a position with its fields filled in, so that a key that is missing or of
// the wrong type shows up as a difference. A field that gains a key needs a value here too,
// otherwise the test compares one default with another.
LightingPosition FullPosition() {
    LightingPosition p;
    // 40000 does not fit a signed 16-bit integer, whose largest value is 32767, so the number must
    // pass through the store in something wider.
    p.Number = 40000;
    p.Flag = -1;
    p.Page = 2;
    p.Name = "1st Electric";
    p.Type = kRigTruss;
    p.Group = 5;
    p.Layer = 12;
    p.ObjectColor = 0x00FF00;
    p.EditMark = 1;
    p.HideName = 1;
    p.AppendTrim = 1;
    // Both 1 and -1 occur among these settings, and both must come back as they were, not turned
    // into one common form.
    p.AppendWeight = -1;
    p.RotateLabel = 1;
    p.Price1 = 12.5f;
    p.Attr = 3;
    p.Connector = 2;
    p.Length = 40.0f;
    p.Sections = 4;
    p.Weight = 180.5f;
    p.NumberPipes = 4;
    p.SideArm = 1;
    p.Height = 20.5f;
    p.Spaceing = 20.5f;
    p.Thickness = 3;
    p.LineStyle = 2;
    p.X = -100.0f;
    p.Y = 240.0f;
    p.X2 = 380.0f;
    p.Y2 = 240.0f;
    p.CenterX = 140.0f;
    p.CenterY = 10.0f;
    p.Aspect = 1.5f;
    p.AngleStart = 150.0f;
    p.AngleEnd = 210.0f;
    p.Radius = 230.0f;
    p.LabelX = -120.0f;
    p.LabelY = 250.0f;
    p.SymbolX = 1.0f;
    p.SymbolY = 2.0f;
    p.Orientation = 90;
    p.Pitch = 5;
    p.Roll = 6;
    p.TrimL = 21.0f;
    p.TrimR = 22.0f;
    p.ReservedWord = 8;
    return p;
}

// Fills a rigging kind for the round trip, including fields that are not expected back: NextName,
// ReservedWord, the two angles and the radius. As with FullPosition, a newly stored field needs a
// value here to be tested.
PositionType FullType() {
    PositionType t;
    t.Name = "Ladder";
    t.NextName = "Ladder 4";
    t.Number = 3;
    t.SideArm = 2;
    t.Height = 6.0f;
    t.Length = 3.0f;
    t.Spaceing = 24.0f;
    t.Weight = 15.0f;
    t.Orientation = 90;
    t.TrimL = 12.0f;
    t.TrimR = 14.0f;
    t.ReservedWord = 1;
    t.HideName = -1;
    t.AppendTrim = 1;
    t.AppendWeight = 1;
    t.RotateLabel = 1;
    t.Connector = 2;
    t.Sections = 3;
    t.Thickness = 2;
    t.LineStyle = 1;
    t.AngleStart = 10.0f;
    t.AngleEnd = 20.0f;
    t.Radius = 30.0f;
    t.NumberOfFixtures = 6;
    t.NumberOfRows = 2;
    return t;
}

class PositionKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(PositionKeysTest, EveryStoredFieldOfAPositionReadsBackEqual) {
    const LightingPosition p = FullPosition();
    LightingPosition expected = p;
    expected.EditMark = 0;      // no key
    expected.ReservedWord = 0;  // legacy plot file only
    EXPECT_RECORD_EQ(RoundTrip(p, kPosKeys), expected, kPosKeys);
}

TEST_F(PositionKeysTest, EveryStoredFieldOfARigKindReadsBackEqual) {
    const PositionType t = FullType();
    PositionType expected = t;
    expected.NextName.clear();
    expected.ReservedWord = 0;
    // A kind loses its angles and radius in the store, whereas a position keeps them, as the test
    // above shows.
    expected.AngleStart = expected.AngleEnd = expected.Radius = 0.0f;
    EXPECT_RECORD_EQ(RoundTrip(t, kTypeKeys, kWriteVersion, kRigLadder), expected, kTypeKeys);
}

TEST_F(PositionKeysTest, NegativeAnglesSurviveAndNonPositiveSizesAreNotWritten) {
    LightingPosition p;
    p.Orientation = -45;
    p.Pitch = -1;
    p.Roll = -2;
    // Length and Price1 are below zero and Weight is exactly 0; none of them is written. The -3 is
    // therefore lost, and Length reads back as its default, 0.
    p.Length = -3.0f;
    p.Weight = 0.0f;
    p.Price1 = -1.0f;
    StoreFile file;
    WriteRecord(file.path(), p, "P", kPosKeys);
    const auto kv = SectionKeys(file.path(), "P");
    // Height, Spaceing, Page and Group were left alone above, so the list also shows that an
    // untouched position writes no key for them.
    for (const char* k : {"Length", "Weight", "Price1", "Height", "Spaceing", "Page", "Group"})
        EXPECT_FALSE(HasKey(kv, k)) << k;
    LightingPosition back;
    ReadRecord(file.path(), back, "P", kPosKeys, kWriteVersion);
    EXPECT_EQ(back.Orientation, -45);
    EXPECT_EQ(back.Pitch, -1);
    EXPECT_EQ(back.Roll, -2);
    EXPECT_EQ(back.Length, 0.0f);
}

TEST_F(PositionKeysTest, MissingKeysGiveTheirDefaults) {
    // The layer of a position without a usable "Layer" key comes from this program-wide variable.
    // The value 2 lets the check below tell it from a plain 0.
    DefaultLayerPipe = 2;
    StoreFile file;
    // Name is the only key, so the other values checked below are defaults. The blanks around it
    // are trimmed on reading.
    WriteStore(file.path(), {Txt("P", "Name", "  Boom A  ")});
    LightingPosition boom;
    // At 9.2 a stored side arm would be read, since that starts with version 9, so the 3 comes
    // from the missing key and not from the age of the file.
    ReadRecord(file.path(), boom, "P", kPosKeys, 9.2);
    EXPECT_EQ(boom.Name, "Boom A");
    EXPECT_EQ(boom.SideArm, 3);  // both arms
    EXPECT_EQ(boom.Thickness, 1);
    EXPECT_EQ(boom.Layer, 2);
    EXPECT_EQ(boom.ObjectColor, 0u);
}

TEST_F(PositionKeysTest, OlderFilesFollowTheirVersion) {
    DefaultLayerPipe = 2;
    // The fields from type to height go into the store; the two "want" fields are what must come
    // out at that version. Before 8, a ladder of several pipes has its height worked out as
    // spacing / 12 x (pipes - 1) + stored height. The order of the rules shows in the truss of 6.3
    // with 4 pipes: its height ends as the spacing, 1.5. If the truss rule came first, the pipe
    // rule would raise that to 1.5 / 12 x 3 + 1.5 = 1.875.
    struct Case {
        double version;
        int16_t type, pipes;
        float spacing, height;
        float wantHeight;
        int16_t wantSideArm;
    };
    const Case cases[] = {
        {7.5, kRigLadder, 3, 24.0f, 6.0f, 10.0f, 3},   // 24 / 12 x 2 + 6
        {7.0, kRigLadder, 3, 24.0f, 10.0f, 14.0f, 3},  // 24 / 12 x 2 + 10
        {8.0, kRigLadder, 3, 24.0f, 6.0f, 6.0f, 3},    // from 8 on as stored
        {7.5, kRigLadder, 1, 24.0f, 6.0f, 6.0f, 3},    // a single pipe: as stored
        {6.2, kRigTruss, 1, 6.0f, 99.0f, 6.0f, 3},     // truss of 6.2: the spacing
        {6.3, kRigTruss, 4, 1.5f, 99.0f, 1.5f, 3},     // after the pipe rule
        {6.3, kRigTrussPreRigged, 1, 30.0f, 2.0f, 30.0f, 3},
        {6.4, kRigTruss, 1, 6.0f, 99.0f, 99.0f, 3},
        {9.0, kRigBoom, 2, 24.0f, 6.0f, 6.0f, 1},  // side arm read from 9 on
    };
    for (const Case& c : cases) {
        StoreFile file;
        // SideArm is stored as 1, which differs from the default 3, so the result tells whether
        // the key was used: 3 before version 9, 1 from there on.
        WriteStore(file.path(), {Int("P", "Type", c.type), Int("P", "NumberPipes", c.pipes),
                                 Sng("P", "Spaceing", c.spacing), Sng("P", "Height", c.height),
                                 Int("P", "SideArm", 1), Int("P", "Layer", 7),
                                 Int("P", "AppendTrim", 1), Int("P", "LineStyle", 2)});
        LightingPosition back;
        ReadRecord(file.path(), back, "P", kPosKeys, c.version);
        EXPECT_FLOAT_EQ(back.Height, c.wantHeight) << c.version << " type " << c.type;
        EXPECT_EQ(back.SideArm, c.wantSideArm) << c.version;
        // Both keys are used in all the cases, the oldest of which is 6.2; the 6.1 read below
        // passes over them.
        EXPECT_EQ(back.Layer, 7);
        EXPECT_EQ(back.AppendTrim, 1);
    }
    // Each key here is stored with a value other than its default. At 6.1 they must still be
    // ignored: Layer falls back to DefaultLayerPipe, 2, and the others to 0.
    StoreFile v61;
    WriteStore(v61.path(), {Int("P", "Layer", 7), Int("P", "AppendTrim", 1),
                            Int("P", "AppendWeight", 1), Int("P", "RotateLabel", 1),
                            Int("P", "LineStyle", 2), Int("P", "ObjectColor", 255)});
    LightingPosition old;
    ReadRecord(v61.path(), old, "P", kPosKeys, 6.1);
    EXPECT_EQ(old.Layer, 2);
    EXPECT_EQ(old.AppendTrim, 0);
    EXPECT_EQ(old.AppendWeight, 0);
    EXPECT_EQ(old.RotateLabel, 0);
    EXPECT_EQ(old.LineStyle, 0);
    // Versions compare as decimal numbers, not part by part. Although 15 is more than 1, 9.015 is
    // less than 9.1, so the stored colour 255 is not used.
    LightingPosition v9015;
    ReadRecord(v61.path(), v9015, "P", kPosKeys, 9.015);
    EXPECT_EQ(v9015.ObjectColor, 0u);  // 9.015 is not above 9.1
}

TEST_F(PositionKeysTest, RigKindRowsAreOverwrittenOnlyWhereTheFileSays) {
    // The row picks the rules that differ between kinds, and sectionsStored decides whether the
    // file gets Sections 6 or no such key.
    struct Case {
        double version;
        int16_t row;
        bool sectionsStored;
        int16_t wantSections, wantThickness, wantSideArm;
        float wantHeight;
    };
    // The row holds Sections 5, Thickness 4, SideArm 1, Height 7 before it is read;
    // the file holds Spaceing 9, Height 8, SideArm 2 and no "Thickness".
    const Case cases[] = {
        {9.2, kRigPipe, false, 5, 1, 2, 8.0f},   // row 1 keeps its sections
        {9.2, kRigTruss, false, 1, 1, 2, 8.0f},  // rows 2 and 6 get 1
        {9.2, kRigTrussPreRigged, true, 6, 1, 2, 8.0f},
        {8.0, kRigBoom, false, 5, 1, 3, 8.0f},    // older than 9: both arms
        {6.3, kRigTruss, false, 1, 1, 3, 9.0f},   // truss height = spacing
        {6.3, kRigLadder, false, 5, 1, 3, 8.0f},  // other rows keep the height read
        {6.1, kRigPipe, false, 5, 4, 3, 8.0f},    // thickness not read: kept
    };
    // A missing key does not have the same effect everywhere. Sections keeps the row's 5, except
    // that rows 2 and 6 get 1. Thickness becomes 1, but at 6.1 the key is not looked for and the
    // row's 4 stays. SideArm never keeps the row's 1: it is the file's 2 from version 9 on and 3
    // before that.
    for (const Case& c : cases) {
        std::vector<StoreValue> values = {Sng("R", "Spaceing", 9.0f), Sng("R", "Height", 8.0f),
                                          Int("R", "SideArm", 2)};
        if (c.sectionsStored) values.push_back(Int("R", "Sections", 6));
        StoreFile file;
        WriteStore(file.path(), values);
        // The row's values differ from those in the file, 5 against 6 for Sections and 7 against 8
        // for Height, so each result shows where it came from.
        PositionType row;
        row.Sections = 5;
        row.Thickness = 4;
        row.SideArm = 1;
        row.Height = 7.0f;
        ReadRecord(file.path(), row, "R", kTypeKeys, c.version, c.row);
        EXPECT_EQ(row.Sections, c.wantSections) << c.version << " row " << c.row;
        EXPECT_EQ(row.Thickness, c.wantThickness) << c.version << " row " << c.row;
        EXPECT_EQ(row.SideArm, c.wantSideArm) << c.version << " row " << c.row;
        EXPECT_EQ(row.Height, c.wantHeight) << c.version << " row " << c.row;
    }
}

// A rigging kind's spacing, weight and trims are written whatever they hold, so that 0 and values
// below read back as written (the kind's built-in values are not 0); a file that leaves them
// out, as older saves did, keeps the row's value. The connector and the sections are written
// only when not 0 and when at least 1.
TEST_F(PositionKeysTest, RigKindValuesOfZeroOrBelowReadBackAsWritten) {
    PositionType t;
    // An empty name is still written: the first list below expects the "Name" key.
    t.Name = "";
    t.Spaceing = 0.0f;
    t.Weight = -1.0f;
    t.TrimL = 0.0f;
    t.TrimR = -2.0f;
    t.Connector = 0;
    t.Sections = 0;
    StoreFile file;
    WriteRecord(file.path(), t, "R", kTypeKeys);
    const auto kv = SectionKeys(file.path(), "R");
    for (const char* k : {"Name", "Spaceing", "Weight", "TrimL", "TrimR"})
        EXPECT_TRUE(HasKey(kv, k)) << k;
    for (const char* k : {"Connector", "Sections"}) EXPECT_FALSE(HasKey(kv, k)) << k;
    // A copy of the built-in boom row, with spacing 24, weight 30 and trims of 12. If the reader
    // skipped a stored 0 or negative value, one of these would remain and the checks would fail.
    PositionType row = PlotTables().PositionTypes(kRigBoom);
    ReadRecord(file.path(), row, "R", kTypeKeys, kWriteVersion, kRigBoom);
    EXPECT_EQ(row.Spaceing, 0.0f);
    EXPECT_EQ(row.Weight, -1.0f);
    EXPECT_EQ(row.TrimL, 0.0f);
    EXPECT_EQ(row.TrimR, -2.0f);

    StoreFile older;
    WriteStore(older.path(), {Txt("R", "Name", "Boom")});
    // Copied again because the first read changed it. The file now holds only a name, so the four
    // values must stay those of the built-in row.
    row = PlotTables().PositionTypes(kRigBoom);
    ReadRecord(older.path(), row, "R", kTypeKeys, kWriteVersion, kRigBoom);
    EXPECT_EQ(row.Spaceing, 24.0f);
    EXPECT_EQ(row.Weight, 30.0f);
    EXPECT_EQ(row.TrimL, 12.0f);
    EXPECT_EQ(row.TrimR, 12.0f);
}

TEST(PositionTypeRows, BuiltInRowsHoldTheRiggingKinds) {
    // There is no fixture here, so the test has to put the shared tables back itself before
    // looking at them.
    ResetProgramState();
    // ASSERT stops the test on wrong bounds, because the loop below indexes rows 0 to 10.
    ASSERT_EQ(PlotTables().PositionTypes.LBound(), 0);
    ASSERT_EQ(PlotTables().PositionTypes.UBound(), 10);
    const char* names[] = {
        "None", "Pipe",     "Truss", "Ladder", "Boom", "Pipe Pre-Rigged", "Truss Pre-Rigged",
        "Grip", "Mounting", "Stand", "Dolly"};
    for (int k = 0; k <= 10; ++k) {
        EXPECT_EQ(PlotTables().PositionTypes(k).Name, names[k]);
        // The next free name is the kind's name with " 1" after it, such as "Truss 1"; only row 0,
        // "None", has an empty one.
        EXPECT_EQ(PlotTables().PositionTypes(k).NextName,
                  k == 0 ? std::string() : std::string(names[k]) + " 1");
    }
    const PositionType& none = PlotTables().PositionTypes(kRigNone);
    EXPECT_EQ(none.TrimL, 12.0f);
    EXPECT_EQ(none.Thickness, 1);
    const PositionType& pipe = PlotTables().PositionTypes(kRigPipe);
    EXPECT_EQ(pipe.Length, 20.0f);
    EXPECT_EQ(pipe.Spaceing, 2.0f);
    EXPECT_EQ(pipe.Thickness, 2);
    const PositionType& truss = PlotTables().PositionTypes(kRigTruss);
    // Number is not the row number: the truss sits in row 2 and holds 4.
    EXPECT_EQ(truss.Number, 4);
    EXPECT_EQ(truss.Height, 6.0f);
    EXPECT_EQ(truss.Weight, 30.0f);
    const PositionType& ladder = PlotTables().PositionTypes(kRigLadder);
    EXPECT_EQ(ladder.Number, 3);
    EXPECT_EQ(ladder.Spaceing, 24.0f);
    EXPECT_EQ(ladder.Weight, 15.0f);
    EXPECT_EQ(ladder.Height, 0.0f);
    const PositionType& prePipe = PlotTables().PositionTypes(kRigPipePreRigged);
    EXPECT_EQ(prePipe.Length, 7.5f);
    EXPECT_EQ(prePipe.Weight, 10.0f);
    EXPECT_EQ(prePipe.NumberOfFixtures, 6);
    EXPECT_EQ(prePipe.HideName, -1);
    EXPECT_EQ(prePipe.Thickness, 2);
    const PositionType& preTruss = PlotTables().PositionTypes(kRigTrussPreRigged);
    EXPECT_EQ(preTruss.Height, 30.0f);
    EXPECT_EQ(preTruss.Weight, 76.0f);
    EXPECT_EQ(preTruss.NumberOfRows, 2);
    EXPECT_EQ(preTruss.HideName, -1);
    const PositionType& dolly = PlotTables().PositionTypes(kRigDolly);
    EXPECT_EQ(dolly.Thickness, 1);
    EXPECT_EQ(dolly.TrimL, 0.0f);
}

TEST(PositionTypeRows, KindNamesComeFromTheCurrentLanguage) {
    ResetProgramState();
    LanguageOffset = 5000;
    // The names are fetched during this call and kept in the rows. The offset must therefore be
    // set before it, and may go back to 0 right after without the rows losing their French names.
    InitLightingPositionTypes();
    LanguageOffset = 0;
    EXPECT_EQ(PlotTables().PositionTypes(kRigNone).Name, "Aucun");
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).Name, "Poutre");
    EXPECT_EQ(PlotTables().PositionTypes(kRigTruss).NextName, "Poutre 1");
    EXPECT_EQ(PlotTables().PositionTypes(kRigLadder).Name,
              "Échelle");  // the "&" inside the word goes too
    EXPECT_EQ(PlotTables().PositionTypes(kRigTrussPreRigged).NextName, "Poutre pré-équipée 1");
    EXPECT_EQ(PlotTables().PositionTypes(kRigStand).Name, "Pied");
}

TEST(PositionTypeRows, ResettingThePreRiggedKindsKeepsTheirOtherFields) {
    ResetProgramState();
    PlotTables().PositionTypes(kRigPipePreRigged).Length = 99.0f;
    PlotTables().PositionTypes(kRigPipePreRigged).Sections = 7;
    PlotTables().PositionTypes(kRigPipe).Length = 99.0f;
    // Only the pre-rigged rows are touched, and only in part: the Length of row 5 returns from 99
    // to 7.5 while its Sections stays 7. The plain pipe in row 1 keeps its 99.
    ResetPreRiggedPositionTypes();
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipePreRigged).Length, 7.5f);
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipePreRigged).Sections, 7);
    EXPECT_EQ(PlotTables().PositionTypes(kRigPipe).Length, 99.0f);
}

}  // namespace

}  // namespace plottest
