#include "ui/qt/upwardscrollbar.h"

#include <QEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QObject>
#include <QScrollBar>
#include <algorithm>

namespace {

// Notes whether the mouse holds the bar down: its arrows and its groove step the value by the
// side they are drawn on, which the toolkit takes from the value's side instead.
class HeldByMouse : public QObject {
  public:
    explicit HeldByMouse(QScrollBar* bar) : QObject(bar) { bar->installEventFilter(this); }
    bool held = false;

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::MouseButtonPress ||
            event->type() == QEvent::MouseButtonDblClick)
            held = static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton;
        else if (event->type() == QEvent::MouseButtonRelease)
            held = false;
        return false;
    }
};

// Steps a horizontal bar toward the arrow key pressed, Right to the right: the toolkit's bar,
// whose controls are inverted for the wheel and the Up and Down keys, takes Left and Right
// the other way round.
class ArrowsAlongTheBar : public QObject {
  public:
    explicit ArrowsAlongTheBar(QScrollBar* bar) : QObject(bar), bar_(bar) {
        bar->installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Left && key != Qt::Key_Right) return false;
        const bool towardMaximum = (key == Qt::Key_Right) != bar_->isRightToLeft();
        bar_->triggerAction(towardMaximum ? QAbstractSlider::SliderSingleStepAdd
                                          : QAbstractSlider::SliderSingleStepSub);
        return true;
    }

  private:
    QScrollBar* bar_;
};

}  // namespace

void MakeScrollBarTakeFocus(QScrollBar* bar) {
    bar->setFocusPolicy(Qt::StrongFocus);
    if (bar->orientation() == Qt::Horizontal) new ArrowsAlongTheBar(bar);
}

void MakeScrollBarRunUpwards(QScrollBar* bar) {
    MakeScrollBarTakeFocus(bar);
    bar->setInvertedAppearance(true);  // the largest value at the top
    bar->setInvertedControls(false);   // Up, Page Up and the wheel turned away raise it
    auto* mouse = new HeldByMouse(bar);
    // Each action has already moved the thumb's position, not yet the value: a step that the
    // mouse took on the arrows or in the groove goes the other way, toward the side clicked.
    QObject::connect(bar, &QAbstractSlider::actionTriggered, bar, [bar, mouse](int action) {
        if (!mouse->held) return;
        const int from = bar->value();
        int to = from;
        switch (action) {
            case QAbstractSlider::SliderSingleStepAdd:
                to = from - bar->singleStep();
                break;
            case QAbstractSlider::SliderSingleStepSub:
                to = from + bar->singleStep();
                break;
            case QAbstractSlider::SliderPageStepAdd:
                to = from - bar->pageStep();
                break;
            case QAbstractSlider::SliderPageStepSub:
                to = from + bar->pageStep();
                break;
            default:
                return;
        }
        bar->setSliderPosition(std::clamp(to, bar->minimum(), bar->maximum()));
    });
}
