// The equipment order's lines: each category under the four quantity options on a small design
// whose counts can be worked out by hand, the stock cable pieces a run needs, the filter and gobo
// lines found by the aliases units store, the discount, the print list with its headings, and the
// order of the generated theatre as a golden table.
#include "reports/equipmentorder.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "largedesign.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_cables.h"
#include "model/plot_instrument.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "reports/reports_testing.h"

namespace {

struct Row {
    std::string category, description;
    int stock, used, qty;
    float price;
    bool operator==(const Row&) const = default;
};

std::ostream& operator<<(std::ostream& out, const Row& r) {
    return out << "{\"" << r.category << "\", \"" << r.description << "\", " << r.stock << ", "
               << r.used << ", " << r.qty << ", " << r.price << "}";
}

std::vector<Row> Lines() {
    std::vector<Row> rows;
    for (int32_t i = 1; i <= OrderLines.UBound(); ++i) {
        const OrderLine& l = OrderLines(i);
        rows.push_back({l.Category, l.Description, l.Stock, l.Used, l.Qty, l.Price});
    }
    return rows;
}

OrderOptions Only(OrderCategory category, int16_t option, const char* discount = "0") {
    OrderOptions options;
    options.quantityOption = option;
    options.discountText = discount;
    options.categories[static_cast<size_t>(category)] = true;
    return options;
}

}  // namespace

// The fixture shares its name with the order's state; a namespace of its own keeps them apart.
namespace reporttest {

class EquipmentOrder : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        MeasureSystem = 1;
        UnitsPerFoot = 12;
        FixtureTypes.ReDim(4);
        FixtureTypes(1) = Type("Ellipsoidal", "ETC", "S4 26", 5, 100.0f, "HPL 575", 1, 6.25f);
        FixtureTypes(2) = Type("Fresnel", "Altman", "65Q", 0, 40.0f, "BTL", 1, 7.5f);
        FixtureTypes(3) = Type("Cyc", "Altman", "Sky Cyc", 2, 80.0f, "FHM", 3, 12.0f);
        FixtureTypes(4) = Type("Ellipsoidal", "Old", "Deleted", 3, 10.0f, "HPL 575", 1, 6.25f);
        FixtureTypes(4).Flag = -1;
        Instruments.ReDim(7);
        Unit(1, 1, {"R02"});
        Unit(2, 1, {"R02", "L201"});
        Unit(3, 2, {"80"});  // an older design's colour number
        Unit(4, 3, {});
        Unit(5, 3, {});
        Unit(6, 4, {});  // a unit of a deleted type
        Unit(7, 1, {"R02"});
        Instruments(7).Flag = -1;  // deleted unit
        Instruments(1).Gobo(1) = "Leaves";
        Instruments(1).Gobo(2) = "Leaves";
        Instruments(2).Gobo(1) = "Window";
        Instruments(2).FrameSize = "7.5 x 7.5";
        Gels.ReDim(3);
        Gel(1, "R02", "Rosco", 2, "Bastard Amber");
        Gel(2, "L201", "Lee", 201, "Full CT Blue");
        Gel(3, "R80", "Rosco", 80, "Primary Blue");
        Gobos.ReDim(3);
        Gobo(1, "Leaves", "Rosco", "77501");
        Gobo(2, "Window", "GAM", "250");
        Gobo(3, "Unused", "Apollo", "1001");
        Lamps.ReDim(3);
        Lamp(1, "HPL 575", 10, 20.0f);
        Lamp(2, "FHM", 0, 8.0f);
        Lamp(3, "BTL", 0, 15.0f);
        Lamps(3).Flag = -1;
        StandTypes.ReDim(2);
        StandTypes(1) = Grip("Boom Base", 4, 12.0f);
        StandTypes(2) = Grip("Clamp", 0, 3.0f);
        GripTypes.ReDim(1);
        GripTypes(1) = Grip("Clamp", 6, 2.0f);
        MountTypes.ReDim(1);
        MountTypes(1) = Grip("Side Arm", 0, 5.0f);
        DollyTypes.ReDim(1);
        DollyTypes(1) = Grip("Doorway Dolly", 1, 50.0f);
        DollyTypes(1).Flag = -1;
        GripItems.ReDim(4);
        Placed(1, "Clamp", 7);  // a grip clamp, named like a stand type too
        Placed(2, "Boom Base", 9);
        Placed(3, "Boom Base", 9);
        Placed(4, "Side Arm", 8);
        DistroTypes.ReDim(2);
        DistroTypes(1).Type = "6-Way Rack";
        DistroTypes(1).Qty = 1;
        DistroTypes(1).Price = 200;
        DistroTypes(2).Type = "Spider";
        Distros.ReDim(2);
        Distros(1).Type = "Spider";
        Distros(2).Type = "Spider";
        MiscLibTypes.ReDim(2);
        MiscLibTypes(1).Name = "Gaffer Tape";
        MiscLibTypes(1).Qty = 12;
        MiscLibTypes(1).Price = 20;
        MiscLibTypes(2).Name = "Sash";
        MiscLibTypes(2).Flag = -1;
    }

    static FixtureType Type(const char* type, const char* manuf, const char* model, int16_t qty,
                            float price, const char* lamp, int16_t lamps, float gel) {
        FixtureType t;
        t.Type = type;
        t.Manuf = manuf;
        t.Model = model;
        t.Qty = qty;
        t.Price1 = price;
        t.Lamp = lamp;
        t.NumLamps = lamps;
        t.GelWidI = gel;
        t.GelHgtI = gel;
        return t;
    }
    static void Unit(int i, int type, std::vector<std::string> gels) {
        Instruments(i).Type = type;
        for (size_t k = 0; k < gels.size(); ++k)
            Instruments(i).GelNumber(static_cast<int64_t>(k) + 1) = gels[k];
    }
    static void Gel(int i, const char* alias, const char* maker, int16_t number, const char* name) {
        Gels(i).Alias = alias;
        Gels(i).Manuf = maker;
        Gels(i).ColorNumber = number;
        Gels(i).ColorName = name;
    }
    static void Gobo(int i, const char* alias, const char* maker, const char* number) {
        Gobos(i).Alias = alias;
        Gobos(i).Manuf = maker;
        Gobos(i).Number = number;
    }
    static void Lamp(int i, const char* code, int16_t qty, float price) {
        Lamps(i).Code = code;
        Lamps(i).Qty = qty;
        Lamps(i).Price1 = price;
    }
    static GripEquipmentType Grip(const char* name, int16_t qty, float price) {
        GripEquipmentType t;
        t.Name = name;
        t.Qty = qty;
        t.Price = price;
        return t;
    }
    static void Placed(int i, const char* name, int16_t kind) {
        GripItems(i).Name = name;
        GripItems(i).Type = kind;
    }
};

// Fixtures under each option: stock, use on every drawing, deleted types and units left out.
TEST_F(EquipmentOrder, FixtureLinesFollowTheQuantityOption) {
    const struct {
        int16_t option;
        std::vector<Row> rows;
    } cases[] = {
        {kOrderCurrentInventory,
         {{"CYC", "Altman Sky Cyc", 2, 2, 2, 80},
          {"ELLIPSOIDAL", "ETC S4 26", 5, 2, 5, 100},
          {"FRESNEL", "Altman 65Q", 0, 1, 0, 40}}},
        {kOrderInventoryPlusUsed,
         {{"CYC", "Altman Sky Cyc", 2, 2, 4, 80},
          {"ELLIPSOIDAL", "ETC S4 26", 5, 2, 7, 100},
          {"FRESNEL", "Altman 65Q", 0, 1, 1, 40}}},
        {kOrderEquipmentUsed,
         {{"CYC", "Altman Sky Cyc", 2, 2, 2, 80},
          {"ELLIPSOIDAL", "ETC S4 26", 5, 2, 2, 100},
          {"FRESNEL", "Altman 65Q", 0, 1, 1, 40}}},
        {kOrderCompleteList,
         {{"CYC", "Altman Sky Cyc", 0, 2, 0, 80},
          {"ELLIPSOIDAL", "ETC S4 26", 0, 2, 0, 100},
          {"FRESNEL", "Altman 65Q", 0, 1, 0, 40}}},
    };
    for (const auto& c : cases) {
        GatherOrderLines(Only(kOrderFixtures, c.option));
        EXPECT_EQ(Lines(), c.rows) << "option " << c.option;
    }
}

// Placed equipment: a grip item counts once, under the table of its own kind; deleted types are
// not ordered; distribution counts placed racks by type.
TEST_F(EquipmentOrder, PlacedEquipmentCountsEachItemOnceUnderItsKind) {
    OrderOptions options = Only(kOrderStands, kOrderEquipmentUsed);
    for (OrderCategory c : {kOrderMounting, kOrderGrip, kOrderDistribution, kOrderDollies})
        options.categories[static_cast<size_t>(c)] = true;
    GatherOrderLines(options);
    EXPECT_EQ(Lines(), (std::vector<Row>{
                           {"STANDS AND MOUNTING EQUIPMENT", "Boom Base", 4, 2, 2, 12},
                           {"STANDS AND MOUNTING EQUIPMENT", "Side Arm", 0, 1, 1, 5},
                           {"GRIP", "Clamp", 6, 1, 1, 2},
                           {"DISTRIBUTION", "Spider", 0, 2, 2, 0},
                       }));
    options.quantityOption = kOrderCurrentInventory;
    GatherOrderLines(options);
    EXPECT_EQ(Lines(), (std::vector<Row>{
                           {"STANDS AND MOUNTING EQUIPMENT", "Boom Base", 4, 2, 4, 12},
                           {"STANDS AND MOUNTING EQUIPMENT", "Side Arm", 0, 1, 0, 5},
                           {"GRIP", "Clamp", 6, 1, 6, 2},
                           {"DISTRIBUTION", "6-Way Rack", 1, 0, 1, 200},
                           {"DISTRIBUTION", "Spider", 0, 2, 0, 0},
                       }));
}

// Every price line takes the discount: fixtures, placed equipment, lamps and stock items alike.
TEST_F(EquipmentOrder, TheDiscountReducesEveryPrice) {
    OrderOptions options = Only(kOrderFixtures, kOrderCurrentInventory, "10");
    for (OrderCategory c : {kOrderStands, kOrderExpendables, kOrderMiscellaneous})
        options.categories[static_cast<size_t>(c)] = true;
    GatherOrderLines(options);
    std::vector<std::pair<std::string, float>> prices;
    for (const Row& r : Lines())
        if (r.price > 0) prices.emplace_back(r.description, r.price);
    EXPECT_EQ(prices, (std::vector<std::pair<std::string, float>>{{"Altman Sky Cyc", 72.0f},
                                                                  {"ETC S4 26", 90.0f},
                                                                  {"Altman 65Q", 36.0f},
                                                                  {"Boom Base", 10.8f},
                                                                  {"HPL 575", 18.0f},
                                                                  {"FHM", 7.2f},
                                                                  {"Gaffer Tape", 18.0f}}));
    for (const char* text : {"150", "abc", "-5"}) {
        options.discountText = text;
        EXPECT_GE(options.Discount(), 0.0) << text;
        EXPECT_LE(options.Discount(), 100.0) << text;
    }
}

// Expendables: colours matched by the alias a unit stores (and an older design's number), each
// colour counted per cut size; lamps by each type's lamp count; gobos by every gate that holds
// the alias; a deleted lamp is never ordered.
TEST_F(EquipmentOrder, ExpendablesAreFoundByTheAliasesUnitsStore) {
    GatherOrderLines(Only(kOrderExpendables, kOrderEquipmentUsed));
    EXPECT_EQ(Lines(), (std::vector<Row>{
                           {"GEL AND FILTERS", "L201  Full CT Blue - 7.5 x 7.5", 0, 1, 1, 0},
                           {"GEL AND FILTERS", "R02  Bastard Amber - 6.25 x 6.25", 0, 1, 1, 0},
                           {"GEL AND FILTERS", "R02  Bastard Amber - 7.5 x 7.5", 0, 1, 1, 0},
                           {"GEL AND FILTERS", "R80  Primary Blue - 7.5 x 7.5", 0, 1, 1, 0},
                           {"LAMPS", "HPL 575", 10, 3, 3, 20},
                           {"LAMPS", "FHM", 0, 6, 6, 8},
                           {"GOBOS", "Rosco  77501, Leaves", 0, 2, 2, 0},
                           {"GOBOS", "GAM  250, Window", 0, 1, 1, 0},
                       }));
    GatherOrderLines(Only(kOrderExpendables, kOrderCompleteList));
    const std::vector<Row> rows = Lines();
    ASSERT_EQ(rows.size(), 3u + 2u + 3u);
    EXPECT_EQ(rows[0], (Row{"GEL AND FILTERS", "L201  Full CT Blue - Roll", 0, 1, 0, 0}));
    EXPECT_EQ(rows[5], (Row{"GOBOS", "Rosco  77501, Leaves", 0, 0, 0, 0}));
}

// The stock cable pieces of a run on 25-foot stock, and the cable lines each option gives.
TEST_F(EquipmentOrder, CableRunsNeedWholeStockPieces) {
    CableLibTypes.ReDim(2);
    CableLibTypes(1).Name = "Stage Pin";
    CableLibTypes(1).Length = 25;
    CableLibTypes(1).Qty = 10;
    CableLibTypes(1).Price = 6;
    CableLibTypes(2).Name = "Stage Pin";
    CableLibTypes(2).Length = 0;
    const struct {
        float feet;
        int16_t pieces;
    } runs[] = {{24, 1}, {25, 1}, {26, 2}, {50, 2}, {51, 3}, {100, 4}};
    Cables.ReDim(static_cast<int32_t>(std::size(runs)));
    for (size_t i = 0; i < std::size(runs); ++i) {
        Cable& c = Cables(static_cast<int64_t>(i) + 1);
        c.Type = "Stage Pin";
        c.Length = 25;
        c.Nodes(1).Flag = -1;
        c.Nodes(2).Flag = -1;
        c.Nodes(2).X = runs[i].feet * 12;
    }
    for (size_t i = 0; i < std::size(runs); ++i) {
        // The run plus one foot of slack, in whole pieces, a piece more only when the part of a
        // piece left over is more than a twentieth of the run.
        EXPECT_EQ(CablePiecesForRun(static_cast<int32_t>(i) + 1), runs[i].pieces)
            << runs[i].feet << " ft";
    }
    Cables(1).Length = 0;  // a run on no stock length takes one piece
    EXPECT_EQ(CablePiecesForRun(1), 1);
    Cables(1).Length = 25;
    GatherOrderLines(Only(kOrderCable, kOrderEquipmentUsed));
    EXPECT_EQ(Lines(), (std::vector<Row>{{"CABLE", "Stage Pin 25 ft", 10, 13, 13, 6}}));
    GatherOrderLines(Only(kOrderCable, kOrderCurrentInventory));
    EXPECT_EQ(Lines(), (std::vector<Row>{{"CABLE", "Stage Pin 25 ft", 10, 6, 10, 6}}));
    MeasureSystem = 2;
    GatherOrderLines(Only(kOrderCable, kOrderCompleteList));
    EXPECT_EQ(Lines(), (std::vector<Row>{{"CABLE", "Stage Pin 25 m", 0, 0, 0, 6},
                                         {"CABLE", "Stage Pin 0 m", 0, 0, 0, 0}}));
}

// Rigging adds nothing; stock items are listed under every option; a deleted one is not.
TEST_F(EquipmentOrder, RiggingAddsNoLineAndStockItemsAlwaysShow) {
    GatherOrderLines(Only(kOrderRigging, kOrderCurrentInventory));
    EXPECT_TRUE(Lines().empty());
    GatherOrderLines(Only(kOrderMiscellaneous, kOrderEquipmentUsed));
    EXPECT_EQ(Lines(), (std::vector<Row>{{"MISCELLANEOUS", "Gaffer Tape", 12, 0, 0, 20}}));
}

// The print list: ordered lines only, each category under its heading with a blank line
// between categories, and two blank lines for the total when prices print.
TEST_F(EquipmentOrder, PrintListHoldsOrderedLinesUnderTheirHeadings) {
    OrderOptions options = Only(kOrderFixtures, kOrderEquipmentUsed);
    options.categories[kOrderMiscellaneous] = true;
    options.categories[kOrderStands] = true;
    GatherOrderLines(options);
    OrderLines(1).Qty = 0;  // CYC: nothing ordered, so no heading either
    PrepInventory4Print(kOrderEquipmentUsed, 0);
    std::vector<std::pair<std::string, std::string>> printed;
    for (int32_t i = 1; i <= OrderPrintLines.UBound(); ++i)
        printed.emplace_back(OrderPrintLines(i).Category, OrderPrintLines(i).Description);
    EXPECT_EQ(printed, (std::vector<std::pair<std::string, std::string>>{
                           {"ELLIPSOIDAL", ""},
                           {"ELLIPSOIDAL", "ETC S4 26"},
                           {"", ""},
                           {"FRESNEL", ""},
                           {"FRESNEL", "Altman 65Q"},
                           {"", ""},
                           {"STANDS AND MOUNTING EQUIPMENT", ""},
                           {"STANDS AND MOUNTING EQUIPMENT", "Boom Base"}}));
    PrepInventory4Print(kOrderEquipmentUsed, -1);
    EXPECT_EQ(OrderPrintLines.UBound(), 10);
    for (OrderLine& line : OrderLines) line.Qty = 0;
    PrepInventory4Print(kOrderEquipmentUsed, 0);
    EXPECT_EQ(OrderPrintLines.UBound(), 0);
}

// Gathering only reads the design.
TEST_F(EquipmentOrder, GatheringChangesNothingInTheDesign) {
    const auto units = Instruments.Items();
    const auto types = FixtureTypes.Items();
    const auto gels = Gels.Items();
    OrderOptions options;
    options.categories.fill(true);
    for (int16_t option = 0; option <= 3; ++option) {
        options.quantityOption = option;
        GatherOrderLines(options);
    }
    EXPECT_EQ(Instruments.Items(), units);
    EXPECT_EQ(FixtureTypes.Items(), types);
    EXPECT_EQ(Gels.Items(), gels);
}

// The order of the generated theatre, every category, under "Equipment Used".
TEST_F(EquipmentOrder, TheTheatresOrderIsItsGoldenTable) {
    largedesign::GenerateLargeDesign();
    OrderOptions options;
    options.categories.fill(true);
    GatherOrderLines(options);
    std::ostringstream table;
    for (const Row& r : Lines()) table << r << "\n";
    const std::string golden =
#include "equipmentorder_theatre.inc"
        ;
    EXPECT_EQ(table.str(), golden);
}

}  // namespace reporttest
