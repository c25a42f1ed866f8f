/*
 * Puts a placed instrument on the plan, tells how far that drawing reaches, and paints the picture
 * and labels of the pictorial view. Drawing and measuring start alike: the index is checked, the
 * unit's fixture type gives a library symbol, and the white band is dealt with before the symbol.
 * A change to what is drawn therefore has to be made on the measuring side too. Most steps on the
 * surface run under ResumeNextStep, so one that fails does not stop those after it.
 */
#include "render/instruments.h"

#include <algorithm>
#include <cmath>
#include <memory>

#include "base/resumenext.h"
#include "base/vberror.h"
#include "base/vbnumbers.h"
#include "model/library_fixtures.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/symbolrelink.h"
#include "model/symbols_definition.h"
#include "platform/surface/surface.h"
#include "render/geometry.h"
#include "render/imageitems.h"
#include "render/placeholder.h"
#include "render/planreach.h"
#include "render/printtransform.h"
#include "render/symbols.h"
#include "render/symbols_internal.h"
#include "render/unitfixturetype.h"
#include "render/worldunits.h"

namespace {

constexpr uint32_t kWhite = 0xFFFFFF;
constexpr int16_t kPipeBandWidth = 5;

int32_t LinkedIndex(const Instrument& unit) {
    const FixtureType* type = UnitFixtureType(unit);
    if (!type) return 0;
    return unit.UseGraphic == 0 ? type->GraphIndex1 : type->GraphIndex2;
}

// The -1 for a library not yet created puts even symbol 0 beyond it, so InstrumentSymbolIndex
// relinks in that case too.
int32_t LibraryTop() {
    return SymbolLibrary.IsCreated() ? SymbolLibrary.UBound() : -1;
}

// The white band that hides the lighting position's line under a hung instrument.
void ClearPipeUnder(Surface& plan, const Instrument& unit, int32_t symbol) {
    if (ClearPipeUnderInstruments == 0 || unit.HolderNumber <= 0) return;
    // On paper the whole extent of the symbol, turned with the unit, is blanked: grid lines,
    // pipes and curtain waves printed before it do not show through.
    if (IsPrintTarget(plan)) {
        PrintWhiteBackingBox(plan, symbol, unit.X, unit.Y, unit.Orientation);
        return;
    }
    if (!LightingPositions.InRange(unit.HolderNumber) || !SymbolLibrary.InRange(symbol)) return;
    const int16_t angle = LightingPositions(unit.HolderNumber).Orientation;
    const SymbolDefinition& sym = SymbolLibrary(symbol);
    // Both extents are taken as distances from the unit's place: at X 100 with MinX -8 and MaxX 10
    // the band runs from 92 to 110, before its two ends are turned about the unit to the
    // position's angle.
    float x1 = unit.X - std::fabs(sym.MinX), y1 = unit.Y;
    float x2 = unit.X + std::fabs(sym.MaxX), y2 = unit.Y;
    RotatePoint(angle, unit.X, unit.Y, x1, y1);
    RotatePoint(angle, unit.X, unit.Y, x2, y2);
    // The pen is read before anything is changed. The colour matters most: DrawUnit sets style,
    // width and mode again itself, but the symbol is drawn in whatever ForeColor is left here.
    const uint32_t fore = plan.ForeColor();
    const int16_t style = plan.DrawStyle();
    const int16_t width = plan.DrawWidth();
    const int16_t mode = plan.DrawMode();
    plan.SetForeColor(kWhite);
    ResumeNextStep([&] { plan.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] { plan.SetDrawWidth(kPipeBandWidth); });
    ResumeNextStep([&] { plan.Line(x1, y1, x2, y2); });
    plan.SetForeColor(fore);
    ResumeNextStep([&] { plan.SetDrawStyle(style); });
    ResumeNextStep([&] { plan.SetDrawWidth(width); });
    ResumeNextStep([&] { plan.SetDrawMode(mode); });
}

}  // namespace

int32_t InstrumentSymbolIndex(int32_t index) {
    if (!Instruments.InRange(index)) return 0;
    const Instrument& unit = Instruments(index);
    int32_t symbol = LinkedIndex(unit);
    if (symbol > LibraryTop()) {
        RelinkInventorySymbols();
        // The type is looked up again because relinking may have changed its stored index. The new
        // index is not tested, so it can still lie beyond the library; code that reads
        // SymbolLibrary with it checks the range first.
        symbol = LinkedIndex(unit);
    }
    return symbol;
}

namespace {

void DrawUnit(Surface& plan, int32_t index, PrintedTextsReach* printed) {
    if (!Instruments.InRange(index)) return;
    const int32_t symbol = InstrumentSymbolIndex(index);
    const Instrument& unit = Instruments(index);
    ClearPipeUnder(plan, unit, symbol);
    // These follow ClearPipeUnder because it puts the caller's pen back, which may have any style,
    // width or mode.
    ResumeNextStep([&] { plan.SetDrawStyle(Surface::vbSolid); });
    ResumeNextStep([&] { plan.SetDrawWidth(1); });
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    ResumeNextStep([&] {
        DrawSymbolCall(SymbolCall{plan, symbol, index, unit.X, unit.Y, 0, 0, 0, printed});
    });
}

}  // namespace

void DrawInstrument(Surface& plan, int32_t index) {
    DrawUnit(plan, index, nullptr);
}

bool DrawInstrumentMeasuringLabels(Surface& plan, int32_t index, PlanReach& labels) {
    PrintedTextsReach printed{&labels};
    DrawUnit(plan, index, &printed);
    return printed.Known();
}

bool InstrumentPlanReach(Surface& plan, int32_t index, SymbolFigureReaches& figures,
                         PlanReach& reach, LabelReach labels) {
    // Nothing is drawn for such an index, so an unchanged reach is the full answer and not a
    // failure.
    if (!Instruments.InRange(index)) return true;
    const int32_t symbol = InstrumentSymbolIndex(index);
    const Instrument& unit = Instruments(index);
    // The white band under a hung unit runs across the symbol's width about its place.
    if (ClearPipeUnderInstruments != 0 && unit.HolderNumber > 0 && SymbolLibrary.InRange(symbol)) {
        const SymbolDefinition& sym = SymbolLibrary(symbol);
        // A disc holds the band whichever way the position is turned; extents of -6 and 9 give a
        // radius of 9.
        reach.AddDisc(unit.X, unit.Y, std::max(std::fabs(sym.MinX), std::fabs(sym.MaxX)),
                      kPipeBandWidth);
    }
    // The symbol is drawn in the copy pen, whatever the picture's pen was.
    ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
    return MeasureInstrumentSymbol(plan, symbol, index, unit.X, unit.Y, figures, reach, labels) &&
           reach.Finite();
}

void DrawPictureSymbol(Surface& picture, const std::string& fileName, float x1, float y1, float x2,
                       float y2, uint32_t colour) {
    if (const std::shared_ptr<SurfaceImage> image = ImageItemPicture(picture, fileName)) {
        // a picture that cannot be painted gets the placeholder
        if (ResumeNextStep([&] { picture.PaintPicture(*image, x1, y1, x2 - x1, y2 - y1); })) return;
    }
    DrawPlaceholderBox(picture, x1, y1, x2, y2, colour);
    // A missing name leaves the box and its diagonals without text.
    if (fileName.empty()) return;
    PrintPlaceholderName(picture, fileName, x1 + std::fabs(x2 - x1) / 2,
                         y1 + std::fabs(y2 - y1) / 2);
}

void DrawInstrumentLabels(Surface& picture, int32_t symbol, int32_t index, float x, float y,
                          int16_t angle) {
    if (!Instruments.InRange(index) || index < 1 || LibraryTop() < 0) return;
    // Entry 0 stands in for an index outside the library, which the test above has shown to exist.
    if (symbol > LibraryTop() || symbol < 0) symbol = 0;
    // Labels that turn with their lighting position stand upright on a unit hung on none.
    const int16_t holder = Instruments(index).HolderNumber;
    // A holder number outside LightingPositions counts as none.
    if (AlignGraphicText != 0 && (holder < 1 || !LightingPositions.InRange(holder))) angle = 0;
    SymbolCall call{picture, symbol, index, x, y, 0, angle, 1.0f};
    ResumeNextStep([&] { DrawSymbolTexts(call); });
}
