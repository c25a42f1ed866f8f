/*
 * Builds the text of an instrument's ten labels and, separately, an upper limit on each text's
 * length. Both public functions first check the instrument and preference tables, then switch on
 * the slot, and the helpers under them rely on those checks. The text side walks the fixture's
 * cells in numbering order, joins their values with blanks and leaves the final trimming to the
 * end. The bound side follows the same branches with sizes in place of strings, so a text that can
 * grow needs its bound raised as well. No results are kept between calls; preferences and project
 * settings are read afresh.
 */
#include "render/labeltexts.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/symbols_definition.h"
#include "render/illuminance.h"
#include "render/unitfixturetype.h"

namespace {

// Cells 1..NumCircuits (at most the 12 the instrument keeps), in the design's numbering order.
std::vector<int> Cells(const FixtureType* type) {
    std::vector<int> cells;
    // No type, or a count below 1, gives no cells, and the callers' loops then add nothing. Three
    // circuits give 1, 2, 3, or 3, 2, 1 while RENUMBERRL is 0.
    const int n = type ? std::min<int>(type->NumCircuits, kInstrumentCircuits) : 0;
    for (int c = 1; c <= n; ++c) cells.push_back(c);
    if (RENUMBERRL == 0) std::reverse(cells.begin(), cells.end());
    return cells;
}

// "u." for a universe of 2 or more while several universes are in use; universe 1 is never
// written.
std::string UniversePrefix(const std::string& u) {
    // The universe is tested by its value but written as stored, so "2" gives "2.".
    if (NumDMXBus > 1 && !u.empty() && vb::Val(u) >= 2) return u + ".";
    return {};
}

// Searches from entry 1 and returns the first match, so of two gels with the same alias the lower
// entry counts. The pointer leads into Gels itself; it is null when the table is not created or
// holds no such alias.
const GelColor* FindGel(const std::string& alias) {
    for (int32_t i = 1; Gels.IsCreated() && i <= Gels.UBound(); ++i)
        if (Gels(i).Alias == alias) return &Gels(i);
    return nullptr;
}

// The transmission through one more gel of T percent. The product t x T is a 16-bit product:
// one that overflows leaves t as it was.
void Filter(int16_t& t, int16_t T) {
    if (T <= 0) return;
    if (t <= 0) {
        t = T;
        return;
    }
    // Multiplied in 32 bits so that an overflow is seen before the result is narrowed. Starting
    // from 100, gels of 50 and 30 percent give 5000 / 100 = 50 and then 1500 / 100 = 15.
    const int32_t product = static_cast<int32_t>(t) * T;
    if (product < INT16_MIN || product > INT16_MAX) return;
    t = vb::CInt(static_cast<double>(product) / 100.0);
}

// The maker's letter and the gel's number as Format(number, "0#") writes it: at least two
// digits. A number not below 0 is written here (every colour label of a plan writes one).
std::string GelCode(const GelColor& gel) {
    const int32_t number = gel.ColorNumber;
    // A maker beginning with A gives "A05" for number 5 and "A120" for number 120.
    std::string code = vb::Left(gel.Manuf, 1);
    if (number < 0) return code + vb::Format(number, "0#");
    if (number < 10) code += '0';
    return code + std::to_string(number);
}

bool NoGel(const std::string& g) {
    return g.empty() || g == "0";
}

std::string ScrollerText(const Instrument& unit, const DisplayPreferencesRecord& show) {
    if (show.ShowScrollerCh == 0) return {};
    const DmxAccessoryPatch& patch = unit.AccessoryPatches(kScrollerSlot);
    const std::string s = vb::Trim(patch.StartChan);
    const double v = vb::Val(patch.DMXAddr);
    // An address that would not fit 16 bits after rounding never reaches CInt; it becomes 0 and
    // counts as no address.
    const int16_t n = (v > -32768.5 && v < 32767.5) ? vb::CInt(v) : 0;
    const std::string p = UniversePrefix(patch.Bus);
    // Channel "12" with address "101" in universe "2" gives "12/2.101 " while several universes
    // are in use; without the channel it gives "2.101 ".
    if (!s.empty() && n > 0) return s + "/" + p + vb::CStr(int32_t{n}) + " ";
    if (!s.empty()) return s + " ";
    if (n > 0) return p + vb::CStr(int32_t{n}) + " ";
    return {};
}

std::string ColourLabel(int32_t index, const Instrument& unit, const FixtureType* type,
                        const DisplayPreferencesRecord& show) {
    std::string label;
    // The percentage starts at full transmission and is carried through the whole loop, to be used
    // only for the illuminance below.
    int16_t t = 100;
    for (int c : Cells(type)) {
        const std::string& g = unit.GelNumber(c);
        // The second gel of a cell is kept one full set of circuits further on: with 12 circuits,
        // cell 3 has its gels at 3 and 15.
        const std::string& g2 = unit.GelNumber(c + kInstrumentCircuits);
        if (!g.empty() && show.ShowColorNum != 0 && vb::Trim(g) != "0") {
            if (SHOWCOLORALIAS != 0) {
                label += g + " ";
                if (!NoGel(g2)) label = vb::Trim(label) + "/" + g2 + " ";
            } else {
                if (const GelColor* gel = FindGel(g)) {
                    label += GelCode(*gel) + " ";
                    Filter(t, gel->Transmission);
                }
                if (!NoGel(g2)) {
                    if (const GelColor* gel = FindGel(g2)) {
                        // Trimming removes the blank written after the first gel, so "A05 " and a
                        // second gel A12 join as "A05/A12 ".
                        label = vb::Trim(label) + "/" + GelCode(*gel) + " ";
                        Filter(t, gel->Transmission);
                    }
                }
            }
        } else if (!unit.Accessory.empty() && vb::InStr(unit.Accessory, "N") > 0) {
            // The scroller's text replaces the label instead of being added to it, so a fixture of
            // several cells does not repeat it. ColourBound takes a maximum for the same reason.
            label = ScrollerText(unit, show);
        } else if (SHOWNOCOLOR != 0 && show.ShowColorNum != 0 && g.empty()) {
            label += NOCOLOR + " ";
        }
    }
    if (unit.BeamOn != 0) {
        const double f = GetIlluminanceAtFocus(index, t);
        // The range test keeps CLng within 32 bits. A result outside it, or one that is not a
        // number, leaves the value empty and only the unit is written.
        const std::string value =
            (f > -2147483648.5 && f < 2147483647.5) ? vb::CStr(vb::CLng(f)) : std::string();
        label += " " + value + (MeasureSystem == 1 ? "fc" : "lux");
    }
    return label;
}

std::string ChannelLabel(const Instrument& unit, const FixtureType* type) {
    std::string label;
    if (!type || type->NumCircuits == 0 ||
        (vb::InStr(type->Type, "STRIP") > 0 && type->Moveable != 0)) {
        // A type without cells and a moving strip both show channel 1 alone, however many circuits
        // the strip has.
        label = unit.ChannelNumber(1);
    } else {
        for (int c : Cells(type)) label += vb::Trim(unit.ChannelNumber(c)) + " ";
    }
    // Only a label that is a lone "0" is dropped. The untrimmed text is returned;
    // GetInstrumentLabelText trims it.
    return vb::Trim(label) == "0" ? std::string() : label;
}

std::string DimmerLabel(const Instrument& unit, const FixtureType* type,
                        const DisplayPreferencesRecord& show) {
    const std::string p = UniversePrefix(unit.DMXUniverse(1));
    if (unit.Automated == 0) {
        std::string label;
        if (!type || type->NumCircuits == 0) {
            label = p + vb::CStr(int32_t{unit.DimmerNumber(1)});
        } else {
            // Cells without a dimmer are passed over, so dimmers 7, 0 and 9 in cells 1 to 3 give
            // "7 9 " when numbered upward.
            for (int c : Cells(type))
                if (unit.DimmerNumber(c) > 0)
                    label += p + vb::CStr(int32_t{unit.DimmerNumber(c)}) + " ";
        }
        return label == "0" ? std::string() : label;
    }
    if (unit.DMXAssign <= 0) return {};
    // The last address counts the first one in: 24 channels from 101 give "101-124".
    const int32_t first = unit.DMXAssign;
    // ShowDMXEndAddr hides the end address when it is set.
    if (type && type->NumDMXCh > 1 && show.ShowDMXEndAddr == 0)
        return p + vb::CStr(first) + "-" + vb::CStr(first + type->NumDMXCh - 1);
    return p + vb::CStr(first);
}

// One value per cell, or element 1 when the type has no cells (or `single` says so).
std::string PerCell(const FixedArray<std::string, 1, kInstrumentCircuits>& values,
                    const FixtureType* type, bool single) {
    // Element 1 is returned as stored. The circuit label sets `single` for automated units, while
    // the purpose label never does.
    if (single || !type || type->NumCircuits == 0) return values(1);
    std::string label;
    for (int c : Cells(type)) label += values(c) + " ";
    return label;
}

// CStr of an angle of at least 1: a whole number below a million is its digits (most field
// angles), written here.
std::string AngleText(float angle) {
    // The limit also keeps the cast well inside 32 bits. An angle of 26 gives "26", while 26.5
    // goes through CStr.
    if (angle < 1e6f && std::floor(angle) == angle)
        return std::to_string(static_cast<int32_t>(angle));
    return vb::CStr(angle);
}

std::string FieldAngleLabel(const FixtureType* type) {
    if (!type) return {};
    if (vb::UCase(type->TypeMod) == "ZOOM") return "ZOOM";
    // The first angle of at least 1 wins, in the order maximum, middle, minimum; a smaller value
    // counts as not given. A maximum of 0 and a middle of 36 give "36".
    if (type->AngleFMax >= 1) return AngleText(type->AngleFMax);
    if (type->AngleFMid >= 1) return AngleText(type->AngleFMid);
    if (type->AngleFMin >= 1) return AngleText(type->AngleFMin);
    return {};
}

// The caller must have checked that `index` is in Instruments and that DisplayPreferences has
// entry 1. The text may still have blanks at its ends. RawLabelBound has to keep a matching case
// for each slot here.
std::string RawLabel(int32_t index, int16_t slot, int32_t symbolIndex) {
    const Instrument& unit = Instruments(index);
    const DisplayPreferencesRecord& show = DisplayPreferences(1);
    const FixtureType* type = UnitFixtureType(unit);
    switch (slot) {
        case kLabelUnitNumber:
            return show.ShowInstNums != 0 ? unit.Number : std::string();
        case kLabelColour:
            return ColourLabel(index, unit, type, show);
        case kLabelChannel:
            return show.ShowChannelNums != 0 ? ChannelLabel(unit, type) : std::string();
        case kLabelDimmer:
            return show.ShowDimmerNums != 0 ? DimmerLabel(unit, type, show) : std::string();
        case kLabelCircuit:
            return show.ShowCircuitNums != 0
                       ? PerCell(unit.CircuitNumber, type, unit.Automated != 0)
                       : std::string();
        case kLabelPurpose:
            return show.ShowInstPurpose != 0 ? PerCell(unit.Purpose, type, false) : std::string();
        case kLabelWattage: {
            if (show.ShowWattage == 0) return {};
            const std::string w = vb::CStr(int32_t{unit.Load});
            return vb::Val(w) < 1 ? std::string() : w;
        }
        case kLabelLamp:
            return show.ShowLamping != 0 ? unit.Lamp : std::string();
        case kLabelFieldAngle:
            return show.ShowFieldAngle != 0 ? FieldAngleLabel(type) : std::string();
        case kLabelUserLabel:
            if (show.ShowUserLabel == 0) return {};
            // Unlike the instrument, the symbol index is not checked by the public functions, so
            // it is tested here before the table is read.
            if (!SymbolLibrary.IsCreated() || symbolIndex < 0 ||
                symbolIndex > SymbolLibrary.UBound())
                return {};
            return SymbolLibrary(symbolIndex).Texts(10).String;
        default:
            return {};
    }
}

// The most characters vb::CStr writes for a 32-bit whole number, and for a single.
constexpr size_t kLongDigits = 11;
// The longest 16-bit number, -32768, has 6 characters; the longest 32-bit one, -2147483648, has
// 11.
constexpr size_t kShortDigits = 6;

// The cells Cells(type) gives, counted.
size_t CellCount(const FixtureType* type) {
    // A sum of lengths does not depend on the order of the cells, so no list is built.
    return type ? static_cast<size_t>(std::clamp<int>(type->NumCircuits, 0, kInstrumentCircuits))
                : 0;
}

size_t PerCellBound(const FixedArray<std::string, 1, kInstrumentCircuits>& values,
                    const FixtureType* type, bool single) {
    if (single || !type || type->NumCircuits == 0) return values(1).size();
    size_t n = 0;
    // The extra 1 is the blank that PerCell writes after each value.
    for (size_t c = 1; c <= CellCount(type); ++c) n += values(static_cast<int>(c)).size() + 1;
    return n;
}

// The characters vb::CStr writes for `n`.
size_t Digits(int64_t n) {
    // A negative number starts at 2 for its sign and first digit. Dividing before the sign is
    // turned keeps even the lowest 64-bit value in range. For -45, d starts at 2, n becomes 4, and
    // one pass gives 3.
    size_t d = n < 0 ? 2 : 1;
    for (n = n < 0 ? -(n / 10) : n / 10; n != 0; n /= 10) ++d;
    return d;
}

// At least as long as ColourLabel's text, taking each cell's branch as it does: a gel's code
// is given its longest form (one letter of the maker and a 16-bit number), a scroller's text
// its stored values in full.
size_t ColourBound(const Instrument& unit, const FixtureType* type,
                   const DisplayPreferencesRecord& show) {
    constexpr size_t kGelCode = 1 + kShortDigits;
    const DmxAccessoryPatch& patch = unit.AccessoryPatches(kScrollerSlot);
    // The 3 stands for the slash, the point after the universe and the closing blank.
    const size_t scroller = patch.StartChan.size() + patch.Bus.size() + 3 + kShortDigits;
    const bool scrolls = !unit.Accessory.empty() && vb::InStr(unit.Accessory, "N") > 0;
    size_t n = 0;
    for (size_t c = 1; c <= CellCount(type); ++c) {
        const int cell = static_cast<int>(c);
        const std::string& g = unit.GelNumber(cell);
        const std::string& g2 = unit.GelNumber(cell + kInstrumentCircuits);
        if (!g.empty() && show.ShowColorNum != 0 && vb::Trim(g) != "0") {
            // The 2 covers the slash and a blank. With gel codes a cell of two gels is given 7 + 1
            // + 2 + 7 = 17 characters, where "A05/A12 " needs 8.
            const size_t second = NoGel(g2) ? 0 : 2 + (SHOWCOLORALIAS != 0 ? g2.size() : kGelCode);
            n += (SHOWCOLORALIAS != 0 ? g.size() : kGelCode) + 1 + second;
        } else if (scrolls) {
            // A maximum is enough, since ColourLabel replaces its text here; lengths already
            // counted for earlier cells are kept, which can only make the bound larger.
            n = std::max(n, scroller);
        } else if (SHOWNOCOLOR != 0 && show.ShowColorNum != 0 && g.empty()) {
            n += NOCOLOR.size() + 1;
        }
    }
    // One blank, the longest 32-bit number, and "lux" as the longer of the two units.
    if (unit.BeamOn != 0) n += 1 + kLongDigits + 3;
    return n;
}

size_t DimmerBound(const Instrument& unit, const FixtureType* type) {
    // The prefix is counted whether or not UniversePrefix would write it, which spares reading the
    // universe's value.
    const size_t prefix = unit.DMXUniverse(1).size() + 1;
    if (unit.Automated == 0) {
        if (!type || type->NumCircuits == 0) return prefix + Digits(unit.DimmerNumber(1));
        size_t n = 0;
        for (size_t c = 1; c <= CellCount(type); ++c)
            n += prefix + Digits(unit.DimmerNumber(static_cast<int>(c))) + 1;
        return n;
    }
    // Room for two addresses and the dash between them, even if only the first is shown.
    return prefix + 2 * kLongDigits + 1;
}

// The characters vb::CStr writes for a single: a whole number's digits, else at most 7
// significant ones with a sign, a point and an exponent.
size_t SingleBound(float v) {
    if (std::fabs(v) < 1e6f && std::floor(v) == v) return Digits(static_cast<int64_t>(v));
    return 16;
}

size_t FieldAngleBound(const FixtureType* type) {
    if (!type) return 0;
    // The bound never falls below this for a known type, because the type's TypeMod is not
    // compared here and the label may turn out to be "ZOOM".
    const size_t zoom = 4;  // "ZOOM"
    if (type->AngleFMax >= 1) return std::max(zoom, SingleBound(type->AngleFMax));
    if (type->AngleFMid >= 1) return std::max(zoom, SingleBound(type->AngleFMid));
    if (type->AngleFMin >= 1) return std::max(zoom, SingleBound(type->AngleFMin));
    return zoom;
}

size_t RawLabelBound(int32_t index, int16_t slot, int32_t symbolIndex) {
    const Instrument& unit = Instruments(index);
    const DisplayPreferencesRecord& show = DisplayPreferences(1);
    const FixtureType* type = UnitFixtureType(unit);
    switch (slot) {
        case kLabelUnitNumber:
            return show.ShowInstNums != 0 ? unit.Number.size() : 0;
        case kLabelColour:
            return ColourBound(unit, type, show);
        case kLabelChannel:
            if (show.ShowChannelNums == 0) return 0;
            // ChannelLabel may take channel 1 alone or list the cells. The larger of both lengths
            // holds either way, without testing for a moving strip.
            return std::max(unit.ChannelNumber(1).size(),
                            PerCellBound(unit.ChannelNumber, type, false));
        case kLabelDimmer:
            return show.ShowDimmerNums != 0 ? DimmerBound(unit, type) : 0;
        case kLabelCircuit:
            return show.ShowCircuitNums != 0
                       ? PerCellBound(unit.CircuitNumber, type, unit.Automated != 0)
                       : 0;
        case kLabelPurpose:
            return show.ShowInstPurpose != 0 ? PerCellBound(unit.Purpose, type, false) : 0;
        case kLabelWattage:
            return show.ShowWattage != 0 ? Digits(unit.Load) : 0;
        case kLabelLamp:
            return show.ShowLamping != 0 ? unit.Lamp.size() : 0;
        case kLabelFieldAngle:
            return show.ShowFieldAngle != 0 ? FieldAngleBound(type) : 0;
        case kLabelUserLabel:
            if (show.ShowUserLabel == 0 || !SymbolLibrary.IsCreated() || symbolIndex < 0 ||
                symbolIndex > SymbolLibrary.UBound())
                return 0;
            return SymbolLibrary(symbolIndex).Texts(10).String.size();
        default:
            return 0;
    }
}

}  // namespace

size_t InstrumentLabelLengthBound(int32_t instrument, int16_t slot, int32_t symbolIndex) {
    // Entry 0 is refused as well, since instruments count from 1. These tests must stay the same
    // as in GetInstrumentLabelText, so that a bound of 0 goes with an empty text.
    if (!Instruments.IsCreated() || instrument < 1 || instrument > Instruments.UBound()) return 0;
    if (!DisplayPreferences.IsCreated() || DisplayPreferences.UBound() < 1) return 0;
    return RawLabelBound(instrument, slot, symbolIndex);
}

std::string GetInstrumentLabelText(int32_t instrument, int16_t slot, int32_t symbolIndex) {
    if (!Instruments.IsCreated() || instrument < 1 || instrument > Instruments.UBound()) return {};
    if (!DisplayPreferences.IsCreated() || DisplayPreferences.UBound() < 1) return {};
    // Trimming can only shorten the text, so the bound found for the untrimmed label still holds.
    return vb::Trim(RawLabel(instrument, slot, symbolIndex));
}
