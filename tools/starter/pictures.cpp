// The generic pictures of the pictorial mode: one picture per kind of
// fixture (named by the kind's image key, as the fixture type classifier
// gives it) and the picture of a distro box ("electbox"), drawn by our own
// code as simple side and front views.
#include <cmath>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "canvas.h"
#include "starter.h"

namespace starter {
namespace {

// Draws the fixture pictures from plain shapes and saves them as square bitmaps, one file per
// image key. WriteFixturePictures goes through a table that pairs a key with a drawing function,
// gives the function a blank white canvas and saves the result under the key's name. The drawing
// functions share no state beyond the constants here; they paint from back to front, so a later
// shape covers an earlier one and the order of calls matters. Coordinates are literal pixels for a
// side of 128, with y growing downwards, so changing kSize alone would not scale the drawings.
constexpr int kSize = 128;
constexpr uint32_t kWhite = 0xFFFFFF;
constexpr uint32_t kBody = 0x2B2F36;
constexpr uint32_t kBodyLight = 0x4A505A;
constexpr uint32_t kEdge = 0x15171B;
constexpr uint32_t kMetal = 0x8A8F98;
constexpr uint32_t kPipe = 0xA8ACB2;
constexpr uint32_t kLens = 0x9CC8F0;
constexpr uint32_t kLensDeep = 0x5E8FC0;
constexpr uint32_t kWarm = 0xFFE7A0;

// The pipe across the top and the clamp and yoke bolt down to (x, y).
void Hang(Canvas& c, float x, float y) {
    c.FillRect(0, 8, kSize, 15, kPipe);
    c.Line(0, 15, kSize, 15, 1, kMetal);
    c.FillRect(x - 6, 5, x + 6, 20, kMetal);
    // The stem starts at 20, where the clamp ends. Callers usually pass the height of the yoke's
    // bar as y, so that the two meet.
    c.Line(x, 20, x, y, 4, kMetal);
}

// A yoke: a bar above the body and two arms down to the body's axis.
void Yoke(Canvas& c, float x1, float x2, float top, float axis) {
    c.Line(x1, top, x2, top, 4, kBodyLight);
    c.Line(x1, top, x1, axis, 4, kBodyLight);
    c.Line(x2, top, x2, axis, 4, kBodyLight);
}

// A side view with the lens to the left. The body is painted after the yoke and hides the lower
// ends of its arms.
void Ellipsoidal(Canvas& c) {
    Hang(c, 70, 34);
    Yoke(c, 58, 84, 34, 60);
    c.FillEllipse(92, 60, 18, 20, kBody);
    c.FillRect(66, 44, 82, 76, kBody);
    c.Line(70, 40, 70, 44, 3, kMetal);  // shutter handles
    c.Line(78, 40, 78, 44, 3, kMetal);
    c.Line(70, 76, 70, 80, 3, kMetal);
    c.FillRect(22, 50, 66, 70, kBodyLight);
    c.FillRect(16, 47, 22, 73, kEdge);
    c.FillRect(12, 49, 16, 71, kLens);
    c.FillCircle(71, 60, 3, kMetal);
}

// Shared by several keys and also the base for ColourChanger and Effect, so moving a shape here
// shifts those pictures too.
void LensWash(Canvas& c, bool fresnel) {
    Hang(c, 66, 30);
    Yoke(c, 44, 88, 30, 60);
    c.FillRect(40, 38, 96, 82, kBody);
    for (float x = 84; x <= 92; x += 4) c.Line(x, 42, x, 78, 1.5f, kBodyLight);  // vents
    c.FillRect(30, 36, 40, 84, kEdge);
    c.FillRect(24, 40, 30, 80, kLens);
    if (fresnel) {
        // Draws five steps, at y = 46, 53, 60, 67 and 74.
        for (float y = 46; y <= 74; y += 7) c.Line(24, y, 30, y, 1, kLensDeep);  // lens steps
    } else {
        // The ellipse reaches from x = 20 to 32, so it bulges 4 pixels beyond the flat lens that
        // starts at 24.
        c.FillEllipse(26, 60, 6, 16, kLens);
    }
    c.FillCircle(44, 60, 3, kMetal);
}

void Par(Canvas& c) {
    Hang(c, 62, 34);
    Yoke(c, 40, 84, 34, 60);
    c.FillPolygon({{22, 42}, {86, 46}, {102, 52}, {102, 68}, {86, 74}, {22, 78}}, kBody);
    c.FillRect(102, 54, 110, 66, kEdge);
    c.FillRect(16, 40, 22, 80, kEdge);
    c.FillRect(12, 44, 16, 76, kLens);
    c.FillCircle(62, 60, 3, kMetal);
}

void Flood(Canvas& c) {
    Hang(c, 64, 30);
    Yoke(c, 20, 108, 30, 64);
    c.FillRect(24, 36, 104, 92, kBody);
    c.FillRect(30, 42, 98, 86, kWarm);
    c.FillPolygon({{30, 86}, {98, 42}, {98, 86}}, 0xF2D27C);  // the reflector's curve
    // Comes last so that the frame covers the edges of both fills.
    c.Outline({{30, 42}, {98, 42}, {98, 86}, {30, 86}}, 2, kEdge);
}

void Strip(Canvas& c) {
    Hang(c, 64, 44);
    c.FillRect(8, 48, 120, 78, kBody);
    const uint32_t cells[4] = {0xE03030, 0x30A040, 0x3050E0, 0xF0B030};
    for (int i = 0; i < 8; ++i) {
        // Centres run from 15 to 113; with radius 6 the cells span 9 to 119, just inside the
        // housing's 8 to 120.
        const float x = 15 + 14 * static_cast<float>(i);
        c.FillCircle(x, 63, 6, cells[i % 4]);
        c.Ring(x, 63, 6, 1.5f, kEdge);
    }
}

void Scoop(Canvas& c) {
    Hang(c, 64, 28);
    c.Line(28, 70, 28, 28, 4, kBodyLight);
    c.Line(100, 70, 100, 28, 4, kBodyLight);
    c.Line(28, 28, 100, 28, 4, kBodyLight);
    c.FillCircle(64, 72, 40, kBody);
    c.FillCircle(64, 72, 34, kWarm);
    c.FillCircle(64, 72, 8, 0xF6E6B0);
    c.Ring(64, 72, 34, 2, kEdge);
}

// Stands on three legs from the floor, so neither Hang nor Yoke is used.
void Follow(Canvas& c) {
    c.FillRect(14, 38, 104, 58, kBody);
    c.FillRect(84, 32, 112, 64, kBody);
    c.FillRect(8, 36, 14, 60, kEdge);
    c.FillRect(4, 40, 8, 56, kLens);
    c.Line(104, 60, 118, 70, 3, kMetal);  // handle
    c.Line(64, 58, 64, 72, 5, kMetal);
    for (const float x : {26.0f, 64.0f, 102.0f}) c.Line(64, 72, x, 122, 3, kBodyLight);
}

// The lens radius must stay below 26, the radius of the head, or no rim of the body remains
// visible.
void Head(Canvas& c, float lens) {
    c.FillRect(34, 96, 94, 120, kBody);
    c.Line(38, 100, 90, 100, 1, kBodyLight);
    c.Line(36, 96, 36, 62, 6, kBodyLight);
    c.Line(92, 96, 92, 62, 6, kBodyLight);
    c.Line(36, 96, 92, 96, 6, kBodyLight);
    c.FillCircle(64, 60, 26, kBody);
    c.FillCircle(64, 60, lens, kLens);
    c.Ring(64, 60, lens, 2, kEdge);
    c.FillCircle(64, 60, lens / 3, kWhite);
}

void Mirror(Canvas& c) {
    Hang(c, 72, 44);
    c.FillRect(40, 48, 112, 74, kBody);
    for (float x = 96; x <= 108; x += 4) c.Line(x, 52, x, 70, 1.5f, kBodyLight);
    c.FillRect(34, 52, 40, 70, kEdge);
    c.FillPolygon({{8, 84}, {20, 40}, {32, 44}, {20, 88}}, 0xD8E4F0);  // the mirror
    // Repeats the corner points of the fill above; change both together or the edge parts from the
    // mirror.
    c.Outline({{8, 84}, {20, 40}, {32, 44}, {20, 88}}, 1.5f, kEdge);
}

void LedPanel(Canvas& c) {
    Hang(c, 64, 26);
    Yoke(c, 20, 108, 26, 64);
    c.FillRect(24, 30, 104, 104, kBody);
    const uint32_t dots[4] = {0xE03030, 0x30B040, 0x3050E0, 0xF4F4F4};
    for (int i = 0; i < 4; ++i)
        for (int j = 0; j < 4; ++j)
            c.FillCircle(36 + 19 * static_cast<float>(i), 39 + 19 * static_cast<float>(j), 6,
                         dots[(i + j) % 4]);
}

void Soft(Canvas& c, bool tubes) {
    Hang(c, 64, 26);
    Yoke(c, 16, 112, 26, 62);
    c.FillRect(20, 30, 108, 96, kBody);
    c.FillRect(26, 36, 102, 90, 0xF4F4F0);
    if (tubes)
        for (float y = 44; y <= 84; y += 13) c.Line(30, y, 98, y, 5, 0xE0E8F0);
}

void Torch(Canvas& c) {
    c.FillRect(40, 56, 104, 70, kBody);
    c.FillPolygon({{20, 48}, {40, 54}, {40, 72}, {20, 78}}, kBodyLight);
    c.FillRect(14, 48, 20, 78, kLens);
}

void SearchLight(Canvas& c) {
    c.FillRect(30, 104, 98, 120, kBody);
    c.Line(34, 104, 40, 64, 5, kBodyLight);
    c.Line(94, 104, 88, 64, 5, kBodyLight);
    c.FillCircle(64, 60, 36, kBody);
    c.FillCircle(64, 60, 30, kLens);
    c.Ring(64, 60, 30, 2, kEdge);
}

void Projector(Canvas& c) {
    c.FillRect(24, 44, 108, 88, kBody);
    c.FillRect(12, 56, 24, 76, kEdge);
    c.FillRect(8, 58, 12, 74, kLens);
    c.Line(32, 52, 100, 52, 1.5f, kBodyLight);
    c.FillRect(60, 90, 72, 104, kMetal);
    c.FillRect(40, 104, 92, 110, kBodyLight);
}

void ColourChanger(Canvas& c) {
    // Has to be drawn first, as the changer is placed in front of the finished lens, ending at x =
    // 24 where the lens begins.
    LensWash(c, true);
    const uint32_t gels[5] = {0xE03030, 0xF0B030, 0x30A040, 0x3050E0, 0xA040C0};
    c.FillRect(10, 32, 24, 88, kEdge);
    for (int i = 0; i < 5; ++i)
        c.FillRect(12, 34 + 10.8f * static_cast<float>(i), 22, 44 + 10.8f * static_cast<float>(i),
                   gels[i]);
}

void Effect(Canvas& c) {
    LensWash(c, false);
    c.FillCircle(104, 94, 18, kBodyLight);
    const uint32_t wheel[6] = {0xE03030, 0xF0B030, 0x30A040, 0x30A0E0, 0x3050E0, 0xA040C0};
    for (int i = 0; i < 6; ++i) {
        // The factor is a sixth of a full turn in radians, so six dots close the circle. The first
        // lies at (115, 94) and the second at about (109.5, 103.5), clockwise because y grows
        // downwards.
        const float a = 1.0471976f * static_cast<float>(i);
        c.FillCircle(104 + 11 * std::cos(a), 94 + 11 * std::sin(a), 4, wheel[i]);
    }
}

void Downlight(Canvas& c) {
    c.FillRect(0, 20, kSize, 26, kPipe);
    c.FillPolygon({{44, 26}, {84, 26}, {96, 90}, {32, 90}}, kBody);
    c.FillEllipse(64, 90, 32, 8, kWarm);
}

void Special(Canvas& c) {
    Hang(c, 64, 32);
    Yoke(c, 36, 92, 32, 62);
    c.FillRect(30, 40, 98, 84, kBody);
    c.FillCircle(64, 62, 16, kLens);
    c.Ring(64, 62, 16, 2, kEdge);
}

void DistroBox(Canvas& c) {
    c.FillRect(16, 30, 112, 104, 0x5A5F68);
    c.FillRect(16, 30, 112, 44, 0xF0C030);
    for (int i = 0; i < 3; ++i)
        for (int j = 0; j < 2; ++j) {
            // Places the sockets at x = 36, 64, 92 and y = 62, 88, below the coloured band that
            // ends at 44.
            const float x = 36 + 28 * static_cast<float>(i), y = 62 + 26 * static_cast<float>(j);
            c.FillCircle(x, y, 9, kEdge);
            c.FillRect(x - 4, y - 2, x - 2, y + 2, kWhite);
            c.FillRect(x + 2, y - 2, x + 4, y + 2, kWhite);
        }
    c.Outline({{16, 30}, {112, 30}, {112, 104}, {16, 104}}, 2, kEdge);
}

}  // namespace

// Returns true only if the folder is ready and every picture was saved. A failure does not stop
// the run; the remaining pictures are still tried.
bool WriteFixturePictures(const std::string& folder) {
    // The key becomes the file name, so its spelling and case matter. Kinds that share a drawing
    // still get a file each; the lambdas fix the extra argument of functions that take one.
    const std::vector<std::pair<const char*, std::function<void(Canvas&)>>> pictures = {
        {"ELLIPSOIDAL", Ellipsoidal},
        {"FRESNEL", [](Canvas& c) { LensWash(c, true); }},
        {"PC", [](Canvas& c) { LensWash(c, false); }},
        {"HMI", [](Canvas& c) { LensWash(c, true); }},
        {"PAR", Par},
        {"BEAM", Par},
        {"CYC", Flood},
        {"BROAD", Flood},
        {"STRIP", Strip},
        {"SCOOP", Scoop},
        {"FOLLOW", Follow},
        {"XENON", Follow},
        {"CARBONARC", Follow},
        {"HEAD", [](Canvas& c) { Head(c, 14); }},
        {"SCAN", Mirror},
        {"LED", LedPanel},
        {"SOFT", [](Canvas& c) { Soft(c, false); }},
        {"FLUORESCENT", [](Canvas& c) { Soft(c, true); }},
        {"HANDHELD", Torch},
        {"SEARCH", SearchLight},
        {"PROJECTOR", Projector},
        {"COLORCHANGER", ColourChanger},
        {"EFFECT", Effect},
        {"ARCHITECTURAL", Downlight},
        {"SPECIAL", Special},
        {"electbox", DistroBox},
    };
    std::error_code ec;
    // An existing folder is no error, though the call then returns false; that is why ec is tested
    // and not the result.
    std::filesystem::create_directories(folder, ec);
    bool ok = !ec;
    for (const auto& [name, draw] : pictures) {
        Canvas canvas(kSize, kSize, kWhite);
        draw(canvas);
        // SaveBmp stands to the left of && so that it runs even when ok is already false; swapped,
        // one failure would skip all later saves.
        ok = canvas.SaveBmp(
                 (std::filesystem::path(folder) / (std::string(name) + ".bmp")).string()) &&
             ok;
    }
    return ok;
}

}  // namespace starter
