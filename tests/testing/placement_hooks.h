#pragma once
// The placement window's hooks as a test records them: the wattage texts shown and the fixture
// types whose inventory tree node was updated, with the properties bar shown or not. The hooks
// in place before are put back when the recorder goes.
#include <string>
#include <vector>

#include "cad/placing/placementstate.h"

namespace placementtest {

class RecordedPlacementHooks {
  public:
    RecordedPlacementHooks() {
        PlacementWindowHooks hooks;
        hooks.ShowWattage = [this](const std::string& t) { shown.push_back(t); };
        hooks.PropertiesBarShown = [this] { return barShown; };
        hooks.UpdateFixtureTypeNode = [this](const std::string& m) { nodes.push_back(m); };
        previous_ = SetPlacementWindowHooks(hooks);
    }
    ~RecordedPlacementHooks() { SetPlacementWindowHooks(previous_); }
    RecordedPlacementHooks(const RecordedPlacementHooks&) = delete;
    RecordedPlacementHooks& operator=(const RecordedPlacementHooks&) = delete;

    std::vector<std::string> shown;  // the wattage texts, in order
    std::vector<std::string> nodes;  // the fixture types whose tree node was updated
    bool barShown = false;           // what PropertiesBarShown answers

  private:
    PlacementWindowHooks previous_;
};

}  // namespace placementtest
