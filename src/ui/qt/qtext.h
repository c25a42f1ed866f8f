#pragma once
// The program's texts (std::string, UTF-8) as Qt's, for the windows' files.
#include <QString>
#include <string>

namespace qtext {

inline QString Q(const std::string& text) {
    return QString::fromStdString(text);
}

}  // namespace qtext
