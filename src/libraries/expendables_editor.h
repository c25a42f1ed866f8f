#pragma once
// The expendables editor's logic: working copies of the design's gel, gobo,
// lamp and stock-item inventories, the grids that show them and the makers'
// databases, the database lists, in-cell edits, copies, deletes and the
// commit that writes the changed inventories back (and carries renamed gel
// and gobo aliases into the units' slots). The window (ui/libraries) only
// shows these grids and passes the user's acts here.
#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "base/vbarray.h"
#include "model/library_expendables.h"

// Grid numbers: inventory grids 0..3 (tab k), database grids 4..6 (tab k + 4).
enum ExpendGridKind : int16_t {
    kGridGels = 0,
    kGridGobos = 1,
    kGridLamps = 2,
    kGridStock = 3,
    kGridGelDatabase = 4,
    kGridGoboDatabase = 5,
    kGridLampDatabase = 6,
};

// Alignment of a column's cells.
enum class LibraryAlign : int16_t { Default, LeftCentre, LeftBottom, CentreTop };

struct ExpendColumn {
    std::string header;
    int32_t width = 0;  // twips
    LibraryAlign align = LibraryAlign::Default;
};

struct ExpendRow {
    int32_t key = 0;  // the record's index in the table shown; 0 for no record
    std::vector<std::string> cells;
    std::optional<uint32_t> colour;  // column 0's back colour (gel grids)
    std::string picture;             // the gobo's PicFile (gobo grids)
};

struct ExpendGrid {
    int16_t kind = 0;
    std::vector<ExpendColumn> columns;
    std::vector<ExpendRow> rows;  // data rows; the header is `columns`
};

// The editor's working copies, made when the window loads.
struct ExpendablesEdit {
    VbArray<GelColor> tmpGels;
    VbArray<GoboPattern> tmpGobos;
    VbArray<LampType> tmpBulbs;
    VbArray<MiscLibItem> tmpMiscItems;
    std::array<int16_t, 4> InventoryChanged{};  // per tab: -1 changed since loading
    // Aliases of the gels and gobos as they stood at loading, by record.
    std::vector<std::string> openingGelAliases;
    std::vector<std::string> openingGoboAliases;
    // Cells whose typed text the record cannot hold (a number out of its field's range, or no
    // number where one is needed): the grid shows the text, the record keeps its value.
    struct RefusedCell {
        int16_t kind = 0;
        int32_t key = 0;
        int32_t column = 0;
        std::string text;
        std::string needed;  // what the field takes, as a message says it
    };
    std::vector<RefusedCell> refused;

    bool AnyChanged() const;
};

// Copies Gels, Gobos, Lamps and MiscLibTypes into a fresh working set.
ExpendablesEdit LoadExpendables();

// Lays out and fills grid `kind` (0..6). The manufacturer and category narrow
// the gel and gobo database grids only. Inventory grids 0..2 and database grids
// 5..6 come sorted on their columns 2 and 3.
ExpendGrid setupDataGrid(const ExpendablesEdit& edit, int16_t kind, const std::string& manufacturer,
                         const std::string& category);

// Sort kinds of a header click.
enum class ExpendSort : int16_t { Generic, NumericUp, NumericDown, TextNoCase };
// The sort a header click on `column` uses on tab `tab` (0..3).
ExpendSort ExpendHeaderSort(int16_t tab, int32_t column);
// Sorts a grid's rows on one column (rows move whole with their key).
void SortExpendRows(ExpendGrid& grid, int32_t column, ExpendSort sort);

// A makers' database file offered in a database list.
struct DatabaseFile {
    std::string shown;  // the file name up to its first "."
    std::string path;
};
// The database files of a folder: every file whose extension is
// DataFileExtension, sorted by name. A missing folder offers none.
std::vector<DatabaseFile> DatabaseFilesIn(const std::string& folder);

// Manufacturers and categories of the loaded database of tab `kind` (0..2).
// They are read from a sorted view of the database; the database itself keeps
// its order for every other reader.
std::vector<std::string> getManufacturerList(int16_t kind);
std::vector<std::string> getCategoryList(int16_t kind, const std::string& manufacturer);

// Result of a command that changes the working copies.
struct ExpendOutcome {
    bool changed = false;
    std::string message;  // shown to the user when not empty
};

// Copies the database records behind `keys` into tab `kind`'s working copy
// (0 gels, 1 gobos, 2 lamps). A record without the required alias, name and
// number is not copied (the message names it); a record whose alias (or lamp
// code and maker) already stands live in the inventory is not copied twice.
ExpendOutcome CopyFromDatabase(ExpendablesEdit& edit, int16_t kind,
                               const std::vector<int32_t>& keys);
// The alias a copied gel or gobo gets: the maker's first character and the
// number filled with zeros to four digits ("R0002", "K12345").
std::string DatabaseGelAlias(const GelColor& gel);
std::string DatabaseGoboAlias(const GoboPattern& gobo);

// Units whose live slots hold `alias` (without regard to case) in their gel
// slots (gel = true) or gobo slots: "unit <Number>" texts, in table order.
std::vector<std::string> UnitsUsingAlias(const std::string& alias, bool gel);

// Marks the records behind `keys` deleted in tab `kind`'s working copy. A gel
// or gobo that a unit still uses is refused: nothing is deleted and the message
// lists the units.
ExpendOutcome DeleteItems(ExpendablesEdit& edit, int16_t kind, const std::vector<int32_t>& keys);

// Appends an empty record to tab `kind`'s working copy and returns its index.
int32_t NewItem(ExpendablesEdit& edit, int16_t kind);

// Whether a cell of an inventory grid opens for editing.
bool CellEditable(int16_t kind, int32_t column);
// Writes an edited cell's text into the record behind `key` and returns the
// text the cell shows afterwards. A text that does not convert leaves the field
// as it was and is listed in `refused` until the cell gets a text that does.
// Marks the tab changed.
std::string WriteCellEdit(ExpendablesEdit& edit, int16_t kind, int32_t key, int32_t column,
                          const std::string& text);
// The cells of tab `kind` (-1: every tab) whose text was refused, on records still live, as one
// message naming each field (by `header` of its tab and column), its record and the value, or ""
// when none is. OK and Update show it and keep the window open.
std::string RefusedCellsMessage(const ExpendablesEdit& edit, int16_t kind,
                                const std::function<std::string(int16_t, int32_t)>& header);

// Gives the gel behind `key` the colour (red in the low byte).
void SetGelColour(ExpendablesEdit& edit, int32_t key, uint32_t colour);
// Gives the gobo behind `key` a picture name.
void SetGoboPicture(ExpendablesEdit& edit, int32_t key, const std::string& picture);

// The required fields of the live records of the working copies: the first
// record that lacks its alias, name or number, as a message; "" when all hold.
std::string CheckRequiredFields(const ExpendablesEdit& edit);
// A live gel or gobo whose alias was changed or given (a new record) to the alias of another
// live record of its table (blanks and letter case aside, as the units' slots match them), as
// a message naming both; "" when every such alias is its own.
std::string SharedAliasMessage(const ExpendablesEdit& edit);

// Writes every changed tab back into Gels, Gobos, Lamps and MiscLibTypes
// (live records in order), carries renamed gel and gobo aliases into the units'
// slots (without regard to case) and sorts Gobos by alias. The design is marked
// changed only when a table changed. True when anything was written.
bool CommitExpendables(const ExpendablesEdit& edit);

// Stock items read back from grid cells (columns 1..5 of each row): quantity
// and price by their leading numbers, an empty unit "each", category "Other"
// and name "Generic<row>".
VbArray<MiscLibItem> StockItemsFromCells(const std::vector<std::vector<std::string>>& rows);

// The bare file name of a path: after the last "\" or "/", before the last ".".
void StripPathAndExtension(std::string& text);
// The picture file of a gobo's PicFile in `folder`: the name as given when it
// carries ".jpg", ".bmp" or ".gif", else the first of those that exists; "" for
// none.
std::string GoboPictureFile(const std::string& folder, const std::string& picFile);
// The file name a gobo's picture is asked for on the shop's web host: its
// PicFile in lower case, or for a 36-character PicFile the maker's first letter
// in lower case and the gobo's number; ".jpg" added when it holds none.
std::string GoboDownloadName(const GoboPattern& gobo);
