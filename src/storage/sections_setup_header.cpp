// The HEADER section (who wrote the file, its version, and on saving the
// user's folders) and the production texts and drawing sheets of the
// PREFERENCES section.
#include "model/currentstate.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "storage/filepass.h"
#include "storage/plotsections.h"

namespace {

constexpr std::string_view kHeaderSectionName = "HEADER";
constexpr std::string_view kPreferencesSectionName = "PREFERENCES";

// The name the header gives the program and its executable file.
const std::string kApplicationName = "Darvello";
const std::string kExecutableName = "darvello";

// What reading the header found of the three keys every design file has.
struct HeaderRead {
    bool application = false;
    bool exe = false;
    bool version = false;
};

using H = HeaderRead;

bool NeverRead(double) {
    return false;
}

// A text the header writes from a value of the program; reading stores it in
// Kept.
template <const std::string* Written, std::string* Kept, bool H::*Found>
constexpr FieldKey<H> HeaderKey(std::string_view key) {
    FieldAccess<H> a;
    a.kind = ValueKind::Text;
    a.getText = [](const H&, int) -> const std::string& { return *Written; };
    a.setText = [](H&, int, std::string v) { *Kept = std::move(v); };
    return Key<H>(key, a, StoreWhen::Always, ReadFix::Trim)
        .AfterRead([](H& h, int, const KeyPass&, KeyRead read) {
            if (read == KeyRead::Found) h.*Found = true;
        });
}

// A folder setting: written only.
template <std::string* Folder>
constexpr FieldKey<H> FolderKey(std::string_view key) {
    return Key<H>(key, GlobalText<H, Folder>()).ReadIf(&NeverRead);
}

// "Version": writing stores the program's version and makes it the file
// version; reading takes the file's. Either way a decimal comma becomes a
// point, so that a version written under such a locale reads as a number.
void TransferVersion(H& h, std::string_view section, const KeyPass& pass) {
    const std::string key = pass.KeyName("Version");
    if (pass.Writing()) {
        std::string written = ProgramVersionText();
        TransferText(pass, section, key, written);
        FileVersion = written;
        h.version = true;
    } else {
        std::string v;
        if (TransferText(pass, section, key, v)) {
            FileVersion = TrimSpaces(v);
            // A version that is no number ("v10", "-1", nothing) tells no version: the header
            // is damaged, as when the key is missing, rather than the file read as the oldest.
            h.version = !FileVersion.empty() && FileVersion[0] >= '0' && FileVersion[0] <= '9';
        }
    }
    const size_t comma = FileVersion.find(',');
    if (comma != std::string::npos) FileVersion[comma] = '.';
}

const FieldKey<H> kHeaderKeys[] = {
    HeaderKey<&kApplicationName, &area_state::filePass.FileApplication, &H::application>(
        "Application"),
    HeaderKey<&kExecutableName, &area_state::filePass.UnkeptHeaderText, &H::exe>("Exe"),
    Custom<H>(&TransferVersion),
    FolderKey<&area_state::programValues.CurrentFileName>("FileSavedPath"),
    FolderKey<&area_state::programValues.ProgramFolder>("ProgramDir"),
    FolderKey<&area_state::userFolders.FileDirectory>("FileDirectory"),
    FolderKey<&area_state::userFolders.LibraryDirectory>("LibDir"),
    FolderKey<&area_state::userFolders.ReferenceDocDirectory>("RefDirectory"),
    FolderKey<&area_state::userFolders.BrowserDirectory>("BrowserDirectory"),
    FolderKey<&area_state::userFolders.PictureDirectory>("PictureDir"),
    FolderKey<&area_state::userFolders.GoboPictureDirectory>("PatternDirectory"),
    FolderKey<&area_state::userFolders.SymbolLibraryDirectory>("SymbolDirectory"),
    FolderKey<&area_state::userFolders.ModelDirectory>("ModelDir"),
    FolderKey<&area_state::userFolders.TextureDirectory>("TextureDir"),
    FolderKey<&area_state::userFolders.DmxLibraryFolder>("mDMXdllDir"),
};

}  // namespace

bool PlotFileIO_Header(const KeyPass& pass, int16_t) {
    HeaderRead found;
    TransferRecord(found, kHeaderSectionName, kHeaderKeys, pass);
    if (pass.Writing()) return true;
    return found.application && found.exe && found.version;
}

void PlotFileIO_ProjectTexts(const KeyPass& pass, int16_t) {
    ProjectProperties group;
    TransferRecord(group, kPreferencesSectionName, kProjectPropertyKeys, pass);
    for (int32_t i = 1; i <= kDrawingCount; ++i) {
        KeyPass sheet = pass;
        sheet.item = i;
        sheet.number = i;
        RunKeyStep(pass, [&] {
            TransferRecord(DrawingSheets(i), kPreferencesSectionName, kDrawingSheetKeys, sheet);
        });
    }
}
