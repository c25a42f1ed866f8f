#pragma once
// The drawing window with an empty plan ready for a designer's session: one fixture type, pipes
// of 20 ft and trusses of 10 ft, a grip type, a distro type and a library symbol, every layer
// shown, no snapping and no attribute windows after a placing, so that each click lands where
// it is made and asks nothing.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <initializer_list>
#include <string>

#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/symbols_definition.h"
#include "testing/plot_clicks.h"
#include "testing/scripted_ui.h"
#include "testing/test_images.h"

namespace plotscenario {

class ScenarioTest : public plotclicks::PlotClicksTest {
  protected:
    frmCAD* LoadScenario() {
        frmCAD* cad = LoadPlot();
        if (cad == nullptr) return nullptr;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).Model = "S4 26";
        FixtureTypes(1).GraphIndex1 = 0;  // the built-in symbol
        CurrentFixtureType = 1;
        PlotTables().PositionTypes(kRigPipe).Length = 20;
        PlotTables().PositionTypes(kRigTruss).Length = 10;
        PlotTables().PositionTypes(kRigLadder).Length = 6;
        PlotTables().PositionTypes(kRigBoom).Length = 6;
        // A square symbol for the distro, the grip and the symbol tool.
        const int32_t square = SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() + 1 : 1;
        SymbolLibrary.ReDimPreserve(square);
        SymbolLibrary(square) = MakeDefaultSymbol();
        SymbolLibrary(square).Name = "Square";
        CurrentLibrarySymbol = square;
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack";
        DistroTypes(1).Graphic = "Square";
        CurrentDistroType = 1;
        GripTypes.ReDim(0, 1);
        GripTypes(1).Name = "Flag";
        GripTypes(1).Graphic = "Square";
        CurrentGripType = 1;
        CableLibTypes.ReDim(0, 1);
        CableLibTypes(1).Name = "AC 25";
        CableLibTypes(1).Length = 25;
        CurrentCableType = 1;
        for (int32_t k = Layers.LBound(); k <= Layers.UBound(); ++k) Layers(k).Display = -1;
        CurrentLayer = 1;
        cad->mnuStyleSnapMode_Click(0);
        ATTRIBUTEPROMPT = 0;
        FOCUSPROMPT = 0;
        MoveColor = 0x00C000;
        DesignModified = 0;
        cad->RedrawViews();
        return cad;
    }

    // A pipe at y = 300 from x = 288 to 528, drawn by the pipe tool, and a unit placed at each
    // x of `units` along it.
    void DrawPipeWithUnits(frmCAD& cad, std::initializer_list<float> units) {
        cad.mnuStylePositions_Click(kRigPipe);
        MoveAndClick(408, 300);
        cad.mnuDrawTool_Click(-1000);
        for (float x : units) MoveAndClick(x, 300);
    }

    // A line from (96, 480) to (216, 480), ended by the right button, and the text "SR" at
    // (600, 480).
    void DrawLineAndText(frmCAD& cad) {
        cad.mnuDrawTool_Click(kDrawLine);
        MoveAndClick(96, 480);
        MoveAndClick(216, 480);
        RightClickAt(216, 480);
        ScriptedUi ui;
        ui.AnswerInputBox("SR");
        cad.mnuDrawTool_Click(kDrawText);
        MoveAndClick(600, 480);
    }

    // The pixels in which the plan picture differs from a fresh redraw of the same design. A
    // tool's preview is drawn with the XOR pen and taken away by drawing it once more, and the
    // put-down draws the item in its own pen over the same pixels the redraw paints, so the two
    // pictures agree exactly; a difference is an outline left on the plan. The differing pixels
    // are saved as a picture under `name` when there are any, beside the two pictures.
    int StrayPixels(frmCAD& cad, const std::string& name) {
        const QImage shown = cad.PlotPicture->surface().Image().copy();
        cad.RedrawViews();
        const QImage fresh = cad.PlotPicture->surface().Image();
        if (shown.size() != fresh.size()) return -1;
        QImage marks(shown.size(), QImage::Format_RGB32);
        marks.fill(Qt::white);
        int stray = 0;
        for (int y = 0; y < shown.height(); ++y)
            for (int x = 0; x < shown.width(); ++x)
                if ((shown.pixel(x, y) & 0xFFFFFF) != (fresh.pixel(x, y) & 0xFFFFFF)) {
                    ++stray;
                    marks.setPixel(x, y, shown.pixel(x, y));
                }
        if (stray > 0) {
            SaveTestImage(shown, name + "_shown");
            SaveTestImage(fresh, name + "_fresh");
            SaveTestImage(marks, name + "_stray");
        }
        return stray;
    }

    // A 24 by 16 pixel picture, half red and half blue, written to the test's folder.
    std::string WriteSmallPng() {
        QImage image(24, 16, QImage::Format_RGB32);
        image.fill(QColor(200, 30, 30));
        QPainter painter(&image);
        painter.fillRect(12, 0, 12, 16, QColor(30, 30, 200));
        painter.end();
        const std::string path = (folder / "swatch.png").string();
        EXPECT_TRUE(image.save(QString::fromStdString(path), "PNG"));
        return path;
    }
};

}  // namespace plotscenario
