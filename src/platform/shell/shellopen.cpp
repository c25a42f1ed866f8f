#include "platform/shell/shellopen.h"

#include <cstdio>
#include <filesystem>
#include <utility>

namespace area_state {
ShellWiring shellWiring;
}

namespace {

// Keeps no value, so the one object serves every session.
class NoShellOpener : public ShellOpener {
  public:
    bool OpenUrl(const std::string& url) override {
        std::fprintf(stderr, "[shell] no desktop opener: %s\n", url.c_str());
        return false;
    }
};

NoShellOpener& NoOpener() {
    static NoShellOpener opener;
    return opener;
}

bool IsUnreserved(unsigned char c) {
    return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '-' ||
           c == '.' || c == '_' || c == '~';
}

}  // namespace

ShellOpener& CurrentShellOpener() {
    ShellOpener* opener = ShellHooks().opener;
    return opener ? *opener : NoOpener();
}

ShellOpener* SetShellOpener(ShellOpener* opener) {
    // Only the pointer is kept, so the opener must outlive its time as the current one.
    return std::exchange(ShellHooks().opener, opener);
}

std::string FileUrlFromPath(std::string_view path) {
    std::error_code ec;
    std::filesystem::path p{std::string(path)};
    std::filesystem::path absolute = std::filesystem::absolute(p, ec);
    // If the path cannot be made absolute it is used as given. Normalising works on the text alone
    // and does not follow links.
    std::string text = (ec ? p : absolute).lexically_normal().generic_string();
    std::string url = "file://";
    if (text.empty() || text.front() != '/') url += '/';
    static const char* kHex = "0123456789ABCDEF";
    // Bytes are taken as unsigned so that c >> 4 stays within 0 to 15; a blank (0x20) becomes
    // "%20".
    for (unsigned char c : text) {
        if (IsUnreserved(c) || c == '/') {
            url += static_cast<char>(c);
        } else {
            url += '%';
            url += kHex[c >> 4];
            url += kHex[c & 15];
        }
    }
    return url;
}

bool ShellOpenFile(const std::string& path) {
    return CurrentShellOpener().OpenUrl(FileUrlFromPath(path));
}

bool ShellOpenUrl(const std::string& url) {
    return CurrentShellOpener().OpenUrl(url);
}
