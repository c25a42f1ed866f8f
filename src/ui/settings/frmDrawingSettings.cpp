/*
 * Edits the number of drawings in use and the sheet settings of each in a grid. Form_Load takes a
 * working copy into workSheets; cell edits go there and ShowRow redraws the line, so cancelling
 * drops them and cmdOK_Click stores them. CellEditing asks OpenEditor for an editor, which
 * remembers the block in edit_ and lays a text box or a list over the cell; EditText_LostFocus or
 * CommitList later writes the value. Table row r shows drawing r + 1, and workSheets is indexed by
 * the drawing number.
 */
#include "ui/settings/frmDrawingSettings.h"

#include <QApplication>
#include <QComboBox>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "base/vbstrings.h"
#include "model/currentstate.h"
#include "model/sheets_pages.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "render/scales.h"
#include "settings/settingstext.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

namespace {

// In the order of the controls array in eventFilter, which picks the text by index.
const char* const kHelpTexts[4] = {
    "Enter the number of drawings to be used by this project.",
    "Select the paper size the drawing is to be printed on.",
    "Select the Scale the design is to be drawn to.",
    "Select if the Title Block will be displayed and printed on this drawing."};

QComboBox* CellList(QWidget* parent, const char* name) {
    auto* list = new QComboBox(parent);
    list->setObjectName(QString::fromLatin1(name));
    list->setStyleSheet(QStringLiteral("background-color: white; color: #400000;"));
    list->hide();
    return list;
}

}  // namespace

frmDrawingSettings::frmDrawingSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmDrawingSettings"));
    setProperty("tag", 3206);
    setWindowTitle(ResourceText(3206));
    setFixedSize(Twips(0, 0, 10830, 6765).size());
    for (int i = 0; i < 2; ++i) {
        auto* frame = new QFrame(this);
        frame->setObjectName(QStringLiteral("AttrFrame%1").arg(i));
        AttrFrame.push_back(frame);
    }
    AttrFrame[0]->setGeometry(Twips(120, 120, 10605, 915));
    AttrFrame[0]->setFrameStyle(QFrame::Box);
    AttrFrame[1]->setGeometry(Twips(0, 1080, 10845, 4965));
    Label3 = SettingsLabel(AttrFrame[0], "Label3_5", 3199, 210, 285, 2200, 300);
    numDrawings = SettingsText(AttrFrame[0], "numDrawings", 2445, 240, 825, 315);
    lblnumdrawings = SettingsLabel(AttrFrame[0], "lblnumdrawings", 0, 3480, 285, 6015, 255,
                                   QStringLiteral("Maximum number of drawings possitble is"));
    DrawingsGrid = new QTableWidget(AttrFrame[1]);
    DrawingsGrid->setObjectName(QStringLiteral("DrawingsGrid"));
    DrawingsGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    DrawingsGrid->verticalHeader()->hide();
    DrawingsGrid->setGeometry(Twips(120, 120, 10605, 4845 - 120));
    EditText = new QLineEdit(AttrFrame[1]);
    EditText->setObjectName(QStringLiteral("EditText1"));
    EditText->setFrame(false);
    EditText->hide();
    EditText->installEventFilter(this);
    PageSize = CellList(AttrFrame[1], "PageSize");
    PageScale = CellList(AttrFrame[1], "PageScale");
    PageScale->setProperty("toolTipId", 3219);
    PageScale->setToolTip(ResourceText(3219));
    tbYesNo = CellList(AttrFrame[1], "tbYesNo");
    // The activated signal comes only from a choice by the user, so the setCurrentIndex calls in
    // OpenEditor do not commit a value.
    for (QComboBox* list : {PageSize, PageScale, tbYesNo}) {
        list->installEventFilter(this);
        connect(list, &QComboBox::activated, this, [this, list] { CommitList(list); });
    }
    numDrawings->installEventFilter(this);
    // The grid becomes the parent and deletes this object, so no pointer is kept. Column 0 (the
    // drawing number) and column 6 (the plot size worked out from the sheet) have no stored value
    // to edit.
    new CellEditing(
        DrawingsGrid, [](int col) { return col != 0 && col != 6; },
        [this](int code, const CellBlock& block) { OpenEditor(code, block); });
    cmdOK = SettingsButton(this, "cmdOK", 3201, 6600, 6240, 1170, 330);
    cmdCancel = SettingsButton(this, "cmdCancel", 3202, 8040, 6240, 1170, 330);
    cmdHelp = SettingsButton(this, "cmdHelp", 3203, 9480, 6240, 1170, 330);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(46); });
    connect(numDrawings, &QLineEdit::textChanged, this, [this] { numDrawings_Change(); });
    Form_Load();
}

void frmDrawingSettings::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    lblnumdrawings->setText(lblnumdrawings->text() + QStringLiteral(" 20"));
    // Added in index order, because CommitList stores the list position itself as the sheet's
    // PageSize.
    for (int16_t i = 0; i < kPageSizeCount; ++i)
        PageSize->addItem(QString::fromStdString(getPageSizeLabel(i)));
    PageScale->clear();
    for (int16_t i = 0; i < ScaleListCount(); ++i) {
        std::string name;
        ScaleListFactor(i, name);
        PageScale->addItem(QString::fromStdString(name));
    }
    // Entry 0 means shown and entry 1 hidden; OpenEditor and CommitList rely on this order.
    tbYesNo->addItem(ResourceText(2249));
    tbYesNo->addItem(ResourceText(2250));
    // Keeps the setText below from running numDrawings_Change, which is already connected; the
    // grid is built once by the direct call instead.
    suppressEvents = true;
    workSheets = CopyDrawingSheets();
    // The 20 here, in the label's text and in the clamp of cmdOK_Click must stay equal to
    // kDrawingCount.
    if (DrawingCountValue() > kDrawingCount) DrawingCount = "20";
    int16_t count =
        static_cast<int16_t>(std::clamp<int32_t>(DrawingCountValue(), 1, kDrawingCount));
    // A count that is no number (or below 1) is shown as the one drawing the design uses.
    numDrawings->setText(LeadingNumber(DrawingCount) && DrawingCountValue() >= 1
                             ? QString::fromStdString(DrawingCount)
                             : QString::number(count));
    setDrawingGrid(count);
    suppressEvents = false;
}

// A count above the limit is lowered in the caller too. Rows beyond it leave the table but their
// sheets stay in workSheets, so going from 5 to 3 and back brings the edits of drawings 4 and 5
// back.
void frmDrawingSettings::setDrawingGrid(int16_t& count) {
    if (count > kDrawingCount) count = kDrawingCount;
    DrawingsGrid->setRowCount(count);
    DrawingsGrid->setColumnCount(9);
    QString number = ResourceText(3229);
    std::string plain = number.toStdString();
    plain = vb::Trim(vb::Replace(plain, ":", ""));
    const QString headers[9] = {QString::fromStdString(plain),
                                ResourceText(706),
                                ResourceText(1261),
                                ResourceText(3223),
                                ResourceText(2421),
                                ResourceText(3221),
                                ResourceText(3277),
                                ResourceText(3217),
                                ResourceText(2236)};
    const int widths[9] = {600, 1900, 800, 1700, 1300, 1100, 1500, 700, 650};
    DrawingsGrid->setHorizontalHeaderLabels(QStringList(std::begin(headers), std::end(headers)));
    // The header row has room for two lines: a long heading ("Maximum drawing area") wraps in
    // its narrow column instead of being cut at both ends.
    DrawingsGrid->horizontalHeader()->setDefaultAlignment(
        Qt::Alignment(Qt::AlignCenter | Qt::TextWordWrap));
    // A pixel is 15 twips at 96 dots per inch (1440 / 96), and the integer division drops the
    // remainder: 500 / 15 gives 33 pixels.
    DrawingsGrid->horizontalHeader()->setFixedHeight(500 / 15);
    for (int c = 0; c < 9; ++c) DrawingsGrid->setColumnWidth(c, widths[c] / 15);
    for (int d = 1; d <= count; ++d) {
        DrawingsGrid->setRowHeight(d - 1, 330 / 15);
        ShowRow(d);
    }
}

// Rebuilds the whole row, since the plot size is worked out from the sheet and may follow an edit
// elsewhere. setItem owns the new item and deletes the one it replaces.
void frmDrawingSettings::ShowRow(int d) {
    DrawingSheet& sheet = workSheets[static_cast<size_t>(d)];
    const bool emptyRepro = vb::Trim(sheet.ReproductionScale).empty();
    const QString texts[9] = {
        QString::number(d),
        QString::fromStdString(sheet.Name),
        QString::fromStdString(sheet.Number),
        QString::fromStdString(::getPageSizeLabel(sheet.PageSize)),
        QString::fromStdString(ScaleCellText(sheet)),
        QString::fromStdString(emptyRepro ? ReproductionPlaceholder() : sheet.ReproductionScale),
        QString::fromStdString(::getApproxPlotSize(sheet)),
        QString::fromStdString(GridSpacingCellText(sheet.GridSpacing)),
        ResourceText(sheet.TBVisible != 0 ? 2249 : 2250)};
    for (int c = 0; c < 9; ++c) {
        auto* item = new QTableWidgetItem(texts[c]);
        item->setTextAlignment(Qt::AlignCenter);
        if (c == 5) {
            QFont font = item->font();
            font.setItalic(emptyRepro);
            item->setFont(font);
        }
        if (d % 2 == 0)
            item->setBackground(
                QApplication::palette().color(QPalette::Inactive, QPalette::Window));
        DrawingsGrid->setItem(d - 1, c, item);
    }
}

void frmDrawingSettings::numDrawings_Change() {
    if (suppressEvents) return;
    if (auto n = DrawingCountOfBox(numDrawings->text().toStdString())) {
        int16_t count = *n;
        setDrawingGrid(count);
    }
}

// The block is stored because the commit comes later, when the current cell may already be another
// one. The typed character matters only to the text columns; lists open on the sheet's value.
void frmDrawingSettings::OpenEditor(int code, const CellBlock& block) {
    edit_ = block;
    const int row = block.row, col = block.col;
    const DrawingSheet& sheet = workSheets[static_cast<size_t>(row + 1)];
    if (col == 3) {
        PageSize->setCurrentIndex(sheet.PageSize);
    } else if (col == 4) {
        float scale = sheet.PageScale;
        int16_t index = 0;
        std::string name;
        FindScaleIndex(scale, index, name);
        // A factor of the other system's list opens on the fall-back entry.
        PageScale->setCurrentIndex(index < PageScale->count() ? index
                                                              : (MeasureSystem == 2 ? 3 : 5));
    } else if (col == 8) {
        suppressEvents = true;
        tbYesNo->setCurrentIndex(sheet.TBVisible == 0 ? 1 : 0);
        suppressEvents = false;
    } else {
        if (code != 0 && (code < 33 || code > 126)) return;
        CellEditing::StartText(EditText, DrawingsGrid, code);
        return;
    }
    QComboBox* list = col == 3 ? PageSize : col == 4 ? PageScale : tbYesNo;
    // CommitList leaves a list disabled, so it has to be enabled again before it is shown.
    list->setEnabled(true);
    PlaceOverCell(list, DrawingsGrid, row, col);
}

// Runs on Enter, on loss of focus and from cmdOK_Click. Hiding the box first makes a second call
// return at once, including one from the FocusOut that hiding can itself send.
void frmDrawingSettings::EditText_LostFocus() {
    if (EditText->isHidden()) return;
    EditText->hide();
    const std::string text = EditText->text().toStdString();
    // Compared with the cell's text, not the starting text: typing 5 over a 5 writes nothing,
    // typing 5 over 12 does. A box left untouched therefore does not spread the anchor's text over
    // a selected block.
    if (EditText->text() == EditText->property("cellText").toString()) return;  // no edit
    // The selection may run upwards, so the ends are sorted: row 4 with rowSel 2 covers rows 2 to
    // 4. Only the anchor's column is written.
    for (int r = std::min(edit_.row, edit_.rowSel); r <= std::max(edit_.row, edit_.rowSel); ++r) {
        if (r < 0 || r >= DrawingsGrid->rowCount()) continue;
        DrawingSheet& sheet = workSheets[static_cast<size_t>(r + 1)];
        switch (edit_.col) {
            case 1:
                sheet.Name = text;
                break;
            case 2:
                sheet.Number = text;
                break;
            // The placeholder is only display text, so entering it is stored as empty, which
            // ShowRow turns back into the placeholder.
            case 5: {
                const std::string trimmed = vb::Trim(text);
                sheet.ReproductionScale =
                    trimmed == ReproductionPlaceholder() ? std::string() : trimmed;
                break;
            }
            case 7:
                if (const auto spacing = GridSpacingFromText(text)) {
                    sheet.GridSpacing = *spacing;
                } else {
                    // The same text is tried for each row, so a refusal comes at the first one and
                    // no sheet has been changed.
                    ReportNotANumber(ResourceText(3217).toStdString(), text,
                                     GridSpacingCellText(sheet.GridSpacing));
                    return;
                }
                break;
            default:
                break;
        }
        ShowRow(r + 1);
    }
}

// Hiding comes before the store so that a FocusOut sent by it finds the list hidden and returns.
// Unlike a text edit, the choice goes to the anchor row alone.
void frmDrawingSettings::CommitList(QComboBox* list) {
    if (list->isHidden()) return;
    list->hide();
    list->setEnabled(false);
    const int row = edit_.row;
    if (row >= 0 && row < DrawingsGrid->rowCount() && list->currentIndex() >= 0) {
        DrawingSheet& sheet = workSheets[static_cast<size_t>(row + 1)];
        if (list == PageSize) {
            sheet.PageSize = static_cast<int16_t>(list->currentIndex());
        } else if (list == PageScale) {
            std::string name;
            sheet.PageScale = ScaleListFactor(static_cast<int16_t>(list->currentIndex()), name);
        } else if (!suppressEvents) {
            // Shown stays whatever non-zero value it was stored as.
            const bool on = list->currentIndex() == 0;
            if ((sheet.TBVisible != 0) != on) sheet.TBVisible = on ? 1 : 0;
        }
        ShowRow(row + 1);
    }
    DrawingsGrid->setFocus();
}

// Open editors are committed first, so that a value still being entered reaches workSheets before
// the sheets are stored. Hidden editors return at once.
void frmDrawingSettings::cmdOK_Click() {
    EditText_LostFocus();
    for (QComboBox* list : {PageSize, PageScale, tbYesNo}) CommitList(list);
    const std::string text = numDrawings->text().toStdString();
    int16_t count = 0;
    if (const auto value = LeadingNumber(text)) {
        // Clamped before rounding, with halves going up: 2.5 gives 3, 0.2 gives 1 and 99 gives 20.
        count = static_cast<int16_t>(std::clamp(*value, 1.0, 20.0) + 0.5);
    } else {
        ReportNotANumber(ResourceText(3199).toStdString(), text, DrawingCount);
        count = static_cast<int16_t>(std::clamp<int32_t>(DrawingCountValue(), 1, kDrawingCount));
    }
    const int32_t hidden = ItemsOnDrawingsAbove(count);
    const int32_t old = std::clamp<int32_t>(DrawingCountValue(), 1, kDrawingCount);
    // Asks only when fewer drawings would hide something. Going from 5 to 3 with items on drawing
    // 4 names drawings 4 to 5; any answer but yes keeps 5, and the store below still runs.
    if (count < old && hidden > 0) {
        const std::string question =
            std::to_string(hidden) + " item(s) lie on drawings " + std::to_string(count + 1) +
            " to " + std::to_string(old) +
            ". They are hidden while those drawings are not in use, and their "
            "line items are deleted when the design is saved. Use " +
            std::to_string(count) + " drawing(s)?";
        if (MsgBox(question, vbYesNo | vbQuestion) != vbYes) count = static_cast<int16_t>(old);
    }
    const DrawingSettingsResult result =
        ApplyDrawingSettings(workSheets, static_cast<int16_t>(DrawingsGrid->rowCount()), count);
    accept();
    if (AfterStore) AfterStore(result.pageChanged);
    if (result.changed) DesignModified = -1;
}

bool frmDrawingSettings::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        if (key->key() == Qt::Key_F1) {
            const QObject* controls[4] = {numDrawings, PageSize, PageScale, tbYesNo};
            for (int i = 0; i < 4; ++i)
                if (watched == controls[i]) {
                    MsgBox(kHelpTexts[i], vbOKOnly);
                    return true;
                }
        }
        // Enter is consumed while a cell editor has it, because the dialog could otherwise press
        // its default button instead of just ending the edit.
        const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
        if (watched == EditText && enter) {
            EditText_LostFocus();
            DrawingsGrid->setFocus();
            return true;
        }
        if (enter)
            for (QComboBox* list : {PageSize, PageScale, tbYesNo})
                if (watched == list) {
                    CommitList(list);
                    return true;
                }
    }
    if (event->type() == QEvent::FocusOut) {
        if (watched == EditText) EditText_LostFocus();
        // Opening a list's popup also takes the focus from it, so there is no commit while the
        // popup is visible; otherwise the list would vanish as the user opens it.
        for (QComboBox* list : {PageSize, PageScale, tbYesNo})
            if (watched == list && !list->view()->isVisible()) CommitList(list);
    }
    // Queued so that it runs after the mouse press that brought the focus, which would otherwise
    // place the caret and clear the selection.
    if (event->type() == QEvent::FocusIn && watched == numDrawings)
        QMetaObject::invokeMethod(numDrawings, &QLineEdit::selectAll, Qt::QueuedConnection);
    return QDialog::eventFilter(watched, event);
}
