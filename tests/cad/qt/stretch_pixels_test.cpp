// The Stretch tool on a screen picture: after the pick, the outline that follows the pointer
// and the put-down, the picture holds the reshaped item and nothing else, pixel for pixel as a
// fresh drawing of it. The reshaped items are written as one picture of tiles under
// build/test-images.
#include <gtest/gtest.h>

#include <QImage>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "cad/picking/pickstate.h"
#include "cad/placing/placementstate.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_stretch.h"
#include "model/currentstate.h"
#include "model/library_equipment.h"
#include "model/plot_tables.h"
#include "model/polypoints_ops.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"
#include "shell/programstate.h"
#include "testing/qt_application.h"
#include "testing/test_images.h"
#include "ui/qt/qimage_surface.h"

namespace {

constexpr int kStretchW = 360, kStretchH = 240;

void SetUpPicture(QImageSurface& plan) {
    plan.SetBackColor(0xFFFFFF);
    plan.Cls();
    plan.Scale(0, 0, 180, 120);
}

struct Case {
    std::string name;
    int16_t kind;   // what the redraw of the item calls it
    int32_t index;  // its index in its table
    float px, py;   // the pick
    float mx, my;   // a pointer move on the way
    float x, y;     // the put-down
};

int32_t AddLine(int16_t type, float x1, float y1, float x2, float y2) {
    const int32_t i = LineItems.Grow();
    LineItem& l = LineItems(i);
    l.Page = 1, l.Layer = 1, l.Type = type, l.Thickness = 1, l.FillStyle = 1;
    l.X1 = x1, l.Y1 = y1, l.X2 = x2, l.Y2 = y2;
    l.lineID = "LINE" + std::to_string(i);
    return i;
}

std::vector<Case> BuildStretchCases() {
    CurrentDrawing = 1;
    MoveColor = 0x00C8FF;
    DrawingSheets(1).ZoomScale = 1;
    FindWidth = 1;
    Layers(1).Color = 0x404040, Layers(1).Display = -1;
    std::vector<Case> cases;
    cases.push_back({"line", 4, AddLine(kShapeLine, 10, 20, 60, 20), 55, 20, 58, 30, 70, 40});
    const int32_t rect = AddLine(kShapeRectangle, 90, 10, 120, 30);
    LineItems(rect).Orientation = 20;
    cases.push_back({"turned rectangle", 4, rect, 120, 25, 125, 35, 130, 45});
    const int32_t circle = AddLine(kShapeCircle, 150, 25, 0, 0);
    LineItems(circle).Radius = LineItems(circle).Radius2 = 12;
    cases.push_back({"circle", 4, circle, 162, 25, 165, 25, 170, 30});
    const int32_t ellipse = AddLine(kShapeEllipse, 30, 70, 0, 0);
    LineItems(ellipse).Radius = 15, LineItems(ellipse).Aspect = 0.5f;
    cases.push_back({"ellipse", 4, ellipse, 45, 70, 40, 75, 35, 80});
    const int32_t arc = AddLine(kShapeArc, 100, 70, 80, 70);
    LineItems(arc).CenterX = 90, LineItems(arc).CenterY = 70, LineItems(arc).Radius = 10;
    LineItems(arc).AngleEnd = 3.14159265f;
    cases.push_back({"arc", 4, arc, 90, 60, 90, 55, 90, 50});
    const int32_t poly = AddLine(kShapePolyline, 120, 60, 170, 100);
    const float pts[3][2] = {{120, 60}, {170, 60}, {170, 100}};
    for (int k = 0; k < 3; ++k)
        AddPlotPolyPoint(LineItems(poly).lineID, k + 1, pts[k][0], pts[k][1], 0);
    cases.push_back({"polyline vertex", 4, poly, 170, 60, 165, 70, 160, 80});
    cases.push_back({"polyline new vertex", 4, poly, 145, 60, 145, 50, 140, 45});
    const int32_t c = Cables.Grow();
    Cable& cable = Cables(c);
    cable.Page = 1, cable.Layer = 1, cable.Thickness = 1, cable.Type = "Socapex";
    CableLibTypes.ReDim(0, 1);
    CableLibTypes(1).Name = "Socapex", CableLibTypes(1).Length = 50;
    const float nodes[3][2] = {{10, 100}, {60, 100}, {60, 115}};
    for (int k = 1; k <= 3; ++k)
        cable.Nodes(k).Flag = -1, cable.Nodes(k).X = nodes[k - 1][0],
        cable.Nodes(k).Y = nodes[k - 1][1];
    cases.push_back({"cable point", 12, c, 20, 100, 30, 95, 35, 90});
    return cases;
}

TEST(StretchPictures, APutDownLeavesTheReshapedItemAndNoOutline) {
    EnsureApplication();
    const std::vector<std::string> names = [] {
        ResetProgramState();
        std::vector<std::string> out;
        for (const Case& c : BuildStretchCases()) out.push_back(c.name);
        return out;
    }();
    PictureGallery gallery(kStretchW, kStretchH, names.size());
    for (size_t n = 0; n < names.size(); ++n) {
        SCOPED_TRACE(names[n]);
        // Each stretch on a fresh plot with only its item drawn.
        ResetProgramState();
        const Case c = BuildStretchCases()[n];
        auto plan = std::make_unique<QImageSurface>(kStretchW, kStretchH);
        Surface* previous = SetPlanPicture(plan.get());
        SetUpPicture(*plan);
        RedrawItem(*plan, c.kind, c.index, 0);
        EditTool = 4;
        ToolStep = 0;
        StretchToolFirstClick(0, c.px, c.py);
        ASSERT_NE(ToolStep, 0) << "nothing picked";
        // The click may land a little off the last pointer move (Ctrl turns snapping off).
        float mx = c.mx, my = c.my, x = c.x - 1, y = c.y - 1;
        DrawStretchPreview(*plan, mx, my);
        DrawStretchPreview(*plan, x, y);
        StretchToolLaterClick(0, c.x, c.y);
        EXPECT_EQ(ToolStep, 0);
        const QImage after = plan->Image().copy();
        // The same item drawn on a clean picture.
        SetUpPicture(*plan);
        const QImage blank = plan->Image().copy();
        RedrawItem(*plan, c.kind, c.index, 0);
        EXPECT_GT(DifferentPixels(after, blank), 20) << "the item is not drawn";
        EXPECT_EQ(DifferentPixels(after, plan->Image()), 0) << "pixels left behind by the stretch";
        gallery.Add(after, c.name);
        SetPlanPicture(previous);
    }
    gallery.Save("StretchPictures_PutDown");
}

}  // namespace
