// Layers: the system layer, the symbol component layers, the default
// layers of new items and the keys of a user layer.
#include "model/sheets_layers.h"

#include <gtest/gtest.h>

#include "library_keyedfile.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "shell/programstate.h"
#include "testing/record_diff.h"

using librecords_test::KeyedFile;

namespace {

// Checks the layer tables and default layer numbers at program start, then sends records through a
// keyed file and runs the routines that name layers for old and fresh designs. Layers,
// SymbolLayers, the DefaultLayer numbers and LanguageOffset are globals that the tests overwrite,
// so each test has to begin from a reset program state. Records are mostly compared through the
// same key tables that drive reading and writing.
class LayerTest : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
};

TEST_F(LayerTest, StartUpLayers) {
    // The bounds are asserted, not just expected, so a table of the wrong size ends the test
    // before it is indexed. Slot 0 is the system layer and 1 to 250 are user layers.
    ASSERT_EQ(Layers.LBound(), 0);
    ASSERT_EQ(Layers.UBound(), 250);
    EXPECT_RECORD_EQ(Layers(0), (Layer{"System", 0, -1, "", 0}), kLayerKeys);
    // User layers start blank. The name "Layer 5" appears only when a file is read that has no
    // name for that row.
    for (int i = 1; i <= 250; ++i) EXPECT_RECORD_EQ(Layers(i), Layer{}, kLayerKeys) << i;
    const Layer components[8] = {
        {"Default", 0x000000, -1, "", 0},   {"Base", 0xFF0000, -1, "", 0},
        {"Yoke", 0x00FF00, -1, "", 0},      {"Head", 0x0000FF, -1, "", 0},
        {"Base Accy", 0xFFFF00, -1, "", 0}, {"Yoke Accy", 0x00FF00, -1, "", 0},
        {"Head Accy", 0xFF00FF, -1, "", 0}, {"Other", 0x00FFFF, -1, "", 0},
    };
    ASSERT_EQ(SymbolLayers.LBound(), 0);
    ASSERT_EQ(SymbolLayers.UBound(), 7);
    for (int i = 0; i < 8; ++i) EXPECT_RECORD_EQ(SymbolLayers(i), components[i], kLayerKeys) << i;
    // These numbers are rows of Layers. DefaultLayersOfAnOldFile relies on them: 1 becomes
    // "Legend", 6 "Lighting Instruments", and so on.
    EXPECT_EQ(DefaultLayerLegend, 1);
    EXPECT_EQ(DefaultLayerInst, 6);
    EXPECT_EQ(DefaultLayerPipe, 2);
    EXPECT_EQ(DefaultLayerDistro, 4);
    EXPECT_EQ(DefaultLayerGrip, 3);
}

TEST_F(LayerTest, LayerRoundTrip) {
    Layer l{"Front of house", 0x3366CC, 0, "FRONT_OF_HOUSE", -1};
    KeyedFile file;
    // The row number 17 goes into the key names, giving "UserLayer17Name" and its neighbours. The
    // list below also fixes the order of the keys.
    file.WriteRecord(l, "PREFERENCES", kLayerKeys, 17);
    EXPECT_EQ(file.KeysIn("PREFERENCES"),
              (std::vector<std::string>{"UserLayer17Display", "UserLayer17Name", "UserLayer17Color",
                                        "UserLayer17Freeze"}));
    Layer read;
    file.ReadRecord(read, "PREFERENCES", kLayerKeys,
                    KeyedFile::ReadPass(librecords_test::kOwnVersion, 17));
    EXPECT_RECORD_EQ(read, (Layer{"Front of house", 0x3366CC, 0, "", -1}),
                     kLayerKeys);  // no DXF name stored
}

TEST_F(LayerTest, MissingKeysAndOlderFiles) {
    KeyedFile file;
    file.Write([] { librecords_test::PutInt("PREFERENCES", "UserLayer5Freeze", -1); });
    // The record starts with stale values so that a missing key must replace them. Only Freeze is
    // in the file; the name, colour and display switch have to come out as "Layer 5", 0 and -1.
    Layer read{"stale", 0x123456, 0, "", 0};
    file.ReadRecord(read, "PREFERENCES", kLayerKeys,
                    KeyedFile::ReadPass(librecords_test::kOwnVersion, 5));
    EXPECT_RECORD_EQ(read, (Layer{"Layer 5", 0, -1, "", -1}), kLayerKeys);
    // Files before 6.2 hold no freeze switch.
    Layer old{"stale", 0, 0, "", -1};
    // Row 5 has a Freeze key of -1 in this file and the record starts at -1 as well, yet version
    // 6.1 must give 0.
    file.ReadRecord(old, "PREFERENCES", kLayerKeys, KeyedFile::ReadPass(6.1, 5));
    EXPECT_EQ(old.Freeze, 0);
    // The default name is in the user's language.
    LanguageOffset = 15000;
    EXPECT_EQ(DefaultLayerName(12), "Capa 12");
    EXPECT_RECORD_EQ(MakeDefaultLayer(12), (Layer{"Capa 12", 0, -1, "", 0}), kLayerKeys);
}

TEST_F(LayerTest, DefaultLayerKeysAreReadAfterVersion8004) {
    // The five globals are set before the group is written, since their values are what reaches
    // the file. Reading a group puts the values back into the globals.
    DefaultLayerLegend = 11;
    DefaultLayerInst = 12;
    DefaultLayerPipe = 13;
    DefaultLayerDistro = 14;
    DefaultLayerGrip = 15;
    KeyedFile file;
    file.Write([] {
        DefaultLayerSettings group;
        TransferRecord(group, "PREFERENCES", kDefaultLayerKeys, KeyedFile::WritePass());
    });
    EXPECT_EQ(
        file.KeysIn("PREFERENCES"),
        (std::vector<std::string>{"DefaultLayerLegend", "DefaultLayerInst", "DefaultLayerPipe",
                                  "DefaultLayerDistro", "DefaultLayerGrip"}));
    // The limit is exclusive: 8.004 itself still ignores the keys, and 8.005 reads them.
    for (double version : {8.004, 8.005}) {
        // Without this reset the globals would still hold 11 to 15 from the writing step, and the
        // 8.005 pass would succeed without reading anything.
        ResetLayers();
        DefaultLayerSettings group;
        file.ReadRecord(group, "PREFERENCES", kDefaultLayerKeys, KeyedFile::ReadPass(version));
        const bool read = version > 8.004;
        EXPECT_EQ(DefaultLayerLegend, read ? 11 : 1) << version;
        EXPECT_EQ(DefaultLayerInst, read ? 12 : 6) << version;
        EXPECT_EQ(DefaultLayerPipe, read ? 13 : 2) << version;
        EXPECT_EQ(DefaultLayerDistro, read ? 14 : 4) << version;
        EXPECT_EQ(DefaultLayerGrip, read ? 15 : 3) << version;
    }
}

TEST_F(LayerTest, DefaultLayersOfAnOldFile) {
    // The old display switches become the Display of the matching layer: ShowInstruments 0 hides
    // layer 6, ShowCircuits 0 hides layer 4, and ShowPipes -1 shows layer 2.
    DisplayPreferences(1).ShowInstruments = 0;
    DisplayPreferences(1).ShowPipes = -1;
    DisplayPreferences(1).ShowCircuits = 0;
    // Setting up the default layers also clears a freeze switch, so layer 3 must come out with
    // Freeze 0.
    Layers(3).Freeze = -1;
    SetUpDefaultLayersOfOldFile();
    EXPECT_RECORD_EQ(Layers(1), (Layer{"Legend", 0xFF00FF, -1, "", 0}), kLayerKeys);
    EXPECT_RECORD_EQ(Layers(6), (Layer{"Lighting Instruments", 0xFF0000, 0, "", 0}), kLayerKeys);
    EXPECT_RECORD_EQ(Layers(2), (Layer{"Rigging", 0x00FF00, -1, "", 0}), kLayerKeys);
    EXPECT_RECORD_EQ(Layers(4), (Layer{"Distribution", 0x0000FF, 0, "", 0}), kLayerKeys);
    EXPECT_RECORD_EQ(Layers(3), (Layer{"Grip", 0, -1, "", 0}), kLayerKeys);
    // A default layer of 0 never renames the system layer.
    DefaultLayerGrip = 0;
    SetUpDefaultLayersOfOldFile();
    EXPECT_EQ(Layers(0).Name, "System");
}

TEST_F(LayerTest, NamesOfAFreshDesign) {
    NameDefaultUserLayers();
    EXPECT_RECORD_EQ(Layers(1), (Layer{"User Layer 1", 0xFF00FF, -1, "", 0}), kLayerKeys);
    EXPECT_RECORD_EQ(Layers(250), (Layer{"User Layer 250", 0xFF00FF, -1, "", 0}), kLayerKeys);
    EXPECT_EQ(Layers(0).Name, "System");
    LanguageOffset = 20000;
    // The system layer's name is picked by LanguageOffset at the time of this call, so the offset
    // has to be set first.
    NameSystemLayer();
    EXPECT_EQ(Layers(0).Name, "Systemebene");
}

}  // namespace
