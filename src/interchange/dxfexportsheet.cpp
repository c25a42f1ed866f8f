// The entities of the DXF export that belong to the sheet: rulers, the sheet outline, the
// title block and the ruler origin mark.
#include <cmath>
#include <ctime>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/dxfexportrun.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/strings/resourcestrings.h"
#include "render/geometry.h"
#include "render/scales.h"

// Draws from the current drawing's globals straight into run.out, and no function here leaves
// state for another. Positions are held in plot coordinates and turned over by run.FileY on the
// way out, so run.maxY, the page centre and the printable size must be set before these writers
// run. Rulers and the origin mark are sized in design feet, while ruler numbers and the title
// block are sized for the paper through UnitsPerFoot / PageScale, which needs a scale above 0.
void WriteRuler(DxfExportRun& run, int32_t index) {
    const Ruler& ruler = Rulers(index);
    if (ruler.Style < 0) return;
    const float m = UnitsPerFoot;
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    // Ruler numbers print at their own size whatever the text scaling.
    const auto th = static_cast<float>(ruler.FontSize / 72.0 * m / sheet.PageScale);
    const std::string& layer = run.LayerName(ruler.Layer);
    const std::string style = run.StyleOf(ruler.FontStyle);
    const bool metric = MeasureSystem == 2;
    // Tick spacing in plot units: one foot, or a fifth of a metre (3.2808 / 5, about 0.656 feet).
    // Every fifth tick is numbered k / d, so tick 10 reads 10 in feet and 2 in metres.
    const float s = metric ? static_cast<float>(m * 3.2808 / 5) : m;
    const int32_t d = metric ? 5 : 1;
    const float half = m * ruler.Length / 2;
    const float x0 = ruler.X;
    const float y0 = ruler.Y;
    // The end points come in by value, so turning them leaves the caller's x and y0 alone. The
    // turn is made about the ruler's centre in plot coordinates, hence before FileY.
    const auto line = [&](float x1, float y1, float x2, float y2, int16_t r) {
        RotatePoint(r, x0, y0, x1, y1);
        RotatePoint(r, x0, y0, x2, y2);
        run.out.Line(layer, "CONTINUOUS", x1, run.FileY(y1), x2, run.FileY(y2));
    };
    // Style 0 is a single bar, 1 a T whose stem runs one way from the centre, 2 and above two full
    // bars that cross there.
    const int axes = ruler.Style >= 1 ? 2 : 1;
    // A number may be no more than this many ticks from the centre: a damaged length never
    // writes without end.
    const float maxTicks = 100000;
    for (int axis = 1; axis <= axes; ++axis) {
        // The second axis is laid out along X like the first and turned a further 270 degrees, so
        // one loop serves both.
        const auto r = static_cast<int16_t>(axis == 1 ? ruler.Rotation : ruler.Rotation + 270);
        const bool stem = axis == 2 && ruler.Style == 1;  // the T-square's stem
        line(stem ? x0 : x0 - half, y0, x0 + half, y0, r);
        for (int direction : {1, -1}) {
            if (direction < 0 && stem) break;
            int32_t k = 0;
            // k restarts at the centre and counts up both ways, so numbers on either side are
            // positive.
            for (float x = x0; direction > 0 ? x <= x0 + half : x >= x0 - half;
                 x += static_cast<float>(direction) * s, ++k) {
                // With s at 0 (UnitsPerFoot 0) x would never move and the loop would not end; the
                // tick limit also stops steps too small to change a float.
                if (static_cast<float>(k) > maxTicks || s <= 0) break;
                const int32_t mod = k % 5;
                if (mod != 0) {
                    line(x, y0, x, y0 + 0.25f * m, r);
                    continue;
                }
                const int32_t number = k / d;
                // Skips just the centre tick of the second axis, which the first axis has already
                // drawn.
                if (!((number != 0 && ruler.Style != 0) || axis == 1)) continue;
                line(x, y0, x, y0 + 0.5f * m, r);
                if (number == 0 && ruler.Style == 2) continue;
                // The number sits below its tick, centred on it (on the stem: beside it).
                float px = x, py = y0 + 0.5f * m;
                int hJust = 1;
                if (axis == 2) {
                    py = y0 + 0.4f * m;
                    hJust = 0;
                    if (direction > 0) px = x + th / 2;
                }
                RotatePoint(r, x0, y0, px, py);
                // Added after the turn, so the drop is straight down the sheet at any rotation.
                // The point is the base line: with th 10 it lies 12 lower, leaving a gap of 2
                // above the digits.
                py += 1.2f * th;
                // Negated because turning Y over reverses the sense of rotation. A rotation of 30
                // gives 330 or -30, the same direction, so the second axis's numbers stay parallel
                // to the first axis.
                const double angle = axis == 1 ? 360 - ruler.Rotation : -ruler.Rotation;
                run.out.Text(layer, style, px, run.FileY(py), th, vb::CStr(number), angle,
                             ruler.FontItalic != 0, hJust, 0);
            }
        }
    }
}

void WriteSheetOutline(DxfExportRun& run) {
    const float w = run.printableWidth / 2;
    const float h = run.printableHeight / 2;
    const float cx = run.pageCenterX;
    const float cy = run.pageCenterY;
    const std::string layer = "SHEET";
    const auto line = [&](float x1, float y1, float x2, float y2) {
        run.out.Line(layer, "CONTINUOUS", x1, run.FileY(y1), x2, run.FileY(y2));
    };
    line(cx - w, cy - h, cx + w, cy - h);
    line(cx + w, cy - h, cx + w, cy + h);
    line(cx - w, cy + h, cx + w, cy + h);
    line(cx - w, cy + h, cx - w, cy - h);
}

void WriteOriginMark(DxfExportRun& run) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const auto s = static_cast<float>(3 * UnitsPerFoot);
    const float d = s / 2;
    const float x0 = sheet.MeasX;
    // Already a file Y, so the arms below add and subtract d without another FileY. With
    // UnitsPerFoot 100 the cross is 300 across and the circle's radius 75.
    const float y = run.FileY(sheet.MeasY);
    run.out.Line("SYSTEM", "CONTINUOUS", x0 - d, y, x0 + d, y);
    run.out.Line("SYSTEM", "CONTINUOUS", x0, y - d, x0, y + d);
    run.out.Circle("SYSTEM", "CONTINUOUS", x0, y, s / 4);
}

namespace {

std::string TodayText() {
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    localtime_r(&now, &local);
    char buffer[16];
    std::strftime(buffer, sizeof buffer, "%m-%d-%Y", &local);
    return buffer;
}

}  // namespace

void WriteTitleBlock(DxfExportRun& run) {
    const DrawingSheet& sheet = DrawingSheets(CurrentDrawing);
    const float m = UnitsPerFoot;
    const float u = m / sheet.PageScale;
    const bool userLabel = !TBLOCKKUSERLABEL.empty();
    // The box stands on the bottom edge, so the extra row for the user label raises its top and
    // every row with it.
    const float boxHeight = userLabel ? 1.31f : 1.15f;
    const float right = run.pageCenterX + run.printableWidth / 2;
    const float bottom = run.pageCenterY + run.printableHeight / 2;
    const float left = right - 4 * u;
    const float top = bottom - boxHeight * u;
    const std::string layer = "SHEET";
    const auto line = [&](float x1, float y1, float x2, float y2) {
        run.out.Line(layer, "CONTINUOUS", x1, run.FileY(y1), x2, run.FileY(y2));
    };
    // Depth is measured down from the top: with u 50 and top 900, depth 0.25 gives plot Y 912.5.
    const auto row = [&](float depth) { return top + depth * u; };
    line(left, top, right, top);
    line(right, top, right, bottom);
    line(left, bottom, right, bottom);
    line(left, bottom, left, top);
    for (float depth : {0.25f, 0.46f, 0.67f, 0.83f, 0.99f})
        line(left, row(depth), right, row(depth));
    // Splits only the lower rows into two columns; the centred titles above and the user label
    // below keep the full width.
    line(right - 2 * u, row(0.67f), right - 2 * u, row(1.15f));
    if (userLabel) line(left, row(1.15f), right, row(1.15f));

    const std::string style = run.StyleOf(FONTLINE);
    // The text scaling enters only here; the box and its rows follow u alone and do not grow with
    // the letters.
    const auto height = [&](float points) {
        return static_cast<float>(run.TextHeight(points, sheet.PageScale));
    };
    const float h12 = height(12), h10 = height(10), h9 = height(9);
    // A text hangs below its row: its base line is one text height below the row.
    const auto text = [&](const std::string& value, float h, float x, float depth) {
        run.out.Text(layer, style, x, run.FileY(row(depth) + h), h, value, 0, false);
    };
    const auto centred = [&](const std::string& value, float h, float depth) {
        run.out.Text(layer, style, right - 2 * u, run.FileY(row(depth) + h), h, value, 0, false, 1,
                     0);
    };
    if (!PRODUCTION.empty()) centred(PRODUCTION, h12, 0.05f);
    if (!VENUE.empty()) centred(VENUE, h12, 0.27f);
    if (!vb::Trim(sheet.Name).empty()) centred(vb::Trim(sheet.Name), h10, 0.49f);

    std::string sheetText = GetResourceText(3269) + ": " + vb::Trim(sheet.Number);
    if (!vb::Trim(DrawingCount).empty()) sheetText += " of " + vb::Trim(DrawingCount);
    std::string scaleText;
    if (sheet.ReproductionScale.empty()) {
        // FindScaleIndex gets a local copy of the scale, and only the name is used afterwards. A
        // ReproductionScale text replaces this wording but leaves the geometry on PageScale.
        float scale = sheet.PageScale;
        int16_t index = 0;
        std::string name;
        FindScaleIndex(scale, index, name);
        scaleText = GetResourceText(2421) + " " + name;
    } else {
        scaleText = "Scale: " + sheet.ReproductionScale;
    }
    // Columns start 0.1 u inside the box edge (3.9) or the divider (1.9), and each depth is 0.02
    // below its rule, as 0.69 is below 0.67. Moving a rule means moving its text too.
    text(sheetText, h9, right - 1.9f * u, 0.69f);
    text(DESIGNER, h9, right - 3.9f * u, 0.85f);
    text(DIRECTOR, h9, right - 3.9f * u, 0.69f);
    text(scaleText, h9, right - 1.9f * u, 0.85f);
    text(DRAFTSMAN, h9, right - 3.9f * u, 1.01f);
    text(GetResourceText(610) + " " + TodayText(), h9, right - 1.9f * u, 1.01f);
    if (userLabel) text(TBLOCKKUSERLABEL, h9, right - 3.9f * u, 1.17f);
}
