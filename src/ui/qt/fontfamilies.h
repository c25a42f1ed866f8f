#pragma once
// The font families the program may name: every family installed, plus the
// common Windows family names that the system draws with a metric-compatible
// family (Arial with Liberation Sans, for instance), so that designs and
// libraries made with those names open without asking for a substitute.
#include <QFont>
#include <QString>
#include <QStringList>
#include <string>

const QStringList& InstalledFontFamilies();

// The Windows names added for the families installed (`installed`), given
// the family the system resolves each name to (`resolve`). A name is added
// only when it resolves to its metric-compatible family.
QStringList MetricAliasNames(const QStringList& installed, QString (*resolve)(const QString&));

// The family a design's font name stands for (a report's, a label's, a legend's, a text's): the
// name itself, or where it is empty or only blanks the font every font of a design starts as,
// Arial. The toolkit would give an empty family the first family of its list, which differs
// from one machine to the next and is rarely a text font.
QString DesignFontFamily(const QString& name);
QString DesignFontFamily(const std::string& name);
// A font of that family.
QFont DesignFont(const QString& name);
QFont DesignFont(const std::string& name);
