#include "storage/legacyplot.h"

#include <algorithm>
#include <string>
#include <utility>

#include "base/atomicfile.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/attribute_resets.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/worldunits.h"
#include "storage/filepass.h"
#include "storage/itemgeometry.h"
#include "storage/legacybinary.h"
#include "storage/legacylibrary.h"
#include "storage/plotfile.h"

namespace area_state {
LegacyPlotState legacyPlot;
}

namespace {

// Files older than 5.9 name colours by their number and keep groups the way they used to.
void BringOldGroupsAndColoursUpToDate() {
    int32_t largest = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& u = Instruments(i);
        for (int k = 1; k <= 6; ++k) {
            const int32_t number = vb::CLng(vb::Val(u.GelNumber(k)));
            if (number <= 0) continue;
            for (int32_t g = 1; g <= Gels.UBound(); ++g)
                if (Gels(g).ColorNumber == number) {
                    u.GelNumber(k) = Gels(g).Alias;
                    break;
                }
        }
        largest = std::max<int32_t>(largest, u.GroupNumber(1));
        u.Group = 0;
    }
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) LightingPositions(i).Group = 0;
    const std::string word = GetResourceText(628);
    if (largest >= 1) {
        GroupNames.ReDim(0, largest);
        for (int32_t i = 1; i <= largest; ++i) GroupNames(i) = word + " " + std::to_string(i);
    } else {
        GroupNames.ReDim(0, 1);
        GroupNames(1) = word + " 1";
    }
}

// The blocks of the design before its library, in the file's order, read or written.
void DesignBlocks(LegacyIO& io) {
    legacy_plot::HeaderBlock(io);
    legacy_plot::InstrumentBlock(io);
    legacy_plot::SymbolBlock(io);
    legacy_plot::PositionBlocks(io);
    legacy_plot::PatchBlocks(io);
    legacy_plot::DrawingItemBlocks(io);
}

void ReadBlocks(LegacyIO& io) {
    // What the file does not carry goes with the design it replaces; the rigging kinds keep what
    // they held where the file gives none.
    Cables.ReDim(0, 0);
    Distros.ReDim(0, 0);
    GripItems.ReDim(0, 0);
    GroupNames.ReDim(0, 0);
    DesignBlocks(io);
    LegacyLibraryContent library;
    LegacyLibraryBody(io, library, true);
    ApplyLegacyLibrary(std::move(library), LegacyLibraryMode::Replace);
}

void FinishRead(double v) {
    if (v < 3.1) SetPlacedSymbolTypeNames();
    RelinkPlacedSymbols();
    CurrentInstrument = 0;
    CurrentSymbolPlacement = 0;
    CurrentLibrarySymbol = 0;
    CurrentLightingPosition = 0;
    CurrentDistro = 0;
    CurrentCable = 0;
    CurrentLayer = 1;
    CurrentDrawing = 1;
    ComputeWorldExtent(1);
    if (v < 5.9) BringOldGroupsAndColoursUpToDate();
    // No version of the file holds label places: every unit's labels sit where its type puts
    // them.
    ResetInstrumentAttributes(0);
    ConvertCircuitsToDistros();
    CheckDrawingFonts();
}

// A live item holding a number beyond the drawing, or no number, where the file keeps a place or
// size becomes no geometry: it is left out as a deleted item (keeping its index) and named, as
// the design file's reader does.
void LeaveOutItemsOutsideTheDrawing() {
    const auto leaveOut = [](auto& table, const char* kind) {
        if (!table.IsCreated()) return;
        for (int32_t i = 1; i <= table.UBound(); ++i)
            LeaveOutItemOutsideTheDrawing(table(i), kind, i);
    };
    leaveOut(Instruments, "instrument");
    leaveOut(LightingPositions, "lighting position");
    leaveOut(SymbolPlacements, "placed symbol");
    leaveOut(LineItems, "line");
    leaveOut(TextItems, "text");
    leaveOut(Rulers, "ruler");
}

template <class T, class Test>
int32_t CountWhere(const VbArray<T>& table, Test test) {
    int32_t n = 0;
    if (!table.IsCreated()) return 0;
    for (int32_t i = 1; i <= table.UBound(); ++i)
        if (table(i).Flag == 0 && test(table(i))) ++n;
    return n;
}

void AddLoss(std::vector<std::string>& losses, int32_t n, const std::string& what) {
    if (n > 0) losses.push_back(std::to_string(n) + " " + what);
}

bool AnyText(const FixedArray<std::string, 1, kInstrumentCircuits>& slots, int from) {
    for (int k = from; k <= kInstrumentCircuits; ++k)
        if (!vb::Trim(slots(k)).empty()) return true;
    return false;
}

// The scroller slot comes back from the unit's three 16-bit assignments, every other DMX
// accessory slot empty.
bool AccessoryPatchesLost(const Instrument& u) {
    for (int slot = 1; slot <= 15; ++slot) {
        DmxAccessoryPatch p = u.AccessoryPatches(slot);
        if (slot == kScrollerSlot) {
            const auto same = [](const std::string& text, int16_t n) {
                const std::string t = vb::Trim(text);
                return t == std::to_string(n) || (n == 0 && t.empty());
            };
            if (!same(p.Unit, u.UnitAssign) || !same(p.DMXAddr, u.DMXAssign) ||
                !same(p.StartChan, u.ScrollerChannel))
                return true;
            p.Unit.clear();
            p.DMXAddr.clear();
            p.StartChan.clear();
        }
        if (!(p == DmxAccessoryPatch{})) return true;
    }
    return false;
}

bool ShortNumber(const std::string& text) {
    int32_t n = 0;
    return vb::Trim(text).empty() || (WholeNumberText(text, n) && n >= -32768 && n <= 32767);
}

}  // namespace

void ResetLegacyPlotState() {
    LegacyPlot() = LegacyPlotState{};
}

void SetPlacedSymbolTypeNames() {
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        SymbolPlacement& s = SymbolPlacements(i);
        if (SymbolLibrary.InRange(s.Type)) s.TypeName = vb::Trim(SymbolLibrary(s.Type).Name);
    }
}

int16_t ReadLegacyPlotFile(const std::string& path) {
    std::string bytes;
    if (std::string why; !ReadLegacyFileBytes(path, bytes, why)) {
        MsgBox(why + NewLineText + "File Load was aborted, the file was not loaded", vbOKOnly);
        return -1;
    }
    FilePass().Damage.Clear();
    try {
        LegacyIO io = LegacyIO::Reader(std::move(bytes));
        ReadBlocks(io);
        LeaveOutItemsOutsideTheDrawing();
        FinishRead(io.Version());
    } catch (const VbError& e) {
        FilePass().Damage.Clear();
        MsgBox(e.Description() + NewLineText + "File Load was aborted, the file was not loaded",
               vbOKOnly);
        return -1;
    }
    ShowFileDamageNotes("lighting plot file", path, "The rest of the design was read.");
    return 0;
}

namespace {

// The old plot file of the design in hand, in memory.
LegacyIO LegacyPlotFileOfDesign() {
    LegacyIO io = LegacyIO::Writer(ProgramVersionValue());
    DesignBlocks(io);
    LegacyLibraryContent library = LegacyLibraryOfDesign();
    LegacyLibraryBody(io, library, true);
    return io;
}

}  // namespace

int16_t WriteLegacyPlotFile(const std::string& path) {
    try {
        const LegacyIO io = LegacyPlotFileOfDesign();
        if (std::string why; !WriteFileAtomically(path, io.Bytes(), &why)) throw VbError(75, why);
    } catch (const VbError& e) {
        MsgBox(e.Description() + " " + NewLineText + "File Save aborted due to error!", vbOKOnly);
        return -1;
    }
    return 0;
}

std::vector<std::string> LegacyPlotFileLosses() {
    std::vector<std::string> losses;
    AddLoss(losses,
            CountWhere(LineItems, [](const LineItem& l) { return l.Type == kShapePolyline; }),
            "polylines lose their points");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) {
                           for (int k = 7; k <= kInstrumentCircuits; ++k)
                               if (!vb::Trim(u.CircuitNumber(k)).empty() ||
                                   !vb::Trim(u.ChannelNumber(k)).empty() || u.DimmerNumber(k) != 0)
                                   return true;
                           for (int k = 7; k <= kInstrumentGels; ++k)
                               if (!vb::Trim(u.GelNumber(k)).empty()) return true;
                           for (int k = 2; k <= kInstrumentGobos; ++k)
                               if (!vb::Trim(u.Gobo(k)).empty()) return true;
                           return false;
                       }),
            "instruments lose circuits, colours or gobos beyond the first six circuits and "
            "colours and the first gobo");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) {
                           if (!ShortNumber(u.Number)) return true;
                           for (int k = 1; k <= 6; ++k)
                               if (!ShortNumber(u.ChannelNumber(k))) return true;
                           return false;
                       }),
            "instruments have unit or channel numbers that are not whole numbers: only their "
            "leading numbers are kept");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) { return !(u.Labels == TypeLabelPlaces(u)); }),
            "instruments lose their label places: their labels go back to where their fixture "
            "types put them");
    AddLoss(losses,
            CountWhere(Instruments, [](const Instrument& u) { return AnyText(u.DMXUniverse, 1); }),
            "instruments lose their DMX universes: every address is read back without one");
    AddLoss(
        losses,
        CountWhere(Instruments, [](const Instrument& u) { return u.Layer != DefaultLayerInst; }),
        "instruments leave their layers for the default instrument layer");
    AddLoss(losses,
            CountWhere(LightingPositions,
                       [](const LightingPosition& p) { return p.Layer != DefaultLayerPipe; }),
            "lighting positions leave their layers for the default rigging layer");
    AddLoss(losses, CountWhere(Instruments, AccessoryPatchesLost),
            "instruments lose DMX accessory patches beyond the scroller's unit, address and "
            "control channel");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) {
                           return !vb::Trim(u.FocusNote).empty() ||
                                  !vb::Trim(u.FocusStatus).empty() || u.HangStatus != 0 ||
                                  u.FocusEdge != 0 || u.FocusBeam != 0;
                       }),
            "instruments lose their focus notes, focus states or hung marks");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) {
                           return u.ObjectColor != 0 || u.ObjectColorBy != 0 || u.Overhang != 0 ||
                                  !vb::Trim(u.FrameSize).empty() || u.NumGels != 0 ||
                                  u.NumCircuits != 0;
                       }),
            "instruments lose their object colours, overhang, frame sizes or colour and circuit "
            "counts");
    AddLoss(losses,
            CountWhere(Instruments,
                       [](const Instrument& u) {
                           if (AnyText(u.Purpose, 2)) return true;
                           for (int k = 2; k <= kInstrumentCircuits; ++k)
                               if (u.GroupNumber(k) != 0) return true;
                           return false;
                       }),
            "instruments lose purposes or group numbers beyond the first");
    AddLoss(losses, CountWhere(Distros, [](const auto&) { return true; }), "distros are left out");
    AddLoss(losses, CountWhere(Cables, [](const auto&) { return true; }), "cables are left out");
    AddLoss(losses, CountWhere(GripItems, [](const auto&) { return true; }),
            "grip items are left out");
    int32_t namedSheets = 0;
    for (int d = 11; d <= kDrawingCount; ++d)
        if (!vb::Trim(DrawingSheets(d).Name).empty()) ++namedSheets;
    AddLoss(losses, namedSheets, "drawing names beyond the tenth are not kept");
    losses.push_back("the title blocks are drawn as the old format draws them, in the line font");
    // The texts, from the file the save would write; a design the save cannot write at all is
    // named by the save itself.
    ResumeNextStep([&losses] {
        if (std::string loss = ChangedTextsLoss(LegacyPlotFileOfDesign()); !loss.empty())
            losses.push_back(std::move(loss));
    });
    if (CountWhere(Instruments, [](const Instrument& u) { return u.Load > 32767; }) > 0)
        losses.push_back("loads above 32,767 W cannot be written: the save will stop at the first");
    if (CountWhere(FixtureTypes, [](const FixtureType& t) { return t.Qty > 32767; }) > 0)
        losses.push_back(
            "fixture stocks above 32,767 cannot be written: the save will stop at the first");
    return losses;
}
