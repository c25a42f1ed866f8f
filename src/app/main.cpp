// Darvello: the program's entry point.
#include <QApplication>
#include <string>
#include <vector>

#include "platform/qt/ui_qt.h"
#include "shell/startup.h"
#include "shell/windows/startupwindows.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QtUserInterface ui;
    ScopedUserInterface scoped(ui);
    Main(CommandLineText(std::vector<std::string>(argv + 1, argv + argc)), QtStartUpHooks());
    return app.exec();
}
