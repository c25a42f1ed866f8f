/*
 * Builds each candidate path and asks the disk through the non-throwing check, so a path that
 * cannot be examined counts as absent.
 */
#include "model/picturefiles.h"

#include <filesystem>
#include <system_error>

bool FindPictureFile(std::string& name) {
    if (!name.empty()) {
        for (const char* extension : {".bmp", ".jpg", ".gif"}) {
            std::error_code ec;
            if (std::filesystem::is_regular_file(name + extension, ec)) {
                name += extension;
                return true;
            }
        }
    }
    name.clear();
    return false;
}
