#pragma once
// The main frame with the real drawing window, on the virtual display that the 3D view needs.
#include <gtest/gtest.h>

#include "cad/windows/cad_window_fixture.h"
#include "view3d_display.h"

namespace view3dtest {

class CadWindow3DTest : public cadwindowtest::CadWindowTest {
  protected:
    void SetUp() override {
        if (!VirtualDisplay::Error().isEmpty())
            GTEST_FAIL() << VirtualDisplay::Error().toStdString();
        CadWindowTest::SetUp();
    }
};

}  // namespace view3dtest
