/*
 * Turns a mouse release on the attribute panel into a change of the globals that the panel shows,
 * and then refills the panel. PropertyGridMouseUp is the way in: while an edit tool runs it hands
 * the row to StyleRowClicked, which may also offer the new value to the selected group; otherwise
 * PanelRowEditOf names the row's edit and RunEdit carries it out, passing lighting-position rows
 * on to PositionRowClicked. Dialogs and menus are reached through one shared set of hooks, and the
 * edits take most prompts through AskUnits, AskRotation and AskCount. A snapshot of the saved
 * settings, taken before the edit and compared after it, decides whether the design is marked
 * changed.
 */
#include "attributes/propertygrid_click.h"

#include <cmath>
#include <span>
#include <string>
#include <utility>

#include "attributes/linestyles.h"
#include "attributes/propertygrid.h"
#include "attributes/propertygrid_fill.h"
#include "base/vbarray.h"
#include "base/vberror.h"
#include "base/vbformat.h"
#include "base/vbnumbers.h"
#include "base/vbstrings.h"
#include "cad/engine/designedits.h"
#include "cad/engine/enginestate.h"
#include "cad/engine/group_setters.h"
#include "cad/menus/stylemenu.h"
#include "cad/picking/pickstate.h"
#include "cad/placing/attributewindows.h"
#include "cad/transforms/copy_lines.h"
#include "model/accessorykinds.h"
#include "model/currentstate.h"
#include "model/fieldkeys.h"
#include "model/fonts_check.h"
#include "model/plot_positions.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/userfolders.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"

namespace area_state {
// The one set of window callbacks, kept between clicks. An entry may be empty, so each use below
// tests it first and then falls back to a built-in path, a message, or the result of a cancel.
PanelEditHooks panelEditHooks;
}

namespace {

PanelEditHooks& Hooks() {
    return area_state::panelEditHooks;
}

// ---- Prompts -------------------------------------------------------------------------------

// The reply to an input box; false when the user cancelled or gave an empty reply.
bool Ask(int32_t promptId, int32_t titleId, const std::string& proposed, std::string& reply) {
    // An empty answer counts as a cancel, so a caller that must accept empty text has to call
    // InputBox itself, as the distro label does. `reply` is overwritten even when the result is
    // false, so callers pass a scratch string and not the stored value. A title id of 0 gives an
    // empty title.
    bool cancelled = false;
    reply =
        InputBox(Res(promptId), titleId > 0 ? Res(titleId) : std::string(), proposed, &cancelled);
    return !cancelled && !reply.empty();
}

bool Imperial() {
    // 1 is the imperial system; every other value is treated as metric.
    return MeasureSystem == 1;
}

// A value shown in one unit and kept in another: the proposed text, and the kept value of a
// reply. A reply equal to the proposed text keeps the value as it was, to the last digit.
struct UnitPrompt {
    // Resource ids of the prompt text for each unit system. Callers fill this struct by position,
    // so the order of the fields matters.
    int32_t promptImperial = 0;
    int32_t promptMetric = 0;
    int32_t title = 0;
    double metricShow = 1.0;   // kept value x this: the metric text
    double metricStore = 1.0;  // metric reply x this: the kept value
    const char* metricPattern = "##0.0#";
    // Divides the kept value before it is shown and multiplies the reply after it is read, in both
    // unit systems. It stays 1 for values kept in feet, inches or pounds, and is UnitsPerFoot for
    // heights kept in world units.
    double scale = 1.0;  // the kept value / this is the value in the imperial unit
    // A size of the plan: its name for the message that refuses it beyond the drawing, and the
    // inches of one kept unit; none for other values.
    const char* size = nullptr;
    // 12 suits a value kept in feet; callers whose value is already in inches pass 1. It is read
    // only when `size` is set.
    double inchesPerUnit = 12.0;
};

// True when the user answered and the value was kept (it may be the same); false after a cancel
// or a size beyond the drawing, which leaves the value as it was.
bool AskUnits(float& value, const UnitPrompt& p) {
    // For example, a trim of 18 feet in metric is shown as 18 x 0.3048 = 5.4864, which the pattern
    // makes "5.49". A reply of 6 is kept as 6 x 3.2808 = 19.6848 feet.
    const double shown = static_cast<double>(value) / p.scale;
    const std::string proposed = Imperial() ? vb::CStr(static_cast<float>(shown))
                                            : vb::Format(shown * p.metricShow, p.metricPattern);
    std::string reply;
    if (!Ask(Imperial() ? p.promptImperial : p.promptMetric, p.title, proposed, reply))
        return false;
    // The shown text is rounded, and the two metric factors are not exact reciprocals. Without
    // this test, pressing OK on "5.49" would turn 18 feet into 5.49 x 3.2808 = 18.0116. True is
    // still returned, because an accepted but unchanged value may yet be offered to a group.
    if (reply == proposed) return true;
    const double n = vb::Val(reply);
    // The imperial reply skips metricStore but not the scale, so `kept` is in the stored unit from
    // here on. The size check below needs inches and converts it once more.
    const double kept = (Imperial() ? n : n * p.metricStore) * p.scale;
    // A size beyond the drawing is said, and the value stays as it was.
    if (p.size)
        if (const std::string beyond = GeometryNumberRefusal(p.size, kept * p.inchesPerUnit);
            !beyond.empty()) {
            MsgBox(beyond + " The value was kept.", vbOKOnly | vbExclamation);
            return false;
        }
    // Written only after the checks have passed, so a refused or cancelled prompt never leaves a
    // half-converted value behind.
    value = vb::CSng(kept);
    return true;
}

// A height (named `size` for the message that refuses one beyond the drawing) kept in feet,
// typed in feet or metres.
void AskFeet(float& value, int32_t promptFeet, int32_t promptMetres, int32_t title,
             const char* size) {
    // The remaining fields keep their defaults: a scale of 1 and 12 inches to the unit, which is
    // what a value in feet needs.
    UnitPrompt p{promptFeet, promptMetres, title, 0.3048, 3.2808};
    p.size = size;
    (void)AskUnits(value, p);
}

// A height kept in world units (UnitsPerFoot to the foot, plan inches), named as AskFeet's.
bool AskWorldUnits(float& value, int32_t title, const char* size) {
    UnitPrompt p{4702, 4704, title, 0.3048, 3.2808};
    // The scale brings world units to feet before the prompt's own conversion, so 10 x
    // UnitsPerFoot is proposed as 10 in imperial. inchesPerUnit must then be 1, since the kept
    // number is already in inches; the default of 12 would test a size twelve times too large.
    p.scale = UnitsPerFoot;
    p.size = size;
    p.inchesPerUnit = 1.0;
    return AskUnits(value, p);
}

// A rotation in whole degrees, 0 to 359.
void AskRotation(int16_t& value, int32_t title) {
    std::string reply;
    if (!Ask(2572, title, vb::CStr(static_cast<int32_t>(value)), reply)) return;
    // WrapRotation gives 0 to 359, so the cast always fits: 450 is stored as 90 and -30 as 330. If
    // it raises an error instead, the value is not touched and PropertyGridMouseUp reports the
    // failure.
    value = static_cast<int16_t>(WrapRotation(vb::Val(reply)));
}

// A whole number, rounded (half to even); out of 0 to `high` it becomes `outside`, or the nearest
// limit when `clamp`.
void AskCount(int16_t& value, int32_t prompt, int16_t high, int16_t outside, bool clamp = false) {
    std::string reply;
    if (!Ask(prompt, 2555, vb::CStr(static_cast<int32_t>(value)), reply)) return;
    // Converted before anything is stored, so an error in the conversion leaves the old count.
    // With high 100 and outside 1, a reply of 150 or -3 becomes 1, while 2.5 rounds to 2.
    const int16_t n = vb::CInt(vb::Val(reply));
    if (clamp) {
        // `outside` plays no part when clamping: with high 512, 600 becomes 512 and -3 becomes 0.
        value = n > high ? high : (n < 0 ? int16_t(0) : n);
    } else {
        value = (n > high || n < 0) ? outside : n;
    }
}

// ---- Redraws --------------------------------------------------------------------------------

bool ViewChecked(int16_t view) {
    const auto& check = Hooks().ViewChecked;
    // Without a window to ask, view 0, the plan, counts as shown and the other views do not.
    return check ? check(view) : view == 0;
}

int16_t Flag(bool on) {
    // Flags here are 16-bit numbers with -1 for true and 0 for false, the form that RedrawPlot is
    // given and that the toggles below depend on.
    return on ? int16_t(-1) : int16_t(0);
}

void ViewRedraw() {
    // Each view is asked separately, so that only the views now shown are requested. PlanRedraw,
    // by contrast, does nothing at all unless the plan is shown.
    RedrawPlot(Flag(ViewChecked(0)), Flag(ViewChecked(1)), Flag(ViewChecked(2)),
               Flag(ViewChecked(3)));
}

// Only while the plan view is shown.
void PlanRedraw(bool threeD) {
    if (!ViewChecked(0)) return;
    // Created after the early return, so the busy pointer is up only while a redraw really runs;
    // it lasts until the end of the function.
    BusyPointer busy;
    RedrawPlot(-1, 0, 0, Flag(threeD));
}

// ---- Windows and menus ----------------------------------------------------------------------

struct Click {
    // The clicked row with its cell's left and top, which are passed on as the place for a popup
    // menu.
    int32_t row = 0;
    int32_t left = 0;
    int32_t top = 0;
};

bool Popup(const Click& c, const std::string& menu) {
    // False when no menu can be shown. StyleRowClicked then stops before offering anything to the
    // group; the other callers ignore the result.
    return Hooks().PopupMenu && Hooks().PopupMenu(menu, c.left, c.top);
}

// The line styles window; true when it closed with OK (which stored its choices, the same as
// before or not), false when it was cancelled.
bool OpenLineStyles(int16_t tab, bool onlyTab, bool convert) {
    // An installed hook takes precedence over the window registered with the line styles code.
    if (Hooks().LineStylesWindow) return Hooks().LineStylesWindow(tab, onlyTab, convert);
    // The registered window is read by swapping an empty one in and putting the old one straight
    // back. The second call must stay, and must come before the window is run, or the next click
    // would find no window registered.
    const LineStylesWindow window = SetLineStylesWindow({});
    SetLineStylesWindow(window);
    if (!window) {
        WindowNotAvailableYet("Line Styles");
        return false;
    }
    return window(tab, onlyTab, convert);
}

// The text style's font dialog; true when it closed with OK (the style stored).
bool TextFontCommand() {
    // The hook's answer is returned as it is, whereas the built-in path refills the panel itself
    // before returning. The click refills again at its end in either case.
    if (Hooks().TextFontCommand) return Hooks().TextFontCommand();
    if (!ChooseTextStyle()) return false;
    FillPropertyGrid();
    return true;
}

bool ChooseLabelFont(PanelFontChoice& font) {
    if (Hooks().ChooseLabelFont) return Hooks().ChooseLabelFont(font);
    // The font travels to the dialog and back in the text style record. `font` is assigned only
    // after OK, so a cancel or an error leaves the caller's choice as it was.
    TextStyleChoice style;
    style.name = font.name;
    style.size = font.size;
    style.bold = font.bold;
    style.italic = font.italic;
    if (!CurrentFontServices().ChooseTextStyle(style, 4.0f, 24.0f)) return false;
    font = {style.name, style.size, style.bold, style.italic};
    return true;
}

// The label font of line items or rulers: read back on OK; a cancel changes nothing. The
// dialog's failure says the font style was not changed, and the click goes on to the refill.
void LabelFont(std::string& name, float& size, int16_t& bold, int16_t& italic) {
    // The arguments refer to the stored defaults themselves. The dialog therefore works on a copy,
    // and the four values are written together once it has closed with OK.
    PanelFontChoice font{name, size, bold != 0, italic != 0};
    try {
        if (!ChooseLabelFont(font)) return;
    } catch (const VbError& error) {
        // The cancel error passes silently, as it does in PropertyGridMouseUp. Catching errors
        // here gives a font failure its own message in place of the general one there.
        if (error.Number() != cdlCancel)
            MsgBox(error.Description() + NewLineText + Res(3335), vbOKOnly);
        return;
    }
    name = font.name;
    size = font.size;
    italic = Flag(font.italic);
    bold = Flag(font.bold);
}

uint32_t& ColourOfKind(int16_t kind) {
    // Returns a reference, so assigning to the result changes the stored default. A kind not
    // listed here means the current layer's own colour.
    switch (kind) {
        case kColourKindInstrument:
            return InstrumentColor;
        case kColourKindPosition:
            return PipeColor;
        case kColourKindCircuit:
            return CircuitColor;
        case kColourKindText:
            return TextColor;
        case kColourKindLine:
            return LineColor;
        case kColourKindGraphic:
            return GraphicColor;
        case kColourKindRuler:
            return RulerColor;
        case kColourKindSelection:
            return StyleColor;
        default:
            return Layers(CurrentLayer).Color;
    }
}

// The display colour of the next symbol element's purpose, from the colour window; the symbol
// editor drawn again, whatever the answer.
void ChooseAccessoryColour() {
    // The window edits a copy, which is stored only when the window returns true.
    uint32_t colour = AccessoryKinds(NewSymbolLinePurpose).DisplayColor;
    if (Hooks().ChooseColour && Hooks().ChooseColour(colour, "Color Selection"))
        AccessoryKinds(NewSymbolLinePurpose).DisplayColor = colour;
    RedrawSymbolEditor(-1, 0, 0, 0);
}

// ---- The selection (edit tool) rows ---------------------------------------------------------

// The Attributes and Select tools offer the new value to the selected group; nothing selected is
// no group (group 0 is every ungrouped item).
bool GroupTool() {
    // With the other edit tools a style row changes the defaults for new items and offers nothing
    // to a group.
    return (EditTool == kToolAttributes || EditTool == kToolSelectWindow) && SelectedGroup != 0;
}

bool AskGroup(int32_t questionId, bool highlight) {
    // Redrawn before the message box opens, so the user can see which items the question is about.
    // Callers that may end without a full redraw call RedrawGroup with 0 afterwards to take the
    // highlight away.
    if (highlight) RedrawGroup(SelectedGroup, -1);
    return MsgBox(Res(questionId), vbYesNo) == vbYes;
}

void StyleRowClicked(const Click& c) {
    // A current drawing below 1 means that the symbol editor is open; PanelRowEditOf makes the
    // same test.
    const bool symbolEditor = CurrentDrawing < 1;
    // Copied before any dialog opens, so the setters below act on the group that was selected when
    // the row was clicked.
    const int32_t group = SelectedGroup;
    // Only these rows differ from the plan's style rows. Line style, width, fill and purpose have
    // the same positions in both layouts and go on to the common switch below.
    if (symbolEditor &&
        (c.row == symbol_style_rows::Colour || c.row >= symbol_style_rows::SymbolLayer)) {
        switch (c.row) {
            case symbol_style_rows::Colour:
                ChooseAccessoryColour();
                return;
            case symbol_style_rows::SymbolLayer: {
                // The menu comes first in the condition, so a new default can be chosen even when
                // there is no group to offer it to.
                if (!Popup(c, "mnuStyleLayerSymbol") || !GroupTool()) return;
                if (!AskGroup(1816, true)) return;
                SetGroupLineLayer(group, CurrentSymbolLayer, 0);
                ViewRedraw();
                return;
            }
            case symbol_style_rows::Simplified:
                // The mode is switched before the question, so answering No still leaves the new
                // default in force; it just isn't given to the group.
                SimplifiedViewMode = SimplifiedViewMode == 0 ? 1 : 0;
                if (!GroupTool() || !AskGroup(1816, true)) return;
                SetGroupLineSimplified(group, SimplifiedViewMode, 0);
                ViewRedraw();
                return;
            default:
                return;
        }
    }
    using namespace style_rows;
    switch (c.row) {
        case style_rows::Layer: {
            if (!Popup(c, "mnuStyleLayer") || !GroupTool()) return;
            if (!AskGroup(1814, true)) return;
            SetGroupLayer(group, CurrentLayer);
            ViewRedraw();
            return;
        }
        case LineStyle:
        case LineWidth:
        case FillStyle: {
            // The row number doubles as the window's tab number, so these rows of style_rows
            // cannot be renumbered apart from the tabs.
            if (!OpenLineStyles(static_cast<int16_t>(c.row), true, false) || !GroupTool()) return;
            if (AskGroup(1816, true)) {
                if (c.row == LineStyle) SetGroupLineStyle(group, NewLineStyle);
                if (c.row == LineWidth) SetGroupLineWidth(group, NewLineWidth);
                if (c.row == FillStyle) SetGroupLineFill(group, NewLineFill);
            }
            // Reached after Yes and No alike, because AskGroup has already drawn the group
            // highlighted.
            RedrawGroup(group, 0);
            return;
        }
        case Purpose: {
            // Saved because the window can leave -1 in NewLinePurpose, which is not a purpose but
            // a request to convert the lines to pipe.
            const int16_t remembered = NewLinePurpose;
            const bool ok = OpenLineStyles(4, true, !symbolEditor);
            if (NewLinePurpose == -1) {
                // Put back before any return, so that -1 is never left as the purpose of the next
                // line drawn. `ok` is not consulted on this path: the -1 itself is the answer.
                NewLinePurpose = remembered;
                if (!GroupTool()) return;
                RedrawGroup(group, -1);
                // The minus sign tells the conversion that the number is a group.
                ConvertLineToPipe(-group);
                ViewRedraw();
                return;
            }
            if (!ok || !GroupTool() || !AskGroup(1816, true)) return;
            // The symbol editor keeps its own purpose variable and is redrawn by its own function,
            // so the two cases cannot share a setter call.
            if (symbolEditor) {
                SetGroupLinePurpose(group, NewSymbolLinePurpose);
                RedrawSymbolEditor(-1, 0, 0, 0);
            } else {
                SetGroupLinePurpose(group, NewLinePurpose);
                ViewRedraw();
            }
            return;
        }
        case Height:
        case TrimHeight: {
            // A reference to the default itself, so AskWorldUnits stores the new value at once.
            // The default therefore changes even if the user then declines to apply it to the
            // group.
            float& value = c.row == Height ? DefaultLineHeight : DefaultLineTrim;
            if (!AskWorldUnits(value, c.row == Height ? 4716 : 4722,
                               c.row == Height ? "The height" : "The trim height") ||
                !GroupTool() || !AskGroup(1816, true))
                return;
            if (c.row == Height) {
                SetGroupLineHeight(group, value);
            } else {
                // A trim height applies to lines, symbols and pipes, so each kind in the group
                // gets it; the plain height above goes to lines only.
                SetGroupLineTrim(group, value);
                SetGroupSymbolTrim(group, value);
                SetGroupPipeTrim(group, value);
            }
            ViewRedraw();
            return;
        }
        case Font:
        case Bold:
        case Italic:
        case Underline:
        case FontSize: {
            // The font command overwrites these globals, so the old values must be taken first. If
            // only the size goes from 12 to 14, the group gets just the new size, and items in
            // different fonts keep them.
            const std::string font = FONTTEXT;
            const float size = FONTTEXTSIZE;
            const int16_t bold = TEXTBOLD, italic = FONTTEXTITALIC, underline = FONTTEXTUNDERLINE;
            // OK asks even when nothing changed; only what changed is given to the group.
            if (!TextFontCommand() || !GroupTool()) return;
            if (AskGroup(1816, true)) {
                if (font != FONTTEXT) SetGroupTextFont(group, FONTTEXT);
                if (bold != TEXTBOLD) SetGroupTextBold(group, TEXTBOLD);
                if (italic != FONTTEXTITALIC) SetGroupTextItalic(group, FONTTEXTITALIC);
                if (underline != FONTTEXTUNDERLINE) SetGroupTextUnderline(group, FONTTEXTUNDERLINE);
                if (size != FONTTEXTSIZE) SetGroupTextSize(group, FONTTEXTSIZE);
            }
            RedrawGroup(group, 0);
            return;
        }
        case Colour: {
            // No highlight is drawn before this question, so a refusal has nothing to undo and can
            // simply return.
            if (!SelectColorByKind(kColourKindSelection) || !GroupTool() || !AskGroup(1816, false))
                return;
            SetGroupColor(group, StyleColor);
            PlanRedraw(true);
            return;
        }
        default:
            return;
    }
}

// ---- The lighting-position rows -------------------------------------------------------------

void PositionRowClicked(const Click& c, PositionRow row) {
    const int16_t kind = CurrentPositionType;
    // Kinds above 6 are grip equipment. The first switch deals with the rows that grips share and
    // returns for the rest, so the second switch never looks up a PositionTypes record for a grip.
    const bool grip = kind > 6;
    using R = PositionRow;
    switch (row) {
        case R::Layer:
            Popup(c, "mnuStyleLayer");
            return;
        case R::Style:
            if (!grip) Popup(c, "mnuStylePositions");
            return;
        case R::FixtureType:
            Popup(c, "mnuInstruments");
            return;
        case R::Gel: {
            // The gel window runs with the assign-gel tool current. The destructor of `restore`
            // brings the earlier tool back even if the window throws, and so before the panel is
            // refilled, which depends on the current tool.
            const int16_t tool = EditTool;
            EditTool = kToolAssignGel;
            struct Restore {
                int16_t tool;
                ~Restore() { EditTool = tool; }
            } restore{tool};
            if (Hooks().GelWindow) Hooks().GelWindow();
            return;
        }
        case R::Cable: {
            std::string reply;
            // A reply of spaces is not empty, so it passes Ask, and trimming then stores an empty
            // name.
            if (Ask(3292, 2555, MultiCableName, reply)) MultiCableName = vb::Trim(reply);
            return;
        }
        case R::Rack:
            // This count clamps, so the 0 given for `outside` is not used.
            AskCount(DimmerRackNumber, 3290, 512, 0, true);
            return;
        case R::Colour:
            // The result is ignored, so the redraw follows a cancelled colour choice as well. It
            // is skipped while layer 0 is not displayed.
            SelectColorByKind(kColourKindPosition);
            if (Layers(0).Display != 0) {
                BusyPointer busy;
                RedrawPlot(-1, 0, 0, -1);
            }
            return;
        case R::LineStyle:
        case R::LineWidth: {
            // The window's OK stores the line defaults, which the kind then takes; a cancel changes
            // nothing.
            if (!OpenLineStyles(row == R::LineStyle ? 1 : 2, false, false) || grip) return;
            PositionType& t = PlotTables().PositionTypes(kind);
            t.LineStyle = NewLineStyle;
            t.Thickness = NewLineWidth;
            return;
        }
        case R::TrimHeight:
            // Grips take their trim from HangHeight, the same default that the instrument tool's
            // trim row edits. Other kinds break out to the second switch and their own record.
            if (grip) {
                AskFeet(HangHeight, 4702, 4704, 0, "The trim height");
                return;
            }
            break;
        default:
            if (grip) return;
            break;
    }
    PositionType& t = PlotTables().PositionTypes(kind);
    std::string reply;
    switch (row) {
        case R::Name:
            if (Ask(2562, 2555, t.NextName, reply)) t.NextName = reply;
            return;
        case R::SuppressName:
            // ~ turns 0 into -1 and back, which works as a toggle only while the field holds one
            // of those two: 1 would become -2 and still read as set. The four toggles after this
            // one and Toggle below follow the same rule.
            t.HideName = static_cast<int16_t>(~t.HideName);
            return;
        case R::AppendTrim:
            t.AppendTrim = static_cast<int16_t>(~t.AppendTrim);
            return;
        case R::AppendWeight:
            t.AppendWeight = static_cast<int16_t>(~t.AppendWeight);
            return;
        case R::RotateName:
            t.RotateLabel = static_cast<int16_t>(~t.RotateLabel);
            return;
        case R::ConnectorEnd:
            t.Connector = static_cast<int16_t>(~t.Connector);
            return;
        case R::Length:
        case R::CrossPipeLength:
            (void)AskUnits(t.Length,
                           {4710, 4712, 4714, 0.3048, 3.2808, "##0.0#", 1.0, "The length"});
            return;
        case R::TrimHeight: {
            // Asked on a copy, so that an unchanged answer can be told apart. With ends at 20 and
            // 22 feet, accepting the proposed 20 leaves the right end at 22, while typing 21 sets
            // both ends to 21.
            float trim = t.TrimL;
            AskFeet(trim, 4702, 4704, 4708, "The trim height");
            if (trim != t.TrimL) t.TrimL = t.TrimR = trim;
            return;
        }
        // Kept in pounds and shown in kilograms in metric: 50 is proposed as 22.68. With no size
        // name given, the limit of the drawing is not applied.
        case R::Weight:
            (void)AskUnits(t.Weight, {2576, 2576, 616, 0.453597, 1.0 / 0.453597});
            return;
        // Kept in inches and shown in metres, so 18 is proposed as 0.4572. The closing 1.0 tells
        // the size check that the kept unit is already the inch.
        case R::CrossPipeSpacing:
            (void)AskUnits(t.Spaceing, {2586, 2586, 4714, 1.0 / 39.37, 39.37, "##0.####", 1.0,
                                        "The cross pipe spacing", 1.0});
            return;
        case R::Radius:
            (void)AskUnits(t.Radius,
                           {2541, 2541, 2540, 0.3048, 3.2808, "##0.0#", 1.0, "The radius"});
            return;
        // Stored in the same field as the cross pipe spacing; which of the two it holds depends on
        // the rows that the position kind shows.
        case R::Width:
            (void)AskUnits(t.Spaceing, {2578, 2578, 2577, 1.0 / 39.37, 39.37, "##0.####", 1.0,
                                        "The width", 1.0});
            return;
        // In inches here, whereas the boom row below keeps the same field in feet. Code that reads
        // Height must know which kind of position it has.
        case R::Height:
            (void)AskUnits(t.Height, {2584, 2584, 4714, 1.0 / 39.37, 39.37, "##0.####", 1.0,
                                      "The height", 1.0});
            return;
        // No inches-per-unit is given, so the default of 12 applies, as it should for a height in
        // feet.
        case R::BoomHeight:
            (void)AskUnits(t.Height,
                           {2587, 2587, 4714, 0.3048, 3.2808, "##0.0###", 1.0, "The height"});
            return;
        case R::DegreeOfCurve: {
            // The arc lies evenly about 180 degrees, so its extent is twice the distance from the
            // start to 180. A start of 135 is shown as 90; a reply of 60 gives a start of 150 and
            // an end of 210.
            const std::string proposed = vb::CStr((180.0f - t.AngleStart) * 2.0f);
            if (!Ask(2543, 2542, proposed, reply) || reply == proposed) return;
            // Both ends are worked out before either is stored, so a reply that cannot be
            // converted raises its error with the arc still whole.
            const double d = vb::CDbl(reply);
            const float start = vb::CSng(180.0 - d / 2.0);
            const float end = vb::CSng(d / 2.0 + 180.0);
            t.AngleStart = start;
            t.AngleEnd = end;
            return;
        }
        case R::Rotation:
            AskRotation(t.Orientation, 2555);
            return;
        case R::CrossPipes:
            // For this and the following counts, a number out of range becomes 1 and not the
            // nearest limit: 150 cross pipes are stored as 1.
            AskCount(t.Number, 2585, 100, 1);
            return;
        case R::Sections:
            AskCount(t.Sections, 2568, 100, 1);
            return;
        case R::Instruments:
            AskCount(t.NumberOfFixtures, 2553, 120, 1);
            return;
        case R::InstrumentRows:
            AskCount(t.NumberOfRows, 2112, 200, 1);
            return;
        default:
            return;
    }
}

// ---- One click ------------------------------------------------------------------------------

void Toggle(int16_t& flag) {
    flag = static_cast<int16_t>(~flag);
}

int16_t& FlagOf(PanelFlag which) {
    switch (which) {
        case PanelFlag::ViewXSection:
            return DefaultViewXSection;
        case PanelFlag::ViewFront:
            return DefaultViewFront;
        case PanelFlag::Overhang:
            return DefaultOverhang;
        case PanelFlag::UseGraphic:
            return DefaultUseGraphic;
        default:
            // Colour-by-symbol has no case of its own, so a new PanelFlag must be given a case
            // above or it would toggle this variable.
            return SETCOLORBYSYMBOL;
    }
}

// Runs the edit of the clicked row; false when the panel is not to be filled again.
bool RunEdit(const PanelRowEdit& e, const Click& c) {
    switch (e.edit) {
        case PanelEdit::None:
            // A row without an edit still lets the panel be refilled; NoRefill is for rows where
            // even that is unwanted.
            return true;
        case PanelEdit::NoRefill:
            return false;
        case PanelEdit::Layer:
            Popup(c, "mnuStyleLayer");
            return true;
        case PanelEdit::SymbolLayer:
            Popup(c, "mnuStyleLayerSymbol");
            return true;
        case PanelEdit::LineStyleTab:
            // The result can be ignored: the window stores its choices itself on OK, and there is
            // no group to offer them to.
            OpenLineStyles(e.tab, false, false);
            return true;
        case PanelEdit::LineHeight:
            (void)AskWorldUnits(DefaultLineHeight, 4716, "The height");
            return true;
        case PanelEdit::LineTrim:
            (void)AskWorldUnits(DefaultLineTrim, 4722, "The trim height");
            return true;
        case PanelEdit::TextFont:
            TextFontCommand();
            return true;
        case PanelEdit::LabelFont:
            LabelFont(FONTLINE, FONTLINESIZE, DefaultLineFontBold, DefaultLineFontItalic);
            return true;
        case PanelEdit::RulerFont:
            LabelFont(DefaultRulerFont, DefaultRulerFontSize, DefaultRulerBold, DefaultRulerItalic);
            return true;
        case PanelEdit::Colour:
            SelectColorByKind(e.colourKind);
            // Runs after a cancelled choice too. The last view is included for instrument colours,
            // and for line colours only while that view is shown.
            PlanRedraw(e.colourKind == kColourKindInstrument ||
                       (e.colourKind == kColourKindLine && ViewChecked(3)));
            return true;
        case PanelEdit::AccessoryColour:
            ChooseAccessoryColour();
            return true;
        case PanelEdit::Simplified:
            SimplifiedViewMode = SimplifiedViewMode == 0 ? 1 : 0;
            return true;
        case PanelEdit::Gel:
            // Borrows the gel row of the position tool, which does not depend on the position
            // kind, and with it the switch of EditTool around the window.
            return PositionRowClicked(c, PositionRow::Gel), true;
        case PanelEdit::Accessories: {
            // The window edits a copy, so cancelling keeps the accessories chosen before.
            std::string codes = CurrentAccessory;
            if (Hooks().AccessoryWindow && Hooks().AccessoryWindow(codes)) CurrentAccessory = codes;
            return true;
        }
        case PanelEdit::TrimHeight:
            AskFeet(HangHeight, 4696, 4698, 4700, "The trim height");
            return true;
        case PanelEdit::FocusHeight:
            AskFeet(CurrentFocusHgt, 4702, 4704, 4706, "The focus height");
            return true;
        case PanelEdit::Switch:
            Toggle(FlagOf(e.flag));
            return true;
        case PanelEdit::DistroLabel: {
            bool cancelled = false;
            // InputBox is called directly because an empty reply is valid here: OK on an empty box
            // clears the label, which Ask would have taken for a cancel.
            const std::string reply =
                InputBox(Res(2225), Res(3618), CurrentDistroLabel, &cancelled);
            if (!cancelled) CurrentDistroLabel = reply;
            return true;
        }
        case PanelEdit::CircuitHeight:
            // The cable and distro tools share DistroHeight; only the prompt differs.
            if (DrawTool == kDrawCable) {
                AskFeet(DistroHeight, 2634, 2634, 2153, "The height");
            } else {
                AskFeet(DistroHeight, 4702, 4704, 2153, "The height");
            }
            return true;
        case PanelEdit::TextRotation:
            AskRotation(DefaultTextRotation, 3320);
            return true;
        case PanelEdit::SymbolViewer: {
            if (!Hooks().SymbolViewer) {
                WindowNotAvailableYet("View Graphic");
                return true;
            }
            // The viewer may move the current symbol while it is open, so the earlier one is
            // remembered and put back on a negative result. 0 is a valid choice.
            const int32_t kept = CurrentLibrarySymbol;
            const int32_t chosen = Hooks().SymbolViewer();
            CurrentLibrarySymbol = chosen >= 0 ? chosen : kept;
            return true;
        }
        case PanelEdit::SymbolRotation:
            AskRotation(DefaultSymbolRotation, 2505);
            return true;
        case PanelEdit::SymbolTrim:
            AskFeet(DefaultSymbolTrim, 4702, 4704, 2505, "The trim height");
            return true;
        case PanelEdit::SymbolBuilder:
            if (Hooks().SymbolBuilder) Hooks().SymbolBuilder();
            return true;
        case PanelEdit::RulerStyle:
            Popup(c, "mnuStyleRuler");
            // The one edit that acts and yet asks for no refill from the click.
            return false;
        case PanelEdit::RulerRotation:
            AskRotation(DefaultRulerRotation, 4718);
            return true;
        case PanelEdit::RulerLength:
            (void)AskUnits(DefaultRulerLength,
                           {4710, 4712, 4718, 0.3048, 3.2808, "##0.0#", 1.0, "The ruler length"});
            return true;
        case PanelEdit::PictureFile: {
            FileDialogOptions options;
            options.title = Res(2336);
            options.flags = cdlOFNFileMustExist | cdlOFNPathMustExist | cdlOFNHideReadOnly |
                            cdlOFNOverwritePrompt;
            options.filter = "Pictures (*.jpg;*.png;*.bmp)|*.jpg;*.png;*.bmp";
            options.fileName = "*.jpg";
            options.filterIndex = 1;
            options.defaultExt = "jpg";
            options.initialFolder = FileDirectory;
            const std::string path = ShowOpenDialog(options);
            // An empty path, as after a cancel, keeps the image chosen before.
            if (!path.empty()) CurrentImageFile = path;
            return true;
        }
        case PanelEdit::Position:
            PositionRowClicked(c, e.position);
            return true;
    }
    return true;
}

// The keyed values of every record of a table, as a file would hold them.
template <class T>
std::string TableText(const VbArray<T>& table, std::span<const FieldKey<T>> keys) {
    std::string text;
    // A table that has not been created has no bounds to loop over, so it gives empty text and
    // compares equal until it is created.
    if (!table.IsCreated()) return text;
    for (int32_t i = table.LBound(); i <= table.UBound(); ++i)
        AppendKeyedValues(text, table(i), keys);
    return text;
}

// What of the design a panel click can change: the items (counted as they change), the
// preferences the design file keeps (the defaults of new items among them), the rigging kinds
// and the layers, each as the design file holds them.
struct SavedSettings {
    // The initialisers read the live state, so constructing the struct is what takes the snapshot.
    // Each field must hold values or text, never a reference, or the picture taken before the edit
    // would change along with the design.
    int32_t edits = EditingEngine().DesignEditCount;
    std::string preferences = ProjectPreferencesText();
    std::string kinds = TableText(PlotTables().PositionTypes, kPositionTypeKeys);
    std::string layers = TableText(Layers, kLayerKeys);

    bool operator==(const SavedSettings&) const = default;
};

}  // namespace

const PanelEditHooks& RegisteredPanelEditHooks() {
    return Hooks();
}

PanelEditHooks SetPanelEditHooks(PanelEditHooks hooks) {
    // Gives back the hooks that were in place, so a caller can install its own for a while and
    // then restore the earlier ones.
    return std::exchange(Hooks(), std::move(hooks));
}

float WrapRotation(double degrees) {
    // Infinity and NaN have no remainder that could be a rotation, so they are refused before
    // fmod.
    if (!std::isfinite(degrees)) throw VbError::Overflow();
    // fmod keeps the sign of its argument: -390 gives -30, which the next step lifts to 330.
    double wrapped = std::fmod(degrees, 360.0);
    if (wrapped < 0) wrapped += 360.0;
    const double whole = std::nearbyint(wrapped);  // half to the even neighbour
    // Rounding can reach 360 again, so the remainder is taken a second time: -0.4 becomes 359.6,
    // then 360, then 0.
    return static_cast<float>(std::fmod(whole, 360.0));
}

bool SelectColorByKind(int16_t kind) {
    const std::string title = Res(4522);
    uint32_t& variable = ColourOfKind(kind);
    // The window works on a copy and the default is written only on OK. With no colour window
    // installed the result is that of a cancel, so callers go no further with a group.
    uint32_t colour = variable;
    if (!Hooks().ChooseColour || !Hooks().ChooseColour(colour, title)) return false;
    variable = colour;
    return true;
}

PanelRowEdit PanelRowEditOf(int32_t row) {
    // Only reads the current tool, drawing and position kind and changes nothing, so asking for a
    // row's edit has no side effects. A row that matches nothing returns this record as
    // constructed.
    PanelRowEdit e;
    // The helpers share `e` by reference and return a copy of it, so the colour kind, flag or tab
    // must be set before edit() is called.
    auto edit = [&](PanelEdit what) {
        e.edit = what;
        return e;
    };
    auto colour = [&](int16_t kind) {
        e.colourKind = kind;
        return edit(PanelEdit::Colour);
    };
    auto toggle = [&](PanelFlag which) {
        e.flag = which;
        return edit(PanelEdit::Switch);
    };
    auto lineTab = [&](int16_t tab) {
        e.tab = tab;
        return edit(PanelEdit::LineStyleTab);
    };
    // The style rows of a selection, or of the line tools, in the symbol editor.
    auto symbolStyleRow = [&] {
        using namespace symbol_style_rows;
        switch (row) {
            case Colour:
                return edit(PanelEdit::AccessoryColour);
            case LineStyle:
            case LineWidth:
            case FillStyle:
            case Purpose:
                // As in the plan's layout, the row number is used directly as the tab number.
                return lineTab(static_cast<int16_t>(row));
            case SymbolLayer:
                return edit(PanelEdit::SymbolLayer);
            case Simplified:
                return edit(PanelEdit::Simplified);
            default:
                return e;
        }
    };
    // Must come before the position tables below, which are indexed by the row.
    if (row < 0) return e;
    const bool symbolEditor = CurrentDrawing < 1;
    // A running edit tool takes precedence over the draw tool. PropertyGridMouseUp sends such
    // clicks to StyleRowClicked instead; the answer here names the plain edit of the default,
    // without the question about the group.
    if (EditTool >= 1) {
        if (symbolEditor) return symbolStyleRow();
        using namespace style_rows;
        switch (row) {
            case style_rows::Layer:
                return edit(PanelEdit::Layer);
            case LineStyle:
            case LineWidth:
            case FillStyle:
            case Purpose:
                return lineTab(static_cast<int16_t>(row));
            case Height:
                return edit(PanelEdit::LineHeight);
            case TrimHeight:
                return edit(PanelEdit::LineTrim);
            case Font:
            case Bold:
            case Italic:
            case Underline:
            case FontSize:
                return edit(PanelEdit::TextFont);
            case Colour:
                return colour(kColourKindSelection);
            default:
                return e;
        }
    }
    switch (DrawTool) {
        case kDrawInstrument: {
            using namespace instrument_rows;
            switch (row) {
                case instrument_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Gel:
                    return edit(PanelEdit::Gel);
                case TrimHeight:
                    return edit(PanelEdit::TrimHeight);
                case FocusHeight:
                    return edit(PanelEdit::FocusHeight);
                case CrossSection:
                    return toggle(PanelFlag::ViewXSection);
                case FrontView:
                    return toggle(PanelFlag::ViewFront);
                case Overhang:
                    return toggle(PanelFlag::Overhang);
                case AltSymbol:
                    return toggle(PanelFlag::UseGraphic);
                case ColourBy:
                    return toggle(PanelFlag::ColourBySymbol);
                case Accessories:
                    return edit(PanelEdit::Accessories);
                case Colour:
                    return colour(kColourKindInstrument);
                default:
                    return e;
            }
        }
        case kDrawPosition: {
            const int16_t kind = CurrentPositionType;
            if (kind >= 7 && kind <= 10) {
                using namespace grip_rows;
                // Indexed by row, so its order must follow grip_rows. The count check keeps the
                // index inside the table, and the layer row and the rows up to Name return before
                // it is read.
                static constexpr PositionRow kGrip[] = {
                    PositionRow::Layer,     PositionRow::Style,      PositionRow::Style,
                    PositionRow::Style,     PositionRow::TrimHeight, PositionRow::LineStyle,
                    PositionRow::LineWidth, PositionRow::Colour};
                if (row >= Count) return e;
                if (row == grip_rows::Layer) return edit(PanelEdit::Layer);
                if (row <= Name) return e;  // the kind and the chosen equipment type
                e.position = kGrip[row];
                return edit(PanelEdit::Position);
            }
            // The rows differ from kind to kind, so the layout is looked up on each click. It has
            // to agree with what the fill displayed, or a click would edit another row's value.
            const PositionRowLayout layout = PositionRowsOf(kind);
            if (row >= layout.count) return e;
            e.position = layout.rows[row];
            return edit(PanelEdit::Position);
        }
        case kDrawDistro: {
            using namespace distro_rows;
            switch (row) {
                case distro_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Label:
                    return edit(PanelEdit::DistroLabel);
                case TrimHeight:
                    return edit(PanelEdit::CircuitHeight);
                case Colour:
                    return colour(kColourKindCircuit);
                default:
                    return e;
            }
        }
        case kDrawCable: {
            using namespace cable_rows;
            switch (row) {
                case cable_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Height:
                    return edit(PanelEdit::CircuitHeight);
                case Colour:
                    return colour(kColourKindCircuit);
                default:
                    return e;
            }
        }
        case kDrawBeam:
            return e;
        case kDrawFocus: {
            using namespace focus_rows;
            if (row == focus_rows::Layer) return edit(PanelEdit::Layer);
            if (row == FocusHeight) return edit(PanelEdit::FocusHeight);
            return e;
        }
        case kDrawText: {
            using namespace text_rows;
            switch (row) {
                case text_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Font:
                case Bold:
                case Italic:
                case Underline:
                case FontSize:
                    return edit(PanelEdit::TextFont);
                case Rotation:
                    return edit(PanelEdit::TextRotation);
                case Colour:
                    return colour(kColourKindText);
                default:
                    return e;
            }
        }
        case kDrawLine:
        case kDrawRectangle:
        case kDrawCircle:
        case kDrawEllipse:
        case kDrawArc: {
            // The five shape tools share one layout, and in the symbol editor they use the same
            // rows as a selection does.
            if (symbolEditor) return symbolStyleRow();
            using namespace line_rows;
            switch (row) {
                case line_rows::Layer:
                    return edit(PanelEdit::Layer);
                case LineStyle:
                case LineWidth:
                case FillStyle:
                case Purpose:
                    return lineTab(static_cast<int16_t>(row));
                case Font:
                case FontSize:
                case Bold:
                case Italic:
                    // These rows set the font of labels on line items, not the text style that the
                    // text tool's rows open.
                    return edit(PanelEdit::LabelFont);
                case Height:
                    return edit(PanelEdit::LineHeight);
                case TrimHeight:
                    return edit(PanelEdit::LineTrim);
                case Colour:
                    return colour(kColourKindLine);
                default:
                    return e;
            }
        }
        case kDrawSymbol: {
            // In the symbol editor every row of the symbol tool leads to the same window, so only
            // the end of the layout needs checking.
            if (symbolEditor)
                return row < symbol_editor_rows::Count ? edit(PanelEdit::SymbolBuilder) : e;
            using namespace symbol_rows;
            switch (row) {
                case symbol_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Graphic:
                    return edit(PanelEdit::SymbolViewer);
                case Rotation:
                    return edit(PanelEdit::SymbolRotation);
                case TrimHeight:
                    return edit(PanelEdit::SymbolTrim);
                case ColourBy:
                    return toggle(PanelFlag::ColourBySymbol);
                case Colour:
                    return colour(kColourKindGraphic);
                default:
                    return e;
            }
        }
        case kDrawRuler: {
            using namespace ruler_rows;
            switch (row) {
                case ruler_rows::Layer:
                    return edit(PanelEdit::Layer);
                case Style:
                    return edit(PanelEdit::RulerStyle);
                case Rotation:
                    return edit(PanelEdit::RulerRotation);
                case Length:
                    return edit(PanelEdit::RulerLength);
                case Font:
                case Bold:
                case Italic:
                case FontSize:
                    return edit(PanelEdit::RulerFont);
                case Colour:
                    return colour(kColourKindRuler);
                default:
                    return e;
            }
        }
        case kDrawImage:
            if (row == image_rows::Layer) return edit(PanelEdit::Layer);
            if (row == image_rows::FileName) return edit(PanelEdit::PictureFile);
            // The remaining image rows have nothing to edit, and the click leaves the panel as it
            // stands instead of rebuilding it.
            return edit(PanelEdit::NoRefill);
        default:
            // The legend, grip and polyline tools have no rows of their own.
            return e;
    }
}

void PropertyGridMouseUp(int16_t button, float y, int32_t row, int32_t cellLeft, int32_t cellTop) {
    const PropertyGridData& grid = AttributePanel();
    float total = 0;
    // `y` is compared with the summed row heights, so it must be in the grid's units, twips. With
    // ten rows of 300, a release at 3200 is below the last row and does nothing, not even a
    // refill.
    for (int32_t r = 0; r < grid.Rows(); ++r) total += static_cast<float>(grid.RowHeight(r));
    if (y > total) return;
    bool refill = true;
    // Another button, or a row below 0, edits nothing but still refills the panel.
    if (button == 1 && row >= 0) {
        const Click click{row, cellLeft, cellTop};
        // Must be taken before the edit runs. It stands outside the try block because the
        // comparison after the edit needs it.
        const SavedSettings before;
        try {
            if (EditTool >= 1) {
                StyleRowClicked(click);
            } else {
                // If the edit throws, `refill` keeps its starting value of true, so the panel
                // still shows whatever the edit had changed by then.
                refill = RunEdit(PanelRowEditOf(row), click);
            }
        } catch (const VbError& error) {
            // A cancelled dialog is not a failure and gets no message. After any VbError the code
            // goes on to the comparison below, so an edit that failed halfway still marks the
            // design if it had already changed something.
            if (error.Number() != cdlCancel)
                MsgBox(error.Description() + NewLineText +
                       "Error encountered in Default Property selection");
        }
        // Whatever the click changed that the design file keeps (an item of the selection, a
        // default of new items, a rigging kind, a layer's colour) marks the design changed.
        if (!(SavedSettings() == before)) MarkDesignChanged();
    }
    // Comes last because the fill rebuilds the rows from the globals that the edit has just
    // changed.
    if (refill) FillPropertyGrid();
}
