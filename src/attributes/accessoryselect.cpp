/*
 * Translates between the picker's boxes and the code strings kept with fixture types.
 * AccessoryBoxCode is the single mapping and both directions go through it box by box, so a string
 * read into boxes and written back comes out in box order, without repeats or unknown characters.
 * The last two functions reach the type's string through the current instrument or the current
 * fixture type.
 */
#include "attributes/accessoryselect.h"

#include <cstdint>

#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"

std::string AccessoryBoxCode(int box) {
    const int row = box + 1;
    // Box 0 is row 1 and gives 64 + 1, "A"; box 26 is row 27 and gives 48 + 1, "1"; box 35 is row
    // 36 and gives 61 + 36 = 97, "a".
    if (row >= 1 && row <= 26) return std::string(1, static_cast<char>(64 + row));
    if (row >= 27 && row <= 35) return std::string(1, static_cast<char>(48 + row - 26));
    if (row >= 36 && row <= 48) return std::string(1, static_cast<char>(61 + row));
    return {};
}

AccessoryBoxes AccessoryBoxesOf(const std::string& codes) {
    AccessoryBoxes boxes{};
    // An empty code would be found in every string, so the loop must stay within the boxes that
    // have a code.
    for (int k = 0; k < kAccessoryBoxes; ++k)
        boxes[static_cast<size_t>(k)] = codes.find(AccessoryBoxCode(k)) != std::string::npos;
    return boxes;
}

std::string AccessoryCodesOfBoxes(const AccessoryBoxes& boxes) {
    std::string codes;
    for (int k = 0; k < kAccessoryBoxes; ++k)
        if (boxes[static_cast<size_t>(k)]) codes += AccessoryBoxCode(k);
    return codes;
}

std::string AccessoryNamesOfBoxes(const AccessoryBoxes& boxes) {
    std::string names;
    for (int k = 0; k < kAccessoryBoxes; ++k)
        if (boxes[static_cast<size_t>(k)] && AccessoryKinds.InRange(k + 1))
            names += AccessoryKinds(k + 1).Name + ", ";
    return names;
}

std::string CurrentInstrumentTypeAccessories() {
    if (!Instruments.InRange(CurrentInstrument)) return {};
    const int32_t type = Instruments(CurrentInstrument).Type.ToLong();
    return FixtureTypes.InRange(type) ? FixtureTypes(type).Accessories : std::string();
}

void AddCodesToCurrentFixtureType(const std::string& codes) {
    if (!FixtureTypes.InRange(CurrentFixtureType)) return;
    std::string& accessories = FixtureTypes(CurrentFixtureType).Accessories;
    // The search sees what the loop has already appended, so a code repeated in the argument is
    // added once.
    for (char code : codes)
        if (accessories.find(code) == std::string::npos) accessories += code;
}
