/*
 * Keeps the fixed tables of imperial and metric scales, finds entries by factor or by position,
 * and works out the printable part of a sheet from its page, margins and scale. FindScaleIndex and
 * GetScaleEntry share the tables, so an index found by one can be handed to the other together
 * with the right unit system. GetPrintableExtent returns the size through its parameters but also
 * leaves the right and bottom edges in shared globals, which are references into one ScaleState.
 */
#include "render/scales.h"

#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "platform/surface/surface.h"
#include "render/worldunits.h"

namespace area_state {
ScaleState scales;
}

float& SheetWorldWidth = area_state::scales.SheetWorldWidth;
float& SheetWorldHeight = area_state::scales.SheetWorldHeight;
float& PrintableRight = area_state::scales.PrintableRight;
float& PrintableBottom = area_state::scales.PrintableBottom;

namespace {

struct ScaleEntry {
    const char* name;
    float factor;
    int denominator;  // metric "1 : n"; 0 for imperial entries
};

// The order matters: positions are handed out as indexes, and FindScaleIndex falls back to entry 5
// here and entry 3 of the metric list by number.
constexpr ScaleEntry kImperial[] = {
    {"1/64 in = 1 ft", 0.015625f, 0}, {"1/32 in = 1 ft", 0.03125f, 0},
    {"1/16 in = 1 ft", 0.0625f, 0},   {"1/8 in = 1 ft", 0.125f, 0},
    {"3/16 in = 1 ft", 0.1875f, 0},   {"1/4 in = 1 ft", 0.25f, 0},
    {"3/8 in = 1 ft", 0.375f, 0},     {"1/2 in = 1 ft", 0.5f, 0},
    {"3/4 in = 1 ft", 0.75f, 0},      {"1 in = 1 ft", 1.0f, 0},
};

constexpr ScaleEntry kMetric[] = {
    {"1 : 25", 0.482f, 25},  {"1 : 50", 0.24f, 50},   {"1 : 75", 0.160064f, 75},
    {"1 : 100", 0.12f, 100}, {"1 : 200", 0.06f, 200}, {"1 : 250", 0.048f, 250},
    {"1 : 300", 0.04f, 300}, {"1 : 400", 0.03f, 400}, {"1 : 500", 0.024f, 500},
};

constexpr int kImperialCount = sizeof(kImperial) / sizeof(kImperial[0]);
constexpr int kMetricCount = sizeof(kMetric) / sizeof(kMetric[0]);

// A metric entry also answers to its true factor 12 / n, which a scale
// computed from the ratio holds (the list keeps 0.482 and 0.160064 for two
// of them).
bool Matches(const ScaleEntry& entry, float scale) {
    if (scale == entry.factor) return true;
    // The ratio is narrowed to float before comparing: 12.0 / 75 as a double differs from the
    // Single nearest 0.16, so without the cast that scale would not be found.
    return entry.denominator != 0 && scale == static_cast<float>(12.0 / entry.denominator);
}

struct Frame {
    float left, top, right, bottom;
};

Frame PrintableFrame(float px, float py) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const PageSize& page = PageSizes(sheet.PageSize);
    const float scale = sheet.PageScale;
    const float sw = PaperToWorld(page.Width, scale);
    const float sh = PaperToWorld(page.Height, scale);
    // Each margin moves only its own side: a sheet 100 wide centred at 50 with margins of 10 left
    // and 4 right gives a frame from 10 to 96.
    return {px - sw / 2 + PaperToWorld(page.MarginLeft, scale),
            py - sh / 2 + PaperToWorld(page.MarginTop, scale),
            px + sw / 2 - PaperToWorld(page.MarginRight, scale),
            py + sh / 2 - PaperToWorld(page.MarginBottom, scale)};
}

}  // namespace

void DrawPrintableFrame(Surface& plan, float px, float py) {
    const Frame f = PrintableFrame(px, py);
    // Separate lines instead of a box, so the target's fill style plays no part.
    plan.Line(f.left, f.top, f.right, f.top);
    plan.Line(f.right, f.top, f.right, f.bottom);
    plan.Line(f.right, f.bottom, f.left, f.bottom);
    plan.Line(f.left, f.bottom, f.left, f.top);
}

int16_t FindScaleIndex(float& scale, int16_t& index, std::string& name) {
    // The imperial list is searched first whatever MeasureSystem says. The index alone does not
    // tell which list matched; the name does.
    for (int i = 0; i < kImperialCount; ++i) {
        if (Matches(kImperial[i], scale)) {
            index = static_cast<int16_t>(i);
            name = kImperial[i].name;
            return 0;
        }
    }
    // Exact listed factors first, so that a listed factor never finds the
    // true ratio of a neighbouring entry.
    for (int i = 0; i < kMetricCount; ++i) {
        if (scale == kMetric[i].factor) {
            index = static_cast<int16_t>(i);
            name = kMetric[i].name;
            return 0;
        }
    }
    for (int i = 0; i < kMetricCount; ++i) {
        if (Matches(kMetric[i], scale)) {
            index = static_cast<int16_t>(i);
            name = kMetric[i].name;
            return 0;
        }
    }
    if (MeasureSystem == 2) {
        index = 3;
        name = kMetric[3].name;
        scale = kMetric[3].factor;
    } else {
        index = 5;
        name = kImperial[5].name;
        scale = kImperial[5].factor;
    }
    return -1;
}

int16_t GetScaleEntry(int16_t unitSystem, float& factor, int16_t index, std::string& name) {
    const ScaleEntry* list = unitSystem == 1 ? kImperial : kMetric;
    const int count = unitSystem == 1 ? kImperialCount : kMetricCount;
    // The limit depends on the list: index 9 is "1 in = 1 ft" in the imperial one and is refused
    // in the metric one.
    if (index < 0 || index >= count) {
        name = "No mapping for requested scale index";
        return -1;
    }
    factor = list[index].factor;
    name = list[index].name;
    return 0;
}

void GetPrintableExtent(int16_t drawing, float& width, float& height) {
    DrawingSheet& sheet = DrawingSheets(drawing);
    // `sheet` refers to the table's own record, so the new centre stays with the drawing, even if
    // a later step here raises an error.
    if (drawing > 0 && sheet.PageCenterX == 0 && sheet.PageCenterY == 0) {
        sheet.PageCenterX = static_cast<float>(WorldExtent / 2.0);
        sheet.PageCenterY = static_cast<float>(WorldExtent / 2.0);
    }
    const PageSize& page = PageSizes(sheet.PageSize);
    width = PaperToWorld(page.Width - page.MarginLeft - page.MarginRight, sheet.PageScale);
    height = PaperToWorld(page.Height - page.MarginTop - page.MarginBottom, sheet.PageScale);
    PrintableRight = width / 2 + sheet.PageCenterX;
    PrintableBottom = height / 2 + sheet.PageCenterY;
}

void ResetScaleValues() {
    // Assigned in place, so the global references stay bound to the same object and see the start
    // values at once.
    ScaleValues() = ScaleState{};
}
