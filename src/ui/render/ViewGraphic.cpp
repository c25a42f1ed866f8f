/*
 * Builds a fixed-size dialog in which a click in the library tree draws the symbol and records its
 * index in selection_, which the two select buttons then act on. In editor use a button writes the
 * symbol's name into a combo box lent through SetEditorBoxes; in picker use the first button
 * stores the index in the global CurrentLibrarySymbol and closes the dialog. PickLibrarySymbol
 * wraps the picker use: it calls MakePicker between construction and exec, and it returns the
 * global, not the dialog's result code.
 */
#include "ui/render/ViewGraphic.h"

#include <QComboBox>
#include <QHash>
#include <QPushButton>
#include <QTreeWidget>

#include "model/currentstate.h"
#include "platform/ui/userinterface.h"
#include "render/symbolviewer.h"
#include "shell/mainframe.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"
#include "ui/shell/toolbaricons.h"

namespace {

constexpr int kKeyRole = Qt::UserRole + 1;
constexpr float kFirstWindow = 87;

int Px(int twips) {
    return twips / kTwipsPerPixel;
}

// An index below 0 leaves the "index" property unset and a tip of 0 leaves the button without a
// tooltip, as for CmdClose. The parent owns the button. Left edge and size are fixed here, so
// topTwips alone tells the buttons' places apart.
QPushButton* MakeButton(QWidget* parent, const char* name, int index, int caption, int tip,
                        int topTwips) {
    auto* button = new QPushButton(ResourceText(caption), parent);
    button->setObjectName(QString::fromLatin1(name));
    if (index >= 0) button->setProperty("index", index);
    button->setProperty("tag", caption);
    if (tip > 0) {
        button->setProperty("toolTipId", tip);
        button->setToolTip(ResourceText(tip));
    }
    button->setGeometry(Px(4500), Px(topTwips), Px(2295), Px(375));
    return button;
}

}  // namespace

ViewGraphic::ViewGraphic(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ViewGraphic"));
    // CustomizeWindowHint turns off the default title bar controls, so the bar carries the title
    // without a close button; Esc still ends the dialog through reject.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setProperty("tag", 3353);
    setWindowTitle(ResourceText(3353).remove(QLatin1Char('&')));
    setFixedSize(Px(6990), Px(6420));
    QFont bold = font();
    bold.setPointSizeF(9.75);
    bold.setBold(true);
    setFont(bold);

    TreeView1 = new QTreeWidget(this);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    TreeView1->setProperty("toolTipId", 3354);
    TreeView1->setToolTip(ResourceText(3354));
    TreeView1->setGeometry(Px(60), Px(60), Px(4335), Px(6285));
    // The dialog's font passes down to its children, so the tree needs a font of its own to be
    // drawn without bold.
    QFont plain = bold;
    plain.setBold(false);
    TreeView1->setFont(plain);
    connect(TreeView1, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* node, int) { TreeView1_NodeClick(node); });

    MergePic = new PictureBox(this);
    MergePic->setObjectName(QStringLiteral("MergePic"));
    MergePic->setGeometry(Px(4500), Px(60), Px(2385), Px(2445));

    Select.push_back(MakeButton(this, "Select", 0, 3357, 3358, 4890));
    Select.push_back(MakeButton(this, "Select", 1, 3355, 3356, 5370));
    CmdClose = MakeButton(this, "CmdClose", -1, 3360, 0, 5850);
    Select[0]->setDefault(true);
    for (int i = 0; i < 2; ++i)
        connect(Select[i], &QPushButton::clicked, this, [this, i] { Select_Click(i); });
    connect(CmdClose, &QPushButton::clicked, this, [this] { CmdClose_Click(); });

    // Load.
    SetBusyPointer(true);
    LocalizeForm(this);
    QWidget* main = MainFrameWindow();
    setWindowIcon(main && !main->windowIcon().isNull() ? main->windowIcon() : ProgramIcon());
    CenterOnMainWindow(this);
    FillViewerTree();
    Surface& pic = MergePic->surface();
    pic.SetBackColor(0xFFFFFF);
    pic.SetScaleWidth(kFirstWindow);
    pic.SetScaleHeight(kFirstWindow);
    // The edges are derived from the width and height, so those have to be set first: 87 units
    // across put the left edge at -43.5 and the origin in the middle of the picture.
    pic.SetScaleLeft(-pic.ScaleWidth() / 2);
    pic.SetScaleTop(-pic.ScaleHeight() / 2);
    SetBusyPointer(false);
}

void ViewGraphic::SetEditorBoxes(QComboBox* graphic, QComboBox* altGraphic) {
    graphicBox_ = graphic;
    altGraphicBox_ = altGraphic;
}

void ViewGraphic::MakePicker() {
    picker_ = true;
    Select[1]->setVisible(false);
    CmdClose->setText(ResourceText(1119));
}

bool ViewGraphic::IsPicker() const {
    return picker_;
}

void ViewGraphic::FillViewerTree() {
    TreeView1->clear();
    QHash<QString, QTreeWidgetItem*> byKey;
    for (const ViewerNode& node : BuildViewerTree()) {
        const QString parentKey = QString::fromStdString(node.parentKey);
        QTreeWidgetItem* item = nullptr;
        if (node.parentKey.empty()) {
            item = new QTreeWidgetItem(TreeView1);
        } else {
            // A node is attached only if its parent came earlier in the list. Otherwise it is left
            // out without a message, and its own key is not entered in byKey either.
            QTreeWidgetItem* parent = byKey.value(parentKey);
            if (!parent) continue;
            item = new QTreeWidgetItem(parent);
        }
        item->setText(0, QString::fromStdString(node.text));
        item->setData(0, kKeyRole, QString::fromStdString(node.key));
        item->setIcon(0, CategoryBadge(QString::fromStdString(node.image)));
        // A repeated key replaces the earlier entry, so later children go under the newest item.
        // The map only borrows the items; the tree owns them.
        byKey.insert(QString::fromStdString(node.key), item);
    }
}

void ViewGraphic::TreeView1_NodeClick(QTreeWidgetItem* node) {
    if (!node) return;
    Surface& pic = MergePic->surface();
    const int32_t symbol = ViewerNodeSymbol(node->data(0, kKeyRole).toString().toStdString());
    // Stored even when negative; Select_Click then shows its message instead of handing on a
    // symbol.
    selection_ = symbol;
    // Looking at a symbol changes nothing in the design.
    PreviewViewerSymbol(pic, symbol);
    MergePic->update();
}

void ViewGraphic::Select_Click(int index) {
    if (selection_ < 0) {
        MsgBox(ResourceText(3364).toStdString(), vbOKOnly);
        return;
    }
    const QString name = QString::fromStdString(ViewerSymbolName(selection_));
    if (index == 1) {
        // setEditText has no effect on a box that is not editable, so such a box is set by looking
        // the name up; a name missing from its list gives -1, which clears the choice.
        if (altGraphicBox_) altGraphicBox_->setEditText(name);
        if (altGraphicBox_ && !altGraphicBox_->isEditable())
            altGraphicBox_->setCurrentIndex(altGraphicBox_->findText(name));
    } else if (!IsPicker()) {
        if (graphicBox_) graphicBox_->setEditText(name);
        if (graphicBox_ && !graphicBox_->isEditable())
            graphicBox_->setCurrentIndex(graphicBox_->findText(name));
    } else {
        // Set before accept ends exec, because PickLibrarySymbol reads the global as soon as exec
        // returns.
        CurrentLibrarySymbol = selection_;
        accept();
    }
}

void ViewGraphic::CmdClose_Click() {
    if (IsPicker()) CurrentLibrarySymbol = -1;
    reject();
}

int32_t PickLibrarySymbol(QWidget* parent) {
    ViewGraphic viewer(parent);
    viewer.MakePicker();
    // Esc goes to reject without passing CmdClose_Click, so -1 has to be in place before exec for
    // that way out to count as cancelled.
    CurrentLibrarySymbol = -1;
    viewer.exec();
    return CurrentLibrarySymbol;
}
