// Plan symbols of power distribution, circuits, grip equipment, scenery and
// furniture, at their real size in inches.
#include <cmath>
#include <numbers>
#include <string>
#include <vector>

#include "starter.h"
#include "symbolkit.h"

namespace starter {
namespace {

using B = SymbolBuilder;

// Returns the corners in order of angle, without repeating the first one at the end, so the caller
// must ask Poly to close the outline. Each angle is worked out afresh from i rather than by adding
// a step, so rounding does not build up round the shape. With 6 sides, radius 4 and start 0, the
// corners fall at 0, 60, 120 degrees and so on, the first at (4, 0). With no sides the loop is
// skipped and the result is empty.
std::vector<Pt> RegularPolygon(int sides, float r, float startDeg) {
    std::vector<Pt> pts;
    for (int i = 0; i < sides; ++i) {
        const double a = (startDeg + 360.0 * i / sides) * std::numbers::pi / 180.0;
        pts.push_back({r * static_cast<float>(std::cos(a)), r * static_cast<float>(std::sin(a))});
    }
    return pts;
}

// A row of n small outlets (circles) centred on y.
void Outlets(B& s, int n, float width, float y, float r) {
    // The width is cut into n equal cells with a circle in the middle of each, so the outer
    // circles stay half a pitch inside the ends. For n = 4 and width 12 the pitch is 3 and the
    // centres are -4.5, -1.5, 1.5 and 4.5. Callers pass a width smaller than their box to leave a
    // margin.
    const float pitch = width / static_cast<float>(n);
    for (int i = 0; i < n; ++i)
        s.Circle({-width / 2.0f + pitch * (static_cast<float>(i) + 0.5f), y}, r, Detail());
}

// Last step for a symbol: the texts are placed and the definition is built from what the builder
// holds, so all drawing calls come before it. `below` has to suit the outline. Dimmer Rack, for
// example, reaches y = 10 and passes 13.
SymbolDefinition Finish(B& s, float below) {
    s.PlacementTexts(below);
    return s.Build();
}

// Each symbol sits in its own braces, so every one starts with a fresh builder named s and no
// shapes carry over to the next. The symbols are appended in the order written.
void Distribution(std::vector<SymbolDefinition>& out) {
    {
        B s("Circuit", "DISTRO", "Circuit outlet: hexagon holding the circuit number");
        // With the first corner at 0 degrees the hexagon points left and right, and its flat sides
        // lie at about y = -3.46 and 3.46.
        s.Poly(RegularPolygon(6, 4.0f, 0.0f), true);
        out.push_back(Finish(s, 6.0f));
        // Overrides the height Finish gave this text and puts it level with the hexagon's centre.
        // It must follow the push_back, because back() has to be the Circuit symbol just stored.
        out.back().Texts(10).Y = 0.0f;
    }
    {
        B s("Dimmer Rack", "DISTRO", "Dimmer rack");
        s.Rect({-12.0f, -10.0f}, {12.0f, 10.0f});
        // Gives four lines, at -6, -2, 2 and 6. These values and the step are exact in float, so
        // the <= test reliably includes the last one; a step such as 0.1 would not promise that.
        for (float y = -6.0f; y <= 6.0f; y += 4.0f) s.Line({-12.0f, y}, {12.0f, y}, Detail());
        s.Poly({{-3.0f, -4.0f},
                {0.5f, -4.0f},
                {3.0f, -2.5f},
                {3.0f, 2.5f},
                {0.5f, 4.0f},
                {-3.0f, 4.0f}},
               true, Detail());  // the letter D
        out.push_back(Finish(s, 13.0f));
    }
    {
        B s("Dimmer Pack", "DISTRO", "Portable dimmer pack, six channels");
        s.Rect({-9.0f, -4.0f}, {9.0f, 4.0f});
        Outlets(s, 6, 16.0f, 2.0f, 0.9f);
        s.Line({-8.0f, -1.0f}, {8.0f, -1.0f}, Detail());
        out.push_back(Finish(s, 7.0f));
    }
    {
        B s("Power Distro", "DISTRO", "Power distribution box");
        s.Rect({-12.0f, -8.0f}, {12.0f, 8.0f});
        s.Poly({{1.5f, -6.0f},
                {-3.0f, 0.5f},
                {0.5f, 0.5f},
                {-1.5f, 6.0f},
                {3.0f, -1.0f},
                {-0.5f, -1.0f}},
               true, Detail());  // lightning bolt
        out.push_back(Finish(s, 11.0f));
    }
    {
        B s("Drop Box", "DISTRO", "Drop box with four circuits");
        s.Rect({-7.0f, -3.0f}, {7.0f, 3.0f});
        Outlets(s, 4, 12.0f, 0.0f, 1.0f);
        // Negative y is up the plan, so the cable leaves from the top edge of the box.
        s.Line({0.0f, -3.0f}, {0.0f, -8.0f}, Dashed());  // multicable up to the grid
        out.push_back(Finish(s, 6.0f));
    }
    {
        B s("Floor Pocket", "DISTRO", "Floor pocket with three circuits");
        s.Rect({-6.0f, -4.0f}, {6.0f, 4.0f});
        s.Line({-6.0f, -2.5f}, {6.0f, -2.5f}, Detail());  // lid hinge
        Outlets(s, 3, 10.0f, 1.0f, 1.0f);
        out.push_back(Finish(s, 7.0f));
    }
    {
        B s("Wall Box", "DISTRO", "Wall box with four circuits");
        s.Rect({-8.0f, -2.0f}, {8.0f, 2.0f});
        s.Line({-9.0f, 2.0f}, {9.0f, 2.0f}, Pen{0, 0, 3, 0, true});  // the wall
        Outlets(s, 4, 14.0f, 0.0f, 0.9f);
        out.push_back(Finish(s, 5.0f));
    }
    {
        B s("Multicable Breakout", "DISTRO", "Multicable breakout to six circuits");
        s.Circle({0.0f, 0.0f}, 2.0f);
        for (int i = 0; i < 6; ++i) {
            // Spaces the six tails evenly about the centre, from -7.5 to 7.5. Each line fans out
            // from the edge of the middle circle and stops at y = -9, level with the near edge of
            // its outlet, whose centre is at -10 and radius is 1.
            const float x = -7.5f + 3.0f * static_cast<float>(i);
            s.Line({0.0f, -2.0f}, {x, -9.0f}, Detail());
            s.Circle({x, -10.0f}, 1.0f, Detail());
        }
        s.Line({0.0f, 2.0f}, {0.0f, 8.0f});
        out.push_back(Finish(s, 11.0f));
    }
    {
        B s("DMX Splitter", "DISTRO", "DMX splitter, one in and four out");
        s.Rect({-8.0f, -3.0f}, {8.0f, 3.0f});
        Outlets(s, 4, 12.0f, -1.0f, 0.9f);
        // The single input lies on the other side of the centre line from the four outputs, and
        // its lead leaves through the left edge, so the two directions can be told apart.
        s.Circle({-6.5f, 1.8f}, 0.7f, Detail());
        s.Line({-8.0f, 1.8f}, {-11.0f, 1.8f}, Detail());
        out.push_back(Finish(s, 6.0f));
    }
    {
        B s("Network Node", "DISTRO", "Lighting network node");
        s.Rect({-7.0f, -4.0f}, {7.0f, 4.0f});
        s.Rect({-5.5f, -2.5f}, {-1.5f, 0.5f}, Detail());
        Outlets(s, 2, 6.0f, 2.0f, 0.8f);
        s.Line({2.5f, -2.0f}, {6.0f, -2.0f}, Detail());
        out.push_back(Finish(s, 7.0f));
    }
}

// A stand of three legs of length `leg` about a column.
void Tripod(B& s, float leg) {
    // The legs are 120 degrees apart. The one at 90 degrees points straight down the plan, so the
    // stand reaches exactly `leg` in positive y. For a leg of 14 the ends are (0, 14) and about
    // (-12.1, -7) and (12.1, -7). The callers pass Finish the leg length plus 3; change both
    // together.
    s.Circle({0.0f, 0.0f}, 1.0f);
    for (const float a : {90.0f, 210.0f, 330.0f}) {
        const double r = a * std::numbers::pi / 180.0;
        s.Line({0.0f, 0.0f},
               {leg * static_cast<float>(std::cos(r)), leg * static_cast<float>(std::sin(r))});
    }
}

void Grip(std::vector<SymbolDefinition>& out) {
    {
        B s("C-Stand", "GRIP", "C-stand with its arm");
        Tripod(s, 14.0f);
        // The arm points up the plan, midway between the two upper legs, and at 20 inches extends
        // past them.
        s.Line({0.0f, 0.0f}, {0.0f, -20.0f}, Dashed());
        s.Circle({0.0f, -20.0f}, 1.2f, Detail());
        out.push_back(Finish(s, 17.0f));
    }
    {
        B s("Light Stand", "GRIP", "Light stand");
        Tripod(s, 18.0f);
        out.push_back(Finish(s, 21.0f));
    }
    {
        B s("Wind-up Stand", "GRIP", "Wind-up stand with T-bar");
        Tripod(s, 24.0f);
        s.Line({-24.0f, 0.0f}, {24.0f, 0.0f}, Pen{0, 0, 3, 0, true});
        out.push_back(Finish(s, 27.0f));
    }
    {
        B s("Boom Base", "GRIP", "Boom base with pipe");
        s.Circle({0.0f, 0.0f}, 9.0f);
        s.Circle({0.0f, 0.0f}, 1.0f);
        s.Line({-9.0f, 0.0f}, {9.0f, 0.0f}, Detail());
        s.Line({0.0f, -9.0f}, {0.0f, 9.0f}, Detail());
        out.push_back(Finish(s, 12.0f));
    }
    {
        B s("Truss Base Plate", "GRIP", "Base plate of a truss tower");
        s.Rect({-15.0f, -15.0f}, {15.0f, 15.0f});
        s.Rect({-6.0f, -6.0f}, {6.0f, 6.0f});
        for (const Pt c :
             {Pt{-12.0f, -12.0f}, Pt{12.0f, -12.0f}, Pt{12.0f, 12.0f}, Pt{-12.0f, 12.0f}})
            s.Circle(c, 1.0f, Detail());
        out.push_back(Finish(s, 18.0f));
    }
    {
        B s("Sandbag", "GRIP", "Sandbag");
        s.Poly({{-7.0f, -3.0f},
                {7.0f, -3.0f},
                {8.0f, -2.0f},
                {8.0f, 2.0f},
                {7.0f, 3.0f},
                {-7.0f, 3.0f},
                {-8.0f, 2.0f},
                {-8.0f, -2.0f}},
               true);
        s.Line({0.0f, -3.0f}, {0.0f, 3.0f}, Detail());
        out.push_back(Finish(s, 6.0f));
    }
    {
        B s("Flag", "GRIP", "Flag on a gobo arm");
        s.Rect({-9.0f, -0.5f}, {9.0f, 0.5f});
        s.Line({0.0f, 0.5f}, {0.0f, 6.0f}, Detail());
        out.push_back(Finish(s, 9.0f));
    }
    {
        B s("Butterfly Frame", "GRIP", "Butterfly frame, 6 by 6 feet");
        // The frame is drawn edge on: 72 inches is its 6 foot width, and its height does not show
        // in plan.
        s.Rect({-36.0f, -2.0f}, {36.0f, 2.0f});
        s.Line({-36.0f, 0.0f}, {36.0f, 0.0f}, Dashed());
        out.push_back(Finish(s, 6.0f));
    }
    {
        B s("Pipe Clamp", "MOUNT", "Pipe clamp (C-clamp)");
        s.ArcPoly({0.0f, 0.0f}, 1.5f, 1.5f, 45.0f, 315.0f, 9);
        s.Line({0.0f, -1.5f}, {0.0f, -4.0f}, Detail());
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Sidearm", "MOUNT", "Sidearm with its clamp");
        s.Circle({0.0f, 0.0f}, 1.5f);
        s.Line({1.5f, 0.0f}, {18.0f, 0.0f});
        s.Line({18.0f, -2.0f}, {18.0f, 2.0f}, Detail());
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Tee Bar", "MOUNT", "Tee bar for four units");
        s.Line({-24.0f, 0.0f}, {24.0f, 0.0f}, Pen{0, 0, 3, 0, true});
        s.Circle({0.0f, 0.0f}, 1.5f);
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Dolly", "DOLLY", "Camera or equipment dolly");
        s.Rect({-12.0f, -18.0f}, {12.0f, 18.0f});
        // The wheels are centred on the long edges, so half of each circle shows outside the deck.
        for (const Pt c :
             {Pt{-12.0f, -15.0f}, Pt{12.0f, -15.0f}, Pt{12.0f, 15.0f}, Pt{-12.0f, 15.0f}})
            s.Circle(c, 2.5f, Detail());
        out.push_back(Finish(s, 22.0f));
    }
    {
        B s("Personnel Lift", "DOLLY", "Personnel lift with its mast");
        s.Rect({-15.0f, -27.0f}, {15.0f, 27.0f});
        s.Rect({-6.0f, -6.0f}, {6.0f, 6.0f});
        for (const Pt c :
             {Pt{-15.0f, -27.0f}, Pt{15.0f, -27.0f}, Pt{15.0f, 27.0f}, Pt{-15.0f, 27.0f}})
            s.Line(c, {c.x * 2.4f, c.y * 1.6f}, Dashed());  // outriggers
        out.push_back(Finish(s, 31.0f));
    }
    {
        B s("Jib Crane", "DOLLY", "Jib crane on its base");
        s.Circle({0.0f, 0.0f}, 12.0f);
        // The arm is uneven about the base at the origin: 60 inches up the plan and 20 down, where
        // the counterweight joins it.
        s.Rect({-2.0f, -60.0f}, {2.0f, 20.0f});
        s.Rect({-5.0f, 20.0f}, {5.0f, 28.0f}, Detail());  // counterweight
        out.push_back(Finish(s, 31.0f));
    }
}

void Scenery(std::vector<SymbolDefinition>& out) {
    // w runs across the plan and d along y, both in inches, so "4 by 8 feet" is passed as 48 and
    // 96. The outline is centred on the origin. The text offset is a fixed 4 for every size,
    // unlike the stairs, where it grows with the run.
    auto platform = [&out](const char* name, const char* what, float w, float d) {
        B s(name, "SCENERY", what);
        s.Rect({-w / 2.0f, -d / 2.0f}, {w / 2.0f, d / 2.0f});
        s.Line({-w / 2.0f, -d / 2.0f}, {w / 2.0f, d / 2.0f}, Dashed());
        s.Line({w / 2.0f, -d / 2.0f}, {-w / 2.0f, d / 2.0f}, Dashed());
        out.push_back(Finish(s, 4.0f));
    };
    platform("Platform 4x8", "Platform, 4 by 8 feet", 48.0f, 96.0f);
    platform("Platform 4x4", "Platform, 4 by 4 feet", 48.0f, 48.0f);
    platform("Platform 2x8", "Platform, 2 by 8 feet", 24.0f, 96.0f);
    auto stairs = [&out](const char* name, const char* what, int treads) {
        B s(name, "SCENERY", what);
        // Each tread is 11 inches deep, so three treads give a run of 33, from y = -16.5 to 16.5.
        const float run = 11.0f * static_cast<float>(treads);
        s.Rect({-18.0f, -run / 2.0f}, {18.0f, run / 2.0f});
        // Starts at 1 and stops before `treads` because the outline already draws both ends. Three
        // treads need two lines, at -5.5 and 5.5.
        for (int i = 1; i < treads; ++i) {
            const float y = -run / 2.0f + 11.0f * static_cast<float>(i);
            s.Line({-18.0f, y}, {18.0f, y}, Detail());
        }
        // The arrow runs up the stairs.
        s.Line({0.0f, run / 2.0f - 3.0f}, {0.0f, -run / 2.0f + 3.0f}, Detail());
        // The tip matches the end of the shaft, 3 inches inside the top edge, and the barbs lie 3
        // inches behind it. For three treads the tip is at y = -13.5.
        s.Poly(
            {{-2.5f, -run / 2.0f + 6.0f}, {0.0f, -run / 2.0f + 3.0f}, {2.5f, -run / 2.0f + 6.0f}},
            false, Detail());
        out.push_back(Finish(s, run / 2.0f + 4.0f));
    };
    stairs("Stairs 3 Step", "Stair unit, three treads", 3);
    stairs("Stairs 6 Step", "Stair unit, six treads", 6);
    {
        B s("Flat 4ft", "SCENERY", "Flat, 4 feet wide, with its brace");
        s.Rect({-24.0f, -1.0f}, {24.0f, 0.0f});
        s.Line({0.0f, 0.0f}, {0.0f, 30.0f}, Dashed());
        s.Line({-4.0f, 30.0f}, {4.0f, 30.0f}, Dashed());
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Door Flat", "SCENERY", "Door flat with the door's swing");
        s.Rect({-30.0f, -1.0f}, {-18.0f, 0.0f});
        s.Rect({18.0f, -1.0f}, {30.0f, 0.0f});
        s.Line({-18.0f, 0.0f}, {-18.0f, 36.0f}, Detail());
        // The swing is centred on the hinge at (-18, 0). Its radius of 36 equals both the door's
        // length and the opening between the two flats, so these figures must change together.
        s.ArcPoly({-18.0f, 0.0f}, 36.0f, 36.0f, 0.0f, 90.0f, 12, Dashed());
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Masking Leg", "SCENERY", "Soft masking leg, 6 feet wide");
        std::vector<Pt> folds;
        // Twelve folds need thirteen points, hence <=. The points step 6 inches from x = -36 to 36
        // and alternate between y = 0 and 2, with both ends at 0.
        for (int i = 0; i <= 12; ++i)
            folds.push_back({-36.0f + 6.0f * static_cast<float>(i), (i % 2 == 0) ? 0.0f : 2.0f});
        s.Poly(folds, false);
        out.push_back(Finish(s, 5.0f));
    }
    {
        B s("Masking Border", "SCENERY", "Masking border, 40 feet, on its pipe");
        s.Line({-240.0f, 0.0f}, {240.0f, 0.0f}, Pen{0, 0, 2, 1, true});
        s.Line({-240.0f, -2.0f}, {-240.0f, 2.0f});
        s.Line({240.0f, -2.0f}, {240.0f, 2.0f});
        out.push_back(Finish(s, 4.0f));
    }
    {
        B s("Chair", "FURNITURE", "Chair");
        s.Rect({-9.0f, -9.0f}, {9.0f, 9.0f});
        // The back is a strip beyond the seat at positive y, so the chair faces up the plan. The
        // armchair and sofa face the same way, but their backs lie inside the outline.
        s.Rect({-9.0f, 9.0f}, {9.0f, 11.5f});
        out.push_back(Finish(s, 15.0f));
    }
    {
        B s("Armchair", "FURNITURE", "Armchair");
        s.Rect({-15.0f, -14.0f}, {15.0f, 14.0f});
        s.Rect({-15.0f, 8.0f}, {15.0f, 14.0f}, Detail());
        s.Rect({-15.0f, -14.0f}, {-11.0f, 8.0f}, Detail());
        s.Rect({11.0f, -14.0f}, {15.0f, 8.0f}, Detail());
        out.push_back(Finish(s, 18.0f));
    }
    {
        B s("Sofa", "FURNITURE", "Sofa, three seats");
        s.Rect({-42.0f, -17.0f}, {42.0f, 17.0f});
        s.Rect({-42.0f, 9.0f}, {42.0f, 17.0f}, Detail());
        s.Rect({-42.0f, -17.0f}, {-36.0f, 9.0f}, Detail());
        s.Rect({36.0f, -17.0f}, {42.0f, 9.0f}, Detail());
        // The arms leave 72 inches between x = -36 and 36, and lines at -12 and 12 split that into
        // three seats of 24. They stop at y = 9, where the back begins.
        s.Line({-12.0f, -17.0f}, {-12.0f, 9.0f}, Detail());
        s.Line({12.0f, -17.0f}, {12.0f, 9.0f}, Detail());
        out.push_back(Finish(s, 21.0f));
    }
    {
        B s("Table 6ft", "FURNITURE", "Table, 6 feet by 30 inches");
        s.Rect({-36.0f, -15.0f}, {36.0f, 15.0f});
        out.push_back(Finish(s, 19.0f));
    }
    {
        B s("Round Table 60in", "FURNITURE", "Round table, 60 inches");
        s.Circle({0.0f, 0.0f}, 30.0f);
        out.push_back(Finish(s, 34.0f));
    }
    {
        B s("Bed", "FURNITURE", "Double bed");
        s.Rect({-27.0f, -37.5f}, {27.0f, 37.5f});
        // The pillows mark the head of the bed at negative y, the opposite end from the backs of
        // the seats above.
        s.Rect({-22.0f, -34.0f}, {-2.0f, -26.0f}, Detail());
        s.Rect({2.0f, -34.0f}, {22.0f, -26.0f}, Detail());
        s.Line({-27.0f, -20.0f}, {27.0f, -20.0f}, Detail());
        out.push_back(Finish(s, 41.0f));
    }
    {
        B s("Upright Piano", "FURNITURE", "Upright piano with its bench");
        s.Rect({-29.0f, -12.0f}, {29.0f, 12.0f});
        s.Line({-26.0f, 8.0f}, {26.0f, 8.0f}, Detail());  // keyboard
        // The bench stands on the keyboard side, 4 inches clear of the case, and sets how far down
        // the symbol reaches: y = 28, with 32 passed to Finish.
        s.Rect({-15.0f, 16.0f}, {15.0f, 28.0f}, Detail());
        out.push_back(Finish(s, 32.0f));
    }
}

}  // namespace

// Appends to `out` and leaves what it already holds in place, so a second call on the same vector
// would add every symbol again.
void AddStageSymbols(std::vector<SymbolDefinition>& out) {
    Distribution(out);
    Grip(out);
    Scenery(out);
}

}  // namespace starter
