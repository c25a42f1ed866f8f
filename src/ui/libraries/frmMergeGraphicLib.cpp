/*
 * Runs a modal dialog that adds graphic symbols from an opened file to SymbolLibrary, one at a
 * time or as a whole group. Index 0 stands for the current library and index 1 for the merge
 * library in both the tree and the preview arrays. Opening a file fills merge_ and tree 1; a click
 * there records the choice in selection_, which Add2List_Click later reads. The sign of selection_
 * carries the meaning: zero or above is an index into merge_, below zero is the negated position
 * of a group node in tree 1.
 */
#include "ui/libraries/frmMergeGraphicLib.h"

#include <QGroupBox>
#include <QHash>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QPushButton>
#include <QTreeWidget>

#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "libraries/inventorytree.h"
#include "libraries/symbollibrarymerge.h"
#include "model/currentstate.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "render/symbolpreview.h"
#include "storage/librarycommands.h"
#include "storage/symbolfile.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"

namespace {

// Each tree item keeps its inventory key under this role, apart from the visible text, so clicks
// and merges can tell what kind of node it is.
constexpr int kNodeKeyRole = Qt::UserRole + 1;

// The full path of a node: the texts from the top node down, joined by "\".
std::string FullPath(QTreeWidgetItem* node) {
    std::string path;
    // The walk goes upward, so each text is put in front of what was gathered. The leaf is met
    // while path is still empty and gets no separator: "B" under "A" gives "B" first, then "A\B".
    for (QTreeWidgetItem* n = node; n; n = n->parent())
        path = n->text(0).toStdString() + (path.empty() ? "" : "\\" + path);
    return path;
}

// A key ending in "[" marks a single symbol; nodes with other endings are handled as groups.
bool IsSymbolKey(const QString& key) {
    return key.endsWith('[');
}

}  // namespace

frmMergeGraphicLib::frmMergeGraphicLib(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmMergeGraphicLib"));
    setWindowTitle(QStringLiteral("Merge Graphic Symbol Library"));
    setModal(true);
    setFixedSize(Twips(0, 0, 7965, 7905 + 330).size());
    Menu = new QMenuBar(this);
    M_FileOpen = Menu->addAction(QStringLiteral("&File"));
    M_Exit = Menu->addAction(QStringLiteral("&Close"));
    QMenu* admin = Menu->addMenu(QStringLiteral("Admin"));
    mnuSelectedSymbolsDeleteFlag = {
        admin->addAction(QStringLiteral("Mark Selected Symbols in Current Library For Deletion")),
        admin->addAction(
            QStringLiteral("Mark Selected Symbols in Selected Merge Library For Deletion"))};
    Menu->setGeometry(0, 0, width(), 22);
    // Matches the menu bar height set above, so both frames start below the menu; change the two
    // together.
    const int top = 22;
    auto* mergeFrame = new QGroupBox(QStringLiteral("Select Graphic Symbol to Merge"), this);
    mergeFrame->setGeometry(Twips(120, 60, 7725, 4185).translated(0, top));
    auto* libraryFrame = new QGroupBox(QStringLiteral("View existing Graphic Symbols"), this);
    libraryFrame->setGeometry(Twips(120, 4320, 7725, 3465).translated(0, top));
    // The order matters: element 0 sits in the frame of existing symbols and element 1 in the
    // merge frame, and the handlers pick their symbol array by the same index.
    symTreeView = {new QTreeWidget(libraryFrame), new QTreeWidget(mergeFrame)};
    GraphicPic = {new PictureBox(libraryFrame), new PictureBox(mergeFrame)};
    symTreeView[1]->setGeometry(Twips(120, 300, 4155, 2565));
    symTreeView[0]->setGeometry(Twips(120, 300, 4155, 2985));
    for (int t = 0; t < 2; ++t) {
        symTreeView[t]->setObjectName(QStringLiteral("symTreeView"));
        symTreeView[t]->setHeaderHidden(true);
        symTreeView[t]->setToolTip(QStringLiteral("Select Graphic Symbol"));
        GraphicPic[t]->setObjectName(QStringLiteral("GraphicPic"));
        GraphicPic[t]->setGeometry(Twips(4500, 300, 3000, 3000));
        // t is captured by value, so each tree keeps reporting its own index after the loop ends.
        connect(symTreeView[t], &QTreeWidget::itemClicked, this,
                [this, t](QTreeWidgetItem* item) { NodeClick(t, item); });
    }
    const char* labels[] = {"Type:", "Category:", "Name:"};
    // These hold the addresses of the member pointers so the loop can assign them. The captions
    // differ from the member names: "Type:" goes with ManufName, "Category:" with TypeName and
    // "Name:" with AL.
    QLineEdit** boxes[] = {&ManufName, &TypeName, &AL};
    const char* names[] = {"ManufName", "TypeName", "AL"};
    const int tops[] = {3030, 3420, 3765};
    for (int k = 0; k < 3; ++k) {
        auto* label = new QLabel(QString::fromLatin1(labels[k]), mergeFrame);
        label->setGeometry(Twips(180, tops[k], 1000, 300));
        *boxes[k] = new QLineEdit(mergeFrame);
        (*boxes[k])->setObjectName(QString::fromLatin1(names[k]));
        (*boxes[k])->setGeometry(Twips(1275, tops[k], 2865, 300));
    }
    AL->installEventFilter(this);
    Add2List = new QPushButton(QStringLiteral("&Add to Graphic Symbol Library"), mergeFrame);
    Add2List->setObjectName(QStringLiteral("Add2List"));
    Add2List->setGeometry(Twips(4260, 3480, 3400, 585));

    connect(Add2List, &QPushButton::clicked, this, [this] { Add2List_Click(); });
    connect(M_FileOpen, &QAction::triggered, this, [this] {
        FileDialogOptions o;
        o.title = "Load Graphic Symbol Library";
        o.filter =
            "Graphic Symbol Files (version 10 9 8 7 & 6)|*.gph|Graphic Symbol Backup "
            "Files|*.gpB|Lighting Plot "
            "Files (version 8 7 & 6)|*.ovd";
        o.defaultExt = "gph";
        o.initialFolder = LibraryDirectory;
        BusyPointer busy;
        const std::string path = ShowOpenDialog(o);
        // An empty path skips the load and leaves merge_ and its tree as they were.
        if (!path.empty()) loadSymbols2MergeArray(path, "");
    });
    connect(M_Exit, &QAction::triggered, this, [this] { accept(); });
    for (int k = 0; k < 2; ++k)
        connect(mnuSelectedSymbolsDeleteFlag[k], &QAction::triggered, this, [this, k] {
            QTreeWidgetItem* node =
                k == 0 ? symTreeView[0]->currentItem() : MergeNodeAt(-selection_);
            // With a symbol selected, selection_ is an array index and not a tree position, so the
            // node found above does not apply and the tree's current item is used instead.
            if (k == 1 && selection_ >= 0) node = symTreeView[1]->currentItem();
            if (node == nullptr) return;
            VbArray<SymbolDefinition>& symbols = k == 0 ? SymbolLibrary : merge_;
            const std::string report = MarkSymbolMergeNodeDeleted(symbols, FullPath(node));
            MsgBox(report, vbOKOnly, k == 0 ? "Existing Symbol Library" : "Merge Symbol Library");
            FillTree(k, symbols, "");
            ClearPreview(k);
        });
    LocalizeForm(this);
    CenterOnMainWindow(this);
    merge_.ReDim(0, 0);
    FillTree(0, SymbolLibrary, "");
    ClearPreview(0);
    ClearPreview(1);
}

frmMergeGraphicLib::~frmMergeGraphicLib() = default;

// Rebuilds one tree from its symbol array. The tree is cleared first, so an array that was never
// created leaves it empty.
void frmMergeGraphicLib::FillTree(int tree, VbArray<SymbolDefinition>& symbols,
                                  const std::string& filter) {
    symTreeView[tree]->clear();
    if (!symbols.IsCreated()) return;
    InventoryTree nodes;
    FillSymbolTree(nodes, symbols, filter);
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const InventoryNode& node : nodes.nodes) {
        QTreeWidgetItem* parent =
            node.parentKey.empty() ? nullptr : byKey.value(QString::fromStdString(node.parentKey));
        // A parent must come before its children in the node list; a child whose parent key is not
        // yet in byKey is left out, not shown at the top level.
        if (!node.parentKey.empty() && !parent) continue;
        auto* item = parent ? new QTreeWidgetItem(parent) : new QTreeWidgetItem(symTreeView[tree]);
        item->setText(0, QString::fromStdString(node.text));
        item->setData(0, kNodeKeyRole, QString::fromStdString(node.key));
        byKey.insert(QString::fromStdString(node.key), item);
    }
}

void frmMergeGraphicLib::ClearPreview(int tree) {
    QImageSurface& pic = GraphicPic[tree]->surface();
    pic.SetBackColor(0xFFFFFF);
    pic.Cls();
    GraphicPic[tree]->update();
}

// Turns a position stored by NodeClick back into its item, by the same tree-order walk. Returns
// null when the tree has fewer nodes, as when it is empty.
QTreeWidgetItem* frmMergeGraphicLib::MergeNodeAt(int32_t position) {
    // Positions count the nodes in tree order from 1; none clicked yet is the first node.
    int32_t n = 0;
    for (QTreeWidgetItemIterator it(symTreeView[1]); *it; ++it)
        if (++n == std::max(position, 1)) return *it;
    return nullptr;
}

int16_t frmMergeGraphicLib::loadSymbols2MergeArray(const std::string& fileName,
                                                   const std::string& filter) {
    // The file is read into a separate array, so a failed read keeps the previously loaded merge
    // library, and the tree is simply refilled from it.
    VbArray<SymbolDefinition> read;
    if (ReadSymbolFileToArray(0, 0, fileName, read) == 0 && read.IsCreated())
        merge_ = std::move(read);
    FillTree(1, merge_, filter);
    ClearPreview(1);
    return 0;
}

void frmMergeGraphicLib::NodeClick(int tree, QTreeWidgetItem* node) {
    if (node == nullptr) return;
    const QString key = node->data(0, kNodeKeyRole).toString();
    VbArray<SymbolDefinition>& symbols = tree == 0 ? SymbolLibrary : merge_;
    ClearPreview(tree);
    // A symbol click in either tree draws the preview, but only one in the merge tree changes
    // selection_ and the edit boxes.
    if (IsSymbolKey(key)) {
        const int32_t index = InventoryKeyNumber(key.toStdString());
        if (symbols.IsCreated() && symbols.InRange(index)) {
            AccessoryFlags all{};
            // Sets each accessory flag to -1, the Visual Basic value for True.
            all.fill(-1);
            DrawGraphicSymbolPreview(GraphicPic[tree]->surface(), symbols(index), all, 0, true,
                                     0.9f, 0, 0);
            GraphicPic[tree]->update();
            if (tree == 1) {
                selection_ = index;
                AL->setText(QString::fromStdString(symbols(index).Name));
                TypeName->setText(QString::fromStdString(symbols(index).Lib));
                ManufName->setText(QString::fromStdString(symbols(index).Manuf));
                Add2List->setText(QStringLiteral("Add selected Symbol to the Library"));
            }
        }
        return;
    }
    if (tree != 1) return;
    int32_t position = 0;
    for (QTreeWidgetItemIterator it(symTreeView[1]); *it; ++it) {
        ++position;
        if (*it == node) break;
    }
    // Counting from 1 keeps group values below zero, so they never clash with symbol index 0. If
    // the clicked group is the fifth node in tree order, selection_ becomes -5 and MergeNodeAt(5)
    // finds it again.
    selection_ = -position;
    AL->clear();
    TypeName->clear();
    ManufName->clear();
    Add2List->setText(key.endsWith('>') ? QStringLiteral("Add All Symbols to the Library")
                                        : QStringLiteral("Add Catagory of Symbols to the Library"));
}

// Adds the selected group or symbol to the library. Paths that end early return before the last
// two lines, so the library tree is refilled and the change flag set only after a merge that
// succeeded.
void frmMergeGraphicLib::Add2List_Click() {
    // No is the default button, so pressing Enter gives class -1; only an explicit Yes gives 0.
    const int16_t newClass = MsgBox("Do you want to set merged symbols as System Symbols?",
                                    vbYesNo | vbCritical | vbDefaultButton2) == vbYes
                                 ? int16_t{0}
                                 : int16_t{-1};
    if (selection_ < 0) {
        QTreeWidgetItem* node = MergeNodeAt(-selection_);
        if (node == nullptr) {
            MsgBox("Open a graphic symbol file to merge first (File).", vbOKOnly | vbInformation);
            return;
        }
        const SymbolMergeGroup group =
            ParseSymbolMergeKey(node->data(0, kNodeKeyRole).toString().toStdString());
        if (MsgBox(SymbolMergeGroupQuestion(group), vbYesNo | vbCritical | vbDefaultButton2) !=
            vbYes)
            return;
        if (AddSymbolMergeGroup(merge_, group, newClass) < 0) return;  // the limit said why
        MsgBox(
            "The selected graphic symbols have been added/merged into the current graphic symbol "
            "library.",
            vbOKOnly);
    } else {
        if (!merge_.InRange(selection_)) {
            MsgBox("Open a graphic symbol file to merge first (File).", vbOKOnly | vbInformation);
            return;
        }
        // Name, category and type come from the edit boxes, so the user's changes there apply to
        // the added symbol. A negative result returns the focus to the name box with the entries
        // kept for another try.
        if (AddSymbolMergeSingle(merge_, selection_, AL->text().toStdString(),
                                 TypeName->text().toStdString(), ManufName->text().toStdString(),
                                 newClass) < 0) {
            AL->setFocus();
            return;
        }
    }
    FillTree(0, SymbolLibrary, "");
    SymbolLibraryChanged = -1;
}
