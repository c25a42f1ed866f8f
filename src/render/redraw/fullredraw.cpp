#include "render/redraw/fullredraw.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "base/resumenext.h"
#include "model/currentstate.h"
#include "model/linepoints.h"
#include "model/plot_tables.h"
#include "model/preferences_project.h"
#include "model/programvalues.h"
#include "model/sheets_drawing.h"
#include "model/sheets_layers.h"
#include "model/sheets_pages.h"
#include "model/symbols_definition.h"
#include "model/viewmodes.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/elevation/beams.h"
#include "render/equipment.h"
#include "render/imageitems.h"
#include "render/instruments.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/elevationviews.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/redrawerrors.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawstate.h"
#include "render/rulers.h"
#include "render/sheetdecor.h"
#include "render/symbolfills.h"
#include "render/symbols.h"
#include "render/titleblock.h"

bool LayerShown(int16_t layer) {
    return layer == 0 || Layers(layer).Display != 0;
}

bool LayerDisplayed(int16_t layer) {
    return Layers(layer).Display != 0;
}

namespace {

// Selection colour for a grouped item, else object or layer colour.
template <class T>
uint32_t RedrawColourOf(const T& item) {
    if (item.Group > 0) return MoveColor;
    if (VIEWCOLORBY == 1) return item.ObjectColor;
    return Layers(item.Layer).Color;
}

using symbolfills::SetColour;

template <class T>
bool LiveShownOnDrawing(const T& item) {
    return item.Page == CurrentDrawing && item.Flag == 0 && LayerShown(item.Layer);
}

// Walks the table from 1 to its upper bound at the start, one failure-guarded step per item;
// with counted set the index is the item number of messages.
template <class T, class F>
void Walk(RedrawErrors& errors, const VbArray<T>& table, bool counted, F&& drawItem) {
    if (!table.IsCreated()) return;
    const int32_t last = table.UBound();
    for (int32_t i = 1; i <= last; ++i) {
        if (counted) errors.itemCounter = i;
        errors.Step([&] { drawItem(i, table(i)); });
    }
    errors.itemCounter = 0;
}

// The plan picture's world window, widened on every side by `margin`.
struct VisibleWindow {
    float left, top, right, bottom;
    explicit VisibleWindow(const Surface& plan) {
        float x1 = plan.ScaleLeft(), y1 = plan.ScaleTop();
        float x2 = plan.ScaleLeft() + plan.ScaleWidth();
        float y2 = plan.ScaleTop() + plan.ScaleHeight();
        if (const std::optional<GdiRect>& area = plan.RedrawArea()) {
            // The world under the redraw area, with room for the widest pens about it.
            constexpr double kPenRoom = 16;
            x1 = static_cast<float>(plan.PixelToWorldX(area->left - kPenRoom));
            x2 = static_cast<float>(plan.PixelToWorldX(area->right + kPenRoom));
            y1 = static_cast<float>(plan.PixelToWorldY(area->top - kPenRoom));
            y2 = static_cast<float>(plan.PixelToWorldY(area->bottom + kPenRoom));
        }
        left = std::min(x1, x2);
        right = std::max(x1, x2);
        top = std::min(y1, y2);
        bottom = std::max(y1, y2);
    }
    bool Outside(float x1, float y1, float x2, float y2) const {
        return std::max(x1, x2) < left || std::min(x1, x2) > right || std::max(y1, y2) < top ||
               std::min(y1, y2) > bottom;
    }
};

// True when a line item of a simple kind lies wholly outside the window, its label included
// (a generous box of its text at its font size on the sheet). Polylines, pictures and any
// other kind are never skipped.
bool LineItemOutside(const LineItem& line, const VisibleWindow& window, float pageScale) {
    float x1, y1, x2, y2;
    switch (line.Type) {
        case kShapeLine:
        case kShapeRectangle:
            x1 = line.X1;
            y1 = line.Y1;
            x2 = line.X2;
            y2 = line.Y2;
            break;
        case kShapeCircle:
        case kShapeEllipse:
        case kShapeArc: {
            float reach = std::max(line.Radius, line.Radius2);
            if (line.Aspect > 0) reach *= std::max(1.0f, std::max(line.Aspect, 1 / line.Aspect));
            x1 = std::min(line.X1, line.CenterX) - reach;
            y1 = std::min(line.Y1, line.CenterY) - reach;
            x2 = std::max(line.X1, line.CenterX) + reach;
            y2 = std::max(line.Y1, line.CenterY) + reach;
            x1 = std::min({x1, line.X2});
            x2 = std::max({x2, line.X2});
            y1 = std::min({y1, line.Y2});
            y2 = std::max({y2, line.Y2});
            break;
        }
        default:
            return false;
    }
    if (!(pageScale > 0)) return false;
    // a text line is FontSize points on paper: FontSize / 72 paper inches, 12 / pageScale world
    // inches each; a label is given its length in line heights every way (the dimension text
    // of a dimension line counted as 12 characters)
    const float height = std::max(line.FontSize, 1.0f) / 72 * 12 / pageScale;
    const float reach =
        height * static_cast<float>(std::max<size_t>(line.LabelText.size(), 12) + 2);
    x1 = std::min(x1, line.LabelX - reach);
    x2 = std::max(x2, line.LabelX + reach);
    y1 = std::min(y1, line.LabelY - reach);
    y2 = std::max(y2, line.LabelY + reach);
    return window.Outside(x1, y1, x2, y2);
}

// World inches of one text line of `points` on the sheet.
float TextLineHeight(float points, float pageScale) {
    return std::max(points, 1.0f) / 72 * 12 / pageScale;
}

// True when a text item lies wholly outside the window, whatever its angle.
bool TextOutside(const TextItem& text, const VisibleWindow& window, float pageScale) {
    if (!(pageScale > 0)) return false;
    const float reach =
        TextLineHeight(text.FontSize, pageScale) * static_cast<float>(text.TextString.size() + 2);
    return window.Outside(text.X - reach, text.Y - reach, text.X + reach, text.Y + reach);
}

// True when an instrument, its symbol and its labels lie wholly outside the window: its symbol's
// reach (three times its largest extent, for the scale of its labels' fonts), its farthest label
// offset and 20 feet to spare.
bool InstrumentOutside(int32_t index, const VisibleWindow& window) {
    const Instrument& unit = Instruments(index);
    const int32_t symbol = InstrumentSymbolIndex(index);
    if (!SymbolLibrary.InRange(symbol)) return false;
    const SymbolDefinition& s = SymbolLibrary(symbol);
    float reach =
        3 * std::max({std::fabs(s.MinX), std::fabs(s.MaxX), std::fabs(s.MinY), std::fabs(s.MaxY)});
    for (int k = 1; k <= 10; ++k)
        reach = std::max({reach, std::fabs(unit.Labels(k).X), std::fabs(unit.Labels(k).Y)});
    reach += 20 * static_cast<float>(UnitsPerFoot);
    return window.Outside(unit.X - reach, unit.Y - reach, unit.X + reach, unit.Y + reach);
}

void GridPass(Surface& plan, const DrawingSheet& sheet) {
    float left, top, right, bottom;
    if (DrawingWindow().ShowSheetChecked) {
        const PageSize& page = PageSizes(sheet.PageSize);
        const float k = static_cast<float>(UnitsPerFoot) / sheet.PageScale;
        const float w = page.Width * k, h = page.Height * k;
        left = sheet.PageCenterX - w / 2 + page.MarginLeft * k;
        top = sheet.PageCenterY - h / 2 + page.MarginTop * k;
        right = sheet.PageCenterX + w / 2 - page.MarginRight * k;
        bottom = sheet.PageCenterY + h / 2 - page.MarginBottom * k;
    } else {
        left = plan.ScaleLeft();
        top = plan.ScaleTop();
        right = plan.ScaleLeft() + plan.ScaleWidth();
        bottom = plan.ScaleTop() + plan.ScaleHeight();
    }
    float spacing = sheet.GridSpacing;  // a copy: the redraw leaves the drawing as it is
    // The title block shown keeps its box clear of the grid.
    TitleBlockArea block;
    if (sheet.TBVisible != 0 && TitleBlockBox(sheet, sheet.TBPos, block)) {
        const GridHole hole{block.left, block.top, block.right, block.bottom};
        DrawGrid(plan, left, top, right, bottom, sheet.MeasX, sheet.MeasY, spacing, GridColor,
                 &hole);
        return;
    }
    DrawGrid(plan, left, top, right, bottom, sheet.MeasX, sheet.MeasY, spacing, GridColor);
}

void InstrumentPass(Surface& plan, RedrawErrors& errors, const VisibleWindow& visible) {
    Walk(errors, Instruments, true, [&](int32_t i, const Instrument& unit) {
        // Blank records (no drawing, no type) belong to no drawing and are skipped here; opening
        // a design repairs them.
        if (unit.Page != CurrentDrawing || !LayerDisplayed(unit.Layer) || unit.Flag != 0) return;
        if (unit.HolderNumber != 0 && !LightingPositions.InRange(unit.HolderNumber)) {
            // A damaged link: reported as this item's error, and the unit is still drawn.
            errors.Note(VbError::SubscriptOutOfRange().Description());
        }
        if (PictorialView != 0) {
            DrawPictorialInstrument(plan, i);
            return;
        }
        if (InstrumentOutside(i, visible)) return;
        SetColour(plan, InstrumentPlanColour(i));
        DrawInstrument(plan, i);
    });
}

}  // namespace

void RedrawPlanView(Surface& plan, RedrawErrors& errors) {
    DrawingWindowViews& window = DrawingWindow();
    errors.Step([&] {
        plan.SetMousePointer(Surface::vbHourglass);
        plan.Cls();
        RedrawErrorDetail.clear();
    });
    const DrawingSheet* sheet = nullptr;
    errors.Step([&] { sheet = &DrawingSheets(CurrentDrawing); });

    // 1 background around the sheet
    if (window.ShowSheetChecked) {
        errors.passLabel = "Window Background";
        errors.Step([&] { FillOutsideSheet(plan, window.MainBackColor); });
    }
    // 2 image items, in their own colours
    errors.StartPass("Image File");
    Walk(errors, LineItems, false, [&](int32_t i, const LineItem& line) {
        if (line.Type == kShapePicture && LiveShownOnDrawing(line)) DrawImageItem(plan, i);
    });
    const VisibleWindow visible(plan);
    const float pageScale = sheet ? sheet->PageScale : 0;
    // 3, 4 floor and dimension lines lie under the grid
    for (const auto& [purpose, label] : {std::pair{kLinePurposeFloor, "Floor Line"},
                                         std::pair{kLinePurposeDimension, "Dimension Line"}}) {
        errors.StartPass(label);
        Walk(errors, LineItems, false, [&](int32_t i, const LineItem& line) {
            if (line.Purpose != purpose || !LiveShownOnDrawing(line) ||
                LineItemOutside(line, visible, pageScale))
                return;
            SetColour(plan, RedrawColourOf(line));
            DrawLine(i);
        });
    }
    // 5 grid
    if (window.GridChecked && sheet) {
        errors.passLabel = "Grid";
        errors.Step([&] { GridPass(plan, *sheet); });
    }
    // 6 rulers
    errors.StartPass("Rulers");
    Walk(errors, Rulers, true, [&](int32_t i, const Ruler& ruler) {
        if (!LiveShownOnDrawing(ruler)) return;
        SetColour(plan, RedrawColourOf(ruler));
        DrawRuler(plan, i);
    });
    // 7 every other line item
    errors.StartPass("Lines");
    Walk(errors, LineItems, false, [&](int32_t i, const LineItem& line) {
        if (line.Type == kShapePicture || line.Purpose == kLinePurposeDimension ||
            line.Purpose == kLinePurposeFloor || !LiveShownOnDrawing(line) ||
            LineItemOutside(line, visible, pageScale))
            return;
        SetColour(plan, RedrawColourOf(line));
        DrawLine(i);
    });
    // 8 lighting positions: their layer must be displayed, layer 0 included
    errors.StartPass("Pipes");
    Walk(errors, LightingPositions, true, [&](int32_t i, const LightingPosition& pos) {
        if (pos.Page != CurrentDrawing || pos.Flag != 0 || !LayerDisplayed(pos.Layer)) return;
        SetColour(plan, RedrawColourOf(pos));
        DrawPipe(pos, i, 0, 0, 0, 0);
    });
    // 9 cables
    errors.StartPass("Cables");
    Walk(errors, Cables, true, [&](int32_t i, const Cable& cable) {
        if (!LiveShownOnDrawing(cable)) return;
        SetColour(plan, RedrawColourOf(cable));
        plan.SetDrawMode(Surface::vbCopyPen);
        DrawCable(i, 0);
    });
    // 10 grip items
    errors.StartPass("Grip");
    Walk(errors, GripItems, true, [&](int32_t i, const GripItem& grip) {
        if (i > GripItems.UBound() || !LiveShownOnDrawing(grip)) return;
        SetColour(plan, RedrawColourOf(grip));
        DrawGrip(plan, i);
    });
    // 11 instruments
    errors.StartPass("Instruments");
    InstrumentPass(plan, errors, visible);
    // 12 beams
    errors.StartPass("Beams");
    Walk(errors, Instruments, true, [&](int32_t i, const Instrument& unit) {
        if (unit.Page != CurrentDrawing || unit.Flag != 0 || unit.BeamOn != -1 ||
            !LayerDisplayed(unit.Layer))
            return;
        ShowInstrumentBeam(plan, i, -1);
    });
    // 13 distros
    errors.StartPass("Distro");
    Walk(errors, Distros, true, [&](int32_t i, const Distro& distro) {
        if (i > Distros.UBound() || !LiveShownOnDrawing(distro)) return;
        if (PictorialView != 0) {
            DrawPictorialDistro(plan, i);
            return;
        }
        SetColour(plan, RedrawColourOf(distro));
        DrawDistro(plan, i);
    });
    // 14 texts
    errors.StartPass("Text");
    Walk(errors, TextItems, true, [&](int32_t i, const TextItem& text) {
        if (!LiveShownOnDrawing(text) || TextOutside(text, visible, pageScale)) return;
        SetColour(plan, RedrawColourOf(text));
        DrawTextItem(i);
    });
    // 15 placed graphic symbols
    errors.StartPass("Graphic Symbols");
    Walk(errors, SymbolPlacements, true, [&](int32_t i, const SymbolPlacement& placed) {
        if (!LiveShownOnDrawing(placed)) return;
        SetColour(plan, RedrawColourOf(placed));
        DrawSymbol(plan, placed.Type, 0, placed.X, placed.Y, i, 0, 0);
    });
    // 16 to 18: sheet outline, title block and origin in the sheet outline colour
    RedrawErrorDetail.clear();
    if (window.ShowSheetChecked) {
        errors.passLabel = "SheetOutline";
        errors.Step([&] {
            SetColour(plan, SheetOutlineColor);
            DrawSheetOutline(plan);
        });
    }
    RedrawErrorDetail.clear();
    if (sheet && sheet->TBVisible != 0) {
        errors.passLabel = "TitleBlock";
        errors.Step([&] {
            SetColour(plan, SheetOutlineColor);
            const DrawingSheet copy = *sheet;
            DrawTitleBlock(plan, copy, copy.TBPos);
        });
    }
    RedrawErrorDetail.clear();
    if (window.OriginChecked) {
        errors.passLabel = "Origin";
        errors.Step([&] {
            SetColour(plan, SheetOutlineColor);
            DrawOrigin(plan);
        });
    }
    errors.Step([&] { plan.SetMousePointer(Surface::vbCrosshair); });
}

bool PlanAreasRedrawable() {
    return !RegisteredPlanRedrawHooks().RedrawPlot && StartUpInProgress != -1 &&
           CurrentDrawing != 0 && PlanPicture() != nullptr;
}

bool RedrawPlanAreas(std::span<const GdiRect> areas) {
    if (!PlanAreasRedrawable()) return false;
    Surface* plan = PlanPicture();
    StartRedrawReports();
    DrawingWindowViews& window = DrawingWindow();
    window.AutoSaveTimerEnabled = false;
    RedrawErrors errors;
    {
        const SymbolPointsIndexed indexed;
        for (const GdiRect& area : areas) {
            if (area.right <= area.left || area.bottom <= area.top) continue;
            plan->SetRedrawArea(area);
            RedrawPlanView(*plan, errors);
            plan->SetRedrawArea(std::nullopt);
        }
        if (window.BirdsEye) errors.Step([&] { DrawBirdsEye(*window.BirdsEye, *plan); });
    }
    errors.Show();
    DoEvents();
    window.AutoSaveTimerEnabled = AutoSave != 0;
    return true;
}

namespace {

// The prompts of a redraw ahead of time: nobody sees it, so every message box is answered as
// its Esc key would answer it (a missing font's question with Cancel, which leaves the design
// as it is), and no dialog opens.
class UnseenRedrawPrompts : public UserInterface {
  public:
    VbMsgBoxResult ShowMessageBox(const MessageBoxRequest& request) override {
        const int16_t escape = MessageBoxEscapeResult(request.buttons);
        return escape != 0 ? static_cast<VbMsgBoxResult>(escape)
                           : MessageBoxDefaultResult(request.buttons);
    }
    InputBoxAnswer ShowInputBox(const InputBoxRequest&) override { return {{}, true}; }
    FileDialogAnswer ShowFileDialog(PromptKind, const FileDialogOptions&) override { return {}; }
    void ProcessPendingEvents() override {}
    void ShowBusyPointer(bool) override {}
};

// Puts the plan picture back when the redraw ahead ends, however it ends.
class PlanPictureLent {
  public:
    explicit PlanPictureLent(Surface& picture) : shown_(SetPlanPicture(&picture)) {}
    ~PlanPictureLent() { SetPlanPicture(shown_); }
    PlanPictureLent(const PlanPictureLent&) = delete;
    PlanPictureLent& operator=(const PlanPictureLent&) = delete;

  private:
    Surface* shown_;
};

}  // namespace

bool RedrawPlanAhead(Surface& hidden, const std::optional<GdiRect>& area) {
    if (!PlanAreasRedrawable() || &hidden == PlanPicture()) return false;
    UnseenRedrawPrompts unseen;
    const ScopedUserInterface quiet(unseen);
    const HoldEventPasses held;
    const RenderState answers = RenderValues();
    {
        const PlanPictureLent lent(hidden);
        hidden.SetRedrawArea(area);
        RedrawErrors errors;
        const SymbolPointsIndexed indexed;
        ResumeNextStep([&] { RedrawPlanView(hidden, errors); });
        hidden.SetRedrawArea(std::nullopt);
    }
    RenderValues() = answers;
    return true;
}

void RedrawPlot(int16_t plan, int16_t section, int16_t front, int16_t threeD) {
    if (const auto& standIn = RegisteredPlanRedrawHooks().RedrawPlot) {
        standIn(plan, section, front, threeD);
        return;
    }
    if (StartUpInProgress == -1) return;
    // A damaged text or missing font is reported once in each redraw, not once per text.
    StartRedrawReports();
    if (CurrentDrawing == 0) {
        RedrawSymbolEditor(plan, section, front, threeD);
        return;
    }
    DrawingWindowViews& window = DrawingWindow();
    window.AutoSaveTimerEnabled = false;
    RedrawErrors errors;
    {
        const SymbolPointsIndexed indexed;
        if (plan != 0 && PlanPicture()) RedrawPlanView(*PlanPicture(), errors);
        if (section != 0 && window.XSecPicture)
            RedrawElevationView(*window.XSecPicture, -1, errors);
        if (front != 0 && window.FrontPicture) RedrawElevationView(*window.FrontPicture, 0, errors);
        if (threeD != 0) errors.Step([] { Build3DScene(); });
        if (window.BirdsEye && PlanPicture())
            errors.Step([&] { DrawBirdsEye(*window.BirdsEye, *PlanPicture()); });
    }
    errors.Show();
    DoEvents();
    window.AutoSaveTimerEnabled = AutoSave != 0;
}
