// The CAD import of a venue drawing of 20,000 entities (lines, arcs, circles, ellipses, texts,
// multi-line texts, closed polylines with bulges, and seat blocks inserted plain and mirrored,
// nested in rows, over five layers): the file read and exploded, its layers collected, and
// "Convert to Darvello" into a fresh design; and the legacy DXF import of the same file. Each
// runs beside its reference in the same program: the CAD import beside dxflib parsing the same
// file into an adapter that keeps nothing (the goal: within 3 times its time), the legacy
// import beside reading the same bytes line by line (the goal: within 3 times too).
#include "platform/cadimport/cadimport.h"

#include <benchmark/benchmark.h>
#include <dxflib/dl_creationadapter.h>
#include <dxflib/dl_dxf.h>
#include <dxflib/dl_writer_ascii.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <numbers>
#include <string>

#include "interchange/cadconversion.h"
#include "interchange/legacydxf.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_drawing.h"
#include "model/sheets_pages.h"
#include "shell/programstate.h"

namespace {

// Writes a synthetic venue drawing with dxflib and times four readers on it: two imports and a
// plain reference for each. Every benchmark writes the file before its loop and removes it
// afterwards, so none depends on another having run. The imports fill the program's global design,
// which is reset before each iteration with the clock stopped. These counts add up to the 20,000
// in the benchmark names, and kLines also serves as the least number of items an import must
// yield.
constexpr int kLines = 10000, kArcs = 3000, kCircles = 2000, kTexts = 1500, kMTexts = 500,
              kEllipses = 1000, kPolylines = 1000, kInserts = 800, kRows = 200;

// Builds the file section by section in the order DXF expects: header, tables, blocks, entities,
// objects. Layers and blocks are thus defined before anything refers to them.
std::string WriteVenue() {
    const std::string path =
        (std::filesystem::temp_directory_path() / "darvello_bench_venue.dxf").string();
    DL_Dxf dxf;
    std::unique_ptr<DL_WriterA> w(dxf.out(path.c_str(), DL_Codes::AC1015));
    dxf.writeHeader(*w);
    // writeHeader leaves its section open, so further variables can be added until sectionEnd.
    w->dxfString(9, "$INSUNITS");
    w->dxfInt(70, 1);
    w->sectionEnd();
    w->sectionTables();
    const char* layers[] = {"0", "WALLS", "SEATS", "RIGGING", "TEXT"};
    // The 5 here, the loop's bound and the modulus in `on` below must all match the length of
    // `layers`.
    w->tableLayers(5);
    for (int i = 0; i < 5; ++i)
        dxf.writeLayer(*w, DL_LayerData(layers[i], 0),
                       DL_Attributes("", i + 1, -1, "CONTINUOUS", 1));
    w->tableEnd();
    w->sectionEnd();
    w->sectionBlocks();
    dxf.writeBlock(*w, DL_BlockData("SEAT", 0, 0, 0, 0));
    // By DXF convention, block content on layer 0 with colour 256 (by layer) takes the layer and
    // colour of the insert that places it.
    dxf.writeLine(*w, DL_LineData(0, 0, 0, 18, 0, 0), DL_Attributes("0", 256, -1, "BYLAYER", 1));
    dxf.writeEndBlock(*w, "SEAT");
    // A row: two seats, the second mirrored (seen from below).
    dxf.writeBlock(*w, DL_BlockData("ROW", 0, 0, 0, 0));
    dxf.writeInsert(*w, DL_InsertData("SEAT", 0, 0, 0, 1, 1, 1, 0, 1, 1, 0, 0),
                    DL_Attributes("0", 256, -1, "BYLAYER", 1));
    // Written group by group to add the extrusion vector (0, 0, -1) in groups 210 to 230. That
    // vector flips the x axis, so the insertion point -40 lands at x = 40 and the 18-long seat
    // runs back to 22, while the first seat covers 0 to 18.
    w->dxfString(0, "INSERT");
    w->dxfString(8, "0");
    w->dxfString(2, "SEAT");
    w->dxfReal(10, -40);
    w->dxfReal(20, 0);
    w->dxfReal(30, 0);
    w->dxfReal(210, 0);
    w->dxfReal(220, 0);
    w->dxfReal(230, -1);
    dxf.writeEndBlock(*w, "ROW");
    w->sectionEnd();
    w->sectionEntities();
    // Spreads entities over the layers by index: on(7) gives SEATS. A constant argument pins the
    // layer, as on(4) does for TEXT.
    const auto on = [&layers](int i) {
        return DL_Attributes(layers[i % 5], 256, -1, "BYLAYER", 1);
    };
    for (int i = 0; i < kLines; ++i)
        dxf.writeLine(*w, DL_LineData(i % 1000, i / 10, 0, i % 1000 + 30, i / 10 + 5, 0), on(i));
    for (int i = 0; i < kArcs; ++i)
        dxf.writeArc(*w, DL_ArcData(i % 900, i / 3, 0, 10, 15, 165), on(i));
    for (int i = 0; i < kCircles; ++i)
        dxf.writeCircle(*w, DL_CircleData(i % 800, i / 2, 0, 6), on(i));
    // The %%c and %%d codes stand for the diameter and degree signs, so the importers meet text
    // that needs decoding.
    for (int i = 0; i < kTexts; ++i)
        dxf.writeText(*w,
                      DL_TextData(i % 700, i / 2, 0, 0, 0, 0, 8, 1, 0, 0, 0,
                                  "Row " + std::to_string(i) + " %%c50 45%%d", "STANDARD", 0),
                      on(4));
    // The braces and \f hold inline font formatting and \P is a paragraph break, giving two lines
    // of text.
    for (int i = 0; i < kMTexts; ++i)
        dxf.writeMText(
            *w,
            DL_MTextData(i % 600, i, 0, 0, 0, 0, 10, 120, 1, 1, 1, 1,
                         "{\\fArial|b1;Bar " + std::to_string(i) + "}\\PFly floor", "STANDARD", 0),
            on(4));
    // The major axis is a vector from the centre, (20, 10), so the ellipse is tilted; the minor
    // axis is half as long, and 0 to 2 pi closes it.
    for (int i = 0; i < kEllipses; ++i)
        dxf.writeEllipse(*w, DL_EllipseData(i % 600, i, 0, 20, 10, 0, 0.5, 0, 2 * std::numbers::pi),
                         on(i));
    for (int i = 0; i < kPolylines; ++i) {
        dxf.writePolyline(*w, DL_PolylineData(4, 0, 0, 1), on(i));
        const double x = i % 500, y = i;
        // The vertex count announced above must equal the corners listed here. Only the side
        // leaving (40, 0) is curved: a bulge of 0.05 over its length of 20 bows it out by 0.05 *
        // 10 = 0.5.
        for (auto [dx, dy] : {std::pair{0, 0}, {40, 0}, {40, 20}, {0, 20}})
            dxf.writeVertex(*w, DL_VertexData(x + dx, y + dy, 0, dx == 40 && dy == 0 ? 0.05 : 0));
        dxf.writePolylineEnd(*w);
    }
    // Seats stand 100 to a row, 20 apart, with rows 24 apart: seat 250 is at (1000, 48).
    for (int i = 0; i < kInserts; ++i)
        dxf.writeInsert(
            *w, DL_InsertData("SEAT", i % 100 * 20, i / 100 * 24, 0, 1, 1, 1, 0, 1, 1, 0, 0),
            on(2));
    // Nested inserts, 20 to a line and starting at y = 400, above the single seats: row 45 is at
    // (500, 460).
    for (int i = 0; i < kRows; ++i)
        dxf.writeInsert(
            *w, DL_InsertData("ROW", i % 20 * 100, 400 + i / 20 * 30, 0, 1, 1, 1, 0, 1, 1, 0, 0),
            on(2));
    w->sectionEnd();
    dxf.writeObjects(*w);
    dxf.writeObjectsEnd(*w);
    w->dxfEOF();
    // Closed before the path is returned, as the callers read the file straight away.
    w->close();
    return path;
}

// The reset comes first because it would otherwise undo the settings that follow.
void FreshDesign() {
    ResetProgramState();
    InitPageSizes();
    CurrentDrawing = 1;
    DrawingCount = "1";
    DrawingSheets(1).PageSize = 4;  // E, 44 x 34 in.
    DrawingSheets(1).PageScale = 0.125f;
    // The sheet's middle in inches of venue, with the scale in inches per foot: 44 / 0.125 = 352
    // ft across, half of it 176 ft = 2112 in. The height gives 34 / 0.125 = 272 ft, half of it
    // 1632 in.
    DrawingSheets(1).PageCenterX = 2112;
    DrawingSheets(1).PageCenterY = 1632;
}

void BM_CadImportConvert(benchmark::State& state) {
    const std::string path = WriteVenue();
    int32_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshDesign();
        state.ResumeTiming();
        CadImport.CadHandle = DXFCreate(path);
        ResetCadLayers();
        CollectCadLayers();
        CadImportView view;
        // Page size and scale repeat those FreshDesign gives the sheet.
        view.PageSize = 4;
        view.PageScale = 0.125f;
        FitPreviewSheet(view.PageSize, view.PageScale, 290, 300);
        std::vector<int16_t> plotLayers;
        // One plot layer per CAD layer, in the same order; DefaultPlotLayer is passed numbers
        // counted from 1.
        for (size_t i = 0; i < CadImport.CadLayers.size(); ++i)
            plotLayers.push_back(DefaultPlotLayer(static_cast<int32_t>(i) + 1));
        items = ConvertCadDrawing(view, plotLayers);
        // The handle lives in global state, so each iteration closes its own drawing and clears
        // the handle before the next one opens another.
        DXFClose(CadImport.CadHandle);
        CadImport.CadHandle = 0;
        // The 10,000 plain lines alone should yield that many items, so a smaller count marks a
        // failed conversion.
        if (items < kLines) state.SkipWithError("the drawing was not converted");
    }
    state.counters["items"] = items;
    std::filesystem::remove(path);
}
BENCHMARK(BM_CadImportConvert)->Name("CadImport/20000entities")->Unit(benchmark::kMillisecond);

// dxflib alone parsing the same file, its entities handed to an adapter that keeps nothing.
class CountingAdapter : public DL_CreationAdapter {
  public:
    // Polylines count once, as their vertices are not counted. Entities inside a block count where
    // the block is defined, not once per insert.
    long entities = 0;
    void addLine(const DL_LineData&) override { ++entities; }
    void addArc(const DL_ArcData&) override { ++entities; }
    void addCircle(const DL_CircleData&) override { ++entities; }
    void addEllipse(const DL_EllipseData&) override { ++entities; }
    void addPolyline(const DL_PolylineData&) override { ++entities; }
    void addText(const DL_TextData&) override { ++entities; }
    void addMText(const DL_MTextData&) override { ++entities; }
    void addInsert(const DL_InsertData&) override { ++entities; }
};

void BM_DxflibParse(benchmark::State& state) {
    const std::string path = WriteVenue();
    long entities = 0;
    for (auto _ : state) {
        // A new adapter each time keeps the counter to a single parse instead of a running total.
        CountingAdapter adapter;
        DL_Dxf dxf;
        if (!dxf.in(path, &adapter)) state.SkipWithError("dxflib could not read the drawing");
        entities = adapter.entities;
    }
    state.counters["entities"] = static_cast<double>(entities);
    std::filesystem::remove(path);
}
// The name extends the import's own, so a filter on that name runs both side by side.
BENCHMARK(BM_DxflibParse)
    ->Name("CadImport/20000entities/dxflibParseAlone")
    ->Unit(benchmark::kMillisecond);

void BM_LegacyDxfImport(benchmark::State& state) {
    const std::string path = WriteVenue();
    int32_t items = 0;
    for (auto _ : state) {
        state.PauseTiming();
        FreshDesign();
        state.ResumeTiming();
        DxfScanResult scan;
        // The import takes two timed steps: the scan finds the drawing's extents, and their
        // minimum corner goes into the request for the second.
        ScanDxfFile(path, scan, {});
        DxfImportRequest request;
        request.Path = path;
        request.ExtMinX = scan.ExtMinX;
        request.ExtMinY = scan.ExtMinY;
        items = ImportDxfEntities(request, {});
        if (items < kLines) state.SkipWithError("the drawing was not imported");
    }
    state.counters["items"] = items;
    std::filesystem::remove(path);
}
BENCHMARK(BM_LegacyDxfImport)->Name("LegacyDxfImport/20000entities")->Unit(benchmark::kMillisecond);

// The same bytes read line by line, each line's blanks trimmed: the least a line reader does.
void BM_ReadLines(benchmark::State& state) {
    const std::string path = WriteVenue();
    size_t lines = 0;
    for (auto _ : state) {
        std::ifstream in(path, std::ios::binary);
        std::string line;
        size_t n = 0, chars = 0;
        while (std::getline(in, line)) {
            // A carriage return counts as a blank because the file is opened in binary. A line of
            // blanks alone finds no first character and adds nothing to chars, yet still counts as
            // a line.
            const size_t first = line.find_first_not_of(" \t\r");
            const size_t last = line.find_last_not_of(" \t\r");
            if (first != std::string::npos) chars += last - first + 1;
            ++n;
        }
        // Without this use of chars the compiler could drop the trimming being timed.
        benchmark::DoNotOptimize(chars);
        lines = n;
    }
    state.counters["lines"] = static_cast<double>(lines);
    std::filesystem::remove(path);
}
BENCHMARK(BM_ReadLines)
    ->Name("LegacyDxfImport/20000entities/readLinesAlone")
    ->Unit(benchmark::kMillisecond);

}  // namespace
