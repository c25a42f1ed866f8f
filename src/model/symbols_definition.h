#pragma once
// Graphic symbols: the small vector drawings that instruments, distros, grip
// items and placed symbols draw, held in `SymbolLibrary`. Element 0 of the
// library stands in for every name that matches no symbol.
#include <cstdint>
#include <span>
#include <string>

#include "base/fixedarray.h"
#include "base/vbarray.h"
#include "model/fieldkeys.h"
#include "model/symbols_textslot.h"

// Element types of a primitive slot.
enum : int16_t {
    kSymbolLine = 7,
    kSymbolRectangle = 8,
    kSymbolCircle = 9,
    kSymbolEllipse = 10,
    kSymbolArc = 11,
    kSymbolPolyline = 17,
};

constexpr int kSymbolPrimitiveSlots = 300;
constexpr int kSymbolTextSlots = 10;

// One primitive slot of a symbol.
struct SymbolPrimitive {
    std::string lineID;  // a polyline's id, the key of its vertices in SymbolPolylinePoints
    int16_t DrawID = 0;
    int16_t Type = 0;        // 7 line .. 17 polyline; other values draw nothing
    int16_t Flag = 0;        // -1 in use, 0 empty
    int16_t Attr = 0;        // accessory condition: 0 always, 1..35 with that accessory
    int16_t Closed = 0;      // polyline: non-zero joins the last vertex to the first
    int16_t Layer = 0;       // component layer 0..7 (SymbolLayers)
    int16_t Simplified = 0;  // 1: part of the simplified drawing
    float StartX = 0.0f, StartY = 0.0f, StartZ = 0.0f;
    float EndX = 0.0f, EndY = 0.0f, EndZ = 0.0f;
    float CenterX = 0.0f, CenterY = 0.0f, CenterZ = 0.0f;
    float Radius = 0.0f;
    float Aspect = 0.0f;
    float AngleStart = 0.0f;  // radians
    float AngleEnd = 0.0f;
    int16_t Thickness = 0;  // pen width in screen pixels
    int16_t LineStyle = 0;
    int16_t FillPat = 0;
    uint32_t ObjectColor = 0;
    uint32_t FillColor = 0;  // not stored in the symbol library file

    bool operator==(const SymbolPrimitive&) const = default;
};

struct SymbolDefinition {
    int32_t Number = 0;  // the element's index in its table
    int16_t Flag = 0;    // 0 live, -1 deleted
    std::string Name;    // unique, compared trimmed
    int32_t refID = 0;
    int16_t Class = 0;  // 0 system library and design, -1 design only, 1 downloaded
    std::string Lib;
    std::string Manuf;
    std::string Notes;
    std::string Description;
    float MinX = 0.0f, MinY = 0.0f, MinZ = 0.0f;
    float MaxX = 0.0f, MaxY = 0.0f, MaxZ = 0.0f;
    int16_t Terms = 0;
    FixedArray<SymbolPrimitive, 1, kSymbolPrimitiveSlots> Lines;
    FixedArray<SymbolTextSlot, 1, kSymbolTextSlots> Texts;

    bool operator==(const SymbolDefinition&) const = default;
};

// The symbol library, elements 0 to n-1; element 0 is the default symbol at start-up.
extern VbArray<SymbolDefinition>& SymbolLibrary;

// The built-in symbol "Default": a rectangle from (-4, -7) to (4, 2) with
// the ten label places of an instrument. The library's copy has every font
// at 10 points; the merge code's copy (arrayFonts) has 8, with 10 for
// "CHANNEL" and 6 for "User Label".
SymbolDefinition MakeDefaultSymbol(bool arrayFonts = false);
// Replaces the array by the built-in symbol as its only element, index 0.
void InitDefaultSymbolArray(VbArray<SymbolDefinition>& symbols);
// An array holding the library's built-in symbol as its only element, index 0.
VbArray<SymbolDefinition> DefaultSymbolArray();

struct PolylinePoint;
// The check a symbol read from a file passes before it joins a library: "" when each coordinate
// and size of it (its box, the points, centres and radii of its slots in use, its text places, and
// those of `vertices` that belong to its polylines) is a finite number within the drawing
// (GeometryNumberRefusal); otherwise the sentence that names the symbol and the first value
// that is not, for the caller to show as it leaves the symbol out.
std::string SymbolBeyondDrawing(const SymbolDefinition& symbol,
                                std::span<const PolylinePoint> vertices);

// Number of primitive slots in use (Flag non-zero), wherever they lie.
int16_t CountSymbolPrimitives(const SymbolDefinition& sym);
// Moves the slots in use to the front, keeping their order; the empty slots
// follow. Editors keep symbols packed so that slot n+1 is the first free one.
void PackSymbolSlots(SymbolDefinition& sym);
// Accessory codes of files older than version 3, renumbered to the current
// codes (1->5, 2->6, 3->9, 4->14, 5->10, 6->2, 7->7, 8->26, 9->21, 21->21,
// 24->27); other codes and newer files are left alone.
void ConvertOldAttrCode(int16_t& attr, double version);

// Keys of one symbol under its "GRAPHIC<n>" section, in write order: the
// header, "NumberOfLines", the primitive slots under "LINE<k>", the text
// slots under "TEXT<t>". The pass's number is the section number n (it
// becomes Number on reading and names a symbol read without "Name").
// Primitive slots are written packed: the slots in use, in order, as slots
// 1..n, so that an empty slot in the middle loses none after it.
extern const std::span<const FieldKey<SymbolDefinition>> kSymbolDefinitionKeys;
// Keys of one primitive slot after its "Flag": chosen by element type.
extern const std::span<const FieldKey<SymbolPrimitive>> kSymbolPrimitiveKeys;
// Keys of one text slot.
extern const std::span<const FieldKey<SymbolTextSlot>> kSymbolTextSlotKeys;

// The vertices of a polyline slot (Type 17) are not in the slot: the file
// keeps them after the slot's "FillPat" under "NUMBEROFPOINTS" and
// "POINT<p>". The library file code that owns SymbolPolylinePoints installs
// this step for the length of one pass; without it the vertices are neither
// written nor read.
using SymbolPolylineStep = void (*)(SymbolPrimitive& slot, std::string_view section,
                                    const KeyPass& slotPass);

// The symbol library with its start value, and the polyline step of the symbol file pass in
// progress (none between passes); the name above refers into the running one.
struct SymbolLibraryState {
    VbArray<SymbolDefinition> SymbolLibrary = DefaultSymbolArray();
    SymbolPolylineStep SymbolPolylinePointsStep = nullptr;

    bool operator==(const SymbolLibraryState&) const = default;
};
namespace area_state {
extern SymbolLibraryState symbolLibrary;
}
inline SymbolLibraryState& SymbolLibraryValues() {
    return area_state::symbolLibrary;
}

// Start-up state: the library holds the default symbol as element 0.
void ResetSymbolLibrary();
