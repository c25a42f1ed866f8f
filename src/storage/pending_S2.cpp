// TEMPORARY
// A stand-in for the builder's save while it is written elsewhere; this file goes when the real
// routine arrives.
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/symboleditor.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "storage/buildersave.h"
#include "storage/symbolfile.h"

// Settles the target row first, then replaces it whole and appends the points to the shared point
// table. NameClash is returned before any table changes, so the caller can ask for another name
// and call again.
BuilderSaveOutcome SaveBuilderSymbol(const SymbolDefinition& working,
                                     const VbArray<PolylinePoint>& points,
                                     const BuilderSaveFields& fields) {
    const std::string name = vb::Trim(fields.name);
    // An existing symbol goes back to its own row even when renamed; only a new one is matched by
    // name, ignoring case.
    int32_t a = CurrentLibrarySymbol;
    if (fields.buildingNewSymbol) {
        // -1 means no match yet, and also stops the search at the first match.
        a = -1;
        for (int32_t i = 0; i <= SymbolLibrary.UBound() && a < 0; ++i)
            if (vb::UCase(SymbolLibrary(i).Name) == vb::UCase(name)) a = i;
        if (a >= 0 && MsgBox("Graphic Symbol with name '" + name + "' already exists." +
                                 NewLineText + "Update existing Symbol with this symbol?",
                             vbYesNo) != vbYes) {
            MsgBox("Rename this Symbol to a unique name.", vbOKOnly);
            return BuilderSaveOutcome::NameClash;
        }
        // No match: the table grows by one row, so a last row of 11 makes the new symbol row 12.
        if (a < 0) {
            SymbolLibrary.ReDimPreserve(SymbolLibrary.UBound() + 1);
            a = SymbolLibrary.UBound();
        }
    }
    // The second button is the default, so pressing Enter answers No and keeps the symbol in the
    // design only.
    const bool designOnly =
        MsgBox(std::string("Do you also want to save this symbol to the mySystemSymbol.gph "
                           "library file?") +
                   NewLineText + "Selecting NO will only save the symbol into the current design file.",
               vbYesNo | vbCritical | vbDefaultButton2) == vbNo;
    // Taken after the table has grown, because resizing can move the rows and leave an earlier
    // reference dangling.
    SymbolDefinition& record = SymbolLibrary(a);
    // The whole-row copy must come before the assignments below, which override what the working
    // copy carried.
    record = working;
    record.Flag = 0;
    if (fields.buildingNewSymbol) record.Number = a;
    record.Class = designOnly ? -1 : 0;
    record.Name = name;
    record.Manuf = vb::Trim(fields.type);
    record.Lib = vb::Trim(fields.category);
    // Val reads the leading number: "12 ft" gives 12, and text without one gives 0.
    record.MaxZ = static_cast<float>(vb::Val(fields.height));
    for (int32_t i = 1; points.IsCreated() && i <= points.UBound(); ++i) {
        // Points are numbered from 1: a last point of 40 puts the next at 41, and a table not yet
        // created starts at 1.
        const int32_t at = SymbolPolylinePoints.IsCreated() ? SymbolPolylinePoints.UBound() + 1 : 1;
        SymbolPolylinePoints.ReDimPreserve(at);
        SymbolPolylinePoints(at) = points(i);
    }
    CurrentLibrarySymbol = a;
    SymbolEditorChanged = 0;
    if (SymbolLibraryLoaded != 0) {
        if (!designOnly) {
            Merge2SymbolFile(SymbolLibraryFile, 0);
            MsgBox("Graphic Symbol saved to the Graphic Symbol Library file " + SymbolLibraryFile,
                   vbOKOnly);
        }
        SymbolLibraryChanged = 0;
    } else {
        MsgBox("Graphic Symbol will be saved with your drawing file next time you save it."
               "The symbol is NOT saved in the System Symbol Library.",
               vbOKOnly);
        SymbolLibraryChanged = 0;
        DesignModified = -1;
    }
    if (MsgBox("Do you also want to edit this symbol in the Symbol Editor?",
               vbYesNo | vbCritical | vbDefaultButton2) != vbYes)
        return BuilderSaveOutcome::Saved;
    MsgBox("The Symbol Editor will now open" + NewLineText +
               "Within the Symbol Editor, Select the new symbol named " + record.Name +
               " by clicking on its name and selecting Edit Graphic Symbol from the displayed "
               "dropdown menu",
           vbOKOnly);
    // The editor is not opened here; this outcome only tells the caller that the user asked for
    // it.
    return BuilderSaveOutcome::SavedAndEdit;
}
