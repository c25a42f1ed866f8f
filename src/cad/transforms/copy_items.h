#pragma once
// Copying one plot item to a new place on the current drawing. Each routine appends the copy as
// the last record of its table, made from the source record whole with its own number, the
// current drawing, no group and its new place; a source index outside its table raises VbError 9
// and appends nothing.
#include <cstdint>
#include <optional>
#include <string>

// Instrument `index` hung on `position` (0 none) at (x, y); the focus point keeps its offset
// unless it marks the unit itself. With `trim` (feet) and `orientation` the copy takes them
// before it is appended. Becomes CurrentInstrument. Not drawn.
void CopyInstrumentItem(int32_t index, int32_t position, float x, float y,
                        std::optional<float> trim = std::nullopt,
                        std::optional<int16_t> orientation = std::nullopt);
// Lighting position `index` at (x, y) (a boom: its symbol point at (x, y)); `link` is a ladder
// or boom whose trim a copied ladder takes (0 none). Both points of a ladder or boom move with
// it. Not drawn.
void CopyPipeItem(int32_t index, int32_t link, float x, float y);
// Distro `index` at (x, y), its label back at its symbol's place. Becomes CurrentDistro.
void CopyDistroItem(int32_t index, float x, float y);
void CopySymbolItem(int32_t index, float x, float y);
void CopyGripItem(int32_t index, float x, float y);
void CopyRulerItem(int32_t index, float x, float y);
void CopyTextItem(int32_t index, float x, float y);
// Cable `index` shifted by (dx, dy): its label and its points in use from point 1. Becomes
// CurrentCable. Not drawn.
void CopyCableItem(int32_t index, float dx, float dy);

// The kind code of a cable for CopyBeyondDrawing (the other kinds are those of PickedKind).
inline constexpr int16_t kCopiedCable = 100;
// The check every copy passes before it is made: "" when each point the copy of item `index`
// takes (its place, and its focus point, second point, label, centre or vertices where it has
// them) lies within the drawing when the item is moved by (dx, dy); otherwise the sentence of
// GeometryNumberRefusal naming the item and the point, for the caller to show before it makes
// no copy. `kind` is a PickedKind code (instrument to grip) or kCopiedCable; a kind without
// points or an index outside its table gives "".
std::string CopyBeyondDrawing(int16_t kind, int32_t index, double dx, double dy);
