// The gobo window's change mode: the code stands while the window is open; the plan takes no
// press meanwhile.
#include "cad/tools/plottool.h"

namespace {

class ChangeGoboTool final : public EditToolObject {
  public:
    int16_t Code() const override { return kToolChangeGobo; }
};

}  // namespace

const PlotTool& ChangeGoboEditTool() {
    static const ChangeGoboTool tool;
    return tool;
}
