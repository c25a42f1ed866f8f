#pragma once
// Design preferences that the plot records read: the default layer that the
// design file gives an item whose layer it does not hold, and the colours and
// fonts that new items take. They belong to the design preferences (default
// layers with the layers, colours and fonts with the project preferences) and
// are defined there; the plot records only read them.
#include <cstdint>
#include <string>

// Default layers of new items (and of items read without a layer).
extern int16_t DefaultLayerInst;
extern int16_t DefaultLayerPipe;
extern int16_t DefaultLayerDistro;
extern int16_t DefaultLayerGrip;

// Colours given to new items (red in the low byte).
extern uint32_t InstrumentColor;
extern uint32_t PipeColor;
extern uint32_t CircuitColor;
extern uint32_t LineColor;
extern uint32_t TextColor;
extern uint32_t GraphicColor;
// Colour-by flag of new instruments and placed symbols.
extern int16_t SETCOLORBYSYMBOL;

// Fonts of new items.
extern std::string FONTLINE;
extern float FONTLINESIZE;
extern std::string FONTCIRCUIT;
extern float FONTCIRCUITSIZE;
extern std::string FONTTEXT;
extern float FONTTEXTSIZE;
extern int16_t TEXTBOLD;
extern int16_t FONTTEXTITALIC;
extern int16_t FONTTEXTUNDERLINE;
