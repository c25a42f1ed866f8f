// Writing the design's libraries into an equipment exchange file.
#include <algorithm>
#include <ctime>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "base/cp1252.h"
#include "base/filestamp.h"
#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/lookup_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

// Turns the design's libraries of fixtures, lamps, filters and gobos into the text of an equipment
// exchange file and saves it. A writer object loads the import arrays from the design's tables,
// appends the blocks to one string and hands that string over. The same text serves a check that
// reads it back line by line to find records with characters outside Windows-1252, so the check
// and the save see the same output. The import arrays are shared global state: producing the text
// refills them, and the check puts them back while the save does not.
const MechanicalKey kMechanicalKeys[16] = {{"WtI", &FixtureType::WtI},
                                           {"WtM", &FixtureType::WtM},
                                           {"GelWidI", &FixtureType::GelWidI},
                                           {"GelHgtI", &FixtureType::GelHgtI},
                                           {"GelWidM", &FixtureType::GelWidM},
                                           {"GelHgtM", &FixtureType::GelHgtM},
                                           {"MOLI", &FixtureType::MOLI},
                                           {"MOLM", &FixtureType::MOLM},
                                           {"MOWI", &FixtureType::MOWI},
                                           {"MOWM", &FixtureType::MOWM},
                                           {"MOHI", &FixtureType::MOHI},
                                           {"MOHM", &FixtureType::MOHM},
                                           {"YokeLenI", &FixtureType::YLENI},
                                           {"YokeLenM", &FixtureType::YLENM},
                                           {"LSShiftYI", &FixtureType::LSShiftYI},
                                           {"LSShiftYM", &FixtureType::LSShiftYM}};

namespace {

// Spaces alone count as no text, so an optional key is left out for a field holding " " just as
// for an empty one.
bool Blank(const std::string& text) {
    return vb::Trim(text).empty();
}

// A text value stays on its line: its line breaks become lone line feeds, which a reader of
// a file with carriage returns keeps inside the value.
std::string OneLine(const std::string& text) {
    // "a\r\nb" and "a\rb" both become "a\nb". No carriage return survives, so a value can never
    // contain the "\r\n" that ends a line of the file.
    std::string out;
    out.reserve(text.size());
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\r') {
            out += '\n';
            // Skips the second half of a "\r\n" pair; without this the pair would come out as two
            // line feeds.
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += text[i];
        }
    }
    return out;
}

// Builds the text for one kind of record, or for all kinds. The block methods only append to out_,
// so the order of the calls is the order in the file. An object is good for one Run, which moves
// the text out.
class ExchangeWriter {
  public:
    explicit ExchangeWriter(int16_t kind) : kind_(kind) {}
    std::string Run();

  private:
    // True for the chosen kind and, under kExchangeAll, for each kind. Run asks it both when
    // loading an array and when writing it, so an array that was not loaded is not written either.
    bool Writes(int16_t kind) const { return kind_ == kExchangeAll || kind_ == kind; }
    // Adds the text unchanged. Free text from a record has to pass through OneLine first, as Key
    // does, or a line break in it would split the line.
    void Line(const std::string& text) {
        out_ += text;
        out_ += "\r\n";
    }
    // The indent is simply put before the key, so it can also carry a prefix: Symbol passes "
    // TEXT1" with the key "TextString" and gets "TEXT1TextString=".
    void Key(const std::string& indent, const char* key, const std::string& value) {
        Line(indent + key + "=" + OneLine(value));
    }
    void Notes(const std::string& indent, const std::string& notes);

    void Header();
    void FixtureBlocks();
    void Fixture(const FixtureType& f);
    void Symbol(const FixtureType& f);
    void Properties(const FixtureType& f);
    void Attributes(const FixtureType& f);
    void Lamp(const LampType& l);
    void Filter(const GelColor& g);
    void Gobo(const GoboPattern& g);

    int16_t kind_;
    std::string out_;
};

// Blank notes write no block at all. Otherwise the whole text, line feeds included, is one file
// line between the two tags.
void ExchangeWriter::Notes(const std::string& indent, const std::string& notes) {
    if (Blank(notes)) return;
    Line(indent + "<NOTES>");
    Line(indent + "    " + OneLine(notes));
    Line(indent + "</NOTES>");
}

// The header is made of comment lines only, and the venue and production lines appear only when
// those texts are set. ExchangeFileUnwritableTexts relies on the leading "//" to tell them from
// keys.
void ExchangeWriter::Header() {
    Line(std::string("// Created by ") + kProductDisplayName + " version " + VersionText);
    const std::tm local = FileStampTime();
    // The stamp takes 20 characters, such as "01-31-2024  09:05:00", and a closing null, so 32
    // bytes hold it.
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%m-%d-%Y  %H:%M:%S", &local);
    Line("// " + GetResourceText(610) + stamp);
    if (!VENUE.empty()) Line("// " + GetResourceText(3211) + OneLine(VENUE));
    if (!PRODUCTION.empty()) Line("// " + GetResourceText(3212) + OneLine(PRODUCTION));
    Line("");
}

// Loads the arrays that are wanted first, then writes the header, fixtures, lamps, filters and
// gobos in that order, and last the end line.
std::string ExchangeWriter::Run() {
    if (Writes(kExchangeFixtures)) {
        // The steps below rename types, fill in makers and sort. They work on the import array,
        // not on the design's own FixtureTypes.
        FixtureDatabase = FixtureTypes;
        // A table that was never dimensioned gets an upper bound of 0, so the loops from 1 to
        // UBound run zero times.
        if (!FixtureDatabase.IsCreated()) FixtureDatabase.ReDim(0);
        // The plain type "MOVING" is split by Moveable: 1 gives "MOVING MIRROR", 2 gives "MOVING
        // HEAD" and other values give "AUTOMATED". This must come before Fixture, which looks up
        // the type's number by this name.
        for (FixtureType& f : FixtureDatabase)
            if (f.Type == "MOVING")
                f.Type = f.Moveable == 1   ? "MOVING MIRROR"
                         : f.Moveable == 2 ? "MOVING HEAD"
                                           : "AUTOMATED";
    }
    if (Writes(kExchangeLamps)) {
        LampDatabase = Lamps;
        if (!LampDatabase.IsCreated()) LampDatabase.ReDim(0);
    }
    if (Writes(kExchangeFilters)) {
        GelDatabase = Gels;
        if (!GelDatabase.IsCreated()) GelDatabase.ReDim(0);
    }
    if (Writes(kExchangeGobos)) {
        GoboDatabase = Gobos;
        if (!GoboDatabase.IsCreated()) GoboDatabase.ReDim(0);
    }
    Header();
    if (Writes(kExchangeFixtures)) FixtureBlocks();
    // Records marked deleted are not part of the library any more and are not written.
    if (Writes(kExchangeLamps))
        for (int32_t i = 1; i <= LampDatabase.UBound(); ++i)
            if (LampDatabase(i).Flag == 0) Lamp(LampDatabase(i));
    if (Writes(kExchangeFilters))
        for (int32_t i = 1; i <= GelDatabase.UBound(); ++i)
            if (GelDatabase(i).Flag == 0) Filter(GelDatabase(i));
    if (Writes(kExchangeGobos))
        for (int32_t i = 1; i <= GoboDatabase.UBound(); ++i)
            if (GoboDatabase(i).Flag == 0) Gobo(GoboDatabase(i));
    Line("");
    Line(kExchangeEndLine);
    // out_ is a member, so a plain return would copy it; the move hands over the buffer and leaves
    // the writer spent.
    return std::move(out_);
}

// Writes one BRAND block for each maker in use, then the numbered table of fixture types, then the
// fixtures. Lamp, filter and gobo makers get no BRAND block here; they appear only as the Brand of
// their own records.
void ExchangeWriter::FixtureBlocks() {
    // Sorted by maker, by character code; types of one maker keep their order.
    auto& items = FixtureDatabase.Items();
    // Slot 0 is kept out of the sort because the records count from 1. The comparison is by
    // character code, so "Zeta" comes before "alpha".
    if (items.size() > 1)
        std::stable_sort(
            items.begin() + 1, items.end(),
            [](const FixtureType& a, const FixtureType& b) { return a.Manuf < b.Manuf; });
    // The list of makers is built afresh for each text; makers left from an earlier read or write
    // would otherwise get blocks too.
    EmptyImportArray(DatabaseManufacturers);
    int32_t live = 0;
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i) {
        FixtureType& f = FixtureDatabase(i);
        if (f.Flag != 0) continue;
        ++live;
        // This runs after the sort, so types with an empty maker stay at the front although they
        // are now called "Generic". Fixture later writes the filled-in name as Brand, which
        // matches the BRAND block.
        if (Blank(f.Manuf)) f.Manuf = "Generic";
        bool known = false;
        // Looks through the makers found so far and stops at the first match, so a maker with ten
        // types is listed once. The names must match exactly, including case.
        for (int32_t m = 1; m <= DatabaseManufacturers.UBound() && !known; ++m)
            known = DatabaseManufacturers(m) == f.Manuf;
        if (!known) DatabaseManufacturers(DatabaseManufacturers.Grow()) = f.Manuf;
    }
    for (int32_t m = 1; m <= DatabaseManufacturers.UBound(); ++m) {
        Line("");
        Line("<BRAND>");
        Key("    ", "Name", DatabaseManufacturers(m));
        Line("</BRAND>");
        Line("");
    }
    // Without a live type the maker list is empty as well, so the fixture part of the file then
    // adds nothing.
    if (live == 0) return;
    Line("");
    Line("<FIXTURE_TYPES>");
    Line("//  id = description");
    // These numbers are the ids that FixtureType= refers to in each fixture, so a reader can turn
    // the number back into a name.
    for (int32_t k = 1; k <= FixtureTypeNames.UBound(); ++k)
        Line("    " + std::to_string(k) + "=" + FixtureTypeNames(k));
    Line("</FIXTURE_TYPES>");
    Line("");
    Line("");
    Line("//<KNOWN_MISCELLANEOUS_ATT_TYPES>");
    Line("// {id, description}");
    // Written as comment lines only. The numbers explain Known_Type; Attributes uses 3 for the
    // iris, as in "3, Iris".
    static const char* const kMisc[] = {"0, Unknown", "1, Zoom",    "2, Focus",
                                        "3, Iris",    "4, Frost",   "5, Difusion",
                                        "6, Edge",    "7, Shutter", "8, Strobe"};
    for (const char* m : kMisc) Line(std::string("//     ") + m);
    Line("//</ KNOWN_MISCELLANEOUS_ATT_TYPES>");
    for (int32_t i = 1; i <= FixtureDatabase.UBound(); ++i)
        if (FixtureDatabase(i).Flag == 0) Fixture(FixtureDatabase(i));
}

// Writes the general fields, then the symbol, properties and attributes as nested blocks inside
// the same FIXTURE. Optional fields are left out when blank or not above 0, while Brand, Name,
// FixtureType and Moveable are present for each type.
void ExchangeWriter::Fixture(const FixtureType& f) {
    Line("");
    Line("<FIXTURE>");
    Line("//  field = value");
    Key("    ", "Brand", f.Manuf);
    Key("    ", "Name", f.Model);
    Line("    FixtureType=" + std::to_string(FixtureTypeNameIndex(f.Type)));
    // The type's name follows its number as a comment for a person reading the file. Line does not
    // clean its text, hence the OneLine.
    Line("//  FixtureType=" + OneLine(f.Type));
    if (!Blank(f.TypeMod)) Key("    ", "FixtureSubType", f.TypeMod);
    if (f.NumDMXCh > 0) Line("    Num_DMX_Channels=" + std::to_string(f.NumDMXCh));
    if (!Blank(f.Graphic)) Key("    ", "Default_Symbol_Name", f.Graphic);
    if (!Blank(f.GraphicAlt)) Key("    ", "Alternate_Symbol_Name", f.GraphicAlt);
    Line("    Moveable=" + std::to_string(f.Moveable));
    if (f.Qty > 0) Line("    Item_Qty=" + std::to_string(f.Qty));
    if (!Blank(f.PicFile)) {
        Key("    ", "Default_Image_Name", f.PicFile);
        // The picture itself is embedded as text after its name. When no text comes back, the name
        // still stands alone and the fixture is written without an IMAGE line.
        const std::string picture = PictureToImageText(PictureDirectory, f.PicFile);
        if (!picture.empty()) Line("<IMAGE>" + picture + "</IMAGE>");
    }
    Notes("    ", f.Notes);
    Symbol(f);
    Properties(f);
    Attributes(f);
    Line("");
    Line("</FIXTURE>");
    Line("");
}

// Embeds the full drawing of the symbol named by Graphic: its head fields, its primitives and its
// text slots. The alternate symbol is given by name only, in Fixture.
void ExchangeWriter::Symbol(const FixtureType& f) {
    // The type's own symbol, found by its name.
    if (Blank(f.Graphic)) return;
    const int32_t index = SymbolIndexByName(f.Graphic);
    // A name that finds no symbol in the library writes no block; the fixture keeps its
    // Default_Symbol_Name line.
    if (index < 0 || index > SymbolLibrary.UBound()) return;
    const SymbolDefinition& s = SymbolLibrary(index);
    const std::string in = "        ";
    Line("    <SYMBOL_DARVELLO>");
    Key(in, "Name", s.Name);
    Line(in + "Number=" + std::to_string(s.Number));
    Line(in + "Flag=" + std::to_string(s.Flag));
    Line(in + "Class=" + std::to_string(s.Class));
    Key(in, "Lib", s.Lib);
    Key(in, "Manuf", s.Manuf);
    Key(in, "Note", s.Notes);
    Key(in, "Desc", s.Description);
    Line(in + "MinX=" + SingleText(s.MinX));
    Line(in + "MinY=" + SingleText(s.MinY));
    Line(in + "MinZ=" + SingleText(s.MinZ));
    Line(in + "MaxX=" + SingleText(s.MaxX));
    Line(in + "MaxY=" + SingleText(s.MaxY));
    Line(in + "MaxZ=" + SingleText(s.MaxZ));
    Line(in + "Terms=" + std::to_string(s.Terms));
    Line(in + "NumberOfLines=" + std::to_string(UsedSymbolLineCount(s)));
    // Used primitives fill the slots from 1 on, and the first slot with Flag 0 ends them.
    // Primitives after such a gap would not be written.
    for (int32_t k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        const SymbolPrimitive& p = s.Lines(k);
        if (p.Flag == 0) break;
        // The slot number is part of each key, so the third primitive gives "LINE3Type=",
        // "LINE3Flag=" and so on.
        const std::string g = in + "LINE" + std::to_string(k);
        Line(g + "Type=" + std::to_string(p.Type));
        Line(g + "Flag=" + std::to_string(p.Flag));
        Line(g + "DrawID=" + std::to_string(p.DrawID));
        Line(g + "Attr=" + std::to_string(p.Attr));
        Line(g + "Simplified=" + std::to_string(p.Simplified));
        Line(g + "Layer=" + std::to_string(p.Layer));
        if (p.Type == kSymbolPolyline) Line(g + "Closed=" + std::to_string(p.Closed));
        // The colours are written as signed 32-bit decimal numbers, not as hexadecimal or as
        // separate components.
        Line(g + "ObjectColor=" + std::to_string(static_cast<int32_t>(p.ObjectColor)));
        Line(g + "FillColor=" + std::to_string(static_cast<int32_t>(p.FillColor)));
        Line(g + "StartX=" + SingleText(p.StartX));
        Line(g + "StartY=" + SingleText(p.StartY));
        Line(g + "EndX=" + SingleText(p.EndX));
        Line(g + "EndY=" + SingleText(p.EndY));
        // Fields that only some shapes use are written for those shapes alone. An arc gets centre,
        // angles and radius, a circle only the radius, and an ellipse the radius and the aspect.
        if (p.Type == kSymbolArc) {
            Line(g + "CenterX=" + SingleText(p.CenterX));
            Line(g + "CenterY=" + SingleText(p.CenterY));
            Line(g + "AngleStart=" + SingleText(p.AngleStart));
            Line(g + "AngleEnd=" + SingleText(p.AngleEnd));
        }
        if (p.Type == kSymbolCircle || p.Type == kSymbolEllipse || p.Type == kSymbolArc)
            Line(g + "Radius=" + SingleText(p.Radius));
        if (p.Type == kSymbolEllipse) Line(g + "Aspect=" + SingleText(p.Aspect));
        Line(g + "Thickness=" + std::to_string(p.Thickness));
        Line(g + "LineStyle=" + std::to_string(p.LineStyle));
        Line(g + "FillPat=" + std::to_string(p.FillPat));
        if (p.Type == kSymbolPolyline) {
            // The gather sets a flag above 1 (which no editor gives a vertex) back to 0 in the
            // vertex table, so that such a vertex is written with its polyline, not dropped.
            const VbArray<PolylinePoint> points = GetSymbolPolyPoints(p.lineID);
            // A polyline whose vertices were not found is still written, with NUMBEROFPOINTS=0 and
            // no POINT lines.
            const int32_t n = points.IsCreated() ? points.UBound() : 0;
            Line(g + "NUMBEROFPOINTS=" + std::to_string(n));
            for (int32_t i = 1; i <= n; ++i) {
                const PolylinePoint& v = points(i);
                // One vertex is one line of eight values separated by commas: flag, source index,
                // idx, line ID, sequence, X, Y and Z. The order is the only thing that identifies
                // them, so it must not change.
                Line(g + "POINT" + std::to_string(i) + "=" + std::to_string(v.Flag) + "," +
                     std::to_string(v.SourceIndex) + "," + std::to_string(v.idx) + "," + v.lineID +
                     "," + std::to_string(v.Sequence) + "," + SingleText(v.X) + "," +
                     SingleText(v.Y) + "," + SingleText(v.Z));
            }
        }
    }
    // Unlike the primitives, the text slots are all written, empty ones too, so the number of TEXT
    // groups is fixed.
    for (int32_t k = 1; k <= kSymbolTextSlots; ++k) {
        const SymbolTextSlot& t = s.Texts(k);
        const std::string g = in + "TEXT" + std::to_string(k);
        Line(g + "Flag=" + std::to_string(t.Flag));
        Line(g + "X=" + SingleText(t.X));
        Line(g + "Y=" + SingleText(t.Y));
        Key(g, "TextString", t.String);
        Line(g + "Justify=" + std::to_string(t.Justify));
        Key(g, "FontStyle", t.FontStyle);
        Line(g + "FontSize=" + SingleText(t.FontSize));
        Line(g + "FontBold=" + std::to_string(t.FontBold));
        Line(g + "FontItalic=" + std::to_string(t.FontItalic));
        Line(g + "FontUnderline=" + std::to_string(t.FontUnderline));
    }
    Line("    </SYMBOL_DARVELLO>");
}

// Writes up to four blocks: mechanical, electrical, photometric and accessories. For each one the
// opening test covers the same fields as the lines inside, so a block with nothing to say is left
// out together with its tags.
void ExchangeWriter::Properties(const FixtureType& f) {
    const std::string in = "         ";
    // Every size opens the block, a length without a weight as well.
    bool mechanical = !Blank(f.ExchangeGoboSize);
    // The table pairs each key with a pointer to a member of FixtureType, and f.*p.field reads
    // that member. The test and the output below walk the same table, so a size added there takes
    // part in both.
    for (const MechanicalKey& p : kMechanicalKeys) mechanical = mechanical || f.*p.field > 0;
    if (mechanical) {
        Line("");
        Line("    <PROPERTY_MECHANICAL>");
        for (const MechanicalKey& p : kMechanicalKeys)
            if (f.*p.field > 0) Line(in + p.key + "=" + SingleText(f.*p.field));
        if (!Blank(f.ExchangeGoboSize)) Key(in, "GoboSize", vb::Trim(f.ExchangeGoboSize));
        Line("    </PROPERTY_MECHANICAL>");
    }

    // The lamp is looked up in the design's Lamps, not in LampDatabase, so this also works when
    // only fixtures are written. An index of -1 means no lamp was named.
    const int32_t lamp = Blank(f.Lamp) ? -1 : FindLampByCode(vb::Trim(f.Lamp));
    // The lamp library's value wins when it is above 0, and the fixture's own value fills in
    // otherwise; voltage and wattage are decided separately. With 0 V and 750 W in the library and
    // 115 V and 575 W on the fixture, the file gets 115 V and 750 W.
    const int16_t lampVoltage =
        lamp >= 0 && Lamps(lamp).Voltage > 0 ? Lamps(lamp).Voltage : f.LampVoltage;
    const int16_t lampWattage =
        lamp >= 0 && Lamps(lamp).Wattage > 0 ? Lamps(lamp).Wattage : f.LampWattage;
    const bool electrical = f.FxVoltage > 0 || f.FxWattage > 0 || f.NumLamps > 0 ||
                            f.NumCircuits > 0 || f.FixFoc != 0 || f.LampSpacing > 0 ||
                            !Blank(f.Lamp) || !Blank(f.LampBase) || lampVoltage > 0 ||
                            lampWattage > 0 || f.IsLED != 0;
    if (electrical) {
        Line("");
        Line("    <PROPERTY_ELECTRICAL>");
        if (f.FxVoltage >= 1) Line(in + "FixtureVoltage=" + std::to_string(f.FxVoltage));
        if (f.FxWattage > 0) Line(in + "FixtureWattage=" + std::to_string(f.FxWattage));
        // Either text brings both keys, so a base without a lamp code is written after an empty
        // "Lamp=".
        if (!Blank(f.Lamp) || !Blank(f.LampBase)) {
            Key(in, "Lamp", vb::Trim(f.Lamp));
            Key(in, "LampBase", vb::Trim(f.LampBase));
        }
        if (lampVoltage > 0) Line(in + "LampVoltage=" + std::to_string(lampVoltage));
        if (lampWattage > 0) Line(in + "LampWattage=" + std::to_string(lampWattage));
        if (f.FixFoc != 0) Line(in + "FixedFocusLamp=" + std::to_string(f.FixFoc));
        if (f.NumLamps > 0) Line(in + "NumLamps=" + std::to_string(f.NumLamps));
        if (f.LampSpacing > 0) {
            Line(in + "LampSpacingI=" + SingleText(f.LampSpacing));
            Line("//       LampSpacing in Inches");
        }
        if (f.NumCircuits > 0) Line(in + "NumCircuits=" + std::to_string(f.NumCircuits));
        if (f.IsLED != 0) Line(in + "IsLED=" + std::to_string(f.IsLED));
        Line("    </PROPERTY_ELECTRICAL>");
    }

    if (f.AngleBMin > 0 || f.AngleBMax > 0 || f.AngleFMin > 0 || f.AngleFMax > 0 || f.PCMin > 0 ||
        f.PCMax > 0) {
        Line("");
        Line("    <PROPERTY_PHOTOMETRICS>");
        if (f.AngleBMin > 0) Line(in + "AngleBeamMin=" + SingleText(f.AngleBMin));
        if (f.AngleBMax > 0) Line(in + "AngleBeamMax=" + SingleText(f.AngleBMax));
        if (f.AngleFMin > 0) Line(in + "AngleFieldMin=" + SingleText(f.AngleFMin));
        if (f.AngleFMax > 0) Line(in + "AngleFieldMax=" + SingleText(f.AngleFMax));
        if (f.PCMin > 0) Line(in + "PeakCandelaMin=" + std::to_string(f.PCMin));
        if (f.PCMax > 0) Line(in + "PeakCandelaMax=" + std::to_string(f.PCMax));
        Line("    </PROPERTY_PHOTOMETRICS>");
    }

    if (!Blank(f.Accessories)) {
        // The conversion changes its argument in place, so it works on a copy; the fixture is
        // const here.
        std::string list = f.Accessories;
        AccessoryCodesToText(list);
        Line("");
        Line("    <PROPERTY_ACCESSORIES>");
        Key(in, "Accy_List", vb::Trim(list));
        Line("    </PROPERTY_ACCESSORIES>");
    }
}

// Describes the control channels of a moving fixture, one ATTRIBUTE block per function: dimmer,
// movement, static colour, each mixing colour and iris. The defaults and most ranges are fixed
// texts; only the channels and the pan and tilt extents come from the type.
void ExchangeWriter::Attributes(const FixtureType& f) {
    // A fixture that does not move gets no attributes, even when it has channel numbers set.
    if (f.Moveable == 0) return;
    const auto n = [](int16_t v) { return std::to_string(v); };
    const std::string a = "    ", b = "        ", c = "            ", d = "                ";
    Line("");
    Line(a + "<ATTRIBUTE>");
    Line(b + "Name=DIM");
    Line(b + "<ATT_DIMMER>");
    Line(c + "Offset=" + n(f.ChDimmer));
    Line(c + "Default=0");
    Line(c + "Range_Start=0");
    Line(c + "Range_End=255");
    Line(c + "Invert=N");
    Line(b + "</ATT_DIMMER>");
    Line(a + "</ATTRIBUTE>");

    Line("");
    Line(a + "<ATTRIBUTE>");
    Line(b + "<ATT_MOVEMENT>");
    // A second channel follows after a comma only when it is set: channels 1 and 2 give "1,2",
    // channels 1 and 0 give "1". The brackets around the choice are needed because + binds tighter
    // than ?:.
    Line(c + "Pan_Offset =" + n(f.ChPan(0)) + (f.ChPan(1) != 0 ? "," + n(f.ChPan(1)) : ""));
    Line(c + "Tilt_Offset =" + n(f.ChTilt(0)) + (f.ChTilt(1) != 0 ? "," + n(f.ChTilt(1)) : ""));
    Line(c + "Pan_Default =0");
    Line(c + "Tilt_Default =0");
    Line(c + "Invert =N");
    Line(c + "Pan_Range_Start =0");
    Line(c + "Pan_Range_End =" + SingleText(f.PAN));
    Line(c + "Tilt_Range_Start =0");
    Line(c + "Tilt_Range_End =" + SingleText(f.TILT));
    Line(b + "</ATT_MOVEMENT>");
    Line(a + "</ATTRIBUTE>");

    Line("");
    Line(a + "<ATTRIBUTE>");
    Line(b + "<ATT_STATIC_COLOUR>");
    Line(c + "Offset =" + n(f.ChColor));
    Line(c + "Speed =");
    Line(c + "Default =");
    Line(c + "Highlight =");
    Line(c + "Range_Start =0");
    Line(c + "Range_End =255");
    Line(c + "Invert =N");
    Line(b + "</ATT_STATIC_COLOUR>");
    Line(a + "</ATTRIBUTE>");

    // The same block is written for each of the twelve colours, including those whose channel is
    // 0, so the list has the same length for each moving fixture.
    const std::pair<const char*, int16_t> colours[] = {
        {"RED", f.ChRed},         {"GREEN", f.ChGreen},
        {"BLUE", f.ChBlue},       {"CONGOBLUE", f.ChCongoBlue},
        {"LIME", f.ChLime},       {"MINT", f.ChMintGreen},
        {"AMBER", f.ChAmber},     {"WHITE", f.ChWhite},
        {"CYAN", f.ChCyan},       {"YELLOW", f.ChYellow},
        {"MAGENTA", f.ChMagenta}, {"UV", f.UVGreen}};
    for (const auto& [type, offset] : colours) {
        Line("");
        Line(a + "<ATTRIBUTE>");
        Line(b + "<ATT_DYNAMIC_COLOUR>");
        Line(c + "<ATT_COLOUR_CONTROL>");
        Line(d + "Type =" + type);
        Line(d + "Offset =" + n(offset));
        Line(d + "Invert =N");
        Line(c + "</ATT_COLOUR_CONTROL>");
        Line(b + "</ATT_DYNAMIC_COLOUR>");
        Line(a + "</ATTRIBUTE>");
    }

    Line("");
    Line(a + "<ATTRIBUTE>");
    Line(b + "Name=Iris");
    Line(b + "<ATT_MISCELLANEOUS>");
    Line(c + "Offset =" + n(f.ChIris));
    Line(c + "Default =255");
    Line(c + "Range_Start =0");
    Line(c + "Range_End =255");
    Line(c + "Invert =N");
    // 3 is the number of "Iris" in the list of known types that FixtureBlocks writes as comments.
    Line(c + "Known_Type = 3");
    Line(b + "</ATT_MISCELLANEOUS>");
    Line(a + "</ATTRIBUTE>");
}

// Writes one lamp. The three helpers below leave out a blank text or a number that is not above 0;
// Brand and Fixed_Focus are written in any case.
void ExchangeWriter::Lamp(const LampType& l) {
    const std::string in = "    ";
    const auto text = [&](const char* key, const std::string& v) {
        if (!Blank(v)) Key(in, key, v);
    };
    // The wide parameter lets integer fields of different sizes share one helper without being
    // cut.
    const auto whole = [&](const char* key, int64_t v) {
        if (v > 0) Line(in + key + "=" + std::to_string(v));
    };
    const auto single = [&](const char* key, float v) {
        if (v > 0) Line(in + key + "=" + SingleText(v));
    };
    Line("");
    Line("<BULB>");
    Line("//  field = value");
    Key(in, "Brand", Blank(l.Manuf) ? std::string("Generic") : l.Manuf);
    text("Lamp_Code", l.Code);
    text("ANSI_Code", l.AnsiCode);
    text("LIF_Code", l.LifCode);
    text("Large_Lamp_Code", l.LargeLampCode);
    text("Product_Code", l.ProductCode);
    text("Base", l.Base);
    text("Bulb_Shape", l.BulbShape);
    whole("Voltage", l.Voltage);
    whole("Wattage", l.Wattage);
    whole("Hours", l.Hours);
    whole("Colour_Temp", l.ColorTemperature);
    whole("Initial_Lumens", l.Lumens);
    text("Filament", l.Filament);
    text("Finish", l.Finish);
    Line(in + "Fixed_Focus=" + std::to_string(l.FixFoc));
    text("Image", l.Image);
    single("MOLI", l.MOL(0));
    single("MOLM", l.MOL(1));
    single("LCLI", l.LCL(0));
    single("LCLM", l.LCL(1));
    single("AngleBeamMin", l.BA(0));
    single("AngleBeamMax", l.BA(1));
    single("AngleFieldMin", l.FA(0));
    single("AngleFieldMax", l.FA(1));
    Notes("   ", l.Notes);
    Line("</BULB>");
}

// Writes one colour filter. The number and the measured values are written even when they are 0,
// while a blank text is left out.
void ExchangeWriter::Filter(const GelColor& g) {
    const std::string in = "    ";
    Line("");
    Line("<FILTER>");
    Line("//  field = value");
    Key(in, "Brand", g.Manuf);
    if (!Blank(g.ColorName)) Key(in, "Name", g.ColorName);
    Line(in + "Number=" + std::to_string(g.ColorNumber));
    if (!Blank(g.Alias)) Key(in, "Alias", g.Alias);
    if (!Blank(g.Category)) Key(in, "Category", g.Category);
    Line(in + "Transmission=" + std::to_string(g.Transmission));
    Line(in + "Mired_Shift=" + std::to_string(g.MiredShift));
    Line(in + "Stop_Loss=" + SingleText(g.StopLoss));
    Line(in + "Absorption=" + SingleText(g.Absorption));
    Line(in + "Chromacity_Coord_X=" + SingleText(g.ChromaCoordX));
    Line(in + "Chromacity_Coord_Y=" + SingleText(g.ChromaCoordY));
    // A component of 0 has no line: red 255, green 0 and blue 128 give only Red and Blue.
    if (g.Red > 0) Line(in + "Red=" + std::to_string(g.Red));
    if (g.Green > 0) Line(in + "Green=" + std::to_string(g.Green));
    if (g.Blue > 0) Line(in + "Blue=" + std::to_string(g.Blue));
    if (!Blank(g.Graph)) Key(in, "Image", g.Graph);
    Notes("    ", g.Notes);
    Line("</FILTER>");
}

// Writes one gobo. Its number is text here, unlike a filter's, and so is left out when blank.
void ExchangeWriter::Gobo(const GoboPattern& g) {
    const std::string in = "    ";
    Line("");
    Line("<GOBO>");
    Line("//  field = value");
    Key(in, "Brand", g.Manuf);
    if (!Blank(g.Name)) Key(in, "Name", g.Name);
    if (!Blank(g.Number)) Key(in, "Number", g.Number);
    if (!Blank(g.Alias)) Key(in, "Alias", g.Alias);
    if (!Blank(g.Category)) Key(in, "Category", g.Category);
    if (g.Transmission > 0) Line(in + "Transmission=" + std::to_string(g.Transmission));
    if (!Blank(g.Size)) Key(in, "Size", g.Size);
    if (!Blank(g.Material)) Key(in, "Material", g.Material);
    if (!Blank(g.Style)) Key(in, "Style", g.Style);
    if (!Blank(g.PicFile)) Key(in, "Image", g.PicFile);
    Notes("    ", g.Notes);
    // The Image key above holds only the picture's file name; this line carries the picture
    // itself, and is left out when no text comes back for it.
    if (!Blank(g.PicFile)) {
        const std::string picture = PictureToImageText(GoboPictureDirectory, g.PicFile);
        if (!picture.empty()) Line("<IMAGE>" + picture + "</IMAGE>");
    }
    Line("</GOBO>");
}

}  // namespace

// Returns the text before it is converted to the file's code page. The call refills the import
// arrays of the chosen kind, so a caller that still needs their contents must save them first.
std::string EquipmentExchangeText(int16_t kind) {
    return ExchangeWriter(kind).Run();
}

// Produces the text a save would write and scans it, returning one entry per affected record, such
// as: fixture type "Acme Spot 10": Notes, symbol Desc. An empty result means that each line fits
// Windows-1252.
std::vector<std::string> ExchangeFileUnwritableTexts(int16_t kind) {
    struct RecordTag {
        const char* tag;
        const char* word;
    };
    static constexpr RecordTag kRecordTags[] = {{"<BRAND>", "brand"},
                                                {"<FIXTURE>", "fixture type"},
                                                {"<BULB>", "lamp"},
                                                {"<FILTER>", "colour filter"},
                                                {"<GOBO>", "gobo"}};
    // Only a look at what a save would write: the import arrays and the symbols' vertex table
    // (whose stray flags the writer's gather sets back) are left as they were.
    const auto fixtures = FixtureDatabase;
    const auto lamps = LampDatabase;
    const auto filters = GelDatabase;
    const auto gobos = GoboDatabase;
    const auto makers = DatabaseManufacturers;
    const auto vertices = SymbolPolylinePoints;
    const std::string text = EquipmentExchangeText(kind);
    FixtureDatabase = fixtures;
    LampDatabase = lamps;
    GelDatabase = filters;
    GoboDatabase = gobos;
    DatabaseManufacturers = makers;
    SymbolPolylinePoints = vertices;
    std::vector<std::string> found;
    const char* word = nullptr;  // the record the lines belong to; none in the header
    std::string brand, ident;
    std::vector<std::string> fields;
    bool inNotes = false, inSymbol = false;
    const auto addField = [&fields](const std::string& field) {
        // A field is named once per record, however many of its lines do not fit, and in the order
        // found.
        if (std::find(fields.begin(), fields.end(), field) == fields.end()) fields.push_back(field);
    };
    // Closes the current record: reports it if it has fields, then clears the state for the next
    // one. The name is trimmed because the maker or the identifying text may be empty.
    const auto finish = [&] {
        if (!fields.empty()) {
            std::string line = word ? std::string(word) : std::string("the file's header");
            const std::string name = vb::Trim(brand + " " + ident);
            if (word && !name.empty()) line += " \"" + name + "\"";
            line += ": ";
            for (size_t k = 0; k < fields.size(); ++k) line += (k ? ", " : "") + fields[k];
            found.push_back(line);
        }
        word = nullptr;
        brand.clear();
        ident.clear();
        fields.clear();
        inNotes = inSymbol = false;
    };
    size_t start = 0;
    while (start < text.size()) {
        // Splits only at "\r\n". The lone line feeds that OneLine leaves in a value therefore stay
        // within its line, and long notes are judged as one piece.
        size_t end = text.find("\r\n", start);
        if (end == std::string::npos) end = text.size();
        const std::string line = vb::Trim(std::string_view(text).substr(start, end - start));
        start = end + 2;
        bool opens = false;
        for (const RecordTag& r : kRecordTags)
            if (line == r.tag) {
                // Whatever was collected before the tag is reported first, so the header's fields
                // do not end up with the first record.
                finish();
                word = r.word;
                opens = true;
            }
        if (opens) continue;
        if (word && (line == "</BRAND>" || line == "</FIXTURE>" || line == "</BULB>" ||
                     line == "</FILTER>" || line == "</GOBO>")) {
            finish();
            continue;
        }
        if (line == "<NOTES>") inNotes = true;
        if (line == "</NOTES>") inNotes = false;
        if (line == "<SYMBOL_DARVELLO>") inSymbol = true;
        if (line == "</SYMBOL_DARVELLO>") inSymbol = false;
        const size_t equals = line.find('=');
        // A comment line may contain "=" too, as "//  field = value" does, so it is never taken
        // for a key.
        const bool comment = line.rfind("//", 0) == 0;
        const std::string key =
            equals != std::string::npos && !comment ? vb::Trim(line.substr(0, equals)) : "";
        // Symbol lines are kept out because a symbol has a Name, a Number and a Manuf of its own,
        // and these must not name the fixture.
        if (word && !key.empty() && !inSymbol) {
            const std::string value = vb::Trim(line.substr(equals + 1));
            // In a BRAND block the Name is the maker itself. In other records the maker comes from
            // Brand.
            if (std::string_view(word) == "brand") {
                if (key == "Name") brand = value;
            } else if (key == "Brand" && brand.empty()) {
                brand = value;
            } else if ((key == "Name" || key == "Lamp_Code" || key == "Number") && ident.empty()) {
                ident = value;
            }
        }
        if (vb::FitsCp1252(line)) continue;
        const std::string owner = inSymbol ? "symbol " : "";
        // Tested before the key, since a line of notes may hold "=" and would otherwise be
        // reported under whatever stands before it.
        if (inNotes)
            addField(owner + "Notes");
        else if (!key.empty())
            addField(owner + key);
        else if (!word && comment)
            addField("venue or production");
        else
            addField("a line");
    }
    // Reports what is still open at the end of the text, since no further tag will do it.
    finish();
    return found;
}

// Returns true when the file may be written: at once if each text fits, otherwise only if the user
// selects OK. It writes nothing itself.
bool ConfirmExchangeFileTexts(int16_t kind) {
    const std::vector<std::string> unwritable = ExchangeFileUnwritableTexts(kind);
    if (unwritable.empty()) return true;
    // Keeps the message to a readable length. With 34 records it lists 30 and adds "and 4 more
    // records".
    constexpr size_t kListed = 30;
    std::string text =
        "Some texts cannot be written to the equipment exchange file as they are: the file is "
        "written in the Windows-1252 code page that the online shop reads, which lacks some of "
        "their characters, and each such character would be written as \"?\"." +
        NewLineText;
    for (size_t k = 0; k < unwritable.size() && k < kListed; ++k)
        text += NewLineText + "- " + unwritable[k];
    if (unwritable.size() > kListed)
        text +=
            NewLineText + "- and " + std::to_string(unwritable.size() - kListed) + " more records";
    text += NewLineText + NewLineText +
            "Select OK to write the file all the same, or Cancel to write nothing and change "
            "those texts first.";
    return MsgBox(text, vbOKCancel | vbExclamation, "Save Inventory File") == vbOK;
}

// Writes the file without asking about characters that the code page lacks;
// ConfirmExchangeFileTexts has to be called beforehand for that. A failed write is shown to the
// user here, so a caller that gets false need not report it again.
bool WriteEquipmentExchangeFile(const std::string& path, int16_t kind) {
    BusyPointer busy;
    std::string error;
    if (WriteFileAtomically(path, vb::Utf8ToCp1252(EquipmentExchangeText(kind)), &error))
        return true;
    MsgBox(error + NewLineText +
               "An error was encountered while saving Gearvault Online Fixture File " + path +
               NewLineText + "File was not saved.",
           vbOKOnly | vbExclamation);
    return false;
}
