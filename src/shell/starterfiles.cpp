#include "shell/starterfiles.h"

#include <filesystem>
#include <system_error>
#include <utility>

#include "shell/startup.h"
#include "shell/userfolders.h"

namespace fs = std::filesystem;

namespace {

// One starter file: where it ships, relative to the starter folder, and
// where it goes.
std::vector<std::pair<std::string, std::string>> StarterTargets() {
    const std::string templates = JoinPath(FileDirectory, "Templates");
    return {
        {"Library/mySystemSymbols.gph", SymbolLibraryFile},
        {"Library/default.flb", JoinPath(LibraryDirectory, "default.flb")},
        {"Files/Templates/default.ovd", JoinPath(templates, "default.ovd")},
        {"Files/Templates/imperial.ovd", JoinPath(templates, "imperial.ovd")},
        {"Files/Templates/metric.ovd", JoinPath(templates, "metric.ovd")},
    };
}

// Copies source to target through a temporary file beside the target.
bool CopyWhole(const fs::path& source, const fs::path& target) {
    std::error_code ec;
    fs::create_directories(target.parent_path(), ec);
    if (ec) return false;
    fs::path temporary = target;
    temporary += ".installing";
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
    return JoinPath(ProgramFolder, "Starter");
}

StarterInstall InstallMissingStarterFiles() {
    StarterInstall result;
    const std::string folder = StarterFolder();
    for (const auto& [relative, target] : StarterTargets()) {
        if (target.empty()) continue;
        std::error_code ec;
        const fs::path source = fs::path(folder) / relative;
        const bool present = fs::exists(target, ec);
        if (ec) {
            result.failed.push_back(target);  // cannot even tell: leave it alone
            continue;
        }
        if (present) {
            result.kept.push_back(target);
            continue;
        }
        if (!fs::is_regular_file(source, ec)) {
            result.missing.push_back(source.string());
            continue;
        }
        if (CopyWhole(source, target))
            result.installed.push_back(target);
        else
            result.failed.push_back(target);
    }
    return result;
}
