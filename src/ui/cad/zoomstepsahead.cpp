#include "ui/cad/zoomstepsahead.h"

#include <QApplication>
#include <QEvent>
#include <algorithm>

#include "base/resumenext.h"
#include "cad/tools/plotkeys.h"
#include "model/currentstate.h"
#include "model/sheets_drawing.h"
#include "platform/surface/surface.h"
#include "platform/ui/userinterface.h"
#include "render/redrawhooks.h"
#include "ui/qt/picturebox.h"
#include "ui/qt/qimage_surface.h"

ZoomStepsAhead::ZoomStepsAhead(PictureBox& plan) : QObject(&plan), plan_(plan) {
    pass_.setSingleShot(true);
    connect(&pass_, &QTimer::timeout, this, &ZoomStepsAhead::DrawNextBand);
    qApp->installEventFilter(this);
}

ZoomStepsAhead::~ZoomStepsAhead() = default;

bool ZoomStepsAhead::Done() const {
    return bands_.empty() && Shown() == planned_;
}

bool ZoomStepsAhead::eventFilter(QObject* watched, QEvent* event) {
    switch (event->type()) {
        case QEvent::KeyPress:
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
        case QEvent::Wheel:
            // Input first: the bands wait until the plan is shown again.
            pass_.stop();
            break;
        case QEvent::Paint:
            // The plan is shown: draw ahead once its events are handled.
            if (watched == &plan_ && !pass_.isActive()) pass_.start(0);
            break;
        case QEvent::MouseMove:
            // The steps go about the pointer: once it rests, see whether they moved.
            if (watched == &plan_) pass_.start(kPointerRestMs);
            break;
        default:
            break;
    }
    return QObject::eventFilter(watched, event);
}

std::optional<ZoomStepsAhead::Planned> ZoomStepsAhead::Shown() const {
    const Surface* shown = PlanPicture();
    if (shown != &plan_.surface() || !DrawingSheets.InRange(CurrentDrawing) || CurrentDrawing < 1)
        return std::nullopt;
    return Planned{CurrentDrawing,
                   DrawingSheets(CurrentDrawing).ZoomLevel,
                   shown->ClientWidthPixels(),
                   shown->ClientHeightPixels(),
                   ZoomStepWindow(1),
                   ZoomStepWindow(-1)};
}

void ZoomStepsAhead::Plan(const Planned& shown) {
    planned_ = shown;
    bands_.clear();
    if (shown.width <= 0 || shown.height <= 0) return;
    // The way the last step went first: a designer zooming in goes on zooming in.
    if (shown.level != lastLevel_) firstDelta_ = shown.level > lastLevel_ ? 1 : -1;
    lastLevel_ = shown.level;
    const int first = firstDelta_;
    for (const int delta : {-first, first}) {
        for (int band = kBands - 1; band >= 0; --band) {
            const int32_t top = shown.height * band / kBands;
            const int32_t bottom = shown.height * (band + 1) / kBands;
            bands_.push_back(Band{delta, GdiRect{0, top, shown.width, bottom}});
        }
    }
}

void ZoomStepsAhead::DrawNextBand() {
    // Not inside a modal window, a menu or an event pass of the program's own, where the routine
    // that runs the pass may be half-way through its work: the next pass of the window's own loop.
    if (QApplication::activeModalWidget() != nullptr ||
        QApplication::activePopupWidget() != nullptr ||
        UserInterfaceValues().eventPassesRunning > 0 || UserInterfaceValues().eventPassesHeld > 0) {
        pass_.start(kWaitMs);
        return;
    }
    const std::optional<Planned> shown = Shown();
    if (!shown) {
        bands_.clear();
        planned_.reset();
        return;
    }
    if (shown != planned_) Plan(*shown);
    if (bands_.empty()) return;
    const Band band = bands_.back();
    bands_.pop_back();
    QImageSurface& plan = plan_.surface();
    ResumeNext run;
    run([&] {
        if (!hidden_ || hidden_->ClientWidthPixels() != shown->width ||
            hidden_->ClientHeightPixels() != shown->height) {
            hidden_ = std::make_unique<QImageSurface>(shown->width, shown->height,
                                                      plan.TwipsPerPixelX(), plan.TwipsPerPixelY());
            plan.ShareKeptWith(*hidden_);
            hidden_->SetLearnsStrokesAtOnce(true);
        }
        // The plan picture's pens, colours and font, which the redraw starts from.
        const SurfaceState state = plan.State();
        hidden_->SetBorderPixels(plan.BorderPixels());
        if (hidden_->BackColor() != state.backColor) hidden_->SetBackColor(state.backColor);
        hidden_->SetForeColor(state.foreColor);
        hidden_->SetFillColor(state.fillColor);
        hidden_->SetDrawMode(state.drawMode);
        hidden_->SetDrawStyle(state.drawStyle);
        hidden_->SetDrawWidth(state.drawWidth);
        hidden_->SetFillStyle(state.fillStyle);
        if (!state.fontName.empty()) hidden_->SetFontName(state.fontName);
        if (state.fontSize > 0) hidden_->SetFontSize(state.fontSize);
        hidden_->SetFontBold(state.fontBold);
        hidden_->SetFontItalic(state.fontItalic);
        hidden_->SetFontUnderline(state.fontUnderline);
        hidden_->SetFontStrikethru(state.fontStrikethru);
        hidden_->SetFontTransparent(state.fontTransparent);
        if (DrawZoomStepAhead(*hidden_, band.delta, band.area)) ++bandsDrawn_;
    });
    if (!bands_.empty()) pass_.start(0);
}
