/*
 * Sends each event through a try block, so an exception from a handler ends as a message box and a
 * false result for that event, not outside the event loop.
 */
#include "ui/common/application.h"

#include <exception>
#include <stdexcept>

#include "ui/common/formhelpers.h"
#include "ui/common/windowfont.h"

DarvelloApplication::DarvelloApplication(int& argc, char** argv) : QApplication(argc, argv) {
    PinWindowFont();
}

bool DarvelloApplication::notify(QObject* receiver, QEvent* event) {
    try {
        return QApplication::notify(receiver, event);
    } catch (const std::exception& error) {
        ReportEventError(error);
    } catch (...) {
        ReportEventError(std::runtime_error("The step stopped on an error of an unknown kind."));
    }
    return false;
}
