// The printed equipment order on the recording canvas: the page count, one sheet a page on the
// printer, the page a preview asks for, the places of the lines in the two columns and of the
// total, the header texts, and a logo that cannot be read.
#include "reports/orderprint.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <fstream>
#include <string>
#include <vector>

#include "reports/equipmentorder.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"
#include "reports/reports_testing.h"

namespace {

using reporttest::Kind;

class OrderPrint : public ReportsTest {
  protected:
    // A print list of n item lines (quantity 1, price 10) under one heading.
    static void List(int n) {
        OrderPrintLines.ReDim(n);
        for (int i = 1; i <= n; ++i) {
            OrderPrintLines(i).Category = "LAMPS";
            OrderPrintLines(i).Description = "Lamp " + std::to_string(i);
            OrderPrintLines(i).Qty = 1;
            OrderPrintLines(i).Price = 10;
        }
    }
    static OrderHeader Header() {
        OrderHeader h;
        h.customer = {"Ohio Playhouse", "1 Main St", "Dayton",  "OH",
                      "45402",          "555-0100",  "555-0101"};
        h.renter = {"Stage Rentals", "9 Dock Rd", "Columbus", "OH",
                    "43004",         "555-0200",  "555-0201"};
        h.other = {"PO-77", "12/17/2026", "01/05/2027", "02/01/2027", "Deliver to dock"};
        return h;
    }
    // The amount printed beside "TOTAL PRICE", empty when no total printed.
    static std::string Total(const std::vector<RecordedItem>& items) {
        for (size_t i = 0; i + 1 < items.size(); ++i)
            if (items[i].kind == Kind::Text && items[i].text == "TOTAL PRICE")
                return items[i + 1].bold ? items[i + 1].text : std::string("(not bold)");
        return {};
    }
    static const RecordedItem* Find(const std::vector<RecordedItem>& items,
                                    const std::string& text) {
        for (const RecordedItem& item : items)
            if (item.kind == Kind::Text && item.text == text) return &item;
        return nullptr;
    }
};

TEST_F(OrderPrint, PagesHoldFiftyFourLinesThenSeventyFour) {
    const struct {
        int lines;
        int pages;
    } cases[] = {{0, 1}, {54, 1}, {55, 2}, {128, 2}, {129, 3}, {202, 3}, {203, 4}};
    for (const auto& c : cases) {
        EXPECT_EQ(OrderPagesFor(c.lines), c.pages) << c.lines;
        List(c.lines);
        auto printer = RecordingReportCanvas::Printer(11520, 15120);
        int16_t page = 0;
        PrintEquipmentOrder(0, 0, page, 0, printer, Header());
        const auto& items = printer.Items();
        const auto newPages = std::count_if(items.begin(), items.end(), [](const RecordedItem& i) {
            return i.kind == Kind::NewPage;
        });
        const auto ends = std::count_if(items.begin(), items.end(), [](const RecordedItem& i) {
            return i.kind == Kind::EndDoc;
        });
        EXPECT_EQ(newPages, c.pages - 1) << c.lines;
        EXPECT_EQ(ends, 1) << c.lines;
        const std::string last =
            "Page " + std::to_string(c.pages) + " of " + std::to_string(c.pages);
        EXPECT_NE(Find(items, last), nullptr) << c.lines;
    }
}

// Line 55 opens page 2; a preview asking for page 9 of a 3-page order is given page 3.
TEST_F(OrderPrint, APageOfThePreviewIsDrawnAloneAndLoweredToTheLast) {
    List(129);
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
    int16_t page = 2;
    PrintEquipmentOrder(0, 0, page, 0, preview, Header());
    const auto& items = preview.Items();
    const RecordedItem* first = Find(items, "Lamp 55");
    ASSERT_NE(first, nullptr);
    EXPECT_NEAR(first->x, 0.6f, 1e-4);
    EXPECT_NEAR(first->y, 0.7f, 1e-4);
    EXPECT_EQ(Find(items, "Lamp 54"), nullptr);
    EXPECT_NE(Find(items, "Lamp 128"), nullptr);
    EXPECT_EQ(Find(items, "Lamp 129"), nullptr);
    EXPECT_NE(Find(items, " PO-77"), nullptr);  // later pages: one blank before the number
    EXPECT_EQ(Find(items, "Ohio Playhouse"), nullptr);
    preview.ClearItems();
    page = 9;
    PrintEquipmentOrder(0, 0, page, 0, preview, Header());
    EXPECT_EQ(page, 3);
    EXPECT_NE(Find(preview.Items(), "Lamp 129"), nullptr);
    EXPECT_NE(Find(preview.Items(), "Page 3 of 3"), nullptr);
}

// Page 1: two columns of 27 rows, the header blocks and texts where the form puts them.
TEST_F(OrderPrint, FirstPageHeaderAndColumns) {
    List(54);
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
    int16_t page = 1;
    PrintEquipmentOrder(0, -1, page, 0, preview, Header());
    const auto& items = preview.Items();
    const struct {
        const char* text;
        float x, y;
    } places[] = {{"Lamp 1", 0.6f, 3.1f},
                  {"Lamp 27", 0.6f, 3.1f + 26 * 0.25f},
                  {"Lamp 28", 4.625f, 3.1f},
                  {"Ohio Playhouse", 0.4f, 1.75f},
                  {"Dayton  OH  45402", 0.4f, 2.15f},
                  {"Columbus   OH   43004", 0.4f, 2.8f},
                  {"Tel: 555-0100", 3.4f, 1.95f},
                  {"PO-77", 6.3f, 1.75f},
                  {"Note: Deliver to dock", 4.95f, 2.8f},
                  {"Page 1 of 1", 0.4f, 10.05f}};
    for (const auto& p : places) {
        const RecordedItem* item = Find(items, p.text);
        ASSERT_NE(item, nullptr) << p.text;
        EXPECT_NEAR(item->x, p.x, 1e-4) << p.text;
        EXPECT_NEAR(item->y, p.y, 1e-4) << p.text;
    }
    const RecordedItem* title = Find(items, "Shop Order");
    ASSERT_NE(title, nullptr);
    EXPECT_TRUE(title->bold);
    EXPECT_EQ(title->fontSize, 28);
    // The "10.00" of each line is right-aligned to 3.7 in. past its column.
    int prices = 0;
    for (const RecordedItem& item : items)
        if (item.kind == Kind::Text && item.text == "10.00") ++prices;
    EXPECT_EQ(prices, 54);
}

// Where the total goes: two rows below the last line, the spare row at the foot of a column,
// or the top of the right column; the total counts ordered item lines only.
TEST_F(OrderPrint, TheTotalFollowsTheLastLine) {
    const struct {
        int lines;
        float x, y;
    } cases[] = {{0, 0.6f, 3.35f},                  // an empty order: row 1 of the left column
                 {3, 0.6f, 3.1f + 4 * 0.25f},       // one blank row after line 3
                 {26, 0.6f, 3.1f + 27 * 0.25f},     // line 26 in row 25: the spare row 27
                 {27, 4.625f, 3.1f},                // the left column full: right column, top
                 {54, 4.625f, 3.1f + 27 * 0.25f}};  // both full: the right column's spare row
    for (const auto& c : cases) {
        List(c.lines);
        auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
        int16_t page = 1;
        PrintEquipmentOrder(0, -1, page, 0, preview, Header());
        const RecordedItem* total = Find(preview.Items(), "TOTAL PRICE");
        ASSERT_NE(total, nullptr) << c.lines;
        EXPECT_NEAR(total->x, c.x, 1e-4) << c.lines;
        EXPECT_NEAR(total->y, c.y, 1e-4) << c.lines;
        const std::string amount = c.lines == 0 ? "0.00" : std::to_string(c.lines * 10) + ".00";
        EXPECT_EQ(Total(preview.Items()), amount) << c.lines;
    }
    // Headings, blank lines and unordered lines add nothing; without prices no total prints.
    List(3);
    OrderPrintLines(2).Qty = 0;
    OrderPrintLines(3).Description.clear();
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
    int16_t page = 1;
    PrintEquipmentOrder(0, -1, page, 0, preview, Header());
    EXPECT_EQ(Total(preview.Items()), "10.00");
    preview.ClearItems();
    PrintEquipmentOrder(0, 0, page, 0, preview, Header());
    EXPECT_EQ(Find(preview.Items(), "TOTAL PRICE"), nullptr);
    EXPECT_EQ(Find(preview.Items(), "10.00"), nullptr);
}

// The printed total is the sum of the printed quantities times the printed prices: a price that
// prints rounded to the cent counts as it prints.
TEST_F(OrderPrint, TheTotalAddsThePricesAsPrinted) {
    const struct {
        float price;
        int16_t qty;
        const char* shown;  // the line's printed price
        const char* total;
    } cases[] = {{99.995f, 2, "100.00", "200.00"},
                 {10.005f, 3, "10.01", "30.03"},
                 {0.004f, 5, "0.00", "0.00"},
                 {12.5f, 4, "12.50", "50.00"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.shown);
        List(2);
        OrderPrintLines(1).Price = c.price;
        OrderPrintLines(1).Qty = c.qty;
        OrderPrintLines(2).Qty = 0;
        auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
        int16_t page = 1;
        PrintEquipmentOrder(0, -1, page, 0, preview, Header());
        EXPECT_NE(Find(preview.Items(), c.shown), nullptr);
        EXPECT_EQ(Total(preview.Items()), c.total);
    }
}

// A logo file that is no picture is left out with a note; the rest of page 1 prints.
TEST_F(OrderPrint, AnUnreadableLogoIsLeftOutAndTheRestPrints) {
    const std::string logo = (folder_ / "logo.bmp").string();
    std::ofstream(logo) << "not a picture";
    LogoFile = logo;
    List(2);
    auto preview = RecordingReportCanvas::Preview(0, 0, 8, 11);
    int16_t page = 1;
    std::string note;
    PrintEquipmentOrder(0, 0, page, 0, preview, Header(), &note);
    EXPECT_NE(note.find("logo.bmp"), std::string::npos);
    EXPECT_NE(Find(preview.Items(), "Ohio Playhouse"), nullptr);
    EXPECT_NE(Find(preview.Items(), "Lamp 2"), nullptr);
    EXPECT_NE(Find(preview.Items(), "Page 1 of 1"), nullptr);
    // A picture that loads is painted at the top left of the header box, and no note is made.
    preview.ClearItems();
    preview.SetLoadablePictures({logo});
    note.clear();
    PrintEquipmentOrder(0, 0, page, 0, preview, Header(), &note);
    EXPECT_TRUE(note.empty());
    const auto& items = preview.Items();
    const auto picture = std::find_if(
        items.begin(), items.end(), [](const RecordedItem& i) { return i.kind == Kind::Picture; });
    ASSERT_NE(picture, items.end());
    EXPECT_NEAR(picture->x, 0.25f, 1e-4);
    EXPECT_NEAR(picture->y, 0.35f, 1e-4);
}

}  // namespace
