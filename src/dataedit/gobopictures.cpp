/*
 * Looks up a gobo's picture name in the library and turns that name into an existing file for the
 * cell. A step that finds nothing gives an empty string, so the cell falls back to the blank
 * surface.
 */
#include "dataedit/gobopictures.h"

#include <filesystem>
#include <system_error>

#include "base/vbstrings.h"
#include "dataedit/datagrid.h"
#include "model/library_expendables.h"
#include "model/userfolders.h"

namespace {

bool IsPictureFile(const std::filesystem::path& path) {
    // The error_code overload returns false for a path that cannot be examined instead of
    // throwing.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

std::string GoboPictureNameFor(std::string_view goboText, bool matchNumber) {
    if (!Gobos.IsCreated()) return {};
    for (int32_t g = 1; g <= Gobos.UBound(); ++g) {
        const GoboPattern& gobo = Gobos(g);
        if (gobo.Alias == goboText || (matchNumber && gobo.Number == goboText)) return gobo.PicFile;
    }
    return {};
}

std::string GoboCellPictureFile(std::string_view pictureName) {
    const std::string name = vb::Trim(pictureName);
    if (name.empty() || GoboPictureDirectory.empty()) return {};
    // A design names a file in the picture folder, never a path out of it.
    if (name.find_first_of("/\\") != std::string::npos || name == "..") return {};
    const std::filesystem::path base = std::filesystem::path(GoboPictureDirectory) / name;
    const std::string lower = vb::LCase(name);
    // The extension may stand anywhere in the name, so "star.jpg.old" is tried as it is and gets
    // nothing appended.
    if (lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
        lower.find(".gif") != std::string::npos)
        return IsPictureFile(base) ? base.string() : std::string();
    for (const char* extension : {".bmp", ".jpg", ".gif"}) {
        // Appending keeps dots that belong to the name: "R77.5" becomes "R77.5.bmp", where
        // replace_extension would give "R77.bmp".
        const std::filesystem::path path = base.string() + extension;
        if (IsPictureFile(path)) return path.string();
    }
    return {};
}

void SetGoboCellPicture(GridCell& cell, std::string_view pictureName) {
    cell.picture = true;
    cell.pictureFile = GoboCellPictureFile(pictureName);
}
