// The drawing window's services to the placing tools, offscreen: the page wattage in its status
// bar and the side panel's tick, given while the window lives and taken back when it goes.
#include <QTabBar>
#include <functional>
#include <string>

#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad_window_fixture.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "testing/widget_clicks.h"

namespace {

using cadwindowtest::CadWindowTest;

TEST_F(CadWindowTest, PlacingShowsThePageWattageInTheStatusBar) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    FixtureTypes.ReDim(0, 1);
    FixtureTypes(1).Lamp = "HPL750";
    FixtureTypes(1).NumLamps = 2;
    FixtureTypes(1).NumCircuits = 1;
    Lamps(1).Code = "HPL750";
    Lamps(1).Wattage = 750;
    CurrentFixtureType = 1;
    PlaceInstrument(0, 10, 10);
    EXPECT_EQ(cad->PanelText("Wattage"), "Wattage - 1.5kw");
    cad->Item("mnuViewPropertiesBar")->setChecked(true);
    EXPECT_TRUE(PropertiesBarShown());
    cad->Item("mnuViewPropertiesBar")->setChecked(false);
    EXPECT_FALSE(PropertiesBarShown());
    DesignModified = 0;
    frame.reset();  // the window goes: its services go with it
    EXPECT_FALSE(RegisteredPlacementWindowHooks().ShowWattage);
    EXPECT_FALSE(PropertiesBarShown());
}

// Another drawing shown, by its tab or by a saved view of it: the status bar's wattage is the
// load of that drawing's units.
TEST_F(CadWindowTest, TheStatusBarShowsTheLoadOfTheDrawingShown) {
    const std::string path = (folder / "two drawings.ovd").string();
    cadwindowtest::WriteDesignWithLoads(path, {{1, 1000}, {2, 500}, {1, 1000}, {2, 250}});
    FileDirectory = folder.string();
    frmCAD* cad = OpenDesign(path);
    ASSERT_EQ(cad->DrawingTabStrip->count(), 2);
    EXPECT_EQ(cad->PanelText("Wattage").toStdString(), "Wattage - 2kw") << "drawing 1, opened";
    const auto tab = [cad](int index) {
        return [cad, index] {
            LeftClick(cad->DrawingTabStrip, cad->DrawingTabStrip->tabRect(index).center());
        };
    };
    const auto savedView = [cad](int index) {
        return [cad, index] { cad->Item("mnuViewSavedViewsList", index)->trigger(); };
    };
    const struct {
        const char* what;
        std::function<void()> show;
        int16_t drawing;
        const char* shown;
    } steps[] = {
        {"the tab of drawing 2", tab(1), 2, "Wattage - 0.75kw"},
        {"the tab of drawing 1", tab(0), 1, "Wattage - 2kw"},
        {"the saved view of drawing 2", savedView(2), 2, "Wattage - 0.75kw"},
        {"the saved view of drawing 1", savedView(1), 1, "Wattage - 2kw"},
    };
    for (const auto& step : steps) {
        SCOPED_TRACE(step.what);
        step.show();
        QApplication::processEvents();
        ASSERT_EQ(CurrentDrawing, step.drawing);
        EXPECT_EQ(cad->PanelText("Wattage").toStdString(), step.shown);
    }
}

}  // namespace
