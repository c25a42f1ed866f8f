/*
 * Turns the equipment elements of an XML document into arrays of records and moves those into the
 * program's import databases. Each element gets an ItemReader, which converts its values and
 * leaves a field as it was when a value is absent or refused. Failures pass from the readers of
 * parts to the item's reader, and from there to one ItemMessages per list, which limits the
 * message boxes. A file import decodes the bytes, counts the wanted lists, then reads them.
 * Symbols take a second pass that removes those outside the drawing with their polyline points,
 * which lineID ties to them.
 */
#include "interchange/xmlequipment.h"

#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "base/cp1252.h"
#include "base/guid.h"
#include "base/texthelpers.h"
#include "base/vbstrings.h"
#include "interchange/exchangefile.h"
#include "interchange/exchangestate.h"
#include "interchange/importtext.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "platform/ui/userinterface.h"
#include "platform/xml/xmldocument.h"

namespace {

// An item's picture: its Base64 text, dropped when it is larger than a picture may be, and
// its file name as a plain name that stays inside the pictures folder.
void ReadItemImage(const XmlNode& item, std::string& data, std::string& fileName) {
    // An item without an Image element leaves both outputs as they were. One whose Base64 text is
    // over the limit gets empty data but still takes the file name, so the two are independent of
    // each other.
    const XmlNode image = item.SelectSingleNode("Image");
    if (image.IsNull()) return;
    std::string text = image.Text();
    data = text.size() <= kExchangePictureLimit ? std::move(text) : std::string();
    if (auto name = image.Attribute("Filename")) fileName = PlainFileName(*name);
}

// The messages of the items of one reader's run: the first kMostItemMessages items with a value
// that could not be read each say so; the others are counted and named together in one closing
// message, so that a damaged file of many items does not ask for an answer item after item.
class ItemMessages {
  public:
    static constexpr int kMostItemMessages = 10;
    ItemMessages(const char* item, const char* items) : item_(item), items_(items) {}
    // Runs when the reading function returns, since the object is declared outside the item loop.
    // With 13 faulty fixtures, ten boxes appear during the loop and this one then says "3 more
    // fixtures of the file hold"; with 11 it says "1 more fixture of the file holds".
    ~ItemMessages() {
        if (unshown_ == 0) return;
        MsgBox(std::to_string(unshown_) + " more " +
                   (unshown_ == 1 ? item_ + " of the file holds" : items_ + " of the file hold") +
                   " values that could not be read; those values were left out. Correct the "
                   "file and import it again to take them.",
               vbOKOnly | vbExclamation);
    }
    // A copy would carry the same count and show the closing message a second time from its own
    // destructor.
    ItemMessages(const ItemMessages&) = delete;
    ItemMessages& operator=(const ItemMessages&) = delete;
    // Shows the message of an item, or counts it once enough were shown.
    void Show(const std::string& message) {
        // The test comes before the count is raised, so the tenth message is still shown and the
        // eleventh is the first to be only counted.
        if (shown_ >= kMostItemMessages) {
            ++unshown_;
            return;
        }
        ++shown_;
        MsgBox(message, vbOKOnly | vbExclamation);
    }

  private:
    std::string item_, items_;
    int shown_ = 0;
    int64_t unshown_ = 0;
};

// The values of one item: its child elements (or, for symbol parts, its attributes), read by
// the shared rules. The first failure of the item is kept and shown when the item is done; a
// reader of a part of the item (its frame, a DMX mode, a symbol's line or point) counts its
// failures into the item's reader, so that an item says what is wrong in one message.
class ItemReader {
  public:
    // Reader of a whole item: it has no owner and reports to `messages`. Only the address is kept,
    // so the ItemMessages must outlive the reader; the callers declare it before their loop for
    // that reason.
    ItemReader(XmlNode item, bool attributes, ItemMessages& messages)
        : item_(item), attributes_(attributes), messages_(&messages) {}
    // Reader of a part: the type of the third argument selects this constructor. Its failures go
    // to `item`, so its own count stays 0 and its destructor shows nothing. The item's reader must
    // still exist while the part is read, which the nested scopes below provide.
    ItemReader(XmlNode part, bool attributes, ItemReader& item)
        : item_(part), attributes_(attributes), owner_(&item) {}
    // The message appears when the reader goes out of scope, at the end of the loop pass for its
    // item, after the values of its parts have been added to the count.
    ~ItemReader() { Report(); }
    ItemReader(const ItemReader&) = delete;
    ItemReader& operator=(const ItemReader&) = delete;

    // Tells an absent value from an empty one: a missing attribute or child gives nullopt, and the
    // readers below then leave the field alone. An element that is present but empty gives its
    // empty text, which Text stores over the old value.
    std::optional<std::string> Value(const char* name) const {
        if (attributes_) return item_.Attribute(name);
        const XmlNode child = item_.SelectSingleNode(name);
        if (child.IsNull()) return std::nullopt;
        return child.Text();
    }

    void Text(const char* name, std::string& field) {
        if (auto v = Value(name)) field = *v;
    }
    // The lenient readers take whatever number LeadingValue finds in the text, so they have no
    // type mismatch; their one failure is a number that does not fit the field.
    void Lenient16(const char* name, int16_t& field) {
        if (auto v = Value(name)) Store16(LeadingValue(*v), field, name);
    }
    void Lenient32(const char* name, int32_t& field) {
        if (auto v = Value(name)) Store32(LeadingValue(*v), field, name);
    }
    // A single-precision number is taken within the drawing's reach, as the exchange file takes
    // it: no size, weight, angle or other value of equipment comes near it, and a larger one
    // (3e38) would overflow what is drawn or worked out from it. `scale` is the factor of the
    // field worked out from this one (the weight in pounds from the kilograms), whose result
    // must lie within that reach too.
    void LenientSingle(const char* name, float& field, float scale = 1.0f) {
        if (auto v = Value(name)) {
            const double value = LeadingValue(*v);
            // The order of the two tests matters: converting a double beyond the range of float is
            // undefined in C++, so the product is worked out only once the value itself has
            // passed. It is computed in single precision, as the caller computes the second field.
            // With scale 2.2 a weight is refused when its pounds leave the range, even if its
            // kilograms do not.
            if (InDrawingRange(value) &&
                InDrawingRange(static_cast<double>(static_cast<float>(value) * scale)))
                field = static_cast<float>(value);
            else
                Fail(6, "Overflow", name);
        }
    }
    // Lenient, to Single, to a whole number.
    void LenientVia16(const char* name, int16_t& field) {
        // The number is rounded to single precision before it becomes whole. When the first step
        // fails it has recorded the overflow already, and the second is skipped, so that one bad
        // value counts once.
        if (auto v = Value(name)) {
            float s = 0;
            if (StoreSingle(LeadingValue(*v), s, name)) Store16(s, field, name);
        }
    }
    // A Single holds each whole number exactly only up to 16777216, so a candela or lumen figure
    // above that may come out slightly changed: 16777217 has no exact form in it.
    void LenientVia32(const char* name, int32_t& field) {
        if (auto v = Value(name)) {
            float s = 0;
            if (StoreSingle(LeadingValue(*v), s, name)) Store32(s, field, name);
        }
    }
    // Colours are unsigned in the records but are read as signed 32-bit numbers, so the text -1 is
    // stored as 4294967295. The signed copy starts from the field's present value, so an absent or
    // refused colour comes back unchanged. A 24-bit colour, at most 16777215, passes through the
    // Single exactly.
    void LenientColour(const char* name, uint32_t& field) {
        int32_t colour = static_cast<int32_t>(field);
        LenientVia32(name, colour);
        field = static_cast<uint32_t>(colour);
    }
    // The strict readers refuse a text that WholeNumber does not accept, as a type mismatch, and
    // apart from that a number that does not fit, as an overflow. In both cases the field keeps
    // its value. `trim` removes surrounding spaces first; Layer of a symbol's line is the one
    // value read that way.
    void Strict16(const char* name, int16_t& field, bool trim = false) {
        if (auto v = Value(name)) {
            if (auto n = WholeNumber(trim ? vb::Trim(*v) : *v))
                Store16(*n, field, name);
            else
                Fail(13, "Type mismatch", name);
        }
    }
    void Strict32(const char* name, int32_t& field) {
        if (auto v = Value(name)) {
            if (auto n = WholeNumber(*v))
                Store32(*n, field, name);
            else
                Fail(13, "Type mismatch", name);
        }
    }
    void StrictSingle(const char* name, float& field) {
        if (auto v = Value(name)) {
            if (auto n = WholeNumber(*v))
                StoreSingle(*n, field, name);
            else
                Fail(13, "Type mismatch", name);
        }
    }

  private:
    // Each Store... names the value that does not fit in the item's message.
    bool Store16(double value, int16_t& field, const char* name) {
        // The Store functions write the field only on success. Their result lets a two-step
        // conversion stop after its first failure.
        if (auto v = ToInt16(value)) {
            field = *v;
            return true;
        }
        Fail(6, "Overflow", name);
        return false;
    }
    bool Store32(double value, int32_t& field, const char* name) {
        if (auto v = ToInt32(value)) {
            field = *v;
            return true;
        }
        Fail(6, "Overflow", name);
        return false;
    }
    bool StoreSingle(double value, float& field, const char* name) {
        if (auto v = ToSingle(value)) {
            field = *v;
            return true;
        }
        Fail(6, "Overflow", name);
        return false;
    }
    void Fail(int code, const char* description, const char* name) {
        // A part's reader hands the failure up and keeps nothing itself, so the count and the
        // first text live in the reader of the whole item, however deep the value was.
        if (owner_) return owner_->Fail(code, description, name);
        ++failures_;
        // Only the first failure supplies the text; later ones raise the count that Report uses.
        if (failures_ > 1) return;
        message_ = std::to_string(code) + "   " + description;
        if (name) message_ += std::string(" (") + name + ")";
    }
    void Report() {
        if (failures_ == 0) return;
        // The first failure is named in the text already, hence the subtraction. A fixture whose
        // Qty is no number and which has two further bad values gives "13   Type mismatch (Qty)
        // and 2 more values of this item". The text is extended in place, so Report must run once
        // only, as it does from the destructor.
        if (failures_ > 1)
            message_ += " and " + std::to_string(failures_ - 1) + " more values of this item";
        if (messages_) messages_->Show(message_);
    }

    XmlNode item_;
    bool attributes_;
    ItemReader* owner_ = nullptr;
    ItemMessages* messages_ = nullptr;
    int failures_ = 0;
    std::string message_;
};

template <class T>
void MakeArray(VbArray<T>& array, size_t n) {
    // The bounds are 0 to n, and the readers fill 1 to n, so element 0 holds no item and an array
    // of no items still has it. The cast cannot overflow for lists that passed
    // XmlItemsBeyondLimit, whose limit is itself an int32_t.
    array.ReDim(0, static_cast<int32_t>(n));
}

// The items of each kind a document gives, and the most of them it may give: as many as an
// exchange file may, since each record takes its memory (a symbol some 37 kB) however little
// its element holds, and a few megabytes of empty elements would otherwise take gigabytes.
struct XmlItemList {
    // The path decides what is counted as well as what is read. One that starts with // searches
    // the whole document at any depth, so a Filter or Gobo inside a Fixture belongs to those lists
    // too.
    const char* xpath;
    int32_t limit;
    const char* items;
};
constexpr XmlItemList kXmlFixtureList{"//Fixture", kExchangeRecordLimit, "fixtures"};
constexpr XmlItemList kXmlLampList{"//Bulb", kExchangeRecordLimit, "lamps"};
constexpr XmlItemList kXmlFilterList{"//Filter", kExchangeRecordLimit, "colour filters"};
constexpr XmlItemList kXmlGoboList{"//Gobo", kExchangeRecordLimit, "gobos"};
// The leading dot makes the search start at the node it is called on, so this finds symbols at any
// depth below the root node.
constexpr XmlItemList kXmlSymbolList{".//Symbol", kExchangeSymbolLimit, "symbols"};

// Whether the document's list of items is longer than it may be; when it is, says so.
bool XmlItemsBeyondLimit(const XmlItemList& list, size_t count) {
    // A list of exactly the limit is accepted. The count is compared as size_t, before anything
    // narrows it to the array's 32-bit index.
    if (count <= static_cast<size_t>(list.limit)) return false;
    MsgBox("The equipment item holds " + std::to_string(count) + " " + list.items +
               ", more than the " + std::to_string(list.limit) +
               " one item may hold, so nothing of it was read. Split it into smaller items and "
               "import each.",
           vbOKOnly | vbExclamation);
    return true;
}

// The items of the list, or none, with the message, when there are more than it may hold.
std::vector<XmlNode> XmlItemsOf(const XmlDocument& doc, const XmlItemList& list) {
    // A refused list comes back empty, so the ReadXml functions then return 0 just as for a
    // document without such items; the message is the only difference. ImportXmlEquipment does its
    // own counting because it has to tell the two apart.
    std::vector<XmlNode> items = doc.Root().SelectNodes(list.xpath);
    if (XmlItemsBeyondLimit(list, items.size())) items.clear();
    return items;
}

}  // namespace

namespace {

// Sizes `fixtures` to the list, dropping what it held, and fills one record per element. Returns 1
// when there was at least one element, even if some of its values were refused, and 0 for an empty
// list.
int16_t ReadFixtureItems(const std::vector<XmlNode>& items, VbArray<FixtureType>& fixtures) {
    MakeArray(fixtures, items.size());
    ItemMessages messages("fixture", "fixtures");
    for (size_t i = 0; i < items.size(); ++i) {
        FixtureType& f = fixtures(static_cast<int32_t>(i + 1));
        ItemReader in(items[i], false, messages);
        in.Strict32("RefID", f.refID);
        in.Text("Name", f.Model);
        in.Text("Alias", f.Alias);
        in.Text("Manufacturer", f.Manuf);
        in.Text("Type", f.Type);
        in.Text("SubType", f.TypeMod);
        in.Strict32("Qty", f.Qty);
        in.StrictSingle("Price1", f.Price1);
        in.StrictSingle("Price2", f.Price2);
        in.Text("Description", f.Description);
        in.Text("Notes", f.Notes);
        ReadItemImage(items[i], f.ImageData, f.PicFile);
        in.Text("Graphic", f.Graphic);
        in.Text("GraphicAlt", f.GraphicAlt);
        in.Text("Graphic3D", f.Graph3D);
        in.StrictSingle("Graph3DScale", f.Graph3DScale);
        in.Lenient16("Voltage", f.FxVoltage);
        in.Lenient16("Wattage", f.FxWattage);
        in.Lenient16("LampWattage", f.LampWattage);
        in.Text("Lamp", f.Lamp);
        in.Text("LampBase", f.LampBase);
        in.Text("LightSource", f.LightSource);
        in.Text("CRI", f.CRI);
        in.Text("ColourTemperature", f.ColourTemperature);
        in.Strict16("CircuitCount", f.NumCircuits);
        in.Strict16("NumberOfLamps", f.NumLamps);
        in.StrictSingle("LampSpacing", f.LampSpacing);
        in.Text("Accessories", f.Accessories);
        // The colour frame, gobo holder and DMX modes of this fixture, not of the document.
        for (const XmlNode& filter : items[i].SelectNodes(".//Filter")) {
            // Should a fixture hold several Filter elements, each writes the same four fields, so
            // for each size the last readable value stays. Bad values count towards the fixture's
            // own message.
            ItemReader frame(filter, false, in);
            frame.LenientSingle("WidthMm", f.GelWidM);
            frame.LenientSingle("WidthIn", f.GelWidI);
            frame.LenientSingle("HeightMm", f.GelHgtM);
            frame.LenientSingle("HeightIn", f.GelHgtI);
        }
        // The leading dot keeps the search inside this fixture; without it each fixture would take
        // the gobo sizes of the whole document.
        for (const XmlNode& gobo : items[i].SelectNodes(".//Gobo")) {
            ItemReader holder(gobo, false, in);
            holder.Text("Size", f.GoboSize);
            holder.LenientSingle("MaxID", f.GoboID);
            holder.LenientSingle("MaxOD", f.GoboOD);
            holder.Text("Note", f.GoboNotes);
        }
        in.LenientVia16("Automated", f.Moveable);
        // A nonzero Automated value is kept as it is. Otherwise the type text decides, so Type has
        // to be read before this point: " moving head " becomes "MOVING HEAD" with Moveable 2, and
        // "Moving Fixture" becomes "MOVING MIRROR" with Moveable 1. Other types keep their text
        // and stay at 0.
        if (f.Moveable == 0) {
            // Only fixtures that move are moving fixtures: an LED or colour-changing type is not.
            const std::string t = vb::UCase(vb::Trim(f.Type));
            if (t == "MOVING FIXTURE") {
                f.Type = "MOVING MIRROR";
                f.Moveable = 1;
            } else if (t == "MOVING" || t == "MOVING HEAD") {
                f.Type = "MOVING HEAD";
                f.Moveable = 2;
            }
        }
        in.LenientSingle("PanMax", f.PAN);
        in.LenientSingle("TiltMax", f.TILT);
        constexpr float kPoundsPerKilogram = 2.2f;
        // The factor is handed over so that the product on the next line is known to be within
        // range before the kilograms are stored. 10 kg gives 22 pounds; the pounds are worked out
        // here and not read from the document.
        in.LenientSingle("Weight", f.WtM, kPoundsPerKilogram);
        f.WtI = f.WtM * kPoundsPerKilogram;
        // Pairs each metric field with its field in inches through pointers to members, so that
        // one loop reads the first and derives the second. A new length needs only a new row.
        const struct {
            const char* name;
            float FixtureType::*metric;
            float FixtureType::*inches;
        } lengths[] = {{"Length", &FixtureType::MOLM, &FixtureType::MOLI},
                       {"Width", &FixtureType::MOWM, &FixtureType::MOWI},
                       {"Height", &FixtureType::MOHM, &FixtureType::MOHI},
                       {"YokeLength", &FixtureType::YLENM, &FixtureType::YLENI},
                       {"LightSourceOffsetY", &FixtureType::LSShiftYM, &FixtureType::LSShiftYI}};
        for (const auto& l : lengths) {
            // No scale is passed here, unlike for the weight: the factor is below 1, so the inches
            // are smaller than the millimetres already checked. 1000 mm gives 39.37 inches.
            in.LenientSingle(l.name, f.*l.metric);
            f.*l.inches = f.*l.metric * 0.03937f;
        }
        in.LenientVia16("MinimumLightLevel", f.MinLevel);
        in.LenientSingle("BeamAngleMin", f.AngleBMin);
        in.LenientSingle("BeamAngleMid", f.AngleBMid);
        in.LenientSingle("BeamAngleMax", f.AngleBMax);
        in.LenientSingle("FieldAngleMin", f.AngleFMin);
        in.LenientSingle("FieldAngleMid", f.AngleFMid);
        in.LenientSingle("FieldAngleMax", f.AngleFMax);
        in.LenientSingle("MultiplicationFactorMin", f.MFMin);
        in.LenientSingle("MultiplicationFactorMid", f.MFMid);
        in.LenientSingle("MultiplicationFactorMax", f.MFMax);
        in.LenientVia32("MinCandela", f.PCMin);
        in.LenientVia32("MidCandela", f.PCMid);
        in.LenientVia32("MaxCandela", f.PCMax);
        in.LenientVia32("LampLumens", f.Lumens);
        in.LenientVia16("FixedFocusLamp", f.FixFoc);
        // Finds the largest channel count among the fixture's modes: counts of 12, 16 and 8 give
        // 16. `count` starts at 0 for each mode, so one that is missing or unreadable does not
        // affect the result, and a fixture without modes gets 0.
        int16_t channels = 0;
        for (const XmlNode& mode : items[i].SelectNodes(".//DMXMode")) {
            int16_t count = 0;
            ItemReader dmx(mode, false, in);
            dmx.Strict16("ChannelCount", count);
            if (count > channels) channels = count;
        }
        f.NumDMXCh = channels;
    }
    return items.empty() ? 0 : 1;
}

}  // namespace

// The array is resized even when the list is empty or was refused, so a caller must not pass one
// whose records it still needs after a result of 0.
int16_t ReadXmlFixtures(const XmlDocument& doc, VbArray<FixtureType>& fixtures) {
    return ReadFixtureItems(XmlItemsOf(doc, kXmlFixtureList), fixtures);
}

namespace {

// Works as ReadFixtureItems does, but reads its numbers leniently, price and quantity included, so
// a lamp's message can name overflows and no type mismatches.
int16_t ReadLampItems(const std::vector<XmlNode>& items, VbArray<LampType>& lamps) {
    MakeArray(lamps, items.size());
    ItemMessages messages("lamp", "lamps");
    for (size_t i = 0; i < items.size(); ++i) {
        LampType& l = lamps(static_cast<int32_t>(i + 1));
        ItemReader in(items[i], false, messages);
        in.Text("Manufacturer", l.Manuf);
        in.Text("Category", l.Category);
        in.Text("Code", l.Code);
        in.Text("AnsiCode", l.AnsiCode);
        in.Text("LargeLampCode", l.LargeLampCode);
        in.Text("LIFCode", l.LifCode);
        in.LenientSingle("Price1", l.Price1);
        in.Lenient16("Qty", l.Qty);
        in.Text("ProductCode", l.ProductCode);
        in.Text("BulbShape", l.BulbShape);
        in.Text("LampBase", l.Base);
        in.Lenient16("Voltage", l.Voltage);
        in.Lenient16("Wattage", l.Wattage);
        in.Lenient16("ColourTemperature", l.ColorTemperature);
        // Read through a 16-bit local, so the value must fit that range before it goes to the
        // record. The local starts at 0, and a missing or overflowing CRI therefore sets the field
        // to 0 instead of leaving it.
        int16_t cri = 0;
        in.Lenient16("CRI", cri);
        l.CRI = cri;
        in.Lenient16("Hours", l.Hours);
        in.Lenient32("Lumens", l.Lumens);
        // Each length to the field of its own unit: inches in element 0, millimetres in 1.
        in.LenientSingle("MaximumLengthI", l.MOL(0));
        in.LenientSingle("MaximumLengthM", l.MOL(1));
        in.LenientSingle("LightCenterLengthI", l.LCL(0));
        in.LenientSingle("LightCenterLengthM", l.LCL(1));
        in.Text("Filament", l.Filament);
        in.Text("OperatingPosition", l.OperatingPosition);
        in.Text("Finish", l.Finish);
        in.Lenient16("FixedFocus", l.FixFoc);
        // In both angle arrays element 0 is the smallest angle and element 1 the largest.
        in.LenientSingle("FieldAngleMin", l.FA(0));
        in.LenientSingle("FieldAngleMax", l.FA(1));
        in.LenientSingle("BeamAngleMin", l.BA(0));
        in.LenientSingle("BeamAngleMax", l.BA(1));
        ReadItemImage(items[i], l.ImageData, l.Image);
        in.Text("Notes", l.Notes);
    }
    return items.empty() ? 0 : 1;
}

}  // namespace

int16_t ReadXmlLamps(const XmlDocument& doc, VbArray<LampType>& lamps) {
    return ReadLampItems(XmlItemsOf(doc, kXmlLampList), lamps);
}

namespace {

// Fills one record per Filter element, with lenient numbers throughout. These records take no
// picture, so ReadItemImage is not called.
int16_t ReadFilterItems(const std::vector<XmlNode>& items, VbArray<GelColor>& filters) {
    MakeArray(filters, items.size());
    ItemMessages messages("filter", "filters");
    for (size_t i = 0; i < items.size(); ++i) {
        GelColor& g = filters(static_cast<int32_t>(i + 1));
        ItemReader in(items[i], false, messages);
        in.Text("Name", g.ColorName);
        in.Lenient16("Number", g.ColorNumber);
        in.Text("Alias", g.Alias);
        in.Text("Manufacturer", g.Manuf);
        in.Text("Category", g.Category);
        in.Text("Style", g.Style);
        in.Lenient16("Transmission", g.Transmission);
        in.Lenient16("MiredShift", g.MiredShift);
        in.LenientSingle("StopLoss", g.StopLoss);
        in.LenientSingle("Absorption", g.Absorption);
        in.LenientSingle("ChromaCoordX", g.ChromaCoordX);
        in.LenientSingle("ChromaCoordY", g.ChromaCoordY);
        in.Lenient16("Red", g.Red);
        in.Lenient16("Green", g.Green);
        in.Lenient16("Blue", g.Blue);
        in.Text("Notes", g.Notes);
        in.Text("ShortDescription", g.ShortDescription);
        in.Text("Description", g.Description);
    }
    return items.empty() ? 0 : 1;
}

}  // namespace

int16_t ReadXmlFilters(const XmlDocument& doc, VbArray<GelColor>& filters) {
    return ReadFilterItems(XmlItemsOf(doc, kXmlFilterList), filters);
}

namespace {

int16_t ReadGoboItems(const std::vector<XmlNode>& items, VbArray<GoboPattern>& gobos) {
    MakeArray(gobos, items.size());
    ItemMessages messages("gobo", "gobos");
    for (size_t i = 0; i < items.size(); ++i) {
        GoboPattern& g = gobos(static_cast<int32_t>(i + 1));
        ItemReader in(items[i], false, messages);
        // A gobo's number is kept as text, so letters and leading zeros survive; a filter's number
        // is stored as a 16-bit integer.
        in.Text("Number", g.Number);
        in.Text("Name", g.Name);
        in.Text("Alias", g.Alias);
        in.Text("Manufacturer", g.Manuf);
        in.Lenient16("Qty", g.Qty);
        in.Text("Category", g.Category);
        in.Text("Style", g.Style);
        in.Text("Material", g.Material);
        in.Lenient16("Transmission", g.Transmission);
        in.Text("Size", g.Size);
        ReadItemImage(items[i], g.ImageData, g.PicFile);
        in.Text("Notes", g.Notes);
    }
    return items.empty() ? 0 : 1;
}

}  // namespace

int16_t ReadXmlGobos(const XmlDocument& doc, VbArray<GoboPattern>& gobos) {
    return ReadGoboItems(XmlItemsOf(doc, kXmlGoboList), gobos);
}

namespace {

// Works in two passes. The first reads each symbol, appends its polyline points to the shared
// array and notes the first coordinate that cannot be taken. The second decides which symbols stay
// and, if one has to go, rebuilds both arrays. Deciding afterwards lets the left-out symbols be
// listed in a single message.
int16_t ReadSymbolItems(const std::vector<XmlNode>& items, VbArray<SymbolDefinition>& symbols,
                        VbArray<PolylinePoint>& points) {
    MakeArray(symbols, items.size());
    points.ReDim(0);
    int16_t version = 0;
    // Element 0 is unused, to match the symbol numbers. If four points exist and the next symbol
    // adds three, its range is 5 to 7; a symbol that adds none gets 5 to 4, which the loop in the
    // second pass treats as empty.
    std::vector<std::pair<int32_t, int32_t>> pointsOf(items.size() + 1);  // first, last
    std::vector<std::string> faults(items.size() + 1);  // the first value beyond the drawing
    ItemMessages messages("symbol", "symbols");
    for (size_t i = 0; i < items.size(); ++i) {
        SymbolDefinition& s = symbols(static_cast<int32_t>(i + 1));
        // Has to be set before the lines are read, because their points are appended to the same
        // array.
        pointsOf[i + 1].first = points.UBound() + 1;
        ItemReader in(items[i], false, messages);
        // A coordinate or size: taken when it lies within the drawing, else the first such
        // value named and the symbol left out below.
        const auto geometry = [&](ItemReader& from, const char* name, float& field) {
            // Reads the text directly and does not go through Fail: a coordinate beyond the
            // drawing costs the whole symbol and is listed with the left-out ones, while other bad
            // values only lose their field. An absent coordinate leaves the field as it was and is
            // no fault.
            const std::optional<std::string> text = from.Value(name);
            if (!text) return;
            const double v = GeometryLeadingValue(*text);
            if (InDrawingRange(v)) {
                field = static_cast<float>(v);
                return;
            }
            if (faults[i + 1].empty())
                faults[i + 1] = GeometryNumberRefusal(
                    "In the symbol \"" + vb::Trim(s.Name) + "\", " + name + " " + vb::Trim(*text),
                    v);
        };
        {
            // Version is an attribute of the symbol element whereas its other values are child
            // elements, so it needs a reader of its own. It is read first because the handling of
            // the lines depends on it.
            ItemReader attrs(items[i], true, in);
            attrs.Strict16("Version", version);
        }
        in.Lenient32("RefID", s.refID);
        in.Lenient32("Number", s.Number);
        // Must come before the first call of `geometry`, which puts the name into its message.
        in.Text("Name", s.Name);
        in.Strict16("Class", s.Class);
        in.Text("Manufacturer", s.Manuf);
        in.Text("Category", s.Lib);
        in.Text("Notes", s.Notes);
        in.Text("Description", s.Description);
        geometry(in, "XMin", s.MinX);
        geometry(in, "YMin", s.MinY);
        geometry(in, "ZMin", s.MinZ);
        geometry(in, "XMax", s.MaxX);
        geometry(in, "YMax", s.MaxY);
        geometry(in, "ZMax", s.MaxZ);

        const std::vector<XmlNode> lines = items[i].SelectNodes(".//Line");
        // Slots count from 1 and the nodes from 0. Lines beyond the fixed number of slots are not
        // read, and neither are their points.
        for (size_t k = 1; k <= lines.size() && k <= kSymbolPrimitiveSlots; ++k) {
            SymbolPrimitive& p = s.Lines(static_cast<int64_t>(k));
            const XmlNode& line = lines[k - 1];
            ItemReader a(line, true, in);
            p.Flag = -1;
            a.Lenient16("Type", p.Type);
            // Below version 5 the drawing number is the line's position, so the third line gets 3
            // and a DrawID attribute is not looked at.
            if (version < 5)
                p.DrawID = static_cast<int16_t>(k);
            else
                a.Lenient16("DrawID", p.DrawID);
            a.Lenient16("Attr", p.Attr);
            geometry(a, "X1", p.StartX);
            geometry(a, "Y1", p.StartY);
            // Unlike X and Y, a Z value of a line that is out of range is only reported and left
            // out; the symbol itself stays.
            a.LenientSingle("Z1", p.StartZ);
            geometry(a, "X2", p.EndX);
            geometry(a, "Y2", p.EndY);
            a.LenientSingle("Z2", p.EndZ);
            geometry(a, "CX", p.CenterX);
            geometry(a, "CY", p.CenterY);
            a.LenientSingle("CZ", p.CenterZ);
            geometry(a, "Rad", p.Radius);
            a.LenientSingle("AR", p.Aspect);
            a.LenientSingle("SA", p.AngleStart);
            a.LenientSingle("EA", p.AngleEnd);
            a.LenientVia16("Style", p.LineStyle);
            a.LenientVia16("Wid", p.Thickness);
            a.LenientVia16("Fill", p.FillPat);
            a.LenientColour("Color", p.ObjectColor);
            a.LenientColour("FillColor", p.FillColor);
            a.Lenient16("Closed", p.Closed);
            // Below version 5 both values are fixed, and attributes of these names are not read.
            if (version < 5) {
                p.Layer = 0;
                p.Simplified = 1;
            } else {
                a.Strict16("Layer", p.Layer, true);
                a.Lenient16("Simplified", p.Simplified);
            }
            if (p.Type != kSymbolPolyline) continue;
            // The points of all symbols share one array, and this identifier is what leads from a
            // point to its line. A new one is made when the slot has none, before the points copy
            // it; the second pass also relies on it to remove the points of a dropped symbol.
            if (p.lineID.empty()) p.lineID = NewGuidString();
            for (const XmlNode& point : line.SelectNodes(".//Point")) {
                PolylinePoint v;
                v.Flag = 0;
                v.lineID = p.lineID;
                ItemReader pa(point, true, in);
                pa.LenientVia32("Id", v.idx);
                geometry(pa, "XPoint", v.X);
                geometry(pa, "YPoint", v.Y);
                pa.LenientSingle("ZPoint", v.Z);
                points(points.Grow()) = v;
            }
        }
        // The texts of this symbol.
        const std::vector<XmlNode> texts = items[i].SelectNodes(".//Text");
        // A text takes the slot of its position among the symbol's texts, and those beyond the
        // last slot are not read.
        for (size_t j = 1; j <= texts.size() && j <= kSymbolTextSlots; ++j) {
            SymbolTextSlot& t = s.Texts(static_cast<int64_t>(j));
            ItemReader a(texts[j - 1], true, in);
            int16_t id = 0;
            a.Strict16("ID", id);
            a.Lenient16("Flag", t.Flag);
            a.Text("String", t.String);
            a.LenientColour("Color", t.Color);
            geometry(a, "X", t.X);
            geometry(a, "Y", t.Y);
            a.Text("Font", t.FontStyle);
            a.LenientSingle("Size", t.FontSize);
            a.Lenient16("B", t.FontBold);
            a.Lenient16("I", t.FontItalic);
            a.Lenient16("U", t.FontUnderline);
            a.Lenient16("A", t.Justify);
        }
        pointsOf[i + 1].second = points.UBound();
    }
    // A symbol with a coordinate or size beyond the drawing is left out, with its points.
    std::vector<std::string> leftOut;
    std::set<std::string> droppedLines;
    std::vector<int32_t> kept;
    for (int32_t i = 1; i <= static_cast<int32_t>(items.size()); ++i) {
        std::vector<PolylinePoint> vertices;
        for (int32_t v = pointsOf[static_cast<size_t>(i)].first;
             v <= pointsOf[static_cast<size_t>(i)].second; ++v)
            vertices.push_back(points(v));
        // A fault noted while reading settles the matter. Otherwise the finished symbol is checked
        // once more together with its polyline points, and an empty answer means that it stays.
        const std::string beyond = faults[static_cast<size_t>(i)].empty()
                                       ? SymbolBeyondDrawing(symbols(i), vertices)
                                       : faults[static_cast<size_t>(i)];
        if (beyond.empty()) {
            kept.push_back(i);
            continue;
        }
        leftOut.push_back(beyond + " The symbol was left out.");
        // Slots without an identifier are skipped, since lines other than polylines have no points
        // to remove.
        for (int32_t k = 1; k <= kSymbolPrimitiveSlots; ++k)
            if (!symbols(i).Lines(k).lineID.empty())
                droppedLines.insert(symbols(i).Lines(k).lineID);
    }
    if (!leftOut.empty()) {
        VbArray<SymbolDefinition> keptSymbols;
        MakeArray(keptSymbols, kept.size());
        // Closes the gaps while keeping the order: if the second of three symbols is dropped,
        // `kept` is 1 and 3, and these become 1 and 2. Each number occurs once, so no record is
        // moved from twice.
        for (size_t k = 0; k < kept.size(); ++k)
            keptSymbols(static_cast<int32_t>(k + 1)) = std::move(symbols(kept[k]));
        symbols = std::move(keptSymbols);
        VbArray<PolylinePoint> keptPoints;
        keptPoints.ReDim(0);
        // Points are chosen by the line they belong to, not by the ranges noted earlier, and the
        // kept ones stay in their order.
        for (int32_t v = 1; v <= points.UBound(); ++v)
            if (droppedLines.count(points(v).lineID) == 0)
                keptPoints(keptPoints.Grow()) = points(v);
        points = std::move(keptPoints);
        std::string text = "Some symbols of the shop's item lie beyond the drawing:";
        MsgBox(text + ListedLines(leftOut, NewLineText), vbOKOnly | vbExclamation);
    }
    // Tells whether the document had Symbol elements, not how many of them were kept.
    return items.empty() ? 0 : 1;
}

}  // namespace

int16_t ReadXmlSymbols(const XmlDocument& doc, VbArray<SymbolDefinition>& symbols,
                       VbArray<PolylinePoint>& points) {
    return ReadSymbolItems(XmlItemsOf(doc, kXmlSymbolList), symbols, points);
}

// Kind 1 reads fixtures and the symbols they come with, 2 lamps, 3 colour filters, 4 gobos, 5
// symbols alone, and 0 all five lists. Returns -1 when a wanted list is too long, `kind` when at
// least one wanted list had items, and 0 when none had.
int16_t ImportXmlEquipment(const XmlDocument& doc, int16_t kind) {
    int16_t result = 0;
    const auto runs = [kind](std::initializer_list<int16_t> kinds) {
        for (int16_t k : kinds)
            if (k == kind) return true;
        return false;
    };
    // Every list the kind reads is taken and counted before any is read, so that a document
    // refused for one of them changes no import array.
    struct {
        // The rows are used by position below, from lists[0] for fixtures to lists[4] for symbols,
        // so a change of order here needs the same change there. The kinds in each row must also
        // match the condition of the block that reads it. Lists not wanted stay empty and are not
        // counted against a limit.
        bool read;
        const XmlItemList& list;
        std::vector<XmlNode> items;
    } lists[] = {{runs({0, 1}), kXmlFixtureList, {}},
                 {runs({0, 2}), kXmlLampList, {}},
                 {runs({0, 3}), kXmlFilterList, {}},
                 {runs({0, 4}), kXmlGoboList, {}},
                 {runs({0, 1, 5}), kXmlSymbolList, {}}};
    for (auto& l : lists) {
        if (!l.read) continue;
        l.items = doc.Root().SelectNodes(l.list.xpath);
        if (XmlItemsBeyondLimit(l.list, l.items.size())) return -1;
    }
    if (runs({0, 1})) {
        // Read into a local array first, so a document without fixtures leaves the fixtures of an
        // earlier import in place. When there are some, they replace the earlier ones as a whole
        // and are not merged with them.
        VbArray<FixtureType> fixtures;
        if (ReadFixtureItems(lists[0].items, fixtures) == 1) {
            result = kind;
            FixtureDatabase = std::move(fixtures);
        }
    }
    if (runs({0, 2})) {
        VbArray<LampType> lamps;
        if (ReadLampItems(lists[1].items, lamps) == 1) {
            result = kind;
            LampDatabase = std::move(lamps);
        }
    }
    if (runs({0, 3})) {
        VbArray<GelColor> filters;
        if (ReadFilterItems(lists[2].items, filters) == 1) {
            result = kind;
            GelDatabase = std::move(filters);
        }
    }
    if (runs({0, 4})) {
        VbArray<GoboPattern> gobos;
        if (ReadGoboItems(lists[3].items, gobos) == 1) {
            result = kind;
            GoboDatabase = std::move(gobos);
        }
    }
    if (runs({0, 1, 5})) {
        VbArray<SymbolDefinition> symbols;
        VbArray<PolylinePoint> points;
        if (ReadSymbolItems(lists[4].items, symbols, points) == 1) {
            result = kind;
            // Symbols and points are replaced together: the polylines of one array find their
            // points in the other by lineID, so exchanging just one would break those links.
            SymbolDatabase = std::move(symbols);
            SymbolDatabasePoints = std::move(points);
        }
    }
    return result;
}

// Shows a message and returns 0 when the file cannot be read, exceeds the size limit passed to
// ReadImportFile or is not valid XML; otherwise the result is that of ImportXmlEquipment.
int16_t ImportXmlEquipmentFile(const std::string& path, int16_t kind) {
    std::string bytes;
    const ImportFileError error = ReadImportFile(path, bytes, kShopItemFileLimit);
    if (error != ImportFileError::None) {
        MsgBox(ImportFileErrorText(error, path), vbOKOnly | vbExclamation);
        return 0;
    }
    // UTF-16 text (which holds NUL bytes) and UTF-8 are read as their declaration says; a file
    // saved in the Windows code page, which is no UTF-8, is read as Windows-1252 whatever its
    // declaration names, so that no letter or quotation mark of it is lost or changed.
    XmlDocument doc;
    std::string fault;
    // Plain ASCII is valid UTF-8 and so follows its declaration. A file with é stored as the
    // single byte E9 before an ordinary letter is not valid UTF-8; it is converted, E9 becoming C3
    // A9, and then loaded as UTF-8, because its declaration no longer describes the bytes.
    const bool declared = bytes.find('\0') != std::string::npos || IsValidUtf8(bytes);
    if (!(declared ? doc.LoadXml(bytes, &fault)
                   : doc.LoadUtf8Xml(vb::Cp1252ToUtf8(bytes), &fault))) {
        MsgBox(path + " is not a readable XML file: " + fault + ".", vbOKOnly | vbExclamation);
        return 0;
    }
    return ImportXmlEquipment(doc, kind);
}
