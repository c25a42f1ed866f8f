#pragma once
// The instrument attribute window's form model: every control of its six pages (Instrument,
// Position, GEL Color, Gobo, Accessory, Patch) as plain values, filled from one instrument's
// record, changed by the page handlers, and written back by ApplyInstrumentAttributeForm on OK.
// The Qt window shows this model and hands its edits to the routines below; nothing here
// touches a table before OK, so Cancel changes nothing.
//
// A field or grid cell whose text still reads as the record's own value keeps that value on
// OK: numbers shown rounded (heights, plan places, angles), trimmed texts and unknown aliases
// are not rewritten by an OK without edits.
#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One grid of the window: row 0 is the header row and column 0 the row labels. Widths and
// heights are twips; a row of height 0 is hidden.
struct FormGrid {
    std::vector<std::vector<std::string>> text;              // [row][column]
    std::vector<std::vector<std::optional<uint32_t>>> back;  // cell back colours (swatches)
    std::vector<int32_t> rowData;                            // per row
    std::vector<int32_t> rowHeight;                          // per row
    std::vector<int32_t> colWidth;                           // per column
    std::vector<std::string> picture;                        // per row: picture file, "" none

    int32_t Rows() const { return static_cast<int32_t>(text.size()); }
    int32_t Cols() const { return static_cast<int32_t>(colWidth.size()); }
    void SetCols(int32_t cols);
    // Rows added are empty and `height` twips high; rows cut are dropped.
    void SetRows(int32_t rows, int32_t height = 240);
    std::string& Cell(int32_t row, int32_t col);
    const std::string& Cell(int32_t row, int32_t col) const;
};

// The cell an in-cell edit started from: the grid's current row and column and the other end
// of its row selection.
struct CellAnchor {
    int32_t Row = 0, Col = 0, RowSel = 0, ColSel = 0;
};

// One item of the accessory list: the accessory's display name, ticked or not.
struct AccessoryListItem {
    std::string text;
    bool ticked = false;
};

inline constexpr int kPatchColumns = 7;
inline constexpr int kAccyGridColumns = 9;
inline constexpr int kAccyGridRows = 16;
inline constexpr int kGoboColumns = 5;
inline constexpr int kGelColumns = 5;

struct InstrumentAttrForm {
    int32_t Instrument = 0;          // the record edited (CurrentInstrument)
    int16_t FixtureTypeIndex = 0;    // the type the instrument will have
    int16_t OpeningFixtureType = 0;  // CurrentFixtureType before the window opened
    bool IsLoading = false;

    // "Instrument" page.
    std::string InstrumentNumber, InstrumentManuf, InstrumentModel, InstrumentType;
    std::string LampCode, LampWattage, LampVoltage;
    int16_t FocusOption = 0;      // list index
    int16_t BeamOrientation = 0;  // list index
    std::string FocusStatus = "Not Focused";
    bool HangStatus = false;
    std::string FocusNote, InstrumentNote;
    std::array<std::string, 2> GraphicCaption;
    int16_t GraphicChoice = 0;  // 0 main symbol, 1 alternate
    std::string PictureFile;    // the fixture picture shown, "" none
    // Without a picture file of its own, the window shows the generic picture of this kind of
    // fixture (the type's Type text; "" after a type chosen in the window).
    std::string PictureKind;

    // "Position" page.
    std::string PosX = "0", PosY = "0";
    std::array<std::string, 2> OrientAngle;  // rotation, tilt (moving layout)
    std::string PositionLocation, PositionTrim, FocusHeight;
    int32_t InstLayer = -1;  // list index (layer - 1), -1 none
    uint32_t ColorBox = 0;
    int16_t ColorBy = 0;  // 0 "by Object", 1 "by Symbol"
    int16_t OverHang = 0, ViewXSec = 0, ViewFrontView = 0;
    bool ResetAttr = false, ResetFocus = false;
    std::string UnitLabel = "ft.";  // "ft." or "m."

    // Layout.
    bool MovingLayout = false;
    bool GoboSelectEnabled = true;
    bool ConfigAccyEnabled = true;

    // "Patch" page and the group list.
    FormGrid DataDisplay;
    std::vector<std::string> GroupList;  // "None" then the group names, sorted

    // "GEL Color" page.
    FormGrid GelGrid;
    std::vector<std::string> ColorList;  // "None" then one alias per gel
    // Aliases given to gels that have none, kept here until OK stores them (gel row, alias).
    std::vector<std::pair<int32_t, std::string>> PendingGelAliases;
    std::vector<std::string> FrameItems;
    std::string FrameSize;
    bool FrameVisible = false;

    // "Gobo" page. Per slot row: the alias of the gobo shown (the gobo picked keeps its alias
    // whatever the inventory does meanwhile) and whether the user changed the row.
    FormGrid GoboGrid;
    std::vector<std::string> GoboAlias;
    std::vector<bool> GoboChanged;
    std::vector<std::string> GoboList;  // "None" then the aliases sorted
    int32_t GoboSlotRow = 1;

    // "Accessory" page.
    std::vector<AccessoryListItem> AccyList;
    FormGrid AccyDataGrid;
    std::array<int16_t, 49> AccessoryFlags{};
    // The accessories the accessory picker chose for the instrument's fixture type; stored in
    // the type by the window's OK only.
    std::optional<std::string> PendingTypeAccessories;

    // The symbol of the preview: index in SymbolLibrary, -1 none.
    int32_t PreviewSymbol = -1;
};

// ---- Loading --------------------------------------------------------------------------------

// The window's load and LoadInstrumentAttributeForm's filling for instrument `index`: every
// list, every page and both layouts as the record gives them. CurrentFixtureType is left as it
// was (the form's FixtureTypeIndex holds the instrument's type). Failures of a step show the
// loader's messages ("An error has occurred in this Instrument record." ...) and loading goes
// on.
InstrumentAttrForm LoadInstrumentAttrForm(int32_t index);

// The patch grid's columns and rows for a layout (-1 or any non-zero flag: moving, one row).
void ConfigInstAttrPatchDataGrid(InstrumentAttrForm& form, int16_t moving);
// Switches the layout and fills the patch grid from the record for the form's fixture type.
void SetInstrumentFormMovingMode(InstrumentAttrForm& form, int16_t moving);
// The gel grid for the form's fixture type from the record's colour slots.
void LoadInstrumentGelGrid(InstrumentAttrForm& form);
// The gobo grid: 4 slot rows ("Gate1" .. "Rotator2", or "1" .. "4" for an automated type 3)
// or 20 for a moving fixture, each with its gobo's maker, name, alias and picture.
void loadGoboGrid(InstrumentAttrForm& form);
// The DMX accessory grid: its layout (rows hidden) and the record's patch of slot `row`
// (0 every slot).
void ConfigInstAccyPatchGrid(InstrumentAttrForm& form);
void LoadInstAccyPatchGrid(InstrumentAttrForm& form, int16_t row);
// Shows the grid rows of the ticked DMX accessories and hides the others.
void resetAccyPatchGrid(InstrumentAttrForm& form);

// ---- Page handlers --------------------------------------------------------------------------

// A new fixture type for the instrument (the type pop-up): type texts, symbol captions,
// layout, gel grid, lamp and picture follow it. The record is not changed.
void ChooseFixtureType(InstrumentAttrForm& form, int16_t type);

// The filter chosen in the picker over gel grid cell (row, col), col 1 or 3, with the grid's
// selection running from row to rowSel: every selected row gets the alias and its swatch;
// "None" or an unknown text empties the cells and whitens the swatches.
void ChooseGel(InstrumentAttrForm& form, int32_t row, int32_t rowSel, int32_t col,
               const std::string& listText);
// Refills the gel list after the inventory editor: "None" and one alias per gel; gels without
// an alias are offered with one made from their maker and number (kept until OK).
void FillGelList(InstrumentAttrForm& form);

// The gobo chosen for slot row `row` from item `listIndex` of GoboList: item 0 "None", else the
// first gobo whose Alias equals the item's text.
void ChooseGobo(InstrumentAttrForm& form, int32_t row, int32_t listIndex);
// "None" and the aliases of the gobo inventory, sorted (the window's load) or in table order
// (after the inventory editor).
void FillGoboList(InstrumentAttrForm& form, bool sorted);

// Ticks or unticks accessory list item `item`; a DMX accessory shows or hides its patch row,
// and a newly ticked one (not while loading) takes the default name "<name> <unit>-<letter>".
void TickAccessory(InstrumentAttrForm& form, int32_t item, bool ticked);
// The accessory list rebuilt from the codes `codes`: one item per code, ticked when the
// record's Accessory holds it (the accessory picker's OK).
void RebuildAccessoryList(InstrumentAttrForm& form, const std::string& codes);
// The AccessoryKinds row whose display name is `text` (1 to 48), 0 none; and the DMX patch row
// (1 to 15) of list item `item`, 0 for an accessory without one.
int16_t xRef2AccessoryNum(const std::string& text);
int16_t xRefListItem2PatchRow(const InstrumentAttrForm& form, int32_t item);

// The text of an in-cell edit written into the anchor's column of every row between the
// anchor's Row and RowSel.
void CommitCellEdit(FormGrid& grid, const CellAnchor& anchor, const std::string& text);
// The group list's choice for rows row..rowSel of the patch grid: "None" empties the cells.
void ChooseGroup(InstrumentAttrForm& form, int32_t row, int32_t rowSel, const std::string& text);
// Ctrl+F12 in the unit-number box: row 1 takes the model as purpose and the chosen symbol's
// name as circuit.
void CopyModelToPatch(InstrumentAttrForm& form);
// Whether a key may be typed in a grid's edit box: the dimmer/DMX column (4 in the patch
// grid, 5 in the accessory grid) takes digits and backspace only.
bool EditKeyAccepted(int32_t anchorCol, int32_t digitColumn, int key);

// ---- OK -------------------------------------------------------------------------------------

// Writes the form into instrument `index` with fixture type `type` (one OK). Gel aliases made
// for gels without one are stored first.
void ApplyInstrumentAttributeForm(const InstrumentAttrForm& form, int32_t index, int16_t type);

// The check OK makes first: "" when the Location X and Y, Trim Height and Focus Height boxes
// (those edited) give a place and heights within the drawing; otherwise the sentence of
// GeometryNumberRefusal naming the box, and OK changes nothing.
std::string InstrumentPlaceRefusal(const InstrumentAttrForm& form);

// The window's OK: erases the instrument on the plan, applies the form, resets its labels and
// focus as asked, draws it again in its colour, redraws the section and front views that are
// shown, its beam and 3D node, brings the DMX lookups up to date and makes the chosen type the
// current fixture type.
void OKInstrumentAttr(const InstrumentAttrForm& form);

// The display colours after OK: the plan colour (focus and hang views, layer colours) and the
// colour of the instrument's first gel.
struct InstrumentOkColours {
    uint32_t plan = 0;
    uint32_t gel = 0;
};
InstrumentOkColours InstrumentAttrColours(int32_t index);

// ---- Pictures -------------------------------------------------------------------------------

// A picture named by library or design text inside `folder`: the name as given when it holds
// ".jpg", ".bmp" or ".gif" (any case), else the name with ".bmp", ".jpg", ".gif" in that order;
// the first file that exists. A name with "..", a rooted or absolute path gives "".
std::string PictureInFolder(const std::string& folder, const std::string& name);
// The fixture picture of a type: its PicFile in the pictures folder, else "pictureNA.jpg"
// there, else "".
std::string FixturePictureFile(const std::string& picFile);
