/*
 * Describes how a graphic symbol is stored, as tables of keys that serve both writing and reading,
 * and supplies the built-in symbol, the packing of slots and the range check for symbols read from
 * files. The symbol's table calls custom steps for its number, primitives and texts, and those
 * steps run the tables of the single slots. The order of the entries is the order of the keys in
 * the file, and some entries depend on values read by earlier ones. The library and the polyline
 * step in force live in one shared state object, which the steps consult while a pass runs.
 */
#include "model/symbols_definition.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <set>
#include <utility>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_lines.h"
#include "model/sheets_drawing.h"
#include "model/subrecordreader.h"
#include "platform/keyedstore/keyedreader.h"

// Refers to a member of the state object defined further down. Binding needs just its address, so
// nothing is read before that object is made, and a reset that assigns to the object leaves this
// name valid.
VbArray<SymbolDefinition>& SymbolLibrary = area_state::symbolLibrary.SymbolLibrary;

namespace {

// ---- one primitive slot -----------------------------------------------------

using P = SymbolPrimitive;

bool IsPolyline(const P& p) {
    return p.Type == kSymbolPolyline;
}
bool IsArc(const P& p) {
    return p.Type == kSymbolArc;
}
// The types that store "Radius"; an ellipse adds "Aspect" to it, an arc its centre and two angles.
bool IsRound(const P& p) {
    return p.Type == kSymbolCircle || p.Type == kSymbolEllipse || p.Type == kSymbolArc;
}
bool IsEllipse(const P& p) {
    return p.Type == kSymbolEllipse;
}

// "Closed" is written as its absolute value (-1 as 1); -32768, whose absolute value no 16-bit
// field holds, as 32767, so that it reads back closed.
constexpr FieldAccess<P> ClosedAccess() {
    // Just the getter is replaced; the rest of the access stays as Int16 made it.
    FieldAccess<P> a = Int16<&P::Closed>();
    a.getInt = [](const P& p, int) -> int32_t {
        return std::min<int32_t>(std::abs(static_cast<int32_t>(p.Closed)), INT16_MAX);
    };
    return a;
}

// "Layer" is kept as the text of the number.
void TransferLayerText(P& p, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Layer");
    std::string text;
    if (pass.Writing()) {
        text = vb::CStr(static_cast<int32_t>(p.Layer));
        TransferText(pass, section, key, text);
        return;
    }
    // A missing key sets the layer to 0 instead of leaving whatever the slot held before.
    if (!TransferText(pass, section, key, text)) {
        p.Layer = 0;
        return;
    }
    p.Layer = vb::CInt(vb::Trim(text));
}

// The keys that stand before a slot's "Flag". An id shorter than two characters is not written,
// and a missing one reads as "0"; so both an empty id and "0" come back as "0". "Type" has to be
// read here because the conditions of the body keys test it.
const FieldKey<P> kLeadKeys[] = {
    Key<P>("lineID", Text<&P::lineID>(), StoreWhen::Always, ReadFix::Trim)
        .WriteIf([](const P& p, int) { return p.lineID.size() >= 2; })
        .WhenMissing([](P& p, int, const KeyPass&) { p.lineID = "0"; }),
    Key<P>("Type", Int16<&P::Type>()),
};

// The keys that follow a slot's "Flag". Entries with OnlyIf look at the slot's Type, so the lead
// keys must have been transferred first. Moving an entry changes the order in the file, which the
// sequential reader in TransferLines is built around.
const FieldKey<P> kBodyKeys[] = {
    Key<P>("DrawID", Int16<&P::DrawID>()).WhenMissing([](P& p, int, const KeyPass&) {
        p.DrawID = 0;
    }),
    Key<P>("Attr", Int16<&P::Attr>()).AfterRead([](P& p, int, const KeyPass& pass, KeyRead read) {
        // Converted just once, as the value comes from the file: old and new codes overlap, so a
        // second conversion would change the meaning again. Code 0 is left out because it means no
        // accessory condition.
        if (read == KeyRead::Found && p.Attr > 0) ConvertOldAttrCode(p.Attr, pass.version);
    }),
    Key<P>("Closed", ClosedAccess()).OnlyIf(&IsPolyline).WhenMissing([](P& p, int, const KeyPass&) {
        p.Closed = 0;
    }),
    Custom<P>(&TransferLayerText),
    // Files older than version 5 hold no simplified drawing: every slot is part of it.
    Key<P>("Simplified", Int16<&P::Simplified>())
        .ReadIf([](double v) { return v >= 5.0; })
        .WhenMissing([](P& p, int, const KeyPass&) { p.Simplified = 1; }),
    Key<P>("ObjectColor", Int32<&P::ObjectColor>()),
    Key<P>("StartX", Single<&P::StartX>()),
    Key<P>("StartY", Single<&P::StartY>()),
    Key<P>("EndX", Single<&P::EndX>()),
    Key<P>("EndY", Single<&P::EndY>()),
    Key<P>("CenterX", Single<&P::CenterX>()).OnlyIf(&IsArc),
    Key<P>("CenterY", Single<&P::CenterY>()).OnlyIf(&IsArc),
    Key<P>("AngleStart", Single<&P::AngleStart>()).OnlyIf(&IsArc),
    Key<P>("AngleEnd", Single<&P::AngleEnd>()).OnlyIf(&IsArc),
    Key<P>("Radius", Single<&P::Radius>()).OnlyIf(&IsRound),
    Key<P>("Aspect", Single<&P::Aspect>()).OnlyIf(&IsEllipse),
    Key<P>("Thickness", Int16<&P::Thickness>()),
    Key<P>("LineStyle", Int16<&P::LineStyle>()),
    Key<P>("FillPat", Int16<&P::FillPat>()),
    Custom<P>([](P& p, std::string_view section, const KeyPass& pass) {
        // The step is fetched from the shared state for each slot, so one installed just before
        // the pass takes effect although this table is constant. With none installed, the vertices
        // are passed over.
        const SymbolPolylineStep points = SymbolLibraryValues().SymbolPolylinePointsStep;
        if (p.Type == kSymbolPolyline && points) points(p, section, pass);
    }),
};

// ---- one text slot ------------------------------------------------------------

using T = SymbolTextSlot;

const FieldKey<T> kTextKeys[] = {
    Key<T>("Flag", Int16<&T::Flag>()),
    Key<T>("X", Single<&T::X>()),
    Key<T>("Y", Single<&T::Y>()),
    Key<T>("String", Text<&T::String>(), StoreWhen::Always, ReadFix::Trim).WriteTrimmed(),
    Key<T>("Justify", Int16<&T::Justify>()),
    Key<T>("FontStyle", Text<&T::FontStyle>(), StoreWhen::Always, ReadFix::Trim)
        .AfterRead([](T& t, int, const KeyPass&, KeyRead read) {
            // A stored "0" is replaced by a usable font name. An absent key does not pass this
            // test, so it does not become "Arial" here.
            if (read == KeyRead::Found && t.FontStyle == "0") t.FontStyle = "Arial";
        }),
    Key<T>("FontSize", Single<&T::FontSize>()),
    Key<T>("FontBold", Int16<&T::FontBold>()),
    Key<T>("FontItalic", Int16<&T::FontItalic>()),
    Key<T>("FontUnderline", Int16<&T::FontUnderline>()),
};

// ---- the symbol -----------------------------------------------------------------

using S = SymbolDefinition;

// The section number wins over the stored one. Writing stores pass.number, not s.Number; reading
// uses the stored value merely as a sign that the key is there. A section numbered 12 that holds
// "Number" 40 gives Number 12, and without the key Number keeps its value.
void TransferNumber(S& s, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Number");
    int32_t v = pass.number;
    if (pass.Writing()) {
        TransferInt(pass, section, key, v);
        return;
    }
    if (TransferInt(pass, section, key, v)) s.Number = pass.number;
}

// The element count and the primitive slots. Writing stores the slots in use
// as slots 1..n in their order; reading reads slots 1 up to the count (100
// in files before version 4) and ends at the first slot without a "Flag".
void TransferLines(S& s, std::string_view section, const KeyPass& pass) {
    const std::string countKey = pass.KeyName("NumberOfLines");
    if (pass.Writing()) {
        // Counts by the same test, Flag non-zero, that the loop below uses to skip slots. The two
        // must agree, since reading takes this count as its upper bound.
        int32_t count = CountSymbolPrimitives(s);
        TransferInt(pass, section, countKey, count);
        int n = 0;
        for (P& p : s.Lines) {
            if (p.Flag == 0) continue;
            // The number advances just for slots in use: slots 1, 4 and 7 are written as LINE1,
            // LINE2 and LINE3. A gap in the numbers would end the reading early.
            const std::string prefix = "LINE" + std::to_string(++n);
            TransferSubRecord(p, section, prefix, kLeadKeys, pass, n);
            int32_t flag = p.Flag;
            TransferInt(pass, section, pass.KeyName(prefix + "Flag"), flag);
            TransferSubRecord(p, section, prefix, kBodyKeys, pass, n);
        }
        return;
    }
    // The bound for files before version 4, for which the count key is not consulted.
    int32_t bound = 100;
    if (pass.version >= 4.0) {
        // A file without the count is read up to its first missing slot.
        int32_t count = kSymbolPrimitiveSlots;
        TransferInt(pass, section, countKey, count);
        bound = count;
    }
    // Keeps k inside the slots whatever the file says: a count of 450 reads at most 300 slots, and
    // a count of -5 reads none.
    bound = std::clamp<int32_t>(bound, 0, kSymbolPrimitiveSlots);
    // The slots' keys follow one another in the section: one reader finds each after the one
    // before.
    keyedstore::RecordReader reader(SharedDataFile(), section);
    // The plans of the slots' keys, their names made once for all the symbols of a file.
    thread_local SubRecordPlans<P> leadPlans(kLeadKeys, "LINE"), bodyPlans(kBodyKeys, "LINE");
    // Declared outside the loop so that its storage is reused from slot to slot.
    std::string name;  // of each slot's "Flag"
    for (int k = 1; k <= bound; ++k) {
        P& p = s.Lines(k);
        // The lead keys are read before it is known whether the slot exists. The slot that ends
        // the loop can therefore keep what they set, such as lineID "0", while its Flag stays as
        // it was.
        const KeyReadPlan<P>& lead = leadPlans.For(pass, k);
        subrecords::ReadSubRecord(p, section, lead, pass, k, reader);
        name.assign(lead.Prefix());
        name.append("Flag");
        int32_t flag = 0;
        // The flag's presence decides, not its value: a stored 0 does not end the loop, and the
        // body keys of that slot are still read.
        if (!reader.GetInt(name, flag)) break;
        // The file gives a 32-bit number but the field holds 16 bits, so the checked conversion
        // runs as a key step, with the section and key name at hand.
        RunKeyStep(
            pass, [&] { p.Flag = ToInt16Checked(flag); }, section, name);
        subrecords::ReadSubRecord(p, section, bodyPlans.For(pass, k), pass, k, reader);
    }
}

// Unlike the primitives, the text slots have no count and no early end: all ten are written, empty
// ones included, and all ten are read. A slot's number therefore stays the same through a file,
// which matters because the built-in symbol gives each number its own label.
void TransferTexts(S& s, std::string_view section, const KeyPass& pass) {
    if (pass.Writing()) {
        for (int t = 1; t <= kSymbolTextSlots; ++t)
            TransferSubRecord(s.Texts(t), section, "TEXT" + std::to_string(t), kTextKeys, pass, t);
        return;
    }
    keyedstore::RecordReader reader(SharedDataFile(), section);
    thread_local SubRecordPlans<T> plans(kTextKeys, "TEXT");
    for (int t = 1; t <= kSymbolTextSlots; ++t)
        subrecords::ReadSubRecord(s.Texts(t), section, plans.For(pass, t), pass, t, reader);
}

// Written as 0: only live symbols are written.
constexpr FieldAccess<S> WrittenAsZeroFlag() {
    FieldAccess<S> a = Int16<&S::Flag>();
    a.getInt = [](const S&, int) -> int32_t { return 0; };
    return a;
}

// The whole symbol in file order. The number, primitives and texts are custom steps because they
// need more than one plain key.
const FieldKey<S> kSymbolKeys[] = {
    Key<S>("Name", Text<&S::Name>(), StoreWhen::Always, ReadFix::Trim)
        .WhenMissing([](S& s, int, const KeyPass& pass) {
            // A section numbered 12 without the key gives "Symbol12 name is missing", so the
            // symbol still has a name that points to its section.
            s.Name = "Symbol" + std::to_string(pass.number) + " name is missing";
        }),
    Custom<S>(&TransferNumber),
    Key<S>("refID", Int32<&S::refID>()).AfterRead([](S& s, int, const KeyPass&, KeyRead read) {
        // Negative ids become 0, the field's start value.
        if (read == KeyRead::Found && s.refID < 1) s.refID = 0;
    }),
    Key<S>("Flag", WrittenAsZeroFlag()),
    Key<S>("Class", Int16<&S::Class>()),
    Key<S>("Lib", Text<&S::Lib>(), StoreWhen::Always, ReadFix::Trim),
    Key<S>("Manuf", Text<&S::Manuf>(), StoreWhen::Always, ReadFix::Trim),
    Key<S>("Notes", Text<&S::Notes>(), StoreWhen::Always, ReadFix::Trim),
    Key<S>("Description", Text<&S::Description>(), StoreWhen::Always, ReadFix::Trim),
    Key<S>("MinX", Single<&S::MinX>()),
    Key<S>("MinY", Single<&S::MinY>()),
    Key<S>("MinZ", Single<&S::MinZ>()),
    Key<S>("MaxX", Single<&S::MaxX>()),
    Key<S>("MaxY", Single<&S::MaxY>()),
    Key<S>("MaxZ", Single<&S::MaxZ>()),
    Key<S>("Terms", Int16<&S::Terms>()),
    Custom<S>(&TransferLines),
    Custom<S>(&TransferTexts),
};

}  // namespace

const std::span<const FieldKey<SymbolDefinition>> kSymbolDefinitionKeys(kSymbolKeys);
// Covers the keys after "Flag" alone. Code that uses this span has to transfer lineID, Type and
// Flag itself, and Type before the span, as the conditions depend on it.
const std::span<const FieldKey<SymbolPrimitive>> kSymbolPrimitiveKeys(kBodyKeys);
const std::span<const FieldKey<SymbolTextSlot>> kSymbolTextSlotKeys(kTextKeys);

SymbolDefinition MakeDefaultSymbol(bool arrayFonts) {
    SymbolDefinition s;
    s.Number = 0;
    s.Name = "Default";
    s.Manuf = "Generic";
    s.Lib = "GENERIC";
    s.MinX = -4.0f;
    s.MinY = -7.0f;
    s.MaxX = 4.0f;
    s.MaxY = 2.0f;
    struct Edge {
        float x1, y1, x2, y2;
    };
    // The sides at y = -7, x = -4, x = 4 and y = 2, matching the box set above; a change to one
    // needs the same change to the other.
    constexpr Edge kEdges[4] = {{-4, -7, 4, -7}, {-4, -7, -4, 2}, {4, -7, 4, 2}, {-4, 2, 4, 2}};
    for (int k = 1; k <= 4; ++k) {
        SymbolPrimitive& p = s.Lines(k);
        p.Type = kSymbolLine;
        // Marks the slot as in use; with 0 the side would be neither counted nor written.
        p.Flag = -1;
        p.Simplified = 1;
        p.Thickness = 1;
        p.StartX = kEdges[k - 1].x1;
        p.StartY = kEdges[k - 1].y1;
        p.EndX = kEdges[k - 1].x2;
        p.EndY = kEdges[k - 1].y2;
    }
    struct Label {
        const char* text;
        float x, y;
    };
    constexpr Label kLabels[kSymbolTextSlots] = {
        {"UNIT", 0, -1},     {"COLOR", 0, -8},      {"CHANNEL", 0, 4},  {"DIMMER", 0, 5.5f},
        {"CIRCUIT", 0, 7},   {"FOCUS", 0, -9.5f},   {"WATT", 0, -2.5f}, {"LAMP", 0, -4},
        {"ANGLE", 0, -5.5f}, {"User Label", 8, -5},
    };
    for (int t = 1; t <= kSymbolTextSlots; ++t) {
        SymbolTextSlot& ts = s.Texts(t);
        ts.String = kLabels[t - 1].text;
        ts.X = kLabels[t - 1].x;
        ts.Y = kLabels[t - 1].y;
        ts.FontStyle = "Arial";
        ts.FontSize = 10.0f;
        // Slots count from 1 and kLabels from 0, so t == 3 is kLabels[2], "CHANNEL", and t == 10
        // is kLabels[9], "User Label". Reordering the labels would give these sizes to others.
        if (arrayFonts) ts.FontSize = t == 3 ? 10.0f : (t == 10 ? 6.0f : 8.0f);
    }
    return s;
}

void InitDefaultSymbolArray(VbArray<SymbolDefinition>& symbols) {
    symbols.ReDim(0, 0);
    symbols(0) = MakeDefaultSymbol(true);
}

int16_t CountSymbolPrimitives(const SymbolDefinition& sym) {
    // The cast cannot overflow, as there are 300 slots at most.
    return static_cast<int16_t>(
        std::count_if(sym.Lines.begin(), sym.Lines.end(), [](const P& p) { return p.Flag != 0; }));
}

// The partition is stable, so elements keep their relative order: slots 2, 5 and 9 in use become
// 1, 2 and 3. Empty slots are moved as they are, not cleared, so stale values may remain in them.
void PackSymbolSlots(SymbolDefinition& sym) {
    std::stable_partition(sym.Lines.begin(), sym.Lines.end(),
                          [](const P& p) { return p.Flag != 0; });
}

// Must run once per value. Several results are old codes too: 1 becomes 5, and a second run would
// make that 10. The mapping cannot be undone either, since 9 and 21 both give 21.
void ConvertOldAttrCode(int16_t& attr, double version) {
    if (version >= 3.0) return;
    switch (attr) {
        case 1:
            attr = 5;
            break;
        case 2:
            attr = 6;
            break;
        case 3:
            attr = 9;
            break;
        case 4:
            attr = 14;
            break;
        case 5:
            attr = 10;
            break;
        case 6:
            attr = 2;
            break;
        case 7:
            attr = 7;
            break;
        case 8:
            attr = 26;
            break;
        case 9:
            attr = 21;
            break;
        case 21:
            attr = 21;
            break;
        case 24:
            attr = 27;
            break;
        default:
            break;
    }
}

// Differs from InitDefaultSymbolArray in the fonts: "UNIT" is 10 points here and 8 there.
VbArray<SymbolDefinition> DefaultSymbolArray() {
    VbArray<SymbolDefinition> symbols(0, 0);
    symbols(0) = MakeDefaultSymbol();
    return symbols;
}

void ResetSymbolLibrary() {
    // Assigns the whole state, so an installed polyline step is dropped along with the library's
    // contents. The object itself stays, and references to it remain valid.
    SymbolLibraryValues() = SymbolLibraryState{};
}

// Made after the file's tables, which the start value reads.
namespace area_state {
SymbolLibraryState symbolLibrary;
}

// Looks at the box, the primitive slots, the text places and then the vertices, and returns at the
// first value beyond the range. Later ones are not reported.
std::string SymbolBeyondDrawing(const SymbolDefinition& symbol,
                                std::span<const PolylinePoint> vertices) {
    // The values are checked as numbers first; only the one beyond is named.
    const std::string name = vb::Trim(symbol.Name);
    const auto refuse = [&](const std::string& what, float v) {
        return GeometryNumberRefusal(
            "In the symbol" + (name.empty() ? std::string() : " \"" + name + "\"") + ", " + what,
            v);
    };
    const std::pair<const char*, float> box[] = {
        {"its box (XMin)", symbol.MinX}, {"its box (YMin)", symbol.MinY},
        {"its box (ZMin)", symbol.MinZ}, {"its box (XMax)", symbol.MaxX},
        {"its box (YMax)", symbol.MaxY}, {"its box (ZMax)", symbol.MaxZ}};
    for (const auto& [what, v] : box)
        if (!InDrawingRange(v)) return refuse(what, v);
    std::set<std::string> polylines;
    for (int32_t k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& p = symbol.Lines(k);
        // A slot is skipped when both fields are 0. One with Flag 0 but a Type still set is
        // checked like a slot in use.
        if (p.Flag == 0 && p.Type == 0) continue;
        const std::pair<const char*, float> slot[] = {
            {" (start X)", p.StartX}, {" (start Y)", p.StartY},   {" (end X)", p.EndX},
            {" (end Y)", p.EndY},     {" (centre X)", p.CenterX}, {" (centre Y)", p.CenterY},
            {" (radius)", p.Radius}};
        for (const auto& [what, v] : slot)
            if (!InDrawingRange(v)) return refuse("its line " + std::to_string(k) + what, v);
        // Remembers which ids belong to this symbol, because the vertices passed in may include
        // those of others.
        if (!p.lineID.empty()) polylines.insert(p.lineID);
    }
    for (int32_t k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& t = symbol.Texts(k);
        if (!InDrawingRange(t.X))
            return refuse("its text place " + std::to_string(k) + " (X)", t.X);
        if (!InDrawingRange(t.Y))
            return refuse("its text place " + std::to_string(k) + " (Y)", t.Y);
    }
    if (polylines.empty()) return {};
    for (const PolylinePoint& v : vertices) {
        // The range test comes first, so the set is searched just for vertices that are beyond the
        // range.
        if (InDrawingRange(v.X) && InDrawingRange(v.Y)) continue;
        if (polylines.count(v.lineID) == 0) continue;
        // X is named when it is beyond the range, even if Y is too; Y is named when X is within
        // it.
        return refuse(
            "a point of its polyline (" + std::string(InDrawingRange(v.X) ? "Y" : "X") + ")",
            InDrawingRange(v.X) ? v.Y : v.X);
    }
    return {};
}
