// The entities of the DXF export that stand for the drawing's items: instruments, placed
// symbols, positions and circuits as block inserts with their labels as attributes; lines,
// shapes and texts as plain entities.
#include <algorithm>
#include <cmath>
#include <optional>

#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "interchange/dxfexportrun.h"
#include "model/compute_rigging.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "render/geometry.h"

namespace {

constexpr double kItemsPi = 3.14159265358979;

// Label k uses entry k - 1. The order must match the switches in LabelSwitch, the numbers given to
// when in InstrumentLabelTexts, and the text slots of a symbol; a change in one place alone writes
// texts under the wrong tag.
const char* const kLabelTags[10] = {"INSTRUMENTNUMBER",   "INSTRUMENTCOLOR",   "INSTRUMENTCHANNEL",
                                    "INSTRUMENTDIMMER",   "INSTRUMENTCIRCUIT", "INSTRUMENTFOCUS",
                                    "INSTRUMENTWATTAGE",  "INSTRUMENTLAMP",    "INSTRUMENTANGLE",
                                    "INSTRUMENTUSERLABEL"};

// The rotation of an insert of an item turned by whole degrees on the plan (clockwise there,
// counter-clockwise in the file), 0 for a full turn.
float InsertRotation(int32_t orientation) {
    // An orientation of 30 gives 330, and 0 gives 360, which is written as 0.
    float r = std::fabs(360.0f - static_cast<float>(orientation));
    if (r == 360) r = 0;
    return r;
}

// A page that does not exist, or has no positive scale, falls back to the current drawing's scale,
// so that text heights do not come out as 0.
float PageScaleOf(int32_t page) {
    if (DrawingSheets.InRange(page) && DrawingSheets(page).PageScale > 0)
        return DrawingSheets(page).PageScale;
    return DrawingSheets(CurrentDrawing).PageScale;
}

// Valid for k from 1 to 10 only; the index is not checked.
bool LabelSwitch(int k) {
    const DisplayPreferencesRecord& d = DisplayPreferences(1);
    const int16_t switches[10] = {
        d.ShowInstNums,    d.ShowColorNum, d.ShowChannelNums, d.ShowDimmerNums, d.ShowCircuitNums,
        d.ShowInstPurpose, d.ShowWattage,  d.ShowLamping,     d.ShowFieldAngle, d.ShowUserLabel};
    return switches[k - 1] != 0;
}

bool NoColour(const std::string& gel) {
    return gel.empty() || vb::Trim(gel) == "0";
}

// The gel's label: the first letter of its maker and its number in at least two digits; the
// first gel of the library whose alias is the colour; nothing when none is.
std::string GelLabel(const std::string& colour) {
    // The alias must match exactly, and the search stops at the first hit. A maker starting with R
    // and number 2 give "R02".
    for (int32_t g = 1; g <= Gels.UBound(); ++g) {
        const GelColor& gel = Gels(g);
        if (gel.Alias == colour)
            return vb::Left(gel.Manuf, 1) + vb::Format(int32_t{gel.ColorNumber}, "0#");
    }
    return {};
}

// The colour changer's patch of a unit: channel / universe. address.
std::string ChangerPatch(const Instrument& u) {
    const DmxAccessoryPatch& slot = u.AccessoryPatches(kScrollerSlot);
    const std::string ch = vb::Trim(slot.StartChan);
    const double a = std::nearbyint(vb::Val(slot.DMXAddr));
    std::string prefix;
    // The universe is shown only when there are at least two and the unit is not on the first.
    // Channel 12 at address 101 reads "12/101 " on the first universe and "12/2.101 " on the
    // second.
    if (NumDMXBus >= 2 && !slot.Bus.empty() && vb::Val(slot.Bus) >= 2) prefix = slot.Bus + ".";
    const std::string address = a >= 1 ? prefix + vb::CStr(a) : std::string();
    // Channel or address may also stand alone, and neither gives an empty text. The blank at the
    // end is trimmed by InstrumentLabelTexts.
    if (!ch.empty() && a >= 1) return ch + "/" + address + " ";
    if (!ch.empty()) return ch + " ";
    if (a >= 1) return address + " ";
    return {};
}

std::string GelColourText(const Instrument& u, int cells) {
    std::string text;
    // At least one cell is looked at even when the fixture type states none, and never more than
    // the unit has room for.
    const int last = std::max(1, std::min(cells, kInstrumentCircuits));
    for (int c = 1; c <= last; ++c) {
        const std::string& first = u.GelNumber(c);
        // The second colours are stored after all the first ones, so cell c has its pair at c and
        // c + kInstrumentCircuits.
        const std::string& second = u.GelNumber(c + kInstrumentCircuits);
        if (!NoColour(first)) {
            // Each cell is labelled by its own colours: a colour no gel has adds nothing, and
            // the second colour of a cell never joins the label of the cell before.
            std::string a = SHOWCOLORALIAS != 0 ? first : GelLabel(first);
            std::string b = NoColour(second) ? std::string()
                                             : (SHOWCOLORALIAS != 0 ? second : GelLabel(second));
            if (!a.empty() && !b.empty())
                text += a + "/" + b + " ";
            else if (!a.empty() || !b.empty())
                text += a + b + " ";
        } else if (!u.Accessory.empty() && u.Accessory.find('N') != std::string::npos) {
            // The patch stands for the whole unit: the loop ends here, and text gathered from
            // earlier cells is not used.
            return ChangerPatch(u);
        } else if (SHOWNOCOLOR != 0) {
            text += NOCOLOR + " ";
        }
    }
    return text;
}

}  // namespace

// Returns ten entries, with label k at k - 1; an entry without a value means that the label is not
// written at all, which differs from an empty text. The type and symbol are used without a check
// here, so InstrumentSymbol has to accept the unit first, as WriteInstrument makes sure.
std::vector<std::optional<std::string>> InstrumentLabelTexts(int32_t index) {
    const Instrument& u = Instruments(index);
    const FixtureType& f = FixtureTypes(u.Type.ToLong());
    const int cells = std::min<int>(f.NumCircuits, kInstrumentCircuits);
    std::vector<std::optional<std::string>> labels(10);
    const auto when = [&labels](int k, bool write, std::string text) {
        if (write) labels[static_cast<size_t>(k - 1)] = std::move(text);
    };
    when(1, !vb::Trim(u.Number).empty(), u.Number);
    const std::string colour = vb::Trim(GelColourText(u, f.NumCircuits));
    when(2, !colour.empty(), colour);

    std::string channels;
    for (int c = 1; c <= cells; ++c) {
        if (c > 1) channels += " ";
        // Channel 0 becomes a blank that keeps the cell's place: channels 12, 0 and 14 read "12
        // 14".
        channels += u.ChannelNumber(c) == "0" ? std::string(" ") : u.ChannelNumber(c);
    }
    // A unit with one cell on channel 0 ends up as a single blank, and its label is left out.
    when(3, channels != "0" && channels != " ", channels);

    std::string dimmers;
    if (u.Automated != 0) {
        // An automated unit shows the range of addresses it takes up: start 101 with 24 channels
        // gives "101-124".
        dimmers = vb::CStr(int32_t{u.DMXAssign}) + "-" +
                  vb::CStr(int32_t{u.DMXAssign} + int32_t{f.NumDMXCh} - 1);
    } else {
        for (int c = 1; c <= cells; ++c) {
            if (c > 1) dimmers += " ";
            dimmers +=
                u.DimmerNumber(c) == 0 ? std::string(" ") : vb::CStr(int32_t{u.DimmerNumber(c)});
        }
        dimmers = vb::Trim(dimmers);
    }
    when(4, dimmers != "0" && dimmers != " ", dimmers);

    std::string circuits;
    for (int c = 1; c <= cells; ++c) {
        if (c > 1) circuits += " ";
        const std::string& cn = u.CircuitNumber(c);
        // Only units with several cells get a blank as a placeholder for a missing circuit. The
        // trim after the loop removes blanks at the ends but keeps a gap between two circuits.
        circuits += (cn == "0" || cn.empty()) ? std::string(cells >= 2 ? " " : "") : cn;
    }
    circuits = vb::Trim(circuits);
    when(5, !circuits.empty(), circuits);

    std::string purposes;
    if (cells == 1) {
        purposes = u.Purpose(1);
    } else {
        // Each purpose is preceded by a blank, so the joined text begins with one; it is tested
        // trimmed but written as it is.
        for (int c = 1; c <= cells; ++c) purposes += " " + u.Purpose(c);
    }
    when(6, !vb::Trim(purposes).empty(), purposes);
    // The load is the one label with no condition: a load of 0 is written as "0".
    when(7, true, vb::CStr(int32_t{u.Load}));
    when(8, !vb::Trim(u.Lamp).empty(), u.Lamp);

    std::string angle;
    if (vb::UCase(f.TypeMod) == "ZOOM") {
        angle = "ZOOM";
    } else {
        // The first angle of at least 1 wins, tried from AngleFMax down to AngleFMin: 0, 26 and 19
        // give "26".
        for (float a : {f.AngleFMax, f.AngleFMid, f.AngleFMin}) {
            if (a >= 1) {
                angle = vb::CStr(a);
                break;
            }
        }
    }
    when(9, !angle.empty(), angle);
    // The same choice of symbol as in InstrumentSymbol; if the two differed, the user label would
    // come from another symbol than the one inserted.
    const int32_t s = u.UseGraphic != 0 ? f.GraphIndex2 : f.GraphIndex1;
    const std::string user = vb::Trim(SymbolLibrary(s).Texts(10).String);
    when(10, !user.empty(), user);
    return labels;
}

namespace {

// The symbol an instrument is drawn with, or -1 when it has none that the file can hold (the
// reason in why).
int32_t InstrumentSymbol(const Instrument& u, std::string& why) {
    // A type that cannot be read as a number raises a VbError. It is turned into -1 so that the
    // unit is reported as left out and the export goes on.
    int32_t type = 0;
    try {
        type = u.Type.ToLong();
    } catch (const VbError&) {
        type = -1;
    }
    // Index 0 is not accepted as a fixture type, even if the table has such an entry.
    if (!FixtureTypes.InRange(type) || type < 1) {
        why = "its fixture type is missing";
        return -1;
    }
    const FixtureType& f = FixtureTypes(type);
    const int32_t s = u.UseGraphic != 0 ? f.GraphIndex2 : f.GraphIndex1;
    // The range test must come first, since the entry is read right after it. An entry with a Flag
    // other than 0 counts as missing.
    if (!SymbolLibrary.InRange(s) || SymbolLibrary(s).Flag != 0) {
        why = "its symbol is missing from the symbol library";
        return -1;
    }
    return s;
}

}  // namespace

// Writes one unit as an insert, its attributes and the closing SEQEND, in the order DXF requires.
// A unit that cannot be drawn is reported in run.problems and writes nothing.
void WriteInstrument(DxfExportRun& run, int32_t index) {
    const Instrument& u = Instruments(index);
    std::string why;
    const int32_t s = InstrumentSymbol(u, why);
    // The test for a negative index comes first because it guards the vector access. If why is
    // still empty, the symbol exists but has no block name.
    if (s < 0 || run.symbolBlocks[static_cast<size_t>(s)].empty()) {
        run.problems.push_back("Unit " + vb::Trim(u.Number) + " was left out: " +
                               (why.empty() ? "its symbol could not be written" : why) + ".");
        return;
    }
    const std::vector<std::optional<std::string>> texts = InstrumentLabelTexts(index);
    // A holder number of 0 or less, or one outside the table, means that the unit hangs on no
    // position; p is then null and each use below tests for it.
    const LightingPosition* p = LightingPositions.InRange(u.HolderNumber) && u.HolderNumber > 0
                                    ? &LightingPositions(u.HolderNumber)
                                    : nullptr;
    const float m = UnitsPerFoot;
    // A unit on a position takes the height of that position, a free one its own; both are in
    // feet.
    const float z = p && p->Type > 0 ? m * p->TrimL : m * u.Trim;
    int16_t o = u.Orientation;
    // With alignment on, units take the turn of their pipe or truss. A position of type kRigLadder
    // or kRigBoom matches only if its value is not below kRigPipePreRigged.
    if (AlignInstruments != 0 && p &&
        (p->Type == kRigPipe || p->Type == kRigTruss || p->Type >= kRigPipePreRigged))
        o = p->Orientation;
    const float r = InsertRotation(o);
    const std::string& layer = run.LayerName(u.Layer, false);
    const float x = u.X;
    const float y = run.FileY(u.Y);
    run.out.Insert(layer, run.symbolBlocks[static_cast<size_t>(s)], x, y, z, r);
    const float labelRotation = NoInstAttrRotation != 0 ? 0 : r;
    const SymbolDefinition& sym = SymbolLibrary(s);
    const float pageScale = PageScaleOf(u.Page);
    for (int k = 1; k <= 10; ++k) {
        const SymbolTextSlot& slot = sym.Texts(k);
        // A label needs three things: its display switch on, its slot in the symbol with Flag 0,
        // and a text. The last test also allows the dereference below.
        if (!LabelSwitch(k) || slot.Flag != 0 || !texts[static_cast<size_t>(k - 1)]) continue;
        const float h = static_cast<float>(slot.FontSize * pageScale) * 2.7f;
        float ax = x + u.Labels(k).X;
        // Label offsets are stored with Y down, so they are subtracted from a Y that already
        // points up. Half the text height is then taken off as well.
        float ay = y - u.Labels(k).Y - h / 2;
        // The point is already in file coordinates, so it is turned by r, the file's angle, and
        // not by the plan's orientation. With alignment on, the offsets are used as stored.
        if (AlignInstruments == 0) RotatePoint(static_cast<int16_t>(r), x, y, ax, ay);
        run.out.Attrib("INSTRUMENTATTR", kLabelTags[k - 1], *texts[static_cast<size_t>(k - 1)],
                       run.StyleOf(slot.FontStyle), ax, ay, 0, h, labelRotation);
    }
    run.out.Seqend("INSTRUMENTS");
}

void WriteSymbolInsert(DxfExportRun& run, int32_t index) {
    const SymbolPlacement& p = SymbolPlacements(index);
    const int32_t s = p.Type;
    // The index is tested before it reaches the vector, and an empty name means that no block can
    // be referred to.
    if (!SymbolLibrary.InRange(s) || run.symbolBlocks[static_cast<size_t>(s)].empty()) {
        // Made in place: GCC 12 at -O3 takes the move of a temporary made from the literal for
        // an impossible copy (its bug 105329).
        run.problems.emplace_back(
            "A placed symbol was left out: its symbol is missing from the "
            "symbol library.");
        return;
    }
    const float r = InsertRotation(p.Orientation);
    const std::string& layer = run.LayerName(p.Layer);
    const float x = p.X;
    const float y = run.FileY(p.Y);
    run.out.Insert(layer, run.symbolBlocks[static_cast<size_t>(s)], x, y, 0, r);
    const SymbolDefinition& sym = SymbolLibrary(s);
    const float pageScale = PageScaleOf(p.Page);
    for (int k = 1; k <= 10; ++k) {
        // The placement decides which labels appear, while their text, size, font and offset come
        // from the library symbol. All of them are written under the instrument tags.
        if (p.Texts(k).Flag != 0) continue;
        const SymbolTextSlot& t = sym.Texts(k);
        const float h = static_cast<float>(t.FontSize * pageScale) * 2.7f;
        float ax = x + t.X;
        float ay = y - t.Y - h / 2;
        // The label point follows the symbol's turn about the insertion point; the attribute
        // itself is written at the same angle r.
        if (r != 0) RotatePoint(static_cast<int16_t>(std::lround(r)), x, y, ax, ay);
        run.out.Attrib("INSTRUMENTATTR", kLabelTags[k - 1], vb::Trim(t.String),
                       run.StyleOf(t.FontStyle), ax, ay, 0, h, r);
    }
    run.out.Seqend(layer);
}

void WriteCircuitInsert(DxfExportRun& run, int32_t index) {
    const Circuit& c = Circuits(index);
    const float m = UnitsPerFoot;
    const auto big = static_cast<float>(m * 0.5);
    const float x = c.X;
    const float y = run.FileY(c.Y);
    float lx = 0, ly = 0;
    // The label goes above the marker for "T", otherwise to its right. At 12 units per foot big is
    // 6: the first case moves it 3 left and 6 up, the second 6 right and 3 down, since Y grows
    // downwards on the plan.
    if (vb::Trim(c.Attr) == "T") {
        lx = x - big / 2;
        ly = run.FileY(c.Y - big);
    } else {
        lx = x + big;
        ly = run.FileY(c.Y + big / 2);
    }
    int32_t r = std::abs(360 - int32_t{c.Orientation});
    if (r == 360) r = 0;
    // The offset was laid out for an unturned marker, so the label point is turned with it here,
    // in file coordinates.
    RotatePoint(static_cast<int16_t>(r), x, y, lx, ly);
    const std::string& layer = run.LayerName(c.Layer, false);
    run.out.Insert(layer, "CIRCUIT", x, y, 0, static_cast<double>(r));
    const float pageScale = PageScaleOf(CurrentDrawing);
    // The same size as in the block's attribute definition, except that the page scale may fall
    // back; the user's text scaling is applied only when the attribute is written.
    const auto t = static_cast<float>(FONTCIRCUITSIZE / 72.0 * m / pageScale);
    run.out.AttribAtBase("CIRCUITS", "CIRCUITNUMBER", c.Number, run.StyleOf(FONTCIRCUIT), lx, ly, 0,
                         run.textScale * t, r, run.WidthFactor());
    run.out.Seqend("CIRCUITS");
}

void WritePositionInsert(DxfExportRun& run, int32_t index) {
    const LightingPosition& p = LightingPositions(index);
    std::string label = vb::Trim(p.Name);
    // The name is followed by the trim and the weight, each if asked for. The trim is stored in
    // feet: 20.5 reads " - 20.5 ft", or " - 6.25 m" in metric.
    if (p.AppendTrim != 0) {
        if (MeasureSystem == 2)
            label += " - " + vb::Format(p.TrimL * 0.3048, "#####0.##") + " m";
        else
            label += " - " + vb::Format(p.TrimL, "#####0.###") + " ft";
    }
    if (p.AppendWeight != 0) {
        // The weight is requested for the same MeasureSystem that picks the suffix; the two must
        // stay together.
        const float weight = GetPipeLoadWeight(index, MeasureSystem, 1);
        label += " - " + vb::Format(weight, "######0.#") + (MeasureSystem == 2 ? " kg" : " lb");
    }
    const float m = UnitsPerFoot;
    const double h = run.TextHeight(FONTPIPESIZE, PageScaleOf(CurrentDrawing));
    // BoomOutline draws around the symbol point, so a boom is inserted there; the other types are
    // inserted at X, Y.
    const bool boom = p.Type == kRigBoom;
    const float px = boom ? p.SymbolX : p.X;
    const float py = boom ? p.SymbolY : p.Y;
    const float z = m * p.TrimL;
    const std::string& layer = run.LayerName(p.Layer, false);
    // The rotation is 0 because the outline was already turned when WritePositionBlock drew it;
    // passing the orientation here would turn it twice.
    run.out.Insert(layer, DxfPositionBlockName(index), px, run.FileY(py), z, 0);
    double angle = 0;
    if (p.RotateLabel != 0) {
        int32_t a = p.Orientation;
        // Orientations between 130 and 300 are turned by half so that the name stays readable: 200
        // becomes 20 and is written at 340.
        if (a > 130 && a < 300) a -= 180;
        angle = 360 - a;
    }
    // A hidden name still writes its attribute, with an empty text. The text height is added to
    // LabelY, which moves the base line down from the stored point by one line.
    run.out.AttribAtBase(
        layer, "POSITIONNAME", p.HideName != 0 ? std::string() : label, run.StyleOf(FONTPIPE),
        p.LabelX, run.FileY(static_cast<float>(h + p.LabelY)), z, h, angle, run.WidthFactor());
    run.out.Seqend(layer);
}

// --- lines and shapes ----------------------------------------------------------------------

namespace {

// The angle a label is written at: its item's turn, never upside down.
int32_t FoldedLabelAngle(int32_t a) {
    // A line direction of 135 becomes -45 and gives 405, the same as 45; -120 becomes 60 and gives
    // 300. The result may therefore exceed 360, and only exactly 360 is replaced by 0.
    if (a > 90) a -= 180;
    if (a <= -90) a += 180;
    int32_t angle = std::abs(360 - a);
    if (angle == 360) angle = 0;
    return angle;
}

std::string DimensionLabel(float length) {
    // The length is in inches: 100 gives "2.54 m". The other branch rounds to whole inches first,
    // so 126.4 gives 10 feet and 6 inches.
    if (MeasureSystem == 2) return vb::Format(length / 39.37, "#####0.##") + " m";
    const auto n = static_cast<int32_t>(std::nearbyint(length));
    const int32_t inches = n % 12;
    const int32_t feet = n / 12;
    std::string footPart = std::to_string(feet) + " '";
    if (length < 0 && std::fabs(length) < 11.5f) footPart = "-" + footPart;
    return footPart + " " + std::to_string(inches) + "\"";
}

void WriteArrowHeads(DxfExportRun& run, const std::string& layer, const std::string& lt,
                     int16_t arrow, float x1, float y1, float x2, float y2) {
    const auto theta = static_cast<float>(12 * kItemsPi / 180);
    // Draws one closed triangle with its tip at tx, ty. dx, dy point from the tip along the line
    // towards its other end, so the two sides, 8 units long and 12 degrees off the line, lie back
    // along it.
    const auto head = [&](float tx, float ty, float dx, float dy) {
        float length = 0, a = 0;
        VectorToPolar(dx, dy, length, a);
        float b1x = 0, b1y = 0, b2x = 0, b2y = 0;
        PolarToVector(8, a + theta, b1x, b1y);
        PolarToVector(8, a - theta, b2x, b2y);
        b1x += tx;
        b1y += ty;
        b2x += tx;
        b2y += ty;
        run.out.Line(layer, lt, tx, run.FileY(ty), b1x, run.FileY(b1y));
        run.out.Line(layer, lt, tx, run.FileY(ty), b2x, run.FileY(b2y));
        run.out.Line(layer, lt, b1x, run.FileY(b1y), b2x, run.FileY(b2y));
    };
    // Arrow 1 puts a head at the start, 2 at the end and 3 at both; the direction is reversed for
    // the second so that it also points outwards.
    if (arrow == 1 || arrow == 3) head(x1, y1, x2 - x1, y2 - y1);
    if (arrow == 2 || arrow == 3) head(x2, y2, x1 - x2, y1 - y2);
}

void WriteWavyLine(DxfExportRun& run, const std::string& layer, const std::string& lt,
                   int16_t style, float x1, float y1, float x2, float y2) {
    float amplitude = 0, wave = 0;
    if (style == 1) {
        amplitude = 5;
        wave = 10;
    } else if (style == 2) {
        amplitude = 2;
        wave = 20;
    } else {
        return;
    }
    float length = 0, a = 0;
    VectorToPolar(x2 - x1, y2 - y1, length, a);
    // The number of waves is rounded to a whole one and the wave length is stretched to fit: 103
    // units at 10 per wave give 10 waves of 10.3. A line no longer than half a wave rounds to 0
    // and writes nothing.
    const double n = std::nearbyint(length / wave);
    if (n <= 0) return;
    const double k = 6.2831855 / (length / n);
    float px = x1, py = y1;
    // Goes along the line one unit at a time; w is the offset across it, and the two are turned
    // together into the line's direction a.
    for (float i = 1; i <= length - 1; i += 1) {
        const double w = -amplitude * std::sin(k * i);
        const auto x = static_cast<float>(x1 + i * std::cos(a) - w * std::sin(a));
        const auto y = static_cast<float>(y1 + i * std::sin(a) + w * std::cos(a));
        run.out.Line(layer, lt, px, run.FileY(py), x, run.FileY(y));
        px = x;
        py = y;
    }
}

}  // namespace

// Works out the label first, then writes the shape, then the label. The cases of the switch leave
// with break and not with return, so that an item whose shape writes nothing still gets its label.
void WriteLineItem(DxfExportRun& run, int32_t index) {
    const LineItem& item = LineItems(index);
    const std::string& layer = run.LayerName(item.Layer);
    const std::string lt = DxfExportRun::LineType(item.LineStyle);
    DxfOut& out = run.out;

    // The label; a dimension line shows its measured length (the item keeps its own text).
    std::string label;
    if (item.Purpose == kLinePurposeDimension) {
        // A number in the label text takes precedence over the distance between the ends: "120"
        // gives 10 feet. Text that is not a number, or 0, falls back to the distance.
        float length = vb::IsNumeric(vb::Trim(item.LabelText))
                           ? static_cast<float>(vb::Val(item.LabelText))
                           : 0;
        if (length == 0) {
            float angle = 0;
            VectorToPolar(item.X2 - item.X1, item.Y2 - item.Y1, length, angle);
        }
        label = DimensionLabel(length);
    } else {
        label = vb::Trim(item.LabelText);
    }
    // This angle holds for every shape except the line, which replaces it by its own direction
    // below.
    int32_t labelAngle = std::abs(360 - int32_t{item.Orientation});
    if (labelAngle == 360) labelAngle = 0;

    switch (item.Type) {
        case kShapeLine: {
            float length = 0, d = 0;
            VectorToPolar(item.X2 - item.X1, item.Y2 - item.Y1, length, d);
            // A line of no length has no direction, so the item's orientation is used instead.
            const int32_t a =
                length > 0 ? static_cast<int32_t>(std::nearbyint(d * 180 / kItemsPi)) : labelAngle;
            labelAngle = FoldedLabelAngle(a);
            // A wavy line replaces the plain one and gets no arrow heads; its label angle has
            // already been set.
            if (item.Attr != 0) {
                WriteWavyLine(run, layer, lt, item.Attr, item.X1, item.Y1, item.X2, item.Y2);
                break;
            }
            out.Line(layer, lt, item.X1, run.FileY(item.Y1), item.X2, run.FileY(item.Y2),
                     item.TrimHgt, item.Height);
            if (item.Arrow > 0)
                WriteArrowHeads(run, layer, lt, item.Arrow, item.X1, item.Y1, item.X2, item.Y2);
            break;
        }
        case kShapeRectangle: {
            // The corners are turned about the centre while still in plan coordinates, and
            // converted with FileY only when written.
            const float cx = (item.X1 + item.X2) / 2;
            const float cy = (item.Y1 + item.Y2) / 2;
            float xs[4] = {item.X1, item.X2, item.X2, item.X1};
            float ys[4] = {item.Y1, item.Y1, item.Y2, item.Y2};
            for (int i = 0; i < 4; ++i) RotatePoint(item.Orientation, cx, cy, xs[i], ys[i]);
            // Only FillStyle 1 is written as an outline; every other value becomes a filled SOLID.
            if (item.FillStyle == 1) {
                out.PolylineBegin(layer, lt, true, item.TrimHgt, item.Height);
                for (int i = 0; i < 4; ++i) out.Vertex(layer, xs[i], run.FileY(ys[i]));
                out.PolylineEnd(layer);
            } else {
                // A SOLID's third and fourth corners cross: c4, c3, c1, c2.
                const double sx[4] = {xs[3], xs[2], xs[0], xs[1]};
                const double sy[4] = {run.FileY(ys[3]), run.FileY(ys[2]), run.FileY(ys[0]),
                                      run.FileY(ys[1])};
                out.Solid(layer, lt, sx, sy, item.TrimHgt, item.Height);
            }
            break;
        }
        case kShapeCircle:
            out.Circle(layer, lt, item.X1, run.FileY(item.Y1), item.Radius, item.TrimHgt,
                       item.Height);
            break;
        // 360 - labelAngle leads back to the plan's turn: orientation 30 gave 330 and is 30 again
        // here. Orientation 0 gives 360, which WriteEllipseRing treats as 0.
        case kShapeEllipse:
            // Release 12 has no ellipse entity: a ring of lines.
            WriteEllipseRing(run, layer, lt, item.X1, item.Y1, item.Radius, item.Aspect,
                             static_cast<int16_t>(360 - labelAngle), false);
            break;
        case kShapeArc:
            // Equal angles mean a full circle, as in the symbol blocks; written as an arc they
            // would have no sweep.
            if (item.AngleStart == item.AngleEnd)
                out.Circle(layer, lt, item.CenterX, run.FileY(item.CenterY), item.Radius,
                           item.TrimHgt, item.Height);
            else
                out.Arc(layer, lt, item.CenterX, run.FileY(item.CenterY), item.Radius,
                        static_cast<float>(item.AngleStart * 180 / kItemsPi),
                        static_cast<float>(item.AngleEnd * 180 / kItemsPi), item.TrimHgt,
                        item.Height);
            break;
        case kShapePolyline: {
            const VbArray<PolylinePoint> points = GetLinePolyPoints(item.lineID);
            // Without points no polyline is begun, but the label below is still written.
            if (points.UBound() < 1) break;
            out.PolylineBegin(layer, lt, item.Closed != 0, item.TrimHgt, item.Height);
            for (int32_t i = 1; i <= points.UBound(); ++i)
                out.Vertex(layer, points(i).X, run.FileY(points(i).Y));
            out.PolylineEnd(layer);
            break;
        }
        default:
            break;
    }
    if (label.empty()) return;
    // The label is centred on its point, as on the plan.
    const double h = run.TextHeight(FONTLINESIZE, PageScaleOf(CurrentDrawing));
    out.Text(layer, run.StyleOf(FONTLINE), item.LabelX, run.FileY(item.LabelY), h, label,
             labelAngle, false, 1, 2);
}

void WriteFreeText(DxfExportRun& run, int32_t index) {
    const TextItem& t = TextItems(index);
    // The height uses the scale of the text's own page, while the labels of lines and positions
    // use the current drawing's.
    const double h = run.TextHeight(t.FontSize, PageScaleOf(t.Page));
    // The plan prints a text from the top-left corner of its first line, turned clockwise
    // about it: the same corner holds it in the file.
    double rotation = 360 - t.Rotation;
    // Rotation 30 gives 330, and an unturned text gives 360, which is written as 0.
    if (rotation == 360) rotation = 0;
    run.out.Text(run.LayerName(t.Layer), run.StyleOf(t.FontStyle), t.X, run.FileY(t.Y), h,
                 t.TextString, rotation, t.FontItalic != 0, 0, 3);
}
