/*
 * Fills, views and redraws the symbol that the builder window works on. The working copy comes
 * either from a selection group, whose elements are counted first so that an oversized group
 * brings a warning, or from a library record. FitBuilderCanvas sets a world window from the
 * symbol's box, and key codes become view commands that RedrawBuilderCanvas applies before it
 * draws. The type and category lists are gathered from SymbolLibrary, then sorted and stripped of
 * repeats here.
 */
#include "libraries/symbolbuilder.h"

#include <cmath>
#include <utility>

#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "libraries/symbolbuild.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_symbols.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redraw/builderhelpers.h"

namespace {

constexpr uint32_t kOriginMarkerColour = 255;   // red
constexpr uint32_t kBoundingBoxColour = 65280;  // green

// Half of n, to the nearest whole number (halves to the even neighbour).
int32_t HalfGap(int32_t n) {
    return vb::CLng(n / 2.0);
}

}  // namespace

// A Shell sort: i and j count from 0, and the + 1 in each index shifts them past entry 0.
void ListSort(std::vector<std::string>& list) {
    const int32_t n = static_cast<int32_t>(list.size()) - 1;
    if (n < 1) return;
    // Rounding halves to even is what ends this loop: a gap of 1 gives 0.5, which becomes 0. With
    // n = 3 the gaps are 2 (from 1.5) and then 1.
    for (int32_t gap = HalfGap(n); gap > 0; gap = HalfGap(gap)) {
        for (int32_t i = gap; i <= n - 1; ++i) {
            for (int32_t j = i - gap; j >= 0 && list[j + 1] > list[j + gap + 1]; j -= gap)
                std::swap(list[j + 1], list[j + gap + 1]);
        }
    }
}

// Repeats are found by comparing neighbours, so the sort must come first. Entry 0 is not sorted,
// and its text can therefore appear twice: B, C, A, B becomes B, A, B, C and all four are kept. An
// empty list gives -1.
int32_t ListSortUnique(std::vector<std::string>& list) {
    if (list.empty()) return -1;
    ListSort(list);
    std::vector<std::string> unique(list.size());
    unique[0] = list[0];
    int32_t last = 0;
    for (size_t j = 1; j < list.size(); ++j)
        if (list[j] != list[j - 1]) unique[static_cast<size_t>(++last)] = list[j];
    list = std::move(unique);
    return last;
}

std::vector<std::string> BuilderNamingList(bool categories) {
    std::vector<std::string> list;
    if (!SymbolLibrary.IsCreated()) return list;
    for (int32_t i = 0; i <= SymbolLibrary.UBound(); ++i)
        list.push_back(categories ? SymbolLibrary(i).Lib : SymbolLibrary(i).Manuf);
    const int32_t last = ListSortUnique(list);
    // Turns the last index into a length and cuts off the blank tail, which would otherwise leave
    // one empty entry for each repeat.
    list.resize(static_cast<size_t>(last + 1));
    return list;
}

int32_t countLinesInGroup(int32_t page, int32_t group) {
    int32_t n = 0;
    if (!LineItems.IsCreated()) return n;
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        const LineItem& line = LineItems(i);
        if (line.Flag == 0 && line.Page == page && line.Group == group) ++n;
    }
    return n;
}

// `numSymbols` is added to and not reset here, so the caller gives it its starting value.
int32_t countGraphicLinesInGroup(int32_t page, int32_t group, int32_t& numSymbols) {
    int32_t n = 0;
    if (!SymbolPlacements.IsCreated() || !SymbolLibrary.IsCreated()) return n;
    for (int32_t i = 1; i <= SymbolPlacements.UBound(); ++i) {
        const SymbolPlacement& placed = SymbolPlacements(i);
        if (placed.Flag != 0 || placed.Page != page || placed.Group != group ||
            placed.Purpose == kSymbolTemplatePurpose)
            continue;
        ++numSymbols;
        // A type past the end of the library counts as record 0. A negative type adds no elements,
        // though its placement has already been counted in `numSymbols`.
        const int32_t type = placed.Type > SymbolLibrary.UBound() ? 0 : placed.Type;
        if (type >= 0) n += CountSymbolElements(SymbolLibrary(type));
    }
    return n;
}

void BuildWorkingCopyFromGroup(int32_t group, BuilderWorkingCopy& working) {
    const bool convert =
        MsgBox("Do you want to convert Line Layers to Symbol parts? (ie Base, Yoke, Head)",
               vbYesNo) == vbYes;
    int32_t symbols = 0;
    const int32_t elements = countGraphicLinesInGroup(CurrentDrawing, group, symbols) +
                             countLinesInGroup(CurrentDrawing, group);
    // The limit only warns, and the construction still runs. Elements inside placed symbols count
    // too: 290 lines and a placed symbol of 12 elements make 302.
    if (elements > kMaxSymbolElements) {
        MsgBox("The number of line items in a symbol is currently limited to " +
                   std::to_string(kMaxSymbolElements) + ".  The current selection of lines is " +
                   std::to_string(elements) + NewLineText +
                   "Some lines will be removed, you may wish to re-select the items to include "
                   "in the symbol.",
               vbOKOnly);
    }
    // Slots still marked from an earlier build could pass for elements of the new symbol, so they
    // are cleared before the construction.
    for (int k = 1; k <= kSymbolPrimitiveSlots; ++k) {
        working.symbol.Lines(k).Flag = 0;
        working.symbol.Lines(k).Attr = 0;
    }
    // A group the construction refuses leaves a symbol without elements, and the window goes on.
    MakeSymbolFromGroup(group, working.symbol, working.points, convert);
}

bool LoadWorkingCopyFromLibrary(int32_t symbol, BuilderWorkingCopy& working) {
    // Tested before either member is assigned, so a refused number leaves symbol and points a
    // matching pair.
    if (symbol < 0 || !SymbolLibrary.InRange(symbol)) return false;
    working.symbol = SymbolLibrary(symbol);
    working.points = GetSymbolAllPolyPoints(symbol);
    return true;
}

void FitBuilderCanvas(Surface& canvas, const SymbolDefinition& s) {
    const float w = std::fabs(s.MaxX - s.MinX);
    const float h = std::fabs(s.MaxY - s.MinY);
    // A box of at most 0.1 both ways keeps this side, so an empty symbol does not give a window of
    // size 0. Otherwise a 10 by 4 box gives 1.5 * 10 = 15, and a 4 by 10 box gives 4 * 10 = 40.
    float side = 48;
    if (w > 0.1f || h > 0.1f) side = h >= w ? 4 * h : 1.5f * w;
    canvas.SetScaleHeight(side);
    canvas.SetScaleWidth(side);
    canvas.SetScaleLeft(s.MinX + w / 2 - side / 2);
    canvas.SetScaleTop(s.MinY + h / 2 - side / 2);
}

void ApplyBuilderViewCommand(Surface& canvas, float picScale, const SymbolDefinition& s) {
    const int command = static_cast<int>(picScale);
    // Only whole numbers are commands; 1.5, for example, leaves the window as it is.
    if (static_cast<float>(command) != picScale) return;
    switch (command) {
        case 1:
        case -1: {
            // The step has the opposite sign to the command, and the centre is read before the
            // size changes so that the middle stays put. A window 100 wide becomes 90 on command
            // 1; -1 then gives 99, not 100.
            const float step = canvas.ScaleWidth() / 10 * static_cast<float>(-command);
            const float cx = canvas.ScaleLeft() + canvas.ScaleWidth() / 2;
            const float cy = canvas.ScaleTop() + canvas.ScaleHeight() / 2;
            canvas.SetScaleHeight(canvas.ScaleHeight() + step);
            canvas.SetScaleWidth(canvas.ScaleWidth() + step);
            canvas.SetScaleLeft(cx - canvas.ScaleWidth() / 2);
            canvas.SetScaleTop(cy - canvas.ScaleHeight() / 2);
            return;
        }
        case 2:
        case -2:
            canvas.SetScaleLeft(canvas.ScaleLeft() + canvas.ScaleWidth() / 10 * (command / 2));
            return;
        case 3:
        case -3:
            canvas.SetScaleTop(canvas.ScaleTop() + canvas.ScaleHeight() / 10 * (command / 3));
            return;
        case 4:
        case -4: {
            const float w = std::fabs(s.MaxX - s.MinX);
            const float h = std::fabs(s.MaxY - s.MinY);
            // Both shapes use 1.5 here, so a tall symbol appears larger than in the 4 * h window
            // of FitBuilderCanvas.
            const float d = 1.5f * std::max(w, h);
            if (d == 0) return;  // a world window cannot be 0 wide
            canvas.SetScaleHeight(d);
            canvas.SetScaleWidth(d);
            canvas.SetScaleLeft(s.MinX + w / 2 - d / 2);
            canvas.SetScaleTop(s.MinY + h / 2 - d / 2);
            return;
        }
        case 5:
        case -5:
            canvas.SetScaleLeft(0 - canvas.ScaleWidth() / 2);
            canvas.SetScaleTop(0 - canvas.ScaleHeight() / 2);
            return;
        default:
            return;
    }
}

void RedrawBuilderCanvas(Surface& canvas, float picScale, const SymbolDefinition& symbol,
                         VbArray<PolylinePoint>& points, const BuilderViewSwitches& switches,
                         const BuilderCanvasMarks& marks) {
    canvas.Cls();
    // Must come before textScale, which depends on the new window width: 110 units across give 1,
    // 55 give 2.
    ApplyBuilderViewCommand(canvas, picScale, symbol);
    const float textScale = 110 / canvas.ScaleWidth();
    float zoom = 0;
    DrawBuilderSymbol(canvas, symbol, points, AllAccessoryFlags(-1), 0, false, textScale, 0,
                      switches, zoom);
    if (marks.grid) {
        float spacing = 3;
        DrawBuilderGrid(canvas, 0, 0, spacing, GridColor);
    }
    DrawOriginMarker(canvas, 0, 0, 2, 2, kOriginMarkerColour);
    if (marks.boundingBox) {
        canvas.SetDrawStyle(Surface::vbSolid);
        canvas.SetDrawWidth(1);
        canvas.SetFillStyle(Surface::vbFSTransparent);
        canvas.Line(symbol.MinX, symbol.MinY, symbol.MaxX, symbol.MaxY, kBoundingBoxColour,
                    LineBox::B);
    }
}

std::optional<float> BuilderCanvasKeyCommand(int16_t keyCode, int16_t shift) {
    constexpr int16_t kCtrl = 2;
    // Code 90 is the Z key. Ctrl must be the only modifier, since Ctrl with Shift arrives as 3.
    if (keyCode == 90) return shift == kCtrl ? std::optional<float>(4) : std::nullopt;
    if (shift != 0) return std::nullopt;
    switch (keyCode) {
        case 33:
            return -1;  // Page Up zooms out
        case 34:
            return 1;  // Page Down zooms in
        case 37:
            return -2;
        case 38:
            return -3;
        case 39:
            return 2;
        case 40:
            return 3;
        case 0:
            return 0;  // a plain redraw, sent by the menu
        default:
            return std::nullopt;
    }
}

namespace {

std::string FeetInches(float v) {
    // Rounding to whole inches comes before the split, so 11.6 reads as 1 foot 0 inches, not 0
    // feet 12.
    const int32_t whole = vb::CLng(v);
    const int32_t feet = whole / 12;  // toward zero
    // Between -11.5 and 0 the feet are 0 and carry no sign, so the pattern supplies the minus.
    // From -11.5 down the feet are at least -1 and show their own.
    const char* pattern = std::fabs(v) < 11.5f && v < 0 ? "-#####0 '" : "#####0 '";
    const int32_t inches = vb::CLng(std::fabs(v)) % 12;
    return vb::Format(feet, pattern) + " " + vb::Format(inches, "#0") + "\"";
}

}  // namespace

std::string OriginReadoutCaption(float x, float y, int16_t measureSystem, float& readoutFactor) {
    const std::string lead = "Select new symbol Origin  X: ";
    if (measureSystem == 2) {
        // Coordinates are in inches, so x = 78.74 reads as 2 metres.
        readoutFactor = 39.37f;
        return lead + vb::Format(x / readoutFactor, "##0.## m") +
               " Y: " + vb::Format(y / readoutFactor, "##0.## m");
    }
    readoutFactor = 12;
    return lead + FeetInches(x) + " Y: " + FeetInches(y);
}
