// An Alt click at the rectangle tool's second corner on the drawing window's plan opens the
// "Position" window prefilled with the pointer's offset from the first corner; OK puts the corner
// at the typed distance, Cancel keeps the corner clicked, and without Alt no window opens.
#include <QLineEdit>
#include <QPushButton>
#include <cmath>
#include <limits>
#include <regex>
#include <string>

#include "cad/picking/pickstate.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "testing/modal_dialogs.h"
#include "testing/plot_clicks.h"
#include "ui/cad/DeltaPosition.h"

namespace {

using plotclicks::PlotClicksTest;

class TypedOffsetTest : public PlotClicksTest {};

TEST_F(TypedOffsetTest, AltClickTakesTheCornerFromThePositionWindow) {
    struct Case {
        const char* name;
        int16_t measureSystem;
        Qt::KeyboardModifiers keys;
        double shownX, shownY;  // the boxes' first values (feet or metres); NaN: no window
        const char* typedX;     // nullptr: Cancel
        const char* typedY;
        float wantDx, wantDy;  // offset of the second corner from the first; NaN: the click
    };
    const float kClick = std::numeric_limits<float>::quiet_NaN();
    const double kNone = std::numeric_limits<double>::quiet_NaN();
    const Case cases[] = {
        {"feet, OK", 1, Qt::AltModifier, 4, -2, "10'", "-2' 6\"", 120, -30},
        {"metres, OK", 2, Qt::AltModifier, 1.22, -0.61, "2", "0.5", 78.74f, 19.685f},
        {"Cancel keeps the click", 1, Qt::AltModifier, 4, -2, nullptr, nullptr, kClick, kClick},
        {"Alt with Shift opens nothing", 1, Qt::AltModifier | Qt::ShiftModifier, kNone, kNone,
         nullptr, nullptr, kClick, kClick},
    };
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        MeasureSystem = c.measureSystem;
        cad->mnuDrawTool_Click(8);
        ASSERT_EQ(DrawTool, 8);
        ClickAt(300, 300);
        ASSERT_EQ(ToolStep, 2);
        const float anchorX = AnchorX, anchorY = AnchorY;
        const int32_t linesBefore = LineItems.IsCreated() ? LineItems.UBound() : 0;

        bool shown = false;
        std::string seenX, seenY;
        const bool windowExpected = !std::isnan(c.shownX);
        if (windowExpected) {
            WhenModalShows<DeltaPosition>("DeltaPosition", [&](DeltaPosition& window) {
                shown = true;
                seenX = window.XDistance->text().toStdString();
                seenY = window.YDistance->text().toStdString();
                if (c.typedX) {
                    window.XDistance->setText(QString::fromUtf8(c.typedX));
                    window.YDistance->setText(QString::fromUtf8(c.typedY));
                    window.Select->click();
                } else {
                    window.Cancel->click();
                }
            });
        }
        ClickAt(anchorX + 48, anchorY - 24, Qt::LeftButton, c.keys);
        if (windowExpected) {
            ASSERT_TRUE(shown) << "the Position window opens";
            // Two decimals, feet with their mark; the click lands on the pixel nearest the point,
            // a world unit or two away.
            const std::regex form(c.measureSystem == 1 ? "-?\\d+\\.\\d\\d'" : "-?\\d+\\.\\d\\d");
            EXPECT_TRUE(std::regex_match(seenX, form)) << seenX;
            EXPECT_TRUE(std::regex_match(seenY, form)) << seenY;
            const double tolerance = c.measureSystem == 1 ? 2.0 / 12 : 2 * 0.0254;
            EXPECT_NEAR(std::stod(seenX), c.shownX, tolerance) << seenX;
            EXPECT_NEAR(std::stod(seenY), c.shownY, tolerance) << seenY;
        }
        EXPECT_EQ(ToolStep, 0);
        ASSERT_EQ(LineItems.UBound(), linesBefore + 1) << "the rectangle is drawn";
        const LineItem& box = LineItems(LineItems.UBound());
        if (std::isnan(c.wantDx)) {
            // The corner as clicked (the click lands on the pixel nearest the point).
            EXPECT_NEAR(box.X2 - anchorX, 48, 2);
            EXPECT_NEAR(box.Y2 - anchorY, -24, 2);
        } else {
            EXPECT_NEAR(box.X2 - anchorX, c.wantDx, 0.01);
            EXPECT_NEAR(box.Y2 - anchorY, c.wantDy, 0.01);
        }
    }
}

}  // namespace
