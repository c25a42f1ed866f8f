/*
 * Prints the gobo list and the symbol library listing. GatherGoboList turns the filled gobo slots
 * into entries, GoboListRows sorts and merges these into rows, and PrintPatternList sends the rows
 * through a ListRun, with a picture where GoboPicturePath finds a file. The symbol listing works
 * without a ListRun: it sets its own columns, page breaks and rules directly on the canvas.
 * Entries and library arrays count from 1, so an upper bound of 0 means an empty list.
 */
#include "reports/patternlist.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <system_error>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/fonts_pictures.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sort_tables.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "reports/listrun.h"
#include "reports/reportcanvas.h"
#include "reports/reportfurniture.h"
#include "reports/schedulecells.h"

namespace fs = std::filesystem;

namespace {

// A gobo picture is drawn in a square three quarters of an inch wide, a tenth of its side
// below the top of its row.
constexpr float kPictureInches = 0.75f;
constexpr float kGoboRowReserveTwips = 950;

// The error_code form makes a missing or unreadable path answer false instead of throwing.
bool IsFile(const fs::path& path) {
    std::error_code ec;
    return fs::is_regular_file(path, ec);
}

}  // namespace

// The exact name is tried first, so the folder is scanned only when that fails. When the scan
// finds nothing either, the exact path is still handed back although it may not exist;
// GoboPicturePath then finds no file in it and returns an empty path.
fs::path LibraryGoboFolder() {
    const fs::path library(LibraryDirectory);
    const fs::path exact = library / "Gobos";
    std::error_code ec;
    if (fs::is_directory(exact, ec)) return exact;
    // The iterator's constructor sets ec anew, so the result of the test above does not stop the
    // loop. A library folder that cannot be opened ends it before the first entry.
    for (fs::directory_iterator it(library, ec), end; !ec && it != end; it.increment(ec)) {
        if (vb::LCase(it->path().filename().string()) == "gobos" && it->is_directory(ec))
            return it->path();
    }
    return exact;
}

namespace {

// Automated 0 and 3 are the values GatherGoboList treats as conventional: slots 1 and 2 are gates,
// 3 and 4 the rotators. For other values the slot is numbered, so slot 5 gives " - Slot 5".
std::string SlotLabel(int16_t automated, int slot) {
    if (automated != 0 && automated != 3) return " - Slot " + std::to_string(slot);
    if (slot == 3) return "Rotator 1";
    if (slot == 4) return "Rotator 2";
    return "Gate";
}

}  // namespace

VbArray<GoboListEntry> GatherGoboList(bool exported) {
    VbArray<GoboListEntry> entries;
    // Leaves just the unused index 0, so GoboListRows can ask for the upper bound even when no
    // slot is filled.
    entries.ReDim(0);
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (int32_t i = 1; i <= units; ++i) {
        const Instrument& unit = Instruments(i);
        if (unit.Flag != 0) continue;
        const bool conventional = unit.Automated == 0 || unit.Automated == 3;
        if (exported && !conventional) continue;
        const int slots = conventional ? 4 : kInstrumentGobos;
        // May be null. The entry is kept all the same, without gobo size data and with an empty
        // model.
        const FixtureType* type = FixtureTypeOf(unit);
        for (int k = 1; k <= slots; ++k) {
            const std::string text = vb::Trim(unit.Gobo(k));
            if (text.empty()) continue;
            GoboListEntry entry;
            entry.GoboText = text;
            entry.Qty = 1;
            // Text and quantity are set before this lookup and the entry is added after it, so a
            // gobo that the inventory does not know still counts and prints by its text.
            ResumeNextStep([&] {
                entry.GoboIndex = static_cast<int16_t>(GoboIndexByName(text));
                if (entry.GoboIndex > 0 && entry.GoboIndex <= Gobos.UBound()) {
                    const GoboPattern& gobo = Gobos(entry.GoboIndex);
                    entry.Manuf = gobo.Manuf;
                    entry.Name = gobo.Name;
                    entry.Number = gobo.Number;
                    if (!exported) entry.PicFile = gobo.PicFile;
                } else {
                    // Index 0 marks a text without a gobo in the inventory, whatever out-of-range
                    // value the lookup gave.
                    entry.GoboIndex = 0;
                }
            });
            if (type != nullptr) {
                entry.GoboSize = type->GoboSize;
                entry.GoboOD = type->GoboOD;
                entry.GoboID = type->GoboID;
                entry.GoboNotes = type->GoboNotes;
            }
            if (!exported) {
                entry.SlotLabel = SlotLabel(unit.Automated, k);
                entry.InstSlot = (type != nullptr ? type->Model : std::string()) + entry.SlotLabel;
                // A name with a dot counts as having its extension. When nothing is found the name
                // stays as it was, and GoboPicturePath tries its own extensions later.
                if (!entry.PicFile.empty() && entry.PicFile.find('.') == std::string::npos) {
                    ResumeNextStep([&] {
                        const std::string found =
                            ResolvePictureFileName(GoboPictureDirectory, entry.PicFile);
                        if (!found.empty()) entry.PicFile = found;
                    });
                }
            }
            entries(entries.Grow()) = std::move(entry);
        }
    }
    return entries;
}

// Equal pairs must lie next to each other, hence the sort first. With entries A/1, A/1, A/2 the
// first pass stops at index 3 and gives entry 2 with quantity 2; the next starts at 3 and gives
// entry 3 with quantity 1. The caller's array is changed: it is sorted in place and its entries
// are marked Counted, so a second call on it would add up to 0.
std::vector<GoboListEntry> GoboListRows(VbArray<GoboListEntry>& entries) {
    PatternSortListArray(entries);
    std::vector<GoboListEntry> rows;
    for (int32_t e = 1; e <= entries.UBound();) {
        int32_t count = 0;
        int32_t last = e;
        // Entry e equals itself, so last moves on at least once and the outer loop cannot stand
        // still.
        for (; last <= entries.UBound(); ++last) {
            GoboListEntry& entry = entries(last);
            if (entry.GoboText != entries(e).GoboText || entry.GoboSize != entries(e).GoboSize)
                break;
            if (entry.Counted == 0) {
                count += entry.Qty;
                entry.Counted = -1;
            }
        }
        // last stands one past the run here, so the run's final entry supplies the instrument and
        // slot shown.
        GoboListEntry row = entries(last - 1);
        row.Qty = count;
        rows.push_back(std::move(row));
        e = last;
    }
    return rows;
}

// Extensions are added to the name, not exchanged: "star.v2" is tried as it is, then as
// "star.v2.bmp". Only a regular file counts, so a folder named "star" does not hide "star.bmp".
std::string GoboPicturePath(const fs::path& folder, const std::string& picFile) {
    const std::string name = vb::Trim(picFile);
    if (name.empty()) return {};
    const std::string base = (folder / name).string();
    for (const char* extension : {"", ".bmp", ".jpg", ".gif"}) {
        const std::string path = base + extension;
        if (IsFile(path)) return path;
    }
    return {};
}

void PrintPatternList(ReportCanvas& canvas) {
    ResumeNextStep([&] { canvas.SetFontTransparent(true); });
    ListRun run(canvas, 6, GetResourceText(3067));
    run.SetContinuation(ListRun::Continuation::PageAndBand);
    run.Open();
    VbArray<GoboListEntry> entries = GatherGoboList();
    const std::vector<GoboListEntry> rows = GoboListRows(entries);
    // In the canvas's own units: 1080 where an inch is 1440 units, 0.75 where it is 1.
    const float side = kPictureInches * canvas.UnitsPerInch();
    // Filled at the first row that needs a picture, so the folder is looked up once at most, and
    // not at all when the picture column is hidden.
    std::optional<fs::path> pictures;
    for (const GoboListEntry& row : rows) {
        run.BeforeRow(kGoboRowReserveTwips);
        run.Field(4, row.GoboText, CellKind::Words);
        run.Field(5, row.Manuf, CellKind::Words);
        run.Field(6, row.Name, CellKind::Words);
        run.Field(13, row.Number, CellKind::Value);
        run.Field(7, std::to_string(row.Qty), CellKind::Value);
        run.Field(3, row.InstSlot, CellKind::Words);
        run.Field(16, row.GoboSize, CellKind::Value);
        if (!run.Columns().Shown(20) || row.PicFile.empty()) {
            run.EndRow();
            continue;
        }
        if (!pictures) pictures = LibraryGoboFolder();
        const std::string path = GoboPicturePath(*pictures, row.PicFile);
        if (path.empty()) {
            run.EndRow();
            continue;
        }
        const float top = run.RowTop();
        // A file that is there but holds no picture still takes the picture's height.
        ResumeNextStep([&] {
            canvas.PaintPicture(path, run.Columns().Left(20), top + side / 10, side, side);
        });
        run.EndRowBelow(top + side);
    }
    run.Close();
}

// Columns start 1.5, 3 and 5 inches right of the margin (2160, 4320 and 7200 twips), converted to
// the canvas's units. An empty or uncreated library still prints the heading and the closing text.
void PrintSymbolListing(ReportCanvas& canvas) {
    const bool printer = canvas.IsPrinter();
    const float margin = ReportMargin(14, canvas);
    const float pageHeight = printer ? canvas.ScaleHeight() : 0.0f;
    const float column2 = margin + canvas.FromTwips(2160);
    const float column3 = margin + canvas.FromTwips(4320);
    const float column4 = margin + canvas.FromTwips(7200);
    const auto rule = [&] {
        ResumeNextStep([&] {
            canvas.SetForeColor(0);
            canvas.Line(margin, canvas.CurrentY(),
                        canvas.ScaleLeft() + canvas.ScaleWidth() - margin, canvas.CurrentY());
            // Line leaves the current point at the rule's right end, so x is set back for what
            // follows.
            canvas.SetCurrentX(canvas.ScaleLeft());
        });
    };
    // The four cells share the height read before the first one. Only the last Print ends the
    // line; ending it earlier would move the current point down between cells.
    const auto line = [&](const std::string& type, const std::string& category,
                          const std::string& name, const std::string& drawn) {
        const float y = canvas.CurrentY();
        ResumeNextStep([&] {
            canvas.SetCurrentX(margin);
            canvas.Print(type, false);
        });
        ResumeNextStep([&] {
            canvas.SetCurrentY(y);
            canvas.SetCurrentX(column2);
            canvas.Print(category, false);
        });
        ResumeNextStep([&] {
            canvas.SetCurrentY(y);
            canvas.SetCurrentX(column3);
            canvas.Print(name, false);
        });
        ResumeNextStep([&] {
            canvas.SetCurrentY(y);
            canvas.SetCurrentX(column4);
            canvas.Print(drawn);
        });
    };
    ResumeNextStep([&] { canvas.SetFontTransparent(true); });
    ResumeNextStep([&] {
        canvas.SetFontSize(REPORTFONTSIZETITLE);
        canvas.NewLine();
        canvas.SetFontBold(true);
        canvas.NewLine();
        canvas.SetCurrentX(margin);
        canvas.Print("Graphic Symbol Library Listing");
        canvas.SetFontBold(false);
        canvas.SetFontSize(REPORTFONTSIZEBODY);
        canvas.NewLine();
        canvas.SetFontUnderline(false);
        canvas.SetFontBold(true);
        canvas.NewLine();
    });
    // The headings go through the same lambda as the symbols, so they stand exactly over their
    // columns.
    line(GetResourceText(2622), GetResourceText(4872), GetResourceText(4866), "User Drawn Symbol");
    rule();
    ResumeNextStep([&] { canvas.SetFontBold(false); });
    int32_t printed = 0;
    const int32_t symbols = SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() : 0;
    for (int32_t s = 1; s <= symbols; ++s) {
        const SymbolDefinition& symbol = SymbolLibrary(s);
        if (symbol.Flag != 0) continue;
        if (printer) {
            ResumeNextStep([&] {
                // A symbol needs more than 1000 units below the current height: on a page 15000
                // high it still prints at 13999, while 14000 starts a new page.
                if (canvas.CurrentY() + 1000 < pageHeight) return;
                canvas.NewPage();
                for (int blank = 0; blank < 4; ++blank) canvas.NewLine();
            });
        }
        line(symbol.Manuf, symbol.Lib, symbol.Name, symbol.Class != 0 ? "Yes" : "No");
        // Counts printed symbols only, and runs on over page breaks: seven live symbols get one
        // rule, after the fifth.
        if (++printed % 5 == 0) rule();
    }
    ResumeNextStep([&] {
        canvas.NewLine();
        canvas.NewLine();
        canvas.SetFontBold(true);
        canvas.SetCurrentX(margin);
        canvas.Print(GetResourceText(608));
    });
    if (printer) ResumeNextStep([&] { canvas.EndDoc(); });
}
