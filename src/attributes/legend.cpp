/*
 * Collects the plan's instruments into legend lines, lets the user edit those lines, and draws
 * them as text, symbols and a border. LegendNext fills the rows by sorting and counting
 * instruments and builds a grid whose entries point back to their rows, so edits of rotation and
 * inclusion change both. FillArraysAndGetLegendSize measures the printed lines and sets the title
 * height. BuildLegend relies on that height and appends the finished items to the plot tables on
 * the current drawing and layer.
 */
#include "attributes/legend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <tuple>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/placing/place_items.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "render/placedraw.h"
#include "render/redrawhooks.h"
#include "render/worldunits.h"

namespace {

// Added on each side of symbols, the title and the left edge; sizing and drawing must use the same
// value or the border would not fit.
constexpr float kLegendMargin = 4.0f;

std::string ResTextOr(int32_t id, const char* fallback) {
    try {
        return GetResourceText(id);
    } catch (const std::exception&) {
        return fallback;
    }
}

// The key the list is sorted and counted by.
auto LegendKey(const LegendRow& r) {
    // std::tie compares field by field in this order, so lines sort by maker, then model, symbol
    // and note.
    return std::tie(r.Manuf, r.Model, r.SymbolIndex, r.Notes);
}

// Has to compare the same fields as LegendKey. Counting relies on equal rows being neighbours
// after the sort.
bool SameKind(const LegendRow& a, const LegendRow& b) {
    return a.Manuf == b.Manuf && a.Model == b.Model && a.SymbolIndex == b.SymbolIndex &&
           a.Notes == b.Notes;
}

void SetFont(Surface& plan, const LegendFont& font) {
    // A font this system lacks: the plan's font stands in for measuring, as the text item
    // itself is drawn in a stand-in font.
    ResumeNextStep([&] { plan.SetFontName(font.name); });
    // A copy, because PointsToPictureFontSize changes its argument in place; the options keep the
    // size in points, which AppendText stores.
    float size = font.size;
    PointsToPictureFontSize(size, static_cast<int32_t>(plan.Height()),
                            static_cast<int32_t>(std::fabs(plan.ScaleHeight())));
    plan.SetFontSize(size);
    plan.SetFontBold(font.bold);
    plan.SetFontItalic(font.italic);
    plan.SetFontUnderline(font.underline);
}

// Gives a shared blank row when the grid line points to no row, so callers can read its fields
// without a test.
const LegendRow& RowOf(const LegendBuilder& b, const LegendGridRow& g) {
    static const LegendRow none;
    return g.row >= 0 && g.row < static_cast<int32_t>(b.rows.size())
               ? b.rows[static_cast<size_t>(g.row)]
               : none;
}

bool Printed(const LegendBuilder& b, size_t r) {
    return r == 0 || RowOf(b, b.grid[r]).Excluded == 0;
}

bool ColumnShown(const LegendOptions& o, int c) {
    return (c != 1 || o.quantity) && (c != 4 || o.notes);
}

// Measures every printed row and every legend column (hidden columns too: their texts count
// towards the row heights).
void Measure(LegendBuilder& b, Surface& plan) {
    // Five entries for four columns, so that a width is found by its column number; entry 0 stays
    // unused.
    b.columnWidths.assign(5, 0.0f);
    b.rowHeights.assign(b.grid.size(), 0.0f);
    const float m = kLegendMargin;
    for (size_t r = 0; r < b.grid.size(); ++r) {
        // A line left out keeps height 0 and adds nothing to the sums.
        if (!Printed(b, r)) continue;
        const LegendRow& row = RowOf(b, b.grid[r]);
        for (int c = 1; c <= 4; ++c) {
            float h = 0, w = 0;
            if (c == 2 && r > 0) {
                if (!SymbolLibrary.IsCreated() || !SymbolLibrary.InRange(row.SymbolIndex)) continue;
                const SymbolDefinition& s = SymbolLibrary(row.SymbolIndex);
                // The symbol's extent plus a margin on both sides: MinX -10 and MaxX 10 with
                // margin 4 give 14 + 14 = 28.
                const float across = std::fabs(s.MinX - m) + (s.MaxX + m);
                const float down = std::fabs(s.MinY - m) + (s.MaxY + m);
                // Any angle other than 0 or 180 is measured as a quarter turn, with width and
                // height swapped.
                const bool turned = row.Rotation != 0 && row.Rotation != 180;
                h = turned ? across : down;
                w = turned ? down : across;
            } else {
                const std::string& text = b.grid[r].cells[static_cast<size_t>(c)];
                SetFont(plan, r == 0 ? b.options.headingFont : b.options.bodyFont);
                h = plan.TextHeight(text);
                // The blanks on either side are part of the measured width and keep neighbouring
                // columns apart.
                w = plan.TextWidth("  " + text + "  ");
            }
            b.rowHeights[r] = std::max(b.rowHeights[r], h);
            b.columnWidths[static_cast<size_t>(c)] =
                std::max(b.columnWidths[static_cast<size_t>(c)], w);
        }
    }
}

void DrawText(int32_t index) {
    SetPlanPen(Layers.InRange(CurrentLayer) ? Layers(CurrentLayer).Color : 0);
    DrawTextItem(index);
}

int32_t AppendText(const std::string& text, float x, float y, const LegendFont& font) {
    // The table counts from 1 and may not exist yet, so the first text creates it and later ones
    // extend it while keeping the earlier items.
    const int32_t n = TextItems.IsCreated() ? TextItems.UBound() + 1 : 1;
    if (TextItems.IsCreated())
        TextItems.ReDimPreserve(n);
    else
        TextItems.ReDim(n);
    TextItem& t = TextItems(n);
    t = {};
    t.Number = n;
    t.Page = CurrentDrawing;
    t.Layer = CurrentLayer;
    t.TextString = text;
    t.X = x;
    t.Y = y;
    t.FontStyle = font.name;
    t.FontSize = font.size;
    t.FontBold = font.bold ? -1 : 0;
    t.FontItalic = font.italic ? -1 : 0;
    t.FontUnderline = font.underline ? -1 : 0;
    DrawText(n);
    return n;
}

}  // namespace

// Returns one row per instrument with row 0 blank. After sorting, only the last row of each run of
// equal rows gets a Count above 0, and LoadLegendGrid turns just those into lines.
std::vector<LegendRow> InstLegendArrayFill(bool allDrawings) {
    const int32_t n = Instruments.IsCreated() ? Instruments.UBound() : 0;
    std::vector<LegendRow> rows(static_cast<size_t>(n) + 1);
    // 0 stands for all drawings in the page test below.
    const int16_t d = allDrawings ? int16_t{0} : CurrentDrawing;
    for (int32_t i = 1; i <= n; ++i) {
        const Instrument& unit = Instruments(i);
        // A skipped instrument leaves its row blank; the counting loop passes over rows without
        // maker and model.
        if ((d != 0 && unit.Page != d) || unit.Flag == -1) continue;
        const int32_t t = unit.Type.ToLong();
        if (!FixtureTypes.IsCreated() || !FixtureTypes.InRange(t))
            continue;  // no fixture type: no line
        const FixtureType& type = FixtureTypes(t);
        LegendRow& r = rows[static_cast<size_t>(i)];
        r.Manuf = type.Manuf;
        r.Model = type.Model;
        // The symbol follows the unit's own choice, so two units of one type drawn with different
        // symbols end up on separate lines.
        r.SymbolIndex =
            static_cast<int16_t>(unit.UseGraphic != 0 ? type.GraphIndex2 : type.GraphIndex1);
        if (SymbolLibrary.IsCreated() && SymbolLibrary.InRange(r.SymbolIndex))
            r.SymbolName = SymbolLibrary(r.SymbolIndex).Name;
        r.Notes = type.Notes;
    }
    if (rows.size() > 1)
        std::stable_sort(rows.begin() + 1, rows.end(), [](const LegendRow& a, const LegendRow& b) {
            return LegendKey(a) < LegendKey(b);
        });
    for (size_t i = 1; i < rows.size(); ++i) {
        const bool lastOfRun = i + 1 == rows.size() || !SameKind(rows[i], rows[i + 1]);
        if (!lastOfRun || (rows[i].Manuf + rows[i].Model).empty()) continue;
        // Walks back to the start of the run: with equal rows 4 to 6, i is 6 and first ends at 4,
        // giving a count of 3. It stops at 1 so that row 0 is not included.
        size_t first = i;
        while (first > 1 && SameKind(rows[first - 1], rows[i])) --first;
        rows[i].Count = static_cast<int16_t>(i - first + 1);
    }
    return rows;
}

std::vector<LegendGridRow> LoadLegendGrid(const std::vector<LegendRow>& rows) {
    std::vector<LegendGridRow> grid(1);
    // The note heading is "Note:" without its colon (the block's text 2792 now serves the
    // instrument window's patch page).
    const std::string note = "Note";
    std::string sort = ResTextOr(1125, "&Sort");
    // Removes the ampersand that marks a menu shortcut key, which would otherwise show in the
    // heading.
    sort.erase(std::remove(sort.begin(), sort.end(), '&'), sort.end());
    grid[0].cells = {
        sort, ResTextOr(3620, "Qty"),    ResTextOr(2276, "Symbol"), ResTextOr(624, "Type"),
        note, ResTextOr(1085, "Rotate"), ResTextOr(2282, "Include")};
    const std::string yes = ResTextOr(2249, "Yes");
    for (size_t i = 1; i < rows.size(); ++i) {
        const LegendRow& r = rows[i];
        if (r.Count <= 0) continue;
        LegendGridRow g;
        g.row = static_cast<int32_t>(i);
        // The heading is already in the grid, so its size before the push is the new line's
        // number, starting at 1.
        g.cells = {std::to_string(grid.size()),
                   vb::CStr(static_cast<int32_t>(r.Count)),
                   r.SymbolName,
                   r.Manuf + " " + r.Model,
                   r.Notes,
                   vb::CStr(static_cast<int32_t>(r.Rotation)),
                   r.Excluded == 0 ? yes : ResTextOr(2250, "No")};
        grid.push_back(g);
    }
    return grid;
}

void LegendNext(LegendBuilder& b) {
    // Collects again only on the first call or when the choice between one drawing and all
    // drawings has changed.
    if (b.collected && b.collectedAllDrawings == b.options.allDrawings)
        return;  // the user's edits stay
    b.rows = InstLegendArrayFill(b.options.allDrawings);
    b.grid = LoadLegendGrid(b.rows);
    b.collected = true;
    b.collectedAllDrawings = b.options.allDrawings;
}

void LegendRotationChosen(LegendBuilder& b, int first, int last, const std::string& text) {
    if (first > last) std::swap(first, last);
    // Converted before the loop, so an angle that does not fit 16 bits fails before any line has
    // changed.
    const int16_t angle = vb::CInt(vb::Val(text));
    for (int r = std::max(first, 1); r <= last && r < static_cast<int>(b.grid.size()); ++r) {
        LegendGridRow& g = b.grid[static_cast<size_t>(r)];
        g.cells[5] = text;
        // The cell keeps the chosen text, while the row gets the number that Measure and
        // BuildLegend use.
        if (g.row > 0 && g.row < static_cast<int32_t>(b.rows.size()))
            b.rows[static_cast<size_t>(g.row)].Rotation = angle;
    }
}

void LegendIncludeClicked(LegendBuilder& b, int gridRow) {
    if (gridRow < 1 || gridRow >= static_cast<int>(b.grid.size())) return;
    LegendGridRow& g = b.grid[static_cast<size_t>(gridRow)];
    const std::string yes = ResTextOr(2249, "Yes");
    // The cell's own text is the state: anything other than the word for yes is switched to
    // included. The row's Excluded is set along with it, since printing goes by that field.
    const bool include = g.cells[6] != yes;
    g.cells[6] = include ? yes : ResTextOr(2250, "No");
    if (g.row > 0 && g.row < static_cast<int32_t>(b.rows.size()))
        b.rows[static_cast<size_t>(g.row)].Excluded = include ? int16_t{0} : int16_t{-1};
}

int LegendLineCount(const LegendBuilder& b) {
    int n = 0;
    for (size_t r = 1; r < b.grid.size(); ++r) n += b.grid[r].row > 0 && Printed(b, r) ? 1 : 0;
    return n;
}

// Gives the outer size of the legend without drawing it. It returns false with both sizes 0 when
// no line is included, and it leaves b.titleHeight set for BuildLegend.
bool FillArraysAndGetLegendSize(LegendBuilder& b, Surface& plan, float& width, float& height) {
    width = height = 0;
    if (LegendLineCount(b) == 0) return false;
    Measure(b, plan);
    const float m = kLegendMargin;
    width = m;
    for (int c = 1; c <= 4; ++c)
        if (ColumnShown(b.options, c)) width += b.columnWidths[static_cast<size_t>(c)];
    // An empty title has no band: no height is kept from an earlier title.
    b.titleHeight = 0;
    if (!b.options.title.empty()) {
        SetFont(plan, b.options.titleFont);
        b.titleHeight = 2 * m + plan.TextHeight(b.options.title);
    }
    float rows = 0;
    for (float h : b.rowHeights) rows += h;
    // Half of the last line's height is added as space below it. Line heights 10, 20 and 20 with a
    // title band of 18 give 50 + 10 + 18 = 78.
    height = rows + b.rowHeights.back() / 2 + b.titleHeight;
    return true;
}

// Draws the legend with its upper left corner at x, y and returns how many items it made. Widths
// and heights are measured again here, but b.titleHeight is not, so FillArraysAndGetLegendSize has
// to run first with the same title.
int BuildLegend(LegendBuilder& b, Surface& plan, float x, float y) {
    if (LegendLineCount(b) == 0) return 0;
    Measure(b, plan);
    const float m = kLegendMargin;
    const float x0 = x + m, y0 = y + b.titleHeight;
    float yPos = 0, xPos = 0;
    int made = 0;
    for (size_t r = 0; r < b.grid.size(); ++r) {
        if (!Printed(b, r)) continue;
        const LegendRow& row = RowOf(b, b.grid[r]);
        yPos += b.rowHeights[r];
        xPos = 0;
        for (int c = 1; c <= 4; ++c) {
            const float colWidth = b.columnWidths[static_cast<size_t>(c)];
            if (c == 2 && r > 0) {
                // AddSymbolItem gets just a position, so the symbol to place is set through this
                // shared variable first; it keeps the last legend symbol afterwards.
                CurrentLibrarySymbol = row.SymbolIndex;
                const int32_t before = SymbolPlacements.IsCreated() ? SymbolPlacements.UBound() : 0;
                AddSymbolItem(x0 + xPos + colWidth / 2 - m, y0 + yPos - m);
                // Rotation and the 3D switch are set only if the table really grew. Otherwise
                // CurrentSymbolPlacement could still mean an earlier symbol on the plan.
                if (SymbolPlacements.IsCreated() && SymbolPlacements.UBound() > before) {
                    SymbolPlacement& s = SymbolPlacements(CurrentSymbolPlacement);
                    s.Suppress3D = 1;
                    s.Orientation = row.Rotation;
                    ++made;
                }
                xPos += colWidth;
                continue;
            }
            // A hidden column is skipped without advancing xPos, so the later columns close up.
            if (!ColumnShown(b.options, c)) continue;
            const std::string& text = b.grid[r].cells[static_cast<size_t>(c)];
            if (!text.empty()) {
                const float tx = x0 + xPos + (c == 1 && r > 0 ? m / 2 : 0);
                AppendText(text, tx, y0 + yPos,
                           r == 0 ? b.options.headingFont : b.options.bodyFont);
                ++made;
            }
            xPos += colWidth;
        }
    }
    if (!b.options.title.empty()) {
        SetFont(plan, b.options.titleFont);
        // xPos now holds the sum of the shown column widths, so the title is centred over them.
        AppendText(b.options.title, x0 + xPos / 2 - plan.TextWidth(b.options.title) / 2, y0 - m,
                   b.options.titleFont);
        ++made;
    }
    yPos += b.rowHeights.back() / 2;
    if (b.options.border) {
        const int32_t n = LineItems.IsCreated() ? LineItems.UBound() + 1 : 1;
        if (LineItems.IsCreated())
            LineItems.ReDimPreserve(n);
        else
            LineItems.ReDim(n);
        LineItem& l = LineItems(n);
        l = {};
        l.Number = n;
        l.Page = CurrentDrawing;
        l.Layer = CurrentLayer;
        l.Type = kShapeRectangle;
        l.Purpose = NewLinePurpose;
        // The rectangle covers the measured size: it starts at x and y again, and its width is the
        // margin plus the shown columns, as in FillArraysAndGetLegendSize.
        l.X1 = x0 - m;
        l.Y1 = y0 - b.titleHeight;
        l.X2 = x0 + xPos;
        l.Y2 = y0 + yPos;
        l.LabelX = x0 + xPos / 2;
        l.LabelY = y0 + yPos / 2;
        l.Thickness = 2;
        l.LineStyle = 0;
        l.FillStyle = 1;
        SetPlanPen(Layers.InRange(CurrentLayer) ? Layers(CurrentLayer).Color : 0);
        DrawLine(n);
        ++made;
    }
    return made;
}
