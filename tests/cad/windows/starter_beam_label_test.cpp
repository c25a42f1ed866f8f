// A new design from the shipped imperial template, opened through File > Open: a unit of each
// shipped fixture type with its beam on shows a real illuminance in foot-candles on its colour
// label, through the shipped gels as well; the plan around a 26 degree ellipsoidal through a
// pale amber is written under build/test-images.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QImage>
#include <QRegularExpression>
#include <filesystem>
#include <string>

#include "cad/windows/cad_window_fixture.h"
#include "model/currentstate.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_display.h"
#include "model/sheets_layers.h"
#include "render/labeltexts.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"
#include "ui/qt/picturebox.h"

namespace cadwindowtest {
namespace {

const std::string kTemplates = std::string(DARVELLO_STARTER_DIR) + "/Files/Templates/";

int32_t TypeNamed(const std::string& alias) {
    for (int32_t i = 1; i <= FixtureTypes.UBound(); ++i)
        if (FixtureTypes(i).Alias == alias) return i;
    return 0;
}

// The number before "fc" at the end of a colour label, -1 when there is none.
double FootCandles(const std::string& label) {
    const QRegularExpression fc(QStringLiteral("(\\d+)fc$"));
    const QRegularExpressionMatch m = fc.match(QString::fromStdString(label));
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

TEST_F(CadWindowTest, ANewDesignShowsRealFootCandlesOnItsBeamLabels) {
    const std::filesystem::path copy = folder / "new design.ovd";
    std::filesystem::copy_file(kTemplates + "imperial.ovd", copy);
    frmCAD* cad = OpenDesign(copy.string());
    ASSERT_EQ(CurrentFileName, copy.string());
    ASSERT_EQ(MeasureSystem, 1);

    // A 26 degree ellipsoidal hung with the instrument tool at the sheet's centre, seen close.
    const float x = DrawingSheets(1).PageCenterX, y = DrawingSheets(1).PageCenterY;
    DrawingSheets(1).ZoomLevel = 12;
    cad->CenterPlan(x, y + 3 * UnitsPerFoot);
    const int32_t ellipsoidal = TypeNamed("Ellipsoidal 26deg");
    ASSERT_GT(ellipsoidal, 0);
    CurrentFixtureType = static_cast<int16_t>(ellipsoidal);
    ATTRIBUTEPROMPT = 0;
    FOCUSPROMPT = 0;
    {
        ScriptedUi ui;
        cad->mnuDrawTool_Click(-1000);
        plotclicks::ClickPlanAt(*cad, x, y);
    }
    ASSERT_EQ(Instruments.UBound(), 1);
    Instrument& unit = Instruments(1);
    // 20 ft up, focused 5 ft downstage at 3 ft, its beam shown.
    unit.Trim = 20;
    unit.FocusX = x, unit.FocusY = y + 5 * UnitsPerFoot, unit.FocusZ = 3;
    unit.BeamOn = -1;
    unit.ChannelNumber(1) = "12";
    DisplayPreferences(1).ShowColorNum = -1;

    // Every shipped type gives light at that throw.
    ASSERT_GE(FixtureTypes.UBound(), 30);
    for (int32_t t = 1; t <= FixtureTypes.UBound(); ++t) {
        unit.Type = t;
        const std::string label = GetInstrumentLabelText(1, kLabelColour, 0);
        EXPECT_GT(FootCandles(label), 0) << FixtureTypes(t).Alias << ": \"" << label << "\"";
    }

    // The 26 degree ellipsoidal through a pale amber: of the order such a unit gives at about
    // 18 ft (some hundred foot-candles), less than without its gel.
    unit.Type = ellipsoidal;
    const double open = FootCandles(GetInstrumentLabelText(1, kLabelColour, 0));
    unit.GelNumber(1) = "R02";
    const std::string label = GetInstrumentLabelText(1, kLabelColour, 0);
    const double through = FootCandles(label);
    EXPECT_EQ(label.rfind("R02 ", 0), 0u) << label;
    EXPECT_GT(through, 50) << label;
    EXPECT_LT(through, 1000) << label;
    EXPECT_LT(through, open) << "the gel takes some of the light";

    // The plan with the unit, its beam and its labels.
    cad->CenterPlan(x, y + 0.5f * UnitsPerFoot);
    QApplication::processEvents();
    auto& plan = cad->PlotPicture->surface();
    const QImage image = plan.Image().convertToFormat(QImage::Format_RGB32);
    const QPoint at(static_cast<int>(plan.WorldToPixelX(x)),
                    static_cast<int>(plan.WorldToPixelY(y)));
    ASSERT_TRUE(image.rect().contains(at)) << "the unit is in view";
    SaveTestImage(image, "starter_beam_label_footcandles");
}

}  // namespace
}  // namespace cadwindowtest
