#pragma once
// The font families the program may name: every family installed, plus the
// common Windows family names that the system draws with a metric-compatible
// family (Arial with Liberation Sans, for instance), so that designs and
// libraries made with those names open without asking for a substitute.
#include <QStringList>

const QStringList& InstalledFontFamilies();

// The Windows names added for the families installed (`installed`), given
// the family the system resolves each name to (`resolve`). A name is added
// only when it resolves to its metric-compatible family.
QStringList MetricAliasNames(const QStringList& installed, QString (*resolve)(const QString&));
