/*
 * Turns a dialog's answer into a grid of hung and drawn instrument copies, in stages that share
 * four stored values: two counts and two spacings. The stored values become texts for the boxes,
 * the answer is checked and stored, and the copies are then made from the stored values alone. So
 * a new answer counts only once ArrayCopyStore has returned an empty message. The stored spacings
 * are in inches in either measuring system; metres occur only in the texts.
 */
#include "cad/transforms/arraycopy.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/placing/placementstate.h"
#include "cad/transforms/copy_items.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/stats_statistics.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"

namespace {

constexpr double kMetresToInches = 39.37;

bool Metric() {
    return MeasureSystem == 2;
}

// The whole number a count box holds, or nothing when it holds no number.
bool ReadCount(const std::string& text, int64_t& value) {
    const std::string t = vb::Trim(text);
    if (t.empty() || !vb::IsNumeric(t)) return false;
    const double v = vb::Val(t);
    // 2.5 fails the floor test while 3.0 passes as 3. The 1e9 bound keeps the cast to int64_t
    // defined and lets the caller multiply two counts without overflow.
    if (!std::isfinite(v) || v != std::floor(v) || std::fabs(v) > 1e9) return false;
    value = static_cast<int64_t>(v);
    return true;
}

// Writes `inches` only on success and leaves the sign and the upper limit to the caller.
bool ReadSpacing(const std::string& text, double& inches) {
    const std::string t = vb::Trim(text);
    if (t.empty() || !vb::IsNumeric(t)) return false;
    double v = vb::Val(t);
    if (!std::isfinite(v)) return false;
    // Rounded through text to two decimals: 2 m gives 78.74. A tiny entry such as 0.0001 m rounds
    // to 0, which the caller then refuses as not above 0.
    if (Metric()) v = vb::Val(vb::Format(v * kMetresToInches, "###.##"));
    inches = v;
    return true;
}

}  // namespace

ArrayCopyTexts ArrayCopyLoadTexts() {
    ArrayCopyTexts t;
    t.unit = Metric() ? "m." : "in.";
    t.rows = std::to_string(CArrayRows == 0 ? 1 : CArrayRows);
    t.columns = std::to_string(CArrayCols == 0 ? 1 : CArrayCols);
    if (Metric()) {
        // Two decimals hide the rounding of the stored inches: 78.74 in gives 1.999996 m, shown as
        // 2.00.
        t.rowSpacing = vb::Format(static_cast<double>(CArrayRowSpc) * 0.0254, "##0.00");
        t.columnSpacing = vb::Format(static_cast<double>(CArrayColSpc) * 0.0254, "##0.00");
    } else {
        t.rowSpacing = vb::CStr(CArrayRowSpc);
        t.columnSpacing = vb::CStr(CArrayColSpc);
    }
    return t;
}

// Filters single keys only, so a text such as "1-2" can still be typed; ArrayCopyStore judges the
// whole text.
bool ArrayCopyKeyAccepted(bool spacingBox, int key) {
    if (key == 8 || (key >= '0' && key <= '9')) return true;
    return spacingBox && (key == '-' || key == '.');
}

std::string ArrayCopyStore(const ArrayCopyTexts& answer) {
    int64_t rows = 0, columns = 0;
    if (!ReadCount(answer.rows, rows) || rows < 1 || rows > kArrayCopyMaxCount)
        return "Rows must be a whole number from 1 to " + std::to_string(kArrayCopyMaxCount) + ".";
    if (!ReadCount(answer.columns, columns) || columns < 1 || columns > kArrayCopyMaxCount)
        return "Columns must be a whole number from 1 to " + std::to_string(kArrayCopyMaxCount) +
               ".";
    // Each count can pass alone and the product still be too large: 200 by 200 would be 40000
    // copies. The product is taken in 64 bits.
    if (rows * columns > kArrayCopyMaxCount)
        return "Rows times columns must not be more than " + std::to_string(kArrayCopyMaxCount) +
               " copies.";
    // The limit is worded in the user's unit, 100000 in or 2540 m, but the tests below compare
    // inches, as ReadSpacing has already converted.
    const std::string limit = Metric() ? vb::Format(kArrayCopyMaxSpacing * 0.0254, "0") + " m"
                                       : vb::Format(kArrayCopyMaxSpacing, "0") + " in";
    double rowSpacing = 0, columnSpacing = 0;
    if (!ReadSpacing(answer.rowSpacing, rowSpacing) || rowSpacing <= 0 ||
        rowSpacing > kArrayCopyMaxSpacing)
        return "The row spacing must be a number above 0 and not above " + limit + ".";
    if (!ReadSpacing(answer.columnSpacing, columnSpacing) || columnSpacing <= 0 ||
        columnSpacing > kArrayCopyMaxSpacing)
        return "The column spacing must be a number above 0 and not above " + limit + ".";
    // Reached only when all checks have passed, so a refused answer leaves the four values
    // untouched. The limits above make the casts to int16_t lossless.
    CArrayRows = static_cast<int16_t>(rows);
    CArrayCols = static_cast<int16_t>(columns);
    CArrayRowSpc = static_cast<float>(rowSpacing);
    CArrayColSpc = static_cast<float>(columnSpacing);
    return {};
}

int32_t ArrayCopyInstrument(int32_t index, float x, float y) {
    if (!Instruments.InRange(index) || index == 0) return 0;
    // The farthest copy lies within the drawing, and the design has room for all of them.
    const double farX = x + std::max(0, CArrayCols - 1) * static_cast<double>(CArrayColSpc);
    // The first copy lies at the start point itself, so 4 rows 24 apart from y = 100 reach 172,
    // not 196.
    const double farY = y + std::max(0, CArrayRows - 1) * static_cast<double>(CArrayRowSpc);
    std::string refusal = GeometryNumberRefusal("The last column of the array", farX);
    if (refusal.empty()) refusal = GeometryNumberRefusal("The last row of the array", farY);
    if (!refusal.empty()) {
        MsgBox(refusal + NewLineText + "No copies were made.", vbOKOnly | vbExclamation,
               "Array Copy");
        return 0;
    }
    // Both refusals come before the loop, so neither leaves part of an array behind. A negative
    // count is taken as 0 here, and the loops then make nothing.
    if (!DrawingAdditionFits(
            static_cast<int64_t>(std::max<int>(0, CArrayRows)) * std::max<int>(0, CArrayCols),
            "The array copy", "Array Copy"))
        return 0;
    int32_t made = 0;
    for (int32_t r = 0; r < CArrayRows; ++r) {
        for (int32_t c = 0; c < CArrayCols; ++c) {
            // Multiplied out from the start point rather than added up step by step, so rounding
            // does not build up along a row.
            const float cx = x + static_cast<float>(c) * CArrayColSpc;
            const float cy = y + static_cast<float>(r) * CArrayRowSpc;
            ResumeNextStep([&] {
                // The hit test works on its own copies of the point, so the unit is placed at the
                // exact grid point whatever happens to them.
                float hx = cx, hy = cy;
                int32_t holder = HitTestPipe(hx, hy);
                if (holder < 0) holder = -holder;
                CopyInstrumentItem(index, holder, cx, cy);
                // Counted after the copy is made, so a copy that raises an error is not in the
                // result. The drawing below relies on CopyInstrumentItem having made the new unit
                // CurrentInstrument.
                ++made;
                SetPlanPen(UnitColour(CurrentInstrument));
                PlanDrawUnitAimed(CurrentInstrument);
            });
        }
    }
    return made;
}
