#pragma once
// Editing in the attribute panel: a left click on a row changes the setting that row shows.
// While an edit tool runs the rows are the current style (layer, line style, heights, font,
// colour); the Attributes and Select tools then offer to give the new value to the selected
// group. While a draw tool runs the rows are the defaults of the tool's next item. Every click
// ends by filling the panel again.
//
// The windows, menus and dialogs a row opens are reached through PanelEditHooks, which the
// drawing window installs; tests install their own. Prompts go through platform/ui.
#include <cstdint>
#include <functional>
#include <string>

#include "attributes/propertygrid_rows.h"

// The colour kinds of the colour rows: the variable each edits.
enum : int16_t {
    kColourKindInstrument = 0,
    kColourKindPosition = 1,
    kColourKindCircuit = 2,
    kColourKindText = 6,
    kColourKindLine = 7,
    kColourKindGraphic = 12,
    kColourKindRuler = 13,
    kColourKindSelection = 100,
};

// A font as the label font dialog edits it.
struct PanelFontChoice {
    std::string name;
    float size = 8.0f;
    bool bold = false;
    bool italic = false;
};

struct PanelEditHooks {
    // Opens the drawing window's menu (mnuStyleLayer, mnuStyleLayerSymbol, mnuStyleRuler,
    // mnuDrawTool item 1 "mnuStylePositions", mnuInstruments) as a pop-up at the cell (twips
    // within the grid). A chosen item stores its value and refills the panel before it returns.
    // True when an item was chosen.
    std::function<bool(const std::string& menu, int32_t left, int32_t top)> PopupMenu;
    // The colour dialog titled `title`, started on `colour`: true with the choice in `colour`.
    std::function<bool(uint32_t& colour, const std::string& title)> ChooseColour;
    // The label font dialog: true with the choice in `font`.
    std::function<bool(PanelFontChoice& font)> ChooseLabelFont;
    // The drawing window's text font command (Styles > Font): stores the text style on OK; true
    // when it closed with OK.
    std::function<bool()> TextFontCommand;
    // The line styles window on `tab` (1 Style, 2 Width, 3 Fill, 4 Purpose), with the other tabs
    // removed when `onlyTab` and the convert-to-pipe button shown when `convert`. True when it
    // closed with OK (its OK has stored the line defaults).
    std::function<bool(int16_t tab, bool onlyTab, bool convert)> LineStylesWindow;
    // The gel window in its choose-the-current-gel mode: its OK sets CurrentGel.
    std::function<void()> GelWindow;
    // The accessory window for the next instrument's accessories: true with the codes on OK.
    std::function<bool(std::string& codes)> AccessoryWindow;
    // The symbol viewer: the chosen library symbol, or -1 when closed without a choice.
    std::function<int32_t()> SymbolViewer;
    // The quick symbol builder, then the inventory tree listed again.
    std::function<void()> SymbolBuilder;
    // Whether the view menu's items Plan, Cross Section, Front and 3D (0 to 3) are checked.
    std::function<bool(int16_t view)> ViewChecked;
};

// What the drawing window installs in the panel's click editor when it loads (the defaults,
// none, are the built-in behaviour: the edits that need a window do nothing); a reset of the
// program's state leaves them.
const PanelEditHooks& RegisteredPanelEditHooks();
// Installs the hooks and returns those installed before.
PanelEditHooks SetPanelEditHooks(PanelEditHooks hooks);

// What a click on a row does: the edit, by the mode of the panel at the time of the click.
enum class PanelEdit : int16_t {
    None,          // nothing: the panel is filled again
    NoRefill,      // nothing, and the panel is left as it is
    Layer,         // the layer pop-up
    SymbolLayer,   // the symbol-layer pop-up
    LineStyleTab,  // the line styles window (tab in PanelRowEdit::tab)
    LineHeight,    // heights of line items, in world units
    LineTrim,
    TextFont,         // the text style's font dialog
    LabelFont,        // the line labels' font dialog
    RulerFont,        // the rulers' font dialog
    Colour,           // a colour row (kind in PanelRowEdit::colourKind)
    AccessoryColour,  // the colour of the symbol editor's line purpose
    Simplified,       // symbol editor: new lines in the simplified drawing, on or off
    Gel,
    Accessories,
    TrimHeight,  // the next instrument's trim (also grip items' height)
    FocusHeight,
    Switch,  // a yes/no default (which in PanelRowEdit::flag)
    DistroLabel,
    CircuitHeight,  // distro trim / cable height
    TextRotation,
    SymbolViewer,
    SymbolRotation,
    SymbolTrim,
    SymbolBuilder,
    RulerStyle,
    RulerRotation,
    RulerLength,
    PictureFile,
    Position,  // a lighting-position default (row in PanelRowEdit::position)
};

enum class PanelFlag : int16_t {
    None,
    ViewXSection,
    ViewFront,
    Overhang,
    UseGraphic,
    ColourBySymbol
};

struct PanelRowEdit {
    PanelEdit edit = PanelEdit::None;
    int16_t tab = 0;
    int16_t colourKind = 0;
    PanelFlag flag = PanelFlag::None;
    PositionRow position = PositionRow::Layer;
    bool operator==(const PanelRowEdit&) const = default;
};

// The edit of row `row` in the panel's present mode (EditTool, DrawTool, CurrentDrawing,
// CurrentPositionType), as the panel's fill lays the rows out.
PanelRowEdit PanelRowEditOf(int32_t row);

// A click on the panel. `button` 1 is the left button; `y` is in twips from the grid's top; `row`
// the grid's current row (-1 none); `cellLeft`, `cellTop` where pop-ups open. A click below the
// last row does nothing; any other button or no row only refills the panel. A failure shows one
// message ("Error encountered in Default Property selection"), leaves the value it was changing
// as it was, and the panel is filled again.
void PropertyGridMouseUp(int16_t button, float y, int32_t row, int32_t cellLeft = 0,
                         int32_t cellTop = 0);

// The colour dialog on the colour of a kind (any other kind: the current layer's colour); a
// cancelled dialog changes nothing. True when a colour was chosen.
bool SelectColorByKind(int16_t kind);

// Reply conversions of the panel's prompts. A rotation in whole degrees 0 to 359; a height in
// feet from a reply in feet or metres (metric: reply x 3.2808); world units likewise.
float WrapRotation(double degrees);
