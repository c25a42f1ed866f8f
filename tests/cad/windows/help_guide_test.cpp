// The guide the program ships, reached as the user reaches it (Help > Contents, then its links),
// says what the program does: Esc ends the Select tool's rectangle only and the right button
// ends the other tools; the start page shows at start-up only in viewer mode; and a page tells
// how selection groups stay, are saved with the design and are let go.
#include <gtest/gtest.h>

#include <QAction>
#include <QRegularExpression>
#include <QString>
#include <QStringList>
#include <QTabWidget>
#include <QTableWidget>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <map>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/userfolders.h"
#include "platform/shell/shellopen.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"

namespace cadwindowtest {
namespace {

QString ReadPage(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return QString::fromStdString(std::string{std::istreambuf_iterator<char>(in), {}});
}

// The text of a page without its tags, one sentence a line.
QStringList Sentences(const QString& html) {
    QString text = html;
    text.remove(QRegularExpression(QStringLiteral("<[^>]*>")));
    text.replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    text.replace(QStringLiteral("&amp;"), QStringLiteral("&"));
    text = text.simplified();
    return text.split(QRegularExpression(QStringLiteral("(?<=[.:;])\\s+")), Qt::SkipEmptyParts);
}

// The sentences of the guide's library editors page.
QStringList LibraryEditorsSentences() {
    return Sentences(
        ReadPage(std::filesystem::path(DARVELLO_SHIPPED_DOCS) / "HTML" / "library_editors.html"));
}

// True when a sentence names `what` and `thing` ("picture", "database"), and says "no <thing>"
// exactly when `has` is false.
bool SaysOf(const QStringList& sentences, const QString& what, const QString& thing, bool has) {
    for (const QString& sentence : sentences)
        if (sentence.contains(what) && sentence.contains(thing) &&
            sentence.contains(QStringLiteral("no ") + thing) != has)
            return true;
    return false;
}

TEST_F(CadWindowTest, TheShippedGuideDescribesTheProgram) {
    frmCAD* cad = ShowCad();
    BrowserDirectory = DARVELLO_SHIPPED_DOCS;
    RecordingShellOpener opener;
    ScopedShellOpener scope(opener);
    {
        ScriptedUi ui;
        cad->Item("mnuHelpContents")->trigger();
    }
    ASSERT_EQ(opener.Opened().size(), 1u);
    const std::string link = opener.Opened()[0];
    ASSERT_EQ(link.rfind("file://", 0), 0u) << link;
    const std::filesystem::path index = link.substr(7);
    const std::filesystem::path folder = index.parent_path();

    // Every page the contents link to, and the contents themselves.
    std::map<std::string, QString> pages{{index.filename().string(), ReadPage(index)}};
    const QRegularExpression href(QStringLiteral("href=\"([a-z_]+\\.html)\""));
    for (auto m = href.globalMatch(pages.begin()->second); m.hasNext();) {
        const std::string name = m.next().captured(1).toStdString();
        ASSERT_TRUE(std::filesystem::exists(folder / name)) << name;
        pages[name] = ReadPage(folder / name);
    }
    ASSERT_TRUE(pages.count("selection_groups.html")) << "the contents link the selection page";

    bool rightButtonEnds = false;
    for (const auto& [name, html] : pages) {
        for (const QString& sentence : Sentences(html)) {
            SCOPED_TRACE(name + ": " + sentence.toStdString());
            // Esc belongs to the Select tool alone.
            if (sentence.contains(QStringLiteral("Esc"))) {
                EXPECT_TRUE(sentence.contains(QStringLiteral("Select")) ||
                            sentence.contains(QStringLiteral("selection")) ||
                            sentence.contains(QStringLiteral("no other tool")));
            }
            // The start page at start-up is the viewer's.
            if (sentence.contains(QStringLiteral("start page"), Qt::CaseInsensitive) &&
                sentence.contains(QStringLiteral("start"))) {
                EXPECT_TRUE(sentence.contains(QStringLiteral("view")) ||
                            sentence.contains(QStringLiteral("Quick Links")));
            }
            if (sentence.contains(QStringLiteral("right mouse button ends")))
                rightButtonEnds = true;
        }
    }
    EXPECT_TRUE(rightButtonEnds) << "the guide says how a tool's run ends";

    const QString groups = pages["selection_groups.html"];
    for (const char* told : {"saved with the design", "highlight", "Explode Selected Group",
                             "Explode All Selected Groups", "Ctrl"})
        EXPECT_TRUE(groups.contains(QString::fromLatin1(told))) << told;
}

// The library editors' page says of the distribution and grip windows what their tabs show: a
// tab with a picture column is named as showing a picture, every other one (or its window, when
// none of its tabs has one) as showing none, and no sentence gives every row a picture.
TEST_F(CadWindowTest, TheGuideSaysWhichEquipmentTabsShowAPicture) {
    ShowCad();
    const QStringList sentences = LibraryEditorsSentences();
    ASSERT_FALSE(sentences.isEmpty());
    const auto said = [&](const QString& what, bool picture) {
        return SaysOf(sentences, what, QStringLiteral("picture"), picture);
    };
    for (const QString& sentence : sentences) {
        EXPECT_FALSE(sentence.contains(QStringLiteral("ach row shows a picture")) ||
                     sentence.contains(QStringLiteral("very row shows a picture")))
            << sentence.toStdString();
    }
    frmDistroLib distro;
    frmGripLib grip;
    const std::pair<frmEquipmentLib*, QString> windows[] = {
        {&distro, QStringLiteral("distribution window")}, {&grip, QStringLiteral("grip window")}};
    int withPicture = 0;
    for (const auto& [window, name] : windows) {
        std::vector<std::pair<QString, bool>> tabs;
        bool anyPicture = false;
        for (int t = 0; t < window->Tabs->count(); ++t) {
            const QTableWidget* grid = window->DistroGrid.at(static_cast<size_t>(t));
            bool picture = false;
            for (int c = 0; c < grid->columnCount(); ++c)
                picture = picture || (grid->horizontalHeaderItem(c) &&
                                      grid->horizontalHeaderItem(c)->text() == "Image");
            tabs.emplace_back(window->Tabs->tabText(t).remove(QLatin1Char('&')), picture);
            anyPicture = anyPicture || picture;
            withPicture += picture;
        }
        for (const auto& [tab, picture] : tabs) {
            SCOPED_TRACE((tab + " of the " + name).toStdString());
            if (picture || anyPicture)
                EXPECT_TRUE(said(tab + " tab", picture));
            else
                EXPECT_TRUE(said(name, false));
        }
    }
    EXPECT_EQ(withPicture, 1) << "the Distribution tab alone";
}

// The library editors' page says which tabs of the expendables editor list the makers'
// database files beside the design's own list: each tab that holds a database grid is named in a
// sentence about the database, and each that holds none is said to have no database.
TEST_F(CadWindowTest, TheGuideSaysWhichExpendablesTabsListADatabase) {
    ShowCad();
    const QStringList sentences = LibraryEditorsSentences();
    ASSERT_FALSE(sentences.isEmpty());
    frmExpendLib window;
    int withDatabase = 0;
    for (int t = 0; t < window.TabStrip1->count(); ++t) {
        const QString tab = window.TabStrip1->tabText(t).remove(QLatin1Char('&'));
        SCOPED_TRACE(tab.toStdString());
        bool database = false;
        for (size_t g = 4; g < window.DataGrid.size(); ++g)
            database = database || window.TabStrip1->widget(t)->isAncestorOf(window.DataGrid[g]);
        withDatabase += database;
        EXPECT_TRUE(SaysOf(sentences, tab, QStringLiteral("database"), database))
            << (database ? "named with its database" : "no database");
    }
    EXPECT_EQ(withDatabase, 3) << "the filters, gobos and lamps";
}

}  // namespace
}  // namespace cadwindowtest
