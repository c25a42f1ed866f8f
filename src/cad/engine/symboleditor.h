#pragma once
// The graphic symbol editor's workspace and its menu sets. The workspace is
// drawing 0: every plot item whose Page is 0, and the template, the one
// placed symbol on page 0 whose Purpose is "symboltemplate", which carries
// the edited symbol's name (TypeName) and its ten attribute texts.
#include <cstdint>
#include <span>

// -1 while the symbol library in memory has changes not yet written to its file.
extern int16_t& SymbolLibraryChanged;
// -1 while the symbol on the editor's drawing has changes the symbol builder has not taken.
extern int16_t& SymbolEditorChanged;

// The template's index, deleted or not; -1 when there is none.
int32_t FindSymbolTemplate();

// Clears the workspace (its items and template marked deleted, its
// measuring origin and view centre 0) and starts a new symbol: the template
// comes back (or is appended) live on layer 1, named "New Symbol" with ten
// blank texts, so that the symbol edited before is never written over by
// the next save. Sets CurrentSymbolPlacement and CurrentSymbolName.
void StartNewSymbol();

// Clears the workspace and lays library symbol `symbol` out on it for
// editing: the template takes its name and its ten texts (all but their
// alignment), its elements become workspace items on layer 1 at the origin,
// every accessory part shown. False (nothing changed) for a symbol outside
// the library.
bool LoadSymbolForEditing(int32_t symbol);

// Marks library symbol `symbol` deleted and the library changed; false (nothing
// changed) for a symbol outside the library or one already deleted.
bool MarkSymbolDeleted(int32_t symbol);

// A menu item by its control name and index (-1 for a single control).
struct ModeMenuItem {
    const char* name;
    int16_t index;
};
// Shown exactly while plot editing.
std::span<const ModeMenuItem> PlotEditingMenuItems();
// Shown exactly while the symbol editor is open.
std::span<const ModeMenuItem> SymbolEditorMenuItems();
