/*
 * Moves the inventory of fixture types, lamps, gels and gobos between the design's global tables
 * and the old binary library layout. One record routine per table serves both directions through
 * LegacyIO, and LegacyLibraryBody runs the tables in file order for reading and writing alike.
 * Loading and merging read the whole file into a LegacyLibraryContent, check that its rows fit the
 * design, and only then let ApplyLegacyLibrary change the tables, so a file refused earlier leaves
 * their rows as they were. Saving goes the other way: it builds all the bytes in memory, asks
 * about what the format cannot hold, and then writes the file.
 */
#include "storage/legacylibrary.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <limits>
#include <string>
#include <unordered_set>
#include <utility>
#include <vector>

#include "base/atomicfile.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "model/stats_statistics.h"
#include "model/symbolrelink.h"
#include "platform/ui/userinterface.h"
#include "storage/filepass.h"
#include "storage/legacybinary.h"

namespace {

// The order of the calls is the file layout: a call moved, added or dropped shifts every field
// after it. Tests inside io.Has hold whenever io writes, so they only choose what a reader
// expects. SmallestRecordBytes also runs this routine on a scratch record over zero bytes, so it
// must touch nothing but io and f.
void FixtureTypeRecord(LegacyIO& io, FixtureType& f, bool inPlotFile) {
    const double v = io.Version();
    io.I16(f.Flag);
    if (io.Has(v > 1)) io.Txt(f.Alias);
    io.I16(f.Qty);
    io.Sng(f.Price1);
    io.Sng(f.Price2);
    io.Raw4(f.ReservedValue1);
    io.Raw4(f.ReservedValue2);
    for (std::string* t :
         {&f.Graphic, &f.GraphicAlt, &f.Manuf, &f.Type, &f.TypeMod, &f.Model, &f.Lamp})
        io.Txt(*t);
    // Reserved texts 1 to 4 are absent from version 1 files, while text 5 is in every version.
    // Reading the four there would take the following fields for text lengths.
    if (io.Has(v > 1))
        for (int k = 1; k <= 4; ++k) io.Txt(f.ReservedText(k));
    io.Txt(f.ReservedText(5));
    io.I16(f.NumLamps);
    io.I16(f.NumCircuits);
    for (int k = 6; k <= 8; ++k) io.Txt(f.ReservedText(k));
    io.Txt(f.Accessories);
    for (float* s : {&f.MOLI, &f.MOLM, &f.MOWI, &f.MOWM, &f.MOHI, &f.MOHM, &f.YLENI, &f.YLENM})
        io.Sng(*s);
    if (io.Has(v > 4)) {
        io.Sng(f.LSShiftYI);
        io.Sng(f.LSShiftYM);
    }
    for (float* s : {&f.WtI, &f.WtM, &f.GelWidI, &f.GelWidM, &f.GelHgtI, &f.GelHgtM}) io.Sng(*s);
    // The two kinds of file gained these fields at different versions. At version 3.0 a plot file
    // has them and a library file does not, so the wrong test would put the reader 8 bytes off for
    // the rest of the record.
    if (io.Has(inPlotFile ? v >= 3 : v > 3)) {
        io.Sng(f.PAN);
        io.Sng(f.TILT);
    }
    if (io.Has(v > 4)) {
        // The list order is the file order, not a grouping for convenience: both pan channels,
        // both tilt channels, then the others, 12 fields of 2 bytes each.
        for (int16_t* c :
             {&f.NumDMXCh, &f.ChPan(0), &f.ChPan(1), &f.ChTilt(0), &f.ChTilt(1), &f.ChColor,
              &f.ChCyan, &f.ChYellow, &f.ChMagenta, &f.ChDimmer, &f.ChIris, &f.MinLevel})
            io.I16(*c);
    }
    for (float* s : {&f.AngleBMin, &f.AngleBMid, &f.AngleBMax, &f.AngleFMin, &f.AngleFMid,
                     &f.AngleFMax, &f.MFMin, &f.MFMid, &f.MFMax})
        io.Sng(*s);
    for (int32_t* n : {&f.PCMin, &f.PCMid, &f.PCMax, &f.Lumens}) io.I32(*n);
    io.I16(f.FixFoc);
    io.Txt(f.PicFile);
    io.Txt(f.ReservedText(9));
    io.Txt(f.Notes);
    // Files before version 3 do have both counts, and they are read above to keep the position
    // right, but their values are replaced: a version 2 type ends up with one lamp and one circuit
    // whatever the file says.
    if (io.Reading() && v < 3) {
        f.NumLamps = 1;
        f.NumCircuits = 1;
    }
}

// No field depends on the version. A record whose texts are all empty takes 64 bytes, so a file
// that claims 100 lamps is refused unless at least 6400 bytes follow the count.
void LampRecord(LegacyIO& io, LampType& l) {
    io.Txt(l.Manuf);
    io.Txt(l.Code);
    io.Txt(l.ReservedText(1));
    io.Txt(l.ReservedText(2));
    io.Txt(l.Base);
    io.I16(l.Voltage);
    io.I16(l.Wattage);
    io.I16(l.ColorTemperature);
    io.I16(l.Hours);
    io.I32(l.Lumens);
    for (int k = 1; k <= 4; ++k) io.Raw4(l.ReservedValue(k));
    for (int k = 3; k <= 5; ++k) io.Txt(l.ReservedText(k));
    io.I16(l.FixFoc);
    io.Txt(l.ReservedText(6));
    io.Sng(l.FA(0));
    io.Sng(l.FA(1));
    io.Sng(l.BA(0));
    io.Sng(l.BA(1));
}

// Only the quantity depends on the version: a version 1 record goes straight from the alias to the
// manufacturer.
void GelRecord(LegacyIO& io, GelColor& g) {
    io.Txt(g.Alias);
    if (io.Has(io.Version() > 1)) io.I16(g.Qty);
    io.Txt(g.Manuf);
    io.I16(g.ColorNumber);
    io.I16(g.Transmission);
    io.Txt(g.ColorName);
    io.I16(g.Red);
    io.I16(g.Blue);  // blue before green
    io.I16(g.Green);
    io.Txt(g.Graph);
    io.Txt(g.Notes);
    // A gel read without an alias gets one from the first letter of its manufacturer and its
    // number, padded to two digits: "Abc" with 7 gives "A07", with 26 "A26", with 126 "A126". The
    // writer leaves an empty alias empty. This has to follow the reads of both fields it uses.
    if (io.Reading() && g.Alias.empty()) {
        g.Alias = vb::Left(g.Manuf, 1);
        if (g.ColorNumber < 10) g.Alias += "0";
        g.Alias += std::to_string(g.ColorNumber);
    }
}

// Needs no version test of its own, because LegacyLibraryBody reads the gobo table only from
// versions that have one.
void GoboRecord(LegacyIO& io, GoboPattern& g) {
    io.Txt(g.Alias);
    io.I16(g.Qty);
    io.Txt(g.Manuf);
    io.Txt(g.Category);
    io.Txt(g.Number);
    io.I16(g.Transmission);
    io.Txt(g.Size);
    io.Txt(g.Name);
    io.Txt(g.PicFile);
}

// Builds the key by which two records count as the same: case and outer blanks do not matter. The
// separator keeps the halves apart, so "ab" with "c" does not match "a" with "bc".
std::string Folded(std::string_view a, std::string_view b) {
    return vb::LCase(vb::Trim(a)) + '\x1f' + vb::LCase(vb::Trim(b));
}
// A type with neither manufacturer nor model is known by its alias. The extra end mark keeps such
// a key apart from that of a type with no manufacturer whose model is the same word: alias "par"
// and model "par" remain two names.
std::string NameOf(const FixtureType& f) {
    if (vb::Trim(f.Manuf).empty() && vb::Trim(f.Model).empty()) return Folded({}, f.Alias) + "\x1e";
    return Folded(f.Manuf, f.Model);
}
std::string NameOf(const LampType& l) {
    return Folded(l.Manuf, l.Code);
}
// The colour number plays no part while there is a colour name: two gels of one manufacturer with
// the same name are one gel to a merge, even if their numbers differ. The alias stands in only for
// an empty name.
std::string NameOf(const GelColor& g) {
    return Folded(g.Manuf, g.ColorName.empty() ? g.Alias : g.ColorName);
}
// As for gels, the alias stands in for an empty name; the gobo's Number and Category are not
// compared.
std::string NameOf(const GoboPattern& g) {
    return Folded(g.Manuf, g.Name.empty() ? g.Alias : g.Name);
}

// The records of `from` (1 on) whose name `to` does not hold yet, in order: a name `from` gives
// twice is taken once.
template <class T>
std::vector<int32_t> NewRecords(const VbArray<T>& to, const VbArray<T>& from) {
    // One set does both jobs: it starts with the names `to` holds and takes in each name of `from`
    // as it is met. With A in `to` and A, B, b in `from`, only row 2 is returned, since "b" folds
    // to the same key as "B".
    std::unordered_set<std::string> present;
    // IsCreated stands in the loop condition so that UBound is not asked of a table that was never
    // sized. Element 0 is no record and is left out.
    for (int32_t i = 1; to.IsCreated() && i <= to.UBound(); ++i) present.insert(NameOf(to(i)));
    std::vector<int32_t> fresh;
    for (int32_t i = 1; from.IsCreated() && i <= from.UBound(); ++i)
        if (present.insert(NameOf(from(i))).second) fresh.push_back(i);
    return fresh;
}

// Appends the records of `from` (1 on) whose name `to` does not hold yet; returns those passed
// over.
template <class T>
int32_t MergeNew(VbArray<T>& to, const VbArray<T>& from) {
    // A table not sized yet gets element 0 alone, which holds no record, before Grow is called on
    // it.
    if (!to.IsCreated()) to.ReDim(0, 0);
    // The rows are chosen before `to` grows, by the same routine LibraryFits counts with, so the
    // number checked against the limit is the number appended.
    const std::vector<int32_t> fresh = NewRecords(to, from);
    for (int32_t i : fresh) to(to.Grow()) = from(i);
    // Counts names already in `to` and repeats within `from` alike: 10 records of which 7 are
    // fresh give 3.
    return (from.IsCreated() ? from.UBound() : 0) - static_cast<int32_t>(fresh.size());
}

// The version a library file's head gives: 1 without the marker, else its single.
struct LibraryHead {
    double version = 1.0;
    // The single as the file has it, kept beside `version` for the comparisons with 4.0f and 4.2f
    // and for the message text.
    float stored = 0.0f;
    // Tells a file without a version from one that stores 1.0, which `version` alone cannot.
    bool marked = false;
};

// Leaves io at the first field of the body: byte 11 in a file without the marker, byte 15 in one
// with it. The caller must then pass the version to io before reading on.
LibraryHead ReadHead(LegacyIO& io) {
    LibraryHead head;
    // The 9 bytes passed over and the 2 of the marker. A file that ends within the version after
    // them is refused by the read of the single itself.
    if (io.Remaining() < 11)
        throw VbError(62, "Input past end of file: the file is too short for a library head.");
    io.Seek(9);
    int16_t marker = 0;
    io.I16(marker);
    if (marker == 2) {
        io.Sng(head.stored);
        // Every version comparison with a NaN is false, so such a value would silently select a
        // layout instead of being refused.
        if (!std::isfinite(head.stored))
            throw VbError(kErrLegacyDamaged,
                          "The library's version cannot be read: the file is "
                          "damaged.");
        head.marked = true;
        // The version goes through its decimal text because widening the single keeps its
        // rounding: 4.1f becomes about 4.0999999 as a double, while the text "4.1" gives the
        // number the tests are written in.
        head.version = VersionNumber(vb::CStr(head.stored));
    }
    return head;
}

// Reads the library file at path into content; false (after its message) when it cannot. A file
// that goes on after the library's last field is read, and `unreadEnd` says so: an old version's
// save over a longer file may have left that file's end behind, or a count was read wrong.
bool ReadLibraryFile(const std::string& path, LegacyLibraryContent& content, bool loading,
                     const char* failure, std::string& unreadEnd) {
    std::string bytes;
    if (std::string why; !ReadLegacyFileBytes(path, bytes, why)) {
        MsgBox(why + NewLineText + failure + NewLineText + "Unable to load library file. ",
               vbOKOnly);
        return false;
    }
    // The version is still unknown here and stands at 0; ReadHead uses no version test, so it can
    // run before SetVersion.
    LegacyIO io = LegacyIO::Reader(std::move(bytes));
    LibraryHead head;
    try {
        head = ReadHead(io);
    } catch (const VbError& e) {
        MsgBox(
            e.Description() + NewLineText + failure + NewLineText + "Unable to load library file. ",
            vbOKOnly);
        RelinkInventorySymbols();
        return false;
    }
    const std::string own = ProgramVersionText();
    // These messages only inform: each has just an OK button, and reading goes on after it. A
    // merge shows the first one but neither of the others. Stored versions from 4.0 to 4.2 pass
    // without a message, which covers both values SaveLegacyLibrary writes.
    if (!head.marked) {
        MsgBox("Library version 1.0 will be converted to " + own +
                   ". Older versions of Darvello will not be able to read the new library "
                   "file. Select OK to continue.",
               vbOKOnly);
    } else if (loading && head.stored < 4.0f) {
        MsgBox("Darvello Library will be converted to version " + own +
                   ". Older versions of Darvello will not be able to read the new library "
                   "file. Select OK to continue.",
               vbOKOnly);
    } else if (loading && head.stored > 4.2f) {
        MsgBox("Darvello Library version " + vb::CStr(head.stored) +
                   " is not supported by this version (" + own +
                   ") of Darvello. You must upgrade Darvello to the current version. Select "
                   "OK to continue.",
               vbOKOnly);
    }
    // A body that fails midway leaves `content` partly filled. Both callers drop it when they get
    // false, before any design table is touched.
    try {
        // Must come before the body is read: every optional field is chosen by this number, and
        // the reader was made with 0.
        io.SetVersion(head.version);
        LegacyLibraryBody(io, content, false);
        if (io.Remaining() > 0)
            unreadEnd = UnreadEndNote(io, "library's fields",
                                      "check its fixture types, lamps, gels and gobos");
    } catch (const VbError& e) {
        // The body's own message says "loading" in both modes.
        MsgBox(e.Description() + NewLineText +
                   "An error was encountered while loading library file." + NewLineText +
                   "Unable to load library file. " + NewLineText +
                   "Try loading another library file.",
               vbOKOnly);
        RelinkInventorySymbols();
        return false;
    }
    return true;
}

// The note of a library read as far as its fields go, after it was put in the design.
void ShowUnreadEnd(const std::string& path, const std::string& unreadEnd) {
    ShowUnreadEndNote("library file", path, unreadEnd,
                      "The library was read as far as its fields go.");
}

// Whether the rows the library brings (new names when merging, rows beyond the tables' when
// replacing) fit the design's entity limit; when not, says so with the counts of each table.
bool LibraryFits(const LegacyLibraryContent& c, LegacyLibraryMode mode, const std::string& path) {
    // The rows one table would gain. A merge counts new names; a replacement takes the difference
    // of the upper bounds, so a file of 100 types over a design of 40 brings 60, and one of 30
    // brings -10.
    const auto brought = [mode](const auto& design, const auto& file, const char* kinds) {
        const auto bound = [](const auto& t) -> int64_t { return t.IsCreated() ? t.UBound() : 0; };
        return DrawingEntityPart{mode == LegacyLibraryMode::Merge
                                     ? static_cast<int64_t>(NewRecords(design, file).size())
                                     : bound(file) - bound(design),
                                 kinds};
    };
    // A file without a gobo table brings an empty part, because ApplyLegacyLibrary then leaves the
    // design's gobos alone.
    const DrawingEntityPart parts[] = {
        brought(FixtureTypes, c.types, "fixture types"), brought(Lamps, c.lamps, "lamps"),
        brought(Gels, c.gels, "colour filters"),
        c.hasGobos ? brought(Gobos, c.gobos, "gobos") : DrawingEntityPart{}};
    return DrawingAdditionFits(
        parts, "The records of the library " + path,
        mode == LegacyLibraryMode::Merge ? "Merge Inventory" : "Load Inventory");
}

}  // namespace

// Returns copies, so the writer works on rows of its own. A table the design never sized stays
// unsized in the copy, and LegacyTable writes it as a count of 0.
LegacyLibraryContent LegacyLibraryOfDesign() {
    LegacyLibraryContent c;
    auto copy = [](auto& to, const auto& from) {
        if (from.IsCreated()) to = from;
    };
    copy(c.types, FixtureTypes);
    copy(c.lamps, Lamps);
    copy(c.gels, Gels);
    copy(c.gobos, Gobos);
    c.hasGobos = true;
    return c;
}

// The order of the four tables is fixed by the file, each with its count in front. `inPlotFile`
// matters to the fixture types alone, whose version test differs between the two kinds of file.
void LegacyLibraryBody(LegacyIO& io, LegacyLibraryContent& c, bool inPlotFile) {
    // The lambda carries `inPlotFile` into a routine that LegacyTable calls with two arguments,
    // also when it measures the smallest record, so that size follows the same layout. With
    // kEveryRecord, rows whose Flag is not 0 are written too, and row numbers in the file match
    // those of the design.
    LegacyTable(
        io, c.types, "fixture types", kEveryRecord,
        [inPlotFile](LegacyIO& in, FixtureType& f) { FixtureTypeRecord(in, f, inPlotFile); });
    LegacyTable(io, c.lamps, "lamps", kEveryRecord, LampRecord);
    LegacyTable(io, c.gels, "gels", kEveryRecord, GelRecord);
    // When reading version 1.9 or older this is false, which tells the later steps that the file
    // says nothing about gobos, as opposed to holding none. When writing it is true.
    c.hasGobos = io.Has(io.Version() > 1.9);
    if (c.hasGobos) LegacyTable(io, c.gobos, "gobos", kEveryRecord, GoboRecord);
}

// Each test below names fields for which the record routines above have no call. A field added to
// a record routine must leave its test here, and a new model field the format lacks must join one.
// The counts come from the design's tables, and one type can count in several lines; a count of 0
// adds no line.
std::vector<std::string> LegacyLibraryLosses() {
    std::vector<std::string> losses;
    // Only live records count: a type the purge removed loses nothing the user keeps.
    AddLegacyLoss(
        losses,
        CountLiveLegacyRecords(
            FixtureTypes, [](const FixtureType& t) { return t.Moveable != 0 || t.IsLED != 0; }),
        "fixture type loses whether it is a moving light, colour changer or LED: it reads back as "
        "a conventional fixed light",
        "fixture types lose whether they are moving lights, colour changers or LEDs: they read "
        "back as conventional fixed lights");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(FixtureTypes,
                                         [](const FixtureType& t) {
                                             // Zero and the empty text count as not filled in, so
                                             // a type with nothing but FxVoltage set is enough to
                                             // be counted.
                                             return !t.Description.empty() ||
                                                    !t.LightSource.empty() || t.FxVoltage != 0 ||
                                                    t.FxWattage != 0 || t.LampSpacing != 0 ||
                                                    !t.CRI.empty() || !t.ColourTemperature.empty();
                                         }),
                  "fixture type loses its description, light source, voltage, wattage, lamp "
                  "spacing, colour temperature or colour rendering",
                  "fixture types lose their descriptions, light sources, voltages, wattages, lamp "
                  "spacings, colour temperatures or colour rendering");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(FixtureTypes,
                                         [](const FixtureType& t) {
                                             return !t.GoboSize.empty() || t.GoboID != 0 ||
                                                    t.GoboOD != 0 || !t.GoboNotes.empty();
                                         }),
                  "fixture type loses its gobo size or gobo notes",
                  "fixture types lose their gobo sizes or gobo notes");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(FixtureTypes,
                                         [](const FixtureType& t) {
                                             // The record has channels for colour, cyan, yellow,
                                             // magenta, dimmer and iris, but none for the colours
                                             // tested here.
                                             return t.ChRed != 0 || t.ChGreen != 0 ||
                                                    t.ChBlue != 0 || t.ChCongoBlue != 0 ||
                                                    t.ChLime != 0 || t.ChMintGreen != 0 ||
                                                    t.ChAmber != 0 || t.ChWhite != 0 ||
                                                    t.UVGreen != 0;
                                         }),
                  "fixture type loses its red, green, blue, congo blue, lime, mint green, amber, "
                  "white or UV channels",
                  "fixture types lose their red, green, blue, congo blue, lime, mint green, amber, "
                  "white or UV channels");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(FixtureTypes,
                                         [](const FixtureType& t) {
                                             return !t.Graph3D.empty() || t.Graph3DScale != 0 ||
                                                    t.refID != 0;
                                         }),
                  "fixture type loses its 3D model or online shop number",
                  "fixture types lose their 3D models or online shop numbers");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(Lamps,
                                         [](const LampType& l) {
                                             return l.Qty != 0 || l.Price1 != 0 || l.CRI != 0 ||
                                                    l.refID != 0;
                                         }),
                  "lamp loses its stock, prices, colour rendering or online shop number",
                  "lamps lose their stock, prices, colour rendering or online shop numbers");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(Gels,
                                         [](const GelColor& g) {
                                             // A gel without a category is a gel: the design file
                                             // gives such one "Gel".
                                             const std::string category = vb::Trim(g.Category);
                                             // Blanks around the category are ignored: " Gel "
                                             // loses nothing, while "Diffusion" does.
                                             return (!category.empty() && category != "Gel") ||
                                                    g.MiredShift != 0 || g.StopLoss != 0 ||
                                                    g.Absorption != 0 || g.ChromaCoordX != 0 ||
                                                    g.ChromaCoordY != 0 || g.refID != 0;
                                         }),
                  "gel loses its category, mired shift, stop loss, absorption, colour coordinates "
                  "or online shop number",
                  "gels lose their categories, mired shifts, stop losses, absorption, colour "
                  "coordinates or online shop numbers");
    AddLegacyLoss(losses,
                  CountLiveLegacyRecords(Gobos,
                                         [](const GoboPattern& g) {
                                             // Notes count as a loss for gobos only: the records
                                             // of fixture types and gels have a field for them.
                                             return !g.Style.empty() || !g.Material.empty() ||
                                                    !g.Notes.empty();
                                         }),
                  "gobo loses its style, material or notes",
                  "gobos lose their styles, materials or notes");
    return losses;
}

// Uses up `c`: a replacement moves its tables out, so anything that needs the content must run
// before. Returns the number of records a merge passed over, and 0 for a replacement.
int32_t ApplyLegacyLibrary(LegacyLibraryContent&& c, LegacyLibraryMode mode) {
    int32_t skipped = 0;
    if (mode == LegacyLibraryMode::Replace) {
        FixtureTypes = std::move(c.types);
        Lamps = std::move(c.lamps);
        Gels = std::move(c.gels);
        // Replacing from a library too old to have gobos keeps the design's own instead of
        // emptying the table.
        if (c.hasGobos) Gobos = std::move(c.gobos);
    } else {
        skipped += MergeNew(FixtureTypes, c.types);
        skipped += MergeNew(Lamps, c.lamps);
        skipped += MergeNew(Gels, c.gels);
        if (c.hasGobos) skipped += MergeNew(Gobos, c.gobos);
    }
    // The limit is held in 16 bits: a table of more than 32757 lamps raises it to 32767.
    const int32_t held = Lamps.IsCreated() ? Lamps.UBound() : 0;
    // The limit moves only when the lamps reach it, and then leaves room for 10 more: 300 lamps
    // against a limit of 250 give 310. The sum is formed and capped in 32 bits before the cast, so
    // 32760 lamps give 32767 and not a wrapped negative number.
    if (held >= MaxLamps)
        MaxLamps =
            static_cast<int16_t>(std::min<int32_t>(held + 10, std::numeric_limits<int16_t>::max()));
    // Sorting can move gels to other rows, so relinking comes after it and sees the tables in
    // their final order.
    GelLibrarySort();
    RelinkInventorySymbols();
    return skipped;
}

// Returns 0 when the library replaced the design's tables, and -1 when the file could not be read
// or its rows do not fit; in both failures the tables keep their rows.
int16_t LoadLegacyLibrary(const std::string& path) {
    LegacyLibraryContent content;
    std::string unreadEnd;
    if (!ReadLibraryFile(path, content, true,
                         "An error was encountered while loading library file.", unreadEnd))
        return -1;
    // Has to precede ApplyLegacyLibrary, which moves the content away and offers no way back.
    if (!LibraryFits(content, LegacyLibraryMode::Replace, path)) return -1;
    ApplyLegacyLibrary(std::move(content), LegacyLibraryMode::Replace);
    ShowUnreadEnd(path, unreadEnd);
    return 0;
}

// Follows the same steps as LoadLegacyLibrary, but rows already in the design stay and win over
// records of the same name in the file. Returns 0 or -1 in the same way, and passed-over records
// do not make it a failure.
int16_t MergeLegacyLibrary(const std::string& path) {
    LegacyLibraryContent content;
    std::string unreadEnd;
    if (!ReadLibraryFile(path, content, false,
                         "An error was encountered while merging library file.", unreadEnd))
        return -1;
    if (!LibraryFits(content, LegacyLibraryMode::Merge, path)) return -1;
    // The sum over all the tables merged: 3 known types and 2 known gels are reported as 5
    // records.
    const int32_t skipped = ApplyLegacyLibrary(std::move(content), LegacyLibraryMode::Merge);
    ShowUnreadEnd(path, unreadEnd);
    if (skipped > 0)
        MsgBox(std::to_string(skipped) + (skipped == 1 ? " record was" : " records were") +
                   " not merged: the library already holds a record of the same name.",
               vbOKOnly | vbInformation);
    return 0;
}

// Returns 0 when the file is written, 1 when the user declines, and -1 after an error message.
int16_t SaveLegacyLibrary(const std::string& path) {
    const char* failure = "An error was encountered while saving library file.";
    // Covers a value too large for its 16-bit field, which LegacyIO refuses while the body is
    // built, as well as a failed write. Both end in the same message.
    try {
        LegacyIO io = LegacyIO::Writer(ProgramVersionValue());
        // ReadHead skips these 9 bytes without looking at them. With the marker and the single the
        // head comes to 15 bytes, which is where a marked file's body starts.
        std::string head(9, '\0');
        int16_t marker = 2;
        // A stored 4.1 makes the tests for versions above 4 hold on reading back, which matches a
        // writer that puts out every optional field.
        float version = ProgramVersionValue() > 4 ? 4.1f : 4.0f;
        std::string bytes = head;
        bytes.append(reinterpret_cast<const char*>(&marker), 2);
        bytes.append(reinterpret_cast<const char*>(&version), 4);
        LegacyLibraryContent content = LegacyLibraryOfDesign();
        // The body is written to memory before the question is put, because texts that had to be
        // changed are counted only as they are written; ChangedTextsLoss would otherwise find
        // none.
        LegacyLibraryBody(io, content, false);
        std::vector<std::string> losses = LegacyLibraryLosses();
        if (std::string loss = ChangedTextsLoss(io); !loss.empty())
            losses.push_back(std::move(loss));
        if (!losses.empty()) {
            std::string question =
                "The library will be written as a library of Darvello 5 "
                "or older (\".ovl\"), which cannot hold all of it:";
            for (const std::string& loss : losses) question += NewLineText + "- " + loss + ".";
            question += NewLineText + NewLineText + "Write the file?";
            // Any answer but OK leaves here, before the path has been touched, so an existing file
            // stays as it is.
            if (MsgBox(question, vbOKCancel | vbExclamation, "Save in the Old Format") != vbOK)
                return 1;
        }
        bytes += io.Bytes();
        // A failed write is thrown so that it reaches the handler below with its reason, like an
        // error from building the body.
        if (std::string why; !WriteFileAtomically(path, bytes, &why)) throw VbError(75, why);
    } catch (const VbError& e) {
        MsgBox(
            e.Description() + NewLineText + failure + NewLineText + "Library file was not saved.",
            vbOKOnly);
        return -1;
    }
    return 0;
}
