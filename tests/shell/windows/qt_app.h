#pragma once
// One QApplication for the whole test program, made by the first test that
// needs it and kept to the end.
#include <QApplication>
#include <QString>
#include <ostream>

#include "ui/common/application.h"

// Shows a QString as its text in test failure messages.
inline void PrintTo(const QString& text, std::ostream* os) {
    *os << '"' << text.toStdString() << '"';
}

namespace shelltest {

inline void EnsureQtApplication() {
    if (QApplication::instance() == nullptr) {
        static int argc = 1;
        static char name[] = "test_shell_ui";
        static char* argv[] = {name, nullptr};
        new DarvelloApplication(argc, argv);
    }
}

}  // namespace shelltest
