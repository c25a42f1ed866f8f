#pragma once
// The program's application object. An error that a window's event handler lets escape (a
// run-time error of the core, or memory run out) is told in a message, as RunEventHandler tells
// one, and the program goes on: without this, the toolkit ends the program there, and the design
// in hand with it, unsaved. It gives every window the program's window font
// (ui/common/windowfont.h) before the first window is made.
#include <QApplication>

class DarvelloApplication : public QApplication {
  public:
    DarvelloApplication(int& argc, char** argv);
    bool notify(QObject* receiver, QEvent* event) override;
};
