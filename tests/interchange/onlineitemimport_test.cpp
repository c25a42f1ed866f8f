// Items of the online shop added to the design's inventories from their XML descriptions.
#include "interchange/onlineitemimport.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "shell/programstate.h"
#include "testing/scripted_ui.h"
#include "testing/temp_folder.h"

namespace {

namespace fs = std::filesystem;

std::string FixtureItem(const std::string& model, int refID, int circuits = 0,
                        const std::string& extra = {}) {
    return "<Item><Fixture><Name>" + model + "</Name><RefID>" + std::to_string(refID) +
           "</RefID><CircuitCount>" + std::to_string(circuits) + "</CircuitCount><Qty>9</Qty>" +
           extra + "</Fixture></Item>";
}

class OnlineItemImport : public ::testing::Test {
  protected:
    void SetUp() override {
        ResetProgramState();
        ASSERT_TRUE(folder_.Make("darvello-online-item"));
        PictureDirectory = (folder_.Path() / "pictures").string();
        GoboPictureDirectory = (folder_.Path() / "gobos").string();
        fs::create_directories(PictureDirectory);
        fs::create_directories(GoboPictureDirectory);
        FixtureTypes.ReDim(0, 2);
        FixtureTypes(1).Model = "Source Four 26";
        FixtureTypes(1).Qty = 12;
        FixtureTypes(1).Price1 = 45;
        FixtureTypes(1).refID = 700;
        FixtureTypes(2).Model = "Fresnel 8in";
        DesignModified = 0;
    }
    void TearDown() override { ResetProgramState(); }
    TempFolder folder_;
};

TEST_F(OnlineItemImport, RefusalsAndEmptyRepliesChangeNothing) {
    ScriptedUi ui;
    EXPECT_EQ(AddXmlToInventory("<Error>Account NOT Verified</Error>", "fx"), -1);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(AddXmlToInventory("", "fx"), 0);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(AddXmlToInventory("<Item><Fixture><Name>cut", "fx"), 0);
    EXPECT_EQ(ui.Prompts().back().text, "The item was not imported, no data was downloaded.");
    // A kind the shop does not name, in another letter case, imports nothing.
    EXPECT_EQ(AddXmlToInventory(FixtureItem("New", 1), "FX"), 1);
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(DesignModified, 0);
}

TEST_F(OnlineItemImport, AFixtureTypeIsAddedOrRefreshedKeepingTheUsersStockAndPrices) {
    ScriptedUi ui;
    // A new model is added, with at least one circuit and its picture.
    EXPECT_EQ(
        AddXmlToInventory(FixtureItem("Mover 1", 900, 0,
                                      "<Image Filename=\"mover.jpg\">QUJDREVGR0hJSktM</Image>"),
                          "fx"),
        1);
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(3).Model, "Mover 1");
    EXPECT_EQ(FixtureTypes(3).NumCircuits, 1);
    EXPECT_TRUE(fs::exists(fs::path(PictureDirectory) / "mover.jpg"));
    EXPECT_EQ(DesignModified, -1);
    // The same shop id under another model refreshes that row, after the question; the stock and
    // prices stay the user's, and the second answer keeps the old model name.
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbYes);
    EXPECT_EQ(AddXmlToInventory(FixtureItem("S4 26 (shop)", 700, 2), "fx"), 1);
    ASSERT_EQ(FixtureTypes.UBound(), 3);
    EXPECT_EQ(FixtureTypes(1).Model, "Source Four 26");
    EXPECT_EQ(FixtureTypes(1).NumCircuits, 2);
    EXPECT_EQ(FixtureTypes(1).Qty, 12);
    EXPECT_FLOAT_EQ(FixtureTypes(1).Price1, 45);
    EXPECT_NE(ui.Prompts().at(0).text.find("already exists"), std::string::npos);
    // No to the question leaves the row as it was.
    ui.AnswerMessageBox(vbNo);
    EXPECT_EQ(AddXmlToInventory(FixtureItem("Fresnel 8in", 0, 4), "fx"), 1);
    EXPECT_EQ(FixtureTypes(2).NumCircuits, 0);
    // A row marked unused is refreshed without a question.
    FixtureTypes(2).Flag = -1;
    ui.AnswerMessageBox(vbNo);  // keep the model name? No: the shop's
    EXPECT_EQ(AddXmlToInventory(FixtureItem("Fresnel 8in", 0, 4), "fx"), 1);
    EXPECT_EQ(FixtureTypes(2).NumCircuits, 4);
    EXPECT_EQ(FixtureTypes.UBound(), 3);
}

TEST_F(OnlineItemImport, LampsGelsAndGobosAlreadyPresentAreUpdatedNotAddedTwice) {
    ScriptedUi ui;
    const std::string lamp =
        "<Item><Bulb><Manufacturer>Ushio</Manufacturer><Code>HPL575</Code>"
        "<Wattage>575</Wattage></Bulb></Item>";
    EXPECT_EQ(AddXmlToInventory(lamp, "bulb"), 1);
    const int32_t lamps = Lamps.UBound();
    Lamps(lamps).Qty = 30;
    EXPECT_EQ(AddXmlToInventory(lamp, "bulb"), 1);
    EXPECT_EQ(Lamps.UBound(), lamps);
    EXPECT_EQ(Lamps(lamps).Qty, 30);
    EXPECT_EQ(Lamps(lamps).Wattage, 575);
    const std::string gel =
        "<Item><Filter><Manufacturer>Lee</Manufacturer><Alias>L201</Alias>"
        "<Number>201</Number></Filter></Item>";
    EXPECT_EQ(AddXmlToInventory(gel, "gel"), 1);
    const int32_t gels = Gels.UBound();
    EXPECT_EQ(AddXmlToInventory(gel, "gel"), 1);
    EXPECT_EQ(Gels.UBound(), gels);
    const std::string gobo =
        "<Item><Gobo><Manufacturer>Rosco</Manufacturer><Number>77001</Number>"
        "<Image Filename=\"leaves.jpg\">QUJDREVGR0hJSktM</Image></Gobo></Item>";
    EXPECT_EQ(AddXmlToInventory(gobo, "gobo"), 1);
    const int32_t gobos = Gobos.UBound();
    EXPECT_EQ(AddXmlToInventory(gobo, "gobo"), 1);
    EXPECT_EQ(Gobos.UBound(), gobos);
    EXPECT_TRUE(fs::exists(fs::path(GoboPictureDirectory) / "leaves.jpg"));
}

TEST_F(OnlineItemImport, ASymbolReplacesOneOfTheSameNameLetterCaseAside) {
    SymbolLibrary.ReDim(0, 1);
    SymbolLibrary(1).Name = "mover head";
    ScriptedUi ui;
    EXPECT_EQ(AddXmlToInventory("<Item><Fixture><Name>Mover 2</Name></Fixture><Symbol><Name>Mover "
                                "Head</Name><Line Type=\"7\"/></Symbol></Item>",
                                "fx"),
              1);
    ASSERT_EQ(SymbolLibrary.UBound(), 1);
    EXPECT_EQ(SymbolLibrary(1).Name, "Mover Head");
    EXPECT_EQ(SymbolLibrary(1).Class, 1);
}

TEST_F(OnlineItemImport, AnExchangeFileDownloadMergesByTheSameRulesAndLeavesNoFile) {
    ScriptedUi ui;
    const fs::path file = folder_.Path() / "tmp_gvws_download.dat";
    // A download as the shop serves it, without the end line a save of the program writes.
    const auto write = [&file](const std::string& text) {
        std::ofstream(file, std::ios::binary) << text;
    };
    // Refusals and missing downloads change nothing.
    EXPECT_EQ(AddExchangeFileToInventory("invalid account", "gel"), -1);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(AddExchangeFileToInventory("", "gel"), 0);
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(AddExchangeFileToInventory((folder_.Path() / "none.dat").string(), "gel"), 0);
    EXPECT_EQ(ui.Prompts().back().text, "The item was not imported, no data was downloaded.");
    EXPECT_EQ(DesignModified, 0);

    // A gel downloaded twice is one row, with the user's stock kept.
    const std::string gel =
        "<FILTER>\r\nBrand=Lee\r\nName=Medium Blue\r\nNumber=201\r\nAlias=L201\r\n"
        "</FILTER>\r\n";
    write(gel);
    const size_t told = ui.Prompts().size();
    EXPECT_EQ(AddExchangeFileToInventory(file.string(), "gel"), 1);
    EXPECT_EQ(ui.Prompts().size(), told) << "a whole download is not called cut short";
    ASSERT_GE(Gels.UBound(), 1);
    const int32_t gels = Gels.UBound();
    EXPECT_EQ(Gels(gels).Alias, "L201");
    EXPECT_EQ(DesignModified, -1);
    EXPECT_FALSE(fs::exists(file)) << "the download leaves no file behind";
    Gels(gels).Qty = 14;
    write(gel);
    EXPECT_EQ(AddExchangeFileToInventory(file.string(), "gel"), 1);
    EXPECT_EQ(Gels.UBound(), gels);
    EXPECT_EQ(Gels(gels).Qty, 14);

    // A fixture type already in the design is refreshed after the question, stock and prices
    // kept, not added a second time.
    write("<FIXTURE>\r\nName=Source Four 26\r\nQty=3\r\n</FIXTURE>\r\n");
    ui.AnswerMessageBox(vbYes);  // refresh it
    ui.AnswerMessageBox(vbYes);  // keep the model name
    EXPECT_EQ(AddExchangeFileToInventory(file.string(), "fx"), 1);
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(FixtureTypes(1).Qty, 12);
    EXPECT_EQ(FixtureTypes(1).Price1, 45);
    EXPECT_EQ(FixtureTypes(1).NumCircuits, 1);

    // A download that ends inside a block is still said to be cut short.
    write(gel + "<FILTER>\r\nBrand=Lee\r\nName=Cut\r\n");
    ui.AnswerMessageBox(vbOK);
    EXPECT_EQ(AddExchangeFileToInventory(file.string(), "gel"), 1);
    EXPECT_EQ(ui.Prompts().back().title, "File Cut Short");
    EXPECT_NE(ui.Prompts().back().text.find("is cut short: it ends inside"), std::string::npos)
        << ui.Prompts().back().text;
}

// An item the design has no room for is refused with the counts, and nothing of it is added.
TEST_F(OnlineItemImport, AnItemBeyondTheEntityLimitAddsNothing) {
    Gels.ReDim(0, Gels.UBound() + 31000 - CountDrawingEntities());  // no room left
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        EXPECT_EQ(AddXmlToInventory(FixtureItem("Mover 1", 900), "fx"), 1);
        ASSERT_EQ(ui.Prompts().size(), 1u);
        EXPECT_EQ(ui.Prompts()[0].title, "Online Item Import");
        EXPECT_EQ(ui.Prompts()[0].text.rfind(
                      "The downloaded item would add 1 drawing entities, and only 0 fit", 0),
                  0u)
            << ui.Prompts()[0].text;
    }
    EXPECT_EQ(FixtureTypes.UBound(), 2);
    EXPECT_EQ(DesignModified, 0);
    Gels.ReDimPreserve(Gels.UBound() - 1);
    ScriptedUi ui;
    EXPECT_EQ(AddXmlToInventory(FixtureItem("Mover 1", 900), "fx"), 1);
    EXPECT_EQ(FixtureTypes.UBound(), 3);
}

}  // namespace
