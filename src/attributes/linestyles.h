#pragma once
// The line styles window (LineStyles) without its widgets: the defaults that new line items take
// (pen style, width, fill, purpose, masking type, and the accessory kind of new lines of a
// graphic symbol), the rules between its option groups, and OK. The attribute panel opens it
// for a click on one of its line rows, and afterwards offers to give the chosen value to the
// selected lines.
#include <cstdint>
#include <functional>
#include <string>

// The chosen option of each group; -1 none.
struct LineStylesChoice {
    int16_t Style = -1;
    int16_t Width = -1;  // 1 to 5
    int16_t Fill = -1;
    int16_t Purpose = -1;
    int16_t Mask = -1;
    int16_t SymbolPurpose = -1;

    bool operator==(const LineStylesChoice&) const = default;
};

// The options selected as the window loads: the defaults that lie in their group's range.
LineStylesChoice LoadLineStylesChoice();
// A style other than solid selects width 1; a width above 1 selects the solid style.
void LineStylesStyleChosen(LineStylesChoice& choice);
void LineStylesWidthChosen(LineStylesChoice& choice);
// Whether the four masking types are enabled: while "Masking" is the chosen purpose.
bool LineStylesMaskingEnabled(const LineStylesChoice& choice);
// OK: stores every group that has a chosen option (on a drawing the purpose, in the symbol
// editor the accessory kind); a group without one keeps its default.
void StoreLineStylesChoice(const LineStylesChoice& choice);

// The tab of a line row of the attribute panel, by the row's text: 1 Style, 2 Width, 3 Fill,
// 4 Purpose; 0 for any other row.
int16_t LineStylesTabOfPanelRow(const std::string& rowText);

// The window, as the drawing window registers it: shown modally on `tab` (1 to 4), with the
// other tabs removed when `onlyTab`, and the "Convert To Pipe" button shown when `convert`; true
// when it closed with OK.
using LineStylesWindow = std::function<bool(int16_t tab, bool onlyTab, bool convert)>;
LineStylesWindow SetLineStylesWindow(LineStylesWindow window);
// What the drawing window installs (the default, none, is the built-in behaviour: the commands
// say the window is not available); a reset of the program's state leaves it.
struct LineStylesWiring {
    LineStylesWindow window;
};

// Style > Lines: the window on its first tab with all four tabs; what it stores becomes the
// default of new lines.
void mnuStyleLine_Click();

// A click on a line row of the attribute panel (tab 1 to 4). While a draw tool is active the
// window sets the defaults; while an edit tool is active it shows the row's tab alone and, for
// the Attributes and Select tools, gives the new value to the selected group's live lines on the
// current drawing after "Do you want to change the selected Line item(s)?" (a "Convert To Pipe"
// confirmed in the window converts them to pipes instead). Refills the panel.
void LineStylesPanelRowClicked(int16_t tab);
