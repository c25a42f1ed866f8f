/*
 * Copies the shipped starter files into the user's folders, leaving alone whatever is already
 * there. InstallMissingStarterFiles walks the starter folder, asks TargetOf for each file's
 * destination and hands absent ones to CopyWhole, sorting the outcomes into the returned lists.
 * The destinations come from shared folder variables, so those must be set beforehand; Main calls
 * this after ReadSettings.
 */
#include "shell/starterfiles.h"

#include <algorithm>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "model/programvalues.h"
#include "model/userfolders.h"
#include "shell/startup.h"

namespace fs = std::filesystem;

namespace {

// Where a starter file goes, by its place in the starter folder; "" for a
// file the program does not install.
std::string TargetOf(const std::string& relative) {
    const auto below = [&relative](std::string_view folder) -> std::string {
        return relative.rfind(folder, 0) == 0 ? relative.substr(folder.size()) : std::string();
    };
    if (relative == "Library/mySystemSymbols.gph") return SymbolLibraryFile;
    // The narrower prefixes must be tested before "Library/", which would also match them. With
    // PictureDirectory empty the picture is skipped; it does not fall through to LibraryDirectory.
    if (const std::string rest = below("Library/pictures/"); !rest.empty())
        return PictureDirectory.empty() ? std::string() : JoinPath(PictureDirectory, rest);
    if (const std::string rest = below("Library/gobos/"); !rest.empty())
        return GoboPictureDirectory.empty() ? std::string() : JoinPath(GoboPictureDirectory, rest);
    if (const std::string rest = below("Library/"); !rest.empty())
        return LibraryDirectory.empty() ? std::string() : JoinPath(LibraryDirectory, rest);
    if (const std::string rest = below("Files/"); !rest.empty())
        return FileDirectory.empty() ? std::string() : JoinPath(FileDirectory, rest);
    return {};
}

// Copies source to target through a temporary file beside the target.
bool CopyWhole(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    fs::path temporary = target;
    // Staying in the target's folder keeps the rename within one file system, where it needs no
    // second copy.
    temporary += ".installing";
    // A run that was cut short may have left this file behind.
    fs::remove(temporary, ec);
    if (!fs::copy_file(source, temporary, fs::copy_options::overwrite_existing, ec) || ec) {
        fs::remove(temporary, ec);
        return false;
    }
    // The user's own file may have appeared meanwhile: it wins.
    if (fs::exists(target, ec)) {
        fs::remove(temporary, ec);
        return true;
    }
    fs::rename(temporary, target, ec);
    if (ec) {
        std::error_code ignored;
        fs::remove(temporary, ignored);
        return false;
    }
    return true;
}

}  // namespace

std::string StarterFolder() {
    return JoinPath(ShippedFilesFolder(), "Starter");
}

StarterInstall InstallMissingStarterFiles() {
    StarterInstall result;
    const fs::path folder = StarterFolder();
    std::error_code ec;
    if (!fs::is_directory(folder, ec)) {
        result.missing.push_back(folder.string());
        return result;
    }
    std::vector<fs::path> shipped;
    for (fs::recursive_directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->is_regular_file(ec)) shipped.push_back(it->path());
    // Directory iteration has no specified order; sorting makes the order of copying and of the
    // result lists repeatable.
    std::sort(shipped.begin(), shipped.end());
    for (const fs::path& source : shipped) {
        // The generic form uses forward slashes, as the prefixes in TargetOf do:
        // "Library/pictures/a/b.bmp" becomes "a/b.bmp" below PictureDirectory.
        const std::string target = TargetOf(source.lexically_relative(folder).generic_string());
        // A file without a destination appears in none of the lists.
        if (target.empty()) continue;
        const bool present = fs::exists(target, ec);
        if (ec) {
            result.failed.push_back(target);  // cannot even tell: leave it alone
            continue;
        }
        // Only the name counts, not content or date, so an edited or older file stays.
        if (present) {
            result.kept.push_back(target);
            continue;
        }
        if (CopyWhole(source, target))
            result.installed.push_back(target);
        else
            result.failed.push_back(target);
    }
    return result;
}
