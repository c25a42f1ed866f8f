// The importers stay whole on damaged input: a good equipment exchange file, fixture list,
// paperwork file and shop XML record, each cut short, with bytes changed, a run of lines
// dropped or doubled, read again and again. Nothing escapes, no record appears that no tag
// or line of the file opened, and no picture lands outside its folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <random>
#include <string>
#include <vector>

#include "base/vbstrings.h"
#include "interchange/csvimport.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/lwimport.h"
#include "interchange/xmlequipment.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "platform/xml/xmldocument.h"
#include "shell/programstate.h"
#include "storage/libraryfile.h"
#include "storage/symbolfile.h"

namespace fs = std::filesystem;

namespace {

const std::string kStarterFolder = DARVELLO_STARTER_DIR;
// The exchange test spreads these rounds over five kinds, 30 each, and the fixture list test over
// two separators, 75 each.
constexpr int kRounds = 150;

// Answers every message with OK (go on reading) and counts them.
class AnswerOk : public UserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest&) override {
        ++boxes;
        return vbOK;
    }
    // Input boxes and file dialogs get a default answer and are not counted, so the box counts
    // checked in the tests cover message boxes alone.
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
    // Adds up until a test sets it back: the exchange test checks the sum of its rounds, the shop
    // XML test clears it before each document is read.
    int boxes = 0;
};

// The text damaged one way: cut short, bytes changed, a run dropped or a run doubled.
std::string Damaged(const std::string& text, std::mt19937& random) {
    std::string out = text;
    // The draws below take a remainder by the size, which would divide by zero on an empty text.
    if (out.empty()) return out;
    switch (random() % 4) {
        case 0:
            // The new length runs from 0 to one less than the old, so at least one byte goes and
            // the text may end up empty.
            out.resize(random() % out.size());
            break;
        case 1:
            // Positions may repeat and a new byte may equal the old one, so at most 12 bytes
            // differ. The cast keeps the low eight bits of the draw, so zero bytes and bytes above
            // 127 turn up too.
            for (int i = 0; i < 12; ++i) out[random() % out.size()] = static_cast<char>(random());
            break;
        case 2:
            // The start lies inside the text and erase stops at its end: with 1000 bytes, a start
            // of 900 and a length of 399, 100 bytes go. A length of 0 leaves the text as it was.
            out.erase(random() % out.size(), random() % 400);
            break;
        default: {
            const std::string run = out.substr(random() % out.size(), random() % 400);
            // The place is drawn apart from the run's own, so the copy may land far from its
            // source or in the middle of a tag or field.
            out.insert(random() % out.size(), run);
            break;
        }
    }
    return out;
}

// How often the tag stands in the text, letter case ignored.
int32_t TagCount(const std::string& text, const std::string& tag) {
    // Just the text is upper-cased, so callers must pass the tag in capitals. The brackets belong
    // to the tag: "<GOBO>" does not count "</GOBO>" or a tag with attributes.
    const std::string upper = vb::UCase(text);
    int32_t n = 0;
    for (size_t at = upper.find(tag); at != std::string::npos; at = upper.find(tag, at + 1)) ++n;
    return n;
}

class DamagedImports : public ::testing::Test {
  protected:
    void SetUp() override {
        // The tables the importers fill are global, so they are reset here and again in TearDown,
        // to keep one test's records out of the next.
        ResetProgramState();
        InitFixtureTypeNames();
        InitAccessoryTable();
        // The process id keeps test processes running at the same time out of each other's folder;
        // the removal below clears what an earlier process with the same id may have left.
        root_ = fs::temp_directory_path() / ("darvello_damaged_" + std::to_string(::getpid()));
        fs::remove_all(root_);
        fs::create_directories(root_ / "pictures");
        fs::create_directories(root_ / "gobos");
        // Both picture folders point below root_, so what the imports write there can be listed by
        // the test and goes away in TearDown.
        PictureDirectory = (root_ / "pictures").string();
        GoboPictureDirectory = (root_ / "gobos").string();
    }
    void TearDown() override {
        fs::remove_all(root_);
        ResetProgramState();
    }
    fs::path root_;
    // The seed is fixed and GoogleTest builds a new fixture object for each test, so a test meets
    // the same damage whether run alone or with the others, and a failing round can be repeated.
    std::mt19937 random_{20261219};
};

// A part of the shipped library with its symbols, a fixture picture and a gobo picture.
TEST_F(DamagedImports, ExchangeFiles) {
    ASSERT_EQ(OpenSymbolFile(0, 0, kStarterFolder + "/Library/mySystemSymbols.gph"), 0);
    ASSERT_EQ(OpenLibraryFile(kLibraryRead, 0, kStarterFolder + "/Library/default.flb"), 0);
    // The smaller of the two bounds is taken because ReDimPreserve with a larger one would add
    // blank records to a library that holds fewer.
    FixtureTypes.ReDimPreserve(std::min<int32_t>(FixtureTypes.UBound(), 6));
    Lamps.ReDimPreserve(std::min<int32_t>(Lamps.UBound(), 4));
    Gels.ReDimPreserve(std::min<int32_t>(Gels.UBound(), 4));
    Gobos.ReDimPreserve(std::min<int32_t>(Gobos.UBound(), 2));
    FixtureTypes(1).PicFile = "spot";
    FixtureTypes(2).Notes = "two\r\nlines";
    // The stream is a temporary, closed at the end of the statement, so the picture is complete on
    // disk before the exchange text is made from it.
    std::ofstream(root_ / "pictures" / "spot.gif", std::ios::binary)
        << "GIF89a" << std::string(300, '\x05');
    Gobos(1).PicFile = "stars";
    std::ofstream(root_ / "gobos" / "stars.png", std::ios::binary)
        << std::string("\x89PNG\r\n\x1A\n", 8) << std::string(300, 's');
    const std::string good = EquipmentExchangeText(kExchangeAll);
    // Without a symbol and a picture in the good text, the rounds would still pass but would no
    // longer exercise those parts of the reader.
    ASSERT_NE(good.find("<SYMBOL_DARVELLO>"), std::string::npos);
    ASSERT_NE(good.find("<IMAGE>"), std::string::npos);

    AnswerOk ok;
    ScopedUserInterface scope(ok);
    for (int round = 0; round < kRounds; ++round) {
        // The damage is done to the good text afresh, so it does not build up from round to round.
        const std::string text = Damaged(good, random_);
        const int16_t kind = static_cast<int16_t>(round % 5);
        SCOPED_TRACE(round);
        // The result is left unchecked, as a damaged text may be read or refused; what counts is
        // the records it leaves.
        ReadEquipmentExchangeText(text, kind);
        // The arrays of the kind read hold no more records than the text has opening tags.
        const auto reads = [&](int16_t k) { return kind == kExchangeAll || kind == k; };
        // Kinds not read this round are skipped, since their arrays may still hold records of an
        // earlier round, which this text's tags do not account for.
        if (reads(kExchangeFixtures)) {
            EXPECT_LE(FixtureDatabase.UBound(), TagCount(text, "<FIXTURE>"));
            EXPECT_LE(SymbolDatabase.UBound(), TagCount(text, "<SYMBOL_DARVELLO>"));
        }
        if (reads(kExchangeLamps)) {
            EXPECT_LE(LampDatabase.UBound(), TagCount(text, "<BULB>"));
        }
        if (reads(kExchangeFilters)) {
            // A filter record may open with either tag, so the two counts are added.
            EXPECT_LE(GelDatabase.UBound(), TagCount(text, "<FILTER>") + TagCount(text, "<GEL>"));
        }
        if (reads(kExchangeGobos)) {
            EXPECT_LE(GoboDatabase.UBound(), TagCount(text, "<GOBO>"));
        }
    }
    EXPECT_EQ(ok.boxes, 0) << "the exchange file reader shows nothing";
    // Every picture the reads wrote is in one of the two folders.
    std::vector<std::string> names;
    // A picture name that climbed one folder up would leave its file here, beside the two folders.
    for (const auto& entry : fs::directory_iterator(root_))
        names.push_back(entry.path().filename().string());
    // Directory iteration has no set order, so the names are sorted before they are compared.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(names, (std::vector<std::string>{"gobos", "pictures"}));
    for (const char* folder : {"gobos", "pictures"}) {
        for (const auto& entry : fs::directory_iterator(root_ / folder)) {
            EXPECT_TRUE(entry.is_regular_file()) << entry.path();
        }
    }
}

TEST_F(DamagedImports, FixtureLists) {
    // The rows run on past the 11 columns the header names, and hold a comma inside quotes, empty
    // fields and fields padded with blanks.
    const std::string good =
        "Symbol,Alt,Maker,Model,Watts,Lamp,Frame,Weight,Type,Beam,Field\r\n"
        "Ellipsoidal 26deg,,\"ETC, Inc.\",Source Four 26,575,HPL575,\"7 1/2 x 7 1/2\",12,"
        "ELLIPSOIDAL,19,26, hang ,48000,,0,,,Y,s4, AI \r\n"
        "Zoom,,ETC,S4 Zoom,750,HPL750,6 1/4 x 6 1/4,,ELLIPSOIDAL,15,32,,30000,Zoom,2,3\r\n"
        "Spot,,Maker,Spot 1,,,,,Moving Mirror Spot,,,,,,,,,,,,16,540,270,1,2,3,4,5,6,7,8,9,10\r\n";
    AnswerOk ok;
    ScopedUserInterface scope(ok);
    FixtureTypes.ReDim(0);
    for (int round = 0; round < kRounds; ++round) {
        const std::string text = Damaged(good, random_);
        SCOPED_TRACE(round);
        // The table is emptied before the loop and not in it, so it grows from round to round and
        // the count added is measured from here.
        const int32_t before = FixtureTypes.UBound();
        // Odd rounds split at commas, even ones at tabs, which the undamaged list does not
        // contain.
        const int32_t added = ImportFixtureCsvText(text, round % 2 ? ',' : '\t');
        EXPECT_EQ(FixtureTypes.UBound(), before + added);
        // One fixture type per line after the header, at most.
        const int32_t lines = TagCount(text, "\r") + TagCount(text, "\n");
        // Damage can leave a lone CR or LF, so each counts as a line end. This makes the bound
        // loose: the undamaged list has 4 CRLF pairs, so 8, for its 3 fixtures.
        EXPECT_LE(added, lines);
    }
}

TEST_F(DamagedImports, PaperworkFiles) {
    std::string good = "Channel,Unit#,Position,Instrument Type,Dimmer,Circuit#,Color,Wattage\r\n";
    // Unit 13, for example, has channel 13, unit number 1, position "Electric 1", dimmer 113 and
    // circuit C13. The 40 units share four positions, and units 12, 24 and 36 get the number 0.
    for (int u = 1; u <= 40; ++u)
        good += std::to_string(u) + "," + std::to_string(u % 12) + ",\"Electric " +
                std::to_string(u % 4) + "\",Source 4,1" + std::to_string(u) + ",C" +
                std::to_string(u) + ",R02,575\r\n";
    CurrentDrawing = 1;
    DrawingSheets(1).PageCenterX = 480;
    DrawingSheets(1).PageCenterY = 480;
    FixtureTypes.ReDim(1);
    CurrentFixtureType = 1;
    AnswerOk ok;
    ScopedUserInterface scope(ok);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        // Both tables start each round empty, so their upper bounds can be compared with that
        // round's counts directly.
        LightingPositions.ReDim(0);
        Instruments.ReDim(0);
        LightwrightImport lw;
        lw.ReadText(Damaged(good, random_), ',');
        lw.SortRecords();
        lw.BuildLists();
        // Either the whole file is placed or nothing: with no position name found, as when the
        // file is cut inside its header, the count must be 0.
        const int32_t placed = lw.PlaceInPlot({});
        // Every unit is a data record of the file, on one of the pipes the import made.
        EXPECT_EQ(placed, lw.PositionNames().empty() ? 0 : lw.DataRecordCount());
        EXPECT_EQ(Instruments.UBound(), placed);
        EXPECT_EQ(LightingPositions.UBound(),
                  placed > 0 ? static_cast<int32_t>(lw.PositionNames().size()) : 0);
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            // HolderNumber is an index from 1 into LightingPositions; 0 or a number past the end
            // would leave the unit on no pipe.
            EXPECT_TRUE(Instruments(i).HolderNumber >= 1 &&
                        Instruments(i).HolderNumber <= LightingPositions.UBound())
                << i;
        }
    }
}

// Shop records of random items whose values are of every kind: each fixture read is one of
// the document's, and a fixture says what is wrong with it in one message at most.
TEST_F(DamagedImports, ShopXmlItems) {
    // 40000 is above what a signed 16-bit integer holds and 1e30 above a 64-bit one; "&H7F" is
    // Visual Basic's way of writing 127.
    const char* const values[] = {"",     "-1",   "0",    "2.5",    "1e30",    "40000", "230V",
                                  "V230", "&H7F", "true", "Moving", "LED Par", " 7 ",   "abc"};
    const char* const fields[] = {"Name",         "Qty",    "Voltage",     "Wattage",
                                  "Weight",       "Length", "Automated",   "Type",
                                  "CircuitCount", "RefID",  "Price1",      "FixedFocusLamp",
                                  "MinCandela",   "PanMax", "LampSpacing", "NumberOfLamps"};
    const auto value = [&] { return std::string(values[random_() % std::size(values)]); };
    AnswerOk ok;
    ScopedUserInterface scope(ok);
    for (int round = 0; round < kRounds; ++round) {
        SCOPED_TRACE(round);
        std::string text = "<Items>";
        const int fixtures = static_cast<int>(random_() % 4);
        for (int f = 0; f < fixtures; ++f) {
            text += "<Fixture>";
            // Fields are drawn with repeats, so a fixture may give the same one twice or have no
            // name at all.
            for (int k = 0; k < 6; ++k) {
                const char* field = fields[random_() % std::size(fields)];
                text += std::string("<") + field + ">" + value() + "</" + field + ">";
            }
            if (random_() % 2)
                text += "<DMXMode><ChannelCount>" + value() + "</ChannelCount></DMXMode>";
            if (random_() % 2) text += "<Filter><WidthIn>" + value() + "</WidthIn></Filter>";
            // The file name carries folder steps, such as "abc/../p.jpg", for the check below that
            // no slash reaches PicFile.
            if (random_() % 2)
                text += "<Image Filename=\"" + value() + "/../p.jpg\">" + value() + "</Image>";
            text += "</Fixture>";
        }
        if (random_() % 2)
            text +=
                "<Bulb><Voltage>" + value() + "</Voltage><Lumens>" + value() + "</Lumens></Bulb>";
        if (random_() % 2) text += "<Gobo><Transmission>" + value() + "</Transmission></Gobo>";
        if (random_() % 2)
            text += "<Symbol Version=\"" + value() + "\"><Line Type=\"17\" Layer=\"" + value() +
                    "\"><Point Id=\"1\" XPoint=\"" + value() + "\"/></Line></Symbol>";
        text += "</Items>";
        XmlDocument doc;
        // Values go in unescaped, so "&H7F" puts a bare ampersand into the text, which LoadXml has
        // to accept.
        ASSERT_TRUE(doc.LoadXml(text)) << text;
        ok.boxes = 0;
        VbArray<FixtureType> read;
        EXPECT_EQ(ReadXmlFixtures(doc, read), fixtures > 0 ? 1 : 0);
        // The count must match exactly: a fixture with unusable values is still read, not dropped.
        EXPECT_EQ(read.UBound(), fixtures);
        EXPECT_LE(ok.boxes, fixtures) << text;
        for (int32_t f = 1; f <= read.UBound(); ++f) {
            EXPECT_EQ(read(f).PicFile.find('/'), std::string::npos) << read(f).PicFile;
        }
        // The import must return 0 with or without fixtures in the document. It runs after the box
        // count is checked, so its own messages do not count against the limit.
        EXPECT_EQ(ImportXmlEquipment(doc, 0), 0);
    }
}

}  // namespace
