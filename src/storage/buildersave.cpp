#include "storage/buildersave.h"

#include <unordered_set>
#include <vector>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/symboleditor.h"
#include "libraries/symbolpoints.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/symbols_definition.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/librarycommands.h"
#include "storage/symbolfile.h"
#include "storage/symbolfile_deletions.h"

namespace {

// Yes and No, the critical icon, No the default: a question not to be taken by accident.
constexpr int32_t kCarefulYesNo = vbYesNo + vbCritical + vbDefaultButton2;

// The record of the same name, compared trimmed and without regard to case; -1 when none.
int32_t SymbolOfSameName(const std::string& trimmedName) {
    const std::string wanted = vb::UCase(trimmedName);
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i)
        if (vb::UCase(SymbolLibrary(i).Name) == wanted) return i;
    return -1;
}

// Marks freed the points in use of library record `index` that no other record draws, so that
// the points the record takes next are the only ones it draws.
void FreeRecordPoints(int32_t index) {
    LineIdSet ids;
    AddSymbolLineIds(SymbolLibrary(index), ids);
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound() && !ids.empty(); ++i)
        if (i != index)
            for (const SymbolPrimitive& p : SymbolLibrary(i).Lines) ids.erase(p.lineID);
    if (ids.empty() || !SymbolPolylinePoints.IsCreated()) return;
    for (int32_t i = 1; i <= SymbolPolylinePoints.UBound(); ++i) {
        PolylinePoint& point = SymbolPolylinePoints(i);
        if (point.Flag != -1 && ids.count(point.lineID)) point.Flag = -1;
    }
}

// The old name of record `index` when it was renamed and no other live record carries it: the
// name that must leave the library file.
std::unordered_set<std::string> RenamedAway(const std::string& oldName, int32_t index) {
    if (oldName.empty() || oldName == SymbolLibrary(index).Name) return {};
    for (int32_t i = SymbolLibrary.LBound(); i <= SymbolLibrary.UBound(); ++i)
        if (i != index && SymbolLibrary(i).Flag == 0 && SymbolLibrary(i).Name == oldName) return {};
    return {oldName};
}

void AppendWorkingPoints(const VbArray<PolylinePoint>& points) {
    if (!points.IsCreated()) return;
    std::vector<PolylinePoint> list;
    for (int32_t i = 1; i <= points.UBound(); ++i) list.push_back(points(i));
    AppendSymbolPoints(list);
}

}  // namespace

BuilderSaveOutcome SaveBuilderSymbol(const SymbolDefinition& working,
                                     const VbArray<PolylinePoint>& points,
                                     const BuilderSaveFields& fields) {
    const std::string name = vb::Trim(fields.name);
    // A symbol with a number no drawing can hold is left out of the next open of the design and
    // of the library file: refused before anything is asked or filed.
    const double height = vb::Val(fields.height);
    std::string refusal = GeometryNumberRefusal("The symbol's 3D height", height);
    if (refusal.empty()) {
        SymbolDefinition candidate = working;
        candidate.Name = name;
        candidate.MaxZ = static_cast<float>(height);
        refusal = SymbolBeyondDrawing(candidate, {});
    }
    if (!refusal.empty()) {
        MsgBox(refusal, vbOKOnly | vbExclamation);
        return BuilderSaveOutcome::Refused;
    }
    int32_t a = -1;
    bool replacing = true;
    if (!fields.buildingNewSymbol) {
        a = CurrentLibrarySymbol;
        if (!SymbolLibrary.InRange(a)) throw VbError::SubscriptOutOfRange();
    } else {
        a = SymbolOfSameName(name);
        if (a >= 0) {
            const std::string question = "Graphic Symbol with name '" + name + "' already exists." +
                                         NewLineText + "Update existing Symbol with this symbol?";
            if (MsgBox(question, vbYesNo) != vbYes) {
                MsgBox("Rename this Symbol to a unique name.", vbOKOnly);
                return BuilderSaveOutcome::NameClash;
            }
            CurrentLibrarySymbol = a;
        } else {
            a = SymbolLibrary.Grow();
            replacing = false;
        }
    }

    const bool designOnly =
        MsgBox("Do you also want to save this symbol to the mySystemSymbol.gph library file?" +
                   NewLineText +
                   "Selecting NO will only save the symbol into the current design file.",
               kCarefulYesNo) == vbNo;

    if (replacing) FreeRecordPoints(a);
    // A symbol re-filed under a new name leaves its old name behind in the library file unless
    // that name goes from the file too.
    const std::string oldName = replacing ? SymbolLibrary(a).Name : std::string();
    SymbolDefinition& record = SymbolLibrary(a);
    record = working;
    record.Flag = 0;
    if (fields.buildingNewSymbol) record.Number = a;
    record.Class = designOnly ? -1 : 0;
    record.Name = name;
    record.Manuf = vb::Trim(fields.type);
    record.Lib = vb::Trim(fields.category);
    record.MaxZ = static_cast<float>(vb::Val(fields.height));
    AppendWorkingPoints(points);
    CurrentLibrarySymbol = a;
    // A symbol kept in the design only lives in the design file alone: the design must be saved.
    if (designOnly) DesignModified = -1;

    if (SymbolLibraryLoaded != 0) {
        SymbolEditorChanged = 0;
        SymbolLibraryChanged = -1;
        // A merge that failed has shown why; the library then stays marked as differing from its
        // file, and no success is claimed.
        if (designOnly ||
            (Merge2SymbolFile(SymbolLibraryFile, 0) == 0 &&
             RemoveSymbolsFromFile(SymbolLibraryFile, RenamedAway(oldName, a)) == 0)) {
            if (!designOnly)
                MsgBox(
                    "Graphic Symbol saved to the Graphic Symbol Library file " + SymbolLibraryFile,
                    vbOKOnly);
            SymbolLibraryChanged = 0;
        }
    } else {
        MsgBox(
            "Graphic Symbol will be saved with your drawing file next time you save it."
            "The symbol is NOT saved in the System Symbol Library.",
            vbOKOnly);
        SymbolEditorChanged = 0;
        SymbolLibraryChanged = 0;
        DesignModified = -1;
    }

    if (MsgBox("Do you also want to edit this symbol in the Symbol Editor?", kCarefulYesNo) !=
        vbYes)
        return BuilderSaveOutcome::Saved;
    MsgBox("The Symbol Editor will now open" + NewLineText +
               "Within the Symbol Editor, Select the new symbol named " + SymbolLibrary(a).Name +
               " by clicking on its name and selecting Edit Graphic Symbol from the displayed "
               "dropdown menu",
           vbOKOnly);
    return BuilderSaveOutcome::SavedAndEdit;
}
