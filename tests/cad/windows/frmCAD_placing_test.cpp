// The drawing window's services to the placing tools, offscreen: the page wattage in its status
// bar and the side panel's tick, given while the window lives and taken back when it goes.
#include "cad/placing/place_instrument.h"
#include "cad/placing/placementstate.h"
#include "cad_window_fixture.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"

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

}  // namespace
