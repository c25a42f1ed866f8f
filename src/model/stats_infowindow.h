#pragma once
// The information window (frmVersionInfo) as the core reaches it: the
// statistics and table dumps write their text into InfoText and ask for the
// window to show it, modeless. The window code installs the presenter; until
// one is installed (tests, a program without windows) nothing is shown.
#include <optional>
#include <string>

class InfoWindowPresenter {
  public:
    virtual ~InfoWindowPresenter() = default;
    // Shows InfoText in the information window, modeless; with a caption the
    // window takes it, without one it keeps the caption it has.
    virtual void ShowInfoWindow(const std::optional<std::string>& caption) = 0;
};

// Installs the presenter (nullptr: none) and returns the previous one. The
// caller keeps ownership.
InfoWindowPresenter* SetInfoWindowPresenter(InfoWindowPresenter* presenter);

// Shows InfoText through the installed presenter.
void ShowInfoWindow(const std::optional<std::string>& caption = std::nullopt);
