/*
 * Turns drawing sheet values into cell text and typed text back into values, and stores the
 * outcome of an edit. CopyDrawingSheets supplies the array to edit, the text functions format and
 * parse its cells, and ApplyDrawingSettings compares that array with DrawingSheets and writes it
 * back. Page labels, plot sizes, scales and grid spacing all follow MeasureSystem, where 2 selects
 * the metric branch. Parsing returns nothing for unusable text, which lets a caller keep its old
 * value.
 */
#include "settings/drawingsettings.h"

#include <cmath>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/lengthtext.h"
#include "model/plot_tables.h"
#include "model/sheets_pages.h"
#include "platform/strings/resourcestrings.h"
#include "render/scales.h"
#include "settings/settingstext.h"

namespace {

bool Metric() {
    return MeasureSystem == 2;
}

// A UnitsPerFoot of 0 falls back to 12, which also keeps the division in GridSpacingCellText away
// from zero.
float PerFoot() {
    return UnitsPerFoot != 0 ? static_cast<float>(UnitsPerFoot) : 12.0F;
}

// Rows run from 1 to UBound, and only those with Flag 0 count as live. With count 3, a live row on
// page 4 is counted and one on page 3 is not.
template <class T>
int32_t LiveAbove(const VbArray<T>& table, int16_t count) {
    if (!table.IsCreated()) return 0;
    int32_t n = 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (table(i).Flag == 0 && table(i).Page > count) ++n;
    return n;
}

}  // namespace

DrawingSheetCopies CopyDrawingSheets() {
    DrawingSheetCopies copies;
    for (int d = 1; d <= kDrawingCount; ++d) copies[static_cast<size_t>(d)] = DrawingSheets(d);
    return copies;
}

std::string getPageSizeLabel(int16_t index) {
    if (index >= 0 && index < kCustomPageSize) return PageSizes(index).Name;
    const PageSize& custom = PageSizes(kCustomPageSize);
    if (Metric())
        return custom.Name + " (" + vb::Format(custom.Width * 25.4, "######") + " x " +
               vb::Format(custom.Height * 25.4, "######") + ")";
    return custom.Name + " (" + vb::CStr(custom.Width) + " x " + vb::CStr(custom.Height) + ")";
}

// A page size outside the table uses the custom row, and a scale of 0 is taken as 0.25 so the
// division holds. An 11 x 8.5 page at 0.25 gives 44 ft by 34 ft.
std::string getApproxPlotSize(const DrawingSheet& sheet) {
    const int16_t row =
        sheet.PageSize >= 0 && sheet.PageSize < kPageSizeCount ? sheet.PageSize : kCustomPageSize;
    const PageSize& page = PageSizes(row);
    const double scale = sheet.PageScale != 0.0F ? sheet.PageScale : 0.25;
    if (Metric())
        return vb::Format(page.Width / scale * 0.3048, "####0 m W x ") +
               vb::Format(page.Height / scale * 0.3048, "####0 m H");
    return vb::Format(page.Width / scale, "####0 ft W x ") +
           vb::Format(page.Height / scale, "####0 ft H");
}

// Reading this text can alter PageScale in the sheet passed in; if that sheet is a working copy,
// ApplyDrawingSettings later sees the difference and sets pageChanged.
std::string ScaleCellText(DrawingSheet& sheet) {
    int16_t index = 0;
    std::string name;
    FindScaleIndex(sheet.PageScale, index, name);
    return name;
}

int16_t ScaleListCount() {
    return Metric() ? 9 : 10;
}

float ScaleListFactor(int16_t index, std::string& name) {
    float factor = 0.0F;
    GetScaleEntry(Metric() ? 2 : 1, factor, index, name);
    return factor;
}

// Dividing by the units per foot gives feet, then 0.3048 gives metres: 48 at 12 per foot is 4 ft,
// shown as 1.219 m.
std::string GridSpacingCellText(float spacing) {
    if (Metric()) return vb::Format(spacing / PerFoot() * 0.3048, "##0.0## m");
    return FormatFeetInches(spacing);
}

std::optional<float> GridSpacingFromText(const std::string& text) {
    const std::string trimmed = vb::Trim(text);
    if (Metric()) {
        const auto metres = LeadingNumber(trimmed);
        if (!metres) return std::nullopt;
        return static_cast<float>(*metres * PerFoot() * 3.2808);
    }
    // Feet and inches: a number must stand before the foot mark or the inch mark.
    const std::string first = trimmed.substr(0, trimmed.find_first_of("'\""));
    // Text such as '6" has nothing before the foot mark, so the part behind it is tried too.
    // Without a foot mark, find gives npos, npos + 1 wraps to 0 and the whole text is tested.
    if (!LeadingNumber(first) && !LeadingNumber(trimmed.substr(trimmed.find('\'') + 1)))
        return std::nullopt;
    float inches = 0.0F;
    ParseFeetInches(trimmed, inches);
    return inches;
}

std::string ReproductionPlaceholder() {
    return "(" + GetResourceText(3283) + ")";
}

std::optional<int16_t> DrawingCountOfBox(const std::string& text) {
    const auto value = LeadingNumber(text);
    // The size test comes before CInt because the result must fit 16 bits; "25" passes it and is
    // turned away by the range test below.
    if (!value || std::fabs(*value) > 32767.0) return std::nullopt;
    const int16_t n = vb::CInt(*value);
    if (n < 1 || n > kDrawingCount) return std::nullopt;
    return n;
}

int32_t ItemsOnDrawingsAbove(int16_t count) {
    return LiveAbove(Instruments, count) + LiveAbove(LightingPositions, count) +
           LiveAbove(LineItems, count) + LiveAbove(TextItems, count) +
           LiveAbove(SymbolPlacements, count) + LiveAbove(Distros, count) +
           LiveAbove(GripItems, count) + LiveAbove(Cables, count) + LiveAbove(Circuits, count) +
           LiveAbove(Rulers, count);
}

DrawingSettingsResult ApplyDrawingSettings(const DrawingSheetCopies& work, int16_t shown,
                                           int16_t count) {
    DrawingSettingsResult result;
    // Taken before any write, since the final comparison needs the old state; view resets
    // therefore count as a change as well.
    const DrawingSheetCopies before = CopyDrawingSheets();
    const std::string countBefore = DrawingCount;
    int32_t old = DrawingCountValue();
    if (old < 1) old = 1;
    if (old > kDrawingCount) old = kDrawingCount;
    count = std::clamp<int16_t>(count, 1, kDrawingCount);
    if (old != count) DrawingCount = std::to_string(count);
    if (count > old) {
        // The loop runs to the last sheet, not to count: going from 3 to 5 resets the views of
        // drawings 4 to 20.
        for (int g = old + 1; g <= kDrawingCount; ++g) {
            DrawingSheet& sheet = DrawingSheets(g);
            sheet.ZoomCenterX = sheet.PageCenterX;
            sheet.ZoomCenterY = sheet.PageCenterY;
            sheet.ZoomLevel = 2;
            sheet.ZoomScale = 0.5F;
        }
    }
    for (int i = 1; i <= std::min<int>(shown, kDrawingCount); ++i) {
        const DrawingSheet& copy = work[static_cast<size_t>(i)];
        DrawingSheet& sheet = DrawingSheets(i);
        sheet.Name = vb::Trim(copy.Name);
        sheet.Number = vb::Trim(copy.Number);
        const std::string repro = vb::Trim(copy.ReproductionScale);
        sheet.ReproductionScale = repro == ReproductionPlaceholder() ? std::string() : repro;
        // Must stand before the two assignments below, which would make the values equal and hide
        // the change.
        if (sheet.PageSize != copy.PageSize || sheet.PageScale != copy.PageScale)
            result.pageChanged = true;
        sheet.PageSize = copy.PageSize;
        sheet.PageScale = copy.PageScale;
        sheet.GridSpacing = copy.GridSpacing;
        // Any non-zero switch means shown: keep it unless the choice changed.
        if ((sheet.TBVisible != 0) != (copy.TBVisible != 0)) sheet.TBVisible = copy.TBVisible;
    }
    result.changed = DrawingCount != countBefore || CopyDrawingSheets() != before;
    return result;
}
