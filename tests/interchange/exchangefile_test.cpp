// The equipment exchange file: the shipped library written and read back
// whole, the reader's rules on small files, and damaged input.
#include "interchange/exchangefile.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/enc64.h"
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "interchange/exchangeimport.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"
#include "testing/record_diff.h"
#include "testing/scripted_ui.h"

namespace fs = std::filesystem;

namespace {

const std::string kStarter = DARVELLO_STARTER_DIR;

std::string ReadExchangeBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void WriteExchangeBytes(const std::string& path, const std::string& bytes) {
    std::ofstream(path, std::ios::binary) << bytes;
}

class ExchangeFile : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitFixtureTypeNames();
        InitAccessoryTable();
        dir_ = fs::temp_directory_path() /
               ("darvello_exchange_" + std::to_string(::getpid()) + "_" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "pictures");
        fs::create_directories(dir_ / "gobos");
        PictureDirectory = (dir_ / "pictures").string();
        GoboPictureDirectory = (dir_ / "gobos").string();
    }
    void TearDown() override {
        fs::remove_all(dir_);
        ResetProgramState();
    }
    std::string Path(const std::string& name) const { return (dir_ / name).string(); }

    fs::path dir_;
};

// What the file carries of a fixture type: the fields a round trip must give back.
FixtureType Carried(const FixtureType& f) {
    FixtureType c;
    c.Manuf = f.Manuf.empty() ? "Generic" : f.Manuf;
    c.Model = f.Model;
    c.Type = f.Type == "MOVING" ? (f.Moveable == 1 ? "MOVING MIRROR" : "MOVING HEAD") : f.Type;
    c.TypeMod = f.TypeMod;
    c.NumDMXCh = std::max<int16_t>(f.NumDMXCh, 0);
    c.Graphic = f.Graphic;
    c.GraphicAlt = f.GraphicAlt;
    c.Moveable = f.Moveable;
    c.Qty = std::max<int32_t>(f.Qty, 0);
    c.PicFile = f.PicFile;
    // Every line of the notes comes back, each break as a line feed.
    for (size_t i = 0; i < f.Notes.size(); ++i) {
        if (f.Notes[i] != '\r') {
            c.Notes += f.Notes[i];
        } else {
            c.Notes += '\n';
            if (i + 1 < f.Notes.size() && f.Notes[i + 1] == '\n') ++i;
        }
    }
    for (float FixtureType::*field :
         {&FixtureType::WtI,       &FixtureType::WtM,         &FixtureType::GelWidI,
          &FixtureType::GelHgtI,   &FixtureType::GelWidM,     &FixtureType::GelHgtM,
          &FixtureType::MOLI,      &FixtureType::MOLM,        &FixtureType::MOWI,
          &FixtureType::MOWM,      &FixtureType::MOHI,        &FixtureType::MOHM,
          &FixtureType::YLENI,     &FixtureType::YLENM,       &FixtureType::LSShiftYI,
          &FixtureType::LSShiftYM, &FixtureType::LampSpacing, &FixtureType::AngleBMin,
          &FixtureType::AngleBMax, &FixtureType::AngleFMin,   &FixtureType::AngleFMax})
        c.*field = std::max(f.*field, 0.0f);
    c.ExchangeGoboSize = f.ExchangeGoboSize;
    c.FxVoltage = std::max<int16_t>(f.FxVoltage, 0);
    c.FxWattage = std::max<int16_t>(f.FxWattage, 0);
    c.Lamp = f.Lamp;
    c.LampBase = f.LampBase;
    c.LampVoltage = std::max<int16_t>(f.LampVoltage, 0);
    c.LampWattage = std::max<int16_t>(f.LampWattage, 0);
    c.FixFoc = f.FixFoc;
    c.NumLamps = std::max<int16_t>(f.NumLamps, 0);
    c.NumCircuits = std::max<int16_t>(f.NumCircuits, 0);
    c.IsLED = f.IsLED;
    c.PCMin = std::max(f.PCMin, 0);
    c.PCMax = std::max(f.PCMax, 0);
    c.Accessories = f.Accessories;
    if (f.Moveable != 0) {
        c.ChDimmer = f.ChDimmer;
        c.ChPan = f.ChPan;
        c.ChTilt = f.ChTilt;
        c.PAN = f.PAN;
        c.TILT = f.TILT;
        c.ChColor = f.ChColor;
        c.ChRed = f.ChRed;
        c.ChGreen = f.ChGreen;
        c.ChBlue = f.ChBlue;
        c.ChCongoBlue = f.ChCongoBlue;
        c.ChLime = f.ChLime;
        c.ChMintGreen = f.ChMintGreen;
        c.ChAmber = f.ChAmber;
        c.ChWhite = f.ChWhite;
        c.ChCyan = f.ChCyan;
        c.ChYellow = f.ChYellow;
        c.ChMagenta = f.ChMagenta;
        c.UVGreen = f.UVGreen;
        c.ChIris = f.ChIris;
    }
    return c;
}

LampType CarriedLamp(const LampType& l) {
    LampType c = l;
    c.Flag = 0;
    c.refID = 0;
    c.Price1 = 0;
    c.Qty = 0;
    c.CRI = 0;
    if (c.Manuf.empty()) c.Manuf = "Generic";
    return c;
}

GelColor CarriedGel(const GelColor& g) {
    GelColor c = g;
    c.Flag = 0;
    c.refID = 0;
    c.Qty = 0;
    return c;
}

GoboPattern CarriedGobo(const GoboPattern& g) {
    GoboPattern c = g;
    c.Flag = 0;
    c.Qty = 0;
    c.ImageData.clear();
    return c;
}

// The shipped equipment library and symbol library, written with every kind and read back:
// every live fixture type, lamp, filter and gobo comes back with every value the file carries,
// in letter case as written, and each fixture type's own symbol with its polylines.
TEST_F(ExchangeFile, ShippedLibraryRoundTripsWhole) {
    ScriptedUi ui;
    ASSERT_EQ(OpenSymbolFile(0, 0, kStarter + "/Library/mySystemSymbols.gph"), 0);
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kStarter + "/Library/default.flb"), 0);
    ASSERT_GE(FixtureTypes.UBound(), 10);
    // Values the shipped library leaves empty but a designer's library holds.
    FixtureTypes(1).Notes = "First line\r\nsecond line\nthird, mixed Case";
    FixtureTypes(2).MOLI = 20.5f;  // a length without any weight
    FixtureTypes(2).WtI = FixtureTypes(2).WtM = 0;
    FixtureTypes(3).Moveable = 2;
    FixtureTypes(3).ChPan(0) = 5;
    FixtureTypes(3).ChPan(1) = 6;
    FixtureTypes(3).ChRed = 9;
    FixtureTypes(3).ChIris = 14;
    FixtureTypes(3).PAN = 540.5f;
    FixtureTypes(5).Model += " Caf\xC3\xA9";  // written as the one Windows-1252 byte E9
    FixtureTypes(4).Flag = -1;                // deleted: not written
    FixtureTypes(4).Manuf = "Deleted Maker";

    const std::vector<FixtureType> design(FixtureTypes.begin() + 1, FixtureTypes.end());
    std::vector<FixtureType> expected;
    for (const FixtureType& f : design)
        if (f.Flag == 0) expected.push_back(Carried(f));
    std::stable_sort(expected.begin(), expected.end(),
                     [](const FixtureType& a, const FixtureType& b) { return a.Manuf < b.Manuf; });
    for (FixtureType& f : expected) {
        const int32_t lamp = FindLampByCode(f.Lamp);
        if (lamp >= 0 && Lamps(lamp).Voltage > 0) f.LampVoltage = Lamps(lamp).Voltage;
        if (lamp >= 0 && Lamps(lamp).Wattage > 0) f.LampWattage = Lamps(lamp).Wattage;
    }
    std::vector<LampType> lamps;
    for (int32_t i = 1; i <= Lamps.UBound(); ++i)
        if (Lamps(i).Flag == 0 && !Lamps(i).Code.empty()) lamps.push_back(CarriedLamp(Lamps(i)));
    std::vector<GelColor> gels;
    for (int32_t i = 1; i <= Gels.UBound(); ++i) gels.push_back(CarriedGel(Gels(i)));
    std::vector<GoboPattern> gobos;
    for (int32_t i = 1; i <= Gobos.UBound(); ++i) gobos.push_back(CarriedGobo(Gobos(i)));
    ASSERT_FALSE(gels.empty());
    ASSERT_FALSE(gobos.empty());
    // Empty lamp rows of the table are written as they stand; only the coded ones are compared.

    const std::string path = Path("library.dat");
    ASSERT_TRUE(WriteEquipmentExchangeFile(path, kExchangeAll));
    const std::string bytes = ReadExchangeBytes(path);
    EXPECT_EQ(bytes.find("Deleted Maker"), std::string::npos);
    EXPECT_NE(bytes.find(" Caf\xE9\r\n"), std::string::npos);
    EXPECT_NE(bytes.find("\r\n<FIXTURE>\r\n"), std::string::npos);
    EXPECT_EQ(bytes.find("\n<FIXTURE>\n"), std::string::npos) << "every line ends with CR LF";
    EXPECT_NE(bytes.find("Pan_Offset =5,6\r\n"), std::string::npos);

    ASSERT_TRUE(ReadEquipmentExchangeFile(path, kExchangeAll));
    ASSERT_EQ(FixtureDatabase.UBound(), static_cast<int32_t>(expected.size()));
    for (size_t i = 0; i < expected.size(); ++i) {
        SCOPED_TRACE(expected[i].Model);
        EXPECT_RECORD_EQ(FixtureDatabase(static_cast<int32_t>(i + 1)), expected[i],
                         kFixtureTypeKeys);
    }
    int32_t lampsRead = 0;
    for (int32_t i = 1; i <= LampDatabase.UBound(); ++i) {
        if (LampDatabase(i).Code.empty()) continue;
        ASSERT_LT(static_cast<size_t>(lampsRead), lamps.size());
        EXPECT_RECORD_EQ(LampDatabase(i), lamps[static_cast<size_t>(lampsRead)], kLampTypeKeys);
        ++lampsRead;
    }
    EXPECT_EQ(static_cast<size_t>(lampsRead), lamps.size());
    ASSERT_EQ(GelDatabase.UBound(), static_cast<int32_t>(gels.size()));
    for (size_t i = 0; i < gels.size(); ++i)
        EXPECT_RECORD_EQ(GelDatabase(static_cast<int32_t>(i + 1)), gels[i], kGelColorKeys);
    ASSERT_EQ(GoboDatabase.UBound(), static_cast<int32_t>(gobos.size()));
    for (size_t i = 0; i < gobos.size(); ++i)
        EXPECT_RECORD_EQ(GoboDatabase(static_cast<int32_t>(i + 1)), gobos[i], kGoboPatternKeys);

    // One symbol block per written fixture type with a symbol, each the type's own symbol.
    int32_t withSymbol = 0;
    for (const FixtureType& f : expected)
        if (SymbolIndexByName(f.Graphic) >= 0) ++withSymbol;
    ASSERT_GT(withSymbol, 0);
    ASSERT_EQ(SymbolDatabase.UBound(), withSymbol);
    int32_t pointsExpected = 0;
    for (int32_t i = 1; i <= SymbolDatabase.UBound(); ++i) {
        const SymbolDefinition& read = SymbolDatabase(i);
        const int32_t index = SymbolIndexByName(read.Name);
        ASSERT_GE(index, 0) << read.Name;
        SymbolDefinition original = SymbolLibrary(index);
        SymbolDefinition back = read;
        for (int32_t k = 1; k <= kSymbolPrimitiveSlots; ++k) {
            SymbolPrimitive& p = back.Lines(k);
            if (p.Type == kSymbolPolyline) {
                EXPECT_EQ(p.lineID.size(), 32u);
                int32_t n = 0;
                for (int32_t v = 1; v <= SymbolDatabasePoints.UBound(); ++v)
                    if (SymbolDatabasePoints(v).lineID == p.lineID) ++n;
                int32_t m = 0;
                for (int32_t v = 1; v <= SymbolPolylinePoints.UBound(); ++v)
                    if (SymbolPolylinePoints(v).Flag == 0 &&
                        SymbolPolylinePoints(v).lineID == original.Lines(k).lineID)
                        ++m;
                EXPECT_EQ(n, m) << read.Name << " slot " << k;
                pointsExpected += m;
            }
            p.lineID = original.Lines(k).lineID;
        }
        EXPECT_RECORD_EQ(back, original, kSymbolDefinitionKeys);
    }
    EXPECT_EQ(SymbolDatabasePoints.UBound(), pointsExpected);
}

// Writing and reading back each kind alone leaves the other arrays as they were.
TEST_F(ExchangeFile, KindsReadOnlyTheirOwnBlocks) {
    Lamps.ReDim(1);
    Lamps(1).Code = "HPL575";
    Lamps(1).Manuf = "Ushio";
    Gels.ReDim(1);
    Gels(1).ColorName = "Bastard Amber";
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "ETC";
    FixtureTypes(1).Model = "Source Four 26";
    FixtureTypes(1).Type = "ELLIPSOIDAL";
    const std::string text = EquipmentExchangeText(kExchangeAll);

    GelDatabase.ReDim(2);
    ReadEquipmentExchangeText(text, kExchangeLamps);
    EXPECT_EQ(LampDatabase.UBound(), 1);
    EXPECT_EQ(LampDatabase(1).Manuf, "Ushio");
    EXPECT_EQ(GelDatabase.UBound(), 2) << "filters are passed over";
    EXPECT_EQ(DatabaseManufacturers.UBound(), 1) << "brands are collected by every kind";

    ReadEquipmentExchangeText(EquipmentExchangeText(kExchangeFilters), kExchangeFixtures);
    EXPECT_EQ(FixtureDatabase.UBound(), 0);
    EXPECT_EQ(SymbolDatabase.UBound(), 0);
}

struct ReadCase {
    const char* name;
    const char* text;  // "|" stands for CR LF
    const char* field;
    const char* expected;
};

std::string FixtureField(const FixtureType& f, const std::string& field) {
    if (field == "Manuf") return f.Manuf;
    if (field == "Model") return f.Model;
    if (field == "Type") return f.Type;
    if (field == "Moveable") return std::to_string(f.Moveable);
    if (field == "Notes") return f.Notes;
    if (field == "PicFile") return f.PicFile;
    if (field == "Accessories") return f.Accessories;
    if (field == "ChRed") return std::to_string(f.ChRed);
    if (field == "ChIris") return std::to_string(f.ChIris);
    if (field == "ChDimmer") return std::to_string(f.ChDimmer);
    if (field == "YLENI") return SingleText(f.YLENI);
    if (field == "LampSpacing") return SingleText(f.LampSpacing);
    if (field == "FxWattage") return std::to_string(f.FxWattage);
    if (field == "IsLED") return std::to_string(f.IsLED);
    if (field == "NumCircuits") return std::to_string(f.NumCircuits);
    return "?";
}

// The reader's rules on one fixture block each: the field named holds the value given.
TEST_F(ExchangeFile, FixtureBlockCases) {
    const std::string types =
        "<FIXTURE_TYPES>|    2=ELLIPSOIDAL|    19=MOVING HEAD|</FIXTURE_TYPES>|";
    const ReadCase cases[] = {
        {"key case free, value case kept", "<fixture>|  brand=Mixed Case Maker|</FIXTURE>", "Manuf",
         "Mixed Case Maker"},
        {"value after first =", "<FIXTURE>|Name=a=b|</FIXTURE>", "Model", "a=b"},
        {"type number looked up", "<FIXTURE>|FixtureType=19|</FIXTURE>", "Moveable", "2"},
        {"later Moveable wins", "<FIXTURE>|FixtureType=19|Moveable=0|</FIXTURE>", "Moveable", "0"},
        {"number above the list", "<FIXTURE>|FixtureType=40|</FIXTURE>", "Type", "Generic"},
        {"number 0", "<FIXTURE>|FixtureType=0|</FIXTURE>", "Type", ""},
        {"comment names the type",
         "<FIXTURE>|FixtureType=2|//  FixtureType=Ellipsoidal Zoom|</FIXTURE>", "Type",
         "Ellipsoidal Zoom"},
        {"picture name loses quotes", "<FIXTURE>|Default_Image_Name=\"s4\"|</FIXTURE>", "PicFile",
         "s4"},
        {"notes keep case and lines", "<FIXTURE>|<NOTES>|Hang \nwith care|</NOTES>|</FIXTURE>",
         "Notes", "Hang \nwith care"},
        {"empty notes", "<FIXTURE>|<NOTES>|</NOTES>|Name=x|</FIXTURE>", "Notes", ""},
        {"accessories by whole name, in the table's order",
         "<FIXTURE>|<PROPERTY_ACCESSORIES>|Accy_List=Top Hat, Color "
         "Frame,|</PROPERTY_ACCESSORIES>|</FIXTURE>",
         "Accessories", "AI"},
        {"the list's order does not count",
         "<FIXTURE>|<PROPERTY_ACCESSORIES>|Accy_List=Color Frame, Top "
         "Hat,|</PROPERTY_ACCESSORIES>|</FIXTURE>",
         "Accessories", "AI"},
        {"a name named twice gives its code once",
         "<FIXTURE>|<PROPERTY_ACCESSORIES>|Accy_List=Top Hat, top hat, Color "
         "Frame,|</PROPERTY_ACCESSORIES>|</FIXTURE>",
         "Accessories", "AI"},
        {"DMX Iris is not Iris",
         "<FIXTURE>|<PROPERTY_ACCESSORIES>|Accy_List=DMX Iris,|</PROPERTY_ACCESSORIES>|</FIXTURE>",
         "Accessories", "5"},
        {"no name matches",
         "<FIXTURE>|<PROPERTY_ACCESSORIES>|Accy_List=Nothing "
         "known|</PROPERTY_ACCESSORIES>|</FIXTURE>",
         "Accessories", ""},
        {"key of any case",
         "<FIXTURE>|<PROPERTY_MECHANICAL>|yokeleni=5|</property_mechanical>|</FIXTURE>", "YLENI",
         "5"},
        {"metric lamp spacing",
         "<FIXTURE>|<PROPERTY_ELECTRICAL>|LampSpacingM=254|</PROPERTY_ELECTRICAL>|</FIXTURE>",
         "LampSpacing", "10"},
        {"wattage out of range left",
         "<FIXTURE>|<PROPERTY_ELECTRICAL>|FixtureWattage=40000|</PROPERTY_ELECTRICAL>|</FIXTURE>",
         "FxWattage", "0"},
        {"IsLED not a number",
         "<FIXTURE>|<PROPERTY_ELECTRICAL>|IsLED=YES|</PROPERTY_ELECTRICAL>|</FIXTURE>", "IsLED",
         "0"},
        {"circuits rounded",
         "<FIXTURE>|<PROPERTY_ELECTRICAL>|NumCircuits=2.5|</PROPERTY_ELECTRICAL>|</FIXTURE>",
         "NumCircuits", "2"},
        {"colour control in lower case",
         "<FIXTURE>|<ATTRIBUTE>|<att_dynamic_colour>|<att_colour_control>|type=red|offset=9|"
         "</att_colour_control>|</att_dynamic_colour>|</ATTRIBUTE>|</FIXTURE>",
         "ChRed", "9"},
        {"colour type does not outlive its attribute block",
         "<FIXTURE>|<ATTRIBUTE>|<ATT_DYNAMIC_COLOUR>|<ATT_COLOUR_CONTROL>|Type=RED|"
         "</ATT_COLOUR_CONTROL>|</ATT_DYNAMIC_COLOUR>|</"
         "ATTRIBUTE>|<ATTRIBUTE>|<ATT_DYNAMIC_COLOUR>|"
         "<ATT_COLOUR_CONTROL>|Offset=9|</ATT_COLOUR_CONTROL>|</ATT_DYNAMIC_COLOUR>|</ATTRIBUTE>|"
         "</FIXTURE>",
         "ChRed", "0"},
        {"iris offset does not outlive its attribute block",
         "<FIXTURE>|<ATTRIBUTE>|<ATT_MISCELLANEOUS>|Offset=7|Known_Type=1|</ATT_MISCELLANEOUS>|"
         "</ATTRIBUTE>|<ATTRIBUTE>|<ATT_MISCELLANEOUS>|Known_Type=3|</ATT_MISCELLANEOUS>|"
         "</ATTRIBUTE>|</FIXTURE>",
         "ChIris", "0"},
        {"known type 03",
         "<FIXTURE>|<ATTRIBUTE>|<ATT_MISCELLANEOUS>|Offset=7|Known_Type=03|</ATT_MISCELLANEOUS>|"
         "</ATTRIBUTE>|</FIXTURE>",
         "ChIris", "7"},
        {"dimmer inside a mode block",
         "<FIXTURE>|<ATTRIBUTE>|<ATT_MODE>|<ATT_DIMMER>|Offset=3.5|</ATT_DIMMER>|</ATT_MODE>|"
         "</ATTRIBUTE>|</FIXTURE>",
         "ChDimmer", "4"},
    };
    for (const ReadCase& c : cases) {
        SCOPED_TRACE(c.name);
        std::string text = types + c.text;
        for (size_t at; (at = text.find('|')) != std::string::npos;) text.replace(at, 1, "\r\n");
        ReadEquipmentExchangeText(text, kExchangeFixtures);
        ASSERT_EQ(FixtureDatabase.UBound(), 1);
        EXPECT_EQ(FixtureField(FixtureDatabase(1), c.field), c.expected);
    }
}

// Line ends: a file with carriage returns keeps a lone line feed inside its line; a file
// without any reads line by line at line feeds.
TEST_F(ExchangeFile, LineEnds) {
    ReadEquipmentExchangeText("<BULB>\r\nBrand=A\r\n<NOTES>\r\none\ntwo\r\n</NOTES>\r\n</BULB>\r\n",
                              kExchangeLamps);
    ASSERT_EQ(LampDatabase.UBound(), 1);
    EXPECT_EQ(LampDatabase(1).Notes, "one\ntwo");
    ReadEquipmentExchangeText("<BULB>\nBrand=Unix Maker\nVoltage=120.5\n</BULB>\n<BULB>\n</BULB>\n",
                              kExchangeLamps);
    ASSERT_EQ(LampDatabase.UBound(), 2);
    EXPECT_EQ(LampDatabase(1).Manuf, "Unix Maker");
    EXPECT_EQ(LampDatabase(1).Voltage, 120);
}

// A file whose lines end partly in a lone line feed and partly in CR LF (edited or joined on
// another system): the lines ending in a line feed are lines of their own wherever a block's
// tag is among them, so that every block is read. A line feed inside a value, as the writer
// writes a line break, stays in it.
TEST_F(ExchangeFile, LinesEndingInALineFeedAmongCrLfLinesAreLinesOfTheirOwn) {
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> models;
        const char* notes;  // of the first fixture type
    } cases[] = {
        {"two blocks in LF, two in CR LF",
         "<FIXTURE>\nBrand=G\nName=A\n</FIXTURE>\n<FIXTURE>\nBrand=G\nName=B\n</FIXTURE>\n"
         "<FIXTURE>\r\nBrand=G\r\nName=C\r\n</FIXTURE>\r\n<FIXTURE>\r\nBrand=G\r\nName=D\r\n"
         "</FIXTURE>\r\n",
         {"A", "B", "C", "D"},
         ""},
        {"CR LF first, then LF to the end",
         "<FIXTURE>\r\nName=A\r\n</FIXTURE>\r\n<FIXTURE>\nName=B\n</FIXTURE>\n<FIXTURE>\nName=C\n"
         "</FIXTURE>\n",
         {"A", "B", "C"},
         ""},
        {"a block's lines after its tag in LF",
         "<FIXTURE>\r\nName=A\n<NOTES>\nHang low\n</NOTES>\n</FIXTURE>\n<FIXTURE>\r\nName=B\r\n"
         "</FIXTURE>\r\n",
         {"A", "B"},
         "Hang low"},
        {"tags indented and in small letters",
         "<FIXTURE>\r\nName=A\n  </fixture>\n\t<Fixture>\nName=B\r\n</FIXTURE>\r\n",
         {"A", "B"},
         ""},
        {"line feeds inside values stay",
         "<FIXTURE>\r\nName=A\nsecond\r\n<NOTES>\r\none\n<b>\n</FIX>\r\n</NOTES>\r\n"
         "</FIXTURE>\r\n",
         {"A\nsecond"},
         "one\n<b>\n</FIX>"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        ReadEquipmentExchangeText(c.text, kExchangeFixtures);
        std::vector<std::string> models;
        for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i)
            models.push_back(FixtureDatabase(i).Model);
        EXPECT_EQ(models, c.models);
        if (!models.empty()) {
            EXPECT_EQ(FixtureDatabase(1).Notes, c.notes);
        }
    }
    // Through Import Equipment File: all four fixture types of the first file are added.
    WriteExchangeBytes(Path("mixed.dat"), cases[0].text + std::string("// END OF DATA\r\n"));
    FixtureTypes.ReDim(0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportEquipmentFile(Path("mixed.dat")), 4);
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[1].text.rfind("4 fixture types were added; no records were refused.", 0),
              0u)
        << ui.PromptLog();
    ASSERT_EQ(FixtureTypes.UBound(), 4);
    EXPECT_EQ(FixtureTypes(4).Model, "D");
}

// Pictures: written with the real format's bytes, read back under a plain name with their
// real extension, never in place of a picture already there, and an element without its
// closing tag ends at the next tag so that the lines after it still count.
TEST_F(ExchangeFile, PicturesKeepTheirFormatAndStayInTheirFolder) {
    const std::string gif = std::string("GIF89a") + std::string(40, '\x01');
    WriteExchangeBytes(PictureDirectory + "/spot.gif", gif);
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "M";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).PicFile = "spot";
    const std::string text = EquipmentExchangeText(kExchangeFixtures);
    fs::remove(PictureDirectory + "/spot.gif");
    ReadEquipmentExchangeText(text, kExchangeFixtures);
    EXPECT_EQ(ReadExchangeBytes(PictureDirectory + "/spot.gif"), gif);
    EXPECT_FALSE(fs::exists(PictureDirectory + "/spot.jpg"));

    // A picture already there under the name stays as it is, though the file's differs.
    const std::string gif2 = std::string("GIF89a") + std::string(40, '\x02');
    WriteExchangeBytes(PictureDirectory + "/spot.gif", gif2);
    const std::string text2 = EquipmentExchangeText(kExchangeFixtures);
    WriteExchangeBytes(PictureDirectory + "/spot.gif", gif);
    ReadEquipmentExchangeText(text2, kExchangeFixtures);
    EXPECT_EQ(ReadExchangeBytes(PictureDirectory + "/spot.gif"), gif);

    // A name that climbs out of the folder lands in it; an unterminated element stops at the
    // next tag.
    const std::string png = std::string("\x89PNG\r\n\x1A\n", 8) + std::string(20, 'p');
    const std::string base64 = EncodeBase64(std::vector<uint8_t>(png.begin(), png.end()));
    ReadEquipmentExchangeText("<FIXTURE>\r\nDefault_Image_Name=../../evil\r\n<IMAGE>" + base64 +
                                  "\r\n<NOTES>\r\nafter the picture\r\n</NOTES>\r\n</FIXTURE>\r\n",
                              kExchangeFixtures);
    EXPECT_EQ(ReadExchangeBytes(PictureDirectory + "/evil.png"), png);
    EXPECT_FALSE(fs::exists(dir_ / "evil.png"));
    ASSERT_EQ(FixtureDatabase.UBound(), 1);
    EXPECT_EQ(FixtureDatabase(1).PicFile, "evil");
    EXPECT_EQ(FixtureDatabase(1).Notes, "after the picture");

    // The picture's tag counts in capitals only: another spelling is a line passed over.
    for (const char* open : {"<image>", "<Image>"}) {
        SCOPED_TRACE(open);
        fs::remove(PictureDirectory + "/lower.png");
        ReadEquipmentExchangeText("<FIXTURE>\r\nDefault_Image_Name=lower\r\n" + std::string(open) +
                                      base64 + "</IMAGE>\r\nName=Still read\r\n</FIXTURE>\r\n",
                                  kExchangeFixtures);
        EXPECT_FALSE(fs::exists(PictureDirectory + "/lower.png"));
        ASSERT_EQ(FixtureDatabase.UBound(), 1);
        EXPECT_EQ(FixtureDatabase(1).Model, "Still read");
        fs::remove(GoboPictureDirectory + "/Rosco77002.png");
        ReadEquipmentExchangeText("<GOBO>\r\nBrand=Rosco\r\nNumber=77002\r\n" + std::string(open) +
                                      base64 + "</IMAGE>\r\n</GOBO>\r\n",
                                  kExchangeGobos);
        EXPECT_FALSE(fs::exists(GoboPictureDirectory + "/Rosco77002.png"));
    }

    // A picture beyond the size a file may carry is dropped; the block reads on.
    fs::remove(PictureDirectory + "/big.jpg");
    ReadEquipmentExchangeText("<FIXTURE>\r\nDefault_Image_Name=big\r\n<IMAGE>\r\n" +
                                  std::string(kExchangePictureLimit + 100, 'A') +
                                  "\r\n</IMAGE>\r\nName=After\r\n</FIXTURE>\r\n",
                              kExchangeFixtures);
    EXPECT_FALSE(fs::exists(PictureDirectory + "/big.jpg"));
    EXPECT_EQ(FixtureDatabase(1).Model, "After");

    // A gobo without a picture name stores it under maker and number.
    ReadEquipmentExchangeText(
        "<GOBO>\r\nBrand=Rosco\r\nNumber=77001\r\n<IMAGE>" + base64 + "</IMAGE>\r\n</GOBO>\r\n",
        kExchangeGobos);
    EXPECT_TRUE(fs::exists(GoboPictureDirectory + "/Rosco77001.png"));
    ReadEquipmentExchangeText("<GOBO>\r\nImage=..\\..\\Stars\r\n</GOBO>\r\n", kExchangeGobos);
    ASSERT_EQ(GoboDatabase.UBound(), 1);
    EXPECT_EQ(GoboDatabase(1).PicFile, "Stars");
}

// A file that cannot be read ends the read at once with the arrays of the kind empty; a
// file cut short keeps what was read; a save into a missing folder says so and writes nothing.
TEST_F(ExchangeFile, DamagedInputAndFailedSaves) {
    LampDatabase.ReDim(3);
    EXPECT_FALSE(ReadEquipmentExchangeFile(Path("missing.dat"), kExchangeLamps));
    EXPECT_EQ(LampDatabase.UBound(), 0);
    EXPECT_FALSE(ReadEquipmentExchangeFile(dir_.string(), kExchangeLamps));
    EXPECT_FALSE(ReadEquipmentExchangeFile("/dev/zero", kExchangeLamps));

    ReadEquipmentExchangeText(
        "<FIXTURE>\r\nBrand=Cut\r\n<SYMBOL_DARVELLO>\r\nName=Half\r\n"
        "LINE1NUMBEROFPOINTS=4\r\nLINE1POINT1=0,0,1,X,1,1,2,0\r\n",
        kExchangeFixtures);
    ASSERT_EQ(FixtureDatabase.UBound(), 1);
    EXPECT_EQ(FixtureDatabase(1).Manuf, "Cut");
    ASSERT_EQ(SymbolDatabase.UBound(), 1);
    EXPECT_EQ(SymbolDatabase(1).Name, "Half");
    EXPECT_EQ(SymbolDatabasePoints.UBound(), 0) << "a point run cut short is not added";

    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_FALSE(WriteEquipmentExchangeFile(Path("no/such/folder/x.dat"), kExchangeAll));
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_NE(ui.Prompts()[0].text.find("File was not saved."), std::string::npos);
    EXPECT_FALSE(fs::exists(Path("no")));
}

// What the shop's code page cannot hold is named by record and field, the header and a type's
// symbol included; a library that fits gives nothing to name.
TEST_F(ExchangeFile, TextsTheCodePageLacksAreNamedByRecordAndField) {
    FixtureTypes.ReDim(2);
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).Type = "ELLIPSOIDAL";
    FixtureTypes(2).Manuf = "Acme";
    FixtureTypes(2).Model = "Wash";
    FixtureTypes(2).Type = "FRESNEL";
    FixtureTypes(2).TypeMod = "Noël";  // Windows-1252 has it
    EXPECT_EQ(ExchangeFileUnwritableTexts(kExchangeAll), std::vector<std::string>{});
    SymbolLibrary.ReDim(1);
    SymbolLibrary(1).Name = "Σύμβολο";
    FixtureTypes(1).Graphic = "Σύμβολο";
    VENUE = "Большой театр";
    Lamps.ReDim(2);
    Lamps(1).Manuf = "Tesla";
    Lamps(1).Code = "Žárovka 500";  // Ž fits, á fits
    Lamps(2).Manuf = "Tesla";
    Lamps(2).Code = "Světlo";  // ě does not
    Lamps(2).Notes = "Křehká";
    EXPECT_EQ(
        ExchangeFileUnwritableTexts(kExchangeAll),
        (std::vector<std::string>{"the file's header: venue or production",
                                  "fixture type \"Acme Spot\": Default_Symbol_Name, symbol Name",
                                  "lamp \"Tesla Světlo\": Lamp_Code, Notes"}));
    EXPECT_EQ(ExchangeFileUnwritableTexts(kExchangeLamps),
              (std::vector<std::string>{"the file's header: venue or production",
                                        "lamp \"Tesla Světlo\": Lamp_Code, Notes"}));
    // The look changes nothing: not the import arrays, not a vertex's stray flag.
    SymbolLibrary(1).Lines(1).Flag = 1;
    SymbolLibrary(1).Lines(1).Type = kSymbolPolyline;
    SymbolLibrary(1).Lines(1).lineID = "fedcba9876543210fedcba9876543210";
    SymbolPolylinePoints.ReDim(1);
    SymbolPolylinePoints(1).lineID = SymbolLibrary(1).Lines(1).lineID;
    SymbolPolylinePoints(1).Flag = 3;
    LampDatabase.ReDim(0);
    ExchangeFileUnwritableTexts(kExchangeAll);
    EXPECT_EQ(SymbolPolylinePoints(1).Flag, 3);
    EXPECT_EQ(LampDatabase.UBound(), 0);
}

// A symbol's polyline keeps every vertex through the file: a vertex whose flag is above 1 is set
// back to 0 and written in its place; a deleted vertex (flag 1) stays out.
TEST_F(ExchangeFile, PolylineVerticesWithStrayFlagsAreWritten) {
    SymbolLibrary.ReDim(1);
    SymbolDefinition& s = SymbolLibrary(1);
    s.Name = "Profile";
    s.Lines(1).Flag = 1;
    s.Lines(1).Type = kSymbolPolyline;
    s.Lines(1).lineID = "0123456789abcdef0123456789abcdef";
    const int16_t flags[] = {0, 2, 0, 1, 7, 0};
    SymbolPolylinePoints.ReDim(6);
    for (int32_t i = 1; i <= 6; ++i) {
        PolylinePoint& v = SymbolPolylinePoints(i);
        v.Flag = flags[i - 1];
        v.lineID = s.Lines(1).lineID;
        v.idx = i;
        v.X = 1.5f * static_cast<float>(i);
        v.Y = -2.0f * static_cast<float>(i);
        v.Z = 0.25f;
    }
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "Spot";
    FixtureTypes(1).Type = "ELLIPSOIDAL";
    FixtureTypes(1).Graphic = "Profile";
    ASSERT_TRUE(WriteEquipmentExchangeFile(Path("symbol.dat"), kExchangeFixtures));
    ASSERT_TRUE(ReadEquipmentExchangeFile(Path("symbol.dat"), kExchangeFixtures));
    ASSERT_EQ(SymbolDatabase.UBound(), 1);
    const std::string& line = SymbolDatabase(1).Lines(1).lineID;
    const std::vector<int32_t> kept = {1, 2, 3, 5, 6};  // every vertex but the deleted one
    ASSERT_EQ(SymbolDatabasePoints.UBound(), static_cast<int32_t>(kept.size()));
    for (size_t k = 0; k < kept.size(); ++k) {
        SCOPED_TRACE("vertex " + std::to_string(kept[k]));
        const PolylinePoint& v = SymbolDatabasePoints(static_cast<int32_t>(k) + 1);
        EXPECT_EQ(v.Flag, 0);
        EXPECT_EQ(v.lineID, line);
        EXPECT_EQ(v.idx, kept[k]);
        EXPECT_FLOAT_EQ(v.X, 1.5f * static_cast<float>(kept[k]));
        EXPECT_FLOAT_EQ(v.Y, -2.0f * static_cast<float>(kept[k]));
        EXPECT_FLOAT_EQ(v.Z, 0.25f);
    }
    // The stray flags are 0 in the library's table too, as any gather of the symbol leaves them.
    EXPECT_EQ(SymbolPolylinePoints(2).Flag, 0);
    EXPECT_EQ(SymbolPolylinePoints(5).Flag, 0);
    EXPECT_EQ(SymbolPolylinePoints(4).Flag, 1);
}

// A file cut at any line: when the cut falls inside a block, the reader says the file is cut
// short, naming the file, the block and what was read; a cut between blocks, which leaves out the
// end line every save writes last, is read and said to be possibly cut short, with what was read.
// Only the whole file, its end line included, reads without a word.
TEST_F(ExchangeFile, AFileCutInsideABlockIsReportedCutShort) {
    SymbolLibrary.ReDim(1);
    SymbolLibrary(1).Name = "Profile";
    SymbolLibrary(1).Lines(1).Flag = 1;
    SymbolLibrary(1).Lines(1).Type = kSymbolLine;
    FixtureTypes.ReDim(2);
    for (int i = 1; i <= 2; ++i) {
        FixtureTypes(i).Manuf = "Acme";
        FixtureTypes(i).Model = i == 1 ? "Spot" : "Wash";
        FixtureTypes(i).Type = "ELLIPSOIDAL";
        FixtureTypes(i).Graphic = "Profile";
        FixtureTypes(i).Notes = "Clamp and safety";
    }
    Lamps.ReDim(2);
    Lamps(1).Manuf = Lamps(2).Manuf = "Osram";
    Lamps(1).Code = "HPL575";
    Lamps(2).Code = "FEL";
    Gels.ReDim(1);
    Gels(1).Manuf = "Rosco";
    Gels(1).ColorName = "Pink";
    Gobos.ReDim(1);
    Gobos(1).Manuf = "Rosco";
    Gobos(1).Name = "Leaves";
    const std::string whole = Path("whole.dat");
    ASSERT_TRUE(WriteEquipmentExchangeFile(whole, kExchangeAll));
    const std::string bytes = ReadExchangeBytes(whole);
    // The top-level block a text leaves open: its last line counts whether or not it ends.
    const auto openBlock = [](const std::string& text) {
        const char* tops[] = {"BRAND", "FIXTURE_TYPES", "FIXTURE", "BULB", "FILTER", "GOBO"};
        std::string open;
        for (size_t start = 0; start < text.size();) {
            size_t end = text.find("\r\n", start);
            if (end == std::string::npos) end = text.size();
            const std::string line = vb::Trim(text.substr(start, end - start));
            start = end + 2;
            for (const char* t : tops) {
                if (line == std::string("<") + t + ">") open = t;
                if (line == std::string("</") + t + ">") open.clear();
            }
        }
        return open;
    };
    const size_t endLine = bytes.rfind(kExchangeEndLine);
    ASSERT_NE(endLine, std::string::npos);
    int32_t cuts = 0, reported = 0, between = 0;
    for (size_t end = bytes.find("\r\n"); end != std::string::npos;
         end = bytes.find("\r\n", end + 2)) {
        // Cut after this line, and a few bytes into the next one.
        for (const size_t cut : {end + 2, std::min(bytes.size(), end + 2 + 6)}) {
            const std::string text = bytes.substr(0, cut);
            const std::string open = openBlock(text);
            SCOPED_TRACE("cut at byte " + std::to_string(cut) + " in " +
                         (open.empty() ? "no block" : open));
            const std::string path = Path("cut.dat");
            WriteExchangeBytes(path, text);
            const bool whole = cut >= endLine + std::string(kExchangeEndLine).size();
            ScriptedUi ui;
            if (!whole) ui.AnswerMessageBox(vbOK);
            ++cuts;
            ASSERT_TRUE(ReadEquipmentExchangeFile(path, kExchangeAll));
            if (whole) {
                EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
                continue;
            }
            ASSERT_EQ(ui.Prompts().size(), 1u);
            const std::string& said = ui.Prompts()[0].text;
            EXPECT_EQ(ui.Prompts()[0].title, "File Cut Short");
            if (open.empty()) {
                ++between;
                EXPECT_NE(said.find("\"" + path +
                                    "\" may be cut short: it does not end with the line \"// "
                                    "END OF DATA\" that every save writes last"),
                          std::string::npos)
                    << said;
            } else {
                ++reported;
                EXPECT_NE(said.find("\"" + path + "\" is cut short"), std::string::npos) << said;
            }
            EXPECT_NE(said.find(std::to_string(FixtureDatabase.UBound()) + " fixture type"),
                      std::string::npos)
                << said;
            EXPECT_NE(said.find(std::to_string(LampDatabase.UBound()) + " lamp"), std::string::npos)
                << said;
            if (open == "BULB" && !LampDatabase(LampDatabase.UBound()).Manuf.empty()) {
                EXPECT_NE(said.find("the block of the lamp \"Osram"), std::string::npos) << said;
            }
            if (open == "FIXTURE" && FixtureDatabase(FixtureDatabase.UBound()).Model == "Wash") {
                EXPECT_NE(said.find("fixture type \"Acme Wash\", which was read only in part"),
                          std::string::npos)
                    << said;
            }
        }
    }
    EXPECT_GT(reported, cuts / 2) << "most cuts fall inside a block";
    EXPECT_GT(between, 4) << "a cut between blocks is told too";
    // Through Import Equipment File: the cut is told before the question about adding.
    const size_t inSecond = bytes.find("Name=Wash");
    ASSERT_NE(inSecond, std::string::npos);
    WriteExchangeBytes(Path("cut.dat"), bytes.substr(0, inSecond + 12));
    FixtureTypes.ReDim(0);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(ImportEquipmentFile(Path("cut.dat")), 0);
    ASSERT_EQ(ui.Prompts().size(), 2u) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find("cut short"), std::string::npos) << ui.PromptLog();
    EXPECT_NE(ui.Prompts()[0].text.find("2 fixture types"), std::string::npos) << ui.PromptLog();
}

// The shipped library cut after its 41st colour filter, between two blocks: read, and said to be
// possibly cut short with what was read; the whole file reads without a word.
TEST_F(ExchangeFile, TheShippedLibraryCutBetweenTwoBlocksIsSaidToBePossiblyCutShort) {
    const std::string bytes = ReadExchangeBytes(kStarter + "/Library/Starter Equipment.dat");
    const std::string whole = Path("whole.dat");
    WriteExchangeBytes(whole, bytes);
    {
        ScriptedUi ui;
        ASSERT_TRUE(ReadEquipmentExchangeFile(whole, kExchangeAll));
        EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
    }
    const int32_t types = FixtureDatabase.UBound(), lamps = LampDatabase.UBound();
    ASSERT_EQ(GelDatabase.UBound(), 184);
    ASSERT_EQ(GoboDatabase.UBound(), 21);
    size_t cut = 0;
    for (int filter = 1; filter <= 41; ++filter) {
        cut = bytes.find("</FILTER>\r\n", cut);
        ASSERT_NE(cut, std::string::npos) << filter;
        cut += 11;
    }
    const std::string path = Path("cut after 41 filters.dat");
    WriteExchangeBytes(path, bytes.substr(0, cut));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(ReadEquipmentExchangeFile(path, kExchangeAll));
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].title, "File Cut Short");
    EXPECT_EQ(ui.Prompts()[0].text,
              "The equipment file \"" + path +
                  "\" may be cut short: it does not end with the line \"// END OF DATA\" that "
                  "every save writes last, so whatever followed in the file may be missing." +
                  NewLineText + "What it holds was read: " + std::to_string(types) +
                  " fixture types, " + std::to_string(lamps) +
                  " lamps, 41 colour filters and 0 gobos.");
    EXPECT_EQ(FixtureDatabase.UBound(), types);
    EXPECT_EQ(GelDatabase.UBound(), 41);
    EXPECT_EQ(GoboDatabase.UBound(), 0);
}

// A file whose every fixture type has a stock beyond 32 bits: each value is left out and the
// rest read, and the message names the first twenty values and counts the others.
TEST_F(ExchangeFile, ManyValuesLeftOutAreNamedUpToTwentyAndCountedAfter) {
    constexpr int32_t kTypes = 45;
    FixtureTypes.ReDim(kTypes);
    for (int32_t i = 1; i <= kTypes; ++i) {
        FixtureTypes(i).Manuf = "Acme";
        FixtureTypes(i).Model = "Spot " + std::to_string(i);
        FixtureTypes(i).Type = "ELLIPSOIDAL";
        FixtureTypes(i).Qty = 5;
    }
    const std::string path = Path("stock.dat");
    ASSERT_TRUE(WriteEquipmentExchangeFile(path, kExchangeFixtures));
    std::string bytes = ReadExchangeBytes(path);
    int32_t replaced = 0;
    for (size_t at = bytes.find("Item_Qty=5"); at != std::string::npos;
         at = bytes.find("Item_Qty=5", at + 1)) {
        bytes.replace(at, 10, "Item_Qty=99999999999");
        ++replaced;
    }
    ASSERT_EQ(replaced, kTypes);
    WriteExchangeBytes(path, bytes);
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(ReadEquipmentExchangeFile(path, kExchangeFixtures));
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    const std::string& text = ui.Prompts()[0].text;
    EXPECT_EQ(
        text.rfind(path + NewLineText + "Some values of this file do not fit their fields", 0), 0u)
        << text;
    EXPECT_EQ(std::count(text.begin(), text.end(), '\n'), 2 + static_cast<int>(kListedLines))
        << text;
    const std::string value =
        ", Item_Qty: 99999999999 is outside the range -2147483648 to 2147483647; it was left out.";
    size_t listed = 0;
    for (size_t at = text.find(value); at != std::string::npos; at = text.find(value, at + 1))
        ++listed;
    EXPECT_EQ(listed, kListedLines) << text;
    EXPECT_TRUE(text.ends_with(NewLineText + "and 25 more.")) << text;
    ASSERT_EQ(FixtureDatabase.UBound(), kTypes) << "the rest of each type is read";
    EXPECT_EQ(FixtureDatabase(kTypes).Model, "Spot 45");
    EXPECT_EQ(FixtureDatabase(kTypes).Qty, 0);
}

// "|" in a case's text stands for CR LF.
std::string CrLf(std::string text) {
    for (size_t at; (at = text.find('|')) != std::string::npos;) text.replace(at, 1, "\r\n");
    return text;
}

std::string Repeated(const std::string& block, int32_t times) {
    std::string text;
    text.reserve(block.size() * static_cast<size_t>(times));
    for (int32_t i = 0; i < times; ++i) text += block;
    return text;
}

// Empty blocks cost the file a few bytes each but the reader a record each: a file may give as
// many records of a kind as a library holds, and one more refuses it whole, leaving the arrays
// of the kind empty; blocks of a kind the read does not take are not counted.
TEST_F(ExchangeFile, AFileOfMoreRecordsThanALibraryHoldsIsRefusedWhole) {
    const struct {
        const char* what;
        int16_t kind;
        const char* opening;  // before the blocks
        const char* block;
        const char* closing;
        int32_t limit;
        bool symbols;  // the symbols are counted, not the kind's own records
    } cases[] = {
        {"fixture types", kExchangeFixtures, "", "<FIXTURE>\r</FIXTURE>\r", "", 32767, false},
        {"symbols", kExchangeFixtures, "<FIXTURE>\r", "<SYMBOL_DARVELLO>\r</SYMBOL_DARVELLO>\r",
         "</FIXTURE>\r", 10000, true},
        {"lamps", kExchangeLamps, "", "<BULB>\r</BULB>\r", "", 32767, false},
        {"colour filters", kExchangeFilters, "", "<FILTER>\r</FILTER>\r", "", 32767, false},
        {"gobos", kExchangeGobos, "", "<GOBO>\r</GOBO>\r", "", 32767, false},
    };
    const auto count = [](int16_t kind, bool symbols) {
        if (symbols) return SymbolDatabase.UBound();
        switch (kind) {
            case kExchangeFixtures:
                return FixtureDatabase.UBound();
            case kExchangeLamps:
                return LampDatabase.UBound();
            case kExchangeFilters:
                return GelDatabase.UBound();
            default:
                return GoboDatabase.UBound();
        }
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string opening = std::string("<BRAND>\rName=Acme\r</BRAND>\r") + c.opening;
        ExchangeTextRead read =
            ReadEquipmentExchangeText(opening + Repeated(c.block, c.limit) + c.closing, c.kind);
        EXPECT_EQ(read.tooMany, "");
        EXPECT_EQ(count(c.kind, c.symbols), c.limit) << "as many as a library holds are read";
        read =
            ReadEquipmentExchangeText(opening + Repeated(c.block, c.limit + 1) + c.closing, c.kind);
        EXPECT_EQ(read.tooMany, "more than " + std::to_string(c.limit) + " " + c.what);
        EXPECT_EQ(count(c.kind, c.symbols), 0);
        EXPECT_EQ(DatabaseManufacturers.UBound(), 0) << "nothing of the file is kept";
        EXPECT_EQ(read.cutInside, "");
        if (c.kind == kExchangeFixtures) {
            EXPECT_EQ(FixtureDatabase.UBound(), 0);
        }
    }
    // A lamps read passes over the fixture blocks, however many.
    const ExchangeTextRead lamps = ReadEquipmentExchangeText(
        Repeated("<FIXTURE>\r</FIXTURE>\r", 32768) + "<BULB>\rLamp_Code=FEL\r</BULB>\r",
        kExchangeLamps);
    EXPECT_EQ(lamps.tooMany, "");
    ASSERT_EQ(LampDatabase.UBound(), 1);
    EXPECT_EQ(LampDatabase(1).Code, "FEL");

    // Through Import Equipment File: the user is told why, and the inventory and the symbol
    // library stay as they were, the symbols read before the count ran out included.
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Manuf = "Acme";
    FixtureTypes(1).Model = "Spot";
    const int32_t symbols = SymbolLibrary.UBound();
    const std::string path = Path("many.dat");
    WriteExchangeBytes(path, Repeated("<FIXTURE>\r\nName=Drawn\r\n<SYMBOL_DARVELLO>\r\nName=S\r\n"
                                      "</SYMBOL_DARVELLO>\r\n</FIXTURE>\r\n",
                                      5) +
                                 Repeated("<FIXTURE>\r\nName=Empty\r\n</FIXTURE>\r\n", 32763));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportEquipmentFile(path), 0);
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              "The equipment file \"" + path +
                  "\" holds more than 32767 fixture types, more than one equipment file may "
                  "hold, so nothing of it was read. Split it into smaller files and read each.");
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(FixtureTypes(1).Model, "Spot");
    EXPECT_EQ(SymbolLibrary.UBound(), symbols);
    EXPECT_EQ(FixtureDatabase.UBound(), 0);
    EXPECT_EQ(SymbolDatabase.UBound(), 0);
}

// A polyline whose point lines end before its count keeps the points given, the line that ended
// the run is read as the line it is (a closing tag in any letter case among them), and the
// shortfall is told with the file's other damage.
TEST_F(ExchangeFile, APointRunShortOfItsCountKeepsItsPointsAndReadsTheLineAfter) {
    const std::string head =
        "<FIXTURE>|Brand=A|Name=First|<SYMBOL_DARVELLO>|Name=SymA|LINE1Type=17|"
        "LINE1NUMBEROFPOINTS=3|LINE1POINT1=0,1,1,X,1,-6,2,0|LINE1POINT2=0,2,2,X,2,6,2,0|";
    const std::string next =
        "<FIXTURE>|Brand=B|Name=Second|<SYMBOL_DARVELLO>|Name=SymB|</SYMBOL_DARVELLO>|"
        "</FIXTURE>|";
    const std::string shortRun =
        "line 7, LINE1NUMBEROFPOINTS: 3 points are counted, but only 2 follow.";
    const struct {
        const char* name;
        const char* after;  // the lines after the two points
        int32_t points;     // vertices read, of both runs
        const char* slot2;  // the Type of primitive slot 2, as text
    } cases[] = {
        {"closing tag in mixed case", "</Symbol_Darvello>|</FIXTURE>|", 2, "0"},
        {"closing tag in lower case", "</symbol_darvello>|</FIXTURE>|", 2, "0"},
        {"closing tag in capitals", "</SYMBOL_DARVELLO>|</FIXTURE>|", 2, "0"},
        {"a key line of the symbol", "LINE2Type=7|</SYMBOL_DARVELLO>|</FIXTURE>|", 2, "7"},
        {"the next polyline's count",
         "LINE2NUMBEROFPOINTS=1|LINE2POINT1=0,1,1,X,1,3,4,0|LINE2Type=17|</SYMBOL_DARVELLO>|"
         "</FIXTURE>|",
         3, "17"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const ExchangeTextRead read =
            ReadEquipmentExchangeText(CrLf(head + c.after + next), kExchangeFixtures);
        EXPECT_EQ(read.shortRuns, std::vector<std::string>{shortRun});
        EXPECT_EQ(read.leftOut, std::vector<std::string>{});
        ASSERT_EQ(FixtureDatabase.UBound(), 2) << "the next fixture type is read";
        EXPECT_EQ(FixtureDatabase(2).Model, "Second");
        ASSERT_EQ(SymbolDatabase.UBound(), 2);
        EXPECT_EQ(SymbolDatabase(1).Name, "SymA");
        EXPECT_EQ(SymbolDatabase(2).Name, "SymB");
        EXPECT_EQ(std::to_string(SymbolDatabase(1).Lines(2).Type), c.slot2);
        ASSERT_EQ(SymbolDatabasePoints.UBound(), c.points);
        for (int32_t v = 1; v <= 2; ++v) {
            EXPECT_EQ(SymbolDatabasePoints(v).lineID, SymbolDatabase(1).Lines(1).lineID);
            EXPECT_FLOAT_EQ(SymbolDatabasePoints(v).X, v == 1 ? -6.0f : 6.0f);
        }
    }
    // A run that gives every point it counts is no damage.
    EXPECT_EQ(ReadEquipmentExchangeText(
                  CrLf("<FIXTURE>|<SYMBOL_DARVELLO>|LINE1NUMBEROFPOINTS=1|"
                       "LINE1POINT1=0,1,1,X,1,-6,2,0|</symbol_darvello>|</FIXTURE>|"),
                  kExchangeFixtures)
                  .shortRuns,
              std::vector<std::string>{});

    // The file's message names the polyline.
    const std::string path = Path("short.dat");
    WriteExchangeBytes(path,
                       CrLf(head + "</Symbol_Darvello>|</FIXTURE>|" + next + "// END OF DATA|"));
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ASSERT_TRUE(ReadEquipmentExchangeFile(path, kExchangeFixtures));
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text,
              path + NewLineText +
                  "Some polylines of this file's symbols have fewer points than their count; each "
                  "keeps the points that follow it, and the rest of the file was read:" +
                  NewLineText + shortRun);
}

// Every single-precision number of the file lies within the drawing's reach, as its coordinates
// do: beyond it, an angle, aspect, font size or point height leaves its symbol out, and a size,
// angle or range of a fixture type or lamp is left out; each is named by line and key.
// A fixture's type number names the first entry of the list of type names, in the file's order,
// whose number is at least it; a long list is not walked for each fixture (600,000 names and
// 6,000 fixtures took seconds).
TEST_F(ExchangeFile, TypeNumbersNameTheFirstListedTypeThatReachesThem) {
    const std::string list = "<FIXTURE_TYPES>|5=FIVE|3=THREE|9=NINE|7=SEVEN|</FIXTURE_TYPES>|";
    const std::pair<int, const char*> cases[] = {
        {4, "FIVE"}, {5, "FIVE"},     {6, "NINE"}, {8, "NINE"},
        {9, "NINE"}, {10, "Generic"}, {0, ""},     {-5, ""},
    };
    for (const auto& [number, type] : cases) {
        const std::string text =
            list + "<FIXTURE>|FixtureType=" + std::to_string(number) + "|</FIXTURE>|";
        ReadEquipmentExchangeText(CrLf(text), kExchangeFixtures);
        ASSERT_EQ(FixtureDatabase.UBound(), 1) << number;
        EXPECT_EQ(FixtureDatabase(1).Type, type) << number;
    }
    // Names listed after a fixture count only for the fixtures after them.
    ReadEquipmentExchangeText(CrLf("<FIXTURE_TYPES>|2=TWO|</FIXTURE_TYPES>|<FIXTURE>|"
                                   "FixtureType=4|</FIXTURE>|<FIXTURE_TYPES>|6=SIX|"
                                   "</FIXTURE_TYPES>|<FIXTURE>|FixtureType=4|</FIXTURE>|"),
                              kExchangeFixtures);
    ASSERT_EQ(FixtureDatabase.UBound(), 2);
    EXPECT_EQ(FixtureDatabase(1).Type, "Generic");
    EXPECT_EQ(FixtureDatabase(2).Type, "SIX");

    std::string many = "<FIXTURE_TYPES>\r";
    for (int i = 1; i <= 600000; ++i)
        many += std::to_string(i % 20000) + "=T" + std::to_string(i) + "\r";
    many += "</FIXTURE_TYPES>\r";
    for (int i = 0; i < 6000; ++i) many += "<FIXTURE>\rFixtureType=30000\r</FIXTURE>\r";
    const auto start = std::chrono::steady_clock::now();
    ReadEquipmentExchangeText(many, kExchangeFixtures);
    const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
    ASSERT_EQ(FixtureDatabase.UBound(), 6000);
    EXPECT_EQ(FixtureDatabase(6000).Type, "Generic");
    EXPECT_LT(took.count(), 3.0);  // under a second here; walking the list took eleven
}

TEST_F(ExchangeFile, SingleNumbersBeyondTheDrawingsReachAreLeftOutAndNamed) {
    const std::string symbolHead = "<FIXTURE>|Name=Spot|<SYMBOL_DARVELLO>|Name=Far|LINE1Type=11|";
    enum Kept { kNone, kAngleStart, kFontSize, kPointZ };
    const struct {
        const char* line;   // line 6 of the file, in a symbol block
        const char* says;   // what the message says of it, or empty when the symbol is read
        Kept kept = kNone;  // the field that holds the number when the symbol is read
    } symbolCases[] = {
        {"LINE1AngleStart=3e38",
         "line 6, LINE1AngleStart: 3e38 is outside the range -12000000 to 12000000. The symbol "
         "\"Far\" was left out."},
        {"LINE1AngleEnd=-3e38",
         "line 6, LINE1AngleEnd: -3e38 is outside the range -12000000 to 12000000. The symbol "
         "\"Far\" was left out."},
        {"LINE1Aspect=nan",
         "line 6, LINE1Aspect: nan is not a number. The symbol \"Far\" was left out."},
        {"TEXT1FontSize=-Infinity",
         "line 6, TEXT1FontSize: -Infinity is infinite. The symbol \"Far\" was left out."},
        {"LINE1NUMBEROFPOINTS=1|LINE1POINT1=0,0,1,x,1,5,6,3e38", "line 7, LINE1POINT1 Z: 3e38 ("},
        {"LINE1AngleStart=12000000", "", kAngleStart},
        {"TEXT1FontSize=-12000000", "", kFontSize},
        {"LINE1NUMBEROFPOINTS=1|LINE1POINT1=0,0,1,x,1,5,6,-12000000", "", kPointZ},
    };
    for (const auto& c : symbolCases) {
        SCOPED_TRACE(c.line);
        const ExchangeTextRead read = ReadEquipmentExchangeText(
            CrLf(symbolHead + c.line + "|</SYMBOL_DARVELLO>|</FIXTURE>|"), kExchangeFixtures);
        ASSERT_EQ(FixtureDatabase.UBound(), 1);
        if (*c.says == '\0') {
            EXPECT_EQ(read.leftOut, std::vector<std::string>{});
            ASSERT_EQ(SymbolDatabase.UBound(), 1);
            const SymbolDefinition& s = SymbolDatabase(1);
            if (c.kept == kAngleStart) {
                EXPECT_EQ(s.Lines(1).AngleStart, 12000000.0f);
            }
            if (c.kept == kFontSize) {
                EXPECT_EQ(s.Texts(1).FontSize, -12000000.0f);
            }
            if (c.kept == kPointZ) {
                ASSERT_EQ(SymbolDatabasePoints.UBound(), 1);
                EXPECT_EQ(SymbolDatabasePoints(1).Z, -12000000.0f);
            }
            continue;
        }
        ASSERT_EQ(read.leftOut.size(), 1u);
        EXPECT_EQ(read.leftOut[0].rfind(c.says, 0), 0u) << read.leftOut[0];
        EXPECT_NE(read.leftOut[0].find("The symbol \"Far\" was left out."), std::string::npos)
            << read.leftOut[0];
        EXPECT_EQ(SymbolDatabase.UBound(), 0);
        EXPECT_EQ(SymbolDatabasePoints.UBound(), 0);
    }

    const struct {
        int16_t kind;
        const char* text;
        float FixtureType::*field;  // of the fixture type read; nullptr for the lamp's MOL(0)
        const char* key;            // as the message names it, with its line; empty when read
        float kept;                 // the field after the read
    } valueCases[] = {
        {kExchangeFixtures, "<FIXTURE>|<PROPERTY_MECHANICAL>|MOLI=3e38|</PROPERTY_MECHANICAL>|",
         &FixtureType::MOLI, "line 3, MOLI: 3e38", 0},
        {kExchangeFixtures,
         "<FIXTURE>|<PROPERTY_PHOTOMETRICS>|AngleBeamMin=-3e38|</PROPERTY_PHOTOMETRICS>|",
         &FixtureType::AngleBMin, "line 3, AngleBeamMin: -3e38", 0},
        {kExchangeFixtures,
         "<FIXTURE>|<PROPERTY_ELECTRICAL>|LampSpacingM=3e38|</PROPERTY_ELECTRICAL>|",
         &FixtureType::LampSpacing, "line 3, LampSpacingM: 3e38", 0},
        {kExchangeFixtures,
         "<FIXTURE>|<ATTRIBUTE>|<ATT_MOVEMENT>|PAN_RANGE_END=3e38|</ATT_MOVEMENT>|</ATTRIBUTE>|",
         &FixtureType::PAN, "line 4, PAN_RANGE_END: 3E38", 0},
        {kExchangeLamps, "<BULB>|MOLI=-3e38|Brand=Osram|", nullptr, "line 2, MOLI: -3e38", 0},
        {kExchangeFixtures,
         "<FIXTURE>|<PROPERTY_MECHANICAL>|MOLI=-12000000|</PROPERTY_MECHANICAL>|",
         &FixtureType::MOLI, "", -12000000.0f},
        {kExchangeLamps, "<BULB>|MOLI=12000000|Brand=Osram|", nullptr, "", 12000000.0f},
    };
    for (const auto& c : valueCases) {
        SCOPED_TRACE(c.text);
        const bool lamp = c.kind == kExchangeLamps;
        const ExchangeTextRead read = ReadEquipmentExchangeText(
            CrLf(std::string(c.text) + "Name=After|" + (lamp ? "</BULB>|" : "</FIXTURE>|")),
            c.kind);
        if (*c.key == '\0') {
            EXPECT_EQ(read.leftOut, std::vector<std::string>{});
        } else {
            EXPECT_EQ(read.leftOut,
                      std::vector<std::string>{std::string(c.key) +
                                               " is outside the range -12000000 to 12000000; it "
                                               "was left out."});
        }
        if (lamp) {
            ASSERT_EQ(LampDatabase.UBound(), 1);
            EXPECT_EQ(LampDatabase(1).MOL(0), c.kept);
            EXPECT_EQ(LampDatabase(1).Manuf, "Osram") << "the rest of the block is read";
        } else {
            ASSERT_EQ(FixtureDatabase.UBound(), 1);
            EXPECT_EQ(FixtureDatabase(1).*c.field, c.kept);
            EXPECT_EQ(FixtureDatabase(1).Model, "After") << "the rest of the block is read";
        }
    }
}

// A number too large for any number (1e400) is no 0: through Import Equipment File, each such
// value of a fixture type is left out and named with its field's range, whole-number keys among
// them, a symbol's coordinate leaves its symbol out, and the fixture type is added with those
// fields as a new one has them.
TEST_F(ExchangeFile, NumbersBeyondAnyNumberAreLeftOutAndNamed) {
    const std::string path = Path("huge.dat");
    WriteExchangeBytes(path, CrLf("<FIXTURE_TYPES>|    2=ELLIPSOIDAL|</FIXTURE_TYPES>|<FIXTURE>|"
                                  "    Brand=Gen|    Name=Huge|    FixtureType=2|"
                                  "    Item_Qty=1e400|    Num_DMX_Channels=1e400|"
                                  "    <PROPERTY_MECHANICAL>|        WtI=1e400|"
                                  "    </PROPERTY_MECHANICAL>|    <PROPERTY_ELECTRICAL>|"
                                  "        FixtureWattage=-1e400|        NumCircuits=1e400|"
                                  "        LampSpacingI=1e400|    </PROPERTY_ELECTRICAL>|"
                                  "    <PROPERTY_PHOTOMETRICS>|        PeakCandelaMin=1e400|"
                                  "    </PROPERTY_PHOTOMETRICS>|    <SYMBOL_DARVELLO>|"
                                  "        Name=Far|        MinX=1e400|    </SYMBOL_DARVELLO>|"
                                  "</FIXTURE>|// END OF DATA|"));
    const std::string range16 = " is outside the range -32768 to 32767; it was left out.";
    const std::string range32 = " is outside the range -2147483648 to 2147483647; it was left out.";
    const std::string reach = " is outside the range -12000000 to 12000000; it was left out.";
    const std::string listed[] = {
        "line 8, Item_Qty: 1e400" + range32,
        "line 9, Num_DMX_Channels: 1e400" + range16,
        "line 11, WtI: 1e400" + reach,
        "line 14, FixtureWattage: -1e400" + range16,
        "line 15, NumCircuits: 1e400" + range16,
        "line 16, LampSpacingI: 1e400" + reach,
        "line 19, PeakCandelaMin: 1e400" + range32,
        "line 23, MinX: 1e400 is too large. It must lie within 1000000 feet of the drawing's "
        "origin. The symbol \"Far\" was left out.",
    };
    FixtureTypes.ReDim(0);
    const int32_t symbols = SymbolLibrary.UBound();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);   // the values left out
    ui.AnswerMessageBox(vbYes);  // add the file's fixture types
    ui.AnswerMessageBox(vbOK);   // what was added
    EXPECT_EQ(ImportEquipmentFile(path), 1);
    ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    std::string expected = path + NewLineText +
                           "Some values of this file do not fit their fields and were left out; "
                           "the rest of the file was read:";
    for (const std::string& line : listed) expected += NewLineText + line;
    EXPECT_EQ(ui.Prompts()[0].text, expected);
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    const FixtureType& f = FixtureTypes(1);
    EXPECT_EQ(f.Model, "Huge");
    EXPECT_EQ(f.Qty, 0);
    EXPECT_EQ(f.NumDMXCh, 0);
    EXPECT_EQ(f.WtI, 0);
    EXPECT_EQ(f.FxWattage, 0);
    EXPECT_EQ(f.LampSpacing, 0);
    EXPECT_EQ(f.PCMin, 0);
    EXPECT_EQ(SymbolLibrary.UBound(), symbols) << "the symbol beyond the drawing is left out";
}

// A point count above any a file can hold keeps the point lines that follow it, as a count
// larger than its points does, and its shortfall is told; a count below any is refused and
// named, and no point is read for it.
TEST_F(ExchangeFile, APointCountBeyondAnyNumberKeepsThePointsThatFollow) {
    const auto file = [](const std::string& count) {
        return CrLf(
            "<FIXTURE>|Brand=A|Name=First|<SYMBOL_DARVELLO>|Name=SymA|LINE1Type=17|"
            "LINE1NUMBEROFPOINTS=" +
            count +
            "|LINE1POINT1=0,1,1,X,1,-6,2,0|LINE1POINT2=0,2,2,X,2,6,2,0|"
            "</SYMBOL_DARVELLO>|</FIXTURE>|");
    };
    const struct {
        const char* count;
        int32_t points;
        bool refused;  // named as outside the range, else as a short run
    } cases[] = {
        {"99999999999", 2, false}, {"1e400", 2, false},       {"2147483648", 2, false},
        {"-1e400", 0, true},       {"-99999999999", 0, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        const ExchangeTextRead read = ReadEquipmentExchangeText(file(c.count), kExchangeFixtures);
        const std::string at = std::string("line 7, LINE1NUMBEROFPOINTS: ") + c.count;
        const std::vector<std::string> none;
        EXPECT_EQ(read.leftOut,
                  c.refused ? std::vector<std::string>{at + " is outside the range -2147483648 to "
                                                            "2147483647; it was left out."}
                            : none);
        EXPECT_EQ(read.shortRuns,
                  c.refused ? none
                            : std::vector<std::string>{at + " points are counted, but only 2 "
                                                            "follow."});
        ASSERT_EQ(SymbolDatabase.UBound(), 1);
        ASSERT_EQ(SymbolDatabasePoints.UBound(), c.points);
        for (int32_t v = 1; v <= c.points; ++v) {
            EXPECT_EQ(SymbolDatabasePoints(v).lineID, SymbolDatabase(1).Lines(1).lineID);
            EXPECT_FLOAT_EQ(SymbolDatabasePoints(v).X, v == 1 ? -6.0f : 6.0f);
        }
    }

    // Through Import Equipment File the symbol comes into the library with both its points.
    const std::string path = Path("count.dat");
    WriteExchangeBytes(path, file("99999999999") + "// END OF DATA\r\n");
    const int32_t points = SymbolPolylinePoints.IsCreated() ? SymbolPolylinePoints.UBound() : 0;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportEquipmentFile(path), 1);
    ASSERT_EQ(ui.Prompts().size(), 3u) << ui.PromptLog();
    EXPECT_NE(
        ui.Prompts()[0].text.find(
            "line 7, LINE1NUMBEROFPOINTS: 99999999999 points are counted, but only 2 follow."),
        std::string::npos)
        << ui.Prompts()[0].text;
    const int32_t symbol = SymbolIndexByName("SymA");
    ASSERT_GT(symbol, 0);
    const std::string& line = SymbolLibrary(symbol).Lines(1).lineID;
    ASSERT_EQ(SymbolPolylinePoints.UBound(), points + 2);
    for (int32_t v = points + 1; v <= points + 2; ++v)
        EXPECT_EQ(SymbolPolylinePoints(v).lineID, line);
}

// A picture that is too large, or that cannot be decoded, is named in the file's message as
// left out, and its fixture type or gobo keeps the picture name the file gives; an empty
// picture element is no damage, nor one whose name gives a picture the user has already.
TEST_F(ExchangeFile, APictureLeftOutIsNamedInTheMessage) {
    WriteExchangeBytes(PictureDirectory + "/kept.jpg", "\xFF\xD8\xFF old picture");
    const std::string leftOut = "; it was left out.";
    const std::string undecoded =
        "it is no picture that could be decoded, or it could not be written into the pictures "
        "folder";
    const struct {
        const char* what;
        std::string lines;  // the fixture block's lines from its fourth on
        std::string says;   // what the message says of it, or empty
        const char* picFile;
    } cases[] = {
        {"a picture that does not decode",
         "Default_Image_Name=bad|<IMAGE>|!!!!not base64@@@|</IMAGE>|",
         "line 5, the picture of the fixture type \"G Q\": " + undecoded + leftOut, "bad"},
        {"a picture larger than a picture may be",
         "Default_Image_Name=big|<IMAGE>|" + std::string(kExchangePictureLimit + 100, 'A') +
             "|</IMAGE>|",
         "line 5, the picture of the fixture type \"G Q\": its text is larger than 8 MB, more "
         "than a picture may be" +
             leftOut,
         "big"},
        // The user's own picture stands: the file's is not wanted, so it is no loss.
        {"a name the folder holds a picture by", "Default_Image_Name=kept|<IMAGE>|!!!!|</IMAGE>|",
         "", "kept"},
        {"no name given", "<IMAGE>|!!!!|</IMAGE>|Name=Q2|",
         "line 4, the picture of the fixture type \"G Q\": " + undecoded + leftOut, ""},
        {"an empty element", "Default_Image_Name=none|<IMAGE></IMAGE>|", "", "none"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const std::string path = Path("pictures.dat");
        WriteExchangeBytes(
            path, CrLf("<FIXTURE>|Brand=G|Name=Q|" + c.lines + "</FIXTURE>|// END OF DATA|"));
        FixtureTypes.ReDim(0);
        ScriptedUi ui;
        if (!c.says.empty()) ui.AnswerMessageBox(vbOK);
        ui.AnswerMessageBox(vbYes);
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(ImportEquipmentFile(path), 1);
        ASSERT_EQ(ui.Prompts().size(), c.says.empty() ? 2u : 3u) << ui.PromptLog();
        if (!c.says.empty()) {
            EXPECT_EQ(ui.Prompts()[0].text,
                      path + NewLineText +
                          "Some values of this file do not fit their fields and were left out; "
                          "the rest of the file was read:" +
                          NewLineText + c.says);
        }
        ASSERT_EQ(FixtureTypes.UBound(), 1);
        EXPECT_EQ(FixtureTypes(1).PicFile, c.picFile);
        std::vector<std::string> pictures;
        for (const auto& entry : fs::directory_iterator(PictureDirectory))
            pictures.push_back(entry.path().filename().string());
        EXPECT_EQ(pictures, std::vector<std::string>{"kept.jpg"}) << "no picture is written";
        EXPECT_EQ(ReadExchangeBytes(PictureDirectory + "/kept.jpg"), "\xFF\xD8\xFF old picture");
    }

    // A gobo's picture likewise.
    const ExchangeTextRead read = ReadEquipmentExchangeText(
        CrLf("<GOBO>|Brand=Rosco|Name=Stars|Image=stars|<IMAGE>|!!!!|</IMAGE>|</GOBO>|"),
        kExchangeGobos);
    EXPECT_EQ(read.leftOut,
              std::vector<std::string>{
                  "line 5, the picture of the gobo \"Rosco Stars\": " + undecoded + leftOut});
    ASSERT_EQ(GoboDatabase.UBound(), 1);
    EXPECT_EQ(GoboDatabase(1).PicFile, "stars");
    EXPECT_TRUE(fs::is_empty(GoboPictureDirectory));
}

TEST_F(ExchangeFile, LineHelpers) {
    std::string line = "  LINE12Type = 7 ", key, value;
    EXPECT_EQ(SplitKeyValue(line, key, value, "="), 0);
    EXPECT_EQ(key, "LINE12Type");
    EXPECT_EQ(value, "7");
    line = "// a=b";
    EXPECT_EQ(SplitKeyValue(line, key, value, "="), -1);
    EXPECT_EQ(key, "");
    EXPECT_EQ(KeyNumberSuffix(key = "LINE12Type", "LINE"), 12);
    EXPECT_EQ(KeyNumberSuffix(key = "LINEType", "LINE"), 0);
    EXPECT_EQ(KeyNumberSuffix(key = "ABCD7x", "LINE"), 7);
    EXPECT_EQ(FixtureTypeNameIndex("ELLIPSOIDAL"), 2);
    EXPECT_EQ(FixtureTypeNameIndex("STRIP LED"), 9);
    EXPECT_EQ(FixtureTypeNameIndex("plano convex"), 7);
    EXPECT_EQ(FixtureTypeNameIndex("Unheard of"), 18);
    EXPECT_EQ(FixtureTypeNameIndex("MOVING HEAD"), 19);
}

}  // namespace
