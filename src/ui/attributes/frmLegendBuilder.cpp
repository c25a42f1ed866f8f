/*
 * Gathers the legend options and a grid of rows in one LegendBuilder, measures the legend, and
 * then hides until a click on the plan builds it. WaitingBuilder() links the two halves: Complete
 * stores the dialog there, and the BuildLegend hook set by RegisterLegendBuilder fetches it at the
 * click and unloads it. Edits on the contents page go into builder_.grid first, and ShowGrid then
 * refills the table from it. LastPointX, LastPointY and ToolStep carry the measured size and the
 * waiting state to the drawing window.
 */
#include "ui/attributes/frmLegendBuilder.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>

#include "attributes/legend.h"
#include "base/vbnumbers.h"
#include "cad/picking/pickstate.h"
#include "cad/tools/drawtools.h"
#include "cad/tools/tool_finish.h"
#include "model/currentstate.h"
#include "model/fonts_check.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "shell/helptopics.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/fontfamilies.h"
#include "ui/shell/localizeform.h"

namespace {

// Null unless a completed dialog waits for its click. The QPointer clears itself when the dialog
// is destroyed, for instance together with its parent window, so no dangling pointer stays here.
QPointer<frmLegendBuilder>& WaitingBuilder() {
    static QPointer<frmLegendBuilder> builder;
    return builder;
}

QFont QtFont(const LegendFont& f) {
    QFont font = DesignFont(f.name);
    font.setPointSizeF(f.size);
    font.setBold(f.bold);
    font.setItalic(f.italic);
    font.setUnderline(f.underline);
    return font;
}

// deleteLater puts off the destruction until control is back in the event loop, so a method of the
// dialog itself, such as ShowDesignInHand, can call this and still use its members afterwards.
void UnloadWaitingBuilder() {
    if (frmLegendBuilder* b = WaitingBuilder()) {
        b->hide();
        b->deleteLater();
    }
    // Cleared by hand because the object lives on until the deferred delete, and the QPointer
    // would go on naming it until then.
    WaitingBuilder() = nullptr;
}

}  // namespace

frmLegendBuilder::frmLegendBuilder(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmLegendBuilder"));
    setWindowTitle(QStringLiteral("Instrument Legend Builder"));
    setModal(true);
    setFixedSize(Twips(0, 0, 9270, 5370).size());
    // Both pages get the same rectangle, so paging means showing one frame and hiding the other.
    // The push order fixes the indices: 0 options, 1 contents.
    for (int f = 0; f < 2; ++f) {
        auto* frame =
            new QGroupBox(f == 0 ? QStringLiteral("Options") : QStringLiteral("Contents"), this);
        frame->setObjectName(QStringLiteral("AttrFrame"));
        frame->setGeometry(Twips(120, 120, 9000, 4450));
        AttrFrame.push_back(frame);
    }
    QGroupBox* options = AttrFrame[0];
    auto* drawing = new QLabel(QStringLiteral("Drawing:"), options);
    drawing->setGeometry(Twips(240, 360, 1200, 300));
    // The two buttons exclude each other because they share the parent frame; ReadOptions
    // therefore needs to look at the second one only.
    DwgOption = {new QRadioButton(QStringLiteral("Currently Selected"), options),
                 new QRadioButton(QStringLiteral("All Drawings"), options)};
    for (int k = 0; k < 2; ++k) {
        DwgOption[k]->setObjectName(QStringLiteral("DwgOption"));
        DwgOption[k]->setGeometry(Twips(360, 720 + 360 * k, 2800, 300));
    }
    DwgOption[0]->setChecked(true);
    const char* checks[] = {"Quantity", "Notes", "Border"};
    for (int k = 0; k < 3; ++k) {
        auto* box = new QCheckBox(QString::fromLatin1(checks[k]), options);
        box->setObjectName(QStringLiteral("OptionCheck"));
        box->setGeometry(Twips(360, 1640 + 360 * k, 2800, 300));
        box->setChecked(true);
        OptionCheck.push_back(box);
    }
    auto* title = new QLabel(QStringLiteral("Title"), options);
    title->setGeometry(Twips(4300, 360, 1000, 300));
    legTitle = new QLineEdit(QStringLiteral("Legend"), options);
    legTitle->setObjectName(QStringLiteral("legTitle"));
    legTitle->setAlignment(Qt::AlignCenter);
    legTitle->setGeometry(Twips(4300, 700, 2600, 480));
    legHeading = new QLabel(QStringLiteral("Heading"), options);
    legHeading->setObjectName(QStringLiteral("legHeading"));
    legHeading->setAlignment(Qt::AlignCenter);
    legHeading->setFrameShape(QFrame::Box);
    legHeading->setGeometry(Twips(4300, 1500, 2600, 480));
    legBody = new QLabel(QStringLiteral("Body"), options);
    legBody->setObjectName(QStringLiteral("legBody"));
    legBody->setAlignment(Qt::AlignCenter);
    legBody->setFrameShape(QFrame::Box);
    legBody->setGeometry(Twips(4300, 2300, 2600, 480));
    for (int k = 0; k < 3; ++k) {
        auto* b = new QPushButton(QStringLiteral("Change &Font..."), options);
        b->setObjectName(QStringLiteral("selFont"));
        b->setGeometry(Twips(7050, 740 + 800 * k, 1700, 400));
        // k is captured by value, so each button keeps its own index into the font and sample
        // arrays of ChooseFont.
        connect(b, &QPushButton::clicked, this, [this, k] { ChooseFont(k); });
        selFont.push_back(b);
    }
    // The samples start from the fonts already in builder_, so the page shows what will be used
    // when no font is changed.
    legTitle->setFont(QtFont(builder_.options.titleFont));
    legHeading->setFont(QtFont(builder_.options.headingFont));
    legBody->setFont(QtFont(builder_.options.bodyFont));

    DataGrid = new QTableWidget(AttrFrame[1]);
    DataGrid->setObjectName(QStringLiteral("DataGrid"));
    DataGrid->setGeometry(Twips(120, 300, 8760, 4000));
    DataGrid->setColumnCount(7);
    DataGrid->verticalHeader()->hide();
    DataGrid->setSelectionMode(QAbstractItemView::ContiguousSelection);
    // These triggers hold for the whole table; ShowGrid takes the editable flag off the cells that
    // must not be typed in.
    DataGrid->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                              QAbstractItemView::AnyKeyPressed);
    // A child of the frame and not of the table, which is why CellClicked adds the table's own
    // position when it lays the list over a cell.
    GroupSelect = new QComboBox(AttrFrame[1]);
    GroupSelect->setObjectName(QStringLiteral("GroupSelect"));
    for (const char* a : {"0 deg", "90 deg", "180 deg", "270 deg"})
        GroupSelect->addItem(QString::fromLatin1(a));
    GroupSelect->hide();
    AttrFrame[1]->hide();
    AttrFrame[1]->setEnabled(false);

    const char* buttons[] = {"Back", "Next", "&Complete", "&Cancel", "&Help"};
    // Addresses of the member pointers, in the order of the captions above, so that the loop can
    // create each button and store it in its member.
    QPushButton** slots[] = {&cmdPrev, &cmdNext, &cmdSave, &cmdClose, &Help};
    for (int k = 0; k < 5; ++k) {
        *slots[k] = new QPushButton(QString::fromLatin1(buttons[k]), this);
        (*slots[k])->setGeometry(Twips(1500 + 1500 * k, 4750, 1400, 400));
    }
    cmdPrev->setObjectName(QStringLiteral("cmdPrev"));
    cmdNext->setObjectName(QStringLiteral("cmdNext"));
    cmdSave->setObjectName(QStringLiteral("cmdSave"));
    cmdClose->setObjectName(QStringLiteral("cmdClose"));
    cmdPrev->setEnabled(false);
    cmdSave->setEnabled(false);

    connect(cmdNext, &QPushButton::clicked, this, [this] { cmdNext_Click(); });
    connect(cmdPrev, &QPushButton::clicked, this, [this] { cmdPrev_Click(); });
    connect(cmdSave, &QPushButton::clicked, this, [this] { cmdSave_Click(); });
    connect(cmdClose, &QPushButton::clicked, this, [this] { cmdClose_Click(); });
    connect(Help, &QPushButton::clicked, this, [] { ShowHelpTopic(151); });
    connect(DataGrid, &QTableWidget::cellClicked, this,
            [this](int r, int c) { CellClicked(r, c); });
    connect(DataGrid, &QTableWidget::cellChanged, this, [this](int r, int c) { CellEdited(r, c); });
    // activated also fires when the entry already showing is picked again, so the same angle can
    // be given to another selection. The rows are the ones CellClicked stored before it opened the
    // list.
    connect(GroupSelect, &QComboBox::activated, this, [this] {
        LegendRotationChosen(builder_, editAnchorFirst_, editAnchorLast_,
                             GroupSelect->currentText().toStdString());
        GroupSelect->hide();
        ShowGrid();
    });
    LocalizeForm(this);
    CenterOnMainWindow(this);
}

// The three fonts are not read here, since ChooseFont writes them straight into builder_.options.
void frmLegendBuilder::ReadOptions() {
    LegendOptions& o = builder_.options;
    o.allDrawings = DwgOption[1]->isChecked();
    o.quantity = OptionCheck[0]->isChecked();
    o.notes = OptionCheck[1]->isChecked();
    o.border = OptionCheck[2]->isChecked();
    o.title = legTitle->text().toStdString();
}

// Row 0 of builder_.grid holds the headings, so table row r shows grid row r + 1: a grid of 5 rows
// gives 4 table rows. filling_ is set throughout because setItem raises cellChanged, which
// CellEdited would otherwise take for typing and answer by calling ShowGrid again.
void frmLegendBuilder::ShowGrid() {
    filling_ = true;
    const auto& grid = builder_.grid;
    // Without the test for an empty grid the count would come out as -1.
    DataGrid->setRowCount(grid.empty() ? 0 : static_cast<int>(grid.size()) - 1);
    if (!grid.empty())
        for (int c = 0; c < 7; ++c)
            DataGrid->setHorizontalHeaderItem(
                c, new QTableWidgetItem(QString::fromStdString(grid[0].cells[c])));
    for (size_t r = 1; r < grid.size(); ++r)
        for (int c = 0; c < 7; ++c) {
            auto* item =
                new QTableWidgetItem(QString::fromStdString(grid[r].cells[static_cast<size_t>(c)]));
            // CellEdited accepts the same three columns, so the two tests have to change together.
            if (c != 1 && c != 3 && c != 4) item->setFlags(item->flags() & ~Qt::ItemIsEditable);
            item->setData(Qt::UserRole, grid[r].row);
            // The table takes ownership of the item and deletes the one it replaces, so repeated
            // refills leave nothing behind.
            DataGrid->setItem(static_cast<int>(r) - 1, c, item);
        }
    // A width of 0 means that the column is hidden, as with column 1 when the quantity is switched
    // off. The others are divided by 15 in whole numbers, so 500 becomes 33 pixels and 2400
    // becomes 160.
    const int widths[] = {500,  builder_.options.quantity ? 500 : 0, 1200,
                          2400, builder_.options.notes ? 2500 : 0,   700,
                          700};
    for (int c = 0; c < 7; ++c) {
        DataGrid->setColumnWidth(c, widths[c] / 15);
        DataGrid->setColumnHidden(c, widths[c] == 0);
    }
    for (int r = 0; r < DataGrid->rowCount(); ++r) DataGrid->setRowHeight(r, 400 / 15);
    filling_ = false;
}

void frmLegendBuilder::cmdNext_Click() {
    // Has to come before ShowGrid, which hides the quantity and notes columns according to
    // builder_.options.
    ReadOptions();
    LegendNext(builder_);
    ShowGrid();
    AttrFrame[0]->hide();
    AttrFrame[0]->setEnabled(false);
    AttrFrame[1]->show();
    AttrFrame[1]->setEnabled(true);
    cmdNext->setEnabled(false);
    cmdPrev->setEnabled(true);
    cmdSave->setEnabled(true);
}

// Leaves builder_ untouched; the options are read again when Next is pressed.
void frmLegendBuilder::cmdPrev_Click() {
    AttrFrame[0]->show();
    AttrFrame[0]->setEnabled(true);
    AttrFrame[1]->hide();
    AttrFrame[1]->setEnabled(false);
    cmdPrev->setEnabled(false);
    cmdSave->setEnabled(false);
    cmdNext->setEnabled(true);
}

// Keeps the selected rows as grid indices for a later choice of angle: table rows 2 to 4 are
// stored as 3 to 5. With no selection, the clicked row stands alone. The first range is enough,
// because the table allows only one contiguous selection.
void frmLegendBuilder::CellClicked(int row, int col) {
    const auto ranges = DataGrid->selectedRanges();
    editAnchorFirst_ = row + 1;
    editAnchorLast_ = row + 1;
    if (!ranges.isEmpty()) {
        editAnchorFirst_ = ranges.front().topRow() + 1;
        editAnchorLast_ = ranges.front().bottomRow() + 1;
    }
    if (col == 5) {
        // The rectangle is relative to the area below the column headings, so the header's height
        // is added along with the table's position. The row header is hidden and needs no such
        // offset.
        const QRect cell = DataGrid->visualItemRect(DataGrid->item(row, col));
        GroupSelect->setGeometry(DataGrid->x() + cell.x(),
                                 DataGrid->y() + cell.y() + DataGrid->horizontalHeader()->height(),
                                 cell.width() + 40, cell.height());
        GroupSelect->show();
        GroupSelect->setFocus();
        return;
    }
    GroupSelect->hide();
    if (col == 6) {
        // Only the clicked row is passed on, even when several are selected.
        LegendIncludeClicked(builder_, row + 1);
        ShowGrid();
    }
}

void frmLegendBuilder::CellEdited(int row, int col) {
    if (filling_ || (col != 1 && col != 3 && col != 4)) return;
    const std::string text = DataGrid->item(row, col)->text().toStdString();
    // The typed text goes into the same column of every selected row.
    int first = row + 1, last = row + 1;
    const auto ranges = DataGrid->selectedRanges();
    // The selection counts only if it contains the edited row. With table rows 1 to 3 selected, an
    // edit in row 2 fills grid rows 2 to 4, while an edit in row 6 changes grid row 7 alone.
    if (!ranges.isEmpty() && ranges.front().topRow() <= row && ranges.front().bottomRow() >= row) {
        first = ranges.front().topRow() + 1;
        last = ranges.front().bottomRow() + 1;
    }
    for (int r = first; r <= last && r < static_cast<int>(builder_.grid.size()); ++r)
        builder_.grid[static_cast<size_t>(r)].cells[static_cast<size_t>(col)] = text;
    ShowGrid();
}

void frmLegendBuilder::ChooseFont(int index) {
    // Fonts and samples must stay in the same order, since one index picks from both.
    LegendFont* fonts[] = {&builder_.options.titleFont, &builder_.options.headingFont,
                           &builder_.options.bodyFont};
    QWidget* samples[] = {legTitle, legHeading, legBody};
    if (index < 0 || index > 2) return;
    LegendFont& f = *fonts[index];
    TextStyleChoice style{f.name, f.size, f.bold, f.italic, f.underline};
    if (!CurrentFontServices().ChooseTextStyle(style, 4, 36)) return;  // cancelled: nothing changes
    f = {style.name, style.size, style.bold, style.italic, style.underline};
    samples[index]->setFont(QtFont(f));
}

// On failure the dialog stays open with the grid as it was, so the user can go back and change the
// options.
void frmLegendBuilder::cmdSave_Click() {
    ReadOptions();
    Surface* plan = PlanPicture();
    float width = 0, height = 0;
    if (plan == nullptr || !FillArraysAndGetLegendSize(builder_, *plan, width, height)) {
        MsgBox("There are no instruments to list in the legend.", vbOKOnly | vbInformation);
        return;
    }
    // The drawing window shows a box of the legend's size at the pointer until the next click.
    LastPointX = width;
    LastPointY = height;
    // Must be set before the dialog hides: hiding ends the exec() in ShowLegendBuilder, which then
    // tests ToolStep to decide whether the dialog is kept.
    ToolStep = 2;
    WaitingBuilder() = this;
    hide();
}

// Measures again because another design can give a legend of another size, and the box at the
// pointer has to match it. While the dialog is open it is not the waiting one, so the first test
// makes the call do nothing.
void frmLegendBuilder::ShowDesignInHand() {
    if (WaitingBuilder() != this) return;
    builder_.collected = false;  // the fixture kinds of the design before are gone
    LegendNext(builder_);
    ShowGrid();
    Surface* plan = PlanPicture();
    float width = 0, height = 0;
    if (plan != nullptr && FillArraysAndGetLegendSize(builder_, *plan, width, height)) {
        LastPointX = width;
        LastPointY = height;
        return;
    }
    // The dialog is only marked for deletion here, so parentWidget() on the next line still works.
    UnloadWaitingBuilder();
    if (QWidget* cad = AsDrawingWindow(parentWidget()))
        DrawingWindowEditTool(*cad, kToolAttributes);
}

void frmLegendBuilder::cmdClose_Click() {
    // Cleared first, so that a click on the plan no longer finds this dialog.
    WaitingBuilder() = nullptr;
    reject();
    deleteLater();
    if (QWidget* cad = AsDrawingWindow(parentWidget()))
        DrawingWindowEditTool(*cad, kToolAttributes);
}

// Reopens the waiting dialog with its options and rows, or creates one, and returns when it is
// hidden or closed.
void ShowLegendBuilder(QWidget* cad) {
    frmLegendBuilder* builder = WaitingBuilder();
    if (builder == nullptr) builder = new frmLegendBuilder(cad);
    // No dialog counts as waiting while it is being edited; Complete enters it again.
    WaitingBuilder() = nullptr;
    // Becomes null if the dialog is destroyed while exec() runs, which the tests below rely on.
    const QPointer<frmLegendBuilder> shown(builder);
    builder->exec();
    // Hidden by Complete, it waits for the click that builds the legend.
    if (shown && shown->isHidden() && ToolStep == 2)
        WaitingBuilder() = shown;
    else if (shown)
        shown->deleteLater();  // closed: the next choice of the tool starts afresh
}

// Each set of hooks is fetched, changed in one entry and put back, so hooks registered by others
// survive.
void RegisterLegendBuilder() {
    DrawToolWindowHooks hooks = RegisteredDrawToolWindowHooks();
    hooks.BuildLegend = [](float x, float y) {
        frmLegendBuilder* builder = WaitingBuilder();
        Surface* plan = PlanPicture();
        // Without a waiting dialog or a plan picture the click builds nothing.
        if (builder == nullptr || plan == nullptr) return;
        BuildLegend(builder->Builder(), *plan, x, y);
        // One click builds one legend; the dialog is then dropped and the next use starts with
        // fresh options.
        UnloadWaitingBuilder();
    };
    SetDrawToolWindowHooks(hooks);
    // Passing an empty set serves to get hold of the hooks in force. None are in place until the
    // changed set is handed back below, so that second call must not be left out.
    FinishWindowHooks finish = SetFinishWindowHooks({});
    finish.UnloadLegendBuilder = [] { UnloadWaitingBuilder(); };
    SetFinishWindowHooks(finish);
}

void UnregisterLegendBuilder() {
    DrawToolWindowHooks hooks = RegisteredDrawToolWindowHooks();
    hooks.BuildLegend = nullptr;
    SetDrawToolWindowHooks(hooks);
    FinishWindowHooks finish = SetFinishWindowHooks({});
    finish.UnloadLegendBuilder = nullptr;
    SetFinishWindowHooks(finish);
    // With the hook gone, no click could reach a waiting dialog, so it is unloaded too.
    UnloadWaitingBuilder();
}
