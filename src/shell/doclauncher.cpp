#include "shell/doclauncher.h"

#include <filesystem>

namespace {

std::string LowerAscii(std::string text) {
    for (char& c : text)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
    return text;
}

// Upper case as the program's runtime does it: ASCII and Latin-1 letters.
std::string UpperText(std::string text) {
    for (size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        if (c >= 'a' && c <= 'z') {
            text[i] = static_cast<char>(c - 'a' + 'A');
        } else if (c == 0xC3 && i + 1 < text.size()) {
            unsigned char d = static_cast<unsigned char>(text[i + 1]);
            if (d >= 0xA0 && d <= 0xBE && d != 0xB7) text[i + 1] = static_cast<char>(d - 0x20);
            ++i;
        }
    }
    return text;
}

std::string Extension(const std::string& fileName) {
    const std::string tail = fileName.size() > 5 ? fileName.substr(fileName.size() - 5) : fileName;
    const size_t dot = tail.find('.');
    if (dot == std::string::npos) return {};
    return LowerAscii(tail.substr(dot + 1));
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
        if (isFirst) item.text = UpperText(item.text);
        items.push_back(std::move(item));
    }
    return items;
}

std::vector<std::string> ListFolderFiles(const std::string& folder) {
    std::vector<std::string> names;
    std::error_code ec;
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
