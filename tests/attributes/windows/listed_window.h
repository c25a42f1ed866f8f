#pragma once
// An attribute window opened on one item, with its drawing and layer lists and its OK button,
// for tables of cases that run the same steps through several windows.
#include <QComboBox>
#include <QDialog>
#include <QPushButton>
#include <cstdint>
#include <functional>
#include <memory>

struct ListedWindow {
    std::unique_ptr<QDialog> window;
    QComboBox* page = nullptr;
    QComboBox* layer = nullptr;
    QPushButton* ok = nullptr;
};

// A row of such a table: the window opened on the item, and the item's drawing and layer.
struct ListedWindowCase {
    const char* name;
    std::function<ListedWindow()> open;
    int16_t* page;
    int16_t* layer;
};

// Opens a new Window loaded with `load(index)`, its lists and OK named by their members.
template <class Window, class Page, class Layer, class Ok>
std::function<ListedWindow()> ListedWindowOpener(void (Window::*load)(int32_t), int32_t index,
                                                 Page page, Layer layer, Ok ok) {
    return [=] {
        auto window = std::make_unique<Window>();
        ((*window).*load)(index);
        ListedWindow shown;
        shown.page = (*window).*page;
        shown.layer = (*window).*layer;
        shown.ok = (*window).*ok;
        shown.window = std::move(window);
        return shown;
    };
}
