/*
 * Turns the files of a folder into list items for those documents whose extension has an image
 * key. ListFolderFiles reads the names; ReferenceDocumentItems asks getDocTypeImage about each,
 * drops those with an empty key and builds path and text for the rest. Nothing is kept between
 * calls.
 */
#include "shell/doclauncher.h"

#include <filesystem>

#include "base/vbstrings.h"

namespace {

std::string Extension(const std::string& fileName) {
    // Five characters are just enough for a dot and "html", the longest known extension:
    // "plan.v2.pdf" leaves "2.pdf" and gives "pdf".
    const std::string tail = fileName.size() > 5 ? fileName.substr(fileName.size() - 5) : fileName;
    const size_t dot = tail.find('.');
    if (dot == std::string::npos) return {};
    return vb::LCase(tail.substr(dot + 1));
}

}  // namespace

std::string getDocTypeImage(const std::string& fileName) {
    const std::string ext = Extension(fileName);
    if (ext == "htm" || ext == "html") return "HTML";
    if (ext == "rtf") return "RTF";
    if (ext == "txt") return "TXT";
    if (ext == "doc") return "DOC";
    if (ext == "bmp" || ext == "jpg" || ext == "gif") return "IMAGE";
    if (ext == "pdf") return "PDF";
    return {};
}

void StripExtension(std::string& fileName) {
    const size_t dot = fileName.find('.');
    if (dot != std::string::npos) fileName.erase(dot);
}

std::vector<ReferenceDocument> ReferenceDocumentItems(const std::string& folder,
                                                      const std::vector<std::string>& fileNames) {
    std::vector<ReferenceDocument> items;
    bool first = true;
    for (const std::string& name : fileNames) {
        // Taken before the skip below, so a first name without a document type uses up the
        // upper-casing and no later item gets it.
        const bool isFirst = first;
        first = false;
        const std::string icon = getDocTypeImage(name);
        if (icon.empty()) continue;
        ReferenceDocument item;
        item.icon = icon;
        item.key = (std::filesystem::path(folder) / name).string();
        item.tag = item.key;
        item.text = name;
        StripExtension(item.text);
        if (isFirst) item.text = vb::UCase(item.text);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> ListFolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
    // With ec, a folder that cannot be opened gives an empty list instead of an exception.
    std::filesystem::directory_iterator it(folder, ec);
    if (ec) return names;
    for (const auto& entry : it) {
        std::error_code fileError;
        if (!entry.is_regular_file(fileError) || fileError) continue;
        std::string name = entry.path().filename().string();
        if (!name.empty() && name.front() == '.') continue;  // hidden
        names.push_back(std::move(name));
    }
    return names;
}
