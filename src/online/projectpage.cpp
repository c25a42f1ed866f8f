/*
 * Builds the HTML page that describes the open project: its production details, then the fixtures,
 * gels and gobos in use. getCurrentProjectHTML assembles the page and calls the three list
 * functions; each tallies what the live instruments use, drops library records with no use and
 * writes the rest through a ListBuilder. All input comes from global tables and project texts, and
 * the only write to them here is the SortIndex of the fixture types. Text from the data passes
 * through HtmlEscaped before it is joined to markup.
 */
#include "online/projectpage.h"

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <system_error>
#include <unordered_map>
#include <vector>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/picturefiles.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/userfolders.h"

namespace {

const std::string Q = "\"";

// A value between double quotes, as the page writes its attributes.
std::string V(std::string_view value) {
    // Nothing is escaped here; a value that comes from project data must go through HtmlEscaped
    // first.
    return Q + std::string(value) + Q;
}

std::string CrToBreak(const std::string& text) {
    std::string out;
    // Only the carriage return becomes a break; a line feed is copied, so a CR LF pair gives one
    // break and not two.
    for (char c : text) {
        if (c == '\r')
            out += "<br>";
        else
            out += c;
    }
    return out;
}

// The markup pieces that differ between the three lists.
struct ListStyle {
    const char* pairClose;  // after the 2nd, 4th ... entry
    const char* cell;       // P
    const char* cellClose;  // C
    const char* line;       // L
};
// The three styles differ only in their leading spaces. The cell and line pieces stop at "class="
// because the quoted class value is added right after them.
const ListStyle kFixtureStyle{"    </div>", "  <div class=", "  </div>", "      <div class="};
const ListStyle kGelStyle{" </div>", "  <div class=", "  </div>", "       <div class="};
const ListStyle kGoboStyle{"    </div>", "   <div class=", "   </div>", "       <div class="};

// Builds a list entry by entry, two to a list item.
class ListBuilder {
  public:
    // Only a reference to the style is kept, so the style must outlive the builder; the constants
    // above do.
    explicit ListBuilder(const ListStyle& style) : style_(style) {}
    void Add(const std::string& picture, const std::string& lines) {
        // An even count opens a new list item and an odd one joins the item already open. With
        // three entries, the first two share an item and the third leaves one open for Text() to
        // close.
        if (count_ % 2 == 0)
            body_ += "<li class=" + V("defaultLI") + ">" +
                     " <div class=" + V("div-cell-container") + ">";
        body_ += "<div class=" + V("div-cells cell5") + ">";
        body_ += style_.cell + V("fontSet12 div-cells cell2") + ">" + picture + style_.cellClose;
        body_ += style_.cell + V("fontSet12 div-cells cell8") + ">" + lines + style_.cellClose;
        body_ += "</div>";
        ++count_;
        if (count_ % 2 == 0) body_ += std::string(style_.pairClose) + "</li>";
    }
    // Trims and escapes its text itself, unlike Line, whose lead and text go into the page
    // unchanged and must be ready markup.
    std::string Title(const std::string& text) const {
        return style_.line + V("fontSet12") + "><b>" + HtmlEscaped(vb::Trim(text)) + "</b></div>";
    }
    // A grey line: the piece after the class value (">" or a labelled ">Quantity: ") and the text.
    std::string Line(const std::string& lead, const std::string& text) const {
        return style_.line + V("fontSet12 gray") + lead + text + "</div>";
    }
    std::string Text() const {
        // A list without entries is empty text, without even the outer markup;
        // getCurrentProjectHTML relies on this to leave out its heading.
        if (count_ == 0) return {};
        std::string out = "<div class=" + V("div-cell-container") +
                          " style=" + V("margin-bottom: 25px;") + ">" +
                          "  <ul class=" + V("defaultUL") + ">";
        out += body_;
        // Closes the item left half filled by an odd number of entries. The closing goes into the
        // copy, so body_ stays as it was.
        if (count_ % 2 == 1) out += "    </div></li>";
        return out + "  </ul></div>";
    }

  private:
    const ListStyle& style_;
    std::string body_;
    int count_ = 0;
};

bool IsFile(const std::string& path) {
    // With an error code passed in, a missing or unreadable path gives false instead of an
    // exception.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

// The picture of a fixture type or gobo: the file in the folder (a name without a picture
// extension is looked for as a BMP, JPEG or GIF file, as the program ships and downloads them),
// or the folder's "no_image" picture in any of those formats when it is missing.
std::string PicturePath(const std::string& folder, const std::string& picFile) {
    // The lower-case copy is only for this test, so "PAR.JPG" counts as having an extension; the
    // path is built from the name as given.
    const std::string lower = vb::LCase(picFile);
    const bool hasExtension = lower.find(".jpg") != std::string::npos ||
                              lower.find(".bmp") != std::string::npos ||
                              lower.find(".gif") != std::string::npos;
    // A name with an extension is tried exactly as it stands. An empty name goes straight on to
    // the "no_image" picture.
    if (hasExtension) {
        if (const std::string path = JoinPath(folder, picFile); IsFile(path)) return path;
    } else if (std::string path = JoinPath(folder, picFile);
               !picFile.empty() && FindPictureFile(path)) {
        return path;
    }
    std::string missing = JoinPath(folder, "no_image");
    // The last resort is a path whether or not a file is there, so the page still gets an image
    // tag.
    return FindPictureFile(missing) ? missing : JoinPath(folder, "no_image.jpg");
}

std::string Picture(const char* lead, const std::string& path) {
    // The lead carries the tag up to "src="; the path is escaped here, so callers pass it plain.
    return lead + V(HtmlEscaped(path)) + " width=" + V("60") + " height=" + V("60") + ">";
}

std::string Number(int64_t n) {
    return std::to_string(n);
}

// Half to even, as the program rounds.
double RoundHalfEven(double value) {
    // Relies on the default floating-point rounding mode: 2.5 gives 2 and 3.5 gives 4.
    return std::nearbyint(value);
}

// One colour slot of a live instrument, as the colour list counts it.
struct UsedGelSlot {
    std::string ColorKey;  // maker's initial and number with two digits at least (R80, L201)
    std::string Maker;     // the gel's maker, upper case
    int32_t ColorNumber = 0;
    std::string ColorName;
    // The size as the library states it, zeros included; slots are grouped by this text.
    std::string CutSize;
    // The size used for counting, where a zero side has been replaced by a default.
    float CutWidth = 0;
    float CutHeight = 0;
    std::string FixtureName;
    // Pieces of gel this one slot needs, at least 1.
    int32_t Cuts = 0;
    int16_t Red = 0, Green = 0, Blue = 0;
};

std::string SizeText(float value) {
    return vb::Trim(vb::CStr(value));
}

// Makers compare by their whole name, colour numbers as numbers (R80 before R100).
bool SameColour(const UsedGelSlot& a, const UsedGelSlot& b) {
    // Maker is already upper case in both slots, so spelling that differs only in case does not
    // split a colour.
    return a.Maker == b.Maker && a.ColorNumber == b.ColorNumber;
}

}  // namespace

std::string HtmlEscaped(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    // Each input character is looked at once, so the "&" of an entity just written is not escaped
    // again. Text that is already escaped would be: "&lt;" becomes "&amp;lt;". Single quotes stay
    // as they are, so attribute values must stand in double quotes, as V writes them.
    for (char c : text) {
        switch (c) {
            case '&':
                out += "&amp;";
                break;
            case '<':
                out += "&lt;";
                break;
            case '>':
                out += "&gt;";
                break;
            case '"':
                out += "&quot;";
                break;
            default:
                out += c;
        }
    }
    return out;
}

std::string getCurrentFixturesHTML() {
    ListBuilder list(kFixtureStyle);
    // Types are read from record 1, so 0 stands for an empty library and the loop below does not
    // run.
    const int32_t last = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    // The library's own order stays: the list goes through an ordered copy of the indexes, by
    // kind, kind modifier, maker and model.
    std::vector<int32_t> order;
    for (int32_t k = 1; k <= last; ++k) {
        FixtureTypes(k).SortIndex = k;
        order.push_back(k);
    }
    // Instruments name their type by its index, so moving the records themselves would point units
    // at the wrong types. The stable sort keeps types that are equal in all four keys in library
    // order.
    std::stable_sort(order.begin(), order.end(), [](int32_t a, int32_t b) {
        const FixtureType& x = FixtureTypes(a);
        const FixtureType& y = FixtureTypes(b);
        if (x.Type != y.Type) return x.Type < y.Type;
        if (x.TypeMod != y.TypeMod) return x.TypeMod < y.TypeMod;
        if (x.Manuf != y.Manuf) return x.Manuf < y.Manuf;
        return x.Model < y.Model;
    });
    // The live instruments of each type text (trimmed: " 12" names record 12, "012" none), in
    // one pass over the instruments.
    std::unordered_map<std::string, int64_t> unitsOfType;
    // Instruments are read from index 0, so a missing table needs -1 to skip the loop.
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : -1;
    for (int32_t u = 0; u <= units; ++u)
        if (Instruments(u).Flag == 0) ++unitsOfType[vb::Trim(Instruments(u).Type.ToText())];
    for (int32_t k : order) {
        const FixtureType& type = FixtureTypes(k);
        if (type.Flag != 0) continue;
        // The index is looked up as decimal text because the tally is keyed by the type text of
        // the instruments.
        const auto used = unitsOfType.find(Number(k));
        const int64_t count = used == unitsOfType.end() ? 0 : used->second;
        if (count == 0) continue;
        std::string lines = list.Title(type.Model) +
                            list.Line(">", HtmlEscaped(vb::Trim(type.Manuf))) +
                            list.Line(">Quantity: ", Number(count));
        if (!type.Notes.empty())
            lines += "    <div class=" + V("fontSet12 gray") +
                     ">Notes: " + HtmlEscaped(vb::Trim(type.Notes)) + "</div>";
        list.Add(Picture("      <img src=", PicturePath(PictureDirectory, type.PicFile)), lines);
    }
    return list.Text();
}

std::string getCurrentGobosHTML() {
    ListBuilder list(kGoboStyle);
    // The first four gobo slots of the live conventional instruments, by their exact text.
    std::unordered_map<std::string, int64_t> slotsNaming;
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : -1;
    for (int32_t u = 0; u <= units; ++u) {
        const Instrument& unit = Instruments(u);
        // Automated units are left out of the gobo count, though the fixture and gel lists include
        // them.
        if (unit.Flag != 0 || unit.Automated != 0) continue;
        // Slots are tallied, not units: a unit with the same gobo in two slots adds 2.
        for (int slot = 1; slot <= 4; ++slot)
            if (!unit.Gobo[slot].empty()) ++slotsNaming[unit.Gobo[slot]];
    }
    const int32_t last = Gobos.IsCreated() ? Gobos.UBound() : 0;
    // Gobos keep their library order; unlike the fixtures they are not sorted.
    for (int32_t g = 1; g <= last; ++g) {
        const GoboPattern& gobo = Gobos(g);
        // Empty slots were not tallied, so a gobo with an empty alias finds nothing and is
        // skipped.
        const auto used = slotsNaming.find(gobo.Alias);
        const int64_t count = used == slotsNaming.end() ? 0 : used->second;
        if (count == 0) continue;
        std::string lines = list.Title(gobo.Name) +
                            list.Line(">", HtmlEscaped(vb::Trim(gobo.Manuf))) +
                            list.Line(">", HtmlEscaped(vb::Trim(gobo.Number))) +
                            list.Line(">Qty Used: ", Number(count));
        if (!gobo.Notes.empty())
            lines += "       <div class=" + V("fontSet12") +
                     ">Notes: " + HtmlEscaped(vb::Trim(gobo.Notes)) + "</div>";
        list.Add(Picture("       <img src=", PicturePath(GoboPictureDirectory, gobo.PicFile)),
                 lines);
    }
    return list.Text();
}

std::string getCurrentGelsHTML() {
    // 1. Every filled colour slot of the live instruments that names a gel of the library.
    std::vector<UsedGelSlot> slots;
    const bool imperial = MeasureSystem == 1;
    const int32_t units = Instruments.IsCreated() ? Instruments.UBound() : -1;
    const int32_t gels = Gels.IsCreated() ? Gels.UBound() : 0;
    const int32_t types = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    // The first gel of each alias (an exact, case-sensitive match).
    std::unordered_map<std::string, int32_t> gelOfAlias;
    // Going from the last gel down lets a lower index overwrite a higher one: if gels 3 and 7
    // share an alias, 3 remains.
    for (int32_t g = gels; g >= 1; --g) gelOfAlias[Gels(g).Alias] = g;
    for (int32_t u = 0; u <= units; ++u) {
        const Instrument& unit = Instruments(u);
        if (unit.Flag != 0) continue;
        int32_t typeIndex = 0;
        try {
            typeIndex = unit.Type.ToLong();
        } catch (const std::exception&) {
            continue;  // a unit whose type names no record is left out
        }
        // A number outside the library is skipped as well, which keeps the access below within the
        // table.
        if (typeIndex < 1 || typeIndex > types) continue;
        const FixtureType& type = FixtureTypes(typeIndex);
        // A type with 4 circuits has slots 1 to 16 read, one with 20 stops at 24. The clamp bounds
        // the index into GelNumber whatever circuit count the library holds.
        const int lastSlot = std::clamp(type.NumCircuits + 12, 0, 24);
        for (int slot = 1; slot <= lastSlot; ++slot) {
            const std::string text = vb::Trim(unit.GelNumber[slot]);
            // Blank and "0" both mean that the slot holds no gel.
            if (text.empty() || text == "0") continue;
            const auto found = gelOfAlias.find(text);
            if (found == gelOfAlias.end()) continue;
            const GelColor& gel = Gels(found->second);
            UsedGelSlot e;
            e.ColorKey = GelAliasFromMaker(gel);
            e.Maker = vb::UCase(gel.Manuf);
            e.ColorNumber = gel.ColorNumber;
            e.ColorName = vb::Trim(gel.ColorName);
            e.Red = gel.Red;
            e.Green = gel.Green;
            e.Blue = gel.Blue;
            const float w = imperial ? type.GelWidI : type.GelWidM;
            const float h = imperial ? type.GelHgtI : type.GelHgtM;
            e.CutSize = SizeText(w) + " x " + SizeText(h);
            // A side of zero counts as 7 inches or 180 mm, each side on its own. CutSize above
            // keeps the zero, so such slots still form their own group.
            const float none = imperial ? 7.0f : 180.0f;
            e.CutWidth = w == 0 ? none : w;
            e.CutHeight = h == 0 ? none : h;
            e.FixtureName = vb::Trim(type.Manuf + " " + type.Model);
            // Lamps per circuit, rounded: 6 lamps on 4 circuits is 1.5 and gives 2 cuts, while 5
            // on 2 is 2.5 and also gives 2. Testing for zero circuits first avoids a division by
            // zero.
            const double cuts =
                type.NumCircuits == 0
                    ? 1.0
                    : RoundHalfEven(static_cast<double>(type.NumLamps) / type.NumCircuits);
            // One lamp on 4 circuits rounds to 0, yet a filled slot needs at least one cut.
            e.Cuts = cuts < 1 ? 1 : static_cast<int32_t>(cuts);
            slots.push_back(std::move(e));
        }
    }
    // 2. By maker, colour number (as a number), cut size and fixture.
    std::stable_sort(slots.begin(), slots.end(), [](const UsedGelSlot& a, const UsedGelSlot& b) {
        if (a.Maker != b.Maker) return a.Maker < b.Maker;
        if (a.ColorNumber != b.ColorNumber) return a.ColorNumber < b.ColorNumber;
        if (a.CutSize != b.CutSize) return a.CutSize < b.CutSize;
        return a.FixtureName < b.FixtureName;
    });
    // 3 and 4. Each colour once, at its first slot: the sheets over its cut sizes, each size's
    // cuts over the cuts a sheet of the maker gives, rounded up once. A cut that is larger than
    // the maker's sheet is named on the entry rather than counted.
    ListBuilder list(kGelStyle);
    // Runs parallel to slots and marks those already counted, so that no slot is added twice and
    // no colour is listed twice.
    std::vector<bool> merged(slots.size(), false);
    for (size_t first = 0; first < slots.size(); ++first) {
        if (merged[first]) continue;
        const UsedGelSlot& colour = slots[first];
        float sheets = 0.0f;
        std::vector<std::string> tooLarge;
        // One lookup serves the whole colour, since all its slots share the maker.
        const int16_t row = GelMakerRow(colour.Maker);
        // Each pass stops at the first uncounted slot of this colour, which sets the cut size; the
        // inner loop then adds up and marks every slot of that size.
        for (size_t i = first; i < slots.size(); ++i) {
            if (merged[i] || !SameColour(slots[i], colour)) continue;
            // One cut size of this colour.
            const UsedGelSlot& size = slots[i];
            int64_t total = 0;
            for (size_t j = i; j < slots.size(); ++j)
                if (!merged[j] && SameColour(slots[j], colour) &&
                    slots[j].CutSize == size.CutSize) {
                    total += slots[j].Cuts;
                    merged[j] = true;
                }
            const int32_t perSheet =
                GelCutsPerSheet(row, size.CutWidth, size.CutHeight, MeasureSystem);
            // This also keeps the division below from dividing by zero. The slots are already
            // marked, so each such size is named once.
            if (perSheet < 1) {
                tooLarge.push_back(SizeText(size.CutWidth) + " x " + SizeText(size.CutHeight));
                continue;
            }
            // Fractions are added before rounding: 10 cuts at 4 a sheet and 3 cuts at 6 a sheet
            // make 2.5 + 0.5 = 3 sheets, where rounding each size would give 4.
            sheets += static_cast<float>(total) / static_cast<float>(perSheet);
        }
        const double whole = std::floor(static_cast<double>(sheets));
        // Rounds up: 2.25 has the floor 2 and gives 3, while exactly 3 stays 3.
        const int64_t count = static_cast<int64_t>(whole == sheets ? whole : whole + 1);
        std::string lines = list.Title(colour.ColorName) +
                            list.Line(">", HtmlEscaped(colour.Maker)) +
                            list.Line(">", HtmlEscaped(colour.ColorKey));
        // Every counted size adds more than zero, so zero means that all cuts were too large and
        // the line is left out.
        if (sheets > 0) lines += list.Line(">Number of Sheets Used: ", Number(count));
        if (!tooLarge.empty()) {
            const GelMaker& sheet = GelMakers(row);
            std::string sizes;
            for (const std::string& s : tooLarge) sizes += (sizes.empty() ? "" : ", ") + s;
            // The cut is written in the chosen measure, but the sheet in inches under both.
            lines += list.Line(">", "Cut " + HtmlEscaped(sizes) + (imperial ? " in" : " mm") +
                                        " is larger than a " + HtmlEscaped(sheet.Name) +
                                        " sheet (" + SizeText(sheet.SheetWidth) + " x " +
                                        SizeText(sheet.SheetHeight) + " in): not counted");
        }
        // Takes the place of the picture: a square filled with the gel's own red, green and blue.
        const std::string swatch =
            "       <div style=" +
            V("BACKGROUND-COLOR: rgb(" + Number(colour.Red) + "," + Number(colour.Green) + "," +
              Number(colour.Blue) + "); height: 55px; width:55px;") +
            "></div>";
        // Name, key and swatch come from the colour's first slot in sorted order, even if later
        // slots differ in them.
        list.Add(swatch, lines);
    }
    return list.Text();
}

std::string getCurrentProjectHTML() {
    std::string page;
    page += "<!DOCTYPE HTML PUBLIC " + V("-//W3C//DTD HTML 4.0 Transitional//EN") + " > ";
    page += "<html>    <head>";
    page += "            <title>Darvello Production Design Project " + HtmlEscaped(DESIGNER) +
            "</title>";
    page += "            <link href=" + V(HtmlEscaped(BrowserDirectory + "/_style.css")) +
            " rel=" + V("stylesheet") + " type=" + V("text/css") + ">";
    page += "<script>";
    // The handlers return false for mouse buttons 2 and 3. The last assignment to oncontextmenu
    // replaces the one before it, and its function body is the quoted "return false" that follows.
    page +=
        " function clickIE() { if (document.all) {return false; } } function clickNS(e) { if "
        "(document.layers||(document.getElementById&&!document.all)) {if (e.which==2 || e.which "
        "== 3 ) {return false; }}} if (document.layers) { document.captureEvents(Event.MOUSEDOWN); "
        "document.onmousedown=clickNS; } else { document.onmouseup=clickNS; document.oncontextmenu "
        "= clickIE; } document.oncontextmenu = new Function(";
    page += V("return false") + ");";
    // The first call for an element sets its class to "button-disabled"; a further call finds that
    // class and returns false.
    page +=
        " function disableme( e ) { var button = document.getElementById(e); if ( "
        "button.className == 'button-disabled' ) { return false; }  button.className = "
        "'button-disabled'; }  ";
    page += "</script>    </head>        <body>";
    page += "<div class=" + V("nav-container") + ">";
    page += "   <a href=" + V(kCreateProjectCommand) + " class=" + V("button") +
            "><span>Open new Darvello design file</span></a>";
    page += "</div>";
    page += "<div class=" + V("main-container") + ">   </div>";
    page += "   <div class=" + V("right-col cTwo-col2") + " id=" + V("page-views") + ">";
    page += "       <div name=" + V("Information") + " rel=" + V("display") +
            " class=" + V("box-gray10 box-gray5") + ">";
    page += "<div class=" + V("btn-contnr btn-algn-right") + ">";
    page += "   <a href=" + V(kProjectPropertiesCommand) + " class=" + V("button") +
            "><span>Edit</span></a>";
    page += "</div>";
    page +=
        "           <h1 class=" + V("fontSet20") + ">Project: " + HtmlEscaped(PRODUCTION) + "</h1>";
    // The label begins with the ">" that ends the opening tag, so it must directly follow the
    // class value. The text is a pointer to the global, read when the page is built.
    struct Row {
        const char* label;
        const std::string* text;
        bool breaks;
    };
    // The order here is the order on the page. The flag is set for the texts whose carriage
    // returns should show as line breaks.
    const Row rows[] = {
        {">Venue</div>", &VENUE, false},
        {">Production Date(s)</div>", &PRODUCTION_DATE, true},
        {">Producer</div>", &PRODUCTION_PRODUCER, false},
        {">Description</div>", &PRODUCTION_DESCRIPTION, true},
        {">Overview</div>", &PRODUCTION_OVERVIEW, true},
        {">Director</div>", &DIRECTOR, false},
        {">Lighting Designer</div>", &DESIGNER, false},
        {">Sound Designer</div>", &DESIGNER_SOUND, false},
        {">Set Designer</div>", &DESIGNER_SET, false},
        {">Costume Designer</div>", &DESIGNER_COSTUME, false},
        {">Choreography</div>", &CHOREOGRAPHER, false},
        {">Credits</div>", &PRODUCTION_CREDITS, true},
        {">Notes</div>", &PRODUCTION_NOTES, true},
    };
    for (const Row& row : rows) {
        // A detail without text gets no row, not even its label.
        if (row.text->empty()) continue;
        // Escaping must come before CrToBreak; the other way round, the page would show "<br>" as
        // text.
        const std::string text = HtmlEscaped(*row.text);
        page += "           <div class=" + V("div-cell-container") + ">";
        page +=
            "               <div class=" + V("fontSet12 gray div-cells rAlign cell2") + row.label;
        page += "               <div class=" + V("fontSet12 div-cells cell8") + ">" +
                (row.breaks ? CrToBreak(text) : text) + "</div>";
        page += "           </div>";
    }
    page += "       </div>";
    // All three lists are built before anything is written, so that the whole Inventory box can be
    // left out when none has entries.
    const std::string lists[] = {getCurrentFixturesHTML(), getCurrentGelsHTML(),
                                 getCurrentGobosHTML()};
    // Matched to the lists by position, so the two arrays must keep the same order.
    const char* headings[] = {">Lighting Fixtures</div>", ">Color Palette</div>",
                              ">Gobo Palette</div>"};
    if (!lists[0].empty() || !lists[1].empty() || !lists[2].empty()) {
        page += "<div name=" + V("Inventory") + " rel=" + V("display") +
                " class=" + V("box-gray10 box-gray15") + ">";
        page += "   <h1 class=" + V("fontSet20") + ">Inventory</h1>";
        for (int i = 0; i < 3; ++i) {
            // An empty list, or one of spaces only, is skipped together with its heading, while
            // the others still appear.
            if (lists[i].find_first_not_of(' ') == std::string::npos) continue;
            page += "   <div class=" + V("box-gray10 box-gray5") + ">";
            page +=
                "   <div class=" + V("div-cell-container") + " rel=" + V("collapsible-list") + ">";
            page +=
                "       <div class=" + V("fontSet12 div-cells cell10 opened-toggle") + headings[i];
            page += "   </div>";
            page += lists[i];
            page += "   </div>";
        }
        page += "</div>";
    }
    page += "   </div></div>    </body>    </html>";
    return page;
}
