#pragma once
// File > Print > View of the drawing window's 3D view, printed to a PDF file.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QMarginsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPrinter>
#include <QString>
#include <string>

#include "platform/print/printdevice.h"
#include "testing/scripted_ui.h"
#include "ui/cad/frmCAD.h"
#include "ui/qt/print_qt.h"

namespace view3dtest {

// File > Print > View chosen in the window, the printer dialog answered with the PDF file on a
// 30 x 24 in. page a quarter inch in; the one message names the bitmap kept beside the design.
// Returns how many times the dialog showed.
inline int PrintViewToPdf(frmCAD& cad, const QString& pdf, const std::string& bitmap) {
    QtPrintDevice printer;
    PrintDevice* previous = SetPrintDevice(&printer);
    int dialogs = 0;
    printer.SetDialogHandler([pdf, &dialogs](QPrinter& p, int16_t) {
        ++dialogs;
        p.setOutputFormat(QPrinter::PdfFormat);
        p.setOutputFileName(pdf);
        p.setPageSize(QPageSize(QSizeF(30, 24), QPageSize::Inch, QString(), QPageSize::ExactMatch));
        p.setPageMargins(QMarginsF(0.25, 0.25, 0.25, 0.25), QPageLayout::Inch);
        return true;
    });
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        cad.Item("mnuFilePrintView")->trigger();  // File > Print > View
        QApplication::processEvents();
        EXPECT_EQ(ui.Prompts().size(), 1u) << ui.PromptLog();
        if (!ui.Prompts().empty()) {
            EXPECT_EQ(ui.Prompts()[0].text,
                      "View sent to the printer and saved to file with name " + bitmap);
        }
    }
    SetPrintDevice(previous);
    return dialogs;
}

}  // namespace view3dtest
