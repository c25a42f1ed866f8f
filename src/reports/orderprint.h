#pragma once
// The printed equipment order: fixed pages measured in inches (7.95 by 10.3), a boxed header (the
// whole order header on page 1, one line on later pages), two columns of ruled rows holding
// OrderPrintLines, and a boxed footer with "Page n of m"; with prices, the total closes the page
// where the list ends.
#include <array>
#include <cstdint>
#include <string>

class ReportCanvas;

// The texts of the order window the header prints.
struct OrderHeader {
    std::array<std::string, 7> customer;  // company, address, city, state, zip, phone, fax
    std::array<std::string, 7> renter;    // the rental company, the same seven
    std::array<std::string, 5> other;     // PO number, date, rental date, return date, note
};

// What a line adds to the order's total: its quantity times its price as the order shows it (to
// the cent), so that the total is the sum of the figures the user reads; 0 for a line without
// either.
double OrderLineAmount(int16_t qty, float price);

// Lines 1 to N of OrderPrintLines.
int16_t CountOrderPrintLines();
// The pages an order of N print lines takes: 54 lines on page 1, 74 on each later page.
int16_t OrderPagesFor(int32_t lines);

// Draws the order on the canvas: every page when page is 0 (the printer: one sheet per page in
// one print job), else that page alone (lowered to the last page and handed back). priceFlag -1
// prints prices and the total. A logo that cannot be read is left out and named in *note; the
// rest of the page prints.
int16_t PrintEquipmentOrder(int16_t quantityOption, int16_t priceFlag, int16_t& page,
                            int16_t reserved, ReportCanvas& canvas, const OrderHeader& header,
                            std::string* note = nullptr);
