// The keys whose press a control took. A key acts on its release only in the control that took
// its press: when a press closes another window, or moves the focus to another control, the
// release reaches whichever control has the focus next, and must do nothing there.
#pragma once

#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QPointer>
#include <QWidget>
#include <algorithm>
#include <functional>
#include <vector>

class KeyPressesTaken : public QObject {
  public:
    // Follows the keys offered to `control` (a control, or a whole window for the keys that
    // reach the window) and to every control inside it: each press is noted as the toolkit
    // hands it out, before a box's character filter, an editor of the control or a shortcut of
    // the window takes it for itself, so that its release still acts. The keys are forgotten
    // when the focus leaves the control or its window stops being the active one. A key held
    // down repeats as presses (and on some systems releases) marked as repeats: only a first
    // press counts, and the last release, when the key is let go, forgets it.
    void Follow(QWidget* control) {
        if (control_ == nullptr) {
            qApp->installEventFilter(this);
            connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* now) {
                if (!Inside(now)) Forget();
            });
        }
        control_ = control;
        Forget();
    }

    // For a window that acts on keys whatever control inside it has the focus: `keyUp` is offered
    // the release of each key pressed in the window, ahead of the control that has the focus
    // (which may take the release for itself, as a box does); when it acts on the key (returns
    // true) the release goes no further.
    void ActOnReleases(std::function<bool(const QKeyEvent&)> keyUp) { keyUp_ = std::move(keyUp); }

    // True for a key release whose press the control did not take; the handler then lets it
    // pass. False for every other event.
    bool StrayRelease(const QEvent& event) const {
        if (event.type() != QEvent::KeyRelease) return false;
        const int key = static_cast<const QKeyEvent&>(event).key();
        return !Holds(keys_, key) && !Holds(released_, key);
    }

    // Forgets every key.
    void Forget() {
        keys_.clear();
        released_.clear();
    }

    // A control that hands the focus to an editor of its own on a key's press gives it the key
    // too, so that the editor acts on that key's release.
    void Take(int key) {
        if (!Holds(keys_, key)) keys_.push_back(key);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        const QEvent::Type type = event->type();
        if (type == QEvent::KeyPress || type == QEvent::ShortcutOverride ||
            type == QEvent::KeyRelease) {
            if (!watched->isWidgetType() || !Inside(static_cast<QWidget*>(watched))) return false;
            const auto& key = static_cast<const QKeyEvent&>(*event);
            if (type != QEvent::KeyRelease) {
                // A new press: the releases let go before it have reached their handlers.
                released_.clear();
                if (!key.isAutoRepeat()) Take(key.key());
            } else if (!key.isAutoRepeat()) {
                const auto at = std::find(keys_.begin(), keys_.end(), key.key());
                if (at != keys_.end()) {
                    keys_.erase(at);
                    if (!Holds(released_, key.key())) released_.push_back(key.key());
                }
            }
            if (type == QEvent::KeyRelease && keyUp_ && !key.isAutoRepeat() && !StrayRelease(key))
                return keyUp_(key);
        } else if ((type == QEvent::Hide && watched == control_) ||
                   (type == QEvent::WindowDeactivate && control_ != nullptr &&
                    watched == control_->window())) {
            Forget();
        }
        return false;
    }

  private:
    static bool Holds(const std::vector<int>& keys, int key) {
        return std::find(keys.begin(), keys.end(), key) != keys.end();
    }

    bool Inside(const QWidget* widget) const {
        return widget != nullptr && control_ != nullptr &&
               (widget == control_ || control_->isAncestorOf(widget));
    }

    QPointer<QWidget> control_;
    std::function<bool(const QKeyEvent&)> keyUp_;
    std::vector<int> keys_;      // pressed and not let go yet
    std::vector<int> released_;  // let go, their release on its way to the control's handler
};
