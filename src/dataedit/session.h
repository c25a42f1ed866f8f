#pragma once
// One run of the instrument data editor: the table shown, its grid and selection, the fixture
// types picked and not yet written, and whether the grid holds edits not yet written back. The
// window drives it: it asks the user's questions and calls these steps. Opening reads the
// design and changes nothing in it.
#include <cstdint>
#include <string>
#include <vector>

#include "dataedit/datagrid.h"
#include "dataedit/gridload.h"

class DataEditSession {
  public:
    // Opens on the table of all instruments.
    DataEditSession();

    // The design's bus count as the editor counts it: at least 1 (the design keeps its own).
    int16_t Buses() const { return buses_; }

    // Shows another table (or the same again): the grid is loaded afresh, the selection and the
    // unsaved state are dropped, and fixture types picked and not written are forgotten.
    void SelectTable(int16_t dataType);
    // Filters the DMX universe table to a universe (0: all) and loads it again.
    void SelectUniverse(int32_t universe);

    // Writes the grid into the design (the lighting-position table renumbers the positions and
    // is loaded again). Lists every failure in one message. True when the design changed, which
    // then counts as modified. The unsaved state is cleared when everything was stored; after a
    // failure the grid keeps its edits as not yet stored (DataChanged stays set), so that the
    // refused values are neither taken as stored nor dropped without a question.
    bool Commit();
    // What closing after a commit does: the instruments back in their standard order and the
    // DMX patch look-ups rebuilt.
    static void AfterCommitOnClose();

    // Edits of the grid; each marks it changed when it changed a cell.
    void TypeText(const std::string& text);
    void Clear();
    void FillDown();
    void FillSeries();
    // The lighting-position table's Up and Down: the selected rows move one row.
    void MoveSelection(bool up);
    void MoveRows(int32_t first, int32_t last, int32_t target);
    void SortByColumn(int32_t column);
    // Reset on the lighting-position table: the positions again in their stored order.
    void ReloadTable();

    // Pickers: the choice goes into the clicked column of every selected row. `none` is the
    // list's "None" entry.
    void PickGel(const std::string& alias, bool none);
    void PickGobo(const std::string& alias, bool none);
    void PickGroup(const std::string& name, bool none);
    void PickFixtureType(int32_t type);
    void PickAccessories(const std::string& codes);
    // The accessory codes of the anchor row (the picker opens with them).
    std::string AnchorAccessoryCodes() const;

    // Patch tools. CheckPatch returns the number of DMX cells marked.
    int32_t CheckPatch();
    void AutoPatchSelection();
    void CopySymbolNames();

    DataGrid grid;
    GridSelection selection;
    int16_t CurrentDataType = 0;
    bool DataChanged = false;
    bool TypeChanged = false;
    PendingTypeList PendingTypes;
    int32_t Universe = 0;

  private:
    void Changed(bool changed);
    template <class F>
    void ForSelectedRows(F f);
    int16_t buses_ = 1;
};

// The failures of a write-back as one message: "Some changes could not be stored:" and one
// line each.
std::string WriteBackFailureText(const std::vector<std::string>& failures);
