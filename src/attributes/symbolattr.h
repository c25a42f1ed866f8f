#pragma once
// The placed symbol window (frmGraphicAttr) without its widgets: what each control holds for one
// placed graphic symbol, the working copy of the chosen library symbol that the preview draws,
// the text and accessory switches, Reset Text, Rescale, Explode and OK. A control left as it was
// filled leaves its field as stored, so that opening the window and pressing OK changes nothing.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "model/symbols_definition.h"

struct SymbolAttrValues {
    std::string GraphicSelect;  // the chosen symbol name
    int16_t GraphicPage = -1;
    int16_t GraphicLayer = -1;
    uint32_t ColorBox = 0;
    int16_t ColorByOpt = 0;  // 0 by object, 1 by symbol
    std::string Rotate;
    std::string symScale;
    std::string GraphicTrim, PosX, PosY;
    std::string LabelText;
    int16_t Display3D = 0;
    std::array<std::string, 10> DisplayAttrCaption{};
    std::array<int16_t, 10> DisplayAttr{};  // 1 checked
    std::array<int16_t, 48> AttrList{};     // item data: 1 shown

    bool operator==(const SymbolAttrValues&) const = default;
};

struct SymbolAttrForm {
    int32_t Placement = 0;
    int32_t Chosen = 0;                        // the library index of the chosen name
    std::vector<std::string> Names;            // the symbol names, sorted
    SymbolDefinition Working;                  // copy of the chosen library symbol
    std::array<int16_t, 48> AccessoryFlags{};  // -1 shown
    SymbolAttrValues Loaded;
    SymbolAttrValues Values;
};

// Fills the window from placed symbol `placement` (VbError 9 outside the table).
SymbolAttrForm LoadSymbolAttrForm(int32_t placement);
// A name chosen: the library index, the ten text captions and checks, and the working copy.
void SymbolGraphicChosen(SymbolAttrForm& form);
// Text box k (0..9) clicked: the working copy shows or hides that text.
void SymbolTextChecked(SymbolAttrForm& form, int k);
// Accessory entry i (0..47) toggled.
void SymbolAccessoryToggled(SymbolAttrForm& form, int i);
// The preview's colour: layer 1's colour with no layer chosen, the box colour by object, else -1
// (each element in its own colour).
int32_t SymbolPreviewColour(const SymbolAttrForm& form);
// The scale factor of a percent text: its leading number / 100, kept within 0.1 to 10.
float SymbolScaleFactor(const std::string& percent);
// Reset Text (after the user said Yes): the placed symbol takes the working copy's texts.
void SymbolAttrResetText(SymbolAttrForm& form);
// Rescale (after the user said OK): the working copy's elements grow by the factor.
void SymbolAttrRescale(SymbolAttrForm& form, float factor);
// Explode (after the user said Yes): the working copy is laid out as line and text items at the
// placed symbol's place, and the placed symbol is deleted. Returns "", or the sentence saying
// that an item it would make lies beyond the drawing, or that the design cannot hold its items
// (nothing then changes).
std::string SymbolAttrExplode(SymbolAttrForm& form);
// OK: checks every box first (a trim, X or Y that is no number, or a rotation beyond 16 bits,
// returns the message and changes nothing), erases the symbol, writes the record and returns "".
std::string ApplySymbolAttrForm(SymbolAttrForm& form);
