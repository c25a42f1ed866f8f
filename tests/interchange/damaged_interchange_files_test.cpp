// The readers of the files other programs give us, each on the damaged copies of a good file:
// cut at every tenth, bytes changed, counts raised, lines dropped or doubled, a pipe, a device
// and a folder in place of the file, the largest file it takes and a file of 200 MB. Every case
// answers within its time bound and well under 1 GB, and a case the reader does not refuse
// leaves no more records than the file could hold.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "interchange/contactsfile.h"
#include "interchange/csvimport.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "interchange/lwimport.h"
#include "interchange/xmlequipment.h"
#include "model/accessorykinds.h"
#include "model/contacts.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/cadimport/cadimport.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"
#include "testing/damage_cases.h"
#include "testing/dxf_drawing.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using damagetest::DamageCase;
using damagetest::Tally;

// The build must define DARVELLO_STARTER_DIR as a string literal. The exchange test opens its
// symbol file and its fixture library from the Library folder below it.
const std::string kShippedFolder = DARVELLO_STARTER_DIR;

using damagetest::kMostReadMemoryKb;
using damagetest::kMostReadSeconds;

// Each test builds one good file as text and hands it to RunCases with a lambda that calls the
// reader and says whether it took the file. The readers work on program-wide state, so that state
// is reset before and after each test, while the cases within one test share it unless their
// lambda clears it.
class DamagedInterchangeFiles : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        InitFixtureTypeNames();
        InitAccessoryTable();
        // A fatal failure in SetUp makes the test framework skip the test body, so no case runs
        // without its folder.
        ASSERT_TRUE(folder_.Make("darvello-damaged-interchange"));
        fs::create_directories(folder_.Path() / "pictures");
        fs::create_directories(folder_.Path() / "gobos");
        PictureDirectory = (folder_.Path() / "pictures").string();
        GoboPictureDirectory = (folder_.Path() / "gobos").string();
        CurrentDrawing = 1;
        DrawingSheets(1).PageCenterX = 480;
        DrawingSheets(1).PageCenterY = 480;
    }
    void TearDown() override { ResetProgramState(); }

    // Runs `read` (true when the reader took the file) on every damaged copy of `good`, on a
    // folder in place of the file, on `good` repeated up to `largest` bytes and on a file of
    // 200 MB. Every case answers within the bounds; the count of cases goes to the tally.
    void RunCases(const std::string& reader, const std::string& good, const std::string& name,
                  size_t largest, const std::function<bool(const std::string&)>& read) {
        // All cases of one reader use the same path, so the file name, with its ending, stays as
        // the caller chose it. This matters to readers that go by the name, as the fixture list
        // does for its separator.
        const std::string path = (folder_.Path() / name).string();
        std::vector<DamageCase> cases = damagetest::SeededDamage(good, 81, 9);
        // Only whole copies are added: 1,000 bytes with a limit of 4,500 give four copies, 4,000
        // bytes. `good` must not be empty, or the loop would never end.
        std::string big;
        while (big.size() + good.size() <= largest) big += good;
        cases.push_back({"the file repeated to " + std::to_string(big.size()) + " bytes",
                         DamageCase::Kind::Bytes, big});
        // The case list holds its own copy by now, so this one is dropped before the measuring
        // starts.
        big.clear();
        big.shrink_to_fit();
        Tally tally;
        tally.reader = reader;
        tally.reportsDamage = false;
        damagetest::CarefulUi ui;
        // Checks with EXPECT, so a case that breaks a bound is reported and the remaining ones
        // still run. Both answers of `body` are acceptable, since a damaged copy can still be a
        // readable file; the answer only decides which counter goes up.
        const auto bounded = [&](const std::string& what, const std::function<bool()>& body) {
            const long before = damagetest::PeakMemoryKb();
            const auto start = std::chrono::steady_clock::now();
            const bool taken = body();
            const std::chrono::duration<double> took = std::chrono::steady_clock::now() - start;
            EXPECT_LE(took.count(), kMostReadSeconds) << reader << ", " << what;
            EXPECT_LE(damagetest::PeakMemoryKb() - before, kMostReadMemoryKb)
                << reader << ", " << what;
            ++tally.cases;
            ++(taken ? tally.readWhole : tally.refused);
        };
        for (const DamageCase& c : cases) {
            SCOPED_TRACE(reader + ": " + c.name);
            // The file is put in place outside the measured call, so writing it does not count
            // against the reader's time.
            damagetest::PlaceCase(c, path);
            bounded(c.name, [&] { return read(path); });
        }
        // A folder, and a file of 200 MB (its blocks never written).
        fs::remove(path);
        // The last case's file has to be gone first, because a folder cannot be created where a
        // file of that name exists. The folder stays empty, so the plain remove below can delete
        // it.
        fs::create_directory(path);
        bounded("a folder in place of the file", [&] { return read(path); });
        fs::remove(path);
        // resize_file needs an existing file, and this temporary stream is closed at the end of
        // the statement. The result is one 'x' followed by zero bytes up to 209,715,200.
        std::ofstream(path, std::ios::binary).put('x');
        fs::resize_file(path, size_t{200} << 20);
        bounded("a file of 200 MB", [&] { return read(path); });
        fs::remove(path);
    }

    TempFolder folder_;
};

TEST_F(DamagedInterchangeFiles, FixtureListsPaperworkAndContacts) {
    // The rows run past the header's 11 names: the first has 20 fields, the second 16. The quoted
    // fields, one with a comma inside, give the damage some quoting to break.
    const std::string list =
        "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field\r\n"
        "Ellipsoidal 26deg,,\"ETC, Inc.\",Source Four 26,575,HPL575,\"7 1/2 x 7 1/2\",12,"
        "ELLIPSOIDAL,19,26, hang ,48000,,0,,,Y,s4, AI \r\n"
        "Zoom,,ETC,S4 Zoom,750,HPL750,6 1/4 x 6 1/4,,ELLIPSOIDAL,15,32,,30000,Zoom,2,3\r\n";
    RunCases("fixture list", list, "list.csv", kImportFileLimit, [](const std::string& path) {
        FixtureTypes.ReDim(0);
        // The return value alone cannot tell a refused file from one that adds no types. The count
        // starts at -1, and a value of 0 or more afterwards is what counts as taken.
        int32_t refused = -1;
        // Never more types than the design can hold.
        EXPECT_LE(ImportFixtureCsvFile(path, &refused), 31000);
        return refused >= 0;
    });

    std::string paperwork = "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color\r\n";
    // For u = 13 the row is 13,1,"Electric 1",Source 4,113,C13,R02.
    for (int u = 1; u <= 40; ++u)
        paperwork += std::to_string(u) + "," + std::to_string(u % 12) + ",\"Electric " +
                     std::to_string(u % 4) + "\",Source 4,1" + std::to_string(u) + ",C" +
                     std::to_string(u) + ",R02\r\n";
    RunCases("paperwork", paperwork, "plot.csv", kImportFileLimit, [](const std::string& path) {
        // A new object for each case keeps the records of one file out of the next one's count,
        // which is checked even when the read fails.
        LightwrightImport lw;
        const bool read = lw.ReadFile(path);
        EXPECT_LE(lw.DataRecordCount(), kImportRecordLimit);
        return read;
    });

    Contacts.ReDim(0, 3);
    for (int32_t i = 1; i <= 3; ++i) {
        Contacts(i).Company = "Rentals " + std::to_string(i);
        Contacts(i).Name = "Name " + std::to_string(i);
        Contacts(i).Email = "desk" + std::to_string(i) + "@example.com";
    }
    // The text is made once, before any damaged copy is read, with a fixed time stamp so that it
    // is the same on every run.
    const std::string book = ContactsFileText(Contacts, "2026-12-28 02:00");
    RunCases("contacts", book, "Contacts.dat", size_t{16} << 20,
             [](const std::string& path) { return ReadContactsFile(path).ok; });
}

TEST_F(DamagedInterchangeFiles, ExchangeFilesAndShopItems) {
    ASSERT_EQ(OpenSymbolFile(0, 0, kShippedFolder + "/Library/mySystemSymbols.gph"), 0);
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kShippedFolder + "/Library/default.flb"), 0);
    // The lists are cut to keep the exchange text short. std::min leaves a shorter list at its own
    // length, where a plain 6 would extend it with empty entries.
    FixtureTypes.ReDimPreserve(std::min<int32_t>(FixtureTypes.UBound(), 6));
    Lamps.ReDimPreserve(std::min<int32_t>(Lamps.UBound(), 4));
    Gels.ReDimPreserve(std::min<int32_t>(Gels.UBound(), 4));
    Gobos.ReDimPreserve(std::min<int32_t>(Gobos.UBound(), 2));
    const std::string exchange = EquipmentExchangeText(kExchangeAll);
    // Without a fixture record in the text, the cases below would say little about reading
    // fixtures.
    ASSERT_NE(exchange.find("<FIXTURE>"), std::string::npos);
    RunCases("exchange file", exchange, "stock.dat", kExchangeFileLimit,
             [](const std::string& path) { return ReadEquipmentExchangeFile(path, kExchangeAll); });

    const std::string shop =
        "<Items><Fixture><Name>Shop Wash</Name><Manufacturer>Shop</Manufacturer><Type>LED Par"
        "</Type><Qty>4</Qty><Wattage>180</Wattage><CircuitCount>2</CircuitCount></Fixture>\n"
        "<Bulb><Voltage>230</Voltage><Lumens>9000</Lumens></Bulb>\n"
        "<Symbol Version=\"2\"><Line Type=\"17\" Layer=\"1\"><Point Id=\"1\" XPoint=\"3\"/>"
        "</Line></Symbol></Items>\n";
    // The result must equal the fixtures kind exactly; anything else counts as refused. The
    // repeated file has several root elements in a row, which is not well-formed XML, and either
    // answer is accepted for it.
    RunCases("shop item (XML)", shop, "item.xml", kShopItemFileLimit, [](const std::string& path) {
        return ImportXmlEquipmentFile(path, kExchangeFixtures) == kExchangeFixtures;
    });
}

TEST_F(DamagedInterchangeFiles, VenueDrawings) {
    // The source drawing has a different name from the cases' venue.dxf, so placing a case never
    // overwrites it. The inner block ends the writer's life before the file is read back.
    const std::string good = (folder_.Path() / "good.dxf").string();
    {
        DxfDrawingFile f(good, DL_Codes::AC1015, 1, {{"0"}, {"WALLS", 1}});
        f.Entities([](DL_Dxf& dxf, DL_WriterA& w) {
            dxf.writeLine(w, DL_LineData(0, 0, 0, 100, 0, 0), DL_Attributes("WALLS", 1, -1, "", 1));
            dxf.writeCircle(w, DL_CircleData(50, 25, 0, 5), DL_Attributes("0", 7, -1, "", 1));
            // The polyline announces 3 vertices, so the loop must write exactly three before the
            // end mark.
            dxf.writePolyline(w, DL_PolylineData(3, 0, 0, 1), DL_Attributes("WALLS", 1, -1, "", 1));
            for (auto [x, y] : {std::pair{0, 0}, {10, 0}, {10, 10}})
                dxf.writeVertex(w, DL_VertexData(x, y, 0, 0));
            dxf.writePolylineEnd(w);
            dxf.writeText(w, DL_TextData(5, 45, 0, 0, 0, 0, 2, 1, 0, 0, 0, "Stage", "STANDARD", 0),
                          DL_Attributes("0", 7, -1, "", 1));
        });
    }
    std::ifstream in(good, std::ios::binary);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    ASSERT_NE(text.find("CIRCLE"), std::string::npos);
    RunCases("DXF drawing", text, "venue.dxf", size_t{24} << 20, [](const std::string& path) {
        const int32_t handle = DXFCreate(path);
        // A handle of 0 means the drawing was refused and there is nothing to close. Any other
        // handle is closed at once, so drawings do not stay open from case to case.
        if (handle == 0) return false;
        DXFClose(handle);
        return true;
    });
}

}  // namespace
