// The starter content the build writes for the program to ship: the graphic
// symbol library, the equipment library and the design templates, each read
// back through the program's own readers and checked for what a designer
// relies on: every fixture type draws a symbol of the library and names a
// lamp of it, every symbol fits its slots and places its labels around the
// instrument, every filter is complete, and a template opens as a design.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "libraries/expendables_editor.h"
#include "libraries/instrumenttypes.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/fixtureclassifier.h"
#include "model/fonts_check.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/picturefiles.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
#include "model/symbols_definition.h"
#include "platform/keyedstore/keyedstore.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/plotfile.h"
#include "storage/symbolfile.h"
#include "testing/scripted_ui.h"

namespace {

const std::string kStarter = DARVELLO_STARTER_DIR;
const std::string kSymbols = kStarter + "/Library/mySystemSymbols.gph";
const std::string kEquipment = kStarter + "/Library/default.flb";
const std::string kTemplates = kStarter + "/Files/Templates/";
const std::string kExchange = kStarter + "/Library/Starter Equipment.dat";

std::string FileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class StarterContent : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }

    // The index of the library symbol of that exact name, or -1.
    static int32_t SymbolIndex(const std::string& name) {
        for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
            if (SymbolLibrary(i).Name == name) return i;
        return -1;
    }
    // The points of a symbol polyline in use (Flag 0 in the symbol table).
    static int PointCount(const std::string& lineID) {
        int n = 0;
        for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i)
            if (SymbolPolylinePoints(i).Flag == 0 && SymbolPolylinePoints(i).lineID == lineID) ++n;
        return n;
    }
    static bool HasLamp(const std::string& code) {
        for (int32_t i = 1; i <= Lamps.UBound(); ++i)
            if (Lamps(i).Flag == 0 && Lamps(i).Code == code) return true;
        return false;
    }
    // The stored number of primitive slots of symbol section n, before the
    // reader had a chance to leave any out.
    static int32_t StoredSlotCount(const std::string& path, int32_t n) {
        EXPECT_NE(OpenDataFile(path, 0), 0);
        DataFileRecord rec;
        rec.Section = "GRAPHIC" + std::to_string(n);
        rec.Key = "NumberOfLines";
        rec.ValueType = kValueInteger;
        rec.IntValue = -1;
        GetData(rec);
        CloseDataFile();
        return rec.IntValue;
    }
};

TEST_F(StarterContent, SymbolLibraryReadsWholeAndEverySymbolFitsItsSlots) {
    ScriptedUi ui;  // any message fails the test
    ASSERT_EQ(OpenSymbolFile(0, 0, kSymbols), 0);
    ASSERT_GE(SymbolLibrary.UBound(), 60);
    EXPECT_GE(SymbolIndex("Default"), 0);

    std::set<std::string> names;
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i) {
        const SymbolDefinition& s = SymbolLibrary(i);
        SCOPED_TRACE(s.Name);
        EXPECT_TRUE(names.insert(s.Name).second) << "two symbols share the name";
        const int16_t used = CountSymbolPrimitives(s);
        EXPECT_GT(used, 0);
        EXPECT_LE(used, kSymbolPrimitiveSlots);
        EXPECT_LT(s.MinX, s.MaxX);
        EXPECT_LT(s.MinY, s.MaxY);
        for (const SymbolPrimitive& p : s.Lines) {
            if (p.Flag == 0) continue;
            const std::set<int16_t> drawable = {kSymbolLine,    kSymbolRectangle, kSymbolCircle,
                                                kSymbolEllipse, kSymbolArc,       kSymbolPolyline};
            EXPECT_TRUE(drawable.count(p.Type)) << "type " << p.Type;
            EXPECT_GE(p.Attr, 0);
            EXPECT_LE(p.Attr, 35);
            EXPECT_GT(p.Thickness, 0);
            if (p.Type == kSymbolCircle || p.Type == kSymbolEllipse) {
                EXPECT_GT(p.Radius, 0.0f);
            }
            if (p.Type == kSymbolPolyline) {
                EXPECT_GE(PointCount(p.lineID), 2) << "polyline " << p.lineID;
            }
        }
    }
    // The file itself keeps each symbol within its slots: nothing was left
    // out on reading.
    const int32_t stored = SymbolLibrary.UBound();
    for (int32_t n = 0; n <= stored; ++n) {
        const int32_t slots = StoredSlotCount(kSymbols, n);
        EXPECT_GT(slots, 0) << "GRAPHIC" << n;
        EXPECT_LE(slots, kSymbolPrimitiveSlots) << "GRAPHIC" << n;
    }
}

// Profiles carry their accessories as primitives shown by the accessory
// codes, and washes carry barn doors.
TEST_F(StarterContent, AccessoriesAreDrawnOnlyWithTheirAccessory) {
    ScriptedUi ui;
    ASSERT_EQ(OpenSymbolFile(0, 0, kSymbols), 0);
    struct Case {
        const char* symbol;
        std::set<int16_t> attrs;  // accessory rows that must have primitives
    };
    const Case cases[] = {
        {"Ellipsoidal 26deg",
         {1, 2, 9, 10, 14, 27}},  // frame, gobo, top hat, iris, scroller, rotator
        {"Ellipsoidal Zoom 15-30", {1, 9, 10, 14, 27}},
        {"Fresnel 6in", {1, 5, 14}},  // frame, barn doors, scroller
        {"PAR 64", {1, 5, 9, 14}},
    };
    for (const Case& c : cases) {
        const int32_t i = SymbolIndex(c.symbol);
        ASSERT_GE(i, 0) << c.symbol;
        std::set<int16_t> found;
        for (const SymbolPrimitive& p : SymbolLibrary(i).Lines)
            if (p.Flag != 0 && p.Attr != 0) found.insert(p.Attr);
        for (int16_t a : c.attrs) EXPECT_TRUE(found.count(a)) << c.symbol << " accessory " << a;
    }
}

TEST_F(StarterContent, EquipmentLibraryTypesDrawLibrarySymbolsAndNameLibraryLamps) {
    ScriptedUi ui;
    ASSERT_EQ(OpenSymbolFile(0, 0, kSymbols), 0);
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    ASSERT_GE(FixtureTypes.UBound(), 30);
    std::set<std::string> aliases;
    std::set<std::string> kinds;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& f = FixtureTypes(i);
        SCOPED_TRACE(f.Alias);
        EXPECT_EQ(f.Flag, 0);
        EXPECT_TRUE(aliases.insert(f.Alias).second) << "two types share the name";
        kinds.insert(f.Type);
        const int32_t sym = SymbolIndex(f.Graphic);
        EXPECT_GT(sym, 0) << "symbol " << f.Graphic;
        EXPECT_TRUE(HasLamp(f.Lamp)) << "lamp " << f.Lamp;
        EXPECT_GT(f.FxWattage, 0);
        EXPECT_GT(f.WtI, 0.0f);
        EXPECT_GT(f.WtM, 0.0f);
        EXPECT_NEAR(f.WtM, f.WtI * 0.4536f, 0.1f);
        EXPECT_GT(f.AngleBMin, 0.0f);
        EXPECT_LE(f.AngleBMin, f.AngleBMax);
        EXPECT_LE(f.AngleFMin, f.AngleFMax);
        EXPECT_LE(f.AngleBMax, f.AngleFMax) << "the beam lies inside the field";
        EXPECT_GE(f.NumCircuits, 1);
        EXPECT_GE(f.NumLamps, 1);
        if (sym <= 0) continue;
        // The labels sit around the instrument: the colour ahead of the
        // lens, the channel behind it.
        const SymbolDefinition& s = SymbolLibrary(sym);
        EXPECT_EQ(s.Texts(2).String, "COLOR");
        EXPECT_EQ(s.Texts(3).String, "CHANNEL");
        EXPECT_LT(s.Texts(2).Y, s.MinY);
        EXPECT_GT(s.Texts(3).Y, s.MaxY);
        for (int t = 1; t <= kSymbolTextSlots; ++t) EXPECT_EQ(s.Texts(t).Flag, 0) << "label " << t;
    }
    // The common kinds of instrument are all there.
    for (const char* kind :
         {"ELLIPSOIDAL", "FRESNEL", "PLANO/CONVEX", "PAR", "PAR LED", "OPEN FACE", "CYC", "CYC LED",
          "SCOOP", "STRIP", "STRIP LED", "FOLLOW", "MOVING HEAD", "MOVING MIRROR", "LED"})
        EXPECT_TRUE(kinds.count(kind)) << kind;
    // Each type lands in the Instruments submenu of its kind; only the LED
    // wash panels, which have no kind of their own, fall under Special.
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& f = FixtureTypes(i);
        if (f.Type == "LED") continue;
        EXPECT_NE(InstrumentTypeMenuFor(f.Type), kMenuSpecial) << f.Alias << " " << f.Type;
    }
    // A unit whose optics zoom over a range of field angles (the zoom ellipsoidals, the follow
    // spots and the moving heads that zoom) is marked ZOOM, so that its field angle label reads
    // ZOOM; a Fresnel or a PC, whose lamp moves from spot to flood, is no zoom, and no other type
    // has a modifier, so that its model follows the maker at once. A zoom ellipsoidal's model
    // begins with its range, which the schedules' Type column shows after the maker and ZOOM.
    int zoomEllipsoidals = 0;
    std::vector<std::string> zooms;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& f = FixtureTypes(i);
        const bool zoomOptics =
            f.Type == "ELLIPSOIDAL" || f.Type == "FOLLOW" || f.Type == "MOVING HEAD";
        const bool zoom = zoomOptics && f.AngleFMin < f.AngleFMax;
        EXPECT_EQ(f.TypeMod, zoom ? "ZOOM" : "") << f.Alias;
        if (zoom) zooms.push_back(f.Alias);
        if (!zoom || f.Type != "ELLIPSOIDAL") continue;
        ++zoomEllipsoidals;
        const std::string range = std::to_string(static_cast<int>(f.AngleFMin)) + "-" +
                                  std::to_string(static_cast<int>(f.AngleFMax)) + " ";
        EXPECT_EQ(f.Model.rfind(range, 0), 0u) << f.Alias << ": " << f.Model;
    }
    EXPECT_EQ(zoomEllipsoidals, 2);
    EXPECT_THAT(zooms, ::testing::IsSupersetOf({"Zoom Ellipsoidal 15-30", "Zoom Ellipsoidal 25-50",
                                                "Follow Spot 1200W", "Moving Head Spot"}));
}

TEST_F(StarterContent, EveryGelHasMakerNumberNameAndColour) {
    ScriptedUi ui;
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    ASSERT_GE(Gels.UBound(), 150);
    std::set<std::string> aliases;
    std::set<std::string> makers;
    for (int32_t i = 1; i <= Gels.UBound(); ++i) {
        const GelColor& g = Gels(i);
        SCOPED_TRACE(g.Alias);
        EXPECT_FALSE(g.Manuf.empty());
        makers.insert(g.Manuf);
        EXPECT_GE(g.ColorNumber, 0);
        EXPECT_FALSE(g.ColorName.empty());
        EXPECT_TRUE(aliases.insert(g.Alias).second) << "two filters share the alias";
        // The alias is what the colour label prints: maker initial and number.
        const std::string number = (g.ColorNumber < 10 ? "0" : "") + std::to_string(g.ColorNumber);
        EXPECT_EQ(g.Alias, g.Manuf.substr(0, 1) + number);
        for (int16_t c : {g.Red, g.Green, g.Blue}) {
            EXPECT_GE(c, 0);
            EXPECT_LE(c, 255);
        }
        EXPECT_GT(g.Red + g.Green + g.Blue, 0) << "no display colour";
    }
    EXPECT_EQ(makers, (std::set<std::string>{"LEE", "ROSCO"}));
    // Spot checks of well-known filters.
    struct Known {
        const char* alias;
        const char* name;
    };
    for (const Known& k : {Known{"R02", "Bastard Amber"}, Known{"R80", "Primary Blue"},
                           Known{"L201", "Full C.T. Blue"}, Known{"L106", "Primary Red"}}) {
        const auto row = std::find_if(Gels.Items().begin(), Gels.Items().end(),
                                      [&](const GelColor& g) { return g.Alias == k.alias; });
        ASSERT_NE(row, Gels.Items().end()) << k.alias;
        EXPECT_EQ(row->ColorName, k.name);
    }
}

// The photometric data a beam's illuminance label reads: every type has its centre candela at
// both ends of its beam-angle range (more at the narrow end) and was measured with the lamp it
// names, so that the lamp scaling leaves it as it is; every filter passes part of the light,
// clear all of it, a deep colour less than a pale tint.
TEST_F(StarterContent, EveryTypeHasCandelaAndEveryGelItsTransmission) {
    ScriptedUi ui;
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    ASSERT_GE(FixtureTypes.UBound(), 30);
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& f = FixtureTypes(i);
        SCOPED_TRACE(f.Alias);
        EXPECT_GT(f.PCMin, 0);
        EXPECT_GT(f.PCMax, 0);
        if (f.AngleBMin < f.AngleBMax)
            EXPECT_GT(f.PCMin, f.PCMax) << "a narrower beam is brighter";
        else
            EXPECT_EQ(f.PCMin, f.PCMax) << "one angle, one intensity";
        int32_t lampLumens = -1;
        for (int32_t l = 1; l <= Lamps.UBound() && lampLumens < 0; ++l)
            if (Lamps(l).Code == f.Lamp) lampLumens = Lamps(l).Lumens;
        EXPECT_EQ(f.Lumens, lampLumens) << "measured with its own lamp";
    }
    ASSERT_GE(Gels.UBound(), 150);
    std::map<std::string, int16_t> transmission;
    for (int32_t i = 1; i <= Gels.UBound(); ++i) {
        const GelColor& g = Gels(i);
        EXPECT_GE(g.Transmission, 1) << g.Alias;
        EXPECT_LE(g.Transmission, 100) << g.Alias;
        transmission[g.Alias] = g.Transmission;
    }
    EXPECT_EQ(transmission["R00"], 100) << "clear";
    EXPECT_GT(transmission["R02"], 50) << "a pale amber";
    EXPECT_LT(transmission["R80"], 20) << "a primary blue";
    EXPECT_LT(transmission["L181"], transmission["L201"]) << "a deep blue below a correction";
}

TEST_F(StarterContent, StockRowsAreNamedAndDrawLibrarySymbols) {
    ScriptedUi ui;
    ASSERT_EQ(OpenSymbolFile(0, 0, kSymbols), 0);
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    ASSERT_GE(Gobos.UBound(), 10);
    for (int32_t i = 1; i <= Gobos.UBound(); ++i) {
        EXPECT_FALSE(Gobos(i).Name.empty()) << i;
        EXPECT_FALSE(Gobos(i).Alias.empty()) << i;
    }
    ASSERT_GE(DistroTypes.UBound(), 5);
    bool circuit = false;
    for (int32_t i = 1; i <= DistroTypes.UBound(); ++i) {
        EXPECT_GT(SymbolIndex(DistroTypes(i).Graphic), 0) << DistroTypes(i).Type;
        circuit =
            circuit || (DistroTypes(i).Type == "Circuit" && DistroTypes(i).Graphic == "Circuit");
    }
    EXPECT_TRUE(circuit) << "older designs' circuits become Circuit distros";
    for (const VbArray<GripEquipmentType>* table :
         {&GripTypes, &StandTypes, &MountTypes, &DollyTypes}) {
        ASSERT_GE(table->UBound(), 1);
        for (int32_t i = 1; i <= table->UBound(); ++i) {
            EXPECT_FALSE((*table)(i).Name.empty());
            EXPECT_GT(SymbolIndex((*table)(i).Graphic), 0) << (*table)(i).Name;
        }
    }
    ASSERT_GE(CableLibTypes.UBound(), 5);
    for (int32_t i = 1; i <= CableLibTypes.UBound(); ++i) {
        EXPECT_FALSE(CableLibTypes(i).Name.empty());
        EXPECT_GT(CableLibTypes(i).Length, 0);
    }
    for (const char* name :
         {"Platform 4x8", "Stairs 3 Step", "Flat 4ft", "Masking Leg", "Chair", "Table 6ft"})
        EXPECT_GT(SymbolIndex(name), 0) << name;
}

// Pictorial mode finds a generic picture for the kind of every fixture type
// of the library, and one for distros; each is a whole 24-bit picture.
TEST_F(StarterContent, EveryFixtureKindHasAGenericPicture) {
    ScriptedUi ui;
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    const std::string pictures = kStarter + "/Library/pictures/";
    std::set<std::string> keys = {"electbox"};
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        std::string category, key;
        NormalizeFixtureType(FixtureTypes(i).Type, category, key);
        keys.insert(key);
    }
    for (const std::string& key : keys) {
        std::string path = pictures + key;
        ASSERT_TRUE(FindPictureFile(path)) << key;
        std::ifstream in(path, std::ios::binary);
        const std::string bytes((std::istreambuf_iterator<char>(in)),
                                std::istreambuf_iterator<char>());
        ASSERT_GE(bytes.size(), 54u) << path;
        auto le32 = [&bytes](size_t at) {
            return static_cast<uint32_t>(static_cast<uint8_t>(bytes[at])) |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 1])) << 8 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 2])) << 16 |
                   static_cast<uint32_t>(static_cast<uint8_t>(bytes[at + 3])) << 24;
        };
        EXPECT_EQ(bytes.substr(0, 2), "BM") << path;
        EXPECT_EQ(le32(2), bytes.size()) << path;
        const uint32_t width = le32(18), height = le32(22);
        EXPECT_GT(width, 0u);
        EXPECT_EQ(width, height) << "the picture box is square";
        EXPECT_EQ(bytes[28], 24) << path;
        EXPECT_EQ(bytes.size(), 54u + height * ((width * 3 + 3) & ~3u)) << path;
    }
}

// The shipped exchange file holds the library's fixture types, lamps, filters and gobos, so that
// the fixture editor's import page and the expendables editor's database lists offer them.
TEST_F(StarterContent, TheExchangeFileHoldsTheLibrarysFixtureTypesAndExpendables) {
    ScriptedUi ui;
    InitAccessoryTable();  // as the program's start fills it
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    // Each type by its maker and model, with the accessories it takes.
    std::multiset<std::pair<std::string, std::string>> types;
    std::multiset<std::string> gobos;
    int withAccessories = 0;
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i) {
        const FixtureType& t = FixtureTypes(i);
        if (t.Flag != 0) continue;
        types.insert({t.Manuf + " " + t.Model, t.Accessories});
        withAccessories += t.Accessories.empty() ? 0 : 1;
    }
    for (int32_t i = 1; i <= Gobos.UBound(); ++i) gobos.insert(Gobos(i).Name);
    const int32_t lamps = Lamps.UBound(), gels = Gels.UBound();
    ASSERT_GT(types.size(), 20u);
    ASSERT_GT(withAccessories, 20);
    ResetProgramState();
    InitAccessoryTable();
    ASSERT_TRUE(ReadEquipmentExchangeFile(kExchange, kExchangeAll)) << ui.PromptLog();
    std::multiset<std::pair<std::string, std::string>> read;
    std::multiset<std::string> readGobos;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i)
        read.insert({FixtureDatabase(i).Manuf + " " + FixtureDatabase(i).Model,
                     FixtureDatabase(i).Accessories});
    for (int32_t i = 1; i <= GoboDatabase.UBound(); ++i) readGobos.insert(GoboDatabase(i).Name);
    EXPECT_EQ(read, types);
    EXPECT_EQ(readGobos, gobos);
    EXPECT_EQ(LampDatabase.UBound(), lamps);
    EXPECT_EQ(GelDatabase.UBound(), gels);
    EXPECT_TRUE(ui.Prompts().empty()) << ui.PromptLog();
}

// Every shipped gobo has a drawn picture of its own that the gobo lists find by its PicFile, every
// distribution symbol of the stock a thumbnail of its own, and both picture folders hold the
// "no image" picture that stands in for a missing one.
TEST_F(StarterContent, EveryGoboAndDistributionSymbolHasAPictureOfItsOwn) {
    ScriptedUi ui;
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kEquipment), 0);
    const std::string gobos = kStarter + "/Library/gobos";
    const std::string pictures = kStarter + "/Library/pictures";
    std::set<std::string> seen;
    ASSERT_GE(Gobos.UBound(), 10);
    for (int32_t i = 1; i <= Gobos.UBound(); ++i) {
        SCOPED_TRACE(Gobos(i).Name);
        const std::string file = GoboPictureFile(gobos, Gobos(i).PicFile);
        ASSERT_FALSE(file.empty()) << Gobos(i).PicFile;
        const std::string bytes = FileBytes(file);
        EXPECT_EQ(bytes.substr(0, 2), "BM");
        EXPECT_TRUE(seen.insert(bytes).second) << "the same picture as another gobo";
    }
    const std::string generic = FileBytes(pictures + "/electbox.bmp");
    std::set<std::string> kinds;
    for (int32_t i = 1; i <= DistroTypes.UBound(); ++i) {
        SCOPED_TRACE(DistroTypes(i).Type);
        std::string path = pictures + "/" + DistroTypes(i).Graphic;
        ASSERT_TRUE(FindPictureFile(path));
        const std::string bytes = FileBytes(path);
        EXPECT_NE(bytes, generic) << "its own picture, not the distro box";
        kinds.insert(bytes);
    }
    std::set<std::string> symbols;
    for (int32_t i = 1; i <= DistroTypes.UBound(); ++i) symbols.insert(DistroTypes(i).Graphic);
    EXPECT_EQ(kinds.size(), symbols.size()) << "one picture per symbol";
    for (const std::string& folder : {gobos, pictures}) {
        std::string none = folder + "/no_image";
        ASSERT_TRUE(FindPictureFile(none)) << folder;
        EXPECT_EQ(FileBytes(none).substr(0, 2), "BM");
    }
}

// Each template opens as a design: one drawing on its sheet with the title
// block shown, the default layers, the equipment library and the symbols of
// its fixture types.
TEST_F(StarterContent, TemplatesOpenAsDesignsWithTheirLibrary) {
    struct Case {
        const char* file;
        int16_t measureSystem;
        int16_t pageSize;  // rows: 1 B (17 x 11), 3 D (34 x 22), 9 A1
        const char* scale;
    };
    const Case cases[] = {
        {"default.ovd", 1, 3, "1/2\" = 1'-0\""},
        {"imperial.ovd", 1, 1, "1/4\" = 1'-0\""},
        {"metric.ovd", 2, 9, "1:25"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        ResetProgramState();
        LoadSystemFontList();  // as start-up does, before any design is read
        ScriptedUi ui;
        ASSERT_EQ(OpenPlotFile(kTemplates + c.file, 0, 0), 0);
        EXPECT_EQ(MeasureSystem, c.measureSystem);
        EXPECT_EQ(DrawingCount, "1");
        const DrawingSheet& d = DrawingSheets(1);
        EXPECT_EQ(d.Name, "Light Plot");
        EXPECT_EQ(d.Number, "LX-1");
        EXPECT_NE(d.TBVisible, 0);
        EXPECT_EQ(d.PageSize, c.pageSize);
        EXPECT_EQ(d.ReproductionScale, c.scale);
        EXPECT_FALSE(Layers(1).Name.empty());
        // The layers a designer recognises, and a "Default View" that shows
        // what the template shows: every layer, the sheet, the title block
        // and the grid, so that recalling it never blanks the plot.
        EXPECT_EQ(Layers(DefaultLayerInst).Name, "Lighting Instruments");
        EXPECT_EQ(Layers(DefaultLayerPipe).Name, "Rigging");
        EXPECT_EQ(Layers(7).Name, "Architecture");
        ASSERT_GE(SavedViewValues().SavedViews.UBound(), 1);
        const SavedView& view = SavedViewValues().SavedViews(1);
        EXPECT_EQ(view.Name, "Default View");
        for (int k = 1; k <= kUserLayerCount; ++k) {
            EXPECT_NE(Layers(k).Display, 0) << "layer " << k;
            EXPECT_EQ(view.LayerDisplay(k), Layers(k).Display) << "layer " << k;
        }
        EXPECT_NE(view.SheetOutline, 0);
        EXPECT_NE(view.TitleBlock, 0);
        EXPECT_NE(view.Grid, 0);
        ASSERT_GE(FixtureTypes.UBound(), 30);
        EXPECT_GE(Gels.UBound(), 150);
        for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
            EXPECT_GT(SymbolIndex(FixtureTypes(i).Graphic), 0) << FixtureTypes(i).Graphic;
    }
}

}  // namespace
