#pragma once
// The values that placement gives a newly added record. Each routine fills a
// record that the adding routine has just appended (every field still empty
// or 0) from the current state, the drawing tools' choices and the design
// preferences; what placement looked up in the libraries for the new item
// (the fixture type, the symbol's text slots) is passed in.
#include <cstdint>
#include <string>

#include "base/fixedarray.h"
#include "model/plot_cables.h"
#include "model/plot_instrument.h"
#include "model/plot_lines.h"
#include "model/plot_positions.h"
#include "model/plot_symbols.h"
#include "model/plot_texts.h"
#include "model/symbols_textslot.h"

using SymbolTexts = FixedArray<SymbolTextSlot, 1, kPlacementTexts>;

// ---- Instrument ----------------------------------------------------------------

// What placement found for the fixture type of the new unit
// (CurrentFixtureType row of FixtureTypes).
struct NewInstrumentType {
    int16_t Moveable = 0;
    int16_t NumLamps = 0;
    int16_t NumCircuits = 0;
    std::string Lamp;         // the type's lamp code
    int16_t LampWattage = 0;  // Wattage of the first Lamps row of that code; 0 when none
    // Text slots of the type's main and alternative symbols.
    const SymbolTexts* mainSymbolTexts = nullptr;
    const SymbolTexts* altSymbolTexts = nullptr;
};

// Fills a new instrument placed at (x, y) on lighting position `holder`
// (0 none): unit number = its index, the current drawing, layer, colour,
// accessories, fixture type and focus height, the label layout of the symbol
// it shows, the automation kind or the current gel, the view switches, the
// lamp and load, and the rotation that its position gives.
void SetNewInstrumentDefaults(Instrument& unit, int32_t index, int16_t holder, float x, float y,
                              const NewInstrumentType& type);
// Rotation of a unit hung on a lighting position: on a ladder 180 when the
// ladder's orientation is 0, 0 when it is 180, else 360 minus it; on a boom
// 180; on any other kind the position's own orientation.
int16_t HungInstrumentOrientation(const LightingPosition& pos);

// ---- Lighting position ---------------------------------------------------------

// Fills a new lighting position of rigging kind `kind` (a row of
// PositionTypes) from that row, with its label at (labelX, labelY). A curved
// kind (Radius above 0) gets its length cut to the circumference and an arc
// centred on 180 degrees; the geometry of the end points is the adding
// routine's.
void SetNewLightingPositionDefaults(LightingPosition& pos, int32_t index, int16_t kind,
                                    float labelX, float labelY);

// ---- Line items ----------------------------------------------------------------

// Largest radius of a line item the drawing tools may add.
inline constexpr float kMaxLineRadius = 5000.0f;

// The drawing tool's values for a new line item.
struct NewLineInput {
    int16_t shape = kShapeLine;  // kShape...
    float x1 = 0.0f, y1 = 0.0f, z1 = 0.0f;
    float x2 = 0.0f, y2 = 0.0f, z2 = 0.0f;
    float radius = 0.0f;                   // current radius of the circle and arc tools
    float aspect = 1.0f;                   // ellipse tool
    float centerX = 0.0f, centerY = 0.0f;  // arc tool
    float angleStart = 0.0f, angleEnd = 0.0f;
};

// False when the tools would add nothing: the two points coincide (any
// shape but a circle), a circle has radius 0, or the radius is above 5000
// (whatever the shape).
bool NewLineItemAllowed(const NewLineInput& in);
// Fills a new line item. A dimension line (purpose 6) gets arrows and its
// length as label; the dimension purpose is reset to 0, in the line style
// window's choice as well, for any shape but a straight line.
void SetNewLineItemDefaults(LineItem& line, int32_t index, const NewLineInput& in);
// Fills a new picture item between two points (the second already fitted to
// the picture's aspect ratio).
void SetNewImageItemDefaults(LineItem& line, int32_t index, const std::string& fileName,
                             float aspect, float x1, float y1, float x2, float y2);
// Label of a dimension line `length` inches long: in the metric system the
// metres with up to two decimals and " m" ("3.81 m"); otherwise the whole
// feet, " ' ", the remaining whole inches and a double quote (12 ' 6").
std::string DimensionLabelText(float length);

// ---- Cables, distros, grip items --------------------------------------------

// Fills a new cable of the current cable type (its name passed in) whose
// first point is in use at (x, y) with the current distro height; the cable
// becomes CurrentCable.
void SetNewCableDefaults(Cable& cable, int32_t index, const std::string& cableTypeName,
                         int16_t lineStyle, float x, float y);
// Fills a new distro of the current distribution type (its Type text passed
// in) at (x, y), its label where text slot 10 of the type's symbol puts it.
void SetNewDistroDefaults(Distro& distro, int32_t index, const std::string& distroTypeText, float x,
                          float y, float labelX, float labelY);
// Fills a new grip item of kind 7 to 10 from the current type of that kind
// (category and name passed in), at (x, y) with rotation `rotation`, its label
// where text slot 10 of its symbol puts it.
void SetNewGripItemDefaults(GripItem& item, int32_t index, int16_t kind, int16_t rotation,
                            const std::string& category, const std::string& name, float x, float y,
                            float labelX, float labelY);

// ---- Texts, rulers, placed symbols ------------------------------------------

// Fills a new text item (text not empty: an empty answer adds nothing).
void SetNewTextItemDefaults(TextItem& item, int32_t index, const std::string& text, float x,
                            float y);
// Fills a new ruler at (x, y) from the ruler tool's defaults; a default
// length of 0 becomes 20, in the tool as well.
void SetNewRulerDefaults(Ruler& ruler, float x, float y);
// Fills a new placed symbol of the current library symbol (its name and text
// slots passed in). `everyPrimitiveHasAccessory`: every primitive in use of
// the symbol carries an accessory condition.
void SetNewSymbolPlacementDefaults(SymbolPlacement& sym, int32_t index,
                                   const std::string& symbolName, const SymbolTexts& symbolTexts,
                                   bool everyPrimitiveHasAccessory, float x, float y);
