#pragma once
// The colour each kind of plan item is drawn in by the full redraw of the plan: the colour the
// item-by-item redraws return an item to after it was shown highlighted or moved.
#include <cstdint>

// Selection kinds of the plan, as the pick and the redraw of one item number them.
enum : int16_t {
    kPickInstrument = 1,
    kPickPosition = 2,
    kPickDistro = 3,
    kPickLine = 4,
    kPickText = 5,
    kPickSymbol = 6,
    kPickRuler = 7,
    kPickGrip = 9,
    kPickDistroLabel = 11,
    kPickCable = 12,
    kPickSymbolText = 13,
    kPickCableLabel = 14,
    kPickLineVertex = 15,
    kPickLineLabel = 17,
    kPickLineEnd = 18,
};

// Colour of the status views: focus status "Partly Focused" yellow, "Focused" green, any other
// red.
inline constexpr uint32_t kFocusPartlyColour = 65535;
inline constexpr uint32_t kFocusedColour = 65280;
inline constexpr uint32_t kNotFocusedColour = 255;

// The colour of the first gel of instrument `index`, black when its first colour slot is empty,
// "0", names no row of Gels, or names a pure white gel.
uint32_t InstrumentFirstGelColour(int32_t index);

// The display colour of instrument `index`: the focus view by its focus status, else the gel
// view by its first gel, else by its object colour when VIEWCOLORBY is 1, else the hang view
// (PreHungInstrumentColor when pre-hung, else black), else its layer's colour.
uint32_t InstrumentDisplayColour(int32_t index);

// The display colour of item `index` of selection kind `kind`: instruments as above; line
// items in the graphic symbol editor (Page 0) by SymbolViewColorBy (object colour, or the colour
// of the accessory kind of their Purpose); every other item by its object colour when
// VIEWCOLORBY is 1, else by its layer's colour. Kinds the plan does not draw, and items
// outside their table, give black.
uint32_t ItemDisplayColour(int16_t kind, int32_t index);

// The colour of layer `layer`, black for a layer outside the table.
uint32_t LayerDisplayColour(int16_t layer);
