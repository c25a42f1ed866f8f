#include "storage/plotfile.h"

#include <algorithm>
#include <exception>
#include <filesystem>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "base/atomicfile.h"
#include "base/resumenext.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cues/dmxpatch.h"
#include "model/components_inventory.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_properties.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sort_instruments.h"
#include "model/stats_statistics.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/keyedstore/keyedstore.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/filecheck.h"
#include "storage/plotsections.h"

namespace area_state {
FilePassState filePass;
}

std::string& OpenFileName = area_state::filePass.OpenFileName;
int16_t& FileBusy = area_state::filePass.FileBusy;
std::string& StatusText = area_state::filePass.StatusText;
int32_t& StatusItem = area_state::filePass.StatusItem;
std::string& FileVersion = area_state::filePass.FileVersion;
std::string& FileApplication = area_state::filePass.FileApplication;
int32_t& LineSaveLimit = area_state::filePass.LineSaveLimit;
int32_t& DrawingEntityTotal = area_state::filePass.DrawingEntityTotal;
namespace area_state {
StorageWiring storageWiring;
}

namespace {

void SetStatus(const char* text) {
    StatusText = text;
    StatusItem = 0;
    DoEvents();
}

// A stage of the pass: an error it raises skips the rest of that stage only.
// Running out of memory (noted in FilePass().StageOutOfMemory) is damage when reading and a
// failed save when writing, so that a file missing a section is never taken as saved.
template <class F>
void RunStage(F&& stage) {
    ResumeNextStep([&] {
        try {
            stage();
        } catch (const std::bad_alloc&) {
            FilePass().StageOutOfMemory = true;
        }
    });
}

void ShowWriteError(const std::string& path) {
    MsgBox("Error writing file: " + path + NewLineText + " to drive!" + NewLineText +
               "The drive may be full or write protected." + NewLineText + "File not saved.",
           vbOKOnly);
}

// A save whose file could not be created or put in place: the system's reason.
void ShowSaveFailure(const std::string& path) {
    std::string text = "Saving failed: the design could not be saved to " + path + ".";
    if (!DataFileLastError().empty()) text += NewLineText + DataFileLastError();
    text += NewLineText + "The file was not changed.";
    MsgBox(text, vbOKOnly | vbExclamation);
}

// Reading a file older than version 8: the designer, director and
// draughtsman texts get their labels in front.
void LabelOldTitleBlockTexts() {
    const bool ours = FileApplication == "Darvello";
    DESIGNER = GetResourceText(ours ? 3272 : 3273) + ": " + DESIGNER;
    DIRECTOR = GetResourceText(ours ? 3270 : 3271) + ": " + DIRECTOR;
    DRAFTSMAN = GetResourceText(3274) + ": " + DRAFTSMAN;
}

// Reading a file older than version 9: placed symbols take the text places
// of their library symbol.
void CopySymbolTextPlaces() {
    const int32_t lastSymbol = LastRecordIndex(SymbolLibrary);
    for (int32_t i = 1; i <= LastRecordIndex(SymbolPlacements); ++i) {
        SymbolPlacement& placed = SymbolPlacements(i);
        if (placed.Type < 0 || placed.Type > lastSymbol || !SymbolLibrary.IsCreated()) continue;
        const SymbolDefinition& symbol = SymbolLibrary(placed.Type);
        for (int k = 1; k <= kPlacementTexts; ++k) {
            placed.Texts(k).X = symbol.Texts(k).X;
            placed.Texts(k).Y = symbol.Texts(k).Y;
        }
    }
}

// The message of an error that no step handles; true when the user goes on.
bool AskToContinue(const std::string& description, const std::string& path) {
    return MsgBox("Error " + description +
                      " encountered in FileIOModule.OpenPlotFile attempting to open file: " + path +
                      NewLineText + "Do you want to try to continue?",
                  vbYesNo | vbCritical, "Error In File") == vbYes;
}

// Clears FileBusy however OpenPlotFile ends.
struct FileBusyScope {
    FileBusyScope() { FileBusy = -1; }
    ~FileBusyScope() { FileBusy = 0; }
    FileBusyScope(const FileBusyScope&) = delete;
    FileBusyScope& operator=(const FileBusyScope&) = delete;
};

}  // namespace

OpenDataFileScope::~OpenDataFileScope() {
    CloseDataFile();
    FileBusy = 0;
}

double VersionNumber(std::string_view text) {
    size_t i = 0;
    while (i < text.size() && (text[i] == ' ' || text[i] == '\t')) ++i;
    double value = 0.0;
    double scale = 0.0;  // 0 before the decimal point
    for (; i < text.size(); ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            if (scale == 0.0) {
                value = value * 10.0 + (c - '0');
            } else {
                value += (c - '0') * scale;
                scale /= 10.0;
            }
        } else if (c == '.' && scale == 0.0) {
            scale = 0.1;
        } else {
            break;
        }
    }
    return value;
}

std::string ProgramVersionText() {
    return VersionText.empty() ? std::string(DARVELLO_VERSION) : VersionText;
}

bool IsSavedDrawingPage(int32_t page) {
    return page >= 1 && page <= DrawingCountValue();
}

int32_t CheckedFileCount(int32_t stored, int32_t most, bool eachItemHasAKey,
                         std::string_view what) {
    const std::string items(what);
    const std::string lists = "The design file lists " + std::to_string(stored) + " " + items;
    const std::string notRead = ". The " + items + " were not read.";
    if (stored < 0 || stored > most) {
        NoteFileDamage(lists + ", a number a design cannot hold (0 to " + std::to_string(most) +
                       ")" + notRead);
        return -1;
    }
    if (eachItemHasAKey && stored > DataFileRecordCount()) {
        NoteFileDamage(lists + ", more than the file holds" + notRead);
        return -1;
    }
    // A read's counts together claim at most the file's record count: every item writes at
    // least one key, so a read's time and memory follow the file's size, whatever its counts
    // claim.
    if (eachItemHasAKey && FilePass().ItemBudget >= 0) {
        // The counts of one read together claim at most a key each.
        if (stored > FilePass().ItemBudget) {
            NoteFileDamage(lists + ", more than the file holds besides its other items" + notRead);
            return -1;
        }
        FilePass().ItemBudget -= stored;
    }
    return stored;
}

void NoteFileDamage(std::string description) {
    FilePass().Damage.Add(std::move(description));
}

FileDamageRead::FileDamageRead() {
    FilePass().Damage.Clear();
    // Every item writes at least one key: the budget for the length of the read.
    FilePass().ItemBudget = DataFileRecordCount();
}

void FileDamageRead::NoteFileState() {
    if (std::string note = SkippedLinesNote(); !note.empty())
        FilePass().Damage.AddFirst(std::move(note));
}

FileDamageRead::~FileDamageRead() {
    FilePass().ItemBudget = -1;
}

void FileDamageRead::NoteRefusedCount(const VbError& error, std::string_view, std::string_view,
                                      void*) {
    if (error.Number() == kErrTableFull || error.Number() == kErrPatchCountRefused ||
        error.Number() == kErrFileCountRefused || error.Number() == kErrFileValueRefused)
        NoteFileDamage(error.Description());
}

void FileDamageRead::Show(const std::string& path, const std::string& rest) {
    ShowFileDamageNotes("design file", path, rest);
}

void ShowFileDamageNotes(std::string_view kind, const std::string& path, const std::string& rest) {
    if (FilePass().Damage.Empty()) return;
    const std::string text = "The " + std::string(kind) + " " + path +
                             " is damaged:" + FilePass().Damage.ListText(NewLineText) +
                             NewLineText + rest;
    FilePass().Damage.Clear();
    MsgBox(text, vbOKOnly | vbExclamation, kDamagedFileTitle);
}

std::string DesignOpenFailureMessage(const std::string& path) {
    std::string text = "A problem was encountered attempting to open the file: " + path;
    if (!DataFileLastError().empty()) text += NewLineText + DataFileLastError();
    return text + NewLineText + "Please email your file to " + GetResourceText(64) +
           " with an explanation of the problem you are having.";
}

std::string FileProgressText() {
    std::string text = "Processing " + StatusText;
    if (StatusItem > 0) text += "  Item " + std::to_string(StatusItem);
    return text;
}

int16_t OpenPlotFile(const std::string& path, int16_t direction, int16_t option) {
    const bool reading = direction == kFileRead;
    StatusText = (reading ? "Opening file: " : "Saving file: ") + path;
    StatusItem = 0;
    OpenFileName = path;

    std::error_code ec;
    if (reading && !std::filesystem::exists(path, ec)) {
        MsgBox(GetResourceText(1801) + ": " + path, vbOKOnly);
        FileBusy = 0;
        return -1;
    }
    if (reading && RefusedAsNotAFile(path, "design file")) {
        FileBusy = 0;
        return kPlotFileRefused;
    }
    if (!reading && ViewerMode != 0) {
        // Refused before the store is opened, so the file stays as it was.
        return PlotFileIO(path, direction, option);
    }
    if (!reading && IsReadOnlyFile(path)) {
        MsgBox("The design file " + path + " is marked read-only, so it was not replaced." +
                   NewLineText + "Use Save As to save the design under another name.",
               vbOKOnly | vbExclamation);
        FileBusy = 0;
        return -1;
    }

    // A save writes the instruments in their standard order, which the table takes after every
    // save and open: a design file this program wrote then opens without moving a record.
    if (!reading) InstrumentSort();

    int16_t result = -1;
    {
        FileBusyScope busy;
        if (OpenDataFile(path, direction) == 0) {
            if (reading)
                MsgBox(DesignOpenFailureMessage(path), vbOKOnly, kFileNotOpenedTitle);
            else
                ShowSaveFailure(path);
            CloseDataFile();
            return -1;
        }
        if (reading) {
            const std::string refusal = OpenKeyedFileRefusal(path, "design file");
            if (!refusal.empty()) {
                CloseDataFile();
                MsgBox(refusal, vbOKOnly | vbExclamation, kDamagedFileTitle);
                return kPlotFileRefused;
            }
        }
        bool goOn = true;
        try {
            result = PlotFileIO(path, direction, option);
        } catch (const VbError& e) {
            goOn = AskToContinue(e.Description(), path);
        } catch (const std::exception& e) {
            goOn = AskToContinue(e.what(), path);
        }
        int32_t closed = 0;
        if (reading || result == 0)
            closed = CloseDataFile();
        else
            ResetKeyedStore();  // a save that did not run to its end: the old file stays
        if (!reading && closed <= 0 && result == 0) {
            // The store did not put the file in place: the old one is whole.
            ShowSaveFailure(path);
            result = -1;
        }
        if (!goOn || result != 0) return result;
    }

    // Finishing the design; an error asks whether to go on with the next step.
    const auto step = [&path](auto&& run) {
        try {
            run();
            return true;
        } catch (const VbError& e) {
            return AskToContinue(e.Description(), path);
        } catch (const std::exception& e) {
            return AskToContinue(e.what(), path);
        }
    };
    if (!step([&] {
            if (vb::InStr(vb::UCase(path), ".OVD") > 0 &&
                vb::LCase(path) != vb::LCase(DefaultDesignFile) &&
                DrawingWindowFileHooks().addRecentFileOpen)
                DrawingWindowFileHooks().addRecentFileOpen(path);
        }))
        return result;
    const double version = VersionNumber(FileVersion);
    if (reading && !step([] { ConvertCircuitsToDistros(); })) return result;
    if (reading && version < 8.0 && !step([] { LabelOldTitleBlockTexts(); })) return result;
    if (reading && !step([] { InstrumentSort(); })) return result;
    if (!step([] { UpdateHighestDmxChannel(); })) return result;
    if (!step([] { RebuildPatchLookup(); })) return result;
    if (reading && version < 9.0 && !step([] { CopySymbolTextPlaces(); })) return result;
    return result;
}

int16_t PlotFileIO(const std::string& path, int16_t direction, int16_t option) {
    const bool reading = direction == kFileRead;
    StatusText = "Starting";
    NormalizeDrawingCount();
    if (!reading && ViewerMode != 0) {
        MsgBox("Cannot save with the Viewer version of Darvello", vbOKOnly);
        return 0;
    }
    DoEvents();
    KeyedStoreValues().DataRecord = DataFileRecord{};
    FilePass().StageOutOfMemory = false;
    std::optional<FileDamageRead> damage;
    if (reading) damage.emplace();
    if (!reading) CheckDrawingEntityLimit();

    int16_t result = 0;
    SetStatus("File Header");
    KeyPass pass;
    pass.direction = direction;
    if (reading) pass.onKeyError = &FileDamageRead::NoteRefusedCount;
    pass.version = reading ? VersionNumber(FileVersion) : VersionNumber(ProgramVersionText());
    bool headerWhole = true;
    RunStage([&] { headerWhole = PlotFileIO_Header(pass, option); });
    if (reading && !headerWhole) {
        const VbMsgBoxResult answer = MsgBox(
            "A problem was encountered reading the file, it may be corrupted. Press Yes to "
            "attempt to recover the file, No to continue loading, Cancel to abort the file open.",
            vbYesNoCancel | vbExclamation);
        if (answer == vbYes) return -2;
        if (answer == vbCancel) return -1;
        // No: the user chose to go on, so the design is read and finished as
        // any other.
    }
    const std::string versionText = FileVersion;
    pass.version = VersionNumber(versionText);
    pass.versionText = versionText;
    // The lines of a large design are read on another thread meanwhile.
    std::optional<LinesReadAhead> linesAhead;
    if (reading) linesAhead.emplace(pass);

    RunStage([&] { PlotFileIO_Preferences(pass, option); });
    RunStage([&] { PlotFileIO_ProjectTexts(pass, option); });
    RunStage([&] { PlotFileIO_Fonts(pass, option); });
    // The group names have a section of their own after the preferences: a save writes them
    // after the layers and page sizes, the last preferences, so that the store writes each
    // section's lines in one run (the file is the same either way).
    if (reading) RunStage([&] { PlotFileIO_Groups(pass, option); });
    RunStage([&] { PlotFileIO_Layers(pass, option); });
    RunStage([&] { PlotFileIO_PageSizes(pass, option); });
    if (!reading) RunStage([&] { PlotFileIO_Groups(pass, option); });
    RunStage([&] { PlotFileIO_SavedViews(pass, option); });

    SetStatus("Instruments");
    RunStage([&] { PlotFileIO_Instruments(pass); });
    SetStatus("Components");
    RunStage([&] { PlotFileIO_Components(pass); });
    SetStatus("Graphic Symbols");
    RunStage([&] { PlotFileIO_Graphics(pass); });
    SetStatus("Rigging");
    RunStage([&] { PlotFileIO_LightingPositions(pass); });
    SetStatus("Rigging Types");
    RunStage([&] { PlotFileIO_PositionTypes(pass); });
    SetStatus("Circuits");
    RunStage([&] { PlotFileIO_Circuits(pass); });
    SetStatus("Distros");
    RunStage([&] { PlotFileIO_Distros(pass); });
    SetStatus("Dimmers");
    RunStage([&] { PlotFileIO_Dimmers(pass); });
    SetStatus("Channels");
    RunStage([&] { PlotFileIO_Channels(pass); });
    SetStatus("Lines");
    RunStage([&] { PlotFileIO_LinesWith(pass, linesAhead ? &*linesAhead : nullptr); });
    linesAhead.reset();
    SetStatus("Text");
    RunStage([&] { PlotFileIO_Texts(pass); });
    SetStatus("Rulers");
    RunStage([&] { PlotFileIO_Rulers(pass); });
    SetStatus("Grip");
    RunStage([&] { PlotFileIO_Grip(pass); });
    SetStatus("Cables");
    RunStage([&] { PlotFileIO_Cables(pass); });
    SetStatus("Cues");
    RunStage([&] { PlotFileIO_Cues(pass); });
    DoEvents();
    SetStatus("Symbols");
    RunStage([&] { PlotFileIO_EmbeddedLibrary(pass, option); });

    // The end record: its write fails when any write of the pass failed.
    KeyedStoreValues().DataRecord.Section = "EOF";
    KeyedStoreValues().DataRecord.Key = "Error";
    KeyedStoreValues().DataRecord.ValueType = kValueText;
    int32_t endWritten = 1;
    if (!reading) {
        KeyedStoreValues().DataRecord.Text = "0";
        endWritten = WriteData(KeyedStoreValues().DataRecord);
    }

    SetStatus("Finalizing");
    if (reading && FilePass().StageOutOfMemory) NoteFileDamage("a section too large to read");
    if (!reading && FilePass().StageOutOfMemory) endWritten = -1;
    if (reading) {
        RunStage([] { CheckDrawingFonts(); });
        damage->NoteFileState();
        damage->Show(path, "The rest of the design was read.");
    }
    if (!reading && endWritten == -1) {
        ShowWriteError(path);
        result = -1;
    }
    SetStatus("Completed");
    return result;
}

void CheckDrawingEntityLimit() {
    NormalizeDrawingCount();
    int32_t savedLines = 0;
    int32_t leftOut = 0;
    for (int32_t i = 1; i <= LastRecordIndex(LineItems); ++i) {
        const LineItem& line = LineItems(i);
        if (line.Flag != 0) continue;
        if (IsSavedDrawingPage(line.Page))
            ++savedLines;
        else
            ++leftOut;
    }
    // The lines of drawings that are not saved are not counted.
    DrawingEntityCount parts = CountDrawingEntityParts();
    parts.drawingItems -= leftOut;
    const int32_t total = parts.Total();
    DrawingEntityTotal = total;
    LineSaveLimit = LastRecordIndex(LineItems);
    if (total < kDrawingEntityLimit) return;
    LineSaveLimit = std::max(0, savedLines - (total - kDrawingEntityLimit));
    // The lines a save leaves out are the last ones written: say how many, and on which drawings.
    const int32_t dropped = savedLines - LineSaveLimit;
    std::set<int16_t> pages;
    for (int32_t i = 1, kept = 0; i <= LastRecordIndex(LineItems) && dropped > 0; ++i) {
        const LineItem& line = LineItems(i);
        if (line.Flag != 0 || !IsSavedDrawingPage(line.Page)) continue;
        if (++kept > LineSaveLimit) pages.insert(line.Page);
    }
    std::string text = "The design holds " + std::to_string(total) +
                       " drawing entities; a design file keeps at most " +
                       std::to_string(kDrawingEntityLimit) + "." + NewLineText;
    if (dropped == 0) {
        text += "Everything is saved, but there is no room for more.";
    } else {
        std::string drawings;
        for (int16_t page : pages)
            drawings += (drawings.empty() ? "" : ", ") + std::to_string(page);
        text += "This save leaves out " + std::to_string(dropped) + " of the " +
                std::to_string(savedLines) + " line items: the last ones drawn, on drawing" +
                (pages.size() > 1 ? "s " : " ") + drawings +
                ". Every other item is saved, and the left-out lines stay in the open design "
                "until it is closed.";
        const int32_t stillOver = total - kDrawingEntityLimit - dropped;
        if (stillOver > 0)
            text += " Even without its line items the file holds " + std::to_string(stillOver) +
                    " entities more than it should.";
    }
    text += NewLineText + DrawingEntityCountText(parts) + NewLineText +
            "Delete items you no longer need, or move part of the design into another design "
            "file, and save again.";
    MsgBox(text, vbOKOnly | vbExclamation);
}

void ConvertCircuitsToDistros() {
    // The graphic symbol of circuits: the first one named "CIRCUIT".
    int32_t circuitSymbol = -1;
    const auto findCircuitSymbol = [&circuitSymbol]() -> std::string {
        for (int32_t i = 0; i <= LastRecordIndex(SymbolLibrary) && SymbolLibrary.IsCreated(); ++i) {
            if (vb::UCase(SymbolLibrary(i).Name) == "CIRCUIT") {
                circuitSymbol = i;
                return SymbolLibrary(i).Name;
            }
        }
        return "Default";
    };
    int32_t circuitType = 0;
    if (LastRecordIndex(DistroTypes) <= 0) {
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Number = "1";
        DistroTypes(1).Type = "Circuit";
        DistroTypes(1).Graphic = findCircuitSymbol();
        circuitType = 1;
    } else if (CircuitCount > 0) {
        circuitType = -1;
        for (int32_t i = 0; i <= DistroTypes.UBound(); ++i) {
            if (vb::UCase(DistroTypes(i).Type) == "CIRCUIT") {
                circuitType = i;
                break;
            }
        }
        if (circuitType < 0) {
            circuitType = DistroTypes.Grow();
            DistroTypes(circuitType).Number = std::to_string(circuitType);
            DistroTypes(circuitType).Type = "Circuit";
            DistroTypes(circuitType).Graphic = findCircuitSymbol();
        }
    }
    if (CircuitCount <= 0) return;

    // Where the label goes: text slot 10 of the circuit symbol (of library
    // entry 0 when there is none or the type was there already).
    float labelX = 0.0f;
    float labelY = 0.0f;
    const int32_t labelSymbol = circuitSymbol >= 0 ? circuitSymbol : 0;
    if (SymbolLibrary.InRange(labelSymbol)) {
        labelX = SymbolLibrary(labelSymbol).Texts(10).X;
        labelY = SymbolLibrary(labelSymbol).Texts(10).Y;
    }
    const std::string typeName = DistroTypes(circuitType).Type;

    const int16_t savedLayer = CurrentLayer;
    const int16_t savedDrawing = CurrentDrawing;
    CurrentLayer = DefaultLayerDistro;
    if (!Distros.IsCreated()) Distros.ReDim(0, 0);
    try {
        for (int32_t c = 1; c <= CircuitCount && c <= LastRecordIndex(Circuits); ++c) {
            const Circuit& circuit = Circuits(c);
            // A deleted circuit item stays deleted: it becomes no distro.
            if (circuit.Flag != 0) continue;
            const int32_t d = AddPlotRecord(Distros);
            CurrentDistro = d;
            Distro& distro = Distros(d);
            distro.Flag = 0;
            distro.Number = std::to_string(d);
            distro.Page = CurrentDrawing;
            distro.Layer = CurrentLayer;
            distro.Group = 0;
            distro.Type = typeName;
            distro.X = circuit.X;
            distro.Y = circuit.Y;
            distro.Z = 0.0f;
            distro.Label = circuit.Number;
            distro.LabelX = labelX;
            distro.LabelY = labelY;
        }
    } catch (...) {
        CurrentLayer = savedLayer;
        CurrentDrawing = savedDrawing;
        throw;
    }
    CurrentLayer = savedLayer;
    CurrentDrawing = savedDrawing;
}

void ResetPlotFileState() {
    FilePass() = FilePassState{};
}
