#pragma once
// A unit with a steel blue gel at (150, 120), trimmed at 20 ft and focused at (330, 300), over a
// screen picture of a stage edge and a set piece: the fixture of the pictures of the plan beam
// and of the focus drag, which the move colour draws in green.
#include <gtest/gtest.h>

#include <QImage>
#include <cstdint>
#include <memory>

#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "ui/qt/qimage_surface.h"

constexpr uint32_t kBeamPictureMove = 0x00A000;  // green rubber line

class BeamPictureFixture : public ::testing::Test {
  protected:
    void SetUp() override {
        EnsureApplication();
        ResetProgramState();
        UnitsPerFoot = 12;
        MeasureSystem = 1;
        MoveColor = kBeamPictureMove;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).YLENI = 18;
        Gels.ReDim(0, 1);
        Gels(1).Alias = "L201";
        Gels(1).Red = 0x10, Gels(1).Green = 0x60, Gels(1).Blue = 0xC0;
        Instruments.ReDim(0, 1);
        Instrument& u = Instruments(1);
        u.Type = 1;
        u.X = 150, u.Y = 120;
        u.Trim = 20;
        u.FocusX = 330, u.FocusY = 300;
        u.BeamFocus = 26;
        u.GelNumber(1) = "L201";
        plan = std::make_unique<QImageSurface>(720, 540);
        plan->SetBackColor(0xFFFFFF);
        plan->Cls();
        plan->Scale(0, 0, 720, 540);
    }
    // Some of the plan under the beams: a stage edge and a filled set piece.
    void DrawSet() {
        plan->SetDrawMode(Surface::vbCopyPen);
        plan->SetDrawStyle(Surface::vbSolid);
        plan->Line(20, 420, 700, 420, 0x000000);
        plan->Line(380, 250, 520, 330, 0x3050A0, LineBox::BF);
        plan->Line(140, 110, 160, 130, 0x000000, LineBox::B);  // the unit
    }
    std::unique_ptr<QImageSurface> plan;
};
