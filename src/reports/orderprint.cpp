/*
 * Draws the equipment order, one page or all of them, from the header texts and the shared
 * OrderPrintLines table. PrintEquipmentOrder works out the page count, draws each page's frame
 * through FirstPage or LaterPage, and then has PageLines fill two columns with that page's share
 * of the lines. Positions are in inches, which OrderPage turns into canvas units. The page count,
 * each page's first line and the fill all rest on fixed line counts that must agree with the
 * layouts.
 */
#include "reports/orderprint.h"

#include <cmath>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "reports/equipmentorder.h"
#include "reports/reportcanvas.h"
#include "reports/reportdefs.h"

namespace {

// Twice Rows() of the page's layout: 2 x 27 on the first page, 2 x 37 on later ones. If a layout's
// top, foot or line height changes without these, lines are lost or repeated between pages.
constexpr int32_t kFirstPageLines = 54;
constexpr int32_t kLaterPageLines = 74;

struct OrderPageLayout {
    float Top = 3.0f;
    float Bottom = 10.3f;
    float Left = 0.2f;
    float Right = 7.95f;
    float LineHeight = 0.25f;
    float FooterHeight = 0.3f;
    float ColumnWidth = 3.875f;
    float ColumnGap = 0.3f;

    // Rows of one column: the lines area in rows, less the spare row the total may take.
    int32_t Rows() const {
        // On the first page (10.3 - 3.0 - 0.3) / 0.25 is 28, less 1 is 27. Later pages start at
        // 0.6, so 37.6 rounds to 38 and leaves 37.
        return static_cast<int32_t>(std::nearbyint((Bottom - Top - FooterHeight) / LineHeight)) - 1;
    }
    // The columns start at 0.2 and 4.225, the same places where RuledRows starts its rules.
    float ColumnX(int32_t c) const {
        return Left + static_cast<float>(c) * (ColumnWidth + ColumnGap / 2);
    }
    float RowY(int32_t r) const { return Top + 0.1f + static_cast<float>(r) * LineHeight; }
};

// Gives the fallback wording when the lookup throws a standard exception.
std::string OrderText(int32_t id, const char* fallback) {
    try {
        return GetResourceText(id);
    } catch (const std::exception&) {
        return fallback;
    }
}

// Draws in inches whatever the canvas's own units.
class OrderPage {
  public:
    OrderPage(ReportCanvas& canvas, const OrderPageLayout& layout)
        : c_(canvas), layout_(layout), unit_(canvas.UnitsPerInch()) {
        c_.SetFontName(FONTREPORT);
        c_.SetForeColor(0);
    }
    const OrderPageLayout& Layout() const { return layout_; }
    void Font(float size, bool bold) {
        c_.SetFontSize(size);
        c_.SetFontBold(bold);
        c_.SetFontUnderline(false);
    }
    void Pen(int16_t width) { c_.SetDrawWidth(width); }
    void Text(float x, float y, std::string_view text) {
        c_.SetCurrentX(x * unit_);
        c_.SetCurrentY(y * unit_);
        c_.Print(text, false);
    }
    // The width is measured in the font set at that moment, so Font has to be called first.
    void RightText(float right, float y, std::string_view text) {
        Text(right - Width(text), y, text);
    }
    float Width(std::string_view text) { return c_.TextWidth(text) / unit_; }
    void Line(float x1, float y1, float x2, float y2) {
        c_.Line(x1 * unit_, y1 * unit_, x2 * unit_, y2 * unit_);
    }
    void Box(float x1, float y1, float x2, float y2) {
        Line(x1, y1, x2, y1);
        Line(x2, y1, x2, y2);
        Line(x2, y2, x1, y2);
        Line(x1, y2, x1, y1);
    }
    bool Picture(const std::string& file, float x, float y) {
        return c_.PaintPicture(file, x * unit_, y * unit_);
    }

  private:
    ReportCanvas& c_;
    OrderPageLayout layout_;
    float unit_;
};

OrderPageLayout FirstPageLayout() {
    return OrderPageLayout{};
}

OrderPageLayout LaterPageLayout() {
    OrderPageLayout layout;
    layout.Top = 0.6f;
    return layout;
}

void RuledRows(OrderPage& p) {
    const OrderPageLayout& l = p.Layout();
    p.Font(9, false);
    p.Pen(1);
    const float end2 = l.Left + l.ColumnWidth - l.ColumnGap / 2 - 0.65f;
    const float end3 = l.Left + l.ColumnWidth - l.ColumnGap / 2;
    const float start4 = end3 + l.ColumnGap;
    // The small allowance keeps float error from dropping the last rule, which on the first page
    // falls on the footer's top edge at 10.0.
    const float limit = l.Bottom - l.FooterHeight + 0.001f;
    for (int32_t row = 1;; ++row) {
        const float y = l.Top + static_cast<float>(row) * l.LineHeight;
        if (y > limit) break;
        p.Line(l.Left, y, l.Left + 0.25f, y);
        p.Line(l.Left + 0.3f, y, end2, y);
        p.Line(end2 + 0.05f, y, end3, y);
        p.Line(start4, y, start4 + 0.25f, y);
        p.Line(start4 + 0.3f, y, l.Right - 0.65f, y);
        p.Line(l.Right - 0.6f, y, l.Right, y);
    }
}

void Footer(OrderPage& p, int16_t current, int16_t count) {
    const OrderPageLayout& l = p.Layout();
    p.Pen(3);
    p.Box(l.Left, l.Bottom - l.FooterHeight, l.Right, l.Bottom);
    p.Font(12, true);
    p.Text(
        l.Left + 0.2f, l.Bottom - 0.25f,
        OrderText(3205, "Page") + " " + std::to_string(current) + " of " + std::to_string(count));
}

// Header texts are taken by position: other holds the PO number, the three dates and the note, and
// in customer and renter place 5 is the telephone and 6 the fax.
void FirstPage(OrderPage& p, const OrderHeader& h, int16_t current, int16_t count,
               std::string* note) {
    const OrderPageLayout& l = p.Layout();
    p.Pen(3);
    p.Box(l.Left, 0.3f, l.Right, l.Top);
    p.Pen(1);
    p.Line(l.Left, 1.65f, l.Right, 1.65f);
    p.Line(l.Left + 4.6f, 1.65f, l.Left + 4.6f, l.Top);
    p.Line(l.Left, 2.37f, l.Left + 4.6f, 2.37f);
    p.Font(10, false);
    p.RightText(l.Left + 6.0f, 1.75f, OrderText(640, "PO #:"));
    p.Font(10, true);
    p.Text(l.Left + 6.1f, 1.75f, h.other[0]);
    p.Font(9, false);
    const std::pair<int32_t, const char*> dates[] = {
        {610, "Date:"}, {609, "Rental Date:"}, {611, "Return Date:"}};
    for (size_t i = 0; i < 3; ++i) {
        const float y = 2.0f + 0.25f * static_cast<float>(i);
        p.RightText(l.Left + 6.0f, y, OrderText(dates[i].first, dates[i].second));
        p.Text(l.Left + 6.1f, y, h.other[i + 1]);
    }
    p.Font(28, true);
    p.RightText(l.Right - 0.5f, 0.75f, OrderText(1505, "Shop Order"));
    if (!LogoFile.empty()) {
        std::error_code error;
        const bool exists = std::filesystem::is_regular_file(LogoFile, error);
        // A file that exists but cannot be drawn is reported through note, which may be null; a
        // missing file is passed over silently. The picture is tried before note is tested, so it
        // is drawn without one too.
        if (exists && !p.Picture(LogoFile, l.Left + 0.05f, 0.35f) && note) {
            *note = "The report logo \"" + LogoFile +
                    "\" could not be read as a picture and was left out of the order.";
        }
    }
    const std::string tel = OrderText(3110, "Tel") + ": ";
    const std::string fax = OrderText(3111, "Fax") + ": ";
    p.Font(10, false);
    p.Text(l.Left + 0.2f, 1.75f, h.customer[0]);
    p.Text(l.Left + 0.2f, 1.95f, h.customer[1]);
    p.Text(l.Left + 0.2f, 2.15f, h.customer[2] + "  " + h.customer[3] + "  " + h.customer[4]);
    p.Text(l.Left + 3.2f, 1.95f, tel + h.customer[5]);
    p.Text(l.Left + 3.2f, 2.15f, fax + h.customer[6]);
    p.Font(10, true);
    const std::string renter = OrderText(4902, "Rental Company: ");
    p.Text(l.Left + 0.2f, 2.4f, renter);
    // Measured while the label's bold font is still set; in the plain font the width would not
    // match the printed label.
    const float after = l.Left + 0.2f + p.Width(renter);
    p.Font(10, false);
    p.Text(after, 2.4f, h.renter[0]);
    p.Text(l.Left + 0.2f, 2.6f, h.renter[1]);
    p.Text(l.Left + 0.2f, 2.8f, h.renter[2] + "   " + h.renter[3] + "   " + h.renter[4]);
    p.Text(l.Left + 3.2f, 2.6f, tel + h.renter[5]);
    p.Text(l.Left + 3.2f, 2.8f, fax + h.renter[6]);
    p.Font(10, false);
    p.Text(l.Right - 3.0f, 2.8f, OrderText(4901, "Note:") + " " + h.other[4]);
    RuledRows(p);
    Footer(p, current, count);
}

void LaterPage(OrderPage& p, const OrderHeader& h, int16_t current, int16_t count) {
    const OrderPageLayout& l = p.Layout();
    ResumeNext step;
    step([&] {
        p.Pen(3);
        p.Box(l.Left, 0.3f, l.Right, l.Top);
    });
    step([&] {
        p.Font(10, false);
        p.RightText(l.Left + 6.7f, 0.38f, OrderText(640, "PO #:"));
        p.Font(10, true);
        // Label and number meet at the same x, and the leading space parts them.
        p.Text(l.Left + 6.7f, 0.38f, " " + h.other[0]);
    });
    step([&] {
        p.Font(12, true);
        p.Text(l.Left + 0.2f, 0.35f, OrderText(1505, "Shop Order"));
    });
    step([&] { RuledRows(p); });
    step([&] { Footer(p, current, count); });
}

std::string Money(float value) {
    return vb::Format(value, "#######0.00");
}

// One page's lines from firstLine on, and the total when the list ends on this page.
void PageLines(OrderPage& p, int32_t firstLine, int32_t lines, int16_t priceFlag, bool firstPage) {
    const OrderPageLayout& l = p.Layout();
    const int32_t rows = l.Rows();
    // Reaches one line past what the page holds. That line is not drawn; it only takes the column
    // count to 2 and so shows that the list goes on. With 54 lines the first page ends the list,
    // with 55 it does not.
    const int32_t last =
        std::min(firstLine + (firstPage ? kFirstPageLines : kLaterPageLines), lines);
    int32_t r = -1, c = 0;
    bool ended = true;
    for (int32_t k = firstLine; k <= last; ++k) {
        ++r;
        if (r >= rows) {
            ++c;
            if (c == 2) {
                ended = false;
                break;
            }
            r = 0;
        }
        const OrderLine& line = OrderPrintLines(k);
        const float y = l.RowY(r);
        const float x0 = l.ColumnX(c);
        // An empty description marks a category heading, which takes up a row but adds nothing to
        // the total.
        if (line.Description.empty()) {
            p.Font(8, true);
            p.Text(x0 + 0.4f, y, line.Category);
            continue;
        }
        p.Font(8, false);
        if (line.Qty > 0) p.Text(x0 + 0.05f, y, std::to_string(line.Qty));
        p.Text(x0 + 0.4f, y, line.Description);
        // This is the price of one unit; the quantity comes in only with the total. Prices show
        // only for a priceFlag of exactly -1.
        if (priceFlag == -1 && line.Price > 0) p.RightText(x0 + 3.7f, y, Money(line.Price));
    }
    if (!ended || last < lines || priceFlag != -1) return;
    // The total counts the item lines of the whole list.
    double total = 0;
    for (int32_t k = 1; k <= lines; ++k) {
        const OrderLine& line = OrderPrintLines(k);
        if (!line.Description.empty()) total += OrderLineAmount(line.Qty, line.Price);
    }
    // Leaves one row empty above the total. With 27 rows, a last line in row 25 puts the total in
    // the spare row 27, and one in row 26 leaves no room.
    int32_t row = r + 2;
    if (row > rows) {
        // No room below the last line: the right column's top row when the list ended in the
        // left column, else the spare row at the foot of the right column.
        if (c == 0) {
            row = 0;
            c = 1;
        } else {
            row = rows;
        }
    }
    const float y = l.RowY(row);
    const float x0 = l.ColumnX(c);
    p.Font(8, true);
    p.Text(x0 + 0.4f, y, vb::UCase(OrderText(3624, "Total Price")));
    p.RightText(x0 + 3.7f, y, Money(static_cast<float>(total)));
}

}  // namespace

// Multiplies the price as printed, so the total agrees with the paper: 3 at 2.346 show 2.35 and
// count 7.05, not 7.038.
double OrderLineAmount(int16_t qty, float price) {
    if (qty <= 0 || price <= 0) return 0;
    // The price read back from the text it shows.
    return qty * vb::Val(Money(price));
}

int16_t CountOrderPrintLines() {
    const int32_t upper = OrderPrintLines.UBound();
    return static_cast<int16_t>(std::clamp<int32_t>(upper, 0, 32767));
}

// An empty order still gets one page. The division rounds up: 130 lines leave 76 after the first
// page, and (76 + 73) / 74 gives 2 more, 3 in all.
int16_t OrderPagesFor(int32_t lines) {
    if (lines <= kFirstPageLines) return 1;
    const int32_t more = lines - kFirstPageLines;
    return static_cast<int16_t>(1 + (more + kLaterPageLines - 1) / kLaterPageLines);
}

// A page of 0 prints all pages. A page past the end is lowered to the last one, and the caller
// sees the change because page is a reference.
int16_t PrintEquipmentOrder(int16_t, int16_t priceFlag, int16_t& page, int16_t,
                            ReportCanvas& canvas, const OrderHeader& header, std::string* note) {
    const int32_t lines = CountOrderPrintLines();
    const int16_t count = OrderPagesFor(lines);
    if (page > count) page = count;
    const int16_t first = page == 0 ? int16_t{1} : page;
    const int16_t last = page == 0 ? count : page;
    for (int16_t p = first; p <= last; ++p) {
        ResumeNext step;
        const bool firstPage = p == 1;
        OrderPage drawing(canvas, firstPage ? FirstPageLayout() : LaterPageLayout());
        if (firstPage) {
            step([&] { FirstPage(drawing, header, p, count, note); });
        } else {
            LaterPage(drawing, header, p, count);
        }
        const int32_t from = firstPage ? 1 : (p - 2) * kLaterPageLines + kFirstPageLines + 1;
        step([&] { PageLines(drawing, from, lines, priceFlag, firstPage); });
        if (canvas.IsPrinter() && p < last) step([&] { canvas.NewPage(); });
    }
    if (canvas.IsPrinter()) canvas.EndDoc();
    return 0;
}
