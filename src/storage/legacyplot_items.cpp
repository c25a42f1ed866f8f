// The instrument, placed-symbol, lighting-position and position-type blocks of the legacy plot
// file.
#include <string>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_tables.h"
#include "model/positiontypes.h"
#include "model/sheets_layers.h"
#include "storage/legacybinary.h"
#include "storage/legacyplot.h"

namespace {

// A number the design keeps as text, in a 16-bit field: its leading number when written (a unit
// number "12A" is written as 12; the loss is listed before an old-format save).
void NumberText(LegacyIO& io, std::string& text) {
    int32_t n = 0;
    if (io.Writing()) n = static_cast<int32_t>(vb::Val(text));
    io.I16(n);
    if (io.Reading()) text = std::to_string(n);
}

// The text of the scroller patch that an old assignment field gives: its number, none for 0 (no
// unit, address or channel is 0, and the design file never stores one).
std::string ScrollerAssignmentText(int16_t n) {
    return n == 0 ? std::string() : std::to_string(n);
}

// One of the old fields that held the scroller's unit, DMX address and control channel, whose
// values now live in the scroller's DMX accessory patch. Written: the patch's leading number when
// it holds one that fits, else the old field's own value. Read: into the patch, and into the old
// field when `alsoField` (the unit number, which the sorts by DMX patch go by), as the design
// file's reader takes these fields of older files.
void ScrollerAssignment(LegacyIO& io, int16_t& field, std::string& patchText, bool alsoField) {
    int16_t n = field;
    if (io.Writing()) legacy_plot::ScrollerPatchNumber(patchText, n);
    io.I16(n);
    if (!io.Reading()) return;
    patchText = ScrollerAssignmentText(n);
    if (alsoField) field = n;
}

// A field that files up to some version hold as an ignored int16 and a variant, later ones as a
// text.
void TextOrVariant(LegacyIO& io, bool asText, std::string& text) {
    if (io.Has(asText)) {
        io.Txt(text);
        return;
    }
    io.Ignored16();
    io.Var(text);
}

void InstrumentRecord(LegacyIO& io, Instrument& u) {
    const double v = io.Version();
    NumberText(io, u.Number);
    io.I16(u.Flag);
    legacy_plot::DrawingPage(io, u.Page);
    if (io.Reading()) u.Layer = DefaultLayerInst;
    if (io.Has(v > 1)) {
        io.I16(u.Group);
        io.Txt(u.Alias);
    }
    if (io.Has(v > 1.9)) {
        io.Txt(u.Production);
        io.I16(u.ByColor);
    }
    io.I16(u.BeamOn);
    io.I16(u.BeamAngle);
    io.I16(u.BeamFocus);
    std::string type = u.Type.ToText();
    TextOrVariant(io, v > 3, type);
    if (io.Reading()) u.Type = type;
    if (io.Has(v > 2)) {
        io.I16(u.UseGraphic);
        io.I16(u.ViewXSection);
        io.I16(u.ViewFront);
    }
    TextOrVariant(io, v > 1.9, u.Purpose(1));
    if (io.Has(v > 1.9)) io.Txt(u.Note);
    TextOrVariant(io, v > 1.9, u.Lamp);
    io.I16(u.IntLumens);
    io.I16(u.Load);
    io.Sng(u.X);
    io.Sng(u.Y);
    io.I16(u.Orientation);
    if (io.Has(v > 4)) {
        io.Sng(u.Pitch);
        io.Sng(u.Roll);
    }
    io.Sng(u.Trim);
    io.I16(u.Automated);
    DmxAccessoryPatch& scroller = u.AccessoryPatches(kScrollerSlot);
    if (io.Has(v > 1)) ScrollerAssignment(io, u.UnitAssign, scroller.Unit, true);
    if (io.Has(v > 1.9)) {
        // A moving fixture's field is its own start address, not its scroller's.
        if (u.Automated != 0)
            io.I16(u.DMXAssign);
        else
            ScrollerAssignment(io, u.DMXAssign, scroller.DMXAddr, false);
    }
    if (io.Has(v > 4.8)) ScrollerAssignment(io, u.ScrollerChannel, scroller.StartChan, false);
    if (io.Has(v > 1)) {
        io.Ignored16(1);
        NumberText(io, u.ChannelNumber(1));
    }
    io.Ignored16(1);
    io.Txt(u.LegacyColor);
    if (io.Has(v >= 4.9)) {
        for (int k = 1; k <= 6; ++k) io.Txt(u.GelNumber(k));
    } else {
        u.GelNumber(1) = u.LegacyColor;
    }
    if (io.Has(v > 1.9)) {
        io.Txt(u.Gobo(1));
        if (io.Reading() && u.Automated != 1 && u.Automated != 2 && !vb::Trim(u.Gobo(1)).empty())
            u.NumGobos = 1;
    }
    io.Txt(u.Accessory);
    io.I16(u.HolderNumber);
    if (io.Has(v > 1)) io.Txt(u.Position);
    io.Sng(u.FocusX);
    io.Sng(u.FocusY);
    io.Sng(u.FocusZ);
    if (io.Has(v > 1.9)) io.Txt(u.LegacyText);
    io.Ignored16(1);
    TextOrVariant(io, v > 1.9, u.LegacyCircuit);
    if (io.Has(v > 1)) {
        io.I16(u.LegacyDimmer);
        io.I16(u.LegacyNumber);
    }
    if (io.Has(v > 1 && v >= 4.9)) {
        for (int k = 1; k <= 6; ++k) {
            NumberText(io, u.ChannelNumber(k));
            io.I16(u.DimmerNumber(k));
            io.Txt(u.CircuitNumber(k));
        }
    } else if (v > 1) {
        u.ChannelNumber(1) = std::to_string(u.LegacyNumber);
        u.DimmerNumber(1) = u.LegacyDimmer;
        u.CircuitNumber(1) = u.LegacyCircuit;
    }
    if (io.Has(v > 1.9)) {
        int32_t group = u.GroupNumber(1);
        io.I16(group);
        u.GroupNumber(1) = static_cast<int16_t>(group);
    }
}

// Purpose of a placed symbol: a text from version 3.1 on; before, an int16 length and a variant.
void PlacementPurpose(LegacyIO& io, std::string& purpose) {
    if (io.Has(io.Version() > 3)) {
        io.Txt(purpose);
        return;
    }
    io.Ignored16();
    io.Var(purpose);
}

void PlacementRecord(LegacyIO& io, SymbolPlacement& s) {
    const double v = io.Version();
    io.I16(s.Number);
    io.I16(s.Flag);
    legacy_plot::DrawingPage(io, s.Page);
    io.I16(s.Type);
    if (io.Has(v > 3)) io.Txt(s.TypeName);
    if (io.Has(v > 1)) {
        io.I16(s.Group);
        int32_t layer = int32_t{s.Layer} - 10;
        io.I16(layer);
        if (io.Reading()) s.Layer = static_cast<int16_t>(layer + 10);
        io.Sng(s.Scale);
    }
    PlacementPurpose(io, s.Purpose);
    io.Sng(s.X);
    io.Sng(s.Y);
    io.I16(s.Orientation);
    io.Txt(s.Accessory);
    for (int k = 1; k <= kPlacementTexts; ++k) LegacyTextSlot(io, s.Texts(k));
}

void PositionRecord(LegacyIO& io, LightingPosition& p) {
    const double v = io.Version();
    io.I16(p.Number);
    io.I16(p.Flag);
    legacy_plot::DrawingPage(io, p.Page);
    io.Txt(p.Name);
    io.I16(p.Type);
    if (io.Reading() && v < 1.1 && (p.Type < 0 || p.Type > 10))
        throw VbError(kErrLegacyDamaged, "A lighting position of kind " + std::to_string(p.Type) +
                                             " cannot be right: the file is damaged.");
    if (io.Has(v > 1)) io.I16(p.Group);
    if (io.Has(v > 2)) io.I16(p.HideName);
    for (int k = 0; k < 3; ++k) io.IgnoredSng(p.Price1);
    io.Sng(p.Price1);
    io.I16(p.Attr);
    io.Sng(p.Length);
    io.I16(p.Sections);
    io.Sng(p.Weight);
    io.I16(p.NumberPipes);
    // A position of several pipes holds its height above the lowest pipe in the file.
    float height = p.Height;
    if (io.Writing() && p.NumberPipes > 1) height = p.Height - p.NumberPipes * p.Spaceing;
    io.Sng(height);
    p.Height = height;
    io.Sng(p.Spaceing);
    if (io.Reading() && v < 6.4 && (p.Type == kRigTruss || p.Type == kRigTrussPreRigged))
        p.Height = p.Spaceing;
    io.I16(p.Thickness);
    if (io.Reading() && p.Thickness == 0) p.Thickness = 2;
    io.I16(p.LineStyle);
    for (float* f : {&p.X, &p.Y, &p.X2, &p.Y2, &p.CenterX, &p.CenterY, &p.Aspect, &p.AngleStart,
                     &p.AngleEnd, &p.Radius, &p.LabelX, &p.LabelY})
        io.Sng(*f);
    if (io.Reading() && v < 2.1) {
        if (p.LabelX == 0) p.LabelX = p.X;
        if (p.LabelY == 0) p.LabelY = p.Y;
    }
    io.Sng(p.SymbolX);
    io.Sng(p.SymbolY);
    io.I16(p.Orientation);
    io.Sng(p.TrimL);
    io.Sng(p.TrimR);
    io.I16(p.ReservedWord);
    if (io.Reading()) p.Layer = DefaultLayerPipe;
}

void PositionTypeRecord(LegacyIO& io, PositionType& t, int row) {
    const double v = io.Version();
    io.Txt(t.Name);
    io.I16(t.Number);
    io.Sng(t.Height);
    io.Sng(t.Length);
    io.Sng(t.Spaceing);
    if (io.Reading() && row == kRigTruss && v < 6) t.Height = t.Spaceing;
    io.Sng(t.Weight);
    if (io.Has(v > 1)) {
        io.I16(t.Orientation);
        io.Sng(t.TrimL);
        io.Sng(t.TrimR);
        io.I16(t.ReservedWord);
    }
    if (io.Reading()) {
        t.Sections = 1;
        t.NumberOfRows = 1;
    }
}

// The positions of old files take their kind's pipes, height and spacing; a position of several
// pipes holds the height of its top pipe.
void ConvertPositions(double v) {
    for (int32_t i = 1; i <= LightingPositions.UBound(); ++i) {
        LightingPosition& p = LightingPositions(i);
        if (v < 1.1) {
            const PositionType& kind = PlotTables().PositionTypes(p.Type);
            p.Sections = 1;
            p.NumberPipes = kind.Number;
            p.Height = kind.Height;
            p.Spaceing = kind.Spaceing;
            p.TrimR = p.TrimL;
            if (p.Type == kRigLadder || p.Type == kRigBoom) p.Length = kind.Length;
        }
        if (p.NumberPipes > 1) p.Height = static_cast<float>(p.NumberPipes * p.Spaceing + p.Height);
    }
    ResetPreRiggedPositionTypes();
}

}  // namespace

namespace legacy_plot {

bool ScrollerPatchNumber(const std::string& text, int16_t& n) {
    if (vb::Trim(text).empty()) return false;
    const double leading = vb::Val(text);
    if (!(leading > -32769.0 && leading < 32768.0)) return false;
    n = static_cast<int16_t>(leading);
    return true;
}

void InstrumentBlock(LegacyIO& io) {
    LegacyTable(io, Instruments, "instruments", kLiveRecords, InstrumentRecord);
    if (!io.Reading()) return;
    BlackoutMarks.ReDim(0, Instruments.UBound());
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) Instruments(i).Index3D = i;
}

void SymbolBlock(LegacyIO& io) {
    LegacyTable(io, SymbolPlacements, "placed symbols", kLiveRecords, PlacementRecord);
}

void PositionBlocks(LegacyIO& io) {
    // Deleted positions are written too: the instruments point at positions by their index.
    LegacyTable(io, LightingPositions, "lighting positions", kEveryRecord, PositionRecord);
    const int32_t last = io.Writing() ? PlotTables().PositionTypes.UBound() : 0;
    const size_t least = SmallestRecordBytes<PositionType>(
        io.Version(), [](LegacyIO& in, PositionType& t) { PositionTypeRecord(in, t, 1); });
    const int32_t m = io.Count(last, least, "rigging kinds");
    if (io.Reading() && m > 10)
        throw VbError(kErrLegacyDamaged, "The file claims " + std::to_string(m) +
                                             " rigging kinds, more than the 10 there are.");
    for (int32_t row = 1; row <= m; ++row) {
        if (io.Reading()) {
            PositionTypeRecord(io, PlotTables().PositionTypes(row), row);
        } else {
            PositionType copy = PlotTables().PositionTypes(row);
            PositionTypeRecord(io, copy, row);
        }
    }
    if (io.Reading()) ConvertPositions(io.Version());
}

}  // namespace legacy_plot
