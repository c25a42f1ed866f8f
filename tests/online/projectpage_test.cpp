// The "Current Project" page built from the open design: the production texts, escaped, in their
// fixed order; the Inventory box with the fixture types, colours and gobos that live instruments
// use; and the colour list's sheet count (makers by name, colour numbers as numbers, a cut
// larger than the maker's sheet named rather than divided by).
#include "online/projectpage.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

int Count(const std::string& text, const std::string& part) {
    int n = 0;
    for (size_t at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

class ProjectPageTest : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitGelMakers();
        MeasureSystem = 1;
        ASSERT_TRUE(folder_.Make("darvello-projectpage"));
        PictureDirectory = (folder_.Path() / "Pictures").string();
        GoboPictureDirectory = (folder_.Path() / "Gobos").string();
        fs::create_directories(PictureDirectory);
        fs::create_directories(GoboPictureDirectory);
        FixtureTypes.ReDim(0, 0);
        Instruments.ReDim(0, 0);
        Instruments(0).Flag = -1;  // record 0 is no instrument
        Gels.ReDim(0, 0);
        Gobos.ReDim(0, 0);
    }
    void TearDown() override { ResetProgramState(); }

    int32_t AddType(const char* kind, const char* maker, const char* model, float cutInches = 6.25f,
                    int16_t lamps = 1, int16_t circuits = 1) {
        const int32_t k = FixtureTypes.UBound() + 1;
        FixtureTypes.ReDimPreserve(k);
        FixtureType& t = FixtureTypes(k);
        t.Type = kind;
        t.Manuf = maker;
        t.Model = model;
        t.GelWidI = t.GelHgtI = cutInches;
        t.NumLamps = lamps;
        t.NumCircuits = circuits;
        return k;
    }
    Instrument& AddUnit(int32_t type) {
        const int32_t u = Instruments.UBound() + 1;
        Instruments.ReDimPreserve(u);
        Instruments(u).Type = VariantValue(type);
        return Instruments(u);
    }
    void AddGel(const char* alias, const char* maker, int16_t number, const char* name) {
        const int32_t g = Gels.UBound() + 1;
        Gels.ReDimPreserve(g);
        Gels(g).Alias = alias;
        Gels(g).Manuf = maker;
        Gels(g).ColorNumber = number;
        Gels(g).ColorName = name;
        Gels(g).Red = 255;
        Gels(g).Green = 128;
        Gels(g).Blue = 0;
    }
    void AddGobo(const char* alias, const char* name, const char* pic = "") {
        const int32_t g = Gobos.UBound() + 1;
        Gobos.ReDimPreserve(g);
        Gobos(g).Alias = alias;
        Gobos(g).Name = name;
        Gobos(g).Manuf = "Rosco";
        Gobos(g).Number = "77" + std::to_string(g);
        Gobos(g).PicFile = pic;
    }
    void Touch(const std::string& folder, const std::string& name) {
        std::ofstream(fs::path(folder) / name) << "x";
    }
    // The colour units: count units of a type, each with the gel in slot 1.
    void ColourUnits(int32_t type, const char* gel, int count) {
        for (int i = 0; i < count; ++i) AddUnit(type).GelNumber[1] = gel;
    }

    TempFolder folder_;
};

TEST_F(ProjectPageTest, ProductionTextsAreEscapedAndKeepTheirOrder) {
    PRODUCTION = "Hamlet & Co";
    DESIGNER = "A <b>bold</b> \"designer\"";
    PRODUCTION_NOTES = "last";
    PRODUCTION_DATE = "Fri\r\nSat";
    VENUE = "Main\r\nHall";
    PRODUCTION_CREDITS = "credits";
    const std::string page = getCurrentProjectHTML();
    EXPECT_NE(page.find("<title>Darvello Production Design Project A &lt;b&gt;bold&lt;/b&gt; "
                        "&quot;designer&quot;</title>"),
              std::string::npos);
    EXPECT_EQ(page.find("<b>bold"), std::string::npos);
    EXPECT_NE(page.find(">Project: Hamlet &amp; Co</h1>"), std::string::npos);
    // Carriage returns become breaks in the dates, not in the venue.
    EXPECT_NE(page.find(">Fri<br>\nSat</div>"), std::string::npos);
    EXPECT_NE(page.find(">Main\r\nHall</div>"), std::string::npos);
    // Venue, dates, designer, credits, notes: the fixed order whatever was edited last.
    const size_t venue = page.find(">Venue</div>"), dates = page.find(">Production Date(s)</div>"),
                 designer = page.find(">Lighting Designer</div>"),
                 credits = page.find(">Credits</div>"), notes = page.find(">Notes</div>");
    ASSERT_NE(notes, std::string::npos);
    EXPECT_LT(venue, dates);
    EXPECT_LT(dates, designer);
    EXPECT_LT(designer, credits);
    EXPECT_LT(credits, notes);
    EXPECT_EQ(page.find(">Director</div>"), std::string::npos);  // empty: no row
    EXPECT_NE(page.find("<a href=\"local_createproject\" class=\"button\"><span>Open new Darvello "
                        "design file</span></a>"),
              std::string::npos);
    EXPECT_NE(page.find("<a href=\"local_projectproperties\" class=\"button\"><span>Edit</span>"),
              std::string::npos);
    EXPECT_NE(page.find("<link href=\"" + BrowserDirectory + "/_style.css\" rel=\"stylesheet\""),
              std::string::npos);
    EXPECT_EQ(page.rfind("   </div></div>    </body>    </html>"),
              page.size() - std::string("   </div></div>    </body>    </html>").size());
    // No live instrument: no Inventory box.
    EXPECT_EQ(page.find("Inventory"), std::string::npos);
}

TEST_F(ProjectPageTest, AnEmptyDesignGivesTheHeadingAlone) {
    PRODUCTION.clear();
    DESIGNER.clear();
    const std::string page = getCurrentProjectHTML();
    EXPECT_NE(page.find("<title>Darvello Production Design Project </title>"), std::string::npos);
    EXPECT_NE(page.find(">Project: </h1>       </div>"), std::string::npos);
    EXPECT_EQ(page.find("div-cell-container"), std::string::npos);
}

TEST_F(ProjectPageTest, FixtureTypesAreCountedOverLiveInstrumentsAndTheLibraryKeepsItsOrder) {
    const int32_t pc = AddType("Profile", "ETC", "S4-26");
    const int32_t unused = AddType("Fresnel", "ETC", "Unused");
    const int32_t deleted = AddType("Par", "ETC", "Gone");
    const int32_t flood = AddType("Flood", "Altman", "Sky Cyc");
    const int32_t beam = AddType("Beam", "Acme", "Photo");
    FixtureTypes(deleted).Flag = -1;
    FixtureTypes(pc).PicFile = "S4-26";
    FixtureTypes(pc).Notes = "  Keep <dry>  ";
    FixtureTypes(flood).PicFile = "Iris.png";
    FixtureTypes(beam).PicFile = "Photo.JPG";
    Touch(PictureDirectory, "S4-26.jpg");
    Touch(PictureDirectory, "Photo.JPG");
    for (int i = 0; i < 3; ++i) AddUnit(pc);
    AddUnit(pc).Flag = -1;  // a deleted instrument
    AddUnit(deleted);
    AddUnit(flood);
    Instrument& spaced = AddUnit(beam);
    spaced.Type = VariantValue(std::string(" 5"));  // the type as a text with a blank
    const std::vector<FixtureType> before(FixtureTypes.begin(), FixtureTypes.end());

    const std::string list = getCurrentFixturesHTML();
    EXPECT_NE(list.find(">Quantity: 3</div>"), std::string::npos);
    EXPECT_EQ(Count(list, ">Quantity: "), 3);  // the profile, the flood and the beam
    EXPECT_EQ(list.find("Unused"), std::string::npos);
    EXPECT_EQ(list.find("Gone"), std::string::npos);
    EXPECT_NE(list.find("Notes: Keep &lt;dry&gt;</div>"), std::string::npos);
    // Sorted by kind: Beam, Flood, Profile; two list items, the second with one entry.
    EXPECT_LT(list.find("Photo"), list.find("Sky Cyc"));
    EXPECT_LT(list.find("Sky Cyc"), list.find("S4-26<"));
    EXPECT_EQ(Count(list, "<li class=\"defaultLI\">"), 2);
    EXPECT_TRUE(list.ends_with("</div></div>    </div></li>  </ul></div>")) << list;
    // Pictures: a name without extension is a JPEG; a missing one is no_image.jpg.
    EXPECT_NE(list.find("<img src=\"" + PictureDirectory + "/S4-26.jpg\""), std::string::npos);
    EXPECT_NE(list.find("<img src=\"" + PictureDirectory + "/Photo.JPG\""), std::string::npos);
    EXPECT_NE(list.find("<img src=\"" + PictureDirectory + "/no_image.jpg\""), std::string::npos);
    // The library is as it was, each SortIndex its own index.
    ASSERT_EQ(FixtureTypes.UBound(), static_cast<int32_t>(before.size()) - 1);
    for (int32_t k = 1; k <= FixtureTypes.UBound(); ++k) {
        EXPECT_EQ(FixtureTypes(k).Model, before[static_cast<size_t>(k)].Model);
        EXPECT_EQ(FixtureTypes(k).SortIndex, k);
    }
    (void)unused;
}

// The pictures the program ships are BMP files, named without an extension by the types and
// gobos, and the folders' "no image" picture is "no_image.bmp": the page finds them all.
TEST_F(ProjectPageTest, PicturesAreFoundInTheFormatsTheProgramShips) {
    const int32_t pc = AddType("Profile", "ETC", "Shipped");
    const int32_t wash = AddType("Fresnel", "ETC", "Pictureless");
    FixtureTypes(pc).PicFile = "ELLIPSOIDAL";
    FixtureTypes(wash).PicFile = "FRESNEL";  // no such file
    AddUnit(pc);
    AddUnit(wash).Gobo[1] = "G2";
    AddUnit(pc).Gobo[1] = "G1";
    AddGobo("G1", "Leaves", "generic_gobo_01");
    AddGobo("G2", "Missing", "generic_gobo_99");
    const struct {
        const std::string& folder;
        const char* name;
    } files[] = {{PictureDirectory, "ELLIPSOIDAL.bmp"},
                 {PictureDirectory, "no_image.bmp"},
                 {GoboPictureDirectory, "generic_gobo_01.bmp"},
                 {GoboPictureDirectory, "no_image.bmp"}};
    for (const auto& f : files) Touch(f.folder, f.name);
    const std::string types = getCurrentFixturesHTML(), gobos = getCurrentGobosHTML();
    EXPECT_NE(types.find("<img src=\"" + PictureDirectory + "/ELLIPSOIDAL.bmp\""),
              std::string::npos)
        << types;
    EXPECT_NE(types.find("<img src=\"" + PictureDirectory + "/no_image.bmp\""), std::string::npos);
    EXPECT_NE(gobos.find("<img src=\"" + GoboPictureDirectory + "/generic_gobo_01.bmp\""),
              std::string::npos)
        << gobos;
    EXPECT_NE(gobos.find("<img src=\"" + GoboPictureDirectory + "/no_image.bmp\""),
              std::string::npos);
    EXPECT_EQ(types.find(".jpg"), std::string::npos);
    EXPECT_EQ(gobos.find(".jpg"), std::string::npos);
}

TEST_F(ProjectPageTest, GobosCountTheFirstFourSlotsOfConventionalInstruments) {
    const int32_t pc = AddType("Profile", "ETC", "S4");
    AddGobo("G1", "Leaves", "leaves.gif");
    AddGobo("G2", "Slot five only");
    AddGobo("G3", "Automated only");
    AddGobo("G4", "Case differs");
    Touch(GoboPictureDirectory, "leaves.gif");
    Instrument& a = AddUnit(pc);
    a.Gobo[1] = "G1";
    a.Gobo[2] = "G1";
    a.Gobo[5] = "G2";
    a.Gobo[3] = "g4";
    Instrument& moving = AddUnit(pc);
    moving.Automated = 1;
    moving.Gobo[1] = "G3";
    Gobos(1).Flag = -1;  // a deleted gobo that instruments use is still listed
    const std::string list = getCurrentGobosHTML();
    EXPECT_NE(list.find("<b>Leaves</b>"), std::string::npos);
    EXPECT_NE(list.find(">Qty Used: 2</div>"), std::string::npos);
    EXPECT_NE(list.find("<img src=\"" + GoboPictureDirectory + "/leaves.gif\""), std::string::npos);
    for (const char* absent : {"Slot five only", "Automated only", "Case differs"})
        EXPECT_EQ(list.find(absent), std::string::npos) << absent;
    EXPECT_EQ(Count(list, "<li class=\"defaultLI\">"), 1);
}

TEST_F(ProjectPageTest, ColourSheetsAddUpOverCutSizesAndRoundUpOnce) {
    struct Case {
        const char* name;
        int slots625;  // slots at 6.25 x 6.25 in (9 cuts to a Rosco sheet)
        int slots75;   // slots at 7.5 x 7.5 in (6 cuts)
        int lamps, circuits;
        const char* sheets;
    };
    const Case cases[] = {
        {"nine cuts fill one sheet", 9, 0, 1, 1, ">Number of Sheets Used: 1</div>"},
        {"ten cuts need two", 10, 0, 1, 1, ">Number of Sheets Used: 2</div>"},
        {"10/9 + 3/6 is two", 10, 3, 1, 1, ">Number of Sheets Used: 2</div>"},
        {"four lamps on one circuit: 4 cuts a slot", 3, 0, 4, 1, ">Number of Sheets Used: 2</div>"},
        {"three lamps on two circuits: 2 cuts", 4, 0, 3, 2, ">Number of Sheets Used: 1</div>"},
        {"five on two: 2 (half to even)", 5, 0, 5, 2, ">Number of Sheets Used: 2</div>"},
        {"one lamp on four circuits: 1", 9, 0, 1, 4, ">Number of Sheets Used: 1</div>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        SetUp();
        AddGel("R80", "Rosco", 80, "Primary Blue");
        const int32_t small = AddType("Profile", "ETC", "S4", 6.25f, static_cast<int16_t>(c.lamps),
                                      static_cast<int16_t>(c.circuits));
        const int32_t large = AddType("Fresnel", "ETC", "F8", 7.5f);
        ColourUnits(small, "R80", c.slots625);
        ColourUnits(large, "R80", c.slots75);
        const std::string list = getCurrentGelsHTML();
        EXPECT_EQ(Count(list, "<b>Primary Blue</b>"), 1);
        EXPECT_NE(list.find(c.sheets), std::string::npos) << list;
        EXPECT_NE(list.find("rgb(255,128,0); height: 55px; width:55px;"), std::string::npos);
    }
}

TEST_F(ProjectPageTest, ColourSlotsMakersAndKeys) {
    // Slots 1 to circuits + 12 are read; empty, "0" and unknown gels add nothing.
    AddGel("R80", "Rosco", 80, "Primary Blue");
    AddGel("R100", "Rosco", 100, "Frost");
    AddGel("R05", "rosco", 5, "Rose Tint");
    AddGel("G480", "GAM", 480, "Gam Blue");
    AddGel("X480", "Gelco", 480, "Gelco Blue");
    AddGel("L80", "Lee", 80, "Lee Blue");
    const int32_t two = AddType("Profile", "ETC", "S4", 6.25f, 2, 2);
    Instrument& u = AddUnit(two);
    u.GelNumber[14] = "R100";  // slot 14 of a two-circuit type counts
    u.GelNumber[15] = "R80";   // slot 15 does not
    u.GelNumber[1] = "0";
    u.GelNumber[2] = "   ";
    u.GelNumber[3] = "Z999";
    u.GelNumber[4] = "R05";
    u.GelNumber[5] = "G480";
    u.GelNumber[6] = "X480";
    u.GelNumber[7] = "L80";
    const std::string list = getCurrentGelsHTML();
    EXPECT_EQ(list.find("Primary Blue"), std::string::npos);
    EXPECT_NE(list.find("<b>Frost</b>"), std::string::npos);
    // GAM 480 and Gelco 480 share an initial and a number but are two colours; so are R80 and
    // L80.
    EXPECT_NE(list.find("<b>Gam Blue</b>"), std::string::npos);
    EXPECT_NE(list.find("<b>Gelco Blue</b>"), std::string::npos);
    EXPECT_NE(list.find("<b>Lee Blue</b>"), std::string::npos);
    // The key keeps the maker's first letter as written, with two digits at least.
    EXPECT_NE(list.find(">r05</div>"), std::string::npos);
    EXPECT_NE(list.find(">ROSCO</div>"), std::string::npos);
    EXPECT_EQ(Count(list, ">Number of Sheets Used: 1</div>"), 5);
    // Colour numbers sort as numbers: R05 before R100 (both ROSCO).
    EXPECT_LT(list.find("Rose Tint"), list.find("Frost"));
    // Five entries: the last list item is closed once.
    EXPECT_EQ(Count(list, "<li class=\"defaultLI\">"), 3);
    EXPECT_EQ(Count(list, " </div></li>"), 3);
}

TEST_F(ProjectPageTest, ColourNumbersSortAsNumbersAndLargeCutsAreNamed) {
    AddGel("R80", "Rosco", 80, "Primary Blue");
    AddGel("R100", "Rosco", 100, "Frost");
    const int32_t pc = AddType("Profile", "ETC", "S4");
    const int32_t huge = AddType("Cyc", "Altman", "Big", 30.0f);  // larger than a 20 x 24 sheet
    ColourUnits(pc, "R100", 1);
    ColourUnits(pc, "R80", 1);
    ColourUnits(huge, "R80", 2);
    const std::string list = getCurrentGelsHTML();
    EXPECT_LT(list.find("Primary Blue"), list.find("Frost"));
    EXPECT_NE(list.find(">Cut 30 x 30 in is larger than a ROSCO sheet (20 x 24 in): not "
                        "counted</div>"),
              std::string::npos)
        << list;
    // The cut that fits still counts: one sheet for R80, one for R100.
    EXPECT_EQ(Count(list, ">Number of Sheets Used: 1</div>"), 2);

    // A colour used only in cuts too large: listed, named, and no sheet count.
    SetUp();
    AddGel("R80", "Rosco", 80, "Primary Blue");
    ColourUnits(AddType("Cyc", "Altman", "Big", 30.0f), "R80", 1);
    const std::string alone = getCurrentGelsHTML();
    EXPECT_NE(alone.find("<b>Primary Blue</b>"), std::string::npos);
    EXPECT_NE(alone.find("is larger than a ROSCO sheet"), std::string::npos);
    EXPECT_EQ(alone.find("Number of Sheets Used"), std::string::npos);
}

TEST_F(ProjectPageTest, MetricCutsAndTheSheetOfTheMakersWholeName) {
    MeasureSystem = 2;
    AddGel("L201", "Lee", 201, "Full CT Blue");
    AddGel("F201", "Lee Filters", 201, "Other Blue");
    const int32_t pc = AddType("Profile", "ETC", "S4", 0.0f);
    FixtureTypes(pc).GelWidM = FixtureTypes(pc).GelHgtM = 180.0f;
    // A Lee sheet (21 x 24 in) gives Int(53.34 / 18) x Int(60.96 / 18) = 2 x 3 cuts of 180 mm.
    ColourUnits(pc, "L201", 6);
    ColourUnits(pc, "F201", 7);  // "LEE FILTERS" is no LEE: the Rosco sheet, 2 x 3 as well
    const std::string list = getCurrentGelsHTML();
    EXPECT_NE(list.find(">Number of Sheets Used: 1</div>"), std::string::npos) << list;
    EXPECT_NE(list.find(">Number of Sheets Used: 2</div>"), std::string::npos) << list;
}

TEST_F(ProjectPageTest, TheInventoryBoxHoldsOnlyTheListsThatHaveEntries) {
    const int32_t pc = AddType("Profile", "ETC", "S4");
    AddUnit(pc);
    std::string page = getCurrentProjectHTML();
    EXPECT_NE(page.find(">Inventory</h1>"), std::string::npos);
    EXPECT_NE(page.find(">Lighting Fixtures</div>"), std::string::npos);
    EXPECT_EQ(page.find(">Color Palette</div>"), std::string::npos);
    EXPECT_EQ(page.find(">Gobo Palette</div>"), std::string::npos);
    AddGel("R80", "Rosco", 80, "Primary Blue");
    Instruments(1).GelNumber[1] = "R80";
    page = getCurrentProjectHTML();
    EXPECT_LT(page.find(">Lighting Fixtures</div>"), page.find(">Color Palette</div>"));
}

}  // namespace
