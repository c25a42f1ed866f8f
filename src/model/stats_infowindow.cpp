/*
 * Keeps one borrowed presenter pointer in ModelHooks and forwards show requests to it, dropping
 * them while it is null.
 */
#include "model/stats_infowindow.h"

#include <utility>

#include "model/modelwiring.h"

InfoWindowPresenter* SetInfoWindowPresenter(InfoWindowPresenter* presenter) {
    return std::exchange(ModelHooks().InfoWindow, presenter);
}

void ShowInfoWindow(const std::optional<std::string>& caption) {
    if (InfoWindowPresenter* presenter = ModelHooks().InfoWindow)
        presenter->ShowInfoWindow(caption);
}
