#include "render/redraw/fullredraw.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <optional>
#include <string>
#include <vector>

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
#include "render/lineitems.h"
#include "render/planreach.h"
#include "render/positions.h"
#include "render/redraw/drawingwindow.h"
#include "render/redraw/elevationviews.h"
#include "render/redraw/instrumentcolours.h"
#include "render/redraw/redrawerrors.h"
#include "render/redraw/scene3dhook.h"
#include "render/redrawhooks.h"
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
        if (plan.ClientWidthPixels() > 0 && plan.ClientHeightPixels() > 0) {
            unitsPerPixelX = std::fabs(plan.ScaleWidth()) / plan.ClientWidthPixels();
            unitsPerPixelY = std::fabs(plan.ScaleHeight()) / plan.ClientHeightPixels();
        }
    }
    // World units a pixel spans across and down.
    double unitsPerPixelX = 0, unitsPerPixelY = 0;
    // Whether a reach lies wholly outside the window, its pens' pixels and two more for the
    // pixels its figures round to included. An empty reach draws nothing.
    bool Misses(const PlanReach& reach) const {
        if (reach.Empty()) return true;
        const double roomX = (reach.pixels + 2) * unitsPerPixelX;
        const double roomY = (reach.pixels + 2) * unitsPerPixelY;
        return reach.right + roomX < left || reach.left - roomX > right ||
               reach.bottom + roomY < top || reach.top - roomY > bottom;
    }
    bool Outside(float x1, float y1, float x2, float y2) const {
        return std::max(x1, x2) < left || std::min(x1, x2) > right || std::max(y1, y2) < top ||
               std::min(y1, y2) > bottom;
    }
};

// True when a line item of a simple kind lies wholly outside the window with its pen, its label
// included when it has one (a generous box of its text at its font size on the sheet; a
// dimension line's text counted as 12 characters). A rectangle turned about its centre reaches
// its half diagonal every way. Polylines, pictures and any other kind are never skipped.
bool LineItemOutside(const LineItem& line, const VisibleWindow& window, float pageScale) {
    PlanReach reach;
    const int32_t pen = std::max<int32_t>(1, line.Thickness);
    switch (line.Type) {
        case kShapeLine:
            reach.AddLine(line.X1, line.Y1, line.X2, line.Y2, pen);
            break;
        case kShapeRectangle:
            if (line.Orientation == 0) {
                reach.AddLine(line.X1, line.Y1, line.X2, line.Y2, pen);
            } else {
                const double cx = (static_cast<double>(line.X1) + line.X2) / 2;
                const double cy = (static_cast<double>(line.Y1) + line.Y2) / 2;
                reach.AddDisc(cx, cy, std::hypot(line.X2 - cx, line.Y2 - cy), pen);
            }
            break;
        case kShapeCircle:
        case kShapeEllipse:
        case kShapeArc: {
            float far = std::max(line.Radius, line.Radius2);
            if (line.Aspect > 0) far *= std::max(1.0f, std::max(line.Aspect, 1 / line.Aspect));
            reach.AddLine(
                std::min(line.X1, line.CenterX) - far, std::min(line.Y1, line.CenterY) - far,
                std::max(line.X1, line.CenterX) + far, std::max(line.Y1, line.CenterY) + far, pen);
            reach.AddDisc(line.X2, line.Y2, 0, pen);
            break;
        }
        default:
            return false;
    }
    if (!(pageScale > 0) || !reach.Finite()) return false;
    std::string label;
    if (!ResumeNextStep([&] { label = LineLabelText(line); })) return false;
    if (!label.empty()) {
        // a text line is FontSize points on paper: FontSize / 72 paper inches, 12 / pageScale
        // world inches each; a label is given its length in line heights every way
        const float height = std::max(line.FontSize, 1.0f) / 72 * 12 / pageScale;
        const size_t length = line.Purpose == kLinePurposeDimension
                                  ? std::max<size_t>(label.size(), 12)
                                  : label.size();
        reach.AddDisc(line.LabelX, line.LabelY, height * static_cast<float>(length + 2), pen);
        if (!reach.Finite()) return false;
    }
    return window.Misses(reach);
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

// Where the units of the plan reach, as the last drawing of a picture learnt it, kept on the
// picture for the drawings of parts of it that follow (the strips a pan brings into view): a
// reach is a world box, the same wherever the view lies. It holds while nothing else has drawn
// on the picture (an item drawn again alone after an edit draws there) and the picture shows
// the same drawing at the same size and zoom; a whole redraw learns it again.
class UnitReaches final : public Surface::DrawingMemo {
  public:
    enum class Known : uint8_t { Nothing, Bounded, LaidOut };
    struct Entry {
        Known known = Known::Nothing;
        PlanReach reach;
        // Where the unit's beam reaches, once measured (only a unit whose beam shows has one).
        std::optional<PlanReach> beam;
        void Learn(Known k, const PlanReach& r) {
            known = k;
            reach = r;
        }
    };
    struct Key {
        int16_t drawing = 0;
        int16_t zoom = 0;
        float scaleWidth = 0, scaleHeight = 0;
        int32_t width = 0, height = 0;
        float twipsX = 0, twipsY = 0;
        int32_t units = 0;
        bool operator==(const Key&) const = default;
    };

    // The reaches `plan` keeps for this drawing of it, learnt afresh on a whole redraw (no redraw
    // area) or when what it keeps no longer holds.
    static UnitReaches& For(Surface& plan) {
        const Key key = KeyOf(plan);
        auto* kept = dynamic_cast<UnitReaches*>(plan.Memo());
        if (kept == nullptr || !plan.RedrawArea() || kept->key_ != key ||
            kept->drawnCount_ != plan.DrawnCount()) {
            auto fresh = std::make_unique<UnitReaches>();
            kept = fresh.get();
            plan.SetMemo(std::move(fresh));
            kept->key_ = key;
            kept->entries_.resize(static_cast<size_t>(std::max(key.units, 0)) + 1);
        }
        return *kept;
    }
    Entry* Of(int32_t index) {
        if (index < 0 || static_cast<size_t>(index) >= entries_.size()) return nullptr;
        return &entries_[static_cast<size_t>(index)];
    }
    // The symbols' figure reaches, worked out once for the whole redraw and the strips after
    // it: the library stays as it is while what is kept holds.
    SymbolFigureReaches& Figures() { return figures_; }
    // Called when the drawing ends: whatever draws on the picture after it makes the reaches
    // learnt again.
    void DrawingEnded(const Surface& plan) { drawnCount_ = plan.DrawnCount(); }

  private:
    static Key KeyOf(const Surface& plan) {
        Key key;
        key.drawing = CurrentDrawing;
        if (DrawingSheets.InRange(CurrentDrawing))
            key.zoom = DrawingSheets(CurrentDrawing).ZoomLevel;
        key.scaleWidth = plan.ScaleWidth();
        key.scaleHeight = plan.ScaleHeight();
        key.width = plan.ClientWidthPixels();
        key.height = plan.ClientHeightPixels();
        key.twipsX = plan.TwipsPerPixelX();
        key.twipsY = plan.TwipsPerPixelY();
        key.units = Instruments.IsCreated() ? Instruments.UBound() : -1;
        return key;
    }

    Key key_;
    uint64_t drawnCount_ = 0;
    std::vector<Entry> entries_;
    SymbolFigureReaches figures_;
};

// Whether drawing unit `index` would miss the window: first bounded by the longest labels its
// stored values can give (no label text is built), then, when that bound meets the window,
// with its labels laid out (the plan's font left as drawing it leaves it). A unit whose reach
// cannot be told is drawn. A unit whose figures alone meet the window is drawn without its
// labels measured: every reach with them holds the figures' (and drawing it sets every font
// its labels are printed in, as measuring them does); `unlabelled` is then given that reach,
// for the drawing to learn the rest. What is learnt goes into `kept` (when given), and what it
// already holds is not measured again.
bool InstrumentMisses(Surface& plan, int32_t index, SymbolFigureReaches& figures,
                      const VisibleWindow& visible, UnitReaches::Entry* kept,
                      std::optional<PlanReach>& unlabelled) {
    using Known = UnitReaches::Known;
    if (kept != nullptr && kept->known != Known::Nothing) {
        // The copy pen measuring sets, as the unit's drawing expects it.
        ResumeNextStep([&] { plan.SetDrawMode(Surface::vbCopyPen); });
        if (visible.Misses(kept->reach)) return true;
        if (kept->known == Known::LaidOut) return false;
    }
    {
        PlanReach reach;
        bool known = false;
        ResumeNextStep(
            [&] { known = InstrumentPlanReach(plan, index, figures, reach, LabelReach::LeftOut); });
        if (known && !visible.Misses(reach)) {
            unlabelled = reach;
            return false;
        }
    }
    for (const LabelReach labels : {LabelReach::ByStoredLengths, LabelReach::LaidOut}) {
        if (labels == LabelReach::ByStoredLengths && kept != nullptr &&
            kept->known == Known::Bounded)
            continue;
        PlanReach reach;
        bool known = false;
        ResumeNextStep([&] { known = InstrumentPlanReach(plan, index, figures, reach, labels); });
        if (known && kept != nullptr)
            kept->Learn(labels == LabelReach::LaidOut ? Known::LaidOut : Known::Bounded, reach);
        if (known && visible.Misses(reach)) return true;
    }
    return false;
}

void InstrumentPass(Surface& plan, RedrawErrors& errors, const VisibleWindow& visible,
                    UnitReaches& reaches) {
    SymbolFigureReaches& figures = reaches.Figures();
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
        UnitReaches::Entry* kept = reaches.Of(i);
        std::optional<PlanReach> unlabelled;
        if (InstrumentMisses(plan, i, figures, visible, kept, unlabelled)) return;
        SetColour(plan, InstrumentPlanColour(i));
        if (kept == nullptr || !unlabelled) {
            DrawInstrument(plan, i);
            return;
        }
        // Its labels are laid out to be printed: where they go is kept, with its figures, for
        // the strips drawn next (a pan's), which then need not lay them out to pass it over.
        PlanReach reach = *unlabelled;
        if (DrawInstrumentMeasuringLabels(plan, i, reach) && reach.Finite())
            kept->Learn(UnitReaches::Known::LaidOut, reach);
    });
}

}  // namespace

void RedrawPlanView(Surface& plan, RedrawErrors& errors) {
    DrawingWindowViews& window = DrawingWindow();
    // Taken before anything is drawn: what the picture keeps holds only if nothing drew since.
    UnitReaches& reaches = UnitReaches::For(plan);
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
    const bool skipPositions = plan.RedrawArea().has_value() &&
                               !RegisteredPlanRedrawHooks().DrawPipe && PlanPicture() == &plan;
    int32_t lastPassedOver = 0;
    Walk(errors, LightingPositions, true, [&](int32_t i, const LightingPosition& pos) {
        if (pos.Page != CurrentDrawing || pos.Flag != 0 || !LayerDisplayed(pos.Layer)) return;
        SetColour(plan, RedrawColourOf(pos));
        // Drawing a part of the picture, a position whose figure and label miss it is passed
        // over: first with its label bounded, then laid out. The drawing of a position sets
        // every pen and font it uses: the last one passed over leaves them as its drawing would
        // when no position is drawn after it.
        if (skipPositions) {
            for (const bool laidOut : {false, true}) {
                PlanReach reach;
                bool known = false;
                ResumeNextStep([&] { known = PositionPlanReach(plan, pos, i, laidOut, reach); });
                if (known && visible.Misses(reach)) {
                    lastPassedOver = i;
                    return;
                }
            }
        }
        lastPassedOver = 0;
        DrawPipe(pos, i, 0, 0, 0, 0);
    });
    if (lastPassedOver != 0) {
        errors.itemCounter = lastPassedOver;
        errors.Step([&] {
            const LightingPosition& pos = LightingPositions(lastPassedOver);
            SetColour(plan, RedrawColourOf(pos));
            LeavePositionPens(plan, pos);
        });
        errors.itemCounter = 0;
    }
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
    InstrumentPass(plan, errors, visible, reaches);
    // 12 beams
    errors.StartPass("Beams");
    Walk(errors, Instruments, true, [&](int32_t i, const Instrument& unit) {
        if (unit.Page != CurrentDrawing || unit.Flag != 0 || unit.BeamOn != -1 ||
            !LayerDisplayed(unit.Layer))
            return;
        // A beam whose focus line and footprint miss the window is passed over; one that
        // cannot be measured is drawn, and meets its error there. Where it reaches is kept for
        // the strips drawn next.
        UnitReaches::Entry* kept = reaches.Of(i);
        if (kept != nullptr && kept->beam) {
            if (visible.Misses(*kept->beam)) return;
        } else {
            PlanReach reach;
            if (ResumeNextStep([&] { MeasureInstrumentBeam(plan, i, reach); }) && reach.Finite()) {
                if (kept != nullptr) kept->beam = reach;
                if (visible.Misses(reach)) return;
            }
        }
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
    reaches.DrawingEnded(plan);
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
