// The online shop's XML item records: fixtures, lamps, filters, gobos and symbols.
#include "interchange/xmlequipment.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>

#include "interchange/exchangefile.h"
#include "interchange/exchangeimport.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "platform/ui/messagetext.h"
#include "platform/xml/xmldocument.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"

namespace {

// Feeds XML equipment text to the readers and checks the records they fill, the result they return
// and the messages they raise. Most tests parse a string into the shared document and call one
// reader; others write a temporary file and go through a file import, which reaches the program's
// global tables. Because of those tables the program state is reset before and after each test.
// Expected message boxes are answered in advance through a scripted UI, so the answers must be
// queued before the read, and the prompts it recorded are examined afterwards.
class XmlEquipment : public ::testing::Test {
  protected:
    void SetUp() override { ResetProgramState(); }
    void TearDown() override { ResetProgramState(); }
    // Stops at the first parse failure with the parser's own text. It returns void because a fatal
    // gtest assertion leaves the function with a plain return.
    void Load(const std::string& xml) {
        std::string error;
        ASSERT_TRUE(doc_.LoadXml(xml, &error)) << error;
    }
    // Shared by all loads of one test; a later Load replaces the earlier contents, so a reader
    // sees just the latest text.
    XmlDocument doc_;
};

// One fixture child each: the field it fills and the value it gets.
TEST_F(XmlEquipment, FixtureCases) {
    // The messages member is both the number of answers queued before the read and the exact
    // number of prompts expected after it.
    struct Case {
        const char* children;
        const char* field;
        const char* expected;
        int messages;
    };
    // Turns any checked field into text so that one table can cover strings, integers and singles.
    // PicFile joins the file name and the picture data with a bar, so one case checks both. An
    // unlisted name gives "?", which matches no expected value and makes a mistyped case fail.
    const auto field = [](const FixtureType& f, const std::string& name) -> std::string {
        if (name == "Type") return f.Type;
        if (name == "Moveable") return std::to_string(f.Moveable);
        if (name == "WtI") return SingleText(f.WtI);
        if (name == "MOLI") return SingleText(f.MOLI);
        if (name == "FxVoltage") return std::to_string(f.FxVoltage);
        if (name == "Qty") return std::to_string(f.Qty);
        if (name == "FixFoc") return std::to_string(f.FixFoc);
        if (name == "NumDMXCh") return std::to_string(f.NumDMXCh);
        if (name == "PicFile") return f.PicFile + "|" + f.ImageData;
        if (name == "Model") return f.Model;
        return "?";
    };
    // Kilograms become pounds at 2.2, so 10 gives 22, and millimetres become inches at 0.03937, so
    // 250 gives 9.8425. Text rules differ by field: Voltage takes leading digits and accepts an
    // empty element silently, while an empty Qty is a fault with a message. Of several DMX modes
    // the highest channel count wins: 16, 24 and 8 give 24, which is neither the first nor the
    // last.
    const Case cases[] = {
        {"<Type> moving fixture </Type>", "Type", "MOVING MIRROR", 0},
        {"<Type>Moving</Type>", "Moveable", "2", 0},
        {"<Type>LED Par</Type>", "Moveable", "0", 0},  // only movers are movers
        {"<Type>LED Par</Type><Automated>2</Automated>", "Type", "LED Par", 0},
        {"<Weight>10</Weight>", "WtI", "22", 0},
        {"<Length>250</Length>", "MOLI", "9.8425", 0},
        // A single beyond the drawing's reach, or whose pounds would be, is too large.
        {"<Weight>3e38</Weight>", "WtI", "0", 1},
        {"<Weight>1e400</Weight>", "WtI", "0", 1},
        {"<Weight>6000000</Weight>", "WtI", "0", 1},
        {"<Weight>5000</Weight>", "WtI", "11000", 0},
        {"<Length>3e38</Length>", "MOLI", "0", 1},
        {"<Qty>1e400</Qty>", "Qty", "0", 1},
        {"<Voltage>230V</Voltage>", "FxVoltage", "230", 0},
        {"<Voltage>V230</Voltage>", "FxVoltage", "0", 0},
        {"<Voltage>40000</Voltage>", "FxVoltage", "0", 1},
        {"<Qty></Qty>", "Qty", "0", 1},
        {"<Voltage></Voltage>", "FxVoltage", "0", 0},
        {"<FixedFocusLamp>1</FixedFocusLamp>", "FixFoc", "1", 0},
        {"<FixedFocusLamp>true</FixedFocusLamp>", "FixFoc", "0", 0},
        {"<DMXMode><ChannelCount>16</ChannelCount></DMXMode><DMXMode><ChannelCount>24"
         "</ChannelCount></DMXMode><DMXMode><ChannelCount>8</ChannelCount></DMXMode>",
         "NumDMXCh", "24", 0},
        {"<Image Filename=\"a.jpg\">QUJD</Image>", "PicFile", "a.jpg|QUJD", 0},
        {"<Image>QUJD</Image>", "PicFile", "|QUJD", 0},
        // A picture's name stays inside the pictures folder.
        {"<Image Filename=\"../../up/a.jpg\">QUJD</Image>", "PicFile", "a.jpg|QUJD", 0},
        {"<Image Filename=\"C:\\shop\\b&#9;.gif\">QUJD</Image>", "PicFile", "b.gif|QUJD", 0},
        {"<Image Filename=\"..\">QUJD</Image>", "PicFile", "|QUJD", 0},
        // Several faults in one item give one message.
        {"<Qty>x</Qty><RefID>y</RefID><Voltage>99999</Voltage><Name>Kept</Name>", "Model", "Kept",
         1},
        // ... faults in its DMX modes and frame too.
        {"<Qty>x</Qty><DMXMode><ChannelCount>y</ChannelCount></DMXMode><DMXMode><ChannelCount>"
         "12</ChannelCount></DMXMode><Filter><WidthIn>1e99</WidthIn></Filter>",
         "NumDMXCh", "12", 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.children);
        Load(std::string("<Item><Fixture>") + c.children + "</Fixture></Item>");
        // Made anew for each case, so the prompt count below belongs to this read alone.
        ScriptedUi ui;
        for (int m = 0; m < c.messages; ++m) ui.AnswerMessageBox(vbOK);
        VbArray<FixtureType> fixtures;
        // The result 1 says that fixtures were found; how many is told by UBound, and the first
        // record sits at index 1.
        EXPECT_EQ(ReadXmlFixtures(doc_, fixtures), 1);
        ASSERT_EQ(fixtures.UBound(), 1);
        EXPECT_EQ(field(fixtures(1), c.field), c.expected);
        EXPECT_EQ(static_cast<int>(ui.Prompts().size()), c.messages);
    }
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    Load("<Item><Fixture><Qty>x</Qty></Fixture></Item>");
    VbArray<FixtureType> fixtures;
    ReadXmlFixtures(doc_, fixtures);
    // Searching backwards from position 0 can match at the very start or not at all, so a result
    // of 0 means the message begins with this sentence.
    EXPECT_EQ(ui.Prompts().at(0).text.rfind(
                  RuntimeErrorSentence("Type mismatch") + " It concerns: (Qty)", 0),
              0u)
        << ui.Prompts().at(0).text;
}

// Each fixture's frame, gobo holder and modes are its own, not the last of the document.
TEST_F(XmlEquipment, EachItemReadsItsOwnValues) {
    Load(
        "<Items><Fixture><Name>A</Name><Filter><WidthIn>6.25</WidthIn></Filter>"
        "<DMXMode><ChannelCount>16</ChannelCount></DMXMode></Fixture>"
        "<Fixture><Name>B</Name><Filter><WidthIn>7.5</WidthIn></Filter></Fixture>"
        "<Fixture><Name>C</Name></Fixture></Items>");
    VbArray<FixtureType> fixtures;
    // Still 1 although the document holds three fixtures: the result is a found flag, not a count.
    ASSERT_EQ(ReadXmlFixtures(doc_, fixtures), 1);
    ASSERT_EQ(fixtures.UBound(), 3);
    EXPECT_EQ(fixtures(1).Model, "A");
    EXPECT_FLOAT_EQ(fixtures(1).GelWidI, 6.25f);
    EXPECT_EQ(fixtures(1).NumDMXCh, 16);
    EXPECT_FLOAT_EQ(fixtures(2).GelWidI, 7.5f);
    // B has no DMXMode of its own; 16 here would mean that A's value had been carried over.
    EXPECT_EQ(fixtures(2).NumDMXCh, 0);
    EXPECT_EQ(fixtures(3).GelWidI, 0);

    Load(
        "<Lib><Symbol><Name>One</Name><Text String=\"UNIT\"/></Symbol>"
        "<Symbol><Name>Two</Name><Text String=\"CHAN\"/><Text String=\"DIM\"/></Symbol></Lib>");
    VbArray<SymbolDefinition> symbols;
    VbArray<PolylinePoint> points;
    ASSERT_EQ(ReadXmlSymbols(doc_, symbols, points), 1);
    EXPECT_EQ(symbols(1).Texts(1).String, "UNIT");
    // The symbol has a single Text element, yet its second slot can be read and is empty. CHAN or
    // DIM here would show that texts were collected from the whole document.
    EXPECT_EQ(symbols(1).Texts(2).String, "");
    EXPECT_EQ(symbols(2).Texts(1).String, "CHAN");
    EXPECT_EQ(symbols(2).Texts(2).String, "DIM");
}

// One item mixes a lamp, a filter and a gobo, and three readers go over the same document, each
// picking out its own element. Number, Voltage and Image therefore have to be looked up inside the
// right element.
TEST_F(XmlEquipment, LampsFiltersAndGobos) {
    Load(
        "<Item><Bulb><Code>HPL575</Code><CRI>82.5</CRI><Lumens>12000</Lumens>"
        "<Voltage>120V</Voltage><MaximumLengthM>100</MaximumLengthM>"
        "<MaximumLengthI>3.94</MaximumLengthI><LightCenterLengthI>2.4</LightCenterLengthI>"
        "</Bulb><Filter><Number>0047</Number><Red>255.5</Red><Green>254.5</Green>"
        "<Style>Sheet</Style></Filter><Gobo><Number>77001</Number>"
        "<Image Filename=\"a.jpg\">QUJD</Image></Gobo></Item>");
    VbArray<LampType> lamps;
    ASSERT_EQ(ReadXmlLamps(doc_, lamps), 1);
    EXPECT_EQ(lamps(1).Code, "HPL575");
    // Halves round to the even neighbour: 82.5 gives 82 here, and for the filter below 255.5 gives
    // 256 while 254.5 gives 254. The 256 also shows that a colour part is not capped at 255 on
    // reading.
    EXPECT_EQ(lamps(1).CRI, 82.0f);
    EXPECT_EQ(lamps(1).Lumens, 12000);
    EXPECT_EQ(lamps(1).Voltage, 120);
    EXPECT_FLOAT_EQ(lamps(1).MOL(0), 3.94f) << "inches in the inch field";
    EXPECT_FLOAT_EQ(lamps(1).MOL(1), 100);
    EXPECT_FLOAT_EQ(lamps(1).LCL(0), 2.4f);
    VbArray<GelColor> filters;
    ASSERT_EQ(ReadXmlFilters(doc_, filters), 1);
    // A filter's number is stored as a number, which drops the leading zeros of 0047; a gobo's
    // number stays text, as the comparison with "1" further down shows.
    EXPECT_EQ(filters(1).ColorNumber, 47);
    EXPECT_EQ(filters(1).Red, 256);
    EXPECT_EQ(filters(1).Green, 254);
    EXPECT_EQ(filters(1).Style, "Sheet");
    VbArray<GoboPattern> gobos;
    ASSERT_EQ(ReadXmlGobos(doc_, gobos), 1);
    EXPECT_EQ(gobos(1).PicFile, "a.jpg");
    EXPECT_EQ(gobos(1).ImageData, "QUJD");

    // A picture larger than a picture may be is dropped; its item is read.
    Load("<Item><Gobo><Number>1</Number><Image Filename=\"big.jpg\">" +
         std::string(kExchangePictureLimit + 4, 'A') + "</Image></Gobo></Item>");
    // Reuses the filled array: the read starts it again at index 1, so what is checked next comes
    // from the second document. The picture text is four characters over the limit.
    ASSERT_EQ(ReadXmlGobos(doc_, gobos), 1);
    EXPECT_EQ(gobos(1).ImageData, "");
    EXPECT_EQ(gobos(1).PicFile, "big.jpg");
    EXPECT_EQ(gobos(1).Number, "1");
}

TEST_F(XmlEquipment, SymbolsVersionsLimitsAndPoints) {
    std::string lines;
    // Five lines more than the 300 slots of a symbol. The DrawID and Layer given here are meant to
    // be ignored, since this symbol carries no Version: the checks expect the slot number and
    // layer 0 instead of 99 and 3.
    for (int i = 0; i < 305; ++i) lines += "<Line Type=\"7\" DrawID=\"99\" Layer=\"3\"/>";
    Load("<Doc><Symbol><Name>Old</Name><Category>Spots</Category>" + lines +
         "<Line Type=\"17\"><Point Id=\"1\" XPoint=\"1\"/></Line></Symbol>"
         "<Symbol Version=\"5\"><Line Type=\"17\" Layer=\" 3 \" Color=\"16777215\">"
         "<Point Id=\"1\" XPoint=\"1\"/><Point Id=\"2\" XPoint=\"2\"/><Point Id=\"3\"/>"
         "<Point Id=\"4\"/></Line><Line Type=\"7\"><Point Id=\"9\"/></Line>"
         "<Line Type=\"7\" Layer=\"\"/></Symbol><Symbol><Line Type=\"7\" DrawID=\"42\"/></Symbol>"
         "</Doc>");
    VbArray<SymbolDefinition> symbols;
    VbArray<PolylinePoint> points;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);  // the empty Layer of version 5
    ASSERT_EQ(ReadXmlSymbols(doc_, symbols, points), 1);
    ASSERT_EQ(symbols.UBound(), 3);
    // The polyline of this symbol is its 306th line, so it falls past the last slot, and its point
    // must not turn up in the points array either.
    const SymbolDefinition& old = symbols(1);
    EXPECT_EQ(old.Lib, "Spots");
    EXPECT_EQ(old.Lines(1).DrawID, 1) << "version 0 numbers the slots";
    EXPECT_EQ(old.Lines(300).DrawID, 300);
    EXPECT_EQ(old.Lines(1).Layer, 0);
    EXPECT_EQ(old.Lines(1).Simplified, 1);
    EXPECT_EQ(old.Lines(300).Type, 7) << "the 301st line onwards is left out, the polyline too";
    const SymbolDefinition& v5 = symbols(2);
    // Blanks around a number are accepted, so " 3 " gives 3 without a message, in contrast to the
    // empty Layer two lines further on in the same symbol.
    EXPECT_EQ(v5.Lines(1).Layer, 3);
    EXPECT_EQ(v5.Lines(1).ObjectColor, 16777215u);
    // The lineID ties a polyline to its points, which live in a separate array shared by all
    // symbols; the loop below checks that the four points carry the same one.
    EXPECT_EQ(v5.Lines(1).lineID.size(), 32u);
    EXPECT_EQ(v5.Lines(3).Layer, 0);
    // This symbol has no Version attribute. Had it fallen back to version 0, its DrawID would be
    // the slot number 1 and not 42.
    EXPECT_EQ(symbols(3).Lines(1).DrawID, 42) << "the version carries to the next symbol";
    // Six points stand in the document. The one of the dropped polyline and the one under a line
    // of Type 7 are not kept, which leaves the four of version 5.
    ASSERT_EQ(points.UBound(), 4) << "the points of the polyline only";
    for (int32_t i = 1; i <= 4; ++i) EXPECT_EQ(points(i).lineID, v5.Lines(1).lineID);
    EXPECT_EQ(points(2).X, 2.0f);
}

// Sizes set beforehand serve as markers: a table that keeps its size was not touched, and one that
// was read takes the document's count.
TEST_F(XmlEquipment, ImportByKind) {
    Load(
        "<Doc><Filter><Name>A</Name></Filter><Filter><Name>B</Name></Filter>"
        "<Symbol><Name>S</Name></Symbol></Doc>");
    GelDatabase.ReDim(5);
    // Kinds 4 and 7 answer 0, and the filter table keeps its five rows even though the document
    // holds two filters.
    EXPECT_EQ(ImportXmlEquipment(doc_, 4), 0);
    EXPECT_EQ(ImportXmlEquipment(doc_, 7), 0);
    EXPECT_EQ(GelDatabase.UBound(), 5);
    // Here the result is the kind that was read, so 3 is not a count; the count of two is in the
    // table's bound.
    EXPECT_EQ(ImportXmlEquipment(doc_, 3), 3);
    ASSERT_EQ(GelDatabase.UBound(), 2);
    EXPECT_EQ(GelDatabase(2).ColorName, "B");
    FixtureDatabase.ReDim(3);
    EXPECT_EQ(ImportXmlEquipment(doc_, 1), 1) << "a symbol alone answers kind 1";
    // With no fixture in the document the old three rows stay, while the symbol table is filled by
    // the same call.
    EXPECT_EQ(FixtureDatabase.UBound(), 3);
    EXPECT_EQ(SymbolDatabase.UBound(), 1);
    EXPECT_EQ(ImportXmlEquipment(doc_, 0), 0);
}

TEST_F(XmlEquipment, BrokenDocumentsAreRefused) {
    // A local document is used because Load demands success. After the failed parse the reader
    // must still cope with it: result 0 and an array left empty.
    XmlDocument doc;
    std::string error;
    EXPECT_FALSE(doc.LoadXml("<Fixture><Name>cut", &error));
    EXPECT_FALSE(error.empty());
    VbArray<FixtureType> fixtures;
    EXPECT_EQ(ReadXmlFixtures(doc, fixtures), 0);
    EXPECT_EQ(fixtures.UBound(), 0);
    const auto path = std::filesystem::temp_directory_path() /
                      ("darvello_xml_" + std::to_string(::getpid()) + ".xml");
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the import opens it.
    std::ofstream(path) << "<Item><Fixture>";
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportXmlEquipmentFile(path.string(), 1), 0);
    EXPECT_NE(ui.Prompts().at(0).text.find("is not a readable XML file"), std::string::npos);
    std::filesystem::remove(path);
}

// A damaged file of many items asks about its first ten and sums up the rest in one message;
// the items and their sound values are read all the same.
TEST_F(XmlEquipment, ManyDamagedItemsAskTenTimesAndSumUpTheRest) {
    // The three sizes sit on the edges of the rule: ten items need no summary, eleven need one in
    // the singular, and 5000 give 5000 - 10 = 4990 in the plural.
    const struct {
        int items;
        const char* closing;  // the last message, after the ten of the first items; none when ""
    } cases[] = {{10, ""},
                 {11, "1 more fixture of the file holds values"},
                 {5000, "4990 more fixtures of the file hold values"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.items);
        std::string xml = "<Items>";
        for (int i = 1; i <= c.items; ++i)
            xml += "<Fixture><Name>F" + std::to_string(i) + "</Name><Qty>x</Qty></Fixture>";
        Load(xml + "</Items>");
        // Number of boxes to answer: with no closing text one per item, which is ten, otherwise
        // ten plus the summary.
        const size_t shown = std::string(c.closing).empty() ? c.items : 11;
        ScriptedUi ui;
        for (size_t m = 0; m < shown; ++m) ui.AnswerMessageBox(vbOK);
        VbArray<FixtureType> fixtures;
        ASSERT_EQ(ReadXmlFixtures(doc_, fixtures), 1);
        ASSERT_EQ(fixtures.UBound(), c.items);
        // The last item is looked at because, in the longer cases, its fault had no box of its
        // own; it must be read like the others.
        EXPECT_EQ(fixtures(c.items).Model, "F" + std::to_string(c.items));
        ASSERT_EQ(ui.Prompts().size(), shown);
        // The bound of ten leaves out the summary, which is checked separately by its opening
        // words.
        for (size_t m = 0; m < std::min<size_t>(shown, 10); ++m)
            EXPECT_NE(ui.Prompts()[m].text.find("(Qty)"), std::string::npos) << m;
        if (shown == 11) {
            EXPECT_EQ(ui.Prompts()[10].text.rfind(c.closing, 0), 0u) << ui.Prompts()[10].text;
        }
    }
}

// A number too large for its field, or beyond any number, is named in its item's message and
// left out, through the fixture library's import of an item file: no weight in pounds is
// infinite and no value a 0 without a word.
TEST_F(XmlEquipment, NumbersTooLargeForTheirFieldsAreNamedAndLeftOut) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("darvello_xml_huge_" + std::to_string(::getpid()) + ".xml");
    // 3e38 still fits a single, whose largest value is about 3.4e38, but times 2.2 it is 6.6e38
    // and does not. 1e400 is past even a double, which ends near 1.8e308.
    std::ofstream(path) << "<Items><Fixture><Name>A</Name><Weight>10</Weight></Fixture>"
                           "<Fixture><Name>B</Name><Weight>3e38</Weight></Fixture>"
                           "<Fixture><Name>C</Name><Weight>1e400</Weight></Fixture>"
                           "<Fixture><Name>D</Name><Qty>1e400</Qty></Fixture></Items>";
    FixtureTypes.ReDim(0);
    ScriptedUi ui;
    // The answers are queued in the order the boxes come up: the faults found while reading, then
    // the question whether to add, then the report. That makes the five prompts counted below.
    for (int m = 0; m < 3; ++m) ui.AnswerMessageBox(vbOK);  // B, C and D
    ui.AnswerMessageBox(vbYes);                             // add the item's fixtures
    ui.AnswerMessageBox(vbOK);                              // what was added
    // Unlike the XML readers, this import returns how many fixtures were added. The three with a
    // faulty number count too, as just the bad value is dropped.
    EXPECT_EQ(ImportEquipmentFile(path.string()), 4);
    ASSERT_EQ(ui.Prompts().size(), 5u) << ui.PromptLog();
    const std::string tooLarge = RuntimeErrorSentence("Overflow");
    const char* fields[] = {"(Weight)", "(Weight)", "(Qty)"};
    for (size_t m = 0; m < 3; ++m)
        EXPECT_EQ(ui.Prompts()[m].text, tooLarge + " It concerns: " + fields[m] + ".") << m;
    ASSERT_EQ(FixtureTypes.UBound(), 4);
    EXPECT_FLOAT_EQ(FixtureTypes(1).WtI, 22);
    // The metric weight must be 0 as well: for B the kilograms alone would have fitted, but the
    // two weights are kept or dropped together.
    for (int32_t i = 2; i <= 4; ++i) {
        EXPECT_EQ(FixtureTypes(i).WtM, 0) << i;
        EXPECT_EQ(FixtureTypes(i).WtI, 0) << i;
        EXPECT_EQ(FixtureTypes(i).Qty, 0) << i;
    }
    std::filesystem::remove(path);
}

// A document of more fixtures, lamps, filters or gobos than an exchange file may give, or more
// symbols, is refused before any of it is read: one message, and no import array changed, the
// kinds that fit included; as many as may be are read.
TEST_F(XmlEquipment, ADocumentOfMoreItemsThanAFileMayGiveIsRefusedWhole) {
    // The count leaves out the single element already in the base text, so 32767 more fixtures
    // make 32768. The base has no symbol, which is why 10001 is given in full there. Kinds 0 and 5
    // show that the check does not depend on which records were asked for.
    const struct {
        const char* element;
        int32_t count;  // besides the one fixture, lamp, filter and gobo every case has
        int16_t kind;
        const char* says;
    } cases[] = {
        {"<Symbol/>", 10001, 1, "10001 symbols, more than the 10000"},
        {"<Fixture/>", 32767, 1, "32768 fixtures, more than the 32767"},
        {"<Bulb/>", 32767, 2, "32768 lamps, more than the 32767"},
        {"<Filter/>", 32767, 0, "32768 colour filters, more than the 32767"},
        {"<Gobo/>", 32767, 4, "32768 gobos, more than the 32767"},
        {"<Symbol/>", 10001, 5, "10001 symbols, more than the 10000"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.element + std::string(" ") + std::to_string(c.kind));
        std::string xml = "<Items><Fixture><Name>A</Name></Fixture><Bulb/><Filter/><Gobo/>";
        for (int32_t i = 0; i < c.count; ++i) xml += c.element;
        Load(xml + "</Items>");
        // Six different sizes, so that a table which was cleared, refilled or mixed up with
        // another shows in the checks below.
        FixtureDatabase.ReDim(3);
        LampDatabase.ReDim(4);
        GelDatabase.ReDim(5);
        GoboDatabase.ReDim(6);
        SymbolDatabase.ReDim(7);
        SymbolDatabasePoints.ReDim(8);
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        // -1 stands for a refused document and differs from 0, the answer when nothing was read
        // for the kind.
        EXPECT_EQ(ImportXmlEquipment(doc_, c.kind), -1);
        ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        EXPECT_EQ(ui.Prompts()[0].text, std::string("The equipment item holds ") + c.says +
                                            " one item may hold, so nothing of it was read. "
                                            "Split it into smaller items and import each.");
        EXPECT_EQ(FixtureDatabase.UBound(), 3);
        EXPECT_EQ(LampDatabase.UBound(), 4);
        EXPECT_EQ(GelDatabase.UBound(), 5);
        EXPECT_EQ(GoboDatabase.UBound(), 6);
        EXPECT_EQ(SymbolDatabase.UBound(), 7);
        EXPECT_EQ(SymbolDatabasePoints.UBound(), 8);
    }
    // As many fixtures as a file may give are read.
    std::string xml = "<Items>";
    // Exactly the limit, the other side of the boundary from the 32768 refused above. The symbol
    // added after the fixtures is read by the same kind 1 call.
    for (int32_t i = 0; i < kExchangeRecordLimit; ++i) xml += "<Fixture/>";
    Load(xml + "<Symbol><Name>S</Name></Symbol></Items>");
    EXPECT_EQ(ImportXmlEquipment(doc_, 1), 1);
    EXPECT_EQ(FixtureDatabase.UBound(), kExchangeRecordLimit);
    EXPECT_EQ(SymbolDatabase.UBound(), 1);
}

// Through the fixture library's import of an item file: 0.9 MB of empty symbols once took
// 3.6 GB; refused, they take no memory to speak of, and the design's fixture types stay.
TEST_F(XmlEquipment, AnItemFileOfTooManySymbolsIsRefusedWithoutTheirMemory) {
    const auto path = std::filesystem::temp_directory_path() /
                      ("darvello_xml_syms_" + std::to_string(::getpid()) + ".xml");
    {
        // The stream lives in its own block, so the file is flushed and closed before the import
        // reads it.
        std::ofstream out(path);
        out << "<Items><Fixture><Name>S</Name></Fixture>";
        for (int i = 0; i < 100000; ++i) out << "<Symbol/>";
        out << "</Items>";
    }
    FixtureTypes.ReDim(1);
    FixtureTypes(1).Model = "Ours";
    std::ofstream("/proc/self/clear_refs") << "5";  // the peak resident size counts from here
    // Reads the process's peak resident size in kB from Linux's status file. The label is six
    // characters long, hence substr(6); stol then skips the blanks and stops at the unit. Without
    // such a line the result is 0.
    const auto peakKb = [] {
        std::ifstream status("/proc/self/status");
        std::string line;
        while (std::getline(status, line))
            if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
        return 0L;
    };
    const long before = peakKb();
    ScriptedUi ui;
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(ImportEquipmentFile(path.string()), 0);
    // 200 * 1024 kB is 200 MB. The margin leaves room for the parsed document itself, which has to
    // be in memory before its symbols can be counted.
    EXPECT_LT(peakKb() - before, 200L * 1024) << "kB above the start";
    ASSERT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
    EXPECT_EQ(ui.Prompts()[0].text.rfind("The equipment item holds 100000 symbols", 0), 0u)
        << ui.Prompts()[0].text;
    ASSERT_EQ(FixtureTypes.UBound(), 1);
    EXPECT_EQ(FixtureTypes(1).Model, "Ours");
    std::filesystem::remove(path);
}

// An item file saved in the Windows code page keeps each letter and quotation mark, whatever
// its declaration names; UTF-8 and UTF-16 files read as before.
TEST_F(XmlEquipment, ItemFilesInTheWindowsCodePageKeepTheirLetters) {
    const std::string item = "<Item><Fixture><Name>NAME</Name></Fixture></Item>";
    // Puts a name in place of the capitalised placeholder. The search is case-sensitive, so it
    // passes over the Name tags; a head must not contain the placeholder, or the wrong spot would
    // be replaced.
    const auto with = [&item](const std::string& head, const std::string& name) {
        std::string text = head + item;
        text.replace(text.find("NAME"), 4, name);
        return text;
    };
    // In Windows-1252 0x93 and 0x94 are curly quotes and 0x80 is the euro sign; ISO-8859-1 has
    // control characters there, so these bytes tell the two apart. The blank before the 5 also
    // ends the hex escape, which would otherwise take in the digit.
    const std::string cp1252 = "Caf\xE9 \x93Spot\x94 \x80 5";
    const std::string utf8 = "Caf\xC3\xA9 \xE2\x80\x9CSpot\xE2\x80\x9D \xE2\x82\xAC 5";
    std::string utf16 = "\xFF\xFE";
    // Little-endian UTF-16 after its byte order mark: each byte is followed by a zero. This holds
    // just for characters whose code is the same in both, such as 0xE9; the euro would become
    // U+0080 instead of U+20AC, so the shorter name is used.
    for (const char c : with("", "Caf\xE9")) utf16 += std::string{c, '\0'};
    const struct {
        const char* what;
        std::string bytes;
        std::string name;
    } cases[] = {
        {"declared windows-1252",
         with("<?xml version=\"1.0\" encoding=\"windows-1252\"?>\n", cp1252), utf8},
        {"declared ISO-8859-1", with("<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?>\n", cp1252),
         utf8},
        {"declared UTF-8 but not", with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", cp1252),
         utf8},
        {"without a declaration", with("", cp1252), utf8},
        {"UTF-8", with("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", utf8), utf8},
        {"UTF-16", utf16, "Caf\xC3\xA9"},
    };
    const auto path = std::filesystem::temp_directory_path() /
                      ("darvello_xml_cp_" + std::to_string(::getpid()) + ".xml");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Clears the table filled by the previous case, so that the single fixture found below
        // comes from this file.
        ResetProgramState();
        // Binary mode keeps the bytes exactly as listed, and opening the file again empties it of
        // the previous case's text.
        std::ofstream(path, std::ios::binary) << c.bytes;
        ScriptedUi ui;
        ASSERT_EQ(ImportXmlEquipmentFile(path.string(), 1), 1);
        ASSERT_EQ(FixtureDatabase.UBound(), 1);
        EXPECT_EQ(FixtureDatabase(1).Model, c.name);
        EXPECT_TRUE(ui.Prompts().empty());
    }
    std::filesystem::remove(path);
}

}  // namespace
