// Line items through their design-file keys, and the text of a polyline point.
#include "model/plot_lines.h"

#include <gtest/gtest.h>

#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// Saves line items through their key table and reads them back, or reads hand-built sections as a
// given file version, and compares fields and stored values. A filled record serves the full round
// trip, while the other file tests start from a fresh item and set only what they examine.
// Defaults kept in globals, such as the line font, are set inside the test, after the fixture has
// reset the program state. The polyline point tests at the end need neither file nor fixture.
const std::span<const FieldKey<LineItem>> kLineKeys(kLineItemKeys);

LineItem FullLine() {
    LineItem l;
    l.Number = 9;
    l.Flag = -1;
    l.lineID = "0123456789ABCDEF0123456789ABCDEF";
    l.Page = 3;
    l.Group = 4;
    l.Layer = 25;
    l.Type = kShapePolyline;
    l.Purpose = kLinePurposeWall;
    l.Attr = 2;
    l.Shape = 1;
    l.Closed = 1;
    l.Cap3D = 3;
    l.Arrow = 2;
    l.FileName = "stage.png";
    l.HtmlRef = "GO {CUE}";
    l.HtmlLabel = "Go";
    l.LabelText = "Wall";
    l.X1 = 1.0f;
    l.Y1 = 2.0f;
    l.X2 = 3.0f;
    l.Y2 = 4.0f;
    l.Z1 = 5.0f;
    l.Z2 = 6.0f;
    l.CenterX = 7.0f;
    l.CenterY = 8.0f;
    l.Aspect = 0.5f;
    l.AngleStart = 0.25f;
    l.AngleEnd = 3.0f;
    l.Radius = 11.0f;
    l.Radius2 = 12.0f;
    l.Orientation = 30;
    l.Pitch = 31;
    l.Roll = 32;
    l.ReservedWord = 1;
    l.LabelX = 13.0f;
    l.LabelY = 14.0f;
    l.FontStyle = "Times New Roman";
    l.FontSize = 9.5f;
    l.FontBold = 1;
    l.FontItalic = 1;
    l.FontUnderline = 1;
    l.TrimHgt = 2.5f;
    l.Height = 10.0f;
    l.Height2 = 11.0f;
    l.Thickness = 3;
    l.LineStyle = 4;
    l.FillStyle = 6;
    l.ObjectColor = 0x123456;
    l.FillColor = 0;
    l.Simplified = 1;
    return l;
}

class LineKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(LineKeysTest, EveryStoredFieldReadsBackEqual) {
    const LineItem l = FullLine();
    LineItem expected = l;
    // ReservedWord and Simplified are set to 1 in the full record but do not come back. A field
    // that is not stored has to be reset here in the same way.
    expected.ReservedWord = 0;
    expected.Simplified = 0;
    const auto back = RoundTrip(l, kLineKeys);
    EXPECT_RECORD_EQ(back, expected, kLineKeys);
}

TEST_F(LineKeysTest, NumberCarriesTheSectionNumberOfTheSave) {
    LineItem l;
    l.Number = 9;
    StoreFile file;
    KeyPass pass = WritePass();
    // The pass number replaces the line's own number in the file only: 3 is stored while the
    // record keeps 9. The last part shows that the number is not taken from the section name, as
    // LINE3 then holds 9.
    pass.number = 3;
    WriteRecord(file.path(), l, "LINE3", kLineKeys, pass);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "LINE3"), "Number"), "i:3");
    EXPECT_EQ(l.Number, 9);  // the table keeps its own number until reopened
    LineItem back;
    ReadRecord(file.path(), back, "LINE3", kLineKeys, kWriteVersion, 3);
    EXPECT_EQ(back.Number, 3);
    // A pass without a record number writes the line's own.
    StoreFile own;
    WriteRecord(own.path(), l, "LINE3", kLineKeys, WritePass());
    EXPECT_EQ(StoredValue(SectionKeys(own.path(), "LINE3"), "Number"), "i:9");
}

TEST_F(LineKeysTest, FontNameIsAFixedTwentyCharacterField) {
    LineItem l;
    l.FontStyle = "Arial";
    // Five letters and 15 spaces fill the 20 characters. The padding goes into the file as well,
    // so the stored text is always as long as the field.
    EXPECT_EQ(l.FontStyle.str(), "Arial" + std::string(15, ' '));
    StoreFile file;
    WriteRecord(file.path(), l, "L", kLineKeys);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "L"), "FontStyle"),
              "t:Arial" + std::string(15, ' '));
    // A longer name is cut to 20 characters on reading.
    StoreFile longName;
    WriteStore(longName.path(), {Txt("L", "FontStyle", "A font name of thirty letters")});
    LineItem back;
    ReadRecord(longName.path(), back, "L", kLineKeys, kWriteVersion);
    EXPECT_EQ(back.FontStyle.str(), "A font name of thirt");
}

TEST_F(LineKeysTest, FillColourIsAlwaysWrittenAndMissingGivesWhite) {
    LineItem black;
    black.Type = kShapeRectangle;
    // Black is 0, a real colour here. If 0 were skipped like other zero values, a black fill would
    // turn white on the next read, because a missing FillColor gives white. A missing ObjectColor
    // gives 0 instead.
    black.FillColor = 0;
    StoreFile file;
    WriteRecord(file.path(), black, "L", kLineKeys);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "L"), "FillColor"), "i:0");

    StoreFile none;
    WriteStore(none.path(), {Int("L", "Type", kShapeRectangle)});
    LineItem back;
    ReadRecord(none.path(), back, "L", kLineKeys, 9.2);
    EXPECT_EQ(back.FillColor, kWhiteColor);
    EXPECT_EQ(back.ObjectColor, 0u);
}

TEST_F(LineKeysTest, ValuesNotWrittenReadBackAsZero) {
    LineItem l;
    // The zeros are set by hand, so these checks do not depend on what a fresh item holds; lineID
    // and Group are checked as they come.
    l.Orientation = 0;
    l.FontBold = 0;
    l.Thickness = 0;
    l.Z1 = 0.0f;
    StoreFile file;
    WriteRecord(file.path(), l, "L", kLineKeys);
    const auto kv = SectionKeys(file.path(), "L");
    for (const char* k : {"Orientation", "FontBold", "Thickness", "Z1", "lineID", "Group"})
        EXPECT_FALSE(HasKey(kv, k)) << k;
    LineItem back;
    ReadRecord(file.path(), back, "L", kLineKeys, kWriteVersion);
    EXPECT_EQ(back.FontBold, 0);
}

// The label's font switches are stored when not 0: True (-1) survives a save.
TEST_F(LineKeysTest, LabelFontSwitchesSetToTrueSurvive) {
    LineItem l;
    // A rule that stored only values above 0 would lose -1 and switch the font style off.
    l.FontBold = -1;
    l.FontItalic = -1;
    l.FontUnderline = -1;
    const LineItem back = RoundTrip(l, kLineKeys);
    EXPECT_EQ(back.FontBold, -1);
    EXPECT_EQ(back.FontItalic, -1);
    EXPECT_EQ(back.FontUnderline, -1);
}

// Angles are stored when not 0, so that negative values survive a save.
TEST_F(LineKeysTest, NegativeAnglesSurvive) {
    LineItem l;
    l.Orientation = -90;
    l.Pitch = -5;
    l.Roll = -7;
    const LineItem back = RoundTrip(l, kLineKeys);
    EXPECT_EQ(back.Orientation, -90);
    EXPECT_EQ(back.Pitch, -5);
    EXPECT_EQ(back.Roll, -7);
}

TEST_F(LineKeysTest, Version61FileFollowsItsRules) {
    FONTLINE = "Courier";
    FONTLINESIZE = 7.0f;
    StoreFile file;
    WriteStore(file.path(),
               {Int("L", "Layer", 5), Txt("L", "lineID", "X"), Int("L", "Shape", 1),
                Int("L", "Closed", 1), Int("L", "Cap3D", 1), Int("L", "Arrow", 1),
                Txt("L", "FontStyle", "Times"), Sng("L", "FontSize", 12.0f),
                Int("L", "FontBold", 1), Sng("L", "Radius", 4.0f), Sng("L", "Radius2", 9.0f),
                Sng("L", "Height", 3.0f), Int("L", "ObjectColor", 5), Int("L", "FillColor", 6)});
    LineItem back;
    // Layer 5 becomes 15, since files of this version get 10 added. Radius2 and Height2 copy the
    // first radius and height, 4 and 3, although the file has a Radius2 of 9. The stored font and
    // colours give way to the defaults.
    ReadRecord(file.path(), back, "L", kLineKeys, 6.1);
    EXPECT_EQ(back.Layer, 15);
    EXPECT_EQ(back.lineID, "");
    EXPECT_EQ(back.Shape, 0);
    EXPECT_EQ(back.Closed, 0);
    EXPECT_EQ(back.Cap3D, 0);
    EXPECT_EQ(back.Arrow, 0);
    // The fixed field compares equal to the bare name, whereas str() would return it with 13
    // spaces behind it.
    EXPECT_EQ(back.FontStyle, "Courier");
    EXPECT_EQ(back.FontSize, 7.0f);
    EXPECT_EQ(back.FontBold, 0);
    EXPECT_EQ(back.Radius2, 4.0f);
    EXPECT_EQ(back.Height2, 3.0f);
    EXPECT_EQ(back.ObjectColor, 0u);
    EXPECT_EQ(back.FillColor, kWhiteColor);
}

TEST_F(LineKeysTest, LayerOfOlderFilesAndZeroLayers) {
    struct Case {
        double version;
        bool stored;
        int32_t layer;
        int16_t want;
    };
    // At 6.1 the layer is raised by 10, so 3 gives 13, while 6.2 keeps 3. A result of 0 then
    // becomes 10: -10 plus 10 is 0 and ends as 10, like a stored 0 at 9.0.
    const Case cases[] = {{6.1, true, 3, 13}, {6.2, true, 3, 3},   {6.1, false, 0, 10},
                          {9.0, true, 0, 10}, {9.2, false, 0, 10}, {6.1, true, -10, 10}};
    for (const Case& c : cases) {
        StoreFile file;
        // The Type key makes sure that the section exists even when no layer is stored.
        std::vector<StoreValue> values = {Int("L", "Type", kShapeLine)};
        if (c.stored) values.push_back(Int("L", "Layer", c.layer));
        WriteStore(file.path(), values);
        LineItem back;
        // No case expects 99, so a read that left the layer untouched would fail.
        back.Layer = 99;
        ReadRecord(file.path(), back, "L", kLineKeys, c.version);
        EXPECT_EQ(back.Layer, c.want) << c.version << " " << c.layer;
    }
}

TEST_F(LineKeysTest, SecondRadiusAndHeightOfFilesBefore8017) {
    StoreFile file;
    WriteStore(file.path(), {Sng("L", "Radius", 4.0f), Sng("L", "Radius2", 9.0f),
                             Sng("L", "Height", 3.0f), Sng("L", "Height2", 8.0f)});
    LineItem old;
    // The second values are in the file but are ignored up to 8.016, where the first radius and
    // height serve for both ends; 8.017 reads them.
    ReadRecord(file.path(), old, "L", kLineKeys, 8.016);
    EXPECT_EQ(old.Radius2, 4.0f);
    EXPECT_EQ(old.Height2, 3.0f);
    LineItem now;
    ReadRecord(file.path(), now, "L", kLineKeys, 8.017);
    EXPECT_EQ(now.Radius2, 9.0f);
    EXPECT_EQ(now.Height2, 8.0f);
}

TEST(PolyPointTextTest, PointTextRoundTrips) {
    EXPECT_EQ(PolyPointText(3, 120.5f, -48.0f, 0.0f), "3,120.5,-48,0");
    // Numbers are written with at most seven significant digits, so 12345678 becomes 1.234568E+07
    // and would not read back exactly. The round trip below uses values short enough to survive.
    EXPECT_EQ(PolyPointText(1, 12345678.0f, 0.1f, -0.5f), "1,1.234568E+07,0.1,-0.5");
    const auto p = ParsePolyPointText("3,120.5,-48,0");
    ASSERT_TRUE(p.has_value());
    EXPECT_EQ(p->idx, 3);
    EXPECT_EQ(p->X, 120.5f);
    EXPECT_EQ(p->Y, -48.0f);
    EXPECT_EQ(p->Z, 0.0f);
}

TEST(PolyPointTextTest, DamagedTextsGiveNoPoint) {
    // A point needs exactly four fields that are all numbers. The texts have too few or too many
    // fields, letters, an empty field, and 1e99, which is beyond the range of a float.
    for (const char* t :
         {"", "3,120.5,-48", "3,120.5,-48,0,9", "3,abc,1,2", "x,1,2,3", "3,1,,2", "3,1e99,1,2"})
        EXPECT_FALSE(ParsePolyPointText(t).has_value()) << t;
}

TEST(PolyPointTest, InUseFollowsEachTablesSense) {
    // The two tables use Flag in opposite ways: -1 marks a used point in the plot table and 0 a
    // used one in the symbol table. Calling the wrong function therefore inverts the answer.
    PolylinePoint p;
    p.Flag = -1;
    EXPECT_TRUE(PlotPolyPointInUse(p));
    EXPECT_FALSE(SymbolPolyPointInUse(p));
    p.Flag = 0;
    EXPECT_FALSE(PlotPolyPointInUse(p));
    EXPECT_TRUE(SymbolPolyPointInUse(p));
}

}  // namespace

}  // namespace plottest
