#pragma once
// What the shape, text, symbol, ruler, image and legend draw tools keep between clicks, and the
// drawing window's services they open: the picture picker and the legend builder (the attribute
// windows of a new symbol or ruler are those of the attributes tool, cad/attributewindows.h). The
// window registers the services when it loads (a reset of the program's state leaves them); a
// service it has not registered says "<caption> is not available in this version.".
#include <cstdint>
#include <functional>
#include <string>

// ArcStage (clicks taken by the arc tool: 1 after its first click, 2 after its second, 0 after
// its third) is kept with pointer tracking, which draws the arc's band from it;
// PolylinePointCount (the number of the last vertex given to the polyline being drawn, 2 while it
// is still the plain first segment; the Stretch tool's dragged vertex) with the Stretch tool.
#include "cad/tools/pointertracking.h"
#include "cad/tools/tool_stretch.h"
#include "cad/tools/toolstate.h"
// FileErrorMark (52 when the running press met a bad file name or a path that cannot be found)
// is the dispatcher's; the image tool sets and reads it.
#include "cad/tools/clickdispatch.h"

struct DrawToolWindowHooks {
    // The picture picker, shown modally: the chosen file's full path, "" when cancelled.
    std::function<std::string()> SelectImage;
    // Builds the finished legend with its corner at (x, y), then unloads the legend builder.
    std::function<void(float x, float y)> BuildLegend;
    // Tells the window that the attributes tool was chosen (its tool bar button).
    std::function<void()> AttributesToolChosen;
};
const DrawToolWindowHooks& RegisteredDrawToolWindowHooks();
// Registers the services and returns those registered before.
DrawToolWindowHooks SetDrawToolWindowHooks(DrawToolWindowHooks hooks);

// Takes the rubber band that pointer tracking left on the plan off again, from the figure it
// kept for the shape tool `tool` (a rectangle's box also serves the image frame; any other
// value, the line): the kept figure drawn once more with the XOR pen in MoveColor. ToolStep -1
// is the only step with a band on the screen; otherwise nothing is drawn.
void EraseShapeRubberBand(int16_t tool);

// The Edit menu's Attributes command: ToolStep 0, EditTool 3 and its prompt.
void ChooseAttributesTool();

// The direction of (dx, -dy) in radians, 0 to 2 pi, counter-clockwise from the +x axis with the
// drawing's up (decreasing y) a quarter turn; dy must not be 0.
double ArcEndAngle(float dx, float dy);
