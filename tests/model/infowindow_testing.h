#pragma once
// The information window of the model tests: it writes down each caption it was asked to show
// (none when the caption is kept) with the text it would show.
#include <optional>
#include <string>
#include <vector>

#include "model/programvalues.h"
#include "model/stats_infowindow.h"

class RecordingPresenter : public InfoWindowPresenter {
  public:
    RecordingPresenter() : previous_(SetInfoWindowPresenter(this)) {}
    ~RecordingPresenter() override { SetInfoWindowPresenter(previous_); }
    RecordingPresenter(const RecordingPresenter&) = delete;
    RecordingPresenter& operator=(const RecordingPresenter&) = delete;
    void ShowInfoWindow(const std::optional<std::string>& caption) override {
        captions.push_back(caption);
        texts.push_back(InfoText);
    }
    std::vector<std::optional<std::string>> captions;
    std::vector<std::string> texts;

  private:
    InfoWindowPresenter* previous_;
};
