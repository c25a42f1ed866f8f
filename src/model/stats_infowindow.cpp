#include "model/stats_infowindow.h"

namespace {
InfoWindowPresenter* g_presenter = nullptr;
}  // namespace

InfoWindowPresenter* SetInfoWindowPresenter(InfoWindowPresenter* presenter) {
    InfoWindowPresenter* previous = g_presenter;
    g_presenter = presenter;
    return previous;
}

void ShowInfoWindow(const std::optional<std::string>& caption) {
    if (g_presenter) g_presenter->ShowInfoWindow(caption);
}
