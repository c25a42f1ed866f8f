#pragma once
// Expendables of the design's inventory: lamps, colour filters (gels),
// gobos and other stock items, with the manufacturers' databases and the
// built-in filter makers with their sheet sizes.
#include <cstdint>
#include <span>
#include <string>

#include "base/fixedarray.h"
#include "base/vbarray.h"
#include "model/fieldkeys.h"

struct LampType {
    int16_t Flag = 0;  // not stored: 0 live, non-zero deleted
    int32_t refID = 0;
    std::string Manuf;
    std::string Category;       // not stored: from the online shop
    std::string Code;           // the name by which fixture types and instruments refer to the lamp
    std::string AnsiCode;       // not stored
    std::string LargeLampCode;  // not stored
    std::string LifCode;        // not stored
    float Price1 = 0.0f;
    int16_t Qty = 0;
    std::string ProductCode;  // not stored
    std::string BulbShape;    // not stored
    std::string Base;
    int16_t Voltage = 0;
    int16_t Wattage = 0;
    int16_t ColorTemperature = 0;
    float CRI = 0.0f;
    int16_t Hours = 0;
    int32_t Lumens = 0;
    FixedArray<float, 0, 1> MOL;    // not stored: 0 inches, 1 millimetres
    FixedArray<float, 0, 1> LCL;    // not stored: 0 inches, 1 millimetres
    std::string Filament;           // not stored
    std::string OperatingPosition;  // not stored
    std::string Finish;             // not stored
    int16_t FixFoc = 0;
    std::string Image;           // not stored
    std::string ImageData;       // not stored: picture as Base64 from an import
    FixedArray<float, 0, 1> FA;  // field angle, smallest and largest
    FixedArray<float, 0, 1> BA;  // beam angle, smallest and largest
    std::string Notes;           // not stored
    // Kept from a library of versions 7 and older, written back to one.
    FixedArray<std::string, 1, 6> ReservedText;
    FixedArray<uint32_t, 1, 4> ReservedValue;

    bool operator==(const LampType&) const = default;
};

struct GelColor {
    int16_t Flag = 0;  // not stored
    int32_t refID = 0;
    std::string Alias;  // the designation instruments name the gel by
    int16_t Qty = 0;
    std::string Manuf;
    int16_t ColorNumber = 0;
    std::string ColorName;
    std::string Category;
    int16_t Transmission = 0;
    int16_t MiredShift = 0;
    float StopLoss = 0.0f;
    float Absorption = 0.0f;
    float ChromaCoordX = 0.0f;
    float ChromaCoordY = 0.0f;
    int16_t Red = 0;
    int16_t Green = 0;
    int16_t Blue = 0;
    std::string Graph;
    std::string Notes;
    std::string Style;             // not stored: from the XML equipment import
    std::string ShortDescription;  // not stored: from the XML equipment import
    std::string Description;       // not stored: from the XML equipment import

    bool operator==(const GelColor&) const = default;
};

struct GoboPattern {
    int16_t Flag = 0;  // not stored
    std::string Number;
    std::string Name;
    std::string Alias;  // the designation instruments name the gobo by
    std::string Manuf;
    int16_t Qty = 0;
    std::string Category;
    std::string Style;
    std::string Material;
    int16_t Transmission = 0;
    std::string Size;
    std::string ImageData;  // not stored: picture as Base64 from an import
    std::string PicFile;
    std::string Notes;

    bool operator==(const GoboPattern&) const = default;
};

// One other stock item.
struct MiscLibItem {
    int16_t Flag = 0;
    int16_t Qty = 0;
    float Price = 0.0f;
    std::string Unit;
    std::string Category;
    std::string Name;

    bool operator==(const MiscLibItem&) const = default;
};

// A filter maker and the size of its sheets (not stored in any file).
struct GelMaker {
    float SheetWidth = 0.0f;   // inches
    float SheetHeight = 0.0f;  // inches
    std::string Name;

    bool operator==(const GelMaker&) const = default;
};

extern VbArray<LampType>& Lamps;  // 1 to 100 at start-up
extern VbArray<LampType>& LampDatabase;
extern VbArray<GelColor>& Gels;
extern VbArray<GelColor>& GelDatabase;
extern VbArray<GoboPattern>& Gobos;
extern VbArray<GoboPattern>& GoboDatabase;
extern VbArray<MiscLibItem>& MiscLibTypes;
extern VbArray<GelMaker>& GelMakers;  // rows 0 to 3
// Capacity of Lamps: 100 at start-up, grows by 20 when the lamp editor needs it.
extern int16_t& MaxLamps;

// ROSCO, LEE, GAM and APOLLO and their sheet sizes, rows 0 to 3.
VbArray<GelMaker> BuiltInGelMakers();
// Fills GelMakers with ROSCO, LEE, GAM and APOLLO and their sheet sizes.
void InitGelMakers();

// The alias a gel without one gets: the first character of its maker, a "0"
// when the colour number is below 10, then the number ("R02", "R27", "00").
std::string GelAliasFromMaker(const GelColor& gel);
// The GelMakers row of a maker text: "ROSCO" 0, "LEE" 1, "GAM" 2,
// "APOLLO" 3, any other text 0.
int16_t GelMakerRow(std::string_view maker);
// Frame cuts from one sheet of the maker's row: imperial (measureSystem 1)
// with the frame size in inches, otherwise in millimetres against the sheet
// in centimetres. A frame size that is not above 0 gives 0.
int32_t GelCutsPerSheet(int16_t makerRow, float frameWidth, float frameHeight,
                        int16_t measureSystem);
// Makes room for a lamp table of `needed` rows: when that exceeds MaxLamps,
// MaxLamps grows by 20. True when the table may then hold that many.
bool GrowLampCapacity(int32_t needed);

// Keys of the "BULBTYPE<n>", "GELTYPE<n>", "GOBOTYPE<n>" and "MiscLib<n>"
// sections of the equipment library, in write order.
extern const std::span<const FieldKey<LampType>> kLampTypeKeys;
extern const std::span<const FieldKey<GelColor>> kGelColorKeys;
extern const std::span<const FieldKey<GoboPattern>> kGoboPatternKeys;
extern const std::span<const FieldKey<MiscLibItem>> kMiscLibItemKeys;

// The values above, each with its start value; the names above refer into the running one.
struct ExpendablesState {
    int16_t MaxLamps = 100;
    VbArray<LampType> Lamps = VbArray<LampType>(1, 100);
    VbArray<LampType> LampDatabase;
    VbArray<GelColor> Gels = VbArray<GelColor>(0, 0);
    VbArray<GelColor> GelDatabase;
    VbArray<GoboPattern> Gobos = VbArray<GoboPattern>(0, 0);
    VbArray<GoboPattern> GoboDatabase;
    VbArray<MiscLibItem> MiscLibTypes = VbArray<MiscLibItem>(0, 0);
    VbArray<GelMaker> GelMakers = BuiltInGelMakers();

    bool operator==(const ExpendablesState&) const = default;
};
namespace area_state {
extern ExpendablesState expendables;
}
inline ExpendablesState& Expendables() {
    return area_state::expendables;
}

// Start-up state: Lamps 1..100 empty, MaxLamps 100, Gels, Gobos and
// MiscLibTypes 0..0, the databases not sized, the four gel makers.
void ResetExpendables();
