#pragma once
// The symbol text window (frmSymTxtAttr) without its widgets: one of the ten attribute texts of
// a placed symbol, or of the symbol builder's working symbol, with what changes (the text, the
// font, both) and how far (this attribute or all ten, this symbol or every library symbol).
#include <array>
#include <cstdint>
#include <string>

#include "base/fixedarray.h"
#include "model/symbols_textslot.h"

using SymbolTextSlots = FixedArray<SymbolTextSlot, 1, 10>;

struct SymbolTextAttrValues {
    std::string TextItemContents;
    std::string TextItemFontStyle;
    std::string TextItemFontSize;
    std::array<int16_t, 3> FontType{};             // bold, italic, underline
    std::array<int16_t, 3> changeOption{1, 1, 1};  // text string, font settings, visible
    int16_t AttrOption = 0;                        // 0 this attribute, 1 all attributes
    int16_t SymOption = 0;                         // 0 this symbol, 1 all symbols

    bool operator==(const SymbolTextAttrValues&) const = default;
};

struct SymbolTextAttrForm {
    int32_t Placement = -1;  // -1: the builder's working symbol
    int16_t Slot = 1;
    std::string Heading;  // "Text Attributes: <slot name>"
    SymbolTextAttrValues Values;
};

// The question OK asks first.
inline constexpr const char* kSymbolTextConfirmation =
    "Are you sure you want to make the selected changes to the selected symbols' text attributes?";

// Fills the window from `slot` (1..10) of the given slots (a placement's or the builder's).
SymbolTextAttrForm LoadSymbolTextAttrForm(const SymbolTextSlots& slots, int32_t placement,
                                          int16_t slot);
// The scope (1 all attributes + 2 all symbols), the change set (1 text + 2 font) and the hidden
// flag (-1 when not visible) of the window's options.
int16_t SymbolTextScope(const SymbolTextAttrValues& v);
int16_t SymbolTextChangeSet(const SymbolTextAttrValues& v);
int16_t SymbolTextHidden(const SymbolTextAttrValues& v);

// Writes the window's choice into `slots` and, for the all-symbols scopes after the user said
// Yes to "You have selected to change the text attributes of all graphic symbols.", into every
// library symbol. The text goes to the chosen slot or to all ten; the font when the font
// settings are chosen; the visibility the window shows goes to the chosen slot(s) of this
// symbol whenever something changes. An empty size box keeps each slot's size. Returns 0, or -1
// when the user declined or the size is one no drawing can hold (said; nothing changed).
int16_t ApplySymbolTextChoice(SymbolTextSlots& slots, const SymbolTextAttrForm& form);
// The same for a placed symbol; returns 0 or -1.
int16_t ApplySymbolTextAttributeForm(const SymbolTextAttrForm& form);
