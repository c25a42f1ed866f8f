// The component inventory: the built-in component types and components,
// rebuilding them, and the keys of the three component sections.
#include "model/components_inventory.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Each test starts from a reset program state, because Components, ComponentTypes and
// ComponentReferences are globals that the tests resize and edit; without the reset, one test's
// rows would still be there in the next.
class ComponentTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

// The expected values that differ from row to row. ID, Flag and Qty are left out because
// ExpectBuiltInRows derives them: the row number, 0 and 0. The type is a row number in
// ComponentTypes: 1 for bodies (rows 1 to 41), 2 for base caps (42 to 44), 3 for lens tubes and
// adapters (45 to 83).
struct Row {
    const char* name;
    int16_t type;
    const char* manuf;
    const char* description;
};

// The built-in list, row by row, spacing and degree signs as listed.
const Row kRows[83] = {
    {"Source 4 Body", 1, "ETC", "Source Four Fixture Body"},
    {"S4 Series 2 Luster Body", 1, "ETC", "S4 Series 2 Luster Fixture Body"},
    {"S4 Series 2 Daylight HD Body", 1, "ETC", "S4 Series 2 Daylight HD Fixture Body"},
    {"S4 Series 2 Tungsten HD Body", 1, "ETC", "S4 Series 2 Tungsten HD Fixture Body"},
    {"S4 Series 1 Luster + Body", 1, "ETC", "S4 Series 1 Luster + Fixture Body"},
    {"S4 Series 1 Tungsten Body", 1, "ETC", "S4 Series 1 Tungsten Fixture Body"},
    {"S4 Series 1 Daylight Body", 1, "ETC", "S4 Series 1 Daylight Fixture Body"},
    {"S4 Series 1 Studio HD Body", 1, "ETC", "S4 Series 1 Studio HD Fixture Body"},
    {"D22 Lustr+ Body", 1, "Selador", "D22 Lustr+ Fixture Body"},
    {"D22 Studio HD Body", 1, "Selador", "D22 Studio HD Fixture Body"},
    {"D22 Desire Studio Tungsten Body", 1, "Selador", "D22 Desire Studio Tungsten Fixture Body"},
    {"D22 Desire Studio Daylight Body", 1, "Selador", "D22 Desire Studio Daylight Fixture Body"},
    {"D40 Vivid Body", 1, "Selador", "D40 Vivid Fixture Body"},
    {"D40 Lustr+ Body", 1, "Selador", "D40 Lustr+ Fixture Body"},
    {"D40 fire Body", 1, "Selador", "D40 fireFixture Body"},
    {"D40 Ice Body", 1, "Selador", "D40 Ice Fixture Body"},
    {"D40 Studio HD Body", 1, "Selador", "D40 Studio HD Fixture Body"},
    {"D40XT Vivid Body", 1, "Selador", "D40XT Vivid Fixture Body"},
    {"D40XT Lustr+ Body", 1, "Selador", "D40XT Lustr+ Fixture Body"},
    {"D40XT Fire Body", 1, "Selador", "D40XT Fire Fixture Body"},
    {"D40XT Ice Body", 1, "Selador", "D40XT Ice Fixture Body"},
    {"D40XT Studio HD Body", 1, "Selador", "D40XT Studio HD Fixture Body"},
    {"D40 Vivid Body", 1, "Selador", "D40 Vivid Fixture Body"},
    {"D40XTI Body", 1, "Selador", "D40XTI Fixture Body"},
    {"D40 Desire Studio Daylight Body", 1, "Selador", "D40 Desire Studio Daylight Fixture Body"},
    {"D40XT Desire Studio Tungsten Body", 1, "Selador",
     "D40XT Desire Studio Tungsten Fixture Body"},
    {"D40XT Desire Studio Daylight Body", 1, "Selador",
     "D40XT Desire Studio Daylight Fixture Body"},
    {"D60 Vivid Body", 1, "Selador", "D60 Vivid Fixture Body"},
    {"D60 Fire Body", 1, "Selador", "D60 Fire Fixture Body"},
    {"D60 Ice Body", 1, "Selador", "D60 Ice Fixture Body"},
    {"D60 Lustr+ Body", 1, "Selador", "D60 Lustr+ Fixture Body"},
    {"D60 Studio HD Body", 1, "Selador", "D60 Studio HD Fixture Body"},
    {"D60X Vivid Body", 1, "Selador", "D60X Vivid Fixture Body"},
    {"D60X Lustr+ Body", 1, "Selador", "D60X Lustr+ Fixture Body"},
    {"D60X Studio HD Body", 1, "Selador", "D60X Studio HD Fixture Body"},
    {"D60 Desire Studio Tungsten Body", 1, "Selador", "D60 Desire Studio Tungsten Fixture Body"},
    {"D60 Desire Studio Daylight Body", 1, "Selador", "D60 Desire Studio Daylight Fixture Body"},
    {"D60X Desire Studio Tungsten Body", 1, "Selador", "D60X Desire Studio Tungsten Fixture Body"},
    {"D60X Desire Studio DaylightBody", 1, "Selador", "D60X Desire Studio Daylight Fixture Body"},
    {"S4 Series 1 LED Cyc Body", 1, "ETC", "S4 Series 1 LED Cyc Fixture Body"},
    {"Color Source Spot Body", 1, "ETC", "Color Source Spot Fixture Body"},
    {"S4 575W Base Cap", 2, "ETC", "Source Four 575 Watt Lamp housing"},
    {"S4 750W Base Cap", 2, "ETC", "Source Four 750 Watt Lamp housing"},
    {"S4 WRD Base Cap", 2, "ETC", "Source Four WRD Lamp housing"},
    {"5\u00b0 Lens", 3, "ETC", "Source Four 5\u00b0 Lens Tube"},
    {"10\u00b0 Lens", 3, "ETC", "Source Four 10\u00b0 Lens Tube"},
    {"14\u00b0 Lens", 3, "ETC", "Source Four 14\u00b0 Lens Tube"},
    {"19\u00b0 Lens", 3, "ETC", "Source Four 19\u00b0 Lens Tube"},
    {"26\u00b0 Lens", 3, "ETC", "Source Four 26\u00b0 Lens Tube"},
    {"36\u00b0 Lens", 3, "ETC", "Source Four 36\u00b0 Lens Tube"},
    {"50\u00b0 Lens", 3, "ETC", "Source Four 50\u00b0 Lens Tube"},
    {"70\u00b0 Lens", 3, "ETC", "Source Four 70\u00b0 Lens Tube"},
    {"90\u00b0 Lens", 3, "ETC", "Source Four 90\u00b0 Lens Tube"},
    {"50 ED Lens", 3, "ETC", "Source Four 50\u00b0 ED Lens Tube"},
    {"36\u00b0 ED Lens", 3, "ETC", "Source Four 36\u00b0 ED Lens Tube"},
    {"26\u00b0 ED Lens", 3, "ETC", "Source Four 26\u00b0 ED Lens Tube"},
    {"19\u00b0 ED Lens", 3, "ETC", "Source Four 19\u00b0 ED Lens Tube"},
    {"Cyc Adapter", 3, "ETC", "Source Four Cyc Adapter"},
    {"Fresnel Adapter", 3, "ETC", "Source Four Fresnel Adapter"},
    {"D22 25\u00b0 Lens", 3, "Selador", "D22 25\u00b0 Lens Tube"},
    {"D22 35\u00b0 Lens", 3, "Selador", "D22 35\u00b0 Lens Tube"},
    {"D22 45\u00b0 Lens", 3, "Selador", "D22 45\u00b0 Lens Tube"},
    {"D22 75\u00b0 Lens", 3, "Selador", "D22 75\u00b0 Lens Tube"},
    {"D22 20\u00b0 x 40\u00b0 Lens", 3, "Selador", "D22 20\u00b0 x 40\u00b0 Lens Tube"},
    {"D22 30\u00b0 x 70\u00b0 Lens", 3, "Selador", "D22 30\u00b0 x 70\u00b0 Lens Tube"},
    {"D22 35\u00b0 x 80\u00b0 Lens", 3, "Selador", "D22 35\u00b0 x 80\u00b0 Lens Tube"},
    {"D22 Extra Wide Lens", 3, "Selador", "D22 Extra Wide Lens Tube"},
    {"D40 25\u00b0 Lens", 3, "Selador", "D40 25\u00b0 Lens Tube"},
    {"D40 35\u00b0 Lens", 3, "Selador", "D40 35\u00b0 Lens Tube"},
    {"D40 45\u00b0 Lens", 3, "Selador", "D40 45\u00b0 Lens Tube"},
    {"D40 75\u00b0 Lens", 3, "Selador", "D40 75\u00b0 Lens Tube"},
    {"D40 20\u00b0 x 40\u00b0 Lens", 3, "Selador", "D40 20\u00b0 x 40\u00b0 Lens Tube"},
    {"D40 30\u00b0 x 70\u00b0 Lens", 3, "Selador", "D40 30\u00b0 x 70\u00b0 Lens Tube"},
    {"D40 35\u00b0 x 80\u00b0 Lens", 3, "Selador", "D40 35\u00b0 x 80\u00b0 Lens Tube"},
    {"D40 Extra Wide Lens", 3, "Selador", "D40 Extra Wide Lens Tube"},
    {"D60 25\u00b0 Lens", 3, "Selador", "D60 25\u00b0 Lens Tube"},
    {"D60 35\u00b0 Lens", 3, "Selador", "D60 35\u00b0 Lens Tube"},
    {"D60 45\u00b0 Lens", 3, "Selador", "D60 45\u00b0 Lens Tube"},
    {"D60 75\u00b0 Lens", 3, "Selador", "D60 75\u00b0 Lens Tube"},
    {"D60 20\u00b0 x 40\u00b0 Lens", 3, "Selador", "D60 20\u00b0 x 40\u00b0 Lens Tube"},
    {"D60 30\u00b0 x 70\u00b0 Lens", 3, "Selador", "D60 30\u00b0 x 70\u00b0 Lens Tube"},
    {"D60 35\u00b0 x 80\u00b0 Lens", 3, "Selador", "D60 35\u00b0 x 80\u00b0 Lens Tube"},
    {"D60 Extra Wide Lens", 3, "Selador", "D60 Extra Wide Lens Tube"},
};

// Compares rows 1 to 83 of the global table with the list. The table counts from 1 and kRows from
// 0, so row 45 is held against kRows[44], the first lens. Rows past 83 are not looked at, which
// lets the 90-row test use this too. The upper bound is not checked here, so callers test UBound
// themselves.
void ExpectBuiltInRows() {
    for (int r = 1; r <= 83; ++r) {
        const Component& c = Components(r);
        // Puts the row number into a failure message; the checks below share their source lines
        // among all 83 rows.
        SCOPED_TRACE(r);
        EXPECT_EQ(c.ID, r);
        EXPECT_EQ(c.Flag, 0);
        EXPECT_EQ(c.Type, kRows[r - 1].type);
        EXPECT_EQ(c.Manuf, kRows[r - 1].manuf);
        EXPECT_EQ(c.Name, kRows[r - 1].name);
        EXPECT_EQ(c.Description, kRows[r - 1].description);
        EXPECT_EQ(c.Qty, 0);
    }
}

TEST_F(ComponentTest, StartUpHoldsTheBuiltInList) {
    // The bounds are asserted, not just expected, because the rows are indexed right after: a
    // shorter table ends the test here.
    ASSERT_EQ(ComponentTypes.LBound(), 1);
    ASSERT_EQ(ComponentTypes.UBound(), 3);
    // The parentheses round the braced record keep its commas from splitting it into several macro
    // arguments.
    EXPECT_RECORD_EQ(ComponentTypes(1), (ComponentType{1, 0, "Fixture Body", "Fixture Body"}),
                     kComponentTypeKeys);
    EXPECT_RECORD_EQ(ComponentTypes(2),
                     (ComponentType{2, 0, "Base Cap", "Fixture Base and Lamp housing"}),
                     kComponentTypeKeys);
    EXPECT_RECORD_EQ(ComponentTypes(3), (ComponentType{3, 0, "Lens Tube", "Fixture Lens Tube"}),
                     kComponentTypeKeys);
    ASSERT_EQ(Components.LBound(), 1);
    ASSERT_EQ(Components.UBound(), 83);
    ExpectBuiltInRows();
    // Row 23 repeats row 13; names keep the degree sign as UTF-8.
    EXPECT_EQ(Components(23).Name, Components(13).Name);
    EXPECT_EQ(Components(45).Name, "5\xC2\xB0 Lens");
    // Both bounds are 0, so at start-up there are no references from row 1 on.
    EXPECT_EQ(ComponentReferences.LBound(), 0);
    EXPECT_EQ(ComponentReferences.UBound(), 0);
}

TEST_F(ComponentTest, RebuildingFromNothingSizesBothTablesAnew) {
    // A design with 120 components of its own and other types.
    Components.ReDim(0, 120);
    // Row 100 lies beyond the 83 built-in rows, and the table begins at row 0. The bounds checked
    // below, 1 and 83, therefore show that the table was sized anew, not filled in place with the
    // surplus rows left behind.
    Components(100).Name = "Custom tube";
    ComponentTypes.ReDim(0, 5);
    // With 0 the rows already in the table count for nothing: the full list is written, and the
    // types are rebuilt with it, from an upper bound of 5 back to 3.
    EXPECT_EQ(BuildFixtureBodyComponents(0), 83);
    EXPECT_EQ(Components.LBound(), 1);
    EXPECT_EQ(Components.UBound(), 83);
    EXPECT_EQ(ComponentTypes.UBound(), 3);
    EXPECT_EQ(ComponentTypes(2).Name, "Base Cap");
    ExpectBuiltInRows();
}

TEST_F(ComponentTest, RebuildingAFullTableRestoresTheBuiltInRowsOnly) {
    // Keeps the 83 built-in rows and adds rows 84 to 90. The edits that follow cover a built-in
    // row's quantity, name and type, a row past the list, and a component type, since a rebuild
    // treats these differently.
    Components.ReDimPreserve(90);
    Components(5).Qty = 12;
    Components(5).Name = "renamed";
    // Row 44 is the WRD base cap, of type 2, so the rebuild has to turn this 3 back into 2.
    Components(44).Type = 3;
    Components(90).Name = "Extra";
    ComponentTypes(1).Name = "Bodies";
    // The result counts the built-in rows written, 83, and not the 90 rows of the table.
    EXPECT_EQ(BuildFixtureBodyComponents(90), 83);
    // Quantities are reset as well: the 12 in row 5 must be 0 again.
    ExpectBuiltInRows();
    EXPECT_EQ(Components.UBound(), 90);
    EXPECT_EQ(Components(90).Name, "Extra");
    EXPECT_EQ(ComponentTypes(1).Name, "Bodies");  // types stay as they are
}

TEST_F(ComponentTest, RebuildingAShortTableAddsWhatItLacks) {
    // A design read from a file: rows 0 to 2, one of them a built-in part.
    Components.ReDim(0, 2);
    // Description and quantity differ from the built-in row, yet this row still counts as the
    // Source 4 Body and is not added a second time.
    Components(1) = Component{1, 0, 1, "ETC", "Source 4 Body", "mine", 6};
    Components(2) = Component{2, 0, 3, "Altman", "Shakespeare tube", "", 2};
    // One of the 83 parts is present, so 82 are added after row 2, up to row 84. That number
    // includes both D40 Vivid Body rows of the list: if added rows were also searched for
    // duplicates, the result would be 81 and the last row 83.
    EXPECT_EQ(BuildFixtureBodyComponents(2), 82);
    EXPECT_EQ(Components.UBound(), 84);
    EXPECT_EQ(Components(1).Description, "mine");  // existing rows untouched
    EXPECT_EQ(Components(1).Qty, 6);
    EXPECT_EQ(Components(2).Name, "Shakespeare tube");
    // The others follow in list order, numbered by their rows.
    EXPECT_EQ(Components(3).Name, "S4 Series 2 Luster Body");
    // List row 2 lands in table row 3, and so on to list row 83 in row 84. The ID follows the
    // table row and not the place in the list, where it would be 2.
    EXPECT_EQ(Components(3).ID, 3);
    EXPECT_EQ(Components(84).Name, "D60 Extra Wide Lens");
    EXPECT_EQ(Components(84).ID, 84);
    EXPECT_EQ(Components(84).Manuf, "Selador");
}

TEST_F(ComponentTest, RecordsRoundTrip) {
    // The blanks round the name and the flags of -1 are deliberate: the blanks must be gone after
    // reading, while the negative numbers must survive.
    ComponentType t{7, -1, "  Iris  ", "Drop-in iris"};
    Component c{12, -1, 3, "ETC", "Drop-in iris B", "B size", 9};
    ComponentReference r{4, -1, 2, 31, 12, 2};
    KeyedFile file;
    file.Write([&] {
        TransferRecord(t, "ComponentType1", kComponentTypeKeys, KeyedFile::WritePass());
        TransferRecord(c, "Component1", kComponentKeys, KeyedFile::WritePass());
        TransferRecord(r, "ComponentReference1", kComponentReferenceKeys, KeyedFile::WritePass());
    });
    // Comparing vectors checks the order of the keys as well as their names, so reordering a key
    // table fails here even if the values still round trip.
    EXPECT_EQ(file.KeysIn("ComponentType1"),
              (std::vector<std::string>{"ID", "Flag", "Name", "Description"}));
    EXPECT_EQ(file.KeysIn("Component1"), (std::vector<std::string>{"ID", "Flag", "Type", "Manuf",
                                                                   "Name", "Description", "Qty"}));
    EXPECT_EQ(file.KeysIn("ComponentReference1"),
              (std::vector<std::string>{"ID", "Flag", "ItemType", "ItemID", "ComponentID", "Qty"}));
    // Reading goes into separate records; reading back into t, c and r would hide a key that was
    // never transferred, as the old value would still be there.
    ComponentType t2;
    Component c2;
    ComponentReference r2;
    file.Read([&] {
        // A result of 0 means that no value was refused; the last test shows the count for a
        // number that does not fit.
        EXPECT_EQ(TransferRecord(t2, "ComponentType1", kComponentTypeKeys, KeyedFile::ReadPass()),
                  0);
        TransferRecord(c2, "Component1", kComponentKeys, KeyedFile::ReadPass());
        TransferRecord(r2, "ComponentReference1", kComponentReferenceKeys, KeyedFile::ReadPass());
    });
    // Compared with a literal and not with t, because the name comes back without its outer
    // blanks.
    EXPECT_RECORD_EQ(t2, (ComponentType{7, -1, "Iris", "Drop-in iris"}), kComponentTypeKeys);
    EXPECT_RECORD_EQ(c2, c, kComponentKeys);
    EXPECT_RECORD_EQ(r2, r, kComponentReferenceKeys);
}

TEST_F(ComponentTest, EmptyTextsAreWrittenAndOversizedNumbersSkipped) {
    ComponentType t{2, 0, "Base", ""};
    KeyedFile file;
    file.WriteRecord(t, "ComponentType1", kComponentTypeKeys);
    // The key is there although its text is empty.
    EXPECT_TRUE(file.Holds("ComponentType1", "Description"));

    KeyedFile bad;
    // The section is written key by key, so that it can hold an ID too large for the record's own
    // field.
    bad.Write([] {
        librecords_test::PutInt("Component1", "ID", 70000);
        librecords_test::PutInt("Component1", "Qty", 70000);  // a stock quantity: 32 bits
        librecords_test::PutText("Component1", "Name", "Lens");
    });
    Component read;
    // A value set beforehand tells a skipped number from one that was zeroed or cut to 16 bits,
    // where 70000 would become 4464.
    read.ID = 3;
    // Only the ID is counted. The keys this section lacks, such as Type and Manuf, add nothing to
    // the result, and the refused ID does not stop Qty and Name from being read after it.
    EXPECT_EQ(bad.ReadRecord(read, "Component1", kComponentKeys, KeyedFile::ReadPass()), 1);
    EXPECT_EQ(read.ID, 3);
    EXPECT_EQ(read.Qty, 70000);
    EXPECT_EQ(read.Name, "Lens");
}

}  // namespace
