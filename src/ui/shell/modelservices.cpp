#include "ui/shell/modelservices.h"

#include <memory>

#include "ui/common/fontservices.h"
#include "ui/shell/infowindow.h"

namespace {
std::unique_ptr<QtInfoWindowPresenter> g_presenter;
std::unique_ptr<QtFontServices> g_fonts;
}  // namespace

void InstallModelWindowServices() {
    if (!g_presenter) g_presenter = std::make_unique<QtInfoWindowPresenter>();
    if (!g_fonts) g_fonts = std::make_unique<QtFontServices>();
    SetInfoWindowPresenter(g_presenter.get());
    SetFontServices(g_fonts.get());
}

void RemoveModelWindowServices() {
    SetInfoWindowPresenter(nullptr);
    SetFontServices(nullptr);
    g_presenter.reset();
    g_fonts.reset();
}
