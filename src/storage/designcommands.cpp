#include "storage/designcommands.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <filesystem>
#include <random>
#include <string_view>
#include <system_error>
#include <utility>
#include <vector>

#include "base/vbstrings.h"
#include "libraries/usedsymbols.h"
#include "model/accessorykinds.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/preferences_project.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/sheets_views.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "model/viewmodes.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/worldunits.h"
#include "storage/filecheck.h"
#include "storage/filepass.h"
#include "storage/keptitems.h"
#include "storage/legacyplot.h"
#include "storage/plotfile.h"
#include "storage/recovery.h"
#include "storage/storagewiring.h"

namespace fs = std::filesystem;

namespace {

// The private folders of the copies of the design in hand: the prefix, the process id, "-" and
// six random characters, each holding a lock file that its run keeps locked while it lives.
constexpr std::string_view kSnapshotPrefix = "darvello-open-";
constexpr const char* kLockName = "lock";

// The lock of a folder of copies: the open lock file, locked by this process. A folder whose
// lock can be taken belongs to no living run.
int TakeFolderLock(const std::string& folder) {
    const std::string lock = folder + "/" + kLockName;
    const int fd = ::open(lock.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600);
    if (fd < 0) return -1;
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        ::close(fd);
        return -1;
    }
    return fd;
}

// This run's folder of copies, made (0700) and locked on first use, kept for the life of the run.
class RunFolder {
  public:
    static RunFolder& Get() {
        static RunFolder folder;
        return folder;
    }
    // (A child process makes a folder of its own: the one it inherited is its parent's.)
    const std::string& Path() {
        if (owner_ != ::getpid()) Make();
        return path_;
    }

  private:
    void Make() {
        owner_ = ::getpid();
        path_.clear();
        lock_ = -1;
        std::error_code ec;
        const fs::path temp = fs::temp_directory_path(ec);
        if (ec) return;
        std::string name =
            (temp / (std::string(kSnapshotPrefix) + std::to_string(::getpid()) + "-XXXXXX"))
                .string();
        if (::mkdtemp(name.data()) == nullptr) return;
        lock_ = TakeFolderLock(name);
        if (lock_ < 0) {
            fs::remove_all(name, ec);
            return;
        }
        path_ = name;
    }
    std::string path_;
    int lock_ = -1;  // held open while the run lives
    pid_t owner_ = 0;
};

// Keeps the file commands' own reads and writes out of the recent files.
class RecentFilesPaused {
  public:
    explicit RecentFilesPaused(bool pause) {
        if (pause) kept_ = std::exchange(DrawingWindowFileHooks().addRecentFileOpen, nullptr);
    }
    ~RecentFilesPaused() {
        if (kept_) DrawingWindowFileHooks().addRecentFileOpen = std::move(kept_);
    }
    RecentFilesPaused(const RecentFilesPaused&) = delete;
    RecentFilesPaused& operator=(const RecentFilesPaused&) = delete;

  private:
    std::function<void(const std::string&)> kept_;
};

fs::path Canonical(const fs::path& p) {
    std::error_code ec;
    fs::path c = fs::weakly_canonical(p, ec);
    return ec ? p.lexically_normal() : c;
}

// The tables of the design as a new design holds them, before a design file is read in their
// place: a table whose section the file lacks (a file of an older version, one made by hand, a
// repaired copy) then reads as a new design has it, never as the design in hand held it. The
// item tables that the read keeps as it goes (storage/keptitems.h) are handed to it whole. What
// the program holds beside the design stays: the graphic symbols with their points, which a
// design saved without its symbols draws with, the installed font names, and the fixture, lamp,
// colour and gobo databases of the library windows.
void StartFromNewDesignTables() {
    KeepBeforeChange(Instruments, &KeptItemTables::instruments, ItemTableChange::MadeAnew);
    KeepBeforeChange(LineItems, &KeptItemTables::lines, ItemTableChange::MadeAnew);
    KeepBeforeChange(PolylinePoints, &KeptItemTables::points, ItemTableChange::MadeAnew);
    auto symbolPoints = std::move(PlotTables().SymbolPolylinePoints);
    auto fontNames = std::move(PlotTables().ScreenFontNames);
    ResetPlotTables();
    PlotTables().SymbolPolylinePoints = std::move(symbolPoints);
    PlotTables().ScreenFontNames = std::move(fontNames);
    ResetComponents();
    FixtureTypes = FixtureLibraryState{}.FixtureTypes;
    ExpendablesState newDesign;
    Lamps = std::move(newDesign.Lamps);
    Gels = std::move(newDesign.Gels);
    Gobos = std::move(newDesign.Gobos);
    MiscLibTypes = std::move(newDesign.MiscLibTypes);
    ResetEquipmentLibrary();
    // A header without its version (a damaged file read on) reads as a file of this version, as
    // a new design is, never as the version of the file read before.
    FileVersion = ProgramVersionText();
}

// Reads a design file into the tables of a new design, repairing a damaged file when the user
// asks; path becomes the repaired copy's. Returns OpenPlotFile's final result.
int16_t ReadDesign(std::string& path) {
    StartFromNewDesignTables();
    int16_t status = OpenPlotFile(path, 0, 0);
    while (status == -2) {
        std::string copy = path;
        if (RecoverPlotFile(copy) != -1) return -1;
        path = copy;
        StartFromNewDesignTables();
        status = OpenPlotFile(path, 0, 0);
    }
    return status;
}

// Which way a DesignSnapshot keeps the instruments, line items and polyline points.
enum class SnapshotItems {
    Copied,        // with the rest, before the read
    KeptAsChanged  // by the read of a design file, as it changes them (storage/keptitems.h)
};

// The plot tables without the item tables the read of a design file keeps as it goes.
PlotTablesState PlotTablesBesideKeptItems() {
    PlotTablesState& live = area_state::plotTables;
    struct Aside {
        PlotTablesState& live;
        VbArray<Instrument> instruments = std::move(live.Instruments);
        VbArray<LineItem> lines = std::move(live.LineItems);
        VbArray<PolylinePoint> points = std::move(live.PolylinePoints);
        ~Aside() {
            live.Instruments = std::move(instruments);
            live.LineItems = std::move(lines);
            live.PolylinePoints = std::move(points);
        }
    } aside{live};
    return live;
}

// The design in hand, kept in memory while another is read: every table and value that reading a
// design file (or an old plot) fills, as it stood before. Copying them costs a fraction of saving
// the design, and the copy never leaves the program, so that nothing of the design is written
// anywhere while another is read. Putting them back restores the design exactly, whatever the
// failed read had filled. The item tables that make most of a large design are kept by the read
// of a design file itself, each as it first changes it, without a copy when the file makes the
// table anew.
class DesignSnapshot {
  public:
    explicit DesignSnapshot(SnapshotItems items) : items_(items) {
        if (items_ == SnapshotItems::KeptAsChanged)
            outerKeep_ = std::exchange(FilePass().KeptItems, &kept_);
    }
    ~DesignSnapshot() { StopKeeping(); }
    DesignSnapshot(const DesignSnapshot&) = delete;
    DesignSnapshot& operator=(const DesignSnapshot&) = delete;

    // Puts the kept design back.
    void Restore() {
        StopKeeping();
        area_state::programValues = std::move(programValues_);
        area_state::userFolders = std::move(userFolders_);
        area_state::current = std::move(current_);
        area_state::viewModes = std::move(viewModes_);
        area_state::displayPreferences = std::move(displayPreferences_);
        area_state::projectPreferences = std::move(projectPreferences_);
        area_state::projectProperties = std::move(projectProperties_);
        area_state::drawingSheets = std::move(drawingSheets_);
        area_state::layers = std::move(layers_);
        area_state::pageSizes = std::move(pageSizes_);
        area_state::savedViews = std::move(savedViews_);
        area_state::accessoryKinds = std::move(accessoryKinds_);
        RestorePlotTables();
        area_state::symbolPointsByLine = std::move(symbolPointsByLine_);
        area_state::components = std::move(components_);
        area_state::fixtureLibrary = std::move(fixtureLibrary_);
        area_state::expendables = std::move(expendables_);
        area_state::equipmentLibrary = std::move(equipmentLibrary_);
        area_state::symbolLibrary = std::move(symbolLibrary_);
        area_state::usedSymbols = std::move(usedSymbols_);
        area_state::legacyPlot = std::move(legacyPlot_);
        area_state::worldUnits = worldUnits_;
        FileVersion = std::move(fileVersion_);
        FileApplication = std::move(fileApplication_);
    }

  private:
    void StopKeeping() {
        if (FilePass().KeptItems == &kept_) FilePass().KeptItems = outerKeep_;
    }
    void RestorePlotTables() {
        PlotTablesState& live = area_state::plotTables;
        if (items_ == SnapshotItems::Copied) {
            live = std::move(plotTables_);
            return;
        }
        // A table the read kept goes back; one it never changed stands as it was.
        VbArray<Instrument> instruments =
            std::move(kept_.instruments ? *kept_.instruments : live.Instruments);
        VbArray<LineItem> lines = std::move(kept_.lines ? *kept_.lines : live.LineItems);
        VbArray<PolylinePoint> points =
            std::move(kept_.points ? *kept_.points : live.PolylinePoints);
        live = std::move(plotTables_);
        live.Instruments = std::move(instruments);
        live.LineItems = std::move(lines);
        live.PolylinePoints = std::move(points);
    }

    const SnapshotItems items_;
    KeptItemTables kept_;
    KeptItemTables* outerKeep_ = nullptr;  // an open this one runs within
    ProgramValuesState programValues_ = area_state::programValues;
    UserFoldersState userFolders_ = area_state::userFolders;
    CurrentState current_ = area_state::current;
    ViewModesState viewModes_ = area_state::viewModes;
    DisplayPreferencesState displayPreferences_ = area_state::displayPreferences;
    ProjectPreferencesState projectPreferences_ = area_state::projectPreferences;
    ProjectPropertiesState projectProperties_ = area_state::projectProperties;
    DrawingSheetsState drawingSheets_ = area_state::drawingSheets;
    LayersState layers_ = area_state::layers;
    PageSizesState pageSizes_ = area_state::pageSizes;
    SavedViewsState savedViews_ = area_state::savedViews;
    AccessoryKindsState accessoryKinds_ = area_state::accessoryKinds;
    PlotTablesState plotTables_ =
        items_ == SnapshotItems::Copied ? area_state::plotTables : PlotTablesBesideKeptItems();
    SymbolPointsByLineState symbolPointsByLine_ = area_state::symbolPointsByLine;
    ComponentsState components_ = area_state::components;
    FixtureLibraryState fixtureLibrary_ = area_state::fixtureLibrary;
    ExpendablesState expendables_ = area_state::expendables;
    EquipmentLibraryState equipmentLibrary_ = area_state::equipmentLibrary;
    SymbolLibraryState symbolLibrary_ = area_state::symbolLibrary;
    UsedSymbolsState usedSymbols_ = area_state::usedSymbols;
    LegacyPlotState legacyPlot_ = area_state::legacyPlot;
    // The old plot's header holds the world extent; both readers set the version (the design
    // reader also the application) of the file they read, which after a refused open name the
    // file the design in hand came from again.
    WorldUnitsState worldUnits_ = area_state::worldUnits;
    std::string fileVersion_ = FileVersion;
    std::string fileApplication_ = FileApplication;
};

void FinishOpenedDesign() {
    CurrentDrawing = 1;
    CurrentLayer = 1;
    DesignModified = 0;
    if (DrawingSheets(1).GridSpacing == 0) DrawingSheets(1).GridSpacing = kDefaultGridSpacing;
    if (UnitsPerFoot == 0) UnitsPerFoot = 12;
    RepairOpenedInstruments();
    RelinkPlacedSymbols();
    RelinkInventorySymbols();
}

// The name of a design just read from path, and the file it was read from when that name is
// another file's.
void NameOpenedDesign(const std::string& path, DesignNaming naming) {
    CurrentFileName =
        naming == DesignNaming::Unnamed ? UnnamedDesignPath() : DesignNameAfterOpen(path);
    ProgramValues().DesignOpenedFrom =
        naming == DesignNaming::FromFile && CurrentFileName != path ? path : "";
}

// The windows that stay open across an open show the design now in hand.
void ShowOpenedDesignInWindows() {
    if (StorageHooks().designOpened) StorageHooks().designOpened();
}

// A lighting plot of version 5 or older: read whole or not at all, the design in hand kept in
// its copy meanwhile. It is named as a design file, so that no save writes over the old file.
bool LoadLegacyDesign(const std::string& path, DesignNaming naming, bool addToRecent) {
    if (RefusedAsNotAFile(path, "lighting plot file")) return false;
    DesignSnapshot before(SnapshotItems::Copied);
    int16_t status = -1;
    {
        BusyPointer busy;
        status = ReadLegacyPlotFile(path);
    }
    if (status != 0) {
        before.Restore();
        return false;
    }
    FinishOpenedDesign();
    if (addToRecent && DrawingWindowFileHooks().addRecentFileOpen)
        DrawingWindowFileHooks().addRecentFileOpen(path);
    NameOpenedDesign(path, naming);
    ShowOpenedDesignInWindows();
    return true;
}

// Save As to a ".ovp" name: the old format, once the user has seen what it cannot hold.
bool SaveLegacyDesignAs(const std::string& path) {
    std::string question =
        "The design will be written as a lighting plot of Darvello 5 or older "
        "(\".ovp\"), which older versions read.";
    const std::vector<std::string> losses = LegacyPlotFileLosses();
    if (!losses.empty()) {
        question += NewLineText + "That file cannot hold all of this design:";
        for (const std::string& loss : losses) question += NewLineText + "- " + loss;
    }
    question += NewLineText + NewLineText + "Write the file?";
    if (MsgBox(question, vbOKCancel | vbExclamation, "Save in the Old Format") != vbOK)
        return false;
    int16_t status = -1;
    {
        BusyPointer busy;
        status = WriteLegacyPlotFile(path);
    }
    if (status != 0) return false;
    CurrentFileName = path;
    ProgramValues().DesignOpenedFrom.clear();
    DesignModified = 0;
    return true;
}

}  // namespace

std::string DesignTemplatesFolder() {
    return JoinPath(FileDirectory, "Templates");
}

std::vector<std::string> ListDesignTemplates() {
    std::vector<std::string> found;
    std::error_code ec;
    for (fs::directory_iterator it(DesignTemplatesFolder(), ec), end; !ec && it != end;
         it.increment(ec)) {
        if (!it->is_regular_file(ec)) continue;
        if (vb::LCase(it->path().extension().string()) == ".ovd")
            found.push_back(it->path().string());
    }
    std::sort(found.begin(), found.end());
    return found;
}

std::string TemplateItemText(const std::string& path) {
    std::string name = fs::path(path).filename().string();
    if (const size_t dot = name.find('.'); dot != std::string::npos) name.resize(dot);
    return name;
}

bool IsDesignTemplate(const std::string& path) {
    if (path.empty() || FileDirectory.empty()) return false;
    return Canonical(fs::path(path).parent_path()) == Canonical(DesignTemplatesFolder());
}

std::string UnnamedDesignPath() {
    return JoinPath(FileDirectory, "unnamed.ovd");
}

DesignReader ReaderForPath(const std::string& path) {
    const std::string lower = vb::LCase(path);
    if (lower.find(".ovp") != std::string::npos) return DesignReader::LegacyPlot;
    if (lower.find(".ovd") != std::string::npos || lower.find(".ovb") != std::string::npos)
        return DesignReader::Design;
    return DesignReader::None;
}

std::string DesignNameAfterOpen(const std::string& path) {
    if (vb::LCase(path).find(".ovd") != std::string::npos || path.size() < 3) return path;
    return path.substr(0, path.size() - 3) + "ovd";
}

bool AskToSaveDesign(const std::function<void()>& save, int32_t questionId) {
    if (DesignModified == 0 || ViewerMode != 0) return true;
    const VbMsgBoxResult answer =
        MsgBox(GetResourceText(questionId), vbYesNoCancel | vbCritical, GetResourceText(16));
    if (answer == vbCancel) return false;
    if (answer == vbNo) return true;
    if (save) save();
    return DesignModified == 0;
}

bool LoadDesignFile(const std::string& path, DesignNaming naming, bool addToRecent) {
    switch (ReaderForPath(path)) {
        case DesignReader::None:
            MsgBox(path + " is not a lighting plot file!", vbOKOnly | vbExclamation);
            return false;
        case DesignReader::LegacyPlot:
            return LoadLegacyDesign(path, naming, addToRecent);
        case DesignReader::Design:
            break;
    }
    std::error_code ec;
    if (!fs::exists(path, ec)) {
        // The reader says so and touches nothing.
        OpenPlotFile(path, 0, 0);
        return false;
    }
    // A file that cannot be read whole is refused before anything changes.
    if (const FileRefusal refusal = KeyedFileRefusal(path, "design file"); !refusal.empty()) {
        MsgBox(refusal.text, vbOKOnly | vbExclamation, refusal.title);
        return false;
    }
    DesignSnapshot before(SnapshotItems::KeptAsChanged);
    std::string read = path;
    int16_t status = -1;
    {
        const RecentFilesPaused paused(!addToRecent);
        BusyPointer busy;
        status = ReadDesign(read);
    }
    if (status != 0) {
        if (status != -2 && status != kPlotFileRefused)
            MsgBox("File Load was aborted, the file was not loaded", vbOKOnly);
        before.Restore();
        return false;
    }
    FinishOpenedDesign();
    NameOpenedDesign(read, naming);
    ShowOpenedDesignInWindows();
    return true;
}

int RemoveOpenSnapshotLeftovers() {
    std::error_code ec;
    const fs::path folder = fs::temp_directory_path(ec);
    if (ec) return 0;
    int removed = 0;
    std::vector<fs::path> gone;
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
        std::string name = it->path().filename().string();
        // Older runs kept their copies loose, beside their save's hidden temporary file.
        if (!name.empty() && name[0] == '.') name.erase(0, 1);
        if (name.rfind(kSnapshotPrefix, 0) != 0) continue;
        const std::string rest = name.substr(kSnapshotPrefix.size());
        const size_t dash = rest.find('-');
        if (dash == 0 || dash == std::string::npos) continue;
        if (rest.find_first_not_of("0123456789") != dash) continue;
        std::error_code kindError;
        const fs::file_status status = it->symlink_status(kindError);
        if (fs::is_directory(status)) {
            // A folder of copies whose lock no living run holds: every file in it goes,
            // whatever its name. The lock is held while the folder goes.
            const int lock = TakeFolderLock(it->path().string());
            if (lock < 0) continue;
            std::error_code removeError;
            fs::remove_all(it->path(), removeError);
            ::close(lock);
            if (!removeError) ++removed;
            continue;
        }
        if (!fs::is_regular_file(status)) continue;
        const long pid = std::strtol(rest.substr(0, dash).c_str(), nullptr, 10);
        // A loose copy of a run that still lives stays; only a dead run's goes.
        if (pid <= 0 || (::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM)) continue;
        gone.push_back(it->path());
    }
    for (const fs::path& path : gone) {
        std::error_code removeError;
        if (fs::remove(path, removeError)) ++removed;
    }
    return removed;
}

std::string PrivateCopyFolder() {
    return RunFolder::Get().Path();
}

void MarkUnusedFixtureTypes() {
    if (!FixtureTypes.IsCreated()) return;
    const int32_t last = FixtureTypes.UBound();
    std::vector<bool> used(static_cast<size_t>(std::max(last, 0)) + 1, false);
    if (Instruments.IsCreated())
        for (int32_t i = 1; i <= Instruments.UBound(); ++i) {
            const Instrument& unit = Instruments(i);
            if (unit.Flag != 0) continue;
            int32_t type = 0;
            try {
                type = unit.Type.ToLong();
            } catch (const VbError&) {
                continue;  // no type number: uses no type
            }
            if (type >= 1 && type <= last) used[static_cast<size_t>(type)] = true;
        }
    for (int32_t t = 1; t <= last; ++t) {
        FixtureType& type = FixtureTypes(t);
        if (type.Flag != 0) continue;  // a deleted type stays deleted, stock or not
        if (type.Qty < 1 && !used[static_cast<size_t>(t)]) type.Flag = -1;
    }
}

bool MayWriteDesignTo(const std::string& path) {
    if (ProgramValues().DesignOpenedFrom.empty() || path.empty()) return true;
    std::error_code ec;
    const std::string named = DesignNameAfterOpen(ProgramValues().DesignOpenedFrom);
    if (path != named && !fs::equivalent(path, named, ec)) return true;
    if (!fs::exists(fs::symlink_status(path, ec))) return true;
    const std::string question =
        "The file " + path + " already exists. This design was read from " +
        ProgramValues().DesignOpenedFrom +
        " and takes that name for its first save, so saving it would replace that file with "
        "this design." +
        NewLineText + NewLineText + "Do you want to replace " + path +
        "? No keeps the file as it is and saves nothing.";
    return MsgBox(question, vbYesNo | vbExclamation | vbDefaultButton2, GetResourceText(4619)) ==
           vbYes;
}

bool SaveDesignAs(const std::string& path, bool purgeUnused, bool replaceAgreed) {
    // The progress the save window shows while it asks is this save's, not the last pass's.
    StatusText = "Saving file: " + path;
    StatusItem = 0;
    if (!replaceAgreed && !MayWriteDesignTo(path)) return false;
    if (ReaderForPath(path) == DesignReader::LegacyPlot) return SaveLegacyDesignAs(path);
    std::vector<int16_t> marks;
    if (FixtureTypes.IsCreated())
        for (int32_t t = 0; t <= FixtureTypes.UBound(); ++t) marks.push_back(FixtureTypes(t).Flag);
    if (purgeUnused) MarkUnusedFixtureTypes();
    const std::string before = CurrentFileName;
    CurrentFileName = path;  // the file keeps the name it was saved under
    SymbolsSavedToDrawing = 2;
    int16_t status = -1;
    {
        BusyPointer busy;
        status = OpenPlotFile(path, 1, 2);
    }
    if (status == 0 && ViewerMode == 0) {
        DesignModified = 0;
        ProgramValues().DesignOpenedFrom.clear();
        // A type the save removed is no longer the one placed next.
        if (!IsLiveFixtureType(CurrentFixtureType)) CurrentFixtureType = FirstLiveFixtureType();
        return true;
    }
    CurrentFileName = before;
    for (size_t t = 0; t < marks.size() && static_cast<int32_t>(t) <= FixtureTypes.UBound(); ++t)
        FixtureTypes(static_cast<int32_t>(t)).Flag = marks[t];
    return false;
}

FileDialogOptions OpenDesignDialogOptions() {
    FileDialogOptions options;
    options.title = GetResourceText(4620);
    options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly;
    options.cancelError = true;
    options.filter =
        "Darvello (version 10 9 8 7 & 6)|*.ovd|Darvello (version 5 and older)|*.ovp|Darvello "
        "Backup|*.ovB";
    options.filterIndex = 1;
    options.defaultExt = "ovd";
    options.initialFolder = FileDirectory;
    return options;
}

bool OpenDesignCommand(const std::function<void()>& save, const std::function<void()>& loading) {
    if (!AskToSaveDesign(save)) return false;
    FileDialogOptions options = OpenDesignDialogOptions();
    std::string path;
    try {
        path = ShowOpenDialog(options);
    } catch (const VbError& error) {
        if (error.Number() == cdlCancel) return false;
        throw;
    }
    if (path.empty()) return false;
    if (loading) loading();
    return LoadDesignFile(path, DesignNaming::FromFile);
}

bool OpenRecentDesignCommand(const std::string& path, const std::function<void()>& save,
                             const std::function<void()>& loading) {
    if (path.empty()) return false;
    if (!AskToSaveDesign(save)) return false;
    if (loading) loading();
    return LoadDesignFile(path, DesignNaming::FromFile);
}
