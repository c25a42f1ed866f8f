/*
 * Reads an old plot file into the design's tables, writes the design back as one, and lists what
 * such a save would lose. Reading and writing run the same block routines over a LegacyIO, so both
 * directions keep one field order, with the fixture library body last. A read then leaves out
 * items with unusable geometry and brings the tables up to date for the file's version. The loss
 * list builds the same file in memory as the save does, and its tests mirror what the blocks and
 * the steps after a read keep. Read and write failures travel as VbError and end in one message
 * and a return of -1.
 */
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
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_views.h"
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
    // Highest first group number seen on a unit. It starts at 0, so units with no group or a
    // negative number never raise it, and a design without groups takes the second branch below.
    int32_t largest = 0;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& u = Instruments(i);
        for (int k = 1; k <= 6; ++k) {
            // Val takes the number a text starts with and gives 0 when there is none. A slot
            // holding "12" is looked up as colour 12, while a blank slot or one that starts with a
            // letter gives 0 and keeps its text.
            const int32_t number = vb::CLng(vb::Val(u.GelNumber(k)));
            if (number <= 0) continue;
            for (int32_t g = 1; g <= Gels.UBound(); ++g)
                if (Gels(g).ColorNumber == number) {
                    // The first gel with the number wins, in the order the gels were sorted when
                    // the library was applied. The gels must therefore be the file's own by now,
                    // which holds because ReadBlocks applies the library before FinishRead gets
                    // here. A number that no gel has leaves the slot's text as it was.
                    u.GelNumber(k) = Gels(g).Alias;
                    break;
                }
        }
        largest = std::max<int32_t>(largest, u.GroupNumber(1));
        u.Group = 0;
    }
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) LightingPositions(i).Group = 0;
    const std::string word = GetResourceText(628);
    // Names are made for each number up to the largest, whether or not a unit uses it: units in
    // groups 1 and 3 give three names, so that group number 3 indexes row 3. Without groups there
    // is still one name in row 1.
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
    // The order of these calls is the file format itself, and the reader and the writer both
    // depend on it. A block moved, added or dropped here shifts the fields after it, and files
    // already saved would no longer read.
    legacy_plot::HeaderBlock(io);
    legacy_plot::InstrumentBlock(io);
    legacy_plot::SymbolBlock(io);
    legacy_plot::PositionBlocks(io);
    legacy_plot::PatchBlocks(io);
    legacy_plot::DrawingItemBlocks(io);
}

// Expects a reader at the start of the file. The blocks work on the design's tables, not on a
// copy, so the design in hand is being replaced from here on.
void ReadBlocks(LegacyIO& io) {
    // What the file does not carry goes with the design it replaces; the rigging kinds keep what
    // they held where the file gives none.
    Cables.ReDim(0, 0);
    // Records count from 1, so bounds of 0 to 0 mean an empty table: the loops from 1 to UBound
    // find nothing, yet the table exists and can be asked for its bounds.
    Distros.ReDim(0, 0);
    GripItems.ReDim(0, 0);
    GroupNames.ReDim(0, 0);
    DesignBlocks(io);
    // The library goes into a local first. If its body ends in a VbError, ApplyLegacyLibrary is
    // never reached and the fixture types, lamps, gels and gobos stay as they were. The argument
    // true selects the version rule for a library inside a plot file.
    LegacyLibraryContent library;
    LegacyLibraryBody(io, library, true);
    ApplyLegacyLibrary(std::move(library), LegacyLibraryMode::Replace);
}

// v is the version of the file that was read, and the tables, library included, must be in place.
// Below 3.1 the type names of placed symbols are filled in from their library rows, and that comes
// before the relink so that the relink already finds them.
void FinishRead(double v) {
    if (v < 3.1) SetPlacedSymbolTypeNames();
    RelinkPlacedSymbols();
    // These indexes pointed into the design just replaced. 0 stands for no record, since rows
    // start at 1. Layer and drawing go to 1 instead because one of each is always current:
    // DrawingsLosingPageSettings, for one, uses CurrentDrawing as an index without testing it.
    CurrentInstrument = 0;
    CurrentSymbolPlacement = 0;
    CurrentLibrarySymbol = 0;
    CurrentLightingPosition = 0;
    CurrentDistro = 0;
    CurrentCable = 0;
    CurrentLayer = 1;
    CurrentDrawing = 1;
    ComputeWorldExtent(1);
    // The test is strict: a 5.8 file is converted, while a 5.9 file already holds names and groups
    // in the newer way and must not be renumbered.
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
    // Generic over the table so that one loop serves every kind of item. The kind word and the row
    // number are passed on to name an item that is left out. A table never created is passed over
    // before its bound is asked for.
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

// The live records of a table that pass `test`.
template <class T, class Test>
int32_t CountWhere(const VbArray<T>& table, Test test) {
    // Records with a Flag other than 0 are deleted ones and lose nothing, so the test never sees
    // them. Dimmers, channels and group names are counted with CountLegacyRecords directly,
    // without this condition.
    return CountLegacyRecords(table, [&test](const T& r) { return r.Flag == 0 && test(r); });
}

// from is the first slot the file has no room for: Purpose is asked from 2 because its first text
// is kept, DMXUniverse from 1 because none is. A slot holding only blanks counts as empty.
bool AnyText(const FixedArray<std::string, 1, kInstrumentCircuits>& slots, int from) {
    for (int k = from; k <= kInstrumentCircuits; ++k)
        if (!vb::Trim(slots(k)).empty()) return true;
    return false;
}

// A value of the scroller's patch (its unit, DMX address or control channel) that does not come
// back from the old 16-bit field written for it: the patch's text is not the number written, or
// the unit's old field held another number. (An old field that held the number written loses
// nothing: the number comes back in the patch.)
bool AssignmentLost(const std::string& patchText, int16_t field, int16_t written) {
    // With patch text "12" and 12 written, an old field of 0 or 12 loses nothing, but an old field
    // of 7 does, since only the 12 reaches the file. Text "012" is also a loss, because it would
    // come back as "12".
    const std::string text = vb::Trim(patchText);
    return (!text.empty() && text != std::to_string(written)) || (field != 0 && field != written);
}

// The three fields as the writer fills them. A moving fixture's address field holds its own start
// address, so its scroller's address has no place.
bool ScrollerValuesLost(const Instrument& u) {
    // unit, address and channel are copies of the old fields, which ScrollerPatchNumber then works
    // on as the writer would. The unit itself stays unchanged, so asking about losses does not
    // alter the design.
    const DmxAccessoryPatch& p = u.AccessoryPatches(kScrollerSlot);
    int16_t unit = u.UnitAssign, address = u.DMXAssign, channel = u.ScrollerChannel;
    legacy_plot::ScrollerPatchNumber(p.Unit, unit);
    legacy_plot::ScrollerPatchNumber(p.StartChan, channel);
    // This first value is the answer for a moving fixture: any address text for its scroller is
    // lost. For other units it is replaced below by the comparison with the number that would be
    // written.
    bool addressLost = !vb::Trim(p.DMXAddr).empty();
    if (u.Automated == 0) {
        legacy_plot::ScrollerPatchNumber(p.DMXAddr, address);
        addressLost = AssignmentLost(p.DMXAddr, u.DMXAssign, address);
    }
    return addressLost || AssignmentLost(p.Unit, u.UnitAssign, unit) ||
           AssignmentLost(p.StartChan, u.ScrollerChannel, channel);
}

// Every DMX accessory slot but the scroller's three numbers comes back empty.
bool OtherAccessoryPatchesLost(const Instrument& u) {
    for (int slot = 1; slot <= 15; ++slot) {
        // A copy, so that clearing the three kept values below leaves the unit's patch alone. What
        // remains is compared with an empty patch, so anything else in the scroller's own slot
        // counts as lost, just like a value in another slot.
        DmxAccessoryPatch p = u.AccessoryPatches(slot);
        if (slot == kScrollerSlot) {
            p.Unit.clear();
            p.DMXAddr.clear();
            p.StartChan.clear();
        }
        if (!(p == DmxAccessoryPatch{})) return true;
    }
    return false;
}

// True when a text fits a signed 16-bit field unchanged. Blank text passes, "32767" passes, and
// "40000" fails although it is a whole number. WholeNumberText has to come first in the condition
// because it sets n for the range tests.
bool ShortNumber(const std::string& text) {
    int32_t n = 0;
    return vb::Trim(text).empty() || (WholeNumberText(text, n) && n >= -32768 && n <= 32767);
}

// The rigging kinds whose values that the file does not carry differ from the program's own: a
// later open has only those. (The name the next position of a kind takes follows the positions
// placed, and is not counted.)
int32_t RiggingKindsLosingDefaults() {
    // Held and built-in kinds are compared row by row, so row order matters, and rows past the end
    // of either table are not compared. A kind counts once however many of its defaults differ.
    const VbArray<PositionType>& kinds = PlotTables().PositionTypes;
    const VbArray<PositionType> builtIn = BuiltInPositionTypes();
    int32_t n = 0;
    for (int32_t row = 1; kinds.IsCreated() && row <= kinds.UBound() && row <= builtIn.UBound();
         ++row) {
        const PositionType& k = kinds(row);
        const PositionType& b = builtIn(row);
        // A kind read from the file has one section and one row.
        const auto rowsOrSections = [](int16_t held, int16_t builtInValue) {
            // With a built-in value of 4, a held 4 or 1 is no loss but a held 3 is. Accepting 1
            // keeps a design that was itself opened from an old file from being reported for
            // values that file gave it.
            return held != builtInValue && held != 1;
        };
        if (k.SideArm != b.SideArm || k.HideName != b.HideName || k.AppendTrim != b.AppendTrim ||
            k.AppendWeight != b.AppendWeight || k.RotateLabel != b.RotateLabel ||
            k.Connector != b.Connector || rowsOrSections(k.Sections, b.Sections) ||
            k.Thickness != b.Thickness || k.LineStyle != b.LineStyle ||
            k.AngleStart != b.AngleStart || k.AngleEnd != b.AngleEnd || k.Radius != b.Radius ||
            k.NumberOfFixtures != b.NumberOfFixtures ||
            rowsOrSections(k.NumberOfRows, b.NumberOfRows))
            ++n;
    }
    return n;
}

// The circuit rows the file holds read back on the distro layer (where a circuit of layer 0
// stands too), unturned.
int32_t CircuitsLosingPlaces() {
    int32_t n = 0;
    // The loop stops at CIRCUITMAX, the last row the file holds, which is why CountWhere is not
    // used here: it would go through the whole table. Deleted circuits are skipped by the Flag
    // test instead.
    for (int32_t i = 1; Circuits.IsCreated() && i <= CIRCUITMAX && i <= Circuits.UBound(); ++i) {
        const Circuit& c = Circuits(i);
        if (c.Flag == 0 && ((c.Layer != 0 && c.Layer != DefaultLayerDistro) || c.Orientation != 0))
            ++n;
    }
    return n;
}

// A layer's or a drawing's settings are at their defaults, and lose nothing, as long as they are
// either as the program starts them or as a file without them gives them.
bool SameLayerSettings(const Layer& a, const Layer& b) {
    return a.Name == b.Name && a.Color == b.Color && a.Display == b.Display && a.Freeze == b.Freeze;
}
// The drawing's name is left out of this comparison on purpose of the count: names have their own
// place in the file and are counted separately in LegacyPlotFileLosses.
bool SamePageSettings(const DrawingSheet& a, const DrawingSheet& b) {
    return a.PageSize == b.PageSize && a.PageScale == b.PageScale &&
           a.ReproductionScale == b.ReproductionScale && a.GridSpacing == b.GridSpacing &&
           a.PageCenterX == b.PageCenterX && a.PageCenterY == b.PageCenterY && a.MeasX == b.MeasX &&
           a.MeasY == b.MeasY;
}

// Layers the file does not hold whole: above the tenth, every one set otherwise; the first ten,
// those that are locked.
int32_t LayersLosingSettings() {
    const VbArray<Layer> start = StartLayers();
    int32_t n = 0;
    for (int32_t i = 1; Layers.IsCreated() && i <= Layers.UBound() && i <= kUserLayerCount; ++i) {
        const Layer& l = Layers(i);
        // The first ten layers keep name, colour and switches, so only the lock matters: layer 3
        // renamed but not locked is no loss, while layer 14 renamed is one.
        if (i <= 10) {
            if (l.Freeze != 0) ++n;
            continue;
        }
        // InRange comes first because the starting table may be shorter than the layers in hand. A
        // layer beyond it is judged against MakeDefaultLayer alone.
        const bool atStart = start.InRange(i) && SameLayerSettings(l, start(i));
        if (!atStart && !SameLayerSettings(l, MakeDefaultLayer(i))) ++n;
    }
    return n;
}

// The file holds one page set-up, the current drawing's, which every drawing takes when read: a
// drawing set up otherwise loses its own.
int32_t DrawingsLosingPageSettings() {
    // CurrentDrawing must be a valid row, since its settings are the ones written. If drawing 1 is
    // current and drawing 2 has another scale, drawing 2 is counted, unless its settings are still
    // those a new design gives drawing 2.
    const DrawingSheet& written = DrawingSheets(CurrentDrawing);
    const VbArray<DrawingSheet> start = StartDrawingSheets();
    int32_t n = 0;
    for (int32_t d = 1; d <= kDrawingCount; ++d) {
        if (d == CurrentDrawing || !IsSavedDrawingPage(d)) continue;
        const DrawingSheet& s = DrawingSheets(d);
        if (!SamePageSettings(s, written) && !(start.InRange(d) && SamePageSettings(s, start(d))))
            ++n;
    }
    return n;
}

}  // namespace

void ResetLegacyPlotState() {
    // Assigning a fresh state puts every field back at its initial value, so a field added to
    // LegacyPlotState needs no extra line here.
    LegacyPlot() = LegacyPlotState{};
}

void SetPlacedSymbolTypeNames() {
    // Type is used as a row number in SymbolLibrary, so this is right only while that library has
    // the row order the placements were numbered by. A placement whose Type has no row keeps the
    // TypeName it had.
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        SymbolPlacement& s = SymbolPlacements(i);
        if (SymbolLibrary.InRange(s.Type)) s.TypeName = vb::Trim(SymbolLibrary(s.Type).Name);
    }
}

// Returns 0 when the design was read, even if notes about damage are shown, and -1 after a message
// when it was not. The bytes are fetched before any table is touched, so a file that cannot be
// opened changes nothing.
int16_t ReadLegacyPlotFile(const std::string& path) {
    std::string bytes;
    if (std::string why; !ReadLegacyFileBytes(path, bytes, why)) {
        MsgBox(why + NewLineText + "File Load was aborted, the file was not loaded", vbOKOnly);
        return -1;
    }
    // The notes are shared through FilePass, so those of an earlier file must go before this read
    // adds its own.
    FilePass().Damage.Clear();
    try {
        LegacyIO io = LegacyIO::Reader(std::move(bytes));
        ReadBlocks(io);
        // Nothing follows the library in a file the program writes. A save of the old versions
        // over a longer file could leave that file's end behind, so bytes after the library do
        // not make the file unreadable; but they are just as likely a count read wrong, which
        // leaves a table short or empty, so the open says so.
        if (io.Remaining() > 0)
            FilePass().Damage.AddFirst(
                UnreadEndNote(io, "design's fields", "check the design before you save it"));
        // Must run before FinishRead: that step computes the world extent, and a single item with
        // a number far beyond the drawing, or with no number, would spoil it.
        LeaveOutItemsOutsideTheDrawing();
        FinishRead(io.Version());
    } catch (const VbError& e) {
        // Notes gathered before the failure describe a read that was given up. Without this they
        // would stay behind in the shared list.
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
    // Mirrors ReadBlocks: the same blocks, then the library body with the same plot file flag. The
    // writer is given the program's version, so the version tests choose the newest layout. It
    // throws VbError when a value does not fit its field, and callers have to catch that.
    LegacyIO io = LegacyIO::Writer(ProgramVersionValue());
    DesignBlocks(io);
    LegacyLibraryContent library = LegacyLibraryOfDesign();
    LegacyLibraryBody(io, library, true);
    return io;
}

}  // namespace

// The whole file is built in memory before the path is touched, so a value that cannot be written
// stops the save with the earlier file still in place. Returns 0 when written, and -1 after one
// message.
int16_t WriteLegacyPlotFile(const std::string& path) {
    try {
        const LegacyIO io = LegacyPlotFileOfDesign();
        // A failed write is turned into a VbError so that it ends in the same message as a failure
        // while building the file.
        if (std::string why; !WriteFileAtomically(path, io.Bytes(), &why)) throw VbError(75, why);
    } catch (const VbError& e) {
        MsgBox(e.Description() + " " + NewLineText + "File Save aborted due to error!", vbOKOnly);
        return -1;
    }
    return 0;
}

// Each entry is one line for the user, with singular and plural wording chosen by the count. The
// tests are independent, so one instrument may be counted in several lines. The list is never
// empty, because the line on title blocks is added for every design. A change to what the blocks
// write needs the matching test here changed too.
std::vector<std::string> LegacyPlotFileLosses() {
    std::vector<std::string> losses;
    AddLegacyLoss(losses,
                  CountWhere(LineItems, [](const LineItem& l) { return l.Type == kShapePolyline; }),
                  "polyline loses its points", "polylines lose their points");
    AddLegacyLoss(losses,
                  CountWhere(Instruments,
                             [](const Instrument& u) {
                                 // Slots start at 7 because six circuits and six colours are kept,
                                 // and gobos at 2 because one is. The first filled slot ends the
                                 // test, so an instrument with both an eighth circuit and a second
                                 // gobo counts once.
                                 for (int k = 7; k <= kInstrumentCircuits; ++k)
                                     if (!vb::Trim(u.CircuitNumber(k)).empty() ||
                                         !vb::Trim(u.ChannelNumber(k)).empty() ||
                                         u.DimmerNumber(k) != 0)
                                         return true;
                                 for (int k = 7; k <= kInstrumentGels; ++k)
                                     if (!vb::Trim(u.GelNumber(k)).empty()) return true;
                                 for (int k = 2; k <= kInstrumentGobos; ++k)
                                     if (!vb::Trim(u.Gobo(k)).empty()) return true;
                                 return false;
                             }),
                  "instrument loses circuits, colours or gobos beyond the first six circuits and "
                  "colours and the first gobo",
                  "instruments lose circuits, colours or gobos beyond the first six circuits and "
                  "colours and the first gobo");
    AddLegacyLoss(losses,
                  CountWhere(Instruments,
                             [](const Instrument& u) {
                                 if (!ShortNumber(u.Number)) return true;
                                 // Only the six channels that are written are tested. Channels
                                 // from the seventh on are lost whole and are counted by the test
                                 // before this one.
                                 for (int k = 1; k <= 6; ++k)
                                     if (!ShortNumber(u.ChannelNumber(k))) return true;
                                 return false;
                             }),
                  "instrument has a unit or channel number that is not a whole number: only its "
                  "leading numbers are kept",
                  "instruments have unit or channel numbers that are not whole numbers: only their "
                  "leading numbers are kept");
    // TypeLabelPlaces gives the places the fixture type sets, where the labels go after a read. An
    // instrument whose labels still stand there loses nothing.
    AddLegacyLoss(
        losses,
        CountWhere(Instruments,
                   [](const Instrument& u) { return !(u.Labels == TypeLabelPlaces(u)); }),
        "instrument loses its label places: its labels go back to where its fixture type puts them",
        "instruments lose their label places: their labels go back to where their fixture types "
        "put them");
    AddLegacyLoss(
        losses,
        CountWhere(Instruments, [](const Instrument& u) { return AnyText(u.DMXUniverse, 1); }),
        "instrument loses its DMX universes: every address is read back without one",
        "instruments lose their DMX universes: every address is read back without one");
    // The layer is compared with the default alone, so an instrument on layer 0 is counted too,
    // unlike a circuit on layer 0 in CircuitsLosingPlaces.
    AddLegacyLoss(
        losses,
        CountWhere(Instruments, [](const Instrument& u) { return u.Layer != DefaultLayerInst; }),
        "instrument leaves its layer for the default instrument layer",
        "instruments leave their layers for the default instrument layer");
    AddLegacyLoss(losses,
                  CountWhere(LightingPositions,
                             [](const LightingPosition& p) { return p.Layer != DefaultLayerPipe; }),
                  "lighting position leaves its layer for the default rigging layer",
                  "lighting positions leave their layers for the default rigging layer");
    AddLegacyLoss(losses, CountWhere(Instruments, ScrollerValuesLost),
                  "instrument loses its scroller's unit, DMX address or control channel: the old "
                  "format holds one whole number for each, and for a moving light its own address "
                  "in place of its scroller's",
                  "instruments lose their scroller's unit, DMX address or control channel: the old "
                  "format holds one whole number for each, and for a moving light its own address "
                  "in place of its scroller's");
    AddLegacyLoss(losses, CountWhere(Instruments, OtherAccessoryPatchesLost),
                  "instrument loses DMX accessory patches beyond the scroller's unit, address and "
                  "control channel",
                  "instruments lose DMX accessory patches beyond the scroller's unit, address and "
                  "control channel");
    AddLegacyLoss(losses,
                  CountWhere(Instruments,
                             [](const Instrument& u) {
                                 return !vb::Trim(u.FocusNote).empty() ||
                                        !vb::Trim(u.FocusStatus).empty() || u.HangStatus != 0 ||
                                        u.FocusEdge != 0 || u.FocusBeam != 0;
                             }),
                  "instrument loses its focus notes, focus state or hung mark",
                  "instruments lose their focus notes, focus states or hung marks");
    AddLegacyLoss(
        losses,
        CountWhere(Instruments,
                   [](const Instrument& u) {
                       return u.ObjectColor != 0 || u.ObjectColorBy != 0 || u.Overhang != 0 ||
                              !vb::Trim(u.FrameSize).empty() || u.NumGels != 0 ||
                              u.NumCircuits != 0;
                   }),
        "instrument loses its object colour, overhang, frame size or colour and circuit counts",
        "instruments lose their object colours, overhang, frame sizes or colour and circuit "
        "counts");
    AddLegacyLoss(losses,
                  CountWhere(Instruments,
                             [](const Instrument& u) {
                                 // Only the first purpose and the first group number have a place
                                 // in the file, so both checks begin at slot 2.
                                 if (AnyText(u.Purpose, 2)) return true;
                                 for (int k = 2; k <= kInstrumentCircuits; ++k)
                                     if (u.GroupNumber(k) != 0) return true;
                                 return false;
                             }),
                  "instrument loses purposes or group numbers beyond the first",
                  "instruments lose purposes or group numbers beyond the first");
    AddLegacyLoss(losses,
                  CountWhere(LightingPositions,
                             [](const LightingPosition& p) {
                                 return p.ObjectColor != 0 || p.AppendTrim != 0 ||
                                        p.AppendWeight != 0 || p.RotateLabel != 0 ||
                                        p.Connector != 0 || p.SideArm != 0 || p.Pitch != 0 ||
                                        p.Roll != 0;
                             }),
                  "lighting position loses its colour, connector, side arm, pitch or roll, or the "
                  "trim, weight and turning of its label",
                  "lighting positions lose their colours, connectors, side arms, pitch or roll, or "
                  "the trim, weight and turning of their labels");
    AddLegacyLoss(losses, RiggingKindsLosingDefaults(),
                  "rigging kind loses defaults the old format has no place for: side arms, label "
                  "settings, connectors, sections, line widths and styles, arcs, fixtures or rows",
                  "rigging kinds lose defaults the old format has no place for: side arms, label "
                  "settings, connectors, sections, line widths and styles, arcs, fixtures or rows");
    AddLegacyLoss(losses,
                  CountWhere(SymbolPlacements,
                             [](const SymbolPlacement& s) {
                                 for (int k = 1; k <= kDisplayAccySwitches; ++k)
                                     if (s.DisplayAccy(k) != 0) return true;
                                 return s.Trim != 0 || s.Pitch != 0 || s.Roll != 0 ||
                                        s.Suppress3D != 0 || s.ObjectColor != 0 ||
                                        s.ObjectColorBy != 0;
                             }),
                  "placed symbol loses its trim height, pitch, roll, colours, 3D switches or the "
                  "accessories it shows",
                  "placed symbols lose their trim heights, pitch, roll, colours, 3D switches or "
                  "the accessories they show");
    AddLegacyLoss(
        losses,
        CountWhere(LineItems,
                   [](const LineItem& l) { return l.ObjectColor != 0 || l.FillColor != 0; }),
        "line loses its line and fill colours", "lines lose their line and fill colours");
    AddLegacyLoss(losses,
                  CountWhere(LineItems,
                             [](const LineItem& l) {
                                 return l.Radius2 != 0 || l.Height2 != 0 || l.Pitch != 0 ||
                                        l.Roll != 0 || l.Closed != 0 || l.Cap3D != 0 ||
                                        l.Arrow != 0 || l.Attr != 0 || l.Shape != 0 ||
                                        l.Simplified != 0;
                             }),
                  "line loses values of its shape: a second radius or height, pitch, roll, "
                  "closing, 3D caps, arrows, or being a curtain, cyclorama or step",
                  "lines lose values of their shapes: a second radius or height, pitch, roll, "
                  "closing, 3D caps, arrows, or being a curtain, cyclorama or step");
    AddLegacyLoss(losses,
                  CountWhere(LineItems,
                             [](const LineItem& l) {
                                 return l.FontBold != 0 || l.FontItalic != 0 ||
                                        l.FontUnderline != 0;
                             }),
                  "line loses the bold, italic or underline of its label",
                  "lines lose the bold, italic or underline of their labels");
    AddLegacyLoss(
        losses,
        CountWhere(LineItems,
                   [](const LineItem& l) {
                       return !l.FileName.empty() || !l.HtmlRef.empty() || !l.HtmlLabel.empty();
                   }),
        "line loses its picture file or web link", "lines lose their picture files or web links");
    AddLegacyLoss(
        losses,
        CountWhere(LineItems, [](const LineItem& l) { return !vb::Trim(l.lineID).empty(); }),
        "line loses its line ID", "lines lose their line IDs");
    AddLegacyLoss(losses,
                  CountWhere(TextItems, [](const TextItem& t) { return t.ObjectColor != 0; }),
                  "text loses its colour", "texts lose their colours");
    AddLegacyLoss(
        losses,
        CountWhere(Rulers, [](const Ruler& r) { return r.Style != 0 || r.ObjectColor != 0; }),
        "ruler loses its style or colour", "rulers lose their styles or colours");
    AddLegacyLoss(losses, CircuitsLosingPlaces(), "circuit loses its layer or turn",
                  "circuits lose their layers or turns");
    AddLegacyLoss(
        losses,
        CountLegacyRecords(Dimmers, [](const Dimmer& d) { return !vb::Trim(d.Rack).empty(); }),
        "dimmer loses its rack", "dimmers lose their racks");
    AddLegacyLoss(
        losses,
        CountLegacyRecords(Channels, [](const Channel& c) { return !ShortNumber(c.Number); }),
        "channel has a number that is not a whole number: only its leading number is kept",
        "channels have numbers that are not whole numbers: only their leading numbers are kept");
    AddLegacyLoss(losses,
                  CountLegacyRecords(
                      GroupNames, [](const std::string& name) { return !vb::Trim(name).empty(); }),
                  "group name is not kept: the group keeps its number only",
                  "group names are not kept: the groups keep their numbers only");
    AddLegacyLoss(losses, LayersLosingSettings(),
                  "layer loses its name, colour, switches or lock: the old format keeps the names, "
                  "colours and switches of the first ten layers only",
                  "layers lose their names, colours, switches or locks: the old format keeps the "
                  "names, colours and switches of the first ten layers only");
    AddLegacyLoss(losses, DrawingsLosingPageSettings(),
                  "drawing takes the page size, scale, grid, page centre and measuring origin of "
                  "the current drawing",
                  "drawings take the page size, scale, grid, page centre and measuring origin of "
                  "the current drawing");
    if (NumDMXBus > 1)
        losses.push_back("the " + std::to_string(NumDMXBus) + " DMX universes become one");
    // An old file always reads back with "OW", so a design that already uses it gets no line. Any
    // other text is quoted in the message, and an empty one has its own wording because there is
    // nothing to quote.
    if (NOCOLOR.empty())
        losses.push_back("instruments without colour show \"OW\" where they showed no text");
    else if (NOCOLOR != "OW")
        losses.push_back("the text shown for an instrument without colour, \"" + NOCOLOR +
                         "\", becomes \"OW\"");
    // Only the switched-off state is lost. With any other value the question is already asked, and
    // no line is added.
    if (TRIMHGTPROMPT == 0)
        losses.push_back(
            "the question for the trim height of an instrument hung is switched on "
            "again");
    AddLegacyLoss(losses, CountLiveRecords(Distros), "distro is left out", "distros are left out");
    const EquipmentLibraryState& equipment = EquipmentLibrary();
    const auto rows = [](const auto& table) { return LastRecordIndex(table); };
    // The one circuit kind that every open of an old plot makes when the design has none comes
    // back as it is.
    const int32_t distroKinds =
        rows(equipment.DistroTypes) == 1 &&
                equipment.DistroTypes(1) ==
                    DistroType{"1", 0, 0, 0.0f, "", "Circuit", equipment.DistroTypes(1).Graphic}
            ? 0
            : rows(equipment.DistroTypes);
    // distroKinds is 0 only when the table has exactly one row and it matches the kind an open
    // makes. That row's Graphic is copied into the value it is compared with, so a different
    // graphic does not count. The standard kind plus one more gives 2, not 1.
    AddLegacyLoss(
        losses,
        distroKinds + rows(equipment.CableLibTypes) + rows(equipment.GripTypes) +
            rows(equipment.MountTypes) + rows(equipment.StandTypes) + rows(equipment.DollyTypes),
        "kind of distros, cables and grip equipment of the equipment library is not kept",
        "kinds of distros, cables and grip equipment of the equipment library are not kept");
    AddLegacyLoss(losses, rows(MiscLibTypes), "other stock item of the inventory is not kept",
                  "other stock items of the inventory are not kept");
    // Every design starts with its default view.
    AddLegacyLoss(losses, rows(SavedViewValues().SavedViews) - rows(StartSavedViews()),
                  "saved view is not kept", "saved views are not kept");
    // Fixture types and live placed symbols are what draw with the symbols, so a design with
    // neither gets no line.
    if (rows(FixtureTypes) > 0 || CountLiveRecords(SymbolPlacements) > 0)
        losses.push_back(
            "the graphic symbols are not kept: the file opens with the symbols of the symbol "
            "library in hand");
    AddLegacyLoss(losses, CountLiveRecords(Cables), "cable is left out", "cables are left out");
    AddLegacyLoss(losses, CountLiveRecords(GripItems), "grip item is left out",
                  "grip items are left out");
    // The old format has ten drawing names. Names from the eleventh on are lost, while a blank
    // among the first ten comes back as a made-up name, so the two are counted apart.
    int32_t namedSheets = 0;
    for (int d = 11; d <= kDrawingCount; ++d)
        if (!vb::Trim(DrawingSheets(d).Name).empty()) ++namedSheets;
    AddLegacyLoss(losses, namedSheets, "drawing name beyond the tenth is not kept",
                  "drawing names beyond the tenth are not kept");
    int32_t unnamedSheets = 0;
    for (int d = 1; d <= 10; ++d)
        if (vb::Trim(DrawingSheets(d).Name).empty()) ++unnamedSheets;
    AddLegacyLoss(
        losses, unnamedSheets,
        "drawing without a name is named \"Drawing\" and its number, as the old format names it",
        "drawings without names are named \"Drawing\" and their numbers, as the old format names "
        "them");
    losses.push_back("the title blocks are drawn as the old format draws them, in the line font");
    // The texts, from the file the save would write; a design the save cannot write at all is
    // named by the save itself.
    ResumeNextStep([&losses] {
        // The file is built here only to see which texts it would change, and nothing is written
        // to disk. If building it throws, for example on a load that is too large, this step adds
        // no line and the list goes on with the library's losses.
        if (std::string loss = ChangedTextsLoss(LegacyPlotFileOfDesign()); !loss.empty())
            losses.push_back(std::move(loss));
    });
    for (std::string& loss : LegacyLibraryLosses()) losses.push_back(std::move(loss));
    // This and the next test warn of a save that will fail, not of a value dropped. The fields are
    // signed 16-bit: a load of 32767 is written, 32768 is not. One line is added however many
    // instruments are over the limit, and deleted ones are not looked at.
    if (CountWhere(Instruments, [](const Instrument& u) { return u.Load > 32767; }) > 0)
        losses.push_back("loads above 32,767 W cannot be written: the save will stop at the first");
    if (CountWhere(FixtureTypes, [](const FixtureType& t) { return t.Qty > 32767; }) > 0)
        losses.push_back(
            "fixture stocks above 32,767 cannot be written: the save will stop at the first");
    return losses;
}
