// The font families the program accepts: the installed ones plus the Windows
// names the system draws with a metric-compatible family.
#include "ui/qt/fontfamilies.h"

#include <gtest/gtest.h>

#include <QApplication>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <string>
#include <utility>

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

// The tests see the fonts the project installs and no other, whatever else the machine has, as
// a fresh machine would show them: Arial, the font every font of a design starts as, drawn with
// Liberation Sans through the system's aliases, and a design's empty font name drawn with it too.
TEST(FontFamilies, TheTestsSeeOnlyTheFontsTheProjectInstalls) {
    EnsureApplication();
    QStringList families;  // the toolkit's generic names aside
    for (const QString& family : QFontDatabase::families())
        if (family != "Sans Serif" && family != "Serif" && family != "Monospace")
            families.append(family);
    families.sort();
    EXPECT_EQ(families.join(", ").toStdString(),
              "DejaVu Sans, DejaVu Sans Mono, DejaVu Serif, Liberation Mono, Liberation Sans, "
              "Liberation Serif");
    const std::pair<const char*, const char*> drawn[] = {{"Arial", "Liberation Sans"},
                                                         {"", "Liberation Sans"},
                                                         {"  ", "Liberation Sans"},
                                                         {"Times New Roman", "Liberation Serif"},
                                                         {"DejaVu Serif", "DejaVu Serif"}};
    for (const auto& [name, family] : drawn)
        EXPECT_EQ(QFontInfo(DesignFont(std::string(name))).family().toStdString(), family)
            << '"' << name << '"';
}

}  // namespace
