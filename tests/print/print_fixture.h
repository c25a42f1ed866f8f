#pragma once
// A printer for the printing tests: a few installed printers, a dialog whose answer the test
// sets, and drawn documents that go to a recording surface of a 600-dot page, 11 x 8.5 in.
// landscape with a printable area of 6400 x 4900 dots, 100 dots in from each corner.
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "model/plot_lines.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"
#include "platform/print/printdevice.h"
#include "platform/surface/recordingsurface.h"

namespace printtest {

class PageSurface : public RecordingSurface {
  public:
    PageSurface() : RecordingSurface(6400, 4900, DefaultFonts(), 2.4f, 2.4f) {}

  protected:
    int32_t GetDeviceCaps(int32_t index) override {
        switch (index) {
            case PHYSICALWIDTH:
                return 6600;
            case PHYSICALHEIGHT:
                return 5100;
            case PHYSICALOFFSETX:
            case PHYSICALOFFSETY:
                return 100;
            default:
                return RecordingSurface::GetDeviceCaps(index);
        }
    }
};

class FakePrinter : public PrintDevice {
  public:
    std::vector<std::string> installed{"Office Laser", "Plotter HP", "PLOTTER HP"};
    std::string current = "Office Laser";
    int16_t orientation = vbPRORPortrait;
    int16_t paper = 1;
    // the dialog: its answer, and what the user chooses in it
    bool dialogAccepts = true;
    std::function<void(FakePrinter&)> userChoice;
    std::vector<int16_t> dialogFlags;
    // drawn documents
    std::unique_ptr<PageSurface> page;
    std::vector<std::string> selected;  // every SetPrinter call
    int documents = 0;
    int pages = 0;
    bool monochrome = false;
    bool ended = false;
    bool failNewPage = false;
    // where each page's figures begin in the page surface's records
    std::vector<size_t> pageStarts;

    std::string DeviceName() const override { return current; }
    int16_t Orientation() const override { return orientation; }
    void SetOrientation(int16_t o) override { orientation = o; }
    bool ShowPrinterDialog(int16_t flags) override {
        dialogFlags.push_back(flags);
        if (dialogAccepts && userChoice) userChoice(*this);
        return dialogAccepts;
    }
    bool StartDocument(std::string_view) override { return false; }
    void PrintText(std::string_view) override {}
    bool EndDocument() override {
        ended = true;
        return true;
    }
    void AbortDocument() override {}
    std::vector<std::string> PrinterNames() const override { return installed; }
    bool SetPrinter(const std::string& name) override {
        selected.push_back(name);
        current = name;
        return true;
    }
    int16_t PaperSize() const override { return paper; }
    void SetPaperSize(int16_t id) override { paper = id; }
    Surface* StartDrawing(std::string_view, bool mono) override {
        page = std::make_unique<PageSurface>();
        ++documents;
        pages = 1;
        pageStarts = {0};
        monochrome = mono;
        ended = false;
        return page.get();
    }
    bool NewPage() override {
        if (failNewPage) return false;
        ++pages;
        pageStarts.push_back(page->Records().size());
        return true;
    }
};

// Library symbol `index` (the library already holds it) as a marker: one polyline "M1" through
// `vertices` (symbol units) drawn `thickness` dots wide, and a text slot 1 in Arial.
inline SymbolDefinition& MakeMarkerSymbol(int32_t index,
                                          std::initializer_list<std::pair<float, float>> vertices,
                                          int16_t thickness = 3) {
    SymbolDefinition& marker = SymbolLibrary(index);
    marker.Name = "Marker";
    SymbolPrimitive& poly = marker.Lines(1);
    poly.Flag = -1;
    poly.Type = kSymbolPolyline;
    poly.lineID = "M1";
    poly.Thickness = thickness;
    SymbolPolylinePoints.ReDim(0, static_cast<int32_t>(vertices.size()));
    int32_t i = 0;
    for (const auto& [x, y] : vertices) {
        PolylinePoint& v = SymbolPolylinePoints(++i);
        v.lineID = "M1";
        v.X = x;
        v.Y = y;
    }
    marker.Texts(1).FontStyle = "Arial";
    return marker;
}

// Installs a printer for the life of a scope.
class ScopedPrinter {
  public:
    explicit ScopedPrinter(PrintDevice& device) : previous_(SetPrintDevice(&device)) {}
    ~ScopedPrinter() { SetPrintDevice(previous_); }

  private:
    PrintDevice* previous_;
};

}  // namespace printtest
