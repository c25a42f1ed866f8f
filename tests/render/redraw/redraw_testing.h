/*
 * Fills the program's global tables with a small known drawing and swaps the plan picture and
 * renderer hooks for recorders, which are handed back after each test. A kind's number serves as
 * its layer, its log prefix and the source of its colour, and this ties a trace on the picture to
 * the record behind it. Tests change single records after set-up, run a redraw, and then read the
 * log for items that reached a hook or FirstColours for what arrived on the picture.
 */
#pragma once
// A drawing with one item of every kind, each on its own layer of its own colour, drawn on a
// recording plan picture; the line, position, cable and text renderers are stood in for by dots
// in the picture's colours at the item's index, so every pass leaves a trace in its colours.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "model/editingstate.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "model/library_fixtures.h"
#include "model/preferences_project.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "render/redraw/drawingwindow.h"
#include "render/redrawhooks.h"
#include "render/symbol_testing.h"

namespace redrawtest {

// Layer of each kind, and its colour (0x10 x layer in each byte, so none is black or white).
enum Kind : int16_t {
    // Starting at 1 keeps layer 0 free, since the redraw treats that layer differently from the
    // others.
    kImage = 1,
    kFloor,
    kDimension,
    kRuler,
    kLine,
    kPipe,
    kCable,
    kGrip,
    kInstrument,
    kDistro,
    kText,
    kSymbol,
    // One past the last kind, 13, used as the end of the loop that sets up the layers. New kinds
    // belong above it.
    kKinds
};
inline uint32_t KindColour(int16_t layer) {
    // Instrument, layer 9, gives 0x90 in each byte, so 0x909090. Layer 15 is the highest that
    // fits, as 16 x 0x10 no longer goes into one byte.
    return 0x010101u * static_cast<uint32_t>(layer * 0x10);
}
inline constexpr uint32_t kGridColour = 0x00A0FF;
inline constexpr uint32_t kOutlineColour = 0xFF00A0;
inline constexpr uint32_t kBackground = 0x405060;
// Red is the lowest byte, so this is red 0xC0, green 0x80 and blue 0x30.
inline constexpr uint32_t kGelColour = 0x3080C0;
inline constexpr uint32_t kMove = 0x00FFFF;

class RedrawFixture : public symtest::SymbolFixture {
  protected:
    void SetUp() override {
        SymbolFixture::SetUp();
        pic.SetScaleLeft(0);
        pic.SetScaleTop(0);
        pic.SetScaleWidth(1000);
        pic.SetScaleHeight(750);
        // The earlier picture is kept so that TearDown can put it back.
        previousPicture = SetPlanPicture(&pic);
        PlanRedrawHooks hooks;
        // Logs the call and leaves a dot within the 1000 x 750 window; position 1, for example,
        // lands at (906, 701). The pass must have set its colour before the hook runs, or the dot
        // carries the wrong one.
        const auto dot = [this](int16_t kind, int32_t index) {
            log.push_back(std::to_string(kind) + ":" + std::to_string(index));
            pic.PSet(900 + kind, 700 + index);
        };
        // The hooks outlive this function, so they hold their own copy of the dot helper; a
        // reference to it would dangle. Lines log their layer rather than a fixed kind, because
        // one renderer serves floor, dimension and ordinary lines.
        hooks.DrawLine = [=](int32_t i) { dot(LineItems(i).Layer, i); };
        hooks.DrawPipe = [=](const LightingPosition&, int32_t i, int16_t, float, float, int16_t) {
            dot(kPipe, i);
        };
        hooks.DrawCable = [=](int32_t i, int32_t) { dot(kCable, i); };
        hooks.DrawTextItem = [=](int32_t i) { dot(kText, i); };
        previousHooks = SetPlanRedrawHooks(hooks);
        // Looks the array up at the time of the call, so a test may change the checks after
        // set-up. The index has to be 0 to 3.
        previousChecks = SetDisplayViewCheckedHook([this](int i) { return checks[i]; });

        DrawingSheet& sheet = DrawingSheets(1);
        sheet.PageSize = kCustomPageSize;
        PageSizes(kCustomPageSize).Width = 36;
        PageSizes(kCustomPageSize).Height = 24;
        PageSizes(kCustomPageSize).MarginLeft = 1;
        PageSizes(kCustomPageSize).MarginRight = 1;
        PageSizes(kCustomPageSize).MarginTop = 1;
        PageSizes(kCustomPageSize).MarginBottom = 1;
        sheet.PageScale = 0.5f;  // 1 paper inch = 24 world inches
        sheet.PageCenterX = 500;
        sheet.PageCenterY = 375;
        sheet.GridSpacing = 48;
        // Layer 0 is skipped and keeps whatever the base set-up gave it.
        for (int16_t k = 1; k < kKinds; ++k) {
            Layers(k).Color = KindColour(k);
            Layers(k).Display = -1;
        }
        GridColor = kGridColour;
        SheetOutlineColor = kOutlineColour;
        MoveColor = kMove;
        DrawingWindow().MainBackColor = kBackground;
        // The symbol's line from -5 to 5 appears as 445 to 455 for an instrument at x 450.
        AddLine(1, -5, 0, 5, 0);
        AddEveryKind();
    }
    // The picture and the hooks' captured pointer belong to this fixture object, so the program
    // must let go of them before it is destroyed.
    void TearDown() override {
        SetPlanPicture(previousPicture);
        SetPlanRedrawHooks(previousHooks);
        SetDisplayViewCheckedHook(previousChecks);
    }

    // The defaults give a line that lies in view with its label at the midpoint, so a test need
    // only set what it wants to be different.
    static LineItem& AddLineItem(int16_t layer, int16_t type, int16_t purpose) {
        LineItem& line = LineItems(AddPlotRecord(LineItems));
        line.Page = 1;
        line.Layer = layer;
        line.Type = type;
        line.Purpose = purpose;
        line.X1 = 100;
        line.Y1 = 100;
        line.X2 = 200;
        line.Y2 = 160;
        line.LabelX = 150;
        line.LabelY = 130;
        return line;
    }

    static void AddEveryKind() {
        // Empties the table down to row 0, so the four lines added next get the indexes 1 to 4.
        // The log entries expected by the tests depend on this order.
        LineItems.ReDim(0, 0);
        // The path leads to no picture. A drawn picture would count as colour 0 in FirstColours,
        // not as the layer colour the stacking test looks for.
        AddLineItem(kImage, kShapePicture, 0).FileName = "/nonexistent/stage.png";
        AddLineItem(kFloor, kShapeLine, kLinePurposeFloor);
        AddLineItem(kDimension, kShapeLine, kLinePurposeDimension);
        AddLineItem(kLine, kShapeLine, kLinePurposeWall);
        Rulers.ReDim(0, 1);
        Rulers(1).Page = 1;
        Rulers(1).Layer = kRuler;
        Rulers(1).Length = 10;
        Rulers(1).X = 300;
        Rulers(1).Y = 300;
        LightingPositions(1).Page = 1;
        LightingPositions(1).Layer = kPipe;
        LightingPositions(1).Type = 1;
        Cables.ReDim(0, 1);
        Cables(1).Page = 1;
        Cables(1).Layer = kCable;
        GripTypes.ReDim(0, 1);
        GripTypes(1).Name = "Sandbag";
        GripTypes(1).Graphic = "Test";
        GripItems(1).Page = 1;
        GripItems(1).Layer = kGrip;
        // Grip items find their type by name, so this text has to match the type's name above.
        // Distros match their type by text in the same way, while instruments use the type's
        // number.
        GripItems(1).Name = "Sandbag";
        GripItems(1).X = 400;
        GripItems(1).Y = 400;
        FixtureTypes.ReDim(0, 1);
        FixtureTypes(1).GraphIndex1 = 1;
        FixtureTypes(1).Graphic = "Test";
        Instruments(1).Page = 1;
        Instruments(1).Layer = kInstrument;
        Instruments(1).Type = 1;
        Instruments(1).X = 450;
        Instruments(1).Y = 200;
        Instruments(1).Trim = 20;
        Instruments(1).BeamOn = -1;
        Instruments(1).FocusX = 450;
        Instruments(1).FocusY = 320;
        // The same code as the alias of gel 1 below, which is how the beam comes to be drawn in
        // the gel's colour.
        Instruments(1).GelNumber(1) = "R02";
        Gels.ReDim(0, 1);
        Gels(1).Alias = "R02";
        // Takes the constant apart from the lowest byte upwards, so changing kGelColour is enough
        // to change the gel and the expected beam together.
        Gels(1).Red = kGelColour & 0xFF;
        Gels(1).Green = (kGelColour >> 8) & 0xFF;
        Gels(1).Blue = (kGelColour >> 16) & 0xFF;
        DistroTypes.ReDim(0, 1);
        DistroTypes(1).Type = "Rack 12";
        DistroTypes(1).Graphic = "Test";
        Distros.ReDim(0, 1);
        Distros(1).Page = 1;
        Distros(1).Layer = kDistro;
        Distros(1).Type = "Rack 12";
        Distros(1).X = 600;
        Distros(1).Y = 200;
        TextItems.ReDim(0, 1);
        TextItems(1).Page = 1;
        TextItems(1).Layer = kText;
        TextItems(1).TextString = "Stage left";
        SymbolPlacements(1).Layer = kSymbol;
        SymbolPlacements(1).Type = 1;
        SymbolPlacements(1).X = 700;
        SymbolPlacements(1).Y = 500;
    }

    // The colours of the records in the order they first appear, kept to those named in `of`.
    std::vector<uint32_t> FirstColours(const std::vector<uint32_t>& of) const {
        // Filled in drawing order and not in the order of the wanted list, which lets a test
        // compare the two to check stacking. A wanted colour that never appears is simply missing
        // from the result.
        std::vector<uint32_t> seen;
        for (const SurfaceRecord& r : pic.Records()) {
            // Picture records count as colour 0, so whatever colour they carry cannot be mistaken
            // for a pass.
            const uint32_t c = r.op == SurfaceOp::Picture ? 0 : r.colour;
            bool wanted = false, already = false;
            for (uint32_t w : of) wanted = wanted || w == c;
            for (uint32_t s : seen) already = already || s == c;
            if (wanted && !already) seen.push_back(c);
        }
        return seen;
    }

    std::vector<std::string> log;
    int16_t checks[4] = {-1, 0, 0, 0};
    Surface* previousPicture = nullptr;
    PlanRedrawHooks previousHooks;
    std::function<int16_t(int)> previousChecks;
};

}  // namespace redrawtest
