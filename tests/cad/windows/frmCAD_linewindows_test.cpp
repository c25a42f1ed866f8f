// The line windows reached as a user reaches them: the Attributes tool's click on a line opens
// the line window, and a click on a line row of the attribute panel opens the line styles window.
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableWidget>
#include <QTimer>

#include "attributes/linestyles.h"
#include "attributes/windows/LineStyles.h"
#include "attributes/windows/LinesAttr.h"
#include "cad/attributewindows.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/sheets_layers.h"
#include "testing/plot_clicks.h"
#include "testing/test_images.h"

namespace {

using plotclicks::PlotClicksTest;

// Runs `drive` on the modal window of type W as soon as it is shown.
template <class W, class F>
void WhenShown(F drive, bool& seen) {
    QTimer::singleShot(0, [drive, &seen] {
        if (auto* w = qobject_cast<W*>(QApplication::activeModalWidget())) {
            seen = true;
            drive(*w);
        }
    });
}

TEST_F(PlotClicksTest, AttributesToolOpensTheLineWindowOnAClickedLine) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    ASSERT_TRUE(RegisteredAttributeWindowHooks().LoadLineAttributeForm)
        << "the drawing window registers it";
    Layers(1).Display = -1;
    LineItems.ReDim(1);
    LineItem& l = LineItems(1);
    l.Page = 1;
    l.Layer = 1;
    l.Type = kShapeLine;
    l.lineID = "attr-line";
    l.X1 = 300;
    l.Y1 = 300;
    l.X2 = 500;
    l.Y2 = 300;
    l.Thickness = 1;
    l.ObjectColor = 0xC00000;
    l.FontStyle = "Arial";
    l.FontSize = 10;
    cad->RedrawViews();
    cad->Item("mnuEditProp")->trigger();
    ASSERT_EQ(EditTool, 3);

    bool seen = false;
    WhenShown<LinesAttr>(
        [](LinesAttr& w) {
            SaveTestImage(w.grab().toImage(), "LinesAttr_from_attributes_tool");
            w.LineTrim->setText("4");
            w.LabelText->setText("Riser");
            w.OKLineAttr->click();
        },
        seen);
    ClickAt(400, 300);
    EXPECT_TRUE(seen) << "the click opened the line window";
    EXPECT_FLOAT_EQ(LineItems(1).TrimHgt, 48);
    EXPECT_EQ(LineItems(1).LabelText, "Riser");
    SaveTestImage(cad->PlotPicture->surface().Image(), "LinesAttr_from_attributes_tool_plan");
}

TEST_F(PlotClicksTest, PanelStyleRowOpensTheLineStylesWindow) {
    frmCAD* cad = LoadPlot();
    ASSERT_NE(cad, nullptr);
    cad->mnuDrawTool_Click(kDrawLine);  // the line tool: its defaults show in the panel
    ASSERT_EQ(EditTool, 0);
    QTableWidget* grid = cad->PropertyGrid;
    int styleRow = -1;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0) &&
            LineStylesTabOfPanelRow(grid->item(r, 0)->text().toStdString()) == 1)
            styleRow = r;
    std::string rows;
    for (int r = 0; r < grid->rowCount(); ++r)
        if (grid->item(r, 0)) rows += grid->item(r, 0)->text().toStdString() + " | ";
    ASSERT_GE(styleRow, 0) << "the panel shows the style row: " << rows << " DrawTool " << DrawTool;
    NewLineStyle = 0;
    NewLineWidth = 3;
    bool seen = false;
    WhenShown<LineStyles>(
        [](LineStyles& w) {
            EXPECT_TRUE(w.AttrFrame[0]->isVisible());
            EXPECT_EQ(w.TabStrip1->count(), 4) << "a draw tool keeps all four tabs";
            w.OptionStyle[1]->click();  // Dash: width 1
            EXPECT_TRUE(w.OptionWidth[1]->isChecked());
            SaveTestImage(w.grab().toImage(), "LineStyles_from_panel");
            w.OK->click();
        },
        seen);
    Q_EMIT grid->cellClicked(styleRow, 0);
    EXPECT_TRUE(seen);
    EXPECT_EQ(NewLineStyle, 1);
    EXPECT_EQ(NewLineWidth, 1);
    EXPECT_NE(grid->item(styleRow, 0)->text().toStdString().find("Dash"), std::string::npos)
        << "the panel is filled again";
}

}  // namespace
