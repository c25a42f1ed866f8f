/*
 * Resolves two kinds of library reference: a placed grip item to a symbol index, by following
 * names through the equipment and symbol tables, and a picture name to a file by probing the disk.
 * Neither function changes a table or keeps state between calls.
 */
#include "model/librarylookups.h"

#include <filesystem>
#include <system_error>

#include "base/vbstrings.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/symbols_definition.h"

namespace {

bool FileExists(std::string_view folder, const std::string& name) {
    std::error_code ec;
    // The error_code overload reports a missing folder or failed query as false instead of
    // throwing.
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / name, ec);
}

}  // namespace

int32_t GripSymbolIndex(int32_t item) {
    const GripItem& grip = GripItems(item);
    const VbArray<GripEquipmentType>* table = nullptr;
    switch (grip.Type) {
        case 7:
            table = &GripTypes;
            break;
        case 8:
            table = &MountTypes;
            break;
        case 9:
            table = &StandTypes;
            break;
        case 10:
            table = &DollyTypes;
            break;
        default:
            return 0;
    }
    if (!table->IsCreated()) return 0;
    for (int32_t r = table->LBound(); r <= table->UBound(); ++r) {
        if ((*table)(r).Name != grip.Name) continue;
        const std::string& graphic = (*table)(r).Graphic;
        for (int32_t s = 0; s <= SymbolLibrary.UBound(); ++s)
            if (SymbolLibrary(s).Name == graphic) return s;
        // The first row of that name decides alone: when its graphic has no symbol, later rows of
        // the same name are not tried.
        return 0;
    }
    return 0;
}

std::string ResolvePictureFileName(std::string_view folder, std::string_view name) {
    if (name.empty()) return {};
    const std::string lower = vb::LCase(name);
    if (lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
        lower.find(".gif") != std::string::npos) {
        std::string trimmed = vb::Trim(name);
        return FileExists(folder, trimmed) ? trimmed : std::string();
    }
    // With both lamp.gif and lamp.bmp in the folder, "lamp" gives "lamp.gif".
    for (const char* ext : {".jpg", ".gif", ".bmp"}) {
        std::string candidate = std::string(name) + ext;
        if (FileExists(folder, candidate)) return candidate;
    }
    return {};
}
