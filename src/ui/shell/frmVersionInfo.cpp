#include "ui/shell/frmVersionInfo.h"

#include <QPushButton>
#include <QResizeEvent>
#include <QTextEdit>

#include "model/programvalues.h"
#include "platform/print/printdevice.h"
#include "shell/mainframe.h"
#include "ui/common/formhelpers.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/toolbaricons.h"

frmVersionInfo::frmVersionInfo(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("frmVersionInfo"));
    setWindowFlags(windowFlags() & ~Qt::WindowMinimizeButtonHint);
    setSizeGripEnabled(true);
    setWindowTitle(ResourceText(8).remove(QLatin1Char('&')));
    QWidget* main = MainFrameWindow();
    setWindowIcon(main && !main->windowIcon().isNull() ? main->windowIcon() : ProgramIcon());

    RichTextBox1 = new QTextEdit(this);
    RichTextBox1->setObjectName(QStringLiteral("RichTextBox1"));
    RichTextBox1->setGeometry(30 / kTwipsPerPixel, 30 / kTwipsPerPixel, 5835 / kTwipsPerPixel,
                              4425 / kTwipsPerPixel);
    RichTextBox1->setAcceptRichText(false);
    RichTextBox1->setPlainText(QtPromptText(InfoText));
    RichTextBox1->setReadOnly(true);

    const int captions[] = {1003, 1010};
    const int lefts[] = {4800, 3405};
    for (int i = 0; i < 2; ++i) {
        auto* button = new QPushButton(ResourceText(captions[i]), this);
        button->setObjectName(QStringLiteral("Command1"));
        button->setProperty("index", i);
        button->setProperty("tag", captions[i]);
        button->setGeometry(lefts[i] / kTwipsPerPixel, 4590 / kTwipsPerPixel, 1200 / kTwipsPerPixel,
                            315 / kTwipsPerPixel);
        connect(button, &QPushButton::clicked, this, [this, i] { Command1_Click(i); });
        Command1.push_back(button);
    }
    Command1[0]->setDefault(true);
    resize(6150 / kTwipsPerPixel, 5010 / kTwipsPerPixel);
    CenterOnMainWindow(this);
}

void frmVersionInfo::Command1_Click(int index) {
    if (index == 0) accept();
    if (index == 1) PrintText();
}

void frmVersionInfo::PrintText() {
    PrintDevice& printer = CurrentPrintDevice();
    const std::string device = printer.DeviceName();
    const int16_t orientation = printer.Orientation();
    if (!printer.ShowPrinterDialog(kPrintDialogSetup)) return;
    if (printer.StartDocument(windowTitle().toStdString())) {
        printer.PrintText("");
        printer.PrintText(RichTextBox1->toPlainText().toStdString());
        if (!printer.EndDocument()) printer.AbortDocument();
    }
    if (printer.DeviceName() == device) printer.SetOrientation(orientation);
}

void frmVersionInfo::resizeEvent(QResizeEvent* event) {
    QDialog::resizeEvent(event);
    // Places in twips from the window's outer size.
    const int w = frameGeometry().width() * kTwipsPerPixel;
    int h = frameGeometry().height() * kTwipsPerPixel;
    if (h <= 1500) {
        h = 1500;
        const int chrome = frameGeometry().height() - height();
        resize(width(), 1500 / kTwipsPerPixel - chrome);
    }
    RichTextBox1->setGeometry(0, 0, (w - 290) / kTwipsPerPixel, (h - 1000) / kTwipsPerPixel);
    Command1[0]->move((w - 1500) / kTwipsPerPixel, (h - 960) / kTwipsPerPixel);
    Command1[1]->move((w - 2900) / kTwipsPerPixel, (h - 950) / kTwipsPerPixel);
}
