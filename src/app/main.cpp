// Darvello: the program's entry point.
#include <string>
#include <vector>

#include "shell/programstate.h"
#include "shell/startup.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/application.h"
#include "ui/online/frmCloudServices.h"
#include "ui/qt/keyring_qt.h"
#include "ui/qt/print_qt.h"
#include "ui/qt/scene3d_view.h"
#include "ui/qt/shell_qt.h"
#include "ui/qt/svgdrawing_qt.h"
#include "ui/qt/ui_qt.h"
#include "ui/shell/frmMain.h"
#include "ui/shell/startupwindows.h"

int main(int argc, char** argv) {
    // Every global gets its start value from its area's reset routine.
    ResetProgramState();
    // The web pages of the cloud window share the windows' OpenGL contexts.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    DarvelloApplication app(argc, argv);
    QtUserInterface ui;
    SetUserInterface(&ui);
    QtShellOpener shell;
    SetShellOpener(&shell);
    QtPrintDevice printer;
    SetPrintDevice(&printer);
    SetSvgDrawingReader(ReadSvgDrawing);
    QtSecretKeyring keyring;
    SetKeyring(&keyring);

    StartUpHooks hooks = ProgramStartUpHooks();
    // The cloud window joins the windows the frame makes on demand.
    hooks.CreateMainFrame = [create = hooks.CreateMainFrame] {
        if (create) create();
        if (frmMain* frame = StartUpMainFrame()) RegisterCloudWindow(*frame);
    };
    Main(CommandLineText(std::vector<std::string>(argv + 1, argv + argc)), hooks);
    // Once the start is over, with its windows up, the 3D views' OpenGL context is made and its
    // programs compiled on a thread of their own: the first 3D view opened finds them ready.
    Scene3DView::PrepareProgramOpenGLWhenIdle();
    const int result = app.exec();

    delete StartUpMainFrame();
    SetSvgDrawingReader({});
    SetKeyring(nullptr);
    SetPrintDevice(nullptr);
    SetShellOpener(nullptr);
    SetUserInterface(nullptr);
    return result;
}
