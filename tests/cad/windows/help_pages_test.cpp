// Every help topic a window opens is a page the program ships, and the page tells of that
// window's own controls by the captions the window shows; each window's Help button opens its
// topic, and says so in a message when no browser could be started to show it.
#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QGroupBox>
#include <QLabel>
#include <QMdiSubWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTimer>
#include <QToolBar>
#include <QTreeWidget>
#include <QTreeWidgetItemIterator>
#include <QUrl>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "cues/dmxstate.h"
#include "model/plot_tables.h"
#include "model/userfolders.h"
#include "platform/dmx/oladmx.h"
#include "platform/resources/embedded.h"
#include "platform/shell/shellopen.h"
#include "plot_scenario_design.h"
#include "shell/helptopics.h"
#include "shell/startpage.h"
#include "testing/temp_folder.h"
#include "testing/test_images.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmHolderAttr.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/common/formhelpers.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/cues/frmDMXSetup.h"
#include "ui/dataedit/frmDataEdit.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"
#include "ui/libraries/frmInstEdit.h"
#include "ui/qt/ui_qt.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmPrintOrder.h"
#include "ui/reports/frmReportWriter.h"
#include "ui/settings/frmDrawingSettings.h"
#include "ui/settings/frmPageSettings.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/settings/frmTitleBlockSettings.h"
#include "ui/shell/frmMain.h"

namespace {

using plotscenario::ScenarioTest;

// A window that opens a help topic: made as its command makes it, the tab that chooses the topic
// (the object name of its tab bar or tab widget and the tab, or none when one topic serves the
// whole window), and the object name of its Help button (none for a window that hides it).
struct HelpWindow {
    int16_t topic;
    const char* name;
    std::function<QWidget*(QWidget*)> make;
    const char* tabs;
    int tab;
    const char* helpButton;
};

template <class W>
std::function<QWidget*(QWidget*)> MakeWindow() {
    return [](QWidget* parent) { return new W(parent); };
}

std::vector<HelpWindow> HelpWindows() {
    const auto holder = [](QWidget* p) {
        auto* w = new frmHolderAttr(p);
        w->LoadPosition(1);
        return w;
    };
    const auto cable = [](QWidget* p) {
        auto* w = new frmCableAttr(p);
        w->LoadCable(1);
        return w;
    };
    const auto dataEdit = [](QWidget* p) { return new frmDataEdit([] { return int32_t{0}; }, p); };
    // As Inventory > Instruments opens it.
    const auto instEdit = [](QWidget* p) {
        auto* w = new frmInstEdit(p);
        w->Form_Load();
        w->TabStrip1->setCurrentIndex(0);
        return w;
    };
    return {
        {13, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 0, "PipeSettingsHelp"},
        {14, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 1, "PipeSettingsHelp"},
        {66, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 2, "PipeSettingsHelp"},
        {68, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 3, "PipeSettingsHelp"},
        {31, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 4, "PipeSettingsHelp"},
        {41, "frmPipeSettings", MakeWindow<frmPipeSettings>(), "TabStrip1", 5, "PipeSettingsHelp"},
        {125, "frmExpendLib", MakeWindow<frmExpendLib>(), "TabStrip1", 0, nullptr},
        {32, "frmExpendLib", MakeWindow<frmExpendLib>(), "TabStrip1", 1, nullptr},
        {24, "frmExpendLib", MakeWindow<frmExpendLib>(), "TabStrip1", 2, nullptr},
        {50, "frmExpendLib", MakeWindow<frmExpendLib>(), "TabStrip1", 3, nullptr},
        {42, "frmPageSettings", MakeWindow<frmPageSettings>(), nullptr, 0, "cmdHelp"},
        {46, "frmDrawingSettings", MakeWindow<frmDrawingSettings>(), nullptr, 0, "cmdHelp"},
        {80, "frmReportWriter", MakeWindow<frmReportWriter>(), nullptr, 0, "HelpButton"},
        {88, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 0, "SystemSettingsHelp"},
        {91, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 1, "SystemSettingsHelp"},
        {89, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 2, "SystemSettingsHelp"},
        {81, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 3, "SystemSettingsHelp"},
        {96, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 4, "SystemSettingsHelp"},
        {97, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 5, "SystemSettingsHelp"},
        {1000, "frmProjectProp", MakeWindow<frmProjectProp>(), "TabStrip1", 6,
         "SystemSettingsHelp"},
        {87, "frmTitleBlockSettings", MakeWindow<frmTitleBlockSettings>(), nullptr, 0,
         "SystemSettingsHelp"},
        {94, "frmDataEdit", dataEdit, nullptr, 0, "Help"},
        {123, "frmInstEdit", instEdit, nullptr, 0, "cmdHelp"},
        {130, "frmGripLib", MakeWindow<frmGripLib>(), "TabStrip1", 0, "cmdHelp"},
        {131, "frmGripLib", MakeWindow<frmGripLib>(), "TabStrip1", 1, "cmdHelp"},
        {132, "frmGripLib", MakeWindow<frmGripLib>(), "TabStrip1", 2, "cmdHelp"},
        {127, "frmGripLib", MakeWindow<frmGripLib>(), "TabStrip1", 3, "cmdHelp"},
        {133, "frmDistroLib", MakeWindow<frmDistroLib>(), "DistroTab", 0, "cmdHelp"},
        {136, "frmDistroLib", MakeWindow<frmDistroLib>(), "DistroTab", 1, "cmdHelp"},
        {136, "frmCableAttr", cable, nullptr, 0, "EditHelp"},
        {137, "frmPrintOrder", MakeWindow<frmPrintOrder>(), nullptr, 0, "HelpButton"},
        {138, "PrintReport", MakeWindow<PrintReport>(), nullptr, 0, "HelpButton"},
        {143, "frmHolderAttr", holder, nullptr, 0, "PipeAttrHelp"},
        {1001, "frmSystemProp", MakeWindow<frmSystemProp>(), nullptr, 0, "Command2_2"},
    };
}

// Shows tab `tab` of the window's tab bar or tab widget named `name`.
void ShowTab(QWidget* window, const char* name, int tab) {
    QWidget* tabs = window->findChild<QWidget*>(QString::fromLatin1(name));
    ASSERT_NE(tabs, nullptr) << name;
    if (auto* widget = qobject_cast<QTabWidget*>(tabs))
        widget->setCurrentIndex(tab);
    else if (auto* bar = qobject_cast<QTabBar*>(tabs))
        bar->setCurrentIndex(tab);
    else
        FAIL() << name << " is no tab bar";
    QApplication::processEvents();
}

// A caption as the page writes it: without the key letter's mark, its lines run together, and
// without a closing colon.
QString CaptionAsWritten(QString text) {
    text.replace(QStringLiteral("&&"), QStringLiteral("\x01"));
    text.remove(QLatin1Char('&'));
    text.replace(QLatin1Char('\x01'), QLatin1Char('&'));
    text = text.simplified();
    while (text.endsWith(QLatin1Char(':'))) text.chop(1);
    return text.trimmed();
}

// The captions of the controls the window shows: buttons, check boxes, options, frames, labels
// that hold words and the tabs of its tab bars.
std::set<QString> ShownCaptions(QWidget* window) {
    std::set<QString> out;
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    // A caption holds a word; a label of a unit ("ft.", "lb.") holds none.
    const auto add = [&out](const QString& text, int letters = 2) {
        const QString plain = CaptionAsWritten(text);
        if (plain.contains(QRegularExpression(QStringLiteral("[A-Za-z]{%1}").arg(letters))))
            out.insert(plain);
    };
    // Labels that show a value (the program's build number) or a sentence of advice, not the
    // name of a control.
    const QRegularExpression version(QStringLiteral("\\d+\\.\\d+\\.\\d+"));
    const auto caption = [&version](const QString& text) {
        return !version.match(text).hasMatch() && text.simplified().count(QLatin1Char(' ')) < 6;
    };
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>())
        if (shown(button) &&
            (qobject_cast<QPushButton*>(button) || qobject_cast<QCheckBox*>(button) ||
             qobject_cast<QRadioButton*>(button)))
            add(button->text());
    for (QGroupBox* frame : window->findChildren<QGroupBox*>())
        if (shown(frame)) add(frame->title());
    for (QLabel* label : window->findChildren<QLabel*>())
        if (shown(label) && !Qt::mightBeRichText(label->text()) &&
            !qobject_cast<QTabBar*>(label->parentWidget()) && caption(label->text()))
            add(label->text(), 3);
    for (QTabBar* bar : window->findChildren<QTabBar*>())
        if (shown(bar))
            for (int t = 0; t < bar->count(); ++t)
                if (bar->isTabVisible(t)) add(bar->tabText(t));
    return out;
}

// The captions the window shows on every page of every tab bar.
std::set<QString> CaptionsOnEveryPage(QWidget* window) {
    std::set<QString> out = ShownCaptions(window);
    for (QTabBar* bar : window->findChildren<QTabBar*>()) {
        const int current = bar->currentIndex();
        for (int t = 0; t < bar->count(); ++t) {
            bar->setCurrentIndex(t);
            QApplication::processEvents();
            const std::set<QString> page = ShownCaptions(window);
            out.insert(page.begin(), page.end());
        }
        bar->setCurrentIndex(current);
    }
    return out;
}

std::string ReadHelpFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), {});
}

// The words of a page (or of a part of it) as a reader sees them: no tags, entities read.
QString PageWords(const std::string& html) {
    QTextDocument document;
    document.setHtml(QString::fromStdString(html));
    return document.toPlainText().simplified();
}

// The topic's page file and anchor ("" for none), below the shipped help folder.
std::pair<std::string, std::string> TopicFile(int16_t topic) {
    std::string page = HelpTopicPageFor(topic).page;
    std::string anchor;
    if (size_t hash = page.find('#'); hash != std::string::npos) {
        anchor = page.substr(hash + 1);
        page.erase(hash);
    }
    std::replace(page.begin(), page.end(), '\\', '/');
    return {std::string(DARVELLO_SHIPPED_DOCS) + page, anchor};
}

// With a browser the guide's page opens without a word; without one, the user is told once, in
// a sentence that names the page's file.
void ExpectToldWhenNoBrowser(const ScriptedUi& ui, bool browser, const std::string& file) {
    if (browser) {
        EXPECT_TRUE(ui.Prompts().empty());
        return;
    }
    ASSERT_EQ(ui.Prompts().size(), 1u);
    EXPECT_EQ(ui.Prompts()[0].text,
              "No web browser could be started to show the guide: install one and choose the "
              "command again, or open the guide's file in one yourself. The file is:\n" +
                  file);
}

// The part of a page from the element with the anchor's id to the next element with an id.
std::string AnchorSection(const std::string& html, const std::string& anchor) {
    const size_t start = html.find("id=\"" + anchor + "\"");
    if (start == std::string::npos) return {};
    const size_t open = html.rfind('<', start);
    const size_t next = html.find(" id=\"", start + anchor.size() + 5);
    return html.substr(open, next == std::string::npos ? std::string::npos : next - open);
}

// A left click on the link of a text browser whose target is `href`, where the link is shown.
void ClickLink(QTextBrowser& browser, const std::string& href) {
    const QString target = QString::fromStdString(href);
    for (QTextBlock block = browser.document()->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.isValid() || fragment.charFormat().anchorHref() != target) continue;
            QTextCursor cursor(browser.document());
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            browser.setTextCursor(cursor);
            browser.ensureCursorVisible();
            const QPoint at = browser.cursorRect(cursor).center();
            QTest::mouseClick(browser.viewport(), Qt::LeftButton, Qt::NoModifier, at);
            QApplication::processEvents();
            return;
        }
    ADD_FAILURE() << "the page shows no link to " << href;
}

// The names a page gives the controls it tells of: the texts it sets in bold, in italics or as a
// button, as a reader sees them; a menu path ("File > Open") and the heading of a paragraph (a
// name right before a colon) are none.
std::vector<QString> NamedControls(const std::string& html) {
    static const QRegularExpression named(
        QStringLiteral("<(b|i|span class=\"button\")>(.*?)</(?:b|i|span)>(:?)"));
    std::vector<QString> out;
    for (auto it = named.globalMatch(QString::fromStdString(html)); it.hasNext();) {
        const QRegularExpressionMatch m = it.next();
        const QString name = PageWords(m.captured(2).toStdString());
        if (!name.isEmpty() && !name.contains(QLatin1Char('>')) && m.captured(3).isEmpty())
            out.push_back(name);
    }
    return out;
}

// What the drawing window shows by name: its menus, the buttons of the frame's tool bar that it
// shows and the entries of its inventory tree, besides its own controls.
std::set<QString> DrawingWindowCaptions(frmMain& frame, frmCAD& cad) {
    std::set<QString> out = ShownCaptions(&cad);
    for (QAction* menu : cad.menuBar->actions()) out.insert(CaptionAsWritten(menu->text()));
    // A tool bar button by its caption and its tip, as the frame gives them at start-up: the
    // texts of their ids in the current language.
    for (QAction* button : frame.tbToolBar->actions())
        if (button->isVisible())
            for (const char* id : {"tag", "toolTipId"})
                if (const QVariant text = button->property(id); text.isValid())
                    out.insert(CaptionAsWritten(ResourceText(text.toInt())));
    for (QTreeWidget* tree : cad.findChildren<QTreeWidget*>())
        for (QTreeWidgetItemIterator it(tree); *it; ++it)
            out.insert(CaptionAsWritten((*it)->text(0)));
    return out;
}

// The captions of the window that `make` makes, on every page of its tab bars.
std::set<QString> CaptionsOfWindow(const std::function<QWidget*(QWidget*)>& make, frmCAD& cad) {
    ScriptedUi ui;
    std::unique_ptr<QWidget> window(make(&cad));
    window->show();
    QApplication::processEvents();
    std::set<QString> out = CaptionsOnEveryPage(window.get());
    if (auto* dialog = qobject_cast<QDialog*>(window.get()))
        dialog->reject();
    else
        window->close();
    return out;
}

// The captions of a window that the frame or the drawing window opens as a child of its own,
// found by its name once `open` has run; the window is closed again.
std::set<QString> CaptionsOfOpenedWindow(frmMain& frame, const std::function<void()>& open,
                                         const char* name) {
    ScriptedUi ui;
    open();
    QApplication::processEvents();
    QWidget* window = frame.FindChildWindow(QString::fromLatin1(name));
    if (window == nullptr)
        for (QWidget* top : QApplication::topLevelWidgets())
            if (top->objectName() == QLatin1String(name) && top->isVisible()) window = top;
    EXPECT_NE(window, nullptr) << name;
    if (window == nullptr) return {};
    std::set<QString> out = CaptionsOnEveryPage(window);
    QWidget* shown =
        qobject_cast<QMdiSubWindow*>(window->parentWidget()) ? window->parentWidget() : window;
    shown->close();
    QApplication::processEvents();
    return out;
}

// The DMX set-up as the cue editor's DMX button shows it where no DMX server answers: the
// set-up says so, and shows its controls.
std::set<QString> DmxSetUpCaptions(frmCAD& cad) {
    Dmx().DmxServerPort = 1;  // a port where no server listens
    std::set<QString> out;
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbOK);
        frmDMXSetup window(&cad);
        window.show();
        QApplication::processEvents();
        out = CaptionsOnEveryPage(&window);
        window.reject();
    }
    SetOlaServerPort(kOlaDefaultPort);
    return out;
}

class HelpPagesTest : public ScenarioTest {
  protected:
    frmCAD* LoadWindowsDesign() {
        frmCAD* cad = LoadScenario();
        if (cad == nullptr) return nullptr;
        DrawPipeWithUnits(*cad, {360});
        cad->mnuDrawTool_Click(kDrawCable);
        MoveAndClick(360, 300);
        MoveAndClick(500, 250);
        MoveAndClick(600, 200);
        EXPECT_EQ(LightingPositions.UBound(), 1);
        EXPECT_EQ(Cables.UBound(), 1);
        CurrentInstrument = 1;
        CurrentLightingPosition = 1;
        DesignModified = 0;
        BrowserDirectory = DARVELLO_SHIPPED_DOCS;
        ReferenceDocDirectory = "/nonexistent/Reference";
        return cad;
    }
};

// The whole topic table: each topic a window opens is a shipped page (at its anchor, when it has
// one), which names every control of the window (of the tab that opens it) by its caption.
TEST_F(HelpPagesTest, EveryTopicIsAShippedPageThatNamesItsWindowsControls) {
    frmCAD* cad = LoadWindowsDesign();
    ASSERT_NE(cad, nullptr);
    const std::vector<HelpWindow> windows = HelpWindows();
    for (int16_t topic : HelpTopicIds()) {
        SCOPED_TRACE(topic);
        const auto [path, anchor] = TopicFile(topic);
        EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
        const std::string html = ReadHelpFile(path);
        const QString words = PageWords(html);
        EXPECT_FALSE(words.isEmpty()) << path;
        const std::string section = anchor.empty() ? html : AnchorSection(html, anchor);
        EXPECT_FALSE(section.empty()) << path << " has no #" << anchor;
        const QString sectionWords = PageWords(section);
        // The page as a reader sees it, at the part the topic opens.
        QTextBrowser reader;
        reader.resize(760, 900);
        reader.setSource(QUrl::fromLocalFile(QString::fromStdString(path)));
        reader.show();
        QApplication::processEvents();
        if (!anchor.empty()) reader.scrollToAnchor(QString::fromStdString(anchor));
        QApplication::processEvents();
        SaveTestImage(reader.grab().toImage(), "help_topic_" + std::to_string(topic));
        if (topic == kStartGuideTopic) continue;  // the start page's link, no window's
        bool opened = false;
        for (const HelpWindow& w : windows) {
            if (w.topic != topic) continue;
            SCOPED_TRACE(w.name);
            opened = true;
            ScriptedUi ui;
            std::unique_ptr<QWidget> window(w.make(cad));
            window->show();
            QApplication::processEvents();
            std::set<QString> captions, shared;
            if (w.tabs != nullptr) {
                // The captions of the tab that opens the topic belong in its part of the page;
                // those every tab shows (OK, Cancel, Help), anywhere on it.
                std::set<QString> everywhere;
                for (int t = 0;; ++t) {
                    QTabBar* bar = nullptr;
                    if (auto* widget = window->findChild<QTabWidget*>(w.tabs))
                        bar = widget->tabBar();
                    else
                        bar = window->findChild<QTabBar*>(w.tabs);
                    ASSERT_NE(bar, nullptr);
                    if (t >= bar->count()) break;
                    ShowTab(window.get(), w.tabs, t);
                    const std::set<QString> page = ShownCaptions(window.get());
                    if (t == 0)
                        everywhere = page;
                    else
                        for (auto it = everywhere.begin(); it != everywhere.end();)
                            it = page.count(*it) ? std::next(it) : everywhere.erase(it);
                }
                ShowTab(window.get(), w.tabs, w.tab);
                for (const QString& c : ShownCaptions(window.get()))
                    (everywhere.count(c) ? shared : captions).insert(c);
            } else {
                captions = CaptionsOnEveryPage(window.get());
            }
            EXPECT_FALSE(captions.empty() && shared.empty());
            for (const QString& c : captions)
                EXPECT_TRUE(sectionWords.contains(c))
                    << path << (anchor.empty() ? "" : " #" + anchor) << " does not name \""
                    << c.toStdString() << "\"";
            for (const QString& c : shared)
                EXPECT_TRUE(words.contains(c))
                    << path << " does not name \"" << c.toStdString() << "\"";
            if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                dialog->reject();
            else
                window->close();
        }
        EXPECT_TRUE(opened) << "no window of this test opens topic " << topic;
    }
    EXPECT_EQ(DesignModified, 0) << "opening the windows changes nothing";
}

// Every page the program ships names a control by the caption its window shows. A window's topic
// page names the controls of the windows that open it; each other page is in the table below
// with the windows whose controls it names, or with none when it names menus and files only.
TEST_F(HelpPagesTest, EveryShippedPageNamesControlsByTheCaptionsTheirWindowsShow) {
    frmCAD* cad = LoadWindowsDesign();
    ASSERT_NE(cad, nullptr);
    using Captions = std::function<std::set<QString>()>;
    const std::vector<HelpWindow> windows = HelpWindows();
    const auto made = [&](const char* name) -> Captions {
        for (const HelpWindow& w : windows)
            if (std::string(w.name) == name)
                return [&w, cad] { return CaptionsOfWindow(w.make, *cad); };
        ADD_FAILURE() << "no window " << name;
        return [] { return std::set<QString>{}; };
    };
    const Captions drawing = [&] { return DrawingWindowCaptions(*frame, *cad); };
    const Captions cueEditor = [&] {
        return CaptionsOfOpenedWindow(
            *frame, [&] { frame->mnuToolsCueEditor->trigger(); }, "frmCueEditor");
    };
    const Captions dmxSetUp = [&] { return DmxSetUpCaptions(*cad); };
    const Captions cadImport = [&] {
        return CaptionsOfOpenedWindow(
            *frame, [&] { cad->Item("mnuFileDXFImport")->trigger(); }, "frmCADimport");
    };
    std::map<std::string, std::vector<Captions>> pages = {
        {"HTML/cues_and_dmx.html", {cueEditor, dmxSetUp}},
        {"HTML/cad_import.html", {cadImport}},
        {"HTML/library_editors.html",
         {drawing, made("frmInstEdit"), made("frmExpendLib"), made("frmDistroLib"),
          made("frmGripLib")}},
        {"HTML/getting_started.html", {drawing}},
        {"HTML/drawing_a_plot.html", {drawing}},
        {"HTML/hanging_and_numbering.html", {drawing}},
        // The contents, and pages of menus and files.
        {"HTML/basic_index.html", {}},
        {"HTML/calculators.html", {}},
        {"HTML/exports.html", {}},
        {"HTML/files.html", {}},
        {"HTML/online.html", {}},
        {"HTML/selection_groups.html", {}},
        {"HTML/view3d.html", {}},
        {"dv-nocon-ms.html", {}},
        {"dv-nocon.html", {}},
        {"dvindex.htm", {}},
        {"viewer_index.html", {}},
    };
    // The windows' topic pages, which the test above reads for their windows' captions (the
    // start guide's page is the start page's link, no window's).
    std::set<std::string> topicPages;
    for (int16_t topic : HelpTopicIds())
        if (topic != kStartGuideTopic)
            topicPages.insert(std::filesystem::path(TopicFile(topic).first)
                                  .lexically_relative(DARVELLO_SHIPPED_DOCS)
                                  .lexically_normal()
                                  .generic_string());
    std::set<std::string> seen;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(DARVELLO_SHIPPED_DOCS)) {
        const std::string extension = entry.path().extension().string();
        if (!entry.is_regular_file() || (extension != ".html" && extension != ".htm")) continue;
        const std::string page = entry.path()
                                     .lexically_relative(DARVELLO_SHIPPED_DOCS)
                                     .lexically_normal()
                                     .generic_string();
        SCOPED_TRACE(page);
        seen.insert(page);
        if (topicPages.count(page)) continue;
        const auto it = pages.find(page);
        if (it == pages.end()) {
            ADD_FAILURE() << "a shipped page that no table of this test tells of";
            continue;
        }
        const std::vector<QString> named = NamedControls(ReadHelpFile(entry.path().string()));
        if (!it->second.empty()) {
            // The page as a reader sees it.
            QTextBrowser reader;
            reader.resize(760, 900);
            reader.setSource(QUrl::fromLocalFile(QString::fromStdString(entry.path().string())));
            reader.show();
            QApplication::processEvents();
            SaveTestImage(reader.grab().toImage(), "help_guide_" + entry.path().stem().string());
        }
        std::set<QString> shown;
        for (const Captions& window : it->second) {
            const std::set<QString> captions = window();
            shown.insert(captions.begin(), captions.end());
        }
        for (const QString& name : named)
            EXPECT_TRUE(shown.count(name))
                << "names \"" << name.toStdString() << "\", which none of its windows shows";
    }
    for (const auto& entry : pages) EXPECT_TRUE(seen.count(entry.first)) << entry.first;
    EXPECT_EQ(DesignModified, 0) << "opening the windows changes nothing";
}

// Each window's Help button, clicked on the tab that chooses the topic, opens the topic's page;
// when no browser could be started, a message says so and names the page's file.
TEST_F(HelpPagesTest, EveryHelpButtonOpensItsTopicOrSaysWhyNot) {
    frmCAD* cad = LoadWindowsDesign();
    ASSERT_NE(cad, nullptr);
    for (const HelpWindow& w : HelpWindows()) {
        if (w.helpButton == nullptr) continue;
        SCOPED_TRACE(std::string(w.name) + " topic " + std::to_string(w.topic));
        for (const bool browser : {true, false}) {
            RecordingShellOpener opener;
            const ScopedShellOpener scope(opener);
            opener.SetResult(browser);
            ScriptedUi ui;
            if (!browser) ui.AnswerMessageBox(vbOK);
            std::unique_ptr<QWidget> window(w.make(cad));
            window->show();
            QApplication::processEvents();
            if (w.tabs != nullptr) ShowTab(window.get(), w.tabs, w.tab);
            auto* help = window->findChild<QAbstractButton*>(QString::fromLatin1(w.helpButton));
            ASSERT_NE(help, nullptr) << w.helpButton;
            ASSERT_TRUE(help->isVisibleTo(window.get()));
            help->click();
            QApplication::processEvents();
            EXPECT_EQ(opener.Opened(), std::vector<std::string>{HelpTopicLink(w.topic)});
            ASSERT_NO_FATAL_FAILURE(ExpectToldWhenNoBrowser(ui, browser, TopicFile(w.topic).first));
            if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                dialog->reject();
            else
                window->close();
        }
    }
    EXPECT_EQ(DesignModified, 0) << "the Help buttons change nothing";
}

// The program's own message boxes, as a user sees them, for the life of a scope.
class ShownMessageBoxes : public QtUserInterface {
  public:
    ShownMessageBoxes() : previous_(SetUserInterface(this)) {}
    ~ShownMessageBoxes() override { SetUserInterface(previous_); }
    ShownMessageBoxes(const ShownMessageBoxes&) = delete;
    ShownMessageBoxes& operator=(const ShownMessageBoxes&) = delete;

  private:
    UserInterface* previous_;
};

// Without a browser, the message of a Help button clicked with the mouse shows the page's file
// whole on a line of its own, however long the name of the folder the guide is in; the box fits
// on the screen.
TEST_F(HelpPagesTest, WithoutABrowserTheMessageShowsThePagesFileWholeOnALineOfItsOwn) {
    frmCAD* cad = LoadWindowsDesign();
    ASSERT_NE(cad, nullptr);
    TempFolder temp;
    ASSERT_TRUE(temp.Make("darvello-help"));
    const std::filesystem::path folder =
        temp.Path() / "Lighting department shared documents" / "Darvello guide for the tour";
    std::filesystem::create_directories(folder / "HTML");
    std::filesystem::copy_file(
        std::string(DARVELLO_SHIPPED_DOCS) + "/HTML/printing_page_setup.html",
        folder / "HTML" / "printing_page_setup.html");
    BrowserDirectory = folder.string();
    const QString file =
        QString::fromStdString((folder / "HTML" / "printing_page_setup.html").string());
    RecordingShellOpener opener;
    const ScopedShellOpener scope(opener);
    opener.SetResult(false);
    ShownMessageBoxes boxes;
    frmPageSettings window(cad);
    window.show();
    QApplication::processEvents();
    bool shown = false;
    auto* poll = new QTimer(&window);
    QObject::connect(poll, &QTimer::timeout, poll, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr || !box->isVisible()) return;
        poll->stop();
        shown = true;
        const QStringList lines = box->text().split(QLatin1Char('\n'));
        EXPECT_EQ(lines.size(), 2) << box->text().toStdString();
        EXPECT_EQ(lines.back().toStdString(), file.toStdString()) << "on a line of its own";
        auto* label = box->findChild<QLabel*>(QStringLiteral("qt_msgbox_label"));
        if (label != nullptr) {
            const QFontMetrics metrics(label->font());
            const int room = label->contentsRect().width();
            // Long enough for the box to break it, were it not kept whole.
            EXPECT_GT(metrics.horizontalAdvance(file), 450);
            const auto height = [&](const QString& text) {
                return metrics.boundingRect(QRect(0, 0, room, 1 << 20), Qt::TextWordWrap, text)
                    .height();
            };
            EXPECT_EQ(height(file), height(QStringLiteral("X")))
                << "the file's " << metrics.horizontalAdvance(file) << " px on one line of " << room
                << " px";
        } else {
            ADD_FAILURE() << "the box shows no text";
        }
        EXPECT_LE(box->frameGeometry().width(), box->screen()->availableGeometry().width());
        SaveTestImage(box->grab().toImage(), "help_message_without_a_browser");
        box->accept();
    });
    poll->start(5);
    auto* help = window.findChild<QAbstractButton*>(QStringLiteral("cmdHelp"));
    ASSERT_NE(help, nullptr);
    QTest::mouseClick(help, Qt::LeftButton);
    QApplication::processEvents();
    EXPECT_TRUE(shown) << "the message was shown";
    EXPECT_EQ(opener.Opened().size(), 1u);
}

// The help links of the start page (the Quick Links side bar), clicked as the user clicks them:
// each opens a page the program ships, and says so in a message when no browser could be
// started to show it.
TEST_F(HelpPagesTest, TheStartPagesHelpLinksOpenShippedPagesOrSayWhyNot) {
    frmCAD* cad = LoadWindowsDesign();
    ASSERT_NE(cad, nullptr);
    frame->SetQuickLinksVisible(true);
    QApplication::processEvents();
    ASSERT_FALSE(frame->Toolbar2->isHidden()) << "the side bar is shown";
    ASSERT_TRUE(frame->ShowingOwnStartPage());
    const std::string_view html = EmbeddedResource("startpage/QuickHelp.htm");
    std::vector<std::string> links;
    for (size_t at = html.find("href=\""); at != std::string_view::npos;
         at = html.find("href=\"", at)) {
        at += 6;
        const std::string link(html.substr(at, html.find('"', at) - at));
        const StartPageActionKind kind = StartPageNavigation(link, true).kind;
        if (kind == StartPageActionKind::ShowHelpTopic ||
            kind == StartPageActionKind::OpenLocalHelp)
            links.push_back(link);
    }
    EXPECT_GE(links.size(), 5u) << "the guide, the contents and the topics of the side bar";
    for (const std::string& link : links) {
        SCOPED_TRACE(link);
        for (const bool browser : {true, false}) {
            RecordingShellOpener opener;
            const ScopedShellOpener scope(opener);
            opener.SetResult(browser);
            ScriptedUi ui;
            if (!browser) ui.AnswerMessageBox(vbOK);
            ClickLink(*frame->QuikBrowser, link);
            ASSERT_EQ(opener.Opened().size(), 1u);
            std::string path = opener.Opened()[0];
            ASSERT_EQ(path.rfind("file://", 0), 0u) << path;
            path = path.substr(
                7, path.find('#') == std::string::npos ? std::string::npos : path.find('#') - 7);
            EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
            EXPECT_EQ(path.rfind(DARVELLO_SHIPPED_DOCS, 0), 0u) << path << " is a shipped page";
            ASSERT_NO_FATAL_FAILURE(ExpectToldWhenNoBrowser(ui, browser, path));
        }
    }
}

}  // namespace
