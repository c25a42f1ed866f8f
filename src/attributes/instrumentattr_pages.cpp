// The instrument attribute window's page handlers on its form: the fixture type pop-up, the
// gel and gobo pickers, the accessory list and the in-cell edits of the patch grids.
#include <algorithm>
#include <exception>
#include <string>

#include "attributes/instrumentattr.h"
#include "attributes/instrumentattr_internal.h"
#include "base/vbstrings.h"
#include "model/accessorykinds.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"

namespace {

// The gel a list text names: the first gel whose Alias equals it, or whose alias the window
// made for it; 0 none.
int32_t GelOfListText(const InstrumentAttrForm& form, const std::string& text) {
    // Same search as GelAliasOfCell, but the row is returned because ChooseGel also needs the
    // gel's colour. An empty text never matches, though gels without an alias exist.
    if (!Gels.IsCreated() || text.empty()) return 0;
    for (int32_t k = 1; k <= Gels.UBound(); ++k) {
        if (Gels(k).Alias == text) return k;
        if (Gels(k).Alias.empty())
            for (const auto& [row, alias] : form.PendingGelAliases)
                if (row == k && alias == text) return k;
    }
    return 0;
}

}  // namespace

// Fills the form from the chosen type; the instrument record is not written until OK. An unknown
// type makes TypeOf throw before any form field has changed, and the user gets a message.
void ChooseFixtureType(InstrumentAttrForm& form, int16_t type) {
    using namespace instrumentattr;
    try {
        // Read before FixtureTypeIndex is replaced. A previous type that does not exist counts as
        // conventional.
        const int16_t oldFlag =
            TypeExists(form.FixtureTypeIndex) ? TypeOf(form.FixtureTypeIndex).Moveable : 0;
        const FixtureType& t = TypeOf(type);
        form.InstrumentManuf = t.Manuf;
        form.InstrumentModel = t.Model;
        form.InstrumentType = t.TypeMod + "  " + t.Type;
        form.FixtureTypeIndex = type;
        form.GraphicCaption[0] = t.Graphic;
        form.GraphicCaption[1] =
            vb::Trim(t.GraphicAlt).empty() ? std::string("None") : t.GraphicAlt;
        form.PreviewSymbol = PreviewSymbolOf(form);
        if (t.Moveable != 0) {
            form.ConfigAccyEnabled = false;
            // The patch grid is set up anew only when the choice crosses between conventional and
            // automated. Going from one conventional type to another leaves the grid as the user
            // edited it.
            if (oldFlag == 0) {
                ConfigInstAttrPatchDataGrid(form, -1);
                SetInstrumentFormMovingMode(form, -1);
            }
        } else {
            if (oldFlag != 0) {
                ConfigInstAttrPatchDataGrid(form, 0);
                SetInstrumentFormMovingMode(form, 0);
            }
            form.ConfigAccyEnabled = true;
        }
        // Conventional types and the "other" automated kind show their circuits' colours.
        if (t.Moveable == 0 || t.Moveable == 3)
            LoadInstrumentGelGrid(form);
        else
            form.GelGrid.SetRows(1);
        // The new type's own lamp replaces any lamp chosen before; the wattage is blank when the
        // code has no lamp row.
        form.LampCode = t.Lamp;
        const int32_t lamp = FindLampRow(t.Lamp);
        form.LampWattage = lamp ? std::to_string(Lamps(lamp).Wattage) : std::string();
        form.PictureFile = FixturePictureFile(t.PicFile);
        form.PictureKind.clear();
    } catch (const std::exception&) {
        MsgBox("Selected Instrument Type is not valid.", vbOKOnly);
    }
}

void ChooseGel(InstrumentAttrForm& form, int32_t row, int32_t rowSel, int32_t col,
               const std::string& listText) {
    // Gel names sit in columns 1 and 3, each with its swatch in the column to its right.
    if (col != 1 && col != 3) return;
    FormGrid& g = form.GelGrid;
    // The list's entry for no gel gives 0, as does a text that names no gel; both clear the
    // selected cells and turn their swatches white.
    const int32_t gel = listText == GetResourceText(2970) ? 0 : GelOfListText(form, listText);
    // A selection can run upwards or downwards, so its ends are sorted and kept between the
    // heading row and the last row. In a grid of 5 rows, row 6 with rowSel 2 gives rows 2 to 4.
    const int32_t first = std::max(1, std::min(row, rowSel));
    const int32_t last = std::min(g.Rows() - 1, std::max(row, rowSel));
    for (int32_t r = first; r <= last; ++r) {
        auto& swatch = g.back[static_cast<size_t>(r)][static_cast<size_t>(col + 1)];
        if (gel > 0) {
            g.Cell(r, col) = listText;
            swatch = instrumentattr::GelRgb(Gels(gel));
        } else {
            g.Cell(r, col).clear();
            swatch = 0xFFFFFFu;
        }
    }
}

void ChooseGobo(InstrumentAttrForm& form, int32_t row, int32_t listIndex) {
    FormGrid& g = form.GoboGrid;
    if (row < 1 || row >= g.Rows()) return;
    form.GoboSlotRow = row;
    int32_t gobo = 0;
    // Entry 0 stands for no gobo, so it is not looked up, and the slot is emptied.
    if (listIndex > 0 && listIndex < static_cast<int32_t>(form.GoboList.size()))
        gobo = instrumentattr::FindGoboByAlias(form.GoboList[static_cast<size_t>(listIndex)]);
    instrumentattr::ShowGoboRow(form, row, gobo, true);
    form.GoboAlias[static_cast<size_t>(row)] = gobo ? Gobos(gobo).Alias : std::string();
    // Set even when no gobo was chosen: ApplyGobos copies flagged slots only, so without it an
    // emptied slot would keep its old gobo on OK.
    form.GoboChanged[static_cast<size_t>(row)] = true;
}

// Finds the first kind with exactly this name, letter case included. Kinds start at 1, so 0 can
// mean none, and callers test for it.
int16_t xRef2AccessoryNum(const std::string& text) {
    for (int16_t k = 1; k <= kLastAccessoryKind; ++k)
        if (AccessoryKinds.InRange(k) && AccessoryKinds(k).Name == text) return k;
    return 0;
}

int16_t xRefListItem2PatchRow(const InstrumentAttrForm& form, int32_t item) {
    if (item < 0 || item >= static_cast<int32_t>(form.AccyList.size())) return 0;
    return instrumentattr::DmxPatchRowOfKind(
        xRef2AccessoryNum(form.AccyList[static_cast<size_t>(item)].text));
}

void TickAccessory(InstrumentAttrForm& form, int32_t item, bool ticked) {
    if (item < 0 || item >= static_cast<int32_t>(form.AccyList.size())) return;
    AccessoryListItem& entry = form.AccyList[static_cast<size_t>(item)];
    // 0 for an accessory that has no DMX patch row; it then gets its tick and flag but no grid
    // row.
    const int16_t r = xRefListItem2PatchRow(form, item);
    FormGrid& g = form.AccyDataGrid;
    entry.ticked = ticked;
    if (r > 0 && r < g.Rows()) {
        // Height 0 hides the row without removing it, so row numbers keep matching the patch
        // slots.
        g.rowHeight[static_cast<size_t>(r)] = ticked ? 240 : 0;
        if (!ticked)
            g.Cell(r, 1).clear();
        else if (!form.IsLoading)
            g.Cell(r, 1) =
                entry.text + " " + vb::Trim(form.InstrumentNumber) + "-" + vb::Chr(64 + r);
    }
    if (const int16_t k = xRef2AccessoryNum(entry.text))
        form.AccessoryFlags[static_cast<size_t>(k)] = ticked ? -1 : 0;
}

// Builds the list from the given codes, ticking those found in the unit's stored Accessory text;
// codes without an accessory kind are skipped.
void RebuildAccessoryList(InstrumentAttrForm& form, const std::string& codes) {
    const Instrument& unit = Instruments(form.Instrument);
    form.AccyList.clear();
    form.AccessoryFlags.fill(0);
    for (char code : codes) {
        const int16_t row = instrumentattr::AccessoryRowOfCode(code);
        if (row == 0 || !AccessoryKinds.InRange(row)) continue;
        form.AccyList.push_back({AccessoryKinds(row).Name, false});
        // The tick goes through TickAccessory, after the item has been added unticked, so that the
        // patch row and the flag follow it.
        if (unit.Accessory.find(code) != std::string::npos)
            TickAccessory(form, static_cast<int32_t>(form.AccyList.size()) - 1, true);
    }
    ConfigInstAccyPatchGrid(form);
    resetAccyPatchGrid(form);
}

// Puts one typed text into the anchor column of every selected row, whichever way the selection
// was dragged. Heading row 0 and column 0 are never written.
void CommitCellEdit(FormGrid& grid, const CellAnchor& anchor, const std::string& text) {
    if (anchor.Col < 1 || anchor.Col >= grid.Cols()) return;
    const int32_t first = std::max(1, std::min(anchor.Row, anchor.RowSel));
    const int32_t last = std::min(grid.Rows() - 1, std::max(anchor.Row, anchor.RowSel));
    for (int32_t r = first; r <= last; ++r) grid.Cell(r, anchor.Col) = text;
}

void ChooseGroup(InstrumentAttrForm& form, int32_t row, int32_t rowSel, const std::string& text) {
    FormGrid& g = form.DataDisplay;
    const int32_t first = std::max(1, std::min(row, rowSel));
    const int32_t last = std::min(g.Rows() - 1, std::max(row, rowSel));
    // The list's entry for no group is stored as a blank cell, the form ApplyPatchConventional
    // compares with.
    for (int32_t r = first; r <= last; ++r)
        g.Cell(r, 1) = text == GetResourceText(2970) ? std::string() : text;
}

void CopyModelToPatch(InstrumentAttrForm& form) {
    if (form.DataDisplay.Rows() < 2) return;
    form.DataDisplay.Cell(1, 6) = form.InstrumentModel;
    // The mask keeps the index within the two captions; a choice stored as -1 also lands on the
    // second.
    form.DataDisplay.Cell(1, 5) = form.GraphicCaption[static_cast<size_t>(form.GraphicChoice & 1)];
}

// Restricts just the one numeric column to digits and backspace (key 8); keys in other columns
// pass.
bool EditKeyAccepted(int32_t anchorCol, int32_t digitColumn, int key) {
    if (anchorCol != digitColumn) return true;
    return (key >= '0' && key <= '9') || key == 8;
}
