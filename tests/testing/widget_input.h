#pragma once
// A user's input to the widgets of a window: a click on a grid cell (with Shift to extend the
// selection), keys typed into a widget, a key pressed in another window and let go over a
// widget, and a choice in a drop-down list.
#include <QApplication>
#include <QComboBox>
#include <QDialog>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QTableWidget>
#include <QWindow>

inline void ClickGridCell(QTableWidget& grid, int row, int col,
                          Qt::KeyboardModifiers keys = Qt::NoModifier) {
    grid.scrollToItem(grid.item(row, col));
    const QPoint at = grid.visualRect(grid.model()->index(row, col)).center();
    const QPointF global(grid.viewport()->mapToGlobal(at));
    QMouseEvent press(QEvent::MouseButtonPress, QPointF(at), global, Qt::LeftButton, Qt::LeftButton,
                      keys);
    QApplication::sendEvent(grid.viewport(), &press);
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(at), global, Qt::LeftButton,
                        Qt::NoButton, keys);
    QApplication::sendEvent(grid.viewport(), &release);
    QApplication::processEvents();
}

inline void PressKeyOn(QWidget& widget, int key, const QString& text = {},
                       Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QKeyEvent press(QEvent::KeyPress, key, keys, text);
    QApplication::sendEvent(&widget, &press);
    QKeyEvent release(QEvent::KeyRelease, key, keys, text);
    QApplication::sendEvent(&widget, &release);
    QApplication::processEvents();
}

// Each character typed as a key press and release.
inline void TypeInto(QWidget& widget, const QString& text) {
    for (const QChar c : text) {
        const int key = c.isLetter() ? c.toUpper().unicode() : c.unicode();
        PressKeyOn(widget, key, QString(c));
    }
}

// The item with that text picked in the list, as a click on it does.
inline bool ChooseListItem(QComboBox& list, const QString& text) {
    const int i = list.findText(text);
    if (i < 0) return false;
    list.setCurrentIndex(i);
    Q_EMIT list.activated(i);
    QApplication::processEvents();
    return true;
}

// The toolkit's own step (exported by Qt Gui, the one its test library takes) that offers a key
// to the shortcuts and mnemonics of the active window: true when one of them took it.
bool qt_sendShortcutOverrideEvent(QObject* o, unsigned long timestamp, int k,
                                  Qt::KeyboardModifiers mods, const QString& text, bool autorep,
                                  unsigned short count);

// A key as the keyboard delivers it: offered first to the window's shortcuts and mnemonics
// (a button's "&Cancel" takes Alt+C), else pressed on the widget that has the focus (Tab moving
// the focus on as the widget lets it) and released on the widget that has it then.
inline void PressKeyAsTyped(int key, const QString& text = {},
                            Qt::KeyboardModifiers keys = Qt::NoModifier) {
    QWidget* target = QApplication::focusWidget();
    if (!target) target = QApplication::activeWindow();
    if (!target) return;
    if (!qt_sendShortcutOverrideEvent(target, 0, key, keys, text, false, 1)) {
        QKeyEvent press(QEvent::KeyPress, key, keys, text);
        QApplication::sendEvent(target, &press);
        QWidget* now = QApplication::focusWidget();
        QKeyEvent release(QEvent::KeyRelease, key, keys, text);
        QApplication::sendEvent(now ? now : target, &release);
    }
    QApplication::processEvents();
}

// The toolkit's own step (exported by Qt Gui, the one its test library takes) that delivers a
// key as the window system does: to a window, offered first to its shortcuts and mnemonics,
// then to its focus widget.
void qt_handleKeyEvent(QWindow* window, QEvent::Type type, int key, Qt::KeyboardModifiers mods,
                       const QString& text, bool autorep, unsigned short count);

inline void SystemKeyEvent(QWidget& window, QEvent::Type type, int key, Qt::KeyboardModifiers keys,
                           const QString& text = {}) {
    qt_handleKeyEvent(window.windowHandle(), type, key, keys, text, false, 1);
    QApplication::processEvents();
}

// A key pressed and let go over a widget as the window system sends it: to the widget's window,
// active with the widget holding the focus, which hands each to its focus widget of the moment.
inline void PressAndLetGoOn(QWidget& widget, int key, Qt::KeyboardModifiers keys = Qt::NoModifier) {
    widget.window()->activateWindow();
    widget.setFocus(Qt::OtherFocusReason);
    QApplication::processEvents();
    SystemKeyEvent(*widget.window(), QEvent::KeyPress, key, keys);
    SystemKeyEvent(*widget.window(), QEvent::KeyRelease, key, keys);
}

// A key pressed in another window and let go over a widget: a window over the widget's own takes
// the press and closes, as a message box closes on Enter; the widget's window is the active one
// again with the widget holding the focus, and the key's release reaches the widget.
inline void LetGoOfAKeyPressedElsewhere(QWidget& widget, int key,
                                        Qt::KeyboardModifiers keys = Qt::NoModifier) {
    {
        QDialog other(widget.window());
        other.setObjectName(QStringLiteral("otherWindow"));
        other.show();
        other.activateWindow();
        QApplication::processEvents();
        SystemKeyEvent(other, QEvent::KeyPress, key, keys);
    }
    widget.window()->activateWindow();
    widget.setFocus(Qt::ActiveWindowFocusReason);
    QApplication::processEvents();
    SystemKeyEvent(*widget.window(), QEvent::KeyRelease, key, keys);
}
