#pragma once
// What the windows of other areas ask of the drawing window (frmCAD): a menu item to read or
// trigger, a tool to choose, the symbol editor, the DMX input, a save with its prompt, a design
// just read. The drawing window registers these hooks when it is made; the callers find the
// window itself (through the frame, or as their owner) and pass it in. While no drawing window
// has registered, each asks nothing and answers nullptr.
#include <QString>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>

class QAction;
class QWidget;

struct DrawingWindowHooks {
    // The menu item of that name, or nullptr.
    std::function<QAction*(QWidget& cad, const QString& name)> Item;
    // Chooses an edit tool as the tool bar does.
    std::function<void(QWidget& cad, int16_t tool)> EditTool_Click;
    // Library > Symbol Editor.
    std::function<void(QWidget& cad)> mnuLibraryGraphicEditor_Click;
    // A command of the symbol editor (3 saves the edited symbol); the window may change it.
    std::function<void(QWidget& cad, int16_t& command)> cmdGraphicEditor;
    // Starts or stops polling the DMX input.
    std::function<void(QWidget& cad, bool on)> SetDmxInputPolling;
    // File > Save.
    std::function<void(QWidget& cad)> mnuFileSave_Click;
    // Before another design replaces the one in hand: leaves the symbol editor once the user
    // lets its workspace go; false when the user keeps it.
    std::function<bool(QWidget& cad)> LeaveSymbolEditorForAnotherDesign;
    // Shows the design just read: the plan, the trees and the caption.
    std::function<void(QWidget& cad)> RefreshAfterDesignLoad;
    // Shows the inventories again after items were added to them: the Instruments menu, the
    // attribute panel and the inventory tree's branch in view.
    std::function<void(QWidget& cad)> RefreshInventory;
    // Shows the design another window has just saved under a name (`purged`: its unused
    // fixture types removed): the caption and the recent files.
    std::function<void(QWidget& cad, bool purged)> ShowSavedDesign;
    // Saves the design to `file` with the window's "Saving File" prompt; false when it failed.
    std::function<bool(QWidget& cad, const std::string& file)> SaveDesignShowingProgress;
};

const DrawingWindowHooks& RegisteredDrawingWindowHooks();
// Registers the hooks and returns those registered before.
DrawingWindowHooks SetDrawingWindowHooks(DrawingWindowHooks hooks);

// `window` when it is the drawing window, else nullptr.
QWidget* AsDrawingWindow(QWidget* window);
// The drawing window among `window`'s owners (its parent widgets), or nullptr.
QWidget* DrawingWindowOwning(QWidget* window);

// The hooks, each doing nothing (nullptr) while unregistered.
QAction* DrawingWindowItem(QWidget& cad, const QString& name);
void DrawingWindowEditTool(QWidget& cad, int16_t tool);
void DrawingWindowOpenSymbolEditor(QWidget& cad);
void DrawingWindowSymbolEditorCommand(QWidget& cad, int16_t& command);
void DrawingWindowDmxInputPolling(QWidget& cad, bool on);
void DrawingWindowSave(QWidget& cad);
// Whether another design may replace the one in hand (true while unregistered).
bool DrawingWindowMayReplaceDesign(QWidget& cad);
void DrawingWindowShowLoadedDesign(QWidget& cad);
void DrawingWindowRefreshInventory(QWidget& cad);
void DrawingWindowShowSavedDesign(QWidget& cad, bool purged);
// Whether the save succeeded; nullopt while no drawing window has registered.
std::optional<bool> DrawingWindowSaveShowingProgress(QWidget& cad, const std::string& file);
