// The lamp list and the inventory list: their rows, counts and columns, the printer's
// continuation header, and a fixture library left in its order.
#include <gtest/gtest.h>

#include <algorithm>

#include "model/components_inventory.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "reports/listrun.h"
#include "reports/reportcanvas.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

class EquipmentLists : public ReportsTest {
  protected:
    void SetUp() override {
        ReportsTest::SetUp();
        LoadReportDefsSorted();
        FixtureTypes.ReDim(4);
        Type(1, "Source Four", "ETC", "26deg", "HPL575 ", 1, 0, 3);
        Type(2, "Par", "ETC", "Twin", "HPL575", 2, 0, 0);
        Type(3, "Mover", "Martin", "Mac", "HPL575", 1, 2, 1);
        FixtureTypes(3).FxWattage = 0;
        Type(4, "Zoom", "Altman", "Shakespeare", "", 0, 0, 1);
        FixtureTypes(4).Flag = -1;
        Lamps.ReDim(3);
        Lamps(1).Code = "HPL575";
        Lamps(1).Wattage = 575;
        Lamps(1).Voltage = 115;
        Lamps(1).Manuf = "Ushio";
        Lamps(2).Code = "hpl575";
        Lamps(3).Code = "FEL";
        Instruments.ReDim(7);
        for (int i = 1; i <= 3; ++i) Instruments(i).Type = 1;
        for (int i = 4; i <= 5; ++i) Instruments(i).Type = 2;
        Instruments(6).Type = 4;
        Instruments(7).Type = 1;
        Instruments(7).Flag = -1;
    }
    static void Type(int t, const char* kind, const char* manuf, const char* model,
                     const char* lamp, int16_t lamps, int16_t moveable, int16_t qty) {
        FixtureType& type = FixtureTypes(t);
        type.Type = kind;
        type.Manuf = manuf;
        type.Model = model;
        type.Lamp = lamp;
        type.NumLamps = lamps;
        type.Moveable = moveable;
        type.Qty = qty;
    }
    // The rows: texts of each line between the band and "End of Report", left to right.
    static std::vector<ReportCells> Rows(const RecordingReportCanvas& canvas) {
        return LinesUpToTheEnd(canvas);
    }
};

TEST_F(EquipmentLists, LampListCountsTheLampsOfLiveInstrumentsFixtureTypes) {
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintLampList(canvas);
    // Qty 300, Code 1000, Volts 2440, Watts 3140, Temp K 3840, Lumens 4540, Hours 5240,
    // Supplier 5940. 3 x 1 + 2 x 2 lamps; the trailing space of type 1's code still matches;
    // "hpl575" differs in case; FEL is used by nothing.
    EXPECT_EQ(Rows(canvas),
              (std::vector<ReportCells>{
                  {{"7", 300}, {"HPL575", 1000}, {"115", 2440}, {"575", 3140}, {"Ushio", 5940}}}));
    EXPECT_EQ(canvas.Texts().front(), "Lamp List");
    EXPECT_EQ(canvas.Texts().back(), "End of Report");
    EXPECT_EQ(canvas.Items().back().kind, Kind::EndDoc);
}

TEST_F(EquipmentLists, InventoryListComparesStockWithUse) {
    const auto library = FixtureTypes;
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintInventoryList(canvas);
    // Stock 300, Used 1000, Rent 1700, Type 2400, Watts 5260, Notes 5960; by kind: Mover,
    // Par, Source Four; the deleted zoom never shows. The mover in stock but unused shows no
    // watts for its FxWattage 0; the Source Four's lamp code with a trailing space finds no lamp.
    EXPECT_EQ(Rows(canvas), (std::vector<ReportCells>{
                                {{"1", 300}, {"0", 1000}, {"Martin  Mac", 2400}},
                                {{"2", 1000}, {"2", 1700}, {"ETC  Twin", 2400}, {" 575 ", 5260}},
                                {{"3", 300}, {"3", 1000}, {"ETC  26deg", 2400}},
                            }));
    ASSERT_EQ(FixtureTypes.UBound(), library.UBound());
    for (int t = 1; t <= FixtureTypes.UBound(); ++t)
        EXPECT_TRUE(FixtureTypes(t) == library(t)) << t;
}

TEST_F(EquipmentLists, ComponentListCountsLinkedComponentsOfLiveInstruments) {
    Components.ReDim(4);
    const struct {
        int16_t id, qty, flag;
        const char* manuf;
        const char* name;
    } components[] = {{10, 2, 0, " ETC ", "Lens tube"},
                      {11, 6, 0, "ETC", "Base cap"},
                      {12, 0, 0, "Rosco", "Unused"},
                      {13, 5, -1, "Gone", "Deleted"}};
    for (int c = 0; c < 4; ++c) {
        Component& component = Components(c + 1);
        component.ID = components[c].id;
        component.Qty = components[c].qty;
        component.Flag = components[c].flag;
        component.Manuf = components[c].manuf;
        component.Name = components[c].name;
    }
    ComponentReferences.ReDim(4);
    const struct {
        int16_t item, component, flag;
    } links[] = {{1, 10, 0}, {2, 10, 0}, {2, 10, 0}, {1, 11, -1}};
    for (int r = 0; r < 4; ++r) {
        ComponentReferences(r + 1).ItemID = links[r].item;
        ComponentReferences(r + 1).ComponentID = links[r].component;
        ComponentReferences(r + 1).Flag = links[r].flag;
        ComponentReferences(r + 1).Qty = 9;  // plays no part
    }
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintComponentList(canvas);
    // Stock 300, Used 1000, Rent 1700, Manufacturer 2400, Name 5260. Lens tube: three live
    // Source Fours and two Pars linked twice: 3 + 2 x 2 = 7 used, 5 to rent; the base cap's
    // link is deleted, so it shows its stock alone.
    EXPECT_EQ(Rows(canvas),
              (std::vector<ReportCells>{
                  {{"2", 300}, {"7", 1000}, {"5", 1700}, {"ETC", 2400}, {"Lens tube", 5260}},
                  {{"6", 300}, {"ETC", 2400}, {"Base cap", 5260}},
              }));
    EXPECT_EQ(canvas.Texts().front(), "Component Inventory");
}

TEST_F(EquipmentLists, AccessoryScheduleCountsEachAccessoryPerFixtureType) {
    FixtureTypes(1).Notes = " Check lamps ";
    FixtureTypes(2).Manuf = "";
    Instruments(1).Accessory = "AAB";  // the code A twice
    Instruments(2).Accessory = "A";
    Instruments(4).Accessory = "A,";  // a code no accessory kind has
    Instruments(7).Accessory = "A";   // deleted
    const std::string a = AccessoryKinds(1).Name, b = AccessoryKinds(2).Name;
    ASSERT_EQ(AccessoryKinds(1).Code, "A");
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintAccessorySchedule(canvas);
    // Qty 300, Accessory 1000, Instrument Type 3160, Notes 5320; groups by the accessory's
    // name, then the type; the count a bare number.
    std::vector<ReportCells> expected = {
        {{" 1 ", 300}, {",", 1000}, {"Twin", 3160}},
        {{" 1 ", 300}, {a, 1000}, {"Twin", 3160}},
        {{" 3 ", 300}, {a, 1000}, {"ETC 26deg", 3160}, {"Check lamps", 5320}},
        {{" 1 ", 300}, {b, 1000}, {"ETC 26deg", 3160}, {"Check lamps", 5320}},
    };
    std::sort(expected.begin(), expected.end(), [](const ReportCells& x, const ReportCells& y) {
        return x[1].first != y[1].first ? x[1].first < y[1].first : x[2].first < y[2].first;
    });
    EXPECT_EQ(Rows(canvas), expected);
    int rules = 0;
    for (const RecordedItem& item : canvas.Items()) rules += item.kind == Kind::Line;
    EXPECT_EQ(rules, 5) << "a rule above each group and one under the last";
}

TEST_F(EquipmentLists, GroupSummaryListsEachGroupsChannelsInNumberOrder) {
    GroupNames.ReDim(3);
    GroupNames(1) = "Reds";
    GroupNames(2) = "Blues";
    GroupNames(3) = "0";
    FixtureTypes(1).NumCircuits = 3;
    FixtureTypes(2).NumCircuits = 1;
    // Unit 1: three circuits on channel 20 in Reds; units 2 and 3: channel 10 and 9 in Reds;
    // unit 4 shares channel 5 with unit 5 in another group; unit 6 in the group named "0".
    const struct {
        int unit;
        const char* channel;
        int16_t group;
    } circuits[] = {{1, "20", 1}, {2, "10", 1}, {3, "9", 1}, {4, "5", 1}, {5, "5", 2}, {6, "7", 3}};
    for (const auto& c : circuits) {
        Instrument& unit = Instruments(c.unit);
        for (int k = 1; k <= 3; ++k) {
            unit.ChannelNumber(k) = c.channel;
            unit.GroupNumber(k) = c.group;
            unit.Purpose(k) = "P" + std::to_string(c.unit);
        }
    }
    Instruments(4).Type = 2;
    Instruments(5).Type = 2;
    Instruments(5).Flag = 0;
    Instruments(6).Type = 2;
    Instruments(6).Flag = 0;
    auto canvas = RecordingReportCanvas::Printer(15840, 12240);
    PrintGroupSummary(canvas);
    // Group 300, Channel 1740, Purpose 3180, Notes 5340.
    EXPECT_EQ(Rows(canvas), (std::vector<ReportCells>{
                                {{"0", 300}, {"7", 1740}, {"P6", 3180}},
                                {{"Blues", 300}, {"5", 1740}, {"P5", 3180}},
                                {{"Reds", 300}, {"5", 1740}, {"P4", 3180}},
                                {{"9", 1740}, {"P3", 3180}},
                                {{"10", 1740}, {"P2", 3180}},
                                {{"20", 1740}, {"P1", 3180}},
                            }));
    int rules = 0;
    for (const RecordedItem& item : canvas.Items()) rules += item.kind == Kind::Line;
    EXPECT_EQ(rules, 4) << "a rule above each group and one under the last line";
}

TEST_F(EquipmentLists, PrinterBreaksWithTheContinuationLine) {
    Lamps.ReDim(40);
    FixtureTypes.ReDim(40);
    Instruments.ReDim(40);
    for (int l = 1; l <= 40; ++l) {
        Lamps(l).Code = "L" + std::to_string(l);
        FixtureTypes(l).Lamp = Lamps(l).Code;
        FixtureTypes(l).NumLamps = 1;
        Instruments(l).Type = l;
        Instruments(l).Flag = 0;
    }
    auto canvas = RecordingReportCanvas::Printer(15840, 6000);
    PrintLampList(canvas);
    const std::vector<std::string> texts = canvas.Texts();
    EXPECT_NE(std::find(texts.begin(), texts.end(), "Lamp List  Page: 2"), texts.end());
    int rules = 0;
    for (const RecordedItem& item : canvas.Items()) {
        rules += item.kind == Kind::Line;
        if (item.kind == Kind::Text) {
            EXPECT_LE(item.y, 6000) << item.text;
        }
    }
    EXPECT_EQ(rules, 40);
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 5);
    PrintLampList(preview);
    const std::vector<std::string> previewTexts = preview.Texts();
    EXPECT_EQ(std::find(previewTexts.begin(), previewTexts.end(), "Lamp List  Page: 2"),
              previewTexts.end());
}

}  // namespace
