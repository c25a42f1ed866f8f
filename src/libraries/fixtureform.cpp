/*
 * Moves one fixture type record between its table and the boxes of the library editor.
 * ShowFixtureType turns the record's numbers into texts and adds what has to be looked up, such as
 * the list entry, the accessory names and the lamp's wattage. StoreFixtureType parses the texts
 * back and compares them with a copy of the form taken at showing, so an untouched box causes no
 * write. A store can also change the Instruments and Lamps tables. RefusedFixtureFields belongs
 * before a store, because the store passes over a failed conversion without telling the user.
 */
#include "libraries/fixtureform.h"

#include <cmath>

#include "base/resumenext.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sort_tables.h"
#include "platform/ui/userinterface.h"

namespace {

std::string Num(float value) {
    return vb::CStr(value);
}
// An int16_t argument promotes to this overload instead of converting to float. Whole numbers
// therefore keep all their digits, where a float would turn 16777217 into 16777216.
std::string Num(int32_t value) {
    return vb::CStr(value);
}

// The row's instruments: every record, deleted ones too, whose type number is `index`.
template <class F>
void ForEachInstrumentOfType(int32_t index, F&& act) {
    if (!Instruments.IsCreated()) return;
    for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
        Instrument& unit = Instruments(i);
        int32_t type = 0;
        // An instrument whose Type does not convert to a number is skipped, and the walk goes on
        // with the next one.
        if (!ResumeNext()([&] { type = unit.Type.ToLong(); })) continue;
        // The IsEmpty test keeps an instrument without a type from being taken for type 0, the
        // value `type` starts with.
        if (!unit.Type.IsEmpty() && type == index) act(unit);
    }
}

}  // namespace

int32_t TypeListEntryFor(const std::vector<std::string>& list, const std::string& type) {
    if (list.empty()) return -1;
    const std::string upper = vb::UCase(type);
    const bool strip = upper.find("STRIP") != std::string::npos;
    for (size_t i = 0; i < list.size(); ++i) {
        const std::string entry = vb::UCase(list[i]);
        // An empty entry is contained in every text, so the strip search has to leave it out or a
        // blank list line would always win.
        if (strip ? (!entry.empty() && upper.find(entry) != std::string::npos) : entry == upper)
            return static_cast<int32_t>(i);
    }
    return static_cast<int32_t>(list.size()) - 1;
}

std::string AccessoryNamesOf(const std::string& codes) {
    std::string names;
    // Each character is one code. The separator is added outside the guarded step, so a code that
    // no row has still leaves its ", ": with only B known, "AB" gives ", " followed by B's name
    // and ", ".
    for (char code : codes) {
        ResumeNext()([&] {
            for (int32_t row = 0; row <= AccessoryKinds.UBound(); ++row)
                if (AccessoryKinds(row).Code == std::string(1, code)) {
                    names += AccessoryKinds(row).Name;
                    break;
                }
        });
        names += ", ";
    }
    return names;
}

void ShowFixtureChannels(FixtureForm& form, const FixtureType& type) {
    // The sign is dropped, so a stored -1 shows as kind 1. Any other value outside 1 to 3 shows as
    // 3, and that includes 0, which is why ShowFixtureType comes here only for a nonzero Moveable.
    const int moving = std::abs(static_cast<int>(type.Moveable));
    form.AutoType = (moving >= 1 && moving <= 3) ? static_cast<int16_t>(moving) : int16_t{3};
    form.NumChans = Num(type.NumDMXCh);
    form.PAN = Num(type.PAN);
    form.TILT = Num(type.TILT);
    form.Parameter[0] = Num(type.ChPan(0));
    form.Parameter[1] = Num(type.ChPan(1));
    form.Parameter[2] = Num(type.ChTilt(0));
    form.Parameter[3] = Num(type.ChTilt(1));
    form.Parameter[4] = Num(type.ChDimmer);
    // An offset of 0 means the fixture lacks the channel: the check is off and the box reads "0".
    form.ParameterCheck[5] = type.ChColor != 0;
    form.Parameter[5] = Num(type.ChColor != 0 ? type.ChColor : 0);
    // One check, element 6, stands for cyan, yellow and magenta together. With ChCyan 0 the other
    // two boxes show "0" even if the record holds offsets for them, and those stay in the record
    // until a box or the check is edited.
    form.ParameterCheck[6] = type.ChCyan != 0;
    form.Parameter[6] = Num(type.ChCyan != 0 ? type.ChCyan : 0);
    form.Parameter[7] = Num(type.ChCyan != 0 ? type.ChYellow : 0);
    form.Parameter[8] = Num(type.ChCyan != 0 ? type.ChMagenta : 0);
    form.ParameterCheck[9] = type.ChIris != 0;
    form.Parameter[9] = Num(type.ChIris != 0 ? type.ChIris : 0);
}

namespace {

void ResetChannelPage(FixtureForm& form) {
    form.NumChans = form.PAN = form.TILT = "0";
    for (std::string& p : form.Parameter) p = "0";
    form.ParameterCheck = {};
    form.AutoType = 0;
}

}  // namespace

void ShowFixtureType(FixtureForm& form, const VbArray<FixtureType>& table, int32_t index) {
    // Index 0 passes only when the table also has a record 1. On a refusal the form keeps whatever
    // it showed before.
    if (!table.IsCreated() || table.UBound() < 1 || index < 0 || index > table.UBound()) return;
    const FixtureType& t = table(index);
    form.refID = Num(t.refID);
    form.Qty = Num(t.Qty);
    form.Price = vb::Format(t.Price1, "######0.00");
    form.Graphic = t.Graphic;
    form.AltGraphic = t.GraphicAlt;
    form.Manuf = t.Manuf;
    // The type as the list writes it: one spelling of fluorescent, and every strip light STRIP.
    std::string type = t.Type;
    if (vb::UCase(type) == "FLUORESCENT") type = "FLOURESCENT";
    // Shortening to STRIP before the lookup matters: for "LED STRIP" the lookup takes the first
    // entry contained in the text, which would be "LED" if that came earlier in the list.
    if (vb::UCase(type).find("STRIP") != std::string::npos) type = "STRIP";
    // A type text the list lacks selects the last entry, so the box can differ from the record.
    // StoreFixtureType then writes the type only if the box was changed after showing.
    const int32_t entry = TypeListEntryFor(form.InstTypeList, type);
    if (entry >= 0) form.InstType = form.InstTypeList[static_cast<size_t>(entry)];
    form.TypeMod = t.TypeMod;
    form.Model = t.Model;
    form.Lamps = Num(std::max<int32_t>(t.NumLamps, 1));
    form.Circuits = Num(std::max<int32_t>(t.NumCircuits, 1));
    const bool metric = MeasureSystem == 2;
    form.LampSpaceUnit = metric ? "mm" : "in";
    form.LampSpaceEnabled = type == "STRIP";
    // The record keeps the spacing in inches, so metric display divides by inches per millimetre:
    // 12 becomes "304.8". Only strip lights have a spacing; the box is blank for the others.
    if (!form.LampSpaceEnabled)
        form.LampSpace.clear();
    else
        form.LampSpace = metric ? vb::Format(t.LampSpacing / 0.03937, "###.0") : Num(t.LampSpacing);
    form.fxVoltage = Num(t.FxVoltage);
    form.fxWattage = Num(t.FxWattage);
    form.LampCode = t.Lamp;
    form.Wattage = Num(t.LampWattage);
    // The record's own wattage is the fallback. The first lamp whose code matches in any letter
    // case replaces it, so a wattage changed in the lamp table shows here at once.
    if (Lamps.IsCreated())
        for (int32_t l = 1; l <= Lamps.UBound(); ++l)
            if (vb::LCase(Lamps(l).Code) == vb::LCase(t.Lamp)) {
                form.Wattage = Num(Lamps(l).Wattage);
                break;
            }
    form.AvailAccyTag = t.Accessories;
    form.AvailAccyCaption = AccessoryNamesOf(t.Accessories);
    form.MOL = {Num(t.MOLI), Num(t.MOLM)};
    form.MOW = {Num(t.MOWI), Num(t.MOWM)};
    form.MOH = {Num(t.MOHI), Num(t.MOHM)};
    form.YLEN = {Num(t.YLENI), Num(t.YLENM)};
    form.Weight = {Num(t.WtI), Num(t.WtM)};
    form.LSOffset = {Num(t.LSShiftYI), Num(t.LSShiftYM)};
    form.GelWidth = {Num(t.GelWidI), Num(t.GelWidM)};
    form.GelHeight = {Num(t.GelHgtI), Num(t.GelHgtM)};
    form.GoboSize = t.GoboSize;
    form.GoboOD = Num(t.GoboOD);
    form.GoboID = Num(t.GoboID);
    form.GoboNote = t.GoboNotes;
    if (t.Moveable != 0)
        ShowFixtureChannels(form, t);
    else
        ResetChannelPage(form);
    form.BA = {Num(t.AngleBMin), Num(t.AngleBMid), Num(t.AngleBMax)};
    form.FA = {Num(t.AngleFMin), Num(t.AngleFMid), Num(t.AngleFMax)};
    form.MF = {Num(t.MFMin), Num(t.MFMid), Num(t.MFMax)};
    form.PC = {Num(t.PCMin), Num(t.PCMid), Num(t.PCMax)};
    const int focus = std::abs(static_cast<int>(t.FixFoc));
    form.FixFocus = static_cast<int16_t>(focus <= 2 ? focus : 1);
    if (t.FixFoc >= -1 && t.FixFoc <= 1) form.MinLevelThres = Num(t.MinLevel);
    form.InstPic = t.PicFile;
    form.Notes = t.Notes;
}

void UpdateInstLamp(int32_t index) {
    if (!FixtureTypes.IsCreated() || index < 0 || index > FixtureTypes.UBound()) return;
    const std::string lamp = FixtureTypes(index).Lamp;
    ForEachInstrumentOfType(index, [&](Instrument& unit) { unit.Lamp = lamp; });
}

bool AddLampToInventory(const LampType& lamp) {
    // This comes before the capacity check, so the design counts as modified even when the lamp is
    // refused.
    DesignModified = -1;
    // Creates the table with row 0 alone. The first lamp then lands in row 1, where the loops over
    // Lamps begin.
    if (!Lamps.IsCreated()) Lamps.ReDim(0);
    const int32_t n = Lamps.UBound() + 1;
    // `n` is the row the new lamp will take. The capacity has to be secured for it before Grow is
    // called below.
    if (!GrowLampCapacity(n)) {
        MsgBox("Maximum number of Lamps possible is " + vb::CStr(static_cast<int32_t>(MaxLamps)),
               vbOKOnly);
        return false;
    }
    // Only the code and wattage are taken over; every other field keeps the default of a new
    // LampType, whatever the caller's record holds.
    LampType added;
    added.Code = lamp.Code;
    added.Wattage = lamp.Wattage;
    Lamps(Lamps.Grow()) = added;
    return true;
}

std::vector<std::string> LiveLampCodes() {
    std::vector<std::string> codes;
    if (!Lamps.IsCreated()) return codes;
    for (int32_t l = 1; l <= Lamps.UBound(); ++l)
        if (Lamps(l).Flag != -1 && !Lamps(l).Code.empty()) codes.push_back(Lamps(l).Code);
    return codes;
}

namespace {

// Storing one field: `edited` says whether its box changed since it was shown.
struct EditedBoxes {
    const FixtureForm& form;
    // The form as it was last shown, or null for a new entry, in which case every box counts as
    // edited and is written.
    const FixtureForm* shown;

    template <class M>
    bool Edited(M FixtureForm::*member) const {
        return shown == nullptr || form.*member != shown->*member;
    }
    // Compares a single element, so editing the inch box of a pair does not cause the millimetre
    // field to be rewritten.
    template <class T, size_t N>
    bool Edited(std::array<T, N> FixtureForm::*member, size_t i) const {
        return shown == nullptr || (form.*member)[i] != (shown->*member)[i];
    }
};

// Val reads the number at the start of the text: "12.5 in" gives 12.5, and an emptied box gives 0
// instead of failing.
float LeadingSingle(const std::string& text) {
    return vb::CSng(vb::Val(text));
}

}  // namespace

std::string RefusedFixtureFields(const FixtureForm& form) {
    struct Box {
        const char* label;
        const std::string* text;
        double low, high;
        bool leading;  // read as its leading number; else only a numeric text is read at all
    };
    const Box boxes[] = {{"Qty in Stock", &form.Qty, -2147483648.0, 2147483647.0, true},
                         {"Reference ID", &form.refID, -2147483648.0, 2147483647.0, true},
                         {"Fixture Voltage", &form.fxVoltage, -32768, 32767, false},
                         {"Fixture Wattage", &form.fxWattage, -32768, 32767, false}};
    std::string lines;
    for (const Box& box : boxes) {
        const std::string text = vb::Trim(*box.text);
        // Texts the store would not read as a number are passed over here, since they leave the
        // record as it is and need no message.
        if (text.empty() || (!box.leading && !vb::IsNumeric(text))) continue;
        // Rounds as the conversions do, halves to the even number, before testing the range:
        // "32767.4" becomes 32767 and fits, while "32767.5" becomes 32768 and is reported.
        const double rounded = std::nearbyint(vb::Val(text));
        if (std::isfinite(rounded) && rounded >= box.low && rounded <= box.high) continue;
        lines += NewLineText + box.label + ": \"" + text + "\" is not a whole number from " +
                 vb::CStr(static_cast<int32_t>(box.low)) + " to " +
                 vb::CStr(static_cast<int32_t>(box.high)) + ".";
    }
    if (lines.empty()) return {};
    return "These values cannot be stored:" + lines + NewLineText +
           "Correct them and choose Update again.";
}

bool StoreFixtureType(FixtureForm& form, int32_t index, const FixtureForm* shown) {
    if (!FixtureTypes.IsCreated() || index < 1 || index > FixtureTypes.UBound()) return false;
    // `t` refers into FixtureTypes, so nothing called from here on may resize that table.
    FixtureType& t = FixtureTypes(index);
    const EditedBoxes s{form, shown};
    // Each conversion runs in its own step and assigns only after it has succeeded. A text that
    // fails therefore leaves the old value and does not stop the later fields.
    ResumeNext step;
    using F = FixtureForm;
    // A text box read as a leading number into a float field, an array box likewise.
    const auto real = [&](float& field, std::string F::*box) {
        if (s.Edited(box)) step([&] { field = LeadingSingle(form.*box); });
    };
    const auto reals = [&](float& field, auto box, size_t i) {
        if (s.Edited(box, i)) step([&] { field = LeadingSingle((form.*box)[i]); });
    };
    if (s.Edited(&F::refID)) step([&] { t.refID = vb::CLng(vb::Val(form.refID)); });
    if (s.Edited(&F::Qty)) step([&] { t.Qty = vb::CLng(vb::Val(form.Qty)); });
    real(t.Price1, &F::Price);
    if (s.Edited(&F::Graphic)) t.Graphic = form.Graphic;
    if (s.Edited(&F::AltGraphic)) t.GraphicAlt = form.AltGraphic;
    if (s.Edited(&F::Manuf)) {
        t.Manuf = vb::Trim(form.Manuf);
        // The default goes into the form as well, so the box shows what the record now holds.
        if (t.Manuf.empty()) t.Manuf = form.Manuf = "Generic";
    }
    if (s.Edited(&F::InstType)) t.Type = form.InstType;
    if (s.Edited(&F::TypeMod)) t.TypeMod = form.TypeMod;
    if (s.Edited(&F::Model)) t.Model = form.Model;
    if (s.Edited(&F::LampCode)) {
        // The old code is kept in lower case so that a change of letter case alone does not touch
        // the instruments. UpdateInstLamp reads the lamp from the record, so the new code must be
        // in place before it is called.
        const std::string before = vb::LCase(t.Lamp);
        t.Lamp = vb::Trim(form.LampCode);
        if (vb::LCase(t.Lamp) != before) UpdateInstLamp(index);
        bool known = false;
        if (Lamps.IsCreated())
            for (int32_t l = 1; l <= Lamps.UBound() && !known; ++l)
                known = vb::LCase(Lamps(l).Code) == vb::LCase(t.Lamp);
        if (!t.Lamp.empty() && !known) {
            LampType lamp;
            lamp.Code = t.Lamp;
            // The wattage has a step of its own, so a lamp with an unusable wattage text is still
            // added, with the default wattage.
            step([&] { lamp.Wattage = vb::CInt(vb::Val(form.Wattage)); });
            step([&] {
                AddLampToInventory(lamp);
                LampLibrarySort();
            });
            // The choices are rebuilt after the sort so that they follow the table's new order.
            // The code is then set again in its trimmed form.
            form.LampCodeList = LiveLampCodes();
            form.LampCode = t.Lamp;
        }
    }
    // There is no Val here, unlike for Qty: "120V" does not convert, so the old voltage stays
    // instead of becoming 120.
    if (s.Edited(&F::fxVoltage)) step([&] { t.FxVoltage = vb::CInt(form.fxVoltage); });
    if (s.Edited(&F::fxWattage)) step([&] { t.FxWattage = vb::CInt(form.fxWattage); });
    if (s.Edited(&F::Lamps)) {
        step([&] { t.NumLamps = vb::CInt(form.Lamps); });
        // The floor also applies when the conversion failed, but only for an edited box. A record
        // with 0 lamps that was merely shown keeps its 0.
        if (t.NumLamps < 1) t.NumLamps = 1;
    }
    if (s.Edited(&F::Circuits)) {
        step([&] { t.NumCircuits = vb::CInt(form.Circuits); });
        if (t.NumCircuits < 1) t.NumCircuits = 1;
    }
    // The switch is compared too, because changing the type away from a strip light has to clear
    // the spacing even if the text is the same.
    if (s.Edited(&F::LampSpace) || s.Edited(&F::LampSpaceEnabled)) {
        if (!form.LampSpaceEnabled)
            t.LampSpacing = 0.0f;
        else if (MeasureSystem == 2)
            step([&] {
                // Millimetres are turned into inches rounded to tenths: "100" gives 39.37 tenths,
                // CInt makes that 39, and 3.9 is stored.
                t.LampSpacing =
                    static_cast<float>(vb::CInt(vb::Val(form.LampSpace) / 25.4 * 10.0)) / 10.0f;
            });
        else
            t.LampSpacing = LeadingSingle(form.LampSpace);
    }
    if (s.Edited(&F::AvailAccyTag)) t.Accessories = form.AvailAccyTag;
    // Both units have their own field and are stored from their own boxes; neither is computed
    // from the other here.
    reals(t.MOLI, &F::MOL, 0);
    reals(t.MOLM, &F::MOL, 1);
    reals(t.MOWI, &F::MOW, 0);
    reals(t.MOWM, &F::MOW, 1);
    reals(t.MOHI, &F::MOH, 0);
    reals(t.MOHM, &F::MOH, 1);
    reals(t.YLENI, &F::YLEN, 0);
    reals(t.YLENM, &F::YLEN, 1);
    reals(t.LSShiftYI, &F::LSOffset, 0);
    reals(t.LSShiftYM, &F::LSOffset, 1);
    reals(t.WtI, &F::Weight, 0);
    reals(t.WtM, &F::Weight, 1);
    reals(t.GelWidI, &F::GelWidth, 0);
    reals(t.GelWidM, &F::GelWidth, 1);
    reals(t.GelHgtI, &F::GelHeight, 0);
    reals(t.GelHgtM, &F::GelHeight, 1);
    if (s.Edited(&F::GoboSize)) t.GoboSize = vb::Trim(form.GoboSize);
    real(t.GoboOD, &F::GoboOD);
    real(t.GoboID, &F::GoboID);
    if (s.Edited(&F::GoboNote)) t.GoboNotes = vb::Trim(form.GoboNote);
    // The channel page: a conventional fixture keeps its offsets.
    if (s.Edited(&F::AutoType)) t.Moveable = form.AutoType;
    if (form.AutoType != 0) {
        const auto whole = [&](int16_t& field, std::string F::*box) {
            if (s.Edited(box)) step([&] { field = vb::CInt(form.*box); });
        };
        const auto offset = [&](int16_t& field, size_t i, size_t check) {
            // Switching the check alone must also write. Off stores 0 and on stores the box's
            // number, so clearing check 6 zeroes cyan, yellow and magenta through the three calls
            // below.
            if (!s.Edited(&F::Parameter, i) && !s.Edited(&F::ParameterCheck, check)) return;
            if (!form.ParameterCheck[check])
                field = 0;
            else
                step([&] { field = vb::CInt(form.Parameter[i]); });
        };
        whole(t.NumDMXCh, &F::NumChans);
        if (s.Edited(&F::PAN)) step([&] { t.PAN = vb::CInt(form.PAN); });
        if (s.Edited(&F::TILT)) step([&] { t.TILT = vb::CInt(form.TILT); });
        // The position in this array is the element of Parameter, so the order must stay the one
        // ShowFixtureChannels fills: two for pan, two for tilt, then the dimmer.
        const std::array<int16_t*, 5> plain = {&t.ChPan(0), &t.ChPan(1), &t.ChTilt(0), &t.ChTilt(1),
                                               &t.ChDimmer};
        for (size_t i = 0; i < plain.size(); ++i)
            if (s.Edited(&F::Parameter, i)) step([&] { *plain[i] = vb::CInt(form.Parameter[i]); });
        offset(t.ChColor, 5, 5);
        offset(t.ChCyan, 6, 6);
        offset(t.ChYellow, 7, 6);
        offset(t.ChMagenta, 8, 6);
        offset(t.ChIris, 9, 9);
    }
    // Taken from the record, not the form: a kind of -1 that showed as 1 and was not edited
    // reaches the instruments as -1. This runs on every store, whether or not the kind changed.
    const int16_t moving = t.Moveable;
    ForEachInstrumentOfType(index, [&](Instrument& unit) { unit.Automated = moving; });
    reals(t.AngleBMin, &F::BA, 0);
    reals(t.AngleBMid, &F::BA, 1);
    reals(t.AngleBMax, &F::BA, 2);
    reals(t.AngleFMin, &F::FA, 0);
    reals(t.AngleFMid, &F::FA, 1);
    reals(t.AngleFMax, &F::FA, 2);
    reals(t.MFMin, &F::MF, 0);
    reals(t.MFMid, &F::MF, 1);
    reals(t.MFMax, &F::MF, 2);
    // These fields are 32-bit integers, so they go through CLng instead of the float helper
    // `reals`.
    const std::array<int32_t*, 3> candela = {&t.PCMin, &t.PCMid, &t.PCMax};
    for (size_t i = 0; i < 3; ++i)
        if (s.Edited(&F::PC, i)) step([&] { *candela[i] = vb::CLng(vb::Val(form.PC[i])); });
    if (s.Edited(&F::FixFocus)) t.FixFoc = form.FixFocus;
    if (s.Edited(&F::MinLevelThres))
        step([&] { t.MinLevel = vb::CInt(vb::Val(form.MinLevelThres)); });
    if (s.Edited(&F::InstPic)) t.PicFile = form.InstPic;
    if (s.Edited(&F::Notes)) t.Notes = form.Notes;
    return true;
}

void ClearEditFields(FixtureForm& form) {
    // Starting from a fresh form means that a field added later is emptied too, unless it is
    // carried over here.
    FixtureForm cleared;
    cleared.InstTypeList = form.InstTypeList;
    cleared.InstType = form.InstType;
    cleared.LampCodeList = form.LampCodeList;
    cleared.LampSpaceUnit = form.LampSpaceUnit;
    cleared.Graphic = "Default";
    cleared.Lamps = cleared.Circuits = "1";
    cleared.Price = "0.00";
    form = std::move(cleared);
}
