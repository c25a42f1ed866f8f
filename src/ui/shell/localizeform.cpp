#include "ui/shell/localizeform.h"

#include <QAbstractButton>
#include <QAbstractItemModel>
#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QStatusBar>
#include <QTabBar>
#include <QTableView>
#include <QToolBar>
#include <QTreeView>
#include <QVariantMap>
#include <QWidget>
#include <optional>
#include <string>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "base/vbnumbers.h"
#include "shell/localize.h"
#include "shell/settings.h"
#include "ui/qt/qtext.h"

namespace {

std::string VariantText(const QVariant& value) {
    return value.toString().toStdString();
}
using qtext::Q;

// The text of an id that must be a whole number.
std::optional<QString> WholeIdText(const std::string& property) {
    const auto id = WholeResourceId(property);
    if (!id) return std::nullopt;
    const auto text = LocalizedResourceText(*id);
    if (!text) return std::nullopt;
    return Q(*text);
}

// The text of an id whose leading number must be greater than 0.
std::optional<QString> PositiveIdText(const std::string& property) {
    const auto id = LeadingResourceId(property);
    if (!id || *id <= 0) return std::nullopt;
    const auto text = LocalizedResourceText(*id);
    if (!text) return std::nullopt;
    return Q(*text);
}

// A menu caption that holds a number becomes that resource text.
void LocalizeMenuAction(QAction* action) {
    if (action == nullptr || action->isSeparator()) return;
    ResumeNextStep([&] {
        const std::string caption = action->text().toStdString();
        if (!vb::IsNumeric(caption)) return;
        if (auto text = WholeIdText(caption)) action->setText(*text);
    });
}

void LocalizeLabel(QLabel* label) {
    ResumeNextStep([&] {
        if (auto text = WholeIdText(VariantText(label->property("tag")))) label->setText(*text);
    });
    ResumeNextStep([&] {
        const std::string tip = VariantText(label->property("toolTipId"));
        if (!vb::IsNumeric(tip)) return;
        if (auto text = WholeIdText(tip)) label->setToolTip(*text);
    });
}

void LocalizeMenu(QMenu* menu) {
    LocalizeMenuAction(menu->menuAction());
    for (QAction* action : menu->actions())
        if (action->menu() == nullptr) LocalizeMenuAction(action);
}

void LocalizeTabs(QTabBar* tabs) {
    for (int i = 0; i < tabs->count(); ++i) {
        const QVariantMap ids = tabs->tabData(i).toMap();
        auto caption = [&] {
            ResumeNextStep([&] {
                if (auto text = WholeIdText(VariantText(ids.value("tag"))))
                    tabs->setTabText(i, *text);
            });
        };
        caption();
        ResumeNextStep([&] {
            if (auto text = WholeIdText(VariantText(ids.value("toolTipId"))))
                tabs->setTabToolTip(i, *text);
        });
        caption();
    }
}

void LocalizeToolBar(QToolBar* bar) {
    const bool captions = ToolBarCaptionsSetting() != 0;
    for (QAction* button : bar->actions()) {
        if (button->isSeparator()) continue;
        ResumeNextStep([&] {
            if (auto text = WholeIdText(VariantText(button->property("toolTipId"))))
                button->setToolTip(*text);
        });
        ResumeNextStep([&] {
            if (!captions) {
                button->setText(QString());
            } else if (auto text = WholeIdText(VariantText(button->property("tag")))) {
                button->setText(*text);
            }
        });
    }
}

void LocalizeColumnHeaders(QAbstractItemView* view) {
    QAbstractItemModel* model = view->model();
    if (model == nullptr) return;
    for (int column = 0; column < model->columnCount(); ++column) {
        ResumeNextStep([&] {
            const QVariant tag = model->headerData(column, Qt::Horizontal, kResourceTagRole);
            if (!tag.isValid()) return;
            if (auto text = WholeIdText(VariantText(tag)))
                model->setHeaderData(column, Qt::Horizontal, *text, Qt::DisplayRole);
        });
    }
}

void LocalizeStatusBar(QStatusBar* bar) {
    for (QWidget* panel : bar->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        ResumeNextStep([&] {
            if (auto text = PositiveIdText(VariantText(panel->property("toolTipId"))))
                panel->setToolTip(*text);
        });
    }
}

// Buttons, frames and every other kind: the caption from a tag above 0, the
// tool tip from a tool-tip id above 0.
void LocalizeOther(QWidget* control) {
    ResumeNextStep([&] {
        auto text = PositiveIdText(VariantText(control->property("tag")));
        if (!text) return;
        if (auto* button = qobject_cast<QAbstractButton*>(control))
            button->setText(*text);
        else if (auto* frame = qobject_cast<QGroupBox*>(control))
            frame->setTitle(*text);
    });
    ResumeNextStep([&] {
        if (auto text = PositiveIdText(VariantText(control->property("toolTipId"))))
            control->setToolTip(*text);
    });
}

}  // namespace

void LocalizeForm(QWidget* form) {
    if (form == nullptr) return;
    ResumeNextStep([&] {
        auto text = WholeIdText(VariantText(form->property("tag")));
        if (!text) return;
        std::string caption = text->toStdString();
        StripAmpersand(caption);
        if (!caption.empty()) form->setWindowTitle(Q(caption));
    });
    const QString family = form->font().family();
    for (QObject* child : form->findChildren<QObject*>()) {
        auto* control = qobject_cast<QWidget*>(child);
        if (control == nullptr) continue;  // actions are reached through their menus and tool bars
        ResumeNextStep([&] {
            QFont font = control->font();
            font.setFamily(family);
            control->setFont(font);
        });
        if (auto* label = qobject_cast<QLabel*>(control))
            LocalizeLabel(label);
        else if (auto* menu = qobject_cast<QMenu*>(control))
            LocalizeMenu(menu);
        else if (auto* tabs = qobject_cast<QTabBar*>(control))
            LocalizeTabs(tabs);
        else if (auto* bar = qobject_cast<QToolBar*>(control))
            LocalizeToolBar(bar);
        else if (qobject_cast<QTreeView*>(control) || qobject_cast<QTableView*>(control))
            LocalizeColumnHeaders(static_cast<QAbstractItemView*>(control));
        else if (auto* status = qobject_cast<QStatusBar*>(control))
            LocalizeStatusBar(status);
        else
            LocalizeOther(control);
    }
}
