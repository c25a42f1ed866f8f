// Darvello: the program's entry point.
#include <QApplication>

#include "platform/qt/print_qt.h"
#include "platform/qt/shell_qt.h"
#include "platform/qt/ui_qt.h"
#include "shell/toolbar.h"
#include "shell/versioninfo.h"
#include "shell/windows/frmMain.h"
#include "shell/windowslots.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtUserInterface ui;
    SetUserInterface(&ui);
    QtShellOpener shell;
    SetShellOpener(&shell);
    QtPrintDevice printer;
    SetPrintDevice(&printer);

    BuildVersionTexts();
    // Until start-up reads the settings file, the frame opens as it does
    // without one: maximised, with a normal place of 8000 by 6000 twips.
    WindowSlots(kWindowSlotMain) = {2, 0, 0, 6000, 8000};
    auto* frame = new frmMain;
    InitToolbarMatrix();
    frame->MDIForm_Load();
    frame->show();
    // The frame's own tool bar set until a child window takes over.
    frame->ApplyToolbarForWindow(frame);
    frame->SyncToolbarViewMenu(frame);
    const int result = app.exec();
    delete frame;
    SetPrintDevice(nullptr);
    SetShellOpener(nullptr);
    SetUserInterface(nullptr);
    return result;
}
