#pragma once

// A drawing window test on the 1,000-unit plot, which it saves and opens through File > Open.

#include <gtest/gtest.h>

#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/userfolders.h"
#include "redraw_design.h"
#include "storage/plotfile.h"

namespace cadwindowtest {

class UnitPlotWindowTest : public CadWindowTest {
  protected:
    // The 1,000-unit plot saved and opened through File > Open.
    frmCAD* OpenUnitPlot() {
        largedesign::GenerateUnitPlot();
        largedesign::PrepareSheet();
        const std::string path = (folder / "units.ovd").string();
        EXPECT_EQ(OpenPlotFile(path, 1, 2), 0);
        StartUpState();
        FileDirectory = folder.string();
        return OpenDesign(path);
    }
};

}  // namespace cadwindowtest
