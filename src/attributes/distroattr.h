#pragma once
// The distro and grip windows (frmDistroAttr, frmGripAttr) without their widgets: what each
// control holds for one placed distribution box or grip item, the distro's type choice, the
// symbol each preview draws, and OK, which erases the item, writes the controls back and draws
// it again. A control left as it was filled leaves its field as stored, so that opening a
// window and pressing OK changes nothing in either unit system.
#include <cstdint>
#include <string>
#include <vector>

// The controls of either window. Lists hold the position of their chosen entry (-1 none).
struct EquipmentAttrValues {
    std::string GraphicSelect;  // the distro's type (empty: none chosen); the grip's name
    int16_t GraphicPage = -1;
    int16_t GraphicLayer = -1;
    uint32_t ColorBox = 0;
    std::string Rotate;
    std::string LabelText;
    std::string GraphicTrim;

    bool operator==(const EquipmentAttrValues&) const = default;
};

struct EquipmentAttrForm {
    int32_t Item = 0;
    std::vector<std::string> Types;  // the distro window's sorted type list
    EquipmentAttrValues Loaded;
    EquipmentAttrValues Values;
};

// The rotation list of both windows: "0" to "360" in steps of 45.
std::vector<std::string> EquipmentRotationEntries();
// "ft." or "m.".
std::string EquipmentTrimUnit();

EquipmentAttrForm LoadDistroAttrForm(int32_t distro);
EquipmentAttrForm LoadGripAttrForm(int32_t grip);

// A type chosen in the distro window: the label becomes the type name.
void DistroTypeChosen(EquipmentAttrForm& form);
// The symbol of the chosen distro type: its row's Graphic in SymbolLibrary; row 0 when the type
// or the symbol is not found.
int32_t DistroChosenSymbol(const EquipmentAttrForm& form);

// The rotation of the field: its leading number as a 16-bit whole number (VbError 6 beyond).
int16_t EquipmentRotation(const std::string& text);

// OK of each window. Every field is read first; a rotation or trim that cannot be taken returns
// the message to show and changes nothing. Otherwise the item is erased from the plan, written,
// drawn again when it lies on the current drawing on a shown layer (layer 0 in CircuitColor for
// a distro, PipeColor for a grip item), and "" is returned. A distro whose height changed takes
// the cable points attached to it along.
std::string ApplyDistroAttrForm(EquipmentAttrForm& form);
std::string ApplyGripAttrForm(EquipmentAttrForm& form);
