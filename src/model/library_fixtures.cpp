/*
 * Keeps the design's fixture types, the manufacturers' database and the list of type names, and
 * defines how one fixture type passes to and from its library section. One ordered key table
 * serves reading and writing; between its plain rows stand custom steps that supply defaults,
 * correct counts and settle older files. Some of these steps look at fields handled earlier, so
 * the order of the table is part of its logic. The helpers at the end answer questions about the
 * running table, where a row with a Flag other than 0 keeps its number but is passed over.
 */
#include "model/library_fixtures.h"

#include <algorithm>
#include <vector>

#include "base/vbstrings.h"
#include "model/library_textnumbers.h"

namespace area_state {
// The references below stay bound to this object, so a reset has to assign into it.
FixtureLibraryState fixtureLibrary;
}

VbArray<FixtureType>& FixtureTypes = area_state::fixtureLibrary.FixtureTypes;
VbArray<FixtureType>& FixtureDatabase = area_state::fixtureLibrary.FixtureDatabase;
VbArray<std::string>& FixtureTypeNames = area_state::fixtureLibrary.FixtureTypeNames;

namespace {

// Being constexpr, the list is ready when fixtureLibrary above is built during static
// initialisation and asks for the names. "STRIP", "MOVING MIRROR" and "MOVING HEAD" also appear as
// literals in the code below, so a change to one of them must be made in both places.
constexpr const char* kBuiltInFixtureTypeNames[45] = {
    "CYC",
    "ELLIPSOIDAL",
    "FOLLOW",
    "FRESNEL",
    "AUTOMATED",
    "PAR",
    "PLANO/CONVEX",
    "SCOOP",
    "STRIP",
    "BEAM",
    "SOFT LIGHT",
    "FLOURESCENT",
    "HAND HELD",
    "HMI PAR",
    "HMI FRESNEL",
    "TUNGSTEN FRESNEL",
    "OPEN FACE",
    "SPECIAL",
    "MOVING HEAD",
    "MOVING MIRROR",
    "COLOR CHANGER",
    "EFFECTS",
    "BROAD",
    "BLACK LIGHT",
    "LED",
    "FIBER OPTIC SOURCE",
    "ARCHITECTURAL/DISPLAY",
    "SEARCH LIGHT",
    "SPACE LIGHT",
    "LASER",
    "SMOKE/HAZE",
    "PROJECTOR",
    "FLOOD",
    "STROBE",
    "SPOT BANK",
    "ARCHITECTURAL/LED",
    "MEDIA SERVER",
    "STRIP LED",
    "FLOOD LED",
    "PAR LED",
    "ELLIPSOIDAL LED",
    "FRESNEL LED",
    "LED PANEL",
    "LED VIDEO SCREEN",
    "MONOLIGHT",
};

using F = FixtureType;

using librarykeys::NumberKey;
using librarykeys::TextKey;

// A 32-bit field that the file reads back through a 16-bit conversion.
template <auto M>
constexpr FieldAccess<F> Int32ReadAs16() {
    // Starts from the plain 32-bit access and replaces only the setter, so writing still passes
    // the full value while reading goes through ToInt16Checked.
    FieldAccess<F> a = Int32<M>();
    a.setInt = [](F& r, int, int32_t v) { r.*M = ToInt16Checked(v); };
    return a;
}

void TransferRefId(F& f, std::string_view section, const KeyPass& pass) {
    TransferNumberAsText(pass, section, pass.KeyName("refID"), f.refID);
}

// Always written; a blank maker is written as "Generic" (the record keeps it blank).
void TransferManuf(F& f, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Manuf");
    if (pass.Writing()) {
        // Trimming comes before the test, so a maker of spaces alone also becomes "Generic" in the
        // file.
        std::string v = TrimSpaces(f.Manuf);
        if (v.empty()) v = "Generic";
        TransferText(pass, section, key, v);
        return;
    }
    std::string v;
    // A missing key leaves Manuf as it was.
    if (TransferText(pass, section, key, v)) f.Manuf = TrimSpaces(v);
}

// Always written: a conventional type (0) must not be taken for an older
// file's type without the key, whose code the reader derives from its name.
void TransferMoveable(F& f, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Moveable");
    if (pass.Writing()) {
        // TransferInt works on a 32-bit variable, so the 16-bit field goes through a copy in both
        // directions.
        int32_t v = f.Moveable;
        TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    const bool found = TransferInt(pass, section, key, v);
    if (found) f.Moveable = ToInt16Checked(v);
    // Runs whether or not the key was found, and may rewrite Type as well as Moveable. Type must
    // therefore already be read: an older file's "MOVING" without the key ends as "MOVING HEAD"
    // with 2.
    ApplyMovingFixtureRules(f, found);
}

// In both directions a type has at least one lamp and one circuit.
void RaiseLampCount(F& f, std::string_view, const KeyPass&) {
    // Placed directly after the NumLamps row, so on reading it corrects the count just loaded;
    // placed before it, a stored 0 would overwrite the 1. RaiseCircuitCount depends on its place
    // in the same way.
    if (f.NumLamps < 1) f.NumLamps = 1;
}
void RaiseCircuitCount(F& f, std::string_view, const KeyPass&) {
    if (f.NumCircuits < 1) f.NumCircuits = 1;
}

void TransferLampSpacing(F& f, std::string_view section, const KeyPass& pass) {
    // For these versions the key is neither read nor written. The spacing follows from Type alone,
    // and "STRIP LED" does not match.
    if (!LampSpacingStored(pass.version)) {
        if (f.Type == "STRIP") f.LampSpacing = 8.0f;
        return;
    }
    const std::string key = pass.KeyName("LampSpacing");
    if (pass.Writing()) {
        float v = f.LampSpacing;
        // A spacing of 0 is left out of the file.
        if (v != 0.0f) TransferSingle(pass, section, key, v);
        return;
    }
    float v = 0.0f;
    if (TransferSingle(pass, section, key, v)) f.LampSpacing = v;
}

// Keep Type above TransferMoveable and TransferLampSpacing, which both examine it, and keep each
// count-raising step below its count. ChPan and ChTilt start at slot 0 to match their 0 to 1
// bounds. A field without a row here is not saved.
const FieldKey<F> kFixtureKeyTable[] = {
    Key<F>("Flag", Int16<&F::Flag>()),
    TextKey("Alias", Text<&F::Alias>()),
    Custom<F>(&TransferRefId),
    NumberKey("Qty", Int32<&F::Qty>()),
    NumberKey("Price1", Single<&F::Price1>()),
    NumberKey("Price2", Single<&F::Price2>()),
    TextKey("Graphic", Text<&F::Graphic>()),
    NumberKey("GraphIndex1", Int32ReadAs16<&F::GraphIndex1>()),
    TextKey("GraphicAlt", Text<&F::GraphicAlt>()),
    NumberKey("GraphIndex2", Int32ReadAs16<&F::GraphIndex2>()),
    TextKey("Graph3D", Text<&F::Graph3D>()),
    NumberKey("Graph3DScale", Single<&F::Graph3DScale>()),
    Custom<F>(&TransferManuf),
    TextKey("Type", Text<&F::Type>()),
    TextKey("TypeMod", Text<&F::TypeMod>()),
    TextKey("Model", Text<&F::Model>()),
    Custom<F>(&TransferMoveable),
    NumberKey("IsLED", Int16<&F::IsLED>()),
    NumberKey("FxVoltage", Int16<&F::FxVoltage>()),
    NumberKey("FxWattage", Int16<&F::FxWattage>()),
    TextKey("Lamp", Text<&F::Lamp>()),
    TextKey("LightSource", Text<&F::LightSource>()),
    TextKey("CRI", Text<&F::CRI>()),
    TextKey("ColourTemperature", Text<&F::ColourTemperature>()),
    NumberKey("NumLamps", Int16<&F::NumLamps>()),
    Custom<F>(&RaiseLampCount),
    NumberKey("NumCircuits", Int16<&F::NumCircuits>()),
    Custom<F>(&RaiseCircuitCount),
    Custom<F>(&TransferLampSpacing),
    TextKey("Accessories", Text<&F::Accessories>()),
    NumberKey("MOLI", Single<&F::MOLI>()),
    NumberKey("MOLM", Single<&F::MOLM>()),
    NumberKey("MOWI", Single<&F::MOWI>()),
    NumberKey("MOWM", Single<&F::MOWM>()),
    NumberKey("MOHI", Single<&F::MOHI>()),
    NumberKey("MOHM", Single<&F::MOHM>()),
    NumberKey("YLENI", Single<&F::YLENI>()),
    NumberKey("YLENM", Single<&F::YLENM>()),
    NumberKey("LSShiftYI", Single<&F::LSShiftYI>()),
    NumberKey("LSShiftYM", Single<&F::LSShiftYM>()),
    NumberKey("WtI", Single<&F::WtI>()),
    NumberKey("WtM", Single<&F::WtM>()),
    NumberKey("GelWidI", Single<&F::GelWidI>()),
    NumberKey("GelWidM", Single<&F::GelWidM>()),
    NumberKey("GelHgtI", Single<&F::GelHgtI>()),
    NumberKey("GelHgtM", Single<&F::GelHgtM>()),
    TextKey("GoboSize", Text<&F::GoboSize>()),
    NumberKey("GoboID", Single<&F::GoboID>()),
    NumberKey("GoboOD", Single<&F::GoboOD>()),
    TextKey("GoboNotes", Text<&F::GoboNotes>()),
    NumberKey("PAN", Single<&F::PAN>()),
    NumberKey("TILT", Single<&F::TILT>()),
    NumberKey("NumDMXCh", Int16<&F::NumDMXCh>()),
    SlotKey<F>("ChPan", 1, SlotInt16<&F::ChPan>(), StoreWhen::NotZero).FirstSlot(0),
    SlotKey<F>("ChTilt", 1, SlotInt16<&F::ChTilt>(), StoreWhen::NotZero).FirstSlot(0),
    NumberKey("ChColor", Int16<&F::ChColor>()),
    NumberKey("ChRed", Int16<&F::ChRed>()),
    NumberKey("ChGreen", Int16<&F::ChGreen>()),
    NumberKey("ChBlue", Int16<&F::ChBlue>()),
    NumberKey("ChCongoBlue", Int16<&F::ChCongoBlue>()),
    NumberKey("ChLime", Int16<&F::ChLime>()),
    NumberKey("ChMintGreen", Int16<&F::ChMintGreen>()),
    NumberKey("ChAmber", Int16<&F::ChAmber>()),
    NumberKey("ChWhite", Int16<&F::ChWhite>()),
    NumberKey("ChCyan", Int16<&F::ChCyan>()),
    NumberKey("ChYellow", Int16<&F::ChYellow>()),
    NumberKey("ChMagenta", Int16<&F::ChMagenta>()),
    NumberKey("UVGreen", Int16<&F::UVGreen>()),
    NumberKey("ChDimmer", Int16<&F::ChDimmer>()),
    NumberKey("ChIris", Int16<&F::ChIris>()),
    NumberKey("MinLevel", Int16<&F::MinLevel>()),
    NumberKey("AngleBMin", Single<&F::AngleBMin>()),
    NumberKey("AngleBMid", Single<&F::AngleBMid>()),
    NumberKey("AngleBMax", Single<&F::AngleBMax>()),
    NumberKey("AngleFMin", Single<&F::AngleFMin>()),
    NumberKey("AngleFMid", Single<&F::AngleFMid>()),
    NumberKey("AngleFMax", Single<&F::AngleFMax>()),
    NumberKey("MFMin", Single<&F::MFMin>()),
    NumberKey("MFMid", Single<&F::MFMid>()),
    NumberKey("MFMax", Single<&F::MFMax>()),
    NumberKey("PCMin", Int32<&F::PCMin>()),
    NumberKey("PCMid", Int32<&F::PCMid>()),
    NumberKey("PCMax", Int32<&F::PCMax>()),
    NumberKey("Lumens", Int32<&F::Lumens>()),
    NumberKey("FixFoc", Int16<&F::FixFoc>()),
    TextKey("PicFile", Text<&F::PicFile>()),
    TextKey("Notes", Text<&F::Notes>()),
    TextKey("Description", Text<&F::Description>()),
};

}  // namespace

const std::span<const FieldKey<FixtureType>> kFixtureTypeKeys(kFixtureKeyTable);

VbArray<std::string> BuiltInFixtureTypeNames() {
    // The bound, the loop and the array size must change together: an array declared longer than
    // its list ends in null pointers, from which no std::string can be built.
    VbArray<std::string> names(1, 45);
    for (int i = 0; i < 45; ++i) names(i + 1) = kBuiltInFixtureTypeNames[i];
    return names;
}

void InitFixtureTypeNames() {
    FixtureTypeNames = BuiltInFixtureTypeNames();
}

void ApplyMovingFixtureRules(FixtureType& f, bool moveableFound) {
    // t serves only for comparing, so Type keeps its own case and spaces unless a rule replaces
    // it.
    const std::string t = vb::UCase(vb::Trim(f.Type));
    const bool movingName = t == "MOVING FIXTURE" || t == "MOVING";
    // With the key present Moveable stands as read, and only the general name is made specific:
    // "Moving Fixture" with 2 becomes "MOVING HEAD", while with 0 or 3 it stays as it is.
    if (moveableFound) {
        if (movingName && f.Moveable == 1) f.Type = "MOVING MIRROR";
        if (movingName && f.Moveable == 2) f.Type = "MOVING HEAD";
        return;
    }
    if (t == "MOVING FIXTURE") {
        f.Type = "MOVING MIRROR";
        f.Moveable = 1;
    } else if (t == "MOVING") {
        f.Type = "MOVING HEAD";
        f.Moveable = 2;
    } else if (t.find("LED") != std::string::npos || t.find("COLOR") != std::string::npos ||
               t.find("COLOUR") != std::string::npos) {
        // Matches anywhere in the name, so "PAR LED", "LED PANEL" and "COLOR CHANGER" all give 3.
        f.Moveable = 3;
    } else {
        f.Moveable = 0;
    }
}

bool LampSpacingStored(double version) {
    // The comparison is strict, so 8.017 itself counts as an older version.
    return version > 8.017;
}

void ResetFixtureLibrary() {
    // Assigning into the running object keeps FixtureTypes and the other references valid.
    FixtureLibrary() = FixtureLibraryState{};
}

bool IsMovingFixture(const FixtureType& f) {
    // Tests the two values rather than "not 0", because 3 marks LED and colour changer types,
    // which do not move.
    return f.Moveable == 1 || f.Moveable == 2;
}

bool IsLiveFixtureType(int64_t t) {
    // The order matters: the range is checked before the row is read. t >= 1 is needed as well,
    // because element 0 exists in the table but is no fixture type.
    return t >= 1 && FixtureTypes.InRange(t) && FixtureTypes(t).Flag == 0;
}

// Works in two stages: live rows are gathered into runs as text parts, then the parts are joined
// into a phrase.
std::string LiveFixtureTypeNumbers() {
    std::vector<std::string> parts;
    // A table not yet created, or one of 0..0, gives 0, so the loop is skipped and the text stays
    // empty.
    const int32_t last = FixtureTypes.IsCreated() ? FixtureTypes.UBound() : 0;
    for (int32_t t = 1; t <= last; ++t) {
        if (FixtureTypes(t).Flag != 0) continue;
        int32_t end = t;
        while (end < last && FixtureTypes(end + 1).Flag == 0) ++end;
        // A difference of 2 means three numbers. Rows 5 to 9 become one part, "5 to 9", while a
        // run of 1 and 2 becomes two parts, so that the joining below treats them as separate
        // numbers.
        if (end - t >= 2) {
            parts.push_back(std::to_string(t) + " to " + std::to_string(end));
        } else {
            for (int32_t n = t; n <= end; ++n) parts.push_back(std::to_string(n));
        }
        // Continues after the run; without this its remaining rows would be listed again.
        t = end;
    }
    // The first part gets no joiner, the last gets " and ", those between get a comma. Parts "1",
    // "2", "5 to 9", "12" give "1, 2, 5 to 9 and 12"; two parts give just "1 and 2".
    std::string text;
    for (size_t i = 0; i < parts.size(); ++i)
        text += (i == 0 ? "" : i + 1 == parts.size() ? " and " : ", ") + parts[i];
    return text;
}

int16_t FirstLiveFixtureType() {
    if (!FixtureTypes.IsCreated()) return 0;
    // The result is 16 bits wide, so the search stops at row 32767. A return of 0 cannot be
    // mistaken for a row, since the search starts at 1.
    const int32_t last = std::min<int32_t>(FixtureTypes.UBound(), 32767);
    for (int32_t t = 1; t <= last; ++t)
        if (FixtureTypes(t).Flag == 0) return static_cast<int16_t>(t);
    return 0;
}
