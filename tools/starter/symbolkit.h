#pragma once
// A small drawing kit for library symbols: primitives in symbol inches (Y
// grows toward the back of an instrument, so the lens faces negative Y),
// the polyline points kept in SymbolPolylinePoints, the bounds worked out
// from what was drawn, and the places of the ten label slots.
#include <cstdint>
#include <string>
#include <vector>

#include "model/symbols_definition.h"

namespace starter {

struct Pt {
    float x;
    float y;
};

// How a primitive is drawn and when.
struct Pen {
    int16_t attr = 0;        // accessory row that shows it (0 always)
    int16_t layer = 0;       // symbol component layer
    int16_t thickness = 1;   // pixels
    int16_t lineStyle = 0;   // 0 solid, 1 dash, 2 dot
    bool simplified = true;  // part of the simplified outline
};

// Pens used across the library.
Pen Outline();                // the body: solid, 2 pixels, simplified
Pen Detail();                 // inner detail: 1 pixel, full drawing only
Pen Dashed();                 // hidden or overhead parts
Pen Accessory(int16_t attr);  // drawn with that accessory, head accessory layer

class SymbolBuilder {
  public:
    SymbolBuilder(std::string name, std::string lib, std::string description);

    SymbolBuilder& Line(Pt a, Pt b, const Pen& pen = Outline());
    SymbolBuilder& Rect(Pt a, Pt b, const Pen& pen = Outline());
    SymbolBuilder& Circle(Pt c, float r, const Pen& pen = Outline());
    // An ellipse of horizontal radius r and height r x aspect (aspect below 1).
    SymbolBuilder& Ellipse(Pt c, float r, float aspect, const Pen& pen = Outline());
    SymbolBuilder& Poly(const std::vector<Pt>& points, bool closed, const Pen& pen = Outline());
    // An open polyline along an elliptic arc from angle a0 to a1 (degrees,
    // 0 along +X, 90 along +Y) in `steps` segments.
    SymbolBuilder& ArcPoly(Pt c, float rx, float ry, float a0, float a1, int steps,
                           const Pen& pen = Outline());

    // The ten label places of an instrument around a body from `front` (the
    // lens, negative Y) to `rear`, `halfWidth` to each side: the unit number
    // in the body, colour, purpose and lamp in rows ahead of the lens and of
    // every accessory drawn before, channel and dimmer behind; with Sides the
    // wattage and field angle to the left, the circuit and the user label to
    // the right; with Rows (long multi-cell bodies: strips, cyc lights) the
    // circuit in a row behind, the wattage, field angle and user label at
    // the ends. Labels are spaced so that they do not touch at 1:50. Call it
    // last.
    enum class LabelLayout { Sides, Rows };
    SymbolBuilder& InstrumentLabels(float front, float rear, float halfWidth,
                                    LabelLayout layout = LabelLayout::Sides);
    // Text slots of a placed symbol: every slot shown, empty, slot 1 at the
    // centre and the others stacked below it.
    SymbolBuilder& PlacementTexts(float below);

    // The finished symbol: bounds from the primitives. Throws when more
    // primitives were drawn than a symbol holds.
    SymbolDefinition Build() const;

  private:
    SymbolPrimitive& Next(int16_t type, const Pen& pen);
    void Extend(float x, float y);

    SymbolDefinition sym_;
    int count_ = 0;
    bool any_ = false;
};

}  // namespace starter
