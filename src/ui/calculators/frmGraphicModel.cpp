/*
 * Shows two symbol previews beside a tree of symbols and lets the user assign a symbol to each. A
 * click on a preview makes it the selected one; a click on a tree node then writes that symbol's
 * name into the ModelSymbols setting at the selected index and redraws that preview. The setting
 * changes in memory at the node click, and the close button writes the settings out before it
 * accepts the dialog.
 */
#include "ui/calculators/frmGraphicModel.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>
#include <map>

#include "base/resumenext.h"
#include "base/texthelpers.h"
#include "calculators/choicetrees.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "render/symbolpictures.h"
#include "shell/settings.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"

frmGraphicModel::frmGraphicModel(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmGraphicModel"));
    setWindowTitle(ResourceText(3362));
    auto* layout = new QGridLayout(this);
    CmdClose = new QPushButton(ResourceText(3360), this);
    CmdClose->setDefault(true);
    TreeView1 = new QTreeWidget(this);
    TreeView1->setHeaderHidden(true);
    TreeView1->setToolTip(ResourceText(3354));
    TreeView1->setMinimumWidth(190);
    layout->addWidget(CmdClose, 0, 0);
    layout->addWidget(TreeView1, 1, 0, 4, 1);
    const int32_t captions[2] = {4060, 4061};
    for (int i = 0; i < 2; ++i) {
        // The captions are the View menu's texts: their access-key mark is not shown.
        std::string text = ResourceText(captions[i]).toStdString();
        StripAmpersand(text);
        auto* caption = new QLabel(QString::fromStdString(text), this);
        caption->setObjectName(QStringLiteral("symViewCaption"));
        caption->setAlignment(Qt::AlignCenter);
        // The selected preview wears a red outline (its frame's border).
        auto* outline = new QFrame(this);
        outline->setObjectName(QStringLiteral("picOutline"));
        auto* inside = new QVBoxLayout(outline);
        inside->setContentsMargins(4, 4, 4, 4);
        symView[static_cast<size_t>(i)] = new PictureBox(outline);
        symView[static_cast<size_t>(i)]->setFixedSize(186, 186);
        inside->addWidget(symView[static_cast<size_t>(i)]);
        outlines_[static_cast<size_t>(i)] = outline;
        layout->addWidget(caption, i * 2, 1);
        layout->addWidget(outline, i * 2 + 1, 1);
        // The index is captured by value, because the loop variable is gone by the time the
        // preview is clicked.
        connect(symView[static_cast<size_t>(i)], &PictureBox::clicked, this,
                [this, i] { symView_Click(i); });
    }
    connect(CmdClose, &QPushButton::clicked, this, [this] {
        SaveSettings();
        accept();
    });
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node) { TreeView1_NodeClick(node); });

    // Items are found again by node key, so a parent has to come before its children in the list.
    // A node whose parent key has not been met yet is placed at the top level.
    std::map<std::string, QTreeWidgetItem*> items;
    for (const ChoiceNode& node : ModelTreeNodes()) {
        auto parent = items.find(node.parent);
        QTreeWidgetItem* item = parent != items.end() ? new QTreeWidgetItem(parent->second)
                                                      : new QTreeWidgetItem(TreeView1);
        item->setText(0, QString::fromStdString(node.text));
        // The key travels with the item and is what a node click turns back into a library index.
        item->setData(0, Qt::UserRole, QString::fromStdString(node.key));
        items[node.key] = item;
    }
    TreeView1->expandAll();
    for (int i = 0; i < 2; ++i) ShowModel(i);
    symView_Click(0);
}

// Redraws one preview from the name held in the settings. The surface is wiped to white first, so
// a name that gives no index above 0 leaves the preview blank instead of showing the previous
// symbol.
void frmGraphicModel::ShowModel(int index) {
    QImageSurface& view = symView[static_cast<size_t>(index)]->surface();
    ResumeNextStep([&] {
        view.SetBackColor(0xFFFFFF);
        view.Cls();
        view.SetForeColor(0);
        const std::string name =
            SettingsValues().ModelSymbols.IsCreated() ? SettingsValues().ModelSymbols(index) : "";
        const int16_t symbol = FindSymbolIndex(name);
        if (symbol > 0) DrawSymbolPreview(view, 0, symbol, -1);
    });
    symView[static_cast<size_t>(index)]->update();
}

// Both outlines are restyled on each click, so exactly one is red. The other keeps a transparent
// border of the same 3 pixels, which stops the preview from shifting, and the selector by object
// name keeps the border off the picture inside.
void frmGraphicModel::symView_Click(int index) {
    SelectedModelView = static_cast<int16_t>(index);
    for (int i = 0; i < 2; ++i)
        outlines_[static_cast<size_t>(i)]->setStyleSheet(
            i == index ? QStringLiteral("QFrame#picOutline { border: 3px solid red; }")
                       : QStringLiteral("QFrame#picOutline { border: 3px solid transparent; }"));
}

// A node whose key gives an index below 0 or past the library's upper bound changes nothing. The
// name is stored, not the index, and ShowModel looks it up again.
void frmGraphicModel::TreeView1_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    const int32_t index = SymbolIndexOfKey(node->data(0, Qt::UserRole).toString().toStdString());
    if (index < 0 || !SymbolLibrary.IsCreated() || index > SymbolLibrary.UBound()) return;
    if (SettingsValues().ModelSymbols.IsCreated())
        SettingsValues().ModelSymbols(SelectedModelView) = SymbolLibrary(index).Name;
    ShowModel(SelectedModelView);
}
