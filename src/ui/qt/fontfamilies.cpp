/*
 * Builds one sorted list of family names from Qt's font database and a table of Windows aliases,
 * and separately turns a design's font name into a QFont without checking it against that list.
 */
#include "ui/qt/fontfamilies.h"

#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>

namespace {

struct MetricAlias {
    const char* windowsName;
    const char* family;
};

// Families drawn with the same advance widths as the Windows fonts they
// stand for, so that text placed on a plot keeps its length.
constexpr MetricAlias kMetricAliases[] = {
    {"Arial", "Liberation Sans"},
    {"Helvetica", "Liberation Sans"},
    {"Arial Narrow", "Liberation Sans Narrow"},
    {"Times New Roman", "Liberation Serif"},
    {"Times", "Liberation Serif"},
    {"Courier New", "Liberation Mono"},
    {"Courier", "Liberation Mono"},
    {"Calibri", "Carlito"},
    {"Cambria", "Caladea"},
};

QString ResolvedFamily(const QString& name) {
    QFont font(name);
    // QFont keeps the name asked for; QFontInfo reports the family actually matched to it.
    return QFontInfo(font).family();
}

}  // namespace

QStringList MetricAliasNames(const QStringList& installed, QString (*resolve)(const QString&)) {
    QStringList names;
    for (const MetricAlias& alias : kMetricAliases) {
        const QString name = QString::fromLatin1(alias.windowsName);
        const QString family = QString::fromLatin1(alias.family);
        // Already in the installed list, so adding it again would list it twice.
        if (installed.contains(name, Qt::CaseInsensitive)) continue;
        if (!installed.contains(family, Qt::CaseInsensitive)) continue;
        // An installed substitute is not enough: if "Arial" resolved to "DejaVu Sans", text widths
        // would change, so the name is left out.
        if (resolve(name).compare(family, Qt::CaseInsensitive) != 0) continue;
        names.append(name);
    }
    return names;
}

const QStringList& InstalledFontFamilies() {
    // Filled on the first call, which needs a QGuiApplication, and not refreshed for fonts
    // installed later.
    static const QStringList families = [] {
        QStringList list = QFontDatabase::families();
        list.append(MetricAliasNames(list, ResolvedFamily));
        list.sort(Qt::CaseInsensitive);
        return list;
    }();
    return families;
}

QString DesignFontFamily(const QString& name) {
    // Trimming serves only this test: " Arial " comes back with its blanks.
    if (name.trimmed().isEmpty()) return QStringLiteral("Arial");
    return name;
}

QString DesignFontFamily(const std::string& name) {
    return DesignFontFamily(QString::fromStdString(name));
}

QFont DesignFont(const QString& name) {
    return QFont(DesignFontFamily(name));
}

QFont DesignFont(const std::string& name) {
    return DesignFont(QString::fromStdString(name));
}
