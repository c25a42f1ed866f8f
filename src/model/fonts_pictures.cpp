/*
 * Finds picture files by name and paints a fixture's picture into a box. The named picture is
 * tried first; failing that, the fixture type is classified and its image key becomes the file to
 * look for. Painting clears the box before anything else, so each early exit leaves it blank.
 */
#include "model/fonts_pictures.h"

#include <filesystem>
#include <system_error>

#include "base/resumenext.h"
#include "base/vbstrings.h"
#include "model/fixtureclassifier.h"
#include "model/picturefiles.h"
#include "model/userfolders.h"
#include "platform/surface/surface.h"

namespace {

std::string InFolder(std::string_view folder, std::string_view name) {
    return (std::filesystem::path(std::string(folder)) / std::string(name)).string();
}

bool FileExists(const std::string& path) {
    std::error_code ec;
    // The error code overload reports a path that cannot be examined as false instead of throwing;
    // a directory is false too.
    return std::filesystem::is_regular_file(path, ec);
}

bool HasPictureExtension(std::string_view name) {
    const std::string lower = vb::LCase(name);
    return lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
           lower.find(".gif") != std::string::npos;
}

}  // namespace

std::string ResolvePictureFileName(std::string_view folder, std::string_view pictureName) {
    if (pictureName.empty()) return {};
    // A name such as "spot.jpg" is tried only as it stands, with no fallback to another extension.
    if (HasPictureExtension(pictureName)) {
        const std::string name = vb::Trim(pictureName);
        return FileExists(InFolder(folder, name)) ? name : std::string();
    }
    for (const char* extension : {".jpg", ".gif", ".bmp"}) {
        const std::string name = std::string(pictureName) + extension;
        if (FileExists(InFolder(folder, name))) return name;
    }
    return {};
}

void ShowInstrumentPictureFrom(std::string_view folder, Surface& box, std::string_view typeName,
                               std::string_view pictureName) {
    // An exception can come after the picture is painted but before its label is; the handler
    // clears the box again so that no half-finished image remains.
    try {
        box.Cls();
        std::string path;
        bool generic = false;
        if (!pictureName.empty()) {
            const std::string found = ResolvePictureFileName(folder, pictureName);
            if (!found.empty()) path = InFolder(folder, found);
        }
        if (path.empty()) {
            std::string category, kind;
            NormalizeFixtureType(typeName, category, kind);
            // The path ends in the bare image key, such as "PAR", without an extension.
            path = InFolder(folder, kind);
            if (!FindPictureFile(path)) return;
            generic = true;
        }
        const auto picture = box.LoadPicture(path);
        // In a box 200 wide and 100 high the picture covers 100 by 100, and the label starts at
        // 20, 50, over the picture because it is printed afterwards.
        const float side = box.ScaleHeight();
        box.PaintPicture(*picture, 0.0f, 0.0f, side, side);
        if (generic) {
            box.SetFontSize(10.0f);
            box.SetCurrentX(box.ScaleWidth() / 10);
            box.SetCurrentY(box.ScaleHeight() / 2);
            box.SetForeColor(255);
            box.Print("Generic Image");
        }
    } catch (const std::exception&) {
        // The box stays as it is.
        ResumeNextStep([&] { box.Cls(); });
    }
}

void ShowInstrumentPicture(Surface& box, std::string_view typeName, std::string_view pictureName) {
    ShowInstrumentPictureFrom(PictureDirectory, box, typeName, pictureName);
}
