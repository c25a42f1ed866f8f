/*
 * Passes requests from other windows on to functions kept in one shared table. Each wrapper looks
 * up its own entry at the moment of the call and tests that entry alone, so a table filled only in
 * part works too. SetDrawingWindowHooks swaps the table as a whole, without a lock.
 */
#include "ui/common/drawingwindowhooks.h"

#include <QWidget>
#include <utility>

namespace {

// Built at the first call, so a registration made while other files' static objects are still
// being set up finds the table ready.
DrawingWindowHooks& Hooks() {
    static DrawingWindowHooks hooks;
    return hooks;
}

}  // namespace

const DrawingWindowHooks& RegisteredDrawingWindowHooks() {
    return Hooks();
}

// An entry left empty in the new table replaces a filled one. Passing the returned table in again
// undoes the change.
DrawingWindowHooks SetDrawingWindowHooks(DrawingWindowHooks hooks) {
    return std::exchange(Hooks(), std::move(hooks));
}

QWidget* AsDrawingWindow(QWidget* window) {
    return window != nullptr && window->inherits("frmCAD") ? window : nullptr;
}

// The search begins at the parent, so a drawing window passed in is not its own answer.
QWidget* DrawingWindowOwning(QWidget* window) {
    for (QWidget* w = window ? window->parentWidget() : nullptr; w; w = w->parentWidget())
        if (AsDrawingWindow(w)) return w;
    return nullptr;
}

QAction* DrawingWindowItem(QWidget& cad, const QString& name) {
    return Hooks().Item ? Hooks().Item(cad, name) : nullptr;
}

void DrawingWindowEditTool(QWidget& cad, int16_t tool) {
    if (Hooks().EditTool_Click) Hooks().EditTool_Click(cad, tool);
}

void DrawingWindowOpenSymbolEditor(QWidget& cad) {
    if (Hooks().mnuLibraryGraphicEditor_Click) Hooks().mnuLibraryGraphicEditor_Click(cad);
}

void DrawingWindowSymbolEditorCommand(QWidget& cad, int16_t& command) {
    if (Hooks().cmdGraphicEditor) Hooks().cmdGraphicEditor(cad, command);
}

void DrawingWindowDmxInputPolling(QWidget& cad, bool on) {
    if (Hooks().SetDmxInputPolling) Hooks().SetDmxInputPolling(cad, on);
}

void DrawingWindowSave(QWidget& cad) {
    if (Hooks().mnuFileSave_Click) Hooks().mnuFileSave_Click(cad);
}

bool DrawingWindowMayReplaceDesign(QWidget& cad) {
    return !Hooks().LeaveSymbolEditorForAnotherDesign ||
           Hooks().LeaveSymbolEditorForAnotherDesign(cad);
}

void DrawingWindowShowLoadedDesign(QWidget& cad) {
    if (Hooks().RefreshAfterDesignLoad) Hooks().RefreshAfterDesignLoad(cad);
}

void DrawingWindowShowSavedDesign(QWidget& cad, bool purged) {
    if (Hooks().ShowSavedDesign) Hooks().ShowSavedDesign(cad, purged);
}

void DrawingWindowRefreshInventory(QWidget& cad) {
    if (Hooks().RefreshInventory) Hooks().RefreshInventory(cad);
}

std::optional<bool> DrawingWindowSaveShowingProgress(QWidget& cad, const std::string& file) {
    if (!Hooks().SaveDesignShowingProgress) return std::nullopt;
    return Hooks().SaveDesignShowingProgress(cad, file);
}
