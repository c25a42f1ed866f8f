#include "model/fonts_pictures.h"

#include <filesystem>
#include <system_error>

#include "base/vbstrings.h"

namespace {

bool FileExists(std::string_view folder, const std::string& name) {
    std::error_code ec;
    return std::filesystem::is_regular_file(std::filesystem::path(folder) / name, ec);
}

}  // namespace

std::string ResolvePictureFileName(std::string_view folder, std::string_view pictureName) {
    if (pictureName.empty()) return {};
    const std::string lower = vb::LCase(pictureName);
    if (lower.find(".jpg") != std::string::npos || lower.find(".bmp") != std::string::npos ||
        lower.find(".gif") != std::string::npos) {
        std::string trimmed = vb::Trim(pictureName);
        return FileExists(folder, trimmed) ? trimmed : std::string();
    }
    for (const char* ext : {".jpg", ".gif", ".bmp"}) {
        std::string candidate = std::string(pictureName) + ext;
        if (FileExists(folder, candidate)) return candidate;
    }
    return {};
}
