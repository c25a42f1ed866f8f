#pragma once
// Opening a document or web address in the user's default program for it,
// in place of the Windows shell's "open" verb. Nothing is ever run through a
// command line built from the name: the target goes to the desktop's own
// opener as a URL or a file path.
#include <string>
#include <string_view>
#include <vector>

class ShellOpener {
  public:
    virtual ~ShellOpener() = default;
    // Opens a URL ("https://...", "file:///...") in its default program.
    // Returns false when no program could be started.
    virtual bool OpenUrl(const std::string& url) = 0;
};

// The opener in use: the one set last, or one that opens nothing and reports
// failure (so that core code run without a desktop never starts programs).
ShellOpener& CurrentShellOpener();
// Sets the opener (nullptr: back to the one that opens nothing); returns the previous one.
ShellOpener* SetShellOpener(ShellOpener* opener);

// What the windows install in the shell layer when the program starts (its default is the
// opener that opens nothing); a reset of the program's state leaves it.
struct ShellWiring {
    ShellOpener* opener = nullptr;  // nullptr: the opener that opens nothing
    bool operator==(const ShellWiring&) const = default;
};
namespace area_state {
extern ShellWiring shellWiring;
}
inline ShellWiring& ShellHooks() {
    return area_state::shellWiring;
}

// A "file:///" URL for a local path: the path made absolute, with every
// character outside the unreserved set and "/" percent-encoded, so that
// blanks, "#", "%" and non-ASCII letters survive.
std::string FileUrlFromPath(std::string_view path);

// Opens a local file in its default program (through FileUrlFromPath).
bool ShellOpenFile(const std::string& path);
// Opens a web or file URL in its default program.
bool ShellOpenUrl(const std::string& url);

// An opener for tests: records each URL and answers with a set result.
class RecordingShellOpener : public ShellOpener {
  public:
    bool OpenUrl(const std::string& url) override {
        opened_.push_back(url);
        return result_;
    }
    void SetResult(bool result) { result_ = result; }
    const std::vector<std::string>& Opened() const { return opened_; }

  private:
    std::vector<std::string> opened_;
    bool result_ = true;
};

// Installs an opener for the life of a scope.
class ScopedShellOpener {
  public:
    explicit ScopedShellOpener(ShellOpener& opener) : previous_(SetShellOpener(&opener)) {}
    ~ScopedShellOpener() { SetShellOpener(previous_); }
    ScopedShellOpener(const ScopedShellOpener&) = delete;
    ScopedShellOpener& operator=(const ScopedShellOpener&) = delete;

  private:
    ShellOpener* previous_;
};
