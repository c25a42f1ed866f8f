/*
 * Turns what is wrong with a path or a keyed file into a text for the user; an empty text means
 * that nothing was found against it. KeyedFileRefusal runs the whole chain: the kind of path, the
 * opening, then the record checks on the file now open. The record checks ask the store about
 * whichever file it holds at that moment, so they need an open one; path and kind serve only the
 * wording.
 */
#include "storage/filecheck.h"

#include <sys/stat.h>

#include <utility>

#include "model/programvalues.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/ui/userinterface.h"

namespace {

// Only a result above 0 counts as present, so a failing lookup reads as a missing key.
bool Has(std::string_view section, std::string_view key) {
    DataFileRecord probe;
    probe.Section = std::string(section);
    probe.Key = std::string(key);
    probe.ValueType = kValueText;
    return GetData(probe) > 0;
}

std::string Named(std::string_view kind, const std::string& path) {
    return "The " + std::string(kind) + " " + path;
}

}  // namespace

std::string OpenKeyedFileRefusal(const std::string& path, std::string_view kind,
                                 std::span<const RequiredFileKey> required) {
    const std::string notRead = NewLineText + "It was not read; nothing was changed.";
    // Asked before the end record, which a file without records lacks too: it would be reported as
    // cut short.
    if (DataFileRecordCount() == 0)
        return Named(kind, path) + " is empty: it holds its first line and nothing else." + notRead;
    if (!Has("EOF", "Error"))
        return Named(kind, path) +
               " ends early: its end record is missing, so it was cut short or damaged." + notRead;
    // The first missing key in the caller's order makes the message.
    for (const RequiredFileKey& k : required)
        if (!Has(k.section, k.key))
            return Named(kind, path) + " lacks " + std::string(k.what) + "." + notRead;
    return {};
}

std::string NotRegularFileRefusal(const std::string& path, std::string_view kind) {
    struct stat st {};
    // stat follows symbolic links, so a link to a regular file passes and a link to a folder is
    // refused.
    if (::stat(path.c_str(), &st) != 0 || S_ISREG(st.st_mode)) return {};
    return Named(kind, path) + " was not opened: it is " +
           (S_ISDIR(st.st_mode) ? "a folder." : "no regular file but a device or a pipe.");
}

bool RefusedAsNotAFile(const std::string& path, std::string_view kind) {
    const std::string refusal = NotRegularFileRefusal(path, kind);
    if (refusal.empty()) return false;
    MsgBox(refusal, vbOKOnly | vbExclamation, kNotAFileTitle);
    return true;
}

FileRefusal KeyedFileRefusal(const std::string& path, std::string_view kind,
                             std::span<const RequiredFileKey> required) {
    // Must come before the open: opening a pipe for reading can wait for a writer.
    if (std::string refusal = NotRegularFileRefusal(path, kind); !refusal.empty())
        return {std::move(refusal), kNotAFileTitle};
    if (OpenDataFile(path, 0) == 0) {
        std::string text = Named(kind, path) + " could not be opened.";
        if (!DataFileLastError().empty()) text += NewLineText + DataFileLastError();
        return {std::move(text), kFileNotOpenedTitle};
    }
    std::string refusal = OpenKeyedFileRefusal(path, kind, required);
    if (refusal.empty())
        KeepDataFileForNextRead(KeptRead::AsRead);
    else
        CloseDataFile();
    // The title is filled in even when nothing is refused; FileRefusal::empty looks at the text
    // alone.
    return {std::move(refusal), kDamagedFileTitle};
}

std::string SkippedLinesNote() {
    std::string note;
    if (DataFileCheckFailed())
        note =
            "its content does not match the check its save wrote, so a part of it was "
            "changed or damaged since";
    const int32_t n = DataFileSkippedLines();
    // Both kinds of damage can stand in one note, joined by "; ". With an intact check and n = 1
    // it is just "1 damaged line was left out".
    if (n > 0)
        note += std::string(note.empty() ? "" : "; ") + std::to_string(n) +
                (n == 1 ? " damaged line was" : " damaged lines were") + " left out";
    return note;
}
