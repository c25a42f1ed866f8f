/*
 * Builds the export dialog, turns its controls into a DxfExportOptions and hands that to
 * DxfExportOk. ShowDxfExportDialog first reads which marks the drawing window shows; the
 * constructor keeps them in marks_ as the base for the options made at OK. Within the dialog the
 * chosen path is held by FileNameLabel alone, so the start value, Browse and OK all work through
 * that label. OK closes the dialog only when DxfExportOk returns true; otherwise the user can
 * correct the entries and try again.
 */
#include "ui/interchange/DXFExportSettings.h"

#include <QAction>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"
#include "shell/helptopics.h"
#include "ui/common/drawingwindowhooks.h"
#include "ui/common/formhelpers.h"
#include "ui/interchange/placedcontrol.h"
#include "ui/shell/localizeform.h"

// The controls are children of the dialog or of TextFrame, so Qt deletes them with it. The start
// state is set last, when the controls it touches exist.
DXFExportSettings::DXFExportSettings(const DxfExportOptions& sheetMarks, QWidget* parent)
    : QDialog(parent), marks_(sheetMarks) {
    setObjectName(QStringLiteral("DXFExportSettings"));
    setProperty("tag", 2325);
    setWindowTitle(QStringLiteral("DXF Export File Settings"));
    setWindowFlags(Qt::Dialog | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setFixedSize(Twips(0, 0, 7290, 3510).size());
    if (parent) setWindowIcon(parent->windowIcon());

    FileLabel = PlacedControl(new QLabel(QStringLiteral("File Name:"), this), "FileLabel", 2334,
                              Twips(120, 120, 1200, 255));
    GetDXFFileName = PlacedControl(new QPushButton(QStringLiteral("&Browse"), this),
                                   "GetDXFFileName", 2335, Twips(5880, 60, 1215, 375));
    GetDXFFileName->setProperty("toolTipId", 2336);
    GetDXFFileName->setToolTip(QStringLiteral("Select File"));
    FileNameLabel =
        PlacedControl(new PathLabel(this), "FileNameLabel", 0, Twips(120, 480, 6975, 615));

    TextFrame = PlacedControl(new QGroupBox(QStringLiteral("Export Text Options"), this),
                              "TextFrame", 2326, Twips(120, 1200, 5535, 1815));
    ExTextOption.push_back(
        PlacedControl(new QRadioButton(QStringLiteral("Use Lighting Plot Fonts"), TextFrame),
                      "ExTextOption", 2327, Twips(240, 300, 3000, 285)));
    ExTextOption.push_back(
        PlacedControl(new QRadioButton(QStringLiteral("Convert Fonts to"), TextFrame),
                      "ExTextOption", 2328, Twips(240, 660, 2400, 285)));
    ExTextOption[0]->setProperty("index", 0);
    ExTextOption[1]->setProperty("index", 1);
    Label1 = PlacedControl(new QLabel(QStringLiteral("AutoCAD Style:"), TextFrame), "Label1", 2329,
                           Twips(600, 1020, 1500, 255));
    ACADTextFont = PlacedControl(new QLineEdit(QStringLiteral("STANDARD"), TextFrame),
                                 "ACADTextFont", 0, Twips(2160, 990, 2400, 315));
    ACADTextFont->setToolTip(QStringLiteral("STANDARD"));
    TextScaleLabel = PlacedControl(new QLabel(QStringLiteral("Text Scaling:"), TextFrame),
                                   "TextScaleLabel", 2330, Twips(600, 1380, 1500, 255));
    TextScaling = PlacedControl(new QLineEdit(QStringLiteral("0.80"), TextFrame), "TextScaling", 0,
                                Twips(2160, 1350, 1000, 315));
    TextScaling->setAlignment(Qt::AlignCenter);
    TextScaling->setToolTip(QStringLiteral("Text Scaling:"));

    OKDisplay = PlacedControl(new QPushButton(QStringLiteral("&OK"), this), "OKDisplay", 2482,
                              Twips(5880, 1320, 1215, 375));
    OKDisplay->setDefault(true);
    CancelDisplay = PlacedControl(new QPushButton(QStringLiteral("&Close"), this), "CancelDisplay",
                                  1003, Twips(5880, 1800, 1215, 375));
    Help = PlacedControl(new QPushButton(QStringLiteral("&Help"), this), "Help", 2333,
                         Twips(5880, 2280, 1215, 375));

    connect(ExTextOption[0], &QRadioButton::clicked, this, &DXFExportSettings::ExTextOption_Click);
    connect(ExTextOption[1], &QRadioButton::clicked, this, &DXFExportSettings::ExTextOption_Click);
    connect(GetDXFFileName, &QPushButton::clicked, this, &DXFExportSettings::GetDXFFileName_Click);
    connect(OKDisplay, &QPushButton::clicked, this, &DXFExportSettings::OKDisplay_Click);
    connect(CancelDisplay, &QPushButton::clicked, this, &DXFExportSettings::CancelDisplay_Click);
    connect(Help, &QPushButton::clicked, this, &DXFExportSettings::Help_Click);

    LocalizeForm(this);
    // setChecked does not emit clicked, so the slot is called by hand to bring the dependent
    // controls into line with the option.
    ExTextOption[1]->setChecked(true);
    ExTextOption_Click();
    // A default is worked out only while no export path is held. It is stored in DxfExport,
    // outside the dialog, so it outlasts a Close.
    if (DxfExport.DxfExportPath.empty())
        DxfExport.DxfExportPath = DefaultDxfExportPath(CurrentFileName);
    FileNameLabel->ShowPath(QString::fromStdString(DxfExport.DxfExportPath));
    CenterOnMainWindow(this);
}

void DXFExportSettings::ExTextOption_Click() {
    const bool converted = ExTextOption[1]->isChecked();
    // The list type is spelled out because the braces mix QLineEdit and QLabel pointers, from
    // which no common type can be deduced.
    for (QWidget* w : std::initializer_list<QWidget*>{ACADTextFont, TextScaling, TextScaleLabel})
        w->setEnabled(converted);
}

void DXFExportSettings::GetDXFFileName_Click() {
    const std::string path = GetDxfExportFileName();
    // An empty path changes nothing; the label keeps the path it showed.
    if (!path.empty()) FileNameLabel->ShowPath(QString::fromStdString(path));
}

void DXFExportSettings::OKDisplay_Click() {
    try {
        // Each OK starts from a new copy, so a refused attempt leaves marks_ as the constructor
        // received it.
        DxfExportOptions options = marks_;
        options.keepPlotFonts = ExTextOption[0]->isChecked();
        options.styleName = ACADTextFont->text().toStdString();
        // The scaling is parsed only for converted fonts. With the plot's own fonts the box is
        // disabled, so its text must not block the export, and textScaling keeps the value it had
        // in marks_.
        if (!options.keepPlotFonts &&
            !ParseDxfTextScaling(TextScaling->text().toStdString(), options.textScaling)) {
            MsgBox("The text scaling must be a number above 0, such as 0.80.",
                   vbOKOnly | vbExclamation);
            TextScaling->setFocus();
            return;
        }
        std::string path = FileNameLabel->text().toStdString();
        const bool done = DxfExportOk(path, options);
        // The label is written from path again, done or not, so that it shows what the call left
        // there.
        FileNameLabel->ShowPath(QString::fromStdString(path));
        if (done) accept();
    } catch (const std::exception& error) {
        // Exceptions end here because Qt does not support them passing through its event loop.
        // accept() is then not reached and the dialog stays open.
        ReportEventError(error);
    }
}

void DXFExportSettings::CancelDisplay_Click() {
    reject();
}

void DXFExportSettings::Help_Click() {
    ShowHelpTopic(142);
}

void ShowDxfExportDialog(QWidget& window) {
    DxfExportOptions marks;
    const auto checked = [&window](const char* name) {
        QAction* item = DrawingWindowItem(window, QString::fromLatin1(name));
        // A window without the menu item counts as not showing the mark; the null test must come
        // before isChecked.
        return item != nullptr && item->isChecked();
    };
    marks.sheetOutline = checked("M_ShowSheet");
    marks.titleBlock = checked("M_ShowTitle");
    marks.originMark = checked("mnuViewOrigin");
    // The dialog lives on the stack and goes before its parent window does, so the parent never
    // deletes it.
    DXFExportSettings dialog(marks, &window);
    dialog.exec();
}
