/*
 * Cuts at the last separator of either kind: "a/b\c.ovd" gives "c.ovd".
 */
#include "storage/pathhelpers.h"

std::string FileNameFromPath(std::string_view path) {
    const size_t cut = path.find_last_of("\\/");
    if (cut == std::string_view::npos) return {};
    std::string name(path.substr(cut + 1));
    if (name == "." || name == "..") return {};
    return name;
}
