// The keys whose press a control took. A key acts on its release only in the control that took
// its press: when a press closes another window, or a shortcut or another control takes it, the
// release reaches whichever control has the focus next, and must do nothing there.
#pragma once

#include <QEvent>
#include <QKeyEvent>
#include <algorithm>
#include <vector>

class KeyPressesTaken {
  public:
    // Follows the events of one control (or of one window, for the keys that reach the window):
    // notes each key pressed, and forgets them all when the control loses the focus or its
    // window stops being the active one. True for a key release whose press the control did
    // not take; the handler then lets it pass. A key held down repeats as presses (and on some
    // systems releases) marked as repeats: only a first press counts, and the last release,
    // when the key is let go, forgets it.
    bool StrayRelease(const QEvent& event) {
        switch (event.type()) {
            case QEvent::KeyPress: {
                const auto& key = static_cast<const QKeyEvent&>(event);
                if (!key.isAutoRepeat()) Take(key.key());
                return false;
            }
            case QEvent::KeyRelease: {
                const auto& key = static_cast<const QKeyEvent&>(event);
                const auto at = std::find(keys_.begin(), keys_.end(), key.key());
                if (at == keys_.end()) return true;
                if (!key.isAutoRepeat()) keys_.erase(at);
                return false;
            }
            case QEvent::FocusOut:
            case QEvent::WindowDeactivate:
            case QEvent::Hide:
                keys_.clear();
                return false;
            default:
                return false;
        }
    }

    // Forgets every key, for a window whose focus went to another window.
    void Forget() { keys_.clear(); }

    // A control that hands the focus to an editor of its own on a key's press gives it the key
    // too, so that the editor acts on that key's release.
    void Take(int key) {
        if (std::find(keys_.begin(), keys_.end(), key) == keys_.end()) keys_.push_back(key);
    }

  private:
    std::vector<int> keys_;
};
