#include "ui/shell/menuarrays.h"

#include <QAction>
#include <QMenu>
#include <QWidget>
#include <algorithm>
#include <map>
#include <string>

#include "base/vberror.h"
#include "shell/windowcommands.h"

namespace {

constexpr const char* kLoaded = "loadedElement";

int IndexOf(const QAction* action) {
    const QVariant index = action->property("index");
    return index.isValid() ? index.toInt() : -1;
}

VbError NoSuchElement(int index) {
    return VbError(340, "Control array element '" + std::to_string(index) + "' doesn't exist");
}

}  // namespace

QAction* MenuArrayElement(const QWidget& window, const QString& name, int index) {
    for (QAction* action : window.findChildren<QAction*>(name))
        if (IndexOf(action) == index) return action;
    return nullptr;
}

std::map<int, QAction*> MenuArrayElements(const QWidget& window, const QString& name) {
    std::map<int, QAction*> elements;
    // The first of two elements of one index is the one MenuArrayElement finds.
    for (QAction* action : window.findChildren<QAction*>(name))
        if (const int index = IndexOf(action); index >= 0) elements.emplace(index, action);
    return elements;
}

std::vector<int> MenuArrayIndexes(const QWidget& window, const QString& name) {
    std::vector<int> indexes;
    for (const QAction* action : window.findChildren<QAction*>(name))
        if (IndexOf(action) >= 0) indexes.push_back(IndexOf(action));
    std::sort(indexes.begin(), indexes.end());
    return indexes;
}

QAction* LoadMenuArrayElement(QWidget& window, const QString& name, int index) {
    std::map<int, QAction*> elements = MenuArrayElements(window, name);
    return LoadMenuArrayElement(window, name, index, elements);
}

QAction* LoadMenuArrayElement(QWidget& window, const QString& name, int index,
                              std::map<int, QAction*>& elements) {
    if (elements.count(index) > 0) throw VbError(360, "Object already loaded");
    const auto found = elements.find(0);
    QAction* first = found == elements.end() ? nullptr : found->second;
    QMenu* menu = nullptr;
    if (first)
        for (QObject* owner : first->associatedObjects())
            if ((menu = qobject_cast<QMenu*>(owner))) break;
    if (!menu) throw NoSuchElement(0);

    auto* action = new QAction(menu);
    action->setObjectName(name);
    action->setProperty("index", index);
    action->setProperty(kLoaded, true);
    action->setCheckable(first->isCheckable());
    action->setVisible(false);
    // In index order: before the first element of the array with a greater index.
    QAction* before = nullptr;
    for (QAction* item : menu->actions())
        if (item->objectName() == name && IndexOf(item) > index) {
            before = item;
            break;
        }
    menu->insertAction(before, action);
    QWidget* target = &window;
    QObject::connect(action, &QAction::triggered, &window, [target, name, index] {
        if (auto* commands = dynamic_cast<WindowCommandTarget*>(target))
            commands->MenuItemClicked(name.toStdString(), static_cast<int16_t>(index));
    });
    elements.emplace(index, action);
    return action;
}

void UnloadMenuArrayElement(QWidget& window, const QString& name, int index) {
    QAction* action = MenuArrayElement(window, name, index);
    if (!action) throw NoSuchElement(index);
    if (!action->property(kLoaded).toBool())
        throw VbError(362, "Can't unload controls created at design time");
    delete action;
}
