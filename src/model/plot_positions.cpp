#include "model/plot_positions.h"

#include "model/preferences_project.h"
#include "model/sheets_layers.h"

namespace position_keys {

void DefaultLayer(LightingPosition& pos, int, const KeyPass&) {
    pos.Layer = DefaultLayerPipe;
}

void OlderHeight(LightingPosition& pos, int, const KeyPass& pass, KeyRead) {
    // Older files store the height of a ladder or boom without its pipes.
    if (pass.version < 8 && pos.NumberPipes >= 2)
        pos.Height = pos.Spaceing / 12.0f * static_cast<float>(pos.NumberPipes - 1) + pos.Height;
    if (pass.version < 6.4 && (pos.Type == kRigTruss || pos.Type == kRigTrussPreRigged))
        pos.Height = pos.Spaceing;
}

void OlderTypeHeight(PositionType& row, int, const KeyPass& pass, KeyRead) {
    if (pass.version < 6.4 && (pass.item == kRigTruss || pass.item == kRigTrussPreRigged))
        row.Height = row.Spaceing;
}

void TypeSections(PositionType& row, int, const KeyPass& pass, KeyRead outcome) {
    if (outcome == KeyRead::Missing && (pass.item == kRigTruss || pass.item == kRigTrussPreRigged))
        row.Sections = 1;
}

}  // namespace position_keys
