// The copy tool's later click for the kinds that carry hung equipment: an instrument, once or
// as an array, each copy hung on the lighting position under it; a lighting position with every
// instrument hung on it, or only those instruments onto a matching position under the point.
#include <cmath>
#include <string>
#include <vector>

#include "cad/picking/pick_positions.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/placing/placementstate.h"
#include "cad/previews/rubberbands.h"
#include "cad/tools/clicktools.h"
#include "cad/tools/tool_copy.h"
#include "cad/tools/tool_shown.h"
#include "cad/tools/toolhelpers.h"
#include "cad/transforms/copy_items.h"
#include "cad/transforms/group_copy.h"
#include "cad/transforms/group_explode.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/sheets_drawing.h"
#include "model/stats_statistics.h"
#include "platform/strings/resourcestrings.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/placedraw.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/nodes3dhook.h"
#include "render/redrawhooks.h"

namespace {

using toolhelpers::Abs;
using toolhelpers::kCross;
using toolhelpers::kHourglass;
using toolhelpers::kWhite;

float PerFoot() {
    return UnitsPerFoot != 0 ? static_cast<float>(UnitsPerFoot) : 12.0f;
}

// The lighting position under the point, 0 when none.
int32_t PositionAt(float x, float y) {
    float hx = x, hy = y;
    return Abs(HitTestPipe(hx, hy));
}

// Draws a new instrument copy in its colour and mirrors it into the 3D view while shown.
void ShowUnitCopy(ShownChange& show, int32_t copy) {
    const uint32_t colour = UnitColour(copy);
    show([&] {
        SetPlanPen(colour);
        if (Surface* plan = PlanPicture()) plan->SetDrawWidth(1);
        ShowInstrument(copy);
    });
    if (ThreeDShown())
        show([&] {
            uint32_t body = InstrumentFirstGelValue(copy);
            if (body == 0) body = kWhite;
            Build3DFixture(copy, colour, body);
        });
}

// One copy of instrument `source` at (x, y), hung on the position under it.
void CopyOneUnit(ShownChange& show, int32_t source, float x, float y) {
    SetPlanPointer(kHourglass);
    const int32_t pos = PositionAt(x, y);
    if (pos == 0 && TRIMHGTPROMPT != 0)
        MsgBox(GetResourceText(4520) + "\n" + GetResourceText(4521), vbOKOnly + vbExclamation,
               "Copy Instrument");
    show([&] {
        SetErasePen();
        AnchorX = x;
        AnchorY = y;
        if (Surface* plan = PlanPicture()) EraseInstrumentSymbolBox(*plan, x, y);
    });
    std::optional<float> trim;
    std::optional<int16_t> orientation;
    if (const std::optional<HungPlace> place = HungPlaceOn(pos, x, y)) {
        trim = place->Trim;
        orientation = place->Orientation;
    }
    CopyInstrumentItem(source, pos, x, y, trim, orientation);
    ShowUnitCopy(show, CurrentInstrument);
    ShowEditToolPrompt();
    SetPlanPointer(kCross);
}

}  // namespace

std::optional<HungPlace> HungPlaceOn(int32_t position, float x, float y) {
    if (position < 1 || !LightingPositions.InRange(position)) return std::nullopt;
    const LightingPosition& p = LightingPositions(position);
    if (p.Type == kRigLadder) {
        const bool acrossY = p.Orientation == 0 || p.Orientation == 180;
        const float d = acrossY ? p.Y - y : p.X - x;
        return HungPlace{p.TrimL - std::fabs(d) / PerFoot(), p.Orientation};
    }
    if (p.Type == kRigBoom) return HungPlace{p.TrimL + std::fabs(p.Y - y) / PerFoot(), {}};
    return std::nullopt;
}

void CopyInstrumentClick(int16_t shift, int16_t mirror, float& x, float& y) {
    const int32_t source = Abs(CurrentInstrument);
    const Instrument unit = Instruments(source);
    if (CopyGroupInstead(shift, mirror, unit.Group, unit.X, unit.Y, x, y)) {
        ShowEditToolPrompt();
        return;
    }
    // A plain click makes one copy; the array's stored shape is kept for the next Shift-click.
    int32_t rows = 1, columns = 1;
    float rowStep = 0, columnStep = 0;
    if (shift == 1) {
        if (RegisteredCopyToolWindowHooks().ArrayCopy) {
            RegisteredCopyToolWindowHooks().ArrayCopy();
        } else {
            WindowNotAvailableYet("Instrument Array Copy");
            ToolStep = 3;
        }
        rows = CArrayRows < 1 ? 1 : CArrayRows;
        columns = CArrayCols < 1 ? 1 : CArrayCols;
        rowStep = CArrayRowSpc;
        columnStep = CArrayColSpc;
    }
    ShownChange show;
    if (ToolStep != 0) {
        // The window was cancelled: no copy; the next click copies from the pointer's place.
        show([&] {
            SetPlanPen(ItemColour(unit.ObjectColor, unit.Layer));
            AnchorX = x;
            AnchorY = y;
            if (Surface* plan = PlanPicture()) EraseInstrumentSymbolBox(*plan, x, y);
        });
    } else if (!RefuseCopyBeyondDrawing(kPickedInstrument, source, double{x} - unit.X,
                                        double{y} - unit.Y) &&
               // An array's copies fit the design's entity limit all together, or none is made.
               (rows * columns == 1 || DrawingAdditionFits(static_cast<int64_t>(rows) * columns,
                                                           "The array copy", "Array Copy")) &&
               !RefuseCopyBeyondDrawing(
                   kPickedInstrument, source,
                   double{x} - unit.X + (columns - 1) * static_cast<double>(columnStep),
                   double{y} - unit.Y + (rows - 1) * static_cast<double>(rowStep))) {
        // The first and the farthest copy within the drawing: every copy lies between them.
        const float clickedX = x;
        for (int32_t r = 1; r <= rows; ++r) {
            for (int32_t c = 1; c <= columns; ++c) {
                // Every copy is made from the picked instrument, so that a failed copy does not
                // change what the next one copies.
                CopyOneUnit(show, source, x, y);
                if (columns > 1 && c < columns) x += columnStep;
            }
            if (rows > 1 && r < rows) y += rowStep;
            x = clickedX;
        }
    }
    const int32_t group = Instruments(Abs(CurrentInstrument)).Group;
    if (group > 0) show([&] { ShowGroup(group, 0); });
}

void CopyPositionClick(int16_t shift, int16_t mirror, float x, float y) {
    const int32_t source = Abs(CurrentLightingPosition);
    const LightingPosition src = LightingPositions(source);
    if (src.Group != 0 && shift != 2) {
        SelectedGroup = src.Group;
        GroupInstrumentsWithPipes(src.Group);
        CopyGroupInstead(shift, mirror, src.Group, src.X, src.Y, x, y);
        ShowEditToolPrompt();
        return;
    }
    // A click beyond the drawing finds no position there and makes no copy.
    const bool boom = src.Type == kRigBoom;
    if ((!InDrawingRange(x) || !InDrawingRange(y)) &&
        RefuseCopyBeyondDrawing(kPickedPosition, source, double{x} - (boom ? src.SymbolX : src.X),
                                double{y} - (boom ? src.SymbolY : src.Y))) {
        ShowEditToolPrompt();
        return;
    }
    int32_t target = PositionAt(x, y);
    int32_t link = 0;
    if (target != 0) {
        const int16_t t = LightingPositions(target).Type;
        const bool pipeLike = src.Type == kRigPipe || src.Type == kRigTruss;
        if (t == kRigPipe || t == kRigTruss) {
            if (!pipeLike) target = 0;
        } else if (t == kRigLadder || t == kRigBoom) {
            if (src.Type != t) {
                link = target;
                target = 0;
            }
        }
    }
    int32_t holder = target;
    float dX = 0, dY = 0;
    if (target != 0) {
        dX = LightingPositions(target).X - src.X;
        dY = LightingPositions(target).Y - src.Y;
    } else {
        // The instruments keep their places on the copy: they move by exactly the distance the
        // copy's reference point moves.
        dX = x - (boom ? src.SymbolX : src.X);
        dY = y - (boom ? src.SymbolY : src.Y);
    }
    // The copy of the position and of every instrument it takes along lie within the drawing,
    // or nothing is copied.
    const int32_t hung = Instruments.IsCreated() ? Instruments.UBound() : 0;
    bool refused = target == 0 && RefuseCopyBeyondDrawing(kPickedPosition, source, dX, dY);
    for (int32_t i = 1; i <= hung && !refused; ++i)
        if (Instruments(i).HolderNumber == source && Instruments(i).Flag == 0)
            refused = RefuseCopyBeyondDrawing(kPickedInstrument, i, dX, dY);
    // The copy of the position and its units fits the design's entity limit whole, or none is
    // made.
    int64_t units = 0;
    for (int32_t i = 1; i <= hung; ++i)
        units += Instruments(i).HolderNumber == source && Instruments(i).Flag == 0;
    refused =
        refused || !DrawingAdditionFits((target == 0 ? 1 : 0) + units,
                                        target == 0 ? "The copy of the position with its " +
                                                          std::to_string(units) + " instruments"
                                                    : "The copy of the position's " +
                                                          std::to_string(units) + " instruments",
                                        "Copy");
    if (refused) {
        if (src.Group > 0) ResumeNextStep([&] { ShowGroup(src.Group, 0); });
        ShowEditToolPrompt();
        return;
    }
    ShownChange show;
    if (target == 0) {
        CopyPipeItem(source, link, x, y);
        holder = LightingPositions.UBound();
        show([&] {
            const LightingPosition& p = LightingPositions(holder);
            SetPlanPen(ItemColour(p.ObjectColor, p.Layer));
            ShowPosition(holder);
        });
    }
    // Only the instruments hung on the source before this click; the copies are not visited.
    const int32_t last = Instruments.IsCreated() ? Instruments.UBound() : 0;
    for (int32_t i = 1; i <= last; ++i) {
        if (Instruments(i).HolderNumber != source || Instruments(i).Flag != 0) continue;
        show([&] {
            CopyInstrumentItem(i, holder, Instruments(i).X + dX, Instruments(i).Y + dY);
            ShowUnitCopy(show, CurrentInstrument);
        });
    }
    if (src.Group > 0) show([&] { ShowGroup(src.Group, 0); });
    ShowEditToolPrompt();
}
