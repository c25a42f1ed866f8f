/*
 * Turns a failed sort into the single message the user sees: FailureDescription makes text of the
 * exception, SortFailureText adds the sort's own lines, and ReportSortFailure shows the result.
 */
#include "model/sort_shell.h"

#include <new>

#include "model/programvalues.h"
#include "platform/ui/userinterface.h"

std::string SortFailureText(const std::string& description, const std::vector<std::string>& lines) {
    std::string text = description;
    for (const std::string& line : lines) {
        text += NewLineText;
        text += line;
    }
    return text;
}

void ReportSortFailure(const std::string& description, const std::vector<std::string>& lines) {
    MsgBox(SortFailureText(description, lines), vbOKOnly);
}

std::string FailureDescription(const std::exception& e) {
    if (const auto* vb = dynamic_cast<const VbError*>(&e)) return vb->Description();
    // The what() text of bad_alloc differs between standard libraries, so a fixed wording replaces
    // it.
    if (dynamic_cast<const std::bad_alloc*>(&e)) return "Out of memory";
    return e.what();
}
