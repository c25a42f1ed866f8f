#include "storage/recovery.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iterator>

#include "base/atomicfile.h"
#include "base/vberror.h"
#include "base/vbstrings.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"

namespace {

// Error numbers of the file steps.
constexpr int32_t kErrFileNotFound = 53;
constexpr int32_t kErrInputPastEnd = 62;
constexpr int32_t kErrPathAccess = 75;

VbError FileError(int32_t number, const std::string& what, int err) {
    std::string description = what;
    if (err != 0) description += " (" + std::string(std::strerror(err)) + ")";
    return VbError(number, description);
}

std::string ReadWholeFile(const std::string& path) {
    std::error_code ec;
    if (!std::filesystem::exists(path, ec)) throw VbError::FileNotFound();
    if (std::filesystem::is_directory(path, ec))
        throw FileError(kErrPathAccess, "Path/File access error: " + path + " is a folder", 0);
    // A FIFO would block the read and a device would never end.
    if (!std::filesystem::is_regular_file(path, ec))
        throw FileError(kErrPathAccess,
                        "Path/File access error: " + path + " is not a regular file", 0);
    std::ifstream in(path, std::ios::binary);
    if (!in) throw FileError(kErrPathAccess, "Path/File access error: " + path, errno);
    std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    if (in.bad()) throw FileError(kErrPathAccess, "Path/File access error: " + path, errno);
    return bytes;
}

// Writes text beside target under a temporary name, then renames it over
// target; on failure the temporary file is removed and target is untouched.
void WriteWholeFile(const std::string& target, const std::string& text) {
    AtomicFileWriter writer;
    if (!writer.Begin(target))
        throw FileError(kErrPathAccess, "Path/File access error: " + target, writer.Error());
    if (!writer.Write(text) || !writer.Commit())
        throw FileError(
            writer.Error() == ENOSPC ? 61 : kErrPathAccess,
            (writer.Error() == ENOSPC ? "Disk full: " : "Path/File access error: ") + target,
            writer.Error());
}

// An error of the repair: not found and reading past the end are passed
// over; any other asks whether to go on. Returns false when the user stops.
bool PassOverError(const VbError& error) {
    if (error.Number() == kErrFileNotFound || error.Number() == kErrInputPastEnd) return true;
    return MsgBox(error.Description() + " Error encountered recovering OVD file." + NewLineText +
                      "Select OK to coninue loading the file, Cancel to abort file loading.",
                  vbOKCancel | vbExclamation) == vbOK;
}

}  // namespace

std::string RecoveredFileName(const std::string& path) {
    const int32_t at = vb::InStr(path, ".OVD", vb::Compare::Text);
    const std::string stem = at > 0 ? path.substr(0, static_cast<size_t>(at - 1)) : path;
    return stem + "_recovered" + ".ovd";
}

int16_t RecoverPlotFile(std::string& path) {
    const std::string repaired = RecoveredFileName(path);
    MsgBox("Repairing File: " + path + NewLineText + "Press OK to continue", vbOKOnly);

    std::string text;
    try {
        text = ReadWholeFile(path);
    } catch (const VbError& error) {
        if (!PassOverError(error)) return 0;
    }
    // The repair changes the file on purpose: the check line its save wrote
    // no longer holds and is left out of the copy.
    if (const size_t check = text.rfind("\n#check ");
        check != std::string::npos && text.find('\n', check + 1) + 1 >= text.size())
        text.resize(check + 1);
    std::string cleaned;
    cleaned.reserve(text.size() + 2);
    for (char c : text)
        if (c != 26 && c != 18 && c != 16) cleaned.push_back(c);
    cleaned += "\r\n";
    try {
        WriteWholeFile(repaired, cleaned);
    } catch (const VbError& error) {
        if (!PassOverError(error)) return 0;
    }
    path = repaired;
    return -1;
}
