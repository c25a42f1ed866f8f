// Cables, distros, grip items and circuits through their design-file keys.
#include "model/plot_cables.h"

#include <gtest/gtest.h>

#include "model/plot_positions.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "plot_testing.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

namespace plottest {

namespace {

// These spans let the helpers below take a key table as a plain argument. The same table is handed
// to the write, the read and the comparison, so a round trip tests both directions of a key
// together.
const std::span<const FieldKey<Cable>> kCableK(kCableKeys);
const std::span<const FieldKey<Distro>> kDistroK(kDistroKeys);
const std::span<const FieldKey<GripItem>> kGripK(kGripItemKeys);
const std::span<const FieldKey<Circuit>> kCircuitK(kCircuitKeys);

// Builds a cable with non-zero values, so that a field lost on the way shows up against an empty
// record. The first points nodes are in use and the rest stay as constructed. Coordinates are
// multiples of the point number, so swapped points show up too: point 3 lies at 36, -18, 1.5. The
// argument must not exceed kCableNodes.
Cable FullCable(int points) {
    Cable c;
    c.Number = 4;
    c.Flag = -1;
    c.Page = 2;
    c.Layer = 14;
    c.Group = 3;
    c.Type = "5 pin DMX";
    c.LabelText = "DMX A";
    c.LabelX = 10.0f;
    c.LabelY = 11.0f;
    c.LabelFont = "Helvetica";
    c.LabelSize = 6.5f;
    c.Thickness = 2;
    c.LineStyle = 3;
    c.Length = 25.0f;
    for (int k = 1; k <= points; ++k) {
        c.Nodes(k).Flag = -1;
        c.Nodes(k).X = 12.0f * k;
        c.Nodes(k).Y = -6.0f * k;
        c.Nodes(k).Z = 0.5f * k;
    }
    c.ObjectColor = 0x0000FF;
    return c;
}

// The layer test below sets the global default layers, which reading falls back on. Resetting the
// state before each test keeps the results independent of the order in which the tests run.
class CableKeysTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(CableKeysTest, EveryStoredFieldOfACableReadsBackEqual) {
    // One point, a part of the list and the full list, so that both ends of the range are tried.
    for (int points : {1, 7, kCableNodes}) {
        const Cable c = FullCable(points);
        EXPECT_RECORD_EQ(RoundTrip(c, kCableK), c, kCableK) << points << " points";
    }
}

// Points 1 to the last in use are written, each with its own flag: a point
// after a free one is kept, and the free one stays free.
TEST_F(CableKeysTest, PointsAfterAFreePointAreKept) {
    // The field run is the unbroken stretch of used points from point 1, and written is the
    // highest used point. For points 1, 3 and 4 the run stops at 1, while 4 points go to the file.
    struct Case {
        std::vector<int> inUse;
        int run;
        int written;
    };
    const Case cases[] = {{{1, 2, 3, 4}, 4, 4}, {{1, 3, 4}, 1, 4}, {{1, 2, 3, 5}, 3, 5},
                          {{}, 0, 0},           {{2, 3}, 0, 3},    {{kCableNodes}, 0, kCableNodes}};
    for (const Case& c : cases) {
        Cable cable;
        for (int k : c.inUse) {
            cable.Nodes(k).Flag = -1;
            cable.Nodes(k).X = static_cast<float>(k);
        }
        EXPECT_EQ(CableNodeRunLength(cable), c.run);
        EXPECT_EQ(CableNodeLastInUse(cable), c.written);
        StoreFile file;
        WriteRecord(file.path(), cable, "C", kCableK);
        const auto kv = SectionKeys(file.path(), "C");
        // The stored count follows the last point in use and not the run. Storing the run would
        // lose points 3 and 4 of the second case.
        EXPECT_EQ(StoredValue(kv, "NumberNodes"), "i:" + std::to_string(c.written));
        Cable back;
        ReadRecord(file.path(), back, "C", kCableK, kWriteVersion);
        // The comparison goes over the whole list and not just the written part, so a point beyond
        // the stored count must come back free as well.
        for (int k = 1; k <= kCableNodes; ++k)
            EXPECT_RECORD_EQ(back.Nodes(k), cable.Nodes(k), kCableNodeKeys)
                << "point " << k << " of " << c.written << " points written";
    }
}

TEST_F(CableKeysTest, PointKeysRunPointByPointAndZeroCoordinatesAreLeftOut) {
    Cable c;
    // The values stand in the order flag, group, X, Y, Z. Group 4 is there to show that it does
    // not survive the file.
    c.Nodes(1) = {-1, 4, 0.0f, 12.0f, 0.0f};
    c.Nodes(2) = {-1, 0, -12.0f, 0.0f, 3.0f};
    StoreFile file;
    WriteRecord(file.path(), c, "C", kCableK);
    std::vector<std::string> nodeKeys;
    // Searching backwards from position 0 can match only at the start, which makes this a test for
    // the prefix.
    for (const std::string& k : KeyNames(SectionKeys(file.path(), "C")))
        if (k.rfind("CNode", 0) == 0) nodeKeys.push_back(k);
    // The list is compared in order, so it also fixes that the keys of point 1 come before those
    // of point 2.
    EXPECT_EQ(nodeKeys, (std::vector<std::string>{"CNode1Flag", "CNode1Y", "CNode2Flag", "CNode2X",
                                                  "CNode2Z"}));
    Cable back;
    ReadRecord(file.path(), back, "C", kCableK, kWriteVersion);
    // X of point 1 has no key in the file, and the missing key reads back as 0.
    EXPECT_EQ(back.Nodes(1).X, 0.0f);
    EXPECT_EQ(back.Nodes(2).X, -12.0f);
    EXPECT_EQ(back.Nodes(1).Group, 0);  // the point's group is not stored
}

// Values that cannot be drawn with are replaced on writing: an empty font by Arial, size 0 by 10,
// width 0 by 1 and style -1 by 0. Empty texts such as Type get no key at all. Reading a section
// without these keys gives the same font, size and width.
TEST_F(CableKeysTest, LabelFontSizeThicknessAndStyleAreWrittenAsUsable) {
    Cable c;
    c.LabelSize = 0.0f;
    c.Thickness = 0;
    c.LineStyle = -1;
    StoreFile file;
    WriteRecord(file.path(), c, "C", kCableK);
    const auto kv = SectionKeys(file.path(), "C");
    EXPECT_EQ(StoredValue(kv, "LabelFont"), "t:Arial");
    EXPECT_EQ(StoredValue(kv, "LabelSize"), "s:10");
    EXPECT_EQ(StoredValue(kv, "Thickness"), "i:1");
    EXPECT_EQ(StoredValue(kv, "LineStyle"), "i:0");
    EXPECT_FALSE(HasKey(kv, "Type"));
    EXPECT_FALSE(HasKey(kv, "LabelText"));

    StoreFile none;
    // One unrelated key is enough to make the section exist while the keys under test are missing.
    WriteStore(none.path(), {Int("C", "Page", 1)});
    Cable back;
    // The old text is set beforehand to show that a missing key empties the field instead of
    // leaving what the record held.
    back.Type = "old";
    ReadRecord(none.path(), back, "C", kCableK, kWriteVersion);
    EXPECT_EQ(back.LabelFont, "Arial");
    EXPECT_EQ(back.LabelSize, 10.0f);
    EXPECT_EQ(back.Thickness, 1);
    EXPECT_EQ(back.Type, "");
}

TEST_F(CableKeysTest, PointCountAboveFiftyReadsFiftyPoints) {
    // The count and the points in the file both go beyond the 50 places of a cable. Reading has to
    // stop at the array's end, and X of 50 in the last place shows that the surplus points did not
    // overwrite it.
    std::vector<StoreValue> values = {Int("C", "NumberNodes", 60)};
    for (int k = 1; k <= 60; ++k) {
        values.push_back(Int("C", "CNode" + std::to_string(k) + "Flag", -1));
        values.push_back(Sng("C", "CNode" + std::to_string(k) + "X", static_cast<float>(k)));
    }
    StoreFile file;
    WriteStore(file.path(), values);
    Cable back;
    ReadRecord(file.path(), back, "C", kCableK, kWriteVersion);
    EXPECT_EQ(CableNodeRunLength(back), kCableNodes);
    EXPECT_EQ(back.Nodes(kCableNodes).X, 50.0f);
}

TEST_F(CableKeysTest, LayersOfCablesDistrosAndGripItemsOfOlderFiles) {
    // The two defaults differ, so a record that took the other kind's default would be noticed.
    DefaultLayerDistro = 4;
    DefaultLayerGrip = 3;
    struct Case {
        double version;
        bool stored;
        int32_t layer;
        int16_t distroWant, gripWant;
    };
    // In version 6.1 a stored layer is raised by 10, so 4 becomes 14 and 0 becomes 10. From 6.2 on
    // a layer of 0 or a missing key gives the default layer, and another number such as 7 is kept.
    const Case cases[] = {{6.1, true, 4, 14, 14}, {6.1, true, 0, 10, 10}, {6.2, true, 0, 4, 3},
                          {6.2, false, 0, 4, 3},  {9.0, true, 0, 4, 3},   {9.0, true, 7, 7, 7}};
    for (const Case& c : cases) {
        StoreFile file;
        std::vector<StoreValue> values = {Int("X", "Page", 1)};
        if (c.stored) values.push_back(Int("X", "Layer", c.layer));
        WriteStore(file.path(), values);
        SCOPED_TRACE(::testing::Message() << c.version << " " << c.layer);
        // Cables share the expected value of distros because both fall back on DefaultLayerDistro.
        EXPECT_EQ(ReadStored(file.path(), "X", kCableK, c.version).Layer, c.distroWant);
        EXPECT_EQ(ReadStored(file.path(), "X", kDistroK, c.version).Layer, c.distroWant);
        EXPECT_EQ(ReadStored(file.path(), "X", kGripK, c.version).Layer, c.gripWant);
    }
}

TEST_F(CableKeysTest, ColoursOfVersion91AndOlderAreNotRead) {
    StoreFile file;
    WriteStore(file.path(), {Int("X", "ObjectColor", 255)});
    for (double v : {9.1, 9.2}) {
        const uint32_t want = v > 9.1 ? 255u : 0u;
        Cable coloured;
        // The cable starts with colour 7, so the 0 expected for version 9.1 proves that the field
        // is cleared and not merely skipped.
        coloured.ObjectColor = 7;
        EXPECT_EQ(ReadStored(file.path(), "X", kCableK, v, coloured).ObjectColor, want) << v;
        EXPECT_EQ(ReadStored(file.path(), "X", kDistroK, v).ObjectColor, want) << v;
        EXPECT_EQ(ReadStored(file.path(), "X", kGripK, v).ObjectColor, want) << v;
    }
}

TEST_F(CableKeysTest, EveryStoredFieldOfADistroReadsBackEqual) {
    Distro d;
    d.Flag = -1;
    d.Number = "12";
    d.Page = 2;
    d.Layer = 4;
    d.Group = 9;
    d.Category = "Rack";
    d.Type = "Sensor 48";
    d.X = 1.0f;
    d.Y = 2.0f;
    d.Z = 36.0f;
    d.Label = "Rack A";
    d.LabelX = 3.0f;
    d.LabelY = 4.0f;
    d.Orientation = -45;  // negative angles are written
    d.Pitch = 5;
    d.Roll = -6;
    d.ObjectColor = 0x0000FF;
    EXPECT_RECORD_EQ(RoundTrip(d, kDistroK), d, kDistroK);

    // An empty distro shows which keys are left out: zero angles, zero height and empty texts.
    // Reading must therefore treat their absence as zero or empty.
    Distro zero;
    StoreFile file;
    WriteRecord(file.path(), zero, "D", kDistroK);
    const auto kv = SectionKeys(file.path(), "D");
    EXPECT_TRUE(HasKey(kv, "Number"));  // also when empty
    for (const char* k : {"Orientation", "Pitch", "Roll", "Z", "Category", "Type", "Label"})
        EXPECT_FALSE(HasKey(kv, k)) << k;
}

TEST_F(CableKeysTest, EveryStoredFieldOfAGripItemReadsBackEqual) {
    GripItem g;
    g.Number = 3;
    g.Flag = -1;
    g.Page = 2;
    g.Layer = 5;
    g.Group = 6;
    g.Type = kRigStand;
    g.Category = "Stands";
    g.Name = "Wind-up";
    g.X = 1.0f;
    g.Y = 2.0f;
    g.Z = 3.0f;
    g.Label = "Stand";
    g.LabelX = 4.0f;
    g.LabelY = 5.0f;
    g.Rotation = -30;
    g.Pitch = 7;
    g.Roll = -8;
    g.ObjectColor = 0x00FF00;
    EXPECT_RECORD_EQ(RoundTrip(g, kGripK), g, kGripK);
}

// The kind is a whole number in the record but a single in the file, so a fraction must be rounded
// on reading. Halves go to the even neighbour: 8.5 gives 8 and 9.5 gives 10.
TEST_F(CableKeysTest, GripKindGoesThroughASingleAndComesBackWhole) {
    GripItem stand;
    stand.Type = 9;
    StoreFile file;
    WriteRecord(file.path(), stand, "G", kGripK);
    EXPECT_EQ(StoredValue(SectionKeys(file.path(), "G"), "Type"), "s:9");
    struct Case {
        float stored;
        int16_t want;
    };
    for (const Case& c : {Case{9.0f, 9}, Case{8.5f, 8}, Case{9.5f, 10}, Case{7.4f, 7}}) {
        StoreFile f;
        WriteStore(f.path(), {Sng("G", "Type", c.stored)});
        GripItem back;
        ReadRecord(f.path(), back, "G", kGripK, kWriteVersion);
        EXPECT_EQ(back.Type, c.want) << c.stored;
    }
}

TEST_F(CableKeysTest, GripAnglesOfZeroAreNotWritten) {
    GripItem g;
    StoreFile file;
    WriteRecord(file.path(), g, "G", kGripK);
    const auto kv = SectionKeys(file.path(), "G");
    for (const char* k : {"Rotation", "Pitch", "Roll"}) EXPECT_FALSE(HasKey(kv, k)) << k;
    // Leaving out the angles does not disturb the start of the section, which is still the Flag
    // key.
    EXPECT_EQ(KeyNames(kv).front(), "Flag");
}

TEST_F(CableKeysTest, CircuitsAreReadButNeverWritten) {
    DefaultLayerDistro = 4;
    Circuit c;
    c.Number = "12";
    c.Load = 2400;
    StoreFile written;
    WriteRecord(written.path(), c, "Circuit1", kCircuitK);
    EXPECT_TRUE(SectionKeys(written.path(), "Circuit1").empty());

    StoreFile file;
    // The section is put together by hand because WriteRecord stores nothing for a circuit. The
    // blanks around the number must be trimmed on reading, and group 70000 does not fit into 16
    // bits, so it shows that the group is read at full width.
    WriteStore(file.path(), {Txt("Circuit1", "Number", " A12 "), Int("Circuit1", "Flag", 0),
                             Int("Circuit1", "Page", 2), Int("Circuit1", "Layer", 8),
                             Int("Circuit1", "Group", 70000), Int("Circuit1", "Orientation", 90),
                             Txt("Circuit1", "Attr", "20A"), Int("Circuit1", "Load", 2400),
                             Sng("Circuit1", "X", 1.5f), Sng("Circuit1", "Y", 2.5f),
                             Sng("Circuit1", "LabelX", 3.5f), Sng("Circuit1", "LabelY", 4.5f),
                             Txt("Circuit1", "Type", "Stage pin")});
    Circuit now;
    ReadRecord(file.path(), now, "Circuit1", kCircuitK, 9.2);
    Circuit want;
    want.Number = "A12";
    want.Page = 2;
    want.Layer = 8;
    want.Group = 70000;
    want.Orientation = 90;
    want.Attr = "20A";
    want.Load = 2400;
    want.X = 1.5f;
    want.Y = 2.5f;
    want.LabelX = 3.5f;
    want.LabelY = 4.5f;
    want.Type = "Stage pin";
    EXPECT_RECORD_EQ(now, want, kCircuitKeys);

    Circuit old;
    // The same section read as version 6.1 ignores the stored layer 8 and takes
    // DefaultLayerDistro. The orientation of 90 is ignored too, but the load is still read.
    // Circuits thus do not follow the rule of adding 10 that cables have.
    ReadRecord(file.path(), old, "Circuit1", kCircuitK, 6.1);
    EXPECT_EQ(old.Layer, 4);
    EXPECT_EQ(old.Orientation, 0);
    EXPECT_EQ(old.Load, 2400);
}

}  // namespace

}  // namespace plottest
