#pragma once
// The one interpreter of graphic symbols on the plan: placed symbols, instruments, distros,
// grip items and the previews that follow the pointer are all drawn through DrawSymbol.
#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

class Surface;
struct PlanReach;

// Draws library symbol `symbolIndex` (an index above the library's last element draws symbol
// 0) with its insertion point at (x, y) in world units, turned by `angle` whole degrees
// (clockwise on the screen) and scaled by `scale` (0 draws at 1), then its ten text slots.
//
// Whose symbol it is:
//  - ownerIndex > 0: instrument `ownerIndex`: its orientation (or its pipe's or truss's when
//    AlignInstruments is set), the accessories it carries, its attribute labels;
//  - placementIndex > 0: placed symbol `placementIndex`: its Orientation, its Scale instead of
//    `scale`, its accessory display switches and its own texts; the editor's template
//    placement draws its texts only;
//  - placementIndex < 0: grip item -placementIndex, at its Rotation, no texts;
//  - otherwise (distros, previews, an instrument being dragged with ownerIndex < 0): the
//    angle and scale given, no accessory primitives and no texts.
// The caller sets the picture's world window, DrawMode and ForeColor/FillColor; primitives are
// drawn in those colours unless the colour-by-object rules say otherwise. An XOR preview
// (DrawMode 7) shows every primitive, also when simplified symbols are shown.
//
// Drawing changes nothing in the design: the index, scale and records stay as they are.
// Returns the angle the symbol (and its last text) was drawn at. A step the picture refuses is
// left out and drawing goes on; nothing is reported.
int16_t DrawSymbol(Surface& picture, int32_t symbolIndex, int32_t ownerIndex, float x, float y,
                   int32_t placementIndex, int16_t angle, float scale);

// How far the figures of library symbols reach from their insertion points, each symbol's
// worked out once while the object lives: one redraw's worth, as the library stays as it is
// while a redraw runs.
class SymbolFigureReaches {
  public:
    struct Reach {
        double distance = 0;  // world units at scale 1, whatever the angle; < 0 unknown
        int32_t pen = 0;      // the widest pen, in pixels
    };
    // Symbol `symbol`'s reach; an index outside the library reaches nothing.
    const Reach& Of(int32_t symbol);

  private:
    std::vector<std::optional<Reach>> known_;
    Reach none_{};
};

// How closely a reach takes in an instrument's attribute labels, from the widest and quickest:
// bounded by the longest texts the unit's stored values can give (no text is built), bounded by
// the texts' lengths, or laid out as they are printed; or left out (the figures alone: a reach
// that every other one holds).
enum class LabelReach : int { ByStoredLengths, ByTextLengths, LaidOut, LeftOut };

// Adds to `reach` where DrawSymbol(picture, symbolIndex, ownerIndex, x, y, 0, 0, 0) draws for
// instrument `ownerIndex`: its figures, whatever accessories show, and its attribute labels
// as `labels` says (laid out, the picture's font is set as printing them sets it). False when
// that reach cannot be told (an owner outside Instruments, a label that cannot be laid out):
// the instrument is then to be drawn whatever its place.
bool MeasureInstrumentSymbol(Surface& picture, int32_t symbolIndex, int32_t ownerIndex, float x,
                             float y, SymbolFigureReaches& figures, PlanReach& reach,
                             LabelReach labels);

// Whether primitive condition `attr` (0 the symbol itself, 1 to 35 the accessory of that row
// of AccessoryKinds) shows for an instrument carrying the accessory codes `codes`: the row's
// code "A".."Z", "1".."9" is in the text, row 5 (2-leaf barn door) also with "F" or "G".
bool InstrumentShowsAccessory(int16_t attr, std::string_view codes);
