#pragma once
// Driving a modal window from a test: the window's own event loop runs while
// it is open, so the test queues what to do with it before the command that
// opens it. WhenModalShows polls for the active modal window of that object
// name and hands it over once, inside the window's loop.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <memory>

inline void WhenModalShows(const QString& objectName, std::function<void(QWidget*)> act) {
    auto* timer = new QTimer(qApp);
    timer->setInterval(5);
    // The window is handed over once it is also the active window (its focus shown as a user
    // sees it, the same in every run), or after about a second when it never becomes one.
    auto waited = std::make_shared<int>(0);
    QObject::connect(timer, &QTimer::timeout, timer,
                     [timer, objectName, waited, act = std::move(act)] {
                         QWidget* modal = QApplication::activeModalWidget();
                         if (!modal || modal->objectName() != objectName || !modal->isVisible())
                             return;
                         if (!modal->isActiveWindow() && ++*waited < 200) return;
                         timer->stop();
                         timer->deleteLater();
                         act(modal);
                     });
    timer->start();
}

// The same, for a window of a known class.
template <class W>
void WhenModalShows(const QString& objectName, std::function<void(W&)> act) {
    WhenModalShows(objectName, [act = std::move(act)](QWidget* w) { act(*static_cast<W*>(w)); });
}
