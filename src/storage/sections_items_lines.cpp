// The LINES section of the design file (line items with the points of the
// polylines) and the CABLES section.
#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <unordered_map>
#include <vector>

#include "base/vbnumbers.h"
#include "model/keyreadplan.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "storage/itemgeometry.h"
#include "storage/keptitems.h"
#include "storage/plotsections.h"
#include "storage/sections_items_common.h"

namespace {

// The in-use points of the plot's polylines, by line id, in table order
// (what GetLinePolyPoints gathers for one line), gathered for every line in
// one pass over the point table.
class PointsByLine {
  public:
    PointsByLine() {
        const int32_t last = PolylinePoints.IsCreated() ? PolylinePoints.UBound() : 0;
        for (int32_t i = 1; i <= last; ++i) {
            const PolylinePoint& p = PolylinePoints(i);
            if (PlotPolyPointInUse(p)) byLine_[p.lineID].push_back(i);
        }
    }
    const std::vector<int32_t>& Of(const std::string& lineID) const {
        static const std::vector<int32_t> kNone;
        const auto it = byLine_.find(lineID);
        return it == byLine_.end() ? kNone : it->second;
    }

  private:
    std::unordered_map<std::string, std::vector<int32_t>> byLine_;
};

// "NumberOfPolylinePoints" and "PolyPoint1" .. of a polyline: the points are
// renumbered 1 to k in table order.
void WritePoints(const std::vector<int32_t>& points, std::string_view section,
                 const KeyPass& pass) {
    items_io::WriteCount(pass, section, "NumberOfPolylinePoints",
                         static_cast<int32_t>(points.size()));
    for (size_t k = 1; k <= points.size(); ++k) {
        const PolylinePoint& p = PolylinePoints(points[k - 1]);
        std::string text = PolyPointText(static_cast<int32_t>(k), p.X, p.Y, p.Z);
        RunKeyStep(pass, [&] {
            TransferText(pass, section, SlotKeyName("PolyPoint", static_cast<int>(k)), text);
        });
    }
}

// A point text of four numbers of which X, Y or Z is more than a point holds, or is spelled as no
// number or infinity ("1e39", "nan", "-inf"): the first such coordinate. Nothing for any other
// text, which is no point at all.
std::optional<double> CoordinateBeyondAPoint(std::string_view text) {
    std::array<std::string_view, 4> fields;
    if (!PolyPointFields(text, fields) || !vb::IsNumeric(fields[0])) return std::nullopt;
    std::optional<double> beyond;
    for (size_t k = 1; k < 4; ++k) {
        const std::string field = TrimSpaces(fields[k]);
        double v = 0;
        if (vb::IsNumeric(field)) {
            v = vb::CDbl(field);
        } else {
            const auto [end, fault] = std::from_chars(field.data(), field.data() + field.size(), v);
            if (fault != std::errc() || end != field.data() + field.size()) return std::nullopt;
        }
        if (!beyond && !InDrawingRange(v)) beyond = v;
    }
    return beyond;
}

// Appends the points of a polyline read from its section; the order number
// comes from the text. A point text that is damaged adds no point; a point
// outside the drawing adds none either and is noted as damage, naming the
// point and the line (its section number `lineNumber`).
void ReadPoints(const LineItem& line, int32_t lineNumber, std::string_view section,
                const KeyPass& pass) {
    int32_t count = 0;
    if (items_io::ReadCount(pass, section, "NumberOfPolylinePoints", "polyline points", true,
                            count) != items_io::CountRead::Found)
        return;
    std::string text;
    for (int32_t k = 1; k <= count; ++k) {
        RunKeyStep(pass, [&] {
            const std::string key = SlotKeyName("PolyPoint", k);
            if (!TransferText(pass, section, key, text)) return;
            const std::string trimmed = TrimSpaces(text);
            const std::optional<PolyPointValue> v = ParsePolyPointText(trimmed);
            if (!v) {
                if (const std::optional<double> beyond = CoordinateBeyondAPoint(trimmed)) {
                    NotePointOutsideTheDrawing(lineNumber, k, *beyond);
                    return;
                }
                throw VbError::TypeMismatch();
            }
            for (const float c : {v->X, v->Y, v->Z}) {
                if (InDrawingRange(c)) continue;
                NotePointOutsideTheDrawing(lineNumber, k, c);
                return;
            }
            AddPlotPolyPoint(line.lineID, v->idx, v->X, v->Y, v->Z);
        });
    }
}

void WriteLines(const KeyPass& pass) {
    const int32_t drawings = items_io::DrawingsInUse();
    const int32_t last = LineItems.IsCreated() ? LineItems.UBound() : 0;
    const int32_t limit = std::max<int32_t>(LineSaveLimit, 0);
    // Lines off the drawings in use are left out of the file (not deleted
    // from the design); at most `limit` lines are written.
    auto written = [&](const LineItem& l) {
        return l.Flag == 0 && items_io::OnDrawingInUse(l.Page, drawings);
    };
    int32_t count = 0;
    bool polylines = false;
    for (int32_t i = 1; i <= last && count < limit; ++i) {
        const LineItem& l = LineItems(i);
        if (!written(l)) continue;
        ++count;
        polylines = polylines || l.Type == kShapePolyline;
    }
    items_io::WriteCount(pass, "LINES", "Number", count);
    std::optional<PointsByLine> points;
    if (polylines) points.emplace();
    int32_t n = 0;
    for (int32_t i = 1; i <= last && n < count; ++i) {
        items_io::YieldEvery(i);
        LineItem& l = LineItems(i);
        if (!written(l)) continue;
        ++n;
        StatusItem = n;
        const std::string section = items_io::ItemSection("LINE", n);
        TransferRecord(l, section, kLineItemKeys, items_io::ItemPass(pass, i, n));
        if (l.Type == kShapePolyline) WritePoints(points->Of(l.lineID), section, pass);
    }
}

}  // namespace

void PlotFileIO_Lines(const KeyPass& pass) {
    if (pass.Writing()) {
        WriteLines(pass);
        return;
    }
    const KeyReadPlan<LineItem> plan(kLineItemKeys, pass);
    int32_t n = 0;
    const auto read = [&](LineItem& l, int32_t i) {
        items_io::YieldEvery(i);
        if (l.Flag != 0) return;
        ++n;
        StatusItem = n;
        const items_io::ItemSectionName section("LINE", n);
        plan.Read(l, section, items_io::ItemPass(pass, i, n));
        // A line left out takes none of its points along: they would belong to no line.
        if (LeaveOutItemOutsideTheDrawing(l, "line", n)) return;
        if (l.Type == kShapePolyline) ReadPoints(l, n, section, pass);
    };
    int32_t count = 0;
    if (items_io::ReadCount(pass, "LINES", "Number", "line items", true, count) ==
        items_io::CountRead::Found) {
        // A table made anew: each line is read as soon as its record is made fresh (the lines
        // of a large design take some megabytes). A window event let run between lines finds
        // the records not read yet as they stood; an open that fails puts the design it
        // replaced back whole.
        KeepBeforeChange(LineItems, &KeptItemTables::lines, ItemTableChange::MadeAnew);
        KeepBeforeChange(PolylinePoints, &KeptItemTables::points, ItemTableChange::MadeAnew);
        PolylinePoints.ReDim(0, 0);
        LineItems.ReDimFilled(0, count, [&](LineItem& l, int32_t i) {
            if (i > 0) read(l, i);
        });
        return;
    }
    // Without a count the sections are read into the live lines already in
    // the table, and their points are added to those already there.
    KeepBeforeChange(LineItems, &KeptItemTables::lines, ItemTableChange::ReadInto);
    KeepBeforeChange(PolylinePoints, &KeptItemTables::points, ItemTableChange::ReadInto);
    const int32_t last = LineItems.IsCreated() ? LineItems.UBound() : 0;
    for (int32_t i = 1; i <= last; ++i) read(LineItems(i), i);
}

void PlotFileIO_Cables(const KeyPass& pass) {
    const items_io::RenumberedSection<Cable> section{
        Cables,
        "CABLES",
        "Number",
        "CABLE",
        "cables",
        kCableKeys,
        [](const Cable& c, int32_t drawings) { return c.Page <= drawings; },
        true,
    };
    section.Run(pass);
}
