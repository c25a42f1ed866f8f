// Sections of the design file that carry placed items: the helpers they
// share, and the sections of placed symbols, texts, rulers and grip items.
// (Instruments: sections_items_instruments.cpp; lighting positions, position
// types, circuits and distros: sections_items_rigging.cpp; lines and cables:
// sections_items_lines.cpp; the embedded library: sections_items_library.cpp.)
#include <algorithm>

#include "base/vbnumbers.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/ui/userinterface.h"
#include "storage/plotsections.h"
#include "storage/sections_items_common.h"

int32_t LineSaveLimit = 0;

namespace items_io {

int32_t DrawingsInUse() {
    const double v = vb::Val(DrawingCount);
    if (!(v >= 1.0)) return 1;
    return static_cast<int32_t>(std::min<double>(vb::Int(v), kMaxTableRecords));
}

std::string ItemSection(std::string_view stem, int32_t n) {
    std::string s;
    s.reserve(stem.size() + 6);
    s.append(stem);
    s.append(std::to_string(n));
    return s;
}

void WriteCount(const KeyPass& pass, std::string_view section, std::string_view key,
                int32_t count) {
    RunKeyStep(
        pass, [&] { TransferInt(pass, section, key, count); }, section, key);
}

CountRead ReadCount(const KeyPass& pass, std::string_view section, std::string_view key,
                    std::string_view items, int32_t& count) {
    count = 0;
    CountRead result = CountRead::Missing;
    const bool ok = RunKeyStep(
        pass,
        [&] {
            int32_t stored = 0;
            if (!TransferInt(pass, section, key, stored)) return;
            if (stored < 0 || stored > kMaxTableRecords) {
                result = CountRead::Damaged;
                throw VbError(kErrTableFull, "The design file lists " + std::to_string(stored) +
                                                 " " + std::string(items) +
                                                 ", a number a design cannot hold (0 to " +
                                                 std::to_string(kMaxTableRecords) + "). The " +
                                                 std::string(items) + " were not read.");
            }
            count = stored;
            result = CountRead::Found;
        },
        section, key);
    if (!ok) count = 0;
    return result;
}

void YieldEvery(int32_t examined) {
    // Often enough for the window to stay live, seldom enough to cost nothing.
    if (examined % 256 == 0) DoEvents();
}

}  // namespace items_io

using namespace items_io;

void PlotFileIO_Graphics(const KeyPass& pass) {
    const RenumberedSection<SymbolPlacement> section{
        SymbolPlacements,
        "Graphics",
        "Number",
        "Graphic",
        "placed symbols",
        kSymbolPlacementKeys,
        [](const SymbolPlacement& s, int32_t drawings) { return OnDrawingInUse(s.Page, drawings); },
    };
    section.Run(pass);
}

void PlotFileIO_Texts(const KeyPass& pass) {
    RenumberedSection<TextItem> section{
        TextItems,
        "TEXTS",
        "Number",
        "TEXT",
        "text items",
        kTextItemKeys,
        [](const TextItem& t, int32_t drawings) { return t.Page <= drawings; },
    };
    section.yields = true;
    section.Run(pass);
}

void PlotFileIO_Rulers(const KeyPass& pass) {
    const RenumberedSection<Ruler> section{
        Rulers,
        "RULERS",
        "Number",
        "RULER",
        "rulers",
        kRulerKeys,
        [](const Ruler& r, int32_t drawings) { return r.Page <= drawings; },
    };
    section.Run(pass);
}

void PlotFileIO_Grip(const KeyPass& pass) {
    RenumberedSection<GripItem> section{
        GripItems,
        "GRIP",
        "Number",
        "GRIP",
        "grip items",
        kGripItemKeys,
        [](const GripItem& g, int32_t drawings) { return g.Page <= drawings; },
    };
    section.emptyWithoutCount = true;
    section.Run(pass);
}
