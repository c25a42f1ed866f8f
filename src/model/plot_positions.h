#pragma once
// LightingPosition: a pipe, truss, ladder, boom or pre-rigged position drawn
// on the plot; PositionType: the defaults of one rigging kind (the rows of
// PositionTypes). Both with their design-file keys.
#include <cstdint>
#include <string>
#include <string_view>

#include "model/fieldkeys.h"
#include "model/plot_keys.h"

// Rigging kinds (rows of PositionTypes).
enum : int16_t {
    kRigNone = 0,
    kRigPipe = 1,
    kRigTruss = 2,
    kRigLadder = 3,
    kRigBoom = 4,
    kRigPipePreRigged = 5,
    kRigTrussPreRigged = 6,
    kRigGrip = 7,
    kRigMounting = 8,
    kRigStand = 9,
    kRigDolly = 10,
};

struct LightingPosition {
    int32_t Number = 0;  // a new position gets its index
    int16_t Flag = 0;    // -1 deleted, 0 live
    int16_t Page = 0;    // drawing 1 to 20
    std::string Name;    // shown on the plot and in the schedules
    int16_t Type = 0;    // rigging kind 1 to 6
    int32_t Group = 0;   // 0 none
    int16_t Layer = 0;   // layer 1 to 250
    uint32_t ObjectColor = 0;
    int16_t EditMark = 0;      // working mark of the instrument data editor
    int16_t HideName = 0;      // non-zero: the name label is not drawn
    int16_t AppendTrim = 0;    // name label followed by " - " and the trim
    int16_t AppendWeight = 0;  // name label followed by " - " and the weight
    int16_t RotateLabel = 0;   // name label turns with Orientation
    float Price1 = 0.0f;
    int16_t Attr = 0;
    int16_t Connector = 0;
    float Length = 0.0f;  // feet
    int16_t Sections = 0;
    float Weight = 0.0f;  // pounds
    int16_t NumberPipes = 0;
    int16_t SideArm = 0;    // 0 none, 1 left, 2 right, 3 both
    float Height = 0.0f;    // truss: inches; boom: feet
    float Spaceing = 0.0f;  // inches
    int16_t Thickness = 0;
    int16_t LineStyle = 0;
    float X = 0.0f;
    float Y = 0.0f;
    float X2 = 0.0f;
    float Y2 = 0.0f;
    float CenterX = 0.0f;
    float CenterY = 0.0f;
    float Aspect = 0.0f;
    float AngleStart = 0.0f;  // degrees
    float AngleEnd = 0.0f;
    float Radius = 0.0f;  // 0 straight
    float LabelX = 0.0f;
    float LabelY = 0.0f;
    float SymbolX = 0.0f;
    float SymbolY = 0.0f;
    int16_t Orientation = 0;
    int16_t Pitch = 0;
    int16_t Roll = 0;
    float TrimL = 0.0f;  // feet
    float TrimR = 0.0f;
    int16_t ReservedWord = 0;  // legacy plot file only

    bool operator==(const LightingPosition&) const = default;
};

struct PositionType {
    std::string Name;
    std::string NextName;  // name given to the next position of this kind
    int16_t Number = 0;    // default NumberPipes
    int16_t SideArm = 0;
    float Height = 0.0f;
    float Length = 0.0f;
    float Spaceing = 0.0f;
    float Weight = 0.0f;
    int16_t Orientation = 0;
    float TrimL = 0.0f;
    float TrimR = 0.0f;
    int16_t ReservedWord = 0;  // legacy plot file only
    int16_t HideName = 0;
    int16_t AppendTrim = 0;
    int16_t AppendWeight = 0;
    int16_t RotateLabel = 0;
    int16_t Connector = 0;
    int16_t Sections = 0;
    int16_t Thickness = 0;
    int16_t LineStyle = 0;
    float AngleStart = 0.0f;  // default arc of a curved position
    float AngleEnd = 0.0f;
    float Radius = 0.0f;
    int16_t NumberOfFixtures = 0;  // instruments placed at once (pre-rigged)
    int16_t NumberOfRows = 0;      // rows of instruments (pre-rigged truss)

    bool operator==(const PositionType&) const = default;
};

namespace position_keys {
void DefaultLayer(LightingPosition& pos, int slot, const KeyPass& pass);
// After "Spaceing": the height of older ladders, booms and trusses.
void OlderHeight(LightingPosition& pos, int slot, const KeyPass& pass, KeyRead outcome);
// After "Spaceing" of a position type: the height of older trusses.
void OlderTypeHeight(PositionType& row, int slot, const KeyPass& pass, KeyRead outcome);
// "Sections" missing from a row: rows 2 and 6 get 1.
void TypeSections(PositionType& row, int slot, const KeyPass& pass, KeyRead outcome);
}  // namespace position_keys

// Keys of section LightingPosition<n>, in the order written; "Number"
// carries the section number the pass gives (a pass without one, as in a save
// that keeps every index, writes the stored Number).
extern const std::span<const FieldKey<LightingPosition>> kLightingPositionKeys;

// Keys of section PositionType<row>, in the order written. Rows are stored
// in place: the reader overwrites only what the file holds, so a key that a
// version does not hold keeps the row's value.
extern const std::span<const FieldKey<PositionType>> kPositionTypeKeys;
