// Every window shows its texts whole: no label, option, check box, button, frame title, column
// header, table cell or list item is wider than the control that shows it. The windows are
// measured in the font the program pins for them (Liberation Sans, installed with the program),
// so that the test means the same on every machine.
#include <QAbstractButton>
#include <QCheckBox>
#include <QDialog>
#include <QGroupBox>
#include <QHeaderView>
#include <QInputDialog>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableWidget>
#include <QTextDocument>
#include <algorithm>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <memory>
#include <regex>
#include <set>
#include <string>
#include <vector>

#include "model/plot_tables.h"
#include "platform/strings/resourcestrings.h"
#include "platform/ui/userinterface.h"
#include "plot_scenario_design.h"
#include "testing/test_images.h"
#include "ui/attributes/InstrumentAttr.h"
#include "ui/attributes/LineStyles.h"
#include "ui/attributes/LinesAttr.h"
#include "ui/attributes/RulerAttr.h"
#include "ui/attributes/TextAttr.h"
#include "ui/attributes/frmAccyDisplay.h"
#include "ui/attributes/frmCableAttr.h"
#include "ui/attributes/frmDistroAttr.h"
#include "ui/attributes/frmGoboAssign.h"
#include "ui/attributes/frmGraphicAttr.h"
#include "ui/attributes/frmHolderAttr.h"
#include "ui/attributes/frmLegendBuilder.h"
#include "ui/attributes/frmPipeSettings.h"
#include "ui/cad/ArrayCopy.h"
#include "ui/cad/BeamSel.h"
#include "ui/cad/DeltaPosition.h"
#include "ui/cad/GELAssign.h"
#include "ui/calculators/MFCalc.h"
#include "ui/calculators/frmCalcElectrics.h"
#include "ui/calculators/frmCalcPhotometrics.h"
#include "ui/calculators/frmGraphicModel.h"
#include "ui/calculators/frmTVFilmCalcs.h"
#include "ui/common/windowfont.h"
#include "ui/cues/frmCueEditor.h"
#include "ui/cues/frmDMXSetup.h"
#include "ui/dataedit/frmDataEdit.h"
#include "ui/interchange/DXFExportSettings.h"
#include "ui/interchange/DXFImport.h"
#include "ui/interchange/frmCADimport.h"
#include "ui/interchange/frmDataImport.h"
#include "ui/interchange/frmSaveInventory.h"
#include "ui/libraries/AccessorySelect.h"
#include "ui/libraries/frmComponentInventory.h"
#include "ui/libraries/frmEquipmentLib.h"
#include "ui/libraries/frmExpendLib.h"
#include "ui/libraries/frmGraphicBuilder.h"
#include "ui/libraries/frmInstEdit.h"
#include "ui/libraries/frmMergeGraphicLib.h"
#include "ui/libraries/frmSymTxtAttr.h"
#include "ui/online/frmGearvaultWSLogin.h"
#include "ui/online/frmProjectPage.h"
#include "ui/online/frmVivirozavARiduSearch.h"
#include "ui/online/frmWaiting.h"
#include "ui/print/PrintDefn.h"
#include "ui/qt/ui_qt.h"
#include "ui/render/ViewGraphic.h"
#include "ui/reports/PrintPreviewReport.h"
#include "ui/reports/PrintReport.h"
#include "ui/reports/frmAddressDbExt.h"
#include "ui/reports/frmEquipSpec.h"
#include "ui/reports/frmPrintOrder.h"
#include "ui/reports/frmReportWriter.h"
#include "ui/settings/DisplaySettings.h"
#include "ui/settings/frmDrawingSettings.h"
#include "ui/settings/frmLayerDisplay.h"
#include "ui/settings/frmPageSettings.h"
#include "ui/settings/frmProjectProp.h"
#include "ui/settings/frmSystemProp.h"
#include "ui/settings/frmTitleBlockSettings.h"
#include "ui/shell/frmAbout.h"
#include "ui/shell/frmNotePadLaunch.h"
#include "ui/shell/frmSplash.h"
#include "ui/shell/frmVersionInfo.h"
#include "ui/storage/folderlist.h"
#include "ui/storage/frmDVDrawingImport.h"
#include "ui/storage/frmFileSaveAs.h"
#include "ui/storage/frmFileWizard.h"
#include "ui/storage/frmSaveView.h"
#include "ui/storage/frmSelectDir.h"
#include "ui/storage/frmSelectImage.h"
#include "ui/view3d/frmCameraSettings.h"

namespace {

using plotscenario::ScenarioTest;

// Questions asked while a window opens are answered No or Cancel.
class Declining : public UserInterface {
  public:
    // SetUserInterface hands back the interface it replaces, which the destructor puts in place
    // again. Objects of this type must therefore end in the reverse order of their making, as
    // local objects do.
    Declining() { previous_ = SetUserInterface(this); }
    ~Declining() override { SetUserInterface(previous_); }
    // A copy's destructor would set the kept interface a second time, at a moment nobody chose, so
    // copying is ruled out.
    Declining(const Declining&) = delete;
    Declining& operator=(const Declining&) = delete;
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        // The answer depends on the buttons the box offers. A result of 0 is taken to mean that
        // the set has no answer for Escape; its first button is then the answer, so a question
        // never waits for a user.
        const int16_t escape = MessageBoxEscapeResult(request.buttons);
        return escape != 0 ? static_cast<VbMsgBoxResult>(escape)
                           : MessageBoxButtonSet(request.buttons).front();
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override {
        InputBoxAnswer answer;
        // The flag tells the caller that the user backed out, which is not the same as an empty
        // text entered with OK.
        answer.cancelled = true;
        return answer;
    }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    // A window that asks for events to be processed gets nothing here; the tests run the event
    // loop themselves with processEvents, after each window is shown.
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}

  private:
    UserInterface* previous_ = nullptr;
};

// The access-key mark is not drawn as a character of its own, so leaving it in would make the
// measured text wider than the shown one.
QString Plain(QString text) {
    text.remove(QLatin1Char('&'));
    return text;
}

// The width of the widest line of a text.
int TextWidth(const QFontMetrics& metrics, const QString& text) {
    // Starting from 0 means that an empty text needs no room.
    int widest = 0;
    // Lines are measured one by one because horizontalAdvance takes its text as a single line: a
    // text with lines of 40 and 65 px needs 65 px, not their sum.
    for (const QString& line : text.split(QLatin1Char('\n')))
        widest = std::max(widest, metrics.horizontalAdvance(line));
    return widest;
}

// Builds one message, such as: Label1 "Colour" needs 48 px, has 40. Callers add an ending that
// tells a height, an item or a cell apart. The messages are kept in sets, so the same control
// found again with the same sizes is reported once.
std::string Describe(const QWidget* control, const QString& text, int needed, int room) {
    return control->objectName().toStdString() + " \"" + text.toStdString() + "\" needs " +
           std::to_string(needed) + " px, has " + std::to_string(room);
}

// The room a title bar leaves its caption: the window's width less the window menu's icon and
// the minimise, maximise and close buttons, and the margins around them.
constexpr int kTitleBarButtons = 120;

// The caption of a window, as the title bar shows it: in the window font, bold.
void CaptionClipped(QWidget* window, std::set<std::string>& out) {
    const QString title = window->windowTitle();
    // A widget placed inside another has no title bar, and a window without a title has no text to
    // cut.
    if (!window->isWindow() || title.isEmpty()) return;
    QFont bold = QApplication::font();
    bold.setBold(true);
    // The buttons' share is added to the text instead of taken from the window. A window 300 px
    // wide thus leaves 180 px: a title of 180 px passes, one of 181 px needs 301 and is reported.
    const int needed = QFontMetrics(bold).horizontalAdvance(title) + kTitleBarButtons;
    if (needed > window->width())
        out.insert(Describe(window, title, needed, window->width()) + " (caption)");
}

// The texts of the window's shown controls that do not fit.
void Clipped(QWidget* window, std::set<std::string>& out) {
    // The caption is measured again at each call, that is for each page of a window with tabs; the
    // set drops the repeats.
    CaptionClipped(window, out);
    // isVisibleTo asks whether a control would show when the window does. Controls on a tab page
    // that is not the current one are passed over, and are measured once their tab is chosen.
    const auto shown = [window](const QWidget* w) { return w->isVisibleTo(window); };
    for (QLabel* label : window->findChildren<QLabel*>()) {
        // The markup of a rich text would be counted as if it were shown, so such labels are not
        // measured.
        if (!shown(label) || label->text().isEmpty() || Qt::mightBeRichText(label->text()))
            continue;
        // This looks at the direct parent only: a label placed straight on a tab bar is not
        // measured, one on a tab's page is.
        if (qobject_cast<QTabBar*>(label->parentWidget())) continue;
        // The room is what lies inside the label's frame and contents margins, not the label's
        // full size.
        const QRect room = label->contentsRect();
        const QFontMetrics metrics(label->font());
        const QString text = Plain(label->text());
        if (label->wordWrap()) {
            // A label that wraps fits its text to the width by taking more lines, so the question
            // is whether the height holds them. One pixel over is accepted: 31 px needed in a room
            // of 30 passes, 32 does not.
            const int needed = label->heightForWidth(room.width());
            if (needed > room.height() + 1)
                out.insert(Describe(label, text, needed, room.height()) + " (height)");
            // Without this step the unwrapped text would be measured below, and nearly every label
            // of several lines would be reported as too wide.
            continue;
        }
        const int needed = TextWidth(metrics, text);
        if (needed > room.width()) out.insert(Describe(label, text, needed, room.width()));
        const int lines = static_cast<int>(text.count(QLatin1Char('\n'))) + 1;
        // The last line needs its own height but no spacing after it. With a spacing of 15 and a
        // height of 14, three lines need 2 * 15 + 14 = 44 px.
        const int tall = (lines - 1) * metrics.lineSpacing() + metrics.height();
        // Only texts with line breaks are checked for height here; a single line is judged by its
        // width alone.
        if (lines > 1 && tall > room.height() + 1)
            out.insert(Describe(label, text, tall, room.height()) + " (height)");
    }
    for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
        if (!shown(button) || button->text().isEmpty()) continue;
        const QFontMetrics metrics(button->font());
        const QString text = Plain(button->text());
        int needed = TextWidth(metrics, text);
        // The size hint of a check box or radio button includes its indicator and the gap beside
        // it, which the text's width alone would leave out. A push button gets 4 px for its edges
        // instead, and buttons of other kinds, such as tool buttons, are not measured.
        if (qobject_cast<QCheckBox*>(button) || qobject_cast<QRadioButton*>(button))
            needed = button->sizeHint().width();
        else if (!qobject_cast<QPushButton*>(button))
            continue;
        else
            needed += 4;
        // The full width is the right measure here, because the indicator or the edges are already
        // part of what is needed.
        if (needed > button->width()) out.insert(Describe(button, text, needed, button->width()));
    }
    for (QGroupBox* frame : window->findChildren<QGroupBox*>()) {
        if (!shown(frame) || frame->title().isEmpty()) continue;
        // A group box draws its title on one line, so it is measured whole. The 8 px taken from
        // the frame's width below leave room at its ends: a box 100 px wide holds a title of up to
        // 92 px.
        const int needed = QFontMetrics(frame->font()).horizontalAdvance(Plain(frame->title()));
        if (needed > frame->width() - 8)
            out.insert(Describe(frame, frame->title(), needed, frame->width() - 8));
    }
    for (QListWidget* list : window->findChildren<QListWidget*>()) {
        // A folder or file list shows the user's own names, and scrolls to show a long one.
        const bool userNames = dynamic_cast<FolderList*>(list) != nullptr ||
                               list->objectName() == QLatin1String("Dir1") ||
                               list->objectName() == QLatin1String("File1");
        if (!shown(list) || userNames) continue;
        // Items in a column as wide as the list, less the item's margins.
        const int room = list->viewport()->width() - 6;
        // The viewport leaves out the list's frame and a vertical scroll bar in view, so a list
        // long enough to scroll has less room for each item.
        for (int r = 0; r < list->count(); ++r) {
            const QListWidgetItem* item = list->item(r);
            if (item->isHidden() || item->text().isEmpty()) continue;
            // The row goes into the message as well, so that two rows with the same text stay two
            // entries in the set.
            const int needed = TextWidth(QFontMetrics(item->font()), item->text());
            if (needed > room)
                out.insert(Describe(list, item->text(), needed, room) + " (item " +
                           std::to_string(r) + ")");
        }
    }
    for (QTableWidget* table : window->findChildren<QTableWidget*>()) {
        if (!shown(table)) continue;
        // The report writer's grid shows the report's columns at the widths they print with:
        // a caption wider than its column is cut there as the printout cuts it.
        const bool printedWidths = table->objectName() == QLatin1String("ReportGrid");
        QHeaderView* header = table->horizontalHeader();
        for (int c = 0; c < table->columnCount(); ++c) {
            // As for list items, 6 px go to the cell's margins. A column of 6 px or less has no
            // room left and is treated as closed; from 7 px on it is measured.
            const int room = table->columnWidth(c) - 6;
            if (table->isColumnHidden(c) || room <= 0) continue;
            // A hidden header shows no headings, but the cells of its columns are still measured
            // below.
            if (header->isVisible()) {
                // The model is asked because a column without a header item of its own still shows
                // a heading, its number; horizontalHeaderItem would be null there.
                const QString text =
                    table->model()->headerData(c, Qt::Horizontal, Qt::DisplayRole).toString();
                const QFontMetrics metrics(header->font());
                if (header->defaultAlignment() & Qt::TextWordWrap) {
                    // A heading that wraps: its lines within the column, all of them within
                    // the header's height.
                    const QRect wrapped =
                        metrics.boundingRect(QRect(0, 0, room, 10000), Qt::TextWordWrap, text);
                    // The width can still be too large after wrapping, since a single word longer
                    // than the column is not broken. The height keeps 2 px free: headings 28 px
                    // tall pass in a header of 30 px and are reported in one of 29.
                    if (wrapped.width() > room || wrapped.height() > header->height() - 2)
                        out.insert(Describe(table, text, wrapped.height(), header->height()) +
                                   " (wrapped header " + std::to_string(c) + ")");
                } else if (!text.isEmpty() && TextWidth(metrics, text) > room) {
                    out.insert(Describe(table, text, TextWidth(metrics, text), room) + " (header " +
                               std::to_string(c) + ")");
                }
            }
            // For the report grid only this loop over the cells is left out; a header in view has
            // been measured above like that of any other table.
            for (int r = 0; !printedWidths && r < table->rowCount(); ++r) {
                const QTableWidgetItem* cell = table->item(r, c);
                // A cell that was never given an item has a null pointer here, so this test comes
                // before any use of it.
                if (!cell || cell->text().isEmpty() || table->isRowHidden(r)) continue;
                const QFontMetrics metrics(cell->font());
                const int needed = TextWidth(metrics, cell->text());
                if (needed > room)
                    out.insert(Describe(table, cell->text(), needed, room) + " (cell " +
                               std::to_string(r) + ", " + std::to_string(c) + ")");
            }
        }
    }
}

// The clipped texts of every page of the window: each tab of each tab bar in turn.
// The pictures of the pages after the first are saved under `name` with the page's number.
std::set<std::string> ClippedOnEveryPage(QWidget* window, const std::string& name = {}) {
    std::set<std::string> out;
    // The first measurement takes the window as it opens, and is the only one for a window without
    // a tab bar.
    Clipped(window, out);
    int page = 0;
    // The bar inside a QTabWidget is a child too, so both kinds of tabs are found. One bar is
    // turned at a time while the others stay on the tab they opened with; combinations of tabs are
    // not tried.
    for (QTabBar* tabs : window->findChildren<QTabBar*>()) {
        const int current = tabs->currentIndex();
        for (int t = 0; t < tabs->count(); ++t) {
            // Choosing the tab brings its page forward; processing events then lets the layout
            // give the page's controls their sizes. Measured before that, a page not yet shown
            // could still have sizes it never shows.
            tabs->setCurrentIndex(t);
            QApplication::processEvents();
            Clipped(window, out);
            // The number goes up only when a picture is saved and runs on over all bars. Two bars
            // of three tabs each give _page1 to _page4; the tabs they opened with are left to the
            // caller's own picture.
            if (!name.empty() && t != current)
                SaveTestImage(window->grab().toImage(), name + "_page" + std::to_string(++page));
        }
        // Putting the tab back lets the next bar start from the window as it opened, and makes the
        // picture the caller takes afterwards show the opening page.
        tabs->setCurrentIndex(current);
    }
    return out;
}

// The window classes of the program: every class of the window headers (src/ui) made on a
// dialog, a main window or a plain widget, or on one of the program's window bases. The bases
// themselves, the picture control and the 3D view are no windows.
std::set<std::string> ProgramWindowClasses() {
    namespace fs = std::filesystem;
    // The pattern reads header text, not types. It needs a space between the name and the colon
    // and one of these bases first in the list: "class Sample final : public QDialog" gives
    // Sample, while the declaration "class Sample;" gives nothing. A window made on another base
    // is found only when that base is added here.
    static const std::regex declared(
        "class\\s+(\\w+)\\s+(?:final\\s+)?:\\s*public\\s+(QDialog|QMainWindow|QWidget|"
        "CalculatorWindow|EquipmentAttrWindow|frmEquipmentLib)\\b");
    // The cloud window and the help browser show web pages: their texts are measured by the test
    // program of the web windows (CloudWindowTest, HelpBrowserTest), the only one that links the
    // web engine.
    const std::set<std::string> notWindows = {
        "CalculatorWindow", "EquipmentAttrWindow", "PictureBox",  "frmEquipmentLib", "CueLevelGrid",
        "frmCloudServices", "frmBrowser",          "Scene3DView", "TabStrip"};
    std::set<std::string> names;
    // The headers are read from the source tree while the test runs, so a new header counts even
    // if this test does not include it, and the tree must be there at run time.
    for (const auto& entry :
         fs::recursive_directory_iterator(fs::path(DARVELLO_SOURCE_DIR) / "src" / "ui")) {
        if (entry.path().extension() != ".h") continue;
        std::ifstream in(entry.path());
        const std::string text((std::istreambuf_iterator<char>(in)),
                               std::istreambuf_iterator<char>());
        // The iterator points into the text, which therefore has to be a named object that
        // outlives the loop. Group 1 is the class name; group 2, the base, only serves the match.
        for (std::sregex_iterator m(text.begin(), text.end(), declared), end; m != end; ++m)
            if (notWindows.count((*m)[1].str()) == 0) names.insert((*m)[1].str());
    }
    return names;
}

// Adds nothing to its base; it gives these tests a suite name of their own to be chosen by.
class TextsShownWhole : public ScenarioTest {};

// Takes one loaded design through the windows of the table, the prompts and the two main windows,
// then compares what it opened with the window classes in the headers. Clipped texts are added as
// failures that do not end the test, so one run lists all of them.
TEST_F(TextsShownWhole, NoWindowCutsATextShort) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    DrawPipeWithUnits(*cad, {360});
    DrawLineAndText(*cad);
    // One of each other item, so that each item's window opens filled as a click opens it.
    cad->mnuDrawTool_Click(kDrawDistro);
    MoveAndClick(600, 200);
    cad->mnuDrawTool_Click(kDrawSymbol);
    MoveAndClick(700, 200);
    cad->mnuDrawTool_Click(kDrawRuler);
    MoveAndClick(100, 600);
    cad->mnuDrawTool_Click(kDrawGrip);
    CurrentPositionType = kRigGrip;
    MoveAndClick(200, 600);
    // The cable takes three clicks, the last one on the point where the distro was placed.
    cad->mnuDrawTool_Click(kDrawCable);
    MoveAndClick(360, 300);
    MoveAndClick(500, 250);
    MoveAndClick(600, 200);
    // The table below loads items by the number 1. If a click had placed nothing, a window would
    // be filled from an item that does not exist, so the test stops here first.
    ASSERT_EQ(Distros.UBound(), 1);
    ASSERT_EQ(SymbolPlacements.UBound(), 1);
    ASSERT_EQ(Rulers.UBound(), 1);
    ASSERT_EQ(GripItems.UBound(), 1);
    ASSERT_EQ(Cables.UBound(), 1);
    CurrentInstrument = 1;
    CurrentLightingPosition = 1;
    // Drawing the items may have marked the design as changed. Cleared here, the flag tells at the
    // end of the test whether opening the windows changed anything.
    DesignModified = 0;
    // The windows are measured in the font the program gives them.
    ASSERT_EQ(QApplication::font().family(), QLatin1String(kWindowFontFamily));
    // These two are handed to windows by address and by reference, so they are declared outside
    // the table and outlive every window made from it.
    QLineEdit folderBox;
    std::string viewName;
    using Make = std::function<QWidget*(QWidget*)>;
    // One row for each window class. The name must be spelled exactly as the class is, because it
    // is compared with the names read from the headers; it also goes into the messages and picture
    // names.
    struct Window {
        const char* name;
        // Makes the window on the given parent and hands it over: the caller owns it and deletes
        // it.
        Make make;
    };
    const Window windows[] = {
        {"InstrumentAttr",
         [](QWidget* p) {
             auto* w = new InstrumentAttr(p);
             // Windows for a single item are filled before they are returned, so they are measured
             // with the item's own texts and not empty.
             w->LoadForm(1);
             return w;
         }},
        {"LinesAttr",
         [](QWidget* p) {
             auto* w = new LinesAttr(p);
             w->LoadLine(1);
             return w;
         }},
        {"TextAttr",
         [](QWidget* p) {
             auto* w = new TextAttr(p);
             w->LoadText(1);
             return w;
         }},
        {"frmHolderAttr",
         [](QWidget* p) {
             auto* w = new frmHolderAttr(p);
             w->LoadPosition(1);
             return w;
         }},
        {"PrintDefn", [](QWidget* p) { return new PrintDefn("", 0, 0, p); }},
        {"ArrayCopy", [](QWidget* p) { return new ArrayCopy(p); }},
        {"DeltaPosition", [](QWidget* p) { return new DeltaPosition(12, 24, p); }},
        {"BeamSel", [](QWidget* p) { return new BeamSel(p); }},
        {"GELAssign", [](QWidget* p) { return new GELAssign(p); }},
        {"frmGoboAssign", [](QWidget* p) { return new frmGoboAssign(p); }},
        {"AccessorySelect", [](QWidget* p) { return new AccessorySelect(p); }},
        {"frmSelectImage", [](QWidget* p) { return new frmSelectImage(p); }},
        {"ViewGraphic", [](QWidget* p) { return new ViewGraphic(p); }},
        {"frmSymTxtAttr", [](QWidget* p) { return new frmSymTxtAttr(p); }},
        {"frmGraphicAttr",
         [](QWidget* p) {
             auto* w = new frmGraphicAttr(p);
             w->LoadSymbol(1);
             return w;
         }},
        {"frmPipeSettings", [](QWidget* p) { return new frmPipeSettings(p); }},
        {"frmLegendBuilder", [](QWidget* p) { return new frmLegendBuilder(p); }},
        {"frmCableAttr",
         [](QWidget* p) {
             auto* w = new frmCableAttr(p);
             w->LoadCable(1);
             return w;
         }},
        {"frmDistroAttr",
         [](QWidget* p) {
             auto* w = new frmDistroAttr(p);
             w->LoadDistro(1);
             return w;
         }},
        {"RulerAttr",
         [](QWidget* p) {
             auto* w = new RulerAttr(p);
             w->LoadRuler(1);
             return w;
         }},
        {"LineStyles", [](QWidget* p) { return new LineStyles(p); }},
        {"frmAccyDisplay", [](QWidget* p) { return new frmAccyDisplay(p); }},
        {"DisplaySettings", [](QWidget* p) { return new DisplaySettings(p); }},
        {"frmLayerDisplay", [](QWidget* p) { return new frmLayerDisplay(p); }},
        {"frmPageSettings", [](QWidget* p) { return new frmPageSettings(p); }},
        {"frmDrawingSettings", [](QWidget* p) { return new frmDrawingSettings(p); }},
        {"frmTitleBlockSettings", [](QWidget* p) { return new frmTitleBlockSettings(p); }},
        {"frmProjectProp", [](QWidget* p) { return new frmProjectProp(p); }},
        {"frmSystemProp", [](QWidget* p) { return new frmSystemProp(p); }},
        {"PrintReport", [](QWidget* p) { return new PrintReport(p); }},
        {"frmReportWriter", [](QWidget* p) { return new frmReportWriter(p); }},
        {"frmMergeGraphicLib", [](QWidget* p) { return new frmMergeGraphicLib(p); }},
        {"frmFileSaveAs", [](QWidget* p) { return new frmFileSaveAs(p); }},
        {"frmDVDrawingImport", [](QWidget* p) { return new frmDVDrawingImport(p); }},
        {"frmSelectDir", [&](QWidget* p) { return new frmSelectDir(&folderBox, p); }},
        {"frmNotePadLaunch", [](QWidget* p) { return new frmNotePadLaunch(p); }},
        {"frmVersionInfo", [](QWidget* p) { return new frmVersionInfo(p); }},
        {"frmAbout", [](QWidget* p) { return new frmAbout(p); }},
        {"frmSplash", [](QWidget* p) { return new frmSplash(p); }},
        {"frmGripAttr",
         [](QWidget* p) {
             auto* w = new frmGripAttr(p);
             w->LoadGrip(1);
             return w;
         }},
        {"frmSaveView", [&](QWidget* p) { return new frmSaveView(viewName, p); }},
        {"frmFileWizard", [](QWidget* p) { return new frmFileWizard({}, p); }},
        {"frmGraphicBuilder", [](QWidget* p) { return new frmGraphicBuilder(p); }},
        {"DXFExportSettings", [](QWidget* p) { return new DXFExportSettings({}, p); }},
        {"frmDataImport", [](QWidget* p) { return new frmDataImport(p); }},
        {"frmSaveInventory", [](QWidget* p) { return new frmSaveInventory(p); }},
        {"PrintPreviewReport",
         [](QWidget* p) { return new PrintPreviewReport(ReportChoices{}, p); }},
        {"frmAddressDbExt", [](QWidget* p) { return new frmAddressDbExt(p); }},
        {"frmPrintOrder", [](QWidget* p) { return new frmPrintOrder(p); }},
        {"frmEquipSpec",
         [](QWidget* p) { return new frmEquipSpec(FixtureTypes(1), SpecSheetInputs{}, p); }},
        {"MFCalc", [](QWidget* p) { return new MFCalc([](const QString&) {}, p); }},
        {"frmGraphicModel", [](QWidget* p) { return new frmGraphicModel(p); }},
        {"frmCADimport", [](QWidget* p) { return new frmCADimport(p); }},
        {"DXFImport", [](QWidget* p) { return new DXFImport("venue.dxf", p); }},
        {"frmCameraSettings",
         [](QWidget* p) {
             // The drawing window's camera window deletes itself on close; here the test owns it.
             auto* w = new frmCameraSettings(p, nullptr);
             // With the attribute on, closing the window would delete it once and the owning
             // pointer a second time.
             w->setAttribute(Qt::WA_DeleteOnClose, false);
             return w;
         }},
        {"frmCueEditor", [](QWidget* p) { return new frmCueEditor(p); }},
        {"frmDMXSetup", [](QWidget* p) { return new frmDMXSetup(p); }},
        {"frmInstEdit", [](QWidget* p) { return new frmInstEdit(p); }},
        {"frmComponentInventory", [](QWidget* p) { return new frmComponentInventory(p); }},
        {"frmExpendLib", [](QWidget* p) { return new frmExpendLib(p); }},
        {"frmDistroLib", [](QWidget* p) { return new frmDistroLib(p); }},
        {"frmGripLib", [](QWidget* p) { return new frmGripLib(p); }},
        {"frmDataEdit", [](QWidget* p) { return new frmDataEdit([] { return int32_t{0}; }, p); }},
        // The calculators are sub-windows of the frame; here each stands alone.
        {"frmCalcPhotometrics", [](QWidget*) { return new frmCalcPhotometrics(); }},
        {"frmCalcElectrics", [](QWidget*) { return new frmCalcElectrics(); }},
        {"frmTVFilmCalcs", [](QWidget*) { return new frmTVFilmCalcs(); }},
        {"frmGearvaultWSLogin", [](QWidget* p) { return new frmGearvaultWSLogin(p); }},
        {"frmVivirozavARiduSearch", [](QWidget* p) { return new frmVivirozavARiduSearch(p); }},
        {"frmProjectPage", [](QWidget* p) { return new frmProjectPage({}, p); }},
        {"frmWaiting", [](QWidget* p) { return new frmWaiting(p); }},
    };
    std::set<std::string> opened;
    for (const Window& w : windows) {
        SCOPED_TRACE(w.name);
        // Made before the window and so destroyed after it, this answers questions asked while the
        // window is built, shown, closed and deleted. Without it a question could hold up the
        // whole run.
        Declining ui;
        // The drawing window is the parent of most of these, yet the pointer owns them: deleting a
        // child takes it off its parent's list, so it is not deleted twice. It has to be gone by
        // the end of each turn, or its controls would be found again when the drawing window
        // itself is measured.
        std::unique_ptr<QWidget> window(w.make(cad));
        ASSERT_NE(window, nullptr);
        // The window is shown without a modal loop, so the test goes on at once; the events
        // processed next settle its layout before anything is measured.
        window->show();
        QApplication::processEvents();
        for (const std::string& clipped :
             ClippedOnEveryPage(window.get(), std::string("texts_whole_") + w.name))
            ADD_FAILURE() << w.name << ": " << clipped;
        SaveTestImage(window->grab().toImage(), std::string("texts_whole_") + w.name);
        // A dialog is left through reject, the way Cancel takes, including whatever the class does
        // there; other windows are simply closed.
        if (auto* dialog = qobject_cast<QDialog*>(window.get()))
            dialog->reject();
        else
            window->close();
        // Reached only after the window was made, measured and closed, so the set holds what was
        // really opened.
        opened.insert(w.name);
    }
    // The prompts: each question's box and the message that may follow it, under the title
    // of the command that asks.
    for (const int32_t title : {4038, 4039, 4040, 4049}) {
        std::string caption = GetResourceText(title);
        // A title bar has no access keys and would show the mark as a character, so the menu
        // caption loses it before it becomes a title.
        caption.erase(std::remove(caption.begin(), caption.end(), '&'), caption.end());
        SCOPED_TRACE(caption);
        std::set<std::string> clipped;
        auto input = CreateQtInputDialog({"Enter number to start from:", caption, "1"}, cad);
        input->show();
        QApplication::processEvents();
        // Only the title is measured for these boxes, not their prompts or buttons; the set
        // gathers what both boxes of one title give.
        CaptionClipped(input.get(), clipped);
        SaveTestImage(input->grab().toImage(), "texts_whole_input_" + std::to_string(title));
        // The input box is closed before the message box opens, in the order a user would meet
        // them.
        input->reject();
        auto box = CreateQtMessageBox({"Not a number.", vbOKOnly, caption}, cad);
        box->show();
        QApplication::processEvents();
        CaptionClipped(box.get(), clipped);
        box->reject();
        for (const std::string& c : clipped) ADD_FAILURE() << "prompt: " << c;
    }
    // The drawing window and the main frame themselves.
    for (const std::string& clipped : ClippedOnEveryPage(cad))
        ADD_FAILURE() << "frmCAD: " << clipped;
    // No name is passed, so turning the tabs saves no pictures; the single picture of the frame is
    // taken afterwards, with its tabs put back.
    for (const std::string& clipped : ClippedOnEveryPage(frame.get()))
        ADD_FAILURE() << "frmMain: " << clipped;
    SaveTestImage(frame->grab().toImage(), "texts_whole_frmMain");
    // These two come from the fixture and have no row in the table, so they are entered by hand
    // for the comparison below.
    opened.insert("frmCAD");
    opened.insert("frmMain");
    // Every window class of the program is in the table: one added later is measured too.
    const std::set<std::string> classes = ProgramWindowClasses();
    // If the folder or the pattern yielded no classes, the loop below would have nothing to check
    // and would pass. These names prove that the list was really read.
    for (const char* known :
         {"frmMain", "frmCAD", "InstrumentAttr", "frmGripAttr", "frmCalcPhotometrics"})
        EXPECT_EQ(classes.count(known), 1U) << "the class list misses " << known;
    // The comparison goes one way: a class in the headers that was not opened fails, while a row
    // whose name matches no class goes unnoticed. A new window class needs a row in the table; a
    // new class that is no window belongs in notWindows instead.
    for (const std::string& name : classes)
        EXPECT_EQ(opened.count(name), 1U) << name << " is not opened by this test";
    EXPECT_EQ(DesignModified, 0) << "opening the windows changes nothing";
}

// The library and cue windows in every other language: translated texts are longer than the
// English ones, and still no window cuts one short. The German windows are pictured.
TEST_F(TextsShownWhole, TranslatedLibraryAndCueWindowsCutNoTextShort) {
    frmCAD* cad = LoadScenario();
    ASSERT_NE(cad, nullptr);
    // Widths mean little in another font, so both tests stop at once if the program's font is not
    // in use.
    ASSERT_EQ(QApplication::font().family(), QLatin1String(kWindowFontFamily));
    using Make = std::function<QWidget*(QWidget*)>;
    const std::pair<const char*, Make> windows[] = {
        {"frmExpendLib", [](QWidget* p) { return new frmExpendLib(p); }},
        {"frmDistroLib", [](QWidget* p) { return new frmDistroLib(p); }},
        {"frmGripLib", [](QWidget* p) { return new frmGripLib(p); }},
        {"frmCueEditor", [](QWidget* p) { return new frmCueEditor(p); }},
        {"frmDMXSetup", [](QWidget* p) { return new frmDMXSetup(p); }},
    };
    // Each number selects a language through LanguageOffset. Four languages and five windows make
    // twenty windows measured.
    const std::pair<int16_t, const char*> languages[] = {
        {5000, "fr"}, {10000, "pt"}, {15000, "es"}, {20000, "de"}};
    for (const auto& [offset, language] : languages) {
        // Set before any window of the language is made, and each window is built anew for each
        // language, so its texts are looked up under this value.
        LanguageOffset = offset;
        for (const auto& [name, make] : windows) {
            SCOPED_TRACE(std::string(language) + " " + name);
            Declining ui;
            std::unique_ptr<QWidget> window(make(cad));
            ASSERT_NE(window, nullptr);
            window->show();
            QApplication::processEvents();
            // An empty name tells ClippedOnEveryPage to save nothing, so the other languages are
            // measured without leaving pictures.
            const std::string picture =
                offset == 20000 ? std::string("texts_whole_de_") + name : std::string();
            for (const std::string& clipped : ClippedOnEveryPage(window.get(), picture))
                ADD_FAILURE() << language << " " << name << ": " << clipped;
            // Taken after the pages were turned and put back, this shows the window's opening
            // page, under the name without a page number.
            if (!picture.empty()) SaveTestImage(window->grab().toImage(), picture);
            if (auto* dialog = qobject_cast<QDialog*>(window.get()))
                dialog->reject();
            else
                window->close();
        }
    }
    // The value is shared by the whole program; left at 20000, it would have later tests look up
    // their texts in German.
    LanguageOffset = 0;
    EXPECT_EQ(DesignModified, 0) << "opening the windows changes nothing";
}

}  // namespace
