#pragma once
// Fixture types: the kinds of lighting instrument of the design's inventory
// (`FixtureTypes`), the manufacturers' database (`FixtureDatabase`) and the
// built-in list of fixture type names (`FixtureTypeNames`).
#include <cstdint>
#include <span>
#include <string>

#include "base/fixedarray.h"
#include "base/vbarray.h"
#include "model/fieldkeys.h"

// One kind of instrument. Pairs ending in I and M hold one quantity in
// inches (pounds) and in millimetres (kilograms), kept independently.
struct FixtureType {
    int16_t Flag = 0;  // 0 live, -1 marked unused before a "Save As"
    std::string Alias;
    int32_t SortIndex = 0;  // not stored: own index kept across a temporary re-sort
    int32_t refID = 0;      // online shop id, stored as decimal text
    int32_t Qty = 0;        // in stock: 32 bits, as the component stock
    float Price1 = 0.0f;
    float Price2 = 0.0f;
    std::string Graphic;      // plan symbol name in SymbolLibrary
    int32_t GraphIndex1 = 0;  // its index, rebuilt by name after loads
    std::string GraphicAlt;
    int32_t GraphIndex2 = 0;
    std::string Graph3D;
    float Graph3DScale = 0.0f;
    std::string Manuf;
    std::string Type;  // normally one of FixtureTypeNames
    std::string TypeMod;
    std::string Model;
    int16_t Moveable = 0;  // 0 conventional, 1 moving mirror, 2 moving head, 3 LED/colour changer
    int16_t IsLED = 0;
    std::string Lamp;  // Code of a LampType
    int16_t FxVoltage = 0;
    int16_t FxWattage = 0;
    int16_t LampVoltage = 0;  // not stored: filled by imports
    int16_t LampWattage = 0;  // not stored: filled by imports
    std::string LampBase;     // not stored: filled by imports
    int16_t NumLamps = 0;
    int16_t NumCircuits = 0;
    float LampSpacing = 0.0f;  // inches between the lamps of a strip light
    std::string LightSource;
    std::string CRI;
    std::string ColourTemperature;
    std::string ExchangeGoboSize;  // not stored: the exchange file's gobo size
    std::string Accessories;
    float MOLI = 0.0f, MOLM = 0.0f;
    float MOWI = 0.0f, MOWM = 0.0f;
    float MOHI = 0.0f, MOHM = 0.0f;
    float YLENI = 0.0f, YLENM = 0.0f;
    float LSShiftYI = 0.0f, LSShiftYM = 0.0f;
    float WtI = 0.0f, WtM = 0.0f;
    float GelWidI = 0.0f, GelWidM = 0.0f;
    float GelHgtI = 0.0f, GelHgtM = 0.0f;
    std::string GoboSize;
    float GoboID = 0.0f;
    float GoboOD = 0.0f;
    std::string GoboNotes;
    float PAN = 0.0f;
    float TILT = 0.0f;
    int16_t NumDMXCh = 0;
    FixedArray<int16_t, 0, 1> ChPan;
    FixedArray<int16_t, 0, 1> ChTilt;
    int16_t ChColor = 0;
    int16_t ChRed = 0, ChGreen = 0, ChBlue = 0, ChCongoBlue = 0, ChLime = 0, ChMintGreen = 0,
            ChAmber = 0, ChWhite = 0;
    int16_t ChCyan = 0, ChYellow = 0, ChMagenta = 0;
    int16_t UVGreen = 0;
    int16_t ChDimmer = 0, ChIris = 0;
    int16_t MinLevel = 0;
    float AngleBMin = 0.0f, AngleBMid = 0.0f, AngleBMax = 0.0f;
    float AngleFMin = 0.0f, AngleFMid = 0.0f, AngleFMax = 0.0f;
    float MFMin = 0.0f, MFMid = 0.0f, MFMax = 0.0f;
    int32_t PCMin = 0, PCMid = 0, PCMax = 0;
    int32_t Lumens = 0;
    int16_t FixFoc = 0;
    std::string PicFile;
    std::string ImageData;  // not stored: picture as Base64 from an import
    std::string Notes;
    std::string Description;
    // Kept from a library of versions 7 and older, written back to one.
    uint32_t ReservedValue1 = 0, ReservedValue2 = 0;
    FixedArray<std::string, 1, 9> ReservedText;

    bool operator==(const FixtureType&) const = default;
};

// The design's fixture types, 1 to N (element 0 unused).
extern VbArray<FixtureType>& FixtureTypes;
// The manufacturers' database, filled by the equipment exchange reader.
extern VbArray<FixtureType>& FixtureDatabase;
// The 45 built-in fixture type names, 1 to 45.
extern VbArray<std::string>& FixtureTypeNames;

// The 45 built-in fixture type names, 1 to 45.
VbArray<std::string> BuiltInFixtureTypeNames();
// Sizes FixtureTypeNames to 1..45 and fills the built-in names.
void InitFixtureTypeNames();

// The reader's moving-fixture rules, with T = Type upper-cased and trimmed.
// Found: "MOVING FIXTURE" or "MOVING" with Moveable 1 becomes "MOVING MIRROR",
// with 2 "MOVING HEAD". Missing: "MOVING FIXTURE" -> "MOVING MIRROR" 1,
// "MOVING" -> "MOVING HEAD" 2, T containing "LED", "COLOR" or "COLOUR" -> 3,
// anything else 0.
void ApplyMovingFixtureRules(FixtureType& f, bool moveableFound);

// True for a fixture type that aims its beam by pan and tilt (Moveable 1 mirror, 2 head): such
// a fixture is drawn untilted in the elevations and is never turned toward its focus point.
bool IsMovingFixture(const FixtureType& f);

// Whether t names a fixture type from 1 that is not removed (Flag 0).
bool IsLiveFixtureType(int64_t t);
// The first fixture type from 1 that is not removed (Flag 0); 0 when there is none.
int16_t FirstLiveFixtureType();
// The numbers of the fixture types not removed, as a sentence names them: a run of three or more
// as "first to last", the parts joined by commas and a last "and" ("1, 2, 5 to 9 and 12"); empty
// when there is none.
std::string LiveFixtureTypeNumbers();

// "LampSpacing" is stored only in files newer than 8.017; for older ones a
// type "STRIP" (exactly) gets a spacing of 8 inches.
bool LampSpacingStored(double version);

// Keys of a "FIXTURETYPE<n>" section of the equipment library, in write order.
extern const std::span<const FieldKey<FixtureType>> kFixtureTypeKeys;

// The values above, each with its start value; the names above refer into the running one.
struct FixtureLibraryState {
    VbArray<FixtureType> FixtureTypes = VbArray<FixtureType>(0, 0);
    VbArray<FixtureType> FixtureDatabase;
    VbArray<std::string> FixtureTypeNames = BuiltInFixtureTypeNames();

    bool operator==(const FixtureLibraryState&) const = default;
};
namespace area_state {
extern FixtureLibraryState fixtureLibrary;
}
inline FixtureLibraryState& FixtureLibrary() {
    return area_state::fixtureLibrary;
}

// Start-up state: FixtureTypes 0..0, FixtureDatabase not sized, the names built.
void ResetFixtureLibrary();
