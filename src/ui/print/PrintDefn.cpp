#include "ui/print/PrintDefn.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "print/printdefn.h"
#include "ui/common/formhelpers.h"
#include "ui/shell/localizeform.h"

namespace {

QFont ControlFont() {
    QFont font(QStringLiteral("MS Sans Serif"));
    font.setPointSizeF(8.25);
    return font;
}

QLabel* MakeLabel(QWidget* parent, const char* name, int index, const QRect& place) {
    auto* label = new QLabel(parent);
    label->setObjectName(QString::fromLatin1(name));
    if (index >= 0) label->setProperty("index", index);
    label->setGeometry(place);
    label->setFont(ControlFont());
    label->setWordWrap(true);
    label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    return label;
}

QRadioButton* MakeOption(QWidget* parent, const char* name, int index, const QString& caption,
                         int tag, const QRect& place) {
    auto* option = new QRadioButton(caption, parent);
    option->setObjectName(QString::fromLatin1(name));
    option->setProperty("index", index);
    if (tag > 0) option->setProperty("tag", tag);
    option->setGeometry(place);
    option->setFont(ControlFont());
    return option;
}

QPushButton* MakeButton(QWidget* parent, const char* name, const QString& caption, int tag,
                        const QRect& place) {
    auto* button = new QPushButton(caption, parent);
    button->setObjectName(QString::fromLatin1(name));
    if (tag > 0) button->setProperty("tag", tag);
    button->setGeometry(place);
    button->setFont(ControlFont());
    button->setAutoDefault(false);
    button->setDefault(false);
    return button;
}

QString Q(const std::string& text) {
    QString s = QString::fromStdString(text);
    s.replace(QStringLiteral("\n\r"), QStringLiteral("\n"));
    s.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    return s;
}

}  // namespace

PrintDefn::PrintDefn(const std::string& printerDevice, int16_t printerOrientation,
                     int16_t printerPaper, QWidget* parent)
    : QDialog(parent) {
    setObjectName(QStringLiteral("PrintDefn"));
    setWindowTitle(QStringLiteral("Print Lighting Plot"));
    setProperty("tag", 3020);
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowCloseButtonHint);
    setModal(true);
    setFont(ControlFont());
    setFixedSize(Twips(0, 0, 6795, 6900).size());

    AttrFrame = new QGroupBox(QStringLiteral("Options"), this);
    AttrFrame->setObjectName(QStringLiteral("AttrFrame"));
    AttrFrame->setProperty("tag", 3022);
    AttrFrame->setGeometry(Twips(210, 240, 6375, 4335));
    DefnLabel = MakeLabel(AttrFrame, "DefnLabel", -1, Twips(240, 300, 5925, 465));
    PrintOutOptn = {
        MakeOption(AttrFrame, "PrintOutOptn", 0, QStringLiteral("Drawing tiled on many sheets"),
                   3024, Twips(480, 960, 2775, 840)),
        MakeOption(AttrFrame, "PrintOutOptn", 1, QStringLiteral("Drawing printed on one sheet"),
                   3025, Twips(480, 2040, 2775, 840))};
    ColorFrame = new QGroupBox(QStringLiteral("Print Color"), AttrFrame);
    ColorFrame->setObjectName(QStringLiteral("ColorFrame"));
    ColorFrame->setProperty("tag", 3026);
    ColorFrame->setGeometry(Twips(3720, 840, 2295, 2055));
    ColorOption = {
        MakeOption(ColorFrame, "ColorOption", 0, QString(), 0, Twips(360, 540, 495, 495)),
        MakeOption(ColorFrame, "ColorOption", 1, QString(), 0, Twips(360, 1320, 495, 495))};
    ColorOption[0]->setToolTip(QStringLiteral("Print in Color"));
    ColorOption[1]->setToolTip(QStringLiteral("Print in Monochrome"));
    Label1 = {MakeLabel(ColorFrame, "Label1", 0, Twips(960, 600, 1125, 225)),
              MakeLabel(ColorFrame, "Label1", 1, Twips(960, 1440, 1125, 225))};
    Label1[0]->setText(QStringLiteral("Color"));
    Label1[0]->setProperty("tag", 626);
    Label1[1]->setText(QStringLiteral("Monochrome"));
    Label1[1]->setProperty("tag", 3030);
    Label2 = MakeLabel(AttrFrame, "Label2", -1, Twips(240, 3240, 5925, 915));

    selectedPrinterFrame = new QGroupBox(QStringLiteral("Currently Selected Printer"), this);
    selectedPrinterFrame->setObjectName(QStringLiteral("selectedPrinterFrame"));
    selectedPrinterFrame->setGeometry(Twips(210, 4680, 6375, 1095));
    Label3 = MakeLabel(selectedPrinterFrame, "Label3", -1, Twips(240, 240, 5925, 675));

    Cancel =
        MakeButton(this, "Cancel", QStringLiteral("&Cancel"), 3021, Twips(1380, 5940, 960, 810));
    cmdQuickPrint = MakeButton(this, "cmdQuickPrint", QStringLiteral("&Quick Print"), 0,
                               Twips(2880, 5940, 900, 810));
    cmdQuickPrint->setToolTip(QStringLiteral(
        "Send the drawing directly to the printer without making changes to the printer "
        "settings."));
    OK = MakeButton(this, "OK", QStringLiteral("&Print"), 3052, Twips(4260, 5940, 900, 810));
    OK->setToolTip(QStringLiteral(
        "Select a printer, paper size, orientation and other printing options before printing."));

    connect(PrintOutOptn[0], &QRadioButton::clicked, this, [this] { PrintOutOptn_Click(0); });
    connect(PrintOutOptn[1], &QRadioButton::clicked, this, [this] { PrintOutOptn_Click(1); });
    connect(OK, &QPushButton::clicked, this, &PrintDefn::OK_Click);
    connect(cmdQuickPrint, &QPushButton::clicked, this, &PrintDefn::cmdQuickPrint_Click);
    connect(Cancel, &QPushButton::clicked, this, &PrintDefn::Cancel_Click);

    LocalizeForm(this);
    PrintOutOptn[1]->setChecked(true);
    ColorOption[0]->setChecked(true);
    const int16_t pageRow = DrawingSheets(CurrentDrawing).PageSize;
    Label2->setText(Q(PrintDefnSetupNotes(false, pageRow)));
    const PrintDefnPrinter printer =
        PrintDefnRememberedPrinter(printerDevice, printerOrientation, printerPaper);
    Label3->setText(Q(printer.text));
    cmdQuickPrint->setEnabled(printer.quickPrint);
    DefnLabel->setText(Q(PrintDefnDocumentSize(pageRow, MeasureSystem)));
    CenterOnMainWindow(this);
}

void PrintDefn::PrintOutOptn_Click(int index) {
    try {
        Label2->setText(Q(PrintDefnSetupNotes(index == 0, DrawingSheets(CurrentDrawing).PageSize)));
    } catch (const std::exception& error) {
        ReportEventError(error);
    }
}

void PrintDefn::OK_Click() {
    PrintDefnClose(PrintDefnButton::Print, PrintOutOptn[0]->isChecked(),
                   ColorOption[0]->isChecked());
    accept();
}

void PrintDefn::cmdQuickPrint_Click() {
    PrintDefnClose(PrintDefnButton::QuickPrint, PrintOutOptn[0]->isChecked(),
                   ColorOption[0]->isChecked());
    accept();
}

void PrintDefn::Cancel_Click() {
    PrintDefnClose(PrintDefnButton::Cancel, false, false);
    QDialog::reject();
}

void PrintDefn::reject() {
    // Esc and the title bar's close button count as Cancel.
    Cancel_Click();
}
