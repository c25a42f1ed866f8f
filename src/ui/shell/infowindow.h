#pragma once
// The information window as the statistics and table dumps show it: one
// frmVersionInfo, modeless, owned by the main frame; shown again it takes the
// new InfoText.
#include <QPointer>

#include "model/stats_infowindow.h"
#include "ui/shell/frmVersionInfo.h"

class QtInfoWindowPresenter : public InfoWindowPresenter {
  public:
    ~QtInfoWindowPresenter() override;
    void ShowInfoWindow(const std::optional<std::string>& caption) override;
    // The window while it is open, or nullptr.
    frmVersionInfo* Window() const { return window_.data(); }

  private:
    QPointer<frmVersionInfo> window_;
};
