// The LINES section of the design file (line items with the points of the
// polylines) and the CABLES section.
#include <algorithm>
#include <array>
#include <atomic>
#include <charconv>
#include <memory>
#include <mutex>
#include <new>
#include <optional>
#include <system_error>
#include <thread>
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

// The window thread claims chunks of lines from the first on as it comes to them, the other
// thread from the last down: each chunk is read by one of them, and they meet once. The window
// thread takes the lines in order: in a chunk of the other thread's, each line that thread has
// read whole is taken, and any other is read again on the window thread, which so never waits.
struct LinesReadAhead::Work {
    static constexpr int32_t kChunk = 64;
    static constexpr int32_t kFewestLines = 1024;  // a thread of its own pays for more
    // What became of a line on the other thread: read whole, with every place and size within
    // the drawing (kInside) or not, or not read whole.
    enum : uint8_t { kNotRead, kInside, kWhole, kNotWhole };

    KeyPass pass;
    int32_t memoryOutAfter = -1;                     // LinesReadAhead's
    int32_t count = 0;                               // the lines that the LINES section counts
    int32_t chunks = 0;                              // of kChunk lines, the last fewer
    std::vector<std::vector<LineItem>> lines;        // by chunk: as the other thread read them
    std::unique_ptr<std::atomic<uint8_t>[]> states;  // by line (from 0)
    std::atomic<bool> stop{false};
    // The chunks below `front` are the window thread's, those from `back` on the other's.
    std::mutex claims;
    int32_t front = 0;
    int32_t back = 0;
    std::optional<keyedstore::ConcurrentRead> file;
    std::thread thread;
    // The window thread's: whether the lines read on the other thread may be taken, the chunk it
    // is at and whether that chunk is the other thread's.
    bool usable = true;
    int32_t at = -1;
    bool theirs = false;
    int32_t taken = 0;

    // The other thread.
    void Run() {
        try {
            const KeyReadPlan<LineItem> plan(kLineItemKeys, pass);
            uint32_t near = keyedstore::ConcurrentRecordReader::kNoHint;
            while (!stop.load(std::memory_order_relaxed)) {
                int32_t c = 0;
                {
                    const std::lock_guard<std::mutex> lock(claims);
                    if (back <= front) break;
                    c = --back;
                }
                ReadChunk(plan, c, near);
            }
        } catch (...) {
            // Memory ran out: the window thread reads the lines left (and tells, should it run
            // out too).
            stop.store(true, std::memory_order_relaxed);
        }
    }
    void ReadChunk(const KeyReadPlan<LineItem>& plan, int32_t c, uint32_t& near) {
        const int32_t first = c * kChunk + 1;
        const int32_t last = std::min(count, first + kChunk - 1);
        std::vector<LineItem>& read = lines[static_cast<size_t>(c)];
        read.resize(static_cast<size_t>(last - first + 1));
        for (int32_t i = first; i <= last; ++i) {
            if (stop.load(std::memory_order_relaxed)) return;
            if (memoryOutAfter >= 0 && memoryOutAfter-- == 0) throw std::bad_alloc();
            const items_io::ItemSectionName section("LINE", i);
            keyedstore::ConcurrentRecordReader reader(*file, section, near);
            LineItem& line = read[static_cast<size_t>(i - first)];
            uint8_t state = kNotWhole;
            if (plan.ReadConcurrently(line, section, items_io::ItemPass(pass, i, i), reader))
                state = NumberOutsideTheDrawing(line) ? kWhole : kInside;
            states[static_cast<size_t>(i - 1)].store(state, std::memory_order_release);
        }
    }

    // The window thread's. Starts the other thread; false when there is none to be had.
    bool Start() {
        try {
            thread = std::thread([this] { Run(); });
            return true;
        } catch (const std::system_error&) {
            return false;
        }
    }
    void End() {
        stop.store(true, std::memory_order_relaxed);
        if (thread.joinable()) thread.join();
        usable = false;
    }
    static void FileChanges(void* work) { static_cast<Work*>(work)->End(); }

    // Line i (1 to count, asked for in order) as the other thread read it, into the fresh
    // record `line`: kInside or kWhole; kNotRead when the window thread is to read it.
    uint8_t Take(int32_t i, LineItem& line) {
        if (!usable) return kNotRead;
        const int32_t c = (i - 1) / kChunk;
        if (c != at) {
            at = c;
            const std::lock_guard<std::mutex> lock(claims);
            theirs = c >= back;
            if (!theirs) front = c + 1;
        }
        if (!theirs) return kNotRead;
        const uint8_t state = states[static_cast<size_t>(i - 1)].load(std::memory_order_acquire);
        if (state != kInside && state != kWhole) return kNotRead;
        line = std::move(lines[static_cast<size_t>(c)][static_cast<size_t>(i - 1 - c * kChunk)]);
        ++taken;
        return state;
    }
};

LinesReadAhead::LinesReadAhead(const KeyPass& pass, int32_t memoryOutAfter) {
    if (!pass.Reading() || keyedstore::ConcurrentRead::Processors() < 2) return;
    int32_t count = 0;
    keyedstore::Store& store = SharedDataFile();
    // Each line has a section of its own: a count beyond the records the file holds is damage,
    // which the LINES section tells.
    if (!store.GetInt("LINES", "Number", count) || count < Work::kFewestLines ||
        static_cast<size_t>(count) > store.Size())
        return;
    try {
        auto work = std::make_unique<Work>();
        work->pass = pass;
        work->memoryOutAfter = memoryOutAfter;
        work->count = count;
        work->chunks = (count + Work::kChunk - 1) / Work::kChunk;
        work->back = work->chunks;
        work->lines.resize(static_cast<size_t>(work->chunks));
        work->states = std::make_unique<std::atomic<uint8_t>[]>(static_cast<size_t>(count));
        work->file.emplace(store, &Work::FileChanges, work.get());
        if (!work->file->Valid() || !work->Start()) return;
        work_ = std::move(work);
    } catch (const std::bad_alloc&) {
        return;  // the window thread reads every line
    }
}

LinesReadAhead::~LinesReadAhead() {
    if (work_) work_->End();
}

void LinesReadAhead::ReadEveryLineFirst() {
    if (work_ && work_->thread.joinable()) work_->thread.join();
}

int32_t LinesReadAhead::Taken() const {
    return work_ ? work_->taken : 0;
}

void PlotFileIO_Lines(const KeyPass& pass) {
    PlotFileIO_LinesWith(pass, nullptr);
}

void PlotFileIO_LinesWith(const KeyPass& pass, LinesReadAhead* ahead) {
    if (pass.Writing()) {
        WriteLines(pass);
        return;
    }
    const KeyReadPlan<LineItem> plan(kLineItemKeys, pass);
    LinesReadAhead::Work* taken = nullptr;  // the lines read ahead, for a table made anew
    int32_t n = 0;
    const auto read = [&](LineItem& l, int32_t i) {
        items_io::YieldEvery(i);
        if (l.Flag != 0) return;
        ++n;
        StatusItem = n;
        const uint8_t got =
            taken != nullptr ? taken->Take(i, l) : uint8_t{LinesReadAhead::Work::kNotRead};
        // A line read ahead within the drawing that has no points is read whole.
        if (got == LinesReadAhead::Work::kInside && l.Type != kShapePolyline) return;
        const items_io::ItemSectionName section("LINE", n);
        if (got == LinesReadAhead::Work::kNotRead)
            plan.Read(l, section, items_io::ItemPass(pass, i, n));
        // A line left out takes none of its points along: they would belong to no line.
        if (got != LinesReadAhead::Work::kInside && LeaveOutItemOutsideTheDrawing(l, "line", n))
            return;
        if (l.Type == kShapePolyline) ReadPoints(l, n, section, pass);
    };
    int32_t count = 0;
    if (items_io::ReadCount(pass, "LINES", "Number", "line items", true, count) ==
        items_io::CountRead::Found) {
        // A table made anew: each line is read as soon as its record is made fresh (the lines
        // of a large design take some megabytes). A window event let run between lines finds
        // the records not read yet as they stood; an open that fails puts the design it
        // replaced back whole. Each line is record i and section i, read into a fresh record,
        // as the lines read ahead were.
        if (ahead != nullptr && ahead->work_ && ahead->work_->usable &&
            ahead->work_->count == count)
            taken = ahead->work_.get();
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
