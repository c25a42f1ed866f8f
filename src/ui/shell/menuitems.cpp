#include "ui/shell/menuitems.h"

#include <QAction>
#include <QWidget>

QAction* WidgetMenuItems::Find(const MenuItemRef& item) const {
    if (!window_) return nullptr;
    const QString name = QString::fromStdString(item.name);
    for (QAction* action : window_->findChildren<QAction*>(name)) {
        const QVariant index = action->property("index");
        if (item.index < 0 ? !index.isValid() : (index.isValid() && index.toInt() == item.index))
            return action;
    }
    return nullptr;
}

void WidgetMenuItems::SetMenuItemVisible(const MenuItemRef& item, bool visible) {
    if (QAction* action = Find(item)) action->setVisible(visible);
}

void WidgetMenuItems::SetMenuItemCaption(const MenuItemRef& item, const std::string& caption) {
    if (QAction* action = Find(item)) action->setText(QString::fromStdString(caption));
}

void WidgetMenuItems::SetMenuItemChecked(const MenuItemRef& item, bool checked) {
    if (QAction* action = Find(item)) action->setChecked(checked);
}
