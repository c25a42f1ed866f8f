// The side panel's inventory tree: the nodes the core fills for the draw tool shown as tree
// items with small category pictures, and a click on a node.
#include <QAbstractItemDelegate>
#include <QAction>
#include <QApplication>
#include <QCursor>
#include <QHash>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTreeWidget>
#include <algorithm>
#include <functional>

#include "attributes/propertygrid.h"
#include "cad/placing/placementstate.h"
#include "libraries/inventorytree.h"
#include "libraries/inventorytreeclick.h"
#include "model/currentstate.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/toolbaricons.h"

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr int kTagRole = Qt::UserRole + 2;
constexpr int kNodeRole = Qt::UserRole + 3;

}  // namespace

void frmCAD::RegisterInventoryTreeServices() {
    if (!inventory_) inventory_ = std::make_shared<InventoryTree>();
    disconnect(InvTree, &QTreeWidget::itemClicked, this, nullptr);
    connect(InvTree, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node, int) { InvTree_NodeClick(node); });
    InvTree->setContextMenuPolicy(Qt::CustomContextMenu);
    disconnect(InvTree, &QTreeWidget::customContextMenuRequested, this, nullptr);
    connect(InvTree, &QTreeWidget::customContextMenuRequested, this,
            [this](const QPoint& pos) { InvTree_ContextMenu(pos); });
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.UpdateFixtureTypeNode = [this](const std::string& model) {
        if (::UpdateFixtureTypeNode(*inventory_, model) < 0) return;
        // Every node of the model was recounted.
        for (size_t i = 0; i < inventory_->nodes.size() && i < inventoryItems_.size(); ++i) {
            const InventoryNode& node = inventory_->nodes[i];
            QTreeWidgetItem* item = inventoryItems_[i];
            if (!item || node.tag != model) continue;
            item->setText(0, QString::fromStdString(node.text));
            item->setToolTip(0, item->text(0));  // the whole name, however narrow the panel
            item->setIcon(0, CategoryBadge(QString::fromStdString(node.image)));
        }
    };
    SetPlacementWindowHooks(hooks);
}

void frmCAD::UnregisterInventoryTreeServices() {
    PlacementWindowHooks hooks = RegisteredPlacementWindowHooks();
    hooks.UpdateFixtureTypeNode = nullptr;
    SetPlacementWindowHooks(hooks);
}

void frmCAD::FillInventoryTree(int16_t mode) {
    if (!inventory_) inventory_ = std::make_shared<InventoryTree>();
    // Another mode keeps the tree and its items as they are.
    const bool fills = mode == kDrawGrip || InventoryTreeModeForTool(mode) == mode;
    ::FillInventoryTree(*inventory_, mode);
    if (fills) ShowInventoryNodes();
}

void frmCAD::FillInventoryTreeForTool(int16_t tool) {
    const int16_t mode = InventoryTreeModeForTool(tool);
    if (mode < 0) return;
    // Picking a symbol in the tree is kept when the refill has none.
    const int32_t symbol = CurrentLibrarySymbol;
    FillInventoryTree(mode);
    if (tool == kDrawSymbol && CurrentLibrarySymbol < 0) CurrentLibrarySymbol = symbol;
}

void frmCAD::ShowInventoryNodes() {
    InvTree->setUpdatesEnabled(false);
    InvTree->clear();
    TreeClickNode = -1;  // the rows are those of the new fill
    inventoryItems_.assign(inventory_->nodes.size(), nullptr);
    QHash<QString, QTreeWidgetItem*> byKey;
    std::vector<QTreeWidgetItem*> shown;
    for (size_t i = 0; i < inventory_->nodes.size(); ++i) {
        const InventoryNode& node = inventory_->nodes[i];
        QTreeWidgetItem* parent =
            node.parentKey.empty() ? nullptr : byKey.value(QString::fromStdString(node.parentKey));
        if (!node.parentKey.empty() && !parent) continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(InvTree);
        item->setText(0, QString::fromStdString(node.text));
        item->setToolTip(0, item->text(0));  // the whole name, however narrow the panel
        item->setIcon(0, CategoryBadge(QString::fromStdString(node.image)));
        item->setData(0, kKeyRole, QString::fromStdString(node.key));
        item->setData(0, kTagRole, QString::fromStdString(node.tag));
        item->setData(0, kNodeRole, static_cast<int>(i));
        byKey.insert(QString::fromStdString(node.key), item);
        inventoryItems_[i] = item;
        if (node.visible) shown.push_back(item);
    }
    for (QTreeWidgetItem* item : shown)
        for (QTreeWidgetItem* p = item->parent(); p; p = p->parent()) p->setExpanded(true);
    InvTree->setUpdatesEnabled(true);
    if (!shown.empty()) InvTree->scrollToItem(shown.back());
}

int frmCAD::InventoryTreeWidth() const {
    // The widest row, closed branches too: its indentation and the width the tree's own item
    // delegate asks for (badge, the style's gaps about badge and text, and the text), with the
    // tree's frame and bar.
    QStyleOptionViewItem option;
    option.initFrom(InvTree);
    option.widget = InvTree;
    option.font = InvTree->font();
    const int iconSide = InvTree->style()->pixelMetric(QStyle::PM_SmallIconSize, nullptr, InvTree);
    option.decorationSize =
        InvTree->iconSize().isValid() ? InvTree->iconSize() : QSize(iconSide, iconSide);
    option.decorationPosition = QStyleOptionViewItem::Left;
    option.decorationAlignment = Qt::AlignCenter;
    option.displayAlignment = Qt::AlignLeft | Qt::AlignVCenter;
    option.textElideMode = InvTree->textElideMode();
    option.showDecorationSelected = true;
    const int rootStep = InvTree->rootIsDecorated() ? 1 : 0;
    int widest = 0;
    std::function<void(const QTreeWidgetItem*, int)> walk = [&](const QTreeWidgetItem* item,
                                                                int depth) {
        const QModelIndex index = InvTree->indexFromItem(item);
        const QAbstractItemDelegate* delegate = InvTree->itemDelegateForIndex(index);
        const int row = delegate != nullptr ? delegate->sizeHint(option, index).width() : 0;
        widest = std::max(widest, (depth + rootStep) * InvTree->indentation() + row);
        for (int i = 0; i < item->childCount(); ++i) walk(item->child(i), depth + 1);
    };
    for (int i = 0; i < InvTree->topLevelItemCount(); ++i) walk(InvTree->topLevelItem(i), 0);
    return widest + 2 * InvTree->frameWidth() + InvTree->verticalScrollBar()->sizeHint().width() +
           4;
}

void frmCAD::InvTree_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    const std::string key = node->data(0, kKeyRole).toString().toStdString();
    const std::string tag = node->data(0, kTagRole).toString().toStdString();
    // Read before the commands: a library window may refill the tree.
    const int row = node->data(0, kNodeRole).toInt();
    InventoryClickCommands commands;
    commands.ChooseTool = [this](int16_t code) { mnuDrawTool_Click(code); };
    // The library windows are reached through their menu items.
    auto open = [this](const char* item) {
        return [this, item] {
            if (QAction* action = Item(QString::fromLatin1(item))) action->trigger();
        };
    };
    commands.OpenFixtureLibrary = open("mnuLibraryInstrument");
    commands.OpenGripLibrary = open("mnuLibraryScrims");
    commands.OpenDistroLibrary = open("mnuLibraryDistro");
    commands.OpenCableLibrary = open("mnuLibraryCable");
    commands.CheckPositionKind = [this](int16_t kind) {
        for (int i = 1; i <= 6; ++i)
            if (QAction* item = Item(QStringLiteral("mnuStylePositions"), i))
                item->setChecked(i == kind);
    };
    commands.FillPropertyGrid = [] { ::FillPropertyGrid(); };
    TreeClickResult = OnInventoryTreeNodeClick(key, tag, commands);
    if (TreeClickResult == -1 && key != "Add to Inventory") TreeClickNode = row;
    // A symbol picked in the symbol editor offers its Edit, Delete and Rename commands.
    if (TreeClickResult < 0 || (QApplication::keyboardModifiers() & Qt::ShiftModifier)) return;
    if (QAction* edit = Item(QStringLiteral("mnuEditInvTreeRightMouse"), 0)) edit->setVisible(true);
    if (QMenu* menu = Menu(QStringLiteral("mnuEditInventoryTreeRightMouse")))
        menu->popup(QCursor::pos());
    TreeClickResult = 0;
    PlotPicture->setFocus();
}

void frmCAD::InvTree_ContextMenu(const QPoint& pos) {
    QTreeWidgetItem* node = InvTree->itemAt(pos);
    if (!node || CurrentDrawing > 0 || InventoryTreeMode != kDrawSymbol) return;
    const std::string key = node->data(0, kKeyRole).toString().toStdString();
    // Only the groups: a symbol node ends with "[", the merge tree's root with ">".
    if (key.empty() || key.back() == '[' || key.back() == '>') return;
    TreeClickNode = node->data(0, kNodeRole).toInt();
    InvTree->setCurrentItem(node);
    if (QMenu* menu = Menu(QStringLiteral("mnuEditInventoryCategoryRightMouse")))
        menu->popup(InvTree->viewport()->mapToGlobal(pos));
}

std::string frmCAD::TreeClickKey() const {
    if (!inventory_ || TreeClickNode < 0 ||
        static_cast<size_t>(TreeClickNode) >= inventory_->nodes.size())
        return {};
    return inventory_->nodes[static_cast<size_t>(TreeClickNode)].key;
}
