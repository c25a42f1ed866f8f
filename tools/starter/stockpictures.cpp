// The pictures of the shipped stock: one per distribution symbol of the equipment library (the
// distribution window's thumbnails), a drawn pattern per shipped gobo (the gobo lists' Image
// column, the data editor and the project page), and the "no image" picture that stands in for
// a missing one in both folders. Drawn by our own code on the starter canvas.
#include <cmath>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <map>
#include <string>

#include "canvas.h"
#include "model/library_equipment.h"
#include "model/library_expendables.h"
#include "starter.h"

namespace starter {
namespace {

// Side of the square canvas that Save makes. The drawings place their shapes by fixed numbers made
// for 128, with 64 as the middle, so another value would move the canvas edge without scaling what
// is drawn.
constexpr int kStockSize = 128;
constexpr uint32_t kPaper = 0xFFFFFF;
constexpr uint32_t kCase = 0x30343B;
constexpr uint32_t kCaseLight = 0x59606B;
constexpr uint32_t kPlate = 0xB9BEC6;
constexpr uint32_t kSocket = 0x15171B;
constexpr uint32_t kLamp = 0x48D060;
constexpr uint32_t kRed = 0xD03A30;
constexpr uint32_t kSteel = 0x1E2024;
constexpr uint32_t kLight = 0xFFF3C8;

// A dark disc with two plate-coloured slots whose sizes follow r: with r = 6 they run from x - 3
// to x - 1.2 and from x + 1.2 to x + 3, each 1.8 high.
void Socket(Canvas& c, float x, float y, float r) {
    c.FillCircle(x, y, r, kSocket);
    c.FillRect(x - r * 0.5f, y - r * 0.15f, x - r * 0.2f, y + r * 0.15f, kPlate);
    c.FillRect(x + r * 0.2f, y - r * 0.15f, x + r * 0.5f, y + r * 0.15f, kPlate);
}

// The fill covers what lies beneath it, so callers draw the box first and its lamps, sockets and
// plates afterwards.
void Box(Canvas& c, float x1, float y1, float x2, float y2) {
    c.FillRect(x1, y1, x2, y2, kCase);
    c.Outline({{x1, y1}, {x2, y1}, {x2, y2}, {x1, y2}}, 2, kSocket);
}

void CircuitPlug(Canvas& c) {
    c.FillCircle(64, 64, 40, kPlate);
    c.Ring(64, 64, 40, 3, kSocket);
    c.FillRect(48, 44, 56, 70, kSocket);
    c.FillRect(72, 44, 80, 70, kSocket);
    c.FillCircle(64, 86, 6, kSocket);
}

void DimmerRack(Canvas& c) {
    Box(c, 34, 10, 94, 118);
    for (int row = 0; row < 8; ++row) {
        // Strips 8 high at a step of 12: the first spans 18 to 26 and the last 102 to 110, which
        // keeps them inside the box that ends at 118.
        const float y = 18 + 12 * static_cast<float>(row);
        c.FillRect(40, y, 88, y + 8, kCaseLight);
        c.FillCircle(84, y + 4, 2, kLamp);
    }
}

void DimmerPack(Canvas& c) {
    Box(c, 10, 42, 118, 86);
    for (int i = 0; i < 6; ++i) {
        const float x = 22 + 17 * static_cast<float>(i);
        Socket(c, x, 58, 6);
        c.FillCircle(x, 76, 2, kLamp);
    }
}

void PowerDistro(Canvas& c) {
    Box(c, 14, 20, 114, 108);
    for (int i = 0; i < 6; ++i) c.FillRect(22 + 14 * i, 28, 30 + 14 * i, 44, kPlate);
    for (int i = 0; i < 3; ++i) c.FillCircle(34 + 30 * static_cast<float>(i), 78, 12, kRed);
    // The dark centres need a pass after the red discs, or the discs of radius 12 would cover
    // them.
    for (int i = 0; i < 3; ++i) c.FillCircle(34 + 30 * static_cast<float>(i), 78, 5, kSocket);
}

void DropBox(Canvas& c) {
    c.FillRect(0, 8, kStockSize, 15, kPlate);
    c.Line(64, 15, 64, 40, 4, kCaseLight);
    Box(c, 24, 40, 104, 100);
    // The centres fall at 36, 54.5, 73 and 91.5, so the row sits evenly in a box that runs from 24
    // to 104.
    for (int i = 0; i < 4; ++i) Socket(c, 36 + 18.5f * static_cast<float>(i), 70, 7);
}

void FloorPocket(Canvas& c) {
    c.FillPolygon({{10, 84}, {118, 84}, {100, 110}, {28, 110}}, kCaseLight);
    // Shares the edge y = 84 from x = 10 to 118 with the polygon above, so the two read as one
    // solid body.
    c.FillPolygon({{24, 40}, {104, 40}, {118, 84}, {10, 84}}, kPlate);
    for (int i = 0; i < 3; ++i) Socket(c, 38 + 26 * static_cast<float>(i), 64, 9);
}

void WallBox(Canvas& c) {
    c.FillRect(0, 0, 20, kStockSize, kCaseLight);
    c.FillRect(30, 20, 98, 108, kPlate);
    c.Outline({{30, 20}, {98, 20}, {98, 108}, {30, 108}}, 2, kSocket);
    // The parity of i picks the column and its half picks the row: 0 is (48, 46), 1 is (80, 46), 2
    // is (48, 82) and 3 is (80, 82).
    for (int i = 0; i < 4; ++i) Socket(c, i % 2 ? 80 : 48, i < 2 ? 46 : 82, 9);
}

void Breakout(Canvas& c) {
    c.FillCircle(30, 64, 20, kCase);
    c.Ring(30, 64, 20, 3, kSocket);
    for (int i = 0; i < 6; ++i) {
        const float y = 24 + 16 * static_cast<float>(i);
        // The tails start at x = 48, inside the cable's circle, which reaches x = 50, so no gap
        // shows where they fan out.
        c.Line(48, 64, 96, y, 3, kCase);
        Socket(c, 104, y, 6);
    }
}

void DmxSplitter(Canvas& c) {
    Box(c, 8, 40, 120, 92);
    c.FillCircle(22, 66, 8, kPlate);
    c.FillCircle(22, 66, 4, kSocket);
    for (int i = 0; i < 4; ++i) {
        const float x = 48 + 20 * static_cast<float>(i);
        c.FillCircle(x, 66, 7, kPlate);
        c.FillCircle(x, 66, 3, kSocket);
        c.FillCircle(x, 84, 2, kLamp);
    }
}

void NetworkNode(Canvas& c) {
    Box(c, 18, 36, 110, 96);
    c.FillRect(28, 52, 50, 72, kPlate);
    c.FillRect(33, 66, 45, 72, kSocket);
    for (int i = 0; i < 2; ++i) {
        const float x = 70 + 24 * static_cast<float>(i);
        c.FillCircle(x, 62, 9, kPlate);
        c.FillCircle(x, 62, 4, kSocket);
    }
    c.FillCircle(30, 86, 2, kLamp);
}

// A crossed-out frame: the picture of a picture that is not there.
void NoImage(Canvas& c) {
    c.Outline({{16, 16}, {112, 16}, {112, 112}, {16, 112}}, 3, kCaseLight);
    c.FillCircle(44, 44, 10, kPlate);
    c.FillPolygon({{20, 108}, {52, 64}, {72, 88}, {88, 70}, {108, 108}}, kPlate);
    // The cross comes last so that it lies over both the frame and the little landscape.
    c.Line(16, 16, 112, 112, 4, kRed);
    c.Line(112, 16, 16, 112, 4, kRed);
}

// Runs `draw` on a fresh paper-coloured canvas and writes the result. The name comes without an
// extension, and the folder has to exist already, which is why both writers call MadeFolder first.
bool Save(const std::string& folder, const std::string& name,
          const std::function<void(Canvas&)>& draw) {
    Canvas canvas(kStockSize, kStockSize, kPaper);
    draw(canvas);
    return canvas.SaveBmp((std::filesystem::path(folder) / (name + ".bmp")).string());
}

bool MadeFolder(const std::string& folder) {
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    // create_directories returns false for a folder that already exists, so success is read from
    // the error code. That overload also reports a file system error there instead of throwing.
    return !ec;
}

// --- gobos: a steel plate in its holder, the light through its holes -------------------------

constexpr float kMid = 64, kPlateR = 56;

// A small deterministic sequence of numbers in [0, 1) for the break-up patterns.
class Scatter {
  public:
    // The same seed gives the same sequence, so each pattern passes a seed of its own to look
    // different from the others. The unsigned arithmetic wraps around by design of the type.
    explicit Scatter(uint32_t seed) : state_(seed * 2654435761u + 1) {}
    float Next() {
        state_ = state_ * 1664525u + 1013904223u;
        // Dropping the low 8 bits leaves 24, which a float holds exactly. The largest result is
        // 16777215 / 16777216, so rounding can't push it up to 1.
        return static_cast<float>(state_ >> 8) / 16777216.0f;
    }

  private:
    uint32_t state_;
};

// Scatters `holes` ellipses of light. Their horizontal radius runs from 0.5 to 1.5 times `size`
// and the vertical one from 0.4 to 1.2 times: for size 7, 3.5 to 10.5 and 2.8 to 8.4.
void Breakup(Canvas& c, uint32_t seed, int holes, float size) {
    Scatter s(seed);
    for (int i = 0; i < holes; ++i) {
        const float x = 10 + 108 * s.Next(), y = 10 + 108 * s.Next();
        c.FillEllipse(x, y, size * (0.5f + s.Next()), size * (0.4f + 0.8f * s.Next()), kLight);
    }
}

// Splits the area from x = 26 to 102 and from `top` to 100 into a grid, insetting each pane by 3
// so that bars 6 wide stay dark between neighbours. With 2 by 2 panes and top 28 a cell is 38 by
// 36, and the first pane spans 29 to 61 by 31 to 61. Both counts must be above zero.
void Panes(Canvas& c, int columns, int rows, float top) {
    const float left = 26, right = 102, bottom = 100;
    const float w = (right - left) / static_cast<float>(columns);
    const float h = (bottom - top) / static_cast<float>(rows);
    for (int i = 0; i < columns; ++i)
        for (int j = 0; j < rows; ++j)
            c.FillRect(left + w * static_cast<float>(i) + 3, top + h * static_cast<float>(j) + 3,
                       left + w * static_cast<float>(i + 1) - 3,
                       top + h * static_cast<float>(j + 1) - 3, kLight);
}

void Star(Canvas& c, float x, float y, float r) {
    std::vector<Px> points;
    for (int k = 0; k < 10; ++k) {
        const float a = static_cast<float>(k) * 3.14159265f / 5;
        // Ten corners, 36 degrees apart, alternate between the tips at r and the notches at 0.4 r.
        // With r = 7, k = 0 gives the tip (x, y - 7) and k = 1 a notch 2.8 from the centre.
        const float d = k % 2 ? r * 0.4f : r;
        points.push_back({x + d * std::sin(a), y - d * std::cos(a)});
    }
    c.FillPolygon(points, kLight);
}

const std::map<std::string, std::function<void(Canvas&)>>& GoboPatterns() {
    // Built once, on the first call, and shared afterwards. The keys are compared with the gobo's
    // Name in the equipment library, so renaming a gobo means renaming its key too.
    static const std::map<std::string, std::function<void(Canvas&)>> patterns = {
        {"Breakup Leaves", [](Canvas& c) { Breakup(c, 1, 40, 7); }},
        {"Breakup Branches",
         [](Canvas& c) {
             Scatter s(2);
             for (int i = 0; i < 12; ++i)
                 c.Line(10 + 108 * s.Next(), 10 + 108 * s.Next(), 10 + 108 * s.Next(),
                        10 + 108 * s.Next(), 5, kLight);
         }},
        {"Breakup Dense", [](Canvas& c) { Breakup(c, 3, 90, 4); }},
        {"Breakup Open", [](Canvas& c) { Breakup(c, 4, 18, 14); }},
        {"Window Four Pane", [](Canvas& c) { Panes(c, 2, 2, 28); }},
        {"Window Arched",
         [](Canvas& c) {
             c.FillEllipse(64, 48, 36, 26, kLight);
             Panes(c, 2, 2, 48);
             c.Line(64, 22, 64, 48, 5, kSteel);
         }},
        {"Window Gothic",
         [](Canvas& c) {
             c.FillPolygon({{34, 56}, {64, 18}, {94, 56}}, kLight);
             Panes(c, 2, 3, 56);
         }},
        {"Venetian Blinds",
         [](Canvas& c) {
             for (int i = 0; i < 9; ++i) c.FillRect(14, 14 + 11 * i, 114, 20 + 11 * i, kLight);
         }},
        {"Clouds",
         [](Canvas& c) {
             Scatter s(9);
             for (int i = 0; i < 7; ++i)
                 c.FillEllipse(20 + 88 * s.Next(), 20 + 88 * s.Next(), 22, 10, kLight);
         }},
        {"Stars",
         [](Canvas& c) {
             Scatter s(10);
             for (int i = 0; i < 14; ++i) Star(c, 14 + 100 * s.Next(), 14 + 100 * s.Next(), 7);
         }},
        {"Moon",
         [](Canvas& c) {
             c.FillCircle(64, 64, 30, kLight);
             // The steel disc bites a crescent out of the lit one. It reaches beyond the lit edge,
             // which doesn't show because the plate around it has the same colour.
             c.FillCircle(78, 56, 26, kSteel);
         }},
        {"Lightning",
         [](Canvas& c) {
             c.FillPolygon({{70, 12}, {40, 68}, {60, 68}, {46, 116}, {92, 52}, {70, 52}, {86, 12}},
                           kLight);
         }},
        {"Water Ripple",
         [](Canvas& c) {
             for (int i = 1; i <= 5; ++i) c.Ring(64, 64, 10.0f * static_cast<float>(i), 3, kLight);
         }},
        {"Fire",
         [](Canvas& c) {
             for (int i = 0; i < 4; ++i) {
                 // Flames 24 wide at a step of 22 overlap by 2 at the base: the first spans 18 to
                 // 42 and the next 40 to 64, so the fire is joined along the bottom.
                 const float x = 30 + 22 * static_cast<float>(i);
                 c.FillPolygon(
                     {{x - 12, 110}, {x - 4, 56}, {x + 2, 30}, {x + 6, 62}, {x + 12, 110}}, kLight);
             }
         }},
        {"Jungle Foliage",
         [](Canvas& c) {
             Scatter s(15);
             for (int i = 0; i < 16; ++i) {
                 const float x = 14 + 100 * s.Next(), y = 14 + 100 * s.Next();
                 c.FillPolygon({{x - 14, y}, {x, y - 6}, {x + 14, y}, {x, y + 6}}, kLight);
             }
         }},
        {"Brick Wall",
         [](Canvas& c) {
             for (int row = 0; row < 9; ++row)
                 for (int col = -1; col < 5; ++col) {
                     // Odd rows shift by 14, half the brick step of 28, for the bond. Starting at
                     // column -1 fills the left side of those rows: that brick spans -4 to 20,
                     // while column 0 would begin only at 24.
                     const float x = 8 + 28 * static_cast<float>(col) + (row % 2 ? 14 : 0);
                     const float y = 10 + 12 * static_cast<float>(row);
                     c.FillRect(x + 2, y + 2, x + 26, y + 10, kLight);
                 }
         }},
        {"Prison Bars",
         [](Canvas& c) {
             c.FillCircle(64, 64, 56, kLight);
             for (int i = 0; i < 7; ++i)
                 c.FillRect(16 + 16 * i, 0, 22 + 16 * i, kStockSize, kSteel);
         }},
        {"Dots",
         [](Canvas& c) {
             for (int i = 0; i < 7; ++i)
                 for (int j = 0; j < 7; ++j)
                     c.FillCircle(16 + 16 * static_cast<float>(i), 16 + 16 * static_cast<float>(j),
                                  4, kLight);
         }},
        {"Concentric Rings",
         [](Canvas& c) {
             for (int i = 1; i <= 4; ++i) c.Ring(64, 64, 13.0f * static_cast<float>(i), 6, kLight);
         }},
        {"Radial Lines",
         [](Canvas& c) {
             for (int k = 0; k < 12; ++k) {
                 const float a = static_cast<float>(k) * 3.14159265f / 6;
                 // The spokes start 10 away from the centre, which leaves a dark hub, and end at
                 // the plate's radius of 56.
                 c.Line(64 + 10 * std::cos(a), 64 + 10 * std::sin(a), 64 + 56 * std::cos(a),
                        64 + 56 * std::sin(a), 5, kLight);
             }
         }},
        {"Lattice",
         [](Canvas& c) {
             // Negative k starts diagonals left of the canvas so that they still cross its lower
             // and upper left parts: d = -108 runs from (-108, 0) to (20, 128). The parts beyond
             // the canvas rely on Canvas cutting them off.
             for (int k = -6; k <= 6; ++k) {
                 const float d = 18.0f * static_cast<float>(k);
                 c.Line(d, 0, d + 128, 128, 4, kLight);
                 c.Line(d, 128, d + 128, 0, 4, kLight);
             }
         }},
    };
    return patterns;
}

}  // namespace

std::string GoboPictureName(int32_t n) {
    // Pads to two digits: 7 gives generic_gobo_07, 12 gives generic_gobo_12, and 100 keeps its
    // three digits. WriteGoboPictures takes its file names from PicFile and doesn't call this.
    return "generic_gobo_" + std::string(n < 10 ? "0" : "") + std::to_string(n);
}

bool WriteEquipmentPictures(const std::string& folder) {
    // Each key serves twice: it is matched against the Graphic of a distribution type, and it
    // becomes the name of the picture file.
    const std::map<std::string, std::function<void(Canvas&)>> drawings = {
        {"Circuit", CircuitPlug},      {"Dimmer Rack", DimmerRack},
        {"Dimmer Pack", DimmerPack},   {"Power Distro", PowerDistro},
        {"Drop Box", DropBox},         {"Floor Pocket", FloorPocket},
        {"Wall Box", WallBox},         {"Multicable Breakout", Breakout},
        {"DMX Splitter", DmxSplitter}, {"Network Node", NetworkNode},
    };
    bool ok = MadeFolder(folder);
    // The tables count from 1. IsCreated is tested before UBound, so a table that was not created
    // yields no pictures here and the function goes straight on to "no_image".
    for (int32_t i = 1; DistroTypes.IsCreated() && i <= DistroTypes.UBound(); ++i) {
        const auto drawing = drawings.find(DistroTypes(i).Graphic);
        // A symbol without a drawing of its own keeps the distro box ("electbox").
        if (drawing != drawings.end()) ok = Save(folder, drawing->first, drawing->second) && ok;
    }
    return Save(folder, "no_image", NoImage) && ok;
}

bool WriteGoboPictures(const std::string& folder) {
    bool ok = MadeFolder(folder);
    for (int32_t i = 1; Gobos.IsCreated() && i <= Gobos.UBound(); ++i) {
        const auto pattern = GoboPatterns().find(Gobos(i).Name);
        // Comparing with the end iterator of a second call works because both calls return the
        // same static map.
        if (pattern == GoboPatterns().end()) {
            ok = false;  // every shipped gobo has its drawing
            continue;
        }
        ok = Save(folder, Gobos(i).PicFile,
                  [&pattern](Canvas& c) {
                      // The order matters. The steel disc is the ground for the pattern, which may
                      // spill past the plate.
                      c.FillCircle(kMid, kMid, kPlateR + 6, kSteel);
                      pattern->second(c);
                      // Cuts the spilled pattern back to radius 56 by painting steel outside it,
                      // right into the corners.
                      c.ClearOutsideCircle(kMid, kMid, kPlateR, kSteel);
                      c.Ring(kMid, kMid, kPlateR + 3, 6, kCaseLight);
                      // Turns the steel beyond the holder, from radius 62 outward, back into
                      // paper. It has to come after the earlier clearing, which would otherwise
                      // leave the corners dark.
                      c.ClearOutsideCircle(kMid, kMid, kPlateR + 6, kPaper);
                  }) &&
             ok;
    }
    return Save(folder, "no_image", NoImage) && ok;
}

}  // namespace starter
