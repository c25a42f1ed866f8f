/*
 * Builds the window that edits the fixture library: three data sources on the left, nine attribute
 * pages on the right and a row of command buttons below. The constructor has BuildSources and
 * BuildPages create the controls and store them in members, places the results in its layouts and
 * then connects the tabs and commands. Signals reach the handlers through RunEventHandler, and the
 * delete commands also copy the fields into the editor beforehand and back afterwards.
 * RunFixtureLibraryEditor creates the window, loads it and blocks until it is closed.
 */
#include "ui/libraries/frmInstEdit.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStandardItemModel>
#include <QTabBar>
#include <QTableView>
#include <QTreeView>
#include <QVBoxLayout>
#include <functional>

#include "model/symbols_definition.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/localizeform.h"
#include "ui/shell/toolbaricons.h"

namespace {

// A drop-down list that runs a step before it opens.
class ShopList : public QComboBox {
  public:
    ShopList(std::function<void()> beforeOpening, QWidget* parent)
        : QComboBox(parent), beforeOpening_(std::move(beforeOpening)) {}
    // Qt calls this however the list is opened, by mouse or by keyboard. Nothing here remembers an
    // earlier opening, so the step runs at every one and must decide for itself whether there is
    // work to do.
    void showPopup() override {
        if (beforeOpening_) beforeOpening_();
        // The base call comes last so that items added by the step are already in the list when
        // the popup is measured and shown.
        QComboBox::showPopup();
    }

  private:
    // May be empty. showPopup tests it first, because calling an empty std::function throws.
    std::function<void()> beforeOpening_;
};

// Makes an edit box of fixed pixel width, owned by its parent. The default of 70 suits short
// numbers; names and notes pass a larger width.
QLineEdit* Box(QWidget* parent, int width = 70) {
    auto* box = new QLineEdit(parent);
    box->setFixedWidth(width);
    return box;
}

// Captions are right aligned so that each ends next to the field in the column to its right.
QLabel* Caption(const QString& text, QWidget* parent) {
    auto* label = new QLabel(text, parent);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    return label;
}

}  // namespace

frmInstEdit::frmInstEdit(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmInstEdit"));
    setWindowTitle(ResourceText(2602));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* top = new QHBoxLayout;
    layout->addLayout(top);
    // Has to come before the left column is filled: it creates DataSourceTab and sources_, which
    // the next lines use.
    BuildSources();
    auto* left = new QVBoxLayout;
    left->addWidget(DataSourceTab);
    left->addWidget(sources_, 1);
    DataSourceTab->setExpanding(false);
    sources_->setMinimumWidth(300);
    sources_->setMaximumWidth(380);
    // The columns share the width 4 to 7. At the opening width of 1280 that would give the left
    // one about 465 pixels, more than the 380 sources_ accepts, so there the cap and not the ratio
    // decides its width.
    top->addLayout(left, 4);
    auto* right = new QVBoxLayout;
    TabStrip1 = new QTabBar(this);
    TabStrip1->setObjectName(QStringLiteral("TabStrip1"));
    // Tab order is page order. These eight captions and "Components" make nine tabs, for the nine
    // frames that BuildPages puts into AttrFrame; a tab added or moved here needs the same change
    // there.
    for (int id : {2612, 2613, 2614, 2615, 2616, 2617, 2618, 2619})
        TabStrip1->addTab(ResourceText(id));
    TabStrip1->addTab(QStringLiteral("Components"));
    TabStrip1->setUsesScrollButtons(false);  // every page's tab in sight
    TabStrip1->setExpanding(false);
    right->addWidget(TabStrip1);
    // Must run before the loop below, which would otherwise find AttrFrame empty and lay out no
    // page.
    BuildPages();
    // All nine pages sit in the same column. A hidden widget takes no room in a Qt layout, so the
    // one visible page gets the whole space; showing two at once would split it.
    for (QWidget* frame : AttrFrame) right->addWidget(frame, 1);
    top->addLayout(right, 7);

    auto* buttons = new QHBoxLayout;
    CmdNew = new QPushButton(ResourceText(3403), this);
    CmdUpdate = new QPushButton(ResourceText(2684), this);
    CmdDelete = new QPushButton(ResourceText(3406), this);
    cmdDeleteAll = new QPushButton(ResourceText(2703), this);
    CmdDeleteUnused = new QPushButton(ResourceText(2705), this);
    cmdHelp = new QPushButton(ResourceText(2686), this);
    cmdHelp->setObjectName(QStringLiteral("cmdHelp"));
    CmdClose = new QPushButton(ResourceText(2685), this);
    for (QPushButton* b : {CmdNew, CmdUpdate, CmdDelete, cmdDeleteAll, CmdDeleteUnused})
        buttons->addWidget(b);
    // The stretch keeps Help and Close at the right edge, apart from the commands that change the
    // library.
    buttons->addStretch(1);
    buttons->addWidget(cmdHelp);
    buttons->addWidget(CmdClose);
    layout->addLayout(buttons);
    // Enter pressed in a line edit clicks this button, as Qt dialogs pass the key on to their
    // default button.
    CmdUpdate->setDefault(true);

    // Wraps a callable so that it runs through RunEventHandler. The callable is held by copy
    // because the connection outlives this constructor, and the wrapper takes no argument, so Qt
    // drops the checked flag of clicked.
    const auto guarded = [](auto f) { return [f] { RunEventHandler(f); }; };
    // Qt counts tabs from 0 and the handler from 1: the first tab arrives as 1, Components (index
    // 8) as 9. The connection is made after the tabs are added, since adding the first tab to an
    // empty bar already emits currentChanged.
    connect(TabStrip1, &QTabBar::currentChanged, this,
            [this](int i) { RunEventHandler([&] { TabStrip1_Click(i + 1); }); });
    // The same shift by one: Inventory arrives as 1, Database File as 2 and the cloud source as 3.
    connect(DataSourceTab, &QTabBar::currentChanged, this,
            [this](int i) { RunEventHandler([&] { DataSourceTab_Click(i + 1); }); });
    connect(CmdNew, &QPushButton::clicked, this, guarded([this] { CmdNew_Click(); }));
    connect(CmdUpdate, &QPushButton::clicked, this, guarded([this] { CmdUpdate_Click(); }));
    connect(CmdClose, &QPushButton::clicked, this, guarded([this] { CmdClose_Click(); }));
    // The help hook may be unset; the button then does nothing.
    connect(cmdHelp, &QPushButton::clicked, this, guarded([this] {
                if (editor.hooks.ShowHelp) editor.hooks.ShowHelp(123);
            }));
    // Turns a member function of the editor into a click handler with the form synchronised around
    // it. The pointer is captured by value, so one lambda serves Delete, DeleteAll and
    // DeleteUnused. If the command throws, the fields and the tree are not refreshed.
    const auto command = [this](void (FixtureLibraryEditor::*run)()) {
        return [this, run] {
            RunEventHandler([&] {
                // The editor works on its own data, so what stands in the fields has to reach it
                // before the command runs.
                ReadForm();
                (editor.*run)();
                // The command may have changed the current record, so the fields are filled again
                // from the editor, and then the tree is shown anew.
                WriteForm();
                ShowTree();
            });
        };
    };
    connect(CmdDelete, &QPushButton::clicked, this, command(&FixtureLibraryEditor::Delete));
    connect(cmdDeleteAll, &QPushButton::clicked, this, command(&FixtureLibraryEditor::DeleteAll));
    connect(CmdDeleteUnused, &QPushButton::clicked, this,
            command(&FixtureLibraryEditor::DeleteUnused));
    // Called only now that both build steps have filled the control pointers.
    ConnectChanges();
    resize(1280, 600);
}

// Creates the source tabs and one stack page for each, in the same order: tree 0, database file 1,
// cloud 2. Qt does not link a QTabBar to a QStackedWidget, so the two orders have to be kept equal
// by hand.
void frmInstEdit::BuildSources() {
    DataSourceTab = new QTabBar(this);
    DataSourceTab->setObjectName(QStringLiteral("DataSourceTab"));
    DataSourceTab->addTab(QStringLiteral("Inventory"));
    DataSourceTab->addTab(QStringLiteral("Database File"));
    DataSourceTab->addTab(QStringLiteral("Darvello Cloud"));
    sources_ = new QStackedWidget(this);
    TreeView1 = new QTreeView(sources_);
    TreeView1->setObjectName(QStringLiteral("TreeView1"));
    TreeView1->setHeaderHidden(true);
    // Standard items are editable by default; without this a double click or F2 would open an
    // editor over an entry's text.
    TreeView1->setEditTriggers(QAbstractItemView::NoEditTriggers);
    // Only with this policy does the view emit customContextMenuRequested, on which the tree's
    // menu depends.
    TreeView1->setContextMenuPolicy(Qt::CustomContextMenu);
    // Lets eventFilter see the tree's key events before the tree does. Mouse events go to the
    // view's viewport instead and do not pass through this filter.
    TreeView1->installEventFilter(this);
    treeKeys_.Follow(TreeView1);
    // setModel does not take ownership, so the view is made the model's parent and frees it.
    treeModel = new QStandardItemModel(TreeView1);
    TreeView1->setModel(treeModel);
    sources_->addWidget(TreeView1);

    InstDBFrame = new QWidget(sources_);
    auto* db = new QVBoxLayout(InstDBFrame);
    db->addWidget(new QLabel(QStringLiteral("look in"), InstDBFrame));
    ImportFileList = new QComboBox(InstDBFrame);
    ImportFileList->setObjectName(QStringLiteral("ImportFileList"));
    db->addWidget(ImportFileList);
    db->addWidget(new QLabel(QStringLiteral("Type:"), InstDBFrame));
    TypeList = new QComboBox(InstDBFrame);
    db->addWidget(TypeList);
    db->addWidget(new QLabel(QStringLiteral("Model:"), InstDBFrame));
    ModelList = new QListWidget(InstDBFrame);
    // The stretch factor gives the model list all the height the rows above it leave over.
    db->addWidget(ModelList, 1);
    sources_->addWidget(InstDBFrame);

    gvWSframe = new QWidget(sources_);
    auto* gv = new QVBoxLayout(gvWSframe);
    CmdGVWS = new QPushButton(QStringLiteral("Download from the Darvello Cloud"), gvWSframe);
    CmdRefreshLibraryItem =
        new QPushButton(QStringLiteral("Refresh currently selected Instrument"), gvWSframe);
    gv->addWidget(CmdGVWS);
    gv->addWidget(CmdRefreshLibraryItem);
    gv->addWidget(new QLabel(QStringLiteral("Manufacturer:"), gvWSframe));
    // The shop's manufacturers are asked for when the list is first opened.
    gvManufList =
        new ShopList([this] { RunEventHandler([&] { FillShopManufacturers(); }); }, gvWSframe);
    gv->addWidget(gvManufList);
    gv->addWidget(new QLabel(QStringLiteral("Type:"), gvWSframe));
    gvCategoryList = new QComboBox(gvWSframe);
    gv->addWidget(gvCategoryList);
    gv->addWidget(new QLabel(QStringLiteral("Model:"), gvWSframe));
    gvModelList = new QListWidget(gvWSframe);
    gv->addWidget(gvModelList, 1);
    GVlogo = new QLabel(QStringLiteral("Darvello Cloud"), gvWSframe);
    GVlogo->setObjectName(QStringLiteral("GVlogo"));
    GVlogo->setAlignment(Qt::AlignCenter);
    GVlogo->setFrameShape(QFrame::StyledPanel);
    GVlogo->setMinimumHeight(40);
    GVlogo->setCursor(Qt::PointingHandCursor);
    GVlogo->setToolTip(QStringLiteral("Open the Darvello web site"));
    // A QLabel has no clicked signal, so a click on the logo can only be noticed in eventFilter.
    GVlogo->installEventFilter(this);
    gv->addWidget(GVlogo);
    sources_->addWidget(gvWSframe);

    // The handler gets the string stored at Qt::UserRole + 1, not the text shown. Whatever fills
    // treeModel must store it there; an item without it passes an empty string. The clicked signal
    // comes from the mouse only, so moving through the tree with the arrow keys does not raise it.
    connect(TreeView1, &QTreeView::clicked, this, [this](const QModelIndex& index) {
        RunEventHandler([&] { TreeView1_NodeClick(index.data(Qt::UserRole + 1).toString()); });
    });
    // The position is in viewport coordinates, as Qt reports it for scrolling views, and must be
    // mapped from the viewport to place a menu on the screen.
    connect(TreeView1, &QTreeView::customContextMenuRequested, this,
            [this](const QPoint& pos) { RunEventHandler([&] { TreeContextMenu(pos); }); });
    // activated is emitted only for a choice by the user, even of the entry already current.
    // Filling the list or setting its index in code therefore does not call the handler;
    // currentIndexChanged would.
    connect(ImportFileList, &QComboBox::activated, this,
            [this](int) { RunEventHandler([&] { ImportFileList_Click(); }); });
    connect(TypeList, &QComboBox::activated, this,
            [this](int) { RunEventHandler([&] { TypeList_Click(); }); });
    connect(ModelList, &QListWidget::itemClicked, this,
            [this] { RunEventHandler([&] { ModelList_Click(); }); });
    connect(CmdGVWS, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { CmdGVWS_Click(); }); });
    connect(CmdRefreshLibraryItem, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { CmdRefreshLibraryItem_Click(); }); });
    connect(gvModelList, &QListWidget::itemClicked, this,
            [this] { RunEventHandler([&] { gvModelList_Click(); }); });
    connect(gvManufList, &QComboBox::activated, this,
            [this](int) { RunEventHandler([&] { gvManufList_Change(); }); });
    connect(gvCategoryList, &QComboBox::activated, this,
            [this](int) { RunEventHandler([&] { gvCategoryList_Change(); }); });
}

// Creates the nine attribute pages and stores their controls in members. It is meant to run once,
// because a second call would append nine more frames to AttrFrame. Each page has its own block,
// so that the short names f, g and r can be reused.
void frmInstEdit::BuildPages() {
    for (int i = 0; i < 9; ++i) {
        auto* frame = new QWidget(this);
        frame->setObjectName(QStringLiteral("AttrFrame%1").arg(i));
        // Only the naming page starts visible. The explicit hide matters for the others: Qt shows
        // a child along with its window unless it was hidden by a call.
        frame->setVisible(i == 0);
        AttrFrame.push_back(frame);
    }
    // 0: naming.
    {
        auto* g = new QGridLayout(AttrFrame[0]);
        QWidget* f = AttrFrame[0];
        InstType = new QComboBox(f);
        TypeMod = Box(f, 200);
        Manuf = Box(f, 260);
        Model = Box(f, 260);
        refID = Box(f, 100);
        refID->setToolTip(
            QStringLiteral("The record ID of this fixture as downloaded from the Darvello Cloud"));
        Qty = Box(f);
        Price = Box(f);
        PriceLabel = Caption(QStringLiteral("Price:"), f);
        Notes = NewTextBox(f);
        int r = 0;
        // Adds a caption and its field as one grid row. r is captured by reference and moves on
        // only after the field is placed, so both land in the same row and the next call continues
        // below.
        const auto row = [&](const char* caption, QWidget* w) {
            g->addWidget(Caption(QString::fromLatin1(caption), f), r, 0);
            g->addWidget(w, r++, 1, Qt::AlignLeft);
        };
        row("Type:", InstType);
        row("Size/Modifier:", TypeMod);
        row("Manufacturer:", Manuf);
        row("Model:", Model);
        row("Reference ID:", refID);
        row("Qty in Stock:", Qty);
        // Written out instead of using row, which makes a caption of its own: this label is kept
        // in a member so that it can be reached later.
        g->addWidget(PriceLabel, r, 0);
        g->addWidget(Price, r++, 1, Qt::AlignLeft);
        g->addWidget(Caption(QStringLiteral("Notes:"), f), r, 0, Qt::AlignTop | Qt::AlignRight);
        g->addWidget(Notes, r++, 1);
        g->setColumnStretch(1, 1);
    }
    // 1: mechanical, inch and millimetre pairs.
    {
        QWidget* f = AttrFrame[1];
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel(QStringLiteral("in / lbs."), f), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("mm / kg"), f), 0, 2);
        // Ties each caption to the member array that receives its boxes. In each array index 0 is
        // the inch or pound box and index 1 the millimetre or kilogram box.
        const std::pair<const char*, std::array<QLineEdit*, 2>*> pairs[] = {
            {"Length:", &MOL},
            {"Width:", &MOW},
            {"Height:", &MOH},
            {"Yoke:", &YLEN},
            {"Light Source Y Offset:", &LSOffset},
            {"Weight:", &Weight}};
        // Row 0 holds the unit headings. The six pairs fill rows 1 to 6, which leaves r at 7 for
        // the hint and row 8 as the empty row that takes the spare height.
        int r = 1;
        for (const auto& [caption, boxes] : pairs) {
            g->addWidget(Caption(QString::fromLatin1(caption), f), r, 0);
            // Creates the box, stores it in the member array and places it in one step: k = 0 goes
            // to column 1, k = 1 to column 2.
            for (int k = 0; k < 2; ++k) g->addWidget((*boxes)[k] = Box(f), r, 1 + k);
            ++r;
        }
        g->addWidget(new QLabel(QStringLiteral("F2 or a double click fills a box from the other "
                                               "box of its pair."),
                                f),
                     r, 0, 1, 3);
        g->setRowStretch(r + 1, 1);
        g->setColumnStretch(3, 1);
    }
    // 2: lamp.
    {
        QWidget* f = AttrFrame[2];
        auto* g = new QGridLayout(f);
        LampCode = new QComboBox(f);
        // Lets the user type a code that the list does not hold.
        LampCode->setEditable(true);
        LampCode->setMinimumWidth(140);
        LampCode->setToolTip(ResourceText(2643));
        Wattage = Box(f);
        Wattage->setToolTip(ResourceText(3421));
        fxVoltage = Box(f);
        fxVoltage->setToolTip(QStringLiteral("Enter the fixture voltage"));
        fxWattage = Box(f);
        fxWattage->setToolTip(ResourceText(3421));
        Lamps = Box(f);
        Lamps->setToolTip(ResourceText(2647));
        Circuits = Box(f);
        Circuits->setToolTip(ResourceText(2688));
        LampSpace = Box(f);
        LampSpace->setToolTip(ResourceText(2605));
        MinLevelThres = Box(f);
        MinLevelThres->setToolTip(ResourceText(2649));
        FixFocus = new QCheckBox(ResourceText(2650), f);
        // The third state can show a value that is neither yes nor no. isChecked also returns true
        // for a partial check, so code that must tell the three apart has to use checkState.
        FixFocus->setTristate(true);
        LampSpaceLabel = Caption(QStringLiteral("Lamp Spacing:"), f);
        LampSpaceUnit = new QLabel(QStringLiteral("in"), f);
        int r = 0;
        // Unlike the naming page's helper this one takes a finished label, so LampSpaceLabel,
        // which is kept in a member, can go through it like the rest.
        const auto row = [&](QLabel* caption, QWidget* w, QWidget* unit = nullptr) {
            g->addWidget(caption, r, 0);
            g->addWidget(w, r, 1, Qt::AlignLeft);
            if (unit) g->addWidget(unit, r, 2);
            ++r;
        };
        row(Caption(QStringLiteral("Lamp Code:"), f), LampCode);
        row(Caption(QStringLiteral("Lamp Wattage:"), f), Wattage);
        row(Caption(QStringLiteral("Fixture Voltage:"), f), fxVoltage);
        row(Caption(QStringLiteral("Fixture Wattage:"), f), fxWattage);
        row(Caption(QStringLiteral("Lamps:"), f), Lamps);
        row(Caption(QStringLiteral("Circuits:"), f), Circuits);
        // Puts the box and its unit into one grid cell, so that the unit stays right beside the
        // box. Adding them to this layout also makes the wrapper their parent in place of the
        // page.
        auto* spacing = new QWidget(f);
        auto* sl = new QHBoxLayout(spacing);
        // Without this the layout's default margins would indent the box against the fields above
        // and below.
        sl->setContentsMargins(0, 0, 0, 0);
        sl->addWidget(LampSpace);
        sl->addWidget(LampSpaceUnit);
        row(LampSpaceLabel, spacing);
        row(Caption(QStringLiteral("Minimum Threshold:"), f), MinLevelThres);
        g->addWidget(FixFocus, r++, 1);
        g->setRowStretch(r, 1);
        g->setColumnStretch(3, 1);
    }
    // 3: photometrics.
    {
        QWidget* f = AttrFrame[3];
        auto* g = new QGridLayout(f);
        const char* columns[] = {"Minimum", "Medium", "Maximum"};
        for (int c = 0; c < 3; ++c)
            g->addWidget(new QLabel(QString::fromLatin1(columns[c]), f), 0, 1 + c);
        // As on the mechanical page, each caption goes with the member array it fills. The index
        // is the heading's: 0 minimum, 1 medium, 2 maximum, so BA[2] stands in row 1, column 3.
        const std::pair<const char*, std::array<QLineEdit*, 3>*> rows[] = {{"Beam Angle:", &BA},
                                                                           {"Field Angle:", &FA},
                                                                           {"Multiplier:", &MF},
                                                                           {"Peak Candela:", &PC}};
        int r = 1;
        for (const auto& [caption, boxes] : rows) {
            g->addWidget(Caption(QString::fromLatin1(caption), f), r, 0);
            for (int c = 0; c < 3; ++c) g->addWidget((*boxes)[c] = Box(f, 90), r, 1 + c);
            ++r;
        }
        g->addWidget(new QLabel(QStringLiteral("F2 in a field angle computes it from the "
                                               "multiplier; F2 in a multiplier opens the "
                                               "calculator."),
                                f),
                     r, 0, 1, 4);
        g->setRowStretch(r + 1, 1);
        g->setColumnStretch(4, 1);
    }
    // 4: gel frame, gobo and accessories.
    {
        QWidget* f = AttrFrame[4];
        auto* g = new QGridLayout(f);
        g->addWidget(new QLabel(QStringLiteral("in"), f), 0, 1);
        g->addWidget(new QLabel(QStringLiteral("mm"), f), 0, 2);
        g->addWidget(Caption(QStringLiteral("GEL Frame Width:"), f), 1, 0);
        g->addWidget(Caption(QStringLiteral("GEL Frame Height:"), f), 2, 0);
        // Index 0 is inches and index 1 millimetres, as in the pairs of the mechanical page;
        // GelHeight[1] lands in row 2, column 2.
        for (int k = 0; k < 2; ++k) {
            g->addWidget(GelWidth[k] = Box(f), 1, 1 + k);
            g->addWidget(GelHeight[k] = Box(f), 2, 1 + k);
        }
        GoboSize = Box(f, 120);
        GoboID = Box(f);
        GoboOD = Box(f);
        GoboNote = Box(f, 260);
        g->addWidget(Caption(QStringLiteral("Gobo Size:"), f), 3, 0);
        // Spans both unit columns, so that the wider box does not stretch the inch column.
        g->addWidget(GoboSize, 3, 1, 1, 2, Qt::AlignLeft);
        g->addWidget(Caption(QStringLiteral("Image Diameter (mm):"), f), 4, 0);
        g->addWidget(GoboID, 4, 1);
        g->addWidget(Caption(QStringLiteral("Overall Diameter (mm):"), f), 5, 0);
        g->addWidget(GoboOD, 5, 1);
        g->addWidget(Caption(QStringLiteral("Gobo Note:"), f), 6, 0);
        g->addWidget(GoboNote, 6, 1, 1, 3, Qt::AlignLeft);
        g->addWidget(Caption(ResourceText(2661), f), 7, 0, Qt::AlignTop | Qt::AlignRight);
        AvailAccy = new QLabel(f);
        AvailAccy->setObjectName(QStringLiteral("AvailAccy"));
        AvailAccy->setWordWrap(true);
        AvailAccy->setFrameShape(QFrame::StyledPanel);
        // Keeps the framed area visible even while it has no text.
        AvailAccy->setMinimumHeight(48);
        AvailAccy->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        g->addWidget(AvailAccy, 7, 1, 1, 3);
        ConfigAccy = new QPushButton(ResourceText(2810), f);
        ConfigAccy->setToolTip(ResourceText(2811));
        g->addWidget(ConfigAccy, 8, 1, 1, 2, Qt::AlignLeft);
        g->setRowStretch(9, 1);
        g->setColumnStretch(3, 1);
    }
    // 5: automated, the channel offsets.
    {
        QWidget* f = AttrFrame[5];
        auto* outer = new QVBoxLayout(f);
        auto* group = new QGroupBox(ResourceText(2664), f);
        outer->addWidget(group);
        outer->addStretch(1);
        auto* g = new QGridLayout(group);
        const QString kinds[] = {QStringLiteral("Conventional"), ResourceText(2073),
                                 ResourceText(2072), QStringLiteral("Other")};
        auto* options = new QHBoxLayout;
        // The four buttons share the group box as parent, which makes them exclusive in Qt:
        // checking one clears the others. The index into AutoType follows kinds, from 0 for
        // Conventional to 3 for Other.
        for (int k = 0; k < 4; ++k)
            options->addWidget(AutoType[k] = new QRadioButton(kinds[k], group));
        g->addLayout(options, 0, 0, 1, 6);
        NumChans = Box(group);
        g->addWidget(Caption(QStringLiteral("Number DMX Channels:"), group), 1, 0);
        g->addWidget(NumChans, 1, 1);
        g->addWidget(new QLabel(QStringLiteral("MSB"), group), 2, 1);
        g->addWidget(new QLabel(QStringLiteral("LSB"), group), 2, 2);
        g->addWidget(new QLabel(QStringLiteral("Limits"), group), 2, 3);
        // All ten are made first because their places do not follow their index: 0 and 1 are the
        // pan bytes, 2 and 3 the tilt bytes, 4 to 9 the offsets below. Creation order is also Qt's
        // default Tab order.
        for (int k = 0; k < 10; ++k) Parameter[k] = Box(group, 60);
        PAN = Box(group, 60);
        TILT = Box(group, 60);
        g->addWidget(Caption(QStringLiteral("Pan"), group), 3, 0);
        g->addWidget(Parameter[0], 3, 1);
        g->addWidget(Parameter[1], 3, 2);
        g->addWidget(PAN, 3, 3);
        g->addWidget(new QLabel(QStringLiteral("deg"), group), 3, 4);
        g->addWidget(Caption(QStringLiteral("Tilt"), group), 4, 0);
        g->addWidget(Parameter[2], 4, 1);
        g->addWidget(Parameter[3], 4, 2);
        g->addWidget(TILT, 4, 3);
        g->addWidget(new QLabel(QStringLiteral("deg"), group), 4, 4);
        // Each entry gives the caption's cell, and the box goes one column to the right: Cyan has
        // its caption in row 5, column 3 and Parameter[6] in column 4. Only indexes 4 to 9 of
        // ParameterLabel are filled here; the Pan and Tilt captions are not kept.
        const struct {
            int index;
            const char* caption;
            int row, column;
        } offsets[] = {{4, "Dimmer", 5, 0}, {5, "Colour Wheel", 6, 0}, {9, "Iris", 7, 0},
                       {6, "Cyan", 5, 3},   {7, "Yellow", 6, 3},       {8, "Magenta", 7, 3}};
        for (const auto& o : offsets) {
            ParameterLabel[o.index] = Caption(QString::fromLatin1(o.caption), group);
            g->addWidget(ParameterLabel[o.index], o.row, o.column);
            g->addWidget(Parameter[o.index], o.row, o.column + 1);
        }
        // A check box shares the index of the offset it stands beside: 5 has its box in row 6,
        // column 1 and its check in column 2. Only 5, 6 and 9 get one here, so code that walks
        // ParameterCheck must allow for the other indexes.
        const struct {
            int index;
            int tip;
            int row, column;
        } checks[] = {{5, 2674, 6, 2}, {9, 2676, 7, 2}, {6, 2680, 5, 5}};
        for (const auto& c : checks) {
            ParameterCheck[c.index] = new QCheckBox(group);
            ParameterCheck[c.index]->setToolTip(ResourceText(c.tip));
            g->addWidget(ParameterCheck[c.index], c.row, c.column);
        }
        g->setColumnStretch(6, 1);
    }
    // 6: photograph.
    {
        QWidget* f = AttrFrame[6];
        auto* g = new QGridLayout(f);
        InstPic = Box(f, 220);
        GetFile = new QPushButton(ResourceText(2335), f);
        GetFile->setToolTip(ResourceText(2336));
        InstPicture = new PictureBox(f);
        InstPicture->setFixedSize(220, 220);
        g->addWidget(Caption(ResourceText(2334), f), 0, 0);
        g->addWidget(InstPic, 0, 1);
        g->addWidget(GetFile, 0, 2);
        g->addWidget(InstPicture, 1, 1, 1, 2, Qt::AlignLeft | Qt::AlignTop);
        g->setRowStretch(2, 1);
        g->setColumnStretch(3, 1);
    }
    // 7: graphic symbols with their previews.
    {
        QWidget* f = AttrFrame[7];
        auto* g = new QGridLayout(f);
        Graphic = new QComboBox(f);
        AltGraphic = new QComboBox(f);
        SymbolPicture = new PictureBox(f);
        SymbolPictureAlt = new PictureBox(f);
        QComboBox* boxes[2] = {Graphic, AltGraphic};
        PictureBox* pictures[2] = {SymbolPicture, SymbolPictureAlt};
        // k is 0 for the main symbol and 1 for the alternate one. It selects the column and the
        // caption, and is also the number that SelectSymbol_Click gets from the button.
        for (int k = 0; k < 2; ++k) {
            boxes[k]->setEditable(true);
            boxes[k]->setMinimumWidth(200);
            pictures[k]->setFixedSize(250, 250);
            SelectSymbol[k] = new QPushButton(ResourceText(2335), f);
            SelectSymbol[k]->setToolTip(ResourceText(2630));
            g->addWidget(new QLabel(ResourceText(k == 0 ? 2626 : 2627), f), 0, k);
            g->addWidget(boxes[k], 1, k);
            g->addWidget(pictures[k], 2, k, Qt::AlignLeft);
            g->addWidget(SelectSymbol[k], 3, k, Qt::AlignLeft);
        }
        g->setRowStretch(4, 1);
        g->setColumnStretch(2, 1);
    }
    // 8: components.
    {
        QWidget* f = AttrFrame[8];
        // A dynamic property, to be read with property("tag"). The name is not checked by the
        // compiler, so a change here has to be repeated wherever it is read.
        f->setProperty("tag", QStringLiteral("components"));
        auto* v = new QVBoxLayout(f);
        auto* beta = new QLabel(QStringLiteral("*** Component Feature Beta Version ***"), f);
        beta->setStyleSheet(QStringLiteral("color: red"));
        v->addWidget(beta);
        componentList = new QListWidget(f);
        // In this mode a plain click toggles one entry and leaves the others selected, with no
        // need for Ctrl.
        componentList->setSelectionMode(QAbstractItemView::MultiSelection);
        // The list starts hidden and the grid below it visible. Both have the same stretch, so
        // whichever is shown alone fills the page.
        componentList->setVisible(false);
        v->addWidget(componentList, 1);
        DataGrid = new QTableView(f);
        gridModel = new QStandardItemModel(DataGrid);
        DataGrid->setModel(gridModel);
        // The grid is for reading only; items of a standard model could otherwise be edited in
        // place.
        DataGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
        DataGrid->setSelectionBehavior(QAbstractItemView::SelectRows);
        DataGrid->verticalHeader()->setVisible(false);
        DataGrid->horizontalHeader()->setStretchLastSection(true);
        v->addWidget(DataGrid, 1);
        auto* b = new QHBoxLayout;
        // Modify has index 1 but is made and placed first, so it stands to the left of button 0,
        // which starts disabled. The index, not the position, is what cmdComponents_Click
        // receives.
        cmdComponents[1] = new QPushButton(QStringLiteral("Modify"), f);
        cmdComponents[0] = new QPushButton(ResourceText(2684), f);
        cmdComponents[0]->setEnabled(false);
        b->addWidget(cmdComponents[1]);
        b->addWidget(cmdComponents[0]);
        b->addStretch(1);
        v->addLayout(b);
        // k is captured by value, since the loop variable no longer exists when a button is
        // clicked.
        for (int k = 0; k < 2; ++k)
            connect(cmdComponents[k], &QPushButton::clicked, this,
                    [this, k] { RunEventHandler([&] { cmdComponents_Click(k); }); });
        // The grid's keys go through the same eventFilter as the tree's, but each view has its own
        // key tracker, gridKeys_ here and treeKeys_ there.
        DataGrid->installEventFilter(this);
        gridKeys_.Follow(DataGrid);
    }
    connect(GetFile, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { GetFile_Click(); }); });
    connect(ConfigAccy, &QPushButton::clicked, this,
            [this] { RunEventHandler([&] { ConfigAccy_Click(); }); });
    for (int k = 0; k < 2; ++k)
        connect(SelectSymbol[k], &QPushButton::clicked, this,
                [this, k] { RunEventHandler([&] { SelectSymbol_Click(k); }); });
}

// Runs the editor modally and returns when it is closed. An empty newFromSymbol opens the library
// as it is; any other text starts with a new fixture made from it.
void RunFixtureLibraryEditor(QWidget* parent, const std::function<void()>& rebuildMenus,
                             const std::string& newFromSymbol) {
    SetBusyPointer(true);
    // The window lives on the stack, so its controls and state are gone on return and each call
    // starts afresh. Without a parent the main frame window takes that part.
    frmInstEdit window(parent ? parent : MainFrameWindow());
    // Set before Form_Load, so that the callback is in place from the first handler on.
    window.RebuildDrawingMenus = rebuildMenus;
    window.Form_Load();
    // Comes after Form_Load, so that the new fixture is made in a loaded window and loading cannot
    // overwrite its fields.
    if (!newFromSymbol.empty()) window.createNewFixture(newFromSymbol);
    // Brings the naming page to the front whatever the steps above selected. When tab 0 is already
    // current Qt emits no currentChanged, so TabStrip1_Click does not run.
    window.TabStrip1->setCurrentIndex(0);
    // The busy pointer covers only the loading. It has to go before exec, which does not return
    // until the window closes.
    SetBusyPointer(false);
    window.exec();
}
