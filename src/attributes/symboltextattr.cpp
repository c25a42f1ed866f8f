/*
 * Fills a form from one of ten text slots and writes accepted changes back. Loading copies the
 * slot into plain values; applying folds the option switches into two small codes, scope and
 * change set, which pick the slots and the fields to write. A refused size or a declined question
 * returns -1 before any slot is touched. For a placed symbol the work is done on a copy of its
 * slots, while library symbols are written directly.
 */
#include "attributes/symboltextattr.h"

#include <string>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

std::string SlotName(int16_t slot) {
    try {
        return GetResourceText(2215 + slot);
    } catch (const std::exception&) {
        return {};
    }
}

// Which parts of a slot to overwrite; `size` counts only when `hasSize` is set.
struct Change {
    bool text = false;
    bool font = false;
    bool hasSize = false;
    float size = 0;
};

// Without a typed size the slot keeps its FontSize, though style, bold, italic and underline are
// still written. Flag is not touched here, so library symbols keep their own visibility.
void Write(SymbolTextSlot& s, const SymbolTextAttrValues& v, const Change& c) {
    if (c.text) s.String = v.TextItemContents;
    if (c.font) {
        s.FontStyle = v.TextItemFontStyle;
        if (c.hasSize) s.FontSize = c.size;
        s.FontBold = v.FontType[0];
        s.FontItalic = v.FontType[1];
        s.FontUnderline = v.FontType[2];
    }
}

}  // namespace

SymbolTextAttrForm LoadSymbolTextAttrForm(const SymbolTextSlots& slots, int32_t placement,
                                          int16_t slot) {
    SymbolTextAttrForm f;
    f.Placement = placement;
    f.Slot = slot;
    std::string title;
    try {
        title = GetResourceText(3320);
    } catch (const std::exception&) {
        title = "Text Attributes";
    }
    f.Heading = title + ": " + SlotName(slot);
    // Tested before the slots are indexed: a slot outside 1 to 10 gives a form with its heading
    // and default values.
    if (slot < 1 || slot > 10) return f;
    const SymbolTextSlot& s = slots(slot);
    SymbolTextAttrValues& v = f.Values;
    v.TextItemContents = s.String;
    v.TextItemFontStyle = s.FontStyle;
    v.TextItemFontSize = vb::CStr(s.FontSize);
    v.FontType = {s.FontBold ? int16_t{1} : int16_t{0}, s.FontItalic ? int16_t{1} : int16_t{0},
                  s.FontUnderline ? int16_t{1} : int16_t{0}};
    v.changeOption[2] = s.Flag == 0 ? 1 : 0;
    return f;
}

int16_t SymbolTextScope(const SymbolTextAttrValues& v) {
    return static_cast<int16_t>((v.AttrOption == 1 ? 1 : 0) + (v.SymOption == 1 ? 2 : 0));
}

// The visible switch adds nothing to the code, so changing it alone gives 0 and the apply step
// writes nothing.
int16_t SymbolTextChangeSet(const SymbolTextAttrValues& v) {
    return static_cast<int16_t>((v.changeOption[0] ? 1 : 0) + (v.changeOption[1] ? 2 : 0));
}

int16_t SymbolTextHidden(const SymbolTextAttrValues& v) {
    return v.changeOption[2] ? int16_t{0} : int16_t{-1};
}

int16_t ApplySymbolTextChoice(SymbolTextSlots& slots, const SymbolTextAttrForm& form) {
    const SymbolTextAttrValues& v = form.Values;
    const int16_t scope = SymbolTextScope(v);
    const int16_t set = SymbolTextChangeSet(v);
    Change c;
    c.text = set == 1 || set == 3;
    c.font = set == 2 || set == 3;
    // The size is checked even when the font is not being changed, so a refused one also stops a
    // text-only change.
    if (!vb::Trim(v.TextItemFontSize).empty()) {
        c.hasSize = true;
        const double size = vb::Val(v.TextItemFontSize);
        // A placed symbol with a text size no drawing can hold is left out of the next open.
        if (const std::string refusal = FontSizeRefusal(size); !refusal.empty()) {
            MsgBox(refusal, vbOKOnly | vbExclamation);
            return -1;
        }
        c.size = static_cast<float>(size);
    }
    if (scope >= 2) {
        const std::string question =
            "You have selected to change the text attributes of all graphic symbols." +
            NewLineText + "Press Yes to change all graphic symbols text attributes.";
        if (MsgBox(question, vbYesNo) != vbYes) return -1;
    }
    if (set == 0 || form.Slot < 1 || form.Slot > 10) return 0;
    // Scope 1 or 3 covers slots 1 to 10; scope 0 or 2 with Slot 4 runs the loops for k = 4 only.
    const bool allSlots = scope == 1 || scope == 3;
    const int first = allSlots ? 1 : form.Slot;
    const int last = allSlots ? 10 : form.Slot;
    for (int k = first; k <= last; ++k) {
        Write(slots(k), v, c);
        slots(k).Flag = SymbolTextHidden(v);
    }
    if (scope >= 2 && SymbolLibrary.IsCreated())
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
            for (int k = first; k <= last; ++k) Write(SymbolLibrary(s).Texts(k), v, c);
    return 0;
}

int16_t ApplySymbolTextAttributeForm(const SymbolTextAttrForm& form) {
    const int32_t i = form.Placement < 0 ? -form.Placement : form.Placement;
    if (!SymbolPlacements.InRange(i)) return 0;
    // Edited as a copy and stored only on 0, so the placed symbol is never left half changed.
    SymbolTextSlots slots = SymbolPlacements(i).Texts;
    const int16_t result = ApplySymbolTextChoice(slots, form);
    if (result == 0) SymbolPlacements(i).Texts = slots;
    return result;
}
