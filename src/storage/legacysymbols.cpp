#include "storage/legacysymbols.h"

#include <string>
#include <utility>
#include <vector>

#include "base/texthelpers.h"
#include "libraries/defaultsymbol.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/ui/userinterface.h"
#include "storage/legacybinary.h"

namespace {

constexpr size_t kPrimitiveBytes = 52;
// The least a symbol record takes: its fixed fields, 30 primitives and ten empty text slots.
constexpr size_t kLeastSymbolBytes = 2 + 2 + 6 + 4 + 8 + 30 * kPrimitiveBytes + 10 * 22;

void Primitive(LegacyIO& io, SymbolPrimitive& p) {
    io.I16(p.Type);
    io.I16(p.Flag);
    io.I16(p.Attr);
    for (float* f : {&p.StartX, &p.StartY, &p.EndX, &p.EndY, &p.CenterX, &p.CenterY, &p.Radius,
                     &p.Aspect, &p.AngleStart, &p.AngleEnd})
        io.Sng(*f);
    io.I16(p.Thickness);
    io.I16(p.LineStyle);
    io.I16(p.FillPat);
}

}  // namespace

void ReadLegacySymbols(LegacyIO& io, VbArray<SymbolDefinition>& symbols) {
    int16_t version = 0;
    io.I16(version);
    const int slots = version >= 2 ? 300 : 30;
    io.Ignored16();
    io.Ignored16();
    io.Ignored16();
    io.Ignored32();
    int16_t last = 0;
    io.I16(last);
    if (last < 0)
        throw VbError(kErrLegacyDamaged, "The file claims a highest symbol index of " +
                                             std::to_string(last) + ": it is damaged.");
    const size_t least = kLeastSymbolBytes + (slots - 30) * kPrimitiveBytes;
    if (static_cast<size_t>(last) + 1 > io.Remaining() / least)
        throw VbError(62, "Input past end of file: the file claims " + std::to_string(last + 1) +
                              " symbols but ends before they could all follow.");
    symbols.ReDim(0, last);
    for (int32_t k = 0; k <= last; ++k) {
        SymbolDefinition& s = symbols(k);
        io.I16(s.Number);
        io.I16(s.Flag);
        io.Txt(s.Name);
        io.Txt(s.Lib);
        io.Txt(s.Manuf);
        int16_t minX = 0, minY = 0;
        io.I16(minX);
        io.I16(minY);
        s.MinX = minX;
        s.MinY = minY;
        io.Sng(s.MaxX);
        io.Sng(s.MaxY);
        for (int p = 1; p <= slots; ++p) Primitive(io, s.Lines(p));
        for (int t = 1; t <= kSymbolTextSlots; ++t) LegacyTextSlot(io, s.Texts(t));
    }
}

int16_t ReadLegacySymbolFile(const std::string& path) {
    VbArray<SymbolDefinition> symbols;
    int16_t result = 0;
    std::string why;
    std::string bytes;
    // Nothing follows the last symbol in a file the program writes. A save of the old versions
    // over a longer file could leave that file's end behind, so bytes after the last symbol do
    // not make the file unreadable; but they are just as likely a count read wrong, so the read
    // says so, as an old design or library does.
    std::string unreadEnd;
    if (!ReadLegacyFileBytes(path, bytes, why)) {
        result = 53;
    } else {
        try {
            LegacyIO io = LegacyIO::Reader(std::move(bytes));
            ReadLegacySymbols(io, symbols);
            if (io.Remaining() > 0)
                unreadEnd = UnreadEndNote(io, "symbols' fields",
                                          "check the symbols before you save the library");
        } catch (const VbError& e) {
            why = e.Description();
            result = static_cast<int16_t>(e.Number() > 0 && e.Number() < 32768 ? e.Number() : 62);
        }
    }
    if (result != 0) {
        MsgBox(why + NewLineText + "Error Reading Graphic Symbol File, loading Default Library.",
               vbOKOnly);
        return result;
    }
    // A symbol whose coordinates or sizes lie beyond the drawing is left out, and said.
    std::vector<std::string> beyond;
    std::vector<bool> out;
    for (int32_t n = symbols.LBound(); symbols.IsCreated() && n <= symbols.UBound(); ++n) {
        const std::string refusal = SymbolBeyondDrawing(symbols(n), {});
        out.push_back(!refusal.empty());
        if (!refusal.empty()) beyond.push_back(refusal);
    }
    if (!beyond.empty()) {
        std::string text = path + NewLineText +
                           "Some symbols of this file lie beyond the drawing and were left out; "
                           "the rest of the file was read:";
        MsgBox(text + ListedLines(beyond, NewLineText), vbOKOnly | vbExclamation);
        VbArray<SymbolDefinition> kept;  // from entry 0, as the file's
        for (int32_t n = symbols.LBound(); n <= symbols.UBound(); ++n)
            if (!out[static_cast<size_t>(n - symbols.LBound())])
                kept(kept.Grow()) = std::move(symbols(n));
        if (!kept.IsCreated()) InitDefaultSymbolArray(kept);
        symbols = std::move(kept);
    }
    SymbolLibrary = std::move(symbols);
    SymbolLibrarySort();
    SortSymbolElements();
    RelinkInventorySymbols();
    ShowUnreadEndNote("graphic symbol file", path, unreadEnd,
                      "The symbols were read as far as their fields go.");
    return 0;
}
