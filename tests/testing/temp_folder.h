#pragma once
// A folder of a test's own under the system's temporary folder, removed with all it holds when
// the folder object goes (after the fixture's TearDown).
#include <stdlib.h>

#include <filesystem>
#include <string>
#include <system_error>

class TempFolder {
  public:
    TempFolder() = default;
    TempFolder(const TempFolder&) = delete;
    TempFolder& operator=(const TempFolder&) = delete;
    ~TempFolder() { Remove(); }

    // Makes a fresh folder named after stem, in place of the one made before (a fixture whose
    // cases set up again); false when it could not be made.
    bool Make(const std::string& stem) {
        Remove();
        std::string name = (std::filesystem::temp_directory_path() / (stem + "-XXXXXX")).string();
        if (::mkdtemp(name.data()) == nullptr) return false;
        path_ = name;
        return true;
    }
    const std::filesystem::path& Path() const { return path_; }

  private:
    void Remove() {
        if (path_.empty()) return;
        std::error_code ec;
        std::filesystem::remove_all(path_, ec);
        path_.clear();
    }

    std::filesystem::path path_;
};
