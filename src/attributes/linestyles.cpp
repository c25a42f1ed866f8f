/*
 * Keeps the defaults for new line items and carries a newly chosen default over to lines already
 * drawn. The window itself is a registered callback. LoadLineStylesChoice turns the shared New...
 * defaults into option positions, the two Chosen rules keep style and width compatible, and
 * StoreLineStylesChoice writes the result back. A click on a panel row opens the callback first
 * and then reads those same defaults, so the callback must have stored its values before it
 * returns.
 */
#include "attributes/linestyles.h"

#include <string>
#include <utility>

#include "attributes/propertygrid.h"
#include "attributes/propertygrid_fill.h"
#include "base/resumenext.h"
#include "cad/picking/pickstate.h"
#include "cad/transforms/copy_lines.h"
#include "model/currentstate.h"
#include "model/plot_tables.h"
#include "platform/ui/userinterface.h"
#include "render/highlight.h"
#include "render/redrawhooks.h"

namespace area_state {
LineStylesWiring lineStylesWiring;
}

namespace {

constexpr int16_t kAttributesTool = 3;
constexpr int16_t kSelectTool = 9;

LineStylesWindow& Window() {
    return area_state::lineStylesWiring.window;
}

// A value outside the range becomes -1, so no option is selected: with limits 1 and 5, a width of
// 5 stays 5 while 7 gives -1.
int16_t InRange(int16_t v, int16_t low, int16_t high) {
    return v >= low && v <= high ? v : int16_t{-1};
}

bool StartsWith(const std::string& text, const std::string& prefix) {
    return !prefix.empty() && text.compare(0, prefix.size(), prefix) == 0;
}

// Gives the chosen default of `tab` to the live lines of the selected group on the current
// drawing (in the symbol editor, of the graphic symbol).
void ApplyToGroup(int16_t tab) {
    // The table is counted from 1 to UBound inclusive. Lines with a nonzero Flag, of another group
    // or on another page are passed over.
    for (int32_t i = 1; i <= LineItems.UBound(); ++i) {
        LineItem& l = LineItems(i);
        if (l.Flag != 0 || l.Group != SelectedGroup || l.Page != CurrentDrawing) continue;
        switch (tab) {
            case 1:
                l.LineStyle = NewLineStyle;
                l.Thickness = 1;
                break;
            case 2:
                l.Thickness = NewLineWidth;
                // Keeps the window's rule on the stored line too: a width above 1 goes with style
                // 0. Width 1 leaves the line's style alone.
                if (NewLineWidth > 1) l.LineStyle = 0;
                break;
            case 3:
                l.FillStyle = NewLineFill;
                break;
            case 4:
                l.Purpose = CurrentDrawing == 0 ? NewSymbolLinePurpose : NewLinePurpose;
                // Only purpose 5 on a drawing carries a masking type, so for other purposes Attr
                // keeps its value.
                if (CurrentDrawing != 0 && NewLinePurpose == 5) l.Attr = NewMaskingType;
                break;
            default:
                break;
        }
    }
}

}  // namespace

LineStylesChoice LoadLineStylesChoice() {
    LineStylesChoice c;
    c.Style = InRange(NewLineStyle, 0, 4);
    c.Width = InRange(NewLineWidth, 1, 5);
    c.Fill = InRange(NewLineFill, 0, 7);
    if (CurrentDrawing != 0)
        c.Purpose = InRange(NewLinePurpose, 0, 6);
    else
        c.SymbolPurpose = InRange(NewSymbolLinePurpose, 0, 48);
    // With another purpose Mask stays -1, and storing the choice then leaves NewMaskingType
    // untouched.
    if (NewLinePurpose == 5) c.Mask = InRange(NewMaskingType, 0, 3);
    return c;
}

void LineStylesStyleChosen(LineStylesChoice& choice) {
    // Going back to style 0 leaves the width alone: style 2 turns width 3 into 1, style 0 keeps
    // the 3.
    if (choice.Style > 0) choice.Width = 1;
}

void LineStylesWidthChosen(LineStylesChoice& choice) {
    if (choice.Width > 1) choice.Style = 0;
}

bool LineStylesMaskingEnabled(const LineStylesChoice& choice) {
    return choice.Purpose == 5;
}

void StoreLineStylesChoice(const LineStylesChoice& c) {
    if (c.Style >= 0) NewLineStyle = c.Style;
    if (c.Width >= 1) NewLineWidth = c.Width;
    if (c.Fill >= 0) NewLineFill = c.Fill;
    if (CurrentDrawing != 0) {
        if (c.Purpose >= 0) NewLinePurpose = c.Purpose;
    } else if (c.SymbolPurpose >= 0) {
        NewSymbolLinePurpose = c.SymbolPurpose;
    }
    if (c.Mask >= 0) NewMaskingType = c.Mask;
}

int16_t LineStylesTabOfPanelRow(const std::string& rowText) {
    const std::pair<int32_t, const char*> rows[] = {
        {2003, ": "}, {2004, ": "}, {2005, ": "}, {4746, " "}};
    for (int16_t k = 0; k < 4; ++k) {
        std::string prefix;
        try {
            prefix = Res(rows[k].first) + rows[k].second;
        } catch (const std::exception&) {
            // A caption that cannot be fetched drops only its own row; the later rows keep their
            // tab numbers because these come from k.
            continue;
        }
        if (StartsWith(rowText, prefix)) return static_cast<int16_t>(k + 1);
    }
    return 0;
}

LineStylesWindow SetLineStylesWindow(LineStylesWindow window) {
    // Hands back the window registered before, so a caller can put it back later.
    return std::exchange(Window(), std::move(window));
}

void mnuStyleLine_Click() {
    if (!Window()) {
        MsgBox("Line Styles is not available in this version.", vbOKOnly);
        return;
    }
    Window()(1, false, false);
}

void LineStylesPanelRowClicked(int16_t tab) {
    if (!Window()) {
        MsgBox("Line Styles is not available in this version.", vbOKOnly);
        return;
    }
    if (EditTool == 0) {
        Window()(tab, false, false);
        FillPropertyGrid();
        return;
    }
    // Taken before the window opens, because a conversion comes back as -1 in NewLinePurpose and
    // would otherwise remain as the default for new lines.
    const int16_t rememberedPurpose = NewLinePurpose;
    Window()(tab, true, tab == 4);
    if (EditTool != kAttributesTool && EditTool != kSelectTool) return;
    ResumeNextStep([] {
        if (SelectedGroup != 0 && PlanPicture() != nullptr) RedrawGroup(SelectedGroup, -1);
    });
    // StoreLineStylesChoice skips negative purposes, so -1 can serve as the signal for a
    // conversion. This path returns before the question, as the lines are not to be restyled.
    if (tab == 4 && NewLinePurpose == -1) {
        ResumeNextStep([] {
            if (SelectedGroup != 0) ConvertLineToPipe(-SelectedGroup);
        });
        NewLinePurpose = rememberedPurpose;
        RedrawPlot(-1, -1, -1, 0);
        FillPropertyGrid();
        return;
    }
    if (MsgBox("Do you want to change the selected Line item(s)?", vbYesNo) == vbYes) {
        ApplyToGroup(tab);
        if (CurrentDrawing == 0)
            RedrawSymbolEditor(-1, 0, 0, 0);
        else
            RedrawPlot(-1, -1, -1, 0);
    }
    FillPropertyGrid();
}
