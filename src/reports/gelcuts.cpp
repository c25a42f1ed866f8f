/*
 * Turns the coloured slots of the live instruments into two printed lists: the cuts needed and the
 * sheets to buy. FillGelCutRows makes one row per filled slot behind an unused row 0,
 * SortGelCutRows orders them, and GelCutLines or GelSheetLines folds equal rows into lines that
 * the two Print functions send to a ListRun. Sorting has to come before folding, because lines
 * keep the order in which their keys first appear. Slots whose gel is not in Gels travel along
 * with a CutCount of 0, and both folding steps pass over them.
 */
#include "reports/gelcuts.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_instrument.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "platform/strings/resourcestrings.h"
#include "reports/listrun.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

namespace {

// Twips run 1440 to the inch, so this is a little over an inch, handed to BeforeRow ahead of each
// line of the cut list.
constexpr float kGelReserveTwips = 1500;
constexpr float kSheetReserveTwips = 1100;

std::string SizeNumber(float value) {
    return vb::Trim(vb::CStr(value));
}

// Pads a one-digit number so that it sorts as text before the two-digit ones: maker "Rosco" with 2
// gives "R02", with 27 "R27". A negative number is not padded, and a gel with no maker gets the
// number alone.
std::string ColorKeyOf(const GelColor& gel) {
    std::string number = std::to_string(gel.ColorNumber);
    if (gel.ColorNumber >= 0 && number.size() < 2) number.insert(0, "0");
    return (gel.Manuf.empty() ? std::string() : gel.Manuf.substr(0, 1)) + number;
}

// Changes the ASCII letters a to z only; other bytes stay, whatever the locale.
std::string Upper(std::string text) {
    for (char& c : text)
        if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
    return text;
}

// Searches Gels from entry 1 and returns the first exact match as a pointer into the table, or
// null when no gel has the alias.
const GelColor* GelOf(const std::string& alias) {
    for (int32_t g = 1; g <= Gels.UBound(); ++g)
        if (Gels(g).Alias == alias) return &Gels(g);
    return nullptr;
}

// Lamps per circuit, rounded, and at least 1: 3 lamps on 2 circuits give 1.5 and so 2 cuts, 5 on 2
// give 2.5 and also 2, and 0 lamps still count as 1. The test for 0 circuits keeps the division
// defined.
int16_t CutsPerSlot(const FixtureType* type) {
    if (!type) return 1;
    if (type->NumCircuits == 0) return 1;
    const double cuts =
        std::nearbyint(static_cast<double>(type->NumLamps) / type->NumCircuits);  // half to even
    return static_cast<int16_t>(std::max(cuts, 1.0));
}

// A hung unit takes the name of its position, empty if the lookup finds none. A free unit uses its
// own text, and a blank one gets a fixed heading so that such units still form a group.
std::string PositionTextOf(const Instrument& unit) {
    if (unit.HolderNumber > 0) {
        const LightingPosition* position = PositionOf(unit);
        return position ? position->Name : std::string();
    }
    if (vb::Trim(unit.Position).empty()) return "Unnamed Lighting Position";
    return unit.Position;
}

// The maker's sheet: ROSCO, LEE, GAM or APOLLO by name, ROSCO for any other.
const GelMaker* SheetOf(const std::string& makerName) {
    // GelMakers is counted from 0, unlike Gels and Instruments, so an upper bound below 0 means an
    // empty table. The caller then gets null and has to test for it.
    if (GelMakers.UBound() < 0) return nullptr;
    for (int32_t m = 0; m <= GelMakers.UBound(); ++m)
        if (GelMakers(m).Name == makerName) return &GelMakers(m);
    // The fallback is whichever maker stands first in the table, so the order of its entries
    // matters.
    return &GelMakers(0);
}

// Sheet sizes are held in inches. Metric text is rounded to whole centimetres: 20 by 24 inches is
// 50.8 by 60.96, shown as "51cm X 61cm". The rounding is for the text alone; GelSheetLines
// calculates with the exact size.
std::string SheetText(const GelMaker& sheet, bool imperial) {
    if (imperial)
        return SizeNumber(sheet.SheetWidth) + "in. X " + SizeNumber(sheet.SheetHeight) + "in.";
    return std::to_string(static_cast<int64_t>(std::nearbyint(sheet.SheetWidth * 2.54))) + "cm X " +
           std::to_string(static_cast<int64_t>(std::nearbyint(sheet.SheetHeight * 2.54))) + "cm";
}

}  // namespace

std::vector<GelCutRow> FillGelCutRows(bool imperial) {
    // Row 0 stays blank, so the loops over the rows start at 1 and an empty design still returns
    // one row.
    std::vector<GelCutRow> rows(1);
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const FixtureType* type = FixtureTypeOf(unit);
        // Twelve slots beyond the type's circuits are looked at, up to 24: one circuit gives 13,
        // twelve or more give 24, and a unit without a type gives 12.
        const int slots = std::min(24, (type ? std::max<int>(type->NumCircuits, 0) : 0) + 12);
        for (int k = 1; k <= slots; ++k) {
            const std::string alias = vb::Trim(unit.GelNumber(k));
            // Both a blank slot and the text "0" mean no colour, and neither makes a row.
            if (alias.empty() || alias == "0") continue;
            GelCutRow row;
            if (const GelColor* gel = GelOf(alias)) {
                row.ColorKey = ColorKeyOf(*gel);
                row.MakerName = Upper(gel->Manuf);
                if (type) {
                    // Metric sizes are the millimetre fields where set, else the inch sizes
                    // in whole millimetres.
                    auto metric = [](float millimetres, float inches) {
                        // A frame of 6.25 inches with no millimetre size becomes 158.75, rounded
                        // to 159.
                        return millimetres != 0 ? millimetres
                                                : static_cast<float>(std::nearbyint(inches * 25.4));
                    };
                    const float width =
                        imperial ? type->GelWidI : metric(type->GelWidM, type->GelWidI);
                    const float height =
                        imperial ? type->GelHgtI : metric(type->GelHgtM, type->GelHgtI);
                    row.SizeText = SizeNumber(width) + " x " + SizeNumber(height);
                    row.TypeText = vb::Trim(type->Manuf + " " + type->Model);
                    row.CutWidth = width;
                    row.CutHeight = height;
                }
                // A missing size, or a unit without a type, counts as a cut of 7 inches or 180 mm.
                // GelSheetLines divides by these fields, so they must not stay 0. SizeText is
                // already built and does not take up the substitute.
                const float uncut = imperial ? 7.0f : 180.0f;
                if (row.CutWidth == 0) row.CutWidth = uncut;
                if (row.CutHeight == 0) row.CutHeight = uncut;
                row.PositionText = PositionTextOf(unit);
                row.GelAlias = vb::Trim(gel->Alias);
                row.GelName = vb::Trim(gel->ColorName);
                row.CutCount = CutsPerSlot(type);
            }
            // A gel that was not found is still added, with blank texts and CutCount 0.
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

void SortGelCutRows(std::vector<GelCutRow>& rows, GelCutOrder sort) {
    // Row 0 plus at most one real row leaves nothing to order.
    if (rows.size() <= 2) return;
    auto key = [sort](const GelCutRow& r) {
        // The separator sorts below printable characters, so a short field comes before a longer
        // one that starts with it. Comparison is by text, so "R132" comes before "R27".
        const std::string colour = r.ColorKey + '\x01' + r.MakerName;
        switch (sort) {
            case GelCutOrder::Instrument:
                return r.TypeText + '\x01' + colour + '\x01' + r.SizeText;
            case GelCutOrder::Position:
                return r.PositionText + '\x01' + colour + '\x01' + r.SizeText;
            default:
                return colour + '\x01' + r.SizeText + '\x01' + r.TypeText;
        }
    };
    // Starting at begin() + 1 keeps the blank row in front. Rows with equal keys stay in the order
    // of the instrument table.
    std::stable_sort(rows.begin() + 1, rows.end(),
                     [&](const GelCutRow& a, const GelCutRow& b) { return key(a) < key(b); });
}

// The lines point into rows, so the caller must keep that vector alive and must not resize or sort
// it while the lines are in use.
std::vector<GelCutLine> GelCutLines(std::vector<GelCutRow>& rows, int16_t choice) {
    std::vector<GelCutLine> lines;
    std::map<std::string, size_t> byKey;
    for (size_t r = 1; r < rows.size(); ++r) {
        GelCutRow& row = rows[r];
        if (row.CutCount < 1) continue;  // a gel the inventory does not hold
        const std::string colour = row.ColorKey + '\x01' + row.MakerName;
        std::string key, group;
        if (choice == 1) {
            // Size is not part of this key, so a line by type shows the size of its first row.
            group = row.TypeText;
            key = group + '\x01' + colour;
        } else if (choice == 2) {
            group = row.PositionText;
            key = group + '\x01' + colour + '\x01' + row.SizeText;
        } else {
            key = colour + '\x01' + row.SizeText;
        }
        // emplace leaves a known key alone and returns its entry, so found holds the right line
        // index either way. Slots of 2 and 1 cuts under one key make a single line with 3.
        const auto [found, added] = byKey.emplace(key, lines.size());
        if (added) lines.push_back({group, 0, &row});
        lines[found->second].cuts += row.CutCount;
        // Marks the row as taken into a line; this is why the rows come in as non-const.
        row.Counted = -1;
    }
    return lines;
}

std::vector<GelSheetLine> GelSheetLines(bool imperial) {
    std::vector<GelCutRow> rows = FillGelCutRows(imperial);
    SortGelCutRows(rows, GelCutOrder::Color);
    // Cuts per colour and size, then sheets per colour with the fractions of its sizes added.
    struct Size {
        size_t first;
        int32_t cuts = 0;
    };
    // The map sorts by its own key, so this list keeps the sizes in the order of the sorted rows.
    std::vector<std::string> sizeOrder;
    std::map<std::string, Size> sizes;
    for (size_t r = 1; r < rows.size(); ++r) {
        if (rows[r].CutCount < 1) continue;
        const std::string key =
            rows[r].ColorKey + '\x01' + rows[r].MakerName + '\x01' + rows[r].SizeText;
        const auto [found, added] = sizes.emplace(key, Size{r});
        if (added) sizeOrder.push_back(key);
        found->second.cuts += rows[r].CutCount;
    }
    std::vector<GelSheetLine> lines;
    std::map<std::string, size_t> byColour;
    std::vector<double> figures;
    for (const std::string& key : sizeOrder) {
        const Size& size = sizes.at(key);
        const GelCutRow& row = rows[size.first];
        const GelMaker* sheet = SheetOf(row.MakerName);
        const std::string colour = row.ColorKey + '\x01' + row.MakerName;
        const auto [found, added] = byColour.emplace(colour, lines.size());
        if (added) {
            // The row is copied, because the local rows are gone once the function returns.
            // figures grows together with lines and shares its index.
            lines.push_back({row, sheet ? SheetText(*sheet, imperial) : std::string(), 0, {}});
            figures.push_back(0);
        }
        int32_t perSheet = 0;
        if (sheet) {
            // Whole cuts across times whole cuts down, without turning the cut: 6.25 inches square
            // on a 20 by 24 sheet gives 3.2 and 3.84, so 3 x 3 = 9. In metric both sides are
            // brought to centimetres first.
            const double across = imperial ? sheet->SheetWidth / row.CutWidth
                                           : (sheet->SheetWidth * 2.54) / (row.CutWidth / 10.0);
            const double down = imperial ? sheet->SheetHeight / row.CutHeight
                                         : (sheet->SheetHeight * 2.54) / (row.CutHeight / 10.0);
            perSheet =
                static_cast<int32_t>(std::floor(across)) * static_cast<int32_t>(std::floor(down));
        }
        if (perSheet <= 0) {
            // No sheet of the maker holds this cut: reported, never divided by.
            GelSheetLine& line = lines[found->second];
            // Only the first cut that does not fit is named; the colour's other sizes still add to
            // its sheets.
            if (line.oversize.empty())
                line.oversize = SizeNumber(row.CutWidth) + " x " + SizeNumber(row.CutHeight);
            continue;
        }
        // Fractions are added before rounding up, so sizes share sheets: 10 cuts at 9 per sheet
        // and 3 at 4 make 1.11 + 0.75 = 1.86, which is 2 sheets and not 3.
        figures[found->second] += static_cast<float>(size.cuts) / static_cast<float>(perSheet);
    }
    // Narrowing to float drops tiny excesses before ceil: three sizes of a third of a sheet each
    // add up to slightly over 1 in double, yet give 1 sheet.
    for (size_t l = 0; l < lines.size(); ++l)
        lines[l].sheets = static_cast<int32_t>(std::ceil(static_cast<float>(figures[l])));
    return lines;
}

void PrintGelCutList(ReportCanvas& canvas, int16_t choice) {
    const int32_t choiceText = choice == 1 ? 3036 : choice == 2 ? 3037 : 3035;
    ListRun run(canvas, 5, GetResourceText(3065) + " - " + GetResourceText(choiceText));
    if (choice < 0 || choice > 2) {
        // A choice the window does not offer: the page header, an empty line and the end.
        if (canvas.IsPrinter()) ResumeNextStep([&] { PrintReportHeader(canvas, 5); });
        ResumeNextStep([&] {
            canvas.SetFontSize(REPORTFONTSIZETITLE);
            canvas.SetFontBold(true);
            canvas.NewLine();
            canvas.SetCurrentX(ReportMargin(5, canvas));
        });
        run.Close();
        return;
    }
    std::vector<GelCutRow> rows = FillGelCutRows(MeasureSystem == 1);
    // The order has to match choice, since the headings below are printed whenever the group
    // changes from one line to the next.
    SortGelCutRows(rows, choice == 1   ? GelCutOrder::Instrument
                         : choice == 2 ? GelCutOrder::Position
                                       : GelCutOrder::Color);
    const std::vector<GelCutLine> lines = GelCutLines(rows, choice);
    // On the printer the list prints its own page header, once its rows are made; the preview
    // run prints it before the call.
    if (canvas.IsPrinter()) ResumeNextStep([&] { PrintReportHeader(canvas, 5); });
    if (choice == 0) {
        run.Open();
    } else {
        ResumeNextStep([&] {
            canvas.SetFontSize(REPORTFONTSIZETITLE);
            canvas.SetFontBold(true);
            canvas.NewLine();
            canvas.SetCurrentX(ReportMargin(5, canvas));
            canvas.Print(GetResourceText(3065) + " - " + GetResourceText(choiceText));
            canvas.SetFontBold(false);
            canvas.SetFontSize(REPORTFONTSIZEBODY);
        });
    }
    std::string group;
    for (const GelCutLine& line : lines) {
        // The summary has no groups; its opening comes from run.Open() above.
        if (choice != 0 && line.group != group) {
            ResumeNextStep([&] {
                canvas.NewLine();
                if (canvas.IsPrinter()) canvas.SetFontSize(REPORTFONTSIZETITLE);
                canvas.SetCurrentX(ReportMargin(5, canvas));
                canvas.SetFontBold(true);
                canvas.Print(line.group);
                PrintColumnHeaders(5, true, canvas);
            });
            group = line.group;
        }
        run.BeforeRow(kGelReserveTwips);
        run.Field(7, PlainNumber(line.cuts), CellKind::Value);
        run.Field(12, line.row->ColorKey, CellKind::Value);
        run.Field(5, line.row->SizeText, CellKind::Value);
        run.Field(4, line.row->GelAlias, CellKind::Value);
        run.Field(6, line.row->GelName, CellKind::Words);
        run.EndRow();
    }
    run.Close();
}

void PrintGelSheetCount(ReportCanvas& canvas) {
    ListRun run(canvas, 19, GetResourceText(3086));
    const bool imperial = MeasureSystem == 1;
    const std::vector<GelSheetLine> lines = GelSheetLines(imperial);
    run.Open();
    for (const GelSheetLine& line : lines) {
        // A colour may have sheets, an oversize cut or both. With only an oversize cut it is still
        // listed, with the count left blank and the note on a second line.
        if (line.sheets <= 0 && line.oversize.empty()) continue;
        run.BeforeRow(kSheetReserveTwips);
        run.Field(7, line.sheets > 0 ? PlainNumber(line.sheets) : std::string(), CellKind::Value);
        run.Field(12, line.row.ColorKey, CellKind::Value);
        run.Field(5, line.sheetText, CellKind::Value);
        run.Field(4, line.row.GelAlias, CellKind::Value);
        run.Field(6, line.row.GelName, CellKind::Words);
        if (!line.oversize.empty()) {
            run.EndLine();
            run.BeforeRow(kSheetReserveTwips);
            // The note names the size that no sheet holds: printed whole, as that size is.
            run.Field(
                6,
                "Cut " + line.oversize + (imperial ? " in." : " mm") + " is larger than the sheet",
                CellKind::Value);
        }
        run.EndRow();
    }
    run.Close();
}
