// The windows of other areas reach the drawing window through the hooks it registers: only a
// real drawing window answers, and with no hooks registered nothing is asked of it.
#include <gtest/gtest.h>

#include <QAction>
#include <QApplication>
#include <QDialog>
#include <QPushButton>

#include "cad/tools/toolstate.h"
#include "cad/windows/cad_window_fixture.h"
#include "model/currentstate.h"
#include "testing/modal_dialogs.h"
#include "ui/attributes/frmLegendBuilder.h"
#include "ui/cad/frmCAD.h"
#include "ui/common/drawingwindowhooks.h"

namespace {

using cadwindowtest::CadWindowTest;

TEST_F(CadWindowTest, OnlyTheDrawingWindowAnswersTheOtherWindows) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    QWidget namesake;  // a window that merely bears the drawing window's name
    namesake.setObjectName(QStringLiteral("frmCAD"));
    EXPECT_EQ(AsDrawingWindow(&namesake), nullptr);
    EXPECT_EQ(AsDrawingWindow(nullptr), nullptr);
    EXPECT_EQ(AsDrawingWindow(cad), cad);
    QDialog owned(cad);
    QWidget inner(&owned);
    EXPECT_EQ(DrawingWindowOwning(&inner), cad) << "found through its owners";
    EXPECT_EQ(DrawingWindowOwning(cad), nullptr) << "not its own owner";
    EXPECT_EQ(DrawingWindowOwning(&namesake), nullptr);

    // Registered, the hooks act on the window passed in.
    EXPECT_EQ(DrawingWindowItem(*cad, QStringLiteral("mnuViewBO")),
              cad->Item(QStringLiteral("mnuViewBO")));
    EXPECT_EQ(DrawingWindowItem(*cad, QStringLiteral("noSuchItem")), nullptr);
    DrawingWindowEditTool(*cad, kToolAttributes);
    EXPECT_EQ(EditTool, kToolAttributes);

    // Unregistered, nothing is asked: no item, no tool, no save.
    const DrawingWindowHooks registered = SetDrawingWindowHooks({});
    EXPECT_EQ(DrawingWindowItem(*cad, QStringLiteral("mnuViewBO")), nullptr);
    EditTool = 0;
    DrawingWindowEditTool(*cad, kToolAttributes);
    EXPECT_EQ(EditTool, 0);
    EXPECT_FALSE(DrawingWindowSaveShowingProgress(*cad, (folder / "x.lw6").string()).has_value());
    EXPECT_FALSE(std::filesystem::exists(folder / "x.lw6"));
    SetDrawingWindowHooks(registered);
}

// Draw > Legend, then Close on the legend builder: the Attributes tool follows, as the drawing
// window's tool bar chooses it.
TEST_F(CadWindowTest, ClosingTheLegendBuilderChoosesTheAttributesTool) {
    frmCAD* cad = ShowCad();
    ASSERT_NE(cad, nullptr);
    bool seen = false;
    WhenModalShows<frmLegendBuilder>(QStringLiteral("frmLegendBuilder"), [&](frmLegendBuilder& w) {
        seen = true;
        w.cmdClose->click();
    });
    cad->mnuDrawTool_Click(kDrawLegend);
    QApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ASSERT_TRUE(seen);
    EXPECT_EQ(EditTool, kToolAttributes);
    EXPECT_NE(ToolStep, 2) << "no legend left waiting for a click";
}

}  // namespace
