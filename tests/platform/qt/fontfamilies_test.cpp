// The font families the program accepts: the installed ones plus the Windows
// names the system draws with a metric-compatible family.
#include "ui/qt/fontfamilies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontInfo>

#include "testing/qt_application.h"

namespace {

QString ToLiberation(const QString& name) {
    if (name == "Arial" || name == "Helvetica") return "Liberation Sans";
    if (name == "Times New Roman") return "Liberation Serif";
    return "DejaVu Sans";
}

TEST(FontFamilies, WindowsNamesAreAddedOnlyWhenTheyResolveToTheirMetricFamily) {
    struct Case {
        const char* what;
        QStringList installed;
        QStringList want;
    } const cases[] = {
        {"sans and serif installed",
         {"DejaVu Sans", "Liberation Sans", "Liberation Serif"},
         {"Arial", "Helvetica", "Times New Roman"}},
        // Liberation Mono is installed, but Courier New resolves elsewhere.
        {"mono resolving elsewhere", {"Liberation Mono"}, {}},
        {"no metric family installed", {"DejaVu Sans"}, {}},
        {"real Arial installed", {"Arial", "Liberation Sans"}, {"Helvetica"}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(MetricAliasNames(c.installed, ToLiberation), c.want) << c.what;
}

TEST(FontFamilies, ArialIsAcceptedWhereTheSystemDrawsItWithLiberationSans) {
    EnsureApplication();
    const QStringList& families = InstalledFontFamilies();
    EXPECT_FALSE(families.isEmpty());
    const bool liberation = families.contains("Liberation Sans");
    const bool arialDrawnByIt = QFontInfo(QFont("Arial")).family() == "Liberation Sans";
    if (!liberation || !arialDrawnByIt) GTEST_SKIP() << "no Liberation Sans standing in for Arial";
    EXPECT_TRUE(families.contains("Arial"));
}

}  // namespace
