/*
 * Holds the rules for the text in the fixture form's boxes: which keys pass, what is replaced on
 * leaving, how paired boxes, angles and multipliers are worked out from each other, and which help
 * is shown. The functions keep no state beyond constant tables, and LampWattageOf alone reads
 * shared data, the Lamps table. Where a result is optional, nothing means there is no value to put
 * in a box. Text is read in two ways: vb::Val takes the number at the start, Reading wants the
 * whole text to be a number.
 */
#include "libraries/fixturefields.h"

#include <cmath>
#include <map>
#include <utility>
#include <vector>

#include "base/angleconstants.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "model/lengthtext.h"
#include "model/library_expendables.h"
#include "model/programvalues.h"

namespace {

using angles::kPi;

// Halves to the even neighbour, as the program rounds.
double RoundTo(double value, double step) {
    // With step 1, 2.5 gives 2 and 3.5 gives 4, as long as the floating-point rounding mode is the
    // default one.
    return std::nearbyint(value / step) * step;
}

std::string General(double value) {
    // Narrowing to float drops the tail that a step such as 0.1 leaves behind: 3 * 0.1 is
    // 0.30000000000000004 as a double but reads 0.3.
    return vb::CStr(static_cast<float>(value));
}

// The whole text read as a number, "." the decimal point; nothing when it is no number.
std::optional<double> Reading(const std::string& text) {
    if (!vb::IsNumeric(text)) return std::nullopt;
    return vb::CDbl(text);
}

using Lines = std::vector<const char*>;

// The index in the key tells boxes of one name apart: minimum, medium and maximum for BA, FA and
// PC, imperial and metric for Weight and the gel frame. A name and index may be listed once only,
// since a map keeps one entry per key. The table is built on the first call and stays for the rest
// of the program.
const std::map<std::pair<std::string, int>, Lines>& HelpTable() {
    static const char* const kDigits = "Use up to 4 numbers maximum including 1 decimal.";
    static const char* const kF2 = "Press F2 to auto calculate from the Multiplier";
    static const char* const k255 = "Use numbers between 0 and 255 inclusive.";
    static const char* const kGel = "Use up to 5 numbers including 2 decimals.";
    static const char* const kWeight = "Use up to 5 numbers maximum including decimal point.";
    static const char* const kPan = "Enter a number from 0 to 360. Do not include a decimal point.";
    static const std::map<std::pair<std::string, int>, Lines> table = {
        {{"InstType", 0},
         {"Instrument Type ie FRESNEL", "Select the desired type from the drop down list."}},
        {{"TypeMod", 0},
         {"Instrument size or descriptor ie 6x9",
          "Can use any character up to 20 characters maximum."}},
        {{"Manuf", 0},
         {"Instrument manufacturer name ie ALTMAN STAGE LIGHTING",
          "Suggest using all CAPITAL letters.",
          "Can use any character up to 25 characters maximum."}},
        {{"Model", 0},
         {"Instrument model name and/or number ie LEKO 2205",
          "Can use any character up to 20 characters maximum."}},
        {{"Qty", 0}, {"Enter the quantity of this unit in stock."}},
        {{"Price", 0}, {"Enter the rental price of this unit."}},
        {{"refID", 0},
         {"Enter the record ID of this inventory item from the database record on the "
          "Darvello Cloud web site."}},
        {{"Notes", 0}, {"Enter useful notes about this Instrument. Use up to 250 characters."}},
        {{"LampCode", 0},
         {"Select from the list or enter the standard Lamp Code used by this Instrument.",
          "Use up to 10 characters."}},
        {{"Wattage", 0},
         {"Enter the Wattage of the above stated lamp if the lamp is not found in the dropdown "
          "list.",
          "Use up to 6 numbers."}},
        {{"Lamps", 0}, {"The number of lamps used by the Instrument", k255}},
        {{"Circuits", 0},
         {"The number of individual circuits Instrument is wired with.",
          "Use numbers between 0 and 12 inclusive."}},
        {{"LampSpace", 0}, {"The space between lamps used by the Instrument", k255}},
        {{"MinLevelThres", 0},
         {"The minimum DMX level at which the Instrument", "beam will be displayed.", k255}},
        {{"FixFocus", 0},
         {"If this Instrument uses a fixed focus lamp, then turn this option on.",
          "If the Fixed Focus Lamp is on and no beam or field angle data is supplied then the "
          "Cyclorama picture is displayed.",
          "An X in the box turns this option on, otherwise option is off."}},
        {{"BA", 0},
         {"Instrument minimum beam angle in degrees",
          "For a fixed angle Instrument, enter its beam angle here.", kDigits}},
        {{"BA", 1},
         {"Instrument medium beam angle in degrees", "Typically used by zoom Instruments.",
          kDigits}},
        {{"BA", 2},
         {"Instrument maximum beam angle in degrees",
          "This is often an instruments peak focus angle.", kDigits}},
        {{"FA", 0},
         {"Instrument minimum field angle in degrees",
          "For a fixed angle Instrument, enter its field angle here.", kDigits, kF2}},
        {{"FA", 1},
         {"Instrument medium field angle in degrees", "Typically used by zoom Instruments.",
          kDigits, kF2}},
        {{"FA", 2},
         {"Instrument maximum field angle in degrees",
          "This is often an instruments flat focus angle.", kDigits, kF2}},
        {{"MF", 0},
         {"Throw distance multiplier to calculate field diameter.",
          "This is for field angles only as beam angles use actual angle in degrees to "
          "calculate beam diameter.",
          "Use up to 3 numbers maximum including 2 decimals.",
          "Press F2 for Multiplier Calculator"}},
        {{"PC", 0},
         {"Instrument minimum Peak Candela", "at minimum field angle.",
          "Use up to 8 numbers maximum."}},
        {{"PC", 1},
         {"Instrument medium Peak Candela", "at medium field angle.",
          "Use up to 8 numbers maximum."}},
        {{"PC", 2},
         {"Instrument maximum Peak Candela", "at maximum field angle.",
          "Use up to 8 numbers maximum."}},
        {{"MOL", 0},
         {"Enter the maximum length of the Instrument, the length being along the light center "
          "axis."}},
        {{"MOW", 0},
         {"Enter the maximum width of the Instrument, the width being perpendicular to the light "
          "center axis."}},
        {{"MOH", 0},
         {"Enter the maximum height of the Instrument, the height being along the vertical axis "
          "of the Instrument."}},
        {{"YLEN", 0},
         {"Enter the yoke length of the Instrument, the yoke length the total hanging or support "
          "length of the Instrument."}},
        {{"LSOffset", 0},
         {"Enter the yoke Y offset from the mounting origin of the light source for this "
          "Instrument.",
          "The Y Offset is used in conjuction with the Yoke length to define the actual point "
          "the light is coming from."}},
        {{"Weight", 0},
         {"Instrument weight in pounds. ie 6.2",
          "Suggest entering hanging weight of the instrument.", kWeight}},
        {{"Weight", 1},
         {"Instrument weight in kilograms. ie 2.2",
          "Suggest entering hanging weight of the instrument.", kWeight}},
        {{"GelWidth", 0},
         {"Gel frame width in inches", "If frame is round, then enter diameter here.", kGel}},
        {{"GelWidth", 1},
         {"Gel frame width in millimetres", "If frame is round, then enter diameter here.", kGel}},
        {{"GelHeight", 0},
         {"Gel frame height in inches", "If frame is round, then enter diameter in width field.",
          kGel}},
        {{"GelHeight", 1},
         {"Gel frame height in millimetres",
          "If frame is round, then enter diameter in width field.", kGel}},
        {{"GoboID", 0},
         {"Gobo Image Diameter in millimetres",
          "This is the maximum useable diameter of the image on the gobo."}},
        {{"GoboOD", 0},
         {"Overall Diameter of the Gobo in millimetres",
          "This is the maximum diameter of the gobo."}},
        {{"PAN", 0}, {"Automated or Moving Instrument Pan capability in degrees", kPan}},
        {{"TILT", 0}, {"Automated or Moving Instrument Tilt capability in degrees", kPan}},
        {{"Graphic", 0},
         {"Select the graphic symbol to be used to represent this Instrument type on the Plot "
          "drawing."}},
        {{"AltGraphic", 0},
         {"Select the alternate graphic symbol to be used to represent this Instrument type on "
          "the Plot drawing."}},
    };
    return table;
}

}  // namespace

bool KeyPasses(KeyFilter filter, char32_t c) {
    const bool digit = c >= U'0' && c <= U'9';
    switch (filter) {
        case KeyFilter::Any:
            return true;
        case KeyFilter::Decimal:
            // Character code 8 is backspace, which Digits does not let through. One character is
            // judged without the rest of the text, so a second decimal point passes here.
            return digit || c == U'.' || c == 8;
        case KeyFilter::Whole:
            return digit || c == 8;
        case KeyFilter::Digits:
            return digit;
    }
    return true;
}

std::string FixtureFieldHelp(const std::string& control, int index) {
    const auto& table = HelpTable();
    // The boxes whose help does not depend on their index.
    static const char* const kSameForAll[] = {"MF", "MOL", "MOW", "MOH", "YLEN", "LSOffset"};
    // These boxes share the entry at index 0, so MOL with index 1 finds the text of MOL 0. Without
    // this the lookup would come back empty, as the table holds no other index for them.
    for (const char* name : kSameForAll)
        if (control == name) index = 0;
    const auto it = table.find({control, index});
    if (it == table.end()) return {};
    std::string text;
    for (size_t i = 0; i < it->second.size(); ++i) {
        if (i > 0) text += NewLineText;
        text += it->second[i];
    }
    return text;
}

std::string FieldAngleFromMultiplier(const std::string& multiplier) {
    const double m = vb::Val(multiplier);
    // The multiplier is field diameter over throw distance, so half of it is the tangent of half
    // the angle. The half angle is cut down to tenths and then doubled, which makes results step
    // by 0.2: multiplier 1 gives 26.565, then 26.5, then 53.
    const double half = std::atan(m / 2.0) * 180.0 / kPi;
    const float tenths = static_cast<float>(std::floor(half * 10.0));
    return General(static_cast<double>(tenths) / 10.0 * 2.0);
}

std::optional<std::string> MultiplierFromFieldAngle(const std::string& multiplier,
                                                    const std::string& fieldAngle) {
    // A multiplier that already reads as a number is kept: nothing is returned, whatever the
    // angle.
    if (Reading(multiplier)) return std::nullopt;
    const std::optional<double> angle = Reading(fieldAngle);
    if (!angle) return std::nullopt;
    // Reverses FieldAngleFromMultiplier, but rounds to the nearest hundredth instead of cutting
    // down: 53 degrees gives a tangent of 0.4986, then 0.5, then 1.
    const float tangent = static_cast<float>(std::tan(*angle / 2.0 * kPi / 180.0));
    const double hundredths = std::nearbyint(static_cast<double>(tangent) * 100.0);
    // At 180 degrees the half angle sits at the tangent's pole and the value is huge, so 0 is
    // returned, as it is for infinity and NaN.
    if (!std::isfinite(hundredths) || std::fabs(hundredths) > 1e9) return std::string("0");
    return General(hundredths / 100.0 * 2.0);
}

std::optional<std::string> FillPairBox(PairKind kind, int target, const std::string& other,
                                       bool doubleClick) {
    double value = 0.0;
    // A double click reads strictly, except for a gel frame, and gives 0 when the other box holds
    // no number. Otherwise an empty source leaves the target alone and text after the number is
    // ignored: as a length, "12 in" gives 305 this way and 0 on a double click.
    if (doubleClick) {
        if (kind == PairKind::GelFrame)
            value = vb::Val(other);  // an empty box reads as 0
        else if (const std::optional<double> read = Reading(other))
            value = *read;
        else
            return std::string("0");
    } else {
        if (other.empty()) return std::nullopt;
        value = vb::Val(other);
    }
    switch (kind) {
        case PairKind::Length:
            // Target 1 is the metric box, any other value the imperial one: 10 inches give 254,
            // and 100 millimetres give 3.94.
            return General(target == 1 ? RoundTo(value * 25.4, 1.0) : RoundTo(value / 25.4, 0.01));
        case PairKind::Weight:
            // The two factors are not exact inverses and results are rounded to a tenth, so going
            // there and back can shift a value: 100 pounds give 45.3 kilograms, which give 99.9
            // pounds.
            return General(target == 1 ? RoundTo(value * 0.453, 0.1)
                                       : RoundTo(value * 2.2046, 0.1));
        case PairKind::GelFrame:
            if (target == 1) {
                const float mm = static_cast<float>(value * 25.4);
                // The limit holds on a double click only: 40 inches are 1016 millimetres and give
                // 0 there, but 1016 otherwise.
                if (doubleClick && mm >= 1000.0f) return std::string("0");
                return General(RoundTo(mm, 1.0));
            } else {
                if (doubleClick && value >= 1000.0) return std::string("0");
                // Despite its name the variable holds millimetres until MillimetresToInches
                // converts it in place.
                float inches = static_cast<float>(RoundTo(value, 0.01));
                MillimetresToInches(inches, 1);
                return General(inches);
            }
    }
    return std::nullopt;
}

std::string LimitedText(const std::string& text, int32_t low, int32_t high) {
    // Only an out-of-range text is replaced. With limits 1 and 12, 20 becomes 12 and 0 becomes 1,
    // while a text within them comes back exactly as typed.
    const double value = vb::Val(text);
    if (value > high) return std::to_string(high);
    if (value < low) return std::to_string(low);
    return text;
}

LeaveCheck CheckOnLeaving(const std::string& control, const std::string& text) {
    const bool number = vb::IsNumeric(text);
    // A text that is no number is handled in three ways: the angles turn into 0 without a message,
    // PC, Qty and Price turn into 0 with one, and the gel sizes give a message but keep the text.
    // Other controls pass unchecked.
    if (control == "BA" || control == "FA") return {"", number ? text : "0"};
    static const std::map<std::string, std::string> kMessages = {
        {"PC", "Peak Candela must be a number"},
        {"Qty", "Quantity must be a real number"},
        {"Price", "Price must be a number"},
    };
    if (const auto it = kMessages.find(control); it != kMessages.end())
        return number ? LeaveCheck{"", text} : LeaveCheck{it->second, "0"};
    if (control == "GelWidth" && !number) return {"GEL width must be a number", text};
    if (control == "GelHeight" && !number) return {"GEL height must be a number", text};
    return {"", text};
}

std::optional<int16_t> LampWattageOf(const std::string& code) {
    if (!Lamps.IsCreated()) return std::nullopt;
    // Codes are compared exactly, capitals included, and the first match decides. An unknown code
    // gives nothing, which differs from a lamp stored with wattage 0.
    for (int32_t l = 1; l <= Lamps.UBound(); ++l)
        if (Lamps(l).Code == code) return Lamps(l).Wattage;
    return std::nullopt;
}

bool TypeShowsChannels(const std::string& type) {
    // LED and MOVING may stand anywhere in the text, while the other three have to be the whole of
    // it: STRIP LED passes, COLOR CHANGER 2 does not. Capitals count, so Moving Head does not pass
    // either.
    return type.find("LED") != std::string::npos || type.find("MOVING") != std::string::npos ||
           type == "MONOLIGHT" || type == "AUTOMATED" || type == "COLOR CHANGER";
}
