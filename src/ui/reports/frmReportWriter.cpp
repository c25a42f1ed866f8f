/*
 * Builds the dialog in the constructor and then keeps the model, the grid of captions and the list
 * of tickable columns in step. Ticks, drags and widths go from the widgets into the model, and
 * LoadReport and FillColumnList show the result. A width dragged in the grid is known to the grid
 * alone until UpdateColWidths hands it over, so that call comes before a tick, a drop, a change of
 * tab or OK is carried out. The report being edited is report_, and DragCol and FillingColList
 * carry state from one event to the next.
 */
#include "ui/reports/frmReportWriter.h"

#include <QApplication>
#include <QGridLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTableWidget>
#include <QVBoxLayout>

#include "base/vberror.h"
#include "model/programvalues.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "reports/reportdefs.h"
#include "shell/helptopics.h"
#include "shell/mainframe.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

namespace {

// The label gets no text here, just its number as the dynamic property "tag". The parent owns it.
QLabel* Label(QWidget* parent, int tag) {
    auto* label = new QLabel(parent);
    label->setProperty("tag", tag);
    return label;
}

QPushButton* NamedButton(QWidget* parent, const char* name, int tag) {
    auto* button = new QPushButton(parent);
    button->setObjectName(name);
    button->setProperty("tag", tag);
    return button;
}

}  // namespace

// The order matters: the widgets first, then the connections, then the texts and the model's data.
// The tab bar gets its tabs before it is connected, because adding the first tab already emits
// currentChanged, and that handler reads the grid and the model.
frmReportWriter::frmReportWriter(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmReportWriter"));
    setProperty("tag", 3088);
    setWindowFlags(Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    resize(9525 / kTwipsPerPixel, 6360 / kTwipsPerPixel);
    auto* layout = new QVBoxLayout(this);

    auto* logo = new QGridLayout();
    layout->addLayout(logo);
    logo->addWidget(Label(this, 812), 0, 0);
    LogoName = new QLineEdit(this);
    LogoName->setObjectName(QStringLiteral("LogoName"));
    logo->addWidget(LogoName, 0, 1, 1, 4);
    cmdBrowse = new QPushButton(QStringLiteral("..."), this);
    cmdBrowse->setObjectName(QStringLiteral("cmdBrowse"));
    cmdBrowse->setProperty("toolTipId", 2335);
    logo->addWidget(cmdBrowse, 0, 5);
    // Box 0 is the top position and box 1 the left one, the same order cmdOK_Click reads them back
    // in. Each turn fills three grid columns with label, box and unit: i = 1 gives columns 3, 4
    // and 5.
    for (int i = 0; i < 2; ++i) {
        logo->addWidget(Label(this, i == 0 ? 2169 : 2167), 1, i * 3);
        auto* box = new QLineEdit(this);
        box->setObjectName(QStringLiteral("LogoPos"));
        box->setProperty("index", i);
        box->installEventFilter(this);
        LogoPos.push_back(box);
        logo->addWidget(box, 1, i * 3 + 1);
        auto* unit = new QLabel(this);
        unit->setObjectName(QStringLiteral("OneLabel"));
        OneLabel.push_back(unit);
        logo->addWidget(unit, 1, i * 3 + 2);
    }
    LogoPicture = new QLabel(this);
    LogoPicture->setObjectName(QStringLiteral("LogoPicture"));
    LogoPicture->setFixedSize(7395 / kTwipsPerPixel, 1785 / kTwipsPerPixel);
    LogoPicture->setStyleSheet(QStringLiteral("background: white"));
    LogoPicture->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    layout->addWidget(LogoPicture);

    layout->addWidget(Label(this, 900));
    ReportSelectTab = new QTabBar(this);
    ReportSelectTab->setObjectName(QStringLiteral("ReportSelectTab"));
    ReportSelectTab->setExpanding(false);
    ReportSelectTab->setUsesScrollButtons(true);
    for (const ReportInfo& info : ReportInfos()) {
        // A report with an empty tab key gets no tab.
        if (info.tabKey[0] == '\0') continue;
        const int tab = ReportSelectTab->addTab(QString());
        ReportSelectTab->setTabData(
            tab, QVariantMap{{QStringLiteral("tag"), info.tabCaptionId},
                             {QStringLiteral("toolTipId"), info.toolTipId},
                             {QStringLiteral("key"), QString::fromLatin1(info.tabKey)}});
    }
    layout->addWidget(ReportSelectTab);
    // One row of captions, with a column for place 0 and one for each slot, so loops over the grid
    // run to kReportColumnSlots inclusive.
    ReportGrid = new QTableWidget(1, kReportColumnSlots + 1, this);
    ReportGrid->setObjectName(QStringLiteral("ReportGrid"));
    ReportGrid->verticalHeader()->hide();
    // Without labels of its own the table would number its columns in the header, so blank ones
    // are set.
    QStringList places;
    for (int c = 0; c <= kReportColumnSlots; ++c) places << QString();
    ReportGrid->setHorizontalHeaderLabels(places);
    ReportGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    ReportGrid->setFixedHeight(70);
    // Mouse events of a table arrive at its viewport, not at the table itself, so the filter has
    // to sit there for dragging to work.
    ReportGrid->viewport()->installEventFilter(this);
    layout->addWidget(ReportGrid);

    layout->addWidget(Label(this, 902));
    ColList = new QListWidget(this);
    ColList->setObjectName(QStringLiteral("ColList"));
    layout->addWidget(ColList, 1);
    layout->addWidget(Label(this, 904));
    auto* buttons = new QHBoxLayout();
    layout->addLayout(buttons);
    cmdOK = NamedButton(this, "cmdOK", 1118);
    cmdCancel = NamedButton(this, "cmdCancel", 1119);
    HelpButton = NamedButton(this, "HelpButton", 3056);
    cmdRestore.push_back(NamedButton(this, "cmdRestore", 1102));
    for (QPushButton* b : {cmdOK, cmdCancel, HelpButton, cmdRestore[0]}) buttons->addWidget(b);
    // A child of the grid that belongs to no layout, so it floats over the cells and can follow
    // the mouse while a caption is dragged.
    ColumnMoveLabel = new QLineEdit(ReportGrid);
    ColumnMoveLabel->setObjectName(QStringLiteral("ColumnMoveLabel"));
    ColumnMoveLabel->setReadOnly(true);
    ColumnMoveLabel->hide();

    // Wraps a handler so that its exception is reported here and does not travel through Qt's
    // signal dispatch, which does not support that. The handler is captured by value because the
    // inner lambda outlives this call. The lambda takes no arguments, so those of the signal are
    // dropped.
    auto guarded = [this](auto handler) {
        return [this, handler] {
            try {
                (this->*handler)();
            } catch (const std::exception& error) {
                ReportEventError(error);
            }
        };
    };
    connect(cmdOK, &QPushButton::clicked, this, guarded(&frmReportWriter::cmdOK_Click));
    connect(cmdCancel, &QPushButton::clicked, this, &QDialog::reject);
    connect(cmdRestore[0], &QPushButton::clicked, this,
            guarded(&frmReportWriter::cmdRestore_Click));
    connect(cmdBrowse, &QPushButton::clicked, this, guarded(&frmReportWriter::cmdBrowse_Click));
    connect(HelpButton, &QPushButton::clicked, this, [] { ShowHelpTopic(80); });
    // itemChanged also fires when the program itself changes an item, which is why ColList_Click
    // checks FillingColList.
    connect(ColList, &QListWidget::itemChanged, this, guarded(&frmReportWriter::ColList_Click));
    connect(LogoName, &QLineEdit::textChanged, this, [this] { ShowLogo(); });
    // At this point report_ is still the report being left, so the widths in the grid are stored
    // under the right one before SelectReport moves on. Tab 0 stands for report 1.
    connect(ReportSelectTab, &QTabBar::currentChanged, this, [this](int tab) {
        UpdateColWidths();
        SelectReport(tab + 1);
    });

    // Runs once all widgets exist: up to here the labels, the tabs and the NamedButton buttons
    // have numbers but no text.
    LocalizeForm(this);
    CenterOnMainWindow(this);
    model_.Load();
    for (QLabel* unit : OneLabel) unit->setText(QString::fromStdString(model_.UnitLabel()));
    LogoPos[0]->setText(QString::fromStdString(model_.logoTop));
    LogoPos[1]->setText(QString::fromStdString(model_.logoLeft));
    FillColumnList(1);
    LoadReport(1);
    // Set after textChanged is connected, so a stored name brings up its picture through ShowLogo.
    // An empty name changes nothing, and the picture stays blank.
    LogoName->setText(QString::fromStdString(model_.logoName));
}

// Neither takes over the widths on screen nor moves the tab bar. A caller that wants to keep
// dragged widths must call UpdateColWidths first, while report_ is still the old report.
void frmReportWriter::SelectReport(int report) {
    report_ = report;
    FillColumnList(report);
    LoadReport(report);
}

void frmReportWriter::FillColumnList(int report) {
    // An item joins the list as soon as it is constructed, so setting its flags, tick and slot
    // emits itemChanged. Without this flag ColList_Click would apply the ticks of a half-filled
    // list to the model.
    FillingColList = true;
    ColList->clear();
    for (const auto& line : model_.ColumnList(report)) {
        auto* item = new QListWidgetItem(QString::fromStdString(line.caption), ColList);
        item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsUserCheckable | Qt::ItemIsSelectable);
        item->setCheckState(line.ticked ? Qt::Checked : Qt::Unchecked);
        // The slot travels with the item, so ColList_Click can name the column without relying on
        // its row.
        item->setData(Qt::UserRole, line.slot);
    }
    FillingColList = false;
}

void frmReportWriter::LoadReport(int report) {
    const auto grid = model_.Grid(report);
    for (int c = 0; c <= kReportColumnSlots; ++c) {
        const auto& column = grid[static_cast<size_t>(c)];
        ReportGrid->setItem(0, c, new QTableWidgetItem(QString::fromStdString(column.caption)));
        // A width of zero or less means the column is not shown; UpdateColWidths reads a hidden
        // column back as 0. A narrow column still gets at least one pixel, as the division to
        // pixels could give 0.
        ReportGrid->setColumnHidden(c, column.width <= 0);
        if (column.width > 0)
            ReportGrid->setColumnWidth(c, std::max(1, column.width / kTwipsPerPixel));
    }
}

void frmReportWriter::UpdateColWidths() {
    // Holds places 0 to 20, so kReportColumnSlots must not exceed 20.
    std::array<int32_t, 21> widths{};
    for (int c = 0; c <= kReportColumnSlots; ++c)
        widths[static_cast<size_t>(c)] =
            ReportGrid->isColumnHidden(c) ? 0 : ReportGrid->columnWidth(c) * kTwipsPerPixel;
    // A width the grid shows unchanged keeps its stored twips (no rounding through pixels).
    const auto grid = model_.Grid(report_);
    // With 15 twips to the pixel, a stored 1000 shows as 66 pixels and reads back as 990. As 1000
    // / 15 * 15 is also 990, the column counts as untouched and 1000 stays. Dragged to 70 pixels
    // it reads 1050, which replaces the old value.
    for (int c = 0; c <= kReportColumnSlots; ++c) {
        const int32_t stored = grid[static_cast<size_t>(c)].width;
        if (stored > 0 &&
            stored / kTwipsPerPixel * kTwipsPerPixel == widths[static_cast<size_t>(c)])
            widths[static_cast<size_t>(c)] = stored;
    }
    model_.TakeGridWidths(report_, widths);
}

void frmReportWriter::ColList_Click() {
    if (FillingColList) return;
    // Has to come before ApplyTicks and LoadReport, since LoadReport overwrites the widths in the
    // grid with those of the model.
    UpdateColWidths();
    // The ticks of the whole list are passed on, not just the one that changed.
    std::vector<std::pair<int, bool>> ticks;
    for (int i = 0; i < ColList->count(); ++i) {
        QListWidgetItem* item = ColList->item(i);
        ticks.emplace_back(item->data(Qt::UserRole).toInt(), item->checkState() == Qt::Checked);
    }
    model_.ApplyTicks(report_, ticks);
    LoadReport(report_);
}

// Starts a drag if the place may be moved. The floating label is put over the caption but stays
// hidden until the mouse moves, so a plain click shows nothing.
bool frmReportWriter::GridMouseDown(int place) {
    if (!ReportWriterModel::Movable(place)) return false;
    DragCol = place;
    ColumnMoveLabel->setText(ReportGrid->item(0, place) ? ReportGrid->item(0, place)->text()
                                                        : QString());
    ColumnMoveLabel->setGeometry(ReportGrid->columnViewportPosition(place), 0,
                                 ReportGrid->columnWidth(place), ReportGrid->rowHeight(0));
    return true;
}

void frmReportWriter::GridMouseUp(int place) {
    ColumnMoveLabel->hide();
    // The drag is ended before the checks below, so a release outside the movable places leaves no
    // DragCol behind for later mouse moves.
    const int from = DragCol;
    DragCol = -1;
    if (from < 0 || !ReportWriterModel::Movable(place)) return;
    // The widths are read by place, so they must be stored before Drop changes the order of the
    // columns. A click without movement also gets here, with from equal to place.
    UpdateColWidths();
    model_.Drop(report_, from, place);
    LoadReport(report_);
    FillColumnList(report_);
}

// Handles the grid's mouse and the keys and focus of the two position boxes. The mouse events are
// watched but passed on, so the table still does its own work with them; a refused key is the one
// event swallowed.
bool frmReportWriter::eventFilter(QObject* watched, QEvent* event) {
    if (watched == ReportGrid->viewport()) {
        if (event->type() == QEvent::MouseButtonPress) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton && ReportGrid->rowAt(mouse->pos().y()) == 0)
                GridMouseDown(ReportGrid->columnAt(mouse->pos().x()));
        } else if (event->type() == QEvent::MouseMove && DragCol >= 0) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            ColumnMoveLabel->show();
            ColumnMoveLabel->move(mouse->pos().x(), ColumnMoveLabel->y());
        } else if (event->type() == QEvent::MouseButtonRelease) {
            auto* mouse = static_cast<QMouseEvent*>(event);
            if (mouse->button() == Qt::LeftButton)
                GridMouseUp(ReportGrid->columnAt(mouse->pos().x()));
        }
    }
    if (event->type() == QEvent::KeyPress) {
        for (QLineEdit* box : LogoPos) {
            if (watched != box) continue;
            auto* key = static_cast<QKeyEvent*>(event);
            const QString text = key->text();
            // Checks single characters, not the number they form: "1,2.3" can be typed. Keys not
            // listed, such as Delete, Enter and Escape, beep and do not reach the box or the
            // dialog.
            const bool allowed =
                key->key() == Qt::Key_Backspace || key->key() == Qt::Key_Tab ||
                key->key() == Qt::Key_Left || key->key() == Qt::Key_Right ||
                (text.size() == 1 && (text[0].isDigit() || text[0] == '.' || text[0] == ','));
            if (!allowed) {
                QApplication::beep();
                return true;
            }
        }
    }
    if (event->type() == QEvent::FocusIn) {
        for (QLineEdit* box : LogoPos)
            if (watched == box) box->selectAll();
    }
    return QDialog::eventFilter(watched, event);
}

// Runs on each change of the name, so a half-typed path that loads nothing blanks the picture. The
// picture is not scaled: one larger than the label is cut off at the right and bottom.
void frmReportWriter::ShowLogo() {
    const QPixmap picture(LogoName->text());
    if (picture.isNull())
        LogoPicture->clear();
    else
        LogoPicture->setPixmap(picture);
}

void frmReportWriter::cmdBrowse_Click() {
    FileDialogOptions options;
    options.title = GetResourceText(16);
    options.flags = 6150;
    // Makes Cancel arrive as a VbError with the number cdlCancel. The catch below ends quietly on
    // that one and passes other errors on.
    options.cancelError = true;
    options.filter = "Pictures (*.bmp;*.png;*.jpg)|*.bmp;*.png;*.jpg|All files (*.*)|*.*";
    options.fileName = "*.bmp";
    options.filterIndex = 1;
    options.defaultExt = ".bmp";
    options.initialFolder = FileDirectory;
    std::string chosen;
    try {
        chosen = ShowOpenDialog(options);
    } catch (const VbError& error) {
        if (error.Number() == cdlCancel) return;
        throw;
    }
    // Tried as a picture before the name is taken, so a file that does not load leaves the old
    // logo in place.
    if (QPixmap(QString::fromStdString(chosen)).isNull()) {
        MsgBox("\"" + chosen + "\" is not a picture." + NewLineText + " File not loaded.",
               vbOKOnly);
        return;
    }
    // The change of text also shows the new picture, through ShowLogo.
    LogoName->setText(QString::fromStdString(chosen));
}

void frmReportWriter::cmdOK_Click() {
    BusyPointer busy;
    UpdateColWidths();
    model_.logoName = LogoName->text().toStdString();
    model_.logoTop = LogoPos[0]->text().toStdString();
    model_.logoLeft = LogoPos[1]->text().toStdString();
    // If Commit returns false the dialog stays open with the entries as they are.
    if (model_.Commit()) accept();
}

void frmReportWriter::cmdRestore_Click() {
    // The widths on screen are not taken over first; SelectReport replaces them with those the
    // model holds after Restore.
    model_.Restore(report_);
    SelectReport(report_);
}
