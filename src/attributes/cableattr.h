#pragma once
// The cable window (frmCableAttr) without its widgets: what each control holds for one cable
// run, the stock lengths of the chosen type, the estimate of the length the run needs and the
// proposed stock length, and OK, which erases the cable, writes the controls back and draws it
// again. A control left as it was filled leaves its field as stored.
#include <cstdint>
#include <string>
#include <vector>

struct CableAttrValues {
    std::string GraphicSelect;  // the type; empty: none chosen
    int16_t GraphicPage = -1;
    int16_t GraphicLayer = -1;
    uint32_t ColorBox = 0;
    std::string LabelText;
    int16_t Length = -1;  // position in Lengths

    bool operator==(const CableAttrValues&) const = default;
};

struct CableAttrForm {
    int32_t Cable = 0;
    std::vector<std::string> Types;    // each cable name once, sorted
    std::vector<std::string> Lengths;  // stock lengths of the chosen type, in table order
    std::string Estimate;              // "83 ft" or "25 m"
    CableAttrValues Loaded;
    CableAttrValues Values;
};

// Fills the window from cable `cable`. In feet, a cable for which no stock length of its type is
// long enough says "Cable Type not selected for this Cable." and "Select a new type from the
// attribute window" (title "Error Encountered"); in metres the first length is taken instead.
CableAttrForm LoadCableAttrForm(int32_t cable);
// A type chosen: the label becomes the type name and the lengths those of the type.
void CableTypeChosen(CableAttrForm& form);
// The OK of the window: returns "" when the cable was written.
std::string ApplyCableAttrForm(CableAttrForm& form);
