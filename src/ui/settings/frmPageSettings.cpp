/*
 * Edits workPageSizes, a working copy of the page sizes, through a grid with one QLineEdit laid
 * over the chosen cells. CellEditing reports the block to edit, edit_ keeps it, and
 * EditText_LostFocus writes the text into each cell of the block and redraws it. OK commits an
 * open editor, applies the copy, closes the window and then calls AfterStore.
 */
#include "ui/settings/frmPageSettings.h"

#include <QApplication>
#include <QEvent>
#include <QFrame>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>

#include "model/currentstate.h"
#include "model/programvalues.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "settings/settingstext.h"
#include "shell/helptopics.h"
#include "ui/common/formhelpers.h"
#include "ui/settings/settingswindow.h"
#include "ui/shell/localizeform.h"

frmPageSettings::frmPageSettings(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmPageSettings"));
    setWindowTitle(ResourceText(1008).remove(QLatin1Char('&')));
    setFixedSize(Twips(0, 0, 8685, 6870).size());
    AttrFrame = new QFrame(this);
    AttrFrame->setObjectName(QStringLiteral("AttrFrame"));
    AttrFrame->setGeometry(Twips(0, 0, 8685, 6000));
    PageGrid = new QTableWidget(AttrFrame);
    PageGrid->setObjectName(QStringLiteral("PageGrid"));
    PageGrid->setEditTriggers(QAbstractItemView::NoEditTriggers);
    PageGrid->verticalHeader()->hide();
    PageGrid->setGeometry(Twips(120, 120, 8445, 5880));
    EditText = new QLineEdit(AttrFrame);
    EditText->setObjectName(QStringLiteral("EditText1"));
    EditText->setFrame(false);
    EditText->hide();
    EditText->installEventFilter(this);
    // Each column may be edited. The block is stored before the editor opens because
    // EditText_LostFocus reads edit_ to learn which cells to write.
    new CellEditing(
        PageGrid, [](int) { return true; },
        [this](int code, const CellBlock& block) {
            edit_ = block;
            CellEditing::StartText(EditText, PageGrid, code);
        });
    cmdRestoreDefaults = SettingsButton(this, "cmdRestoreDefaults", 3298, 120, 6240, 1800, 400);
    cmdOK = SettingsButton(this, "cmdOK", 3201, 4560, 6240, 1170, 400);
    cmdCancel = SettingsButton(this, "cmdCancel", 3202, 5880, 6240, 1170, 400);
    cmdHelp = SettingsButton(this, "cmdHelp", 3203, 7200, 6240, 1170, 400);
    connect(cmdOK, &QPushButton::clicked, this, [this] { cmdOK_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { reject(); });
    connect(cmdHelp, &QPushButton::clicked, this, [] { ShowHelpTopic(42); });
    connect(cmdRestoreDefaults, &QPushButton::clicked, this,
            [this] { cmdRestoreDefaults_Click(); });
    Form_Load();
}

void frmPageSettings::Form_Load() {
    CenterOnMainWindow(this);
    LocalizeForm(this);
    workPageSizes = CopyPageSizes();
    setGrid(kPageSizeCount);
}

void frmPageSettings::setGrid(int rows) {
    PageGrid->setRowCount(rows);
    PageGrid->setColumnCount(7);
    // The four margin columns share this first header line and add the side on a second one, which
    // is why the header height is fixed below.
    const QString margin = ResourceText(3227) + QString::fromStdString(NewLineText);
    const QString headers[7] = {ResourceText(3223),          ResourceText(3225),
                                ResourceText(3226),          margin + ResourceText(2169),
                                margin + ResourceText(2168), margin + ResourceText(2167),
                                margin + ResourceText(2161)};
    PageGrid->setHorizontalHeaderLabels(QStringList(std::begin(headers), std::end(headers)));
    PageGrid->horizontalHeader()->setFixedHeight(500 / 15);
    for (int c = 0; c < 7; ++c) PageGrid->setColumnWidth(c, (c == 0 ? 2000 : 1000) / 15);
    for (int r = 0; r < rows; ++r) {
        PageGrid->setRowHeight(r, 330 / 15);
        for (int c = 0; c < 7; ++c) ShowCell(r, c);
    }
}

void frmPageSettings::ShowCell(int row, int col) {
    PageSize& page = workPageSizes[static_cast<size_t>(row)];
    // A new item is made on each call and setItem deletes the one it replaces, so alignment and
    // shading have to be set again each time.
    auto* item = new QTableWidgetItem(
        col == 0 ? QString::fromStdString(page.Name)
                 : QString::fromStdString(PageValueText(PageSizeField(page, col))));
    item->setTextAlignment(Qt::AlignCenter);
    // Rows 2, 4, ... of the grid are shaded.
    if (row % 2 == 1)
        item->setBackground(QApplication::palette().color(QPalette::Inactive, QPalette::Window));
    PageGrid->setItem(row, col, item);
}

void frmPageSettings::EditText_LostFocus() {
    // Hiding the editor can raise FocusOut once more; the hidden state ends that second call here.
    if (EditText->isHidden()) return;
    EditText->hide();
    const QString text = EditText->text();
    // An edit that leaves the shown text as it was changes nothing.
    if (text == EditText->property("startText").toString() &&
        text == EditText->property("cellText").toString())
        return;
    // The block may have been dragged in either direction, so its ends are sorted: row 5 with
    // rowSel 2 is walked from 2 to 5.
    for (int r = std::min(edit_.row, edit_.rowSel); r <= std::max(edit_.row, edit_.rowSel); ++r) {
        for (int c = std::min(edit_.col, edit_.colSel); c <= std::max(edit_.col, edit_.colSel);
             ++c) {
            // Checked before workPageSizes is indexed, since the block is not limited to existing
            // rows here.
            if (r < 0 || r >= kPageSizeCount || c < 0) continue;
            PageSize& page = workPageSizes[static_cast<size_t>(r)];
            // A name is taken as typed, empty included; the other columns must pass
            // PageValueFromText.
            if (c == 0) {
                page.Name = text.toStdString();
            } else if (const auto value = PageValueFromText(text.toStdString())) {
                PageSizeField(page, c) = *value;
            } else {
                // The message names the column on one line, the refused text and the value that
                // stays. The replace works on a copy of the header text, so the grid keeps its
                // line break.
                ReportNotANumber(
                    PageGrid->horizontalHeaderItem(c)
                        ->text()
                        .replace(QString::fromStdString(NewLineText), QStringLiteral(" "))
                        .toStdString(),
                    text.toStdString(), PageValueText(PageSizeField(page, c)));
                return;
            }
            ShowCell(r, c);
        }
    }
}

void frmPageSettings::cmdOK_Click() {
    // Text in an open editor reaches workPageSizes only through this call, so it must come before
    // the copy is applied.
    EditText_LostFocus();
    const bool changed = ApplyPageSettings(workPageSizes);
    accept();
    // Runs after the sizes are stored and the window has closed. The test is needed because
    // calling an empty std::function throws.
    if (AfterStore) AfterStore();
    if (changed) DesignModified = -1;
}

void frmPageSettings::cmdRestoreDefaults_Click() {
    if (MsgBox(GetResourceText(733), vbYesNo | vbQuestion, kProductDisplayName) != vbYes) return;
    // The copy is taken again after the reset, so edits made so far in the grid are dropped and
    // the grid shows the default sizes.
    InitPageSizes();
    workPageSizes = CopyPageSizes();
    setGrid(kPageSizeCount);
}

bool frmPageSettings::eventFilter(QObject* watched, QEvent* event) {
    if (watched == EditText) {
        if (event->type() == QEvent::FocusOut) EditText_LostFocus();
        if (event->type() == QEvent::KeyPress) {
            auto* key = static_cast<QKeyEvent*>(event);
            const bool enter = key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter;
            if (enter) {
                // Enter beeps in the number columns and is silent in the name column; both commit
                // and give the focus back to the grid.
                if (edit_.col > 0) QApplication::beep();
                EditText_LostFocus();
                PageGrid->setFocus();
                return true;
            }
            // Returning true swallows a key that AcceptNumberKey refuses. The name column takes
            // any key.
            if (edit_.col > 0 && !AcceptNumberKey(key->text(), key->key(), true)) return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}
