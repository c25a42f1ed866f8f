#include "attributes/rigformtexts.h"

#include <string>

#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/programvalues.h"
#include "platform/ui/userinterface.h"

bool ReadFieldNumber(const std::string& text, double& value) {
    std::string plain = text;
    // The decimal separator may be a comma; thousands are never grouped in these fields.
    if (plain.find('.') == std::string::npos) {
        const auto comma = plain.find(',');
        if (comma != std::string::npos && plain.find(',', comma + 1) == std::string::npos)
            plain[comma] = '.';
    }
    if (plain.find(',') != std::string::npos) return false;
    if (!vb::IsNumeric(plain)) return false;
    try {
        value = vb::CDbl(plain);
    } catch (const VbError&) {
        return false;
    }
    return true;
}

double LeadingFieldNumber(const std::string& text) {
    try {
        return vb::Val(text);
    } catch (const VbError&) {
        return 0;
    }
}

void FieldTextFaults::Add(const std::string& caption, const std::string& text) {
    lines_.push_back(caption + " \"" + text + "\"");
}

std::string FieldTextFaults::Message() const {
    std::string message = "Invalid entry syntax";
    for (const std::string& line : lines_) message += NewLineText + line;
    return message;
}

void FieldTextFaults::Report() const {
    if (!Empty()) MsgBox(Message(), vbOKOnly | vbExclamation);
}
