#pragma once
// The zoom steps one level in and one level out, drawn ahead of time while the program is idle.
//
// The first redraw at a zoom level not met before costs about twice the same redraw repeated:
// its labels' glyphs are rendered at new sizes (and at each label's angle), their texts
// measured in new fonts and the wide strokes of its symbols learnt in new shapes. Once the
// plan is drawn and shown, this draws the plan as the PageUp and PageDown keys (and the wheel)
// would show it next on a hidden picture that shares what the plan picture keeps of its fonts,
// glyphs and strokes, in bands a fraction of the picture high, one band in each pass of the
// event loop once its events are handled; the step itself then draws as fast as a repeated
// redraw. Input (a key, a mouse button, the wheel) stops the bands still to draw until the plan
// is shown again; once the pointer has come to rest over the plan, the steps about its new place
// are drawn. Nothing is drawn inside a modal window, a menu or an event pass of the program's
// own, and nothing but the hidden picture changes.
#include <QObject>
#include <QTimer>
#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

#include "platform/surface/devicecontext.h"
#include "render/redraw/viewwindow.h"

class PictureBox;
class QImageSurface;

class ZoomStepsAhead : public QObject {
    Q_OBJECT

  public:
    // Draws ahead for `plan`, the drawing window's plan picture.
    explicit ZoomStepsAhead(PictureBox& plan);
    ~ZoomStepsAhead() override;

    // Whether every band planned for the view shown is drawn, or nothing is planned.
    bool Done() const;
    // How many bands were drawn ahead since the window opened.
    int64_t BandsDrawn() const { return bandsDrawn_; }

    // The bands of a zoom step drawn ahead: the picture's height over this many.
    static constexpr int kBands = 4;
    // How long a band waits for a modal window, a menu or the program's event pass to end.
    static constexpr int kWaitMs = 50;
    // How long the pointer rests over the plan before the steps about it are drawn ahead.
    static constexpr int kPointerRestMs = 100;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    // What the bands were planned for: the drawing, its zoom level, the picture's size and the
    // views the steps would show (about the pointer, above 100%).
    struct Planned {
        int16_t drawing = 0;
        int16_t level = 0;
        int32_t width = 0;
        int32_t height = 0;
        std::optional<PlanWindow> in, out;
        bool operator==(const Planned&) const = default;
    };
    struct Band {
        int delta;  // the zoom step: +1 one level in, -1 one level out
        GdiRect area;
    };
    // The view shown now; nullopt when no plan of this window is shown.
    std::optional<Planned> Shown() const;
    void Plan(const Planned& shown);
    void DrawNextBand();

    PictureBox& plan_;
    std::unique_ptr<QImageSurface> hidden_;
    QTimer pass_;
    std::optional<Planned> planned_;
    std::vector<Band> bands_;  // still to draw, the next last
    int16_t lastLevel_ = -1;
    int firstDelta_ = 1;
    int64_t bandsDrawn_ = 0;
};
