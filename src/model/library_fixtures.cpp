#include "model/library_fixtures.h"

#include "base/vbstrings.h"
#include "model/library_textnumbers.h"

VbArray<FixtureType> FixtureTypes;
VbArray<FixtureType> FixtureDatabase;
VbArray<std::string> FixtureTypeNames;

namespace {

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

constexpr FieldKey<F> TextKey(std::string_view key, FieldAccess<F> access) {
    return Key<F>(key, access, StoreWhen::NotEmpty, ReadFix::Trim).WriteTrimmed();
}
constexpr FieldKey<F> PositiveKey(std::string_view key, FieldAccess<F> access) {
    return Key<F>(key, access, StoreWhen::Positive);
}

// A 32-bit field that the file reads back through a 16-bit conversion.
template <auto M>
constexpr FieldAccess<F> Int32ReadAs16() {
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
        std::string v = TrimSpaces(f.Manuf);
        if (v.empty()) v = "Generic";
        TransferText(pass, section, key, v);
        return;
    }
    std::string v;
    if (TransferText(pass, section, key, v)) f.Manuf = TrimSpaces(v);
}

void TransferMoveable(F& f, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Moveable");
    if (pass.Writing()) {
        int32_t v = f.Moveable;
        if (v > 0) TransferInt(pass, section, key, v);
        return;
    }
    int32_t v = 0;
    const bool found = TransferInt(pass, section, key, v);
    if (found) f.Moveable = ToInt16Checked(v);
    ApplyMovingFixtureRules(f, found);
}

// In both directions a type has at least one lamp and one circuit.
void RaiseLampCount(F& f, std::string_view, const KeyPass&) {
    if (f.NumLamps < 1) f.NumLamps = 1;
}
void RaiseCircuitCount(F& f, std::string_view, const KeyPass&) {
    if (f.NumCircuits < 1) f.NumCircuits = 1;
}

void TransferLampSpacing(F& f, std::string_view section, const KeyPass& pass) {
    if (!LampSpacingStored(pass.version)) {
        if (f.Type == "STRIP") f.LampSpacing = 8.0f;
        return;
    }
    const std::string key = pass.KeyName("LampSpacing");
    if (pass.Writing()) {
        float v = f.LampSpacing;
        if (v > 0.0f) TransferSingle(pass, section, key, v);
        return;
    }
    float v = 0.0f;
    if (TransferSingle(pass, section, key, v)) f.LampSpacing = v;
}

const FieldKey<F> kKeys[] = {
    Key<F>("Flag", Int16<&F::Flag>()),
    TextKey("Alias", Text<&F::Alias>()),
    Custom<F>(&TransferRefId),
    PositiveKey("Qty", Int16<&F::Qty>()),
    PositiveKey("Price1", Single<&F::Price1>()),
    PositiveKey("Price2", Single<&F::Price2>()),
    TextKey("Graphic", Text<&F::Graphic>()),
    PositiveKey("GraphIndex1", Int32ReadAs16<&F::GraphIndex1>()),
    TextKey("GraphicAlt", Text<&F::GraphicAlt>()),
    PositiveKey("GraphIndex2", Int32ReadAs16<&F::GraphIndex2>()),
    TextKey("Graph3D", Text<&F::Graph3D>()),
    PositiveKey("Graph3DScale", Single<&F::Graph3DScale>()),
    Custom<F>(&TransferManuf),
    TextKey("Type", Text<&F::Type>()),
    TextKey("TypeMod", Text<&F::TypeMod>()),
    TextKey("Model", Text<&F::Model>()),
    Custom<F>(&TransferMoveable),
    PositiveKey("IsLED", Int16<&F::IsLED>()),
    PositiveKey("FxVoltage", Int16<&F::FxVoltage>()),
    PositiveKey("FxWattage", Int16<&F::FxWattage>()),
    TextKey("Lamp", Text<&F::Lamp>()),
    TextKey("LightSource", Text<&F::LightSource>()),
    TextKey("CRI", Text<&F::CRI>()),
    TextKey("ColourTemperature", Text<&F::ColourTemperature>()),
    PositiveKey("NumLamps", Int16<&F::NumLamps>()),
    Custom<F>(&RaiseLampCount),
    PositiveKey("NumCircuits", Int16<&F::NumCircuits>()),
    Custom<F>(&RaiseCircuitCount),
    Custom<F>(&TransferLampSpacing),
    TextKey("Accessories", Text<&F::Accessories>()),
    PositiveKey("MOLI", Single<&F::MOLI>()),
    PositiveKey("MOLM", Single<&F::MOLM>()),
    PositiveKey("MOWI", Single<&F::MOWI>()),
    PositiveKey("MOWM", Single<&F::MOWM>()),
    PositiveKey("MOHI", Single<&F::MOHI>()),
    PositiveKey("MOHM", Single<&F::MOHM>()),
    PositiveKey("YLENI", Single<&F::YLENI>()),
    PositiveKey("YLENM", Single<&F::YLENM>()),
    PositiveKey("LSShiftYI", Single<&F::LSShiftYI>()),
    PositiveKey("LSShiftYM", Single<&F::LSShiftYM>()),
    PositiveKey("WtI", Single<&F::WtI>()),
    PositiveKey("WtM", Single<&F::WtM>()),
    PositiveKey("GelWidI", Single<&F::GelWidI>()),
    PositiveKey("GelWidM", Single<&F::GelWidM>()),
    PositiveKey("GelHgtI", Single<&F::GelHgtI>()),
    PositiveKey("GelHgtM", Single<&F::GelHgtM>()),
    TextKey("GoboSize", Text<&F::GoboSize>()),
    PositiveKey("GoboID", Single<&F::GoboID>()),
    PositiveKey("GoboOD", Single<&F::GoboOD>()),
    TextKey("GoboNotes", Text<&F::GoboNotes>()),
    PositiveKey("PAN", Single<&F::PAN>()),
    PositiveKey("TILT", Single<&F::TILT>()),
    PositiveKey("NumDMXCh", Int16<&F::NumDMXCh>()),
    SlotKey<F>("ChPan", 1, SlotInt16<&F::ChPan>(), StoreWhen::Positive).FirstSlot(0),
    SlotKey<F>("ChTilt", 1, SlotInt16<&F::ChTilt>(), StoreWhen::Positive).FirstSlot(0),
    PositiveKey("ChColor", Int16<&F::ChColor>()),
    PositiveKey("ChRed", Int16<&F::ChRed>()),
    PositiveKey("ChGreen", Int16<&F::ChGreen>()),
    PositiveKey("ChBlue", Int16<&F::ChBlue>()),
    PositiveKey("ChCongoBlue", Int16<&F::ChCongoBlue>()),
    PositiveKey("ChLime", Int16<&F::ChLime>()),
    PositiveKey("ChMintGreen", Int16<&F::ChMintGreen>()),
    PositiveKey("ChAmber", Int16<&F::ChAmber>()),
    PositiveKey("ChWhite", Int16<&F::ChWhite>()),
    PositiveKey("ChCyan", Int16<&F::ChCyan>()),
    PositiveKey("ChYellow", Int16<&F::ChYellow>()),
    PositiveKey("ChMagenta", Int16<&F::ChMagenta>()),
    PositiveKey("UVGreen", Int16<&F::UVGreen>()),
    PositiveKey("ChDimmer", Int16<&F::ChDimmer>()),
    PositiveKey("ChIris", Int16<&F::ChIris>()),
    PositiveKey("MinLevel", Int16<&F::MinLevel>()),
    PositiveKey("AngleBMin", Single<&F::AngleBMin>()),
    PositiveKey("AngleBMid", Single<&F::AngleBMid>()),
    PositiveKey("AngleBMax", Single<&F::AngleBMax>()),
    PositiveKey("AngleFMin", Single<&F::AngleFMin>()),
    PositiveKey("AngleFMid", Single<&F::AngleFMid>()),
    PositiveKey("AngleFMax", Single<&F::AngleFMax>()),
    PositiveKey("MFMin", Single<&F::MFMin>()),
    PositiveKey("MFMid", Single<&F::MFMid>()),
    PositiveKey("MFMax", Single<&F::MFMax>()),
    PositiveKey("PCMin", Int32<&F::PCMin>()),
    PositiveKey("PCMid", Int32<&F::PCMid>()),
    PositiveKey("PCMax", Int32<&F::PCMax>()),
    PositiveKey("Lumens", Int32<&F::Lumens>()),
    PositiveKey("FixFoc", Int16<&F::FixFoc>()),
    TextKey("PicFile", Text<&F::PicFile>()),
    TextKey("Notes", Text<&F::Notes>()),
    TextKey("Description", Text<&F::Description>()),
};

}  // namespace

const std::span<const FieldKey<FixtureType>> kFixtureTypeKeys(kKeys);

void InitFixtureTypeNames() {
    FixtureTypeNames.ReDim(1, 45);
    for (int i = 0; i < 45; ++i) FixtureTypeNames(i + 1) = kBuiltInFixtureTypeNames[i];
}

void ApplyMovingFixtureRules(FixtureType& f, bool moveableFound) {
    const std::string t = vb::UCase(vb::Trim(f.Type));
    const bool movingName = t == "MOVING FIXTURE" || t == "MOVING";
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
        f.Moveable = 3;
    } else {
        f.Moveable = 0;
    }
}

bool LampSpacingStored(double version) {
    return version > 8.017;
}

void ResetFixtureLibrary() {
    FixtureTypes.ReDim(0, 0);
    FixtureDatabase.Erase();
    InitFixtureTypeNames();
}
