/*
 * A modal dialog that merges one drawing of another design file into a drawing of the open design.
 * SelectFile reads the file's drawing sheets into sourceDrawingSheets_ and FillImportDrawingList
 * offers them; MergeToCurrentDesign then imports the items and copies the sheet's settings to the
 * target. readPath_ links the steps: it is set only while the listed drawings come from a file
 * that was read, and without it no merge starts. Both lists show drawings in order, so row 0
 * stands for drawing 1.
 */
#include "ui/storage/frmDVDrawingImport.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <algorithm>
#include <exception>
#include <filesystem>
#include <memory>

#include "base/vbarray.h"
#include "model/currentstate.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/userfolders.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "storage/drawingimport.h"
#include "storage/filepass.h"
#include "storage/sourcepreferences.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

namespace {

constexpr const char* kNoFile = "No file selected";
constexpr const char* kNoDrawings = "No Active Drawings in Selected File";
// The scale a merged drawing takes when neither the source drawing nor the
// target has one: 1/2 in = 1 ft.
constexpr float kFallbackScale = 0.5f;

}  // namespace

frmDVDrawingImport::frmDVDrawingImport(QWidget* parent)
    : QDialog(parent), sourceDrawingSheets_(std::make_unique<VbArray<DrawingSheet>>()) {
    setObjectName(QStringLiteral("frmDVDrawingImport"));
    setWindowTitle(QStringLiteral("Merge From Darvello Design File"));
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(0, 0, 7080, 5460).size());
    setModal(true);

    // All six labels are made first because the code below fills them by index and out of order.
    // Number 4 stays on the dialog; the others move into the group box.
    for (int i = 0; i <= 5; ++i) {
        auto* label = new QLabel(this);
        label->setObjectName(QStringLiteral("lblText"));
        label->setProperty("index", i);
        lblText.push_back(label);
    }
    lblText[4]->setText(QStringLiteral(
        "Use this function, Merge From Darvello Design File, to merge set and venue drawings from "
        "another Darvello file into the currently loaded design file. Select the File, then the "
        "drawng number within it then the drawing in the currently opened design file where you "
        "want the merged data to be placed"));
    lblText[4]->setWordWrap(true);
    lblText[4]->setGeometry(Twips(120, 90, 6840, 960));

    fraSelect = new QGroupBox(QStringLiteral("Select Drawing to Import"), this);
    fraSelect->setObjectName(QStringLiteral("fraSelect"));
    fraSelect->setGeometry(Twips(120, 1110, 6840, 2280));
    // Changing the parent moves a widget to (0, 0), so the geometry has to be set after it, and it
    // then counts from the group box's corner.
    lblText[5]->setParent(fraSelect);
    lblText[5]->setText(ResourceText(2334));
    lblText[5]->setProperty("tag", 2334);
    lblText[5]->setGeometry(Twips(150, 330, 1140, 255));
    fileNameLabel = new QLabel(QString::fromLatin1(kNoFile), fraSelect);
    fileNameLabel->setObjectName(QStringLiteral("fileNameLabel"));
    fileNameLabel->setGeometry(Twips(1320, 330, 5400, 255));
    lblText[1]->setParent(fraSelect);
    lblText[1]->setText(QStringLiteral("Production:"));
    lblText[1]->setGeometry(Twips(150, 660, 1140, 255));
    lblText[2]->setParent(fraSelect);
    lblText[2]->setText(QString::fromLatin1(kNoFile));
    lblText[2]->setGeometry(Twips(1320, 660, 5400, 255));
    lblText[0]->setParent(fraSelect);
    lblText[0]->setText(QStringLiteral("Select Drawing Page to Import"));
    lblText[0]->setGeometry(Twips(150, 1050, 3150, 255));
    lstImportPage = new QComboBox(fraSelect);
    lstImportPage->setObjectName(QStringLiteral("lstImportPage"));
    lstImportPage->setGeometry(Twips(150, 1320, 3150, 330));
    lblText[3]->setParent(fraSelect);
    lblText[3]->setText(QStringLiteral("Select Target Page"));
    lblText[3]->setGeometry(Twips(3540, 1050, 3150, 255));
    lstTargetPage = new QComboBox(fraSelect);
    lstTargetPage->setObjectName(QStringLiteral("lstTargetPage"));
    lstTargetPage->setGeometry(Twips(3540, 1320, 3150, 330));
    chkImportLayerFilter =
        new QCheckBox(QStringLiteral("Exclude Items On Hidden Layers"), fraSelect);
    chkImportLayerFilter->setObjectName(QStringLiteral("chkImportLayerFilter"));
    chkImportLayerFilter->setToolTip(
        QStringLiteral("When checked all items on Layers that have been set to hidden/not "
                       "visible will be excluded from the import"));
    chkImportLayerFilter->setGeometry(Twips(150, 1800, 4500, 285));

    fraItems = new QGroupBox(QStringLiteral("Drawing Items to Import"), this);
    fraItems->setObjectName(QStringLiteral("fraItems"));
    fraItems->setGeometry(Twips(120, 3510, 4320, 1800));
    const char* kinds[] = {"Lines", "Text", "Rulers", "Lighting Positions", "Graphic Symbols"};
    for (int i = 0; i < 5; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(kinds[i]), fraItems);
        box->setObjectName(QStringLiteral("chkImportItems"));
        box->setProperty("index", i);
        // Two columns, filled row by row: box 3 lands in column 1, row 1, at 2250, 750 twips.
        box->setGeometry(Twips(150 + (i % 2) * 2100, 330 + (i / 2) * 420, 2040, 285));
        box->setChecked(i < 4);
        chkImportItems.push_back(box);
    }
    // The fifth kind stays hidden and unchecked, so the merge passes it as not wanted.
    chkImportItems[4]->setVisible(false);

    const char* captions[] = {"Select File", "Merge to Current Design", "Close"};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QString::fromLatin1(captions[i]), this);
        button->setObjectName(QStringLiteral("cmdButton"));
        button->setProperty("index", i);
        button->setGeometry(Twips(4620, 3600 + i * 570, 2340, 420));
        // The index is captured by value; a reference to the loop variable would be dead by the
        // time of a click.
        connect(button, &QPushButton::clicked, this, [this, i] { cmdButton_Click(i); });
        cmdButton.push_back(button);
    }
    cmdButton[0]->setProperty("tag", 2336);
    cmdButton[0]->setDefault(true);
    // Comes last because it fills the lists and disables a button made above.
    Form_Load();
}

frmDVDrawingImport::~frmDVDrawingImport() = default;

void frmDVDrawingImport::Form_Load() {
    LocalizeForm(this);
    CenterOnMainWindow(this);
    if (parentWidget()) setWindowIcon(parentWidget()->window()->windowIcon());
    lstImportPage->clear();
    lstTargetPage->clear();
    // An array that was never dimensioned has no upper bound to ask for, so that is tested first.
    // The list then stops at kDrawingCount or at the array's end, whichever is lower.
    if (DrawingSheets.IsCreated())
        for (int i = 1; i <= kDrawingCount && i <= DrawingSheets.UBound(); ++i)
            lstTargetPage->addItem(QString::fromStdString(DrawingSheets(i).Name), i);
    lstTargetPage->setCurrentIndex(0);
    // Stays off until FillImportDrawingList finds a drawing to merge.
    cmdButton[1]->setEnabled(false);
}

// Common entry of the three buttons. Exceptions stop here and are reported, because they must not
// pass through Qt's event loop.
void frmDVDrawingImport::cmdButton_Click(int index) {
    try {
        switch (index) {
            case 0:
                SelectFile();
                break;
            case 1:
                MergeToCurrentDesign();
                break;
            case 2:
                reject();
                break;
            default:
                break;
        }
    } catch (const std::exception& e) {
        ReportEventError(e);
    }
}

void frmDVDrawingImport::SelectFile() {
    FileDialogOptions options;
    options.title = "Select File";
    options.filter = "Darvello Drawings |*.ovd| Darvello Drawing Backups |*.ovb";
    options.filterIndex = 1;
    options.defaultExt = "ovd";
    options.initialFolder = FileDirectory;
    options.flags = cdlOFNHideReadOnly;
    const std::string path = ShowOpenDialog(options);
    if (path.empty()) return;  // cancelled: the window keeps the file it had

    // Stays -1 when the file could not be read, which is different from 0, a file without
    // drawings: the production name is shown for 0 but left blank for -1.
    int16_t count = -1;
    std::string production;
    std::error_code ec;
    // With an error code this test returns false instead of throwing, so an unreachable path gets
    // the same message as a missing one.
    if (!std::filesystem::is_regular_file(path, ec)) {
        MsgBox(GetResourceText(1801) + ": " + path, vbOKOnly);
        FileBusy = 0;
    } else {
        count = ReadPlotPreferences(path, SourceDrawingSheets(), production);
    }
    // The drawings listed from now on are those of this file, or none.
    readPath_ = count >= 1 ? path : std::string();
    // Needs readPath_ to be up to date, since it decides there whether merging is allowed.
    FillImportDrawingList(count);
    lblText[2]->setText(count >= 0 ? QString::fromStdString(production) : QString());
    // A long path shows its start and its file name; the tip holds it whole.
    const QString whole = QString::fromStdString(path);
    fileNameLabel->setToolTip(whole);
    fileNameLabel->setText(
        fileNameLabel->fontMetrics().elidedText(whole, Qt::ElideMiddle, fileNameLabel->width()));
}

// Accepts any count: -1 and 0 give the single placeholder row, and a count above kDrawingCount is
// cut to it.
void frmDVDrawingImport::FillImportDrawingList(int count) {
    lstImportPage->clear();
    const int last = std::min(count, kDrawingCount);
    if (last >= 1 && SourceDrawingSheets().IsCreated()) {
        for (int i = 1; i <= last; ++i)
            lstImportPage->addItem(QString::fromStdString(SourceDrawingSheets()(i).Name),
                                   QString::fromStdString(SourceDrawingSheets()(i).Number).toInt());
    } else {
        // The placeholder takes row 0 just as a real drawing would. The row number alone cannot
        // tell them apart, which is why the merge also depends on readPath_.
        lstImportPage->addItem(QString::fromLatin1(kNoDrawings));
    }
    lstImportPage->setCurrentIndex(0);
    cmdButton[1]->setEnabled(!readPath_.empty() && last >= 1);
}

// Imports the items first and touches the target sheet only when that succeeded. The sheet
// settings come from what SelectFile read earlier, while the items are read from the path now.
void frmDVDrawingImport::MergeToCurrentDesign() {
    if (readPath_.empty() || lstImportPage->currentIndex() < 0 || lstTargetPage->currentIndex() < 0)
        return;
    ImportKindChoice kinds{};
    // A ticked box is passed as -1 and an unticked one as 0, the Visual Basic values for True and
    // False.
    for (size_t i = 0; i < kinds.size(); ++i)
        kinds[i] = static_cast<int16_t>(chkImportItems[i]->isChecked() ? -1 : 0);
    const auto source = static_cast<int16_t>(lstImportPage->currentIndex() + 1);
    const auto target = static_cast<int16_t>(lstTargetPage->currentIndex() + 1);
    const int32_t filter = chkImportLayerFilter->isChecked() ? 1 : 0;
    int16_t result = 0;
    std::vector<std::string> failed;
    {
        // Lives only to the end of this block, so it is gone before any message box below opens.
        const BusyPointer busy;
        result = ImportDrawingFile(readPath_, kinds, source, target, filter, &failed);
    }
    if (result != 0) return;  // the import said why; the design is as it was

    const DrawingSheet& from = SourceDrawingSheets()(source);
    // A reference into the open design's own array, so the assignments below change the design
    // directly.
    DrawingSheet& to = DrawingSheets(target);
    to.Name = from.Name;
    to.MeasX = from.MeasX;
    to.MeasY = from.MeasY;
    to.PageCenterX = from.PageCenterX;
    to.PageCenterY = from.PageCenterY;
    to.PageSize = from.PageSize;
    // A drawing never takes scale 0, which nothing could be drawn at.
    if (from.PageScale > 0.0f)
        to.PageScale = from.PageScale;
    else if (!(to.PageScale > 0.0f))
        to.PageScale = kFallbackScale;
    // The target took over the source's name, so its row in the list has to follow.
    lstTargetPage->setItemText(target - 1, QString::fromStdString(to.Name));
    DesignModified = -1;

    // Merging into a drawing beyond the current count raises the count to reach it: with 3
    // drawings and target 5 it becomes 5, so drawing 4 is counted too. The tabs are rebuilt only
    // in this case.
    if (DrawingCountValue() < target) {
        DrawingCount = std::to_string(target);
        if (RebuildDrawingTabs) RebuildDrawingTabs();
    }
    // A hook that may be unset, hence the test. It runs after the sheet and the count have their
    // final values.
    if (RedrawViews) RedrawViews();
    if (failed.empty()) {
        MsgBox("Import Complete", vbOKOnly);
        return;
    }
    // Reached when the import succeeded but skipped some parts. The sheet settings have been taken
    // over all the same, and each skipped part is listed on a line of its own.
    std::string parts;
    for (const std::string& part : failed) parts += NewLineText + "- " + part;
    MsgBox("The drawing was imported, except for these parts, which could not be read or merged:" +
               parts,
           vbOKOnly | vbExclamation);
}
