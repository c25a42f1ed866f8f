// The gel window's change mode: the code stands while the window is open; the plan takes no
// press meanwhile.
#include "cad/tools/plottool.h"

namespace {

class ChangeGelTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolChangeGel; }
};

}  // namespace

const PlotTool& ChangeGelEditTool() {
    static const ChangeGelTool tool;
    return tool;
}
