// The drawing window's menus that follow the design: the Instruments
// submenus, the layer menus, the View menu's check marks; the side panel's
// splitter; a new fixture type from a symbol; top-most windows.
#include <gtest/gtest.h>

#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTableWidget>
#include <string>
#include <utility>
#include <vector>

#include "attributes/propertygrid_rows.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/inventorypresence.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/library_fixtures.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "model/viewmodes.h"
#include "testing/test_images.h"
#include "ui/cad/windowontop.h"
#include "ui/qt/picturebox.h"
#include "ui/shell/menuarrays.h"

namespace cadwindowtest {
namespace {

struct TypeRow {
    const char* type;
    const char* typeMod;
    const char* manuf;
    const char* model;
    int16_t flag;
};

void SetFixtureTypes(const std::vector<TypeRow>& rows) {
    FixtureTypes.ReDim(0, static_cast<int32_t>(rows.size()));
    for (size_t i = 0; i < rows.size(); ++i) {
        FixtureType& t = FixtureTypes(static_cast<int32_t>(i + 1));
        t.Type = rows[i].type;
        t.TypeMod = rows[i].typeMod;
        t.Manuf = rows[i].manuf;
        t.Model = rows[i].model;
        t.Flag = rows[i].flag;
    }
}

// The shown items of a submenu as "index caption".
std::vector<std::string> Shown(frmCAD* cad, const char* submenu) {
    std::vector<std::string> items;
    for (QAction* a : cad->Menu(submenu)->actions())
        if (a->isVisible())
            items.push_back(std::to_string(a->property("index").toInt()) + " " +
                            a->text().toStdString());
    return items;
}

using Items = std::vector<std::string>;

class CadMenusTest : public CadWindowTest {};

TEST_F(CadMenusTest, InstrumentsMenuListsEachLiveTypeUnderItsKind) {
    SetFixtureTypes({
        {"Fresnel Led", "6in", "Acme", "F6", 0},           // 1
        {"fresnel  led", "", "Acme", "Two Blanks", 0},     // 2: not a type word
        {" FRESNEL LED", "", "Acme", "Leading Blank", 0},  // 3: not a type word
        {"ellipsodial spots", "19deg", "Acme", "S4", 0},   // 4: the old misspelling
        {"PAR", "", "Acme", "Par 64", 0},                  // 5: no TypeMod
        {"PAR", "MFL", "Acme", "Deleted Can", -1},         // 6: marked unused
        {"Moving Head", "Spot", "Acme", "MH1", 0},         // 7
        {"", "", "", "No Kind", 0},                        // 8
    });
    frmCAD* cad = ShowCad();

    EXPECT_EQ(Shown(cad, "mnuInstFresnel"), (Items{"1 6in  Acme F6"}));
    EXPECT_EQ(Shown(cad, "mnuInstEllips"), (Items{"4 19deg  Acme S4"}));
    EXPECT_EQ(FixtureTypes(4).Type, "ELLIPSOIDAL");
    EXPECT_EQ(Shown(cad, "mnuInstPAR"), (Items{"5 Acme Par 64"}));
    EXPECT_EQ(Shown(cad, "mnuInstPal"), (Items{"7 Spot  Acme MH1"}));
    EXPECT_EQ(Shown(cad, "mnuInstSpecial"),
              (Items{"2 Acme Two Blanks", "3 Acme Leading Blank", "8 No Kind"}));
    // Kinds without a type show only "None"; the unused type has no item.
    for (const char* empty : {"mnuInstPlano", "mnuInstBeam", "mnuInstScoop", "mnuInstStrip",
                              "mnuInstCyc", "mnuInstFollow", "mnuInstMono"})
        EXPECT_EQ(Shown(cad, empty), (Items{"0 None"})) << empty;
    EXPECT_EQ(MenuArrayElement(*cad, "mnuInstTypePAR", 6), nullptr);
}

TEST_F(CadMenusTest, RebuildingKeepsOneItemPerTypeAndResetEmptiesEveryKind) {
    SetFixtureTypes({{"PC", "", "Acme", "PC 6in", 0}, {"CYC", "", "Acme", "Cyc 1", 0}});
    frmCAD* cad = ShowCad();
    FixtureTypes(1).Model = "PC 8in";
    RebuildInstrumentTypeMenu(*cad);
    EXPECT_EQ(Shown(cad, "mnuInstPlano"), (Items{"1 Acme PC 8in"}));
    EXPECT_EQ(MenuArrayIndexes(*cad, "mnuInstTypePlano"), (std::vector<int>{0, 1}));

    // A type added later lands in index order among the loaded ones.
    FixtureTypes.ReDimPreserve(3);
    FixtureTypes(3).Type = "PC";
    FixtureTypes(3).Model = "PC 10in";
    FixtureTypes(1).Flag = -1;
    ResetInstrumentTypeMenus(*cad);
    for (const char* kind : {"mnuInstPlano", "mnuInstCyc"})
        EXPECT_EQ(Shown(cad, kind), (Items{"0 None"})) << kind;
    RebuildInstrumentTypeMenu(*cad);
    EXPECT_EQ(Shown(cad, "mnuInstPlano"), (Items{"3 PC 10in"}));
    EXPECT_EQ(Shown(cad, "mnuInstCyc"), (Items{"2 Acme Cyc 1"}));
}

TEST_F(CadMenusTest, ChoosingATypeSetsTheInstrumentToolsTypeOrTheDataEditorsPick) {
    SetFixtureTypes({{"Fresnel", "", "Acme", "F6", 0},
                     {"Strip", "", "Acme", "S8", 0},
                     {"PAR", "", "Acme", "PAR64", 0}});
    frmCAD* cad = ShowCad();
    // The panel's Type row shows the tool's type after every choice: the first one turns the
    // instrument tool on, the later ones find it on.
    const auto panelType = [cad] {
        QTableWidgetItem* row = cad->PropertyGrid->item(instrument_rows::Type, 0);
        return row ? row->text().toStdString() : std::string("(no row)");
    };
    const struct {
        const char* array;
        int index;
        const char* shown;
    } picks[] = {
        {"mnuInstTypeStrip", 2, "Type: S8"},
        {"mnuInstTypePAR", 3, "Type: PAR64"},
        {"mnuInstTypeEllips", 0, "Type: "},  // "None"
        {"mnuInstTypeFresnel", 1, "Type: F6"},
    };
    for (const auto& p : picks) {
        SCOPED_TRACE(p.array);
        cad->Item(p.array, p.index)->trigger();
        EXPECT_EQ(CurrentFixtureType, p.index);
        EXPECT_EQ(DrawTool, kDrawInstrument);
        EXPECT_EQ(panelType(), p.shown);
    }
    EXPECT_FALSE(cad->Item("mnuInstTypeFresnel", 1)->isChecked());

    // While the data editor is the active window, the pick is the editor's.
    frame->RegisterWindow(
        "frmDataEdit", [](frmMain&) { return new QWidget; }, true);
    ASSERT_NE(frame->ShowChildWindow("frmDataEdit"), nullptr);
    EditingEngine().DataEditPickedType = 0;
    cad->Item("mnuInstTypeStrip", 2)->trigger();
    EXPECT_EQ(EditingEngine().DataEditPickedType, 2);
    EXPECT_EQ(CurrentFixtureType, 1);
}

TEST_F(CadMenusTest, LayerMenusTakeTheLayerNames) {
    Layers(57).Name = "Truss Spots";
    Layers(250).Name = "Last";
    Layers(3).Name = "";
    SymbolLayers(7).Name = "Beam";
    frmCAD* cad = ShowCad();
    EXPECT_EQ(MenuArrayIndexes(*cad, "mnuStyleLayers").size(), 251U);
    EXPECT_EQ(cad->Item("mnuStyleLayers", 0)->text(), "System Layer");
    EXPECT_EQ(cad->Item("mnuStyleLayers", 57)->text(), "Truss Spots");
    EXPECT_EQ(cad->Item("mnuStyleLayers", 250)->text(), "Last");
    EXPECT_TRUE(cad->Item("mnuStyleLayers", 3)->isVisible());
    EXPECT_EQ(cad->Item("mnuStyleLayers", 3)->text(), "");
    EXPECT_TRUE(cad->Item("mnuStyleLayers", 57)->isCheckable());
    EXPECT_EQ(MenuArrayIndexes(*cad, "mnuStyleLayersSymbol").size(), 8U);
    EXPECT_EQ(cad->Item("mnuStyleLayersSymbol", 0)->text(), "Default");
    EXPECT_EQ(cad->Item("mnuStyleLayersSymbol", 7)->text(), "Beam");
    EXPECT_FALSE(cad->Menu("mnuStyleLayerSymbol")->menuAction()->isVisible());

    // Again: nothing more is loaded, the captions follow the names.
    Layers(57).Name = "Box Boom";
    cad->LoadLayerMenus();
    EXPECT_EQ(MenuArrayIndexes(*cad, "mnuStyleLayers").size(), 251U);
    EXPECT_EQ(cad->Item("mnuStyleLayers", 57)->text(), "Box Boom");
    EXPECT_EQ(cad->Item("mnuStyleLayers", 0)->text(), "System Layer");
    // The window's items are in index order.
    const QList<QAction*> items = cad->Menu("mnuStyleLayer")->actions();
    ASSERT_EQ(items.size(), 251);
    EXPECT_EQ(items[57]->property("index").toInt(), 57);
}

// Every element the window loads into a menu array while it runs is clicked through its menu:
// its command runs once (a check item is not clicked again by its own command).
TEST_F(CadMenusTest, EveryLoadedMenuElementRunsItsCommandOnceWhenClicked) {
    SetFixtureTypes({{"Fresnel", "", "Acme", "F6", 0},
                     {"Strip", "", "Acme", "S8", 0},
                     {"PC", "", "Acme", "PC 6in", 0}});
    frmCAD* cad = ShowCad();
    for (int i = 1; i <= 250; ++i) {
        QAction* item = cad->Item("mnuStyleLayers", i);
        ASSERT_NE(item, nullptr) << i;
        item->trigger();
        ASSERT_EQ(CurrentLayer, i);
        EXPECT_TRUE(item->isChecked()) << i;
        EXPECT_FALSE(cad->Item("mnuStyleLayers", i == 1 ? 250 : i - 1)->isChecked()) << i;
    }
    for (int i = 1; i <= 7; ++i) {
        QAction* item = cad->Item("mnuStyleLayersSymbol", i);
        ASSERT_NE(item, nullptr) << i;
        const bool checked = item->isChecked();
        item->trigger();
        EXPECT_EQ(CurrentSymbolLayer, i);
        EXPECT_EQ(item->isChecked(), checked) << "symbol layer " << i;
    }
    const std::pair<const char*, int> types[] = {
        {"mnuInstTypeFresnel", 1}, {"mnuInstTypeStrip", 2}, {"mnuInstTypePlano", 3}};
    for (const auto& [array, type] : types) {
        QAction* item = cad->Item(array, type);
        ASSERT_NE(item, nullptr) << array;
        item->trigger();
        EXPECT_EQ(CurrentFixtureType, type) << array;
        EXPECT_FALSE(item->isChecked()) << array;
    }
}

TEST_F(CadMenusTest, ViewMenuChecksFollowTheDisplaySettings) {
    frmCAD* cad = ShowCad();
    DisplayPreferencesRecord& display = DisplayPreferences(1);
    display.ShowToolbar = -1;
    display.ToolBarCaptions = -1;
    display.ShowWattage = -1;
    display.ShowLamping = 0;
    FocusMode = 1;  // on is -1 only
    HangMode = -1;
    PictorialView = -1;
    VIEWCOLORBY = 1;
    cad->Item("M_ShowScrollerCh")->setChecked(true);
    cad->SyncViewMenuChecks();
    EXPECT_TRUE(cad->Item("mnuViewToolbar")->isChecked());
    EXPECT_TRUE(cad->Item("mnuViewToolbarCaption")->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewFocusMode")->isChecked());
    EXPECT_TRUE(cad->Item("mnuViewHangMode")->isChecked());
    EXPECT_TRUE(cad->Item("mnuViewInstrumentPictorial")->isChecked());
    EXPECT_TRUE(cad->Item("M_ShowWattage")->isChecked());
    EXPECT_FALSE(cad->Item("M_ShowLamping")->isChecked());
    EXPECT_TRUE(cad->Item("M_ShowScrollerCh")->isChecked()) << "not the routine's to set";
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Object Color");
    EXPECT_FALSE(cad->Item("mnuViewByColor", 0)->isChecked());
    EXPECT_TRUE(cad->Item("mnuViewByColor", 1)->isChecked());

    // In viewer mode the tool bar and its captions are off, whatever they were.
    ViewerMode = -1;
    VIEWCOLORBY = 0;
    cad->SyncViewMenuChecks();
    ViewerMode = 0;
    EXPECT_FALSE(cad->Item("mnuViewToolbar")->isChecked());
    EXPECT_FALSE(cad->Item("mnuViewToolbarCaption")->isChecked());
    EXPECT_EQ(display.ShowToolbar, 0);
    EXPECT_EQ(display.ToolBarCaptions, 0);
    EXPECT_EQ(cad->Menu("mnuViewBy")->title(), "View By Layer Color");
    EXPECT_TRUE(cad->Item("mnuViewByColor", 0)->isChecked());
}

TEST_F(CadMenusTest, DraggingTheSplitterSetsTheSidePanelsWidth) {
    frmCAD* cad = ShowCad();
    // At load: 3600 twips, or wider when the inventory's names need it.
    const int start = cad->StyleBar->width();
    EXPECT_GE(start, 240);
    EXPECT_LE(start, 420);
    QWidget* bar = cad->ResizePropBar0;
    EXPECT_EQ(bar->x(), start);
    // The pointer at x in the window's own pixels, as the bar gets it where it is now.
    const auto send = [bar](QEvent::Type type, int x, Qt::MouseButton button,
                            Qt::MouseButtons held) {
        const QPointF at(x - bar->x(), 20);
        QMouseEvent event(type, at, bar->mapToGlobal(at), button, held, Qt::NoModifier);
        QApplication::sendEvent(bar, &event);
    };
    // Grabbed 1 pixel into the bar, moved 100 pixels right and dropped.
    send(QEvent::MouseButtonPress, start + 1, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseMove, start + 51, Qt::NoButton, Qt::LeftButton);
    EXPECT_EQ(bar->x(), start + 50) << "the splitter follows the pointer";
    EXPECT_EQ(cad->StyleBar->width(), start) << "the panel waits for the drop";
    send(QEvent::MouseMove, start + 101, Qt::NoButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, start + 101, Qt::LeftButton, Qt::NoButton);
    QApplication::processEvents();
    EXPECT_EQ(cad->StyleBar->width(), start + 100);
    EXPECT_EQ(bar->x(), start + 100);
    EXPECT_GE(cad->PlotPicture->x(), start + 100) << "the views make room";
    EXPECT_EQ(cad->PropertyGrid->columnWidth(0), cad->PropertyGrid->width());

    // A drop left of the window's edge gives no negative width.
    send(QEvent::MouseButtonPress, start + 101, Qt::LeftButton, Qt::LeftButton);
    send(QEvent::MouseButtonRelease, -160, Qt::LeftButton, Qt::NoButton);
    EXPECT_EQ(cad->StyleBar->width(), 0);
    // The width in twips is taken whole, a negative one as its size.
    cad->ReSizePropertyBar(0, -3000);
    EXPECT_EQ(cad->StyleBar->width(), 200);
    QApplication::processEvents();
    SaveTestImage(frame->grab().toImage(), "cad_window_side_panel_200px");
}

TEST_F(CadMenusTest, ANewFixtureTypeFromASymbolAsksFirst) {
    frmCAD* cad = ShowCad();
    std::vector<std::string> opened;
    frmCAD::NewFixtureFromSymbol = [&opened](const std::string& name) { opened.push_back(name); };
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbNo);
        EXPECT_EQ(cad->addFixtFromGraphic("Leko 19"), 0);
        ASSERT_EQ(ui.Prompts().size(), 1U);
        EXPECT_EQ(ui.Prompts()[0].text,
                  "Do you want to add an Instrument to the Instrument Inventory using this "
                  "graphic symbol?");
    }
    EXPECT_TRUE(opened.empty());
    {
        ScriptedUi ui;
        ui.AnswerMessageBox(vbYes);
        cad->addFixtFromGraphic("Leko 19");
    }
    EXPECT_EQ(opened, (std::vector<std::string>{"Leko 19"}));
    // Without the library editor the program says so.
    frmCAD::NewFixtureFromSymbol = nullptr;
    ScriptedUi ui;
    ui.AnswerMessageBox(vbYes);
    ui.AnswerMessageBox(vbOK);
    cad->addFixtFromGraphic("Leko 19");
    ASSERT_EQ(ui.Prompts().size(), 2U);
    EXPECT_EQ(ui.Prompts()[1].text, "Instrument Library Editor is not available in this version.");
}

TEST_F(CadMenusTest, TopMostKeepsTheWindowsPlaceAndSize) {
    QWidget window;
    window.setGeometry(100, 80, 600, 400);
    window.show();
    EXPECT_TRUE(SetWindowOnTop(&window, -1));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.geometry(), QRect(100, 80, 600, 400));
    EXPECT_TRUE(window.isVisible());
    EXPECT_TRUE(SetWindowOnTop(&window, -2));
    EXPECT_FALSE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_EQ(window.geometry(), QRect(100, 80, 600, 400));
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

TEST_F(CadMenusTest, OneTabPerDrawingInUseWhateverTheCountSays) {
    for (int i = 1; i <= 20; ++i) DrawingSheets(i).Name = "Sheet " + std::to_string(i);
    frmCAD* cad = ShowCad();
    const struct {
        const char* count;
        int tabs;
    } cases[] = {{"", 1},    {"0", 1},   {"-3", 1},         {"25", 20},  {"3", 3},
                 {"2.5", 2}, {"2.7", 3}, {"4 drawings", 4}, {"none", 1}, {"99999999", 20}};
    for (const auto& c : cases) {
        DrawingCount = c.count;
        cad->RebuildDrawingTabs();
        cad->RebuildDrawingTabs();  // again: no tab twice
        ASSERT_EQ(cad->DrawingTabStrip->count(), c.tabs) << "count \"" << c.count << "\"";
        EXPECT_EQ(cad->DrawingTabStrip->tabText(c.tabs - 1).toStdString(),
                  "Sheet " + std::to_string(c.tabs));
    }
    EXPECT_EQ(CurrentDrawing, 1) << "rebuilding the tabs changes no drawing";
}

}  // namespace
}  // namespace cadwindowtest

namespace cadwindowtest {
namespace {

// The accelerators ("&" before a letter; "&&" is an ampersand) of one caption.
int Accelerators(const QString& caption) {
    int n = 0;
    for (qsizetype i = 0; i + 1 < caption.size(); ++i) {
        if (caption[i] != QLatin1Char('&')) continue;
        if (caption[i + 1] != QLatin1Char('&')) ++n;
        ++i;
    }
    return n;
}

// Each caption of the drawing window's and the frame's menus has one accelerator at most, so
// that its key is the one the user sees underlined.
TEST_F(CadMenusTest, EveryMenuCaptionHasOneAcceleratorAtMost) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    int captions = 0;
    for (QMenuBar* bar : {cad->menuBar, frame->menuBar()}) {
        QList<QMenu*> menus;
        for (QAction* top : bar->actions()) {
            EXPECT_LE(Accelerators(top->text()), 1) << top->text().toStdString();
            if (top->menu()) menus.push_back(top->menu());
        }
        while (!menus.empty()) {
            for (QAction* item : menus.takeFirst()->actions()) {
                if (item->isSeparator()) continue;
                ++captions;
                EXPECT_LE(Accelerators(item->text()), 1) << item->text().toStdString();
                if (item->menu()) menus.push_back(item->menu());
            }
        }
    }
    EXPECT_GT(captions, 100);
    EXPECT_EQ(cad->Item("mnuEditManRenumInst")->text(), "Manual Ren&umber Instruments");
}

}  // namespace
}  // namespace cadwindowtest
