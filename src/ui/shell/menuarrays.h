#pragma once
// Menu control arrays of a window: the menu items that share one name and
// are told apart by their "index" property. Items made with the window are
// its designed elements; further elements are loaded and unloaded while the
// program runs. A loaded element sits in the menu of the array's element 0,
// in index order, takes its check-mark ability, and a click on it runs the
// window's menu item handler once with its name and index
// (WindowCommandTarget::MenuItemClicked).
#include <QString>
#include <map>
#include <vector>

class QAction;
class QWidget;

// The element, or nullptr when it is not loaded.
QAction* MenuArrayElement(const QWidget& window, const QString& name, int index);
// Every loaded element's index, in increasing order; empty when the window
// has no array of that name.
std::vector<int> MenuArrayIndexes(const QWidget& window, const QString& name);
// Every loaded element by index, found in one walk through the window.
std::map<int, QAction*> MenuArrayElements(const QWidget& window, const QString& name);
// Loads element index, hidden text-less until the caller sets it up.
// VbError 360 when it is loaded already, 340 when the array has no element 0.
QAction* LoadMenuArrayElement(QWidget& window, const QString& name, int index);
// The same for a caller that loads many elements: elements holds the array's elements as
// MenuArrayElements gave them, and the new one joins it.
QAction* LoadMenuArrayElement(QWidget& window, const QString& name, int index,
                              std::map<int, QAction*>& elements);
// Unloads a loaded element. VbError 340 when it does not exist, 362 for a
// designed element.
void UnloadMenuArrayElement(QWidget& window, const QString& name, int index);
